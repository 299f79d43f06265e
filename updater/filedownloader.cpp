/*
 * Runs an upgrade download as a chain of network callbacks. doDownload prepares a private folder
 * and richiedi starts a request; the slots store what arrives, and downloadFinished goes from the
 * archive to its signature and then to preparaArchivio, which verifies, checks and unpacks. m_fase
 * tells the shared slots where bytes belong and which limit holds. A failure on this path drops
 * the private folder and reaches the window through fallito; success calls archivioPronto, after
 * which unzipAndInstall can be used.
 */
#include "filedownloader.h"

#include "installazione.h"
#include "mainwindow.h"
#include "verificafirma.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <Poco/Delegate.h>
#include <Poco/Exception.h>
#include <Poco/Path.h>
#include <Poco/Zip/Decompress.h>
#include <Poco/Zip/ZipLocalFileHeader.h>

#include <fstream>

namespace updater {

namespace {

constexpr qint64 kByteMB = 1048576;
// Room left free on the disk besides the unpacked files.
constexpr qint64 kMargineDisco = 16 * kByteMB;
constexpr int kAttesaReteDefaultMs = 30000;

const QString kNomeArchivio = QStringLiteral("TavemCad_upgrade.zip");
const QString kSuffissoFirma = QStringLiteral(".sig");

// QNetworkAccessManager also opens local schemes such as "file", so the scheme is tested before
// any request is made. The host must be present too.
bool indirizzoAmmesso(const QUrl& url)
{
    const QString schema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (schema == QLatin1String("http") || schema == QLatin1String("https"));
}

} // namespace

// The window is the QObject parent and so deletes this object. The progress bar and the label are
// only borrowed.
FileDownloader::FileDownloader(const QUrl& url, const QString& cartellaScaricamento, QProgressBar* progressBar,
                               QLabel* label, MainWindow* window)
    : QObject(window)
    , m_cartellaScaricamento(cartellaScaricamento)
    , m_url(url)
    , m_progressBar(progressBar)
    , m_label(label)
    , m_window(window)
    , m_attesaMs(kAttesaReteDefaultMs)
{
}

// Defined here, where QFile and QTemporaryDir are complete types; the header only declares them,
// and unique_ptr needs the full type to delete them.
FileDownloader::~FileDownloader() = default;

// The file is closed before its folder goes, because Windows does not delete an open file. The
// window is told last, when this object is already idle. The message must not refer to a member
// that scarta clears.
void FileDownloader::fallisci(const QString& messaggio)
{
    if (m_file)
        m_file->close();
    scarta();
    m_window->fallito(messaggio);
}

void FileDownloader::doDownload()
{
    // Cuts off a request still running before the state is reset, so its late signals cannot write
    // into the new try.
    scarta();
    m_fase = Fase::Archivio;
    m_firma.clear();
    m_ricevuti = 0;
    m_troppoGrande = false;
    m_scritturaFallita = false;
    if (!indirizzoAmmesso(m_url)) {
        m_window->fallito(tr("Download Fail:%1")
                              .arg(tr("indirizzo non ammesso \"%1\" (solo http e https)").arg(m_url.toString())));
        return;
    }
    // A fresh folder of our own for each try: nothing left by an earlier run is trusted.
    QDir().mkpath(m_cartellaScaricamento);
    m_cartella = std::make_unique<QTemporaryDir>(m_cartellaScaricamento + QStringLiteral("/aggiornamento-XXXXXX"));
    if (!m_cartella->isValid()) {
        m_window->fallito(QStringLiteral("Error opening file:%1").arg(m_cartella->errorString()));
        m_cartella.reset();
        return;
    }
    m_savePath = m_cartella->filePath(kNomeArchivio);
    m_file = std::make_unique<QFile>(m_savePath);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fallisci(QStringLiteral("Error opening file:%1").arg(m_file->errorString()));
        return;
    }
    richiedi(m_url);
}

// Serves both phases with the same slots. The earlier reply must be finished or dropped first,
// since m_reply is overwritten here.
void FileDownloader::richiedi(const QUrl& url)
{
    QNetworkRequest richiesta(url);
    // A server that accepts and then says nothing must not hold the user for ever.
    richiesta.setTransferTimeout(m_attesaMs);
    m_reply = m_manager.get(richiesta);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &FileDownloader::downloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &FileDownloader::downloadFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, &FileDownloader::downloadReadyRead);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &FileDownloader::downloadError);
    // The first progress report may come after megabytes on a fast link: the size is
    // shown from the moment the headers are in.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (!m_reply)
            return;
        // Without a usable length header the total is passed as -1, which leaves the progress bar
        // where it is.
        bool noto = false;
        const qint64 totale = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&noto);
        downloadProgress(0, noto ? totale : -1);
    });
}

