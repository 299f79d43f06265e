// The stair: its arithmetic of treads, risers and level difference, its record (a file
// format, read back under the series gates of older documents) in documents and in
// object files, its copies, its default element and its way through the floor factory.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctiposcalarec.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QPen>
#include <QTest>

#include <array>

using namespace tavemtest;

namespace tst_stair {
namespace {

// Checks the stair by comparing it with one plain description of its fields, CampiScala, instead
// of with itself. From that description riempiScala sets up a live stair, recordScala builds the
// expected bytes without calling the stair's own writer, and verificaScala compares a stair that
// was read or copied. Each record test can therefore tell a wrong writer from a wrong reader. The
// MainWindow of a test carries the state that steers reading: the file version, the material table
// and, for object files, the switch salvaApriOggetto with its list indiceMateriali. These have to
// be set before deserialize is called.
QGraphicsItem* const kSenzaPadre = nullptr;
// Materials of the test documents, entry 0 included.
constexpr int kVociMateriali = 4;
// A count no record can hold.
constexpr quint32 kConteggioEnorme = 0x7FFFFFF0;

// The cosmetic flag belongs to what the tests compare: QPen equality takes it into account, so a
// record that lost it would fail in verificaScala even with colour and width intact.
QPen pennaScala()
{
    QPen penna(QColor(Qt::darkBlue), 2);
    penna.setCosmetic(true);
    return penna;
}

// The fields of a stair record as they lie in the stream.
struct CampiScala {
    QRectF rettangolo = QRectF(-370, -100, 370, 100);
    QPointF posizione = QPointF(50, -30);
    QString codice = QStringLiteral("S1");
    QPen penna = pennaScala();
    QTransform trasformazione = QTransform::fromTranslate(4, 5).scale(1, -1);
    double z = 3;
    // The counts and flags differ from those of a default stair: 10 treads against 8, 5 visible
    // against 6, a soletta of 15 against 12, the arrow off instead of on. A field the reader skips
    // then shows up as its default.
    qint32 numPedate = 10;
    qint32 pedateVis = 5;
    double scalaQuota = 15;
    double dislivello = 216;
    double pianerottolo = 100;
    double pianerottoloIniziale = 20;
    qint32 ventaglio = 1;
    qint32 ventaglioIniziale = 2;
    double soletta = 15;
    bool freccia = false;
    // One entry per material slot, in stream order: setScalMat, setScalAlzateMat,
    // setScalFianchiMat, setScalInfMat. In a document 0 stands for no material, so the third slot
    // also covers the empty case.
    std::array<qint32, 4> materiali = {1, 2, 0, 3};
    double spessorePedata = 4;
    double aggettoPedata = 2;
    bool struttura = false;
    bool larghezzaFissa = false;
    double largScal = 100;
    // Deliberately out of step with dislivello. These fields give 14 risers (10 treads + 1, one
    // for the final winder, two for the initial landing and its winder), and 14 * 16.5 is 231, not
    // 216. A reader or copy that recomputed one value from the other would fail the comparison.
    double alzata = 16.5;
    double opacita = 0.7;
    double rotazione = 12;
    // Both flags are true because false is what a stair ends up with when the record carries no
    // value for them.
    bool invisibile = true;
    bool bloccato = true;
};

// A stair record built field by field as the format defines it, at document series `serie`.
QByteArray recordScala(const CampiScala& c, int serie = serieDocumento)
{
    return writeBytes([&](QDataStream& o) {
        // The C++ type of each field decides how many bytes it takes, so changing a qint32 or a
        // double in CampiScala changes the expected format as well.
        o << c.rettangolo << c.posizione << c.codice << c.penna << c.trasformazione << c.z;
        o << c.numPedate << c.pedateVis << c.scalaQuota << c.dislivello << c.pianerottolo << c.pianerottoloIniziale
          << c.ventaglio << c.ventaglioIniziale << c.soletta << c.freccia;
        // The indices go out untranslated. That lets a test put -1 or an index past the table into
        // a record, which a stair holding real pointers could not produce.
        for (qint32 m : c.materiali)
            o << m;
        // The stacking value z is written a second time here, after its first place next to the
        // transformation. Both places belong to the format, and dropping either shifts all that
        // follows.
        o << c.spessorePedata << c.aggettoPedata << c.struttura << c.larghezzaFissa << c.largScal << c.alzata << c.z;
        if (serie > CTipoScalaRec::kSerieSenzaOpacita)
            o << c.opacita;
        // the common block: category, set, take-off kind, IFC class, code, print flag
        o << qint16(0) << qint16(0) << qint32(kNiente) << QStringLiteral("IfcStair") << c.codice << false;
        // The lock travels in the bool list of this first group of four lists. A record at or
        // below that series has no such group, so the lock of the source is lost on reading.
        if (serie > CTipiElementi::kSerieListeBase)
            o << QList<double>() << QList<int>() << QList<bool>{c.bloccato} << QList<QString>();
        // This last group is written for every series: the rotation in the list of doubles, the
        // print visibility in the list of bools. Two tests below rely on these four lists being
        // the very end of the record.
        o << QList<double>{c.rotazione} << QList<int>() << QList<bool>{c.invisibile} << QList<QString>();
    });
}

// Call it once per window, on an empty table: the tests take the position in the table to be the
// index i, and index 4 to be the first one outside.
void riempiMateriali(MainWindow& win)
{
    for (int i = 0; i < kVociMateriali; ++i) {
        auto* materiale = new CTipoMateriale(&win);
        materiale->nomeMateriale = QStringLiteral("materiale %1").arg(i);
        win.materiale.append(materiale);
    }
}

CTipoMateriale* materialeAtteso(MainWindow& win, int indice)
{
    // With the four test entries, indices 1 to 3 give a material, while 0, -1 and 4 give null.
    // Entry 0 exists in the table but is never handed out, since 0 means none in a document.
    return indice > 0 && indice < win.materiale.size() ? win.materiale.at(indice) : nullptr;
}

// Sets exactly what CampiScala holds and derives nothing. The tread depth is not among the fields,
// so a test that compares it on a stair filled here calls calcPedata itself.
void riempiScala(CTipoScalaRec& s, MainWindow& win, const CampiScala& c)
{
    s.setRect(c.rettangolo);
    s.setPos(c.posizione);
    s.setCodice(c.codice);
    s.setPen(c.penna);
    s.setTransform(c.trasformazione);
    s.setZValue(c.z);
    s.numPedate = c.numPedate;
    s.pedateVis = c.pedateVis;
    s.scalaQuota = c.scalaQuota;
    s.dislivello = c.dislivello;
    s.pianerottolo = c.pianerottolo;
    s.pianerottoloIniziale = c.pianerottoloIniziale;
    s.ventaglio = c.ventaglio;
    s.ventaglioIniziale = c.ventaglioIniziale;
    s.soletta = c.soletta;
    s.frecciaVisibile = c.freccia;
    s.setScalMat(materialeAtteso(win, c.materiali[0]));
    s.setScalAlzateMat(materialeAtteso(win, c.materiali[1]));
    s.setScalFianchiMat(materialeAtteso(win, c.materiali[2]));
    s.setScalInfMat(materialeAtteso(win, c.materiali[3]));
    s.spessorePedata = c.spessorePedata;
    s.aggettoPedata = c.aggettoPedata;
    s.mostraStruttura = c.struttura;
    s.scLarghFissa = c.larghezzaFissa;
    s.largScal = c.largScal;
    s.alzata = c.alzata;
    s.setOpacity(c.opacita);
    s.setRotation(c.rotazione);
    s.setInvisibileInStampa(c.invisibile);
    s.setBloccato(c.bloccato);
}

// Every stair field and the placement, compared with what `c` describes.
void verificaScala(CTipoScalaRec& s, MainWindow& win, const CampiScala& c)
{
    QCOMPARE(s.rect(), c.rettangolo);
    QCOMPARE(s.pos(), c.posizione);
    QCOMPARE(s.codice(), c.codice);
    QCOMPARE(s.pen(), c.penna);
    QCOMPARE(s.transform(), c.trasformazione);
    QCOMPARE(s.numPedate, c.numPedate);
    QCOMPARE(s.pedateVis, c.pedateVis);
    QCOMPARE(s.scalaQuota, c.scalaQuota);
    QCOMPARE(s.dislivello, c.dislivello);
    QCOMPARE(s.pianerottolo, c.pianerottolo);
    QCOMPARE(s.pianerottoloIniziale, c.pianerottoloIniziale);
    QCOMPARE(s.ventaglio, c.ventaglio);
    QCOMPARE(s.ventaglioIniziale, c.ventaglioIniziale);
    QCOMPARE(s.soletta, c.soletta);
    QCOMPARE(s.frecciaVisibile, c.freccia);
    QCOMPARE(s.getScalMat(), materialeAtteso(win, c.materiali[0]));
    QCOMPARE(s.getScalAlzateMat(), materialeAtteso(win, c.materiali[1]));
    QCOMPARE(s.scalFianchiMat, materialeAtteso(win, c.materiali[2]));
    QCOMPARE(s.getScalInfMat(), materialeAtteso(win, c.materiali[3]));
    QCOMPARE(s.spessorePedata, c.spessorePedata);
    QCOMPARE(s.aggettoPedata, c.aggettoPedata);
    QCOMPARE(s.mostraStruttura, c.struttura);
    QCOMPARE(s.scLarghFissa, c.larghezzaFissa);
    QCOMPARE(s.alzata, c.alzata);
    QCOMPARE(s.rotation(), c.rotazione);
    QCOMPARE(s.invisibileInStamoa(), c.invisibile);
}

// Counts the warnings given while it lives, and keeps them out of the test output.
struct AvvisiContati {
    // The count is static because Qt takes a plain function as message handler, which has no
    // object to write to. Each new instance sets it back to zero, so two of them must not live at
    // the same time.
    AvvisiContati() : m_precedente(qInstallMessageHandler(&conta)) { s_conteggio = 0; }
    // Puts back the handler that was active before. This is also why copying is forbidden: a copy
    // would restore the handler a second time.
    ~AvvisiContati() { qInstallMessageHandler(m_precedente); }
    AvvisiContati(const AvvisiContati&) = delete;
    AvvisiContati& operator=(const AvvisiContati&) = delete;
    static void conta(QtMsgType tipo, const QMessageLogContext&, const QString&)
    {
        // Messages of other kinds are swallowed without being counted.
        if (tipo == QtWarningMsg)
            ++s_conteggio;
    }
    static inline int s_conteggio = 0;
    QtMessageHandler m_precedente;
};

QByteArray scrivi(CTipiElementi& e)
{
    return writeBytes([&](QDataStream& o) { e.serialize(o); });
}

class TestStair : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Risers are the treads plus one, plus one for a final winder of any kind, plus one for an
    // initial landing longer than 1e-6, plus one for that landing's winder. The last row adds up
    // as 12 + 1 + 1 + 1 + 1 = 16. An initial winder counts only together with its landing.
    void risersFollowTreadsLandingsAndWinders_data()
    {
        QTest::addColumn<int>("pedate");
        QTest::addColumn<int>("ventaglio");
        QTest::addColumn<double>("iniziale");
        QTest::addColumn<int>("ventaglioIniziale");
        QTest::addColumn<int>("alzate");
        QTest::newRow("default: 8 treads") << 8 << 0 << 0.0 << 0 << 9;
        QTest::newRow("final winder 1") << 8 << 1 << 0.0 << 0 << 10;
        QTest::newRow("final winder 2 counts as 1") << 8 << 2 << 0.0 << 0 << 10;
        QTest::newRow("initial landing of 1e-6 is none") << 8 << 0 << 1e-6 << 1 << 9;
        QTest::newRow("initial landing of 1.1e-6") << 8 << 0 << 1.1e-6 << 0 << 10;
        QTest::newRow("initial landing with its winder") << 8 << 0 << 1.1e-6 << 2 << 11;
        QTest::newRow("initial winder without landing") << 8 << 0 << 0.0 << 1 << 9;
        QTest::newRow("everything") << 12 << 1 << 80.0 << 1 << 16;
    }
    void risersFollowTreadsLandingsAndWinders()
    {
        QFETCH(int, pedate);
        QFETCH(int, ventaglio);
        QFETCH(double, iniziale);
        QFETCH(int, ventaglioIniziale);
        QFETCH(int, alzate);
        // No window is needed, as the arithmetic uses the fields of the stair alone.
        CTipoScalaRec s(kSenzaPadre, nullptr);
        s.numPedate = pedate;
        s.ventaglio = ventaglio;
        s.pianerottoloIniziale = iniziale;
        s.ventaglioIniziale = ventaglioIniziale;
        QCOMPARE(s.numAlzate(), alzate);
        s.alzata = 18;
        s.calcolaDislivello();
        QCOMPARE(s.dislivello, 18.0 * alzate);
        // Half the former difference is set so that the riser height has to change: with 9 risers,
        // 162 becomes 81 and 81 / 9 gives 9. A calcolaAlzata that did nothing would leave 18.
        s.dislivello = 9.0 * alzate;
        s.calcolaAlzata();
        QCOMPARE(s.alzata, 9.0);
    }

