// Line types and line thicknesses travel in documents and in the thickness settings
// file: their bytes must stay exactly as written and damaged data must fail cleanly.
// The thickness editor must apply only a valid grid, save and restore the table, and
// the index lookup must pick the entry that fits a pen.
#include "Dialog/dialogspessori.h"
#include "app/mainwindow.h"
#include "core/cartellaprogramma.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "tests/core/elementoprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QHeaderView>
#include <QLineEdit>
#include <QPen>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include <limits>
#include <memory>

namespace tst_linestyles {
namespace {

using tavemtest::hexDump;
using tavemtest::readBytes;
using tavemtest::writeBytes;

using Trattini = QVector<qreal>;

// Plain value form of one table record. Tests can write expected tables as literals and compare
// them by content, where CSpessoreLinee records could only be compared as pointers. The
// brace-initialised rows rely on the order name, pixels, millimetres.
struct Spessore {
    QString nome;
    int pixel;
    qreal millimetri;
};
using Spessori = QVector<Spessore>;

// The built-in thickness table.
const Spessori kPredefiniti = {
    {QStringLiteral("Sottile"), 0, 0.05}, {QStringLiteral("1"), 1, 0.15}, {QStringLiteral("2"), 2, 0.3},
    {QStringLiteral("3"), 3, 0.42},       {QStringLiteral("4"), 4, 0.6},  {QStringLiteral("5"), 5, 0.8},
    {QStringLiteral("6"), 6, 1.0},        {QStringLiteral("7"), 7, 1.3},  {QStringLiteral("8"), 8, 1.6},
    {QStringLiteral("9"), 9, 1.9},
};

// A string as the stream holds it, spelt out: byte length, then UTF-16 big-endian
// code units; a null string is the length 0xFFFFFFFF alone.
void scriviTesto(QDataStream& out, const QString& testo)
{
    // This test must come before the size is used: a null string also has size 0 and would
    // otherwise be written like an empty one, with the length 0.
    if (testo.isNull()) {
        out << quint32(0xFFFFFFFFu);
        return;
    }
    // The length counts bytes, not characters: "tre" gives 6, followed by three two-byte units.
    out << quint32(testo.size() * 2);
    for (const QChar c : testo)
        out << quint16(c.unicode());
}

// Spells out a line type record by hand, without the operators of CTipoLinea, so a change in their
// layout shows up as a difference. The layout is name, count, then the values: "tre" with three
// values takes 4 + 6 + 4 + 24 = 38 bytes.
void scriviLinea(QDataStream& out, const QString& nome, const Trattini& trattini)
{
    scriviTesto(out, nome);
    out << qint32(trattini.size());
    for (const qreal t : trattini)
        out << double(t);
}

// Same idea for a thickness table: the record count, then name, pixels and millimetres for each
// record. Values go out exactly as given, even those below the minimum, because the limit is
// applied on reading.
void scriviSpessori(QDataStream& out, const Spessori& spessori)
{
    out << qint32(spessori.size());
    for (const Spessore& s : spessori) {
        scriviTesto(out, s.nome);
        out << qint32(s.pixel) << double(s.millimetri);
    }
}

// On a mismatch both byte strings are printed as dumps. QVERIFY2 only leaves this helper, so the
// calling test goes on after a failure.
void confrontaByte(const QByteArray& scritti, const QByteArray& attesi)
{
    QVERIFY2(scritti == attesi, qPrintable(QStringLiteral("written:\n%1expected:\n%2")
                                               .arg(hexDump(scritti), hexDump(attesi))));
}

// Copies the records into values. Entries must not be null, since each one is dereferenced.
Spessori comeValori(const QVector<CSpessoreLinee*>& tabella)
{
    Spessori valori;
    for (const CSpessoreLinee* s : tabella)
        valori.append({s->nome(), s->spessorePixel(), s->HPGL2Spess()});
    return valori;
}

// Compares a table by content. The sizes are checked first, and a mismatch returns at once, so the
// loop never indexes past the shorter table.
void confrontaTabella(const QVector<CSpessoreLinee*>& tabella, const Spessori& attesi)
{
    const Spessori valori = comeValori(tabella);
    QCOMPARE(valori.size(), attesi.size());
    for (int i = 0; i < attesi.size(); ++i) {
        QCOMPARE(valori.at(i).nome, attesi.at(i).nome);
        QCOMPARE(valori.at(i).pixel, attesi.at(i).pixel);
        // QCOMPARE allows a tiny relative error between doubles, which leaves no room around 0: a
        // 0.04 where 0.0 is expected still fails.
        QCOMPARE(valori.at(i).millimetri, attesi.at(i).millimetri);
    }
}

// Replaces the window's table. Clearing the list drops only the pointers: the old records remain
// children of the window, which destroys them with itself. Several tests rely on this when they
// look at old records afterwards.
void riempiTabella(MainWindow& win, const Spessori& spessori)
{
    win.m_listSpessorePenne.clear();
    for (const Spessore& s : spessori) {
        auto* record = new CSpessoreLinee(&win);
        record->setNome(s.nome);
        record->setSpesorePixel(s.pixel);
        record->setHPGL2Spess(s.millimetri);
        win.m_listSpessorePenne.append(record);
    }
}

// The settings file in the user's data folder, which is read before the one in the program folder
// and is the one the editor saves to.
QString fileUtente()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
           + QStringLiteral(SPESSORI_SAVE);
}

QString fileProgramma()
{
    return cartellaProgramma::file(QStringLiteral(SPESSORI_SAVE));
}

// Creates the folder first, because opening a file for writing does not create missing folders. An
// existing file is truncated. A failed check returns from this helper only.
void scriviFile(const QString& percorso, const QByteArray& byte)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(byte), qint64(byte.size()));
}

