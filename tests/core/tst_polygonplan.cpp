// The polygon solid in the plan: its measure labels, painting with holes, fills and
// cadastral codes, its operations (collinear points, cut, roof heights, locked vertex
// move, snap points), vertex deletion and order, selection kinds, panel values and the
// elevations the 3D side reads.
#include "app/mainwindow.h"
#include "core/formatter.h"
#include "core/xgeometriaunit.h"
#include "core/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/labelgraphics.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "tests/core/finestracurve.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QPainter>
#include <QTest>
#include <QUndoStack>

#include <cmath>

using namespace curvetest;

namespace tst_polygonplan {
namespace {

// Each test builds its own instance, so nothing carries over from one test to the next. The window
// is a member and the layer is made on the heap, then put both in the window's scene and in
// mainHdl. Polygons get the layer as parent item, so they live exactly as long as it does and
// tests never delete them.
struct Pianta {
    FinestraCurve win;
    CTipoLucRec* piano = nullptr;

    Pianta()
    {
        piano = new CTipoLucRec(nullptr);
        piano->setMyDocument(&win);
        win.getScene()->addItem(piano);
        win.mainHdl.append(piano);
        // pnAtt is an index into mainHdl, not a pointer. A test that needs this very layer as the
        // current one looks up its position with indexOf first, as wallsOnTheEdgesCloseTheOutline
        // does.
        win.pnAtt = 0;
        // The decimal separator is fixed to a point in all four formatters, so that texts compared
        // as strings do not change with the regional settings of the machine.
        win.FormatLunghezza().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        win.FormatArea().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        win.FormatAngle().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        win.FormatCoefficienti().setSeparatoreDecimaleUscita(QLatin1Char('.'));
    }
    ~Pianta()
    {
        // removeItem() hands ownership back to the caller, and the delete then destroys the layer
        // with all its child items. This body runs before the member win is destroyed, so the
        // polygons go while their document still exists.
        win.getScene()->removeItem(piano);
        delete piano;
    }

    // Makes a polygon as a child of the layer, by default closed and of the plain plan type. The
    // returned pointer stays owned by the layer through the parent link.
    CTipoSolSpezRec* poligono(const QPolygonF& punti, bool chiuso = true, int tipo = dueDim)
    {
        auto* p = new CTipoSolSpezRec(punti, piano);
        p->setMyDocument(&win);
        p->setChiuso(chiuso);
        p->setTipo3D(tipo);
        return p;
    }

