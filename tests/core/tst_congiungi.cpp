// The joins of segments and polylines: the chains they make (against a plain
// transcription of the list's rule), the heights of the vertices, the undo entries they
// leave, and the refusals.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "tests/testrunner.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QTest>
#include <QUndoStack>

#include <cmath>

namespace tst_congiungi {
namespace {

constexpr qreal kScala = 100;                // drawing scale: tolerance 0.1 cm
constexpr qreal kTolleranzaSegmenti = kScala / 1000;

// Installs itself as the global prompter for its lifetime, so a command's messages land in avvisi
// and its questions are answered yes. The tests declare it before the window, so the window is
// destroyed first and never outlives its prompter.
class PrompterCongiungi : public Prompter
{
public:
    PrompterCongiungi() { Prompter::install(this); }
    ~PrompterCongiungi() override { Prompter::install(nullptr); }
    void alert(const QString& message) override { avvisi << message; }
    bool question(const QString&, const QString&) override { return true; }
    QStringList avvisi;
};

// A real main window with a single floor. Its helpers create elements that are already selected,
// because the commands under test work on the selection.
class FinestraCongiungi : public MainWindow
{
public:
    FinestraCongiungi()
    {
        // Qt needs the [*] placeholder in the title to show the modified state of a window;
        // without it setWindowModified prints a warning.
        setWindowTitle(QStringLiteral("prova[*]"));
        // The scale is global, and nothing in this helper puts the earlier value back when the
        // window goes.
        gPOF.scalaNaturale = kScala;
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        // The menu test looks up the floor's index in mainHdl, so the floor has to be in that list
        // as well as in the scene.
        mainHdl.append(piano);
    }
    // The pointer stays usable after a join: the tests go on reading joined segments to see
    // whether they are alive.
    CTipoSegRec* segmento(QPointF a, QPointF b, qreal za = 0, qreal zb = 0)
    {
        auto* s = new CTipoSegRec(QLineF(a, b), piano, this);
        s->setZ1(za);
        s->setZ2(zb);
        s->setSelectableMovable();
        seleziona(s);
        return s;
    }
    // When given, quote replaces the heights whole, so it needs one value per vertex in the order
    // of punti. When empty, the heights set by the constructor stay.
    CTipoSolSpezRec* spezzata(const QPolygonF& punti, const QList<qreal>& quote = {}, bool chiusa = false)
    {
        auto* s = new CTipoSolSpezRec(punti, piano);
        s->setMyDocument(this);
        s->setChiuso(chiusa);
        if (!quote.isEmpty())
            s->mz = quote;
        s->setSelectableMovable();
        seleziona(s);
        return s;
    }
    // The flag is up only around the one setSelected call. It must come down again here, since two
    // tests check that it is down after a command has run.
    void seleziona(QGraphicsItem* item)
    {
        selezionaTutto = true;
        item->setSelected(true);
        selezionaTutto = false;
    }
    // The live polylines of the floor.
    QList<CTipoSolSpezRec*> spezzateVive() const
    {
        QList<CTipoSolSpezRec*> elenco;
        for (QGraphicsItem* figlio : piano->childItems()) {
            auto* s = dynamic_cast<CTipoSolSpezRec*>(figlio);
            // A source taken by a join is marked and hidden rather than destroyed, so being a
            // child of the floor isn't enough to count as present.
            if (s && !s->deleted() && s->isVisible())
                elenco.append(s);
        }
        return elenco;
    }
    CTipoLucRec* piano = nullptr;
};

// Accepts null and answers false. An element counts as alive only if it is both unmarked and
// visible, so undo and redo have to keep the two states in step.
bool vivo(const CTipiElementi* e)
{
    return e && !e->deleted() && e->graphicsItem()->isVisible();
}

// ---- the list's rule, written out plainly -------------------------------------------------

struct SegDati {
    // za belongs to a and zb to b, so code that turns a segment round has to swap the heights
    // along with the points.
    QPointF a, b;
    qreal za = 0, zb = 0;
};

// The two lists run in parallel, with one height per point. A chain of n segments has n + 1
// points.
struct CatenaAttesa {
    QPolygonF punti;
    QList<qreal> quote;
};

// The distance is taken in single precision and then widened, and the comparison is strict. With a
// tolerance of 0.1, a gap of 0.05 is near and a gap of 0.1 is not.
bool vicinoRegola(QPointF a, QPointF b, qreal tol)
{
    return qreal(std::hypot(float(a.x() - b.x()), float(a.y() - b.y()))) < tol;
}

// OrdinaSegmentoCm may swap the ends of l in place and reports whether it did. The heights follow
// the swap: a segment carrying 5 and 7 comes out with 7 and 5 if its ends were exchanged.
QLineF ordinata(const SegDati& s, qreal& z1, qreal& z2)
{
    QLineF l(s.a, s.b);
    const bool scambiati = OrdinaSegmentoCm(l);
    z1 = scambiati ? s.zb : s.za;
    z2 = scambiati ? s.za : s.zb;
    return l;
}

// Every base in list order; each end grows by the first candidate met scanning from
// the end of the list down to just after the base, restarting after every take.
QList<CatenaAttesa> regolaDellaLista(QList<SegDati> lista, qreal tol)
{
    // The list is taken by value, so the segments can be struck off here while the caller still
    // counts on its own full copy.
    QList<CatenaAttesa> catene;
    bool fatto = true;
    // Each pass makes at most one chain and then starts again from the first base. It ends when a
    // whole pass joins nothing or fewer than two segments remain.
    while (fatto && lista.size() >= 2) {
        fatto = false;
        // Only segments after the base are candidates, so the last one can't be a base. The check
        // on fatto leaves the loop as soon as a chain is made, because the list has changed by
        // then.
        for (int i1 = 0; i1 < lista.size() - 1 && !fatto; ++i1) {
            qreal z1 = 0, z2 = 0;
            const QLineF base = ordinata(lista.at(i1), z1, z2);
            QList<QPointF> davanti, dietro;
            for (int lato = 0; lato < 2; ++lato) {
                // Side 0 grows outward from the first end of the base, and side 1 from the second.
                // Side 0 picks first, so a segment that would fit both ends goes to it.
                QPointF corrente = lato == 0 ? base.p1() : base.p2();
                for (int i2 = int(lista.size()) - 1; i2 > i1; --i2) {
                    qreal c1 = 0, c2 = 0;
                    // The candidate's heights are read but not used: the vertices it adds get
                    // height 0 below.
                    const QLineF c = ordinata(lista.at(i2), c1, c2);
                    // A candidate has to pass this test and also have an end within the tolerance;
                    // passing only one of them is not enough.
                    if (!PtInternoSegDbl(corrente, c))
                        continue;
                    QPointF nuovo;
                    // The near end is dropped and the far one becomes the new vertex, so the chain
                    // keeps its own point at the joint. If both ends are near, the first one
                    // decides.
                    if (vicinoRegola(corrente, c.p1(), tol))
                        nuovo = c.p2();
                    else if (vicinoRegola(corrente, c.p2(), tol))
                        nuovo = c.p1();
                    else
                        continue;
                    (lato == 0 ? davanti : dietro).append(nuovo);
                    // The taken segment is removed before the scan restarts, so it can't be taken
                    // twice. Its index is above i1, so the base doesn't move.
                    lista.removeAt(i2);
                    corrente = nuovo;
                    // The loop's decrement follows, so the scan resumes at the last element. With
                    // four segments, one removal leaves three, i2 becomes 3, and the next
                    // candidate is index 2.
                    i2 = int(lista.size());
                }
            }
            if (davanti.isEmpty() && dietro.isEmpty())
                continue;
            CatenaAttesa c;
            // davanti was collected moving away from the base, so it is written backwards. With A
            // then B in front and C behind, the points are B, A, p1, p2, C.
            for (auto it = davanti.crbegin(); it != davanti.crend(); ++it) {
                c.punti << *it;
                c.quote << 0;
            }
            c.punti << base.p1() << base.p2();
            // Only the two vertices of the base carry heights, already swapped to match its
            // ordered ends.
            c.quote << z1 << z2;
            for (const QPointF& p : std::as_const(dietro)) {
                c.punti << p;
                c.quote << 0;
            }
            catene.append(c);
            // Everything the chain took lay after i1, so this index still points at the base.
            lista.removeAt(i1);
            fatto = true;
        }
    }
    return catene;
}

// Chains on a coarse grid, drawn either way round and shuffled, with a few strays: ends
// meet by chance too, so branches and crossings come up.
QList<SegDati> segmentiCasuali(quint32 seme)
{
    // The generator is seeded, so a seed gives the same list on each run and a failing random row
    // can be repeated by its number.
    QRandomGenerator caso(seme);
    QList<SegDati> lista;
    // One to six chains of one to seven steps, plus the stray added below, give between 2 and 43
    // segments.
    const int catene = 1 + int(caso.bounded(6));
    for (int c = 0; c < catene; ++c) {
        QPointF p(caso.bounded(8) * 10.0, caso.bounded(8) * 10.0);
        const int passi = 1 + int(caso.bounded(7));
        for (int k = 0; k < passi; ++k) {
            const QPointF passo[] = {{10, 0}, {-10, 0}, {0, 10}, {0, -10}, {10, 10}};
            const QPointF q = p + passo[caso.bounded(5)];
            SegDati s{p, q, qreal(caso.bounded(3)), qreal(caso.bounded(3))};
            // About half the segments are stored end to start with their heights swapped too. The
            // walk itself still goes on from q.
            if (caso.bounded(2))
                s = SegDati{q, p, s.zb, s.za};
            lista.append(s);
            p = q;
        }
    }
    // Off the grid by less than the tolerance: still a meeting.
    lista.append(SegDati{QPointF(0.05, 0), QPointF(-20, -20), 1, 2});
    // Shuffles with the same generator. The rule depends on list order, so this varies which
    // segment becomes a base and which candidate is met first.
    for (int i = int(lista.size()) - 1; i > 0; --i)
        lista.swapItemsAt(i, int(caso.bounded(i + 1)));
    return lista;
}

// Qt Test runs a slot once for each row of the slot with the same name plus _data. Each row builds
// its own window, so no row sees another's selection or undo stack. A Q_OBJECT class declared in a
// .cpp also needs the .moc include at the end.
class TestCongiungi : public QObject
{
    Q_OBJECT

private slots:
    void segmentiComeLaRegolaDellaLista_data()
    {
        QTest::addColumn<QList<SegDati>>("segmenti");
        const QPointF o(0, 0), a(100, 0), b(100, 100), c(0, 100);
        QTest::newRow("two touching segments") << QList<SegDati>{{o, a}, {a, b}};
        // The gap is 0.05, half the tolerance.
        QTest::newRow("gap on the common line") << QList<SegDati>{{o, a}, {QPointF(100.05, 0), QPointF(200, 0)}};
        QTest::newRow("overlapping the other's end")
            << QList<SegDati>{{o, QPointF(150, 0)}, {QPointF(150, 0), QPointF(300, 0)}, {QPointF(100, 0), b}};
        // Two segments compete for the same end. The scan runs from the end of the list, so the
        // later one is tried first.
        QTest::newRow("three at one point") << QList<SegDati>{{o, a}, {a, b}, {a, QPointF(200, 0)}};
        QTest::newRow("reversed ends keep their heights") << QList<SegDati>{{a, o, 5, 7}, {a, b, 1, 2}};
        // If all four join, the chain has five points and the last repeats the first, yet the
        // polyline must still report itself open.
        QTest::newRow("closed ring") << QList<SegDati>{{o, a}, {a, b}, {b, c}, {c, o}};
        QTest::newRow("vertical base") << QList<SegDati>{{QPointF(5, 10), QPointF(5, 0)}, {QPointF(5, 10), c}};
        for (quint32 seme = 1; seme <= 40; ++seme)
            QTest::newRow(qPrintable(QStringLiteral("random %1").arg(seme))) << segmentiCasuali(seme);
    }
    // The engine, called as the command calls it, makes the polylines of the rule.
    void segmentiComeLaRegolaDellaLista()
    {
        QFETCH(QList<SegDati>, segmenti);
        FinestraCongiungi win;
        // The items are listed in the same order as the data given to the rule; in any other order
        // the two would choose different bases.
        QList<CTipoSegRec*> lista;
        for (const SegDati& s : std::as_const(segmenti))
            lista.append(win.segmento(s.a, s.b, s.za, s.zb));
        QList<CatenaAttesa> fatte;
        // Each call makes one polyline and takes its segments out of lista. A null result means
        // nothing more can be joined, which ends the loop.
        while (CTipoSolSpezRec* s = utility::CongiungiSegmentiInSpezzata(false, kTolleranzaSegmenti, 0, lista, false)) {
            QCOMPARE(s->chiuso(), false);
            QVERIFY(s->isSelected());
            // The polygon is in item coordinates, so it is mapped to the scene before being
            // compared with the plain points.
            fatte.append(CatenaAttesa{s->mapToScene(s->polygon()), s->mz});
        }
        const QList<CatenaAttesa> attese = regolaDellaLista(segmenti, kTolleranzaSegmenti);
        QCOMPARE(fatte.size(), attese.size());
        // Chains are compared by position, so the engine must match the rule in the order of
        // chains and the direction of each, not just in the set of points.
        for (int i = 0; i < attese.size(); ++i) {
            QCOMPARE(fatte.at(i).punti, attese.at(i).punti);
            QCOMPARE(fatte.at(i).quote, attese.at(i).quote);
        }
        // What is left is exactly what no chain took, still selected.
        int rimasti = int(segmenti.size());
        // A chain of p points used p - 1 segments: four vertices account for three segments.
        for (const CatenaAttesa& c : attese)
            rimasti -= int(c.punti.size()) - 1;
        QCOMPARE(lista.size(), rimasti);
        for (CTipoSegRec* s : std::as_const(lista))
            QVERIFY(vivo(s) && s->isSelected());
    }

