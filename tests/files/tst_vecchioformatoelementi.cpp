// The element records of old documents read from bytes written field by field: record
// sizes, the attribute word, slopes, meshes, contours with holes, arcs, texts, stairs and
// the font table; and records cut at every byte or carrying hostile counts, which throw
// the reader's error or drop the element, never crash or allocate without bound.
#include "document/binaryinterpretsfile.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/rigagridqobject.h"
#include "elements/tipotrymesh.h"
#include "tests/files/finestradocumento.h"
#include "tests/files/recordelementiprova.h"
#include "tests/testrunner.h"

#include <QBuffer>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace tavemtest;

namespace tst_vecchioformatoelementi {
namespace {

using LettoreRecord = std::function<void(BinaryInterpretsFile&, CTipoLucRec*)>;

// A window with eight line types and four thicknesses, one floor in its scene, and a
// reader over the bytes given.
struct Impianto
{
    // The order of these members matters: the reader points at the window and the buffer, and the
    // buffer is filled from dati. Members are destroyed in reverse, so the reader goes first and
    // the window last.
    FinestraDocumento win;
    // Not deleted here: once added to the scene, the floor belongs to it.
    CTipoLucRec* piano = nullptr;
    QByteArray dati;
    QBuffer buffer;
    std::unique_ptr<BinaryInterpretsFile> reader;

    explicit Impianto(const QByteArray& byte) : dati(byte)
    {
        // These come on top of the line types the window starts with. The segment test expects its
        // record to end up with index 5, so the table must reach that far.
        for (int i = 0; i < 5; ++i)
            win.aggiungiTipoLinea(QStringLiteral("Tipo:%1").arg(i), {0.3, 0.1});
        piano = new CTipoLucRec;
        piano->setMyDocument(&win);
        win.mainHdl.append(piano);
        win.getScene()->addItem(piano);
        // The data is set before opening because QBuffer does not accept new data while it is
        // open.
        buffer.setData(dati);
        buffer.open(QIODevice::ReadOnly);
        reader = std::make_unique<BinaryInterpretsFile>(&win, &buffer);
        // The tests call the record readers directly rather than through a whole document, so the
        // section name is set by hand.
        reader->setSection(QStringLiteral("Elementi"));
    }

    // Looks at the floor's direct children only, so a hole, which hangs from its shape, is not
    // counted. The kind is checked before the static_cast, which would not notice a wrong one
    // itself.
    template <typename T>
    QList<T*> elementi(int tipo) const
    {
        QList<T*> lista;
        for (QGraphicsItem* figlio : piano->childItems()) {
            if (eDiTipo(figlio, tipo))
                lista.append(static_cast<T*>(figlio));
        }
        return lista;
    }
};

// Returns null when there is no such element and also when there are several, so one QVERIFY on
// the result checks both that the element was made and that it was made once.
template <typename T>
T* unico(Impianto& i, int tipo)
{
    const QList<T*> lista = i.elementi<T>(tipo);
    return lista.size() == 1 ? lista.first() : nullptr;
}

// True only for the reader's own error. Another exception is not caught here, so it fails the test
// instead of passing for a proper refusal.
bool lancia(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ErroreVecchioFormato&) {
        return true;
    }
    return false;
}

// Gives each call a fresh builder, so the bytes hold just what the function wrote. The callers
// pass lambdas with an auto& parameter, which becomes the builder's type here.
QByteArray byteDi(const std::function<void(CostruttoreVecchioFormato&)>& scrivi)
{
    CostruttoreVecchioFormato c;
    scrivi(c);
    return c.dati();
}

// Compares unequal to everything, itself included, so the tests look for the absence of an element
// and not for this value in one.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The tests share one pattern: write a record, build an Impianto over its bytes, call the matching
// read method, check that no bytes are left, then look the element up under the floor. Most
// expected values are the defaults of the writing helpers, so a changed default needs a change
// here too.
class TestRecordElementi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pins the byte counts the helpers write. The other tests only show that helper and reader
    // agree with each other; a field dropped from both would go unnoticed without these fixed
    // sizes.
    void dimensioniRecord()
    {
        QCOMPARE(byteDi([](auto& c) { scriviSegmento(c); }).size(), 120);
        QCOMPARE(byteDi([](auto& c) { scriviMuro(c); }).size(), 356);
        QCOMPARE(byteDi([](auto& c) { scriviApertura(c); }).size(), 502);
        QCOMPARE(byteDi([](auto& c) { scriviScala(c); }).size(), 198);
    }

