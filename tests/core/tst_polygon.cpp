// The polygon solid (polygon, slab, roof): its record with holes, value lists and series
// gates in documents and in object files, its copies, its default element and its way
// through a floor file from one document into another.
#include "app/mainwindow.h"
#include "core/zvaloreregistrato.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/ctipostratigrafia.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotassellofill.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QTest>

#include <functional>
#include <vector>

using namespace tavemtest;

namespace tst_polygon {
namespace {

// The value type() has to return for a polygon; floorFactoryReadsPolygons compares it with the
// element that the floor reader built.
const int kTipoPoligono = tipoItem(TYPE_POLYGON);
// Entries of each style table in the test documents.
constexpr int kVociTabella = 3;
// A count no record can hold.
constexpr quint32 kConteggioEnorme = 0x7FFFFFF0;

// Where a test record carries a damaged value instead of the real one.
enum class Danno {
    // Most values swap a count for one that is far too large. The others give the pen a texture
    // brush, give a path element an invalid kind, or make the hole count negative. The two path
    // values act only on a record with arrotonda set and an outline that has points, because
    // scriviCampi writes no path otherwise.
    nessuno, contornoEnorme, selezioneEnorme, codiceEnorme, trattiEnormi, pennaConTexture, percorsoEnorme,
    percorsoNonValido, altezzeEnormi, contorniEnormi, foriEnormi, foriNegativi
};

// Differs from a plain QPen in its round cap, miter join and cosmetic width. QPen equality covers
// all three, so constructorsGiveTheDefaults fails if the element's own default pen drifts from
// this one.
QPen pennaDefault()
{
    QPen penna;
    penna.setCapStyle(Qt::RoundCap);
    penna.setJoinStyle(Qt::MiterJoin);
    penna.setCosmetic(true);
    return penna;
}

// The fields of a polygon record as they lie in the stream; the defaults are those of a
// new element, so that a hole made with the constructor is described by Campi{}.
struct Campi {
    QPolygonF contorno;
    QPointF posizione;
    // The writer test finds no setter for this value, so there it has to fall back to
    // kRiservatoRealeDefault.
    double riservato = 30;
    double spessoreSolaio = 20;
    qint32 tipoLinea = 0;
    qint32 spessore = 1;
    QPolygonF selezione;
    QString codice;
    QPen penna = pennaDefault();
    QColor coloreBrush = QColor(Qt::black);
    QColor area = QColor(Qt::black);
    QTransform trasformazione;
    double z = 0;
    bool chiuso = true;
    bool isHole = false;
    bool isSimple = true;
    // Stored as a plain flag: after reading, true shows up as itemRiferimento() pointing at the
    // element itself, false as a null pointer.
    bool riferimento = false;
    qint32 indiceFill = 0;
    qint32 tipoFill = 0;
    bool arrotonda = false;
    double coeff = 0.5;
    // Written only when arrotonda is set and contorno has points; in other cases its content has
    // no effect on the bytes.
    QPainterPath percorso;
    double quota = 0;
    // The number means nothing without tipoPendenza beside it, which tells whether it is in
    // degrees or percent.
    double pendenza = 30;
    qint32 tipoPendenza = kPenGradi;
    bool visibile[3] = {true, true, true};
    bool smussa = false;
    qint32 tipo3D = dueDim;
    // One entry per visible part. In a document these are indexes into win.materiale, with 0
    // meaning no material; in an object file they are positions in win.indiceMateriali, with -1
    // for a material that is not listed.
    qint32 materiali[3] = {0, 0, 0};
    QList<double> mz;
    QList<qint32> contorni;
    double opacita = 1;
    qint16 categoria = 0;
    qint16 insieme = 0;
    qint32 computazione = kNiente;
    QString ifc = QStringLiteral("IfcSlab");
    bool soloStampa = false;
    bool bloccato = false;
    qint32 tipologia = 0;
    qint32 arrotondamento = 0;
    bool complanare = true;
    bool bordi = true;
    bool sfondo = false;
    bool invisibile = false;
    // Governs whether the stratigrafia index exists in the stream at all. With false the index is
    // left out, so a leftover value in stratigrafia does no harm.
    bool haStratigrafia = false;
    qint32 stratigrafia = -1;
    // Writes the element's own integer and flag lists with no entries, which also drops the hole
    // count and the build-up index from the record.
    bool listeVuote = false;
    // Each entry is a whole record of its own and may hold further holes, so this vector forms a
    // tree that scriviCampi and allineaZ walk by recursion.
    std::vector<Campi> fori;
    Danno danno = Danno::nessuno;
};

// A slab with every field away from its default.
Campi solaioCompleto()
{
    // Outline of four points, hence four heights in mz further down. A roof built from this record
    // must also clear complanare if it is to keep those heights on reading.
    Campi c;
    c.contorno = QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50), QPointF(0, 50)});
    c.posizione = QPointF(10, -20);
    c.riservato = 12.5;
    c.spessoreSolaio = 25;
    c.tipoLinea = 2;
    c.spessore = 1;
    c.selezione = c.contorno;
    c.codice = QStringLiteral("S1");
    c.penna = QPen(QColor(Qt::red), 2);
    c.penna.setDashPattern({3.0, 7.0});
    c.penna.setCosmetic(true);
    c.coloreBrush = QColor(Qt::yellow);
    c.area = QColor(1, 2, 3);
    c.trasformazione = QTransform().rotate(30);
    c.indiceFill = 1;
    c.tipoFill = bitmap;
    c.quota = 300;
    c.tipoPendenza = kPenPercent;
    c.visibile[1] = false;
    c.smussa = true;
    c.tipo3D = solaio;
    c.materiali[0] = 1;
    c.materiali[1] = 2;
    c.mz = {0, 1, 2, 3};
    c.opacita = 0.75;
    c.categoria = 2;
    c.insieme = 3;
    c.computazione = kVolume;
    c.tipologia = 4;
    c.sfondo = true;
    c.invisibile = true;
    c.haStratigrafia = true;
    c.stratigrafia = 1;
    c.bloccato = true;
    return c;
}

