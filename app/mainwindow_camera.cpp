// The camera page and the 3D dock's camera strip: field edits as undoable camera
// changes, the field-angle and near-clip sliders, the dial that turns the eye, the
// projection, the navigation style, the camera's visibility and the background colours,
// and the small services the camera page and the 3D view share.
#include "app/mainwindow.h"

#include "RemoveHidden/vectorscene.h"
#include "app/formmainwindow.h"
#include "commands/changecameracommand.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/nondisponibile.h"
#include "core/prompter.h"
#include "core/senzanotifiche.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "styles/qclickslider.h"
#include "view3d/cameraitem.h"
#include "view3d/ogre3dwin.h"

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolBox>
#include <QUndoStack>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Ranges of the camera page's fields.
constexpr qreal kCoordinataMassimaCamera = 1e99;
// Lower bound for the near clip and the field width, so that zero and negative lengths are
// refused.
constexpr qreal kMinimoPositivoCamera = 0.001;
// In degrees. Both ends stay inside the open range 0 to 180, because the tangent of half the angle
// is zero at one limit and infinite at the other.
constexpr qreal kAngoloCampoMinimo = 1;
constexpr qreal kAngoloCampoMassimo = 179;
// The field slider at this value leaves the width as it is.
constexpr int kCentroSliderCampo = 50;
// The near clip the section slider gives: 2 d v / 100, never below this.
constexpr qreal kClipMinimoSezione = 0.1;
// With this factor the middle of the slider puts the near clip on the observed point: for a sight
// line d of 400, the value 50 gives 2 * 400 * 50 / 100 = 400, and 25 gives 200.
constexpr qreal kDoppioSezione = 2;
constexpr qreal kCentesimiSliderSezione = 100;
// The dial's zero puts the eye below the observed point on the screen.
constexpr qreal kQuartoGiroDial = 90;

// The 3D camera, or null while the view, its scene manager or the camera itself does not exist;
// callers must test the result. The name is checked with hasCamera first because getCamera throws
// for a name it does not know.
Ogre::Camera* cameraOgre()
{
    if (!m_ogreApp || !m_ogreApp->sceneManager() || !m_ogreApp->sceneManager()->hasCamera("myCam"))
        return nullptr;
    return m_ogreApp->sceneManager()->getCamera("myCam");
}

// The height of the first viewport over its width; 1 without one.
qreal rapportoVista()
{
    // Multiplying a field width by this ratio gives the height that keeps the picture undistorted:
    // a viewport of 1600 by 900 gives 0.5625.
    if (!m_ogreApp)
        return 1;
    Ogre::RenderWindow* finestra = m_ogreApp->getRenderWindow();
    if (finestra && finestra->getNumViewports() > 0) {
        const Ogre::Viewport* vista = finestra->getViewport(0);
        // A viewport can have no width, and the test keeps the division from failing. The height
        // is converted to qreal first, since dividing two integers would give 0 for every view
        // wider than tall.
        if (vista->getActualWidth() > 0)
            return qreal(vista->getActualHeight()) / vista->getActualWidth();
    }
    return 1;
}

void aggiornaFinestra3D()
{
    if (m_ogreApp)
        m_ogreApp->requestFrame();
}

// The camera's end `indice` (0 the eye) at scene point `p`.
void spostaEstremoCamera(cameraItem* c, int indice, QPointF p)
{
    // The line is kept in the item's own coordinates, so the scene point is mapped before it
    // replaces one end; the other end stays as it was.
    QLineF l = c->line();
    if (indice == 0)
        l.setP1(c->mapFromScene(p));
    else
        l.setP2(c->mapFromScene(p));
    c->setLine(l);
    // Both calls follow setLine, so that they work from the moved end and not from the old one.
    c->updateHandle();
    c->UpdateNearFar();
}

} // namespace

// ---- services -------------------------------------------------------------------------------