    void segmento()
    {
        Impianto i(byteDi([](auto& c) { scriviSegmento(c); }));
        i.reader->readSegmentRecord(i.piano);
        // Nothing left over shows that the reader took the record at its full length; in a real
        // file a shorter read would shift every record after it.
        QCOMPARE(i.reader->bytesLeft(), 0);
        auto* s = unico<CTipoSegRec>(i, TYPE_SEGMENTI);
        QVERIFY(s);
        QCOMPARE(s->getP1Scene(), QPointF(10, 20));
        QCOMPARE(s->getP2Scene(), QPointF(110, 20));
        QCOMPARE(s->tipoLineaIndex(), 5);
        QCOMPARE(s->spessore(), 3);
        QCOMPARE(s->data(0).toInt(), 9);
        QCOMPARE(s->aref(), QStringLiteral("SEG"));
        QCOMPARE(s->valoreEstremo1(), 7.5);
        QCOMPARE(s->categoria(), short(3));
        QCOMPARE(s->insieme(), short(4));
        QCOMPARE(s->zValue(), 80.0);
    }

    // Walls and openings do not become elements at this stage: their readers take no floor and
    // collect the pieces in lists kept by the reader. The two records lie back to back, so a wall
    // read at the wrong length would spoil the opening's values as well.
    void pezziDiMuroEAperture()
    {
        Impianto i(byteDi([](auto& c) {
            scriviMuro(c);
            scriviApertura(c);
        }));
        i.reader->readWallRecord();
        i.reader->readOpeningRecord();
        QCOMPARE(i.reader->bytesLeft(), 0);
        const WallRecord& m = i.reader->wallRecords().first();
        QCOMPARE(m.axis, QLineF(0, 0, 100, 0));
        QCOMPARE(m.thickness2, 30.0);
        QCOMPARE(m.thickness1, 15.0);
        QCOMPARE(m.height1, 300.0);
        QCOMPARE(m.elevation2, 5.0);
        QCOMPARE(m.code, QStringLiteral("MURO"));
        // Stored 1, 2, 4, 3.
        QCOMPARE(m.materialIndex3, qint16(13));
        // The file gives the fourth index before the third, so reading them in numeric order would
        // swap 13 and 14.
        QCOMPARE(m.materialIndex4, qint16(14));
        QCOMPARE(m.wallValue1, qint16(77));
        // Reading alone must leave the piece unmarked.
        QVERIFY(!m.used);
        const OpeningRecord& o = i.reader->openingRecords().first();
        QCOMPARE(o.axis, QLineF(100, 0, 180, 0));
        QCOMPARE(o.jambWidth2, 6.0);
        QCOMPARE(o.code, QStringLiteral("FIN"));
        QCOMPARE(o.shapeKind, quint8(2));
        QCOMPARE(o.jambDepth2, 8.0);
        QVERIFY(o.openingFlag2);
        QVERIFY(o.autoDimension);
    }

    // A code above 900 carries the slope as the excess: 905 gives 905 - 900 = 5. The bare 900 is a
    // case apart: it comes back unchanged and marks the solid as coplanar.
    void pendenza_data()
    {
        QTest::addColumn<double>("codice");
        QTest::addColumn<double>("pendenza");
        QTest::addColumn<bool>("complanare");
        QTest::newRow("905") << 905.0 << 5.0 << false;
        QTest::newRow("900") << 900.0 << 900.0 << true;
    }

    void pendenza()
    {
        QFETCH(double, codice);
        QFETCH(double, pendenza);
        QFETCH(bool, complanare);
        SolidoProva s;
        s.pendenza = codice;
        // Scene coordinates. The element is placed at the first vertex and keeps its polygon
        // relative to it, so (150, 60) becomes (150 - 50, 60 - 60) = (100, 0).
        s.punti = {{50, 60}, {150, 60}, {150, 160}};
        s.quote = {1, 2, 3};
        Impianto i(byteDi([&](auto& c) { scriviSolido(c, s); }));
        i.reader->readSolidRecord(i.piano);
        QCOMPARE(i.reader->bytesLeft(), 0);
        auto* p = unico<CTipoSolSpezRec>(i, TYPE_POLYGON);
        QVERIFY(p);
        QCOMPARE(p->pendenzaSol(), pendenza);
        QCOMPARE(p->complanare(), complanare);
        QCOMPARE(p->scenePos(), QPointF(50, 60));
        QCOMPARE(p->polygon(), QPolygonF({{0, 0}, {100, 0}, {100, 100}}));
        // One height for each vertex, in the same order; the two lists have to stay the same
        // length.
        QCOMPARE(p->mz, QList<qreal>({1, 2, 3}));
        QCOMPARE(p->quota(), 10.0);
        QCOMPARE(p->spessoreSolaio(), 25.0);
        QCOMPARE(p->zValue(), 20.0);
        QCOMPARE(p->data(1).toInt(), 7);
        QCOMPARE(p->data(3).toInt(), 22);
        QVERIFY(p->chiuso());
        QCOMPARE(p->parteVisibile(0), true);
        QCOMPARE(p->parteVisibile(2), false);
        QCOMPARE(p->parteVisibile(1), true);
    }

