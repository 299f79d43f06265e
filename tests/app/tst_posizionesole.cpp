// The sun position dialog: the calendar and clock texts, the hours it shows (polar days
// and nights included), the light it makes and where, the places it adds, removes and
// changes (with no place to work on too), the refusals, the settings file written and
// read back, and the commands that open it.
#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "app/paginaluce.h"
#include "core/corsosole.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipolucerec.h"
#include "render/dialogposizionesole.h"
#include "render/tipoolocalita.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cmath>
#include <limits>

namespace tst_posizionesole {
namespace {

// Exercises the sun position dialog from its date and time functions up to the light that Ok
// creates in the window. The helpers find widgets by name, enter a date or a place as a user
// would, and collect the suns on the overlay layer, so a test can compare the scene before and
// after. The dialog works on the window's own data: places, latitude and day change there while it
// is still open, whereas the light and the modified mark come with Ok. For this reason most tests
// use a fresh window, and some open a second dialog on it to see what was kept.
template <class W>
W* campo(QDialog& d, const char* nome)
{
    return d.findChild<W*>(QLatin1String(nome));
}

// Gives sunrise, sunset and length of the day, in the order in which the tests write the expected
// texts, such as 4:34, 19:25, 14:50.
QStringList ore(QDialog& d)
{
    return {campo<QLabel>(d, "label_alba")->text(), campo<QLabel>(d, "label_tramonto")->text(),
            campo<QLabel>(d, "label_duratainsolazione")->text()};
}

void premi(QDialog& d, QDialogButtonBox::StandardButton quale)
{
    // click() works on a dialog that was never shown, which is the case in most of these tests.
    campo<QDialogButtonBox>(d, "buttonBox")->button(quale)->click();
}

// The suns on the overlay layer.
QList<CTipoLuceRec*> luciOverlay(MainWindow& w)
{
    QList<CTipoLuceRec*> luci;
    for (QGraphicsItem* figlio : w.overlayLayer->childItems()) {
        // The type check is what makes the static_cast valid. childItems() follows the stacking
        // order, so among lights of equal z the newest comes last; the tests rely on this when
        // they take last() as the new sun.
        if (eDiTipo(figlio, TYPE_LIGHT))
            luci << static_cast<CTipoLuceRec*>(figlio);
    }
    return luci;
}

// Months count from 0, so 5 is June, while days count from 1.
void sceglieData(QDialog& d, int mese, int giorno, int ora, int minuto)
{
    auto* mesi = campo<QComboBox>(d, "comboBox_mese");
    mesi->setCurrentIndex(mese);
    // setCurrentIndex() does not emit activated, so the signal is raised by name to make the
    // dialog react as it does to a user's choice.
    QMetaObject::invokeMethod(mesi, "activated", Q_ARG(int, mese));
    campo<QSpinBox>(d, "spinBox_giorno")->setValue(giorno);
    campo<QSpinBox>(d, "spinBox_ora")->setValue(ora);
    campo<QSpinBox>(d, "spinBox_minuto")->setValue(minuto);
}

// A new place typed in and added with "+".
void aggiunge(QDialog& d, const QString& nome, const QString& latitudine)
{
    // Both fields are filled before the click, as "+" takes the new place from them.
    campo<QLineEdit>(d, "lineEdit_latitudine")->setText(latitudine);
    campo<QLineEdit>(d, "lineEdit_nome")->setText(nome);
    campo<QPushButton>(d, "pushButton_piu")->click();
}

class TestPosizioneSole : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Months run from 0 to 11 and February has 28 days: 1 March is 31 + 28 + 1 = 60. The day is
    // not checked against its month, so 31 February gives 31 + 31 = 62; a day outside 1 to 31 or a
    // month outside 0 to 11 gives 1.
    void giornoDellAnno_data()
    {
        QTest::addColumn<int>("giorno");
        QTest::addColumn<int>("mese");
        QTest::addColumn<int>("atteso");
        QTest::newRow("1 January") << 1 << 0 << 1;
        QTest::newRow("1 March") << 1 << 2 << 60;
        QTest::newRow("21 June") << 21 << 5 << 172;
        QTest::newRow("31 December") << 31 << 11 << 365;
        QTest::newRow("31 February, not checked") << 31 << 1 << 62;
        QTest::newRow("day 0") << 0 << 3 << 1;
        QTest::newRow("day 32") << 32 << 3 << 1;
        QTest::newRow("month 12") << 5 << 12 << 1;
        QTest::newRow("month -1") << 5 << -1 << 1;
    }
    void giornoDellAnno()
    {
        QFETCH(int, giorno);
        QFETCH(int, mese);
        QFETCH(int, atteso);
        QCOMPARE(GiornoMeseToGiornoAnno(giorno, mese), atteso);
    }

