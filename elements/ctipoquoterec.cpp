/*
 * Builds, copies and moves a chained dimension whose vertices lie on one line. Raw points go
 * through allinea, which chooses a direction, projects the vertices on it and stores its angle in
 * m_angolo; copying an existing dimension skips that step. Full copies travel through the
 * serialized record or the copy constructor, while style alone passes through the window's default
 * dimension. When the outline changes, m_angolo must be refreshed before the markers, which turn
 * by it.
 */
#include "elements/ctipoquoterec.h"

#include "app/mainwindow.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/formatocopia.h"
#include "core/registroitem.h"
#include "core/utilitytavem.h"
#include "scene/labelgraphics.h"
#include "scene/mymarkergraphicitem.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QGraphicsScene>
#include <QLineF>
#include <QPen>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>

namespace {
// Distance of the direction point from the first point in the drafting-machine mode.
constexpr qreal kDistanzaDirezione = 1000;
}

// ---- construction --------------------------------------------------------------------------------

CTipoQuoteRec::CTipoQuoteRec(QGraphicsItem* parent)
    : CTipoSolSpezRec(parent, nullptr)
{
    // There are no points yet, so nothing is aligned and no style is taken from the window.
    inizializza();
    setColoreArea(QColor(Qt::white));
    setColorItem(QColor(Qt::black));
}

CTipoQuoteRec::CTipoQuoteRec(CTipoSolSpezRec* drawn, QGraphicsItem* parent)
    : CTipoSolSpezRec(drawn, parent)
{
    inizializza();
    // Remains only if stileDaDefault finds no default dimension, so it has to be set before that
    // call.
    m_marker = asterisco;
    MainWindow* win = myDocument();
    if (win)
        allinea(win->modoOperativoQuote, -qDegreesToRadians(win->gPOF.angoloTecnigrafoUtente));
    else {
        AVVISO_UNA_VOLTA(logElementi, 0)
            << "CTipoQuoteRec: no window gives the dimension mode; the points are aligned end to end";
        // kPuntiEstremi has no case of its own in puntoDirezione, so the direction runs from the
        // first point to the last and the angle is ignored.
        allinea(kPuntiEstremi, 0);
    }
    setColoreArea(QColor(Qt::white));
    stileDaDefault();
    // Without this flag Qt does not report position changes to itemChange.
    setFlag(ItemSendsGeometryChanges, true);
}

CTipoQuoteRec::CTipoQuoteRec(CTipoQuoteRec* other, QGraphicsItem* parent)
    : CTipoSolSpezRec(other, parent)
{
    inizializza();
    if (!other) {
        AVVISO_UNA_VOLTA(logElementi, 0) << "CTipoQuoteRec: no dimension to copy, defaults kept";
        return;
    }
    // An existing dimension is already aligned: realigning it by the current mode would
    // turn or collapse it, so it keeps its own points and direction.
    m_angolo = other->m_angolo;
    // The copied angle survives only when the outline has fewer than two points or its ends meet;
    // otherwise it is measured again from the ends.
    aggiornaAngolo();
    setChiuso(false);
    setColorItem(other->getColorItem());
    m_arrotondamento = other->m_arrotondamento;
    m_marker = other->m_marker;
    m_font = other->m_font;
    m_trattini = other->m_trattini;
    m_distanzaTesto = other->m_distanzaTesto;
    setSfondoOpaco(other->sfondoOpaco());
    // The delete command removes the marked vertices from this copy.
    vertexList = other->vertexList;
    setFlag(ItemSendsGeometryChanges, true);
}

CTipoQuoteRec::CTipoQuoteRec(QPolygonF points, QGraphicsItem* parent, MainWindow* window, tipoModoOperativo mode,
                             qreal angle)
    : CTipoSolSpezRec(points, parent)
{
    inizializza();
    // Must come before stileDaDefault, which reaches the default dimension through the window.
    setMyDocument(window);
    m_marker = asterisco;
    allinea(mode, angle);
    stileDaDefault();
    setFlag(ItemSendsGeometryChanges, true);
}