    // A single vertex is still a valid solid: it is kept, with the one point at its local origin
    // and one height, rather than dropped.
    void solidoDiUnVertice()
    {
        SolidoProva s;
        s.punti = {{30, 40}};
        Impianto i(byteDi([&](auto& c) { scriviSolido(c, s); }));
        i.reader->readSolidRecord(i.piano);
        auto* p = unico<CTipoSolSpezRec>(i, TYPE_POLYGON);
        QVERIFY(p);
        QCOMPARE(p->polygon(), QPolygonF({{0, 0}}));
        QCOMPARE(p->mz.size(), 1);
    }

    // No element is made for kind '9', yet its record has to be consumed whole. The segment
    // written after it proves that: it could not be read from the wrong place.
    void solidoDiTipoIgnotoConsumato()
    {
        SolidoProva s;
        s.tipo = '9';
        Impianto i(byteDi([&](auto& c) {
            scriviSolido(c, s);
            scriviSegmento(c);
        }));
        i.reader->readSolidRecord(i.piano);
        QVERIFY(i.piano->childItems().isEmpty());
        i.reader->readSegmentRecord(i.piano);
        QVERIFY(unico<CTipoSegRec>(i, TYPE_SEGMENTI));
    }

    // Two columns by two rows use the four points, and the parts are one fewer than the lines in
    // each direction. Points are taken row by row, so row 1 holds points 2 and 3 with heights 3
    // and 4.
    void magliaAGriglia()
    {
        SolidoProva s;
        s.tipo = '3';
        s.colonne = 2;
        s.righe = 2;
        s.quote = {1, 2, 3, 4};
        Impianto i(byteDi([&](auto& c) { scriviSolido(c, s); }));
        i.reader->readSolidRecord(i.piano);
        auto* m = unico<CTipoMeshRec>(i, TYPE_MESH);
        QVERIFY(m);
        QCOMPARE(m->m_tipoMesh, CTipoMeshRec::kGridMesh);
        QCOMPARE(m->numPartiX, 1);
        QCOMPARE(m->numPartiY, 1);
        QCOMPARE(m->m_rigaGrid.size(), 2);
        QCOMPARE(m->m_rigaGrid.at(1)->poly, QPolygonF({{100, 100}, {0, 100}}));
        QCOMPARE(m->m_rigaGrid.at(1)->zgrid, QList<double>({3, 4}));
        QCOMPARE(m->m_meshQuota, 10.0);
    }

    // Both triangles index the same four points, counted from 0, so the last corner of the second
    // is point 3, the highest valid index.
    void magliaATriangoli()
    {
        SolidoProva s;
        s.tipo = '5';
        s.triangoli = {TriangoloProva{{0, 1, 2}}, TriangoloProva{{0, 2, 3}}};
        Impianto i(byteDi([&](auto& c) { scriviSolido(c, s); }));
        i.reader->readSolidRecord(i.piano);
        QCOMPARE(i.reader->bytesLeft(), 0);
        auto* m = unico<CTipoMeshRec>(i, TYPE_MESH);
        QVERIFY(m);
        QCOMPARE(m->m_tipoMesh, CTipoMeshRec::kTriMesh);
        QCOMPARE(m->vertici.size(), 4);
        QCOMPARE(m->triMesh.size(), 2);
        QCOMPARE(m->triMesh.at(1)->pointIndices[2], 3);
    }

    // Indexes and sizes from the file that name vertices the record does not hold drop
    // the element; its bytes are still consumed.
    void maglieConIndiciFuori_data()
    {
        QTest::addColumn<char>("tipo");
        QTest::addColumn<qint16>("colonne");
        QTest::addColumn<qint16>("righe");
        QTest::addColumn<qint32>("vertice");
        // The solid has four points by default. A grid of 3 x 2 would need six; 2 x -2 gives -4,
        // which a check of the product against the number of points would let through. Index 4 is
        // the first one past the end, and -1 lies before the start.
        QTest::newRow("grid larger than its points") << '4' << qint16(3) << qint16(2) << 0;
        QTest::newRow("grid of negative rows") << '3' << qint16(2) << qint16(-2) << 0;
        QTest::newRow("triangle past the points") << '6' << qint16(0) << qint16(0) << 4;
        QTest::newRow("triangle of a negative index") << '5' << qint16(0) << qint16(0) << -1;
    }

