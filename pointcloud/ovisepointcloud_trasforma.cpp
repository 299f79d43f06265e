// The point group's transforms, region filter and grid thinning.
#include "pointcloud/ovisepointcloud.h"

#include "core/ctipolucrec.h"
#include "core/globalrecords.h"
#include "core/utilitytavem.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/lognuvole.h"

#include <OgreMatrix3.h>
#include <OgreMesh.h>
#include <OgreVector.h>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr float kSogliaTrasla = 1e-5f;
constexpr float kSogliaScala = 1e-5f;
constexpr double kGradiRadianti = 0.017453292;
// Pending events are let through this often while thinning, so that the windows repaint.
constexpr quint64 kPassoEventi = 10000;

bool unitario(float s)
{
    return std::fabs(s - 1.0f) <= kSogliaScala * std::min(std::fabs(s), 1.0f);
}

// A thinning cell: the truncated quotients of the three coordinates.
struct Cella {
    qint64 x, y, z;
    bool operator==(const Cella& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator<(const Cella& o) const
    {
        if (x != o.x)
            return x < o.x;
        if (y != o.y)
            return y < o.y;
        return z < o.z;
    }
};

// A point to thin: its cell and its index; ordered by cell, then by index.
struct VoceCella {
    Cella cella;
    quint64 indice;
    bool operator<(const VoceCella& o) const
    {
        if (!(cella == o.cella))
            return cella < o.cella;
        return indice < o.indice;
    }
};

qint64 indiceCella(float v, double cella)
{
    return qint64(std::trunc(double(v) / cella));
}

// Moves every valid point of the group, and the centre of the cloud that owns it, through
// `mappa`.
template <class Mappa>
void mappaPunti(float* punti, quint64 conta, const BitArray& validi, CTipoCloudRec* cloud, Mappa mappa)
{
    for (quint64 i = 0; i < conta; ++i) {
        if (qint64(i) >= validi.size() || !validi.testUnchecked(qint32(i)))
            continue;
        float* p = &punti[i * 3];
        const Ogre::Vector3 q = mappa(Ogre::Vector3(p[0], p[1], p[2]));
        p[0] = q.x;
        p[1] = q.y;
        p[2] = q.z;
    }
    if (cloud) {
        float x, y, z;
        cloud->centro(x, y, z);
        const Ogre::Vector3 q = mappa(Ogre::Vector3(x, y, z));
        cloud->setCentro(q.x, q.y, q.z);
    }
}

} // namespace

double OViSEPointcloud::quotaBaseOwner() const
{
    if (!m_itemCloud)
        return 0;
    CTipoLucRec* piano = m_itemCloud->getLayerCloud();
    return m_itemCloud->quotaRIferimento() + (piano ? piano->getQuotaLuc() : 0);
}

bool OViSEPointcloud::dentroRegioni(const QVector<poly3D>& regions, quint64 i, double quotaBase) const
{
    const float* p = &m_points[i * 3];
    const Ogre::Vector3 punto(p[0], float(p[1] + quotaBase), p[2]);
    return utility::isPointInsidePolygons(regions, punto);
}

void OViSEPointcloud::mostra(const std::vector<float>& points, const std::vector<quint32>& colours)
{
    if (!m_mesh || !m_mesh->sharedVertexData)
        return;
    const quint64 n = points.size() / 3;
    caricaBuffer(points.data(), m_colours ? colours.data() : nullptr, n, n);
    m_mesh->sharedVertexData->vertexCount = size_t(n);
}

quint64 OViSEPointcloud::filtraPunti(const QVector<poly3D>& regions, bool outside)
{
    // Without a mesh (a window without the 3D view) the flags and the count are still
    // what the plan and the compaction go by; only the upload is skipped.
    const bool mostrare = m_mesh && m_mesh->sharedVertexData;
    const double base = quotaBaseOwner();
    std::vector<float> posizioni;
    std::vector<quint32> colori;
    quint64 n = 0;
    for (quint64 i = 0; i < m_pointCount; ++i) {
        const bool dentro = dentroRegioni(regions, i, base);
        if (dentro == outside) {
            m_flags.clear(qint32(i));
            continue;
        }
        m_flags.set(qint32(i));
        ++n;
        if (!mostrare)
            continue;
        posizioni.insert(posizioni.end(), &m_points[i * 3], &m_points[i * 3 + 3]);
        if (m_colours)
            colori.push_back(m_colours[i]);
    }
    if (mostrare)
        mostra(posizioni, colori);
    return n;
}

