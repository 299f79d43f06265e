// The segment element: its record (a file format, with the series gates of older
// documents and the translation tables of floor files), its look, its snapping and
// geometry operations, and the undo commands it pushes.
#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/modificalinea.h"
#include "core/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "scene/labelgraphics.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/graphicsview.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "tests/core/elementoprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QUndoStack>

#include <OgreVector.h>

using namespace tavemtest;

namespace tst_segment {
namespace {

// A window with a chosen screen resolution, a thickness table whose entry i is i + 1
// pixels wide, and three line types: solid, 2 cm dashes, and dash-dot.
class FinestraSegmenti : public MainWindow
{
public:
    // Valid thickness indexes run from 0 to 4, so this count is itself the first index outside the
    // table. The look tests use it as such.
    static constexpr int kSpessori = 5;

    // Fills the style tables before a segment can be made, since segments look up their thickness
    // and line type by index in them. At the default resolution, the reference one, a thickness of
    // i + 1 pixels gives a pen just as wide; a test that wants scaling passes another value.
    explicit FinestraSegmenti(qreal pixelPerCm = CSpessoreLinee::kPixelCmRiferimento)
    {
        m_pixelCm = pixelPerCm;
        for (int i = 0; i < kSpessori; ++i) {
            auto* s = new CSpessoreLinee(this);
            s->setSpesorePixel(i + 1);
            m_listSpessorePenne.append(s);
        }
        // The entries are lengths in centimetres, dash and gap by turns. The empty first pattern
        // stands for the solid line at index 0.
        const QVector<qreal> trattini[] = {{}, {2, 2}, {4, 1, 1, 1}};
        for (const QVector<qreal>& t : trattini) {
            auto* tipo = new CTipoLinea(this);
            *tipo->dashPattern() = t;
            m_listTipoLinea.append(tipo);
        }
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        // From here on the scene owns the floor and, through it, the segments placed on it, so the
        // tests do not delete them.
        getScene()->addItem(piano);
        mainHdl.append(piano);
    }

    // A segment of `linea` (scene coordinates) on the floor, with grips.
    CTipoSegRec* segmento(QLineF linea)
    {
        // The floor becomes the parent, which is what puts the segment in the scene and in the
        // floor's list of elements. The line is set before the grips are made, so they find their
        // ends.
        auto* s = new CTipoSegRec(piano, this);
        s->setLine(linea);
        s->addHandles();
        s->assicuraGrip();
        return s;
    }

    // Not owned through this pointer: the scene deletes the floor.
    CTipoLucRec* piano = nullptr;
};

// A cosmetic pen keeps its width on screen at any zoom. The dashed style differs from the solid
// one, so a reader that drops the style is noticed.
QPen pennaCosmetica(QColor colore, qreal larghezza)
{
    QPen p(colore, larghezza, Qt::DashLine);
    p.setCosmetic(true);
    return p;
}

// One value per field of the record, for the writer's and the reader's tests alike. Fields that
// come in pairs hold different values, such as 1.5 and -2.5 for the end values or 10 and 20 for
// the heights, so two swapped fields change the bytes. Line type 1 and thickness 2 are valid in
// the tables of the test window.
struct CampiSegmento {
    QLineF linea = QLineF(1, 2, 30, 40);
    QPen penna = pennaCosmetica(Qt::blue, 2);
    QPointF posizione = QPointF(5, -6);
    QTransform trasformazione = QTransform().rotate(30);
    double estremo1 = 1.5;
    double estremo2 = -2.5;
    QPointF ausiliario = QPointF(7, 8);
    qint32 codiceAusiliario = 42;
    qint32 tipoLinea = 1;
    qint32 spessore = 2;
    double z1 = 10;
    double z2 = 20;
    qint32 terminatore1 = freccie;
    qint32 terminatore2 = nessuno;
    double terminatoreSize = 12;
    double z = 3;
    double opacita = 0.5;
    QString codice = QStringLiteral("S1");
    // The two flags travel in different places: this one in the first group of lists, which old
    // series lack, the next one in the second group, which is written for any series.
    bool bloccato = true;
    bool invisibileInStampa = true;
};

// A segment record built field by field as the format defines it, at series `serie`.
QByteArray recordSegmento(const CampiSegmento& c, int serie = serieDocumento)
{
    // Two gates depend on the series: the opacity after the stacking value, and the first group of
    // four lists. At series 111 the opacity is left out, at 112 it is there. The lists keep their
    // order of reals, integers, booleans and strings even when empty, because a reader has no
    // other way to tell them apart.
    return writeBytes([&](QDataStream& o) {
        o << c.linea << c.penna << c.posizione << c.trasformazione << c.estremo1 << c.estremo2 << c.ausiliario
          << c.codiceAusiliario << c.tipoLinea << c.spessore << c.z1 << c.z2 << c.terminatore1 << c.terminatore2
          << c.terminatoreSize << c.z;
        if (serie > CTipoSegRec::kSerieSenzaOpacita)
            o << c.opacita;
        // the common block: category, set, take-off kind, IFC class, code, print flag
        o << qint16(0) << qint16(0) << qint32(kLunghezza) << QStringLiteral("IfcBeam") << c.codice << false;
        if (serie > CTipiElementi::kSerieListeBase)
            o << QList<double>() << QList<int>() << QList<bool>{c.bloccato} << QList<QString>();
        o << QList<double>() << QList<int>() << QList<bool>{c.invisibileInStampa} << QList<QString>();
    });
}

// Gives a segment the values of `c` through its setters, so that writing it yields
// `recordSegmento(c)`. The order matters where one setter touches what another has set: the pen
// has to be put back after the thickness and again after the line type.
void riempiSegmento(CTipoSegRec& s, const CampiSegmento& c)
{
    s.setLine(c.linea);
    s.setPen(c.penna);
    s.setPos(c.posizione);
    s.setTransform(c.trasformazione);
    s.setValoreEstremo1(c.estremo1);
    s.setValoreEstremo2(c.estremo2);
    s.setPuntoAusiliario(c.ausiliario);
    s.setCodiceAusiliario(c.codiceAusiliario);
    s.setPenSpessore(c.spessore);
    s.setPen(c.penna); // the thickness setter also sets the width; the test pen wins
    s.setTipoLineaInex(c.tipoLinea);
    // The line type setter puts its own style and dashes in the pen, so the test pen is set once
    // more.
    s.setPen(c.penna);
    s.setZ1(c.z1);
    s.setZ2(c.z2);
    s.setTerminatore1(c.terminatore1);
    s.setTerminatore2(c.terminatore2);
    s.setTerminatoreSize(c.terminatoreSize);
    s.setZValue(c.z);
    s.setOpacity(c.opacita);
    s.setTipoDiComputazione(kLunghezza);
    s.setClasseIFC(QStringLiteral("IfcBeam"));
    s.setCodice(c.codice);
    s.setBloccato(c.bloccato);
    s.setInvisibileInStampa(c.invisibileInStampa);
}

// Writes the bare record, without the type number that `copia` puts in front of it.
QByteArray scrivi(CTipiElementi& e)
{
    return writeBytes([&](QDataStream& o) { e.serialize(o); });
}

// Gathers the direct children of one kind, in the order of the child list. The caller gives the
// plain TYPE_ constant, converted here. T must be the class that goes with that kind: the cast
// would otherwise put null pointers in the list.
template <typename T>
QList<T*> figliDi(QGraphicsItem* item, int tipo)
{
    QList<T*> figli;
    const auto tutti = item->childItems();
    for (QGraphicsItem* f : tutti) {
        if (f->type() == tipoItem(tipo))
            figli.append(dynamic_cast<T*>(f));
    }
    return figli;
}

// Compares first end with first end and second with second, so a line and its reverse are not near
// each other. The tests rely on this to check direction as well as place.
bool lineeVicine(QLineF a, QLineF b)
{
    constexpr qreal kEps = 1e-9;
    return QLineF(a.p1(), b.p1()).length() < kEps && QLineF(a.p2(), b.p2()).length() < kEps;
}

// Renders the window's scene over `area` on a white image, one pixel per unit.
QImage dipingi(MainWindow& win, const QRectF& area)
{
    QImage immagine(area.size().toSize(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. White also gives the dark and blue counts a ground that
    // matches neither.
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    // Source and target have the same size, so there is no scaling and pixel (x, y) shows the
    // scene point `area.topLeft()` + (x, y).
    win.getScene()->render(&p, QRectF(QPointF(0, 0), area.size()), area);
    return immagine;
}

// The three channels must be low together, so a saturated blue is not counted as dark. The margin
// up to 100 takes in edges softened against the white.
bool scuro(QColor c)
{
    constexpr int kSoglia = 100;
    return c.red() < kSoglia && c.green() < kSoglia && c.blue() < kSoglia;
}

// Blue above 150, red below 75 and green below 150: neither white nor grey passes, because their
// red is as high as their blue.
bool blu(QColor c)
{
    constexpr int kSoglia = 150;
    return c.blue() > kSoglia && c.red() < kSoglia / 2 && c.green() < kSoglia;
}

int conta(const QImage& img, const QRect& box, bool (*criterio)(QColor))
{
    int n = 0;
    // `bottom()` and `right()` of a QRect are its last row and column, not one past them, hence
    // the <= in both loops. A box of height 1 covers one row. The box must lie inside the image.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            n += criterio(img.pixelColor(x, y)) ? 1 : 0;
    }
    return n;
}

// Patterns of different length are unlike, even if one begins with the other. The entries come
// from divisions by the pen width, so they are compared within 1e-9 and not exactly.
bool trattiniVicini(const QVector<qreal>& a, const QVector<qreal>& b)
{
    constexpr qreal kEps = 1e-9;
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (qAbs(a.at(i) - b.at(i)) > kEps)
            return false;
    }
    return true;
}

// The row of the box with the most dark pixels: where a horizontal line was drawn.
int rigaPiuScura(const QImage& img, int da, int a)
{
    int migliore = da;
    // Starting at -1 makes the first row count even when it has no dark pixel, so the result is a
    // row of the range in any case. On a tie the upper row stays, because only a larger count
    // replaces it.
    int massimo = -1;
    for (int y = da; y <= a; ++y) {
        const int n = conta(img, QRect(0, y, img.width(), 1), scuro);
        if (n > massimo) {
            massimo = n;
            migliore = y;
        }
    }
    return migliore;
}

// Where each dark run of row `y` starts.
QList<int> iniziTratti(const QImage& img, int y)
{
    // A dash starts where a dark pixel follows one that is not dark. The row counts as light
    // before x 0, so a dash at the left edge is included: dark pixels at 0..55 and 112..167 give 0
    // and 112.
    QList<int> inizi;
    bool prima = false;
    for (int x = 0; x < img.width(); ++x) {
        const bool ora = scuro(img.pixelColor(x, y));
        if (ora && !prima)
            inizi.append(x);
        prima = ora;
    }
    return inizi;
}

// Checks the reader and the writer apart, against records built by `recordSegmento`, so that the
// two cannot agree on a common mistake. The reader takes the series from the window, which is why
// the tests set the file version before reading.
class TestSegmentRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writerMatchesTheFormat()
    {
        FinestraSegmenti win;
        CTipoSegRec s(nullptr, &win);
        const CampiSegmento c;
        riempiSegmento(s, c);
        const QByteArray atteso = recordSegmento(c);
        const QByteArray scritto = scrivi(s);
        QVERIFY2(scritto == atteso, qPrintable(hexDump(scritto) + QStringLiteral("\n") + hexDump(atteso)));
        // `copia` writes the type number first and then the same record, so that whoever reads the
        // copy can tell which element to build.
        QCOMPARE(writeBytes([&](QDataStream& o) { s.copia(o); }), writeBytes([](QDataStream& o) {
                     o << qint32(tipoItem(TYPE_SEGMENTI));
                 }) + atteso);
    }

