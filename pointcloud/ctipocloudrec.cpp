#include "pointcloud/ctipocloudrec.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globalrecords.h"
#include "core/utilitytavem.h"
#include "pointcloud/lasciatialprocesso.h"
#include "pointcloud/lognuvole.h"
#include "pointcloud/ovisepointcloud.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"

#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <QGraphicsScene>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {
}

CTipoCloudRec::CTipoCloudRec(QGraphicsItem* parent, MainWindow* win)
    : CTipoRetRec(parent, win)
{
    setMyDocument(win);
    // A move in the plan carries the points along (itemChange).
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

CTipoCloudRec::~CTipoCloudRec()
{
    // The groups go with the cloud even while a scene still holds it (a closing window
    // deletes its items that way): left behind they would never be freed. Their meshes
    // outlive them in the engine while an entity still uses one.
    // A cloud still in a scene goes with its window, whose 3D scene goes too.
    if (scene())
        qCDebug(logNuvole) << "Dtor Cloud con scene!";
    else
        destroySectionPlane();
    // After the engine a mesh cannot be freed safely: it is left to the process.
    if (m_pianoMesh && !Ogre::MeshManager::getSingletonPtr())
        lasciatiAlProcesso::tieni(std::move(m_pianoMesh));
    qDeleteAll(m_gruppi);
    m_gruppi.clear();
}

void CTipoCloudRec::aggiungiGruppo(OViSEPointcloud* gruppo)
{
    if (!gruppo)
        return;
    gruppo->setItemCloud(this);
    m_gruppi.append(gruppo);
    needRecalculate();
}

quint64 CTipoCloudRec::numeroTotalePunti() const
{
    quint64 n = 0;
    for (const OViSEPointcloud* gruppo : m_gruppi)
        n += gruppo->pointCount();
    return n;
}

void CTipoCloudRec::baricentro(float& x, float& y, float& z) const
{
    x = y = z = 0;
    if (m_numeroDiPunti <= 0)
        return;
    double somma[3] = {0, 0, 0};
    for (const OViSEPointcloud* gruppo : m_gruppi) {
        const float* p = gruppo->getPoints();
        const BitArray& flag = gruppo->pointFlags();
        for (quint64 i = 0; i < gruppo->pointCount(); ++i) {
            if (qint64(i) >= flag.size() || !flag.testUnchecked(qint32(i)))
                continue;
            for (int c = 0; c < 3; ++c)
                somma[c] += p[i * 3 + c];
        }
    }
    x = float(somma[0] / m_numeroDiPunti);
    y = float(somma[1] / m_numeroDiPunti);
    z = float(somma[2] / m_numeroDiPunti);
}

Ogre::AxisAlignedBox CTipoCloudRec::calcolaBoundingBox() const
{
    double minimo[3] = {DBL_MAX, DBL_MAX, DBL_MAX};
    double massimo[3] = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
    for (const OViSEPointcloud* gruppo : m_gruppi) {
        const float* p = gruppo->getPoints();
        for (quint64 i = 0; i < gruppo->pointCount(); ++i) {
            for (int c = 0; c < 3; ++c) {
                minimo[c] = std::min(minimo[c], double(p[i * 3 + c]));
                massimo[c] = std::max(massimo[c], double(p[i * 3 + c]));
            }
        }
    }
    // Without points the extremes become infinities in single precision; the box stays
    // marked finite, as the callers expect an inverted one.
    Ogre::AxisAlignedBox box;
    box.setMinimum(float(minimo[0]), float(minimo[1]), float(minimo[2]));
    box.setMaximum(float(massimo[0]), float(massimo[1]), float(massimo[2]));
    return box;
}

Ogre::AxisAlignedBox CTipoCloudRec::boundingBoxAttivi() const
{
    Ogre::Vector3 minimo(FLT_MAX, FLT_MAX, FLT_MAX);
    Ogre::Vector3 massimo(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (const OViSEPointcloud* gruppo : m_gruppi) {
        const Ogre::AxisAlignedBox b = gruppo->boundingBox();
        minimo.makeFloor(b.getMinimum());
        massimo.makeCeil(b.getMaximum());
    }
    Ogre::AxisAlignedBox box;
    box.setMinimum(minimo);
    box.setMaximum(massimo);
    return box;
}

void CTipoCloudRec::calcolaDistanze()
{
    if (m_numeroDiPunti <= 0 || !m_boundingVolume.isFinite())
        return;
    const Ogre::Vector3 d = m_boundingVolume.getMaximum() - m_boundingVolume.getMinimum();
    const double volume = double(d.y) * double(d.x) * double(d.z);
    const double passo = std::cbrt(volume / m_numeroDiPunti);
    constexpr double kFattoreMax = 8;
    constexpr double kFattoreMin = 0.5;
    m_distanzaMax = kFattoreMax * passo;
    m_distanzaMin = kFattoreMin * passo;
}

void CTipoCloudRec::centro(float& x, float& y, float& z) const
{
    x = m_centro[0];
    y = m_centro[1];
    z = m_centro[2];
}

void CTipoCloudRec::setCentro(float x, float y, float z)
{
    m_centro[0] = x;
    m_centro[1] = y;
    m_centro[2] = z;
}

double CTipoCloudRec::quotaBase()
{
    CTipoLucRec* piano = getLayerCloud();
    return (piano ? piano->getQuotaLuc() : 0) + m_quotaRiferimento;
}

// ---- transforms -----------------------------------------------------------------------------

void CTipoCloudRec::aggiornaPos()
{
    // A transform given to the item (a move by coordinates folds its transform in here)
    // carries the points with the rectangle's centre; refits and reads come with none.
    QPointF spostamento;
    if (!transform().isIdentity()) {
        const QPointF c = rect().center();
        spostamento = mapToParent(c) - (pos() + c);
    }
    CTipoRetRec::aggiornaPos();
    if (spostamento.isNull())
        return;
    MainWindow* win = myDocument();
    const bool aggiorna = win && win->view3dSopra() && win->view3dSotto();
    for (OViSEPointcloud* gruppo : m_gruppi)
        gruppo->trasla(float(spostamento.x()), 0, float(spostamento.y()), aggiorna);
    needRecalculate();
}

void CTipoCloudRec::riadatta()
{
    // Without points the box is inverted: the rectangle stays as it is.
    const Ogre::AxisAlignedBox box = calcolaBoundingBox();
    if (box.getMinimum().x <= box.getMaximum().x && box.getMinimum().z <= box.getMaximum().z)
        setRect(mapRectFromScene(utility::projectToZ0(box).normalized()));
    const QPointF c = mapToScene(rect().center());
    setCentro(float(c.x()), 0, float(c.y()));
    aggiornaPos();
    destroySectionPlane();
    createOrUpdatePlaneSection();
    needRecalculate();
}

void CTipoCloudRec::trasla(qreal dx, qreal dy)
{
    needRecalculate();
    MainWindow* win = myDocument();
    const bool aggiorna = win && win->view3dSopra() && win->view3dSotto();
    for (OViSEPointcloud* gruppo : m_gruppi) {
        gruppo->trasla(float(dx), 0, float(dy), aggiorna);
        if (gruppo->mesh()) {
            Ogre::AxisAlignedBox limiti = gruppo->mesh()->getBounds();
            if (limiti.isFinite()) {
                limiti.setExtents(limiti.getMinimum() + Ogre::Vector3(float(dx), 0, float(dy)),
                                  limiti.getMaximum() + Ogre::Vector3(float(dx), 0, float(dy)));
                gruppo->mesh()->_setBounds(limiti, true);
            }
        }
    }
    // The plan rectangle moves with its points (always: a moved cloud must not leave its
    // footprint behind).
    setRect(rect().translated(dx, dy));
    seguiPianoSezione();
}

void CTipoCloudRec::deforma(QPointF p, Ogre::Vector3 c, qreal kx, qreal ky, qreal kz)
{
    const Ogre::Vector3 origine(0, 0, 0);
    for (OViSEPointcloud* gruppo : m_gruppi) {
        gruppo->trasla(float(c.x - p.x()), 0, float(c.z - p.y()), true);
        gruppo->scala(origine, float(kx), float(ky), float(kz));
        gruppo->trasla(float(p.x()), 0, float(p.y()), true);
    }
    riadatta();
}

void CTipoCloudRec::rototrasla(QPointF p1, QPointF p2, qreal angle, qreal scale)
{
    qCDebug(logNuvole) << "rototrasla:" << p1 << p2;
    const Ogre::Vector3 origine(0, 0, 0);
    for (OViSEPointcloud* gruppo : m_gruppi) {
        gruppo->trasla(float(p2.x() - p1.x()), 0, float(p2.y() - p1.y()), true);
        gruppo->scala(origine, float(scale), float(scale), float(scale));
        gruppo->ruotaVerticale(origine, -angle, this, true);
        gruppo->trasla(float(p1.x()), 0, float(p1.y()), true);
    }
    m_rotazioneZ = angle;
    riadatta();
}

void CTipoCloudRec::ruota(QPointF centro, qreal angolo, bool, bool combina)
{
    ruotaCloud(Ogre::Vector3(float(centro.x()), 0, float(centro.y())), angolo, combina);
}

void CTipoCloudRec::ruotaCloud(const Ogre::Vector3& centre, qreal angle, bool combina)
{
    // A plan turn of `angle` is a turn of -angle about the vertical, the way the panel's
    // angle runs: the angle kept must follow the points, or the panel would show the
    // turn the other way round and its 0 would turn the cloud further instead of back.
    const double giro = -angle;
    if (combina)
        ruotaAsse(centre, kAsseZ, double(float(giro)), std::fmod(m_rotazioneZ + giro, 360.0));
    else
        ruotaAsse(centre, kAsseZ, double(float(giro - m_rotazioneZ)), giro);
    if (MainWindow* win = myDocument())
        win->usaRenderOneFrame();
}

void CTipoCloudRec::impostaRotazione(const Ogre::Vector3& centre, int asse, double angolo)
{
    ruotaAsse(centre, asse, double(float(angolo - rotazione(asse))), angolo);
}

void CTipoCloudRec::ruotaAsse(const Ogre::Vector3& centre, int asse, double delta, double nuovo)
{
    if (asse < kAsseX || asse > kAsseZ)
        return;
    // The plan's y axis is the 3D Z axis, the vertical the 3D Y axis. Without groups
    // there is nothing turned and the angle stays.
    if (!m_gruppi.isEmpty()) {
        const float d = float(delta);
        for (OViSEPointcloud* gruppo : m_gruppi) {
            if (asse == kAsseX)
                gruppo->ruota(centre, d, 0, 0);
            else if (asse == kAsseY)
                gruppo->ruota(centre, 0, 0, d);
            else
                gruppo->ruota(centre, 0, d, 0);
        }
        if (asse == kAsseX)
            m_rotazioneX = nuovo;
        else if (asse == kAsseY)
            m_rotazioneY = nuovo;
        else
            m_rotazioneZ = nuovo;
    }
    riadatta();
    for (OViSEPointcloud* gruppo : m_gruppi)
        gruppo->aggiornaBuffer();
    update3D();
}

double CTipoCloudRec::rotazione(int asse) const
{
    switch (asse) {
    case kAsseX:
        return m_rotazioneX;
    case kAsseY:
        return m_rotazioneY;
    default:
        return m_rotazioneZ;
    }
}

void CTipoCloudRec::impostaQuotaRiferimento(double quota)
{
    m_quotaRiferimento = quota;
    CTipoLucRec* piano = getLayerCloud();
    const double livello = piano ? piano->getQuotaLuc() : 0;
    for (OViSEPointcloud* gruppo : m_gruppi) {
        Ogre::Entity* entita = gruppo->entity();
        Ogre::SceneNode* nodo = entita ? entita->getParentSceneNode() : nullptr;
        if (!nodo)
            continue;
        Ogre::Vector3 p = nodo->getPosition();
        p.y = float(quota + livello);
        nodo->setPosition(p);
    }
    needRecalculate();
}

// ---- 3D ------------------------------------------------------------------------------------------

void CTipoCloudRec::update3D()
{
    MainWindow* win = myDocument();
    // Back from a deletion: the entities and the plane are built again.
    if (m_toltoDa3D && !deleted() && m_ogreApp && m_ogreApp->sceneManager()) {
        m_toltoDa3D = false;
        m_ogreApp->addPointCloud(this);
    }
    CTipoLucRec* corrente = win ? win->currentLayer() : nullptr;
    CTipoLucRec* proprio = getLayerCloud();
    const double h = (corrente ? corrente->getQuotaLuc() + corrente->quotaSezioneCLoud() : 0)
                     - ((proprio ? proprio->getQuotaLuc() : 0) + m_quotaRiferimento);
    const bool sopra = !win || win->view3dSopra();
    const bool sotto = !win || win->view3dSotto();
    for (OViSEPointcloud* gruppo : m_gruppi) {
        if (Ogre::Entity* entita = gruppo->entity())
            entita->setVisible(!deleted() && gruppo->visibile());
        if (sopra && sotto)
            gruppo->restore();
        else if (!sopra && !sotto)
            gruppo->clear3d();
        else
            gruppo->deleteSupInfPoints(h, sotto);
    }
}

Ogre::Entity* CTipoCloudRec::add3D()
{
    update3D();
    return get3DOgreModel();
}

void CTipoCloudRec::removeFrom3D()
{
    qCDebug(logNuvole) << "rimuovo da 3D;";
    // A deleted cloud leaves the 3D scene; undoing the deletion builds it again
    // (update3D). The groups keep their points and meshes.
    Ogre::SceneManager* scena = m_ogreApp ? m_ogreApp->sceneManager() : nullptr;
    if (scena) {
        Ogre::SceneNode* nodo = nullptr;
        for (OViSEPointcloud* gruppo : m_gruppi) {
            Ogre::Entity* entita = gruppo->entity();
            if (!entita)
                continue;
            if (entita->getParentSceneNode())
                nodo = entita->getParentSceneNode();
            entita->detachFromParent();
            scena->destroyEntity(entita);
            gruppo->setEntity(nullptr);
        }
        if (nodo && nodo->numAttachedObjects() == 0 && nodo->numChildren() == 0)
            scena->destroySceneNode(nodo);
        set3DOgreModel(nullptr);
        m_toltoDa3D = true;
    }
    destroySectionPlane();
    if (MainWindow* win = myDocument())
        win->usaRenderOneFrame();
}

void CTipoCloudRec::dimentica3D()
{
    for (OViSEPointcloud* gruppo : m_gruppi)
        gruppo->setEntity(nullptr);
    set3DOgreModel(nullptr);
    m_pianoEntita = nullptr;
    m_pianoNodo = nullptr;
    m_pianoMesh.reset();
    m_toltoDa3D = false;
}

// ---- the document's clouds --------------------------------------------------------------------

namespace {
template <typename Azione>
void perOgniCloud(MainWindow* win, Azione azione)
{
    if (!win || !win->getScene())
        return;
    for (QGraphicsItem* item : win->getScene()->items()) {
        if (item->type() == tipoItem(TYPE_CLOUD)) {
            if (auto* cloud = dynamic_cast<CTipoCloudRec*>(item))
                azione(cloud);
        }
    }
}
} // namespace

int CTipoCloudRec::getTotCloudItem(MainWindow* win)
{
    int n = 0;
    perOgniCloud(win, [&](CTipoCloudRec*) { ++n; });
    return n;
}

CTipoCloudRec* CTipoCloudRec::getFirstCloudItem(MainWindow* win)
{
    CTipoCloudRec* primo = nullptr;
    perOgniCloud(win, [&](CTipoCloudRec* cloud) {
        if (!primo && !cloud->deleted())
            primo = cloud;
    });
    return primo;
}
