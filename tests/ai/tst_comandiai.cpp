// The main window's commands of the image services: the key dialog and its file, the
// edit of a selected image through the stub service, the two test routines.
#include "AI/dialogaiapikey.h"
#include "AI/dialogpromtai.h"
#include "AI/geminiimagegenerator.h"
#include "AI/imageprocessor.h"
#include "AI/impostazioniai.h"
#include "app/fileimpostazioni.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "scene/scene.h"
#include "tests/ai/registroprova.h"
#include "tests/ai/serverprova.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QBuffer>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QUndoStack>

namespace tst_comandiai {
namespace {

using tavemtest::RegistroProva;
using tavemtest::RichiestaHttp;
using tavemtest::RispostaDialogo;
using tavemtest::RispostaHttp;
using tavemtest::ServerProva;
using Finestra = tavemtest::FinestraProva<>;

// Compared with the key file and the requests' `key` item, and searched for in the log.
const QString kChiave = QStringLiteral("AIza-chiave-di-prova");

using tavemtest::azione;
using tavemtest::immaginiInPianta;

// A grey picture of 40 x 20 pixels on the plan, selected.
CTipoPixmapRec* posaFigura(MainWindow& w)
{
    // The size matters: the edit test expects 40 x 20 in what is sent, and tells this picture from
    // the 64 x 48 result by it.
    QImage figura(40, 20, QImage::Format_RGB32);
    figura.fill(Qt::gray);
    return w.posaImmagine(figura, 1, 1);
}

// Builds the service's reply around one picture: the PNG bytes in base64 at
// candidates[0].content.parts[0].inlineData.data. The reply spells the field `inlineData`, while
// the request checked below spells it `inline_data`.
QByteArray rispostaConImmagine(const QImage& immagine)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, "PNG");
    const QJsonObject parte{{QStringLiteral("inlineData"),
                             QJsonObject{{QStringLiteral("mimeType"), QStringLiteral("image/png")},
                                         {QStringLiteral("data"), QString::fromLatin1(png.toBase64())}}}};
    const QJsonObject contenuto{{QStringLiteral("parts"), QJsonArray{parte}}};
    const QJsonObject candidato{{QStringLiteral("content"), contenuto}};
    return QJsonDocument(QJsonObject{{QStringLiteral("candidates"), QJsonArray{candidato}}}).toJson();
}

// The key file as its reader sees it: one string at stream version 19, nothing after it.
QString chiaveNelFile(bool* soloStringa = nullptr)
{
    QFile file(DialogAIApiKey::percorsoChiave());
    // A missing file gets its own text, since an empty string is a key that can really be stored.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<assente>");
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_15);
    QString chiave;
    in >> chiave;
    if (soloStringa)
        *soloStringa = in.status() == QDataStream::Ok && in.atEnd();
    return chiave;
}

