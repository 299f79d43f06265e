#include "RemoveHidden/secondafasevr.h"

#include "RemoveHidden/clipaggiunte.h"
#include "RemoveHidden/clippoligoni.h"
#include "RemoveHidden/confrontivr.h"
#include "RemoveHidden/eventivr.h"
#include "RemoveHidden/gruppivr.h"
#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/primafasevr.h"
#include "RemoveHidden/puliziacontorni.h"
#include "RemoveHidden/raccoltavr.h"
#include "RemoveHidden/spigolicondivisi.h"
#include "RemoveHidden/statovr.h"
#include "RemoveHidden/vicinatovr.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"

#include <QProgressBar>

#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

namespace secondafasevr {
namespace {

constexpr double kPiGreco = 3.1415926535898;
// Pieces whose boxes are further apart than this share no edge.
constexpr double kMarginePezzi = 1.0;


// The progress bar of the vector view, when there is a window; pending events run
// only when the shown percentage changes.
class Avanzamento
{
public:
    explicit Avanzamento(QProgressBar* barra) : m_barra(barra) {}
    void segna(int32_t posizione, int32_t lunghezza)
    {
        if (!m_barra || lunghezza <= 0)
            return;
        const int p = int(posizione * 100.0 / lunghezza);
        if (p == m_barra->value())
            return;
        m_barra->setValue(p);
        lasciaPassareEventiVR();
    }

private:
    QProgressBar* m_barra;
};

bool singoloContornoCorto(const PoligonoVR& f)
{
    return f.numContorni == 1 && f.contorni[0].numVertici < 3;
}

bool vicini(const ClipVertex& a, const ClipVertex& b)
{
    return std::fabs(a.x - b.x) < getTolleranzaX() && std::fabs(a.y - b.y) < getTolleranzaY();
}

// One pass of the vertex discard: `passo` at every vertex from the last of each
// contour down to `ultimo`; a face left with one contour of fewer than three vertices
// is cancelled at once, after `messaggio`. False when that happened.
template <class Passo>
bool passata(PoligonoVR& f, int32_t ultimo, const char* messaggio, Passo passo)
{
    for (int32_t c = 0; c < f.numContorni; ++c) {
        for (int32_t n = f.contorni[c].numVertici - 1; n >= ultimo; --n) {
            if (f.contorni[c].numVertici == 0)
                break;
            passo(c, n, f.contorni[c]);
            if (singoloContornoCorto(f)) {
                f.cancellato = 1;
                std::printf("%s", messaggio);
                return false;
            }
        }
    }
    return true;
}

double areaTriangolo(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c)
{
    ClipVertex vertici[3] = {{a.x, a.y, 0, 0}, {b.x, b.y, 0, 0}, {c.x, c.y, 0, 0}};
    return clipContourArea({3, vertici});
}

// z of every vertex back on the face's plane (the clipper leaves 0); an edge-on plane
// has no depth to solve for and keeps the vertices' own.
void riportaSulPiano(PoligonoVR& f)
{
    const double* piano = f.piano;
    for (int32_t c = 0; c < f.numContorni; ++c) {
        for (int32_t v = 0; v < f.contorni[c].numVertici; ++v) {
            ClipVertex& q = f.contorni[c].vertici[v];
            q.mark = 1;
            if (piano[2] != 0)
                q.z = -(piano[0] * q.x + piano[1] * q.y + piano[3]) / piano[2];
        }
    }
}

// Outlines of the pieces meet vertex for vertex: a corner of one lying on an edge of a
// neighbour becomes a vertex of that edge.
bool preparaPezzi(VicinatoVR& vicinato)
{
    PoligonoVR* v = poligoniVisibiliVR;
    for (int32_t i = 0; i < numPoligoniVisibiliVR; ++i) {
        v[i].cancellato = 0;
        simplifyContours(v[i]);
    }
    for (int32_t i = 0; i < numPoligoniVisibiliVR; ++i) {
        for (const int32_t j : vicinato.vicini(i)) {
            if (boxesTouch(v[i], v[j], kMarginePezzi) && !insertTouchingVertices(v[i], v[j]))
                return false;
        }
    }
    return true;
}

// Each group of mergeable neighbours into one entry of `poligoniUnitiVR`.
bool uniscigruppi(VicinatoVR& vicinato, const LegamiVR& legami, Avanzamento& avanzamento)
{
    PoligonoVR* v = poligoniVisibiliVR;
    const int32_t n = numPoligoniVisibiliVR;
    for (int32_t i = 0; i < n; ++i) {
        avanzamento.segna(i, n);
        for (const int32_t j : vicinato.vicini(i)) {
            if (v[i].cancellato || v[j].cancellato || !canMerge(v[i], v[j]))
                continue;
            if (bridgeSharedEdges(v[i], v[j], true) == kEsitoFallito
                || bridgeSharedEdges(v[j], v[i], true) == kEsitoFallito)
                return false;
        }
    }
    std::vector<char> visitati(n, 0);
    for (int32_t i = 0; i < n; ++i) {
        avanzamento.segna(i, n);
        if (visitati[i])
            continue;
        // Counted before it is filled, so that a failure leaves it to be freed.
        PoligonoVR& voce = poligoniUnitiVR[numPoligoniUnitiVR++];
        initPoligonoVR(voce);
        if (!uniteGroupVR(voce, v, legami, visitati, i))
            return false;
    }
    for (int32_t k = 0; k < numPoligoniUnitiVR; ++k) {
        avanzamento.segna(k, numPoligoniUnitiVR);
        if (!poligoniUnitiVR[k].cancellato && poligoniUnitiVR[k].numContorni > 0)
            riportaSulPiano(poligoniUnitiVR[k]);
    }
    return true;
}

// Every edge two results share is an outline once, or in neither between pieces that
// may be merged.
void segnaSpigoliComuni(PoligonoVR* lista, int32_t numero, Avanzamento& avanzamento)
{
    VicinatoVR vicinato(lista, numero, kMarginePezzi, false);
    for (int32_t k = 0; k < numero; ++k) {
        avanzamento.segna(k, numero);
        if (lista[k].cancellato)
            continue;
        for (const int32_t j : vicinato.vicini(k)) {
            if (j > k && !lista[j].cancellato)
                markSharedEdges(lista[k], lista[j], canMerge(lista[k], lista[j]));
        }
    }
}

bool fase(QProgressBar* barra)
{
    Avanzamento avanzamento(barra);
    richiestaFaseB = false;
    freeListaPoligoniVR(poligoniUnitiVR, numPoligoniUnitiVR);
    const int32_t n = numPoligoniVisibiliVR;
    PoligonoVR* v = poligoniVisibiliVR;
    if (n > 0) {
        poligoniUnitiVR = allocaVR<PoligonoVR>(n, "merged face list creation");
        if (!poligoniUnitiVR)
            return false;
    }
    // The box fields of the pieces stay as they are until the merged faces exist.
    VicinatoVR vicinato(v, v ? n : 0, kMarginePezzi, true);
    if (modoVR == 1 && v && !preparaPezzi(vicinato))
        return false;

    const bool unioneReale = getUnioneReale();
    LegamiVR legami(v ? n : 0);
    for (int32_t i = 0; v && i < n; ++i) {
        avanzamento.segna(i, n);
        for (const int32_t j : vicinato.vicini(i)) {
            if (v[i].cancellato || v[j].cancellato || !canMerge(v[i], v[j]))
                continue;
            // Asked whatever the union: the edges between mergeable pieces lose their
            // outline on both sides in either case.
            const EsitoVR condiviso = bridgeSharedEdges(v[i], v[j], false);
            if (condiviso == kEsitoFallito)
                return false;
            if (condiviso == kEsitoSi && unioneReale)
                legami.lega(i, j);
        }
    }
    if (unioneReale && v && !uniscigruppi(vicinato, legami, avanzamento))
        return false;
    modoVR = 2;

    for (int32_t k = 0; k < numPoligoniUnitiVR; ++k) {
        avanzamento.segna(k, numPoligoniUnitiVR);
        PoligonoVR& voce = poligoniUnitiVR[k];
        if (voce.cancellato || !scartaVertici(voce))
            continue;
        if (removeSmallContours(voce, getAreaMinima()) < 0)
            return false;
        computeBox(voce);
    }
    if (unioneReale)
        segnaSpigoliComuni(poligoniUnitiVR, numPoligoniUnitiVR, avanzamento);
    else if (v)
        segnaSpigoliComuni(v, n, avanzamento);
    qCDebug(logRender) << "Elaborazione Conclusa";
    return true;
}

}
}

