// The hidden-line view block of documents: the result the hidden-line engine held when
// the document was saved, so that opening it shows the same view without running the
// engine. The block carries no length of its own: the reader bounds every count by the
// bytes the stream still holds and reads into a staging view, which becomes the
// engine's only once the whole document was read.
#ifndef BLOCCOVISTAVETTORIALE_H
#define BLOCCOVISTAVETTORIALE_H

#include "RemoveHidden/poligonovr.h"
#include "core/globaliunit.h"

#include <cstdint>

class QDataStream;
class MainWindow;

// A stored view read and not yet the engine's. It owns its lists until `adotta` hands
// them over; whatever is left is freed with it.
struct VistaVRLetta {
    int16_t modo = 0;
    bool soloSezione = false;
    double scala = 1.0;
    float riservati[2] = {0, 0};
    // Only a view of both phases stores which of its face lists it holds.
    bool conUnione = false;
    bool unioneReale = true;
    // The face list of the mode: collected faces, the first phase's drawing, the united
    // or the visible faces.
    PoligonoVR* facce = nullptr;
    int32_t numFacce = 0;
    SegmentoVR* segmenti = nullptr;
    int32_t numSegmenti = 0;
    PoligonoVR* sezioni = nullptr;
    int32_t numSezioni = 0;

    VistaVRLetta() = default;
    ~VistaVRLetta();
    VistaVRLetta(const VistaVRLetta&) = delete;
    VistaVRLetta& operator=(const VistaVRLetta&) = delete;
    // Back to the view of an engine holding nothing.
    void libera();
};

namespace bloccoVistaVettoriale {

// Reads one block into `vista`. False, with the stream marked and `vista` holding
// nothing, when the block is damaged, cut short or memory ran out.
bool leggi(QDataStream& in, VistaVRLetta& vista);
// Makes `vista` the engine's held result and shows it in `win`'s vector view (none
// without a window); `vista` is left holding nothing. A view of both phases sets the
// "Unione reale" parameter to the one it was made with.
void adotta(MainWindow* win, VistaVRLetta& vista);

}

// Writes the block from the engine's held result. In wireframe the section lines that
// the drawing in `win`'s vector view leaves out are left out too.
void saveVR(MainWindow* win, QDataStream& out);
// Reads a block straight into the engine and draws it; false, the engine untouched,
// when the block is damaged.
bool loadVR(MainWindow* win, QDataStream& in);

// A face is stored when it is live and its first contour has a vertex.
bool poligonoSalvabile(const PoligonoVR& face);
// One face record; nothing for a face that is not stored.
void savePoligonoVR(QDataStream& out, const PoligonoVR& face);
// One face record into `face`, which must hold nothing: its hole flags, contours and
// vertices are allocated as their counts are read (a count of 0 leaves the array
// null). False when the record is damaged or memory ran out; `face` can still be
// freed.
bool loadPoligonoVR(QDataStream& in, PoligonoVR& face);
// The section list of the held result: its count of stored faces, then the faces.
void saveSez(QDataStream& out);
// A section list into `vista`.
bool loadSez(QDataStream& in, VistaVRLetta& vista);

#endif // BLOCCOVISTAVETTORIALE_H
