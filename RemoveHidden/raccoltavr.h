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

#include <QList>

#include <cstdint>

class MainWindow;
struct tipoParteSpli;

// Replaces the engine's faces with those of the current model seen from the plan's
// camera and projects them. False when the run stopped (`erroreVR` says why); the
// engine then holds no faces. Started by an event the engine let through while it
// works, it refuses at once and touches nothing (eventivr.h).
bool collectFacesVR(MainWindow* finestra);

// The collection without the projection: the camera read into the engine's state and
// its matrices built, then the faces of every floor shown in 3D in world coordinates
// and the five orders 0 … n−1. False when it stopped (`erroreVR` says why); the
// engine then holds no faces.
bool collectWorldFacesVR(MainWindow* finestra);

// One face per usable part appended to `poligoniVR`, on floor `numPiano` at elevation
// `quotaPiano`: vertices (x, elevation + part offset + height, y), each edge an outline,
// doubled points dropped. A part left without a plane is not stored ("Presenti poligoni
// degeneri!"; "errore!" before it when no three points were left). False when memory
// ran out: the faces stored so far stay, the part that failed is freed.
bool addPartFaces(const QList<tipoParteSpli>& parti, int32_t numPiano, double quotaPiano);

// Writes `matriceVista` and `matriceProiezione` from the camera's near and far
// distance and field angle in the engine's state. A view direction along the up vector
// takes the plan's −y as up instead (a view from above then lies on the plan as drawn).
// False, matrices untouched, when the target lies on the eye or a value is not finite.
bool buildMatricesVR(double occhioX, double occhioY, double occhioZ, double bersaglioX, double bersaglioY,
                     double bersaglioZ, double suX, double suY, double suZ);

// The length of `vettore`; `uscita` = vettore / length, left untouched when the length
// is exactly 0.
double normalizeDirection(const double vettore[3], double uscita[3]);

// Every live face of `poligoniVR` into view space, cut by the near plane (section lines
// into `segmentiVR`) and, in perspective, by the side planes, then projected. False
// when memory ran out; the engine then holds no faces.
bool projectFacesVR();

#endif // RACCOLTAVR_H