    // Minutes are written without a leading zero, so five past seven is "7:5". A value a rounding
    // error below 5 must not come out as 4:59. 24 is still valid; anything outside 0 to 24 gives
    // "12:0". NaN has its own row because comparisons with it are false, so a plain range test
    // could let it through.
    void oraInTesto_data()
    {
        QTest::addColumn<double>("ora");
        QTest::addColumn<QString>("testo");
        QTest::newRow("7:05") << 7 + 5 / 60.0 << "7:5";
        QTest::newRow("noon") << 12.0 << "12:0";
        QTest::newRow("a hair under 5") << 4.99999999999999 << "5:0";
        QTest::newRow("midnight") << 0.0 << "0:0";
        QTest::newRow("24") << 24.0 << "24:0";
        QTest::newRow("negative") << -0.5 << "12:0";
        QTest::newRow("past 24") << 24.5 << "12:0";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "12:0";
    }
    void oraInTesto()
    {
        QFETCH(double, ora);
        QFETCH(QString, testo);
        QCOMPARE(OraDecToOraMinutoStr(ora), testo);
    }

    // Latitude 40 added with "+", 21 June at 15:00, dial at 90: the hours shown, and Ok
    // makes one sun on the overlay layer, marks the document and stores the settings.
    void okMakesTheSun()
    {
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        QVERIFY(w.overlayLayer);
        // Counted before the dialog exists, so the test does not assume that the overlay starts
        // empty.
        const int prima = int(luciOverlay(w).size());
        DialogPosizioneSole d(&w);
        aggiunge(d, QStringLiteral("Quaranta"), QStringLiteral("40"));
        QCOMPARE(campo<QComboBox>(d, "comboBox_localita")->currentText(), QStringLiteral("Quaranta"));
        // The member holds degrees in spite of its name: 40 is stored as 40.0. Radians come from
        // latitudineInRadianti().
        QCOMPARE(w.gPOF.latitudineRad, 40.0);
        sceglieData(d, 5, 21, 15, 0);
        campo<QDial>(d, "dial_direzione")->setValue(90);
        // The orientation runs against the dial: 360 - 90 = 270. The same 270 is stored at Ok.
        QCOMPARE(campo<QLabel>(d, "label_direzione")->text(), QStringLiteral("270"));
        // The texts drop the seconds, each on its own, so the length is 14:50 although the two
        // times shown are 14:51 apart.
        QCOMPARE(ore(d), (QStringList{"4:34", "19:25", "14:50"}));
        // The place and the latitude have already changed in the window, yet the document counts
        // as modified only once the sun is made.
        QVERIFY(!w.isWindowModified());

        premi(d, QDialogButtonBox::Ok);

        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(f.prompter.avvisi, QStringList());
        const QList<CTipoLuceRec*> luci = luciOverlay(w);
        QCOMPARE(luci.size(), prima + 1);
        CTipoLuceRec* sole = luci.last();
        QCOMPARE(sole->lightType(), int(kDirectionLight));
        // The expected angles are written to two decimals, hence the tolerance of 0.01 degrees.
        QVERIFY2(std::abs(sole->angoloVerticale() - 48.83) < 0.01, qPrintable(QString::number(sole->angoloVerticale())));
        QVERIFY2(std::abs(sole->angoloOrizzontale() - 260.19) < 0.01, qPrintable(QString::number(sole->angoloOrizzontale())));
        QCOMPARE(sole->rotation(), sole->angoloOrizzontale());
        QVERIFY(w.isWindowModified());
        // 21 June is day 151 + 21 = 172. The hour is kept twice, as the whole number 15 and as the
        // decimal 15.0.
        QCOMPARE(w.gPOX.numGiorno, 172);
        QCOMPARE(w.gPOX.numOra, 15);
        QCOMPARE(w.gPOF.oraDecimale, 15.0);
        QCOMPARE(w.gPOX.orientamentoNord, 270.0);
        // A place added with "+" goes to the end of the table, so its index is the size less one.
        QCOMPARE(w.gPOX.ixLatitudine, int(w.localitaLatitudine.size()) - 1);
    }

