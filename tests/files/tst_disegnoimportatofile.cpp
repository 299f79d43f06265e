// An imported drawing through every store that carries it: documents, floor files and
// the clipboard, field by field; the record's layout by series; damaged records.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "document/cserialize.h"
#include "document/recordappunti.h"
#include "elements/ctiposegrec.h"
#include "scene/dxfgraphicsitem.h"
#include "tests/files/filedocumento.h"
#include "tests/files/finestradocumento.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QDataStream>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <OgreVector.h>

using namespace tavemtest;

namespace tst_disegnoimportatofile {
namespace {

// A drawing of two layers, "Muri" with two segments and "Vuoto" with none, moved,
// stretched, faded and marked for 3D, so that no field is at its default.
DXFGraphicsItem* disegnoDiProva(FinestraDocumento& win, CTipoLucRec* piano)
{
    // The floor is passed as parent, so the drawing belongs to it and the pointer returned stays
    // good only as long as the floor does.
    auto* disegno = new DXFGraphicsItem(piano);
    disegno->setMyDocument(&win);
    disegno->setRect(QRectF(-100, -50, 200, 100));
    disegno->setRettangoloRiferimento(QRectF(-100, -50, 200, 100));
    disegno->setPos(300, 200);
    auto* muri = new CTipoLucRec(disegno);
    muri->setMyDocument(&win);
    muri->setNomeLuc(QStringLiteral("Muri"));
    win.segmento(muri, QLineF(0, 0, 100, 0));
    win.segmento(muri, QLineF(0, 0, 0, 80));
    auto* vuoto = new CTipoLucRec(disegno);
    vuoto->setMyDocument(&win);
    vuoto->setNomeLuc(QStringLiteral("Vuoto"));
    // The stretch comes after the layers are in place. Its factors 2 and 3 differ from each other
    // and from 1, so a reader that mixes up the two axes, or leaves them at their default, fails
    // in confronta.
    disegno->deforma(QPointF(300, 200), Ogre::Vector3(0, 0, 0), 2, 3, 1);
    disegno->setTesto(QStringLiteral("nota"));
    disegno->setVisibility3D(true);
    disegno->setOpacity(0.5);
    disegno->setZValue(-40);
    return disegno;
}

// The layers' names in order, each with the scene lines of its segments.
QStringList contenuto(const DXFGraphicsItem& disegno)
{
    QStringList righe;
    // Qt gives children in stacking order, so two lists are equal only if layers and segments also
    // kept their order.
    for (QGraphicsItem* figlio : disegno.childItems()) {
        auto* layer = dynamic_cast<CTipoLucRec*>(figlio);
        if (!layer)
            continue;
        // The name goes in before the segments are looked at, so an empty layer still leaves a
        // trace. The test drawing gives four entries: "Muri", its two lines, and "Vuoto".
        righe << layer->getNomeLuc();
        for (QGraphicsItem* elemento : layer->childItems()) {
            if (auto* segmento = dynamic_cast<CTipoSegRec*>(elemento)) {
                // Scene coordinates take in the placement of the segment, its layer and the
                // drawing, so a shift at any of these levels shows up.
                const QLineF l(segmento->mapToScene(segmento->line().p1()),
                               segmento->mapToScene(segmento->line().p2()));
                // The numbers are written with six significant digits, which hides the rounding
                // noise of the mappings.
                righe << QStringLiteral("  %1,%2 %3,%4").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
            }
        }
    }
    return righe;
}

// A failing check returns from this function only, not from the test that called it: put nothing
// after the call that relies on the drawings being equal.
void confronta(const DXFGraphicsItem& letto, const DXFGraphicsItem& scritto)
{
    QCOMPARE(letto.scalaX(), scritto.scalaX());
    QCOMPARE(letto.scalaY(), scritto.scalaY());
    QCOMPARE(letto.rettangoloRiferimento(), scritto.rettangoloRiferimento());
    QCOMPARE(letto.rettangoloCorrente(), scritto.rettangoloCorrente());
    QCOMPARE(letto.rect(), scritto.rect());
    QCOMPARE(letto.pos(), scritto.pos());
    QCOMPARE(letto.transform(), scritto.transform());
    QCOMPARE(letto.opacity(), scritto.opacity());
    QCOMPARE(letto.testo(), scritto.testo());
    QCOMPARE(letto.visibility3D(), scritto.visibility3D());
    QCOMPARE(contenuto(letto), contenuto(scritto));
    // Not the stored z: the drawing read goes on top.
    QVERIFY(letto.zValue() != scritto.zValue());
}

// Searches the whole scene, nested items included, and gives nullptr when there is no live
// drawing; callers must check before using the result.
DXFGraphicsItem* trovaDisegno(QGraphicsScene* scena)
{
    for (QGraphicsItem* item : scena->items()) {
        if (auto* disegno = dynamic_cast<DXFGraphicsItem*>(item); disegno && !disegno->deletedLuc())
            return disegno;
    }
    return nullptr;
}

// A record laid out by hand as series up to 120 have it: no children, and the
// opacity only when `conOpacita`.
QByteArray recordSenzaFigli(bool conOpacita)
{
    // The stream holds no field names, so order and types are the layout. Values of the same type
    // differ on purpose: a reader that took the first point for the position would give (4, 5),
    // while the tests expect (40, 50).
    return writeBytes([&](QDataStream& o) {
        o << DXFGraphicsItem::kMarcatoreRecord << 15.0 << 2.0 << 3.0;
        o << QRectF(0, 0, 10, 20) << QRectF(1, 1, 8, 18) << QRectF(-5, -10, 10, 20);
        o << QPointF(4, 5) << QTransform() << QPointF(40, 50) << QTransform::fromScale(2, 3);
        o << 1.0 << 2.0 << 3.0 << 4.0 << false;
        // The opacity has no marker of its own in the stream. Only the document's series tells the
        // reader whether these bytes are there.
        if (conOpacita)
            o << 0.25;
        // The child count comes first. damagedRecordsAddNothing finds this place by looking for
        // the count and 77.0 together, so a change to either must be made there too.
        o << qint32(0) << 77.0 << QStringLiteral("testo");
        // The element base block before series 121: no lists of its own.
        o << qint16(0) << qint16(0) << qint32(0) << QString() << QString() << false;
        // This is the one true in the hand-written fields, and opacityFollowsTheSeries expects to
        // find it again as visibility3D().
        o << QList<double>() << QList<int>() << QList<bool>({true}) << QList<QString>();
    });
}

class TestDisegnoImportatoFile : public QObject
{
    Q_OBJECT

private slots:
    void storesKeepTheDrawing_data()
    {
        QTest::addColumn<QString>("via");
        QTest::newRow("document") << QStringLiteral("document");
        QTest::newRow("floor file") << QStringLiteral("floor file");
        QTest::newRow("clipboard") << QStringLiteral("clipboard");
    }

