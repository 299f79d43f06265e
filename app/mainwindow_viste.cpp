// The camera's views: the eight built-in views that frame the model, the saved views
// the user names and keeps with the document, the two combos that list them, and the
// command that aims the camera at a selected element.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "app/vistepredefinite.h"
#include "commands/changecameracommand.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "core/senzanotifiche.h"
#include "core/utilitytavem.h"
#include "scene/scene.h"
#include "view3d/cameraitem.h"
#include "view3d/mycameraman.h"
#include "view3d/ogre3dwin.h"

#include <OgreAxisAlignedBox.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// An empty model is looked at as a sphere of this radius around this height.
constexpr qreal kAltezzaModelloVuoto = 180;
constexpr qreal kRaggioModelloVuoto = 1000;
// A view distance below the first is taken for none and replaced by the second.
constexpr qreal kDistanzaVistaMinima = 10;
constexpr qreal kDistanzaVistaRiserva = 1000;
// The top and bottom views stand this far off the target in plan, so that the sight
// line has a direction.
constexpr qreal kScostamentoVerticale = 0.01;
// The near clip after a view: a tenth of the distance left before the model, at least 1.
constexpr qreal kClipVistaMinimo = 1;
constexpr qreal kDecimoClipVista = 10;
// Half of the field angle's complement, degrees to radians.
constexpr qreal kQuartoGiroViste = 90;
// Orthographic views frame models smaller than this many natural-scale units.
constexpr qreal kScalaOrtogonaleViste = 100;

// Both combos list the built-in views first and the saved ones after them, so an index from
// kNumero upwards is a saved view. Only those can be changed or deleted.
void abilitaGestioneVista(Ui::MainWindow* ui, int indice)
{
    const bool salvata = indice >= vistePredefinite::kNumero;
    ui->toolButton_ModificaVista->setEnabled(salvata);
    ui->toolButton_CancellaVista->setEnabled(salvata);
}

} // namespace

// ---- the camera's projection and views ---------------------------------------------------------

void MainWindow::aggiornaAmpiezzaCampo()
{
    // The view may belong to another window, whose projection must not follow this camera.
    if (m_ogreApp && m_ogreApp->getMainWindow() == this && camera())
        m_ogreApp->applicaProiezione(camera());
}

