// The arc element: its record (a file format, read back under the series gates of older
// documents, with the style indexes of floor files, objects and the clipboard), the path
// rule, bounds, grips, measures and labels, copies and the default arc, and painting.
#include "core/ctipolucrec.h"
#include "elements/ctipoarcorec.h"
#include "elements/elementocurvo.h"
#include "scene/labelgraphics.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/core/finestracurve.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <memory>

using namespace tavemtest;
using namespace curvetest;

namespace tst_arc {
namespace {

// The path an arc of these fields draws, built here from the path rule.
QPainterPath percorsoAtteso(QPointF c, qreal r, qreal inizio, qreal fine, bool settore)
{
    // arcMoveTo and arcTo take the square around the circle, so its corner lies one radius left of
    // and above the centre and its side is twice the radius.
    const QRectF quadrato(c.x() - r, c.y() - r, 2 * r, 2 * r);
    qreal ampiezza = fine - inizio;
    // The sweep is counted counter-clockwise from start to end, so an end smaller than the start
    // goes through zero: 350 to 10 gives -340, then 20 degrees. Equal angles stay at 0 and are not
    // turned into a whole circle.
    if (ampiezza < 0)
        ampiezza += 360;
    QPainterPath p;
    // arcMoveTo only places the current point on the start of the arc. Without it arcTo would
    // first draw a line from the path's origin, and the start point could not be read for closing
    // the sector.
    p.arcMoveTo(quadrato, inizio);
    const QPointF partenza = p.currentPosition();
    p.arcTo(quadrato, inizio, ampiezza);
    // The sector is closed by two explicit lines, to the centre and back to the start. The path is
    // compared element by element and also as bytes in the record, so a different way of closing
    // it would not match.
    if (settore) {
        p.lineTo(c);
        p.lineTo(partenza);
    }
    return p;
}

// The fields of an arc record as they lie in the stream.
struct CampiArco {
    QPointF posizione = QPointF(300, 200);
    double inizio = 30;
    double fine = 120;
    // The record holds two z values: this one comes back through z(), while zValore further down
    // is the item's stacking value, read with zValue().
    double z = 0;
    double raggio = 40;
    QPointF centro = QPointF(0, 0);
    QString codice = QStringLiteral("A1");
    QPen penna = pennaUsuale();
    QColor coloreBrush = QColor(1, 2, 3);
    QColor area = QColor(10, 20, 30);
    double opacita = 0.7;
    // The default style indexes lie inside the small tables of FinestraCurve (3 line types, 4
    // thicknesses, 5 fills), so they stay valid when the record is read without file lists.
    qint32 tipoLinea = 1;
    qint32 spessore = 3;
    QTransform trasformazione = QTransform().rotate(30);
    bool settore = true;
    double zValore = 0;
    qint32 fillIndice = 1;
    qint32 fillTipo = bitmap;
    bool bloccato = true;
    // By position: open arc (false means sector), visible borders, opaque background, hidden in
    // print. The first entry must agree with `settore` above, since the two are set by hand.
    QList<bool> flag = {false, false, true, true};
};

// The arc's own fields, written field by field as the format defines them, at series
// `serie`; the code starts at byte kPrimaDelCodice.
constexpr int kPrimaDelCodice = 64;
QByteArray campiPropri(const CampiArco& c, int serie = serieDocumento)
{
    return writeBytes([&](QDataStream& o) {
        // A point takes 16 bytes and a double 8, so what precedes the code is 16 + 8 + 8 + 8 + 8 +
        // 16 = 64 bytes, the value of kPrimaDelCodice. A field added before the code must change
        // that constant too.
        o << c.posizione << c.inizio << c.fine << c.z << c.raggio << c.centro << c.codice << c.penna << QPixmap()
          << c.coloreBrush << c.area;
        // The gate is strict: the series equal to the constant still has no opacity, the next one
        // has it. A field written on the wrong side of the gate would shift all that follow it.
        if (serie > CTipoArcoRec::kSerieSenzaOpacita)
            o << c.opacita;
        o << c.tipoLinea << c.spessore << c.trasformazione
          << percorsoAtteso(c.centro, c.raggio, c.inizio, c.fine, c.settore) << c.zValore << c.fillIndice
          << c.fillTipo;
    });
}

QByteArray testaBlocco(const CampiArco& c, int serie = serieDocumento)
{
    return writeBytes([&](QDataStream& o) {
        // category, set, take-off kind, IFC class, code, print flag
        o << qint16(0) << qint16(0) << qint32(kNiente) << QStringLiteral("IfcMember") << c.codice << false;
        // The four base lists exist only in series above kSerieListeBase, and the lock is the
        // first entry of the boolean one. An older record therefore cannot carry a lock, whatever
        // c.bloccato says.
        if (serie > CTipiElementi::kSerieListeBase)
            o << QList<double>() << QList<int>() << QList<bool>{c.bloccato} << QList<QString>();
    });
}

QByteArray recordArco(const CampiArco& c, int serie = serieDocumento)
{
    // The order is the arc's own fields, the head of the common block, then the four lists of the
    // arc. Those last lists are written at every series, so the arc or sector choice is present in
    // old records as well.
    return campiPropri(c, serie) + testaBlocco(c, serie)
           + writeBytes([&](QDataStream& o) { o << QList<double>() << QList<int>() << c.flag << QList<QString>(); });
}

// Gives an element the values of `c` through its setters, so that its written record can be
// compared with recordArco(c). `c.z` is not applied: a comparison of bytes after this call needs
// it left at 0.
void riempi(CTipoArcoRec& a, const CampiArco& c)
{
    a.setPos(c.posizione);
    a.setAngoloIniziale(c.inizio);
    a.setAngoloFinale(c.fine);
    a.setRadius(c.raggio);
    a.setCenter(c.centro);
    a.setTipoArco(c.settore ? settore : arco);
    // Rebuilt once centre, radius, angles and kind are all in place, because the path depends on
    // each of them and is itself part of the record.
    a.ricostruisciPercorso();
    a.setCodice(c.codice);
    a.setPen(c.penna);
    a.setBrush(QBrush(c.coloreBrush));
    a.setColoreArea(c.area);
    a.setOpacity(c.opacita);
    a.setTipoLineaInex(c.tipoLinea);
    a.setPenSpessore(c.spessore);
    a.setTransform(c.trasformazione);
    a.setZValue(c.zValore);
    a.setIndexFill(c.fillIndice, typefill(c.fillTipo));
    a.setBloccato(c.bloccato);
    // at() needs the list to hold all four entries, so short flag lists go only into hand-made
    // records and not through this function. Entry 0 is not read here: the kind came from
    // `settore`.
    a.bordiVisibili = c.flag.at(1);
    a.setSfondoOpaco(c.flag.at(2));
    a.setInvisibileInStampa(c.flag.at(3));
}

QByteArray scrivi(CTipiElementi& e)
{
    return writeBytes([&](QDataStream& o) { e.serialize(o); });
}

QDataStream::Status leggi(CTipiElementi& e, const QByteArray& bytes, bool* tutto = nullptr)
{
    return readBytes(bytes, [&](QDataStream& in) { e.deserialize(in); }, tutto);
}

// A failing QCOMPARE leaves only this helper: the test is marked failed but the calling slot runs
// on. Brush, lock and both z values are not compared here, so a test that cares for them must
// check them itself.
void confrontaCopia(CTipoArcoRec& copia, CTipoArcoRec& originale)
{
    QCOMPARE(copia.pos(), originale.pos());
    QCOMPARE(copia.angoloIniziale(), originale.angoloIniziale());
    QCOMPARE(copia.angoloFinale(), originale.angoloFinale());
    QCOMPARE(copia.radius(), originale.radius());
    QCOMPARE(copia.center(), originale.center());
    QCOMPARE(copia.TipoArco(), originale.TipoArco());
    QCOMPARE(copia.path(), originale.path());
    QCOMPARE(copia.pen(), originale.pen());
    QCOMPARE(copia.coloreArea(), originale.coloreArea());
    QCOMPARE(copia.opacity(), originale.opacity());
    QCOMPARE(copia.transform(), originale.transform());
    QCOMPARE(copia.tipoLineaIndex(), originale.tipoLineaIndex());
    QCOMPARE(copia.spessore(), originale.spessore());
    // This compares the table entry itself, so both arcs must belong to the same window. Equal
    // indexes in two windows would still give different entries.
    QCOMPARE(copia.fill(), originale.fill());
    QCOMPARE(copia.bordiVisibili, originale.bordiVisibili);
    QCOMPARE(copia.sfondoOpaco(), originale.sfondoOpaco());
    QCOMPARE(copia.invisibileInStamoa(), originale.invisibileInStamoa());
    QCOMPARE(copia.codice(), originale.codice());
}

int contaFigli(const QGraphicsItem& item, int tipo)
{
    int n = 0;
    const auto figli = item.childItems();
    // Only direct children are counted, and they are told apart by type(), so grips and labels can
    // be counted separately on the same arc.
    for (const QGraphicsItem* figlio : figli)
        n += figlio->type() == tipo ? 1 : 0;
    return n;
}

bool punti(QPointF a, QPointF b)
{
    // The distance is compared with a small tolerance because sine and cosine leave residues: a
    // point at 90 degrees on radius 10 has an x near 6e-16 instead of 0.
    constexpr qreal kTolleranza = 1e-9;
    return QLineF(a, b).length() < kTolleranza;
}

// The class has no members: windows and arcs are locals of the slots, so a file version or index
// list set in one test does not carry over to another. A slot ending in _data supplies the rows of
// the slot with the same name.
class TestArc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // ---- record -------------------------------------------------------------------------

