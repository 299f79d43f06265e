/*
 * Carries split triangles into the 3D view along two paths: into temporary face groups that become
 * submeshes of an Ogre mesh, and straight into the renderer's tables. A group is created off the
 * scene, filled triangle by triangle, closed and turned into submeshes, then discarded. Its
 * vertices are offsets in the frame item, whereas the bounds gathered alongside and the renderer's
 * triangles stay in scene coordinates. The bounds reach the mesh only when they are applied to it.
 */
#include "view3d/facce3d.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "render/geometriaospray.h"
#include "view3d/ogre3dwin.h"
#include "view3d/servizielementi3d.h"
#include "view3d/tipopartespli.h"

#include <OgreAxisAlignedBox.h>

#include <QGraphicsItem>
#include <QDebug>
#include <QGraphicsScene>
#include <QtGlobal>

namespace facce3d {

namespace {


// A part may hold fewer texture pairs than points; a vertex without one gets (0, 0).
QPointF coppiaTexture(const tipoParteSpli& parte, int i)
{
    if (i >= parte.coordTexture.size())
        return {};
    const QVector2D& uv = parte.coordTexture.at(i);
    return {uv.x(), uv.y()};
}

// Only the points are checked, since they are read by index without a fallback; texture pairs and
// heights may be fewer.
bool triangolo(const tipoParteSpli& parte)
{
    return parte.punti.size() == kVerticiTriangolo;
}

double altezza(const tipoParteSpli& parte, int i)
{
    return i < parte.quote.size() ? parte.quote.at(i) : 0;
}

}

// ---- forced switches ------------------------------------------------------------------

InterruttoriForzati::InterruttoriForzati(MainWindow* win) : m_win(win)
{
    if (!m_win)
        return;
    m_sol = m_win->gPOX.SFancheSol;
    m_obj = m_win->gPOX.SFancheObj;
    m_infSup = m_win->gPOX.SFancheInfSupMuri;
    m_win->gPOX.SFancheSol = true;
    m_win->gPOX.SFancheObj = true;
    m_win->gPOX.SFancheInfSupMuri = true;
}

// Nested instances work if destroyed in reverse order: the inner one saves and restores true, the
// outermost brings back the original values.
InterruttoriForzati::~InterruttoriForzati()
{
    if (!m_win)
        return;
    m_win->gPOX.SFancheSol = m_sol;
    m_win->gPOX.SFancheObj = m_obj;
    m_win->gPOX.SFancheInfSupMuri = m_infSup;
}

// ---- frame item -------------------------------------------------------------------------

Riferimento::Riferimento(QGraphicsItem* elemento, bool inOggetto) : m_item(elemento)
{
    if (inOggetto) {
        if (QGraphicsItem* esterno = CTipoObjRec::getTopObject(elemento))
            m_item = esterno;
    }
    if (!m_item)
        return;
    // Copied once, whereas the item's own mapping is asked at every conversion, so the item must
    // stay alive with its transform unchanged meanwhile.
    m_trasformazione = m_item->transform();
    bool invertibile = false;
    // For a singular matrix Qt returns the identity, so scena() then maps the offset without
    // undoing the transform.
    m_inversa = m_trasformazione.inverted(&invertibile);
    if (!invertibile)
        qCWarning(logVista3d) << "facce3d: the frame item's transform cannot be inverted";
}

// mapFromScene() undoes the item's position and transform, and map() puts the transform back. For
// a parentless item at (100, 50) turned 90 degrees by its transform, scene point (110, 50) gives
// offset (10, 0).
QPointF Riferimento::offset(const QPointF& scena) const
{
    return m_item ? m_trasformazione.map(m_item->mapFromScene(scena)) : scena;
}

QPointF Riferimento::scena(const QPointF& offset) const
{
    return m_item ? m_item->mapToScene(m_inversa.map(offset)) : offset;
}

// ---- bounds -------------------------------------------------------------------------------

void Estremi::allarga(double x, double quota, double y)
{
    const Ogre::Vector3 p{float(x), float(quota), float(y)};
    m_min.makeFloor(p);
    m_max.makeCeil(p);
}

// The starting minimum lies above the starting maximum, so this holds until a vertex is seen; a
// single point already counts as not empty.
bool Estremi::vuoto() const
{
    return m_min.x > m_max.x || m_min.y > m_max.y || m_min.z > m_max.z;
}

void Estremi::applica(Ogre::MeshPtr& mesh) const
{
    // No vertex seen: the mesh keeps its bounds (null for a new mesh).
    if (!mesh || vuoto())
        return;
    Ogre::AxisAlignedBox box(m_min, m_max);
    if (!mesh->getBounds().isNull())
        box.merge(mesh->getBounds());
    // With false Ogre adds no padding, so merging repeatedly does not inflate the box.
    mesh->_setBounds(box, false);
}

// ---- face groups --------------------------------------------------------------------------

CTipoMeshRec* nuovoGruppo(MainWindow* win, QGraphicsItem* padre, CTipoMateriale* materiale)
{
    // Off the scene: a group in it tells the scene of every change of its outline, and
    // the first, from no outline, makes the scene repaint everything (the plan view then
    // paints every element again) at each element the 3D view builds.
    auto* gruppo = new CTipoMeshRec(nullptr, win, CTipoMeshRec::kTriMesh);
    gruppo->setPianoFuoriScena(CTipiElementi::getLayer(padre));
    gruppo->setVisible(false);
    gruppo->setPos(0, 0);
    gruppo->setMateriale(materiale);
    return gruppo;
}

void scartaGruppo(CTipoMeshRec* gruppo)
{
    scartaTemporaneo(gruppo);
}

void scartaTemporaneo(QGraphicsItem* item)
{
    if (!item)
        return;
    // Without its parent the item is still in the scene, as a top-level item; removing it there
    // leaves ownership here, and deleting it takes its children too.
    item->setParentItem(nullptr);
    if (QGraphicsScene* scena = item->scene())
        scena->removeItem(item);
    delete item;
}

bool aggiungiTriangolo(CTipoMeshRec* gruppo, const tipoParteSpli& parte, const Riferimento& rif,
                       double quotaBase, bool condividi, Estremi& estremi)
{
    if (!gruppo || !triangolo(parte))
        return false;
    QPointF punti[kVerticiTriangolo];
    qreal quote[kVerticiTriangolo];
    QPointF uv[kVerticiTriangolo];
    for (int i = 0; i < kVerticiTriangolo; ++i) {
        const QPointF& scena = parte.punti.at(i);
        punti[i] = rif.offset(scena);
        // With base 300, part elevation 10 and vertex height 5 this gives 315; a vertex with no
        // height of its own gives 310.
        quote[i] = quotaBase + parte.quota + altezza(parte, i);
        uv[i] = coppiaTexture(parte, i);
        estremi.allarga(scena.x(), quote[i], scena.y());
    }
    // Set again by each triangle, so the last part's material is the one the whole group keeps.
    gruppo->setMateriale(parte.materiale);
    servizielementi3d::addTriangleTexture(gruppo, punti, quote, uv, condividi);
    return true;
}

void aggiungiZuppa(const tipoParteSpli& parte, double quotaBase)
{
    if (!triangolo(parte))
        return;
    TriangoloOspray record;
    for (int i = 0; i < kVerticiTriangolo; ++i) {
        const QPointF& p = parte.punti.at(i);
        // Vertex i fills three consecutive coordinates and two texture values: vertex 2 takes
        // slots 6 to 8 and 4 to 5.
        record.vertici[size_t(3 * i)] = float(p.x());
        record.vertici[size_t(3 * i + 1)] = float(quotaBase + parte.quota + altezza(parte, i));
        record.vertici[size_t(3 * i + 2)] = float(p.y());
        const QPointF uv = coppiaTexture(parte, i);
        record.coordTexture[size_t(2 * i)] = float(uv.x());
        record.coordTexture[size_t(2 * i + 1)] = float(uv.y());
    }
    appendSoupGeometry(parte.materiale, record);
}

bool aggiungiSubMesh(Ogre3DWin* vista, CTipoMeshRec* gruppo, Ogre::MeshPtr& mesh, bool visibile)
{
    if (!gruppo)
        return false;
    // Done before the visibility test, so hidden or empty groups get their clip region as well.
    gruppo->createClipRegion();
    if (!visibile || gruppo->triMesh.isEmpty() || !mesh)
        return false;
    if (!vista) {
        qCWarning(logVista3d) << "facce3d: no 3D view to build the submesh in";
        return false;
    }
    // Success is judged by the submesh count, so a call that appended nothing yields false.
    const unsigned short prima = mesh->getNumSubMeshes();
    vista->createSubMesh(gruppo, mesh, true);
    if (ombreProiettate(vista->getMainWindow()))
        vista->createSubMesh(gruppo, mesh, false);
    return mesh->getNumSubMeshes() > prima;
}

bool ombreProiettate(const MainWindow* win)
{
    return win && win->gPOG.proiettaOmbre3D;
}

}