// Moves the camera to the view at this combo index. It measures the model's box, works out a
// distance that frames it, places eye and target, and then sets the clip distances. No undo entry
// is made here: the combo's handler wraps the call in one.
void MainWindow::cambiaVista3D(int index)
{
    cameraItem* cam = camera();
    if (!m_ogreApp || m_ogreApp->getMainWindow() != this || !cam || index < 0)
        return;
    // The last valid index is kNumero + savedView.size() - 1; the at() further down relies on this
    // check.
    if (index >= vistePredefinite::kNumero + savedView.size())
        return;
    // A model without entities has a null box: it is looked at as an empty one.
    const Ogre::AxisAlignedBox box = m_ogreApp->mergedBoundingBox();
    // An infinite box has no centre to aim at, so the method leaves before it touches the camera.
    if (box.isInfinite())
        return;
    // Distance and height difference are read now because both heights are overwritten below.
    // Autocentre needs the old difference to put the eye back at its relative height.
    const qreal c = qreal(cam->getPositionCamera().distanceToPoint(cam->getObservedPoint()));
    const qreal k = cam->altezzaCamera() - cam->altezzaOsservato();
    if (Ogre::SceneManager* scena = m_ogreApp->sceneManager(); scena && scena->hasCamera("myCam"))
        scena->getCamera("myCam")->setAutoAspectRatio(true);

    qreal cx = 0, cz = 0, cy = kAltezzaModelloVuoto, m = kRaggioModelloVuoto;
    Ogre::Vector3 s = Ogre::Vector3::ZERO;
    // For a null or zero-sized box the defaults above stay: the target is the plan origin at
    // height 180, the radius 1000, and the size s zero.
    if (box.isFinite() && box.getSize() != Ogre::Vector3::ZERO) {
        const Ogre::Vector3 centro = box.getCenter();
        cx = centro.x;
        cy = centro.y;
        cz = centro.z;
        // Half the box's diagonal, the radius of the sphere around it. A box of 600 x 300 x 200
        // gives the length of (300, 150, 100), which is 350.
        m = box.getHalfSize().length();
        s = box.getSize();
    }
    // Eye and target start level at the model's centre, which is all the front, back and side
    // views need. The top, bottom and oblique cases raise or lower the eye afterwards.
    cam->setAltezzaCamera(cy);
    cam->setAltezzaOsservato(cy);
    // Passing through manual makes the camera man enter the orbit style anew, rather than be given
    // the style it already has.
    if (myCameraMan* orbita = m_ogreApp->cameraMan(); orbita && orbita->getStyle() == OgreBites::CS_ORBIT) {
        orbita->setStyle(OgreBites::CS_MANUAL);
        orbita->setStyle(OgreBites::CS_ORBIT);
    }
    // A parallel projection does not shrink with distance, so the field width does the framing:
    // the sphere's diameter, 700 for a radius of 350. With scalaNaturale at 10 this applies to
    // radii below 1000.
    if (cam->tipoproiezione() == cameraItem::kAssonometria && m < gPOF.scalaNaturale * kScalaOrtogonaleViste) {
        cam->setAmpiezzaCampo(2 * m);
        aggiornaAmpiezzaCampo();
        cameraItem::fillUserFields(this);
    }

    // The plan's Y is the model's z. The point is turned into the camera item's own coordinates,
    // the ones line() and setP1P2NoUndo() work in.
    const QPointF p = cam->mapFromScene(QPointF(cx, cz));
    // Distance needed per unit of half extent: the tangent of 90 degrees less half the field
    // angle. A field of 60 degrees gives tan 60, about 1.73, so an extent of 600 fills the field
    // from about 520 away.
    const qreal q = std::tan((kQuartoGiroViste - cam->angoloCampo() / 2) * kRadiantiPerGrado);
    const qreal sx = s.x, sy = s.y, sz = s.z;
    // Autocentre and the saved views keep this distance; the cases with a sight line of their own
    // replace it.
    qreal d = c;
    QPointF occhio;
    bool conLinea = true;
    switch (index) {
    case vistePredefinite::kFronte:
    case vistePredefinite::kRetro:
        // Half the depth brings the eye to the near face, and the second term backs off until the
        // larger of width and height fits. With 600 x 300 x 200 and a field of 60 degrees, d is
        // 100 + 520 = 620.
        d = std::abs(sz / 2) + q * std::max(sx, sy) / 2;
        break;
    case vistePredefinite::kSinistra:
    case vistePredefinite::kDestra:
        d = q * std::max(sy, sz) / 2 + std::abs(sx);
        break;
    case vistePredefinite::kSopra:
    case vistePredefinite::kSotto:
        d = std::abs(sy / 2) + q * std::max(sx, sz) / 2;
        break;
    case vistePredefinite::kObliquo:
        // The eye is later shifted by d / 2 along each of the three axes, so it stands at about
        // 0.87 of d. For a diagonal of 700 that is 606, well outside the sphere of radius 350.
        d = s.length();
        break;
    default:
        conLinea = false;
        break;
    }
    // An empty model has no size, so the front, side, top and oblique formulas give 0, which would
    // put the eye on the target; 1000 is used instead.
    if (conLinea && index != vistePredefinite::kSotto && d < kDistanzaVistaMinima)
        d = kDistanzaVistaRiserva;
    // In plan the front lies towards positive Y and the right towards positive X; back and left
    // are their opposites.
    switch (index) {
    case vistePredefinite::kFronte: occhio = p + QPointF(0, d); break;
    case vistePredefinite::kSinistra: occhio = p - QPointF(d, 0); break;
    case vistePredefinite::kDestra: occhio = p + QPointF(d, 0); break;
    case vistePredefinite::kRetro: occhio = p - QPointF(0, d); break;
    case vistePredefinite::kSopra:
        occhio = p + QPointF(0, kScostamentoVerticale);
        cam->setAltezzaCamera(cam->altezzaOsservato() + d);
        break;
    case vistePredefinite::kSotto:
        occhio = p + QPointF(0, kScostamentoVerticale);
        cam->setAltezzaCamera(cam->altezzaOsservato() - d);
        break;
    case vistePredefinite::kObliquo:
        occhio = p + QPointF(d / 2, d / 2);
        cam->setAltezzaCamera(cam->altezzaOsservato() + d / 2);
        break;
    default:
        break;
    }

    if (conLinea) {
        cam->setP1P2NoUndo(occhio, p);
        // The far limit passes the model with room to spare: with d 620 and radius 350 it is 1320,
        // while the sphere ends at 970.
        cam->setDistanzaMassima(2 * m + d);
    } else if (index == vistePredefinite::kAutocentra) {
        // The eye keeps its offset from the target, in plan and in height.
        const QLineF l = cam->line();
        // The line is read before it is replaced, and its offset is carried to the new target. The
        // height difference k goes back in next, since both heights were levelled above.
        cam->setP1P2NoUndo(p + (l.p1() - l.p2()), p);
        cam->setAltezzaCamera(k + cam->altezzaOsservato());
        cam->updateMarkers();
        cam->updateHandle();
        cam->UpdateNearFar();
        // Pending events run before the camera is handed to the view. User input stays queued, so
        // no click can start another view change halfway through this one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_ogreApp->setCameraUpdate(cam);
    } else {
        // The saved view is copied into the working camera, so later moves of the camera leave the
        // saved item alone.
        cam->clone(savedView.at(index - vistePredefinite::kNumero));
    }
    // Autocentre has done these steps in its own branch.
    if (index != vistePredefinite::kAutocentra) {
        m_ogreApp->setCameraUpdate(cam);
        cam->updateMarkers();
        cam->updateHandle();
        cam->UpdateNearFar();
    }
    // With d 620 and radius 350 the near limit is 27, a tenth of the gap before the sphere. An eye
    // inside the sphere gives a negative gap, and the limit stays at 1.
    cam->setDistanzaMinima(std::max(kClipVistaMinimo, (d - m) / kDecimoClipVista));
    // "myCam" clips where the camera now does.
    m_ogreApp->setNearFar(cam);
    // Repeated because the near distance was changed after the earlier call.
    cam->UpdateNearFar();
}

