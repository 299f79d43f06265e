// The drawing toolkit's host services: the progress arithmetic that decides when the
// bar moves, the meter driving the progress box, and a start-up that goes on when the
// toolkit cannot be initialised.
#include "Dialog/dialogreadwritedxfdwg.h"
#include "app/misuratoreavanzamento.h"
#include "app/myservices.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odinitialize.h"
#include "platform/drawingdb/odrxobject.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QLabel>
#include <QProgressBar>
#include <QStringList>
#include <QTest>

#include <limits>
#include <optional>

namespace tst_myservices {
namespace {

using PrompterAvvisi = tavemtest::PrompterProva;

// Takes the place of the toolkit's own start and throws before anything is initialised, so init()
// must leave the initialisation depth as it found it.
void avvioFallito(OdRxSystemServices*)
{
    throw OdError(eFileNotFound, OdString(L"adinit.dat missing"));
}

class TestMyServices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void meterUpdates_data()
    {
        QTest::addColumn<int>("limite");
        QTest::addColumn<int>("passi");
        QTest::addColumn<int>("aggiornamenti");
        QTest::addColumn<int>("intervallo");     // steps between two updates; 0: none
        QTest::addColumn<int>("limiteFinale");
        // A last percentage of -1 means that meterProgress() returned no value in the whole row:
        // it is what ultima holds before the loop.
        QTest::addColumn<int>("ultimaPercentuale");
        // Step 101 passes the limit, which becomes 200, yet that step reports 101: its percentage
        // is still taken against 100, since 101 of 200 would give 50.
        QTest::newRow("limit 100: every step, the 101st doubles")
            << 100 << 101 << 101 << 1 << 200 << 101;
        QTest::newRow("limit 1000: every 8th step") << 1000 << 1000 << 125 << 8 << 1000 << 100;
        // Guards the rounding: in doubles 0.29 * 100 lies just under 29, so plain truncation would
        // report 28.
        QTest::newRow("29 of 100 is 29 per cent") << 100 << 29 << 29 << 1 << 100 << 29;
        QTest::newRow("limit 0: never, stays 0") << 0 << 50 << 0 << 0 << 0 << -1;
        // Doubled 28 times, -5 is -1342177280 and still fits; the 29th doubling would leave the
        // range of qint32, so 100 steps are enough to reach the saturated value.
        QTest::newRow("negative limit: never, doubling saturates")
            << -5 << 100 << 0 << 0 << std::numeric_limits<qint32>::min() << -1;
    }
    void meterUpdates()
    {
        QFETCH(int, limite);
        QFETCH(int, passi);
        QFETCH(int, aggiornamenti);
        QFETCH(int, intervallo);
        QFETCH(int, limiteFinale);
        QFETCH(int, ultimaPercentuale);

        MisuratoreAvanzamento misuratore;
        misuratore.setLimit(limite);
        QList<int> passiAggiornati;
        int ultima = -1;
        for (int passo = 1; passo <= passi; ++passo) {
            // The condition asks whether there is a value, not whether it differs from zero, so an
            // update to 0 per cent would be counted too.
            if (const std::optional<int> percentuale = misuratore.meterProgress()) {
                passiAggiornati << passo;
                ultima = *percentuale;
            }
        }
        QCOMPARE(passiAggiornati.size(), aggiornamenti);
        for (int i = 0; i < passiAggiornati.size(); ++i)
            QCOMPARE(passiAggiornati.at(i), (i + 1) * intervallo);
        QCOMPARE(misuratore.limite(), limiteFinale);
        QCOMPARE(ultima, ultimaPercentuale);
        QCOMPARE(misuratore.corrente(), passi);
    }

    void setLimitStartsAgain()
    {
        MisuratoreAvanzamento misuratore;
        misuratore.setLimit(1000);
        // At a limit of 1000 these 20 steps bring updates at 8 and 16, so the second setLimit()
        // has some progress to forget.
        for (int passo = 0; passo < 20; ++passo)
            misuratore.meterProgress();
        misuratore.setLimit(100);
        QCOMPARE(misuratore.corrente(), 0);
        QCOMPARE(misuratore.ultimoAggiornamento(), 0);
        const std::optional<int> primo = misuratore.meterProgress();
        QVERIFY(primo);
        QCOMPARE(*primo, 1);
    }

    void meterDrivesProgressBox()
    {
        OdStaticRxObject<MyServices> servizi;
        auto* dialogo = new DialogReadWriteDxfDwg(nullptr);
        // Any value but 0 will do: it makes the reset by start() visible.
        dialogo->progressBar()->setValue(37);
        dialogo->setNameFile(QStringLiteral("pianta.dxf"));
        servizi.createProgressBar(dialogo);
        QVERIFY(dialogo->isVisible());

        servizi.start();
        QCOMPARE(dialogo->progressBar()->value(), 0);
        servizi.setLimit(200);
        for (int passo = 0; passo < 100; ++passo)
            servizi.meterProgress();
        QCOMPARE(dialogo->progressBar()->value(), 50);
        // Writing a file shows the same heading as reading one.
        QCOMPARE(dialogo->findChild<QLabel*>(QStringLiteral("label"))->text(),
                 QStringLiteral("Importazione "));
        QCOMPARE(dialogo->findChild<QLabel*>(QStringLiteral("label_path"))->text(),
                 QStringLiteral("pianta.dxf"));

        // The box is hidden but neither deleted nor reset: the bar still reads 50, and the test
        // deletes the box itself.
        servizi.destroyProgressBar();
        QVERIFY(!dialogo->isVisible());
        QCOMPARE(dialogo->progressBar()->value(), 50);

        // The command deletes its box; a late report from the toolkit finds none.
        delete dialogo;
        // QtTest fails the test when an announced message does not arrive, so this line also
        // checks that start() notices the missing box.
        QTest::ignoreMessage(QtWarningMsg, "MyServices::start: no progress display");
        servizi.start();
        for (int passo = 0; passo < 10; ++passo)
            servizi.meterProgress();
        servizi.destroyProgressBar();
    }

    void failedStartIsReportedAndStartUpGoesOn()
    {
        PrompterAvvisi prompter;
        // Depths are compared with this starting value, not with 0, because the toolkit may
        // already be initialised when the test begins.
        const int profondita = odrxInitializeDepth();
        OdStaticRxObject<MyServices> servizi;

        MyServices::setAvvioToolkit(&avvioFallito);
        servizi.init(nullptr);
        // The replaced start is static and outlives servizi. It is put back before the first
        // check, since a failing QCOMPARE leaves the function at once.
        MyServices::setAvvioToolkit(nullptr);
        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("Dxf-dwg: adinit.dat missing")});
        QVERIFY(!servizi.toolkitAvviato());
        QCOMPARE(odrxInitializeDepth(), profondita);
        // Nothing started, so nothing is shut down at quit.
        servizi.uninit();
        QCOMPARE(odrxInitializeDepth(), profondita);

        servizi.init(nullptr);
        QVERIFY(servizi.toolkitAvviato());
        QCOMPARE(odrxInitializeDepth(), profondita + 1);
        QVERIFY(OdRxObject::desc());
        // A second window finds the toolkit running.
        servizi.init(nullptr);
        // The second init() adds no depth, so the single uninit() that follows is enough to return
        // to the starting value.
        QCOMPARE(odrxInitializeDepth(), profondita + 1);
        servizi.uninit();
        QCOMPARE(odrxInitializeDepth(), profondita);
        QCOMPARE(prompter.avvisi.size(), 1);
    }
};

TAVEM_TEST(TestMyServices)

} // namespace
} // namespace tst_myservices

#include "tst_myservices.moc"
