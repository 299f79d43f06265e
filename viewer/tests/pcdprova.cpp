/*
 * Generates point lists by formula, without chance, and writes them as PCD files, so a test knows
 * beforehand what the loader should find.
 */
#include "pcdprova.h"

#include <QFile>

#include <pcl/io/pcd_io.h>
#include <pcl/point_cloud.h>
#include <pcl/point_types.h>

#include <cmath>

bool scriviPcd(const QString &percorso, const std::vector<PuntoProva> &punti, bool binario)
{
    pcl::PointCloud<pcl::PointXYZRGB> nuvola;
    for (const PuntoProva &p : punti) {
        pcl::PointXYZRGB q;
        q.x = p.x;
        q.y = p.y;
        q.z = p.z;
        q.r = p.r;
        q.g = p.g;
        q.b = p.b;
        nuvola.push_back(q);
    }
    // Tests pass NaN coordinates; a dense cloud would promise that there are none.
    nuvola.is_dense = false;
    const std::string nome = QFile::encodeName(percorso).toStdString();
    pcl::PCDWriter scrittore;
    return scrittore.write(nome, nuvola, binario) == 0;
}

// Steps y evenly and turns by the golden angle each time. The half step keeps the points off the
// poles: n = 2 gives y = 0.5 and -0.5 before scaling.
std::vector<PuntoProva> sfera(int n, float cx, float cy, float cz, float raggio)
{
    std::vector<PuntoProva> punti;
    const double aureo = M_PI * (3.0 - std::sqrt(5.0));
    for (int i = 0; i < n; ++i) {
        const double y = 1.0 - 2.0 * (i + 0.5) / n;
        const double r = std::sqrt(1.0 - y * y);
        const double t = aureo * i;
        punti.push_back({float(cx + raggio * r * std::cos(t)), float(cy + raggio * y),
                         float(cz + raggio * r * std::sin(t))});
    }
    return punti;
}

// Both ends are included, so passi steps give passi + 1 points a side: 2 makes 27 points. passi
// must be at least 1, since 0 would divide zero by zero.
std::vector<PuntoProva> griglia(const float min[3], const float max[3], int passi)
{
    std::vector<PuntoProva> punti;
    for (int i = 0; i <= passi; ++i)
        for (int j = 0; j <= passi; ++j)
            for (int k = 0; k <= passi; ++k) {
                const float f[3] = {float(i) / passi, float(j) / passi, float(k) / passi};
                punti.push_back({min[0] + f[0] * (max[0] - min[0]), min[1] + f[1] * (max[1] - min[1]),
                                 min[2] + f[2] * (max[2] - min[2])});
            }
    return punti;
}