    void storesKeepTheDrawing()
    {
        QFETCH(QString, via);
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("d"));
        FinestraDocumento win;
        CTipoLucRec* piano = win.nuovoPiano(QStringLiteral("Terra"));
        DXFGraphicsItem* scritto = disegnoDiProva(win, piano);

        // Reading goes into a second window, so what is found there can only have come through the
        // store.
        FinestraDocumento destinazione;
        destinazione.nuovoPiano(QStringLiteral("Attivo"));
        DXFGraphicsItem* letto = nullptr;
        // Declared outside the branches because the clipboard's element is reached through it and
        // is still compared after they end.
        recordAppunti::Lettura lettura;
        if (via == QLatin1String("document")) {
            QVERIFY(CSerialize::saveGraphics(percorso, &win));
            QVERIFY(destinazione.loadFile(percorso));
            letto = trovaDisegno(destinazione.getScene());
        } else if (via == QLatin1String("floor file")) {
            QVERIFY(CSerialize::saveLayer(percorso, 0, &win));
            QVERIFY(CSerialize::loadLayer(percorso, destinazione.getScene()));
            letto = trovaDisegno(destinazione.getScene());
        } else {
            const QByteArray dati = recordAppunti::scrivi(&win, {scritto}, {scritto});
            QVERIFY(!dati.isEmpty());
            QVERIFY(recordAppunti::leggi(dati, &destinazione, lettura));
            // This check also guards front() below, which must not be called on an empty list.
            QCOMPARE(lettura.voci.size(), std::size_t(1));
            letto = dynamic_cast<DXFGraphicsItem*>(lettura.voci.front().elemento);
        }
        QVERIFY(letto);
        confronta(*letto, *scritto);
        QCOMPARE(prompter.messaggi, QStringList());
    }

    void opacityFollowsTheSeries_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<bool>("conOpacita");
        QTest::addColumn<qreal>("opacita");
        // The two rows stand on either side of the gate. Without a stored value the drawing keeps
        // 1.0, Qt's default opacity.
        QTest::newRow("series 111: none stored") << 111 << false << 1.0;
        QTest::newRow("series 112: stored") << 112 << true << 0.25;
    }

