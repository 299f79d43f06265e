// The "S" button of the vector view: a vertical section along the selected plan segment.
// The camera goes onto the perpendicular through the segment's middle, looking across
// it, the near plane back onto the segment, the projection parallel; then the vector
// view is refreshed, from the event loop once this command has returned.
#include "app/mainwindow.h"

#include "Dialog/dialogusaassesez.h"
#include "RemoveHidden/statovr.h"
#include "app/formmainwindow.h"
#include "app/sezionedasegmento.h"
#include "core/senzanotifiche.h"
#include "core/utilitytavem.h"
#include "elements/ctiposegrec.h"
#include "view3d/cameraitem.h"
#include "view3d/ogre3dwin.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QToolButton>

namespace {

const char* const kNomeCamera3D = "myCam";

// "myCam" at `posa`, at height 0 whatever the floor; false without a 3D window.
bool posizionaCamera3D(const sezioneDaSegmento::Posa& posa)
{
    Ogre::SceneManager* scena = m_ogreApp ? m_ogreApp->sceneManager() : nullptr;
    if (!scena || !scena->hasCamera(kNomeCamera3D))
        return false;
    Ogre::SceneNode* nodo = scena->getCamera(kNomeCamera3D)->getParentSceneNode();
    if (!nodo)
        return false;
    nodo->setPosition(Ogre::Vector3(Ogre::Real(posa.occhio.x()), 0, Ogre::Real(posa.occhio.y())));
    nodo->lookAt(Ogre::Vector3(Ogre::Real(posa.bersaglio.x()), 0, Ogre::Real(posa.bersaglio.y())),
                 Ogre::Node::TS_PARENT, Ogre::Vector3::NEGATIVE_UNIT_Z);
    m_ogreApp->cameraToItem();
    return true;
}

// Without a 3D window the plan's camera takes the pose itself, as the 3D camera would
// hand it back: eye and target at height 0, the target as far from the eye as before.
void posizionaCameraPianta(MainWindow* win, cameraItem* cam, const sezioneDaSegmento::Posa& posa)
{
    const QLineF sguardo(posa.occhio, posa.bersaglio);
    qreal distanza = cam->getPositionCamera().distanceToPoint(cam->getObservedPoint());
    if (!(distanza > 0))
        distanza = sguardo.length();
    const QPointF osservato = posa.occhio + (sguardo.p2() - sguardo.p1()) * (distanza / sguardo.length());
    senzaNotifiche(cam, [&] {
        cam->setP1P2SceneNoUndo(posa.occhio, osservato);
        cam->setAltezzaCamera(0);
        cam->setAltezzaOsservato(0);
        cam->aggiornaPos();
    });
    cam->updateMarkers();
    cam->updateHandle();
    win->setWindowModified(true);
    cameraItem::fillUserFields(win);
}

}

void MainWindow::on_toolButton_Section_clicked()
{
    // The engine lets events through while it works: a section started from them would
    // move the camera and start a refresh under the running one.
    if (motoreVRInUso()) {
        utility::alertMessage(tr("La sezione non è stata fatta: è in corso il calcolo della vista vettoriale. "
                                 "Riprova quando è finito."));
        return;
    }
    if (m_statoSelezione != kSegmento || m_list_currentSelection.isEmpty()) {
        utility::alertMessage(tr("Deve essere selezionato un segmento per poterlo utilizzare come asse sezione!"));
        return;
    }
    auto* segmento = dynamic_cast<CTipoSegRec*>(m_list_currentSelection.first());
    if (!segmento) {
        utility::alertMessage(tr("Deve essere selezionato un segmento per poterlo utilizzare come asse sezione!"));
        return;
    }
    const QLineF linea = segmento->getLineaScene();

    DialogUsaAsseSez dialogo(this);
    const int verso = dialogo.exec();
    if (verso < DialogUsaAsseSez::kVersoBasso)
        return;

    const sezioneDaSegmento::Posa posa = sezioneDaSegmento::posa(linea, verso);
    cameraItem* cam = camera();
    if (!posizionaCamera3D(posa) && cam)
        posizionaCameraPianta(this, cam, posa);

    ui->toolButton_RefreshVR->animateClick();

    if (cam) {
        cam->setDistanzaMinima(sezioneDaSegmento::kDistanzaCamera);
        if (cam->distanzaMinima() > cam->distanzaMassima())
            cam->setDistanzaMassima(cam->distanzaMinima() * sezioneDaSegmento::kFattoreLontano);
        cam->setTipoProiezione(cameraItem::kAssonometria);
        cam->UpdateNearFar();
    }
    ui->comboBox_tipoproiezione->setCurrentIndex(cameraItem::kAssonometria);
}

void MainWindow::collegaSezioneVr()
{
    connect(ui->toolButton_Section, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Section_clicked);
}
