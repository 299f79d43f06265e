// The geometry work of a mesh: its lattice from a drawn quadrilateral, heights from a
// slope, triangles added with vertex reuse, a grid turned into triangles, vertices
// deleted, the fill region, re-basing and the editing transforms, explosion into
// segments and the height queries.
#include "elements/ctipomeshrec.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/senzanotifiche.h"
#include "core/utilitytavem.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/rigagridqobject.h"
#include "elements/rototraslazionegruppo.h"
#include "elements/tipotrymesh.h"
#include "scene/recthandle.h"
#include "scene/scene.h"

#include <OgreVector.h>

#include <QDebug>
#include <QUndoStack>
#include <QtMath>

#include <cmath>

namespace {
// Two vertices are one when they differ by at most this in x, y and height.
constexpr qreal kVerticeUgualeMesh = kTolleranzaZero;
// Side of the cells of the vertex index: far above the tolerance, so a point and its
// tolerance box touch one cell almost always.
constexpr qreal kCellaIndice = 1e-6;
// A triangle mesh keeps at least this many vertices when vertices are deleted.
constexpr int kMinVerticiTriMesh = 4;

// True when a, b, c turn in the sense that gives a positive cross product: (0,0), (1,0), (0,1)
// gives 1, and swapping the last two gives -1. Three points on one line give 0 and count as false,
// the same answer as the opposite turn.
bool sinistraMesh(QPointF a, QPointF b, QPointF c)
{
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x()) > 0;
}

// Distance from p to the endless line through p1 and p2, not to the stretch between them. For p
// (1,3) and the line (0,0)-(4,0) the cross product is 12, and 12 / 4 gives 3. When p1 and p2
// coincide there is no direction to divide by, so the distance to that point is used.
qreal distanzaRetta(QPointF p, QPointF p1, QPointF p2)
{
    const QLineF l(p1, p2);
    if (l.length() == 0)
        return QLineF(p, p1).length();
    return std::abs((p2.x() - p1.x()) * (p1.y() - p.y()) - (p1.x() - p.x()) * (p2.y() - p1.y())) / l.length();
}

// Rounds down, not towards zero: 0.5e-6 falls in cell 0 and -0.5e-6 in cell -1. Truncating would
// put both in cell 0 and make the cell around the origin twice as wide as the rest.
qint64 cella(qreal v)
{
    return qint64(std::floor(v / kCellaIndice));
}

// The mesh owns the new triangle through triMesh, which holds raw pointers: whoever takes one out
// of the list must delete it, as rimuoviVertice does. The indices are stored unchecked, in the
// order given.
void aggiungiTriangolo(CTipoMeshRec* mesh, int a, int b, int c)
{
    auto* t = new TipoTryMesh;
    t->pointIndices[0] = a;
    t->pointIndices[1] = b;
    t->pointIndices[2] = c;
    mesh->triMesh.append(t);
}

// Adds the triangle of corners p and heights z to `mesh` with the turning sense of r1, r2,
// r3. With `riusa` a corner equal to a vertex takes it, otherwise it becomes a new vertex,
// with its texture pair from `uv` when given. A triangle whose corners are not three
// different vertices is not added.
void aggiungiTriangoloDaAngoli(CTipoMeshRec* mesh, const QPointF (&p)[3], const qreal (&z)[3], const QPointF* uv,
                               QPointF r1, QPointF r2, QPointF r3, bool riusa)
{
    int indici[3];
    for (int k = 0; k < 3; ++k) {
        // The corners are handled one after the other, so with `riusa` the second can match a
        // vertex the first has just appended. That is how two equal corners end up with the same
        // index and are caught below.
        indici[k] = riusa ? mesh->indiceVertice(p[k], z[k]) : -1;
        if (indici[k] < 0) {
            mesh->vertici.append(p[k]);
            mesh->ztry.append(z[k]);
            // A reused vertex keeps the texture pair it already has; a pair is added only together
            // with a new vertex, which keeps uv parallel to vertici.
            if (uv)
                mesh->uv.append(uv[k]);
            indici[k] = int(mesh->vertici.size()) - 1;
        }
    }
    // Can only be true with `riusa`: without it each corner gets a new index, even where two
    // corners coincide.
    if (indici[0] == indici[1] || indici[1] == indici[2] || indici[0] == indici[2])
        return;
    // Only the sense of turning is taken from r1, r2, r3, not their places. If p turns the other
    // way, the second and third corners are exchanged: indices 7, 8, 9 are stored as 7, 9, 8.
    const bool stessoVerso = sinistraMesh(p[0], p[1], p[2]) == sinistraMesh(r1, r2, r3);
    aggiungiTriangolo(mesh, indici[0], stessoVerso ? indici[1] : indici[2], stessoVerso ? indici[2] : indici[1]);
}

