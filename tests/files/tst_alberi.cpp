// Item trees: which children are stored and how they are framed, what a reader does to
// the elements it reads, the kinds it refuses, its depth limit, and the plain graphics
// items of older files.
#include "document/cserialize.h"
#include "scene/labelgraphics.h"
#include "scene/mymarkergraphicitem.h"
#include "tests/files/finestradocumento.h"
#include "tests/core/elementoprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QBrush>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QTest>
#include <QTransform>

#include <cmath>
#include <functional>

using namespace tavemtest;

namespace tst_alberi {
namespace {

using Scrittura = std::function<void(QDataStream&)>;

// A floor record holding the given child trees.
QByteArray pianoCon(MainWindow& win, const QList<Scrittura>& figli)
{
    // This floor serves only for its body bytes and has no items under it. The children come from
    // the writers instead, which lets a test store trees that the program's own writer would not
    // produce.
    CTipoLucRec piano;
    piano.setMyDocument(&win);
    piano.setNomeLuc(QStringLiteral("Piano"));
    return writeBytes([&](QDataStream& o) {
        o << qint32(tipoItem(TYPE_PIANI));
        piano.serialize(o);
        // The count is the number of writers, so each must write exactly one direct child.
        // Whatever hangs below that child belongs in the same writer, as with the polygon and its
        // guest segment in rebuiltChildrenAreDropped.
        o << qint32(figli.size());
        for (const Scrittura& figlio : figli)
            figlio(o);
    });
}

// A child tree: kind, body, and (for kinds that take one) the child count.
Scrittura albero(CTipiElementi& elemento, int figli = 0)
{
    // The element is held by reference and serialized only when the writer runs, so it must
    // outlive the call to pianoCon. The count is written but the children are not: the caller
    // writes that many trees straight after.
    return [&elemento, figli](QDataStream& o) {
        o << qint32(elemento.type());
        elemento.serialize(o);
        o << qint32(figli);
    };
}

// What one read gave back. The root has no parent and is not in a scene, so the test that gets it
// must delete it; it stays null if the reader hands nothing over.
struct Letto {
    QDataStream::Status stato = QDataStream::Ok;
    bool tutto = false;
    QGraphicsItem* radice = nullptr;
};

Letto leggi(const QByteArray& bytes, MainWindow& win)
{
    Letto letto;
    // The reader sets `radice` through a reference while readBytes returns the stream status and
    // fills `tutto`. Tests check both, because a read can end with status Ok and still stop at the
    // wrong byte.
    letto.stato = readBytes(bytes, [&](QDataStream& in) { CSerialize::leggiAlbero(letto.radice, in, &win, nullptr); },
                            &letto.tutto);
    return letto;
}

// Looks at direct children only, not at the whole subtree, and compares the exact type() value.
QList<QGraphicsItem*> figliDiTipo(QGraphicsItem* item, int tipo)
{
    QList<QGraphicsItem*> lista;
    const auto figli = item->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipo)
            lista.append(figlio);
    }
    return lista;
}

