// The bucket fill called as the plan's bucket tools call it: the region around a click,
// bounded by the floor's elements, becomes one polygon under one undo entry.
#include "core/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/contornosecchiello.h"
#include "scene/secchiello.h"
#include "tests/mesh/finestramesh.h"
#include "tests/scene/contorniprova.h"
#include "tests/testrunner.h"

#include <QTest>
#include <QUndoStack>

namespace tst_secchiello {
namespace {

using contorniProva::stessoContorno;

constexpr qreal kRaggio = 1000;
constexpr qreal kScarto = 1e-6;

using Linee = QList<QLineF>;

Linee quadrato(qreal l, qreal h)
{
    return {QLineF(0, 0, l, 0), QLineF(l, 0, l, h), QLineF(l, h, 0, h), QLineF(0, h, 0, 0)};
}

QList<CTipoSolSpezRec*> poligoni(CTipoLucRec* piano)
{
    QList<CTipoSolSpezRec*> trovati;
    for (QGraphicsItem* figlio : piano->childItems())
        if (auto* p = dynamic_cast<CTipoSolSpezRec*>(figlio); p && p->isVisible())
            trovati.append(p);
    return trovati;
}

class Pianta : public FinestraMesh
{
public:
    explicit Pianta(const Linee& linee)
    {
        for (const QLineF& l : linee)
            new CTipoSegRec(l, piano, this);
    }

    // As the scene does on the mouse release of its bucket tool.
    bool riempi(QPointF click)
    {
        Secchiello secchiello(this);
        secchiello.setRaggiXY(kRaggio, kRaggio);
        return secchiello.SubRiempiConSpezzata(click);
    }
};

class TestSecchiello : public QObject
{
    Q_OBJECT

private slots:
    // Four segments around the click: the square's corners, starting from the right end
    // of the side that the vertical line meets nearest, in one entry that one undo takes
    // back; the window's flags are as they were.
    void squareAroundTheClickBecomesOnePolygon()
    {
        Pianta win(quadrato(1000, 600));
        win.setSospendiUndoRedo(true);
        win.gPOG.selUltimoElem = true;
        QVERIFY(win.riempi(QPointF(500, 100)));
        const auto trovati = poligoni(win.piano);
        QCOMPARE(trovati.size(), 1);
        QCOMPARE(trovati.first()->getScenePolygon(),
                 QPolygonF({QPointF(1000, 0), QPointF(1000, 600), QPointF(0, 600), QPointF(0, 0)}));
        QCOMPARE(trovati.first()->mz, QList<qreal>(4, 0.0));
        QCOMPARE(trovati.first()->tipo3D(), dueDim);
        QCOMPARE(trovati.first()->pendenzaSol(), win.defaultPolygon()->pendenzaSol());
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Secchiello"));
        QVERIFY(win.sospendiUndoRedo());
        QVERIFY(win.gPOG.selUltimoElem);
        // Near the bottom side, the trace starts from it.
        win.riempi(QPointF(500, 500));
        QCOMPARE(poligoni(win.piano).last()->getScenePolygon().first(), QPointF(1000, 600));

        win.undoStack->undo();
        win.undoStack->undo();
        QVERIFY(poligoni(win.piano).isEmpty());
    }

