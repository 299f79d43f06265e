// The unit formatter: values shown in every unit, feet and fractional inches both ways,
// typed arithmetic (and what it must refuse), integer entries and the range checks with
// the boxes they show.
#include "app/mainwindow.h"
#include "core/formatter.h"
#include "core/prompter.h"
#include "tests/testrunner.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidgetItem>
#include <QTest>

#include <cmath>

namespace tst_formatter {
namespace {

// Remembers every box instead of showing it: "text" for an alert, "text|informative
// text" for a box with details.
class RecordingPrompter : public Prompter
{
public:
    // Carries no bar, so an expected text without one also proves that the box came through this
    // method and not through alertWithDetail().
    void alert(const QString& message) override { messages.append(message); }
    void alertWithDetail(const QString& text, const QString& informativeText) override
    {
        messages.append(text + QLatin1Char('|') + informativeText);
    }
    // Kept in the order shown. Tests compare the entire list, so a surplus box fails them just as
    // a missing one does.
    QStringList messages;
};

// How a test case configures its formatter.
enum class Grandezza { Lunghezza, Area, Volume, Gradi, Gon };

// A formatter for one kind of quantity in `unita`, writing a point, so that the expected
// texts do not depend on the machine's locale.
MyFormatter formatter(Grandezza grandezza, MyFormatter::UnitOfMeasure unita, int decimali = 2,
                      int campo = 0)
{
    // Starts from the defaults; whatever the switch does not touch stays as the constructor left
    // it.
    MyFormatter f;
    switch (grandezza) {
    case Grandezza::Lunghezza:
        // Choosing a unit also sets the conversion factor from centimetres, which is why three
        // setters exist: metres take 0.01 for lengths, 0.0001 for areas and 0.000001 for volumes.
        f.setUnitaDiMisura(unita);
        break;
    case Grandezza::Area:
        f.setUnitaDiMisuraArea(unita);
        break;
    case Grandezza::Volume:
        f.setUnitaDiMisuraVolume(unita);
        break;
    case Grandezza::Gradi:
        // The angle cases ignore `unita`; the rows that use them pass centimetres just to fill the
        // argument.
        f.setUnitaAngoli(MyFormatter::ksessadecimali);
        break;
    case Grandezza::Gon:
        f.setUnitaAngoli(MyFormatter::kcentesimali);
        break;
    }
    // With feet and fractional inches this number is no count of decimals but the index of the
    // fraction step, see feetOutput_data().
    f.setNumeroDecimali(decimali);
    f.setCampo(campo);
    f.setSeparatoreDecimaleUscita(QLatin1Char('.'));
    return f;
}

// Shortcut for lengths. For kpiediFraz the default 2 means eighths of an inch.
MyFormatter lunghezze(MyFormatter::UnitOfMeasure unita, int decimali = 2)
{
    return formatter(Grandezza::Lunghezza, unita, decimali);
}

// Expected centimetres for a length in feet and inches. The constants convert from centimetres,
// hence the division: 5 feet and 3.5 inches give 152.4 + 8.89 = 161.29.
qreal piediPollici(qreal piedi, qreal pollici)
{
    return piedi / kcm2feet + pollici / kcm2inch;
}

// The bar is the one RecordingPrompter puts between text and details, so these two come from a box
// with details.
const QString kErroreEspressione =
    QStringLiteral("errore espressione algebrica|Non è un numero o è infinito");
// Shown for text that is no integer at all; a number merely too long for an int gets a range
// message instead, see lineEditToInt_data().
const QString kErroreIntero = QStringLiteral("errore|Non è un numero intero");
// Plain alert without details, used for feet notation that fits none of the specific messages.
const QString kErrorePiediGenerico =
    QStringLiteral("Errore di interpretazione piedi e pollici frazionari");

class TestFormatter : public QObject
{
    Q_OBJECT

    RecordingPrompter m_prompter;

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so every row
    // starts with an empty list and the recorder in place.
    void init()
    {
        m_prompter.messages.clear();
        Prompter::install(&m_prompter);
    }
    // Runs after a failed row as well. The recorder is a member of this object, so the pointer to
    // it must not stay installed once the tests are over.
    void cleanup() { Prompter::install(nullptr); }

    // ---- Output --------------------------------------------------------------------------

