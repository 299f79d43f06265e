/*
 * Draws one of a set of small symbols centred on the item's origin, with an optional text beside
 * it. aspetto() asks the parent for pen, angle and proportions at each call, so no copy of them
 * can go stale. areaDisegno() and paint() both work from that answer, and a size changed in one
 * has to be changed in the other. Position changes pass through itemChange() to
 * posizioneCambiata(), which hands the window the step made since the last recorded place.
 * serialize() and deserialize() share one field order, whose last two fields depend on the
 * document's series.
 */
#include "scene/mymarkergraphicitem.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/letturagrafica.h"
#include "core/registroitem.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"

#include <QDataStream>
#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// Grows the rectangle on every side, as a share of its width; twice that for arrows
// at a segment's ends.
constexpr qreal kMargine = 0.22;
constexpr qreal kMargineFrecceSegmento = 0.44;
// Under a dimension or a segment: the share of the width of squares and circles, and
// how far arrows reach.
constexpr qreal kQuadratoQuota = 0.2;
constexpr qreal kQuadratoSegmento = 0.5;
// Multiplied by kSeno45 (0.707) this gives 2, so the arms of an arrow under a segment reach w / 2
// * 2 = w along the axis, the full width of the marker.
constexpr qreal kFrecciaSegmento = 2.828854314002829;
// Arrow arms: half-opening as a share of the height; filled arrows use 1/8.
constexpr qreal kAperturaFreccia = 0.15;
constexpr qreal kAperturaFrecciaPiena = 1.0 / 8;
// The text stands this far above the axis, right of the symbol.
constexpr qreal kAltezzaTesto = 3;
// A tick is drawn with twice the pen width.
constexpr qreal kFattoreTrattino = 2;
// Where the marker sits along its parent.
constexpr int kPrimoPunto = 0;
constexpr int kUltimoPunto = 1;
constexpr int kAltrove = 2;

// The marker size of the parent that owns markers at its vertices or ends; none for any
// other parent.
std::optional<qreal> latoDelPadre(const QGraphicsItem* padre)
{
    if (!padre)
        return std::nullopt;
    // The type is tested before the cast; if either fails the result stays empty and the
    // constructor falls back to kLatoIniziale.
    if (auto* quota = padre->type() == tipoItem(TYPE_DIMENSION) ? dynamic_cast<const CTipoQuoteRec*>(padre) : nullptr)
        return quota->trattini();
    if (auto* segmento = padre->type() == tipoItem(TYPE_SEGMENTI) ? dynamic_cast<const CTipoSegRec*>(padre) : nullptr)
        return segmento->terminatoreSize();
    return std::nullopt;
}
}

// The kind passes through setTipoMarker(), so an unknown one is refused and the marker remains an
// asterisk, the member's initial value.
MyMarkerGraphicItem::MyMarkerGraphicItem(int index, int kind, QPointF pos, QGraphicsItem* parent)
    : CTipiElementi(nullptr)
    , QGraphicsRectItem(parent)
    , indexParent(index)
{
    registroItem::registra(this);
    // With this flag off Qt reports no position change, so the setPos() below does not reach
    // posizioneCambiata(); m_muoviAssieme starts true and would not hold it back.
    setFlag(ItemSendsGeometryChanges, false);
    setPos(pos);
    // Ticks and arrows take the size their dimension or segment gives them.
    const qreal lato = latoDelPadre(parent).value_or(kLatoIniziale);
    // Centred on the origin, so that pos() is the marked point itself: a side of 20 gives a
    // rectangle from -10 to 10 on both axes.
    setRect(-lato / 2, -lato / 2, lato, lato);
    setTipoMarker(kind);
    setAcceptHoverEvents(true);
    setFlag(ItemIsMovable, false);
    setFlag(ItemIsSelectable, false);
}

// Index and kind keep their initial values until deserialize() fills them. The parent is not asked
// for a size here, because the record may carry its own rectangle.
MyMarkerGraphicItem::MyMarkerGraphicItem(QGraphicsItem* parent)
    : CTipiElementi(nullptr)
    , QGraphicsRectItem(parent)
{
    registroItem::registra(this);
    setRect(-kLatoIniziale / 2, -kLatoIniziale / 2, kLatoIniziale, kLatoIniziale);
    setFlag(ItemIsMovable, false);
    setFlag(ItemIsSelectable, false);
    setFlag(ItemSendsGeometryChanges, false);
}