// A file that is missing or cannot be opened gives an empty array, the same as an empty file, so a
// comparison with non-empty expected bytes fails in both cases.
QByteArray leggiFile(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers every box and records what it was asked.
class PrompterDiProva : public Prompter
{
public:
    void alert(const QString& message) override { messaggi.append(message); }
    void alertWithDetail(const QString& text, const QString& informativeText) override
    {
        // Both parts are joined with '|' into one entry, so a message counts once in the list and
        // a test can compare its text and detail together.
        messaggi.append(text + QLatin1Char('|') + informativeText);
    }
    // Returns the answer prepared in advance without waiting. The default is no, so a test that
    // wants the action to go ahead must set it before triggering the question.
    bool question(const QString& text, const QString& informativeText) override
    {
        messaggi.append(text + QLatin1Char('|') + informativeText);
        return risposta;
    }
    QStringList messaggi;
    bool risposta = false;
};

// Collects the warnings logged while it lives, in place of printing them.
class RaccogliAvvisi
{
public:
    // The list is shared by all instances, so it is emptied before the handler is installed and
    // holds only warnings from this lifetime. Two collectors must not overlap, as the second would
    // wipe what the first has gathered.
    RaccogliAvvisi()
    {
        s_avvisi.clear();
        m_precedente = qInstallMessageHandler(&RaccogliAvvisi::gestore);
    }
    // Puts back the handler found at construction. Until then QTest's own handler is out of
    // action, so messages announced with ignoreMessage would not be seen by it.
    ~RaccogliAvvisi() { qInstallMessageHandler(m_precedente); }
    QStringList avvisi() const { return s_avvisi; }

private:
    static void gestore(QtMsgType tipo, const QMessageLogContext&, const QString& testo)
    {
        // Messages of other kinds are dropped, neither stored nor passed on to the previous
        // handler.
        if (tipo == QtWarningMsg)
            s_avvisi.append(testo);
    }
    // Static because a message handler is a plain function and has no object to reach.
    static inline QStringList s_avvisi;
    QtMessageHandler m_precedente = nullptr;
};

// A window whose screen has the reference resolution, so pen widths equal pixel widths.
class FinestraA28 : public MainWindow
{
public:
    // Runs after the MainWindow constructor, so it replaces whatever resolution that one set.
    // Without it the expected indexes and pen widths would depend on the screen the test runs on.
    FinestraA28() { m_pixelCm = CSpessoreLinee::kPixelCmRiferimento; }
};

// A main window holding the built-in thickness table, its editor filled from it, and a
// prompter that answers; no settings file is left behind.
struct Editor {
    // Declared first so that it is destroyed last: the dialog is built on a pointer to this
    // window.
    MainWindow win;
    PrompterDiProva prompter;
    std::unique_ptr<DialogSpessori> dialog;
    // Owned by the dialog and found by its object name; it dangles once the dialog is gone.
    QTableWidget* tabella = nullptr;

    // The order matters. The prompter goes in before the dialog exists, so its boxes are recorded,
    // and the table is filled before initTable, which copies it into the grid.
    Editor()
    {
        Prompter::install(&prompter);
        QFile::remove(fileUtente());
        riempiTabella(win, kPredefiniti);
        dialog = std::make_unique<DialogSpessori>(&win);
        dialog->initTable();
        tabella = dialog->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    }
    // The dialog goes first, while the window and the prompter it may use are still there. Then
    // the prompter is uninstalled, because the global pointer would otherwise outlive the member
    // it points to.
    ~Editor()
    {
        dialog.reset();
        Prompter::install(nullptr);
        QFile::remove(fileUtente());
    }
    // Returns the real button, so on_buttonBox_clicked receives the same object that a click would
    // pass. It is null if the box has no such button.
    QAbstractButton* pulsante(QDialogButtonBox::StandardButton quale) const
    {
        return dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(quale);
    }
    // The cell must already hold an item: item() returns null for a cell never filled, and the
    // result is used unchecked here and in testo().
    void scrivi(int riga, int colonna, const QString& testo) { tabella->item(riga, colonna)->setText(testo); }
    QString testo(int riga, int colonna) const { return tabella->item(riga, colonna)->text(); }
    // A cell editor is open on the grid.
    bool inModifica() const { return tabella->viewport()->findChild<QLineEdit*>() != nullptr; }
};

// ---------------------------------------------------------------------------

class TestLineTypes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordRoundTrip_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Trattini>("trattini");
        QTest::newRow("continuous") << QStringLiteral("Continua") << Trattini{};
        // An odd number of values must be kept as it is, neither padded nor cut to pairs.
        QTest::newRow("odd count") << QStringLiteral("tre") << Trattini{0.1, 0.2, 0.3};
        QTest::newRow("dash dot") << QStringLiteral("tratto punto") << Trattini{0.353, 0.212, 0.001, 0.212};
        QTest::newRow("null name") << QString() << Trattini{0.071, 0.143};
        // The letters outside ASCII exercise the two-byte units. 1e-300 would become 0 if it
        // passed through a float, and the sign of -0.0 shows only in the bytes, since -0.0 == 0.0.
        QTest::newRow("accents") << QStringLiteral("linea è già") << Trattini{1e-300, -0.0};
    }
    void recordRoundTrip()
    {
        QFETCH(QString, nome);
        QFETCH(Trattini, trattini);
        CTipoLinea linea;
        linea.setNome(nome);
        *linea.dashPattern() = trattini;

        // The expected bytes come from the hand-written helper, so writer and reader are each
        // checked against the format and not merely against each other.
        const QByteArray attesi = writeBytes([&](QDataStream& out) { scriviLinea(out, nome, trattini); });
        confrontaByte(writeBytes([&](QDataStream& out) { out << linea; }), attesi);

        // A record that held a longer pattern ends with exactly the values read.
        CTipoLinea letta;
        *letta.dashPattern() = Trattini(9, 7.0);
        // Starts false, so the check below passes only if readBytes reports that the input was
        // used up.
        bool tuttoLetto = false;
        QCOMPARE(readBytes(attesi, [&](QDataStream& in) { in >> letta; }, &tuttoLetto), QDataStream::Ok);
        QVERIFY(tuttoLetto);
        QCOMPARE(letta.nome(), nome);
        // A separate check is needed because QString treats a null and an empty string as equal,
        // so the comparison above cannot tell them apart.
        QCOMPARE(letta.nome().isNull(), nome.isNull());
        QCOMPARE(*letta.dashPattern(), trattini);
        QVERIFY(letta == linea);
    }

    void damagedRecordLeavesLineTypeUntouched_data()
    {
        QTest::addColumn<QByteArray>("byte");
        auto dati = [](const std::function<void(QDataStream&)>& w) { return writeBytes(w); };
        QTest::newRow("negative count") << dati([](QDataStream& out) {
            scriviTesto(out, QStringLiteral("x"));
            out << qint32(-1);
        });
        QTest::newRow("count beyond the data") << dati([](QDataStream& out) {
            scriviTesto(out, QStringLiteral("x"));
            // Announces 2147483647 values but supplies two. A reader that reserved room for the
            // count before checking it would ask for about 16 GiB.
            out << qint32(std::numeric_limits<qint32>::max()) << 1.0 << 2.0;
        });
        QTest::newRow("values cut short") << dati([](QDataStream& out) {
            scriviTesto(out, QStringLiteral("x"));
            // Two values are announced, but after the first one only 4 of the 8 bytes of the
            // second follow, so the failure comes in the middle of a number.
            out << qint32(2) << 1.0;
            out.writeRawData("\0\0\0\0\0\0\0\0", 4);
        });
        QTest::newRow("name longer than the data") << dati([](QDataStream& out) {
            // The name claims 4000 bytes and 2 follow, so reading fails before the count is
            // reached.
            out << quint32(4000) << quint16('x');
        });
        QTest::newRow("empty") << QByteArray();
    }
    void damagedRecordLeavesLineTypeUntouched()
    {
        QFETCH(QByteArray, byte);
        CTipoLinea linea;
        linea.setNome(QStringLiteral("prima"));
        *linea.dashPattern() = Trattini{0.5, 0.25};
        // The pattern accepts any text, but the warning must come: QTest fails the test when an
        // announced message is not logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        QVERIFY(readBytes(byte, [&](QDataStream& in) { in >> linea; }) != QDataStream::Ok);
        // In the first three rows the name itself is readable and only the count or the values are
        // bad. The old name must still be there, so the reader may not assign anything before the
        // whole record has been read.
        QCOMPARE(linea.nome(), QStringLiteral("prima"));
        QCOMPARE(*linea.dashPattern(), (Trattini{0.5, 0.25}));
    }

    void equality_data()
    {
        QTest::addColumn<QString>("nome1");
        QTest::addColumn<Trattini>("trattini1");
        QTest::addColumn<QString>("nome2");
        QTest::addColumn<Trattini>("trattini2");
        QTest::addColumn<bool>("uguali");
        const QString a = QStringLiteral("tratteggio 1");
        const Trattini p{0.143, 0.143};
        const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
        QTest::newRow("same") << a << p << a << p << true;
        QTest::newRow("case differs") << a << p << QStringLiteral("Tratteggio 1") << p << false;
        // The values differ by only 0.0001, so a comparison with a coarse tolerance would be
        // caught here.
        QTest::newRow("one value differs") << a << p << a << Trattini{0.143, 0.1431} << false;
        // The shorter pattern is the beginning of the longer one, so comparing only the common
        // part would wrongly report equality.
        QTest::newRow("longer pattern") << a << p << a << Trattini{0.143, 0.143, 0.1} << false;
        QTest::newRow("continuous, same name") << a << Trattini{} << a << Trattini{} << true;
        QTest::newRow("continuous, other name") << a << Trattini{} << QStringLiteral("b") << Trattini{} << false;
        QTest::newRow("NaN equals nothing") << a << Trattini{nan} << a << Trattini{nan} << false;
    }
    void equality()
    {
        QFETCH(QString, nome1);
        QFETCH(Trattini, trattini1);
        QFETCH(QString, nome2);
        QFETCH(Trattini, trattini2);
        QFETCH(bool, uguali);
        CTipoLinea l1, l2;
        l1.setNome(nome1);
        *l1.dashPattern() = trattini1;
        l2.setNome(nome2);
        *l2.dashPattern() = trattini2;
        QCOMPARE(l1 == l2, uguali);
        // Checked in both directions, so the result cannot depend on which operand comes first.
        QCOMPARE(l2 == l1, uguali);
    }

    void nanPatternSharedWithItsCopyIsStillUnequal()
    {
        // A copied pattern shares its data with the original: the rule must still hold.
        CTipoLinea l1, l2;
        *l1.dashPattern() = Trattini{std::numeric_limits<qreal>::quiet_NaN()};
        *l2.dashPattern() = *l1.dashPattern();
        // QVector's own comparison answers true at once when both vectors share their data,
        // without looking at the values. Equality of line types therefore cannot rest on it alone
        // when a pattern holds NaN.
        QVERIFY(!(l1 == l2));
        // The same rule with a single object: a shortcut for comparing a line type with itself
        // would break it.
        QVERIFY(!(l1 == l1));
    }
};
TAVEM_TEST(TestLineTypes)

