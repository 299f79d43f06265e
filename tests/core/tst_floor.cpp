// The floor record and the container record with the element factory: both are file
// formats, read back under the series gates that older documents need.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/elementfactory.h"
#include "scene/scene.h"
#include "tests/core/elementoprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QPen>
#include <QPixmap>
#include <QTest>

using namespace tavemtest;

namespace tst_floor {
namespace {

// Kind given to the plain test elements. The container test registers a reader for it first, since
// its elements are written and read back; the bounding box test needs none because it stores
// nothing.
const int kTipoProva = tipoItem(TYPE_RECT);

// Most values differ from what an untouched floor holds, so a field lost on the way shows up. The
// values up to opzioneLuc are repeated as literals in intestazioneAttesa(), so change both
// together.
void riempiPiano(CTipoLucRec& p)
{
    p.setRect(QRectF(-10, -20, 300, 400));
    p.setPos(5, 6);
    p.setPen(QPen(Qt::blue, 2));
    p.setBrush(QBrush(Qt::green));
    p.setTransform(QTransform::fromScale(2, 2));
    p.valoreLuc = 3.5;
    p.setIxSfondo(-1);
    p.setLucAttenuato(false);
    p.setLcVis(false);
    p.setQuotaLuc(295);
    p.setNumeroLuc(1);
    p.setNomeLuc(QStringLiteral("Piano 2"));
    p.setVisibile(false);
    p.setLcVis3D(false);
    p.setZValue(7);
    p.opzioneLuc = true;
    // From here on the fields lie past the 18 steps of the header; the series 118 test expects
    // defaults for them.
    p.setQuotaSezioneCloud(120);
    p.setVediSezioneCloud(false);
    p.setSfondoVis(true);
    p.setVediSezioneCLoud3D(true);
}

// Steps 1 to 18 of the floor record, as the format defines them.
QByteArray intestazioneAttesa()
{
    // The literal types fix the byte layout: 295.0 and 7.0 go out as doubles, whereas a plain 295
    // would be written as a 4-byte integer and shift what follows. The empty pixmap holds the
    // place of a background that riempiPiano() does not set.
    return writeBytes([](QDataStream& o) {
        o << QRectF(-10, -20, 300, 400) << QPointF(5, 6) << QPen(Qt::blue, 2) << QPixmap() << QColor(Qt::green)
          << QTransform::fromScale(2, 2);
        o << 3.5 << qint32(-1) << false << false << 295.0 << qint32(1) << QStringLiteral("Piano 2") << false
          << false << false << 7.0 << true;
    });
}

class TestFloor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void floorRecordRoundTripsAtCurrentSeries()
    {
        MainWindow win;
        // The series must be set before the record is read, because the reader asks its document
        // which fields to expect.
        win.setFileVersion(serieDocumento);
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        riempiPiano(piano);
        const QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serialize(o); });
        // Just the start is compared: at the current series more fields follow the 18 header
        // steps.
        QVERIFY(bytes.startsWith(intestazioneAttesa()));

