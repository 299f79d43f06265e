// The 3D object page as a user meets it: selecting objects fills it without an undo
// entry, each size is one entry that undo reverses, and the elevation, the 3D visibility
// and the material swap act directly, marking the document, only when there is
// something to change.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTest>
#include <QUndoStack>

namespace tst_paginaoggetto {
namespace {

// Each test builds its own window, so the undo stack, the selection and the modified flag are
// never carried over from one test to the next.
class FinestraOggetti : public FinestraPagina
{
public:
    FinestraOggetti()
    {
        soloTipo("toolButton_Oggetti");
        mostraPagina(kOggettoPanel);
    }
    // A group of one 100 x 50 box, 30 high, in `mat`, at x = `x`.
    CTipoObjRec* oggetto(qreal x, CTipoMateriale* mat)
    {
        // The three sizes differ from one another, so a page field filled from the wrong dimension
        // shows up: base 100, length 50, height 30. A null `mat` is accepted, and the tests that
        // don't look at materials pass it.
        auto* r = new CTipoRetRec(x, 0, 100, 50, piano);
        r->setMyDocument(this);
        r->setTipo3D(prisma);
        r->setAltezza(30);
        r->setMateriale(mat);
        return createObjFromList({r}, piano, true);
    }
    QString etichetta() { return w<QLabel>("tiposelezione_oggetto")->text(); }
    QListWidget* materiali() { return w<QListWidget>("listWidget_materialioggetto"); }
};

class TestPaginaOggetto : public QObject
{
    Q_OBJECT

private slots:
    void pageShowsTheSelectionWithoutAnEntry()
    {
        FinestraOggetti win;
        // The next line takes index 1, so at least two materials are needed; a failed QVERIFY
        // leaves the test before that access.
        QVERIFY(win.materiale.size() > 1);
        CTipoMateriale* mat = win.materiale.at(1);
        CTipoObjRec* a = win.oggetto(0, mat);
        CTipoObjRec* b = win.oggetto(300, mat);
        // Nothing is selected yet, so the page is filled by hand here to check its state without a
        // selection.
        CTipoObjRec::fillUserFields(&win);
        QCOMPARE(win.etichetta(), QStringLiteral("default"));
        QVERIFY(win.w<QCheckBox>("checkBox_visible_3D")->isChecked());

        // Turned off before the object is selected, so the box, found ticked just above, has to
        // change when the selection fills the page.
        a->setVisible3D(false);
        a->setSelected(true);
        QCOMPARE(win.etichetta(), win.stSingola);
        // The expected text goes through the window's own length format, so the check doesn't
        // depend on how many decimals that format writes.
        QCOMPARE(win.campo("lineEditbase")->text(), win.FormatLunghezza().formatReal(100));
        QCOMPARE(win.campo("lineEditalunghezza")->text(), win.FormatLunghezza().formatReal(50));
        QCOMPARE(win.campo("lineEditaltezza")->text(), win.FormatLunghezza().formatReal(30));
        QVERIFY(!win.w<QCheckBox>("checkBox_visible_3D")->isChecked());
        QCOMPARE(win.materiali()->count(), 1);
        QCOMPARE(win.materiali()->item(0)->text(), mat->nomeMateriale);
        // The row carries the material's pointer beside its name; comparing it tells apart two
        // materials that share a name.
        QCOMPARE(win.materiali()->item(0)->data(Qt::UserRole).value<CTipoMateriale*>(), mat);

        // Both objects have the same sizes and the same material, so the blank fields and the
        // empty list come from there being two objects, not from values that differ.
        b->setSelected(true);
        CTipoObjRec::fillUserFields(&win);
        QCOMPARE(win.etichetta(), win.stSelezione);
        QVERIFY(win.campo("lineEditbase")->text().isEmpty());
        QVERIFY(win.campo("lineEditquota")->text().isEmpty());
        QCOMPARE(win.materiali()->count(), 0);
        QCOMPARE(win.undoStack->count(), 0);
    }

