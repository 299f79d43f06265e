// The raster image element: its record (a file format with the picture inside, read back
// under the series gates of older documents, bounded against huge and damaged pictures),
// copies and the default image, measures and labels, grips, the geometric operations,
// selection, the panel's values and the resolution helpers, painting, and the factory.
#include "app/mainwindow.h"
#include "scene/graphicsview.h"
#include "core/ctipolucrec.h"
#include "core/elementfactory.h"
#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipotxtrec.h"
#include "scene/labelgraphics.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/core/elementoprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>

#include <OgreVector.h>

#include <cmath>
#include <memory>

using namespace tavemtest;

namespace tst_image {
namespace {

// Enters the window's drawing scale and the resolution checks: at 100, a scale of 2 on the image
// corresponds to 127 dots per inch.
constexpr qreal kScalaNaturale = 100;
// Sets the size of inserted measure texts, whose expected scale is 100 / 40 = 2.5.
constexpr qreal kPixelCm = 40;

// A window with one floor in its scene, a default text, and formatters that show whole
// centimetres and square centimetres with a point.
class FinestraImmagini : public MainWindow
{
public:
    FinestraImmagini()
    {
        m_pixelCm = kPixelCm;
        // The current series is the starting point; tests that read older records lower it after
        // the window is built.
        setFileVersion(serieDocumento);
        gPOF.scalaNaturale = kScalaNaturale;
        // Separator and decimals are set on all four formatters, so the expected strings do not
        // depend on the machine's locale or on saved settings.
        for (MyFormatter* f : {&mformatLunghezza, &mformatArea, &mformatCoefficienti, &mformatCoordinate}) {
            f->setSeparatoreDecimaleUscita(QLatin1Char('.'));
            f->setNumeroDecimali(0);
        }
        mformatArea.setUnitaDiMisuraArea(MyFormatter::kcentimetri);
        // This has to follow the loop, which would otherwise put the coefficients back to 0
        // decimals; the panel test expects "127.000".
        mformatCoefficienti.setNumeroDecimali(3);
        m_defaultText = new CTipoTxtRec(nullptr, this);
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
    }
    ~FinestraImmagini() override
    {
        // Taking the floor out of the scene hands its ownership back, so it can be deleted here,
        // while the scene and the rest of MainWindow still exist. Images left on the floor are its
        // children and go with it.
        getScene()->removeItem(piano);
        delete piano;
        delete m_defaultText;
    }

    // An image of `pixmap` on the floor.
    CTipoPixmapRec* immagine(const QPixmap& pixmap)
    {
        // The floor is the parent and therefore the owner, so tests use the returned pointer
        // without deleting it. The document is a separate link that has to be set after
        // construction.
        auto* p = new CTipoPixmapRec(pixmap, piano);
        p->setMyDocument(this);
        return p;
    }

    CTipoLucRec* piano = nullptr;
};

// A picture whose left half is red and right half blue, with a green top-left pixel.
QPixmap pixmapProva(int w = 4, int h = 2)
{
    QImage immagine(w, h, QImage::Format_ARGB32);
    // Integer division places the colour border: a width of 4 gives two red and two blue columns,
    // a width of 3 gives one red and two blue.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            immagine.setPixelColor(x, y, x < w / 2 ? QColor(Qt::red) : QColor(Qt::blue));
    }
    // The one green corner breaks the symmetry between the rows, so a picture that was flipped or
    // shifted cannot compare equal.
    immagine.setPixelColor(0, 0, Qt::green);
    return QPixmap::fromImage(immagine);
}

// QImage's == also compares the pixel format, and the format a pixmap hands back depends on the
// platform. Converting both sides to one format leaves only the pixels to compare.
QImage comeImmagine(const QPixmap& p)
{
    return p.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The fields of an image record as they lie in the stream.
struct CampiImmagine {
    // The offset is zero here because a written image is compared with this record; the reading
    // test sets another value to show that it is dropped.
    QPointF offset = QPointF(0, 0);
    QPixmap pixmap = pixmapProva();
    QPointF posizione = QPointF(300, 200);
    // Rotation with unequal scales fills all four linear coefficients with different values, so a
    // swapped pair would be noticed.
    QTransform trasformazione = QTransform().rotate(30).scale(2, 3);
    double opacita = 0.7;
    double zValore = 0;
    // Differs from the black that an image has when its record holds no colour, so a value that
    // was read can be told from a default.
    QColor colore = QColor(10, 20, 30);
    qint16 categoria = 3;
    qint32 computazione = kDueSuperfici;
    QString codice = QStringLiteral("IMG1");
    // True, because an image whose record carries no lock flag ends up unlocked.
    bool bloccato = true;
};

// Builds the expected bytes field by field without calling the element's own serialize, so a
// change in the format shows up as a difference. The series selects the layout, and the reading
// window must be set to the same one.
QByteArray recordImmagine(const CampiImmagine& c, int serie = serieDocumento)
{
    return writeBytes([&](QDataStream& o) {
        // These five fields are present in each series. The offset takes 16 bytes, then come the
        // picture with its marker, 16 bytes of position, 72 of transform (nine doubles) and 8 of
        // opacity.
        o << c.offset << c.pixmap << c.posizione << c.trasformazione << c.opacita;
        // The constant is the last series without the field, hence the strict comparison: that
        // series still omits the value and the next one writes it.
        if (serie > CTipoPixmapRec::kSerieSenzaZValue)
            o << c.zValore;
        // Records of these series end here, so neither colour nor common block nor any list
        // follows.
        if (serie <= CTipoPixmapRec::kSerieSenzaColore)
            return;
        o << c.colore;
        // the common block: category, set, take-off kind, IFC class, code, print flag
        o << c.categoria << qint16(0) << c.computazione << QString() << c.codice << false;
        // The lock flag travels as the single entry of the list of booleans. A series without
        // these lists therefore cannot carry it.
        if (serie > CTipiElementi::kSerieListeBase)
            o << QList<double>() << QList<int>() << QList<bool>{c.bloccato} << QList<QString>();
        // an image's own value lists are always empty
        o << QList<double>() << QList<int>() << QList<bool>() << QList<QString>();
    });
}

// Where the picture starts in a record: after the offset (a QPointF) and the null marker.
constexpr int kInizioPng = 16 + 4;
// Inside the PNG: the header chunk's length, then the width and height.
constexpr int kLunghezzaPrimoBlocco = kInizioPng + 8;
// Sixteen bytes into the PNG: 8 of signature, 4 of chunk length and 4 of chunk type come before
// the width, and the height follows it.
constexpr int kLarghezzaPng = kInizioPng + 16;
// Width and height take 8 bytes after position 16 and the bit depth one more, which puts the
// colour type at 25.
constexpr int kTipoColorePng = kInizioPng + 25;

// Measures by streaming the picture alone and taking off the 4 bytes of the null marker that Qt
// writes in front of the PNG.
int lunghezzaPng(const CampiImmagine& c)
{
    return int(writeBytes([&](QDataStream& o) { o << c.pixmap; }).size()) - 4;
}

// Sets through the element's setters the same values that recordImmagine writes as bytes. A field
// added to CampiImmagine has to be handled in both, or the byte comparison no longer covers it.
void riempi(CTipoPixmapRec& p, const CampiImmagine& c)
{
    p.setOffset(c.offset);
    p.setPixmap(c.pixmap);
    p.setRettangoloImmagine(QRectF(0, 0, c.pixmap.width(), c.pixmap.height()));
    p.setPos(c.posizione);
    p.setTransform(c.trasformazione);
    p.setOpacity(c.opacita);
    p.setZValue(c.zValore);
    p.setColore(c.colore);
    p.setCategoria(c.categoria);
    p.setTipoDiComputazione(c.computazione);
    p.setCodice(c.codice);
    p.setBloccato(c.bloccato);
}

// Writes the bare record, without the element type in front; the factory test uses copia for the
// form that starts with the type.
QByteArray scrivi(CTipiElementi& e)
{
    return writeBytes([&](QDataStream& o) { e.serialize(o); });
}

// Hands back the stream status instead of checking it, so the same helper serves good and damaged
// records.
QDataStream::Status leggi(CTipiElementi& e, const QByteArray& bytes, bool* tutto = nullptr)
{
    return readBytes(bytes, [&](QDataStream& in) { e.deserialize(in); }, tutto);
}

// Takes the plain TYPE_ constant and converts it with tipoItem here, so callers must not convert
// it first. Only direct children are counted.
int contaFigli(const QGraphicsItem* item, int tipo)
{
    int n = 0;
    const auto figli = item->childItems();
    for (const QGraphicsItem* figlio : figli)
        n += figlio->type() == tipoItem(tipo) ? 1 : 0;
    return n;
}

// Grips are children of the image as well, so the cast filters the labels before the index is
// compared. Null means that no such label exists.
LabelGraphics* etichetta(const CTipoPixmapRec* p, int indice)
{
    const auto figli = p->childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* label = dynamic_cast<LabelGraphics*>(figlio);
        if (label && label->index() == indice)
            return label;
    }
    return nullptr;
}

// Measures the straight distance between the points, so an error in either axis counts; rotated
// positions are not exact to the last bit.
bool vicini(QPointF a, QPointF b)
{
    constexpr qreal kTolleranza = 1e-9;
    return QLineF(a, b).length() < kTolleranza;
}

class TestImage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // ---- record -------------------------------------------------------------------------

