// The noise filter earns its place: at 16 samples a pixel its picture is as close to a
// converged one (4,096 samples) as the raw picture of 64 samples, on a room lit through a
// window, an exterior in the sun and an interior with a textured floor.
#include "tests/osp/scenerumore.h"
#include "tests/testrunner.h"

#include <QTest>

Q_DECLARE_METATYPE(ospprova::ScenaRumore)

using namespace ospprova;

namespace tst_riduzionerumore {
namespace {

class TestRiduzioneRumore : public QObject
{
    Q_OBJECT

    Errori m_errori;

private slots:
    void init() { QVERIFY(avvia(m_errori)); }
    void cleanup() { ferma(); }

    void sediciFiltratiComeSessantaquattro_data()
    {
        QTest::addColumn<ScenaRumore>("scena");
        for (ScenaRumore s : kSceneRumore)
            QTest::newRow(nomeScena(s)) << s;
    }
    void sediciFiltratiComeSessantaquattro()
    {
        QFETCH(ScenaRumore, scena);
        ScenaProva s;
        s.larghezza = 80;
        s.altezza = 60;
        costruisciScenaRumore(s, scena);
        const auto riferimento = renderizzaCampioni(s, 4096, false);
        const double grezzo64 = psnr(renderizzaCampioni(s, 64, false), riferimento);
        const double grezzo16 = psnr(renderizzaCampioni(s, 16, false), riferimento);
        const double filtrato16 = psnr(renderizzaCampioni(s, 16, true), riferimento);
        s.rilascia();
        const QString figura = QStringLiteral("16 raw %1 dB, 16 filtered %2 dB, 64 raw %3 dB")
                                   .arg(grezzo16, 0, 'f', 2)
                                   .arg(filtrato16, 0, 'f', 2)
                                   .arg(grezzo64, 0, 'f', 2);
        qInfo("%s: %s", nomeScena(scena), qPrintable(figura));
        QVERIFY2(filtrato16 >= grezzo64, qPrintable(figura));
        QVERIFY2(m_errori.messaggi.isEmpty(), qPrintable(m_errori.messaggi.join('\n')));
    }
};

TAVEM_TEST(TestRiduzioneRumore)

} // namespace
} // namespace tst_riduzionerumore

#include "tst_riduzionerumore.moc"
