// The circle page as a user meets it: selecting a circle fills it, typing a radius and
// Return changes the selected circles (or the default circle) in one undo entry, and a
// wrong entry is told and changes nothing.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QUndoStack>

namespace tst_paginacerchio {
namespace {

class FinestraCerchi : public FinestraPagina
{
public:
    // The rectangle is centred on the item's origin and its side is twice the radius: cerchio(20)
    // gives a 40 by 40 box from (-20, -20). The two radii are stored apart from the rectangle, so
    // all three are set to agree.
    CTipoEllisseRec* cerchio(qreal raggio)
    {
        auto* e = new CTipoEllisseRec(piano, this);
        e->setRect(QRectF(-raggio, -raggio, 2 * raggio, 2 * raggio));
        e->setRadius1(raggio);
        e->setRadius2(raggio);
        e->setFlag(QGraphicsItem::ItemIsSelectable);
        return e;
    }
};

qreal raggioX(const CTipoEllisseRec& e)
{
    const QRectF r = e.rect();
    return QLineF(e.mapToScene(r.topLeft()), e.mapToScene(r.topRight())).length() / 2;
}

class TestPaginaCerchio : public QObject
{
    Q_OBJECT

private slots:
    void selectedCircleShowsAndTakesItsRadius()
    {
        FinestraCerchi win;
        CTipoEllisseRec* e = win.cerchio(20);
        e->setSelected(true);
        QCOMPARE(win.findChild<QLabel*>(QStringLiteral("tiposelezione_poligoni_2"))->text(), win.stSingolo);
        // The expected text goes through the window's own length format, so the check does not
        // depend on how many decimals it shows.
        QCOMPARE(win.campo("lineEditRaggioX")->text(), win.FormatLunghezza().formatReal(20));

        win.scrivi("lineEditRaggioX", QStringLiteral("50"));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Raggio X"));
        QCOMPARE(raggioX(*e), 50.0);
        // Leaving the field again without typing repeats nothing.
        QMetaObject::invokeMethod(win.campo("lineEditRaggioX"), "editingFinished");
        QCOMPARE(win.undoStack->count(), 1);
        win.undoStack->undo();
        QCOMPARE(raggioX(*e), 20.0);
    }

    // The visible-border box edits the selected circle in one entry, undone with undo.
    void borderBoxReachesTheCircle()
    {
        FinestraCerchi win;
        CTipoEllisseRec* e = win.cerchio(20);
        // Set before the selection, so that the page finds a visible border and shows the box
        // checked; the click then has to turn it off.
        e->bordiVisibili = true;
        e->setSelected(true);
        auto* casella = win.findChild<QCheckBox*>(QStringLiteral("checkBox_bordovisibileCerchio"));
        QVERIFY(casella);
        QVERIFY(casella->isChecked());
        casella->click();
        QCOMPARE(win.undoStack->count(), 1);
        QVERIFY(!e->bordiVisibili);
        win.undoStack->undo();
        QVERIFY(e->bordiVisibili);
    }

    // The opaque background is set directly on the selected circle, then, with nothing
    // selected, on the default circle; no undo entry either way.
    void opaqueBoxReachesTheCircleOrTheDefault()
    {
        FinestraCerchi win;
        CTipoEllisseRec* e = win.cerchio(20);
        e->setSelected(true);
        auto* casella = win.findChild<QCheckBox*>(QStringLiteral("checkBox_sfondoopacocerchio"));
        QVERIFY(casella);
        casella->setChecked(false);
        casella->click();
        QVERIFY(e->sfondoOpaco());
        QVERIFY(!win.m_defaultCircle->sfondoOpaco());
        // With nothing selected the same box acts on the default circle, which the check above
        // found still unchanged.
        win.getScene()->clearSelection();
        // The box is on after the first click, so it is cleared again; otherwise this click would
        // turn the background off.
        casella->setChecked(false);
        casella->click();
        QVERIFY(win.m_defaultCircle->sfondoOpaco());
        QCOMPARE(win.undoStack->count(), 0);
    }

    // Two circles and a wall are selected together: both circles take the radius in a single entry
    // and the wall keeps its line. Without a selection the same field edits the default circle and
    // leaves the drawn ones alone.
    void radiusReachesCirclesOnlyOrTheDefault()
    {
        FinestraCerchi win;
        CTipoEllisseRec* a = win.cerchio(20);
        CTipoEllisseRec* b = win.cerchio(30);
        auto* muro = new CTipoMurRec(win.piano, &win);
        muro->setLine(QLineF(0, 0, 300, 0));
        muro->refreshSelectionPolygon(-1);
        muro->setFlag(QGraphicsItem::ItemIsSelectable);
        // A copy of the line taken before the edit, to compare with afterwards.
        const QLineF asse = muro->line();
        a->setSelected(true);
        b->setSelected(true);
        muro->setSelected(true);
        win.scrivi("lineEditRaggioX", QStringLiteral("50"));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(raggioX(*a), 50.0);
        QCOMPARE(raggioX(*b), 50.0);
        QCOMPARE(muro->line(), asse);

        win.getScene()->clearSelection();
        // Fills the page again after the selection is cleared, so the next entry starts from the
        // default circle's values.
        CTipoEllisseRec::fillUserFields(&win);
        win.scrivi("lineEditRaggioX", QStringLiteral("35"));
        QCOMPARE(win.m_defaultCircle->radius(), 35.0);
        QCOMPARE(win.m_defaultCircle->radius2(), 35.0);
        // Circle a is no longer selected, so it keeps the 50 from the first edit.
        QCOMPARE(raggioX(*a), 50.0);
        // The default circle took the radius as both: the page shows it at once.
        QCOMPARE(win.campo("lineEditRaggioY")->text(), win.FormatLunghezza().formatReal(35));
        win.undoStack->undo();
        // The starting radius of the default circle is not fixed by this test, so it only checks
        // that 35 is gone.
        QVERIFY(win.m_defaultCircle->radius() != 35.0);
    }

    // Qt Test runs this slot first, then calls the test of the same name once for each row, with
    // the row's values read by QFETCH.
    void wrongEntriesAreToldAndChangeNothing_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("not a number") << QStringLiteral("abc") << QStringLiteral("errore espressione algebrica");
        QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("negative") << QStringLiteral("-5") << QStringLiteral("Valore troppo piccolo");
        // A hundred and one nines make a number near 1e101, which a double still holds, so the
        // entry is refused for its size and not as a bad expression.
        QTest::newRow("too large") << QString(101, QLatin1Char('9')) << QStringLiteral("Valore troppo grande");
    }

    void wrongEntriesAreToldAndChangeNothing()
    {
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        // Created before the window, so it is in place while the window is built and is destroyed
        // after it.
        PrompterPagina prompter;
        FinestraCerchi win;
        CTipoEllisseRec* e = win.cerchio(20);
        e->setSelected(true);
        win.scrivi("lineEditRaggioY", testo);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(raggioX(*e), 20.0);
        // Looks for the message among all those collected, since the window may already have said
        // something at start. The joined list is printed when the check fails.
        QVERIFY2(prompter.avvisi.join(QLatin1Char('|')).contains(messaggio), qPrintable(prompter.avvisi.join('|')));
        QLineEdit* campo = win.campo("lineEditRaggioY");
        // The refused text stays in the field, fully selected, so that the user's next key
        // replaces it.
        QCOMPARE(campo->text(), testo);
        QCOMPARE(campo->selectedText(), testo);
    }
};

TAVEM_TEST(TestPaginaCerchio)

} // namespace
} // namespace tst_paginacerchio

#include "tst_paginacerchio.moc"
