// The railing, roof-tiles, solid-of-revolution and sweep generators with the 3D view in
// use: every element they make has its entity from the push of its add command on, and one
// undo of the generator's step takes them all out of the view. Needs a display with OpenGL
// (label gl).
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "generators/dialogrooftiles.h"
#include "generators/dialogsuperrailing.h"
#include "generators/dialogsuperpipe.h"
#include "generators/dialogsuperrot.h"
#include "tests/generators/bancogeneratori.h"
#include "tests/gl/avviocompleto.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace tst_ringhierarotazione3d {
namespace {

// The tests share one complete main window, started before the first of them and closed after the
// last. Each test presses OK on a generator dialog, keeps the list of elements it made and lets
// the dialog go. It then asks tuttiConEntita whether they all have an entity, undoes one step and
// asks the same helper whether none has. The document carries over from test to test, so each undo
// must follow its own generator with nothing recorded in between.
class RinghieraRotazione3D : public QObject
{
    Q_OBJECT

    tavemtest::PrompterProva m_prompter;
    std::unique_ptr<MainWindow> m_finestra;

    // Every recorded element has its entity, or none has one: a group carries the
    // entity of its elements.
    static bool tuttiConEntita(const QList<QGraphicsItem*>& elementi, bool attesa)
    {
        // An empty list passes for either value of attesa, so the callers check the size of the
        // list first.
        for (QGraphicsItem* item : elementi) {
            // Only the direct parent is looked at. When it is a group, the answer comes from the
            // group's entity instead of the element's own, so elements sharing a group ask the
            // same object again.
            if (auto* gruppo = dynamic_cast<CTipoObjRec*>(item->parentItem()))
                item = gruppo;
            auto* elemento = dynamic_cast<CTipiElementi*>(item);
            // An item that is not a CTipiElementi fails the check even when attesa is false:
            // having no entity counts only for a real element.
            if (!elemento || (elemento->get3DOgreModel() != nullptr) != attesa)
                return false;
        }
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A skip here keeps QtTest from running the test slots, which all use m_finestra without
        // testing it.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with OpenGL (run the gl label under xvfb-run)");
        const QString errore = tavemtest::avviaFinestraCompleta(m_finestra, m_prompter);
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
    }

    // QtTest calls this after a skipped initTestCase too, so the pointer can still be null here.
    void cleanupTestCase() { tavemtest::chiudiFinestraCompleta(m_finestra); }

    void ringhiera()
    {
        MainWindow& w = *m_finestra;
        // Declared outside the block because the list is read after the dialog is destroyed: the
        // undo and both checks work on the elements alone.
        QList<QGraphicsItem*> fatti;
        {
            DialogSuperRailing d(&w);
            tavemtest::BancoGeneratori::premi(d, QDialogButtonBox::Ok);
            fatti = d.elementiCreati();
        }
        // The dialog's untouched starting values give 36 elements; a change to those values
        // changes this number.
        QCOMPARE(fatti.size(), 36);
        QVERIFY(tuttiConEntita(fatti, true));
        w.undoStack->undo();
        QVERIFY(tuttiConEntita(fatti, false));
    }

    void tegole()
    {
        MainWindow& w = *m_finestra;
        QList<QGraphicsItem*> fatti;
        {
            DialogRoofTiles d(&w);
            tavemtest::BancoGeneratori::premi(d, QDialogButtonBox::Ok);
            fatti = d.elementiCreati();
        }
        // No count is fixed for the tiles, but without this line an empty result would pass both
        // entity checks.
        QVERIFY(!fatti.isEmpty());
        QVERIFY(tuttiConEntita(fatti, true));
        w.undoStack->undo();
        QVERIFY(tuttiConEntita(fatti, false));
    }

    void solidiRotazione()
    {
        MainWindow& w = *m_finestra;
        for (bool raggruppa : {true, false}) {
            // The two profiles are a rectangle from x 10 to 30 and a slanted segment from x 50 to
            // 60. Both are selected before the dialog is built.
            auto* r = new CTipoRetRec(10, -40, 20, 30, w.currentLayer());
            r->setMyDocument(&w);
            auto* s = new CTipoSegRec(QLineF(50, 0, 60, -30), w.currentLayer(), &w);
            for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(r), static_cast<QGraphicsItem*>(s)}) {
                item->setFlag(QGraphicsItem::ItemIsSelectable, true);
                item->setSelected(true);
            }
            QList<QGraphicsItem*> fatti;
            {
                DialogSuperRot d(&w);
                // The box is clicked only when its state differs from the wanted one, since a
                // click on a box already right would turn it the other way.
                if (d.parametri().raggruppa != raggruppa)
                    d.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppa"))->click();
                tavemtest::BancoGeneratori::premi(d, QDialogButtonBox::Ok);
                fatti = d.elementiCreati();
            }
            // Two profiles give two elements in both rounds: the list holds the solids, and
            // grouping does not add the group to it.
            QCOMPARE(fatti.size(), 2);
            QVERIFY2(tuttiConEntita(fatti, true), raggruppa ? "grouped" : "one by one");
            w.undoStack->undo();
            QVERIFY2(tuttiConEntita(fatti, false), raggruppa ? "grouped" : "one by one");
        }
    }

    // The sweep along a slab's edge: the mesh and its two caps, or the object grouping
    // them, each get their entity, and one undo takes them all out of the view.
    void superPipe()
    {
        MainWindow& w = *m_finestra;
        for (bool raggruppa : {true, false}) {
            // Clears what an earlier test or round left selected, so that the path and the section
            // made below are the whole selection.
            w.getScene()->clearSelection();
            auto* percorso = new CTipoSolSpezRec(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}),
                                                 w.currentLayer());
            percorso->setMyDocument(&w);
            // The path stays an open L, 100 along x and then 100 along y, so the sweep has two
            // ends to cap.
            percorso->setChiuso(false);
            percorso->setTipo3D(solaio);
            auto* sezione = new CTipoSegRec(QLineF(10, 0, 10, -20), w.currentLayer(), &w);
            for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(percorso), static_cast<QGraphicsItem*>(sezione)})
                tavemtest::BancoGeneratori::seleziona(item);
            QList<QGraphicsItem*> fatti;
            {
                DialogSuperPipe d(&w);
                // Caps are on in both rounds and only the grouping changes; each box is clicked
                // just when it is not yet as wanted.
                for (auto [nome, acceso] : {std::pair{"checkBox_chiusure", true}, std::pair{"checkBox_raggruppa", raggruppa}}) {
                    auto* box = d.findChild<QCheckBox*>(QLatin1String(nome));
                    if (box->isChecked() != acceso)
                        box->click();
                }
                tavemtest::BancoGeneratori::premi(d, QDialogButtonBox::Ok);
                fatti = d.elementiCreati();
            }
            // One mesh and two caps make 3, grouped or not.
            QCOMPARE(fatti.size(), 3);
            QVERIFY2(tuttiConEntita(fatti, true), raggruppa ? "grouped" : "one by one");
            w.undoStack->undo();
            QVERIFY2(tuttiConEntita(fatti, false), raggruppa ? "grouped" : "one by one");
        }
    }
};

TAVEM_TEST(RinghieraRotazione3D)

} // namespace
} // namespace tst_ringhierarotazione3d

#include "tst_ringhierarotazione3d.moc"