// ---------------------------------------------------------------------------

class TestLineThicknesses : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this before each test function and data row. A settings file left in either
    // folder would change what initSpessoriLinee loads.
    void init()
    {
        QFile::remove(fileUtente());
        QFile::remove(fileProgramma());
    }
    // Also runs after a failed test, so nothing is left for the classes that follow.
    void cleanup() { init(); }

    void tableRoundTrip_data()
    {
        QTest::addColumn<Spessori>("scritti");
        // Written and read tables are separate columns because the trip is not symmetric: writing
        // keeps the value, reading turns a width below 0.05 into 0.
        QTest::addColumn<Spessori>("letti");
        QTest::newRow("built-in") << kPredefiniti << kPredefiniti;
        // 0.04 and -2 come back as 0, while 0.05 is on the limit and stays. The names and pixels
        // of the changed records are unaffected.
        QTest::newRow("below the minimum reads as 0")
            << Spessori{{QStringLiteral("a"), 1, 0.04}, {QStringLiteral("b"), 2, 0.05}, {QStringLiteral("c"), 3, -2}}
            << Spessori{{QStringLiteral("a"), 1, 0.0}, {QStringLiteral("b"), 2, 0.05}, {QStringLiteral("c"), 3, 0.0}};
        QTest::newRow("null name, wide") << Spessori{{QString(), 50, 100.0}} << Spessori{{QString(), 50, 100.0}};
        QTest::newRow("empty") << Spessori{} << Spessori{};
    }
    void tableRoundTrip()
    {
        QFETCH(Spessori, scritti);
        QFETCH(Spessori, letti);
        MainWindow win;
        riempiTabella(win, scritti);

        // Built from the table as written, so 0.04 and -2 must appear unchanged in the bytes:
        // scriviTabella may not apply the minimum.
        const QByteArray attesi = writeBytes([&](QDataStream& out) { scriviSpessori(out, scritti); });
        const QByteArray byte = writeBytes([&](QDataStream& out) {
            CSpessoreLinee::scriviTabella(out, win.m_listSpessorePenne);
        });
        confrontaByte(byte, attesi);
        // 4 + for each record 4 + 2 x name length + 4 + 8.
        qsizetype dimensione = 4;
        // The built-in table gives 4 + 30 for "Sottile" + 9 x 18 for the one-character names = 196
        // bytes. A null name adds no characters, so its record takes 16.
        for (const Spessore& s : scritti)
            dimensione += 4 + 2 * s.nome.size() + 4 + 8;
        QCOMPARE(byte.size(), dimensione);

        QVector<CSpessoreLinee*> tabella;
        bool tuttoLetto = false;
        // Reads into a separate, empty vector, so the result cannot be confused with the window's
        // own table. The inner QVERIFY leaves only the lambda, hence the further checks on the
        // status and the contents.
        QCOMPARE(readBytes(byte, [&](QDataStream& in) { QVERIFY(CSpessoreLinee::leggiTabella(in, &win, tabella)); },
                           &tuttoLetto),
                 QDataStream::Ok);
        QVERIFY(tuttoLetto);
        confrontaTabella(tabella, letti);
        // The window passed to leggiTabella must become the parent of the new records, since the
        // table holds bare pointers and does not destroy them.
        for (const CSpessoreLinee* s : std::as_const(tabella))
            QCOMPARE(s->parent(), &win);
    }

    // A null pointer still counts as a record and takes its place in the file, so the entries
    // after it keep their index. It comes out as a null name, 0 pixels and 0.0 mm.
    void nullEntryIsWrittenAsAnEmptyRecord()
    {
        MainWindow win;
        riempiTabella(win, {{QStringLiteral("a"), 1, 0.15}});
        win.m_listSpessorePenne.append(nullptr);
        const QByteArray attesi = writeBytes([&](QDataStream& out) {
            scriviSpessori(out, {{QStringLiteral("a"), 1, 0.15}, {QString(), 0, 0.0}});
        });
        confrontaByte(writeBytes([&](QDataStream& out) { CSpessoreLinee::scriviTabella(out, win.m_listSpessorePenne); }),
                      attesi);
    }

    void damagedTableKeepsTheOldOne_data()
    {
        QTest::addColumn<QByteArray>("byte");
        QTest::newRow("negative count") << writeBytes([](QDataStream& out) { out << qint32(-3); });
        QTest::newRow("count beyond the data") << writeBytes([](QDataStream& out) {
            // One million records would need at least 16 bytes each, while a single record of 18
            // bytes follows.
            out << qint32(1000000);
            scriviSpessori(out, {{QStringLiteral("a"), 1, 0.15}});
        });
        // The cut removes 3 of the 8 bytes of the last width. The first record is complete, yet it
        // must not reach the table either: the read is all or nothing.
        QTest::newRow("last record cut short") << writeBytes([](QDataStream& out) {
            scriviSpessori(out, {{QStringLiteral("alpha"), 1, 0.15}, {QStringLiteral("beta"), 2, 0.3}});
        }).chopped(3);
        // Half of the four-byte count. The length is given explicitly because the constructor
        // would otherwise stop at the first zero byte.
        QTest::newRow("no count") << QByteArray("\0\0", 2);
    }
    void damagedTableKeepsTheOldOne()
    {
        QFETCH(QByteArray, byte);
        MainWindow win;
        riempiTabella(win, kPredefiniti);
        // A copy of the pointers. The comparison at the end therefore demands the very same
        // records in the same order, not new ones with equal contents.
        const QVector<CSpessoreLinee*> prima = win.m_listSpessorePenne;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        QVERIFY(readBytes(byte, [&](QDataStream& in) {
                    // Reads straight into the window's live table, so a reader that cleared or
                    // filled it before the end of the data would be found out.
                    QVERIFY(!CSpessoreLinee::leggiTabella(in, &win, win.m_listSpessorePenne));
                }) != QDataStream::Ok);
        QCOMPARE(win.m_listSpessorePenne, prima);
    }

    void indexFromPen_data()
    {
        QTest::addColumn<qreal>("larghezza");
        QTest::addColumn<qreal>("k");
        QTest::addColumn<int>("atteso");
        // The distance from entry 3 is 0.004, within the tolerance of 0.01 used below.
        QTest::newRow("within tolerance") << 3.004 << 1.0 << 3;
        // No entry is within tolerance, so the smallest distance decides: 0.4 from entry 3 against
        // 0.6 from entry 4.
        QTest::newRow("nearest") << 3.4 << 1.0 << 3;
        // Both neighbours are 0.5 away, and the lower index wins.
        QTest::newRow("first of two equally near") << 3.5 << 1.0 << 3;
        QTest::newRow("zero width is the hairline") << 0.0 << 1.0 << 0;
        QTest::newRow("beyond the table") << 40.0 << 1.0 << 9;
        // The pixel width of an entry is multiplied by k before the comparison: 3 x 2 = 6.
        QTest::newRow("scaled by k") << 6.0 << 2.0 << 3;
        // With k = 0.005 the entries measure 0, 0.005, 0.01 and so on. Entry 1 matches exactly,
        // but entry 0 is only 0.005 away, already within 0.01, and the search stops there.
        QTest::newRow("first within tolerance, not the nearest") << 0.005 << 0.005 << 0;
    }
    void indexFromPen()
    {
        QFETCH(qreal, larghezza);
        QFETCH(qreal, k);
        QFETCH(int, atteso);
        MainWindow win;
        riempiTabella(win, kPredefiniti);
        QPen pen;
        pen.setWidthF(larghezza);
        QCOMPARE(utility::indexFromPen(pen, &win.m_listSpessorePenne, k, 0.01), atteso);
    }

    void indexFromPenEdgeTables()
    {
        MainWindow win;
        // The window starts with the built-in table: the empty one is made here.
        win.m_listSpessorePenne.clear();
        QPen pen;
        pen.setWidthF(2);
        // A missing table and an empty one both give -1, so callers must check the result before
        // using it as an index.
        QCOMPARE(utility::indexFromPen(pen, nullptr, 1, 0.01), -1);
        QCOMPARE(utility::indexFromPen(pen, &win.m_listSpessorePenne, 1, 0.01), -1);
        // Null entries are skipped, and a table of nulls alone fits nothing.
        riempiTabella(win, {{QStringLiteral("a"), 2, 0.3}});
        win.m_listSpessorePenne.prepend(nullptr);
        // The null entry is skipped but still counted: the match is at position 1, not 0, so the
        // result can index the same list directly.
        QCOMPARE(utility::indexFromPen(pen, &win.m_listSpessorePenne, 1, 0.01), 1);
        win.m_listSpessorePenne = {nullptr, nullptr};
        QCOMPARE(utility::indexFromPen(pen, &win.m_listSpessorePenne, 1, 0.01), -1);
    }

    void settingsFileIsReadFromTheUserFolderFirst_data()
    {
        QTest::addColumn<bool>("inUtente");
        QTest::addColumn<bool>("inProgramma");
        QTest::addColumn<QString>("atteso");   // the name of the first entry read
        QTest::newRow("no file: built-in table") << false << false << QStringLiteral("Sottile");
        QTest::newRow("user folder") << true << false << QStringLiteral("utente");
        QTest::newRow("program folder") << false << true << QStringLiteral("programma");
        QTest::newRow("both: the user's wins") << true << true << QStringLiteral("utente");
    }
    void settingsFileIsReadFromTheUserFolderFirst()
    {
        QFETCH(bool, inUtente);
        QFETCH(bool, inProgramma);
        QFETCH(QString, atteso);
        // The first width is below the minimum and must be read as 0, which shows that the limit
        // also applies to the settings file.
        const Spessori utente{{QStringLiteral("utente"), 4, 0.04}, {QStringLiteral("u2"), 50, 2.5}};
        const Spessori programma{{QStringLiteral("programma"), 2, 0.3}};
        if (inUtente)
            scriviFile(fileUtente(), writeBytes([&](QDataStream& out) { scriviSpessori(out, utente); }));
        if (inProgramma)
            scriviFile(fileProgramma(), writeBytes([&](QDataStream& out) { scriviSpessori(out, programma); }));

        MainWindow win;
        // Starts from a table unlike any of the possible results, so a load that leaves the old
        // list in place cannot pass.
        riempiTabella(win, {{QStringLiteral("vecchio"), 1, 1}});
        // Kept to show later that the record survives the replacement; asking for its parent would
        // not be possible had it been deleted.
        CSpessoreLinee* vecchio = win.m_listSpessorePenne.first();
        win.initSpessoriLinee();
        QCOMPARE(win.m_listSpessorePenne.first()->nome(), atteso);
        if (atteso == QStringLiteral("utente"))
            confrontaTabella(win.m_listSpessorePenne, {{QStringLiteral("utente"), 4, 0.0}, utente.at(1)});
        else if (atteso == QStringLiteral("programma"))
            confrontaTabella(win.m_listSpessorePenne, programma);
        else
            confrontaTabella(win.m_listSpessorePenne, kPredefiniti);
        // Dropped records stay with the window; the new ones belong to it too.
        QCOMPARE(vecchio->parent(), &win);
        for (const CSpessoreLinee* s : std::as_const(win.m_listSpessorePenne))
            QCOMPARE(s->parent(), &win);
    }

    void unusableSettingsFileGivesTheBuiltInTable_data()
    {
        QTest::addColumn<QByteArray>("byte");
        QTest::addColumn<bool>("recordDanneggiato");
        // Not even the count can be read, so an empty file counts as damaged, unlike a file with a
        // valid count of 0 in the next row.
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("no records") << writeBytes([](QDataStream& out) { out << qint32(0); }) << false;
        QTest::newRow("huge count") << writeBytes([](QDataStream& out) { out << qint32(0x7fffffff); }) << true;
        // 40 bytes hold the count (4), all of "Sottile" (30) and the length and name of the second
        // record (6). The cut falls just before its pixel width, and the complete first record
        // must not be used either.
        QTest::newRow("cut in the middle")
            << writeBytes([](QDataStream& out) { scriviSpessori(out, kPredefiniti); }).left(40) << true;
    }
    void unusableSettingsFileGivesTheBuiltInTable()
    {
        QFETCH(QByteArray, byte);
        QFETCH(bool, recordDanneggiato);
        MainWindow win;
        scriviFile(fileUtente(), byte);
        // Damage produces two warnings, one about the data and one about the file, and both must
        // come. A readable table without records gives a different one.
        if (recordDanneggiato) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Damaged")));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Settings file .* is damaged")));
        } else {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Thickness file .* is empty")));
        }
        win.initSpessoriLinee();
        confrontaTabella(win.m_listSpessorePenne, kPredefiniti);
        // A damaged file is set aside; an empty table is the user's and stays.
        QCOMPARE(QFile::exists(fileUtente()), !recordDanneggiato);
        // Neither init() nor cleanup() knows the name of the file set aside, so it is removed
        // here. In the row without damage there is nothing to remove and the call has no effect.
        QFile::remove(fileUtente() + QStringLiteral(".damaged"));
    }
};
TAVEM_TEST(TestLineThicknesses)