void MainWindow::setTipoProiezione(int index)
{
    if (ui && ui->toolBox_Tipoproiezione) {
        // Its signals are blocked and let go at once, as they always were here.
        ui->toolBox_Tipoproiezione->blockSignals(true);
        ui->toolBox_Tipoproiezione->blockSignals(false);
    }
    // The plan camera takes the new projection first, because the 3D view below is handed that
    // same camera to apply.
    if (camera())
        camera()->setTipoProiezione(index);
    // The 3D view serves one main window at a time; the test keeps this window from changing the
    // projection shown for another.
    if (m_ogreApp && m_ogreApp->getMainWindow() == this && camera())
        m_ogreApp->applicaProiezione(camera());
}

// With its signals on, setValue would emit valueChanged and run the preview, which in perspective
// writes the slider's value into the camera as its angle. The blocker restores the former signal
// state when it goes out of scope.
void MainWindow::setSliderFieldAngle(int value)
{
    if (!ui || !ui->horizontalSlider_angolocampo)
        return;
    const QSignalBlocker muto(ui->horizontalSlider_angolocampo);
    ui->horizontalSlider_angolocampo->setValue(value);
}

// Unblocked, the new value would come back through the section slider's handler and move the
// camera's near clip.
void MainWindow::setSliderDistanzaSezione(int value)
{
    if (!ui || !ui->horizontalSlider_sezione)
        return;
    const QSignalBlocker muto(ui->horizontalSlider_sezione);
    ui->horizontalSlider_sezione->setValue(value);
}

bool MainWindow::isPerspective() const
{
    // Index 0 is the perspective. A form or combo that does not exist yet answers false, the same
    // as orthographic.
    return ui && ui->comboBox_tipoproiezione && ui->comboBox_tipoproiezione->currentIndex() == 0;
}

bool MainWindow::proiezioneOrtogonale() const
{
    // The camera actually drawn is asked first, and the plan camera's stored projection counts
    // only without it. With neither camera the answer is false.
    if (Ogre::Camera* c = cameraOgre())
        return c->getProjectionType() == Ogre::PT_ORTHOGRAPHIC;
    return camera() && camera()->tipoproiezione() == cameraItem::kAssonometria;
}

void MainWindow::scartaComandoInSospeso()
{
    if (!changeUndoAction)
        return;
    // The old camera has to come back before the command is deleted, since the command is what
    // restores it. A pending command of another type makes the cast null and is only deleted.
    if (auto* comando = dynamic_cast<ChangeCameraCommand*>(changeUndoAction))
        comando->ripristina();
    delete changeUndoAction;
    // Cleared so that a later slider release finds nothing to push and the command cannot be
    // deleted twice.
    changeUndoAction = nullptr;
}

// ---- field edits ----------------------------------------------------------------------------

void MainWindow::modificaCampoCamera(QLineEdit* campo, const MyFormatter& formato, qreal minimo, qreal massimo,
                                     void (*applica)(cameraItem*, qreal))
{
    // The camera before the edit. It is held here because camera() may answer a different item
    // once the command has been made.
    cameraItem* prima = camera();
    if (!prima || !campo)
        return;
    senzaNotifiche(prima, [&] {
        // QLineEdit emits editingFinished on Return and also when the focus leaves, so merely
        // passing through a field arrives here. Without the isModified test each such visit would
        // add an undo entry.
        if (campo->text().isEmpty() || !campo->isModified())
            return;
        qreal valore = 0;
        // The value is checked before any command exists, so a refused entry leaves the camera and
        // the undo stack untouched.
        if (!formato.lineEditToReal(campo, minimo, massimo, valore))
            return;
        // The command is made before the change and camera() is asked again after it: the edit
        // belongs on the copy, while `prima` keeps the state that undo returns to.
        auto* comando = new ChangeCameraCommand(prima, this);
        cameraItem* copia = camera();
        // The copy needs its own senzaNotifiche, as the outer call was given only `prima`.
        senzaNotifiche(copia, [&] { applica(copia, valore); });
        // The stack takes ownership of the command and calls its redo() at once, when the edit is
        // already in place.
        undoStack->push(comando);
    });
}

void MainWindow::on_lineEdit_XCamera_editingFinished()
{
    // The lambda captures nothing, because modificaCampoCamera takes a plain function pointer. The
    // coordinate to keep is therefore read from the camera passed in, here the eye's y.
    modificaCampoCamera(ui->lineEdit_XCamera, FormatCoordinate(), -kCoordinataMassimaCamera, kCoordinataMassimaCamera,
                        [](cameraItem* c, qreal v) { spostaEstremoCamera(c, 0, QPointF(v, c->getP1Scene().y())); });
}