// Two triangles per cell of a lattice of (nx + 1) points by (ny + 1) rows.
void triangoliReticolo(CTipoMeshRec* mesh, int nx, int ny)
{
    // Point c of row r has index c + r * w, so the vertices must have been appended row by row
    // with w points each. With nx = 2, w is 3 and the first cell gives the triangles 0, 1, 3 and
    // 1, 4, 3: they share the diagonal 1-3 and turn the same way.
    const int w = nx + 1;
    for (int r = 0; r < ny; ++r) {
        for (int c = 0; c < nx; ++c) {
            aggiungiTriangolo(mesh, c + r * w, c + 1 + r * w, c + (r + 1) * w);
            aggiungiTriangolo(mesh, c + 1 + r * w, c + 1 + (r + 1) * w, c + (r + 1) * w);
        }
    }
}
} // namespace

// ---- lattice -------------------------------------------------------------------------------------

CTipoMeshRec::CTipoMeshRec(const QPolygonF& poly, CTipoMeshRec* defaultMesh, QGraphicsItem* parent)
    : CTipiElementi(nullptr)
    , QGraphicsItem(parent)
{
    inizializza();
    // The defaults come before the template, so they hold only when there is none. From the
    // template just the settings are taken, none of its points or triangles.
    numPartiX = kPartiDefault;
    numPartiY = kPartiDefault;
    if (defaultMesh) {
        tipoMappatura = defaultMesh->tipoMappatura;
        pendenzaSol = defaultMesh->pendenzaSol;
        parametroMesh = defaultMesh->parametroMesh;
        m_tipoMesh = defaultMesh->m_tipoMesh;
        numPartiX = defaultMesh->numPartiX;
        numPartiY = defaultMesh->numPartiY;
        m_coloreArea = defaultMesh->m_coloreArea;
        m_fill = defaultMesh->m_fill;
        m_indexFill = defaultMesh->m_indexFill;
        m_meshQuota = defaultMesh->m_meshQuota;
        smussaSuperficie = defaultMesh->smussaSuperficie;
        setMyDocument(defaultMesh->myDocument());
        // The page's template gives a new mesh its take-off classification too.
        setCategoria(defaultMesh->categoria());
        setInsieme(defaultMesh->insieme());
        setTipoDiComputazione(defaultMesh->tipoDiComputazione());
        m_reticoloVisibile = defaultMesh->m_reticoloVisibile;
        m_materiale = defaultMesh->m_materiale;
        setBordiVisibili(defaultMesh->bordiVisibili());
        m_pen = defaultMesh->m_pen;
    }
    // Fewer than four corners leave a mesh with its settings and no points; the methods that read
    // the points have to cope with that.
    if (poly.size() < 4)
        return;
    // At least one part each way, since both counts are divisors below. The corrected values are
    // stored back, so the counts match the lattice that is built.
    const int nx = qMax(1, numPartiX);
    const int ny = qMax(1, numPartiY);
    numPartiX = nx;
    numPartiY = ny;
    const QPointF p0 = poly.at(0), p1 = poly.at(1), p2 = poly.at(2), p3 = poly.at(3);
    for (int r = 0; r <= ny; ++r) {
        // Row r runs from s, on the side p1-p2, to e, on the side p0-p3. The point is multiplied
        // before it is divided, so no integer division takes place: with ny = 4 and r = 1, s lies
        // a quarter of the way from p1 to p2. The corners may form any quadrilateral, as both ends
        // are interpolated separately.
        const QPointF s = p1 + (p2 - p1) * r / ny;
        const QPointF e = p0 + (p3 - p0) * r / ny;
        QPolygonF riga;
        for (int c = 0; c <= nx; ++c)
            riga.append(s + (e - s) * c / nx);
        if (m_tipoMesh == kGridMesh) {
            auto* rg = new RigaGridQObject;
            rg->poly = riga;
            rg->zgrid = QList<double>(riga.size(), 0.0);
            m_rigaGrid.append(rg);
        } else {
            // Appended row by row, the order triangoliReticolo counts on for its indices.
            for (const QPointF& p : std::as_const(riga)) {
                vertici.append(p);
                ztry.append(0);
            }
        }
    }
    if (m_tipoMesh == kTriMesh)
        triangoliReticolo(this, nx, ny);
}

