#include "exchange/dxfimport/conversionemesh.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/utilitytavem.h"
#include "elements/ctipomeshrec.h"
#include "elements/rigagridqobject.h"
#include "elements/tipotrymesh.h"
#include "exchange/dxfimport/contestoimportazione.h"
#include "exchange/dxfimport/elementoimportato.h"
#include "exchange/dxfimport/mappaturaentita.h"
#include "exchange/dxfimport/toqstring.h"
#include "platform/drawingdb/oddbmesh.h"
#include "platform/drawingdb/oddbvertex.h"
#include "styles/cspessorelinee.h"

#include <QPen>

#include <cstdlib>
#include <vector>

namespace {

// Meshes are drawn with this entry of the thickness table, whatever their lineweight.
constexpr int kIndiceSpessoreMesh = 1;
// A face record holds up to four corners; the fourth, when used, makes a second triangle.
constexpr int kAngoliFaccia = 4;

bool entitaVisibile(const OdDbEntity* entita)
{
    return entita->visibility() == OdDb::kVisible;
}

// The pen of every imported mesh: the fixed thickness, the entity's colour.
QPen pennaMeshImportata(const OdDbEntity* entita, MainWindow* window)
{
    QPen penna;
    if (window && window->m_listSpessorePenne.size() > kIndiceSpessoreMesh)
        penna.setWidthF(window->pixelCm() * window->m_listSpessorePenne.at(kIndiceSpessoreMesh)->spessorePixel()
                        / CSpessoreLinee::kPixelCmRiferimento);
    setEntityPen(entita, penna, g_coloreBlocco);
    return penna;
}

// The triangles of one face record added to `mesh`: (0, 1, 2), and (0, 2, 3) when the
// fourth corner is used. Corners are counted from 1, negative where the edge is hidden.
// A record with fewer than three corners, or naming a vertex the mesh does not have,
// adds nothing: false.
bool aggiungiTriangoliFaccia(CTipoMeshRec* mesh, const OdDbFaceRecord* faccia)
{
    int indici[kAngoliFaccia];
    for (int k = 0; k < kAngoliFaccia; ++k)
        indici[k] = std::abs(int(faccia->getVertexAt(k))) - 1;
    const int angoli = indici[kAngoliFaccia - 1] >= 0 ? kAngoliFaccia : kAngoliFaccia - 1;
    for (int k = 0; k < angoli; ++k) {
        if (indici[k] < 0 || indici[k] >= mesh->vertici.size())
            return false;
    }
    auto triangolo = [mesh](int a, int b, int c) {
        auto* t = new TipoTryMesh;
        t->pointIndices[0] = a;
        t->pointIndices[1] = b;
        t->pointIndices[2] = c;
        mesh->triMesh.append(t);
    };
    triangolo(indici[0], indici[1], indici[2]);
    if (angoli == kAngoliFaccia)
        triangolo(indici[0], indici[2], indici[3]);
    return true;
}

// The common last steps of an imported mesh.
void completaMeshImportata(CTipoMeshRec* mesh, const QPen& penna)
{
    mesh->aggiornaPos();
    mesh->createClipRegion();
    mesh->setPen(penna);
    mesh->setSelectableMovable();
    mesh->setZValue(g_zValue);
}

} // namespace

void OdDbPolyFaceMesh_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    convertPolyFaceMesh(entity, target);
}

void OdDbPolygonMesh_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    const OdDbPolygonMeshPtr mesh(entity);
    convertPolygonMesh(mesh.get(), mesh.get(), target);
}

