// The group's corner grips and measure labels, and what the mouse does to it: a plain
// drag moves it, a corner grip scales it about the opposite corner, Control turns it
// about its centre and Alt about the opposite corner. Every change of the transform goes
// through reverseTrasform, from the state saved at the press, so previews never add up
// errors.
#include "elements/ctipoobjrec.h"

#include "app/mainwindow.h"
#include "core/calcstatic.h"
#include "core/globaliunit.h"
#include "core/nonstampato.h"
#include "core/senzanotifiche.h"
#include "core/tastiera.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "core/ctipolucrec.h"
#include "scene/labelgraphics.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"
#include "core/selezioneaccantonata.h"

#include <OgreEntity.h>

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPen>
#include <QtMath>

#include <cmath>
#include <utility>

namespace {
constexpr qreal kZValueGripOggetto = 10000;
const QColor kColoreRiquadroSelezionato(0, 200, 0, 15);
constexpr qreal kRaggioPosOgg = 15;
// Scale factors never reach zero: the transform must stay invertible.
constexpr qreal kScalaMinimaOgg = 1e-9;
constexpr qreal kZValueSelezOgg = 1000000;
// The threshold tells whether the selection lift is already on. itemChange adds kZValueSelezOgg
// only below it and takes it off only above it, so an element at z 5 goes to 1000005 when selected
// and back to 5 afterwards, and a repeated selection does not lift it twice.
constexpr qreal kZValueSogliaOgg = 100000;

// Corner order of a rectangle as a polygon: top-left, top-right, bottom-right, bottom-left.
QPolygonF angoliOgg(const QRectF& r)
{
    // The index order matters to all callers: 0-1 is the top side, 1-2 the right side, and the
    // corner opposite i is (i + 2) % 4. Grip n stands on index n - 1.
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

QGraphicsView* primaVistaOgg(const QGraphicsScene* scena)
{
    return scena && !scena->views().isEmpty() ? scena->views().first() : nullptr;
}

qreal zoomVistaOgg(const QGraphicsScene* scena)
{
    const QGraphicsView* vista = primaVistaOgg(scena);
    const qreal z = vista ? vista->transform().m11() : 1;
    // Callers divide by this factor, so a missing view or a zero scale counts as 1.
    return z != 0 ? z : 1;
}

qreal angoloTrasfOgg(const QTransform& t)
{
    // The direction in which the transform sends the x axis: after rotate(30), m11 is cos 30 and
    // m12 is sin 30, which gives 30. The result lies between -180 and 180, and a positive scale
    // does not change it.
    return qRadiansToDegrees(std::atan2(t.m12(), t.m11()));
}
} // namespace

// ---- grips and labels ----------------------------------------------------------------------

QPointF CTipoObjRec::angoloGrip(const QRectF& r, int indice)
{
    return angoliOgg(r).value(indice - 1);
}

// Can be called again at any time: only missing grips are created, while existing ones get the
// window, z value and visibility anew. It does not reposition existing grips; refreshHandles does
// that.
void CTipoObjRec::addHandles()
{
    for (int i = 1; i <= kNumGrip; ++i) {
        if (!m_handles[i - 1])
            m_handles[i - 1] = new RectHandle(i, angoloGrip(m_boundingRect, i), this);
        m_handles[i - 1]->setMyDocument(myDocument());
        m_handles[i - 1]->setZValue(kZValueGripOggetto);
        m_handles[i - 1]->setVisible(isSelected());
    }
}

void CTipoObjRec::removeHandles()
{
    for (RectHandle*& grip : m_handles) {
        if (!grip)
            continue;
        // Once detached and out of the scene the grip belongs to nobody, so it must be deleted
        // here. deleteLater waits for the event loop, which matters when the call comes from
        // inside an event the grip is still handling. The null pointer lets addHandles build a new
        // one.
        grip->setParentItem(nullptr);
        if (grip->scene())
            grip->scene()->removeItem(grip);
        grip->deleteLater();
        grip = nullptr;
    }
}

void CTipoObjRec::refreshHandles()
{
    for (int i = 1; i <= kNumGrip; ++i) {
        if (m_handles[i - 1])
            m_handles[i - 1]->setPosNoSignal(angoloGrip(m_boundingRect, i));
    }
}

int CTipoObjRec::numeroHandleSelezionati() const
{
    int n = 0;
    const auto figli = childItems();
    for (const QGraphicsItem* figlio : figli)
        n += figlio->type() == tipoItem(TYPE_HANDLE) && figlio->isSelected() ? 1 : 0;
    return n;
}

int CTipoObjRec::gripSotto(QPointF p) const
{
    const MainWindow* win = myDocument();
    // The tolerance is divided by the view's zoom, so the square keeps its size on screen: a value
    // of 8 at zoom 2 reaches 4 scene units each way. Without a window the square is empty and
    // contains no point, so the answer is 0. Where squares overlap, the lowest grip number wins.
    const qreal r = (win ? win->gPOG.epsAggPix : 0) / zoomVistaOgg(scene());
    for (int i = 1; i <= kNumGrip; ++i) {
        if (!m_handles[i - 1])
            continue;
        const QPointF c = m_handles[i - 1]->scenePos();
        if (QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r).contains(p))
            return i;
    }
    return 0;
}

