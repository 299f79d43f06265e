// The plan parameters: the scale list, what Ok checks before it stores anything, and the
// labels of every door and window rebuilt at Ok.
#include "Dialog/dialogparampiante.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "scene/labelgraphics.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_parametripiante {
namespace {

// Drives the plan parameters dialog over a real MainWindow and checks what it shows, what Ok
// writes back and which labels it rebuilds. Banco stores two known values, 120 and 500, in the
// window before opening the dialog, so a later comparison can tell a stored field from an
// untouched one. The tests act on the widgets by object name and then read the settings from the
// window. Where a test needs other stored values it sets them on win and calls apri() again, which
// builds a fresh dialog from them.
struct Banco {
    Banco()
    {
        win.gPOE.hMaxMurBassi = 120;
        win.m_scalaVediStratigrafia = 500;
        apri();
    }
    void apri()
    {
        // The new dialog is built before the old one is destroyed by the assignment, so for a
        // moment both exist over the same window.
        dialogo = std::make_unique<DialogParamPiante>(&win);
        dialogo->show();
        // Emptied last, so a test counts just the messages caused by its own actions.
        prompter.avvisi.clear();
    }
    template <class W>
    W* w(const char* nome) const
    {
        // Gives null when no child has both this name and this type. The callers use the result
        // unchecked, so renaming a widget in the form means renaming it here too.
        return dialogo->findChild<W*>(QLatin1String(nome));
    }
    QLineEdit* altezza() const { return w<QLineEdit>("lineEdit"); }
    QLineEdit* scala() const { return w<QLineEdit>("lineEdit_scalastratigrafia"); }
    QComboBox* scale() const { return w<QComboBox>("comboScalaminima"); }
    void premi(QDialogButtonBox::StandardButton tasto) const
    {
        QTest::mouseClick(w<QDialogButtonBox>("buttonBox")->button(tasto), Qt::LeftButton);
    }

    // A 400 cm wall on `piano` with an 80 by 210 door in it.
    CTipoAperturaRec* porta(CTipoLucRec* piano)
    {
        auto* muro = new CTipoMurRec(piano, &win);
        muro->setLine(QLineF(0, 0, 400, 0));
        muro->setSpessP(15, 15);
        muro->setAltezze(270, 270);
        auto* a = new CTipoAperturaRec(muro, &win);
        a->setPortaSI(true);
        a->setDist_abs_extr_1(100);
        a->setLarghezza(80);
        a->setAltezza(210);
        // Comes after the position and the sizes are set, so the wall is updated with the final
        // door.
        muro->updateOpening();
        return a;
    }

    // The order of these members matters. The dialog is built over win and is destroyed before it;
    // the other way round the window could delete the dialog as its child and the unique_ptr would
    // delete it again. The prompter comes first, so it is in place while the window is built and
    // torn down.
    tavemtest::PrompterProva prompter;
    MainWindow win;
    std::unique_ptr<DialogParamPiante> dialogo;
};

// The texts the labels of an opening show; none until a switch asks for them.
QStringList testiEtichette(const CTipoAperturaRec* apertura)
{
    QStringList testi;
    for (QGraphicsItem* figlio : apertura->childItems()) {
        // The cast gives null for children that are not labels. A label with empty text is left
        // out as well, so the result counts measures shown, not label items.
        if (auto* etichetta = dynamic_cast<LabelGraphics*>(figlio)) {
            if (!etichetta->toPlainText().isEmpty())
                testi << etichetta->toPlainText();
        }
    }
    return testi;
}

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the one
// named without it, which then runs once per row. Q_OBJECT in a .cpp file needs the .moc include
// at the end.
class TestParametriPiante : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each entry of the scale list writes its denominator; the list opens on the first
    // whatever the stored scale.
    void theScaleList_data()
    {
        QTest::addColumn<int>("voce");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("scritto");
        // The position in this array is the index in the combo box, 0 to 28, so the order must
        // match the dialog's list.
        const char* const testi[] = {
            "1:10", "1:20", "1:25", "1:50", "1:100", "1:200", "1:500", "1:1000", "1:2000", "1:5000", "1:10000",
            "1\"=1' - 1:12", "1/2\"=1' - 1:24", "1/4\"=1' - 1:48", "3/16\"=1' - 1:64", "1/8\"=1' - 1:96",
            "3/32\"=1' - 1:128", "1/16\"=1' - 1:192", "1\"=10' - 1:120", "1\"=20' - 1:240", "1\"=30' - 1:360",
            "1\"=40' - 1:480", "1\"=50' - 1:600", "1\"=100' - 1:1200", "1\"=200' - 1:2400", "1\"=400' - 1:4800",
            "1\"=800' - 1:9600", "1\"=1/2 mi  - 1:31680", "1\"=1mi - 1:63360"};
        int voce = 0;
        for (const char* testo : testi) {
            const QString t = QString::fromUtf8(testo);
            // Takes what follows the last colon: "1/4"=1' - 1:48" gives "48" and "1:500" gives
            // "500".
            QTest::addRow("%d", voce) << voce << t << t.mid(t.lastIndexOf(QLatin1Char(':')) + 1);
            ++voce;
        }
    }
    void theScaleList()
    {
        QFETCH(int, voce);
        QFETCH(QString, testo);
        QFETCH(QString, scritto);
        Banco b;
        // Ties the table to the dialog: an entry added to the list but not to the table fails
        // here.
        QCOMPARE(b.scale()->count(), 29);
        QCOMPARE(b.scale()->currentText(), QStringLiteral("1:10"));
        QCOMPARE(b.scale()->itemText(voce), testo);
        // Setting the index from code does not emit activated, which stands for a choice by the
        // user, so the signal is emitted directly.
        Q_EMIT b.scale()->activated(voce);
        QCOMPARE(b.scala()->text(), scritto);
    }

