// The wall: its record in documents and in floor files (style positions), under the
// series gates older documents need; its copies, which carry its openings and section
// polygons; the high-wall, pen and fill rules; its default values; damaged records.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/ctipostratigrafia.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofill.h"
#include "styles/ctipohatchrecfill.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QGraphicsScene>
#include <QPen>
#include <QRegularExpression>
#include <QTest>
#include <QTransform>

#include <optional>

using namespace tavemtest;

namespace tst_wall {
namespace {

// Pixel widths of the thickness table: entry i is i + 1 pixels wide.
constexpr int kNumSpessori = 5;
// The high-wall tests compare the mean of a wall's two heights with this limit. A mean of exactly
// 200 still counts as low.
constexpr int kLimiteMuriBassi = 200;
// Reading a wall replaces its stacking value, so the tests need a known stored value to tell apart
// from the new one.
constexpr double kZSorgente = 7;
// Differs from the default opacity of 1.0, so a record or copy that loses the opacity shows up in
// the comparison.
constexpr double kOpacita = 0.5;
const QLineF kAsseMuro(0, 0, 400, 0);
const QPointF kPosizione(100, 50);

// A window whose screen has the thickness table's reference resolution, so that pen
// widths equal the entries' pixel widths, with small style tables of its own.
class FinestraMuro : public MainWindow
{
public:
    // The table sizes are parameters so that a test can open a second window with longer tables,
    // where the same style sits at another index.
    explicit FinestraMuro(int materiali = 4, int fill = 3, int stratigrafie = 2)
    {
        m_pixelCm = CSpessoreLinee::kPixelCmRiferimento;
        setFileVersion(serieDocumento);
        gPOE.hMaxMurBassi = kLimiteMuriBassi;
        // Entry 0 doubles as the no-material entry: a slot written without a material comes back
        // holding it.
        for (int i = 0; i < materiali; ++i) {
            auto* m = new CTipoMateriale(this);
            m->nomeMateriale = QStringLiteral("m%1").arg(i);
            materiale.append(m);
        }
        for (int i = 0; i < kNumSpessori; ++i) {
            auto* s = new CSpessoreLinee(this);
            s->setSpesorePixel(i + 1);
            m_listSpessorePenne.append(s);
        }
        for (int i = 0; i < fill; ++i) {
            bitmapFill.append(new CTipoFillBitmap(this));
            hatchFill.append(new CTipoHatchRecFill(this));
        }
        for (int i = 0; i < stratigrafie; ++i)
            stratigrafia.append(new CTipoStratigrafia(this, this));
    }
    // The file's index lists of a floor file, object or clipboard being written or read.
    void listeFile(QVector<int> materiali, QVector<int> bitmap, QVector<int> tratteggi, QVector<int> spessori,
                   QVector<int> strati)
    {
        // With this flag set, styles are written as positions in the lists below instead of table
        // indexes. Each list maps a position to an index: with materials {0, 3, 1, 2}, material 1
        // is written as 2, and a 2 read back gives material 1.
        salvaApriOggetto = true;
        indiceMateriali = materiali;
        riempimentiBitMap = bitmap;
        riempimentiAutocad = tratteggi;
        indiceSpessori = spessori;
        indiceStrati = strati;
    }
};

// The pen is 3 pixels wide while the wall's thickness index 3 stands for 4 pixels. The mismatch
// shows that the record keeps pen and index separately and that reading does not rebuild one from
// the other.
QPen pennaMuro()
{
    QPen penna(QBrush(Qt::red), 3, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    penna.setCosmetic(true);
    return penna;
}

// The wall every record test writes: materials m1, none, m2, m3, m1; bitmap fill 1;
// build-up 1 laid from its last layer; pen index 3.
void riempiMuro(CTipoMurRec& m, MainWindow& win)
{
    // The call order matters here, because some setters replace what earlier ones stored. Slot 1
    // gets no material on purpose, to cover the unset case.
    m.setLine(kAsseMuro);
    m.setPen(pennaMuro());
    m.setPos(kPosizione);
    m.setTransform(QTransform().rotate(90));
    m.setSpessP(12, 13);
    m.setAltezP1(300);
    m.setAltezP2(280);
    m.setPen(pennaMuro());
    m.setQuote(5, 6);
    m.setMuroMat(0, win.materiale.at(1));
    m.setMuroMat(2, win.materiale.at(2));
    m.setMuroMat(3, win.materiale.at(3));
    m.setMuroMat(4, win.materiale.at(1));
    m.setDistMaxAggancio(0, 30);
    m.setDistMaxAggancio(1, 31);
    m.setDistMaxInters(0, 50);
    m.setDistMaxInters(1, 51);
    // The record contains the four edges of the outline, so the axis and the thicknesses have to
    // be in place before this call.
    m.refreshSelectionPolygon(-1);
    m.setVis_Front(false);
    m.setVis_down(false);
    m.setColoreArea(Qt::blue);
    m.setOpacity(kOpacita);
    m.setIndexFill(1, bitmap);
    m.setZValue(kZSorgente);
    m.setCategoria(3);
    m.setCodice(QStringLiteral("M1"));
    m.setInvisibileInStampa(true);
    m.setStratigrafia(win.stratigrafia.at(1));
    m.setInizioStratigrafia(1);
    m.setPenSpessore(3);
    // setPenSpessore builds a new black pen of the entry's width, here 4 pixels. Without setting
    // the pen once more, the record would hold that pen instead of the red one recordAtteso
    // writes.
    m.setPen(pennaMuro());
}

// What varies between the records of that wall.
struct Variabili {
    // The defaults describe exactly what riempiMuro sets, in the current series, so a test changes
    // just the fields it is about.
    int serie = serieDocumento;
    QList<qint32> materiali{1, 0, 2, 3, 1};
    qint32 fillIndice = 1;
    qint32 fillTipo = bitmap;
    // The count is independent of the bytes in aperture. A damaged record can therefore announce
    // openings that it does not contain.
    qint32 numAperture = 0;
    QByteArray aperture;
    double z = kZSorgente;
    // In order: the number of section polygons, the layer the build-up starts from, and the
    // thickness index. The polygon count must match what poligoni holds, unless the record is
    // meant to be damaged.
    QList<qint32> interi{0, 1, 3};
    QList<bool> flag{true, true};
    // Empty means that the field is left out of the stream altogether, not that a "none" value is
    // written.
    std::optional<qint32> stratigrafia = 1;
    QByteArray poligoni;
};

// The wall's record built field by field.
QByteArray recordAtteso(const Variabili& v)
{
    // The layout is spelled out here without calling the wall's serialize, so a field that is
    // moved, added or resized there appears as a byte difference instead of changing both sides
    // alike.
    return writeBytes([&](QDataStream& o) {
        o << kAsseMuro << pennaMuro() << kPosizione << QTransform().rotate(90);
        // The literals have to be doubles, because QDataStream picks the format by type: a plain
        // 12 would go out as a four-byte integer and shift everything after it.
        o << 12.0 << 13.0 << 300.0 << 280.0 << 5.0 << 6.0;
        for (qint32 m : v.materiali)
            o << m;
        // The two hooking distances, 30 and 31, come before the two intersection distances, 50 and
        // 51.
        o << QLineF() << 30.0 << 31.0 << 50.0 << 51.0;
        // the outline centred on the axis, 12 on each side, front below (y down)
        o << QLineF(400, 12, 0, 12) << false << QLineF(0, 12, 0, -12) << true;
        // Each edge is followed by its visibility. The front edge has false because of
        // setVis_Front(false), and the other three keep true.
        o << QLineF(0, -12, 400, -12) << true << QLineF(400, -12, 400, 12) << true;
        o << true << false << true << QColor(Qt::blue);
        // Series 111 has no opacity and 112 has it, so the constant names the first series with
        // the field and the test is "at least".
        if (v.serie >= CTipoMurRec::kSerieOpacita)
            o << kOpacita;
        // The index comes before the kind, and the opening count before the openings' own records,
        // which are inserted raw.
        o << v.fillIndice << v.fillTipo << v.numAperture;
        o.writeRawData(v.aperture.constData(), int(v.aperture.size()));
        o << v.z;
        o << qint16(3) << qint16(0) << qint32(kNiente) << QStringLiteral("IfcWallStandardCase") << QStringLiteral("M1")
          << false;
        // Unlike the opacity constant, this one names the last series without the field: 120 has
        // no base lists and 121 has them. Hence "greater than" here and "at least" above.
        if (v.serie > CTipiElementi::kSerieListeBase)
            o << QList<double>() << QList<qint32>() << QList<bool>{false} << QList<QString>();
        // These are the wall's own lists. An empty list still writes its count, so clearing interi
        // or flag shortens the record but keeps the lists in their places.
        o << QList<double>() << v.interi << v.flag << QList<QString>();
        if (v.stratigrafia)
            o << *v.stratigrafia;
        // The polygons' records close the wall's record. Their number is the first value of
        // interi, read well before them.
        o.writeRawData(v.poligoni.constData(), int(v.poligoni.size()));
    });
}

// Finds the length of the common prefix to report where the two records part. If one is merely a
// shortened form of the other, the reported position is the shorter one's size. A failed check
// returns from this helper alone, so the calling test goes on with its next line.
void confrontaByte(const QByteArray& scritti, const QByteArray& attesi)
{
    qsizetype primo = 0;
    while (primo < scritti.size() && primo < attesi.size() && scritti.at(primo) == attesi.at(primo))
        ++primo;
    QVERIFY2(scritti == attesi, qPrintable(QStringLiteral("first difference at byte %1\nwritten:\n%2expected:\n%3")
                                               .arg(primo)
                                               .arg(hexDump(scritti), hexDump(attesi))));
}

QByteArray recordDi(CTipoMurRec& muro)
{
    return writeBytes([&](QDataStream& o) { muro.serialize(o); });
}

// Looks at direct children and filters by type, since section polygons are children of the wall
// too. Openings flagged as deleted are included.
QList<CTipoAperturaRec*> apertureDi(const QGraphicsItem* muro)
{
    QList<CTipoAperturaRec*> aperture;
    const auto figli = muro->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (auto* a = dynamic_cast<CTipoAperturaRec*>(figlio))
            aperture.append(a);
    }
    return aperture;
}

// A wall that read `record` with one section polygon on top of the usual fields.
QByteArray recordConPoligono(MainWindow& win)
{
    // The polygon has no parent and ends with this function; what the caller gets is its
    // serialized bytes inside a wall record.
    CTipoSolSpezRec poligono(QPolygonF({QPointF(0, 0), QPointF(400, 0), QPointF(400, 24)}), nullptr);
    poligono.setMyDocument(&win);
    Variabili v;
    // The leading 1 announces the polygon appended below. With the default 0 the reader would have
    // no reason to look for it.
    v.interi = {1, 1, 3};
    v.poligoni = writeBytes([&](QDataStream& o) { poligono.serialize(o); });
    return recordAtteso(v);
}

// Each test builds its own window and declares it before the walls, so the window outlives the
// items that point to it. A slot whose name ends in _data supplies the rows for the slot of the
// same name, which runs once per row.
class TestWall : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultWallHasTheDefaultValues()
    {
        FinestraMuro win;
        CTipoMurRec muro(nullptr, &win);
        QCOMPARE(muro.type(), 65560);
        // Asked again through the base class, so that a type() which merely hid the base's
        // function instead of overriding it would fail.
        QCOMPARE(static_cast<CTipiElementi&>(muro).type(), 65560);
        QCOMPARE(muro.pen().capStyle(), Qt::RoundCap);
        QCOMPARE(muro.pen().joinStyle(), Qt::MiterJoin);
        QCOMPARE(muro.pen().width(), 2);
        QVERIFY(muro.pen().isCosmetic());
        QCOMPARE(muro.pen().color(), QColor(Qt::black));
        QCOMPARE(muro.classeIFC(), QStringLiteral("IfcWallStandardCase"));
        QCOMPARE(muro.myDocument(), &win);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(muro.spessP(i), 15.0);
            QCOMPARE(muro.altezP(i), 290.0);
            QCOMPARE(muro.quotaP(i), 0.0);
            QCOMPARE(muro.getDistMaxAggancio(short(i)), 35.0);
            QCOMPARE(muro.distMaxInters(i), 60.0);
        }
        QVERIFY(muro.getVis_Front() && muro.getVis_Right() && muro.getVis_Back() && muro.getVis_Left());
        QVERIFY(muro.getVis_up() && muro.getVis_down() && muro.getAlto());
        QCOMPARE(muro.spessore(), CTipoMurRec::kSpessoreDefault);
        QCOMPARE(muro.tipoFill(), 0);
        QVERIFY(!muro.stratigrafia());
        QCOMPARE(muro.totalHandles(), 6);
        // The element-level setter has to reach the wall's own level at its first end.
        muro.setQuotaELemento(12);
        QCOMPARE(muro.quotaP(0), 12.0);
    }

