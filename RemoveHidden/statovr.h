// The hidden-line engine's process-wide state: the collected faces, their sort
// orders, the matrices, the cutting plane, the section lines and the results of the
// two visibility phases. One instance for the program; the whole engine runs on the
// GUI thread, one operation at a time, and nothing started from the events it lets
// through may touch this state.
#ifndef STATOVR_H
#define STATOVR_H

#include "RemoveHidden/poligonovr.h"

#include <cstdint>
#include <string>

extern PoligonoVR* poligoniVR;
extern int32_t numPoligoniVR;

// Face indices, 0 … n−1 after collection, sorted by the first visibility phase.
extern int32_t* ordineMaxZ;
extern int32_t* ordineMinX;
extern int32_t* ordineMinY;
extern int32_t* ordineMaxX;
extern int32_t* ordineMaxY;

// Row-major, acting on column vectors.
extern double matriceVista[4][4];
extern double matriceProiezione[4][4];
extern bool prospetticaVR;
// The plane the current cut keeps the negative side of.
extern double pianoTaglio[4];

// The camera of the run: near and far distance and field angle (degrees). Read once
// by the collection, so the tolerant point tests need no window and stay fixed while
// a phase runs.
extern double distanzaMinimaVR;
extern double distanzaMassimaVR;
extern double angoloCampoVR;

extern SegmentoVR* segmentiVR;
extern int32_t numSegmentiVR;
extern int32_t maxSegmentiVR;
extern SegmentoVR* segmentiApertiVR;
extern int32_t numSegmentiApertiVR;

extern PoligonoVR* poligoniSezioneVR;
extern int32_t numPoligoniSezioneVR;
extern PoligonoVR* sezioniVR;
extern int32_t numSezioniVR;

extern PoligonoVR* poligoniVisibiliVR;
extern int32_t numPoligoniVisibiliVR;
extern PoligonoVR* poligoniDisegnoVR;
extern int32_t numPoligoniDisegnoVR;
extern PoligonoVR* poligoniUnitiVR;
extern int32_t numPoligoniUnitiVR;

extern bool richiestaFaseA;
extern bool richiestaFaseB;
// The faces must be collected again before a phase runs.
extern bool raccoltaRichiesta;
// The result held: the collected faces as outlines (wireframe), the first phase's hidden
// faces, or the second phase's unified faces.
extern int16_t modoVR;
constexpr int16_t kModoFilFerroVR = 0;
constexpr int16_t kModoFacceNascosteVR = 1;
constexpr int16_t kModoFacceUniteVR = 2;

// True while a stage of the engine runs. The stages let the event loop run so that the
// progress bar repaints; whatever those events start and would touch the engine's
// state (a refresh of the vector view, a document load, a copy onto the plan) asks
// this first and refuses.
bool motoreVRInUso();

// Marks the engine busy for its lifetime; nests.
class UsoMotoreVR
{
public:
    UsoMotoreVR();
    ~UsoMotoreVR();
    UsoMotoreVR(const UsoMotoreVR&) = delete;
    UsoMotoreVR& operator=(const UsoMotoreVR&) = delete;
};

// Why the last run of a stage stopped, in words for the user (memory ran out, a camera
// that defines no view); empty when it completed. Each stage clears it when it starts
// from outside the engine and sets it where it stops.
extern std::string erroreVR;
// The two reasons every stage can stop for.
extern const char* const kMotoreVROccupato;
extern const char* const kMemoriaVREsaurita;

// Frees every face of a list and the list itself; the count becomes 0.
void freeListaPoligoniVR(PoligonoVR*& lista, int32_t& numero);

// Clears the collected faces and the section data and asks for a new collection.
// The section polygons go only when section lines exist.
void freeFacesVR();

// Frees the results of the visibility phases, the face orders and the section
// polygons, and asks for both phases again. The collected faces and the section lines
// stay: the next collection renews them.
void liberaRisultatiVR();

// The engine holds nothing: every list freed, counters 0, phases off, no result,
// faces to be collected.
void resetStatoVR();

#endif // STATOVR_H
