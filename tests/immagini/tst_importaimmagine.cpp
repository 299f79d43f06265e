// The resolution and reference scale box: what it opens with, the pixel size and memory
// it shows for an exported floor, and what OK lets through.
#include "exchange/dialogs/dialogimportimage.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/form/paginaprova.h"
#include "tests/immagini/campiprova.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tst_importaimmagine {
namespace {

// Labels such as "0.6652 MB" are compared as exact text, so the window fixes the decimal separator
// to a point instead of leaving it to the settings of the machine.
class FinestraImmagine : public FinestraPagina
{
public:
    FinestraImmagine()
    {
        FormatCoefficienti().setSeparatoreDecimaleUscita(QLatin1Char('.'));
    }
};

// These lookups go by object name and their result is used unchecked: renaming a widget in the
// dialog gives a null pointer here, so the test crashes rather than fails.
QComboBox* risoluzione(QDialog& d)
{
    return d.findChild<QComboBox*>(QStringLiteral("comboBox_risoluzione"));
}
QComboBox* scala(QDialog& d)
{
    return d.findChild<QComboBox*>(QStringLiteral("comboBox_scala_rif"));
}
QString etichetta(QDialog& d)
{
    return d.findChild<QLabel*>(QStringLiteral("label_width"))->text();
}

class TestImportaImmagine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A resolution from 1 to 99999 is shown as given, and one outside that range falls back to 72.
    // A file storing 2835 dots a metre gives 2835 x 0.0254 = 72.009, which has to read as a plain
    // 72.
    void openingResolution_data()
    {
        QTest::addColumn<double>("data");
        QTest::addColumn<QString>("mostrata");
        QTest::newRow("none in the file") << 0.0 << QStringLiteral("72");
        QTest::newRow("below 1") << 0.5 << QStringLiteral("72");
        QTest::newRow("negative") << -300.0 << QStringLiteral("72");
        QTest::newRow("above 99999") << 100000.0 << QStringLiteral("72");
        QTest::newRow("2835 dots a metre") << 72.009 << QStringLiteral("72");
        QTest::newRow("the file's own") << 300.0 << QStringLiteral("300");
        QTest::newRow("the largest taken") << 99999.0 << QStringLiteral("99999");
    }
    void openingResolution()
    {
        QFETCH(double, data);
        QFETCH(QString, mostrata);
        FinestraImmagine win;
        // The dialog is not put on screen in this test, so the group box is checked with
        // isHidden(), which tells whether the box itself was hidden; isVisible() would be false in
        // either case.
        DialogImportImage dialogo(&win, data, 100);
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Importa immagine"));
        QCOMPARE(risoluzione(dialogo)->currentText(), mostrata);
        QCOMPARE(scala(dialogo)->currentText(), QStringLiteral("100"));
        // A placed picture has no area: no pixel size to show.
        QVERIFY(dialogo.findChild<QGroupBox*>(QStringLiteral("groupBox"))->isHidden());
    }

    // Floor export: the label follows each keystroke in either combo.
    void pixelSizeOfTheArea_data()
    {
        QTest::addColumn<QString>("dpi");
        QTest::addColumn<QString>("scalaRif");
        QTest::addColumn<QString>("testo");
        // An area of 1000 x 500 cm at 1:100 prints as 10 x 5 cm; at 150 dpi that is 10 / 2.54 x
        // 150 = 590.55 by 295.28 pixels. The memory is 4 bytes a pixel over 1048576, taken from
        // the unrounded sizes: 0.6652, where 591 x 295 would give 0.6651.
        QTest::newRow("as it opens") << QString() << QString() << QStringLiteral("591 x 295 (0.6652 MB)");
        QTest::newRow("300 dpi") << QStringLiteral("300") << QString() << QStringLiteral("1181 x 591 (2.6608 MB)");
        // Halving the scale figure doubles both sides, exactly as doubling the resolution does,
        // hence the same text as the row above.
        QTest::newRow("1:50") << QString() << QStringLiteral("50") << QStringLiteral("1181 x 591 (2.6608 MB)");
        QTest::newRow("decimal comma") << QStringLiteral("150,0") << QString() << QStringLiteral("591 x 295 (0.6652 MB)");
        // Nothing sensible to show: the label is empty rather than infinite or mirrored.
        QTest::newRow("scale 0") << QString() << QStringLiteral("0") << QString();
        QTest::newRow("negative scale") << QString() << QStringLiteral("-100") << QString();
        QTest::newRow("scale being typed") << QString() << QStringLiteral("") << QString();
        // The live label takes plain numbers only, while OK evaluates the same kind of text, as
        // okChecksBothValues shows.
        QTest::newRow("an expression is not read") << QStringLiteral("2*75") << QString() << QString();
    }
    void pixelSizeOfTheArea()
    {
        QFETCH(QString, dpi);
        QFETCH(QString, scalaRif);
        QFETCH(QString, testo);
        FinestraImmagine win;
        DialogImportImage dialogo(&win, 150, 100, 1000, 500);
        dialogo.setWindowTitle(QStringLiteral("Esporta immagine"));
        QVERIFY(tavemtest::dialogoAttivo(dialogo));
        QVERIFY(!dialogo.findChild<QGroupBox*>(QStringLiteral("groupBox"))->isHidden());
        // A null string means that the row leaves this field as it opened. The test is isNull()
        // and not isEmpty(), so that a row can also ask for an emptied field.
        if (!dpi.isNull()) {
            // With the opening text selected, the first key replaces it; otherwise 300 would be
            // added to the 150 already there.
            risoluzione(dialogo)->lineEdit()->selectAll();
            QTest::keyClicks(risoluzione(dialogo)->lineEdit(), dpi);
        }
        if (!scalaRif.isNull()) {
            scala(dialogo)->lineEdit()->selectAll();
            // keyClicks() sends no key at all for an empty text, so Backspace deletes the
            // selection first and the field ends up empty in that case too.
            QTest::keyClick(scala(dialogo)->lineEdit(), Qt::Key_Backspace);
            QTest::keyClicks(scala(dialogo)->lineEdit(), scalaRif);
        }
        QCOMPARE(etichetta(dialogo), testo);
    }

