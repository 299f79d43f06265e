// Start-up of the 3D view: the engine on the host window, the scene frame (scene
// manager, "myCam", its camera man and viewport, ambient light, materials, lights,
// per-pixel lighting), the first model build, the small controls the main window uses
// and the placement of "myCam" over the model.
#include "view3d/ogre3dwin.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipolucerec.h"
#include "scene/scene.h"
#include "view3d/camlistener.h"
#include "view3d/mycameraman.h"
#include "view3d/mywindowogre.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreShaderGenerator.h>
#include <OgreShaderRenderState.h>
#include <OgreShaderSubRenderState.h>
#include <OgreViewport.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QWindow>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace {

const char* const kSubRenderStatePerPixel = "SGX_PerPixelLighting";
const char* const kParametroDueFacce = "two_sided";
const char* const kOpzioneFsaa = "FSAA";
const char* const kValoreFsaa = "2.0";
// A missing plug-in list ends the program with this code.
constexpr int kCodiceUscitaSenzaPlugin = 1;
constexpr int kMassimoByteColore = 255;

// The plan's camera symbol is not part of the program yet: "myCam" takes the values
// a new camera symbol would carry.
constexpr Ogre::Real kDistanzaMinimaCamera = 5;
constexpr Ogre::Real kDistanzaMassimaCamera = 20000;
constexpr float kAngoloCampoCamera = 60;
// An empty model is framed as a cube of this half side around the origin.
constexpr Ogre::Real kMezzoLatoModelloVuoto = 500;
// Where "myCam" looks from when it frames the model: south-west and above (the plan's
// y grows southwards and becomes the engine's z).
const Ogre::Vector3 kDirezioneInquadratura(-1, 1, 1);

// The default light of a new document, in plan coordinates.
const QPointF kPosizioneLuceDefault(-200, 100);

Ogre::ColourValue coloreOgre(const QColor& c)
{
    return Ogre::ColourValue(float(c.redF()), float(c.greenF()), float(c.blueF()), 1);
}

// The ambient light: the colour's bytes scaled by the intensity.
Ogre::ColourValue luceAmbienteOgre(const tipoLuceAmbiente& luce)
{
    const double scala = luce.intensita / kMassimoByteColore;
    return Ogre::ColourValue(float(qRed(luce.colore) * scala), float(qGreen(luce.colore) * scala),
                             float(qBlue(luce.colore) * scala), 1);
}

Ogre::ShadowTechnique tecnicaOmbre(const MainWindow* win)
{
    return win->gPOG.proiettaOmbre3D ? Ogre::SHADOWTYPE_STENCIL_ADDITIVE : Ogre::SHADOWTYPE_NONE;
}

} // namespace

bool Ogre3DWin::initAppEx()
{
    if (mRoot) {
        qWarning("Ogre3DWin::initAppEx: the engine has started already");
        return m_sceneMgr != nullptr;
    }
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    const QString elenco = QString::fromStdString(mFSLayer->getConfigFilePath(pluginsFilePath().toStdString()));
    bool elencoMancante = !Ogre::FileSystemLayer::fileExists(elenco.toStdString());
    if (!elencoMancante) {
        setPluginsFilePath(elenco);
        try {
            createRoot();
        } catch (const Ogre::FileNotFoundException& errore) {
            // Gone between the check and the read.
            qWarning("Ogre3DWin: %s", errore.getFullDescription().c_str());
            elencoMancante = true;
        }
    }
    if (elencoMancante) {
        m_elencoPluginMancante = true;
        qWarning() << "Ogre3DWin: missing engine plug-in list" << elenco;
        utility::alertMessage(tr("Manca il file plugins.cfg"));
        terminaApplicazione(kCodiceUscitaSenzaPlugin);
        return false;
    }

    // A copy: choosing a render system must not disturb the walk.
    const Ogre::RenderSystemList renderers = mRoot->getAvailableRenderers();
    {
        QDebug elencoRender = qDebug() << "Render Disponibili";
        for (const Ogre::RenderSystem* render : renderers)
            elencoRender << QString::fromStdString(render->getName());
    }
    if (renderers.empty()) {
        Ogre::LogManager::getSingleton().logError("No RenderSystems available");
        return false;
    }

    bool avviato = false;
    for (Ogre::RenderSystem* render : renderers) {
        m_renderSystem = render;
        try {
            mRoot->setRenderSystem(render);
            m_retina = false;
            if (myWindowOgre::schermoRetina(QGuiApplication::primaryScreen()))
                m_retina = true;
            render->setConfigOption(kOpzioneFsaa, kValoreFsaa);
            OgreBites::ApplicationContextBase::setup();
            avviato = true;
            break;
        } catch (const Ogre::Exception& errore) {
            qDebug() << "error" << QString::fromStdString(errore.getFullDescription());
        }
    }
    if (!avviato) {
        m_renderSystem = nullptr;
        qWarning("Ogre3DWin: no render system could start on the 3D window");
        return false;
    }
    setup();
    return true;
}