void CTipoQuoteRec::inizializza()
{
    // Paired with the removal in the destructor, so each constructor has to pass through here.
    registroItem::registra(this);
    setChiuso(false);
}

CTipoQuoteRec::~CTipoQuoteRec()
{
    registroItem::rimuovi(this);
    if (scene()) {
        // Freed past the soft deletion: its children stay with the scene.
        qCDebug(logElementi) << "Dtor Quota con scene!";
        return;
    }
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (auto* elemento = dynamic_cast<CTipiElementi*>(figlio))
            elemento->deleteLater();
    }
}

// Works on the first and last points alone. From (0,0) to (10,4), the mixed mode sees the larger
// extent in x and returns (10,0); the vertical mode returns (0,4).
QPointF CTipoQuoteRec::puntoDirezione(const QPolygonF& punti, tipoModoOperativo modo, qreal angoloRad)
{
    const QPointF a = punti.first();
    QPointF b = punti.last();
    switch (modo) {
    case kOrizzontaleVerticale:
        // Equal extents give a vertical dimension.
        if (qAbs(b.x() - a.x()) > qAbs(b.y() - a.y()))
            b.setY(a.y());
        else
            b.setX(a.x());
        break;
    case kOrizzontale:
        b.setY(a.y());
        break;
    case kVerticale:
        b.setX(a.x());
        break;
    case kAngoloTecnigrafo:
        // The last point drawn has no say here: only the angle sets the direction, and
        // allineaPunti projects that point on the line afterwards.
        utility::PtPolareRadDbl(a, kDistanzaDirezione, angoloRad, b);
        break;
    default:
        break;
    }
    return b;
}

QPolygonF CTipoQuoteRec::allineaPunti(const QPolygonF& punti, tipoModoOperativo modo, qreal angoloRad)
{
    if (punti.size() < 2)
        return punti;
    const QLineF linea(punti.first(), puntoDirezione(punti, modo, angoloRad));
    QPolygonF allineati = punti;
    // The first point anchors the line and stays where it is. In horizontal mode (0,0), (4,3),
    // (10,4) become (0,0), (4,0), (10,0).
    for (qsizetype i = 1; i < allineati.size(); ++i)
        allineati[i] = utility::IntersectPerp(linea, allineati.at(i));
    return allineati;
}

void CTipoQuoteRec::allinea(tipoModoOperativo modo, qreal angoloRad)
{
    const QPolygonF punti = polygon();
    setPolygon(allineaPunti(punti, modo, angoloRad));
    // Uses the points as they were before alignment. At a drafting-machine angle the projected
    // ends may fall together, and the direction is still known this way.
    if (punti.size() >= 2)
        m_angolo = QLineF(punti.first(), puntoDirezione(punti, modo, angoloRad)).angle();
    setChiuso(false);
}

// Font, text distance and m_trattini are not taken here; incollaProprieta is the one that copies
// them.
void CTipoQuoteRec::stileDaDefault()
{
    MainWindow* win = myDocument();
    CTipoQuoteRec* modello = win ? win->m_defaultDimension : nullptr;
    if (!modello) {
        AVVISO_UNA_VOLTA(logElementi, 0) << "CTipoQuoteRec: no default dimension to take the style from; defaults kept";
        return;
    }
    setColorItem(modello->getColorItem());
    m_arrotondamento = modello->m_arrotondamento;
    m_marker = modello->m_marker;
}

void CTipoQuoteRec::aggiornaAngolo()
{
    const QPolygonF punti = polygon();
    // Ends that meet have no direction to measure, so the previous angle is kept.
    if (punti.size() < 2 || punti.first() == punti.last())
        return;
    m_angolo = QLineF(punti.first(), punti.last()).angle();
}

void CTipoQuoteRec::setArrotondamento(int modo)
{
    m_arrotondamento = modo;
    updateLabels();
}