void FileDownloader::downloadReadyRead()
{
    if (!m_reply)
        return;
    const QByteArray dati = m_reply->readAll();
    m_ricevuti += dati.size();
    const qint64 massimo = m_fase == Fase::Archivio ? kMassimoArchivio : kMassimoFirma;
    // The limit counts bytes that really arrived, whatever length the server announced. The flag
    // is set before abort, because abort leads to the finished signal and downloadFinished reads
    // the flag to choose its message. That handler may already have dropped the reply and the
    // file, so nothing here touches them afterwards.
    if (m_ricevuti > massimo) {
        m_troppoGrande = true;
        m_reply->abort();
        return;
    }
    if (m_fase == Fase::Firma) {
        m_firma.append(dati);
        return;
    }
    m_progressBar->show();
    // A short write, as on a full disk, stops the transfer at once; the file's own error text
    // becomes the reason shown.
    if (m_file->write(dati) != dati.size()) {
        m_scritturaFallita = true;
        m_reply->abort();
    }
}

void FileDownloader::downloadProgress(qint64 read, qint64 total)
{
    // The signature is small and would overwrite the archive's figures with its own.
    if (m_fase != Fase::Archivio)
        return;
    // Whole megabytes are shown: 5500000 of 20000000 bytes gives "5/19 MB" and 27 on the bar.
    m_window->setStatusText(tr("Downloading......%1/%2 MB").arg(read / kByteMB).arg(total / kByteMB));
    if (total > 0)
        m_progressBar->setValue(int(read * 100 / total));
}

void FileDownloader::downloadError(QNetworkReply::NetworkError code)
{
    // The finished handler still reads the reply's error text; it frees the reply.
    qDebug() << "download error" << code;
}

void FileDownloader::downloadFinished()
{
    QNetworkReply* reply = m_reply;
    // Cleared at once because richiedi below stores the next reply in this member, and scarta
    // would otherwise abort one that has already finished. The reply itself goes through
    // deleteLater, as its own signal is still being handled.
    m_reply = nullptr;
    if (!reply)
        return;
    reply->deleteLater();
    const bool errore = reply->error() != QNetworkReply::NoError;
    QString motivo = reply->errorString();
    // An abort of ours and a transfer timeout both end as OperationCanceledError. Our flags are
    // therefore tested first, or an oversized file would be reported as a silent server. The wait
    // is divided as a fraction, so 1500 ms reads as 1.5 seconds.
    if (m_troppoGrande)
        motivo = tr("il server manda più di %1 byte").arg(m_fase == Fase::Archivio ? kMassimoArchivio : kMassimoFirma);
    else if (m_scritturaFallita)
        motivo = m_file->errorString();
    else if (reply->error() == QNetworkReply::OperationCanceledError)
        motivo = tr("il server non ha risposto entro %1 secondi").arg(m_attesaMs / 1000.0);

    if (m_fase == Fase::Archivio) {
        // Closing writes out what QFile still buffers; the signature check later reads the file by
        // its path and needs all of it.
        m_file->close();
        m_progressBar->hide();
        if (errore || m_troppoGrande || m_scritturaFallita) {
            fallisci(tr("Download Fail:%1").arg(motivo));
            return;
        }
        // The detached signature lies beside the archive.
        m_fase = Fase::Firma;
        // The count starts again, or the archive's bytes would at once exceed the much smaller
        // signature limit.
        m_ricevuti = 0;
        // The suffix goes on the path, so a query stays behind it: "a.zip?v=1" becomes
        // "a.zip.sig?v=1".
        QUrl firma = m_url;
        firma.setPath(m_url.path() + kSuffissoFirma);
        richiedi(firma);
        return;
    }

    if (errore || m_troppoGrande) {
        fallisci(tr("L'aggiornamento non ha una firma valida (%1): non viene installato.").arg(motivo));
        return;
    }
    m_window->setStatusText(tr("Download finished"));
    if (preparaArchivio())
        m_window->archivioPronto();
}