    // Noon exactly is computed a little past it, on the afternoon side: the rays run
    // east (positive x). Day 80 has a declination just under 0; a stored day outside the
    // year shows as 1 February.
    void noonDeclinationAndStoredDay()
    {
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        // Day 0 lies outside the year. The dialog opens on month index 1 and day 1, which is day
        // 31 + 1 = 32.
        w.gPOX.numGiorno = 0;
        DialogPosizioneSole d(&w);
        QCOMPARE(campo<QComboBox>(d, "comboBox_mese")->currentIndex(), 1);
        QCOMPARE(campo<QSpinBox>(d, "spinBox_giorno")->value(), 1);
        // The corrected day is written to the window as soon as the dialog is built, before any
        // button is pressed.
        QCOMPARE(w.gPOX.numGiorno, 32);

        sceglieData(d, 2, 21, 12, 0);
        // 21 March is day 31 + 28 + 21 = 80.
        QCOMPARE(w.gPOX.numGiorno, 80);
        QVERIFY(std::abs(d.declinazioneGradi() - (-0.40)) < 0.01);
        premi(d, QDialogButtonBox::Ok);
        const QList<CTipoLuceRec*> luci = luciOverlay(w);
        QVERIFY(!luci.isEmpty());
        QVERIFY(luci.last()->getDirection().x() > 0);
        // 12.01 is the hour used in place of an exact 12. The expected height comes from the same
        // solar function, so this checks the hour and the latitude passed to it, not the formula.
        const corsoSole::Posizione sole = corsoSole::posizione(w.gPOF.latitudineInRadianti(), 80, 12.01);
        QVERIFY(std::abs(luci.last()->angoloVerticale() - qRadiansToDegrees(sole.elevazione)) < 1e-3);
    }

    // Past the polar circles the hours follow the sun: a day that never ends, a night
    // that never does.
    void polarDaysAndNights_data()
    {
        QTest::addColumn<QString>("latitudine");
        QTest::addColumn<int>("mese");
        QTest::addColumn<QStringList>("attese");
        // The hours lie evenly around 12. Permanent light counts as 12 hours on either side,
        // giving 0:0 and 24:0; permanent night counts as none, so both ends fall on 12:0. At -80
        // December takes the part of June.
        QTest::newRow("midnight sun") << "80" << 5 << QStringList{"0:0", "24:0", "24:0"};
        QTest::newRow("polar night") << "80" << 11 << QStringList{"12:0", "12:0", "0:0"};
        QTest::newRow("southern midnight sun") << "-80" << 11 << QStringList{"0:0", "24:0", "24:0"};
    }
    void polarDaysAndNights()
    {
        QFETCH(QString, latitudine);
        QFETCH(int, mese);
        QFETCH(QStringList, attese);
        tavemtest::FinestraProva<> f;
        DialogPosizioneSole d(&f.w());
        aggiunge(d, QStringLiteral("Polo"), latitudine);
        sceglieData(d, mese, 21, 10, 0);
        QCOMPARE(ore(d), attese);
    }

    // Latitude 0 and a latitude that does not read: the message, no light, and in the
    // second case nothing stored.
    void refusals()
    {
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        const int prima = int(luciOverlay(w).size());
        {
            // The block ends the first dialog before the second case starts on the same window.
            DialogPosizioneSole d(&w);
            aggiunge(d, QStringLiteral("Equatore"), QStringLiteral("0"));
            premi(d, QDialogButtonBox::Ok);
            // The whole list is compared, so this must be the only message; it begins with the
            // name of the place.
            QCOMPARE(f.prompter.avvisi, QStringList{QStringLiteral("Equatore: La latitudine non deve essere 0")});
        }
        f.prompter.avvisi.clear();
        {
            const qreal ora = w.gPOF.oraDecimale;
            DialogPosizioneSole d(&w);
            campo<QLineEdit>(d, "lineEdit_latitudine")->setText(QStringLiteral("nord"));
            // Leaves a change of time pending in the dialog, so the stored hour compared below
            // shows whether Ok wrote anything.
            campo<QSpinBox>(d, "spinBox_minuto")->setValue(30);
            premi(d, QDialogButtonBox::Ok);
            // The dialog closes as accepted although no light was made; the message is the only
            // sign of the refusal.
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QVERIFY(!f.prompter.avvisi.isEmpty());
            QCOMPARE(f.prompter.avvisi.last(), QStringLiteral("Errore nei dati. La luce non è stata generata"));
            QCOMPARE(w.gPOF.oraDecimale, ora);
        }
        QCOMPARE(luciOverlay(w).size(), prima);
        QVERIFY(!w.isWindowModified());
    }

