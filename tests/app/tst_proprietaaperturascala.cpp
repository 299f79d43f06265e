// The opening and stair pages' edits: each is one undoable entry on the selected openings
// or stairs, or on the default element with nothing of the kind selected; other kinds in
// the selection stay as they were.
#include "app/mainwindow.h"
#include "commands/comandiapertura.h"
#include "commands/comandiscala.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposcalarec.h"
#include "scene/scene.h"
#include "tests/testrunner.h"

#include <QTest>
#include <QUndoStack>

#include <functional>

namespace tst_proprietaaperturascala {
namespace {

// Runs edits of openings and stairs against a real MainWindow and checks the new values, the undo
// texts and the values that come back. A test builds its own window, adds walls, openings or
// stairs to it, sets the selection and then calls an Update method of the scene; a few go straight
// to the change...Item appliers or to modificaMateriali. The edits share the window's one undo
// stack, so several of them are undone last first. When the selection holds nothing of the edited
// kind, the edit goes to the window's default element, which the tests read back directly.
class Finestra
{
public:
    // Starts with an empty selection, so a test that selects nothing edits the default element.
    Finestra() { w.getScene()->clearSelection(); }

    // A wall 400 long and 270 high at both ends. Tests pass a different y for each item to keep
    // them apart in the plan.
    CTipoMurRec* muro(qreal y)
    {
        auto* m = new CTipoMurRec(w.currentLayer(), &w);
        m->setPosNoSignal(QPointF(0, y));
        m->setLine(QLineF(0, 0, 400, 0));
        m->setSpessP(15, 15);
        m->refreshSelectionPolygon(-1);
        m->setAltezze(270, 270);
        m->setSelectableMovable();
        return m;
    }

    // Each call builds a wall of its own for the opening, so two openings never share one. The
    // opening is 80 wide and set 100 from the wall's end, which fits in the 400 of the wall. The
    // wall is not returned and stays out of the selection.
    CTipoAperturaRec* apertura(qreal y)
    {
        CTipoMurRec* m = muro(y);
        auto* a = new CTipoAperturaRec(m, &w);
        a->setDist_abs_extr_1(100);
        a->setLarghezza(80);
        a->setAltezza(210);
        // Qt ignores setSelected(true) on an item without this flag, and the edit would then go to
        // the default opening.
        a->setFlag(QGraphicsItem::ItemIsSelectable, true);
        // Comes after the distance and the sizes, so that the wall updates with the final values.
        m->updateOpening();
        return a;
    }

    // 12 treads of 30 between landings of 100 and 80.
    CTipoScalaRec* scala(qreal y)
    {
        auto* s = new CTipoScalaRec(w.currentLayer(), &w);
        s->setPos(0, y);
        s->numPedate = 12;
        s->pedata = 30;
        s->pianerottoloIniziale = 100;
        s->pianerottolo = 80;
        s->largScal = 120;
        // The run matches the fields above: 100 + 12 * 30 + 80 = 540. The tests compare against
        // this rectangle after an undo.
        s->setRect(0, 0, 540, 120);
        // The riser is derived from the other fields, so it is computed once they are set. Tests
        // that check the riser set dislivello themselves and call this again.
        s->calcolaAlzata();
        s->setSelectableMovable();
        return s;
    }

    // Replaces the selection rather than adding to it. An empty list leaves nothing selected.
    void seleziona(const QList<QGraphicsItem*>& items)
    {
        w.getScene()->clearSelection();
        for (QGraphicsItem* item : items)
            item->setSelected(true);
    }

