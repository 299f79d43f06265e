// The stairs page as a user meets it: selecting stairs fills it (one stair, several, or
// the default stair with none), typing a value and Return changes the selected stairs or
// the default stair in one undo entry, a wrong entry is told and changes nothing, and the
// winders, switches and material combos reach the stairs the same way.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctiposcalarec.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QToolBox>
#include <QToolButton>
#include <QUndoStack>

namespace tst_paginascala {
namespace {

// Every numeric field of the page.
const char* const kCampiNumerici[] = {
    "lineEdit_quotainiziale",  "lineEdit_pedata",          "lineEdit_numeropedate",
    "lineEdit_pedatevisibili", "lineEdit_dislivello",      "lineEdit_alzata",
    "lineEdit_spessoresoletta", "lineEdit_largezza",       "lineEdit_pianerottoloiniziale",
    "lineEdit_pianerottolofine", "lineEdit_spessorepedata", "lineEdit_aggettopedata",
};

// A window for the stairs tests. The test functions build one apiece, so undo counts start from
// zero and an edit to the default stair stays inside the test that made it.
class FinestraScale : public FinestraPagina
{
public:
    // Three materials at least, whatever the settings files held, listed in the combos.
    FinestraScale()
    {
        // The tests start with nothing selected and choose for themselves what the page shows.
        getScene()->clearSelection();
        // Tops the table up instead of replacing it: with one material already loaded two are
        // added, with five none. The tests use rows 1 and 2, so fewer than three would put
        // materiale.at(2) out of range.
        while (materiale.size() < 3)
            materiale.append(utility::materialeNeutro(this));
        // Has to follow the loop. The combos are read by row number and compared with
        // materiale.at(row), so the materials just added need their rows too.
        aggiornaMenuMateriali();
    }

    // 10 treads of 30 between landings of 100 and 80, 120 wide.
    CTipoScalaRec* scala(qreal y)
    {
        // Builds the stair by setting its members directly, with no undo entry, so a test that
        // counts entries counts only its own edits. The parameter y keeps two stairs of one test
        // apart, as 0 and 300 do.
        auto* s = new CTipoScalaRec(piano, this);
        s->setPos(0, y);
        s->numPedate = 10;
        s->pedata = 30;
        s->pianerottoloIniziale = 100;
        s->pianerottolo = 80;
        s->largScal = 120;
        // The rectangle has to agree with the members above: 100 + 10 * 30 + 80 = 480 long and 120
        // wide. The tread test expects the same sum after an edit.
        s->setRect(0, 0, 480, 120);
        // Called once the tread count is set, because the riser height depends on it. Tests read
        // alzata as their starting value, so it must already match the ten treads.
        s->calcolaAlzata();
        // Qt ignores setSelected(true) on an item without this flag, and the page would then go on
        // showing the default stair.
        s->setFlag(QGraphicsItem::ItemIsSelectable);
        return s;
    }

