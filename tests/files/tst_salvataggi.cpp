// Saves that lose nothing: a save killed at any moment leaves the old document or the new
// one, whole; a save into a folder that refuses it, onto a full disk or past the size a
// disk allows says why in our own words, leaves the old file and the backup copies as
// they were and keeps the drawing open and modified.
#include "app/formmainwindow.h"
#include "core/globaliunit.h"
#include "document/cserialize.h"
#include "tests/files/filedocumento.h"
#include "tests/files/finestradocumento.h"
#include "tests/testrunner.h"
#include "tests/vocemenu.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace tavemtest;

namespace tst_salvataggi {
namespace {

constexpr int kElementiGrande = 100000;
constexpr int kPuntiUccisione = 20;

void disegnaSegmenti(FinestraDocumento& win, CTipoLucRec* piano, int quanti, qreal y)
{
    for (int i = 0; i < quanti; ++i)
        win.segmento(piano, QLineF(i % 1000 * 10.0, y + i / 1000 * 10.0, i % 1000 * 10.0 + 8.0, y + i / 1000 * 10.0));
}

int elementiDi(const MainWindow& win)
{
    int n = 0;
    for (CTipoLucRec* piano : std::as_const(win.mainHdl))
        n += int(CSerialize::childItemsDaSalvare(piano).size());
    return n;
}

// Everything in a folder but `tenuto`: what a save left behind.
QStringList avanzi(const QString& cartella, const QString& tenuto)
{
    QStringList nomi = QDir(cartella).entryList(QDir::Files | QDir::Hidden);
    nomi.removeAll(tenuto);
    return nomi;
}

// What a child saving the large document tells the test, on its standard output.
constexpr char kSalvataggioIniziato[] = "SALVATAGGIO-INIZIATO";
constexpr char kSalvataggioFinito[] = "SALVATAGGIO-FINITO";
// The child's file and how many segments it draws.
constexpr char kVariabilePercorso[] = "TAVEM_PROVA_SALVATAGGIO";
constexpr char kVariabileElementi[] = "TAVEM_PROVA_ELEMENTI";

struct EsitoFiglio {
    bool ucciso = false;
    qint64 durataUs = 0;
};

// Runs this test program once more as a child that draws `elementi` segments and saves
// them at `percorso`, killed `dopoUs` microseconds after its save starts (never, when
// negative). Every child draws the same segments, so it writes the same bytes.
EsitoFiglio salvaInFiglio(const QString& percorso, int elementi, qint64 dopoUs)
{
    QProcess figlio;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(kVariabilePercorso), percorso);
    ambiente.insert(QString::fromLatin1(kVariabileElementi), QString::number(elementi));
    figlio.setProcessEnvironment(ambiente);
    figlio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    figlio.start(QCoreApplication::applicationFilePath(), {QStringLiteral("FiglioSalvataggio")});
    QByteArray uscita;
    while (!uscita.contains(kSalvataggioIniziato) && figlio.waitForReadyRead(60000))
        uscita += figlio.readAllStandardOutput();
    QElapsedTimer tempo;
    tempo.start();
    EsitoFiglio esito;
    if (dopoUs >= 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(dopoUs));
        figlio.kill();
        figlio.waitForFinished(60000);
        // Killed inside the save when it never said it had finished.
        esito.ucciso = !(uscita + figlio.readAllStandardOutput()).contains(kSalvataggioFinito);
        return esito;
    }
    while (!uscita.contains(kSalvataggioFinito) && figlio.waitForReadyRead(120000))
        uscita += figlio.readAllStandardOutput();
    esito.durataUs = tempo.nsecsElapsed() / 1000;
    figlio.waitForFinished(60000);
    return esito;
}

// The document at `percorso` read through the program's own reader: how many elements it
// holds, -1 when it was refused or told the user anything.
int elementiLetti(const QString& percorso)
{
    PrompterRegistra prompter;
    FinestraDocumento lettore;
    CTipoLucRec* ultimo = nullptr;
    const auto esito = CSerialize::leggiDocumento(percorso, lettore.getScene(), ultimo);
    if (esito != CSerialize::EsitoLettura::Completo || !prompter.messaggi.isEmpty())
        return -1;
    return elementiDi(lettore);
}

