// The dimension page as a user meets it: selecting a dimension fills it; the font chooser,
// the marker picker and the fields change the selected dimensions in one undo entry, or
// the default dimension directly when nothing is selected; a cancelled chooser and a
// wrong entry change nothing; tabbing through the page changes nothing.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoquoterec.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace tst_paginaquota {
namespace {

// Exercises the dimension page by setting dimensions up in code, acting on the page's widgets and
// reading back the dimensions, the undo stack and the prompts. Selecting a dimension in the scene
// is enough to refresh the page, so most tests never fill it themselves. The prompter stands
// between the page and its dialogs: a test presets the font to be chosen and afterwards reads what
// was asked or told. Tests that depend on keyboard focus show the page first, because focus needs
// an active window.
class FinestraQuote : public FinestraPagina
{
public:
    // Three points on one line, at 0, 100 and 250, give a dimension with two stretches of 100 and
    // 150. The last call makes it selectable, without which setSelected would have no effect.
    CTipoQuoteRec* quota(MarkerType marker = trattino)
    {
        auto* q = new CTipoQuoteRec(piano);
        q->setMyDocument(this);
        q->setPolygon(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(250, 0)}));
        q->setMarker(marker);
        q->setSelectableMovable();
        return q;
    }

    void mostraPagina()
    {
        findChild<QToolButton*>(QStringLiteral("toolButton_Dimension"))->click();
        show();
        // Fields gain and lose focus only in an active window, so tests that type or press Tab
        // wait here first.
        QVERIFY(QTest::qWaitForWindowActive(this));
    }

    QComboBox* picker() { return w<QComboBox>("markercomboBox"); }
    QString etichetta() { return w<QLabel>("tiposelezionequote")->text(); }
};

