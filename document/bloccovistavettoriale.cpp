/*
 * Stores the engine's held hidden-line result in a document stream and brings it back. Writing
 * goes straight from the engine's global lists, while reading fills a `VistaVRLetta` that owns its
 * lists until `adotta` moves their pointers into those globals and redraws. Both directions choose
 * by mode in the same order: header, union flag, faces, then section lines for wireframe or
 * section faces for the other two modes. That order is the format, so a change in `saveVR` needs
 * its counterpart in `leggiCorpo`. `loadVR` does read and adoption in one go; `leggi` and `adotta`
 * keep them apart for a caller that has more to read in between.
 */
#include "document/bloccovistavettoriale.h"

#include "RemoveHidden/clippoligoni.h"
#include "RemoveHidden/disegnovr.h"
#include "RemoveHidden/memoriavr.h"
#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/risultatovr.h"
#include "RemoveHidden/statovr.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "document/corpodocumento.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"

#include <QDataStream>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QIODevice>
#include <QRectF>

namespace {

// Stream sizes of the records, the smallest a count must leave room for: a face's
// fixed fields with its contour count, a contour's vertex count and hole flag, a
// vertex (x, y, z and its mark), a section line.
constexpr qint64 kByteFacciaFissa = 172;
// Two 32-bit integers: the vertex count and the hole flag.
constexpr qint64 kByteTestaContorno = 8;
// Three doubles and a 16-bit mark: 3 * 8 + 2 = 26.
constexpr qint64 kByteVertice = 26;
// Four coordinates and four colour components at 8 bytes each, then 2 + 4 + 4 for the integers: 32
// + 32 + 10 = 74. The colour floats count as 8 because the stream widens them to double.
constexpr qint64 kByteSegmento = 74;

bool conFacce(int16_t modo)
{
    return modo == kModoFilFerroVR || modo == kModoFacceNascosteVR || modo == kModoFacceUniteVR;
}

// Wireframe is left out because it stores its sections as lines, not as faces.
bool conSezioni(int16_t modo) { return modo == kModoFacceNascosteVR || modo == kModoFacceUniteVR; }

// Memory ran out: the document read stops there like at any other damage.
void senzaMemoria(QDataStream& in)
{
    letturaFlusso::segnalaDanno(in, QStringLiteral("No memory left for the hidden-line view"));
}

// ---- writing

void scriviColore(QDataStream& out, const float colore[4])
{
    // The stream writes single precision as double, as the engine's stored views have it.
    out << colore[0] << colore[1] << colore[2] << colore[3];
}

// Counts with the same test `savePoligonoVR` uses to skip a face. The two must agree: with 5 faces
// of which 2 are skipped, the count written is 3 and exactly 3 records follow.
qint32 salvabili(const PoligonoVR* lista, int32_t numero)
{
    qint32 n = 0;
    for (int32_t i = 0; lista && i < numero; ++i)
        n += poligonoSalvabile(lista[i]) ? 1 : 0;
    return n;
}

void scriviFacce(QDataStream& out, const PoligonoVR* lista, int32_t numero)
{
    out << salvabili(lista, numero);
    for (int32_t i = 0; lista && i < numero; ++i)
        savePoligonoVR(out, lista[i]);
}

void scriviSegmento(QDataStream& out, const SegmentoVR& s)
{
    out << s.x1 << s.y1 << s.x2 << s.y2;
    scriviColore(out, s.colore);
    out << qint16(s.riservatoB) << qint32(s.idParte) << qint32(s.numPiano);
}

// The section lines the wireframe drawing shows: in perspective those with both ends
// inside what was drawn. With nothing drawn there is nothing to keep them inside, and
// all are kept, as the drawing draws them all then.
bool segmentoMostrato(const SegmentoVR& s, const QRectF& disegnato)
{
    // `contains` is asked in scene coordinates, which are the view's scaled and with both signs
    // turned: at scale 2 the end (3, 4) is looked up at (-6, -8).
    if (!prospetticaVR || disegnato.isEmpty())
        return true;
    return disegnato.contains(QPointF(-scalaVR * s.x1, -scalaVR * s.y1))
           && disegnato.contains(QPointF(-scalaVR * s.x2, -scalaVR * s.y2));
}

// Null when the window, its vector view or that view's scene is missing; callers take this as
// nothing drawn.
QGraphicsScene* scenaVettoriale(MainWindow* win)
{
    QGraphicsView* vista = win ? win->getVRGraphicsView() : nullptr;
    return vista ? vista->scene() : nullptr;
}

void scriviSegmenti(QDataStream& out, MainWindow* win)
{
    const QGraphicsScene* scena = scenaVettoriale(win);
    // Taken once for both passes below, so that the lines counted are exactly the lines written.
    const QRectF disegnato = scena ? scena->itemsBoundingRect() : QRectF();
    qint32 n = 0;
    for (int32_t i = 0; segmentiVR && i < numSegmentiVR; ++i)
        n += segmentoMostrato(segmentiVR[i], disegnato) ? 1 : 0;
    out << n;
    for (int32_t i = 0; segmentiVR && i < numSegmentiVR; ++i) {
        if (segmentoMostrato(segmentiVR[i], disegnato))
            scriviSegmento(out, segmentiVR[i]);
    }
}

// The faces a view of both phases holds: the united ones, or the visible ones when it
// was made without a real union.
const PoligonoVR* facceSecondaFase(int32_t& numero, bool unione)
{
    // `adotta` makes the same choice when it hands the list back, so the stored flag and the list
    // always belong together.
    numero = unione ? numPoligoniUnitiVR : numPoligoniVisibiliVR;
    return unione ? poligoniUnitiVR : poligoniVisibiliVR;
}

// ---- reading

void leggiColore(QDataStream& in, float colore[4])
{
    in >> colore[0] >> colore[1] >> colore[2] >> colore[3];
}

// A list of `numero` records of `T`, checked against the bytes left (each at least
// `byteMinimi`) before it is allocated.
template <typename T>
bool allocaLista(QDataStream& in, T*& lista, int32_t& numero, qint64 byteMinimi, const char* cosa)
{
    int n = 0;
    if (!streamcheck::leggiConteggio(in, byteMinimi, n, cosa))
        return false;
    // The count stays 0 until the array exists, so an owner freed after a failure never walks a
    // null list.
    numero = 0;
    lista = allocaVR<T>(std::size_t(n), cosa);
    // A null array is a failure only when records were asked for; an empty list is valid and may
    // have none.
    if (n > 0 && !lista) {
        senzaMemoria(in);
        return false;
    }
    numero = n;
    return true;
}

bool leggiFacce(QDataStream& in, PoligonoVR*& lista, int32_t& numero, const char* cosa)
{
    // Read into a local list and given to the caller only when complete: after a failure `lista`
    // and `numero` are as they were.
    PoligonoVR* letta = nullptr;
    int32_t n = 0;
    if (!allocaLista(in, letta, n, kByteFacciaFissa, cosa))
        return false;
    // Every record is reset first, so the list can be freed wherever the read stops.
    for (int32_t i = 0; i < n; ++i)
        initPoligonoVR(letta[i]);
    for (int32_t i = 0; i < n; ++i) {
        if (!loadPoligonoVR(in, letta[i])) {
            freeListaPoligoniVR(letta, n);
            return false;
        }
    }
    lista = letta;
    numero = n;
    return true;
}

bool leggiSegmento(QDataStream& in, SegmentoVR& s)
{
    // Fixed-width locals tie the bytes consumed to the format rather than to the types of the
    // record's fields.
    qint16 riservato = 0;
    qint32 parte = 0, piano = 0;
    in >> s.x1 >> s.y1 >> s.x2 >> s.y2;
    leggiColore(in, s.colore);
    in >> riservato >> parte >> piano;
    s.riservatoB = riservato;
    s.idParte = parte;
    s.numPiano = piano;
    // One check is enough for the whole record, since a QDataStream keeps its first error until it
    // is reset.
    return ok(in);
}

// Unlike `leggiFacce` this fills the staging view directly. After a failure the partly read array
// stays there, and `leggi` frees it through `libera`.
bool leggiSegmenti(QDataStream& in, VistaVRLetta& vista)
{
    if (!allocaLista(in, vista.segmenti, vista.numSegmenti, kByteSegmento, "hidden-line section lines"))
        return false;
    for (int32_t i = 0; i < vista.numSegmenti; ++i) {
        if (!leggiSegmento(in, vista.segmenti[i]))
            return false;
    }
    return true;
}

bool leggiCorpo(QDataStream& in, VistaVRLetta& vista)
{
    qint16 modo = 0;
    in >> modo >> vista.soloSezione >> vista.scala >> vista.riservati[0] >> vista.riservati[1];
    vista.modo = modo;
    if (!ok(in))
        return false;
    if (vista.modo == kModoFacceUniteVR) {
        in >> vista.unioneReale;
        vista.conUnione = true;
        if (!ok(in))
            return false;
    }
    // A view of sections only has no face list at all, not even a count of 0, so nothing may be
    // read for it here.
    if (conFacce(vista.modo) && !vista.soloSezione
        && !leggiFacce(in, vista.facce, vista.numFacce, "hidden-line faces"))
        return false;
    if (vista.modo == kModoFilFerroVR)
        return leggiSegmenti(in, vista);
    if (conSezioni(vista.modo))
        return loadSez(in, vista);
    // For a mode that is none of the three the header is the whole block, as in `saveVR`.
    return true;
}

// Moves a list of the staging view into the engine's.
template <typename T>
void passa(T*& da, int32_t& numeroDa, T*& a, int32_t& numeroA)
{
    // The destination is overwritten without being freed, so it must already be empty. Clearing
    // the source keeps `libera` from freeing the list the engine now owns.
    a = da;
    numeroA = numeroDa;
    da = nullptr;
    numeroDa = 0;
}

} // namespace