    void defaultStairIsTheTemplateOfTheTable()
    {
        MainWindow win;
        CTipoScalaRec s(kSenzaPadre, &win);
        QCOMPARE(s.myDocument(), &win);
        QCOMPARE(s.classeIFC(), QStringLiteral("IfcStair"));
        QCOMPARE(s.type(), tipoItem(TYPE_STAIRS));
        QCOMPARE(s.numPedate, 8);
        QCOMPARE(s.pedata, 28.0);
        QCOMPARE(s.pedateVis, 6);
        QCOMPARE(s.pianerottolo, 100.0);
        QCOMPARE(s.soletta, 12.0);
        QCOMPARE(s.largScal, 100.0);
        QVERIFY(s.frecciaVisibile && s.mostraStruttura && s.scLarghFissa);
        QCOMPARE(s.getScalMat(), nullptr);
        // 9 risers of 18 cover 162
        QCOMPARE(s.numAlzate(), 9);
        QCOMPARE(s.alzata, 18.0);
        QCOMPARE(s.dislivello, 162.0);
        // Recomputing each value from the other must change nothing, which shows that the defaults
        // agree among themselves.
        s.calcolaDislivello();
        QCOMPARE(s.dislivello, 162.0);
        s.calcolaAlzata();
        QCOMPARE(s.alzata, 18.0);
        QCOMPARE(s.pen().capStyle(), Qt::RoundCap);
        QCOMPARE(s.pen().joinStyle(), Qt::MiterJoin);
        QVERIFY(s.pen().isCosmetic());
    }

