// The geometric undo commands on their own: each redo applies its edit through the
// elements, each undo takes it back exactly; factors that could not be taken back
// change nothing.
#include "commands/changetransform.h"
#include "commands/compattacommand.h"
#include "commands/deformaselezione.h"
#include "commands/indicesospeso.h"
#include "commands/rototraslaselezione.h"
#include "commands/ruotaselezione.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctiporetrec.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QGraphicsScene>
#include <QTest>
#include <QUndoStack>

#include <OgreVector.h>

#include <cmath>
#include <limits>
#include <tuple>

namespace tst_comanditrasforma {
namespace {

const Ogre::Vector3 kNessunCentro(0, 0, 0);

// The places a test compares: segment ends and polygon vertices in the scene.
QList<QPointF> punti(const CTipoSegRec* s, const CTipoSolSpezRec* p)
{
    const QLineF l = lineaScena(s);
    QList<QPointF> tutti{l.p1(), l.p2()};
    for (const QPointF& v : verticiScena(p))
        tutti.append(v);
    return tutti;
}

bool uguali(const QList<QPointF>& a, const QList<QPointF>& b, qreal tolleranza = 1e-9)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!vicini(a.at(i), b.at(i), tolleranza))
            return false;
    }
    return true;
}

class TestComandiTrasforma : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A mirror is its own inverse: undo restores, redo mirrors again.
    void mirrorUndoRestores()
    {
        FinestraTrasforma win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 50));
        CTipoSolSpezRec* p = win.poligono(QPolygonF({{20, 20}, {80, 20}, {50, 70}}));
        const QList<QPointF> prima = punti(s, p);
        win.undoStack->push(new DeformaSelezione({s, p}, QPointF(10, 0), kNessunCentro, -1, 1, 1));
        QVERIFY(vicini(lineaScena(s).p2(), QPointF(-80, 50)));
        win.undoStack->undo();
        QVERIFY(uguali(punti(s, p), prima));
        win.undoStack->redo();
        QVERIFY(vicini(lineaScena(s).p2(), QPointF(-80, 50)));
    }

    // Rotate 30°, shift (100, 50), scale 2 and back: every vertex within 1e-9.
    void rotoTranslationRoundTrip()
    {
        FinestraTrasforma win;
        CTipoSegRec* s = win.segmento(QLineF(10, 5, 110, 55));
        CTipoSolSpezRec* p = win.poligono(QPolygonF({{20, 20}, {80, 25}, {50, 70}, {15, 60}}));
        const QList<QPointF> prima = punti(s, p);
        const QPointF spostamento(100, 50);
        win.undoStack->push(new RototraslaSelezione({s, p}, QPointF(30, 40) + spostamento, spostamento, 30, 2));
        const QList<QPointF> dopo = punti(s, p);
        QVERIFY(!uguali(dopo, prima, 1));
        // Lengths doubled.
        QCOMPARE(qRound(lineaScena(s).length() * 1000), qRound(QLineF(10, 5, 110, 55).length() * 2000));
        win.undoStack->undo();
        QVERIFY(uguali(punti(s, p), prima));
        win.undoStack->redo();
        QVERIFY(uguali(punti(s, p), dopo));
    }

    // Angle 0 and scale 1 only move by the shift.
    void rotoTranslationWithoutTurnOnlyMoves()
    {
        FinestraTrasforma win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        win.undoStack->push(new RototraslaSelezione({s}, QPointF(40, 30), QPointF(40, 30), 0, 1));
        QVERIFY(vicini(lineaScena(s).p1(), QPointF(40, 30)));
        QVERIFY(vicini(lineaScena(s).p2(), QPointF(140, 30)));
        win.undoStack->undo();
        QVERIFY(vicini(lineaScena(s).p2(), QPointF(100, 0)));
    }

    // Factors that undo would divide by: the command stands on the stack and changes
    // nothing, forwards or back.
    void unusableFactorsChangeNothing_data()
    {
        QTest::addColumn<bool>("deforma");
        QTest::addColumn<qreal>("fattore");
        QTest::newRow("deform by 0") << true << 0.0;
        QTest::newRow("deform by NaN") << true << std::numeric_limits<qreal>::quiet_NaN();
        QTest::newRow("deform by infinity") << true << std::numeric_limits<qreal>::infinity();
        QTest::newRow("roto-translate by 0") << false << 0.0;
        QTest::newRow("roto-translate by NaN") << false << std::numeric_limits<qreal>::quiet_NaN();
    }
    void unusableFactorsChangeNothing()
    {
        QFETCH(bool, deforma);
        QFETCH(qreal, fattore);
        FinestraTrasforma win;
        CTipoSegRec* s = win.segmento(QLineF(10, 10, 60, 30));
        CTipoSolSpezRec* p = win.poligono(QPolygonF({{0, 0}, {40, 0}, {40, 40}}));
        const QList<QPointF> prima = punti(s, p);
        if (deforma)
            win.undoStack->push(new DeformaSelezione({s, p}, QPointF(5, 5), kNessunCentro, 2, fattore, 1));
        else
            win.undoStack->push(new RototraslaSelezione({s, p}, QPointF(5, 5), QPointF(1, 1), 10, fattore));
        QCOMPARE(win.undoStack->count(), 1);
        QVERIFY(uguali(punti(s, p), prima));
        win.undoStack->undo();
        QVERIFY(uguali(punti(s, p), prima));
    }

    // The scene's index is dropped and rebuilt for a good share of the floors' elements,
    // and left to follow a few; either way a lookup then finds each turned segment where
    // it went and no longer where it was, after the undo as after the turn.
    void rotationKeepsTheSceneIndexTrue_data()
    {
        QTest::addColumn<int>("girati");
        QTest::addColumn<bool>("sospeso");
        QTest::newRow("one of forty") << 1 << false;
        QTest::newRow("half of them") << 20 << true;
        QTest::newRow("all forty") << 40 << true;
    }

    void rotationKeepsTheSceneIndexTrue()
    {
        QFETCH(int, girati);
        QFETCH(bool, sospeso);
        constexpr int kSegmenti = 40;
        FinestraTrasforma win;
        QList<CTipiElementi*> elenco;
        QList<CTipoSegRec*> segmenti;
        for (int i = 0; i < kSegmenti; ++i) {
            CTipoSegRec* s = win.segmento(QLineF(i * 100, 0, i * 100 + 50, 0));
            segmenti << s;
            if (i < girati)
                elenco << s;
        }
        QCOMPARE(IndiceSospeso::valeLaPena(win.scena(), girati), sospeso);
        QGraphicsScene& scena = *win.scena();
        // Qt's index is built on the first lookup.
        QVERIFY(!scena.items(QPointF(25, 0)).isEmpty());
        const auto trovato = [&scena](const QGraphicsItem* item, QPointF punto) {
            const QRectF sonda(punto - QPointF(1, 1), QSizeF(2, 2));
            return scena.items(sonda, Qt::IntersectsItemBoundingRect).contains(const_cast<QGraphicsItem*>(item));
        };
        // A quarter turn about each segment's own start would need one command each: all
        // turn about the origin, the start of the first.
        win.undoStack->push(new RuotaSelezione(elenco, QPointF(0, 0), kNessunCentro, 90));
        for (int i = 0; i < girati; ++i) {
            const QPointF meta = segmenti.at(i)->mapToScene(segmenti.at(i)->line().center());
            QVERIFY2(vicini(meta, QPointF(0, -(i * 100 + 25)), 1e-6), qPrintable(QString::number(i)));
            QVERIFY2(trovato(segmenti.at(i), meta), qPrintable(QString::number(i)));
            QVERIFY2(!trovato(segmenti.at(i), QPointF(i * 100 + 25, 0)), qPrintable(QString::number(i)));
        }
        if (girati < kSegmenti)
            QVERIFY(trovato(segmenti.last(), QPointF((kSegmenti - 1) * 100 + 25, 0)));
        win.undoStack->undo();
        for (int i = 0; i < girati; ++i)
            QVERIFY2(trovato(segmenti.at(i), QPointF(i * 100 + 25, 0)), qPrintable(QString::number(i)));
        QVERIFY(IndiceSospeso::valeLaPena(nullptr, 0));
    }

    // Redo, undo, redo of a rotation keeps the openings on their wall's axis.
    void rotationKeepsWallFramesInStep()
    {
        FinestraTrasforma win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 300, 0));
        CTipoAperturaRec* a = m->addOpeningNew(100, 60, win.defaultOpening());
        m->updateOpening();
        win.undoStack->push(new RuotaSelezione({m}, QPointF(0, 0), kNessunCentro, 90));
        const QLineF dopo = a->getAxeScene();
        // Counter-clockwise on screen: the wall now points up (scene y negative).
        QVERIFY(vicini(m->mapToScene(m->line().p2()), QPointF(0, -300), 1e-6));
        QVERIFY(std::abs(dopo.x1()) < 1e-6 && std::abs(dopo.x2()) < 1e-6);
        win.undoStack->undo();
        QVERIFY(vicini(a->getAxeScene().p1(), QPointF(100, 0), 1e-6));
        win.undoStack->redo();
        QVERIFY(vicini(a->getAxeScene().p1(), dopo.p1(), 1e-6));
        QVERIFY(vicini(a->getAxeScene().p2(), dopo.p2(), 1e-6));
    }

    // An opening picked with its wall goes with the wall, whichever of the two the list
    // names first: it stays on the turned axis, where the wall alone takes it, with no
    // turn of its own, and undo puts it back to the bit.
    void rotationOfWallAndOpeningInEitherOrder_data()
    {
        QTest::addColumn<bool>("aperturaPrima");
        QTest::newRow("wall first") << false;
        QTest::newRow("opening first") << true;
    }
    void rotationOfWallAndOpeningInEitherOrder()
    {
        QFETCH(bool, aperturaPrima);
        const auto posa = [](CTipoAperturaRec* a) { return std::make_tuple(a->scenePos(), a->getAxeScene(), a->transform()); };
        QLineF attesa;
        {
            FinestraTrasforma sola;
            CTipoMurRec* m = sola.muro(QLineF(40, 30, 340, 80));
            CTipoAperturaRec* a = m->addOpeningNew(100, 60, sola.defaultOpening());
            sola.undoStack->push(new RuotaSelezione({m}, QPointF(-20, 10), kNessunCentro, 37));
            attesa = a->getAxeScene();
        }
        FinestraTrasforma win;
        CTipoMurRec* m = win.muro(QLineF(40, 30, 340, 80));
        CTipoAperturaRec* a = m->addOpeningNew(100, 60, win.defaultOpening());
        const auto prima = posa(a);
        const QList<CTipiElementi*> elenco = aperturaPrima ? QList<CTipiElementi*>{a, m} : QList<CTipiElementi*>{m, a};
        win.undoStack->push(new RuotaSelezione(elenco, QPointF(-20, 10), kNessunCentro, 37));
        QVERIFY(vicini(a->getAxeScene().p1(), attesa.p1(), 1e-9));
        QVERIFY(vicini(a->getAxeScene().p2(), attesa.p2(), 1e-9));
        QVERIFY(a->transform().isIdentity());
        win.undoStack->undo();
        QVERIFY(posa(a) == prima);
    }

    // Undo hides what the compaction made and shows what it removed; redo the reverse;
    // a segment that only took part is left alone.
    void compactionUndoSwapsSegments()
    {
        FinestraTrasforma win;
        CTipoSegRec* tolto1 = win.segmento(QLineF(0, 0, 50, 0));
        CTipoSegRec* tolto2 = win.segmento(QLineF(50, 0, 100, 0));
        CTipoSegRec* rimasto = win.segmento(QLineF(0, 50, 100, 50));
        CTipoSegRec* fatto = win.segmento(QLineF(0, 0, 100, 0));
        // The compaction's own result, already applied.
        for (CTipoSegRec* s : {tolto1, tolto2}) {
            s->setVisible(false);
            s->setDeleted(true);
        }
        QList<QLineFEx> linee{QLineFEx(tolto1->line(), tolto1), QLineFEx(tolto2->line(), tolto2),
                              QLineFEx(rimasto->line(), rimasto), QLineFEx(fatto->line(), fatto)};
        linee[3].m_aggiunto = true;
        win.undoStack->push(new CompattaCommand(linee, {true, true, false, false}, 3));
        QVERIFY(fatto->isVisible() && !fatto->deleted());
        QVERIFY(!tolto1->isVisible() && tolto1->deleted());
        win.undoStack->undo();
        QVERIFY(!fatto->isVisible() && fatto->deleted());
        QVERIFY(tolto1->isVisible() && !tolto1->deleted());
        QVERIFY(tolto2->isVisible() && !tolto2->deleted());
        QVERIFY(rimasto->isVisible() && !rimasto->deleted());
        win.undoStack->redo();
        QVERIFY(fatto->isVisible() && !fatto->deleted());
        QVERIFY(!tolto2->isVisible() && tolto2->deleted());
    }

    // The translation of a cloud-like element: moved in the plan and raised by the
    // offset, both taken back by undo; the identity changes nothing.
    void changeTransformMovesAndRaises()
    {
        FinestraTrasforma win;
        auto* r = new CTipoRetRec(win.piano, &win);
        r->setMyDocument(&win);
        r->setRect(QRectF(-20, -10, 40, 20));
        r->setPos(100, 100);
        r->setQuota(30);
        auto* comando = new ChangeTransform(r, QStringLiteral("Trasla cloud"));
        comando->setTransform(QTransform().translate(10, 20));
        comando->setZ(5);
        win.undoStack->push(comando);
        QVERIFY(vicini(r->scenePos(), QPointF(110, 120)));
        QCOMPARE(r->quota(), 35.0);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Trasla cloud"));
        win.undoStack->undo();
        QVERIFY(vicini(r->scenePos(), QPointF(100, 100)));
        QCOMPARE(r->quota(), 30.0);

        win.undoStack->push(new ChangeTransform(r, QStringLiteral("Trasla cloud")));
        QVERIFY(vicini(r->scenePos(), QPointF(100, 100)));
        QCOMPARE(r->quota(), 30.0);
    }

    // An empty list stands on the stack under its text and changes nothing.
    void emptyListsStandOnTheStack()
    {
        FinestraTrasforma win;
        win.undoStack->push(new RuotaSelezione({}, QPointF(), kNessunCentro, 45));
        win.undoStack->push(new DeformaSelezione({}, QPointF(), kNessunCentro, 2, 2, 2));
        win.undoStack->push(new RototraslaSelezione({}, QPointF(), QPointF(), 10, 2));
        QCOMPARE(win.undoStack->count(), 3);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Ruota"));
        QCOMPARE(win.undoStack->text(1), QStringLiteral("Deforma"));
        QCOMPARE(win.undoStack->text(2), QStringLiteral("Roto-trasla"));
        win.undoStack->undo();
        win.undoStack->undo();
        win.undoStack->undo();
    }
};

TAVEM_TEST(TestComandiTrasforma)

} // namespace
} // namespace tst_comanditrasforma

#include "tst_comanditrasforma.moc"