    void formatReal_data()
    {
        // The rows below stream their values in exactly this column order and with these types; a
        // plain string literal is stored as QString.
        QTest::addColumn<Grandezza>("grandezza");
        QTest::addColumn<MyFormatter::UnitOfMeasure>("unita");
        QTest::addColumn<int>("decimali");
        QTest::addColumn<int>("campo");
        QTest::addColumn<qreal>("valore");
        QTest::addColumn<QString>("testo");

        const auto L = Grandezza::Lunghezza;
        const auto A = Grandezza::Area;
        const auto V = Grandezza::Volume;
        // Values come in centimetres: 150 times 10 gives 1500 millimetres.
        QTest::newRow("mm") << L << MyFormatter::kmillimetri << 2 << 0 << 150.0 << "1500.00";
        // The field width counts the whole text: three characters after five blanks make eight.
        QTest::newRow("cm width 8") << L << MyFormatter::kcentimetri << 1 << 8 << 2.5 << "     2.5";
        QTest::newRow("m") << L << MyFormatter::kmetri << 2 << 0 << 150.0 << "1.50";
        QTest::newRow("km") << L << MyFormatter::kchilometri << 3 << 0 << 150000.0 << "1.500";
        QTest::newRow("inch") << L << MyFormatter::kpollici << 2 << 0 << 2.54 << "1.00";
        QTest::newRow("decimal feet") << L << MyFormatter::kpiedi << 3 << 0 << 30.48 << "1.000";
        QTest::newRow("cm rounded") << L << MyFormatter::kcentimetri << 2 << 0 << 1.006 << "1.01";
        QTest::newRow("cm no decimals") << L << MyFormatter::kcentimetri << 0 << 0 << 7.6 << "8";
        QTest::newRow("cm negative") << L << MyFormatter::kcentimetri << 1 << 0 << -12.34 << "-12.3";
        // The width is a minimum: a text of six characters in a field of two is written in full,
        // not cut.
        QTest::newRow("cm width smaller than text")
            << L << MyFormatter::kcentimetri << 2 << 2 << 123.0 << "123.00";
        QTest::newRow("mm2") << A << MyFormatter::kmillimetri << 2 << 0 << 1.0 << "100.00";
        QTest::newRow("cm2") << A << MyFormatter::kcentimetri << 2 << 0 << 1.0 << "1.00";
        // Square centimetres divided by 10000 give 1.2345, rounded to two decimals.
        QTest::newRow("m2") << A << MyFormatter::kmetri << 2 << 0 << 12345.0 << "1.23";
        QTest::newRow("km2") << A << MyFormatter::kchilometri << 1 << 0 << 1e10 << "1.0";
        // One square inch is 2.54 squared, 6.4516 square centimetres; the foot rows use powers of
        // 30.48 in the same way.
        QTest::newRow("sqinch") << A << MyFormatter::kpollici << 2 << 0 << 6.4516 << "1.00";
        QTest::newRow("sqfeet") << A << MyFormatter::kpiedi << 2 << 0 << 929.0304 << "1.00";
        QTest::newRow("mm3") << V << MyFormatter::kmillimetri << 2 << 0 << 1.0 << "1000.00";
        QTest::newRow("cm3") << V << MyFormatter::kcentimetri << 0 << 0 << 5.0 << "5";
        QTest::newRow("m3") << V << MyFormatter::kmetri << 2 << 0 << 1e6 << "1.00";
        QTest::newRow("km3") << V << MyFormatter::kchilometri << 2 << 0 << 1e15 << "1.00";
        QTest::newRow("cubinch") << V << MyFormatter::kpollici << 2 << 0 << 16.387064 << "1.00";
        QTest::newRow("cubfeet") << V << MyFormatter::kpiedi << 2 << 0 << 28316.846592 << "1.00";
        QTest::newRow("degrees") << Grandezza::Gradi << MyFormatter::kcentimetri << 4 << 0 << 90.0
                                 << "90.0000";
        // A right angle is 100 gon: 90 times 200/180.
        QTest::newRow("gon") << Grandezza::Gon << MyFormatter::kcentimetri << 2 << 0 << 90.0
                             << "100.00";
    }
    void formatReal()
    {
        QFETCH(Grandezza, grandezza);
        QFETCH(MyFormatter::UnitOfMeasure, unita);
        QFETCH(int, decimali);
        QFETCH(int, campo);
        QFETCH(qreal, valore);
        QFETCH(QString, testo);
        const MyFormatter f = formatter(grandezza, unita, decimali, campo);
        QCOMPARE(f.formatReal(valore), testo);
    }

    void formatRealWithItsOwnWidthAndDecimals()
    {
        const MyFormatter f = lunghezze(MyFormatter::kmetri, 2);
        // 150 cm are 1.500 m with three decimals, five characters, so two blanks fill the width of
        // 7. Both arguments take the place of the formatter's own settings for this call.
        QCOMPARE(f.formatReal(150, 7, 3), QStringLiteral("  1.500"));
        QCOMPARE(f.numeroDecimali(), 2); // the call changes nothing
    }

    void theSameValueFollowsEverySettingThatShapesIt()
    {
        // One value written again and again, each time under one setting changed: what
        // was written before never stands in for the text the settings now ask for.
        struct Caso {
            // Value before the factor is applied; `testo` is the text expected after scaling,
            // rounding and padding.
            qreal valore;
            int campo;
            int decimali;
            char separatore;
            qreal fattore;
            QString testo;
        };
        // The order matters. Rows two to five each change one setting of the first; the sixth
        // reaches 27.10 with another value and factor, and the seventh returns to the first.
        // Positive and negative zero stand next to each other so that a text kept under a
        // comparison with == would be caught.
        const Caso casi[] = {
            {2.71, 0, 2, '.', 1, QStringLiteral("2.71")},
            {2.71, 6, 2, '.', 1, QStringLiteral("  2.71")},
            {2.71, 0, 1, '.', 1, QStringLiteral("2.7")},
            {2.71, 0, 2, ',', 1, QStringLiteral("2,71")},
            {2.71, 0, 2, '.', 10, QStringLiteral("27.10")},
            {27.1, 0, 2, '.', 1, QStringLiteral("27.10")},
            {2.71, 0, 2, '.', 1, QStringLiteral("2.71")},
            // Zero and negative zero compare equal, yet may be written apart.
            {0.0, 0, 2, '.', 1, QStringLiteral("%1").arg(0.0, 0, 'f', 2)},
            {-0.0, 0, 2, '.', 1, QStringLiteral("%1").arg(-0.0, 0, 'f', 2)},
            {0.0, 0, 2, '.', 1, QStringLiteral("%1").arg(0.0, 0, 'f', 2)},
        };
        for (const Caso& caso : casi) {
            // A new formatter for each case: text carried over from one row to the next would have
            // to come from state shared between formatters, and that is caught here too.
            MyFormatter f;
            f.setCampo(caso.campo);
            f.setNumeroDecimali(caso.decimali);
            f.setSeparatoreDecimaleUscita(QLatin1Char(caso.separatore));
            f.setFattoreConversione(caso.fattore);
            QCOMPARE(f.formatReal(caso.valore), caso.testo);
            // The same settings passed as arguments must give the same text as those stored in the
            // formatter.
            QCOMPARE(f.formatReal(caso.valore, caso.campo, caso.decimali), caso.testo);
        }
    }

    void anglesKeepTheUnitOfMeasure()
    {
        // The metres passed here are not used by the gon case, so the unit stays at the default
        // centimetres while the factor becomes that of the angle.
        const MyFormatter f = formatter(Grandezza::Gon, MyFormatter::kmetri);
        QCOMPARE(f.unitaDiMisura(), MyFormatter::kcentimetri);
        QCOMPARE(f.unitaMisuraAngoli(), MyFormatter::kcentesimali);
        QCOMPARE(f.fattoreConversione(), 200.0 / 180.0);
    }

    void formatInt()
    {
        MyFormatter f;
        // Without a field width nothing is padded.
        QCOMPARE(f.formatInt(-42), QStringLiteral("-42"));
        f.setCampo(5);
        QCOMPARE(f.formatInt(42), QStringLiteral("   42"));
        f.setFattoreConversione(10); // integers take no factor
        QCOMPARE(f.formatInt(42), QStringLiteral("   42"));
    }