// ---- the view combos and the saved views ------------------------------------------------------

void MainWindow::aggiornaComboViste()
{
    if (!ui || !ui->comboBox_vista || !ui->comboBox_gestioneviste)
        return;
    // Filling the lists is no user edit: undo recording is suspended, and the previous state
    // returns on every way out.
    const QScopedValueRollback<bool> sospeso(m_SospendiUndoRedo, true);
    for (QComboBox* combo : {ui->comboBox_vista, ui->comboBox_gestioneviste}) {
        const QSignalBlocker muto(combo);
        // Removing from the end down to kNumero leaves the built-in entries alone. The saved views
        // follow in list order, which keeps combo index = kNumero + position in savedView; the
        // other methods count on it.
        while (combo->count() > vistePredefinite::kNumero)
            combo->removeItem(combo->count() - 1);
        for (const cameraItem* vista : std::as_const(savedView))
            combo->addItem(vista->nomeVista());
    }
}

void MainWindow::on_comboBox_vista_activated(int index)
{
    cameraItem* prima = camera();
    if (!prima)
        return;
    // The command is built before the camera moves and pushed after. Pushing hands it to the undo
    // stack, which calls its redo() at once. While undo is suspended no command is made, but the
    // view still changes.
    senzaNotifiche(prima, [&] {
        ChangeCameraCommand* comando = sospendiUndoRedo() ? nullptr : new ChangeCameraCommand(prima, this);
        senzaNotifiche(camera(), [&] { cambiaVista3D(index); });
        if (comando)
            undoStack->push(comando);
    });
    {
        const QSignalBlocker muto(ui->comboBox_gestioneviste);
        ui->comboBox_gestioneviste->setCurrentIndex(index);
    }
    abilitaGestioneVista(ui, index);
    // The name comes from the view combo, which must already stand on this index.
    ui->lineEdit_NomeVista->setText(ui->comboBox_vista->currentText());
    usaRenderOneFrame();
    cameraItem::fillUserFields(this);
}

void MainWindow::on_comboBox_gestioneviste_activated(int index)
{
    // The view combo moves first because the handler reads its text. Setting the index from code
    // does not emit activated, hence the direct call.
    ui->comboBox_vista->setCurrentIndex(index);
    on_comboBox_vista_activated(index);
}

void MainWindow::on_toolButton_AggiungiVitsa_clicked()
{
    cameraItem* cam = camera();
    const QString nome = ui->lineEdit_NomeVista->text();
    if (nome.isEmpty()) {
        utility::alertMessage(tr("Manca il nome della vista"));
        return;
    }
    if (!cam)
        return;
    // The camera takes the name before it is cloned, so that both carry it.
    cam->setNomeVista(nome);
    auto* vista = static_cast<cameraItem*>(cam->newclone());
    // A saved view is kept apart from the drawing.
    if (QGraphicsScene* scena = vista->scene())
        scena->removeItem(vista);
    // Out of the scene and without a parent, the clone belongs to savedView alone, and
    // on_toolButton_CancellaVista_clicked() deletes it.
    vista->setParentItem(nullptr);
    vista->setNomeVista(nome);
    // The list and both combos grow together at the end, so the new view's position and its combo
    // index keep matching.
    savedView.append(vista);
    {
        const QScopedValueRollback<bool> sospeso(m_SospendiUndoRedo, true);
        ui->comboBox_vista->addItem(nome);
        ui->comboBox_gestioneviste->addItem(nome);
        const int nuova = ui->comboBox_vista->count() - 1;
        ui->comboBox_vista->setCurrentIndex(nuova);
        // The page shows the view just saved, ready to be changed or deleted: left on the
        // view chosen before, it would read as if the new view had that name.
        const QSignalBlocker muto(ui->comboBox_gestioneviste);
        ui->comboBox_gestioneviste->setCurrentIndex(nuova);
        abilitaGestioneVista(ui, nuova);
    }
    setWindowModified(true);
}