    void recordMatchesTheFormatAndReadsBack()
    {
        FinestraCurve win;
        CampiArco c;
        CTipoArcoRec sorgente(nullptr, &win);
        riempi(sorgente, c);
        // The expected record takes the pen the arc holds after all the setters have run, since
        // line type and thickness are set after the pen itself.
        c.penna = sorgente.pen();
        const QByteArray bytes = scrivi(sorgente);
        QVERIFY2(bytes == recordArco(c), qPrintable(hexDump(bytes)));

        // The source wrote z as 0, so this value can reach the arc only through the hand-made
        // record.
        c.z = 12.5;
        CTipoArcoRec letto(nullptr, &win);
        bool tutto = false;
        QCOMPARE(leggi(letto, recordArco(c), &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        confrontaCopia(letto, sorgente);
        QCOMPARE(letto.z(), 12.5);
        QCOMPARE(letto.fill(), win.bitmapFill.at(1));
        QVERIFY(letto.bloccato());
        // The record holds a stacking value of 0, yet the arc must end up above 0 after reading.
        // The expected record therefore takes over the arc's value before the second comparison.
        QVERIFY(letto.zValue() > 0);
        c.zValore = letto.zValue();
        QCOMPARE(scrivi(letto), recordArco(c));
    }

    void olderSeriesAreRead_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<double>("opacita");
        QTest::addColumn<bool>("bloccato");
        // The rows sit on both sides of the two gates. A record without opacity must leave the arc
        // fully opaque at 1.0, and one without base lists must leave it unlocked although the
        // fields ask for a lock.
        QTest::newRow("current: opacity, lock") << int(serieDocumento) << 0.7 << true;
        QTest::newRow("120: no base lists") << 120 << 0.7 << false;
        QTest::newRow("112: opacity") << 112 << 0.7 << false;
        QTest::newRow("111: no opacity") << 111 << 1.0 << false;
    }
    void olderSeriesAreRead()
    {
        QFETCH(int, serie);
        QFETCH(double, opacita);
        QFETCH(bool, bloccato);
        FinestraCurve win;
        // The window's file version tells the arc how to read, and it must equal the series given
        // to recordArco below. With different values the fields would be read out of step.
        win.setFileVersion(serie);
        CampiArco c;
        CTipoArcoRec letto(nullptr, &win);
        bool tutto = false;
        QCOMPARE(leggi(letto, recordArco(c, serie), &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.opacity(), opacita);
        QCOMPARE(letto.bloccato(), bloccato);
        QCOMPARE(letto.TipoArco(), settore);
        QCOMPARE(letto.path(), percorsoAtteso(c.centro, c.raggio, c.inizio, c.fine, true));
    }

    void flagListGivesWhatItHolds_data()
    {
        QTest::addColumn<QList<bool>>("flag");
        QTest::addColumn<int>("tipo");
        // An empty list leaves the kind the arc was constructed with, which is the open arc.
        QTest::newRow("empty list keeps the open arc") << QList<bool>() << int(arco);
        QTest::newRow("sector") << QList<bool>{false} << int(settore);
        QTest::newRow("all four") << QList<bool>{true, false, true, true} << int(arco);
    }
    void flagListGivesWhatItHolds()
    {
        QFETCH(QList<bool>, flag);
        QFETCH(int, tipo);
        FinestraCurve win;
        CampiArco c;
        // Only the flag list changes: `settore` stays true, so the stored path is still that of a
        // sector. A result of `arco` thus shows that the list decides the kind, not the path.
        c.flag = flag;
        CTipoArcoRec letto(nullptr, &win);
        // Set beforehand so that a missing entry must actively clear it. With the list {false} the
        // arc becomes a sector, borders stay visible, and the opaque background and this flag must
        // both read false.
        letto.setInvisibileInStampa(true);
        QCOMPARE(leggi(letto, recordArco(c)), QDataStream::Ok);
        QCOMPARE(int(letto.TipoArco()), tipo);
        QCOMPARE(letto.bordiVisibili, flag.size() > 1 ? flag.at(1) : true);
        QCOMPARE(letto.sfondoOpaco(), flag.size() > 2 && flag.at(2));
        QCOMPARE(letto.invisibileInStamoa(), flag.size() > 3 && flag.at(3));
    }

    // ---- style indexes of floor files, objects and the clipboard -------------------------

    void stylesAreWrittenAsFilePositions_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("bitmap") << int(bitmap);
        QTest::newRow("diagonal lines") << int(diagonali);
        QTest::newRow("hatch") << int(autocad);
        QTest::newRow("gradient") << int(gradiente);
    }
    void stylesAreWrittenAsFilePositions()
    {
        QFETCH(int, tipo);
        FinestraCurve scrittura;
        CampiArco c;
        c.tipoLinea = 2;
        c.spessore = 3;
        c.fillIndice = 4;
        c.fillTipo = tipo;
        CTipoArcoRec sorgente(nullptr, &scrittura);
        riempi(sorgente, c);
        c.penna = sorgente.pen();
        // Set only after the arc is filled, so that the setters above worked with plain table
        // indexes. From here on the window counts as writing a file with these lists.
        scrittura.listeFile({0, 2}, {3}, {}, {0, 4});
        const QByteArray bytes = scrivi(sorgente);
        // Each index is replaced by its position in the matching list: line type 2 in {0, 2} is at
        // 1, thickness 3 in {3} is at 0, fill 4 in {0, 4} is at 1.
        CampiArco posizioni = c;
        posizioni.tipoLinea = 1;
        posizioni.spessore = 0;
        posizioni.fillIndice = 1;
        QVERIFY2(bytes == recordArco(posizioni), qPrintable(hexDump(bytes)));

        FinestraCurve lettura;
        // Reading goes the other way, with the lists of another window: position 1 in {0, 1} gives
        // line type 1, position 0 in {2} gives thickness 2, position 1 in {0, 2} gives fill 2. The
        // different lists show that the reader's own tables count.
        lettura.listeFile({0, 1}, {2}, {}, {0, 2});
        CTipoArcoRec letto(nullptr, &lettura);
        QCOMPARE(leggi(letto, bytes), QDataStream::Ok);
        QCOMPARE(letto.tipoLineaIndex(), 1);
        QCOMPARE(letto.spessore(), 2);
        QCOMPARE(letto.fill(), lettura.fillDaTabella(tipo, 2));
    }

    void thicknessMissingFromTheFileListIsWrittenAsAbsent()
    {
        FinestraCurve win;
        CampiArco c;
        CTipoArcoRec sorgente(nullptr, &win);
        riempi(sorgente, c);
        c.penna = sorgente.pen();
        // Thickness 3 is not in {0}, so it is written as -1. Fill 1 is found at position 0 of {1},
        // and line type 1 at position 1 of {0, 1}, which leaves that field unchanged.
        win.listeFile({0, 1}, {0}, {}, {1});
        CampiArco atteso = c;
        atteso.spessore = -1;
        atteso.fillIndice = 0;
        const QByteArray bytes = scrivi(sorgente);
        QVERIFY2(bytes == recordArco(atteso), qPrintable(hexDump(bytes)));
        CTipoArcoRec letto(nullptr, &win);
        QCOMPARE(leggi(letto, bytes), QDataStream::Ok);
        // The -1 must come back as the default thickness and not as the first entry of the file
        // list.
        QCOMPARE(letto.spessore(), CTipoArcoRec::kSpessoreDefault);
    }

    void documentIndexesOutsideTheTablesBecomeZero()
    {
        FinestraCurve win;
        CampiArco c;
        // No file lists are set here, so the record's numbers are direct table indexes. Line type
        // and thickness are each one past the last valid entry, the nearest wrong value: 3 for a
        // table of 0 to 2, and 4 for one of 0 to 3.
        c.tipoLinea = kNumTipiLinea;
        c.spessore = kNumSpessori;
        c.fillIndice = -1;
        CTipoArcoRec letto(nullptr, &win);
        // A fill other than 0 is set first, because otherwise a negative index that is ignored
        // could not be told from one that falls back to 0.
        letto.setIndexFill(3, bitmap);
        QCOMPARE(leggi(letto, recordArco(c)), QDataStream::Ok);
        QCOMPARE(letto.tipoLineaIndex(), 0);
        QCOMPARE(letto.spessore(), 0);
        // a negative fill index sets nothing
        QCOMPARE(letto.fill(), win.bitmapFill.at(3));
        QCOMPARE(letto.indexFill(), 3);
    }

    // ---- damaged records -------------------------------------------------------------------

    void damagedRecordFailsCleanly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const CampiArco c;
        const QByteArray propri = campiPropri(c);
        const QByteArray intero = recordArco(c);
        // Guards kPrimaDelCodice: the code "A1" is two UTF-16 characters, so its length word must
        // read 4 bytes. If the layout before it changes, the patches below would hit the wrong
        // field.
        QCOMPARE(propri.mid(kPrimaDelCodice, 4), QByteArray::fromHex("00000004"));
        // The position uses 16 of these 20 bytes, so the start angle breaks off after half of its
        // 8 bytes.
        QTest::newRow("inside the angles") << propri.left(20);
        // Four bytes replace four, so the record keeps its size while the code claims nearly 2 GB.
        QTest::newRow("code longer than the record")
            << QByteArray(intero).replace(kPrimaDelCodice, 4, QByteArray::fromHex("7ffffff0"));
        // the path's element count follows the transform, 9 doubles after the thickness
        const int primaDelPercorso = campiPropri(c).indexOf(writeBytes([&](QDataStream& o) {
            o << percorsoAtteso(c.centro, c.raggio, c.inizio, c.fine, c.settore);
        }));
        // indexOf gives -1 when the path is not found. Without this check the next row would patch
        // the wrong place and no longer test the element count.
        QVERIFY(primaDelPercorso > 0);
        QTest::newRow("path longer than the record")
            << QByteArray(intero).replace(primaDelPercorso, 4, QByteArray::fromHex("0fffffff"));
        // The record ends with the 4-byte count of an empty list. Cutting one byte leaves every
        // field before it whole, so the fault shows only at the very last read.
        QTest::newRow("last byte missing") << intero.left(intero.size() - 1);
    }
    void damagedRecordFailsCleanly()
    {
        QFETCH(QByteArray, bytes);
        FinestraCurve win;
        CTipoArcoRec letto(nullptr, &win);
        letto.setRadius(5);
        // The pattern accepts a warning with any text, but one must come: the test fails if the
        // expected message is not printed. It has to be announced before the read that causes it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        QVERIFY(leggi(letto, bytes) != QDataStream::Ok);
    }