// Typing 250 puts the eye at scene y -250 and keeps its x.
void MainWindow::on_lineEdit_YCamera_editingFinished()
{
    // The user reads plan y upwards; the scene's grows downwards.
    modificaCampoCamera(ui->lineEdit_YCamera, FormatCoordinate(), -kCoordinataMassimaCamera, kCoordinataMassimaCamera,
                        [](cameraItem* c, qreal v) { spostaEstremoCamera(c, 0, QPointF(c->getP1Scene().x(), -v)); });
}

void MainWindow::on_lineEdit_ZCamera_editingFinished()
{
    // The height is no part of the plan line, so neither the line nor its handles are touched.
    modificaCampoCamera(ui->lineEdit_ZCamera, FormatCoordinate(), -kCoordinataMassimaCamera, kCoordinataMassimaCamera,
                        [](cameraItem* c, qreal v) { c->setAltezzaCamera(v); });
}

void MainWindow::on_lineEdit_XOsservato_editingFinished()
{
    // End 1 of the camera's line is the observed point; the eye at end 0 stays where it is.
    modificaCampoCamera(ui->lineEdit_XOsservato, FormatCoordinate(), -kCoordinataMassimaCamera,
                        kCoordinataMassimaCamera,
                        [](cameraItem* c, qreal v) { spostaEstremoCamera(c, 1, QPointF(v, c->getP2Scene().y())); });
}

// The sign is turned as for the eye's y: a typed 250 becomes scene y -250.
void MainWindow::on_lineEdit_YOsservato_editingFinished()
{
    modificaCampoCamera(ui->lineEdit_YOsservato, FormatCoordinate(), -kCoordinataMassimaCamera,
                        kCoordinataMassimaCamera,
                        [](cameraItem* c, qreal v) { spostaEstremoCamera(c, 1, QPointF(c->getP2Scene().x(), -v)); });
}

void MainWindow::on_lineEdit_ZOsservato_editingFinished()
{
    modificaCampoCamera(ui->lineEdit_ZOsservato, FormatCoordinate(), -kCoordinataMassimaCamera,
                        kCoordinataMassimaCamera, [](cameraItem* c, qreal v) { c->setAltezzaOsservato(v); });
}

void MainWindow::on_lineEdit_DistanzaMinima_editingFinished()
{
    modificaCampoCamera(ui->lineEdit_DistanzaMinima, FormatLunghezza(), kMinimoPositivoCamera,
                        kCoordinataMassimaCamera, [](cameraItem* c, qreal v) {
                            c->setDistanzaMinima(v);
                            // Called after the distance is stored, so that it works from the new
                            // value.
                            c->UpdateNearFar();
                        });
}

void MainWindow::on_lineEdit_DistanzaMassima_editingFinished()
{
    // The far clip never stands before the near one.
    const qreal minimo = camera() ? camera()->distanzaMinima() : kMinimoPositivoCamera;
    // With the near clip at 50, a typed 30 is refused. Without a camera the fallback bound has no
    // effect, since modificaCampoCamera then returns at once.
    modificaCampoCamera(ui->lineEdit_DistanzaMassima, FormatLunghezza(), minimo, kCoordinataMassimaCamera,
                        [](cameraItem* c, qreal v) {
                            c->setDistanzaMassima(v);
                            c->UpdateNearFar();
                        });
}

void MainWindow::on_lineEdit_AngoloCampo_editingFinished()
{
    modificaCampoCamera(ui->lineEdit_AngoloCampo, FormatAngle(), kAngoloCampoMinimo, kAngoloCampoMassimo,
                        [](cameraItem* c, qreal v) { c->setAngoloCampo(v); });
}

void MainWindow::on_lineEdit_AmpiezzaCampo_editingFinished()
{
    modificaCampoCamera(ui->lineEdit_AmpiezzaCampo, FormatLunghezza(), kMinimoPositivoCamera,
                        kCoordinataMassimaCamera, [](cameraItem* c, qreal v) { c->setAmpiezzaCampo(v); });
}