    void maglieConIndiciFuori()
    {
        QFETCH(char, tipo);
        QFETCH(qint16, colonne);
        QFETCH(qint16, righe);
        QFETCH(qint32, vertice);
        SolidoProva s;
        s.tipo = tipo;
        s.colonne = colonne;
        s.righe = righe;
        // Only the triangle kinds get a triangle. For the grids the column and row counts are the
        // bad values, and vertice is not used.
        if (tipo == '5' || tipo == '6')
            s.triangoli = {TriangoloProva{{0, 1, vertice}}};
        Impianto i(byteDi([&](auto& c) { scriviSolido(c, s); }));
        i.reader->readSolidRecord(i.piano);
        // Dropping the element is not an error of the file: the read does not throw and still ends
        // exactly at the end of the record.
        QCOMPARE(i.reader->bytesLeft(), 0);
        QVERIFY(i.piano->childItems().isEmpty());
    }

    void contorniConForo()
    {
        FormaProva f;
        // The points alternate between y = 0 and y = 50 and all differ in x, so a point given to
        // the wrong contour shows up in the comparison.
        for (int k = 0; k < 10; ++k)
            f.punti.append(QPointF(10 * k, k % 2 ? 50 : 0));
        // Each number is the index just past a contour's last point, and a minus sign marks a
        // hole: points 0-3 are an outline, 4-6 a hole, 7-9 a second outline.
        f.contorni = {4, -7, 10};
        Impianto i(byteDi([&](auto& c) { scriviForma(c, f); }));
        i.reader->readShapeRecord(i.piano);
        QCOMPARE(i.reader->bytesLeft(), 0);
        auto* p = unico<CTipoSolSpezRec>(i, TYPE_POLYGON);
        QVERIFY(p);
        QCOMPARE(p->getScenePolygon(), QPolygonF({f.punti[0], f.punti[1], f.punti[2], f.punti[3], f.punti[7],
                                                  f.punti[8], f.punti[9]}));
        // With the hole's three points taken out, the ends are counted again over the seven that
        // remain: 4, then 4 + 3 = 7.
        QCOMPARE(p->m_listCountour, QList<int>({4, 7}));
        QCOMPARE(p->getContorni(true).size(), 2);
        QList<CTipoSolSpezRec*> fori;
        // The hole is a child of the shape and not of the floor, which is why unico() above found
        // a single polygon.
        for (QGraphicsItem* figlio : p->childItems()) {
            if (eDiTipo(figlio, TYPE_POLYGON))
                fori.append(static_cast<CTipoSolSpezRec*>(figlio));
        }
        QCOMPARE(fori.size(), 1);
        QVERIFY(fori.first()->isHole());
        QCOMPARE(fori.first()->getScenePolygon(), QPolygonF({f.punti[4], f.punti[5], f.punti[6]}));
        QCOMPARE(p->tipoLineaIndex(), 2);
        QCOMPARE(p->zValue(), 30.0);
    }

    // The record holds radians and a signed sweep, the element degrees from the lower to the
    // higher angle. Starting at 0 and sweeping -90 ends at -90, so the two ends change places: -90
    // to 0.
    void arcoConAmpiezzaNegativa()
    {
        FormaProva f;
        f.tipo = 3;
        f.centro = QPointF(200, 100);
        f.raggio = 40;
        f.inizio = 0;
        f.ampiezza = -M_PI / 2;
        Impianto i(byteDi([&](auto& c) { scriviForma(c, f); }));
        i.reader->readShapeRecord(i.piano);
        auto* a = unico<CTipoArcoRec>(i, TYPE_ARC);
        QVERIFY(a);
        QCOMPARE(a->angoloIniziale(), -90.0);
        QCOMPARE(a->angoloFinale(), 0.0);
        QCOMPARE(a->radius(), 40.0);
        QCOMPARE(a->scenePos(), QPointF(200, 100));
        QCOMPARE(a->aref(), QStringLiteral("FOR"));
    }

