#include "view3d/nearfargraphiceement.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "view3d/cameraitem.h"
#include "view3d/ogre3dwin.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <QScopedValueRollback>
#include <QToolButton>
#include <QVector2D>
#include <QWindow>

NearFarGraphicEement::NearFarGraphicEement(QLineF linea, QGraphicsItem* camera, MainWindow* win)
    : CTipoSegRec(linea, camera, win)
{
    setFlag(ItemSendsGeometryChanges, true);
}

cameraItem* NearFarGraphicEement::camera() const
{
    QGraphicsItem* padre = parentItem();
    return padre && padre->type() == tipoItem(TYPE_CAMERA) ? static_cast<cameraItem*>(padre) : nullptr;
}

QVariant NearFarGraphicEement::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionHasChanged && isSelected() && !m_posizionando)
        prendiDistanza();
    // Not the segment's: the line is part of the camera, never an element of the
    // selection.
    return QGraphicsItem::itemChange(change, value);
}

void NearFarGraphicEement::prendiDistanza()
{
    cameraItem* cam = camera();
    if (!cam)
        return;
    const QLineF visuale = cam->line();
    const QVector2D verso(visuale.p2() - visuale.p1());
    if (verso.length() <= float(cameraItem::kLunghezzaMinimaVisuale))
        return;
    // Where the line crosses the sight line, measured from the eye towards the observed
    // point: a line dragged behind the eye comes out negative.
    const QVector2D daOcchio(cam->mapFromItem(this, QPointF(0, 0)) - visuale.p1());
    const qreal x = qreal(QVector2D::dotProduct(daOcchio, verso.normalized()));
    if (m_tipoNearFar == kFar) {
        if (x > cam->distanzaMinima())
            cam->setDistanzaMassima(x);
    } else if (x > 0 && x < cam->distanzaMassima()) {
        cam->setDistanzaMinima(x);
    }
    MainWindow* win = myDocument();
    if (m_ogreApp && win && m_ogreApp->getMainWindow() == win)
        m_ogreApp->setNearFar(cam);
    // Both lines stand where their distances put them: a refused drag changes nothing,
    // and a taken one slides along the sight line.
    {
        const QScopedValueRollback<bool> posizionando(m_posizionando, true);
        cam->UpdateNearFar();
    }
    updatePositionChanged();
    if (win)
        cam->aggiornaCampiPannello();
}

void NearFarGraphicEement::updatePositionChanged()
{
    MainWindow* win = myDocument();
    if (!win || !m_ogreApp || m_ogreApp->getMainWindow() != win)
        return;
    const QWindow* host = win->mainOgre3D();
    if (!host || !win->gPOG.elaborazioneInterattiva3D || !host->isVisible())
        return;
    if (Ogre::Entity* entita = get3DOgreModel()) {
        if (Ogre::SceneNode* nodo = entita->getParentSceneNode()) {
            const QPointF p = scenePos();
            nodo->setPosition(Ogre::Real(p.x()), Ogre::Real(calcolaQuota()), Ogre::Real(p.y()));
        }
    }
    win->usaRenderOneFrame();
}

void NearFarGraphicEement::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    MainWindow* win = myDocument();
    if (win && win->ui && win->ui->toolButton_3D)
        win->ui->toolButton_3D->click();
}