    // The command on three segments of a U: one open polyline of four vertices, one undo
    // entry that brings the segments back and takes the polyline away.
    void comandoSegmentiUnaVoce()
    {
        FinestraCongiungi win;
        const QList<CTipoSegRec*> segmenti = {win.segmento({0, 0}, {100, 0}), win.segmento({100, 0}, {100, 100}),
                                              win.segmento({100, 100}, {0, 100})};
        // Too far from the U to join, it shows that the command leaves an unrelated selected
        // segment alone.
        CTipoSegRec* lontano = win.segmento({500, 500}, {600, 500});
        QVERIFY(utility::SubCongiungiSegmentiInSpezzate(win.piano, false, false));
        // The window's ordered selection holds what is still selected: the far segment and
        // the new polyline, which is selected when made.
        QCOMPARE(win.m_list_currentSelection.size(), 2);
        // QCOMPARE needs both sides to have the same type, hence the cast to the base class.
        QCOMPARE(win.m_list_currentSelection.first(), static_cast<CTipiElementi*>(lontano));
        QCOMPARE(win.m_list_currentSelection.last()->type(), tipoItem(TYPE_POLYGON));
        QVERIFY(win.m_list_currentSelection.last()->graphicsItem()->isSelected());
        QVERIFY(lontano->isSelected() && vivo(lontano));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Congiungi segmenti"));
        const QList<CTipoSolSpezRec*> spezzate = win.spezzateVive();
        QCOMPARE(spezzate.size(), 1);
        CTipoSolSpezRec* s = spezzate.first();
        // The scene's selection order picks the base, hence the direction.
        const QPolygonF u({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
        const QPolygonF punti = s->mapToScene(s->polygon());
        // Either direction is accepted, but the vertices must still follow the U from one end to
        // the other.
        QVERIFY2(punti == u || punti == utility::invertOrder(u), qPrintable(QDebug::toString(punti)));
        QVERIFY(!s->chiuso());
        QCOMPARE(s->mz, (QList<qreal>{0, 0, 0, 0}));
        for (CTipoSegRec* seg : segmenti)
            QVERIFY(!vivo(seg) && !seg->isSelected());
        // The polyline is read again after the undo, so undoing must hide it and not destroy it;
        // the redo brings back the same object.
        win.undoStack->undo();
        QVERIFY(!vivo(s));
        for (CTipoSegRec* seg : segmenti)
            QVERIFY(vivo(seg));
        win.undoStack->redo();
        QVERIFY(vivo(s));
        for (CTipoSegRec* seg : segmenti)
            QVERIFY(!vivo(seg));
    }

    // Commands that join nothing leave no entry; too few elements are refused.
    void nienteDaCongiungere_data()
    {
        // comando picks the routine: 0 joins segments, 1 polylines, 2 both together.
        // segmentiLontani adds further elements too far away to join.
        QTest::addColumn<int>("comando");
        QTest::addColumn<bool>("segmentiLontani");
        QTest::addColumn<bool>("risultato");
        QTest::addColumn<QString>("avviso");
        // The result tells whether there were enough elements to try, not whether something was
        // joined: two segments apart give true and still leave no undo entry.
        QTest::newRow("segments apart") << 0 << true << true << QString();
        QTest::newRow("one segment") << 0 << false << false << QString();
        QTest::newRow("polylines apart") << 1 << true << true << QString();
        QTest::newRow("one polyline") << 1 << false << false << QString();
        // Only the combined command explains its refusal with a message; the other two just return
        // false.
        QTest::newRow("combined, one element")
            << 2 << false << false << QStringLiteral("Non ci sono sufficienti elementi selezionati");
        QTest::newRow("combined, elements apart") << 2 << true << true << QString();
    }
    void nienteDaCongiungere()
    {
        QFETCH(int, comando);
        QFETCH(bool, segmentiLontani);
        QFETCH(bool, risultato);
        QFETCH(QString, avviso);
        PrompterCongiungi prompter;
        FinestraCongiungi win;
        if (comando == 1) {
            win.spezzata(QPolygonF({QPointF(0, 0), QPointF(10, 0)}));
            if (segmentiLontani)
                win.spezzata(QPolygonF({QPointF(50, 0), QPointF(60, 0)}));
        } else {
            win.segmento({0, 0}, {10, 0});
            if (segmentiLontani) {
                win.segmento({50, 0}, {60, 0});
                if (comando == 2)
                    win.spezzata(QPolygonF({QPointF(0, 50), QPointF(10, 50)}));
            }
        }
        bool fatto = false;
        if (comando == 0)
            fatto = utility::SubCongiungiSegmentiInSpezzate(win.piano, false, false);
        else if (comando == 1)
            fatto = utility::SubCongiungiSpezzate(win.piano, false);
        else
            fatto = utility::SubCongiungiSegmentiESpezzate(win.piano, false);
        QCOMPARE(fatto, risultato);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(prompter.avvisi, avviso.isEmpty() ? QStringList() : QStringList{avviso});
        // Nothing may drop out of the selection: three elements for the combined command, two for
        // the others, or one where a single element was made.
        QCOMPARE(win.getScene()->selectedItems().size(), comando == 2 ? (segmentiLontani ? 3 : 1) : (segmentiLontani ? 2 : 1));
    }

    // Polylines meeting end to start, either way round: one of the sum of their vertices
    // less one; the shared vertex keeps the base's height.
    void spezzate_data()
    {
        QTest::addColumn<QPolygonF>("seconda");
        QTest::addColumn<QList<qreal>>("quoteSeconda");
        QTest::addColumn<QPolygonF>("attesa");
        QTest::addColumn<QList<qreal>>("quoteAttese");
        // The first polyline is fixed in the test, with heights 1, 2, 3. This is that polyline
        // with one more vertex at its end.
        const QPolygonF primaPiuUno({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
        // The gap is 0.5 against a tolerance of 1. The second polyline's first vertex goes,
        // together with its height 7, so 3 + 2 - 1 = 4 vertices remain and 8 ends the list.
        QTest::newRow("end to start") << QPolygonF({QPointF(100.5, 100), QPointF(0, 100)}) << QList<qreal>{7, 8}
                                      << primaPiuUno << QList<qreal>{1, 2, 3, 8};
        // The second polyline is walked backwards, so its height 8 falls on the shared vertex and
        // is dropped, and 7 stays.
        QTest::newRow("end to end") << QPolygonF({QPointF(0, 100), QPointF(100, 100)}) << QList<qreal>{7, 8}
                                    << primaPiuUno << QList<qreal>{1, 2, 3, 7};
        // The new vertex goes in front of the base, so its height 8 leads the list and the base
        // keeps its direction.
        QTest::newRow("start to start") << QPolygonF({QPointF(0, 0), QPointF(0, -50)}) << QList<qreal>{7, 8}
                                        << QPolygonF({QPointF(0, -50), QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)})
                                        << QList<qreal>{8, 1, 2, 3};
        // The polyline is closed by its points alone, since its first and last vertices coincide
        // while the helper sets chiuso to false. An empty expected polygon stands for no join.
        QTest::newRow("closed is never joined") << QPolygonF({QPointF(100, 100), QPointF(0, 100), QPointF(100, 100)})
                                                << QList<qreal>{0, 0, 0} << QPolygonF() << QList<qreal>{};
    }
    void spezzate()
    {
        QFETCH(QPolygonF, seconda);
        QFETCH(QList<qreal>, quoteSeconda);
        QFETCH(QPolygonF, attesa);
        QFETCH(QList<qreal>, quoteAttese);
        FinestraCongiungi win;
        QList<CTipoSolSpezRec*> lista = {
            win.spezzata(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}), {1, 2, 3}),
            win.spezzata(seconda, quoteSeconda)};
        // Copied because the engine rewrites lista, and the sources are still needed for the last
        // check.
        const QList<CTipoSolSpezRec*> sorgenti = lista;
        CTipoSolSpezRec* s = utility::CongiungiSpezzate(false, 1.0, lista);
        if (attesa.isEmpty()) {
            QVERIFY(!s);
            QCOMPARE(win.undoStack->count(), 0);
            return;
        }
        QVERIFY(s);
        QCOMPARE(s->mapToScene(s->polygon()), attesa);
        QCOMPARE(s->mz, quoteAttese);
        QVERIFY(!s->chiuso());
        // The result takes the place of its two sources in the list.
        QCOMPARE(lista, QList<CTipoSolSpezRec*>{s});
        for (CTipoSolSpezRec* sorgente : sorgenti)
            QVERIFY(!vivo(sorgente));
    }

    // The combined command: segments, polylines and one attached segment; the attachment
    // is one entry, so one undo never shows the new polyline beside its sources.
    void comandoCombinato()
    {
        PrompterCongiungi prompter;
        FinestraCongiungi win;
        CTipoSolSpezRec* p = win.spezzata(QPolygonF({QPointF(0, 0), QPointF(100, 0)}), {4, 5});
        // The ends are 0.5 apart, more than the 0.1 used for segments alone, so the join has to
        // come from the step that attaches segments to polylines.
        CTipoSegRec* s = win.segmento({100.5, 0}, {100, 80});
        QVERIFY(utility::SubCongiungiSegmentiESpezzate(win.piano, false));
        QVERIFY(!win.selezionaTutto);
        QCOMPARE(win.undoStack->count(), 1);
        const QList<CTipoSolSpezRec*> vive = win.spezzateVive();
        QCOMPARE(vive.size(), 1);
        CTipoSolSpezRec* nuova = vive.first();
        // The joint keeps the polyline's point (100, 0) and not the segment's (100.5, 0); the
        // heights 4 and 5 stay, and the segment's far end brings 0.
        QCOMPARE(nuova->mapToScene(nuova->polygon()), QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 80)}));
        QCOMPARE(nuova->mz, (QList<qreal>{4, 5, 0}));
        QVERIFY(nuova->isSelected());
        // One step must restore both sources and hide the result.
        win.undoStack->undo();
        QVERIFY(vivo(p) && vivo(s) && !vivo(nuova));
        QVERIFY(prompter.avvisi.isEmpty());
    }

