/*
 * Turns the copied per-material geometry into committed renderer meshes and models. For each key
 * of a table, points, texture pairs, colours, normals and indices are gathered into plain buffers,
 * already in the render frame, then handed to a new mesh as arrays; the mesh is wrapped in a
 * model, which gets its material. The tables share this path and differ in what they send: soup
 * goes without indices, and only the normals table sends vertex normals. A mesh carries either
 * texture pairs or vertex colours, depending on whether its material uses a texture.
 */
#include "render/meshospray.h"

#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "render/arrayospray.h"
#include "render/materialeospray.h"

#include <QtDebug>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using VettoreMesh = std::array<float, 3>;

// Closer than this to unit length a normal is left alone; shorter than this it is taken
// as no direction at all.
constexpr float kTolleranzaNormale = 1e-5f;

// Example: (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8). A length of 0.000005 gives the zero
// vector instead of a division by almost nothing.
VettoreMesh normalizzataMesh(const VettoreMesh& v)
{
    const float lunghezza = std::hypot(v[0], v[1], v[2]);
    if (std::fabs(lunghezza - 1.0f) <= kTolleranzaNormale)
        return v;
    if (lunghezza <= kTolleranzaNormale)
        return {0.0f, 0.0f, 0.0f};
    return {v[0] / lunghezza, v[1] / lunghezza, v[2] / lunghezza};
}

// The working buffers of one key's mesh, reused from key to key.
struct BufferMesh {
    // Tightly packed, so the vertex count is a third of the size. The per-vertex arrays sent along
    // with it must have as many entries.
    std::vector<float> posizioni;  // 3 per vertex
    std::vector<float> normali;    // 3 per vertex
    std::vector<float> coordTexture; // 2 per vertex
    std::vector<float> colori;     // 4 per vertex
    std::vector<uint32_t> indici;  // 3 per triangle

    void svuota()
    {
        // clear() keeps the capacity, so the next key reuses the memory already allocated.
        posizioni.clear();
        normali.clear();
        coordTexture.clear();
        colori.clear();
        indici.clear();
    }
    uint32_t vertici() const { return uint32_t(posizioni.size() / 3); }

    // Into the render frame: metres, height axis mirrored.
    void aggiungiPosizione(float x, float y, float z)
    {
        // Example: (250, 300, 100) becomes (2.5, -3, 1).
        posizioni.insert(posizioni.end(), {x * scalaOspray, -y * scalaOspray, z * scalaOspray});
    }
    // Only v changes sign: (0.25, 0.75) is stored as (0.25, -0.75).
    void aggiungiCoordTexture(float u, float v) { coordTexture.insert(coordTexture.end(), {u, -v}); }
    void aggiungiColore(const std::array<float, 4>& colore) { colori.insert(colori.end(), colore.begin(), colore.end()); }
};

// One flat colour for a whole mesh; the gathering functions repeat it for each vertex because it
// is sent as a per-vertex array.
std::array<float, 4> coloreVertici(const MaterialeRender* materiale)
{
    const QColor colore = materiale ? materiale->colore : COLOR_NEUTRAL_3D;
    // The null key's grey is opaque whatever the constant's alpha.
    const float alfa = materiale ? float(colore.alphaF()) : 1.0f;
    return {float(colore.redF()), float(colore.greenF()), float(colore.blueF()), alfa};
}

// Both raccogliSuperfici and creaGeometria must decide by this same test: if they differed, a mesh
// could be given texture pairs that were never gathered.
bool usaTexture(const MaterialeRender* materiale)
{
    return materiale && materiale->texturizzato;
}

// Each triangle adds three vertices of its own, in order, so ten triangles make 30 vertices and no
// index is needed. Texture pairs are gathered whatever the material; creaGeometria decides whether
// they are sent.
void raccogliTriangoli(const QList<TriangoloOspray>& triangoli, const MaterialeRender* materiale, BufferMesh& buffer)
{
    const std::array<float, 4> colore = coloreVertici(materiale);
    for (const TriangoloOspray& triangolo : triangoli) {
        for (int vertice = 0; vertice < 3; ++vertice) {
            const float* p = triangolo.vertici.data() + 3 * vertice;
            buffer.aggiungiPosizione(p[0], p[1], p[2]);
            buffer.aggiungiCoordTexture(triangolo.coordTexture[2 * vertice], triangolo.coordTexture[2 * vertice + 1]);
            buffer.aggiungiColore(colore);
        }
    }
}