MyMarkerGraphicItem::~MyMarkerGraphicItem()
{
    if (scene())
        qCDebug(logScena) << "Dtor MyMarker con scene!";
    // Pairs with the registra() call that both constructors make.
    registroItem::rimuovi(this);
}

void MyMarkerGraphicItem::setTipoMarker(int kind)
{
    if (!tipoValido(kind)) {
        qCWarning(logScena) << "MyMarkerGraphicItem: unknown marker kind" << kind;
        return;
    }
    // boundingRect() depends on the kind, since arrows under a segment reach farther than the
    // rectangle. Qt must be told before the value changes, or it would clear the screen by the new
    // area and leave traces of the old symbol.
    prepareGeometryChange();
    m_tipoMarker = kind;
}

void MyMarkerGraphicItem::setTesto(const QString& testo)
{
    // The text widens the area computed by areaDisegno(), so the old extent has to be announced
    // before the text is replaced.
    prepareGeometryChange();
    m_testo = testo;
}

// ---- geometry and painting --------------------------------------------------------

MyMarkerGraphicItem::Aspetto MyMarkerGraphicItem::aspetto() const
{
    Aspetto a;
    a.penna = pen();
    const QGraphicsItem* padre = parentItem();
    // Without a parent paint() keeps the pen the painter already has, and the other values stay at
    // their defaults: no turning, factors of 1 and the position "elsewhere".
    if (!padre) {
        a.conPenna = false;
        return a;
    }
    if (padre->type() == tipoItem(TYPE_SEGMENTI)) {
        if (auto* linea = dynamic_cast<const QGraphicsLineItem*>(padre)) {
            a.penna = linea->pen();
            // A segment has two ends, so index 0 is the first and any other index counts as the
            // last.
            a.posizione = indexParent == 0 ? kPrimoPunto : kUltimoPunto;
            a.f = kQuadratoSegmento;
            a.e = kFrecciaSegmento;
            a.croce = false;
            a.ruota = true;
            a.angolo = linea->line().angle();
            return a;
        }
    }
    if (padre->type() == tipoItem(TYPE_DIMENSION)) {
        if (auto* quota = dynamic_cast<const CTipoQuoteRec*>(padre)) {
            a.penna = quota->pen();
            const int ultimo = int(quota->polygon().size()) - 1;
            // For a polygon of four points index 0 is the first, 3 the last, and 1 and 2 are
            // elsewhere. Index 0 is tested first, so a single point counts as the first.
            a.posizione = indexParent == 0 ? kPrimoPunto : indexParent == ultimo ? kUltimoPunto : kAltrove;
            a.f = kQuadratoQuota;
            a.ruota = true;
            a.angolo = quota->angolo();
        }
    }
    // Under any other parent the marker's own pen is used and the symbol is not turned.
    return a;
}

// Works with half extents measured from the origin, which only grow from half the rectangle, and
// returns an area symmetric around the origin. Cases that draw inside the rectangle need no entry
// in the switch.
QRectF MyMarkerGraphicItem::areaDisegno(const Aspetto& a) const
{
    const qreal w = rect().width();
    const qreal h = rect().height();
    qreal ax = w / 2;
    qreal ay = h / 2;
    const bool agliEstremi = a.posizione != kAltrove;
    switch (m_tipoMarker) {
    case quadrato:
    case cerchio:
        ax = std::max(ax, w * a.f);
        ay = std::max(ay, w * a.f);
        break;
    case freccie:
        // Elsewhere than at the ends the arrows are two strokes crossing inside the rectangle, so
        // nothing has to grow. At a segment's end with w = 20 the half width becomes 10 * 0.707 *
        // 2.8289, about 20.
        if (agliEstremi) {
            ax = std::max(ax, w / 2 * kSeno45 * a.e);
            ay = std::max(ay, kAperturaFreccia * h * a.e);
        }
        break;
    case frecciepiene:
        if (agliEstremi) {
            ax = std::max(ax, w / 2 * kSeno45 * a.e);
            ay = std::max(ay, kAperturaFrecciaPiena * h * a.e);
        }
        break;
    default:
        break;
    }
    if (!m_testo.isEmpty()) {
        // paint() sets no font of its own, so the text is measured with the scene's font, or the
        // default one while the marker is in no scene.
        const QFontMetricsF metrica(scene() ? scene()->font() : QFont());
        ax = std::max(ax, w / 2 + metrica.horizontalAdvance(m_testo));
        ay = std::max(ay, kAltezzaTesto + metrica.ascent());
    }
    // Half extents of 10 and 10 become about 14.1 each.
    if (a.ruota) {
        // Turned along the parent: any direction may carry the farthest corner.
        ax = ay = std::hypot(ax, ay);
    }
    return QRectF(-ax, -ay, 2 * ax, 2 * ay);
}

