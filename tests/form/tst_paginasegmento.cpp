// The segment page as a user meets it: selecting a segment fills it; a length or an angle
// typed with Return moves the chosen end of every selected segment in one undo entry; the
// terminators and their size reach the selected segments in one entry, or the default
// segment directly; a wrong entry is told and changes nothing.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace tst_paginasegmento {
namespace {

// A window with segments, plus the keyboard steps that tell a user's choice in a picker from a row
// set by the program.
class FinestraSegmenti : public FinestraPagina
{
public:
    // The item stays at position 0,0, so the line given here is also the line in the scene and
    // tests can compare the two directly.
    CTipoSegRec* segmento(const QLineF& linea)
    {
        auto* s = new CTipoSegRec(piano, this);
        s->setLine(linea);
        // Without this flag Qt ignores setSelected(true) and the edits would find no segment to
        // change.
        s->setFlag(QGraphicsItem::ItemIsSelectable);
        return s;
    }

    // The page shows as the palette's line button shows it, in a window that has the
    // focus, so that the fields and the pickers can take it.
    void mostraPagina()
    {
        findChild<QToolButton*>(QStringLiteral("toolButton_Linea"))->click();
        show();
        // A failed QVERIFY returns from this helper, not from the test that called it.
        QVERIFY(QTest::qWaitForWindowActive(this));
    }

    // The segments on show: those the page's edits made or left.
    QList<CTipoSegRec*> selezionati()
    {
        // Changing a length or an angle puts a new segment in place of the old one and selects it,
        // so a test has to fetch the result here instead of looking at the pointer it made.
        QList<CTipoSegRec*> segmenti;
        const QList<QGraphicsItem*> items = getScene()->selectedItems();
        for (QGraphicsItem* item : items) {
            // The selection may hold other kinds of item, and the cast leaves them out.
            if (auto* s = dynamic_cast<CTipoSegRec*>(item))
                segmenti << s;
        }
        return segmenti;
    }

    QComboBox* combo(const char* nome) { return w<QComboBox>(nome); }
    QString etichetta() { return w<QLabel>("tiposelezione_seg")->text(); }

    // Picks the next row of a picker with the keyboard, as a user does.
    void scegliSotto(const char* nome)
    {
        // Needs mostraPagina() first, since the key goes to a picker that must be able to take the
        // focus. Each call moves one row down, so two calls from row 0 end on row 2.
        QComboBox* c = combo(nome);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Down);
    }
};

// Compares end by end, so the same line drawn the other way round does not match. The tolerance is
// absolute because a turned line seldom lands on exact zeros: 100 * cos(90°) comes out near 6e-15,
// not 0.
bool lineeVicine(const QLineF& a, const QLineF& b)
{
    constexpr qreal eps = 1e-9;
    return qAbs(a.x1() - b.x1()) < eps && qAbs(a.y1() - b.y1()) < eps && qAbs(a.x2() - b.x2()) < eps
        && qAbs(a.y2() - b.y2()) < eps;
}

// Two kinds of edit are tested. Length and angle replace the selected segments with copies and
// mark the old ones deleted; terminators and their size change the segments in place. Pointers
// kept from before an edit therefore mean different things in the two cases.
class TestPaginaSegmento : public QObject
{
    Q_OBJECT

private slots:
    void selectingOneSegmentFillsThePage()
    {
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        // Set directly on the segment before it is selected, so the page has values to read that
        // differ from a new segment's.
        s->setTerminatore1(freccie);
        // The last kind the pickers offer: it must not show as "Nessuno".
        s->setTerminatore2(croce);
        s->setTerminatoreSize(12);
        win.mostraPagina();
        QCOMPARE(win.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex(), kSegmentiPanel);
        // Selecting the segment is enough for the page to show it.
        s->setSelected(true);
        // No call to fillUserFields comes before this line: the change of selection alone has
        // filled the page.
        QCOMPARE(win.etichetta(), win.stSingolo);
        QCOMPARE(win.campo("lineEdit_lunghezzasegmento")->text(), win.FormatLunghezza().formatReal(100));
        QCOMPARE(win.campo("lineEdit_angolosegmento")->text(), win.FormatAngle().formatReal(0));
        QCOMPARE(win.campo("lineEditDimensioneTerminatore")->text(), win.FormatLunghezza().formatReal(12));
        // Row 0 is the entry for no terminator, so freccie sits on row 1 and croce on row 6.
        QCOMPARE(win.combo("comboBox_terminatore1")->currentIndex(), 1);
        QCOMPARE(win.combo("comboBox_terminatore2")->currentIndex(), 6);
        QCOMPARE(win.combo("comboBox_terminatore1")->itemText(0), QStringLiteral("Nessuno"));

        // Seen from end 1 the segment points the other way.
        QComboBox* estremo = win.combo("comboBox_modificaestremo");
        // End 2 is the one offered at first, on row 1, so a single Up key reaches end 1 on row 0.
        QCOMPARE(estremo->currentText(), QStringLiteral("Estremo 2"));
        estremo->setFocus();
        QTest::keyClick(estremo, Qt::Key_Up);
        QCOMPARE(estremo->currentText(), QStringLiteral("Estremo 1"));
        // From end 1 to end 2 the line runs along positive x, at 0 degrees; from end 2 back to end
        // 1 it runs at 180. Changing the end alone has to refresh this field.
        QCOMPARE(win.campo("lineEdit_angolosegmento")->text(), win.FormatAngle().formatReal(180));
        // Filling the page is no edit.
        QCOMPARE(win.undoStack->count(), 0);
    }

