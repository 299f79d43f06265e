// The arc page as a user meets it: a selected arc fills it, its kind buttons and angle
// fields change the arc in one undo entry each.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoarcorec.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace tst_paginaarco {
namespace {

// Puts arcs on the window's drawing plane in a known state, so that each test can pick its own
// angles.
class FinestraArchi : public FinestraPagina
{
public:
    // The radius and both angles are set before ricostruisciPercorso(), so the path is rebuilt
    // from the final values. The selectable flag is needed because Qt ignores setSelected(true) on
    // an item without it.
    CTipoArcoRec* arco(qreal inizio, qreal fine)
    {
        auto* a = new CTipoArcoRec(piano, this);
        a->setRadius(100);
        a->setAngoloIniziale(inizio);
        a->setAngoloFinale(fine);
        a->ricostruisciPercorso();
        a->setFlag(QGraphicsItem::ItemIsSelectable);
        return a;
    }
};

class TestPaginaArco : public QObject
{
    Q_OBJECT

private slots:
    void anglesAndKindFromThePage()
    {
        FinestraArchi win;
        CTipoArcoRec* a = win.arco(0, 60);
        a->setSelected(true);
        QCOMPARE(win.w<QLabel>("tiposelezione_poligoni_3")->text(), win.stSingolo);

        QLineEdit* finale = win.w<QLineEdit>("angoloFinale");
        // With the old text selected, the typed digits replace it instead of being added to it.
        finale->selectAll();
        QTest::keyClicks(finale, QStringLiteral("90"));
        QTest::keyClick(finale, Qt::Key_Return);
        QCOMPARE(a->angoloFinale(), 90.0);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Angolo finale"));

        QTest::mouseClick(win.w<QToolButton>("toolButton_arcoconsettore"), Qt::LeftButton);
        QCOMPARE(a->TipoArco(), settore);
        QCOMPARE(win.undoStack->count(), 2);
        // Undo runs backwards: the first call takes back the kind, the second the angle, which
        // returns from 90 to 60.
        win.undoStack->undo();
        win.undoStack->undo();
        QCOMPARE(a->TipoArco(), arco);
        QCOMPARE(a->angoloFinale(), 60.0);
    }

    // The opaque background is set directly on the selected arc; no undo entry.
    void opaqueBoxReachesTheArc()
    {
        FinestraArchi win;
        CTipoArcoRec* a = win.arco(0, 90);
        a->setSelected(true);
        auto* casella = win.findChild<QCheckBox*>(QStringLiteral("checkBox_sfondoopacoarco"));
        QVERIFY(casella);
        // click() flips the box, so it is unchecked first to make sure that the click turns it on.
        casella->setChecked(false);
        casella->click();
        QVERIFY(a->sfondoOpaco());
        QVERIFY(!win.m_defaultArcPat->sfondoOpaco());
        QCOMPARE(win.undoStack->count(), 0);
    }

    // The two arcs differ in kind, so neither kind button may stay checked and the label names a
    // selection instead of a single arc.
    void severalArcsShowNoKind()
    {
        FinestraArchi win;
        win.arco(0, 60)->setSelected(true);
        CTipoArcoRec* b = win.arco(10, 20);
        b->setTipoArco(settore);
        b->setSelected(true);
        // Fills the page once both arcs are selected and b has its kind.
        CTipoArcoRec::fillUserFields(&win);
        QVERIFY(!win.w<QToolButton>("toolButton_arcoaperto")->isChecked());
        QVERIFY(!win.w<QToolButton>("toolButton_arcoconsettore")->isChecked());
        QCOMPARE(win.w<QLabel>("tiposelezione_poligoni_3")->text(), win.stSelezione);
    }
};

TAVEM_TEST(TestPaginaArco)

} // namespace
} // namespace tst_paginaarco

#include "tst_paginaarco.moc"
