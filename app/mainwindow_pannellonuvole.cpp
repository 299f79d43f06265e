// The handlers of the point-cloud page: the section's height, thickness, switches and
// colours, the clouds' height and rotations, and the point size. A slider or dial drag
// records one undo entry at its release; the live values in between only move the view.
#include "app/mainwindow.h"

#include "Dialog/dialogsceltacolori.h"
#include "app/formmainwindow.h"
#include "app/strumentinuvola.h"
#include "commands/comandicoloresezione.h"
#include "commands/comandinuvole.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "editing/utilitaediting.h"
#include "pointcloud/ctipocloudrec.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "view3d/ogre3dwin.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QDial>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>

namespace {

// Typed values beyond these are refused by the formatter.
constexpr qreal kQuotaSezioneMassima = 1e99;
// Zero and negative thicknesses are refused, so a typed section is at least 1 thick and at most
// 1000, both ends included in the range passed on.
constexpr qreal kSpessoreSezioneMinimo = 1;
constexpr qreal kSpessoreSezioneMassimo = 1000;
// Used with both signs: typed cloud heights run from -1000000 to 1000000.
constexpr qreal kQuotaNuvolaMassima = 1000000;
// Also used with both signs. It goes past a full turn, so the code that takes a typed angle must
// cope with values such as 400 or -400; quadranteDaAngolo folds them for the dial.
constexpr qreal kAngoloNuvolaMassimo = 400;

// The dials turn in 15-degree notches; the dial's 0 is the angle 270 and it runs the
// other way round, so that 270 on the dial is the cloud as imported (360).
constexpr int kTaccaQuadrante = 15;
// Integer half of a notch: remainders 0 to 7 fall back to the lower notch, 8 to 14 go up to the
// next one.
constexpr int kMetaTacca = 7;
constexpr int kGiroCompleto = 360;
constexpr int kSfasamentoQuadrante = 90;

// The notch nearest to `valore`.
int taccaQuadrante(int valore)
{
    int tacca = kTaccaQuadrante * (valore / kTaccaQuadrante);
    // For example 22 leaves 7 and stays at 15, while 23 leaves 8 and becomes 30. From 353 the
    // result is 360, not 0, so angoloDaTacca has to accept a full turn.
    if (valore % kTaccaQuadrante > kMetaTacca)
        tacca += kTaccaQuadrante;
    return tacca;
}

// The angle a notch stands for, in (0, 360].
int angoloDaTacca(int tacca)
{
    // Notch 0 gives -90 and ends as 270; notch 255 gives -345 and ends as 15; notch 270 gives
    // -360, which takes the two-turn branch and ends as 360 rather than 0. Notch 360 gives -450
    // and so 270, the same as notch 0.
    int angolo = -tacca - kSfasamentoQuadrante;
    if (angolo > kGiroCompleto)
        angolo -= kGiroCompleto;
    else if (angolo <= -kGiroCompleto)
        angolo += 2 * kGiroCompleto;
    else if (angolo < 0)
        angolo += kGiroCompleto;
    return angolo;
}

// The dial position that shows `angolo`, in [0, 360).
int quadranteDaAngolo(qreal angolo)
{
    // The inverse of angoloDaTacca, but without rounding to a notch. std::fmod keeps the sign of
    // its first argument, so a negative remainder needs one turn added: 360 gives -450, then -90,
    // then 270. An angle of 0 gives 270 too.
    const double posizione = std::fmod(-angolo - kSfasamentoQuadrante, double(kGiroCompleto));
    // The last modulo comes after the rounding because rounding can reach a full turn: 270.3 gives
    // -0.3, then 359.7, which rounds to 360 and must become 0.
    return int(std::lround(posizione < 0 ? posizione + kGiroCompleto : posizione)) % kGiroCompleto;
}

// Repaints the clouds of the plan that are not deleted.
void ridisegnaNuvole(Scene* scena)
{
    if (!scena)
        return;
    for (QGraphicsItem* item : scena->items()) {
        // The type test skips the other items of the plan before the costlier cast.
        if (item->type() != tipoItem(TYPE_CLOUD))
            continue;
        auto* cloud = dynamic_cast<CTipoCloudRec*>(item);
        if (cloud && !cloud->deleted())
            cloud->update();
    }
}

} // namespace

