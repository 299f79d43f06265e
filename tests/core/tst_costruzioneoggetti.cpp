// Objects built from elements: the elements keep their place in the scene under an
// object centred on them, openings ride inside their wall, nothing is left behind when
// nothing could be grouped; and the walk that collects what the 3D model is built from.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "tests/testrunner.h"

#include <QTest>

namespace tst_costruzioneoggetti {
namespace {

// A main window with one floor. Elements are made directly on that floor and not selected, because
// the routines under test receive their elements as a list.
class FinestraOggetti : public MainWindow
{
public:
    FinestraOggetti()
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
    }

    CTipoSegRec* segmento(const QLineF& linea) { return new CTipoSegRec(linea, piano, this); }

    // The wall's position is the start of the axis and its line is local to it: an axis from (0,
    // 100) to (300, 100) gives position (0, 100) and a line from (0, 0) to (300, 0). The thickness
    // is set before the selection polygon is refreshed.
    CTipoMurRec* muro(const QLineF& asse)
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setPos(asse.p1());
        m->setLine(QLineF(QPointF(0, 0), asse.p2() - asse.p1()));
        m->setSpessP(10, 10);
        m->refreshSelectionPolygon(-1);
        return m;
    }

    // An opening is a child of its wall. Its distance and width are set first, and only then is
    // the wall asked to update its openings.
    CTipoAperturaRec* apertura(CTipoMurRec* m, qreal distanza)
    {
        auto* a = new CTipoAperturaRec(m, this);
        a->setDist_abs_extr_1(distanza);
        a->setLarghezza(50);
        m->updateOpening();
        return a;
    }

    // Counts only direct children of the floor, so an object nested inside another would not be
    // included.
    int oggettiSulPiano() const
    {
        int n = 0;
        for (QGraphicsItem* figlio : piano->childItems())
            n += eDiTipo(figlio, TYPE_OGGETTI) ? 1 : 0;
        return n;
    }

    CTipoLucRec* piano = nullptr;
};

// Going through the scene makes the result independent of the parent, so the same item can be
// compared before and after it moves under an object.
QPolygonF angoliInScena(const QGraphicsLineItem* item)
{
    return QPolygonF({item->mapToScene(item->line().p1()), item->mapToScene(item->line().p2())});
}

class TestCostruzioneOggetti : public QObject
{
    Q_OBJECT

private slots:
    void elementiRestanoAlloroPosto();
    void nienteDaRaggruppare();
    void aperturaRestaNelMuro();
    void elementi3D();
    void oggettoDaCopie();
};

void TestCostruzioneOggetti::elementiRestanoAlloroPosto()
{
    FinestraOggetti win;
    auto* a = win.segmento(QLineF(0, 0, 100, 0));
    auto* b = win.segmento(QLineF(100, 0, 100, 50));
    // A position of its own makes b depend on both its line and its offset; re-basing that lost
    // either one would move its ends.
    b->setPos(20, 10);
    const QPolygonF primaA = angoliInScena(a);
    const QPolygonF primaB = angoliInScena(b);

    CTipoObjRec* primo = win.createObjFromList({a, b}, win.piano, true);
    QVERIFY(primo);
    QCOMPARE(primo->parentItem(), win.piano);
    QCOMPARE(a->parentItem(), primo);
    QCOMPARE(b->parentItem(), primo);
    // The object counts itself: the first on a floor without objects is the second.
    QCOMPARE(primo->nomeOggetto(), QStringLiteral("Obj_2"));
    QCOMPARE(angoliInScena(a), primaA);
    QCOMPARE(angoliInScena(b), primaB);
    // Each rectangle is flat, with no height or no width. QRectF::united skips a rectangle only
    // when both are zero, so both lines count.
    const QRectF box = primaA.boundingRect().united(primaB.boundingRect());
    QCOMPARE(primo->scenePos(), box.center());
    // The object's own origin is the centre of its contents, which is why its position can be
    // compared with the centre of the box.
    QCOMPARE(primo->boundingRect().center(), QPointF(0, 0));
    QCOMPARE(primo->boundinginit().center(), primo->pos());
    // The scene's flag must be down again after a grouping, and equally after one that made
    // nothing, as the next test checks.
    QVERIFY(!win.getScene()->stocreandoOggetto());

    // Made after the first object, so the count is now two plus one and the name moves on to
    // Obj_3.
    auto* c = win.segmento(QLineF(0, 200, 10, 200));
    CTipoObjRec* secondo = win.createObjFromList({c}, win.piano, false);
    QVERIFY(secondo);
    QCOMPARE(secondo->nomeOggetto(), QStringLiteral("Obj_3"));
}

