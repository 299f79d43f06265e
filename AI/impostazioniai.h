// Where the two image services are reached and how long they may take. The values live
// in "serviziai.ini" of the user's folder, so a different service address, a server on
// another port or a slow link can be set without a new version; a missing or unreadable
// value keeps its default.
#ifndef IMPOSTAZIONIAI_H
#define IMPOSTAZIONIAI_H

#include <QString>
#include <QUrl>

namespace impostazioniAI {

inline const QString kNomeFile = QStringLiteral("serviziai.ini");

// The keys of the file, "group/name".
inline const QString kChiaveIndirizzoServizio = QStringLiteral("servizio_immagini/indirizzo");
inline const QString kChiaveAttesaServizio = QStringLiteral("servizio_immagini/attesa_ms");
inline const QString kChiavePortaServer = QStringLiteral("server_locale/porta");
inline const QString kChiaveAttesaRichiesta = QStringLiteral("server_locale/attesa_richiesta_ms");
inline const QString kChiaveAttesaElaborazione = QStringLiteral("server_locale/attesa_elaborazione_ms");

inline const QString kIndirizzoServizioDefault = QStringLiteral("https://generativelanguage.googleapis.com");
// An image edit takes tens of seconds on the service's side.
constexpr int kAttesaServizioDefaultMs = 180000;
constexpr int kPortaServerDefault = 8080;
constexpr int kAttesaRichiestaDefaultMs = 30000;
// A whole task of the local server, from the first status poll to its completion.
constexpr int kAttesaElaborazioneDefaultMs = 600000;

struct ServizioImmagini {
    QUrl indirizzo;
    int attesaMs = kAttesaServizioDefaultMs;
};

struct ServerLocale {
    int porta = kPortaServerDefault;
    int attesaRichiestaMs = kAttesaRichiestaDefaultMs;
    int attesaElaborazioneMs = kAttesaElaborazioneDefaultMs;
};

// The settings file in the user's folder.
QString percorsoFile();

ServizioImmagini servizioImmagini();
ServerLocale serverLocale();

// The local server's base address: plain http on the IPv4 loopback address.
QUrl indirizzoServerLocale(int porta);

// Whether a request to `indirizzo` may carry the user's key: https, or plain http to this
// machine only.
bool indirizzoAmmesso(const QUrl& indirizzo);

// The program's own folder for what the services send back (the user's data folder).
QString cartellaRisultati();

}

#endif // IMPOSTAZIONIAI_H
