/*
 * Turns a point cloud into a triangle mesh and writes it as OBJ. ricostruisciSuperficie copies the
 * finite points, estimates their normals, joins the two and runs the greedy projection that
 * impostaTriangolazione has set up; salvaObj then takes the mesh to disk through a temporary file.
 * The reconstruction does not check its parameters, so the caller must ask errore() first.
 */
#include "ricostruzione.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <pcl/common/io.h>
#include <pcl/features/normal_3d.h>
#include <pcl/io/obj_io.h>
#include <pcl/point_cloud.h>
#include <pcl/point_types.h>
#include <pcl/search/kdtree.h>
#include <pcl/surface/gp3.h>

#include <cmath>
#include <cstdio>

namespace {
constexpr unsigned precisioneObj = 5;
constexpr double angoloPiatto = 180.0;

// Gives tr() the MainWindow context, so these messages are looked up among the window's
// translations.
struct TestiMesh {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
} // namespace

// Returns the first message that applies, so the order of the checks decides what the user reads.
// The comparisons on doubles are negated so that NaN, which compares false, is refused too.
QString ParametriMesh::errore() const
{
    // Tested after the same cut to int that the reconstruction applies: 0.9 becomes 0 and is
    // refused, 1.7 passes as 1.
    if (int(kSearch) < 1)
        return TestiMesh::tr("Il numero di vicini deve essere almeno 1.");
    if (!(maximumEdgeLength > 0))
        return TestiMesh::tr("La lunghezza massima dei lati deve essere maggiore di zero.");
    if (!(multiplier > 0))
        return TestiMesh::tr("Il moltiplicatore della distanza deve essere maggiore di zero.");
    if (int(maximumNearestNeighbors) < 1)
        return TestiMesh::tr("Il numero massimo di vicini deve essere almeno 1.");
    for (double angolo : {maximumSurfaceAngle, minimumAngle, maximumAngle})
        if (!(angolo >= 0 && angolo <= angoloPiatto))
            return TestiMesh::tr("Gli angoli devono essere compresi tra 0 e 180 gradi.");
    // Equal angles are refused as well: 90 and 90 leave no range.
    if (!(minimumAngle < maximumAngle))
        return TestiMesh::tr("L'angolo minimo deve essere minore dell'angolo massimo.");
    return QString();
}

// The one place where degrees become radians: 45 goes in as about 0.785. Converting earlier as
// well would shrink the angles twice.
void impostaTriangolazione(pcl::GreedyProjectionTriangulation<pcl::PointNormal> &gp3, const ParametriMesh &p)
{
    gp3.setSearchRadius(p.maximumEdgeLength);
    gp3.setMu(p.multiplier);
    gp3.setMaximumNearestNeighbors(int(p.maximumNearestNeighbors));
    gp3.setMaximumSurfaceAngle(p.maximumSurfaceAngle * gradiInRadianti);
    gp3.setMinimumAngle(p.minimumAngle * gradiInRadianti);
    gp3.setMaximumAngle(p.maximumAngle * gradiInRadianti);
    gp3.setNormalConsistency(p.normalConsistency);
}

// The cloud pointer must not be null, since it is dereferenced at once; a cloud without finite
// points gives an empty mesh.
void ricostruisciSuperficie(const NuvolaPtr &nuvola, const ParametriMesh &p, pcl::PolygonMesh &mesh)
{
    pcl::PointCloud<pcl::PointXYZ>::Ptr posizioni(new pcl::PointCloud<pcl::PointXYZ>);
    posizioni->reserve(nuvola->size());
    // A point without a position has no neighbours: the search trees cannot take it.
    for (const pcl::PointXYZRGB &q : *nuvola)
        if (std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z))
            posizioni->push_back(pcl::PointXYZ(q.x, q.y, q.z));
    posizioni->width = std::uint32_t(posizioni->size());
    posizioni->height = 1;
    // Clears what an earlier run left, so the caller can take empty polygons to mean no surface.
    mesh = pcl::PolygonMesh();
    if (posizioni->empty())
        return;

    pcl::search::KdTree<pcl::PointXYZ>::Ptr albero(new pcl::search::KdTree<pcl::PointXYZ>(true));
    albero->setInputCloud(posizioni);
    pcl::NormalEstimation<pcl::PointXYZ, pcl::Normal> stima;
    pcl::PointCloud<pcl::Normal>::Ptr normali(new pcl::PointCloud<pcl::Normal>);
    stima.setInputCloud(posizioni);
    stima.setSearchMethod(albero);
    // The points are searched in their own cloud, so k counts the point itself.
    stima.setKSearch(int(p.kSearch));
    stima.compute(*normali);

    pcl::PointCloud<pcl::PointNormal>::Ptr conNormali(new pcl::PointCloud<pcl::PointNormal>);
    // Joins by index: the normals come in the order of the positions, one for each.
    pcl::concatenateFields(*posizioni, *normali, *conNormali);
    // The triangulation searches points with normals, so the first tree, built on bare positions,
    // cannot serve it.
    pcl::search::KdTree<pcl::PointNormal>::Ptr albero2(new pcl::search::KdTree<pcl::PointNormal>(true));
    albero2->setInputCloud(conNormali);

    pcl::GreedyProjectionTriangulation<pcl::PointNormal> gp3;
    impostaTriangolazione(gp3, p);
    gp3.setInputCloud(conNormali);
    gp3.setSearchMethod(albero2);
    gp3.reconstruct(mesh);
}

bool salvaObj(const QString &percorso, const pcl::PolygonMesh &mesh)
{
    const QFileInfo destinazione(percorso);
    // The same folder keeps the later rename within one file system. Until auto-remove is switched
    // off, an early return deletes this file.
    QTemporaryFile temporaneo(destinazione.absolutePath() + QStringLiteral("/.nubilo_XXXXXX.obj"));
    if (!temporaneo.open())
        return false;
    // QTemporaryFile creates its file for the owner alone, and the rename would carry that over to
    // the saved OBJ.
    temporaneo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                              | QFileDevice::ReadOther);
    const QByteArray provvisorio = QFile::encodeName(temporaneo.fileName());
    temporaneo.close();
    if (pcl::io::saveOBJFile(provvisorio.toStdString(), mesh, precisioneObj) != 0)
        return false;
    // The writer reports no short write: an empty result is a failed one.
    if (QFileInfo(temporaneo.fileName()).size() == 0)
        return false;
    // On POSIX this replaces an existing file in one step, where QFile::rename refuses an existing
    // target.
    if (std::rename(provvisorio.constData(), QFile::encodeName(destinazione.absoluteFilePath()).constData()) != 0)
        return false;
    temporaneo.setAutoRemove(false);
    return true;
}