    // Series 111 and 112 lie on the two sides of the opacity gate: shifting the comparison by one
    // makes one of these rows fail.
    void recordsOfEachSeriesReadBack_data()
    {
        QTest::addColumn<int>("serie");
        QTest::newRow("current") << int(serieDocumento);
        QTest::newRow("112 carries the opacity") << 112;
        QTest::newRow("111 ends before the opacity") << 111;
    }
    void recordsOfEachSeriesReadBack()
    {
        QFETCH(int, serie);
        FinestraSegmenti win;
        // The record does not hold its own series. The window has to know it before the read, or
        // the reader would look for fields that are not there and take the following bytes for
        // them.
        win.setFileVersion(serie);
        const CampiSegmento c;
        CTipoSegRec letto(nullptr, &win);
        bool tutto = false;
        QCOMPARE(readBytes(recordSegmento(c, serie), [&](QDataStream& in) { letto.deserialize(in); }, &tutto),
                 QDataStream::Ok);
        // Reading the right values is not enough: a reader that leaves bytes behind would put the
        // next element of a floor out of step.
        QVERIFY(tutto);
        QCOMPARE(letto.line(), c.linea);
        QCOMPARE(letto.pen(), c.penna);
        QCOMPARE(letto.pos(), c.posizione);
        QCOMPARE(letto.tipoLineaIndex(), 1);
        QCOMPARE(letto.spessore(), 2);
        QCOMPARE(letto.getTerminatore1(), int(freccie));
        QVERIFY(letto.invisibileInStamoa());
        // no marker, grip or label is built by the reader
        QVERIFY(letto.childItems().isEmpty());

        // Written again at the current series: what was read, with the stacking value
        // the reader gave and the defaults of the fields the old series lacked.
        CampiSegmento riletto = c;
        riletto.z = letto.zValue();
        // A series without opacity must leave the segment fully opaque, and one without the first
        // group of lists must leave it unlocked, although the fields in `c` say 0.5 and true.
        if (serie <= CTipoSegRec::kSerieSenzaOpacita)
            riletto.opacita = 1;
        if (serie <= CTipiElementi::kSerieListeBase)
            riletto.bloccato = false;
        QCOMPARE(letto.opacity(), riletto.opacita);
        QCOMPARE(scrivi(letto), recordSegmento(riletto));
    }

