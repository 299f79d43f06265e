// Elements made from the selection as a user asks for them from the menus: walls along
// selected outlines (one undo entry, nothing else left behind, the tracing side offsetting
// closed outlines), snap points at the centres of selected elements, and selected walls
// fitted under or over one selected roof.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QComboBox>
#include <QTest>
#include <QUndoStack>

#include <limits>

namespace tst_generasuselezione {
namespace {

// These three are positions in the tracing combo box and go straight to setCurrentIndex(), so they
// must follow the order of its entries.
constexpr int kDestra = 0;
constexpr int kCentrato = 1;
constexpr int kSinistra = 2;
// The first corner is not repeated at the end. Whether the fourth side exists depends on the flag
// passed to poligono(): four sides when closed, three when open.
const QPolygonF kQuadrato({{0, 0}, {400, 0}, {400, 400}, {0, 400}});

// A window with short builders for the elements the tests select. Each builder parents its element
// to the floor `piano`, where the tests later look for the results.
class FinestraGenera : public FinestraPagina
{
public:
    FinestraGenera()
    {
        // pnAtt is an index into mainHdl, so it is looked up and not assumed to be zero.
        pnAtt = int(mainHdl.indexOf(piano));
        // The layer that receives the snap points is built by hand here. Adding it to the scene
        // also hands its ownership to the scene.
        overlayLayer = new CTipoLucRec;
        overlayLayer->setMyDocument(this);
        getScene()->addItem(overlayLayer);
    }

    // Returns the pointer it was given with its own type, so it can wrap a constructor call. The
    // element is made selectable because QGraphicsItem ignores setSelected() on one that is not.
    template <class T>
    T* nuovo(T* e)
    {
        e->setMyDocument(this);
        e->setSelectableMovable();
        return e;
    }
    CTipoSolSpezRec* poligono(const QPolygonF& punti, bool chiuso = true)
    {
        auto* p = nuovo(new CTipoSolSpezRec(punti, piano));
        p->setChiuso(chiuso);
        p->createSelectionPolygon();
        return p;
    }
    CTipoEllisseRec* cerchio(qreal raggio)
    {
        auto* e = nuovo(new CTipoEllisseRec(piano, this));
        // The rectangle and the two radii are set separately and have to agree. For a radius of
        // 200 the rectangle starts at (-200, -200) and is 400 wide and high, which centres the
        // circle on the origin.
        e->setRect(QRectF(-raggio, -raggio, 2 * raggio, 2 * raggio));
        e->setRadius1(raggio);
        e->setRadius2(raggio);
        return e;
    }
    CTipoArcoRec* arco(qreal raggio, qreal inizio, qreal fine)
    {
        auto* a = nuovo(new CTipoArcoRec(piano, this));
        a->setRadius(raggio);
        a->setAngoloIniziale(inizio);
        a->setAngoloFinale(fine);
        // The path is rebuilt last, once the radius and both angles have their final values.
        a->ricostruisciPercorso();
        return a;
    }
    CTipoMurRec* muro(const QLineF& asse)
    {
        auto* m = nuovo(new CTipoMurRec(piano, this));
        // The wall stands at the start of its axis and its line is relative to that point. An axis
        // from (0, 100) to (300, 100) gives position (0, 100) and a line from (0, 0) to (300, 0).
        m->setPosNoSignal(asse.p1());
        m->setLine(QLineF(QPointF(0, 0), asse.p2() - asse.p1()));
        m->setSpessP(15, 15);
        // Both heights start at 300, the value the fitting tests compare with to tell an untouched
        // wall from a fitted one.
        m->setAltezze(300, 300);
        m->refreshSelectionPolygon(-1);
        return m;
    }
    // A roof or slab over the plan square (-100, -100)-(500, 500), its mid-plane flat at `piano`.
    CTipoSolSpezRec* falda(tipoSolido tipo, qreal pianoMedio)
    {
        constexpr qreal kSpessore = 20;
        CTipoSolSpezRec* s = poligono(QPolygonF({{-100, -100}, {500, -100}, {500, 500}, {-100, 500}}));
        s->setTipo3D(tipo);
        // The level set is half a thickness above the mid-plane: for a mid-plane at 250 and a
        // thickness of 20 it is 260.
        s->setQuota(pianoMedio + kSpessore / 2);
        s->setSpessoreSolaio(kSpessore);
        // One zero offset for each of the four corners keeps the surface flat, so the expected
        // height is the same at both ends of a wall.
        s->setAltezzeVertici(QList<qreal>(4, 0));
        return s;
    }

