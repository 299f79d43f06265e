// Doors and windows and their frames: the opening's record with its labels and frame (a
// file format, read under the series gates of older documents and with the style lists
// of floor files), its copies, its template constructor and the frame's record.
#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "scene/labelgraphics.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGraphicsLineItem>
#include <QPen>
#include <QTest>

#include <memory>

using namespace tavemtest;

namespace tst_openings {
namespace {

constexpr int kSerieUltimaSenzaInfisso = 113;
constexpr int kSerieUltimaSenzaListeBase = 120;
// Written for a glass material that the floor file's list does not contain; 0 cannot serve there,
// because it is a valid position in that list.
constexpr qint32 kAssenteNelFile = -1;

// Readers make the opening's pen cosmetic: a record that already has one reads back equal.
QPen pennaCosmetica()
{
    QPen penna(QBrush(Qt::darkBlue), 1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    penna.setCosmetic(true);
    return penna;
}

// The opening's own fields as they lie in the record, with the values that travel in
// the common block's lists.
struct CampiApertura {
    // Neighbouring fields of the same type hold different values (25, 35, 120, 2, 210, 12), so a
    // reader or writer that swaps two of them is caught.
    QLineF linea = QLineF(0, 0, 120, 0);
    QPen penna = pennaCosmetica();
    QPointF posizione = QPointF(35, 0);
    QTransform trasformazione = QTransform::fromScale(1, -1);
    bool porta = true;
    double distanza = 25, distanzaAssoluta = 35, larghezza = 120, soglia = 2, altezza = 210, spessDav = 12;
    double ampiezza[2] = {6, 7};
    double dimensione[2] = {9, 10};
    double freccia = 30;
    bool dimAuto = false;
    qint32 tipoPF = kPFMazzObliq;
    qint32 forma = kPFarcoRibassato;
    bool invertita = true;
    bool riservato[2] = {true, false};
    qint32 visibilita = 1;
    double z = 4;
    // Materials are kept as the numbers that lie in the file. In a document they are indexes into
    // the window's table, and 2 and 1 match the entries that Finestra calls telaio and vetro.
    qint32 materialeTelaio = 2;
    qint32 materialeVetro = 1;
    QString codice = QStringLiteral("P1");
    // Travels in the base's lists, so it is lost in records up to series 120; for that reason
    // confrontaCampi() leaves it to its callers.
    bool bloccato = true;
    double altezzaPorta = 220, altezzaFinestra = 150, davanzale = 95;
    bool invisibileInStampa = true;
    bool sfondoOpaco = false;
};

struct CampiInfisso {
    qint32 tipo = kParametrico;
    QRectF laterale = QRectF(0, 0, 8, 12);
    QRectF centrale = QRectF(0, 0, 6, 9);
    double spessoreSoglia = 5, aggettoSoglia = 2.5;
    QTransform trasformazione = QTransform::fromTranslate(0, -7);
    qint32 ante = 3, verticali = 1;
    // These two travel in the common block's list of reals and ante and verticali in its list of
    // integers; the other fields are written directly, ahead of the block.
    double larghezzaOrizzontale = 5.7, altezzaOrizzontale = 4.2;
};

// The common block as the format defines it, at series `serie`.
void bloccoComune(QDataStream& o, int serie, const QString& classeIfc, const QString& codice, bool bloccato,
                  const QList<double>& reali, const QList<int>& interi, const QList<bool>& flag)
{
    // QDataStream chooses the width from the static type, so the casts are part of the format: a
    // plain 0 would take four bytes where the record has two.
    o << qint16(0) << qint16(0) << qint32(kNiente) << classeIfc << codice << false;
    // The base's four lists come before the element's own four. An empty list is not left out: it
    // still takes four bytes for its count.
    if (serie > kSerieUltimaSenzaListeBase)
        o << QList<double>() << QList<int>() << QList<bool>{bloccato} << QList<QString>();
    // The values in these lists have no names, only positions, so the order in which a caller
    // gives them is part of the format too.
    o << reali << interi << flag << QList<QString>();
}

// With conOggetto the record stops right after the raised flag, without transformation or common
// block; the damaged-record test uses this form as a frame that must fail to read.
QByteArray recordInfisso(const CampiInfisso& c, int serie = serieDocumento, bool conOggetto = false)
{
    return writeBytes([&](QDataStream& o) {
        o << c.tipo << c.laterale << c.centrale << c.spessoreSoglia << c.aggettoSoglia << conOggetto;
        if (conOggetto)
            return;
        o << c.trasformazione;
        bloccoComune(o, serie, QString(), QString(), false, {c.larghezzaOrizzontale, c.altezzaOrizzontale},
                     {c.ante, c.verticali}, {});
    });
}

// A label record at series `serie`, field by field: the text record (its final opacity
// only above series 111) followed by the label's index.
QByteArray recordEtichettaSerie(const QString& testo, int serie)
{
    constexpr int kSerieUltimaSenzaOpacitaFinale = 111;
    return writeBytes([&](QDataStream& o) {
        // The literals are written as 0.0 and 1.0 on purpose: they go out as eight-byte doubles,
        // while a bare 0 or 1 would go out as a four-byte integer and shift all that follows.
        o << testo << 0.0 << 1.0 << QPointF(3, 4) << QFont(QStringLiteral("DejaVu Sans"), 9) << QTransform()
          << false << QColor(Qt::white) << 1.0 << QColor(Qt::blue) << 0.0 << false << false << QRectF() << -1.0
          << qint32(Qt::AlignLeft);
        if (serie > kSerieUltimaSenzaOpacitaFinale)
            o << 1.0;
        bloccoComune(o, serie, QString(), QString(), false, {0.0}, {}, {});
        o << qint32(0);
    });
}

// Says where an opening record ends. ListeVuote closes it after a common block whose own lists are
// empty; Completa goes on with the label count, the labels and, if the series has it, the frame
// flag.
enum class Coda { Completa, ListeVuote };

// An opening record built field by field; `etichette` are whole label records and
// `infisso`, when given, the frame record (written only above series 113).
QByteArray recordApertura(const CampiApertura& c, int serie, const QList<QByteArray>& etichette = {},
                          const QByteArray* infisso = nullptr, Coda coda = Coda::Completa)
{
    QByteArray bytes = writeBytes([&](QDataStream& o) {
        o << c.linea << c.penna << c.posizione << c.trasformazione;
        o << c.porta << c.distanza << c.distanzaAssoluta << c.larghezza << c.soglia << c.altezza << c.spessDav;
        o << c.ampiezza[0] << c.ampiezza[1] << c.dimensione[0] << c.dimensione[1] << c.freccia;
        o << c.dimAuto << c.tipoPF << c.forma << c.invertita << c.riservato[0] << c.riservato[1] << c.visibilita;
        o << c.z << c.materialeTelaio << c.materialeVetro;
        if (coda == Coda::ListeVuote) {
            bloccoComune(o, serie, QStringLiteral("IfcWindow"), c.codice, c.bloccato, {}, {}, {});
            return;
        }
        // The positions matter here: door height, window height and sill among the reals, then
        // print flag and opaque background as second and third entry of the flags. The list of
        // integers stays empty.
        bloccoComune(o, serie, QStringLiteral("IfcWindow"), c.codice, c.bloccato,
                     {c.altezzaPorta, c.altezzaFinestra, c.davanzale}, {},
                     {true, c.invisibileInStampa, c.sfondoOpaco});
        // The cast fixes the count at four bytes whatever type size() returns.
        o << qint32(etichette.size());
    });
    if (coda == Coda::ListeVuote)
        return bytes;
    // Labels and frame are appended as raw bytes. Sent through the stream, a QByteArray would be
    // preceded by its own length, which the record does not have.
    for (const QByteArray& etichetta : etichette)
        bytes += etichetta;
    if (serie > kSerieUltimaSenzaInfisso) {
        // The flag is written even when there is no frame. Up to series 113 neither flag nor frame
        // goes out, so a caller may pass a frame at any series and have it left out here.
        bytes += writeBytes([&](QDataStream& o) { o << bool(infisso); });
        if (infisso)
            bytes += *infisso;
    }
    return bytes;
}

// A window with three materials: entries 1 and 2 are the ones openings name.
struct Finestra {
    // The window comes first because the materials are created with it as their argument and are
    // reached through its table.
    MainWindow win;
    CTipoMateriale* vetro = nullptr;
    CTipoMateriale* telaio = nullptr;
    Finestra()
    {
        win.setFileVersion(serieDocumento);
        win.materiale.clear();
        // Entry 0 is only a filler: in a document record 0 means no material, so the entries that
        // can be named begin at 1. With three entries, 3 is the first index past the table.
        win.materiale << new CTipoMateriale(&win) << new CTipoMateriale(&win) << new CTipoMateriale(&win);
        vetro = win.materiale.at(1);
        telaio = win.materiale.at(2);
    }
};

// Sets the fields through the public setters, so the order counts. setLarghezza() also changes the
// line's length, which does no harm here because the line is already 120 long.
void riempiApertura(CTipoAperturaRec& a, const CampiApertura& c, CTipoMateriale* telaio, CTipoMateriale* vetro)
{
    a.setLine(c.linea);
    a.setPen(c.penna);
    a.setPos(c.posizione);
    a.setTransform(c.trasformazione);
    // The door flag must be set before setDavSoglia(), which stores the threshold for a door and
    // the sill for a window. With c.porta true, the call below sets the threshold to 2.
    a.setPortaSI(c.porta);
    a.setDist_extr_1(c.distanza);
    a.setDist_abs_extr_1(c.distanzaAssoluta);
    a.setLarghezza(c.larghezza);
    a.setDavSoglia(c.soglia);
    a.setAltezza(c.altezza);
    a.setSpessDavPF(c.spessDav);
    for (int i = 0; i < 2; ++i) {
        a.setAmpMazzPF(i, c.ampiezza[i]);
        a.setDimMazzPF(i, c.dimensione[i]);
        a.setFlagRiservatoPF(i, c.riservato[i]);
    }
    a.setValPF(c.freccia);
    a.setDimAutoPF(c.dimAuto);
    a.setTipoPF(c.tipoPF);
    a.setFormaPF(c.forma);
    a.setBiPF(c.invertita);
    a.setTipoVisibilita(c.visibilita);
    a.setZValue(c.z);
    a.setMateriale(CTipoAperturaRec::kMaterialeTelaio, telaio);
    a.setMateriale(CTipoAperturaRec::kMaterialeVetro, vetro);
    a.setCodice(c.codice);
    a.setBloccato(c.bloccato);
    a.setAltezzaPorta(c.altezzaPorta);
    a.setAltezzaFinestra(c.altezzaFinestra);
    // Turned into a window for a moment, so that setDavSoglia() reaches the sill (95) and leaves
    // the threshold at 2; the flag then goes back to its proper value.
    a.setPortaSI(false);
    a.setDavSoglia(c.davanzale);
    a.setPortaSI(c.porta);
    a.setInvisibileInStampa(c.invisibileInStampa);
    a.setSfondoOpaco(c.sfondoOpaco);
}

// The frame's vertical centre offset is not set here, because it has no place in the record; the
// tests that need it set it themselves.
void riempiInfisso(CTipoInfissoRec& f, const CampiInfisso& c)
{
    f.SetTipo(c.tipo);
    f.setSezioneLaterale(c.laterale);
    f.setSezioneCentrale(c.centrale);
    f.setSpessoreSoglia(c.spessoreSoglia);
    f.setAggeooSoglia(c.aggettoSoglia);
    f.setTransform(c.trasformazione);
    f.setNumeroAnte(c.ante);
    f.setNumeroVerticali(c.verticali);
    // Only width and height are stored in the record, so the rectangle has to start at the origin
    // to compare equal after reading.
    f.setSezioneOrizzontale(QRectF(0, 0, c.larghezzaOrizzontale, c.altezzaOrizzontale));
}

// A failing QCOMPARE leaves only this helper: the test is marked as failed, but its caller goes
// on. Materials are not compared, since the expected ones differ from caller to caller.
void confrontaCampi(const CTipoAperturaRec& a, const CampiApertura& c)
{
    QCOMPARE(a.line(), c.linea);
    // The pen is checked by colour and cosmetic flag alone; its full bytes are covered by the
    // comparison with the golden record.
    QCOMPARE(a.pen().color(), c.penna.color());
    QVERIFY(a.pen().isCosmetic());
    QCOMPARE(a.pos(), c.posizione);
    QCOMPARE(a.transform(), c.trasformazione);
    QCOMPARE(a.getPortaSI(), c.porta);
    QCOMPARE(a.dist_extr_1(), c.distanza);
    QCOMPARE(a.dist_abs_extr_1(), c.distanzaAssoluta);
    QCOMPARE(a.larghezza(), c.larghezza);
    QCOMPARE(a.soglia(), c.soglia);
    QCOMPARE(a.getAltezza(), c.altezza);
    QCOMPARE(a.getSpessDavPF(), c.spessDav);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(a.getAmpMazzPF(i), c.ampiezza[i]);
        QCOMPARE(a.getDimMazzPF(i), c.dimensione[i]);
        QCOMPARE(a.getFlagRiservatoPF(i), c.riservato[i]);
    }
    QCOMPARE(a.getValPF(), c.freccia);
    QCOMPARE(a.getDimAutoPF(), c.dimAuto);
    QCOMPARE(a.getTipoPF(), c.tipoPF);
    QCOMPARE(a.getFormaPF(), c.forma);
    QCOMPARE(a.getBiPF(), c.invertita);
    QCOMPARE(a.getTipoVisibilita(), c.visibilita);
    QCOMPARE(a.zValue(), c.z);
    QCOMPARE(a.codice(), c.codice);
    QCOMPARE(a.altezzaPorta(), c.altezzaPorta);
    QCOMPARE(a.altezzaFinestra(), c.altezzaFinestra);
    QCOMPARE(a.davanzale(), c.davanzale);
    QCOMPARE(a.invisibileInStamoa(), c.invisibileInStampa);
    QCOMPARE(a.sfondoOpaco(), c.sfondoOpaco);
}

// Gives the bare record without the leading type number, which copia() puts in front of it.
QByteArray scrivi(CTipiElementi& e)
{
    return writeBytes([&](QDataStream& o) { e.serialize(o); });
}

// A label record with `testo`, as its own writer makes it.
QByteArray recordEtichetta(MainWindow& win, const QString& testo)
{
    // Declared before the label so that it is destroyed after it. In the other order the line item
    // would delete its child, which lives on the stack.
    QGraphicsLineItem supporto;
    LabelGraphics etichetta(&supporto);
    etichetta.setMyDocument(&win);
    etichetta.setPlainText(testo);
    return scrivi(etichetta);
}

// Looks at direct children only and tells them apart by type(), which is what makes the
// static_cast valid; a frame is a child of the opening as well and is passed over.
QList<LabelGraphics*> etichetteFiglie(const QGraphicsItem& item)
{
    QList<LabelGraphics*> lista;
    const auto figli = item.childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_LABEL))
            lista << static_cast<LabelGraphics*>(figlio);
    }
    return lista;
}