    // ---- path, bounds and grips ----------------------------------------------------------

    void sweepRunsCounterClockwiseThroughZero()
    {
        // The cast selects the constructor that takes a window, as the copying one also accepts
        // two pointers. The arc has no window here, so its geometry must work without one.
        CTipoArcoRec a(nullptr, static_cast<MainWindow*>(nullptr));
        a.setRadius(10);
        a.setAngoloIniziale(350);
        a.setAngoloFinale(10);
        a.ricostruisciPercorso();
        // a path's length comes from its Bezier curves: close to the arc's, not equal
        constexpr qreal kTolleranzaBezier = 0.01;
        // The expected length is 10 times 20 degrees in radians, about 3.49. The ratio makes the
        // tolerance relative, and a sweep taken the long way round would give 340 degrees.
        QVERIFY(std::abs(a.path().length() / (10 * qDegreesToRadians(20.0)) - 1) < kTolleranzaBezier);
        // its end points too, within Qt's approximation of an ellipse's points
        const QPainterPath percorso = a.path();
        QVERIFY(QLineF(percorso.elementAt(0), a.puntoIniziale()).length() < kTolleranzaBezier);
        QVERIFY(QLineF(percorso.elementAt(percorso.elementCount() - 1), a.puntoFinale()).length() < kTolleranzaBezier);
        // y grows downwards: the start at 350 degrees lies below the x axis
        QVERIFY(a.puntoIniziale().y() > 0);
        // The argument is the number of points, not of pieces: three points lie at 350, 0 and 10
        // degrees, so the middle one is on the x axis.
        const QPolygonF contorno = a.contorno(3);
        QCOMPARE(contorno.size(), 3);
        QVERIFY(punti(contorno.at(1), QPointF(10, 0)));
    }

