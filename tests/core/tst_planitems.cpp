// The small items of the plan: grips and what they tell their element, the marker and
// point records (file formats), their painting, and the point's place in its floor.
#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/mypuntographicitem.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "tests/core/elementoprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>
#include <QTest>

#include <memory>

using namespace tavemtest;

namespace tst_planitems {
namespace {

// The element kind used by most grip tests. It has to be one whose grips report their moves;
// gripReportsItsNewPositionToItsElement also tries a kind where they don't.
const int kTipoProva = tipoItem(TYPE_RECT);

// An element that records what its grips tell it.
class ElementoConGrip : public ElementoProva
{
public:
    using ElementoProva::ElementoProva;

    // One call of handlePositionChange: the start point, the new point and the grip that moved.
    struct Spostamento {
        QPointF da;
        QPointF a;
        RectHandle* grip;
    };
    // Both overrides record and do nothing else. The element never reshapes itself, so the grips
    // stay where the test or the drag put them.
    void handlePositionChange(QPointF da, QPointF a, RectHandle* grip) override { spostamenti.append({da, a, grip}); }
    void updateCustomItem(int indice, QPointF punto) override { personalizzati.append({indice, punto}); }

    // The two lists are kept apart so that a test can tell a grip moved directly (spostamenti)
    // from one carried along by another grip (personalizzati).
    QList<Spostamento> spostamenti;
    QList<QPair<int, QPointF>> personalizzati;
};

// A segment stand-in: a line item of the segment kind, for markers at its ends.
class SegmentoProva : public CTipiElementi, public QGraphicsLineItem
{
public:
    explicit SegmentoProva(QLineF linea) : QGraphicsLineItem(linea) {}
    // Without this override the item would report the kind of a plain QGraphicsLineItem, and code
    // that asks for the parent's kind would not see a segment.
    int type() const override { return tipoItem(TYPE_SEGMENTI); }
};

// A window whose screen resolution a test chooses.
class FinestraProva : public MainWindow
{
public:
    // The assignment runs after the MainWindow constructor, so it replaces whatever resolution the
    // window had set up for itself.
    explicit FinestraProva(qreal pixelPerCm) { m_pixelCm = pixelPerCm; }
};

// Used both to fill the items and to build the expected records, so the pen bytes of the two sides
// can be compared directly.
QPen pennaCosmetica(QColor colore, qreal larghezza)
{
    QPen p(colore, larghezza, Qt::DashLine);
    p.setCosmetic(true);
    return p;
}

// The values are chosen so that a lost or swapped field shows: for instance the two scale factors
// differ, and the rectangle is not the (-10, -10, 20, 20) a new marker starts with.
void riempiMarker(MyMarkerGraphicItem& m)
{
    m.setPos(5, -6);
    m.setPen(pennaCosmetica(Qt::blue, 2));
    m.setQuotaELemento(12.5);
    m.setTesto(QStringLiteral("P1"));
    m.setTipoMarker(frecciepiene);
    m.setTransform(QTransform::fromScale(2, 3));
    m.setZValue(4);
    m.setIndex(3);
    m.setRect(-7, -7, 14, 14);
    m.setOpacity(0.5);
}

// The marker record for the fields of riempiMarker, as the format lays it out; series
// gates drop the rectangle (104 and older) and the opacity (older than 112).
QByteArray recordMarker(int serie, qint32 tipo = frecciepiene)
{
    return writeBytes([&](QDataStream& o) {
        // The C++ type of each value sets its size in the stream, so 4.0 must stay a double (8
        // bytes) and the counts and kinds a qint32 (4 bytes). The Z value appears twice, before
        // and after the index.
        o << QPointF(5, -6) << pennaCosmetica(Qt::blue, 2) << 12.5 << QStringLiteral("P1") << tipo
          << QTransform::fromScale(2, 3) << 4.0 << qint32(3) << 4.0;
        // The two gates are compared differently: this constant is the last series without the
        // rectangle, hence the strict comparison, while kSerieOpacita is the first series with the
        // opacity. So 104 has neither, 105 to 111 have the rectangle and 112 has both.
        if (serie > MyMarkerGraphicItem::kSerieSenzaRettangolo)
            o << QRectF(-7, -7, 14, 14);
        if (serie >= MyMarkerGraphicItem::kSerieOpacita)
            o << 0.5;
    });
}

// A point record built field by field: the marker record, the rectangle again and the
// common block whose lists carry the scale and the two flags.
QByteArray recordPunto(bool bloccato, const QList<bool>& flags)
{
    return writeBytes([&](QDataStream& o) {
        o << QPointF(1, 2) << pennaCosmetica(Qt::red, 1) << 300.0 << QStringLiteral("PT7") << qint32(cerchio)
          << QTransform() << 2.0 << qint32(0) << 2.0 << QRectF(-5, -5, 10, 10) << 1.0;
        o << QRectF(-5, -5, 10, 10);
        o << qint16(1) << qint16(2) << qint32(kNumero) << QStringLiteral("IfcMember") << QStringLiteral("c") << false;
        // The common block has two groups of four lists, in the order double, int, bool, string.
        // The lock is the boolean of the first group. Empty lists must be written too, since each
        // still puts its count in the stream.
        o << QList<double>() << QList<int>() << QList<bool>{bloccato} << QList<QString>();
        // The second group holds the scale as its double and the point's flags as its booleans:
        // first hidden in print, then show the elevation. The caller may pass fewer than two flags
        // to imitate shorter records.
        o << QList<double>{2.5} << QList<int>() << flags << QList<QString>();
    });
}

// Sets the fields that recordPunto writes with particular values. Index, transform, opacity and
// rectangle are left as constructed, so the record expects 0, identity, 1.0 and (-5, -5, 10, 10)
// for them.
void riempiPunto(MyPuntoGraphicItem& p)
{
    p.setPos(1, 2);
    p.setPen(pennaCosmetica(Qt::red, 1));
    p.setQuotaELemento(300);
    p.setTesto(QStringLiteral("PT7"));
    p.setTipoMarker(cerchio);
    p.setZValue(2);
    p.setCategoria(1);
    p.setInsieme(2);
    p.setTipoDiComputazione(kNumero);
    p.setClasseIFC(QStringLiteral("IfcMember"));
    p.setCodice(QStringLiteral("c"));
    p.setScala(2.5);
    p.setInvisibileInStampa(true);
    p.setMostraAltezza(false);
}

// Paints the item alone, centred on a white image at `zoom`; counts the pixels it
// inked and those it inked outside its bounding rectangle.
struct Inchiostro {
    int dentro = 0;
    int fuori = 0;
};
// Calls paint directly, without a scene, so the item's own position, transform and opacity play no
// part: its origin falls on pixel (200, 200) and only the zoom scales it.
Inchiostro disegna(QGraphicsItem& item, qreal zoom)
{
    constexpr int kLatoImmagine = 400;
    QImage immagine(kLatoImmagine, kLatoImmagine, QImage::Format_ARGB32);
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    pittore.translate(kLatoImmagine / 2, kLatoImmagine / 2);
    pittore.scale(zoom, zoom);
    // The bounding rectangle in image pixels, with one pixel of margin for smoothed edges. For
    // example (-10, -10, 20, 20) at zoom 4 starts at 160 and is 80 wide, which becomes 159 and 82.
    const QRect area = pittore.worldTransform().mapRect(item.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
    QStyleOptionGraphicsItem opzione;
    item.paint(&pittore, &opzione, nullptr);
    pittore.end();
    Inchiostro conto;
    for (int y = 0; y < kLatoImmagine; ++y) {
        for (int x = 0; x < kLatoImmagine; ++x) {
            // The background was filled with opaque white, so an untouched pixel equals this value
            // exactly. Anything an item paints in pure white is not counted as ink.
            if (immagine.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            ++(area.contains(x, y) ? conto.dentro : conto.fuori);
        }
    }
    return conto;
}

// Delivers a left-button event straight to the item, without looking for what lies under the
// point. The item must already be in the scene, because QGraphicsScene::sendEvent refuses an item
// that belongs to another scene or to none.
void premi(QGraphicsScene& scena, QGraphicsItem* item, QPointF punto, QEvent::Type tipo)
{
    QGraphicsSceneMouseEvent evento(tipo);
    evento.setScenePos(punto);
    evento.setButton(Qt::LeftButton);
    // On a release the button that caused the event is still the left one, but no button is held
    // any more; Qt reports real releases the same way.
    evento.setButtons(tipo == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    // The press position is set to the event's own point, so a release sent at another place does
    // not tell the item where the press was.
    evento.setButtonDownScenePos(Qt::LeftButton, punto);
    scena.sendEvent(item, &evento);
}

// The record tests check the two directions separately: what serialize writes is compared with
// bytes built by hand, and deserialize is then given such bytes. An error made alike in writing
// and reading would pass a plain round trip. Slots ending in _data supply the rows for the test of
// the same name.
class TestPlanItems : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // ---- marker record ----------------------------------------------------------------

    void markerRecordIsWrittenFieldByFieldAndReadBack()
    {
        MyMarkerGraphicItem marker(nullptr);
        riempiMarker(marker);
        const QByteArray bytes = writeBytes([&](QDataStream& o) { marker.serialize(o); });
        QCOMPARE(hexDump(bytes), hexDump(recordMarker(serieDocumento)));

        MyMarkerGraphicItem letto(nullptr);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.pos(), QPointF(5, -6));
        QCOMPARE(letto.tipoMarker(), int(frecciepiene));
        QCOMPARE(letto.testo(), QStringLiteral("P1"));
        QCOMPARE(letto.quotaElemento(), 12.5);
        QCOMPARE(letto.index(), 3);
        QCOMPARE(letto.rect(), QRectF(-7, -7, 14, 14));
        QCOMPARE(letto.opacity(), 0.5);
        QVERIFY(letto.pen().isCosmetic());
        // A marker read from a record does not ask for geometry change notices, unlike a copied
        // point, which must have this flag.
        QVERIFY(!(letto.flags() & QGraphicsItem::ItemSendsGeometryChanges));
        // Writing the item again also covers the fields not compared one by one above, such as the
        // transform and the Z value.
        QCOMPARE(writeBytes([&](QDataStream& o) { letto.serialize(o); }), bytes);
    }

    void markerRecordFollowsTheSeriesGates_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<QRectF>("rettangolo");
        QTest::addColumn<qreal>("opacita");
        // The rectangle a new marker is built with. It must survive when the record has none, just
        // as the opacity must stay 1.0.
        const QRectF iniziale(-10, -10, 20, 20);
        const QRectF scritto(-7, -7, 14, 14);
        QTest::newRow("104: neither rectangle nor opacity") << 104 << iniziale << 1.0;
        QTest::newRow("105: rectangle only") << 105 << scritto << 1.0;
        QTest::newRow("111: rectangle only") << 111 << scritto << 1.0;
        QTest::newRow("112: both") << 112 << scritto << 0.5;
    }
    void markerRecordFollowsTheSeriesGates()
    {
        QFETCH(int, serie);
        QFETCH(QRectF, rettangolo);
        QFETCH(qreal, opacita);
        MainWindow win;
        // The reader takes the series from the item's window, so the window must be attached
        // before deserialize. The tests that attach no window read records laid out for
        // serieDocumento.
        win.setFileVersion(serie);
        MyMarkerGraphicItem letto(nullptr);
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(recordMarker(serie), [&](QDataStream& in) { letto.deserialize(in); }, &tutto),
                 QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.rect(), rettangolo);
        QCOMPARE(letto.opacity(), opacita);
        // The text comes before both gates in the stream, so it must read the same in every
        // series.
        QCOMPARE(letto.testo(), QStringLiteral("P1"));
    }