    // The valid entries are 0 to 28, so 29 is the first past the end; -1 is what a combo box
    // reports with nothing selected.
    void anEntryOutsideTheListWrites100()
    {
        QCOMPARE(DialogParamPiante::denominatoreScala(29), 100);
        QCOMPARE(DialogParamPiante::denominatoreScala(-1), 100);
    }

    void opensOnTheStoredValues()
    {
        // The first dialog is already open when the flags change, hence the second apri(). Both
        // true and false are used, so a box tied to the wrong flag shows up.
        Banco b;
        b.win.gPOF.hlPorVis = true;
        b.win.gPOF.hlFinVis = false;
        b.win.gPOE.dsPorFinVis = true;
        b.win.m_stampaStratigrafia = false;
        b.apri();
        // The expected text comes from the window's own formatter, so the check does not depend on
        // the unit or the decimals in force.
        QCOMPARE(b.altezza()->text(), b.win.FormatLunghezza().formatReal(120));
        QCOMPARE(b.scala()->text(), b.win.FormatCoefficienti().formatReal(500));
        QVERIFY(b.w<QCheckBox>("checkBox_larghezzaaltezzaporte")->isChecked());
        QVERIFY(!b.w<QCheckBox>("checkBox_larghezzaazltezzafinestre")->isChecked());
        QVERIFY(b.w<QCheckBox>("checkBox_davanzalearea")->isChecked());
        QVERIFY(!b.w<QCheckBox>("checkBox_stampastratigrafia")->isChecked());
    }

