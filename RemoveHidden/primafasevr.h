// The first visibility phase: every projected face is cut by the faces in front of it,
// so that only what the viewer sees is left, and a drawing copy is made in which an
// edge two faces share is drawn once. The section polygons are built on the way.
#ifndef PRIMAFASEVR_H
#define PRIMAFASEVR_H

#include "RemoveHidden/grigliacellevr.h"
#include "RemoveHidden/memoriavr.h"
#include "RemoveHidden/poligonovr.h"

#include <cstdint>

class MainWindow;

// The phase over the engine's faces (collected again first when asked). kEsitoSi when
// there are no faces (nothing changed but the progress bar's maximum), kEsitoNo when
// the phase ran, kEsitoFallito when it stopped (`erroreVR` says why): memory ran out,
// or it was started from the events of a running stage. Without a window no progress
// is shown.
EsitoVR removeHiddenVR(MainWindow* finestra);

// The three grids of one run, from the finest.
struct GriglieVR {
    GrigliaVR fine;
    GrigliaVR media;
    GrigliaVR grossa;
};

// The possible occluders of face `a`: their number, and in `candidati` the list that
// holds them first (a prefix of one of the five sorted orders, or the list of the face's
// only cell in one grid), the shortest of the eight. 0 when the face has none; the face
// itself may be among them. The orders must be sorted.
int32_t selectCandidates(int32_t a, const GriglieVR& griglie, const int32_t*& candidati);

// Cuts P in place by Q, or by the part of Q in front of P's plane, where Q lies in front
// of P. kEsitoSi when a cut was made (P then `ritagliato`, its depths back on its plane),
// kEsitoFallito when memory ran out (P as it came in).
EsitoVR clipByOccluder(PoligonoVR& p, PoligonoVR& q);

// Which side of the other face's plane the face's vertices lie on (kLatoPositivo,
// kLatoNegativo, kEntrambiLati of divisionepiani.h), within 1e-7 of it counting as on it.
// A face wholly on the plane answers kLatoPositivo with `nelPiano` set.
int classifyAgainstPlane(const PoligonoVR& faccia, const PoligonoVR& altra, bool& nelPiano);

#endif // PRIMAFASEVR_H
