// Meshes of a drawing become the program's meshes: a polyface mesh a triangle mesh, a
// polygon mesh a grid of rows. Neither takes a lineweight or a line type: they are drawn
// with the second thickness of the window's table.
#ifndef CONVERSIONEMESH_H
#define CONVERSIONEMESH_H

#include "exchange/dxfimport/oddbentity_dumper.h"

class OdDbPolygonMesh;

class OdDbPolyFaceMesh_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

class OdDbPolygonMesh_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

// One triangle mesh under `target` for a visible polyface mesh, coloured as its last
// face record. Face records with fewer than three corners or corners beyond the
// vertices are left out.
void convertPolyFaceMesh(OdDbEntity* entity, CTipiElementi* target);
// One grid mesh under `target` for a polygon mesh whose rows have at least two points;
// the pen and material come from `penEntity`, which must be visible.
void convertPolygonMesh(OdDbPolygonMesh* mesh, OdDbEntity* penEntity, CTipiElementi* target);

#endif // CONVERSIONEMESH_H