// ---- helpers of the page --------------------------------------------------------------------

namespace {

// Pointers to members of the form, not to widgets: the table can be constant and is resolved
// against a window's ui at each use.
struct AssePannello {
    QDial* Ui::MainWindow::*quadrante;
    QLineEdit* Ui::MainWindow::*campo;
};

// Indexed directly by the axis constants of CTipoCloudRec, so the rows must stay in the order of
// kAsseX, kAsseY and kAsseZ. There is no bounds check.
const AssePannello kAssi[] = {
    {&Ui::MainWindow::dial_cloud_rotX, &Ui::MainWindow::lineEdit_cloud_rotX},
    {&Ui::MainWindow::dial_cloud_rotY, &Ui::MainWindow::lineEdit_cloud_rotY},
    {&Ui::MainWindow::dial_cloud_rotZ, &Ui::MainWindow::lineEdit_cloud_rotZ},
};

// The dial of `asse` moved to `valore`: its field shows the angle, the Z dial moves the
// panel's own rotation dial too; on release the clouds turn to it.
void quadranteMosso(MainWindow& win, int asse, int valore, bool rilasciato)
{
    // Both the live and the release call round here, so the clouds turn to the very angle the
    // field shows. Dial value 100 becomes notch 105, which is the angle 165.
    const int tacca = taccaQuadrante(valore);
    if (asse == CTipoCloudRec::kAsseZ && win.ui->dial_Rotazione) {
        // Blocked so that moving this dial from code does not set off its own valueChanged
        // handlers. It receives the notch, not the angle, because it is a dial as well.
        const QSignalBlocker blocco(win.ui->dial_Rotazione);
        win.ui->dial_Rotazione->setValue(tacca);
    }
    const int angolo = angoloDaTacca(tacca);
    (win.ui->*kAssi[asse].campo)->setText(win.FormatAngle().formatReal(angolo));
    if (rilasciato)
        win.updateRotazioneCloud(angolo, asse);
}

// Applies an angle typed in the field of `asse`, then brings the dial into line with it. Unlike a
// dial turn, the angle is not rounded to a notch.
void campoAngoloFinito(MainWindow& win, int asse)
{
    QLineEdit* campo = win.ui->*kAssi[asse].campo;
    // editingFinished also comes when the field merely loses the focus. QLineEdit::setText clears
    // the modified flag, so a value written by the dial is not applied a second time as if it had
    // been typed.
    if (campo->text().isEmpty() || !campo->isModified())
        return;
    qreal angolo = 0;
    if (!win.FormatAngle().lineEditToReal(campo, -kAngoloNuvolaMassimo, kAngoloNuvolaMassimo, angolo))
        return;
    win.updateRotazioneCloud(angolo, asse);
    QDial* quadrante = win.ui->*kAssi[asse].quadrante;
    // Without the blocker the dial's valueChanged would reach quadranteMosso and overwrite the
    // typed angle with a notch: 100 puts the dial at 170, which rounds to 165 and would show 105.
    const QSignalBlocker blocco(quadrante);
    quadrante->setValue(quadranteDaAngolo(angolo));
}

// Only one of the two switches on asks the clouds to hide some points again after the
// section or the clouds moved.
void aggiornaPuntiVisibili(MainWindow& win)
{
    const bool sopra = win.ui->checkBox_3dView->isChecked();
    const bool sotto = win.ui->checkBox_3dView_sotto->isChecked();
    if (sopra != sotto)
        showCloudPoints(&win, sopra, sotto);
}

} // namespace

// ---- section height -------------------------------------------------------------------------