    // Public because the tests reach through it to the undo stack, the material table and the
    // default elements.
    MainWindow w;
};

// Opening edits: first on selected openings, then on the default opening, then the applier's
// refusal and the material slots.
class TestProprietaApertura : public QObject
{
    Q_OBJECT

private slots:
    // Each property on two openings beside a wall: one entry, both openings, the wall
    // passed over, each opening's own value back on undo.
    void propertyOfTwoOpenings_data()
    {
        // The columns are the expected undo text, the edit, the getter that reads the property
        // back, and the value expected. The getter returns qreal for lengths, kinds and flags
        // alike, so one test body serves all rows.
        QTest::addColumn<QString>("testo");
        QTest::addColumn<std::function<bool(Scene*)>>("modifica");
        QTest::addColumn<std::function<qreal(CTipoAperturaRec*)>>("leggi");
        QTest::addColumn<qreal>("atteso");
        using Leggi = std::function<qreal(CTipoAperturaRec*)>;
        using Modifica = std::function<bool(Scene*)>;
        // 240 differs from the 200 and the 210 the two openings start with, so both have to
        // change.
        QTest::newRow("height") << QStringLiteral("Altezza apertura")
                                << Modifica([](Scene* s) { return s->UpdateAltezzaApertura(240); })
                                << Leggi([](CTipoAperturaRec* a) { return a->getAltezza(); }) << 240.0;
        QTest::newRow("sill") << QStringLiteral("Davanzale/Soglia apertura")
                              << Modifica([](Scene* s) { return s->UpdateSoglDavApertura(95); })
                              << Leggi([](CTipoAperturaRec* a) { return a->getDavSoglia(); }) << 95.0;
        QTest::newRow("sill thickness") << QStringLiteral("Spessore davanzale")
                                        << Modifica([](Scene* s) { return s->UpdateSpessoreDavanzaleApertura(7); })
                                        << Leggi([](CTipoAperturaRec* a) { return a->getSpessDavPF(); }) << 7.0;
        QTest::newRow("arch rise") << QStringLiteral("Freccia arco")
                                   << Modifica([](Scene* s) { return s->UpdateFrecciaApertura(33); })
                                   << Leggi([](CTipoAperturaRec* a) { return a->getValPF(); }) << 33.0;
        // The second argument picks the jamb: 1 is read back as the right one here, 0 as the left
        // one in the next row. Depth and width are separate properties, but both edits carry the
        // same undo text.
        QTest::newRow("right jamb depth")
            << QStringLiteral("Dimensioni mazzette")
            << Modifica([](Scene* s) { return s->UpdateDimMazRLApertura(11, 1); })
            << Leggi([](CTipoAperturaRec* a) { return a->getDimMazzPF(1); }) << 11.0;
        QTest::newRow("left jamb width")
            << QStringLiteral("Dimensioni mazzette")
            << Modifica([](Scene* s) { return s->UpdateAmpMazRLApertura(13, 0); })
            << Leggi([](CTipoAperturaRec* a) { return a->getAmpMazzPF(0); }) << 13.0;
        // Kind 4 differs from both starting kinds, 2 and 3.
        QTest::newRow("placement kind") << QStringLiteral("Tipo Apertura")
                                        << Modifica([](Scene* s) { return s->UpdateTipoApertura(4); })
                                        << Leggi([](CTipoAperturaRec* a) { return qreal(a->getTipoPF()); }) << 4.0;
        QTest::newRow("shape") << QStringLiteral("Geometria Apertura")
                               << Modifica([](Scene* s) { return s->UpdateGeometriaApertura(2); })
                               << Leggi([](CTipoAperturaRec* a) { return qreal(a->getFormaPF()); }) << 2.0;
        QTest::newRow("door") << QStringLiteral("Porta/Finestra")
                              << Modifica([](Scene* s) { return s->UpdateIsPortaApertura(true); })
                              << Leggi([](CTipoAperturaRec* a) { return qreal(a->getPortaSI()); }) << 1.0;
        QTest::newRow("simplified") << QStringLiteral("Aperture Semplificate")
                                    << Modifica([](Scene* s) { return s->UpdateAperturaSemplificata(true); })
                                    << Leggi([](CTipoAperturaRec* a) { return qreal(a->getDimAutoPF()); }) << 1.0;
        // Visibility starts at 2 on both openings; the edit with false has to bring it to 0.
        QTest::newRow("hidden") << QStringLiteral("Apertura Visibile")
                                << Modifica([](Scene* s) { return s->UpdateIsVisibleApertura(false); })
                                << Leggi([](CTipoAperturaRec* a) { return qreal(a->getTipoVisibilita()); }) << 0.0;
    }