// ---- field-angle slider ----------------------------------------------------------------------

void MainWindow::anteprimaAngoloCampo(int value, bool ancheA50)
{
    // Previews one slider value on the 3D camera. In orthographic the plan camera's width is only
    // read, so every step of a drag scales the same starting width and the steps do not compound;
    // in perspective the angle is stored in the camera straight away.
    Ogre::Camera* c = cameraOgre();
    if (!c || !camera())
        return;
    if (c->getProjectionType() == Ogre::PT_ORTHOGRAPHIC) {
        // At the centre the factor is 1 and there is nothing to scale. A slider press passes
        // `ancheA50` as true, so the window is set even then; a value change passes false.
        if (value == kCentroSliderCampo && !ancheA50)
            return;
        // For a width of 800 the value 75 gives 800 * 75 / 50 = 1200, and 25 gives 400. With a
        // view ratio of 0.5 the first window is 1200 by 600.
        const qreal larghezza = camera()->ampiezzaCampo() * value / kCentroSliderCampo;
        c->setOrthoWindow(Ogre::Real(larghezza), Ogre::Real(larghezza * rapportoVista()));
        c->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
    } else {
        // The slider counts whole degrees and Ogre takes the vertical angle in radians, so 60
        // becomes about 1.047.
        c->setFOVy(Ogre::Radian(float(value) * float(kRadiantiPerGrado)));
        camera()->setAngoloCampo(value);
    }
    aggiornaFinestra3D();
}

void MainWindow::on_horizontalSlider_angolocampo_valueChanged(int value)
{
    anteprimaAngoloCampo(value, false);
}

void MainWindow::on_horizontalSlider_angolocampo_sliderPressed()
{
    if (!camera() || !ui->horizontalSlider_angolocampo)
        return;
    // A press alone need not change the value, so valueChanged may not fire; the preview is asked
    // for here with the centre included.
    senzaNotifiche(camera(), [&] { anteprimaAngoloCampo(ui->horizontalSlider_angolocampo->value(), true); });
}

void MainWindow::on_horizontalSlider_angolocampo_sliderReleased()
{
    cameraItem* c = camera();
    if (!c || !ui->horizontalSlider_angolocampo)
        return;
    const int valore = ui->horizontalSlider_angolocampo->value();
    // Only the orthographic width still has to be stored at the release; in perspective the
    // preview has already stored the angle.
    if (proiezioneOrtogonale()) {
        // The width previewed becomes the camera's, and the slider starts again from it.
        c->setAmpiezzaCampo(c->ampiezzaCampo() * valore / kCentroSliderCampo);
        // The stored width now includes the slider's factor, so the slider must return to the
        // centre or the next drag would apply it again. From 800, a release at 75 stores 1200, and
        // the value 50 then stands for 1200.
        if (valore != kCentroSliderCampo)
            setSliderFieldAngle(kCentroSliderCampo);
        setWindowModified(true);
    }
    // The preview does not refresh the fields, so they catch up here, in both projections.
    cameraItem::fillUserFields(this);
}

// ---- dial and section slider -------------------------------------------------------------------

void MainWindow::on_dial_angolocamera_valueChanged(int value)
{
    cameraItem* c = camera();
    if (!c)
        return;
    const QPointF osservato = c->getP2Scene();
    // The distance is measured before the move and used as the radius, so the turn keeps the eye
    // as far from the observed point as it was. If the two points coincide, the radius is 0 and
    // the eye stays put.
    const qreal d = QLineF(c->getP1Scene(), osservato).length();
    // Scene y grows downwards, so 90 degrees points down the screen. The value 0 gives the offset
    // (0, d), below the observed point; the value 90 gives 180 degrees and (-d, 0), to its left.
    const qreal angolo = (value + kQuartoGiroDial) * kRadiantiPerGrado;
    c->setP1SceneNoUndo(osservato + d * QPointF(std::cos(angolo), std::sin(angolo)));
    if (m_ogreApp && m_ogreApp->getMainWindow() == this)
        m_ogreApp->setCameraUpdate(c);
    c->UpdateNearFar();
    c->updateHandle();
    c->aggiornaCampiPannello();
    setWindowModified(true);
}

