/*
 * Lists the main window's favourite angles in a combo after a fixed free entry, and uses that
 * combo as the working copy while the user edits it. Adding, editing and deleting change the combo
 * and set m_modificato; Ok then reads the typed field and either hands the edited list to the main
 * window or starts oblique tracing with the typed angle. Restore and Save move the list between
 * the combo and the settings file, leaving the main window's list alone. Typed angles are read by
 * the main window's formatter, so without that window none is accepted.
 */
#include "Dialog/dialogsceltaangolo.h"
#include "ui_dialogsceltaangolo.h"

#include "app/fileimpostazioni.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/streamcheck.h"
#include "core/utilitytavem.h"

#include <QDataStream>
#include <QDialogButtonBox>
#include <QSignalBlocker>
#include <QtDebug>

#include <cmath>

namespace {
// Favourites are kept as directions: an added angle is folded into one quadrant.
constexpr qreal kQuadrante = 90.0;
// Any typed angle is taken; the range only keeps out what is not a number.
constexpr qreal kAngoloMinimo = -1e99;
constexpr qreal kAngoloMassimo = 1e99;
// Combo index of the free entry, which carries no angle. Favourite i of the list therefore stands
// at combo index i + 1.
constexpr int kVoceLibera = 0;
}

DialogSceltaAngolo::DialogSceltaAngolo(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSceltaAngolo)
    , win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    const QSignalBlocker blocco(ui->comboAngoli);
    ui->comboAngoli->addItem(tr("Libero"));
    if (!win) {
        qCWarning(logDialoghi) << "DialogSceltaAngolo: the parent is not the main window; the dialog edits nothing";
        return;
    }
    for (qreal angolo : std::as_const(win->angoliPreferiti))
        ui->comboAngoli->addItem(win->FormatAngle().formatReal(angolo));
}

DialogSceltaAngolo::~DialogSceltaAngolo()
{
    delete ui;
}

void DialogSceltaAngolo::on_comboAngoli_currentIndexChanged(int index)
{
    // The free entry leaves the typed text as it is, and so does index -1, which the combo reports
    // when it is emptied.
    if (index > kVoceLibera)
        ui->nomeAngolo->setText(ui->comboAngoli->itemText(index));
}

bool DialogSceltaAngolo::leggiAngoloScritto(qreal& valore) const
{
    // True implies that win is set, so callers that stop on false can use win without testing it.
    return win && win->FormatAngle().lineEditToReal(ui->nomeAngolo, kAngoloMinimo, kAngoloMassimo, valore);
}

void DialogSceltaAngolo::on_aggiungi_clicked()
{
    qreal valore = 0;
    if (!leggiAngoloScritto(valore))
        return;
    // floor rounds towards minus infinity, so negative angles fold upwards: 135 gives 135 - 90 =
    // 45, -30 gives -30 + 90 = 60, and 90 itself gives 0.
    valore -= kQuadrante * std::floor(valore / kQuadrante);
    ui->comboAngoli->addItem(win->FormatAngle().formatReal(valore));
    // Selecting the new entry runs on_comboAngoli_currentIndexChanged, which puts the folded angle
    // in the field: after typing 135 the user sees 45.
    ui->comboAngoli->setCurrentIndex(ui->comboAngoli->count() - 1);
    m_modificato = true;
}

void DialogSceltaAngolo::on_cancella_clicked()
{
    // The free entry cannot be removed, because the other entries are counted from the one after
    // it.
    if (ui->comboAngoli->count() < 2 || ui->comboAngoli->currentIndex() <= kVoceLibera)
        return;
    ui->comboAngoli->removeItem(ui->comboAngoli->currentIndex());
    m_modificato = true;
}

void DialogSceltaAngolo::on_modifica_clicked()
{
    const int voce = ui->comboAngoli->currentIndex();
    if (voce <= kVoceLibera)
        return;
    qreal valore = 0;
    if (!leggiAngoloScritto(valore))
        return;
    // Unlike an added angle, an edited one is kept as typed.
    ui->comboAngoli->setItemText(voce, QStringLiteral("%1").arg(valore, 0, 'g', -1));
    m_modificato = true;
}