QRectF MyMarkerGraphicItem::boundingRect() const
{
    const Aspetto a = aspetto();
    const bool freccia = m_tipoMarker == freccie || m_tipoMarker == frecciepiene;
    const bool sottoSegmento = parentItem() && parentItem()->type() == tipoItem(TYPE_SEGMENTI);
    // For a width of 20 the margin is 4.4 on every side, and 8.8 for arrows under a segment.
    const qreal margine = (freccia && sottoSegmento ? kMargineFrecceSegmento : kMargine) * rect().width();
    // Squares, arrows and the text may reach past the rectangle; the area holds them
    // too, so that no trace of them is left on screen when the marker moves.
    return QGraphicsRectItem::boundingRect()
        .adjusted(-margine, -margine, margine, margine)
        .united(areaDisegno(a).adjusted(-margine, -margine, margine, margine));
}

void MyMarkerGraphicItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const Aspetto a = aspetto();
    painter->save();
    // The pen comes first because the fill colour below is read back from the painter.
    if (a.conPenna)
        painter->setPen(a.penna);
    if (a.ruota) {
        MainWindow* win = myDocument();
        if (win && win->scalaStampa() > 1)
            painter->setRenderHint(QPainter::Antialiasing, true);
        // QLineF::angle() grows counter-clockwise while QPainter::rotate() turns clockwise with y
        // pointing down, hence the minus sign. After this the local x axis runs along the parent.
        painter->rotate(-a.angolo);
    }
    painter->setBrush(brush());

    const qreal w = rect().width();
    const qreal h = rect().height();
    // Left and right ends of the shortened strokes: -7.07 and 7.07 for w = 20. This local e is a
    // coordinate and is distinct from the factor a.e.
    const qreal d = -(w / 2) * kSeno45;
    const qreal e = (w / 2) * kSeno45;
    const QColor colorePenna = painter->pen().color();
    auto disegnaCroce = [&] {
        painter->drawLine(QLineF(-w / 2, 0, w / 2, 0));
        painter->drawLine(QLineF(0, -h / 2, 0, h / 2));
    };
    // Fills without an outline and in the pen's colour, so filled arrows follow the parent's pen
    // and not the marker's brush.
    auto riempiConPenna = [&](const QPolygonF& poligono) {
        QPainterPath percorso;
        percorso.setFillRule(Qt::OddEvenFill);
        percorso.addPolygon(poligono);
        painter->fillPath(percorso, colorePenna);
    };

    switch (m_tipoMarker) {
    case asterisco:
        disegnaCroce();
        painter->drawLine(QLineF(d, -(h / 2) * kSeno45, e, (h / 2) * kSeno45));
        painter->drawLine(QLineF(d, (h / 2) * kSeno45, e, -(h / 2) * kSeno45));
        break;
    // For a marker of 20 by 20 the base lies 6.7 below the origin and the tip 10 above it, so the
    // origin falls inside the triangle.
    case triangolo: {
        QPainterPath percorso;
        percorso.moveTo(-w / 2, h / 3);
        percorso.lineTo(0, -h / 2);
        percorso.lineTo(w / 2, h / 3);
        percorso.lineTo(-w / 2, h / 3);
        painter->drawPath(percorso);
        break;
    }
    case quadrato:
    case cerchio: {
        painter->setBrush(colorePenna);
        if (a.croce)
            painter->drawLine(QLineF(0, -h / 2, 0, h / 2));
        // The factor is a half side: with w = 20 the symbol is 20 wide under a segment (0.5), 8
        // under a dimension (0.2) and 40 elsewhere (1).
        const QRectF quadro(-w * a.f, -w * a.f, 2 * w * a.f, 2 * w * a.f);
        if (m_tipoMarker == quadrato)
            painter->drawRect(quadro);
        else
            painter->drawEllipse(quadro);
        break;
    }
    case croce:
        disegnaCroce();
        break;
    case puntino:
        painter->drawPoint(QPointF(0, 0));
        break;
    case attacco: {
        // This symbol ignores the parent's pen; being cosmetic, its line keeps the same width at
        // every zoom.
        QPen rossa(Qt::red);
        rossa.setCosmetic(true);
        painter->setPen(rossa);
        const QRectF r(-w / 2, -h / 2, w, h);
        painter->drawRect(r);
        painter->drawLine(QLineF(r.topLeft(), r.bottomRight()));
        painter->drawLine(QLineF(r.bottomLeft(), r.topRight()));
        break;
    }
    case freccie:
        if (a.croce)
            disegnaCroce();
        if (a.posizione == kAltrove) {
            painter->drawLine(QLineF(d, -kAperturaFreccia * h, e, kAperturaFreccia * h));
            painter->drawLine(QLineF(d, kAperturaFreccia * h, e, -kAperturaFreccia * h));
        } else {
            // The tip is on the origin and the arms lie along the parent: to the right at the
            // first point, to the left at the last, so both run back over the segment. Under a
            // segment with w = h = 20 they end at x = 20 or -20 and y = 8.5 and -8.5.
            const qreal x = (a.posizione == kUltimoPunto ? d : e) * a.e;
            painter->drawLine(QLineF(0, 0, x, kAperturaFreccia * h * a.e));
            painter->drawLine(QLineF(0, 0, x, -kAperturaFreccia * h * a.e));
        }
        break;
    case frecciepiene:
        if (a.croce)
            disegnaCroce();
        if (a.posizione == kAltrove) {
            const qreal y = kAperturaFrecciaPiena * h;
            // The outline crosses itself at the origin, which gives two triangles touching at
            // their tips.
            riempiConPenna(QPolygonF({{d, -y}, {e, y}, {e, -y}, {d, y}, {d, -y}}));
        } else {
            const qreal x = (a.posizione == kUltimoPunto ? d : e) * a.e;
            const qreal y = kAperturaFrecciaPiena * h * a.e;
            riempiConPenna(QPolygonF({{x, -y}, {0, 0}, {x, y}, {x, -y}}));
        }
        break;
    case trattino: {
        if (a.croce)
            disegnaCroce();
        QPen doppia = painter->pen();
        // Works on a copy of the pen that is already set, so the tick keeps the parent's colour
        // and style. A width of 0 stays 0.
        doppia.setWidthF(doppia.widthF() * kFattoreTrattino);
        doppia.setCapStyle(Qt::SquareCap);
        painter->setPen(doppia);
        painter->drawLine(QLineF(d, -(h / 2) * kSeno45, e, (h / 2) * kSeno45));
        break;
    }
    case posizione:
        painter->drawEllipse(QRectF(-w / 4, -w / 4, w / 2, w / 2));
        painter->drawLine(QLineF(0, -h / 2, 0, h / 2));
        painter->drawLine(QLineF(-w / 2, 0, w / 2, 0));
        break;
    default: // quotasolaio and nessuno draw nothing
        break;
    }

    if (isSelected()) {
        painter->setBrush(Qt::green);
        painter->setOpacity(kOpacitaSelezione);
        painter->setPen(Qt::green);
        painter->drawRect(rect());
    }
    if (!m_testo.isEmpty())
        painter->drawText(QPointF(w / 2, -kAltezzaTesto), m_testo);
    painter->restore();
}