    // Replaces the selection instead of adding to it, so nothing selected earlier reaches the
    // command under test.
    void seleziona(const QList<QGraphicsItem*>& items)
    {
        getScene()->clearSelection();
        for (QGraphicsItem* item : items)
            item->setSelected(true);
    }

    QComboBox* tracciamento() { return ui->comboBox_tipoTracciamentoMuro; }
};

// Shortest distance from a point to a closed outline, taken over its sides. Two equal points in a
// row are not allowed, since the division below needs sides of non-zero length. An outline without
// points gives the largest double, which fails any tolerance.
qreal distanzaDalContorno(QPointF p, const QPolygonF& contorno)
{
    qreal minima = std::numeric_limits<qreal>::max();
    for (int i = 0; i < contorno.size(); ++i) {
        const QPointF a = contorno.at(i);
        // The remainder joins the last corner to the first, so the closing side is measured too.
        const QPointF b = contorno.at((i + 1) % contorno.size());
        const QPointF ab = b - a;
        // t is where the point projects on the side, limited to its two ends. For (200, 10) and
        // the side from (0, 0) to (400, 0) it is 80000 / 160000 = 0.5, and the distance is 10.
        const qreal t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
        minima = std::min(minima, QLineF(p, a + t * ab).length());
    }
    return minima;
}

class TestGeneraSuSelezione : public QObject
{
    Q_OBJECT

private slots:
    // Each outline gives one wall per side, the closing side of a closed one included,
    // in one entry; the copies and polygons made on the way leave nothing behind, the
    // source stays as it was, and the tracing side is the user's again.
    void wallsAlongEachOutline_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::addColumn<int>("muri");
        QTest::newRow("closed polygon") << "closed" << 4;
        QTest::newRow("open polygon") << "open" << 3;
        // A circle is followed by straight walls, one for each of the kNLatiPol sides of the
        // polygon that stands in for it.
        QTest::newRow("circle") << "circle" << kNLatiPol;
        QTest::newRow("rectangle") << "rectangle" << 4;
        // An arc stays open, so it has one side fewer than the closed circle, just as the open
        // polygon above has three where the closed one has four.
        QTest::newRow("arc") << "arc" << kNLatiPol - 1;
    }
    void wallsAlongEachOutline()
    {
        QFETCH(QString, forma);
        QFETCH(int, muri);
        FinestraGenera win;
        PrompterPagina prompter;
        QGraphicsItem* sorgente = nullptr;
        if (forma == QLatin1String("circle"))
            sorgente = win.cerchio(200);
        else if (forma == QLatin1String("arc"))
            sorgente = win.arco(200, 0, 180);
        else if (forma == QLatin1String("rectangle"))
            sorgente = win.nuovo(new CTipoRetRec(QRectF(0, 0, 400, 300), win.piano));
        else
            sorgente = win.poligono(kQuadrato, forma == QLatin1String("closed"));
        // The floor's children and the source's bounds are recorded before the command runs; later
        // they tell new items from old ones and show that the source has not moved.
        const QList<QGraphicsItem*> prima = win.piano->childItems();
        const QRectF limiti = sorgente->sceneBoundingRect();
        // Centred tracing leaves the outline where it is. The offset of the other two sides has
        // its own test below.
        win.tracciamento()->setCurrentIndex(kCentrato);
        win.seleziona({sorgente});

        win.ui->actionGenera_muri_su_selezione->trigger();
        QCOMPARE(prompter.avvisi, QStringList());
        QCOMPARE(visibili<CTipoMurRec>(win.piano).size(), muri);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Genera muri su selezione"));
        QCOMPARE(win.tracciamento()->currentIndex(), kCentrato);
        // The command must not leave its last wall behind as the window's previous wall.
        QVERIFY(!win.muroPrecedente);
        // Nothing but walls is new, and the source is where it was.
        for (QGraphicsItem* figlio : win.piano->childItems()) {
            // Elements marked deleted or hidden are passed over: the test concerns what the user
            // would still find on the floor.
            auto* e = dynamic_cast<CTipiElementi*>(figlio);
            if (e && !e->deleted() && figlio->isVisible() && !prima.contains(figlio))
                QVERIFY2(dynamic_cast<CTipoMurRec*>(figlio), qPrintable(QString::number(figlio->type())));
        }
        QVERIFY(!dynamic_cast<CTipiElementi*>(sorgente)->deleted());
        QCOMPARE(sorgente->sceneBoundingRect(), limiti);

        win.undoStack->undo();
        QCOMPARE(visibili<CTipoMurRec>(win.piano).size(), 0);
        QVERIFY(sorgente->isVisible());
        // Redo must bring back the full number of walls, so the entry has to work in both
        // directions.
        win.undoStack->redo();
        QCOMPARE(visibili<CTipoMurRec>(win.piano).size(), muri);
    }