    // Reads the property of both openings before the edit, after it and after one undo. The wall's
    // height stands for everything the edit has to leave alone, which matters most in the height
    // row, since a wall has a height too.
    void propertyOfTwoOpenings()
    {
        QFETCH(QString, testo);
        QFETCH(std::function<bool(Scene*)>, modifica);
        QFETCH(std::function<qreal(CTipoAperturaRec*)>, leggi);
        QFETCH(qreal, atteso);
        Finestra f;
        CTipoAperturaRec* a = f.apertura(0);
        CTipoAperturaRec* b = f.apertura(300);
        // Different starting values, the window kind and a shown opening on both.
        for (CTipoAperturaRec* x : {a, b}) {
            x->setPortaSI(false);
            x->setDimAutoPF(false);
            x->setTipoVisibilita(2);
        }
        // Only the first opening gets 200; the second keeps the 210 from its construction. An undo
        // that gave both the same old height would be caught.
        a->setAltezza(200);
        a->setDavSoglia(80);
        a->setTipoPF(2);
        a->setFormaPF(0);
        b->setTipoPF(3);
        CTipoMurRec* muro = f.muro(600);
        f.seleziona({a, b, muro});
        // Must be read before the edit, since these are the values the undo is held to.
        const qreal primaA = leggi(a);
        const qreal primaB = leggi(b);
        const qreal altezzaMuro = muro->altezP(0);
        const int voci = f.w.undoStack->count();

        QVERIFY(modifica(f.w.getScene()));
        // One more entry, not two, although two openings changed: a single undo has to take both
        // back.
        QCOMPARE(f.w.undoStack->count(), voci + 1);
        QCOMPARE(f.w.undoStack->undoText(), testo);
        QCOMPARE(leggi(a), atteso);
        QCOMPARE(leggi(b), atteso);
        QCOMPARE(muro->altezP(0), altezzaMuro);
        f.w.undoStack->undo();
        // The visibility row starts from 2, yet its undo brings back 1, the plain shown state, so
        // the value read at the start can't be used for it.
        QCOMPARE(leggi(a), testo == QStringLiteral("Apertura Visibile") ? 1.0 : primaA);
        QCOMPARE(leggi(b), testo == QStringLiteral("Apertura Visibile") ? 1.0 : primaB);
    }

    // The default opening is a window: the window height changes, the door height not.
    void defaultWindowHeight()
    {
        Finestra f;
        CTipoAperturaRec* d = f.w.defaultOpening();
        QVERIFY(d);
        // The kind decides which of the two stored heights the edit writes. The heights differ,
        // 150 and 210, so a write to the wrong one shows.
        d->setPortaSI(false);
        d->setAltezzaFinestra(150);
        d->setAltezzaPorta(210);
        // A wall alone in the selection counts as no opening selected, so the edit falls to the
        // default opening.
        f.seleziona({f.muro(0)});

        QVERIFY(f.w.getScene()->UpdateAltezzaApertura(170));
        QCOMPARE(d->altezzaFinestra(), 170.0);
        QCOMPARE(d->altezzaPorta(), 210.0);
        f.w.undoStack->undo();
        QCOMPARE(d->altezzaFinestra(), 150.0);
        QCOMPARE(d->altezzaPorta(), 210.0);
    }

    // Nothing is selected here, so both edits reach the default opening. They are two entries: the
    // first undo takes back the simplified flag, the second brings the kind from 4 back to 2.
    void defaultPlacementKindAndSimplified()
    {
        Finestra f;
        CTipoAperturaRec* d = f.w.defaultOpening();
        d->setTipoPF(2);
        d->setDimAutoPF(false);
        QVERIFY(f.w.getScene()->UpdateTipoApertura(4));
        QCOMPARE(d->getTipoPF(), 4);
        QVERIFY(f.w.getScene()->UpdateAperturaSemplificata(true));
        QVERIFY(d->getDimAutoPF());
        f.w.undoStack->undo();
        QVERIFY(!d->getDimAutoPF());
        f.w.undoStack->undo();
        QCOMPARE(d->getTipoPF(), 2);
    }