void Ogre3DWin::setup()
{
    if (m_sceneMgr) {
        qWarning("Ogre3DWin::setup: the scene exists already");
        return;
    }
    if (!mRoot) {
        qWarning("Ogre3DWin::setup: the engine has not started");
        return;
    }
    addInputListener(this);

    m_sceneMgr = mRoot->createSceneManager();
    m_sceneMgr->setShadowTechnique(tecnicaOmbre(m_mainWindow));
    auto* generatore = Ogre::RTShader::ShaderGenerator::getSingletonPtr();
    if (generatore)
        generatore->addSceneManager(m_sceneMgr);

    m_camNode = m_sceneMgr->getRootSceneNode()->createChildSceneNode();
    Ogre::Camera* camera = m_sceneMgr->createCamera("myCam");
    camera->setNearClipDistance(kDistanzaMinimaCamera);
    camera->setFarClipDistance(kDistanzaMassimaCamera);
    camera->setAutoAspectRatio(true);
    m_camNode->attachObject(camera);

    m_camListener = new camListener(m_mainWindow);
    camera->addListener(m_camListener);

    // Until the plan has its camera symbol the view is a perspective one.
    camera->setFOVy(Ogre::Radian(kAngoloCampoCamera * float(kRadiantiPerGrado)));
    camera->setProjectionType(Ogre::PT_PERSPECTIVE);

    m_cameraMan = new myCameraMan(m_camNode);
    m_cameraMan->setStyle(OgreBites::CS_MANUAL);
    m_cameraMan->setCamera(m_camNode);
    m_cameraMan->setMainWindow(m_mainWindow);

    if (Ogre::RenderWindow* finestra = getRenderWindow()) {
        Ogre::Viewport* vista = finestra->addViewport(camera, 0, 0, 0, 1, 1);
        vista->setBackgroundColour(coloreOgre(QColor::fromRgb(m_mainWindow->gPOG.coloreSfondo3D)));
        // Materials without programs of their own get them from the shader generator.
        if (generatore)
            vista->setMaterialScheme(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
    }

    m_sceneMgr->setAmbientLight(luceAmbienteOgre(m_mainWindow->luceAmbiente));

    createDefaultMaterials();
    createLights();
    setPerPixelLighting(!m_mainWindow->gPOG.proiettaOmbre3D);

    m_mainWindow->activateWindow();
    updateCamera();
}

void Ogre3DWin::postInit()
{
    if (!m_mainWindow || !m_mainWindow->m_needCreateModel)
        return;
    if (!m_sceneMgr) {
        qWarning("Ogre3DWin::postInit: the engine has no scene; the 3D model is not built");
        return;
    }
    MainWindow* win = m_mainWindow;
    m_inizializzato = true;
    win->m_needCreateModel = false;

    m_sceneMgr->setAmbientLight(luceAmbienteOgre(win->luceAmbiente));
    updateCamera();
    setColorBackground3D(QColor::fromRgb(win->gPOG.coloreSfondo3D));
    m_sceneMgr->setShadowTechnique(tecnicaOmbre(win));

    CTipoLuceRec* luceDefault = nullptr;
    if (!win->m_apertoFile) {
        CTipoLucRec* piano = win->currentLayer();
        // A light without a floor would belong to no document and never be shown.
        if (win->m_defaultLight && piano) {
            luceDefault = new CTipoLuceRec(*win->m_defaultLight, nullptr);
            luceDefault->setRotation(luceDefault->angoloOrizzontale());
            luceDefault->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
            luceDefault->setLightType(kDirectionLight);
            luceDefault->setParentItem(piano);
            luceDefault->setPos(kPosizioneLuceDefault);
            luceDefault->setMyDocument(win);
            if (!win->gPOE.luceDirezionaleDefault)
                luceDefault->setIntensita(0);
            luceDefault->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        } else {
            qInfo("Ogre3DWin: no default light (no default light element or no current floor)");
        }
        if (win->windowTitle().isEmpty())
            win->setWindowFilePath(MainWindow::percorsoSenzaNome());
        win->m_apertoFile = true;
    } else {
        win->leggiDefaultCamera = false;
    }

    win->aggiornaModello3D();
    win->setUpdatesEnabled(true);

    if (luceDefault && !win->gPOE.luceDirezionaleDefault) {
        // The light stays in 3D alone, until the next full rebuild.
        if (Ogre::Light* luce = luceDefault->getLightOgre3d())
            luce->setVisible(true);
        luceDefault->setLightOgre3d(nullptr);
        if (QGraphicsScene* scena = luceDefault->scene())
            scena->removeItem(luceDefault);
        delete luceDefault;
    }

    // The camera defaults are read into the plan's camera symbol, which the program
    // does not have yet: "myCam" keeps framing the model.
    if (win->leggiDefaultCamera && !win->camera())
        qInfo("Ogre3DWin: no camera symbol; the camera defaults are not read");
    win->leggiDefaultCamera = false;
}

void Ogre3DWin::windowResized(Ogre::RenderWindow* rw)
{
    if (!rw)
        return;
    try {
        rw->update(true);
    } catch (const Ogre::Exception& errore) {
        qWarning("Ogre3DWin: drawing after a resize failed: %s", errore.getFullDescription().c_str());
    }
}

void Ogre3DWin::endRendering()
{
    if (mRoot)
        mRoot->queueEndRendering(true);
}

void Ogre3DWin::hidePointofView()
{
    if (m_pointOfViewNode)
        m_pointOfViewNode->setVisible(false, true);
}

void Ogre3DWin::setColorBackground3D(const QColor& c)
{
    Ogre::RenderWindow* finestra = getRenderWindow();
    if (!finestra || finestra->getNumViewports() == 0)
        return;
    finestra->getViewport(0)->setBackgroundColour(coloreOgre(c));
}

void Ogre3DWin::setModeNavigation(OgreBites::CameraStyle style)
{
    if (m_cameraMan)
        m_cameraMan->setStyle(style);
}

void Ogre3DWin::setPerPixelLighting(bool twoSided)
{
    auto* generatore = Ogre::RTShader::ShaderGenerator::getSingletonPtr();
    if (!generatore) {
        Ogre::LogManager* log = Ogre::LogManager::getSingletonPtr();
        if (log)
            log->logMessage("no shader generator: per-pixel lighting left as it is");
        qInfo("Ogre3DWin: no shader generator; per-pixel lighting skipped");
        return;
    }
    const Ogre::String& schema = Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME;
    Ogre::RTShader::RenderState* stato = generatore->getRenderState(schema);
    Ogre::RTShader::SubRenderState* perPixel = nullptr;
    for (Ogre::RTShader::SubRenderState* sotto : stato->getSubRenderStates()) {
        if (sotto->getType() == kSubRenderStatePerPixel) {
            perPixel = sotto;
            break;
        }
    }
    if (!perPixel) {
        perPixel = generatore->createSubRenderState(kSubRenderStatePerPixel);
        stato->addTemplateSubRenderState(perPixel);
    }
    if (!perPixel->setParameter(kParametroDueFacce, twoSided ? "true" : "false"))
        qInfo("Ogre3DWin: this engine's per-pixel lighting has no two-sided switch; back faces are lit as the "
              "material's culling allows");
    generatore->invalidateScheme(schema);
}

void Ogre3DWin::disegnaFotogramma()
{
    Ogre::RenderWindow* finestra = getRenderWindow();
    const QWindow* host = getInjectedWindow();
    // A hidden window has no surface to draw on.
    if (!finestra || !host || !host->isExposed())
        return;
    try {
        prepareFrame();
        finestra->update(true);
    } catch (const Ogre::Exception& errore) {
        qWarning("Ogre3DWin: drawing a frame failed: %s", errore.getFullDescription().c_str());
    }
}

void Ogre3DWin::updateCamera()
{
    if (!m_sceneMgr || !m_camNode || !m_sceneMgr->hasCamera("myCam"))
        return;
    Ogre::Camera* camera = m_sceneMgr->getCamera("myCam");

    // Until the plan has a camera symbol, "myCam" frames the whole model.
    Ogre::AxisAlignedBox box = mergedBoundingBox();
    if (!box.isFinite())
        box.setExtents(-kMezzoLatoModelloVuoto, -kMezzoLatoModelloVuoto, -kMezzoLatoModelloVuoto,
                       kMezzoLatoModelloVuoto, kMezzoLatoModelloVuoto, kMezzoLatoModelloVuoto);
    const Ogre::Vector3 centro = box.getCenter();
    const Ogre::Real raggio = std::max(box.getHalfSize().length(), kDistanzaMinimaCamera);

    // The sphere around the box fits the narrower of the two fields of view.
    const Ogre::Real mezzoVerticale = camera->getFOVy().valueRadians() / 2;
    const Ogre::Real mezzoOrizzontale = std::atan(std::tan(mezzoVerticale) * camera->getAspectRatio());
    const Ogre::Real distanza = raggio / std::sin(std::min(mezzoVerticale, mezzoOrizzontale));

    camera->setNearClipDistance(kDistanzaMinimaCamera);
    // A model larger than the usual depth still shows whole.
    camera->setFarClipDistance(std::max(kDistanzaMassimaCamera, distanza + raggio));
    camera->setAutoAspectRatio(true);
    m_camNode->setPosition(centro + kDirezioneInquadratura.normalisedCopy() * distanza);
    // The horizon stays level (the node may be a new one after a rebuild).
    m_camNode->setFixedYawAxis(true, Ogre::Vector3::UNIT_Y);
    m_camNode->lookAt(centro, Ogre::Node::TS_PARENT, Ogre::Vector3::NEGATIVE_UNIT_Z);
    if (m_pointOfViewNode)
        m_pointOfViewNode->setPosition(centro);
}

void Ogre3DWin::terminaApplicazione(int codice)
{
    // Queued: before exec() starts there is no loop that an exit could end.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [codice] { QCoreApplication::exit(codice); }, Qt::QueuedConnection);
}
