// Renderer meshes from the geometry copied for one render: one mesh, one geometric model
// and one material per material key of each table. Needs a current renderer device.
#ifndef MESHOSPRAY_H
#define MESHOSPRAY_H

#include "platform/osp/osp.h"
#include "render/istantaneaospray.h"

#include <QList>

#include <array>

// Model centimetres to render metres; the render frame also mirrors the height axis.
constexpr float scalaOspray = 0.01f;

// Each returned model carries one reference owned by the list; the caller releases them.
QList<OSPGeometricModel> buildSoupMeshes(const GeometriaRender& geometria);
QList<OSPGeometricModel> buildIndexedMeshes(const GeometriaRender& geometria);
QList<OSPGeometricModel> buildNormalMeshes(const GeometriaRender& geometria);

enum class TabellaRender { Soup, Indexed, Normals };

// The committed "mesh" of one key of a table, before it gets its model and material;
// null when the key has nothing to show. One reference owned by the caller.
OSPGeometry creaGeometriaMesh(const GeometriaRender& geometria, TabellaRender tabella, int chiave);

// One unit normal per position of the surface (zero where only degenerate triangles meet),
// in the tables' frame.
QList<std::array<float, 3>> computeVertexNormals(const SuperficieOspray& parte);

#endif // MESHOSPRAY_H
