// Submeshes read back from their buffers, the marker's sphere, and the materials of
// the 3D view ("neutral", "SectionColor", the document materials' twins).
#include "tests/view3d/vista3dprova.h"
#include "tests/testrunner.h"

#include "core/utilitytavem.h"
#include "elements/ctipomeshrec.h"
#include "elements/tipotrymesh.h"
#include "view3d/facce3d.h"

#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>

#include <QImage>
#include <QtTest>

#include <vector>

namespace tst_materiali3d {
namespace {

// Builds small face groups and document materials, lets the 3D view turn them into Ogre submeshes
// and materials, and checks what the buffers and passes then hold. A geometry case goes from
// gruppo() through createSubMesh() into an empty mesh; vertici() and indici() copy the locked
// buffers out, and facce3d::scartaGruppo() releases the group at the end. A material case calls
// addMaterial3D() or createDefaultMaterials() and looks the result up by name in Ogre's global
// manager. Vertice mirrors one stored vertex: eight floats holding position, normal and texture
// pair, in that order.
struct Vertice
{
    // In world axes: a vertex given as (x, y, height) is stored as (x, height, y).
    Ogre::Vector3 posizione;
    Ogre::Vector3 normale;
    Ogre::Vector2 texture;
};

// A face group as the fillers hand it over: on the window's floor, triangles over the
// given vertices (x, y, height).
CTipoMeshRec* gruppo(FinestraVista3D& win, const QList<QVector3D>& vertici, const QList<QVector<int>>& triangoli,
                     CTipoMateriale* materiale = nullptr, int mappatura = 0)
{
    auto* mesh = new CTipoMeshRec(win.piano, &win, CTipoMeshRec::kTriMesh);
    for (const QVector3D& v : vertici) {
        // Plan position and height go into two parallel lists that must stay equally long;
        // createSubMesh() turns down a group where they differ.
        mesh->vertici.append(QPointF(v.x(), v.y()));
        mesh->ztry.append(v.z());
    }
    for (const QVector<int>& t : triangoli) {
        auto* tri = new TipoTryMesh;
        // Each index vector must hold at least kVertici entries, since at() does not allow reading
        // past the end.
        for (int k = 0; k < TipoTryMesh::kVertici; ++k)
            tri->pointIndices[k] = t.at(k);
        mesh->triMesh.append(tri);
    }
    // Null is allowed and makes the submesh use the "neutral" material.
    mesh->setMateriale(materiale);
    mesh->tipoMappatura = mappatura;
    return mesh;
}

// A right triangle lying flat. In world axes its edges from the first vertex are (100, 0, 0) and
// (0, 0, 100), whose cross product points to -y, so the front normal in the tests is (0, -1, 0).
const QList<QVector3D> kTriangolo = {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}};
const QList<QVector<int>> kUnTriangolo = {{0, 1, 2}};

// The mesh starts without submeshes, so the counts in the tests are exactly what createSubMesh()
// added.
Ogre::MeshPtr meshVuota(const char* nome)
{
    return meshManualeCaricata(nome);
}

// Expects interleaved vertices of eight floats from the start of buffer 0; triangoloFronteERetro
// checks that layout. The values are copied because the locked pointer is no longer valid after
// unlock().
std::vector<Vertice> vertici(const Ogre::VertexData* dati)
{
    std::vector<Vertice> risultato;
    Ogre::HardwareVertexBufferSharedPtr buffer = dati->vertexBufferBinding->getBuffer(0);
    const auto* f = static_cast<const float*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
    for (size_t i = 0; i < dati->vertexCount; ++i, f += 8)
        risultato.push_back({{f[0], f[1], f[2]}, {f[3], f[4], f[5]}, {f[6], f[7]}});
    buffer->unlock();
    return risultato;
}

// T must match the buffer's index type, 32 bit for the submeshes and 16 bit for the sphere; a
// wrong T would read the bytes in wrong groups. Widening to unsigned lets both be compared the
// same way.
template <typename T>
std::vector<unsigned> indici(const Ogre::IndexData* dati)
{
    std::vector<unsigned> risultato;
    const auto* p = static_cast<const T*>(dati->indexBuffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
    risultato.assign(p + dati->indexStart, p + dati->indexStart + dati->indexCount);
    dati->indexBuffer->unlock();
    return risultato;
}

bool vicini(const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    return a.positionEquals(b, 1e-4f);
}

// Gives a null pointer when no material has that name, which is how the tests check that one was
// not made.
Ogre::MaterialPtr materialeOgre(const char* nome)
{
    return Ogre::MaterialManager::getSingleton().getByName(nome, Ogre::RGN_DEFAULT);
}

// The raw pointer outlives the shared pointer passed in only because the manager keeps the
// material; it must not be used after the material has been replaced.
Ogre::Pass* pass0(const Ogre::MaterialPtr& m)
{
    return m->getTechnique(0)->getPass(0);
}

// Ordinary transparency: with alpha 0.4 the result is 0.4 of the new colour plus 0.6 of what is
// already there.
bool blendingAlfa(const Ogre::Pass* p)
{
    return p->getSourceBlendFactor() == Ogre::SBF_SOURCE_ALPHA
           && p->getDestBlendFactor() == Ogre::SBF_ONE_MINUS_SOURCE_ALPHA;
}

// The new colour overwrites what is there, whatever its alpha.
bool blendingSostituisce(const Ogre::Pass* p)
{
    return p->getSourceBlendFactor() == Ogre::SBF_ONE && p->getDestBlendFactor() == Ogre::SBF_ZERO;
}

// Opaque except for one pixel, so the outcome hangs on that pixel alone; 255 makes the whole image
// opaque.
QImage immagine(int alfa)
{
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(QColor(10, 20, 30, 255));
    img.setPixelColor(1, 1, QColor(10, 20, 30, alfa));
    return img;
}

class TestMateriali3D : public QObject
{
    Q_OBJECT

private slots:
    // The back side is the same triangle with its last two indices swapped and its normals turned
    // round; the vertex positions and their order stay the same.
    void triangoloFronteERetro_data()
    {
        QTest::addColumn<bool>("fronte");
        QTest::addColumn<float>("normaleY");
        QTest::addColumn<std::vector<unsigned>>("attesi");
        QTest::newRow("front") << true << -1.0f << std::vector<unsigned>{0, 1, 2};
        QTest::newRow("back") << false << 1.0f << std::vector<unsigned>{0, 2, 1};
    }

    void triangoloFronteERetro()
    {
        QFETCH(bool, fronte);
        QFETCH(float, normaleY);
        QFETCH(std::vector<unsigned>, attesi);
        FinestraVista3D win;
        win.vista->createDefaultMaterials();
        CTipoMeshRec* g = gruppo(win, kTriangolo, kUnTriangolo);
        Ogre::MeshPtr mesh = meshVuota("triangolo.mesh");
        win.vista->createSubMesh(g, mesh, fronte);

        QCOMPARE(mesh->getNumSubMeshes(), 1u);
        const Ogre::SubMesh* sub = mesh->getSubMesh(0);
        QVERIFY(!sub->useSharedVertices);
        // The group has no material, so the submesh falls back to the one createDefaultMaterials()
        // made above.
        QCOMPARE(sub->getMaterialName(), Ogre::String("neutral"));
        const Ogre::VertexDeclaration* decl = sub->vertexData->vertexDeclaration;
        // Eight floats of 4 bytes make 32. The normal follows the position's three floats at byte
        // 12, the texture pair follows the normal at byte 24.
        QCOMPARE(decl->getVertexSize(0), size_t(32));
        QCOMPARE(decl->findElementBySemantic(Ogre::VES_NORMAL)->getOffset(), size_t(12));
        QCOMPARE(decl->findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES)->getType(), Ogre::VET_FLOAT2);
        QCOMPARE(decl->findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES)->getOffset(), size_t(24));
        QCOMPARE(sub->indexData->indexBuffer->getType(), Ogre::HardwareIndexBuffer::IT_32BIT);

        const std::vector<Vertice> v = vertici(sub->vertexData);
        QCOMPARE(v.size(), size_t(3));
        const Ogre::Vector3 posizioni[] = {{0, 0, 0}, {100, 0, 0}, {0, 0, 100}};
        for (size_t i = 0; i < v.size(); ++i) {
            QVERIFY(vicini(v[i].posizione, posizioni[i]));
            QVERIFY(vicini(v[i].normale, Ogre::Vector3(0, normaleY, 0)));
        }
        QCOMPARE(indici<Ogre::uint32>(sub->indexData), attesi);
        facce3d::scartaGruppo(g);
    }

