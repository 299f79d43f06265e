/*
 * Talks to the local image server over HTTP: it checks that the server answers, uploads a picture,
 * polls the task created for it and downloads the result. Each of these steps blocks its caller in
 * a local event loop, through leggi() for reads and directly for the upload, while the window
 * keeps working. The methods here do not check for overlapping calls; the caller does that with
 * the busy flag. The task id returned by uploadImage() drives the polling, and the finished status
 * gives the name to download.
 */
#include "AI/imageprocessor.h"

#include "AI/attesarisposta.h"
#include "AI/categorialogai.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

#include <cstdio>

#include "app/fileimpostazioni.h"

namespace {

const QString kPercorsoSalute = QStringLiteral("/health");
const QString kPercorsoCaricamento = QStringLiteral("/upload");
// The "%1" is filled with the task id by arg() before the path is used.
const QString kPercorsoStato = QStringLiteral("/upload/%1/status");
const QString kPercorsoFile = QStringLiteral("/files/%1");

// The file's name as the form part's header carries it: a quote or a line break of the
// name would end the header early.
QString nomeNelModulo(const QString& percorso)
{
    // Only the last component is sent, so the user's folders stay out of the request. A file
    // called a"b.png is announced as a_b.png.
    QString nome = QFileInfo(percorso).fileName();
    for (QChar c : {QLatin1Char('"'), QLatin1Char('\r'), QLatin1Char('\n')})
        nome.replace(c, QLatin1Char('_'));
    return nome;
}

}

ImageProcessor::ImageProcessor(const QUrl& baseUrl, QObject* parent)
    : QObject(parent)
    , m_baseUrl(baseUrl)
    , m_rete(new QNetworkAccessManager(this))
{
}

// Builds a processor from the settings: the port gives the address, and the two limits bound a
// single request and the whole wait for a task. `parent` owns the result.
ImageProcessor* creaImageProcessor(QObject* parent)
{
    const impostazioniAI::ServerLocale server = impostazioniAI::serverLocale();
    auto* processore = new ImageProcessor(impostazioniAI::indirizzoServerLocale(server.porta), parent);
    processore->setAttesaRichiestaMs(server.attesaRichiestaMs);
    processore->setAttesaElaborazioneMs(server.attesaElaborazioneMs);
    return processore;
}

QString ImageProcessor::downloadFolder()
{
    return fileImpostazioni::percorsoUtente(kCartellaDownload);
}

// Reduces a name from the server to its last component, so that it cannot lead out of the download
// folder. Backslashes count as separators on every platform: "..\out\a.png" gives "a.png". "out/"
// and ".." give an empty string, which the caller must treat as refused.
QString ImageProcessor::nomeLocale(const QString& nomeServer)
{
    QString nome = nomeServer;
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    nome = nome.section(QLatin1Char('/'), -1);
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
        return QString();
    return nome;
}

QNetworkRequest ImageProcessor::richiesta(const QString& percorso, bool conUserAgent) const
{
    QUrl url = m_baseUrl;
    // Taken as text: characters outside the URL set are percent-encoded on the way out.
    url.setPath(percorso);
    QNetworkRequest r(url);
    if (conUserAgent)
        r.setHeader(QNetworkRequest::UserAgentHeader, kUserAgent);
    return r;
}

// Gets `percorso` and returns only when the reply has finished or timed out, so callers must check
// the outcome. Deletion is already scheduled: they read the reply before going back to the event
// loop and do not delete it. No size bound is set here.
QNetworkReply* ImageProcessor::leggi(const QString& percorso, bool conUserAgent)
{
    QNetworkReply* risposta = m_rete->get(richiesta(percorso, conUserAgent));
    attesaRisposta::attendi(risposta, m_attesaRichiestaMs);
    risposta->deleteLater();
    return risposta;
}

bool ImageProcessor::checkServerHealth()
{
    QNetworkReply* risposta = leggi(kPercorsoSalute);
    const QUrl url = risposta->request().url();
    // Only a 200 counts: a 204, though not an error for Qt, leaves the server marked as not
    // active.
    const bool attivo = attesaRisposta::esito(risposta) == attesaRisposta::Esito::Finita
                        && risposta->error() == QNetworkReply::NoError
                        && risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    if (attivo)
        qCInfo(logAI) << "Server attivo:" << url;
    else
        qCWarning(logAI).noquote() << "Server non attivo:" << url.toString() << "Errore:"
                                   << attesaRisposta::descriviErrore(risposta);
    return attivo;
}

