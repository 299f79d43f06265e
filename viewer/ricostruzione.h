#pragma once
#include "nuvola.h"

#include <QString>

namespace pcl {
struct PolygonMesh;
struct PointNormal;
template <typename PointT> class GreedyProjectionTriangulation;
}

// The values of the surface dialog, as the library takes them (angles in radians).
struct ParametriMesh
{
    double kSearch = 0;
    double maximumEdgeLength = 0;
    double multiplier = 0;
    double maximumNearestNeighbors = 0;
    double maximumSurfaceAngle = 0; // degrees, as typed
    double minimumAngle = 0;        // degrees
    double maximumAngle = 0;        // degrees
    bool normalConsistency = false;

    // Why these values cannot give a surface, or empty when they can.
    QString errore() const;
};

constexpr double gradiInRadianti = 0.017453292519943295;

void impostaTriangolazione(pcl::GreedyProjectionTriangulation<pcl::PointNormal> &triangolazione,
                           const ParametriMesh &parametri);
// Normals from the k nearest neighbours, then greedy projection over the points that
// have x, y and z; the mesh keeps the cloud's own coordinates.
void ricostruisciSuperficie(const NuvolaPtr &nuvola, const ParametriMesh &parametri, pcl::PolygonMesh &mesh);
// Writes the OBJ beside its destination first, so a failed write leaves an older file
// whole. Returns false when the file could not be written.
bool salvaObj(const QString &percorso, const pcl::PolygonMesh &mesh);
