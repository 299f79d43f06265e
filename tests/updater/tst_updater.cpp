// Updater driven as the user drives it: a real HTTP server on 127.0.0.1 serves signed
// archives from a temporary folder, and each test works on a temporary program folder
// whose stand-in TavemCad leaves a marker saying which one started. Failures that root's
// rights would hide come from the file-operation point.
#include "archivioaggiornamento.h"
#include "mainwindow.h"
#include "operazionifile.h"
#include "verificafirma.h"
#include "serverpython.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

bool esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << programma << argomenti.join(QLatin1Char(' ')) << p.readAllStandardError();
        return false;
    }
    return true;
}

bool scrivi(const QString& percorso, const QByteArray& dati)
{
    QDir().mkpath(QFileInfo(percorso).path());
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size();
}

QByteArray leggi(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A stand-in of the main program: it writes `chi` into "marker" of its working folder.
QByteArray programmaFinto(const char* chi)
{
    return QByteArray("#!/bin/sh\necho ") + chi + " > \"$PWD/marker\"\n";
}

// The maker's key pair and a stranger's, made once for the run.
struct Chiavi
{
    QTemporaryDir cartella;
    QString privata = cartella.filePath(QStringLiteral("privata.pem"));
    QString pubblica = cartella.filePath(QStringLiteral("pubblica.pem"));
    QString estranea = cartella.filePath(QStringLiteral("estranea.pem"));
    bool pronte = esegui(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("RSA"),
                                                     QStringLiteral("-pkeyopt"), QStringLiteral("rsa_keygen_bits:2048"),
                                                     QStringLiteral("-out"), privata})
                  && esegui(QStringLiteral("openssl"), {QStringLiteral("pkey"), QStringLiteral("-in"), privata,
                                                        QStringLiteral("-pubout"), QStringLiteral("-out"), pubblica})
                  && esegui(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                        QStringLiteral("RSA"), QStringLiteral("-pkeyopt"),
                                                        QStringLiteral("rsa_keygen_bits:2048"), QStringLiteral("-out"), estranea});
};

Chiavi& chiavi()
{
    static Chiavi c;
    return c;
}

bool firma(const QString& file, const QString& chiavePrivata)
{
    return esegui(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-sign"),
                                              chiavePrivata, QStringLiteral("-out"), file + QStringLiteral(".sig"), file});
}

// Every path under `cartella` with its kind, content digest and permissions; the marker
// of a started program is left out.
QMap<QString, QByteArray> istantanea(const QString& cartella)
{
    QMap<QString, QByteArray> mappa;
    QDirIterator it(cartella, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relativo = QDir(cartella).relativeFilePath(info.filePath());
        if (relativo == QLatin1String("marker"))
            continue;
        if (info.isSymLink())
            mappa[relativo] = "link:" + info.symLinkTarget().toUtf8();
        else if (info.isDir())
            mappa[relativo] = "dir";
        else
            mappa[relativo] = QCryptographicHash::hash(leggi(info.filePath()), QCryptographicHash::Sha256).toHex() + ':'
                              + QByteArray::number(int(info.permissions()));
    }
    return mappa;
}

class OperazioniProva : public updater::OperazioniFile
{
public:
    std::function<bool(const QString& a)> rinominaFallisce;
    std::function<bool(const QString& percorso)> rimuoviFallisce;
    bool provaFallisce = false;

    bool rinomina(const QString& da, const QString& a, QString* errore) override
    {
        if (rinominaFallisce && rinominaFallisce(a)) {
            if (errore)
                *errore = QStringLiteral("Permission denied");
            return false;
        }
        return OperazioniFile::rinomina(da, a, errore);
    }
    bool rimuovi(const QString& percorso, QString* errore) override
    {
        if (rimuoviFallisce && rimuoviFallisce(percorso)) {
            if (errore)
                *errore = QStringLiteral("Text file busy");
            return false;
        }
        return OperazioniFile::rimuovi(percorso, errore);
    }
    bool scriviProva(const QString& percorso) override
    {
        return !provaFallisce && OperazioniFile::scriviProva(percorso);
    }
};