    void sectorBoundsHoldTheCentre()
    {
        CTipoArcoRec a(nullptr, static_cast<MainWindow*>(nullptr));
        a.setRadius(10);
        a.setAngoloIniziale(30);
        a.setAngoloFinale(60);
        a.ricostruisciPercorso();
        // From 30 to 60 degrees the arc covers about x 5 to 8.7 and y -8.7 to -5, well away from
        // the centre. Only the two sides of the sector bring the centre into the bounds.
        QVERIFY(!a.boundingRect().contains(QPointF(0, 0)));
        a.setTipoArco(settore);
        a.ricostruisciPercorso();
        QVERIFY(a.boundingRect().contains(QPointF(0, 0)));
    }

    void windowOutlineFollowsTheArcAndItsPen()
    {
        // A selection window tests the arc's own outline (the pen's stroke and the segment
        // the arc closes on its chord), kept between lookups: a new arc or a new pen shows at
        // the next one.
        FinestraCurve win;
        win.selezioneSenzaClick = true;
        CTipoArcoRec a(nullptr, &win);
        a.setRadius(10);
        a.setAngoloIniziale(0);
        a.setAngoloFinale(90);
        a.ricostruisciPercorso();
        // A point halfway between the middle of the arc and the middle of its chord, so inside the
        // closed segment. For radius 10 these middles are 10 and 7.07 from the centre, which puts
        // the point at about 8.54.
        const auto dentro = [&a] {
            const QPainterPath p = a.path();
            return (p.pointAtPercent(0.5) + (p.pointAtPercent(0) + p.pointAtPercent(1)) / 2) / 2;
        };
        const QPointF prima = dentro();
        QVERIFY(a.shape().contains(prima));
        a.setRadius(20);
        a.ricostruisciPercorso();
        // With radius 20 the chord is 14.14 from the centre, so the old point at 8.54 is now on
        // the inner side of it. An outline kept from the first lookup would still contain it.
        QVERIFY(!a.shape().contains(prima));
        QVERIFY(a.shape().contains(dentro()));
        // The arc is centred on the origin, so scaling the point moves it straight outwards, from
        // 20 to 22. A pen 6 wide reaches 3 beyond the arc, to 23, and must then cover it.
        const QPointF fuori = a.path().pointAtPercent(0.5) * (22.0 / 20.0);
        QVERIFY(!a.shape().contains(fuori));
        QPen larga = a.pen();
        larga.setWidthF(6);
        a.setPen(larga);
        QVERIFY(a.shape().contains(fuori));
    }

