// The plan's camera over the 3D view's benchmark model (2,000 walls, 4,000 openings):
// the write-back of "myCam" into the plan's camera with its page refreshed, as after
// each navigation step, and a drag of the camera's eye grip, which must move "myCam"
// and build nothing again. Prints the median and slowest of each, and whether the drag
// left every entity as it was. With a display (xcb) the engine renders into a window.
#include "app/mainwindow.h"
#include "bench/modellomuri.h"
#include "scene/camerahandle.h"
#include "view3d/cameraitem.h"
#include "view3d/mywindowogre.h"
#include "view3d/ogre3dwin.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {
using namespace modelloMuri;
constexpr int kPassi = 200;
constexpr double kTargetRitornoMs = 2;
constexpr qreal kPassoGripCm = 3;
constexpr float kPassoNodoCm = 2;
}

int main(int argc, char** argv)
{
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
    vista->clear3DModel();
    vista->create3DModel();
    cameraItem* camera = win.camera();
    vista->setCameraUpdate(camera);

    // The write-back after each step of a navigation.
    std::vector<double> ritorni;
    Ogre::SceneNode* nodo = vista->cameraNode();
    QElapsedTimer orologio;
    for (int i = 0; i < kPassi; ++i) {
        nodo->translate(kPassoNodoCm, 0, 0, Ogre::Node::TS_LOCAL);
        orologio.start();
        vista->cameraToItem();
        ritorni.push_back(orologio.nsecsElapsed() / 1e6);
    }

    // The eye's grip dragged: "myCam" moves, the model's entities stay as they are.
    std::vector<Ogre::Entity*> prima;
    for (CTipoMurRec* muro : muri)
        prima.push_back(muro->get3DOgreModel());
    cameraHandle* grip = camera->getHandleCamera();
    const Ogre::Vector3 occhioPrima = nodo->getPosition();
    std::vector<double> trascinamenti;
    QPointF punto = camera->getLineaScene().p1();
    for (int i = 0; i < kPassi; ++i) {
        punto += QPointF(kPassoGripCm, 0);
        orologio.start();
        camera->handlePositionChange(punto, punto, grip);
        trascinamenti.push_back(orologio.nsecsElapsed() / 1e6);
    }
    bool intatte = true;
    for (std::size_t i = 0; i < muri.size(); ++i)
        intatte = intatte && muri.at(i)->get3DOgreModel() == prima.at(i);
    const Ogre::Real spostamento = nodo->getPosition().distance(occhioPrima);

    QTextStream out(stdout);
    out << (conFinestra ? QStringLiteral("3D view rendering into a window: ")
                        : QStringLiteral("3D view, engine in memory: "))
        << muri.size() << " walls, " << muri.size() * kVaniPerMuro << " openings\n";
    out << "  write-back of \"myCam\" into the plan camera with the page refreshed: median "
        << QString::number(mediana(ritorni), 'f', 3) << " ms, slowest "
        << QString::number(*std::max_element(ritorni.begin(), ritorni.end()), 'f', 3) << " ms over " << kPassi
        << " (target " << kTargetRitornoMs << " ms)\n";
    out << "  eye grip dragged: median " << QString::number(mediana(trascinamenti), 'f', 3) << " ms, slowest "
        << QString::number(*std::max_element(trascinamenti.begin(), trascinamenti.end()), 'f', 3)
        << " ms per step; \"myCam\" moved " << QString::number(spostamento, 'f', 1) << " cm; "
        << (intatte ? "no entity built again" : "ENTITIES WERE BUILT AGAIN") << "\n";

    win.setMainOgre3D(nullptr);
    m_ogreApp = nullptr;
    delete vista;
    win.mainHdl.clear();
    win.getScene()->removeItem(piano);
    delete piano;
    return intatte && spostamento > 0 ? 0 : 1;
}