void MainWindow::on_horizontalSlider_quotasezione_sliderPressed()
{
    // mchange holds the command of the drag in progress and is shared with the thickness slider.
    // One still here belongs to a drag whose release did not push it, so it is ours to delete; on
    // null the delete does nothing.
    delete mchange;
    mchange = new ChangeQuotaSezioneCloud(this);
}

// Runs for each value of a drag, and also when code or the keyboard changes the slider, without
// any press. The slider's value is relative to the floor: on a floor at 300, a value of 120 shows
// 120 in the field, while the label and the 3D view get 420.
void MainWindow::on_horizontalSlider_quotasezione_valueChanged(int value)
{
    CTipoLucRec* piano = currentLayer();
    if (!piano)
        return;
    // setText leaves the field unmodified, so on_lineEdit_quotasezione_editingFinished ignores
    // what the slider wrote.
    ui->lineEdit_quotasezione->setText(FormatLunghezza().formatReal(value));
    piano->setQuotaSezioneCloud(value);
    const double assoluta = piano->getQuotaLuc() + value;
    ui->label_quotasezione->setText(FormatLunghezza().formatReal(assoluta));
    if (m_ogreApp)
        m_ogreApp->modificaAltezzaSezione(assoluta);
}

// Completes the command created at the press. With no command of this type or no current floor
// nothing is pushed, and mchange keeps its content until the next press of either slider deletes
// it.
void MainWindow::on_horizontalSlider_quotasezione_sliderReleased()
{
    auto* comando = dynamic_cast<ChangeQuotaSezioneCloud*>(mchange);
    CTipoLucRec* piano = currentLayer();
    if (!comando || !piano)
        return;
    // The undo stack becomes the owner at push(). If the pointer stayed here, the next press would
    // delete a command that the stack still holds.
    mchange = nullptr;
    // Can run before the push because the live changes have already stored the height in the
    // floor.
    aggiornaPuntiVisibili(*this);
    // The command takes the absolute height, the floor's own plus the slider's, whereas
    // setQuotaSezioneCloud takes the relative one.
    comando->setQuota(piano->getQuotaLuc() + ui->horizontalSlider_quotasezione->value());
    undoStack->push(comando);
}

void MainWindow::on_lineEdit_quotasezione_editingFinished()
{
    QLineEdit* campo = ui->lineEdit_quotasezione;
    CTipoLucRec* piano = currentLayer();
    if (!piano || campo->text().isEmpty() || !campo->isModified())
        return;
    qreal quota = 0;
    // A refused text leaves the section as it was and adds no undo entry.
    if (!FormatLunghezza().lineEditToReal(campo, -kQuotaSezioneMassima, kQuotaSezioneMassima, quota))
        return;
    auto* comando = new ChangeQuotaSezioneCloud(this);
    comando->setQuota(piano->getQuotaLuc() + quota);
    // push() runs the command's redo() at once. The visible points are refreshed after it because
    // here, unlike in a drag, no live change has moved the section beforehand.
    undoStack->push(comando);
    aggiornaPuntiVisibili(*this);
}

// ---- section thickness ----------------------------------------------------------------------

void MainWindow::on_horizontalSlider_spessoresezione_sliderPressed()
{
    delete mchange;
    mchange = new ChangeSpessoreSezioneCloud(this);
}

// Unlike the height, the thickness is not written to the floor while dragging: only the field and
// the 3D view follow, and the value goes into the command at the release. No current floor is
// needed.
void MainWindow::on_horizontalSlider_spessoresezione_valueChanged(int value)
{
    ui->lineEdit_spessoresezione->setText(FormatLunghezza().formatReal(value));
    if (m_ogreApp)
        m_ogreApp->modificaSpessoreSezione(value);
}

