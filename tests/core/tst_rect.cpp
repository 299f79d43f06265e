// The rectangle element: its record (a file format, read back under the series gates of
// older documents, with the style indexes of floor files, objects and the clipboard),
// copies and the default rectangle, the style setters, picking, selection and painting.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotassellofill.h"
#include "tests/core/elementoprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>
#include <QTest>

#include <memory>

using namespace tavemtest;

namespace tst_rect {
namespace {

// The fixtures need at least these sizes: the tests pick thickness 3, material 3 and fill 4, the
// last entry of their tables. The out-of-range cases need the tables to stay small too, since fill
// 7 has to miss its table. Change a size only together with those indexes.
constexpr int kNumMateriali = 4;
constexpr int kNumSpessori = 4;
constexpr int kNumFill = 5;
// Twice the thickness table's reference resolution: widths are twice the entries' pixels.
constexpr qreal kPixelCm = 2 * CSpessoreLinee::kPixelCmRiferimento;

// A window with small style tables of its own.
class FinestraRettangoli : public MainWindow
{
public:
    // Builds the style tables by hand, so a test knows what lies at each index. The entries have
    // the window as their QObject parent and die with it, so in each test the window is declared
    // before the rectangles that point into its tables.
    FinestraRettangoli()
    {
        m_pixelCm = kPixelCm;
        // Starts at the current series, so records carry the gated fields unless a test sets an
        // older one.
        setFileVersion(serieDocumento);
        for (int i = 0; i < kNumMateriali; ++i) {
            auto* m = new CTipoMateriale(this);
            m->nomeMateriale = QStringLiteral("m%1").arg(i);
            materiale.append(m);
        }
        for (int i = 0; i < kNumSpessori; ++i) {
            auto* s = new CSpessoreLinee(this);
            // Entry i is i + 1 pixels wide at the reference resolution. With the doubled
            // resolution of this window entry 2, for example, gives a pen 3 * 2 = 6 wide.
            s->setSpesorePixel(i + 1);
            m_listSpessorePenne.append(s);
        }
        // Dash lengths are in centimetres, as the line type test shows by multiplying them by the
        // pixels per centimetre. Type 0 has no dashes and stands for the solid line; the valid
        // indexes are 0 to 2.
        const QVector<QVector<qreal>> trattini = {{}, {1, 2}, {3, 1}};
        for (const QVector<qreal>& t : trattini) {
            auto* tipo = new CTipoLinea(this);
            *tipo->dashPattern() = t;
            m_listTipoLinea.append(tipo);
        }
        // The six fill tables have the same length, so one index means a valid entry in whichever
        // table the fill kind selects. The tests that run over the fill kinds rely on this.
        for (int i = 0; i < kNumFill; ++i) {
            bitmapFill.append(new CTipoFillBitmap(this));
            bitmapImage.append(new CTipoFillImage(this));
            diagonaleFill.append(new CTipoDiagonaleFill(this));
            tasselloFill.append(new CTipoTasselloFill(this));
            hatchFill.append(new CTipoHatchRecFill(this));
            gradienteFill.append(new CTipoGradienteFill(this));
        }
    }
    // The default rectangle is made by a test without a parent item, so nothing else here owns it;
    // deleting a null pointer does nothing. This body runs before the window's children are
    // destroyed, so the style entries still exist when the rectangle goes.
    ~FinestraRettangoli() override { delete m_defaultRect; }