    // "Destra" traces the walls on the outline shrunk by the default wall's thickness,
    // "Sinistra" on the outline grown by it; the combo shows the user's side afterwards.
    void tracingSideOffsetsAClosedOutline_data()
    {
        QTest::addColumn<int>("lato");
        // The sign says which way the outline moves: -1 inwards, 0 not at all, 1 outwards. It
        // multiplies the wall thickness in the expected outline.
        QTest::addColumn<int>("segno");
        QTest::newRow("right: shrunk") << kDestra << -1;
        QTest::newRow("centred: as it is") << kCentrato << 0;
        QTest::newRow("left: grown") << kSinistra << 1;
    }
    void tracingSideOffsetsAClosedOutline()
    {
        QFETCH(int, lato);
        QFETCH(int, segno);
        FinestraGenera win;
        const qreal t = win.defaultWall()->spessP(0);
        // With a zero thickness the three rows would expect the same outline and prove nothing
        // about the side.
        QVERIFY(t > 0);
        win.seleziona({win.poligono(kQuadrato)});
        win.tracciamento()->setCurrentIndex(lato);
        win.ui->actionGenera_muri_su_selezione->trigger();

        // With a thickness of 10, for example, the right side gives a square from (10, 10) to
        // (390, 390) and the left side one from (-10, -10) to (410, 410).
        const QPolygonF atteso({{-segno * t, -segno * t},
                                {400 + segno * t, -segno * t},
                                {400 + segno * t, 400 + segno * t},
                                {-segno * t, 400 + segno * t}});
        const QList<CTipoMurRec*> muri = visibili<CTipoMurRec>(win.piano);
        QCOMPARE(muri.size(), 4);
        for (CTipoMurRec* m : muri) {
            const QLineF asse = m->getAxeScene();
            // The middle of each axis is measured against the whole outline, so the order in which
            // the walls are made does not matter.
            QVERIFY2(distanzaDalContorno(asse.center(), atteso) < 0.5,
                     qPrintable(QStringLiteral("%1,%2").arg(asse.center().x()).arg(asse.center().y())));
            // Rules out short pieces whose middle happens to lie on the outline. A shrunk side is
            // 400 - 2t long, so this limit assumes a thickness below 50.
            QVERIFY(asse.length() > 300);
        }
        QCOMPARE(win.tracciamento()->currentIndex(), lato);
    }