// Run eliminaOggettiFigli first when labels may exist: the pointers are overwritten here, and the
// old labels would stay as children that nothing updates. Text and placement come later, from
// updateLabels.
void CTipoObjRec::addLabels()
{
    m_labelBase = new LabelGraphics(this);
    m_labelLunghezza = new LabelGraphics(this);
    for (LabelGraphics* etichetta : {m_labelBase, m_labelLunghezza}) {
        etichetta->setMyDocument(myDocument());
        etichetta->setFlag(ItemIsSelectable, false);
        // Shown with the grips, while the group is selected.
        etichetta->setVisible(isSelected());
    }
    m_labelLunghezza->setIndex(1);
}

// Removes the two measure labels only; grips and elements stay. The loop walks the addresses of
// the members so that each one ends up null, which is what updateLabels tests before building new
// ones.
void CTipoObjRec::eliminaOggettiFigli()
{
    for (LabelGraphics** etichetta : {&m_labelBase, &m_labelLunghezza}) {
        if (!*etichetta)
            continue;
        (*etichetta)->setParentItem(nullptr);
        if ((*etichetta)->scene())
            (*etichetta)->scene()->removeItem(*etichetta);
        static_cast<QGraphicsTextItem*>(*etichetta)->deleteLater();
        *etichetta = nullptr;
    }
}

void CTipoObjRec::updateLabels()
{
    if (!m_labelBase || !m_labelLunghezza) {
        eliminaOggettiFigli();
        addLabels();
    }
    MainWindow* win = myDocument();
    const qreal z = zoomVistaOgg(scene());
    const QTransform t = transform();
    const qreal gx = std::hypot(t.m11(), t.m12());
    const qreal gy = std::hypot(t.m21(), t.m22());
    // Lengths are measured between scene points, so the texts show the real size of the sides,
    // with the scale of the group and of its parents included.
    const QPolygonF p = mapToScene(angoliOgg(m_boundingRect));
    const MyFormatter formato = win ? win->FormatLunghezza() : MyFormatter();
    m_labelBase->setPlainText(formato.formatReal(QLineF(p[0], p[1]).length()));
    m_labelLunghezza->setPlainText(formato.formatReal(QLineF(p[1], p[2]).length()));

    const QRectF r = m_boundingRect;
    QLineF l1(r.topLeft(), r.topRight());
    QLineF l2(r.topRight(), r.bottomRight());
    // The inverse of the group's own scale times the zoom keeps the text at a constant size on
    // screen: a group scaled by 2 in a view at zoom 4 gives 1/8. A zero product falls back to 1.
    qreal vx = gx * z != 0 ? 1 / (gx * z) : 1;
    qreal vy = gy * z != 0 ? 1 / (gy * z) : 1;
    // Mirrored groups keep their texts readable: the label moves to the other side.
    if (t.m11() < 0) {
        l2 = QLineF(r.topLeft(), r.bottomLeft());
        vx = -vx;
    }
    if (t.m22() < 0) {
        l1 = QLineF(r.bottomLeft(), r.bottomRight());
        vy = -vy;
    }
    auto posa = [&](LabelGraphics* etichetta, const QLineF& lato, qreal angolo) {
        const QRectF b = etichetta->boundingRect();
        // QTransform applies the last call first: the text is centred with its bottom edge on the
        // origin, then turned, scaled, and finally carried to the middle of the side.
        QTransform m;
        m.translate(lato.center().x(), lato.center().y());
        m.scale(vx, vy);
        m.rotate(angolo);
        m.translate(-b.width() / 2, -b.height());
        senzaNotifiche(etichetta, [&] {
            // The position is cleared because the matrix already contains the whole placement; a
            // leftover position would be added to it.
            etichetta->setPos(0, 0);
            etichetta->setTransform(m);
        });
    };
    // The base side runs from left to right at angle 0, so its label gets 0 degrees and the other
    // one 90, along the vertical side.
    posa(m_labelBase, l1, -l1.angle());
    posa(m_labelLunghezza, l2, 90 - l1.angle());
}

