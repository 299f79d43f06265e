// The toolbox's grid meshes: a profile swept along a path drawn in an upright plane, and
// the steps by which a generator opens, fills and finishes a grid mesh.
#include "core/utilitytavem.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globalrecords.h"
#include "core/grigliadadefault.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"

#include <QDebug>
#include <QGraphicsScene>

#include <cmath>

namespace {
// Each new mesh is stacked this much above the highest element.
constexpr qreal kPassoZMesh = 0.1;
// Edge directions closer than this in both components count as parallel.
constexpr qreal kDirezioniParallele = 1e-8;
constexpr int kMinimoVerticiPercorso = 2;

// An edge of the path in its upright plane: direction and height factor, all 0 for an
// edge of no length.
struct LatoPercorso {
    tPunto da, a;
    qreal cx = 0, cy = 0, h = 0;
};

LatoPercorso latoTra(const tPunto& da, const tPunto& a)
{
    LatoPercorso lato;
    lato.da = da;
    lato.a = a;
    const qreal d = std::hypot(a.x - da.x, a.y - da.y);
    if (d > 0) {
        lato.cx = (a.x - da.x) / d;
        lato.cy = (a.y - da.y) / d;
        lato.h = 1;
    }
    return lato;
}

// The profile point (pa, pb) placed at q on the edge: pa square to the edge in the
// plane, to its right, pb square to the plane.
tPunto sezione(const LatoPercorso& lato, const tPunto& q, const QPointF& ab)
{
    tPunto p;
    p.x = q.x + ab.x() * lato.cy;
    p.y = q.y - ab.x() * lato.cx;
    p.z = ab.y() * lato.h;
    return p;
}

bool latiParalleli(const LatoPercorso& a, const LatoPercorso& b)
{
    return std::abs(a.cx - b.cx) < kDirezioniParallele && std::abs(a.cy - b.cy) < kDirezioniParallele;
}

// The ring where edge `entra` ends and edge `esce` starts: each profile point at the
// meeting of its two offset lines, or on the first edge when they do not meet.
QVector<tPunto> anelloMitra(const LatoPercorso& entra, const LatoPercorso& esce, const QPolygonF& profilo)
{
    QVector<tPunto> anello;
    anello.reserve(profilo.size());
    const bool paralleli = latiParalleli(entra, esce);
    for (const QPointF& ab : profilo) {
        const tPunto sulPrimo = sezione(entra, entra.a, ab);
        tPunto punto = sulPrimo;
        if (!paralleli
            && !TrovaIntersezione(sezione(entra, entra.da, ab), sulPrimo, sezione(esce, esce.da, ab),
                                  sezione(esce, esce.a, ab), punto))
            punto = sulPrimo;
        anello.append(punto);
    }
    return anello;
}

QVector<tPunto> anelloDritto(const LatoPercorso& lato, const tPunto& q, const QPolygonF& profilo)
{
    QVector<tPunto> anello;
    anello.reserve(profilo.size());
    for (const QPointF& ab : profilo)
        anello.append(sezione(lato, q, ab));
    return anello;
}

bool dentroGriglia(const CTipoMeshRec* mesh, int col, int riga, const char* dove)
{
    const bool dentro = mesh && riga >= 0 && riga < mesh->m_rigaGrid.size() && mesh->m_rigaGrid.at(riga) && col >= 0
                        && col < mesh->m_rigaGrid.at(riga)->poly.size() && col < mesh->m_rigaGrid.at(riga)->zgrid.size();
    if (!dentro)
        qCWarning(logCore) << dove << ": vertex" << col << riga << "is outside the grid; nothing done";
    return dentro;
}

void impilaSopra(CTipoMeshRec* mesh)
{
    auto* scena = mesh->scene() ? dynamic_cast<Scene*>(mesh->scene()) : nullptr;
    if (!scena)
        return;
    scena->setzValueMassimo(scena->zValueMassimo() + kPassoZMesh);
    mesh->setZValue(scena->zValueMassimo());
}
}

