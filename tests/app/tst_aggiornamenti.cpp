// The update check against a real HTTP server on 127.0.0.1, its notice, and the way out
// of the program into Updater: the save question first, then Updater started beside the
// program, or the user told why it could not be.
#include "app/controlloaggiornamenti.h"
#include "app/dialogupdateoptions.h"
#include "app/fileimpostazioni.h"
#include "app/mainwindow.h"
#include "app/nuovasessione.h"
#include "core/cartellaprogramma.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"
#include "tests/updater/serverpython.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace tst_aggiornamenti {
namespace {

using tavemtest::RispostaDialogo;

// Answers the save question as the test says and keeps what the program tells.
class PrompterAggiornamenti : public tavemtest::PrompterProva
{
public:
    // Counts the question before answering it, so a test can tell that the user was really asked
    // and not just that the window closed or stayed open.
    SaveChoice askSaveChanges(const QString&, const QString&) override
    {
        ++domandeSalvataggio;
        return risposta;
    }
    // Cancel until the test sets something else, so a close that asks about unsaved work is
    // refused by default.
    SaveChoice risposta = SaveChoice::Cancel;
    int domandeSalvataggio = 0;
};

using Finestra = tavemtest::FinestraProva<PrompterAggiornamenti>;

// The version documents are served from a temporary folder.
struct Server
{
    // With `muto` the server never answers and the folder is not served at all; otherwise it
    // serves whatever the folder holds.
    bool avvia(bool muto = false) { return muto ? server.muto() : server.servi(cartella.path()); }
    QString indirizzo(const QString& nome) const { return server.indirizzo(nome); }
    // Replaces a document of the same name and is true only when all the bytes were taken. The
    // file closes when the function returns, so the text is on disk before the check under test
    // asks for it.
    bool pubblica(const QString& nome, const QByteArray& testo)
    {
        QFile file(cartella.filePath(nome));
        return file.open(QIODevice::WriteOnly) && file.write(testo) == testo.size();
    }
    // Declared before the server, so it is destroyed after it: the folder still exists while the
    // server goes away.
    QTemporaryDir cartella;
    tavemtest::ServerPython server;
};

// Takes the pages the desktop services are asked to open.
class Browser : public QObject
{
    Q_OBJECT
public:
    // Url handlers belong to the whole process and call the slot by its name, so `apri` must stay
    // a slot with this spelling. The destructor gives "http" back to the system for the tests that
    // follow.
    Browser() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "apri"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
    QList<QUrl> aperti;
public Q_SLOTS:
    void apri(const QUrl& url) { aperti << url; }
};

// Records what would be started, answering `riesce`.
struct Lanci
{
    // The installed function keeps `this`, so the object must stay where it is until its
    // destructor puts the normal start back. A test creates it before anything that could start
    // Updater, and no real process runs.
    Lanci()
    {
        nuovaSessione::imposta([this](const QString& programma, const QStringList& argomenti) {
            // Program and arguments become one string with a space between them, such as
            // "/folder/Updater name", which the tests compare whole.
            avviati << programma + QLatin1Char(' ') + argomenti.join(QLatin1Char(' '));
            // Read at the moment of the start, so a test can set it to false after construction.
            return riesce;
        });
    }
    ~Lanci() { nuovaSessione::ripristina(); }
    QStringList avviati;
    bool riesce = true;
};

QString percorsoUpdater()
{
    return cartellaProgramma::file(QStringLiteral("Updater"));
}

// An executable Updater beside the program, or none.
bool preparaUpdater(bool presente)
{
    // Removed first in both cases, so an Updater left by an earlier row cannot stand in for a
    // missing one. It is no error if there was none.
    QFile::remove(percorsoUpdater());
    if (!presente)
        return true;
    QDir().mkpath(cartellaProgramma::percorso());
    QFile file(percorsoUpdater());
    // The execute bit is added to the permissions the file already has. The script does nothing,
    // and the tests that prepare it record the start instead of running it.
    return file.open(QIODevice::WriteOnly) && file.write("#!/bin/sh\n") > 0
           && file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// `extra` goes in unchanged before the closing brace, so it must begin with its own comma. For
// version 5 and no extra the result is {"Version": 5, "Code_Name": "27.0.1"}.
QByteArray documento(int versione, const QByteArray& extra = QByteArray())
{
    return "{\"Version\": " + QByteArray::number(versione) + ", \"Code_Name\": \"27.0.1\"" + extra + "}";
}

class TestControlloAggiornamenti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every data row. Without it the version address written by one start-up row would
    // still be there for the next, and the row without an address would find one.
    void cleanup() { QFile::remove(impostazioniAggiornamenti::percorsoFile()); }

    void leggeIlDocumento_data()
    {
        QTest::addColumn<QByteArray>("corpo");   // %1 stands for the running version
        QTest::addColumn<bool>("letto");
        QTest::addColumn<int>("scarto");         // from the running version; -1 reads 0
        QTest::addColumn<bool>("pacchetto");
        QTest::addColumn<bool>("nuova");
        QTest::newRow("newer") << QByteArray("{\"Version\": %1+1, \"Code_Name\": \"x\"}") << true << 1 << false << true;
        QTest::newRow("equal") << QByteArray("{\"Version\": %1+0}") << true << 0 << false << false;
        // One less than the running version is written as -2 here, because -1 already means that
        // the version reads 0.
        QTest::newRow("lower") << QByteArray("{\"Version\": %1-1}") << true << -2 << false << false;
        // The document counts as read, but a version given as text is taken as 0, so even "99999"
        // is not offered as new.
        QTest::newRow("string version") << QByteArray("{\"Version\": \"99999\"}") << true << -1 << false << false;
        QTest::newRow("whole package, capitals")
            << QByteArray("{\"Version\": %1+1, \"Need_Update_AllPackage\": \"TRUE\"}") << true << 1 << true << true;
        // Only the text form sets the package flag: a JSON true leaves it false, while the version
        // beside it is still read as newer.
        QTest::newRow("whole package, a JSON boolean")
            << QByteArray("{\"Version\": %1+1, \"Need_Update_AllPackage\": true}") << true << 1 << false << true;
        QTest::newRow("not JSON") << QByteArray("<html>moved</html>") << false << -1 << false << false;
        // Valid JSON is not enough: a document whose top level is not an object counts as not
        // read.
        QTest::newRow("a list") << QByteArray("[99999]") << false << -1 << false << false;
    }
    void leggeIlDocumento()
    {
        QFETCH(QByteArray, corpo);
        QFETCH(bool, letto);
        QFETCH(int, scarto);
        QFETCH(bool, pacchetto);
        QFETCH(bool, nuova);
        Finestra f;
        // Taken from the window and not written as a number, so the rows stay right when the
        // program's version changes.
        const int attuale = f.w().getCurrentVersion();
        // "%1+d" written out as a number.
        for (int d : {-1, 0, 1}) {
            // Zero takes the plus sign, to match "%1+0" in the rows. If the running version is
            // 100, "%1-1" becomes 99, "%1+0" becomes 100 and "%1+1" becomes 101; bodies without a
            // mark pass unchanged.
            const QByteArray segno = d < 0 ? "-" : "+";
            corpo.replace("%1" + segno + QByteArray::number(qAbs(d)), QByteArray::number(attuale + d));
        }
        Server server;
        QVERIFY(server.pubblica(QStringLiteral("versione.json"), corpo));
        QVERIFY(server.avvia());
        ControlloAggiornamenti controllo(&f.w(), server.indirizzo(QStringLiteral("versione.json")));
        QCOMPARE(controllo.leggiVersioneDisponibile(), letto);
        // Turns the row's code into a number: -1 gives 0, -2 gives the running version less one,
        // and 0 or 1 is added to the running version.
        const int attesa = scarto == -1 ? 0 : scarto == -2 ? attuale - 1 : attuale + scarto;
        QCOMPARE(controllo.getVersioneDisponibile(), attesa);
        QCOMPARE(controllo.getAggiornaPacchettoCompleto(), pacchetto);
        QCOMPARE(controllo.versioneNuova(), nuova);
    }

    void richiestaFallitaONonRisposta_data()
    {
        QTest::addColumn<bool>("muto");
        QTest::newRow("404") << false;
        QTest::newRow("never answers") << true;
    }
    void richiestaFallitaONonRisposta()
    {
        QFETCH(bool, muto);
        Finestra f;
        Server server;
        QVERIFY(server.avvia(muto));
        // This document is not published, so the server that does answer can only give a 404. The
        // silent one leaves the request to run out of time.
        ControlloAggiornamenti controllo(&f.w(), server.indirizzo(QStringLiteral("manca.json")));
        // Set before the read, which blocks until an answer comes or this time is over. The limit
        // checked below is far wider, so a slow machine does not fail the test, yet a read that
        // hangs does.
        controllo.setAttesaMs(300);
        QElapsedTimer orologio;
        orologio.start();
        QVERIFY(!controllo.leggiVersioneDisponibile());
        QVERIFY(orologio.elapsed() < 10000);
        QCOMPARE(controllo.getVersioneDisponibile(), 0);
    }

    // The notice shows both versions; the package flag hides "Aggiorna subito"; Escape
    // and the two pages do not start Updater.
    void ilAvvisoEleRisposte_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("bottone");   // empty: Escape
        QTest::addColumn<QString>("pagina");
        QTest::newRow("escape") << QByteArray() << QString() << QString();
        QTest::newRow("no update") << QByteArray() << "pushButton_no_update" << QString();
        QTest::newRow("site") << QByteArray() << "pushButton_go_site" << "http://sito.example.org/scarica";
        // The package flag is set in this row alone, so it is the one where the notice must come
        // without "Aggiorna subito".
        QTest::newRow("news") << QByteArray(", \"Need_Update_AllPackage\": \"TRUE\"") << "pushButton_go_news"
                              << "http://sito.example.org/novita";
    }
    void ilAvvisoEleRisposte()
    {
        QFETCH(QByteArray, extra);
        QFETCH(QString, bottone);
        QFETCH(QString, pagina);
        Finestra f;
        Lanci lanci;
        Browser browser;
        Server server;
        // One above the running version, so the document describes a real update whatever the
        // program's version is.
        QVERIFY(server.pubblica(QStringLiteral("v.json"), documento(f.w().getCurrentVersion() + 1, extra)));
        QVERIFY(server.avvia());
        ControlloAggiornamenti controllo(&f.w(), server.indirizzo(QStringLiteral("v.json")));
        controllo.setPagine(QUrl(QStringLiteral("http://sito.example.org/scarica")),
                            QUrl(QStringLiteral("http://sito.example.org/novita")));
        QVERIFY(controllo.leggiVersioneDisponibile());
        QStringList visto;
        // Must exist before the notice is opened, because the call that opens it comes back only
        // after the dialog has been answered. The texts are read inside, while the dialog is still
        // there.
        RispostaDialogo<DialogUpdateOptions> risposta([&](DialogUpdateOptions* d) {
            visto << d->windowTitle() << d->findChild<QLabel*>(QStringLiteral("label_current"))->text()
                  << d->findChild<QLabel*>(QStringLiteral("label_avaible"))->text();
            // isVisible is true only while the dialog itself is on screen, so this has to be asked
            // here, before the click or Escape closes it.
            visto << (d->findChild<QPushButton*>(QStringLiteral("pushButton_update"))->isVisible() ? "update" : "no update");
            if (bottone.isEmpty())
                QTest::keyClick(d, Qt::Key_Escape);
            else
                d->findChild<QPushButton*>(bottone)->click();
        });
        controllo.proponiAggiornamento();
        QCOMPARE(risposta.risposte, 1);
        const QString pulsante = extra.isEmpty() ? QStringLiteral("update") : QStringLiteral("no update");
        QCOMPARE(visto, (QStringList{QStringLiteral("Aggiornamento"), f.w().getCurrentStringVersion(),
                                     QStringLiteral("27.0.1"), pulsante}));
        QCOMPARE(browser.aperti, pagina.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(pagina)});
        // Lets queued events run first. A start of Updater put off to the event loop would
        // otherwise come after the two checks below and go unseen.
        QTest::qWait(20);
        QVERIFY(!f.w().getNeedLaunchUpdater());
        QVERIFY(lanci.avviati.isEmpty());
    }

    // "Aggiorna subito" and "Aggiornamento veloce" both go through the save question: a
    // cancelled one keeps the program and starts nothing yet; the update stays pending,
    // and the next close, past the same question, starts Updater.
    void aggiornaSubitoChiedeDiSalvare_data()
    {
        QTest::addColumn<bool>("dalMenu");
        QTest::addColumn<bool>("annulla");
        QTest::newRow("notice, discard") << false << false;
        QTest::newRow("notice, cancel") << false << true;
        QTest::newRow("menu, discard") << true << false;
        QTest::newRow("menu, cancel") << true << true;
    }
    void aggiornaSubitoChiedeDiSalvare()
    {
        QFETCH(bool, dalMenu);
        QFETCH(bool, annulla);
        QVERIFY(preparaUpdater(true));
        Finestra f;
        Lanci lanci;
        f.prompter.risposta = annulla ? Prompter::SaveChoice::Cancel : Prompter::SaveChoice::Discard;
        f.w().show();
        // Without unsaved changes there would be no question to count.
        f.w().setWindowModified(true);
        if (dalMenu) {
            tavemtest::azione(f.w(), "actionAggiornamento_veloce")->trigger();
        } else {
            Server server;
            QVERIFY(server.pubblica(QStringLiteral("v.json"), documento(f.w().getCurrentVersion() + 1)));
            QVERIFY(server.avvia());
            ControlloAggiornamenti controllo(&f.w(), server.indirizzo(QStringLiteral("v.json")));
            QVERIFY(controllo.leggiVersioneDisponibile());
            RispostaDialogo<DialogUpdateOptions> risposta([](DialogUpdateOptions* d) {
                d->findChild<QPushButton*>(QStringLiteral("pushButton_update"))->click();
            });
            controllo.proponiAggiornamento();
            // From the notice, the close is given time to happen in the event loop; from the menu,
            // the checks below follow at once.
            QTest::qWait(50);
        }
        // A single start is expected, with the application's name as its one argument.
        const QStringList updater{percorsoUpdater() + QLatin1Char(' ') + QCoreApplication::applicationName()};
        QCOMPARE(f.prompter.domandeSalvataggio, 1);
        QCOMPARE(f.w().isVisible(), annulla);
        // True in both cases: after a discard the start has already been made, after a cancel the
        // mark is what makes the next close start Updater.
        QVERIFY(f.w().getNeedLaunchUpdater());
        QCOMPARE(lanci.avviati, annulla ? QStringList() : updater);
        if (annulla) {
            f.prompter.risposta = Prompter::SaveChoice::Discard;
            // The document is still modified, so this close asks a second time, and with Discard
            // it goes through to the start that was pending.
            QVERIFY(f.w().close());
            QCOMPARE(f.prompter.domandeSalvataggio, 2);
            QCOMPARE(lanci.avviati, updater);
        }
        QVERIFY(f.prompter.avvisi.isEmpty());
        QFile::remove(percorsoUpdater());
    }

    // An Updater that is missing or does not start is told to the user.
    void updaterCheNonParte_data()
    {
        QTest::addColumn<bool>("presente");
        QTest::addColumn<QString>("avviso");
        // Both patterns are anchored at the end, so the two messages cannot be confused: a missing
        // file ends in "non trovato", a failed start ends with the path.
        QTest::newRow("missing") << false << "^Impossibile avviare l'aggiornamento: .*/Updater non trovato$";
        QTest::newRow("start fails") << true << "^Impossibile avviare l'aggiornamento: .*/Updater$";
    }
    void updaterCheNonParte()
    {
        QFETCH(bool, presente);
        QFETCH(QString, avviso);
        QVERIFY(preparaUpdater(presente));
        Finestra f;
        Lanci lanci;
        lanci.riesce = false;
        // Called directly, without closing the window, so the one message counted below comes from
        // the start itself.
        QVERIFY(!f.w().launchUpdater());
        QCOMPARE(f.prompter.avvisi.size(), 1);
        QVERIFY2(f.prompter.avvisi.first().contains(QRegularExpression(avviso)), qPrintable(f.prompter.avvisi.first()));
        QFile::remove(percorsoUpdater());
    }

    // At start-up the check runs only with a version address set, and offers the notice
    // only for a newer version.
    void controlloAllAvvio_data()
    {
        QTest::addColumn<bool>("indirizzo");
        QTest::addColumn<int>("scarto");
        QTest::addColumn<int>("avvisi");
        // The served version is newer here too, so the missing address is the one thing that can
        // keep the notice away.
        QTest::newRow("no address") << false << 1 << 0;
        QTest::newRow("newer") << true << 1 << 1;
        QTest::newRow("same") << true << 0 << 0;
    }
    void controlloAllAvvio()
    {
        QFETCH(bool, indirizzo);
        QFETCH(int, scarto);
        QFETCH(int, avvisi);
        Finestra f;
        f.w().show();
        Server server;
        QVERIFY(server.pubblica(QStringLiteral("v.json"), documento(f.w().getCurrentVersion() + scarto)));
        QVERIFY(server.avvia());
        if (indirizzo) {
            QDir().mkpath(QFileInfo(impostazioniAggiornamenti::percorsoFile()).path());
            // The settings object must go out of scope before the check runs: its destructor
            // writes the address to disk.
            QSettings file(impostazioniAggiornamenti::percorsoFile(), QSettings::IniFormat);
            file.setValue(impostazioniAggiornamenti::kChiaveVersione, server.indirizzo(QStringLiteral("v.json")));
        }
        RispostaDialogo<DialogUpdateOptions> risposta([](DialogUpdateOptions* d) { d->reject(); });
        ControlloAggiornamenti::controllaAllAvvio(&f.w());
        QCOMPARE(risposta.risposte, avvisi);
    }
};

TAVEM_TEST(TestControlloAggiornamenti)

} // namespace
} // namespace tst_aggiornamenti

#include "tst_aggiornamenti.moc"