// The prompt dialog answered with `testo` and OK; the parent it had is kept.
RispostaDialogo<DialogPromtAI> rispondiPrompt(const QString& testo, QWidget** genitore = nullptr)
{
    // The text is captured by value because the answer is given after this function has returned.
    // `genitore` is a bare pointer, so the caller's variable must outlive the returned object.
    return RispostaDialogo<DialogPromtAI>([testo, genitore](DialogPromtAI* d) {
        if (genitore)
            *genitore = d->parentWidget();
        d->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"))->setPlainText(testo);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
}

// The commands are triggered by action name on a real main window, with ServerProva answering in
// place of the services. What counts as the result is what can be seen from outside: requests
// received, pictures on the plan, undo steps, messages and log lines.
class TestComandiAI : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test and each data row. Without it a key, a result picture, or
    // the address and port that one test wrote to the settings would steer the next one.
    void init()
    {
        QFile::remove(DialogAIApiKey::percorsoChiave());
        QFile::remove(GeminiImageGenerator::percorsoRisposta());
        QFile::remove(impostazioniAI::percorsoFile());
        // Tests write straight into this folder, and neither QFile nor QImage::save creates a
        // missing one.
        QDir().mkpath(fileImpostazioni::cartellaUtente());
    }

    // The field opens empty whatever is stored and hides what is typed; OK stores what it
    // holds, even nothing, for the owner's eyes only; Cancel leaves the file alone.
    void keyDialogStoresTheKeyForItsOwnerOnly()
    {
        Finestra f;
        MainWindow& w = f.w();
        // A key is already stored, so an empty field shows that the dialog keeps it back and not
        // that there was none.
        QVERIFY(DialogAIApiKey::salvaChiave(QStringLiteral("vecchia")));
        // Opens the file to group and others first: the permission check below then proves that a
        // save narrows an existing file too, not just a new one.
        QFile::setPermissions(DialogAIApiKey::percorsoChiave(), QFile::permissions(DialogAIApiKey::percorsoChiave())
                                                                     | QFileDevice::ReadOther | QFileDevice::ReadGroup);
        RegistroProva registro;

        // Opens the dialog through its action, types `testo` and presses OK or Cancel. A check
        // that fails in here leaves only the lambda, but the test is still marked as failed.
        const auto rispondi = [&](const QString& testo, bool ok) {
            // Starting values that the checks refuse, so a dialog that was never reached cannot
            // pass for an empty, hidden field.
            QString iniziale = QStringLiteral("<non aperto>");
            QLineEdit::EchoMode eco = QLineEdit::Normal;
            // Must exist before the trigger: the dialog is answered while trigger() is still
            // running, and the count is read right after it.
            const RispostaDialogo<DialogAIApiKey> chiave([&](DialogAIApiKey* d) {
                auto* campo = d->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
                iniziale = campo->text();
                eco = campo->echoMode();
                QTest::keyClicks(campo, testo);
                d->findChild<QDialogButtonBox*>()->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            });
            azione(w, "actionChiave_AI")->trigger();
            QCOMPARE(chiave.risposte, 1);
            QCOMPARE(iniziale, QString());
            QCOMPARE(eco, QLineEdit::Password);
        };

        rispondi(kChiave, true);
        bool soloStringa = false;
        QCOMPARE(chiaveNelFile(&soloStringa), kChiave);
        QVERIFY(soloStringa);
        QCOMPARE(utility::leggiAPIKey(), kChiave);
        // On Unix, Qt reports the current user's rights next to the owner's, so the user bits are
        // masked out. What is left must be the owner's read and write alone; a surviving ReadGroup
        // or ReadOther from above fails the comparison.
        QCOMPARE(QFile::permissions(DialogAIApiKey::percorsoChiave()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        rispondi(QStringLiteral("scartata"), false);
        QCOMPARE(chiaveNelFile(), kChiave);

        rispondi(QString(), true);
        // Empty and not "<assente>": the file is still there and holds an empty string.
        QCOMPARE(chiaveNelFile(), QString());
        // Read last, so the lines cover all three answers, the discarded one included.
        for (const QString& riga : registro.tutte)
            QVERIFY2(!riga.contains(kChiave), qPrintable(riga));
        QVERIFY(f.prompter.avvisi.isEmpty());
    }

    // A key that cannot be written is told, and nothing of it reaches the message.
    void keyThatCannotBeWrittenIsTold()
    {
        // A folder where the file should be: no save can replace it.
        QVERIFY(QDir().mkpath(DialogAIApiKey::percorsoChiave()));
        // Has to be in place before the save, whose message it collects; no window is needed.
        tavemtest::PrompterProva prompter;
        const bool scritta = DialogAIApiKey::salvaChiave(QStringLiteral("nuova"));
        // Removed before the checks, since a failed check returns at once. A folder left here
        // would block the key file in later tests, as the QFile::remove in init() does not delete
        // folders.
        QDir().rmdir(DialogAIApiKey::percorsoChiave());
        QVERIFY(!scritta);
        QCOMPARE(prompter.avvisi.size(), 1);
        QVERIFY(prompter.avvisi.first().startsWith(QStringLiteral("Impossibile salvare la chiave")));
        QVERIFY(!prompter.avvisi.first().contains(QStringLiteral("nuova")));
    }

    // Follows one edit from end to end: address from the settings file, prompt, request, reply,
    // new picture. The reply's size and colour differ from the placed picture, so an echo of the
    // original would be noticed.
    void editReplacesNothingAndAddsTheServiceImage()
    {
        QImage risultato(64, 48, QImage::Format_RGB32);
        risultato.fill(Qt::darkGreen);
        ServerProva server([&](const RichiestaHttp&) { return RispostaHttp::json(rispostaConImmagine(risultato)); });
        // The service's address and wait as the user sets them.
        {
            // The inner block ends the QSettings object before the window is made, and its
            // destructor writes the values to disk. No setter is called here, so the request
            // reaches the server only if the address was taken from the file.
            QSettings file(impostazioniAI::percorsoFile(), QSettings::IniFormat);
            file.setValue(impostazioniAI::kChiaveIndirizzoServizio, server.indirizzo().toString());
            file.setValue(impostazioniAI::kChiaveAttesaServizio, 10000);
        }
        Finestra f;
        MainWindow& w = f.w();
        QVERIFY(DialogAIApiKey::salvaChiave(kChiave));
        QVERIFY(posaFigura(w));
        // Taken after the picture is placed, so that only the edit's own undo step is counted.
        const int voci = w.undoStack->count();
        QWidget* genitore = nullptr;
        const auto prompt = rispondiPrompt(QStringLiteral("aggiungi alberi"), &genitore);

        // The command waits for the reply inside trigger(). That wait also turns the event loop
        // the server needs on this same thread, so the checks can follow at once.
        azione(w, "actionElabora_Immagine_AI")->trigger();

        QCOMPARE(prompt.risposte, 1);
        QCOMPARE(genitore, static_cast<QWidget*>(&w));
        QVERIFY(f.prompter.avvisi.isEmpty());
        QCOMPARE(server.richieste.size(), 1);
        const RichiestaHttp& r = server.richieste.constFirst();
        QCOMPARE(r.percorso(), QByteArray("/v1beta/models/gemini-2.5-flash-image:generateContent"));
        QCOMPARE(r.query().queryItemValue(QStringLiteral("key")), kChiave);
        const QJsonArray parti = QJsonDocument::fromJson(r.corpo)
                                     .object()[QStringLiteral("contents")][0][QStringLiteral("parts")]
                                     .toArray();
        // The order of the parts is part of the check: the prompt first, the picture second.
        QCOMPARE(parti[0][QStringLiteral("text")].toString(), QStringLiteral("aggiungi alberi"));
        const QImage inviata = QImage::fromData(
            QByteArray::fromBase64(parti[1][QStringLiteral("inline_data")][QStringLiteral("data")].toString().toLatin1()));
        // The picture travels at its own pixel size, not rescaled.
        QCOMPARE(inviata.size(), QSize(40, 20));

        const QList<CTipoPixmapRec*> immagini = immaginiInPianta(w);
        QCOMPARE(immagini.size(), 2);
        // Chosen by size, so the test does not depend on the order in which the pictures are
        // listed.
        CTipoPixmapRec* nuova = immagini.first()->pixmap().size() == QSize(64, 48) ? immagini.first() : immagini.last();
        QCOMPARE(nuova->pixmap().size(), QSize(64, 48));
        QCOMPARE(nuova->parentItem(), static_cast<QGraphicsItem*>(w.currentLayer()));
        // No horizontal scaling is applied to the new picture.
        QCOMPARE(nuova->transform().m11(), 1.0);
        // One undo step covers the whole edit.
        QCOMPARE(w.undoStack->count(), voci + 1);
    }

    // Nothing is sent without one image selected and a prompt.
    void editNeedsOneImageAndAPrompt_data()
    {
        // `dialoghi` is how many times the prompt dialog must have opened. It is 0 where the
        // selection is wrong, because the selection is checked before the user is asked for a
        // text, and 1 where only the text is missing.
        QTest::addColumn<int>("immagini");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("avviso");
        QTest::addColumn<int>("dialoghi");
        QTest::newRow("nothing selected") << 0 << QStringLiteral("x") << QStringLiteral("Seleziona un'immagine") << 0;
        QTest::newRow("two images") << 2 << QStringLiteral("x") << QStringLiteral("Seleziona un'immagine") << 0;
        QTest::newRow("empty prompt") << 1 << QString() << QStringLiteral("Non è stato inserito il testo") << 1;
    }
    void editNeedsOneImageAndAPrompt()
    {
        QFETCH(int, immagini);
        QFETCH(QString, testo);
        QFETCH(QString, avviso);
        QFETCH(int, dialoghi);
        ServerProva server;
        Finestra f;
        MainWindow& w = f.w();
        // Pointed at the local server so that a request sent by mistake would show up in
        // `richieste`.
        w.generatore->setIndirizzo(server.indirizzo());
        QList<CTipoPixmapRec*> posate;
        for (int i = 0; i < immagini; ++i)
            posate << posaFigura(w);
        // Selects them all again after the last one is placed, so the row with two images has both
        // selected whatever placing did to the earlier selection.
        for (CTipoPixmapRec* posata : posate)
            posata->setSelected(true);
        const auto prompt = rispondiPrompt(testo);
        const int voci = w.undoStack->count();

        azione(w, "actionElabora_Immagine_AI")->trigger();

        // Compares the whole list: exactly one message, with exactly this text.
        QCOMPARE(f.prompter.avvisi, QStringList{avviso});
        QCOMPARE(prompt.risposte, dialoghi);
        QVERIFY(server.richieste.isEmpty());
        QCOMPARE(w.undoStack->count(), voci);
    }

    // An error or a silent service is told and adds nothing, though an earlier result
    // file lies in the data folder.
    void failedEditAddsNothing_data()
    {
        // With `muta` false the server answers with status 500; with true it records the request
        // and never replies, so the client's own time-out has to end the wait.
        QTest::addColumn<bool>("muta");
        QTest::newRow("HTTP 500") << false;
        QTest::newRow("no reply in time") << true;
    }
    void failedEditAddsNothing()
    {
        QFETCH(bool, muta);
        QDir().mkpath(impostazioniAI::cartellaRisultati());
        // Bait: if the command loaded this file after a failure, the 8 x 8 picture would land on
        // the plan and the count of 1 below would become 2.
        QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(GeminiImageGenerator::percorsoRisposta()));
        ServerProva server([&](const RichiestaHttp&) {
            RispostaHttp r = RispostaHttp::json("{}");
            r.stato = 500;
            r.muta = muta;
            return r;
        });
        Finestra f;
        MainWindow& w = f.w();
        w.generatore->setIndirizzo(server.indirizzo());
        // Keeps the silent row short, yet leaves the local server time to deliver its 500 in the
        // other row.
        w.generatore->setAttesaMs(300);
        QVERIFY(posaFigura(w));
        const int voci = w.undoStack->count();
        const auto prompt = rispondiPrompt(QStringLiteral("notte"));

        azione(w, "actionElabora_Immagine_AI")->trigger();

        // One request even after a failure: the edit is not tried again.
        QCOMPARE(server.richieste.size(), 1);
        QCOMPARE(f.prompter.avvisi.size(), 1);
        // Both failures share this opening; the rest of the message is left unchecked.
        QVERIFY(f.prompter.avvisi.first().startsWith(QStringLiteral("Il servizio di immagini")));
        QCOMPARE(immaginiInPianta(w).size(), 1);
        QCOMPARE(w.undoStack->count(), voci);
    }

    // Every reply is an empty JSON object, so no picture ever comes back and the routine is judged
    // by its requests and log lines.
    void imageTestRoutineSendsSixRequests()
    {
        ServerProva server([](const RichiestaHttp&) { return RispostaHttp::json("{}"); });
        Finestra f;
        MainWindow& w = f.w();
        w.generatore->setIndirizzo(server.indirizzo());
        QVERIFY(DialogAIApiKey::salvaChiave(kChiave));
        RegistroProva registro;

        azione(w, "actionTest_AI_Image")->trigger();

        // Replies may still be on their way when trigger() returns. QTRY_COMPARE keeps the event
        // loop turning until the count is right or its time runs out, which also lets the server
        // answer.
        QTRY_COMPARE(registro.righe(QStringLiteral("=== TEST")).size(), 5);
        QTRY_COMPARE(registro.righe(QStringLiteral("Nessun inlineData trovato nella risposta")).size(), 1);
        // Read after the two waits above, when the awaited log lines are in. The six requests go
        // with five "=== TEST" lines and one line about the missing inlineData.
        QCOMPARE(server.richieste.size(), 6);
        for (const RichiestaHttp& r : server.richieste)
            QCOMPARE(r.query().queryItemValue(QStringLiteral("key")), kChiave);
        // Relies on `richieste` keeping the order of arrival.
        QVERIFY(server.richieste.last().corpo.contains("A professional split-screen architectural visualization"));
    }

    // The local server's test: the port from the settings, the fixed test picture sent,
    // the task polled until done and its file downloaded.
    void serverTestRunsTheWholeSequence_data()
    {
        // `caricamento` answers the upload, `risultato` becomes the `result` object of the
        // finished task, and `scaricato` is the file name the client must then ask for. An empty
        // `scaricato` marks the row where the sequence ends after the upload.
        QTest::addColumn<QByteArray>("caricamento");
        QTest::addColumn<QByteArray>("risultato");
        QTest::addColumn<QString>("scaricato");
        QTest::newRow("processed name") << QByteArray("{\"task_id\": \"a1\"}")
                                        << QByteArray("{\"processed_file_name\": \"p.png\", \"file_name\": \"f.png\"}")
                                        << QStringLiteral("p.png");
        // An empty processed name counts as none: the client falls back to `file_name`.
        QTest::newRow("empty processed name") << QByteArray("{\"task_id\": \"a1\"}")
                                              << QByteArray("{\"processed_file_name\": \"\", \"file_name\": \"f.png\"}")
                                              << QStringLiteral("f.png");
        QTest::newRow("no task id") << QByteArray("{\"esito\": \"ok\"}") << QByteArray("{}") << QString();
    }
    void serverTestRunsTheWholeSequence()
    {
        QFETCH(QByteArray, caricamento);
        QFETCH(QByteArray, risultato);
        QFETCH(QString, scaricato);
        // A file downloaded by an earlier row or run could otherwise satisfy the content check at
        // the end.
        QDir(ImageProcessor::downloadFolder()).removeRecursively();
        QImage prova(10, 10, QImage::Format_RGB32);
        prova.fill(Qt::yellow);
        // The command looks for its picture under this name in the user folder; the upload's file
        // name is checked against it below.
        QVERIFY(prova.save(fileImpostazioni::percorsoUtente(QStringLiteral("provaserver.png"))));
        int poll = 0;
        ServerProva server([&](const RichiestaHttp& r) {
            if (r.percorso() == "/upload")
                return RispostaHttp::json(caricamento);
            // The first poll gets "not completed" and later ones get the result. The counter lives
            // outside the handler, so it carries over from one request to the next and starts at 0
            // for each row.
            if (r.percorso() == "/upload/a1/status")
                return RispostaHttp::json(++poll < 2 ? QByteArray("{\"completed\": false}")
                                                     : "{\"completed\": true, \"result\": " + risultato + "}");
            // Any other path ends here: the health check, where the status 200 is enough to go on,
            // and the download, whose saved bytes are compared below.
            return RispostaHttp::json("file elaborato");
        });
        {
            // Written and closed before the command runs, which has only this file to learn the
            // port from.
            QSettings file(impostazioniAI::percorsoFile(), QSettings::IniFormat);
            file.setValue(impostazioniAI::kChiavePortaServer, server.porta());
        }
        Finestra f;
        MainWindow& w = f.w();
        RegistroProva registro;

        azione(w, "actionProva_AI")->trigger();

        QStringList percorsi;
        for (const RichiestaHttp& r : server.richieste)
            percorsi << QString::fromLatin1(r.metodo + ' ' + r.destinazione);
        // Without a task id there is nothing to poll: two requests, one log line that says so, and
        // no closing "fine".
        if (scaricato.isEmpty()) {
            QCOMPARE(percorsi, QStringList({QStringLiteral("GET /health"), QStringLiteral("POST /upload")}));
            QCOMPARE(registro.righe(QStringLiteral("task_id non trovato nella risposta")).size(), 1);
            QVERIFY(registro.righe(QStringLiteral("fine")).isEmpty());
            return;
        }
        // Three status requests are expected, not two: the first is told to wait, the second
        // learns that the task is done, and one more follows before the download.
        QCOMPARE(percorsi, QStringList({QStringLiteral("GET /health"), QStringLiteral("POST /upload"),
                                        QStringLiteral("GET /upload/a1/status"), QStringLiteral("GET /upload/a1/status"),
                                        QStringLiteral("GET /upload/a1/status"), QStringLiteral("GET /files/") + scaricato}));
        // Looks at the first header of the first part. value() gives an empty default when either
        // is absent, so a malformed upload fails the check instead of reading past the list.
        QVERIFY(tavemtest::partiModulo(server.richieste[1]).value(0).intestazioni.value(0).second.endsWith(
            "filename=\"provaserver.png\""));
        QFile file(ImageProcessor::downloadFolder() + QLatin1Char('/') + scaricato);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes must arrive on disk unchanged, under the name that was requested.
        QCOMPARE(file.readAll(), QByteArray("file elaborato"));
        QCOMPARE(registro.righe(QStringLiteral("fine")).size(), 1);
    }

    // The failed health check ends the sequence early, but "fine" is still logged, unlike after an
    // upload without a task id.
    void serverTestStopsWhenTheServerIsDown()
    {
        quint16 porta = 0;
        {
            // Borrows a free port and gives it back: the listener closes with the block, so a
            // connection to that port finds nobody there.
            ServerProva chiuso;
            porta = chiuso.porta();
        }
        {
            QSettings file(impostazioniAI::percorsoFile(), QSettings::IniFormat);
            file.setValue(impostazioniAI::kChiavePortaServer, porta);
        }
        Finestra f;
        RegistroProva registro;
        azione(f.w(), "actionProva_AI")->trigger();
        QCOMPARE(registro.righe(QStringLiteral("Server non attivo:")).size(), 1);
        QCOMPARE(registro.righe(QStringLiteral("fine")).size(), 1);
    }
};

TAVEM_TEST(TestComandiAI)

} // namespace
} // namespace tst_comandiai

#include "tst_comandiai.moc"