// ---- the staging view

VistaVRLetta::~VistaVRLetta()
{
    libera();
}

void VistaVRLetta::libera()
{
    freeListaPoligoniVR(facce, numFacce);
    freeListaPoligoniVR(sezioni, numSezioni);
    std::free(segmenti);
    segmenti = nullptr;
    numSegmenti = 0;
    modo = kModoFilFerroVR;
    soloSezione = false;
    scala = 1.0;
    riservati[0] = riservati[1] = 0;
    conUnione = false;
    unioneReale = true;
}

// ---- records

bool poligonoSalvabile(const PoligonoVR& face)
{
    // The order of the tests matters: the first contour is looked at only once the array is known
    // to exist and to have an entry. Later contours may be empty; they are stored with 0 vertices.
    return !face.cancellato && face.numContorni > 0 && face.contorni && face.contorni[0].numVertici > 0;
}

void savePoligonoVR(QDataStream& out, const PoligonoVR& face)
{
    if (!poligonoSalvabile(face))
        return;
    out << qint16(face.riservatoB);
    scriviColore(out, face.colore);
    // Only live faces are stored.
    out << qint16(0) << qint16(face.riservatoA) << qint32(face.idParte) << qint16(face.ritagliato)
        << qint32(face.numFaccia) << qint32(face.numPiano) << qint32(face.numCelle);
    for (double valore : face.piano)
        out << valore;
    for (double valore : face.pianoVista)
        out << valore;
    out << face.minX << face.minY << face.minZ << face.maxX << face.maxY << face.maxZ;
    out << qint32(face.numContorni);
    for (int32_t c = 0; c < face.numContorni; ++c) {
        const ClipContour& contorno = face.contorni[c];
        // A contour without an array is written as having 0 vertices whatever its count says,
        // because the reader expects as many vertex records as the number stored here.
        const int32_t vertici = contorno.vertici ? contorno.numVertici : 0;
        out << qint32(vertici) << qint32(face.buchi ? face.buchi[c] : 0);
        for (int32_t v = 0; v < vertici; ++v) {
            const ClipVertex& p = contorno.vertici[v];
            out << p.x << p.y << p.z << qint16(p.mark);
        }
    }
}