// A polygon record built field by field as the format defines it, at series `serie`.
void scriviCampi(QDataStream& o, const Campi& c, int serie)
{
    // Replaces a counted field by its 32-bit count alone. No elements follow, so a reader that
    // believed the count would take the next fields of the record for elements. The count
    // 0x7FFFFFF0 is still positive as a signed 32-bit number, so a check for negative values would
    // not catch it.
    auto lista = [&](Danno d, const auto& valori) {
        if (c.danno == d)
            o << kConteggioEnorme;
        else
            o << valori;
    };
    lista(Danno::contornoEnorme, c.contorno);
    o << c.posizione << c.riservato << c.spessoreSolaio << c.tipoLinea << c.spessore;
    lista(Danno::selezioneEnorme, c.selezione);
    lista(Danno::codiceEnorme, c.codice);
    // The dash count sits in the middle of the pen's own bytes, where lista cannot reach it. The
    // altered pen is therefore prepared as a byte array and sent with writeRawData, which adds no
    // length in front; operator<< for QByteArray would insert four extra bytes.
    if (c.danno == Danno::trattiEnormi) {
        const QByteArray penna = pennaConConteggioTratti(c.penna, kConteggioEnorme);
        o.writeRawData(penna.constData(), int(penna.size()));
    } else if (c.danno == Danno::pennaConTexture) {
        // A pen streams its brush too, and a textured brush carries a whole image. The image here
        // is valid, but damagedCountsAreRefused expects the reader to turn such a pen down as
        // corrupt.
        QPen penna(QBrush(QImage(2, 2, QImage::Format_RGB32)), 1);
        o << penna;
    } else {
        o << c.penna;
    }
    o << c.coloreBrush << c.area << c.trasformazione << c.z << c.chiuso << c.isHole << c.isSimple << c.riferimento;
    o << c.indiceFill << c.tipoFill << c.arrotonda << c.coeff;
    // An outline without points has no path even when the rounding flag is set. The invalid path
    // below follows the layout of QPainterPath: one element, its kind, x and y, then the start of
    // the subpath and the fill rule. Kind 7 is outside the four element kinds Qt defines, 0 to 3.
    if (c.arrotonda && !c.contorno.isEmpty()) {
        if (c.danno == Danno::percorsoEnorme)
            o << qint32(kConteggioEnorme);
        else if (c.danno == Danno::percorsoNonValido)
            o << qint32(1) << qint32(7) << 0.0 << 0.0 << qint32(0) << qint32(Qt::OddEvenFill);
        else
            o << c.percorso;
    }
    o << c.quota << c.pendenza << c.tipoPendenza << c.visibile[0] << c.visibile[1] << c.visibile[2];
    o << c.smussa << c.tipo3D << c.materiali[0] << c.materiali[1] << c.materiali[2];
    lista(Danno::altezzeEnormi, c.mz);
    // Hole and simple flags were already written after the transformation, and the stacking value
    // comes a second time below. Both copies come from the same Campi field, so a rewritten
    // element has to store the same value in both places to match byte for byte.
    o << c.isHole << c.isSimple;
    lista(Danno::contorniEnormi, c.contorni);
    o << c.z;
    if (serie > CTipoSolSpezRec::kSerieSenzaOpacita)
        o << c.opacita;
    // the common block
    o << c.categoria << c.insieme << c.computazione << c.ifc << c.codice << c.soloStampa;
    // Four lists that later series added in front of the element's own group; of these only the
    // lock is filled. seriesGates shows the limit: a record of series 120 has none of them, one of
    // series 121 does.
    if (serie > CTipiElementi::kSerieListeBase)
        o << QList<double>() << QList<qint32>() << QList<bool>{c.bloccato} << QList<QString>();
    QList<qint32> interi;
    QList<bool> flag;
    // Values are found by position: integers are type, hole count, rounding mode; flags are
    // coplanar, edges, opaque background, invisible, has build-up. A new value can only go at the
    // end, or the older positions would change meaning. With listeVuote both lists stay empty and
    // the reader falls back to its defaults.
    if (!c.listeVuote) {
        qint32 fori = qint32(c.fori.size());
        // Only the announced number is altered here; the records that follow are still those in
        // c.fori. With an empty vector, the reader is promised holes for which there are no bytes.
        if (c.danno == Danno::foriEnormi)
            fori = qint32(kConteggioEnorme);
        if (c.danno == Danno::foriNegativi)
            fori = -1;
        interi << c.tipologia << fori << c.arrotondamento;
        flag << c.complanare << c.bordi << c.sfondo << c.invisibile << c.haStratigrafia;
    }
    o << QList<double>() << interi << flag << QList<QString>();
    // The index exists only if the flag was really written: with empty lists the reader never sees
    // haStratigrafia and would take these four bytes for something else.
    if (c.haStratigrafia && !c.listeVuote)
        o << c.stratigrafia;
    // Holes close the record, one full record after another, in the same series as their host. The
    // reader knows how many to expect only from the second entry of the integer list.
    for (const Campi& foro : c.fori)
        scriviCampi(o, foro, serie);
}

// Campi are encoded anew at each call, so a test may change its expected fields, with allineaZ for
// example, and call this again to get the new bytes.
QByteArray record(const Campi& c, int serie = serieDocumento)
{
    return writeBytes([&](QDataStream& o) { scriviCampi(o, c, serie); });
}

// The stacking value is not kept by a reader: the expected fields take the ones the
// element and its holes ended up with.
void allineaZ(Campi& c, const CTipoSolSpezRec& e)
{
    // A selected hole is lifted on the plan; the record keeps its place in the order.
    c.z = zValueRegistrato(&e);
    qsizetype i = 0;
    const auto figli = e.childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* foro = dynamic_cast<CTipoSolSpezRec*>(figlio);
        // Pairs polygon children with c.fori by order, skipping other kinds of child items.
        // childItems() returns stacking order, so the expected holes must be listed from bottom to
        // top. The bound on i keeps an element with more holes than expected from running past the
        // vector; the byte comparison then reports the difference.
        if (foro && i < qsizetype(c.fori.size()))
            allineaZ(c.fori[std::size_t(i++)], *foro);
    }
}

// A document whose every style table holds kVociTabella entries (materials one more:
// entry 0 is the base material).
void riempiTabelle(MainWindow& win)
{
    // Sets the current series, so a test that needs an older one must call setFileVersion again
    // after this function, as seriesGates does.
    win.setFileVersion(serieDocumento);
    for (int i = 0; i < kVociTabella; ++i) {
        auto* linea = new CTipoLinea(&win);
        linea->setNome(QStringLiteral("linea %1").arg(i));
        win.m_listTipoLinea.append(linea);
        win.m_listSpessorePenne.append(new CSpessoreLinee(&win));
        win.stratigrafia.append(new CTipoStratigrafia(&win, &win));
        win.bitmapFill.append(new CTipoFillBitmap(&win));
        win.bitmapImage.append(new CTipoFillImage(&win));
        win.diagonaleFill.append(new CTipoDiagonaleFill(&win));
        win.tasselloFill.append(new CTipoTasselloFill(&win));
        win.hatchFill.append(new CTipoHatchRecFill(&win));
        win.gradienteFill.append(new CTipoGradienteFill(&win));
    }
    // One round more than the loop above, since entry 0 stands for no material. With three entries
    // per table the usable materials are 1, 2 and 3, while lines, fills and build-ups run from 0
    // to 2.
    for (int i = 0; i <= kVociTabella; ++i) {
        auto* materiale = new CTipoMateriale(&win);
        materiale->nomeMateriale = QStringLiteral("materiale %1").arg(i);
        win.materiale.append(materiale);
    }
}

// The file's index list of a fill kind.
QVector<int>& listaFill(MainWindow& win, int kind)
{
    switch (kind) {
    case bitmap:
        return win.riempimentiBitMap;
    case image:
        return win.riempimentiImage;
    case diagonali:
        return win.riempimentiDiagonale;
    case tassello:
        return win.riempimentiTassello;
    case autocad:
        return win.riempimentiAutocad;
    default:
        return win.riempimentiGradiente;
    }
}