// A program folder with the old TavemCad, the link file, the public key and a data
// file; a served folder; the window and what it told.
struct Banco
{
    QTemporaryDir radice;
    QString programma = radice.filePath(QStringLiteral("programma"));
    QString cache = radice.filePath(QStringLiteral("cache"));
    QString servito = radice.filePath(QStringLiteral("servito"));
    tavemtest::ServerPython server;
    std::shared_ptr<OperazioniProva> operazioni = std::make_shared<OperazioniProva>();
    QStringList messaggi;
    QStringList stati;
    bool uscito = false;
    int intervalloMs = 20;
    int attesaMs = 10000;
    std::unique_ptr<updater::MainWindow> finestra;

    bool prepara(bool conServer = true)
    {
        if (!chiavi().pronte || !QDir().mkpath(programma) || !QDir().mkpath(servito))
            return false;
        const QString eseguibile = programma + QStringLiteral("/TavemCad");
        if (!scrivi(eseguibile, programmaFinto("old"))
            || !QFile::setPermissions(eseguibile, QFile::permissions(eseguibile) | QFileDevice::ExeOwner)
            || !QFile::copy(chiavi().pubblica, programma + QLatin1Char('/') + updater::kNomeChiavePubblica)
            || !scrivi(programma + QStringLiteral("/dati/esistente.txt"), "dati dell'utente\n"))
            return false;
        if (!conServer)
            return true;
        return server.servi(servito)
               && scrivi(programma + QStringLiteral("/linkUpdate.json"),
                         QJsonDocument(QJsonObject{{QStringLiteral("link"), server.indirizzo(QStringLiteral("up.zip"))},
                                                   {QStringLiteral("link_help"), QStringLiteral("https://guida.example.org")}})
                             .toJson());
    }

    // Writes the served archive `nome` with `voci` and signs it with `chiave`.
    bool archivio(const QJsonArray& voci, const QString& nome = QStringLiteral("up.zip"), const QString& chiave = chiavi().privata)
    {
        const QString percorso = servito + QLatin1Char('/') + nome;
        if (!esegui(tavemtest::python3(), {QStringLiteral(AIUTI_UPDATER), QStringLiteral("zip"), percorso,
                               QString::fromUtf8(QJsonDocument(voci).toJson(QJsonDocument::Compact))}))
            return false;
        return chiave.isEmpty() || firma(percorso, chiave);
    }

    updater::MainWindow& apri()
    {
        updater::Ambiente ambiente;
        ambiente.cartellaProgramma = programma;
        ambiente.cartellaScaricamento = cache;
        ambiente.intervalloScritturaMs = intervalloMs;
        ambiente.attesaReteMs = attesaMs;
        ambiente.operazioni = operazioni;
        ambiente.messaggio = [this](const QString& testo) { messaggi << testo; };
        ambiente.esci = [this] { uscito = true; };
        ambiente.statoCambiato = [this](const QString& testo) { stati << testo; };
        finestra = std::make_unique<updater::MainWindow>(ambiente);
        return *finestra;
    }
    QPushButton* bottone() { return finestra->findChild<QPushButton*>(QStringLiteral("pushButton")); }
    // Presses Update and waits until the window quits or tells something.
    bool aggiorna()
    {
        const int detti = messaggi.size();
        bottone()->click();
        return QTest::qWaitFor([&] { return uscito || messaggi.size() > detti; }, 60000);
    }
    // The restarted stand-in leaves its marker; a loaded machine can take long to start it.
    QByteArray marcatore()
    {
        // The shell creates the file before it writes the word: wait for the word.
        QByteArray letto;
        (void)QTest::qWaitFor([&] {
            letto = leggi(programma + QStringLiteral("/marker")).trimmed();
            return !letto.isEmpty();
        }, 30000);
        return letto;
    }
    bool cacheVuota() const
    {
        return QDir(cache).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty();
    }
};

