// The floor-and-roof structure and the 2D-to-3D members with the 3D view present: every
// member of the structure gets its entity once recorded and one undo takes them all
// away; the converter's tubes get theirs at once and record no undo step. Needs a display
// with OpenGL (label gl).
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "generators/dialogfloorandroof.h"
#include "generators/dialogsuper2dto3d.h"
#include "tests/generators/bancogeneratori.h"
#include "tests/gl/avviocompleto.h"
#include "tests/testrunner.h"
#include "view3d/ogre3dwin.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QUndoStack>

#include <memory>

namespace tst_strutture3d {
namespace {

// Runs two generators in one complete main window and asks each element they made for its own
// entity. The structure is checked twice, after OK and after one undo, while the converter is
// checked right after OK. The helper never looks at an item's parent, so both tests turn grouping
// off before they press OK. It answers false for an item that is not a CTipiElementi as well as
// for an element without an entity.
bool conEntita(QGraphicsItem* item)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    return elemento && elemento->get3DOgreModel();
}

class Strutture3D : public QObject
{
    Q_OBJECT

    tavemtest::PrompterProva m_prompter;
    // Shared by both tests, so the second one starts from the document the first left behind.
    std::unique_ptr<MainWindow> m_finestra;

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with OpenGL (run the gl label under xvfb-run)");
        const QString errore = tavemtest::avviaFinestraCompleta(m_finestra, m_prompter);
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
    }
    void cleanupTestCase() { tavemtest::chiudiFinestraCompleta(m_finestra); }

    void strutturaSenzaGruppo()
    {
        DialogFloorAndRoof d(m_finestra.get());
        d.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppaoggetto"))->setChecked(false);
        tavemtest::BancoGeneratori::premi(d, QDialogButtonBox::Ok);
        const QList<QGraphicsItem*> fatti = d.elementiCreati();
        // The count of 50 belongs to the dialog's starting values with grouping off. It also keeps
        // the two loops below from passing on an empty list.
        QCOMPARE(fatti.size(), 50);
        // On failure the message gives the item's type number, which tells which kind of member
        // had no entity.
        for (QGraphicsItem* item : fatti)
            QVERIFY2(conEntita(item), qPrintable(QString::number(item->type())));
        m_finestra->undoStack->undo();
        for (QGraphicsItem* item : fatti) {
            // The cast needs no null check, because conEntita has already passed for this same
            // item. The undo marks the member as deleted but leaves the object alive, so the
            // pointers in fatti can still be read.
            QVERIFY(dynamic_cast<CTipiElementi*>(item)->deleted());
            QVERIFY(!conEntita(item));
        }
    }

    void convertitoreSubito()
    {
        MainWindow& w = *m_finestra;
        auto* r = new CTipoRetRec(0, 0, 100, 50, w.currentLayer());
        r->setMyDocument(&w);
        r->setFlag(QGraphicsItem::ItemIsSelectable, true);
        // The rectangle, 100 by 50, is selected before the dialog is built and its table filled,
        // and is the shape this test adds for conversion.
        r->setSelected(true);
        const int passi = w.undoStack->count();
        DialogSuper2Dto3D d(&w);
        d.initTable();
        auto* raggruppa = d.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppa"));
        if (raggruppa->isChecked())
            raggruppa->click();
        tavemtest::BancoGeneratori::premi(d, QDialogButtonBox::Ok);
        // Without this line an empty result would skip the loop and the test would pass with no
        // tube made.
        QVERIFY(!d.elementiCreati().isEmpty());
        for (QGraphicsItem* item : d.elementiCreati())
            QVERIFY2(conEntita(item), qPrintable(QString::number(item->type())));
        QCOMPARE(w.undoStack->count(), passi);
    }
};

TAVEM_TEST(Strutture3D)

} // namespace
} // namespace tst_strutture3d

#include "tst_strutture3d.moc"
