// The arc's editing operations and what it tells the snapping engine beyond the plain
// snaps: the stretch and its undo, the split into segments, growth and parallel copy,
// moves, mirroring, the trace from its centre, the outline as lines, centre and box, and
// the measure text.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/qlinefex.h"
#include "scene/scene.h"
#include "tests/core/finestracurve.h"
#include "tests/testrunner.h"

#include <QTest>
#include <OgreVector.h>
#include <QUndoStack>

#include <cmath>

using namespace curvetest;

namespace tst_arcoperations {
namespace {

constexpr qreal kTol = 1e-6;

bool vicini(QPointF a, QPointF b, qreal tol = kTol)
{
    return std::abs(a.x() - b.x()) < tol && std::abs(a.y() - b.y()) < tol;
}

template <typename T>
QList<T*> figliDi(QGraphicsItem* padre)
{
    QList<T*> trovati;
    for (QGraphicsItem* figlio : padre->childItems()) {
        if (auto* t = dynamic_cast<T*>(figlio))
            trovati.append(t);
    }
    return trovati;
}

class FinestraArchi : public FinestraCurve
{
public:
    FinestraArchi()
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
        m_defaultText = new CTipoTxtRec(nullptr, this);
    }
    ~FinestraArchi() override { delete m_defaultText; }

    // Radius 10 about the item origin, the upper half, at `pos`.
    CTipoArcoRec* arco(QPointF pos = QPointF(0, 0), ArcType tipo = ::arco)
    {
        auto* a = new CTipoArcoRec(piano, this);
        a->setRadius(10);
        a->setAngoloIniziale(0);
        a->setAngoloFinale(180);
        a->setTipoArco(tipo);
        a->ricostruisciPercorso();
        a->setPos(pos);
        a->addHandles();
        return a;
    }

    CTipoLucRec* piano = nullptr;
};

class TestArcOperations : public QObject
{
    Q_OBJECT

private slots:
    // A cut beside the arc moves it; one across it swaps it for an open polygon, and one
    // undo brings the arc back.
    void stretch_data()
    {
        QTest::addColumn<QLineF>("taglio");
        QTest::addColumn<QPointF>("spostamento");
        QTest::addColumn<bool>("sostituito");
        QTest::newRow("horizontal below") << QLineF(-50, 20, 50, 20) << QPointF(0, -3) << false;
        QTest::newRow("horizontal above") << QLineF(-50, -20, 50, -20) << QPointF(0, 4) << false;
        QTest::newRow("vertical right") << QLineF(20, -50, 20, 50) << QPointF(-3, 0) << false;
        QTest::newRow("vertical left") << QLineF(-20, -50, -20, 50) << QPointF(4, 0) << false;
        QTest::newRow("across") << QLineF(0, -50, 0, 50) << QPointF() << true;
    }
    void stretch()
    {
        QFETCH(QLineF, taglio);
        QFETCH(QPointF, spostamento);
        QFETCH(bool, sostituito);
        FinestraArchi win;
        CTipoArcoRec* a = win.arco();
        const int prima = int(figliDi<CTipoSolSpezRec>(win.piano).size());
        a->stretch(taglio, 3, 4);
        const QList<CTipoSolSpezRec*> poligoni = figliDi<CTipoSolSpezRec>(win.piano);
        if (!sostituito) {
            QCOMPARE(a->pos(), spostamento);
            QCOMPARE(int(poligoni.size()), prima);
            QCOMPARE(win.undoStack->count(), 0);
            return;
        }
        QCOMPARE(a->pos(), QPointF());
        QCOMPARE(int(poligoni.size()), prima + 1);
        CTipoSolSpezRec* p = poligoni.last();
        QVERIFY(!p->chiuso());
        QCOMPARE(p->polygon().size(), kNLatiPol);
        QCOMPARE(p->pen(), a->pen());
        QVERIFY(a->deleted());
        QVERIFY(a->scene());
        QCOMPARE(win.undoStack->count(), 2);
        win.undoStack->undo();
        win.undoStack->undo();
        QVERIFY(!a->deleted());
        QVERIFY(a->isVisible());
        QVERIFY(p->deleted());
    }