// Height grows with the distance from the line p1-p2, on both sides alike because the distance has
// no sign: at 45 degrees a point 3 away gets height 3. The line must be in the mesh's own
// coordinates, as the points are compared with it unmapped. Earlier heights are replaced, not
// added to.
void CTipoMeshRec::calcolaAltezzeVertici(QPointF p1, QPointF p2)
{
    const qreal k = std::tan(pendenzaSol * M_PI / 180);
    if (m_tipoMesh == kTriMesh) {
        for (int i = 0; i < vertici.size() && i < ztry.size(); ++i)
            ztry[i] = k * distanzaRetta(vertici.at(i), p1, p2);
    } else {
        for (RigaGridQObject* riga : std::as_const(m_rigaGrid)) {
            // The list is made anew at the length of the row, so a row whose heights were missing
            // or too few can be filled by index.
            riga->zgrid = QList<double>(riga->poly.size(), 0.0);
            for (int i = 0; i < riga->poly.size(); ++i)
                riga->zgrid[i] = k * distanzaRetta(riga->poly.at(i), p1, p2);
        }
    }
    invalidaIndice();
}

// ---- triangles -----------------------------------------------------------------------------------

bool CTipoMeshRec::cercaVertice(QList<QPointF>& lista, QPointF p, int& indice, QList<double>& z, qreal zp)
{
    for (int i = 0; i < lista.size() && i < z.size(); ++i) {
        const QPointF& v = lista.at(i);
        if (std::abs(v.x() - p.x()) <= kVerticeUgualeMesh && std::abs(v.y() - p.y()) <= kVerticeUgualeMesh
            && std::abs(z.at(i) - zp) < kVerticeUgualeMesh) {
            indice = i;
            return false;
        }
    }
    return true;
}

// Finds the lowest index of a vertex equal to p and zp, or -1, without scanning the whole list.
// The index is filled on demand with the vertices appended since the last call, so adding many
// triangles in a row stays cheap. It sees appends and shorter lists only: code that moves or
// removes vertices has to call invalidaIndice.
int CTipoMeshRec::indiceVertice(QPointF p, qreal zp)
{
    // The index follows appends; anything else (a shorter list) makes it start again.
    if (m_verticiIndicizzati > vertici.size())
        invalidaIndice();
    for (; m_verticiIndicizzati < vertici.size(); ++m_verticiIndicizzati) {
        const QPointF& v = vertici.at(m_verticiIndicizzati);
        m_indiceVertici[qMakePair(cella(v.x()), cella(v.y()))].append(int(m_verticiIndicizzati));
    }
    int migliore = -1;
    // The whole tolerance box is looked up, not just the cell of p: an equal vertex may lie just
    // across a cell border. The box is smaller than a cell, so it touches at most two cells each
    // way, four in all.
    const qint64 x0 = cella(p.x() - kVerticeUgualeMesh), x1 = cella(p.x() + kVerticeUgualeMesh);
    const qint64 y0 = cella(p.y() - kVerticeUgualeMesh), y1 = cella(p.y() + kVerticeUgualeMesh);
    for (qint64 cx = x0; cx <= x1; ++cx) {
        for (qint64 cy = y0; cy <= y1; ++cy) {
            const auto it = m_indiceVertici.constFind(qMakePair(cx, cy));
            if (it == m_indiceVertici.constEnd())
                continue;
            for (int i : it.value()) {
                // Each cell lists its vertices in rising order, so once a match is known nothing
                // from that index on can improve it. This makes the result the lowest match
                // whatever the order of the cells.
                if (migliore >= 0 && i >= migliore)
                    break;
                if (i >= vertici.size() || i >= ztry.size())
                    continue;
                const QPointF& v = vertici.at(i);
                // A vertex moved since it was indexed is checked where it is now.
                if (std::abs(v.x() - p.x()) <= kVerticeUgualeMesh && std::abs(v.y() - p.y()) <= kVerticeUgualeMesh
                    && std::abs(ztry.at(i) - zp) < kVerticeUgualeMesh) {
                    migliore = i;
                    break;
                }
            }
        }
    }
    return migliore;
}

