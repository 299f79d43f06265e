// How many random user actions a second the monkey drives through the real window
// (default 2,000 of seed 1; TAVEM_SCIMMIA_AZIONI and TAVEM_SCIMMIA_SEMI change them). A
// 20,000-action seed must run in under two minutes: at least 200 a second. Run under a
// display: xvfb-run -a -s "-screen 0 1600x1000x24" env QT_QPA_PLATFORM=xcb bench/bench_scimmia (with
// QTEST_FUNCTION_TIMEOUT=86400000, as scripts/bench sets it, for runs past five minutes)
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/scimmia.h"

#include "app/mainwindow.h"
#include "scene/scene.h"

#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QHash>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <fstream>

#include <sys/syscall.h>
#include <unistd.h>

namespace bench_scimmia {
namespace {

constexpr int kAzioni = 2000;
constexpr quint32 kSeme = 1;

// The time the calling thread has run on a CPU, in nanoseconds (0 where the kernel does not
// tell it): the rest of an action's time it waited, for the display, a thread or a timer.
qint64 tempoSullaCpu()
{
    static const std::string file = "/proc/self/task/" + std::to_string(::syscall(SYS_gettid)) + "/schedstat";
    std::ifstream in(file);
    qint64 ns = 0;
    in >> ns;
    return ns;
}

class BenchScimmia : public tavemtest::ProvaUtente
{
    Q_OBJECT

private Q_SLOTS:
    void azioniAlSecondo()
    {
        const int n = qEnvironmentVariableIsSet("TAVEM_SCIMMIA_AZIONI") ? qEnvironmentVariableIntValue("TAVEM_SCIMMIA_AZIONI") : kAzioni;
        const quint32 seme = qEnvironmentVariableIsSet("TAVEM_SCIMMIA_SEMI") ? qEnvironmentVariableIntValue("TAVEM_SCIMMIA_SEMI") : kSeme;
        tavemtest::Scimmia scimmia(*this);
        QCOMPARE(scimmia.prepara(), QString());
        scimmia.senzaControlloIndice();
        QRandomGenerator caso(seme);
        // The time of each kind, to name the slow one.
        QHash<int, qint64> tempi;
        QHash<int, qint64> sullaCpu;
        QHash<int, int> volte;
        QElapsedTimer tutto;
        tutto.start();
        QElapsedTimer migliaio;
        migliaio.start();
        for (int i = 0; i < n; ++i) {
            const tavemtest::Azione a = scimmia.genera(caso);
            QElapsedTimer una;
            const qint64 cpu = tempoSullaCpu();
            una.start();
            scimmia.esegui(a);
            tempi[int(a.mossa)] += una.nsecsElapsed();
            sullaCpu[int(a.mossa)] += tempoSullaCpu() - cpu;
            ++volte[int(a.mossa)];
            // Asked once: the check hands its finding over and forgets it.
            const QString guasto = scimmia.dopoAzione(a);
            QVERIFY2(guasto.isEmpty(), qPrintable(guasto));
            // The rate of each thousand: a run that slows as it goes shows where.
            if ((i + 1) % 1000 == 0) {
                // With what the scene holds by then: undo keeps deleted elements in it, hidden.
                const QList<QGraphicsItem*> tutti = finestra().getScene()->items();
                const auto visibili = std::count_if(tutti.cbegin(), tutti.cend(),
                                                    [](const QGraphicsItem* item) { return item->isVisible(); });
                qInfo("actions %5d-%5d: %.0f a second; %lld items in the scene, %lld shown, %lld undo steps", i - 998, i + 1,
                      1000 / (migliaio.nsecsElapsed() / 1e9), qlonglong(tutti.size()), qlonglong(visibili),
                      qlonglong(finestra().undoStack->count()));
                migliaio.restart();
            }
        }
        const double secondi = tutto.nsecsElapsed() / 1e9;
        scimmia.congeda();
        for (auto it = tempi.cbegin(); it != tempi.cend(); ++it)
            qInfo("kind %2d: %5d times, %7.2f ms each, %7.2f of them on the CPU", it.key(), volte.value(it.key()),
                  it.value() / 1e6 / volte.value(it.key()), sullaCpu.value(it.key()) / 1e6 / volte.value(it.key()));
        qInfo("%d actions in %.1f s: %.0f actions a second", n, secondi, n / secondi);
    }
};

TAVEM_TEST(BenchScimmia)
} // namespace
} // namespace bench_scimmia

#include "bench_scimmia.moc"
