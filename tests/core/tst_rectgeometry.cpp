// The rectangle's grips, labels, elevations, measure texts, explosion, stretch and
// growth through the scene's size appliers.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/labelgraphics.h"
#include "scene/qlinefex.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/core/finestracurve.h"
#include "tests/testrunner.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QUndoStack>

#include <cmath>

using namespace curvetest;

namespace tst_rectgeometry {
namespace {

// Absolute and per axis, in the units of the points compared. The coordinates used here stay in
// the tens and hundreds, so the bound absorbs rounding and still catches a real shift.
constexpr qreal kTolleranza = 1e-9;

bool vicini(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < kTolleranza && std::abs(a.y() - b.y()) < kTolleranza;
}

// The same line whichever way it runs.
bool stessaLinea(const QLineF& a, const QLineF& b)
{
    // Both pairings are tried because a segment may run from either end: a side expected as corner
    // 0 to corner 1 also matches one drawn from 1 to 0. Each pairing needs both of its ends to
    // agree, so sharing one corner is not enough.
    return (vicini(a.p1(), b.p1()) && vicini(a.p2(), b.p2())) || (vicini(a.p1(), b.p2()) && vicini(a.p2(), b.p1()));
}

// A window whose scene holds floors; they leave the scene before it goes.
struct Pianta {
    // Declared before the list of floors and destroyed after the destructor body has run, so the
    // scene still exists while the floors are being taken out of it.
    FinestraCurve win;
    // The position in this list is the floor number that `rettangolo` and `figli` take; both use
    // `at()`, so the number must be below the `quanti` given to the constructor.
    QList<CTipoLucRec*> piani;

    explicit Pianta(int quanti = 1)
    {
        for (int i = 0; i < quanti; ++i) {
            auto* piano = new CTipoLucRec(nullptr);
            piano->setMyDocument(&win);
            win.getScene()->addItem(piano);
            win.mainHdl.append(piano);
            piani << piano;
        }
        win.pnAtt = 0;
        // The expected texts are written with a point, as in "200.0", so the separator is fixed
        // for lengths, areas and volumes alike before any label or measure text is made.
        win.FormatLunghezza().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        win.FormatArea().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        win.FormatVolume().setSeparatoreDecimaleUscita(QLatin1Char('.'));
    }
    // While an item is in a scene, the scene owns it. `removeItem` hands ownership back, which
    // makes the delete here the single one. Deleting a floor also deletes its child items, so the
    // rectangles and whatever was put beside them need no cleanup in the tests.
    ~Pianta()
    {
        for (CTipoLucRec* piano : piani) {
            win.getScene()->removeItem(piano);
            delete piano;
        }
    }

    // A rectangle w × h centred on `centro`, normalised as the tool leaves it.
    CTipoRetRec* rettangolo(QPointF centro, qreal w, qreal h, int piano = 0)
    {
        auto* r = new CTipoRetRec(piani.at(piano), &win);
        // The rect is symmetric about the item's own origin, so `pos()` is also its centre. For
        // example, centre (50, 30) with 100 × 60 covers (0, 0) to (100, 60) on the floor.
        r->setRect(QRectF(-w / 2, -h / 2, w, h));
        r->setPos(centro);
        return r;
    }