    // A record whose ends coincide is accepted, not refused. The second end is moved by 0.01 in x
    // and y, so (4, 4) becomes (4.01, 4.01) and the line has a direction again.
    void zeroLengthLineGetsASecondEnd()
    {
        FinestraSegmenti win;
        win.setFileVersion(serieDocumento);
        CampiSegmento c;
        c.linea = QLineF(4, 4, 4, 4);
        CTipoSegRec letto(nullptr, &win);
        QCOMPARE(readBytes(recordSegmento(c), [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(letto.line(), QLineF(4, 4, 4.01, 4.01));
    }

    // The window has three line types and five thicknesses. Document rows carry indexes into those
    // tables, while floor rows carry positions in the two translation tables set up by the test.
    // The columns `Scritto` hold what is in the record, the columns `Atteso` what the segment must
    // end up with.
    void styleIndexesAreBounded_data()
    {
        QTest::addColumn<bool>("salvaApriOggetto");
        QTest::addColumn<qint32>("tipoLineaScritto");
        QTest::addColumn<qint32>("spessoreScritto");
        QTest::addColumn<int>("tipoLineaAtteso");
        QTest::addColumn<int>("spessoreAtteso");
        QTest::addColumn<bool>("avviso");
        // Document records: indexes outside the tables become 0.
        QTest::newRow("document, in range") << false << qint32(2) << qint32(4) << 2 << 4 << false;
        QTest::newRow("document, outside") << false << qint32(7) << qint32(-3) << 0 << 0 << false;
        // Floor files: positions in the translation tables; -1 keeps the reader's index.
        QTest::newRow("floor file, positions") << true << qint32(0) << qint32(1) << 2 << 3 << false;
        QTest::newRow("floor file, absent") << true << qint32(-1) << qint32(-1) << 1 << 1 << false;
        QTest::newRow("floor file, past the table") << true << qint32(9) << qint32(1) << 0 << 3 << true;
    }
    void styleIndexesAreBounded()
    {
        QFETCH(bool, salvaApriOggetto);
        QFETCH(qint32, tipoLineaScritto);
        QFETCH(qint32, spessoreScritto);
        QFETCH(int, tipoLineaAtteso);
        QFETCH(int, spessoreAtteso);
        QFETCH(bool, avviso);
        FinestraSegmenti win;
        win.setFileVersion(serieDocumento);
        win.salvaApriOggetto = salvaApriOggetto;
        // Position 0 leads to line type 2 and position 1 to thickness 3, as the row with valid
        // positions expects. Position 9 is past the two entries and gives line type 0 with a
        // warning.
        win.indiceTipiLinea = {2, 1};
        win.indiceSpessori = {0, 3};
        CTipoSegRec letto(nullptr, &win);
        // Both indexes start at 1, which is neither the fallback 0 nor a translated value. So the
        // row with -1 can show that the reader left them alone.
        letto.setTipoLineaInex(1);
        letto.setPenSpessore(1);
        CampiSegmento c;
        c.tipoLinea = tipoLineaScritto;
        c.spessore = spessoreScritto;
        if (avviso)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("line type position 9")));
        QCOMPARE(readBytes(recordSegmento(c), [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(letto.tipoLineaIndex(), tipoLineaAtteso);
        QCOMPARE(letto.spessore(), spessoreAtteso);
    }

    void floorFilesWritePositionsInTheTables()
    {
        FinestraSegmenti win;
        CTipoSegRec s(nullptr, &win);
        CampiSegmento c;
        // The segment is filled while `c` still holds line type 1 and thickness 2. Afterwards `c`
        // is changed to describe the expected bytes, which hold positions instead of indexes.
        riempiSegmento(s, c);
        win.salvaApriOggetto = true;
        win.indiceTipiLinea = {0, 2};
        win.indiceSpessori = {4, 2};
        // line type 1 is not listed: -1; thickness 2 is at position 1
        c.tipoLinea = -1;
        c.spessore = 1;
        QCOMPARE(scrivi(s), recordSegmento(c));
    }

    // Both kinds of damage hit the pen, near the start of the record: a cut at one third of the
    // length, and a dash count far beyond what the record can hold.
    void damagedRecordLeavesTheSegment_data()
    {
        QTest::addColumn<QByteArray>("record");
        QByteArray troncato = recordSegmento(CampiSegmento());
        troncato.truncate(troncato.size() / 3);
        QTest::newRow("truncated") << troncato;
        QTest::newRow("pen with a giant dash count")
            << conTrattiEnormi(recordSegmento(CampiSegmento()), CampiSegmento().penna);
    }
    void damagedRecordLeavesTheSegment()
    {
        QFETCH(QByteArray, record);
        // Guards the test itself: if the helper failed to find the pen in the bytes, the record
        // would be whole and the test would say nothing about damage.
        QVERIFY(record != recordSegmento(CampiSegmento()));
        FinestraSegmenti win;
        win.setFileVersion(serieDocumento);
        CTipoSegRec letto(nullptr, &win);
        letto.setLine(0, 0, 1, 1);
        // Two warnings are expected, one from reading the pen and one from the segment with the
        // byte it had reached. The test fails if either is missing.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Damaged record: (truncated )?pen")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^CTipoSegRec::deserialize: damaged segment record at byte \\d+$")));
        QVERIFY(readBytes(record, [&](QDataStream& in) { letto.deserialize(in); }) != QDataStream::Ok);
        // The line comes before the pen in the record and had been read well, yet it is not
        // applied: the fields are taken over together or not at all. The pen is compared with that
        // of a new segment.
        QCOMPARE(letto.line(), QLineF(0, 0, 1, 1));
        QCOMPARE(letto.pen(), CTipoSegRec(nullptr, &win).pen());
    }

    void floorReadsSegmentsThroughTheFactory()
    {
        FinestraSegmenti win;
        win.setFileVersion(serieDocumento);
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        // The segment belongs to the local floor, which deletes it at the end of the test.
        auto* s = new CTipoSegRec(&piano, &win);
        riempiSegmento(*s, CampiSegmento());
        const QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });

        CTipoLucRec letto;
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        const QList<CTipiElementi*> elementi = letto.listItem();
        QCOMPARE(elementi.size(), 1);
        auto* ls = dynamic_cast<CTipoSegRec*>(elementi.first());
        QVERIFY(ls);
        QCOMPARE(ls->type(), tipoItem(TYPE_SEGMENTI));
        QCOMPARE(ls->line(), s->line());
        QCOMPARE(ls->pen(), s->pen());
        QCOMPARE(ls->codice(), QStringLiteral("S1"));
        QCOMPARE(ls->myDocument(), &win);
        // The reader builds no grips, so they are asked for here, one for each end.
        ls->assicuraGrip();
        QCOMPARE(figliDi<RectHandle>(ls, TYPE_HANDLE).size(), 2);
    }
};

// Covers what a segment shows: markers, dashes, label and selection. Some tests read the pen or
// the child items, others render the scene with `dipingi` and count pixels, because a correct pen
// does not prove a correct picture.
class TestSegmentLook : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // `indici` lists the ends that get a marker, 0 for the first and 1 for the second. `letto1` is
    // what the first terminator reads back as afterwards: the slab mark comes back as none, while
    // the second end in that row still gets its circle.
    void markersFollowTheTerminators_data()
    {
        QTest::addColumn<int>("terminatore1");
        QTest::addColumn<int>("terminatore2");
        QTest::addColumn<QList<int>>("indici");
        QTest::addColumn<int>("letto1");
        QTest::newRow("none") << int(nessuno) << int(nessuno) << QList<int>() << int(nessuno);
        QTest::newRow("filled arrow at the first end") << int(frecciepiene) << int(nessuno) << QList<int>{0}
                                                       << int(frecciepiene);
        QTest::newRow("both ends") << int(freccie) << int(trattino) << QList<int>{0, 1} << int(freccie);
        QTest::newRow("slab mark is no marker") << int(quotasolaio) << int(cerchio) << QList<int>{1} << int(nessuno);
    }
    void markersFollowTheTerminators()
    {
        QFETCH(int, terminatore1);
        QFETCH(int, terminatore2);
        QFETCH(QList<int>, indici);
        QFETCH(int, letto1);
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        s->setTerminatore1(terminatore1);
        s->setTerminatore2(terminatore2);
        s->addMarkers();
        // built twice: the first markers are replaced, not added to
        s->addMarkers();
        const auto markers = figliDi<MyMarkerGraphicItem>(s, TYPE_MARKER);
        QList<int> trovati;
        for (MyMarkerGraphicItem* m : markers) {
            trovati.append(m->index());
            // The square is centred on (0, 0) of the marker, so placing the marker at an end of
            // the line is enough to centre it there.
            QCOMPARE(m->rect(), QRectF(-7.5, -7.5, 15, 15));
            QCOMPARE(m->pos(), m->index() == 0 ? QPointF(0, 0) : QPointF(100, 0));
        }
        QCOMPARE(trovati, indici);
        QCOMPARE(s->getTerminatore1(), letto1);
    }

    void thicknessAndLineTypeScaleTheDashes()
    {
        FinestraSegmenti win(10);
        CTipoSegRec s(nullptr, &win);
        s.setPenSpessore(1); // 2 pixels at 28 per cm: 10 * 2 / 28
        // The table widths hold for 28 pixels per cm. At 10 pixels per cm the 2 pixels of index 1
        // become 20 / 28, about 0.714.
        const qreal w = 10.0 * 2 / CSpessoreLinee::kPixelCmRiferimento;
        QCOMPARE(s.pen().widthF(), w);
        s.setTipoLineaInex(1);
        QCOMPARE(s.pen().style(), Qt::CustomDashLine);
        // Qt measures dashes in pen widths and not in pixels. 2 cm are 20 pixels here, and 20 /
        // 0.714 gives 28 widths. Without the division a thicker line would have longer dashes.
        QVERIFY(trattiniVicini(s.pen().dashPattern(), {2 * 10 / w, 2 * 10 / w}));
        // doubling the width halves every entry
        s.setPenSpessore(3);
        QCOMPARE(s.pen().widthF(), 2 * w);
        QVERIFY(trattiniVicini(s.pen().dashPattern(), {10 / w, 10 / w}));
        QVERIFY(s.pen().isCosmetic());
        s.setTipoLineaInex(0);
        QCOMPARE(s.pen().style(), Qt::SolidLine);
        // outside the tables: the line type is ignored, the thickness falls back to 2
        s.setTipoLineaInex(3);
        QCOMPARE(s.tipoLineaIndex(), 0);
        // The count of entries is the smallest index too large for the table.
        s.setPenSpessore(FinestraSegmenti::kSpessori);
        QCOMPARE(s.spessore(), CTipoSegRec::kSpessoreRiserva);
    }

    void dashedLineKeepsItsLengthOnScreen()
    {
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(QLineF(0, 10, 400, 10));
        // Thickness and line type are set once before the loop, which then changes just the
        // thickness: the dashes have to be recomputed by that setter, without a new call for the
        // line type.
        s->setPenSpessore(0);
        s->setTipoLineaInex(1); // 2 cm dashes and gaps: 56 pixels each at 28 per cm
        // A dash of 2 cm and a gap of 2 cm at 28 pixels per cm make 112 pixels from one start to
        // the next. In 400 pixels at least three dashes begin.
        constexpr int kPeriodo = 2 * 2 * CSpessoreLinee::kPixelCmRiferimento;
        for (int spessore : {0, 1, 3}) {
            s->setPenSpessore(spessore);
            const QImage img = dipingi(win, QRectF(0, 0, 400, 20));
            const QList<int> inizi = iniziTratti(img, rigaPiuScura(img, 7, 13));
            QVERIFY2(inizi.size() >= 3, qPrintable(QString::number(inizi.size())));
            // Distances between starts are measured, not positions, so a shift of the whole
            // pattern does no harm. Two pixels are allowed for the rounding of the edges.
            for (int i = 1; i < inizi.size(); ++i)
                QVERIFY2(qAbs(inizi.at(i) - inizi.at(i - 1) - kPeriodo) <= 2,
                         qPrintable(QStringLiteral("thickness %1: dash at %2 after %3")
                                        .arg(spessore).arg(inizi.at(i)).arg(inizi.at(i - 1))));
        }
    }

    void arrowsAndLabelArePainted()
    {
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(QLineF(20, 60, 220, 60));
        const QRectF area(0, 0, 240, 100);
        // The first box spans y 50 to 69 around the end at (20, 60). The second spans x 80 to 159
        // and y 30 to 58, above the middle at x 120, and stops short of the line so that the
        // line's own pixels stay out of the count.
        const QRect estremo(20, 50, 20, 20);
        const QRect sopraMezzo(80, 30, 80, 29);
        const QImage senza = dipingi(win, area);
        QCOMPARE(conta(senza, sopraMezzo, blu), 0);

        s->setTerminatore1(frecciepiene);
        s->setTerminatore2(freccie);
        s->addMarkers();
        s->addLabels();
        s->setIsTracing(true); // a label informs while its segment is traced
        const QImage con = dipingi(win, area);
        // The plain line already has dark pixels in the box, so the arrow must add more than ten
        // to those of the first picture.
        QVERIFY2(conta(con, estremo, scuro) > conta(senza, estremo, scuro) + 10, "no arrow at the first end");
        QVERIFY2(conta(con, sopraMezzo, blu) > 20, "no label above the middle");
        QVERIFY(s->getLabel());
        QCOMPARE(s->getLabel()->toPlainText(), win.FormatLunghezza().formatReal(200));
    }

    void paintingChangesNothing_data()
    {
        // The selection is drawn in two ways according to its size, and the rows sit on the two
        // sides of the change: nine is still shaded, ten is violet.
        QTest::addColumn<int>("selezionati");
        QTest::addColumn<bool>("viola");
        QTest::newRow("nine selected: shaded") << 9 << false;
        QTest::newRow("ten selected: violet") << 10 << true;
    }
    void paintingChangesNothing()
    {
        QFETCH(int, selezionati);
        QFETCH(bool, viola);
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(QLineF(10, 20, 110, 20));
        s->setSelectableMovable();
        s->setSelected(true);
        // The same segment is added again and again, since what counts here is the length of the
        // list. This spares the test nine more segments in the picture.
        while (win.m_list_currentSelection.size() < selezionati)
            win.m_list_currentSelection.append(s);
        const QPen prima = s->pen();
        const QImage img = dipingi(win, QRectF(0, 0, 120, 40));
        // Painting has to use a copy of the pen: a selection colour left in the segment's own pen
        // would end up in its record.
        QCOMPARE(s->pen(), prima);
        bool trovatoViola = false;
        // The colour is looked for in the five rows around y 20, so the test does not depend on
        // the row where the stroke falls.
        for (int y = 18; y <= 22; ++y)
            trovatoViola = trovatoViola || img.pixelColor(60, y) == QColor(215, 131, 255);
        QCOMPARE(trovatoViola, viola);
        // the grey band is drawn only for smaller selections (judged against the plan's
        // own background, which has its grid and axes)
        s->hide();
        const QImage sfondo = dipingi(win, QRectF(0, 0, 120, 40));
        // Row 17 lies beside the line. It differs from the picture without the segment when the
        // band was drawn, so the result must be the opposite of `viola`.
        QCOMPARE(img.pixelColor(60, 17) != sfondo.pixelColor(60, 17), !viola);
    }

    void labelReadsLeftToRightOnTheMiddle()
    {
        FinestraSegmenti win;
        // Drawn from right to left, the line would carry an upside-down text if the label simply
        // took its angle.
        CTipoSegRec* s = win.segmento(QLineF(100, 0, 0, 0)); // angle 180
        s->addLabels();
        LabelGraphics* etichetta = s->getLabel();
        QVERIFY(etichetta);
        const QRectF r = etichetta->boundingRect();
        const QTransform t = etichetta->transform();
        // m12 alone is not enough: it is zero for a half turn too, but then m11 is -1.
        QVERIFY(qFuzzyIsNull(t.m12()) && t.m11() > 0); // not turned, not mirrored
        // The middle of the label's lower edge must land on the middle of the line, (50, 0), so
        // the text stands on the line and is centred over it.
        const QPointF baseCentro = t.map(QPointF(r.width() / 2, r.height()));
        QVERIFY(qAbs(baseCentro.x() - 50) < 1e-9 && qAbs(baseCentro.y()) < 1e-9);
    }

    void isSimilarComparesPensAndEndValues()
    {
        FinestraSegmenti win;
        CTipoSegRec a(nullptr, &win), b(nullptr, &win);
        QVERIFY(a.isSimilar(&b));
        QPen largo = b.pen();
        largo.setWidthF(3);
        b.setPen(largo);
        QVERIFY(!a.isSimilar(&b));
        // The pens are made equal again, so the next difference comes from the end value alone.
        // One thousandth is enough to tell two segments apart.
        b.setPen(a.pen());
        b.setValoreEstremo2(1e-3);
        QVERIFY(!a.isSimilar(&b));
    }
};

// Works on bounds, snapping, transforms, offsets, division and cuts. Expected lines are mostly in
// scene coordinates, and where a method records undo commands their number is checked along with
// the geometry.
class TestSegmentGeometry : public QObject
{
    Q_OBJECT
private:
    // Bits, so that a data row can switch on several snaps with one integer. `snapKinds` turns
    // them back into the window's separate switches.
    enum Aggancio { kConVertici = 1, kConAsse = 2, kConBaricentro = 4, kConOrtogonale = 8 };

private Q_SLOTS:
    // The lines go in different directions, since corners computed for one sign of dx or dy may be
    // swapped for another. Width 0 and a length near 0.002 are the limits at which an outline
    // could collapse.
    void boundsHugThePickOutline_data()
    {
        QTest::addColumn<QLineF>("linea");
        QTest::addColumn<qreal>("penna");
        QTest::newRow("horizontal") << QLineF(0, 0, 100, 0) << 1.0;
        QTest::newRow("vertical, thick") << QLineF(10, 50, 10, -30) << 8.0;
        QTest::newRow("slanted") << QLineF(-20, 5, 70, 44) << 2.0;
        QTest::newRow("steep, backwards") << QLineF(300, 200, 290, -100) << 0.0;
        QTest::newRow("short") << QLineF(1, 1, 1.001, 1.002) << 3.0;
    }