    // The two points are opposite corners of the bounding box. From (0, 0) and (100, 40) come the
    // centre (50, 20) and the radii 50 and 20, and the rectangle is then laid around the local
    // origin.
    void ellisseDaiPunti()
    {
        FormaProva f;
        f.tipo = 1;
        f.punti = {{0, 0}, {100, 40}};
        Impianto i(byteDi([&](auto& c) { scriviForma(c, f); }));
        i.reader->readShapeRecord(i.piano);
        auto* e = unico<CTipoEllisseRec>(i, TYPE_CIRCLE);
        QVERIFY(e);
        QCOMPARE(e->scenePos(), QPointF(50, 20));
        QCOMPARE(e->rect(), QRectF(-50, -20, 100, 40));
        QCOMPARE(e->radius(), 50.0);
        QCOMPARE(e->radius2(), 20.0);
    }

    // The default shape has no points. That is a complete record with nothing to draw, so it is
    // consumed without a throw and leaves the floor empty.
    void formaSenzaPuntiNessunElemento()
    {
        Impianto i(byteDi([](auto& c) { scriviForma(c); }));
        i.reader->readShapeRecord(i.piano);
        QCOMPARE(i.reader->bytesLeft(), 0);
        QVERIFY(i.piano->childItems().isEmpty());
    }

    void tabellaFont_data()
    {
        QTest::addColumn<qint16>("numero");
        QTest::addColumn<QString>("famiglia");
        // The casts are needed: QTest requires each value to have exactly the type its column was
        // declared with, and a bare number would be an int.
        QTest::newRow("4032") << qint16(4032) << QStringLiteral("Times New Roman");
        QTest::newRow("-4060") << qint16(-4060) << QStringLiteral("Futura");
        QTest::newRow("-3") << qint16(-3) << QStringLiteral("Geneva");
        QTest::newRow("25408") << qint16(25408) << QStringLiteral("Arial Narrow");
        // A number that is not in the table falls back to Arial instead of giving an empty name.
        QTest::newRow("unknown") << qint16(1234) << QStringLiteral("Arial");
    }

    // fontName is static, so this test needs neither a window nor a reader.
    void tabellaFont()
    {
        QFETCH(qint16, numero);
        QFETCH(QString, famiglia);
        QCOMPARE(BinaryInterpretsFile::fontName(numero), famiglia);
    }

    void testi_data()
    {
        QTest::addColumn<bool>("riquadro");
        QTest::addColumn<qint16>("allineamento");
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<qint16>("colore");
        QTest::addColumn<QString>("atteso");
        QTest::addColumn<int>("allineamentoAtteso");
        QTest::newRow("plain") << false << qint16(0) << QByteArray("Ciao") << qint16(2) << QStringLiteral("Ciao")
                               << int(Qt::AlignLeft);
        // The length is passed because the constructor would otherwise stop at the NUL. The text
        // ends there, but all five bytes must be consumed, and a colour below 0 becomes 0.
        QTest::newRow("cut at the NUL, colour below 0") << false << qint16(0) << QByteArray("ab\0cd", 5)
                                                        << qint16(-4) << QStringLiteral("ab") << int(Qt::AlignLeft);
        // An empty text still makes an element, and it shows a placeholder.
        QTest::newRow("empty") << false << qint16(0) << QByteArray() << qint16(0) << QStringLiteral("????")
                               << int(Qt::AlignLeft);
        QTest::newRow("box centred") << true << qint16(1) << QByteArray("Box") << qint16(1) << QStringLiteral("Box")
                                     << int(Qt::AlignHCenter | Qt::AlignVCenter);
        QTest::newRow("box right") << true << qint16(-1) << QByteArray("Box") << qint16(1) << QStringLiteral("Box")
                                   << int(Qt::AlignRight);
        // Of the values tried, 1 centres and -1 aligns right; 2 stands for a value with no meaning
        // of its own and falls back to left.
        QTest::newRow("box left") << true << qint16(2) << QByteArray("Box") << qint16(1) << QStringLiteral("Box")
                                  << int(Qt::AlignLeft);
    }