    // A placement kind the drawing does not know leaves the opening as it was.
    void unknownPlacementKindIsRefused()
    {
        Finestra f;
        CTipoAperturaRec* a = f.apertura(0);
        a->setTipoPF(3);
        // Calls the applier directly, with no command around it. Both 9 and 0 return false, and
        // kind 3 stays.
        QVERIFY(!f.w.getScene()->changeTipoAperturaItem(a, 9));
        QVERIFY(!f.w.getScene()->changeTipoAperturaItem(a, 0));
        QCOMPARE(a->getTipoPF(), 3);
    }

    // One call with a row of the material table fills both slots, each through its own entry. Slot
    // 1 is pushed last, so the first undo clears it while slot 0 still holds the new material.
    void materialChangePushesTwoSilentEntries()
    {
        Finestra f;
        // Row 1 must exist and be set; otherwise the new material could not be told from the empty
        // slots.
        QVERIFY2(f.w.materiale.size() > 1 && f.w.materiale.at(1), "the built-in materials");
        CTipoAperturaRec* a = f.apertura(0);
        a->setMateriale(0, nullptr);
        a->setMateriale(1, nullptr);
        CTipoMateriale* nuovo = f.w.materiale.at(1);
        const int voci = f.w.undoStack->count();

        a->modificaMateriali(1);
        QCOMPARE(f.w.undoStack->count(), voci + 2);
        QCOMPARE(f.w.undoStack->undoText(), QStringLiteral("Materiale Aperture"));
        QCOMPARE(a->getMateriale(0), nuovo);
        QCOMPARE(a->getMateriale(1), nuovo);
        f.w.undoStack->undo();
        QCOMPARE(a->getMateriale(1), static_cast<CTipoMateriale*>(nullptr));
        QCOMPARE(a->getMateriale(0), nuovo);
        f.w.undoStack->undo();
        QCOMPARE(a->getMateriale(0), static_cast<CTipoMateriale*>(nullptr));

        // The size of the table is the first row past its end. count() includes undone entries, so
        // the two undos above have left it at voci + 2.
        a->modificaMateriali(f.w.materiale.size()); // no such material: nothing pushed
        QCOMPARE(f.w.undoStack->count(), voci + 2);
    }
};

// Stair edits, checked on two derived values: the run, which is the width of the plan rectangle,
// and the riser, which is the height difference divided by the number of risers.
class TestProprietaScala : public QObject
{
    Q_OBJECT

private slots:
    // The run of the plan rectangle follows tread depth, tread count and landings.
    void planRectangleFollowsTheRun()
    {
        Finestra f;
        CTipoScalaRec* s = f.scala(0);
        CTipoScalaRec* altra = f.scala(300);
        altra->pedata = 25;
        // With treads of 25 the second stair's run is 100 + 80 + 300 = 480, unlike the 540 of the
        // first.
        altra->setRect(0, 0, 100 + 80 + 12 * 25, 120);
        CTipoMurRec* muro = f.muro(600);
        f.seleziona({s, altra, muro});

        // The first stair already has treads of 30, so the visible change is on the second, from
        // 480 to 540.
        QVERIFY(f.w.getScene()->UpdatePedata(30));
        QCOMPARE(s->rect().width(), 540.0);
        QCOMPARE(altra->rect().width(), 540.0);
        QCOMPARE(f.w.undoStack->undoText(), QStringLiteral("Pedata scala"));
        f.w.undoStack->undo();
        QCOMPARE(altra->pedata, 25.0);
        QCOMPARE(altra->rect().width(), 480.0);

        // 100 + 80 + 14 * 30 = 600 for the first stair. Without the initial landing, the next edit
        // leaves 80 + 420 = 500.
        QVERIFY(f.w.getScene()->UpdateNumeroPedate(14));
        QCOMPARE(s->rect().width(), 600.0);
        QVERIFY(f.w.getScene()->UpdatePianerottoloIniziale(0));
        QCOMPARE(s->rect().width(), 500.0);
        // The stair's width is the height of the rectangle, so the run stays at 500.
        QVERIFY(f.w.getScene()->UpdateLargezzaScala(90));
        QCOMPARE(s->rect().height(), 90.0);
        QCOMPARE(s->rect().width(), 500.0);
        QCOMPARE(muro->altezP(0), 270.0);
        // Three undos for the three edits since the last one: width, initial landing, tread count.
        f.w.undoStack->undo();
        f.w.undoStack->undo();
        f.w.undoStack->undo();
        QCOMPARE(s->rect(), QRectF(0, 0, 540, 120));
        QCOMPARE(s->numPedate, 12);
    }