    void boundsHugThePickOutline()
    {
        // The bounds come from the outline's corners, not from the outline: they must
        // hold all of it and no more.
        QFETCH(QLineF, linea);
        QFETCH(qreal, penna);
        FinestraSegmenti win;
        CTipoSegRec s(nullptr, &win);
        s.setLine(linea);
        QPen p = s.pen();
        p.setWidthF(penna);
        s.setPen(p);
        // The outline's own points give its bounds. Containing it both ways, within 1e-6, means
        // equal: bounds too small would leave traces on screen, bounds too large would cost
        // needless repaints.
        const QRectF contorno = s.shape().controlPointRect();
        const QRectF limiti = s.boundingRect();
        constexpr qreal kToll = 1e-6;
        QVERIFY(limiti.adjusted(-kToll, -kToll, kToll, kToll).contains(contorno));
        QVERIFY(contorno.adjusted(-kToll, -kToll, kToll, kToll).contains(limiti));
    }

    void snapKinds_data()
    {
        QTest::addColumn<QLineF>("linea");
        QTest::addColumn<int>("agganci");
        QTest::addColumn<QPointF>("cursore");
        QTest::addColumn<bool>("trovato");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QPointF>("punto");
        const QLineF l(0, 0, 100, 0);
        const int tutti = kConVertici | kConAsse | kConBaricentro;
        // Snaps have a rank. At (51, 2) the axis would do too, but the middle at distance 2.24
        // wins. At (2, 0) on the short line both ends are 2 away and the second is taken. When
        // nothing is found, the point stays at the cursor.
        QTest::newRow("near the first end") << l << tutti << QPointF(2, 1) << true << int(kEstremo1) << QPointF(0, 0);
        QTest::newRow("near the second end") << l << tutti << QPointF(98, -1) << true << int(kEstremo2)
                                             << QPointF(100, 0);
        QTest::newRow("near both ends of a short one")
            << QLineF(0, 0, 4, 0) << int(kConVertici) << QPointF(2, 0) << true << int(kEstremo2) << QPointF(4, 0);
        QTest::newRow("middle") << l << tutti << QPointF(51, 2) << true << int(kBaricentro) << QPointF(50, 0);
        QTest::newRow("axis") << l << tutti << QPointF(30, 3) << true << int(kAsse) << QPointF(30, 0);
        QTest::newRow("axis off") << l << int(kConVertici | kConBaricentro) << QPointF(30, 3) << false << int(kNulla)
                                  << QPointF(30, 3);
        QTest::newRow("outside the pick band") << l << tutti << QPointF(50, 20) << false << int(kNulla)
                                               << QPointF(50, 20);
        // The trace starts from (30, 40), whose perpendicular meets the line at (30, 0). The
        // cursor is half a unit off, so the result tells this snap from the axis, which would give
        // (30.5, 0).
        QTest::newRow("orthogonal while tracing") << l << (tutti | kConOrtogonale) << QPointF(30.5, 3) << true
                                                  << int(kOrthogonal) << QPointF(30, 0);
    }
    void snapKinds()
    {
        QFETCH(QLineF, linea);
        QFETCH(int, agganci);
        QFETCH(QPointF, cursore);
        QFETCH(bool, trovato);
        QFETCH(int, tipo);
        QFETCH(QPointF, punto);
        constexpr qreal kEps = 5;
        FinestraSegmenti win;
        // Resets the options first, so that no other snap is left on and the bits of the row alone
        // decide.
        win.gPOG = tipoPOG();
        win.gPOG.aggancioVertici = agganci & kConVertici;
        win.gPOG.aggancioAsse = agganci & kConAsse;
        win.gPOG.aggancioBaricentro = agganci & kConBaricentro;
        win.gPOG.aggancioOrtogonale = agganci & kConOrtogonale;
        CTipoSegRec* s = win.segmento(linea);
        CTipoSegRec tracciato(nullptr, &win);
        win.getScene()->setSegToDraw(&tracciato);
        TipoSelezione trovatoTipo = kNulla;
        QPointF p = cursore;
        // The fourth value goes in as the cursor and comes out as the snapped point, which is why
        // it is a copy of `cursore`.
        QCOMPARE(s->intersecaLinea(trovatoTipo, QPointF(30, 40), p, kEps), trovato);
        QCOMPARE(int(trovatoTipo), tipo);
        QCOMPARE(p, punto);
        // An axis snap also tells the scene which line was hit, for whoever uses it after the
        // snap.
        if (tipo == kAsse)
            QCOMPARE(win.getScene()->selectedLine(), linea);
        // The traced segment is a local object and goes away before the window, so the scene must
        // not keep pointing at it.
        win.getScene()->setSegToDraw(nullptr);
    }