// Root writes into any folder: without these capabilities this thread meets a folder's
// permissions as the user does. Nothing changes for a user who is not root.
class PermessiComeUtente
{
public:
    PermessiComeUtente()
    {
        syscall(SYS_capget, &m_intestazione, m_prima);
        __user_cap_data_struct ridotti[2] = {m_prima[0], m_prima[1]};
        ridotti[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        syscall(SYS_capset, &m_intestazione, ridotti);
    }
    ~PermessiComeUtente() { syscall(SYS_capset, &m_intestazione, m_prima); }
    PermessiComeUtente(const PermessiComeUtente&) = delete;
    PermessiComeUtente& operator=(const PermessiComeUtente&) = delete;

private:
    __user_cap_header_struct m_intestazione{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_prima[2]{};
};

// A folder that refuses new files, for as long as this lives.
class CartellaSolaLettura
{
public:
    explicit CartellaSolaLettura(const QString& cartella) : m_cartella(QFile::encodeName(cartella))
    {
        chmod(m_cartella.constData(), 0555);
    }
    ~CartellaSolaLettura() { chmod(m_cartella.constData(), 0755); }

private:
    QByteArray m_cartella;
    PermessiComeUtente m_comeUtente;
};

// Files of this process may grow to `byte` and no further: writes past it fail as on a
// disk that allows no larger file.
class LimiteDimensione
{
public:
    explicit LimiteDimensione(rlim_t byte)
    {
        getrlimit(RLIMIT_FSIZE, &m_prima);
        m_segnale = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{byte, m_prima.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDimensione()
    {
        setrlimit(RLIMIT_FSIZE, &m_prima);
        std::signal(SIGXFSZ, m_segnale);
    }

private:
    rlimit m_prima{};
    void (*m_segnale)(int) = nullptr;
};

// A small file system of `byte` mounted on `cartella` while this lives, where the system
// lets this process mount one.
class DiscoPiccolo
{
public:
    DiscoPiccolo(const QString& cartella, qint64 byte) : m_cartella(QFile::encodeName(cartella))
    {
        const QByteArray opzioni = "size=" + QByteArray::number(byte);
        m_montato = mount("tavemprova", m_cartella.constData(), "tmpfs", 0, opzioni.constData()) == 0;
    }
    ~DiscoPiccolo()
    {
        if (m_montato)
            umount2(m_cartella.constData(), MNT_DETACH);
    }
    bool montato() const { return m_montato; }

private:
    QByteArray m_cartella;
    bool m_montato = false;
};

// The child of the kill test: draws the segments it is told and saves them, saying when
// the save starts and ends. Started only by that test, it is no test of its own.
class FiglioSalvataggio : public QObject
{
    Q_OBJECT
private slots:
    void salvaIlDocumento()
    {
        const QString percorso = qEnvironmentVariable(kVariabilePercorso);
        if (percorso.isEmpty())
            QSKIP("started by the kill test only");
        PrompterRegistra prompter;
        FinestraDocumento win;
        disegnaSegmenti(win, win.nuovoPiano(QStringLiteral("Terra")), qEnvironmentVariableIntValue(kVariabileElementi), 0);
        std::printf("%s\n", kSalvataggioIniziato);
        std::fflush(stdout);
        const bool salvato = CSerialize::saveGraphics(percorso, &win);
        std::printf("%s\n", kSalvataggioFinito);
        std::fflush(stdout);
        // The window's teardown is no part of the save: the test waits for nothing more.
        std::_Exit(salvato ? 0 : 1);
    }
};

class TestSalvataggioInterrotto : public QObject
{
    Q_OBJECT
private slots:
    void aKilledSaveLeavesTheOldOrTheNewDocumentWhole()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("grande.tvmc"));
        constexpr int kAggiunti = 1000;
        QCOMPARE(salvaInFiglio(percorso, kElementiGrande, -1).ucciso, false);
        const QByteArray vecchio = contenuto(percorso);
        // A child left to finish writes the new document, and times the save.
        const EsitoFiglio intero = salvaInFiglio(percorso, kElementiGrande + kAggiunti, -1);
        const QByteArray nuovo = contenuto(percorso);
        QVERIFY(!vecchio.isEmpty());
        QVERIFY(nuovo != vecchio);
        QVERIFY(intero.durataUs > 0);
        QCOMPARE(elementiLetti(percorso), kElementiGrande + kAggiunti);
        QVERIFY(scrivi(percorso, vecchio));
        QCOMPARE(elementiLetti(percorso), kElementiGrande);

        int uccisiDuranteIlSalvataggio = 0;
        for (int punto = 0; punto < kPuntiUccisione; ++punto) {
            const qint64 dopo = intero.durataUs * punto / kPuntiUccisione;
            uccisiDuranteIlSalvataggio += salvaInFiglio(percorso, kElementiGrande + kAggiunti, dopo).ucciso ? 1 : 0;
            const QByteArray trovato = contenuto(percorso);
            QVERIFY2(trovato == vecchio || trovato == nuovo,
                     qPrintable(QStringLiteral("killed after %1 us: %2 bytes, neither file").arg(dopo).arg(trovato.size())));
            // A killed save leaves its temporary file: the next one starts without it.
            for (const QString& avanzo : avanzi(cartella.path(), QStringLiteral("grande.tvmc")))
                QFile::remove(cartella.filePath(avanzo));
            QVERIFY(scrivi(percorso, vecchio));
        }
        QVERIFY2(uccisiDuranteIlSalvataggio >= kPuntiUccisione / 2,
                 qPrintable(QStringLiteral("only %1 kills fell inside the save").arg(uccisiDuranteIlSalvataggio)));
    }
};

enum class Ostacolo { CartellaSolaLettura, DiscoPieno, LimiteDimensione };

class TestSalvataggioFallito : public QObject
{
    Q_OBJECT
private slots:
    void aRefusedSaveSaysWhyAndKeepsEverything_data()
    {
        QTest::addColumn<Ostacolo>("ostacolo");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<bool>("copiaFatta");
        QTest::newRow("read-only folder") << Ostacolo::CartellaSolaLettura
                                          << QStringLiteral("non hai il permesso di scrivere nella cartella") << true;
        // The backups share the full disk: the copy fails too, and no good copy goes.
        QTest::newRow("full disk") << Ostacolo::DiscoPieno << QStringLiteral("il disco è pieno") << false;
        QTest::newRow("file size limit") << Ostacolo::LimiteDimensione
                                         << QStringLiteral("il file supera la dimensione che questo disco consente")
                                         << true;
    }

    void aRefusedSaveSaysWhyAndKeepsEverything()
    {
        QFETCH(Ostacolo, ostacolo);
        QFETCH(QString, motivo);
        QFETCH(bool, copiaFatta);
        QTemporaryDir radice;
        const QString cartella = radice.filePath(QStringLiteral("progetti"));
        QVERIFY(QDir().mkpath(cartella));
        const QString percorso = cartella + QStringLiteral("/casa.tvmc");

        // The old document, saved as the user does.
        PrompterRegistra prompter;
        FinestraDocumento win;
        CTipoLucRec* piano = win.nuovoPiano(QStringLiteral("Terra"));
        disegnaSegmenti(win, piano, 200, 0);
        win.setWindowModified(true);
        QAction* salva = voceMenu(win, {QStringLiteral("Archivio"), QStringLiteral("Salva Disegno")});
        QVERIFY(salva);
        prompter.nomeDaSalvare = percorso;
        std::unique_ptr<DiscoPiccolo> disco;
        if (ostacolo == Ostacolo::DiscoPieno) {
            // Room for the document and the old copies, not for a second document.
            QVERIFY(CSerialize::saveGraphics(percorso, &win));
            const qint64 dimensione = QFileInfo(percorso).size();
            QVERIFY(QFile::remove(percorso));
            disco = std::make_unique<DiscoPiccolo>(cartella, dimensione + 6 * 4096);
            if (!disco->montato())
                QSKIP("this system lets the test mount no small file system");
        }
        win.gPOG.pathFolderBackup = ostacolo == Ostacolo::DiscoPieno ? cartella : radice.filePath(QStringLiteral("copie"));
        QDir().mkpath(win.gPOG.pathFolderBackup);
        win.gPOG.nMaxBackup = 0;
        salva->trigger();
        QCOMPARE(prompter.messaggi, QStringList());
        QCOMPARE(win.m_documentFileName, percorso);
        const QByteArray vecchio = contenuto(percorso);
        QVERIFY(!vecchio.isEmpty());

        // Three good copies already there, above a lowered limit of two.
        const QString copie = win.gPOG.pathFolderBackup + QLatin1Char('/') + QCoreApplication::applicationName()
                             + QStringLiteral("_Backup/bak_casa");
        QVERIFY(QDir().mkpath(copie));
        for (int i = 1; i <= 3; ++i) {
            const QString copia = copie + QStringLiteral("/casa_vecchia%1.tvmc").arg(i);
            QVERIFY(scrivi(copia, "copia buona " + QByteArray::number(i)));
            QFile f(copia);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(i - 10), QFileDevice::FileModificationTime));
        }
        win.gPOG.nMaxBackup = 2;

        disegnaSegmenti(win, piano, 5000, 1000);
        win.setWindowModified(true);
        const int elementi = elementiDi(win);
        {
            std::unique_ptr<CartellaSolaLettura> solaLettura;
            std::unique_ptr<LimiteDimensione> limite;
            if (ostacolo == Ostacolo::CartellaSolaLettura)
                solaLettura = std::make_unique<CartellaSolaLettura>(cartella);
            if (ostacolo == Ostacolo::LimiteDimensione)
                limite = std::make_unique<LimiteDimensione>(rlim_t(vecchio.size() + 1024));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("casa.tvmc not written")));
            salva->trigger();
        }

        QVERIFY(!prompter.messaggi.isEmpty());
        const QString avviso = prompter.messaggi.last();
        QVERIFY2(avviso.startsWith(QStringLiteral("Impossibile salvare il documento %1: ").arg(percorso)), qPrintable(avviso));
        QVERIFY2(avviso.contains(motivo), qPrintable(avviso));
        QVERIFY2(avviso.contains(QStringLiteral("il disegno resta aperto con le sue modifiche")), qPrintable(avviso));
        QCOMPARE(contenuto(percorso), vecchio);
        QCOMPARE(avanzi(cartella, QStringLiteral("casa.tvmc")), QStringList());
        QVERIFY(win.isWindowModified());
        QCOMPARE(win.m_documentFileName, percorso);
        QCOMPARE(elementiDi(win), elementi);

        // The copies: the good ones, and the new one only when it is the old document whole.
        const QStringList rimaste = QDir(copie).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QStringList buone;
        for (const QString& nome : rimaste) {
            const QByteArray bytes = contenuto(copie + QLatin1Char('/') + nome);
            QVERIFY2(bytes == vecchio || bytes.startsWith("copia buona"), qPrintable(nome));
            if (bytes.startsWith("copia buona"))
                buone << nome;
        }
        if (copiaFatta) {
            // Four copies over a limit of two: the save drops the two oldest.
            QCOMPARE(rimaste.size(), 2);
            QCOMPARE(buone, QStringList({QStringLiteral("casa_vecchia3.tvmc")}));
        } else {
            QCOMPARE(rimaste, QStringList({QStringLiteral("casa_vecchia1.tvmc"), QStringLiteral("casa_vecchia2.tvmc"),
                                           QStringLiteral("casa_vecchia3.tvmc")}));
        }
    }
};

}
}

using namespace tst_salvataggi;
static const int registrazioneFiglioSalvataggio =
    tavemtest::registerTest("FiglioSalvataggio", []() -> QObject* { return new FiglioSalvataggio; });
TAVEM_TEST(TestSalvataggioInterrotto)
TAVEM_TEST(TestSalvataggioFallito)

#include "tst_salvataggi.moc"