void eliminaRinviati()
{
    // Objects released with deleteLater() wait for an event loop. This call carries out the
    // pending deletions for every receiver at once, while the test's window and wall still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class TestOpenings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newOpeningAndFrameHaveTheirDefaults()
    {
        MainWindow win;
        CTipoAperturaRec a(nullptr, &win);
        // Item types start from QGraphicsItem::UserType, which is 65536, so this is 65536 + 25 and
        // the frame's is 65536 + 29. The opening's number is also written to the stream by
        // copia(), so it cannot change freely.
        QCOMPARE(a.type(), 65561);
        QCOMPARE(static_cast<CTipiElementi&>(a).type(), 65561);
        QCOMPARE(a.classeIFC(), QStringLiteral("IfcWindow"));
        QCOMPARE(a.pen().capStyle(), Qt::RoundCap);
        QCOMPARE(a.pen().joinStyle(), Qt::MiterJoin);
        QCOMPARE(a.pen().widthF(), 1.0);
        QVERIFY(a.pen().isCosmetic());
        QCOMPARE(a.larghezza(), 90.0);
        QCOMPARE(a.getAltezza(), 145.0);
        QCOMPARE(a.altezzaPorta(), 200.0);
        QCOMPARE(a.getDimMazzPF(1), kDimMazzDef);
        QCOMPARE(a.getTipoPF(), int(kPFnoMazzette));
        QVERIFY(!a.infisso());
        QVERIFY(!a.etichetta(0));

        // Being a child does not make this the opening's frame: that takes setInfisso(). Declared
        // after the opening, it is destroyed first and detaches itself.
        CTipoInfissoRec f(&a, &win);
        QCOMPARE(f.type(), 65565);
        QCOMPARE(f.tipo(), kSoloVetro);
        QCOMPARE(f.pen().style(), Qt::NoPen);
        QVERIFY(!(f.flags() & QGraphicsItem::ItemIsMovable));
        QCOMPARE(f.sezioneOrizzontale(), QRectF(0, 0, 5, 5));
        QCOMPARE(f.numeroAnte(), 2);
    }

    void sillAndWidthAccessors()
    {
        // There is neither wall nor window here: these accessors have to work without a document.
        CTipoAperturaRec a(nullptr, nullptr);
        a.setLine(QLineF(0, 0, 90, 0));
        a.setLarghezza(120);
        QCOMPARE(a.line(), QLineF(0, 0, 120, 0));
        QCOMPARE(a.larghezza(), 120.0);

        // As a door, 3 goes to the threshold and the sill keeps its default of 85. As a window, 90
        // goes to the sill and the threshold keeps its 3, so switching the kind loses neither
        // value.
        a.setPortaSI(true);
        a.setDavSoglia(3);
        QCOMPARE(a.soglia(), 3.0);
        QCOMPARE(a.davanzale(), 85.0);
        a.setPortaSI(false);
        QCOMPARE(a.getDavSoglia(), 85.0);
        a.setDavSoglia(90);
        QCOMPARE(a.davanzale(), 90.0);
        QCOMPARE(a.soglia(), 3.0);
    }

    // The same opening written in a document and in a floor file: only the two material
    // fields differ, positions in the file's list instead of table indexes.
    void recordMatchesGoldenBytes_data()
    {
        QTest::addColumn<bool>("salvaApriOggetto");
        QTest::addColumn<QVector<int>>("indiceMateriali");
        QTest::addColumn<qint32>("telaioScritto");
        QTest::addColumn<qint32>("vetroScritto");
        QTest::addColumn<bool>("conMateriali");
        QTest::newRow("document") << false << QVector<int>() << qint32(2) << qint32(1) << true;
        QTest::newRow("document, no materials") << false << QVector<int>() << qint32(0) << qint32(0) << false;
        // The list holds table indexes in file order: the frame material, index 2, stands at
        // position 1, and the glass, index 1, at position 2. The numbers are therefore the reverse
        // of those in a document.
        QTest::newRow("floor file") << true << QVector<int>{0, 2, 1} << qint32(1) << qint32(2) << true;
        // With only index 2 listed, the frame material is at position 0, while the glass has no
        // position and is written as -1.
        QTest::newRow("floor file, glass not listed")
            << true << QVector<int>{2} << qint32(0) << kAssenteNelFile << true;
    }

    void recordMatchesGoldenBytes()
    {
        QFETCH(bool, salvaApriOggetto);
        QFETCH(QVector<int>, indiceMateriali);
        QFETCH(qint32, telaioScritto);
        QFETCH(qint32, vetroScritto);
        QFETCH(bool, conMateriali);
        Finestra f;
        f.win.salvaApriOggetto = salvaApriOggetto;
        f.win.indiceMateriali = indiceMateriali;
        CampiApertura c;
        c.materialeTelaio = telaioScritto;
        c.materialeVetro = vetroScritto;
        QGraphicsLineItem muro;
        CTipoAperturaRec a(&muro, &f.win);
        riempiApertura(a, c, conMateriali ? f.telaio : nullptr, conMateriali ? f.vetro : nullptr);
        const QByteArray bytes = scrivi(a);
        // With no labels and no frame given, the expected record ends in a count of 0 and a
        // lowered frame flag.
        const QByteArray attesi = recordApertura(c, serieDocumento);
        QVERIFY2(bytes == attesi, qPrintable(hexDump(bytes) + QStringLiteral("\n---\n") + hexDump(attesi)));

        // Read with the window still in the state used for writing, so in the floor-file rows the
        // positions go back through the same list to the same materials.
        CTipoAperturaRec letta(&muro, &f.win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letta.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        confrontaCampi(letta, c);
        QCOMPARE(letta.getMatInterno(), conMateriali ? f.telaio : nullptr);
        // The glass is expected to be missing in two cases: the opening had none, or the file's
        // list did not contain it.
        const bool vetroNelFile = vetroScritto != kAssenteNelFile && conMateriali;
        QCOMPARE(letta.getMatEsterno(), vetroNelFile ? f.vetro : nullptr);
    }

    // Series gates: the labels' final opacity from 112, the frame flag after the labels
    // from 114, the base's lists in the common block from 121. Each record is read
    // exactly to its end.
    void seriesGates_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<bool>("conInfisso");
        // The rows stand on both sides of each gate (111 and 113, 113 and 114, 120 and 121), so a
        // gate moved by one series makes a row fail.
        QTest::newRow("111: labels without final opacity") << 111 << false;
        QTest::newRow("113: no frame") << 113 << false;
        QTest::newRow("114: frame") << 114 << true;
        QTest::newRow("120: no base lists") << 120 << true;
        QTest::newRow("121: base lists") << 121 << true;
        QTest::newRow("current") << int(serieDocumento) << true;
    }

    void seriesGates()
    {
        QFETCH(int, serie);
        QFETCH(bool, conInfisso);
        Finestra f;
        // The reader takes its gates from the window's file version, so this has to agree with the
        // series used to build the bytes; otherwise it would look for fields that are not there.
        f.win.setFileVersion(serie);
        CampiApertura c;
        CampiInfisso ci;
        const QByteArray infisso = recordInfisso(ci, serie);
        const QByteArray etichetta = recordEtichettaSerie(QStringLiteral("120"), serie);
        const QByteArray bytes = recordApertura(c, serie, {etichetta}, &infisso);
        QGraphicsLineItem muro;
        CTipoAperturaRec a(&muro, &f.win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { a.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        confrontaCampi(a, c);
        // The record was built with the lock set, so a false up to series 120 shows that the older
        // form has no room for it.
        QCOMPARE(a.bloccato(), serie > kSerieUltimaSenzaListeBase);
        QCOMPARE(a.etichetta(0)->toPlainText(), QStringLiteral("120"));
        // The file holds a single label, yet the last slot is filled too.
        QVERIFY(a.etichetta(3));
        QCOMPARE(bool(a.infisso()), conInfisso);
        if (conInfisso) {
            QCOMPARE(a.infisso()->parentItem(), &a);
            QCOMPARE(a.infisso()->numeroAnte(), ci.ante);
        }
    }

    // A record from before the flag list: no labels, no frame (even at the current
    // series), the sill from the threshold, the remembered heights at their defaults;
    // an opening in a wall gets four fresh labels, the default opening none.
    void recordWithoutValueLists_data()
    {
        QTest::addColumn<bool>("inUnMuro");
        QTest::newRow("in a wall") << true;
        QTest::newRow("default opening") << false;
    }

    void recordWithoutValueLists()
    {
        QFETCH(bool, inUnMuro);
        Finestra f;
        f.win.m_defaultOpening = nullptr;
        CampiApertura c;
        const QByteArray bytes = recordApertura(c, serieDocumento, {}, nullptr, Coda::ListeVuote);
        QGraphicsLineItem muro;
        CTipoAperturaRec a(inUnMuro ? &muro : nullptr, &f.win);
        // An opening is the default one when the window points to it, and this has to be in place
        // before reading, because it decides whether labels are made.
        if (!inUnMuro)
            f.win.m_defaultOpening = &a;
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { a.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(a.isDefaultOpening(), !inUnMuro);
        // Here the sill is 2, the threshold's value, and not 95: with empty lists the record
        // carries no sill of its own.
        QCOMPARE(a.davanzale(), c.soglia);
        QCOMPARE(a.altezzaPorta(), 200.0);
        QCOMPARE(a.altezzaFinestra(), 145.0);
        QVERIFY(!a.infisso());
        QCOMPARE(etichetteFiglie(a).size(), inUnMuro ? CTipoAperturaRec::kNumEtichette : 0);
        for (int i = 0; i < CTipoAperturaRec::kNumEtichette; ++i)
            QCOMPARE(bool(a.etichetta(i)), inUnMuro);
        // The opening is destroyed before the window, which must not be left holding its address.
        f.win.m_defaultOpening = nullptr;
    }

    // Five labels fill the four slots and keep the fifth as a child; fewer than four
    // still leave no slot empty.
    void labelsFillEverySlot_data()
    {
        QTest::addColumn<int>("numero");
        QTest::newRow("none") << 0;
        QTest::newRow("two") << 2;
        QTest::newRow("five") << 5;
    }

    void labelsFillEverySlot()
    {
        QFETCH(int, numero);
        Finestra f;
        QList<QByteArray> etichette;
        for (int i = 0; i < numero; ++i)
            etichette << recordEtichetta(f.win, QString::number(i));
        const QByteArray bytes = recordApertura(CampiApertura(), serieDocumento, etichette);
        QGraphicsLineItem muro;
        CTipoAperturaRec a(&muro, &f.win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { a.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        // With 0 or 2 labels in the file there are 4 children, with 5 there are 5.
        QCOMPARE(etichetteFiglie(a).size(), qMax(numero, int(CTipoAperturaRec::kNumEtichette)));
        for (int i = 0; i < CTipoAperturaRec::kNumEtichette; ++i) {
            QVERIFY(a.etichetta(i));
            QCOMPARE(a.etichetta(i)->parentItem(), &a);
            // Labels from the file keep their order in the slots; those added to fill up have no
            // text.
            QCOMPARE(a.etichetta(i)->toPlainText(), i < numero ? QString::number(i) : QString());
        }
        if (numero > 0)
            QCOMPARE(a.getFont(), a.etichetta(0)->font());

        // Labels made anew keep the four slots' labels, placed as new ones, and drop any other.
        LabelGraphics* primo = a.etichetta(0);
        // Moved away from the origin so that the new placing by addLabels() can be seen.
        primo->setPos(12, 7);
        a.addLabels();
        QCOMPARE(etichetteFiglie(a).size(), int(CTipoAperturaRec::kNumEtichette));
        QVERIFY(a.etichetta(0) == primo);
        QCOMPARE(primo->pos(), QPointF());
        for (int i = 0; i < CTipoAperturaRec::kNumEtichette; ++i)
            QCOMPARE(a.etichetta(i)->parentItem(), &a);
    }

    void outOfRangeMaterialIndexes_data()
    {
        QTest::addColumn<qint32>("indice");
        QTest::newRow("zero") << qint32(0);
        // The table has entries 0 to 2, so 3 is the nearest index beyond it.
        QTest::newRow("past the table") << qint32(3);
        QTest::newRow("negative") << qint32(-4);
    }

    // The frame material becomes none; the glass material stays as it was.
    void outOfRangeMaterialIndexes()
    {
        QFETCH(qint32, indice);
        Finestra f;
        CampiApertura c;
        c.materialeTelaio = indice;
        c.materialeVetro = indice;
        QGraphicsLineItem muro;
        CTipoAperturaRec a(&muro, &f.win);
        // Both materials are set before reading; on a new opening, cleared and left alone would
        // look the same.
        a.setMateriale(CTipoAperturaRec::kMaterialeTelaio, f.telaio);
        a.setMateriale(CTipoAperturaRec::kMaterialeVetro, f.vetro);
        QCOMPARE(readBytes(recordApertura(c, serieDocumento), [&](QDataStream& in) { a.deserialize(in); }),
                 QDataStream::Ok);
        QVERIFY(!a.getMatInterno());
        QCOMPARE(a.getMatEsterno(), f.vetro);
    }

    void openingWithLabelsAndFrameRoundTrips()
    {
        Finestra f;
        QGraphicsLineItem muro;
        CTipoAperturaRec a(&muro, &f.win);
        CampiApertura c;
        riempiApertura(a, c, f.telaio, f.vetro);
        for (int i = 0; i < CTipoAperturaRec::kNumEtichette; ++i) {
            // The labels are only made children of the opening and not put into slots, so the
            // writer has to find them among the children, in order of creation: L3 comes back in
            // slot 3.
            auto* etichetta = new LabelGraphics(&a);
            etichetta->setMyDocument(&f.win);
            etichetta->setPlainText(QStringLiteral("L%1").arg(i));
        }
        auto* infisso = new CTipoInfissoRec(&a, &f.win);
        CampiInfisso ci;
        riempiInfisso(*infisso, ci);
        a.setInfisso(infisso);
        const QByteArray bytes = scrivi(a);

        CTipoAperturaRec letta(&muro, &f.win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letta.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        confrontaCampi(letta, c);
        QCOMPARE(etichetteFiglie(letta).size(), CTipoAperturaRec::kNumEtichette);
        QCOMPARE(letta.etichetta(3)->toPlainText(), QStringLiteral("L3"));
        QVERIFY(letta.infisso());
        QCOMPARE(letta.infisso()->sezioneLaterale(), ci.laterale);

        const QByteArray conTipo = writeBytes([&](QDataStream& o) { a.copia(o); });
        // copia() writes the record with the type number, a qint32, in front and nothing else
        // added.
        QCOMPARE(conTipo, writeBytes([](QDataStream& o) { o << qint32(65561); }) + bytes);
    }

    void frameRecordMatchesGoldenBytes_data()
    {
        QTest::addColumn<int>("serie");
        QTest::newRow("120") << 120;
        QTest::newRow("current") << int(serieDocumento);
    }

    // Written field by field and read back; the horizontal section keeps its fractions.
    void frameRecordMatchesGoldenBytes()
    {
        QFETCH(int, serie);
        MainWindow win;
        win.setFileVersion(serieDocumento);
        CampiInfisso c;
        CTipoInfissoRec f(nullptr, &win);
        riempiInfisso(f, c);
        // Set only to show that it does not travel: the written bytes are the same without it, and
        // the frame read back has 0.
        f.setOffsetCentroY(9);
        QCOMPARE(scrivi(f), recordInfisso(c));

        // Writing is checked at the current series alone; from here the window takes the row's
        // series, which governs the reading.
        win.setFileVersion(serie);
        CTipoInfissoRec letto(nullptr, &win);
        bool tutto = false;
        QCOMPARE(readBytes(recordInfisso(c, serie), [&](QDataStream& in) { letto.deserialize(in); }, &tutto),
                 QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.tipo(), c.tipo);
        QCOMPARE(letto.sezioneLaterale(), c.laterale);
        QCOMPARE(letto.sezioneCebtrale(), c.centrale);
        QCOMPARE(letto.spessoreSoglia(), c.spessoreSoglia);
        QCOMPARE(letto.aggettoSoglia(), c.aggettoSoglia);
        QCOMPARE(letto.transform(), c.trasformazione);
        QCOMPARE(letto.numeroAnte(), c.ante);
        QCOMPARE(letto.numeroVerticali(), c.verticali);
        QCOMPARE(letto.sezioneOrizzontale(), QRectF(0, 0, 5.7, 4.2));
        QCOMPARE(letto.offsetCentroY(), 0.0);
        QVERIFY(!letto.idOggetto());
    }

    void frameCopyTakesParametersOnly()
    {
        MainWindow win;
        CTipoInfissoRec modello(nullptr, &win);
        CampiInfisso c;
        riempiInfisso(modello, c);
        // A value other than the default, so the 0 found in the copy proves that the constructor
        // leaves the offset out.
        modello.setOffsetCentroY(9);
        CTipoAperturaRec a(nullptr, &win);
        CTipoInfissoRec copia(&modello, &win, &a);
        QCOMPARE(copia.parentItem(), &a);
        QCOMPARE(copia.tipo(), c.tipo);
        QCOMPARE(copia.sezioneCebtrale(), c.centrale);
        QCOMPARE(copia.sezioneOrizzontale(), modello.sezioneOrizzontale());
        QCOMPARE(copia.numeroVerticali(), c.verticali);
        QCOMPARE(copia.aggettoSoglia(), c.aggettoSoglia);
        QCOMPARE(copia.offsetCentroY(), 0.0);
        QCOMPARE(copia.pen().style(), Qt::NoPen);
    }

    // Damage anywhere in an opening record (fields, common block, labels, frame) fails
    // the read with an error status, never a crash.
    void damagedRecordFailsCleanly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        MainWindow win;
        CampiApertura c;
        const QByteArray infisso = recordInfisso(CampiInfisso());
        // A valid record with one label and one frame, from which the cuts are taken; the
        // positions are found by searching for the label's and the frame's bytes, not counted by
        // hand.
        const QByteArray intero =
            recordApertura(c, serieDocumento, {recordEtichetta(win, QStringLiteral("x"))}, &infisso);
        const int inizioEtichetta = int(intero.indexOf(recordEtichetta(win, QStringLiteral("x"))));
        const int inizioInfisso = int(intero.lastIndexOf(infisso));
        // in the fields, the common block, the label count, the label, the frame and its
        // last list
        const QList<int> tagli = {10, inizioEtichetta - 60, inizioEtichetta + 30, inizioEtichetta + 120,
                                  inizioInfisso + 30, int(intero.size() - 1)};
        for (int taglio : tagli)
            QTest::newRow(qPrintable(QStringLiteral("cut at %1").arg(taglio))) << intero.left(taglio);

        QByteArray conteggio = recordApertura(c, serieDocumento);
        conteggio.chop(1 + 4); // frame flag and label count
        // Announces 268435456 labels with no bytes behind them: the reader has to stop at the
        // first one missing.
        conteggio += writeBytes([](QDataStream& o) { o << qint32(0x10000000); });
        QTest::newRow("giant label count") << conteggio;

        QByteArray negativo = recordApertura(c, serieDocumento);
        negativo.chop(1 + 4);
        // The frame flag is put back, so the count is the only thing wrong. A loop up to -3 would
        // simply not run and the record would read as good, so the reader has to refuse the number
        // itself.
        negativo += writeBytes([](QDataStream& o) { o << qint32(-3) << false; });
        QTest::newRow("negative label count") << negativo;

        const QByteArray oggetto = recordInfisso(CampiInfisso(), serieDocumento, true);
        QTest::newRow("frame with a 3D object") << recordApertura(c, serieDocumento, {}, &oggetto);
        QTest::newRow("pen with a giant dash count") << conTrattiEnormi(recordApertura(c, serieDocumento), c.penna);
    }

    void damagedRecordFailsCleanly()
    {
        QFETCH(QByteArray, bytes);
        Finestra f;
        QGraphicsLineItem muro;
        CTipoAperturaRec a(&muro, &f.win);
        QVERIFY(readBytes(bytes, [&](QDataStream& in) { a.deserialize(in); }) != QDataStream::Ok);
        // Holds for the rows cut inside the frame as well: a frame read in part is not kept.
        QVERIFY(!a.infisso());
        eliminaRinviati();
    }

    // A copy reads what its source wrote, whatever document the window is reading or
    // writing meanwhile, and replaces the labels and frame the target had.
    void cloneUsesTheCurrentFormat()
    {
        Finestra f;
        QGraphicsLineItem muro;
        CTipoAperturaRec sorgente(&muro, &f.win);
        CampiApertura c;
        riempiApertura(sorgente, c, f.telaio, f.vetro);
        auto* etichetta = new LabelGraphics(&sorgente);
        etichetta->setMyDocument(&f.win);
        etichetta->setPlainText(QStringLiteral("90"));
        auto* infisso = new CTipoInfissoRec(&sorgente, &f.win);
        infisso->setNumeroAnte(4);
        sorgente.setInfisso(infisso);

        CTipoAperturaRec copia(&muro, &f.win);
        // This first copy gives the target labels and a frame of its own, so that the second one
        // has something to replace.
        copia.clone(&sorgente);
        LabelGraphics* primaEtichetta = copia.etichetta(0);
        CTipoInfissoRec* primoInfisso = copia.infisso();

        // an older document is being read and a floor file's lists are in place
        f.win.setFileVersion(104);
        f.win.salvaApriOggetto = true;
        // If clone() followed this list, the glass, index 1, would be written as absent and lost;
        // if it followed version 104, below every gate, labels and frame would be read wrongly.
        f.win.indiceMateriali = {2};
        QCOMPARE(copia.clone(&sorgente), static_cast<CTipiElementi*>(&copia));
        // The window's version and floor-file flag must be the same after the copy as before it,
        // since the reading or writing under way still depends on them.
        QCOMPARE(f.win.fileVersion(), 104);
        QVERIFY(f.win.salvaApriOggetto);
        f.win.salvaApriOggetto = false;

        confrontaCampi(copia, c);
        QCOMPARE(copia.getMatInterno(), f.telaio);
        QCOMPARE(copia.getMatEsterno(), f.vetro);
        QVERIFY(copia.infisso());
        // The earlier label and frame serve only as addresses to compare; after the second clone()
        // they must not be dereferenced.
        QVERIFY(copia.infisso() != primoInfisso);
        QCOMPARE(copia.infisso()->numeroAnte(), 4);
        QCOMPARE(etichetteFiglie(copia).size(), CTipoAperturaRec::kNumEtichette);
        QVERIFY(!etichetteFiglie(copia).contains(primaEtichetta));
        QCOMPARE(copia.etichetta(0)->toPlainText(), QStringLiteral("90"));

        // The caller owns the new opening even though the wall is its parent item. The pointer is
        // destroyed before the wall, and the item then detaches itself. The window is still at
        // version 104, so newclone() is tried under it as well.
        std::unique_ptr<CTipiElementi> nuova(sorgente.newclone());
        auto* nuovaApertura = dynamic_cast<CTipoAperturaRec*>(nuova.get());
        QVERIFY(nuovaApertura);
        QCOMPARE(nuovaApertura->parentItem(), &muro);
        QCOMPARE(nuovaApertura->flags(), sorgente.flags());
        confrontaCampi(*nuovaApertura, c);
        QCOMPARE(nuovaApertura->infisso()->numeroAnte(), 4);

        QTest::ignoreMessage(QtWarningMsg, "CTipoAperturaRec::clone: the source is not an opening");
        // A frame is also a CTipiElementi, so the call compiles; clone() finds out the kind while
        // running, warns and returns null.
        QVERIFY(!copia.clone(infisso));
        eliminaRinviati();
    }

    // The wall's insertion copy: sizes, jambs, shape, materials and common attributes of
    // the template; not its remembered heights, frame, labels, z value or print flag.
    void templateConstructorTakesTheListedFields()
    {
        Finestra f;
        CTipoAperturaRec modello(nullptr, &f.win);
        CampiApertura c;
        riempiApertura(modello, c, f.telaio, f.vetro);
        modello.setCategoria(3);
        modello.setTipoDiComputazione(kDueSuperfici);
        modello.setVisibileSoloInStampa(true);
        // Overrides the false set by riempiApertura(), so that a value taken from the template
        // differs from the default.
        modello.setSfondoOpaco(true);
        modello.listaInt = {7};
        auto* infisso = new CTipoInfissoRec(&modello, &f.win);
        modello.setInfisso(infisso);
        // The template gets a label and a frame so that finding neither in the copy means
        // something; both belong to it as child items.
        new LabelGraphics(&modello);

        QGraphicsLineItem muro;
        // Distance and width come from the arguments, 40 and 100, and not from the template's 25
        // and 120. The line is taken as it is, so it is still 120 long beside a width of 100.
        CTipoAperturaRec a(40, 100, &modello, &f.win, &muro);
        QCOMPARE(a.parentItem(), &muro);
        QCOMPARE(a.dist_extr_1(), 40.0);
        QCOMPARE(a.larghezza(), 100.0);
        QCOMPARE(a.line(), c.linea);
        QCOMPARE(a.pos(), c.posizione);
        QCOMPARE(a.transform(), c.trasformazione);
        QCOMPARE(a.dist_abs_extr_1(), c.distanzaAssoluta);
        QCOMPARE(a.soglia(), c.soglia);
        QCOMPARE(a.davanzale(), c.davanzale);
        QCOMPARE(a.getAltezza(), c.altezza);
        QCOMPARE(a.getAmpMazzPF(0), c.ampiezza[0]);
        QCOMPARE(a.getDimMazzPF(1), c.dimensione[1]);
        QCOMPARE(a.getFlagRiservatoPF(0), c.riservato[0]);
        QCOMPARE(a.getFormaPF(), c.forma);
        QCOMPARE(a.getBiPF(), c.invertita);
        QCOMPARE(a.getPortaSI(), c.porta);
        QCOMPARE(a.getMatInterno(), f.telaio);
        QCOMPARE(a.getMatEsterno(), f.vetro);
        QCOMPARE(a.categoria(), short(3));
        QCOMPARE(a.tipoDiComputazione(), int(kDueSuperfici));
        QCOMPARE(a.codice(), c.codice);
        QVERIFY(a.visibileSoloInStampa());
        QVERIFY(a.sfondoOpaco());
        QCOMPARE(a.listaInt, QList<int>{7});
        // not taken
        QCOMPARE(a.altezzaPorta(), 200.0);
        QCOMPARE(a.altezzaFinestra(), 145.0);
        QVERIFY(!a.infisso());
        QVERIFY(a.childItems().isEmpty());
        QCOMPARE(a.zValue(), 0.0);
        QVERIFY(!a.invisibileInStamoa());
    }
};

TAVEM_TEST(TestOpenings)

} // namespace
} // namespace tst_openings

#include "tst_openings.moc"
