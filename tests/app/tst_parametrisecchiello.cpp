// The bucket-fill preferences: the mode and radius it opens on, the two builds on high
// walls that exclude each other, and what Ok stores.
#include "Dialog/dialogparametrisecchiello.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_parametrisecchiello {
namespace {

// Checks the bucket-fill preferences dialog against the settings of a real MainWindow, in both
// directions. Banco writes the mode and the radius into the window before building the dialog,
// because the dialog takes its starting state from there; a test then clicks, types and presses a
// button, and reads the window again. The mode and the radius live in gPOF, the two builds on high
// walls in gPOX. Unless a test passes other values, it starts on the single click with a radius of
// 1000.
struct Banco {
    explicit Banco(int modo = kSecchielloClickNum, qreal raggio = 1000)
    {
        win.gPOF.modoSecchiello = modo;
        win.gPOF.raggioRiempConSpez = raggio;
        dialogo = std::make_unique<DialogParametriSecchiello>(&win);
        dialogo->show();
        prompter.avvisi.clear();
    }
    template <class W>
    W* w(const char* nome) const
    {
        // The lookup needs the exact object name and type and gives null otherwise; the helpers
        // below use it unchecked.
        return dialogo->findChild<W*>(QLatin1String(nome));
    }
    QRadioButton* radio(const char* nome) const { return w<QRadioButton>(nome); }
    QCheckBox* spunta(const char* nome) const { return w<QCheckBox>(nome); }
    QLineEdit* raggio() const { return w<QLineEdit>("lineEdit_raggio"); }
    void premi(QDialogButtonBox::StandardButton tasto) const
    {
        QTest::mouseClick(w<QDialogButtonBox>("buttonBox")->button(tasto), Qt::LeftButton);
    }

