// A real HTTP/1.1 server on 127.0.0.1 at a free port, answering each request with what
// the test's handler returns: the clients under test talk to it over the loopback
// network exactly as they would to the outside service. It runs on the test's thread,
// served by the clients' own waiting loops.
#ifndef SERVERPROVA_H
#define SERVERPROVA_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class QTcpSocket;

namespace tavemtest {

struct RichiestaHttp {
    QByteArray metodo;
    // As on the request line: path and query, percent-encoded.
    QByteArray destinazione;
    QList<QPair<QByteArray, QByteArray>> intestazioni;
    QByteArray corpo;

    // The first header of that name, any case; empty when absent.
    QByteArray intestazione(const QByteArray& nome) const;
    QByteArray percorso() const { return destinazione.split('?').constFirst(); }
    QUrlQuery query() const;
};

// One part of a multipart/form-data body.
struct ParteModulo {
    QList<QPair<QByteArray, QByteArray>> intestazioni;
    QByteArray corpo;
};
QList<ParteModulo> partiModulo(const RichiestaHttp& richiesta);

struct RispostaHttp {
    int stato = 200;
    QByteArray corpo;
    QByteArray tipo = "application/json";
    int ritardoMs = 0;
    // Never answered: the client's time-out must end the wait.
    bool muta = false;
    // Announced instead of the body's own length when 0 or more.
    qint64 lunghezzaDichiarata = -1;

    static RispostaHttp json(const QByteArray& testo, int ritardoMs = 0)
    {
        RispostaHttp r;
        r.corpo = testo;
        r.ritardoMs = ritardoMs;
        return r;
    }
};

class ServerProva : public QObject
{
public:
    using Gestore = std::function<RispostaHttp(const RichiestaHttp&)>;
    explicit ServerProva(Gestore gestore = {});

    void setGestore(Gestore gestore) { m_gestore = std::move(gestore); }
    bool inAscolto() const { return m_server.isListening(); }
    quint16 porta() const { return m_server.serverPort(); }
    QUrl indirizzo() const;
    // Stops listening: later connections are refused.
    void chiudi() { m_server.close(); }

    QList<RichiestaHttp> richieste;

private:
    void nuovaConnessione();
    void leggi(QTcpSocket* socket);
    void rispondi(QTcpSocket* socket, const RispostaHttp& risposta);

    QTcpServer m_server;
    Gestore m_gestore;
    QHash<QTcpSocket*, QByteArray> m_ricevuti;
};

} // namespace tavemtest

#endif // SERVERPROVA_H