    // The constructor that takes a rectangle starts from zeros and false flags, unlike the one
    // that takes a parent and a window. Even largScal stays 0 until calcPedata takes it from the
    // height of the rectangle.
    void drawingToolStairStartsBlank()
    {
        CTipoScalaRec s(-324, -100, 324, 100, kSenzaPadre);
        QCOMPARE(s.rect(), QRectF(-324, -100, 324, 100));
        QCOMPARE(s.classeIFC(), QStringLiteral("IfcStair"));
        QCOMPARE(s.numPedate, 0);
        QCOMPARE(s.pedata, 0.0);
        QCOMPARE(s.dislivello, 0.0);
        QCOMPARE(s.alzata, 0.0);
        QCOMPARE(s.largScal, 0.0);
        QVERIFY(!s.frecciaVisibile && !s.mostraStruttura && !s.scLarghFissa);
        QCOMPARE(s.pen().widthF(), 1.0);
        QVERIFY(s.pen().isCosmetic());
        // no tread depth is derived from zero treads by a division by zero
        s.calcPedata();
        QCOMPARE(s.pedata, 324.0);
        QCOMPARE(s.largScal, 100.0);
    }

    // The depth is the width less both landings, shared among the treads. With the default landing
    // of 100 and 8 treads, (374 - 100 - 50) / 8 gives 28. When the landings leave nothing, as in
    // 120 - 100 - 50 = -30, the depth is 0 and never negative.
    void treadDepthComesFromTheRectangle_data()
    {
        QTest::addColumn<double>("larghezza");
        QTest::addColumn<double>("iniziale");
        QTest::addColumn<double>("pedata");
        QTest::newRow("default run") << 324.0 << 0.0 << 28.0;
        QTest::newRow("with initial landing") << 374.0 << 50.0 << 28.0;
        QTest::newRow("landings fill it") << 150.0 << 50.0 << 0.0;
        QTest::newRow("narrower than the landings") << 120.0 << 50.0 << 0.0;
    }
    void treadDepthComesFromTheRectangle()
    {
        QFETCH(double, larghezza);
        QFETCH(double, iniziale);
        QFETCH(double, pedata);
        CTipoScalaRec s(kSenzaPadre, nullptr);
        s.pianerottoloIniziale = iniziale;
        s.setRect(-larghezza, -80, larghezza, 80);
        s.calcPedata();
        QCOMPARE(s.pedata, pedata);
        QCOMPARE(s.largScal, 80.0);
        // The area is compared only after this call. For the first row the perimeter is 2 * 324 +
        // 2 * 80 = 808 and the area 324 * 80 = 25920.
        QCOMPARE(s.areaPerimetro(), 2 * larghezza + 2 * 80);
        QCOMPARE(s.area, larghezza * 80);
    }

