// The fill tables through a stream, whole or for a floor file or object, and the
// built-in pattern fills.
#include "app/mainwindow.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTest>

using namespace tavemtest;

namespace tst_riempimenti {
namespace {

// Puts the new fill into no table: the caller lists it in w.bitmapFill, or streams it on its own
// as damagedBrushRefused does.
CTipoFillBitmap* bitmapFill(MainWindow& w, const QString& nome, Qt::BrushStyle stile)
{
    auto* f = new CTipoFillBitmap(&w);
    f->setNomeFill(nome);
    f->setFillBrush(QBrush(Qt::black, stile));
    return f;
}

// One or more fills of every kind, each different from the others.
void riempi(MainWindow& w)
{
    // Three entries, so that an index list can reverse the order and leave one out: {2, 0} writes
    // B3, then B1, and skips B2.
    w.bitmapFill = {bitmapFill(w, QStringLiteral("B1"), Qt::Dense3Pattern),
                    bitmapFill(w, QStringLiteral("B2"), Qt::HorPattern),
                    bitmapFill(w, QStringLiteral("B3"), Qt::CrossPattern)};
    auto* immagine = new CTipoFillImage(&w);
    immagine->setNomeFill(QStringLiteral("I1"));
    QPixmap texture(4, 4);
    texture.fill(Qt::blue);
    // A brush made from a pixmap has the style TexturePattern, so this record also carries the 4 x
    // 4 image.
    immagine->setFillBrush(QBrush(texture));
    w.bitmapImage = {immagine};
    auto* diagonale = new CTipoDiagonaleFill(&w);
    diagonale->setNomeFill(QStringLiteral("D1"));
    auto* famiglia = new CTipoTratteggioDiagonale(&w);
    famiglia->passo = 1.5;
    famiglia->angolo = 30;
    diagonale->diag = {famiglia};
    w.diagonaleFill = {diagonale};
    auto* tassello = new CTipoTasselloFill(&w);
    tassello->setNomeFill(QStringLiteral("T1"));
    tassello->coeffScala = 2;
    w.tasselloFill = {tassello};
    auto* gradiente = new CTipoGradienteFill(&w);
    gradiente->setNomeFill(QStringLiteral("G1"));
    gradiente->tipoGradiente = QGradient::RadialGradient;
    w.gradienteFill = {gradiente};
    auto* tratteggio = new CTipoHatchRecFill(&w);
    tratteggio->setNomeFill(QStringLiteral("H1"));
    tratteggio->angle = 10;
    tratteggio->numTotLine = 1;
    tratteggio->arrDash = {CTipoHatchRecFill::tipoDiagScalFill()};
    w.hatchFill = {tratteggio};
}

// A 32-bit count, then the records one after another. The cast fixes the count at four bytes
// whatever type size() returns. An empty table is just a zero count, which is why the tests below
// write qint32(0) in its place.
template <typename T>
void scriviTabella(QDataStream& s, const QVector<T*>& tabella)
{
    s << qint32(tabella.size());
    for (T* f : tabella)
        f->serialize(s);
}

// The six tables in stream order, each fill as its own record writes it.
QByteArray tabelleAttese(MainWindow& w, bool conTratteggi = true)
{
    // With conTratteggi false the bytes stop right after the gradients. That is not the same as an
    // empty hatch table, which would still write its zero count.
    return writeBytes([&](QDataStream& s) {
        scriviTabella(s, w.bitmapFill);
        scriviTabella(s, w.bitmapImage);
        scriviTabella(s, w.diagonaleFill);
        scriviTabella(s, w.tasselloFill);
        scriviTabella(s, w.gradienteFill);
        if (conTratteggi)
            scriviTabella(s, w.hatchFill);
    });
}

// The window's own state decides what is written: whole tables, or the fills named by the index
// lists when salvaApriOggetto is set.
QByteArray scrivi(MainWindow& w)
{
    return writeBytes([&](QDataStream& s) { w.fillsSerialize(s); });
}

// The bytes hold neither the document's series nor the mode, so a test that depends on them calls
// setFileVersion and sets salvaApriOggetto before this.
QDataStream::Status leggi(MainWindow& w, const QByteArray& bytes, bool* tutto = nullptr)
{
    return readBytes(bytes, [&](QDataStream& s) { w.fillsDeserialize(s); }, tutto);
}

// The tables and index lists as they stand, entry by entry.
struct Stato {
    // Addresses, not contents: a fill swapped for an equal copy counts as a change, while one
    // edited in place does not show. The null between two tables tells a fill at the end of one
    // from the same fill at the start of the next: {a}, {} gives a, null and {}, {a} gives null,
    // a.
    QVector<void*> voci;
    QVector<QVector<int>> indici;
    // Shows a fill that a failed read created and left behind as a child of the window, even when
    // no table lists it.
    int figli = 0;