    void gripsFollowTheArcAndReshapeIt()
    {
        FinestraCurve win;
        CTipoArcoRec a(nullptr, &win);
        a.setRadius(10);
        a.setAngoloIniziale(0);
        a.setAngoloFinale(90);
        a.ricostruisciPercorso();
        a.addHandles();
        // The grips are counted and looked up by index only after this call.
        a.assicuraGrip();
        QCOMPARE(contaFigli(a, tipoItem(TYPE_HANDLE)), 3);
        // The centre grip exists and is counted but is disabled; start and end are the ones that
        // reshape the arc.
        QVERIFY(!a.getIndexHandle(CTipoArcoRec::kGripCentro)->isEnabled());
        QVERIFY(punti(a.getIndexHandle(CTipoArcoRec::kGripFine)->pos(), QPointF(0, -10)));
        // grip 1 dragged to (0, 20): start at 270 degrees, radius 20
        a.handlePositionChange(QPointF(), QPointF(0, 20), a.getIndexHandle(CTipoArcoRec::kGripInizio));
        QCOMPARE(a.angoloIniziale(), 270.0);
        QCOMPARE(a.radius(), 20.0);
        // The end keeps its angle of 90 degrees and only follows the new radius, from (0, -10) to
        // (0, -20).
        QVERIFY(punti(a.getIndexHandle(CTipoArcoRec::kGripFine)->pos(), QPointF(0, -20)));
        QVERIFY(punti(a.path().pointAtPercent(0), QPointF(0, 20)));
    }

    // ---- measures and labels ----------------------------------------------------------------