    void testi()
    {
        QFETCH(bool, riquadro);
        QFETCH(qint16, allineamento);
        QFETCH(QByteArray, testo);
        QFETCH(qint16, colore);
        QFETCH(QString, atteso);
        QFETCH(int, allineamentoAtteso);
        TestoProva t;
        t.riquadro = riquadro;
        t.allineamento = allineamento;
        t.testo = testo;
        t.colore = colore;
        Impianto i(byteDi([&](auto& c) { scriviTesto(c, t); }));
        // Set by hand, since the parameter record that carries the scale is not read here.
        i.reader->textScale = 100;
        i.reader->readTextRecord(i.piano);
        QCOMPARE(i.reader->bytesLeft(), 0);
        auto* e = unico<CTipoTxtRec>(i, TYPE_TEXT);
        QVERIFY(e);
        QCOMPARE(e->toPlainText(), atteso);
        QCOMPARE(e->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(e->data(0).toInt(), qMax<int>(colore, 0));
        QCOMPARE(e->zValue(), 70.0);
        QCOMPARE(e->m_dimFix, riquadro);
        // The alignment is only checked for boxes; the rows without one fill the column just to
        // complete it.
        if (riquadro)
            QCOMPARE(int(e->document()->firstBlock().blockFormat().alignment()), allineamentoAtteso);
    }

    // A text scale of 0 from the parameter record divides nothing.
    void scalaTestiNulla()
    {
        Impianto i(byteDi([](auto& c) { scriviTesto(c); }));
        i.reader->textScale = 0;
        i.reader->readTextRecord(i.piano);
        auto* e = unico<CTipoTxtRec>(i, TYPE_TEXT);
        QVERIFY(e);
        // Dividing by the zero scale would leave an infinity or a NaN in the position or in the
        // transform, and either fails here.
        QVERIFY(std::isfinite(e->scenePos().x()) && std::isfinite(e->transform().m11()));
    }

    void scala()
    {
        Impianto i(byteDi([](auto& c) { scriviScala(c); }));
        i.reader->readStairRecord(i.piano);
        QCOMPARE(i.reader->bytesLeft(), 0);
        auto* s = unico<CTipoScalaRec>(i, TYPE_STAIRS);
        QVERIFY(s);
        // The landing's length is taken from the element, so the expected rectangle follows its
        // default instead of repeating the number.
        const double corsa = 400 + s->pianerottoloIniziale;
        // The stair lies to the left of and above its own origin: x runs from -corsa to 0 and y
        // from -120, its width, to 0.
        QCOMPARE(s->rect(), QRectF(-corsa, -120, corsa, 120));
        QCOMPARE(s->largScal, 120.0);
        QCOMPARE(s->alzata, 30.0);
        QCOMPARE(s->numPedate, 10);
        QCOMPARE(s->scalaQuota, 15.0);
        QCOMPARE(s->scenePos(), QPointF(0, 0));
        QCOMPARE(s->aref(), QStringLiteral("SCA"));
        QCOMPARE(s->data(4).toInt(), 40);
        QCOMPARE(s->zValue(), 60.0);
        // The start line runs up the screen (angle 90): no turn.
        QVERIFY(s->transform().isIdentity());
    }

    // A negative number of treads must neither drop the stair nor leave a riser height that is
    // infinite or NaN.
    void scalaDiMenoUnaPedata()
    {
        ScalaProva p;
        p.pedate = -1;
        Impianto i(byteDi([&](auto& c) { scriviScala(c, p); }));
        i.reader->readStairRecord(i.piano);
        auto* s = unico<CTipoScalaRec>(i, TYPE_STAIRS);
        QVERIFY(s);
        QVERIFY(std::isfinite(s->alzata));
    }

    // A coordinate that is no number drops the element, whatever its kind; the next
    // record is read from the right place.
    void coordinateNonNumeriche()
    {
        // Each of the four records has its bad value in a different kind, and the shape uses an
        // infinity, so a check for NaN alone would not be enough.
        SegmentoProva s;
        s.p2 = QPointF(kNaN, 0);
        SolidoProva p;
        p.punti = {{0, 0}, {kNaN, 1}, {2, 2}};
        FormaProva f;
        f.tipo = 2;
        f.punti = {{0, 0}, {std::numeric_limits<double>::infinity(), 0}};
        TestoProva t;
        t.a = QPointF(kNaN, kNaN);
        Impianto i(byteDi([&](auto& c) {
            scriviSegmento(c, s);
            scriviSolido(c, p);
            scriviForma(c, f);
            scriviTesto(c, t);
            scriviSegmento(c);
        }));
        // The calls follow the order of writing. There is nothing here to tell one kind of record
        // from another, so a swapped call would read the wrong layout.
        i.reader->readSegmentRecord(i.piano);
        i.reader->readSolidRecord(i.piano);
        i.reader->readShapeRecord(i.piano);
        i.reader->readTextRecord(i.piano);
        QVERIFY(i.piano->childItems().isEmpty());
        i.reader->readSegmentRecord(i.piano);
        // The good segment at the end is created, which shows that the four dropped records were
        // consumed at their full length.
        QCOMPARE(i.piano->childItems().size(), 1);
        QCOMPARE(i.reader->bytesLeft(), 0);
    }
};

// Every record cut at every byte throws the reader's error and leaves nothing behind; a
// count the bytes left cannot hold throws before anything is reserved.
class TestRecordDanneggiati : public QObject
{
    Q_OBJECT

private:
    // One kind of record: its name for the failure message, its whole bytes and the call that
    // reads it. The call takes a floor even for walls and openings, which ignore it.
    struct Caso
    {
        const char* nome;
        QByteArray byte;
        LettoreRecord leggi;
    };