    // The label that says whether the page shows one stair, several or the default one.
    QString etichetta() { return w<QLabel>("tiposelezione_scale")->text(); }
    QComboBox* combo(const char* nome) { return w<QComboBox>(nome); }
    // Expected texts go through the window's own length format, so the comparisons hold whatever
    // unit or number of decimals it uses.
    QString lunghezza(qreal valore) { return FormatLunghezza().formatReal(valore); }
};

// One row of the field table: the line edit to type in, the text typed, the name expected on the
// undo entry, the value expected on the stair and the function that reads it back.
struct CampoScala {
    const char* campo;
    const char* testo;
    const char* voce;
    qreal atteso;
    // A plain function pointer, which a lambda without captures converts to only if its return
    // type is exactly qreal. That is why the pedateVis row casts its value.
    qreal (*leggi)(const CTipoScalaRec&);
};

// The typed values differ from what scala() sets, for example 27 against 30 for pedata and 95
// against 120 for largScal, so an edit that did nothing is noticed. The first row is negative on
// purpose: a height may lie below zero, while a width may not. The tread count has tests of its
// own and no row here.
const CampoScala kCampiScala[] = {
    {"lineEdit_quotainiziale", "-15", "Quota scala", -15, [](const CTipoScalaRec& s) { return s.scalaQuota; }},
    {"lineEdit_pedata", "27", "Pedata scala", 27, [](const CTipoScalaRec& s) { return s.pedata; }},
    {"lineEdit_pedatevisibili", "4", "Pedate visibili", 4, [](const CTipoScalaRec& s) { return qreal(s.pedateVis); }},
    {"lineEdit_dislivello", "330", "Dislivello scala", 330, [](const CTipoScalaRec& s) { return s.dislivello; }},
    {"lineEdit_alzata", "17", "Alzata scala", 17, [](const CTipoScalaRec& s) { return s.alzata; }},
    {"lineEdit_spessoresoletta", "14", "Spessore soletta", 14, [](const CTipoScalaRec& s) { return s.soletta; }},
    {"lineEdit_largezza", "95", "Larghezza scala", 95, [](const CTipoScalaRec& s) { return s.largScal; }},
    {"lineEdit_pianerottoloiniziale", "60", "Pianerottolo iniziale", 60,
     [](const CTipoScalaRec& s) { return s.pianerottoloIniziale; }},
    {"lineEdit_pianerottolofine", "70", "Pianerottolo finale", 70,
     [](const CTipoScalaRec& s) { return s.pianerottolo; }},
    {"lineEdit_spessorepedata", "6", "Spessore pedata", 6, [](const CTipoScalaRec& s) { return s.spessorePedata; }},
    {"lineEdit_aggettopedata", "3", "Aggetto pedata", 3, [](const CTipoScalaRec& s) { return s.aggettoPedata; }},
};

// Qt Test runs the private slots as tests and feeds a slot from the one with the same name plus
// _data. Q_OBJECT in a .cpp file needs the matching .moc included at the end of that file.
class TestPaginaScala : public QObject
{
    Q_OBJECT

private slots:
    // Checks the form itself, with no stair made: the other tests find widgets by object name and
    // combo entries by row, so a change of name or order in the form shows up here first.
    void formHoldsBothToolBoxPages()
    {
        FinestraScale win;
        auto* pagine = win.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        // kScalaPanel is used as an index into the stacked widget, so a page inserted before this
        // one must move the constant as well.
        QCOMPARE(pagine->widget(kScalaPanel)->objectName(), QStringLiteral("page_scale"));
        auto* toolBox = win.w<QToolBox>("toolBox");
        // A failed QVERIFY leaves the test function here, before the pointer is used.
        QVERIFY(toolBox);
        QCOMPARE(toolBox->count(), 2);
        QCOMPARE(toolBox->itemText(0), QStringLiteral("Geometria"));
        QCOMPARE(toolBox->itemText(1), QStringLiteral("Viste 3D"));
        QCOMPARE(toolBox->minimumHeight(), 500);
        QCOMPARE(toolBox->layout()->spacing(), 0);
        // The row number is also the value kept on the stair: row 2 is stored as ventaglio == 2.
        // Reordering the entries would change what existing values mean.
        for (const char* nome : {"comboBox_ventaglioiniziale", "comboBox_ventagliofinale"}) {
            QComboBox* c = win.combo(nome);
            QCOMPARE(c->count(), 3);
            QCOMPARE(c->itemText(0), QStringLiteral("Senza ventaglio"));
            QCOMPARE(c->itemText(2), QStringLiteral("Ventaglio a destra"));
        }
        // The material combos list the window's table, one row per material.
        QCOMPARE(win.combo("comboBox_materialeinferiore")->count(), win.materiale.size());
    }

    // Follows one edit through all it touches: the undo entry, the tread count, the length of the
    // rectangle, the riser height and the text of another field, then back again with a single
    // undo.
    void twelveTreadsInOneEntry()
    {
        FinestraScale win;
        CTipoScalaRec* s = win.scala(0);
        s->setSelected(true);
        // Kept before the edit, since the riser height changes along with the tread count and has
        // to come back exactly with undo.
        const qreal alzata = s->alzata;
        QCOMPARE(win.campo("lineEdit_numeropedate")->text(), QStringLiteral("10"));

        win.scrivi("lineEdit_numeropedate", QStringLiteral("12"));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Numero pedate"));
        QCOMPARE(s->numPedate, 12);
        // The landings keep their length and the treads add theirs: 100 + 80 + 12 * 30 = 540, up
        // from 480.
        QCOMPARE(s->rect().width(), 100 + 80 + 12 * 30.0);
        // More risers share the rise: the page shows the stair as it is now.
        QVERIFY(s->alzata < alzata);
        // This field was not typed in, so the right text shows that the page was filled again
        // after the edit.
        QCOMPARE(win.campo("lineEdit_alzata")->text(), win.lunghezza(s->alzata));
        QVERIFY(win.isWindowModified());
        // Leaving the field again without typing repeats nothing.
        QMetaObject::invokeMethod(win.campo("lineEdit_numeropedate"), "editingFinished");
        // QLineEdit emits editingFinished on Return and again when it loses the focus, so an
        // unchanged text must not push a second entry.
        QCOMPARE(win.undoStack->count(), 1);

        win.undoStack->undo();
        QCOMPARE(s->numPedate, 10);
        // Undo restores the derived riser height too, not just the number that was typed.
        QCOMPARE(s->alzata, alzata);
        QCOMPARE(win.campo("lineEdit_numeropedate")->text(), QStringLiteral("10"));
    }