    explicit Stato(const MainWindow& w)
    {
        for (void* p : w.bitmapFill) voci << p;
        voci << nullptr;
        for (void* p : w.bitmapImage) voci << p;
        voci << nullptr;
        for (void* p : w.diagonaleFill) voci << p;
        voci << nullptr;
        for (void* p : w.tasselloFill) voci << p;
        voci << nullptr;
        for (void* p : w.gradienteFill) voci << p;
        voci << nullptr;
        for (void* p : w.hatchFill) voci << p;
        // Same order as the tables above; riempimentiAutocad is the index list of hatchFill.
        indici = {w.riempimentiBitMap, w.riempimentiImage, w.riempimentiDiagonale, w.riempimentiTassello,
                  w.riempimentiGradiente, w.riempimentiAutocad};
        figli = int(w.children().size());
    }
    bool operator==(const Stato& altro) const
    {
        return voci == altro.voci && indici == altro.indici && figli == altro.figli;
    }
};

// Each test builds its own windows; the start mode set in initTestCase is the one thing they
// share.
class TestFillStream : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // These tables and sheets are built by hand on an empty document.
    void initTestCase() { MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto); }
    // The start mode is static and outlives this class, so it is put back for windows made by
    // later tests in the same process.
    void cleanupTestCase() { MainWindow::setAvvioFinestre(MainWindow::Avvio::Completo); }
    void wholeTablesGoldenBytes()
    {
        MainWindow w;
        riempi(w);
        // The expected side takes each record from the fill's own serialize, so this pins the
        // counts, the order of the tables and that nothing stands between them, not the layout
        // inside a record.
        QCOMPARE(hexDump(scrivi(w)), hexDump(tabelleAttese(w)));
    }

