// The two choice boxes asked before an image operation: the resolution of an image the
// program makes, and how an image is clipped.
#include "Dialog/dialogsceltaritaglio.h"
#include "exchange/dialogs/dialogsceltarisoluzione.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/immagini/campiprova.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tst_dialoghiscelta {
namespace {

// Drives the two choice boxes as a user would and checks the outcome of closing them. The
// resolution box runs under exec() with an answer prepared beforehand, because exec() does not
// return until the box closes; the clipping box is handled directly, without a modal loop. Each
// data slot feeds the test slot of the same name, one row at a time, and every row builds its own
// dialog, so nothing carries over. The text below is the closing notice expected whenever OK turns
// down the resolution; it follows the notice naming the reason.
const QString kAnnullata = QStringLiteral("Errore in intoduzione dati. Operazione annullata");

class TestSceltaRisoluzione : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the user does, then OK: the dialog's outcome, the resolution and the boxes
    // shown on the way (the formatter's ones start with their title).
    void outcomeOfOk_data()
    {
        // Index chosen in the list, or -1 to leave the list alone.
        QTest::addColumn<int>("voceLista");
        // A null string means nothing is typed.
        QTest::addColumn<QString>("scritto");
        // True types and then leaves the field; false leaves the cursor in it, so that OK is the
        // first thing to check the text.
        QTest::addColumn<bool>("esceDalCampo");
        QTest::addColumn<int>("esito");
        QTest::addColumn<qreal>("risoluzione");
        QTest::addColumn<QStringList>("avvisi");
        // The column holds an int and Qt Test checks the type of the data streamed into it, so the
        // enumerators become int here.
        const int ok = QDialog::Accepted;
        const int annullato = QDialog::Rejected;
        QTest::newRow("untouched") << -1 << QString() << false << ok << 300.0 << QStringList();
        QTest::newRow("2400 from the list") << 12 << QString() << false << ok << 2400.0 << QStringList();
        // The list shows 72 while the field holds 300. Choosing the item already shown must still
        // take effect, so the result is 72 and not the 300 of the untouched row.
        QTest::newRow("72, the item shown from the start") << 0 << QString() << false << ok << 72.0 << QStringList();
        QTest::newRow("typed") << -1 << QStringLiteral("600") << true << ok << 600.0 << QStringList();
        QTest::newRow("an expression") << -1 << QStringLiteral("2*127") << true << ok << 254.0 << QStringList();
        // A refused value leaves the resolution at its opening 300, and the box ends as rejected
        // rather than staying open.
        QTest::newRow("too large, field left")
            << -1 << QStringLiteral("5000") << true << annullato << 300.0
            << QStringList{QStringLiteral("Valore troppo grande"), kAnnullata};
        QTest::newRow("too small, field left")
            << -1 << QStringLiteral("5") << true << annullato << 300.0
            << QStringList{QStringLiteral("Valore troppo piccolo"), kAnnullata};
        // OK checks the field again even when it was never left.
        QTest::newRow("too large, OK at once")
            << -1 << QStringLiteral("5000") << false << annullato << 300.0
            << QStringList{QStringLiteral("Valore troppo grande"), kAnnullata};
        QTest::newRow("not a number")
            << -1 << QStringLiteral("abc") << true << annullato << 300.0
            << QStringList{QStringLiteral("errore espressione algebrica"), kAnnullata};
    }
    void outcomeOfOk()
    {
        QFETCH(int, voceLista);
        QFETCH(QString, scritto);
        QFETCH(bool, esceDalCampo);
        QFETCH(int, esito);
        QFETCH(qreal, risoluzione);
        QFETCH(QStringList, avvisi);
        FinestraPagina win;
        PrompterPagina prompter;
        DialogSceltaRisoluzione dialogo(&win);
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Scegli risoluzione"));
        auto* campo = dialogo.findChild<QLineEdit*>(QStringLiteral("_risoluzione"));
        auto* lista = dialogo.findChild<QComboBox*>(QStringLiteral("comboBox_risoluzione"));
        QCOMPARE(campo->text(), QStringLiteral("300"));
        QCOMPARE(lista->currentText(), QStringLiteral("72"));
        QCOMPARE(dialogo.getResolution(), 300.0);

        tavemtest::RispostaDialogo<DialogSceltaRisoluzione> risposta([&](DialogSceltaRisoluzione* d) {
            // The window must be active before any typing, as leaving a field depends on keyboard
            // focus.
            QVERIFY(QTest::qWaitForWindowActive(d));
            if (esceDalCampo) {
                tavemtest::scriviELascia(campo, scritto);
            } else if (!scritto.isNull()) {
                // Selecting the text first makes the typed keys replace the 300 instead of joining
                // it.
                campo->selectAll();
                QTest::keyClicks(campo, scritto);
            }
            if (voceLista >= 0) {
                lista->setCurrentIndex(voceLista);
                // QComboBox emits activated for a user's choice and not for setCurrentIndex(), so
                // the test emits it itself.
                Q_EMIT lista->activated(voceLista);
            }
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(dialogo.exec(), esito);
        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(dialogo.getResolution(), risoluzione);
        // The sizes are compared first, which keeps at(i) within range in the loop below.
        QCOMPARE(prompter.avvisi.size(), avvisi.size());
        for (int i = 0; i < avvisi.size(); ++i)
            QVERIFY2(prompter.avvisi.at(i).startsWith(avvisi.at(i)), qPrintable(prompter.avvisi.join(QLatin1Char('|'))));
    }
};

// Checks the clipping box: its two answers are independent of each other, and its radio buttons
// exclude one another.
class TestSceltaRitaglio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersAfterOk_data()
    {
        QTest::addColumn<bool>("esterne");
        QTest::addColumn<bool>("conserva");
        // The four rows are all the combinations of the two answers.
        QTest::newRow("untouched: inner areas, uncut image not kept") << false << false;
        QTest::newRow("outer areas") << true << false;
        QTest::newRow("outer areas, uncut image kept") << true << true;
        QTest::newRow("inner areas, uncut image kept") << false << true;
    }
    void answersAfterOk()
    {
        QFETCH(bool, esterne);
        QFETCH(bool, conserva);
        DialogSceltaRitaglio dialogo(nullptr);
        dialogo.show();
        if (esterne)
            dialogo.findChild<QRadioButton*>(QStringLiteral("areeEsterne"))->click();
        if (conserva)
            dialogo.findChild<QCheckBox*>(QStringLiteral("checkBox_conserva"))->click();
        // click() runs the connected slots before it returns, so the result can be read on the
        // next line.
        dialogo.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        // The dialog reports the inner areas, the opposite of the column, hence the negation.
        QCOMPARE(dialogo.ritaglioInterno(), !esterne);
        QCOMPARE(dialogo.conservaOriginale(), conserva);
    }

    // The radio buttons share their group: choosing the outer areas unchecks the inner.
    void formAsTheUserSeesIt()
    {
        DialogSceltaRitaglio dialogo(nullptr);
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Ritaglio immagine"));
        auto* interne = dialogo.findChild<QRadioButton*>(QStringLiteral("areeInterne"));
        auto* esterne = dialogo.findChild<QRadioButton*>(QStringLiteral("areeEsterne"));
        QVERIFY(interne->isChecked());
        QVERIFY(!dialogo.findChild<QCheckBox*>(QStringLiteral("checkBox_conserva"))->isChecked());
        // Exclusion within the group also applies to a check made from code, so no click is
        // needed.
        esterne->setChecked(true);
        QVERIFY(!interne->isChecked());
        dialogo.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialogo.result(), int(QDialog::Rejected));
    }
};

TAVEM_TEST(TestSceltaRisoluzione)
TAVEM_TEST(TestSceltaRitaglio)

} // namespace
} // namespace tst_dialoghiscelta
#include "tst_dialoghiscelta.moc"