QJsonObject testo(const QString& nome, const QString& contenuto)
{
    return QJsonObject{{QStringLiteral("name"), nome}, {QStringLiteral("text"), contenuto}};
}

QJsonObject nuovoProgramma()
{
    return testo(QStringLiteral("TavemCad.bin"), QString::fromLatin1(programmaFinto("new")));
}

} // namespace

class TestNomiEntrate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void soloNomiRelativiSemplici_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("ammesso");
        QTest::newRow("file") << "TavemCad.bin" << true;
        QTest::newRow("in a folder") << "translations/Updater_en.qm" << true;
        QTest::newRow("folder entry") << "plugins/" << true;
        QTest::newRow("dot in a name") << "a..b/c.txt" << true;
        QTest::newRow("parent") << "../x" << false;
        QTest::newRow("parent inside") << "a/../../x" << false;
        QTest::newRow("absolute") << "/abs/x" << false;
        QTest::newRow("drive") << "C:/x" << false;
        QTest::newRow("backslashes") << "a\\..\\b" << false;
        QTest::newRow("current folder") << "./x" << false;
        QTest::newRow("double slash") << "a//b" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("control character") << "a\nb" << false;
    }
    void soloNomiRelativiSemplici()
    {
        QFETCH(QString, nome);
        QFETCH(bool, ammesso);
        QCOMPARE(updater::motivoNomeRifiutato(nome).isEmpty(), ammesso);
    }

    void binDiventaEseguibile()
    {
        QCOMPARE(updater::nomeInstallato(QStringLiteral("TavemCad.bin")), QStringLiteral("TavemCad"));
        QCOMPARE(updater::nomeInstallato(QStringLiteral("lib/a.bin.bin")), QStringLiteral("lib/a"));
        QCOMPARE(updater::nomeInstallato(QStringLiteral("a.BIN")), QStringLiteral("a.BIN"));
    }
};

