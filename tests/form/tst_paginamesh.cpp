// The mesh page as a user meets it: selecting a mesh fills it without an undo entry, the
// height and the slope change the selected meshes in one entry each, the slope is typed
// in the unit the page shows, and what only new meshes use (slope unit, columns, rows)
// changes the default mesh without an entry but marks the document.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipomeshrec.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolBox>
#include <QToolButton>
#include <QTest>
#include <QUndoStack>
#include <QtMath>

#include <cmath>

namespace tst_paginamesh {
namespace {

// The window each test works on, opened on the mesh page. A test builds its own, so the selection,
// the undo stack and the default mesh of one test or data row cannot leak into the next.
class FinestraMeshPagina : public FinestraPagina
{
public:
    FinestraMeshPagina()
    {
        soloTipo("toolButton_Mesh");
        mostraPagina(kMeshPanel);
        // The tracing fields are in the tool box's second item.
        w<QToolBox>("toolBox_dati")->setCurrentIndex(1);
    }
    // Adds one right triangle with legs of 100 to the floor and hands the mesh back unselected, so
    // that a test can set its values first and then see what selecting it does. It has to be made
    // selectable here: QGraphicsItem ignores setSelected(true) on an item without that flag.
    CTipoMeshRec* mesh()
    {
        auto* m = new CTipoMeshRec(piano, this, CTipoMeshRec::kTriMesh);
        CTipoMeshRec::addTriangle(m, {0, 0}, {100, 0}, {0, 100}, 0, 0, 0, {0, 0}, {100, 0}, {0, 100}, true);
        m->createClipRegion();
        m->setSelectableMovable();
        return m;
    }
    // The selection label tells which source filled the page: "default" with nothing selected,
    // stSingolo for one mesh, stSelezione for several.
    QString etichetta() { return w<QLabel>("tiposelezionemesh")->text(); }
};

class TestPaginaMesh : public QObject
{
    Q_OBJECT

private slots:
    void pageShowsTheMeshWithoutAnEntry()
    {
        FinestraMeshPagina win;
        QComboBox* mappatura = win.w<QComboBox>("comboBox_mappaturamesh");
        QVERIFY(mappatura);
        QCOMPARE(mappatura->count(), 3);
        // The order of the entries matters, because a mesh stores the row number in tipoMappatura:
        // a value of 2 means "Lungo Y".
        QCOMPARE(mappatura->itemText(0), QStringLiteral("Lungo Z"));
        QCOMPARE(mappatura->itemText(1), QStringLiteral("Lungo X"));
        QCOMPARE(mappatura->itemText(2), QStringLiteral("Lungo Y"));

        CTipoMeshRec::fillUserFields(&win);
        QCOMPARE(win.etichetta(), QStringLiteral("default"));
        CTipoMeshRec* a = win.mesh();
        // These values differ from those a new mesh starts with (height 0, mapping 0, smoothing
        // on), so the checks below cannot pass on a page that was left unfilled.
        a->m_meshQuota = 12;
        a->tipoMappatura = 2;
        a->smussaSuperficie = false;
        a->setReticoloVisibile(false);
        a->setSelected(true);
        // No fill call comes before this check: selecting the mesh must refresh the page by
        // itself.
        QCOMPARE(win.etichetta(), win.stSingolo);
        // The expected text goes through the window's own length format, so the check holds
        // whatever unit and number of decimals that format uses.
        QCOMPARE(win.campo("lineEdit_quotamesh")->text(), win.FormatLunghezza().formatReal(12));
        QCOMPARE(mappatura->currentIndex(), 2);
        QVERIFY(!win.w<QCheckBox>("checkBox_meshsmussa")->isChecked());
        QVERIFY(!win.w<QCheckBox>("checkBox_reticolovisibile")->isChecked());
        CTipoMeshRec* b = win.mesh();
        b->setSelected(true);
        CTipoMeshRec::fillUserFields(&win);
        QCOMPARE(win.etichetta(), win.stSelezione);
        // The heights are 12 on the first mesh and 0 on the second. With no common value the field
        // stays empty rather than showing one of the two.
        QVERIFY(win.campo("lineEdit_quotamesh")->text().isEmpty());
        // Filling moves combos and check boxes from code. A handler that took this for a user's
        // edit would have pushed an entry by now.
        QCOMPARE(win.undoStack->count(), 0);
    }