    // Tread thickness touches nothing of the run.
    void treadThicknessKeepsThePlan()
    {
        Finestra f;
        CTipoScalaRec* s = f.scala(0);
        s->spessorePedata = 3;
        f.seleziona({s});
        QVERIFY(f.w.getScene()->UpdateSpessorePedata(5));
        QCOMPARE(s->spessorePedata, 5.0);
        QCOMPARE(s->pedata, 30.0);
        QCOMPARE(s->rect(), QRectF(0, 0, 540, 120));
        f.w.undoStack->undo();
        QCOMPARE(s->spessorePedata, 3.0);
    }

    // Without a landing or a winder the risers are one more than the treads: 12 treads give 13
    // risers and 260 / 13 = 20, 14 treads give 260 / 15.
    void defaultStairTreadsRecomputeTheRiser()
    {
        Finestra f;
        CTipoScalaRec* d = f.w.defaultStairs();
        QVERIFY(d);
        d->numPedate = 12;
        d->pianerottoloIniziale = 0;
        d->ventaglio = 0;
        d->dislivello = 260;
        d->calcolaAlzata();
        // The default stair's rectangle is kept as it is: unlike a selected stair's, it must not
        // follow the tread count.
        const QRectF rettangolo = d->rect();
        f.seleziona({f.muro(0)});

        QVERIFY(f.w.getScene()->UpdateNumeroPedate(14));
        QCOMPARE(f.w.undoStack->undoText(), QStringLiteral("Numero pedate"));
        QCOMPARE(d->numPedate, 14);
        QCOMPARE(d->alzata, 260.0 / 15);
        QCOMPARE(d->rect(), rettangolo);
        f.w.undoStack->undo();
        QCOMPARE(d->numPedate, 12);
        QCOMPARE(d->alzata, 20.0);

        // The riser edit works the other way round: the tread count stays and the height
        // difference follows, 13 * 18 = 234. The undo has to bring back both values.
        QVERIFY(f.w.getScene()->UpdateAlzata(18));
        QCOMPARE(d->dislivello, 13 * 18.0);
        f.w.undoStack->undo();
        QCOMPARE(d->alzata, 20.0);
        QCOMPARE(d->dislivello, 260.0);

        // The test has not set this value, so it is read first and the edit is made relative to
        // it.
        const double pedata = d->pedata;
        QVERIFY(f.w.getScene()->UpdatePedata(pedata + 2));
        QCOMPARE(d->pedata, pedata + 2);
        f.w.undoStack->undo();
        QCOMPARE(d->pedata, pedata);
    }