    void measuresOfTheSectorAndTheCircularSegment()
    {
        FinestraCurve win;
        // The decimal separator is fixed so that the expected text "20.0" does not depend on the
        // window's format.
        win.FormatLunghezza().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        CTipoArcoRec a(nullptr, &win);
        a.setRadius(10);
        a.setAngoloIniziale(0);
        a.setAngoloFinale(180);
        // The scale doubles radius 10 to 20 in the scene, which is what both measures and the
        // radius label must show.
        a.setTransform(QTransform::fromScale(2, 2));
        a.ricostruisciPercorso();
        a.addLabels();
        QCOMPARE(contaFigli(a, tipoItem(TYPE_LABEL)), 2);
        // the open half circle is closed by its diameter; sizes are scene sizes
        constexpr qreal kTolleranzaPoligono = 0.05;
        // Half a circle of radius 20 has an area of 200 pi, and its border is the half turn of 20
        // pi plus the diameter of 40. Dividing by the expected size, or by about that size, makes
        // the tolerance relative: the measures come from a polygon slightly smaller than the
        // circle.
        QVERIFY(std::abs(a.area() - M_PI * 400 / 2) / (M_PI * 200) < kTolleranzaPoligono);
        QVERIFY(std::abs(a.perimetro() - (M_PI * 20 + 40)) / 100 < kTolleranzaPoligono);
        QString raggio;
        QString misure;
        for (QGraphicsItem* figlio : a.childItems()) {
            auto* etichetta = dynamic_cast<LabelGraphics*>(figlio);
            // The labels are found by their index and not by their order among the children. The
            // cast gives null for a child that is not a label.
            if (etichetta && etichetta->index() == CTipoArcoRec::kEtichettaRaggio)
                raggio = etichetta->toPlainText();
            if (etichetta && etichetta->index() == CTipoArcoRec::kEtichettaMisure)
                misure = etichetta->toPlainText();
        }
        QCOMPARE(raggio, QStringLiteral("20.0"));
        // The measures label: one line each, in the window's units.
        const QStringList righe = misure.split(QLatin1Char('\n'));
        QCOMPARE(righe.size(), 4);
        // The expected lines are built from the arc's own measures, so these checks concern only
        // the wording, order and units. The sizes themselves were checked above.
        QCOMPARE(righe.at(0), QStringLiteral("Perimetro: ") + win.FormatLunghezza().formatReal(a.perimetro()));
        QCOMPARE(righe.at(1), QStringLiteral("Area     : ") + win.FormatArea().formatReal(a.area()));
        QCOMPARE(righe.at(2), QStringLiteral("Ang.Iniz.: ") + win.FormatAngle().formatReal(0));
        QCOMPARE(righe.at(3), QStringLiteral("Ang.Fin. : ") + win.FormatAngle().formatReal(180));
    }

    // The measures worked out from one chord are those of the outline (whose points are
    // rounded a little), under every transform that keeps shapes; any other transform is
    // left to the outline.
    void chordMeasuresMatchTheOutline_data()
    {
        QTest::addColumn<qreal>("inizio");
        QTest::addColumn<qreal>("fine");
        QTest::addColumn<bool>("settore");
        QTest::addColumn<QTransform>("trasformazione");
        QTest::addColumn<bool>("scorciatoia");
        // The call written last acts first on a point: it is scaled, then turned, then moved.
        // Equal factors on both axes keep the shape.
        const QTransform girata = QTransform().translate(30, -7).rotate(37).scale(2.5, 2.5);
        // One negative factor mirrors the arc, but both have the size 1.5, so the shape is still
        // kept and the quick calculation applies.
        const QTransform specchiata = QTransform().rotate(-20).scale(-1.5, 1.5);
        QTest::newRow("half, plain") << 0.0 << 180.0 << false << QTransform() << true;
        QTest::newRow("small, turned and scaled") << 10.0 << 40.0 << false << girata << true;
        QTest::newRow("through zero, mirrored") << 300.0 << 60.0 << false << specchiata << true;
        // A sweep of 310 degrees: the segment holds more than half of the circle, so the triangle
        // between centre and chord has to be added to the area instead of taken away.
        QTest::newRow("more than half") << 20.0 << 330.0 << false << girata << true;
        QTest::newRow("sector") << 45.0 << 300.0 << true << girata << true;
        QTest::newRow("sector mirrored") << 300.0 << 10.0 << true << specchiata << true;
        QTest::newRow("no sweep") << 90.0 << 90.0 << false << girata << true;
        QTest::newRow("stretched") << 0.0 << 120.0 << false << QTransform::fromScale(2, 1) << false;
        QTest::newRow("sheared") << 0.0 << 120.0 << true << QTransform().shear(0.3, 0) << false;
    }

    void chordMeasuresMatchTheOutline()
    {
        QFETCH(qreal, inizio);
        QFETCH(qreal, fine);
        QFETCH(bool, settore);
        QFETCH(QTransform, trasformazione);
        QFETCH(bool, scorciatoia);
        constexpr qreal kRaggio = 12;
        const QPointF centro(3, -4);
        // Measures cannot be negative, so -1 shows whether the function wrote anything. When it
        // declines a transform, it must leave the area as it was.
        qreal area = -1, perimetro = -1;
        // The centre is not passed because a shift does not change the measures. The outline below
        // does use it, and takes the same number of parts, so both sides describe the same
        // polygon.
        QCOMPARE(elementoCurvo::misureArco(trasformazione, kRaggio, inizio, fine, settore, elementoCurvo::kPartiMisure,
                                           area, perimetro),
                 scorciatoia);
        if (!scorciatoia) {
            QCOMPARE(area, -1.0);
            return;
        }
        qreal areaContorno = 0, perimetroContorno = 0;
        elementoCurvo::misure(trasformazione.map(elementoCurvo::contornoArco(centro, kRaggio, inizio, fine, settore,
                                                                             elementoCurvo::kPartiMisure)),
                              areaContorno, perimetroContorno);
        // Adding 1 keeps the tolerance usable for the row without sweep, where area and perimeter
        // are 0. For large values it acts as a relative limit.
        QVERIFY2(std::abs(area - areaContorno) <= 1e-7 * (1 + areaContorno),
                 qPrintable(QStringLiteral("%1 %2").arg(area, 0, 'g', 17).arg(areaContorno, 0, 'g', 17)));
        QVERIFY2(std::abs(perimetro - perimetroContorno) <= 1e-7 * (1 + perimetroContorno),
                 qPrintable(QStringLiteral("%1 %2").arg(perimetro, 0, 'g', 17).arg(perimetroContorno, 0, 'g', 17)));
    }