    // Normals of a shared vertex are the unit sum of its faces' normals.
    void normaliCondivise()
    {
        FinestraVista3D win;
        // Two faces folded along the x axis: one flat, one standing up.
        CTipoMeshRec* g = gruppo(win, {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {0, 0, 100}}, {{0, 1, 2}, {0, 3, 1}});
        Ogre::MeshPtr mesh = meshVuota("piega.mesh");
        win.vista->createSubMesh(g, mesh, true);
        const std::vector<Vertice> v = vertici(mesh->getSubMesh(0)->vertexData);
        const float r = 1.0f / std::sqrt(2.0f);
        // Vertex 0 belongs to both faces: (0, -1, 0) + (0, 0, -1) has length sqrt 2, so each part
        // becomes -0.7071. The faces are equally large, so weighting by area would give the same
        // result.
        QVERIFY(vicini(v[0].normale, Ogre::Vector3(0, -r, -r)));
        // Vertices 2 and 3 belong to one face each and keep its normal unchanged.
        QVERIFY(vicini(v[2].normale, Ogre::Vector3(0, -1, 0)));
        QVERIFY(vicini(v[3].normale, Ogre::Vector3(0, 0, -1)));
        facce3d::scartaGruppo(g);
    }

    void coordinateTexture_data()
    {
        QTest::addColumn<QVector3D>("punto");
        QTest::addColumn<int>("mappatura");
        QTest::addColumn<bool>("conTexture");
        QTest::addColumn<QList<QPointF>>("memorizzate");
        QTest::addColumn<QPointF>("atteso");
        const QList<QPointF> nessuna;
        QTest::newRow("no material: plan centimetres") << QVector3D(250, 30, 0) << 0 << false << nessuna << QPointF(250, 30);
        // u = (110 - 10) / 100 = 1 and v = (45 + 5) / 50 = 1: the first offset is subtracted, the
        // second added.
        QTest::newRow("texture frame, mapping x z") << QVector3D(110, 0, 45) << 1 << true << nessuna << QPointF(1, 1);
        QTest::newRow("texture frame, mapping y z") << QVector3D(0, 110, 45) << 2 << true << nessuna << QPointF(1, 1);
        // (60 - 10) / 100 = 0.5 and (20 + 5) / 50 = 0.5; the height 45 plays no part in this
        // mapping.
        QTest::newRow("texture frame, mapping x y") << QVector3D(60, 20, 45) << 7 << true << nessuna << QPointF(0.5, 0.5);
        // A stored pair wins over the vertex position: u stays 0.25 and v becomes 1 - 0.75 = 0.25.
        QTest::newRow("stored coordinates flip v")
            << QVector3D(250, 30, 0) << 0 << true << QList<QPointF>{{0.25, 0.75}, {0, 0}, {0, 0}} << QPointF(0.25, 0.25);
    }