// Unlike setArrotondamento, this leaves the labels as they are; the caller refreshes them.
void CTipoQuoteRec::setArrotondamentoRecord(int modo)
{
    // A value that is no rounding mode would leave the labels without text.
    m_arrotondamento = modo >= kArrNessuno && modo <= kArr10 ? modo : kArrNessuno;
}

// ---- copies --------------------------------------------------------------------------------------

CTipiElementi* CTipoQuoteRec::clone(CTipiElementi* sorgente)
{
    auto* quota = dynamic_cast<CTipoQuoteRec*>(sorgente);
    if (!quota) {
        qCWarning(logElementi) << "CTipoQuoteRec::clone: the source is not a dimension";
        return nullptr;
    }
    // The copy goes through memory: the source writes its record and this dimension reads it back.
    // The source is written before any label is removed, so its labels are already in the buffer
    // even if it is this same object.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream flusso(&buffer);
    flusso.setVersion(_DataStream_);
    {
        // The format object lives only for its block: this one covers the writing with the
        // source's window, the next one the reading with this dimension's window.
        const FormatoCopia formato(quota->myDocument());
        quota->serialize(flusso);
    }
    // The same stream has just written, so without going back to the start it would read from the
    // end.
    buffer.seek(0);
    // The record brings its own labels (and markers are rebuilt): the old ones go.
    rimuoviEtichetteEMarker();
    {
        const FormatoCopia formato(myDocument());
        deserialize(flusso);
    }
    // A failed read is only logged and this is still returned; null means that the source was of
    // another type.
    if (flusso.status() != QDataStream::Ok)
        qCWarning(logElementi) << "CTipoQuoteRec::clone: the copy could not be read back";
    return this;
}

CTipiElementi* CTipoQuoteRec::newclone()
{
    auto* copia = new CTipoQuoteRec(this, parentItem());
    // The copy constructor carries over the marked vertices for the delete command; an ordinary
    // copy starts with none.
    copia->vertexList.clear();
    copia->setMyDocument(myDocument());
    copia->setFlags(flags());
    copia->createSelectionPolygon();
    // Has to follow setFlags, which may bring the flag across again. The copy is returned with its
    // position reports off.
    copia->setFlag(ItemSendsGeometryChanges, false);
    const QList<LabelGraphics*> labels = etichette();
    for (LabelGraphics* label : labels) {
        // Labels without text are not carried over.
        if (label->toPlainText().isEmpty())
            continue;
        auto* nuova = new LabelGraphics(label, copia);
        nuova->setMyDocument(copia->myDocument());
        nuova->setPos(label->pos());
        nuova->setTextInteractionFlags(Qt::NoTextInteraction);
        nuova->setIndex(label->index());
        nuova->setSelectableMovable();
        nuova->setScale(1);
    }
    // Handles and markers are made anew for the copy rather than duplicated.
    copia->addHandles();
    copia->addMarkers(m_marker);
    return copia;
}

void CTipoQuoteRec::copiaProprieta()
{
    MainWindow* win = myDocument();
    if (!win || !win->m_defaultDimension) {
        qCWarning(logElementi) << "CTipoQuoteRec::copiaProprieta: no default dimension to copy into";
        return;
    }
    win->m_tipoCopiaProprieta = type();
    CTipoQuoteRec* modello = win->m_defaultDimension;
    modello->clone(this);
    // The clone brought the whole record, so the placement and outline that came with it are
    // cleared from the default dimension.
    modello->setTransform(QTransform());
    modello->setScale(1);
    modello->setRotation(0);
    modello->setPolygon(QPolygonF());
    modello->selectionPolygon = QPolygonF();
    modello->mz.clear();
}