// Each test has a window of its own, so the default dimension and the undo count are untouched
// when it begins.
class TestPaginaQuota : public QObject
{
    Q_OBJECT

private slots:
    void selectingADimensionFillsThePage()
    {
        FinestraQuote win;
        CTipoQuoteRec* q = win.quota(freccie);
        q->setTrattini(12);
        q->setDistanzaTesto(7);
        q->setArrotondamento(kArr5);
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPointSize(9);
        q->setFont(f);
        win.mostraPagina();
        QCOMPARE(win.w<QStackedWidget>("stackedWidget")->currentIndex(), kQuotePanel);
        // The dimension already exists but is not selected, so the page must still speak of the
        // default one.
        QCOMPARE(win.etichetta(), QStringLiteral("default"));
        QCOMPARE(win.picker()->count(), 6);

        q->setSelected(true);
        QCOMPARE(win.etichetta(), win.stSingolo);
        // The expected text comes from the window's own length format, so the check does not
        // depend on the unit or decimals in use.
        QCOMPARE(win.campo("lineEditDimensioneMarket")->text(), win.FormatLunghezza().formatReal(12));
        QCOMPARE(win.campo("lineEditDistanzaTesto")->text(), win.FormatLunghezza().formatReal(7));
        QCOMPARE(win.w<QLabel>("nomecarattere_quote")->text(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(win.w<QLabel>("sizecarattere_2")->text(), win.FormatCoefficienti().formatInt(9));
        QVERIFY(win.w<QRadioButton>("radioButton5")->isChecked());
        // The marker kind is read from the row's data, not from its position, so the order of the
        // rows is free to differ from the order of the kinds.
        QCOMPARE(win.picker()->currentData().toInt(), int(freccie));

        // The last kind the picker offers shows as itself, not as nothing.
        CTipoQuoteRec* croci = win.quota(croce);
        // The first dimension is released before the other is selected; with both selected the
        // page would show the blank state checked further down.
        q->setSelected(false);
        croci->setSelected(true);
        QCOMPARE(win.picker()->currentData().toInt(), int(croce));

        // Two dimensions: the fields are blank and no rounding is theirs in common.
        q->setSelected(true);
        CTipoQuoteRec::fillUserFields(&win);
        QCOMPARE(win.etichetta(), win.stSelezione);
        QVERIFY(win.campo("lineEditDimensioneMarket")->text().isEmpty());
        for (const char* modo : {"radioButtonNessuno", "radioButton5", "radioButton10"})
            QVERIFY(!win.w<QRadioButton>(modo)->isChecked());
        // Filling the page is no edit.
        QCOMPARE(win.undoStack->count(), 0);
    }

    void chosenFontReachesTheDimensionInOneEntry()
    {
        PrompterPagina prompter;
        FinestraQuote win;
        CTipoQuoteRec* q = win.quota();
        // Read before the click, since it serves twice: the chooser must open on it and undo must
        // bring it back.
        const QFont prima = q->font();
        q->setSelected(true);
        QFont scelto(QStringLiteral("DejaVu Serif"));
        scelto.setPointSize(18);
        // Presetting a font makes the prompter answer as a user who confirms the dialog. Left
        // unset, as in cancelledChooserChangesNothing, it answers as one who cancels.
        prompter.fontScelto = scelto;
        win.w<QPushButton>("fontquote")->click();
        QCOMPARE(prompter.titoliFont, QStringList{QStringLiteral("Opzioni font")});
        QCOMPARE(prompter.fontIniziali.value(0), prima);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(q->font().pointSize(), 18);
        QCOMPARE(win.w<QLabel>("nomecarattere_quote")->text(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(win.w<QLabel>("sizecarattere_2")->text(), win.FormatCoefficienti().formatInt(18));
        win.undoStack->undo();
        QCOMPARE(q->font(), prima);
    }

    // Cancelling the chooser leaves the dimension and the default dimension as they were.
    void cancelledChooserChangesNothing()
    {
        PrompterPagina prompter;
        FinestraQuote win;
        CTipoQuoteRec* q = win.quota();
        QFont proprio(QStringLiteral("DejaVu Serif"));
        proprio.setPointSize(31);
        q->setFont(proprio);
        // The default's font is kept as well, because the chooser opens on the selected
        // dimension's 31-point font and that must not leak into the default when the dialog is
        // cancelled.
        const QFont modello = win.m_defaultDimension->font();
        q->setSelected(true);
        win.w<QPushButton>("fontquote")->click();
        QCOMPARE(prompter.fontIniziali.value(0), proprio);
        QCOMPARE(win.m_defaultDimension->font(), modello);
        QCOMPARE(q->font(), proprio);
        QCOMPARE(win.undoStack->count(), 0);
    }

    // With a dimension selected each edit is one undo entry; with nothing selected the
    // default dimension takes it directly.
    void editsReachTheSelectionOrTheDefault_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::newRow("marker size") << QByteArray("lineEditDimensioneMarket");
        QTest::newRow("text distance") << QByteArray("lineEditDistanzaTesto");
        QTest::newRow("marker kind") << QByteArray("markercomboBox");
    }

    void editsReachTheSelectionOrTheDefault()
    {
        QFETCH(QByteArray, campo);
        FinestraQuote win;
        CTipoQuoteRec* q = win.quota(trattino);
        win.mostraPagina();
        // Brings sizes and marker kind to one number type, so the same comparisons serve all three
        // rows.
        auto valore = [&](CTipoQuoteRec* d) -> qreal {
            if (campo == "lineEditDimensioneMarket")
                return d->trattini();
            if (campo == "lineEditDistanzaTesto")
                return d->distanzaTesto();
            return d->getMarker();
        };
        // Carries both forms of an edit: the fields use the text and ignore the row, the picker
        // does the reverse. So modifica("15", 3) types 15 in a field or chooses row 3 in the
        // picker.
        auto modifica = [&](const QString& testo, int riga) {
            if (campo == "markercomboBox") {
                win.picker()->setFocus();
                win.picker()->setCurrentIndex(riga);
            } else {
                win.scrivi(campo.constData(), testo);
            }
        };
        const qreal primaQuota = valore(q);
        const qreal primaModello = valore(win.m_defaultDimension);

        q->setSelected(true);
        modifica(QStringLiteral("15"), 3);
        // Row 3 of the picker is the square and row 4, used below, the circle; the fields expect
        // the number typed.
        const qreal attesa = campo == "markercomboBox" ? qreal(quadrato) : 15.0;
        QCOMPARE(valore(q), attesa);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(valore(win.m_defaultDimension), primaModello);
        win.undoStack->undo();
        QCOMPARE(valore(q), primaQuota);

        // The first edit was undone, so the dimension is back at its starting value. The second
        // edit must reach the default dimension and leave that value alone.
        win.getScene()->clearSelection();
        modifica(QStringLiteral("22"), 4);
        QCOMPARE(valore(win.m_defaultDimension), campo == "markercomboBox" ? qreal(cerchio) : 22.0);
        QCOMPARE(valore(q), primaQuota);
        QCOMPARE(win.undoStack->count(), 1);
    }

    void roundingAndBackgroundReachTheDimension()
    {
        FinestraQuote win;
        CTipoQuoteRec* q = win.quota();
        q->setSelected(true);
        // Rounding and background each make an entry of their own, so the count goes from 1 to 2.
        win.w<QRadioButton>("radioButton10")->click();
        QCOMPARE(q->arrotondamento(), int(kArr10));
        QCOMPARE(win.undoStack->count(), 1);
        win.w<QCheckBox>("checkBoxFondo")->click();
        QVERIFY(q->sfondoOpaco());
        QCOMPARE(win.undoStack->count(), 2);

        // With nothing selected the default dimension and the default opening take it.
        win.getScene()->clearSelection();
        QCheckBox* fondo = win.w<QCheckBox>("checkBoxFondo");
        // A click inverts the box, so it is unchecked first to make the click a switch-on.
        // Otherwise a box left checked by the first half would be switched off.
        fondo->setChecked(false);
        fondo->click();
        QVERIFY(win.m_defaultDimension->sfondoOpaco());
        // The background switch is shared: with nothing selected a single click sets it on the
        // default opening as well.
        QVERIFY(win.defaultOpening()->sfondoOpaco());
        QCOMPARE(win.undoStack->count(), 2);
    }

    void wrongEntriesAreToldAndChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("marker, not a number") << QByteArray("lineEditDimensioneMarket") << QStringLiteral("abc")
                                              << QStringLiteral("errore espressione algebrica");
        // Zero is refused for the marker size, so the smallest valid value lies above it.
        QTest::newRow("marker zero") << QByteArray("lineEditDimensioneMarket") << QStringLiteral("0")
                                     << QStringLiteral("Valore troppo piccolo");
        // A number of 101 nines, just under 1e101: a double can still hold it, so it is refused
        // for its size and not as an unreadable expression.
        QTest::newRow("marker too large") << QByteArray("lineEditDimensioneMarket")
                                          << QString(101, QLatin1Char('9')) << QStringLiteral("Valore troppo grande");
        // An expression that breaks off after the operator gets the same message as plain letters.
        QTest::newRow("distance, not a number") << QByteArray("lineEditDistanzaTesto") << QStringLiteral("1+")
                                                << QStringLiteral("errore espressione algebrica");
    }

    void wrongEntriesAreToldAndChangeNothing()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        PrompterPagina prompter;
        FinestraQuote win;
        CTipoQuoteRec* q = win.quota();
        // Both values are kept whichever field is tested, so a wrong entry in one that disturbed
        // the other would be noticed.
        const qreal trattini = q->trattini();
        const qreal distanza = q->distanzaTesto();
        win.mostraPagina();
        // Selected after the page is open, so the wrong text replaces this dimension's value in
        // the field and not the default's.
        q->setSelected(true);
        win.scrivi(campo.constData(), testo);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(q->trattini(), trattini);
        QCOMPARE(q->distanzaTesto(), distanza);
        win.verificaRifiuto(prompter, campo.constData(), testo, messaggio);
    }

    // Tab walks the page's chain; leaving the fields unchanged acts on nothing.
    void tabbingThroughThePageChangesNothing()
    {
        PrompterPagina prompter;
        FinestraQuote win;
        CTipoQuoteRec* q = win.quota();
        win.mostraPagina();
        // What the start tells (no build-ups read) is not the page's.
        prompter.avvisi.clear();
        q->setSelected(true);
        QLineEdit* marker = win.campo("lineEditDimensioneMarket");
        marker->setFocus();
        // Real key presses are sent, so the order checked is the page's own: marker size, text
        // distance, then the marker picker.
        QTest::keyClick(marker, Qt::Key_Tab);
        QVERIFY(win.campo("lineEditDistanzaTesto")->hasFocus());
        QTest::keyClick(win.campo("lineEditDistanzaTesto"), Qt::Key_Tab);
        QVERIFY(win.picker()->hasFocus());
        QCOMPARE(win.undoStack->count(), 0);
        // If something was told after all, the messages are joined into the failure text, so the
        // log shows which ones.
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
    }
};

TAVEM_TEST(TestPaginaQuota)

} // namespace
} // namespace tst_paginaquota

#include "tst_paginaquota.moc"
