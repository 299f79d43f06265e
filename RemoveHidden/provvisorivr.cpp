// Stages of the engine still being written: each stops the program loudly if reached.
// Every stage removes its own lines here when it lands.
#include "RemoveHidden/raccoltavr.h"
#include "RemoveHidden/secondafasevr.h"
#include "RemoveHidden/sezionivr.h"

#include <QtGlobal>

// --- collection and projection
bool collectFacesVR(MainWindow*) { qFatal("collectFacesVR: not available yet"); }
bool buildMatricesVR(double, double, double, double, double, double, double, double, double) { qFatal("buildMatricesVR: not available yet"); }
double normalizeDirection(const double[3], double[3]) { qFatal("normalizeDirection: not available yet"); }
bool projectFacesVR() { qFatal("projectFacesVR: not available yet"); }
// --- end collection and projection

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
