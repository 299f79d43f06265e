/*
 * Holds the settings of a camera walk and moves them between the form and its own members.
 * initDialog fills the form from the members and must run before the dialog is shown, because the
 * constructor only builds the form. Speed and height are read back when their field loses focus or
 * Enter is pressed, and again on Ok, while the film settings are read on Ok alone.
 */
#include "Dialog/dialogseguipercorso.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "view3d/cameraitem.h"
#include "ui_dialogseguipercorso.h"

namespace {

// The slowest walk: a speed of 0 would never reach the end.
constexpr qreal kVelocitaMinima = 0.01;
// Stands for "no practical limit": the height may lie anywhere between minus and plus this value.
constexpr qreal kLimiteCampo = 1e99;
// The frame-rate entries are 10, 20 … 60.
constexpr int kPassoFrame = 10;

} // namespace

DialogSeguiPercorso::DialogSeguiPercorso(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSeguiPercorso)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
}

DialogSeguiPercorso::~DialogSeguiPercorso()
{
    delete ui;
}

void DialogSeguiPercorso::initDialog()
{
    if (m_win) {
        const MyFormatter& formato = m_win->FormatLunghezza();
        ui->lineEdit_velocita->setText(formato.formatReal(m_velocita));
        ui->lineEdit_altezza->setText(formato.formatReal(m_altezza));
        const QList<CTipiElementi*>& selezione = m_win->m_list_currentSelection;
        // The selection decides which group is usable: nothing selected enables
        // groupBox_giraattorno, a single polygon enables groupBox. With another selection both
        // groups keep the state they had.
        if (selezione.isEmpty()) {
            ui->groupBox->setEnabled(false);
            ui->groupBox_giraattorno->setEnabled(true);
        } else if (selezione.size() == 1 && eDiTipo(selezione.first()->graphicsItem(), TYPE_POLYGON)) {
            ui->groupBox->setEnabled(true);
            ui->groupBox_giraattorno->setEnabled(false);
        }
    }
    m_valoriValidi = true;
    ui->groupBox_2->setChecked(m_faiFilmato);
    // The list starts at 10 in steps of 10, so 30 frames per second is entry 30 / 10 - 1 = 2;
    // on_buttonBox_accepted does the reverse, (2 + 1) * 10 = 30.
    ui->comboBox_frame->setCurrentIndex(m_frameSecondo / kPassoFrame - 1);
    ui->comboBox_formato->setCurrentIndex(m_formato);
    ui->checkBox_verticale->setChecked(m_verticale);
}

bool DialogSeguiPercorso::leggiVelocita()
{
    qreal valore = m_velocita;
    m_valoriValidi = m_win && m_win->FormatLunghezza().lineEditToReal(ui->lineEdit_velocita, kVelocitaMinima,
                                                                       kLimiteCampo, valore);
    // A refused text leaves the last good speed in place.
    if (m_valoriValidi)
        m_velocita = valore;
    return m_valoriValidi;
}

bool DialogSeguiPercorso::leggiAltezza()
{
    qreal valore = m_altezza;
    m_valoriValidi = m_win && m_win->FormatLunghezza().lineEditToReal(ui->lineEdit_altezza, -kLimiteCampo,
                                                                       kLimiteCampo, valore);
    if (m_valoriValidi)
        m_altezza = valore;
    return m_valoriValidi;
}

void DialogSeguiPercorso::on_lineEdit_velocita_editingFinished()
{
    leggiVelocita();
}

void DialogSeguiPercorso::on_lineEdit_altezza_editingFinished()
{
    leggiAltezza();
}

void DialogSeguiPercorso::on_buttonBox_accepted()
{
    // A field that does not read keeps the dialog open on it (the formatter said why and
    // gave it the focus): the walk must not run with values the user did not see.
    if (!leggiVelocita() || !leggiAltezza())
        return;
    // Both reads succeeded, which they do only with a main window, so m_win needs no test here.
    if (cameraItem* camera = m_win->camera()) {
        camera->setAltezzaCamera(m_altezza);
        camera->setAltezzaOsservato(m_altezza);
        camera->update();
    }
    m_faiFilmato = ui->groupBox_2->isChecked();
    // With the film switched off, the earlier frame rate, format and orientation are kept for the
    // next time.
    if (m_faiFilmato) {
        m_frameSecondo = (ui->comboBox_frame->currentIndex() + 1) * kPassoFrame;
        m_formato = ui->comboBox_formato->currentIndex();
        m_verticale = ui->checkBox_verticale->isChecked();
    }
    accept();
}