// Adds no texture pairs, so uv may fall behind vertici; the form with texture pairs fills that gap
// before it adds its own.
void CTipoMeshRec::addTriangle(CTipoMeshRec* target, QPointF p1, QPointF p2, QPointF p3, qreal z1, qreal z2,
                               qreal z3, QPointF r1, QPointF r2, QPointF r3, bool riusa)
{
    if (!target)
        return;
    const QPointF p[3] = {p1, p2, p3};
    const qreal z[3] = {z1, z2, z3};
    aggiungiTriangoloDaAngoli(target, p, z, nullptr, r1, r2, r3, riusa);
}

void CTipoMeshRec::addTriangle(CTipoMeshRec* target, QPointF p1, QPointF p2, QPointF p3, qreal z1, qreal z2,
                               qreal z3, QPointF r1, QPointF r2, QPointF r3, QPointF uv1, QPointF uv2, QPointF uv3,
                               bool riusa)
{
    if (!target)
        return;
    // One texture pair per vertex, whatever the list held before.
    while (target->uv.size() < target->vertici.size())
        target->uv.append(QPointF());
    const QPointF p[3] = {p1, p2, p3};
    const qreal z[3] = {z1, z2, z3};
    const QPointF t[3] = {uv1, uv2, uv3};
    aggiungiTriangoloDaAngoli(target, p, z, t, r1, r2, r3, riusa);
}

// Returns true only when the mesh was changed; a mesh that is already made of triangles gives
// false without a message. Rows and columns are checked before anything is touched, so a refused
// grid stays as it was. Three rows of four points give nx = 3, ny = 2, 12 vertices and 12
// triangles.
bool CTipoMeshRec::convertiMeshinTriMesh()
{
    if (m_tipoMesh == kTriMesh)
        return false;
    const int ny = int(m_rigaGrid.size()) - 1;
    // An empty grid or a null first row gives -1, which the test for at least one column then
    // refuses.
    const int nx = m_rigaGrid.isEmpty() || !m_rigaGrid.first() ? -1 : int(m_rigaGrid.first()->poly.size()) - 1;
    bool regolare = nx >= 1 && ny >= 1;
    // Rows shorter than the first would leave triangles pointing at missing vertices.
    for (const RigaGridQObject* riga : std::as_const(m_rigaGrid))
        regolare = regolare && riga && riga->poly.size() > nx;
    if (!regolare) {
        utility::alertMessage(tr("Errore: mesh irregolare"));
        return false;
    }
    m_tipoMesh = kTriMesh;
    vertici.clear();
    ztry.clear();
    uv.clear();
    qDeleteAll(triMesh);
    triMesh.clear();
    invalidaIndice();
    for (const RigaGridQObject* riga : std::as_const(m_rigaGrid)) {
        // Rows longer than the first are cut to its length, so that each row gives exactly nx + 1
        // vertices and the lattice indices hold. A height missing from the row becomes 0.
        for (int c = 0; c <= nx; ++c) {
            vertici.append(riga->poly.at(c));
            ztry.append(c < riga->zgrid.size() ? riga->zgrid.at(c) : 0.0);
        }
    }
    triangoliReticolo(this, nx, ny);
    // The counts follow the rows really found, which may differ from the ones stored before.
    numPartiX = nx;
    numPartiY = ny;
    createClipRegion();
    return true;
}