    void decimalSeparator()
    {
        // Written as the system locale has it unless set otherwise.
        MyFormatter f;
        // Compares just the first character of the system's decimal point, as the formatter writes
        // a single one.
        QCOMPARE(QString(f.separatoreDecimaleUscita()), QLocale::system().decimalPoint().left(1));
        f.setUnitaDiMisura(MyFormatter::kmillimetri);
        f.setSeparatoreDecimaleUscita(QLatin1Char(','));
        QCOMPARE(f.formatReal(150), QStringLiteral("1500,00"));
        // Typed text takes both the comma and the point, whatever the output writes.
        qreal cm = 0;
        QVERIFY(f.stringToReal(QStringLiteral("1500,5"), cm));
        // Reading undoes the conversion: 1500.5 mm divided by 10 are 150.05 cm.
        QCOMPARE(cm, 150.05);
        QVERIFY(f.stringToReal(QStringLiteral("1500.5"), cm));
        QCOMPARE(cm, 150.05);
    }

    void unitLabels_data()
    {
        // The unit travels as int so that a row can hold 99, which names no unit.
        QTest::addColumn<int>("unita");
        QTest::addColumn<QString>("lunghezza");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("volume");
        // Built with the same tr() context the labels are expected to use, so the test holds under
        // a loaded translation as well.
        const QString utente = QObject::tr("unità di misura utente");
        const QString fraz = QObject::tr("piedi fraz");
        QTest::newRow("user") << 0 << utente << utente << utente;
        QTest::newRow("mm") << 1 << "mm" << "mm2" << "mm3";
        QTest::newRow("cm") << 2 << "cm" << "cm2" << "cm3";
        QTest::newRow("m") << 3 << "m" << "m2" << "m3";
        QTest::newRow("km") << 4 << "km" << "km2" << "km3";
        QTest::newRow("inch") << 5 << "inch" << "sqinch" << "cubinch";
        QTest::newRow("feet") << 6 << "feet" << "sqfeet" << "cubfeet";
        QTest::newRow("feet and fractions") << 7 << fraz << fraz << fraz;
        // An undefined unit gives an empty label; a null and an empty QString compare equal.
        QTest::newRow("undefined") << 99 << QString() << QString() << QString();
    }
    void unitLabels()
    {
        QFETCH(int, unita);
        QFETCH(QString, lunghezza);
        QFETCH(QString, area);
        QFETCH(QString, volume);
        MyFormatter f;
        // Setting the length unit is enough: the area and volume labels are derived from that same
        // unit, whatever factor is in force.
        f.setUnitaDiMisura(MyFormatter::UnitOfMeasure(unita));
        QCOMPARE(f.unitaDiMisuraStr(), lunghezza);
        QCOMPARE(f.unitaDiMisuraStrArea(), area);
        QCOMPARE(f.unitaDiMisuraStrVolume(), volume);
    }

    void unitsWithoutFactorKeepTheOwnersFactor_data()
    {
        QTest::addColumn<int>("unita");
        QTest::newRow("user") << 0;
        QTest::newRow("feet and fractions") << 7;
        QTest::newRow("undefined") << 99;
    }
    // For these units there is no factor to derive, so each of the three setters has to leave the
    // one set by the owner.
    void unitsWithoutFactorKeepTheOwnersFactor()
    {
        QFETCH(int, unita);
        const auto u = MyFormatter::UnitOfMeasure(unita);
        // None of the units with a factor of their own uses 0.5, so an overwritten factor cannot
        // go unnoticed.
        constexpr qreal kFattoreUtente = 0.5;
        MyFormatter f;
        // Set before the unit, because it is the unit setters that could replace it.
        f.setFattoreConversione(kFattoreUtente);
        f.setUnitaDiMisura(u);
        QCOMPARE(f.fattoreConversione(), kFattoreUtente);
        f.setUnitaDiMisuraArea(u);
        QCOMPARE(f.fattoreConversione(), kFattoreUtente);
        f.setUnitaDiMisuraVolume(u);
        QCOMPARE(f.fattoreConversione(), kFattoreUtente);
        // Even the undefined value 99 is stored as given.
        QCOMPARE(int(f.unitaDiMisura()), unita);
    }

    // ---- Feet and fractional inches --------------------------------------------------------

    void feetOutput_data()
    {
        // The fraction is cut, not rounded, to the step. 100 cm are 39.370 inches, or 3 feet and
        // 3.370 inches; in eighths 0.370 is 2.96 steps, cut to 2/8 and reduced to 1/4.
        QTest::addColumn<qreal>("cm");
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("testo");
        QTest::newRow("zero") << 0.0 << 2 << 0 << "0'";
        // Less than one inch leaves a blank before the fraction; feetInput_data() checks that this
        // form reads back.
        QTest::newRow("half inch") << 1.27 << 2 << 0 << " 1/2\"";
        QTest::newRow("one inch") << 2.54 << 2 << 0 << "1\"";
        QTest::newRow("one foot") << 30.48 << 2 << 0 << "1'";
        QTest::newRow("ten feet") << 304.8 << 2 << 0 << "10'";
        QTest::newRow("feet inches half") << 39.37 << 2 << 0 << "1' 3 1/2\"";
        QTest::newRow("quarter, eighths") << 100.0 << 2 << 0 << "3' 3 1/4\"";
        // Index 0 means halves: 0.370 inch is less than one step, so no fraction is written.
        QTest::newRow("halves") << 100.0 << 0 << 0 << "3' 3\"";
        QTest::newRow("quarters") << 100.0 << 1 << 0 << "3' 3 1/4\"";
        // With sixteenths 0.370 inch is 5.92 steps and becomes 5/16; with thirty-seconds it is
        // 11.84 steps and becomes 11/32.
        QTest::newRow("sixteenths") << 100.0 << 3 << 0 << "3' 3 5/16\"";
        QTest::newRow("thirty-seconds") << 100.0 << 4 << 0 << "3' 3 11/32\"";
        // An index outside 0 to 4 falls back to eighths.
        QTest::newRow("unknown index: eighths") << 100.0 << 9 << 0 << "3' 3 1/4\"";
        // The text has nine characters, so two blanks bring it to the width of 11.
        QTest::newRow("width") << 100.0 << 2 << 11 << "  3' 3 1/4\"";
        // One sign stands in front and covers feet, inches and fraction together.
        QTest::newRow("negative") << -39.37 << 2 << 0 << "-1' 3 1/2\"";
        // The sign takes the place of the leading blank that the positive text has.
        QTest::newRow("negative under a foot") << -1.27 << 2 << 0 << "-1/2\"";
        // 0.1 cm is about 0.04 inch, below one eighth; nothing is left after cutting, so the sign
        // has to go too.
        QTest::newRow("negative under the step") << -0.1 << 2 << 0 << "0'";
    }
    void feetOutput()
    {
        QFETCH(qreal, cm);
        QFETCH(int, indice);
        QFETCH(int, campo);
        QFETCH(QString, testo);
        // The index goes in as the number of decimals, while the width is handed straight to the
        // call below.
        const MyFormatter f = lunghezze(MyFormatter::kpiediFraz, indice);
        QCOMPARE(f.CmToPolliciFraz(cm, campo), testo);
    }

