// The fill editor's frame: construction, the button box, the defaults file and the
// import of exchange files.
#include "Dialog/dialogriempimenti.h"
#include "ui_dialogriempimenti.h"

#include "Dialog/dialogsceltacolori.h"

#include "app/fileimpostazioni.h"
#include "app/letturariempimenti.h"
#include "app/mainwindow.h"
#include "app/sceltafile.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "core/risoluzioneschermo.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"

#include <QAbstractButton>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtDebug>

namespace {

// The tab shown when the editor opens next; it lasts for one run of the program.
qint16 lastPanel = 0;

const QString kStileAnteprima = QStringLiteral(" .QFrame { background-color : lightgray } ");
const QString kStileLista = QStringLiteral("background-color: lightgray");

// The bytes of a fills file with the year it was last modified; false when it cannot
// be opened.
bool leggiFile(const QString& percorso, QByteArray& contenuto, int& anno)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // readAll cannot report a failure through its result, so the error state is tested at the end;
    // contenuto and anno may therefore be filled even when false is returned.
    contenuto = file.readAll();
    anno = file.fileTime(QFileDevice::FileModificationTime).date().year();
    return file.error() == QFileDevice::NoError;
}

} // namespace

// The parent must be a MainWindow: for another kind of widget the cast leaves win null, and the
// editor reads its tables through win unchecked.
DialogRiempimenti::DialogRiempimenti(QWidget* parent)
    : QDialog(parent), ui(new Ui::DialogRiempimenti), win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    dpcm = risoluzioneSchermo::dpcm();
    ui->tabWidget->setCurrentIndex(lastPanel);
    for (QFrame* anteprima : {ui->frame_2, ui->frame_3, ui->frame_4, ui->frame_5, ui->frame_6, ui->frame})
        anteprima->setStyleSheet(kStileAnteprima);
    for (QComboBox* lista : std::initializer_list<QComboBox*>{ui->comboBitMap, ui->comboImmagini, ui->comboDiagonale,
                                                             ui->comboGradienti, ui->comboBoxTassello, ui->comboHatch})
        lista->setStyleSheet(kStileLista);
    // The pages are filled before the two connections below, so building the diagonal table cannot
    // run those handlers on cells that are not ready.
    initDialog();
    connect(ui->tableWidget, &QTableWidget::currentCellChanged, this, &DialogRiempimenti::myCurrentCellChanged);
    connect(ui->tableWidget, &QTableWidget::itemPressed, this, &DialogRiempimenti::myItemPressed);
    merrorColumn = -1;
    merrorRow = -1;
    minputOK = true;
}

DialogRiempimenti::~DialogRiempimenti()
{
    // The tab has to be read while ui still exists, since ui is deleted last.
    lastPanel = qint16(ui->tabWidget->currentIndex());
    scartaTasselloAttuale();
    delete bitMapAttuale;
    delete imageAttuale;
    delete diagonaleAttuale;
    delete gradienteAttuale;
    delete hatchAttuale;
    delete ui;
}

int DialogRiempimenti::ultimoPannello()
{
    // While an editor is open this is still the tab of the one destroyed before it, because the
    // value is stored only on destruction; before an editor has been destroyed it is 0.
    return lastPanel;
}

void DialogRiempimenti::scartaTasselloAttuale()
{
    // Its drawing stays: entries share it, and the main window keeps it.
    delete tasselloAttuale;
    tasselloAttuale = nullptr;
}

bool DialogRiempimenti::scegliColore(const QColor& iniziale, QColor& scelto)
{
    DialogSceltaColori scelta(iniziale, win);
    if (scelta.exec() != QDialog::Accepted)
        return false;
    scelto = scelta.choosedColor();
    // On cancel scelto is untouched, but an accepted invalid colour has already been stored in it,
    // so callers must go by the result and not by the colour.
    return scelto.isValid();
}

void DialogRiempimenti::accept()
{
    if (m_restaAperto) {
        // The flag serves one accept only: it is cleared here so that the next OK closes the
        // editor as usual.
        m_restaAperto = false;
        return;
    }
    QDialog::accept();
}