    void tracingSnapsToTheParallelNear180_data()
    {
        // The limit of the angle lies between 4 and 6 degrees from the parallel. The angles near
        // 180 matter because a comparison with 0 alone would miss a trace drawn from right to
        // left.
        QTest::addColumn<qreal>("gradi");
        QTest::addColumn<bool>("trovato");
        QTest::newRow("176 degrees") << qreal(176) << true;
        QTest::newRow("174 degrees") << qreal(174) << false;
    }
    void tracingSnapsToTheParallelNear180()
    {
        QFETCH(qreal, gradi);
        QFETCH(bool, trovato);
        FinestraSegmenti win;
        win.gPOG = tipoPOG();
        win.gPOG.tracciamentoParallelo = true;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        // traced from the right towards the cursor, which lies on the segment's line
        const QPointF cursore(100, 0);
        // The start is set back from the cursor so that the trace has the wanted angle. At 176
        // degrees it is about (199.76, 6.98), and the snapped end is about (99.76, 6.98): level
        // with the start, at the same length of 100.
        const QPointF partenza = cursore - QLineF::fromPolar(100, gradi).p2();
        TipoSelezione tipo = kNulla;
        QPointF p = cursore;
        QCOMPARE(s->findSnap(tipo, partenza, p, 1), trovato);
        if (trovato) {
            QCOMPARE(int(tipo), int(kAsseTrac));
            QVERIFY(qAbs(p.y() - partenza.y()) < 1e-3); // along the parallel through the start
            QVERIFY(qAbs(QLineF(partenza, p).length() - 100) < 1e-3);
        }
    }

