// The dimension element: its record (golden bytes in documents and in object files,
// the series gates, damaged records, the floor factory), the alignment of its points,
// the texts and placement of its labels, copies and the default dimension, grips, mouse
// and selection, its conversions and its painting.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/elementfactory.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/limitifinestra.h"
#include "scene/labelgraphics.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "tests/core/elementoprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTest>
#include <QUndoStack>

#include <cmath>
#include <memory>

using namespace tavemtest;

namespace tst_dimension {
namespace {

// Item type handed to the element factory and expected back from type(), whether that is asked of
// the dimension itself or through a QGraphicsItem or CTipiElementi pointer.
const int kTipoQuota = tipoItem(TYPE_DIMENSION);
// Labels at 100 / 50 = 2 scene centimetres per label unit.
constexpr qreal kPixelCmLogico = 50;
constexpr qreal kScalaEtichette = 2;
constexpr qreal kPixelCm = 2 * CSpessoreLinee::kPixelCmRiferimento;
// The style tables have valid indexes 0 to 2, so the index 2 used by the object file test is the
// last entry.
constexpr int kVociTabella = 3;
// Positive and 15 below the largest qint32, so a reader has to refuse it for exceeding the bytes
// that follow; the sign is covered by the separate -1 cases.
constexpr qint32 kConteggioEnorme = 0x7FFFFFF0;
// Serves for distances in scene units and for angles in degrees alike, and the comparison is
// strict.
constexpr qreal kTolleranza = 1e-4;
// A marker kind past the last one there is.
constexpr qint32 kMarkerIgnoto = posizione + 1;

// A window with small style tables, lengths in centimetres with two decimals and a
// point for decimal separator; without a scene nothing changes the stacking values.
class FinestraQuote : public MainWindow
{
public:
    // Sets up what the expected strings and bytes depend on. Tests that need an older series or
    // the file lists change the window afterwards, because the constructor always starts from the
    // current series.
    explicit FinestraQuote(bool conScena = true)
    {
        setFileVersion(serieDocumento);
        m_pixelCm = kPixelCm;
        m_pixelCmLogical = kPixelCmLogico;
        // All four formatters get the same separator, so expected texts such as 50.00 or -20.0 do
        // not depend on the one they start with.
        for (MyFormatter* f : {&FormatLunghezza(), &FormatCoordinate(), &FormatAngle(), &FormatCoefficienti()})
            f->setSeparatoreDecimaleUscita(QLatin1Char('.'));
        FormatLunghezza().setNumeroDecimali(2);
        // Entry i is i + 1 pixels thick, so each index has its own thickness and a mixed-up index
        // cannot go unseen.
        for (int i = 0; i < kVociTabella; ++i) {
            m_listTipoLinea.append(new CTipoLinea(this));
            auto* spessore = new CSpessoreLinee(this);
            spessore->setSpesorePixel(i + 1);
            m_listSpessorePenne.append(spessore);
        }
        if (!conScena) {
            // The base class has already made a scene. The pointer is cleared together with the
            // delete, since elements reach the scene through the window. The byte comparisons rely
            // on this: with a scene, a dimension that is read gets a new stacking value instead of
            // the stored 3.5.
            delete m_scene;
            m_scene = nullptr;
        }
    }

    // The file's index lists of a floor file, object or clipboard being written or read.
    void listeFile(QVector<int> tipiLinea, QVector<int> spessori, QVector<int> materiali)
    {
        // With this flag set, style indexes in a record are positions in the three lists instead
        // of indexes in the window's tables. With line types {0, 2}, table index 2 is written as 1
        // and read back as 2. Read or write plain document records before calling this, because
        // nothing here switches the flag off again.
        salvaApriOggetto = true;
        indiceTipiLinea = tipiLinea;
        indiceSpessori = spessori;
        indiceMateriali = materiali;
    }
};

// Says nothing while it lives: the damaged reads below would bury the results.
class SilenzioAvvisi
{
public:
    // The handler is global to the process. The previous one is kept so that the destructor can
    // put it back, and the lambda captures nothing because Qt takes a plain function pointer.
    SilenzioAvvisi()
        : m_precedente(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}))
    {
    }
    ~SilenzioAvvisi() { qInstallMessageHandler(m_precedente); }
    // A copy would restore the previous handler a second time, and as soon as the first of the two
    // died.
    SilenzioAvvisi(const SilenzioAvvisi&) = delete;
    SilenzioAvvisi& operator=(const SilenzioAvvisi&) = delete;

private:
    QtMessageHandler m_precedente;
};

// The pen is streamed whole, so cap, join and the cosmetic flag must equal those of a dimension's
// pen or the golden bytes differ. A plain QPen has a square cap and a bevel join.
QPen pennaQuota(QColor colore = Qt::black)
{
    QPen penna(colore);
    penna.setCapStyle(Qt::RoundCap);
    penna.setJoinStyle(Qt::MiterJoin);
    penna.setCosmetic(true);
    return penna;
}

// Where a test record carries a damaged value instead of the real one.
enum class Danno { nessuno, etichetteEnormi, etichetteNegative, markerNegativi, markerEnormi, tipoMarkerIgnoto };

// The fields of a dimension record as they lie in the stream.
struct CampiQuota {
    // Two spans of 50 on one line, which gives two labels reading 50.00 and three vertices for
    // markers.
    QPolygonF punti = QPolygonF({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0)});
    // nuovaQuota places its dimensions here too, so scene expectations are these coordinates plus
    // the local point: the second vertex lies at (60, 20).
    QPointF posizione = QPointF(10, 20);
    qint32 tipoLinea = 0;
    qint32 spessore = 1;
    QString codice = QStringLiteral("Q1");
    QPen penna = pennaQuota();
    QColor area = QColor(Qt::white);
    // Written three times in the record: twice among the polygon's fields and once more as the
    // closing value.
    double z = 3.5;
    qint32 materiale = 0;
    // One value per vertex; change it together with punti.
    QList<double> mz = {0, 0, 0};
    double opacita = 1;
    bool bloccato = false;
    // Stored as the third entry of the integer list, not as a field of its own.
    qint32 arrotondamento = kArrNessuno;
    bool sfondo = false;
    bool listeVuote = false;
    QFont carattere;
    double distanza = 5;
    double trattini = 20;
    double angolo = 0;
    qint32 marker = trattino;
    // Labels already serialised, spliced into the record as they are. Their number gives the label
    // count unless danno replaces it.
    QList<QByteArray> etichette;
    // Kept apart from recordMarker because the count is written at every series, while the marker
    // bytes follow at older ones alone. A current record can therefore say 3 with no marker bytes
    // behind it.
    qint32 quantiMarker = 0;
    QList<QByteArray> recordMarker;
    Danno danno = Danno::nessuno;
};

// A marker record as documents before kSerieMarkerRicostruiti stored it.
QByteArray markerVecchio(QPointF posizione, int tipo)
{
    // The C++ type of each operand decides how many bytes go out: 0.0 and 1.0 take eight, a qint32
    // takes four. Replacing 1.0 by 1 would shift everything after it.
    return writeBytes([&](QDataStream& o) {
        o << posizione << pennaQuota() << 0.0 << QString() << qint32(tipo) << QTransform() << 1.0 << qint32(0)
          << 1.0;
    });
}

