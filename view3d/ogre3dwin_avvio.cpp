// Start-up of the 3D view: the engine on the host window, the scene frame (scene
// manager, "myCam" from the plan camera, its camera man and viewport, ambient light,
// materials, lights, per-pixel lighting), the first model build with the camera the
// working environment kept, and the small controls the main window uses.
#include "view3d/ogre3dwin.h"
#include "view3d/luceavvio.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipolucerec.h"
#include "scene/scene.h"
#include "view3d/cameraitem.h"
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
#include <QStringList>
#include <QWindow>
#include <QtDebug>

namespace {

const char* const kSubRenderStatePerPixel = "SGX_PerPixelLighting";
const char* const kParametroDueFacce = "two_sided";
const char* const kOpzioneFsaa = "FSAA";
const char* const kValoreFsaa = "2.0";
// A missing plug-in list ends the program with this code.
constexpr int kCodiceUscitaSenzaPlugin = 1;

// "myCam" before the plan has a camera to take its clipping from.
constexpr Ogre::Real kDistanzaMinimaSenzaCamera = 5;
constexpr Ogre::Real kDistanzaMassimaSenzaCamera = 20000;

// The default light of a new document, in plan coordinates.
const QPointF kPosizioneLuceDefault(-200, 100);

Ogre::ColourValue coloreOgre(const QColor& c)
{
    return Ogre::ColourValue(float(c.redF()), float(c.greenF()), float(c.blueF()), 1);
}


// The view's background: the plan camera's, the parameters' before there is a camera.
QColor coloreFondo3D(const MainWindow* win)
{
    if (const cameraItem* camera = win->camera())
        return camera->coloreFondo();
    return QColor::fromRgb(win->gPOG.coloreSfondo3D);
}

Ogre::ShadowTechnique tecnicaOmbre(const MainWindow* win)
{
    return win->gPOG.proiettaOmbre3D ? Ogre::SHADOWTYPE_STENCIL_ADDITIVE : Ogre::SHADOWTYPE_NONE;
}

} // namespace

bool Ogre3DWin::initAppEx()
{
    if (mRoot) {
        qCWarning(logVista3d, "Ogre3DWin::initAppEx: the engine has started already");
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
            qCWarning(logVista3d, "Ogre3DWin: %s", errore.getFullDescription().c_str());
            elencoMancante = true;
        }
    }
    if (elencoMancante) {
        m_elencoPluginMancante = true;
        qCWarning(logVista3d) << "Ogre3DWin: missing engine plug-in list" << elenco;
        utility::alertMessage(tr("Manca il file plugins.cfg"));
        terminaApplicazione(kCodiceUscitaSenzaPlugin);
        return false;
    }

    // A copy: choosing a render system must not disturb the walk.
    const Ogre::RenderSystemList renderers = mRoot->getAvailableRenderers();
    if (logVista3d().isDebugEnabled()) {
        QStringList nomi;
        for (const Ogre::RenderSystem* render : renderers)
            nomi << QString::fromStdString(render->getName());
        qCDebug(logVista3d) << "Render Disponibili" << nomi;
    }
    if (renderers.empty()) {
        Ogre::LogManager::getSingleton().logError("No RenderSystems available");
        qCWarning(logVista3d, "Ogre3DWin: the engine offers no render system");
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
            qCWarning(logVista3d) << "error" << QString::fromStdString(errore.getFullDescription());
        }
    }
    if (!avviato) {
        m_renderSystem = nullptr;
        qCWarning(logVista3d, "Ogre3DWin: no render system could start on the 3D window");
        return false;
    }
    setup();
    return true;
}

void Ogre3DWin::setup()
{
    if (m_sceneMgr) {
        qCWarning(logVista3d, "Ogre3DWin::setup: the scene exists already");
        return;
    }
    if (!mRoot) {
        qCWarning(logVista3d, "Ogre3DWin::setup: the engine has not started");
        return;
    }
    addInputListener(this);

    m_sceneMgr = mRoot->createSceneManager();
    m_sceneMgr->setShadowTechnique(tecnicaOmbre(m_mainWindow));
    auto* generatore = Ogre::RTShader::ShaderGenerator::getSingletonPtr();
    if (generatore)
        generatore->addSceneManager(m_sceneMgr);

    m_camNode = m_sceneMgr->getRootSceneNode()->createChildSceneNode();
    // The horizon stays level wherever the camera looks.
    m_camNode->setFixedYawAxis(true, Ogre::Vector3::UNIT_Y);
    Ogre::Camera* camera = m_sceneMgr->createCamera("myCam");
    const cameraItem* pianta = m_mainWindow->camera();
    if (pianta) {
        applicaClip(pianta);
    } else {
        camera->setNearClipDistance(kDistanzaMinimaSenzaCamera);
        camera->setFarClipDistance(kDistanzaMassimaSenzaCamera);
    }
    camera->setAutoAspectRatio(true);
    m_camNode->attachObject(camera);

    m_camListener = new camListener(m_mainWindow);
    camera->addListener(m_camListener);

    m_cameraMan = new myCameraMan(m_camNode);
    m_cameraMan->setStyle(OgreBites::CS_MANUAL);
    m_cameraMan->setCamera(m_camNode);
    m_cameraMan->setMainWindow(m_mainWindow);

    if (Ogre::RenderWindow* finestra = getRenderWindow()) {
        Ogre::Viewport* vista = finestra->addViewport(camera, 0, 0, 0, 1, 1);
        vista->setBackgroundColour(coloreOgre(coloreFondo3D(m_mainWindow)));
        // Materials without programs of their own get them from the shader generator.
        if (generatore)
            vista->setMaterialScheme(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
    }
    // The projection needs the viewport's proportions.
    if (pianta)
        applicaProiezione(pianta);

    applicaLuceAmbiente();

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
        qCWarning(logVista3d, "Ogre3DWin::postInit: the engine has no scene; the 3D model is not built");
        return;
    }
    MainWindow* win = m_mainWindow;
    m_inizializzato = true;
    win->m_needCreateModel = false;

    applicaLuceAmbiente();
    updateCamera();
    setColorBackground3D(coloreFondo3D(win));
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
            luceAvvio::segna(luceDefault);
        } else {
            qCDebug(logVista3d, "Ogre3DWin: no default light (no default light element or no current floor)");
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

    // A new drawing starts from the camera the user kept with the working environment.
    if (win->leggiDefaultCamera) {
        win->leggiParametriCameraDefault();
        setCameraUpdate(win->camera());
    }
    win->leggiDefaultCamera = false;
}

// Drawn by the next frame, with whatever else changed meanwhile: a window laid out anew
// is resized several times before it settles.
void Ogre3DWin::windowResized(Ogre::RenderWindow* rw)
{
    if (rw)
        requestFrame();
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
        qCInfo(logVista3d, "Ogre3DWin: no shader generator; per-pixel lighting skipped");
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
        qCDebug(logVista3d,
                "Ogre3DWin: this engine's per-pixel lighting has no two-sided switch; back faces are lit as the "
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
        finestra->update(true);
    } catch (const Ogre::Exception& errore) {
        qCWarning(logVista3d, "Ogre3DWin: drawing a frame failed: %s", errore.getFullDescription().c_str());
    }
}

void Ogre3DWin::terminaApplicazione(int codice)
{
    // Queued: before exec() starts there is no loop that an exit could end.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [codice] { QCoreApplication::exit(codice); }, Qt::QueuedConnection);
}
