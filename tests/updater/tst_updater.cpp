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
#include <QTranslator>

#include <functional>
#include <memory>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Waits up to 60 seconds for the program to end. A program that is not found, times out, crashes
// or exits with a non-zero code gives false, and its error output goes to the log, so a failed
// fixture step can be told from a failed test.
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

// Creates the missing parent folders first, so callers can name a file in a folder that is not
// there yet. An existing file is emptied and rewritten; a write shorter than `dati` gives false.
bool scrivi(const QString& percorso, const QByteArray& dati)
{
    QDir().mkpath(QFileInfo(percorso).path());
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size();
}

// A file that is missing or cannot be opened reads as empty, the same as a file with no content.
// marcatore() relies on this to poll for a marker that may not exist yet.
QByteArray leggi(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A stand-in of the main program: it writes `chi` into "marker" of its working folder.
QByteArray programmaFinto(const char* chi)
{
    // The script writes to $PWD and not to its own folder, so whoever starts it decides where the
    // marker lands. chiParte() uses this to keep its own trial start apart from a start made by
    // the Updater.
    return QByteArray("#!/bin/sh\necho ") + chi + " > \"$PWD/marker\"\n";
}

// The maker's key pair and a stranger's, made once for the run.
struct Chiavi
{
    // The members are initialised in the order they are declared: the folder must come first
    // because the three paths are built from it, and `pronte` last because its commands write to
    // those paths.
    QTemporaryDir cartella;
    QString privata = cartella.filePath(QStringLiteral("privata.pem"));
    QString pubblica = cartella.filePath(QStringLiteral("pubblica.pem"));
    QString estranea = cartella.filePath(QStringLiteral("estranea.pem"));
    // The chain stops at the first openssl command that fails and leaves `pronte` false, which
    // Banco::prepara() checks. The public key is drawn from `privata`, so the two match. The
    // stranger's key gets no public half, as it is used just for signing.
    bool pronte = esegui(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("RSA"),
                                                     QStringLiteral("-pkeyopt"), QStringLiteral("rsa_keygen_bits:2048"),
                                                     QStringLiteral("-out"), privata})
                  && esegui(QStringLiteral("openssl"), {QStringLiteral("pkey"), QStringLiteral("-in"), privata,
                                                        QStringLiteral("-pubout"), QStringLiteral("-out"), pubblica})
                  && esegui(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                        QStringLiteral("RSA"), QStringLiteral("-pkeyopt"),
                                                        QStringLiteral("rsa_keygen_bits:2048"), QStringLiteral("-out"), estranea});
};

// The keys are generated at the first call and reused by later tests, since making RSA keys is
// slow. The temporary folder goes when the static object is destroyed at exit. The child process
// of the kill test does not call this and makes no keys.
Chiavi& chiavi()
{
    static Chiavi c;
    return c;
}

// Leaves a detached signature beside the file: up.zip gets up.zip.sig. The signature covers the
// bytes present at this moment, so a test that alters the archive must do so before or after this
// call depending on which failure it wants to see.
bool firma(const QString& file, const QString& chiavePrivata)
{
    return esegui(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-sign"),
                                              chiavePrivata, QStringLiteral("-out"), file + QStringLiteral(".sig"), file});
}

