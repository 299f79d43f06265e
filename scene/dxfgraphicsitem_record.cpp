// The imported drawing's record: its placement, then its layers and elements, then the
// element base block.
#include "scene/dxfgraphicsitem.h"

#include "app/mainwindow.h"
#include "core/elementfactory.h"
#include "core/letturaflusso.h"
#include "core/senzanotifiche.h"
#include "core/streamcheck.h"
#include "elements/ctipoquoterec.h"

#include <QDataStream>
#include <QGraphicsScene>

#include <algorithm>
#include <iterator>

namespace {
// Each stored child starts with at least its qint32 kind.
constexpr qint64 kByteMinimiFiglioDxf = 4;

// The kinds an imported drawing holds besides its layers.
bool figlioAmmessoDxf(int tipo)
{
    // Layers are not listed because leggiFiglio handles them before asking here. A kind that the
    // drawing may newly hold must be added, or its records are refused on reading.
    static const int ammessi[] = {TYPE_OGGETTI, TYPE_IMMAGINI, TYPE_SEGMENTI, TYPE_POLYGON, TYPE_CIRCLE,
                                  TYPE_ARC,     TYPE_SECTOR,   TYPE_TEXT,     TYPE_DIMENSION, TYPE_MARKER,
                                  TYPE_RECT,    TYPE_STAIRS,   TYPE_MESH,     TYPE_LIGHT,   TYPE_WALL,
                                  TYPE_PUNTO};
    for (int n : ammessi) {
        if (tipo == tipoItem(n))
            return true;
    }
    return false;
}

// Takes the children read so far out again: a refused record adds nothing.
void scartaFigliLettiDxf(QList<QGraphicsItem*>& letti)
{
    // The children were built with the drawing as parent, so they may already be in its scene.
    // Each is taken out before it is deleted, and its own children go with it.
    for (QGraphicsItem* item : std::as_const(letti)) {
        if (item->scene())
            item->scene()->removeItem(item);
        delete item;
    }
    // The pointers are dangling now, so the list must not keep them.
    letti.clear();
}
}

// The order of the writes is the format: deserialize reads the same fields in the same order, so a
// field added or moved here must be added or moved there too.
void DXFGraphicsItem::serialize(QDataStream& out)
{
    out << kMarcatoreRecord;
    // The casts fix the stored type whatever qreal is in the build, as the reader takes these
    // values into doubles.
    out << double(m_rotazione) << double(m_scalaX) << double(m_scalaY);
    out << m_rettangoloRiferimento << m_rettangoloCorrente << rect();
    out << m_posizioneBase << m_trasformazioneBase << pos() << transform();
    for (qreal riservato : m_riservati)
        out << double(riservato);
    out << m_flagRiservato << double(opacity());
    const QList<CTipiElementi*> figli = listItem();
    // The count comes before the children, and each child is preceded by its kind, from which the
    // reader chooses what to build.
    out << qint32(figli.size());
    for (CTipiElementi* figlio : figli) {
        out << qint32(figlio->type());
        if (figlio->type() == tipoItem(TYPE_PIANI))
            static_cast<CTipoLucRec*>(figlio)->serializeLuc(out);
        else
            figlio->serialize(out);
        if (out.status() != QDataStream::Ok)
            return;
    }
    out << double(zValue()) << m_testo;
    // The lists are emptied so that nothing left from earlier use gets in front of the 3D switch:
    // deserialize takes the first entry of listaBool as that switch.
    listaReal.clear();
    listaInt.clear();
    listaBool.clear();
    listaString.clear();
    listaBool << m_visibilita3D;
    CTipiElementi::serialize(out);
}