// ---- hover and mouse -----------------------------------------------------------------

void MyMarkerGraphicItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    mhover = true;
    QGraphicsRectItem::hoverEnterEvent(event);
}

void MyMarkerGraphicItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    mhover = false;
    QGraphicsRectItem::hoverLeaveEvent(event);
}

void MyMarkerGraphicItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_muoviAssieme = true;
    QGraphicsRectItem::mousePressEvent(event);
    // Both starting points are taken before the window records its own; m_posPrecedente has to be
    // current before the first move, because posizioneCambiata() measures its step from it.
    m_puntoInizio = event->scenePos();
    m_posPrecedente = scenePos();
    if (MainWindow* win = myDocument())
        win->posizioniIniziali(this);
}

void MyMarkerGraphicItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = myDocument();
    if (win)
        win->programmaRestoreMove();
    QGraphicsRectItem::mouseReleaseEvent(event);
}

QVariant MyMarkerGraphicItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt takes the returned value as the new state, so a selection requested from code is refused
    // as well.
    if (change == ItemSelectedChange)
        return QVariant(false);
    // These changes are reported after the fact, so scenePos() already gives the new place.
    // Position changes arrive only while ItemSendsGeometryChanges is on.
    if ((change == ItemPositionHasChanged || change == ItemTransformHasChanged) && m_muoviAssieme)
        posizioneCambiata();
    return QGraphicsRectItem::itemChange(change, value);
}