// ---- the transform -------------------------------------------------------------------------

void CTipoObjRec::reverseTrasform(bool compose, QPointF A, QPointF B, qreal angle, qreal sx, qreal sy,
                                  bool signScale)
{
    // Grip 3 marks the bottom-right corner in item coordinates; without grips the
    // rectangle's own corner does.
    const QPointF grip3 = m_handles[2] ? m_handles[2]->pos() : m_boundingRect.bottomRight();
    // A group whose record carries no starting rectangle would shrink to a point: it
    // starts from what it covers now.
    if (m_boundingInit.isNull() && !m_boundingRect.isNull())
        m_boundingInit = mapRectToParent(m_boundingRect);
    setTransform(m_initTrans);
    // The saved position has to be back before mapToParent is used below, because the correction d
    // is computed from it and is valid for that position only.
    setPosNoSignal(m_posInit);

    QTransform t;
    // Points go through these calls from the last to the first: A to the origin, scale, turn, then
    // out to B. With A (0,0), B (10,0), 90 degrees and a factor of 2 on x, the point (1,0) becomes
    // (2,0), then (0,2), and ends at (10,2).
    t.translate(B.x(), B.y());
    if (signScale) {
        // Here the mirroring comes after the turn, in the parent's axes; in the other branch a
        // negative factor mirrors before the turn, in the group's own axes. The two differ as soon
        // as the angle is not a multiple of 180.
        t.scale(calcStatic::sgn(sx), calcStatic::sgn(sy));
        t.rotate(angle);
        t.scale(std::abs(sx), std::abs(sy));
    } else {
        t.rotate(angle);
        t.scale(sx, sy);
    }
    t.translate(-A.x(), -A.y());

    const QPointF centro = t.map(m_boundingInit.center());
    const QPolygonF q = t.map(angoliOgg(m_boundingInit));
    setTransform(t);
    // The transform maps parent points, the item adds its position: shift it so that
    // grip 3 lands exactly on the transformed bottom-right corner.
    const QPointF d = mapToParent(grip3) - q[2];
    t = t * QTransform::fromTranslate(-d.x(), -d.y());
    setTransform(t);
    // Must follow the corrected transform, since mapFromParent uses it. Taking the bounding
    // rectangle also straightens a rectangle whose corner was dragged past the opposite one.
    setBoundingRect(mapFromParent(q).boundingRect());

    if (compose) {
        // The same offset leaves the transform and enters the position, so the group does not move
        // on screen. With pos() at (10,10) and the centre at (30,20), the transform loses (20,10)
        // and the position gains it, ending on the centre.
        const QPointF e = centro - pos();
        setTransform(transform() * QTransform::fromTranslate(-e.x(), -e.y()));
        moveBy(e.x(), e.y());
    }
    update3DScale();
}