    void recordMatchesTheFormatAndReadsBack()
    {
        MainWindow win;
        win.setFileVersion(serieDocumento);
        riempiMateriali(win);
        CampiScala c;
        CTipoScalaRec sorgente(kSenzaPadre, &win);
        riempiScala(sorgente, win, c);
        const QByteArray bytes = scrivi(sorgente);
        // Comparing the bytes first fixes the format itself. Reading back alone would also succeed
        // if writer and reader had drifted from it together.
        QVERIFY2(bytes == recordScala(c), qPrintable(hexDump(bytes)));

        CTipoScalaRec letta(kSenzaPadre, &win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letta.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        verificaScala(letta, win, c);
        // verificaScala does not look at lock and opacity; at the current series both must come
        // through.
        QVERIFY(letta.bloccato());
        QCOMPARE(letta.opacity(), c.opacita);
        // the tread depth is not stored: (370 - 100 - 20) / 10
        QCOMPARE(letta.pedata, 25.0);
        QCOMPARE(letta.largScal, 100.0);
        // both stored stacking values give way to the next one of the scene
        QVERIFY(letta.zValue() != c.z);
        // The description takes over the new stacking value, so the second writing can be compared
        // byte by byte. It also shows that both places in the record receive the same z.
        c.z = letta.zValue();
        QCOMPARE(scrivi(letta), recordScala(c));
    }

    // The rows stand on both sides of the opacity limit: 112 still carries 0.7, while 111 has none
    // and the stair keeps full opacity. The records at 120 and below lack the lock, so it reads as
    // false although the source was locked.
    void olderSeriesAreRead_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<double>("opacita");
        QTest::addColumn<bool>("bloccato");
        QTest::newRow("current") << int(serieDocumento) << 0.7 << true;
        QTest::newRow("120: no base lists") << 120 << 0.7 << false;
        QTest::newRow("112: opacity") << 112 << 0.7 << false;
        QTest::newRow("111: no opacity") << 111 << 1.0 << false;
    }
    void olderSeriesAreRead()
    {
        QFETCH(int, serie);
        QFETCH(double, opacita);
        QFETCH(bool, bloccato);
        MainWindow win;
        riempiMateriali(win);
        win.setFileVersion(serie);
        CampiScala c;
        CTipoScalaRec letta(kSenzaPadre, &win);
        bool tutto = false;
        QCOMPARE(readBytes(recordScala(c, serie), [&](QDataStream& in) { letta.deserialize(in); }, &tutto),
                 QDataStream::Ok);
        QVERIFY(tutto);
        verificaScala(letta, win, c);
        QCOMPARE(letta.opacity(), opacita);
        QCOMPARE(letta.bloccato(), bloccato);
    }