void MyMarkerGraphicItem::posizioneCambiata()
{
    m_posCorrente = scenePos();
    if (MainWindow* win = myDocument())
        win->muoviAssieme(this, m_posCorrente - m_posPrecedente);
    // Each call passes on just the latest step: going from x = 10 to 13 and then to 15 sends 3 and
    // then 2. Without this line the second call would send 5.
    m_posPrecedente = m_posCorrente;
    updatePositionChanged();
}

// ---- element part ----------------------------------------------------------------------

int MyMarkerGraphicItem::serieLettura() const
{
    return myDocument() ? myDocument()->fileVersion() : serieDocumento;
}

// Integers and reals are written with fixed types, so the record does not depend on the platform's
// sizes. The z value is written twice, and the reader has to consume both.
void MyMarkerGraphicItem::serialize(QDataStream& out)
{
    out << pos() << pen() << double(m_quota) << m_testo << qint32(m_tipoMarker) << transform()
        << double(zValue()) << qint32(indexParent) << double(zValue()) << rect() << double(opacity());
}

// Everything is read into locals first and applied only once the whole record has been accepted,
// so an early return does not leave a half-changed marker.
void MyMarkerGraphicItem::deserialize(QDataStream& in)
{
    setFlag(ItemSendsGeometryChanges, false);
    QPointF posizione;
    QPen penna;
    double quota = 0;
    QString testo;
    in >> posizione;
    if (!letturaGrafica::leggiPenna(in, penna))
        return;
    in >> quota;
    if (!letturaFlusso::leggiStringa(in, testo))
        return;
    qint32 tipo = 0, indice = 0;
    QTransform trasformazione;
    double z = 0, zRipetuto = 0;
    in >> tipo;
    letturaFlusso::leggiTrasformazionePiana(in, trasformazione);
    in >> z >> indice >> zRipetuto;
    // The current rectangle and opacity are the starting values, so a record of a series that
    // lacks them leaves them unchanged. Series 104 has neither, 105 to 111 have the rectangle, 112
    // and later have both.
    QRectF rettangolo = rect();
    double opacita = opacity();
    const int serie = serieLettura();
    if (serie > kSerieSenzaRettangolo)
        in >> rettangolo;
    if (serie >= kSerieOpacita)
        in >> opacita;
    if (in.status() != QDataStream::Ok)
        return;
    // Checked here because setTipoMarker() would merely warn and keep the old kind, while the
    // remaining fields would still be applied.
    if (!tipoValido(tipo)) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged marker record: unknown marker kind %1").arg(tipo));
        return;
    }
    penna.setCosmetic(true);
    setPen(penna);
    setPos(posizione);
    m_quota = quota;
    setTesto(testo);
    setTipoMarker(tipo);
    setTransform(trasformazione);
    setZValue(z);
    indexParent = indice;
    setRect(rettangolo);
    setOpacity(opacita);
    alzaZValue();
}

void MyMarkerGraphicItem::setDeleted(bool d)
{
    m_cancellato = d;
    CTipiElementi::setDeleted(d);
}

bool MyMarkerGraphicItem::findSnap(TipoSelezione& tipoSel, QPointF, QPointF& pCheck, qreal eps)
{
    MainWindow* win = myDocument();
    if (!scene() || !win || !win->gPOG.aggancioVertici)
        return false;
    const QPointF centro = mapToScene(rect().center());
    // The tolerance is a square and its edge is excluded: with eps = 5 a centre 4 away on both
    // axes is taken, one exactly 5 away is not. pCheck is both the point to test and the result,
    // and stays as it was when nothing is found.
    if (qAbs(centro.x() - pCheck.x()) < eps && qAbs(centro.y() - pCheck.y()) < eps) {
        pCheck = centro;
        tipoSel = kEstremo1;
        return true;
    }
    return false;
}
