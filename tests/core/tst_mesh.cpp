// The mesh: its record for grid and triangle meshes, with and without texture
// coordinates (a file format, read back under the series gates of older documents), in
// documents and in object files; the checks of the counts and vertex indices it reads;
// its copies, its outline and its way through the floor factory.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipomeshrec.h"
#include "elements/rigagridqobject.h"
#include "elements/tipotrymesh.h"
#include "styles/ctipofill.h"
#include "styles/ctipohatchrecfill.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QPen>
#include <QTest>

#include <array>

using namespace tavemtest;

namespace tst_mesh {
namespace {

// A typed null for the parent argument, so that the constructor call is resolved with a
// QGraphicsItem pointer and not a bare nullptr.
QGraphicsItem* const kSenzaPadre = nullptr;
// Entries of the material and fill tables of the test documents.
constexpr int kVociTabella = 3;
// A count no record can hold.
constexpr qint32 kConteggioEnorme = 0x7FFFFFF0;

using Triangolo = std::array<qint32, 3>;

// Colour, width, dash style and the cosmetic flag all differ from a default QPen, so a pen lost on
// the way shows in a comparison.
QPen pennaMesh(const QColor& colore)
{
    QPen penna(colore, 1.5, Qt::DashLine);
    penna.setCosmetic(true);
    return penna;
}

// The fields of a mesh record as they lie in the stream; the three counts are written
// as they stand, so that a test can make them disagree with the lists.
struct CampiMesh {
    // The types set the width of each field in the stream: a qint32 takes four bytes and a qint16
    // two. Changing a type here changes the bytes that recordMesh produces and so the format being
    // tested.
    qint32 mappatura = 2;
    double pendenza = 5.5;
    double parametro = 1.25;
    qint16 tipo = CTipoMeshRec::kTriMesh;
    qint32 partiX = 3;
    qint32 partiY = 2;
    QColor area = QColor(10, 120, 30);
    double opacita = 0.8;
    QPointF posizione = QPointF(100, -50);
    QTransform trasformazione = QTransform().rotate(30);
    // The record holds two pens and the reader keeps the later one, pennaFinale. They are equal by
    // default because a real mesh has one pen and writes it twice.
    QPen penna = pennaMesh(Qt::darkRed);
    qint32 materiale = 2;
    qint32 indiceFill = 1;
    qint32 tipoFill = bitmap;
    double quota = 35;
    bool smussa = false;
    qint32 righeDichiarate = 0;
    qint32 verticiDichiarati = 4;
    qint32 triangoliDichiarati = 2;
    QList<QPolygonF> righe;
    QList<QList<double>> zgrid;
    QList<double> ztry = {0, 1, 2, 3};
    // A square of side 10, split along the diagonal from vertex 0 to vertex 2. The lists ztry and
    // uv run parallel to this one, with one entry per vertex.
    QList<QPointF> vertici = {QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10)};
    QList<Triangolo> triangoli = {Triangolo{0, 1, 2}, Triangolo{0, 2, 3}};
    QList<QPointF> uv = {QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)};
    bool bordi = false;
    QPen pennaFinale = pennaMesh(Qt::darkRed);
    double z = 4;
    bool invisibile = true;
    QString codice = QStringLiteral("M1");
    bool bloccato = true;
};

CampiMesh triangoliSenzaUv()
{
    // The list is emptied, not left out: from series kSerieUv on, the record still carries an
    // empty list at this place.
    CampiMesh c;
    c.uv.clear();
    return c;
}

CampiMesh griglia()
{
    CampiMesh c;
    c.tipo = CTipoMeshRec::kGridMesh;
    // The parts count the cells, not the points: 2 by 1 cells need two rows of three points, and
    // zgrid holds one height for each point.
    c.partiX = 2;
    c.partiY = 1;
    c.righe = {QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(20, 0)}),
               QPolygonF({QPointF(0, 10), QPointF(10, 10), QPointF(20, 10)})};
    c.zgrid = {{0, 1, 2}, {3, 4, 5}};
    c.righeDichiarate = 2;
    c.ztry.clear();
    c.vertici.clear();
    c.triangoli.clear();
    c.uv.clear();
    // With no vertices declared, recordMesh leaves out the whole block of heights, vertices,
    // triangles and texture coordinates.
    c.verticiDichiarati = 0;
    c.triangoliDichiarati = 0;
    return c;
}