// ---------------------------------------------------------------------------

class TestThicknessEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The tests reach the widgets by object name, so renaming one in the form makes findChild
    // return null. That includes the spelling "pushButton_recalulate_index".
    void formHasItsWidgetsAndTexts()
    {
        Editor e;
        QCOMPARE(e.dialog->objectName(), QStringLiteral("DialogSpessori"));
        QCOMPARE(e.dialog->windowTitle(), QStringLiteral("Spessori linee"));
        QCOMPARE(e.tabella->columnCount(), 3);
        QStringList intestazioni;
        for (int c = 0; c < 3; ++c)
            intestazioni << e.tabella->horizontalHeaderItem(c)->text();
        QCOMPARE(intestazioni, (QStringList{QStringLiteral("Nome"), QStringLiteral("Pixel"), QStringLiteral("Reale mm")}));
        QVERIFY(e.tabella->verticalHeader()->isHidden());
        // button() returns null for a standard button the box does not have, so this checks that
        // all four are present.
        for (auto b : {QDialogButtonBox::Ok, QDialogButtonBox::Save, QDialogButtonBox::Cancel,
                       QDialogButtonBox::RestoreDefaults})
            QVERIFY(e.pulsante(b));
        QCOMPARE(e.dialog->findChild<QPushButton*>(QStringLiteral("aggiungi"))->text(), QStringLiteral("+"));
        QCOMPARE(e.dialog->findChild<QPushButton*>(QStringLiteral("pushButton_recalulate_index"))->text(),
                 QStringLiteral("Ricalcola indici"));
    }

    void initTableShowsTheWindowTable()
    {
        Editor e;
        QCOMPARE(e.tabella->rowCount(), kPredefiniti.size());
        QCOMPARE(e.testo(0, 0), QStringLiteral("Sottile"));
        QCOMPARE(e.testo(3, 1), QStringLiteral("3"));
        // The expected text goes through the window's own number format, so the test does not
        // depend on how many decimals or which separator it uses.
        QCOMPARE(e.testo(3, 2), e.win.FormatCoefficienti().formatReal(0.42));
        const QList<QTableWidgetSelectionRange> selezione = e.tabella->selectedRanges();
        QCOMPARE(selezione.size(), 1);
        QCOMPARE(selezione.first().topRow(), 0);
        QCOMPARE(selezione.first().bottomRow(), 0);
        QCOMPARE(selezione.first().columnCount(), 3);
    }

    void okAppliesTheGrid()
    {
        Editor e;
        const QVector<CSpessoreLinee*> prima = e.win.m_listSpessorePenne;
        e.scrivi(2, 0, QStringLiteral("medio"));
        e.scrivi(2, 1, QStringLiteral("12"));
        // A decimal comma must be understood: this cell has to give 0.7.
        e.scrivi(2, 2, QStringLiteral("0,7"));
        e.dialog->on_buttonBox_accepted();
        QCOMPARE(e.dialog->result(), int(QDialog::Accepted));
        QVERIFY(e.prompter.messaggi.isEmpty());
        Spessori attesi = kPredefiniti;
        attesi[2] = {QStringLiteral("medio"), 12, 0.7};
        confrontaTabella(e.win.m_listSpessorePenne, attesi);
        // New records owned by the window; the old ones are kept, not destroyed.
        for (int i = 0; i < prima.size(); ++i) {
            // Only row 2 was edited, yet each entry must be a new record: accepting rebuilds the
            // whole table and does not modify the old records in place.
            QVERIFY(e.win.m_listSpessorePenne.at(i) != prima.at(i));
            QCOMPARE(e.win.m_listSpessorePenne.at(i)->parent(), &e.win);
            QCOMPARE(prima.at(i)->parent(), &e.win);
        }
    }

    // The pixel column refuses 51 and -1, the width column 100.5 and -0.1. Text that is not a
    // number gives a different message in each column, because the pixel column wants an integer
    // and the width column evaluates an expression.
    void invalidCellAppliesNothing_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("pixel 51") << 1 << QStringLiteral("51") << QStringLiteral("Valore troppo grande");
        QTest::newRow("pixel -1") << 1 << QStringLiteral("-1") << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("pixel not a number") << 1 << QStringLiteral("tre") << QStringLiteral("Non è un numero intero");
        QTest::newRow("mm 100.5") << 2 << QStringLiteral("100.5") << QStringLiteral("Valore troppo grande");
        QTest::newRow("mm negative") << 2 << QStringLiteral("-0.1") << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("mm not a number") << 2 << QStringLiteral("abc") << QStringLiteral("errore espressione algebrica");
    }
    void invalidCellAppliesNothing()
    {
        QFETCH(int, colonna);
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        Editor e;
        const QVector<CSpessoreLinee*> prima = e.win.m_listSpessorePenne;
        e.scrivi(6, colonna, testo);
        e.dialog->on_buttonBox_accepted();
        // Compares pointers, so not even the valid rows before the bad one may have been applied.
        QCOMPARE(e.win.m_listSpessorePenne, prima);
        QVERIFY2(!e.prompter.messaggi.isEmpty() && e.prompter.messaggi.first().contains(messaggio),
                 qPrintable(e.prompter.messaggi.join(QLatin1Char('\n'))));
        // The dialog stays open on the bad cell, which is being edited.
        QVERIFY(e.dialog->result() != QDialog::Accepted);
        QCOMPARE(e.tabella->currentRow(), 6);
        QCOMPARE(e.tabella->currentColumn(), colonna);
        QVERIFY(e.inModifica());

        // Fixed in place, without leaving the cell, the grid is accepted.
        e.scrivi(6, colonna, QStringLiteral("2"));
        e.dialog->on_buttonBox_accepted();
        QCOMPARE(e.dialog->result(), int(QDialog::Accepted));
        // The correction "2" lands in the edited column. In the pixel rows entry 6 becomes 2
        // pixels wide; in the width rows its pixel value stays 6.
        QCOMPARE(e.win.m_listSpessorePenne.at(6)->spessorePixel(), colonna == 1 ? 2 : 6);
    }

    void leavingABadCellLeadsBackToIt()
    {
        Editor e;
        auto cella = [&] { return qMakePair(e.tabella->currentRow(), e.tabella->currentColumn()); };
        // Moves the current cell as a click would, without the change being seen.
        auto spostaInSilenzio = [&](int riga, int colonna) {
            // Blocks the table's signals during the move, so the dialog receives no change of cell
            // and its own record of the bad cell is all it has to go by.
            const QSignalBlocker blocco(e.tabella);
            e.tabella->setCurrentCell(riga, colonna);
        };
        // The cell has to be current before the bad value is left, since the check is made on the
        // cell that the move comes from.
        e.tabella->setCurrentCell(4, 1);
        e.scrivi(4, 1, QStringLiteral("99"));
        // No event loop runs between this move and the checks below, so the message and the return
        // to (4, 1) must happen while the move itself is handled.
        e.tabella->setCurrentCell(5, 1);
        QCOMPARE(e.prompter.messaggi.size(), 1);
        QVERIFY(e.prompter.messaggi.first().startsWith(QStringLiteral("Valore troppo grande")));
        QCOMPARE(cella(), qMakePair(4, 1));
        QVERIFY(e.inModifica());

        // Any press while the input is bad leads back to that cell.
        spostaInSilenzio(8, 2);
        e.dialog->on_tableWidget_itemPressed(e.tabella->item(8, 2));
        QCOMPARE(cella(), qMakePair(4, 1));

        // Leaving a name cell checks nothing and still leads back.
        spostaInSilenzio(0, 0);
        // The cell left here is (0, 0), yet the current cell must become (4, 1): the dialog goes
        // back to the bad cell it remembers, not to the one just left. The message count stays at
        // 1.
        e.tabella->setCurrentCell(1, 0);
        QCOMPARE(cella(), qMakePair(4, 1));
        QCOMPARE(e.prompter.messaggi.size(), 1);

        // Fixed and left: the user goes where he wants again.
        e.scrivi(4, 1, QStringLiteral("4"));
        // The dialog had put the current cell back on (4, 1), so this move leaves the corrected
        // cell, which is checked again and releases the user.
        e.tabella->setCurrentCell(5, 1);
        QCOMPARE(cella(), qMakePair(5, 1));
        spostaInSilenzio(8, 2);
        // The same press that led back before now changes nothing, which shows that the remembered
        // bad cell has been forgotten.
        e.dialog->on_tableWidget_itemPressed(e.tabella->item(8, 2));
        QCOMPARE(cella(), qMakePair(8, 2));
        QCOMPARE(e.prompter.messaggi.size(), 1);
    }

    void addRowCopiesTheRowAbove()
    {
        Editor e;
        // Changes the last row in the grid only, so the new row shows whether it was copied from
        // the grid or from the window's table.
        e.scrivi(9, 0, QStringLiteral("ultimo"));
        e.dialog->findChild<QPushButton*>(QStringLiteral("aggiungi"))->click();
        QCOMPARE(e.tabella->rowCount(), 11);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(e.testo(10, c), e.testo(9, c));
        const QList<QTableWidgetSelectionRange> selezione = e.tabella->selectedRanges();
        QCOMPARE(selezione.size(), 1);
        QCOMPARE(selezione.first().topRow(), 10);
        QCOMPARE(selezione.first().columnCount(), 3);

        // An empty grid gets a row that can be accepted.
        e.tabella->setRowCount(0);
        // There is no row above to copy, so the new row must bring its own cells with values that
        // pass the check: an empty name, 0 pixels and 0 mm.
        e.dialog->on_aggiungi_clicked();
        QCOMPARE(e.tabella->rowCount(), 1);
        e.dialog->on_buttonBox_accepted();
        confrontaTabella(e.win.m_listSpessorePenne, {{QString(), 0, 0.0}});
    }

    void deleteRows_data()
    {
        QTest::addColumn<int>("righe");
        QTest::addColumn<QList<int>>("selezionate");
        QTest::addColumn<QStringList>("nomiRimasti");
        const QStringList tutti{QStringLiteral("Sottile"), QStringLiteral("1"), QStringLiteral("2"),
                                QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                                QStringLiteral("9")};
        // With ten rows the button deletes nothing, whatever is selected; deletion starts to work
        // from the eleventh.
        QTest::newRow("ten rows: nothing goes") << 10 << QList<int>{3} << tutti;
        QStringList senza = tutti;
        // The higher index is removed first, because removing 2 first would move the name at 7 to
        // position 6.
        senza.removeAt(7);
        senza.removeAt(2);
        // The eleventh row is a copy of the last one, so "9" appears twice. Row 7 is listed twice
        // to give it two selected cells.
        QTest::newRow("eleven rows: the selected go") << 11 << QList<int>{2, 7, 7} << (senza << QStringLiteral("9"));
        // The limit looks at the number of rows before the deletion, not after it: eleven rows
        // allow the whole selection to go, even down to an empty grid.
        QTest::newRow("eleven rows, all selected: all go")
            << 11 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QStringList{};
    }
    void deleteRows()
    {
        QFETCH(int, righe);
        QFETCH(QList<int>, selezionate);
        QFETCH(QStringList, nomiRimasti);
        Editor e;
        while (e.tabella->rowCount() < righe)
            e.dialog->on_aggiungi_clicked();
        // Adding a row leaves it selected, and it would otherwise be deleted along with the rows
        // under test.
        e.tabella->clearSelection();
        // Overlapping ranges name a row twice; it still goes once.
        for (int i = 0; i < selezionate.size(); ++i) {
            // The column changes with the position in the list, so the two entries for row 7
            // select cells 1 and 2 of it as separate ranges. A single selected cell is enough to
            // delete its row.
            const int colonna = i % 3;
            e.tabella->setRangeSelected(
                QTableWidgetSelectionRange(selezionate.at(i), colonna, selezionate.at(i), colonna), true);
        }
        e.dialog->findChild<QPushButton*>(QStringLiteral("cancella"))->click();
        QStringList nomi;
        for (int r = 0; r < e.tabella->rowCount(); ++r)
            nomi << e.testo(r, 0);
        QCOMPARE(nomi, nomiRimasti);
    }

    void emptyGridIsNotApplied()
    {
        Editor e;
        const QVector<CSpessoreLinee*> prima = e.win.m_listSpessorePenne;
        e.tabella->setRowCount(0);
        e.dialog->on_buttonBox_accepted();
        QCOMPARE(e.win.m_listSpessorePenne, prima);
        // The refusal is announced with exactly one message and the dialog stays open, so the user
        // can add a row or cancel.
        QCOMPARE(e.prompter.messaggi.size(), 1);
        QVERIFY(e.dialog->result() != QDialog::Accepted);
    }

    void saveWritesTheAcceptedGrid()
    {
        Editor e;
        e.scrivi(1, 0, QStringLiteral("fine"));
        e.scrivi(1, 2, QStringLiteral("0.04"));
        e.dialog->on_buttonBox_clicked(e.pulsante(QDialogButtonBox::Save));
        Spessori attesi = kPredefiniti;
        attesi[1] = {QStringLiteral("fine"), 1, 0.04};
        // The file holds 0.04 as typed; the minimum is applied only when the file is read.
        confrontaByte(leggiFile(fileUtente()), writeBytes([&](QDataStream& out) { scriviSpessori(out, attesi); }));
        // Save also applies the grid to the window, with the width still at 0.04 for the current
        // session.
        confrontaTabella(e.win.m_listSpessorePenne, attesi);

        // The next start reads it back, the small width as 0.
        MainWindow altra;
        altra.initSpessoriLinee();
        attesi[1].millimetri = 0.0;
        confrontaTabella(altra.m_listSpessorePenne, attesi);
    }

    void saveOfAnInvalidGridWritesNothing()
    {
        Editor e;
        e.scrivi(0, 1, QStringLiteral("51"));
        e.dialog->on_buttonBox_clicked(e.pulsante(QDialogButtonBox::Save));
        // The Editor constructor removed any earlier file, so one found here could only come from
        // this save.
        QVERIFY(!QFile::exists(fileUtente()));
        QVERIFY(e.prompter.messaggi.first().startsWith(QStringLiteral("Valore troppo grande")));
    }

    void failedSaveIsReportedAndLosesNothing()
    {
        Editor e;
        // A folder in the file's place makes the write fail whoever the user is.
        const QString occupante = fileUtente() + QStringLiteral("/tieni");
        scriviFile(occupante, QByteArrayLiteral("dati"));
        // Runs on each way out, including a failed check. QFile::remove in the Editor destructor
        // cannot delete a folder, so without this it would block the settings path for later
        // tests. Declared after the editor, it runs before that destructor.
        const auto pulisci = qScopeGuard([] { QDir(fileUtente()).removeRecursively(); });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Thickness file .* not written")));
        e.scrivi(2, 0, QStringLiteral("nuovo"));
        e.dialog->on_buttonBox_clicked(e.pulsante(QDialogButtonBox::Save));
        QCOMPARE(e.prompter.messaggi.size(), 1);
        QVERIFY(e.prompter.messaggi.first().startsWith(QStringLiteral("Impossibile salvare gli spessori")));
        // The failed save must not clear the way for itself by deleting what occupies the path.
        QCOMPARE(leggiFile(occupante), QByteArrayLiteral("dati"));
        // The grid is applied all the same.
        QCOMPARE(e.win.m_listSpessorePenne.at(2)->nome(), QStringLiteral("nuovo"));
    }

    void restoreDefaults_data()
    {
        QTest::addColumn<bool>("conFile");
        QTest::newRow("from the settings file") << true;
        QTest::newRow("built-in table") << false;
    }
    void restoreDefaults()
    {
        QFETCH(bool, conFile);
        Editor e;
        const Spessori salvati{{QStringLiteral("s1"), 2, 0.25}, {QStringLiteral("s2"), 5, 0.9}};
        // Written after the editor is built, because its constructor removes the user's file.
        if (conFile)
            scriviFile(fileUtente(), writeBytes([&](QDataStream& out) { scriviSpessori(out, salvati); }));
        // Window and grid are both given contents that match neither expected result, and the grid
        // gets an unsaved edit on top, so the restore has to replace all of it.
        riempiTabella(e.win, {{QStringLiteral("x"), 1, 1.0}});
        e.dialog->initTable();
        e.scrivi(0, 0, QStringLiteral("modificato"));

        e.dialog->on_buttonBox_clicked(e.pulsante(QDialogButtonBox::RestoreDefaults));
        const Spessori attesi = conFile ? salvati : kPredefiniti;
        confrontaTabella(e.win.m_listSpessorePenne, attesi);
        // The grid must be reloaded along with the window's table, or a later OK would apply the
        // old rows over the restored ones.
        QCOMPARE(e.tabella->rowCount(), attesi.size());
        QCOMPARE(e.testo(0, 0), attesi.first().nome);
        // Cancel afterwards keeps the restored table.
        e.dialog->reject();
        confrontaTabella(e.win.m_listSpessorePenne, attesi);
    }
};
TAVEM_TEST(TestThicknessEditor)

