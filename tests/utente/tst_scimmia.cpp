// The monkey on the real window. The short run of one seed belongs to every test run; the
// long one (label scimmia, scripts/scimmia.sh) runs the seeds and actions its environment
// names. A seed that breaks a rule is played again in child processes, each on a list
// with parts dropped, until no part can go; the shortest list is printed as code for a
// test to paste and written beside the run's own list.
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/scimmia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

namespace tst_scimmia {
namespace {

// The short run: every kind of action comes up several times.
constexpr quint32 kSemeBreve = 1;
constexpr int kAzioniBrevi = 300;
constexpr int kAzioniLunghe = 20000;
// A child's replay, window start included, on a loaded machine under the sanitizers.
constexpr int kAttesaFiglioMs = 20 * 60 * 1000;

constexpr char kEsegui[] = "TAVEM_SCIMMIA_ESEGUI";
constexpr char kRiduci[] = "TAVEM_SCIMMIA_RIDUCI";
constexpr char kSemi[] = "TAVEM_SCIMMIA_SEMI";
constexpr char kAzioni[] = "TAVEM_SCIMMIA_AZIONI";

// Whether the list still fails when a new process of this program plays it.
bool fallisceNelFiglio(const tavemtest::Azioni& azioni, QString* motivo = nullptr)
{
    QTemporaryFile lista(QDir::temp().filePath(QStringLiteral("scimmia-XXXXXX.txt")));
    if (!lista.open())
        return false;
    lista.write(tavemtest::inTesto(azioni).toLatin1());
    lista.flush();
    QProcess figlio;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove(QLatin1String(kRiduci));
    ambiente.insert(QLatin1String(kEsegui), lista.fileName());
    figlio.setProcessEnvironment(ambiente);
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    figlio.start(QCoreApplication::applicationFilePath(), {QStringLiteral("TestScimmiaLunga")});
    if (!figlio.waitForFinished(kAttesaFiglioMs)) {
        figlio.kill();
        figlio.waitForFinished();
    }
    const bool fallito = figlio.exitStatus() != QProcess::NormalExit || figlio.exitCode() != 0;
    if (motivo) {
        const QList<QByteArray> righe = figlio.readAll().split('\n');
        QStringList guasti;
        for (const QByteArray& riga : righe)
            if (riga.contains("FAIL!") || riga.contains("ERROR:") || riga.contains("runtime error")
                || riga.contains("Received signal"))
                guasti << QString::fromLocal8Bit(riga.trimmed());
        *motivo = guasti.join(QLatin1Char('\n'));
    }
    return fallito;
}

// Shrinks a failing list through child processes, prints it and writes it to `file`.
void riduciEStampa(const tavemtest::Azioni& azioni, const QString& file)
{
    qInfo("shrinking a failing list of %d actions", int(azioni.size()));
    const tavemtest::Azioni corta = tavemtest::riduci(azioni, [](const tavemtest::Azioni& a) {
        return fallisceNelFiglio(a);
    });
    QString motivo;
    fallisceNelFiglio(corta, &motivo);
    const QString codice = tavemtest::comeCodice(corta);
    QFile uscita(file);
    if (uscita.open(QIODevice::WriteOnly))
        uscita.write(tavemtest::inTesto(corta).toLatin1() + '\n' + codice.toLatin1());
    qInfo().noquote() << "The shortest list that still fails (" << corta.size() << " actions):\n"
                      << motivo << "\n" << codice;
}

class TestScimmia : public tavemtest::ProvaUtente
{
    Q_OBJECT

private Q_SLOTS:
    // One seed's few hundred actions keep every rule.
    void unSemeBreve()
    {
        tavemtest::Scimmia scimmia(*this);
        QCOMPARE(scimmia.prepara(), QString());
        tavemtest::Azioni fatte;
        const QString guasto = scimmia.corri(kSemeBreve, kAzioniBrevi, fatte);
        scimmia.congeda();
        if (!guasto.isEmpty())
            riduciEStampa(fatte, QDir::current().filePath(QStringLiteral("scimmia-breve-ridotta.txt")));
        QVERIFY2(guasto.isEmpty(), qPrintable(guasto));
    }
};

class TestScimmiaLunga : public tavemtest::ProvaUtente
{
    Q_OBJECT

private Q_SLOTS:
    void semi()
    {
        // A child of a shrink: the list of its file, and nothing else.
        if (const QString file = qEnvironmentVariable(kEsegui); !file.isEmpty()) {
            tavemtest::Azioni azioni;
            QFile lista(file);
            QVERIFY(lista.open(QIODevice::ReadOnly));
            QVERIFY(tavemtest::daTesto(QString::fromLatin1(lista.readAll()), azioni));
            tavemtest::Scimmia scimmia(*this);
            QCOMPARE(scimmia.prepara(), QString());
            const QString guasto = scimmia.ripeti(azioni);
            scimmia.congeda();
            QVERIFY2(guasto.isEmpty(), qPrintable(guasto));
            return;
        }
        // The list a run left when it died (a crash, a sanitizer's report), shrunk.
        if (const QString file = qEnvironmentVariable(kRiduci); !file.isEmpty()) {
            tavemtest::Azioni azioni;
            QFile lista(file);
            QVERIFY(lista.open(QIODevice::ReadOnly));
            QVERIFY(tavemtest::daTesto(QString::fromLatin1(lista.readAll()), azioni));
            QVERIFY2(fallisceNelFiglio(azioni), "the list no longer fails when played again");
            riduciEStampa(azioni, file.section(QLatin1Char('.'), 0, -2) + QStringLiteral("-ridotta.txt"));
            return;
        }
        // "3" or "1-10": the seeds to run.
        const QString semi = qEnvironmentVariable(kSemi, QStringLiteral("1-10"));
        const quint32 primo = semi.section(QLatin1Char('-'), 0, 0).toUInt();
        const quint32 ultimo = semi.contains(QLatin1Char('-')) ? semi.section(QLatin1Char('-'), 1, 1).toUInt() : primo;
        const int azioni = qEnvironmentVariableIsSet(kAzioni) ? qEnvironmentVariableIntValue(kAzioni) : kAzioniLunghe;
        QStringList guasti;
        for (quint32 seme = primo; seme <= ultimo; ++seme) {
            if (seme != primo)
                QVERIFY(riavvia());
            tavemtest::Scimmia scimmia(*this);
            QCOMPARE(scimmia.prepara(), QString());
            const QString nome = QStringLiteral("scimmia-%1").arg(seme);
            QFile registro(QDir::current().filePath(nome + QStringLiteral(".txt")));
            QVERIFY(registro.open(QIODevice::WriteOnly | QIODevice::Truncate));
            tavemtest::Azioni fatte;
            const QString guasto = scimmia.corri(seme, azioni, fatte, &registro);
            scimmia.congeda();
            registro.close();
            qInfo("seed %u: %d actions, %s", seme, int(fatte.size()), guasto.isEmpty() ? "every rule kept" : qPrintable(guasto));
            if (guasto.isEmpty())
                continue;
            guasti << QStringLiteral("seed %1: %2").arg(seme).arg(guasto);
            riduciEStampa(fatte, QDir::current().filePath(nome + QStringLiteral("-ridotta.txt")));
        }
        QVERIFY2(guasti.isEmpty(), qPrintable(guasti.join(QLatin1Char('\n'))));
    }
};

TAVEM_TEST(TestScimmia)
TAVEM_TEST(TestScimmiaLunga)
} // namespace
} // namespace tst_scimmia

#include "tst_scimmia.moc"