    // Whole tables read into another window replace its tables. (A tile's drawing is
    // its own record, with its own round-trip rules: only its place is checked here.)
    void wholeTablesRoundTrip()
    {
        MainWindow sorgente;
        riempi(sorgente);
        const QByteArray bytes = scrivi(sorgente);
        MainWindow w;
        w.setFileVersion(serieDocumento);
        // A fill that has to go: the size of 3 checked below would be 4 if the read appended to
        // the table.
        w.bitmapFill = {bitmapFill(w, QStringLiteral("vecchio"), Qt::VerPattern)};
        bool tutto = false;
        QCOMPARE(leggi(w, bytes, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(w.tasselloFill.size(), 1);
        QCOMPARE(w.tasselloFill.at(0)->nomeFill(), QStringLiteral("T1"));
        QCOMPARE(w.tasselloFill.at(0)->coeffScala, 2.0);
        // Both sides are emptied, since clearing one alone would leave a tile count of 0 against 1
        // in the byte comparison.
        w.tasselloFill.clear();
        sorgente.tasselloFill.clear();
        QCOMPARE(w.bitmapFill.size(), 3);
        QCOMPARE(hexDump(scrivi(w)), hexDump(scrivi(sorgente)));
    }

    // Writers before series 108 have no hatch table, and a settings file may end before
    // it: either way the hatch table stays as it was.
    void hatchTableGate_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<bool>("oggetto");
        QTest::newRow("series 107") << 107 << false;
        QTest::newRow("series 107, object mode") << 107 << true;
        // Series 123 is late enough to have a hatch table, so here only the end of the stream can
        // tell the reader that there is none.
        QTest::newRow("stream ends after the gradients") << 123 << false;
    }
    void hatchTableGate()
    {
        QFETCH(int, serie);
        QFETCH(bool, oggetto);
        MainWindow sorgente;
        riempi(sorgente);
        // A tile's drawing is stored in the format of its series: leave tiles out.
        sorgente.tasselloFill.clear();
        const QByteArray bytes = tabelleAttese(sorgente, false);
        MainWindow w;
        riempi(w);
        // A copy of the pointers: the comparison after the read asks for the very same fills, not
        // for equal ones.
        const QVector<CTipoHatchRecFill*> tratteggi = w.hatchFill;
        w.setFileVersion(serie);
        w.salvaApriOggetto = oggetto;
        bool tutto = false;
        QCOMPARE(leggi(w, bytes, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(w.hatchFill, tratteggi);
        QVERIFY(w.riempimentiAutocad.isEmpty());
    }

    // Object mode writes the listed fills only, in list order; an index outside the
    // table fails the write.
    void objectModeWrite()
    {
        MainWindow w;
        riempi(w);
        w.salvaApriOggetto = true;
        w.riempimentiBitMap = {2, 0};
        w.riempimentiAutocad = {0};
        const QByteArray atteso = writeBytes([&](QDataStream& s) {
            scriviTabella(s, QVector<CTipoFillBitmap*>{w.bitmapFill.at(2), w.bitmapFill.at(0)});
            // Images, diagonals, tiles and gradients: each table holds a fill, but its index list
            // is empty, so only a zero count is written.
            s << qint32(0) << qint32(0) << qint32(0) << qint32(0);
            scriviTabella(s, w.hatchFill);
        });
        QCOMPARE(hexDump(scrivi(w)), hexDump(atteso));

        // riempi makes a single gradient, so 0 is the only valid index and 5 lies outside the
        // table.
        w.riempimentiGradiente = {5};
        QDataStream::Status stato = QDataStream::Ok;
        writeBytes([&](QDataStream& s) {
            w.fillsSerialize(s);
            // The status is taken inside the lambda because the stream is reachable only there;
            // the bytes written are of no interest.
            stato = s.status();
        });
        QCOMPARE(stato, QDataStream::WriteFailed);
    }

    // Object mode reuses an equal fill (the last of equal duplicates) and appends the
    // others; the index lists say where each fill of the stream went.
    void objectModeReadMatchesEqualFills()
    {
        MainWindow sorgente;
        // These fills belong to another window, so they can match those of w by content only,
        // never by address.
        const QVector<CTipoFillBitmap*> stream = {bitmapFill(sorgente, QStringLiteral("B1"), Qt::Dense3Pattern),
                                                  bitmapFill(sorgente, QStringLiteral("B2"), Qt::HorPattern),
                                                  bitmapFill(sorgente, QStringLiteral("B9"), Qt::BDiagPattern)};
        auto* gradiente = new CTipoGradienteFill(&sorgente);
        gradiente->setNomeFill(QStringLiteral("G"));
        const QByteArray bytes = writeBytes([&](QDataStream& s) {
            scriviTabella(s, stream);
            s << qint32(0) << qint32(0) << qint32(0);
            scriviTabella(s, QVector<CTipoGradienteFill*>{gradiente});
            // The hatch count has to be there even when it is zero: unlike whole tables, object
            // mode may not end after the gradients.
            s << qint32(0);
        });
        MainWindow w;
        w.setFileVersion(serieDocumento);
        w.bitmapFill = {bitmapFill(w, QStringLiteral("B2"), Qt::HorPattern),
                        bitmapFill(w, QStringLiteral("B1"), Qt::Dense3Pattern),
                        bitmapFill(w, QStringLiteral("B1"), Qt::Dense3Pattern)};
        const QVector<CTipoFillBitmap*> prima = w.bitmapFill;
        w.salvaApriOggetto = true;
        bool tutto = false;
        QCOMPARE(leggi(w, bytes, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        // In stream order: B1 equals entries 1 and 2 and takes the last, 2; B2 equals entry 0; B9
        // equals none and is appended as entry 3.
        QCOMPARE(w.riempimentiBitMap, (QVector<int>{2, 0, 3}));
        QCOMPARE(w.bitmapFill.size(), 4);
        // The old entries stay in place and are the same objects, so indexes already held
        // elsewhere remain valid.
        QCOMPARE(w.bitmapFill.mid(0, 3), prima);
        QCOMPARE(w.bitmapFill.at(3)->nomeFill(), QStringLiteral("B9"));
        QCOMPARE(w.riempimentiGradiente, QVector<int>{0});
        QCOMPARE(w.gradienteFill.at(0)->nomeFill(), QStringLiteral("G"));
    }

    // Cut anywhere, the read fails and leaves tables, index lists and the window's
    // children as they were; only whole tables may end before the hatch table.
    void truncatedChangesNothing_data()
    {
        QTest::addColumn<bool>("oggetto");
        QTest::newRow("whole tables") << false;
        QTest::newRow("object mode") << true;
    }
    void truncatedChangesNothing()
    {
        QFETCH(bool, oggetto);
        MainWindow sorgente;
        riempi(sorgente);
        const QByteArray bytes = tabelleAttese(sorgente);
        const int senzaTratteggi = int(tabelleAttese(sorgente, false).size());
        MainWindow w;
        w.setFileVersion(serieDocumento);
        // One fill of its own, so that a read which empties the tables before it fails is noticed.
        w.bitmapFill = {bitmapFill(w, QStringLiteral("mio"), Qt::VerPattern)};
        w.salvaApriOggetto = oggetto;
        // Taken once for all the cuts: the same window is read into again and again, so whatever
        // one failed read leaves behind shows at that length.
        const Stato prima(w);
        // Stops one byte short of the full length, which would be a good read.
        for (int n = 0; n < bytes.size(); ++n) {
            // A cut exactly here is a valid end for whole tables. One byte more starts the hatch
            // count and is damage again, and in object mode this length has to fail as well.
            if (!oggetto && n == senzaTratteggi)
                continue;
            QVERIFY2(leggi(w, bytes.left(n)) != QDataStream::Ok, qPrintable(QString::number(n)));
            QVERIFY2(Stato(w) == prima, qPrintable(QString::number(n)));
        }
    }

    void hugeCountRefused()
    {
        MainWindow w;
        const Stato prima(w);
        // Four bytes announce 2147483647 fills and nothing follows. The status must be
        // ReadCorruptData, not the ReadPastEnd of a plain short read, so the count itself has to
        // be refused.
        QCOMPARE(leggi(w, writeBytes([](QDataStream& s) { s << qint32(0x7fffffff); })), QDataStream::ReadCorruptData);
        QVERIFY(Stato(w) == prima);
    }

    // A brush whose style byte names no style, or whose gradient announces more stops
    // than the record holds, is damage: the fill keeps what it had.
    void damagedBrushRefused_data()
    {
        QTest::addColumn<QBrush>("pennello");
        // Bytes from the start of the brush to the place where sostituto is written over the
        // record.
        QTest::addColumn<int>("scostamento");
        QTest::addColumn<QByteArray>("sostituto");
        QLinearGradient gradiente(0, 0, 10, 0);
        gradiente.setColorAt(0, Qt::red);
        gradiente.setColorAt(1, Qt::blue);
        // The brush starts after the record's format, the name's length and "B1".
        QTest::newRow("unknown style") << QBrush(Qt::black, Qt::Dense3Pattern) << 0 << QByteArray(1, char(64));
        // Before the stop count come the style byte (1), the colour (11) and four 32-bit gradient
        // fields (16), so it starts at byte 28 of the brush. The new count is 2147483647 where the
        // record holds two stops.
        QTest::newRow("gradient stops beyond the data")
            << QBrush(gradiente) << 1 + 11 + 16 << QByteArray::fromHex("7fffffff");
    }
    void damagedBrushRefused()
    {
        QFETCH(QBrush, pennello);
        QFETCH(int, scostamento);
        QFETCH(QByteArray, sostituto);
        MainWindow w;
        CTipoFillBitmap* sorgente = bitmapFill(w, QStringLiteral("B1"), Qt::SolidPattern);
        sorgente->setFillBrush(pennello);
        QByteArray bytes = writeBytes([&](QDataStream& s) { sorgente->serialize(s); });
        // Four bytes of format, four of name length and four for "B1" as two UTF-16 characters put
        // the brush at byte 12. As many bytes are replaced as are put in, so the record keeps its
        // length. A change to the fields before the brush, or to the name, moves this offset.
        bytes.replace(4 + 4 + 4 + scostamento, sostituto.size(), sostituto);
        CTipoFillBitmap* letto = bitmapFill(w, QStringLiteral("mio"), Qt::VerPattern);
        QCOMPARE(readBytes(bytes, [&](QDataStream& s) { letto->deserialize(s); }), QDataStream::ReadCorruptData);
        // The name comes before the brush in the record and is read intact, so keeping "mio" shows
        // that nothing is assigned until the brush has proved good.
        QCOMPARE(letto->nomeFill(), QStringLiteral("mio"));
        QCOMPARE(letto->fillBrush().style(), Qt::VerPattern);
    }

    // 52 built-in bitmap fills, all black: the solid fill, 39 distinct patterns, 12 styles.
    void builtInPatternFills()
    {
        MainWindow w;
        w.creamenuRiempimenti();
        QCOMPARE(w.bitmapFill.size(), 52);
        QCOMPARE(w.bitmapFill.at(0)->nomeFill(), QStringLiteral("Solid Pattern"));
        QCOMPARE(w.bitmapFill.at(0)->fillBrush().style(), Qt::SolidPattern);
        QSet<QByteArray> motivi;
        for (int i = 1; i <= 39; ++i) {
            const QBrush pennello = w.bitmapFill.at(i)->fillBrush();
            // The number in the name is one more than the index: entry 1 is "Retino 2" and entry
            // 39 is "Retino 40".
            QCOMPARE(w.bitmapFill.at(i)->nomeFill(), QStringLiteral("Retino %1").arg(i + 1));
            QCOMPARE(pennello.style(), Qt::TexturePattern);
            const QImage motivo = pennello.texture().toImage();
            QVERIFY(!motivo.isNull());
            // A texture of depth 1 is painted in the brush's colour, so the black checked at the
            // end applies to these patterns too.
            QCOMPARE(pennello.texture().depth(), 1);
            // This constructor copies the pixels, which it must, as the image is gone at the end
            // of each turn. Equal patterns would fall together in the set and bring its size below
            // 39.
            motivi.insert(QByteArray(reinterpret_cast<const char*>(motivo.constBits()), motivo.sizeInBytes()));
        }
        QCOMPARE(motivi.size(), 39);
        const QList<std::pair<const char*, Qt::BrushStyle>> stili = {
            {"Dense1Pattern", Qt::Dense1Pattern}, {"Dense2Pattern", Qt::Dense2Pattern},
            {"Dense3Pattern", Qt::Dense3Pattern}, {"Dense4Pattern", Qt::Dense4Pattern},
            {"Dense5Pattern", Qt::Dense5Pattern}, {"Dense6Pattern", Qt::Dense6Pattern},
            {"Dense7Pattern", Qt::Dense7Pattern}, {"HorPattern", Qt::HorPattern},
            {"VerPattern", Qt::VerPattern},       {"BDiagPattern", Qt::BDiagPattern},
            {"FDiagPattern", Qt::FDiagPattern},   {"DiagCrossPattern", Qt::DiagCrossPattern}};
        // The styles follow the patterns: Dense1Pattern is entry 40 and DiagCrossPattern entry 51,
        // the last of the 52.
        for (int i = 0; i < stili.size(); ++i) {
            QCOMPARE(w.bitmapFill.at(40 + i)->nomeFill(), QString::fromLatin1(stili.at(i).first));
            QCOMPARE(w.bitmapFill.at(40 + i)->fillBrush().style(), stili.at(i).second);
        }
        for (const CTipoFillBitmap* f : w.bitmapFill)
            QCOMPARE(f->fillBrush().color(), QColor(Qt::black));
    }
};

TAVEM_TEST(TestFillStream)

} // namespace
} // namespace tst_riempimenti

#include "tst_riempimenti.moc"