    // The data item holds more than the tool box shows on a small screen: it scrolls,
    // and its last control lies inside it, in reach.
    void dataItemKeepsItsLastControlInReach()
    {
        FinestraMeshPagina win;
        auto* dati = win.w<QToolBox>("toolBox_dati");
        // The fixture opens the tool box on its second item, so the data item has to be brought
        // back before its geometry means anything.
        dati->setCurrentIndex(0);
        QWidget* pagina = win.w<QWidget>("page_datimesh");
        QComboBox* mappatura = win.w<QComboBox>("comboBox_mappaturamesh");
        // Showing the item and laying it out takes a turn of the event loop, so the check is
        // retried until the page is visible. Measuring earlier could read sizes from before the
        // layout.
        QTRY_VERIFY(pagina->isVisible());
        // The point at the combo's own height is its bottom edge, mapped into page coordinates. A
        // combo 25 high placed at 300 ends at 325, so the page must be at least 325 high.
        QVERIFY2(mappatura->mapTo(pagina, QPoint(0, mappatura->height())).y() <= pagina->height(),
                 qPrintable(QStringLiteral("%1 > %2")
                                .arg(mappatura->mapTo(pagina, QPoint(0, mappatura->height())).y())
                                .arg(pagina->height())));
    }

    void heightIsOneEntryUndone()
    {
        FinestraMeshPagina win;
        CTipoMeshRec* m = win.mesh();
        m->setSelected(true);
        win.scrivi("lineEdit_quotamesh", QStringLiteral("35"));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Quota"));
        QCOMPARE(m->m_meshQuota, 35.0);
        // Leaving the field again without typing repeats nothing.
        QMetaObject::invokeMethod(win.campo("lineEdit_quotamesh"), "editingFinished");
        // The signal was sent with the text still at 35, as Qt does when Enter is pressed in an
        // unchanged field. The handler must see that nothing changed, or each visit to the field
        // would add an entry.
        QCOMPARE(win.undoStack->count(), 1);
        win.undoStack->undo();
        QCOMPARE(m->m_meshQuota, 0.0);
    }

    // The slope is typed in the unit the page shows the mesh's slope in, and stored in
    // degrees; a mesh refuses more than 89 degrees or 99 percent.
    void slopeInTheShownUnit_data()
    {
        // A row gives the unit, the typed text, the slope expected in degrees and the warning
        // expected. An empty warning marks an accepted value; in a refused row the degrees are not
        // compared.
        QTest::addColumn<bool>("percento");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<qreal>("gradi");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("degrees") << false << QStringLiteral("30") << 30.0 << QString();
        // 50 percent is a rise of 0.5 over 1, so the stored slope is atan(0.5), about 26.565
        // degrees.
        QTest::newRow("percent") << true << QStringLiteral("50") << qRadiansToDegrees(std::atan(0.5)) << QString();
        QTest::newRow("negative percent") << true << QStringLiteral("-99") << qRadiansToDegrees(std::atan(-0.99))
                                          << QString();
        // The limit is applied to the number in its own unit, before any conversion: 100 percent
        // equals 45 degrees, which would be well inside the limit of 89 if typed in degrees.
        QTest::newRow("100 percent") << true << QStringLiteral("100") << 0.0 << QStringLiteral("Valore troppo grande");
        QTest::newRow("90 degrees") << false << QStringLiteral("90") << 0.0 << QStringLiteral("Valore troppo grande");
        QTest::newRow("-100 percent") << true << QStringLiteral("-100") << 0.0
                                      << QStringLiteral("Valore troppo piccolo");
    }
    void slopeInTheShownUnit()
    {
        QFETCH(bool, percento);
        QFETCH(QString, testo);
        QFETCH(qreal, gradi);
        QFETCH(QString, messaggio);
        // Declared before the window, so it is destroyed after it and is still there for whatever
        // the window does while closing.
        PrompterPagina prompter;
        FinestraMeshPagina win;
        CTipoMeshRec* m = win.mesh();
        // The unit is set before the selection, so the page is filled with it and reads the typed
        // text in it.
        m->setTipoPendenza(percento ? kPenPercent : kPenGradi);
        m->setSelected(true);
        win.scrivi("lineEdit_meshpendenza", testo);
        // A refused value leaves no trace: the warning is given, no entry is pushed and the slope
        // stays at 0.
        if (!messaggio.isEmpty()) {
            win.verificaRifiuto(prompter, "lineEdit_meshpendenza", testo, messaggio);
            QCOMPARE(win.undoStack->count(), 0);
            QCOMPARE(m->pendenzaSol, 0.0);
            return;
        }
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Pendenza"));
        // The value passes through a conversion in floating point, so it is compared within a
        // tolerance and not for equality.
        QVERIFY(std::abs(m->pendenzaSol - gradi) < 1e-9);
        // The edit belongs to the selected mesh. The default mesh, which has its own slope, must
        // still be at 0.
        QVERIFY(!win.m_defaultMesh->pendenzaSol);
        // The page shows the slope rounded: leaving the field again neither reads it back
        // nor adds an entry.
        CTipoMeshRec::fillUserFields(&win);
        QMetaObject::invokeMethod(win.campo("lineEdit_meshpendenza"), "editingFinished");
        QCOMPARE(win.undoStack->count(), 1);
        QVERIFY(std::abs(m->pendenzaSol - gradi) < 1e-9);
    }