    // The file's index lists of a floor file, object or clipboard being written or read.
    void listeFile(QVector<int> tipiLinea, QVector<int> spessori, QVector<int> materiali, QVector<int> fill)
    {
        // Switches the window from plain table indexes to positions in the file. The place in a
        // list is the number stored in the record, the value there is the table index: with line
        // types {0, 2}, index 2 is stored as 1, and a stored 1 is read as index 2. An empty list
        // names no style.
        salvaApriOggetto = true;
        indiceTipiLinea = tipiLinea;
        indiceSpessori = spessori;
        indiceMateriali = materiali;
        // One list serves the six fill kinds, so a test can change the kind and expect the same
        // stored position.
        riempimentiBitMap = riempimentiImage = riempimentiDiagonale = fill;
        riempimentiTassello = riempimentiAutocad = riempimentiGradiente = fill;
    }
};

// The pen expected from the constructor that takes a window. Cap and join are set explicitly
// because they differ from those of a plain QPen, and the comparison of pens takes them into
// account.
QPen pennaUsuale()
{
    QPen penna;
    penna.setCapStyle(Qt::RoundCap);
    penna.setJoinStyle(Qt::MiterJoin);
    penna.setCosmetic(true);
    return penna;
}

// The fields of a rectangle record as they lie in the stream.
struct CampiRettangolo {
    // Defaults differ from those of a new rectangle wherever a lost field should show: opacity 0.7
    // instead of 1, a rotation of 30 degrees, lock on, material 2. The style indexes fit the
    // tables of the test window, so the same values serve both as a record and as arguments for
    // the setters.
    QRectF rettangolo = QRectF(-50, -25, 100, 50);
    QPointF posizione = QPointF(300, 200);
    // Separate from the stacking value below. The filler function leaves it alone, so a record
    // compared with a filled rectangle must keep it at 0; another value has to come in through
    // reading.
    double z = 0;
    QPointF centro = QPointF(3, 4);
    QString codice = QStringLiteral("R1");
    QPen penna = pennaUsuale();
    QColor coloreBrush = QColor(1, 2, 3);
    QColor area = QColor(10, 20, 30);
    double opacita = 0.7;
    QTransform trasformazione = QTransform().rotate(30);
    double zValore = 0;
    bool collega = true;
    qint32 tipoLinea = 1;
    qint32 spessore = 3;
    qint32 materiale = 2;
    qint32 fillIndice = 1;
    qint32 fillTipo = bitmap;
    bool bloccato = true;
    // Values are found by their place in the lists: height base and height, 3D kind and category,
    // then visible borders, opaque background and hidden in print. Shorter lists are valid in a
    // record, but not for the filler function, which reads all these places.
    QList<double> reali = {20, 150};
    QList<int> interi = {prisma, 6};
    QList<bool> flag = {false, true, true};
};

// The rectangle's own fields, written field by field as the format defines them, at
// series `serie`; the code starts at byte kPrimaDelCodice.
constexpr int kPrimaDelCodice = 72;
// Spells the layout out independently of the element's own writer, so a change that alters writer
// and reader alike still fails against these bytes.
QByteArray campiPropri(const CampiRettangolo& c, int serie = serieDocumento)
{
    return writeBytes([&](QDataStream& o) {
        o << c.rettangolo << c.posizione << c.z << c.centro << c.codice << c.penna << QPixmap() << c.coloreBrush
          << c.area;
        // The gate is strict: a record at the constant's own series has no opacity, the next one
        // has it. Writing it unconditionally would shift the transform and what follows by eight
        // bytes for an older reader.
        if (serie > CTipoRetRec::kSerieSenzaOpacita)
            o << c.opacita;
        // The stacking value goes into the record twice, after the transform and again at the very
        // end. Both places take the same field, so a test that adopts a new stacking value sets it
        // once.
        o << c.trasformazione << c.zValore << c.collega << c.tipoLinea << c.spessore << c.materiale
          << c.fillIndice << c.fillTipo << c.zValore;
    });
}

// The common block up to the element's value lists.
QByteArray testaBlocco(const CampiRettangolo& c, int serie = serieDocumento)
{
    // The code appears here a second time, after the copy among the rectangle's own fields. Up to
    // the gate series the block ends with the print flag, so the lock has no place there and reads
    // back as off.
    return writeBytes([&](QDataStream& o) {
        // category, set, take-off kind, IFC class, code, print flag
        o << qint16(0) << qint16(0) << qint32(kNiente) << QStringLiteral("IfcMember") << c.codice << false;
        if (serie > CTipiElementi::kSerieListeBase)
            o << QList<double>() << QList<int>() << QList<bool>{c.bloccato} << QList<QString>();
    });
}

QByteArray recordRettangolo(const CampiRettangolo& c, int serie = serieDocumento)
{
    // Full record in stream order: own fields, common block, then four value lists of which the
    // string list is empty. The series has to reach both gated parts, otherwise the record would
    // mix two formats.
    return campiPropri(c, serie) + testaBlocco(c, serie)
           + writeBytes([&](QDataStream& o) { o << c.reali << c.interi << c.flag << QList<QString>(); });
}

// A rectangle holding the fields of `c` (with table indexes as `c` names them).
void riempi(CTipoRetRec& r, MainWindow& win, const CampiRettangolo& c)
{
    // Uses the public setters, so the rectangle reaches its state as it would in the program and
    // not through the reader under test.
    r.setRect(c.rettangolo);
    r.setPos(c.posizione);
    r.setCenter(c.centro);
    r.setCodice(c.codice);
    // The pen goes in before line type and thickness, because those two setters rewrite its dashes
    // and width. Set afterwards, it would undo them. For the same reason the tests take the final
    // pen back from the rectangle before they compare records.
    r.setPen(c.penna);
    r.setBrush(QBrush(c.coloreBrush));
    r.setColoreArea(c.area);
    r.setOpacity(c.opacita);
    r.setTransform(c.trasformazione);
    r.setZValue(c.zValore);
    r.setCollegaDimensioni(c.collega);
    r.setTipoLineaInex(c.tipoLinea);
    r.setPenSpessore(c.spessore);
    // The element holds a pointer to the material, while the record holds an index. The index must
    // therefore lie inside the window's table here.
    r.setMateriale(win.materiale.at(c.materiale));
    r.setIndexFill(c.fillIndice, typefill(c.fillTipo));
    r.setBloccato(c.bloccato);
    // The fixed places need two reals, two integers and three flags; a shorter list is out of
    // range.
    r.setQuota(c.reali.at(0));
    r.setAltezza(c.reali.at(1));
    r.setTipo3D(c.interi.at(0));
    r.setTipologia(c.interi.at(1));
    r.bordiVisibili = c.flag.at(0);
    r.setSfondoOpaco(c.flag.at(1));
    r.setInvisibileInStampa(c.flag.at(2));
}

QByteArray scrivi(CTipiElementi& e)
{
    return writeBytes([&](QDataStream& o) { e.serialize(o); });
}

// Returns the stream status, which is how a damaged record shows itself. Tests of complete records
// also pass the flag, to see that reading ended exactly at the end of the bytes and left no field
// behind.
QDataStream::Status leggi(CTipiElementi& e, const QByteArray& bytes, bool* tutto = nullptr)
{
    return readBytes(bytes, [&](QDataStream& in) { e.deserialize(in); }, tutto);
}

// Everything a copy must carry over, style and 3D data included.
void confrontaCopia(CTipoRetRec& copia, CTipoRetRec& originale)
{
    // A failed comparison leaves this helper but not the test that called it, which runs on
    // although it is marked as failed. Code, brush colour, stacking value, visible borders and
    // opaque background are not compared here; the record test checks them itself.
    QCOMPARE(copia.rect(), originale.rect());
    QCOMPARE(copia.pos(), originale.pos());
    QCOMPARE(copia.center(), originale.center());
    QCOMPARE(copia.pen(), originale.pen());
    QCOMPARE(copia.coloreArea(), originale.coloreArea());
    QCOMPARE(copia.opacity(), originale.opacity());
    QCOMPARE(copia.transform(), originale.transform());
    QCOMPARE(copia.tipoLineaIndex(), originale.tipoLineaIndex());
    QCOMPARE(copia.spessore(), originale.spessore());
    // Material and fill are compared as pointers, so a copy has to refer to the same table entries
    // and not to equal ones of its own.
    QCOMPARE(copia.materiale(), originale.materiale());
    QCOMPARE(copia.fill(), originale.fill());
    QCOMPARE(copia.quota(), originale.quota());
    QCOMPARE(copia.altezza(), originale.altezza());
    QCOMPARE(copia.tipo3D(), originale.tipo3D());
    QCOMPARE(copia.getTipologia(), originale.getTipologia());
    QCOMPARE(copia.bloccato(), originale.bloccato());
    QCOMPARE(copia.invisibileInStamoa(), originale.invisibileInStamoa());
}

// Paints the rectangle alone, its item origin at the image centre.
constexpr int kLatoImmagine = 100;
// The white ground makes any painted pixel stand out. Moving the origin to (50, 50) puts a
// rectangle centred on its own origin in the middle of the image. The style option stays at its
// defaults, so no selected state is passed to the painting code.
QImage dipingi(CTipoRetRec& r)
{
    QImage immagine(kLatoImmagine, kLatoImmagine, QImage::Format_ARGB32);
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    p.translate(kLatoImmagine / 2, kLatoImmagine / 2);
    QStyleOptionGraphicsItem opzione;
    r.paint(&p, &opzione, nullptr);
    return immagine;
}

// Pixels of exactly `colore` well inside a rectangle of 80 x 60 centred in the image.
int pixelInterni(const QImage& immagine, const QColor& colore)
{
    // The rectangle covers x 10 to 90 and y 20 to 80; the count runs over x 15 to 84 and y 25 to
    // 74. These five pixels of distance on each side keep the outline out, so a count above 0
    // comes from the interior. Blended colours do not count, as the match is exact.
    constexpr int kBordo = 15;
    constexpr int kMezzaAltezza = 25;
    const int centro = kLatoImmagine / 2;
    int n = 0;
    for (int y = centro - kMezzaAltezza; y < centro + kMezzaAltezza; ++y) {
        for (int x = kBordo; x < kLatoImmagine - kBordo; ++x)
            n += immagine.pixelColor(x, y).rgb() == colore.rgb() ? 1 : 0;
    }
    return n;
}

// Must stay 80 x 60 around the origin, since the margins of the pixel count are worked out for
// this size.
const QRectF kRettangoloDipinto(-40, -30, 80, 60);

// Each test builds its own window, so series, file lists and selection state set by one do not
// leak into the next. The record tests compare in two directions: the writer against bytes built
// by hand, and the reader fed with such bytes.
class TestRect : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // ---- record -------------------------------------------------------------------------