void DialogSceltaAngolo::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::RestoreDefaults:
        qCDebug(logDialoghi) << "QDialogButtonBox::RestoreDefaults";
        leggiParametriDefault();
        break;
    case QDialogButtonBox::Save:
        qCDebug(logDialoghi) << "QDialogButtonBox::Save";
        salvaParametriDefault();
        break;
    case QDialogButtonBox::Ok:
        // The decision to close is left to conferma, which calls accept() only after the typed
        // angle was read.
        conferma();
        break;
    default:
        // Cancel closes through the box's rejected signal.
        qCDebug(logDialoghi) << button;
        break;
    }
}

void DialogSceltaAngolo::conferma()
{
    qreal valore = 0;
    if (!leggiAngoloScritto(valore))
        return;
    m_angolo = valore;
    if (m_modificato) {
        // The favourites are replaced before the menu that lists them is refreshed.
        win->angoliPreferiti = angoliElencati();
        win->aggiornaMenuAngoliTecnigrafo();
    } else {
        win->modoOperativo = modoSegObliquo;
        win->gPOF.angoloTecnigrafoUtente = valore;
    }
    // This is a combo position, not an angle: 0 means the free entry and 3 means the third
    // favourite.
    win->angoloAttuale = ui->comboAngoli->currentIndex();
    accept();
}

QVector<qreal> DialogSceltaAngolo::angoliElencati() const
{
    QVector<qreal> angoli;
    if (!win)
        return angoli;
    for (int k = kVoceLibera + 1; k < ui->comboAngoli->count(); ++k) {
        qreal angolo = 0;
        // Every entry was written by the formatter or checked by it when typed.
        if (win->FormatAngle().stringToReal(ui->comboAngoli->itemText(k), angolo, false))
            angoli.append(angolo);
        else
            qCWarning(logDialoghi) << "Tracing angle entry not a number:" << ui->comboAngoli->itemText(k);
    }
    return angoli;
}

void DialogSceltaAngolo::leggiParametriDefault()
{
    const QString percorso = fileImpostazioni::percorsoUtenteOProgramma(QStringLiteral(ANGLE_SAVE));
    fileImpostazioni::leggi(percorso, [this](QDataStream& in) { return loadParametriAngoli(in); });
}

bool DialogSceltaAngolo::loadParametriAngoli(QDataStream& in)
{
    int numero = 0;
    // The count is checked before it is used to reserve memory for the list.
    if (!streamcheck::leggiConteggio(in, streamcheck::kByteDouble, numero, "tracing angles"))
        return false;
    QVector<qreal> angoli;
    angoli.reserve(numero);
    for (int k = 0; k < numero; ++k) {
        qreal angolo = 0;
        in >> angolo;
        // A stream that ends early stops here with the combo untouched: a count of 5 followed by
        // three angles returns false.
        if (in.status() != QDataStream::Ok)
            return false;
        angoli.append(angolo);
    }
    const QSignalBlocker blocco(ui->comboAngoli);
    ui->comboAngoli->clear();
    ui->comboAngoli->addItem(tr("Libero"));
    // A restored list counts as an edit, so that Ok passes it on to the main window.
    m_modificato = true;
    for (qreal angolo : std::as_const(angoli))
        ui->comboAngoli->addItem(win ? win->FormatAngle().formatReal(angolo) : QString::number(angolo));
    return true;
}

bool DialogSceltaAngolo::salvaParametriDefault()
{
    const QVector<qreal> angoli = angoliElencati();
    const QString percorso = fileImpostazioni::percorsoUtente(QStringLiteral(ANGLE_SAVE));
    const bool scritto = fileImpostazioni::scrivi(percorso, [&angoli](QDataStream& out) {
        // The count goes first and the angles follow in list order; loadParametriAngoli depends on
        // this layout.
        out << qint32(angoli.size());
        for (qreal angolo : angoli)
            out << angolo;
    });
    if (!scritto) {
        qCWarning(logDialoghi).noquote() << QStringLiteral("Tracing angles not written to %1").arg(percorso);
        utility::alertMessage(tr("Non Posso archiviare la lista degli angoli di tracciamento"));
    }
    return scritto;
}
