// The circle and ellipse element: its record (a file format, read back under the series
// gates of older documents, with the style indexes of floor files, objects and the
// clipboard), copies and the default circle, measures and labels, grips, the panel's
// values, the solid's elevations and the painting.
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiposegrec.h"
#include "scene/labelgraphics.h"
#include "scene/myarcgraphicitem.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/core/elementoprova.h"
#include "tests/core/finestracurve.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace tavemtest;
using namespace curvetest;

namespace tst_ellipse {
namespace {

// The fields of an ellipse record as they lie in the stream.
struct CampiEllisse {
    // The rectangle is centred on the origin and its half sides are the two radii below: 80 / 2 =
    // 40 and 40 / 2 = 20. A test that changes one of the three by hand has to keep them in step.
    QRectF rettangolo = QRectF(-40, -20, 80, 40);
    QPointF posizione = QPointF(300, 200);
    double z = 0;
    double raggio = 40;
    double raggio2 = 20;
    QPointF centro = QPointF(0, 0);
    QString codice = QStringLiteral("E1");
    QPen penna = pennaUsuale();
    QColor coloreBrush = QColor(1, 2, 3);
    QColor area = QColor(10, 20, 30);
    QTransform trasformazione = QTransform().rotate(30);
    // Written like the other fields, but an ellipse that is read gets a new stacking value. Tests
    // that write a read ellipse again must first copy its zValue() here.
    double zValore = 0;
    bool collega = true;
    double altezza = 150;
    double quota = 20;
    double opacita = 0.7;
    // The three style indexes and the fill's are table indexes in a document, and positions in the
    // file's own lists in floor files, objects and the clipboard. Several defaults here differ
    // from those of a new ellipse (thickness 3 against 1, a cylinder against the flat kind), so a
    // field that is skipped shows up in a comparison.
    qint32 tipoLinea = 1;
    qint32 spessore = 3;
    qint32 tipo3D = cilindro;
    qint32 materiale = 2;
    qint32 fillIndice = 1;
    qint32 fillTipo = bitmap;
    bool bloccato = true;
    // In order: visible borders, opaque background, hidden in print, bevel. A record may hold
    // fewer flags, but riempi() reads all four.
    QList<bool> flag = {false, true, true, true};
};

// The ellipse's own fields, written field by field as the format defines them, at
// series `serie`; the code starts at byte kPrimaDelCodice.
constexpr int kPrimaDelCodice = 88;
// This is the expected layout written independently of serialize(), so a change to the order or
// type of a field in the element shows as a byte difference. The offset 88 is the sum of what
// precedes the code: 32 bytes of rectangle, 16 of position, three doubles (24) and 16 of centre.
QByteArray campiPropri(const CampiEllisse& c, int serie = serieDocumento)
{
    return writeBytes([&](QDataStream& o) {
        o << c.rettangolo << c.posizione << c.z << c.raggio << c.raggio2 << c.centro << c.codice << c.penna
          << QPixmap() << c.coloreBrush << c.area << c.trasformazione << c.zValore << c.collega << c.altezza
          << c.quota;
        // The opacity exists only in later series and sits in the middle of the record. A reader
        // that got the gate wrong would take its eight bytes for the line type and the thickness,
        // and misread all that follows.
        if (serie > CTipoEllisseRec::kSerieSenzaOpacita)
            o << c.opacita;
        o << c.tipoLinea << c.spessore << c.tipo3D << c.materiale << c.fillIndice << c.fillTipo;
    });
}

// The common block up to the element's value lists.
QByteArray testaBlocco(const CampiEllisse& c, int serie = serieDocumento)
{
    return writeBytes([&](QDataStream& o) {
        // category, set, take-off kind, IFC class, code, print flag
        o << qint16(0) << qint16(0) << qint32(kNiente) << QStringLiteral("IfcMember") << c.codice << false;
        // The lock is the only value in the base lists. Older series have none of these four
        // lists, so an ellipse read from them comes out unlocked whatever `c` says.
        if (serie > CTipiElementi::kSerieListeBase)
            o << QList<double>() << QList<int>() << QList<bool>{c.bloccato} << QList<QString>();
    });
}

// The order is fixed: own fields, common block, then the element's four value lists, of which only
// the flags are filled. The code is written twice, once among the own fields and once in the
// common block.
QByteArray recordEllisse(const CampiEllisse& c, int serie = serieDocumento)
{
    return campiPropri(c, serie) + testaBlocco(c, serie)
           + writeBytes([&](QDataStream& o) { o << QList<double>() << QList<int>() << c.flag << QList<QString>(); });
}

// An ellipse holding the fields of `c` (with table indexes as `c` names them).
void riempi(CTipoEllisseRec& e, MainWindow& win, const CampiEllisse& c)
{
    e.setRect(c.rettangolo);
    e.setPos(c.posizione);
    e.setRadius1(c.raggio);
    e.setRadius2(c.raggio2);
    e.setCenter(c.centro);
    e.setCodice(c.codice);
    // The pen goes in before the line type and thickness, whose setters may touch it. For this
    // reason the tests that compare bytes take the pen back from the filled ellipse before
    // building the expected record.
    e.setPen(c.penna);
    e.setBrush(QBrush(c.coloreBrush));
    e.setColoreArea(c.area);
    e.setTransform(c.trasformazione);
    e.setZValue(c.zValore);
    e.setCollegaRaggi(c.collega);
    e.setAltezza(c.altezza);
    e.setQuota(c.quota);
    e.setOpacity(c.opacita);
    e.setTipoLineaInex(c.tipoLinea);
    e.setPenSpessore(c.spessore);
    e.setTipo3D(c.tipo3D);
    e.setMateriale(win.materiale.at(c.materiale));
    e.setIndexFill(c.fillIndice, typefill(c.fillTipo));
    e.setBloccato(c.bloccato);
    e.bordiVisibili = c.flag.at(0);
    e.setSfondoOpaco(c.flag.at(1));
    e.setInvisibileInStampa(c.flag.at(2));
    e.setSmussa(c.flag.at(3));
}

QByteArray scrivi(CTipiElementi& e)
{
    return writeBytes([&](QDataStream& o) { e.serialize(o); });
}

// QDataStream stays Ok when bytes are left over, so the status alone would not reveal a reader
// that stops early. Tests that care pass `tutto` as well and require it to be true.
QDataStream::Status leggi(CTipiElementi& e, const QByteArray& bytes, bool* tutto = nullptr)
{
    return readBytes(bytes, [&](QDataStream& in) { e.deserialize(in); }, tutto);
}

// Everything a copy must carry over.
void confrontaCopia(CTipoEllisseRec& copia, CTipoEllisseRec& originale)
{
    QCOMPARE(copia.rect(), originale.rect());
    QCOMPARE(copia.pos(), originale.pos());
    QCOMPARE(copia.radius(), originale.radius());
    QCOMPARE(copia.radius2(), originale.radius2());
    QCOMPARE(copia.pen(), originale.pen());
    QCOMPARE(copia.coloreArea(), originale.coloreArea());
    QCOMPARE(copia.opacity(), originale.opacity());
    QCOMPARE(copia.transform(), originale.transform());
    QCOMPARE(copia.tipoLineaIndex(), originale.tipoLineaIndex());
    QCOMPARE(copia.spessore(), originale.spessore());
    QCOMPARE(copia.materiale(), originale.materiale());
    QCOMPARE(copia.fill(), originale.fill());
    QCOMPARE(copia.quota(), originale.quota());
    QCOMPARE(copia.altezza(), originale.altezza());
    QCOMPARE(copia.tipo3D(), originale.tipo3D());
    QCOMPARE(copia.collegaRaggi(), originale.collegaRaggi());
    QCOMPARE(copia.smussa(), originale.smussa());
    QCOMPARE(copia.bordiVisibili, originale.bordiVisibili);
    QCOMPARE(copia.sfondoOpaco(), originale.sfondoOpaco());
    QCOMPARE(copia.invisibileInStamoa(), originale.invisibileInStamoa());
    QCOMPARE(copia.codice(), originale.codice());
}

// The labels of an ellipse, by their kind.
QString testoEtichetta(CTipoEllisseRec& e, int indice)
{
    const auto figli = e.childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* etichetta = dynamic_cast<LabelGraphics*>(figlio);
        if (etichetta && etichetta->index() == indice)
            return etichetta->toPlainText();
    }
    return QString();
}

// Counts direct children only, by their type(), which tells labels from grips.
int contaFigli(const QGraphicsItem& item, int tipo)
{
    int n = 0;
    const auto figli = item.childItems();
    for (const QGraphicsItem* figlio : figli)
        n += figlio->type() == tipo ? 1 : 0;
    return n;
}

RectHandle* grip(CTipoEllisseRec& e, int indice)
{
    return e.getIndexHandle(indice);
}

// QtTest runs a slot once for each row of its _data twin. The window is declared before the
// elements that point to it, so it is destroyed after them; keep that order in new tests. Q_OBJECT
// in a .cpp file is also why the .moc file is included at the end.
class TestEllipse : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // ---- record -------------------------------------------------------------------------

