// The local image server's client against a stub server: health, upload, status polls,
// download, and the bounds that keep a silent server from holding the window.
#include "AI/imageprocessor.h"
#include "tests/ai/registroprova.h"
#include "tests/ai/serverprova.h"
#include "tests/testrunner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace tst_processoreimmagini {
namespace {

using tavemtest::RegistroProva;
using tavemtest::RichiestaHttp;
using tavemtest::RispostaHttp;
using tavemtest::ServerProva;

// The first byte is not valid UTF-8 on its own, so a download that passed through a text
// conversion would no longer compare equal.
const QByteArray kElaborato = QByteArrayLiteral("\x89PNG elaborato");

// A server that completes every task at its fourth status poll; the third says "true"
// as text, which does not count.
RispostaHttp serverCompleto(const RichiestaHttp& r, int* poll, const QByteArray& risultato)
{
    // The poll count belongs to the caller, so it lasts from one request to the next and the test
    // can read it afterwards. Any path not listed here gets a 404, which makes a misspelt request
    // fail.
    const QByteArray percorso = r.percorso();
    if (percorso == "/health")
        return RispostaHttp::json("{\"status\": \"ok\"}");
    if (percorso == "/upload")
        return RispostaHttp::json("{\"task_id\": \"t42\"}");
    if (percorso == "/upload/t42/status") {
        ++*poll;
        if (*poll < 3)
            return RispostaHttp::json("{\"completed\": false}");
        if (*poll == 3)
            return RispostaHttp::json("{\"completed\": \"true\"}");
        // The result is pasted in as it is, so the caller must pass valid JSON. Polls after the
        // fourth land here too: a completed task stays completed.
        return RispostaHttp::json("{\"completed\": true, \"result\": " + risultato + "}");
    }
    if (percorso.startsWith("/files/"))
        return RispostaHttp::json(kElaborato);
    RispostaHttp nonTrovato;
    nonTrovato.stato = 404;
    return nonTrovato;
}

// Returns the full path, or an empty string if the file could not be opened or written whole. The
// QFile closes on return, so the bytes are on disk before the caller uses the path.
QString scriviFile(const QTemporaryDir& cartella, const QString& nome, const QByteArray& byte)
{
    QFile file(cartella.filePath(nome));
    if (!file.open(QIODevice::WriteOnly) || file.write(byte) != byte.size())
        return QString();
    return file.fileName();
}

class TestProcessoreImmagini : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The download folder is what the tests share. It is removed altogether, not just emptied, so
    // a download has to create it again.
    void init() { QDir(ImageProcessor::downloadFolder()).removeRecursively(); }

