#include "RemoveHidden/dialogoptionhiddenremove.h"

#include "ui_dialogoptionhiddenremove.h"

#include "RemoveHidden/parametrivr.h"
#include "app/mainwindow.h"
#include "core/utilitytavem.h"

#include <QCheckBox>
#include <QLineEdit>

#include <array>

namespace {

// Tolerances go down to hundredths of a micron: the fields show them in full.
constexpr int kDecimaliOpzioniVR = 7;
// Every number must be positive: a zero area or tolerance would let the engine keep
// degenerate fragments.
constexpr double kMinimoOpzioneVR = 0.000001;
constexpr double kMassimoOpzioneVR = 1e99;

struct CampoOpzioneVR {
    QLineEdit* campo;
    double (*leggi)();
    void (*scrivi)(double);
};

// In the order the engine's record keeps them, which is the order they are read in.
std::array<CampoOpzioneVR, 6> campiOpzioniVR(const Ui::DialogOptionHiddenRemove& ui)
{
    return {{
        {ui.lineEdit_areaminima, getAreaMinima, setAreaMinima},
        {ui.lineEdit_tolplanarita, getTolleranzaPlanarita, setTolleranzaPlanarita},
        {ui.lineEdit_angolo, getAngoloUnione, setAngoloUnione},
        {ui.lineEdit_x, getTolleranzaX, setTolleranzaX},
        {ui.lineEdit_y, getTolleranzaY, setTolleranzaY},
        {ui.lineEdit_z, getTolleranzaZ, setTolleranzaZ},
    }};
}

} // namespace

DialogOptionHiddenRemove::DialogOptionHiddenRemove(QWidget* mainWindow)
    : QDialog(mainWindow)
    , ui(new Ui::DialogOptionHiddenRemove)
    , m_win(qobject_cast<MainWindow*>(mainWindow))
{
    ui->setupUi(this);
    riempiOpzioniVR();
}

DialogOptionHiddenRemove::~DialogOptionHiddenRemove()
{
    delete ui;
}

MyFormatter& DialogOptionHiddenRemove::formato()
{
    return m_win ? m_win->FormatLunghezza() : m_formatoProprio;
}

void DialogOptionHiddenRemove::riempiOpzioniVR()
{
    ui->checkBox_realunion->setChecked(getUnioneReale());
    // All six go through the length unit, angle and area too: reading them back
    // divides by the same factor, so what is stored does not change.
    MyFormatter& f = formato();
    const int decimali = f.numeroDecimali();
    f.setNumeroDecimali(kDecimaliOpzioniVR);
    for (const CampoOpzioneVR& c : campiOpzioniVR(*ui))
        c.campo->setText(f.formatReal(c.leggi()));
    f.setNumeroDecimali(decimali);
}

bool DialogOptionHiddenRemove::leggiOpzioniVR()
{
    const MyFormatter& f = formato();
    for (const CampoOpzioneVR& c : campiOpzioniVR(*ui)) {
        qreal valore = 0;
        // The formatter tells the user and puts the focus back on the field.
        if (!f.lineEditToReal(c.campo, kMinimoOpzioneVR, kMassimoOpzioneVR, valore))
            return false;
        c.scrivi(valore);
    }
    setUnioneReale(ui->checkBox_realunion->isChecked());
    return true;
}

void DialogOptionHiddenRemove::on_buttonBox_clicked(QAbstractButton* pulsante)
{
    switch (ui->buttonBox->standardButton(pulsante)) {
    case QDialogButtonBox::RestoreDefaults:
        // At once and for good: Cancel afterwards does not bring the old values back.
        if (m_win)
            m_win->resetParametriVR();
        else
            resetGlobalVR();
        riempiOpzioniVR();
        return;
    case QDialogButtonBox::Ok:
        if (leggiOpzioniVR())
            accept();
        return;
    case QDialogButtonBox::Save:
        if (!leggiOpzioniVR())
            return;
        if (m_win && m_win->salvaParametriDefaultVR()) {
            utility::alertMessage(tr("Parametri finestra vettoriale archiviati!"));
            accept();
        } else {
            // The new values stay in memory; the user may try again or close.
            utility::alertMessage(tr("Non è stato possibile archiviare i parametri della vista vettoriale!"));
        }
        return;
    default:
        // Cancel closes through rejected().
        return;
    }
}