CTipoMeshRec* utility::CreaTubaggioVerticale(QPolygonF polyToExtrude, CTipoSolSpezRec* slabPath, MainWindow* win,
                                             bool smussaMesh)
{
    if (!slabPath || !win || !win->currentLayer()) {
        qCWarning(logCore) << "CreaTubaggioVerticale: no path, window or current floor; nothing swept";
        return nullptr;
    }
    const QPolygonF percorso = slabPath->polygon();
    if (percorso.size() < kMinimoVerticiPercorso) {
        alertMessage(tr("Il percorso deve avere almeno 2 vertici."));
        return nullptr;
    }
    if (polyToExtrude.isEmpty() || polyToExtrude.size() > kMaxPunti) {
        alertMessage(tr("Il profilo deve avere da 1 a %1 punti.").arg(kMaxPunti));
        return nullptr;
    }
    // A closed profile is swept without its repeated point, which comes back as the
    // last column.
    const bool profiloChiuso = polyToExtrude.isClosed();
    QPolygonF profilo;
    const qsizetype punti = profiloChiuso && polyToExtrude.size() > 1 ? polyToExtrude.size() - 1 : polyToExtrude.size();
    for (qsizetype i = 0; i < punti; ++i)
        profilo.append(QPointF(polyToExtrude.at(i).x(), -polyToExtrude.at(i).y()));

    // The path read upright: y points up.
    const int n = int(percorso.size());
    QVector<tPunto> p(n);
    for (int k = 0; k < n; ++k) {
        p[k].x = percorso.at(k).x();
        p[k].y = -percorso.at(k).y();
    }
    const bool chiuso = slabPath->chiuso();
    QVector<QVector<tPunto>> anelli;
    const LatoPercorso chiusura = latoTra(p.at(n - 1), p.at(0));
    const LatoPercorso primo = latoTra(p.at(0), p.at(1));
    anelli.append(chiuso ? anelloMitra(chiusura, primo, profilo) : anelloDritto(primo, p.at(0), profilo));
    for (int k = 1; k < n - 1; ++k)
        anelli.append(anelloMitra(latoTra(p.at(k - 1), p.at(k)), latoTra(p.at(k), p.at(k + 1)), profilo));
    const LatoPercorso ultimo = latoTra(p.at(n - 2), p.at(n - 1));
    anelli.append(chiuso ? anelloMitra(ultimo, chiusura, profilo) : anelloDritto(ultimo, p.at(n - 1), profilo));
    if (chiuso)
        anelli.append(anelloMitra(chiusura, primo, profilo));

    CTipoLucRec* piano = win->currentLayer();
    // The default's own geometry, if it has any, is not part of the sweep.
    auto* mesh = grigliaDaDefault::nuova(win, piano);
    mesh->smussaSuperficie = smussaMesh;
    for (const QVector<tPunto>& anello : std::as_const(anelli)) {
        auto* riga = new RigaGridQObject;
        for (const tPunto& t : anello) {
            // Plan x along the path, plan y across its plane, height the upright coordinate.
            riga->poly.append(QPointF(t.x, t.z));
            riga->zgrid.append(t.y);
        }
        if (profiloChiuso && !anello.isEmpty()) {
            riga->poly.append(riga->poly.first());
            riga->zgrid.append(riga->zgrid.first());
        }
        mesh->m_rigaGrid.append(riga);
    }
    mesh->numPartiY = int(mesh->m_rigaGrid.size());
    mesh->numPartiX = int(profilo.size()) + (profiloChiuso ? 1 : 0);
    mesh->setPos(slabPath->pos().x(), 0);
    mesh->m_meshQuota = -slabPath->pos().y();
    mesh->setMyDocument(win);
    mesh->addHandles();
    mesh->createClipRegion();
    impilaSopra(mesh);
    mesh->setIndexFill(0, bitmap);
    if (m_ogreApp)
        m_ogreApp->addGridmesh(mesh);
    mesh->setSelectableMovable();
    return mesh;
}

void utility::initMesh(CTipoMeshRec* mesh, const qreal quota, const int nodix, const int nodiy, const int size)
{
    if (!mesh || nodiy < 0 || size < 0) {
        qCWarning(logCore) << "initMesh: no mesh or a negative size; nothing done";
        return;
    }
    if (auto* scena = dynamic_cast<Scene*>(mesh->scene()))
        mesh->setMyDocument(scena->mainWin());
    mesh->m_meshQuota = quota;
    mesh->m_tipoMesh = CTipoMeshRec::kGridMesh;
    mesh->numPartiX = nodix;
    mesh->numPartiY = nodiy;
    // Rows from an earlier use would leave a grid larger than the one asked for.
    qDeleteAll(mesh->m_rigaGrid);
    mesh->m_rigaGrid.clear();
    for (int r = 0; r < nodiy; ++r) {
        auto* riga = new RigaGridQObject;
        riga->poly = QPolygonF(size, QPointF(0, 0));
        riga->zgrid = QList<double>(size, 0.0);
        mesh->m_rigaGrid.append(riga);
    }
}

void utility::closeMesh(CTipoMeshRec* mesh)
{
    if (!mesh)
        return;
    mesh->addHandles();
    mesh->createClipRegion();
    impilaSopra(mesh);
    mesh->setBordiVisibili(false);
    mesh->setSelectableMovable();
}

void utility::setElementMesh(CTipoMeshRec* mesh, int col, int riga, QPointF pAdd, qreal zeta)
{
    if (!dentroGriglia(mesh, col, riga, "setElementMesh"))
        return;
    RigaGridQObject* r = mesh->m_rigaGrid.at(riga);
    r->poly[col] = pAdd;
    r->zgrid[col] = zeta;
}

QPointF utility::getElementMesh(CTipoMeshRec* mesh, int col, int riga, qreal& zeta)
{
    if (!dentroGriglia(mesh, col, riga, "getElementMesh")) {
        zeta = 0;
        return QPointF(0, 0);
    }
    const RigaGridQObject* r = mesh->m_rigaGrid.at(riga);
    zeta = r->zgrid.at(col);
    return r->poly.at(col);
}
