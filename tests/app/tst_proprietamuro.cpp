// The wall page's height, intersection-distance, material and border-thickness edits:
// typed into the real window's fields, each is one undoable entry on the selected walls,
// or on the default wall with nothing selected; other kinds in the selection stay.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "commands/comandimuro.h"
#include "commands/elaborateditems.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "styles/materialicombobox.h"
#include "styles/spessorelineacombo.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>
#include <QUndoStack>

namespace tst_proprietamuro {
namespace {

// Drives the wall page of a real, shown MainWindow and checks what its edits do to the walls and
// to the undo stack. Most tests select walls, which also loads the page's fields, then type into a
// field or pick a row in a list; some call the scene or the wall directly. The edit reaches the
// selected walls, or the default wall when nothing is selected, and undo has to bring back each
// old value.
class FinestraMuri
{
public:
    // Typing into fields needs focus, so the window is shown, activated and waited for. The
    // outcome is kept in attiva for a test to check.
    FinestraMuri()
    {
        w.resize(1400, 900);
        w.show();
        w.activateWindow();
        attiva = QTest::qWaitForWindowActive(&w);
        w.getScene()->clearSelection();
    }

    // A wall 400 long and 270 high at both ends, so a change to one end shows against the other.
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

    // The selection as the page sees it after a click.
    void seleziona(const QList<QGraphicsItem*>& items)
    {
        w.getScene()->clearSelection();
        for (QGraphicsItem* item : items)
            item->setSelected(true);
        // Runs after the selection is set, since the fields are filled from it.
        CTipoMurRec::fillUserFields(&w);
    }

    // Edits a field as a user would: the old text is selected and deleted, so the new digits are
    // not added to it, and Return commits the value.
    void scrivi(QLineEdit* campo, const QString& testo)
    {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Backspace);
        QTest::keyClicks(campo, testo);
        QTest::keyClick(campo, Qt::Key_Return);
    }

    MainWindow w;
    bool attiva = false;
};

// Covers heights, join distances, materials and border thickness. Old values come back by undo and
// are compared with those set or read before the edit.
class TestProprietaMuro : public QObject
{
    Q_OBJECT

private slots:
    // The second wall is not selected and must keep its 270, as must the far end of the selected
    // one.
    void heightOfTheSelectedWallIsOneEntry()
    {
        FinestraMuri f;
        QVERIFY(f.attiva);
        CTipoMurRec* muro = f.muro(0);
        CTipoMurRec* altro = f.muro(200);
        f.seleziona({muro});
        // With the box unchecked the height typed for end 1 stays at end 1.
        f.w.ui->checkBox_copiasu2->setChecked(false);
        const int prima = f.w.undoStack->count();

        f.scrivi(f.w.ui->lineEdit_altezzaMuro_1, QStringLiteral("300"));
        QCOMPARE(f.w.undoStack->count(), prima + 1);
        QCOMPARE(f.w.undoStack->undoText(), QStringLiteral("Altezza Muro Estremo 1"));
        QCOMPARE(muro->altezP(0), 300.0);
        QCOMPARE(muro->altezP(1), 270.0);
        QCOMPARE(altro->altezP(0), 270.0);
        f.w.undoStack->undo();
        QCOMPARE(muro->altezP(0), 270.0);
    }

    // With the box checked, one typed height goes to both ends as a single entry with its own
    // text. A single undo must therefore restore both.
    void bothEndsTogetherAreOneStep()
    {
        FinestraMuri f;
        CTipoMurRec* muro = f.muro(0);
        f.seleziona({muro});
        f.w.ui->checkBox_copiasu2->setChecked(true);
        const int prima = f.w.undoStack->count();
        f.scrivi(f.w.ui->lineEdit_altezzaMuro_1, QStringLiteral("320"));
        QCOMPARE(f.w.undoStack->count(), prima + 1);
        QCOMPARE(f.w.undoStack->undoText(), QStringLiteral("Altezza Muro"));
        QCOMPARE(muro->altezP(1), 320.0);
        f.w.undoStack->undo();
        QCOMPARE(muro->altezP(0), 270.0);
        QCOMPARE(muro->altezP(1), 270.0);
    }

    // A wall is in the drawing but not selected, so both edits go to the default wall. Its old
    // values are read first, because the test does not set them.
    void nothingSelectedEditsTheDefaultWall()
    {
        FinestraMuri f;
        f.muro(0); // present, not selected
        f.seleziona({});
        f.w.ui->checkBox_copiasu2->setChecked(false);
        CTipoMurRec* predefinito = f.w.defaultWall();
        const qreal altezza = predefinito->altezP(0);
        // Ends count from 0 in the code and from 1 on the page, so field 2 is index 1.
        const qreal distanza = predefinito->distMaxInters(1);

        f.scrivi(f.w.ui->lineEdit_altezzaMuro_1, QStringLiteral("320"));
        QCOMPARE(predefinito->altezP(0), 320.0);
        f.scrivi(f.w.ui->lineEdit_distMaxIntersezione_2, QStringLiteral("45"));
        QCOMPARE(f.w.undoStack->undoText(), QStringLiteral("Dist. Max intersezione 2"));
        QCOMPARE(predefinito->distMaxInters(1), 45.0);
        f.w.undoStack->undo();
        f.w.undoStack->undo();
        QCOMPARE(predefinito->altezP(0), altezza);
        QCOMPARE(predefinito->distMaxInters(1), distanza);
    }