// Takes out vertex v with the triangles that use it and closes the gap in the indices: with v = 2,
// a triangle 0, 3, 4 becomes 0, 2, 3. v must be a valid index of vertici. The vertex index is not
// dropped here, so the caller does that first.
void CTipoMeshRec::rimuoviVertice(int v)
{
    // The triangles on v go before any index is lowered; afterwards v would stand for the next
    // vertex. Going backwards, a removal shifts only entries already looked at.
    for (int i = int(triMesh.size()) - 1; i >= 0; --i) {
        const TipoTryMesh* t = triMesh.at(i);
        if (t->pointIndices[0] == v || t->pointIndices[1] == v || t->pointIndices[2] == v)
            delete triMesh.takeAt(i);
    }
    vertici.removeAt(v);
    if (v < ztry.size())
        ztry.removeAt(v);
    if (v < uv.size())
        uv.removeAt(v);
    for (TipoTryMesh* t : std::as_const(triMesh)) {
        for (int& indice : t->pointIndices) {
            if (indice > v)
                --indice;
        }
    }
    // The selection is renumbered too, so a caller walking through it can go on: from 2, 5 the
    // removal of 2 leaves 5 as 4, the same vertex as before.
    for (int& indice : vertexList) {
        if (indice > v)
            --indice;
    }
}

// With 6 vertices, 2 may go and 3 may not.
bool CTipoMeshRec::puoPerdereVertici(int quanti) const
{
    return vertici.size() - quanti >= kMinVerticiTriMesh;
}

void CTipoMeshRec::deleteTriMeshVertex()
{
    // All or nothing: if the selection is too large, no vertex of it is deleted.
    if (!puoPerdereVertici(int(vertexList.size())))
        return;
    invalidaIndice();
    for (int i = 0; i < vertexList.size(); ++i) {
        const int v = vertexList.at(i);
        if (v >= 0 && v < vertici.size())
            rimuoviVertice(v);
    }
    // Deleting triangles can leave other vertices that no triangle uses, and these go as well. The
    // walk is backwards because each removal lowers the indices above it, which have been checked
    // already.
    for (int v = int(vertici.size()) - 1; v >= 0; --v) {
        bool usato = false;
        for (const TipoTryMesh* t : std::as_const(triMesh))
            usato = usato || t->pointIndices[0] == v || t->pointIndices[1] == v || t->pointIndices[2] == v;
        if (!usato)
            rimuoviVertice(v);
    }
    removeAllHandles();
    updateHandles();
    updateLabels();
    createClipRegion();
    update3D();
}

// Joins the outlines of all triangles or cells into one region in the mesh's own coordinates.
// QRegion works on whole numbers, so each corner is rounded: 10.6 becomes 11. An empty mesh gives
// an empty region.
void CTipoMeshRec::creaRegioneClip()
{
    QRegion regione;
    auto aggiungi = [&regione](const QPolygonF& p) { regione += QRegion(p.toPolygon(), Qt::OddEvenFill); };
    if (m_tipoMesh == kTriMesh) {
        for (const TipoTryMesh* t : std::as_const(triMesh)) {
            // A triangle that does not yield three corners is left out of the region.
            const QPolygonF p = t->angoli(vertici);
            if (p.size() == 3)
                aggiungi(p);
        }
    } else {
        for (int r = 0; r + 1 < m_rigaGrid.size(); ++r) {
            const QPolygonF& a = m_rigaGrid.at(r)->poly;
            const QPolygonF& b = m_rigaGrid.at(r + 1)->poly;
            // The second row is walked backwards so that the corners go round the cell; in the
            // same direction as the first they would form a crossed figure. Rows of unequal length
            // are paired up to the shorter one.
            for (int c = 0; c + 1 < a.size() && c + 1 < b.size(); ++c)
                aggiungi(QPolygonF({a.at(c), a.at(c + 1), b.at(c + 1), b.at(c)}));
        }
    }
    m_regioneClip = regione;
}