    // "+", "-" and "Modifica" change the window's table at once; with no place to work on
    // ("-" until the table is empty, a stored index outside it) nothing is indexed.
    void places()
    {
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        const int quanti = int(w.localitaLatitudine.size());
        // Place 1 is edited and then removed, and the test still needs places left in the table
        // after that.
        QVERIFY(quanti > 2);
        w.gPOX.ixLatitudine = 1;
        DialogPosizioneSole d(&w);
        auto* luoghi = campo<QComboBox>(d, "comboBox_localita");
        QCOMPARE(luoghi->count(), quanti);
        QCOMPARE(luoghi->currentIndex(), 1);
        QCOMPARE(campo<QLineEdit>(d, "lineEdit_nome")->text(), w.localitaLatitudine.at(1)->Localita);

        campo<QLineEdit>(d, "lineEdit_latitudine")->setText(QStringLiteral("12.5"));
        campo<QLineEdit>(d, "lineEdit_nome")->setText(QStringLiteral("Altrove"));
        // The change reaches the table, the list and the latitude in use at once, with no Ok.
        campo<QPushButton>(d, "pushButton_modifica")->click();
        QCOMPARE(w.localitaLatitudine.at(1)->Localita, QStringLiteral("Altrove"));
        QCOMPARE(w.localitaLatitudine.at(1)->latititudine, 12.5);
        QCOMPARE(luoghi->itemText(1), QStringLiteral("Altrove"));
        QCOMPARE(w.gPOF.latitudineRad, 12.5);

        campo<QPushButton>(d, "pushButton_meno")->click();
        QCOMPARE(int(w.localitaLatitudine.size()), quanti - 1);
        QCOMPARE(luoghi->count(), quanti - 1);
        // Compares through the current index, so the test does not fix which place gets selected
        // after a removal, only that the name shown belongs to it.
        QCOMPARE(campo<QLineEdit>(d, "lineEdit_nome")->text(), w.localitaLatitudine.at(luoghi->currentIndex())->Localita);

        // quanti - 1 places are left, so the last three clicks fall on an empty table and must do
        // nothing.
        for (int i = 0; i < quanti + 2; ++i)
            campo<QPushButton>(d, "pushButton_meno")->click();
        QVERIFY(w.localitaLatitudine.isEmpty());
        QCOMPARE(luoghi->currentIndex(), -1);
        QVERIFY(campo<QLineEdit>(d, "lineEdit_latitudine")->text().isEmpty());
        campo<QLineEdit>(d, "lineEdit_latitudine")->setText(QStringLiteral("30"));
        // With no place selected there is nothing to change, and the typed latitude must not
        // create one.
        campo<QPushButton>(d, "pushButton_modifica")->click();
        QVERIFY(w.localitaLatitudine.isEmpty());
        premi(d, QDialogButtonBox::Ok);
        // -1 is stored to say that no place is chosen.
        QVERIFY(w.gPOX.ixLatitudine == -1);

        // Opened again on that stored index: no place shown, the dialog works.
        aggiunge(d, QStringLiteral("Uno"), QStringLiteral("33"));
        // The table now holds one place, so 0 is the only valid index and 7 lies outside it.
        w.gPOX.ixLatitudine = 7;
        DialogPosizioneSole altro(&w);
        QCOMPARE(campo<QComboBox>(altro, "comboBox_localita")->count(), 1);
        QCOMPARE(campo<QComboBox>(altro, "comboBox_localita")->currentIndex(), -1);
        // With nothing selected "-" must leave the table alone, even though it has a place to
        // remove.
        campo<QPushButton>(altro, "pushButton_meno")->click();
        QCOMPARE(w.localitaLatitudine.size(), 1);
    }