// A grid converted to triangles keeps its rows next to its vertices.
CampiMesh convertita()
{
    // The grid supplies the rows, the part counts and an empty uv list; the triangle mesh supplies
    // the vertices, their heights and the indices. This gives one record with both kinds of
    // geometry in it.
    CampiMesh c = griglia();
    const CampiMesh t = triangoliSenzaUv();
    c.tipo = CTipoMeshRec::kTriMesh;
    c.ztry = t.ztry;
    c.vertici = t.vertici;
    c.triangoli = t.triangoli;
    c.verticiDichiarati = t.verticiDichiarati;
    c.triangoliDichiarati = t.triangoliDichiarati;
    return c;
}

// A mesh record built field by field as the format defines it, at document series `serie`.
QByteArray recordMesh(const CampiMesh& c, int serie = serieDocumento)
{
    // The bytes are built without calling the mesh's own serialize, so a change of format there
    // shows up as a difference. The series is not part of the record: the reader takes it from its
    // window.
    return writeBytes([&](QDataStream& o) {
        o << c.mappatura << c.pendenza << c.parametro << c.tipo << c.partiX << c.partiY << c.area;
        if (serie >= CTipoMeshRec::kSerieOpacita)
            o << c.opacita;
        o << c.posizione << c.trasformazione << c.penna << c.materiale << c.indiceFill << c.tipoFill << c.quota
          << c.smussa << c.righeDichiarate << c.verticiDichiarati << c.triangoliDichiarati;
        // The loop follows the real list, not righeDichiarate, so a false count leaves the rows
        // themselves unchanged. Each row is its polygon followed directly by its heights.
        for (int i = 0; i < c.righe.size(); ++i)
            o << c.righe.at(i) << c.zgrid.at(i);
        // The declared count decides, not the list. With 0 vertices and 3 triangles declared, the
        // record says three triangles but holds no index at all.
        if (c.verticiDichiarati > 0) {
            o << c.ztry << c.vertici;
            // The indices lie bare in the stream, three per triangle and without a length in
            // front, so the reader depends on triangoliDichiarati to know where they end. The
            // lists around them carry their own length.
            for (const Triangolo& t : c.triangoli)
                o << t[0] << t[1] << t[2];
            if (serie >= CTipoMeshRec::kSerieUv)
                o << c.uv;
        }
        o << c.bordi << c.pennaFinale << c.z;
        // the common block: category, set, take-off kind, IFC class, code, print flag
        o << qint16(0) << qint16(0) << qint32(kNiente) << QStringLiteral("IfcMember") << c.codice << false;
        if (serie > CTipiElementi::kSerieListeBase)
            o << QList<double>() << QList<int>() << QList<bool>{c.bloccato} << QList<QString>();
        // This second group of four lists is present at every series. It holds the print
        // visibility flag, while the locked flag sits in the group above and is therefore absent
        // from older records.
        o << QList<double>() << QList<int>() << QList<bool>{c.invisibile} << QList<QString>();
    });
}

void riempiTabelle(MainWindow& win)
{
    // The three tables get the same length, so the valid indexes are 0 to 2 in each and
    // kVociTabella is the first one outside.
    for (int i = 0; i < kVociTabella; ++i) {
        auto* materiale = new CTipoMateriale(&win);
        materiale->nomeMateriale = QStringLiteral("materiale %1").arg(i);
        win.materiale.append(materiale);
        win.bitmapFill.append(new CTipoFillBitmap(&win));
        win.hatchFill.append(new CTipoHatchRecFill(&win));
    }
}

CTipoMateriale* materialeAtteso(MainWindow& win, int indice)
{
    // Index 0 counts as no material, just like a negative one or one past the end. With three
    // entries, 1 and 2 give a material while -1, 0 and 3 give null.
    return indice > 0 && indice < win.materiale.size() ? win.materiale.at(indice) : nullptr;
}