    // The menu commands reach the joins of the current floor: each leaves its routine's
    // one entry, and none leaves the window taking every selection as its own.
    void comandiDelMenu_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<bool>("spezzate");
        QTest::addColumn<QString>("voce");
        QTest::newRow("segments") << "actionCongiungi_segmenti_contigui" << false << "Congiungi segmenti";
        QTest::newRow("polylines") << "actionCongiungi_spezzate_contigue" << true << "Congiungi spezzate";
        // Compacting leaves the same undo text as joining polylines.
        QTest::newRow("compact") << "actionCompatta_segmenti" << true << "Congiungi spezzate";
        // Only segments are selected in this row, so the combined command leaves the entry of the
        // segment join.
        QTest::newRow("both") << "actionCongiungi_segmenti_e_spezzate" << false << "Congiungi segmenti";
    }
    void comandiDelMenu()
    {
        QFETCH(QString, azione);
        QFETCH(bool, spezzate);
        QFETCH(QString, voce);
        PrompterCongiungi prompter;
        FinestraCongiungi win;
        // The menu commands act on the current floor, so it has to be chosen first; the next check
        // confirms that the index leads to this floor.
        win.pnAtt = int(win.mainHdl.indexOf(win.piano));
        QCOMPARE(win.currentLayer(), win.piano);
        if (spezzate) {
            win.spezzata(QPolygonF({QPointF(0, 0), QPointF(100, 0)}));
            win.spezzata(QPolygonF({QPointF(100, 0), QPointF(100, 80)}));
        } else {
            win.segmento({0, 0}, {100, 0});
            win.segmento({100, 0}, {100, 80});
        }
        // The action is found by its object name. A renamed action gives null, and the check stops
        // the test before the pointer is used.
        QAction* a = win.findChild<QAction*>(azione);
        QVERIFY(a);
        a->trigger();
        QCOMPARE(prompter.avvisi, QStringList());
        QCOMPARE(win.spezzateVive().size(), 1);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), voce);
        QVERIFY(!win.selezionaTutto);
    }
};

TAVEM_TEST(TestCongiungi)

} // namespace
} // namespace tst_congiungi

#include "tst_congiungi.moc"
