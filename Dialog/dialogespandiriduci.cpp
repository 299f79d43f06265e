/*
 * Fills two length fields with the same starting value and reads them back in the window's length
 * unit on OK. The selezioneOggetto flag decides both whether the second field is visible and which
 * member espandi_riduci_val_Y() returns.
 */
#include "Dialog/dialogespandiriduci.h"

#include "app/mainwindow.h"
#include "ui_dialogespandiriduci.h"

namespace {
constexpr qreal kLimiteEspandi = 1e99;
}

DialogEspandiRiduci::DialogEspandiRiduci(QWidget* parent, qreal valEspRidGen, bool selezioneOggetto)
    : QDialog(parent)
    , ui(new Ui::DialogEspandiRiduci)
    , m_win(qobject_cast<MainWindow*>(parent))
    , selezioneOggetto(selezioneOggetto)
{
    ui->setupUi(this);
    if (m_win) {
        const QString valore = m_win->FormatLunghezza().formatReal(valEspRidGen);
        ui->lineEdit_espandi_riduci->setText(valore);
        ui->lineEdit_espandi_riduci_valY->setText(valore);
    }
    // The hidden field keeps the text set above, because on_buttonBox_accepted() reads it in both
    // cases.
    if (!selezioneOggetto) {
        ui->label_asseX->hide();
        ui->label_asseY->hide();
        ui->lineEdit_espandi_riduci_valY->hide();
    }
    ui->lineEdit_espandi_riduci->setFocus();
}

DialogEspandiRiduci::~DialogEspandiRiduci()
{
    delete ui;
}

void DialogEspandiRiduci::on_buttonBox_accepted()
{
    if (!m_win)
        return;
    // accept() is reached only when both fields read; a failure returns early and leaves
    // acceptance undone.
    const MyFormatter& formato = m_win->FormatLunghezza();
    if (!formato.lineEditToReal(ui->lineEdit_espandi_riduci, -kLimiteEspandi, kLimiteEspandi, m_valX))
        return;
    if (!formato.lineEditToReal(ui->lineEdit_espandi_riduci_valY, -kLimiteEspandi, kLimiteEspandi, m_valY))
        return;
    accept();
}