void DialogRiempimenti::on_buttonBox_clicked(QAbstractButton* button)
{
    const QDialogButtonBox::StandardButton quale = ui->buttonBox->standardButton(button);
    if (quale == QDialogButtonBox::RestoreDefaults) {
        qCDebug(logApp) << "QDialogButtonBox::RestoreDefaults";
        // The button box gives this button the reset role, which neither accepts nor rejects, so
        // the editor stays open; a failed read has shown its own message.
        leggiParametriDefault();
        return;
    }
    if (quale == QDialogButtonBox::Save) {
        qCDebug(logApp) << "QDialogButtonBox::Save";
        // Save has the accept role: the box closes the editor next unless told not to.
        if (!minputOK) {
            Prompter::current()->alert(
                tr("Una cella della tabella del tratteggio contiene un valore non valido: correggila prima di "
                   "salvare."));
            m_restaAperto = true;
            return;
        }
        // The box emits clicked before accepted, so the flag is in place when accept() runs; a
        // successful save sets it to false and the editor closes.
        m_restaAperto = !salvaParametriDefault();
        return;
    }
    qCDebug(logApp) << button;
}

bool DialogRiempimenti::salvaParametriDefault()
{
    const QString percorso = fileImpostazioni::percorsoUtente(win->LINGUAGGIO_SAVE + QStringLiteral(FILLS_SAVE));
    const bool scritto = fileImpostazioni::scrivi(percorso, [this](QDataStream& out) {
        // The stream starts with the 32-bit series number and the tables follow it; swapping the
        // two writes would change the file's format.
        out << qint32(serieDocumento);
        win->fillsSerialize(out);
    });
    if (!scritto) {
        Prompter::current()->alert(
            tr("Non posso scrivere il file dei riempimenti di default %1: il file precedente resta com'era.")
                .arg(QDir::toNativeSeparators(percorso)));
    }
    return scritto;
}

bool DialogRiempimenti::leggiParametriDefault()
{
    const QString percorso = fileImpostazioni::percorsoLingua(win->LINGUAGGIO_SAVE, QStringLiteral(FILLS_SAVE));
    QByteArray contenuto;
    int anno = 0;
    // Any failure to read the bytes ends here as true with the tables untouched, so false is kept
    // for content that was read and then refused.
    if (!leggiFile(percorso, contenuto, anno))
        return true;
    // The series read must not outlive the file: what is read next has its own.
    const int serieAttuale = win->fileVersion();
    const bool letto = letturaRiempimenti::leggiDefault(win, contenuto, anno);
    // Put back before the result is looked at, so a refused file and an accepted one both leave
    // the window's version as it was.
    win->setFileVersion(serieAttuale);
    if (!letto) {
        Prompter::current()->alert(tr("Il file dei riempimenti di default %1 è danneggiato o non è un file di "
                                      "riempimenti: i riempimenti restano quelli di prima.")
                                       .arg(QDir::toNativeSeparators(percorso)));
        return false;
    }
    initDialog();
    return true;
}

void DialogRiempimenti::on_pushButton_clicked()
{
    const QStringList documenti = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    const QString percorso = sceltaFile::apri(win, this, tr("Apri File"), documenti.isEmpty() ? QString() : documenti.first(),
                                              tr("Importa riempimenti (*.fills)"));
    if (percorso.isEmpty())
        return;
    QByteArray contenuto;
    int anno = 0;
    if (!leggiFile(percorso, contenuto, anno)) {
        Prompter::current()->alert(tr("Non posso aprire il file %1.").arg(QDir::toNativeSeparators(percorso)));
        return;
    }
    if (!letturaRiempimenti::importa(win, contenuto, anno)) {
        Prompter::current()->alert(tr("Il file %1 è danneggiato o non è un file di riempimenti: nessun "
                                      "riempimento è stato importato.")
                                       .arg(QDir::toNativeSeparators(percorso)));
        return;
    }
    // Reached only after a successful import: the working copies are made anew here, so edits not
    // yet stored in a table do not survive it.
    initDialog();
}
