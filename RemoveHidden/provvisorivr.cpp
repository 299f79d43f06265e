// Stages of the engine still being written: each stops the program loudly if reached.
// Every stage removes its own lines here when it lands.
#include "RemoveHidden/raccoltavr.h"

#include <QtGlobal>

// --- collection and projection
bool collectFacesVR(MainWindow*) { qFatal("collectFacesVR: not available yet"); }
bool buildMatricesVR(double, double, double, double, double, double, double, double, double) { qFatal("buildMatricesVR: not available yet"); }
double normalizeDirection(const double[3], double[3]) { qFatal("normalizeDirection: not available yet"); }
bool projectFacesVR() { qFatal("projectFacesVR: not available yet"); }
// --- end collection and projection