    // A segment's wall lies on the user's tracing side whether an outline of the same
    // selection, traced centred, comes before it or not.
    void segmentWallKeepsTheTracingSideAfterAnOutline()
    {
        FinestraGenera win;
        const qreal t = win.defaultWall()->spessP(0);
        CTipoSolSpezRec* quadrato = win.poligono(kQuadrato);
        // The segment lies on y = 0 and far to the right of the square, so its wall can be picked
        // out by x alone.
        auto* segmento = new CTipoSegRec(QLineF(1000, 0, 1400, 0), win.piano, &win);
        segmento->setSelectableMovable();
        win.seleziona({quadrato, segmento});
        win.tracciamento()->setCurrentIndex(kDestra);
        win.ui->actionGenera_muri_su_selezione->trigger();
        QList<qreal> distanze;
        for (CTipoMurRec* m : visibili<CTipoMurRec>(win.piano)) {
            // The square's walls have their middle near x = 400 at most, well short of 900. As the
            // segment is at y = 0, the absolute y of the wall's axis is its offset.
            if (m->getAxeScene().center().x() > 900)
                distanze << std::abs(m->getAxeScene().center().y());
        }
        // Comparing whole lists also checks that the segment gave exactly one wall. If the centred
        // tracing used for the square were still in force, the distance would be 0 and not t.
        QCOMPARE(distanze, QList<qreal>{t});
    }

    // A selection of nothing that makes walls records nothing.
    void selectionWithoutOutlinesRecordsNothing()
    {
        FinestraGenera win;
        PrompterPagina prompter;
        // The selected element is itself a wall, so the one wall counted below is this one and not
        // a product of the command.
        win.seleziona({win.muro(QLineF(0, 0, 200, 0))});
        win.ui->actionGenera_muri_su_selezione->trigger();
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(visibili<CTipoMurRec>(win.piano).size(), 1);
        // This command stays silent when it finds nothing to use, unlike the snap point command,
        // which warns on an empty selection.
        QCOMPARE(prompter.avvisi, QStringList());
    }