    // The unit buttons rewrite the default mesh's slope in their unit, and what is typed
    // next is read in it.
    void unitButtonsSetTheDefaultMesh()
    {
        PrompterPagina prompter;
        FinestraMeshPagina win;
        // Nothing is selected in this test, so the page works on the default mesh. Its slope is
        // written directly, and the modified mark is cleared so that what follows can be put down
        // to the click alone.
        win.m_defaultMesh->pendenzaSol = 45;
        win.setWindowModified(false);
        win.w<QRadioButton>("radioButton_percentualemesh")->click();
        QCOMPARE(win.m_defaultMesh->getTipoPendenza(), kPenPercent);
        // Only the way the slope is written changes: 45 degrees becomes tan(45) * 100, which is
        // 100 percent.
        QCOMPARE(win.campo("lineEdit_meshpendenza")->text(), win.FormatCoefficienti().formatReal(std::tan(M_PI / 4) * 100));
        QVERIFY(win.isWindowModified());
        QCOMPARE(win.undoStack->count(), 0);
        // The page itself has just shown 100 for 45 degrees, yet the same number typed by the user
        // is above the limit of 99 percent and is refused.
        win.scrivi("lineEdit_meshpendenza", QStringLiteral("100"));
        win.verificaRifiuto(prompter, "lineEdit_meshpendenza", QStringLiteral("100"),
                            QStringLiteral("Valore troppo grande"));
        win.scrivi("lineEdit_meshpendenza", QStringLiteral("50"));
        QVERIFY(std::abs(win.m_defaultMesh->pendenzaSol - qRadiansToDegrees(std::atan(0.5))) < 1e-9);

        // The unit it already has is no change.
        win.setWindowModified(false);
        // A checked radio button still emits clicked when clicked again, so the handler does run
        // and has to compare the units before it marks the document.
        win.w<QRadioButton>("radioButton_percentualemesh")->click();
        QVERIFY(!win.isWindowModified());

        win.w<QRadioButton>("radioButtongradimesh")->click();
        QCOMPARE(win.m_defaultMesh->getTipoPendenza(), kPenGradi);
        QVERIFY(!win.w<QRadioButton>("radioButton_percentualemesh")->isChecked());
        // 60 is valid in both units, so the stored value shows which one was used: read as a
        // percentage it would give about 30.96 degrees.
        win.scrivi("lineEdit_meshpendenza", QStringLiteral("60"));
        QCOMPARE(win.m_defaultMesh->pendenzaSol, 60.0);
    }

    void cellsOfNewMeshes_data()
    {
        // A row names the field, the typed text, the expected number of cells and the warning. The
        // rows field is tried on both sides of its range: 0 and 3001 are refused, 3000 is taken.
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("parti");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("columns") << QByteArray("lineEdit_numerocolonnemesh") << QStringLiteral("12") << 12 << QString();
        QTest::newRow("rows") << QByteArray("lineEdit_numerorighemesh") << QStringLiteral("3000") << 3000 << QString();
        QTest::newRow("not whole") << QByteArray("lineEdit_numerocolonnemesh") << QStringLiteral("2.5") << 0
                                   << QStringLiteral("Non è un numero intero");
        QTest::newRow("none") << QByteArray("lineEdit_numerorighemesh") << QStringLiteral("0") << 0
                              << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("too many") << QByteArray("lineEdit_numerorighemesh") << QStringLiteral("3001") << 0
                                  << QStringLiteral("Valore troppo grande");
    }
    void cellsOfNewMeshes()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, testo);
        QFETCH(int, parti);
        QFETCH(QString, messaggio);
        PrompterPagina prompter;
        FinestraMeshPagina win;
        CTipoMeshRec* m = win.mesh();
        // A mesh is selected on purpose: even then the columns and rows must go to the default
        // mesh and leave the selected one as it was.
        m->setSelected(true);
        // The field's name decides which count is watched: numPartiX for the columns, numPartiY
        // for the rows.
        const bool colonne = campo.contains("colonne");
        const int prima = colonne ? win.m_defaultMesh->numPartiX : win.m_defaultMesh->numPartiY;
        const int parteSelezionata = colonne ? m->numPartiX : m->numPartiY;
        win.setWindowModified(false);
        win.scrivi(campo.constData(), testo);
        // Read before verificaRifiuto is called, so it holds the result of the first typing alone.
        const int dopo = colonne ? win.m_defaultMesh->numPartiX : win.m_defaultMesh->numPartiY;
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(colonne ? m->numPartiX : m->numPartiY, parteSelezionata);
        if (!messaggio.isEmpty()) {
            win.verificaRifiuto(prompter, campo.constData(), testo, messaggio);
            QCOMPARE(dopo, prima);
            // A refused number must not mark the document either, since nothing in it changed.
            QVERIFY(!win.isWindowModified());
            return;
        }
        QCOMPARE(dopo, parti);
        QVERIFY(win.isWindowModified());
    }