    // Inside the stretch command's own entry the swap is one step of it.
    void stretchAcrossInsideOneEntry()
    {
        FinestraArchi win;
        CTipoArcoRec* a = win.arco();
        win.undoStack->beginMacro(QStringLiteral("Stretch"));
        a->stretch(QLineF(0, -50, 0, 50), 3, 4);
        win.undoStack->endMacro();
        QCOMPARE(win.undoStack->count(), 1);
        win.undoStack->undo();
        QVERIFY(!a->deleted());
        // With undo suspended the swap is done all the same, unrecorded.
        win.setSospendiUndoRedo(true);
        a->stretch(QLineF(0, -50, 0, 50), 3, 4);
        QVERIFY(a->deleted());
        QVERIFY(!a->isVisible());
        QCOMPARE(win.undoStack->index(), 0);
    }

    void separaInSegmentiFollowsTheOutline_data()
    {
        QTest::addColumn<bool>("sospeso");
        QTest::newRow("recorded") << false;
        QTest::newRow("undo suspended") << true;
    }
    void separaInSegmentiFollowsTheOutline()
    {
        QFETCH(bool, sospeso);
        FinestraArchi win;
        win.setSospendiUndoRedo(sospeso);
        CTipoArcoRec* a = win.arco(QPointF(100, 50));
        a->setPen(QPen(QColor(9, 8, 7), 2));
        const QList<QLineFEx> linee = a->convertToLines();
        QVERIFY(linee.size() > 4);
        QVERIFY(vicini(linee.first().p1(), QPointF(110, 50), 1e-9));
        QVERIFY(vicini(linee.last().p2(), QPointF(90, 50), 1e-9));
        for (const QLineFEx& l : linee)
            QVERIFY(l.length() > 0);
        a->separaInSegmenti(win.piano);
        const QList<CTipoSegRec*> segmenti = figliDi<CTipoSegRec>(win.piano);
        QCOMPARE(segmenti.size(), linee.size());
        for (int i = 0; i < segmenti.size(); ++i) {
            QVERIFY(vicini(segmenti.at(i)->getP1Scene(), linee.at(i).p1(), 1e-9));
            QVERIFY(vicini(segmenti.at(i)->getP2Scene(), linee.at(i).p2(), 1e-9));
            QCOMPARE(segmenti.at(i)->pen().color(), QColor(9, 8, 7));
        }
        QVERIFY(segmenti.last()->zValue() > segmenti.first()->zValue());
        QCOMPARE(win.undoStack->count(), sospeso ? 0 : int(linee.size()));
        QVERIFY(!a->deleted());
    }

    void growthParallelMoveAndMirror()
    {
        FinestraArchi win;
        CTipoArcoRec* a = win.arco();
        a->espandiRiduci(QPointF(5, 99));
        QCOMPARE(a->radius(), 15.0);
        QVERIFY(vicini(a->path().pointAtPercent(0), QPointF(15, 0)));
        a->elaboraParallelo(-3, false);
        QCOMPARE(a->radius(), 12.0);
        a->trasla(4, -2);
        QCOMPARE(a->pos(), QPointF(4, -2));
        // Rotation, scale and move together: the centre goes to centre + 2 · R90(p + shift).
        a->rototrasla(QPointF(0, 0), QPointF(50, 50), 90, 2);
        const QPointF atteso = QTransform().scale(2, 2).rotate(90).translate(50, 50).map(QPointF(4, -2));
        QVERIFY(vicini(a->scenePos(), atteso));
        QCOMPARE(a->parentItem(), static_cast<QGraphicsItem*>(win.piano));
        // Mirrored across the vertical line through the origin, the arc shows as its image.
        const QPointF inizio = a->mapToScene(a->path().pointAtPercent(0));
        const QPointF fine = a->mapToScene(a->path().pointAtPercent(1));
        a->inverti(QPointF(0, 0), Ogre::Vector3(0, 0, 0), true, false);
        QVERIFY(vicini(a->mapToScene(a->path().pointAtPercent(0)), QPointF(-inizio.x(), inizio.y())));
        QVERIFY(vicini(a->mapToScene(a->path().pointAtPercent(1)), QPointF(-fine.x(), fine.y())));
        QCOMPARE(a->parentItem(), static_cast<QGraphicsItem*>(win.piano));
    }

