/*
 * Turns prompts and pictures into JSON requests for the image service and reads pictures out of
 * its replies. Every request passes through invia(), which checks the address before the key is
 * put in the URL. editImage() waits for its reply and reports through a RisultatoModifica that
 * messaggio() turns into text, with m_inAttesa refusing a second edit meanwhile. testModel() and
 * generateImage() return at once and handle their replies in finished handlers, which write to the
 * log. Whoever gets a reply from invia() must schedule its deletion.
 */
#include "AI/geminiimagegenerator.h"

#include "AI/attesarisposta.h"
#include "AI/impostazioniai.h"
#include "AI/categorialogai.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QTime>

namespace {

// How much of a reply the test routine shows.
constexpr int kAnteprimaRisposta = 200;

QJsonObject parteTesto(const QString& testo)
{
    return QJsonObject{{QStringLiteral("text"), testo}};
}

// Wraps the parts in the request's envelope, {"contents":[{"parts":[...]}]}. `formato` changes
// only the white space, not the content.
QByteArray corpo(const QJsonArray& parti, QJsonDocument::JsonFormat formato)
{
    const QJsonObject contenuto{{QStringLiteral("parts"), parti}};
    const QJsonObject radice{{QStringLiteral("contents"), QJsonArray{contenuto}}};
    return QJsonDocument(radice).toJson(formato);
}

// The "parts" of the reply's first candidate; empty when any step is missing.
QJsonArray partiRisposta(const QJsonDocument& documento)
{
    const QJsonValue candidati = documento.object().value(QStringLiteral("candidates"));
    if (!candidati.isArray() || candidati.toArray().isEmpty())
        return {};
    // A missing or mistyped key yields an empty object here, so a malformed candidate ends as an
    // empty array and the callers' loops simply do not run.
    const QJsonObject contenuto = candidati.toArray().first().toObject().value(QStringLiteral("content")).toObject();
    return contenuto.value(QStringLiteral("parts")).toArray();
}

// Written whole or not at all: a half-written result must not pass for one.
bool salvaImmagine(const QImage& immagine, const QString& percorso)
{
    // QSaveFile does not create folders, so the path must exist before it opens.
    if (!QDir().mkpath(QFileInfo(percorso).absolutePath()))
        return false;
    QSaveFile file(percorso);
    // Returning without commit() discards the temporary file and leaves an earlier result
    // untouched.
    if (!file.open(QIODevice::WriteOnly) || !immagine.save(&file, "PNG"))
        return false;
    return file.commit();
}

}

QStringList GeminiImageGenerator::modelliProva()
{
    return {QStringLiteral("gemini-1.5-flash"), QStringLiteral("gemini-1.5-pro"), QStringLiteral("gemini-2.0-flash"),
            QStringLiteral("gemini-pro"), QStringLiteral("gemini-2.5-flash")};
}

GeminiImageGenerator::GeminiImageGenerator(QObject* parent)
    : QObject(parent)
    , m_rete(new QNetworkAccessManager(this))
{
    // Read once, at construction: later changes to the settings reach this object only through its
    // setters.
    const impostazioniAI::ServizioImmagini servizio = impostazioniAI::servizioImmagini();
    m_indirizzo = servizio.indirizzo;
    m_attesaMs = servizio.attesaMs;
}

QString GeminiImageGenerator::percorsoRisposta()
{
    return impostazioniAI::cartellaRisultati() + QLatin1Char('/') + kNomeRisposta;
}

QNetworkReply* GeminiImageGenerator::invia(const QString& modello, const QByteArray& corpo, const QString& key)
{
    // Checked at each send because setIndirizzo() accepts any address. The warning names the rule
    // and not the URL.
    if (!impostazioniAI::indirizzoAmmesso(m_indirizzo)) {
        qCWarning(logAI) << "Indirizzo del servizio rifiutato: serve https (http solo verso questo computer)";
        return nullptr;
    }
    QUrl url = m_indirizzo;
    // Replaces any path of the configured address and keeps scheme, host and port. For the model
    // "gemini-pro" the path becomes "/v1beta/models/gemini-pro:generateContent".
    url.setPath(QStringLiteral("/v1beta/models/") + modello + QStringLiteral(":generateContent"));
    // Encoded here: a '+' or '&' in the key would otherwise change its meaning.
    url.setQuery(QStringLiteral("key=") + QString::fromLatin1(QUrl::toPercentEncoding(key)), QUrl::StrictMode);
    QNetworkRequest richiesta(url);
    richiesta.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return m_rete->post(richiesta, corpo);
}