void MainWindow::on_horizontalSlider_sezione_sliderPressed()
{
    // A command left from an earlier press is undone and removed first, so that at most one is
    // pending.
    scartaComandoInSospeso();
    // Made before the first movement, so that it holds the camera as it was before the drag. The
    // window owns it until the release pushes it; without a camera there is none and the release
    // does nothing.
    if (camera())
        changeUndoAction = new ChangeCameraCommand(camera(), this);
}

void MainWindow::on_horizontalSlider_sezione_valueChanged(int value)
{
    cameraItem* c = camera();
    if (!m_ogreApp || m_ogreApp->getMainWindow() != this || !c)
        return;
    const qreal d = QLineF(c->getP1Scene(), c->getP2Scene()).length();
    // The lower limit is applied first and the far clip last, so the far clip wins if the two
    // conflict. With d = 400, the value 25 gives 200, the value 0 gives 0.1, and a far clip of 150
    // cuts the 200 down to 150.
    const qreal vicino =
        std::min(std::max(kDoppioSezione * d * value / kCentesimiSliderSezione, kClipMinimoSezione), c->distanzaMassima());
    c->setDistanzaMinima(vicino);
    m_ogreApp->setCameraUpdate(c);
    // Written after setCameraUpdate, so that the slider's distance is the last one given to
    // "myCam".
    if (Ogre::Camera* ogre = cameraOgre())
        ogre->setNearClipDistance(Ogre::Real(vicino));
    c->UpdateNearFar();
    cameraItem::fillUserFields(this);
}

void MainWindow::on_horizontalSlider_sezione_sliderReleased()
{
    // The cast gives null both when nothing is pending and when the pending command is of another
    // type; neither is pushed.
    auto* comando = dynamic_cast<ChangeCameraCommand*>(changeUndoAction);
    if (!comando)
        return;
    // The undo stack owns the command from the push on. Keeping the pointer would let the next
    // press delete a command that the stack still holds.
    changeUndoAction = nullptr;
    undoStack->push(comando);
}

// ---- projection and navigation -----------------------------------------------------------------

void MainWindow::on_comboBox_tipoproiezione_currentIndexChanged(int index)
{
    // QComboBox reports index -1 when it has no current entry, for instance after being cleared;
    // that is no projection.
    cameraItem* prima = camera();
    if (!prima || index < 0)
        return;
    senzaNotifiche(prima, [&] {
        // While undo is suspended the projection still changes, but no entry is made. Otherwise
        // the command must come before the change, to keep the old camera.
        ChangeCameraCommand* comando = sospendiUndoRedo() ? nullptr : new ChangeCameraCommand(prima, this);
        // The centre leaves the width unscaled, so a position left over from choosing an angle
        // does not count as a width factor.
        setSliderFieldAngle(kCentroSliderCampo);
        // camera() is asked again here, because making the command may have replaced the item in
        // `prima`.
        senzaNotifiche(camera(), [&] { setTipoProiezione(index); });
        if (comando)
            undoStack->push(comando);
    });
}

void MainWindow::on_toolBox_Tipoproiezione_currentChanged(int index)
{
    // The projection pages are 1 and 2; the geometry page changes nothing.
    cameraItem* prima = camera();
    // Page 1 becomes projection 0, the perspective, and page 2 becomes projection 1, the
    // orthographic.
    if (!prima || index < 1 || index > 2)
        return;
    senzaNotifiche(prima, [&] {
        auto* comando = new ChangeCameraCommand(prima, this);
        camera()->setTipoProiezione(index - 1);
        if (ui->comboBox_tipoproiezione) {
            // Without the blocker the combo's own handler would run and push a second command for
            // the same choice.
            const QSignalBlocker muto(ui->comboBox_tipoproiezione);
            ui->comboBox_tipoproiezione->setCurrentIndex(index - 1);
        }
        undoStack->push(comando);
    });
}

