/*
 * Fills its fields from the values kept in the main window's gPOX, and writes them back there once
 * the input is accepted. The confirm button reads all the fields, keeps the results in members for
 * the getters, and closes with Accepted; a refused field leaves the dialog open. The getters for
 * centre, shift, angle and scale are therefore meaningful only after acceptance, while is4click
 * and scaled read the check boxes directly and need the dialog alive.
 */
#include "Dialog/dialogrototrasla.h"

#include "app/mainwindow.h"
#include "core/utilitytavem.h"
#include "ui_dialogrototrasla.h"

namespace {
constexpr qreal kLimiteCampoRototrasla = 1e99;
}

// With a parent that is not a MainWindow, m_win is null: the fields keep the form's own content
// and the confirm button does nothing.
DialogRototrasla::DialogRototrasla(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogRototrasla)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    if (m_win) {
        const tipoPOX& pox = m_win->gPOX;
        const MyFormatter& lunghezza = m_win->FormatLunghezza();
        ui->lineEdit_centro_rotazioneX->setText(lunghezza.formatReal(pox.rotoTraslazioneCentroX));
        ui->lineEdit_centro_rotazioneY->setText(lunghezza.formatReal(pox.rotoTraslazioneCentroY));
        ui->lineEdit_traslazone_x->setText(lunghezza.formatReal(pox.rotoTraslazioneX));
        ui->lineEdit_traslazone_y->setText(lunghezza.formatReal(pox.rotoTraslazioneY));
        ui->lineEdit_angolo_rot->setText(m_win->FormatAngle().formatReal(pox.rotoTraslazioneAng));
        ui->lineEdit_scala->setText(m_win->FormatCoefficienti().formatReal(pox.rotoTraslazioneScalVal));
        ui->checkBox_scalatura->setChecked(pox.rotoTraslazioneScal);
        ui->checkBox_4_click->setChecked(pox.rotoTraslazioneUseMouse);
    }
    // setChecked does not emit clicked, so the slots have not run for the restored ticks and the
    // enabled state must be set here.
    aggiornaAbilitazioni();
}

DialogRototrasla::~DialogRototrasla()
{
    delete ui;
}

bool DialogRototrasla::is4click() const
{
    return ui->checkBox_4_click->isChecked();
}

bool DialogRototrasla::scaled() const
{
    return ui->checkBox_scalatura->isChecked();
}

void DialogRototrasla::on_checkBox_4_click_clicked(bool)
{
    aggiornaAbilitazioni();
}

void DialogRototrasla::on_checkBox_scalatura_clicked(bool)
{
    aggiornaAbilitazioni();
}

void DialogRototrasla::aggiornaAbilitazioni()
{
    const bool clic = is4click();
    ui->groupBox_centro_rotazione->setEnabled(!clic);
    ui->groupBox_traslazione->setEnabled(!clic);
    ui->groupBox_rotazione->setEnabled(!clic);
    // The four-click mode disables the scale field even when scaling is ticked, but does not clear
    // the tick.
    const bool scala = scaled() && !clic;
    ui->lineEdit_scala->setEnabled(scala);
    ui->lineEdit_scala->setReadOnly(!scaled());
}

void DialogRototrasla::on_pushButton_clicked()
{
    if (!m_win)
        return;
    const MyFormatter& lunghezza = m_win->FormatLunghezza();
    const MyFormatter& coefficienti = m_win->FormatCoefficienti();
    // The field is overwritten before it is read, so a number left from an earlier scaling cannot
    // reach m_scala while scaling is off.
    if (!scaled())
        ui->lineEdit_scala->setText(coefficienti.formatReal(1));
    qreal tx = 0, ty = 0, cx = 0, cy = 0;
    // The chain stops at the first refused field. Fields disabled by the four-click mode are read
    // too, so they must hold valid numbers as well.
    if (!lunghezza.lineEditToReal(ui->lineEdit_traslazone_x, -kLimiteCampoRototrasla, kLimiteCampoRototrasla, tx)
        || !lunghezza.lineEditToReal(ui->lineEdit_traslazone_y, -kLimiteCampoRototrasla, kLimiteCampoRototrasla, ty)
        || !lunghezza.lineEditToReal(ui->lineEdit_centro_rotazioneX, -kLimiteCampoRototrasla, kLimiteCampoRototrasla, cx)
        || !lunghezza.lineEditToReal(ui->lineEdit_centro_rotazioneY, -kLimiteCampoRototrasla, kLimiteCampoRototrasla, cy)
        || !m_win->FormatAngle().lineEditToReal(ui->lineEdit_angolo_rot, -kLimiteCampoRototrasla, kLimiteCampoRototrasla, m_angolo)
        || !coefficienti.lineEditToReal(ui->lineEdit_scala, -kLimiteCampoRototrasla, kLimiteCampoRototrasla, m_scala))
        return;
    m_traslazione = QPointF(tx, ty);
    m_centro = QPointF(cx, cy);
    if (m_scala == 0) {
        utility::alertMessage(tr("Un fattore di scala nullo non è ammesso: la trasformazione non si potrebbe annullare."));
        return;
    }
    // The shared values change only after every check has passed, so a refused input leaves the
    // earlier ones for the next opening.
    tipoPOX& pox = m_win->gPOX;
    pox.rotoTraslazioneCentroX = cx;
    pox.rotoTraslazioneCentroY = cy;
    pox.rotoTraslazioneX = tx;
    pox.rotoTraslazioneY = ty;
    pox.rotoTraslazioneAng = m_angolo;
    pox.rotoTraslazioneScalVal = m_scala;
    pox.rotoTraslazioneScal = scaled();
    pox.rotoTraslazioneUseMouse = is4click();
    done(QDialog::Accepted);
}