// Checks, sends, waits, then decodes and saves, with each failure leaving through its own Esito.
// It blocks the caller but not the event loop, so the window can change before it returns.
GeminiImageGenerator::RisultatoModifica GeminiImageGenerator::editImage(const QImage& image, const QString& prompt,
                                                                        const QString& key)
{
    RisultatoModifica risultato;
    // The wait serves window events: a second edit started from them is refused.
    if (m_inAttesa) {
        risultato.esito = Esito::Occupato;
        return risultato;
    }
    // Puts the flag back to false on every return below; a flag left set would refuse all later
    // edits.
    QScopedValueRollback<bool> inAttesa(m_inAttesa, true);

    // The picture is encoded to PNG in memory, whatever its source format, so that the declared
    // MIME type holds.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Requests spell these names with underscores ("inline_data", "mime_type"), while the replies
    // read below use "inlineData" and "mimeType". The two spellings are not interchangeable in
    // this code.
    const QJsonObject datiImmagine{{QStringLiteral("mime_type"), QStringLiteral("image/png")},
                                   {QStringLiteral("data"), QString::fromLatin1(png.toBase64())}};
    const QJsonArray parti{parteTesto(prompt), QJsonObject{{QStringLiteral("inline_data"), datiImmagine}}};

    QNetworkReply* risposta = invia(kModelloImmagini, corpo(parti, QJsonDocument::Compact), key);
    if (!risposta) {
        risultato.esito = Esito::IndirizzoRifiutato;
        return risultato;
    }
    const attesaRisposta::Esito attesa = attesaRisposta::attendi(risposta, m_attesaMs, kRispostaMassimaByte);
    const QByteArray testo = attesaRisposta::corpo(risposta);
    // Deletion waits until control returns to the event loop, so the error and the description can
    // still be read below.
    risposta->deleteLater();
    // Both tests are needed: `attesa` tells a reply cut by a bound, error() tells one that ended
    // by itself but badly, such as an HTTP 403.
    if (attesa != attesaRisposta::Esito::Finita || risposta->error() != QNetworkReply::NoError) {
        risultato.esito = attesa == attesaRisposta::Esito::Scaduta         ? Esito::Scaduta
                          : attesa == attesaRisposta::Esito::TroppoGrande ? Esito::TroppoGrande
                                                                           : Esito::ErroreRete;
        risultato.dettaglio = attesaRisposta::descriviErrore(risposta);
        qCWarning(logAI).noquote() << "ERRORE:" << risultato.dettaglio;
        // Only a reply that ended by itself can have a body worth logging; the service may explain
        // its refusal there.
        if (attesa == attesaRisposta::Esito::Finita)
            qCWarning(logAI).noquote() << "Risposta server:" << attesaRisposta::senzaChiave(testo, key);
        return risultato;
    }

    // The outcome assumed until a part proves otherwise: invalid JSON, no candidates or text parts
    // alone all fall through the loop and end with this value.
    risultato.esito = Esito::SenzaImmagine;
    for (const QJsonValue& parte : partiRisposta(QJsonDocument::fromJson(testo))) {
        const QJsonObject oggetto = parte.toObject();
        // A reply may mix text and picture parts; those without a picture are passed over.
        if (!oggetto.contains(QStringLiteral("inlineData")))
            continue;
        const QJsonObject dati = oggetto.value(QStringLiteral("inlineData")).toObject();
        const QByteArray byte = QByteArray::fromBase64(dati.value(QStringLiteral("data")).toString().toUtf8());
        const QImage immagine = QImage::fromData(byte, "PNG");
        // An unreadable picture ends the search even if other parts follow. The outcome stays
        // SenzaImmagine, and the detail set here is what messaggio() appends.
        if (immagine.isNull()) {
            risultato.dettaglio = tr("l'immagine ricevuta non è leggibile");
            return risultato;
        }
        qCDebug(logAI) << "Immagine salvata:" << immagine.size();
        if (!salvaImmagine(immagine, percorsoRisposta())) {
            risultato.esito = Esito::NonScritta;
            risultato.dettaglio = QDir::toNativeSeparators(percorsoRisposta());
            return risultato;
        }
        risultato.esito = Esito::Salvata;
        // Every successful edit writes this same path, so the caller must load the picture before
        // the next edit replaces it.
        risultato.percorso = percorsoRisposta();
        return risultato;
    }
    return risultato;
}

QString GeminiImageGenerator::messaggio(const RisultatoModifica& risultato)
{
    // No default case, so a compiler can warn when a new Esito value has no message. The return
    // after the switch covers a value outside the enum.
    switch (risultato.esito) {
    case Esito::Salvata:
        return QString();
    case Esito::IndirizzoRifiutato:
        return tr("L'indirizzo del servizio di immagini deve usare https: la chiave non è stata inviata");
    case Esito::Occupato:
        return tr("Una richiesta al servizio di immagini è già in corso");
    case Esito::ErroreRete:
        return tr("Il servizio di immagini ha risposto con un errore (%1)").arg(risultato.dettaglio);
    case Esito::Scaduta:
        return tr("Il servizio di immagini non ha risposto entro il tempo massimo");
    case Esito::TroppoGrande:
        return tr("La risposta del servizio di immagini è troppo grande");
    case Esito::SenzaImmagine:
        // The detail is empty when no picture part was found and filled when one was found but
        // could not be decoded.
        return risultato.dettaglio.isEmpty()
                   ? tr("La risposta del servizio di immagini non contiene un'immagine")
                   : tr("La risposta del servizio di immagini non contiene un'immagine: %1").arg(risultato.dettaglio);
    case Esito::NonScritta:
        return tr("Impossibile scrivere l'immagine ricevuta in %1").arg(risultato.dettaglio);
    }
    return QString();
}