void MainWindow::on_horizontalSlider_spessoresezione_sliderReleased()
{
    // The cast also rejects a command of the height slider, since both sliders use mchange.
    auto* comando = dynamic_cast<ChangeSpessoreSezioneCloud*>(mchange);
    if (!comando)
        return;
    // Cleared before the push for the same reason as in the height slider: from then on the stack
    // owns the command.
    mchange = nullptr;
    comando->setSpessore(ui->horizontalSlider_spessoresezione->value());
    undoStack->push(comando);
}

void MainWindow::on_lineEdit_spessoresezione_editingFinished()
{
    QLineEdit* campo = ui->lineEdit_spessoresezione;
    if (campo->text().isEmpty() || !campo->isModified())
        return;
    qreal spessore = 0;
    if (!FormatLunghezza().lineEditToReal(campo, kSpessoreSezioneMinimo, kSpessoreSezioneMassimo, spessore))
        return;
    auto* comando = new ChangeSpessoreSezioneCloud(this);
    comando->setSpessore(spessore);
    undoStack->push(comando);
}

// ---- the clouds' height and the section's switches ------------------------------------------

void MainWindow::on_lineEdit_quotariferimento_editingFinished()
{
    QLineEdit* campo = ui->lineEdit_quotariferimento;
    if (campo->text().isEmpty() || !campo->isModified())
        return;
    qreal quota = 0;
    if (!FormatCoordinate().lineEditToReal(campo, -kQuotaNuvolaMassima, kQuotaNuvolaMassima, quota))
        return;
    // The clouds move before the points are refreshed, because which points lie above or below the
    // section depends on the clouds' height.
    updateQuotaCloud(quota);
    aggiornaPuntiVisibili(*this);
}

void MainWindow::on_checkBox_abilitasezione_clicked(bool checked)
{
    // Without a current floor the switch is not stored, but the 3D view and the plan are still
    // refreshed.
    if (CTipoLucRec* piano = currentLayer())
        piano->setVediSezioneCloud(checked);
    if (m_ogreApp)
        m_ogreApp->aggiornaSezione(this);
    // The plan shows the section points only while the switch is on.
    ridisegnaNuvole(m_scene);
}

void MainWindow::on_checkBox_abilitasezione3D_clicked(bool checked)
{
    if (CTipoLucRec* piano = currentLayer())
        piano->setVediSezioneCLoud3D(checked);
    if (m_ogreApp)
        m_ogreApp->aggiornaSezione(this);
}

void MainWindow::on_checkBox_3dView_clicked(bool)
{
    // The argument is ignored because the clouds need the state of both switches. Equal states are
    // passed on as well, unlike in aggiornaPuntiVisibili: when the second switch becomes equal to
    // the first, points hidden until then have to come back.
    showCloudPoints(this, ui->checkBox_3dView->isChecked(), ui->checkBox_3dView_sotto->isChecked());
}

void MainWindow::on_checkBox_3dView_sotto_clicked(bool)
{
    showCloudPoints(this, ui->checkBox_3dView->isChecked(), ui->checkBox_3dView_sotto->isChecked());
}

// ---- colours and point size -----------------------------------------------------------------

