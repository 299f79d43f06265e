/*
 * Starts from the angle and centre choice last kept in gPOX and stores them again only when the
 * input is accepted. The angle goes through m_angolo, so angle() is meaningful after acceptance;
 * isLocal only hands back the constructor's argument, which here changes nothing but the label of
 * the origin button.
 */
#include "Dialog/dialogruota.h"

#include "app/mainwindow.h"
#include "core/utilitytavem.h"
#include "ui_dialogruota.h"

namespace {
constexpr qreal kLimiteAngolo = 1e99;
}

DialogRuota::DialogRuota(QWidget* parent, bool isLocal)
    : QDialog(parent)
    , ui(new Ui::DialogRuota)
    , m_win(qobject_cast<MainWindow*>(parent))
    , m_locale(isLocal)
{
    ui->setupUi(this);
    ui->radioButton_origin->setText(isLocal ? tr("- Origine Locale") : tr("- Origine Globale"));
    ui->radioButton_origin->setChecked(true);
    if (!m_win)
        return;
    ui->lineEdit_angolo->setText(m_win->FormatAngle().formatReal(m_win->gPOX.rotazione));
    // The origin was checked first as the default, so a stored false leaves that choice standing.
    ui->radioButton_click_mouse->setChecked(m_win->gPOX.clickMouse);
}

DialogRuota::~DialogRuota()
{
    delete ui;
}

bool DialogRuota::clickMouse() const
{
    return ui->radioButton_click_mouse->isChecked();
}

void DialogRuota::on_pushButton_ruota_clicked()
{
    if (!m_win || !m_win->FormatAngle().lineEditToReal(ui->lineEdit_angolo, -kLimiteAngolo, kLimiteAngolo, m_angolo))
        return;
    if (m_angolo == 0) {
        utility::alertMessage(tr("Nessuna rotazione scelta!"));
        return;
    }
    m_win->gPOX.rotazione = m_angolo;
    m_win->gPOX.clickMouse = clickMouse();
    done(QDialog::Accepted);
}