    // In the floor-file row the wall's materials 1, 2 and 3 stand at positions 2, 3 and 1 of the
    // file's list. The unset slot is written as 0, fill 1 and build-up 1 are each at position 0,
    // and thickness 3 is at position 1.
    void recordRoundTrips_data()
    {
        QTest::addColumn<bool>("fileOggetto");
        QTest::addColumn<QList<qint32>>("materiali");
        QTest::addColumn<qint32>("fill");
        QTest::addColumn<qint32>("spessore");
        QTest::addColumn<qint32>("stratigrafia");
        QTest::newRow("document: table indexes") << false << QList<qint32>{1, 0, 2, 3, 1} << 1 << 3 << 1;
        // the file lists: materials {0, 3, 1, 2}, bitmaps {1}, thicknesses {0, 3}, build-ups {1}
        QTest::newRow("floor file: positions in the file's lists")
                << true << QList<qint32>{2, 0, 3, 1, 2} << 0 << 1 << 0;
    }
    void recordRoundTrips()
    {
        QFETCH(bool, fileOggetto);
        QFETCH(QList<qint32>, materiali);
        QFETCH(qint32, fill);
        QFETCH(qint32, spessore);
        QFETCH(qint32, stratigrafia);
        FinestraMuro win;
        CTipoMurRec muro(nullptr, &win);
        riempiMuro(muro, win);
        // The lists come after the wall is filled, and they stay in force for both the writing and
        // the reading, so positions are turned back into the same indexes.
        if (fileOggetto)
            win.listeFile({0, 3, 1, 2}, {1}, {}, {0, 3}, {1});
        Variabili v;
        v.materiali = materiali;
        v.fillIndice = fill;
        v.interi = {0, 1, spessore};
        v.stratigrafia = stratigrafia;
        const QByteArray bytes = recordDi(muro);
        confrontaByte(bytes, recordAtteso(v));

        CTipoMurRec letto(nullptr, &win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.line(), kAsseMuro);
        QCOMPARE(letto.pen(), pennaMuro());
        QCOMPARE(letto.pos(), kPosizione);
        QCOMPARE(letto.transform(), QTransform().rotate(90));
        QCOMPARE(letto.spessP(1), 13.0);
        QCOMPARE(letto.altezP(0), 300.0);
        QCOMPARE(letto.quotaP(1), 6.0);
        QCOMPARE(letto.getDistMaxAggancio(1), 31.0);
        QCOMPARE(letto.distMaxInters(0), 50.0);
        QCOMPARE(letto.getFront(), muro.getFront());
        QCOMPARE(letto.getLeft(), muro.getLeft());
        QVERIFY(!letto.getVis_Front());
        QVERIFY(!letto.getVis_down());
        QCOMPARE(letto.coloreArea(), QColor(Qt::blue));
        QCOMPARE(letto.opacity(), kOpacita);
        // Slot 1 was null when written and went out as 0, so it comes back as the table's entry 0
        // and not as null. The other slots must return the very same material objects.
        for (int i = 0; i < CTipoMurRec::kNumMateriali; ++i)
            QCOMPARE(letto.muroMat(i), i == 1 ? win.materiale.at(0) : muro.muroMat(i));
        QCOMPARE(letto.fill(), win.bitmapFill.at(1));
        QCOMPARE(letto.indexFill(), 1);
        QCOMPARE(letto.stratigrafia(), win.stratigrafia.at(1));
        QCOMPARE(letto.inizioStratigrafia(), 1);
        QCOMPARE(letto.spessore(), 3);
        QVERIFY(letto.invisibileInStamoa());
        QCOMPARE(letto.codice(), QStringLiteral("M1"));
        // Qt does not report position changes to itemChange without this flag, so a wall that lost
        // it on reading would no longer be told when it is moved.
        QVERIFY(letto.flags() & QGraphicsItem::ItemSendsGeometryChanges);
        // the stored stacking value gives way to a fresh top value
        QVERIFY(letto.zValue() != kZSorgente);
        // Writing the wall again must give the same bytes apart from the new stacking value. Slot
        // 1 now holds entry 0 where it was null before, yet both are written as 0.
        v.z = letto.zValue();
        confrontaByte(recordDi(letto), recordAtteso(v));
    }

