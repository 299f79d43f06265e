// The first visibility phase: every projected face is cut by the faces in front of it,
// so that only what the viewer sees is left, and a drawing copy is made in which an
// edge two faces share is drawn once. The section polygons are built on the way.
#ifndef PRIMAFASEVR_H
#define PRIMAFASEVR_H

#include "RemoveHidden/memoriavr.h"
#include "RemoveHidden/poligonovr.h"

class MainWindow;

// The phase over the engine's faces (collected again first when asked). kEsitoSi when
// there are no faces (nothing changed but the progress bar's maximum), kEsitoNo when
// the phase ran, kEsitoFallito when it stopped (`erroreVR` says why).
EsitoVR removeHiddenVR(MainWindow* finestra);

#endif // PRIMAFASEVR_H