// Every path under `cartella` with its kind, content digest and permissions; the marker
// of a started program is left out.
QMap<QString, QByteArray> istantanea(const QString& cartella)
{
    // Two snapshots compare equal when they hold the same paths with the same values, so an added,
    // removed, changed or re-permissioned file shows up in a single QCOMPARE. The Hidden filter
    // matters: without it, a staging folder whose name starts with a dot would go unnoticed.
    QMap<QString, QByteArray> mappa;
    QDirIterator it(cartella, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relativo = QDir(cartella).relativeFilePath(info.filePath());
        if (relativo == QLatin1String("marker"))
            continue;
        // Links are tested before folders because isDir() follows a link: a link to a folder would
        // otherwise be recorded as "dir" and its target lost.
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

// Makes chosen file operations fail on demand and passes the others on to the real class. A rename
// is judged by its destination and a removal by its path. With nothing set, it behaves as the real
// operations do.
class OperazioniProva : public updater::OperazioniFile
{
public:
    std::function<bool(const QString& a)> rinominaFallisce;
    std::function<bool(const QString& percorso)> rimuoviFallisce;
    bool provaFallisce = false;

    bool rinomina(const QString& da, const QString& a, QString* errore) override
    {
        // The function is checked for being set before it is called, since calling an empty
        // std::function throws. A refused rename returns before the real one, so the disk is
        // untouched and the caller sees an ordinary failure with its reason.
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
        // With the flag set, the real write test is not run at all, so no test file is created in
        // the program folder.
        return !provaFallisce && OperazioniFile::scriviProva(percorso);
    }
};

// A program folder with the old TavemCad, the link file, the public key and a data
// file; a served folder; the window and what it told.
struct Banco
{
    // Declared first because the folder paths below are initialised from it. Being destroyed after
    // the members that follow, it also removes the tree once the window and the server are gone.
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
    // Declared last so that it is destroyed first: the callbacks given to the window write into
    // `messaggi`, `stati` and `uscito` through `this`, and those must outlive it.
    std::unique_ptr<updater::MainWindow> finestra;

    // Returns false at the first step that fails. With `conServer` false neither a server nor
    // linkUpdate.json is set up, and the test supplies what it needs. The served folder starts
    // empty either way; archivio() fills it.
    bool prepara(bool conServer = true)
    {
        if (!chiavi().pronte || !QDir().mkpath(programma) || !QDir().mkpath(servito))
            return false;
        const QString eseguibile = programma + QStringLiteral("/TavemCad");
        // The execute right is added to the rights the file already has, because a file written by
        // scrivi() is not executable and the old program must be able to start.
        if (!scrivi(eseguibile, programmaFinto("old"))
            || !QFile::setPermissions(eseguibile, QFile::permissions(eseguibile) | QFileDevice::ExeOwner)
            || !QFile::copy(chiavi().pubblica, programma + QLatin1Char('/') + updater::kNomeChiavePubblica)
            || !scrivi(programma + QStringLiteral("/dati/esistente.txt"), "dati dell'utente\n"))
            return false;
        if (!conServer)
            return true;
        // The server has to start before the link file is written: its port is known only once it
        // has come up, and indirizzo() puts that port into the link.
        return server.servi(servito)
               && scrivi(programma + QStringLiteral("/linkUpdate.json"),
                         QJsonDocument(QJsonObject{{QStringLiteral("link"), server.indirizzo(QStringLiteral("up.zip"))},
                                                   {QStringLiteral("link_help"), QStringLiteral("https://guida.example.org")}})
                             .toJson());
    }

    // Writes the served archive `nome` with `voci` and signs it with `chiave`.
    bool archivio(const QJsonArray& voci, const QString& nome = QStringLiteral("up.zip"), const QString& chiave = chiavi().privata)
    {
        // The entries travel to the Python helper as compact JSON in one command-line argument.
        // The default name is the one linkUpdate.json points to, so passing another `nome` leaves
        // that link without a file.
        const QString percorso = servito + QLatin1Char('/') + nome;
        if (!esegui(tavemtest::python3(), {QStringLiteral(AIUTI_UPDATER), QStringLiteral("zip"), percorso,
                               QString::fromUtf8(QJsonDocument(voci).toJson(QJsonDocument::Compact))}))
            return false;
        // An empty `chiave` skips signing and still counts as success. The tests use this for an
        // archive with no signature, and for one that is to be cut first and signed afterwards.
        return chiave.isEmpty() || firma(percorso, chiave);
    }

    // The intervals and paths are copied when this runs, so a test must change `intervalloMs` or
    // `attesaMs` before calling it. The file operations are shared through a pointer instead.
    // Messages, the quit request and state changes are recorded rather than shown or carried out.
    // The window may report a problem while it is being built, before any press.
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
    // Finds the button by its object name in the open window, so apri() must have been called
    // first: `finestra` is null until then.
    QPushButton* bottone() { return finestra->findChild<QPushButton*>(QStringLiteral("pushButton")); }
    // Presses Update and waits until the window quits or tells something.
    bool aggiorna()
    {
        // Messages are counted from before the click, so an old one does not end the wait. In
        // eseguibileBloccatoPoiRiprova the second press starts with `detti` at 1, and a message
        // already in the list is not taken for the new outcome.
        const int detti = messaggi.size();
        bottone()->click();
        // The wait keeps the event loop running, so timers and network replies are delivered. A
        // result of false means 60 seconds passed with neither a message nor a quit; true does not
        // say which of the two came, so callers check `messaggi` and `uscito`.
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
        // Still empty if no word came within 30 seconds, and the caller's QCOMPARE then fails with
        // an empty actual value.
        return letto;
    }
    // Also true when the cache folder was never created, since listing a folder that does not
    // exist gives no entries. Hidden names count as leftovers too.
    bool cacheVuota() const
    {
        return QDir(cache).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty();
    }
};

QJsonObject testo(const QString& nome, const QString& contenuto)
{
    return QJsonObject{{QStringLiteral("name"), nome}, {QStringLiteral("text"), contenuto}};
}

// The entry is called TavemCad.bin and is expected to be installed as TavemCad, with the execute
// right. It carries no mode of its own, unlike the entries that already bear the installed name.
QJsonObject nuovoProgramma()
{
    return testo(QStringLiteral("TavemCad.bin"), QString::fromLatin1(programmaFinto("new")));
}

// Starts the TavemCad of `programma` as the user would, from another working folder so
// that a marker left by a program the Updater started does not count: who answered, or
// why nothing did.
QByteArray chiParte(const QString& programma)
{
    // A temporary working folder receives the marker, so the program folder is not altered by the
    // trial. A failed start gives a text that equals neither "old" nor "new", and the comparison
    // in the test then fails with the reason.
    QTemporaryDir altrove;
    QProcess p;
    p.setWorkingDirectory(altrove.path());
    p.start(programma + QStringLiteral("/TavemCad"), QStringList());
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return "does not start: " + p.errorString().toUtf8();
    return leggi(altrove.filePath(QStringLiteral("marker"))).trimmed();
}

// Staging folders or backups the install left behind in `programma`.
QStringList rimasugli(const QString& programma)
{
    // Hidden is needed for the staging folders, whose names begin with a dot; the backup has an
    // ordinary name.
    return QDir(programma).entryList({QStringLiteral(".aggiornamento-*"), QStringLiteral("TavemCad_bak")},
                                     QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The Updater of the kill test, in a child process: it runs the real window on the
// folder given, prints each file operation before doing it, and kills itself with
// SIGKILL just before or just after the operation numbered `passo`.
class OperazioniUccise : public updater::OperazioniFile
{
public:
    // Steps are numbered from 1. When `passo` is greater than the number of operations the run
    // makes, no kill happens and the child ends normally, which is how the parent learns that it
    // has covered them all.
    OperazioniUccise(int passo, bool dopo) : m_passo(passo), m_dopo(dopo) {}

    bool rinomina(const QString& da, const QString& a, QString* errore) override
    {
        // Like the other overrides, it hands the real operation to fai() as a lambda, so the
        // printing, the counting and the kill are in one place. The path printed is the
        // destination, or the sole path for operations that take one.
        return fai("rinomina", a, [&] { return OperazioniFile::rinomina(da, a, errore); });
    }
    bool sostituisci(const QString& da, const QString& a, QString* errore) override
    {
        return fai("sostituisci", a, [&] { return OperazioniFile::sostituisci(da, a, errore); });
    }
    bool rimuovi(const QString& percorso, QString* errore) override
    {
        return fai("rimuovi", percorso, [&] { return OperazioniFile::rimuovi(percorso, errore); });
    }
    bool copia(const QString& da, const QString& a, QString* errore) override
    {
        return fai("copia", a, [&] { return OperazioniFile::copia(da, a, errore); });
    }
    bool creaCartella(const QString& percorso) override
    {
        return fai("creaCartella", percorso, [&] { return OperazioniFile::creaCartella(percorso); });
    }
    bool rimuoviCartella(const QString& percorso) override
    {
        return fai("rimuoviCartella", percorso, [&] { return OperazioniFile::rimuoviCartella(percorso); });
    }
    bool inUso(const QString& percorso) override
    {
        return fai("inUso", percorso, [&] { return OperazioniFile::inUso(percorso); });
    }
    bool scriviProva(const QString& percorso) override
    {
        return fai("scriviProva", percorso, [&] { return OperazioniFile::scriviProva(percorso); });
    }

private:
    template <typename F>
    bool fai(const char* nome, const QString& percorso, F operazione)
    {
        // The line goes out before the operation and is flushed at once: standard output is a pipe
        // here, so it is buffered, and SIGKILL would discard whatever the buffer still held. The
        // parent therefore sees the operation in progress when the kill came.
        std::printf("%s %s\n", nome, qPrintable(percorso));
        std::fflush(stdout);
        // With `passo` 3 the first two operations run whole. The third is printed, then the
        // process dies before it when `m_dopo` is false, or right after it when true. Either way
        // the parent reads three lines.
        const bool qui = ++m_fatte == m_passo;
        if (qui && !m_dopo)
            ::kill(::getpid(), SIGKILL);
        const bool esito = operazione();
        if (qui)
            ::kill(::getpid(), SIGKILL);
        return esito;
    }

    int m_passo;
    bool m_dopo;
    int m_fatte = 0;
};

int updaterUcciso(int passo, bool dopo, const QString& programma, const QString& cache)
{
    // The child uses the real window with short write retries and the killing operations. The
    // program folder already holds the link file and public key that the parent prepared, and the
    // archive comes from the parent's server.
    updater::Ambiente ambiente;
    ambiente.cartellaProgramma = programma;
    ambiente.cartellaScaricamento = cache;
    ambiente.intervalloScritturaMs = 20;
    ambiente.operazioni = std::make_shared<OperazioniUccise>(passo, dopo);
    bool detto = false;
    // A message means the update did not go through. It is sent to standard error, because
    // standard output carries the list of operations that the parent parses.
    ambiente.messaggio = [&detto](const QString& testo) {
        std::fprintf(stderr, "%s\n", qPrintable(testo));
        detto = true;
        QCoreApplication::exit(1);
    };
    updater::MainWindow finestra(ambiente);
    // The click starts the update and exec() then serves the events it depends on. `detto` makes
    // the result 1 whenever something was reported, whatever code ended the loop.
    finestra.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    const int esito = QCoreApplication::exec();
    return detto ? 1 : esito;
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
        // Two dots are refused only as a whole path component, so "a..b" passes while "../x" and
        // "a/../../x" do not. Likewise a slash at the end marks a folder entry and is admitted,
        // but an empty component in the middle, as in "a//b", is not.
        QTest::newRow("dot in a name") << "a..b/c.txt" << true;
        QTest::newRow("parent") << "../x" << false;
        QTest::newRow("parent inside") << "a/../../x" << false;
        QTest::newRow("absolute") << "/abs/x" << false;
        // Drive letters and backslashes are refused on this platform as well, although a Linux
        // file system would take them as ordinary characters of a name.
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
        // The function returns the reason for a refusal, so an empty text means that the name is
        // admitted.
        QCOMPARE(updater::motivoNomeRifiutato(nome).isEmpty(), ammesso);
    }

    // The reasons made outside a class reach the English file the Updater loads.
    void motiviInInglese()
    {
        // The three texts are collected while the translator is installed and compared after it is
        // removed. A reason that bypassed translation, or whose source text has no entry in the
        // file, would come out in Italian and fail the comparison.
        QTranslator inglese;
        QVERIFY(inglese.load(QStringLiteral(TRADUZIONE_UPDATER)));
        QCoreApplication::installTranslator(&inglese);
        const QString senzaNome = updater::motivoNomeRifiutato(QString());
        const QString senzaProgramma = updater::motivoSenzaProgramma({}, QStringLiteral("TavemCad"));
        QString firma;
        // Neither path exists, and the failure expected is the one about the public key, hence the
        // check on the start of the text alone. The local `firma` hides the signing function of
        // the same name within this test.
        updater::verificaFirma(QStringLiteral("/nessuno"), QByteArray(), QStringLiteral("/nessuna"), &firma);
        QCoreApplication::removeTranslator(&inglese);
        QCOMPARE(senzaNome, QStringLiteral("unnamed entry"));
        QCOMPARE(senzaProgramma, QStringLiteral("the program \"TavemCad\" is missing"));
        QVERIFY2(firma.startsWith(QStringLiteral("public key")), qPrintable(firma));
    }

    // The ".bin" ending is removed as often as it occurs, so "lib/a.bin.bin" becomes "lib/a" and
    // not "lib/a.bin". The match is case sensitive: "a.BIN" stays as it is.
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
        // Each row carries a function that spoils a freshly prepared Banco in one way, and a
        // pattern for the message expected from it. The test body is then the same for all the
        // rows.
        QTest::addColumn<std::function<bool(Banco&)>>("prepara");
        QTest::addColumn<QString>("messaggio");

        using Prep = std::function<bool(Banco&)>;
        // The entries are captured by value because the function runs later, in the test body,
        // when this data function has already returned. Wrapping in Prep is needed too: a row
        // value must have exactly the type of its column, and a bare lambda has a type of its own.
        auto conVoci = [](QJsonArray voci) { return Prep([voci](Banco& b) { return b.archivio(voci); }); };
        const QString voceRifiutata = QStringLiteral("^Archivio non valido: voce non ammessa");
        // The archive is written and signed under another name, so the server is up and answers
        // but has no up.zip to give.
        QTest::newRow("404") << Prep([](Banco& b) {
            return b.archivio({nuovoProgramma()}, QStringLiteral("altro.zip"));
        }) << "^Download Fail:.+";
        QTest::newRow("no link") << Prep([](Banco& b) {
            return b.archivio({nuovoProgramma()}) && scrivi(b.programma + QStringLiteral("/linkUpdate.json"), "{\"link_help\": \"x\"}");
        }) << "^Download Fail:.+";
        QTest::newRow("a local file") << Prep([](Banco& b) {
            return scrivi(b.programma + QStringLiteral("/linkUpdate.json"), "{\"link\": \"file:///etc/passwd\"}");
        }) << "^Download Fail:.+";
        // The archive is cut to half its size before it is signed, with the right key. The
        // signature then matches the damaged bytes, and the refusal has to come from the zip check
        // and not from the signature check.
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
        // The signature is well formed but made with the stranger's key, so it must fail against
        // the public key in the program folder. The pattern asks for the mismatch reason, to tell
        // this case from a signature that is absent.
        QTest::newRow("foreign signature") << Prep([](Banco& b) {
            return b.archivio({nuovoProgramma()}, QStringLiteral("up.zip"), chiavi().estranea);
        }) << "^L'aggiornamento non ha una firma valida .*non corrisponde";
        QTest::newRow("no public key") << Prep([](Banco& b) {
            return b.archivio({nuovoProgramma()}) && QFile::remove(b.programma + QLatin1Char('/') + updater::kNomeChiavePubblica);
        }) << "^L'aggiornamento non ha una firma valida .*chiave pubblica";
        // Each archive also holds a good program entry, so the bad name is the only thing that can
        // cause the refusal. The name doubles as the row's label.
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
        // Taken after the row's preparation, because some rows change the program folder
        // themselves, by rewriting the link file or removing the public key. Taken earlier, it
        // would blame the Updater for those changes.
        const auto prima = istantanea(b.programma);
        b.apri();
        QVERIFY(b.aggiorna());
        QCOMPARE(b.messaggi.size(), 1);
        QVERIFY2(b.messaggi.first().contains(QRegularExpression(messaggio)), qPrintable(b.messaggi.first()));
        QCOMPARE(b.stati.last(), QStringLiteral("Error"));
        QVERIFY(!b.uscito);
        // These refusals are final for the window: the button stays disabled, whereas a program
        // still running leaves it enabled for a second press.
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
        // A null array stands for no file at all, which differs from a file with empty content, so
        // the test is isNull() and not isEmpty().
        if (!contenuto.isNull())
            QVERIFY(scrivi(b.programma + QStringLiteral("/linkUpdate.json"), contenuto));
        // The link file is read while the window is built: the message and the "Error" state are
        // expected straight after this call, with no press of the button.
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
        // The silent listener has to be running before the link file is written, since the link
        // needs its port.
        QVERIFY(b.server.muto());
        QVERIFY(scrivi(b.programma + QStringLiteral("/linkUpdate.json"),
                       QJsonDocument(QJsonObject{{QStringLiteral("link"), b.server.indirizzo(QStringLiteral("up.zip"))}}).toJson()));
        const auto prima = istantanea(b.programma);
        // Set before apri(), which copies it into the window's settings; a later change would
        // leave the ten-second default in force.
        b.attesaMs = 500;
        b.apri();
        QElapsedTimer orologio;
        orologio.start();
        QVERIFY(b.aggiorna());
        // The bound is far above the 500 ms limit to allow for a slow machine, yet well below the
        // 60 seconds that aggiorna() would wait, so a time limit that is ignored is caught.
        QVERIFY(orologio.elapsed() < 20000);
        QCOMPARE(b.messaggi.size(), 1);
        QVERIFY2(b.messaggi.first().startsWith(QStringLiteral("Download Fail:")), qPrintable(b.messaggi.first()));
        // The text must speak of seconds, which tells an expired wait from another download
        // failure with the same beginning.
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
        // So is the staging folder of a run that was killed.
        QVERIFY(scrivi(b.programma + QStringLiteral("/.aggiornamento-rimasto/TavemCad"), "half"));
        // The large entry holds 5 × 1048576 = 5242880 bytes of random data, which hardly
        // compresses, so the archive is just over 5 MB and the progress texts run from 0/5 to 5/5.
        // The other entries cover a folder entry, a file in nested new folders, and a new file in
        // a folder that already exists.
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
        // Each state is searched for from the position of the one before it, starting at the last
        // download text, so the steps must appear in this order. A missing state gives -1, which
        // fails the same comparison.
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
        // The user's own file shares its folder with a new one from the archive, and must come
        // through the install unchanged.
        QCOMPARE(leggi(b.programma + QStringLiteral("/dati/esistente.txt")), QByteArray("dati dell'utente\n"));
        QCOMPARE(QFileInfo(b.programma + QStringLiteral("/grande.dat")).size(), 5 * 1048576);
        QCOMPARE(rimasugli(b.programma), QStringList());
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
        // The flag acts through the shared operations object, so it works whether it is set before
        // or after the window opens; the interval below does not.
        b.operazioni->provaFallisce = true;
        b.intervalloMs = 40;
        const auto prima = istantanea(b.programma);
        b.apri();
        QElapsedTimer orologio;
        orologio.start();
        QVERIFY(b.aggiorna());
        // Ten tries have nine waits between them: with an interval of 40 ms the run cannot take
        // less than 9 × 40 = 360 ms. A shorter time would mean that the tries were not spaced out.
        QVERIFY(orologio.elapsed() >= 9 * b.intervalloMs);
        QStringList attesi;
        for (int i = 0; i < 10; ++i)
            attesi << QStringLiteral("Write permissions attempt:%1").arg(i);
        // The tries are numbered from 0 to 9. The filter would also pick up "Write permissions
        // OK", so equality proves that this state was never reached.
        QCOMPARE(b.stati.filter(QStringLiteral("Write permissions")), attesi);
        QCOMPARE(b.messaggi, QStringList{QStringLiteral("I don't have permission to edit the root folder")});
        // Five more intervals, 200 ms, give a retry timer that was left running the chance to send
        // a second message.
        QTest::qWait(5 * b.intervalloMs);
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(istantanea(b.programma), prima);
        QVERIFY(b.cacheVuota());
        QVERIFY(!b.uscito);
    }

    // The running program holds its executable (a real binary running from the folder):
    // the user is asked to close it, and a second press goes through.
    void eseguibileBloccatoPoiRiprova()
    {
        Banco b;
        QVERIFY(b.prepara());
        QVERIFY(b.archivio({nuovoProgramma()}));
        const QString eseguibile = b.programma + QStringLiteral("/TavemCad");
        QVERIFY(QFile::remove(eseguibile));
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), eseguibile));
        QProcess inCorso;
        inCorso.start(eseguibile, {QStringLiteral("60")});
        QVERIFY(inCorso.waitForStarted());
        // The snapshot holds the copied binary, so it must be taken after the swap.
        const auto prima = istantanea(b.programma);
        b.apri();
        QVERIFY(b.aggiorna());
        QCOMPARE(b.messaggi, QStringList{QStringLiteral("Per aggiornare, chiudi tutte le finestre del programma")});
        QVERIFY(b.bottone()->isEnabled());
        QCOMPARE(b.stati.last(), QStringLiteral("Error"));
        QCOMPARE(istantanea(b.programma), prima);
        QVERIFY(b.cacheVuota());

        // The process must be gone, not just signalled, before the second press, or its executable
        // would still be in use.
        inCorso.kill();
        QVERIFY(inCorso.waitForFinished());
        QVERIFY(b.aggiorna());
        // Still the one message from the first press: the second ended by quitting and had nothing
        // to report.
        QCOMPARE(b.messaggi.size(), 1);
        QVERIFY(b.uscito);
        QCOMPARE(leggi(eseguibile), programmaFinto("new"));
        QCOMPARE(b.marcatore(), QByteArray("new"));
    }

    // A move into the program folder failing after others: those are taken back, the
    // old executable, never moved, is the one that starts, and no backup stays.
    void spostamentoFallitoRipristina()
    {
        Banco b;
        QVERIFY(b.prepara());
        QVERIFY(b.archivio({nuovoProgramma(), testo(QStringLiteral("nuova/uno.txt"), QStringLiteral("uno")),
                            testo(QStringLiteral("zz.txt"), QStringLiteral("zz"))}));
        const QString ultimo = b.programma + QStringLiteral("/zz.txt");
        // Only the move whose destination is zz.txt fails. The name comes last in byte order, so
        // other entries are already in place by then and have to be taken back. The path is
        // captured by value, as the function is kept in the shared operations object.
        b.operazioni->rinominaFallisce = [ultimo](const QString& a) { return a == ultimo; };
        const auto prima = istantanea(b.programma);
        b.apri();
        QVERIFY(b.aggiorna());
        // Here the window reports the failure and also quits, having started the old program
        // again, as the marker below confirms.
        QVERIFY(b.uscito);
        QCOMPARE(b.messaggi.size(), 1);
        QVERIFY2(b.messaggi.first().contains(QStringLiteral("zz.txt")), qPrintable(b.messaggi.first()));
        QCOMPARE(istantanea(b.programma), prima);
        QCOMPARE(b.marcatore(), QByteArray("old"));
        QVERIFY(b.cacheVuota());
    }
};