// Points in the mesh's own coordinates, grid rows joined in order. The first one matters:
// aggiornaPos and trasformaPunti place the item's origin by it.
QList<QPointF> CTipoMeshRec::puntiMesh() const
{
    if (m_tipoMesh == kTriMesh)
        return vertici;
    QList<QPointF> punti;
    for (const RigaGridQObject* riga : m_rigaGrid)
        punti += QList<QPointF>(riga->poly.begin(), riga->poly.end());
    return punti;
}

// ---- re-basing and transforms ------------------------------------------------------------------

void CTipoMeshRec::aggiornaPos()
{
    const QList<QPointF> punti = puntiMesh();
    if (punti.isEmpty())
        return;
    // The scene places of the points stay; only the origin moves onto the first one.
    const QTransform versoScena = sceneTransform();
    const QPointF primoScena = versoScena.map(punti.first());
    senzaNotifiche(this, [&] { setPos(parentItem() ? parentItem()->mapFromScene(primoScena) : primoScena); });
    const QTransform daScena = sceneTransform().inverted();
    auto riporta = [&](QPointF p) { return daScena.map(versoScena.map(p)); };
    if (m_tipoMesh == kTriMesh) {
        for (QPointF& p : vertici)
            p = riporta(p);
    } else {
        for (RigaGridQObject* riga : std::as_const(m_rigaGrid)) {
            for (QPointF& p : riga->poly)
                p = riporta(p);
        }
    }
    invalidaIndice();
    createClipRegion();
}

// `t` works in scene coordinates: each point goes to the scene, through `t`, and back by the
// item's new transform. The origin is put where the first point was before `t`, so that point
// generally ends up away from it; deforma calls aggiornaPos afterwards to bring them together.
void CTipoMeshRec::trasformaPunti(const QTransform& t)
{
    const QTransform versoScena = sceneTransform();
    senzaNotifiche(this, [&] {
        const QList<QPointF> punti = puntiMesh();
        if (!punti.isEmpty()) {
            const QPointF primo = versoScena.map(punti.first());
            setPos(parentItem() ? parentItem()->mapFromScene(primo) : primo);
        }
    });
    const QTransform daScena = sceneTransform().inverted();
    auto muovi = [&](QPointF p) { return daScena.map(t.map(versoScena.map(p))); };
    if (m_tipoMesh == kTriMesh) {
        for (QPointF& p : vertici)
            p = muovi(p);
    } else {
        for (RigaGridQObject* riga : std::as_const(m_rigaGrid)) {
            for (QPointF& p : riga->poly)
                p = muovi(p);
        }
    }
    invalidaIndice();
}

// Moves the item alone. The points keep their own coordinates, so the vertex index stays valid.
void CTipoMeshRec::trasla(qreal dx, qreal dy)
{
    senzaNotifiche(this, [&] { moveBy(dx, dy); });
}

// Scales about c, which is a scene point; the vector is not used. QTransform applies the last call
// first: with c at x = 10 and sx = 2, a point at 13 goes to 3, then 6, then 16. `sz` is for the
// vertical measures and does not enter the transform.
void CTipoMeshRec::deforma(QPointF c, Ogre::Vector3, qreal sx, qreal sy, qreal sz)
{
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(sx, sy);
    t.translate(-c.x(), -c.y());
    trasformaPunti(t);
    aggiornaPos();
    createClipRegion();
    scalaDimensioni(sz);
    creaRegioneClip();
    updateHandles();
}

// A mirror is a scaling by -1: `asseX` reverses the x values about c, so with c at x = 10 a point
// at 13 goes to 7. The vertical factor stays 1.
void CTipoMeshRec::inverti(QPointF c, Ogre::Vector3 centerCloud, bool asseX, bool asseY)
{
    deforma(c, centerCloud, asseX ? -1 : 1, asseY ? -1 : 1, 1);
}