    // Members are destroyed from the last to the first: the dialog goes while the window it was
    // built over still exists, and the prompter outlives both.
    tavemtest::PrompterProva prompter;
    MainWindow win;
    std::unique_ptr<DialogParametriSecchiello> dialogo;
};

class TestParametriSecchiello : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The rows pair a stored mode with the button it must select and with whether the radius is
    // shown. The value 7 matches none of the known modes and falls back to "both", with the radius
    // visible.
    void opensOnTheStoredMode_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QByteArray>("scelta");
        QTest::addColumn<bool>("conRaggio");
        // The cast is needed because the column is declared int and Qt Test wants the exact type
        // in each cell.
        QTest::newRow("single click") << int(kSecchielloClickNum) << QByteArray("radioButton_singoloclick") << true;
        QTest::newRow("rectangle") << int(kSecchielloRettangoloNum) << QByteArray("radioButton_rettangoloinclusione")
                                   << false;
        QTest::newRow("both") << int(kSecchielloEntrambiNum) << QByteArray("radioButton_entrambi") << true;
        QTest::newRow("unknown value") << 7 << QByteArray("radioButton_entrambi") << true;
    }
    void opensOnTheStoredMode()
    {
        QFETCH(int, modo);
        QFETCH(QByteArray, scelta);
        QFETCH(bool, conRaggio);
        Banco b(modo, 250);
        QVERIFY(b.radio(scelta.constData())->isChecked());
        // isHidden() tells whether the field itself was hidden, without depending on its parents
        // being on screen as isVisible() does.
        QCOMPARE(!b.raggio()->isHidden(), conRaggio);
        QCOMPARE(!b.w<QLabel>("label")->isHidden(), conRaggio);
        // Checked for the rectangle too: the field holds the radius even while hidden. 250 differs
        // from the default, so the text must come from the stored value.
        QCOMPARE(b.raggio()->text(), b.win.FormatLunghezza().formatReal(250));
    }

    // A new window's preferences: the single click, 1000 cm in the unit in force, no build.
    void theDefaultsInMetres()
    {
        // Banco is not used here, since it writes the mode and the radius and would cover the
        // defaults under test.
        tavemtest::PrompterProva prompter;
        MainWindow win;
        // Set before the dialog is built, because the radius is turned into text at that point.
        win.FormatLunghezza().setUnitaDiMisura(MyFormatter::kmetri);
        DialogParametriSecchiello d(&win);
        QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("radioButton_singoloclick"))->isChecked());
        const QString testo = d.findChild<QLineEdit*>(QStringLiteral("lineEdit_raggio"))->text();
        qreal cm = 0;
        QVERIFY(win.FormatLunghezza().stringToReal(testo, cm));
        // 1000 cm is 10 m. Reading the text back is what proves the unit: "1000" would also start
        // with "10", but in metres it would read as 100000 cm.
        QCOMPARE(cm, 1000.0);
        QVERIFY(testo.startsWith(QLatin1String("10")));
        QVERIFY(!d.findChild<QCheckBox*>(QStringLiteral("checkBox_generapoligono"))->isChecked());
        QVERIFY(!d.findChild<QCheckBox*>(QStringLiteral("checkBox_generasolaio"))->isChecked());
    }

    void switchingModeShowsOrHidesTheRadius()
    {
        // Starts on the rectangle, so the radius is hidden at first; the first click must bring it
        // back with its 250 intact.
        Banco b(kSecchielloRettangoloNum, 250);
        b.radio("radioButton_entrambi")->click();
        QVERIFY(!b.raggio()->isHidden());
        QCOMPARE(b.raggio()->text(), b.win.FormatLunghezza().formatReal(250));
        b.radio("radioButton_rettangoloinclusione")->click();
        QVERIFY(b.raggio()->isHidden());
    }

    // Both boxes start clear. The last one clicked wins and clears the other, and the test tries
    // it in both orders.
    void ticksOfTheTwoBuildsExcludeEachOther()
    {
        Banco b;
        QCheckBox* poligono = b.spunta("checkBox_generapoligono");
        QCheckBox* solaio = b.spunta("checkBox_generasolaio");
        poligono->click();
        solaio->click();
        QVERIFY(solaio->isChecked());
        QVERIFY(!poligono->isChecked());
        poligono->click();
        QVERIFY(poligono->isChecked());
        QVERIFY(!solaio->isChecked());
    }

    void okStoresWhatTheDialogShows()
    {
        Banco b;
        b.radio("radioButton_entrambi")->click();
        // The field accepts an expression: 2*150 is stored as 300.
        b.raggio()->setText(QStringLiteral("2*150"));
        b.spunta("checkBox_generasolaio")->click();
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.dialogo->result(), int(QDialog::Accepted));
        QCOMPARE(b.win.gPOF.modoSecchiello, int(kSecchielloEntrambiNum));
        QCOMPARE(b.win.gPOF.raggioRiempConSpez, 300.0);
        QVERIFY(b.win.gPOX.generaSolaioMuriAlti);
        QVERIFY(!b.win.gPOX.generaPoligonoMuriAlti);
    }

    // A bad radius is told, Ok stores nothing and the dialog stays open on it; also when
    // the rectangle had hidden the field.
    void aBadRadiusKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("rettangolo");
        QTest::newRow("not a number") << QStringLiteral("mille") << false;
        QTest::newRow("negative") << QStringLiteral("-5") << false;
        QTest::newRow("hidden by the rectangle") << QStringLiteral("mille") << true;
    }
    void aBadRadiusKeepsTheDialogOpen()
    {
        QFETCH(QString, testo);
        QFETCH(bool, rettangolo);
        Banco b;
        QSignalSpy chiuso(b.dialogo.get(), &QDialog::finished);
        // Typed before the rectangle is chosen, as that choice hides the field. In the third row
        // the bad text is therefore out of sight when Ok is pressed.
        b.raggio()->setText(testo);
        if (rettangolo)
            b.radio("radioButton_rettangoloinclusione")->click();
        // Leaves a valid change pending too, so the last check can tell that the refusal covers
        // the builds and not just the radius.
        b.spunta("checkBox_generapoligono")->click();
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(chiuso.count(), 0);
        QVERIFY(b.prompter.avvisi.contains(QStringLiteral("Errore nel raggio. I dati non sono stati modificati")));
        // For the hidden row this means that the refusal shows the field again, so the user can
        // see what to correct.
        QVERIFY(!b.raggio()->isHidden());
        // In the third row the dialog shows the rectangle, while the window keeps the single click
        // it started with.
        QCOMPARE(b.win.gPOF.modoSecchiello, int(kSecchielloClickNum));
        QCOMPARE(b.win.gPOF.raggioRiempConSpez, 1000.0);
        QVERIFY(!b.win.gPOX.generaPoligonoMuriAlti);
    }

    void cancelStoresNothing()
    {
        Banco b;
        // One change goes to gPOF and one to gPOX, so both groups of settings are seen to survive
        // Cancel.
        b.radio("radioButton_rettangoloinclusione")->click();
        b.spunta("checkBox_generapoligono")->click();
        b.premi(QDialogButtonBox::Cancel);
        QCOMPARE(b.dialogo->result(), int(QDialog::Rejected));
        QCOMPARE(b.win.gPOF.modoSecchiello, int(kSecchielloClickNum));
        QVERIFY(!b.win.gPOX.generaPoligonoMuriAlti);
    }

    // "Preferenze secchiello" of the bucket button opens the dialog over the window.
    void theBucketMenuOpensIt()
    {
        tavemtest::PrompterProva prompter;
        MainWindow win;
        prompter.avvisi.clear();
        // The callback must be in place before the trigger below, as it is what answers the dialog
        // the action opens.
        tavemtest::RispostaDialogo<DialogParametriSecchiello> risposta([&win](DialogParametriSecchiello* d) {
            QCOMPARE(d->parentWidget(), &win);
            d->findChild<QRadioButton*>(QStringLiteral("radioButton_rettangoloinclusione"))->click();
            auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        win.ui->actionPreferenze_secchiello->trigger();
        QCOMPARE(risposta.risposte, 1);
        // A new window starts on the single click, so the rectangle can only come from the answer
        // given in the dialog.
        QCOMPARE(win.gPOF.modoSecchiello, int(kSecchielloRettangoloNum));
        QVERIFY(prompter.avvisi.isEmpty());
    }
};

TAVEM_TEST(TestParametriSecchiello)

} // namespace
} // namespace tst_parametrisecchiello

#include "tst_parametrisecchiello.moc"
