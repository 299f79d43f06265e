// The sector item: its record (a file format without the common block), grips and their
// drag, copies and the default sector, measures, the moves of the stretch and painting.
#include "core/ctipolucrec.h"
#include "scene/labelgraphics.h"
#include "scene/myarcgraphicitem.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/core/finestracurve.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QPixmap>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace tavemtest;
using namespace curvetest;

namespace tst_sector {
namespace {

// The fields of a sector record as they lie in the stream.
struct CampiSettore {
    // The defaults agree with each other: the angles run from 30 to 120, so the span below is 90.
    // A test that changes one of them must change the derived fields too.
    QRectF rettangolo = QRectF(-100, -100, 200, 200);
    QPointF posizione = QPointF(300, 200);
    double inizio = 30;
    double fine = 120;
    double z = 4.5;
    double raggio = 100;
    QPointF centro = QPointF(0, 0);
    QString classe = QStringLiteral("IfcMember");
    QPen penna = pennaUsuale();
    QColor coloreBrush = QColor(1, 2, 3);
    QTransform trasformazione = QTransform().rotate(30);
    double zValore = 7;
    // Angles in sixteenths of a degree, as Qt's ellipse item counts them: the start is 30 * 16 =
    // 480 and the span is (120 - 30) * 16 = 1440. They follow from `inizio` and `fine` but have
    // fields of their own in the record.
    qint32 inizioGrafico = 30 * 16;
    qint32 ampiezzaGrafica = 90 * 16;
};

// The sector's record, written field by field as the format defines it; the IFC class
// starts at byte kPrimaDellaClasse.
constexpr int kPrimaDellaClasse = 96;
// The 96 bytes before the class are the rectangle (32), the position (16), four doubles (32) and
// the centre (16), with reals written as doubles. Adding a field ahead of the class moves that
// offset, and the damaged records are cut and patched by it.
QByteArray recordSettore(const CampiSettore& c)
{
    return writeBytes([&](QDataStream& o) {
        // The stacking value goes in twice, before the two sixteenth angles and again at the very
        // end. Both come from `zValore`, so a test that changes it changes both places.
        o << c.rettangolo << c.posizione << c.inizio << c.fine << c.z << c.raggio << c.centro << c.classe << c.penna
          << QPixmap() << c.coloreBrush << c.trasformazione << c.zValore << c.inizioGrafico << c.ampiezzaGrafica
          << c.zValore;
    });
}

// A sector of centre (0, 0) and radius `raggio` from `inizio` to `fine` degrees.
void forma(MyArcGraphicItem& s, qreal raggio, qreal inizio, qreal fine)
{
    s.setRaggio(raggio);
    s.setAngoli(inizio, fine);
}

// Takes the base type, so the record is written through the virtual interface that the element
// classes share.
QByteArray scrivi(CTipiElementi& e)
{
    return writeBytes([&](QDataStream& o) { e.serialize(o); });
}

QDataStream::Status leggi(CTipiElementi& e, const QByteArray& bytes, bool* tutto = nullptr)
{
    return readBytes(bytes, [&](QDataStream& in) { e.deserialize(in); }, tutto);
}

// A QCOMPARE that fails in here leaves this helper and not the slot that called it: the test is
// marked as failed, but the caller's next lines still run.
void confrontaCopia(MyArcGraphicItem& copia, MyArcGraphicItem& originale)
{
    QCOMPARE(copia.rect(), originale.rect());
    QCOMPARE(copia.pos(), originale.pos());
    QCOMPARE(copia.angoloIniziale(), originale.angoloIniziale());
    QCOMPARE(copia.angoloFinale(), originale.angoloFinale());
    QCOMPARE(copia.startAngle(), originale.startAngle());
    QCOMPARE(copia.spanAngle(), originale.spanAngle());
    QCOMPARE(copia.radius(), originale.radius());
    // The second radius is held against the first one of the original: a sector is part of a
    // circle, so a copy with two different radii is wrong even if its first radius matches.
    QCOMPARE(copia.radius2(), originale.radius());
    QCOMPARE(copia.center(), originale.center());
    QCOMPARE(copia.z(), originale.z());
    QCOMPARE(copia.classeIFC(), originale.classeIFC());
    QCOMPARE(copia.pen(), originale.pen());
    // the record keeps the brush's texture and colour, not its style
    QCOMPARE(copia.brush().color(), originale.brush().color());
    QCOMPARE(copia.transform(), originale.transform());
}

// Counts direct children, not grandchildren. The tests use it to see that grips and labels are
// built once.
int contaFigli(const QGraphicsItem& item, int tipo)
{
    int n = 0;
    const auto figli = item.childItems();
    for (const QGraphicsItem* figlio : figli)
        n += figlio->type() == tipo ? 1 : 0;
    return n;
}

bool vicini(QPointF a, QPointF b)
{
    constexpr qreal kTolleranza = 0.01;
    return QLineF(a, b).length() < kTolleranza;
}

class TestSector : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // ---- record -------------------------------------------------------------------------