// Index 0 gives null although win.materiale has an entry there, because the record uses 0 for no
// material. With the four entries of riempiTabelle, 1 to 3 give a material, while -1, 0 and 4 give
// null.
CTipoMateriale* materialeAtteso(MainWindow& win, int indice)
{
    return indice > 0 && indice < win.materiale.size() ? win.materiale.at(indice) : nullptr;
}

// Every field the reader takes, against the record it read (plain indexes).
void verificaCampi(CTipoSolSpezRec& e, const Campi& c, MainWindow& win)
{
    QCOMPARE(e.polygon(), c.contorno);
    QCOMPARE(e.pos(), c.posizione);
    QCOMPARE(e.riservatoReale(), c.riservato);
    QCOMPARE(e.spessoreSolaio(), c.spessoreSolaio);
    QCOMPARE(e.tipoLineaIndex(), c.tipoLinea);
    QCOMPARE(e.spessore(), c.spessore);
    QCOMPARE(e.selectionPolygon, c.selezione);
    QCOMPARE(e.codice(), c.codice);
    QCOMPARE(e.pen(), c.penna);
    // The record holds a colour and no brush style, so after reading the brush has that colour
    // with style NoBrush; the visible filling comes from fill() instead.
    QCOMPARE(e.brush().color(), c.coloreBrush);
    QCOMPARE(e.brush().style(), Qt::NoBrush);
    QCOMPARE(e.coloreArea(), c.area);
    QCOMPARE(e.transform(), c.trasformazione);
    QCOMPARE(e.chiuso(), c.chiuso);
    QCOMPARE(e.isHole(), c.isHole);
    QCOMPARE(e.isSimple(), c.isSimple);
    QCOMPARE(e.itemRiferimento(), c.riferimento ? static_cast<QGraphicsItem*>(&e) : nullptr);
    QCOMPARE(e.fill(), win.fillDaTabella(c.tipoFill, c.indiceFill));
    QCOMPARE(e.arrotonda(), c.arrotonda);
    QCOMPARE(e.coeffArrotondamento(), c.coeff);
    // Same condition as in scriviCampi: a path is expected exactly when the record had one. Its
    // content is then compared with the stored path.
    QCOMPARE(e.path() != nullptr, c.arrotonda && !c.contorno.isEmpty());
    if (e.path())
        QCOMPARE(*e.path(), c.percorso);
    QCOMPARE(e.quota(), c.quota);
    QCOMPARE(e.pendenzaSol(), c.pendenza);
    QCOMPARE(e.getTipoPendenza(), c.tipoPendenza);
    for (int i = 0; i < CTipoSolSpezRec::kNumParti; ++i) {
        QCOMPARE(e.parteVisibile(i), c.visibile[i]);
        QCOMPARE(e.solaioMat(i), materialeAtteso(win, c.materiali[i]));
    }
    QCOMPARE(e.smussa(), c.smussa);
    QCOMPARE(int(e.tipo3D()), c.tipo3D);
    QCOMPARE(e.mz, c.mz);
    QCOMPARE(e.m_listCountour, c.contorni);
    QCOMPARE(e.opacity(), c.opacita);
    QCOMPARE(e.categoria(), c.categoria);
    QCOMPARE(e.insieme(), c.insieme);
    QCOMPARE(e.tipoDiComputazione(), c.computazione);
    QCOMPARE(e.classeIFC(), c.ifc);
    QCOMPARE(e.bloccato(), c.bloccato);
    QCOMPARE(int(e.tipologia()), c.tipologia);
    QCOMPARE(e.complanare(), c.complanare);
    QCOMPARE(e.bordiVisibili, c.bordi);
    QCOMPARE(e.sfondoOpaco(), c.sfondo);
    QCOMPARE(e.invisibileInStamoa(), c.invisibile);
    // value() returns a null pointer for an index outside the list, where at() would assert, so a
    // record with index -1 can be compared as well.
    QCOMPARE(e.stratigrafiaSolaio(), c.haStratigrafia ? win.stratigrafia.value(c.stratigrafia) : nullptr);
}

// Direct children only; holes inside holes need another call on the hole. Neither isHole() nor the
// deleted flag is looked at, so an element marked as deleted is still in the result, which tests
// use to reach the one they want to mark.
QList<CTipoSolSpezRec*> fori(const QGraphicsItem& host)
{
    QList<CTipoSolSpezRec*> lista;
    const auto figli = host.childItems();
    for (QGraphicsItem* figlio : figli) {
        if (auto* foro = dynamic_cast<CTipoSolSpezRec*>(figlio))
            lista.append(foro);
    }
    return lista;
}

// A chain of `livelli` holes, each inside the previous one.
void annidaFori(CTipoSolSpezRec& host, int livelli)
{
    CTipoSolSpezRec* padre = &host;
    for (int i = 0; i < livelli; ++i) {
        auto* foro = new CTipoSolSpezRec(QPolygonF({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1)}), padre);
        foro->setIsHole(true);
        padre = foro;
    }
}

// Keeps the messages of a test away from its output while it lives.
class SilenzioAvvisi
{
public:
    // The message handler belongs to the whole process, so messages from any code are swallowed
    // until the destructor runs. The previous handler is kept because others, QTest included, may
    // have installed one.
    SilenzioAvvisi()
        : m_precedente(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}))
    {
    }
    ~SilenzioAvvisi() { qInstallMessageHandler(m_precedente); }
    // A copy would put the old handler back when the first of the two objects dies, and messages
    // would return too early.
    SilenzioAvvisi(const SilenzioAvvisi&) = delete;
    SilenzioAvvisi& operator=(const SilenzioAvvisi&) = delete;

private:
    QtMessageHandler m_precedente;
};

// A dimension reads the polygon record with its own kind and rounding mode.
class QuotaProva : public CTipoSolSpezRec
{
public:
    using CTipoSolSpezRec::CTipoSolSpezRec;
    // The kind is what sets this class apart for the shared reader: dimensionRecordCarriesNoFill
    // reads a record with a bitmap fill into it and finds no fill afterwards.
    int type() const override { return tipoItem(TYPE_DIMENSION); }
    int m_arrotondamento = 0;

protected:
    // Reader and writer reach the third entry of the integer list through this pair. Both must be
    // overridden together, or a mode that was read would not be written back.
    int arrotondamentoRecord() const override { return m_arrotondamento; }
    void setArrotondamentoRecord(int modo) override { m_arrotondamento = modo; }
};