    void regionsAroundTheClick_data()
    {
        QTest::addColumn<Linee>("linee");
        QTest::addColumn<QPointF>("click");
        QTest::addColumn<QPolygonF>("atteso");
        const QPolygonF stanza({QPointF(0, 0), QPointF(1000, 0), QPointF(1000, 600), QPointF(0, 600)});

        Linee aperto = quadrato(1000, 600);
        aperto[1] = QLineF(1000, 0, 1000, 599.5);
        QTest::newRow("ends missing by less than 1 cm")
            << aperto << QPointF(500, 100)
            << QPolygonF({QPointF(0, 0), QPointF(1000, 0), QPointF(1000, 599.5), QPointF(0, 600)});
        QTest::newRow("dangling line") << quadrato(1000, 600) + Linee{QLineF(500, 600, 500, 400)}
                                       << QPointF(200, 100) << stanza;
        Linee isola = quadrato(1000, 600);
        for (const QLineF& l : quadrato(100, 100))
            isola.append(l.translated(200, 50));
        QTest::newRow("island between click and room") << isola << QPointF(250, 300) << stanza;
        QTest::newRow("two rooms") << quadrato(1000, 600) + Linee{QLineF(400, 0, 400, 600)} << QPointF(700, 300)
                                   << QPolygonF({QPointF(400, 0), QPointF(1000, 0), QPointF(1000, 600),
                                                 QPointF(400, 600)});
        QTest::newRow("click outside") << quadrato(1000, 600) << QPointF(1500, 300) << QPolygonF();
        QTest::newRow("open outline") << Linee{QLineF(0, 0, 1000, 0), QLineF(1000, 0, 1000, 600),
                                               QLineF(1000, 600, 0, 600)}
                                      << QPointF(500, 300) << QPolygonF();
        QTest::newRow("nothing drawn") << Linee{} << QPointF(0, 0) << QPolygonF();
    }

    void regionsAroundTheClick()
    {
        QFETCH(Linee, linee);
        QFETCH(QPointF, click);
        QFETCH(QPolygonF, atteso);
        Pianta win(linee);
        QCOMPARE(win.riempi(click), !atteso.isEmpty());
        const auto trovati = poligoni(win.piano);
        // A click that finds nothing leaves the history as it was.
        QCOMPARE(win.undoStack->count(), atteso.isEmpty() ? 0 : 1);
        QCOMPARE(trovati.size(), atteso.isEmpty() ? 0 : 1);
        if (!atteso.isEmpty())
            QVERIFY2(stessoContorno(trovati.first()->getScenePolygon(), atteso, kScarto),
                     qPrintable(QDebug::toString(trovati.first()->getScenePolygon())));
        // The temporary lines never reach the floor.
        QCOMPARE(win.piano->childItems().size(), linee.size() + trovati.size());
    }

    // Elements outside the search rectangle take no part; hidden ones neither.
    void onlyVisibleElementsNearTheClickBound()
    {
        Pianta win(quadrato(1000, 600));
        auto* lontano = new CTipoSegRec(QLineF(500, 5000, 500, -5000), win.piano, &win);
        lontano->setVisible(false);
        Secchiello secchiello(&win);
        secchiello.setRaggiXY(10, 10);
        QVERIFY(!secchiello.SubRiempiConSpezzata(QPointF(500, 300)));
        secchiello.setRaggiXY(800, 800);
        QVERIFY(secchiello.SubRiempiConSpezzata(QPointF(300, 300)));
        QVERIFY(stessoContorno(poligoni(win.piano).first()->getScenePolygon(),
                               QPolygonF({QPointF(0, 0), QPointF(1000, 0), QPointF(1000, 600), QPointF(0, 600)}),
                               kScarto));
    }

    // Crossing lines are split where they cross, once for both, and the pieces keep
    // running left to right.
    void crossingLinesSplitAtTheSamePoint()
    {
        const Linee pezzi = contornoSecchiello::spezzaAgliIncroci({QLineF(100, 0, 0, 100), QLineF(0, 0, 100, 100)});
        QCOMPARE(pezzi.size(), 4);
        for (const QLineF& p : pezzi) {
            QVERIFY(p.x1() < p.x2());
            QVERIFY(p.p1() == QPointF(50, 50) || p.p2() == QPointF(50, 50));
        }
        // A chain hanging from the square goes, link after link.
        const Linee potati =
            contornoSecchiello::togliEstremiLiberi(quadrato(10, 10) + Linee{QLineF(10, 10, 20, 20), QLineF(20, 20, 30, 20)});
        QCOMPARE(potati.size(), 4);
    }
};

TAVEM_TEST(TestSecchiello)

} // namespace
} // namespace tst_secchiello

#include "tst_secchiello.moc"