    void parallelLinesDoNotMeet()
    {
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        QPointF fuori(7, 7);
        QVERIFY(!s->findFromSnap(QPointF(0, 5), QPointF(10, 5), fuori));
        // Without a meeting point the caller's point must keep its value.
        QCOMPARE(fuori, QPointF(7, 7));
        // The points give a direction, not a limit: the line through y 5 and y 10 is extended
        // until it meets the segment at y 0.
        QVERIFY(s->findFromSnap(QPointF(40, 5), QPointF(40, 10), fuori));
        QCOMPARE(fuori, QPointF(40, 0));
    }

    void transforms()
    {
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(QLineF(1, 0, 3, 0));
        // With these flags x changes sign about the centre and y stays. The ends keep their order,
        // so the line now runs from -1 to -3.
        s->inverti(QPointF(0, 0), Ogre::Vector3::ZERO, true, false);
        QVERIFY(lineeVicine(s->getLineaScene(), QLineF(-1, 0, -3, 0)));
        s->rototrasla(QPointF(0, 0), QPointF(1, 0), 90, 2);
        // p goes to c + scale * R(angle) * (p + t - c)
        QVERIFY(lineeVicine(s->getLineaScene(), QLineF(0, 0, 0, -4)));
        QCOMPARE(s->getBox(), QRectF(0, -4, 0, 4));
    }

    // The pick band is half the pen plus a few screen pixels: the bounds follow the line
    // and the pen however often they are asked for, and hold the band of the zoom they
    // were made for, which holds the band of any larger zoom. Zoomed out past it they
    // stay, selected or not.
    void boundsFollowLinePenAndZoom()
    {
        FinestraSegmenti win;
        QVERIFY(win.m_view);
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        // The band is computed anew at each call, for the line, pen and zoom of that moment, and
        // serves as the measure for the bounds.
        auto fresche = [s] { return s->shape().controlPointRect(); };
        // As the band's bounds, or a hair wider.
        auto come = [&fresche](const QRectF& limiti) {
            const QRectF banda = fresche();
            constexpr qreal kCapello = 1e-4;
            return limiti.contains(banda) && banda.adjusted(-kCapello, -kCapello, kCapello, kCapello).contains(limiti);
        };
        // Bounds are asked for before each change, so that a value kept from an earlier call would
        // be found out by the next check.
        const QRectF prima = s->boundingRect();
        QVERIFY(come(prima));
        QVERIFY(prima.contains(QPointF(100, 0)));

        s->setLine(QLineF(0, 0, 50, 0));
        QVERIFY(come(s->boundingRect()));
        // Containing the band is not enough after shortening: the old end must be outside, or the
        // bounds were not made again.
        QVERIFY(!s->boundingRect().contains(QPointF(100, 0)));

        QPen larga = s->pen();
        larga.setWidthF(larga.widthF() + 20);
        s->setPen(larga);
        QVERIFY(come(s->boundingRect()));
        QVERIFY(s->boundingRect().height() > prima.height());

        // Zoomed in, the band narrows inside bounds that stay.
        const QRectF primaDelloZoom = s->boundingRect();
        const qreal zoom = win.m_view->transform().m11();
        win.m_view->setTransform(QTransform::fromScale(4 * zoom, 4 * zoom));
        // Changing the view's transform is followed by this call at each zoom step, since the
        // segment takes the scale from the view's stored value.
        win.m_view->updateScala();
        // Bounds that changed with the zoom would need Qt to be told for each segment. Keeping
        // them is allowed on the way in, as the narrower band still fits.
        QCOMPARE(s->boundingRect(), primaDelloZoom);
        QVERIFY(fresche().height() < primaDelloZoom.height());
        QVERIFY(primaDelloZoom.contains(fresche()));
        // Zoomed out past the start, the bounds stay while the band widens.
        win.m_view->setTransform(QTransform::fromScale(zoom / 2, zoom / 2));
        win.m_view->updateScala();
        QCOMPARE(s->boundingRect(), primaDelloZoom);
        QVERIFY(fresche().height() > primaDelloZoom.height());
        // Selected there, or further out, they stay too.
        s->setFlag(QGraphicsItem::ItemIsSelectable);
        s->setSelected(true);
        win.m_view->setTransform(QTransform::fromScale(zoom / 8, zoom / 8));
        win.m_view->updateScala();
        QCOMPARE(s->boundingRect(), primaDelloZoom);
    }

