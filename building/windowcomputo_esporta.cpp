// How the report leaves the window: the TAB copy, the CSV, ODF, PDF and TXT files and the
// printer. Every file is written to a temporary one put in place when complete, so that a
// failed export keeps what was there and says so.
#include "building/windowcomputo.h"

#include "app/mainwindow.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentWriter>

namespace {
// The writers of PDF and OpenDocument close their device when done, which a QSaveFile
// refuses: they write into memory and the bytes go to the file in one step.
bool scriviByte(const QString& file, const QByteArray& byte, QString& errore)
{
    // Without a commit, QSaveFile discards its temporary file on destruction, so both early
    // returns leave an existing file as it was.
    QSaveFile uscita(file);
    if (!uscita.open(QIODevice::WriteOnly)) {
        errore = uscita.errorString();
        return false;
    }
    // A short write counts as a failure, and commit runs only after all the bytes were accepted.
    // The error text is read while uscita still exists.
    if (uscita.write(byte) != byte.size() || !uscita.commit()) {
        errore = uscita.errorString();
        return false;
    }
    return true;
}
} // namespace

// An empty result means that the user gave no name, and the export slots then stop without a
// message. The suffix is added only to a name that has none: "computo" becomes "computo.csv",
// while "computo.dat" stays as typed.
QString WindowComputo::chiediFile(const QString& titolo, const QString& filtro, const QString& suffisso)
{
    QString nome = Prompter::current()->saveFileName(
        titolo, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), filtro);
    if (nome.isEmpty())
        return QString();
    if (QFileInfo(nome).suffix().isEmpty())
        nome += suffisso;
    return nome;
}

// Callers pass errore by reference together with the call that fills it. The text is read only in
// here, after that call has finished, so the order in which the arguments are evaluated does not
// matter.
void WindowComputo::esitoScrittura(bool riuscito, const QString& file, const QString& errore)
{
    if (!riuscito)
        utility::alertMessage(tr("Impossibile scrivere il file %1: %2").arg(QDir::toNativeSeparators(file), errore));
}

void WindowComputo::on_actionCopia_TAB_triggered()
{
    // Works on a copy: the cuts below must not reach m_testoTab, which the CSV export writes
    // whole.
    QString testo = m_testoTab;
    const int primaRiga = int(testo.indexOf(QLatin1Char('\n')));
    // The first line is dropped; a text without a line break is kept as it is.
    if (primaRiga >= 0)
        testo = testo.mid(primaRiga + 1);
    // Everything from the category heading on is cut. The heading is looked up in its translated
    // form, so it has to match the wording used when the text was built.
    const int categorie = int(testo.indexOf(tr("Categoria") + QLatin1Char(':')));
    if (categorie >= 0)
        testo = testo.left(categorie);
    QClipboard* appunti = QGuiApplication::clipboard();
    appunti->clear();
    appunti->setText(testo);
}

void WindowComputo::on_actionEsporta_CSV_triggered()
{
    const QString file = chiediFile(tr("Esporta formato CSV"), QStringLiteral("*.csv"), QStringLiteral(".csv"));
    if (file.isEmpty())
        return;
    QString errore;
    esitoScrittura(scriviByte(file, m_testoTab.toUtf8(), errore), file, errore);
}

void WindowComputo::on_actionEsporta_TXT_triggered()
{
    const QString file = chiediFile(tr("Esporta formato testo"), QStringLiteral("*.txt"), QStringLiteral(".txt"));
    if (file.isEmpty())
        return;
    QString errore;
    // The plain text is taken from the document on display, not from m_testoTab.
    esitoScrittura(scriviByte(file, textBrowser->document()->toPlainText().toUtf8(), errore), file, errore);
}

void WindowComputo::on_actionEsporta_ODF_triggered()
{
    const QString file = chiediFile(tr("Esporta Open Office"), QStringLiteral("*.odf"), QStringLiteral(".odf"));
    if (file.isEmpty())
        return;
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    // The format follows the suffix the user chose, as the writer reads it.
    QTextDocumentWriter scrittore(&memoria, QFileInfo(file).suffix().toLower().toLatin1());
    // This text is shown when the writer itself fails. In that case scriviByte is not called and
    // the file on disk is not touched; if scriviByte fails instead, it replaces the text with its
    // own reason.
    QString errore = tr("formato non scrivibile");
    const bool scritto = scrittore.write(textBrowser->document());
    esitoScrittura(scritto && scriviByte(file, memoria.data(), errore), file, errore);
}

void WindowComputo::on_actionEsporta_PDF_triggered()
{
    const QString file = chiediFile(tr("Esporta PDF"), QStringLiteral("*.pdf"), QStringLiteral(".pdf"));
    if (file.isEmpty())
        return;
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer's life before memoria is read, so the PDF is complete
        // when its bytes are copied to the file.
        QPdfWriter pdf(&memoria);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        textBrowser->document()->print(&pdf);
    }
    QString errore;
    esitoScrittura(scriviByte(file, memoria.data(), errore), file, errore);
}

void WindowComputo::on_actionFormato_di_stampa_triggered()
{
    // show returns at once, unlike the exec calls of the preview and print dialogs.
    formatoStampa->show();
}

void WindowComputo::on_actionAnteprima_di_stampa_triggered()
{
    if (!mainWin->printer)
        return;
    QPrintPreviewDialog anteprima(mainWin->printer, this, Qt::Window);
    // The preview asks for its pages through this signal, possibly several times, so printDocument
    // must be repeatable and leave the document unchanged.
    connect(&anteprima, &QPrintPreviewDialog::paintRequested, this, &WindowComputo::printDocument);
    anteprima.exec();
}

void WindowComputo::on_actionStampa_triggered()
{
    QPrinter* stampante = mainWin->printer;
    if (!stampante) {
        utility::alertMessage(tr("Nessuna stampante disponibile."));
        return;
    }
    bool accettato = false;
    // When set, s_dialogoStampa stands in for the print dialog: it receives the printer and the
    // parent window, and its result decides whether printing goes ahead.
    if (s_dialogoStampa) {
        accettato = s_dialogoStampa(stampante, this);
    } else {
        QPrintDialog dialogo(stampante, this);
        accettato = dialogo.exec() == QDialog::Accepted;
    }
    if (accettato)
        printDocument(stampante);
}

void WindowComputo::printDocument(QPrinter* printer)
{
    textBrowser->document()->print(printer);
}
