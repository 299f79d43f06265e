/*
 * Cuts off a network reply that lasts too long or grows too large, and remembers why. limita()
 * arms a timer and the size checks, interrompi() stores the outcome as a property on the reply
 * itself, and esito() and descriviErrore() read it back, so no separate table of replies is
 * needed. attendi() adds a blocking wait on top; a caller that must not block uses limita() and
 * connects to finished itself.
 */
#include "AI/attesarisposta.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace {

const char* const kProprietaEsito = "tavemEsitoAttesa";

void interrompi(QNetworkReply* risposta, attesaRisposta::Esito esito)
{
    // A timeout or progress signal that comes after the end must not relabel a completed reply.
    if (risposta->isFinished())
        return;
    // Set before abort(), which emits finished at once: handlers run inside that call and already
    // read the outcome.
    risposta->setProperty(kProprietaEsito, int(esito));
    risposta->abort();
}

}

namespace attesaRisposta {

void limita(QNetworkReply* risposta, int attesaMs, qint64 maxByte)
{
    auto* timer = new QTimer(risposta);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, risposta, [risposta] { interrompi(risposta, Esito::Scaduta); });
    QObject::connect(risposta, &QNetworkReply::finished, timer, &QTimer::stop);
    timer->start(qMax(0, attesaMs));
    if (maxByte < 0)
        return;
    // The announced length refuses a large body before it arrives; the count received
    // catches one that announces nothing or lies.
    QObject::connect(risposta, &QNetworkReply::metaDataChanged, risposta, [risposta, maxByte] {
        const QVariant lunghezza = risposta->header(QNetworkRequest::ContentLengthHeader);
        if (lunghezza.isValid() && lunghezza.toLongLong() > maxByte)
            interrompi(risposta, Esito::TroppoGrande);
    });
    QObject::connect(risposta, &QNetworkReply::downloadProgress, risposta, [risposta, maxByte](qint64 ricevuti, qint64) {
        if (ricevuti > maxByte)
            interrompi(risposta, Esito::TroppoGrande);
    });
}

Esito attendi(QNetworkReply* risposta, int attesaMs, qint64 maxByte)
{
    QEventLoop ciclo;
    QObject::connect(risposta, &QNetworkReply::finished, &ciclo, &QEventLoop::quit);
    limita(risposta, attesaMs, maxByte);
    // A reply that is already finished emits nothing more, so the loop would never quit.
    if (!risposta->isFinished())
        ciclo.exec();
    return esito(risposta);
}

Esito esito(const QNetworkReply* risposta)
{
    const QVariant valore = risposta->property(kProprietaEsito);
    // An unset property reads as invalid: no bound has cut the reply, which is also the answer
    // while it is still running.
    return valore.isValid() ? Esito(valore.toInt()) : Esito::Finita;
}

QByteArray corpo(QNetworkReply* risposta)
{
    return risposta->isOpen() ? risposta->readAll() : QByteArray();
}

QString descriviErrore(const QNetworkReply* risposta)
{
    switch (esito(risposta)) {
    case Esito::Scaduta:
        return QCoreApplication::translate("attesaRisposta", "nessuna risposta entro il tempo massimo");
    case Esito::TroppoGrande:
        return QCoreApplication::translate("attesaRisposta", "risposta troppo grande");
    case Esito::Finita:
        break;
    }
    const int stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A status from the server wins over Qt's error name: 404 gives "HTTP 404 Not Found", or "HTTP
    // 404" without a phrase. With no status, as when the connection is refused, the enum key is
    // used.
    if (stato > 0) {
        const QString frase = risposta->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return frase.isEmpty() ? QStringLiteral("HTTP %1").arg(stato) : QStringLiteral("HTTP %1 %2").arg(stato).arg(frase);
    }
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(risposta->error()));
}

// Masks two spellings: the key "a+b" is also looked for as "a%2Bb".
QByteArray senzaChiave(QByteArray testo, const QString& chiave)
{
    if (chiave.isEmpty())
        return testo;
    testo.replace(chiave.toUtf8(), QByteArrayLiteral("***"));
    // The key as the URL carries it.
    testo.replace(QUrl::toPercentEncoding(chiave), QByteArrayLiteral("***"));
    return testo;
}

}