    void recordMatchesTheFormatAndReadsBack()
    {
        FinestraCurve win;
        CampiEllisse c;
        CTipoEllisseRec sorgente(nullptr, &win);
        riempi(sorgente, win, c);
        // The expected record takes the pen as the ellipse holds it after all the setters of
        // riempi() have run.
        c.penna = sorgente.pen();
        const QByteArray bytes = scrivi(sorgente);
        QVERIFY2(bytes == recordEllisse(c), qPrintable(hexDump(bytes)));

        // The second half reads a record built by hand, not the bytes just written, so that an
        // error made alike by the writer and the reader cannot cancel itself out.
        c.z = 12.5;
        CTipoEllisseRec letta(nullptr, &win);
        bool tutto = false;
        QCOMPARE(leggi(letta, recordEllisse(c), &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        confrontaCopia(letta, sorgente);
        QCOMPARE(letta.z(), 12.5);
        QCOMPARE(letta.brush().color(), c.coloreBrush);
        QCOMPARE(letta.fill(), win.bitmapFill.at(1));
        QVERIFY(letta.bloccato());
        // the stored stacking value is replaced by the next one of the scene
        QVERIFY(letta.zValue() > 0);
        // With the new stacking value put into the expected record, writing the read ellipse again
        // must give the same bytes, 12.5 included.
        c.zValore = letta.zValue();
        QCOMPARE(scrivi(letta), recordEllisse(c));
    }

    void olderSeriesAreRead_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<double>("opacita");
        QTest::addColumn<bool>("bloccato");
        // The rows stand on both sides of each gate: 111 is the last series without opacity and
        // 112 the first with it, while 120 still lacks the base lists that the current series has.
        // An opacity that is not stored is read as 1, fully opaque.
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
        // The window's file version is what the reader's gates look at, so it must be set before
        // reading and must match the series the record is built with.
        win.setFileVersion(serie);
        CampiEllisse c;
        CTipoEllisseRec letta(nullptr, &win);
        bool tutto = false;
        QCOMPARE(leggi(letta, recordEllisse(c, serie), &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letta.opacity(), opacita);
        QCOMPARE(letta.bloccato(), bloccato);
        QCOMPARE(letta.rect(), c.rettangolo);
        QCOMPARE(letta.altezza(), 150.0);
        QCOMPARE(letta.tipo3D(), cilindro);
        QCOMPARE(letta.materiale(), win.materiale.at(2));
        QVERIFY(letta.smussa());
    }

    void flagListGivesWhatItHolds_data()
    {
        QTest::addColumn<QList<bool>>("flag");
        QTest::newRow("empty list") << QList<bool>();
        QTest::newRow("two flags") << QList<bool>{false, true};
        QTest::newRow("four flags") << QList<bool>{false, true, true, true};
    }
    void flagListGivesWhatItHolds()
    {
        QFETCH(QList<bool>, flag);
        FinestraCurve win;
        CampiEllisse c;
        c.flag = flag;
        // what the list leaves out keeps the borders and background the ellipse had;
        // the print and bevel flags are off
        CTipoEllisseRec letta(nullptr, &win);
        // Each value is preset to the opposite of what the record should give or to what must
        // survive. With {false, true} the borders become false and the background true, while
        // print and bevel fall from true to false although the list does not mention them.
        letta.bordiVisibili = true;
        letta.setSfondoOpaco(false);
        letta.setInvisibileInStampa(true);
        letta.setSmussa(true);
        QCOMPARE(leggi(letta, recordEllisse(c)), QDataStream::Ok);
        QCOMPARE(letta.bordiVisibili, flag.isEmpty());
        QCOMPARE(letta.sfondoOpaco(), flag.size() > 1);
        QCOMPARE(letta.invisibileInStamoa(), flag.size() > 2);
        QCOMPARE(letta.smussa(), flag.size() > 3);
    }

    void unknownThreeDKindIsKeptAndBuiltAsCone()
    {
        FinestraCurve win;
        CampiEllisse c;
        c.tipo3D = 99;
        CTipoEllisseRec letta(nullptr, &win);
        QCOMPARE(leggi(letta, recordEllisse(c)), QDataStream::Ok);
        // tipo3D() answers with a kind the program can build, but the number read is stored as it
        // was. Writing again must give 99, not the cone's number, or opening and saving a document
        // would change it.
        QCOMPARE(letta.tipo3D(), cono);
        c.zValore = letta.zValue();
        QCOMPARE(scrivi(letta), recordEllisse(c));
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
        FinestraCurve scrittura;
        CampiEllisse c;
        c.tipoLinea = 2;
        c.spessore = 3;
        c.materiale = 2;
        c.fillIndice = 4;
        c.fillTipo = tipo;
        CTipoEllisseRec sorgente(nullptr, &scrittura);
        riempi(sorgente, scrittura, c);
        c.penna = sorgente.pen();
        // The lists are those of line types, thicknesses, materials and fills, in this order, and
        // each holds the table indexes the file uses. The position of an index in its list is what
        // gets written: line type 2 in {0, 2} gives 1, thickness 3 in {3} gives 0, material 2 in
        // {1, 3, 2} gives 2, fill 4 in {0, 4} gives 1.
        scrittura.listeFile({0, 2}, {3}, {1, 3, 2}, {0, 4});
        const QByteArray bytes = scrivi(sorgente);
        CampiEllisse posizioni = c;
        posizioni.tipoLinea = 1;
        posizioni.spessore = 0;
        posizioni.materiale = 2;
        posizioni.fillIndice = 1;
        QVERIFY2(bytes == recordEllisse(posizioni), qPrintable(hexDump(bytes)));

        // another document maps the file's positions to its own tables
        FinestraCurve lettura;
        // Reading goes the other way, from position to table index: line type position 1 in {0, 1}
        // gives 1, thickness 0 in {2} gives 2, material 2 in {0, 0, 3} gives 3, fill 1 in {0, 2}
        // gives 2. Apart from the line type, these results differ from the positions themselves,
        // so a reader that skipped the mapping would be caught.
        lettura.listeFile({0, 1}, {2}, {0, 0, 3}, {0, 2});
        CTipoEllisseRec letta(nullptr, &lettura);
        QCOMPARE(leggi(letta, bytes), QDataStream::Ok);
        QCOMPARE(letta.tipoLineaIndex(), 1);
        QCOMPARE(letta.spessore(), 2);
        QCOMPARE(letta.materiale(), lettura.materiale.at(3));
        QCOMPARE(letta.indexFill(), 2);
        // The fill's kind travels unchanged in the record and chooses the table in which the
        // mapped index is looked up.
        QCOMPARE(letta.fill(), lettura.fillDaTabella(tipo, 2));
    }

    void stylesMissingFromTheFileListsAreNotTaken()
    {
        FinestraCurve win;
        CampiEllisse c;
        CTipoEllisseRec sorgente(nullptr, &win);
        riempi(sorgente, win, c);
        c.penna = sorgente.pen();
        // Empty lists are not the same as no lists: the window still counts as writing a floor
        // file, so each style is looked up, is not found and is written as -1 instead of its table
        // index.
        win.listeFile({}, {}, {}, {});
        const QByteArray bytes = scrivi(sorgente);
        CampiEllisse assenti = c;
        assenti.tipoLinea = assenti.spessore = assenti.materiale = assenti.fillIndice = -1;
        QVERIFY2(bytes == recordEllisse(assenti), qPrintable(hexDump(bytes)));

        // -1 and positions past the lists name no style: the reader keeps its line type,
        // thickness and fill; a material the file did not list is no material (not the
        // file's first one)
        win.listeFile({1}, {1}, {1}, {1});
        // With one entry in each list only position 0 is valid, so 9 is past the end of all four.
        CampiEllisse oltre = c;
        oltre.tipoLinea = oltre.spessore = oltre.materiale = oltre.fillIndice = 9;
        for (const QByteArray& record : {bytes, recordEllisse(oltre)}) {
            CTipoEllisseRec letta(nullptr, &win);
            // The reader starts with styles of its own, different from entry 1 of the lists, so
            // that keeping a style can be told from taking the first one of the file.
            letta.setTipoLineaInex(2);
            letta.setPenSpessore(1);
            letta.setMateriale(win.materiale.at(3));
            letta.setIndexFill(3, bitmap);
            QCOMPARE(leggi(letta, record), QDataStream::Ok);
            QCOMPARE(letta.tipoLineaIndex(), 2);
            QCOMPARE(letta.spessore(), 1);
            QCOMPARE(letta.materiale(), nullptr);
            QCOMPARE(letta.fill(), win.bitmapFill.at(3));
        }
    }

    void documentIndexesOutsideTheTablesNameNoStyle()
    {
        FinestraCurve win;
        CampiEllisse c;
        // No file lists are set here, so the numbers are direct table indexes. The table sizes are
        // the first values past the end, and -1 is the first one below the start.
        c.tipoLinea = kNumTipiLinea;
        c.spessore = -1;
        c.materiale = kNumMateriali;
        c.fillIndice = kNumFill;
        CTipoEllisseRec letta(nullptr, &win);
        letta.setTipoLineaInex(2);
        letta.setMateriale(win.materiale.at(1));
        letta.setIndexFill(3, bitmap);
        QCOMPARE(leggi(letta, recordEllisse(c)), QDataStream::Ok);
        // Unlike a position missing from a file's lists, a bad index in a document does not keep
        // the line type the ellipse had: the preset 2 becomes 0, and the thickness becomes 0 as
        // well.
        QCOMPARE(letta.tipoLineaIndex(), 0);
        QCOMPARE(letta.spessore(), 0);
        QCOMPARE(letta.materiale(), nullptr);
        // the index is kept, the fill the ellipse had stays
        QCOMPARE(letta.indexFill(), kNumFill);
        QCOMPARE(letta.fill(), win.bitmapFill.at(3));
    }

    // ---- damaged records -------------------------------------------------------------------

    void damagedRecordFailsCleanly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // True where the damage lies in the ellipse's own fields, which must then be left
        // untouched as a whole. False where it comes later, when the own fields may already have
        // been taken and are not checked.
        QTest::addColumn<bool>("campiIntatti");
        const CampiEllisse c;
        const QByteArray propri = campiPropri(c);
        const QByteArray intero = recordEllisse(c);
        // the code "E1": its length, then two UTF-16 characters
        QCOMPARE(propri.mid(kPrimaDelCodice, 4), QByteArray::fromHex("00000004"));
        QTest::newRow("inside the rectangle") << propri.left(20) << true;
        // Six bytes past the offset are the length and the first of the two characters, so the
        // string breaks off halfway.
        QTest::newRow("inside the code") << propri.left(kPrimaDelCodice + 6) << true;
        QTest::newRow("before the common block") << propri.left(propri.size() - 1) << true;
        // The closing lists take 20 bytes: 4 for each of the three empty ones and 8 for the four
        // flags with their count. Without the last 10 the record ends inside the count of the
        // flags; without the last one, inside the count of the final string list.
        QTest::newRow("inside the value lists") << intero.left(intero.size() - 10) << false;
        QTest::newRow("last byte missing") << intero.left(intero.size() - 1) << false;
        QByteArray codiceEnorme = intero;
        // A length of almost 2 GiB, in a record far smaller than that. It is an even number, as
        // the byte length of UTF-16 text must be, so it is wrong only for its size.
        codiceEnorme.replace(kPrimaDelCodice, 4, QByteArray::fromHex("7ffffff0"));
        QTest::newRow("code longer than the record") << codiceEnorme << true;
        // the texture: a picture marker, then no picture at all
        const int primaDellaTexture = int(writeBytes([&](QDataStream& o) {
                                              o << c.rettangolo << c.posizione << c.z << c.raggio << c.raggio2
                                                << c.centro << c.codice << c.penna;
                                          }).size());
        QCOMPARE(intero.mid(primaDellaTexture, 4), QByteArray::fromHex("00000000"));
        QTest::newRow("texture that is no picture")
            << QByteArray(intero).replace(primaDellaTexture, 4, QByteArray::fromHex("00000001") + "no picture")
            << true;
        // The list announces 0x10000000 doubles, over 268 million, and then holds a single one.
        // The reader must report an error when the data runs out.
        const QByteArray listaEnorme =
            propri + testaBlocco(c) + writeBytes([](QDataStream& o) { o << quint32(0x10000000) << 20.0; });
        QTest::newRow("value list longer than the record") << listaEnorme << false;
    }
    void damagedRecordFailsCleanly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, campiIntatti);
        FinestraCurve win;
        CTipoEllisseRec letta(QRectF(1, 2, 3, 4), nullptr);
        letta.setMyDocument(&win);
        letta.setQuota(5);
        // ignoreMessage() also fails the test if no such message arrives, so each damaged record
        // must produce a warning and not only a bad status.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        QVERIFY(leggi(letta, bytes) != QDataStream::Ok);
        if (campiIntatti) {
            QCOMPARE(letta.rect(), QRectF(1, 2, 3, 4));
            QCOMPARE(letta.quota(), 5.0);
        }
    }

    // ---- copies and the default circle ------------------------------------------------------

    void copiesCarryTheWholeEllipse_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::newRow("clone") << QStringLiteral("clone");
        QTest::newRow("copy constructor") << QStringLiteral("copia");
        QTest::newRow("newclone") << QStringLiteral("newclone");
    }
    void copiesCarryTheWholeEllipse()
    {
        QFETCH(QString, modo);
        FinestraCurve win;
        CTipoLucRec piano;
        // The source is a child of the floor, which deletes it, so there is no delete in this
        // test.
        auto* sorgente = new CTipoEllisseRec(&piano, &win);
        riempi(*sorgente, win, CampiEllisse());
        sorgente->setCenter(QPointF(3, 4));
        sorgente->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges);
        // an older document and a floor file are being read meanwhile
        win.setFileVersion(CTipoEllisseRec::kSerieSenzaOpacita);
        win.listeFile({}, {}, {}, {});

        std::unique_ptr<CTipoEllisseRec> copia;
        if (modo == QLatin1String("clone")) {
            copia = std::make_unique<CTipoEllisseRec>(nullptr, &win);
            QCOMPARE(copia->clone(sorgente), copia.get());
        } else if (modo == QLatin1String("copia")) {
            copia = std::make_unique<CTipoEllisseRec>(sorgente, nullptr);
            QCOMPARE(copia->myDocument(), &win);
        } else {
            copia.reset(static_cast<CTipoEllisseRec*>(sorgente->newclone()));
            QCOMPARE(copia->parentItem(), static_cast<QGraphicsItem*>(&piano));
            QCOMPARE(copia->flags(), sorgente->flags());
            QCOMPARE(copia->center(), QPointF(3, 4));
            // Takes the copy away from the floor, so that the unique_ptr is its only owner.
            copia->setParentItem(nullptr);
        }
        confrontaCopia(*copia, *sorgente);
        QCOMPARE(win.fileVersion(), CTipoEllisseRec::kSerieSenzaOpacita);
        QVERIFY(win.salvaApriOggetto);
    }

    void cloneRefusesAnotherKind()
    {
        FinestraCurve win;
        CTipoEllisseRec e(nullptr, &win);
        // a sector writes another record: reading it as an ellipse would misread it
        MyArcGraphicItem settore(nullptr);
        settore.setMyDocument(&win);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not an element of kind 65544")));
        QCOMPARE(e.clone(&settore), nullptr);
    }

    void constructorsSetTheirDefaults()
    {
        FinestraCurve win;
        CTipoEllisseRec usuale(nullptr, &win);
        QCOMPARE(usuale.pen(), pennaUsuale());
        QCOMPARE(usuale.classeIFC(), QStringLiteral("IfcMember"));
        QCOMPARE(usuale.altezza(), CTipoEllisseRec::kAltezzaDefault);
        QCOMPARE(usuale.spessore(), 1);
        QCOMPARE(usuale.tipo3D(), dueDim);
        QCOMPARE(usuale.totalHandles(), 9);
        // This constructor takes neither a window nor the usual pen. Elements made with it need
        // setMyDocument() before anything that uses the window's tables or formats.
        CTipoEllisseRec tracciata(QRectF(1, 2, 3, 4), nullptr);
        QCOMPARE(tracciata.rect(), QRectF(1, 2, 3, 4));
        QCOMPARE(tracciata.pen(), QPen());
        QCOMPARE(tracciata.myDocument(), nullptr);
        QCOMPARE(tracciata.classeIFC(), QStringLiteral("IfcMember"));
        // the window keeps a default circle of its own
        QVERIFY(win.m_defaultCircle);
        QCOMPARE(win.m_defaultCircle->myDocument(), &win);
    }

    void copyAndPasteOfProperties()
    {
        FinestraCurve win;
        CTipoEllisseRec modello(nullptr, &win);
        riempi(modello, win, CampiEllisse());
        modello.copiaProprieta();
        QCOMPARE(win.m_tipoCopiaProprieta, tipoItem(TYPE_CIRCLE));
        // Copying the properties fills the window's default circle, rectangle included. Pasting
        // then reads from that circle, so the source ellipse is not needed any more.
        QCOMPARE(win.m_defaultCircle->rect(), modello.rect());

        CTipoEllisseRec destinazione(QRectF(0, 0, 10, 10), nullptr);
        destinazione.setMyDocument(&win);
        // These values differ from the model's (elevation 20, height 150, material 2), so a paste
        // that took too much would show.
        destinazione.setQuota(33);
        destinazione.setAltezza(44);
        destinazione.setMateriale(win.materiale.at(1));
        destinazione.incollaProprieta();
        QCOMPARE(destinazione.codice(), modello.codice());
        QCOMPARE(destinazione.pen(), modello.pen());
        QCOMPARE(destinazione.coloreArea(), modello.coloreArea());
        QCOMPARE(destinazione.tipo3D(), cilindro);
        QCOMPARE(destinazione.fill(), modello.fill());
        QCOMPARE(destinazione.opacity(), modello.opacity());
        // geometry, the solid's size and the material stay
        QCOMPARE(destinazione.rect(), QRectF(0, 0, 10, 10));
        QCOMPARE(destinazione.quota(), 33.0);
        QCOMPARE(destinazione.altezza(), 44.0);
        QCOMPARE(destinazione.materiale(), win.materiale.at(1));
    }

    // ---- measures and labels -----------------------------------------------------------------

    void measuresAreThoseOfTheEllipse_data()
    {
        QTest::addColumn<qreal>("a");
        QTest::addColumn<qreal>("b");
        QTest::addColumn<qreal>("perimetro");
        QTest::newRow("circle of radius 5") << 5.0 << 5.0 << 2 * M_PI * 5;
        // The value has four decimals; the tolerance of 5e-5 below covers its rounding.
        QTest::newRow("semi-axes 2 and 1") << 2.0 << 1.0 << 9.6884;
        // With both semi-axes zero, a formula that divides by a + b would give NaN. That fails the
        // test, because a NaN compares false with the tolerance.
        QTest::newRow("degenerate") << 0.0 << 0.0 << 0.0;
    }
    void measuresAreThoseOfTheEllipse()
    {
        QFETCH(qreal, a);
        QFETCH(qreal, b);
        QFETCH(qreal, perimetro);
        CTipoEllisseRec e(QRectF(-a, -b, 2 * a, 2 * b), nullptr);
        e.calcolaAreaPerimetro();
        QVERIFY(std::abs(e.perimetro() - perimetro) < 5e-5);
        QVERIFY(std::abs(e.area() - M_PI * a * b) < 1e-12);
    }

    void scaledCircleShowsItsSceneRadius()
    {
        FinestraCurve win;
        // Fixes the decimal separator, so that the expected texts do not depend on the window's
        // format.
        win.FormatLunghezza().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        Scene* scena = win.getScene();
        auto* e = new CTipoEllisseRec(QRectF(-10, -10, 20, 20), nullptr);
        e->setMyDocument(&win);
        e->setRadius1(10);
        e->setRadius2(10);
        // QGraphicsItem ignores setSelected() on an item without this flag, and the panel would
        // then show the default circle.
        e->setFlag(QGraphicsItem::ItemIsSelectable);
        e->setTransform(QTransform::fromScale(2, 2));
        scena->addItem(e);
        e->addLabels();
        QCOMPARE(contaFigli(*e, tipoItem(TYPE_LABEL)), 3);
        QCOMPARE(testoEtichetta(*e, CTipoEllisseRec::kEtichettaRaggioX), QStringLiteral("20.0"));
        QCOMPARE(testoEtichetta(*e, CTipoEllisseRec::kEtichettaRaggioY), QStringLiteral("20.0"));
        // The measures follow the item's transform: radius 10 scaled by 2 is 20, and the area is
        // 20 * 20 * pi.
        QVERIFY(std::abs(e->area() - 400 * M_PI) < 1e-9);
        QVERIFY(testoEtichetta(*e, CTipoEllisseRec::kEtichettaMisure).startsWith(QStringLiteral("Perimetro: ")));

        e->setSelected(true);
        const CTipoEllisseRec::DatiPannello dati = CTipoEllisseRec::datiPannello(&win);
        QCOMPARE(dati.mostrata, e);
        QCOMPARE(dati.tipoSelezione, win.stSingolo);
        QCOMPARE(dati.raggioX, QStringLiteral("20.0"));
        QCOMPARE(dati.raggioY, QStringLiteral("20.0"));
        QCOMPARE(win.ui->lineEditRaggioX->text(), QStringLiteral("20.0")); // the page shows it
        // The scene owns its items, so the ellipse leaves it before being deleted here. Its
        // labels, being children, go with it.
        scena->removeItem(e);
        delete e;
    }

    void anEllipseWithoutChildrenGetsItsLabelsOnUpdate()
    {
        FinestraCurve win;
        CTipoEllisseRec e(QRectF(-4, -2, 8, 4), nullptr);
        e.setMyDocument(&win);
        e.updateLabels();
        QCOMPARE(contaFigli(e, tipoItem(TYPE_LABEL)), 3);
        // labels made again replace the ones there were
        e.addLabels();
        QCOMPARE(contaFigli(e, tipoItem(TYPE_LABEL)), 3);
    }

    // ---- grips --------------------------------------------------------------------------------

    void gripsStandOnTheSidesAndCorners()
    {
        FinestraCurve win;
        CTipoEllisseRec e(QRectF(-40, -20, 80, 40), nullptr);
        e.setMyDocument(&win);
        e.setRadius1(40);
        e.setRadius2(20);
        // The grips are asked for three times on purpose: repeated calls must still leave nine and
        // not add a second set.
        e.addHandles();
        e.assicuraGrip();
        e.addHandles();
        QCOMPARE(contaFigli(e, tipoItem(TYPE_HANDLE)), 9);
        // Index order: centre, left, right, top, bottom, then the corners clockwise from top left.
        // The y axis points down, so -20 is the top.
        const QPointF attese[] = {{0, 0},    {-40, 0},  {40, 0},  {0, -20}, {0, 20},
                                  {-40, -20}, {40, -20}, {40, 20}, {-40, 20}};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(grip(e, i)->pos(), attese[i]);
        QCOMPARE(grip(e, 0)->pen().color(), handleOriginColor);
    }

    void draggingACornerPastTheOppositeOneNormalises()
    {
        FinestraCurve win;
        CTipoEllisseRec e(QRectF(-40, -20, 80, 40), nullptr);
        e.setMyDocument(&win);
        e.setRadius1(40);
        e.setRadius2(20);
        e.addHandles();
        e.assicuraGrip();
        // grip 7 (bottom right) dragged above and left of grip 5 (top left)
        e.handlePositionChange(QPointF(), QPointF(-60, -30), grip(e, CTipoEllisseRec::kGripBassoDestra));
        QCOMPARE(e.rect(), QRectF(-60, -30, 20, 10));
        QCOMPARE(e.radius(), 10.0);
        QCOMPARE(e.radius2(), 5.0);
        QCOMPARE(e.center(), QPointF(-50, -25));
        // the release puts the origin back on the centre
        e.aggiornaPos();
        e.updateHandles();
        QCOMPARE(e.pos(), QPointF(-50, -25));
        QCOMPARE(e.rect(), QRectF(-10, -5, 20, 10));
        QCOMPARE(e.center(), QPointF(0, 0));
        QCOMPARE(grip(e, CTipoEllisseRec::kGripBassoDestra)->scenePos(), QPointF(-40, -20));
    }

    void draggingTheCentreMovesOnlyTheRectangle()
    {
        FinestraCurve win;
        CTipoEllisseRec e(QRectF(-40, -20, 80, 40), nullptr);
        e.setMyDocument(&win);
        e.setRadius1(40);
        e.setRadius2(20);
        e.addHandles();
        e.assicuraGrip();
        e.handlePositionChange(QPointF(), QPointF(5, 7), grip(e, CTipoEllisseRec::kGripCentro));
        QCOMPARE(e.rect(), QRectF(-35, -13, 80, 40));
        QCOMPARE(e.radius(), 40.0);
        // Unlike a corner drag, this leaves center() at the origin although the middle of the
        // rectangle is now (5, 7).
        QCOMPARE(e.center(), QPointF(0, 0));
    }

    // ---- the panel's values -----------------------------------------------------------------

    void panelShowsKindsItHasNoEntryForAsACircleAndChangesNothing_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("voce");
        QTest::newRow("flat") << int(dueDim) << int(CTipoEllisseRec::kVoceCerchio);
        // Kinds 1 and 2 have no entry of their own, so they show the circle's entry but on the 3D
        // page; only the flat kind goes to the 2D page.
        QTest::newRow("3D kind 1") << int(treDim) << int(CTipoEllisseRec::kVoceCerchio);
        QTest::newRow("3D kind 2") << int(prisma) << int(CTipoEllisseRec::kVoceCerchio);
        QTest::newRow("cylinder") << int(cilindro) << int(CTipoEllisseRec::kVoceCilindro);
        QTest::newRow("cone") << int(cono) << int(CTipoEllisseRec::kVoceCono);
    }
    void panelShowsKindsItHasNoEntryForAsACircleAndChangesNothing()
    {
        QFETCH(int, tipo);
        QFETCH(int, voce);
        FinestraCurve win;
        // Nothing is selected, so the panel describes the window's default circle.
        win.m_defaultCircle->setTipo3D(tipo);
        const CTipoEllisseRec::DatiPannello dati = CTipoEllisseRec::datiPannello(&win);
        QCOMPARE(dati.mostrata, win.m_defaultCircle);
        QCOMPARE(dati.tipoSelezione, QStringLiteral("default"));
        QCOMPARE(dati.voceTipo3D, voce);
        QCOMPARE(dati.pagina, tipo == dueDim ? int(CTipoEllisseRec::kPagina2D) : int(CTipoEllisseRec::kPagina3D));
        CTipoEllisseRec::fillUserFields(&win);
        // Filling the page sets the combo box to the circle's entry for kinds it does not list. If
        // that were written back to the element, just showing it would turn kind 1 or 2 into
        // another.
        QCOMPARE(int(win.m_defaultCircle->tipo3D()), tipo);
        QCOMPARE(win.ui->comboBox->currentIndex(), voce);
    }

    void panelCountsOnlySelectedEllipses()
    {
        FinestraCurve win;
        Scene* scena = win.getScene();
        auto* a = new CTipoEllisseRec(QRectF(-5, -5, 10, 10), nullptr);
        auto* b = new CTipoEllisseRec(QRectF(20, 0, 10, 10), nullptr);
        auto* s = new CTipoSegRec(QLineF(0, 50, 10, 50), nullptr, &win);
        // The casts give the braced list a single element type, which the loop needs as the
        // pointers are of different classes.
        for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(a), static_cast<QGraphicsItem*>(b),
                                    static_cast<QGraphicsItem*>(s)}) {
            item->setFlag(QGraphicsItem::ItemIsSelectable);
            scena->addItem(item);
        }
        a->setMyDocument(&win);
        b->setMyDocument(&win);
        a->setSelected(true);
        // The segment is selected too, yet the count stays 1 and the panel still treats the
        // ellipse as a single selection.
        s->setSelected(true);
        CTipoEllisseRec::DatiPannello dati = CTipoEllisseRec::datiPannello(&win);
        QCOMPARE(dati.selezionate, 1);
        QCOMPARE(dati.tipoSelezione, win.stSingolo);
        QVERIFY(!dati.x.isEmpty());
        b->setSelected(true);
        dati = CTipoEllisseRec::datiPannello(&win);
        QCOMPARE(dati.selezionate, 2);
        QCOMPARE(dati.tipoSelezione, win.stSelezione);
        // With two ellipses no single radius is shown, even though both rectangles are 10 by 10.
        QVERIFY(dati.raggioX.isEmpty());
        QCOMPARE(dati.dialRotazione, 270);
        // The window's own selection state does take the segment into account, so it is mixed.
        QCOMPARE(win.m_statoSelezione, kMista);
        for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(a), static_cast<QGraphicsItem*>(b),
                                    static_cast<QGraphicsItem*>(s)}) {
            scena->removeItem(item);
            delete item;
        }
    }

    // ---- the solid --------------------------------------------------------------------------

    void solidElevations_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<qreal>("quotaCalcolata");
        QTest::addColumn<qreal>("minimo");
        QTest::addColumn<qreal>("massimo");
        // The floor is at 300, the ellipse at 20 and the height is 100. The cone gives 300 + 20 =
        // 320, while the cylinder adds the height as well and gives 420. The minimum and maximum
        // leave the floor out: 20 and 20 + 100 = 120.
        QTest::newRow("cone") << int(cono) << 320.0 << 20.0 << 120.0;
        QTest::newRow("cylinder") << int(cilindro) << 420.0 << 20.0 << 120.0;
        // A flat ellipse has no extent in height. It returns an inverted range, which changes
        // nothing when combined with others by minimum and maximum.
        QTest::newRow("flat") << int(dueDim) << 420.0 << _MAX_REAL_ << -_MAX_REAL_;
    }
    void solidElevations()
    {
        QFETCH(int, tipo);
        QFETCH(qreal, quotaCalcolata);
        QFETCH(qreal, minimo);
        QFETCH(qreal, massimo);
        FinestraCurve win;
        CTipoLucRec piano;
        piano.setQuotaLuc(300);
        auto* e = new CTipoEllisseRec(&piano, &win);
        e->setTipo3D(tipo);
        e->setQuota(20);
        e->setAltezza(100);
        QCOMPARE(e->calcolaQuota(), quotaCalcolata);
        QCOMPARE(e->minZ(), minimo);
        QCOMPARE(e->maxZ(), massimo);
        // without a 3D window the ellipse works in 2D alone
        QCOMPARE(e->add3D(), nullptr);
        e->update3D();
        e->traslaZ(10, true);
        // Moving by 10 with this flag stretches a solid, whose height goes from 100 to 110 while
        // its elevation stays. A flat ellipse has no height to stretch, so its elevation goes from
        // 20 to 30.
        QCOMPARE(e->altezza(), tipo == dueDim ? 100.0 : 110.0);
        QCOMPARE(e->quota(), tipo == dueDim ? 30.0 : 20.0);
    }

    // ---- the floor factory ------------------------------------------------------------------

    void readsBackThroughTheFloorFactory()
    {
        FinestraCurve win;
        CTipoLucRec piano;
        // Both floors get the same window: the elements find their style tables through it, and
        // the material pointers compared at the end match only within one window.
        piano.setMyDocument(&win);
        auto* e = new CTipoEllisseRec(&piano, &win);
        riempi(*e, win, CampiEllisse());
        const QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });

        CTipoLucRec letto;
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.listItem().size(), 1);
        // The floor creates the element from the kind stored in its stream, so the cast checks
        // that an ellipse was made and not some other element.
        auto* le = dynamic_cast<CTipoEllisseRec*>(letto.listItem().first());
        QVERIFY(le);
        QCOMPARE(le->myDocument(), &win);
        QCOMPARE(le->parentItem(), static_cast<QGraphicsItem*>(&letto));
        le->assicuraGrip();
        QCOMPARE(contaFigli(*le, tipoItem(TYPE_HANDLE)), 9);
        confrontaCopia(*le, *e);
    }

    // ---- painting ------------------------------------------------------------------------------

    void paintsItsOutlineFillAndSelection()
    {
        FinestraCurve win;
        CTipoEllisseRec e(QRectF(-40, -20, 80, 40), nullptr);
        e.setMyDocument(&win);
        e.setRadius1(40);
        e.setRadius2(20);
        e.setColorItem(Qt::red);
        QImage immagine = dipingi(e);
        QCOMPARE(colore(immagine, QPointF(0, 0)), QColor(Qt::white));
        QVERIFY(coloreVicino(immagine, QPointF(40, 0), Qt::red));

        e.setColoreArea(Qt::green);
        e.setIndexFill(0, bitmap);
        immagine = dipingi(e);
        QCOMPARE(colore(immagine, QPointF(0, 0)), QColor(Qt::green));
        // The point lies inside the 80 by 40 rectangle but outside the ellipse: (35/40)² +
        // (18/20)² is about 1.58, more than 1. White there shows that the fill stops at the curve.
        QCOMPARE(colore(immagine, QPointF(35, 18)), QColor(Qt::white));

        // nearly transparent while a picture is recorded: nothing of it is drawn
        e.setOpacity(0.05);
        win.setInsidePicture(true);
        immagine = dipingi(e);
        QCOMPARE(colore(immagine, QPointF(0, 0)), QColor(Qt::white));
        QVERIFY(!coloreVicino(immagine, QPointF(40, 0), Qt::red));
    }
};

TAVEM_TEST(TestEllipse)

} // namespace
} // namespace tst_ellipse

#include "tst_ellipse.moc"