    // A point at the centre of each selected element, on the overlay floor; a selected
    // point gets none. One entry takes them away again.
    void snapPointsGoOnTheOverlayFloor()
    {
        FinestraGenera win;
        PrompterPagina prompter;
        auto* rettangolo = win.nuovo(new CTipoRetRec(QRectF(0, 0, 100, 50), win.piano));
        rettangolo->setPos(100, 100);
        auto* punto = win.nuovo(new MyPuntoGraphicItem(0, croce, QPointF(-50, -50), win.piano));
        win.seleziona({rettangolo, punto});
        // An arbitrary maximum that is easy to recognise: the new point's z value must be taken
        // from it.
        win.getScene()->setzValueMassimo(77);

        win.ui->actionGenera_punto_aggancio_su_baricentro->trigger();
        QCOMPARE(prompter.avvisi, QStringList());
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Punti su baricentro"));
        // The floor still shows just the point that was there before, so the new one did not land
        // on it.
        QCOMPARE(visibili<MyPuntoGraphicItem>(win.piano), QList<MyPuntoGraphicItem*>{punto});
        const QList<MyPuntoGraphicItem*> nuovi = visibili<MyPuntoGraphicItem>(win.overlayLayer);
        QCOMPARE(nuovi.size(), 1);
        // The rectangle is 100 by 50 and placed at (100, 100), so its centre is at (100 + 50, 100
        // + 25).
        QCOMPARE(nuovi.first()->scenePos(), QPointF(150, 125));
        QCOMPARE(nuovi.first()->tipoMarker(), int(attacco));
        QCOMPARE(nuovi.first()->zValue(), 77.0);

        win.undoStack->undo();
        QVERIFY(visibili<MyPuntoGraphicItem>(win.overlayLayer).isEmpty());

        // Nothing selected: told, nothing recorded.
        win.getScene()->clearSelection();
        win.ui->actionGenera_punto_aggancio_su_baricentro->trigger();
        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("Attenzione! Non ci sono elementi selezionati")});
        // The count is still 1 because undo steps back over the first entry without removing it
        // from the stack; a new entry would have replaced it.
        QCOMPARE(win.undoStack->count(), 1);
    }

    // Three walls under one roof are replaced by fitted copies in one entry; one undo
    // brings back all three as they were.
    void wallsFitUnderOneRoofInOneEntry()
    {
        FinestraGenera win;
        PrompterPagina prompter;
        const QList<CTipoMurRec*> vecchi = {win.muro(QLineF(0, 0, 300, 0)), win.muro(QLineF(0, 100, 300, 100)),
                                            win.muro(QLineF(0, 200, 300, 200))};
        // The roof's mid-plane is at 250, below the walls' 300, so each wall has to be lowered for
        // the test to pass.
        CTipoSolSpezRec* copertura = win.falda(tetto, 250);
        // The roof is listed among the walls, not first or last, as a user may click in any order.
        win.seleziona({vecchi[0], copertura, vecchi[1], vecchi[2]});

        win.ui->actionAdegua_muri_sotto_falda->trigger();
        QCOMPARE(prompter.avvisi, QStringList());
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Muri sotto falda"));
        const QList<CTipoMurRec*> nuovi = visibili<CTipoMurRec>(win.piano);
        QCOMPARE(nuovi.size(), 3);
        for (CTipoMurRec* m : nuovi) {
            QVERIFY(!vecchi.contains(m));
            // The walls end at the roof's mid-plane: 250, not the 240 of its lower face or the 260
            // of its upper one. Both ends are checked.
            QCOMPARE(m->altezP(0), 250.0);
            QCOMPARE(m->altezP(1), 250.0);
        }

        win.undoStack->undo();
        // The pointers are compared, so undo must show the original walls again and not equal
        // copies of them. The redo below asks the same of the fitted ones.
        QCOMPARE(visibili<CTipoMurRec>(win.piano), vecchi);
        for (CTipoMurRec* m : vecchi)
            QCOMPARE(m->altezP(0), 300.0);
        win.undoStack->redo();
        QCOMPARE(visibili<CTipoMurRec>(win.piano), nuovi);
    }

    // A selection the fitting cannot use is told and changes nothing.
    void fittingRefusesAWrongSelection_data()
    {
        // The kinds are stored as plain int, a type QTest columns handle without further
        // registration, and are cast back to tipoSolido when the polygons are built.
        QTest::addColumn<QList<int>>("falde");   // 3D kinds of the polygons selected
        QTest::addColumn<bool>("conMuro");
        QTest::addColumn<QString>("avviso");
        QTest::newRow("roof and slab") << QList<int>{tetto, solaio} << true
                                       << "Ci deve essere un solo tetto o solaio selezionato";
        // There is a polygon here, but its kind is neither roof nor slab, so the command must
        // answer as if there were none.
        QTest::newRow("a flat polygon only") << QList<int>{dueDim} << true << "Non ci sono solai o tetti selezionati";
        QTest::newRow("no wall") << QList<int>{tetto} << false << "Non ci sono muri selezionati";
    }
    void fittingRefusesAWrongSelection()
    {
        QFETCH(QList<int>, falde);
        QFETCH(bool, conMuro);
        QFETCH(QString, avviso);
        FinestraGenera win;
        PrompterPagina prompter;
        QList<QGraphicsItem*> selezione;
        for (int tipo : falde)
            selezione << win.falda(tipoSolido(tipo), 250);
        // The wall exists in each row but is selected just in some. The checks below can therefore
        // show that it is unchanged in the row without a selected wall too.
        CTipoMurRec* m = win.muro(QLineF(0, 0, 300, 0));
        if (conMuro)
            selezione << m;
        win.seleziona(selezione);
        // Uses the command for walls above the roof, while the previous test covers the one for
        // walls below it.
        win.ui->actionAdegua_muri_sopra_falda->trigger();
        QCOMPARE(prompter.avvisi, QStringList{avviso});
        QCOMPARE(win.undoStack->count(), 0);
        // The same wall object must still be the one shown: a fitted copy, even with equal
        // heights, would fail here.
        QCOMPARE(visibili<CTipoMurRec>(win.piano), QList<CTipoMurRec*>{m});
        QCOMPARE(m->altezP(0), 300.0);
    }
};

TAVEM_TEST(TestGeneraSuSelezione)

} // namespace
} // namespace tst_generasuselezione

#include "tst_generasuselezione.moc"
