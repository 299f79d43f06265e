#include "exchange/ifc/odgiconveyorgeometrydumper.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "elements/ctipomeshrec.h"

OdGiConveyorGeometryDumper::OdGiConveyorGeometryDumper(MainWindow* window) : m_window(window) {}

void OdGiConveyorGeometryDumper::shellProc(int numVertices, const OdGePoint3d* vertexList, int faceListSize,
                                           const int* faceList)
{
    m_inizioShell = true;
    CTipoMeshRec* prima = m_meshCorrente;
    OdGiGeometrySimplifier::shellProc(numVertices, vertexList, faceListSize, faceList);
    // This shell started a mesh: it ends with the shell.
    if (!m_inizioShell && m_meshCorrente && m_meshCorrente != prima)
        completaMesh(m_meshCorrente);
}

void OdGiConveyorGeometryDumper::polygonOut(int numPoints, const OdGePoint3d* vertexList, const OdGeVector3d*)
{
    if (numPoints != 3 || !vertexList || !m_window)
        return;
    if (m_inizioShell) {
        CTipoLucRec* piano = m_window->currentLayer();
        if (!piano)
            return;
        m_meshCorrente = new CTipoMeshRec(piano, m_window, CTipoMeshRec::kTriMesh);
        m_meshCorrente->setColorItem(m_window->coloreAttuale);
        m_meshes.append(m_meshCorrente);
        m_inizioShell = false;
    }
    if (!m_meshCorrente)
        return;
    // The model's y points north, the plan's south: y changes sign. The corners keep
    // their order: the 3D view takes a plan point (x, y) at height h as (x, h, y), so the
    // model's frame reaches it turned, not mirrored, and a face looks outward as it did.
    QPointF p[3];
    qreal z[3];
    for (int k = 0; k < 3; ++k) {
        p[k] = QPointF(vertexList[k].x * kCentimetriPerMetro, -vertexList[k].y * kCentimetriPerMetro);
        z[k] = vertexList[k].z * kCentimetriPerMetro;
    }
    CTipoMeshRec::addTriangle(m_meshCorrente, p[0], p[1], p[2], z[0], z[1], z[2], p[0], p[1], p[2], false);
}

void OdGiConveyorGeometryDumper::completaMesh(CTipoMeshRec* mesh)
{
    const QColor colore = m_window->coloreAttuale;
    mesh->setColorItem(colore);
    mesh->setMateriale(utility::addMaterialIfNotExist(m_window, colore, nullptr));
    mesh->setBordiVisibili(false);
    mesh->setReticoloVisibile(true);
    mesh->aggiornaPos();
    mesh->setSelectableMovable();
    mesh->createClipRegion();
    mesh->addLabels();
    mesh->add3D();
}
