/*
 * Adds textured triangles to an indexed mesh and finds a pyramid's apex in plan. When reuse is
 * asked for, a corner is matched by position and height, then by texture pair; a corner without a
 * match is appended to the vertex, height and texture lists together, and the triangle stores the
 * three resulting indices.
 */
#include "view3d/servizielementi3d.h"

#include "app/mainwindow.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/tipotrymesh.h"

#include <QPainterPath>

#include <cmath>

namespace {

// Two mesh vertices are one when position and height agree this closely.
constexpr qreal kVerticeUguale = kZeroExt10 / 10;

int cercaVertice(const CTipoMeshRec* mesh, QPointF p, qreal z, int da = 0)
{
    for (int i = da; i < mesh->vertici.size() && i < mesh->ztry.size(); ++i) {
        const QPointF& v = mesh->vertici.at(i);
        if (std::abs(v.x() - p.x()) < kVerticeUguale && std::abs(v.y() - p.y()) < kVerticeUguale
            && std::abs(mesh->ztry.at(i) - z) < kVerticeUguale)
            return i;
    }
    return -1;
}

// Goes on past a vertex in the right place with another texture pair, resuming from i + 1: at a
// seam one corner can exist with (0, 0) and again with (1, 0), and the two stay separate.
int cercaVerticeTexture(const CTipoMeshRec* mesh, QPointF p, qreal z, QPointF uv)
{
    for (int i = cercaVertice(mesh, p, z, 0); i >= 0; i = cercaVertice(mesh, p, z, i + 1)) {
        const QPointF& t = i < mesh->uv.size() ? mesh->uv.at(i) : QPointF();
        if (std::abs(t.x() - uv.x()) < kVerticeUguale && std::abs(t.y() - uv.y()) < kVerticeUguale)
            return i;
    }
    return -1;
}

} // namespace

namespace servizielementi3d {

bool addTriangleTexture(CTipoMeshRec* target, const QPointF p[3], const qreal z[3], const QPointF uv[3],
                        bool riusa)
{
    if (!target)
        return false;
    // Missing pairs are filled first, or the new ones would land on older vertices: with 5
    // vertices and 2 pairs, three zeros go in and the next pair takes index 5.
    while (target->uv.size() < target->vertici.size())
        target->uv.append(QPointF());
    int indici[TipoTryMesh::kVertici];
    for (int k = 0; k < TipoTryMesh::kVertici; ++k) {
        indici[k] = riusa ? cercaVerticeTexture(target, p[k], z[k], uv[k]) : -1;
        if (indici[k] < 0) {
            target->vertici.append(p[k]);
            target->ztry.append(z[k]);
            target->uv.append(uv[k]);
            indici[k] = int(target->vertici.size()) - 1;
        }
    }
    // Without riusa the three indices differ by construction, so this stops only triangles whose
    // corners were merged.
    if (indici[0] == indici[1] || indici[1] == indici[2] || indici[0] == indici[2])
        return false;
    auto* triangolo = new TipoTryMesh;
    for (int k = 0; k < TipoTryMesh::kVertici; ++k)
        triangolo->pointIndices[k] = indici[k];
    target->triMesh.append(triangolo);
    return true;
}

QPointF puntoPiramide(CTipoRetRec* rettangolo)
{
    return rettangolo ? rettangolo->rect().center() : QPointF();
}

}