void raccogliSuperfici(const QList<SuperficieOspray>& parti, const MaterialeRender* materiale, bool conNormali,
                       BufferMesh& buffer)
{
    const std::array<float, 4> colore = coloreVertici(materiale);
    const bool conTexture = usaTexture(materiale);
    for (const SuperficieOspray& parte : parti) {
        // Must be read before this surface adds its points: it is the offset from the surface's
        // own indices to those of the merged buffer. With 4 vertices already gathered, triangle
        // (0, 1, 2) becomes (4, 5, 6).
        const uint32_t primo = buffer.vertici();
        // Only whole triples count: 10 floats give 3 vertices and the last float is ignored.
        const qsizetype vertici = parte.vertici.size() / 3;
        for (qsizetype i = 0; i < vertici; ++i) {
            buffer.aggiungiPosizione(parte.vertici[3 * i], parte.vertici[3 * i + 1], parte.vertici[3 * i + 2]);
            buffer.aggiungiColore(colore);
            // A surface short of texture pairs gets (0, 0) for the missing ones, so the
            // array the renderer reads always matches the positions.
            if (conTexture) {
                // Both halves of the pair must exist: with 5 floats, vertex 1 reads items 2 and 3,
                // while vertex 2 would need items 4 and 5 and gets (0, 0).
                const bool presente = 2 * i + 1 < parte.coordTexture.size();
                buffer.aggiungiCoordTexture(presente ? parte.coordTexture[2 * i] : 0.0f,
                                            presente ? parte.coordTexture[2 * i + 1] : 0.0f);
            }
        }
        if (conNormali) {
            // The normals are computed in the tables' frame, one per position, so their height
            // component is mirrored here just as aggiungiPosizione mirrors the points.
            for (const VettoreMesh& n : computeVertexNormals(parte)) {
                const VettoreMesh unitaria = normalizzataMesh(n);
                buffer.normali.insert(buffer.normali.end(), {unitaria[0], -unitaria[1], unitaria[2]});
            }
        }
        // One or two indices left over at the end form no triangle and are ignored.
        for (qsizetype t = 0; t + 2 < parte.indici.size(); t += 3) {
            const int a = parte.indici[t], b = parte.indici[t + 1], c = parte.indici[t + 2];
            // A triangle pointing outside its surface would read past the positions.
            if (a < 0 || b < 0 || c < 0 || a >= vertici || b >= vertici || c >= vertici) {
                AVVISO_UNA_VOLTA(logRender, 0) << "Render mesh: a triangle with a vertex index out of range is left out";
                continue;
            }
            buffer.indici.insert(buffer.indici.end(), {primo + uint32_t(a), primo + uint32_t(b), primo + uint32_t(c)});
        }
    }
}

OSPGeometry creaGeometria(const BufferMesh& buffer, const MaterialeRender* materiale, TabellaRender tabella)
{
    OSPGeometry geometria = ospNewGeometry("mesh");
    const uint32_t vertici = buffer.vertici();
    arrayOspray::imposta(geometria, "vertex.position", buffer.posizioni.data(), OSP_VEC3F, vertici);
    if (tabella == TabellaRender::Normals)
        arrayOspray::imposta(geometria, "vertex.normal", buffer.normali.data(), OSP_VEC3F, vertici);
    if (tabella != TabellaRender::Soup)
        arrayOspray::imposta(geometria, "index", buffer.indici.data(), OSP_VEC3UI, buffer.indici.size() / 3);
    if (usaTexture(materiale))
        arrayOspray::imposta(geometria, "vertex.texcoord", buffer.coordTexture.data(), OSP_VEC2F, vertici);
    else
        arrayOspray::imposta(geometria, "vertex.color", buffer.colori.data(), OSP_VEC4F, vertici);
    // A mesh without an index is grouped by this flag: false reads three vertices per triangle,
    // true would read four per quad.
    const bool quadSoup = false;
    ospSetParam(geometria, "quadSoup", OSP_BOOL, &quadSoup);
    ospCommit(geometria);
    return geometria;
}

// The mesh of one key, gathered in `buffer`; null when it has nothing to show.
OSPGeometry geometriaChiave(const GeometriaRender& geometria, TabellaRender tabella, int chiave, BufferMesh& buffer)
{
    const MaterialeRender* materiale = geometria.materiale(chiave);
    qCDebug(logRender).noquote() << (materiale ? materiale->nome : QStringLiteral("Materiale neutro"));
    // The buffer still holds the previous key's mesh, which would otherwise be drawn again with
    // this material.
    buffer.svuota();
    // value() gives an empty list for a key the table lacks, so such a key ends in the null return
    // below.
    if (tabella == TabellaRender::Soup)
        raccogliTriangoli(geometria.soup.value(chiave), materiale, buffer);
    else
        raccogliSuperfici(tabella == TabellaRender::Normals ? geometria.normals.value(chiave)
                                                             : geometria.indexed.value(chiave),
                          materiale, tabella == TabellaRender::Normals, buffer);
    qCDebug(logRender) << "num ver:" << buffer.vertici();
    if (buffer.vertici() == 0)
        return nullptr;
    // An indexed mesh whose triangles were all left out has nothing to show.
    if (tabella != TabellaRender::Soup && buffer.indici.empty())
        return nullptr;
    return creaGeometria(buffer, materiale, tabella);
}

