// The photorealistic render on the 3D view's benchmark model (2,000 walls with 4,000
// openings): the time from the start command to a renderer ready to trace (the 3D
// model's rebuild, the snapshot, the meshes, the world and its acceleration structure),
// and at 1,280 × 720 "Alta qualità" (16 samples per pixel) the path tracer's rays per
// second, every ray counted, against Embree alone intersecting the same camera rays.
#include "app/mainwindow.h"
#include "app/vistepredefinite.h"
#include "bench/misuraraggi.h"
#include "bench/modellomuri.h"
#include "platform/osp/osp.h"
#include "platform/osp/ospispezione.h"
#include "render/osprayviewermain.h"
#include "render/renderospray.h"
#include "view3d/mywindowogre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <memory>

namespace {
using namespace modelloMuri;
constexpr QSize kDimensione(1280, 720);
constexpr double kTargetAvvioS = 1.0;
// The path tracer must trace at least this share of Embree's own rate.
constexpr double kQuotaMinimaEmbree = 0.5;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(senzaTracce);
    MainWindow win;
    win.gPOG.elaborazioneInterattiva3D = true;
    win.gPOG.proiettaOmbre3D = false;
    aggiungiCamera(win);
    CTipoLucRec* piano = nullptr;
    costruisci(win, piano);
    myWindowOgre host;
    Ogre3DWin* vista = avviaVista3D(win, host, false);
    if (!vista)
        return 1;
    vista->clear3DModel();
    vista->create3DModel();
    win.cambiaVista3D(vistePredefinite::kAutocentra);

    // The viewer's own "Alta qualità", at the benchmark's size.
    win.on_toolButton_renderingAvanzato_clicked();
    win.m_viewerOSPRay->on_comboBox_activated(OSPRayViewerMain::kAltaQualita);
    win.m_ospPrefViewer.dimImg = kDimensione;

    int argcOsp = 1;
    const char* argvOsp[] = {"bench_rendering"};
    if (ospInit(&argcOsp, argvOsp) != OSP_NO_ERROR) {
        QTextStream(stderr) << "the renderer could not start\n";
        return 1;
    }

    QElapsedTimer cronometro;
    cronometro.start();
    vista->clear3DModel();
    vista->create3DModel();
    const double ricostruzioneS = cronometro.nsecsElapsed() / 1e9;
    IstantaneaRender dati = istantaneaRender(&win, win.m_ospPrefViewer, win.m_ospImageOpt);
    const double istantaneaS = cronometro.nsecsElapsed() / 1e9 - ricostruzioneS;
    auto scena = std::make_unique<ScenaOspray>(dati);
    const double avvioS = cronometro.nsecsElapsed() / 1e9;

    // One frame: camera, bounce and shadow rays of 16 samples per pixel.
    const uint64_t raggiPrima = osp::raggiTracciati();
    cronometro.start();
    OSPFuture futuro = ospRenderFrame(scena->frameBuffer(), scena->renderer(), scena->camera(), scena->world());
    ospWait(futuro, OSP_FRAME_FINISHED);
    const double fotogrammaS = cronometro.nsecsElapsed() / 1e9;
    ospRelease(futuro);
    const uint64_t raggi = osp::raggiTracciati() - raggiPrima;
    const double raggiPerS = raggi / fotogrammaS;

    // Embree alone on the same camera rays.
    const misuraRaggi::Misura embree = misuraRaggi::raggiCamera(scena->world(), scena->camera(), kDimensione.width(),
                                                                kDimensione.height(), dati.prefs.pixelSamples);
    scena.reset();
    ospShutdown();

    QTextStream out(stdout);
    out << "model: " << kColonne * kRighe << " walls, " << kColonne * kRighe * int(kVaniPerMuro) << " openings\n";
    out << "render start: " << avvioS << " s (rebuild " << ricostruzioneS << " s, snapshot " << istantaneaS
        << " s, meshes and world " << avvioS - ricostruzioneS - istantaneaS << " s); target < " << kTargetAvvioS
        << " s: " << (avvioS < kTargetAvvioS ? "met" : "NOT met") << "\n";
    out << "path tracer, " << kDimensione.width() << " x " << kDimensione.height() << ", " << dati.prefs.pixelSamples
        << " samples per pixel: " << raggi << " rays in " << fotogrammaS << " s = " << raggiPerS / 1e6
        << " Mrays/s\n";
    out << "Embree alone, the same camera rays: " << embree.raggi << " rays in " << embree.secondi
        << " s = " << embree.raggiAlSecondo() / 1e6 << " Mrays/s\n";
    const double quota = embree.raggiAlSecondo() > 0 ? raggiPerS / embree.raggiAlSecondo() : 0;
    out << "ratio " << quota << "; target >= " << kQuotaMinimaEmbree << ": "
        << (quota >= kQuotaMinimaEmbree ? "met" : "NOT met") << "\n";
    return 0;
}