    void recordMatchesTheFormatAndReadsBack()
    {
        FinestraRettangoli win;
        CampiRettangolo c;
        CTipoRetRec sorgente(nullptr, &win);
        riempi(sorgente, win, c);
        // The line type and thickness setters have changed the pen, and the record stores the
        // resulting one.
        c.penna = sorgente.pen();
        const QByteArray bytes = scrivi(sorgente);
        QVERIFY2(bytes == recordRettangolo(c), qPrintable(hexDump(bytes)));

        // The source was written with z at 0. Feeding the reader a different value shows that the
        // field is really taken from the stream and is not just the default.
        c.z = 12.5;
        CTipoRetRec letto(nullptr, &win);
        bool tutto = false;
        QCOMPARE(leggi(letto, recordRettangolo(c), &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        confrontaCopia(letto, sorgente);
        QCOMPARE(letto.z(), 12.5);
        QCOMPARE(letto.collegaDimensioni(), true);
        QCOMPARE(letto.brush().color(), c.coloreBrush);
        QCOMPARE(letto.fill(), win.bitmapFill.at(1));
        QCOMPARE(letto.codice(), c.codice);
        QVERIFY(letto.sfondoOpaco());
        QVERIFY(!letto.bordiVisibili);
        // the stored stacking value is replaced by the next one of the scene
        QVERIFY(letto.zValue() > 0);
        // With the newly assigned stacking value taken over, the rest must be written again byte
        // for byte, z included.
        c.zValore = letto.zValue();
        QCOMPARE(scrivi(letto), recordRettangolo(c));
    }

    void olderSeriesAreRead_data()
    {
        // The rows stand on both sides of the gates: 112 has opacity and 111 does not, and 120
        // still lacks the base lists that carry the lock.
        QTest::addColumn<int>("serie");
        QTest::addColumn<double>("opacita");
        QTest::addColumn<bool>("bloccato");
        QTest::newRow("current: opacity, lock") << int(serieDocumento) << 0.7 << true;
        QTest::newRow("120: no base lists") << 120 << 0.7 << false;
        QTest::newRow("112: opacity") << 112 << 0.7 << false;
        // Without a stored opacity the item keeps 1.0, the default of a graphics item.
        QTest::newRow("111: no opacity") << 111 << 1.0 << false;
    }
    void olderSeriesAreRead()
    {
        QFETCH(int, serie);
        QFETCH(double, opacita);
        QFETCH(bool, bloccato);
        FinestraRettangoli win;
        // The reader learns the series from the window, not from the record, so it must match the
        // one the bytes are built for.
        win.setFileVersion(serie);
        CampiRettangolo c;
        CTipoRetRec letto(nullptr, &win);
        bool tutto = false;
        QCOMPARE(leggi(letto, recordRettangolo(c, serie), &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.opacity(), opacita);
        QCOMPARE(letto.bloccato(), bloccato);
        QCOMPARE(letto.rect(), c.rettangolo);
        // Height and category lie in the last lists. A gate taken wrongly further up would shift
        // the stream and spoil these values, even if the fields before it still looked right.
        QCOMPARE(letto.altezza(), 150.0);
        QCOMPARE(letto.getTipologia(), 6);
        QCOMPARE(letto.materiale(), win.materiale.at(2));
    }

    void valueListsGiveWhatTheyHold_data()
    {
        QTest::addColumn<QList<double>>("reali");
        QTest::addColumn<QList<int>>("interi");
        QTest::addColumn<QList<bool>>("flag");
        QTest::addColumn<bool>("invisibile");
        QTest::newRow("empty lists") << QList<double>() << QList<int>() << QList<bool>() << false;
        QTest::newRow("two flags") << QList<double>{20} << QList<int>{prisma} << QList<bool>{true, true} << false;
        QTest::newRow("three flags") << QList<double>{20, 150} << QList<int>{prisma, 6}
                                     << QList<bool>{true, true, true} << true;
    }
    void valueListsGiveWhatTheyHold()
    {
        QFETCH(QList<double>, reali);
        QFETCH(QList<int>, interi);
        QFETCH(QList<bool>, flag);
        QFETCH(bool, invisibile);
        FinestraRettangoli win;
        CampiRettangolo c;
        c.reali = reali;
        c.interi = interi;
        c.flag = flag;
        // what the record leaves out keeps the value the rectangle had
        CTipoRetRec letto(nullptr, &win);
        // Presets that differ from the rows' values, so a kept value can be told from one that was
        // read. With the list {20}, for example, the height base becomes 20 and the height stays
        // 88.
        letto.setQuota(77);
        letto.setAltezza(88);
        letto.setTipo3D(piramide);
        letto.setTipologia(3);
        letto.bordiVisibili = false;
        letto.setInvisibileInStampa(true);
        QCOMPARE(leggi(letto, recordRettangolo(c)), QDataStream::Ok);
        QCOMPARE(letto.quota(), reali.isEmpty() ? 77.0 : reali.at(0));
        QCOMPARE(letto.altezza(), reali.size() > 1 ? reali.at(1) : 88.0);
        QCOMPARE(int(letto.tipo3D()), interi.isEmpty() ? int(piramide) : interi.at(0));
        QCOMPARE(letto.getTipologia(), interi.size() > 1 ? interi.at(1) : 3);
        // Borders start hidden, and the rows that have flags begin with true, so the result is
        // visible exactly when the list is not empty.
        QCOMPARE(letto.bordiVisibili, !flag.isEmpty());
        QCOMPARE(letto.sfondoOpaco(), flag.size() > 1);
        // Hidden in print is the exception to keeping old values: it was preset to true, yet with
        // fewer than three flags it is expected to be false.
        QCOMPARE(letto.invisibileInStamoa(), invisibile);
    }

    void unknownThreeDKindIsKeptAndBuiltAsPyramid()
    {
        FinestraRettangoli win;
        CampiRettangolo c;
        // 99 matches no known kind. The getter reports a pyramid, but the raw number must survive
        // and be written again, so that opening and saving a document does not change data it does
        // not understand.
        c.interi = {99, 0};
        CTipoRetRec letto(nullptr, &win);
        QCOMPARE(leggi(letto, recordRettangolo(c)), QDataStream::Ok);
        QCOMPARE(letto.tipo3D(), piramide);
        c.zValore = letto.zValue();
        QCOMPARE(scrivi(letto), recordRettangolo(c));
    }

    // ---- style indexes of floor files, objects and the clipboard -------------------------

    void stylesAreWrittenAsFilePositions_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("bitmap") << int(bitmap);
        QTest::newRow("image") << int(image);
        QTest::newRow("diagonal lines") << int(diagonali);
        QTest::newRow("tile") << int(tassello);
        QTest::newRow("hatch") << int(autocad);
        QTest::newRow("gradient") << int(gradiente);
    }
    void stylesAreWrittenAsFilePositions()
    {
        QFETCH(int, tipo);
        FinestraRettangoli scrittura;
        CampiRettangolo c;
        c.tipoLinea = 2;
        c.spessore = 3;
        c.materiale = 2;
        c.fillIndice = 4;
        c.fillTipo = tipo;
        CTipoRetRec sorgente(nullptr, &scrittura);
        riempi(sorgente, scrittura, c);
        c.penna = sorgente.pen();
        // Set after the rectangle is filled, because the setters take table indexes. From here on
        // the writer looks up positions: type 2 is at 1 in {0, 2}, thickness 3 at 0 in {3},
        // material 2 at 2 in {1, 3, 2}, fill 4 at 1 in {0, 4}.
        scrittura.listeFile({0, 2}, {3}, {1, 3, 2}, {0, 4});
        const QByteArray bytes = scrivi(sorgente);
        CampiRettangolo posizioni = c;
        posizioni.tipoLinea = 1;
        posizioni.spessore = 0;
        posizioni.materiale = 2;
        posizioni.fillIndice = 1;
        QVERIFY2(bytes == recordRettangolo(posizioni), qPrintable(hexDump(bytes)));

        // read back under the same lists, the record is written again byte for byte
        CTipoRetRec riletto(nullptr, &scrittura);
        QCOMPARE(leggi(riletto, bytes), QDataStream::Ok);
        QCOMPARE(riletto.tipoLineaIndex(), c.tipoLinea);
        QCOMPARE(riletto.fill(), scrittura.fillDaTabella(tipo, c.fillIndice));
        posizioni.zValore = riletto.zValue();
        QCOMPARE(scrivi(riletto), recordRettangolo(posizioni));

        // another document maps the file's positions to its own tables
        FinestraRettangoli lettura;
        // The stored positions 1, 0, 2, 1 now lead to type 1, thickness 2, material 3 and fill 2.
        // The leading zeros are fillers that put the wanted entry at the right position; taking a
        // position for a table index would give material 2 and fail.
        lettura.listeFile({0, 1}, {2}, {0, 0, 3}, {0, 2});
        CTipoRetRec letto(nullptr, &lettura);
        QCOMPARE(leggi(letto, bytes), QDataStream::Ok);
        QCOMPARE(letto.tipoLineaIndex(), 1);
        QCOMPARE(letto.spessore(), 2);
        QCOMPARE(letto.materiale(), lettura.materiale.at(3));
        QCOMPARE(letto.indexFill(), 2);
        QCOMPARE(letto.tipoFill(), tipo);
        QCOMPARE(letto.fill(), lettura.fillDaTabella(tipo, 2));
    }

    void stylesMissingFromTheFileListsAreLeftAsTheyAre()
    {
        FinestraRettangoli win;
        CampiRettangolo c;
        CTipoRetRec sorgente(nullptr, &win);
        riempi(sorgente, win, c);
        c.penna = sorgente.pen();
        // With empty lists no style has a position, so the writer stores -1 for the four indexes
        // while the fill kind stays as it was.
        win.listeFile({}, {}, {}, {});
        const QByteArray bytes = scrivi(sorgente);
        CampiRettangolo assenti = c;
        assenti.tipoLinea = assenti.spessore = assenti.materiale = assenti.fillIndice = -1;
        QVERIFY2(bytes == recordRettangolo(assenti), qPrintable(hexDump(bytes)));

        // -1 and positions past the lists name no style: the reader keeps its own, except
        // that a fill written as absent (-1) is taken away
        CampiRettangolo oltre = c;
        // 9 lies past the end of the empty lists. Unlike -1 it does not say that there was no
        // fill, so the reader keeps the fill it has.
        oltre.tipoLinea = oltre.spessore = oltre.materiale = oltre.fillIndice = 9;
        const QList<QPair<QByteArray, bool>> casi = {{bytes, false}, {recordRettangolo(oltre), true}};
        for (const auto& [record, fillTenuto] : casi) {
            CTipoRetRec letto(nullptr, &win);
            // Styles unlike those of the source, so that keeping the old ones cannot be confused
            // with reading new ones.
            letto.setTipoLineaInex(2);
            letto.setPenSpessore(1);
            letto.setMateriale(win.materiale.at(1));
            letto.setIndexFill(3, bitmap);
            QCOMPARE(leggi(letto, record), QDataStream::Ok);
            QCOMPARE(letto.tipoLineaIndex(), 2);
            QCOMPARE(letto.spessore(), 1);
            QCOMPARE(letto.materiale(), win.materiale.at(1));
            QCOMPARE(letto.fill(), fillTenuto ? win.bitmapFill.at(3) : nullptr);
        }
    }

    void documentIndexesOutsideTheTablesNameNoStyle()
    {
        FinestraRettangoli win;
        CampiRettangolo c;
        // One past the last valid index in both tables. No file lists are set here, so the numbers
        // are direct table indexes and the outcome differs from the file case: the material set
        // before is dropped and not kept.
        c.materiale = kNumMateriali;
        c.fillIndice = kNumFill;
        CTipoRetRec letto(nullptr, &win);
        letto.setMateriale(win.materiale.at(1));
        QCOMPARE(leggi(letto, recordRettangolo(c)), QDataStream::Ok);
        QCOMPARE(letto.materiale(), nullptr);
        QCOMPARE(letto.fill(), nullptr);
        // The index itself stays readable although no fill belongs to it.
        QCOMPARE(letto.indexFill(), kNumFill);
    }

    // ---- damaged records -------------------------------------------------------------------

    void damagedRecordFailsCleanly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("campiIntatti");
        const CampiRettangolo c;
        const QByteArray propri = campiPropri(c);
        const QByteArray intero = recordRettangolo(c);
        // the code "R1": its length, then two UTF-16 characters
        QCOMPARE(propri.mid(kPrimaDelCodice, 4), QByteArray::fromHex("00000004"));
        QTest::newRow("inside the rectangle") << propri.left(20) << true;
        // The cut leaves the four length bytes and the first of the two characters.
        QTest::newRow("inside the code") << propri.left(kPrimaDelCodice + 6) << true;
        QTest::newRow("before the common block") << propri.left(propri.size() - 1) << true;
        // The record ends with the flags, 4 + 3 bytes, and the empty string list, 4 bytes. Cutting
        // ten leaves one byte of the flag count, so the reals and integers are complete and still
        // must not be applied.
        QTest::newRow("inside the value lists") << intero.left(intero.size() - 10) << false;
        QTest::newRow("last byte missing") << intero.left(intero.size() - 1) << false;
        QByteArray codiceEnorme = intero;
        // The length is even, as UTF-16 text needs, so it cannot be turned away as an odd byte
        // count; the reader has to notice that the data runs out.
        codiceEnorme.replace(kPrimaDelCodice, 4, QByteArray::fromHex("7ffffff0"));
        QTest::newRow("code longer than the record") << codiceEnorme << true;
        // The count promises 268435456 reals and two follow. The reader must fail on the missing
        // data and may not take over the 20.0 that is there.
        const QByteArray listaEnorme =
            propri + testaBlocco(c) + writeBytes([](QDataStream& o) { o << quint32(0x10000000) << 20.0 << 150.0; });
        QTest::newRow("value list longer than the record") << listaEnorme << false;
        QTest::newRow("pen with a giant dash count") << conTrattiEnormi(intero, c.penna) << true;
    }
    void damagedRecordFailsCleanly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, campiIntatti);
        FinestraRettangoli win;
        // Rectangle and height base get values the damaged records do not contain, so a partial
        // takeover would show.
        CTipoRetRec letto(QRectF(1, 2, 3, 4), nullptr);
        letto.setMyDocument(&win);
        letto.setQuota(5);
        // Expects a warning of whatever text; Qt Test fails the row if none is issued.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        QVERIFY(leggi(letto, bytes) != QDataStream::Ok);
        // Damage before the end of the rectangle's own fields must leave the geometry untouched.
        // Later damage gives no such promise, but in each row the height base keeps its 5, since
        // the value lists count only when they have been read whole.
        if (campiIntatti)
            QCOMPARE(letto.rect(), QRectF(1, 2, 3, 4));
        QCOMPARE(letto.quota(), 5.0);
    }