// Voce lets one function walk tables of either element type. geometriaChiave looks the key up
// again through `tabella`, so `chiavi` must be the table that `tabella` names.
template <typename Voce>
QList<OSPGeometricModel> costruisciMeshTabella(const GeometriaRender& geometria, const QHash<int, QList<Voce>>& chiavi,
                                               TabellaRender tabella)
{
    QList<OSPGeometricModel> modelli;
    BufferMesh buffer;
    for (auto it = chiavi.cbegin(); it != chiavi.cend(); ++it) {
        OSPGeometry mesh = geometriaChiave(geometria, tabella, it.key(), buffer);
        // Such a key gets no model, so the result can be shorter than the table and its positions
        // do not match the keys.
        if (!mesh)
            continue;
        OSPGeometricModel modello = ospNewGeometricModel(mesh);
        ospRelease(mesh); // the model keeps it
        creaMaterialeOspray(modello, geometria.materiale(it.key()));
        modelli.append(modello);
    }
    return modelli;
}

}

OSPGeometry creaGeometriaMesh(const GeometriaRender& geometria, TabellaRender tabella, int chiave)
{
    BufferMesh buffer;
    return geometriaChiave(geometria, tabella, chiave, buffer);
}

// Adds each triangle's unit normal to its three corners, then normalizes the sums. Corners are
// joined by index, not by position: two vertices in the same place with different indices keep
// separate normals, so an edge between them stays sharp.
QList<std::array<float, 3>> computeVertexNormals(const SuperficieOspray& parte)
{
    const qsizetype vertici = parte.vertici.size() / 3;
    QList<VettoreMesh> normali(vertici, VettoreMesh{0.0f, 0.0f, 0.0f});
    const auto posizione = [&parte](int i) {
        return VettoreMesh{parte.vertici[3 * i], parte.vertici[3 * i + 1], parte.vertici[3 * i + 2]};
    };
    for (qsizetype t = 0; t + 2 < parte.indici.size(); t += 3) {
        const int i0 = parte.indici[t], i1 = parte.indici[t + 1], i2 = parte.indici[t + 2];
        // The same range test as in raccogliSuperfici, so a triangle left out of the mesh does not
        // tilt the normals either.
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= vertici || i1 >= vertici || i2 >= vertici)
            continue;
        const VettoreMesh p0 = posizione(i0), p1 = posizione(i1), p2 = posizione(i2);
        // Two edges from the first corner; their cross product is the face normal, and the order
        // of the indices decides its side. Edges (1, 0, 0) and (0, 0, 1) give (0, -1, 0).
        const VettoreMesh a{p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
        const VettoreMesh b{p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
        // Every face counts the same, whatever its area.
        const VettoreMesh faccia = normalizzataMesh({a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]});
        // A degenerate triangle has a zero normal here and adds nothing to its corners.
        for (int i : {i0, i1, i2})
            for (int c = 0; c < 3; ++c)
                normali[i][c] += faccia[c];
    }
    for (VettoreMesh& n : normali) {
        const float lunghezza = std::hypot(n[0], n[1], n[2]);
        // Opposite faces can cancel out; a sum that close to zero is left as it is, and
        // normalizzataMesh later makes it exactly zero for the renderer.
        if (std::fabs(lunghezza - 1.0f) > kTolleranzaNormale && lunghezza > kTolleranzaNormale)
            n = {n[0] / lunghezza, n[1] / lunghezza, n[2] / lunghezza};
    }
    return normali;
}

QList<OSPGeometricModel> buildSoupMeshes(const GeometriaRender& geometria)
{
    return costruisciMeshTabella(geometria, geometria.soup, TabellaRender::Soup);
}

QList<OSPGeometricModel> buildIndexedMeshes(const GeometriaRender& geometria)
{
    return costruisciMeshTabella(geometria, geometria.indexed, TabellaRender::Indexed);
}

QList<OSPGeometricModel> buildNormalMeshes(const GeometriaRender& geometria)
{
    return costruisciMeshTabella(geometria, geometria.normals, TabellaRender::Normals);
}
