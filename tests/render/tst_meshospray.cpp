// The render's copy of the geometry tables and the renderer meshes made from it, read
// back from the renderer's objects.
#include "core/cmatmetalosp.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "render/geometriaospray.h"
#include "render/istantaneaospray.h"
#include "render/meshospray.h"
#include "tests/render/letturaospray.h"
#include "tests/testrunner.h"

#include <QImage>
#include <QTest>

#include <memory>
#include <utility>

using namespace tavemtest;
using namespace letturaOspray;

namespace tst_meshospray {
namespace {

using Quaterna = std::array<float, 4>;
using Indici = std::array<uint32_t, 3>;
using Coppia = std::array<float, 2>;

TriangoloOspray triangolo(const std::array<float, 9>& vertici, const std::array<float, 6>& uv = {})
{
    TriangoloOspray t;
    t.vertici = vertici;
    t.coordTexture = uv;
    return t;
}

// A surface of `n` positions along x at height 0 with the given triangles.
SuperficieOspray superficie(int n, const QList<int>& indici, bool conTexture = false)
{
    SuperficieOspray s;
    for (int i = 0; i < n; ++i) {
        s.vertici << float(100 * (i % 2)) << 0.0f << float(100 * (i / 2));
        if (conTexture)
            s.coordTexture << float(i) << 0.5f;
    }
    s.indici = indici;
    return s;
}

class TestMeshOspray : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dispositivo> m_dispositivo;
    QList<OSPObject> m_oggetti; // models and meshes, released after each test

    void rilascia()
    {
        for (OSPObject m : std::as_const(m_oggetti))
            ospRelease(m);
        m_oggetti.clear();
    }
    // Keeps the models until the test ends.
    QList<OSPGeometricModel> tieni(const QList<OSPGeometricModel>& modelli)
    {
        m_oggetti += modelli;
        return modelli;
    }
    // The mesh of one key, kept until the test ends.
    OSPGeometry mesh(const GeometriaRender& geometria, TabellaRender tabella, int chiave)
    {
        OSPGeometry fatta = creaGeometriaMesh(geometria, tabella, chiave);
        if (fatta)
            m_oggetti.append(fatta);
        return fatta;
    }

private slots:
    void initTestCase()
    {
        m_dispositivo = std::make_unique<Dispositivo>();
        QCOMPARE(m_dispositivo->errore, OSP_NO_ERROR);
    }
    void cleanupTestCase() { m_dispositivo.reset(); }
    void init() { clearOspGeometry(); }
    void cleanup()
    {
        rilascia();
        clearOspGeometry();
        const QStringList errori = std::exchange(m_dispositivo->errori, {});
        QCOMPARE(errori, QStringList());
    }

