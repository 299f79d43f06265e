// The floors table as a user works it: rows added, deleted, moved and dragged, levels
// typed as expressions, switches set; nothing reaches the document before OK, and OK
// applies all of it with the deletions as one undo step.
#include "Dialog/dialogcaratpiani.h"
#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "core/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "tests/piani/finestrapiani.h"
#include "tests/testrunner.h"
#include "tests/view3d/vista3dprova.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>

#include <tuple>

namespace tst_tabellapiani {
namespace {

using tavemtest::FinestraPiani;

// Drives the dialog by position, the place a row is seen at. Moving rows shifts header sections
// and leaves the table's own row numbers alone, so after a move the two differ and positions must
// go through riga().
struct Tabella {
    explicit Tabella(MainWindow& win)
        : d(&win)
    {
        // The dialog does not count as ready after construction: the rows the tests read need this
        // call first.
        d.initTable();
        t = d.findChild<QTableWidget*>(QStringLiteral("tableWidget_piani"));
    }
    void premi(const char* nome) { d.findChild<QPushButton*>(QLatin1String(nome))->click(); }
    void ok() { d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }
    void annulla() { d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); }
    // The row shown at position `pos`.
    int riga(int pos) const { return d.righeInOrdine().at(pos); }
    QStringList nomi() const
    {
        QStringList n;
        for (int r : d.righeInOrdine())
            n << t->item(r, DialogCaratPiani::kNome)->text();
        return n;
    }
    // Replaces the selection with whole rows. select() on the model does not move the current
    // cell, so a test that looks at currentItem() sees what the dialog set.
    void seleziona(const QList<int>& posizioni)
    {
        t->clearSelection();
        for (int pos : posizioni)
            t->selectionModel()->select(t->model()->index(riga(pos), 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QComboBox* sfondo(int pos) const
    {
        return qobject_cast<QComboBox*>(t->cellWidget(riga(pos), DialogCaratPiani::kSfondo));
    }
    // The column must hold a bare check box. For a column with another widget the cast gives null,
    // which callers do not test.
    QCheckBox* casella(int pos, int colonna) const
    {
        return qobject_cast<QCheckBox*>(t->cellWidget(riga(pos), colonna));
    }

    DialogCaratPiani d;
    // Belongs to the dialog above and is valid as long as that is.
    QTableWidget* t = nullptr;
};

// Names in document order, to set against Tabella::nomi(), which gives the order shown in the
// table: the two may differ until OK.
QStringList nomiPiani(const MainWindow& win)
{
    QStringList n;
    for (const CTipoLucRec* p : win.mainHdl)
        n << p->getNomeLuc();
    return n;
}

class TestTabellaPiani : public QObject
{
    Q_OBJECT

private slots:
    // The meshes carry the floor's level: a new level lifts the floor's entities by the
    // difference, the same level given again leaves them; through the table the same
    // holds for what the 3D view shows after OK.
    void unaQuotaNuovaSollevaIlPianoIn3D()
    {
        tavemtest::PrompterProva prompter;
        FinestraVista3D win;
        CTipoRetRec* r = win.rettangolo(QRectF(0, 0, 100, 100), prisma, 0, 50);
        // Builds the 3D model; without it base() would have no entity to read.
        QVERIFY(win.vista->updateRet(r));
        // The lowest point of the element's entity in the 3D scene.
        const auto base = [r] {
            Ogre::Entity* e = r->get3DOgreModel();
            // Node position plus lowest mesh point, so the check holds whether the level sits in
            // the mesh, in the node or partly in each.
            return e->getParentSceneNode()->getPosition().y + e->getMesh()->getBounds().getMinimum().y;
        };
        const Ogre::Real zero = base();
        // The level change must move what exists: the loop checks that the node is still this one
        // and was not rebuilt.
        Ogre::SceneNode* nodo = r->get3DOgreModel()->getParentSceneNode();
        // The repeated 300 catches a level added on top of itself, which would give 600. The 100
        // shows that the difference may also be negative.
        for (qreal quota : {300.0, 300.0, 100.0}) {
            win.piano->setQuotaLuc(quota);
            win.vista->updateLayerPositions(win.piano);
            QCOMPARE(r->get3DOgreModel()->getParentSceneNode(), nodo);
            QCOMPARE(base(), zero + Ogre::Real(quota));
        }
        // Back to level 0, where `zero` was measured, before the table takes over.
        win.piano->setQuotaLuc(0);
        win.vista->updateLayerPositions(win.piano);
        QCOMPARE(base(), zero);

        const auto quotaInTabella = [&](const char* testo) {
            Tabella tab(win);
            // The floor's place in the list is looked up rather than assumed, then turned into a
            // table row.
            tab.t->item(tab.riga(int(win.mainHdl.indexOf(win.piano))), DialogCaratPiani::kQuota)
                ->setText(QLatin1String(testo));
            tab.ok();
        };
        // A new dialog each time: the second OK gives a level the floor already has and must leave
        // the entity at the same height. Here the node is not compared, only that a model exists.
        for (const char* testo : {"300", "300"}) {
            quotaInTabella(testo);
            QCOMPARE(win.piano->getQuotaLuc(), 300.0);
            QVERIFY(r->get3DOgreModel());
            QCOMPARE(base(), zero + 300);
        }
        // Done by hand, since this window is not a FinestraPiani, whose destructor does it.
        win.setWindowModified(false);
    }

    void addedRowsBecomeFloorsOnOk()
    {
        FinestraPiani f({QStringLiteral("Terra"), QStringLiteral("Primo")});
        Tabella tab(f.w());
        tab.premi("pushButton_add");
        tab.premi("pushButton_add");
        // New names take the row count plus one: two rows make the next "Piano 3", then "Piano 4".
        QCOMPARE(tab.nomi(), QStringList({"Terra", "Primo", "Piano 3", "Piano 4"}));
        QCOMPARE(tab.t->item(tab.riga(3), DialogCaratPiani::kQuota)->text(), QStringLiteral("0"));
        // Nothing exists before OK.
        QCOMPARE(f.w().mainHdl.size(), 2);

        tab.ok();
        QCOMPARE(tab.d.result(), int(QDialog::Accepted));
        QCOMPARE(nomiPiani(f.w()), QStringList({"Terra", "Primo", "Piano 3", "Piano 4"}));
        // The added floors must be complete: level 0, visible in both views and in the window's
        // scene.
        for (CTipoLucRec* p : f.w().mainHdl.mid(2)) {
            QCOMPARE(p->getQuotaLuc(), 0.0);
            QVERIFY(p->getLcVis());
            QVERIFY(p->getLcVis3D());
            QCOMPARE(p->scene(), f.w().getScene());
        }
        // The last row added was selected: it is the active floor.
        QCOMPARE(f.w().pnAtt, 3);
        QVERIFY(f.w().isWindowModified());
        // Adding floors through the table makes no undo step, unlike deleting them.
        QCOMPARE(f.w().undoStack->count(), 0);
    }

    void levelsAreExpressionsAndABadOneKeepsTheDialog()
    {
        FinestraPiani f({QStringLiteral("Terra"), QStringLiteral("Primo")});
        Tabella tab(f.w());
        // A valid level, 280, in the second row, with an invalid one in the first: neither row may
        // reach the document until both can be read.
        tab.t->item(tab.riga(1), DialogCaratPiani::kQuota)->setText(QStringLiteral("250+30"));
        tab.t->item(tab.riga(0), DialogCaratPiani::kNome)->setText(QStringLiteral("Nuovo nome"));
        tab.t->item(tab.riga(0), DialogCaratPiani::kQuota)->setText(QStringLiteral("tre"));
        tab.ok();
        QCOMPARE(tab.d.result(), int(QDialog::Rejected));
        QCOMPARE(f.prompter.avvisi.size(), 1);
        // The offending cell becomes the current one, so the user lands where the correction is
        // needed.
        QCOMPARE(tab.t->currentItem(), tab.t->item(tab.riga(0), DialogCaratPiani::kQuota));
        QCOMPARE(f.w().mainHdl.at(0)->getNomeLuc(), QStringLiteral("Terra"));
        QCOMPARE(f.w().mainHdl.at(1)->getQuotaLuc(), 0.0);

        // A negative level is valid. The 280 typed earlier is still in the table and is applied by
        // this second OK.
        tab.t->item(tab.riga(0), DialogCaratPiani::kQuota)->setText(QStringLiteral("-20"));
        tab.ok();
        QCOMPARE(tab.d.result(), int(QDialog::Accepted));
        QCOMPARE(f.w().mainHdl.at(0)->getNomeLuc(), QStringLiteral("Nuovo nome"));
        QCOMPARE(f.w().mainHdl.at(0)->getQuotaLuc(), -20.0);
        QCOMPARE(f.w().mainHdl.at(1)->getQuotaLuc(), 280.0);
    }

    // Rows 2 and 4 deleted: one undo step brings both back where they were; a background
    // choice keeps naming its floor at the floor's new position.
    void deletionsAreOneUndoStep()
    {
        FinestraPiani f({"P1", "P2", "P3", "P4", "P5"});
        const QList<CTipoLucRec*> piani = f.w().mainHdl;
        // A floor stores its background as the index of another floor, counted from 0, with -1 for
        // none. The combo box has an entry for none in front, so index 4, P5, shows as entry 5.
        piani.at(0)->setIxSfondo(4);
        piani.at(2)->setIxSfondo(1);
        Tabella tab(f.w());
        QCOMPARE(tab.sfondo(0)->currentIndex(), 5);
        tab.seleziona({1, 3});
        tab.premi("pushButton_delete");
        QCOMPARE(tab.nomi(), QStringList({"P1", "P3", "P5"}));
        QCOMPARE(tab.sfondo(0)->currentText(), QStringLiteral("P5"));
        // P3 had P2 behind it. With P2 gone the choice falls back to none instead of sliding to
        // whichever floor takes its index.
        QCOMPARE(tab.sfondo(1)->currentIndex(), 0);
        QCOMPARE(f.w().mainHdl, piani);

        tab.seleziona({0});
        tab.ok();
        QCOMPARE(nomiPiani(f.w()), QStringList({"P1", "P3", "P5"}));
        // P5 moved from index 4 to 2 when P2 and P4 left, and the stored index follows it.
        QCOMPARE(piani.at(0)->getIxSfondo(), 2);
        QCOMPARE(piani.at(2)->getIxSfondo(), -1);
        QCOMPARE(f.w().undoStack->count(), 1);
        QCOMPARE(f.w().undoStack->undoText(), QStringLiteral("Cancella piani"));
        f.w().undoStack->undo();
        // Compared as pointers: the same floor objects return to their former places, not copies
        // with the same names.
        QCOMPARE(f.w().mainHdl, piani);
        QVERIFY(!piani.at(1)->deleted());
        QVERIFY(!piani.at(3)->deleted());
    }

    void placedFloorAsksBeforeDeletion_data()
    {
        QTest::addColumn<bool>("risposta");
        QTest::addColumn<bool>("foglioCancellato");
        QTest::newRow("cancel") << false << false;
        QTest::newRow("ok") << true << false;
        // A sheet in the deleted state still holds the placement, so the question is asked there
        // too.
        QTest::newRow("on a deleted sheet, ok") << true << true;
    }
    void placedFloorAsksBeforeDeletion()
    {
        QFETCH(bool, risposta);
        QFETCH(bool, foglioCancellato);
        FinestraPiani f({"P1", "P2", "P3"});
        auto* foglio = new TipoLayout(f.win.get());
        foglio->deleted = foglioCancellato;
        auto* posto = new TipoLayoutPiano(f.win.get());
        posto->piano = f.w().mainHdl.at(1);
        foglio->layoutPiano.append(posto);
        f.w().layoutList.append(foglio);
        new CTipoSolSpezRec(QPolygonF({{0, 0}, {10, 0}, {10, 10}}), f.w().mainHdl.at(2));
        f.prompter.risposta = risposta;

        Tabella tab(f.w());
        // Red marks a placed floor, blue one with elements, white neither. The red holds in the
        // deleted sheet row as well.
        QCOMPARE(tab.t->item(tab.riga(1), DialogCaratPiani::kImpaginato)->background().color(), QColor(Qt::red));
        QCOMPARE(tab.t->item(tab.riga(0), DialogCaratPiani::kImpaginato)->background().color(), QColor(Qt::white));
        QCOMPARE(tab.t->item(tab.riga(2), DialogCaratPiani::kConElementi)->background().color(), QColor(Qt::blue));
        QCOMPARE(tab.t->item(tab.riga(1), DialogCaratPiani::kConElementi)->background().color(), QColor(Qt::white));
        // A floor with elements but not placed goes without asking.
        tab.seleziona({1, 2});
        tab.premi("pushButton_delete");
        // Two rows were selected and one question came, for the placed P2.
        QCOMPARE(f.prompter.domande,
                 QStringList{QStringLiteral("Nome piano: P2|Il piano è impaginato, vuoi cancellarlo?")});
        // Refusing spares only the floor asked about; P3, selected with it, goes in both cases.
        QCOMPARE(tab.nomi(), risposta ? QStringList({"P1"}) : QStringList({"P1", "P2"}));

        tab.ok();
        QCOMPARE(f.w().mainHdl.size(), risposta ? 1 : 2);
        // The placement of a deleted floor leaves the sheet.
        QCOMPARE(foglio->layoutPiano.size(), risposta ? 0 : 1);
    }

    void theLastRowIsNotDeleted()
    {
        FinestraPiani f({"P1", "P2"});
        Tabella tab(f.w());
        // Deleting the whole selection is refused outright, rather than deleting down to the last
        // row.
        tab.t->selectAll();
        tab.premi("pushButton_delete");
        QCOMPARE(tab.nomi(), QStringList({"P1", "P2"}));
        QCOMPARE(f.prompter.avvisi, QStringList{QStringLiteral("Il disegno deve avere almeno un piano")});
        // A new row may stand in for all the old ones.
        tab.premi("pushButton_add");
        tab.seleziona({0, 1});
        tab.premi("pushButton_delete");
        QCOMPARE(tab.nomi(), QStringList({"Piano 3"}));
        tab.ok();
        QCOMPARE(nomiPiani(f.w()), QStringList({"Piano 3"}));
        // The floors before it are gone, so the new one has index 0 and is active.
        QCOMPARE(f.w().pnAtt, 0);
        f.w().undoStack->undo();
        // The old floors return to indexes 0 and 1, ahead of the added one, which undo does not
        // remove.
        QCOMPARE(nomiPiani(f.w()), QStringList({"P1", "P2", "Piano 3"}));
    }

    // Up, down and drags reorder what OK stores; background choices follow their floor.
    void movesKeepBackgroundsOnTheirFloor()
    {
        FinestraPiani f({"A", "B", "C"});
        f.w().mainHdl.at(0)->setIxSfondo(1); // A over B
        f.w().mainHdl.at(2)->setIxSfondo(0); // C over A
        Tabella tab(f.w());

        tab.seleziona({0});
        tab.premi("pushButton_move_up");
        QCOMPARE(f.prompter.avvisi.last(),
                 QStringLiteral("Operazione non valida|Non puoi spostare la prima riga verso l'alto."));
        tab.seleziona({2});
        tab.premi("pushButton_move_down");
        QCOMPARE(f.prompter.avvisi.last(),
                 QStringLiteral("Operazione non valida|Non puoi spostare l'ultima riga verso il basso."));
        tab.t->clearSelection();
        tab.premi("pushButton_move_down");
        QCOMPARE(f.prompter.avvisi.last(), QStringLiteral("Nessuna selezione|Seleziona una riga per procedere."));
        // The three refused moves, first row up, last row down and nothing selected, left the
        // order as it was.
        QCOMPARE(tab.nomi(), QStringList({"A", "B", "C"}));

        tab.seleziona({0});
        tab.premi("pushButton_move_down");
        QCOMPARE(tab.nomi(), QStringList({"B", "A", "C"}));
        // Row numbers follow the position: B has come to the top and now reads "1".
        QCOMPARE(tab.t->verticalHeaderItem(tab.riga(0))->text(), QStringLiteral("1"));
        // Dragging C by its number to the top.
        tab.t->verticalHeader()->moveSection(2, 0);
        QCOMPARE(tab.nomi(), QStringList({"C", "B", "A"}));
        QCOMPARE(tab.sfondo(2)->currentText(), QStringLiteral("B"));
        QCOMPARE(tab.sfondo(0)->currentText(), QStringLiteral("A"));
        // Entry 0 is none and entry 1 the first floor shown, C itself. A floor cannot be its own
        // background, so that entry is disabled.
        QVERIFY(!qobject_cast<QStandardItemModel*>(tab.sfondo(0)->model())->item(1)->isEnabled());

        tab.seleziona({1});
        tab.ok();
        QCOMPARE(nomiPiani(f.w()), QStringList({"C", "B", "A"}));
        // A is now at index 2 with B, index 1, behind it; C is at 0 with A, index 2, behind it.
        // The stored numbers changed so that the floors named did not.
        QCOMPARE(f.w().mainHdl.at(2)->getIxSfondo(), 1);
        QCOMPARE(f.w().mainHdl.at(0)->getIxSfondo(), 2);
        QCOMPARE(f.w().pnAtt, 1);
    }

    void selectionOperationsAndSwitches()
    {
        FinestraPiani f({"A", "B", "C"});
        // Starts from the other setting, so that choosing the radio button below has something to
        // change.
        f.w().gPOF.aggancioA = kAggSoloPnAtt;
        Tabella tab(f.w());
        auto* operazioni = tab.d.findChild<QComboBox*>(QStringLiteral("comboBox_operazioniselezione"));
        tab.seleziona({0, 2});
        // Called by name because activated() is sent when a user picks an entry, not when code
        // sets the index. The slot's name and argument type must match, or invokeMethod returns
        // false.
        QVERIFY(QMetaObject::invokeMethod(&tab.d, "on_comboBox_operazioniselezione_activated", Q_ARG(int, 1)));
        QVERIFY(QMetaObject::invokeMethod(&tab.d, "on_comboBox_operazioniselezione_activated", Q_ARG(int, 4)));
        QCOMPARE(operazioni->count(), 6);
        // Operation 1 hides the selected rows in 2D and operation 4 shows their background. The
        // middle row was not selected and keeps its state.
        QVERIFY(!tab.casella(0, DialogCaratPiani::kVisibile2D)->isChecked());
        QVERIFY(tab.casella(1, DialogCaratPiani::kVisibile2D)->isChecked());
        QVERIFY(tab.casella(2, DialogCaratPiani::kSfondoVisibile)->isChecked());
        tab.d.findChild<QRadioButton*>(QStringLiteral("radioButton_tutti"))->setChecked(true);
        tab.d.findChild<QCheckBox*>(QStringLiteral("checkBox_piani_attenuati"))->setChecked(true);
        tab.ok();
        QVERIFY(!f.w().mainHdl.at(0)->getLcVis());
        QVERIFY(f.w().mainHdl.at(1)->getLcVis());
        QVERIFY(f.w().mainHdl.at(2)->getSfondoVis());
        QCOMPARE(f.w().gPOF.aggancioA, kAggTuttiPiani);
        QVERIFY(f.w().gPOG.pnAttenuati);
    }

    // Cancel after every kind of edit: the document is as it was.
    void cancelChangesNothing()
    {
        FinestraPiani f({"A", "B", "C"});
        f.w().pnAtt = 1;
        const QList<CTipoLucRec*> piani = f.w().mainHdl;
        // The switches are copied by value before the dialog opens, to compare after it closes.
        const auto switches = std::make_tuple(f.w().gPOG.visSoloPnAtt, f.w().gPOG.pnAttenuati,
                                              f.w().gPOG.pnAttVisAut, f.w().gPOF.aggancioA);
        Tabella tab(f.w());
        tab.premi("pushButton_add");
        tab.seleziona({0});
        tab.premi("pushButton_delete");
        // The table now reads B, C, Piano 3. Moving the first down gives C, B, Piano 3, so the
        // edits below fall on C and the check box is B's.
        tab.seleziona({0});
        tab.premi("pushButton_move_down");
        tab.t->item(tab.riga(0), DialogCaratPiani::kNome)->setText(QStringLiteral("Altro"));
        tab.t->item(tab.riga(0), DialogCaratPiani::kQuota)->setText(QStringLiteral("300"));
        tab.casella(1, DialogCaratPiani::kVisibile3D)->setChecked(false);
        // toggle() changes the box whatever state it opened in, so there is surely an edit to
        // discard.
        tab.d.findChild<QCheckBox*>(QStringLiteral("checkBox_visibile_solo_pianoAtt"))->toggle();
        tab.d.findChild<QRadioButton*>(QStringLiteral("radioButton_tutti"))->setChecked(true);
        tab.annulla();

        QCOMPARE(tab.d.result(), int(QDialog::Rejected));
        // Same pointers in the same order: the deleted row never touched its floor, the added row
        // never made one, and the move stayed in the table.
        QCOMPARE(f.w().mainHdl, piani);
        QCOMPARE(nomiPiani(f.w()), QStringList({"A", "B", "C"}));
        QCOMPARE(f.w().pnAtt, 1);
        for (CTipoLucRec* p : piani) {
            QCOMPARE(p->getQuotaLuc(), 0.0);
            QVERIFY(p->getLcVis3D());
            QVERIFY(!p->deleted());
        }
        QCOMPARE(std::make_tuple(f.w().gPOG.visSoloPnAtt, f.w().gPOG.pnAttenuati, f.w().gPOG.pnAttVisAut,
                                 f.w().gPOF.aggancioA),
                 switches);
        // Deleting a row makes its undo step at OK, not at the click, so cancelling leaves the
        // stack empty.
        QCOMPARE(f.w().undoStack->count(), 0);
        QVERIFY(!f.w().isWindowModified());
    }
};

TAVEM_TEST(TestTabellaPiani)

} // namespace
} // namespace tst_tabellapiani

#include "tst_tabellapiani.moc"