    void recordWithoutValueListsEntriesReadsDefaults()
    {
        MainWindow win;
        win.setFileVersion(serieDocumento);
        CampiScala c;
        // With no material in any slot the window can do without a material table.
        c.materiali = {0, 0, 0, 0};
        QByteArray bytes = recordScala(c);
        // the same record with the four element lists empty
        const QByteArray piene = writeBytes([&](QDataStream& o) {
            o << QList<double>{c.rotazione} << QList<int>() << QList<bool>{c.invisibile} << QList<QString>();
        });
        const QByteArray vuote = writeBytes([&](QDataStream& o) {
            o << QList<double>() << QList<int>() << QList<bool>() << QList<QString>();
        });
        // Guards the cut that follows: chopping by length is right only while these lists are the
        // last bytes of the record.
        QVERIFY(bytes.endsWith(piene));
        bytes.chop(piene.size());
        bytes.append(vuote);
        CTipoScalaRec letta(kSenzaPadre, &win);
        // Both values are set beforehand to show that empty lists act differently on them: the
        // rotation of 45 stays as it was, while the print flag is put back to false.
        letta.setRotation(45);
        letta.setInvisibileInStampa(true);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letta.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letta.rotation(), 45.0);
        QVERIFY(!letta.invisibileInStamoa());
    }

