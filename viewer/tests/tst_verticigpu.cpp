// The points as they go to GL: every point once with its colour bytes, neighbours
// next to each other, file order kept within a cell.
#include "clouddata.h"
#include "runner.h"
#include "verticigpu.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <tuple>

namespace {

// A block's vertex array: colours as the loaders store them (channel / 256, alpha 1).
struct Blocco
{
    std::vector<float> v;
    void aggiungi(float x, float y, float z, int r, int g, int b)
    {
        v.insert(v.end(), {x, y, z, r / 256.0f, g / 256.0f, b / 256.0f, 1.0f});
    }
    int punti() const { return int(v.size()) / CloudData::floatsPerPoint; }
    std::vector<VerticeGpu> riempi() const
    {
        std::vector<VerticeGpu> out(static_cast<std::size_t>(punti()));
        verticigpu::riempi(v.data(), punti(), CloudData::floatsPerPoint, out.data());
        return out;
    }
};

auto chiave(const VerticeGpu &p)
{
    return std::make_tuple(p.x, p.y, p.z, p.colore[0], p.colore[1], p.colore[2], p.colore[3]);
}

} // namespace

class TestVerticiGpu : public QObject
{
    Q_OBJECT

private slots:
    void ogniPuntoUnaVoltaConISuoiColori();
    void viciniInsieme();
    void unaCellaTieneLOrdineDelFile();
    void coordinateNonFiniteNonSiPerdono();
    void passoDelCampione_data();
    void passoDelCampione();
    void campioneUniformeNelloSpazio();
};

void TestVerticiGpu::ogniPuntoUnaVoltaConISuoiColori()
{
    Blocco blocco;
    std::mt19937 caso(3);
    std::uniform_real_distribution<float> u(-50.0f, 50.0f);
    std::uniform_int_distribution<int> canale(0, 255);
    std::vector<VerticeGpu> attesi;
    for (int i = 0; i < 5000; ++i) {
        const float x = u(caso), y = u(caso), z = u(caso) / 10;
        const int r = canale(caso), g = canale(caso), b = canale(caso);
        blocco.aggiungi(x, y, z, r, g, b);
        attesi.push_back({x, y, z, {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), 255}});
    }
    std::vector<VerticeGpu> out = blocco.riempi();
    auto minore = [](const VerticeGpu &a, const VerticeGpu &b) { return chiave(a) < chiave(b); };
    std::sort(out.begin(), out.end(), minore);
    std::sort(attesi.begin(), attesi.end(), minore);
    QVERIFY(std::equal(out.begin(), out.end(), attesi.begin(), attesi.end(),
                       [](const VerticeGpu &a, const VerticeGpu &b) { return chiave(a) == chiave(b); }));
}

void TestVerticiGpu::viciniInsieme()
{
    // Two clusters at the ends of the box, the file alternating between them: in the
    // buffer each cluster is one run.
    Blocco blocco;
    for (int i = 0; i < 1000; ++i) {
        const float d = float(i % 10) / 100;
        blocco.aggiungi(d, d, d, 255, 0, 0);
        blocco.aggiungi(100 - d, 100 - d, 100 - d, 0, 0, 255);
    }
    const std::vector<VerticeGpu> out = blocco.riempi();
    int cambi = 0;
    for (std::size_t i = 1; i < out.size(); ++i)
        cambi += (out[i].x < 50) != (out[i - 1].x < 50);
    QCOMPARE(cambi, 1);
}

void TestVerticiGpu::unaCellaTieneLOrdineDelFile()
{
    // Points of one place (a box of no size) come out in the file's order: among points
    // of equal depth the first drawn shows, as before.
    Blocco blocco;
    for (int i = 0; i < 300; ++i)
        blocco.aggiungi(7, -3, 2, i % 256, i / 256, 0);
    const std::vector<VerticeGpu> out = blocco.riempi();
    for (int i = 0; i < 300; ++i)
        QCOMPARE(out[std::size_t(i)].colore[0] + 256 * out[std::size_t(i)].colore[1], i);
}