// Hands out references, so the visitor may change the values. The mesh's own height comes first,
// then those of the kind in use; grid rows are not visited on a triangle mesh. Changes made here
// do not drop the vertex index; misureVerticaliCambiate does.
void CTipoMeshRec::perMisureVerticali(const std::function<void(qreal&)>& visita)
{
    visita(m_meshQuota);
    if (m_tipoMesh == kTriMesh) {
        for (double& z : ztry)
            visita(z);
    } else {
        for (RigaGridQObject* riga : std::as_const(m_rigaGrid)) {
            for (double& z : riga->zgrid)
                visita(z);
        }
    }
}

void CTipoMeshRec::misureVerticaliCambiate()
{
    invalidaIndice();
}

void CTipoMeshRec::stretch(QLineF linea, qreal val1, qreal val2)
{
    // Each point is stretched on the scene, where the line is given, and mapped back. The item
    // must not move during the loop, or the two mappings would disagree; aggiornaPos therefore
    // comes after it.
    auto stira = [&](QPointF& p) {
        QPointF s = mapToScene(p);
        applicaStretchPunto(s, linea, val1, val2);
        p = mapFromScene(s);
    };
    if (m_tipoMesh == kTriMesh) {
        for (QPointF& p : vertici)
            stira(p);
    } else {
        for (RigaGridQObject* riga : std::as_const(m_rigaGrid)) {
            for (QPointF& p : riga->poly)
                stira(p);
        }
    }
    invalidaIndice();
    aggiornaPos();
    updateHandles();
    createClipRegion();
    creaRegioneClip();
}

void CTipoMeshRec::rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala)
{
    // When nothing was applied, the position, handles and labels are left alone.
    if (!rototraslazioneGruppo::applica(this, centro, shift, angolo, scala))
        return;
    aggiornaPos();
    updateHandles();
    updateLabels();
}

void CTipoMeshRec::traslaZ(qreal dz, bool suiVertici)
{
    // Raises either the mesh as a whole or each of its points. With the mesh at 2 and a vertex at
    // 1, a dz of 0.5 brings that vertex to 3.5 both ways. The first way needs no new index,
    // because lookups compare point heights without m_meshQuota.
    if (!suiVertici) {
        m_meshQuota += dz;
        return;
    }
    if (m_tipoMesh == kTriMesh) {
        for (double& z : ztry)
            z += dz;
    } else {
        for (RigaGridQObject* riga : std::as_const(m_rigaGrid)) {
            for (double& z : riga->zgrid)
                z += dz;
        }
    }
    invalidaIndice();
}

// ---- explosion -------------------------------------------------------------------------------------

