// Editing an object group as a whole: mirror, deform (negative factors too), roto-
// translation, growth, the cut by a line with its one undo, polylines through its points,
// the materials it lists and replaces; and the elements that turn through a temporary
// group (arcs, circles, rectangles, stairs, meshes) leaving none behind.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "tests/testrunner.h"

#include <OgreVector.h>

#include <QTest>
#include <QUndoStack>

#include <cmath>

namespace tst_groupediting {
namespace {

// Coordinates reach the checks through rotated and scaled transforms, so points and boxes are
// compared within this margin rather than with ==.
constexpr qreal kVicino = 1e-6;
constexpr qreal kLato = 100;

bool vicini(QPointF a, QPointF b, qreal tolleranza = kVicino)
{
    return std::abs(a.x() - b.x()) < tolleranza && std::abs(a.y() - b.y()) < tolleranza;
}

// Two opposite corners settle position, size and sign: a box with a negative width fails against
// the same area with a positive one.
bool rettangoliVicini(const QRectF& a, const QRectF& b)
{
    return vicini(a.topLeft(), b.topLeft()) && vicini(a.bottomRight(), b.bottomRight());
}

class FinestraGruppo : public MainWindow
{
public:
    FinestraGruppo()
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
        pnAtt = int(mainHdl.indexOf(piano));
        for (int i = 0; i < 3; ++i)
            materiale.append(new CTipoMateriale(this));
    }

    // Keeps the local rectangle at the origin and lets the position carry the corner: (200, 0,
    // 100, 100) becomes rectangle (0, 0, 100, 100) at position (200, 0).
    CTipoRetRec* rettangolo(QRectF r)
    {
        auto* e = new CTipoRetRec(piano, this);
        e->setRect(QRectF(QPointF(), r.size()));
        e->setPos(r.topLeft());
        return e;
    }

    // Two squares side by side, 0..100 and 200..300 along x, 0..100 along y.
    CTipoObjRec* gruppoDiDue()
    {
        // Together the squares fill 0..300 by 0..100 with the centre at (150, 50); the boxes
        // expected by the tests are worked out from these numbers.
        return createObjFromList({rettangolo(QRectF(0, 0, kLato, kLato)), rettangolo(QRectF(200, 0, kLato, kLato))},
                                 piano, true);
    }

    // Looks at the floor's direct children only, so a group nested inside another group is not
    // counted.
    int gruppiSulPiano() const
    {
        int n = 0;
        for (QGraphicsItem* figlio : piano->childItems())
            n += figlio->type() == tipoItem(TYPE_OGGETTI) ? 1 : 0;
        return n;
    }

    CTipoLucRec* piano = nullptr;
};

class TestGroupEditing : public QObject
{
    Q_OBJECT

private slots:
    void mirroringTwiceGivesBackTheGroup()
    {
        FinestraGruppo win;
        CTipoObjRec* g = win.gruppoDiDue();
        QVERIFY(g);
        const QTransform t = g->transform();
        const QPointF p = g->pos();
        const QRectF box = g->getBox();
        g->inverti(QPointF(400, 50), Ogre::Vector3::ZERO, true, false);
        // Mirrored about x = 400: the box now spans 500..800.
        QVERIFY(rettangoliVicini(g->getBox(), QRectF(500, 0, 300, kLato)));
        // A plain shift by 500 would give the same box; the negative coefficient is what proves
        // that the group was flipped.
        QVERIFY(g->transform().m11() < 0);
        // The same axis is needed again: 800 - (800 - x) gives x back, while another axis would
        // leave the group shifted.
        g->inverti(QPointF(400, 50), Ogre::Vector3::ZERO, true, false);
        QVERIFY(vicini(g->pos(), p));
        QVERIFY(qFuzzyCompare(g->transform().m11(), t.m11()) && qFuzzyCompare(g->transform().m22(), t.m22()));
        QVERIFY(rettangoliVicini(g->getBox(), box));
    }

