// The toolbox's scene queries and diagnostics: the floor of an item, the box of a list,
// thickness entries by millimetres, terminators, the removal of the end markers a
// segment does not take, the census of items and the memory figures; and the geometry
// helpers that take or make elements.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaelementi.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "platform/system/memoriasistema.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "tests/testrunner.h"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QTest>

#include <algorithm>
#include <memory>

namespace tst_interrogazioniscena {
namespace {

// Stands in for the user: constructing it installs it as the prompter, destroying it installs null
// instead of the prompter that was there before. Two of these must therefore not overlap, and one
// has to live for as long as the code under test may ask or tell something. What is said is
// recorded, so a test can check both the wording and the number of messages.
class PrompterScena : public Prompter
{
public:
    PrompterScena() { Prompter::install(this); }
    ~PrompterScena() override { Prompter::install(nullptr); }
    void alert(const QString& message) override { avvisi << message; }
    bool question(const QString& text, const QString&) override
    {
        domande << text;
        return risposta;
    }
    QStringList avvisi;
    QStringList domande;
    // Given to each question alike; set it before calling the code that asks.
    bool risposta = true;
};

// A real main window with one floor, set up in the order document, scene, main list. addItem hands
// the floor to the scene, so tests use the raw pointer and never delete it.
class FinestraScena : public MainWindow
{
public:
    FinestraScena()
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
    }
    // The floor passed here is the one utility::lucido must find again from the segment.
    CTipoSegRec* segmento(QPointF a, QPointF b) { return new CTipoSegRec(QLineF(a, b), piano, this); }
    CTipoLucRec* piano = nullptr;
};

// The marker kinds on a segment's ends.
QList<int> markerDi(const CTipoSegRec* s)
{
    QList<int> tipi;
    for (QGraphicsItem* figlio : s->childItems()) {
        // Children of other classes fail the cast and are left out, so only markers are compared.
        if (auto* m = dynamic_cast<MyMarkerGraphicItem*>(figlio))
            tipi << m->tipoMarker();
    }
    // Sorting frees the comparison from the order of the children. Expected lists must therefore
    // be written in ascending enum value.
    std::sort(tipi.begin(), tipi.end());
    return tipi;
}

// Qt Test runs a slot once for each row of the slot with the same name plus _data. Tests that need
// a scene build their own FinestraScena, so no items pass from one test or row to the next.
class TestInterrogazioniScena : public QObject
{
    Q_OBJECT

private slots:
    void lucido()
    {
        FinestraScena win;
        CTipoSegRec* s = win.segmento({0, 0}, {10, 0});
        // A plain Qt item with no floor above it: the query has to answer null, not fail. A floor,
        // in contrast, answers with itself.
        auto* libero = new QGraphicsRectItem(0, 0, 5, 5);
        win.getScene()->addItem(libero);
        QCOMPARE(utility::lucido(s), win.piano);
        QCOMPARE(utility::lucido(win.piano), win.piano);
        QCOMPARE(utility::lucido(libero), nullptr);
        QCOMPARE(utility::lucido(nullptr), nullptr);
    }

    // Visible elements only, whatever else the list holds; nothing gives a null box.
    void boxDellaLista()
    {
        FinestraScena win;
        CTipoSegRec* a = win.segmento({0, 0}, {10, 0});
        CTipoSegRec* b = win.segmento({20, 5}, {30, 40});
        // Placed far outside the other two, as is the free rectangle at 500, so counting either by
        // mistake would visibly stretch the box.
        CTipoSegRec* nascosto = win.segmento({-100, -100}, {-90, -90});
        nascosto->setVisible(false);
        auto* libero = new QGraphicsRectItem(500, 500, 5, 5);
        win.getScene()->addItem(libero);
        const QRectF box = utility::getBoundList({a, libero, nascosto, b});
        QCOMPARE(box, a->getBox().united(b->getBox()));
        QVERIFY(utility::getBoundList({libero, nascosto}).isNull());
    }

