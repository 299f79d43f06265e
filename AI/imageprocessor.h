// The client of the image-processing server on the user's own machine: an image is
// uploaded, processed there as a task, polled until complete and downloaded. Every call
// waits for its reply in a local event loop, bounded in time.
#ifndef IMAGEPROCESSOR_H
#define IMAGEPROCESSOR_H

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>

#include "AI/impostazioniai.h"

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

class ImageProcessor : public QObject
{
public:
    static inline const QString kUserAgent = QStringLiteral("DesktopApp/1.0");
    static inline const QString kCartellaDownload = QStringLiteral("processed_downloads");

    ImageProcessor(const QUrl& baseUrl, QObject* parent = nullptr);

    // Bound on each request, and on a whole task from its first status poll.
    void setAttesaRichiestaMs(int ms) { m_attesaRichiestaMs = ms; }
    void setAttesaElaborazioneMs(int ms) { m_attesaElaborazioneMs = ms; }
    QUrl baseUrl() const { return m_baseUrl; }

    bool checkServerHealth();
    // The task id, or empty on any failure.
    QString uploadImage(const QString& filePath);
    // The status reply's object; empty when the body is not one.
    QJsonObject getTaskStatus(const QString& taskId);
    // Polls every `intervalMs` until the task reports completion; false when the task id
    // is empty or the task outlives its time-out.
    bool waitForTaskCompletion(const QString& taskId, int intervalMs);
    // Stores the server's file in downloadFolder() under the last component of its name.
    bool downloadProcessedFile(const QString& fileName);

    // Whether a call is waiting: window events are served meanwhile.
    bool occupato() const { return m_occupato; }
    void setOccupato(bool occupato) { m_occupato = occupato; }

    // "processed_downloads" of the user's data folder.
    static QString downloadFolder();
    // The last component of a name the server gave; empty when nothing usable is left.
    static QString nomeLocale(const QString& nomeServer);

private:
    QNetworkRequest richiesta(const QString& percorso, bool conUserAgent = true) const;
    // Sends a GET and waits for it within the request bound.
    QNetworkReply* leggi(const QString& percorso, bool conUserAgent = true);

    QUrl m_baseUrl;
    QNetworkAccessManager* m_rete = nullptr;
    int m_attesaRichiestaMs = impostazioniAI::kAttesaRichiestaDefaultMs;
    int m_attesaElaborazioneMs = impostazioniAI::kAttesaElaborazioneDefaultMs;
    bool m_occupato = false;
};

// The main window's processor: the local server on the port and with the time-outs of
// the settings.
ImageProcessor* creaImageProcessor(QObject* parent);

#endif // IMAGEPROCESSOR_H