    void deformingScalesInPlaceAndHeights_data()
    {
        QTest::addColumn<qreal>("fx");
        QTest::addColumn<qreal>("fy");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<bool>("specchiato");
        // Doubling about the centre (150, 50) takes half the width from 150 to 300 and half the
        // height from 50 to 100, hence -150..450 and -50..150.
        QTest::newRow("doubled") << 2.0 << 2.0 << QRectF(-150, -50, 600, 200) << false;
        // A negative factor mirrors and keeps its size as well.
        QTest::newRow("mirrored and doubled") << -2.0 << 1.0 << QRectF(-150, 0, 600, kLato) << true;
    }
    void deformingScalesInPlaceAndHeights()
    {
        QFETCH(qreal, fx);
        QFETCH(qreal, fy);
        QFETCH(QRectF, box);
        QFETCH(bool, specchiato);
        FinestraGruppo win;
        // The mesh lies in the gap between the squares, x 110..190, so it adds a height to check
        // without widening the group's box.
        auto* mesh = new CTipoMeshRec(QPolygonF({{110, 10}, {190, 10}, {190, 90}, {110, 90}}), nullptr, win.piano);
        mesh->setMyDocument(&win);
        mesh->m_meshQuota = 30;
        mesh->createClipRegion();
        CTipoObjRec* g = win.createObjFromList(
            {win.rettangolo(QRectF(0, 0, kLato, kLato)), win.rettangolo(QRectF(200, 0, kLato, kLato)), mesh}, win.piano,
            true);
        QVERIFY(g);
        // The last factor acts on the height: 30 becomes 60 in both rows, whatever the two plan
        // factors are.
        g->deforma(QPointF(150, 50), Ogre::Vector3::ZERO, fx, fy, 2);
        QVERIFY2(rettangoliVicini(g->getBox(), box), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                      .arg(g->getBox().x())
                                                                      .arg(g->getBox().y())
                                                                      .arg(g->getBox().width())
                                                                      .arg(g->getBox().height())));
        // Factors -2 and 2 about the centre give the same box, so the sign of m11 has to tell them
        // apart.
        QCOMPARE(g->transform().m11() < 0, specchiato);
        QCOMPARE(mesh->m_meshQuota, 60.0);
    }

    void rotoTranslationTurnsAndCountsTheAngle()
    {
        FinestraGruppo win;
        CTipoObjRec* g = win.gruppoDiDue();
        g->rototrasla(QPointF(0, 0), QPointF(0, 0), 90, 1);
        QCOMPARE(g->m_initAngle, 90.0);
        // (x, y) goes to (-y, x): the row of squares now stands along y.
        QVERIFY(rettangoliVicini(g->getBox(), QRectF(-kLato, 0, kLato, 300)));
    }

    void growingByItsWidthDoublesIt()
    {
        FinestraGruppo win;
        CTipoObjRec* g = win.gruppoDiDue();
        // The growth is an amount, not a factor: 300 more on a width of 300 gives 600, shared
        // equally by both sides (-150..450), and 0 leaves the height at 100.
        g->espandiRiduci(QPointF(g->boundinginit().width(), 0));
        QVERIFY(rettangoliVicini(g->getBox(), QRectF(-150, 0, 600, kLato)));
    }

    void cutThatCrossesNothingSplitsBySideAndUndoesOnce()
    {
        FinestraGruppo win;
        CTipoObjRec* g = win.gruppoDiDue();
        // The line stands at x = 400, beyond the group's right edge at 300, so both squares fall
        // on the same side.
        auto* taglio = new CTipoSegRec(QLineF(400, -50, 400, 200), win.piano, &win);
        QVERIFY(g->tagliaConLinea(win.piano, win.piano, taglio));
        // The cut group is marked as deleted but still exists, so its pointer can be read here and
        // again after the undo.
        QVERIFY(g->deleted());
        QList<CTipoObjRec*> nuovi;
        // The original may still be a child of the floor, so it is left out by pointer; the cast
        // skips children of other classes.
        for (QGraphicsItem* figlio : win.piano->childItems()) {
            auto* o = dynamic_cast<CTipoObjRec*>(figlio);
            if (o && o != g)
                nuovi.append(o);
        }
        QCOMPARE(nuovi.size(), 2);
        QList<int> elementi;
        for (CTipoObjRec* o : std::as_const(nuovi))
            elementi << int(CTipoObjRec::collectChildElements(o).size());
        // Sorting makes the check independent of which side's group comes first: one is empty, the
        // other holds both squares.
        std::sort(elementi.begin(), elementi.end());
        QCOMPARE(elementi, QList<int>({0, 2}));
        // A single step must bring back the old group and withdraw both new ones, which may then
        // be out of the scene, marked deleted or hidden.
        win.undoStack->undo();
        QVERIFY(!g->deleted());
        for (CTipoObjRec* o : std::as_const(nuovi))
            QVERIFY(!o->scene() || o->deleted() || !o->isVisible());
    }

    void polylinesThroughThePoints()
    {
        FinestraGruppo win;
        QList<QGraphicsItem*> punti;
        // The points come in mixed order, so the lines cannot simply follow their creation: 10
        // joins 20, 100 joins 110, and the 80 between 20 and 100 stays open.
        for (qreal x : {100.0, 10.0, 110.0, 20.0})
            punti << new MyPuntoGraphicItem(0, 0, QPointF(x, 5), win.piano);
        CTipoObjRec* g = win.createObjFromList(punti, win.piano, true);
        QVERIFY(g);
        const QList<CTipoSolSpezRec*> linee = g->creaPolilineePunti(1, Qt::black, 2, 30);
        // Both polylines are made alike and both are handed back.
        QCOMPARE(linee.size(), 2);
        for (int i = 0; i < linee.size(); ++i) {
            const QPolygonF scena = linee[i]->mapToScene(linee[i]->polygon());
            QCOMPARE(scena.size(), 2);
            const qreal attesa = i == 0 ? 10 : 100;
            QVERIFY(std::abs(scena.first().x() - attesa) < 1 && std::abs(scena.last().x() - attesa - 10) < 1);
            QCOMPARE(linee[i]->spessore(), 1);
        }
    }

