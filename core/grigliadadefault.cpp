#include "core/grigliadadefault.h"

#include "app/mainwindow.h"
#include "elements/ctipomeshrec.h"
#include "elements/rigagridqobject.h"

CTipoMeshRec* grigliaDaDefault::nuova(MainWindow* win, QGraphicsItem* piano)
{
    auto* mesh = win->m_defaultMesh ? new CTipoMeshRec(win->m_defaultMesh, piano)
                                    : new CTipoMeshRec(piano, win, CTipoMeshRec::kGridMesh);
    qDeleteAll(mesh->m_rigaGrid);
    mesh->m_rigaGrid.clear();
    qDeleteAll(mesh->triMesh);
    mesh->triMesh.clear();
    mesh->vertici.clear();
    mesh->ztry.clear();
    mesh->uv.clear();
    mesh->m_tipoMesh = CTipoMeshRec::kGridMesh;
    return mesh;
}