void TestVerticiGpu::coordinateNonFiniteNonSiPerdono()
{
    Blocco blocco;
    const float inf = std::numeric_limits<float>::infinity();
    blocco.aggiungi(1, 2, 3, 10, 20, 30);
    blocco.aggiungi(inf, 0, 0, 1, 1, 1);
    blocco.aggiungi(0, -inf, 5, 2, 2, 2);
    blocco.aggiungi(4, 5, 6, 40, 50, 60);
    const std::vector<VerticeGpu> out = blocco.riempi();
    QCOMPARE(int(out.size()), 4);
    int colori = 0;
    for (const VerticeGpu &p : out)
        colori += p.colore[0];
    QCOMPARE(colori, 10 + 1 + 2 + 40);
    // An empty block writes nothing.
    verticigpu::riempi(nullptr, 0, CloudData::floatsPerPoint, nullptr);
}

void TestVerticiGpu::passoDelCampione_data()
{
    QTest::addColumn<long long>("totale");
    QTest::addColumn<int>("budget");
    QTest::addColumn<int>("passo");
    QTest::newRow("nessun punto") << 0LL << 250000 << 1;
    QTest::newRow("proprio il budget") << 250000LL << 250000 << 1;
    QTest::newRow("un punto oltre") << 250001LL << 250000 << 2;
    QTest::newRow("un milione") << 1000000LL << 250000 << 4;
    QTest::newRow("dieci milioni") << 10000000LL << 250000 << 40;
    QTest::newRow("budget nullo: tutti") << 1000000LL << 0 << 1;
    QTest::newRow("passo oltre un int") << (1LL << 40) << 1 << std::numeric_limits<int>::max();
}

void TestVerticiGpu::passoDelCampione()
{
    QFETCH(long long, totale);
    QFETCH(int, budget);
    QFETCH(int, passo);
    QCOMPARE(verticigpu::passoCampione(totale, budget), passo);
}

void TestVerticiGpu::campioneUniformeNelloSpazio()
{
    // The file holds the left half of a slab first, then the right half, and within each
    // half dense and sparse corners: every region keeps its share of the subset, where
    // a prefix of the file or of the buffer would leave the right half out.
    Blocco blocco;
    std::mt19937 caso(5);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    for (float meta : {0.0f, 50.0f})
        for (int i = 0; i < 20000; ++i) {
            const bool denso = i % 4 != 0;
            const float x = meta + (denso ? u(caso) * 10 : 10 + u(caso) * 40);
            blocco.aggiungi(x, u(caso) * 50, u(caso), 0, 0, 0);
        }
    const std::vector<VerticeGpu> tutti = blocco.riempi();
    const int passo = 8;
    const std::vector<VerticeGpu> scelti = verticigpu::campione(tutti.data(), int(tutti.size()), passo);
    QCOMPARE(int(scelti.size()), (int(tutti.size()) + passo - 1) / passo);
    // Strips 10 wide across the slab: 1250 points in a sparse one, 15000 in a dense one.
    auto regione = [](const VerticeGpu &p) { return std::min(int(p.x / 10), 9); };
    std::vector<int> nelTutto(10, 0), nelCampione(10, 0);
    for (const VerticeGpu &p : tutti)
        ++nelTutto[std::size_t(regione(p))];
    for (const VerticeGpu &p : scelti)
        ++nelCampione[std::size_t(regione(p))];
    for (std::size_t r = 0; r < nelTutto.size(); ++r) {
        const double atteso = nelTutto[r] / double(passo);
        QVERIFY2(std::abs(nelCampione[r] - atteso) <= 0.1 * atteso + 3,
                 qPrintable(QStringLiteral("region %1: %2 of %3").arg(r).arg(nelCampione[r]).arg(nelTutto[r])));
    }
    // The last point of a block counts as well when the step lands on it.
    const std::vector<VerticeGpu> tre = verticigpu::campione(tutti.data(), 7, 3);
    QCOMPARE(int(tre.size()), 3);
    QCOMPARE(tre.back().x, tutti[6].x);
}

NUBILO_TEST(TestVerticiGpu)
#include "tst_verticigpu.moc"