    // Three ways to be no tread count: a number that is not whole, one below the range and one
    // above it. They have their own messages, so the test can tell which check refused the text.
    void treadCountRefusesWhatIsNoCount_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("fraction") << QStringLiteral("2.5") << QStringLiteral("Non è un numero intero");
        QTest::newRow("none") << QStringLiteral("0") << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("too many") << QStringLiteral("1001") << QStringLiteral("Valore troppo grande");
    }

    void treadCountRefusesWhatIsNoCount()
    {
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        // Built before the window, and so destroyed after it, which keeps it there for whatever
        // the window tells during its life.
        PrompterPagina prompter;
        FinestraScale win;
        CTipoScalaRec* s = win.scala(0);
        s->setSelected(true);
        // Shown and active, so that the field can hold the keyboard focus while the entry is
        // refused.
        win.show();
        QVERIFY(QTest::qWaitForWindowActive(&win));
        win.scrivi("lineEdit_numeropedate", testo);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(s->numPedate, 10);
        // The length would have followed an accepted count, so 480 shows that no part of the edit
        // got through.
        QCOMPARE(s->rect().width(), 480.0);
        win.verificaRifiuto(prompter, "lineEdit_numeropedate", testo, messaggio);
    }

    // Every other field reaches its own property in one entry named after it; undo
    // gives the old value back.
    void eachFieldReachesItsProperty()
    {
        // One window and one stair serve the whole table. That works because each row undoes its
        // edit before the next one starts, so a row added to the table meets the same stair.
        FinestraScale win;
        CTipoScalaRec* s = win.scala(0);
        s->setSelected(true);
        for (const CampoScala& riga : kCampiScala) {
            const qreal prima = riga.leggi(*s);
            // The entry undone by the row before gives way to this one.
            win.scrivi(riga.campo, QString::fromLatin1(riga.testo));
            // The index matters as much as the count. After an undo the old entry stays on the
            // stack, with count 1 and index 0, so an edit that pushed nothing would still pass on
            // the count alone. A new push drops the undone entry and gives count 1 and index 1.
            QVERIFY2(win.undoStack->count() == 1 && win.undoStack->index() == 1, riga.campo);
            QCOMPARE(win.undoStack->undoText(), QString::fromLatin1(riga.voce));
            // qFuzzyCompare works relative to the size of the numbers, so a value that was exactly
            // 0 has to come back as exactly 0.
            QVERIFY2(qFuzzyCompare(riga.leggi(*s), riga.atteso), riga.campo);
            win.undoStack->undo();
            QVERIFY2(qFuzzyCompare(riga.leggi(*s), prima), riga.campo);
        }
    }

    // A width below zero is a well-formed number, so it is the range check that has to stop it.
    // The window is not shown here: the refusal does not depend on the page being visible.
    void negativeLengthIsRefused()
    {
        PrompterPagina prompter;
        FinestraScale win;
        CTipoScalaRec* s = win.scala(0);
        s->setSelected(true);
        win.scrivi("lineEdit_largezza", QStringLiteral("-5"));
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(s->largScal, 120.0);
        // The messages are joined so that the text is found in whichever one holds it, and a
        // failure prints all that was told.
        QVERIFY2(prompter.avvisi.join(QLatin1Char('|')).contains(QStringLiteral("Valore troppo piccolo")),
                 qPrintable(prompter.avvisi.join('|')));
    }

    // With nothing selected the default stair takes the edit, in one entry, and only it.
    void noSelectionEditsTheDefaultStair()
    {
        // The stair in the plan is there to stay unselected: an edit of the default that also
        // reached existing stairs would change its ten treads.
        FinestraScale win;
        CTipoScalaRec* s = win.scala(0);
        CTipoScalaRec* modello = win.defaultStairs();
        QVERIFY(modello);
        const int pedate = modello->numPedate;
        // No selection changes in this test, so the page is filled by hand before typing.
        CTipoScalaRec::fillUserFields(&win);
        win.scrivi("lineEdit_numeropedate", QStringLiteral("12"));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(modello->numPedate, 12);
        QCOMPARE(s->numPedate, 10);
        win.undoStack->undo();
        QCOMPARE(modello->numPedate, pedate);
    }