void CTipoObjRec::calculateScale(qreal& sx, qreal& sy)
{
    const QPolygonF p = mapToParent(angoliOgg(m_boundingRect));
    const qreal w = m_boundingInit.width();
    const qreal h = m_boundingInit.height();
    // Current side length over starting length: a top side of 250 against a width of 100 gives
    // 2.5. A starting side of zero gives 1 instead of a division by zero.
    sx = w != 0 ? QLineF(p[0], p[1]).length() / w : 1;
    sy = h != 0 ? QLineF(p[1], p[2]).length() / h : 1;
    const qreal a = normalizzaIntervallo(m_initAngle, 0, 360);
    // Lengths carry no sign, so mirroring is read from the order of the corners. Within 90 degrees
    // of upright, the bottom-left corner should lie below the top-left and the top-right to its
    // right; in the other half turn both expectations are reversed. That is why m_initAngle must
    // hold the group's angle before a scale step.
    if ((a >= 0 && a <= 90) || (a >= 270 && a <= 360)) {
        if (p[0].y() > p[3].y())
            sy = -sy;
        if (p[0].x() > p[1].x())
            sx = -sx;
    } else {
        if (p[3].y() > p[0].y())
            sy = -sy;
        if (p[1].x() > p[0].x())
            sx = -sx;
    }
    if (std::abs(sx) < kScalaMinimaOgg)
        sx = sx < 0 ? -kScalaMinimaOgg : kScalaMinimaOgg;
    if (std::abs(sy) < kScalaMinimaOgg)
        sy = sy < 0 ? -kScalaMinimaOgg : kScalaMinimaOgg;
}

void CTipoObjRec::aggiornaBoundingRect()
{
    auto* scena = dynamic_cast<Scene*>(scene());
    const bool prima = scena && scena->limitiAlContorno();
    // The scene's flag is switched on just for the measurement and put back before the early
    // return below, so an empty group leaves it unchanged too.
    if (scena)
        scena->setLimitiAlContorno(true);
    const QRectF contenuto = calculateBoundingBox();
    if (scena)
        scena->setLimitiAlContorno(prima);
    // With nothing to measure, position, rectangles, labels and grips are all left as they are.
    if (contenuto.isNull())
        return;
    // The contents move back by what the origin moves, so nothing moves in the scene.
    const QPointF c = contenuto.center();
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        // Grips and labels are not contents: the labels are rebuilt below and the grips are placed
        // again on the new rectangle, so shifting them here would be wasted.
        if (figlio->type() == tipoItem(TYPE_HANDLE) || figlio->type() == tipoItem(TYPE_LABEL))
            continue;
        senzaNotifiche(figlio, [&] { figlio->setPos(figlio->pos() - c); });
    }
    // The centre is in the group's coordinates and has to pass through its transform. With a scale
    // of 2, position (100,0) and centre (10,0), the origin goes to (120,0); a child at 10 is now
    // at 0 and still falls on 120 in the parent.
    senzaNotifiche(this, [&] { setPos(mapToParent(c)); });
    setBoundingRect(contenuto.translated(-c));
    // The starting rectangle lives in the parent's coordinates, unlike m_boundingRect, and must
    // agree with the new position, as the next scale is measured against it.
    m_boundingInit = mapRectToParent(m_boundingRect);
    m_boundingInit.moveCenter(pos());
    eliminaOggettiFigli();
    addLabels();
    refreshHandles();
}

// ---- painting, shape, hover ------------------------------------------------------------------

QPainterPath CTipoObjRec::shape() const
{
    QPainterPath percorso;
    percorso.addRect(m_boundingRect);
    return percorso;
}

void CTipoObjRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    if (isSelected()) {
        QPen penna(Qt::darkRed);
        // A cosmetic pen keeps its width on screen whatever the group's scale or the zoom.
        penna.setCosmetic(true);
        painter->setPen(penna);
        painter->setBrush(kColoreRiquadroSelezionato);
        painter->drawRect(m_boundingRect);
    }
    if (visibileSoloInStampa()) {
        // setOpacity replaces the painter's current value, so the frame takes the parent's opacity
        // rather than the group's; the final restore undoes it.
        if (parentItem())
            painter->setOpacity(parentItem()->opacity());
        nonStampato::disegnaCornice(painter, m_boundingRect);
    }
    const MainWindow* win = myDocument();
    if (win && win->m_mostraPos) {
        // Marks the group's origin. Without NoBrush the circle would be filled with the brush left
        // by the selection rectangle.
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::magenta));
        painter->drawEllipse(QPointF(0, 0), kRaggioPosOgg, kRaggioPosOgg);
    }
    painter->restore();
}

