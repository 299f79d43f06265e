// Images of the 3D view on the model of bench_vista3d (2,000 walls, 4,000 openings):
// a 4,000 x 3,000 export, the copy of a 4,000 x 3,000 render target into a QImage
// (checked against the PNG round trip through the engine's encoder, which it replaces),
// and a 1280 x 720 walk-through frame rendered and written. Needs a display (xcb, e.g.
// under xvfb-run): the figures are of the renderer there.
#include "app/mainwindow.h"
#include "app/vistepredefinite.h"
#include "bench/modellomuri.h"
#include "core/filmato.h"
#include "core/utilitytavem.h"
#include "view3d/mywindowogre.h"
#include "view3d/ogre3dwin.h"

#include <OgreDataStream.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreRenderSystem.h>
#include <OgreRenderTexture.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {
using namespace modelloMuri;
constexpr int kLarghezzaGrande = 4000;
constexpr int kAltezzaGrande = 3000;
constexpr int kRipetizioni = 5;
constexpr int kFotogrammiFilmato = 20;
constexpr double kTargetEsportazioneS = 3;
constexpr double kTargetCopiaMs = 300;
constexpr double kTargetFotogrammaMs = 150;

// The engine's own road: the pixels encoded to PNG and decoded again.
QImage viaPng(Ogre::RenderTarget* target)
{
    // The target's own suggested format serves for the buffer, the copy and the image, so the
    // three agree on the bytes per pixel. At four bytes a pixel, 4,000 x 3,000 needs 48,000,000
    // bytes.
    const Ogre::PixelFormat formato = target->suggestPixelFormat();
    const Ogre::uint32 w = target->getWidth();
    const Ogre::uint32 h = target->getHeight();
    std::vector<Ogre::uchar> dati(Ogre::PixelUtil::getMemorySize(w, h, 1, formato));
    target->copyContentsToMemory(Ogre::Box(0, 0, w, h), Ogre::PixelBox(w, h, 1, formato, dati.data()));
    Ogre::Image immagine;
    // The image works on the vector's memory without copying it, so dati has to stay alive while
    // immagine is used; the vector still frees it.
    immagine.loadDynamicImage(dati.data(), w, h, 1, formato);
    Ogre::DataStreamPtr flusso = immagine.encode("png");
    QByteArray byte(int(flusso->size()), Qt::Uninitialized);
    flusso->read(byte.data(), size_t(byte.size()));
    // QImage equality also compares formats, so the decoded picture is brought to RGB32 before
    // main compares it with the direct copy.
    return QImage::fromData(byte, "PNG").convertToFormat(QImage::Format_RGB32);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when the application object is built, so the variable is set before
    // that. A value given by the user wins; otherwise DISPLAY decides between xcb and offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        // The images are the renderer's: without a display there is nothing to measure.
        QTextStream(stdout) << "Images of the 3D view: needs a display (run under xvfb-run)\n";
        // Counts as success, so a run on a machine without a display does not fail.
        return 0;
    }
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(senzaTracce);
    MainWindow win;
    win.gPOG.elaborazioneInterattiva3D = true;
    win.gPOG.proiettaOmbre3D = false;
    aggiungiCamera(win);
    CTipoLucRec* piano = nullptr;
    const std::vector<CTipoMurRec*> muri = costruisci(win, piano);
    myWindowOgre host;
    Ogre3DWin* vista = avviaVista3D(win, host, true);
    if (!vista)
        return 1;
    // The model is built and one frame drawn before the clock starts, which keeps that work out of
    // the first timed export.
    vista->clear3DModel();
    vista->create3DModel();
    win.cambiaVista3D(vistePredefinite::kAutocentra);
    vista->disegnaFotogramma();

    QElapsedTimer cronometro;
    std::vector<double> esportazioni;
    for (int i = 0; i < kRipetizioni; ++i) {
        cronometro.start();
        const QImage immagine = vista->renderImage(kLarghezzaGrande, kAltezzaGrande, 0, 0, false);
        esportazioni.push_back(cronometro.nsecsElapsed() / 1e9);
        // A null QImage has size 0 x 0, so this catches a failed export as well as one of the
        // wrong size. The time was already taken, so the check is not in it.
        if (immagine.size() != QSize(kLarghezzaGrande, kAltezzaGrande)) {
            QTextStream(stderr) << "the export gave no image\n";
            return 1;
        }
    }

    // The copy alone, from a target rendered once.
    Ogre::TexturePtr tessitura = Ogre::TextureManager::getSingleton().createManual(
        "BenchTarget", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, kLarghezzaGrande, kAltezzaGrande, 0, Ogre::PF_X8R8G8B8,
        Ogre::TU_RENDERTARGET | Ogre::TU_NOT_SRV);
    Ogre::RenderTarget* target = tessitura->getBuffer()->getRenderTarget();
    Ogre::Camera* camera = vista->sceneManager()->getCamera("myCam");
    // A camera with automatic aspect ratio takes it from the viewport it is given, here 4,000 /
    // 3,000 = 1.33. The old value is kept so that the walk-through frames do not inherit this one.
    const Ogre::Real aspetto = camera->getAspectRatio();
    target->addViewport(camera)->setOverlaysEnabled(false);
    // One rendering serves all the reads that follow, so the direct copy and the PNG trip start
    // from the same pixels and can be compared exactly.
    target->update();
    const Ogre::PixelFormat formatoTarget = target->suggestPixelFormat();
    std::vector<double> letture;
    {
        // Allocated once outside the timed loop, so the figure is the read-back without the
        // allocation; the block frees it before the copies are timed.
        std::vector<Ogre::uchar> grezzi(Ogre::PixelUtil::getMemorySize(kLarghezzaGrande, kAltezzaGrande, 1, formatoTarget));
        for (int i = 0; i < kRipetizioni; ++i) {
            cronometro.start();
            target->copyContentsToMemory(Ogre::Box(0, 0, kLarghezzaGrande, kAltezzaGrande),
                                         Ogre::PixelBox(kLarghezzaGrande, kAltezzaGrande, 1, formatoTarget, grezzi.data()));
            letture.push_back(cronometro.nsecsElapsed() / 1e6);
        }
    }
    std::vector<double> copie;
    std::vector<double> copiePng;
    bool uguali = true;
    for (int i = 0; i < kRipetizioni; ++i) {
        cronometro.start();
        const QImage diretta = vista->getImageFromRenderTarget(target);
        copie.push_back(cronometro.nsecsElapsed() / 1e6);
        cronometro.start();
        const QImage png = viaPng(target);
        copiePng.push_back(cronometro.nsecsElapsed() / 1e6);
        // Compared after both times are taken. One mismatch leaves the flag false for good, and
        // the later comparisons are skipped.
        uguali = uguali && diretta == png;
    }
    camera->setAspectRatio(aspetto);
    // The manager and the local pointer each hold a reference; both have to go for the texture to
    // be freed. From here target must not be used.
    Ogre::TextureManager::getSingleton().remove(tessitura);
    tessitura.reset();

    // Walk-through frames: rendered and written, as the walk does.
    QTemporaryDir cartella;
    const QSize dimensione = filmato::dimensioneFotogramma(1, false);
    std::vector<double> fotogrammi;
    std::vector<double> scritture;
    for (int i = 0; i < kFotogrammiFilmato; ++i) {
        cronometro.start();
        const QImage fotogramma = vista->getImageRect(dimensione.width(), dimensione.height());
        // Splits the frame: with 40 ms here and 55 ms after the write, the frame counts 55 ms and
        // its write 15 ms.
        const qint64 resoNs = cronometro.nsecsElapsed();
        utility::writeImageToFile(fotogramma, filmato::nomeFotogramma(cartella.path(), i));
        fotogrammi.push_back(cronometro.nsecsElapsed() / 1e6);
        scritture.push_back((cronometro.nsecsElapsed() - resoNs) / 1e6);
    }
    Ogre3DWin::rimuoviTargetImmagini();

    QTextStream out(stdout);
    out << "Images of the 3D view (" << QString::fromStdString(Ogre::Root::getSingleton().getRenderSystem()->getName())
        << "): " << muri.size() << " walls, " << muri.size() * kVaniPerMuro << " openings\n";
    out << "  a " << kLarghezzaGrande << " x " << kAltezzaGrande << " export (renderImage): median "
        << QString::number(mediana(esportazioni), 'f', 2) << " s, slowest "
        << QString::number(*std::max_element(esportazioni.begin(), esportazioni.end()), 'f', 2) << " s (target "
        << kTargetEsportazioneS << " s)\n";
    out << "  the copy of its render target into the image: median " << QString::number(mediana(copie), 'f', 1)
        << " ms (target " << kTargetCopiaMs << " ms); through PNG and back "
        << QString::number(mediana(copiePng), 'f', 1) << " ms; same image: " << (uguali ? "yes" : "NO")
        << "; the renderer's own read-back of the target ("
        << QString::fromStdString(Ogre::PixelUtil::getFormatName(formatoTarget)) << ") "
        << QString::number(mediana(letture), 'f', 1) << " ms\n";
    out << "  a " << dimensione.width() << " x " << dimensione.height()
        << " walk-through frame rendered and written: median " << QString::number(mediana(fotogrammi), 'f', 1)
        << " ms, slowest " << QString::number(*std::max_element(fotogrammi.begin(), fotogrammi.end()), 'f', 1)
        << " ms over " << kFotogrammiFilmato << " (target " << kTargetFotogrammaMs << " ms), of which the PNG write "
        << QString::number(mediana(scritture), 'f', 1) << " ms\n";

    // The window and the global pointer let go of the view before it is deleted, so neither is
    // left pointing at freed memory while main ends.
    win.setMainOgre3D(nullptr);
    m_ogreApp = nullptr;
    delete vista;
    win.mainHdl.clear();
    win.getScene()->removeItem(piano);
    delete piano;
    // Only the pixel comparison decides the result here: a figure over its target, printed above,
    // still returns 0.
    return uguali ? 0 : 1;
}