    // The lambdas that write capture the two local fixtures by reference, which is fine because
    // byteDi runs them at once. The ones that read are stored and outlive this function, so they
    // capture nothing.
    static QVector<Caso> casi()
    {
        SolidoProva triangoli;
        triangoli.tipo = '6';
        triangoli.triangoli = {TriangoloProva{{0, 1, 2}}};
        FormaProva contorni;
        contorni.punti = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        contorni.contorni = {4};
        return {
            {"segment", byteDi([](auto& c) { scriviSegmento(c); }),
             [](BinaryInterpretsFile& r, CTipoLucRec* p) { r.readSegmentRecord(p); }},
            {"wall", byteDi([](auto& c) { scriviMuro(c); }),
             [](BinaryInterpretsFile& r, CTipoLucRec*) { r.readWallRecord(); }},
            {"opening", byteDi([](auto& c) { scriviApertura(c); }),
             [](BinaryInterpretsFile& r, CTipoLucRec*) { r.readOpeningRecord(); }},
            {"text", byteDi([](auto& c) { scriviTesto(c); }),
             [](BinaryInterpretsFile& r, CTipoLucRec* p) { r.readTextRecord(p); }},
            {"solid", byteDi([](auto& c) { scriviSolido(c); }),
             [](BinaryInterpretsFile& r, CTipoLucRec* p) { r.readSolidRecord(p); }},
            {"triangle mesh", byteDi([&](auto& c) { scriviSolido(c, triangoli); }),
             [](BinaryInterpretsFile& r, CTipoLucRec* p) { r.readSolidRecord(p); }},
            {"stair", byteDi([](auto& c) { scriviScala(c); }),
             [](BinaryInterpretsFile& r, CTipoLucRec* p) { r.readStairRecord(p); }},
            {"shape", byteDi([&](auto& c) { scriviForma(c, contorni); }),
             [](BinaryInterpretsFile& r, CTipoLucRec* p) { r.readShapeRecord(p); }},
        };
    }

private Q_SLOTS:
    void troncatiAOgniByte()
    {
        // One window for every cut: a window is what costs, the reader is cheap.
        Impianto ambiente{QByteArray()};
        for (const Caso& caso : casi()) {
            // Starts from no bytes at all and stops one short of the whole record, which is read
            // separately after the loop.
            for (int taglio = 0; taglio < caso.byte.size(); ++taglio) {
                // QBuffer works on this array through the pointer, so the array has to live as
                // long as the buffer. A new reader for each cut also starts with empty wall and
                // opening lists.
                QByteArray dati = caso.byte.left(taglio);
                QBuffer buffer(&dati);
                buffer.open(QIODevice::ReadOnly);
                BinaryInterpretsFile reader(&ambiente.win, &buffer);
                reader.setSection(QStringLiteral("Elementi"));
                const bool lanciato = lancia([&] { caso.leggi(reader, ambiente.piano); });
                QVERIFY2(lanciato, qPrintable(QStringLiteral("%1 cut at %2").arg(caso.nome).arg(taglio)));
                // The floor is shared by all the cuts, so an element left half made by one of them
                // would be found here at once.
                QVERIFY(ambiente.piano->childItems().isEmpty());
                QVERIFY(reader.wallRecords().isEmpty());
                QVERIFY(reader.openingRecords().isEmpty());
            }
            // The same bytes uncut must read without a throw and to the end; otherwise the throws
            // above might come from a bad fixture and not from the cuts.
            QByteArray dati = caso.byte;
            QBuffer buffer(&dati);
            buffer.open(QIODevice::ReadOnly);
            BinaryInterpretsFile reader(&ambiente.win, &buffer);
            QVERIFY2(!lancia([&] { caso.leggi(reader, ambiente.piano); }), caso.nome);
            QCOMPARE(reader.bytesLeft(), 0);
            // Empties the shared floor for the next kind of record, whose cuts expect no children.
            // childItems() returns a list of its own, so deleting the items does not disturb the
            // loop.
            qDeleteAll(ambiente.piano->childItems());
        }
    }