    // Object files and the clipboard store positions in the file's material list; a
    // material the list lacks is stored as -1 and must come back as none, not as the
    // list's first material.
    void objectFilesStoreMaterialPositions()
    {
        MainWindow origine;
        riempiMateriali(origine);
        CampiScala c;
        CTipoScalaRec sorgente(kSenzaPadre, &origine);
        riempiScala(sorgente, origine, c);
        sorgente.setScalAlzateMat(origine.materiale.at(2));
        sorgente.setScalFianchiMat(nullptr);
        origine.salvaApriOggetto = true;
        // The list holds table indices, and a position in it is what gets stored. Material 3 is
        // stored as 0 and material 1 as 1; material 2 is not listed and becomes -1, as does the
        // empty slot.
        origine.indiceMateriali = {3, 1};
        CampiScala oggetto = c;
        // Here 0 is a true position, the first of the list, whereas in a document it means no
        // material.
        oggetto.materiali = {1, -1, -1, 0};
        const QByteArray bytes = scrivi(sorgente);
        QVERIFY2(bytes == recordScala(oggetto), qPrintable(hexDump(bytes)));

        MainWindow destinazione;
        riempiMateriali(destinazione);
        destinazione.setFileVersion(serieDocumento);
        destinazione.salvaApriOggetto = true;
        // The receiving window has a different list, so the same positions lead elsewhere:
        // position 1 gives table entry 1, and position 0 gives entry 2 where the source had entry
        // 3.
        destinazione.indiceMateriali = {2, 1};
        CTipoScalaRec letta(kSenzaPadre, &destinazione);
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letta.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(letta.getScalMat(), destinazione.materiale.at(1));
        QCOMPARE(letta.getScalAlzateMat(), nullptr);
        QCOMPARE(letta.scalFianchiMat, nullptr);
        QCOMPARE(letta.getScalInfMat(), destinazione.materiale.at(2));
    }