    void uploadPollAndDownloadFollowTheProtocol()
    {
        int poll = 0;
        ServerProva server([&](const RichiestaHttp& r) {
            return serverCompleto(r, &poll, "{\"processed_file_name\": \"esito finale.png\"}");
        });
        QTemporaryDir cartella;
        const QByteArray foto(100000, 'f');
        const QString percorso = scriviFile(cartella, QStringLiteral("foto prova.png"), foto);
        QVERIFY(!percorso.isEmpty());
        ImageProcessor processore(server.indirizzo());
        RegistroProva registro;

        QVERIFY(processore.checkServerHealth());
        QCOMPARE(processore.uploadImage(percorso), QStringLiteral("t42"));
        QVERIFY(processore.waitForTaskCompletion(QStringLiteral("t42"), 10));
        // Four polls, not three: had the text "true" counted as completion, the wait would have
        // ended one poll earlier.
        QCOMPARE(poll, 4);
        // This is the fifth status request. The stub's counter is already past three, so it
        // answers with the completed task again.
        const QJsonObject stato = processore.getTaskStatus(QStringLiteral("t42"));
        QCOMPARE(stato.value(QStringLiteral("completed")), QJsonValue(true));
        QVERIFY(processore.downloadProcessedFile(QStringLiteral("esito finale.png")));

        const QList<RichiestaHttp>& r = server.richieste;
        // One health check, one upload, four polls, one status question and one download make
        // eight. The indexes below rely on that order: 2 to 5 are the polls, 6 the single
        // question, 7 the download.
        QCOMPARE(r.size(), 8);
        QCOMPARE(r[0].metodo + ' ' + r[0].percorso(), QByteArray("GET /health"));
        QCOMPARE(r[1].metodo + ' ' + r[1].percorso(), QByteArray("POST /upload"));
        // The form's one part: field "file", the name without its folder, the bytes, no type.
        QVERIFY(r[1].intestazione("Content-Type").startsWith("multipart/form-data"));
        const QList<tavemtest::ParteModulo> parti = tavemtest::partiModulo(r[1]);
        QCOMPARE(parti.size(), 1);
        // A single header on the part means that no Content-Type goes with the file.
        QCOMPARE(parti[0].intestazioni.size(), 1);
        QCOMPARE(parti[0].intestazioni[0].first.toLower(), QByteArray("content-disposition"));
        QCOMPARE(parti[0].intestazioni[0].second, QByteArray("form-data; name=\"file\"; filename=\"foto prova.png\""));
        QCOMPARE(parti[0].corpo, foto);
        for (int i = 2; i < 6; ++i)
            QCOMPARE(r[i].percorso(), QByteArray("/upload/t42/status"));
        // Every call names the program but the single status question.
        for (int i : {0, 1, 2, 3, 4, 5, 7})
            QCOMPARE(r[i].intestazione("User-Agent"), QByteArray("DesktopApp/1.0"));
        QVERIFY(r[6].intestazione("User-Agent") != "DesktopApp/1.0");
        // The raw request target is compared here, so the space must travel as %20, while the file
        // on disk keeps a real space in its name.
        QCOMPARE(r[7].destinazione, QByteArray("/files/esito%20finale.png"));

        QFile scaricato(ImageProcessor::downloadFolder() + QStringLiteral("/esito finale.png"));
        QVERIFY(scaricato.open(QIODevice::ReadOnly));
        QCOMPARE(scaricato.readAll(), kElaborato);
        QVERIFY(!registro.righe(QStringLiteral("Upload progress:")).isEmpty());
        // A percentage can be worked out only when the total size is known and not zero.
        QVERIFY(registro.rigaCon(QStringLiteral("Upload progress:")).contains(QLatin1Char('%')));
        QCOMPARE(registro.righe(QStringLiteral("Server attivo:")).size(), 1);
        QVERIFY(!registro.rigaCon(QStringLiteral("Elaborazione completata")).isEmpty());
        QVERIFY(!registro.rigaCon(QStringLiteral("File salvato in:")).isEmpty());
    }

    // The server names the file written: only its last component counts, and a name
    // that leaves nothing usable is refused before anything is asked.
    void downloadWritesOnlyInsideItsFolder_data()
    {
        // The first column is the name as the server gives it, the second the file expected in the
        // folder. An empty second column means the name must be refused.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("locale");
        QTest::newRow("climbing out") << QStringLiteral("../../evaso.png") << QStringLiteral("evaso.png");
        QTest::newRow("backslashes") << QStringLiteral("sotto\\dir\\b.png") << QStringLiteral("b.png");
        QTest::newRow("absolute") << QStringLiteral("/tmp/c.png") << QStringLiteral("c.png");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("dot") << QStringLiteral(".") << QString();
        QTest::newRow("dot dot") << QStringLiteral("..") << QString();
        // The last component is what gets judged: here it is "..", and in the next row nothing at
        // all, since the name ends with a slash.
        QTest::newRow("ends in dot dot") << QStringLiteral("x/..") << QString();
        QTest::newRow("a folder") << QStringLiteral("cartella/") << QString();
    }
    void downloadWritesOnlyInsideItsFolder()
    {
        QFETCH(QString, nome);
        QFETCH(QString, locale);
        // Dot segments leave the request's path on the way out: every path has a file.
        ServerProva server([](const RichiestaHttp&) { return RispostaHttp::json(kElaborato); });
        ImageProcessor processore(server.indirizzo());
        RegistroProva registro;

        QCOMPARE(ImageProcessor::nomeLocale(nome), locale);
        QCOMPARE(processore.downloadProcessedFile(nome), !locale.isEmpty());
        // A refused name must cost no request, so the check on it has to come before the network
        // call.
        QCOMPARE(server.richieste.size(), locale.isEmpty() ? 0 : 1);
        if (nome.isEmpty())
            QCOMPARE(registro.righe(QStringLiteral("fileName vuoto")).size(), 1);
        // Listing the folder shows both that the expected file is there and that nothing else was
        // written beside it. A folder that was not created lists as empty, which suits the refused
        // rows.
        const QStringList scritti = QDir(ImageProcessor::downloadFolder()).entryList(QDir::Files);
        QCOMPARE(scritti, locale.isEmpty() ? QStringList() : QStringList{locale});
        QVERIFY(!QFileInfo::exists(QFileInfo(ImageProcessor::downloadFolder()).absolutePath()
                                   + QStringLiteral("/evaso.png")));
    }