    // Both sides of a group carry the same coordinates: the first call stores them.
    void coordinateTexture()
    {
        QFETCH(QVector3D, punto);
        QFETCH(int, mappatura);
        QFETCH(bool, conTexture);
        QFETCH(QList<QPointF>, memorizzate);
        QFETCH(QPointF, atteso);
        FinestraVista3D win;
        CTipoMateriale* materiale = conTexture ? win.materialeConTexture(100, 50, 0, 10, 5) : nullptr;
        // Only the first vertex is checked below; the other two just complete the triangle.
        CTipoMeshRec* g = gruppo(win, {punto, {500, 0, 0}, {0, 500, 0}}, kUnTriangolo, materiale, mappatura);
        g->uv = memorizzate;
        Ogre::MeshPtr mesh = meshVuota("texture.mesh");
        win.vista->createSubMesh(g, mesh, true);
        // This call finds the pairs the first one left in g->uv. If they were stored in a form
        // that did not allow for the flip of v, side 1 would differ from side 0.
        win.vista->createSubMesh(g, mesh, false);

        QCOMPARE(mesh->getNumSubMeshes(), 2u);
        for (unsigned s = 0; s < 2; ++s) {
            const Vertice v = vertici(mesh->getSubMesh(s)->vertexData).front();
            QVERIFY2(v.texture.positionEquals(Ogre::Vector2(float(atteso.x()), float(atteso.y())), 1e-5f),
                     qPrintable(QStringLiteral("side %1: (%2, %3)").arg(s).arg(v.texture.x).arg(v.texture.y)));
        }
        // One pair for each vertex, whether computed or given.
        QCOMPARE(g->uv.size(), 3);
        facce3d::scartaGruppo(g);
    }