    // In a scene that makes an image or a recording the bounds are the stroke's own: after
    // any change of the line or the pen they are those of a segment made afresh with the
    // same line and pen, and back in the drawing the pick band's again.
    void imageSceneBoundsFollowLineAndPen_data()
    {
        QTest::addColumn<QLineF>("linea");
        QTest::addColumn<qreal>("larghezza");
        QTest::addColumn<int>("estremi");
        QTest::addColumn<int>("stile");
        // Each row must give bounds that differ from those of the starting line with its 0.5 pen.
        // The flat ends do so because square ends stick out by half the width and flat ones do
        // not.
        QTest::newRow("line moved") << QLineF(-30, 10, 40, 90) << 0.5 << int(Qt::SquareCap) << int(Qt::SolidLine);
        QTest::newRow("wider pen") << QLineF(0, 0, 100, 0) << 6.0 << int(Qt::SquareCap) << int(Qt::SolidLine);
        QTest::newRow("flat ends") << QLineF(0, 0, 100, 0) << 0.5 << int(Qt::FlatCap) << int(Qt::SolidLine);
        QTest::newRow("round ends, wide") << QLineF(0, 0, 100, 30) << 4.0 << int(Qt::RoundCap) << int(Qt::SolidLine);
        QTest::newRow("no pen") << QLineF(0, 0, 100, 0) << 1.0 << int(Qt::SquareCap) << int(Qt::NoPen);
    }

    void imageSceneBoundsFollowLineAndPen()
    {
        QFETCH(QLineF, linea);
        QFETCH(qreal, larghezza);
        QFETCH(int, estremi);
        QFETCH(int, stile);
        FinestraSegmenti win;
        Scene immagine(&win);
        immagine.setType(kImage);
        // The cast picks the constructor that takes a parent item, as a bare nullptr would fit
        // more than one.
        auto* s = new CTipoSegRec(static_cast<QGraphicsItem*>(nullptr), &win);
        s->setLine(QLineF(0, 0, 100, 0));
        QPen sottile = s->pen();
        sottile.setWidthF(0.5);
        s->setPen(sottile);
        immagine.addItem(s);
        // Asking for the bounds before the change gives the segment a chance to keep them, which
        // is the case under test.
        const QRectF prima = s->boundingRect();

        QPen p = s->pen();
        p.setWidthF(larghezza);
        p.setCapStyle(Qt::PenCapStyle(estremi));
        p.setStyle(Qt::PenStyle(stile));
        // The pen is set before the line here, while the fresh segment below gets the line first:
        // the bounds must not depend on the order.
        s->setPen(p);
        s->setLine(linea);
        auto* nuovo = new CTipoSegRec(static_cast<QGraphicsItem*>(nullptr), &win);
        nuovo->setLine(linea);
        nuovo->setPen(p);
        // The new segment joins the same scene before its bounds are compared, because the kind of
        // scene decides which bounds apply.
        immagine.addItem(nuovo);
        QCOMPARE(s->boundingRect(), nuovo->boundingRect());
        QVERIFY(s->boundingRect() != prima);

        // `removeItem` hands the segment back without deleting it, and the window's scene then
        // takes it over. The other segment stays behind and goes with the image scene.
        immagine.removeItem(s);
        win.getScene()->addItem(s);
        const QRectF banda = s->shape().controlPointRect();
        constexpr qreal kCapello = 1e-4;
        QVERIFY(s->boundingRect().contains(banda));
        QVERIFY(banda.adjusted(-kCapello, -kCapello, kCapello, kCapello).contains(s->boundingRect()));
    }

    void parallelOffsetGoesToTheSameSide_data()
    {
        // Reversing a line reverses its normal, so an offset taken along the plain normal would go
        // to y 10 for one row and to -10 for the other. Both must give the same line, running left
        // to right.
        QTest::addColumn<QLineF>("linea");
        QTest::newRow("left to right") << QLineF(0, 0, 100, 0);
        QTest::newRow("right to left") << QLineF(100, 0, 0, 0);
    }
    void parallelOffsetGoesToTheSameSide()
    {
        QFETCH(QLineF, linea);
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(linea);
        s->elaboraParallelo(10, false);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Modifica linea"));
        QVERIFY(lineeVicine(s->getLineaScene(), QLineF(0, -10, 100, -10)));
    }

    void pointSettersAndUndoSuspension()
    {
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 10, 0));
        // While undo is suspended, the setter that records a command does nothing: no change of
        // the line that could not be undone.
        win.m_SospendiUndoRedo = true;
        s->setP1Scene(QPointF(-5, 0));
        QCOMPARE(s->line(), QLineF(0, 0, 10, 0));
        QCOMPARE(win.undoStack->count(), 0);
        // This setter writes the end directly, suspended or not, and leaves the grips to its
        // caller.
        s->setP1SceneNoUndo(QPointF(-5, 0));
        QCOMPARE(s->line(), QLineF(-5, 0, 10, 0));
        QCOMPARE(s->getIndexHandle(0)->pos(), QPointF(0, 0)); // grips are the caller's
        // An index past the second end is read as the second end.
        QCOMPARE(s->getPScene(2), s->getPScene(1));
        win.m_SospendiUndoRedo = false;
        s->setPScene(1, QPointF(20, 0));
        QCOMPARE(s->line(), QLineF(-5, 0, 20, 0));
        // The recorded change moves the grip along with the end, unlike the direct setter above.
        QCOMPARE(s->getIndexHandle(1)->pos(), QPointF(20, 0));
    }

    void divisionIntoThreeIsOneMacro()
    {
        FinestraSegmenti win;
        win.gPOF.numPorzioni = 3;
        // The line is drawn from right to left, yet the pieces are expected from left to right.
        CTipoSegRec* s = win.segmento(QLineF(10, 0, 0, 0));
        // The division pushes its commands one by one. The caller's macro makes them a single step
        // for the user.
        win.undoStack->beginMacro(QStringLiteral("Suddivisione in porzioni"));
        s->suddividiInPorzioni(false);
        win.undoStack->endMacro();

        QCOMPARE(win.undoStack->count(), 1);
        const QUndoCommand* macro = win.undoStack->command(0);
        const QString m = QStringLiteral("Modifica linea");
        const QString a = QStringLiteral("Aggiungi linea");
        // Each piece takes two line changes, one per end, and an addition. Three pieces and the
        // closing removal of the original make 3 * 3 + 1 = 10 children.
        const QStringList attesi = {m, m, a, m, m, a, m, m, a, QStringLiteral("Cancella elementi")};
        QStringList testi;
        for (int i = 0; i < macro->childCount(); ++i)
            testi.append(macro->child(i)->text());
        QCOMPARE(testi, attesi);

        auto pezzi = [&] {
            QList<QLineF> linee;
            // The floor's list leaves out deleted elements: the original is still there for undo
            // but does not count. The cast holds because this floor carries nothing but segments.
            const auto elementi = win.piano->listItem();
            for (CTipiElementi* e : elementi)
                linee.append(static_cast<CTipoSegRec*>(e)->getLineaScene());
            return linee;
        };
        const QList<QLineF> tre = pezzi();
        QCOMPARE(tre.size(), 3);
        const qreal terzo = 10.0 / 3;
        QVERIFY(lineeVicine(tre.at(0), QLineF(0, 0, terzo, 0)));
        QVERIFY(lineeVicine(tre.at(1), QLineF(terzo, 0, 2 * terzo, 0)));
        QVERIFY(lineeVicine(tre.at(2), QLineF(2 * terzo, 0, 10, 0)));
        QVERIFY(s->deleted() && !s->isVisible());

        // One undo takes the three pieces out and brings the original back with its own direction,
        // from 10 to 0.
        win.undoStack->undo();
        QCOMPARE(pezzi().size(), 1);
        QVERIFY(!s->deleted() && s->isVisible());
        QVERIFY(lineeVicine(pezzi().first(), QLineF(10, 0, 0, 0)));
        win.undoStack->redo();
        QCOMPARE(pezzi().size(), 3);
    }