    // ---- copies and the default rectangle ------------------------------------------------------

    void copiesUseTheCurrentFormat_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::newRow("clone") << QStringLiteral("clone");
        QTest::newRow("copy constructor") << QStringLiteral("copia");
        QTest::newRow("newclone") << QStringLiteral("newclone");
    }
    void copiesUseTheCurrentFormat()
    {
        QFETCH(QString, modo);
        FinestraRettangoli win;
        CTipoLucRec piano;
        auto* sorgente = new CTipoRetRec(&piano, &win);
        riempi(*sorgente, win, CampiRettangolo());
        sorgente->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges);
        // an older document and a floor file are being read meanwhile
        win.setFileVersion(CTipoRetRec::kSerieSenzaOpacita);
        win.listeFile({}, {}, {}, {});

        std::unique_ptr<CTipoRetRec> copia;
        if (modo == QLatin1String("clone")) {
            copia = std::make_unique<CTipoRetRec>(nullptr, &win);
            QCOMPARE(copia->clone(sorgente), copia.get());
        } else if (modo == QLatin1String("copia")) {
            copia = std::make_unique<CTipoRetRec>(sorgente, nullptr);
            QCOMPARE(copia->myDocument(), &win);
            QVERIFY(copia->flags() & QGraphicsItem::ItemSendsGeometryChanges);
        } else {
            // The new copy is a child of the floor and is also held by the smart pointer. That
            // works because the pointer is declared after the floor and goes first; a graphics
            // item detaches from its parent when destroyed, so the floor does not delete it again.
            copia.reset(static_cast<CTipoRetRec*>(sorgente->newclone()));
            QCOMPARE(copia->parentItem(), static_cast<QGraphicsItem*>(&piano));
            QCOMPARE(copia->flags(), sorgente->flags());
            QCOMPARE(copia->myDocument(), &win);
        }
        confrontaCopia(*copia, *sorgente);
        QCOMPARE(win.fileVersion(), CTipoRetRec::kSerieSenzaOpacita);
        QVERIFY(win.salvaApriOggetto);
    }

    void cloneRefusesAnotherKind()
    {
        FinestraRettangoli win;
        CTipoRetRec r(nullptr, &win);
        ElementoProva altro(tipoItem(TYPE_RECT));
        QTest::ignoreMessage(QtWarningMsg, "CTipoRetRec::clone: the source is not a rectangle");
        QCOMPARE(r.clone(&altro), nullptr);
    }

    void constructorsSetTheirDefaults()
    {
        FinestraRettangoli win;
        CTipoRetRec usuale(nullptr, &win);
        QCOMPARE(usuale.pen(), pennaUsuale());
        QCOMPARE(usuale.classeIFC(), QStringLiteral("IfcMember"));
        QCOMPARE(usuale.altezza(), CTipoRetRec::kAltezzaDefault);
        QCOMPARE(usuale.spessore(), 1);
        QCOMPARE(usuale.tipo3D(), dueDim);
        QCOMPARE(usuale.coloreArea(), QColor(Qt::black));
        QVERIFY(usuale.bordiVisibili);
        // The constructor with a geometry leaves a plain pen and no document, which is why tests
        // using it set the document before they touch styles.
        CTipoRetRec tracciato(QRectF(1, 2, 3, 4), nullptr);
        QCOMPARE(tracciato.rect(), QRectF(1, 2, 3, 4));
        QCOMPARE(tracciato.pen(), QPen());
        QCOMPARE(tracciato.myDocument(), nullptr);
        QCOMPARE(tracciato.classeIFC(), QStringLiteral("IfcMember"));
        QCOMPARE(tracciato.boundingRect(), tracciato.rect());
    }

    void copyAndPasteOfProperties()
    {
        FinestraRettangoli win;
        win.m_defaultRect = new CTipoRetRec(nullptr, &win);
        CTipoRetRec modello(nullptr, &win);
        riempi(modello, win, CampiRettangolo());
        modello.copiaProprieta();
        QCOMPARE(win.m_tipoCopiaProprieta, tipoItem(TYPE_RECT));
        CTipoRetRec* predefinito = win.m_defaultRect;
        // The model is rotated by 30 degrees; the default rectangle takes its style but not its
        // transform.
        QCOMPARE(predefinito->transform(), QTransform());
        QCOMPARE(predefinito->scale(), 1.0);
        QCOMPARE(predefinito->pen(), modello.pen());
        QCOMPARE(predefinito->fill(), modello.fill());

        CTipoRetRec destinazione(QRectF(0, 0, 10, 10), nullptr);
        // Pasting goes through the default rectangle of the window, so the target needs its
        // document first.
        destinazione.setMyDocument(&win);
        destinazione.setQuota(33);
        destinazione.incollaProprieta();
        QCOMPARE(destinazione.pen(), modello.pen());
        QCOMPARE(destinazione.coloreArea(), modello.coloreArea());
        QCOMPARE(destinazione.brush(), predefinito->brush());
        QCOMPARE(destinazione.spessore(), modello.spessore());
        QCOMPARE(destinazione.fill(), modello.fill());
        QCOMPARE(destinazione.indexFill(), modello.indexFill());
        QCOMPARE(destinazione.opacity(), modello.opacity());
        // geometry and 3D data stay
        QCOMPARE(destinazione.rect(), QRectF(0, 0, 10, 10));
        QCOMPARE(destinazione.quota(), 33.0);
        QCOMPARE(destinazione.tipo3D(), dueDim);
    }

    // ---- style setters ------------------------------------------------------------------------

    void thicknessOutsideTheTableTakesEntryTwo()
    {
        FinestraRettangoli win;
        CTipoRetRec r(nullptr, &win);
        QPen tratteggiata = r.pen();
        // At width 4 the pattern {2, 6} draws dashes of 8 and 24, since a pen counts its pattern
        // in pen widths. The new width is 6, so the entries become 1.33 and 4 and give 8 and 24
        // again.
        tratteggiata.setWidthF(4);
        tratteggiata.setDashPattern({2, 6});
        r.setPen(tratteggiata);
        r.setPenSpessore(-1);
        QCOMPARE(r.spessore(), 2);
        // entry 2 is 3 pixels wide at the reference resolution
        const qreal larghezza = kPixelCm * 3 / CSpessoreLinee::kPixelCmRiferimento;
        QCOMPARE(r.pen().widthF(), larghezza);
        QVERIFY(r.pen().isCosmetic());
        // the dashes keep their drawn length: entries scale by old / new width
        QCOMPARE(r.pen().dashPattern(), QList<qreal>({2 * (4 / larghezza), 6 * (4 / larghezza)}));
    }

    void lineTypeScalesItsDashesAndLeavesTheThickness()
    {
        FinestraRettangoli win;
        CTipoRetRec r(nullptr, &win);
        r.setPenSpessore(1);
        const qreal larghezza = r.pen().widthF();
        r.setTipoLineaInex(1);
        QCOMPARE(r.tipoLineaIndex(), 1);
        QCOMPARE(r.spessore(), 1);
        QCOMPARE(r.pen().style(), Qt::CustomDashLine);
        // Type 1 asks for a dash of 1 cm and a gap of 2 cm. Dividing their pixels by the pen width
        // gives pattern units, so the drawn lengths do not depend on the thickness.
        QCOMPARE(r.pen().dashPattern(), QList<qreal>({kPixelCm / larghezza, 2 * kPixelCm / larghezza}));
        r.setTipoLineaInex(0);
        QCOMPARE(r.pen().style(), Qt::SolidLine);
        const QPen prima = r.pen();
        // 3 is one past the last line type. Neither this nor -1 may change index or pen, unlike a
        // thickness outside its table, which falls back to an entry.
        r.setTipoLineaInex(3);
        r.setTipoLineaInex(-1);
        QCOMPARE(r.tipoLineaIndex(), 0);
        QCOMPARE(r.pen(), prima);
    }

    void fillOutsideItsTableLeavesNoFill()
    {
        FinestraRettangoli win;
        CTipoRetRec r(nullptr, &win);
        r.setIndexFill(1, autocad);
        QCOMPARE(r.fill(), win.hatchFill.at(1));
        QCOMPARE(r.tipoFill(), int(autocad));
        // The requested index is remembered, but the kind becomes undefined and the hatch chosen
        // before is gone, so no old fill lingers after a failed choice.
        r.setIndexFill(7, bitmap);
        QCOMPARE(r.fill(), nullptr);
        QCOMPARE(r.indexFill(), 7);
        QCOMPARE(r.tipoFill(), int(undefined));
        r.setIndexFill(1, undefined);
        QCOMPARE(r.fill(), nullptr);
    }

    // ---- the floor factory ------------------------------------------------------------------------

    void readsBackThroughTheFloorFactory()
    {
        FinestraRettangoli win;
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        auto* r = new CTipoRetRec(&piano, &win);
        riempi(*r, win, CampiRettangolo());
        // Writes the whole floor, so reading has to recognise the element by its record, create
        // the right class and give it both document and parent.
        const QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });

        CTipoLucRec letto;
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.listItem().size(), 1);
        auto* lr = dynamic_cast<CTipoRetRec*>(letto.listItem().first());
        QVERIFY(lr);
        QCOMPARE(lr->myDocument(), &win);
        QCOMPARE(lr->parentItem(), static_cast<QGraphicsItem*>(&letto));
        confrontaCopia(*lr, *r);
    }

    // ---- picking and selection ----------------------------------------------------------------------

    void picksOnlyAlongTheBorder()
    {
        FinestraRettangoli win;
        QGraphicsScene scena;
        auto* r = new CTipoRetRec(QRectF(0, 0, 1000, 1000), nullptr);
        r->setMyDocument(&win);
        scena.addItem(r);
        // The scene decides by the item's shape: the centre misses, while points 3 and 4 units
        // inside the left and bottom edges still hit. With the window's flag set the whole area
        // counts.
        QVERIFY(!scena.items(QPointF(500, 500)).contains(r));
        QVERIFY(scena.items(QPointF(3, 500)).contains(r));
        QVERIFY(scena.items(QPointF(500, 996)).contains(r));
        win.selezioneSenzaClick = true;
        QVERIFY(scena.items(QPointF(500, 500)).contains(r));
        // Taken out and deleted by hand, so the rectangle is gone before the scene and the window
        // it points to.
        scena.removeItem(r);
        delete r;
    }

    void selectionKeepsTheWindowInStep()
    {
        FinestraRettangoli win;
        Scene* scena = win.getScene();
        auto* a = new CTipoRetRec(QRectF(0, 0, 10, 10), nullptr);
        auto* b = new CTipoRetRec(QRectF(20, 0, 10, 10), nullptr);
        for (CTipoRetRec* r : {a, b}) {
            r->setMyDocument(&win);
            r->setFlag(QGraphicsItem::ItemIsSelectable);
            scena->addItem(r);
        }
        // A known start value makes the raise and the later return to exactly 5 measurable.
        a->setZValue(5);
        a->setSelected(true);
        QCOMPARE(win.m_statoSelezione, kRect);
        QCOMPARE(a->zValue(), 5 + kzValueInAlto);
        // The one selected rectangle shows on its page.
        QCOMPARE(win.findChild<QLabel*>(QStringLiteral("tiposelezione_poligoni_5"))->text(), win.stSingolo);
        QCOMPARE(win.findChild<QLineEdit*>(QStringLiteral("lineEditBase"))->text(),
                 win.FormatLunghezza().formatReal(10));
        b->setSelected(true);
        // Two selected elements count as a mixed selection even though both are rectangles.
        QCOMPARE(win.m_statoSelezione, kMista);
        QCOMPARE(win.m_list_currentSelection.size(), 2);
        a->setSelected(false);
        QCOMPARE(a->zValue(), 5.0);
        QCOMPARE(win.m_list_currentSelection, QList<CTipiElementi*>{b});
        b->setSelected(false);
        QCOMPARE(win.m_statoSelezione, kNessuna);
        QVERIFY(win.m_list_currentSelection.isEmpty());

        // no selection in the zoom-window tool, nor inside an object group
        scena->sceneMode = kZoomWindow;
        a->setSelected(true);
        QVERIFY(!a->isSelected());
        // The mode goes back first, so that the next refusal can come from the group alone.
        scena->sceneMode = kSelectObject;
        auto* gruppo = new ElementoProva(tipoItem(TYPE_OGGETTI));
        scena->addItem(gruppo);
        b->setParentItem(gruppo);
        b->setSelected(true);
        QVERIFY(!b->isSelected());
        QVERIFY(win.m_list_currentSelection.isEmpty());
        // The group owns the second rectangle since it became its child, so deleting the first
        // rectangle and the group frees all three.
        for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(a), static_cast<QGraphicsItem*>(gruppo)}) {
            scena->removeItem(item);
            delete item;
        }
    }

    // ---- painting ------------------------------------------------------------------------------------

    void cadastralCategoryIsCrossHatched_data()
    {
        QTest::addColumn<int>("tipologia");
        QTest::addColumn<QColor>("colore");
        const QColor colori[] = {QColor(0, 0, 255),   QColor(0, 255, 0),     QColor(255, 0, 255),
                                 QColor(0, 128, 128), QColor(255, 255, 0),   QColor(223, 135, 28),
                                 QColor(196, 191, 248), QColor(192, 192, 192)};
        // Categories count from 1 and the colours from 0, so category 6 takes the entry at 5,
        // (223, 135, 28). The loop follows the element's constant, and the table needs a colour
        // for each category up to it.
        for (int t = 1; t <= CTipoRetRec::kUltimaTipologia; ++t)
            QTest::addRow("category %d", t) << t << colori[t - 1];
    }
    void cadastralCategoryIsCrossHatched()
    {
        QFETCH(int, tipologia);
        QFETCH(QColor, colore);
        FinestraRettangoli win;
        CTipoRetRec r(kRettangoloDipinto, nullptr);
        r.setMyDocument(&win);
        r.setTipologia(tipologia);
        QCOMPARE(CTipoRetRec::coloreTipologia(tipologia), colore);
        QVERIFY(pixelInterni(dipingi(r), colore) > 0);
        // a box and a hidden display are not hatched
        r.setTipo3D(prisma);
        QCOMPARE(pixelInterni(dipingi(r), colore), 0);
        // Back to the flat kind, where hatching was just shown to appear, so the next count of 0
        // is due to the display switch and not to the box.
        r.setTipo3D(dueDim);
        win.visibiliPolDocfa = false;
        QCOMPARE(pixelInterni(dipingi(r), colore), 0);
    }

    void fillTakesPrecedenceOverTheCategory()
    {
        FinestraRettangoli win;
        // The pattern brush is black by default while the test looks for green, so the fill must
        // be painted in the rectangle's area colour.
        win.bitmapFill.at(0)->setFillBrush(QBrush(Qt::SolidPattern));
        CTipoRetRec r(kRettangoloDipinto, nullptr);
        r.setMyDocument(&win);
        // Without a fill this category would hatch the interior; the count of 0 at the end shows
        // that the two are not painted over each other.
        r.setTipologia(6);
        r.setColoreArea(QColor(Qt::green));
        r.setIndexFill(0, bitmap);
        const QImage immagine = dipingi(r);
        QVERIFY(pixelInterni(immagine, QColor(Qt::green)) > 0);
        QCOMPARE(pixelInterni(immagine, CTipoRetRec::coloreTipologia(6)), 0);
    }

    void pyramidShowsItsDiagonals()
    {
        FinestraRettangoli win;
        CTipoRetRec r(kRettangoloDipinto, nullptr);
        r.setMyDocument(&win);
        r.setTipo3D(prisma);
        // The box serves as a check of the method: it has no black pixel in the counted area, so
        // what the pyramid adds there can only be its diagonals and not the outline.
        QCOMPARE(pixelInterni(dipingi(r), QColor(Qt::black)), 0);
        r.setTipo3D(piramide);
        QVERIFY(pixelInterni(dipingi(r), QColor(Qt::black)) > 0);
    }
};

TAVEM_TEST(TestRect)

} // namespace
} // namespace tst_rect

#include "tst_rect.moc"