    void documentMaterialIndexOutsideTheTableIsNone()
    {
        MainWindow win;
        riempiMateriali(win);
        win.setFileVersion(serieDocumento);
        CampiScala c;
        // The first index past the table, a negative one and one far outside, with a valid one
        // among them to show that a bad slot does not spoil the others.
        c.materiali = {kVociMateriali, -1, 1, 1000};
        CTipoScalaRec letta(kSenzaPadre, &win);
        QCOMPARE(readBytes(recordScala(c), [&](QDataStream& in) { letta.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(letta.getScalMat(), nullptr);
        QCOMPARE(letta.getScalAlzateMat(), nullptr);
        QCOMPARE(letta.scalFianchiMat, win.materiale.at(1));
        QCOMPARE(letta.getScalInfMat(), nullptr);
    }

    void damagedRecordFailsAndLeavesTheStair()
    {
        MainWindow win;
        riempiMateriali(win);
        win.setFileVersion(serieDocumento);
        CampiScala c;
        const QByteArray intero = recordScala(c);
        CTipoScalaRec letta(kSenzaPadre, &win);
        // A rectangle unlike the one in the record, so any part of a failed read that reached the
        // stair would be noticed.
        letta.setRect(0, 0, 10, 10);
        // every cut of the record, and a common-block list with a count no record holds
        QList<QByteArray> danneggiati;
        // Prefixes of 0 up to size - 1 bytes; the complete record is left out because it would
        // read well.
        for (int n = 0; n < intero.size(); ++n)
            danneggiati.append(intero.left(n));
        QByteArray listaEnorme = recordScala(c);
        const QByteArray coda = writeBytes([&](QDataStream& o) {
            o << QList<double>{c.rotazione} << QList<int>() << QList<bool>{c.invisibile} << QList<QString>();
        });
        const QByteArray conteggio = writeBytes([](QDataStream& o) { o << kConteggioEnorme; });
        // A QList starts with its count, so this overwrites the count of the rotation list and
        // leaves the length of the record unchanged. The read then has to fail on the count and
        // not on a missing field in front of it.
        listaEnorme.replace(listaEnorme.size() - coda.size(), conteggio.size(), conteggio);
        danneggiati.append(listaEnorme);
        AvvisiContati avvisi;
        for (const QByteArray& bytes : qAsConst(danneggiati)) {
            // The counter runs on through the loop, so each damaged record is measured against its
            // own starting value and must give a warning of its own.
            const int prima = AvvisiContati::s_conteggio;
            QVERIFY(readBytes(bytes, [&](QDataStream& in) { letta.deserialize(in); }) != QDataStream::Ok);
            QVERIFY2(AvvisiContati::s_conteggio > prima, qPrintable(QString::number(bytes.size())));
            // The same stair goes through all the damaged records, so a change left by any of them
            // would still be there in later rounds. It must keep its default treads and not take
            // the 10 of the record.
            QCOMPARE(letta.numPedate, CTipoScalaRec::kNumPedateDefault);
            QCOMPARE(letta.rect(), QRectF(0, 0, 10, 10));
            QCOMPARE(letta.getScalMat(), nullptr);
        }
    }

    void copiesTakeTheWholeStair()
    {
        MainWindow win;
        riempiMateriali(win);
        CampiScala c;
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        // The floor is the parent and deletes this stair, and the one from newclone, when it goes
        // out of scope. It is declared after the window, so it goes first.
        auto* sorgente = new CTipoScalaRec(&piano, &win);
        riempiScala(*sorgente, win, c);
        sorgente->calcPedata();
        sorgente->setFlag(QGraphicsItem::ItemIsSelectable, true);
        sorgente->setCategoria(3);
        sorgente->setTipoDiComputazione(kVolume);

        // The second argument selects the constructor: a QGraphicsItem pointer makes this a copy
        // of sorgente, while a MainWindow pointer would make sorgente the parent of a new stair.
        CTipoScalaRec copia(sorgente, kSenzaPadre);
        verificaScala(copia, win, c);
        QCOMPARE(copia.myDocument(), &win);
        // A direct copy keeps the stacking value, unlike a stair read from a record, which gets a
        // new one.
        QCOMPARE(copia.zValue(), c.z);
        QCOMPARE(copia.opacity(), c.opacita);
        QCOMPARE(copia.pedata, 25.0);
        QCOMPARE(copia.categoria(), short(3));
        QCOMPARE(copia.tipoDiComputazione(), int(kVolume));

        CTipiElementi* nuova = sorgente->newclone();
        auto* nuovaScala = dynamic_cast<CTipoScalaRec*>(nuova);
        QVERIFY(nuovaScala);
        // newclone takes no parent, so the new stair has to join the floor of its source by
        // itself.
        QCOMPARE(nuovaScala->parentItem(), &piano);
        QCOMPARE(nuovaScala->flags(), sorgente->flags());
        QCOMPARE(nuovaScala->myDocument(), &win);
        verificaScala(*nuovaScala, win, c);
    }

    // A copy through the memory buffer is written in the current format: it must read
    // back as such while an older document or an object file is being read.
    void cloneReadsTheCurrentFormatWhateverIsBeingRead()
    {
        MainWindow win;
        riempiMateriali(win);
        win.setFileVersion(CTipoScalaRec::kSerieSenzaOpacita);
        win.salvaApriOggetto = true;
        // Each setting would spoil the copy if it leaked in. With only material 3 listed,
        // materials 1 and 2 would come back as none, and read at this old series the record would
        // lose its opacity and its lock.
        win.indiceMateriali = {3};
        CampiScala c;
        CTipoScalaRec sorgente(kSenzaPadre, &win);
        riempiScala(sorgente, win, c);
        CTipoScalaRec copia(kSenzaPadre, &win);
        QCOMPARE(copia.clone(&sorgente), &copia);
        verificaScala(copia, win, c);
        QCOMPARE(copia.opacity(), c.opacita);
        QVERIFY(copia.bloccato());
        // The copy must leave the window as it found it, or the rest of the document being read
        // would be taken at the wrong series.
        QCOMPARE(win.fileVersion(), CTipoScalaRec::kSerieSenzaOpacita);
        QVERIFY(win.salvaApriOggetto);
    }

    void readsBackThroughTheFloorFactory()
    {
        MainWindow win;
        riempiMateriali(win);
        win.setFileVersion(serieDocumento);
        CampiScala c;
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        auto* scala = new CTipoScalaRec(&piano, &win);
        riempiScala(*scala, win, c);
        const QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });

        CTipoLucRec letto;
        // The document is set before reading because the material indices in the stair's record
        // are looked up in its table.
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        const QList<CTipiElementi*> elementi = letto.listItem();
        QCOMPARE(elementi.size(), 1);
        // The new floor was given no stair, so the one found here was created while reading. The
        // cast shows that it has the right class and is not just some element.
        auto* letta = dynamic_cast<CTipoScalaRec*>(elementi.first());
        QVERIFY(letta);
        QCOMPARE(letta->parentItem(), &letto);
        QCOMPARE(letta->myDocument(), &win);
        verificaScala(*letta, win, c);
    }
};

TAVEM_TEST(TestStair)

} // namespace
} // namespace tst_stair

#include "tst_stair.moc"