    // Takes one page through its three states in turn, so leftovers of one state would show in the
    // next.
    void pageShowsOneStairSeveralOrTheDefault()
    {
        FinestraScale win;
        CTipoScalaRec* a = win.scala(0);
        CTipoScalaRec* b = win.scala(300);
        // Set before the stair is selected, because selecting it is what makes the page read these
        // members.
        a->ventaglio = 2;
        a->mostraStruttura = false;
        a->frecciaVisibile = true;
        a->scalAlzateMat = win.materiale.at(2);
        a->setSelected(true);
        QCOMPARE(win.etichetta(), win.stSingolo);
        QCOMPARE(win.campo("lineEdit_pedata")->text(), win.lunghezza(30));
        QCOMPARE(win.campo("lineEdit_largezza")->text(), win.lunghezza(120));
        QCOMPARE(win.combo("comboBox_ventagliofinale")->currentIndex(), 2);
        QVERIFY(!win.w<QCheckBox>("checkBox_mostrastruttura")->isChecked());
        QVERIFY(win.w<QCheckBox>("checkBox_mostrafreccia")->isChecked());
        QCOMPARE(win.combo("comboBox_materialealzate")->currentIndex(), 2);

        // The second stair keeps the values of scala(), so the two agree on pedata and the other
        // lengths but differ in winder, arrow and riser material.
        b->setSelected(true);
        CTipoScalaRec::fillUserFields(&win);
        QCOMPARE(win.etichetta(), win.stSelezione);
        // With several stairs the numeric fields are blank even where the stairs agree, as with
        // the 30 of pedata.
        for (const char* nome : kCampiNumerici)
            QVERIFY2(win.campo(nome)->text().isEmpty(), nome);
        // The combos fall back to row 0 and the arrow switch to off, although the first stair has
        // row 2 and a visible arrow.
        QCOMPARE(win.combo("comboBox_ventagliofinale")->currentIndex(), 0);
        QCOMPARE(win.combo("comboBox_materialealzate")->currentIndex(), 0);
        QVERIFY(!win.w<QCheckBox>("checkBox_mostrafreccia")->isChecked());

        // Changed while the two stairs are still selected. The page shows these values once the
        // selection is cleared and the page is filled again.
        CTipoScalaRec* modello = win.defaultStairs();
        modello->pedata = 26;
        modello->numPedate = 14;
        modello->scalMat = win.materiale.at(1);
        win.getScene()->clearSelection();
        CTipoScalaRec::fillUserFields(&win);
        QCOMPARE(win.etichetta(), QStringLiteral("default"));
        QCOMPARE(win.campo("lineEdit_pedata")->text(), win.lunghezza(26));
        // A count is written as a plain whole number, without the length format used for the other
        // fields.
        QCOMPARE(win.campo("lineEdit_numeropedate")->text(), QStringLiteral("14"));
        // The inspector's material shows what new stairs get on their treads.
        QCOMPARE(win.combo("materiali")->currentIndex(), 1);
        // Filling the page is no edit.
        QCOMPARE(win.undoStack->count(), 0);
    }

    // The number in the last column picks an entry of the array in materialeDi, so the two have to
    // keep the same order.
    void materialCombosReachTheStairOrTheDefault_data()
    {
        QTest::addColumn<QByteArray>("combo");
        QTest::addColumn<QString>("voce");
        QTest::addColumn<int>("parte");
        QTest::newRow("treads") << QByteArray("comboBox_materialepedate") << QStringLiteral("Materiale pedata") << 0;
        QTest::newRow("risers") << QByteArray("comboBox_materialealzate") << QStringLiteral("Materiale alzata") << 1;
        QTest::newRow("sides") << QByteArray("comboBox_materialefianchi") << QStringLiteral("Materiale fianchi") << 2;
        QTest::newRow("underside") << QByteArray("comboBox_materialeinferiore")
                                   << QStringLiteral("Materiale inferiore") << 3;
    }