    // Rows are measured against the table 0.13, 0.18, 0.25. For 0.2 the distances are 0.07, 0.02
    // and 0.05, so index 1 wins; 0.155 lies 0.025 from both 0.13 and 0.18, and the earlier entry
    // is expected.
    void spessoreDaMillimetri_data()
    {
        QTest::addColumn<qreal>("mm");
        QTest::addColumn<bool>("conNullo");
        QTest::addColumn<int>("indice");
        QTest::newRow("none within eps: the nearest") << 0.2 << false << 1;
        QTest::newRow("within eps") << 0.185 << false << 1;
        QTest::newRow("halfway: the first of the two") << 0.155 << false << 0;
        QTest::newRow("far above: the nearest") << 5.0 << false << 2;
        QTest::newRow("null entries skipped") << 0.13 << true << 1;
    }
    void spessoreDaMillimetri()
    {
        QFETCH(qreal, mm);
        QFETCH(bool, conNullo);
        QFETCH(int, indice);
        // Owns the entries, while the table under test holds plain pointers to them.
        std::vector<std::unique_ptr<CSpessoreLinee>> voci;
        QVector<CSpessoreLinee*> tabella;
        // A null in front moves 0.13 from index 0 to 1: null entries are passed over but still
        // hold their place in the numbering.
        if (conNullo)
            tabella << nullptr;
        for (qreal w : {0.13, 0.18, 0.25}) {
            voci.push_back(std::make_unique<CSpessoreLinee>());
            voci.back()->setHPGL2Spess(w);
            tabella << voci.back().get();
        }
        QCOMPARE(utility::indexFromMM(mm, &tabella), indice);
        // With nothing to choose from, the answer is -1 whatever the millimetres, for an empty
        // table and for a null one.
        QVector<CSpessoreLinee*> vuota;
        QCOMPARE(utility::indexFromMM(mm, &vuota), -1);
        QCOMPARE(utility::indexFromMM(mm, nullptr), -1);
    }

    void rigaTerminatore()
    {
        // Five kinds have a row of their own, 1 to 5; croce, nessuno and asterisco share row 0.
        const QList<QPair<MarkerType, int>> casi = {{freccie, 1}, {frecciepiene, 2}, {trattino, 3}, {quadrato, 4},
                                                    {cerchio, 5}, {croce, 0},        {nessuno, 0},  {asterisco, 0}};
        for (const auto& caso : casi)
            QCOMPARE(utility::getIndexFromterminator(caso.first), caso.second);
    }