    void feetModeIgnoresTheFactor()
    {
        MyFormatter f = lunghezze(MyFormatter::kpiediFraz);
        // Set after the unit, which would otherwise replace it. Feet and inches are worked out
        // from centimetres directly, so this factor must have no effect.
        f.setFattoreConversione(kcmq2mq); // as an area formatter would have it
        f.setCampo(4);
        QCOMPARE(f.formatReal(30.48), QStringLiteral("  1'"));
        // The width 0 replaces the stored 4. The 5 in place of the decimals makes no difference
        // for an exact foot, which has no fraction to show.
        QCOMPARE(f.formatReal(30.48, 0, 5), QStringLiteral("1'"));
    }

    void feetInput_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qreal>("cm");
        QTest::addColumn<QString>("messaggio");

        const QString nessuno;
        // A number without any mark counts as feet: 12 gives 365.76 cm.
        QTest::newRow("plain number is feet") << "12" << true << piediPollici(12, 0) << nessuno;
        QTest::newRow("decimal feet") << "1.5'" << true << piediPollici(1.5, 0) << nessuno;
        QTest::newRow("feet inches fraction")
            << "5' 3 1/2\"" << true << piediPollici(5, 3.5) << nessuno;
        QTest::newRow("feet inches") << "5' 3\"" << true << piediPollici(5, 3) << nessuno;
        QTest::newRow("inches fraction") << "3 1/2\"" << true << piediPollici(0, 3.5) << nessuno;
        QTest::newRow("feet fraction") << "5'1/2\"" << true << piediPollici(5, 0.5) << nessuno;
        QTest::newRow("leading blank fraction") << " 1/2\"" << true << piediPollici(0, 0.5) << nessuno;
        QTest::newRow("zero") << "0'" << true << 0.0 << nessuno;
        // Empty text reads as zero at this level; lineEditToReal() is the one that refuses an
        // emptied field.
        QTest::newRow("empty") << "" << true << 0.0 << nessuno;
        // The sign covers the entire length: -(152.4 + 7.62) = -160.02 cm, not minus five feet
        // plus three inches.
        QTest::newRow("negative whole length")
            << "-5' 3\"" << true << -piediPollici(5, 3) << nessuno;
        QTest::newRow("negative fraction") << "-1/2\"" << true << -piediPollici(0, 0.5) << nessuno;

        // The rows from here to the zero denominator each have a message of their own, compared
        // letter by letter, accents included.
        QTest::newRow("second foot mark") << "3''" << false << 0.0 << "Errore: doppio carattere (')";
        QTest::newRow("second inch mark")
            << "3\"\"" << false << 0.0 << "Errore: doppio carattere (\")";
        QTest::newRow("second slash")
            << "1/2/3\"" << false << 0.0 << "Errore: doppio carattere FRAZIONE (/)";
        QTest::newRow("foot mark after slash")
            << "1/2\" 5'" << false << 0.0
            << "Errore: simbolo apice (') cioé piedi DOPO il carattere frazione (/)";
        QTest::newRow("slash without inch mark")
            << "1/2" << false << 0.0
            << "Errore: manca simbolo dei Pollici (\") nella parte frazionaria";
        QTest::newRow("inch mark before slash")
            << "3\" 1/2" << false << 0.0
            << "Errore: il simbolo dei Pollici (\") é PRIMA della parte frazionaria";
        QTest::newRow("zero denominator") << "1/0\"" << false << 0.0 << "Errore: il denominatore é = 0";

        // Texts whose digits would otherwise be dropped or misread.
        QTest::newRow("sign alone") << "-" << false << 0.0 << kErrorePiediGenerico;
        QTest::newRow("not a number") << "abc" << false << 0.0 << kErrorePiediGenerico;
        // Without a mark the 3 could be taken for anything, so the text is refused rather than
        // read as 5 feet.
        QTest::newRow("inches without mark") << "5' 3" << false << 0.0 << kErrorePiediGenerico;
        QTest::newRow("text after inches") << "5' 3\" x" << false << 0.0 << kErrorePiediGenerico;
        QTest::newRow("sign inside") << "5' -3\"" << false << 0.0 << kErrorePiediGenerico;
        QTest::newRow("inches before feet") << "3\" 5'" << false << 0.0 << kErrorePiediGenerico;
        QTest::newRow("blank inside a number") << "1 2'" << false << 0.0 << kErrorePiediGenerico;
        // Feet notation takes the point alone, unlike the other units, where stringToReal()
        // accepts a comma as well.
        QTest::newRow("comma") << "1,5'" << false << 0.0 << kErrorePiediGenerico;
        QTest::newRow("no numerator") << "5' /2\"" << false << 0.0 << kErrorePiediGenerico;
        // 1e400 is beyond the range of a double, so it must be refused and not become an infinite
        // length.
        QTest::newRow("infinite feet") << "1e400'" << false << 0.0 << kErrorePiediGenerico;
    }
    void feetInput()
    {
        QFETCH(QString, testo);
        QFETCH(bool, ok);
        QFETCH(qreal, cm);
        QFETCH(QString, messaggio);
        const MyFormatter f = lunghezze(MyFormatter::kpiediFraz);
        // Starts at -1 so that the comparison below proves the result was written: in feet
        // notation a refused text sets it to 0.
        qreal letto = -1;
        QCOMPARE(f.stringToReal(testo, letto), ok);
        QCOMPARE(letto, cm);
        // Exactly one box for each refused text, none for an accepted one.
        const QStringList attesi = messaggio.isEmpty() ? QStringList() : QStringList { messaggio };
        QCOMPARE(m_prompter.messages, attesi);
    }

    void feetNotationErrorWithoutMessage()
    {
        const MyFormatter f = lunghezze(MyFormatter::kpiediFraz);
        qreal cm = -1;
        // The last argument turns the message off; the refusal and the result of 0 remain.
        QVERIFY(!f.PolliciFrazToCm(QStringLiteral("1/0\""), cm, false));
        QCOMPARE(cm, 0.0);
        QVERIFY(m_prompter.messages.isEmpty());
    }