bool loadPoligonoVR(QDataStream& in, PoligonoVR& face)
{
    qint16 riservatoB = 0, cancellato = 0, riservatoA = 0, ritagliato = 0;
    qint32 idParte = 0, numFaccia = 0, numPiano = 0, numCelle = 0;
    in >> riservatoB;
    leggiColore(in, face.colore);
    in >> cancellato >> riservatoA >> idParte >> ritagliato >> numFaccia >> numPiano >> numCelle;
    for (double& valore : face.piano)
        in >> valore;
    for (double& valore : face.pianoVista)
        in >> valore;
    in >> face.minX >> face.minY >> face.minZ >> face.maxX >> face.maxY >> face.maxZ;
    face.riservatoB = riservatoB;
    face.cancellato = cancellato;
    face.riservatoA = riservatoA;
    face.idParte = idParte;
    face.ritagliato = ritagliato;
    face.numFaccia = numFaccia;
    face.numPiano = numPiano;
    face.numCelle = numCelle;
    int contorni = 0;
    if (!ok(in) || !streamcheck::leggiConteggio(in, kByteTestaContorno, contorni, "hidden-line face contours"))
        return false;
    // A face without contours is valid and keeps its null arrays.
    if (contorni == 0)
        return true;
    face.buchi = allocaVR<int32_t>(std::size_t(contorni), "hole flag array creation");
    face.contorni = allocaVR<ClipContour>(std::size_t(contorni), "contour creation");
    // Either allocation may have succeeded alone, so both are released through the face.
    if (!face.buchi || !face.contorni) {
        freeClipPolygon(face);
        senzaMemoria(in);
        return false;
    }
    // Each contour is emptied before `numContorni` makes it visible to the freeing code. If 3
    // contours are announced and the second is cut short, the third is still {0, null} and the
    // face can be freed.
    for (int c = 0; c < contorni; ++c) {
        face.buchi[c] = 0;
        face.contorni[c] = ClipContour{0, nullptr};
    }
    face.numContorni = contorni;
    for (int c = 0; c < contorni; ++c) {
        ClipContour& contorno = face.contorni[c];
        int vertici = 0;
        qint32 buco = 0;
        in >> vertici;
        in >> buco;
        // The hole flag lies between the vertex count and the vertices, so the count is read by
        // itself and checked against the bytes left only after the flag is out of the way.
        if (!ok(in) || !streamcheck::conteggioPlausibile(in, vertici, kByteVertice, "hidden-line contour vertices"))
            return false;
        face.buchi[c] = buco;
        contorno.vertici = allocaVR<ClipVertex>(std::size_t(vertici), "vertex creation");
        if (vertici > 0 && !contorno.vertici) {
            senzaMemoria(in);
            return false;
        }
        // Set only once the array is there, so count and pointer agree wherever the read stops.
        contorno.numVertici = vertici;
        for (int v = 0; v < vertici; ++v) {
            ClipVertex& p = contorno.vertici[v];
            qint16 marca = 0;
            in >> p.x >> p.y >> p.z >> marca;
            p.mark = marca;
        }
        if (!ok(in))
            return false;
    }
    return true;
}