    void opacityFollowsTheSeries()
    {
        QFETCH(int, serie);
        QFETCH(bool, conOpacita);
        QFETCH(qreal, opacita);
        FinestraDocumento win;
        // The series is set before the record is read, since deserialize is handed nothing but the
        // stream.
        win.setFileVersion(serie);
        DXFGraphicsItem disegno(nullptr);
        disegno.setMyDocument(&win);
        QByteArray bytes = recordSenzaFigli(conOpacita);
        QDataStream in(&bytes, QIODevice::ReadOnly);
        disegno.deserialize(in);
        QCOMPARE(in.status(), QDataStream::Ok);
        // Ok together with atEnd proves that the gate took the right number of bytes. A reader
        // expecting an opacity in series 111 would swallow the child count and half of 77.0, and
        // then run short.
        QVERIFY(in.atEnd());
        QCOMPARE(disegno.opacity(), opacita);
        QCOMPARE(disegno.scalaX(), 2.0);
        QCOMPARE(disegno.scalaY(), 3.0);
        QCOMPARE(disegno.rect(), QRectF(-5, -10, 10, 20));
        QCOMPARE(disegno.pos(), QPointF(40, 50));
        QCOMPARE(disegno.transform(), QTransform::fromScale(2, 3));
        QCOMPARE(disegno.testo(), QStringLiteral("testo"));
        QVERIFY(disegno.visibility3D());
    }

    void damagedRecordsAddNothing_data()
    {
        QTest::addColumn<int>("tipoFiglio");
        QTest::addColumn<qint32>("conteggio");
        QTest::addColumn<QString>("avviso");
        const QString estraneo = QStringLiteral("Damaged imported drawing: an element of kind %1 cannot be part of it");
        QTest::newRow("a camera") << tipoItem(TYPE_CAMERA) << qint32(2) << estraneo.arg(tipoItem(TYPE_CAMERA));
        QTest::newRow("a nested drawing") << tipoItem(TYPE_DXFGRAPHICITEM) << qint32(2)
                                          << estraneo.arg(tipoItem(TYPE_DXFGRAPHICITEM));
        QTest::newRow("an unknown kind") << tipoItem(99) << qint32(2) << estraneo.arg(tipoItem(99));
        // Here the kind is a valid one and the count alone is wrong: a million children cannot fit
        // in the few bytes that follow.
        QTest::newRow("more children than bytes")
            << tipoItem(TYPE_PIANI) << qint32(1000000) << QStringLiteral("1000000 imported drawing children announced");
    }

    // A layer with a segment is read whole, then the next child is refused: the record
    // is refused with a message saying why, and the layer read is taken away again.
    void damagedRecordsAddNothing()
    {
        QFETCH(int, tipoFiglio);
        QFETCH(qint32, conteggio);
        QFETCH(QString, avviso);
        FinestraDocumento win;
        CTipoLucRec* piano = win.nuovoPiano(QStringLiteral("Terra"));
        CTipoLucRec layer;
        layer.setMyDocument(&win);
        win.segmento(&layer, QLineF(0, 0, 100, 0));
        const QByteArray completo = recordSenzaFigli(true);
        // The pattern needs 77.0 as well as the zero count, because four zero bytes in a row
        // already occur in the rectangles before it.
        const QByteArray coda = writeBytes([](QDataStream& o) { o << qint32(0) << 77.0; });
        QByteArray guasto = completo.left(completo.indexOf(coda));
        guasto += writeBytes([&](QDataStream& o) {
            o << conteggio << qint32(tipoItem(TYPE_PIANI));
            layer.serializeLuc(o);
            // The record stops right after this kind number, so the refusal has to come from the
            // number itself and not from the child's data.
            o << qint32(tipoFiglio);
        });

        // Declared after the window, so it is destroyed first and leaves its floor; otherwise the
        // floor would delete an object that lives on the stack.
        DXFGraphicsItem disegno(piano);
        disegno.setMyDocument(&win);
        // Counted with the empty drawing already there, so any difference afterwards is something
        // the failed read left behind.
        const qsizetype prima = win.getScene()->items().size();
        // The test also fails if this warning never comes. The expression is not anchored, so a
        // row may give just a part of the message.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(avviso)));
        QDataStream in(&guasto, QIODevice::ReadOnly);
        disegno.deserialize(in);
        // The status must be corrupt data and not a read past the end: the reader has to notice
        // the damage before it runs out of bytes.
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
        QVERIFY(disegno.childItems().isEmpty());
        QCOMPARE(win.getScene()->items().size(), prima);
    }
};

TAVEM_TEST(TestDisegnoImportatoFile)

} // namespace
} // namespace tst_disegnoimportatofile

#include "tst_disegnoimportatofile.moc"