        CTipoLucRec letto;
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.rect(), QRectF(-10, -20, 300, 400));
        QCOMPARE(letto.pos(), QPointF(5, 6));
        QCOMPARE(letto.pen(), QPen(Qt::blue, 2));
        QCOMPARE(letto.brush().color(), QColor(Qt::green));
        QCOMPARE(letto.transform(), QTransform::fromScale(2, 2));
        QCOMPARE(letto.getNomeLuc(), QStringLiteral("Piano 2"));
        QCOMPARE(letto.getQuotaLuc(), 295.0);
        QCOMPARE(letto.getIxSfondo(), -1);
        QVERIFY(!letto.getLcVis3D());
        QCOMPARE(letto.zValue(), 7.0);
        QCOMPARE(letto.quotaSezioneCLoud(), 120.0);
        QVERIFY(!letto.vediSezioneCloud());
        QVERIFY(letto.getSfondoVis());
        QVERIFY(letto.vediSezioneCLoud3D());
        QVERIFY(!letto.isVisible());
        // Writing the copy again covers the fields without a check of their own above, such as
        // valoreLuc, the floor number and opzioneLuc.
        QCOMPARE(writeBytes([&](QDataStream& o) { letto.serialize(o); }), bytes);
    }

    // Feeds the bare 18 steps to a reader set to series 118. If it tried to read a later field it
    // would run past the end and the status would not be Ok.
    void floorRecordOfSeries118StopsAfterTheZValue()
    {
        MainWindow win;
        win.setFileVersion(118);
        CTipoLucRec letto;
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(intestazioneAttesa(), [&](QDataStream& in) { letto.deserialize(in); }, &tutto),
                 QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.getNomeLuc(), QStringLiteral("Piano 2"));
        // The record carries nothing for these four fields, so the floor must end up with its
        // defaults.
        QCOMPARE(letto.quotaSezioneCLoud(), CTipoLucRec::kQuotaSezioneCloudDefault);
        QVERIFY(letto.vediSezioneCloud());
        QVERIFY(letto.vediSezioneCLoud3D());
        QVERIFY(!letto.getSfondoVis());
    }

    void containerReadsEachElementThroughTheFactory()
    {
        // Has to outlive both the write and the read: a kind without a reader fails on writing
        // too, as kindWithoutReaderIsNotWritten() shows.
        ElementoProva::Registrazione registrazione(kTipoProva);
        MainWindow win;
        win.setFileVersion(serieDocumento);
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        piano.setNomeLuc(QStringLiteral("contenitore"));
        // The parent floor owns its children and deletes them with itself, so the bare new needs
        // no delete here.
        auto* a = new ElementoProva(kTipoProva, &piano);
        a->setRect(0, 0, 10, 20);
        a->setCodice(QStringLiteral("a"));
        auto* b = new ElementoProva(kTipoProva, &piano);
        b->setRect(5, 5, 1, 1);
        auto* sotto = new CTipoLucRec(&piano);
        sotto->setNomeLuc(QStringLiteral("sotto"));
        // Child of the nested floor, so it must come back inside that one and not in the outer
        // list.
        auto* c = new ElementoProva(kTipoProva, sotto);
        c->setCodice(QStringLiteral("c"));
        // neither a grip nor a deleted element is stored
        new ElementoProva(tipoItem(TYPE_HANDLE), &piano);
        auto* cancellato = new ElementoProva(kTipoProva, &piano);
        cancellato->setDeletedFlag(true);

        const QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });
        CTipoLucRec letto;
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        const QList<CTipiElementi*> elementi = letto.listItem();
        // Five direct children were made: a, b, sotto, the grip and the deleted one. The last two
        // are skipped on writing, which leaves three.
        QCOMPARE(elementi.size(), 3);
        auto* la = dynamic_cast<ElementoProva*>(elementi.at(0));
        QVERIFY(la);
        QCOMPARE(la->rect(), QRectF(0, 0, 10, 20));
        QCOMPARE(la->codice(), QStringLiteral("a"));
        // The document was set on the outer floor alone; the read has to hand it down to the
        // elements it creates.
        QCOMPARE(la->myDocument(), &win);
        QCOMPARE(la->parentItem(), static_cast<QGraphicsItem*>(&letto));
        // Index 2 also checks that the children keep the order in which they were added.
        auto* lsotto = dynamic_cast<CTipoLucRec*>(elementi.at(2));
        QVERIFY(lsotto);
        QCOMPARE(lsotto->getNomeLuc(), QStringLiteral("sotto"));
        QCOMPARE(lsotto->listItem().size(), 1);
        QCOMPARE(lsotto->listItem().first()->codice(), QStringLiteral("c"));
        QCOMPARE(writeBytes([&](QDataStream& o) { letto.serializeLuc(o); }), bytes);
    }

    // Neither floor has a document here, so the container must be writable and readable without
    // one.
    void emptyContainerGivesAFloorWithoutChildren()
    {
        CTipoLucRec piano;
        const QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });
        CTipoLucRec letto;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }), QDataStream::Ok);
        QVERIFY(letto.childItems().isEmpty());
    }

    void unknownKindStopsTheRead()
    {
        // A container holding one element of the reserved kind no class reports.
        CTipoLucRec piano;
        QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });
        // The record of an empty floor ends with its element count, a 4-byte integer. Cutting it
        // off lets the next line put in a count of 1 followed by an element.
        bytes.chop(4);
        bytes += writeBytes([](QDataStream& o) { o << qint32(1) << qint32(tipoItem(TYPE_POLYGON_EXT)) << QRectF(0, 0, 1, 1); });
        CTipoLucRec letto;
        // The element must be rejected for its kind, not for lack of data, hence the exact status;
        // no half-read child may stay behind.
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }), QDataStream::ReadCorruptData);
        QVERIFY(letto.childItems().isEmpty());
    }

    void elementCountBeyondTheStreamIsRefused()
    {
        CTipoLucRec piano;
        QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });
        bytes.chop(4);
        // Announces a million elements with no byte after the count. Any status but Ok will do,
        // since the test does not fix how the reader notices.
        bytes += writeBytes([](QDataStream& o) { o << qint32(1000000); });
        CTipoLucRec letto;
        QVERIFY(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }) != QDataStream::Ok);
    }

    void kindWithoutReaderIsNotWritten()
    {
        // Takes the reader of this kind away for as long as the guard is in scope.
        const ElementoProva::SenzaLettore senzaLettore(tipoItem(TYPE_CLOUD));
        CTipoLucRec piano;
        new ElementoProva(tipoItem(TYPE_CLOUD), &piano);
        QByteArray bytes;
        // The stream is opened by hand because its status is inspected after the write.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        piano.serializeLuc(out);
        QCOMPARE(out.status(), QDataStream::WriteFailed);
        // Not even the floor's own header may be out, so the kinds have to be checked before the
        // first byte is written.
        QVERIFY(bytes.isEmpty());
    }

    void boundingRectWidensPointLikeElements()
    {
        CTipoLucRec piano;
        auto* punto = new ElementoProva(kTipoProva, &piano);
        punto->setRect(3, 4, 0, 0);
        const QRectF box = piano.getBoundingRect();
        QVERIFY(box.width() >= 0.01);
        QVERIFY(box.height() >= 0.01);
        // The corner stays at (3, 4), so an empty box may grow to the right and downwards but not
        // around its point.
        QCOMPARE(box.topLeft(), QPointF(3, 4));
        QCOMPARE(piano.NumOfElements(), 1);
    }

    void onlyActiveFloorIn3DWhenAsked()
    {
        MainWindow win;
        auto* primo = new CTipoLucRec;
        auto* secondo = new CTipoLucRec;
        for (CTipoLucRec* p : {primo, secondo}) {
            p->setMyDocument(&win);
            // The scene takes ownership of the floor, so neither of the two is deleted here.
            win.getScene()->addItem(p);
            win.mainHdl.append(p);
        }
        // Index into mainHdl in the order of the loop: 0 is primo, 1 is secondo, so secondo
        // becomes the active floor.
        win.pnAtt = 1;
        // With the option still at its starting value, a floor that is not active is shown too.
        QVERIFY(primo->pianoVisibile3D());
        win.gPOF.visSoloPnAtt3D = true;
        QVERIFY(!primo->pianoVisibile3D());
        QVERIFY(secondo->pianoVisibile3D());
    }
};

TAVEM_TEST(TestFloor)

} // namespace
} // namespace tst_floor

#include "tst_floor.moc"