// A dimension record built field by field as the format defines it, at series `serie`.
QByteArray recordQuota(const CampiQuota& c, int serie = serieDocumento)
{
    // Built without calling the element's serialize, so the writer is compared with the layout
    // spelled out here and not with itself. Order and operand types are the format; the gates
    // below must use the same series as the window that reads the bytes.
    return writeBytes([&](QDataStream& o) {
        // the polygon element's own fields
        o << c.punti << c.posizione << 30.0 << 20.0 << c.tipoLinea << c.spessore << c.punti << c.codice << c.penna;
        o << QColor(Qt::black) << c.area << QTransform() << c.z;
        o << false << false << true << false << qint32(0) << qint32(0) << false << 0.5;
        o << 0.0 << 30.0 << qint32(kPenGradi) << true << true << true << false << qint32(dueDim);
        o << c.materiale << c.materiale << c.materiale << c.mz << false << true << QList<qint32>() << c.z;
        // The comparison is strict: the constant is the last series without the field. A reader on
        // the wrong side of it would take eight bytes too many or too few and misread the rest.
        if (serie > CTipoSolSpezRec::kSerieSenzaOpacita)
            o << c.opacita;
        // the common block
        o << qint16(0) << qint16(0) << qint32(kNiente) << QStringLiteral("IfcSlab") << c.codice << false;
        // The lock travels as the single entry of the boolean list. Records of earlier series have
        // no place for it, so they read back as unlocked.
        if (serie > CTipiElementi::kSerieListeBase)
            o << QList<double>() << QList<qint32>() << QList<bool>{c.bloccato} << QList<QString>();
        QList<qint32> interi;
        QList<bool> flag;
        if (!c.listeVuote) {
            // The rounding mode must stay at index 2, after the two values that belong to the
            // polygon part.
            interi << 0 << 0 << c.arrotondamento;
            // The opaque background flag is at index 2 of this list, as the rounding mode is in
            // the other.
            flag << true << true << c.sfondo << false << false;
        }
        o << QList<double>() << interi << flag << QList<QString>();
        // the dimension's own fields
        const qint32 marker = c.danno == Danno::tipoMarkerIgnoto ? kMarkerIgnoto : c.marker;
        // Damage replaces the count alone, leaving the bytes that follow as they were. With no
        // labels in the record, a count of kConteggioEnorme meets just what is left of the stream.
        qint32 etichette = qint32(c.etichette.size());
        if (c.danno == Danno::etichetteEnormi)
            etichette = kConteggioEnorme;
        if (c.danno == Danno::etichetteNegative)
            etichette = -1;
        qint32 quantiMarker = c.quantiMarker;
        if (c.danno == Danno::markerNegativi)
            quantiMarker = -1;
        if (c.danno == Danno::markerEnormi)
            quantiMarker = kConteggioEnorme;
        o << c.carattere << c.distanza << c.trattini << c.angolo << marker << etichette << quantiMarker;
        // Raw writing adds nothing; streaming a QByteArray with the << operator would put a four
        // byte length before each label.
        for (const QByteArray& etichetta : c.etichette)
            o.writeRawData(etichetta.constData(), int(etichetta.size()));
        // The marker count above is written in either case; this gate decides whether marker bytes
        // follow it.
        if (serie < CTipoQuoteRec::kSerieMarkerRicostruiti) {
            for (const QByteArray& m : c.recordMarker)
                o.writeRawData(m.constData(), int(m.size()));
        }
        // A last field after the variable-length part: a reader that took one label or marker too
        // few or too many would not find it in its place.
        o << c.z;
    });
}

// A dimension along x under `parent`, with its labels and markers.
CTipoQuoteRec* nuovaQuota(MainWindow& win, QGraphicsItem* parent = nullptr,
                          const QPolygonF& punti = CampiQuota().punti)
{
    // Order matters here: the labels are formatted by the window and measured on the polygon, so
    // document and points are set before addLabels and addMarkers. The points are taken as given,
    // without alignment to the window's drawing mode. Without a parent the caller owns the result;
    // with one, the parent does.
    auto* q = new CTipoQuoteRec(parent);
    q->setMyDocument(&win);
    q->setPolygon(punti);
    // One entry per vertex, as in the polygon.
    q->mz = QList<qreal>(punti.size(), 0);
    q->createSelectionPolygon();
    q->setPos(CampiQuota().posizione);
    q->setCodice(CampiQuota().codice);
    q->addLabels();
    q->addMarkers(q->getMarker());
    return q;
}

QList<QByteArray> recordEtichette(CTipoQuoteRec& q)
{
    // The bytes come from the labels themselves, so tests using them check where labels sit in the
    // dimension's record and not the label format.
    QList<QByteArray> records;
    const QList<LabelGraphics*> labels = q.etichette();
    for (LabelGraphics* label : labels)
        records << writeBytes([&](QDataStream& o) { label->serialize(o); });
    return records;
}

QStringList testiEtichette(const CTipoQuoteRec& q)
{
    // In the order of etichette(), which is the order of the spans.
    QStringList testi;
    const QList<LabelGraphics*> labels = q.etichette();
    for (LabelGraphics* label : labels)
        testi << label->toPlainText();
    return testi;
}

bool vicini(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < kTolleranza;
}