    void materialCombosReachTheStairOrTheDefault()
    {
        QFETCH(QByteArray, combo);
        QFETCH(QString, voce);
        QFETCH(int, parte);
        // Returns the pointer, so the comparisons ask for the very same material. Materials added
        // to fill the table may look alike, and comparing their contents could mistake one for
        // another.
        const auto materialeDi = [parte](const CTipoScalaRec& s) {
            const CTipoMateriale* const parti[] = {s.scalMat, s.scalAlzateMat, s.scalFianchiMat, s.scalInfMat};
            return parti[parte];
        };
        FinestraScale win;
        CTipoScalaRec* s = win.scala(0);
        CTipoScalaRec* modello = win.defaultStairs();
        const CTipoMateriale* delModello = materialeDi(*modello);
        s->setSelected(true);
        const CTipoMateriale* prima = materialeDi(*s);
        QComboBox* c = win.combo(combo.constData());
        // Choosing the row already shown would change nothing and push nothing. From row 0 this
        // picks 2, from row 2 it picks 1, and both exist because the window has at least three
        // materials.
        const int riga = c->currentIndex() == 2 ? 1 : 2;
        c->setCurrentIndex(riga);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), voce);
        QCOMPARE(materialeDi(*s), win.materiale.at(riga));
        // An edit of the selected stair must leave the default stair's material alone.
        QCOMPARE(materialeDi(*modello), delModello);
        win.undoStack->undo();
        QCOMPARE(materialeDi(*s), prima);

        // The same combo now acts on the default stair, with the roles swapped: the stair in the
        // plan is the one that must not change.
        win.getScene()->clearSelection();
        CTipoScalaRec::fillUserFields(&win);
        const int rigaModello = c->currentIndex() == 2 ? 1 : 2;
        c->setCurrentIndex(rigaModello);
        // The index is checked here because the entry undone above still counts: count() would be
        // 1 even if this choice had pushed nothing.
        QCOMPARE(win.undoStack->index(), 1);
        QCOMPARE(win.undoStack->undoText(), voce);
        QCOMPARE(materialeDi(*modello), win.materiale.at(rigaModello));
        QCOMPARE(materialeDi(*s), prima);
        win.undoStack->undo();
        QCOMPARE(materialeDi(*modello), delModello);
    }

    // The winders and the two switches: one entry each on the selected stair, undone
    // with undo.
    void windersAndSwitchesReachTheStair()
    {
        FinestraScale win;
        CTipoScalaRec* s = win.scala(0);
        // Both switches start off, so that one click turns each of them on. They are set before
        // the selection, which copies them to the page.
        s->frecciaVisibile = false;
        s->mostraStruttura = false;
        s->setSelected(true);
        win.combo("comboBox_ventaglioiniziale")->setCurrentIndex(1);
        QCOMPARE(s->ventaglioIniziale, 1);
        win.combo("comboBox_ventagliofinale")->setCurrentIndex(2);
        QCOMPARE(s->ventaglio, 2);
        win.w<QCheckBox>("checkBox_mostrafreccia")->click();
        QVERIFY(s->frecciaVisibile);
        win.w<QCheckBox>("checkBox_mostrastruttura")->click();
        QVERIFY(s->mostraStruttura);
        // Four edits in a row on the same stair stay four entries and are not merged.
        QCOMPARE(win.undoStack->count(), 4);
        const QStringList voci{QStringLiteral("Ventaglio iniziale"), QStringLiteral("Ventaglio finale"),
                               QStringLiteral("Freccia visibile"), QStringLiteral("Mostra struttura")};
        // The stack numbers its entries from the oldest, so the names come in the order of the
        // edits.
        for (int i = 0; i < voci.size(); ++i)
            QCOMPARE(win.undoStack->text(i), voci.at(i));
        while (win.undoStack->canUndo())
            win.undoStack->undo();
        QCOMPARE(s->ventaglioIniziale, 0);
        QCOMPARE(s->ventaglio, 0);
        QVERIFY(!s->frecciaVisibile);
        QVERIFY(!s->mostraStruttura);
        // The page followed the undo, without an edit of its own.
        QCOMPARE(win.combo("comboBox_ventagliofinale")->currentIndex(), 0);
        // Filling the page after an undo sets combos and switches from code. If that pushed an
        // entry, the index would no longer be 0.
        QCOMPARE(win.undoStack->index(), 0);
    }

    // The stacked widget and currentPanel can differ: the button brings up the further parameters,
    // while currentPanel goes on naming the stairs they belong to.
    void moreButtonOpensTheFurtherParameters()
    {
        FinestraScale win;
        win.findChild<QToolButton*>(QStringLiteral("toolButton_Scale"))->click();
        QCOMPARE(win.currentPanel, kScalaPanel);
        auto* pagine = win.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        QCOMPARE(pagine->currentIndex(), kScalaPanel);
        win.w<QToolButton>("toolButton_altroscala")->click();
        QCOMPARE(pagine->currentIndex(), kAltroPanel);
        QCOMPARE(win.currentPanel, kScalaPanel);
    }
};

TAVEM_TEST(TestPaginaScala)

} // namespace
} // namespace tst_paginascala

#include "tst_paginascala.moc"
