// The client of the outside generative-image service: an image and a prompt go out, an
// image comes back; a test routine tries a few models and an image request and only logs
// what it gets. The user's key travels as the "key" query item and never reaches the log.
#ifndef GEMINIIMAGEGENERATOR_H
#define GEMINIIMAGEGENERATOR_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QImage;
class QNetworkAccessManager;
class QNetworkReply;

class GeminiImageGenerator : public QObject
{
    Q_OBJECT
public:
    static inline const QString kModelloImmagini = QStringLiteral("gemini-2.5-flash-image");
    // The models tried by the test routine, in this order.
    static QStringList modelliProva();
    // Name of an edit's result in the program's data folder.
    static inline const QString kNomeRisposta = QStringLiteral("rispostaGemini.png");
    // A reply is text around a Base64 image: far below this even for a large picture.
    static constexpr qint64 kRispostaMassimaByte = 64 * 1024 * 1024;

    enum class Esito {
        Salvata,           // a fresh result file is there
        IndirizzoRifiutato, // plain http to another machine would expose the key
        Occupato,          // an edit is already waiting
        ErroreRete,        // network or HTTP error
        Scaduta,
        TroppoGrande,
        SenzaImmagine,     // the reply holds no image that can be read
        NonScritta,        // the result file could not be written
    };
    struct RisultatoModifica {
        Esito esito = Esito::ErroreRete;
        QString percorso;  // the result file when Salvata
        QString dettaglio; // for the user: what failed
    };

    // Reads the service's address and time-out from the settings.
    explicit GeminiImageGenerator(QObject* parent = nullptr);

    QUrl indirizzo() const { return m_indirizzo; }
    void setIndirizzo(const QUrl& indirizzo) { m_indirizzo = indirizzo; }
    int attesaMs() const { return m_attesaMs; }
    void setAttesaMs(int ms) { m_attesaMs = ms; }

    // Sends `image` with `prompt` to the image model and waits, within the time-out, for
    // the reply; the reply's first image is written to percorsoRisposta().
    RisultatoModifica editImage(const QImage& image, const QString& prompt, const QString& key);
    // Starts the model test and one image request, without waiting; the replies are logged
    // as they arrive and a returned image is saved in the data folder.
    void generateImage(const QString& prompt, const QString& key);
    // One text request to `model`; its reply is only logged.
    void testModel(const QString& model, const QString& key);

    static QString percorsoRisposta();
    // The message the user reads for an edit that gave no image.
    static QString messaggio(const RisultatoModifica& risultato);

private:
    // Null, with a warning, when the address may not carry the key.
    QNetworkReply* invia(const QString& modello, const QByteArray& corpo, const QString& key);
    void gestisciRispostaImmagine(QNetworkReply* risposta, const QString& key);

    QNetworkAccessManager* m_rete = nullptr;
    QUrl m_indirizzo;
    int m_attesaMs = 0;
    bool m_inAttesa = false;
};

#endif // GEMINIIMAGEGENERATOR_H