void MainWindow::on_radioButton_Orbital_clicked()
{
    if (!m_ogreApp || m_ogreApp->getMainWindow() != this)
        return;
    m_ogreApp->setModeNavigation(OgreBites::CS_ORBIT);
    // The camera is handed over after the style is set, so that the view takes it up in the
    // orbital style.
    m_ogreApp->setCameraUpdate(camera());
}

void MainWindow::on_radioButton_Personal_clicked()
{
    // Only the style changes here; unlike the orbital choice, the camera is not handed over again.
    if (m_ogreApp && m_ogreApp->getMainWindow() == this)
        m_ogreApp->setModeNavigation(OgreBites::CS_MANUAL);
}

// ---- visibility and colours ----------------------------------------------------------------------

void MainWindow::on_checkBox_camera_visibile_clicked(bool checked)
{
    cameraItem* c = camera();
    if (!c)
        return;
    // The choice is kept in the camera as its own flag, apart from the visibility of the graphics
    // item set next.
    c->setVedicamera(checked);
    c->setVisible(checked);
    // The camera's lines can be chosen only while the camera itself is shown.
    if (ui->checkBox_lineeCamera)
        ui->checkBox_lineeCamera->setEnabled(checked);
    c->update();
}

void MainWindow::on_checkBox_lineeCamera_clicked(bool checked)
{
    cameraItem* c = camera();
    if (!c)
        return;
    // Taken before the flag changes: once the lines are off, the bounds may no longer cover where
    // they were drawn, and traces could stay on the plan. The children's rectangle is in item
    // coordinates, so it is mapped to the scene before the two are joined.
    const QRectF area = c->sceneBoundingRect() | c->mapRectToScene(c->childrenBoundingRect());
    c->setVediLineeCamera(checked);
    c->update();
    if (QGraphicsScene* scena = c->scene())
        scena->invalidate(area, QGraphicsScene::AllLayers);
}

void MainWindow::on_pushButton_ColoreSfondo_clicked()
{
    cameraItem* c = camera();
    if (!m_ogreApp || m_ogreApp->getMainWindow() != this || !c)
        return;
    const QColor colore = Prompter::current()->chooseColor(c->coloreFondo(), this);
    // A cancelled choice comes back as an invalid colour and changes nothing.
    if (!colore.isValid())
        return;
    c->setColoreFondo(colore);
    // The colour goes both to this camera and to the global parameters, with its alpha.
    gPOG.coloreSfondo3D = colore.rgba();
    m_ogreApp->setColorBackground3D(colore);
    usaRenderOneFrame();
    ui->pushButton_ColoreSfondo->setColor(colore);
    ui->pushButton_ColoreSfondo->update();
    setWindowModified(true);
}

void MainWindow::on_pushButton_ColoreSfondo_2_clicked()
{
    cameraItem* c = camera();
    if (!c)
        return;
    const QColor colore = Prompter::current()->chooseColor(c->coloreFondoVettoriale(), this);
    if (!colore.isValid())
        return;
    c->setColoreFondoVettoriale(colore);
    gPOG.coloreSfondoVR = colore.rgba();
    // The vector scene is optional: the colour is kept in the camera and the global parameters
    // even when there is none. Unlike the 3D background, this choice needs no 3D view.
    if (m_vectorScene)
        m_vectorScene->setBackgroundBrush(colore);
    ui->pushButton_ColoreSfondo_2->setColor(colore);
    ui->pushButton_ColoreSfondo_2->update();
    setWindowModified(true);
}

void MainWindow::on_pushButton_ColoreLuceAmbiente_clicked()
{
    const QColor colore = Prompter::current()->chooseColor(QColor::fromRgba(luceAmbiente.colore), this);
    if (!colore.isValid())
        return;
    // rgb() stores the colour as fully opaque, whereas the two backgrounds keep their alpha
    // through rgba(). It is stored before applicaLuceAmbiente, which is not passed the colour.
    luceAmbiente.colore = colore.rgb();
    ui->pushButton_ColoreLuceAmbiente->setColor(colore);
    ui->pushButton_ColoreLuceAmbiente->update();
    if (m_ogreApp && m_ogreApp->getMainWindow() == this) {
        m_ogreApp->applicaLuceAmbiente();
        usaRenderOneFrame();
    }
    setWindowModified(true);
}