void CTipoObjRec::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    auto* scena = dynamic_cast<Scene*>(scene());
    if (scena) {
        for (RectHandle* grip : m_handles) {
            if (grip && grip->mapToScene(grip->boundingRect()).boundingRect().contains(event->scenePos())) {
                scena->impostaCursore(scena->AggEstremitaCur());
                break;
            }
        }
    }
    QGraphicsItemGroup::hoverMoveEvent(event);
}

// ---- mouse -----------------------------------------------------------------------------------

void CTipoObjRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = myDocument();
    const bool eraSelezionato = isSelected();
    // True for Alt alone, not Alt with other keys. While it is set, itemChange leaves the
    // visibility of grips and labels and the list of selected elements untouched, so an Alt press
    // does not disturb them.
    m_altPremuto = event->modifiers() == Qt::AltModifier;
    if (eraSelezionato) {
        if (win)
            win->setMovingHandle(true);
        updateLabels();
    } else {
        if (win && !win->currentStateId(this)) {
            event->ignore();
            return;
        }
        if (win)
            win->setMovingHandle(true);
    }
    // Read before the base class handles the press, which may change the selection. With all four
    // grips selected no gesture start is taken and the drag is a plain move; the release gives the
    // grips this state back.
    m_tuttiHandleSelezionati = numeroHandleSelezionati() == kNumGrip;
    m_dragMode = kSposta;
    m_avvioPreso.reset();
    m_gestoMosso = false;
    const QPointF p = event->scenePos();
    if (eraSelezionato && !m_tuttiHandleSelezionati) {
        AvvioGestoGruppo avvio = avvioGesto();
        avvio.initTrans = transform();
        avvio.boundingInit.moveCenter(pos());
        avvio.posInit = pos();
        const int grip = gripSotto(p);
        const Qt::KeyboardModifiers mod = event->modifiers();
        auto* scena = dynamic_cast<Scene*>(scene());
        // The scene passes Shift on as Control (it adds to the selection): ask the keyboard.
        const bool shift = ((mod | tastiera::modificatori()) & Qt::ShiftModifier) || (scena && scena->m_shiftPressed);
        if (grip > 0) {
            // Grip 3, 4, 1, 2 scale in modes 3 to 6 and turn about their corner in 7 to 10.
            const int passo = (grip + 1) % kNumGrip;
            // Shift is tested first and so wins over Control and Alt. Grips 3, 4, 1, 2 give steps
            // 0, 1, 2, 3: grip 1 with Alt gives 7 + 2 = 9, whose fixed corner is index 2, the
            // bottom-right, opposite grip 1. Away from the grips the mode stays kSposta.
            if (shift || mod == Qt::NoModifier)
                m_dragMode = kScala3 + passo;
            else if (mod == Qt::ControlModifier)
                m_dragMode = kRuotaCentro;
            else if (mod == Qt::AltModifier)
                m_dragMode = kRuotaAngolo3 + passo;
        }
        const QTransform t = transform();
        // Each gesture saves what it must hold constant: a scale keeps the current angle, a
        // rotation the current factors. hypot drops the sign, so the y factor turns negative when
        // m11 and m22 have opposite signs.
        if (m_dragMode >= kScala3 && m_dragMode < kRuotaAngolo3) {
            avvio.initAngle = angoloTrasfOgg(t);
        } else if (m_dragMode == kRuotaCentro || m_dragMode >= kRuotaAngolo3) {
            avvio.initScaleX = std::hypot(t.m11(), t.m12());
            avvio.initScaleY = std::hypot(t.m21(), t.m22()) * (t.m11() * t.m22() < 0 ? -1 : 1);
            const QPointF perno = m_dragMode == kRuotaCentro
                                      ? mapToScene(mapFromParent(avvio.boundingInit.center()))
                                      : mapToScene(angoliOgg(m_boundingRect)[angoloFisso()]);
            // Mouse angle and rotation are stored as one sum, from which each step subtracts the
            // new mouse angle. QLineF counts counterclockwise, the transform clockwise: a group at
            // 10 degrees pressed at 90 stores 100, and a mouse now at 60 gives 40, that is 30
            // more.
            avvio.initAngle = QLineF(perno, p).angle() + angoloTrasfOgg(t);
        }
        m_avvioPreso = avvio;
    }
    QGraphicsItemGroup::mousePressEvent(event);

    const int grip = gripSotto(p);
    if (grip > 0 && m_handles[grip - 1]
        && m_handles[grip - 1]->mapToScene(m_handles[grip - 1]->boundingRect()).boundingRect().contains(p)) {
        m_lastSnapPoint = m_handles[grip - 1]->scenePos();
    } else if (auto* scena = dynamic_cast<Scene*>(scene())) {
        TipoSelezione tipo = kNulla;
        const QPointF agganciato = scena->aggiustaPunto(m_lastSnapPoint, p, tipo, nullptr);
        // A press on an unselected group that snaps to nothing is given up here, before the group
        // is selected or the starting positions are recorded.
        if (tipo == kNulla && !eraSelezionato) {
            event->ignore();
            QGraphicsItemGroup::mousePressEvent(event);
            return;
        }
        m_lastSnapPoint = agganciato;
        // The event itself takes the snapped point, so the press point stored below is the snapped
        // one as well.
        event->setScenePos(agganciato);
        event->accept();
        setSelected(true);
    } else {
        m_lastSnapPoint = p;
    }
    puntoPressione = event->scenePos();
    // The starting point for the first displacement that itemChange passes to muoviAssieme.
    posScenaPrecedente = scenePos();
    if (win)
        win->posizioniIniziali(this);
}