class TestUpdaterRifiuti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each refusal leaves the program folder as it was, nothing in the cache, and no
    // program started.
    void rifiutaSenzaToccareNulla_data()
    {
        QTest::addColumn<std::function<bool(Banco&)>>("prepara");
        QTest::addColumn<QString>("messaggio");

        using Prep = std::function<bool(Banco&)>;
        auto conVoci = [](QJsonArray voci) { return Prep([voci](Banco& b) { return b.archivio(voci); }); };
        const QString voceRifiutata = QStringLiteral("^Archivio non valido: voce non ammessa");
        QTest::newRow("404") << Prep([](Banco& b) {
            return b.archivio({nuovoProgramma()}, QStringLiteral("altro.zip"));
        }) << "^Download Fail:.+";
        QTest::newRow("no link") << Prep([](Banco& b) {
            return b.archivio({nuovoProgramma()}) && scrivi(b.programma + QStringLiteral("/linkUpdate.json"), "{\"link_help\": \"x\"}");
        }) << "^Download Fail:.+";
        QTest::newRow("a local file") << Prep([](Banco& b) {
            return scrivi(b.programma + QStringLiteral("/linkUpdate.json"), "{\"link\": \"file:///etc/passwd\"}");
        }) << "^Download Fail:.+";
        QTest::newRow("truncated") << Prep([](Banco& b) {
            const QString percorso = b.servito + QStringLiteral("/up.zip");
            if (!b.archivio({nuovoProgramma(), testo(QStringLiteral("b.txt"), QString(5000, QLatin1Char('b')))}, QStringLiteral("up.zip"), QString()))
                return false;
            QFile file(percorso);
            return file.resize(file.size() / 2) && firma(percorso, chiavi().privata);
        }) << "^Archivio non valido: archivio zip incompleto";
        QTest::newRow("no signature") << Prep([](Banco& b) {
            return b.archivio({nuovoProgramma()}, QStringLiteral("up.zip"), QString());
        }) << "^L'aggiornamento non ha una firma valida";
        QTest::newRow("foreign signature") << Prep([](Banco& b) {
            return b.archivio({nuovoProgramma()}, QStringLiteral("up.zip"), chiavi().estranea);
        }) << "^L'aggiornamento non ha una firma valida .*non corrisponde";
        QTest::newRow("no public key") << Prep([](Banco& b) {
            return b.archivio({nuovoProgramma()}) && QFile::remove(b.programma + QLatin1Char('/') + updater::kNomeChiavePubblica);
        }) << "^L'aggiornamento non ha una firma valida .*chiave pubblica";
        for (const char* nome : {"../x", "/abs/x", "C:/x", "a\\..\\b"})
            QTest::newRow(nome) << conVoci({nuovoProgramma(), testo(QLatin1String(nome), QStringLiteral("x"))}) << voceRifiutata;
        QTest::newRow("symbolic link") << conVoci({nuovoProgramma(), QJsonObject{{QStringLiteral("name"), QStringLiteral("l")},
                                                                                 {QStringLiteral("link"), QStringLiteral("/etc/passwd")}}})
                                       << voceRifiutata;
        // Checked before the first move, so TavemCad.bin, first in byte order, stays out too.
        QTest::newRow("existing file") << conVoci({nuovoProgramma(), testo(QStringLiteral("dati/esistente.txt"), QStringLiteral("x"))})
                                       << "^Archivio non valido: la voce \"dati/esistente.txt\" sostituirebbe";
    }
    void rifiutaSenzaToccareNulla()
    {
        QFETCH(std::function<bool(Banco&)>, prepara);
        QFETCH(QString, messaggio);
        Banco b;
        QVERIFY(b.prepara());
        QVERIFY(prepara(b));
        const auto prima = istantanea(b.programma);
        b.apri();
        QVERIFY(b.aggiorna());
        QCOMPARE(b.messaggi.size(), 1);
        QVERIFY2(b.messaggi.first().contains(QRegularExpression(messaggio)), qPrintable(b.messaggi.first()));
        QCOMPARE(b.stati.last(), QStringLiteral("Error"));
        QVERIFY(!b.uscito);
        QVERIFY(!b.bottone()->isEnabled());
        QCOMPARE(istantanea(b.programma), prima);
        QVERIFY(b.cacheVuota());
        QVERIFY(!QFileInfo::exists(b.programma + QStringLiteral("/marker")));
    }

    // Without a readable link file the window only lets the user close it.
    void fileIndirizzoDifettoso_data()
    {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("missing") << QByteArray() << "/programma/linkUpdate\\.json$";
        QTest::newRow("invalid JSON") << QByteArray("{\"link\": ") << "^JSon error:.+";
    }
    void fileIndirizzoDifettoso()
    {
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, messaggio);
        Banco b;
        QVERIFY(b.prepara(false));
        if (!contenuto.isNull())
            QVERIFY(scrivi(b.programma + QStringLiteral("/linkUpdate.json"), contenuto));
        b.apri();
        QCOMPARE(b.messaggi.size(), 1);
        QVERIFY2(b.messaggi.first().contains(QRegularExpression(messaggio)), qPrintable(b.messaggi.first()));
        QVERIFY(!b.bottone()->isEnabled());
        QCOMPARE(b.stati, QStringList{QStringLiteral("Error")});
    }

    void serverMutoScadeIlTempo()
    {
        Banco b;
        QVERIFY(b.prepara(false));
        QVERIFY(b.server.muto());
        QVERIFY(scrivi(b.programma + QStringLiteral("/linkUpdate.json"),
                       QJsonDocument(QJsonObject{{QStringLiteral("link"), b.server.indirizzo(QStringLiteral("up.zip"))}}).toJson()));
        const auto prima = istantanea(b.programma);
        b.attesaMs = 500;
        b.apri();
        QElapsedTimer orologio;
        orologio.start();
        QVERIFY(b.aggiorna());
        QVERIFY(orologio.elapsed() < 20000);
        QCOMPARE(b.messaggi.size(), 1);
        QVERIFY2(b.messaggi.first().startsWith(QStringLiteral("Download Fail:")), qPrintable(b.messaggi.first()));
        QVERIFY2(b.messaggi.first().contains(QStringLiteral("secondi")), qPrintable(b.messaggi.first()));
        QCOMPARE(istantanea(b.programma), prima);
        QVERIFY(b.cacheVuota());
    }
};