void riempiMesh(CTipoMeshRec& m, MainWindow& win, const CampiMesh& c)
{
    // The declared counts of `c` are not used here, since a mesh writes the sizes of its own
    // lists. Of the two pens it takes penna, so a round trip through verificaMesh needs
    // pennaFinale to be equal to it.
    m.tipoMappatura = c.mappatura;
    m.pendenzaSol = c.pendenza;
    m.parametroMesh = c.parametro;
    m.m_tipoMesh = c.tipo;
    m.numPartiX = c.partiX;
    m.numPartiY = c.partiY;
    m.setColoreArea(c.area);
    m.setOpacity(c.opacita);
    m.setPos(c.posizione);
    m.setTransform(c.trasformazione);
    m.setPen(c.penna);
    m.setMateriale(materialeAtteso(win, c.materiale));
    m.setIndexFill(c.indiceFill, typefill(c.tipoFill));
    m.setMeshQuota(c.quota);
    m.smussaSuperficie = c.smussa;
    // Rows, and the triangles further down, are appended to what the mesh already has, while ztry,
    // vertici and uv are replaced. The mesh passed in should have no rows or triangles yet.
    for (int i = 0; i < c.righe.size(); ++i) {
        auto* riga = new RigaGridQObject;
        riga->poly = c.righe.at(i);
        riga->zgrid = c.zgrid.at(i);
        m.m_rigaGrid.append(riga);
    }
    m.ztry = c.ztry;
    m.vertici = c.vertici;
    for (const Triangolo& t : c.triangoli) {
        auto* triangolo = new TipoTryMesh;
        for (int i = 0; i < TipoTryMesh::kVertici; ++i)
            triangolo->pointIndices[i] = t[size_t(i)];
        m.triMesh.append(triangolo);
    }
    m.uv = c.uv;
    m.setBordiVisibili(c.bordi);
    m.setZValue(c.z);
    m.setInvisibileInStampa(c.invisibile);
    m.setCodice(c.codice);
    m.setBloccato(c.bloccato);
}

QList<Triangolo> triangoli(const CTipoMeshRec& m)
{
    // Copies the indices out of the triangle objects, so that comparisons look at values and not
    // at pointers.
    QList<Triangolo> lista;
    for (const TipoTryMesh* t : m.triMesh)
        lista.append(Triangolo{t->pointIndices[0], t->pointIndices[1], t->pointIndices[2]});
    return lista;
}

// The geometry and settings of `m` against what `c` describes (uv as `uv`).
void verificaMesh(CTipoMeshRec& m, MainWindow& win, const CampiMesh& c, const QList<QPointF>& uv)
{
    // A QCOMPARE that fails here records the failure and leaves this helper, not the test that
    // called it. Opacity, fill, stacking value and locked flag are not compared, as what is
    // expected of them differs from test to test.
    QCOMPARE(m.tipoMappatura, int(c.mappatura));
    QCOMPARE(m.pendenzaSol, c.pendenza);
    QCOMPARE(m.parametroMesh, c.parametro);
    QCOMPARE(m.m_tipoMesh, c.tipo);
    QCOMPARE(m.numPartiX, int(c.partiX));
    QCOMPARE(m.numPartiY, int(c.partiY));
    QCOMPARE(m.coloreArea(), c.area);
    QCOMPARE(m.pos(), c.posizione);
    QCOMPARE(m.transform(), c.trasformazione);
    QCOMPARE(m.materiale(), materialeAtteso(win, c.materiale));
    QCOMPARE(m.quotaElemento(), c.quota);
    QCOMPARE(m.smussaSuperficie, c.smussa);
    // The sizes are compared first because a mismatch returns at once, which keeps the at(i) calls
    // below in range.
    QCOMPARE(m.m_rigaGrid.size(), c.righe.size());
    for (int i = 0; i < c.righe.size(); ++i) {
        QCOMPARE(m.m_rigaGrid.at(i)->poly, c.righe.at(i));
        QCOMPARE(m.m_rigaGrid.at(i)->zgrid, c.zgrid.at(i));
    }
    QCOMPARE(m.ztry, c.ztry);
    QCOMPARE(m.vertici, c.vertici);
    QCOMPARE(triangoli(m), c.triangoli);
    QCOMPARE(m.uv, uv);
    QCOMPARE(m.bordiVisibili(), c.bordi);
    QCOMPARE(m.pen(), c.pennaFinale);
    QCOMPARE(m.invisibileInStamoa(), c.invisibile);
    QCOMPARE(m.codice(), c.codice);
}

QByteArray scrivi(CTipiElementi& e)
{
    return writeBytes([&](QDataStream& o) { e.serialize(o); });
}

// Counts the warnings given while it lives, and keeps them out of the test output.
struct AvvisiContati {
    // The previous handler is stored as the new one goes in, then the count starts again from
    // zero. As the counter is shared, a second object created while one lives would wipe the first
    // one's count.
    AvvisiContati() : m_precedente(qInstallMessageHandler(&conta)) { s_conteggio = 0; }
    ~AvvisiContati() { qInstallMessageHandler(m_precedente); }
    AvvisiContati(const AvvisiContati&) = delete;
    AvvisiContati& operator=(const AvvisiContati&) = delete;
    static void conta(QtMsgType tipo, const QMessageLogContext&, const QString&)
    {
        // Messages of other kinds are swallowed too, but do not add to the count.
        if (tipo == QtWarningMsg)
            ++s_conteggio;
    }
    // Static because Qt takes a plain function pointer as message handler, which has no object to
    // count in.
    static inline int s_conteggio = 0;
    QtMessageHandler m_precedente;
};

