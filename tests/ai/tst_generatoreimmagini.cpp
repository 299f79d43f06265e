// The generative-image client against a stub service on the loopback address: what it
// sends, what it takes from the reply, how it ends when the service fails, and that the
// user's key reaches only the "key" item of the request.
#include "AI/geminiimagegenerator.h"
#include "AI/imageprocessor.h"
#include "AI/impostazioniai.h"
#include "tests/ai/registroprova.h"
#include "tests/ai/serverprova.h"
#include "tests/testrunner.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_generatoreimmagini {
namespace {

using tavemtest::RegistroProva;
using tavemtest::RichiestaHttp;
using tavemtest::RispostaHttp;
using tavemtest::ServerProva;
using Esito = GeminiImageGenerator::Esito;

// Characters a URL would misread if the key went in unencoded.
const QString kChiave = QStringLiteral("chiave+segreta&x=1/à");

// The QImage constructor leaves the pixels uninitialised, so the fill is what makes two images
// built alike compare equal. ARGB32 is also the format the comparisons below convert to, since
// images read back from PNG may come in another one.
QImage immagine(int larghezza, int altezza, Qt::GlobalColor colore)
{
    QImage i(larghezza, altezza, QImage::Format_ARGB32);
    i.fill(colore);
    return i;
}

// The buffer writes straight into the byte array and has to be open before the save. Base64 is
// plain ASCII, so the Latin-1 conversion loses nothing.
QString base64Png(const QImage& i)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    i.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

// The reply spells its fields inlineData and mimeType, while the request is checked below for
// inline_data and mime_type. The two spellings must not be merged into one helper.
QJsonObject parteImmagine(const QImage& i)
{
    return QJsonObject{{QStringLiteral("inlineData"),
                        QJsonObject{{QStringLiteral("mimeType"), QStringLiteral("image/png")},
                                    {QStringLiteral("data"), base64Png(i)}}}};
}

QJsonObject parteTesto(const QString& testo)
{
    return QJsonObject{{QStringLiteral("text"), testo}};
}

// The nesting is candidates, then content, then parts, with a single candidate. toJson() indents
// by default, so the client receives a reply with line breaks in it, although its own request must
// have none.
QByteArray rispostaConParti(const QJsonArray& parti)
{
    const QJsonObject candidato{{QStringLiteral("content"), QJsonObject{{QStringLiteral("parts"), parti}}}};
    return QJsonDocument(QJsonObject{{QStringLiteral("candidates"), QJsonArray{candidato}}}).toJson();
}

// Every line the client logged is free of the key, plain or as the URL carries it.
void nessunaChiaveNelRegistro(const RegistroProva& registro)
{
    // A QVERIFY2 that fails here returns from this helper alone: the failure is recorded, but the
    // calling test goes on. The callers therefore make this their last step.
    for (const QString& riga : registro.tutte) {
        QVERIFY2(!riga.contains(kChiave), qPrintable(riga));
        // The key is looked for in its encoded form too, where + becomes %2B, & becomes %26 and
        // the accented letter two escaped bytes. The search for "key=" below catches a logged URL
        // whatever encoding its value has.
        QVERIFY2(!riga.contains(QString::fromLatin1(QUrl::toPercentEncoding(kChiave))), qPrintable(riga));
        QVERIFY2(!riga.contains(QStringLiteral("key=")), qPrintable(riga));
    }
}

// A result file left by an earlier edit.
void risultatoVecchio()
{
    // QImage::save() does not create folders, so the path is made first. The 3 x 3 size is the
    // mark of the old file: no image served by the tests has it, so reading the size back tells
    // whether the file was replaced.
    QDir().mkpath(QFileInfo(GeminiImageGenerator::percorsoRisposta()).absolutePath());
    QVERIFY(immagine(3, 3, Qt::red).save(GeminiImageGenerator::percorsoRisposta()));
}

// Qt Test runs the private slots one by one, calling init() before each test and again before each
// row of a _data table. Every test builds its own stub server and client; what they share is on
// disk, namely the result file, the results folder and the settings file.
class TestGeneratoreImmagini : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Without this removal a test could pass on the picture an earlier one saved. Tests that
        // need an old result put it back with risultatoVecchio().
        QFile::remove(GeminiImageGenerator::percorsoRisposta());
        QDir().mkpath(impostazioniAI::cartellaRisultati());
    }

    void editSendsTextThenImageWithTheKeyAsItsOnlySecret()
    {
        // The reply's image differs in size and colour from the 12 x 8 blue one sent below, so
        // saving the picture sent instead of the one received would show in the comparison.
        const QImage risultato = immagine(31, 17, Qt::green);
        ServerProva server([&](const RichiestaHttp&) {
            return RispostaHttp::json(rispostaConParti({parteImmagine(risultato)}));
        });
        // The address is worth handing to the client only if the stub is really listening;
        // checking here keeps a failed start from looking like a client error.
        QVERIFY(server.inAscolto());
        GeminiImageGenerator generatore;
        generatore.setIndirizzo(server.indirizzo());
        generatore.setAttesaMs(10000);
        RegistroProva registro;

        const QImage inviata = immagine(12, 8, Qt::blue);
        const auto esito = generatore.editImage(inviata, QStringLiteral("rendi il cielo rosso"), kChiave);

        QCOMPARE(server.richieste.size(), 1);
        const RichiestaHttp& r = server.richieste.constFirst();
        QCOMPARE(r.metodo, QByteArray("POST"));
        QCOMPARE(r.percorso(), QByteArray("/v1beta/models/gemini-2.5-flash-image:generateContent"));
        // A single query item proves the key was encoded. Put in raw, chiave+segreta&x=1/à would
        // split at the & into key=chiave+segreta and a second item x=1/à, giving a count of two.
        QCOMPARE(r.query().queryItems().size(), 1);
        QCOMPARE(r.query().queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded), kChiave);
        QCOMPARE(r.intestazione("Content-Type"), QByteArray("application/json"));
        // What the network layer adds by itself, and nothing else: no header carries the key.
        const QList<QByteArray> diRete = {"host", "content-type", "content-length", "connection", "accept-encoding",
                                          "accept-language", "user-agent"};
        // Header names are case-insensitive, so they are lowered before the lookup in the
        // lower-case list. A header the client adds on purpose fails here until it is listed,
        // which forces a look at what it carries.
        for (const auto& intestazione : r.intestazioni) {
            QVERIFY2(diRete.contains(intestazione.first.toLower()), intestazione.first.constData());
            QVERIFY(!intestazione.second.contains(kChiave.toUtf8()));
        }
        // JSON escapes line breaks inside strings, so a raw one could come only from an indented
        // document. The body is expected in compact form.
        QVERIFY(!r.corpo.contains('\n'));
        // Indexing a missing element of a QJsonValue gives an undefined value, and toArray() turns
        // that into an empty array. A body of the wrong shape thus ends in the size check below
        // instead of a crash.
        const QJsonArray parti = QJsonDocument::fromJson(r.corpo)
                                     .object()[QStringLiteral("contents")][0][QStringLiteral("parts")]
                                     .toArray();
        QCOMPARE(parti.size(), 2);
        QCOMPARE(parti[0][QStringLiteral("text")].toString(), QStringLiteral("rendi il cielo rosso"));
        const QJsonObject dati = parti[1][QStringLiteral("inline_data")].toObject();
        QCOMPARE(dati[QStringLiteral("mime_type")].toString(), QStringLiteral("image/png"));
        const QImage ricevuta =
            QImage::fromData(QByteArray::fromBase64(dati[QStringLiteral("data")].toString().toLatin1()), "PNG");
        // The pixels are compared, not the encoded bytes, because PNG data can differ between
        // encoders for the same picture. The conversion is needed because QImage equality also
        // looks at the format.
        QCOMPARE(ricevuta.convertToFormat(QImage::Format_ARGB32), inviata);

        QCOMPARE(esito.esito, Esito::Salvata);
        // In the program's data folder, not wherever the program was started.
        QCOMPARE(esito.percorso, GeminiImageGenerator::percorsoRisposta());
        QVERIFY(esito.percorso.startsWith(impostazioniAI::cartellaRisultati()));
        // The file is read back from disk, so this covers the writing as well as the decoding of
        // the reply.
        QCOMPARE(QImage(esito.percorso).convertToFormat(QImage::Format_ARGB32), risultato);
        QCOMPARE(registro.righe(QStringLiteral("Immagine salvata:")).size(), 1);
        nessunaChiaveNelRegistro(registro);
    }

    // Only the first image part of the first candidate counts; a reply without one
    // writes nothing, and the earlier result stays as it was.
    void editTakesTheFirstImageOfTheReply_data()
    {
        // Each row gives the raw body of the reply and whether it should end in a saved picture.
        // Where it does, the picture is the 5 x 4 green one.
        QTest::addColumn<QByteArray>("risposta");
        QTest::addColumn<bool>("salvata");
        const QJsonObject verde = parteImmagine(immagine(5, 4, Qt::green));
        QTest::newRow("image after a text part")
            << rispostaConParti({parteTesto(QStringLiteral("ecco")), verde}) << true;
        // Were the last image taken instead of the first, the file would measure 9 x 9 and the
        // size check in the test would fail.
        QTest::newRow("a second image ignored")
            << rispostaConParti({verde, parteImmagine(immagine(9, 9, Qt::black))}) << true;
        // From here on the path to an image breaks off at a different point: no list, an empty
        // list, a part without an image, data that makes no picture, a body that does not parse.
        // The expected outcome is the same for all five, SenzaImmagine.
        QTest::newRow("no candidates") << QByteArray("{\"risposta\": 1}") << false;
        QTest::newRow("empty candidates") << QByteArray("{\"candidates\": []}") << false;
        QTest::newRow("text only") << rispostaConParti({parteTesto(QStringLiteral("no"))}) << false;
        QTest::newRow("unreadable image")
            << rispostaConParti({QJsonObject{{QStringLiteral("inlineData"),
                                              QJsonObject{{QStringLiteral("data"), QStringLiteral("AAAA")}}}}})
            << false;
        QTest::newRow("not JSON") << QByteArray("<html>") << false;
    }
    void editTakesTheFirstImageOfTheReply()
    {
        QFETCH(QByteArray, risposta);
        QFETCH(bool, salvata);
        risultatoVecchio();
        ServerProva server([&](const RichiestaHttp&) { return RispostaHttp::json(risposta); });
        GeminiImageGenerator generatore;
        generatore.setIndirizzo(server.indirizzo());

        const auto esito = generatore.editImage(immagine(4, 4, Qt::white), QStringLiteral("p"), kChiave);

        QCOMPARE(esito.esito, salvata ? Esito::Salvata : Esito::SenzaImmagine);
        // The size separates three endings: 5 x 4 is the new picture, 3 x 3 the old one left
        // alone, and 0 x 0, the size of a null QImage, a file deleted or spoiled along the way.
        QCOMPARE(QImage(GeminiImageGenerator::percorsoRisposta()).size(), salvata ? QSize(5, 4) : QSize(3, 3));
        // A message for the user is required when nothing was saved; a successful edit may have
        // one or not.
        QVERIFY(!GeminiImageGenerator::messaggio(esito).isEmpty() || salvata);
    }

    // An error, a silent service or a reply too large to be an image: a clear outcome, no
    // result, and the key nowhere in the log though the body echoes it.
    void failuresEndTheWaitWithoutResultOrKey_data()
    {
        QTest::addColumn<int>("stato");
        QTest::addColumn<bool>("muta");
        QTest::addColumn<qint64>("dichiarata");
        QTest::addColumn<int>("esito");
        QTest::newRow("HTTP 500") << 500 << false << qint64(-1) << int(Esito::ErroreRete);
        QTest::newRow("no reply in time") << 200 << true << qint64(-1) << int(Esito::Scaduta);
        // The length declared is one byte past the limit, the smallest value that must be refused.
        // The body itself stays the short error text, so the refusal has to come from the declared
        // length.
        QTest::newRow("oversized") << 200 << false << GeminiImageGenerator::kRispostaMassimaByte + 1
                                   << int(Esito::TroppoGrande);
    }
    void failuresEndTheWaitWithoutResultOrKey()
    {
        QFETCH(int, stato);
        QFETCH(bool, muta);
        QFETCH(qint64, dichiarata);
        QFETCH(int, esito);
        risultatoVecchio();
        ServerProva server([&](const RichiestaHttp&) {
            // The body repeats the key as a service might when it rejects it. A client that logs
            // error bodies as they come would then leak it, which the last check of this test
            // would catch.
            RispostaHttp r = RispostaHttp::json("{\"error\": \"chiave non valida: " + kChiave.toUtf8() + "\"}");
            r.stato = stato;
            r.muta = muta;
            r.lunghezzaDichiarata = dichiarata;
            return r;
        });
        GeminiImageGenerator generatore;
        generatore.setIndirizzo(server.indirizzo());
        // The silent row has to sit out this whole wait, so it is kept short. The 5000 ms ceiling
        // below leaves wide room for a slow machine and still tells a bounded wait from one that
        // hangs.
        generatore.setAttesaMs(400);
        RegistroProva registro;
        QElapsedTimer tempo;
        tempo.start();

        const auto risultato = generatore.editImage(immagine(4, 4, Qt::white), QStringLiteral("p"), kChiave);

        QCOMPARE(int(risultato.esito), esito);
        QVERIFY(tempo.elapsed() < 5000);
        QCOMPARE(QImage(GeminiImageGenerator::percorsoRisposta()).size(), QSize(3, 3));
        QVERIFY(!GeminiImageGenerator::messaggio(risultato).isEmpty());
        // Exactly one error line: a failure is neither swallowed nor reported twice, for instance
        // by a timeout and by the abort that follows it.
        QCOMPARE(registro.righe(QStringLiteral("ERRORE:")).size(), 1);
        if (stato == 500) {
            QVERIFY(GeminiImageGenerator::messaggio(risultato).contains(QStringLiteral("500")));
            // The masked text must be there, not merely the key absent: this shows that the body
            // was logged with the key replaced, rather than dropped.
            QVERIFY(registro.rigaCon(QStringLiteral("Risposta server:")).contains(QStringLiteral("***")));
        }
        nessunaChiaveNelRegistro(registro);
    }

    // The key may travel over plain http only to this machine.
    void plainHttpOnlyToThisMachine_data()
    {
        QTest::addColumn<QString>("indirizzo");
        QTest::addColumn<bool>("ammesso");
        QTest::newRow("https") << QStringLiteral("https://servizio.example") << true;
        QTest::newRow("http loopback") << QStringLiteral("http://127.0.0.1:8080") << true;
        QTest::newRow("http localhost") << QStringLiteral("http://localhost") << true;
        QTest::newRow("http IPv6 loopback") << QStringLiteral("http://[::1]:9000") << true;
        // This address belongs to a range reserved for documentation, and the .example names are
        // reserved too, so the rows point at no real service.
        QTest::newRow("http elsewhere") << QStringLiteral("http://192.0.2.7") << false;
        QTest::newRow("http named host") << QStringLiteral("http://servizio.example") << false;
        // The loopback host does not make up for a scheme other than http or https. In the next
        // row the scheme is right but three slashes leave the host empty, /v1 being the path.
        QTest::newRow("other scheme") << QStringLiteral("ftp://127.0.0.1") << false;
        QTest::newRow("no host") << QStringLiteral("https:///v1") << false;
    }
    void plainHttpOnlyToThisMachine()
    {
        QFETCH(QString, indirizzo);
        QFETCH(bool, ammesso);
        QCOMPARE(impostazioniAI::indirizzoAmmesso(QUrl(indirizzo)), ammesso);
        // The admitted rows stop at the rule itself, since an edit would try to reach addresses
        // where this test has no server. The refused ones go on to show that editImage() applies
        // the same rule before sending.
        if (ammesso)
            return;
        GeminiImageGenerator generatore;
        generatore.setIndirizzo(QUrl(indirizzo));
        RegistroProva registro;
        QCOMPARE(generatore.editImage(immagine(2, 2, Qt::white), QStringLiteral("p"), kChiave).esito,
                 Esito::IndirizzoRifiutato);
        nessunaChiaveNelRegistro(registro);
    }

    // Six requests at once; each result is logged when its reply comes, so the slowest
    // model comes last whatever the order of sending.
    void testRoutineLogsSixResultsInArrivalOrder()
    {
        const QStringList modelli = GeminiImageGenerator::modelliProva();
        const QImage generata = immagine(6, 6, Qt::cyan);
        // Each reply leaves at a fixed time from the start, however late its request came.
        QElapsedTimer inizio;
        // Turns an instant counted from the start into the delay still to wait: a request served
        // 40 ms in and due at 300 is held for 260. One already late gets zero instead of a
        // negative delay. The timer must be started before the first request is served.
        const auto ritardo = [&inizio](int istante) { return int(qMax<qint64>(0, istante - inizio.elapsed())); };
        ServerProva server([&](const RichiestaHttp& r) {
            const QString percorso = QString::fromLatin1(r.percorso());
            if (percorso.contains(GeminiImageGenerator::kModelloImmagini))
                return RispostaHttp::json(rispostaConParti({parteImmagine(generata)}), ritardo(300));
            // The last path segment, such as gemini-pro:generateContent, is cut at the colon to
            // leave the model's name. Its place i in the list sets the instant 1050 - 150 * i: the
            // first model answers at 1050 ms, the fifth at 450, so replies arrive in the reverse
            // of the list's order, after the image at 300.
            const int i = int(modelli.indexOf(percorso.section(QLatin1Char('/'), -1).section(QLatin1Char(':'), 0, 0)));
            RispostaHttp risposta = RispostaHttp::json("{\"ok\": true}", ritardo(1050 - 150 * i));
            // One model fails in the middle of the series, to show that its result is logged in
            // its turn and does not stop the others.
            if (modelli.value(i) == QLatin1String("gemini-pro"))
                risposta.stato = 404;
            return risposta;
        });
        GeminiImageGenerator generatore;
        generatore.setIndirizzo(server.indirizzo());
        generatore.setAttesaMs(10000);
        RegistroProva registro;

        inizio.start();
        generatore.generateImage(QStringLiteral("una casa"), kChiave);
        // Sent, none handled yet.
        QVERIFY(registro.righe(QStringLiteral("=== TEST")).isEmpty());
        // A lambda, because the wait below evaluates it again at each attempt while the log grows.
        // It keeps the first three words of a test line, such as "=== TEST gemini-pro", and drops
        // what follows, so that the order can be compared exactly.
        const auto risultati = [&] {
            QStringList r;
            for (const QString& riga : registro.tutte)
                if (riga.startsWith(QStringLiteral("=== TEST")))
                    r << riga.section(QLatin1Char(' '), 0, 2);
                else if (riga.startsWith(QStringLiteral("Risposta ricevuta:")))
                    r << QStringLiteral("Risposta ricevuta:");
            return r;
        };
        QTRY_COMPARE_WITH_TIMEOUT(risultati().size(), 6, 10000);
        QCOMPARE(risultati(), QStringList({QStringLiteral("Risposta ricevuta:"),
                                           QStringLiteral("=== TEST gemini-2.5-flash"),
                                           QStringLiteral("=== TEST gemini-pro"),
                                           QStringLiteral("=== TEST gemini-2.0-flash"),
                                           QStringLiteral("=== TEST gemini-1.5-pro"),
                                           QStringLiteral("=== TEST gemini-1.5-flash")}));
        QCOMPARE(server.richieste.size(), 6);
        for (const RichiestaHttp& r : server.richieste) {
            QCOMPARE(r.query().queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded), kChiave);
            const QJsonArray parti = QJsonDocument::fromJson(r.corpo)
                                         .object()[QStringLiteral("contents")][0][QStringLiteral("parts")]
                                         .toArray();
            // The request holds the text alone, with no image part. The user's words go to the
            // image model only; the others get a fixed text.
            QCOMPARE(parti.size(), 1);
            if (r.percorso().contains(GeminiImageGenerator::kModelloImmagini.toLatin1()))
                QCOMPARE(parti[0][QStringLiteral("text")].toString(), QStringLiteral("Genera un'immagine di: una casa"));
            else
                QCOMPARE(parti[0][QStringLiteral("text")].toString(), QStringLiteral("Test"));
        }
        // Five text models are tried and gemini-pro is answered with 404, which leaves four
        // successes. The image reply is not among them.
        QCOMPARE(registro.righe(QStringLiteral("✅ SUCCESSO!")).size(), 4);
        QCOMPARE(registro.righe(QStringLiteral("❌ gemini-pro fallito: HTTP 404")).size(), 1);
        // The generated image, in the program's data folder.
        const QString salvata = registro.rigaCon(QStringLiteral("Immagine salvata:"));
        // Split at spaces, the line gives "Immagine", "salvata:" and then the file name, hence
        // index 2. Rewording the log line would move it.
        const QString nome = salvata.section(QLatin1Char(' '), 2, 2);
        QVERIFY2(nome.startsWith(QStringLiteral("output_")) && nome.endsWith(QStringLiteral(".png")), qPrintable(salvata));
        QVERIFY(salvata.contains(QStringLiteral("(mime: image/png )")));
        const QString file = impostazioniAI::cartellaRisultati() + QLatin1Char('/') + nome;
        QCOMPARE(QImage(file).size(), QSize(6, 6));
        // init() removes just the fixed result file, so this one, with its own name, is cleared
        // here.
        QFile::remove(file);
        nessunaChiaveNelRegistro(registro);
    }

    // The service's address and the waits come from the settings file; a value that
    // cannot be used keeps its default.
    void settingsGiveAddressPortAndWaits()
    {
        // With no file the defaults must show; a file left from before would hide them.
        QFile::remove(impostazioniAI::percorsoFile());
        QCOMPARE(impostazioniAI::servizioImmagini().indirizzo, QUrl(impostazioniAI::kIndirizzoServizioDefault));
        QCOMPARE(impostazioniAI::serverLocale().porta, 8080);
        {
            // The braces matter: QSettings writes its pending values at the latest when destroyed,
            // so the file is complete before the objects below read it.
            QSettings file(impostazioniAI::percorsoFile(), QSettings::IniFormat);
            file.setValue(impostazioniAI::kChiaveIndirizzoServizio, QStringLiteral("https://servizio.example:8443"));
            file.setValue(impostazioniAI::kChiaveAttesaServizio, 1234);
            file.setValue(impostazioniAI::kChiavePortaServer, 9090);
            file.setValue(impostazioniAI::kChiaveAttesaRichiesta, 77);
            // Text where a number belongs: this wait must keep its default while the valid values
            // beside it are taken.
            file.setValue(impostazioniAI::kChiaveAttesaElaborazione, QStringLiteral("molto"));
        }
        GeminiImageGenerator generatore;
        QCOMPARE(generatore.indirizzo(), QUrl(QStringLiteral("https://servizio.example:8443")));
        QCOMPARE(generatore.attesaMs(), 1234);
        const impostazioniAI::ServerLocale server = impostazioniAI::serverLocale();
        QCOMPARE(server.attesaRichiestaMs, 77);
        QCOMPARE(server.attesaElaborazioneMs, impostazioniAI::kAttesaElaborazioneDefaultMs);
        std::unique_ptr<ImageProcessor> processore(creaImageProcessor(nullptr));
        QCOMPARE(processore->baseUrl(), QUrl(QStringLiteral("http://127.0.0.1:9090")));
        {
            QSettings file(impostazioniAI::percorsoFile(), QSettings::IniFormat);
            // Ports end at 65535. The value must bring back 8080, not the 9090 stored before, nor
            // 4464, which is what 70000 becomes when cut to 16 bits.
            file.setValue(impostazioniAI::kChiavePortaServer, 70000);
        }
        QCOMPARE(impostazioniAI::serverLocale().porta, 8080);
        // Clients built by later tests would otherwise start from the address and waits written
        // here.
        QFile::remove(impostazioniAI::percorsoFile());
    }
};

TAVEM_TEST(TestGeneratoreImmagini)

} // namespace
} // namespace tst_generatoreimmagini

#include "tst_generatoreimmagini.moc"