    // A typed expression is taken as its value.
    void okStoresTheFields()
    {
        Banco b;
        // Starting from false makes the single click below end on true.
        b.win.gPOF.bdFinVis = false;
        b.apri();
        b.scala()->setText(QStringLiteral("2*100"));
        b.altezza()->setText(QStringLiteral("150"));
        b.w<QCheckBox>("checkBox_bdFinVis")->click();
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.dialogo->result(), int(QDialog::Accepted));
        QCOMPARE(b.win.m_scalaVediStratigrafia, 200.0);
        QCOMPARE(b.win.gPOE.hMaxMurBassi, 150.0);
        QVERIFY(b.win.gPOF.bdFinVis);
    }

    // Either field bad: its message, the dialog stays open, and nothing is stored, not
    // even the other, good field.
    void aBadFieldStoresNothing_data()
    {
        QTest::addColumn<QString>("altezza");
        QTest::addColumn<QString>("scala");
        QTest::newRow("scale 0") << QStringLiteral("150") << QStringLiteral("0");
        QTest::newRow("scale negative") << QStringLiteral("150") << QStringLiteral("-50");
        QTest::newRow("scale not a number") << QStringLiteral("150") << QStringLiteral("cento");
        QTest::newRow("height not a number") << QStringLiteral("alto") << QStringLiteral("200");
    }
    void aBadFieldStoresNothing()
    {
        QFETCH(QString, altezza);
        QFETCH(QString, scala);
        Banco b;
        // Read before the click below, which leaves a third change pending: a partial store would
        // show in the flag even where the numbers stay put.
        const bool linee = b.win.gPOF.bdPorteVis;
        // finished is emitted on both accept and reject, so a count of 0 means the dialog has not
        // closed either way.
        QSignalSpy chiuso(b.dialogo.get(), &QDialog::finished);
        b.altezza()->setText(altezza);
        b.scala()->setText(scala);
        b.w<QCheckBox>("checkBox_bdPorteVis")->click();
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(chiuso.count(), 0);
        QCOMPARE(b.prompter.avvisi.size(), 1);
        // 120 and 500 are Banco's starting values. The good field of a row holds 150 or 200, so
        // storing it alone would fail one of these two checks.
        QCOMPARE(b.win.gPOE.hMaxMurBassi, 120.0);
        QCOMPARE(b.win.m_scalaVediStratigrafia, 500.0);
        QCOMPARE(b.win.gPOF.bdPorteVis, linee);
    }

    // The build-up group follows the wall page's; hidden, its values go back unchanged.
    void theBuildUpGroupFollowsTheWallPage()
    {
        Banco b;
        QVERIFY(!b.w<QGroupBox>("groupBox_stratigrafie")->isHidden());
        // Hidden before apri(), because the new dialog takes the state of its own group from the
        // wall page.
        b.win.ui->groupBox_stratigrafiamuro->hide();
        b.win.m_vediStratigrafia = false;
        b.apri();
        QVERIFY(b.w<QGroupBox>("groupBox_stratigrafie")->isHidden());
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.win.m_scalaVediStratigrafia, 500.0);
        QVERIFY(!b.win.m_vediStratigrafia);
    }

    // Ok rebuilds the labels of the doors of every floor, also with no switch changed;
    // Cancel rebuilds none. The measures are switched on behind the doors' back, so
    // only a rebuild shows them.
    void okRebuildsTheLabelsOfEveryFloor()
    {
        Banco b;
        QVERIFY(b.win.mainHdl.size() >= 2);
        // The doors stand on two different floors, so a rebuild limited to one floor would leave
        // one of them without labels.
        CTipoAperturaRec* primo = b.porta(b.win.mainHdl.at(0));
        CTipoAperturaRec* secondo = b.porta(b.win.mainHdl.at(1));
        QVERIFY(testiEtichette(primo).isEmpty());
        b.win.gPOF.hlPorVis = true;

        b.apri();
        b.premi(QDialogButtonBox::Cancel);
        // Still empty after opening and cancelling, so the labels found later come from Ok alone.
        QVERIFY(testiEtichette(primo).isEmpty());
        QVERIFY(testiEtichette(secondo).isEmpty());

        b.apri();
        b.premi(QDialogButtonBox::Ok);
        // With this one switch on, two texts are expected per door.
        QCOMPARE(testiEtichette(primo).size(), 2);
        QCOMPARE(testiEtichette(secondo).size(), 2);
    }

    // "Parametri Piante ..." of the View menu opens the dialog over the window.
    void theViewMenuOpensIt()
    {
        tavemtest::PrompterProva prompter;
        MainWindow win;
        prompter.avvisi.clear();
        tavemtest::RispostaDialogo<DialogParamPiante> risposta([&win](DialogParamPiante* d) {
            // A failing QCOMPARE returns from the lambda only, not from the test, and Ok is then
            // not clicked.
            QCOMPARE(d->parentWidget(), &win);
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit_scalastratigrafia"))->setText(QStringLiteral("75"));
            auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        win.ui->actionParametri_Piante->trigger();
        // Shows that the callback ran; without it the checks inside the lambda could be skipped
        // unnoticed.
        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(win.m_scalaVediStratigrafia, 75.0);
        QVERIFY(prompter.avvisi.isEmpty());
    }
};

TAVEM_TEST(TestParametriPiante)

} // namespace
} // namespace tst_parametripiante

#include "tst_parametripiante.moc"