void CTipoQuoteRec::incollaProprieta()
{
    MainWindow* win = myDocument();
    CTipoQuoteRec* modello = win ? win->m_defaultDimension : nullptr;
    if (!modello) {
        qCWarning(logElementi) << "CTipoQuoteRec::incollaProprieta: no default dimension to take the style from";
        return;
    }
    m_font = modello->m_font;
    m_distanzaTesto = modello->m_distanzaTesto;
    m_trattini = modello->m_trattini;
    m_marker = modello->m_marker;
    setSpessore(modello->spessore());
    setTipoLineaIndex(modello->tipoLineaIndex());
    setPen(modello->pen());
    setOpacity(modello->opacity());
    // The pasted font, marker kind and marker size must show at once.
    const QList<LabelGraphics*> labels = etichette();
    // Changing m_font does not reach labels that already exist, so each one is given the font
    // before the refresh.
    for (LabelGraphics* label : labels)
        label->setFont(m_font);
    updateLabels();
    // The kind of marker may have changed, not just its place, hence addMarkers and not
    // updateMarkers.
    addMarkers(m_marker);
}

// ---- geometry ------------------------------------------------------------------------------------

void CTipoQuoteRec::trasla(qreal dx, qreal dy)
{
    // Only the position changes: the vertices are in item coordinates, so the angle stays valid
    // and the child labels and markers follow.
    setPosNoSignal(QTransform::fromTranslate(dx, dy).map(pos()));
}

void CTipoQuoteRec::rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala)
{
    const QPointF spostamento = shift - centro;
    // The steps apply from the last to the first: shift, turn and scale about centro, then return
    // to it. With centro (1,1), no shift, 90 degrees and scale 2, the vertex (1,0) goes to (3,1).
    const QTransform t = QTransform()
                             .translate(centro.x(), centro.y())
                             .scale(scala, scala)
                             .rotate(angolo)
                             .translate(spostamento.x(), spostamento.y());
    // The vertices themselves are rewritten and the item's transform stays, so span lengths really
    // change and the labels need refreshing.
    setPolygon(mapFromScene(t.map(mapToScene(polygon()))));
    // The markers turn by angolo: it follows the new direction.
    aggiornaAngolo();
    updateHandles();
    updateLabels();
    updateMarkers();
    createSelectionPolygon();
}

void CTipoQuoteRec::aggiornaPos()
{
    const QPolygonF punti = polygon();
    if (punti.isEmpty())
        return;
    // Brings the item's origin to the first vertex without moving the outline. The scene points
    // must be saved before the position changes: with the item at (0,0), vertices (5,5) and (15,5)
    // become (0,0) and (10,0) with the item at (5,5).
    const QPolygonF scena = mapToScene(punti);
    setPosNoSignal(mapToParent(punti.first()));
    setPolygon(mapFromScene(scena));
    aggiornaAngolo();
    updateMarkers();
    updateLabelsGeometry();
}

bool CTipoQuoteRec::campata(int indice, QLineF& linea) const
{
    const QPolygonF punti = polygon();
    // Three vertices make two spans, 1 and 2; indices 0 and 3 are refused and linea is left
    // untouched.
    if (indice < 1 || indice >= punti.size())
        return false;
    linea = QLineF(punti.at(indice - 1), punti.at(indice));
    return true;
}

void CTipoQuoteRec::setColorItem(QColor colore)
{
    CTipoSolSpezRec::setColorItem(colore);
    const QList<LabelGraphics*> labels = etichette();
    for (LabelGraphics* label : labels) {
        QTextCursor cursore(label->document());
        cursore.select(QTextCursor::Document);
        QTextCharFormat formato;
        formato.setForeground(colore);
        // Merging replaces the text colour alone and keeps the rest of the format, such as the
        // font.
        cursore.mergeCharFormat(formato);
    }
    const QList<MyMarkerGraphicItem*> tutti = markers();
    // The markers receive the whole pen, read after the base class has been given the colour.
    for (MyMarkerGraphicItem* marker : tutti)
        marker->setPen(pen());
}

QRectF CTipoQuoteRec::getBox()
{
    // A horizontal dimension gives a box of zero height, which still unites correctly: Qt ignores
    // a rectangle only when both width and height are zero. Markers are not counted.
    QRectF box = mapRectToScene(polygon().boundingRect());
    const QList<LabelGraphics*> labels = etichette();
    for (LabelGraphics* label : labels) {
        if (!label->toPlainText().isEmpty())
            box |= label->getBox();
    }
    return box;
}
