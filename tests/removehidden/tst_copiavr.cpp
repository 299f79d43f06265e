// The copy of the vector view onto the plan: where the projected points land, which
// edges a perspective view lets through, what each kind of result becomes on the
// current floor in one undo step, and the copies that are refused.
#include "RemoveHidden/primafasevr.h"
#include "RemoveHidden/raccoltavr.h"
#include "RemoveHidden/risultatovr.h"
#include "RemoveHidden/secondafasevr.h"
#include "RemoveHidden/statovr.h"
#include "app/formmainwindow.h"
#include "app/mainwindow_copiavr.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/mypuntographicitem.h"
#include "tests/prompterprova.h"
#include "tests/removehidden/finestravr.h"
#include "tests/removehidden/listevr.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QSet>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace tst_copiavr {
namespace {

using namespace removehidden;

// Grid step used by ordinati(). The copied points come out of a projection and a change of signs,
// so their coordinates may differ from whole numbers in the last digits.
constexpr double kScarto = 1e-6;

// The elements of kind T the copy added to the plan, those undone left out.
template <class T>
QList<T*> aggiunti(MainWindow& w, const QSet<QGraphicsItem*>& prima)
{
    // The test on prima goes by address, so it needs a set taken just before the copy. An undone
    // element can still be in the scene with deleted() set, so presence in the scene alone would
    // count it as added. The cast also accepts classes derived from T.
    QList<T*> lista;
    const auto items = w.getScene()->items();
    for (QGraphicsItem* item : items) {
        auto* e = dynamic_cast<T*>(item);
        if (e && !prima.contains(item) && !e->deleted())
            lista << e;
    }
    return lista;
}

QSet<QGraphicsItem*> elementi(MainWindow& w)
{
    // The list is held in a local because both iterators must come from the same list; two calls
    // to items() would give iterators into two different temporaries.
    const auto items = w.getScene()->items();
    return QSet<QGraphicsItem*>(items.cbegin(), items.cend());
}

void copia(MainWindow& w, int voce)
{
    // Emitting the signal by hand runs the slots connected to the box as a user's pick would,
    // without moving its current index. The rows below use 0 for Copia, 1 for Linee and 2 for
    // Ibrida.
    emit w.ui->comboBox_copyVrToPlane->activated(voce);
}

QList<QPointF> angoli(const QRectF& r)
{
    // The corners go around the rectangle, so the list can also serve as a polygon outline. With
    // QRectF the right and bottom corners lie exactly at x + width and y + height.
    return {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
}

QList<QPointF> ordinati(QList<QPointF> punti)
{
    // Rounding has to come before the sort, which compares x exactly: corners at x = 300 and x =
    // 300.0000000001 would otherwise be ordered by that noise and not by y. Adding 0.0 turns a
    // negative zero into a plain one.
    for (QPointF& p : punti)
        p = QPointF(std::round(p.x() / kScarto) * kScarto + 0.0, std::round(p.y() / kScarto) * kScarto + 0.0);
    // After sorting, two outlines compare equal when they have the same corners, whatever vertex
    // they start from and whichever way they turn.
    std::sort(punti.begin(), punti.end(), [](QPointF a, QPointF b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    return punti;
}

class TestCopiaVR : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each test function and each data row. The held result lives in
    // globals, so without the reset one row's lists would still be there for the next.
    void cleanup() { resetRisultatoVR(); }

    void origine_data()
    {
        // Three cases are told apart. A level view puts the eye's height, negated, on the plan's
        // y, so 160 gives −160; a vertical view gives the eye's own plan position; any other
        // direction gives (0, 0).
        QTest::addColumn<QVector3D>("occhio");
        QTest::addColumn<QVector3D>("osservato");
        QTest::addColumn<QPointF>("attesa");
        QTest::newRow("level, along the plan's y") << QVector3D(120, -500, 160) << QVector3D(120, 300, 160)
                                                   << QPointF(120, -160);
        QTest::newRow("level, oblique") << QVector3D(0, 0, 160) << QVector3D(100, 100, 160) << QPointF(0, -160);
        // An offset of 0.01 on both axes over a drop of 1000 still counts as vertical, while 0.02
        // on x in the last row does not. The two rows pin the tolerance from both sides.
        QTest::newRow("straight down") << QVector3D(150, 150, 1000) << QVector3D(150.01f, 149.99f, 0)
                                       << QPointF(150, 150);
        QTest::newRow("straight up") << QVector3D(40, 30, 0) << QVector3D(40, 30, 500) << QPointF(40, 30);
        QTest::newRow("oblique") << QVector3D(0, 0, 500) << QVector3D(100, 100, 0) << QPointF(0, 0);
        QTest::newRow("nearly down, just outside") << QVector3D(150, 150, 1000) << QVector3D(150.02f, 150, 0)
                                                   << QPointF(0, 0);
    }
    void origine()
    {
        QFETCH(QVector3D, occhio);
        QFETCH(QVector3D, osservato);
        QFETCH(QPointF, attesa);
        QCOMPARE(copiaSulPianoVR::origine(occhio, osservato), attesa);
    }

    // The drawing shows (x, y) at (−scala·x, −scala·y): ends are tested there.
    void entroDisegno_data()
    {
        // The drawn rectangle spans −100 to 100 on both axes. An end at x = 101 lands at −101 and
        // is out; at scale 2 an end at x = 60 lands at −120 and is out too, though it would pass
        // at scale 1. Ends exactly on the border pass, an empty rectangle refuses even the point
        // (0, 0), and axonometry skips the test altogether.
        QTest::addColumn<QRectF>("disegnato");
        QTest::addColumn<bool>("prospettica");
        QTest::addColumn<double>("scala");
        QTest::addColumn<QLineF>("lato");
        QTest::addColumn<bool>("passa");
        const QRectF r(-100, -100, 200, 200);
        QTest::newRow("axonometry takes all") << r << false << 1.0 << QLineF(0, 0, 500, 500) << true;
        QTest::newRow("inside") << r << true << 1.0 << QLineF(-50, 20, 50, -20) << true;
        QTest::newRow("on the edge") << r << true << 1.0 << QLineF(100, 100, -100, -100) << true;
        QTest::newRow("one end out") << r << true << 1.0 << QLineF(0, 0, 101, 0) << false;
        QTest::newRow("out at the drawing's scale") << r << true << 2.0 << QLineF(0, 0, 60, 0) << false;
        QTest::newRow("nothing drawn") << QRectF() << true << 1.0 << QLineF(0, 0, 0, 0) << false;
    }
    void entroDisegno()
    {
        QFETCH(QRectF, disegnato);
        QFETCH(bool, prospettica);
        QFETCH(double, scala);
        QFETCH(QLineF, lato);
        QFETCH(bool, passa);
        QCOMPARE(
            copiaSulPianoVR::entroDisegno(disegnato, prospettica, scala, lato.x1(), lato.y1(), lato.x2(), lato.y2()),
            passa);
    }

    // From straight above in axonometry, unified faces: the slab's top is one polygon on
    // its plan outline on the current floor, with its four edges, in one step; undo
    // takes all of it away and redo brings it back.
    void solaioDallAlto()
    {
        // Collects the warnings in avvisi, which the test reads at the end. Being declared before
        // the window it is destroyed after it, so it is there for the window's whole life.
        tavemtest::PrompterProva prompter;
        FinestraVR w;
        CTipoLucRec* piano = w.piano(0);
        const QRectF pianta(0, 0, 300, 300);
        w.solaio(piano, QPolygonF(angoli(pianta)), 0, 20);
        // The eye stands over the middle of the slab and looks straight down, the case where
        // origine() returns the eye's plan position, here (150, 150). That is what brings the
        // projected outline back onto the slab's own corners.
        w.guarda({150, 150, 1000}, {150, 150, 0}, cameraItem::kAssonometria);
        richiestaFaseA = true;
        richiestaFaseB = true;
        // The three stages work on the same global state and each takes up what the one before
        // left, so their order matters. The last one leaves modoVR at 2, the unified faces, which
        // is the result the copy then reads.
        QVERIFY(collectFacesVR(&w));
        QCOMPARE(removeHiddenVR(&w), kEsitoNo);
        QVERIFY(mergeCoplanarVR(&w));
        QCOMPARE(modoVR, int16_t(2));
        // Both the set of elements and the step count are taken after the slab is drawn, so that
        // only what the copy adds is measured.
        const QSet<QGraphicsItem*> prima = elementi(w);
        const int passi = w.undoStack->count();

        copia(w, 0);

        QCOMPARE(w.undoStack->count(), passi + 1);
        QCOMPARE(w.undoStack->text(w.undoStack->count() - 1), QStringLiteral("Copia vista"));
        const QList<CTipoSolSpezRec*> poligoni = aggiunti<CTipoSolSpezRec>(w, prima);
        QCOMPARE(poligoni.size(), 1);
        // The parent ties the polygon to the current floor. The outline is therefore compared in
        // scene coordinates, which do not depend on where that parent stands.
        QCOMPARE(poligoni[0]->parentItem(), static_cast<QGraphicsItem*>(piano));
        QCOMPARE(ordinati(poligoni[0]->getScenePolygon().toList()), ordinati(angoli(pianta)));
        QCOMPARE(aggiunti<CTipoSegRec>(w, prima).size(), 4);
        QVERIFY(prompter.avvisi.isEmpty());

        // A single undo must remove the polygon and the four edges together, since the copy made
        // just one step.
        w.undoStack->undo();
        QVERIFY(aggiunti<CTipoSolSpezRec>(w, prima).isEmpty());
        QVERIFY(aggiunti<CTipoSegRec>(w, prima).isEmpty());
        w.undoStack->redo();
        QCOMPARE(aggiunti<CTipoSolSpezRec>(w, prima).size(), 1);
        QCOMPARE(aggiunti<CTipoSegRec>(w, prima).size(), 4);
    }

    // A held result filled by hand, seen obliquely in axonometry: two square faces of
    // one contour each, a square section apart from them, two open section lines and
    // three wireframe lines. What each result and each way of copying makes.
    void cosaDiventa_data()
    {
        // The counts are written as sums of their sources. Copia on hidden faces makes 2 face
        // polygons and 1 section, so 3, and 8 face edges, 4 section edges and 2 open lines, so 14
        // segments. Linee leaves out the face polygons but keeps the section's.
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("soloSez");
        QTest::addColumn<int>("voce");
        QTest::addColumn<bool>("puntiNuvola");
        QTest::addColumn<int>("poligoni");
        QTest::addColumn<int>("segmenti");
        QTest::addColumn<int>("oggetti");

        // Section: 1 polygon, 4 edges; open lines 2; each face 4 edges.
        QTest::newRow("hidden faces, Copia") << 1 << false << 0 << false << 3 << 8 + 4 + 2 << 0;
        QTest::newRow("hidden faces, Linee: no face edge") << 1 << false << 1 << false << 1 << 4 + 2 << 0;
        QTest::newRow("unified faces, Linee: the edges") << 2 << false << 1 << false << 1 << 8 + 4 + 2 << 0;
        QTest::newRow("unified faces, section only") << 2 << true << 0 << false << 1 << 4 + 2 << 0;
        // In wireframe the 3 held lines take the place of the 8 face edges, so the segments are 3
        // + 4 + 2 = 9 in both ways of copying; only the polygons differ.
        QTest::newRow("wireframe, Copia") << 0 << false << 0 << false << 2 + 1 << 3 + 4 + 2 << 0;
        QTest::newRow("wireframe, Linee") << 0 << false << 1 << false << 1 << 3 + 4 + 2 << 0;
        QTest::newRow("cloud dots: one object") << 2 << false << 0 << true << 3 << 8 + 4 + 2 << 1;
    }
    void cosaDiventa()
    {
        QFETCH(int, modo);
        QFETCH(bool, soloSez);
        QFETCH(int, voce);
        QFETCH(bool, puntiNuvola);
        QFETCH(int, poligoni);
        QFETCH(int, segmenti);
        QFETCH(int, oggetti);

        tavemtest::PrompterProva prompter;
        FinestraVR w;
        CTipoLucRec* piano = w.piano(0);
        // With an oblique view origine() gives (0, 0), so a held point (x, y) is expected at
        // exactly (−x, −y), with no shift to add.
        w.guarda({0, 0, 500}, {100, 100, 0}, cameraItem::kAssonometria);
        riempiRisultato();
        modoVR = int16_t(modo);
        soloSezione = soloSez;
        if (puntiNuvola) {
            // Two dots with one value each; the two lists run in parallel. Unlike the faces, the
            // dots are expected at these same coordinates, with no change of sign.
            puntiNuvolaVR = QPolygonF({{10, 20}, {30, 40}});
            quotePuntiNuvolaVR = {1.5f, 2.5f};
        }
        const QSet<QGraphicsItem*> prima = elementi(w);
        const int passi = w.undoStack->count();

        copia(w, voce);

        QVERIFY(prompter.avvisi.isEmpty());
        QCOMPARE(w.undoStack->count(), passi + 1);
        const QList<CTipoSolSpezRec*> nuovi = aggiunti<CTipoSolSpezRec>(w, prima);
        QCOMPARE(nuovi.size(), poligoni);
        for (CTipoSolSpezRec* p : nuovi)
            QCOMPARE(p->parentItem(), static_cast<QGraphicsItem*>(piano));
        // The section: grey, its outline black; placed at (−x, −y).
        const auto sezione = std::find_if(nuovi.cbegin(), nuovi.cend(), [](CTipoSolSpezRec* p) {
            // The section is looked up by its fill colour because the order in which the scene
            // returns the new polygons is not fixed by the test.
            return p->coloreArea() == QColor(150, 150, 150, 255);
        });
        QVERIFY(sezione != nuovi.cend());
        // The held section spans 200 to 250 on both axes, so negated it spans −250 to −200: a
        // rectangle with its corner at (−250, −250) and side 50.
        QCOMPARE(ordinati((*sezione)->getScenePolygon().toList()),
                 ordinati(angoli(QRectF(-250, -250, 50, 50))));
        QCOMPARE(aggiunti<CTipoSegRec>(w, prima).size(), segmenti);
        const QList<CTipoObjRec*> gruppi = aggiunti<CTipoObjRec>(w, prima);
        QCOMPARE(gruppi.size(), oggetti);
        if (oggetti) {
            const QList<MyPuntoGraphicItem*> punti = aggiunti<MyPuntoGraphicItem>(w, prima);
            QCOMPARE(punti.size(), 2);
            QList<QPointF> posti;
            // The dots are children of the single object, so one object is counted however many
            // dots there are. Their own pos() would be relative to it, hence scenePos().
            for (MyPuntoGraphicItem* p : punti) {
                QCOMPARE(p->parentItem(), static_cast<QGraphicsItem*>(gruppi[0]));
                posti << p->scenePos();
            }
            QCOMPARE(ordinati(posti), ordinati({{10, 20}, {30, 40}}));
        }
    }

    // Refused or empty copies change nothing and leave no step.
    void nienteDaCopiare_data()
    {
        QTest::addColumn<bool>("risultato");
        QTest::addColumn<bool>("motoreInUso");
        QTest::addColumn<int>("voce");
        QTest::addColumn<int>("avvisi");
        // With nothing held the copy ends silently; the other two refusals give one warning each.
        QTest::newRow("nothing held") << false << false << 0 << 0;
        QTest::newRow("the engine at work") << true << true << 0 << 1;
        QTest::newRow("Ibrida without the 3D view") << true << false << 2 << 1;
    }
    void nienteDaCopiare()
    {
        QFETCH(bool, risultato);
        QFETCH(bool, motoreInUso);
        QFETCH(int, voce);
        QFETCH(int, avvisi);

        tavemtest::PrompterProva prompter;
        FinestraVR w;
        w.piano(0);
        w.guarda({0, 0, 500}, {100, 100, 0}, cameraItem::kAssonometria);
        modoVR = 2;
        if (risultato)
            riempiRisultato();
        const int elementiPrima = int(w.getScene()->items().size());
        const int passi = w.undoStack->count();
        {
            // The optional lets the engine be marked as in use for some rows only. Its scope
            // closes right after the copy, so the mark is gone before the checks and the cleanup
            // run.
            std::optional<UsoMotoreVR> uso;
            if (motoreInUso)
                uso.emplace();
            copia(w, voce);
        }
        QCOMPARE(prompter.avvisi.size(), avvisi);
        QCOMPARE(w.undoStack->count(), passi);
        QCOMPARE(int(w.getScene()->items().size()), elementiPrima);
        // A refused copy must also leave the held result alone: the one section put in by
        // riempiRisultato() is still there to be copied later.
        QCOMPARE(numSezioniVR, risultato ? 1 : 0);
    }

private:
    // Faces at (100 … 150)² and (200 … 250) × (100 … 150), the section at (200 … 250)²,
    // in every face list; the lines beside them.
    static void riempiRisultato()
    {
        // Both faces stay apart from each other and from the section, so no edge is shared and
        // each square counts for four.
        const QList<QPolygonF> facce = {QPolygonF(angoli({100, 100, 50, 50})), QPolygonF(angoli({200, 100, 50, 50}))};
        // The same faces go into all three lists, so the expected counts depend on modoVR alone.
        // Only the first pair needs its type written out, as the other two braces take it from
        // there.
        for (auto [lista, numero] : {std::pair{&poligoniVR, &numPoligoniVR},
                                     {&poligoniDisegnoVR, &numPoligoniDisegnoVR},
                                     {&poligoniUnitiVR, &numPoligoniUnitiVR}})
            *lista = listaFacceVR(facce, *numero);
        sezioniVR = listaFacceVR({QPolygonF(angoli({200, 200, 50, 50}))}, numSezioniVR);
        segmentiApertiVR = listaSegmentiVR({QLineF(0, 300, 50, 300), QLineF(0, 320, 50, 320)}, numSegmentiApertiVR);
        segmentiVR = listaSegmentiVR({QLineF(0, 0, 10, 0), QLineF(0, 10, 10, 10), QLineF(0, 20, 10, 20)},
                                     numSegmentiVR);
        // The capacity is declared equal to the count, which is all the buffer was filled for.
        maxSegmentiVR = numSegmentiVR;
        // Axonometry makes entroDisegno() let every edge through; a perspective view would measure
        // these lines against a drawing that this test never makes.
        prospetticaVR = false;
    }
};

TAVEM_TEST(TestCopiaVR)

} // namespace
} // namespace tst_copiavr

#include "tst_copiavr.moc"