    // Asked first, since it cannot be undone; the unsuitable markers go and stay gone
    // (the segment forgets them), the others stay, and the count is told.
    void terminatori_data()
    {
        QTest::addColumn<bool>("risposta");
        QTest::newRow("the user goes on") << true;
        QTest::newRow("the user stops") << false;
    }
    void terminatori()
    {
        QFETCH(bool, risposta);
        // Declared before the window, so it is destroyed after it and stays installed while the
        // window closes.
        PrompterScena prompter;
        prompter.risposta = risposta;
        FinestraScena win;
        CTipoSegRec* s = win.segmento({0, 0}, {100, 0});
        s->setTerminatore1(asterisco);
        s->setTerminatore2(freccie);
        // Markers are built from the terminators set so far, hence the setters come first.
        s->addMarkers();
        CTipoSegRec* t = win.segmento({0, 50}, {100, 50});
        t->setTerminatore1(triangolo);
        t->setTerminatore2(puntino);
        t->addMarkers();
        utility::checkTerminator(win.getScene());
        // One question for the whole scene, not one for each segment or marker.
        QCOMPARE(prompter.domande, QStringList{QStringLiteral("L'operazione non è annullabile. Proseguo?")});
        // A refusal must leave both segments as they were and report no count.
        if (!risposta) {
            QVERIFY(prompter.avvisi.isEmpty());
            QCOMPARE(markerDi(s), (QList<int>{asterisco, freccie}));
            QCOMPARE(markerDi(t), (QList<int>{triangolo, puntino}));
            return;
        }
        // The three are asterisco on the first segment and triangolo and puntino on the second;
        // freccie is the one that stays.
        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("Totali terminatori cancellati:3")});
        QCOMPARE(markerDi(s), QList<int>{freccie});
        QCOMPARE(markerDi(t), QList<int>{});
        QCOMPARE(s->getTerminatore1(), int(nessuno));
        QCOMPARE(s->getTerminatore2(), int(freccie));
        // Rebuilding the markers does not bring them back.
        t->addMarkers();
        QCOMPARE(markerDi(t), QList<int>{});
    }

    void censimento()
    {
        // Every row is printed even at zero. The comparison is exact, so the spacing after each
        // colon, which differs between rows, is part of what is checked.
        const QString vuoto = QStringLiteral(
            "**ELEMENTI GRAFICI PESENTI NELLA SCENA:0**\nPiani totali: 0\nAssi: 0\nOggetti: 0\nSegmenti: 0\nMuri: 0\n"
            "Aperture: 0\nSpezzate-Solai: 0\nOvali: 0\nArchi: 0\nSettori: 0\nImmagini: 0\nPunti aggancio: 0\n"
            "Rettangoli:0\nLuci: 0\nCamera Handle: 0\nNear/Far: 0\nCamera: 0\nTesti: 0\nScale:0\nMesh:0\nPunti:0\n"
            "DwgDxf:0\nMarker:0\nQuote:0\nHandle totali: 0\nLabel totali: 0\nAltri: 0\n");
        QCOMPARE(utility::printList({}), vuoto);

        FinestraScena win;
        CTipoSegRec* a = win.segmento({0, 0}, {10, 0});
        CTipoSegRec* nascosto = win.segmento({0, 5}, {10, 5});
        // Hidden items count in the heading's total of 7 but not in their own row, so Segmenti
        // stays at 1.
        nascosto->setVisible(false);
        auto* poligono = new CTipoSolSpezRec(QPolygonF({QPointF(0, 0), QPointF(1, 1)}), win.piano);
        auto* asse = new QGraphicsLineItem;
        // This tag is what makes a line an axis; the untagged line below ends up under Altri.
        asse->setData(0, QStringLiteral("axisY"));
        QGraphicsLineItem linea;
        QGraphicsRectItem rettangolo;
        const QString testo = utility::printList({win.piano, a, nascosto, poligono, asse, &linea, &rettangolo});
        QVERIFY(testo.startsWith(QStringLiteral("**ELEMENTI GRAFICI PESENTI NELLA SCENA:7**\nPiani totali: 1\nAssi: 1\n")));
        QVERIFY(testo.contains(QStringLiteral("\nSegmenti: 1\n")));
        QVERIFY(testo.contains(QStringLiteral("\nSpezzate-Solai: 1\n")));
        // The leftovers are listed in list order by their Qt type number: 6 is QGraphicsLineItem,
        // 3 is QGraphicsRectItem.
        QVERIFY(testo.endsWith(QStringLiteral("Altri: 2\nList Altri:\nType UNKNOW:6\nType UNKNOW:3\n")));
        // Never given a parent or a scene, so the test has to delete it; the other two plain items
        // live on the stack.
        delete asse;
    }

    void memoria()
    {
        memoriasistema::MemoriaProcesso processo;
        QVERIFY(memoriasistema::interpretaStatoProcesso(
            "Name:\ttavem\nVmRSS:\t  204800 kB\nRssAnon:\t  102400 kB\nVmSwap:\t    1024 kB\n", processo));
        QCOMPARE(processo.residente, qint64(204800) * 1024);
        // Private memory is RssAnon plus VmSwap: 102400 + 1024 = 103424 kB, then turned into
        // bytes.
        QCOMPARE(processo.privata, qint64(103424) * 1024);
        memoriasistema::MemoriaFisica fisica;
        QVERIFY(memoriasistema::interpretaMeminfo("MemTotal:       16384000 kB\nMemFree: 1 kB\nMemAvailable:    8192000 kB\n",
                                                  fisica));
        // Widened before multiplying, because 16384000 * 1024 does not fit in 32 bits.
        QCOMPARE(fisica.totale, qint64(16384000) * 1024);
        // Taken from MemAvailable; MemFree is set to 1 kB so that a mix-up would show.
        QCOMPARE(fisica.disponibile, qint64(8192000) * 1024);
        // Missing or damaged figures are refused, not read as 0.
        memoriasistema::MemoriaFisica rotta;
        QVERIFY(!memoriasistema::interpretaMeminfo("MemTotal: 12 kB\n", rotta));
        QVERIFY(!memoriasistema::interpretaMeminfo("MemTotal: x kB\nMemAvailable: 3 kB\n", rotta));
        QVERIFY(!memoriasistema::interpretaStatoProcesso("", processo));
        // This machine's own figures are there and plausible.
        QVERIFY(memoriasistema::memoriaProcesso(processo));
        QVERIFY(processo.residente > 0);
        QVERIFY(memoriasistema::memoriaFisica(fisica));
        // Real figures vary by machine and moment, so only their relations can be checked.
        QVERIFY(fisica.totale >= fisica.disponibile && fisica.disponibile > 0);
    }

    // The tolerance used is 0.1. The third row is both reversed and shifted by 0.05 at each end,
    // which still matches; a shift of 0.2 at a single end is enough to fail.
    void segmentiCoincidenti_data()
    {
        QTest::addColumn<QLineF>("altra");
        QTest::addColumn<bool>("coincidenti");
        QTest::newRow("same") << QLineF(0, 0, 100, 50) << true;
        QTest::newRow("reversed") << QLineF(100, 50, 0, 0) << true;
        QTest::newRow("within eps") << QLineF(100.05, 50, 0, -0.05) << true;
        QTest::newRow("one end off") << QLineF(0, 0, 100, 50.2) << false;
    }
    void segmentiCoincidenti()
    {
        QFETCH(QLineF, altra);
        QFETCH(bool, coincidenti);
        FinestraScena win;
        CTipoSegRec* a = win.segmento({0, 0}, {100, 50});
        CTipoSegRec* b = win.segmento(altra.p1(), altra.p2());
        QCOMPARE(SegmentiCoincidentiDbl(a, b, 0.1), coincidenti);
        // Swapping the arguments must not change the answer.
        QCOMPARE(SegmentiCoincidentiDbl(b, a, 0.1), coincidenti);
    }

    void elementiCostruiti()
    {
        FinestraScena win;
        auto* arco = new CTipoArcoRec(win.piano, &win);
        // The helper fills the arc it is handed and returns that same pointer, so no second item
        // is created.
        QCOMPARE(MemorizzaArcoCm(QPointF(10, 20), 5, 30, 90, arco), arco);
        QCOMPARE(arco->center(), QPointF(10, 20));
        QCOMPARE(arco->radius(), 5.0);
        QCOMPARE(arco->angoloIniziale(), 30.0);
        QCOMPARE(arco->fill(), nullptr);
        QPainterPath atteso;
        // The square around the circle: centre (10, 20) less radius 5 gives the corner (5, 15),
        // and the side is twice the radius.
        const QRectF quadro(5, 15, 10, 10);
        atteso.arcMoveTo(quadro, 30);
        // The 90 is a sweep, not an end angle: the arc runs from 30 to 120 degrees. Without the
        // arcMoveTo before it, the path would also hold a line from the origin to the arc's start.
        atteso.arcTo(quadro, 30, 90);
        QCOMPARE(arco->path(), atteso);

        const QPolygonF punti({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)});
        // This helper makes a new item with no parent, so the caller owns it and must free it.
        std::unique_ptr<CTipoSolSpezRec> spezzata(MemorizzaSpezzataRec(punti));
        QCOMPARE(spezzata->parentItem(), nullptr);
        QCOMPARE(spezzata->polygon(), punti);
        QCOMPARE(spezzata->fill(), nullptr);
    }
};

TAVEM_TEST(TestInterrogazioniScena)

} // namespace
} // namespace tst_interrogazioniscena

#include "tst_interrogazioniscena.moc"
