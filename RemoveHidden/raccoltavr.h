// The engine's front end: the planar faces of every floor shown in 3D, taken from the
// 3D mesh builder into `poligoniVR` in world coordinates, the view and projection
// matrices of the plan's camera, and the faces carried into the drawing frame, cut to
// the view volume, with the section lines where the near plane cuts the model.
// Failures (memory, a camera that defines no view) are reported as memoriavr.h says,
// with `erroreVR` telling the user why.
#ifndef RACCOLTAVR_H
#define RACCOLTAVR_H

#include "RemoveHidden/memoriavr.h"
#include "RemoveHidden/poligonovr.h"

class MainWindow;

// Replaces the engine's faces with those of the current model seen from the plan's
// camera and projects them. False when the run stopped (`erroreVR` says why); the
// engine then holds no faces.
bool collectFacesVR(MainWindow* finestra);

// Writes `matriceVista` and `matriceProiezione` from the camera's near and far
// distance and field angle in the engine's state. False, matrices untouched, when the
// target lies on the eye.
bool buildMatricesVR(double occhioX, double occhioY, double occhioZ, double bersaglioX, double bersaglioY,
                     double bersaglioZ, double suX, double suY, double suZ);

// The length of `vettore`; `uscita` = vettore / length, left untouched when the length
// is exactly 0.
double normalizeDirection(const double vettore[3], double uscita[3]);

// Every live face of `poligoniVR` into view space, cut by the near plane (section lines
// into `segmentiVR`) and, in perspective, by the side planes, then projected. False
// when memory ran out.
bool projectFacesVR();

#endif // RACCOLTAVR_H