    // Collects the direct children of the given type, taking the layer when no item is passed.
    // Grandchildren are not searched: a hole is found only by passing its host. Items flagged as
    // deleted are still children and are returned too, so callers check deleted() where it
    // matters.
    template <typename T>
    QList<T*> figli(QGraphicsItem* di = nullptr) const
    {
        QList<T*> trovati;
        const auto lista = (di ? di : piano)->childItems();
        for (QGraphicsItem* figlio : lista) {
            if (auto* t = dynamic_cast<T*>(figlio))
                trovati << t;
        }
        return trovati;
    }
};

// Four corners without repeating the first, so closing the outline is left to setChiuso. The order
// is da, then along x, then along y, then back along x: side 3 of quadrato(100) runs from (100,
// 100) to (0, 100), against the x axis.
QPolygonF quadrato(qreal lato, QPointF da = QPointF())
{
    return QPolygonF({da, da + QPointF(lato, 0), da + QPointF(lato, lato), da + QPointF(0, lato)});
}

// Finds a label by its own index and not by its place among the children. Index 0 is the summary
// and the sides count from 1; nullptr means that no label has the index.
LabelGraphics* etichetta(CTipoSolSpezRec* p, int indice)
{
    for (QGraphicsItem* figlio : p->childItems()) {
        auto* l = dynamic_cast<LabelGraphics*>(figlio);
        if (l && l->index() == indice)
            return l;
    }
    return nullptr;
}

// Counts by the item type number, adding each comparison as 0 or 1, so the summary is counted
// together with the side labels.
int numeroEtichette(CTipoSolSpezRec* p)
{
    int n = 0;
    for (QGraphicsItem* figlio : p->childItems())
        n += figlio->type() == tipoItem(TYPE_LABEL);
    return n;
}

// Paints the polygon on a white image with its item origin at the image centre.
QImage dipingiPoligono(CTipoSolSpezRec& p, const QRectF& clip = QRectF())
{
    QImage immagine(kLatoImmagine, kLatoImmagine, QImage::Format_ARGB32);
    immagine.fill(Qt::white);
    QPainter painter(&immagine);
    painter.translate(kLatoImmagine / 2, kLatoImmagine / 2);
    // The painter has already been translated, so the clip is given in the polygon's own
    // coordinates, with (0, 0) at the image centre. A null rectangle leaves the painter without a
    // clip.
    if (!clip.isNull())
        painter.setClipRect(clip);
    QStyleOptionGraphicsItem opzione;
    // Calling paint() directly bypasses the scene, which would otherwise draw the child items as
    // well. The image therefore shows what the polygon itself draws, and a hole does not appear as
    // an item of its own.
    p.paint(&painter, &opzione, nullptr);
    return immagine;
}

// Qt Test runs each private slot as a test, and a slot with the same name plus _data supplies the
// rows that QFETCH reads. A failed QCOMPARE or QVERIFY returns from the function it stands in, so
// the lines after it do not run for that row.
class TestPolygonPlan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void labelsOfASquare_data()
    {
        QTest::addColumn<bool>("chiuso");
        QTest::addColumn<QString>("lunghezza");
        QTest::addColumn<int>("lati");
        // The open outline loses the closing side: its length is 3 x 100 = 300 and it has three
        // side labels.
        QTest::newRow("closed") << true << QStringLiteral("400") << 4;
        QTest::newRow("open") << false << QStringLiteral("300") << 3;
    }
    void labelsOfASquare()
    {
        QFETCH(bool, chiuso);
        QFETCH(QString, lunghezza);
        QFETCH(int, lati);
        Pianta p;
        CTipoSolSpezRec* q = p.poligono(quadrato(100), chiuso);
        q->addLabels();
        const QString riepilogo = etichetta(q, 0)->toPlainText();
        const MyFormatter& l = p.win.FormatLunghezza();
        // Only the length depends on the row. The perimeter stays 400 and the area 10000 for the
        // open square too, as both are taken on the closed shape.
        QCOMPARE(riepilogo, QStringLiteral("Lunghezza: ") + l.formatReal(lunghezza.toDouble()) + QLatin1Char('\n')
                                + QStringLiteral("Perimetro: ") + l.formatReal(400) + QLatin1Char('\n')
                                + QStringLiteral("Area     : ") + p.win.FormatArea().formatReal(10000));
        QCOMPARE(numeroEtichette(q), 1 + lati);
        for (int j = 1; j <= lati; ++j)
            QCOMPARE(etichetta(q, j)->toPlainText(), p.win.FormatLunghezza().formatReal(100));
        // The top side runs right to left in the closed square: its label still reads
        // left to right on the plan.
        if (chiuso) {
            // Label 3 belongs to the side from (100, 100) to (0, 100). Two points on the label's
            // own x axis are mapped to the polygon: a positive dx means the text runs towards
            // growing x although the side runs the other way.
            LabelGraphics* sopra = etichetta(q, 3);
            const QLineF verso(sopra->mapToParent(QPointF(0, 0)), sopra->mapToParent(QPointF(10, 0)));
            QVERIFY2(verso.dx() > 0, qPrintable(QString::number(verso.dx())));
        }
    }

    // A polygon of 101 sides must get label 0 and no side labels, unlike the square above.
    void manyVerticesGetTheSummaryAlone()
    {
        Pianta p;
        QPolygonF punti;
        for (int i = 0; i < 101; ++i)
            punti << QPointF(100 * std::cos(i * 2 * M_PI / 101), 100 * std::sin(i * 2 * M_PI / 101));
        CTipoSolSpezRec* q = p.poligono(punti);
        q->addLabels();
        QCOMPARE(numeroEtichette(q), 1);
    }