quint64 OViSEPointcloud::riduciPunti(double cell, const QVector<poly3D>& regions, bool outside)
{
    // Without a positive cell there is no grid: every point stays.
    const bool senzaGriglia = !(cell > 0);
    const double base = quotaBaseOwner();
    // Without a mesh nothing is shown: only the flags and the count are wanted.
    const bool mostrare = m_mesh && m_mesh->sharedVertexData;
    std::vector<float> posizioni;
    std::vector<quint32> colori;
    quint64 n = 0;
    auto aggiungi = [&](quint64 i) {
        ++n;
        if (!mostrare)
            return;
        posizioni.insert(posizioni.end(), &m_points[i * 3], &m_points[i * 3 + 3]);
        if (m_colours)
            colori.push_back(m_colours[i]);
    };
    // The points to thin with their cells, sorted once by cell (x, then y, then z) and
    // within a cell by their order: each cell is then walked as the points come.
    std::vector<VoceCella> daRidurre;
    for (quint64 c = 0; c < m_pointCount; ++c) {
        if (c % kPassoEventi == 0)
            QCoreApplication::processEvents();
        const float* p = &m_points[c * 3];
        const bool dentro = regions.isEmpty() ? false : dentroRegioni(regions, c, base);
        if (senzaGriglia || dentro != outside) {
            m_flags.set(qint32(c));
            aggiungi(c);
            continue;
        }
        m_flags.clear(qint32(c));
        daRidurre.push_back({{indiceCella(p[0], cell), indiceCella(p[1], cell), indiceCella(p[2], cell)}, c});
    }
    std::sort(daRidurre.begin(), daRidurre.end());
    for (size_t inizio = 0; inizio < daRidurre.size();) {
        // The first point of a cell is its representative; a later one farther than the
        // cell from it takes its place, the replaced one keeping its flag.
        quint64 rappresentante = daRidurre[inizio].indice;
        m_flags.set(qint32(rappresentante));
        size_t k = inizio + 1;
        for (; k < daRidurre.size() && daRidurre[k].cella == daRidurre[inizio].cella; ++k) {
            const float* p = &m_points[daRidurre[k].indice * 3];
            const float* r = &m_points[rappresentante * 3];
            const double dx = double(p[0]) - r[0], dy = double(p[1]) - r[1], dz = double(p[2]) - r[2];
            if (std::sqrt(dx * dx + dy * dy + dz * dz) > cell) {
                rappresentante = daRidurre[k].indice;
                m_flags.set(qint32(rappresentante));
            }
        }
        aggiungi(rappresentante);
        inizio = k;
    }
    qCDebug(logNuvole) << "riduzione:" << n << m_pointCount;
    if (mostrare)
        mostra(posizioni, colori);
    return n;
}

void OViSEPointcloud::trasla(float dx, float dy, float dz, bool update3D)
{
    if (std::fabs(dx) <= kSogliaTrasla && std::fabs(dy) <= kSogliaTrasla && std::fabs(dz) <= kSogliaTrasla)
        return;
    for (quint64 i = 0; i < m_pointCount; ++i) {
        if (qint64(i) >= m_flags.size() || !m_flags.testUnchecked(qint32(i)))
            continue;
        m_points[i * 3] += dx;
        m_points[i * 3 + 1] += dy;
        m_points[i * 3 + 2] += dz;
    }
    if (m_itemCloud) {
        float x, y, z;
        m_itemCloud->centro(x, y, z);
        m_itemCloud->setCentro(x + dx, y + dy, z + dz);
        if (update3D)
            m_itemCloud->update3D();
    }
}

void OViSEPointcloud::ruota(const Ogre::Vector3& centre, float degX, float degY, float degZ)
{
    Ogre::Matrix3 rx, ry, rz;
    rx.FromAngleAxis(Ogre::Vector3::UNIT_X, Ogre::Radian(float(degX * kGradiRadianti)));
    ry.FromAngleAxis(Ogre::Vector3::UNIT_Y, Ogre::Radian(float(degY * kGradiRadianti)));
    rz.FromAngleAxis(Ogre::Vector3::UNIT_Z, Ogre::Radian(float(degZ * kGradiRadianti)));
    const Ogre::Matrix3 r = rz * ry * rx;
    mappaPunti(m_points, m_pointCount, m_flags, m_itemCloud,
               [&](const Ogre::Vector3& p) { return centre + r * (p - centre); });
}

void OViSEPointcloud::ruotaVerticale(const Ogre::Vector3& centre, double deg, CTipoCloudRec* cloud, bool relative)
{
    if (!relative && cloud)
        deg -= cloud->rotazioneZ();
    ruota(centre, 0, float(deg), 0);
}

void OViSEPointcloud::scala(const Ogre::Vector3& centre, float sx, float sy, float sz)
{
    if (unitario(sx) && unitario(sy) && unitario(sz))
        return;
    const Ogre::Vector3 k(sx, sy, sz);
    mappaPunti(m_points, m_pointCount, m_flags, m_itemCloud,
               [&](const Ogre::Vector3& p) { return centre + k * (p - centre); });
    if (m_itemCloud)
        m_itemCloud->update3D();
}