class TestUpdaterInstallazione : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void installaERiavviaIlNuovo()
    {
        Banco b;
        QVERIFY(b.prepara());
        // A backup left by an earlier run is replaced, then removed with the new one.
        QVERIFY(scrivi(b.programma + QStringLiteral("/TavemCad_bak"), "stale"));
        QVERIFY(b.archivio({nuovoProgramma(),
                            QJsonObject{{QStringLiteral("name"), QStringLiteral("grande.dat")}, {QStringLiteral("random"), 5 * 1048576}},
                            QJsonObject{{QStringLiteral("name"), QStringLiteral("nuova/")}, {QStringLiteral("dir"), true}},
                            testo(QStringLiteral("nuova/cartella/uno.txt"), QStringLiteral("uno")),
                            testo(QStringLiteral("dati/altro.txt"), QStringLiteral("altro"))}));
        b.apri();
        QVERIFY(b.aggiorna());
        QVERIFY2(b.messaggi.isEmpty(), qPrintable(b.messaggi.join(QLatin1Char('\n'))));
        QVERIFY(b.uscito);

        const QStringList scaricando = b.stati.filter(QStringLiteral("Downloading......"));
        QVERIFY(!scaricando.isEmpty());
        QCOMPARE(scaricando.first(), QStringLiteral("Downloading......0/5 MB"));
        QCOMPARE(scaricando.last(), QStringLiteral("Downloading......5/5 MB"));
        QCOMPARE(b.finestra->findChild<QProgressBar*>(QStringLiteral("progressBar"))->value(), 100);
        const QStringList passi{QStringLiteral("Download finished"), QStringLiteral("Write permissions OK"),
                                QStringLiteral("Upgrade terminato con sucesso.")};
        qsizetype dove = b.stati.indexOf(scaricando.last());
        for (const QString& passo : passi) {
            const qsizetype trovato = b.stati.indexOf(passo, dove);
            QVERIFY2(trovato > dove, qPrintable(passo));
            dove = trovato;
        }
        QCOMPARE(b.stati.last(), passi.last());

        const QString eseguibile = b.programma + QStringLiteral("/TavemCad");
        QCOMPARE(leggi(eseguibile), programmaFinto("new"));
        QVERIFY(QFileInfo(eseguibile).isExecutable());
        QVERIFY(!QFileInfo::exists(b.programma + QStringLiteral("/TavemCad.bin")));
        QCOMPARE(leggi(b.programma + QStringLiteral("/nuova/cartella/uno.txt")), QByteArray("uno"));
        QCOMPARE(leggi(b.programma + QStringLiteral("/dati/altro.txt")), QByteArray("altro"));
        QCOMPARE(leggi(b.programma + QStringLiteral("/dati/esistente.txt")), QByteArray("dati dell'utente\n"));
        QCOMPARE(QFileInfo(b.programma + QStringLiteral("/grande.dat")).size(), 5 * 1048576);
        QVERIFY(!QFileInfo::exists(b.programma + QStringLiteral("/TavemCad_bak")));
        QVERIFY(!QFileInfo::exists(b.programma + QStringLiteral("/nothing.txt")));
        QCOMPARE(b.marcatore(), QByteArray("new"));
        QVERIFY(b.cacheVuota());
    }

    // The test file cannot be written: ten tries at the interval, then one message, and
    // the program folder untouched.
    void scritturaNegataDieciTentativi()
    {
        Banco b;
        QVERIFY(b.prepara());
        QVERIFY(b.archivio({nuovoProgramma()}));
        b.operazioni->provaFallisce = true;
        b.intervalloMs = 40;
        const auto prima = istantanea(b.programma);
        b.apri();
        QElapsedTimer orologio;
        orologio.start();
        QVERIFY(b.aggiorna());
        QVERIFY(orologio.elapsed() >= 9 * b.intervalloMs);
        QStringList attesi;
        for (int i = 0; i < 10; ++i)
            attesi << QStringLiteral("Write permissions attempt:%1").arg(i);
        QCOMPARE(b.stati.filter(QStringLiteral("Write permissions")), attesi);
        QCOMPARE(b.messaggi, QStringList{QStringLiteral("I don't have permission to edit the root folder")});
        QTest::qWait(5 * b.intervalloMs);
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(istantanea(b.programma), prima);
        QVERIFY(b.cacheVuota());
        QVERIFY(!b.uscito);
    }

    // The running program holds its executable: the user is asked to close it, and a
    // second press goes through.
    void eseguibileBloccatoPoiRiprova()
    {
        Banco b;
        QVERIFY(b.prepara());
        QVERIFY(b.archivio({nuovoProgramma()}));
        const QString eseguibile = b.programma + QStringLiteral("/TavemCad");
        bool bloccato = true;
        b.operazioni->rimuoviFallisce = [&](const QString& percorso) { return bloccato && percorso == eseguibile; };
        const auto prima = istantanea(b.programma);
        b.apri();
        QVERIFY(b.aggiorna());
        QCOMPARE(b.messaggi, QStringList{QStringLiteral("Per aggiornare, chiudi tutte le finestre del programma")});
        QVERIFY(b.bottone()->isEnabled());
        QCOMPARE(b.stati.last(), QStringLiteral("Error"));
        QCOMPARE(istantanea(b.programma), prima);
        QVERIFY(b.cacheVuota());

        bloccato = false;
        QVERIFY(b.aggiorna());
        QCOMPARE(b.messaggi.size(), 1);
        QVERIFY(b.uscito);
        QCOMPARE(leggi(eseguibile), programmaFinto("new"));
        QCOMPARE(b.marcatore(), QByteArray("new"));
    }

    // A move failing after others: those are taken back, the old executable returns
    // from its backup and it is the one that starts.
    void spostamentoFallitoRipristina()
    {
        Banco b;
        QVERIFY(b.prepara());
        QVERIFY(b.archivio({nuovoProgramma(), testo(QStringLiteral("nuova/uno.txt"), QStringLiteral("uno")),
                            testo(QStringLiteral("zz.txt"), QStringLiteral("zz"))}));
        b.operazioni->rinominaFallisce = [](const QString& a) { return a.endsWith(QLatin1String("/zz.txt")); };
        const auto prima = istantanea(b.programma);
        b.apri();
        QVERIFY(b.aggiorna());
        QVERIFY(b.uscito);
        QCOMPARE(b.messaggi.size(), 1);
        QVERIFY2(b.messaggi.first().contains(QStringLiteral("zz.txt")), qPrintable(b.messaggi.first()));
        QCOMPARE(istantanea(b.programma), prima);
        QCOMPARE(b.marcatore(), QByteArray("old"));
        QVERIFY(b.cacheVuota());
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString classe = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QStringList argomenti;
    argomenti << QString::fromLocal8Bit(argv[0]);
    for (int i = 2; i < argc; ++i)
        argomenti << QString::fromLocal8Bit(argv[i]);
    int esito = 0;
    auto corri = [&](QObject* prova) {
        if (classe.isEmpty() || classe == QLatin1String(prova->metaObject()->className()))
            esito |= QTest::qExec(prova, argomenti);
        delete prova;
    };
    corri(new TestNomiEntrate);
    corri(new TestUpdaterRifiuti);
    corri(new TestUpdaterInstallazione);
    return esito;
}

#include "tst_updater.moc"