void TestCostruzioneOggetti::nienteDaRaggruppare()
{
    FinestraOggetti win;
    QVERIFY(!win.createObjFromList({}, win.piano, true));
    // A light can't be grouped, so a list holding only one gives null like the empty list, and the
    // light stays on the floor.
    auto* luce = new CTipoLuceRec(win.piano);
    QVERIFY(!win.createObjFromList({luce}, win.piano, true));
    QCOMPARE(luce->parentItem(), win.piano);
    QCOMPARE(win.oggettiSulPiano(), 0);
    QVERIFY(!win.getScene()->stocreandoOggetto());
}

void TestCostruzioneOggetti::aperturaRestaNelMuro()
{
    FinestraOggetti win;
    CTipoMurRec* muro = win.muro(QLineF(0, 0, 300, 0));
    CTipoAperturaRec* a1 = win.apertura(muro, 20);
    CTipoAperturaRec* a2 = win.apertura(muro, 150);

    // One opening is listed before its wall and one after it, so the result must not depend on the
    // order in which the wall is met.
    CTipoObjRec* oggetto = win.createObjFromList({a1, muro, a2}, win.piano, true);
    QVERIFY(oggetto);
    QCOMPARE(muro->parentItem(), oggetto);
    QCOMPARE(a1->parentItem(), muro);
    QCOMPARE(a2->parentItem(), muro);
    // The wall must be in the object just once, even though two of its openings were listed beside
    // it.
    QCOMPARE(oggetto->childItems().count(muro), 1);
    // Re-based once with its wall, not a second time on its own.
    QCOMPARE(a1->transform(), QTransform());
    QCOMPARE(muro->mapToScene(muro->line().p2()), QPointF(300, 0));
}

void TestCostruzioneOggetti::elementi3D()
{
    FinestraOggetti win;
    CTipoMurRec* muro = win.muro(QLineF(0, 0, 300, 0));
    win.apertura(muro, 20);
    auto* segmento = win.segmento(QLineF(0, 0, 10, 0));
    // The segment is left out, and the opening, which was not in the list, isn't added on its own
    // account.
    QCOMPARE(win.get3DElementFromList({muro, segmento}), QList<CTipiElementi*>({muro}));

    CTipoMurRec* nascosto = win.muro(QLineF(0, 100, 300, 100));
    CTipoObjRec* oggetto = win.createObjFromList({nascosto}, win.piano, false);
    QVERIFY(oggetto);
    // The walk enters the object and returns the wall inside it, not the object itself.
    QCOMPARE(win.get3DElementFromList({oggetto}), QList<CTipiElementi*>({nascosto}));
    oggetto->setVisible3D(false);
    QVERIFY(win.get3DElementFromList({oggetto}).isEmpty());

    // The floor still holds a wall that was collected above, so the empty result comes from the
    // deleted mark alone.
    win.piano->setDeleted(true);
    QVERIFY(win.get3DElementFromList({win.piano}).isEmpty());
}

// An object of copies leaves the given elements where and as they were; it is named
// after the floor's objects as every object is, itself counted.
void TestCostruzioneOggetti::oggettoDaCopie()
{
    FinestraOggetti win;
    auto* a = win.segmento(QLineF(0, 0, 100, 0));
    auto* b = win.segmento(QLineF(100, 0, 100, 50));
    b->setPos(20, 10);
    const QPolygonF primaA = angoliInScena(a);
    const QPolygonF primaB = angoliInScena(b);

    // Unlike createObjFromList, this puts copies into the object, so the originals must keep both
    // their parent and their place.
    CTipoObjRec* oggetto = win.createNewObjFromList({a, b}, win.piano, true);
    QVERIFY(oggetto);
    QCOMPARE(oggetto->objectName(), QStringLiteral("Obj_2"));
    QCOMPARE(a->parentItem(), win.piano);
    QCOMPARE(b->parentItem(), win.piano);
    QCOMPARE(angoliInScena(a), primaA);
    QCOMPARE(angoliInScena(b), primaB);
    QList<QPolygonF> copie;
    for (QGraphicsItem* figlio : oggetto->childItems()) {
        if (auto* s = dynamic_cast<CTipoSegRec*>(figlio))
            copie.append(angoliInScena(s));
    }
    // The copies must lie exactly over the originals and follow the order of the given list.
    QCOMPARE(copie, (QList<QPolygonF>{primaA, primaB}));
    // Centred on the copies as drawn, pens included.
    QVERIFY(QLineF(oggetto->scenePos(), primaA.boundingRect().united(primaB.boundingRect()).center()).length() < 1);
}

TAVEM_TEST(TestCostruzioneOggetti)

} // namespace
} // namespace tst_costruzioneoggetti

#include "tst_costruzioneoggetti.moc"