QString ImageProcessor::uploadImage(const QString& filePath)
{
    // On the heap because the request reads the file while it is being sent. It has no parent yet,
    // so a failed open must delete it by hand.
    auto* file = new QFile(filePath);
    if (!file->open(QIODevice::ReadOnly)) {
        qCWarning(logAI).noquote() << "Impossibile aprire file:" << filePath;
        delete file;
        return QString();
    }
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart parte;
    parte.setHeader(QNetworkRequest::ContentDispositionHeader,
                    QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(nomeNelModulo(filePath)));
    parte.setBodyDevice(file);
    // Makes an ownership chain with the setParent() after the post: the reply owns the multipart,
    // which owns the file, so deleting the reply frees all three and none goes while data is still
    // being sent.
    file->setParent(multipart);
    multipart->append(parte);

    QNetworkReply* risposta = m_rete->post(richiesta(kPercorsoCaricamento), multipart);
    multipart->setParent(risposta);
    connect(risposta, &QNetworkReply::uploadProgress, this, [](qint64 inviati, qint64 totale) {
        // Guards the division, since the total can be zero or, when unknown, -1. With 512 of 2048
        // bytes sent the log shows 25.
        if (totale > 0)
            qCInfo(logAI).noquote() << "Upload progress:" << inviati * 100 / totale << "% (" << inviati << "/" << totale
                                    << "bytes)";
        else
            qCInfo(logAI).noquote() << "Upload progress:" << inviati << "bytes";
    });
    attesaRisposta::attendi(risposta, m_attesaRichiestaMs);
    risposta->deleteLater();
    // Read before the error check because the server's explanation of a refusal is logged as well.
    const QByteArray corpo = attesaRisposta::corpo(risposta);
    if (attesaRisposta::esito(risposta) != attesaRisposta::Esito::Finita || risposta->error() != QNetworkReply::NoError) {
        qCWarning(logAI).noquote() << "Upload fallito:" << attesaRisposta::descriviErrore(risposta) << "Risposta:"
                                   << corpo;
        return QString();
    }
    // Invalid JSON, a missing key and an id sent as a number all give an empty string, which tells
    // the caller that there is no task to follow.
    const QString taskId = QJsonDocument::fromJson(corpo).object().value(QStringLiteral("task_id")).toString();
    if (taskId.isEmpty())
        qCWarning(logAI) << "task_id non trovato nella risposta";
    return taskId;
}

// A failed request gives an empty object, just as an empty reply does; the caller cannot tell them
// apart.
QJsonObject ImageProcessor::getTaskStatus(const QString& taskId)
{
    QNetworkReply* risposta = leggi(kPercorsoStato.arg(taskId), false);
    return QJsonDocument::fromJson(attesaRisposta::corpo(risposta)).object();
}

// Polls until the server reports completion or the processing limit is reached. False means an
// empty id or a timeout.
bool ImageProcessor::waitForTaskCompletion(const QString& taskId, int intervalMs)
{
    if (taskId.isEmpty()) {
        qCWarning(logAI) << "task_id vuoto";
        return false;
    }
    qCDebug(logAI) << "start";
    QElapsedTimer trascorso;
    trascorso.start();
    QByteArray corpo;
    for (;;) {
        // A poll that fails leaves an empty body, which counts as not completed: a brief failure
        // does not end the wait, only the limit does.
        QNetworkReply* risposta = leggi(kPercorsoStato.arg(taskId));
        corpo = attesaRisposta::corpo(risposta);
        // Only the JSON value true: the text "true" does not count.
        if (QJsonDocument::fromJson(corpo).object().value(QStringLiteral("completed")) == QJsonValue(true))
            break;
        // Gives up when the next pause would pass the limit. With a limit of 10000 ms and a 500 ms
        // interval, a poll ending at 9400 ms is followed by another, one ending at 9600 ms is not.
        if (trascorso.elapsed() + intervalMs > m_attesaElaborazioneMs) {
            qCWarning(logAI).noquote() << "Elaborazione non completata entro" << m_attesaElaborazioneMs << "ms";
            return false;
        }
        // One dot for each unfinished poll, flushed because no line end follows to push it out.
        std::fputs(".", stdout);
        std::fflush(stdout);
        // A timer, not a sleep: the window stays alive between polls.
        QEventLoop pausa;
        QTimer::singleShot(qMax(0, intervalMs), &pausa, &QEventLoop::quit);
        pausa.exec();
    }
    qCInfo(logAI) << "\nElaborazione completata";
    qCInfo(logAI).noquote() << "Risposta finale:" << corpo;
    return true;
}

// Name and folder are checked before the request, so nothing is downloaded that could not be
// stored.
bool ImageProcessor::downloadProcessedFile(const QString& fileName)
{
    if (fileName.isEmpty()) {
        qCWarning(logAI) << "fileName vuoto";
        return false;
    }
    // The server names the file: only its last component decides where it goes.
    const QString nome = nomeLocale(fileName);
    if (nome.isEmpty()) {
        qCWarning(logAI).noquote() << "Nome di file non valido:" << fileName;
        return false;
    }
    const QString cartella = downloadFolder();
    if (!QDir().mkpath(cartella)) {
        qCWarning(logAI).noquote() << "Impossibile creare la cartella:" << cartella;
        return false;
    }
    // The request carries the server's full name, the saved file only its last component:
    // "out/a.png" is asked for as "/files/out/a.png" and stored as "a.png".
    QNetworkReply* risposta = leggi(kPercorsoFile.arg(fileName));
    if (attesaRisposta::esito(risposta) != attesaRisposta::Esito::Finita || risposta->error() != QNetworkReply::NoError) {
        qCWarning(logAI).noquote() << "Download fallito:" << attesaRisposta::descriviErrore(risposta);
        return false;
    }
    const QString percorso = cartella + QLatin1Char('/') + nome;
    QSaveFile file(percorso);
    // The order matters: the body is written only once the file is open, and commit() alone puts
    // it in place. After a failure an earlier file of that name is still there.
    if (!file.open(QIODevice::WriteOnly) || file.write(attesaRisposta::corpo(risposta)) < 0 || !file.commit()) {
        qCWarning(logAI).noquote() << "Impossibile scrivere file:" << percorso;
        return false;
    }
    qCInfo(logAI).noquote() << "File salvato in:" << percorso;
    return true;
}