    // Looks at direct children only and keeps the order of `childItems()`, which for siblings of
    // equal Z is the order of insertion. The explosion test compares by position and relies on
    // that.
    template <typename T>
    QList<T*> figli(int piano = 0) const
    {
        QList<T*> trovati;
        const auto lista = piani.at(piano)->childItems();
        for (QGraphicsItem* figlio : lista) {
            if (auto* t = dynamic_cast<T*>(figlio))
                trovati << t;
        }
        return trovati;
    }
};

QSizeF misuraScena(CTipoRetRec& r)
{
    // Measures along the sides of the mapped polygon, corner 0 to 1 for the width and 1 to 2 for
    // the height. A bounding box would grow with a rotation; these lengths do not, while a scaling
    // in the transform does show in them.
    const QPolygonF p = r.getRectPolygonScene();
    return QSizeF(QLineF(p.at(0), p.at(1)).length(), QLineF(p.at(1), p.at(2)).length());
}

QStringList testiEtichette(const CTipoRetRec& r)
{
    // One slot per label index, so the answer does not depend on the order of the children. A
    // label that is absent leaves its slot empty, and grips or labels with an index outside 0 to 2
    // are passed over.
    QStringList testi = {QString(), QString(), QString()};
    const auto figli = r.childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* etichetta = dynamic_cast<LabelGraphics*>(figlio);
        if (etichetta && etichetta->index() >= 0 && etichetta->index() < 3)
            testi[etichetta->index()] = etichetta->toPlainText();
    }
    return testi;
}

// Qt Test runs each private slot as a test, and a slot ending in `_data` supplies the rows for the
// slot of the same name. Every test builds its own `Pianta`, so nothing carries over from one row
// to the next. As the class is declared in a .cpp file, its moc output has to be included at the
// end.
class TestRectGeometry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // ---- grips ------------------------------------------------------------------------------

    void gripsStandOnTheSidesAndCorners()
    {
        // The grips are requested three times on purpose: repeated calls must leave nine, not add
        // a second set. The expected points follow the grip index: centre, left, right, top,
        // bottom, then the corners clockwise from the top left.
        Pianta p;
        CTipoRetRec* r = p.rettangolo(QPointF(0, 0), 100, 50);
        r->addHandles();
        r->assicuraGrip();
        r->addHandles();
        const QPointF attese[] = {{0, 0},     {-50, 0},  {50, 0},  {0, -25}, {0, 25},
                                  {-50, -25}, {50, -25}, {50, 25}, {-50, 25}};
        // Checked before the loop, since a failed QCOMPARE leaves the test and no missing grip is
        // then dereferenced.
        QCOMPARE(r->totalHandles(), 9);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(r->getIndexHandle(i)->pos(), attese[i]);
        QCOMPARE(r->getIndexHandle(0)->pen().color(), handleOriginColor);
        // Counts the handle items actually hanging from the rectangle. The total above could be
        // right while stale grips remained as children.
        int grip = 0;
        for (QGraphicsItem* figlio : r->childItems())
            grip += figlio->type() == tipoItem(TYPE_HANDLE) ? 1 : 0;
        QCOMPARE(grip, 9);
    }

