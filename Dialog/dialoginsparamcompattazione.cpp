/*
 * Reads two tolerances, a distance and an angle, and exposes four check boxes. The tolerances are
 * copied into members when the button is pressed, while the check box getters ask the widgets
 * directly, so the latter need the dialog to be still alive.
 */
#include "Dialog/dialoginsparamcompattazione.h"

#include "app/mainwindow.h"
#include "ui_dialoginsparamcompattazione.h"

namespace {
// One number serves for both fields because the formatters take centimetres and degrees; each
// shows it in the user's unit.
constexpr qreal kValoreInizialeCompattazione = 1.0; // 1 cm, 1 degree
constexpr qreal kLimiteCompattazione = 1e99;
} // namespace

DialogInsParamCompattazione::DialogInsParamCompattazione(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogInsParamCompattazione)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    if (m_win) {
        ui->lineEdit_max_dist_estremi->setText(m_win->FormatLunghezza().formatReal(kValoreInizialeCompattazione));
        ui->lineEdit_angolo_tolleranza->setText(m_win->FormatAngle().formatReal(kValoreInizialeCompattazione));
    }
}

DialogInsParamCompattazione::~DialogInsParamCompattazione()
{
    delete ui;
}

bool DialogInsParamCompattazione::eliminaPunti() const
{
    return ui->checkBox_elimna_punti->isChecked();
}

bool DialogInsParamCompattazione::eliminaPorzioniCoinc() const
{
    return ui->checkBox_elimina_porzioni->isChecked();
}

bool DialogInsParamCompattazione::soloOmogenei() const
{
    return ui->checkBox_solo_omogenei->isChecked();
}

bool DialogInsParamCompattazione::soloStessoPiano() const
{
    return ui->checkBox_solo_stesso_piano->isChecked();
}

void DialogInsParamCompattazione::on_pushButton_clicked()
{
    if (!m_win)
        return;
    // The lower limit 0 is what keeps the tolerances from being negative. The distance is stored
    // before the angle is read, so the members form a consistent pair only after accept().
    if (!m_win->FormatLunghezza().lineEditToReal(ui->lineEdit_max_dist_estremi, 0, kLimiteCompattazione,
                                                 m_maxDistEstremi))
        return;
    if (!m_win->FormatAngle().lineEditToReal(ui->lineEdit_angolo_tolleranza, 0, kLimiteCompattazione,
                                             m_angoloTolleranza))
        return;
    accept();
}
