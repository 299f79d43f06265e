// The import's options box on its own: the unit it starts on, the layouts in tab order
// whatever order they come in, the unit coefficients; and the two wait boxes.
#include "app/mainwindow.h"
#include "core/formatter.h"
#include "exchange/dialogs/dialogaperturadocumento.h"
#include "exchange/dialogs/dialogdxfdwgoptions.h"
#include "exchange/dialogs/dialoginterpretadwg.h"
#include "exchange/dxfimport/importadxfdwg.h"
#include "platform/drawingdb/oddblayout.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

namespace tst_opzionidxf {
namespace {

// Checks the dialogs by building them and reading back their getters and their child widgets,
// which are found by object name, so renaming a widget breaks a test. The options dialog takes its
// starting unit from the main window's formatter, and its layouts are placed by index after the
// list is sized. The layouts made by the helper here are reference counted, and those counts show
// what the dialog holds and releases. The unit tests run once per row of the matching _data slot.
OdDbLayoutPtr layout(const wchar_t* nome)
{
    OdDbLayoutPtr l = OdDbLayout::createObject();
    l->setLayoutName(OdString(nome));
    return l;
}

// Qt Test finds the slots by name through the meta-object, so a _data slot must keep the name of
// its test; a Q_OBJECT class inside a .cpp also needs the .moc include at the end.
class TestOpzioniDxf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startingUnit_data()
    {
        QTest::addColumn<int>("unita");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("testo");
        QTest::newRow("millimetres") << int(MyFormatter::kmillimetri) << 0 << QStringLiteral("Millimetri (mm)");
        QTest::newRow("metres") << int(MyFormatter::kmetri) << 2 << QStringLiteral("Metri (m)");
        QTest::newRow("kilometres show metres") << int(MyFormatter::kchilometri) << 2 << QStringLiteral("Metri (m)");
        QTest::newRow("feet") << int(MyFormatter::kpiedi) << 4 << QStringLiteral("Piedi (')");
        QTest::newRow("feet and inches: the user's") << int(MyFormatter::kpiediFraz) << 5 << QStringLiteral("Utente");
        // With no current entry QComboBox gives index -1 and an empty text, which is what this row
        // expects.
        QTest::newRow("the user's unit: none") << int(MyFormatter::KUMutente) << -1 << QString();
    }
    void startingUnit()
    {
        QFETCH(int, unita);
        QFETCH(int, indice);
        QFETCH(QString, testo);
        FinestraPagina win;
        // The unit goes into the window's formatter before the dialog exists, because the dialog
        // is read straight after construction.
        win.FormatLunghezza().setUnitaDiMisura(MyFormatter::UnitOfMeasure(unita));
        DialogDxfDwgOptions dialogo(&win);
        QCOMPARE(dialogo.getIndexUM(), indice);
        QCOMPARE(dialogo.findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->currentText(), testo);
        QVERIFY(dialogo.getDentroFoglio());
        QVERIFY(!dialogo.getImmagini());
        QVERIFY(!dialogo.getRiempimenti());
    }

    void unitCoefficient_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<double>("coefficiente");
        QTest::newRow("mm") << 0 << 0.1;
        QTest::newRow("cm") << 1 << 1.0;
        QTest::newRow("m") << 2 << 100.0;
        QTest::newRow("inches") << 3 << 2.54;
        QTest::newRow("feet") << 4 << 30.48;
        QTest::newRow("the user's, formatter in metres") << 5 << 100.0;
        QTest::newRow("none chosen") << -1 << 1.0;
    }
    void unitCoefficient()
    {
        QFETCH(int, indice);
        QFETCH(double, coefficiente);
        MyFormatter formato;
        // The coefficients are centimetres per unit, so an inch is 2.54. Index 5 takes its value
        // from this factor instead: 1 / 0.01 = 100.
        formato.setFattoreConversione(0.01);
        QCOMPARE(coefficienteUnitaMisura(indice, formato), coefficiente);
    }

    // Layouts put in any order stand in tab order; each entry gives its own layout; a
    // place outside the list is refused; the dialog lets go of every layout it held.
    void layoutsInTabOrder()
    {
        FinestraPagina win;
        const OdDbLayoutPtr a = layout(L"Zeta");
        const OdDbLayoutPtr b = layout(L"Alfa");
        const OdDbLayoutPtr c = layout(L"Media");
        // Taken while only the test holds the layout, as the baseline for the two later counts.
        const long riferimenti = a->numRefs();
        {
            DialogDxfDwgOptions dialogo(&win);
            QVERIFY(!dialogo.getCurrentLayout());
            // Three places make 0 to 2 valid, so the insertion at 3 below must leave no entry.
            dialogo.allocateListLayout(3);
            dialogo.insertPaperSpace(2, QStringLiteral("Media"), c);
            dialogo.insertPaperSpace(0, QStringLiteral("Zeta"), a);
            dialogo.insertPaperSpace(3, QStringLiteral("Fuori"), b);
            dialogo.insertPaperSpace(1, QStringLiteral("Alfa"), b);
            auto* combo = dialogo.findChild<QComboBox*>(QStringLiteral("comboBox_Layout"));
            QStringList nomi;
            for (int i = 0; i < combo->count(); ++i)
                nomi << combo->itemText(i);
            QCOMPARE(nomi, (QStringList{QStringLiteral("Zeta"), QStringLiteral("Alfa"), QStringLiteral("Media")}));
            // The dialog may add exactly one reference for the place it fills.
            QCOMPARE(a->numRefs(), riferimenti + 1);
            // After -1 the current layout is expected to be the one in the last place, here c at
            // 2.
            dialogo.setPaperSpaceIndex(-1);
            QCOMPARE(dialogo.getCurrentLayout().get(), c.get());
            // Moving the combo box alone must change what getCurrentLayout returns.
            combo->setCurrentIndex(1);
            QCOMPARE(dialogo.getCurrentLayout().get(), b.get());
            dialogo.setTotLayer(0);
            QCOMPARE(dialogo.findChild<QLabel*>(QStringLiteral("label_num_layer"))->text(),
                     QStringLiteral("Layer totali:0"));
        }
        // The inner block has destroyed the dialog, so its reference must be gone.
        QCOMPARE(a->numRefs(), riferimenti);
    }

    void waitBoxes()
    {
        DialogInterpretaDWG importa;
        const auto* barra = importa.findChild<QProgressBar*>(QStringLiteral("progressBar"));
        // Minimum and maximum both 0 make QProgressBar show a busy indicator instead of a
        // percentage.
        QCOMPARE(barra->maximum(), 0);
        QCOMPARE(importa.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Sto importando il file"));

        DialogAperturaDocumento apertura;
        QVERIFY(apertura.isWindow());
        QCOMPARE(apertura.label(), QStringLiteral("Sto aprendo un progetto ....."));
        apertura.setLabel(QStringLiteral("Piano:3"));
        QCOMPARE(apertura.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Piano:3"));
    }
};

TAVEM_TEST(TestOpzioniDxf)

} // namespace
} // namespace tst_opzionidxf

#include "tst_opzionidxf.moc"