    void uploadFailuresGiveNoTaskId()
    {
        QTemporaryDir cartella;
        const QString percorso = scriviFile(cartella, QStringLiteral("a.png"), "abc");
        // The stub captures this reply by reference, so the changes made further down alter what
        // it answers to the next upload. The first version is valid JSON that merely lacks the
        // task_id.
        RispostaHttp risposta = RispostaHttp::json("{\"id\": 3}");
        ServerProva server([&](const RichiestaHttp&) { return risposta; });
        ImageProcessor processore(server.indirizzo());
        RegistroProva registro;

        QCOMPARE(processore.uploadImage(percorso), QString());
        QCOMPARE(registro.righe(QStringLiteral("task_id non trovato nella risposta")).size(), 1);

        risposta.stato = 500;
        risposta.corpo = "guasto";
        QCOMPARE(processore.uploadImage(percorso), QString());
        QVERIFY(registro.rigaCon(QStringLiteral("Upload fallito:")).contains(QStringLiteral("HTTP 500")));
        QVERIFY(registro.rigaCon(QStringLiteral("Upload fallito:")).contains(QStringLiteral("guasto")));

        QCOMPARE(processore.uploadImage(cartella.filePath(QStringLiteral("assente.png"))), QString());
        QCOMPARE(registro.righe(QStringLiteral("Impossibile aprire file:")).size(), 1);
        // The missing file added no request: the two counted are the uploads before it, so the
        // file is opened before the server is asked.
        QCOMPARE(server.richieste.size(), 2);
    }

    // A silent server and a task that never completes end within their bounds, and the
    // window's events go on being served between polls.
    void waitsAreBoundedAndKeepTheWindowAlive()
    {
        // Captured by reference as well: the same server is silent for the health check and starts
        // answering once this is cleared.
        bool muto = true;
        ServerProva server([&](const RichiestaHttp&) {
            RispostaHttp r = RispostaHttp::json("{\"completed\": false}");
            r.muta = muto;
            return r;
        });
        ImageProcessor processore(server.indirizzo());
        // The two bounds cover different things: 300 ms for one request, which ends the silent
        // health check, and 800 ms for the whole wait on a task that keeps answering "not
        // completed".
        processore.setAttesaRichiestaMs(300);
        processore.setAttesaElaborazioneMs(800);
        RegistroProva registro;
        QElapsedTimer tempo;
        tempo.start();
        QVERIFY(!processore.checkServerHealth());
        QVERIFY(tempo.elapsed() < 3000);
        QVERIFY(!registro.rigaCon(QStringLiteral("Server non attivo:")).isEmpty());

        muto = false;
        int scatti = 0;
        QTimer finestra;
        // The timer stands in for the window's events. It can tick only if the wait runs an event
        // loop; in 800 ms at 20 ms apiece about 40 ticks fit, and more than 10 are asked for.
        QObject::connect(&finestra, &QTimer::timeout, [&] { ++scatti; });
        finestra.start(20);
        tempo.restart();
        QVERIFY(!processore.waitForTaskCompletion(QStringLiteral("lento"), 50));
        // The lower limit shows that the wait used its time instead of giving up at the first "not
        // completed"; it sits 100 ms under the bound to allow for timer inaccuracy.
        QVERIFY(tempo.elapsed() >= 700);
        QVERIFY(tempo.elapsed() < 5000);
        QVERIFY(server.richieste.size() > 3);
        QVERIFY(scatti > 10);

        // An empty id is refused with a line of its own in the log, not polled until the time runs
        // out.
        QVERIFY(!processore.waitForTaskCompletion(QString(), 50));
        QCOMPARE(registro.righe(QStringLiteral("task_id vuoto")).size(), 1);
    }

    void downServerIsNotHealthy()
    {
        // The stub is opened just to obtain a port number and is destroyed at the end of the
        // block. The port is copied out first, and the client then calls an address where the stub
        // no longer listens.
        quint16 porta = 0;
        {
            ServerProva chiuso;
            porta = chiuso.porta();
        }
        ImageProcessor processore(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(porta)));
        QVERIFY(!processore.checkServerHealth());
    }
};

TAVEM_TEST(TestProcessoreImmagini)

} // namespace
} // namespace tst_processoreimmagini

#include "tst_processoreimmagini.moc"
