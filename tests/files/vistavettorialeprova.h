// Hidden-line results put straight into the engine's lists, for the tests of the vector
// view block: face records with a distinct value in every field, allocated the way the
// engine frees them.
#ifndef VISTAVETTORIALEPROVA_H
#define VISTAVETTORIALEPROVA_H

#include "RemoveHidden/clippoligoni.h"
#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/risultatovr.h"
#include "RemoveHidden/statovr.h"

#include <QList>

#include <cstdlib>

namespace tavemtest {

// The engine holding nothing, its parameters at their defaults.
inline void svuotaMotoreVR()
{
    resetStatoVR();
    resetGlobalVR();
    resetRisultatoVR();
    prospetticaVR = false;
}

// A face with `vertici[c]` vertices in contour c: vertex v of contour c at
// (100c + v, -v - 0.5, 7 + c) with mark v % 2; contour c's hole flag is c.
inline PoligonoVR facciaCampi(const QList<int>& vertici)
{
    PoligonoVR f;
    initPoligonoVR(f);
    f.riservatoB = 11;
    f.colore[0] = 0.25f;
    f.colore[1] = 0.5f;
    f.colore[2] = 0.75f;
    f.colore[3] = 1.0f;
    f.riservatoA = 12;
    f.idParte = 13;
    f.ritagliato = 1;
    f.numFaccia = 14;
    f.numPiano = 15;
    f.numCelle = 16;
    for (int i = 0; i < 4; ++i) {
        f.piano[i] = 1 + i;
        f.pianoVista[i] = 5 + i;
    }
    f.minX = -1;
    f.minY = -2;
    f.minZ = -3;
    f.maxX = 9;
    f.maxY = 10;
    f.maxZ = 11;
    const int contorni = int(vertici.size());
    if (contorni == 0)
        return f;
    f.numContorni = contorni;
    f.buchi = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * contorni));
    f.contorni = static_cast<ClipContour*>(std::malloc(sizeof(ClipContour) * contorni));
    for (int c = 0; c < contorni; ++c) {
        f.buchi[c] = c;
        const int n = vertici.at(c);
        f.contorni[c].numVertici = n;
        f.contorni[c].vertici = n > 0 ? static_cast<ClipVertex*>(std::malloc(sizeof(ClipVertex) * n)) : nullptr;
        for (int v = 0; v < n; ++v)
            f.contorni[c].vertici[v] = ClipVertex{100.0 * c + v, -v - 0.5, 7.0 + c, int16_t(v % 2)};
    }
    return f;
}

// Faces gathered, then handed to one of the engine's lists, which frees them from then on.
class FacceVR
{
public:
    ~FacceVR()
    {
        for (PoligonoVR& f : m_facce)
            freeClipPolygon(f);
    }
    void aggiungi(const PoligonoVR& f) { m_facce << f; }
    // The list must hold nothing.
    void consegna(PoligonoVR*& lista, int32_t& numero)
    {
        numero = int32_t(m_facce.size());
        lista = static_cast<PoligonoVR*>(std::malloc(sizeof(PoligonoVR) * (m_facce.isEmpty() ? 1 : m_facce.size())));
        for (int i = 0; i < m_facce.size(); ++i)
            lista[i] = m_facce.at(i);
        m_facce.clear();
    }

private:
    QList<PoligonoVR> m_facce;
};

// A section line from (x1, y1) to (x2, y2).
inline SegmentoVR segmentoVR(double x1, double y1, double x2, double y2)
{
    return SegmentoVR{x1, y1, x2, y2, 31, 32, {0.0f, 0.5f, 1.0f, 1.0f}, 33};
}

// The engine holds the sections `segmenti` of a wireframe view; none before.
inline void consegnaSegmenti(const QList<SegmentoVR>& segmenti)
{
    numSegmentiVR = int32_t(segmenti.size());
    maxSegmentiVR = numSegmentiVR;
    segmentiVR = static_cast<SegmentoVR*>(std::malloc(sizeof(SegmentoVR) * (segmenti.isEmpty() ? 1 : segmenti.size())));
    for (int i = 0; i < segmenti.size(); ++i)
        segmentiVR[i] = segmenti.at(i);
}

// The engine holds a view of mode `modo` (0, 1 or 2) with faces and sections or, in
// wireframe, section lines; "Unione reale" is `unione`.
inline void caricaVistaProva(int modo = 1, bool soloSez = false, bool unione = true)
{
    svuotaMotoreVR();
    setUnioneReale(unione);
    modoVR = int16_t(modo);
    soloSezione = soloSez;
    scalaVR = 0.75;
    riservatiVR[0] = 1.5f;
    riservatiVR[1] = -2.0f;
    FacceVR facce;
    facce.aggiungi(facciaCampi({4, 3}));
    facce.aggiungi(facciaCampi({5}));
    if (modo == 0) {
        facce.consegna(poligoniVR, numPoligoniVR);
        consegnaSegmenti({segmentoVR(1, 2, 3, 4), segmentoVR(-5, 6, 7, -8)});
        return;
    }
    if (modo == 1)
        facce.consegna(poligoniDisegnoVR, numPoligoniDisegnoVR);
    else if (getUnioneReale())
        facce.consegna(poligoniUnitiVR, numPoligoniUnitiVR);
    else
        facce.consegna(poligoniVisibiliVR, numPoligoniVisibiliVR);
    FacceVR sezioni;
    sezioni.aggiungi(facciaCampi({6, 3, 3}));
    sezioni.consegna(sezioniVR, numSezioniVR);
}

} // namespace tavemtest

#endif // VISTAVETTORIALEPROVA_H