void saveSez(QDataStream& out)
{
    scriviFacce(out, sezioniVR, numSezioniVR);
}

bool loadSez(QDataStream& in, VistaVRLetta& vista)
{
    qCDebug(logDocumento) << "loadSez";
    return leggiFacce(in, vista.sezioni, vista.numSezioni, "hidden-line sections");
}

// ---- the block

namespace bloccoVistaVettoriale {

// A stream that has already failed is refused without a second mark, and `vista` is emptied even
// then.
bool leggi(QDataStream& in, VistaVRLetta& vista)
{
    vista.libera();
    if (!ok(in))
        return false;
    if (leggiCorpo(in, vista))
        return true;
    letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged hidden-line view"));
    // Lists completed before the damage are still held here, for instance the faces when the
    // sections after them are cut short.
    vista.libera();
    return false;
}

void adotta(MainWindow* win, VistaVRLetta& vista)
{
    if (QGraphicsScene* scena = scenaVettoriale(win))
        scena->clear();
    // `passa` overwrites the engine's pointers, so the lists they hold have to be released first.
    freeFacesVR();
    liberaRisultatiVR();
    modoVR = vista.modo;
    soloSezione = vista.soloSezione;
    scalaVR = vista.scala;
    riservatiVR[0] = vista.riservati[0];
    riservatiVR[1] = vista.riservati[1];
    // Must come before the switch, where `getUnioneReale` decides which engine list receives the
    // faces.
    if (vista.conUnione)
        setUnioneReale(vista.unioneReale);
    switch (vista.modo) {
    case kModoFilFerroVR:
        passa(vista.facce, vista.numFacce, poligoniVR, numPoligoniVR);
        // The next collection starts an array of its own.
        passa(vista.segmenti, vista.numSegmenti, segmentiVR, numSegmentiVR);
        maxSegmentiVR = 0;
        break;
    case kModoFacceNascosteVR:
        passa(vista.facce, vista.numFacce, poligoniDisegnoVR, numPoligoniDisegnoVR);
        break;
    case kModoFacceUniteVR:
        if (getUnioneReale())
            passa(vista.facce, vista.numFacce, poligoniUnitiVR, numPoligoniUnitiVR);
        else
            passa(vista.facce, vista.numFacce, poligoniVisibiliVR, numPoligoniVisibiliVR);
        break;
    default:
        break;
    }
    if (conSezioni(vista.modo))
        passa(vista.sezioni, vista.numSezioni, sezioniVR, numSezioniVR);
    // The lists moved are null by now, so this only resets the remaining fields and frees what no
    // case took.
    vista.libera();
    // The stored view is shown as it was: the cloud overlay needs a collection.
    raccoltaRichiesta = true;
    // Drawn last, when mode, scale and lists are all in place. Without a window the engine still
    // takes the view.
    if (win)
        disegnaVR(win);
}

}