    // An applier given another kind changes nothing.
    void appliersRefuseOtherKinds()
    {
        Finestra f;
        CTipoMurRec* muro = f.muro(0);
        CTipoScalaRec* s = f.scala(300);
        Scene* scena = f.w.getScene();
        // Stair appliers get a wall, opening appliers get a stair, and the last call gets a null
        // item. Each has to return false, and the items' sizes are checked afterwards.
        QVERIFY(!scena->changPedataItem(muro, 30));
        QVERIFY(!scena->changeNumeroPedateItem(muro, 3));
        QVERIFY(!scena->changeMaterialePedateItem(muro, nullptr));
        QVERIFY(!scena->changeAltezzaAperturaItem(s, 100));
        QVERIFY(!scena->changeMaterialeAperturaItem(s, 0, nullptr));
        QVERIFY(!scena->changPedataItem(nullptr, 30));
        QCOMPARE(s->rect(), QRectF(0, 0, 540, 120));
        QCOMPARE(muro->altezP(0), 270.0);
    }

    // The start winder of a stair with an initial landing counts one riser.
    void startWinderUndoesExactly()
    {
        Finestra f;
        CTipoScalaRec* s = f.scala(0);
        s->ventaglioIniziale = 2;
        s->dislivello = 240;
        s->calcolaAlzata(); // 12 treads + 1, the landing and its winder: 15 risers
        f.seleziona({s});
        QCOMPARE(s->alzata, 16.0);
        // Without the winder one riser goes, from 15 to 14, so the riser grows from 16 to 240 /
        // 14, about 17.14. The undo has to restore exactly 16 along with the winder.
        QVERIFY(f.w.getScene()->UpdateVentaglioIniziale(0));
        QCOMPARE(s->alzata, 240.0 / 14);
        f.w.undoStack->undo();
        QCOMPARE(s->ventaglioIniziale, 2);
        QCOMPARE(s->alzata, 16.0);
    }

    // One call sets the four materials of the stair through four entries, so undoing the whole
    // change takes four steps.
    void materialChangePushesFourSilentEntries()
    {
        Finestra f;
        QVERIFY2(f.w.materiale.size() > 1 && f.w.materiale.at(1), "the built-in materials");
        CTipoScalaRec* s = f.scala(0);
        // Empty slots make the old and the new material easy to tell apart after an undo.
        s->scalMat = s->scalAlzateMat = s->scalFianchiMat = s->scalInfMat = nullptr;
        CTipoMateriale* nuovo = f.w.materiale.at(1);
        const int voci = f.w.undoStack->count();

        s->modificaMateriali(1);
        QCOMPARE(f.w.undoStack->count(), voci + 4);
        // The order of the pushes is part of the check: riser, tread, sides, underside. The
        // underside is therefore the first to be undone.
        const QStringList attesi{QStringLiteral("Materiale alzata"), QStringLiteral("Materiale pedata"),
                                 QStringLiteral("Materiale fianchi"), QStringLiteral("Materiale inferiore")};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.w.undoStack->text(voci + i), attesi.at(i));
        for (CTipoMateriale* m : {s->scalMat, s->scalAlzateMat, s->scalFianchiMat, s->scalInfMat})
            QCOMPARE(m, nuovo);
        f.w.undoStack->undo();
        QCOMPARE(s->scalInfMat, static_cast<CTipoMateriale*>(nullptr));
        QCOMPARE(s->scalFianchiMat, nuovo);
    }

    // Slab thickness: change, undo, save, redo leaves the document with unsaved changes.
    void slabThicknessRedoMarksTheDocument()
    {
        Finestra f;
        CTipoScalaRec* s = f.scala(0);
        s->soletta = 12;
        f.seleziona({s});
        QVERIFY(f.w.getScene()->UpdateSpessoreSoletta(20));
        QCOMPARE(s->soletta, 20.0);
        f.w.undoStack->undo();
        QCOMPARE(s->soletta, 12.0);
        // Clearing the flag plays the part of the save. The redo then has to set it again by
        // itself, as it moves the document away from the saved state.
        f.w.setWindowModified(false);
        f.w.undoStack->redo();
        QCOMPARE(s->soletta, 20.0);
        QVERIFY(f.w.isWindowModified());
    }
};

TAVEM_TEST(TestProprietaApertura)
TAVEM_TEST(TestProprietaScala)

} // namespace
} // namespace tst_proprietaaperturascala

#include "tst_proprietaaperturascala.moc"