// Sends the fixed text "Test" and returns. The handler runs later, so it holds its own copies of
// the model and key, and deletes the reply once it has been logged.
void GeminiImageGenerator::testModel(const QString& model, const QString& key)
{
    QNetworkReply* risposta = invia(model, corpo({parteTesto(QStringLiteral("Test"))}, QJsonDocument::Compact), key);
    if (!risposta)
        return;
    // Without a wait the bounds still matter: a silent server ends in finished too, so the handler
    // runs and the reply is freed.
    attesaRisposta::limita(risposta, m_attesaMs, kRispostaMassimaByte);
    connect(risposta, &QNetworkReply::finished, this, [risposta, model, key] {
        const QByteArray testo = attesaRisposta::corpo(risposta);
        qCDebug(logAI).noquote() << "=== TEST" << model << "===";
        if (attesaRisposta::esito(risposta) != attesaRisposta::Esito::Finita
            || risposta->error() != QNetworkReply::NoError) {
            qCCritical(logAI).noquote() << "❌" << model << "fallito:" << attesaRisposta::descriviErrore(risposta);
            qCCritical(logAI).noquote() << "Body:" << attesaRisposta::senzaChiave(testo, key);
        } else {
            qCDebug(logAI).noquote() << "✅ SUCCESSO!" << model;
            qCDebug(logAI).noquote() << "Risposta:" << attesaRisposta::senzaChiave(testo.left(kAnteprimaRisposta), key);
        }
        risposta->deleteLater();
    });
}

void GeminiImageGenerator::generateImage(const QString& prompt, const QString& key)
{
    // The five model tests and the image request are all posted without waiting for one another,
    // so their log lines can come in any order.
    for (const QString& modello : modelliProva())
        testModel(modello, key);
    const QJsonArray parti{parteTesto(QStringLiteral("Genera un'immagine di: ") + prompt)};
    QNetworkReply* risposta = invia(kModelloImmagini, corpo(parti, QJsonDocument::Indented), key);
    if (!risposta)
        return;
    attesaRisposta::limita(risposta, m_attesaMs, kRispostaMassimaByte);
    connect(risposta, &QNetworkReply::finished, this, [this, risposta, key] { gestisciRispostaImmagine(risposta, key); });
}

void GeminiImageGenerator::gestisciRispostaImmagine(QNetworkReply* risposta, const QString& key)
{
    // Scheduled first so that each early return below is covered; the reply stays readable until
    // this handler has returned.
    risposta->deleteLater();
    const QByteArray testo = attesaRisposta::corpo(risposta);
    if (attesaRisposta::esito(risposta) != attesaRisposta::Esito::Finita || risposta->error() != QNetworkReply::NoError) {
        qCCritical(logAI).noquote() << "Errore di rete:" << attesaRisposta::descriviErrore(risposta);
        qCCritical(logAI).noquote() << "Body errore:" << attesaRisposta::senzaChiave(testo, key);
        return;
    }
    qCDebug(logAI).noquote() << "Risposta ricevuta:" << attesaRisposta::senzaChiave(testo.left(kAnteprimaRisposta), key);
    QJsonParseError errore;
    const QJsonDocument documento = QJsonDocument::fromJson(testo, &errore);
    // Kept apart from a missing picture: text that is not JSON is logged whole, valid JSON without
    // a picture gets the warning at the end.
    if (errore.error != QJsonParseError::NoError) {
        qCWarning(logAI).noquote() << "JSON non valido:" << attesaRisposta::senzaChiave(testo, key);
        return;
    }
    for (const QJsonValue& parte : partiRisposta(documento)) {
        // A part without "inlineData", or with one that is not an object, gives an empty object
        // and is skipped.
        const QJsonObject dati = parte.toObject().value(QStringLiteral("inlineData")).toObject();
        if (dati.isEmpty())
            continue;
        // No format is named, so Qt recognises it from the bytes, whereas editImage() accepts PNG
        // only. salvaImmagine() writes PNG in either case.
        const QImage immagine =
            QImage::fromData(QByteArray::fromBase64(dati.value(QStringLiteral("data")).toString().toUtf8()));
        // Unlike in editImage(), an unreadable picture is skipped and the next part is tried.
        if (immagine.isNull())
            continue;
        // Named after the local time: a picture received at 14:05:09 becomes "output_140509.png".
        const QString nome = QStringLiteral("output_") + QTime::currentTime().toString(QStringLiteral("hhmmss"))
                             + QStringLiteral(".png");
        const QString percorso = impostazioniAI::cartellaRisultati() + QLatin1Char('/') + nome;
        if (!salvaImmagine(immagine, percorso)) {
            qCWarning(logAI).noquote() << "Impossibile scrivere" << QDir::toNativeSeparators(percorso);
            return;
        }
        qCDebug(logAI).noquote() << "Immagine salvata:" << nome << "(mime:"
                                 << dati.value(QStringLiteral("mimeType")).toString() << ")";
        // Only the first readable picture is saved.
        return;
    }
    qCWarning(logAI) << "Nessun inlineData trovato nella risposta";
}