    void recordMatchesTheFormatAndReadsBack()
    {
        FinestraCurve win;
        CampiSettore c;
        MyArcGraphicItem sorgente(nullptr);
        // The window is set before any property, and the source gets no grips: writing the record
        // does not need them.
        sorgente.setMyDocument(&win);
        forma(sorgente, c.raggio, c.inizio, c.fine);
        sorgente.setPos(c.posizione);
        sorgente.setz(c.z);
        sorgente.setPen(c.penna);
        sorgente.setBrush(QBrush(c.coloreBrush));
        sorgente.setTransform(c.trasformazione);
        sorgente.setZValue(c.zValore);
        const QByteArray bytes = scrivi(sorgente);
        // The bytes are compared with a record built by hand and not with a second write, so an
        // error made alike by writer and reader still shows up.
        QVERIFY2(bytes == recordSettore(c), qPrintable(hexDump(bytes)));

        MyArcGraphicItem letto(nullptr);
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(leggi(letto, bytes, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        confrontaCopia(letto, sorgente);
        // read on top of the stacking order, with its grips
        QVERIFY(letto.zValue() != c.zValore);
        QCOMPARE(contaFigli(letto, tipoItem(TYPE_HANDLE)), 3);
        // The reader gives a stacking value of its own, so the expected record takes that value
        // over. The second write then proves that the other fields came back unchanged.
        c.zValore = letto.zValue();
        QCOMPARE(scrivi(letto), recordSettore(c));
    }

    void damagedRecordFailsCleanly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray intero = recordSettore(CampiSettore());
        // Checks that the offset really points at the class name. A QString is streamed with its
        // length in bytes first: "IfcMember" has 9 characters of 2 bytes, 18 in all, which is
        // hexadecimal 12.
        QCOMPARE(intero.mid(kPrimaDellaClasse, 4), QByteArray::fromHex("00000012"));
        // The rectangle and position take 48 bytes and the start angle ends at 56, so a cut at 60
        // falls in the middle of the end angle.
        QTest::newRow("inside the angles") << intero.left(60);
        QTest::newRow("class name longer than the record")
            << QByteArray(intero).replace(kPrimaDellaClasse, 4, QByteArray::fromHex("7ffffff0"));
        // The cut falls in the closing stacking value: the fields before it are whole, yet the
        // record must still be refused.
        QTest::newRow("last byte missing") << intero.left(intero.size() - 1);
    }
    void damagedRecordFailsCleanly()
    {
        QFETCH(QByteArray, bytes);
        FinestraCurve win;
        // The odd rectangle is a marker. If the reader assigned fields while still reading, a
        // record damaged near its end would already have replaced it.
        MyArcGraphicItem letto(QRectF(1, 2, 3, 4), nullptr);
        letto.setMyDocument(&win);
        // The pattern "." accepts a warning with some text in it. An expected message that does
        // not arrive fails the test, so the reader has to report the damage as well as refuse it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        QVERIFY(leggi(letto, bytes) != QDataStream::Ok);
        QCOMPARE(letto.rect(), QRectF(1, 2, 3, 4));
        QCOMPARE(contaFigli(letto, tipoItem(TYPE_HANDLE)), 0);
    }

    void readsBackThroughTheFloorFactoryWithOneSetOfGrips()
    {
        FinestraCurve win;
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        // The floor is the parent of the sector and deletes it, so the raw pointer needs no delete
        // here.
        auto* s = new MyArcGraphicItem(&piano);
        s->setMyDocument(&win);
        forma(*s, 50, 30, 120);
        const QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });

        CTipoLucRec letto;
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.listItem().size(), 1);
        auto* ls = dynamic_cast<MyArcGraphicItem*>(letto.listItem().first());
        QVERIFY(ls);
        QCOMPARE(ls->type(), tipoItem(TYPE_SECTOR));
        QCOMPARE(ls->myDocument(), &win);
        // Exactly three: grips added once by the sector's reader and again by the floor's would
        // give six.
        QCOMPARE(contaFigli(*ls, tipoItem(TYPE_HANDLE)), 3);
        confrontaCopia(*ls, *s);
    }

    // ---- grips --------------------------------------------------------------------------------

    void gripsStandAtTheCentreAndTheEnds()
    {
        FinestraCurve win;
        MyArcGraphicItem s(nullptr);
        s.setMyDocument(&win);
        forma(s, 100, 30, 120);
        s.setPos(10, 20);
        s.addHandles();
        // The centre grip stands at the item's position, since the centre is (0, 0) in item
        // coordinates. It is disabled, so it shows the centre without being draggable.
        QCOMPARE(s.getIndexHandle(MyArcGraphicItem::kGripCentroSettore)->scenePos(), QPointF(10, 20));
        QVERIFY(!s.getIndexHandle(MyArcGraphicItem::kGripCentroSettore)->isEnabled());
        // Angles grow counterclockwise while y grows downwards, so the sine is subtracted. Start
        // at 30 degrees: (10 + 86.60, 20 - 50). End at 120 degrees, where the cosine is negative:
        // (10 - 50, 20 - 86.60).
        QVERIFY(vicini(s.getIndexHandle(MyArcGraphicItem::kGripInizio)->scenePos(), QPointF(10 + 86.60, 20 - 50)));
        QVERIFY(vicini(s.getIndexHandle(MyArcGraphicItem::kGripFine)->scenePos(), QPointF(10 - 50, 20 - 86.60)));
    }

    void draggingTheEndBelowTheStartWrapsTheSpan()
    {
        FinestraCurve win;
        MyArcGraphicItem s(nullptr);
        s.setMyDocument(&win);
        forma(s, 100, 30, 120);
        s.addHandles();
        // the end grip dragged to 0 degrees at radius 50
        s.handlePositionChange(QPointF(), QPointF(50, 0), s.getIndexHandle(MyArcGraphicItem::kGripFine));
        QCOMPARE(s.angoloFinale(), 0.0);
        // The end is now below the start, so the span goes round through 360: 0 - 30 + 360 = 330
        // degrees. The start angle must stay where it was.
        QCOMPARE(s.spanAngle(), 330 * 16);
        QCOMPARE(s.startAngle(), 30 * 16);
        QVERIFY(std::abs(s.radius() - 50) < 1e-9);
        QCOMPARE(s.rect(), QRectF(-s.radius(), -s.radius(), 2 * s.radius(), 2 * s.radius()));
        // The drag also shortened the radius from 100 to 50, so the grip that was not dragged has
        // to move to the new start point.
        QVERIFY(vicini(s.getIndexHandle(MyArcGraphicItem::kGripInizio)->pos(), s.puntoIniziale()));
    }

    // ---- copies and the default sector ----------------------------------------------------------

    void copiesKeepTheSector_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::newRow("clone") << QStringLiteral("clone");
        QTest::newRow("copy constructor") << QStringLiteral("copia");
        QTest::newRow("newclone") << QStringLiteral("newclone");
    }
    void copiesKeepTheSector()
    {
        QFETCH(QString, modo);
        FinestraCurve win;
        CTipoLucRec piano;
        auto* sorgente = new MyArcGraphicItem(&piano);
        sorgente->setMyDocument(&win);
        // From 200 to 20 degrees the span passes through 360 and is 20 - 200 + 360 = 180, so the
        // copies are tested on a wrapped sector and not just on a plain one.
        forma(*sorgente, 40, 200, 20);
        sorgente->setTransform(QTransform::fromScale(2, 1));
        sorgente->setClasseIFC(QStringLiteral("IfcPlate"));
        sorgente->setFlags(QGraphicsItem::ItemIsSelectable);

        std::unique_ptr<MyArcGraphicItem> copia;
        if (modo == QLatin1String("clone")) {
            copia = std::make_unique<MyArcGraphicItem>(nullptr);
            copia->setMyDocument(&win);
            // `clone` fills an existing item from the source and returns that same item, while the
            // two other ways make a new one.
            QCOMPARE(copia->clone(sorgente), copia.get());
        } else if (modo == QLatin1String("copia")) {
            copia = std::make_unique<MyArcGraphicItem>(sorgente, nullptr);
        } else {
            copia.reset(static_cast<MyArcGraphicItem*>(sorgente->newclone()));
            QCOMPARE(copia->flags(), sorgente->flags());
            // Detached from any parent, the copy belongs to the unique_ptr alone.
            copia->setParentItem(nullptr);
        }
        // For the copy constructor and `newclone` nobody sets the window here, so it must come
        // from the source.
        QCOMPARE(copia->myDocument(), &win);
        QCOMPARE(contaFigli(*copia, tipoItem(TYPE_HANDLE)), 3);
        confrontaCopia(*copia, *sorgente);
    }

    void propertiesAreCopiedIntoTheDefaultSector()
    {
        FinestraCurve win;
        QVERIFY(win.m_defaulteArc);
        MyArcGraphicItem modello(nullptr);
        modello.setMyDocument(&win);
        forma(modello, 40, 0, 90);
        modello.setPen(QPen(Qt::red));
        modello.copiaProprieta();
        QCOMPARE(win.m_tipoCopiaProprieta, tipoItem(TYPE_SECTOR));
        QCOMPARE(win.m_defaulteArc->pen(), QPen(Qt::red));
        QCOMPARE(win.m_defaulteArc->spanAngle(), 90 * 16);
        // the default circle is not touched by a sector
        QCOMPARE(win.m_defaultCircle->pen(), pennaUsuale());

        // A second sector, with no link to the model, takes the pen from the window's default
        // sector: copying and pasting meet in the window.
        MyArcGraphicItem destinazione(nullptr);
        destinazione.setMyDocument(&win);
        destinazione.incollaProprieta();
        QCOMPARE(destinazione.pen(), QPen(Qt::red));
    }

    // ---- measures, growth and stretch ------------------------------------------------------------

    void labelsShowTheSectorsMeasures()
    {
        FinestraCurve win;
        // Fixes the decimal separator, so that the label text compared at the end does not depend
        // on the window's own setting.
        win.FormatLunghezza().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        MyArcGraphicItem s(nullptr);
        s.setMyDocument(&win);
        forma(s, 10, 0, 90);
        s.addLabels();
        // The second call must replace or reuse the labels: the count stays at two.
        s.addLabels();
        QCOMPARE(contaFigli(s, tipoItem(TYPE_LABEL)), 2);
        constexpr qreal kTolleranza = 1e-3;
        // A quarter of a circle of radius 10: the area is 100 * pi / 4, about 78.5. The perimeter
        // is the arc, 5 * pi, plus two radii, about 35.7 in all.
        QVERIFY(std::abs(s.area() - M_PI * 100 / 4) / (M_PI * 25) < kTolleranza);
        QVERIFY(std::abs(s.perimetro() - (M_PI * 5 + 20)) / 30 < kTolleranza);
        s.espandiRiduci(QPointF(5, 0));
        QCOMPARE(s.radius(), 15.0);
        QCOMPARE(s.rect(), QRectF(-15, -15, 30, 30));
        QString raggio;
        for (QGraphicsItem* figlio : s.childItems()) {
            // The labels are told apart by their index. If the radius label is missing, the string
            // stays empty and the comparison below fails.
            auto* etichetta = dynamic_cast<LabelGraphics*>(figlio);
            if (etichetta && etichetta->index() == MyArcGraphicItem::kEtichettaRaggio)
                raggio = etichetta->toPlainText();
        }
        QCOMPARE(raggio, QStringLiteral("15.0"));
    }

    void stretchMovesASectorItDoesNotCross_data()
    {
        // With the lengths 3 and 7, a sector left of or above the line moves by -3, and one right
        // of or below it by +7. The row names say where the line lies, not the sector.
        QTest::addColumn<QLineF>("linea");
        QTest::addColumn<QPointF>("spostamento");
        QTest::newRow("vertical, right") << QLineF(50, 0, 50, 10) << QPointF(-3, 0);
        QTest::newRow("vertical, left") << QLineF(-50, 0, -50, 10) << QPointF(7, 0);
        QTest::newRow("vertical at x 0 of a sector right of it") << QLineF(0, -5, 0, 5) << QPointF(7, 0);
        QTest::newRow("horizontal, below") << QLineF(0, 50, 10, 50) << QPointF(0, -3);
        QTest::newRow("horizontal, above") << QLineF(0, -50, 10, -50) << QPointF(0, 7);
    }
    void stretchMovesASectorItDoesNotCross()
    {
        QFETCH(QLineF, linea);
        QFETCH(QPointF, spostamento);
        FinestraCurve win;
        MyArcGraphicItem s(nullptr);
        s.setMyDocument(&win);
        forma(s, 10, 0, 90);
        // Around the origin the quarter covers x from 0 to 10 and would touch a line at x 0, so
        // for that row it is moved to x 20, clear of the line. The horizontal rows have x2 = 10
        // and stay at the origin.
        s.setPos(linea.x1() == 0 && linea.x2() == 0 ? QPointF(20, 0) : QPointF(0, 0));
        const QPointF prima = s.pos();
        s.stretch(linea, 3, 7);
        QCOMPARE(s.pos(), prima + spostamento);
    }

    // ---- painting ------------------------------------------------------------------------------

    void paintsOnlyThePie()
    {
        FinestraCurve win;
        MyArcGraphicItem s(nullptr);
        s.setMyDocument(&win);
        forma(s, 40, 0, 90);
        s.setColoreArea(Qt::green);
        s.setIndexFill(0, bitmap);
        s.setColorItem(Qt::red);
        const QImage immagine = dipingi(s);
        // the quarter above and right of the centre (y grows downwards)
        QCOMPARE(colore(immagine, QPointF(15, -15)), QColor(Qt::green));
        QCOMPARE(colore(immagine, QPointF(-15, 15)), QColor(Qt::white));
        QCOMPARE(colore(immagine, QPointF(-15, -15)), QColor(Qt::white));
        // the radii close the pie; the rest of the circle is not drawn
        QVERIFY(coloreVicino(immagine, QPointF(20, 0), Qt::red));
        QVERIFY(!coloreVicino(immagine, QPointF(-40, 0), Qt::red));
    }
};

TAVEM_TEST(TestSector)

} // namespace
} // namespace tst_sector

#include "tst_sector.moc"
