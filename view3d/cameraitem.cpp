// The camera's geometry in the plan: its grips, its near and far lines, its placement
// and the link to the 3D camera while the user drags it. Its record is in
// cameraitem_record.cpp, the camera page in cameraitem_pannello.cpp.
#include "view3d/cameraitem.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/senzanotifiche.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/elementocurvo.h"
#include "scene/camerahandle.h"
#include "scene/scene.h"
#include "view3d/nearfargraphiceement.h"
#include "view3d/ogre3dwin.h"
#include "core/rilasciafiglio.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>
#include <QToolButton>
#include <QWindow>
#include <QtDebug>

#include <cmath>

namespace {
// The near and far lines run this far either side of the sight line.
constexpr qreal kMezzaLineaNearFar = 10000;
// A quarter turn and a whole turn, degrees.
constexpr qreal kQuartoGiroCamera = 90;
constexpr qreal kGiroCamera = 360;
// The grips stand above everything the camera draws.
constexpr qreal kZValueGripCamera = 10000;

} // namespace

cameraItem::cameraItem(QLineF linea, QGraphicsItem* parent)
    : CTipoSegRec(linea, parent, nullptr)
{
    // Qt passes position changes to itemChange() only while this flag is set. Without it a move of
    // the camera would not raise the window's aggiornaSubito3D.
    setFlag(ItemSendsGeometryChanges, true);
    setVisible(true);
    setObjectName(QStringLiteral("cameraline"));
}

cameraItem::~cameraItem() = default;

void cameraItem::setVediLineeCamera(bool v)
{
    // boundingRect() and shape() depend on the flag set below, so the scene has to be told before
    // the value changes. Called afterwards, its index would still work with the old rectangle.
    prepareGeometryChange();
    m_vediLineeCamera = v;
    // Both pointers are null until CreateNearFar() has run. The grips are not touched here: hiding
    // the lines leaves them as they are.
    for (NearFarGraphicEement* linea : {m_near, m_far}) {
        if (linea)
            linea->setVisible(v);
    }
    update();
}

// The grip is looked up among the children at each call and not kept in a field, so a grip
// replaced by addHandles() leaves no stale pointer behind. The type is tested before the cast
// because the near and far lines are children too.
cameraHandle* cameraItem::getHandleCamera() const
{
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* grip = figlio->type() == tipoItem(TYPE_CAMERAHANDLE) ? static_cast<cameraHandle*>(figlio) : nullptr;
        if (grip && grip->index() == cameraHandle::kIndiceOcchio)
            return grip;
    }
    return nullptr;
}

cameraHandle* cameraItem::getHandlePointOfView() const
{
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* grip = figlio->type() == tipoItem(TYPE_CAMERAHANDLE) ? static_cast<cameraHandle*>(figlio) : nullptr;
        if (grip && grip->index() == cameraHandle::kIndiceOsservato)
            return grip;
    }
    return nullptr;
}

// ---- the sight line ------------------------------------------------------------------------

QVector3D cameraItem::getPositionCamera() const
{
    // The line is in item coordinates, and during a drag the offset sits in pos(), so the end must
    // be mapped. The height comes from its own field, since the plan has no third axis.
    const QPointF p = mapToScene(line().p1());
    return QVector3D(float(p.x()), float(p.y()), float(m_altezzaCamera));
}

QVector3D cameraItem::getObservedPoint() const
{
    const QPointF p = mapToScene(line().p2());
    return QVector3D(float(p.x()), float(p.y()), float(m_altezzaOsservato));
}

// Called on a detached camera, this still measures the window's live one; the camera itself serves
// only when there is no window or no live camera. Heights count: an eye at (0, 0, 600) and an
// observed point at (400, 0, 300) are 500 apart, though their plan distance is 400.
qreal cameraItem::distanzaOsservato() const
{
    const MainWindow* win = myDocument();
    const cameraItem* corrente = win && win->camera() ? win->camera() : this;
    return qreal(corrente->getPositionCamera().distanceToPoint(corrente->getObservedPoint()));
}

bool cameraItem::puntoSullaVisuale(qreal distanza, QPointF& punto) const
{
    const QLineF l = line();
    // This is the plan length, without the heights. For a line from (0, 0) to (200, 0) a distance
    // of 5 gives (5, 0) and one of 20000 gives (20000, 0), well past the observed point: the
    // distance is not cut to the line.
    const qreal d = utility::DistanzaPtPtDbl(l.p1(), l.p2());
    // Written as a negation so that a length that is not a number is refused as well. On refusal
    // `punto` keeps the caller's value, which CreateNearFar() relies on.
    if (!(d > kLunghezzaMinimaVisuale))
        return false;
    punto = l.p1() + distanza * (l.p2() - l.p1()) / d;
    return true;
}