void saveVR(MainWindow* win, QDataStream& out)
{
    out << qint16(modoVR) << soloSezione << scalaVR << riservatiVR[0] << riservatiVR[1];
    // Read once, so the flag written and the list chosen below cannot differ.
    const bool unione = getUnioneReale();
    if (modoVR == kModoFacceUniteVR)
        out << unione;
    if (conFacce(modoVR) && !soloSezione) {
        int32_t numero = 0;
        const PoligonoVR* lista = nullptr;
        if (modoVR == kModoFilFerroVR) {
            lista = poligoniVR;
            numero = numPoligoniVR;
        } else if (modoVR == kModoFacceNascosteVR) {
            lista = poligoniDisegnoVR;
            numero = numPoligoniDisegnoVR;
        } else {
            lista = facceSecondaFase(numero, unione);
        }
        scriviFacce(out, lista, numero);
    }
    // Section lines follow even when only the section is shown; that flag drops just the faces.
    if (modoVR == kModoFilFerroVR)
        scriviSegmenti(out, win);
    if (conSezioni(modoVR))
        saveSez(out);
}

bool loadVR(MainWindow* win, QDataStream& in)
{
    // The lists it replaces may be in the hands of a running stage.
    if (motoreVRInUso()) {
        // This refusal neither reads from the stream nor marks it, so the block is still ahead of
        // the read position.
        qCWarning(logDocumento) << "A stored hidden-line view is not read while the engine runs";
        return false;
    }
    // Whatever the read leaves here is freed on return; the engine is touched only by `adotta`,
    // after a complete read.
    VistaVRLetta vista;
    if (!bloccoVistaVettoriale::leggi(in, vista))
        return false;
    bloccoVistaVettoriale::adotta(win, vista);
    return true;
}