void CTipoMeshRec::separaInSegmenti(CTipoLucRec* piano)
{
    MainWindow* win = myDocument();
    auto* scena = dynamic_cast<Scene*>(scene());
    if (!piano || !win || !scena) {
        qCWarning(logElementi) << "CTipoMeshRec::separaInSegmenti: needs a floor, a window and a scene";
        return;
    }
    // Goes through the scene because the mesh and the floor have different coordinates. A segment
    // has no mesh to add its height to, so m_meshQuota goes into both ends.
    auto segmento = [&](QPointF a, qreal za, QPointF b, qreal zb) {
        const QPointF sa = piano->mapFromScene(mapToScene(a));
        const QPointF sb = piano->mapFromScene(mapToScene(b));
        auto* s = new CTipoSegRec(QLineF(sa, sb), piano, win);
        s->setZ1(za + m_meshQuota);
        s->setZ2(zb + m_meshQuota);
        s->setPen(m_pen);
        s->setPenSpessore(0);
        s->setZValue(scena->prossimoZValue());
        s->setSelectableMovable();
        s->aggiornaPos();
        s->addLabels();
        s->addHandles();
        if (!win->sospendiUndoRedo() && win->undoStack)
            win->undoStack->push(new AddCommand(s, scena, piano, false));
    };
    if (m_tipoMesh == kTriMesh) {
        for (const TipoTryMesh* t : std::as_const(triMesh)) {
            const int* i = t->pointIndices;
            // Points and heights are both read by these indices, so they must fit the shorter of
            // the two lists; other triangles are skipped.
            if (!t->indiciEntro(qMin(vertici.size(), ztry.size())))
                continue;
            segmento(vertici[i[0]], ztry[i[0]], vertici[i[1]], ztry[i[1]]);
            segmento(vertici[i[1]], ztry[i[1]], vertici[i[2]], ztry[i[2]]);
            segmento(vertici[i[0]], ztry[i[0]], vertici[i[2]], ztry[i[2]]);
        }
    } else {
        auto zDi = [](const RigaGridQObject* r, int c) { return c < r->zgrid.size() ? r->zgrid.at(c) : 0.0; };
        // Each row gives its own edges and then those to the next row, so no grid edge is drawn
        // twice: 3 rows of 3 points give 6 + 6 = 12 segments. The last row has no next one.
        for (int r = 0; r < m_rigaGrid.size(); ++r) {
            const RigaGridQObject* riga = m_rigaGrid.at(r);
            for (int c = 0; c + 1 < riga->poly.size(); ++c)
                segmento(riga->poly.at(c), zDi(riga, c), riga->poly.at(c + 1), zDi(riga, c + 1));
            if (r + 1 >= m_rigaGrid.size())
                continue;
            const RigaGridQObject* prossima = m_rigaGrid.at(r + 1);
            for (int c = 0; c < riga->poly.size() && c < prossima->poly.size(); ++c)
                segmento(riga->poly.at(c), zDi(riga, c), prossima->poly.at(c), zDi(prossima, c));
        }
    }
    // Shared edges of neighbouring cells stay as two segments: the compaction of
    // segments is not part of this version.
    qCDebug(logElementi) << "CTipoMeshRec::separaInSegmenti: merging the shared edges is not available yet";
}

// ---- heights -----------------------------------------------------------------------------------

qreal CTipoMeshRec::minZ()
{
    // Lowest point height plus m_meshQuota, without the height of the parent. A mesh with no
    // points returns _MAX_REAL_ unchanged, and maxZ returns its negative, so a minimum above the
    // maximum means there was nothing to measure.
    qreal m = _MAX_REAL_;
    if (m_tipoMesh == kTriMesh) {
        for (double z : std::as_const(ztry))
            m = qMin(m, z + m_meshQuota);
    } else {
        for (const RigaGridQObject* riga : std::as_const(m_rigaGrid))
            for (double z : riga->zgrid)
                m = qMin(m, z + m_meshQuota);
    }
    return m;
}

qreal CTipoMeshRec::maxZ()
{
    qreal m = -_MAX_REAL_;
    if (m_tipoMesh == kTriMesh) {
        for (double z : std::as_const(ztry))
            m = qMax(m, z + m_meshQuota);
    } else {
        for (const RigaGridQObject* riga : std::as_const(m_rigaGrid))
            for (double z : riga->zgrid)
                m = qMax(m, z + m_meshQuota);
    }
    return m;
}

// Adds up the heights along the parents: a floor contributes its own, another element answers with
// its own calcolaQuota and so goes on upwards. A mesh at 0.5 on a floor at 3 gives 3.5; without
// such a parent only m_meshQuota remains.
qreal CTipoMeshRec::calcolaQuota()
{
    QGraphicsItem* padre = parentItem();
    if (auto* piano = dynamic_cast<CTipoLucRec*>(padre))
        return m_meshQuota + piano->getQuotaLuc();
    if (auto* elemento = dynamic_cast<CTipiElementi*>(padre))
        return m_meshQuota + elemento->calcolaQuota();
    return m_meshQuota;
}

// Unlike calcolaQuota, the height of a floor that is the direct parent is not added: the mesh at
// 0.5 on a floor at 3 gives 0.5 here.
qreal CTipoMeshRec::getAbsoluteQuota()
{
    QGraphicsItem* padre = parentItem();
    if (!padre || padre->type() == tipoItem(TYPE_PIANI))
        return m_meshQuota;
    return CTipoObjRec::calcolaQuotaGruppo(padre) + m_meshQuota;
}