    // The copy names each material once, the null material by its own key, and does
    // not follow later changes of the records or the tables.
    void istantanea()
    {
        CTipoMateriale primo(nullptr), omonimo(nullptr);
        primo.nomeMateriale = omonimo.nomeMateriale = QStringLiteral("Intonaco");
        primo.coloreMatRGB = QColor(10, 20, 30);
        primo.textureDiffuse = new CtipoTexture(0);
        primo.textureDiffuse->hBitDiffuse = new QImage(2, 2, QImage::Format_ARGB32);
        primo.textureDiffuse->hBitDiffuse->fill(Qt::red);
        primo.matOsp = METAL;
        auto* metallo = new CMatMetalOsp;
        metallo->roughness = 0.4f;
        primo.matOSP = metallo;
        appendSoupGeometry(&primo, triangolo({}));
        appendSoupGeometry(nullptr, triangolo({}));
        appendSoupGeometry(&omonimo, triangolo({}));
        appendNormalGeometry(&primo, superficie(3, {0, 1, 2}));

        const GeometriaRender copia = istantaneaGeometriaRender();
        QCOMPARE(copia.materiali.size(), 2);
        QCOMPARE(copia.soup.size(), 3);
        QVERIFY(copia.soup.contains(GeometriaRender::kChiaveNeutra));
        QCOMPARE(copia.materiale(GeometriaRender::kChiaveNeutra), nullptr);
        QCOMPARE(copia.normals.size(), 1);
        const int chiave = copia.normals.keys().first();
        const MaterialeRender* materiale = copia.materiale(chiave);
        QVERIFY(materiale);
        QCOMPARE(materiale->colore, QColor(10, 20, 30));
        QVERIFY(materiale->haParametriTipo);
        QCOMPARE(materiale->roughness, 0.4f);
        QVERIFY(materiale->haTextureDiffusa);
        QVERIFY(!materiale->texturizzato);

        primo.coloreMatRGB = QColor(200, 0, 0);
        primo.textureDiffuse->hBitDiffuse->fill(Qt::blue);
        metallo->roughness = 0.9f;
        appendNormalGeometry(&primo, superficie(3, {0, 1, 2}));
        QCOMPARE(materiale->colore, QColor(10, 20, 30));
        QCOMPARE(materiale->immagineDiffusa.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(materiale->roughness, 0.4f);
        QCOMPARE(copia.normals.value(chiave).size(), 1);
        QCOMPARE(copia.materiale(copia.materiali.size()), nullptr);
    }

    // A parameter object of another kind than the record's is no parameter at all.
    void parametriDiAltroTipo()
    {
        CTipoMateriale record(nullptr);
        record.matOsp = GLASS;
        record.matOSP = new CMatMetalOsp;
        QVERIFY(!MaterialeRender::da(record).haParametriTipo);
    }

    void tabelleVuote()
    {
        const GeometriaRender vuota = istantaneaGeometriaRender();
        QVERIFY(buildSoupMeshes(vuota).isEmpty());
        QVERIFY(buildIndexedMeshes(vuota).isEmpty());
        QVERIFY(buildNormalMeshes(vuota).isEmpty());
        // A key whose surfaces hold no position makes no mesh.
        appendIndexedGeometry(nullptr, SuperficieOspray());
        QVERIFY(buildIndexedMeshes(istantaneaGeometriaRender()).isEmpty());
    }

    // Soup: positions into metres with the height mirrored, texture v mirrored, no
    // index; the null key in opaque neutral grey with the neutral material.
    void triangoliSenzaMateriale()
    {
        appendSoupGeometry(nullptr, triangolo({100, 250, -30, 0, 0, 0, 50, 0, 0}, {0.25f, 0.5f, 1, 1, 0, 0}));
        const GeometriaRender geometria = istantaneaGeometriaRender();
        const QList<OSPGeometricModel> modelli = tieni(buildSoupMeshes(geometria));
        QCOMPARE(modelli.size(), 1);
        OSPGeometry mesh = this->mesh(geometria, TabellaRender::Soup, GeometriaRender::kChiaveNeutra);
        QVERIFY(mesh);
        QCOMPARE(QByteArray(osp::tipo(mesh)), QByteArray("mesh"));
        const QList<Terna> posizioni = arrayParametro<Terna>(mesh, "vertex.position");
        QCOMPARE(posizioni.size(), 3);
        QVERIFY(vicine(posizioni[0], Terna{1.0f, -2.5f, -0.3f}));
        QVERIFY(vicine(posizioni[2], Terna{0.5f, 0.0f, 0.0f}));
        QVERIFY(!haParametro(mesh, "index"));
        QVERIFY(!haParametro(mesh, "vertex.texcoord"));
        QVERIFY(!haParametro(mesh, "vertex.normal"));
        const QList<Quaterna> colori = arrayParametro<Quaterna>(mesh, "vertex.color");
        QCOMPARE(colori.size(), 3);
        for (const Quaterna& c : colori)
            QVERIFY(vicine(c, Quaterna{230 / 255.0f, 230 / 255.0f, 230 / 255.0f, 1.0f}));
        QCOMPARE(tipoParametro(mesh, "quadSoup"), OSP_BOOL);
        QCOMPARE(valoreParametro<bool>(mesh, "quadSoup"), false);

        const QList<OSPObject> materiali = arrayParametro<OSPObject>(modelli.first(), "material");
        QCOMPARE(materiali.size(), 1);
        QCOMPARE(QByteArray(osp::tipo(materiali.first())), QByteArray("obj"));
    }

    // A textured key carries texture coordinates instead of colours; with its textures
    // off, the material's colour.
    void coordinateOColori()
    {
        CTipoMateriale record(nullptr);
        record.coloreMatRGB = QColor(255, 0, 51, 255);
        record.textureDiffuse = new CtipoTexture(0);
        record.textureDiffuse->hBitDiffuse = new QImage(1, 1, QImage::Format_ARGB32);
        record.textureAttiva = true;
        appendSoupGeometry(&record, triangolo({0, 0, 0, 1, 0, 0, 0, 0, 1}, {0.25f, 0.5f, 1, 1, 0, 0}));
        appendIndexedGeometry(&record, superficie(3, {0, 1, 2}, true));

        const GeometriaRender texturizzata = istantaneaGeometriaRender();
        QCOMPARE(tieni(buildSoupMeshes(texturizzata)).size(), 1);
        OSPGeometry soup = mesh(texturizzata, TabellaRender::Soup, 0);
        QVERIFY(!haParametro(soup, "vertex.color"));
        const QList<Coppia> uv = arrayParametro<Coppia>(soup, "vertex.texcoord");
        QCOMPARE(uv.size(), 3);
        QCOMPARE(uv[0], (Coppia{0.25f, -0.5f}));
        OSPGeometry indicizzata = mesh(texturizzata, TabellaRender::Indexed, 0);
        QCOMPARE(arrayParametro<Coppia>(indicizzata, "vertex.texcoord").size(), 3);

        record.textureAttiva = false;
        soup = mesh(istantaneaGeometriaRender(), TabellaRender::Soup, 0);
        QVERIFY(!haParametro(soup, "vertex.texcoord"));
        const QList<Quaterna> colori = arrayParametro<Quaterna>(soup, "vertex.color");
        QCOMPARE(colori.size(), 3);
        QVERIFY(vicine(colori[1], Quaterna{1.0f, 0.0f, 0.2f, 1.0f}));
    }

    // All surfaces of one key become one mesh: the second surface's indices follow the
    // first one's positions. A triangle pointing past its surface is left out.
    void partiUnite()
    {
        CTipoMateriale record(nullptr);
        appendIndexedGeometry(&record, superficie(4, {0, 1, 2, 2, 1, 3}));
        appendIndexedGeometry(&record, superficie(3, {0, 1, 2, 0, 2, 7}));
        const GeometriaRender geometria = istantaneaGeometriaRender();
        QCOMPARE(tieni(buildIndexedMeshes(geometria)).size(), 1);
        OSPGeometry mesh = this->mesh(geometria, TabellaRender::Indexed, 0);
        QCOMPARE(arrayParametro<Terna>(mesh, "vertex.position").size(), 7);
        QCOMPARE(tipoParametro(mesh, "index"), OSP_DATA);
        const QList<Indici> indici = arrayParametro<Indici>(mesh, "index");
        QCOMPARE(indici, (QList<Indici>{{0, 1, 2}, {2, 1, 3}, {4, 5, 6}}));
        QCOMPARE(osp::tipoElementi(static_cast<OSPData>(oggettoParametro(mesh, "index"))), OSP_VEC3UI);
        QCOMPARE(arrayParametro<Quaterna>(mesh, "vertex.color").size(), 7);
        QVERIFY(!haParametro(mesh, "vertex.normal"));
    }

    // Face normals summed unweighted and made unit; degenerate faces add nothing.
    void normaliDeiVertici()
    {
        SuperficieOspray s;
        // A flat square in the plan (height 0), a fold up along x, and a point used only by a
        // degenerate triangle.
        s.vertici = {0, 0, 0, 100, 0, 0, 0, 0, 100, 100, 0, 100, 200, 0, 0, 300, 0, 0};
        s.indici = {0, 2, 1, 1, 2, 3, 4, 4, 5};
        const QList<Terna> normali = computeVertexNormals(s);
        QCOMPARE(normali.size(), 6);
        for (int i : {0, 1, 2, 3})
            QCOMPARE(normali[i], (Terna{0, 1, 0}));
        QCOMPARE(normali[4], (Terna{0, 0, 0}));
        QCOMPARE(normali[5], (Terna{0, 0, 0}));

        // Two faces at right angles meet in a diagonal normal.
        SuperficieOspray piega;
        piega.vertici = {0, 0, 0, 0, 0, 100, 100, 0, 0, 0, 100, 0};
        piega.indici = {0, 1, 2, 0, 3, 1};
        const QList<Terna> diagonali = computeVertexNormals(piega);
        const float r = 1.0f / std::sqrt(2.0f);
        QVERIFY(vicine(diagonali[0], Terna{r, r, 0}));

        // In the normals table they enter with the height mirrored.
        CTipoMateriale record(nullptr);
        appendNormalGeometry(&record, s);
        const GeometriaRender geometria = istantaneaGeometriaRender();
        QCOMPARE(tieni(buildNormalMeshes(geometria)).size(), 1);
        OSPGeometry mesh = this->mesh(geometria, TabellaRender::Normals, 0);
        const QList<Terna> inviate = arrayParametro<Terna>(mesh, "vertex.normal");
        QCOMPARE(inviate.size(), 6);
        QCOMPARE(inviate[0], (Terna{0, -1, 0}));
        QCOMPARE(inviate[5], (Terna{0, 0, 0}));
        QCOMPARE(arrayParametro<Indici>(mesh, "index").size(), 3);
    }
};

TAVEM_TEST(TestMeshOspray)

} // namespace
} // namespace tst_meshospray

#include "tst_meshospray.moc"