void MainWindow::on_toolButton_ModificaVista_clicked()
{
    const int i = ui->comboBox_gestioneviste->currentIndex();
    // Built-in views give a negative position and are refused here, as is a combo with nothing
    // selected.
    const int posizione = i - vistePredefinite::kNumero;
    if (posizione < 0 || posizione >= savedView.size() || !camera())
        return;
    const QString nome = ui->lineEdit_NomeVista->text();
    camera()->setNomeVista(nome);
    cameraItem* vista = savedView.at(posizione);
    // Here the copy runs from the camera to the saved view, the reverse of choosing one. The name
    // is written again afterwards, so it holds whatever the copy brings along.
    vista->clone(camera());
    vista->setNomeVista(nome);
    ui->comboBox_vista->setItemText(i, nome);
    ui->comboBox_gestioneviste->setItemText(i, nome);
    setWindowModified(true);
}

void MainWindow::on_toolButton_CancellaVista_clicked()
{
    // The index is read once, before the removals, because taking an entry out can change the
    // combo's current index.
    const int i = ui->comboBox_gestioneviste->currentIndex();
    const int posizione = i - vistePredefinite::kNumero;
    if (posizione < 0 || posizione >= savedView.size())
        return;
    {
        const QScopedValueRollback<bool> sospeso(m_SospendiUndoRedo, true);
        ui->comboBox_vista->removeItem(i);
        ui->comboBox_gestioneviste->removeItem(i);
    }
    // takeAt() removes the pointer from the list before the view is deleted, so no dangling entry
    // remains. Later views move down one place here as they did in the combos.
    delete savedView.takeAt(posizione);
    // Read again: the combo has settled on another entry, which may be a built-in view that cannot
    // be changed or deleted.
    abilitaGestioneVista(ui, ui->comboBox_gestioneviste->currentIndex());
    setWindowModified(true);
}

// ---- centring on an element --------------------------------------------------------------------

void MainWindow::on_actionCentra_vista_3D_su_elemento_triggered()
{
    cameraItem* cam = camera();
    if (!m_ogreApp || m_ogreApp->getMainWindow() != this || !cam || !m_scene)
        return;
    Ogre::SceneNode* nodo = nullptr;
    const QList<QGraphicsItem*> selezionati = m_scene->selectedItems();
    // The first selected main element whose entity hangs from a scene node wins; elements without
    // a 3D model are passed over.
    for (QGraphicsItem* item : selezionati) {
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        if (!elemento || !Scene::isElementoPrincipale(item) || !elemento->get3DOgreModel())
            continue;
        nodo = elemento->get3DOgreModel()->getParentSceneNode();
        if (nodo)
            break;
    }
    if (!nodo)
        return;
    const Ogre::Vector3 centro = Ogre3DWin::baricentroNodo(nodo);
    // Only the target is set here, in plan from x and z and in height from y; the eye is given no
    // new position, so the camera turns towards the element.
    cam->setP2SceneNoUndo(QPointF(centro.x, centro.z));
    cam->setAltezzaOsservato(centro.y);
    cam->updateMarkers();
    cam->updateHandle();
    // The sight line has a new length and direction, so the clip limits are made again before the
    // view takes the camera.
    cam->CreateNearFar();
    m_ogreApp->updateCamera();
    usaRenderOneFrame();
    // The camera is part of the document.
    setWindowModified(true);
    cameraItem::fillUserFields(this);
}

void MainWindow::collegaViste()
{
    // The activated signal comes only from a user's choice, so the setCurrentIndex() calls in
    // these handlers do not start a further view change.
    connect(ui->comboBox_vista, &QComboBox::activated, this, &MainWindow::on_comboBox_vista_activated);
    connect(ui->comboBox_gestioneviste, &QComboBox::activated, this, &MainWindow::on_comboBox_gestioneviste_activated);
    connect(ui->toolButton_AggiungiVitsa, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_AggiungiVitsa_clicked);
    connect(ui->toolButton_ModificaVista, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_ModificaVista_clicked);
    connect(ui->toolButton_CancellaVista, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_CancellaVista_clicked);
    connect(ui->actionCentra_vista_3D_su_elemento, &QAction::triggered, this,
            &MainWindow::on_actionCentra_vista_3D_su_elemento_triggered);
}
