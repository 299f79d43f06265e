// Images of the 3D view: "myCam" rendered into the off-screen texture "MainRenderTarget"
// and read back into a QImage, for the picture export, the copy onto the plan, the
// preview of a library object and the frames of a walk-through.
#include "view3d/ogre3dwin.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "exchange/dialogs/dialogsetimage.h"
#include "view3d/cameraitem.h"
#include "view3d/immaginericiclata.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <QImage>
#include <QScopeGuard>
#include <QtDebug>

#include <cmath>
#include <exception>
#include <new>
#include <vector>

namespace {

const char* const kNomeCamera = "myCam";
// 24-bit colour in 32-bit pixels, no alpha: its bytes are the image's, read back
// without any conversion.
constexpr Ogre::PixelFormat kFormatoTarget = Ogre::PF_X8R8G8B8;
// Render target only, never sampled by a shader.
constexpr int kUsoTarget = Ogre::TU_RENDERTARGET | Ogre::TU_NOT_SRV;
// The read-back buffer is refused past this size, before anything is allocated.
constexpr qint64 kMassimoByteCopia = 268435456;
// The square preview of a library object.
constexpr int kLatoAnteprima = 1000;
constexpr double kCentimetriPerPollice = 2.54;
constexpr double kCentimetriPerMetro = 100;

Ogre::ColourValue coloreOgre(const QColor& c)
{
    return Ogre::ColourValue(float(c.red()) / 255.0f, float(c.green()) / 255.0f, float(c.blue()) / 255.0f, 1.0f);
}

QColor coloreQt(const Ogre::ColourValue& c)
{
    return QColor(qBound(0, qRound(c.r * 255), 255), qBound(0, qRound(c.g * 255), 255), qBound(0, qRound(c.b * 255), 255));
}

bool esisteTarget()
{
    return Ogre::TextureManager::getSingleton().resourceExists(Ogre3DWin::kNomeTargetImmagini,
                                                               Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}

Ogre::TexturePtr creaTarget(int larghezza, int altezza, Ogre::PixelFormat formato)
{
    return Ogre::TextureManager::getSingleton().createManual(
        Ogre3DWin::kNomeTargetImmagini, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, Ogre::TEX_TYPE_2D,
        Ogre::uint(larghezza), Ogre::uint(altezza), 0, formato, kUsoTarget, nullptr, false, 0);
}

// The camera's projection as the interactive view uses it: an image rendered at
// another size or with another orthographic window gives it back afterwards.
class ProiezioneSalvata
{
public:
    explicit ProiezioneSalvata(Ogre::Camera* camera)
        : m_camera(camera)
        , m_aspetto(camera->getAspectRatio())
        , m_larghezzaOrto(camera->getOrthoWindowWidth())
        , m_altezzaOrto(camera->getOrthoWindowHeight())
        , m_viewport(camera->getViewport())
    {
    }
    ~ProiezioneSalvata()
    {
        m_camera->setOrthoWindow(m_larghezzaOrto, m_altezzaOrto);
        m_camera->setAspectRatio(m_aspetto);
        // The view's own viewport is the one "myCam" last rendered for, as before.
        m_camera->_notifyViewport(m_viewport);
    }
    Ogre::Viewport* viewport() const { return m_viewport; }
    ProiezioneSalvata(const ProiezioneSalvata&) = delete;
    ProiezioneSalvata& operator=(const ProiezioneSalvata&) = delete;

private:
    Ogre::Camera* m_camera;
    Ogre::Real m_aspetto;
    Ogre::Real m_larghezzaOrto;
    Ogre::Real m_altezzaOrto;
    Ogre::Viewport* m_viewport;
};

// A viewport of the whole target for "myCam", cleared every frame, without overlays;
// the camera gets the target's proportions for this render.
void preparaViewport(Ogre::RenderTarget* target, Ogre::Camera* camera, const Ogre::ColourValue& fondo)
{
    // Drawn only when asked: a texture kept between film frames must not be redrawn
    // with every frame of the interactive view.
    target->setAutoUpdated(false);
    Ogre::Viewport* vista = target->getNumViewports() > 0 ? target->getViewport(0) : target->addViewport(camera, 0);
    if (vista->getCamera() != camera)
        vista->setCamera(camera);
    vista->setClearEveryFrame(true, Ogre::FBT_COLOUR | Ogre::FBT_DEPTH);
    vista->setOverlaysEnabled(false);
    vista->setBackgroundColour(fondo);
    camera->setAspectRatio(Ogre::Real(target->getWidth()) / Ogre::Real(target->getHeight()));
}

} // namespace

void Ogre3DWin::rimuoviTargetImmagini()
{
    if (!esisteTarget())
        return;
    Ogre::TextureManager& gestore = Ogre::TextureManager::getSingleton();
    const Ogre::String gruppo = Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
    if (Ogre::TexturePtr tessitura = gestore.getByName(kNomeTargetImmagini, gruppo))
        tessitura->unload();
    gestore.remove(kNomeTargetImmagini, gruppo);
}

int Ogre3DWin::puntiPerMetro(int risoluzione)
{
    return int(std::trunc(risoluzione / kCentimetriPerPollice * kCentimetriPerMetro));
}

QImage Ogre3DWin::getImageFromRenderTarget(Ogre::RenderTarget* target)
{
    if (!target) {
        qCWarning(logVista3d) << "Errore: render_target nullo";
        return {};
    }
    const Ogre::uint32 w = target->getWidth();
    const Ogre::uint32 h = target->getHeight();
    if (w == 0 || h == 0) {
        qCWarning(logVista3d) << "Errore: dimensioni render target non valide:" << w << "x" << h;
        return {};
    }
    // The target's own format is read back as it is; the 32-bit formats whose bytes are
    // B, G, R, X go straight into the image's rows (Qt's 0xffRRGGBB), the others are
    // converted on the way. Either way no PNG encoding and decoding.
    const Ogre::PixelFormat formato = target->suggestPixelFormat();
    const bool diretto = formato == Ogre::PF_X8R8G8B8 || formato == Ogre::PF_A8R8G8B8;
    const qint64 byte = qint64(Ogre::PixelUtil::getNumElemBytes(formato)) * w * h;
    if (byte > kMassimoByteCopia) {
        qCWarning(logVista3d) << "Errore: buffer troppo grande:" << byte << "bytes";
        return {};
    }
    try {
        QImage immagine = immagineRiciclata::prendi(int(w), int(h));
        if (immagine.isNull())
            throw std::bad_alloc();
        const Ogre::PixelBox righe(w, h, 1, Ogre::PF_X8R8G8B8, immagine.bits());
        if (diretto) {
            target->copyContentsToMemory(Ogre::Box(0, 0, w, h), righe, Ogre::RenderTarget::FB_AUTO);
        } else {
            std::vector<Ogre::uchar> letti(static_cast<size_t>(byte));
            const Ogre::PixelBox sorgente(w, h, 1, formato, letti.data());
            target->copyContentsToMemory(Ogre::Box(0, 0, w, h), sorgente, Ogre::RenderTarget::FB_AUTO);
            Ogre::PixelUtil::bulkPixelConversion(sorgente, righe);
        }
        // Whatever the fourth byte held, the picture is opaque.
        for (int y = 0; y < immagine.height(); ++y) {
            auto* riga = reinterpret_cast<QRgb*>(immagine.scanLine(y));
            for (int x = 0; x < immagine.width(); ++x)
                riga[x] |= 0xff000000u;
        }
        return immagine;
    } catch (const Ogre::Exception& errore) {
        qCWarning(logVista3d) << "Eccezione Ogre:" << errore.getDescription().c_str();
        utility::alertMessage(tr("Errore lettura FrameBuffer: %1").arg(QString::fromStdString(errore.getDescription())));
    } catch (const std::bad_alloc& errore) {
        qCWarning(logVista3d) << "Errore allocazione memoria:" << errore.what();
        utility::alertMessage(tr("Memoria insufficiente per creare l'immagine"));
    } catch (const std::exception& errore) {
        qCWarning(logVista3d) << "Eccezione standard:" << errore.what();
        utility::alertMessage(tr("Errore: %1").arg(QString::fromLocal8Bit(errore.what())));
    } catch (...) {
        qCWarning(logVista3d) << "Eccezione sconosciuta in getImageFromRenderTarget";
        utility::alertMessage(tr("Errore sconosciuto durante la cattura dell'immagine"));
    }
    return {};
}

QImage Ogre3DWin::renderImage()
{
    if (!m_mainWindow)
        return {};
    DialogSetImage dialogo(m_mainWindow);
    if (dialogo.exec() != QDialog::Accepted) {
        qCDebug(logVista3d) << "fine";
        return {};
    }
    return renderImage(dialogo.pixelX(), dialogo.pixelY(), dialogo.dimensioneX(), dialogo.dimensioneY(),
                       dialogo.sfondoTrasparente());
}

QImage Ogre3DWin::renderImage(int larghezza, int altezza, double realeX, double realeY, bool sfondoTrasparente)
{
    Ogre::Camera* camera = cameraVista();
    if (!m_mainWindow || !camera)
        return {};
    if (larghezza <= 0 || altezza <= 0) {
        qCWarning(logVista3d) << "Errore: dimensioni render target non valide:" << larghezza << "x" << altezza;
        return {};
    }
    cameraItem* cam = m_mainWindow->camera();
    setCameraUpdate(cam);
    // A texture left by an earlier failure would make the creation fail: none survives
    // this call, whatever its outcome.
    rimuoviTargetImmagini();
    const auto rimuovi = qScopeGuard([this] { rimuoviTargetImmagini(); });
    const ProiezioneSalvata proiezione(camera);
    try {
        Ogre::TexturePtr tessitura = creaTarget(larghezza, altezza, kFormatoTarget);
        // The background in whole 8-bit steps: the transparent background then finds
        // exactly the colour the target stored.
        const QColor coloreFondo = proiezione.viewport() ? coloreQt(proiezione.viewport()->getBackgroundColour())
                                                         : (cam ? cam->coloreFondo() : QColor(Qt::white));
        const Ogre::ColourValue fondo = coloreOgre(coloreFondo);
        // Only an orthographic camera frames the real size; the view gets its own back.
        if (realeX > 0 && realeY > 0)
            camera->setOrthoWindow(Ogre::Real(realeX), Ogre::Real(realeY));
        Ogre::RenderTarget* target = tessitura->getBuffer()->getRenderTarget();
        preparaViewport(target, camera, fondo);
        target->update();
        QImage immagine = getImageFromRenderTarget(target);
        if (immagine.isNull())
            return {};
        const int punti = puntiPerMetro(m_mainWindow->m_risoluzione);
        immagine.setDotsPerMeterX(punti);
        immagine.setDotsPerMeterY(punti);
        if (sfondoTrasparente)
            utility::setTransparentColor(immagine, coloreFondo);
        return immagine;
    } catch (const Ogre::Exception& errore) {
        qCWarning(logVista3d) << "error" << errore.getDescription().c_str();
        utility::alertMessage(QString::fromStdString(errore.getDescription()));
    }
    return {};
}

QImage Ogre3DWin::getImagePreview()
{
    Ogre::Camera* camera = cameraVista();
    if (!m_mainWindow || !camera)
        return {};
    if (Ogre::RenderWindow* finestra = getRenderWindow())
        finestra->resetStatistics();
    rimuoviTargetImmagini();
    const auto rimuovi = qScopeGuard([this] { rimuoviTargetImmagini(); });
    const ProiezioneSalvata proiezione(camera);
    try {
        Ogre::TexturePtr tessitura = creaTarget(kLatoAnteprima, kLatoAnteprima, Ogre::PF_R8G8B8);
        const cameraItem* cam = m_mainWindow->camera();
        Ogre::RenderTarget* target = tessitura->getBuffer()->getRenderTarget();
        preparaViewport(target, camera, coloreOgre(cam ? cam->coloreFondo() : QColor(Qt::white)));
        target->update();
        return getImageFromRenderTarget(target);
    } catch (const Ogre::Exception& errore) {
        qCWarning(logVista3d) << "Eccezione Ogre:" << errore.getDescription().c_str();
    }
    return {};
}

QImage Ogre3DWin::getImageRect(int larghezza, int altezza)
{
    if (!m_mainWindow)
        return {};
    cameraItem* cam = m_mainWindow->camera();
    setCameraUpdate(cam);
    try {
        Ogre::TextureManager& gestore = Ogre::TextureManager::getSingleton();
        Ogre::TexturePtr tessitura;
        if (esisteTarget()) {
            tessitura = gestore.getByName(kNomeTargetImmagini, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
            // Consecutive frames of one size share the texture.
            if (!tessitura || int(tessitura->getWidth()) != larghezza || int(tessitura->getHeight()) != altezza) {
                tessitura.reset();
                rimuoviTargetImmagini();
            }
        }
        if (!tessitura) {
            if (larghezza <= 0 || altezza <= 0) {
                qCWarning(logVista3d) << "Errore: dimensioni render target non valide:" << larghezza << "x" << altezza;
                return {};
            }
            tessitura = creaTarget(larghezza, altezza, kFormatoTarget);
        }
        if (!tessitura) {
            qCWarning(logVista3d) << "Errore: texture non creata";
            return {};
        }
        Ogre::RenderTarget* target = tessitura->getBuffer()->getRenderTarget();
        if (!target) {
            qCWarning(logVista3d) << "Errore: render texture non ottenuta";
            return {};
        }
        Ogre::Camera* camera = cameraVista();
        if (!camera) {
            qCWarning(logVista3d) << "Errore: camera non trovata";
            return {};
        }
        const ProiezioneSalvata proiezione(camera);
        preparaViewport(target, camera, coloreOgre(cam ? cam->coloreFondo() : QColor(Qt::white)));
        target->update();
        QImage immagine = getImageFromRenderTarget(target);
        if (immagine.isNull()) {
            qCWarning(logVista3d) << "Errore: immagine nulla dopo il render";
            return {};
        }
        const int punti = puntiPerMetro(m_mainWindow->m_risoluzione);
        immagine.setDotsPerMeterX(punti);
        immagine.setDotsPerMeterY(punti);
        return immagine;
    } catch (const Ogre::Exception& errore) {
        qCWarning(logVista3d) << "Eccezione Ogre:" << errore.getDescription().c_str();
        utility::alertMessage(QString::fromStdString(errore.getDescription()));
    } catch (const std::exception& errore) {
        qCWarning(logVista3d) << "Eccezione standard:" << errore.what();
    } catch (...) {
        qCWarning(logVista3d) << "Eccezione sconosciuta";
    }
    return {};
}

Ogre::TexturePtr Ogre3DWin::targetImmagini()
{
    if (!esisteTarget())
        return {};
    return Ogre::TextureManager::getSingleton().getByName(kNomeTargetImmagini,
                                                          Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}