    // Every text the formatter writes reads back to the value it shows.
    void feetRoundTrip_data()
    {
        QTest::addColumn<int>("indice");
        // The five indexes stand for steps from a half down to a thirty-second of an inch.
        for (int indice = 0; indice <= 4; ++indice)
            QTest::newRow(qPrintable(QStringLiteral("index %1").arg(indice))) << indice;
    }
    void feetRoundTrip()
    {
        QFETCH(int, indice);
        const MyFormatter f = lunghezze(MyFormatter::kpiediFraz, indice);
        // Mixes exact lengths such as 39.37 with ones that fall between two steps, and repeats
        // some with a minus sign.
        const qreal valori[] = { 0, 0.5, 1.27, 2.54, 30.48, 39.37, 100, 304.8, 1234.567,
                                 -39.37, -1.27, -100, -1234.567 };
        for (qreal v : valori) {
            const QString testo = f.CmToPolliciFraz(v, 0);
            qreal cm = 0;
            QVERIFY2(f.PolliciFrazToCm(testo, cm, true), qPrintable(testo));
            // The texts are compared, not the lengths: writing cuts the value to a step, so the
            // length read back is the one shown and must give the same text again.
            QCOMPARE(f.CmToPolliciFraz(cm, 0), testo);
            // What is shown never lies more than one step of the fraction from the value.
            const qreal passoCm = 1.0 / (2 << indice) / kcm2inch;
            // The step runs from 1/2 inch, 1.27 cm, for index 0 to 1/32 inch, about 0.08 cm, for
            // index 4. Since 2 << indice is the denominator, dividing by kcm2inch turns the step
            // into centimetres.
            QVERIFY2(std::fabs(cm - v) <= passoCm, qPrintable(testo));
        }
        QVERIFY(m_prompter.messages.isEmpty());
    }

    // ---- Typed arithmetic ------------------------------------------------------------------

    void stringToReal_data()
    {
        QTest::addColumn<MyFormatter::UnitOfMeasure>("unita");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qreal>("cm");

        const auto cm = MyFormatter::kcentimetri;
        // No text at all is 0, while the row with blanks alone further down is refused.
        QTest::newRow("empty is 0") << cm << "" << true << 0.0;
        QTest::newRow("precedence") << cm << "2*3+1" << true << 7.0;
        QTest::newRow("brackets") << cm << "(1+2)*3" << true << 9.0;
        // Division groups from the left, (8/4)/2 = 1; grouping from the right would give 4.
        QTest::newRow("left to right") << cm << "8/4/2" << true << 1.0;
        QTest::newRow("unary minus") << cm << "-(2+3)" << true << -5.0;
        QTest::newRow("unary minus and blanks") << cm << " - 4 / 2 " << true << -2.0;
        QTest::newRow("minus minus") << cm << "5 - -3" << true << 8.0;
        // 1,5 m are 150 cm: the expression is worked out first and then divided by the factor of
        // the unit.
        QTest::newRow("decimal comma in metres") << MyFormatter::kmetri << "1,5" << true << 150.0;
        QTest::newRow("decimal point in metres") << MyFormatter::kmetri << "2*1.5" << true << 300.0;
        QTest::newRow("millimetres") << MyFormatter::kmillimetri << "1500" << true << 150.0;
        QTest::newRow("exponent") << cm << "1e3" << true << 1000.0;
        QTest::newRow("leading point") << cm << ".5" << true << 0.5;
        QTest::newRow("trailing point") << cm << "5." << true << 5.0;
        // A leading zero does not switch to octal, where 010 would be 8.
        QTest::newRow("leading zero is decimal") << cm << "010" << true << 10.0;
        QTest::newRow("Math.sqrt") << cm << "Math.sqrt(16)" << true << 4.0;
        QTest::newRow("Math with blanks") << cm << "Math . abs ( -3 )" << true << 3.0;
        // Halves go towards positive infinity, so -2.5 gives -2; std::round would give -3.
        QTest::newRow("Math.round halves up") << cm << "Math.round(-2.5)" << true << -2.0;
        QTest::newRow("Math nested") << cm << "2*Math.floor(Math.sqrt(10))" << true << 6.0;
        // Inside the brackets too the comma is a decimal separator: the root of 2.25 is 1.5.
        QTest::newRow("Math with decimal comma") << cm << "Math.sqrt(2,25)" << true << 1.5;

        // As the comma belongs to the number, it cannot separate two arguments, and the call is
        // refused.
        QTest::newRow("two-argument max") << cm << "Math.max(1,2)" << false << 0.0;
        // A result that is infinite or no number counts as a failure, whether it comes from a
        // division, a function or a literal out of range.
        QTest::newRow("division by zero") << cm << "1/0" << false << 0.0;
        QTest::newRow("zero by zero") << cm << "0/0" << false << 0.0;
        QTest::newRow("division by a zero expression") << cm << "1/(2-2)" << false << 0.0;
        QTest::newRow("name") << cm << "abc" << false << 0.0;
        QTest::newRow("minus alone") << cm << "-" << false << 0.0;
        QTest::newRow("plus alone") << cm << "+" << false << 0.0;
        QTest::newRow("blanks alone") << cm << "   " << false << 0.0;
        QTest::newRow("too large") << cm << "1e400" << false << 0.0;
        QTest::newRow("overflow") << cm << "1e308*10" << false << 0.0;
        // Powers, modulo and statements are no part of the accepted arithmetic; the whole text is
        // refused, not cut at the first unknown sign.
        QTest::newRow("caret") << cm << "2^3" << false << 0.0;
        QTest::newRow("double star") << cm << "2**3" << false << 0.0;
        QTest::newRow("modulo") << cm << "7%2" << false << 0.0;
        QTest::newRow("loop") << cm << "while(1){}" << false << 0.0;
        QTest::newRow("statement") << cm << "x=1;x" << false << 0.0;
        QTest::newRow("square root of negative") << cm << "Math.sqrt(-1)" << false << 0.0;
        QTest::newRow("log of zero") << cm << "Math.log(0)" << false << 0.0;
        // Functions under Math are accepted, its constants are not.
        QTest::newRow("constant") << cm << "Math.PI" << false << 0.0;
        QTest::newRow("lower-case math") << cm << "math.sqrt(4)" << false << 0.0;
        QTest::newRow("call without brackets") << cm << "Math.sqrt 4" << false << 0.0;
        QTest::newRow("two numbers") << cm << "1 2" << false << 0.0;
        // Nothing may follow the number, so a unit typed after it is refused instead of being
        // ignored.
        QTest::newRow("unit glued") << cm << "3cm" << false << 0.0;
        QTest::newRow("hexadecimal") << cm << "0x10" << false << 0.0;
        QTest::newRow("empty brackets") << cm << "()" << false << 0.0;
        QTest::newRow("open bracket") << cm << "(1" << false << 0.0;
        QTest::newRow("close bracket") << cm << "1)" << false << 0.0;
        QTest::newRow("bare exponent") << cm << "1e" << false << 0.0;
        QTest::newRow("two separators") << cm << "1,5,5" << false << 0.0;
        QTest::newRow("trailing operator") << cm << "2*" << false << 0.0;
    }
    void stringToReal()
    {
        QFETCH(MyFormatter::UnitOfMeasure, unita);
        QFETCH(QString, testo);
        QFETCH(bool, ok);
        QFETCH(qreal, cm);
        const MyFormatter f = lunghezze(unita);
        qreal letto = -1;
        QCOMPARE(f.stringToReal(testo, letto), ok);
        // The value is checked for accepted texts alone; for a refused one this test promises
        // nothing about it.
        if (ok)
            QCOMPARE(letto, cm);
        // Plain units fail silently here. The box about the expression that lineEditToReal() shows
        // comes on top of this call.
        QVERIFY(m_prompter.messages.isEmpty());
    }