    // Save writes the sun settings file; Restore Defaults reads it back into the window
    // and the dialog, which stays open.
    void saveAndRestoreDefaults()
    {
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        const QString file = fileImpostazioni::percorsoUtente(QStringLiteral(SUNLIGHT_SAVE));
        // Removes any file left by an earlier run, so its presence after Save proves that Save
        // wrote it. A failed check returns before the removal at the end.
        QFile::remove(file);
        {
            DialogPosizioneSole d(&w);
            aggiunge(d, QStringLiteral("Salvata"), QStringLiteral("47"));
            sceglieData(d, 3, 10, 8, 15);
            premi(d, QDialogButtonBox::Save);
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QVERIFY(QFile::exists(file));
        // Taken after Save, so the count includes the new place and is the one the file must bring
        // back.
        const int quanti = int(w.localitaLatitudine.size());
        DialogPosizioneSole d(&w);
        // One place fewer and another date make the window differ from the file, so that the
        // values checked below can only come from reading it back.
        campo<QPushButton>(d, "pushButton_meno")->click();
        sceglieData(d, 0, 2, 20, 0);
        // Needed for the check below: a dialog that was never shown would not be visible in any
        // case.
        d.show();
        premi(d, QDialogButtonBox::RestoreDefaults);
        QVERIFY(d.isVisible());
        QCOMPARE(int(w.localitaLatitudine.size()), quanti);
        QCOMPARE(w.localitaLatitudine.last()->Localita, QStringLiteral("Salvata"));
        QCOMPARE(campo<QComboBox>(d, "comboBox_localita")->currentText(), QStringLiteral("Salvata"));
        QCOMPARE(campo<QComboBox>(d, "comboBox_mese")->currentIndex(), 3);
        QCOMPARE(campo<QSpinBox>(d, "spinBox_giorno")->value(), 10);
        QCOMPARE(campo<QSpinBox>(d, "spinBox_ora")->value(), 8);
        // 8:15 is 8 + 15 / 60 = 8.25.
        QCOMPARE(w.gPOF.oraDecimale, 8.25);
        QFile::remove(file);
    }

    // "Spengi le altre luci direzionali" switches off every light of the overlay layer,
    // whatever its kind; a light on a floor stays on.
    void switchesOffTheOverlayLights()
    {
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        // A point light on the overlay and a directional one on a floor: the first must go off and
        // the second stay on, so it is the layer that decides and not the kind of light.
        auto* sopra = new CTipoLuceRec(kPointLight, w.overlayLayer);
        auto* piano = new CTipoLuceRec(kDirectionLight, w.currentLayer());
        DialogPosizioneSole d(&w);
        campo<QCheckBox>(d, "checkBox")->setChecked(true);
        premi(d, QDialogButtonBox::Ok);
        QVERIFY(!sopra->accesa());
        QVERIFY(piano->accesa());
        // The new sun stands on the overlay too, but must not be switched off with the others.
        QVERIFY(luciOverlay(w).last()->accesa());
        QVERIFY(w.gPOX.spengiTutteLeLuci);
    }

    // The menu entry and the light page's button open the dialog.
    void commandsOpenTheDialog()
    {
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        const int prima = int(luciOverlay(w).size());
        // The first dialog is cancelled and the second accepted, so one sun in all is expected at
        // the end; the cancelled one must add nothing.
        tavemtest::RispostaDialogo<DialogPosizioneSole> risposta([](DialogPosizioneSole* d) { d->reject(); });
        w.ui->actionGenera_luce_solare->trigger();
        QCOMPARE(risposta.risposte, 1);
        tavemtest::RispostaDialogo<DialogPosizioneSole> ok([](DialogPosizioneSole* d) {
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        // Calls the slot directly, so the light page need not be on screen.
        w.paginaLuce()->on_pushButton_crealuce_clicked();
        QCOMPARE(ok.risposte, 1);
        QCOMPARE(luciOverlay(w).size(), prima + 1);
        QCOMPARE(f.prompter.avvisi, QStringList());
    }
};

TAVEM_TEST(TestPosizioneSole)

} // namespace
} // namespace tst_posizionesole

#include "tst_posizionesole.moc"