class TestMesh : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordMatchesTheFormatAndReadsBack_data()
    {
        QTest::addColumn<CampiMesh>("campi");
        QTest::newRow("triangles with texture coordinates") << CampiMesh();
        QTest::newRow("triangles without texture coordinates") << triangoliSenzaUv();
        QTest::newRow("grid") << griglia();
        QTest::newRow("converted grid") << convertita();
    }
    void recordMatchesTheFormatAndReadsBack()
    {
        QFETCH(CampiMesh, campi);
        MainWindow win;
        win.setFileVersion(serieDocumento);
        riempiTabelle(win);
        CTipoMeshRec sorgente(kSenzaPadre, &win, CTipoMeshRec::kTriMesh);
        riempiMesh(sorgente, win, campi);
        // Set against its default, so that finding it true after the read proves it did not travel
        // with the record.
        sorgente.setReticoloVisibile(false);
        const QByteArray bytes = scrivi(sorgente);
        // A byte for byte comparison with the record built by hand; the dump is printed when they
        // differ.
        QVERIFY2(bytes == recordMesh(campi), qPrintable(hexDump(bytes)));

        // Starts as a grid, so that for the triangle records the kind has to come from the stream.
        CTipoMeshRec letta(kSenzaPadre, &win, CTipoMeshRec::kGridMesh);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letta.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        verificaMesh(letta, win, campi, campi.uv);
        QCOMPARE(letta.opacity(), campi.opacita);
        QCOMPARE(letta.fill(), win.fillDaTabella(bitmap, 1));
        QCOMPARE(letta.indexFill(), 1);
        QVERIFY(letta.bloccato());
        // the outline flag of the lattice is not stored
        QVERIFY(letta.reticoloVisibile());
        // Reading gives the mesh a stacking value of its own instead of the stored 4. The expected
        // record takes over that value, and every other byte must come out as before when the mesh
        // is written again.
        QVERIFY(letta.zValue() != campi.z);
        campi.z = letta.zValue();
        QCOMPARE(scrivi(letta), recordMesh(campi));
    }

    void olderSeriesAreRead_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<double>("opacita");
        QTest::addColumn<bool>("conUv");
        QTest::addColumn<bool>("bloccato");
        // The rows stand on both sides of the gates. At 120 the record still has texture
        // coordinates but no base lists, so the locked flag is lost although the fields set it; at
        // 111 the opacity is missing and stays at 1.0, the default of a graphics item.
        QTest::newRow("current") << int(serieDocumento) << 0.8 << true << true;
        QTest::newRow("120: texture coordinates, no base lists") << 120 << 0.8 << true << false;
        QTest::newRow("119: no texture coordinates") << 119 << 0.8 << false << false;
        QTest::newRow("112: opacity") << 112 << 0.8 << false << false;
        QTest::newRow("111: no opacity") << 111 << 1.0 << false << false;
    }
    void olderSeriesAreRead()
    {
        QFETCH(int, serie);
        QFETCH(double, opacita);
        QFETCH(bool, conUv);
        QFETCH(bool, bloccato);
        MainWindow win;
        riempiTabelle(win);
        // The window has to hold the same series the record is built for, because the record does
        // not say which fields it contains.
        win.setFileVersion(serie);
        const CampiMesh c;
        CTipoMeshRec letta(kSenzaPadre, &win, CTipoMeshRec::kGridMesh);
        bool tutto = false;
        QCOMPARE(readBytes(recordMesh(c, serie), [&](QDataStream& in) { letta.deserialize(in); }, &tutto),
                 QDataStream::Ok);
        QVERIFY(tutto);
        verificaMesh(letta, win, c, conUv ? c.uv : QList<QPointF>());
        QCOMPARE(letta.opacity(), opacita);
        QCOMPARE(letta.bloccato(), bloccato);
    }

    void triangleCountWithoutVerticesMakesNoTriangles()
    {
        MainWindow win;
        riempiTabelle(win);
        win.setFileVersion(serieDocumento);
        CampiMesh c = triangoliSenzaUv();
        c.verticiDichiarati = 0;
        c.ztry.clear();
        c.vertici.clear();
        c.triangoli.clear();
        c.triangoliDichiarati = 3;
        CTipoMeshRec sorgente(kSenzaPadre, &win, CTipoMeshRec::kTriMesh);
        riempiMesh(sorgente, win, c);
        // riempiMesh adds no triangles here as the list is empty. Three are added by hand so that
        // the mesh writes a count of 3 next to a vertex count of 0.
        for (int i = 0; i < c.triangoliDichiarati; ++i)
            sorgente.triMesh.append(new TipoTryMesh);
        QCOMPARE(scrivi(sorgente), recordMesh(c));

        CTipoMeshRec letta(kSenzaPadre, &win, CTipoMeshRec::kTriMesh);
        bool tutto = false;
        QCOMPARE(readBytes(recordMesh(c), [&](QDataStream& in) { letta.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QVERIFY(letta.triMesh.isEmpty());
        QVERIFY(letta.vertici.isEmpty());
    }

    void secondPenIsTheOneKept()
    {
        MainWindow win;
        win.setFileVersion(serieDocumento);
        CampiMesh c;
        // Differs from penna, which stays dark red and dashed, so the result tells which of the
        // two was kept.
        c.pennaFinale = QPen(Qt::blue, 3);
        CTipoMeshRec letta(kSenzaPadre, &win, CTipoMeshRec::kGridMesh);
        QCOMPARE(readBytes(recordMesh(c), [&](QDataStream& in) { letta.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(letta.pen(), QPen(Qt::blue, 3));
    }

    void storedStackingValueNeverWins()
    {
        MainWindow win;
        win.setFileVersion(serieDocumento);
        CampiMesh c;
        // Far above any value the test expects a mesh to get. Both meshes read the same bytes, yet
        // the second must lie above the first, so the order of reading decides the stacking.
        c.z = 1e6;
        CTipoMeshRec prima(kSenzaPadre, &win, CTipoMeshRec::kGridMesh);
        CTipoMeshRec seconda(kSenzaPadre, &win, CTipoMeshRec::kGridMesh);
        QCOMPARE(readBytes(recordMesh(c), [&](QDataStream& in) { prima.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(readBytes(recordMesh(c), [&](QDataStream& in) { seconda.deserialize(in); }), QDataStream::Ok);
        QVERIFY(prima.zValue() < c.z);
        QVERIFY(seconda.zValue() > prima.zValue());
    }

    void fillValuesAreRead_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("tipoLetto");
        QTest::addColumn<int>("indiceLetto");
        QTest::newRow("bitmap 2") << 2 << int(bitmap) << int(bitmap) << 2;
        QTest::newRow("hatch 1") << 1 << int(autocad) << int(autocad) << 1;
        QTest::newRow("negative kind is none") << 1 << -3 << int(undefined) << 1;
        // A negative index comes back as 0, while an index past the table or an unknown kind keeps
        // its number and loses only the kind.
        QTest::newRow("negative index is no fill") << -1 << int(bitmap) << int(undefined) << 0;
        QTest::newRow("index beyond the table") << kVociTabella << int(bitmap) << int(undefined) << kVociTabella;
        QTest::newRow("unknown kind") << 1 << 9 << int(undefined) << 1;
    }
    void fillValuesAreRead()
    {
        QFETCH(int, indice);
        QFETCH(int, tipo);
        QFETCH(int, tipoLetto);
        QFETCH(int, indiceLetto);
        MainWindow win;
        riempiTabelle(win);
        win.setFileVersion(serieDocumento);
        CampiMesh c;
        c.indiceFill = indice;
        // The field is a plain qint32, which lets values outside the enumeration such as -3 and 9
        // reach the stream.
        c.tipoFill = tipo;
        CTipoMeshRec letta(kSenzaPadre, &win, CTipoMeshRec::kGridMesh);
        QCOMPARE(readBytes(recordMesh(c), [&](QDataStream& in) { letta.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(letta.tipoFill(), tipoLetto);
        QCOMPARE(letta.indexFill(), indiceLetto);
        QCOMPARE(letta.fill(), win.fillDaTabella(tipoLetto, indiceLetto));
    }

    void objectFilesStoreStylePositions_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("bitmap") << int(bitmap);
        QTest::newRow("hatch") << int(autocad);
    }
    // Materials and fills of every kind, hatches included, are stored as positions in
    // the file's lists; what the lists lack is stored as -1 and read back as none.
    void objectFilesStoreStylePositions()
    {
        QFETCH(int, tipo);
        MainWindow origine;
        riempiTabelle(origine);
        CampiMesh c;
        c.tipoFill = tipo;
        c.indiceFill = 2;
        CTipoMeshRec sorgente(kSenzaPadre, &origine, CTipoMeshRec::kTriMesh);
        riempiMesh(sorgente, origine, c);
        // Switched on after the mesh is filled, since from here on the mesh writes list positions
        // instead of table indexes.
        origine.salvaApriOggetto = true;
        origine.indiceMateriali = {1, 2};
        origine.riempimentiBitMap = {0, 2};
        origine.riempimentiAutocad = {2};
        CampiMesh oggetto = c;
        oggetto.materiale = 1;
        // Positions in the lists above: material 2 is second in {1, 2}, so 1 is stored. Fill 2 is
        // second in the bitmap list {0, 2}, giving 1, but first in the hatch list {2}, giving 0.
        oggetto.indiceFill = tipo == bitmap ? 1 : 0;
        QCOMPARE(scrivi(sorgente), recordMesh(oggetto));

        MainWindow destinazione;
        riempiTabelle(destinazione);
        destinazione.setFileVersion(serieDocumento);
        destinazione.salvaApriOggetto = true;
        // The target has its own lists, so the same positions lead to other entries. Material
        // position 1 gives table entry 1, bitmap position 1 gives entry 0 and hatch position 0
        // gives entry 1.
        destinazione.indiceMateriali = {2, 1};
        destinazione.riempimentiBitMap = {2, 0};
        destinazione.riempimentiAutocad = {1};
        CTipoMeshRec letta(kSenzaPadre, &destinazione, CTipoMeshRec::kGridMesh);
        QCOMPARE(readBytes(recordMesh(oggetto), [&](QDataStream& in) { letta.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(letta.materiale(), destinazione.materiale.at(1));
        QCOMPARE(letta.fill(), destinazione.fillDaTabella(tipo, tipo == bitmap ? 0 : 1));

        // styles the file does not list
        origine.indiceMateriali = {1};
        origine.riempimentiBitMap.clear();
        origine.riempimentiAutocad.clear();
        // The source mesh still uses material 2 and fill 2, which none of the lists contain now,
        // so -1 must be stored for both.
        CampiMesh assenti = c;
        assenti.materiale = -1;
        assenti.indiceFill = -1;
        QCOMPARE(scrivi(sorgente), recordMesh(assenti));
        CTipoMeshRec senzaStili(kSenzaPadre, &destinazione, CTipoMeshRec::kGridMesh);
        QCOMPARE(readBytes(recordMesh(assenti), [&](QDataStream& in) { senzaStili.deserialize(in); }),
                 QDataStream::Ok);
        QCOMPARE(senzaStili.materiale(), nullptr);
        QCOMPARE(senzaStili.fill(), nullptr);
        // The stored -1 does not survive as an index; a mesh without a fill has index 0.
        QCOMPARE(senzaStili.indexFill(), 0);
    }

    void damagedRecordFailsAndLeavesTheMesh_data()
    {
        QTest::addColumn<CampiMesh>("campi");
        CampiMesh c = griglia();
        c.righeDichiarate = kConteggioEnorme;
        QTest::newRow("rows beyond the data") << c;
        c = griglia();
        c.zgrid[1].removeLast();
        QTest::newRow("row with fewer heights than points") << c;
        c = griglia();
        c.righe[1].removeLast();
        // Points and heights are shortened together, so the second row agrees with itself and only
        // the comparison with the first row, 2 points against 3, can reject it.
        c.zgrid[1].removeLast();
        QTest::newRow("rows of different lengths") << c;
        c = CampiMesh();
        c.verticiDichiarati = kConteggioEnorme;
        QTest::newRow("vertices beyond the data") << c;
        c = CampiMesh();
        // The list still holds four points and says so in its own length, so the declared 3
        // contradicts it.
        c.verticiDichiarati = 3;
        QTest::newRow("vertex count disagrees with the lists") << c;
        c = CampiMesh();
        c.ztry.removeLast();
        QTest::newRow("fewer heights than vertices") << c;
        c = CampiMesh();
        // At twelve bytes per triangle this count stands for more than 25 GB, so it has to be
        // checked against the data left before memory is reserved for it.
        c.triangoliDichiarati = kConteggioEnorme;
        QTest::newRow("triangles beyond the data") << c;
        c = CampiMesh();
        c.triangoliDichiarati = -1;
        c.triangoli.clear();
        QTest::newRow("negative triangle count") << c;
        c = CampiMesh();
        // The four vertices have indexes 0 to 3, which makes 4 the first one out of range.
        c.triangoli[1][2] = 4;
        QTest::newRow("triangle names a vertex past the last") << c;
        c = CampiMesh();
        c.triangoli[0][0] = -1;
        QTest::newRow("negative vertex index") << c;
        c = CampiMesh();
        c.uv.removeLast();
        QTest::newRow("fewer texture coordinates than vertices") << c;
        c = CampiMesh();
        c.tipo = 2;
        QTest::newRow("unknown kind") << c;
        c = CampiMesh();
        c.righeDichiarate = -1;
        QTest::newRow("negative row count") << c;
    }
    void damagedRecordFailsAndLeavesTheMesh()
    {
        QFETCH(CampiMesh, campi);
        MainWindow win;
        riempiTabelle(win);
        win.setFileVersion(serieDocumento);
        CTipoMeshRec letta(kSenzaPadre, &win, CTipoMeshRec::kTriMesh);
        const CampiMesh esistente = triangoliSenzaUv();
        // The mesh already has content, so the test can tell a read that leaves it alone from one
        // that empties it or adds rows to it.
        riempiMesh(letta, win, esistente);
        // Created after the mesh is filled, so the warnings counted come from the damaged read.
        AvvisiContati avvisi;
        QVERIFY(readBytes(recordMesh(campi), [&](QDataStream& in) { letta.deserialize(in); }) != QDataStream::Ok);
        QVERIFY(AvvisiContati::s_conteggio > 0);
        QCOMPARE(letta.vertici, esistente.vertici);
        QCOMPARE(triangoli(letta), esistente.triangoli);
        QVERIFY(letta.m_rigaGrid.isEmpty());
        QCOMPARE(letta.pos(), esistente.posizione);
    }

    void truncatedRecordFailsAtEveryLength()
    {
        MainWindow win;
        riempiTabelle(win);
        win.setFileVersion(serieDocumento);
        // A converted grid has rows as well as vertices and triangles, so the cuts fall inside
        // every block of the record.
        const QByteArray intero = recordMesh(convertita());
        CTipoMeshRec letta(kSenzaPadre, &win, CTipoMeshRec::kTriMesh);
        AvvisiContati avvisi;
        // Stops one byte short of the full length, the one length at which the read would succeed.
        for (int n = 0; n < intero.size(); ++n) {
            // The count is taken anew for each length, so every cut must give a warning of its own
            // and not rely on an earlier one.
            const int prima = AvvisiContati::s_conteggio;
            QVERIFY(readBytes(intero.left(n), [&](QDataStream& in) { letta.deserialize(in); }) != QDataStream::Ok);
            QVERIFY2(AvvisiContati::s_conteggio > prima, qPrintable(QString::number(n)));
            // The same mesh serves for all lengths and must stay empty, even when the cut lies in
            // the common block at the end and all the geometry has already been read.
            QVERIFY(letta.vertici.isEmpty());
            QVERIFY(letta.m_rigaGrid.isEmpty());
        }
    }

    void copiesCarryExactlyTheRecord()
    {
        MainWindow win;
        riempiTabelle(win);
        win.setFileVersion(serieDocumento);
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        const CampiMesh c;
        // Created on the heap as a child of the floor, which deletes it, as a graphics item does
        // with its children. The same holds for the mesh that newclone returns below.
        auto* sorgente = new CTipoMeshRec(&piano, &win, CTipoMeshRec::kTriMesh);
        riempiMesh(*sorgente, win, c);
        // These settings are not in the record. Each gets a value unlike its default, so the
        // checks on the copy show which of them stay behind.
        sorgente->setReticoloVisibile(false);
        sorgente->setTipoPendenza(kPenPercent);
        sorgente->setIncludingRect(QRectF(0, 0, 10, 10));
        sorgente->vertexList = {1};
        sorgente->setFlag(QGraphicsItem::ItemIsSelectable, true);

        CTipoMeshRec copia(sorgente, kSenzaPadre);
        verificaMesh(copia, win, c, c.uv);
        QCOMPARE(copia.myDocument(), &win);
        QVERIFY(copia.reticoloVisibile());
        QCOMPARE(copia.getTipoPendenza(), kPenGradi);
        QVERIFY(copia.includingRect().isNull());
        QVERIFY(copia.vertexList.isEmpty());
        QVERIFY(copia.flags() & QGraphicsItem::ItemSendsGeometryChanges);

        // Unlike the copy constructor call above, which was given no parent, newclone puts the new
        // mesh under the same floor and takes over the flags of the source.
        auto* nuova = dynamic_cast<CTipoMeshRec*>(sorgente->newclone());
        QVERIFY(nuova);
        QCOMPARE(nuova->parentItem(), &piano);
        QCOMPARE(nuova->flags(), sorgente->flags());
        verificaMesh(*nuova, win, c, c.uv);
        // its outline is already built
        QCOMPARE(nuova->boundingRect(), QRectF(0, 0, 10, 10));
    }

    // A copy through the memory buffer is written in the current format: it must read
    // back as such while an older document or an object file is being read.
    void cloneReadsTheCurrentFormatWhateverIsBeingRead()
    {
        MainWindow win;
        riempiTabelle(win);
        // One series before texture coordinates: a copy that read its buffer by this number would
        // not expect the uv list that the current format writes.
        win.setFileVersion(CTipoMeshRec::kSerieUv - 1);
        win.salvaApriOggetto = true;
        const CampiMesh c;
        CTipoMeshRec sorgente(kSenzaPadre, &win, CTipoMeshRec::kTriMesh);
        riempiMesh(sorgente, win, c);
        CTipoMeshRec copia(kSenzaPadre, &win, CTipoMeshRec::kGridMesh);
        // The target starts with grid rows, and verificaMesh expects none, so clone must replace
        // the old geometry and not add to it.
        riempiMesh(copia, win, griglia());
        QCOMPARE(copia.clone(&sorgente), &copia);
        verificaMesh(copia, win, c, c.uv);
        QCOMPARE(copia.fill(), sorgente.fill());
        QCOMPARE(win.fileVersion(), CTipoMeshRec::kSerieUv - 1);
        QVERIFY(win.salvaApriOggetto);
    }

    void outlineBoundsTheUsedPoints()
    {
        // No window is given, as the outline is worked out from the points alone. With no points
        // it must come out empty.
        CTipoMeshRec mesh(kSenzaPadre, nullptr, CTipoMeshRec::kTriMesh);
        mesh.createClipRegion();
        QVERIFY(mesh.boundingRect().isEmpty());
        QVERIFY(mesh.poligonoContorno.isEmpty());
        // a vertex no triangle uses does not count
        mesh.vertici = {QPointF(0, 0), QPointF(10, 0), QPointF(0, 5), QPointF(500, 500)};
        mesh.ztry = {0, 0, 0, 0};
        auto* t = new TipoTryMesh;
        t->pointIndices[1] = 1;
        t->pointIndices[2] = 2;
        mesh.triMesh.append(t);
        mesh.createClipRegion();
        QCOMPARE(mesh.boundingRect(), QRectF(0, 0, 10, 5));
        // A polygon made from a rectangle has five points, the last repeating the first, which is
        // why it counts as closed.
        QCOMPARE(mesh.poligonoContorno, QPolygonF(QRectF(0, 0, 10, 5)));
        QVERIFY(mesh.poligonoContorno.isClosed());
    }

    void readsBackThroughTheFloorFactory()
    {
        MainWindow win;
        riempiTabelle(win);
        win.setFileVersion(serieDocumento);
        const CampiMesh c = griglia();
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        auto* mesh = new CTipoMeshRec(&piano, &win, CTipoMeshRec::kGridMesh);
        riempiMesh(*mesh, win, c);
        // The floor writes its child meshes along with itself, so the mesh is created as its child
        // and not written directly.
        const QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });

        CTipoLucRec letto;
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        const QList<CTipiElementi*> elementi = letto.listItem();
        QCOMPARE(elementi.size(), 1);
        // The cast succeeds only if the factory built the right class from what the floor stored.
        // Parent and window are checked as well, since the new mesh gets both while it is read.
        auto* letta = dynamic_cast<CTipoMeshRec*>(elementi.first());
        QVERIFY(letta);
        QCOMPARE(letta->parentItem(), &letto);
        QCOMPARE(letta->myDocument(), &win);
        verificaMesh(*letta, win, c, c.uv);
        // createClipRegion is not called here, so the outline must already be built by the read.
        // It spans the three points of 0 to 20 across and the two rows at 0 and 10.
        QCOMPARE(letta->boundingRect(), QRectF(0, 0, 20, 10));
    }
};

TAVEM_TEST(TestMesh)

} // namespace
} // namespace tst_mesh

#include "tst_mesh.moc"