class TestUpdaterSempreUnProgramma : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Whatever the archive, the folder ends with a program that starts: the new one when
    // the archive gives one that starts, else the old one with nothing of the archive
    // left. `riavviato` is the program the Updater started itself, empty for none.
    void ogniArchivioLasciaUnProgramma_data()
    {
        QTest::addColumn<std::function<bool(Banco&)>>("prepara");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QByteArray>("parte");
        QTest::addColumn<QByteArray>("riavviato");

        using Prep = std::function<bool(Banco&)>;
        auto conVoci = [](QJsonArray voci) { return Prep([voci](Banco& b) { return b.archivio(voci); }); };
        // The mode is an octal literal but travels through JSON as a plain number: 0755 arrives as
        // 493 and 0644 as 420.
        auto programma = [](const char* nome, const QByteArray& contenuto, int modo) {
            return QJsonObject{{QStringLiteral("name"), QLatin1String(nome)},
                               {QStringLiteral("text"), QString::fromLatin1(contenuto)},
                               {QStringLiteral("mode"), modo}};
        };
        const QJsonObject altro = testo(QStringLiteral("dati/nuovo.txt"), QStringLiteral("nuovo"));
        const QString manca = QStringLiteral("^Archivio non valido: manca il programma \"TavemCad\"$");
        QTest::newRow("good") << conVoci({nuovoProgramma(), altro}) << QString() << QByteArray("new") << QByteArray("new");
        QTest::newRow("program named as installed, executable")
            << conVoci({programma("TavemCad", programmaFinto("new"), 0755), altro}) << QString() << QByteArray("new")
            << QByteArray("new");
        // The same content is accepted in the row above with mode 0755. Under its installed name
        // the program must already be executable, while TavemCad.bin in the "good" row needs no
        // mode.
        QTest::newRow("program named as installed, not executable")
            << conVoci({programma("TavemCad", programmaFinto("new"), 0644), altro})
            << QStringLiteral("^Archivio non valido: la voce \"TavemCad\" del programma non è eseguibile$")
            << QByteArray("old") << QByteArray();
        // The name differs from the expected one by a single capital letter, and names are
        // compared with regard to case. The other entry is valid, which shows that it is not
        // installed on its own.
        QTest::newRow("misnamed") << conVoci({testo(QStringLiteral("Tavemcad.bin"), QStringLiteral("x")), altro}) << manca
                                  << QByteArray("old") << QByteArray();
        QTest::newRow("program in a folder") << conVoci({testo(QStringLiteral("bin/TavemCad.bin"), QStringLiteral("x"))})
                                             << manca << QByteArray("old") << QByteArray();
        // The old program is a file of the same name, so this folder entry is refused for the
        // clash with it and not for a missing program.
        QTest::newRow("program as a folder")
            << conVoci({QJsonObject{{QStringLiteral("name"), QStringLiteral("TavemCad/")}, {QStringLiteral("dir"), true}}})
            << QStringLiteral("^Archivio non valido: la voce \"TavemCad/\" sostituirebbe il file esistente")
            << QByteArray("old") << QByteArray();
        QTest::newRow("truncated") << Prep([altro](Banco& b) {
            const QString percorso = b.servito + QStringLiteral("/up.zip");
            if (!b.archivio({nuovoProgramma(), altro, testo(QStringLiteral("b.txt"), QString(5000, QLatin1Char('b')))},
                            QStringLiteral("up.zip"), QString()))
                return false;
            QFile file(percorso);
            return file.resize(file.size() / 2) && firma(percorso, chiavi().privata);
        }) << QStringLiteral("^Archivio non valido: archivio zip incompleto") << QByteArray("old") << QByteArray();
        // This archive passes the checks and is installed; the trouble appears only when the new
        // program is started. The old one must then be restored and restarted, so both last
        // columns say "old". The literal is split after \x7f because the hexadecimal escape would
        // otherwise take in the E that follows.
        QTest::newRow("program that cannot start")
            << conVoci({testo(QStringLiteral("TavemCad.bin"), QStringLiteral("\x7f" "ELF, but no program")), altro})
            << QStringLiteral("^Impossibile avviare: .*/programma/TavemCad\nIl programma precedente è stato ripristinato\\.$")
            << QByteArray("old") << QByteArray("old");
    }
    void ogniArchivioLasciaUnProgramma()
    {
        QFETCH(std::function<bool(Banco&)>, prepara);
        QFETCH(QString, messaggio);
        QFETCH(QByteArray, parte);
        QFETCH(QByteArray, riavviato);
        Banco b;
        QVERIFY(b.prepara());
        QVERIFY(prepara(b));
        const auto prima = istantanea(b.programma);
        b.apri();
        QVERIFY(b.aggiorna());
        if (messaggio.isEmpty()) {
            QVERIFY2(b.messaggi.isEmpty(), qPrintable(b.messaggi.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(b.messaggi.size(), 1);
            QVERIFY2(b.messaggi.first().contains(QRegularExpression(messaggio)), qPrintable(b.messaggi.first()));
        }
        // This start uses its own working folder, so it leaves no marker in the program folder and
        // does not disturb the check for `riavviato` further down.
        QCOMPARE(chiParte(b.programma), parte);
        QCOMPARE(rimasugli(b.programma), QStringList());
        // When the old program stays, the whole folder must match the earlier snapshot, which
        // already ignores the marker a restarted program writes. When the new one is in, checking
        // the second entry shows that the rest of the archive came with it.
        if (parte == "old")
            QCOMPARE(istantanea(b.programma), prima);
        else
            QCOMPARE(leggi(b.programma + QStringLiteral("/dati/nuovo.txt")), QByteArray("nuovo"));
        if (riavviato.isEmpty())
            QVERIFY(!QFileInfo::exists(b.programma + QStringLiteral("/marker")));
        else
            QCOMPARE(b.marcatore(), riavviato);
        QVERIFY(b.cacheVuota());
    }

    // The Updater, a child process, killed with SIGKILL just before and just after each
    // of its file operations, from the write test through the unpacked entries' staging,
    // the moves and the switch to the backup's removal: the folder always holds a
    // program that starts, the old one until the switch and the new one from it on; and
    // before the switch, a second run installs the upgrade whole.
    void uccisoInOgniMomento()
    {
        // These record that kills on both sides of the switch were really tried. Without them the
        // test could end well after a run that never reached one of the two states.
        bool primaDelloScambio = false;
        bool dopoLoScambio = false;
        // The number of operations is not known beforehand, so the step grows until a child ends
        // without being killed. The limit just stops the loop if that does not happen.
        for (int passo = 1; passo < 60; ++passo) {
            // Both kill points get a folder of their own, prepared afresh, so the damage from one
            // kill does not reach the next.
            for (const bool dopo : {false, true}) {
                Banco b;
                QVERIFY(b.prepara());
                QVERIFY(b.archivio({nuovoProgramma(), testo(QStringLiteral("dati/nuovo.txt"), QStringLiteral("nuovo")),
                                    testo(QStringLiteral("zz/uno.txt"), QStringLiteral("uno"))}));
                QProcess figlio;
                // Starts this same test binary in its child mode. The five arguments and the
                // program name make the argc of 6 that main() looks for.
                figlio.start(QCoreApplication::applicationFilePath(),
                             {QStringLiteral("--ucciso-al-passo"), QString::number(passo),
                              dopo ? QStringLiteral("dopo") : QStringLiteral("prima"), b.programma, b.cache});
                QVERIFY(figlio.waitForFinished(60000));
                const QStringList fatte = QString::fromUtf8(figlio.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                // value() gives an empty text when the list is shorter than `passo`, as happens in
                // the last round, where plain indexing would be out of range.
                const QString dove = QStringLiteral("%1 %2: %3").arg(dopo ? "after" : "before").arg(passo).arg(fatte.value(passo - 1));
                // A process ended by SIGKILL is reported as crashed, so a normal exit means that
                // the step was beyond the last operation.
                if (figlio.exitStatus() == QProcess::NormalExit) {
                    // Past the last operation: the whole install ran.
                    QVERIFY2(figlio.exitCode() == 0, figlio.readAllStandardError().constData());
                    QCOMPARE(chiParte(b.programma), QByteArray("new"));
                    QCOMPARE(rimasugli(b.programma), QStringList());
                    QVERIFY(primaDelloScambio && dopoLoScambio);
                    return;
                }
                // In the "before" case the last printed operation was announced but not carried
                // out, so it is dropped. Killed before step 4, the child printed four lines and
                // completed three.
                const QStringList compiute = dopo ? fatte : fatte.mid(0, fatte.size() - 1);
                // The switch is recognised by its printed name, "sostituisci", so that name and
                // the pattern here must stay the same. Once the operation is complete the new
                // program has to start; until then, the old one.
                const bool scambiato = !compiute.filter(QRegularExpression(QStringLiteral("^sostituisci "))).isEmpty();
                QVERIFY2(chiParte(b.programma) == (scambiato ? "new" : "old"), qPrintable(dove));
                (scambiato ? dopoLoScambio : primaDelloScambio) = true;
                if (scambiato)
                    continue;
                // Pressed again, the Updater undoes what the stopped run left and installs.
                b.apri();
                // The second run happens in this process, with the ordinary operations of the
                // Banco, on the folder and cache just as the killed child left them.
                QVERIFY2(b.aggiorna(), qPrintable(dove));
                QVERIFY2(b.messaggi.isEmpty(), qPrintable(dove + QLatin1Char('\n') + b.messaggi.join(QLatin1Char('\n'))));
                QVERIFY(b.uscito);
                QVERIFY2(chiParte(b.programma) == "new", qPrintable(dove));
                QCOMPARE(leggi(b.programma + QStringLiteral("/zz/uno.txt")), QByteArray("uno"));
                QCOMPARE(rimasugli(b.programma), QStringList());
            }
        }
        // Reached only if the child was still being killed at step 59; the normal way out is the
        // return above.
        QFAIL("the Updater never came to its end");
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The child mode is handled before any test starts, so standard output holds nothing but the
    // operations. The application object has to exist already, since the child opens a window and
    // runs the event loop.
    if (argc == 6 && qstrcmp(argv[1], "--ucciso-al-passo") == 0)
        return updaterUcciso(QByteArray(argv[2]).toInt(), qstrcmp(argv[3], "dopo") == 0, QString::fromLocal8Bit(argv[4]),
                             QString::fromLocal8Bit(argv[5]));
    QStandardPaths::setTestModeEnabled(true);
    const QString classe = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QStringList argomenti;
    // QTest::qExec() takes the first argument for the program name, so it is kept and the class
    // name is left out. With "TestUpdaterRifiuti -v2" on the command line, the list is the program
    // name followed by "-v2".
    argomenti << QString::fromLocal8Bit(argv[0]);
    for (int i = 2; i < argc; ++i)
        argomenti << QString::fromLocal8Bit(argv[i]);
    int esito = 0;
    auto corri = [&](QObject* prova) {
        // With no class name, all four classes run. qExec() returns a count of failures, and the
        // results are joined with a bitwise or: 1 and 2 give 3, so the exit code is not a total,
        // but a failure in one class is not erased by success in a later one.
        if (classe.isEmpty() || classe == QLatin1String(prova->metaObject()->className()))
            esito |= QTest::qExec(prova, argomenti);
        // Deleted whether it ran or not, since each object is created before its name can be
        // compared.
        delete prova;
    };
    corri(new TestNomiEntrate);
    corri(new TestUpdaterRifiuti);
    corri(new TestUpdaterInstallazione);
    corri(new TestUpdaterSempreUnProgramma);
    return esito;
}

#include "tst_updater.moc"