    void holesAreLeftOutOfTheFill_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("hatch") << int(autocad);
        QTest::newRow("bitmap") << int(bitmap);
    }
    void holesAreLeftOutOfTheFill()
    {
        QFETCH(int, kind);
        Pianta p;
        CTipoSolSpezRec* q = p.poligono(quadrato(80, QPointF(-40, -40)));
        q->setIndexFill(0, kind);
        q->setColoreArea(Qt::red);
        // The hole is a child polygon marked with setIsHole(true), and the host must also be told
        // that it is no longer simple. It spans -10 to 10 on both axes, in the middle of the
        // host's -40 to 40.
        auto* foro = new CTipoSolSpezRec(quadrato(20, QPointF(-10, -10)), q);
        foro->setMyDocument(&p.win);
        foro->setIsHole(true);
        q->setIsSimple(false);
        const QImage immagine = dipingiPoligono(*q);
        // Takes a rectangle in polygon coordinates and shifts it by half the image to reach the
        // pixels. QRect::right() and bottom() are the last column and row inside the rectangle,
        // hence the <= in both loops.
        auto nonBianchi = [&](QRect r) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += immagine.pixelColor(x + kLatoImmagine / 2, y + kLatoImmagine / 2) != QColor(Qt::white);
            return n;
        };
        // A bitmap fill covers the area; a hatch without a pattern of its own may draw
        // nothing, but never inside the hole.
        if (kind == bitmap)
            QVERIFY(nonBianchi(QRect(-38, -38, 76, 25)) > 0);
        // The sampled square starts at -7, three units inside the hole's edge at -10, so that
        // pixels of the outline are not taken for fill.
        QCOMPARE(nonBianchi(QRect(-7, -7, 14, 14)), 0);
    }

    void cadastralCodeOnPlanPolygonsOnly_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("croce");
        QTest::newRow("plan polygon") << int(dueDim) << true;
        QTest::newRow("slab") << int(solaio) << false;
    }
    void cadastralCodeOnPlanPolygonsOnly()
    {
        QFETCH(int, tipo);
        QFETCH(bool, croce);
        Pianta p;
        p.win.visibiliPolDocfa = true;
        CTipoSolSpezRec* q = p.poligono(quadrato(80, QPointF(-40, -40)), true, tipo);
        // With the borders hidden, the outline cannot supply the black pixels that are counted
        // below as the code's drawing.
        q->bordiVisibili = false;
        p.win.setRenderOffScreen(true);
        q->setTipologia(9);
        const QImage immagine = dipingiPoligono(*q);
        int neri = 0;
        for (int y = 20; y < 80; ++y)
            for (int x = 20; x < 80; ++x)
                neri += immagine.pixelColor(x, y) == QColor(Qt::black);
        // Works in both directions: the plan polygon must show some black and the slab none at
        // all, with the same typology set on both.
        QCOMPARE(neri > 0, croce);
    }

    void paintingKeepsThePaintersClip()
    {
        Pianta p;
        CTipoSolSpezRec* q = p.poligono(quadrato(80, QPointF(-40, -40)));
        q->setIndexFill(0, autocad);
        q->setIsSimple(false);
        // The child makes the host a polygon with an inner contour, in line with
        // setIsSimple(false) above. The layer's tree owns it, so the pointer is not kept.
        new CTipoSolSpezRec(quadrato(10), q);
        // Only the left half may be painted: the fill's own clipping must not widen it.
        const QImage immagine = dipingiPoligono(*q, QRectF(-50, -50, 50, 100));
        // The clip ends at x = 0, which is the column kLatoImmagine / 2. The scan starts one
        // column further, leaving the boundary column out.
        for (int y = 0; y < kLatoImmagine; ++y)
            for (int x = kLatoImmagine / 2 + 1; x < kLatoImmagine; ++x)
                QCOMPARE(immagine.pixelColor(x, y), QColor(Qt::white));
    }

    void collinearPointsGo()
    {
        Pianta p;
        CTipoSolSpezRec* q =
            p.poligono(QPolygonF({QPointF(0, 0), QPointF(10, 10), QPointF(20, 20), QPointF(20, 0)}));
        // mz holds one height per vertex in the same order as the polygon. (10, 10) lies on the
        // line from (0, 0) to (20, 20), so both it and its height 2 must go; removing only the
        // point would shift the later heights onto the wrong vertices.
        q->mz = {1, 2, 3, 4};
        q->eliminaPuntiAllineati();
        QCOMPARE(q->polygon(), QPolygonF({QPointF(0, 0), QPointF(20, 20), QPointF(20, 0)}));
        QCOMPARE(q->mz, QList<qreal>({1, 3, 4}));
    }

    void roofHeightsFollowTheSlope_data()
    {
        QTest::addColumn<QPolygonF>("punti");
        QTest::addColumn<QList<qreal>>("altezze");
        // The first side, from (0, 0) to (400, 0), is the hinge. The other two corners are 300
        // away from it, so at 30 degrees they rise by 300 x tan(30°), about 173.2.
        const qreal alto = 300 * std::tan(M_PI / 6);
        QTest::newRow("rectangle") << QPolygonF({QPointF(0, 0), QPointF(400, 0), QPointF(400, 300), QPointF(0, 300)})
                                   << QList<qreal>({0, 0, alto, alto});
        // No hinge to measure against: every vertex stays at the base, nothing divides by 0.
        QTest::newRow("hinge of no length")
            << QPolygonF({QPointF(5, 5), QPointF(5, 5), QPointF(400, 300)}) << QList<qreal>({0, 0, 0});
        QTest::newRow("two vertices") << QPolygonF({QPointF(0, 0), QPointF(100, 0)}) << QList<qreal>({0, 0});
    }
    void roofHeightsFollowTheSlope()
    {
        QFETCH(QPolygonF, punti);
        QFETCH(QList<qreal>, altezze);
        Pianta p;
        CTipoSolSpezRec* q = p.poligono(punti, true, tetto);
        // Starting from 7 shows that the zeros expected in the rows are written by the calculation
        // and are not left over from before.
        q->mz = QList<qreal>(punti.size(), 7.0);
        q->setPendenzaSol(30);
        q->calcolaAltezzeVertici();
        QCOMPARE(q->mz.size(), altezze.size());
        for (int i = 0; i < altezze.size(); ++i)
            QVERIFY2(std::abs(q->mz.at(i) - altezze.at(i)) < 1e-6, qPrintable(QString::number(q->mz.at(i))));
    }

    void shiftLocksTheVertexMove_data()
    {
        QTest::addColumn<QPointF>("verso");
        QTest::addColumn<QPointF>("atteso");
        QTest::newRow("horizontal") << QPointF(105, 3) << QPointF(105, 0);
        QTest::newRow("vertical") << QPointF(3, 105) << QPointF(0, 105);
    }
    void shiftLocksTheVertexMove()
    {
        QFETCH(QPointF, verso);
        QFETCH(QPointF, atteso);
        Pianta p;
        // The lock is measured from the previous vertex, (0, 0), and not from the moved vertex's
        // old place at (60, 60) or from the next vertex at (50, 50). For the target (105, 3) the
        // larger step is along x, so y takes the value 0.
        CTipoSolSpezRec* q = p.poligono(QPolygonF({QPointF(50, 50), QPointF(0, 0), QPointF(60, 60)}));
        q->spostaVertice(2, verso, Qt::ShiftModifier);
        QCOMPARE(q->polygon().at(2), atteso);
        q->spostaVertice(2, verso, Qt::NoModifier);
        QCOMPARE(q->polygon().at(2), verso);
    }

    void cutGivesTwoPiecesAndOneUndoRestores()
    {
        Pianta p;
        // A second layer to receive one of the two pieces. The left piece ends up here and the
        // right one stays on the polygon's own layer.
        auto* altro = new CTipoLucRec(nullptr);
        p.win.getScene()->addItem(altro);
        CTipoSolSpezRec* q = p.poligono(quadrato(100));
        auto* foro = new CTipoSolSpezRec(quadrato(10, QPointF(10, 10)), q);
        foro->setMyDocument(&p.win);
        foro->setIsHole(true);
        q->setIsSimple(false);
        q->setSelectableMovable();
        QUndoStack* pila = p.win.undoStack;
        // The cut records several changes, and the macro joins them into a single undo entry.
        // Without it the one undo() below would take back only the last of them.
        pila->beginMacro(QStringLiteral("Ritaglia selezione"));
        // The line at x = 50 runs from y = -10 to 110, past the square on both ends, so it crosses
        // both horizontal sides and leaves two pieces 50 wide.
        QVERIFY(q->tagliaConLinea(p.piano, altro, QLineF(50, -10, 50, 110)));
        pila->endMacro();
        QVERIFY(q->deleted());
        const QList<CTipoSolSpezRec*> destra = p.figli<CTipoSolSpezRec>(p.piano);
        const QList<CTipoSolSpezRec*> sinistra = p.figli<CTipoSolSpezRec>(altro);
        QCOMPARE(sinistra.size(), 1);
        CTipoSolSpezRec* pezzoSinistro = sinistra.first();
        CTipoSolSpezRec* pezzoDestro = nullptr;
        // The cut polygon is only flagged as deleted and is still a child of the layer, so the
        // search has to skip it to find the new piece.
        for (CTipoSolSpezRec* c : destra) {
            if (c != q)
                pezzoDestro = c;
        }
        QVERIFY(pezzoDestro);
        for (CTipoSolSpezRec* pezzo : {pezzoSinistro, pezzoDestro}) {
            QVERIFY(pezzo->chiuso());
            QCOMPARE(pezzo->polygon().size(), 4);
            QVERIFY(std::abs(pezzo->getScenePolygon().boundingRect().width() - 50) < 1e-9);
        }
        QVERIFY(pezzoDestro->getScenePolygon().boundingRect().left() > 49);
        // The hole lies in the left piece only.
        QCOMPARE(p.figli<CTipoSolSpezRec>(pezzoSinistro).size(), 1);
        QCOMPARE(p.figli<CTipoSolSpezRec>(pezzoDestro).size(), 0);
        // The host was not simple because of its hole. The piece that gets no hole must be simple
        // again instead of inheriting the flag.
        QVERIFY(pezzoDestro->isSimple());
        pila->undo();
        QVERIFY(!q->deleted());
        // Undo flags the pieces as deleted and does not destroy them, which is why their pointers
        // can still be read here.
        QVERIFY(pezzoSinistro->deleted() && pezzoDestro->deleted());
        // This layer is not the one Pianta cleans up, so the test takes it out of the scene and
        // deletes it, with its children, before the window goes.
        p.win.getScene()->removeItem(altro);
        delete altro;
    }

    void snapPointsDivideTheEdges_data()
    {
        QTest::addColumn<int>("porzioni");
        QTest::addColumn<int>("punti");
        // Four portions need three inner points on a side, and the triangle has three sides: 3 x 3
        // = 9. The corners themselves get no point. One portion leaves nothing to divide, so there
        // are no points.
        QTest::newRow("four portions") << 4 << 9;
        QTest::newRow("one portion") << 1 << 0;
    }
    void snapPointsDivideTheEdges()
    {
        QFETCH(int, porzioni);
        QFETCH(int, punti);
        Pianta p;
        CTipoSolSpezRec* q = p.poligono(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(0, 100)}));
        p.win.gPOF.numPorzioni = porzioni;
        // The count before the macro is also the index of the entry that the macro will add, since
        // the stack counts from 0. It is used that way in text(prima) below.
        const int prima = p.win.undoStack->count();
        p.win.undoStack->beginMacro(QStringLiteral("Genera punti aggancio"));
        q->suddividiInPorzioni(true);
        p.win.undoStack->endMacro();
        QCOMPARE(p.figli<MyPuntoGraphicItem>().size(), punti);
        if (punti == 0)
            return;
        QCOMPARE(p.win.undoStack->count(), prima + 1);
        QCOMPARE(p.win.undoStack->text(prima), QStringLiteral("Genera punti aggancio"));
        // One add entry each: a single undo takes every point away, a redo brings them back.
        p.win.undoStack->undo();
        // The points taken away by the undo remain children of the layer with deleted() set, so
        // the check reads the flag and not the number of children.
        for (MyPuntoGraphicItem* punto : p.figli<MyPuntoGraphicItem>())
            QVERIFY(punto->deleted());
        p.win.undoStack->redo();
        for (MyPuntoGraphicItem* punto : p.figli<MyPuntoGraphicItem>())
            QVERIFY(!punto->deleted());
    }

    void wallsOnTheEdgesCloseTheOutline()
    {
        Pianta p;
        // The current layer is chosen by its index in mainHdl. The check that follows makes sure
        // the walls are generated on the layer where the test looks for them.
        p.win.pnAtt = int(p.win.mainHdl.indexOf(p.piano));
        QCOMPARE(p.win.currentLayer(), p.piano);
        CTipoSolSpezRec* q = p.poligono(quadrato(400));
        QVERIFY(p.win.defaultWall());
        // Walls traced on their axis ("Centrato"), so that each axis lies on its side.
        if (auto* tracciamento = p.win.findChild<QComboBox*>(QStringLiteral("comboBox_tipoTracciamentoMuro")))
            tracciamento->setCurrentIndex(1);
        p.win.muroPrecedente = nullptr;
        p.win.undoStack->beginMacro(QStringLiteral("Genera muri su selezione"));
        q->SubGeneraMuriSuSolaio();
        p.win.undoStack->endMacro();
        QList<QLineF> assi;
        for (CTipoMurRec* muro : p.figli<CTipoMurRec>()) {
            if (!muro->deleted())
                assi << muro->getAxeScene();
        }
        QCOMPARE(assi.size(), 4);
        // One wall along each side, the closing side from the last corner to the first
        // included (the joins may trim or extend the ends at the corners).
        const QPolygonF angoli = quadrato(400);
        for (int i = 0; i < angoli.size(); ++i) {
            // The modulo pairs the last corner with the first: for i = 3 the side goes from corner
            // 3 to corner 0.
            const QLineF lato(angoli.at(i), angoli.at((i + 1) % angoli.size()));
            bool trovato = false;
            for (const QLineF& asse : assi) {
                // Both ends of the axis must lie within 1 of the side, which rules out the walls
                // at right angles that only touch it at a corner. The length limit of 300 on a
                // side of 400 leaves room for trimmed joins but rejects a short stub.
                trovato = trovato
                          || (DistanzaPtRettaDbl(asse.p1(), lato) < 1 && DistanzaPtRettaDbl(asse.p2(), lato) < 1
                              && asse.length() > 300);
            }
            QVERIFY2(trovato, qPrintable(QStringLiteral("side %1").arg(i)));
        }
        QCOMPARE(q->polygon(), quadrato(400));
    }

    void vertexDeletion_data()
    {
        QTest::addColumn<int>("lati");
        QTest::addColumn<QList<int>>("marcati");
        QTest::addColumn<QList<int>>("restano");
        QTest::newRow("one of four") << 4 << QList<int>({1}) << QList<int>({0, 2, 3});
        // Deleting both would leave two vertices, too few for a polygon, so the whole request is
        // refused and not even the first one goes.
        QTest::newRow("two of four refused") << 4 << QList<int>({1, 2}) << QList<int>({0, 1, 2, 3});
        // The marked indices refer to the polygon before any deletion and come in no fixed order.
        // Removing 3 and 1 from six must leave 0, 2, 4 and 5, whichever was marked first.
        QTest::newRow("3 then 1 of six") << 6 << QList<int>({3, 1}) << QList<int>({0, 2, 4, 5});
    }
    void vertexDeletion()
    {
        QFETCH(int, lati);
        QFETCH(QList<int>, marcati);
        QFETCH(QList<int>, restano);
        Pianta p;
        QPolygonF punti;
        QList<qreal> altezze;
        for (int i = 0; i < lati; ++i) {
            punti << QPointF(100 * std::cos(i * 2 * M_PI / lati), 100 * std::sin(i * 2 * M_PI / lati));
            // Every vertex gets a different height (0, 10, 20 and so on), so a height removed at
            // the wrong index shows up in the comparison with quote.
            altezze << i * 10;
        }
        CTipoSolSpezRec* q = p.poligono(punti, true, solaio);
        q->mz = altezze;
        q->vertexList = marcati;
        q->deletePoligonVertex();
        QPolygonF attesi;
        QList<qreal> quote;
        for (int i : restano) {
            attesi << punti.at(i);
            quote << altezze.at(i);
        }
        QCOMPARE(q->polygon(), attesi);
        QCOMPARE(q->mz, quote);
    }

    void selectionKinds()
    {
        Pianta p;
        p.win.modoDisegno = false;
        CTipoSolSpezRec* a = p.poligono(quadrato(10));
        CTipoSolSpezRec* b = p.poligono(quadrato(10, QPointF(50, 0)));
        a->setSelectableMovable();
        b->setSelectableMovable();
        a->setSelected(true);
        // The state follows each change of selection: one polygon gives kSolspez, a second one of
        // the same kind already gives kMista, and an empty selection returns to kNessuna.
        QCOMPARE(p.win.m_statoSelezione, kSolspez);
        b->setSelected(true);
        QCOMPARE(p.win.m_statoSelezione, kMista);
        a->setSelected(false);
        b->setSelected(false);
        QCOMPARE(p.win.m_statoSelezione, kNessuna);
        // Inside an object group a polygon is never selected by itself.
        auto* gruppo = new CTipoObjRec(p.piano, &p.win);
        a->setParentItem(gruppo);
        // setSelected(true) is called as usual, but the polygon's new parent is a group, so the
        // request must have no effect.
        a->setSelected(true);
        QVERIFY(!a->isSelected());
    }

    void panelSlopeValues_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("unita");
        QTest::addColumn<QString>("pendenza");
        // The slope is set as 45 degrees in every row. As a percentage it is tan(45°) x 100 = 100,
        // while the slab shows 0 whatever slope has been stored.
        QTest::newRow("roof in percent") << int(tetto) << int(kPenPercent) << QStringLiteral("100");
        QTest::newRow("roof in degrees") << int(tetto) << int(kPenGradi) << QStringLiteral("45");
        QTest::newRow("slab") << int(solaio) << int(kPenPercent) << QStringLiteral("0");
    }
    void panelSlopeValues()
    {
        QFETCH(int, tipo);
        QFETCH(int, unita);
        QFETCH(QString, pendenza);
        Pianta p;
        p.win.modoDisegno = false;
        CTipoSolSpezRec* q = p.poligono(quadrato(100), true, tipo);
        q->setPendenzaSol(45);
        q->setTipoPendenza(tipoPendenza(unita));
        q->setSelectableMovable();
        q->setSelected(true);
        // The panel data come from the window's selection and not from a polygon passed in, so the
        // polygon has to be selected first. The source returned must be that same object.
        const CTipoSolSpezRec::DatiPannello dati = CTipoSolSpezRec::datiPannello(&p.win);
        QCOMPARE(dati.sorgente, q);
        QCOMPARE(dati.tipoSelezione, p.win.stSingolo);
        // Only the start of the text is compared, which leaves the number of decimals to the
        // formatter.
        QVERIFY2(dati.pendenza.startsWith(pendenza), qPrintable(dati.pendenza));
        QCOMPARE(dati.pendenzaPercento, tipo == tetto && unita == kPenPercent);
    }

    void penThicknessOutsideTheTableTakesEntryTwo()
    {
        Pianta p;
        CTipoSolSpezRec* q = p.poligono(quadrato(10));
        q->setPenSpessore(2);
        const qreal larghezza = q->pen().widthF();
        // The two nearest indices outside the table: -1 before the first entry and the size just
        // after the last one.
        for (int indice : {-1, int(p.win.m_listSpessorePenne.size())}) {
            // Entry 0 is set first, so that a call which merely ignored the bad index would leave
            // 0 and fail the check for 2.
            q->setPenSpessore(0);
            q->setPenSpessore(indice);
            QCOMPARE(q->spessore(), 2);
            QCOMPARE(q->pen().widthF(), larghezza);
        }
    }

    void elevationsOfASlab()
    {
        Pianta p;
        CTipoSolSpezRec* piatto = p.poligono(quadrato(10));
        QCOMPARE(piatto->minZ(), 0.0);
        QCOMPARE(piatto->maxZ(), 0.0);
        QCOMPARE(piatto->calcolaQuota(), 0.0);
        CTipoSolSpezRec* s = p.poligono(quadrato(10), true, solaio);
        s->setSpessoreSolaio(20);
        s->setQuota(300);
        // The elevation is the top of the slab and the thickness goes downwards: 300 - 20 = 280
        // for the bottom and 300 for the top.
        QCOMPARE(s->minZ(), 280.0);
        QCOMPARE(s->maxZ(), 300.0);
        // Raising the layer by 100 changes calcolaQuota(), 100 + 300 = 400, but not
        // quotaRelativa(), which leaves the layer out.
        p.piano->setQuotaLuc(100);
        QCOMPARE(s->calcolaQuota(), 400.0);
        QCOMPARE(s->quotaRelativa(), 300.0);
        auto* gruppo = new CTipoObjRec(p.piano, &p.win);
        s->setParentItem(gruppo);
        s->setQuota(50);
        // Inside a group the polygon's own elevation is counted from the group: both the absolute
        // and the relative value are the group's corresponding value plus 50.
        QCOMPARE(s->calcolaQuota(), gruppo->calcolaQuota() + 50);
        QCOMPARE(s->quotaRelativa(), CTipoObjRec::calcolaQuotaGruppo(gruppo) + 50);
        // A hole answers 0: its host carries the elevation.
        auto* foro = new CTipoSolSpezRec(quadrato(2), s);
        foro->setTipo3D(solaio);
        QCOMPARE(foro->quotaRelativa(), 0.0);
    }

    void pasteOfPropertiesKeepsTheContours()
    {
        Pianta p;
        CTipoSolSpezRec* modello = p.poligono(quadrato(10));
        modello->setColoreArea(Qt::green);
        modello->copiaProprieta();
        CTipoSolSpezRec* q = p.poligono(quadrato(100));
        q->m_listCountour = {4};
        q->addContour(quadrato(10, QPointF(200, 0)));
        // Taken after addContour(), so it describes the polygon with two contours. The paste must
        // bring the colour over and leave this list alone, although the model has a single
        // contour.
        const QList<int> contorni = q->m_listCountour;
        q->incollaProprieta();
        QCOMPARE(q->coloreArea(), QColor(Qt::green));
        QCOMPARE(q->m_listCountour, contorni);
        QCOMPARE(q->getContorni(false).size(), 2);
    }

    void centroidIsInTheSceneOnce()
    {
        Pianta p;
        CTipoSolSpezRec* q = p.poligono(quadrato(100));
        q->setPos(1000, 500);
        q->areaPerimetro();
        // The centroid of the square is (50, 50) in its own coordinates; with the position (1000,
        // 500) it becomes (1050, 550). Adding the position twice would give (2050, 1050).
        QCOMPARE(q->getCenter(), QPointF(1050, 550));
        p.win.gPOG.aggancioBaricentro = true;
        // With vertex snapping off, a hit can be put down to the centroid.
        p.win.gPOG.aggancioVertici = false;
        TipoSelezione tipo = kNulla;
        QPointF punto(1051, 549);
        // Both tipo and punto are changed by the call. The point goes in at (1051, 549), about 1.4
        // from the centroid and so within the tolerance of 3, and comes back moved exactly onto
        // it.
        QVERIFY(q->intersecaLinea(tipo, QPointF(), punto, 3));
        QCOMPARE(tipo, kBaricentro);
        QCOMPARE(punto, QPointF(1050, 550));
    }
};

TAVEM_TEST(TestPolygonPlan)

} // namespace
} // namespace tst_polygonplan

#include "tst_polygonplan.moc"
