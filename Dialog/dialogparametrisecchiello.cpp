/*
 * Loads the bucket's mode, search radius and high-wall choices from the main window's parameters
 * and writes them back only on Ok. Until then the mode and the radius live in members, while the
 * two build choices are read from their checkboxes at the end. The radio slots update the mode and
 * show or hide the radius field, and the two checkbox slots keep the builds from being ticked
 * together. Ok stores nothing unless the radius field reads correctly, so the parameters change
 * all together or not at all.
 */
#include "Dialog/dialogparametrisecchiello.h"
#include "ui_dialogparametrisecchiello.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"

#include <QtDebug>

namespace {
// A search radius reaches out from the click: it cannot be negative.
constexpr qreal kRaggioMinimo = 0;
// In practice no upper limit.
constexpr qreal kRaggioMassimo = 1e99;
}

DialogParametriSecchiello::DialogParametriSecchiello(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogParametriSecchiello)
    , win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    // Without the main window the form stays unfilled and `win` null, which leggiRaggio and
    // on_buttonBox_accepted test before using it.
    if (!win) {
        qCWarning(logDialoghi) << "DialogParametriSecchiello: the parent is not the main window; the dialog edits nothing";
        return;
    }
    m_generaSolaio = win->gPOX.generaSolaioMuriAlti;
    m_generaPoligono = win->gPOX.generaPoligonoMuriAlti;
    m_raggio = win->gPOF.raggioRiempConSpez;
    m_modo = win->gPOF.modoSecchiello;
    // setChecked does not emit clicked, so the radio slots do not run here; that is why the
    // rectangle case hides the radius itself. A stored mode outside the named cases is shown as
    // both.
    switch (m_modo) {
    case kSecchielloClickNum:
        ui->radioButton_singoloclick->setChecked(true);
        break;
    case kSecchielloRettangoloNum:
        ui->radioButton_rettangoloinclusione->setChecked(true);
        mostraRaggio(false);
        break;
    default:
        ui->radioButton_entrambi->setChecked(true);
        break;
    }
    // These calls do emit toggled when the state changes, so the exclusion already applies while
    // loading: if both flags were set, the second call would untick the first box.
    ui->checkBox_generasolaio->setChecked(m_generaSolaio);
    ui->checkBox_generapoligono->setChecked(m_generaPoligono);
    ui->lineEdit_raggio->setText(win->FormatLunghezza().formatReal(m_raggio));
}

DialogParametriSecchiello::~DialogParametriSecchiello()
{
    delete ui;
}

void DialogParametriSecchiello::mostraRaggio(bool visibile)
{
    ui->lineEdit_raggio->setVisible(visibile);
    ui->label->setVisible(visibile);
}

void DialogParametriSecchiello::on_radioButton_singoloclick_clicked(bool checked)
{
    if (!checked)
        return;
    m_modo = kSecchielloClickNum;
    mostraRaggio(true);
}

void DialogParametriSecchiello::on_radioButton_rettangoloinclusione_clicked(bool checked)
{
    if (!checked)
        return;
    m_modo = kSecchielloRettangoloNum;
    mostraRaggio(false);
}

void DialogParametriSecchiello::on_radioButton_entrambi_clicked(bool checked)
{
    if (!checked)
        return;
    m_modo = kSecchielloEntrambiNum;
    mostraRaggio(true);
}

// The two builds on high walls exclude each other.
void DialogParametriSecchiello::on_checkBox_generapoligono_toggled(bool checked)
{
    // Unticking the other box calls its slot with false, which does nothing, so the two slots do
    // not chase each other. Both boxes may be off.
    if (checked)
        ui->checkBox_generasolaio->setChecked(false);
}

void DialogParametriSecchiello::on_checkBox_generasolaio_toggled(bool checked)
{
    if (checked)
        ui->checkBox_generapoligono->setChecked(false);
}

bool DialogParametriSecchiello::leggiRaggio()
{
    qreal raggio = 0;
    // The test on `win` comes first and stops the expression before the formatter is reached.
    m_raggioValido = win && win->FormatLunghezza().lineEditToReal(ui->lineEdit_raggio, kRaggioMinimo,
                                                                   kRaggioMassimo, raggio);
    // A bad text leaves the last good radius in m_raggio.
    if (m_raggioValido)
        m_raggio = raggio;
    return m_raggioValido;
}

void DialogParametriSecchiello::on_lineEdit_raggio_editingFinished()
{
    // The result is not needed here, because Ok reads the field again.
    leggiRaggio();
}

void DialogParametriSecchiello::on_buttonBox_accepted()
{
    if (!win)
        return;
    // The field is read again: Ok may be pressed while the text is still being typed.
    if (!leggiRaggio()) {
        utility::alertMessage(tr("Errore nel raggio. I dati non sono stati modificati"));
        // The rectangle hides the field; the bad text must still be seen to be mended.
        mostraRaggio(true);
        ui->lineEdit_raggio->setFocus();
        return;
    }
    // Reached only with a valid radius, even in rectangle mode, where the field is normally
    // hidden.
    win->gPOF.modoSecchiello = m_modo;
    win->gPOF.raggioRiempConSpez = m_raggio;
    win->gPOX.generaSolaioMuriAlti = ui->checkBox_generasolaio->isChecked();
    win->gPOX.generaPoligonoMuriAlti = ui->checkBox_generapoligono->isChecked();
    accept();
}