void cameraItem::CreateNearFar()
{
    // The lines of an earlier call go.
    const auto figli = childItems();
    // childItems() handed over a list of its own, so children can be released during the walk
    // without upsetting it.
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_NEARFAR))
            rilasciaFiglio(figlio);
    }
    m_near = nullptr;
    m_far = nullptr;
    const QLineF attraverso(-kMezzaLineaNearFar, 0, kMezzaLineaNearFar, 0);
    // QLineF::angle() grows counter-clockwise on screen while setRotation() turns clockwise, hence
    // the minus sign. A sight line to the right has angle 0 and turns the horizontal crossing line
    // by 90, upright; one pointing up has angle 90 and leaves it horizontal.
    const qreal rotazione = kQuartoGiroCamera - line().angle();
    QPen blu(Qt::blue);
    blu.setCosmetic(true);
    for (int tipo : {NearFarGraphicEement::kNear, NearFarGraphicEement::kFar}) {
        auto* linea = new NearFarGraphicEement(attraverso, this, myDocument());
        linea->setTipoNearFar(tipo);
        // The eye is the fallback place: a sight line without direction leaves this value
        // unchanged, and the line is still created.
        QPointF posizione = line().p1();
        puntoSullaVisuale(tipo == NearFarGraphicEement::kNear ? m_distanzaMinima : m_distanzaMassima, posizione);
        linea->setPosNoSignal(posizione);
        linea->setRotation(rotazione);
        linea->setFlag(ItemIsMovable, true);
        linea->setFlag(ItemIsSelectable, true);
        linea->setPen(blu);
        linea->setVisible(m_vediLineeCamera);
        (tipo == NearFarGraphicEement::kNear ? m_near : m_far) = linea;
    }
}

void cameraItem::UpdateNearFar()
{
    // If either line is missing, both are made anew, already placed and turned, so there is
    // nothing left to update.
    if (!m_near || !m_far) {
        CreateNearFar();
        return;
    }
    // Eye and observed point on one plan point give the sight line no direction: the
    // lines stay where and as they are.
    QPointF vicino, lontano;
    // Both points are worked out before either line moves, so the pair is moved together or not at
    // all.
    if (!puntoSullaVisuale(m_distanzaMinima, vicino) || !puntoSullaVisuale(m_distanzaMassima, lontano))
        return;
    const qreal rotazione = kQuartoGiroCamera - line().angle();
    m_near->setPosNoSignal(vicino);
    m_far->setPosNoSignal(lontano);
    senzaNotifiche(m_near, [&] { m_near->setRotation(rotazione); });
    senzaNotifiche(m_far, [&] { m_far->setRotation(rotazione); });
}

// ---- grips -----------------------------------------------------------------------------------

void cameraItem::addHandles()
{
    // A second call replaces the grips rather than doubling them.
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_CAMERAHANDLE))
            rilasciaFiglio(figlio);
    }
    // The grips are children of the camera, so the line's ends, in item coordinates, serve as
    // their positions without mapping.
    auto* occhio = new cameraHandle(cameraHandle::kIndiceOcchio, line().p1(), this);
    occhio->setZValue(kZValueGripCamera);
    auto* osservato = new cameraHandle(cameraHandle::kIndiceOsservato, line().p2(), this);
    osservato->setZValue(kZValueGripCamera);
}

void cameraItem::updateHandle()
{
    senzaNotifiche(this, [&] {
        const auto figli = childItems();
        for (QGraphicsItem* figlio : figli) {
            if (figlio->type() != tipoItem(TYPE_CAMERAHANDLE))
                continue;
            auto* grip = static_cast<cameraHandle*>(figlio);
            if (grip->index() == cameraHandle::kIndiceOcchio)
                grip->setPosNoSignal(line().p1());
            else if (grip->index() == cameraHandle::kIndiceOsservato)
                grip->setPosNoSignal(line().p2());
            else
                qCDebug(logVista3d) << "tipo elemento non trattato:" << grip->type();
        }
    });
}

// ---- placement -------------------------------------------------------------------------------

void cameraItem::aggiornaPos()
{
    // Item coordinates become scene coordinates: the origin goes to the scene's.
    const QLineF scena = utility::mapToSceneLine(line(), this);
    // The scene line was taken before this reset and is mapped back after it, so the camera stays
    // where it is seen. With no rotation or parent, a position of (100, 0) and a line from (0, 0)
    // to (50, 0) become position (0, 0) and a line from (100, 0) to (150, 0). The children are
    // placed in item coordinates, so they must follow once the line is set.
    setPosNoSignal(QPointF(0, 0));
    setLine(utility::mapFromSceneLine(scena, this));
    UpdateNearFar();
    updateHandle();
}

void cameraItem::trasla(qreal dx, qreal dy)
{
    // Only the position moves: grips, near and far lines are children and travel along, and the
    // line keeps its coordinates until aggiornaPos() folds the offset in.
    setPos(pos() + QPointF(dx, dy));
}

