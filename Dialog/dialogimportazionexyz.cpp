/*
 * Moves the XYZ text format between three places: the settings file, the main window's mformatoxyz
 * and the dialog's fields. On opening, leggiFormato() brings file to window and mostraFormato()
 * window to fields; on OK, registraFormato() takes fields to window, and Save goes on to the file
 * with salvaFormato(). The window's copy is always the middle step, so the order of these calls
 * matters. The unit of the coordinates is apart from this: it is preselected from the window's
 * length formatter and is not part of the saved record.
 */
#include "Dialog/dialogimportazionexyz.h"
#include "ui_dialogimportazionexyz.h"

#include "app/fileimpostazioni.h"
#include "app/formatoxyz.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/formatter.h"
#include "core/globaliunit.h"

#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtDebug>

#include <array>

namespace {
constexpr qreal kXyzCmPerMm = 0.1;
constexpr qreal kXyzCmPerM = 100;
constexpr qreal kXyzCmPerPiede = 30.48;
constexpr qreal kXyzCmPerPollice = 2.54;

// The separator characters, by the separator choice.
constexpr std::array<char, 5> kSeparatori = {'\t', ',', ';', ':', ' '};

bool campoValido(qint32 campo)
{
    // Both ends are included, so a field marked as ignored is a valid meaning.
    return campo >= kCampoX && campo <= kCampoIgnorato;
}

bool separatoreValido(qint32 indice)
{
    // With five separators the valid indices are 0 to 4; the -1 of a combo box without a choice is
    // refused.
    return indice >= 0 && indice < qint32(kSeparatori.size());
}
}

DialogImportazioneXYZ::DialogImportazioneXYZ(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogImportazioneXYZ)
    , win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    if (!win) {
        qCWarning(logDialoghi) << "DialogImportazioneXYZ: the parent is not the main window; the format is not edited";
        return;
    }
    leggiFormato();
    preselezionaUnita();
    mostraFormato();
}

DialogImportazioneXYZ::~DialogImportazioneXYZ()
{
    delete ui;
}

QString DialogImportazioneXYZ::percorsoFormato()
{
    return fileImpostazioni::percorsoUtente(QStringLiteral(FORMATOXYZ_SAVE));
}

bool DialogImportazioneXYZ::leggiRecord(QDataStream& in, tFormatoXYZ& formato)
{
    qint32 versione = 0;
    std::array<qint32, kCampiXYZ> campi{};
    qint32 separatore = 0;
    in >> versione;
    for (qint32& campo : campi)
        in >> campo;
    in >> separatore;
    // The status is tested before the ranges because a stream that ends early yields zeros, and 0
    // is a valid separator index.
    if (in.status() != QDataStream::Ok)
        return false;
    for (qint32 campo : campi) {
        if (!campoValido(campo))
            return false;
    }
    if (!separatoreValido(separatore))
        return false;
    // Copying starts only after the checks, which keeps `formato` whole on refusal. Only the
    // separator's index is set here; its character is set by registraFormato().
    for (int i = 0; i < kCampiXYZ; ++i)
        formato.indexCampi[i] = campi[i];
    formato.indexSeparatore = separatore;
    return true;
}

void DialogImportazioneXYZ::scriviRecord(QDataStream& out, const tFormatoXYZ& formato)
{
    // The order must match leggiRecord(). The casts fix the width of the numbers at 32 bits, so
    // the seven take 28 bytes.
    out << kVersioneFormato;
    for (int campo : formato.indexCampi)
        out << qint32(campo);
    out << qint32(formato.indexSeparatore);
}

void DialogImportazioneXYZ::leggiFormato()
{
    if (!win)
        return;
    // The record is read into a copy, and the window's format changes only once the outcome is
    // known. An outcome other than the two tested below leaves it alone.
    tFormatoXYZ letto = win->mformatoxyz;
    const auto esito = fileImpostazioni::leggi(percorsoFormato(), [&letto](QDataStream& in) {
        return leggiRecord(in, letto);
    });
    if (esito == fileImpostazioni::Esito::Letto)
        win->mformatoxyz = letto;
    else if (esito == fileImpostazioni::Esito::Danneggiato)
        win->mformatoxyz = tFormatoXYZ();
}