int CTipoObjRec::angoloFisso() const
{
    // Modes 3 and 7 keep the top-left corner, 4 and 8 top-right, 5 and 9 bottom-right,
    // 6 and 10 bottom-left.
    const int base = m_dragMode >= kRuotaAngolo3 ? kRuotaAngolo3 : kScala3;
    // An index in the order of angoliOgg: mode 9 gives 9 - 7 = 2, the bottom-right. It holds for
    // modes from kScala3 up; kRuotaCentro would give -1, so callers handle that mode before
    // asking.
    return m_dragMode - base;
}

// The same path serves preview and release. A preview rebuilds the transform and leaves the angle
// and the factors as the press set them, since the next step starts from them again; only with
// `finale` are the results stored and the position moved to the new centre.
void CTipoObjRec::trascina(QPointF p, bool finale, bool shift)
{
    if (m_dragMode == kRuotaCentro) {
        const QPointF c = m_boundingInit.center();
        const QPointF cScena = mapToScene(mapFromParent(c));
        m_angoloTrascinamento = QLineF(cScena, p).angle();
        reverseTrasform(finale, c, c, m_initAngle - m_angoloTrascinamento, m_initScaleX, m_initScaleY, false);
        if (finale)
            m_initAngle -= m_angoloTrascinamento;
    } else if (m_dragMode >= kScala3 && m_dragMode < kRuotaAngolo3) {
        const int fisso = angoloFisso();
        const int trascinato = (fisso + 2) % 4;
        // On the release the corners stay where the last preview left them and the point is not
        // used. This is also why the release can pass no Shift: the last preview already made the
        // rectangle proportional.
        if (!finale) {
            QRectF r = m_boundingRect;
            const QPointF q = mapFromScene(p);
            switch (trascinato) {
            case 0: r.setTopLeft(q); break;
            case 1: r.setTopRight(q); break;
            case 2: r.setBottomRight(q); break;
            default: r.setBottomLeft(q); break;
            }
            // The graphics view framework needs this call before boundingRect() changes, and here
            // the member is assigned directly.
            prepareGeometryChange();
            m_boundingRect = r;
        }
        const QPolygonF poligono = mapToParent(angoliOgg(m_boundingRect));
        qreal sx = 1, sy = 1;
        calculateScale(sx, sy);
        if (shift && !finale)
            sy = sx;
        // The fixed corner of the starting rectangle is sent to the place it has now, so it stays
        // still while the opposite one follows the mouse.
        reverseTrasform(finale, angoliOgg(m_boundingInit)[fisso], poligono[fisso], m_initAngle, sx, sy, false);
        if (finale) {
            m_initScaleX = sx;
            m_initScaleY = sy;
        }
    } else if (m_dragMode >= kRuotaAngolo3) {
        const int fisso = angoloFisso();
        const QPolygonF poligono = mapToParent(angoliOgg(m_boundingRect));
        const QPointF perno = poligono[fisso];
        // The pivot is in the parent's coordinates, as reverseTrasform wants it, but the mouse
        // point is in the scene's: it is mapped for the angle only.
        m_angoloTrascinamento = QLineF(parentItem() ? parentItem()->mapToScene(perno) : perno, p).angle();
        reverseTrasform(finale, angoliOgg(m_boundingInit)[fisso], perno, m_initAngle - m_angoloTrascinamento,
                        m_initScaleX, m_initScaleY, false);
        if (finale)
            m_initAngle -= m_angoloTrascinamento;
    }
    updateLabels();
}

void CTipoObjRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = myDocument();
    if (bloccato() || (win && !win->currentStateId(this)))
        return;
    // The first step makes the press's start the group's own: the scene's move command
    // has recorded the group as it stood before the press.
    if (m_avvioPreso)
        setAvvioGesto(*std::exchange(m_avvioPreso, std::nullopt));
    m_gestoMosso = true;
    auto* scena = dynamic_cast<Scene*>(scene());
    QPointF p = event->scenePos();
    if (m_dragMode != kSposta) {
        // Only scaling snaps the mouse point; rotations follow it as it is.
        if (m_dragMode >= kScala3 && m_dragMode < kRuotaAngolo3 && scena) {
            TipoSelezione tipo = kNulla;
            p = scena->aggiustaPunto(p, p, tipo, this);
        }
        const bool shift = ((event->modifiers() | tastiera::modificatori()) & Qt::ShiftModifier)
                           || (scena && scena->m_shiftPressed);
        trascina(p, false, shift);
        return;
    }
    QPointF s = p;
    if (scena) {
        TipoSelezione tipo = kNulla;
        s = scena->aggiustaPunto(m_lastSnapPoint, p, tipo, this);
    }
    // The line runs from the new point back to the last one, hence the minus signs below: from
    // (10,5) to (15,5) dx is -5 and the group moves by +5.
    QLineF l(s, m_lastSnapPoint);
    qreal quotaPiano = 0;
    if (parentItem() && parentItem()->type() == tipoItem(TYPE_INFISSO)) {
        // Inside a window frame the move is measured in the frame's coordinates.
        l = utility::mapFromSceneLine(l, parentItem());
        if (CTipoLucRec* piano = CTipoObjRec::getLayer(parentItem()))
            quotaPiano = piano->getQuotaLuc();
    }
    m_deltaMove[0] = -l.dx();
    m_deltaMove[1] = -l.dy();
    // The elevation is lowered by the floor's only while moveBy runs, since position notifications
    // arrive inside that call; it is then put back. Outside a window frame quotaPiano is 0 and
    // nothing changes.
    m_quota -= quotaPiano;
    moveBy(-l.dx(), -l.dy());
    m_quota += quotaPiano;
    // Each step is measured from the previous snapped point; without this the whole distance from
    // the press would be added again at every step.
    m_lastSnapPoint = s;
}

void CTipoObjRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_altPremuto = false;
    MainWindow* win = myDocument();
    if (win) {
        win->programmaRestoreMove();
        win->setMovingHandle(false);
    }
    // A click leaves what the record stores as it was: no step means no undo entry.
    const bool mosso = std::exchange(m_gestoMosso, false);
    m_avvioPreso.reset();
    if (m_dragMode != kSposta) {
        if (mosso) {
            trascina(event->scenePos(), true, false);
            // Previews go no further than update3DScale; the full refresh of the entity is left to
            // the end of the gesture.
            update3D();
        }
    } else {
        for (RectHandle* grip : m_handles) {
            if (grip)
                grip->setSelected(m_tuttiHandleSelezionati);
        }
        // A plain move does not pass through reverseTrasform, so the starting rectangle has to be
        // brought along here.
        if (mosso)
            m_boundingInit.moveCenter(scenePos());
        if (win && win->mainOgre3D())
            win->usaRenderOneFrame();
    }
    m_dragMode = kSposta;
    updateLabels();
    QGraphicsItemGroup::mouseReleaseEvent(event);
}

void CTipoObjRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    MainWindow* win = myDocument();
    if (win && win->selezionaTutto)
        QGraphicsItemGroup::mousePressEvent(event);
    if (win) {
        win->aggiustaMenu(win->m_statoSelezione);
        win->selezionaTutto = false;
    }
}

// ---- selection -------------------------------------------------------------------------------

void CTipoObjRec::registraSelezione(bool selezionato)
{
    MainWindow* win = myDocument();
    if (!win)
        return;
    CTipiElementi* elemento = this;
    if (selezionato) {
        // Registered once however often the selection is announced.
        if (win->m_list_currentSelection.contains(elemento))
            return;
        // Decided before the append: an empty list means this group is alone, anything else makes
        // the selection mixed. Grips are then selected only if none is, so a partial choice of
        // grips survives.
        win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kOggetto : kMista;
        if (numeroHandleSelezionati() == 0) {
            for (RectHandle* grip : m_handles) {
                if (grip)
                    grip->setSelected(true);
            }
        }
        win->m_list_currentSelection.append(elemento);
    } else {
        win->m_list_currentSelection.removeAll(elemento);
        win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kNessuna : kMista;
    }
}

QVariant CTipoObjRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    MainWindow* win = myDocument();
    // This notification comes before the change, and the value returned decides it: returning
    // false refuses the selection, with nothing registered and the z value unchanged.
    if (change == ItemSelectedChange) {
        const bool selezionato = value.toBool();
        if (selezionato) {
            auto* scena = dynamic_cast<Scene*>(scene());
            // A nested group is never selected by itself.
            if ((scena && scena->sceneMode == kZoomWindow) || (win && !win->currentStateId(this))
                || (parentItem() && parentItem()->type() == tipoItem(TYPE_OGGETTI)))
                return QGraphicsItemGroup::itemChange(change, QVariant(false));
            if (win)
                win->aggiornaSubito3D = false;
            registraSelezione(true);
            if (zValue() < kZValueSogliaOgg)
                setZValue(zValue() + kZValueSelezOgg);
        } else if (zValue() > kZValueSogliaOgg) {
            setZValue(zValue() - kZValueSelezOgg);
        }
    } else if (change == ItemSelectedHasChanged) {
        auto* scena = dynamic_cast<Scene*>(scene());
        // Stops here for a group without grips or while Alt or Shift is held: grips, labels, list,
        // 3D highlight and panel all stay as they are.
        if (!m_handles[0] || m_altPremuto || (scena && scena->m_shiftPressed))
            return value;
        const bool selezionato = value.toBool();
        for (RectHandle* grip : m_handles) {
            if (grip)
                grip->setVisible(selezionato);
        }
        for (LabelGraphics* etichetta : {m_labelBase, m_labelLunghezza}) {
            if (etichetta)
                etichetta->setVisible(selezionato);
        }
        // A selection was already registered before the change, so this call finds it in the list
        // and does nothing; a deselection is taken out of the list here.
        registraSelezione(selezionato);
        CTipoLucRec* piano = CTipoObjRec::getLayer(this);
        if (get3DOgreModel() && m_ogreApp && m_visible3D && (!piano || piano->pianoVisibile3D()))
            m_ogreApp->setSelectionEntity3D(get3DOgreModel(), selezionato);
        if (unicoSelezionatoDopo(this, value.toBool()))
            fillUserFields(win);
    } else if (change == ItemPositionHasChanged) {
        posScenaCorrente = scenePos();
        // The other elements get the displacement since the last notification, not since the
        // press, so the previous position must be updated right after the call.
        if (win)
            win->muoviAssieme(this, posScenaCorrente - posScenaPrecedente);
        posScenaPrecedente = posScenaCorrente;
        if (win)
            win->usaRenderOneFrame();
        updatePositionChanged();
    }
    return QGraphicsItemGroup::itemChange(change, value);
}
