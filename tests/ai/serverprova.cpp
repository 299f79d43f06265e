/*
 * Turns the bytes that arrive on loopback sockets into RichiestaHttp records and writes back what
 * the handler returns. Each connection has its own buffer, keyed by socket: leggi appends to it,
 * cuts off the requests that are complete, records them in richieste and asks the handler, and
 * rispondi sends the answer at once or after the handler's delay. All of it runs from Qt signals,
 * so nothing is served until the thread's event loop turns. partiModulo stands apart and splits
 * the body of a recorded request.
 */
#include "tests/ai/serverprova.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

namespace tavemtest {

namespace {

QByteArray frase(int stato)
{
    switch (stato) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Serves both request headers and the headers of a multipart part. The lines come split at the
// line feed alone, so trimming also takes off the carriage return; a line with no name before a
// colon is dropped.
QList<QPair<QByteArray, QByteArray>> leggiIntestazioni(const QList<QByteArray>& righe)
{
    QList<QPair<QByteArray, QByteArray>> intestazioni;
    for (const QByteArray& riga : righe) {
        const int dueP = riga.indexOf(':');
        if (dueP > 0)
            intestazioni.append({riga.left(dueP).trimmed(), riga.mid(dueP + 1).trimmed()});
    }
    return intestazioni;
}

} // namespace

QByteArray RichiestaHttp::intestazione(const QByteArray& nome) const
{
    for (const auto& coppia : intestazioni)
        if (coppia.first.compare(nome, Qt::CaseInsensitive) == 0)
            return coppia.second;
    return QByteArray();
}

QUrlQuery RichiestaHttp::query() const
{
    const int domanda = destinazione.indexOf('?');
    return domanda < 0 ? QUrlQuery() : QUrlQuery(QString::fromLatin1(destinazione.mid(domanda + 1)));
}

QList<ParteModulo> partiModulo(const RichiestaHttp& richiesta)
{
    const QRegularExpression reConfine(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const auto m = reConfine.match(QString::fromLatin1(richiesta.intestazione("Content-Type")));
    if (!m.hasMatch())
        return {};
    const QByteArray confine = "--" + m.captured(1).toLatin1();
    QList<ParteModulo> parti;
    int da = richiesta.corpo.indexOf(confine);
    while (da >= 0) {
        da += confine.size();
        if (richiesta.corpo.mid(da, 2) == "--")
            break;
        da += 2; // CRLF after the boundary
        const int finePrima = richiesta.corpo.indexOf("\r\n\r\n", da);
        // A part counts only when another boundary follows it, so a body cut short yields the
        // parts completed before the cut.
        const int prossimo = richiesta.corpo.indexOf("\r\n" + confine, da);
        if (finePrima < 0 || prossimo < 0)
            break;
        ParteModulo parte;
        parte.intestazioni = leggiIntestazioni(richiesta.corpo.mid(da, finePrima - da).split('\n'));
        parte.corpo = richiesta.corpo.mid(finePrima + 4, prossimo - finePrima - 4);
        parti.append(parte);
        // Skips the CRLF, so that `da` stands on the next boundary as the top of the loop expects.
        da = prossimo + 2;
    }
    return parti;
}

ServerProva::ServerProva(Gestore gestore)
    : m_gestore(std::move(gestore))
{
    connect(&m_server, &QTcpServer::newConnection, this, &ServerProva::nuovaConnessione);
    // Port 0 lets the system choose a free one, which porta() then reports.
    m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl ServerProva::indirizzo() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(porta()));
}

void ServerProva::nuovaConnessione()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { leggi(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_ricevuti.remove(socket);
            socket->deleteLater();
        });
    }
}

void ServerProva::leggi(QTcpSocket* socket)
{
    QByteArray& ricevuti = m_ricevuti[socket];
    ricevuti += socket->readAll();
    // One arrival may hold several requests or a piece of one.
    for (;;) {
        const int fineTesta = ricevuti.indexOf("\r\n\r\n");
        if (fineTesta < 0)
            return;
        QList<QByteArray> righe = ricevuti.left(fineTesta).split('\n');
        RichiestaHttp richiesta;
        const QList<QByteArray> primaRiga = righe.takeFirst().trimmed().split(' ');
        richiesta.metodo = primaRiga.value(0);
        richiesta.destinazione = primaRiga.value(1);
        richiesta.intestazioni = leggiIntestazioni(righe);
        // A missing header reads as 0, which makes a request without a body.
        const qint64 lunghezza = richiesta.intestazione("Content-Length").toLongLong();
        // The bytes stay in the buffer, and the head is parsed again when more arrive.
        if (ricevuti.size() < fineTesta + 4 + lunghezza)
            return;
        richiesta.corpo = ricevuti.mid(fineTesta + 4, lunghezza);
        ricevuti.remove(0, fineTesta + 4 + lunghezza);
        richieste.append(richiesta);
        const RispostaHttp risposta = m_gestore ? m_gestore(richiesta) : RispostaHttp::json("{}");
        if (risposta.muta)
            continue;
        if (risposta.ritardoMs <= 0) {
            rispondi(socket, risposta);
            continue;
        }
        // The client may hang up during the delay; the pointer is then null and nothing is
        // written.
        QPointer<QTcpSocket> vivo(socket);
        QTimer::singleShot(risposta.ritardoMs, this, [this, vivo, risposta] {
            if (vivo)
                rispondi(vivo, risposta);
        });
    }
}

void ServerProva::rispondi(QTcpSocket* socket, const RispostaHttp& risposta)
{
    // A 2-byte body declared as 10 leaves the client 8 bytes short.
    const qint64 lunghezza = risposta.lunghezzaDichiarata >= 0 ? risposta.lunghezzaDichiarata : risposta.corpo.size();
    QByteArray testa = "HTTP/1.1 " + QByteArray::number(risposta.stato) + ' ' + frase(risposta.stato) + "\r\n";
    testa += "Content-Type: " + risposta.tipo + "\r\n";
    testa += "Content-Length: " + QByteArray::number(lunghezza) + "\r\n";
    testa += "Connection: keep-alive\r\n\r\n";
    socket->write(testa + risposta.corpo);
}

} // namespace tavemtest
