/*
 * Holds the engine's shared lists, matrices and flags, and releases them at three levels:
 * collected faces, phase results, or everything. Each release puts pointer and count back to their
 * empty values together, so a repeated one finds nothing to do. A nesting counter, driven by the
 * lifetime of `UsoMotoreVR` objects, tells whether a stage is running.
 */
#include "RemoveHidden/statovr.h"

#include "RemoveHidden/clippoligoni.h"

#include <cstdlib>
#include <initializer_list>

PoligonoVR* poligoniVR = nullptr;
int32_t numPoligoniVR = 0;

int32_t* ordineMaxZ = nullptr;
int32_t* ordineMinX = nullptr;
int32_t* ordineMinY = nullptr;
int32_t* ordineMaxX = nullptr;
int32_t* ordineMaxY = nullptr;

double matriceVista[4][4] = {};
double matriceProiezione[4][4] = {};
bool prospetticaVR = false;
double pianoTaglio[4] = {};

double distanzaMinimaVR = 0;
double distanzaMassimaVR = 0;
double angoloCampoVR = 0;

SegmentoVR* segmentiVR = nullptr;
int32_t numSegmentiVR = 0;
// Capacity in records, not bytes; 0 goes with a null buffer and makes the first append allocate.
int32_t maxSegmentiVR = 0;
SegmentoVR* segmentiApertiVR = nullptr;
int32_t numSegmentiApertiVR = 0;

PoligonoVR* poligoniSezioneVR = nullptr;
int32_t numPoligoniSezioneVR = 0;
PoligonoVR* sezioniVR = nullptr;
int32_t numSezioniVR = 0;

PoligonoVR* poligoniVisibiliVR = nullptr;
int32_t numPoligoniVisibiliVR = 0;
PoligonoVR* poligoniDisegnoVR = nullptr;
int32_t numPoligoniDisegnoVR = 0;
PoligonoVR* poligoniUnitiVR = nullptr;
int32_t numPoligoniUnitiVR = 0;

bool richiestaFaseA = false;
bool richiestaFaseB = false;
// Starts true because no faces have been collected yet.
bool raccoltaRichiesta = true;
int16_t modoVR = 0;

namespace {
void liberaOrdine(int32_t*& ordine)
{
    std::free(ordine);
    ordine = nullptr;
}
}

// Entries go before the array that holds them, since each owns its contours. `numero` must count
// only initialised entries, and the array must come from the malloc family.
void freeListaPoligoniVR(PoligonoVR*& lista, int32_t& numero)
{
    if (lista) {
        for (int32_t i = 0; i < numero; ++i)
            freeClipPolygon(lista[i]);
    }
    std::free(lista);
    lista = nullptr;
    numero = 0;
}

void freeFacesVR()
{
    freeListaPoligoniVR(poligoniVR, numPoligoniVR);
    // Must be tested before the count is cleared below, or the section polygons would never be
    // freed here.
    if (numSegmentiVR > 0) {
        freeListaPoligoniVR(poligoniSezioneVR, numPoligoniSezioneVR);
        freeListaPoligoniVR(sezioniVR, numSezioniVR);
    }
    numSegmentiVR = 0;
    // Cleared along with the buffer: a stale capacity would make the next append believe it had
    // room behind a null pointer.
    maxSegmentiVR = 0;
    std::free(segmentiVR);
    segmentiVR = nullptr;
    numSegmentiApertiVR = 0;
    std::free(segmentiApertiVR);
    segmentiApertiVR = nullptr;
    raccoltaRichiesta = true;
}

// `modoVR` and `raccoltaRichiesta` keep their values.
void liberaRisultatiVR()
{
    richiestaFaseA = true;
    richiestaFaseB = true;
    freeListaPoligoniVR(poligoniVisibiliVR, numPoligoniVisibiliVR);
    freeListaPoligoniVR(poligoniDisegnoVR, numPoligoniDisegnoVR);
    freeListaPoligoniVR(poligoniUnitiVR, numPoligoniUnitiVR);
    // Goes through the addresses of the globals, so that the globals themselves become null and
    // not copies of them.
    for (int32_t** ordine : {&ordineMaxZ, &ordineMinX, &ordineMinY, &ordineMaxX, &ordineMaxY})
        liberaOrdine(*ordine);
    freeListaPoligoniVR(poligoniSezioneVR, numPoligoniSezioneVR);
    freeListaPoligoniVR(sezioniVR, numSezioniVR);
}

void resetStatoVR()
{
    freeFacesVR();
    // Repeated here because `freeFacesVR` skips the section polygons when there are no segments.
    freeListaPoligoniVR(poligoniSezioneVR, numPoligoniSezioneVR);
    freeListaPoligoniVR(sezioniVR, numSezioniVR);
    freeListaPoligoniVR(poligoniVisibiliVR, numPoligoniVisibiliVR);
    freeListaPoligoniVR(poligoniDisegnoVR, numPoligoniDisegnoVR);
    freeListaPoligoniVR(poligoniUnitiVR, numPoligoniUnitiVR);
    for (int32_t** ordine : {&ordineMaxZ, &ordineMinX, &ordineMinY, &ordineMaxX, &ordineMaxY})
        liberaOrdine(*ordine);
    richiestaFaseA = false;
    richiestaFaseB = false;
    modoVR = 0;
    raccoltaRichiesta = true;
}

namespace {
// A count and not a flag: when a stage runs inside another it reaches 2, and the end of the inner
// one leaves 1, so the engine still reads as busy.
int livelloUsoMotoreVR = 0;
}

std::string erroreVR;
const char* const kMotoreVROccupato =
    "Il calcolo della vista vettoriale è già in corso: attendi che finisca e riprova.";
const char* const kMemoriaVREsaurita =
    "Memoria insufficiente per la vista vettoriale: il calcolo è stato interrotto e il documento è intatto.";

bool motoreVRInUso()
{
    return livelloUsoMotoreVR > 0;
}

// Does not ask whether the engine is already busy, which is what lets stages nest; outside callers
// ask `motoreVRInUso` first.
UsoMotoreVR::UsoMotoreVR()
{
    ++livelloUsoMotoreVR;
}

UsoMotoreVR::~UsoMotoreVR()
{
    --livelloUsoMotoreVR;
}