void convertPolyFaceMesh(OdDbEntity* entity, CTipiElementi* target)
{
    const OdDbPolyFaceMeshPtr sorgente(entity);
    if (!entitaVisibile(sorgente.get()))
        return;
    MainWindow* window = finestraImportazione(target);
    auto* mesh = new CTipoMeshRec(genitoreImportazione(target), window, CTipoMeshRec::kTriMesh);

    // The records hold the vertices first; faces are checked against all of them.
    std::vector<OdDbFaceRecordPtr> facce;
    const OdDbObjectIteratorPtr it = sorgente->vertexIterator();
    for (it->start(); !it->done(); it->step()) {
        const OdDbEntityPtr record = it->entity();
        if (const OdDbPolyFaceMeshVertexPtr vertice = OdDbPolyFaceMeshVertex::cast(record.get())) {
            const OdGePoint3d p = vertice->position();
            mesh->vertici.append(puntoScena(p));
            mesh->ztry.append(lunghezzaScena(p.z));
        } else if (const OdDbFaceRecordPtr faccia = OdDbFaceRecord::cast(record.get())) {
            facce.push_back(faccia);
        }
    }

    const QPen penna = pennaMeshImportata(sorgente.get(), window);
    // The mesh takes the colour of its last face; a face whose colour is BYBLOCK keeps
    // the one before. Before any face the mesh has its own (its pen's when BYBLOCK), so
    // that a mesh of BYBLOCK faces still has a colour and a material.
    QColor colore = entityColorRgb(sorgente.get());
    if (!colore.isValid())
        colore = penna.color();
    for (const OdDbFaceRecordPtr& faccia : facce) {
        if (!aggiungiTriangoliFaccia(mesh, faccia.get())) {
            qCWarning(logScambio) << "Polyface mesh" << toQString(sorgente->handle().ascii())
                                  << "face record left out: fewer than three corners or a corner beyond"
                                  << mesh->vertici.size() << "vertices";
            continue;
        }
        const QColor coloreFaccia = entityColorRgb(faccia.get());
        if (coloreFaccia.isValid())
            colore = coloreFaccia;
    }

    mesh->setMateriale(utility::addMaterialIfNotExist(window, colore));
    mesh->setColoreArea(colore);
    completaMeshImportata(mesh, penna);
    mesh->setColorItem(colore);
}

void convertPolygonMesh(OdDbPolygonMesh* mesh, OdDbEntity* penEntity, CTipiElementi* target)
{
    if (!entitaVisibile(penEntity))
        return;
    const int puntiRiga = mesh->nSize();
    if (puntiRiga < 2) {
        // Rows of one point have no cells and cannot be told apart.
        qCWarning(logScambio) << "Polygon mesh" << toQString(mesh->handle().ascii()) << "of N size" << puntiRiga
                              << "left out";
        return;
    }
    MainWindow* window = finestraImportazione(target);
    auto* griglia = new CTipoMeshRec(genitoreImportazione(target), window, CTipoMeshRec::kGridMesh);
    griglia->setNumPartiX(puntiRiga - 1);
    griglia->setNumPartiY(mesh->mSize() - 1);

    // Rows of N points in order; the points of an unfinished last row are not used.
    auto* riga = new RigaGridQObject;
    const OdDbObjectIteratorPtr it = mesh->vertexIterator();
    for (it->start(); !it->done(); it->step()) {
        const OdDbPolygonMeshVertexPtr vertice = OdDbPolygonMeshVertex::cast(it->entity().get());
        if (!vertice)
            continue;
        const OdGePoint3d p = vertice->position();
        riga->poly.append(puntoScena(p));
        riga->zgrid.append(lunghezzaScena(p.z));
        if (riga->poly.size() == puntiRiga) {
            griglia->m_rigaGrid.append(riga);
            riga = new RigaGridQObject;
        }
    }
    delete riga;
    // Closed in M: the first row once more at the end. The grid owns its rows, so it
    // gets a row of its own with the same points. Closure in N is not drawn.
    if (mesh->isMClosed() && !griglia->m_rigaGrid.isEmpty()) {
        auto* chiusura = new RigaGridQObject;
        chiusura->poly = griglia->m_rigaGrid.first()->poly;
        chiusura->zgrid = griglia->m_rigaGrid.first()->zgrid;
        griglia->m_rigaGrid.append(chiusura);
    }

    const QPen penna = pennaMeshImportata(penEntity, window);
    griglia->setMateriale(utility::addMaterialIfNotExist(window, penna.color()));
    completaMeshImportata(griglia, penna);
}
