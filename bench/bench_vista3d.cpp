// The 3D view's scene: a full rebuild (clearing, then building every entity) of a
// floor of 2,000 walls holding 4,000 openings, and the refresh of one wall as a grip
// drag does it (its end moves, then updateWall). Prints the rebuild time and the median
// and slowest refresh. With a display (the xcb platform, e.g. under xvfb-run) the
// engine renders into a window: a rebuild includes drawing one frame, and the frame
// drawn after each refresh is timed on its own; without
// one it keeps its meshes in memory and draws nothing. Then the hidden-line engine's
// stages on the same floor (motorevrbench.h).
#include "app/mainwindow.h"
#include "app/vistepredefinite.h"
#include "bench/modellomuri.h"
#include "bench/motorevrbench.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/orologio.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "view3d/mywindowogre.h"
#include "view3d/ogre3dwin.h"

#include <OgreEntity.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTest>
#include <QTextStream>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {
using namespace modelloMuri;
constexpr int kAggiornamenti = 50;
constexpr qreal kPassoTrascinamento = 2;   // cm the dragged end moves per refresh
constexpr double kTargetRicostruzioneS = 5;
constexpr double kTargetAggiornamentoMs = 20;
// Drag steps of the manual style: the cursor held this far above the press point, the
// clock moved past the pause before each step.
constexpr int kPassiManuali = 30;
constexpr int kOffsetPassoManuale = 40;
constexpr qint64 kIntervalloPassoManualeMs = 101;
constexpr double kTargetPassoManualeMs = 60;

}

int main(int argc, char** argv)
{
    // Without a display the engine keeps its meshes in memory.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    const bool conFinestra = QGuiApplication::platformName() == QLatin1String("xcb");
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(senzaTracce);
    MainWindow win;
    win.gPOG.elaborazioneInterattiva3D = true;
    win.gPOG.proiettaOmbre3D = false;
    modelloMuri::aggiungiCamera(win);
    CTipoLucRec* piano = nullptr;
    const std::vector<CTipoMurRec*> muri = costruisci(win, piano);

    myWindowOgre host;
    Ogre3DWin* vista = avviaVista3D(win, host, conFinestra);
    if (!vista)
        return 1;

    QElapsedTimer cronometro;
    cronometro.start();
    vista->clear3DModel();
    vista->create3DModel();
    vista->disegnaFotogramma();
    const double ricostruzioneS = cronometro.nsecsElapsed() / 1e9;
    int conEntita = 0;
    size_t triangoli = 0;
    for (CTipoMurRec* muro : muri) {
        Ogre::Entity* entita = muro->get3DOgreModel();
        if (!entita)
            continue;
        ++conEntita;
        for (const Ogre::SubMesh* parte : entita->getMesh()->getSubMeshes())
            triangoli += parte->indexData->indexCount / size_t(kVerticiTriangolo);
    }

    // Cast shadows add a back copy of every face group and an edge list per mesh.
    win.gPOG.proiettaOmbre3D = true;
    cronometro.start();
    vista->clear3DModel();
    vista->create3DModel();
    vista->disegnaFotogramma();
    const double ricostruzioneOmbreS = cronometro.nsecsElapsed() / 1e9;
    win.gPOG.proiettaOmbre3D = false;
    vista->clear3DModel();
    vista->create3DModel();

    // The whole model in view, as the figures of the frames mean it.
    win.cambiaVista3D(vistePredefinite::kAutocentra);

    CTipoMurRec* trascinato = muri.at(muri.size() / 2);
    std::vector<double> tempi;
    std::vector<double> fotogrammi;
    for (int i = 1; i <= kAggiornamenti; ++i) {
        cronometro.start();
        trascinato->setLine(QLineF(QPointF(0, 0), QPointF(kLunghezzaMuro + i * kPassoTrascinamento, 0)));
        trascinato->refreshSelectionPolygon(-1);
        vista->updateWall(trascinato);
        tempi.push_back(cronometro.nsecsElapsed() / 1e6);
        cronometro.start();
        vista->disegnaFotogramma();
        fotogrammi.push_back(cronometro.nsecsElapsed() / 1e6);
    }

    // The manual style: each step is the handler of a mouse move during the drag, then
    // the frame that shows the moved camera.
    vista->setModeNavigation(OgreBites::CS_MANUAL);
    qint64 adesso = 0;
    orologio::impostaMonotono([&adesso] { return adesso; });
    OgreBites::MouseButtonEvent pressione{};
    pressione.button = OgreBites::BUTTON_LEFT;
    pressione.x = host.width() / 2;
    pressione.y = host.height() / 2;
    vista->mousePressed(pressione);
    OgreBites::MouseMotionEvent movimento{};
    movimento.x = pressione.x;
    movimento.y = pressione.y - kOffsetPassoManuale;
    std::vector<double> passiManuali;
    int passiMossi = 0;
    for (int i = 0; i < kPassiManuali; ++i) {
        adesso += kIntervalloPassoManualeMs;
        const Ogre::Vector3 prima = vista->cameraNode()->getPosition();
        cronometro.start();
        vista->mouseMoved(movimento);
        vista->disegnaFotogramma();
        passiManuali.push_back(cronometro.nsecsElapsed() / 1e6);
        if (vista->cameraNode()->getPosition() != prima)
            ++passiMossi;
    }
    OgreBites::MouseButtonEvent rilascio = pressione;
    vista->mouseReleased(rilascio);
    orologio::ripristina();

    QTextStream out(stdout);
    out << (conFinestra ? "3D view rendering into a window (" + QString::fromStdString(
                                  Ogre::Root::getSingleton().getRenderSystem()->getName()) + "): "
                        : QStringLiteral("3D view, engine in memory: ")) << muri.size() << " walls, " << muri.size() * std::size(kDistanzeVani)
        << " openings, " << conEntita << " wall entities, " << triangoli / std::max(conEntita, 1)
        << " triangles each\n";
    out << "  full rebuild (clear3DModel + create3DModel): " << QString::number(ricostruzioneS, 'f', 2)
        << " s (target " << kTargetRicostruzioneS << " s); with cast shadows "
        << QString::number(ricostruzioneOmbreS, 'f', 2) << " s\n";
    out << "  one wall refreshed while its end is dragged: median " << QString::number(mediana(tempi), 'f', 2)
        << " ms, slowest " << QString::number(*std::max_element(tempi.begin(), tempi.end()), 'f', 2)
        << " ms over " << kAggiornamenti << " (target " << kTargetAggiornamentoMs << " ms)\n";
    if (conFinestra)
        out << "  the frame drawn after each refresh: median " << QString::number(mediana(fotogrammi), 'f', 2)
            << " ms\n";
    out << "  a manual-style drag step" << (conFinestra ? " with its frame" : "") << ": median "
        << QString::number(mediana(passiManuali), 'f', 2) << " ms, slowest "
        << QString::number(*std::max_element(passiManuali.begin(), passiManuali.end()), 'f', 2) << " ms over "
        << kPassiManuali << " (" << passiMossi << " moved the camera; target " << kTargetPassoManualeMs
        << " ms with the frame)\n";

    motoreVRBench::misura(win, win.estensioneDisegno(), out);
    motoreVRBench::misuraRigenerazione(win, win.estensioneDisegno(), out);

    // The elements forget their entities without the engine once the host is gone.
    win.setMainOgre3D(nullptr);
    m_ogreApp = nullptr;
    delete vista;
    win.mainHdl.clear();
    win.getScene()->removeItem(piano);
    delete piano;
    return 0;
}
