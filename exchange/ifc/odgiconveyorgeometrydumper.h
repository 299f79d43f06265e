// The geometry sink of the IFC import: every shell the vectorisation delivers becomes
// one triangle mesh on the current floor, coloured by the window's current colour
// (which the view's traits hook sets for each entity) and given a material of it.
#ifndef ODGICONVEYORGEOMETRYDUMPER_H
#define ODGICONVEYORGEOMETRYDUMPER_H

#include "core/globaliunit.h"
#include "platform/ifc/odgiifc.h"

#include <QList>

class CTipoMeshRec;
class MainWindow;

class OdGiConveyorGeometryDumper : public OdGiGeometrySimplifier
{
public:
    explicit OdGiConveyorGeometryDumper(MainWindow* window);

    void shellProc(int numVertices, const OdGePoint3d* vertexList, int faceListSize, const int* faceList) override;
    // Triangles only: other polygons, lines and points make no element.
    void polygonOut(int numPoints, const OdGePoint3d* vertexList, const OdGeVector3d* normal) override;

    // The meshes made so far, in order.
    const QList<CTipoMeshRec*>& meshes() const { return m_meshes; }

    // Metres of the model to the program's centimetres.
    static constexpr double kCentimetriPerMetro = 100.0;

private:
    void completaMesh(CTipoMeshRec* mesh);

    MainWindow* m_window;
    // Set when a shell begins; cleared when its first triangle has made a mesh.
    bool m_inizioShell = false;
    CTipoMeshRec* m_meshCorrente = nullptr;
    QList<CTipoMeshRec*> m_meshes;
};

#endif // ODGICONVEYORGEOMETRYDUMPER_H