// Each test builds its own MainWindow and fills its tables anew, so no test depends on another or
// on their order. Most compare bytes or elements with a Campi description: scriviCampi states the
// format independently of the element's own serialize, so an error shared by reader and writer
// still shows up.
class TestPolygon : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordRoundTripsInDocuments_data()
    {
        QTest::addColumn<Campi>("campi");
        QTest::newRow("slab with fill, dashed pen, materials and build-up") << solaioCompleto();

        // Clearing complanare is what lets the heights survive: a coplanar roof has them computed
        // from its slope while reading, and 0, 5, 7, 9 would be lost.
        Campi falda = solaioCompleto();
        falda.tipo3D = tetto;
        falda.complanare = false;
        falda.pendenza = 45;
        falda.mz = {0, 5, 7, 9};
        QTest::newRow("roof whose heights are its own") << falda;

        Campi arrotondato = solaioCompleto();
        arrotondato.arrotonda = true;
        arrotondato.coeff = 0.8;
        arrotondato.percorso.moveTo(50, 0);
        arrotondato.percorso.cubicTo(QPointF(90, 0), QPointF(100, 10), QPointF(100, 25));
        arrotondato.percorso.lineTo(0, 50);
        QTest::newRow("rounded polygon with its path") << arrotondato;

        Campi vuoto;
        vuoto.arrotonda = true;
        QTest::newRow("rounded polygon without outline carries no path") << vuoto;

        // Has no build-up flag while stratigrafia still holds 1 from the slab: the index is then
        // not written and the element must come back without a build-up.
        Campi polilinea = solaioCompleto();
        polilinea.chiuso = false;
        polilinea.tipo3D = dueDim;
        polilinea.tipoFill = autocad;
        polilinea.indiceFill = 2;
        polilinea.contorni = {2, 4};
        polilinea.isSimple = false;
        polilinea.tipologia = 5;
        polilinea.haStratigrafia = false;
        polilinea.riferimento = true;
        QTest::newRow("open polyline with hatch, contours and colour code") << polilinea;
    }

    void recordRoundTripsInDocuments()
    {
        QFETCH(Campi, campi);
        MainWindow win;
        riempiTabelle(win);
        const QByteArray bytes = record(campi);
        CTipoSolSpezRec letto(nullptr, &win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        verificaCampi(letto, campi, win);
        // Without this stop, a failure inside verificaCampi would go on to a second, less clear
        // one in the byte comparison.
        if (QTest::currentTestFailed())
            return;
        // the stored stacking value gives way to the top of the drawing order
        QCOMPARE(letto.zValue(), win.getScene()->zValueMassimo());
        // The first bytes held stacking value 0, while the element now has the one the reader gave
        // it. The expected record takes over that value before it is encoded again; comparing with
        // the original bytes would fail on z alone.
        allineaZ(campi, letto);
        const QByteArray riscritto = writeBytes([&](QDataStream& o) { letto.serialize(o); });
        QVERIFY2(riscritto == record(campi), qPrintable(hexDump(riscritto)));
    }

    // Fills the element through its setters and never through the reader, so each setter is tied
    // to its place in the record. The selection outline needs no call, since the constructor takes
    // it from the contour.
    void writerLaysOutEachField()
    {
        MainWindow win;
        riempiTabelle(win);
        Campi c = solaioCompleto();
        // Line type and lock are not set on the element below, so the expected record has to go
        // back to their defaults.
        c.tipoLinea = 0;
        c.bloccato = false;
        CTipoSolSpezRec e(c.contorno, nullptr);
        e.setMyDocument(&win);
        e.setPos(c.posizione);
        e.setSpessoreSolaio(c.spessoreSolaio);
        e.setCodice(c.codice);
        e.setPen(c.penna);
        e.setBrush(QBrush(c.coloreBrush));
        e.setColoreArea(c.area);
        e.setTransform(c.trasformazione);
        e.setZValue(c.z);
        // Index and kind are looked up in the tables of the element's document, so setMyDocument
        // must have come first.
        e.setIndexFill(c.indiceFill, c.tipoFill);
        e.setQuota(c.quota);
        e.setTipoPendenza(kPenPercent);
        e.setParteVisibile(1, false);
        e.setSmussa(true);
        e.setTipo3D(solaio);
        e.setSolaioMat(0, win.materiale.at(1));
        e.setSolaioMat(1, win.materiale.at(2));
        e.setAltezzeVertici(c.mz);
        e.setOpacity(c.opacita);
        e.setCategoria(c.categoria);
        e.setInsieme(c.insieme);
        e.setTipoDiComputazione(c.computazione);
        e.setTipologia(short(c.tipologia));
        e.setSfondoOpaco(true);
        e.setInvisibileInStampa(true);
        e.setStratigrafiaSolaio(win.stratigrafia.at(1));
        // fields without a setter of their own keep their defaults
        c.riservato = CTipoSolSpezRec::kRiservatoRealeDefault;
        const QByteArray scritto = writeBytes([&](QDataStream& o) { e.serialize(o); });
        QVERIFY2(scritto == record(c), qPrintable(hexDump(scritto) + QLatin1String("\n") + hexDump(record(c))));
    }

    // Rows sit in pairs on either side of a limit: 111 and 112 for opacity, 120 and 121 for the
    // base lists. The expected 0.75 and true are the slab's own values; 1.0 and false are what
    // remains when the field is not in the record.
    void seriesGates_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<double>("opacita");
        QTest::addColumn<bool>("bloccato");
        QTest::newRow("111: no opacity, no base lists") << 111 << 1.0 << false;
        QTest::newRow("112: opacity") << 112 << 0.75 << false;
        QTest::newRow("120: still no base lists") << 120 << 0.75 << false;
        QTest::newRow("121: the lock") << 121 << 0.75 << true;
    }

    void seriesGates()
    {
        QFETCH(int, serie);
        QFETCH(double, opacita);
        QFETCH(bool, bloccato);
        MainWindow win;
        riempiTabelle(win);
        // Must follow riempiTabelle, which sets the current series. The reader decides by this
        // number which fields to expect, so it has to equal the series passed to record() below.
        win.setFileVersion(serie);
        const Campi c = solaioCompleto();
        CTipoSolSpezRec letto(nullptr, &win);
        bool tutto = false;
        QCOMPARE(readBytes(record(c, serie), [&](QDataStream& in) { letto.deserialize(in); }, &tutto),
                 QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.opacity(), opacita);
        QCOMPARE(letto.bloccato(), bloccato);
        // The build-up index is the last value of a record without holes. Had the reader taken or
        // skipped a gated field wrongly, the bytes would have shifted and this index would not
        // come out as 1.
        QCOMPARE(letto.stratigrafiaSolaio(), win.stratigrafia.at(1));
    }

    // The slab has type 4, an opaque background, the invisible flag and a build-up, so each of
    // these must visibly fall back. Without lists there is also no hole count, which reads as no
    // holes.
    void emptyValueListsReadAsDefaults()
    {
        MainWindow win;
        riempiTabelle(win);
        Campi c = solaioCompleto();
        c.listeVuote = true;
        CTipoSolSpezRec letto(nullptr, &win);
        bool tutto = false;
        QCOMPARE(readBytes(record(c), [&](QDataStream& in) { letto.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.tipologia(), short(0));
        QVERIFY(letto.complanare());
        QVERIFY(letto.bordiVisibili);
        QVERIFY(!letto.sfondoOpaco());
        QVERIFY(!letto.invisibileInStamoa());
        QCOMPARE(letto.stratigrafiaSolaio(), nullptr);
        QVERIFY(fori(letto).isEmpty());
    }

    void objectFilesStorePositionsInTheFileLists_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("bitmap") << int(bitmap);
        QTest::newRow("image") << int(image);
        QTest::newRow("diagonal lines") << int(diagonali);
        QTest::newRow("tile") << int(tassello);
        QTest::newRow("hatch") << int(autocad);
        QTest::newRow("gradient") << int(gradiente);
    }

    // Writing turns a table index into its position in the file's list, and reading turns it back.
    // Line type 2 in {0, 2} becomes 1 and returns as 2. Thickness 1 is missing from {2}, becomes
    // -1 and returns as 0. Materials 1, 2, 3 against {0, 2, 3} become -1, 1, 2 and return as none,
    // 2, 3.
    void objectFilesStorePositionsInTheFileLists()
    {
        QFETCH(int, kind);
        MainWindow win;
        riempiTabelle(win);
        Campi documento = solaioCompleto();
        documento.tipoFill = kind;
        documento.indiceFill = 2;
        documento.materiali[2] = 3;
        CTipoSolSpezRec e(nullptr, &win);
        QCOMPARE(readBytes(record(documento), [&](QDataStream& in) { e.deserialize(in); }), QDataStream::Ok);

        // Switched on only after the element was read, so that its record was taken with plain
        // indexes. From here on both serialize and deserialize go through the lists below.
        win.salvaApriOggetto = true;
        win.indiceTipiLinea = {0, 2};
        win.indiceSpessori = {2};
        win.indiceMateriali = {0, 2, 3};
        win.indiceStrati = {0, 1};
        // Table index 2 is second in this list, hence the expected position 1. The list differs
        // from the identity so that a writer storing the plain index would be noticed.
        listaFill(win, kind) = {1, 2};
        Campi oggetto = documento;
        oggetto.tipoLinea = 1;
        oggetto.spessore = -1;          // not listed
        oggetto.materiali[0] = -1;      // material 1 is not listed
        oggetto.materiali[1] = 1;
        oggetto.materiali[2] = 2;
        oggetto.stratigrafia = 1;
        oggetto.indiceFill = 1;
        allineaZ(oggetto, e);
        const QByteArray scritto = writeBytes([&](QDataStream& o) { e.serialize(o); });
        QVERIFY2(scritto == record(oggetto), qPrintable(hexDump(scritto)));

        CTipoSolSpezRec letto(nullptr, &win);
        QCOMPARE(readBytes(scritto, [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(letto.tipoLineaIndex(), 2);
        QCOMPARE(letto.spessore(), 0);
        QCOMPARE(letto.solaioMat(0), nullptr);
        QCOMPARE(letto.solaioMat(1), win.materiale.at(2));
        QCOMPARE(letto.solaioMat(2), win.materiale.at(3));
        QCOMPARE(letto.stratigrafiaSolaio(), win.stratigrafia.at(1));
        QCOMPARE(letto.fill(), win.fillDaTabella(kind, 2));
        QCOMPARE(letto.indexFill(), 2);
    }

    // All the file lists are empty, so no position in the record can be resolved, although the
    // same numbers would be valid table indexes. Line type and thickness fall back to 0, while
    // fill, materials and build-up become null.
    void objectFilePositionOutsideTheListsLeavesNoStyle()
    {
        MainWindow win;
        riempiTabelle(win);
        win.salvaApriOggetto = true;
        Campi c = solaioCompleto();
        c.materiali[0] = 0;
        CTipoSolSpezRec letto(nullptr, &win);
        QCOMPARE(readBytes(record(c), [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(letto.tipoLineaIndex(), 0);
        QCOMPARE(letto.spessore(), 0);
        QCOMPARE(letto.fill(), nullptr);
        QCOMPARE(letto.solaioMat(0), nullptr);
        QCOMPARE(letto.solaioMat(1), nullptr);
        QCOMPARE(letto.stratigrafiaSolaio(), nullptr);
    }

    void stylesSurviveAFloorFileBetweenDocuments_data()
    {
        objectFilesStorePositionsInTheFileLists_data();
    }

    // A floor written from one document and read into another: each style reference
    // must name, in the second document, the style the file carried.
    void stylesSurviveAFloorFileBetweenDocuments()
    {
        QFETCH(int, kind);
        MainWindow origine;
        riempiTabelle(origine);
        CTipoLucRec piano;
        piano.setMyDocument(&origine);
        // The floor is the parent, so it writes the polygon along with itself and deletes it at
        // the end.
        auto* e = new CTipoSolSpezRec(QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)}), &piano);
        e->setMyDocument(&origine);
        e->setIndexFill(2, kind);
        e->setSolaioMat(0, origine.materiale.at(3));
        e->setStratigrafiaSolaio(origine.stratigrafia.at(2));
        QVERIFY(e->fill());
        origine.salvaApriOggetto = true;
        listaFill(origine, kind) = {2};
        origine.indiceMateriali = {0, 3};
        origine.indiceStrati = {2};
        origine.indiceSpessori = {1};
        const QByteArray file = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });

        // The reading document holds fewer styles, in another order: the file's reader
        // matched the file's entries to these.
        MainWindow destinazione;
        riempiTabelle(destinazione);
        destinazione.salvaApriOggetto = true;
        listaFill(destinazione, kind) = {0};
        destinazione.indiceMateriali = {0, 1};
        destinazione.indiceStrati = {0};
        destinazione.indiceSpessori = {2};
        CTipoLucRec letto;
        // The document must be set before reading, because the lists that resolve the stored
        // positions belong to it.
        letto.setMyDocument(&destinazione);
        bool tutto = false;
        QCOMPARE(readBytes(file, [&](QDataStream& in) { letto.deserializeLuc(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        const QList<CTipiElementi*> elementi = letto.listItem();
        QCOMPARE(elementi.size(), 1);
        auto* poligono = dynamic_cast<CTipoSolSpezRec*>(elementi.first());
        QVERIFY(poligono);
        QCOMPARE(poligono->myDocument(), &destinazione);
        QCOMPARE(poligono->fill(), destinazione.fillDaTabella(kind, 0));
        QCOMPARE(poligono->indexFill(), 0);
        QCOMPARE(poligono->solaioMat(0), destinazione.materiale.at(1));
        QCOMPARE(poligono->stratigrafiaSolaio(), destinazione.stratigrafia.at(0));
        QCOMPARE(poligono->spessore(), 2);
    }

    // Three holes at x 10, 40 and 70, the middle one marked as deleted. The expected record counts
    // two, F0 and F2, so deletion has to be left out of both the announced number and the records
    // that follow.
    void holesTravelInsideTheRecord()
    {
        MainWindow win;
        riempiTabelle(win);
        CTipoSolSpezRec host(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)}), nullptr);
        host.setMyDocument(&win);
        host.setIsSimple(false);
        const QPolygonF contornoForo({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)});
        for (int i = 0; i < 3; ++i) {
            auto* foro = new CTipoSolSpezRec(contornoForo, &host);
            foro->setIsHole(true);
            foro->setPos(10 + 30 * i, 10);
            foro->setCodice(QStringLiteral("F%1").arg(i));
        }
        fori(host).at(1)->setDeletedFlag(true);

        Campi atteso;
        atteso.contorno = host.polygon();
        atteso.selezione = host.polygon();
        // The outline constructor gives one height of zero per vertex, so the host has four and
        // each hole three.
        atteso.mz = {0, 0, 0, 0};
        atteso.isSimple = false;
        for (int i : {0, 2}) {
            Campi foro;
            foro.contorno = contornoForo;
            foro.selezione = contornoForo;
            foro.mz = {0, 0, 0};
            foro.isHole = true;
            foro.posizione = QPointF(10 + 30 * i, 10);
            foro.codice = QStringLiteral("F%1").arg(i);
            atteso.fori.push_back(foro);
        }
        const QByteArray scritto = writeBytes([&](QDataStream& o) { host.serialize(o); });
        QVERIFY2(scritto == record(atteso), qPrintable(hexDump(scritto)));

        CTipoSolSpezRec letto(nullptr, &win);
        bool tutto = false;
        QCOMPARE(readBytes(scritto, [&](QDataStream& in) { letto.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        const QList<CTipoSolSpezRec*> letti = fori(letto);
        QCOMPARE(letti.size(), 2);
        for (int i = 0; i < 2; ++i) {
            CTipoSolSpezRec* foro = letti.at(i);
            QCOMPARE(foro->codice(), atteso.fori.at(std::size_t(i)).codice);
            QCOMPARE(foro->pos(), atteso.fori.at(std::size_t(i)).posizione);
            QVERIFY(foro->isHole());
            // Holes come back selected and movable. Selection lifts them on the plan, which is why
            // allineaZ asks for the registered stacking value and not for zValue().
            QVERIFY(foro->isSelected());
            QVERIFY(foro->flags() & QGraphicsItem::ItemIsMovable);
            QCOMPARE(foro->myDocument(), &win);
        }
        allineaZ(atteso, letto);
        QCOMPARE(writeBytes([&](QDataStream& o) { letto.serialize(o); }), record(atteso));
    }

    void holeNestingIsBounded_data()
    {
        QTest::addColumn<int>("livelli");
        QTest::addColumn<bool>("accettato");
        QTest::newRow("at the limit") << CTipoSolSpezRec::kMaxProfonditaFori << true;
        QTest::newRow("past the limit") << CTipoSolSpezRec::kMaxProfonditaFori + 1 << false;
    }

    // The reader is the one that sets the limit: a chain one level too deep is written, but
    // reading it must fail. The failure also has to remove the outer holes that were already read,
    // so the result is an element without any hole and not one with a shortened chain.
    void holeNestingIsBounded()
    {
        QFETCH(int, livelli);
        QFETCH(bool, accettato);
        MainWindow win;
        riempiTabelle(win);
        CTipoSolSpezRec host(nullptr, &win);
        annidaFori(host, livelli);
        const QByteArray bytes = writeBytes([&](QDataStream& o) { host.serialize(o); });
        CTipoSolSpezRec letto(nullptr, &win);
        const QDataStream::Status stato = readBytes(bytes, [&](QDataStream& in) { letto.deserialize(in); });
        QCOMPARE(stato == QDataStream::Ok, accettato);
        if (!accettato)
            QVERIFY(fori(letto).isEmpty());
    }

    // Cuts the record after 0, 1, 2 and so on up to one byte less than its full length, where
    // reading would succeed. Path and hole are added so that cuts fall inside them as well. A
    // fresh element each time keeps one failed read from affecting the next.
    void everyTruncationFailsCleanly()
    {
        MainWindow win;
        riempiTabelle(win);
        Campi c = solaioCompleto();
        c.arrotonda = true;
        c.percorso.moveTo(0, 0);
        c.percorso.lineTo(10, 10);
        Campi foro;
        foro.contorno = QPolygonF({QPointF(1, 1), QPointF(2, 1), QPointF(2, 2)});
        c.fori.push_back(foro);
        const QByteArray bytes = record(c);
        // Each damaged read says why; hundreds of them would only bury the results.
        const SilenzioAvvisi silenzio;
        for (qsizetype n = 0; n < bytes.size(); ++n) {
            CTipoSolSpezRec letto(nullptr, &win);
            const QDataStream::Status stato = readBytes(bytes.left(n), [&](QDataStream& in) { letto.deserialize(in); });
            QVERIFY2(stato != QDataStream::Ok, qPrintable(QStringLiteral("read %1 of %2 bytes").arg(n).arg(bytes.size())));
            // Holds also for a cut in the hole's own bytes: a half-read hole must not stay
            // attached to its host.
            QVERIFY(fori(letto).isEmpty());
        }
    }

    void damagedCountsAreRefused_data()
    {
        QTest::addColumn<Danno>("danno");
        QTest::newRow("outline points") << Danno::contornoEnorme;
        QTest::newRow("selection points") << Danno::selezioneEnorme;
        QTest::newRow("code text") << Danno::codiceEnorme;
        QTest::newRow("pen dashes") << Danno::trattiEnormi;
        QTest::newRow("pen with a texture brush") << Danno::pennaConTexture;
        QTest::newRow("path elements") << Danno::percorsoEnorme;
        QTest::newRow("path element of no kind") << Danno::percorsoNonValido;
        QTest::newRow("vertex heights") << Danno::altezzeEnormi;
        QTest::newRow("contours") << Danno::contorniEnormi;
        QTest::newRow("holes") << Danno::foriEnormi;
        QTest::newRow("negative holes") << Danno::foriNegativi;
    }

    void damagedCountsAreRefused()
    {
        QFETCH(Danno, danno);
        MainWindow win;
        riempiTabelle(win);
        Campi c = solaioCompleto();
        // Needed for the two rows that damage the path, since a record without rounding would
        // contain none and would read without error.
        c.arrotonda = true;
        c.percorso.moveTo(0, 0);
        c.percorso.lineTo(10, 10);
        c.danno = danno;
        CTipoSolSpezRec letto(nullptr, &win);
        // ReadCorruptData and not merely a failure: running off the end of the stream would give
        // ReadPastEnd, so this shows that the bad value itself was turned down.
        QCOMPARE(readBytes(record(c), [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::ReadCorruptData);
        QVERIFY(fori(letto).isEmpty());
    }

    // The source gets values that its record did not have: a roof kind, heights of its own, a
    // smoothed path, a vertex list and holes with holes. Comparing a plain slab would not show
    // whether the constructor copies them.
    void copyTakesTheStyleAndTheHoles()
    {
        MainWindow win;
        riempiTabelle(win);
        CTipoSolSpezRec sorgente(nullptr, &win);
        QCOMPARE(readBytes(record(solaioCompleto()), [&](QDataStream& in) { sorgente.deserialize(in); }),
                 QDataStream::Ok);
        sorgente.setTipo3D(tetto);
        sorgente.setComplanare(false);
        sorgente.setArrotonda(true);
        // The path exists only once it has been built; setting the rounding flag alone is not
        // relied upon here.
        sorgente.createSmothedPath();
        sorgente.vertexList = {1};
        for (int i = 0; i < 2; ++i) {
            auto* foro = new CTipoSolSpezRec(QPolygonF({QPointF(1, 1), QPointF(2, 1), QPointF(2, 2)}), &sorgente);
            foro->setIsHole(true);
            new CTipoSolSpezRec(QPolygonF({QPointF(1, 1), QPointF(2, 1), QPointF(2, 2)}), foro);
        }
        // Two holes with one nested element each; after marking the second as deleted the copy
        // must hold one hole, and that hole its one nested element.
        fori(sorgente).at(1)->setDeletedFlag(true);

        CTipoSolSpezRec copia(&sorgente, nullptr);
        QCOMPARE(copia.polygon(), sorgente.polygon());
        QCOMPARE(copia.pos(), sorgente.pos());
        QCOMPARE(copia.riservatoReale(), sorgente.riservatoReale());
        QCOMPARE(copia.spessore(), sorgente.spessore());
        QCOMPARE(copia.tipoLineaIndex(), sorgente.tipoLineaIndex());
        QCOMPARE(copia.pen(), sorgente.pen());
        QCOMPARE(copia.brush(), sorgente.brush());
        QCOMPARE(copia.opacity(), sorgente.opacity());
        QCOMPARE(copia.fill(), sorgente.fill());
        QCOMPARE(copia.indexFill(), sorgente.indexFill());
        QCOMPARE(copia.mz, sorgente.mz);
        QCOMPARE(copia.myDocument(), &win);
        // Different pointers with equal content: the copy has a path object of its own, so
        // rebuilding one element's path does not touch the other's.
        QVERIFY(copia.path() && copia.path() != sorgente.path());
        QCOMPARE(*copia.path(), *sorgente.path());
        QCOMPARE(copia.solaioMat(1), sorgente.solaioMat(1));
        QCOMPARE(copia.tipo3D(), tetto);
        QVERIFY(copia.invisibileInStamoa());
        // kept by the copy as well
        QVERIFY(!copia.complanare());
        QVERIFY(copia.sfondoOpaco());
        QCOMPARE(copia.stratigrafiaSolaio(), sorgente.stratigrafiaSolaio());
        // and the take-off classification, which a slab drawn from the page's template
        // takes from it
        QCOMPARE(copia.categoria(), sorgente.categoria());
        QCOMPARE(copia.insieme(), sorgente.insieme());
        QCOMPARE(copia.tipoDiComputazione(), sorgente.tipoDiComputazione());
        // not copied
        QVERIFY(copia.vertexList.isEmpty());
        QCOMPARE(copia.itemRiferimento(), nullptr);
        // holes, recursively, without the deleted one
        const QList<CTipoSolSpezRec*> copiati = fori(copia);
        QCOMPARE(copiati.size(), 1);
        QVERIFY(copiati.first()->isHole());
        QCOMPARE(fori(*copiati.first()).size(), 1);
    }

    // The clone must not depend on the state of a read in progress. Under series 111 the opacity
    // would become 1 and the lock would be lost; with object mode on and empty lists the styles
    // would vanish. Both settings must also be as before once clone returns, or the interrupted
    // read would go on in the wrong format.
    void cloneReadsInTheCurrentFormat()
    {
        MainWindow win;
        riempiTabelle(win);
        CTipoSolSpezRec sorgente(nullptr, &win);
        QCOMPARE(readBytes(record(solaioCompleto()), [&](QDataStream& in) { sorgente.deserialize(in); }),
                 QDataStream::Ok);
        new CTipoSolSpezRec(QPolygonF({QPointF(1, 1), QPointF(2, 1), QPointF(2, 2)}), &sorgente);
        CTipoSolSpezRec copia(nullptr, &win);
        // Holes that the target already has must go: the result has the source's single hole, not
        // three.
        for (int i = 0; i < 2; ++i)
            new CTipoSolSpezRec(QPolygonF({QPointF(5, 5), QPointF(6, 5), QPointF(6, 6)}), &copia);

        // An old document and a library object are being read meanwhile.
        win.setFileVersion(111);
        win.salvaApriOggetto = true;
        QCOMPARE(copia.clone(&sorgente), &copia);
        QCOMPARE(win.fileVersion(), 111);
        QVERIFY(win.salvaApriOggetto);
        QCOMPARE(copia.opacity(), sorgente.opacity());
        QVERIFY(copia.bloccato());
        QCOMPARE(copia.tipoLineaIndex(), sorgente.tipoLineaIndex());
        QCOMPARE(copia.solaioMat(0), sorgente.solaioMat(0));
        QCOMPARE(copia.fill(), sorgente.fill());
        QCOMPARE(copia.stratigrafiaSolaio(), sorgente.stratigrafiaSolaio());
        QCOMPARE(fori(copia).size(), 1);
        QCOMPARE(fori(copia).first()->polygon(), fori(sorgente).first()->polygon());
    }

    void newcloneKeepsParentWindowAndFlags()
    {
        MainWindow win;
        CTipoLucRec piano;
        auto* e = new CTipoSolSpezRec(QPolygonF({QPointF(0, 0), QPointF(5, 0), QPointF(5, 5)}), &piano);
        e->setMyDocument(&win);
        e->setFlag(QGraphicsItem::ItemIsSelectable, true);
        // Emptied so that the last check tells two cases apart: the copy's selection outline has
        // to be derived from its polygon and not taken from the source.
        e->selectionPolygon = QPolygonF();
        auto* copia = dynamic_cast<CTipoSolSpezRec*>(e->newclone());
        QVERIFY(copia);
        QCOMPARE(copia->parentItem(), static_cast<QGraphicsItem*>(&piano));
        QCOMPARE(copia->myDocument(), &win);
        QCOMPARE(copia->flags(), e->flags());
        QCOMPARE(copia->selectionPolygon, e->polygon());
    }

    void constructorsGiveTheDefaults()
    {
        MainWindow win;
        // The template belongs to the document but lies in no scene and under no parent, so it
        // never appears on a plan. Its values must match the defaults of Campi, on which the hole
        // records in other tests rely.
        CTipoSolSpezRec* d = win.defaultPolygon();
        QVERIFY(d);
        QCOMPARE(d->myDocument(), &win);
        QCOMPARE(d->scene(), nullptr);
        QCOMPARE(d->parentItem(), nullptr);
        QCOMPARE(d->pen(), pennaDefault());
        QCOMPARE(d->classeIFC(), QStringLiteral("IfcSlab"));
        QVERIFY(d->flags() & QGraphicsItem::ItemSendsGeometryChanges);
        QVERIFY(!(d->flags() & QGraphicsItem::ItemIsMovable));
        QCOMPARE(d->riservatoReale(), 30.0);
        QCOMPARE(d->spessoreSolaio(), 20.0);
        QCOMPARE(d->coeffArrotondamento(), 0.5);
        QCOMPARE(d->pendenzaSol(), 30.0);
        QCOMPARE(d->spessore(), 1);
        QVERIFY(d->chiuso() && d->complanare() && d->isSimple() && !d->isHole() && !d->arrotonda());
        QVERIFY(d->parteVisibile(0) && d->parteVisibile(1) && d->parteVisibile(2));
        QCOMPARE(d->tipo3D(), dueDim);
        QCOMPARE(d->fill(), nullptr);

        const QPolygonF contorno({QPointF(0, 0), QPointF(5, 0), QPointF(5, 5)});
        // Built without a document, unlike the template. Heights, selection outline and handles
        // all follow from the points: three vertices give three zeros and three handles.
        CTipoSolSpezRec daContorno(contorno, nullptr);
        QCOMPARE(daContorno.myDocument(), nullptr);
        QCOMPARE(daContorno.mz, QList<qreal>({0, 0, 0}));
        QCOMPARE(daContorno.selectionPolygon, contorno);
        QCOMPARE(daContorno.totalHandles(), 3);
    }

    void floorFactoryReadsPolygons()
    {
        MainWindow win;
        riempiTabelle(win);
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        auto* e = new CTipoSolSpezRec(QPolygonF({QPointF(0, 0), QPointF(50, 0), QPointF(50, 50)}), &piano);
        e->setMyDocument(&win);
        e->setCodice(QStringLiteral("P"));
        // Child of the polygon and not of the floor, so listItem() must still count one element
        // after reading, with this one inside it.
        new CTipoSolSpezRec(QPolygonF({QPointF(1, 1), QPointF(2, 1), QPointF(2, 2)}), e);
        const QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });
        CTipoLucRec letto;
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.listItem().size(), 1);
        auto* poligono = dynamic_cast<CTipoSolSpezRec*>(letto.listItem().first());
        QVERIFY(poligono);
        QCOMPARE(poligono->type(), kTipoPoligono);
        QCOMPARE(poligono->codice(), QStringLiteral("P"));
        QCOMPARE(poligono->parentItem(), static_cast<QGraphicsItem*>(&letto));
        QCOMPARE(poligono->myDocument(), &win);
        QCOMPARE(fori(*poligono).size(), 1);
    }

    // At 45 degrees the height equals the distance from the edge on y = 0, so the outline's y
    // values 0, 0, 50, 50 are also its heights. The hole lies at (10, 10) with points at y 0, 0
    // and 10, which makes 10, 10, 20 on the same slope. Otherwise the stored heights stay, padded
    // with zeros if there are too few and not cut if there are too many.
    void vertexHeightsOnReading_data()
    {
        QTest::addColumn<int>("tipo3D");
        QTest::addColumn<bool>("complanare");
        QTest::addColumn<QList<double>>("memorizzate");
        QTest::addColumn<QList<double>>("attese");
        QTest::addColumn<QList<double>>("atteseForo");
        const QList<double> proprie = {1, 2, 3, 4};
        const QList<double> foroProprie = {9, 9, 9};
        QTest::newRow("coplanar roof follows its slope") << int(tetto) << true << proprie
                                                        << QList<double>{0, 0, 50, 50} << QList<double>{10, 10, 20};
        QTest::newRow("roof with its own heights") << int(tetto) << false << proprie << proprie << foroProprie;
        QTest::newRow("slab keeps its heights") << int(solaio) << true << proprie << proprie << foroProprie;
        QTest::newRow("short list is padded") << int(solaio) << true << QList<double>{1} << QList<double>{1, 0, 0, 0}
                                              << foroProprie;
        QTest::newRow("long list is kept") << int(solaio) << true << QList<double>{1, 2, 3, 4, 5}
                                           << QList<double>{1, 2, 3, 4, 5} << foroProprie;
    }

    void vertexHeightsOnReading()
    {
        QFETCH(int, tipo3D);
        QFETCH(bool, complanare);
        QFETCH(QList<double>, memorizzate);
        QFETCH(QList<double>, attese);
        QFETCH(QList<double>, atteseForo);
        MainWindow win;
        riempiTabelle(win);
        Campi c;
        c.contorno = QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50), QPointF(0, 50)});
        c.tipo3D = tipo3D;
        // Taken as degrees, because tipoPendenza keeps its default kPenGradi.
        c.pendenza = 45;
        c.complanare = complanare;
        c.mz = memorizzate;
        Campi foro;
        foro.contorno = QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)});
        foro.posizione = QPointF(10, 10);
        foro.mz = {9, 9, 9};
        c.fori.push_back(foro);
        CTipoSolSpezRec letto(nullptr, &win);
        QCOMPARE(readBytes(record(c), [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::Ok);
        // Compared before the loop, so that at() below cannot go past the end. The loop adds 1 to
        // both sides because QCOMPARE compares doubles relative to their size: against an expected
        // 0 even a rounding error of 1e-15 would fail.
        QCOMPARE(letto.mz.size(), attese.size());
        for (qsizetype i = 0; i < attese.size(); ++i)
            QCOMPARE(letto.mz.at(i) + 1, attese.at(i) + 1);
        const QList<CTipoSolSpezRec*> letti = fori(letto);
        QCOMPARE(letti.size(), 1);
        for (qsizetype i = 0; i < atteseForo.size(); ++i)
            QCOMPARE(letti.first()->mz.at(i) + 1, atteseForo.at(i) + 1);
    }

    void dimensionRecordCarriesNoFill()
    {
        MainWindow win;
        riempiTabelle(win);
        Campi c = solaioCompleto();
        c.arrotondamento = kArr10;
        QuotaProva quota(nullptr, &win);
        QCOMPARE(readBytes(record(c), [&](QDataStream& in) { quota.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(quota.fill(), nullptr);
        QCOMPARE(quota.indexFill(), 0);
        QCOMPARE(quota.m_arrotondamento, int(kArr10));
        const QByteArray scritto = writeBytes([&](QDataStream& o) { quota.serialize(o); });
        // Kind and index were dropped on reading, so the rewritten record must hold zero for both,
        // while the rounding mode stays as it was read.
        c.tipoFill = 0;
        c.indiceFill = 0;
        allineaZ(c, quota);
        QCOMPARE(scritto, record(c));
    }

    // The tables hold entries 0 to 2, so index 3 and -1 miss them, and 7 matches no kind. In these
    // rows the earlier fill must stay; with undefined it must go.
    void setIndexFillFollowsTheKind_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("restaPrecedente");
        QTest::newRow("no fill") << 1 << int(undefined) << false;
        QTest::newRow("entry of its table") << 2 << int(gradiente) << false;
        QTest::newRow("index past the table") << kVociTabella << int(tassello) << true;
        QTest::newRow("negative index") << -1 << int(bitmap) << true;
        QTest::newRow("unknown kind") << 0 << 7 << true;
    }

    void setIndexFillFollowsTheKind()
    {
        QFETCH(int, indice);
        QFETCH(int, kind);
        QFETCH(bool, restaPrecedente);
        MainWindow win;
        riempiTabelle(win);
        CTipoSolSpezRec e(nullptr, &win);
        // Gives the element a known fill first; without it, a kept fill and a cleared one would
        // both be null and the rows could not be told apart.
        e.setIndexFill(0, bitmap);
        CTipoFill* precedente = e.fill();
        QVERIFY(precedente);
        e.setIndexFill(indice, kind);
        // The index is stored as given even if no entry matches: after -1 for a bitmap,
        // indexFill() is -1 while fill() is still bitmap 0. The kind, in contrast, comes from the
        // fill the element really holds, and is 0 without one.
        QCOMPARE(e.indexFill(), indice);
        QCOMPARE(e.fill(), restaPrecedente ? precedente : win.fillDaTabella(kind, indice));
        QCOMPARE(e.tipoFill(), e.fill() ? e.fill()->tipo() : 0);
    }
};

TAVEM_TEST(TestPolygon)

} // namespace
} // namespace tst_polygon

#include "tst_polygon.moc"