void cameraItem::espandiRiduci(QPointF valori)
{
    // x carries the distance and y is a mere switch: non-zero shifts along the line, zero shifts
    // across it. Both ends get the same distance and angle, so the camera is moved and its length
    // stays.
    const qreal distanza = valori.x();
    const bool lungoLinea = !qFuzzyIsNull(valori.y());
    QLineF l = getLineaScene();
    OrdinaSegmentoCm(l);
    // QLineF::angle() is counter-clockwise, while the scene's y axis points down. The complement
    // turns the sense round: a line pointing up on screen, 90 degrees, becomes 270.
    qreal angolo = (kGiroCamera - l.angle()) * kRadiantiPerGrado;
    if (!lungoLinea)
        angolo -= kRad90;
    QPointF q1, q2;
    utility::PtPolareRadDbl(l.p1(), distanza, angolo, q1);
    utility::PtPolareRadDbl(l.p2(), distanza, angolo, q2);
    setP1P2Scene(q1, q2);
}

void cameraItem::updateCustomItem(int indice, QPointF punto)
{
    QLineF l = line();
    // `punto` arrives in scene coordinates and the line is kept in the item's. An index other than
    // the eye's moves the observed point, so callers must filter indices first, as
    // handlePositionChange() does.
    const QPointF locale = mapFromScene(punto);
    if (indice == cameraHandle::kIndiceOcchio)
        l.setP1(locale);
    else
        l.setP2(locale);
    setLine(l);
    setFlag(ItemSendsGeometryChanges, true);
}

void cameraItem::handlePositionChange(QPointF, QPointF nuovaPos, RectHandle* grip)
{
    // Without this test a grip with a higher index would drag the observed point, because
    // updateCustomItem() takes everything but the eye's index for it.
    if (!grip || grip->index() > cameraHandle::kIndiceOsservato)
        return;
    // The camera is the line being edited: the snapping leaves it out of its candidates.
    if (auto* scena = dynamic_cast<Scene*>(scene()))
        scena->setSegToDraw(this);
    // The line has to change first: the near and far lines and the page fields below are all
    // worked out from it.
    updateCustomItem(grip->index(), nuovaPos);
    grip->setPosNoSignal(mapFromScene(nuovaPos));
    // Only "myCam" moves: nothing of the model is rebuilt.
    if (m_ogreApp && m_ogreApp->getMainWindow() == myDocument())
        m_ogreApp->setCameraPointtofView(this);
    UpdateNearFar();
    aggiornaCampiPannello();
}

void cameraItem::updatePositionChanged()
{
    MainWindow* win = myDocument();
    if (!win)
        return;
    const QWindow* host = win->mainOgre3D();
    // A frame is asked for only when the 3D host exists, interactive drawing is on and the host is
    // visible. The page fields are refreshed in either case.
    if (host && win->gPOG.elaborazioneInterattiva3D && host->isVisible())
        win->usaRenderOneFrame();
    aggiornaCampiPannello();
}

// ---- graphics item ----------------------------------------------------------------------------

QRectF cameraItem::boundingRect() const
{
    // An empty rectangle keeps the camera's own line from being drawn or hit. Children have
    // rectangles of their own, so the grips do not depend on this.
    return m_vediLineeCamera ? CTipoSegRec::boundingRect() : QRectF();
}

QPainterPath cameraItem::shape() const
{
    return m_vediLineeCamera ? CTipoSegRec::shape() : QPainterPath();
}

void cameraItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (m_vediLineeCamera)
        CTipoSegRec::paint(painter, option, widget);
}

QVariant cameraItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The change is reported after the position has been taken. Just a flag is raised here, since
    // this runs at every step of a move and drawing on the spot would slow it.
    if (change == ItemPositionHasChanged && m_ogreApp) {
        if (MainWindow* win = myDocument())
            win->aggiornaSubito3D = true;
    }
    return CTipoSegRec::itemChange(change, value);
}

void cameraItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    CTipoSegRec::mousePressEvent(event);
}

void cameraItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The move first, then "myCam" where the camera now stands.
    CTipoSegRec::mouseMoveEvent(event);
    // The 3D view may belong to another window's plan; a drag in this one must then leave "myCam"
    // alone.
    if (m_ogreApp && m_ogreApp->getMainWindow() == myDocument())
        m_ogreApp->setCameraUpdate(this);
}

void cameraItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // The drag has left its offset in pos(). It is folded into the line before the base class
    // handles the release, so that handler finds the line already in its final coordinates.
    aggiornaPos();
    CTipoSegRec::mouseReleaseEvent(event);
}

void cameraItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    MainWindow* win = myDocument();
    if (!win || !win->ui || !win->ui->toolButton_3D)
        return;
    // The click goes through the button, so whatever is connected to it runs as if the user had
    // pressed it, and a disabled button does nothing.
    win->ui->toolButton_3D->click();
    win->controlloLarghezzaPannello();
}