    void nomeDelMateriale_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("named") << QStringLiteral("laterizio à vista") << QStringLiteral("laterizio à vista");
        QTest::newRow("empty name") << QString() << QStringLiteral("xxxx");
    }

    // A submesh names exactly the material addMaterial3D makes for it.
    void nomeDelMateriale()
    {
        QFETCH(QString, nome);
        QFETCH(QString, atteso);
        FinestraVista3D win;
        auto* materiale = new CTipoMateriale(&win);
        materiale->nomeMateriale = nome;
        win.vista->addMaterial3D(materiale);
        CTipoMeshRec* g = gruppo(win, kTriangolo, kUnTriangolo, materiale);
        Ogre::MeshPtr mesh = meshVuota("nome.mesh");
        win.vista->createSubMesh(g, mesh, true);
        const Ogre::String nomeOgre = mesh->getSubMesh(0)->getMaterialName();
        // Ogre strings are plain bytes; the accented letter only survives if the name was written
        // as UTF-8.
        QCOMPARE(QString::fromUtf8(nomeOgre.c_str()), atteso);
        QVERIFY(Ogre::MaterialManager::getSingleton().resourceExists(nomeOgre, Ogre::RGN_DEFAULT));
        facce3d::scartaGruppo(g);
    }

    // An empty warning marks the groups that are turned down silently: a hidden floor and a group
    // without triangles are ordinary states, not broken data.
    void gruppiRifiutati_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("avviso");
        QTest::newRow("floor hidden in 3D") << 0 << QString();
        QTest::newRow("vertex index out of range") << 1 << QStringLiteral("names vertex 3 of 3");
        QTest::newRow("negative vertex index") << 2 << QStringLiteral("names vertex -1 of 3");
        QTest::newRow("heights missing") << 3 << QStringLiteral("3 vertices but 2 heights");
        QTest::newRow("texture pairs missing") << 4 << QStringLiteral("3 vertices but 1 texture");
        QTest::newRow("no triangles") << 5 << QString();
    }

    // A group the builder cannot trust yields no submesh and leaves the target as it was.
    void gruppiRifiutati()
    {
        QFETCH(int, caso);
        QFETCH(QString, avviso);
        FinestraVista3D win;
        CTipoMeshRec* g = gruppo(win, kTriangolo, kUnTriangolo);
        switch (caso) {
        case 0: win.piano->setLcVis3D(false); break;
        case 1: g->triMesh.first()->pointIndices[2] = 3; break;
        case 2: g->triMesh.first()->pointIndices[0] = -1; break;
        case 3: g->ztry.removeLast(); break;
        // The list of pairs may be empty, in which case they are computed, or as long as the
        // vertices; one pair for three vertices is neither.
        case 4: g->uv = {QPointF(0, 0)}; break;
        // The list holds plain pointers, so the triangles are deleted before it is emptied.
        case 5: qDeleteAll(g->triMesh); g->triMesh.clear(); break;
        }
        // Registered only for the rows that warn, because Qt Test fails a test whose announced
        // message never comes.
        if (!avviso.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(avviso)));
        Ogre::MeshPtr mesh = meshVuota("rifiutata.mesh");
        win.vista->createSubMesh(g, mesh, true);
        QCOMPARE(mesh->getNumSubMeshes(), 0u);
        facce3d::scartaGruppo(g);
    }

    void sfera()
    {
        FinestraVista3D win;
        constexpr float kRaggio = 10;
        win.vista->createSphere(QStringLiteral("mySphereMesh"), kRaggio, 4, 4);
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().getByName("mySphereMesh", Ogre::RGN_DEFAULT);
        QVERIFY(mesh);
        // 4 rings and 4 segments give 5 * 5 vertices: the first and last of each ring share a
        // position but differ in their texture pair.
        QCOMPARE(mesh->sharedVertexData->vertexCount, size_t(25));
        const Ogre::SubMesh* sub = mesh->getSubMesh(0);
        QVERIFY(sub->useSharedVertices);
        QCOMPARE(sub->indexData->indexBuffer->getType(), Ogre::HardwareIndexBuffer::IT_16BIT);
        const std::vector<unsigned> i = indici<Ogre::uint16>(sub->indexData);
        // Each of the 20 vertices above the last ring writes two triangles, 20 * 6 = 120 indices.
        // Vertex 0 gives 5, 0, 4 and 5, 1, 0; vertex 19 reaches the highest index, 24.
        QCOMPARE(i.size(), size_t(120));
        QCOMPARE((std::vector<unsigned>(i.begin(), i.begin() + 6)), (std::vector<unsigned>{5, 0, 4, 5, 1, 0}));
        for (unsigned indice : i)
            QVERIFY(indice < 25);
        const std::vector<Vertice> v = vertici(mesh->sharedVertexData);
        // The first and last rings shrink to the poles, so five vertices coincide at each.
        for (int j = 0; j <= 4; ++j) {
            QVERIFY(vicini(v[size_t(j)].posizione, Ogre::Vector3(0, kRaggio, 0)));
            QVERIFY(vicini(v[size_t(20 + j)].posizione, Ogre::Vector3(0, -kRaggio, 0)));
        }
        // The equator's first vertex, its normal and its texture pair.
        QVERIFY(vicini(v[10].posizione, Ogre::Vector3(0, 0, kRaggio)));
        QVERIFY(vicini(v[10].normale, Ogre::Vector3(0, 0, 1)));
        // Vertex 11 is segment 1 of ring 2, so its pair is (1/4, 2/4).
        QVERIFY(v[11].texture.positionEquals(Ogre::Vector2(0.25f, 0.5f)));
        // Ogre does not work out the bounds of a hand-filled mesh, and it culls by them, so
        // createSphere() has to set them.
        QCOMPARE(mesh->getBounds().getMaximum(), Ogre::Vector3(kRaggio, kRaggio, kRaggio));
        QCOMPARE(mesh->getBoundingSphereRadius(), kRaggio);
    }

    void materialiPredefiniti_data()
    {
        QTest::addColumn<bool>("ombre");
        QTest::newRow("shadows off: two-sided") << false;
        QTest::newRow("shadows on: one-sided") << true;
    }

    void materialiPredefiniti()
    {
        QFETCH(bool, ombre);
        FinestraVista3D win(ombre);
        auto* base = new CTipoMateriale(&win);
        base->nomeMateriale = QStringLiteral("base");
        auto* legno = new CTipoMateriale(&win);
        legno->nomeMateriale = QStringLiteral("legno");
        win.materiale = {base, legno};
        // Alpha 102 / 255 = 0.4, which must reach the section's diffuse colour below.
        win.gPOE.colorePianoSezione = QColor(0, 0, 255, 102);
        win.vista->createDefaultMaterials();

        const Ogre::Pass* neutro = pass0(materialeOgre("neutral"));
        // Without shadows both kinds of culling are off, so a face is seen from either side; with
        // shadows both drop the back.
        QCOMPARE(neutro->getCullingMode(), ombre ? Ogre::CULL_CLOCKWISE : Ogre::CULL_NONE);
        QCOMPARE(neutro->getManualCullingMode(), ombre ? Ogre::MANUAL_CULL_BACK : Ogre::MANUAL_CULL_NONE);
        QCOMPARE(neutro->getDiffuse(), Ogre::ColourValue(230 / 255.0f, 230 / 255.0f, 230 / 255.0f, 1));
        QCOMPARE(neutro->getAmbient(), Ogre::ColourValue(0.5f, 0.5f, 0.5f));
        QVERIFY(blendingSostituisce(neutro));

        const Ogre::MaterialPtr sezione = materialeOgre("SectionColor");
        QVERIFY(sezione);
        QCOMPARE(win.colorSection(), sezione);
        const Ogre::Pass* ps = pass0(sezione);
        QVERIFY(blendingAlfa(ps));
        QVERIFY(ps->getDepthWriteEnabled());
        // Ogre sorts a blended pass by distance if it doesn't write depth or if sorting is forced.
        // This pass writes depth, so it needs the forcing.
        QVERIFY(ps->getTransparentSortingForced());
        QCOMPARE(ps->getCullingMode(), Ogre::CULL_NONE);
        QCOMPARE(ps->getDiffuse(), Ogre::ColourValue(0, 0, 1, 0.4f));

        QVERIFY(!materialeOgre("base"));
        QVERIFY(materialeOgre("legno"));

        // A rebuild makes them anew: entities built later use the new ones.
        win.vista->createDefaultMaterials();
        QVERIFY(materialeOgre("neutral").get() != nullptr);
        QCOMPARE(win.colorSection(), materialeOgre("SectionColor"));
        // sezione still holds the old material, so the new one cannot have been given the same
        // address and the comparison is reliable.
        QVERIFY(win.colorSection() != sezione);
    }

    void opacitaETexture_data()
    {
        QTest::addColumn<double>("opacita");
        QTest::addColumn<int>("alfaImmagine");   // -1: no texture
        QTest::addColumn<bool>("alfa");
        QTest::addColumn<bool>("scriveProfondita");
        QTest::addColumn<bool>("riceveOmbre");
        QTest::newRow("opaque") << 1.0 << -1 << false << true << true;
        QTest::newRow("0.98: blended, still writes depth") << 0.98 << -1 << true << true << true;
        QTest::newRow("0.5: blended, no depth, no shadows") << 0.5 << -1 << true << false << false;
        // The image alone decides on blending here, while the opacity 0.5 still turns off depth
        // writing and shadows.
        QTest::newRow("opaque texture overrides low opacity") << 0.5 << 255 << false << false << false;
        // The reverse: the clear pixel brings blending and stops depth writing, but the full
        // opacity keeps the shadows.
        QTest::newRow("texture with a clear pixel blends") << 1.0 << 128 << true << false << true;
    }

    void opacitaETexture()
    {
        QFETCH(double, opacita);
        QFETCH(int, alfaImmagine);
        QFETCH(bool, alfa);
        QFETCH(bool, scriveProfondita);
        QFETCH(bool, riceveOmbre);
        FinestraVista3D win;
        auto* materiale = alfaImmagine < 0 ? new CTipoMateriale(&win) : win.materialeConTexture(100, 100);
        QImage img;
        if (alfaImmagine >= 0) {
            img = immagine(alfaImmagine);
            // The image is a local of this test and goes before the window does, so the pointer is
            // taken back after the call.
            materiale->textureDiffuse->hBitDiffuse = &img;
            // Without a render system there is no texture to make; the engine says why.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no texture \"tex_.*render system")));
        }
        materiale->nomeMateriale = QStringLiteral("vetro");
        QColor c(40, 80, 120);
        c.setAlphaF(float(opacita));
        materiale->coloreMatRGB = c;
        win.vista->addMaterial3D(materiale);
        if (alfaImmagine >= 0)
            materiale->textureDiffuse->hBitDiffuse = nullptr;

        const Ogre::MaterialPtr m = materialeOgre("vetro");
        const Ogre::Pass* p = pass0(m);
        QCOMPARE(blendingAlfa(p), alfa);
        QCOMPARE(blendingSostituisce(p), !alfa);
        QCOMPARE(p->getDepthWriteEnabled(), scriveProfondita);
        QCOMPARE(m->getReceiveShadows(), riceveOmbre);
        QCOMPARE(p->getTransparentSortingForced(), alfaImmagine >= 0 && alfa);
        // No texture unit exists even in the rows with an image, so the blending checked above was
        // decided from the image and not from a loaded texture.
        QCOMPARE(p->getNumTextureUnitStates(), 0u);
    }

    void colori()
    {
        // The window has shadows on, hence the one-sided culling checked below.
        FinestraVista3D win(true);
        CTipoMateriale* materiale = win.materialeConTexture(100, 100);
        materiale->nomeMateriale = QStringLiteral("intonaco");
        materiale->coloreMatRGB = QColor(255, 0, 0, 51);
        materiale->textureDiffuse->coloreTexture = QColor(0, 255, 0);
        materiale->coloreSpeculareRGB = QColor(0, 0, 255);
        materiale->coefficienteAmbientale = 0.5;
        materiale->controlloSpeculare = 7;
        // The texture has a tint but no image, so the view warns; the tint must be applied all the
        // same.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("texture without image")));
        win.vista->addMaterial3D(materiale);
        const Ogre::Pass* p = pass0(materialeOgre("intonaco"));
        // The texture's tint is the base colour; the opacity still comes from the colour.
        QCOMPARE(p->getDiffuse(), Ogre::ColourValue(0, 1, 0, 0.2f));
        // The tint's green 1 times the ambient coefficient 0.5; the specular colour is not tinted
        // and takes only the opacity 51 / 255 = 0.2.
        QCOMPARE(p->getAmbient(), Ogre::ColourValue(0, 0.5f, 0));
        QCOMPARE(p->getSpecular(), Ogre::ColourValue(0, 0, 1, 0.2f));
        QCOMPARE(p->getShininess(), 7.0f);
        QCOMPARE(p->getShadingMode(), Ogre::SO_PHONG);
        QCOMPARE(p->getCullingMode(), Ogre::CULL_CLOCKWISE);
        QCOMPARE(p->getManualCullingMode(), Ogre::MANUAL_CULL_BACK);

        // Without the active flag the texture's tint is ignored.
        materiale->textureAttiva = false;
        win.vista->addMaterial3D(materiale);
        // The material's own red is back, with the same opacity.
        QCOMPARE(pass0(materialeOgre("intonaco"))->getDiffuse(), Ogre::ColourValue(1, 0, 0, 0.2f));
    }

    // The later call replaces the earlier twin: one material of that name, the new values.
    void dueVolteUnMateriale()
    {
        FinestraVista3D win;
        auto* materiale = new CTipoMateriale(&win);
        materiale->nomeMateriale = QString();
        materiale->coloreMatRGB = QColor(255, 255, 255, 255);
        win.vista->addMaterial3D(materiale);
        const Ogre::MaterialPtr primo = materialeOgre("xxxx");
        materiale->coloreMatRGB.setAlphaF(0.5f);
        win.vista->addMaterial3D(materiale);
        const Ogre::MaterialPtr secondo = materialeOgre("xxxx");
        // primo keeps the first material alive, so a different pointer really means a new object.
        QVERIFY(secondo && secondo != primo);
        QVERIFY(blendingAlfa(pass0(secondo)));
    }

    void trasparenzaImmagine_data()
    {
        QTest::addColumn<QImage>("img");
        QTest::addColumn<bool>("attesa");
        QImage rgb(3, 3, QImage::Format_RGB32);
        rgb.fill(Qt::red);
        QTest::newRow("no alpha channel") << rgb << false;
        QTest::newRow("all opaque") << immagine(255) << false;
        // A single pixel one step below 255 is enough to count as transparent.
        QTest::newRow("one pixel at 254") << immagine(254) << true;
        // The premultiplied format stores its colours differently, but its alpha must be read as
        // well.
        QTest::newRow("premultiplied, one clear pixel")
            << immagine(0).convertToFormat(QImage::Format_ARGB32_Premultiplied) << true;
    }

    void trasparenzaImmagine()
    {
        QFETCH(QImage, img);
        QFETCH(bool, attesa);
        QCOMPARE(utility::hasTransparency(img), attesa);
    }
};

TAVEM_TEST(TestMateriali3D)

} // namespace
} // namespace tst_materiali3d

#include "tst_materiali3d.moc"