bool poligoniVicini(const QPolygonF& a, const QPolygonF& b)
{
    // Checked first, because at() below needs an index valid in both polygons.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!vicini(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

// A floor of the window's scene, made the current one.
CTipoLucRec* pianoInScena(MainWindow& win)
{
    // The scene owns the floor once it is added. A test that uses this also needs a PianoGuardia,
    // which takes the floor back.
    auto* piano = new CTipoLucRec(nullptr);
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    // The floor just appended is the last one, so its index is the size less one.
    win.pnAtt = int(win.mainHdl.size()) - 1;
    return piano;
}

// Takes the floor out of the scene before the window and its scene go.
struct PianoGuardia {
    // Declare the guard after the window: locals are destroyed in reverse order, so it runs while
    // the scene still exists. Elements parented to the floor are deleted with it and need no owner
    // of their own.
    CTipoLucRec* piano;
    ~PianoGuardia()
    {
        // removeItem hands ownership back to the caller, hence the delete that follows. The check
        // covers a floor that has already left its scene.
        if (piano->scene())
            piano->scene()->removeItem(piano);
        delete piano;
    }
};

// Whether the label reads along its span (true) or was turned by half a turn.
bool leggeLungoLaCampata(const LabelGraphics& label, const QLineF& campata)
{
    const QTransform t = label.transform();
    // The width of the text as a vector after the transform; subtracting the mapped origin takes
    // the translation out. For a span along x, a text w wide at scale 2 gives (2w, 0), and (-2w,
    // 0) after half a turn, so the sign of the dot product tells the two apart.
    const QPointF verso = t.map(QPointF(label.boundingRect().width(), 0)) - t.map(QPointF(0, 0));
    return QPointF::dotProduct(verso, campata.p2() - campata.p1()) > 0;
}

// QTest runs each private slot as a test and takes its rows from the slot of the same name ending
// in _data. The class has no members, so no state passes from one test to the next.
class TestDimension : public QObject
{
    Q_OBJECT

private slots:
    // ---- the record -----------------------------------------------------------------------------

    void writerLaysOutEachFieldAndReadsItBack_data()
    {
        QTest::addColumn<int>("arrotondamento");
        QTest::newRow("no rounding") << int(kArrNessuno);
        QTest::newRow("rounded to five") << int(kArr5);
        QTest::newRow("rounded to ten") << int(kArr10);
    }
    void writerLaysOutEachFieldAndReadsItBack()
    {
        QFETCH(int, arrotondamento);
        // No scene, so that the stacking value set below is still 3.5 when the record is written.
        FinestraQuote win(false);
        std::unique_ptr<CTipoQuoteRec> q(nuovaQuota(win));
        q->setZValue(CampiQuota().z);
        q->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        q->setDistanzaTesto(7);
        q->setTrattini(12);
        q->setMarker(freccie);
        q->setSfondoOpaco(true);
        q->setArrotondamento(arrotondamento);
        // The labels were made before the font changed. They are brought up to date before their
        // bytes are taken for the expected record.
        q->updateLabelsFont();

        CampiQuota c;
        c.carattere = q->font();
        c.distanza = 7;
        c.trattini = 12;
        c.marker = freccie;
        c.sfondo = true;
        c.arrotondamento = arrotondamento;
        c.etichette = recordEtichette(*q);
        // One marker per vertex. At the current series this count is all that the record holds
        // about them.
        c.quantiMarker = 3;
        const QByteArray atteso = recordQuota(c);
        const QByteArray scritto = writeBytes([&](QDataStream& o) { q->serialize(o); });
        QCOMPARE(scritto, atteso);

        CTipoQuoteRec letto(nullptr);
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(scritto, [&](QDataStream& in) { letto.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.polygon(), q->polygon());
        QCOMPARE(letto.font(), q->font());
        QCOMPARE(letto.distanzaTesto(), 7.0);
        QCOMPARE(letto.trattini(), 12.0);
        QCOMPARE(letto.getMarker(), freccie);
        QCOMPARE(letto.arrotondamento(), arrotondamento);
        QVERIFY(letto.sfondoOpaco());
        QCOMPARE(testiEtichette(letto), testiEtichette(*q));
        // markers of current documents are rebuilt by whoever reads, not read
        QVERIFY(letto.markers().isEmpty());
        // The record carries the marker count, so the markers are needed before writing again;
        // otherwise the count would be 0 instead of 3.
        letto.addMarkers(letto.getMarker());
        QCOMPARE(writeBytes([&](QDataStream& o) { letto.serialize(o); }), scritto);
    }

    void objectFilesStorePositionsInTheFileLists()
    {
        FinestraQuote win(false);
        CampiQuota documento;
        documento.tipoLinea = 2;
        documento.spessore = 2;
        CTipoQuoteRec q(nullptr);
        q.setMyDocument(&win);
        // Read before the file lists are set, so the stored 2 and 2 are indexes in the window's
        // tables. Afterwards the same numbers would be taken as list positions.
        QCOMPARE(readBytes(recordQuota(documento), [&](QDataStream& in) { q.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(q.tipoLineaIndex(), 2);
        QCOMPARE(q.spessore(), 2);

        // line type 2 is the file's second entry, thickness 2 its first, no material stands at -1
        win.listeFile({0, 2}, {2}, {1});
        // Material 0 is missing from the list {1}, which gives -1. Line type 2 is at position 1 of
        // {0, 2}, and thickness 2 at position 0 of {2}.
        CampiQuota file = documento;
        file.tipoLinea = 1;
        file.spessore = 0;
        file.materiale = -1;
        const QByteArray scritto = writeBytes([&](QDataStream& o) { q.serialize(o); });
        QCOMPARE(scritto, recordQuota(file));

        CTipoQuoteRec letto(nullptr);
        letto.setMyDocument(&win);
        QCOMPARE(readBytes(scritto, [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(letto.tipoLineaIndex(), 2);
        QCOMPARE(letto.spessore(), 2);
        // Writing again gives the same bytes, so the material that was read as -1 stays -1 on the
        // way out.
        QCOMPARE(writeBytes([&](QDataStream& o) { letto.serialize(o); }), scritto);
    }

    void seriesGates_data()
    {
        QTest::addColumn<int>("serie");
        // The rows stand at the edges of the gates: 104 and 105 on either side of the marker
        // records, 111 and 120 on the last series without a field.
        QTest::newRow("104: marker records, no opacity, no base lists") << 104;
        QTest::newRow("105: markers rebuilt") << 105;
        QTest::newRow("111: last without the opacity") << 111;
        QTest::newRow("120: last without the base lists") << 120;
        QTest::newRow("current") << int(serieDocumento);
    }
    void seriesGates()
    {
        QFETCH(int, serie);
        FinestraQuote win(false);
        // The reader takes the series from the window, not from the bytes, so it must match the
        // one given to recordQuota.
        win.setFileVersion(serie);
        CampiQuota c;
        // Opacity and lock differ from the values a new element has, so a field that was skipped
        // or lost shows.
        c.opacita = 0.5;
        c.bloccato = true;
        c.marker = croce;
        c.angolo = 30;
        // Two markers for three vertices, on purpose. At series 104 a direct read gives the two
        // stored ones, while the factory must give three, which shows that it rebuilds them.
        c.quantiMarker = 2;
        c.recordMarker = {markerVecchio(QPointF(0, 0), croce), markerVecchio(QPointF(50, 0), croce)};
        const QByteArray bytes = recordQuota(c, serie);
        const bool marcatoriNelRecord = serie < CTipoQuoteRec::kSerieMarkerRicostruiti;

        CTipoQuoteRec letto(nullptr);
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.angolo(), 30.0);
        QCOMPARE(letto.getMarker(), croce);
        QCOMPARE(letto.opacity(), serie > CTipoSolSpezRec::kSerieSenzaOpacita ? 0.5 : 1.0);
        QCOMPARE(letto.bloccato(), serie > CTipiElementi::kSerieListeBase);
        const QList<MyMarkerGraphicItem*> letti = letto.markers();
        QCOMPARE(letti.size(), marcatoriNelRecord ? 2 : 0);
        for (MyMarkerGraphicItem* m : letti) {
            QCOMPARE(m->zValue(), -1.0);
            QVERIFY(!(m->flags() & QGraphicsItem::ItemIsSelectable));
            QCOMPARE(m->tipoMarker(), int(croce));
        }

        // Through the floor factory every series ends with one marker per vertex.
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        CTipiElementi* e = nullptr;
        auto leggi = [&](QDataStream& in) { e = ElementFactory::instance().leggiElemento(kTipoQuota, &piano, in); };
        QCOMPARE(readBytes(bytes, leggi), QDataStream::Ok);
        // Null also when the factory returned nothing or another kind of element, so the next
        // check covers both.
        auto* quota = dynamic_cast<CTipoQuoteRec*>(e);
        QVERIFY(quota);
        QCOMPARE(quota->markers().size(), c.punti.size());
        QCOMPARE(quota->markers().first()->tipoMarker(), int(croce));
    }

    void roundingModeTravelsInTheIntegerList_data()
    {
        QTest::addColumn<bool>("listeVuote");
        QTest::addColumn<int>("memorizzato");
        QTest::addColumn<int>("atteso");
        QTest::newRow("rounded to five") << false << int(kArr5) << int(kArr5);
        QTest::newRow("rounded to ten") << false << int(kArr10) << int(kArr10);
        // Neither 7 nor 0 is one of the modes, and both fall back to no rounding. Zero matters
        // most, since the integer list of a polygon has it in this place.
        QTest::newRow("a value that is no mode") << false << 7 << int(kArrNessuno);
        QTest::newRow("zero, as polygons store") << false << 0 << int(kArrNessuno);
        QTest::newRow("empty value lists") << true << 0 << int(kArrNessuno);
    }
    void roundingModeTravelsInTheIntegerList()
    {
        QFETCH(bool, listeVuote);
        QFETCH(int, memorizzato);
        QFETCH(int, atteso);
        FinestraQuote win(false);
        CampiQuota c;
        c.listeVuote = listeVuote;
        c.arrotondamento = memorizzato;
        CTipoQuoteRec letto(nullptr);
        letto.setMyDocument(&win);
        // Starts from a mode that differs from the fallback, so the reader has to reset it itself
        // when the list is empty or the value is unknown.
        letto.setArrotondamento(kArr5);
        bool tutto = false;
        QCOMPARE(readBytes(recordQuota(c), [&](QDataStream& in) { letto.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.arrotondamento(), atteso);
        QVERIFY(letto.bordiVisibili);
        QCOMPARE(letto.fill(), nullptr);
    }

    void readerDropsTheStoredStackingValue()
    {
        FinestraQuote win;
        const qreal prima = win.getScene()->zValueMassimo();
        CTipoQuoteRec letto(nullptr);
        letto.setMyDocument(&win);
        QCOMPARE(readBytes(recordQuota(CampiQuota()), [&](QDataStream& in) { letto.deserialize(in); }),
                 QDataStream::Ok);
        // Reading raises the scene's maximum and takes the new value, which is why the maximum is
        // asked for again here and compared with the earlier one below.
        QCOMPARE(letto.zValue(), win.getScene()->zValueMassimo());
        QVERIFY(letto.zValue() > prima);
        QVERIFY(letto.zValue() != CampiQuota().z);
    }

    void damagedCountsAreRefused_data()
    {
        QTest::addColumn<Danno>("danno");
        QTest::addColumn<int>("serie");
        QTest::newRow("label count past the bytes") << Danno::etichetteEnormi << int(serieDocumento);
        QTest::newRow("negative label count") << Danno::etichetteNegative << int(serieDocumento);
        QTest::newRow("negative marker count") << Danno::markerNegativi << int(serieDocumento);
        // Uses series 104, where marker bytes follow the count. The negative count is tried on a
        // current record, where none follow, and must be refused there too.
        QTest::newRow("marker count past the bytes") << Danno::markerEnormi << 104;
        QTest::newRow("unknown marker kind") << Danno::tipoMarkerIgnoto << int(serieDocumento);
    }
    void damagedCountsAreRefused()
    {
        QFETCH(Danno, danno);
        QFETCH(int, serie);
        FinestraQuote win(false);
        win.setFileVersion(serie);
        CampiQuota c;
        c.danno = danno;
        CTipoQuoteRec letto(nullptr);
        letto.setMyDocument(&win);
        // The object needs a name: an unnamed temporary would restore the handler at the end of
        // this very statement.
        const SilenzioAvvisi silenzio;
        QCOMPARE(readBytes(recordQuota(c, serie), [&](QDataStream& in) { letto.deserialize(in); }),
                 QDataStream::ReadCorruptData);
        // The refusal comes before any label or marker is made, so the element is left without
        // half-read children.
        QVERIFY(letto.etichette().isEmpty());
        QVERIFY(letto.markers().isEmpty());
    }

    void everyTruncationFailsCleanly_data()
    {
        QTest::addColumn<int>("serie");
        QTest::newRow("labels of a current document") << int(serieDocumento);
        QTest::newRow("markers of an old document") << 104;
    }
    void everyTruncationFailsCleanly()
    {
        QFETCH(int, serie);
        FinestraQuote win(false);
        std::unique_ptr<CTipoQuoteRec> q(nuovaQuota(win));
        CampiQuota c;
        // labels carry the text format of their own series: only current ones are built here
        if (serie == serieDocumento)
            c.etichette = recordEtichette(*q);
        c.quantiMarker = 2;
        c.recordMarker = {markerVecchio(QPointF(0, 0), trattino), markerVecchio(QPointF(50, 0), trattino)};
        const QByteArray bytes = recordQuota(c, serie);
        win.setFileVersion(serie);
        const SilenzioAvvisi silenzio;
        // Covers every length from 0 to one byte short of the record; the full length is left out
        // because it would read correctly. Each length gets a new element, so nothing read earlier
        // can help a later one.
        for (qsizetype n = 0; n < bytes.size(); ++n) {
            CTipoQuoteRec letto(nullptr);
            letto.setMyDocument(&win);
            const QDataStream::Status stato = readBytes(bytes.left(n), [&](QDataStream& in) { letto.deserialize(in); });
            QVERIFY2(stato != QDataStream::Ok, qPrintable(QStringLiteral("read %1 of %2 bytes").arg(n).arg(bytes.size())));
        }
    }

    void floorFactoryReadsDimensions()
    {
        FinestraQuote win(false);
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        CTipoQuoteRec* q = nuovaQuota(win, &piano);
        q->setFlag(QGraphicsItem::ItemIsSelectable, true);
        const QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });
        CTipoLucRec letto;
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        // The labels and markers belong to the dimension and do not count as elements of the
        // floor.
        QCOMPARE(letto.listItem().size(), 1);
        auto* quota = dynamic_cast<CTipoQuoteRec*>(letto.listItem().first());
        QVERIFY(quota);
        QCOMPARE(quota->type(), kTipoQuota);
        // type() is virtual; asking through the Qt base class makes sure the scene sees the same
        // kind as the element's own classes do.
        QCOMPARE(static_cast<QGraphicsItem*>(quota)->type(), kTipoQuota);
        QCOMPARE(quota->parentItem(), static_cast<QGraphicsItem*>(&letto));
        QCOMPARE(quota->myDocument(), &win);
        QCOMPARE(quota->markers().size(), 3);
        QCOMPARE(testiEtichette(*quota), QStringList({QStringLiteral("50.00"), QStringLiteral("50.00")}));
        // Without this flag Qt does not report position changes to the item's itemChange.
        QVERIFY(quota->flags() & QGraphicsItem::ItemSendsGeometryChanges);
    }

    // ---- alignment and labels -----------------------------------------------------------------

    void pointsAreAlignedByTheMode_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("importa");
        QTest::addColumn<QPolygonF>("disegnati");
        QTest::addColumn<QPolygonF>("attesi");
        QTest::addColumn<qreal>("angolo");
        const QPolygonF storto({QPointF(0, 0), QPointF(50, 30), QPointF(100, 10)});
        QTest::newRow("wider than high goes horizontal")
            << int(kOrizzontaleVerticale) << false << storto
            << QPolygonF({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0)}) << 0.0;
        // Both extents are 40 here. Horizontal needs a width strictly greater than the height, so
        // a tie goes vertical. The angle is 270 because QLineF counts anticlockwise while y grows
        // downwards.
        QTest::newRow("equal extents go vertical")
            << int(kOrizzontaleVerticale) << false << QPolygonF({QPointF(0, 0), QPointF(30, 20), QPointF(40, 40)})
            << QPolygonF({QPointF(0, 0), QPointF(0, 20), QPointF(0, 40)}) << 270.0;
        QTest::newRow("horizontal") << int(kOrizzontale) << false
                                    << QPolygonF({QPointF(0, 0), QPointF(10, 50), QPointF(20, 100)})
                                    << QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(20, 0)}) << 0.0;
        QTest::newRow("vertical") << int(kVerticale) << false << storto
                                  << QPolygonF({QPointF(0, 0), QPointF(0, 30), QPointF(0, 10)}) << 270.0;
        // The points are projected at right angles on the 45 degree direction (1, -1). For (30,
        // -20) the dot product is 50, and halved it gives (25, -25); (10, -10) already lies on the
        // line.
        const QPolygonF obliquo({QPointF(0, 0), QPointF(10, -10), QPointF(30, -20)});
        const QPolygonF suObliquo({QPointF(0, 0), QPointF(10, -10), QPointF(25, -25)});
        QTest::newRow("drafting machine at 45 degrees") << int(kAngoloTecnigrafo) << false << obliquo << suObliquo
                                                        << 45.0;
        // This constructor takes its angle in radians with y downwards, so -pi/4 is the same
        // direction as the 45 degrees in the window.
        QTest::newRow("imported at -pi/4 radians") << int(kAngoloTecnigrafo) << true << obliquo << suObliquo << 45.0;
        // The direction runs from the first point to the last, and the middle point (50, 10) drops
        // onto it at (50, 0).
        QTest::newRow("end points") << int(kPuntiEstremi) << false
                                    << QPolygonF({QPointF(0, 0), QPointF(50, 10), QPointF(100, 0)})
                                    << QPolygonF({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0)}) << 0.0;
    }
    void pointsAreAlignedByTheMode()
    {
        QFETCH(int, modo);
        QFETCH(bool, importa);
        QFETCH(QPolygonF, disegnati);
        QFETCH(QPolygonF, attesi);
        QFETCH(qreal, angolo);
        FinestraQuote win(false);
        win.modoOperativoQuote = tipoModoOperativo(modo);
        win.gPOF.angoloTecnigrafoUtente = 45;
        // Set before anything is constructed: a new dimension takes its colour, rounding mode and
        // marker from the window's default one.
        win.m_defaultDimension->setColorItem(Qt::red);
        win.m_defaultDimension->setArrotondamento(kArr5);
        win.m_defaultDimension->setMarker(croce);
        std::unique_ptr<CTipoQuoteRec> q;
        if (importa) {
            // The import passes document, mode and angle explicitly, while the drawn dimension
            // below gets mode and angle through the window of the traced polygon.
            q = std::make_unique<CTipoQuoteRec>(disegnati, nullptr, &win, tipoModoOperativo(modo), -M_PI / 4);
        } else {
            // The traced polygon is gone at the end of this block and q is examined after it, so
            // the dimension has to hold its own copy of the points.
            CTipoSolSpezRec tracciato(disegnati, nullptr);
            tracciato.setMyDocument(&win);
            q = std::make_unique<CTipoQuoteRec>(&tracciato, nullptr);
            QCOMPARE(q->coloreArea(), QColor(Qt::white));
        }
        QVERIFY2(poligoniVicini(q->polygon(), attesi), qPrintable(QStringLiteral("%1").arg(q->polygon().size())));
        QVERIFY(qAbs(q->angolo() - angolo) < kTolleranza);
        QVERIFY(!q->chiuso());
        QCOMPARE(q->getColorItem(), QColor(Qt::red));
        QCOMPARE(q->arrotondamento(), int(kArr5));
        QCOMPARE(q->getMarker(), croce);
        QVERIFY(q->flags() & QGraphicsItem::ItemSendsGeometryChanges);
    }

    void drawnDimensionShowsItsSpans()
    {
        FinestraQuote win(false);
        CTipoSolSpezRec tracciato(QPolygonF({QPointF(0, 0), QPointF(50, 30), QPointF(100, 10)}), nullptr);
        tracciato.setMyDocument(&win);
        CTipoQuoteRec q(&tracciato, nullptr);
        q.addLabels();
        // The spans are measured after alignment. Point to point they would be 58.31 and 53.85;
        // along x each is 50.
        QCOMPARE(testiEtichette(q), QStringList({QStringLiteral("50.00"), QStringLiteral("50.00")}));
        // Label indexes start at 1, so with three vertices they run from 1 to 2.
        QCOMPARE(q.etichette().first()->index(), 1);
        QCOMPARE(q.etichette().last()->index(), 2);
    }

    void spanTextsFollowTheRoundingMode_data()
    {
        QTest::addColumn<qreal>("lunghezza");
        QTest::addColumn<int>("unita");
        QTest::addColumn<int>("decimali");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("atteso");
        const int cm = MyFormatter::kcentimetri;
        const int m = MyFormatter::kmetri;
        QTest::newRow("no rounding") << 123.456 << cm << 2 << int(kArrNessuno) << QStringLiteral("123.46");
        // With two decimals the step is 0.05: 123.456 is 2469.12 steps, rounded to 2469, which is
        // 123.45. In the next row 123.48 is 2469.6 steps and goes up to 123.50.
        QTest::newRow("to five") << 123.456 << cm << 2 << int(kArr5) << QStringLiteral("123.45");
        QTest::newRow("to five, upwards") << 123.48 << cm << 2 << int(kArr5) << QStringLiteral("123.50");
        // Rounding to ten drops the last decimal, which would be a zero: the step is 0.1 and one
        // decimal is shown.
        QTest::newRow("to ten") << 123.456 << cm << 2 << int(kArr10) << QStringLiteral("123.5");
        // Without decimals the step is 5, and 24.69 steps round to 25, giving 125; to ten, 12.35
        // steps round to 12, giving 120.
        QTest::newRow("to five without decimals") << 123.456 << cm << 0 << int(kArr5) << QStringLiteral("125");
        QTest::newRow("to ten without decimals") << 123.456 << cm << 0 << int(kArr10) << QStringLiteral("120");
        QTest::newRow("to ten, one decimal drops the point") << 123.456 << cm << 1 << int(kArr10)
                                                             << QStringLiteral("123");
        // The rounding applies to the value in the shown unit: 1236 cm is 12.36 m, or 247.2 steps
        // of 0.05, hence 12.35.
        QTest::newRow("to five in metres") << 1236.0 << m << 2 << int(kArr5) << QStringLiteral("12.35");
        QTest::newRow("to ten in metres rounds the shown value") << 1236.0 << m << 2 << int(kArr10)
                                                                 << QStringLiteral("12.4");
    }
    void spanTextsFollowTheRoundingMode()
    {
        QFETCH(qreal, lunghezza);
        QFETCH(int, unita);
        QFETCH(int, decimali);
        QFETCH(int, modo);
        QFETCH(QString, atteso);
        MyFormatter formato;
        formato.setUnitaDiMisura(MyFormatter::UnitOfMeasure(unita));
        formato.setNumeroDecimali(decimali);
        formato.setSeparatoreDecimaleUscita(QLatin1Char('.'));
        // An unknown mode has no text at all; turned into an empty string, it would fail against
        // any of the expected values.
        QCOMPARE(CTipoQuoteRec::testoCampata(lunghezza, modo, formato).value_or(QString()), atteso);
    }

    void roundingChangeRetextsTheLabelsAndOtherModesLeaveThem()
    {
        FinestraQuote win(false);
        std::unique_ptr<CTipoQuoteRec> q(
            nuovaQuota(win, nullptr, QPolygonF({QPointF(0, 0), QPointF(123.456, 0), QPointF(200, 0)})));
        QCOMPARE(testiEtichette(*q).first(), QStringLiteral("123.46"));
        q->setArrotondamento(kArr10);
        QCOMPARE(testiEtichette(*q).first(), QStringLiteral("123.5"));
        // Zero is not a mode, so there is no text for it. The setter called next with 0 therefore
        // leaves the labels at 123.5 instead of emptying them.
        QVERIFY(!CTipoQuoteRec::testoCampata(1, 0, MyFormatter()).has_value());
        q->setArrotondamento(0);
        QCOMPARE(testiEtichette(*q).first(), QStringLiteral("123.5"));
    }

    void labelsTurnOnlyWhenReadingUpsideDown_data()
    {
        QTest::addColumn<qreal>("angolo");
        QTest::addColumn<bool>("girata");
        QTest::newRow("0") << 0.0 << false;
        // The limits lie between 90.5 and 91.5 and between 270.5 and 271.5, so a vertical span
        // reads upwards at 90 and is turned at 270.5.
        QTest::newRow("90.5") << 90.5 << false;
        QTest::newRow("91.5") << 91.5 << true;
        QTest::newRow("180") << 180.0 << true;
        QTest::newRow("270.5") << 270.5 << true;
        QTest::newRow("271.5") << 271.5 << false;
    }
    void labelsTurnOnlyWhenReadingUpsideDown()
    {
        QFETCH(qreal, angolo);
        QFETCH(bool, girata);
        FinestraQuote win(false);
        // fromPolar takes degrees anticlockwise and starts at the origin. Mode kPuntiEstremi keeps
        // these two points as they are.
        const QLineF campata = QLineF::fromPolar(100, angolo);
        CTipoQuoteRec q(QPolygonF({campata.p1(), campata.p2()}), nullptr, &win, kPuntiEstremi, 0);
        q.addLabels();
        LabelGraphics* label = q.etichette().first();
        QCOMPARE(leggeLungoLaCampata(*label, campata), !girata);
        // addLabels and updateLabelsFont apply the half turn, while updateLabelsGeometry and
        // updateLabels lay the text along the span at any angle. Alternating them shows that each
        // call places the label afresh and that turns do not add up.
        q.updateLabelsGeometry();
        QVERIFY(leggeLungoLaCampata(*label, campata));
        q.updateLabelsFont();
        QCOMPARE(leggeLungoLaCampata(*label, campata), !girata);
        q.updateLabels();
        QVERIFY(leggeLungoLaCampata(*label, campata));
    }

    void labelStandsAboveTheMiddleOfItsSpan()
    {
        FinestraQuote win(false);
        std::unique_ptr<CTipoQuoteRec> q(nuovaQuota(win));
        q->setDistanzaTesto(7);
        q->updateLabels();
        const LabelGraphics* label = q->etichette().first();
        const QRectF r = label->boundingRect();
        // the bottom middle of the text, distanzaTesto above the span's middle
        QVERIFY(vicini(label->transform().map(QPointF(r.width() / 2, r.height())), QPointF(25, -7)));
        // printed at its point size on paper at the drawing scale
        QVERIFY(qAbs(label->transform().m11() - kScalaEtichette) < kTolleranza);
    }

    // ---- copies and the default dimension -------------------------------------------------------

    void defaultDimensionAtStartUp()
    {
        // A plain MainWindow and not FinestraQuote, so that what is checked is the program's own
        // start-up state.
        MainWindow win;
        CTipoQuoteRec* d = win.m_defaultDimension;
        QVERIFY(d);
        QCOMPARE(d->myDocument(), &win);
        QCOMPARE(d->getMarker(), trattino);
        QCOMPARE(d->arrotondamento(), int(kArrNessuno));
        QCOMPARE(d->trattini(), CTipoQuoteRec::kTrattiniDefault);
        QCOMPARE(d->distanzaTesto(), CTipoQuoteRec::kDistanzaTestoDefault);
        QCOMPARE(d->font(), QFont());
        QCOMPARE(d->coloreArea(), QColor(Qt::white));
        QCOMPARE(d->getColorItem(), QColor(Qt::black));
        QVERIFY(!d->chiuso());
        QVERIFY(!d->scene());
        CTipiElementi* elemento = d;
        QCOMPARE(elemento->type(), kTipoQuota);
    }

    void copiesAreFaithful_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::newRow("clone") << QStringLiteral("clone");
        QTest::newRow("copy constructor") << QStringLiteral("copia");
        QTest::newRow("newclone") << QStringLiteral("newclone");
    }
    void copiesAreFaithful()
    {
        QFETCH(QString, modo);
        FinestraQuote win(false);
        CTipoLucRec piano;
        // a vertical dimension copied while the window traces horizontal ones
        CTipoQuoteRec* sorgente =
            nuovaQuota(win, &piano, QPolygonF({QPointF(0, 0), QPointF(0, 40), QPointF(0, 100)}));
        sorgente->setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        sorgente->setTrattini(9);
        sorgente->setDistanzaTesto(3);
        sorgente->setMarker(puntino);
        sorgente->setArrotondamento(kArr10);
        sorgente->setSfondoOpaco(true);
        sorgente->setColoreArea(Qt::yellow);
        sorgente->setColorItem(Qt::blue);
        sorgente->vertexList = {1};
        sorgente->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges);
        sorgente->aggiornaPos();
        // A copy that went through the alignment again would flatten the points to y = 0, so equal
        // polygons prove that the mode is left out.
        win.modoOperativoQuote = kOrizzontale;
        // an older document and an object file are being read meanwhile
        win.setFileVersion(104);
        // A copy made through the record must not be affected by either state: series 104 has no
        // room for opacity or lock, and empty lists would turn the style indexes into -1. Both
        // states must also be back in place afterwards, which the last two checks of this test
        // confirm.
        win.listeFile({}, {}, {});

        std::unique_ptr<CTipoQuoteRec> copia;
        if (modo == QLatin1String("clone")) {
            copia = std::make_unique<CTipoQuoteRec>(nullptr);
            copia->setMyDocument(&win);
            QCOMPARE(copia->clone(sorgente), copia.get());
            QCOMPARE(copia->etichette().size(), sorgente->etichette().size());
            // clone brings the labels but no markers, while newclone also rebuilds the markers and
            // joins the source's parent.
            QVERIFY(copia->markers().isEmpty());
        } else if (modo == QLatin1String("copia")) {
            copia = std::make_unique<CTipoQuoteRec>(sorgente, nullptr);
            QCOMPARE(copia->vertexList, QList<int>({1}));
        } else {
            copia.reset(static_cast<CTipoQuoteRec*>(sorgente->newclone()));
            QCOMPARE(copia->parentItem(), static_cast<QGraphicsItem*>(&piano));
            QCOMPARE(copia->flags(), sorgente->flags() & ~QGraphicsItem::ItemSendsGeometryChanges);
            QCOMPARE(copia->markers().size(), 3);
            QCOMPARE(testiEtichette(*copia), testiEtichette(*sorgente));
            // Detached from the floor, which would otherwise own it as well as the unique_ptr.
            copia->setParentItem(nullptr);
        }
        QCOMPARE(copia->myDocument(), &win);
        QCOMPARE(copia->polygon(), sorgente->polygon());
        QCOMPARE(copia->pos(), sorgente->pos());
        QCOMPARE(copia->angolo(), 270.0);
        QCOMPARE(copia->font(), sorgente->font());
        QCOMPARE(copia->trattini(), 9.0);
        QCOMPARE(copia->distanzaTesto(), 3.0);
        QCOMPARE(copia->getMarker(), puntino);
        QCOMPARE(copia->arrotondamento(), int(kArr10));
        QVERIFY(copia->sfondoOpaco());
        QCOMPARE(copia->coloreArea(), QColor(Qt::yellow));
        QCOMPARE(copia->getColorItem(), QColor(Qt::blue));
        QVERIFY(!copia->chiuso());
        QCOMPARE(win.fileVersion(), 104);
        QVERIFY(win.salvaApriOggetto);
    }

    void cloneRefusesAnotherKind()
    {
        FinestraQuote win(false);
        CTipoQuoteRec q(nullptr);
        CTipoSolSpezRec poligono(nullptr, &win);
        // The test also fails if this exact warning is not issued, so the text must follow any
        // change in clone.
        QTest::ignoreMessage(QtWarningMsg, "CTipoQuoteRec::clone: the source is not a dimension");
        QCOMPARE(q.clone(&poligono), nullptr);
    }

    void copyAndPasteOfProperties()
    {
        FinestraQuote win(false);
        std::unique_ptr<CTipoQuoteRec> modello(nuovaQuota(win));
        modello->setFont(QFont(QStringLiteral("DejaVu Serif"), 11));
        modello->setTrattini(14);
        modello->setDistanzaTesto(6);
        modello->setMarker(freccie);
        modello->setPen(pennaQuota(Qt::darkGreen));
        modello->setOpacity(0.5);
        // A transform belongs to the place of one dimension, not to its style; the default must
        // still have the identity after the copy.
        modello->setTransform(QTransform().rotate(10));
        modello->copiaProprieta();
        modello->copiaProprieta();
        QCOMPARE(win.m_tipoCopiaProprieta, kTipoQuota);
        CTipoQuoteRec* predefinita = win.m_defaultDimension;
        QCOMPARE(predefinita->font(), modello->font());
        QCOMPARE(predefinita->transform(), QTransform());
        // The default takes the style and stays without geometry: no points, no selection outline
        // and no heights.
        QVERIFY(predefinita->polygon().isEmpty());
        QVERIFY(predefinita->selectionPolygon.isEmpty());
        QVERIFY(predefinita->mz.isEmpty());
        // copying twice does not pile up labels in the default
        QCOMPARE(predefinita->etichette().size(), modello->etichette().size());

        std::unique_ptr<CTipoQuoteRec> q(nuovaQuota(win));
        // Pasting reads the window's default dimension, which copiaProprieta filled, and leaves
        // the target's own points alone.
        q->incollaProprieta();
        QCOMPARE(q->font(), modello->font());
        QCOMPARE(q->trattini(), 14.0);
        QCOMPARE(q->distanzaTesto(), 6.0);
        QCOMPARE(q->getMarker(), freccie);
        QCOMPARE(q->pen(), modello->pen());
        QCOMPARE(q->opacity(), 0.5);
        QCOMPARE(q->polygon(), CampiQuota().punti);
        // what was pasted shows at once
        QCOMPARE(q->markers().first()->tipoMarker(), int(freccie));
        // The marker is a square of the tick length 14, centred on its vertex, hence from -7 to 7.
        QCOMPARE(q->markers().first()->rect(), QRectF(-7, -7, 14, 14));
        QCOMPARE(q->etichette().first()->font(), modello->font());
    }

    // ---- geometry, grips, mouse and selection ---------------------------------------------------

    void aggiornaPosPutsTheFirstVertexAtTheOrigin()
    {
        FinestraQuote win(false);
        std::unique_ptr<CTipoQuoteRec> q(
            nuovaQuota(win, nullptr, QPolygonF({QPointF(5, 5), QPointF(55, 5), QPointF(105, 5)})));
        q->aggiornaPos();
        // The offset (5, 5) moves from the points into the position, (10, 20) to (15, 25), so the
        // dimension does not move in the scene.
        QCOMPARE(q->pos(), CampiQuota().posizione + QPointF(5, 5));
        QCOMPARE(q->polygon(), CampiQuota().punti);
        QCOMPARE(q->markers().last()->pos(), QPointF(100, 0));
    }

    void rototraslaTurnsTheDirectionAndTheMarkers()
    {
        FinestraQuote win(false);
        std::unique_ptr<CTipoQuoteRec> q(nuovaQuota(win));
        // At the origin, scene and item coordinates coincide, so the expected points can be read
        // directly.
        q->setPos(0, 0);
        q->rototrasla(QPointF(0, 0), QPointF(0, 0), 90, 1);
        QVERIFY(poligoniVicini(q->polygon(), QPolygonF({QPointF(0, 0), QPointF(0, 50), QPointF(0, 100)})));
        // With y downwards, a turn of 90 takes (50, 0) to (0, 50), and the angle as QLineF counts
        // it goes from 0 to 270.
        QVERIFY(qAbs(q->angolo() - 270) < kTolleranza);
        QVERIFY(vicini(q->markers().last()->pos(), QPointF(0, 100)));
        QCOMPARE(q->selectionPolygon, q->polygon());
    }

    void gripSlidesItsVertexAlongTheLine_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QPointF>("verticeAtteso");
        QTest::newRow("end vertex") << 2 << QPointF(130, 0);
        // 130 lies past the end at 100: a vertex may slide beyond its neighbours, and the order of
        // the points is not enforced.
        QTest::newRow("middle vertex") << 1 << QPointF(130, 0);
        QTest::newRow("first vertex") << 0 << QPointF(130, 0);
    }
    void gripSlidesItsVertexAlongTheLine()
    {
        QFETCH(int, indice);
        QFETCH(QPointF, verticeAtteso);
        FinestraQuote win(false);
        std::unique_ptr<CTipoQuoteRec> q(nuovaQuota(win));
        // The grip is a child of the dimension, which deletes it.
        auto* grip = new RectHandle(indice, q->polygon().at(indice), q.get());
        const QPointF cursore = q->mapToScene(QPointF(130, 40));
        q->handlePositionChange(QPointF(), cursore, grip);
        QCOMPARE(q->polygon().at(indice), verticeAtteso);
        QCOMPARE(q->selectionPolygon, q->polygon());
        // The grip stays under the cursor at (130, 40) while its vertex takes the projection (130,
        // 0) on the line.
        QCOMPARE(grip->pos(), QPointF(130, 40));
        QCOMPARE(q->markers().at(indice)->pos(), verticeAtteso);
        // the direction never changes through a grip
        QCOMPARE(q->polygon().at(0).y(), 0.0);
        QCOMPARE(q->polygon().last().y(), 0.0);
    }

    void dragMovesAcrossItsDirectionOnly_data()
    {
        QTest::addColumn<bool>("bloccata");
        QTest::newRow("free") << false;
        QTest::newRow("locked") << true;
    }
    void dragMovesAcrossItsDirectionOnly()
    {
        QFETCH(bool, bloccata);
        FinestraQuote win;
        PianoGuardia guardia{pianoInScena(win)};
        CTipoQuoteRec* q = nuovaQuota(win, guardia.piano);
        q->setBloccato(bloccata);
        QGraphicsSceneMouseEvent evento(QEvent::GraphicsSceneMouseMove);
        evento.setScenePos(QPointF(60, 90));
        evento.setButtons(Qt::LeftButton);
        // Goes through the scene because the item's mouse handlers are protected; this is why the
        // test needs a window with a scene.
        win.getScene()->sendEvent(q, &evento);
        // The dimension runs along x, so x stays 10 and only y follows the cursor to 90. A locked
        // one stays at (10, 20).
        QCOMPARE(q->pos(), bloccata ? CampiQuota().posizione : QPointF(10, 90));
    }

    void selectionFollowsTheWindowRules()
    {
        FinestraQuote win;
        PianoGuardia guardia{pianoInScena(win)};
        CTipoQuoteRec* q = nuovaQuota(win, guardia.piano);
        CTipoQuoteRec* altra = nuovaQuota(win, guardia.piano);
        // Needed before setSelected, because Qt ignores selection on an item without the
        // selectable flag.
        q->setSelectableMovable();
        altra->setSelectableMovable();
        q->setZValue(5);

        q->setSelected(true);
        QVERIFY(q->isSelected());
        // Selection raises the item by a fixed amount, and deselecting must take the same amount
        // off again, back to 5.
        QCOMPARE(q->zValue(), 5 + kzValueInAlto);
        QCOMPARE(win.m_statoSelezione, kDimension);
        QCOMPARE(win.m_list_currentSelection.size(), 1);
        altra->setSelected(true);
        QCOMPARE(win.m_statoSelezione, kMista);
        altra->setSelected(false);
        // Going from two selected items to one does not work the state out again; it is reset when
        // the selection becomes empty.
        QCOMPARE(win.m_statoSelezione, kMista);
        q->setSelected(false);
        QCOMPARE(win.m_statoSelezione, kNessuna);
        QVERIFY(win.m_list_currentSelection.isEmpty());
        QCOMPARE(q->zValue(), 5.0);

        win.getScene()->sceneMode = kZoomWindow;
        q->setSelected(true);
        QVERIFY(!q->isSelected());
        // Zoom mode is left again so that the next refusal is due to the group and not to the
        // mode.
        win.getScene()->sceneMode = kDrawLine;

        auto* gruppo = new ElementoProva(tipoItem(TYPE_OGGETTI), guardia.piano);
        auto* nelGruppo = new CTipoQuoteRec(gruppo);
        nelGruppo->setSelectableMovable();
        nelGruppo->setSelected(true);
        QVERIFY(!nelGruppo->isSelected());
    }

    void aWindowTakesTheDimensionWithItsLabels()
    {
        FinestraQuote win;
        PianoGuardia guardia{pianoInScena(win)};
        CTipoQuoteRec* q = nuovaQuota(win, guardia.piano);
        const QRectF senza = q->boundingRect();
        // A selection window holds the dimension to these bounds; so do its own bounds
        // while they are shrunk to the outline.
        const QRectF con = limitiFinestra(q);
        win.getScene()->setLimitiAlContorno(true);
        QCOMPARE(q->boundingRect(), con);
        // The setting acts on bounds across the whole scene, so it is switched back, and the
        // earlier bounds must then return.
        win.getScene()->setLimitiAlContorno(false);
        QCOMPARE(q->boundingRect(), senza);
        QVERIFY(con.contains(senza));
        QVERIFY(con.contains(q->childrenBoundingRect()));
        // The ordinary bounds leave the labels out; that is the difference a selection window has
        // to make up.
        QVERIFY(!senza.contains(q->childrenBoundingRect()));
        // the box holds the labels too
        QVERIFY(q->getBox().contains(q->etichette().first()->getBox()));
    }

    // ---- conversions ------------------------------------------------------------------------------

    void explosionMakesSpansAndTicks_data()
    {
        QTest::addColumn<bool>("sospeso");
        QTest::newRow("recorded") << false;
        QTest::newRow("undo suspended") << true;
    }
    void explosionMakesSpansAndTicks()
    {
        QFETCH(bool, sospeso);
        FinestraQuote win;
        PianoGuardia guardia{pianoInScena(win)};
        CTipoQuoteRec* q = nuovaQuota(win, guardia.piano);
        q->setMarker(freccie);
        q->setTrattini(10);
        win.setSospendiUndoRedo(sospeso);
        q->separaInSegmenti(guardia.piano);
        QList<CTipoSegRec*> segmenti;
        const auto figli = guardia.piano->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (auto* s = dynamic_cast<CTipoSegRec*>(figlio))
                segmenti << s;
        }
        // Three vertices give two spans and three ticks. Each is an undo step of its own, or none
        // at all while undo is suspended.
        QCOMPARE(segmenti.size(), 5);
        QCOMPARE(win.undoStack->count(), sospeso ? 0 : 5);
        // The spans are created before the ticks, so they come first among the floor's children.
        // They start at x = 10 and 60, the local 0 and 50 plus the position.
        for (int i = 0; i < 2; ++i) {
            CTipoSegRec* campata = segmenti.at(i);
            QVERIFY(vicini(campata->getLineaScene().p1(), QPointF(10 + 50 * i, 20)));
            QCOMPARE(campata->getTerminatore1(), int(freccie));
            QCOMPARE(campata->getTerminatore2(), int(freccie));
            QCOMPARE(campata->terminatoreSize(), 4.0);
        }
        // Each tick is as long as the trattini value, centred on its vertex and at right angles to
        // the line, so its dx is zero.
        for (int i = 2; i < 5; ++i) {
            const QLineF tacca = segmenti.at(i)->getLineaScene();
            QVERIFY(qAbs(tacca.length() - 10) < kTolleranza);
            QVERIFY(vicini(tacca.center(), QPointF(10 + 50 * (i - 2), 20)));
            QVERIFY(qAbs(tacca.dx()) < kTolleranza);
        }
        QVERIFY(segmenti.last()->zValue() > segmenti.first()->zValue());
        // The dimension itself is left untouched by the explosion.
        QCOMPARE(q->polygon().size(), 3);
    }

    void labelsBecomeTextsInPlace()
    {
        FinestraQuote win;
        PianoGuardia guardia{pianoInScena(win)};
        CTipoQuoteRec* q = nuovaQuota(win, guardia.piano);
        q->convertiInTesto();
        QList<CTipoTxtRec*> testi;
        const auto figli = guardia.piano->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (figlio->type() == tipoItem(TYPE_TEXT))
                testi << dynamic_cast<CTipoTxtRec*>(figlio);
        }
        const QList<LabelGraphics*> labels = q->etichette();
        QCOMPARE(testi.size(), labels.size());
        for (int i = 0; i < testi.size(); ++i) {
            QCOMPARE(testi.at(i)->toPlainText(), labels.at(i)->toPlainText());
            QCOMPARE(testi.at(i)->font(), labels.at(i)->font());
            QVERIFY(vicini(testi.at(i)->mapToScene(QPointF(0, 0)), labels.at(i)->mapToScene(QPointF(0, 0))));
            // A second point besides the origin is compared so that scale and rotation are checked
            // too, not just the position.
            QVERIFY(vicini(testi.at(i)->mapToScene(QPointF(10, 5)), labels.at(i)->mapToScene(QPointF(10, 5))));
        }
        QCOMPARE(q->etichette().size(), 2);
    }

    void selectedVerticesAreRemoved_data()
    {
        QTest::addColumn<QList<int>>("selezionati");
        QTest::addColumn<int>("restano");
        QTest::newRow("one") << QList<int>({1}) << 3;
        // Removing 0 first would move vertex 3 to index 2, so indexes cannot be used as listed one
        // after the other.
        QTest::newRow("two, in any order") << QList<int>({3, 0}) << 2;
        // A repeated index counts once; taking it twice would also remove the vertex that moved
        // into its place.
        QTest::newRow("listed twice") << QList<int>({2, 2}) << 3;
        // Three of four would leave a single point and no span, so the request is refused as a
        // whole.
        QTest::newRow("one would remain") << QList<int>({0, 1, 2}) << 4;
        QTest::newRow("no such vertex") << QList<int>({9, -1}) << 4;
    }
    void selectedVerticesAreRemoved()
    {
        QFETCH(QList<int>, selezionati);
        QFETCH(int, restano);
        FinestraQuote win(false);
        std::unique_ptr<CTipoQuoteRec> q(
            nuovaQuota(win, nullptr, QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(30, 0), QPointF(60, 0)})));
        q->vertexList = selezionati;
        q->eliminaVerticiSelezionati();
        QCOMPARE(q->polygon().size(), restano);
        // One label per span and one marker per vertex must still hold after the removal.
        QCOMPARE(q->etichette().size(), restano - 1);
        QCOMPARE(q->markers().size(), restano);
        // Without the vertex at 10 the first two spans, 10 and 20 long, become one of 30, next to
        // the existing one from 30 to 60.
        if (selezionati == QList<int>({1}))
            QCOMPARE(testiEtichette(*q), QStringList({QStringLiteral("30.00"), QStringLiteral("30.00")}));
    }

    // ---- panel and painting ----------------------------------------------------------------------

    void panelShowsTheSelection_data()
    {
        QTest::addColumn<int>("selezionate");
        QTest::newRow("none: the default") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("several") << 2;
    }
    void panelShowsTheSelection()
    {
        QFETCH(int, selezionate);
        FinestraQuote win;
        PianoGuardia guardia{pianoInScena(win)};
        for (int i = 0; i < selezionate; ++i) {
            CTipoQuoteRec* q = nuovaQuota(win, guardia.piano);
            q->setTrattini(12);
            q->setArrotondamento(kArr5);
            q->setSelectableMovable();
            q->setSelected(true);
        }
        const CTipoQuoteRec::DatiPannello dati = CTipoQuoteRec::datiPannello(&win);
        QCOMPARE(dati.selezionate, selezionate);
        if (selezionate == 0) {
            QCOMPARE(dati.sorgente, win.m_defaultDimension);
            QCOMPARE(dati.tipoSelezione, QStringLiteral("default"));
            // The marker size on the panel is the trattini value: 20 by default and 12 for the
            // dimension set up above.
            QCOMPARE(dati.dimensioneMarker, QStringLiteral("20.00"));
            QCOMPARE(dati.arrotondamento, int(kArrNessuno));
            QVERIFY(!dati.coordinate);
        } else if (selezionate == 1) {
            QCOMPARE(dati.tipoSelezione, win.stSingolo);
            QCOMPARE(dati.dimensioneMarker, QStringLiteral("12.00"));
            QCOMPARE(dati.distanzaTesto, QStringLiteral("5.00"));
            QCOMPARE(dati.arrotondamento, int(kArr5));
            QCOMPARE(dati.trasparenza, 100);
            QCOMPARE(dati.dialRotazione, 270);
            QVERIFY(dati.coordinate);
            QCOMPARE(dati.x, QStringLiteral("10.0"));
            // The panel shows y growing upwards, so the scene position 20 appears as -20.
            QCOMPARE(dati.y, QStringLiteral("-20.0"));
        } else {
            QCOMPARE(dati.tipoSelezione, win.stSelezione);
            // Left empty although both dimensions have the same tick length, and rounding is 0
            // although both round to five: a multiple selection shows no common values here.
            QVERIFY(dati.dimensioneMarker.isEmpty());
            QVERIFY(dati.famigliaCarattere.isEmpty());
            QCOMPARE(dati.arrotondamento, 0);
            QCOMPARE(dati.trasparenza, 100);
            QCOMPARE(dati.dialRotazione, 270);
        }
    }

    void paintsAChainedDimensionWithArrows()
    {
        FinestraQuote win;
        PianoGuardia guardia{pianoInScena(win)};
        CTipoQuoteRec* q = nuovaQuota(win, guardia.piano,
                                      QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(250, 0)}));
        // Puts the vertices at x = 20, 120 and 270 on row 100, which the pixel areas below are
        // laid out around.
        q->setPos(20, 100);
        q->setMarker(freccie);
        // nuovaQuota already built markers of the previous kind, so they are made again as arrows.
        q->addMarkers(freccie);
        q->updateLabels();
        QImage immagine(300, 160, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, which could count as dark.
        immagine.fill(Qt::white);
        {
            // Source and target are the same rectangle, so one scene unit is one pixel and scene
            // coordinates can be used on the image. The block ends the painter before the pixels
            // are read.
            QPainter pittore(&immagine);
            win.getScene()->render(&pittore, QRectF(immagine.rect()), QRectF(immagine.rect()));
        }
        auto scuriIn = [&](QRect r) {
            int n = 0;
            // Bounds are inclusive because QRect's right and bottom are the last pixel inside. A
            // pixel counts as dark below mid grey, so faint antialiasing is left out.
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += qGray(immagine.pixel(x, y)) < 128;
            return n;
        };
        // the dimension line
        QVERIFY(scuriIn(QRect(60, 99, 20, 3)) > 10);
        // an arrow at every vertex, off the line
        for (int x : {20, 120, 270})
            QVERIFY2(scuriIn(QRect(x - 8, 97, 17, 2)) > 0 && scuriIn(QRect(x - 8, 102, 17, 2)) > 0,
                     qPrintable(QString::number(x)));
        // the measure of each span above the line, nothing below it
        QVERIFY(scuriIn(QRect(40, 20, 60, 72)) > 0);
        // The second span covers 120 to 270, with its middle at 195; rows 20 to 91 keep clear of
        // the line and its arrows.
        QVERIFY(scuriIn(QRect(150, 20, 100, 72)) > 0);
        // The default marker of 20 reaches 10 below the line, to row 110, so from row 115 down
        // nothing may be drawn.
        QCOMPARE(scuriIn(QRect(40, 115, 200, 40)), 0);
    }
};

TAVEM_TEST(TestDimension)

} // namespace
} // namespace tst_dimension

#include "tst_dimension.moc"