    // The walls start at 10 and 20 and both go to 60; one undo has to give each its own value
    // back. The 5 at the other end shows that only end 2 is written.
    void joinDistanceOfTwoWallsUndoesEach()
    {
        FinestraMuri f;
        CTipoMurRec* a = f.muro(0);
        CTipoMurRec* b = f.muro(200);
        a->setDistMaxInters(1, 10);
        b->setDistMaxInters(1, 20);
        a->setDistMaxInters(0, 5);
        f.seleziona({a, b});
        f.w.getScene()->UpdateDistMaxInters_2(60);
        QCOMPARE(a->distMaxInters(1), 60.0);
        QCOMPARE(b->distMaxInters(1), 60.0);
        QCOMPARE(a->distMaxInters(0), 5.0);
        f.w.undoStack->undo();
        QCOMPARE(a->distMaxInters(1), 10.0);
        QCOMPARE(b->distMaxInters(1), 20.0);
    }

    void materialSlotChangesOnlyWalls()
    {
        FinestraMuri f;
        QVERIFY2(f.w.materiale.size() > 1 && f.w.materiale.at(1), "the built-in materials");
        CTipoMurRec* muro = f.muro(0);
        auto* solaio = new CTipoSolSpezRec(QPolygonF({QPointF(0, 300), QPointF(100, 300), QPointF(100, 400)}),
                                           f.w.currentLayer());
        // The slab's constructor gets only the layer, so the document is set separately.
        solaio->setMyDocument(&f.w);
        muro->setMuroMat(2, nullptr);
        // Read back after the slot is cleared, so the undo is compared with what the wall really
        // reports.
        CTipoMateriale* vecchio = muro->muroMat(2);
        f.seleziona({muro, solaio});

        // The list shows one row per entry of the material table.
        QComboBox* lista = f.w.ui->comboBox_materialeMuroInterno;
        if (lista->count() == 0) {
            // Adding the first row to an empty list changes its current index. Blocking the
            // signals keeps the filling from counting as an edit.
            const QSignalBlocker blocco(lista);
            for (int i = 0; i < f.w.materiale.size(); ++i)
                lista->addItem(QString::number(i));
            // Starts at row 0, so that choosing row 1 below is a real change; a combo box sends no
            // change signal for the row it already shows.
            lista->setCurrentIndex(0);
        }
        f.w.ui->comboBox_materialeMuroInterno->setCurrentIndex(1);
        QCOMPARE(f.w.undoStack->undoText(), QStringLiteral("Materiale muro"));
        QCOMPARE(muro->muroMat(2), f.w.materiale.at(1));
        // index() is the position after the last executed command, so the entry just pushed is one
        // before it.
        const auto* comando = dynamic_cast<const ChangeMaterialMuroCommand*>(
            f.w.undoStack->command(f.w.undoStack->index() - 1));
        QVERIFY(comando);
        QCOMPARE(comando->records().size(), 1); // the slab is passed over
        f.w.undoStack->undo();
        QCOMPARE(muro->muroMat(2), vecchio);
    }

    // The wall's own material change: five entries, one per slot, undone from slot 4.
    void materialChangeOfAWallPushesFiveEntries()
    {
        FinestraMuri f;
        CTipoMurRec* muro = f.muro(0);
        QList<CTipoMateriale*> prima;
        // The slots may start with different materials, so each is remembered by itself.
        for (int i = 0; i < 5; ++i)
            prima.append(muro->muroMat(i));
        CTipoMateriale* nuovo = f.w.materiale.at(1);
        const int voci = f.w.undoStack->count();

        muro->modificaMateriali(1);
        QCOMPARE(f.w.undoStack->count(), voci + 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(muro->muroMat(i), nuovo);
        // The last entry pushed is slot 4, so undo runs downwards. After each step the slot below
        // must still hold the new material, which shows that an entry covers one slot only.
        for (int slot = 4; slot >= 0; --slot) {
            f.w.undoStack->undo();
            QCOMPARE(muro->muroMat(slot), prima.at(slot));
            if (slot > 0)
                QCOMPARE(muro->muroMat(slot - 1), nuovo);
        }
    }

    void borderThicknessOfTheSelectionIsUndoable()
    {
        FinestraMuri f;
        CTipoMurRec* muro = f.muro(0);
        f.seleziona({muro});
        const int spessore = muro->spessore();
        // Picks a thickness other than the present one, 3 if it is 1 and otherwise 1, so that the
        // edit changes something. The row index is also the thickness read back from the wall.
        const int nuovo = spessore == 1 ? 3 : 1;
        f.w.ui->comboBox_spessoreMuro->setCurrentIndex(nuovo);
        QCOMPARE(f.w.undoStack->undoText(), QStringLiteral("Spessore linea"));
        QCOMPARE(muro->spessore(), nuovo);
        f.w.undoStack->undo();
        QCOMPARE(muro->spessore(), spessore);
    }
};

TAVEM_TEST(TestProprietaMuro)

} // namespace
} // namespace tst_proprietamuro

#include "tst_proprietamuro.moc"
