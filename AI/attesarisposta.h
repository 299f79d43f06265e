// Bounds on a network reply: a time after which it is given up and, where asked, a size
// beyond which it is refused. The reply is aborted in both cases, so its finished signal
// still comes and the caller handles one end for every outcome.
#ifndef ATTESARISPOSTA_H
#define ATTESARISPOSTA_H

#include <QString>
#include <QtGlobal>

class QNetworkReply;

namespace attesaRisposta {

enum class Esito { Finita, Scaduta, TroppoGrande };

// Arms the bounds on `risposta`; `maxByte` below 0 means no size bound.
void limita(QNetworkReply* risposta, int attesaMs, qint64 maxByte = -1);

// Waits for `risposta` in a local event loop with the bounds armed.
Esito attendi(QNetworkReply* risposta, int attesaMs, qint64 maxByte = -1);

// How a bounded reply ended (Finita also for an error of its own).
Esito esito(const QNetworkReply* risposta);

// The body received; empty for a reply aborted by its bounds, which has none to read.
QByteArray corpo(QNetworkReply* risposta);

// What went wrong, for the log and the user, without the address: the reply's own error
// text names the whole URL, and the URL may carry the user's key.
QString descriviErrore(const QNetworkReply* risposta);

// `testo` with every occurrence of `chiave` masked, for a body that may echo it.
QByteArray senzaChiave(QByteArray testo, const QString& chiave);

}

#endif // ATTESARISPOSTA_H
