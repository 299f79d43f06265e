/*
 * Shows the given offsets in the window's units and reads them back from the text on demand. No
 * value is kept in members: the getters parse the fields anew, while on_buttonBox_accepted() goes
 * through the same fields beforehand only to decide whether the dialog may be accepted. The
 * getters report no failure, so they depend on that check having passed.
 */
#include "Dialog/dialogimpostazioneoffset.h"

#include "app/mainwindow.h"
#include "ui_dialogimpostazioneoffset.h"

namespace {
constexpr qreal kLimiteOffset = 1e99;
// The largest value of a 16-bit short, the type in which the constructor receives the repetitions.
constexpr int kRipetizioniMassime = 32767;

// The outcome of the reading is ignored here. The limits are the ones on_buttonBox_accepted()
// applies, so a text accepted there is within range here too; a change to one must be made to the
// other.
qreal leggiOffset(const MyFormatter& formato, QLineEdit* campo)
{
    qreal valore = 0;
    formato.lineEditToReal(campo, -kLimiteOffset, kLimiteOffset, valore);
    return valore;
}
} // namespace

DialogImpostazioneOffset::DialogImpostazioneOffset(QWidget* parent, short nRipetiOffset, qreal dupOffXCm,
                                                   qreal dupOffYCm, qreal dupOffZCm, qreal dupOffAng,
                                                   qreal dupOffParalleloCm, bool elaboraParallelo)
    : QDialog(parent)
    , ui(new Ui::DialogImpostazioneOffset)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    if (m_win) {
        const MyFormatter& lunghezza = m_win->FormatLunghezza();
        ui->lineEdit_tras_X->setText(lunghezza.formatReal(dupOffXCm));
        ui->lineEdit_tras_Y->setText(lunghezza.formatReal(dupOffYCm));
        ui->lineEdit_tras_Z->setText(lunghezza.formatReal(dupOffZCm));
        ui->lineEdit_ang_rot->setText(m_win->FormatAngle().formatReal(dupOffAng));
        ui->lineEdit_tras_parallela->setText(lunghezza.formatReal(dupOffParalleloCm));
        ui->lineEdit_N_rip->setText(m_win->FormatCoefficienti().formatInt(nRipetiOffset));
    }
    // The focus goes to a field of the tab just shown, so typing starts in the offset the caller
    // works with.
    if (elaboraParallelo) {
        ui->tabWidget->setCurrentWidget(ui->tab_2);
        ui->lineEdit_tras_parallela->setFocus();
    } else {
        ui->tabWidget->setCurrentWidget(ui->tab_1);
        ui->lineEdit_tras_X->setFocus();
    }
}

DialogImpostazioneOffset::~DialogImpostazioneOffset()
{
    delete ui;
}

qreal DialogImpostazioneOffset::tras_x() const
{
    // Without a window there is no formatter to read the unit, and the offset is 0.
    return m_win ? leggiOffset(m_win->FormatLunghezza(), ui->lineEdit_tras_X) : 0;
}

qreal DialogImpostazioneOffset::tras_y() const
{
    return m_win ? leggiOffset(m_win->FormatLunghezza(), ui->lineEdit_tras_Y) : 0;
}

qreal DialogImpostazioneOffset::tras_z() const
{
    return m_win ? leggiOffset(m_win->FormatLunghezza(), ui->lineEdit_tras_Z) : 0;
}

qreal DialogImpostazioneOffset::angle_rot() const
{
    return m_win ? leggiOffset(m_win->FormatAngle(), ui->lineEdit_ang_rot) : 0;
}

qreal DialogImpostazioneOffset::getTras_parallela() const
{
    return m_win ? leggiOffset(m_win->FormatLunghezza(), ui->lineEdit_tras_parallela) : 0;
}

unsigned short DialogImpostazioneOffset::getN_rip() const
{
    // toUShort() returns 0 for a text that is not a plain decimal number or does not fit.
    return ui->lineEdit_N_rip->text().toUShort(nullptr, 10);
}

void DialogImpostazioneOffset::on_buttonBox_accepted()
{
    if (!m_win)
        return;
    const MyFormatter& lunghezza = m_win->FormatLunghezza();
    // Only receives the readings: its value is thrown away, since the getters parse the fields
    // again.
    qreal valore = 0;
    for (QLineEdit* campo : {ui->lineEdit_tras_X, ui->lineEdit_tras_Y, ui->lineEdit_tras_Z}) {
        if (!lunghezza.lineEditToReal(campo, -kLimiteOffset, kLimiteOffset, valore))
            return;
    }
    if (!m_win->FormatAngle().lineEditToReal(ui->lineEdit_ang_rot, -kLimiteOffset, kLimiteOffset, valore))
        return;
    int ripetizioni = 0;
    // Zero repetitions are allowed, negative ones are not.
    if (!m_win->FormatCoefficienti().lineEditToInt(ui->lineEdit_N_rip, 0, kRipetizioniMassime, ripetizioni))
        return;
    if (!lunghezza.lineEditToReal(ui->lineEdit_tras_parallela, -kLimiteOffset, kLimiteOffset, valore)) {
        // The parallel offset is on the second tab, which is brought forward so that the user sees
        // the field that was refused.
        ui->tabWidget->setCurrentWidget(ui->tab_2);
        return;
    }
    accept();
}