void MainWindow::on_pushButton_coloresezione_clicked()
{
    DialogSceltaColori dialogo(gPOE.colorePianoSezione, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // The push applies the colour at once, so the frame requested next is drawn after the change.
    // A cancelled dialog returns earlier and leaves no undo entry.
    undoStack->push(new ChangeColoreSezioneCloud(dialogo.choosedColor(), this));
    usaRenderOneFrame();
}

void MainWindow::on_pushButton_coloresezione_pianta_clicked()
{
    DialogSceltaColori dialogo(gPOE.coloreSezionePianta, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    undoStack->push(new ChangeColorePianta(dialogo.choosedColor(), this));
    usaRenderOneFrame();
}

void MainWindow::on_checkBox_coloreinpianta_clicked(bool checked)
{
    // Written straight to the shared settings, with no undo command, unlike the two colours above.
    gPOE.oKColoreSezionePianta = checked;
    ridisegnaNuvole(m_scene);
}

void MainWindow::on_doubleSpinBox_dimensionepunti_valueChanged(double value)
{
    // Also without an undo entry. QDoubleSpinBox emits valueChanged for values set from code too,
    // so filling the box that way repaints the clouds as well.
    gPOE.dimensionePunti = value;
    ridisegnaNuvole(m_scene);
}

// ---- rotations ------------------------------------------------------------------------------

void MainWindow::on_dial_cloud_rotX_valueChanged(int value)
{
    quadranteMosso(*this, CTipoCloudRec::kAsseX, value, false);
}

void MainWindow::on_dial_cloud_rotY_valueChanged(int value)
{
    quadranteMosso(*this, CTipoCloudRec::kAsseY, value, false);
}

void MainWindow::on_dial_cloud_rotZ_valueChanged(int value)
{
    quadranteMosso(*this, CTipoCloudRec::kAsseZ, value, false);
}

void MainWindow::on_dial_cloud_rotX_sliderReleased()
{
    // sliderReleased carries no value, so it is read from the dial, which may stand between two
    // notches; quadranteMosso rounds it as it did during the drag. A press and release without
    // movement still reaches updateRotazioneCloud.
    quadranteMosso(*this, CTipoCloudRec::kAsseX, ui->dial_cloud_rotX->value(), true);
}

void MainWindow::on_dial_cloud_rotY_sliderReleased()
{
    quadranteMosso(*this, CTipoCloudRec::kAsseY, ui->dial_cloud_rotY->value(), true);
}

void MainWindow::on_dial_cloud_rotZ_sliderReleased()
{
    quadranteMosso(*this, CTipoCloudRec::kAsseZ, ui->dial_cloud_rotZ->value(), true);
}

void MainWindow::on_lineEdit_cloud_rotX_editingFinished()
{
    campoAngoloFinito(*this, CTipoCloudRec::kAsseX);
}

void MainWindow::on_lineEdit_cloud_rotY_editingFinished()
{
    campoAngoloFinito(*this, CTipoCloudRec::kAsseY);
}

void MainWindow::on_lineEdit_cloud_rotZ_editingFinished()
{
    campoAngoloFinito(*this, CTipoCloudRec::kAsseZ);
}

// ---- page buttons ---------------------------------------------------------------------------

void MainWindow::on_toolButton_altrosegmento_2_clicked()
{
    // This button belongs to the cloud page, although its name resembles that of the segment
    // page's button, toolButton_altrosegmento.
    setStackedWidget(kkAltroCloud);
}

void MainWindow::on_toolButton_puntioggetto_clicked()
{
    strumentiNuvola::oggettoDaSezione(*this);
}

void MainWindow::on_toolButton_poligonicloud_clicked()
{
    strumentiNuvola::poligoniDaNuvola(*this);
}

void MainWindow::on_toolButton_immaginecloud_clicked()
{
    // Goes through the handler of the menu action, so the button and the action do the same thing.
    on_actionImmagine_da_Cloud_triggered();
}

// The handlers are declared as plain public members, not slots, so Qt does not bind them by name
// and a new one needs its own line here. Calling this twice would double each connection: one
// typed height would then run its handler twice.
void MainWindow::collegaPannelloNuvole()
{
    // The three slider signals work as a set: the press creates the command, the changes preview
    // the value, the release pushes it. Without the press connection the release would find no
    // command and record nothing.
    connect(ui->horizontalSlider_quotasezione, &QAbstractSlider::sliderPressed, this,
            &MainWindow::on_horizontalSlider_quotasezione_sliderPressed);
    connect(ui->horizontalSlider_quotasezione, &QAbstractSlider::valueChanged, this,
            &MainWindow::on_horizontalSlider_quotasezione_valueChanged);
    connect(ui->horizontalSlider_quotasezione, &QAbstractSlider::sliderReleased, this,
            &MainWindow::on_horizontalSlider_quotasezione_sliderReleased);
    connect(ui->lineEdit_quotasezione, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_quotasezione_editingFinished);
    connect(ui->horizontalSlider_spessoresezione, &QAbstractSlider::sliderPressed, this,
            &MainWindow::on_horizontalSlider_spessoresezione_sliderPressed);
    connect(ui->horizontalSlider_spessoresezione, &QAbstractSlider::valueChanged, this,
            &MainWindow::on_horizontalSlider_spessoresezione_valueChanged);
    connect(ui->horizontalSlider_spessoresezione, &QAbstractSlider::sliderReleased, this,
            &MainWindow::on_horizontalSlider_spessoresezione_sliderReleased);
    connect(ui->lineEdit_spessoresezione, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_spessoresezione_editingFinished);
    connect(ui->lineEdit_quotariferimento, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_quotariferimento_editingFinished);
    // The check boxes use clicked, which setChecked does not emit, so code can fill the page
    // without setting off these handlers.
    connect(ui->checkBox_abilitasezione, &QAbstractButton::clicked, this,
            &MainWindow::on_checkBox_abilitasezione_clicked);
    connect(ui->checkBox_abilitasezione3D, &QAbstractButton::clicked, this,
            &MainWindow::on_checkBox_abilitasezione3D_clicked);
    connect(ui->checkBox_3dView, &QAbstractButton::clicked, this, &MainWindow::on_checkBox_3dView_clicked);
    connect(ui->checkBox_3dView_sotto, &QAbstractButton::clicked, this, &MainWindow::on_checkBox_3dView_sotto_clicked);
    connect(ui->pushButton_coloresezione, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_coloresezione_clicked);
    connect(ui->pushButton_coloresezione_pianta, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_coloresezione_pianta_clicked);
    connect(ui->checkBox_coloreinpianta, &QAbstractButton::clicked, this,
            &MainWindow::on_checkBox_coloreinpianta_clicked);
    // The dials need both signals: valueChanged only updates what the panel shows, and without
    // sliderReleased the clouds would never turn from a dial.
    connect(ui->dial_cloud_rotX, &QAbstractSlider::valueChanged, this, &MainWindow::on_dial_cloud_rotX_valueChanged);
    connect(ui->dial_cloud_rotY, &QAbstractSlider::valueChanged, this, &MainWindow::on_dial_cloud_rotY_valueChanged);
    connect(ui->dial_cloud_rotZ, &QAbstractSlider::valueChanged, this, &MainWindow::on_dial_cloud_rotZ_valueChanged);
    connect(ui->dial_cloud_rotX, &QAbstractSlider::sliderReleased, this,
            &MainWindow::on_dial_cloud_rotX_sliderReleased);
    connect(ui->dial_cloud_rotY, &QAbstractSlider::sliderReleased, this,
            &MainWindow::on_dial_cloud_rotY_sliderReleased);
    connect(ui->dial_cloud_rotZ, &QAbstractSlider::sliderReleased, this,
            &MainWindow::on_dial_cloud_rotZ_sliderReleased);
    // editingFinished comes on Return and on loss of focus, hence the check of the modified flag
    // in campoAngoloFinito.
    connect(ui->lineEdit_cloud_rotX, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_cloud_rotX_editingFinished);
    connect(ui->lineEdit_cloud_rotY, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_cloud_rotY_editingFinished);
    connect(ui->lineEdit_cloud_rotZ, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_cloud_rotZ_editingFinished);
    connect(ui->doubleSpinBox_dimensionepunti, &QDoubleSpinBox::valueChanged, this,
            &MainWindow::on_doubleSpinBox_dimensionepunti_valueChanged);
    connect(ui->toolButton_altrosegmento_2, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_altrosegmento_2_clicked);
    connect(ui->toolButton_puntioggetto, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_puntioggetto_clicked);
    connect(ui->toolButton_poligonicloud, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_poligonicloud_clicked);
    connect(ui->toolButton_immaginecloud, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_immaginecloud_clicked);
}