    // Several meshes leave the tracing fields empty: leaving them tells nothing and
    // changes nothing.
    void emptyCellsFieldsAreNoEntry()
    {
        PrompterPagina prompter;
        FinestraMeshPagina win;
        win.mesh()->setSelected(true);
        win.mesh()->setSelected(true);
        CTipoMeshRec::fillUserFields(&win);
        // Drops whatever was noted during the setup, so that the list holds only what leaving the
        // fields causes.
        prompter.avvisi.clear();
        win.setWindowModified(false);
        for (const char* nome : {"lineEdit_numerocolonnemesh", "lineEdit_numerorighemesh", "lineEdit_meshpendenza"}) {
            QVERIFY(win.campo(nome)->text().isEmpty());
            // An empty text is no number, so a handler that went straight to reading it would
            // warn. It has to recognise the empty field first and return.
            QMetaObject::invokeMethod(win.campo(nome), "editingFinished");
        }
        QVERIFY(prompter.avvisi.isEmpty());
        QVERIFY(!win.isWindowModified());
        QCOMPARE(win.undoStack->count(), 0);
    }

    void furtherParametersButtonShowsTheirPage()
    {
        FinestraMeshPagina win;
        win.w<QToolButton>("toolButton_altromesh")->click();
        QCOMPARE(win.w<QStackedWidget>("stackedWidget")->currentIndex(), kAltroPanel);
    }

    // With nothing selected the material goes to the default mesh without an entry; with
    // a mesh selected it is one entry.
    void materialToDefaultOrSelection()
    {
        FinestraMeshPagina win;
        QVERIFY(win.materiale.size() > 1);
        auto* combo = win.w<QComboBox>("comboBox_materialemesh");
        // The combo has one row per entry of the material table and in the same order, so a row
        // number can be used as a table index below.
        QCOMPARE(combo->count(), win.materiale.size());
        win.setWindowModified(false);
        combo->setCurrentIndex(1);
        QCOMPARE(win.m_defaultMesh->materiale(), win.materiale.at(1));
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.isWindowModified());

        CTipoMeshRec* m = win.mesh();
        // Set directly on the mesh, without an entry, before it is selected. The choice of row 0
        // below is then a real change, and undo has a known material to return to.
        m->setMateriale(win.materiale.at(1));
        m->setSelected(true);
        QCOMPARE(combo->currentIndex(), 1);
        combo->setCurrentIndex(0);
        // A count of exactly 1 also shows that selecting the mesh, which fills the combo, pushed
        // nothing.
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(m->materiale(), win.materiale.at(0));
        // The default mesh keeps the material it was given while nothing was selected.
        QCOMPARE(win.m_defaultMesh->materiale(), win.materiale.at(1));
        win.undoStack->undo();
        QCOMPARE(m->materiale(), win.materiale.at(1));
    }

    void switchesAreOneEntryEach()
    {
        FinestraMeshPagina win;
        CTipoMeshRec* m = win.mesh();
        m->setSelected(true);
        // The starting state is read and not assumed, because the click only inverts it.
        const bool bordi = m->bordiVisibili();
        win.w<QCheckBox>("checkBox_meshbordivisibili")->click();
        QCOMPARE(m->bordiVisibili(), !bordi);
        win.w<QCheckBox>("checkBox_meshsmussa")->click();
        QVERIFY(!m->smussaSuperficie);
        // Row 1 differs from the current row 0. Setting the same row would emit no signal and the
        // handler would not run.
        win.w<QComboBox>("comboBox_mappaturamesh")->setCurrentIndex(1);
        QCOMPARE(m->tipoMappatura, 1);
        QCOMPARE(win.undoStack->count(), 3);
        // Undoing the three entries to the bottom of the stack must bring back each starting
        // value, so no switch may depend on another's entry.
        while (win.undoStack->canUndo())
            win.undoStack->undo();
        QCOMPARE(m->bordiVisibili(), bordi);
        QVERIFY(m->smussaSuperficie);
        QCOMPARE(m->tipoMappatura, 0);
    }
};

TAVEM_TEST(TestPaginaMesh)

} // namespace
} // namespace tst_paginamesh

#include "tst_paginamesh.moc"
