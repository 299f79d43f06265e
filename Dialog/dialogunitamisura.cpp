/*
 * Lets the user choose the units and decimals of lengths and areas, plus a unit of their own with
 * its length and names. The constructor loads the main window's settings into the widgets;
 * accepting and saving both go through applica(), which hands them back in one step. Saving then
 * also writes the window's settings to the user's file. minputOK holds the outcome of the last
 * reading of the unit's length, and while it is false neither path goes ahead.
 */
#include "Dialog/dialogunitamisura.h"

#include "app/fileimpostazioni.h"
#include "app/mainwindow.h"
#include "app/parametriunitamisura.h"
#include "core/categorielog.h"
#include "core/formatter.h"
#include "core/utilitytavem.h"
#include "ui_dialogunitamisura.h"

#include <QPushButton>
#include <QSignalBlocker>

namespace {
// The lower limit keeps the length above zero and is the smallest step that four decimals can
// show.
constexpr qreal kMinLunghezzaUtente = 0.0001;
constexpr qreal kMaxLunghezzaUtente = 1e8;
constexpr int kCampoLunghezzaUtente = 1;
constexpr int kDecimaliLunghezzaUtente = 4;

// Decimals preselected for the metric units.
int decimaliPreferiti(int unita)
{
    switch (unita) {
    case MyFormatter::kmillimetri: return 0;
    case MyFormatter::kcentimetri: return 1;
    case MyFormatter::kmetri: return 2;
    // Negative means no preference: the caller leaves the decimals as they are.
    default: return -1;
    }
}

// Only the labels change, the selected index stays. Index i stands for i decimals or, with
// fractions of an inch, for 1/2^(i+1): index 3 reads "xxx.XXX" or 1/16".
void etichettaDecimali(QComboBox* combo, int unita)
{
    static const char* const kDecimali[] = {QT_TRANSLATE_NOOP("DialogUnitaMisura", "xxx"),
                                            QT_TRANSLATE_NOOP("DialogUnitaMisura", "xxx.X"),
                                            QT_TRANSLATE_NOOP("DialogUnitaMisura", "xxx.XX"),
                                            QT_TRANSLATE_NOOP("DialogUnitaMisura", "xxx.XXX"),
                                            QT_TRANSLATE_NOOP("DialogUnitaMisura", "xxx.XXXX")};
    static const char* const kFrazioni[] = {"1/2\"", "1/4\"", "1/8\"", "1/16\"", "1/32\""};
    const QSignalBlocker blocco(combo);
    const bool frazioni = unita == MyFormatter::kpiediFraz;
    for (int i = 0; i < combo->count() && i < 5; ++i)
        combo->setItemText(i, frazioni ? QString::fromLatin1(kFrazioni[i])
                                       : QCoreApplication::translate("DialogUnitaMisura", kDecimali[i]));
}
}

DialogUnitaMisura::DialogUnitaMisura(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogUnitaMisura)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    if (!m_win)
        return;
    ui->comboBoxLunghezza->setCurrentIndex(m_win->FormatLunghezza().unitaDiMisura());
    // Called directly because setCurrentIndex() signals nothing when the index does not change. It
    // must come before the stored decimals are set, since it preselects its own: with centimetres
    // and 3 decimals it picks 1, then the next setting restores 3.
    on_comboBoxLunghezza_currentIndexChanged(ui->comboBoxLunghezza->currentIndex());
    indexUnitaDiMisuraPrecedente = ui->comboBoxLunghezza->currentIndex();
    ui->comboBoxdecimalilungh->setCurrentIndex(m_win->FormatLunghezza().numeroDecimali());
    indexNumeroDecimaliPrecedente = ui->comboBoxdecimalilungh->currentIndex();
    ui->comboBoxArea->setCurrentIndex(m_win->FormatArea().unitaDiMisura());
    on_comboBoxArea_currentIndexChanged(ui->comboBoxArea->currentIndex());
    ui->comboBoxdecimaliarea->setCurrentIndex(m_win->FormatArea().numeroDecimali());
    lunghUnitaMisuraUtente = m_win->lughezzaUM;
    ui->lineEdit_lunghezzaum->setText(
        m_win->FormatCoefficienti().formatReal(lunghUnitaMisuraUtente, kCampoLunghezzaUtente, kDecimaliLunghezzaUtente));
    ui->lineEdit_nomeumlineare->setText(m_win->nomeUMlineare);
    ui->lineEdit_nomeunsuperficie->setText(m_win->nomeUMaree);
    minputOK = true;
}