// Each test gets its bytes from CSerialize::scriviAlbero or builds them by hand, reads them with
// leggi, and then checks the status and the tree. The slots ending in _data supply the rows for
// the slot of the same name.
class TestAlberi : public QObject
{
    Q_OBJECT

private slots:
    // A polygon is followed by 0, an object and a wall by nothing; deleted elements,
    // grips and labels are left out and not counted.
    void treeFraming()
    {
        // The window is declared first in each test so that it is destroyed last: the elements
        // built after it are given its address.
        FinestraDocumento win;
        CTipoLucRec* piano = win.nuovoPiano(QStringLiteral("Terra"));
        auto* poligono = new CTipoSolSpezRec(piano, &win);
        poligono->setPolygon(QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)}));
        auto* gruppo = new CTipoObjRec(piano, &win);
        gruppo->addToGroup(win.segmento(gruppo, QLineF(0, 0, 5, 5)));
        auto* muro = new CTipoMurRec(piano, &win);
        muro->setLine(QLineF(0, 0, 100, 0));
        CTipoSegRec* segmento = win.segmento(piano, QLineF(0, 0, 20, 0));
        // From here on come the things that must not reach the file: grips and a label under the
        // segment, a deleted segment, and a label under the floor. The floor then has six direct
        // children, of which four are stored.
        segmento->addHandles();
        new LabelGraphics(segmento);
        win.segmento(piano, QLineF(1, 1, 2, 2))->setDeletedFlag(true);
        new LabelGraphics(piano);

        QByteArray atteso = writeBytes([&](QDataStream& o) {
            o << qint32(tipoItem(TYPE_PIANI));
            piano->serialize(o);
            o << qint32(4);
            // Walking the floor's own child list keeps the expected bytes in its order. The
            // deleted segment and the label match no branch and add nothing, which is why the
            // count above is a fixed 4 and not the size of the list.
            const auto figli = piano->childItems();
            for (QGraphicsItem* figlio : figli) {
                auto* e = dynamic_cast<CTipiElementi*>(figlio);
                if (figlio == poligono) {
                    o << qint32(tipoItem(TYPE_POLYGON));
                    e->serialize(o);
                    o << qint32(0);
                } else if (figlio == gruppo || figlio == muro) {
                    o << qint32(figlio->type());
                    e->serialize(o);
                } else if (figlio == segmento) {
                    o << qint32(tipoItem(TYPE_SEGMENTI));
                    e->serialize(o);
                    // A 0 although the segment has grips and a label under it at this moment:
                    // neither is counted.
                    o << qint32(0);
                }
            }
        });
        const QByteArray scritto = writeBytes([&](QDataStream& o) { CSerialize::scriviAlbero(piano, o); });
        // Comparing bytes before reading back matters, because a writer and a reader that share
        // the same framing mistake would still agree with each other.
        QCOMPARE(scritto, atteso);

        Letto letto = leggi(scritto, win);
        QCOMPARE(letto.stato, QDataStream::Ok);
        QVERIFY(letto.tutto);
        QCOMPARE(letto.radice->type(), tipoItem(TYPE_PIANI));
        const QList<QGraphicsItem*> letti = CSerialize::childItemsDaSalvare(letto.radice);
        QCOMPARE(letti.size(), 4);
        QCOMPARE(figliDiTipo(letto.radice, tipoItem(TYPE_OGGETTI)).size(), 1);
        QCOMPARE(figliDiTipo(letto.radice, tipoItem(TYPE_WALL)).size(), 1);
        // The reader leaves a series number on the root under kChiaveSerie, and it must equal what
        // serieFileLetto returns after the read.
        QCOMPARE(letto.radice->data(CSerialize::kChiaveSerie).toInt(), CSerialize::serieFileLetto());
        delete letto.radice;
    }

    // Children listed under a polygon, and markers under a segment (which rebuilds its
    // own), are read and dropped.
    void rebuiltChildrenAreDropped()
    {
        FinestraDocumento win;
        CTipoSolSpezRec poligono(nullptr, &win);
        poligono.setPolygon(QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)}));
        CTipoSegRec ospite(QLineF(0, 0, 5, 0), nullptr, &win);
        CTipoSegRec segmento(QLineF(0, 0, 50, 0), nullptr, &win);
        // Two different line ends, so addMarkers makes two markers, one for each end. They are the
        // ones written below as stored children.
        segmento.setTerminatore1(freccie);
        segmento.setTerminatore2(cerchio);
        segmento.addMarkers();
        const QList<QGraphicsItem*> marker = figliDiTipo(&segmento, tipoItem(TYPE_MARKER));
        QCOMPARE(marker.size(), 2);
        // The polygon announces one child and the segment two, and those trees follow at once. The
        // reader has to read them in full before dropping them, or the next sibling would start in
        // the middle of a record.
        const QByteArray bytes = pianoCon(win, {[&](QDataStream& o) {
                                                    albero(poligono, 1)(o);
                                                    albero(ospite)(o);
                                                },
                                                [&](QDataStream& o) {
                                                    albero(segmento, 2)(o);
                                                    for (QGraphicsItem* m : marker)
                                                        albero(*dynamic_cast<CTipiElementi*>(m))(o);
                                                }});
        Letto letto = leggi(bytes, win);
        QCOMPARE(letto.stato, QDataStream::Ok);
        QVERIFY(letto.tutto);
        const QList<QGraphicsItem*> poligoni = figliDiTipo(letto.radice, tipoItem(TYPE_POLYGON));
        QCOMPARE(poligoni.size(), 1);
        QCOMPARE(figliDiTipo(poligoni.first(), tipoItem(TYPE_SEGMENTI)).size(), 0);
        const QList<QGraphicsItem*> segmenti = figliDiTipo(letto.radice, tipoItem(TYPE_SEGMENTI));
        QCOMPARE(segmenti.size(), 1);
        // Two and not four: the stored markers were dropped, and the two found here are those the
        // segment rebuilt from its own line ends.
        QCOMPARE(figliDiTipo(segmenti.first(), tipoItem(TYPE_MARKER)).size(), 2);
        delete letto.radice;
    }

    // Three elements with unusable geometry, namely a circle with an empty rectangle, an arc with
    // nothing set and a picture at a NaN position, stand beside one good circle. They do not make
    // the read fail: they stay in the tree, flagged deleted and hidden, and the status remains Ok.
    void readerMarksWhatCannotBeDrawn()
    {
        FinestraDocumento win;
        CTipoEllisseRec cerchio(QRectF(0, 0, 0, 0), nullptr);
        cerchio.setMyDocument(&win);
        CTipoArcoRec arco(nullptr, &win);
        QPixmap pixmap(2, 2);
        pixmap.fill(Qt::red);
        CTipoPixmapRec immagine(pixmap, nullptr);
        immagine.setMyDocument(&win);
        immagine.setPos(std::nan(""), 0);
        CTipoEllisseRec buono(QRectF(-5, -5, 10, 10), nullptr);
        buono.setMyDocument(&win);
        buono.setRadius1(5);
        buono.setRadius2(5);
        const QByteArray bytes = pianoCon(win, {albero(cerchio), albero(arco), albero(immagine), albero(buono)});

        Letto letto = leggi(bytes, win);
        QCOMPARE(letto.stato, QDataStream::Ok);
        QVERIFY(letto.tutto);
        const auto figli = letto.radice->childItems();
        QCOMPARE(figli.size(), 4);
        int cancellati = 0;
        for (QGraphicsItem* figlio : figli) {
            auto* e = dynamic_cast<CTipiElementi*>(figlio);
            if (e->deleted()) {
                ++cancellati;
                QVERIFY(!figlio->isVisible());
            }
        }
        QCOMPARE(cancellati, 3);
        // Only the circle that can be drawn waits for its grips, which come when it is
        // first selected.
        QGraphicsItem* disegnabile = nullptr;
        for (QGraphicsItem* figlio : figli) {
            QVERIFY(figliDiTipo(figlio, tipoItem(TYPE_HANDLE)).isEmpty());
            // The conditional keeps the item only if it is the single one: a second match would
            // set the pointer back to null and fail the check below. The count of three deleted
            // out of four has already ruled out a third match.
            if (!dynamic_cast<CTipiElementi*>(figlio)->deleted())
                disegnabile = disegnabile ? nullptr : figlio;
        }
        QVERIFY(disegnabile);
        win.getScene()->addItem(letto.radice);
        // Qt ignores setSelected(true) on an item without this flag, so without it the grips would
        // never be asked for.
        disegnabile->setFlag(QGraphicsItem::ItemIsSelectable);
        disegnabile->setSelected(true);
        const int grip = int(figliDiTipo(disegnabile, tipoItem(TYPE_HANDLE)).size());
        QVERIFY(grip > 0);
        // Deselecting first is needed, because setSelected does nothing when the state is
        // unchanged. The second selection must find the same number of grips, neither lost nor
        // made twice.
        disegnabile->setSelected(false);
        disegnabile->setSelected(true);
        QCOMPARE(figliDiTipo(disegnabile, tipoItem(TYPE_HANDLE)).size(), grip);
        // The scene owns its items; removeItem hands the tree back to the test, which then deletes
        // it.
        win.getScene()->removeItem(letto.radice);
        delete letto.radice;
    }

    // A dimension keeps the marker stored under it, while a segment drops its stored ones and
    // builds new ones. Exactly one must come back, at z -1 and so below siblings at 0, and not
    // selectable on its own.
    void markerUnderADimension()
    {
        FinestraDocumento win;
        CTipoQuoteRec quota(nullptr);
        quota.setMyDocument(&win);
        quota.setPolygon(QPolygonF({QPointF(0, 0), QPointF(80, 0)}));
        MyMarkerGraphicItem marker(0, freccie, QPointF(0, 0), nullptr);
        marker.setMyDocument(&win);
        const QByteArray bytes = pianoCon(win, {[&](QDataStream& o) {
                                                    albero(quota, 1)(o);
                                                    albero(marker)(o);
                                                }});
        Letto letto = leggi(bytes, win);
        QCOMPARE(letto.stato, QDataStream::Ok);
        QVERIFY(letto.tutto);
        const QList<QGraphicsItem*> quote = figliDiTipo(letto.radice, tipoItem(TYPE_DIMENSION));
        QCOMPARE(quote.size(), 1);
        const QList<QGraphicsItem*> letti = figliDiTipo(quote.first(), tipoItem(TYPE_MARKER));
        QCOMPARE(letti.size(), 1);
        QCOMPARE(letti.first()->zValue(), -1.0);
        QVERIFY(!(letti.first()->flags() & QGraphicsItem::ItemIsSelectable));
        delete letto.radice;
    }

    // The -5 is written as it is, without passing through tipoItem, so it also covers a number
    // outside the range of the program's kinds.
    void refusesKindsItCannotRead_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("unknown kind") << tipoItem(99);
        QTest::newRow("negative kind") << -5;
        QTest::newRow("grip") << tipoItem(TYPE_HANDLE);
        QTest::newRow("kind without a reader") << tipoItem(TYPE_CLOUD);
    }

    void refusesKindsItCannotRead()
    {
        QFETCH(int, tipo);
        // Made for every row and kept as a named local, so that it lives until the test ends and
        // covers the read below.
        const ElementoProva::SenzaLettore senzaLettore(tipoItem(TYPE_CLOUD));
        FinestraDocumento win;
        CTipoSegRec segmento(QLineF(0, 0, 5, 0), nullptr, &win);
        // A good segment comes before the refused kind, so the reader has already built something
        // when it stops. Only the kind number follows, with no body: the refusal must rest on the
        // number alone.
        const QByteArray bytes = pianoCon(win, {albero(segmento), [tipo](QDataStream& o) { o << qint32(tipo); }});
        const int itemPrima = win.getScene()->items().size();
        // Must be set before the read. It also acts as a check, since Qt Test fails the test if
        // the announced warning does not arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*kind.*")));
        Letto letto = leggi(bytes, win);
        QCOMPARE(letto.stato, QDataStream::ReadCorruptData);
        // A refused tree gives back nothing at all, not the part read so far, and leaves the scene
        // with as many items as before.
        QCOMPARE(letto.radice, nullptr);
        QCOMPARE(win.getScene()->items().size(), itemPrima);
    }

    void depthIsLimited_data()
    {
        QTest::addColumn<int>("livelli");
        QTest::addColumn<bool>("letto");
        // The limit counts the steps below the root, so limit + 1 floors in a chain are still
        // accepted and limit + 2 are not. The last row, 10000 floors, is refused only while the
        // limit stays under 9999.
        QTest::newRow("at the limit") << CSerialize::kProfonditaMassimaAlbero + 1 << true;
        QTest::newRow("one deeper") << CSerialize::kProfonditaMassimaAlbero + 2 << false;
        QTest::newRow("far deeper") << 10000 << false;
    }

    void depthIsLimited()
    {
        QFETCH(int, livelli);
        QFETCH(bool, letto);
        FinestraDocumento win;
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        const QByteArray corpo = writeBytes([&](QDataStream& o) { piano.serialize(o); });
        QByteArray bytes;
        // The nested bytes are put together in a loop from one serialized body, so no deep chain
        // of real items is needed. Each floor announces one child and the innermost none: with
        // three levels the counts are 1, 1, 0.
        for (int i = 0; i < livelli; ++i)
            bytes += writeBytes([](QDataStream& o) { o << qint32(tipoItem(TYPE_PIANI)); }) + corpo
                     + writeBytes([&](QDataStream& o) { o << qint32(i + 1 < livelli ? 1 : 0); });
        if (!letto)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*nested deeper.*")));
        Letto risultato = leggi(bytes, win);
        QCOMPARE(risultato.stato == QDataStream::Ok, letto);
        // Both ways are checked: a root for an accepted depth, null for a refused one. Deleting
        // the null pointer afterwards has no effect.
        QCOMPARE(risultato.radice != nullptr, letto);
        delete risultato.radice;
    }

    // Older files may hold Qt's own items: their records are passed and the items dropped,
    // the next sibling read in step.
    void plainItemsArePassed_data()
    {
        QPen penna(Qt::blue, 2);
        QTransform trasformazione = QTransform::fromTranslate(3, 4);
        QPainterPath percorso;
        percorso.moveTo(0, 0);
        percorso.lineTo(10, 10);
        QPixmap pixmap(3, 3);
        pixmap.fill(Qt::yellow);
        QFont carattere(QStringLiteral("DejaVu Sans"), 12);

        // A row holds the kind number and the fields of one record in stored order, without the
        // child count, which the test adds. The numbers match what Qt's own items return from
        // type(), such as 3 for QGraphicsRectItem.
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("valido");
        QTest::newRow("path") << writeBytes([&](QDataStream& o) {
            o << qint32(2) << percorso << QPointF(1, 2) << penna << trasformazione;
        }) << true;
        QTest::newRow("rectangle") << writeBytes([&](QDataStream& o) {
            o << qint32(3) << QRectF(0, 0, 5, 5) << QPointF(1, 2) << 30.0 << penna << trasformazione;
        }) << true;
        QTest::newRow("ellipse") << writeBytes([&](QDataStream& o) {
            o << qint32(4) << QRectF(0, 0, 5, 5) << QPointF(1, 2) << penna << QBrush(Qt::green) << trasformazione;
        }) << true;
        QTest::newRow("line") << writeBytes([&](QDataStream& o) {
            o << qint32(6) << QLineF(0, 0, 9, 9) << QPointF(1, 2) << penna << trasformazione;
        }) << true;
        QTest::newRow("pixmap") << writeBytes([&](QDataStream& o) {
            o << qint32(7) << QPointF(0, 1) << pixmap << QPointF(1, 2) << trasformazione << 0.5;
        }) << true;
        QTest::newRow("text") << writeBytes([&](QDataStream& o) {
            o << qint32(8) << QStringLiteral("<b>nota</b>") << 15.0 << 1.0 << QPointF(1, 2) << carattere
              << trasformazione << 1.0 << QColor(Qt::black);
        }) << true;
        QTest::newRow("simple text") << writeBytes([&](QDataStream& o) {
            o << qint32(9) << QStringLiteral("nota") << QPointF(1, 2) << penna << carattere << QPointF(0, 0) << 0.0
              << QBrush(Qt::black) << trasformazione;
        }) << true;
        // The same record as the valid ellipse except for the brush, so the texture alone decides
        // the refusal.
        QTest::newRow("ellipse with a texture brush") << writeBytes([&](QDataStream& o) {
            o << qint32(4) << QRectF(0, 0, 5, 5) << QPointF(1, 2) << penna << QBrush(pixmap) << trasformazione;
        }) << false;
        QTest::newRow("kind 5 is no record") << writeBytes([&](QDataStream& o) { o << qint32(5); }) << false;
    }

    void plainItemsArePassed()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, valido);
        FinestraDocumento win;
        CTipoSegRec segmento(QLineF(0, 0, 5, 0), nullptr, &win);
        const QByteArray bytes = pianoCon(win, {[&](QDataStream& o) {
                                                    // writeRawData adds no length in front, whereas
                                                    // streaming the QByteArray would put its size before
                                                    // the record and the reader would take that for the
                                                    // kind.
                                                    o.writeRawData(record.constData(), int(record.size()));
                                                    o << qint32(0);
                                                },
                                                albero(segmento)});
        // Any warning text will do here, since the refused rows have different causes, but one
        // must arrive.
        if (!valido)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        Letto letto = leggi(bytes, win);
        QCOMPARE(letto.stato == QDataStream::Ok, valido);
        if (!valido)
            return;
        QVERIFY(letto.tutto);
        const auto figli = letto.radice->childItems();
        // Only the segment is left: the plain item was dropped, and its record was passed to the
        // exact byte, or the segment after it could not have been read.
        QCOMPARE(figli.size(), 1);
        QCOMPARE(figli.first()->type(), tipoItem(TYPE_SEGMENTI));
        delete letto.radice;
    }
};

TAVEM_TEST(TestAlberi)

} // namespace
} // namespace tst_alberi

#include "tst_alberi.moc"