    void typedAnglesInGon()
    {
        const MyFormatter f = formatter(Grandezza::Gon, MyFormatter::kcentimetri);
        qreal gradi = 0;
        QVERIFY(f.stringToReal(QStringLiteral("100"), gradi));
        // 100 gon divided by 200/180 are 90 degrees, the unit in which angles are kept.
        QCOMPARE(gradi, 90.0);
    }

    void userUnitWithoutFactorRefusesInput()
    {
        MyFormatter f;
        f.setUnitaDiMisura(MyFormatter::KUMutente);
        // Reading divides by the factor, so with 0 even a valid number such as 7 has no length to
        // stand for and must be refused.
        f.setFattoreConversione(0);
        qreal cm = 0;
        QVERIFY(!f.stringToReal(QStringLiteral("7"), cm));
    }

    void runawayInputIsRefusedQuickly()
    {
        const MyFormatter f;
        // Limit for all the refusals together; wide enough for a slow machine, yet out of reach
        // for a loop that is really run.
        const qint64 kMassimoMs = 1000;
        QElapsedTimer tempo;
        tempo.start();
        qreal cm = 0;
        QVERIFY(!f.stringToReal(QStringLiteral("while(1){}"), cm));
        QVERIFY(!f.stringToReal(QStringLiteral("for(;;){}"), cm));
        // Nesting no one types must not exhaust the stack.
        constexpr int kMoltiLivelli = 100000;
        // 100000 open brackets, a 1 and as many closed ones: well formed, so it is the depth alone
        // that must cause the refusal.
        const QString profondo = QString(kMoltiLivelli, QLatin1Char('(')) + QLatin1Char('1')
            + QString(kMoltiLivelli, QLatin1Char(')'));
        QVERIFY(!f.stringToReal(profondo, cm));
        // A chain of minus signs nests as well, without a single bracket, and needs the same
        // limit.
        QVERIFY(!f.stringToReal(QString(kMoltiLivelli, QLatin1Char('-')) + QLatin1Char('1'), cm));
        QVERIFY(tempo.elapsed() < kMassimoMs);
        // Ordinary nesting still reads.
        constexpr int kLivelliNormali = 20;
        const QString annidato = QString(kLivelliNormali, QLatin1Char('(')) + QLatin1Char('1')
            + QString(kLivelliNormali, QLatin1Char(')'));
        QVERIFY(f.stringToReal(annidato, cm));
        // Twenty levels have to pass, so the depth limit must lie above that.
        QCOMPARE(cm, 1.0);
    }

    void stringToInt_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("valore");
        QTest::newRow("digits") << "12" << true << 12;
        QTest::newRow("minus") << "-12" << true << -12;
        QTest::newRow("plus") << "+7" << true << 7;
        QTest::newRow("empty") << "" << true << 0;
        QTest::newRow("leading zero is decimal") << "010" << true << 10;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        // Written as a difference because 2147483648 does not fit an int, and the minus sign would
        // be applied to it afterwards.
        QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
        QTest::newRow("minus alone") << "-" << false << 0;
        QTest::newRow("plus alone") << "+" << false << 0;
        QTest::newRow("decimal") << "1.5" << false << 0;
        QTest::newRow("letters") << "12a" << false << 0;
        // Unlike the arithmetic, integer entries do not skip blanks.
        QTest::newRow("blank") << " 12" << false << 0;
        QTest::newRow("expression") << "2*3" << false << 0;
        QTest::newRow("beyond 32 bits") << "2147483648" << false << 0;
        // 4294967296 is 2 to the 32nd; cut to 32 bits it would pass for a valid 0.
        QTest::newRow("would wrap to 0") << "4294967296" << false << 0;
        QTest::newRow("beyond 64 bits") << "99999999999999999999999" << false << 0;
    }
    void stringToInt()
    {
        QFETCH(QString, testo);
        QFETCH(bool, ok);
        QFETCH(int, valore);
        const MyFormatter f;
        // Any value that no row expects: a refused text must leave the variable as it was, unlike
        // feet notation, which sets it to 0.
        constexpr int kIntatto = 77;
        int letto = kIntatto;
        QCOMPARE(f.stringToInt(testo, letto), ok);
        QCOMPARE(letto, ok ? valore : kIntatto);
    }

    // ---- Entries with a range --------------------------------------------------------------