DialogUnitaMisura::~DialogUnitaMisura()
{
    delete ui;
}

// Compares with the choices found at opening, which saving does not refresh. A change of area unit
// or of the user's own unit does not count.
bool DialogUnitaMisura::needUpdateDimension() const
{
    return ui->comboBoxLunghezza->currentIndex() != indexUnitaDiMisuraPrecedente
           || ui->comboBoxdecimalilungh->currentIndex() != indexNumeroDecimaliPrecedente;
}

void DialogUnitaMisura::on_comboBoxLunghezza_currentIndexChanged(int index)
{
    etichettaDecimali(ui->comboBoxdecimalilungh, index);
    const int decimali = decimaliPreferiti(index);
    if (decimali >= 0)
        ui->comboBoxdecimalilungh->setCurrentIndex(decimali);
}

void DialogUnitaMisura::on_comboBoxArea_currentIndexChanged(int index)
{
    etichettaDecimali(ui->comboBoxdecimaliarea, index);
}

// `lunghezza` is written even when the reading fails, so callers must check the result before
// using it.
bool DialogUnitaMisura::leggiLunghezzaUtente(double& lunghezza)
{
    if (!m_win)
        return false;
    qreal valore = 0;
    const bool ok = m_win->FormatCoefficienti().lineEditToReal(ui->lineEdit_lunghezzaum, kMinLunghezzaUtente,
                                                               kMaxLunghezzaUtente, valore);
    lunghezza = valore;
    return ok;
}

void DialogUnitaMisura::on_lineEdit_lunghezzaum_editingFinished()
{
    double lunghezza = 0;
    // A failure is only recorded here; accept() and salvaParametriDefault() act on it later.
    minputOK = leggiLunghezzaUtente(lunghezza);
}

bool DialogUnitaMisura::applica()
{
    double lunghezza = 0;
    minputOK = leggiLunghezzaUtente(lunghezza);
    if (!minputOK)
        return false;
    // Starting from the window's present values keeps whatever is not set below. Nothing reaches
    // the window before the length has been read.
    ParametriUnitaMisura p = ParametriUnitaMisura::daFinestra(m_win);
    p.unitaLunghezza = ui->comboBoxLunghezza->currentIndex();
    p.decimaliLunghezza = ui->comboBoxdecimalilungh->currentIndex();
    p.unitaArea = ui->comboBoxArea->currentIndex();
    p.decimaliArea = ui->comboBoxdecimaliarea->currentIndex();
    p.lunghezzaUM = lunghezza;
    p.nomeLineare = ui->lineEdit_nomeumlineare->text();
    p.nomeAree = ui->lineEdit_nomeunsuperficie->text();
    p.applica(m_win);
    return true;
}

void DialogUnitaMisura::accept()
{
    if (!m_win) {
        QDialog::accept();
        return;
    }
    // This test comes before applica(), so after a failure the field must be edited and read
    // successfully before accepting can work again.
    if (!minputOK) {
        utility::alertMessage(QObject::tr("Errore: i dati non sono stati modificati"));
        ui->lineEdit_lunghezzaum->setFocus();
        return;
    }
    if (!applica())
        return;
    QDialog::accept();
}

void DialogUnitaMisura::on_buttonBox_clicked(QAbstractButton* button)
{
    if (ui->buttonBox->standardButton(button) != QDialogButtonBox::Save)
        return;
    qCDebug(logApp) << "QDialogButtonBox::Save";
    salvaParametriDefault();
}

bool DialogUnitaMisura::salvaParametriDefault()
{
    if (!m_win)
        return false;
    if (!minputOK) {
        utility::alertMessage(QObject::tr("Errore: i dati non sono stati salvati"));
        return false;
    }
    // The window must take the new values first, because the file is written from the window and
    // not from the widgets. If writing fails, the window keeps them all the same.
    if (!applica())
        return false;
    QString errore;
    const bool scritto = fileImpostazioni::scrivi(
        fileImpostazioni::percorsoUtente(QStringLiteral(UNIT_SAVE)),
        [this](QDataStream& out) { m_win->saveParametriUnitaMisura(out); }, true, &errore);
    if (!scritto) {
        utility::alertMessage(QObject::tr("Errore: le unità di misura non sono state salvate (%1)").arg(errore));
        return false;
    }
    return true;
}