bool canMerge(const PoligonoVR& p, const PoligonoVR& q)
{
    const double* a = p.pianoVista;
    const double* b = q.pianoVista;
    const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    const double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    // A face without a direction is like no other.
    if (!(la > 0) || !(lb > 0))
        return false;
    const double s = std::fabs((a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (la * lb));
    const double angolo = s <= 1 ? std::acos(s) * 180 / secondafasevr::kPiGreco : 0;
    if (!(getAngoloUnione() >= angolo))
        return false;
    for (int k = 0; k < 4; ++k) {
        if (p.colore[k] != q.colore[k])
            return false;
    }
    return true;
}

bool scartaVertici(PoligonoVR& f)
{
    using namespace secondafasevr;
    if (singoloContornoCorto(f)) {
        f.cancellato = 1;
        std::printf("error1");
        return false;
    }
    // Thin corner triangles: the middle corner goes.
    const bool vivo = passata(f, 0, "errore su minscarto\n", [&f](int32_t c, int32_t n, const ClipContour& k) {
        const int32_t m = k.numVertici;
        if (areaTriangolo(k.vertici[n], k.vertici[(n + 1) % m], k.vertici[(n + 2) % m]) >= getAreaMinima())
            return;
        std::printf("minscarto\n");
        removeClipVertex(f, c, (n + 1) % m);
    });
    // Spikes A → B → A′: the tip and the first point go, A′ stays.
    return vivo && passata(f, 0, "", [&f](int32_t c, int32_t n, const ClipContour& k) {
        const int32_t m = k.numVertici;
        if (!vicini(k.vertici[n], k.vertici[(n + 2) % m]))
            return;
        std::printf("Tscarto\n");
        removeClipVertex(f, c, (n + 1) % m);
        // At the wrap-around this position is gone: only the removal's own message,
        // and the doubled point left there goes in the next pass.
        removeClipVertex(f, c, n);
    }) && passata(f, 1, "", [&f](int32_t c, int32_t n, const ClipContour& k) {
        if (!vicini(k.vertici[n], k.vertici[n - 1]))
            return;
        std::printf("doppi punti scarto\n");
        removeClipVertex(f, c, n - 1);
    });
}

bool mergeCoplanarVR(MainWindow* finestra)
{
    using namespace secondafasevr;
    // Started from an event the engine let through while it works. Called inside a run
    // (the vector view's refresh holds the engine) it is a stage of that run.
    if (eventiVRInCorso()) {
        erroreVR = kMotoreVROccupato;
        return false;
    }
    if (!motoreVRInUso())
        erroreVR.clear();
    if (!richiestaFaseB) {
        modoVR = 2;
        return true;
    }
    QProgressBar* barra = finestra ? finestra->getProgressBarVR() : nullptr;
    // The stages run here hold the engine themselves; this one takes it after them.
    if (raccoltaRichiesta && !collectFacesVR(finestra))
        return false;
    if (barra) {
        UsoMotoreVR uso;
        barra->setMaximum(100);
        barra->setValue(0);
        lasciaPassareEventiVR();
    }
    if (richiestaFaseA) {
        const EsitoVR esito = removeHiddenVR(finestra);
        if (esito == kEsitoFallito)
            return false;
        if (esito == kEsitoSi)
            return true;
    }
    UsoMotoreVR uso;
    bool riuscita = false;
    try {
        riuscita = fase(barra);
    } catch (const std::bad_alloc&) {
        clipMallocFailure("coplanar merge");
    }
    if (riuscita)
        return true;
    freeListaPoligoniVR(poligoniUnitiVR, numPoligoniUnitiVR);
    erroreVR = kMemoriaVREsaurita;
    return false;
}