    void lineEditToReal_data()
    {
        // The bounds are in centimetres whatever the unit. In rows with messages the `cm` column
        // is a filler that is not compared.
        QTest::addColumn<MyFormatter::UnitOfMeasure>("unita");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<qreal>("minimo");
        QTest::addColumn<qreal>("massimo");
        QTest::addColumn<qreal>("cm");
        QTest::addColumn<QStringList>("messaggi");

        const auto cm = MyFormatter::kcentimetri;
        const QStringList nessuno;
        QTest::newRow("inside") << cm << "50" << 0.0 << 100.0 << 50.0 << nessuno;
        // Both bounds belong to the range, although the messages speak of less than and greater
        // than.
        QTest::newRow("equal to max") << cm << "100" << 0.0 << 100.0 << 100.0 << nessuno;
        QTest::newRow("equal to min") << cm << "0" << 0.0 << 100.0 << 0.0 << nessuno;
        QTest::newRow("expression") << cm << "2*3+1" << 0.0 << 100.0 << 7.0 << nessuno;
        QTest::newRow("above max")
            << cm << "100.5" << 0.0 << 100.0 << 0.0
            << QStringList { QStringLiteral("Valore troppo grande|Deve essere minore di 100.00") };
        // 2 m are 200 cm and exceed 150; the bound appears in the unit of the field, so the box
        // says 1.50.
        QTest::newRow("above max, bound in metres")
            << MyFormatter::kmetri << "2" << 0.0 << 150.0 << 0.0
            << QStringList { QStringLiteral("Valore troppo grande|Deve essere minore di 1.50") };
        QTest::newRow("below min")
            << MyFormatter::kmetri << "-1" << 0.0 << 150.0 << 0.0
            << QStringList { QStringLiteral("Valore troppo piccolo|Deve essere maggiore di 0.00") };
        QTest::newRow("not a number")
            << cm << "abc" << 0.0 << 100.0 << 0.0 << QStringList { kErroreEspressione };
        // An emptied field is no 0: the value it stood for must stay.
        QTest::newRow("empty") << cm << "" << 0.0 << 100.0 << 0.0 << QStringList { kErroreEspressione };
        QTest::newRow("blank") << cm << "   " << 0.0 << 100.0 << 0.0 << QStringList { kErroreEspressione };
        QTest::newRow("empty in feet")
            << MyFormatter::kpiediFraz << "" << 0.0 << 100.0 << 0.0 << QStringList { kErroreEspressione };
        // The notation error is reported while the text is parsed, and the general box follows
        // once the parse has failed; the order in the list is checked too.
        QTest::newRow("feet notation error: two boxes")
            << MyFormatter::kpiediFraz << "1/2" << 0.0 << 1000.0 << 0.0
            << QStringList { QStringLiteral(
                                 "Errore: manca simbolo dei Pollici (\") nella parte frazionaria"),
                             kErroreEspressione };
        // 5 feet are 152.4 cm. The bound of 100 cm is written in eighths and cut like any other
        // length, so the box shows 3' 3 1/4".
        QTest::newRow("feet above max, bound in feet")
            << MyFormatter::kpiediFraz << "5'" << 0.0 << 100.0 << 0.0
            << QStringList { QStringLiteral("Valore troppo grande|Deve essere minore di 3' 3 1/4\"") };
    }
    void lineEditToReal()
    {
        QFETCH(MyFormatter::UnitOfMeasure, unita);
        QFETCH(QString, testo);
        QFETCH(qreal, minimo);
        QFETCH(qreal, massimo);
        QFETCH(qreal, cm);
        QFETCH(QStringList, messaggi);
        const MyFormatter f = lunghezze(unita);
        // No expected message means the text is accepted, so the rows need no column of their own
        // for it.
        const bool atteso = messaggi.isEmpty();

        QLineEdit campo(testo);
        // The constructor leaves the cursor at the end. Moving it to the start makes the later
        // position check depend on the call.
        campo.setCursorPosition(0);
        qreal letto = -1;
        QCOMPARE(f.lineEditToReal(&campo, minimo, massimo, letto), atteso);
        QCOMPARE(m_prompter.messages, messaggi);
        QCOMPARE(campo.text(), testo); // a refused text stays as typed
        if (atteso) {
            QCOMPARE(letto, cm);
            // An accepted field is left alone, without a selection.
            QVERIFY(!campo.hasSelectedText());
        } else {
            // Back to the field for retyping: all selected, cursor at the end.
            QCOMPARE(campo.selectedText(), testo);
            QCOMPARE(campo.cursorPosition(), testo.size());
        }

        // A table cell reports the same, with no field to go back to.
        m_prompter.messages.clear();
        QTableWidgetItem cella(testo);
        // Set back so that the result of the field cannot pass for that of the cell.
        letto = -1;
        QCOMPARE(f.lineEditToReal(&cella, minimo, massimo, letto), atteso);
        QCOMPARE(m_prompter.messages, messaggi);
        if (atteso)
            QCOMPARE(letto, cm);
    }

    void lineEditToRealOwnRange()
    {
        MyFormatter f = lunghezze(MyFormatter::kcentimetri);
        QLineEdit campo;
        qreal cm = 0;

        campo.setText(QStringLiteral("1e98"));
        QVERIFY(f.lineEditToReal(&campo, cm)); // the default range is open
        QCOMPARE(cm, 1e98);

        // The maximum comes first, then the minimum: the range is 10 to 100.
        f.setRealRange(100, 10);
        campo.setText(QStringLiteral("50"));
        QVERIFY(f.lineEditToReal(&campo, cm));
        QCOMPARE(cm, 50.0);
        campo.setText(QStringLiteral("5"));
        QVERIFY(!f.lineEditToReal(&campo, cm));
        campo.setText(QStringLiteral("500"));
        QVERIFY(!f.lineEditToReal(&campo, cm));
        // The accepted 50 adds nothing; the two refusals appear in the order typed, each with its
        // own bound.
        QCOMPARE(m_prompter.messages,
                 (QStringList { QStringLiteral("Valore troppo piccolo|Deve essere maggiore di 10.00"),
                                QStringLiteral("Valore troppo grande|Deve essere minore di 100.00") }));

        // A text that does not parse is refused without a box.
        m_prompter.messages.clear();
        campo.setText(QStringLiteral("abc"));
        // The overload with explicit bounds shows the expression box for the same text, so the two
        // are not interchangeable for a caller that relies on the message.
        QVERIFY(!f.lineEditToReal(&campo, cm));
        QVERIFY(m_prompter.messages.isEmpty());
    }