    void materialsAreListedOnceAndReplacedAtAnyDepth()
    {
        FinestraGruppo win;
        CTipoMateriale* condiviso = win.materiale[0];
        CTipoMateriale* nuovo = win.materiale[1];
        QList<QGraphicsItem*> muri;
        // Both walls hold the shared material in slot 0; one will sit directly in the outer group,
        // the other one level deeper.
        for (int i = 0; i < 2; ++i) {
            auto* m = new CTipoMurRec(win.piano, &win);
            m->setLine(QLineF(0, i * 100, 300, i * 100));
            m->setMuroMat(0, condiviso);
            muri << m;
        }
        CTipoObjRec* interno = win.createObjFromList({muri.last()}, win.piano, true);
        CTipoObjRec* g = win.createObjFromList({muri.first(), interno}, win.piano, true);
        QVERIFY(g && interno);
        g->creaListaMateriali(g);
        // Unset slots are listed as one null entry; the shared material once.
        QCOMPARE(g->listaMateriali().count(condiviso), 1);
        QVERIFY(g->listaMateriali().count(nullptr) <= 1);
        g->sostituisciMateriale(condiviso, nuovo);
        for (QGraphicsItem* m : std::as_const(muri))
            QCOMPARE(static_cast<CTipoMurRec*>(m)->muroMat(0), nuovo);
    }

    void elementsTurnThroughATemporaryGroup_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("arc") << int(TYPE_ARC);
        QTest::newRow("circle") << int(TYPE_CIRCLE);
        QTest::newRow("rectangle") << int(TYPE_RECT);
        QTest::newRow("stair") << int(TYPE_STAIRS);
        QTest::newRow("mesh") << int(TYPE_MESH);
    }
    void elementsTurnThroughATemporaryGroup()
    {
        QFETCH(int, tipo);
        FinestraGruppo win;
        // Two views of one object: the operation goes through CTipiElementi, while bounds and
        // parent are read through QGraphicsItem.
        CTipiElementi* elemento = nullptr;
        QGraphicsItem* item = nullptr;
        switch (tipo) {
        case TYPE_ARC: {
            auto* a = new CTipoArcoRec(win.piano, &win);
            a->setRadius(20);
            a->setAngoloIniziale(0);
            a->setAngoloFinale(360);
            // The path is rebuilt once radius and angles are set. A full sweep of 0..360 makes a
            // circle of radius 20, so the bounds are centred on the position (200, 0).
            a->ricostruisciPercorso();
            a->setPos(200, 0);
            elemento = a;
            item = a;
            break;
        }
        case TYPE_CIRCLE: {
            auto* c = new CTipoEllisseRec(QRectF(-20, -20, 40, 40), win.piano);
            c->setMyDocument(&win);
            c->setPos(200, 0);
            elemento = c;
            item = c;
            break;
        }
        case TYPE_RECT: {
            auto* r = win.rettangolo(QRectF(180, -20, 40, 40));
            elemento = r;
            item = r;
            break;
        }
        case TYPE_STAIRS: {
            auto* s = new CTipoScalaRec(180, -20, 40, 40, win.piano);
            s->setMyDocument(&win);
            elemento = s;
            item = s;
            break;
        }
        default: {
            auto* m = new CTipoMeshRec(QPolygonF({{220, -20}, {180, -20}, {180, 20}, {220, 20}}), nullptr, win.piano);
            m->setMyDocument(&win);
            m->createClipRegion();
            elemento = m;
            item = m;
            break;
        }
        }
        const QPointF prima = item->mapRectToScene(item->boundingRect()).center();
        QVERIFY(vicini(prima, QPointF(200, 0), 1));
        // A quarter turn about the origin takes (x, y) to (-y, x), so the centre (200, 0) must
        // arrive at (0, 200).
        elemento->rototrasla(QPointF(0, 0), QPointF(0, 0), 90, 1);
        const QPointF dopo = item->mapRectToScene(item->boundingRect()).center();
        QVERIFY2(vicini(dopo, QPointF(0, 200), 1), qPrintable(QStringLiteral("%1 %2").arg(dopo.x()).arg(dopo.y())));
        // The element must hang from the floor itself again: a group left behind would show up as
        // its parent or in the count below.
        QCOMPARE(item->parentItem(), win.piano);
        QCOMPARE(win.gruppiSulPiano(), 0);
    }
};

TAVEM_TEST(TestGroupEditing)

} // namespace
} // namespace tst_groupediting

#include "tst_groupediting.moc"
