// True surfaces of what is not a plane figure of the drawing: pitched polygons unfolded
// about their first edge, grid meshes and triangle meshes in space.
#include "building/windowcomputo.h"

#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipomeshrec.h"
#include "elements/rigagridqobject.h"
#include "elements/ctiposolspezrec.h"
#include "elements/tipotrymesh.h"

#include <QtMath>

namespace {
// Fewer than three vertices enclose no surface; areaRealeSpezzata also needs this minimum before
// it reads the first two points as its reference edge.
constexpr int kVerticiMinimi = 3;

// Only the area is kept of what areaPerimetro fills in through its reference arguments. The sign
// is dropped, so callers can subtract or scale the result without caring how the outline runs.
qreal areaChiusa(const QPolygonF& poligono)
{
    if (poligono.size() < kVerticiMinimi)
        return 0;
    bool orario = false;
    QPointF baricentro;
    qreal area = 0, perimetro = 0, lunghezza = 0;
    utility::areaPerimetro(poligono, true, orario, baricentro, area, perimetro, lunghezza);
    return qAbs(area);
}

qreal distanza3D(const QPointF& a, qreal za, const QPointF& b, qreal zb)
{
    const qreal dx = a.x() - b.x(), dy = a.y() - b.y(), dz = za - zb;
    return qSqrt(dx * dx + dy * dy + dz * dz);
}
} // namespace

// Heron's formula on the three side lengths in space, so the triangle may lie at any slope. Sides
// 3, 4 and 5 give s = 6, a product of 6 * 3 * 2 * 1 = 36 and an area of 6.
qreal WindowComputo::areaTriangolo(const QPointF& a, qreal za, const QPointF& b, qreal zb, const QPointF& c, qreal zc)
{
    const qreal la = distanza3D(a, za, b, zb);
    const qreal lb = distanza3D(b, zb, c, zc);
    const qreal lc = distanza3D(c, zc, a, za);
    const qreal s = (la + lb + lc) / 2;
    const qreal prodotto = s * (s - la) * (s - lb) * (s - lc);
    // Rounding makes a flat triangle's product slightly negative: it has no surface.
    return prodotto > 0 ? qSqrt(prodotto) : 0;
}

// Plan area less the polygon children that are not deleted. Only direct children are looked at,
// and the result stops at 0 when the holes add up to more than the outline.
qreal WindowComputo::areaPianaNetta(const CTipoSolSpezRec* poligono)
{
    qreal area = qAbs(poligono->area());
    const auto figli = poligono->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_POLYGON))
            continue;
        auto* foro = dynamic_cast<CTipoSolSpezRec*>(figlio);
        if (foro && !foro->deleted())
            area -= areaChiusa(foro->polygon());
    }
    return qMax<qreal>(0, area);
}

// Turns each raised vertex down into the plane of the drawing, with the first edge as hinge, then
// measures the flattened outline. Vertices 0 and 1 are the hinge itself: they never move and their
// mz is not read.
qreal WindowComputo::areaRealeSpezzata(const CTipoSolSpezRec* poligono)
{
    QPolygonF punti = poligono->polygon();
    if (punti.size() < kVerticiMinimi)
        return 0;
    const QLineF riferimento(punti.at(0), punti.at(1));
    for (int i = 2; i < punti.size(); ++i) {
        const QPointF p = punti.at(i);
        const qreal f = DistanzaPtRettaDbl(p, riferimento);
        // A missing height counts as 0, and a vertex at height 0 keeps its plan position.
        const qreal z = poligono->mz.value(i, 0);
        if (qFuzzyIsNull(z))
            continue;
        // The foot of the perpendicular from p onto the reference line.
        const QPointF d = riferimento.p2() - riferimento.p1();
        const qreal lung2 = d.x() * d.x() + d.y() * d.y();
        // The first two points coincide: there is no hinge direction to divide by, so the vertex
        // stays where it is.
        if (lung2 <= 0)
            continue;
        const qreal u = QPointF::dotProduct(p - riferimento.p1(), d) / lung2;
        const QPointF piede = riferimento.p1() + u * d;
        QPointF verso = p - piede;
        // A vertex on the line is moved to the left of the edge's direction.
        if (f <= 0)
            verso = QPointF(-d.y(), d.x());
        const qreal lv = qSqrt(QPointF::dotProduct(verso, verso));
        // The vertex keeps its foot on the hinge and moves out to its real distance from it: 4 in
        // plan and 3 in height put it at 5.
        punti[i] = piede + verso / lv * qSqrt(z * z + f * f);
    }
    const qreal vera = areaChiusa(punti);
    // Holes take the same share of the true area as of the plane area.
    const qreal piana = qAbs(poligono->area());
    if (piana <= 0)
        return vera;
    // For a plan area of 40, a net one of 32 and a true one of 50, the result is 50 * 32 / 40 =
    // 40.
    return vera * areaPianaNetta(poligono) / piana;
}

qreal WindowComputo::areaMeshGriglia(const CTipoMeshRec* mesh)
{
    const auto& righe = mesh->m_rigaGrid;
    qreal totale = 0;
    for (int i = 0; i + 1 < righe.size(); ++i) {
        const RigaGridQObject* r0 = righe.at(i);
        const RigaGridQObject* r1 = righe.at(i + 1);
        if (!r0 || !r1)
            continue;
        // Rows may differ in length; only the columns present in both form cells.
        const int colonne = int(qMin(r0->poly.size(), r1->poly.size()));
        for (int j = 0; j + 1 < colonne; ++j) {
            const QPointF a = r0->poly.at(j), b = r1->poly.at(j), c = r0->poly.at(j + 1), d = r1->poly.at(j + 1);
            const qreal za = r0->zgrid.value(j), zb = r1->zgrid.value(j), zc = r0->zgrid.value(j + 1),
                        zd = r1->zgrid.value(j + 1);
            // The four corners of a cell need not be coplanar, so it is split along the b-c
            // diagonal into two triangles that share that side.
            totale += areaTriangolo(a, za, b, zb, c, zc) + areaTriangolo(b, zb, c, zc, d, zd);
        }
    }
    return totale;
}

qreal WindowComputo::areaMeshTriangoli(const CTipoMeshRec* mesh)
{
    qreal totale = 0;
    const int n = int(mesh->vertici.size());
    for (const TipoTryMesh* t : mesh->triMesh) {
        if (!t)
            continue;
        const int i0 = t->pointIndices[0], i1 = t->pointIndices[1], i2 = t->pointIndices[2];
        // A triangle that points outside the vertex list is left out of the sum, since at()
        // requires a valid index.
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n)
            continue;
        totale += areaTriangolo(mesh->vertici.at(i0), mesh->ztry.value(i0), mesh->vertici.at(i1),
                                mesh->ztry.value(i1), mesh->vertici.at(i2), mesh->ztry.value(i2));
    }
    return totale;
}
