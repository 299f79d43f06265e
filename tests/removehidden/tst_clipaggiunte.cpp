// The clipper's additions: areas by direction, dropping small contours of a face, single
// vertices in and out (with their refusals) and the point-in-contour rule on the edges.
#include "RemoveHidden/clipaggiunte.h"
#include "RemoveHidden/clippoligoni.h"
#include "tests/removehidden/poligoniprova.h"
#include "tests/removehidden/uscitastandard.h"
#include "tests/testrunner.h"

#include <QTest>

#include <sys/resource.h>

namespace tst_clipaggiunte {
namespace {

using namespace poligoniprova;

// A face-like record: fields before the polygon that the additions must not touch.
struct Faccia : ClipPolygon {
    int32_t idParte = 17;
    double piano[4] = {0, 0, 1, -2};
    int16_t cancellato = 0;
    Faccia() : ClipPolygon{0, nullptr, nullptr} {}
    ~Faccia() { freeClipPolygon(*this); }
};

Punti rovescia(Punti p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

bool sanitizzato()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    // Under the memory checker every allocation and the stack go through its own mappings.
    return qEnvironmentVariable("LD_PRELOAD").contains(QLatin1String("vgpreload"));
}

// Touches stack pages now, so that no call under the address-space limit has to grow it.
void preparaStack()
{
    volatile char riserva[256 * 1024];
    for (size_t i = 0; i < sizeof riserva; i += 4096)
        riserva[i] = 1;
}

} // namespace

class TestClipAggiunte : public QObject {
    Q_OBJECT
private slots:
    void areaPerVerso()
    {
        Poligono concorde, opposto;
        aggiungi(concorde, rettangolo(0, 0, 1, 1));
        aggiungi(concorde, rettangolo(0.25, 0.25, 0.75, 0.75), 1);
        aggiungi(opposto, rettangolo(0, 0, 1, 1));
        aggiungi(opposto, rovescia(rettangolo(0.25, 0.25, 0.75, 0.75)), 1);
        QCOMPARE(clipPolygonArea(opposto), 0.75);
        QCOMPARE(clipPolygonArea(concorde), 1.25);
        QCOMPARE(clipContourArea(opposto.contorni[1]), 0.25);
        Poligono vuoto;
        QCOMPARE(clipPolygonArea(vuoto), 0.0);
        QCOMPARE(clipContourArea(ClipContour{0, nullptr}), 0.0);
    }

    void contorniPiccoli()
    {
        Faccia f;
        aggiungi(f, rettangolo(0, 0, 1, 1), 0, 1.0, 1);       // 1: below
        aggiungi(f, rettangolo(0, 0, 2, 1), 1, 2.0, 2);       // 2: exactly the minimum
        aggiungi(f, rettangolo(5, 5, 5.5, 5.5), 0, 3.0, 1);   // 0.25: below
        aggiungi(f, rettangolo(0, 0, 3, 3), 0, 4.0, 3);       // 9
        QCOMPARE(removeSmallContours(f, 2.0), 2);
        QCOMPARE(f.numContorni, 2);
        QCOMPARE(f.buchi[0], 1);
        QCOMPARE(f.buchi[1], 0);
        QCOMPARE(puntiDi(f.contorni[0]), rettangolo(0, 0, 2, 1));
        QCOMPARE(puntiDi(f.contorni[1]), rettangolo(0, 0, 3, 3));
        QCOMPARE(f.contorni[0].vertici[2].z, 2.0);
        QCOMPARE(f.contorni[1].vertici[3].mark, int16_t(3));
        QCOMPARE(f.cancellato, int16_t(0));
        QCOMPARE(f.idParte, 17);
        QCOMPARE(f.piano[3], -2.0);

        // Nothing left: the face is discarded and keeps its contours.
        QCOMPARE(removeSmallContours(f, 10.0), 0);
        QCOMPARE(f.cancellato, int16_t(1));
        QCOMPARE(f.numContorni, 2);
        // Kept faces never get their flag cleared.
        QCOMPARE(removeSmallContours(f, 0.0), 2);
        QCOMPARE(f.cancellato, int16_t(1));
    }