    // ---- copies and the default arc ------------------------------------------------------------

    void copiesCarryTheWholeArc_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::newRow("clone") << QStringLiteral("clone");
        QTest::newRow("copy constructor") << QStringLiteral("copia");
        QTest::newRow("newclone") << QStringLiteral("newclone");
    }
    void copiesCarryTheWholeArc()
    {
        QFETCH(QString, modo);
        FinestraCurve win;
        CTipoLucRec piano;
        // The floor is the parent and deletes this arc, so it is created on the heap and not freed
        // here.
        auto* sorgente = new CTipoArcoRec(&piano, &win);
        riempi(*sorgente, CampiArco());
        sorgente->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges);
        // The window is left at a series without opacity and with empty file lists. A copy made by
        // writing and reading under these settings would lose the opacity of 0.7 and the style
        // indexes.
        win.setFileVersion(CTipoArcoRec::kSerieSenzaOpacita);
        win.listeFile({}, {}, {}, {});

        std::unique_ptr<CTipoArcoRec> copia;
        if (modo == QLatin1String("clone")) {
            copia = std::make_unique<CTipoArcoRec>(nullptr, &win);
            QCOMPARE(copia->clone(sorgente), copia.get());
        } else if (modo == QLatin1String("copia")) {
            copia = std::make_unique<CTipoArcoRec>(sorgente, nullptr);
            copia->assicuraGrip();
            QCOMPARE(contaFigli(*copia, tipoItem(TYPE_HANDLE)), 3);
        } else {
            copia.reset(static_cast<CTipoArcoRec*>(sorgente->newclone()));
            QCOMPARE(copia->parentItem(), static_cast<QGraphicsItem*>(&piano));
            QCOMPARE(copia->flags(), sorgente->flags());
            // Taken off the floor so that the unique_ptr is its only owner.
            copia->setParentItem(nullptr);
        }
        confrontaCopia(*copia, *sorgente);
        // A copy must not leave the window changed: series and file mode have to be as they were
        // set before it.
        QCOMPARE(win.fileVersion(), CTipoArcoRec::kSerieSenzaOpacita);
        QVERIFY(win.salvaApriOggetto);
    }

    void copyAndPasteOfProperties()
    {
        FinestraCurve win;
        QVERIFY(win.m_defaultArcPat);
        CTipoArcoRec modello(nullptr, &win);
        riempi(modello, CampiArco());
        modello.copiaProprieta();
        QCOMPARE(win.m_tipoCopiaProprieta, tipoItem(TYPE_ARC));
        // The model is turned by 30 degrees, but the window's default arc must have no transform,
        // although it does take over the radius.
        QCOMPARE(win.m_defaultArcPat->transform(), QTransform());
        QCOMPARE(win.m_defaultArcPat->radius(), modello.radius());

        CTipoArcoRec destinazione(nullptr, &win);
        // A radius unlike the model's 40, so that the last check shows that pasting brings pen,
        // brush, fill and opacity but leaves the size of the target alone.
        destinazione.setRadius(3);
        destinazione.incollaProprieta();
        QCOMPARE(destinazione.pen(), modello.pen());
        QCOMPARE(destinazione.brush().color(), modello.brush().color());
        QCOMPARE(destinazione.fill(), modello.fill());
        QCOMPARE(destinazione.opacity(), modello.opacity());
        QCOMPARE(destinazione.radius(), 3.0);
    }

    // ---- the floor factory ------------------------------------------------------------------

    void readsBackThroughTheFloorFactory()
    {
        FinestraCurve win;
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        auto* a = new CTipoArcoRec(&piano, &win);
        riempi(*a, CampiArco());
        // The whole floor is written, not just the arc, so that on reading the factory must pick
        // the class from the stored kind.
        const QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });

        CTipoLucRec letto;
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.listItem().size(), 1);
        auto* la = dynamic_cast<CTipoArcoRec*>(letto.listItem().first());
        QVERIFY(la);
        QCOMPARE(la->myDocument(), &win);
        la->assicuraGrip();
        QCOMPARE(contaFigli(*la, tipoItem(TYPE_HANDLE)), 3);
        // Both floors use the same window, which is what lets the fill entries compare equal.
        confrontaCopia(*la, *a);
    }

    // ---- painting ------------------------------------------------------------------------------

    void sectorPaintsItsFillInsideThePie()
    {
        FinestraCurve win;
        CTipoArcoRec a(nullptr, &win);
        a.setRadius(40);
        a.setAngoloIniziale(0);
        a.setAngoloFinale(90);
        a.setTipoArco(settore);
        a.ricostruisciPercorso();
        a.setColoreArea(Qt::green);
        // Fill 0 is the one to which FinestraCurve gives a solid brush, so the inside must show
        // exactly the area colour set above.
        a.setIndexFill(0, bitmap);
        const QImage immagine = dipingi(a);
        // the quarter above and right of the centre (y grows downwards)
        QCOMPARE(colore(immagine, QPointF(15, -15)), QColor(Qt::green));
        // The other points are equally far from the centre, about 21 of the radius 40, but at 225
        // and 315 degrees. They would turn green only if the fill left the quarter.
        QCOMPARE(colore(immagine, QPointF(-15, 15)), QColor(Qt::white));
        QCOMPARE(colore(immagine, QPointF(15, 15)), QColor(Qt::white));
    }

    // Three points clicked nearly in line, the wrong way round, make a near-whole circle of
    // 68 km: a tile of the plan draws only the pieces of its curves that reach it, and they
    // are where the whole arc passes.
    void aHugeArcPaintsInATileWhereItsWholePathPasses_data()
    {
        // The tile's middle: a point of the arc's path at a share of its length, moved
        // outwards from the circle's middle by a distance.
        QTest::addColumn<qreal>("quota");
        QTest::addColumn<qreal>("fuori");
        QTest::addColumn<bool>("passa");
        QTest::newRow("on the arc") << 0.3 << 0.0 << true;
        QTest::newRow("on the arc, elsewhere") << 0.77 << 0.0 << true;
        QTest::newRow("beside it, outside") << 0.3 << 2000.0 << false;
        QTest::newRow("beside it, inside") << 0.6 << -2000.0 << false;
    }

    void aHugeArcPaintsInATileWhereItsWholePathPasses()
    {
        QFETCH(qreal, quota);
        QFETCH(qreal, fuori);
        QFETCH(bool, passa);
        FinestraCurve win;
        CTipoArcoRec a(nullptr, &win);
        a.setRadius(6.8e6);
        // The end lies about 0.000011 degrees before the start, so the sweep is 360 degrees less
        // that gap. At this radius the gap is only some 1.3 units wide.
        a.setAngoloIniziale(245.80814378881087);
        a.setAngoloFinale(245.80813263161235);
        a.ricostruisciPercorso();
        QPen penna = a.pen();
        penna.setWidth(2);
        a.setPen(penna);
        const QPointF sullArco = a.path().pointAtPercent(quota);
        // The path is centred on the origin, so the factor moves the point along its radius by
        // exactly `fuori` units. The tile shows 256 / 0.4 = 640 units a side, at most about 453
        // from its middle to a corner, so a shift of 2000 keeps the arc out of it.
        const QPointF nellaTessera = sullArco * (1 + fuori / QLineF(QPointF(), sullArco).length());
        constexpr int kLato = 256;
        // The last step acts first: the chosen point goes to the origin, is scaled by 0.4, and
        // lands in the middle of the image.
        QTransform vista;
        vista.translate(kLato / 2.0, kLato / 2.0);
        vista.scale(0.4, 0.4);
        vista.translate(-nellaTessera.x(), -nellaTessera.y());
        // Draws the same tile in two ways: the complete path straight with the painter, as the
        // reference, or through the element's own paint(), which must manage without style option
        // and widget.
        const auto tessera = [&](bool intero) {
            QImage immagine(kLato, kLato, QImage::Format_ARGB32_Premultiplied);
            immagine.fill(Qt::white);
            QPainter pittore(&immagine);
            pittore.setRenderHint(QPainter::Antialiasing);
            pittore.setTransform(vista);
            if (intero) {
                pittore.setPen(a.pen());
                pittore.drawPath(a.path());
            } else {
                a.paint(&pittore, nullptr, nullptr);
            }
            return immagine;
        };
        const QImage pezzi = tessera(false);
        const QImage intero = tessera(true);
        // The whole path is flattened by the raster engine into chords pixels long at this
        // size, so the two strokes may lie a few pixels apart; each passes near the other.
        constexpr int kVicino = 5;
        const auto scuro = [&](const QImage& immagine, int x, int y) {
            // Points outside the image count as not dark, so the search around a pixel at the edge
            // needs no limits of its own.
            return x >= 0 && y >= 0 && x < kLato && y < kLato && qGray(immagine.pixel(x, y)) < 128;
        };
        // Counts the dark pixels of `da` that have no dark pixel of `verso` in the 11 by 11 square
        // around them. `segnati` is added to, not reset, so the caller must start it at 0.
        const auto lontani = [&](const QImage& da, const QImage& verso, int& segnati) {
            int soli = 0;
            for (int y = 0; y < kLato; ++y)
                for (int x = 0; x < kLato; ++x) {
                    if (!scuro(da, x, y))
                        continue;
                    ++segnati;
                    bool vicino = false;
                    for (int dy = -kVicino; dy <= kVicino && !vicino; ++dy)
                        for (int dx = -kVicino; dx <= kVicino && !vicino; ++dx)
                            vicino = scuro(verso, x + dx, y + dy);
                    soli += !vicino;
                }
            return soli;
        };
        int segnatiPezzi = 0;
        int segnatiIntero = 0;
        // Both directions are needed: this one finds strokes painted where the arc does not pass,
        // the next one finds parts of the arc that the pieces left out.
        const int soliPezzi = lontani(pezzi, intero, segnatiPezzi);
        const int soliIntero = lontani(intero, pezzi, segnatiIntero);
        // These two checks stop a blank tile from passing where the arc should show, since with no
        // marked pixels the share test below holds as 0 <= 0.
        QCOMPARE(segnatiIntero > 0, passa);
        QCOMPARE(segnatiPezzi > 0, passa);
        // Up to one marked pixel in fifty may stand alone. The division is on integers, so with
        // fewer than 50 marked pixels none may.
        QVERIFY2(soliPezzi <= segnatiPezzi / 50 && soliIntero <= segnatiIntero / 50,
                 qPrintable(QStringLiteral("%1 of %2 pixels of the pieces and %3 of %4 of the whole arc far from the other")
                                .arg(soliPezzi)
                                .arg(segnatiPezzi)
                                .arg(soliIntero)
                                .arg(segnatiIntero)));
    }
};

TAVEM_TEST(TestArc)

} // namespace
} // namespace tst_arc

#include "tst_arc.moc"