    void centreAndBox()
    {
        FinestraArchi win;
        CTipoArcoRec* a = win.arco(QPointF(100, 0));
        a->setCenter(QPointF(1, 2));
        a->ricostruisciPercorso();
        // Circular: the centre as stored.
        QCOMPARE(a->getCenter(), QPointF(1, 2));
        QCOMPARE(a->getBox(), QRectF(QPointF(91, 2), QPointF(111, 2)));
        a->setTransform(QTransform::fromScale(2, 1));
        QVERIFY(!a->isCircolare());
        const QPointF c = a->getCenter();
        // The centroid of the half-disc, in the scene: 4r/3π above the centre.
        QVERIFY2(vicini(c, QPointF(100 + 2 * 1, 2 - 4 * 10 / (3 * M_PI)), 0.05),
                 qPrintable(QStringLiteral("(%1, %2)").arg(c.x()).arg(c.y())));
    }

    // The centre snaps when the arc is asked, near it or not (the engine asks only the
    // elements under the pointer).
    void centreSnap()
    {
        FinestraArchi win;
        win.gPOG = tipoPOG();
        win.gPOG.aggancioBaricentro = true;
        CTipoArcoRec* a = win.arco(QPointF(50, 0));
        TipoSelezione tipo = kNulla;
        QPointF punto(51, 2);
        QVERIFY(a->intersecaLinea(tipo, punto, punto, 5));
        QCOMPARE(tipo, kBaricentro);
        QCOMPARE(punto, QPointF(50, 0));
        punto = QPointF(56, 0);
        QVERIFY(!a->intersecaLinea(tipo, punto, punto, 5));
    }

    void traceFromTheCentre()
    {
        FinestraArchi win;
        win.gPOG = tipoPOG();
        CTipoArcoRec* a = win.arco();
        win.gPOG.tracciamentoOrtogonale = true;
        TipoSelezione tipo = kNulla;
        QPointF punto(30.5, 12);
        QVERIFY(a->findSnap(tipo, QPointF(30, 0), punto, 5));
        QCOMPARE(tipo, kTangente);
        // Along the perpendicular at the start, as far from it as the pointer.
        QVERIFY2(vicini(punto, QPointF(30, std::sqrt(0.25 + 144)), 1e-6),
                 qPrintable(QStringLiteral("(%1, %2)").arg(punto.x()).arg(punto.y())));
        // A trace ending on the circle meets it where the segment crosses.
        QPointF incrocio;
        QVERIFY(a->findFromSnap(QPointF(30, 0), QPointF(10, 0), incrocio));
        QVERIFY(vicini(incrocio, QPointF(10, 0)));
        a->setTransform(QTransform().rotate(30).scale(2, 1));
        punto = QPointF(30.5, 12);
        QVERIFY(!a->findSnap(tipo, QPointF(30, 0), punto, 5));
        QVERIFY(!a->findFromSnap(QPointF(30, 0), QPointF(10, 0), incrocio));
    }

    void measureText_data()
    {
        QTest::addColumn<int>("computo");
        QTest::addColumn<qreal>("fattore");
        QTest::newRow("count: no text") << int(kNumero) << 0.0;
        QTest::newRow("one area") << int(kUnaSuperficie) << 1.0;
        QTest::newRow("two areas") << int(kDueSuperfici) << 2.0;
    }
    void measureText()
    {
        QFETCH(int, computo);
        QFETCH(qreal, fattore);
        FinestraArchi win;
        CTipoArcoRec* a = win.arco(QPointF(0, 0), settore);
        a->setTipoDiComputazione(TipoComputazione(computo));
        a->inserisciTestoMisure();
        const QList<CTipoTxtRec*> testi = figliDi<CTipoTxtRec>(win.piano);
        if (fattore == 0) {
            QVERIFY(testi.isEmpty());
            return;
        }
        QCOMPARE(testi.size(), 1);
        a->calcolaAreaPerimetro();
        const QString atteso = win.FormatArea().formatReal(fattore * a->area()) + QLatin1Char(' ')
                               + win.FormatArea().unitaDiMisuraStrArea();
        QCOMPARE(testi.first()->toPlainText(), atteso);
        // Half a disc of radius 10.
        QVERIFY(std::abs(a->area() - M_PI * 50) < 0.5);
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestArcOperations)

} // namespace
} // namespace tst_arcoperations

#include "tst_arcoperations.moc"