    void conteggiOstili_data()
    {
        QTest::addColumn<QByteArray>("byte");
        // Selects the read method: 0 for solids, 1 for shapes, 2 for texts. The last two columns
        // matter only for rows that do not throw.
        QTest::addColumn<int>("genere");
        QTest::addColumn<bool>("lancia");
        QTest::addColumn<int>("restano");
        QTest::addColumn<int>("elementi");

        // Declares counts that differ from what is written: the record holds three points whatever
        // n says.
        const auto solido = [](qint16 n, qint32 t, char tipo) {
            SolidoProva s;
            s.tipo = tipo;
            s.numeroDichiarato = n;
            s.triangoliDichiarati = t;
            s.punti = {{0, 0}, {10, 0}, {10, 10}};
            return byteDi([&](auto& c) { scriviSolido(c, s); });
        };
        const auto forma = [](qint32 m) {
            FormaProva f;
            f.contorniDichiarati = m;
            f.punti = {{0, 0}, {10, 0}, {10, 10}};
            f.contorni = {3};
            return byteDi([&](auto& c) { scriviForma(c, f); });
        };
        const auto formaDiPunti = [](qint16 n) {
            FormaProva f;
            f.numeroDichiarato = n;
            f.punti = {{0, 0}, {10, 0}, {10, 10}};
            return byteDi([&](auto& c) { scriviForma(c, f); });
        };
        const auto testo = [](qint16 l) {
            TestoProva t;
            t.lunghezzaDichiarata = l;
            return byteDi([&](auto& c) { scriviTesto(c, t); });
        };
        // The largest count the field can hold: multiplied by the size of a triangle in 32 bits it
        // would overflow, so a size check done that way could pass.
        const qint32 massimo = std::numeric_limits<qint32>::max();
        QTest::newRow("solid of 32767 vertices") << solido(32767, 0, '1') << 0 << true << 0 << 0;
        QTest::newRow("mesh of 2^31-1 triangles") << solido(3, massimo, '5') << 0 << true << 0 << 0;
        QTest::newRow("mesh of 32767 vertices") << solido(32767, 1, '6') << 0 << true << 0 << 0;
        QTest::newRow("shape of 32767 points") << formaDiPunti(32767) << 1 << true << 0 << 0;
        QTest::newRow("shape of 2^31-1 contours") << forma(massimo) << 1 << true << 0 << 0;
        QTest::newRow("text of 32767 bytes") << testo(32767) << 2 << true << 0 << 0;
        // Counts below zero mean none: the bytes meant for them are left for what follows.
        QTest::newRow("text of -1 bytes") << testo(-1) << 2 << false << 4 << 1;
        // The one contour end that was written, four bytes, is not read and stays behind; the
        // shape is still made from its points.
        QTest::newRow("shape of -1 contours") << forma(-1) << 1 << false << 4 << 1;
        // The last four bytes are the end of the only contour, overwritten here with a 9 although
        // the shape has three points. The count is honest, so nothing throws: the record is
        // consumed and the shape dropped.
        QTest::newRow("shape contour past its points") << forma(1).replace(forma(1).size() - 4, 4, QByteArray("\0\0\0\x09", 4))
                                                      << 1 << false << 0 << 0;
    }

    void conteggiOstili()
    {
        QFETCH(QByteArray, byte);
        QFETCH(int, genere);
        QFETCH(bool, lancia);
        QFETCH(int, restano);
        QFETCH(int, elementi);
        Impianto i(byte);
        // The namespace is spelled out because the local bool of the same name hides the helper.
        const bool lanciato = tst_vecchioformatoelementi::lancia([&] {
            if (genere == 0)
                i.reader->readSolidRecord(i.piano);
            else if (genere == 1)
                i.reader->readShapeRecord(i.piano);
            else
                i.reader->readTextRecord(i.piano);
        });
        QCOMPARE(lanciato, lancia);
        // After a throw the reader's position means nothing, so only the empty floor is checked.
        if (lanciato) {
            QVERIFY(i.piano->childItems().isEmpty());
            return;
        }
        // The casts give both sides the same type, which QCOMPARE requires.
        QCOMPARE(i.reader->bytesLeft(), qint64(restano));
        QCOMPARE(int(i.piano->childItems().size()), elementi);
    }
};

} // namespace

TAVEM_TEST(TestRecordElementi)
TAVEM_TEST(TestRecordDanneggiati)

} // namespace tst_vecchioformatoelementi

#include "tst_vecchioformatoelementi.moc"