    void divisionThatCannotRecordDoesNothing()
    {
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 10, 0));
        win.gPOF.numPorzioni = 1;
        s->suddividiInPorzioni(true); // one portion: no snap point
        // The count is now valid, so what stops the division is the suspension: the original would
        // be removed without a way back.
        win.gPOF.numPorzioni = 3;
        win.m_SospendiUndoRedo = true;
        s->suddividiInPorzioni(false);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(win.piano->listItem().size(), 1);
    }

    void cutAtAPoint()
    {
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 10, 0));
        // A parallel cutting line has no meeting point: the answer is false, and neither the floor
        // nor the undo stack is touched.
        QVERIFY(!s->TagliaConLinea(win.piano, win.piano, QLineF(0, 5, 10, 5)));
        QCOMPARE(win.piano->listItem().size(), 1);
        QCOMPARE(win.undoStack->count(), 0);

        QVERIFY(s->TagliaConLinea(win.piano, win.piano, QLineF(4, -5, 4, 5)));
        // The removal of the original comes first, followed by two commands for the two pieces.
        QCOMPARE(win.undoStack->count(), 3);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Cancella elementi"));
        QVERIFY(s->deleted());
        QList<QLineF> pezzi;
        const auto elementi = win.piano->listItem();
        for (CTipiElementi* e : elementi) {
            auto* pezzo = static_cast<CTipoSegRec*>(e);
            pezzi.append(pezzo->getLineaScene());
            QVERIFY(pezzo->isSelected());
        }
        QCOMPARE(pezzi.size(), 2);
        // Looked up by value, because the order of the pieces is not part of what the cut promises
        // here.
        QVERIFY(pezzi.contains(QLineF(0, 0, 4, 0)));
        QVERIFY(pezzi.contains(QLineF(4, 0, 10, 0)));
    }
};

// Tests the undo commands on their own or pushed directly on the stack. An element is not
// destroyed by undo or delete: it is hidden, disabled and marked as deleted, so that the same
// object can come back.
class TestSegmentCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addCommandNamesItsKind()
    {
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 10, 0));
        // The text is set when the command is made, so a temporary that is never pushed is enough
        // to read it.
        QCOMPARE(AddCommand(s, win.getScene(), win.piano).text(), QStringLiteral("Aggiungi linea"));
        ElementoProva rettangolo(tipoItem(TYPE_RECT));
        QCOMPARE(AddCommand(&rettangolo, win.getScene(), win.piano).text(), QStringLiteral("Aggiungi elemento"));
    }

    void addCommandUndoHidesAndRedoRestores_data()
    {
        QTest::addColumn<bool>("pulisciSelezione");
        QTest::newRow("clearing the selection") << true;
        QTest::newRow("keeping the selection") << false;
    }
    void addCommandUndoHidesAndRedoRestores()
    {
        QFETCH(bool, pulisciSelezione);
        FinestraSegmenti win;
        CTipoSegRec* altro = win.segmento(QLineF(0, 20, 10, 20));
        // Another segment is selected beforehand, because clearing the selection shows on the
        // elements that were in it.
        altro->selectItem();
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 10, 0));
        // Pushing runs the command's `redo` at once, so the states below are those after the first
        // execution.
        win.undoStack->push(new AddCommand(s, win.getScene(), win.piano, pulisciSelezione));
        QCOMPARE(altro->isSelected(), !pulisciSelezione);
        QVERIFY(s->isVisible() && s->isEnabled() && !s->deleted());
        win.undoStack->undo();
        QVERIFY(!s->isVisible() && !s->isEnabled() && s->deleted());
        // The undone element stays a child of the floor, so `redo` only has to show it again.
        QCOMPARE(s->parentItem(), static_cast<QGraphicsItem*>(win.piano));
        win.undoStack->redo();
        QVERIFY(s->isVisible() && s->isEnabled() && !s->deleted());
    }

    void deleteCommandRecordsWholeElements()
    {
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 10, 0));
        s->setTerminatore1(freccie);
        s->addMarkers();
        s->addLabels();
        s->selectItem();
        // A selection can hold parts of an element. The label, grip and marker belong to the
        // segment, so the command keeps the segment alone; deleting the parts on their own would
        // break it.
        QList<QGraphicsItem*> lista{s, s->getLabel(), s->getIndexHandle(0)};
        lista.append(figliDi<MyMarkerGraphicItem>(s, TYPE_MARKER).first());
        DeleteCommand comando(lista);
        QVERIFY(comando.items() == QList<QGraphicsItem*>{s});
        QCOMPARE(comando.text(), QStringLiteral("Cancella elementi"));
    }

    void deleteCommandUndoRedoAndGarbage_data()
    {
        // What happens to the segment when its command is destroyed depends on the state at that
        // moment, which is what the two rows vary.
        QTest::addColumn<bool>("annullato");
        QTest::newRow("dropped while deleted") << false;
        QTest::newRow("dropped while undone") << true;
    }
    void deleteCommandUndoRedoAndGarbage()
    {
        QFETCH(bool, annullato);
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 10, 0));
        s->selectItem();
        win.undoStack->push(new DeleteCommand(s));
        QVERIFY(s->deleted() && !s->isVisible() && !s->isEnabled() && !s->isSelected());
        // A deleted segment must leave the window's list too, or later operations would still act
        // on it.
        QVERIFY(win.m_list_currentSelection.isEmpty());
        win.undoStack->undo();
        QVERIFY(!s->deleted() && s->isVisible() && s->isEnabled());
        win.undoStack->redo();
        QVERIFY(s->deleted());
        if (annullato)
            win.undoStack->undo();
        // Clearing the stack destroys the command. A segment still deleted then has no way back:
        // it loses its parent and goes to the window's garbage list. If the deletion was undone,
        // it stays on the floor.
        win.undoStack->clear();
        QCOMPARE(win.m_garbageCollector.contains(s), !annullato);
        QCOMPARE(s->parentItem() == nullptr, !annullato);
    }

    void modificaLineaRestoresLineAndGrips()
    {
        FinestraSegmenti win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 10, 0));
        // A position other than zero keeps item and scene coordinates apart. The line and the
        // grips are in item coordinates, so the grip is expected at (20, 0) and not at (25, 5).
        s->setPos(5, 5);
        win.undoStack->push(new ModificaLinea(s, QLineF(1, 1, 20, 0)));
        QCOMPARE(s->line(), QLineF(1, 1, 20, 0));
        QCOMPARE(s->getIndexHandle(1)->pos(), QPointF(20, 0));
        // The label shows the new length, about 19.03, although the test itself adds no labels.
        QCOMPARE(s->getLabel()->toPlainText(), win.FormatLunghezza().formatReal(QLineF(1, 1, 20, 0).length()));
        win.undoStack->undo();
        QCOMPARE(s->line(), QLineF(0, 0, 10, 0));
        // The command restores the line and leaves the item's position alone.
        QCOMPARE(s->pos(), QPointF(5, 5));
        QCOMPARE(s->getIndexHandle(1)->pos(), QPointF(10, 0));
    }
};

TAVEM_TEST(TestSegmentRecord)
TAVEM_TEST(TestSegmentLook)
TAVEM_TEST(TestSegmentGeometry)
TAVEM_TEST(TestSegmentCommands)

} // namespace
} // namespace tst_segment

#include "tst_segment.moc"