    // OK closes only on a resolution of at least 1 and a positive scale; what it accepted
    // is what the accessors give, an expression included.
    void okChecksBothValues_data()
    {
        QTest::addColumn<QString>("dpi");
        QTest::addColumn<QString>("scalaRif");
        QTest::addColumn<bool>("chiuso");
        QTest::addColumn<double>("res");
        QTest::addColumn<double>("scalaAccettata");
        QTest::addColumn<QString>("avviso");
        QTest::newRow("as it opens") << QString() << QString() << true << 150.0 << 100.0 << QString();
        QTest::newRow("chosen") << QStringLiteral("600") << QStringLiteral("1000") << true << 600.0 << 1000.0 << QString();
        // The accessors give the evaluated numbers: 2*150 is 300 and 100/2 is 50.
        QTest::newRow("an expression") << QStringLiteral("2*150") << QStringLiteral("100/2") << true << 300.0 << 50.0
                                       << QString();
        // In this row and the following ones OK is refused, so the accessors still give the
        // opening 150 and 100, not the rejected entry.
        QTest::newRow("empty resolution") << QStringLiteral("") << QString() << false << 150.0 << 100.0
                                          << QStringLiteral("errore espressione algebrica");
        QTest::newRow("resolution below 1") << QStringLiteral("0.5") << QString() << false << 150.0 << 100.0
                                            << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("scale 0") << QString() << QStringLiteral("0") << false << 150.0 << 100.0
                                 << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("negative scale") << QString() << QStringLiteral("-100") << false << 150.0 << 100.0
                                        << QStringLiteral("Valore troppo piccolo");
    }
    void okChecksBothValues()
    {
        QFETCH(QString, dpi);
        QFETCH(QString, scalaRif);
        QFETCH(bool, chiuso);
        QFETCH(double, res);
        QFETCH(double, scalaAccettata);
        QFETCH(QString, avviso);
        FinestraImmagine win;
        PrompterPagina prompter;
        DialogImportImage dialogo(&win, 150, 100);
        // The checks after OK need a dialog that is on screen and active: a refusal is seen by its
        // still being visible, and focusWidget() is null while no window of the application is
        // active.
        QVERIFY(tavemtest::dialogoAttivo(dialogo));
        // Holds the last field changed. Each refused row changes a single field, so this is the
        // one at fault; where both are changed OK succeeds and the pointer is not read.
        QComboBox* campoSbagliato = nullptr;
        if (!dpi.isNull()) {
            risoluzione(dialogo)->lineEdit()->setText(dpi);
            campoSbagliato = risoluzione(dialogo);
        }
        if (!scalaRif.isNull()) {
            scala(dialogo)->lineEdit()->setText(scalaRif);
            campoSbagliato = scala(dialogo);
        }
        dialogo.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialogo.isVisible(), !chiuso);
        // A dialog that has not been closed also has the result Rejected, so only together with
        // the visibility check above does this tell a refusal from a cancel.
        QCOMPARE(dialogo.result(), chiuso ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(dialogo.getRes(), res);
        QCOMPARE(dialogo.getScalaRef(), scalaAccettata);
        if (avviso.isNull()) {
            QCOMPARE(prompter.avvisi, QStringList());
        } else {
            QCOMPARE(prompter.avvisi.size(), 1);
            // Only the beginning of the warning is fixed here; the text that follows may change
            // freely.
            QVERIFY2(prompter.avvisi.first().startsWith(avviso), qPrintable(prompter.avvisi.first()));
            // The line edit of an editable combo box hands its focus to the combo, so the combo is
            // the widget to expect.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(campoSbagliato));
        }
    }

    void cancelAlwaysCloses()
    {
        FinestraImmagine win;
        PrompterPagina prompter;
        DialogImportImage dialogo(&win, 150, 100);
        // exec() blocks until the dialog closes, so the answer has to be prepared before it. The
        // lambda empties the resolution, which OK would refuse, to show that Cancel does not check
        // the fields and gives no warning.
        tavemtest::RispostaDialogo<DialogImportImage> risposta([](DialogImportImage* d) {
            d->findChild<QComboBox*>(QStringLiteral("comboBox_risoluzione"))->lineEdit()->clear();
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        });
        QCOMPARE(dialogo.exec(), int(QDialog::Rejected));
        QCOMPARE(prompter.avvisi, QStringList());
    }
};

TAVEM_TEST(TestImportaImmagine)

} // namespace
} // namespace tst_importaimmagine

#include "tst_importaimmagine.moc"