    // Each typed value differs from the helper's box (200 against 100, 80 against 50, 60 against
    // 30), so both the change and its undo are visible in the field.
    void sizeIsOneEntryUndone_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("voce");
        QTest::newRow("base") << QByteArray("lineEditbase") << QStringLiteral("200") << QStringLiteral("Base oggetto");
        QTest::newRow("length") << QByteArray("lineEditalunghezza") << QStringLiteral("80")
                                << QStringLiteral("Lunghezza oggetto");
        QTest::newRow("height") << QByteArray("lineEditaltezza") << QStringLiteral("60")
                                << QStringLiteral("Altezza oggetto");
    }
    void sizeIsOneEntryUndone()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, testo);
        QFETCH(QString, voce);
        FinestraOggetti win;
        CTipoObjRec* o = win.oggetto(0, nullptr);
        o->setSelected(true);
        const QString prima = win.campo(campo.constData())->text();
        win.scrivi(campo.constData(), testo);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), voce);
        // The page shows the object as the command left it.
        QCOMPARE(win.campo(campo.constData())->text(), win.FormatLunghezza().formatReal(testo.toDouble()));
        // Undo is checked through the field, not the object: the page must be refilled as well, so
        // the base reads 100, then 200, then 100 again.
        win.undoStack->undo();
        QCOMPARE(win.campo(campo.constData())->text(), prima);
    }

    void tooSmallSizeIsRefused()
    {
        // Declared before the window so that it outlives it, since locals are destroyed in reverse
        // order.
        PrompterPagina prompter;
        FinestraOggetti win;
        CTipoObjRec* o = win.oggetto(0, nullptr);
        o->setSelected(true);
        win.scrivi("lineEditbase", QStringLiteral("0"));
        win.verificaRifiuto(prompter, "lineEditbase", QStringLiteral("0"), QStringLiteral("Valore troppo piccolo"));
        QCOMPARE(win.undoStack->count(), 0);
    }

    // The elevation goes to the selected objects as one step to undo; leaving the field as
    // the page showed it moves nothing, and with nothing selected nothing moves.
    void elevationActsOnlyWhenTyped()
    {
        FinestraOggetti win;
        CTipoObjRec* o = win.oggetto(0, nullptr);
        win.scrivi("lineEditquota", QStringLiteral("40"));
        QCOMPARE(o->quotaElemento(), 0.0);
        QCOMPARE(win.undoStack->count(), 0);

        o->setSelected(true);
        // Cleared just before the edit, so that the flag checked below can only come from typing
        // the elevation.
        win.setWindowModified(false);
        win.scrivi("lineEditquota", QStringLiteral("40"));
        QCOMPARE(o->quotaElemento(), 40.0);
        QCOMPARE(win.undoStack->count(), 1);
        QVERIFY(win.isWindowModified());
        win.undoStack->undo();
        QCOMPARE(o->quotaElemento(), 0.0);
        win.undoStack->redo();
        QCOMPARE(o->quotaElemento(), 40.0);

        // The elevation is set from code, past the page and the undo stack. The field is then left
        // with nothing typed, and 15 must survive instead of the 40 typed earlier.
        o->setQuotaELemento(15);
        win.setWindowModified(false);
        // Emits the signal alone, as when the user leaves the field, without touching its text.
        QMetaObject::invokeMethod(win.campo("lineEditquota"), "editingFinished");
        QCOMPARE(o->quotaElemento(), 15.0);
        // Still the entry of the typed 40: undo and redo move the stack's index and don't change
        // its count.
        QCOMPARE(win.undoStack->count(), 1);
        QVERIFY(!win.isWindowModified());
    }

    void visibilityIn3DMarksTheDocument()
    {
        FinestraOggetti win;
        CTipoObjRec* o = win.oggetto(0, nullptr);
        auto* casella = win.w<QCheckBox>("checkBox_visible_3D");
        win.setWindowModified(false);
        casella->click();
        QVERIFY(!win.isWindowModified());

        o->setSelected(true);
        // The click above toggled the box with no object behind it. Selecting must set it from the
        // object again, or the next click would start from the wrong state and not hide the
        // object.
        QVERIFY(casella->isChecked());
        casella->click();
        QVERIFY(!o->visible3D());
        QVERIFY(win.isWindowModified());
        QCOMPARE(win.undoStack->count(), 0);
        // There is no entry to undo, so a second click is what brings the object back in 3D.
        casella->click();
        QVERIFY(o->visible3D());
    }

    void furtherParametersButtonShowsTheirPage()
    {
        FinestraOggetti win;
        win.w<QToolButton>("toolButton_altrooggetto")->click();
        QCOMPARE(win.w<QStackedWidget>("stackedWidget")->currentIndex(), kAltroPanel);
    }

    // Without a chosen row the user is told to choose one, and no editor opens.
    void materialSwapNeedsARow()
    {
        PrompterPagina prompter;
        FinestraOggetti win;
        CTipoMateriale* mat = win.materiale.at(1);
        CTipoObjRec* o = win.oggetto(0, mat);
        o->setSelected(true);
        // Drops whatever was reported during the setup, because the whole list is compared below
        // and must hold exactly one message.
        prompter.avvisi.clear();
        // The selected object has a material to list, so it is the missing current row, not an
        // empty list, that causes the message.
        win.materiali()->setCurrentRow(-1);
        auto* pulsante = win.w<QPushButton>("pushButton_modificamateriale");
        pulsante->click();
        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("Nessun materiale selezionato. Seleziona un materiale")});
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestPaginaOggetto)

} // namespace
} // namespace tst_paginaoggetto

#include "tst_paginaoggetto.moc"
