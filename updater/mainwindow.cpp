/*
 * Drives an upgrade from the button click to the exit as a chain of event-loop callbacks. The
 * constructor settles the paths and reads the download address; a click hands over to the
 * downloader, which comes back through archivioPronto or fallito. From archivioPronto a repeating
 * timer runs checkWritePermission until a write test passes, and installa then backs up, installs,
 * starts the program and quits. Messages, the exit and the file changes of the install go through
 * m_ambiente, where they can be replaced.
 */
#include "mainwindow.h"

#include "filedownloader.h"
#include "installazione.h"
#include "operazionifile.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace updater {

MainWindow::MainWindow(QWidget* parent)
    : MainWindow(Ambiente(), parent)
{
}

MainWindow::MainWindow(Ambiente ambiente, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::FinestraUpdater>())
    , m_ambiente(std::move(ambiente))
{
    // Defaults are resolved once here, so the rest of the class uses the folders and dereferences
    // `operazioni` without a check.
    if (m_ambiente.cartellaProgramma.isEmpty())
        m_ambiente.cartellaProgramma = QCoreApplication::applicationDirPath();
    if (m_ambiente.cartellaScaricamento.isEmpty())
        m_ambiente.cartellaScaricamento = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!m_ambiente.operazioni)
        m_ambiente.operazioni = std::make_shared<OperazioniFile>();
    // Absolute and without a trailing slash, because later paths are built by appending '/' and a
    // name: "/opt/tc/" becomes "/opt/tc", and the test file "/opt/tc/nothing.txt".
    m_cartellaProgramma = QDir::cleanPath(QFileInfo(m_ambiente.cartellaProgramma).absoluteFilePath());

    // Has to come before readLinkFile, which already writes to the label and the button. setupUi
    // also connects on_pushButton_clicked, by its name.
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("%1").arg(kNomeProgramma));
    ui->progressBar->hide();

    // When this fails m_downloader stays null; the disabled button is what keeps
    // on_pushButton_clicked from using it.
    if (!readLinkFile()) {
        ui->pushButton->setEnabled(false);
        return;
    }
    QDir().mkpath(m_ambiente.cartellaScaricamento);
    qDebug() << "Download Folder" << m_ambiente.cartellaScaricamento;
    m_testFilePath = m_cartellaProgramma + QStringLiteral("/nothing.txt");
    m_downloader = new FileDownloader(m_url, m_ambiente.cartellaScaricamento, ui->progressBar, ui->label, this);
    m_downloader->setAttesaMs(m_ambiente.attesaReteMs);
}

MainWindow::~MainWindow() = default;

bool MainWindow::readLinkFile()
{
    const QString percorso = m_cartellaProgramma + QLatin1Char('/') + kFileIndirizzo;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        setStatusText(QStringLiteral("Error"));
        ui->pushButton->setEnabled(false);
        showMessage(percorso);
        return false;
    }
    QJsonParseError errore;
    const QJsonDocument documento = QJsonDocument::fromJson(file.readAll(), &errore);
    if (errore.error != QJsonParseError::NoError) {
        setStatusText(QStringLiteral("Error"));
        ui->pushButton->setEnabled(false);
        showMessage(tr("JSon error:%1").arg(errore.errorString()));
        return false;
    }
    // Only the JSON syntax has been checked by now: a document without a string "link" gives an
    // empty URL and still counts as read.
    m_url = QUrl(documento.object().value(QStringLiteral("link")).toString());
    return true;
}

bool MainWindow::createTestFile(const QString& percorso)
{
    return m_ambiente.operazioni->scriviProva(percorso);
}

void MainWindow::on_pushButton_clicked()
{
    qDebug() << "inizio!";
    m_exePath = m_cartellaProgramma + QLatin1Char('/') + kNomeProgramma;
#ifdef Q_OS_WIN
    m_exePath += QStringLiteral(".exe");
#endif
    // On Windows the pair is TavemCad.exe and TavemCad_bak: the backup carries no suffix.
    m_backupPath = m_cartellaProgramma + QLatin1Char('/') + kNomeProgramma + QStringLiteral("_bak");
    // Entries left by an install that was stopped before its switch would make the
    // archive look as if it replaced files of the folder.
    Installazione::riprendiInterrotte(*m_ambiente.operazioni, m_cartellaProgramma, m_exePath);
    if (m_timer)
        m_timer->stop();
    setButtonEnabled(false);
    m_downloader->doDownload();
}

void MainWindow::archivioPronto()
{
    // Each archive gets the full number of attempts. The timer is made and connected only once,
    // since a second connection would run the test twice per tick.
    m_attempts = 0;
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &MainWindow::checkWritePermission);
    }
    // The first test runs as soon as the event loop is free, the later ones at intervals.
    m_timer->setInterval(0);
    m_timer->start();
}

void MainWindow::checkWritePermission()
{
    // Leaves the zero interval of the first run. With the defaults the ten attempts come about 0,
    // 5, 10 and so on up to 45 seconds after the start.
    if (m_attempts == 0)
        m_timer->setInterval(m_ambiente.intervalloScritturaMs);
    qDebug() << "path filename" << m_testFilePath;
    const bool scritto = createTestFile(m_testFilePath);
    // Removal is tried even when the write failed, so that a file created but not filled does not
    // stay behind.
    const bool rimosso = QFileInfo::exists(m_testFilePath) && m_ambiente.operazioni->rimuovi(m_testFilePath);
    setStatusText(tr("Write permissions attempt:%1").arg(m_attempts));
    ++m_attempts;
    if (scritto && rimosso) {
        setStatusText(tr("Write permissions OK"));
        // Stopped before installa, whose message boxes run a nested event loop: another tick there
        // would start a second install.
        m_timer->stop();
        installa();
        return;
    }
    // m_attempts is already raised, so the tenth failure gives 10 and ends the tests, while the
    // ninth leaves the timer running.
    if (m_attempts >= kTentativiScrittura) {
        m_timer->stop();
        m_downloader->scarta();
        fallito(tr("I don't have permission to edit the root folder"));
    }
}

