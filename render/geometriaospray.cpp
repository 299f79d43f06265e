/*
 * Keeps three process-wide tables of render geometry, filled one piece at a time under a material
 * pointer and emptied together.
 */
#include "render/geometriaospray.h"

TabellaTriangoliOspray ospGeometrySoupByMaterial;
TabellaSuperficiOspray ospGeometryIndexedByMaterial;
TabellaSuperficiOspray ospGeometryNormalsByMaterial;

void appendSoupGeometry(CTipoMateriale* materiale, const TriangoloOspray& triangolo)
{
    // The first piece of a material creates its list; later pieces are added behind it in call
    // order.
    ospGeometrySoupByMaterial[materiale].append(triangolo);
}

void appendIndexedGeometry(CTipoMateriale* materiale, const SuperficieOspray& superficie)
{
    ospGeometryIndexedByMaterial[materiale].append(superficie);
}

void appendNormalGeometry(CTipoMateriale* materiale, const SuperficieOspray& superficie)
{
    ospGeometryNormalsByMaterial[materiale].append(superficie);
}

void clearOspGeometry()
{
    ospGeometrySoupByMaterial.clear();
    ospGeometryIndexedByMaterial.clear();
    ospGeometryNormalsByMaterial.clear();
}