    void recordMatchesTheFormatAndReadsBack_data()
    {
        // The only difference between the rows is the reading and writing mode of the window; the
        // expected bytes are the same for both.
        QTest::addColumn<bool>("conListeFile");
        QTest::newRow("document") << false;
        QTest::newRow("floor file, object or clipboard") << true;
    }
    void recordMatchesTheFormatAndReadsBack()
    {
        QFETCH(bool, conListeFile);
        FinestraImmagini win;
        CampiImmagine c;
        CTipoPixmapRec* sorgente = win.immagine(QPixmap());
        riempi(*sorgente, c);
        // whatever the value lists held, an image writes them empty
        sorgente->listaReal = {1.5};
        sorgente->listaString = {QStringLiteral("x")};
        if (conListeFile) {
            // the image names no style: the file's index lists change nothing
            win.salvaApriOggetto = true;
            win.indiceMateriali = {3, 1};
            win.indiceSpessori = {2};
        }
        // The whole record is compared byte for byte, and the dump is there because a failed == on
        // byte arrays would not show where they differ.
        const QByteArray bytes = scrivi(*sorgente);
        QVERIFY2(bytes == recordImmagine(c), qPrintable(hexDump(bytes)));

        // From here on the record has a non-zero offset, which a reader that kept it would pass on
        // to the image.
        c.offset = QPointF(7, 8);
        // Taken before the new image exists, so that the later comparison is against the images
        // that were already on the scene.
        const qreal massimo = win.getScene()->zValueMassimo();
        CTipoPixmapRec* letto = win.immagine(QPixmap());
        bool tutto = false;
        QCOMPARE(leggi(*letto, recordImmagine(c), &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(comeImmagine(letto->pixmap()), comeImmagine(c.pixmap));
        QCOMPARE(letto->pos(), c.posizione);
        QCOMPARE(letto->transform(), c.trasformazione);
        QCOMPARE(letto->opacity(), c.opacita);
        QCOMPARE(letto->colore(), c.colore);
        QCOMPARE(letto->codice(), c.codice);
        QCOMPARE(letto->categoria(), c.categoria);
        QCOMPARE(letto->tipoDiComputazione(), int(c.computazione));
        QVERIFY(letto->bloccato());
        // the offset is dropped, the rectangles follow the picture, the image goes on top
        QCOMPARE(letto->offset(), QPointF(0, 0));
        QCOMPARE(letto->rettangoloImmagine(), QRectF(0, 0, 4, 2));
        QCOMPARE(letto->rettangoloRiferimento(), QRectF(0, 0, 4, 2));
        QVERIFY(letto->zValue() > massimo);
        // The transform just read scales by 2 and 3, yet these stored factors start again from 1:
        // reading does not derive them from the transform.
        QCOMPARE(letto->initScalaX(), 1.0);
        QCOMPARE(letto->initScalaY(), 1.0);
        QCOMPARE(letto->initAngle(), 0.0);
        QVERIFY(letto->dimensioniCollegate());
        // Two fields legitimately change on reading: the offset becomes zero and the stacking
        // value is a new one. With these adjusted, writing the image again must give the same
        // record.
        c.offset = QPointF(0, 0);
        c.zValore = letto->zValue();
        QCOMPARE(scrivi(*letto), recordImmagine(c));
    }

    void nullPictureRoundTrips()
    {
        FinestraImmagini win;
        CampiImmagine c;
        c.pixmap = QPixmap();
        // Starting from a real picture shows that the null one replaces it, instead of the old
        // picture being left in place.
        CTipoPixmapRec* letto = win.immagine(pixmapProva());
        QCOMPARE(leggi(*letto, recordImmagine(c)), QDataStream::Ok);
        QVERIFY(letto->pixmap().isNull());
        QCOMPARE(letto->rettangoloImmagine(), QRectF());
        // Measuring an image without a picture must work and give zeros.
        letto->calcolaAreaPerimetro();
        QCOMPARE(letto->area(), 0.0);
        QCOMPARE(letto->perimetro(), 0.0);
    }

    void olderSeriesAreRead_data()
    {
        // The two flags say what a record of that series can deliver: conBlocco stands for colour
        // and common block together, bloccato for the lock flag in the base lists.
        QTest::addColumn<int>("serie");
        QTest::addColumn<bool>("conBlocco");
        QTest::addColumn<bool>("bloccato");
        QTest::newRow("current") << int(serieDocumento) << true << true;
        // At 120 the common block is there but the lists are not, so the code is read while the
        // lock flag stays false.
        QTest::newRow("120: no base lists") << 120 << true << false;
        QTest::newRow("119: colour and common block") << 119 << true << false;
        QTest::newRow("118: neither colour nor block") << 118 << false << false;
        QTest::newRow("113: stacking value") << 113 << false << false;
        QTest::newRow("112: no stacking value") << 112 << false << false;
    }
    void olderSeriesAreRead()
    {
        QFETCH(int, serie);
        QFETCH(bool, conBlocco);
        QFETCH(bool, bloccato);
        FinestraImmagini win;
        // The reader picks the layout from the window's version, so it must be set before reading
        // and match the series used to build the record.
        win.setFileVersion(serie);
        CampiImmagine c;
        CTipoPixmapRec* letto = win.immagine(QPixmap());
        bool tutto = false;
        QCOMPARE(leggi(*letto, recordImmagine(c, serie), &tutto), QDataStream::Ok);
        // A gate that is off by one series would leave bytes unread or ask for too many; this
        // check and the status catch the two cases.
        QVERIFY(tutto);
        QCOMPARE(letto->pos(), c.posizione);
        QCOMPARE(letto->transform(), c.trasformazione);
        QCOMPARE(letto->opacity(), c.opacita);
        // Fields absent from the record keep their defaults: black, an empty code and unlocked.
        QCOMPARE(letto->colore(), conBlocco ? c.colore : QColor(Qt::black));
        QCOMPARE(letto->codice(), conBlocco ? c.codice : QString());
        QCOMPARE(letto->bloccato(), bloccato);
        QCOMPARE(letto->rettangoloImmagine(), QRectF(0, 0, 4, 2));
    }

    // ---- damaged and huge pictures ----------------------------------------------------------

    void damagedRecordFailsCleanly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const CampiImmagine c;
        // Each row starts from this complete record or from a copy of it, so a row has one kind of
        // damage and the bytes before it are valid.
        const QByteArray intero = recordImmagine(c);
        const int png = lunghezzaPng(c);
        const int dopoPng = kInizioPng + png;
        // position, transform, opacity and stacking value come before the colour
        const int colore = dopoPng + 16 + 72 + 8 + 8;
        // Checks the computed offset before relying on it: bytes 2 to 4 of a PNG signature spell
        // its name. If the layout moved, the rows below would damage other bytes than their titles
        // say.
        QCOMPARE(intero.mid(kInizioPng + 1, 3), QByteArray("PNG"));
        QTest::newRow("inside the offset") << intero.left(10);
        // Cuts at 18 bytes, two into the four-byte marker that follows the 16 bytes of the offset.
        QTest::newRow("inside the picture marker") << intero.left(kInizioPng - 2);
        QTest::newRow("inside the picture") << intero.left(kInizioPng + png / 2);
        // Five bytes into the 16-byte position: the picture itself is complete here, and the
        // reader must still refuse the record.
        QTest::newRow("right after the picture") << intero.left(dopoPng + 5);
        QTest::newRow("inside the colour") << intero.left(colore + 5);
        QTest::newRow("inside the common block") << intero.left(intero.size() - 10);
        // The record ends with the 4-byte count of an empty list, so even a picture and fields
        // that were read in full do not make up for one missing byte.
        QTest::newRow("last byte missing") << intero.left(intero.size() - 1);

        QByteArray nonPng = intero;
        // Overwrites exactly the eight bytes of the signature, so the length of the record and the
        // place of the later fields stay the same.
        nonPng.replace(kInizioPng, 8, QByteArray(8, 'X'));
        QTest::newRow("picture that is no PNG") << nonPng;
        QByteArray bloccoEnorme = intero;
        // The chunk now claims 2147483632 bytes, close to the largest length PNG allows and far
        // more than the record holds.
        bloccoEnorme.replace(kLunghezzaPrimoBlocco, 4, QByteArray::fromHex("7ffffff0"));
        QTest::newRow("chunk longer than the record") << bloccoEnorme;
        QByteArray enorme = intero;
        // Hexadecimal 186a0 is 100000, for width and height alike. At 4 bytes per pixel the
        // decoded picture would need about 40 GB.
        enorme.replace(kLarghezzaPng, 8, QByteArray::fromHex("000186a0000186a0"));
        QTest::newRow("picture of 100000 x 100000 pixels in a few bytes") << enorme;
        QByteArray coloreIgnoto = intero;
        // PNG defines the colour types 0, 2, 3, 4 and 6, so 5 cannot be decoded.
        coloreIgnoto[kTipoColorePng] = char(5);
        QTest::newRow("unknown colour type") << coloreIgnoto;
        QByteArray datiGuasti = intero;
        const int idat = int(datiGuasti.indexOf("IDAT"));
        // A failed search returns -1, and the loop below would then index from a wrong place.
        QVERIFY(idat > 0);
        // The compressed data begins 4 bytes after the start of the chunk's name, so this inverts
        // its first six bytes and leaves name and length intact.
        for (int i = 4; i < 10; ++i)
            datiGuasti[idat + i] = char(~datiGuasti.at(idat + i));
        QTest::newRow("picture data damaged") << datiGuasti;
    }
    void damagedRecordFailsCleanly()
    {
        QFETCH(QByteArray, bytes);
        FinestraImmagini win;
        // A 3 x 3 picture, while the record holds one of 4 x 2: size, pixels and rectangle would
        // all give away a partial take-over.
        const QPixmap prima = pixmapProva(3, 3);
        CTipoPixmapRec* letto = win.immagine(prima);
        letto->setPos(5, 6);
        letto->setColore(Qt::yellow);
        // Besides silencing the warning, this demands it: Qt Test fails the row if no warning with
        // some text is issued.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        // The checks below need the reader to collect the fields first and apply them only after
        // the whole record has proved good.
        QVERIFY(leggi(*letto, bytes) != QDataStream::Ok);
        // nothing of a damaged record is taken
        QCOMPARE(comeImmagine(letto->pixmap()), comeImmagine(prima));
        QCOMPARE(letto->pos(), QPointF(5, 6));
        QCOMPARE(letto->colore(), QColor(Qt::yellow));
        QCOMPARE(letto->rettangoloImmagine(), QRectF(0, 0, 3, 3));
        QCOMPARE(letto->transform(), QTransform());
    }

    void largePictureWithinItsDataIsRead()
    {
        // a picture beyond the decoder's memory limit that its own data justifies
        const int limite = QImageReader::allocationLimit();
        FinestraImmagini win; // a window lifts the limit as it starts
        // One megabyte, set after the window is built because the window would override it. The
        // picture of 1000 x 600 pixels at 4 bytes each needs 2.4 million bytes.
        QImageReader::setAllocationLimit(1);
        CampiImmagine c;
        c.pixmap = pixmapProva(1000, 600);
        CTipoPixmapRec* letto = win.immagine(QPixmap());
        const QDataStream::Status stato = leggi(*letto, recordImmagine(c));
        const int limiteDopo = QImageReader::allocationLimit();
        // Restored before the first check, since a failing check leaves the function at once and
        // the tests that follow would run with the limit of 1.
        QImageReader::setAllocationLimit(limite);
        QCOMPARE(stato, QDataStream::Ok);
        // Whatever the reader does to the limit in order to decode, it must leave the value it
        // found.
        QCOMPARE(limiteDopo, 1);
        QCOMPARE(letto->rettangoloImmagine(), QRectF(0, 0, 1000, 600));
        QCOMPARE(comeImmagine(letto->pixmap()), comeImmagine(c.pixmap));
    }

    // ---- copies, constructors and the default image ------------------------------------------

    void cloneCopiesTheRecordInTheCurrentFormat()
    {
        FinestraImmagini win;
        CampiImmagine c;
        CTipoPixmapRec* sorgente = win.immagine(QPixmap());
        riempi(*sorgente, c);
        // an older document and a floor file are being read meanwhile
        win.setFileVersion(CTipoPixmapRec::kSerieSenzaZValue);
        win.salvaApriOggetto = true;
        CTipoPixmapRec* copia = win.immagine(QPixmap());
        // The return value is the receiving image itself, not a new object.
        QCOMPARE(copia->clone(sorgente), copia);
        QCOMPARE(comeImmagine(copia->pixmap()), comeImmagine(c.pixmap));
        QCOMPARE(copia->pos(), c.posizione);
        QCOMPARE(copia->transform(), c.trasformazione);
        // Colour, code and lock flag do not exist in the series the window is set to, so they
        // arrive only if the copy goes through the current format.
        QCOMPARE(copia->colore(), c.colore);
        QCOMPARE(copia->codice(), c.codice);
        QVERIFY(copia->bloccato());
        // Version and file mode must be back as they were, or the document being read would go on
        // with the wrong layout.
        QCOMPARE(win.fileVersion(), CTipoPixmapRec::kSerieSenzaZValue);
        QVERIFY(win.salvaApriOggetto);

        // This element reports the type number of an image but is of another class, so checking
        // the number alone would not be enough to refuse it.
        ElementoProva altro(tipoItem(TYPE_IMMAGINI));
        QTest::ignoreMessage(QtWarningMsg, "CTipoPixmapRec::clone: the source is not an image");
        QCOMPARE(copia->clone(&altro), nullptr);
    }

    void newcloneCopiesThePictureOnly()
    {
        FinestraImmagini win;
        CTipoPixmapRec* sorgente = win.immagine(pixmapProva());
        riempi(*sorgente, CampiImmagine());
        sorgente->setFlag(QGraphicsItem::ItemIsSelectable);
        // Movable is switched off and selectable on, so the comparison of the flags below tests
        // values chosen here.
        sorgente->setFlag(QGraphicsItem::ItemIsMovable, false);
        // Scale factor, colour and labels are the counterpart: the copy must start with 1, black
        // and no labels although the source has others.
        sorgente->setInitScalaX(3);
        sorgente->addLabels();
        std::unique_ptr<CTipoPixmapRec> copia(static_cast<CTipoPixmapRec*>(sorgente->newclone()));
        QCOMPARE(copia->parentItem(), static_cast<QGraphicsItem*>(win.piano));
        QCOMPARE(copia->myDocument(), &win);
        QCOMPARE(comeImmagine(copia->pixmap()), comeImmagine(sorgente->pixmap()));
        QCOMPARE(copia->pos(), sorgente->pos());
        QCOMPARE(copia->transform(), sorgente->transform());
        QCOMPARE(copia->opacity(), sorgente->opacity());
        QCOMPARE(copia->flags(), sorgente->flags());
        QCOMPARE(copia->rettangoloImmagine(), sorgente->rettangoloImmagine());
        // Grips are asked for explicitly before they are counted.
        copia->assicuraGrip();
        QCOMPARE(contaFigli(copia.get(), TYPE_HANDLE), CTipoPixmapRec::kNumeroGrip);
        QCOMPARE(contaFigli(copia.get(), TYPE_LABEL), 0);
        QCOMPARE(copia->initScalaX(), 1.0);
        QCOMPARE(copia->colore(), QColor(Qt::black));
        QCOMPARE(copia->transformationMode(), Qt::SmoothTransformation);
        // The copy hangs from the floor, which would delete it too. Removing it from the scene
        // leaves the unique_ptr as the only owner.
        win.getScene()->removeItem(copia.get());
    }

    void constructorsSetTheirDefaults()
    {
        FinestraImmagini win;
        // Images on the stack get no parent and join no scene, so nothing else tries to delete
        // them; being declared after the window, they also go before it.
        CTipoPixmapRec daPixmap(pixmapProva(6, 3), nullptr);
        QCOMPARE(daPixmap.rettangoloImmagine(), QRectF(0, 0, 6, 3));
        QCOMPARE(daPixmap.rettangoloRiferimento(), QRectF(0, 0, 6, 3));
        QCOMPARE(daPixmap.boundingRect(), QRectF(0, 0, 6, 3));
        QCOMPARE(daPixmap.transformationMode(), Qt::SmoothTransformation);
        QVERIFY(daPixmap.flags() & QGraphicsItem::ItemSendsGeometryChanges);
        QCOMPARE(daPixmap.initScalaX(), 1.0);
        QCOMPARE(daPixmap.initAngle(), 0.0);
        QVERIFY(daPixmap.dimensioniCollegate());
        QCOMPARE(daPixmap.colore(), QColor(Qt::black));
        QCOMPARE(daPixmap.type(), tipoItem(TYPE_IMMAGINI));
        QCOMPARE(daPixmap.totalHandles(), 4);
        // an image that is not selectable picks nothing
        QVERIFY(daPixmap.shape().isEmpty());
        daPixmap.setFlag(QGraphicsItem::ItemIsSelectable);
        QCOMPARE(daPixmap.shape().boundingRect(), QRectF(0, 0, 6, 3));

        // The source is a plain Qt item, so what arrives in the copy can come only from the
        // general properties set here.
        QGraphicsPixmapItem semplice(pixmapProva());
        semplice.setOffset(1, 2);
        semplice.setPos(10, 20);
        semplice.setTransform(QTransform::fromScale(2, 2));
        semplice.setOpacity(0.5);
        semplice.setFlag(QGraphicsItem::ItemIsMovable);
        CTipoPixmapRec copia(&semplice, nullptr, &win);
        QCOMPARE(copia.offset(), QPointF(1, 2));
        QCOMPARE(copia.pos(), QPointF(10, 20));
        QCOMPARE(copia.transform(), semplice.transform());
        QCOMPARE(copia.opacity(), 0.5);
        QCOMPARE(copia.myDocument(), &win);
        // The flags are the source's plus the one for geometry changes, which the constructor adds
        // by itself.
        QCOMPARE(copia.flags(), QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemSendsGeometryChanges);
        // Unlike the constructor from a pixmap, this one leaves the image rectangle empty, so code
        // that needs measures has to set it.
        QCOMPARE(copia.rettangoloImmagine(), QRectF());

        // the window's default image is an empty image for reading, in no scene
        const CTipoPixmapRec* predefinita = win.m_defaultPixMap;
        QVERIFY(predefinita);
        QVERIFY(predefinita->pixmap().isNull());
        QCOMPARE(predefinita->myDocument(), &win);
        QCOMPARE(predefinita->scene(), nullptr);
        // The flags are compared for equality, so an extra flag fails the check just like a
        // missing one.
        const auto attesi = QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable
                            | QGraphicsItem::ItemSendsGeometryChanges;
        QCOMPARE(predefinita->flags(), attesi);
    }

    // ---- measures and labels -------------------------------------------------------------------

    void labelsShowSizeAreaAndPerimeter()
    {
        FinestraImmagini win;
        win.m_view->setScene(nullptr);  // the test's view is the scene's only one
        QGraphicsView vista(win.getScene());
        vista.setTransform(QTransform::fromScale(2, 2));
        CTipoPixmapRec* p = win.immagine(pixmapProva(100, 50));
        p->setTransform(QTransform::fromScale(2, 2));
        p->addLabels();
        // With 100 x 50 pixels at scale 2 the sides are 200 and 100: area 20000, perimeter 2 x 300
        // = 600. addLabels has computed both, as no other call does so here.
        QCOMPARE(p->area(), 20000.0);
        QCOMPARE(p->perimetro(), 600.0);
        LabelGraphics* misure = etichetta(p, CTipoPixmapRec::kEtichettaAreaPerimetro);
        LabelGraphics* base = etichetta(p, CTipoPixmapRec::kEtichettaBase);
        LabelGraphics* altezza = etichetta(p, CTipoPixmapRec::kEtichettaAltezza);
        QVERIFY(misure && base && altezza);
        QCOMPARE(misure->toPlainText(), QStringLiteral("Perimetro: 600\nArea     : 20000"));
        QCOMPARE(base->toPlainText(), QStringLiteral("200"));
        QCOMPARE(altezza->toPlainText(), QStringLiteral("100"));
        QVERIFY(!(base->flags() & QGraphicsItem::ItemIsSelectable));
        // one size on screen: undone by zoom 2 and image scale 2
        QCOMPARE(misure->transform(), QTransform::fromScale(0.25, 0.25));
        // Labels are children of the image, so positions are in unscaled pixels: (100, 0) is the
        // top right corner.
        QCOMPARE(misure->pos(), QPointF(100, 0));
        // the width centred above the top edge, the height beside the left edge reading up
        const QRectF rb = base->boundingRect();
        // The middle of the text's lower edge must meet (50, 0), the middle of the top edge. The
        // placement is read from the label's transform, not from its position.
        QVERIFY(vicini(base->transform().map(QPointF(rb.width() / 2, rb.height())), QPointF(50, 0)));
        const QRectF ra = altezza->boundingRect();
        QVERIFY(vicini(altezza->transform().map(QPointF(ra.width() / 2, ra.height())), QPointF(0, 25)));
        // The vector from the start to the end of the text line; as y grows downwards, a negative
        // y means that it reads upwards.
        const QPointF verso = altezza->transform().map(QPointF(ra.width(), 0)) - altezza->transform().map(QPointF());
        QVERIFY(verso.y() < 0 && std::abs(verso.x()) < 1e-9);

        // a second call refreshes the labels instead of doubling them
        p->setTransform(QTransform::fromScale(3, 3));
        p->addLabels();
        // The pointers taken after the first call are used again below, so the labels must be the
        // same objects and not replacements.
        QCOMPARE(contaFigli(p, TYPE_LABEL), CTipoPixmapRec::kNumeroEtichette);
        QCOMPARE(base->toPlainText(), QStringLiteral("300"));
        p->setTransform(QTransform::fromScale(1, 1));
        // After a change of the transform alone, updateLabels has to compute the measures again:
        // 100 x 50 at scale 1 gives perimeter 300 and area 5000.
        p->updateLabels();
        QCOMPARE(altezza->toPlainText(), QStringLiteral("50"));
        QCOMPARE(misure->toPlainText(), QStringLiteral("Perimetro: 300\nArea     : 5000"));
    }

    void measureTextFollowsTheTakeOffKind_data()
    {
        QTest::addColumn<int>("computazione");
        QTest::addColumn<QString>("testo");
        QTest::newRow("number: nothing") << int(kNumero) << QString();
        // For an image, length and perimeter give the same figure, the 600 around the scaled
        // rectangle.
        QTest::newRow("length") << int(kLunghezza) << QStringLiteral("600 cm");
        QTest::newRow("perimeter") << int(kPerimetro) << QStringLiteral("600 cm");
        QTest::newRow("two surfaces: doubled area") << int(kDueSuperfici) << QStringLiteral("40000 cm2");
        // This kind has no case of its own, so it shows the fallback to the simple area.
        QTest::newRow("any other: area") << int(kNiente) << QStringLiteral("20000 cm2");
    }
    void measureTextFollowsTheTakeOffKind()
    {
        QFETCH(int, computazione);
        QFETCH(QString, testo);
        FinestraImmagini win;
        CTipoPixmapRec* p = win.immagine(pixmapProva(100, 50));
        p->setTransform(QTransform::fromScale(2, 2));
        p->setPos(30, 40);
        p->setTipoDiComputazione(computazione);
        // The floor already has the image as a child, so the check is on the difference and not on
        // the total.
        const int prima = win.piano->childItems().size();
        p->inserisciTestoMisure();
        const auto figli = win.piano->childItems();
        if (testo.isEmpty()) {
            QCOMPARE(figli.size(), prima);
            return;
        }
        QCOMPARE(figli.size(), prima + 1);
        CTipoTxtRec* inserito = nullptr;
        for (QGraphicsItem* figlio : figli) {
            // Type and class are both tested, which leaves the pointer null for any child that is
            // not a text element.
            if (figlio->type() == tipoItem(TYPE_TEXT))
                inserito = dynamic_cast<CTipoTxtRec*>(figlio);
        }
        QVERIFY(inserito);
        QCOMPARE(inserito->toPlainText(), testo);
        QCOMPARE(inserito->scale(), 100 / kPixelCm);
        QCOMPARE(inserito->textInteractionFlags(), Qt::NoTextInteraction);
        QVERIFY(inserito->flags() & QGraphicsItem::ItemIsSelectable);
        // centred on the image
        const QPointF centro = inserito->mapToScene(inserito->boundingRect().center());
        // The position (30, 40) plus half of the scaled size 200 x 100 gives the centre (130, 90).
        QVERIFY(vicini(centro, QPointF(130, 90)));
    }

    // ---- grips ----------------------------------------------------------------------------------

    void gripsStandAtTheCorners()
    {
        FinestraImmagini win;
        CTipoPixmapRec* p = win.immagine(pixmapProva(10, 6));
        p->setPos(5, 5);
        p->setTransform(QTransform::fromScale(2, 2));
        p->addHandles();
        QCOMPARE(contaFigli(p, TYPE_HANDLE), 0); // made at the first selection
        // The grips are created here; the second addHandles must find them and not add four more.
        p->assicuraGrip();
        p->addHandles();
        QCOMPARE(contaFigli(p, TYPE_HANDLE), CTipoPixmapRec::kNumeroGrip);
        // Corners run from the top left through top right and bottom right to bottom left. They
        // are in the image's own pixels, so the scale of 2 does not appear in them.
        const QPointF angoli[] = {{0, 0}, {10, 0}, {10, 6}, {0, 6}};
        for (int i = 0; i < CTipoPixmapRec::kNumeroGrip; ++i) {
            QVERIFY(p->grip(i));
            QVERIFY(vicini(p->grip(i)->pos(), angoli[i]));
        }
        p->setRettangoloImmagine(QRectF(0, 0, 20, 12));
        // The grips are brought to the new rectangle by this call; grip 2 is the bottom right
        // corner and moves from (10, 6) to (20, 12).
        p->updateHandles();
        QVERIFY(vicini(p->grip(2)->pos(), QPointF(20, 12)));

        QPointer<RectHandle> primo = p->grip(0);
        p->removeHandles();
        QCOMPARE(contaFigli(p, TYPE_HANDLE), 0);
        QCOMPARE(p->grip(0), nullptr);
        // The grip is deleted later, through a posted event, and no event loop runs inside the
        // test. Sending the events by hand lets the QPointer turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(primo.isNull());
        // grips deleted behind the image's back leave no dangling pointer
        p->addHandles();
        // The traces must be on for the destructors' messages to appear. Expecting one message per
        // grip then proves that all four were really deleted.
        const tavemtest::TracceAccese tracce(QStringLiteral("tavem.scene.debug=true"));
        for (int i = 0; i < CTipoPixmapRec::kNumeroGrip; ++i)
            QTest::ignoreMessage(QtDebugMsg, "Dtor RecHandle con scene!");
        p->removeAllHandles();
        p->addHandles();
        QCOMPARE(contaFigli(p, TYPE_HANDLE), CTipoPixmapRec::kNumeroGrip);
    }

    // ---- geometric operations ------------------------------------------------------------------

    void deformingKeepsThePointInPlace_data()
    {
        QTest::addColumn<qreal>("sx");
        QTest::addColumn<qreal>("sy");
        QTest::newRow("2 x 2") << 2.0 << 2.0;
        QTest::newRow("2 x 3") << 2.0 << 3.0;
        QTest::newRow("mirror and half") << -1.0 << 0.5;
    }
    void deformingKeepsThePointInPlace()
    {
        QFETCH(qreal, sx);
        QFETCH(qreal, sy);
        FinestraImmagini win;
        CTipoPixmapRec* p = win.immagine(pixmapProva(100, 50));
        p->setPos(40, 30);
        // Qt applies the last call first, so the image is scaled along its own axes and then
        // turned by 30 degrees.
        p->setTransform(QTransform().rotate(30).scale(2, 2));
        const QPointF d(90, 120);
        // Remembers which point of the picture lies under d before the change; afterwards the same
        // picture point must still be there.
        const QPointF sullImmagine = p->mapFromScene(d);
        p->deforma(d, Ogre::Vector3::ZERO, sx, sy, 1);
        QVERIFY(vicini(p->mapToScene(sullImmagine), d));
        // The stored factor was 1 and the transform scaled by 2, yet 2 * sx is expected: the value
        // comes from the transform, not from multiplying the stored one.
        QCOMPARE(p->initScalaX(), 2 * sx);
        QCOMPARE(p->initScalaY(), 2 * sy);
        // One pixel along the width must still point at 30 degrees and have length 2 * sx, so the
        // deformation follows the image's axes and adds no shear. A negative factor reverses the
        // direction.
        QVERIFY(vicini(p->mapToScene(QPointF(1, 0)) - p->mapToScene(QPointF()),
                       QTransform().rotate(30).map(QPointF(2 * sx, 0))));
    }

    void growingKeepsTheCentre()
    {
        FinestraImmagini win;
        CTipoPixmapRec* p = win.immagine(pixmapProva(100, 50));
        p->setPos(10, 10);
        const QPointF centro = p->getCenter();
        // The centre is (60, 35) and the size goes from 100 x 50 to 150 x 25, so the box starts at
        // 60 - 75 = -15 and 35 - 12.5 = 22.5.
        p->espandiRiduci(QPointF(50, -25));
        QVERIFY(vicini(p->getCenter(), centro));
        QCOMPARE(p->getBox(), QRectF(-15, 22.5, 150, 25));
        // an empty picture has nothing to grow
        CTipoPixmapRec* vuota = win.immagine(QPixmap());
        vuota->espandiRiduci(QPointF(5, 5));
        QCOMPARE(vuota->transform(), QTransform());
    }

    void mirroringFlipsTheFootprint()
    {
        FinestraImmagini win;
        CTipoPixmapRec* p = win.immagine(pixmapProva(10, 6));
        p->setPos(20, 5);
        const QPolygonF prima = p->mapToScene(QRectF(0, 0, 10, 6));
        const QPointF d(50, 0);
        // Each x becomes 100 - x: the corner at (20, 5) must land on (80, 5). Comparing corner by
        // corner also shows a picture that was moved without being flipped.
        p->inverti(d, Ogre::Vector3::ZERO, true, false);
        const QPolygonF dopo = p->mapToScene(QRectF(0, 0, 10, 6));
        for (int i = 0; i < prima.size(); ++i)
            QVERIFY(vicini(dopo.at(i), QPointF(2 * d.x() - prima.at(i).x(), prima.at(i).y())));
        QCOMPARE(p->initScalaX(), -1.0);
        QCOMPARE(p->initScalaY(), 1.0);
        QCOMPARE(p->rettangoloRiferimento().center(), p->pos());
    }

    void rotoTranslationMovesTheFootprint()
    {
        FinestraImmagini win;
        CTipoPixmapRec* p = win.immagine(pixmapProva(10, 6));
        p->setPos(20, 5);
        p->setTransform(QTransform().rotate(10));
        // The second point acts as a shift made before the turn about the first. The corner (20,
        // 5) goes to (13, 14), is (10, 10) from p1, turns to (-10, 10), doubles to (-20, 20) and
        // ends at (-17, 24).
        const QPointF p1(3, 4), p2(-7, 9);
        constexpr qreal kAngolo = 90;
        constexpr qreal kScala = 2;
        const QTransform r = QTransform().rotate(kAngolo);
        const QPolygonF prima = p->mapToScene(QRectF(0, 0, 10, 6));
        p->rototrasla(p1, p2, kAngolo, kScala);
        const QPolygonF dopo = p->mapToScene(QRectF(0, 0, 10, 6));
        for (int i = 0; i < prima.size(); ++i)
            QVERIFY(vicini(dopo.at(i), p1 + kScala * r.map(prima.at(i) + p2 - p1)));
        QCOMPARE(p->initScalaX(), kScala);
        // The stored angle counts the turn just made, 90, and not the 10 degrees that were already
        // in the transform.
        QCOMPARE(p->initAngle(), kAngolo);
        QCOMPARE(p->rettangoloRiferimento().center(), p->pos());
    }

    void stretchMovesOnlyImagesOnOneSide_data()
    {
        QTest::addColumn<QLineF>("linea");
        QTest::addColumn<QPointF>("spostamento");
        // the image covers x 10..20, y 10..16; retreat 3, advance 5
        QTest::newRow("horizontal through it") << QLineF(0, 12, 50, 12) << QPointF(0, 0);
        // The image moves away from the line on either side: it lies above this one and goes up by
        // 3, while below the line at y = 5 it goes down by 5.
        QTest::newRow("horizontal below it") << QLineF(0, 30, 50, 30) << QPointF(0, -3);
        QTest::newRow("horizontal above it") << QLineF(0, 5, 50, 5) << QPointF(0, 5);
        QTest::newRow("vertical through it") << QLineF(15, 0, 15, 50) << QPointF(0, 0);
        QTest::newRow("vertical right of it") << QLineF(30, 0, 30, 50) << QPointF(-3, 0);
        QTest::newRow("vertical left of it") << QLineF(5, 0, 5, 50) << QPointF(5, 0);
    }
    void stretchMovesOnlyImagesOnOneSide()
    {
        QFETCH(QLineF, linea);
        QFETCH(QPointF, spostamento);
        FinestraImmagini win;
        CTipoPixmapRec* p = win.immagine(pixmapProva(10, 6));
        p->setPos(10, 10);
        // The image covers more than a point, so a line that passes between its edges must leave
        // it where it is instead of choosing a side.
        p->stretch(linea, 3, 5);
        QCOMPARE(p->pos(), QPointF(10, 10) + spostamento);
    }

    // ---- selection ---------------------------------------------------------------------------------

    void selectionKeepsTheWindowInStep()
    {
        FinestraImmagini win;
        Scene* scena = win.getScene();
        CTipoPixmapRec* p = win.immagine(pixmapProva());
        p->setFlag(QGraphicsItem::ItemIsSelectable);
        p->setZValue(5);
        // One call has to update the window's state, its selection list and the stacking value
        // together, as the checks below read all three.
        p->setSelected(true);
        QCOMPARE(win.m_statoSelezione, kImmagine);
        QCOMPARE(win.m_list_currentSelection, QList<CTipiElementi*>{p});
        QCOMPARE(p->zValue(), 5 + kzValueInAlto);
        QVERIFY(!win.aggiornaSubito3D);
        p->setSelected(false);
        QCOMPARE(win.m_statoSelezione, kNessuna);
        QVERIFY(win.m_list_currentSelection.isEmpty());
        QCOMPARE(p->zValue(), 5.0);

        // a refused selection changes nothing, the stacking value included
        scena->sceneMode = kZoomWindow;
        // A stacking value this high would show it if the refusal were treated as a deselection
        // and lowered the image.
        p->setZValue(2 * kZValueInAltoCfr);
        p->setSelected(true);
        QVERIFY(!p->isSelected());
        QCOMPARE(p->zValue(), 2 * kZValueInAltoCfr);
        QVERIFY(win.m_list_currentSelection.isEmpty());
        // a deselection cannot be held back: the window's list and the stacking follow it
        scena->sceneMode = kSelectObject;
        // The image is selected in a mode that allows it; only then does the mode change, so the
        // deselection is what meets the refusing mode.
        p->setZValue(5);
        p->setSelected(true);
        scena->sceneMode = kZoomWindow;
        p->setSelected(false);
        QVERIFY(!p->isSelected());
        QCOMPARE(p->zValue(), 5.0);
        QVERIFY(win.m_list_currentSelection.isEmpty());

        // no selection inside an object group
        scena->sceneMode = kSelectObject;
        // A test element with the type number of a group is enough here, so the refusal depends on
        // the parent's type and not on its class.
        auto* gruppo = new ElementoProva(tipoItem(TYPE_OGGETTI), win.piano);
        p->setParentItem(gruppo);
        p->setSelected(true);
        QVERIFY(!p->isSelected());
    }

    // ---- properties panel and resolution ------------------------------------------------------------

    void panelValuesOfOneImage()
    {
        FinestraImmagini win;
        CTipoPixmapRec* p = win.immagine(pixmapProva(100, 50));
        p->setFlag(QGraphicsItem::ItemIsSelectable);
        p->setTransform(QTransform().rotate(30).scale(2, 2));
        p->setPos(15, 25);
        // In floating point 0.29 * 100 is slightly below 29, so cutting off the decimals would
        // show 28; the panel must round.
        p->setOpacity(0.29);
        p->setDimensioniCollegate(false);
        QCOMPARE(CTipoPixmapRec::datiPannello(&win).tipoSelezione, QStringLiteral("default"));

        p->setSelected(true);
        const CTipoPixmapRec::DatiPannello dati = CTipoPixmapRec::datiPannello(&win);
        QCOMPARE(dati.immaginiSelezionate, 1);
        QCOMPARE(dati.immagine, p);
        QCOMPARE(dati.tipoSelezione, win.stSingola);
        // 2.54 / 2 cm per pixel x the drawing scale 100
        QCOMPARE(dati.dpiX, QStringLiteral("127.000"));
        QCOMPARE(dati.dpiY, QStringLiteral("127.000"));
        QCOMPARE(dati.base, QStringLiteral("200"));
        QCOMPARE(dati.altezza, QStringLiteral("100"));
        QCOMPARE(dati.x, QStringLiteral("15"));
        // The panel turns the sign of y, because scene coordinates grow downwards: 25 is shown as
        // -25.
        QCOMPARE(dati.y, QStringLiteral("-25"));
        // A turn of 30 degrees reads as 300 on the dial. It is taken from the transform, since the
        // stored angle was never set, hence the small tolerance.
        QVERIFY(std::abs(dati.dial - 300) < 1e-9);
        QCOMPARE(dati.trasparenza, 29);
        QVERIFY(!dati.collegati);
        // The depth is asked of the pixmap, because it depends on the platform.
        QCOMPARE(dati.info, QStringLiteral("Dim : 100x50px\nProf: %1 bit").arg(p->pixmap().depth()));

        CTipoPixmapRec* seconda = win.immagine(pixmapProva());
        seconda->setFlag(QGraphicsItem::ItemIsSelectable);
        seconda->setSelected(true);
        // The first image is still selected, as selecting an item by code does not clear the
        // others. With two there is no single image to describe, so the pointer is null.
        const CTipoPixmapRec::DatiPannello due = CTipoPixmapRec::datiPannello(&win);
        QCOMPARE(due.immaginiSelezionate, 2);
        QCOMPARE(due.immagine, nullptr);
        QVERIFY(due.tipoSelezione.isEmpty());
    }

    // A pixel goes when each of its channels lies within the tolerance of the colour's,
    // bounds included; the others keep their alpha, and a picture with no such pixel is
    // left as it was, without an alpha channel.
    void transparentColourWithinTolerance_data()
    {
        QTest::addColumn<QColor>("pixel");
        QTest::addColumn<int>("tolleranza");
        QTest::addColumn<bool>("trasparente");
        QTest::newRow("exact colour, tolerance 0") << QColor(100, 100, 100) << 0 << true;
        // The colour sought is 100 in each channel, so 110 and 90 are both exactly 10 away, one on
        // either side.
        QTest::newRow("every channel at the bound") << QColor(110, 90, 110) << 10 << true;
        QTest::newRow("one channel past the bound") << QColor(110, 90, 111) << 10 << false;
        // Green and blue are 100 away and within 125, but red is 150 away; one channel is enough
        // to keep the pixel.
        QTest::newRow("far colour, wide tolerance") << QColor(250, 0, 0) << 125 << false;
    }

    void transparentColourWithinTolerance()
    {
        QFETCH(QColor, pixel);
        QFETCH(int, tolleranza);
        QFETCH(bool, trasparente);
        // The format has no alpha channel, so finding one afterwards shows that the picture was
        // converted.
        QImage figura(2, 1, QImage::Format_RGB32);
        figura.setPixelColor(0, 0, pixel);
        // White is 155 away from the colour in each channel, beyond the widest tolerance used, so
        // this pixel must survive in all rows.
        figura.setPixelColor(1, 0, QColor(Qt::white));
        const QImage prima = figura;
        // The picture is changed in place, and the result says whether any pixel became
        // transparent.
        QCOMPARE(utility::creaTrasparenzaImmegine(figura, QColor(100, 100, 100), tolleranza), trasparente);
        if (!trasparente) {
            QCOMPARE(figura, prima);
            QVERIFY(!figura.hasAlphaChannel());
            return;
        }
        QVERIFY(figura.hasAlphaChannel());
        QCOMPARE(figura.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(figura.pixelColor(1, 0), QColor(Qt::white));
    }

    void resolutionsNeverDivideByZero_data()
    {
        QTest::addColumn<int>("puntiPerMetro");
        QTest::addColumn<qreal>("perCentimetro");
        QTest::newRow("10000 per metre") << 10000 << 100.0;
        // The division is a whole one: 5906 / 100 gives 59, not 59.06.
        QTest::newRow("150 dpi") << 5906 << 59.0;
        QTest::newRow("exactly one per centimetre") << 100 << 1.0;
        // Here the whole division gives 0, which could not be divided by later, so the reserve
        // resolution is used instead.
        QTest::newRow("below one per centimetre") << 99 << CTipoPixmapRec::kDpiRiserva / 2.54;
        QTest::newRow("none") << 0 << CTipoPixmapRec::kDpiRiserva / 2.54;
        // A negative value would give a negative scale and so a mirrored image; it takes the
        // reserve as well.
        QTest::newRow("negative") << -3937 << CTipoPixmapRec::kDpiRiserva / 2.54;
    }
    void resolutionsNeverDivideByZero()
    {
        QFETCH(int, puntiPerMetro);
        QFETCH(qreal, perCentimetro);
        QCOMPARE(CTipoPixmapRec::puntiPerCentimetro(puntiPerMetro), perCentimetro);
    }

    void scaleFromResolutionAndBack()
    {
        // Centimetres per pixel are 2.54 / dpi times the drawing scale: 2.54 / 254 = 0.01 at scale
        // 1, and 2.54 / 127 * 100 = 2 at 1:100.
        QCOMPARE(CTipoPixmapRec::scalaDaDpi(254, 1), 0.01);
        QCOMPARE(CTipoPixmapRec::scalaDaDpi(127, kScalaNaturale), 2.0);
        QCOMPARE(CTipoPixmapRec::scalaDaDpi(0, 1), 2.54 / CTipoPixmapRec::kDpiRiserva);
        QCOMPARE(CTipoPixmapRec::dpiDaScala(2, kScalaNaturale), 127.0);
        // A scale of zero has no resolution, and the answer is 0 instead of a division by zero.
        QCOMPARE(CTipoPixmapRec::dpiDaScala(0, kScalaNaturale), 0.0);
    }

    // ---- painting ------------------------------------------------------------------------------------

    void paintsAtItsResolution()
    {
        FinestraImmagini win;
        const QPixmap sorgente = pixmapProva(20, 10);
        // A plain Qt scene holds nothing but this image, so no floor or other element can colour
        // the pixels compared below.
        QGraphicsScene scena;
        auto* p = new CTipoPixmapRec(sorgente, nullptr);
        p->setMyDocument(&win);
        // 127 dots per inch at 1:100: two centimetres of plan per pixel
        const qreal s = CTipoPixmapRec::scalaDaDpi(127, kScalaNaturale);
        // The stored factors and the transform are set separately, so both get the same value
        // here.
        p->setInitScalaX(s);
        p->setInitScalaY(s);
        p->setTransform(QTransform::fromScale(s, s));
        scena.addItem(p);
        QCOMPARE(p->getBox(), QRectF(0, 0, 40, 20));

        // Drawing 40 x 20 scene units on 20 x 10 pixels undoes the scale of 2. Each pixel of the
        // picture falls on one pixel of the result, which allows an exact comparison.
        QImage resa(20, 10, QImage::Format_ARGB32);
        resa.fill(Qt::white);
        {
            // The inner block ends the painter before the image it draws on is read.
            QPainter pittore(&resa);
            scena.render(&pittore, QRectF(0, 0, 20, 10), QRectF(0, 0, 40, 20), Qt::IgnoreAspectRatio);
        }
        QCOMPARE(resa, comeImmagine(sorgente));

        // selected: a dark red frame just outside the picture's right and bottom edges
        // (the measure labels a selection brings are kept off the picture: they would
        // cover the frame)
        win.gPOE.informazioniContastuali = false;
        // Qt ignores setSelected on an item that is not selectable, so the flag comes first.
        p->setFlag(QGraphicsItem::ItemIsSelectable);
        p->setSelected(true);
        // One pixel per scene unit, with a margin of 4 beyond the picture's 40 x 20 to see what is
        // drawn outside it.
        QImage cornice(44, 24, QImage::Format_ARGB32);
        cornice.fill(Qt::white);
        {
            QPainter pittore(&cornice);
            scena.render(&pittore, QRectF(0, 0, 44, 24), QRectF(0, 0, 44, 24), Qt::IgnoreAspectRatio);
        }
        // The picture fills columns 0..39 and rows 0..19, so column 40 and row 20 are the first
        // ones outside; (42, 22) must already be past the frame.
        QCOMPARE(cornice.pixelColor(40, 10), QColor(Qt::darkRed));
        QCOMPARE(cornice.pixelColor(20, 20), QColor(Qt::darkRed));
        QCOMPARE(cornice.pixelColor(42, 22), QColor(Qt::white));
        // The image goes before the scene and the window do, as it still points to the window as
        // its document.
        scena.removeItem(p);
        delete p;
    }

    // ---- the floor factory -------------------------------------------------------------------------

    void readsBackThroughTheFloorFactory()
    {
        FinestraImmagini win;
        CTipoPixmapRec* sorgente = win.immagine(QPixmap());
        riempi(*sorgente, CampiImmagine());
        // This form begins with the element type, which the reading side takes off first and uses
        // to choose what the factory creates.
        const QByteArray bytes = writeBytes([&](QDataStream& o) { sorgente->copia(o); });
        CTipiElementi* letto = nullptr;
        bool tutto = false;
        QCOMPARE(readBytes(bytes,
                           [&](QDataStream& in) {
                               qint32 tipo = 0;
                               in >> tipo;
                               letto = ElementFactory::instance().leggiElemento(tipo, win.piano, in);
                           },
                           &tutto),
                 QDataStream::Ok);
        QVERIFY(tutto);
        auto* immagine = dynamic_cast<CTipoPixmapRec*>(letto);
        QVERIFY(immagine);
        // The factory itself must attach the new element to the floor and give it the document;
        // the test does neither.
        QCOMPARE(immagine->parentItem(), static_cast<QGraphicsItem*>(win.piano));
        QCOMPARE(immagine->myDocument(), &win);
        immagine->assicuraGrip();
        QCOMPARE(contaFigli(immagine, TYPE_HANDLE), CTipoPixmapRec::kNumeroGrip);
        QCOMPARE(comeImmagine(immagine->pixmap()), comeImmagine(sorgente->pixmap()));

        // Counted before the failing read: an element created and then given up must not stay on
        // the floor.
        const int figli = win.piano->childItems().size();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        QVERIFY(readBytes(bytes.left(bytes.size() / 2), [&](QDataStream& in) {
                    qint32 tipo = 0;
                    in >> tipo;
                    // A failure here leaves only the lambda, so the checks after it still run.
                    QCOMPARE(ElementFactory::instance().leggiElemento(tipo, win.piano, in), nullptr);
                }) != QDataStream::Ok);
        QCOMPARE(win.piano->childItems().size(), figli);
    }
};

TAVEM_TEST(TestImage)

} // namespace
} // namespace tst_image

#include "tst_image.moc"