void MainWindow::installa()
{
    OperazioniFile& op = *m_ambiente.operazioni;
    const bool conEseguibile = QFileInfo::exists(m_exePath);
    if (conEseguibile) {
        if (op.inUso(m_exePath)) {
            // The main program still runs and holds its executable.
            qDebug() << m_exePath;
            m_downloader->scarta();
            setStatusText(QStringLiteral("Error"));
            showMessage(tr("Per aggiornare, chiudi tutte le finestre del programma"));
            // Unlike in fallito the button comes back: the user can close the program and click
            // again.
            setButtonEnabled(true);
            return;
        }
        // A backup left by an earlier run is stale: it is replaced, never trusted. The
        // executable itself stays in place until the new one replaces it.
        QString motivo;
        // `copia` refuses an existing target, so the old backup must go first; if it cannot be
        // removed, the copy is not tried.
        if ((QFileInfo::exists(m_backupPath) && !op.rimuovi(m_backupPath, &motivo))
            || !op.copia(m_exePath, m_backupPath, &motivo)) {
            m_downloader->scarta();
            fallito(tr("Non è possibile creare il file di backup") + QStringLiteral("\n") + motivo);
            return;
        }
        qDebug() << "File duplicato con successo!";
    }

    // Lives until the function returns, because annulla and sostituito must be asked of the object
    // that did the install.
    Installazione installazione(op, m_cartellaProgramma, m_exePath, m_backupPath);
    QString errore;
    const bool installato = m_downloader->unzipAndInstall(installazione, &errore);
    m_downloader->scarta();
    if (installato) {
        setStatusText(tr("Upgrade terminato con sucesso."));
        // The backup goes only once the new program runs: one that cannot start gives
        // its place back to the old one.
        if (startProgram(m_cartellaProgramma + QLatin1Char('/') + kNomeProgramma, {}, &errore)) {
            if (conEseguibile && op.rimuovi(m_backupPath))
                qDebug() << "File cancellato con successo!";
            esci();
            return;
        }
        // Whether or not this succeeds, control falls through to the failure path below, with the
        // start error already in `errore`.
        if (installazione.annulla())
            errore += QStringLiteral("\n") + tr("Il programma precedente è stato ripristinato.");
    }

    // The folder is as it was; the backup was a spare copy unless the old executable
    // could not come back from it.
    if (conEseguibile && !installazione.sostituito() && QFileInfo::exists(m_backupPath)
        && op.rimuovi(m_backupPath))
        qDebug() << "File cancellato con successo!";
    setStatusText(QStringLiteral("Error"));
    setButtonEnabled(false);
    // A separate string, so that a failed start does not overwrite the install's reason. The
    // program is started before the messages, which by default block until closed.
    QString erroreAvvio;
    const bool avviato = startProgram(m_cartellaProgramma + QLatin1Char('/') + kNomeProgramma, {}, &erroreAvvio);
    showMessage(errore);
    if (!avviato)
        showMessage(erroreAvvio);
    esci();
}

void MainWindow::fallito(const QString& messaggio)
{
    setStatusText(QStringLiteral("Error"));
    setButtonEnabled(false);
    showMessage(messaggio);
}

// Quits only when the start worked; otherwise the window stays open with the reason shown and the
// button disabled.
void MainWindow::restartProgram()
{
    QString errore;
    if (startProgram(m_cartellaProgramma + QLatin1Char('/') + kNomeProgramma, {}, &errore)) {
        esci();
        return;
    }
    setButtonEnabled(false);
    setStatusText(QStringLiteral("Error"));
    showMessage(errore);
}

// `percorso` comes without the suffix, which is added here on Windows; passing m_exePath would
// give TavemCad.exe.exe. A relative path is taken from the program folder. The process is
// detached, so it outlives this one, and true means that it was launched, not that it kept
// running.
bool MainWindow::startProgram(const QString& percorso, const QStringList& argomenti, QString* errore)
{
    QString completo = percorso;
    if (QFileInfo(completo).isRelative())
        completo = m_cartellaProgramma + QLatin1Char('/') + completo;
#ifdef Q_OS_WIN
    completo += QStringLiteral(".exe");
#endif
    if (QProcess::startDetached(completo, argomenti, QFileInfo(completo).absolutePath()))
        return true;
    if (errore)
        *errore = QStringLiteral("Impossibile avviare: %1").arg(completo);
    return false;
}

void MainWindow::esci()
{
    // The default quit is run by the event loop, after the calling slot has returned.
    if (m_ambiente.esci)
        m_ambiente.esci();
    else
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void MainWindow::showMessage(const QString& testo)
{
    if (m_ambiente.messaggio) {
        m_ambiente.messaggio(testo);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), testo, QMessageBox::Ok, this);
    box.exec();
}

void MainWindow::setStatusText(const QString& testo)
{
    ui->label->setText(testo);
    if (m_ambiente.statoCambiato)
        m_ambiente.statoCambiato(testo);
}

void MainWindow::setButtonEnabled(bool abilitato)
{
    ui->pushButton->setEnabled(abilitato);
}

}