    void unknownMarkerKindIsRefused_data()
    {
        QTest::addColumn<int>("tipo");
        // posizione is the highest kind the reader accepts, so the next number is the tightest
        // case; the other rows try a negative and a very large one.
        QTest::newRow("one past posizione") << int(posizione) + 1;
        QTest::newRow("negative") << -1;
        QTest::newRow("huge") << 1000000;
    }
    void unknownMarkerKindIsRefused()
    {
        QFETCH(int, tipo);
        MyMarkerGraphicItem letto(nullptr);
        // A kind set beforehand lets the test see that the refused record did not overwrite it.
        letto.setTipoMarker(croce);
        // Has to be set before the read. ignoreMessage also makes the test fail if the warning
        // never comes, so the text is really checked; the byte offset may be any number.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^Damaged marker record: unknown marker kind %1 at byte \\d+$").arg(tipo)));
        QCOMPARE(readBytes(recordMarker(serieDocumento, tipo), [&](QDataStream& in) { letto.deserialize(in); }),
                 QDataStream::ReadCorruptData);
        QCOMPARE(letto.tipoMarker(), int(croce));
        // The position comes before the kind in the stream, yet it must not have been applied. The
        // reader may therefore change the item only once the kind has been accepted.
        QCOMPARE(letto.pos(), QPointF());
        QVERIFY(letto.testo().isEmpty());
    }