    void lineEditToInt_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("valore");
        QTest::addColumn<QString>("messaggio");
        const QString nessuno;
        QTest::newRow("inside") << "12" << 12 << nessuno;
        QTest::newRow("equal to max") << "100" << 100 << nessuno;
        // stringToInt() reads empty text as 0; for a field it is an error, so that clearing it
        // does not quietly enter a zero.
        QTest::newRow("empty") << "" << 0 << kErroreIntero;
        QTest::newRow("blank") << "  " << 0 << kErroreIntero;
        QTest::newRow("decimal") << "1.5" << 0 << kErroreIntero;
        QTest::newRow("letters") << "12a" << 0 << kErroreIntero;
        QTest::newRow("minus alone") << "-" << 0 << kErroreIntero;
        QTest::newRow("plus alone") << "+" << 0 << kErroreIntero;
        QTest::newRow("above max")
            << "101" << 0 << QStringLiteral("Valore troppo grande|Deve essere minore di 100");
        // Cut to 32 bits this would be 0, inside the range of 0 to 100, and would be accepted.
        QTest::newRow("beyond 32 bits is too large, not 0")
            << "4294967296" << 0 << QStringLiteral("Valore troppo grande|Deve essere minore di 100");
        // Too long even for 64 bits, yet still a number: the sign decides which of the two range
        // boxes appears.
        QTest::newRow("beyond 64 bits")
            << "-99999999999999999999999" << 0
            << QStringLiteral("Valore troppo piccolo|Deve essere maggiore di 0");
        QTest::newRow("below min")
            << "-5" << 0 << QStringLiteral("Valore troppo piccolo|Deve essere maggiore di 0");
    }
    void lineEditToInt()
    {
        QFETCH(QString, testo);
        QFETCH(int, valore);
        QFETCH(QString, messaggio);
        const MyFormatter f;
        const bool atteso = messaggio.isEmpty();
        QLineEdit campo(testo);
        campo.setCursorPosition(0);
        int letto = -1;
        // The range 0 to 100 is fixed here and appears in the expected messages of the rows, so a
        // change has to be made in both places.
        QCOMPARE(f.lineEditToInt(&campo, 0, 100, letto), atteso);
        QCOMPARE(m_prompter.messages, atteso ? QStringList() : QStringList { messaggio });
        if (atteso) {
            QCOMPARE(letto, valore);
        } else {
            QCOMPARE(campo.selectedText(), testo);
            // As with reals, a refused entry is selected for retyping with the cursor at the end.
            QCOMPARE(campo.cursorPosition(), testo.size());
        }
    }

    void lineEditToIntInTableShowsRealBounds()
    {
        // The thickness table reads integers through the coefficient formatter.
        MyFormatter f;
        // Has no influence on reading the integers but shapes the bound in the message: for a
        // table cell it goes through the formatting of reals and becomes 50.000, while a line edit
        // shows plain 100.
        f.setNumeroDecimali(3);
        f.setSeparatoreDecimaleUscita(QLatin1Char('.'));
        QTableWidgetItem cella(QStringLiteral("60"));
        int letto = -1;
        QVERIFY(!f.lineEditToInt(&cella, 1, 50, letto));
        cella.setText(QStringLiteral("x"));
        QVERIFY(!f.lineEditToInt(&cella, 1, 50, letto));
        // The upper bound itself is accepted and must add no third box to the list.
        cella.setText(QStringLiteral("50"));
        QVERIFY(f.lineEditToInt(&cella, 1, 50, letto));
        QCOMPARE(letto, 50);
        QCOMPARE(m_prompter.messages,
                 (QStringList { QStringLiteral("Valore troppo grande|Deve essere minore di 50.000"),
                                kErroreIntero }));
    }

    void missingFieldIsRefused()
    {
        const MyFormatter f;
        qreal r = 0;
        int i = 0;
        // Announces the warning before the call that causes it; Qt Test fails the function if it
        // does not come, so the refusal has to leave a trace in the log.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("nessun")));
        // The cast picks the overload, as a bare nullptr would fit the line edit and the table
        // cell alike.
        QVERIFY(!f.lineEditToReal(static_cast<QLineEdit*>(nullptr), 0, 1, r));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("nessun")));
        QVERIFY(!f.lineEditToInt(static_cast<QTableWidgetItem*>(nullptr), 0, 1, i));
    }

    // ---- The main window's formatters ------------------------------------------------------

    void mainWindowFormattersAtStart()
    {
        // Nothing is configured between construction and the checks, so these are the defaults a
        // new window starts with.
        MainWindow win;
        QCOMPARE(win.FormatLunghezza().unitaDiMisura(), MyFormatter::kcentimetri);
        QCOMPARE(win.FormatLunghezza().numeroDecimali(), 1);
        QCOMPARE(win.FormatLunghezza().fattoreConversione(), 1.0);
        QCOMPARE(win.FormatCoordinate().unitaDiMisura(), MyFormatter::kcentimetri);
        QCOMPARE(win.FormatCoordinate().numeroDecimali(), 1);
        QCOMPARE(win.FormatArea().unitaDiMisura(), MyFormatter::kmetri);
        // One square metre is 10000 square centimetres, hence 0.0001; the volume factor below is
        // 0.000001 for the same reason.
        QCOMPARE(win.FormatArea().fattoreConversione(), 0.0001);
        QCOMPARE(win.FormatArea().numeroDecimali(), 2);
        QCOMPARE(win.FormatVolume().unitaDiMisura(), MyFormatter::kmetri);
        QCOMPARE(win.FormatVolume().fattoreConversione(), 0.000001);
        QCOMPARE(win.FormatVolume().numeroDecimali(), 2);
        QCOMPARE(win.FormatAngle().unitaMisuraAngoli(), MyFormatter::ksessadecimali);
        QCOMPARE(win.FormatAngle().fattoreConversione(), 1.0);
        QCOMPARE(win.FormatAngle().numeroDecimali(), 4);
        QCOMPARE(win.FormatCoefficienti().fattoreConversione(), 1.0);
        QCOMPARE(win.FormatCoefficienti().numeroDecimali(), 3);

        // The accessors hand out the window's own instances.
        win.FormatLunghezza().setUnitaDiMisura(MyFormatter::kmetri);
        // Read through the member itself: the change made through the accessor would be lost if
        // that returned a copy.
        QCOMPARE(win.mformatLunghezza.unitaDiMisura(), MyFormatter::kmetri);
        // Lengths and coordinates start with equal settings but are separate formatters, so
        // changing one must not move the other.
        QCOMPARE(win.FormatCoordinate().unitaDiMisura(), MyFormatter::kcentimetri);
    }
};

TAVEM_TEST(TestFormatter)

} // namespace
} // namespace tst_formatter

#include "tst_formatter.moc"
