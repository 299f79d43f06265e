// The photorealistic renderer's geometry, gathered per material while the 3D view
// builds its meshes: single triangles ("soup"), indexed surfaces, and indexed surfaces
// rendered with vertex normals. The render reads them; a rebuild of the 3D model
// empties them first.
#ifndef GEOMETRIAOSPRAY_H
#define GEOMETRIAOSPRAY_H

#include <QHash>
#include <QList>

#include <array>

class CTipoMateriale;

// One triangle in scene coordinates: vertices as (x, elevation, y), and their
// texture coordinate pairs.
struct TriangoloOspray {
    std::array<float, 9> vertici{};
    std::array<float, 6> coordTexture{};
};

// An indexed surface: positions (x, elevation, y), one texture pair per vertex, and
// three vertex indices per triangle.
struct SuperficieOspray {
    QList<float> vertici;
    QList<float> coordTexture;
    QList<int> indici;
};

// The tables, keyed by material (a null material is a key like any other).
using TabellaTriangoliOspray = QHash<CTipoMateriale*, QList<TriangoloOspray>>;
using TabellaSuperficiOspray = QHash<CTipoMateriale*, QList<SuperficieOspray>>;

extern TabellaTriangoliOspray ospGeometrySoupByMaterial;
extern TabellaSuperficiOspray ospGeometryIndexedByMaterial;
extern TabellaSuperficiOspray ospGeometryNormalsByMaterial;

void appendSoupGeometry(CTipoMateriale* materiale, const TriangoloOspray& triangolo);
void appendIndexedGeometry(CTipoMateriale* materiale, const SuperficieOspray& superficie);
void appendNormalGeometry(CTipoMateriale* materiale, const SuperficieOspray& superficie);
void clearOspGeometry();

#endif // GEOMETRIAOSPRAY_H
