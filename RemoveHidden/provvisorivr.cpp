// Stages of the engine still being written: each stops the program loudly if reached.
// Every stage removes its own lines here when it lands.
#include "RemoveHidden/primafasevr.h"
#include "RemoveHidden/secondafasevr.h"
#include "RemoveHidden/sezionivr.h"

#include <QtGlobal>

// --- first phase
EsitoVR removeHiddenVR(MainWindow*) { qFatal("removeHiddenVR: not available yet"); }
// --- end first phase

// --- section polygons
void freeSectionPolygons() { qFatal("freeSectionPolygons: not available yet"); }
bool buildSectionPolygonsVR() { qFatal("buildSectionPolygonsVR: not available yet"); }
bool chainSegments(SegmentoVR*, int32_t) { qFatal("chainSegments: not available yet"); }
bool uniteSectionPolygons() { qFatal("uniteSectionPolygons: not available yet"); }
// --- end section polygons

// --- second phase
bool mergeCoplanarVR(MainWindow*) { qFatal("mergeCoplanarVR: not available yet"); }
bool canMerge(const PoligonoVR&, const PoligonoVR&) { qFatal("canMerge: not available yet"); }
bool scartaVertici(PoligonoVR&) { qFatal("scartaVertici: not available yet"); }
// --- end second phase