    void draggedGripsReshapeAndNormalise_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QRectF>("atteso");
        // the rectangle (-50, -25, 100, 50)
        QTest::newRow("left side past the right one") << int(CTipoRetRec::kGripSinistra) << QPointF(80, 3)
                                                      << QRectF(50, -25, 30, 50);
        // A side grip takes one coordinate of the point and ignores the other: the top goes from
        // -25 to 0, so the height falls from 50 to 25, and x = 9 changes nothing.
        QTest::newRow("top side down") << int(CTipoRetRec::kGripAlto) << QPointF(9, 0) << QRectF(-50, 0, 100, 25);
        // The opposite corner (-50, -25) stays fixed. The dragged one lands above and to the left
        // of it, so the two swap roles and the result is 10 × 5 from (-60, -30), with no negative
        // size.
        QTest::newRow("corner past the opposite one") << int(CTipoRetRec::kGripBassoDestra) << QPointF(-60, -30)
                                                      << QRectF(-60, -30, 10, 5);
        // Both edges shift by the point, since the centre started at (0, 0): -50 + 5 = -45 and -25
        // + 7 = -18, with the size kept.
        QTest::newRow("centre moves it whole") << int(CTipoRetRec::kGripCentro) << QPointF(5, 7)
                                               << QRectF(-45, -18, 100, 50);
    }
    void draggedGripsReshapeAndNormalise()
    {
        QFETCH(int, indice);
        QFETCH(QPointF, a);
        QFETCH(QRectF, atteso);
        Pianta p;
        CTipoRetRec* r = p.rettangolo(QPointF(0, 0), 100, 50);
        r->addHandles();
        r->assicuraGrip();
        r->handlePositionChange(QPointF(), a, r->getIndexHandle(indice));
        // During the drag the rect alone changes and may sit off centre; the item's position is
        // brought back under it by `aggiornaPos` below.
        QCOMPARE(r->rect(), atteso);
        // the labels follow the drag
        QCOMPARE(testiEtichette(*r).at(CTipoRetRec::kEtichettaBase), p.win.FormatLunghezza().formatReal(atteso.width()));
        // the release recentres it on its origin, where it stands
        r->aggiornaPos();
        // Traced for the first row: the rect (50, -25, 30, 50) becomes position (65, 0) with the
        // rect (-15, -25, 30, 50). Recentring changes the local coordinates of the sides, so the
        // grips are refreshed before one is read; the top left grip must still be at (50, -25) in
        // the scene.
        r->updateHandles();
        QCOMPARE(r->pos(), atteso.center());
        QCOMPARE(r->rect(), QRectF(-atteso.width() / 2, -atteso.height() / 2, atteso.width(), atteso.height()));
        QCOMPARE(r->center(), QPointF(0, 0));
        QCOMPARE(r->getIndexHandle(CTipoRetRec::kGripAltoSinistra)->scenePos(), atteso.topLeft());
    }

    // ---- labels ------------------------------------------------------------------------------

    void labelsShowTheSceneMeasures()
    {
        Pianta p;
        CTipoRetRec* r = p.rettangolo(QPointF(0, 0), 100, 50);
        // The scaling sits in the transform, not in the rect, so labels that read the rect would
        // say 100 and 50. In the scene the sides are 200 and 100, the perimeter 600 and the area
        // 20000.
        r->setTransform(QTransform::fromScale(2, 2));
        r->updateLabels();
        QStringList testi = testiEtichette(*r);
        QCOMPARE(testi.at(CTipoRetRec::kEtichettaBase), QStringLiteral("200.0"));
        QCOMPARE(testi.at(CTipoRetRec::kEtichettaAltezza), QStringLiteral("100.0"));
        QCOMPARE(testi.at(CTipoRetRec::kEtichettaMisure),
                 QStringLiteral("Perimetro: 600.0\nArea     : ") + p.win.FormatArea().formatReal(20000));
        QCOMPARE(r->area(), 20000.0);
        // labels removed are made again, three of them
        r->eliminaOggettiFigli();
        r->updateLabels();
        // An exact count, so labels that were made twice fail here as well as labels that were not
        // made again.
        int etichette = 0;
        for (QGraphicsItem* figlio : r->childItems())
            etichette += figlio->type() == tipoItem(TYPE_LABEL) ? 1 : 0;
        QCOMPARE(etichette, 3);
    }

    // ---- the solid ------------------------------------------------------------------------------

    void solidElevations_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<qreal>("quotaCalcolata");
        QTest::addColumn<qreal>("minimo");
        QTest::addColumn<qreal>("massimo");
        // With the floor at 300, base 20 and height 100, the box gives 300 + 20 + 100 = 420. The
        // range from `minZ` to `maxZ` is 20 to 120, without the floor's elevation.
        QTest::newRow("box") << int(prisma) << 420.0 << 20.0 << 120.0;
        // The pyramid's elevation leaves its height out, 300 + 20 = 320, though its range still
        // reaches 120.
        QTest::newRow("pyramid") << int(piramide) << 320.0 << 20.0 << 120.0;
        // A flat rectangle answers with an inverted range, the largest value as minimum and its
        // negative as maximum. Merging it into a running minimum and maximum therefore changes
        // neither. Its computed elevation still adds the height.
        QTest::newRow("flat") << int(dueDim) << 420.0 << _MAX_REAL_ << -_MAX_REAL_;
    }
    void solidElevations()
    {
        QFETCH(int, tipo);
        QFETCH(qreal, quotaCalcolata);
        QFETCH(qreal, minimo);
        QFETCH(qreal, massimo);
        Pianta p;
        p.piani.first()->setQuotaLuc(300);
        CTipoRetRec* r = p.rettangolo(QPointF(0, 0), 100, 50);
        r->setTipo3D(tipo);
        r->setQuota(20);
        r->setAltezza(100);
        QCOMPARE(r->calcolaQuota(), quotaCalcolata);
        QCOMPARE(r->minZ(), minimo);
        QCOMPARE(r->maxZ(), massimo);
        r->scalaDimensioni(2);
        // Scaling by 2 takes a solid's base from 20 to 40 and its height from 100 to 200. The flat
        // rectangle keeps both values.
        QCOMPARE(r->quota(), tipo == dueDim ? 20.0 : 40.0);
        r->traslaZ(10, true);
        // The same move of 10 goes to different fields: a solid gets it in its height, 200 + 10 =
        // 210, with the base still at 40; a flat rectangle gets it in its base, 20 + 10 = 30, with
        // the height still at 100.
        QCOMPARE(r->altezza(), tipo == dueDim ? 100.0 : 210.0);
        QCOMPARE(r->quota(), tipo == dueDim ? 30.0 : 40.0);
    }

    // ---- measure texts ---------------------------------------------------------------------------

    void measureTexts_data()
    {
        QTest::addColumn<int>("solido");
        QTest::addColumn<int>("computazione");
        QTest::addColumn<qreal>("valore");
        QTest::addColumn<int>("grandezza"); // 0 length, 1 area, 2 volume
        // 200 × 100, height 300
        const qreal facce = 200 * std::hypot(300.0, 50.0) + 100 * std::hypot(300.0, 100.0);
        // A third of the box: 200 × 100 × 300 / 3.
        QTest::newRow("pyramid volume") << int(piramide) << int(kVolume) << 2000000.0 << 2;
        QTest::newRow("box volume") << int(prisma) << int(kVolume) << 6000000.0 << 2;
        // Zero although the height is set to 300: the height counts towards a volume only when the
        // rectangle is a solid.
        QTest::newRow("flat volume") << int(dueDim) << int(kVolume) << 0.0 << 2;
        // Each pair of opposite triangles adds up to base × slant height. The slant over the side
        // of 200 spans half the depth, hypot(300, 50), and the one over the side of 100 spans
        // hypot(300, 100).
        QTest::newRow("pyramid sides: the faces of the solid") << int(piramide) << int(kSuperficiFianchi) << facce << 1;
        // Perimeter 600 times height 300 plus one base of 20000, so 200000. The base is counted
        // once, here and in the row below.
        QTest::newRow("box whole surface") << int(prisma) << int(kSuperficieTotale) << 600.0 * 300 + 20000 << 1;
        QTest::newRow("box both surfaces") << int(prisma) << int(kDueSuperfici) << 600.0 * 300 + 20000 << 1;
        QTest::newRow("pyramid top") << int(piramide) << int(kSupSuperiore) << 0.0 << 1;
        QTest::newRow("length") << int(dueDim) << int(kLunghezza) << 600.0 << 0;
        QTest::newRow("no kind: the area") << int(dueDim) << int(kNiente) << 20000.0 << 1;
    }
    void measureTexts()
    {
        QFETCH(int, solido);
        QFETCH(int, computazione);
        QFETCH(qreal, valore);
        QFETCH(int, grandezza);
        Pianta p;
        // Made without a parent item, so the test owns it: it is deleted at the end and the
        // pointer is cleared before the window itself is destroyed.
        p.win.m_defaultText = new CTipoTxtRec(nullptr, &p.win);
        CTipoRetRec* r = p.rettangolo(QPointF(150, 80), 200, 100);
        r->setTipo3D(solido);
        r->setAltezza(300);
        r->setTipoDiComputazione(computazione);
        r->inserisciTestoMisure();
        const QList<CTipoTxtRec*> testi = p.figli<CTipoTxtRec>();
        QCOMPARE(testi.size(), 1);
        // The formatter and the unit text must be picked by the same quantity, as the expected
        // string joins the two with a space.
        const MyFormatter& f = grandezza == 0 ? p.win.FormatLunghezza()
                               : grandezza == 1 ? p.win.FormatArea()
                                                : p.win.FormatVolume();
        const QString unita = grandezza == 0 ? f.unitaDiMisuraStr()
                              : grandezza == 1 ? f.unitaDiMisuraStrArea()
                                               : f.unitaDiMisuraStrVolume();
        QCOMPARE(testi.first()->toPlainText(), f.formatReal(valore) + QLatin1Char(' ') + unita);
        CTipoTxtRec* t = testi.first();
        // The text's own box is multiplied by k to get its size in the scene. Its position plus
        // half that size must fall on the rectangle's centre, (150, 80), so the text is centred
        // there and does not start there.
        const qreal k = 100 / p.win.pixelCm();
        const QRectF b = t->boundingRect();
        QVERIFY(std::abs(t->pos().x() + b.width() * k / 2 - 150) < 1e-9);
        QVERIFY(std::abs(t->pos().y() + b.height() * k / 2 - 80) < 1e-9);
        // Inserting the measure text leaves nothing on the undo stack.
        QCOMPARE(p.win.undoStack->count(), 0);
        // counted elements get no text
        r->setTipoDiComputazione(kNumero);
        r->inserisciTestoMisure();
        // Still one: the text from the first call stays and the second call adds none.
        QCOMPARE(p.figli<CTipoTxtRec>().size(), 1);
        delete p.win.m_defaultText;
        p.win.m_defaultText = nullptr;
    }

    // ---- explosion ----------------------------------------------------------------------------------

    void explosionGivesTheSidesBesideTheRectangle_data()
    {
        QTest::addColumn<int>("solido");
        QTest::addColumn<bool>("sospeso");
        QTest::newRow("flat") << int(dueDim) << false;
        QTest::newRow("pyramid") << int(piramide) << false;
        QTest::newRow("pyramid, undo suspended") << int(piramide) << true;
    }
    void explosionGivesTheSidesBesideTheRectangle()
    {
        QFETCH(int, solido);
        QFETCH(bool, sospeso);
        // the rectangle lies on the second floor while the first one is current
        Pianta p(2);
        // Put on floor 1, while the call below is handed floor 0. The segments must land beside
        // the rectangle, on its own floor, whatever floor is passed.
        CTipoRetRec* r = p.rettangolo(QPointF(50, 30), 100, 60, 1);
        r->setTipo3D(solido);
        p.win.setSospendiUndoRedo(sospeso);
        r->separaInSegmenti(p.piani.first());
        const QList<CTipoSegRec*> segmenti = p.figli<CTipoSegRec>(1);
        QVERIFY(p.figli<CTipoSegRec>(0).isEmpty());
        // Corners run 0 to 3 around the rectangle. The four sides come first, in this fixed order;
        // a pyramid adds the two diagonals, which are its slanted edges seen from above, for six
        // segments in all.
        const QPolygonF a = r->getRectPolygonScene();
        QList<QLineF> attese = {QLineF(a.at(0), a.at(1)), QLineF(a.at(0), a.at(3)), QLineF(a.at(2), a.at(3)),
                                QLineF(a.at(2), a.at(1))};
        if (solido == piramide)
            attese << QLineF(a.at(3), a.at(1)) << QLineF(a.at(0), a.at(2));
        // The sizes are compared first because the loop indexes both lists with the same counter.
        QCOMPARE(segmenti.size(), attese.size());
        for (int i = 0; i < segmenti.size(); ++i)
            QVERIFY2(stessaLinea(segmenti.at(i)->getLineaScene(), attese.at(i)), qPrintable(QString::number(i)));
        // One undo entry for each segment, so 4 or 6, and none while undo is suspended. The
        // suspended row ends here, having nothing to undo.
        QCOMPARE(p.win.undoStack->count(), sospeso ? 0 : segmenti.size());
        if (sospeso)
            return;
        // undone, each segment leaves the floor it was put on
        while (p.win.undoStack->canUndo())
            p.win.undoStack->undo();
        // The segments are flagged and hidden by the undo, not destroyed, which is why the
        // pointers collected earlier can still be read.
        for (CTipoSegRec* s : segmenti)
            QVERIFY(s->deleted() && !s->isVisible());
        // A single redo brings back one entry, the first segment, and it must return to floor 1.
        p.win.undoStack->redo();
        QVERIFY(!segmenti.first()->deleted());
        QCOMPARE(segmenti.first()->parentItem(), p.piani.at(1));
        // The source rectangle is still in the scene: the explosion adds segments and does not
        // replace it.
        QCOMPARE(r->scene(), p.win.getScene());
    }

    // ---- editing ----------------------------------------------------------------------------------

    void stretch_data()
    {
        QTest::addColumn<QLineF>("linea");
        QTest::addColumn<QRectF>("atteso");
        // the rectangle (0, 0, 100, 60); 3 back, 5 forward
        QTest::newRow("vertical line left of it") << QLineF(-10, -50, -10, 100) << QRectF(5, 0, 100, 60);
        // The whole rectangle lies on the back side of the line, so it moves by -3 and keeps its
        // size; on the forward side it moves by +5, as in the row above.
        QTest::newRow("vertical line right of it") << QLineF(110, -50, 110, 100) << QRectF(-3, 0, 100, 60);
        // Cut by the line, it has each side pushed its own way: left 0 - 3 = -3, right 100 + 5 =
        // 105, hence a width of 108. The horizontal row gives 60 + 8 = 68 in the same manner.
        QTest::newRow("vertical line through it") << QLineF(40, -50, 40, 100) << QRectF(-3, 0, 108, 60);
        QTest::newRow("horizontal line above it") << QLineF(-50, -5, 150, -5) << QRectF(0, 5, 100, 60);
        QTest::newRow("horizontal line through it") << QLineF(-50, 30, 150, 30) << QRectF(0, -3, 100, 68);
    }
    void stretch()
    {
        QFETCH(QLineF, linea);
        QFETCH(QRectF, atteso);
        Pianta p;
        CTipoRetRec* r = p.rettangolo(QPointF(50, 30), 100, 60);
        r->stretch(linea, 3, 5);
        // The resulting box is compared, so it does not matter whether the change went into the
        // position or the rect.
        QCOMPARE(r->getBox(), atteso);
    }

    void growthMovesEachSideOutwards_data()
    {
        QTest::addColumn<bool>("collega");
        QTest::addColumn<QPointF>("valori");
        QTest::addColumn<QSizeF>("atteso");
        // The amounts apply to each of the two opposite sides: 200 + 2 × 10 = 220 and 100 + 2 × 5
        // = 110. Negative amounts shrink in the same way, 200 - 2 × 20 = 160.
        QTest::newRow("linked sides grow each by its amount") << true << QPointF(10, 5) << QSizeF(220, 110);
        QTest::newRow("shrink") << false << QPointF(-20, -10) << QSizeF(160, 80);
    }
    void growthMovesEachSideOutwards()
    {
        QFETCH(bool, collega);
        QFETCH(QPointF, valori);
        QFETCH(QSizeF, atteso);
        Pianta p;
        CTipoRetRec* r = p.rettangolo(QPointF(40, 40), 200, 100);
        r->setCollegaDimensioni(collega);
        // Turned so that growth along the scene's axes, in place of the rectangle's own sides,
        // would give other lengths or move the centre.
        r->setTransform(QTransform().rotate(30));
        r->espandiRiduci(valori);
        const QSizeF s = misuraScena(*r);
        QVERIFY2(std::abs(s.width() - atteso.width()) < 1e-9 && std::abs(s.height() - atteso.height()) < 1e-9,
                 qPrintable(QStringLiteral("%1 x %2").arg(s.width()).arg(s.height())));
        QVERIFY(vicini(r->getCenter(), QPointF(40, 40)));
        // The link between the sides must be found as it was set, whatever the growth did with it
        // meanwhile.
        QCOMPARE(r->collegaDimensioni(), collega);
        // the parallel copy grows every side by the distance
        r->elaboraParallelo(1, false);
        // A distance of 1 on both sides adds 2 to the width, so 220 becomes 222. The rectangle
        // itself is measured again.
        QVERIFY(std::abs(misuraScena(*r).width() - atteso.width() - 2) < 1e-9);
    }

    void sizeAppliers()
    {
        Pianta p;
        Scene* scena = p.win.getScene();
        auto* campoBase = new QLineEdit(&p.win);
        // The field is found through the window and this object name, as the test never hands it
        // to the scene. The window is its parent and deletes it.
        campoBase->setObjectName(QStringLiteral("lineEditBase"));
        CTipoRetRec* r = p.rettangolo(QPointF(0, 0), 200, 100);
        r->setCollegaDimensioni(true);
        // Linked sides keep their ratio: 200 × 100 with base 300 becomes 300 × 150, then height
        // 300 gives 600 × 300.
        QVERIFY(scena->changeBaseRecItem(r, 300));
        QCOMPARE(misuraScena(*r), QSizeF(300, 150));
        QVERIFY(scena->changeAltezzaRecItem(r, 300));
        QCOMPARE(misuraScena(*r), QSizeF(600, 300));
        // The height was the one edited, yet the base field has to show the new base that followed
        // from the link.
        QCOMPARE(campoBase->text(), QStringLiteral("600.0"));
        r->setCollegaDimensioni(false);
        QVERIFY(scena->changeBaseRecItem(r, 300));
        QCOMPARE(misuraScena(*r), QSizeF(300, 300));
        // a turned and scaled rectangle keeps its turn and loses the scaling
        r->setTransform(QTransform().rotate(30).scale(2, 3));
        // Before this call the 300 × 300 rect measures 600 × 900 in the scene. The base becomes
        // 100 and the height stays at the 900 that was visible, though the factor 3 leaves the
        // transform.
        QVERIFY(scena->changeBaseRecItem(r, 100));
        const QSizeF s = misuraScena(*r);
        QVERIFY(std::abs(s.width() - 100) < 1e-9 && std::abs(s.height() - 900) < 1e-9);
        const QTransform t = r->transform();
        // The first row of the matrix is where the x axis goes: its angle is the rotation and its
        // length the scale, which must be back to 1.
        QVERIFY(std::abs(std::atan2(t.m12(), t.m11()) * 180 / M_PI - 30) < 1e-9);
        QVERIFY(std::abs(std::hypot(t.m11(), t.m12()) - 1) < 1e-12);
        // Has to be set before the call that writes the warning; the test also fails if the
        // message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be given")));
        QVERIFY(!scena->changeAltezzaRecItem(r, 0));
    }

    void rotoTranslationTurnsAndMaterialIsUndoable()
    {
        Pianta p;
        CTipoRetRec* r = p.rettangolo(QPointF(5, 5), 10, 10);
        // The centre goes where centre + scale · R(p + shift − centre) takes it.
        const QPointF atteso = QTransform().scale(2, 2).rotate(45).translate(10, 0).map(QPointF(5, 5));
        // Qt applies the last chained operation first, so (5, 5) is shifted to (15, 5), turned to
        // about (7.07, 14.14) and doubled to about (14.14, 28.28).
        r->rototrasla(QPointF(0, 0), QPointF(10, 0), 45, 2);
        // Mapped through the item, so the check holds however the move is shared between position
        // and transform. The side below must be 10 × 2 = 20.
        const QPointF centro = r->mapToScene(r->rect().center());
        QVERIFY(std::abs(centro.x() - atteso.x()) < 1e-9 && std::abs(centro.y() - atteso.y()) < 1e-9);
        QVERIFY(std::abs(QLineF(r->mapToScene(r->rect().topLeft()), r->mapToScene(r->rect().topRight())).length() - 20)
                < 1e-9);
        // The material change is one undo entry that leaves the page as it is.
        r->modificaMateriali(1);
        QCOMPARE(r->materiale(), p.win.materiale.at(1));
        // One undo has to be enough to return to the starting state, in which the rectangle has no
        // material.
        p.win.undoStack->undo();
        QCOMPARE(r->materiale(), nullptr);
    }
};

TAVEM_TEST(TestRectGeometry)

} // namespace
} // namespace tst_rectgeometry

#include "tst_rectgeometry.moc"