bool DialogImportazioneXYZ::salvaFormato() const
{
    if (!win)
        return false;
    const tFormatoXYZ formato = win->mformatoxyz;
    QString errore;
    const bool scritto = fileImpostazioni::scrivi(
        percorsoFormato(), [&formato](QDataStream& out) { scriviRecord(out, formato); }, true, &errore);
    if (!scritto)
        qCWarning(logDialoghi).noquote()
            << QStringLiteral("XYZ format not written to %1: %2").arg(percorsoFormato(), errore);
    return scritto;
}

void DialogImportazioneXYZ::mostraFormato()
{
    if (!win)
        return;
    // The position in this array is the position of the field in the line; registraFormato() lists
    // the same boxes in the same order, and the two must stay in step.
    QComboBox* const campi[kCampiXYZ] = {ui->campo1, ui->campo2, ui->campo3, ui->campo4, ui->campo5};
    for (int i = 0; i < kCampiXYZ; ++i)
        campi[i]->setCurrentIndex(win->mformatoxyz.indexCampi[i]);
    ui->separatore->setCurrentIndex(win->mformatoxyz.indexSeparatore);
}

void DialogImportazioneXYZ::registraFormato()
{
    if (!win)
        return;
    tFormatoXYZ& formato = win->mformatoxyz;
    const QComboBox* const campi[kCampiXYZ] = {ui->campo1, ui->campo2, ui->campo3, ui->campo4, ui->campo5};
    for (int i = 0; i < kCampiXYZ; ++i)
        formato.indexCampi[i] = campi[i]->currentIndex();
    formato.indexSeparatore = ui->separatore->currentIndex();
    // The character follows the index: choice 2 gives ';'. Without a valid choice the check
    // prevents reading outside kSeparatori, and the previous character stays.
    if (separatoreValido(formato.indexSeparatore))
        formato.separatore = QLatin1Char(kSeparatori[size_t(formato.indexSeparatore)]);
}

void DialogImportazioneXYZ::preselezionaUnita()
{
    // Uses `win` without a test: the constructor calls it only after checking the window. A unit
    // that the switch does not know leaves -1, which clears the choice.
    int voce = -1;
    switch (win->FormatLunghezza().unitaDiMisura()) {
    case MyFormatter::kmillimetri:
        voce = kMillimetri;
        break;
    case MyFormatter::kcentimetri:
        voce = kCentimetri;
        break;
    // The list has no kilometres, so that unit preselects metres.
    case MyFormatter::kmetri:
    case MyFormatter::kchilometri:
        voce = kMetri;
        break;
    case MyFormatter::kpiedi:
        voce = kPiedi;
        break;
    case MyFormatter::kpollici:
        voce = kPollici;
        break;
    default:
        break;
    }
    ui->comboBox->setCurrentIndex(voce);
}

int DialogImportazioneXYZ::getIndexUM() const
{
    return ui->comboBox->currentIndex();
}

qreal DialogImportazioneXYZ::fattoreUM(int index)
{
    // The order of units differs from DialogImportazioneCloud: index 3 is feet here, 30.48 cm, but
    // inches there, 2.54 cm. An index from one dialog must not go to the other's function.
    switch (index) {
    case kMillimetri:
        return kXyzCmPerMm;
    case kCentimetri:
        return 1;
    case kMetri:
        return kXyzCmPerM;
    case kPiedi:
        return kXyzCmPerPiede;
    case kPollici:
        return kXyzCmPerPollice;
    default:
        return 1;
    }
}

void DialogImportazioneXYZ::on_buttonBox_accepted()
{
    registraFormato();
}

void DialogImportazioneXYZ::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::RestoreDefaults:
        qCDebug(logDialoghi) << "QDialogButtonBox::RestoreDefaults";
        // Rereading the file replaces what the window holds, then the fields are redrawn from it.
        // The unit choice is not touched.
        leggiFormato();
        mostraFormato();
        break;
    case QDialogButtonBox::Save:
        // Save accepts the dialog too: the import goes on with the saved format.
        qCDebug(logDialoghi) << "QDialogButtonBox::Save";
        // The fields must reach the window first, because salvaFormato() writes the window's
        // format and does not look at the fields.
        registraFormato();
        salvaFormato();
        break;
    default:
        qCDebug(logDialoghi) << button;
        break;
    }
}

void DialogImportazioneXYZ::on_buttonBox_rejected()
{
}

void DialogImportazioneXYZ::on_comboBox_activated(int index)
{
    ui->comboBox->setCurrentIndex(index);
}