// The order counts: the signature is verified before anything in the archive is parsed, and the
// entries are checked before anything is unpacked. Each failure has already been reported through
// fallisci when this returns false.
bool FileDownloader::preparaArchivio()
{
    const QString programma = m_window->programFolder();
    QString motivo;
    if (!verificaFirma(m_savePath, m_firma, programma + QLatin1Char('/') + kNomeChiavePubblica, &motivo)) {
        fallisci(tr("L'aggiornamento non ha una firma valida (%1): non viene installato.").arg(motivo));
        return false;
    }
    if (!leggiElenco(m_savePath, &m_elenco, &motivo)) {
        fallisci(tr("Archivio non valido: %1").arg(motivo));
        return false;
    }
    motivo = verificaElenco(m_elenco, programma, m_window->exePath());
    if (motivo.isEmpty())
        motivo = motivoSenzaProgramma(m_elenco, QDir(programma).relativeFilePath(m_window->exePath()));
    if (!motivo.isEmpty()) {
        fallisci(tr("Archivio non valido: %1").arg(motivo));
        return false;
    }
    qint64 totale = 0;
    for (const Entrata& voce : m_elenco)
        totale += voce.dimensione;
    // A negative value means the free space is unknown, and the test is then skipped. Otherwise
    // entries of 500 MB need 516 MB free.
    const qint64 libero = QStorageInfo(m_cartella->path()).bytesAvailable();
    if (libero >= 0 && libero < totale + kMargineDisco) {
        fallisci(tr("Spazio su disco insufficiente: servono %1 MB").arg((totale + kMargineDisco) / kByteMB));
        return false;
    }

    m_cartellaScompattata = m_cartella->filePath(QStringLiteral("scompattato"));
    m_erroriScompattazione.clear();
    if (!QDir().mkpath(m_cartellaScompattata)) {
        fallisci(QStringLiteral("Error opening file:%1").arg(m_cartellaScompattata));
        return false;
    }
    try {
        std::ifstream ingresso(QFile::encodeName(m_savePath).toStdString(), std::ios::binary);
        // A failed assertion throws a Poco exception, so an unreadable file ends in the catch
        // below.
        poco_assert(ingresso.good());
        // The first flag keeps the archive's folders, which the check below and the install rely
        // on for their paths; the second discards files that come out incomplete.
        Poco::Zip::Decompress scompattatore(ingresso, Poco::Path::forDirectory(QFile::encodeName(m_cartellaScompattata).toStdString()),
                                            false, false);
        // Decompress reports a bad entry through this event and not by throwing, so the collected
        // list must be looked at afterwards.
        scompattatore.EError += Poco::delegate(this, &FileDownloader::onDecompressError);
        scompattatore.decompressAllFiles();
        scompattatore.EError -= Poco::delegate(this, &FileDownloader::onDecompressError);
        // Every file named by the directory must have come out whole.
        for (const Entrata& voce : m_elenco) {
            // Unpacked files still carry their stored names; nomeInstallato is applied only by the
            // install. One missing entry is enough to report, and only if the library gave no
            // reason itself.
            const QFileInfo uscita(m_cartellaScompattata + QLatin1Char('/') + voce.nome);
            const bool completo = voce.cartella ? uscita.isDir() : (uscita.isFile() && uscita.size() == voce.dimensione);
            if (!completo && m_erroriScompattazione.isEmpty())
                m_erroriScompattazione.append(QStringLiteral("DecompressError: %1").arg(voce.nome));
        }
    } catch (const Poco::Exception& e) {
        qDebug() << "er1";
        m_erroriScompattazione.append(QString::fromStdString(e.displayText()));
    }
    if (!m_erroriScompattazione.isEmpty()) {
        fallisci(m_erroriScompattazione.join(QLatin1Char('\n')));
        return false;
    }
    return true;
}

void FileDownloader::onDecompressError(const void*,
                                       std::pair<const Poco::Zip::ZipLocalFileHeader, const std::string>& info)
{
    m_erroriScompattazione.append(QStringLiteral("DecompressError: %1")
                                      .arg(QStringLiteral("%1: %2").arg(QString::fromStdString(info.first.getFileName()),
                                                                         QString::fromStdString(info.second))));
}

// The unpacking was done by preparaArchivio. The folder name is empty before a download gets that
// far and again after a failure or scarta, so it tells whether there is something to install.
bool FileDownloader::unzipAndInstall(Installazione& installazione, QString* errore)
{
    if (m_cartellaScompattata.isEmpty() || !m_cartella) {
        if (errore)
            *errore = tr("nessun archivio pronto");
        return false;
    }
    return installazione.installa(m_cartellaScompattata, m_elenco, errore);
}

void FileDownloader::scarta()
{
    if (m_reply) {
        // Disconnected first, because abort emits finished and downloadFinished would then report
        // a failure for a request dropped on purpose.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    m_file.reset();
    m_cartella.reset();   // removes the folder with what it holds
    m_cartellaScompattata.clear();
    m_elenco.clear();
}

}