// Builds and reads one child. Whatever was built goes into letti, also when its reading fails, so
// that the caller can dispose of it. False means the whole record is to be refused.
bool DXFGraphicsItem::leggiFiglio(qint32 tipo, QDataStream& in, QList<QGraphicsItem*>& letti)
{
    if (tipo == tipoItem(TYPE_PIANI)) {
        auto* piano = new CTipoLucRec(this);
        piano->setMyDocument(myDocument());
        // Appended before its content is read: a layer that breaks off halfway is then discarded
        // with the others.
        letti.append(piano);
        piano->deserializeLuc(in);
        return in.status() == QDataStream::Ok;
    }
    if (!figlioAmmessoDxf(tipo)) {
        letturaFlusso::segnalaDanno(
                in, QStringLiteral("Damaged imported drawing: an element of kind %1 cannot be part of it").arg(tipo));
        return false;
    }
    CTipiElementi* elemento = ElementFactory::instance().costruisciELeggi(tipo, this, myDocument(), in);
    if (!elemento)
        return false;
    QGraphicsItem* item = elemento->graphicsItem();
    letti.append(item);
    // Done once the dimension has been read, since it passes on the marker the element then holds.
    if (tipo == tipoItem(TYPE_DIMENSION)) {
        auto* quota = static_cast<CTipoQuoteRec*>(elemento);
        quota->addMarkers(quota->getMarker());
    }
    // Attached again with its geometry notification held back, so that no itemChange
    // reaction runs; a 3D object group places its own children.
    if (tipo != tipoItem(TYPE_OGGETTI))
        senzaNotifiche(item, [&] { item->setParentItem(this); });
    return true;
}

// Reads the record in two stages. The placement goes into locals and reaches the members only
// after the last status check, so a damaged record leaves the drawing's placement alone and its
// children read so far are removed.
void DXFGraphicsItem::deserialize(QDataStream& in)
{
    qint32 marcatore = 0;
    double rotazione = 0, scalaX = 1, scalaY = 1;
    QRectF riferimento, corrente, rettangolo;
    QPointF posizioneBase, posizione;
    QTransform trasformazioneBase, trasformazione;
    double riservati[4] = {0, 0, 0, 0};
    bool flagRiservato = true;
    double opacita = 1;
    in >> marcatore >> rotazione >> scalaX >> scalaY;
    in >> riferimento >> corrente >> rettangolo;
    in >> posizioneBase;
    letturaFlusso::leggiTrasformazionePiana(in, trasformazioneBase);
    in >> posizione;
    letturaFlusso::leggiTrasformazionePiana(in, trasformazione);
    for (double& riservato : riservati)
        in >> riservato;
    in >> flagRiservato;
    MainWindow* win = myDocument();
    // Without a main window the version is taken from serieDocumento. Files up to kSerieOpacita
    // hold no opacity: nothing is read for it and the drawing stays at 1, fully opaque.
    const int serie = win ? win->fileVersion() : serieDocumento;
    if (serie > kSerieOpacita)
        in >> opacita;
    int conteggio = 0;
    // No child exists yet, so a plain return is enough here; the later failures must also discard
    // letti.
    if (in.status() != QDataStream::Ok
        || !streamcheck::leggiConteggio(in, kByteMinimiFiglioDxf, conteggio, "imported drawing children"))
        return;
    QList<QGraphicsItem*> letti;
    // One bad child refuses them all: if the third of five fails, the first two go as well, and
    // the rest are not read.
    for (int i = 0; i < conteggio; ++i) {
        qint32 tipo = 0;
        in >> tipo;
        if (in.status() != QDataStream::Ok || !leggiFiglio(tipo, in, letti)) {
            scartaFigliLettiDxf(letti);
            return;
        }
    }
    double z = 0;
    QString testo;
    in >> z;
    if (!letturaFlusso::leggiStringa(in, testo)) {
        scartaFigliLettiDxf(letti);
        return;
    }
    CTipiElementi::deserialize(in);
    if (in.status() != QDataStream::Ok) {
        scartaFigliLettiDxf(letti);
        return;
    }
    // From here on nothing can refuse the record any more.
    m_rotazione = rotazione;
    m_scalaX = scalaX;
    m_scalaY = scalaY;
    m_rettangoloRiferimento = riferimento;
    m_rettangoloCorrente = corrente;
    setRect(rettangolo);
    m_posizioneBase = posizioneBase;
    m_trasformazioneBase = trasformazioneBase;
    setPos(posizione);
    setTransform(trasformazione);
    std::copy(std::begin(riservati), std::end(riservati), std::begin(m_riservati));
    m_flagRiservato = flagRiservato;
    setOpacity(opacita);
    m_testo = testo;
    // An empty list leaves the 3D switch as it was.
    if (!listaBool.isEmpty())
        m_visibilita3D = listaBool.first();
    // The stored z is not kept: a drawing read goes on top of what is there.
    alzaZValue();
}