// ---------------------------------------------------------------------------

class TestRecalculateIndex : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pointTakesTheEntryThatFitsItsPen_data()
    {
        QTest::addColumn<qreal>("larghezza");
        QTest::addColumn<bool>("inGruppo");
        QTest::addColumn<int>("atteso");
        QTest::newRow("within tolerance") << 3.004 << false << 3;
        QTest::newRow("nearest") << 3.4 << false << 3;
        QTest::newRow("first of two equally near") << 3.5 << false << 3;
        // The point is a child of a rectangle and is not added to the scene on its own, so the
        // recalculation must reach nested items too.
        QTest::newRow("inside a group") << 3.004 << true << 3;
        QTest::newRow("hairline") << 0.0 << false << 0;
        QTest::newRow("wider than the table") << 60.0 << true << 9;
    }
    void pointTakesTheEntryThatFitsItsPen()
    {
        QFETCH(qreal, larghezza);
        QFETCH(bool, inGruppo);
        QFETCH(int, atteso);
        FinestraA28 win;
        riempiTabella(win, kPredefiniti);
        auto* gruppo = new QGraphicsRectItem(0, 0, 10, 10);
        // The scene takes ownership of the rectangle, and with it of a point created as its child,
        // so nothing is deleted by hand.
        win.getScene()->addItem(gruppo);
        auto* punto = new MyPuntoGraphicItem(inGruppo ? gruppo : nullptr);
        punto->setMyDocument(&win);
        if (!inGruppo)
            win.getScene()->addItem(punto);
        QPen pen = punto->pen();
        // Only the pen is changed. The thickness index of the point is left as it was, and
        // recalculateIndex has to derive it from the width.
        pen.setWidthF(larghezza);
        punto->setPen(pen);
        {
            // The braces limit the collector to this one call, so the checks that follow run with
            // the normal message handler back in place.
            const RaccogliAvvisi raccolta;
            DialogSpessori::recalculateIndex(&win);
            // A genuine point must pass without a warning, unlike the stand-alone test elements
            // used in the next test.
            QCOMPARE(raccolta.avvisi(), QStringList());
        }
        QCOMPARE(punto->spessore(), atteso);
        // The setter also gives the pen the entry's width again.
        QCOMPARE(punto->pen().widthF(), qreal(kPredefiniti.at(atteso).pixel));
    }

    void listedKindsWithoutTheirElementClassAreReportedOthersLeftAlone()
    {
        MainWindow win;
        riempiTabella(win, kPredefiniti);
        QPen pen;
        pen.setWidthF(3.004);
        // These elements report a kind without being objects of the class that belongs to it. The
        // recalculation must notice this before using them as that class.
        auto* segmento = new ElementoProva(tipoItem(TYPE_SEGMENTI));
        auto* secondo = new ElementoProva(tipoItem(TYPE_SEGMENTI));
        auto* testo = new ElementoProva(tipoItem(TYPE_TEXT));
        for (ElementoProva* e : {segmento, secondo, testo}) {
            e->setPen(pen);
            win.getScene()->addItem(e);
        }
        // One line per kind, however many elements of it.
        const RaccogliAvvisi raccolta;
        DialogSpessori::recalculateIndex(&win);
        // The whole list is compared, so a second line for the other segment or a line for the
        // text element would fail the test.
        QCOMPARE(raccolta.avvisi(),
                 QStringList{QStringLiteral("recalculateIndex: items of kind 65540 are not elements of that kind; left as they are")});
        // The width 3.004 matches no entry exactly, so any adjustment of the text element would
        // show here.
        QCOMPARE(testo->pen(), pen);
    }

    void tableWithoutTheFallbackEntryChangesNothing()
    {
        MainWindow win;
        // The window starts with the built-in table: emptied, no entry fits and the
        // fallback entry is missing too.
        win.m_listSpessorePenne.clear();
        auto* segmento = new ElementoProva(tipoItem(TYPE_PUNTO));
        win.getScene()->addItem(segmento);
        // Switches on the debug category of the dialog. Without it the debug message announced
        // next would not be logged, and QTest would fail the test for its absence.
        const tavemtest::TracceAccese tracce(QStringLiteral("tavem.dialog.debug=true"));
        QTest::ignoreMessage(QtDebugMsg, "Wrong index Punto");
        // When no entry fits, entry 1 is the fallback. The list is empty, so that one is missing
        // as well and the element is left alone with a warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no entry 1 for an element of kind 65562")));
        DialogSpessori::recalculateIndex(&win);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no main window or no scene")));
        // A null window must end in a warning and a return, without any access to a scene.
        DialogSpessori::recalculateIndex(nullptr);
    }

    void buttonAsksFirst_data()
    {
        QTest::addColumn<bool>("risposta");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void buttonAsksFirst()
    {
        QFETCH(bool, risposta);
        Editor e;
        // Set before the click, because the question is asked and answered while click() is still
        // running.
        e.prompter.risposta = risposta;
        // This element makes the recalculation visible: it causes a warning if the scene is gone
        // through and none if the user's no has stopped it.
        e.win.getScene()->addItem(new ElementoProva(tipoItem(TYPE_RECT)));
        const RaccogliAvvisi raccolta;
        e.dialog->findChild<QPushButton*>(QStringLiteral("pushButton_recalulate_index"))->click();
        QCOMPARE(raccolta.avvisi(),
                 risposta ? QStringList{QStringLiteral("recalculateIndex: items of kind 65553 are not elements of that kind; left as they are")}
                          : QStringList());
        // The question must be asked exactly once with either answer; the title and the
        // explanation are joined by the '|' of the test prompter.
        QCOMPARE(e.prompter.messaggi,
                 QStringList{QStringLiteral("Ricalcolo indici tabella|Procedo al ricalcolo degli indici degli spessori "
                                            "in base alla tabella? Operazione non è annullabile.")});
    }
};
TAVEM_TEST(TestRecalculateIndex)

} // namespace
} // namespace tst_linestyles

#include "tst_linestyles.moc"