    void contorniPiccoliUnoONessuno()
    {
        Faccia uno;
        aggiungi(uno, rettangolo(0, 0, 1, 1));
        QCOMPARE(removeSmallContours(uno, 1.0), 1);
        QCOMPARE(uno.cancellato, int16_t(0));
        QCOMPARE(removeSmallContours(uno, 1.5), 0);
        QCOMPARE(uno.cancellato, int16_t(1));
        QCOMPARE(uno.numContorni, 1);

        Faccia nessuno;
        QCOMPARE(removeSmallContours(nessuno, 0.0), 0);
        QCOMPARE(nessuno.cancellato, int16_t(1));
    }

    void inserisciVertice()
    {
        Poligono p;
        aggiungi(p, {{0, 0}, {1, 0}, {1, 1}}, 0, 0.0, 0);
        QVERIFY(insertClipVertex(p, 0, 0, -1, -1, 5));
        QVERIFY(insertClipVertex(p, 0, 4, 9, 9, 6));
        QVERIFY(insertClipVertex(p, 0, 2, 0.5, 0, 7));
        QCOMPARE(puntiDi(p.contorni[0]), (Punti{{-1, -1}, {0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {9, 9}}));
        const ClipVertex* v = p.contorni[0].vertici;
        QCOMPARE(v[0].mark, int16_t(1));
        QCOMPARE(v[2].mark, int16_t(1));
        QCOMPARE(v[5].mark, int16_t(1));
        QCOMPARE(v[1].mark, int16_t(0));
        QCOMPARE(v[2].z, 7.0);
        // Growing one vertex at a time keeps every vertex across the reallocations.
        for (int i = 0; i < 1000; ++i)
            QVERIFY(insertClipVertex(p, 0, p.contorni[0].numVertici, i, -i, 0));
        QCOMPARE(p.contorni[0].numVertici, 1006);
        QCOMPARE(p.contorni[0].vertici[1005].x, 999.0);
        QCOMPARE(p.contorni[0].vertici[3].x, 1.0);

        // Positions and contours out of range are refused with the engine's text.
        for (auto [contorno, posizione] : {std::pair{0, -1}, std::pair{0, 1007}, std::pair{1, 0}, std::pair{-1, 0}}) {
            bool esito = true;
            const QByteArray testo = catturaFlusso(stdout, [&] { esito = insertClipVertex(p, contorno, posizione, 0, 0, 0); });
            QVERIFY(!esito);
            QCOMPARE(testo, QByteArray("Indice errato "));
            QCOMPARE(p.contorni[0].numVertici, 1006);
        }
    }

    // The reallocation is checked: when it fails the contour stays as it was.
    void inserisciSenzaMemoria()
    {
        if (sanitizzato())
            QSKIP("a memory checker serves the allocations itself");
        // 64 MB less one vertex: a block of its own mapping that fills its last page, so
        // one vertex more needs new address space.
        const int32_t n = 2 * 1024 * 1024 - 1;
        Poligono p;
        p.buchi = static_cast<int32_t*>(std::calloc(1, sizeof(int32_t)));
        p.contorni = static_cast<ClipContour*>(std::calloc(1, sizeof(ClipContour)));
        p.numContorni = 1;
        p.contorni[0].vertici = static_cast<ClipVertex*>(std::malloc(size_t(n) * sizeof(ClipVertex)));
        QVERIFY(p.contorni[0].vertici);
        p.contorni[0].numVertici = n;
        for (int32_t i = 0; i < n; ++i)
            p.contorni[0].vertici[i] = ClipVertex{double(i), 0, 0, 0};
        const ClipVertex* prima = p.contorni[0].vertici;

        rlimit vecchio{};
        QCOMPARE(getrlimit(RLIMIT_AS, &vecchio), 0);
        rlimit stretto = vecchio;
        stretto.rlim_cur = 1; // no new address space at all
        bool esito = true;
        preparaStack();
        const QByteArray errore = catturaFlusso(stderr, [&] {
            setrlimit(RLIMIT_AS, &stretto);
            esito = insertClipVertex(p, 0, 0, -1, -1, -1);
            setrlimit(RLIMIT_AS, &vecchio);
        });
        if (esito)
            QSKIP("the address-space limit did not stop the reallocation here");
        QVERIFY(errore.startsWith("gpc malloc failure: "));
        QCOMPARE(p.contorni[0].numVertici, n);
        QCOMPARE(p.contorni[0].vertici, prima);
        QCOMPARE(p.contorni[0].vertici[0].x, 0.0);
        QCOMPARE(p.contorni[0].vertici[n - 1].x, double(n - 1));
    }

    void togliVertice()
    {
        Poligono p;
        aggiungi(p, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0, 0.0, 0);
        p.contorni[0].vertici[2].mark = 4;
        QVERIFY(removeClipVertex(p, 0, 1));
        QCOMPARE(puntiDi(p.contorni[0]), (Punti{{0, 0}, {1, 1}, {0, 1}}));
        QCOMPARE(p.contorni[0].vertici[1].mark, int16_t(4));
        QVERIFY(removeClipVertex(p, 0, 2)); // the last: only the count drops
        QCOMPARE(puntiDi(p.contorni[0]), (Punti{{0, 0}, {1, 1}}));
        QCOMPARE(p.contorni[0].vertici[2].x, 0.0); // the array keeps its size and content

        for (int posizione : {2, 5, -1}) {
            bool esito = true;
            const QByteArray testo = catturaFlusso(stdout, [&] { esito = removeClipVertex(p, 0, posizione); });
            QVERIFY(!esito);
            QCOMPARE(testo, QByteArray("Indice errato "));
            QCOMPARE(p.contorni[0].numVertici, 2);
        }
    }

    void puntoNelContorno_data()
    {
        QTest::addColumn<QPointF>("punto");
        QTest::addColumn<bool>("dentro");
        QTest::newRow("centre") << QPointF(0.5, 0.5) << true;
        QTest::newRow("right edge") << QPointF(1, 0.5) << true;
        QTest::newRow("left edge") << QPointF(0, 0.5) << false;
        QTest::newRow("bottom edge") << QPointF(0.5, 0) << false;
        QTest::newRow("top edge") << QPointF(0.5, 1) << true;
        QTest::newRow("outside right") << QPointF(1.5, 0.5) << false;
        QTest::newRow("outside above") << QPointF(0.5, 1.5) << false;
    }
    void puntoNelContorno()
    {
        QFETCH(QPointF, punto);
        QFETCH(bool, dentro);
        Poligono p;
        aggiungi(p, rettangolo(0, 0, 1, 1));
        QCOMPARE(pointInClipContour(p.contorni[0], punto.x(), punto.y()), dentro);
        // The rule does not depend on the turn of the contour.
        Poligono q;
        aggiungi(q, rovescia(rettangolo(0, 0, 1, 1)));
        QCOMPARE(pointInClipContour(q.contorni[0], punto.x(), punto.y()), dentro);
    }

    void puntoNelContornoVuotoEConcavo()
    {
        QVERIFY(!pointInClipContour(ClipContour{0, nullptr}, 0, 0));
        Poligono u; // a U open at the top
        aggiungi(u, {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
        QVERIFY(pointInClipContour(u.contorni[0], 0.5, 2));
        QVERIFY(!pointInClipContour(u.contorni[0], 1.5, 2));
        QVERIFY(pointInClipContour(u.contorni[0], 2.5, 2));
        QVERIFY(pointInClipContour(u.contorni[0], 1.5, 0.5));
    }

    // Appending copies the contour (vertices, z and marks) and keeps the earlier ones,
    // also when the contour given is one of the polygon's own.
    void aggiungiContorno()
    {
        Poligono p;
        aggiungi(p, rettangolo(0, 0, 1, 1), 0, 2.0, 5);
        const ClipVertex* primo = p.contorni[0].vertici;
        QVERIFY(addClipContour(p, p.contorni[0], 1));
        QCOMPARE(p.numContorni, 2);
        QCOMPARE(p.contorni[0].vertici, primo);
        QVERIFY(p.contorni[1].vertici != primo);
        QCOMPARE(p.buchi[1], 1);
        QCOMPARE(puntiDi(p.contorni[1]), rettangolo(0, 0, 1, 1));
        QCOMPARE(p.contorni[1].vertici[3].z, 2.0);
        QCOMPARE(p.contorni[1].vertici[3].mark, int16_t(5));
        QVERIFY(addClipContour(p, ClipContour{0, nullptr}, 0));
        QCOMPARE(p.numContorni, 3);
        QVERIFY(!p.contorni[2].vertici);
    }
};

} // namespace tst_clipaggiunte

using tst_clipaggiunte::TestClipAggiunte;
TAVEM_TEST(TestClipAggiunte)
#include "tst_clipaggiunte.moc"
