// The cut of the sections out of the faces before a copy: what is left of a face, when
// it is discarded, and that every edge of a face still live becomes an outline.
#include "RemoveHidden/clipaggiunte.h"
#include "RemoveHidden/clippoligoni.h"
#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/tagliosezionivr.h"
#include "tests/removehidden/facceprova.h"
#include "tests/testrunner.h"

#include <QRectF>
#include <QTest>

#include <cmath>
#include <vector>

namespace tst_tagliosezionivr {
namespace {

using namespace removehidden;

Contorno3 rettangolo(const QRectF& r)
{
    return {{r.left(), r.top(), 0}, {r.right(), r.top(), 0}, {r.right(), r.bottom(), 0}, {r.left(), r.bottom(), 0}};
}

// Face records side by side, as the engine's lists hold them; freed at the end.
struct Lista {
    std::vector<PoligonoVR> voci;
    void aggiungi(const QRectF& r, int16_t cancellato = 0)
    {
        FacciaProva f({rettangolo(r)});
        f.f.cancellato = cancellato;
        voci.push_back(f.f);
        // The record copy took the arrays over.
        initPoligonoVR(f.f);
    }
    ~Lista()
    {
        for (PoligonoVR& p : voci)
            freeClipPolygon(p);
    }
    PoligonoVR* dati() { return voci.empty() ? nullptr : voci.data(); }
    int32_t numero() const { return int32_t(voci.size()); }
};

class TestTaglioSezioniVR : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { resetGlobalVR(); }

    // The face is the square 0 … 100 with every mark 0; the sections cut it.
    void taglio_data()
    {
        QTest::addColumn<QList<QRectF>>("sezioni");
        QTest::addColumn<bool>("sezioneScartata");
        QTest::addColumn<bool>("scartata");
        QTest::addColumn<double>("area");
        QTest::addColumn<int>("contorni");
        QTest::addColumn<int>("segno");

        QTest::newRow("no section: nothing happens") << QList<QRectF>{} << false << false << 10000.0 << 1 << 0;
        QTest::newRow("apart: whole, outlined") << QList<QRectF>{{200, 0, 50, 50}} << false << false << 10000.0 << 1
                                                << 1;
        QTest::newRow("over half") << QList<QRectF>{{50, -10, 100, 120}} << false << false << 5000.0 << 1 << 1;
        QTest::newRow("inside: a hole") << QList<QRectF>{{25, 25, 50, 50}} << false << false << 7500.0 << 2 << 1;
        QTest::newRow("two sections") << QList<QRectF>{{-10, -10, 35, 120}, {75, -10, 35, 120}} << false << false
                                      << 5000.0 << 1 << 1;
        QTest::newRow("covered: discarded") << QList<QRectF>{{-10, -10, 120, 120}} << false << true << 0.0 << 0 << 0;
        QTest::newRow("sliver under the minimum area")
            << QList<QRectF>{{-10, -10, 120, 109.996}} << false << true << 0.0 << 0 << 0;
        QTest::newRow("discarded section: whole, outlined")
            << QList<QRectF>{{-10, -10, 120, 120}} << true << false << 10000.0 << 1 << 1;
    }
    void taglio()
    {
        QFETCH(QList<QRectF>, sezioni);
        QFETCH(bool, sezioneScartata);
        QFETCH(bool, scartata);
        QFETCH(double, area);
        QFETCH(int, contorni);
        QFETCH(int, segno);

        Lista facce;
        facce.aggiungi(QRectF(0, 0, 100, 100));
        PoligonoVR& f = facce.voci[0];
        for (int k = 0; k < f.contorni[0].numVertici; ++k)
            f.contorni[0].vertici[k].mark = 0;
        Lista tagli;
        for (const QRectF& r : sezioni)
            tagli.aggiungi(r, sezioneScartata ? 1 : 0);

        QVERIFY(tagliaConSezioniVR(tagli.dati(), tagli.numero(), facce.dati(), facce.numero()));

        QCOMPARE(bool(f.cancellato), scartata);
        QCOMPARE(f.numContorni, contorni);
        QVERIFY2(std::fabs(clipPolygonArea(f) - area) < 1e-6, qPrintable(QString::number(clipPolygonArea(f))));
        for (int c = 0; c < f.numContorni; ++c)
            QCOMPARE(segniDi(f, c), QList<int>(f.contorni[c].numVertici, segno));
    }

    // A second cut by the same sections finds nothing more to take.
    void secondoTaglioUguale()
    {
        Lista facce;
        facce.aggiungi(QRectF(0, 0, 100, 100));
        Lista tagli;
        tagli.aggiungi(QRectF(50, -10, 100, 120));
        QVERIFY(tagliaConSezioniVR(tagli.dati(), 1, facce.dati(), 1));
        const Contorno3 dopoIlPrimo = puntiDi(facce.voci[0], 0);
        QVERIFY(tagliaConSezioniVR(tagli.dati(), 1, facce.dati(), 1));
        QCOMPARE(facce.voci[0].numContorni, 1);
        QCOMPARE(puntiDi(facce.voci[0], 0), dopoIlPrimo);
    }
};

TAVEM_TEST(TestTaglioSezioniVR)

} // namespace
} // namespace tst_tagliosezionivr

#include "tst_tagliosezionivr.moc"