    // The rows sit on either side of the two gates: 111 and 112 for the opacity, 120 and 121 for
    // the base lists. Without a stored opacity the wall keeps the default 1.0.
    void olderSeriesRead_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<double>("opacita");
        QTest::newRow("111: no opacity, no base lists") << 111 << 1.0;
        QTest::newRow("112: opacity") << 112 << kOpacita;
        QTest::newRow("120: still no base lists") << 120 << kOpacita;
        QTest::newRow("121: base lists") << 121 << kOpacita;
    }
    void olderSeriesRead()
    {
        QFETCH(int, serie);
        QFETCH(double, opacita);
        FinestraMuro win;
        // The window's version steers the reader and v.serie shapes the bytes. They must agree, or
        // every field after the first gate would be read from the wrong place.
        win.setFileVersion(serie);
        Variabili v;
        v.serie = serie;
        CTipoMurRec letto(nullptr, &win);
        bool tutto = false;
        QCOMPARE(readBytes(recordAtteso(v), [&](QDataStream& in) { letto.deserialize(in); }, &tutto),
                 QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.opacity(), opacita);
        QCOMPARE(letto.fill(), win.bitmapFill.at(1));
        QCOMPARE(letto.stratigrafia(), win.stratigrafia.at(1));
        QCOMPARE(letto.spessore(), 3);
    }

    // The index comes from the pen width when no stored value gives it. A width of 4.7 counts as 4
    // whole pixels, and the 4-pixel entry has index 3. The table ends at 5 pixels, so 9 finds
    // nothing and falls back to index 2.
    void recordWithoutIntListDerivesThePenIndex_data()
    {
        QTest::addColumn<qreal>("larghezza");
        QTest::addColumn<int>("indice");
        QTest::newRow("4 px is entry 3") << 4.0 << 3;
        QTest::newRow("4.7 px counts its whole pixels") << 4.7 << 3;
        QTest::newRow("no entry of 9 px: 2") << 9.0 << 2;
    }
    void recordWithoutIntListDerivesThePenIndex()
    {
        QFETCH(qreal, larghezza);
        QFETCH(int, indice);
        FinestraMuro win;
        QPen penna = pennaMuro();
        penna.setWidthF(larghezza);
        Variabili v;
        v.interi = {};
        v.flag = {};
        v.stratigrafia.reset();
        // the record as documents wrote it before the wall's value lists, with this pen
        QByteArray senzaListe = recordAtteso(v);
        // recordAtteso writes one fixed pen, so the pen under test is swapped into the finished
        // bytes. The first match is the right one because the record contains a single pen.
        const QByteArray pennaStandard = writeBytes([](QDataStream& o) { o << pennaMuro(); });
        const QByteArray pennaLetta = writeBytes([&](QDataStream& o) { o << penna; });
        senzaListe.replace(senzaListe.indexOf(pennaStandard), pennaStandard.size(), pennaLetta);
        CTipoMurRec letto(nullptr, &win);
        QCOMPARE(readBytes(senzaListe, [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(letto.spessore(), indice);
        // Deriving the index leaves the pen alone: 4.7 stays 4.7 and is not rounded to the entry's
        // 4 pixels.
        QCOMPARE(letto.pen().widthF(), larghezza);
        QVERIFY(letto.polSolai().isEmpty());
        QVERIFY(!letto.stratigrafia());
        QVERIFY(!letto.invisibileInStamoa());
    }

    void materialsOutsideTheFileLists()
    {
        FinestraMuro win;
        win.listeFile({0, 2}, {}, {}, {}, {});
        win.setFileVersion(serieDocumento);
        Variabili v;
        // The file's list has two entries, so 5 lies past its end, while -1 marks a material that
        // has no position. The two cases are handled differently, and for -1 the result also
        // depends on the slot.
        v.materiali = {-1, -1, -1, -1, 5};
        v.stratigrafia.reset();
        v.flag = {false, false};
        CTipoMurRec letto(nullptr, &win);
        // Set beforehand, so that a slot left as it was can be told from one reset to null or to
        // entry 0.
        letto.setMuroMat(CTipoMurRec::kMatEstremi, win.materiale.at(3));
        QCOMPARE(readBytes(recordAtteso(v), [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::Ok);
        // outer face kept (none); top, inner and bottom take the file's no-material entry
        QCOMPARE(letto.muroMat(CTipoMurRec::kMatEsterno), nullptr);
        for (int i : {CTipoMurRec::kMatSopra, CTipoMurRec::kMatInterno, CTipoMurRec::kMatSotto})
            QCOMPARE(letto.muroMat(i), win.materiale.at(0));
        // a position past the file's list leaves the material as it was
        QCOMPARE(letto.muroMat(CTipoMurRec::kMatEstremi), win.materiale.at(3));
    }

    // A floor file written from one document and read into another: every style the
    // wall names is found through the file's lists, hatches and build-ups included.
    void stylesTravelBetweenDocuments_data()
    {
        QTest::addColumn<int>("tipoFill");
        QTest::newRow("bitmap fill") << int(bitmap);
        QTest::newRow("hatch fill") << int(autocad);
    }
    // Follows each index through both windows' lists. Material 1 is written as position 1, which
    // the destination maps to 5; materials 2 and 3 become 4 and 1. Fill 1 is position 0 and
    // becomes bitmap 2 or hatch 3. Thickness 3 becomes 4 and build-up 1 becomes 2.
    void stylesTravelBetweenDocuments()
    {
        QFETCH(int, tipoFill);
        FinestraMuro origine;
        CTipoMurRec muro(nullptr, &origine);
        riempiMuro(muro, origine);
        muro.setIndexFill(1, tipoFill);
        origine.listeFile({0, 1, 2, 3}, {1}, {1}, {3}, {1});
        const QByteArray file = recordDi(muro);

        // The longer tables make room for targets such as material 5, hatch 3 and build-up 2,
        // which do not exist in the first window. An index used without translation would then
        // pick the wrong style.
        FinestraMuro destinazione(6, 4, 3);
        // the file's entries matched with, or appended to, the second document's tables
        destinazione.listeFile({0, 5, 4, 1}, {2}, {3}, {4}, {2});
        CTipoMurRec letto(nullptr, &destinazione);
        QCOMPARE(readBytes(file, [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(letto.muroMat(0), destinazione.materiale.at(5));
        QCOMPARE(letto.muroMat(2), destinazione.materiale.at(4));
        QCOMPARE(letto.muroMat(3), destinazione.materiale.at(1));
        QCOMPARE(letto.fill(), destinazione.fillDaTabella(tipoFill, tipoFill == bitmap ? 2 : 3));
        QCOMPARE(letto.spessore(), 4);
        QCOMPARE(letto.stratigrafia(), destinazione.stratigrafia.at(2));
    }

    // The mean of both heights decides, even when one alone is set, and the other then keeps its
    // default 290. So 300/101 gives 200.5 and is high, 100/290 gives 195 and is low, and 290/250
    // gives 270 and is high. A low wall ends with thickness index 1.
    void highWallRuleKeepsThePenColour_data()
    {
        QTest::addColumn<int>("setter");
        QTest::addColumn<qreal>("h1");
        QTest::addColumn<qreal>("h2");
        QTest::addColumn<bool>("alto");
        QTest::addColumn<int>("spessore");
        // mean 200 equals the limit: low
        QTest::newRow("setAltezze 300/100: low") << 0 << 300.0 << 100.0 << false << 1;
        QTest::newRow("setAltezze 300/101: high") << 0 << 300.0 << 101.0 << true << 3;
        QTest::newRow("setAltezP1 100: low") << 1 << 100.0 << 290.0 << false << 1;
        QTest::newRow("setAltezP2 250: high") << 2 << 290.0 << 250.0 << true << 3;
    }
    void highWallRuleKeepsThePenColour()
    {
        QFETCH(int, setter);
        QFETCH(qreal, h1);
        QFETCH(qreal, h2);
        QFETCH(bool, alto);
        QFETCH(int, spessore);
        FinestraMuro win;
        CTipoMurRec muro(nullptr, &win);
        muro.setPenSpessore(3);
        // The colour has to follow setPenSpessore, which would replace it with black.
        muro.setColorItem(Qt::red);
        // Starts from the opposite state, so the height setter has to recompute the flag for the
        // check to pass.
        muro.setAlto(!alto);
        if (setter == 0)
            muro.setAltezze(h1, h2);
        else if (setter == 1)
            muro.setAltezP1(h1);
        else
            muro.setAltezP2(h2);
        QCOMPARE(muro.getAlto(), alto);
        QCOMPARE(muro.spessore(), spessore);
        QCOMPARE(muro.pen().widthF(), qreal(spessore + 1));
        QCOMPARE(muro.pen().color(), QColor(Qt::red));
        QCOMPARE(muro.altezP(0), h1);
        QCOMPARE(muro.altezP(1), h2);
    }

    void setIfMuroAltoLeavesAHighWallsPen()
    {
        FinestraMuro win;
        CTipoMurRec muro(nullptr, &win);
        muro.setPen(pennaMuro());
        // The flag now contradicts the default heights, whose mean of 290 is above the limit.
        // setIfMuroAlto must correct the flag from the heights without touching the red pen.
        muro.setAlto(false);
        muro.setIfMuroAlto();
        QVERIFY(muro.getAlto());
        QCOMPARE(muro.pen(), pennaMuro());
        QVERIFY(muro.isConcordant(&muro));
        CTipoMurRec basso(nullptr, &win);
        // The heights stay at their defaults; this wall is low by its flag alone.
        basso.setAlto(false);
        QVERIFY(!muro.isConcordant(&basso));
    }

    // The table has five entries, so 4 is the last valid index. Anything outside 0 to 4 falls back
    // to 2, which gives a pen 3 pixels wide.
    void penRule_data()
    {
        QTest::addColumn<int>("richiesto");
        QTest::addColumn<int>("indice");
        QTest::newRow("in the table") << 4 << 4;
        QTest::newRow("past the table: 2") << 99 << 2;
        QTest::newRow("negative: 2") << -1 << 2;
    }
    void penRule()
    {
        QFETCH(int, richiesto);
        QFETCH(int, indice);
        FinestraMuro win;
        CTipoMurRec muro(nullptr, &win);
        muro.setPen(pennaMuro());
        muro.setPenSpessore(richiesto);
        QCOMPARE(muro.spessore(), indice);
        QCOMPARE(muro.pen().widthF(), qreal(indice + 1));
        QVERIFY(muro.pen().isCosmetic());
        // a thickness change alone gives a new black pen
        QCOMPARE(muro.pen().color(), QColor(Qt::black));
        QCOMPARE(muro.pen().style(), Qt::SolidLine);
    }

    void fillRule_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("cambia");
        QTest::newRow("bitmap 2") << 2 << int(bitmap) << true;
        QTest::newRow("hatch 0") << 0 << int(autocad) << true;
        QTest::newRow("past the table") << 9 << int(bitmap) << false;
        QTest::newRow("negative") << -1 << int(bitmap) << false;
        QTest::newRow("unknown kind") << 1 << 7 << false;
    }
    void fillRule()
    {
        QFETCH(int, indice);
        QFETCH(int, tipo);
        QFETCH(bool, cambia);
        FinestraMuro win;
        CTipoMurRec muro(nullptr, &win);
        // A valid fill comes first, so the rows that must change nothing have something to keep.
        muro.setIndexFill(1, bitmap);
        muro.setIndexFill(indice, tipo);
        // The index is stored even when the table has no such entry, while the fill stays as it
        // was. After a refused request indexFill() and fill() therefore no longer describe the
        // same entry.
        QCOMPARE(muro.indexFill(), indice);
        QCOMPARE(muro.fill(), cambia ? win.fillDaTabella(tipo, indice) : win.bitmapFill.at(1));
        // The undefined kind clears the fill whatever the index is, unlike an unknown kind such as
        // 7, which leaves it in place.
        muro.setIndexFill(indice, undefined);
        QVERIFY(!muro.fill());
        QCOMPARE(muro.tipoFill(), 0);
    }

    void copiesCarryTheOpenings()
    {
        FinestraMuro win;
        CTipoMurRec muro(nullptr, &win);
        riempiMuro(muro, win);
        auto* porta = new CTipoAperturaRec(&muro, &win);
        porta->setPortaSI(true);
        porta->setLarghezza(120);
        porta->setAltezza(210);
        auto* cancellata = new CTipoAperturaRec(&muro, &win);
        // The flagged opening stays a child of its wall, but neither the copy nor the record may
        // include it: the source still has two openings, the copy has one.
        cancellata->setDeletedFlag(true);
        // The hook point, its axis flag and the current index do not appear in the wall's record,
        // as the byte comparison at the end shows. A copy has to bring them over separately.
        muro.setPtAggancia(1, QPointF(3, 4));
        muro.setAgganciaAsse(1, true);
        muro.setCurrentIndex(5);

        // No window is passed, so the copy and its opening must take theirs from the source wall.
        CTipoMurRec copia(&muro, nullptr);
        const QList<CTipoAperturaRec*> aperture = apertureDi(&copia);
        QCOMPARE(aperture.size(), 1);
        QVERIFY(aperture.first() != porta);
        QVERIFY(aperture.first()->getPortaSI());
        QCOMPARE(aperture.first()->larghezza(), 120.0);
        QCOMPARE(aperture.first()->getAltezza(), 210.0);
        QCOMPARE(aperture.first()->myDocument(), &win);
        QVERIFY(aperture.first()->flags() & QGraphicsItem::ItemIsSelectable);
        QCOMPARE(copia.ptAggancia(1), QPointF(3, 4));
        QVERIFY(copia.agganciaAsse(1));
        QCOMPARE(copia.currentIndex(), short(5));
        QCOMPARE(copia.myDocument(), &win);
        QVERIFY(copia.flags() & QGraphicsItem::ItemSendsGeometryChanges);
        QCOMPARE(apertureDi(&muro).size(), 2);

        // the record counts the live opening alone, and carries its record
        Variabili v;
        v.numAperture = 1;
        v.aperture = writeBytes([&](QDataStream& o) { porta->serialize(o); });
        confrontaByte(recordDi(muro), recordAtteso(v));
    }

    void newcloneKeepsParentWindowAndFlags()
    {
        FinestraMuro win;
        CTipoLucRec piano;
        // Allocated on the heap because the floor, as its parent item, deletes it. The clone made
        // below gets the same parent and ends the same way.
        auto* muro = new CTipoMurRec(&piano, &win);
        riempiMuro(*muro, win);
        new CTipoAperturaRec(muro, &win);
        muro->setSelectableMovable();
        CTipiElementi* copia = muro->newclone();
        auto* copiaMuro = dynamic_cast<CTipoMurRec*>(copia);
        QVERIFY(copiaMuro);
        QCOMPARE(copiaMuro->parentItem(), static_cast<QGraphicsItem*>(&piano));
        QCOMPARE(copiaMuro->flags(), muro->flags());
        QVERIFY(copiaMuro->flags() & QGraphicsItem::ItemIsMovable);
        QCOMPARE(copiaMuro->myDocument(), &win);
        QCOMPARE(apertureDi(copiaMuro).size(), 1);
        QCOMPARE(copiaMuro->stratigrafia(), win.stratigrafia.at(1));

        CTipoMurRec bersaglio(nullptr, &win);
        // clone() fills the wall it is called on and returns that wall. The cast is there because
        // QCOMPARE needs both sides to have the same type.
        QCOMPARE(bersaglio.clone(muro), static_cast<CTipiElementi*>(&bersaglio));
        QCOMPARE(bersaglio.getFront(), muro->getFront());
        // Has to be announced before the call that logs it; Qt Test also fails the test if the
        // message does not come. A source of another type yields null.
        QTest::ignoreMessage(QtWarningMsg, "CTipoMurRec::clone: the source is not a wall");
        QCOMPARE(bersaglio.clone(&piano), nullptr);
    }

    // A copy made while an older document or a floor file is being read is still a copy
    // in this document's own format.
    void copyIgnoresTheFileBeingRead()
    {
        FinestraMuro win;
        CTipoMurRec muro(nullptr, &win);
        riempiMuro(muro, win);
        win.setFileVersion(111);
        // These settings would spoil a copy that followed them: series 111 has no opacity, and the
        // lists lack material 2, fill 1, thickness 3 and build-up 1. The window must still have
        // both settings afterwards, because the reading in progress depends on them.
        win.listeFile({0}, {}, {}, {}, {});
        CTipoMurRec copia(&muro, nullptr);
        QCOMPARE(copia.opacity(), kOpacita);
        QCOMPARE(copia.muroMat(2), win.materiale.at(2));
        QCOMPARE(copia.fill(), win.bitmapFill.at(1));
        QCOMPARE(copia.stratigrafia(), win.stratigrafia.at(1));
        QCOMPARE(copia.spessore(), 3);
        QCOMPARE(win.fileVersion(), 111);
        QVERIFY(win.salvaApriOggetto);
    }

    void sectionPolygonsRoundTrip()
    {
        FinestraMuro win;
        const QByteArray bytes = recordConPoligono(win);
        CTipoMurRec letto(nullptr, &win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.polSolai().size(), 1);
        CTipoSolSpezRec* poligono = letto.polSolai().first();
        QCOMPARE(poligono->parentItem(), static_cast<QGraphicsItem*>(&letto));
        QCOMPARE(poligono->myDocument(), &win);
        QCOMPARE(poligono->polygon().size(), 3);
        QVERIFY(poligono->flags() & QGraphicsItem::ItemIsSelectable);
        // A section polygon can be selected but not dragged away from its wall.
        QVERIFY(!(poligono->flags() & QGraphicsItem::ItemIsMovable));
        Variabili v;
        v.interi = {1, 1, 3};
        v.z = letto.zValue();
        // The expected record leaves poligoni empty, so the comparison covers the wall's fields up
        // to the point where the polygon's own record starts.
        QVERIFY(recordDi(letto).startsWith(recordAtteso(v)));
    }

    void assignmentFollowsTheBuildUp()
    {
        FinestraMuro win;
        CTipoMurRec conStrati(nullptr, &win);
        QCOMPARE(readBytes(recordConPoligono(win), [&](QDataStream& in) { conStrati.deserialize(in); }),
                 QDataStream::Ok);
        CTipoMurRec senzaStrati(nullptr, &win);
        senzaStrati.setAltezze(310, 320);

        CTipoMurRec muro(nullptr, &win);
        // Assignment does not replace openings. This one must still be there afterwards, and the
        // count stays at 1.
        new CTipoAperturaRec(&muro, &win);
        muro = conStrati;
        QCOMPARE(muro.polSolai().size(), 1);
        CTipoSolSpezRec* copia = muro.polSolai().first();
        // The polygons are copied as new items whose parent is the target wall; sharing them would
        // leave two walls with one child.
        QVERIFY(copia != conStrati.polSolai().first());
        QCOMPARE(copia->parentItem(), static_cast<QGraphicsItem*>(&muro));
        QCOMPARE(copia->polygon(), conStrati.polSolai().first()->polygon());
        QVERIFY(!(copia->flags() & QGraphicsItem::ItemIsMovable));
        QCOMPARE(muro.line(), kAsseMuro);
        QCOMPARE(muro.muroMat(3), win.materiale.at(3));
        QCOMPARE(muro.stratigrafia(), win.stratigrafia.at(1));
        // Assignment is narrower than copying: axis, materials, heights and build-up come over,
        // but the code and the opacity of the source do not.
        QCOMPARE(muro.codice(), QString());
        QCOMPARE(muro.opacity(), 1.0);
        QCOMPARE(apertureDi(&muro).size(), 1);

        // without a build-up the wall keeps the section polygons it has
        muro = senzaStrati;
        QCOMPARE(muro.polSolai().size(), 1);
        // The very same polygon object remains, so the wall has neither deleted nor rebuilt it,
        // although the other values, such as the height 320, were taken over.
        QCOMPARE(muro.polSolai().first(), copia);
        QCOMPARE(muro.altezP(1), 320.0);
    }

    void floorReadsTheWallThroughTheFactory()
    {
        FinestraMuro win;
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        auto* muro = new CTipoMurRec(&piano, &win);
        riempiMuro(*muro, win);
        // The opening is nested in the wall, so the floor's reader has to recreate both levels and
        // link each item to its new parent.
        auto* finestra = new CTipoAperturaRec(muro, &win);
        finestra->setLarghezza(80);
        const QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });

        CTipoLucRec letto;
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        const QList<CTipiElementi*> elementi = letto.listItem();
        QCOMPARE(elementi.size(), 1);
        auto* lettoMuro = dynamic_cast<CTipoMurRec*>(elementi.first());
        QVERIFY(lettoMuro);
        QCOMPARE(lettoMuro->parentItem(), static_cast<QGraphicsItem*>(&letto));
        QCOMPARE(lettoMuro->myDocument(), &win);
        QCOMPARE(lettoMuro->getBack(), muro->getBack());
        const QList<CTipoAperturaRec*> aperture = apertureDi(lettoMuro);
        QCOMPARE(aperture.size(), 1);
        QCOMPARE(aperture.first()->larghezza(), 80.0);
    }

    void damagedRecordFailsCleanly_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("figli");
        const QByteArray intero = recordAtteso(Variabili());
        // The cuts fall in different parts of the record. The last field is a four-byte build-up
        // index, so dropping 1 byte leaves it incomplete, and dropping 5 also reaches into the
        // count of the list before it.
        for (int taglio : {0, 10, 100, 250, int(intero.size()) - 5, int(intero.size()) - 1})
            QTest::addRow("cut at %d", taglio) << intero.left(taglio) << 0;
        Variabili aperture;
        // The count is huge and no opening follows. The reader must fail without leaving any
        // children behind.
        aperture.numAperture = 1000000;
        QTest::newRow("a million openings") << recordAtteso(aperture) << 0;
        Variabili negative;
        // A negative count is an error and must not pass for a wall without openings.
        negative.numAperture = -3;
        QTest::newRow("negative opening count") << recordAtteso(negative) << 0;
        Variabili poligoni;
        poligoni.interi = {1000000, 1, 3};
        QTest::newRow("a million section polygons") << recordAtteso(poligoni) << 0;
        Variabili apertureTroncate;
        apertureTroncate.numAperture = 2;
        apertureTroncate.aperture = QByteArray(150, '\0');
        QTest::newRow("openings cut short") << recordAtteso(apertureTroncate).left(700) << 0;
    }
    void damagedRecordFailsCleanly()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, figli);
        FinestraMuro win;
        QGraphicsScene scena;
        auto* letto = new CTipoMurRec(nullptr, &win);
        scena.addItem(letto);
        // The pattern accepts any non-empty text, but a warning has to come: a failure that logs
        // nothing fails the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        QVERIFY(readBytes(record, [&](QDataStream& in) { letto->deserialize(in); }) != QDataStream::Ok);
        QCOMPARE(int(letto->childItems().size()), figli);
        // The section polygon list has to be empty as well as the child items, since an entry left
        // in it would point to a polygon the wall no longer has.
        QVERIFY(letto->polSolai().isEmpty());
        // Taking the item out of the scene returns its ownership to the test, which then has to
        // delete it.
        scena.removeItem(letto);
        delete letto;
    }

    // Selecting a wall lifts it above the drawing and enters it in the window's selection;
    // while one of its grips is pressed its selection does not change.
    void selectionBookkeeping()
    {
        FinestraMuro win;
        // Created on the heap because the window's scene takes ownership of it, and of the wall
        // through it.
        auto* piano = new CTipoLucRec;
        piano->setMyDocument(&win);
        win.getScene()->addItem(piano);
        auto* muro = new CTipoMurRec(piano, &win);
        muro->setLine(kAsseMuro);
        muro->refreshSelectionPolygon(-1);
        muro->setSelectableMovable();
        muro->setZValue(5);
        muro->setSelected(true);
        // The lift is added to the wall's own value, 5 here, and deselecting must bring back
        // exactly 5.
        QCOMPARE(muro->zValue(), 5 + kzValueInAlto);
        QCOMPARE(win.m_statoSelezione, kMuro);
        QVERIFY(win.m_list_currentSelection.contains(muro));
        muro->setSelected(false);
        QCOMPARE(muro->zValue(), 5.0);
        QCOMPARE(win.m_statoSelezione, kNessuna);
        QVERIFY(win.m_list_currentSelection.isEmpty());
        // While this is on, the wall turns the selection request down, so isSelected() stays false
        // even after setSelected(true).
        muro->setNoChange(true);
        muro->setSelected(true);
        QVERIFY(!muro->isSelected());
        muro->setNoChange(false);
        // Switched off, the window's list is left alone.
        muro->setItemChangeSelection(false);
        muro->setSelected(true);
        QVERIFY(win.m_list_currentSelection.isEmpty());
    }

    void damagedWallIsDroppedByTheFloor()
    {
        FinestraMuro win;
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        // The floor owns the new wall as its parent, so no pointer is kept here.
        riempiMuro(*new CTipoMurRec(&piano, &win), win);
        QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });
        // Removes the end of the stream, so the floor meets an incomplete read. It must report the
        // failure and also discard the partly read wall instead of keeping it as a child.
        bytes.chop(20);
        CTipoLucRec letto;
        letto.setMyDocument(&win);
        QVERIFY(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }) != QDataStream::Ok);
        QVERIFY(letto.childItems().isEmpty());
    }
};

TAVEM_TEST(TestWall)

} // namespace
} // namespace tst_wall

#include "tst_wall.moc"
