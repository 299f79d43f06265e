// What every face filler of the 3D view does the same way: force the hidden-line
// switches while splitting, express split triangles relative to the frame item,
// gather them in face groups (temporary triangle meshes), hand each triangle to the
// renderer's tables, track the bounds, and turn groups into submeshes.
#ifndef FACCE3D_H
#define FACCE3D_H

#include "core/globaliunit.h"

#include <OgreMesh.h>
#include <OgreVector.h>

#include <QPointF>
#include <QTransform>

class QGraphicsItem;
class MainWindow;
class CTipiElementi;
class CTipoMateriale;
class CTipoMeshRec;
class Ogre3DWin;
struct tipoParteSpli;

namespace facce3d {

// Forces the three hidden-line switches (slab faces, object faces, wall top and
// bottom) on for the lifetime of the object and puts the saved values back after.
class InterruttoriForzati
{
public:
    explicit InterruttoriForzati(MainWindow* win);
    ~InterruttoriForzati();
    InterruttoriForzati(const InterruttoriForzati&) = delete;
    InterruttoriForzati& operator=(const InterruttoriForzati&) = delete;

private:
    MainWindow* m_win;
    bool m_sol = false;
    bool m_obj = false;
    bool m_infSup = false;
};

// The frame item of a filler: the element itself, or the outermost object holding it
// when the filler works inside an object. Vertices are offsets in its frame.
class Riferimento
{
public:
    Riferimento(QGraphicsItem* elemento, bool inOggetto);
    QGraphicsItem* item() const { return m_item; }
    const QTransform& trasformazione() const { return m_trasformazione; }
    // A scene point as a vertex's plan offset: into the frame item, then through
    // the frame item's own transform.
    QPointF offset(const QPointF& scena) const;
    // The inverse: a plan offset back to the scene.
    QPointF scena(const QPointF& offset) const;

private:
    QGraphicsItem* m_item = nullptr;
    QTransform m_trasformazione;
    QTransform m_inversa;
};

// Minimum and maximum of (scene x, elevation, scene y) over the vertices seen.
class Estremi
{
public:
    void allarga(double x, double quota, double y);
    bool vuoto() const;
    // Merges the box with the mesh's bounds (when those are not null) and sets it.
    void applica(Ogre::MeshPtr& mesh) const;

private:
    Ogre::Vector3 m_min{3.4028235e38f, 3.4028235e38f, 3.4028235e38f};
    Ogre::Vector3 m_max{-3.4028235e38f, -3.4028235e38f, -3.4028235e38f};
};

// A temporary triangle mesh for one face group: never shown, placed at (0, 0), off the
// scene but on the floor of `padre` (the element's parent), with `materiale` as its
// starting material. The caller frees it with scartaGruppo.
CTipoMeshRec* nuovoGruppo(MainWindow* win, QGraphicsItem* padre, CTipoMateriale* materiale);
// Removes the group from its scene and destroys it (null is fine).
void scartaGruppo(CTipoMeshRec* gruppo);
// The same for any temporary item a filler made (a base solid, a side mesh).
void scartaTemporaneo(QGraphicsItem* item);

// Appends the three-vertex part to the group: plan offsets through `rif`, elevation
// = `quotaBase` (the filler's own terms, e.g. the floor's elevation) + the part's base
// elevation + the vertex height, the part's texture pairs, sharing vertices when
// `condividi`. The group's material becomes the part's. Widens `estremi` with the
// scene x, the elevation and the scene y. Parts without three vertices are skipped
// (false).
bool aggiungiTriangolo(CTipoMeshRec* gruppo, const tipoParteSpli& parte, const Riferimento& rif,
                       double quotaBase, bool condividi, Estremi& estremi);

// The part as one triangle of the renderer's tables, under its material, in scene
// coordinates with elevation `quotaBase` + the part's base elevation + the vertex height.
void aggiungiZuppa(const tipoParteSpli& parte, double quotaBase);

// Finalises the group (its clip region) and, when it holds a triangle and `visibile`,
// appends its front submesh and, with cast shadows on, its back submesh. True when a
// submesh was added.
bool aggiungiSubMesh(Ogre3DWin* vista, CTipoMeshRec* gruppo, Ogre::MeshPtr& mesh, bool visibile);

// Cast shadows: materials cull back faces and every group gets a back copy.
bool ombreProiettate(const MainWindow* win);

}

#endif // FACCE3D_H
