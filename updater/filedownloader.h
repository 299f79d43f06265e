// One upgrade: the archive and its signature fetched into a private folder of the cache,
// the signature and the entries checked, the archive unpacked there, and, once the
// window has made sure the program folder may be written, the entries installed. Nothing
// in the program folder changes before the install.
#ifndef FILEDOWNLOADER_H
#define FILEDOWNLOADER_H

#include "archivioaggiornamento.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>

#include <memory>

class QFile;
class QLabel;
class QProgressBar;
class QTemporaryDir;

namespace Poco::Zip {
class ZipLocalFileHeader;
}

namespace updater {

class Installazione;
class MainWindow;

// The largest signature accepted: an RSA signature is a few hundred bytes.
constexpr qint64 kMassimoFirma = 64 * 1024;

class FileDownloader : public QObject
{
    Q_OBJECT

public:
    FileDownloader(const QUrl& url, const QString& cartellaScaricamento, QProgressBar* progressBar,
                   QLabel* label, MainWindow* window);
    ~FileDownloader() override;

    // Starts fetching the archive; the window hears of the outcome.
    void doDownload();
    // Installs the entries unpacked by the last download into the program folder through
    // `installazione`; on failure the folder is as it was and `errore` says why.
    bool unzipAndInstall(Installazione& installazione, QString* errore);
    // Drops the private folder of the last download.
    void scarta();

    // Tests shorten the wait for a silent server.
    void setAttesaMs(int ms) { m_attesaMs = ms; }

    // Receives the pair of the failing entry's header and the library's message.
    void onDecompressError(const void* sender, std::pair<const Poco::Zip::ZipLocalFileHeader, const std::string>& info);

private slots:
    void downloadReadyRead();
    void downloadProgress(qint64 read, qint64 total);
    void downloadFinished();
    void downloadError(QNetworkReply::NetworkError code);

private:
    enum class Fase { Archivio, Firma };

    void richiedi(const QUrl& url);
    void fallisci(const QString& messaggio);
    // Signature, entries and unpacking; true when the archive is ready to install.
    bool preparaArchivio();

    QNetworkAccessManager m_manager;
    QNetworkReply* m_reply = nullptr;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QTemporaryDir> m_cartella;
    QString m_savePath;
    QString m_cartellaScompattata;
    QString m_cartellaScaricamento;
    QUrl m_url;
    QProgressBar* m_progressBar;
    QLabel* m_label;
    MainWindow* m_window;
    Fase m_fase = Fase::Archivio;
    QByteArray m_firma;
    qint64 m_ricevuti = 0;
    bool m_troppoGrande = false;
    bool m_scritturaFallita = false;
    int m_attesaMs;
    QList<Entrata> m_elenco;
    QStringList m_erroriScompattazione;
};

}

#endif // FILEDOWNLOADER_H