// Must run once, after the form has made its controls. A second run would connect the handlers
// again, and one field edit would then run its handler twice.
void MainWindow::collegaCamera()
{
    connect(ui->lineEdit_XCamera, &QLineEdit::editingFinished, this, &MainWindow::on_lineEdit_XCamera_editingFinished);
    connect(ui->lineEdit_YCamera, &QLineEdit::editingFinished, this, &MainWindow::on_lineEdit_YCamera_editingFinished);
    connect(ui->lineEdit_ZCamera, &QLineEdit::editingFinished, this, &MainWindow::on_lineEdit_ZCamera_editingFinished);
    connect(ui->lineEdit_XOsservato, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_XOsservato_editingFinished);
    connect(ui->lineEdit_YOsservato, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_YOsservato_editingFinished);
    connect(ui->lineEdit_ZOsservato, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_ZOsservato_editingFinished);
    connect(ui->lineEdit_DistanzaMinima, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_DistanzaMinima_editingFinished);
    connect(ui->lineEdit_DistanzaMassima, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_DistanzaMassima_editingFinished);
    connect(ui->lineEdit_AngoloCampo, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_AngoloCampo_editingFinished);
    connect(ui->lineEdit_AmpiezzaCampo, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_AmpiezzaCampo_editingFinished);
    connect(ui->horizontalSlider_angolocampo, &QAbstractSlider::sliderPressed, this,
            &MainWindow::on_horizontalSlider_angolocampo_sliderPressed);
    connect(ui->horizontalSlider_angolocampo, &QAbstractSlider::valueChanged, this,
            &MainWindow::on_horizontalSlider_angolocampo_valueChanged);
    connect(ui->horizontalSlider_angolocampo, &QAbstractSlider::sliderReleased, this,
            &MainWindow::on_horizontalSlider_angolocampo_sliderReleased);
    connect(ui->dial_angolocamera, &QAbstractSlider::valueChanged, this,
            &MainWindow::on_dial_angolocamera_valueChanged);
    // The three section slider signals work as one drag: the press makes the command, the value
    // changes move the near clip, and the release pushes the command.
    connect(ui->horizontalSlider_sezione, &QAbstractSlider::sliderPressed, this,
            &MainWindow::on_horizontalSlider_sezione_sliderPressed);
    connect(ui->horizontalSlider_sezione, &QAbstractSlider::valueChanged, this,
            &MainWindow::on_horizontalSlider_sezione_valueChanged);
    connect(ui->horizontalSlider_sezione, &QAbstractSlider::sliderReleased, this,
            &MainWindow::on_horizontalSlider_sezione_sliderReleased);
    // This signal also fires when code changes the index, which is why the tool box handler blocks
    // the combo while setting it.
    connect(ui->comboBox_tipoproiezione, &QComboBox::currentIndexChanged, this,
            &MainWindow::on_comboBox_tipoproiezione_currentIndexChanged);
    connect(ui->toolBox_Tipoproiezione, &QToolBox::currentChanged, this,
            &MainWindow::on_toolBox_Tipoproiezione_currentChanged);
    // The buttons use clicked, which Qt emits for a user's click but not for setChecked, so code
    // that brings the page up to date does not run these handlers.
    connect(ui->radioButton_Orbital, &QAbstractButton::clicked, this, &MainWindow::on_radioButton_Orbital_clicked);
    connect(ui->radioButton_Personal, &QAbstractButton::clicked, this, &MainWindow::on_radioButton_Personal_clicked);
    connect(ui->checkBox_camera_visibile, &QAbstractButton::clicked, this,
            &MainWindow::on_checkBox_camera_visibile_clicked);
    connect(ui->checkBox_lineeCamera, &QAbstractButton::clicked, this, &MainWindow::on_checkBox_lineeCamera_clicked);
    connect(ui->pushButton_ColoreSfondo, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_ColoreSfondo_clicked);
    connect(ui->pushButton_ColoreSfondo_2, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_ColoreSfondo_2_clicked);
    connect(ui->pushButton_ColoreLuceAmbiente, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_ColoreLuceAmbiente_clicked);
}
