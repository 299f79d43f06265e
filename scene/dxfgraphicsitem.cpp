/*
 * Paints, moves, scales and mirrors an imported drawing as one item and passes its 3D removal on
 * to its children. Scaling adds up in m_scalaX and m_scalaY, and ricostruisciTrasformazione then
 * rebuilds the transform from the stored base instead of stacking changes on the current one.
 * Mirroring is handed to a temporary group.
 */
#include "scene/dxfgraphicsitem.h"

#include "app/mainwindow.h"
#include "core/calcstatic.h"
#include "core/categorielog.h"
#include "core/senzanotifiche.h"
#include "elements/ctipoobjrec.h"
#include "view3d/ogre3dwin.h"

#include <QGraphicsScene>
#include <QPainter>

#include <OgreEntity.h>

namespace {
// A selected drawing shows its extent with a faint green veil.
const QColor kVeloSelezione(0, 200, 0, 15);
}

DXFGraphicsItem::DXFGraphicsItem(QGraphicsItem* parent)
    : CTipoLucRec(parent)
{
    // Qt skips paint for an item with this flag set, and the selection veil is drawn there.
    setFlag(ItemHasNoContents, false);
    setOpacity(1);
    // The imported elements would take a press meant for the drawing (sceneEventFilter).
    setFiltersChildEvents(true);
}

DXFGraphicsItem::~DXFGraphicsItem()
{
    // Still in a scene means someone bypassed the document's close: leave the children
    // to the scene rather than pull them from under it.
    if (scene()) {
        qCDebug(logCore) << "Dtor dxf con scene!";
        return;
    }
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (auto* elemento = dynamic_cast<CTipiElementi*>(figlio))
            elemento->deleteLater();
    }
}

void DXFGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!isSelected())
        return;
    painter->fillRect(rect(), kVeloSelezione);
}

// ---- geometry ---------------------------------------------------------------------------

void DXFGraphicsItem::trasla(qreal dx, qreal dy)
{
    senzaNotifiche(this, [&] { setPos(pos() + QPointF(dx, dy)); });
}

// The factors multiply into the running scale, so 2 and then 1.5 leave 3; the rebuild starts from
// the base and therefore needs the total. The cloud centre and the third factor are not used.
void DXFGraphicsItem::deforma(QPointF defPoint, Ogre::Vector3, qreal coefX, qreal coefY, qreal)
{
    m_scalaX *= coefX;
    m_scalaY *= coefY;
    QTransform t;
    t.translate(defPoint.x(), defPoint.y());
    t.rotate(0, Qt::ZAxis);
    t.scale(m_scalaX, m_scalaY);
    t.translate(-defPoint.x(), -defPoint.y());
    const QPointF nuovaPosizione = t.map(rect().center());
    setPos(nuovaPosizione);
    ricostruisciTrasformazione(nuovaPosizione, nuovaPosizione, m_rotazione, m_scalaX, m_scalaY, true, true);
}

// t carries origine onto pivot, with the scale applied to a point before the rotation. With
// specchia the signs act last, in the unrotated axes: for sx -2, sy 1 and 90 degrees, (1,0) about
// a zero origin goes to (0,2), where without it the result is (0,-2).
void DXFGraphicsItem::ricostruisciTrasformazione(QPointF origine, QPointF pivot, qreal angolo, qreal sx, qreal sy,
                                                 bool specchia, bool sposta)
{
    setTransform(m_trasformazioneBase);
    setPos(m_posizioneBase);
    QTransform t;
    t.translate(pivot.x(), pivot.y());
    if (specchia) {
        t.scale(calcStatic::sgn(sx), calcStatic::sgn(sy));
        t.rotate(angolo);
        t.scale(qAbs(sx), qAbs(sy));
    } else {
        t.rotate(angolo);
        t.scale(sx, sy);
    }
    t.translate(-origine.x(), -origine.y());
    const QPointF centro = t.map(m_rettangoloRiferimento.center());
    const QPolygonF angoli = t.map(QPolygonF(m_rettangoloRiferimento));
    // mapToScene reads the item's transform, so t must be installed before the centre is measured.
    setTransform(t);
    const QPointF m = mapToScene(rect().center());
    // Multiplied on the right, the shift acts after rotation and scale and is not itself scaled.
    t *= QTransform::fromTranslate(-(m.x() - angoli.at(2).x()), -(m.y() - angoli.at(2).y()));
    setTransform(t);
    m_rettangoloCorrente = mapFromScene(angoli).boundingRect();
    if (sposta) {
        // Hands the offset from the transform over to the position: with pos (10,0) and centro
        // (50,20) the transform shifts by (-40,-20) and the item moves by (40,20). The drawing
        // stays where it was and pos ends on centro.
        const QPointF p = pos();
        t *= QTransform::fromTranslate(-(centro.x() - p.x()), -(centro.y() - p.y()));
        setTransform(t);
        moveBy(centro.x() - p.x(), centro.y() - p.y());
    }
    update3DScale();
}

void DXFGraphicsItem::inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY)
{
    MainWindow* win = myDocument();
    if (!win || !scene())
        return;
    // Mirroring a whole drawing is the object group's job: wrap the item in a group of
    // its own for the operation and take the group apart again.
    CTipoObjRec* gruppo = win->createObjFromList({this}, parentItem(), false);
    if (!gruppo)
        return;
    gruppo->inverti(defPoint, centerCloud, asseX, asseY);
    gruppo->removeHandles();
    gruppo->eliminaOggettiFigli();
    // Qt moves the members to the group's parent and deletes the group, so gruppo must not be used
    // after this call.
    scene()->destroyItemGroup(gruppo);
    updateHandles();
    updateLabels();
}

QRectF DXFGraphicsItem::getBox()
{
    // For a rotated drawing this is the upright box around it, larger than the drawing itself.
    return mapRectToScene(rect());
}

// The copy gets the same parent, document and flags; its scale, rotation and 3D visibility start
// from the class defaults.
CTipiElementi* DXFGraphicsItem::newclone()
{
    auto* copia = new DXFGraphicsItem(parentItem());
    copia->setMyDocument(myDocument());
    copia->setFlags(flags());
    copia->addHandles();
    copia->addLabels();
    return copia;
}

// ---- 3D ---------------------------------------------------------------------------------

void DXFGraphicsItem::removeFrom3D()
{
    MainWindow* win = myDocument();
    if (!win || !win->gPOG.elaborazioneInterattiva3D)
        return;
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (auto* elemento = dynamic_cast<CTipiElementi*>(figlio))
            elemento->removeFrom3D();
    }
    if (Ogre::Entity* entita = get3DOgreModel()) {
        if (m_ogreApp)
            m_ogreApp->removeEntity(entita);
        // Cleared even without m_ogreApp, so a second call finds no entity to remove.
        set3DOgreModel(nullptr);
    }
}

void DXFGraphicsItem::update3D()
{
    // m_visibilita3D starts false, so a new drawing is passed over here until it is switched on.
    if (m_ogreApp && m_visibilita3D)
        m_ogreApp->updateDxf(this);
}