    void lengthAndAngleMoveTheChosenEnd_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("estremo");
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QLineF>("attesa");
        // End 2 stays at x = 100 and end 1 comes to 100 - 60 = 40.
        QTest::newRow("length, end 1") << QByteArray("lineEdit_lunghezzasegmento") << QStringLiteral("60") << 0
                                       << QStringLiteral("Modifica lunghezza") << QLineF(40, 0, 100, 0);
        QTest::newRow("length, end 2") << QByteArray("lineEdit_lunghezzasegmento") << QStringLiteral("60") << 1
                                       << QStringLiteral("Modifica lunghezza") << QLineF(0, 0, 60, 0);
        // The middle stays at x = 50 and each end gives up half of the 40 that go: 20 and 80.
        QTest::newRow("length, both") << QByteArray("lineEdit_lunghezzasegmento") << QStringLiteral("60") << 2
                                      << QStringLiteral("Modifica lunghezza") << QLineF(20, 0, 80, 0);
        // Angles turn counter-clockwise on screen, where y grows downwards.
        QTest::newRow("angle, end 1") << QByteArray("lineEdit_angolosegmento") << QStringLiteral("90") << 0
                                      << QStringLiteral("Modifica angolo") << QLineF(100, -100, 100, 0);
        // End 1 stays at the origin. A quarter turn counter-clockwise points up the screen, so end
        // 2 gets y = -100.
        QTest::newRow("angle, end 2") << QByteArray("lineEdit_angolosegmento") << QStringLiteral("90") << 1
                                      << QStringLiteral("Modifica angolo") << QLineF(0, 0, 0, -100);
        // With both ends chosen the angle turns the segment about end 1, not about its middle, so
        // the result is the same as for end 2.
        QTest::newRow("angle, both") << QByteArray("lineEdit_angolosegmento") << QStringLiteral("90") << 2
                                     << QStringLiteral("Modifica angolo") << QLineF(0, 0, 0, -100);
    }

    void lengthAndAngleMoveTheChosenEnd()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, testo);
        QFETCH(int, estremo);
        QFETCH(QString, voce);
        QFETCH(QLineF, attesa);
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        // Gives the copy something to lose: the terminator has to pass from the old segment to the
        // new one.
        s->setTerminatore2(freccie);
        s->setSelected(true);
        CTipoSegRec::fillUserFields(&win);
        // The end must be chosen before the value is typed, since the edit is applied as soon as
        // Return is pressed.
        win.combo("comboBox_modificaestremo")->setCurrentIndex(estremo);
        win.scrivi(campo.constData(), testo);

        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), voce);
        const QList<CTipoSegRec*> nuovi = win.selezionati();
        QCOMPARE(nuovi.size(), 1);
        CTipoSegRec* copia = nuovi.first();
        // The edit does not alter the segment it was given: the one now selected is a different
        // object.
        QVERIFY(copia != s);
        QVERIFY2(lineeVicine(copia->getLineaScene(), attesa), qPrintable(QStringLiteral("%1,%2 %3,%4")
                                                                                 .arg(copia->getLineaScene().x1())
                                                                                 .arg(copia->getLineaScene().y1())
                                                                                 .arg(copia->getLineaScene().x2())
                                                                                 .arg(copia->getLineaScene().y2())));
        // getTerminatore2() gives an int, and QCOMPARE wants the same type on both sides.
        QCOMPARE(copia->getTerminatore2(), int(freccie));
        // The old segment is marked and hidden but not destroyed, which lets undo bring back the
        // very same object.
        QVERIFY(s->deleted());
        QVERIFY(!s->isVisible());
        QCOMPARE(win.etichetta(), win.stSingolo);

        win.undoStack->undo();
        QVERIFY(!s->deleted());
        QVERIFY(s->isVisible());
        QCOMPARE(s->getLineaScene(), QLineF(0, 0, 100, 0));
        // Undo swaps the two round: the original is back and its copy is now the deleted one.
        QVERIFY(copia->deleted());
    }

    // A segment whose line does not start at its item's origin, as an imported or
    // transformed one may be, turns about its fixed end all the same.
    void angleFromEnd1KeepsEnd2OfAnOffsetLine()
    {
        // With the item at 5,5 the line lies in the scene from 55,15 to 155,15. End 2 stays at
        // 155,15 and end 1 goes 100 above it, to y = 15 - 100 = -85. Mixing item and scene
        // coordinates would move the fixed end.
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(QLineF(50, 10, 150, 10));
        s->setPos(5, 5);
        s->setSelected(true);
        CTipoSegRec::fillUserFields(&win);
        win.combo("comboBox_modificaestremo")->setCurrentIndex(0);
        win.scrivi("lineEdit_angolosegmento", QStringLiteral("90"));
        QCOMPARE(win.selezionati().size(), 1);
        QVERIFY(lineeVicine(win.selezionati().first()->getLineaScene(), QLineF(155, -85, 155, 15)));
    }

    // The two segments differ in length, 100 and 30, and in direction, so one typed length has to
    // shorten the first and extend the second, each along its own line.
    void severalSegmentsChangeInOneEntry()
    {
        FinestraSegmenti win;
        CTipoSegRec* a = win.segmento(QLineF(0, 0, 100, 0));
        CTipoSegRec* b = win.segmento(QLineF(0, 50, 0, 80));
        a->setSelected(true);
        b->setSelected(true);
        CTipoSegRec::fillUserFields(&win);
        QCOMPARE(win.etichetta(), win.stSelezione);
        // A blank field means several segments, not a disabled one: a value typed there goes to
        // all of those selected.
        QVERIFY(win.campo("lineEdit_lunghezzasegmento")->text().isEmpty());
        QVERIFY(win.campo("lineEdit_lunghezzasegmento")->isEnabled());
        win.combo("comboBox_modificaestremo")->setCurrentIndex(1);
        win.scrivi("lineEdit_lunghezzasegmento", QStringLiteral("50"));
        QCOMPARE(win.undoStack->count(), 1);
        const QList<CTipoSegRec*> nuovi = win.selezionati();
        QCOMPARE(nuovi.size(), 2);
        for (CTipoSegRec* s : nuovi)
            QCOMPARE(s->getLineaScene().length(), 50.0);
        // A single undo has to restore both originals, since they were replaced in one entry.
        win.undoStack->undo();
        QCOMPARE(a->getLineaScene(), QLineF(0, 0, 100, 0));
        QCOMPARE(b->getLineaScene(), QLineF(0, 50, 0, 80));
        QVERIFY(!a->deleted() && !b->deleted());
    }

    void nothingSelectedEditsTheDefaultSegmentDirectly()
    {
        FinestraSegmenti win;
        // Present but not selected, to show that an edit of the default segment does not spread to
        // segments already drawn.
        CTipoSegRec* altro = win.segmento(QLineF(0, 0, 100, 0));
        // scegliSotto() sends keys, so the page has to be visible and the window active.
        win.mostraPagina();
        CTipoSegRec::fillUserFields(&win);
        QCOMPARE(win.etichetta(), QStringLiteral("default"));
        // The default segment has no place in the plan to move.
        QVERIFY(!win.campo("lineEdit_lunghezzasegmento")->isEnabled());
        QVERIFY(!win.campo("lineEdit_angolosegmento")->isEnabled());

        // One step down gives the default freccie at end 1, and two steps give it frecciepiene at
        // end 2.
        win.scegliSotto("comboBox_terminatore1");
        win.scegliSotto("comboBox_terminatore2");
        win.scegliSotto("comboBox_terminatore2");
        win.scrivi("lineEditDimensioneTerminatore", QStringLiteral("25"));
        QCOMPARE(win.m_defaultSegment->getTerminatore1(), int(freccie));
        QCOMPARE(win.m_defaultSegment->getTerminatore2(), int(frecciepiene));
        QCOMPARE(win.m_defaultSegment->terminatoreSize(), 25.0);
        QCOMPARE(altro->getTerminatore1(), int(nessuno));
        // Unlike the length and angle edits, a change to the default segment leaves nothing to
        // undo.
        QCOMPARE(win.undoStack->count(), 0);
    }

    void terminatorsReachTheSelectedSegmentsInOneEntryEach()
    {
        FinestraSegmenti win;
        CTipoSegRec* a = win.segmento(QLineF(0, 0, 100, 0));
        CTipoSegRec* b = win.segmento(QLineF(0, 50, 100, 50));
        // Stays out of the selection, as a check that the edits reach the chosen segments and no
        // others.
        CTipoSegRec* fuori = win.segmento(QLineF(0, 90, 100, 90));
        win.mostraPagina();
        a->setSelected(true);
        b->setSelected(true);
        CTipoSegRec::fillUserFields(&win);
        // Both segments start on row 0, so one key down asks for freccie on both at once and gives
        // a single entry.
        win.scegliSotto("comboBox_terminatore1");
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(a->getTerminatore1(), int(freccie));
        QCOMPARE(b->getTerminatore1(), int(freccie));
        win.scrivi("lineEditDimensioneTerminatore", QStringLiteral("30"));
        QCOMPARE(win.undoStack->count(), 2);
        QCOMPARE(a->terminatoreSize(), 30.0);
        QCOMPARE(b->terminatoreSize(), 30.0);
        QCOMPARE(fuori->getTerminatore1(), int(nessuno));
        QCOMPARE(win.m_defaultSegment->getTerminatore1(), int(nessuno));

        // Rows set from code, as the page's filling sets them, are no choice.
        win.combo("comboBox_terminatore1")->setCurrentIndex(4);
        win.combo("comboBox_terminatore2")->setCurrentIndex(3);
        win.combo("comboBox_modificaestremo")->setCurrentIndex(0);
        QCOMPARE(win.undoStack->count(), 2);

        // The newest entry goes first: this undo takes back the size, and the next one the
        // terminator.
        win.undoStack->undo();
        QCOMPARE(a->terminatoreSize(), CTipoSegRec::kTerminatoreSizeIniziale);
        win.undoStack->undo();
        QCOMPARE(a->getTerminatore1(), int(nessuno));
        QCOMPARE(b->getTerminatore1(), int(nessuno));
    }

    // Text that is no expression and a number below the range give different messages. For the
    // angle there is no row on size: 0 is a valid direction, as the first test shows.
    void wrongEntriesAreToldAndChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("length not a number") << QByteArray("lineEdit_lunghezzasegmento") << QStringLiteral("abc")
                                             << QStringLiteral("errore espressione algebrica");
        QTest::newRow("zero length") << QByteArray("lineEdit_lunghezzasegmento") << QStringLiteral("0")
                                     << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("negative length") << QByteArray("lineEdit_lunghezzasegmento") << QStringLiteral("-5")
                                         << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("angle not a number") << QByteArray("lineEdit_angolosegmento") << QStringLiteral("abc")
                                            << QStringLiteral("errore espressione algebrica");
        QTest::newRow("zero terminator size") << QByteArray("lineEditDimensioneTerminatore") << QStringLiteral("0")
                                              << QStringLiteral("Valore troppo piccolo");
    }

    void wrongEntriesAreToldAndChangeNothing()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        // Built before the window so that it is in place when the refusal is told, and destroyed
        // after it.
        PrompterPagina prompter;
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        win.mostraPagina();
        s->setSelected(true);
        CTipoSegRec::fillUserFields(&win);
        win.scrivi(campo.constData(), testo);
        QCOMPARE(win.undoStack->count(), 0);
        // The list has to hold the same pointer. A length or angle edit that got through would
        // have selected a copy in its place, even if the copy had the same line.
        QCOMPARE(win.selezionati(), QList<CTipoSegRec*>{s});
        QCOMPARE(s->getLineaScene(), QLineF(0, 0, 100, 0));
        // Checked for all rows, so a refused terminator size is covered by the same test as the
        // lengths and angles.
        QCOMPARE(s->terminatoreSize(), CTipoSegRec::kTerminatoreSizeIniziale);
        QVERIFY2(prompter.avvisi.join(QLatin1Char('|')).contains(messaggio), qPrintable(prompter.avvisi.join('|')));
    }
};

TAVEM_TEST(TestPaginaSegmento)

} // namespace
} // namespace tst_paginasegmento

#include "tst_paginasegmento.moc"