    void damagedMarkerRecordChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("avviso");
        const QByteArray intero = recordMarker(serieDocumento);
        // The cut falls inside the last field, the opacity, so all the fields before it are
        // complete. Even then none of them may reach the item.
        QTest::newRow("truncated") << intero.left(intero.size() - 3) << QString();
        QTest::newRow("pen with a giant dash count")
            << conTrattiEnormi(intero, pennaCosmetica(Qt::blue, 2)) << QStringLiteral("^Damaged record: pen with");
    }
    void damagedMarkerRecordChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, avviso);
        MyMarkerGraphicItem letto(nullptr);
        const QPen penna = letto.pen();
        if (!avviso.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(avviso));
        // The two kinds of damage need not end in the same stream status, so only Ok is ruled out.
        QVERIFY(readBytes(bytes, [&](QDataStream& in) { letto.deserialize(in); }) != QDataStream::Ok);
        QCOMPARE(letto.pen(), penna);
        QCOMPARE(letto.pos(), QPointF());
        QCOMPARE(letto.rect(), QRectF(-10, -10, 20, 20));
    }

    // ---- painting ------------------------------------------------------------------------

    void kindsPaintInsideTheirBoundingRect_data()
    {
        QTest::addColumn<bool>("punto");
        QTest::addColumn<bool>("sottoSegmento");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("inchiostro");
        // The kinds that draw nothing as a point. The list differs from that of the markers:
        // arrows have ink as markers but not as points, while quotasolaio has ink as a point but
        // not as a marker.
        const QList<int> senzaSimboloPunto = {freccie, frecciepiene, trattino, nessuno, posizione};
        // The loop counts on the kinds being consecutive numbers from asterisco to posizione. A
        // kind added after posizione would not be tried until the bound is moved.
        for (int tipo = asterisco; tipo <= posizione; ++tipo) {
            const bool vuoto = tipo == quotasolaio || tipo == nessuno;
            QTest::addRow("marker kind %d", tipo) << false << false << tipo << !vuoto;
            QTest::addRow("marker kind %d at a segment end", tipo) << false << true << tipo << !vuoto;
            QTest::addRow("point kind %d", tipo) << true << false << tipo << !senzaSimboloPunto.contains(tipo);
        }
    }
    void kindsPaintInsideTheirBoundingRect()
    {
        QFETCH(bool, punto);
        QFETCH(bool, sottoSegmento);
        QFETCH(int, tipo);
        QFETCH(bool, inchiostro);
        // Declared before the item so that it is destroyed after it. In the other order the
        // segment would delete its child first and the unique_ptr would delete it a second time.
        SegmentoProva segmento(QLineF(0, 0, 100, 60));
        QGraphicsItem* padre = sottoSegmento ? &segmento : nullptr;
        std::unique_ptr<MyMarkerGraphicItem> item;
        if (punto)
            item = std::make_unique<MyPuntoGraphicItem>(1, tipo, QPointF(), padre);
        else
            item = std::make_unique<MyMarkerGraphicItem>(1, tipo, QPointF(), padre);
        // Points keep their screen size: drawn at zoom 1 they are 10 pixels wide.
        const Inchiostro conto = disegna(*item, punto ? 1 : 4);
        // A view repaints according to the bounding rectangle, so ink outside it would be cut off
        // or left behind when the item moves.
        QCOMPARE(conto.fuori, 0);
        QCOMPARE(conto.dentro > 0, inchiostro);
    }

    void emptyKindsStillShowTheirText()
    {
        // This kind has no symbol, so the ink can come only from the text. The bounding rectangle
        // must therefore make room for the text as well.
        MyMarkerGraphicItem marker(0, nessuno, QPointF(), nullptr);
        marker.setTesto(QStringLiteral("quota"));
        const Inchiostro conto = disegna(marker, 4);
        QVERIFY(conto.dentro > 0);
        QCOMPARE(conto.fuori, 0);
    }

    void markerIsNeverSelected()
    {
        MyMarkerGraphicItem marker(0, croce, QPointF(), nullptr);
        // Without this flag Qt itself would ignore setSelected, and the test would pass whatever
        // the marker did.
        marker.setFlag(QGraphicsItem::ItemIsSelectable, true);
        marker.setSelected(true);
        QVERIFY(!marker.isSelected());
    }

    void gripAndPointKeepTheirScreenSize_data()
    {
        QTest::addColumn<bool>("punto");
        QTest::addColumn<qreal>("zoom");
        // One zoom below 1 and two above, so that both growing and shrinking of the rectangle in
        // scene units are tried.
        for (qreal zoom : {0.5, 4.0, 25.0}) {
            QTest::addRow("grip at zoom %g", zoom) << false << zoom;
            QTest::addRow("point at zoom %g", zoom) << true << zoom;
        }
    }
    void gripAndPointKeepTheirScreenSize()
    {
        QFETCH(bool, punto);
        QFETCH(qreal, zoom);
        QGraphicsScene scena;
        QGraphicsView vista(&scena);
        auto* elemento = new ElementoProva(kTipoProva);
        scena.addItem(elemento);
        QGraphicsItem* item = punto ? static_cast<QGraphicsItem*>(new MyPuntoGraphicItem(0, croce, QPointF(), elemento))
                                    : new RectHandle(0, QPointF(), elemento);
        // Taken while the view is still unscaled, when one scene unit is one pixel. Afterwards the
        // rectangle has to shrink as the view grows: a width of 20 must become 5 at zoom 4, since
        // 5 * 4 = 20.
        const qreal latoSchermo = item->boundingRect().width();
        vista.scale(zoom, zoom);
        QCOMPARE(item->boundingRect().width() * zoom, latoSchermo);
        // removeItem hands the element back to the caller, who must then delete it; its child, the
        // grip or the point, goes with it.
        scena.removeItem(elemento);
        delete elemento;
    }

    void gripIsDrawnOnlyWhileItOrItsElementIsSelected()
    {
        ElementoProva elemento(kTipoProva);
        elemento.setFlag(QGraphicsItem::ItemIsSelectable, true);
        // The grip is a child of the element and is deleted by it, which is why it is created with
        // new while the element is on the stack.
        auto* grip = new RectHandle(1, QPointF(), &elemento);
        // Neither the grip nor its element is selected yet, so nothing may be painted. Below,
        // selecting the element alone is enough to make the grip appear.
        QCOMPARE(disegna(*grip, 4).dentro, 0);
        elemento.setSelected(true);
        const Inchiostro conto = disegna(*grip, 4);
        QVERIFY(conto.dentro > 0);
        QCOMPARE(conto.fuori, 0);
    }

    // ---- point record and floor --------------------------------------------------------

    void pointRecordIsWrittenFieldByFieldAndReadBack()
    {
        MyPuntoGraphicItem punto(nullptr);
        riempiPunto(punto);
        const QByteArray bytes = writeBytes([&](QDataStream& o) { punto.serialize(o); });
        // The flags follow from riempiPunto: hidden in print is true, show the elevation is false,
        // and the point is not locked.
        QCOMPARE(hexDump(bytes), hexDump(recordPunto(false, {true, false})));

        MyPuntoGraphicItem letto(nullptr);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.scala(), 2.5);
        QVERIFY(letto.invisibileInStamoa());
        QVERIFY(!letto.mostraAltezza());
        QCOMPARE(letto.quotaElemento(), 300.0);
        QCOMPARE(letto.testo(), QStringLiteral("PT7"));
        QCOMPARE(letto.tipoMarker(), int(cerchio));
        // An unlocked point can be both selected and moved after reading;
        // lockedPointIsReadBackLocked shows that the lock takes away only the moving.
        QVERIFY(letto.flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(letto.flags() & QGraphicsItem::ItemIsMovable);
        QCOMPARE(writeBytes([&](QDataStream& o) { letto.serialize(o); }), bytes);
    }

    void pointFlagsComeFromTheBooleanList_data()
    {
        QTest::addColumn<QList<bool>>("flags");
        QTest::addColumn<bool>("invisibile");
        QTest::addColumn<bool>("mostraAltezza");
        // An empty list reads as printable and keeps the elevation label as it was.
        QTest::newRow("empty") << QList<bool>() << false << true;
        // With a single flag the elevation label keeps the true that the test set beforehand; the
        // row with two false values shows that a second flag does replace it.
        QTest::newRow("print flag only") << QList<bool>{true} << true << true;
        QTest::newRow("both") << QList<bool>{false, false} << false << false;
    }
    void pointFlagsComeFromTheBooleanList()
    {
        QFETCH(QList<bool>, flags);
        QFETCH(bool, invisibile);
        QFETCH(bool, mostraAltezza);
        MyPuntoGraphicItem letto(nullptr);
        // Both flags start as true so that the rows can tell them apart: an empty list resets the
        // print flag to false but leaves the elevation label alone.
        letto.setInvisibileInStampa(true);
        letto.setMostraAltezza(true);
        QCOMPARE(readBytes(recordPunto(false, flags), [&](QDataStream& in) { letto.deserialize(in); }),
                 QDataStream::Ok);
        QCOMPARE(letto.invisibileInStamoa(), invisibile);
        QCOMPARE(letto.mostraAltezza(), mostraAltezza);
    }

    void lockedPointIsReadBackLocked()
    {
        MyPuntoGraphicItem letto(nullptr);
        // The list of point flags is empty here: the lock travels in the other boolean list, so it
        // must be read without them.
        QCOMPARE(readBytes(recordPunto(true, {}), [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::Ok);
        QVERIFY(letto.bloccato());
        QVERIFY(letto.flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(!(letto.flags() & QGraphicsItem::ItemIsMovable));
    }

    void copyOfAPointIsWholeWhateverSeriesTheWindowLastRead()
    {
        MainWindow win;
        // Records of series 104 have no marker rectangle. If the copy were made by way of a record
        // read with the window's series, the rectangle set below would be lost.
        win.setFileVersion(104);
        MyPuntoGraphicItem modello(nullptr);
        modello.setMyDocument(&win);
        riempiPunto(modello);
        modello.setRect(-4, -4, 8, 8);
        modello.setClasseIFC(QStringLiteral("IfcBeam"));
        CTipoLucRec piano;
        // Declared after the floor that becomes its parent, so the copy is destroyed first and the
        // floor does not try to delete an object on the stack.
        MyPuntoGraphicItem copia(&modello, &piano);
        QCOMPARE(copia.parentItem(), static_cast<QGraphicsItem*>(&piano));
        QCOMPARE(copia.rect(), QRectF(-4, -4, 8, 8));
        QCOMPARE(copia.scala(), 2.5);
        QCOMPARE(copia.testo(), QStringLiteral("PT7"));
        // The class does not follow the model, which was set to IfcBeam just before: the copy has
        // IfcMember.
        QCOMPARE(copia.classeIFC(), QStringLiteral("IfcMember"));
        QVERIFY(copia.flags() & QGraphicsItem::ItemSendsGeometryChanges);
        // Copying must leave the window's series as it found it, because records still to be read
        // from that file depend on it.
        QCOMPARE(win.fileVersion(), 104);
    }

    void deletedPointIsLeftOutOfItsFloorList()
    {
        CTipoLucRec piano;
        auto* punto = new MyPuntoGraphicItem(0, croce, QPointF(), &piano);
        // A marker is a child of the floor like the point, but it is not one of the elements that
        // listItem returns.
        new MyMarkerGraphicItem(0, croce, QPointF(), &piano);
        QCOMPARE(piano.listItem(), QList<CTipiElementi*>{punto});
        // setDeleted marks the point and does not destroy it, so the pointer stays valid and the
        // point can return to the list further down.
        punto->setDeleted(true);
        QVERIFY(piano.listItem().isEmpty());
        // The plain flag setter leaves the point's own mark: still out of the list.
        punto->setDeletedFlag(false);
        QVERIFY(piano.listItem().isEmpty());
        punto->setDeleted(false);
        QCOMPARE(piano.listItem(), QList<CTipiElementi*>{punto});
    }

    void markerAndPointAreReadThroughTheFloorFactory()
    {
        MainWindow win;
        win.setFileVersion(serieDocumento);
        CTipoLucRec vuoto;
        // The bytes of an empty floor serve as the head of the record. They end with an element
        // count of zero, which is cut off and replaced by 2, followed by the two elements.
        QByteArray bytes = writeBytes([&](QDataStream& o) { vuoto.serializeLuc(o); });
        bytes.chop(sizeof(qint32)); // the element count, written again below
        // Before each element stands the number of its kind, from which the floor chooses the
        // class to create. The element's own record follows without it.
        bytes += writeBytes([&](QDataStream& o) { o << qint32(2) << qint32(tipoItem(TYPE_MARKER)); });
        bytes += recordMarker(serieDocumento);
        bytes += writeBytes([&](QDataStream& o) { o << qint32(tipoItem(TYPE_PUNTO)); });
        bytes += recordPunto(false, {true, true});

        CTipoLucRec piano;
        // The window has to be set before reading, since it supplies the series. The elements
        // created by the floor must end up with the same window.
        piano.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { piano.deserializeLuc(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        const auto figli = piano.childItems();
        QCOMPARE(figli.size(), 2);
        auto* marker = dynamic_cast<MyMarkerGraphicItem*>(figli.at(0));
        auto* punto = dynamic_cast<MyPuntoGraphicItem*>(figli.at(1));
        QVERIFY(marker && punto);
        // The cast alone does not prove this is a plain marker, because a point is also a
        // MyMarkerGraphicItem. The kind settles it.
        QCOMPARE(marker->type(), tipoItem(TYPE_MARKER));
        QCOMPARE(marker->testo(), QStringLiteral("P1"));
        QCOMPARE(marker->myDocument(), &win);
        QCOMPARE(punto->testo(), QStringLiteral("PT7"));
        QVERIFY(punto->mostraAltezza());
        QCOMPARE(punto->myDocument(), &win);
        // Only the point is a listed element, and it is written back as it was read.
        QCOMPARE(piano.listItem(), QList<CTipiElementi*>{punto});
        QByteArray soloPunto = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });
        // Only the tail is compared: the point is the last element written, and what the floor
        // writes before it does not matter here.
        QVERIFY(soloPunto.endsWith(writeBytes([&](QDataStream& o) { punto->serialize(o); })));
    }

    void pointThicknessComesFromTheTable_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("usato");
        QTest::newRow("an entry of the table") << 1 << 1;
        // An index outside the table on either side falls back to entry 2, so the table must have
        // at least three entries.
        QTest::newRow("below the table takes entry 2") << -1 << 2;
        QTest::newRow("beyond the table takes entry 2") << 99 << 2;
    }
    void pointThicknessComesFromTheTable()
    {
        QFETCH(int, indice);
        QFETCH(int, usato);
        FinestraProva win(56);
        // The window's own entries are dropped so that the indexes refer to the three made below:
        // 0, 3 and 5 pixels.
        win.m_listSpessorePenne.clear();
        for (int pixel : {0, 3, 5}) {
            auto* voce = new CSpessoreLinee(&win);
            voce->setSpesorePixel(pixel);
            win.m_listSpessorePenne.append(voce);
        }
        MyPuntoGraphicItem punto(0, croce, QPointF(), nullptr);
        punto.setMyDocument(&win);
        QPen tratteggiata(Qt::black, 2);
        tratteggiata.setDashPattern({4, 2});
        punto.setPen(tratteggiata);
        punto.setPenSpessore(indice);
        // Entry 1 gives 56 * 3 / 28 = 6 and entry 2 gives 56 * 5 / 28 = 10. The width thus grows
        // with the resolution of the window.
        const qreal larghezza = 56.0 * win.m_listSpessorePenne.at(usato)->spessorePixel() / 28;
        // The point reports the entry really used, not the one asked for: after -1 or 99 it
        // answers 2.
        QCOMPARE(punto.spessore(), usato);
        QCOMPARE(punto.pen().widthF(), larghezza);
        QVERIFY(punto.pen().isCosmetic());
        // Dashes are in pen widths: they keep their drawn length.
        const QList<qreal> trattini = punto.pen().dashPattern();
        QCOMPARE(trattini.size(), 2);
        // At the old width 2 a dash of 4 was drawn 8 long. With the new width 6 the pattern must
        // say 8 / 6, about 1.33, and with width 10 it must say 0.8.
        QCOMPARE(trattini.at(0), 4 * 2 / larghezza);
        QCOMPARE(trattini.at(1), 2 * 2 / larghezza);
    }

    // ---- grips ---------------------------------------------------------------------------

    void indexHandleFindsTheGripOrTheLastOne()
    {
        ElementoProva elemento(kTipoProva);
        // An element without grips gives a null pointer, so the fallback to the last grip holds
        // only once there is one.
        QCOMPARE(elemento.getIndexHandle(0), nullptr);
        new MyMarkerGraphicItem(5, croce, QPointF(), &elemento); // not a grip
        auto* g0 = new RectHandle(0, QPointF(), &elemento);
        auto* g1 = new RectHandle(1, QPointF(), &elemento);
        auto* g2 = new RectHandle(2, QPointF(), &elemento);
        QCOMPARE(elemento.getIndexHandle(1), g1);
        QCOMPARE(elemento.getIndexHandle(0), g0);
        // No grip has index 5, but the marker does. The search must pass over the marker and fall
        // back to the last grip.
        QCOMPARE(elemento.getIndexHandle(5), g2);
    }

    void gripReportsItsNewPositionToItsElement_data()
    {
        QTest::addColumn<int>("tipoPadre");
        QTest::addColumn<bool>("bloccato");
        QTest::addColumn<bool>("selezionato");
        QTest::addColumn<bool>("riferito");
        QTest::newRow("selected grip of a rectangle") << kTipoProva << false << true << true;
        QTest::newRow("selected grip of a wall") << tipoItem(TYPE_WALL) << false << true << true;
        QTest::newRow("locked element") << kTipoProva << true << true << false;
        QTest::newRow("grip not selected") << kTipoProva << false << false << false;
        // This parent meets the other conditions, being unlocked and having a selected grip, so
        // only its kind keeps the move from being reported.
        QTest::newRow("parent that does not reshape") << tipoItem(TYPE_PUNTO) << false << true << false;
    }
    void gripReportsItsNewPositionToItsElement()
    {
        QFETCH(int, tipoPadre);
        QFETCH(bool, bloccato);
        QFETCH(bool, selezionato);
        QFETCH(bool, riferito);
        ElementoConGrip elemento(tipoPadre);
        // Position and scale make the coordinates tell: the grip is put at (10, 20) in the
        // element, which outside it is 100 + 2 * 10 = 120 and 200 + 2 * 20 = 240.
        elemento.setPos(100, 200);
        elemento.setTransform(QTransform::fromScale(2, 2));
        elemento.setBloccato(bloccato);
        auto* grip = new RectHandle(3, QPointF(1, 1), &elemento);
        // Building a grip already gives it a position, and that must not count as a move.
        QVERIFY(elemento.spostamenti.isEmpty());
        grip->setSelected(selezionato);
        // snapStart is passed on as the start of the move just as it stands, without being
        // converted like the new position.
        grip->snapStart = QPointF(7, 8);
        grip->setPos(10, 20);
        QCOMPARE(elemento.spostamenti.size(), riferito ? 1 : 0);
        if (riferito) {
            QCOMPARE(elemento.spostamenti.first().da, QPointF(7, 8));
            QCOMPARE(elemento.spostamenti.first().a, QPointF(120, 240));
            QCOMPARE(elemento.spostamenti.first().grip, grip);
        }
    }

    void pressedFlagLastsFromPressToRelease()
    {
        QGraphicsScene scena;
        auto* elemento = new ElementoConGrip(kTipoProva);
        scena.addItem(elemento);
        auto* grip = new RectHandle(1, QPointF(), elemento);
        QVERIFY(!grip->canMove());
        premi(scena, grip, QPointF(), QEvent::GraphicsSceneMousePress);
        QVERIFY(grip->canMove());
        // The press also selects the grip, which matters because the moves of a grip that is not
        // selected are not reported.
        QVERIFY(grip->isSelected());
        premi(scena, grip, QPointF(3, 4), QEvent::GraphicsSceneMouseRelease);
        QVERIFY(!grip->canMove());
        scena.removeItem(elemento);
        delete elemento;
    }

    void draggedGripCarriesTheOtherSelectedGrips()
    {
        QGraphicsScene scena;
        auto* a = new ElementoConGrip(kTipoProva);
        auto* b = new ElementoConGrip(kTipoProva);
        scena.addItem(a);
        scena.addItem(b);
        // The second element is shifted so that scene coordinates and its own differ: its grip
        // starts at (50, 0) in the scene but at (0, 0) in the element.
        b->setPos(50, 0);
        auto* ga = new RectHandle(0, QPointF(), a);
        auto* gb = new RectHandle(2, QPointF(), b);
        ga->setSelected(true);
        gb->setSelected(true);

        // The press prepares the group by taking the movable flag from the other selected grips.
        // Qt moves all selected movable items during a drag, so without this they would be moved
        // twice.
        premi(scena, ga, QPointF(), QEvent::GraphicsSceneMousePress);
        // Only the pressed grip moves by itself; the other one follows it.
        QVERIFY(!(gb->flags() & QGraphicsItem::ItemIsMovable));
        ga->setPos(10, 5);
        QCOMPARE(a->spostamenti.size(), 1);
        // The follower moves by the same amount as the pressed grip: (50, 0) plus (10, 5).
        QCOMPARE(gb->scenePos(), QPointF(60, 5));
        QCOMPARE(b->personalizzati.size(), 1);
        QCOMPARE(b->personalizzati.first().first, 2);
        // The element gets the point in its own coordinates, where its grips sit.
        QCOMPARE(b->personalizzati.first().second, QPointF(10, 5));
        // The carried grip reaches its element through updateCustomItem alone. A report through
        // handlePositionChange as well would apply the same move twice.
        QVERIFY(b->spostamenti.isEmpty());

        premi(scena, ga, QPointF(10, 5), QEvent::GraphicsSceneMouseRelease);
        QVERIFY(!ga->canMove());
        // The release must give back what the press took, or this grip could no longer be dragged
        // or report its own moves.
        QVERIFY(gb->flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(gb->flags() & QGraphicsItem::ItemSendsGeometryChanges);
        for (auto* e : {a, b}) {
            scena.removeItem(e);
            delete e;
        }
    }

    void orthogonalSnapComesBackAtRelease_data()
    {
        QTest::addColumn<QPointF>("rilascio");
        // A click without a drag has to restore the setting too, so the release may not depend on
        // the grip having moved.
        QTest::newRow("released where pressed") << QPointF();
        QTest::newRow("released elsewhere") << QPointF(5, 5);
    }
    void orthogonalSnapComesBackAtRelease()
    {
        QFETCH(QPointF, rilascio);
        MainWindow win;
        win.gPOG.aggancioOrtogonale = true;
        Scene* scena = win.getScene();
        auto* segmento = new SegmentoProva(QLineF(0, 0, 100, 0));
        auto* altro = new ElementoConGrip(kTipoProva);
        // The casts give the two unrelated classes one common type, which the list in braces
        // needs. Each element gets the window, since the snap setting is kept there.
        for (CTipiElementi* e : {static_cast<CTipiElementi*>(segmento), static_cast<CTipiElementi*>(altro)}) {
            e->setMyDocument(&win);
            scena->addItem(e->graphicsItem());
        }
        auto* grip = new RectHandle(0, QPointF(), segmento);
        (new RectHandle(0, QPointF(30, 30), altro))->setSelected(true);
        grip->setSelected(true);
        // Dragging several items at once must not square them up.
        premi(*scena, grip, QPointF(), QEvent::GraphicsSceneMousePress);
        QVERIFY(!win.gPOG.aggancioOrtogonale);
        premi(*scena, grip, rilascio, QEvent::GraphicsSceneMouseRelease);
        QVERIFY(win.gPOG.aggancioOrtogonale);
        for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(segmento), static_cast<QGraphicsItem*>(altro)}) {
            scena->removeItem(item);
            delete item;
        }
    }

    void gripsStopBeingSelectedAtTheCap()
    {
        MainWindow win;
        // With a cap of 2 and three grips selected in order, each falls into a different case:
        // below the cap, reaching it and beyond it.
        win.maxHandleSelezionati = 2;
        auto* elemento = new ElementoProva(kTipoProva);
        // The cap is kept in the window, so the element must know its window before its grips are
        // selected.
        elemento->setMyDocument(&win);
        win.getScene()->addItem(elemento);
        QList<RectHandle*> grips;
        for (int i = 0; i < 3; ++i)
            grips.append(new RectHandle(i, QPointF(i, 0), elemento));
        for (RectHandle* g : std::as_const(grips))
            g->setSelected(true);
        QVERIFY(grips.at(0)->isSelected());
        QCOMPARE(grips.at(0)->brush().style(), Qt::SolidPattern);
        // The grip that reaches the cap shows no selection colour; the next is refused.
        QVERIFY(grips.at(1)->isSelected());
        QCOMPARE(grips.at(1)->brush().style(), Qt::NoBrush);
        QVERIFY(!grips.at(2)->isSelected());
        win.getScene()->removeItem(elemento);
        delete elemento;
    }
};

TAVEM_TEST(TestPlanItems)

} // namespace
} // namespace tst_planitems

#include "tst_planitems.moc"
