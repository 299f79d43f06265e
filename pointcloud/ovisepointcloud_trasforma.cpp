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
#include <cfloat>
#include <climits>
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

// The same with the cell packed into one word, x in the high bits, then y, then z,
// each less its smallest value: the order is that of Cella, in half the memory.
struct VoceChiave {
    quint64 chiave;
    quint64 indice;
    bool operator<(const VoceChiave& o) const
    {
        if (chiave != o.chiave)
            return chiave < o.chiave;
        return indice < o.indice;
    }
};

qint64 indiceCella(float v, double cella)
{
    return qint64(std::trunc(double(v) / cella));
}

Cella cellaDi(const float* p, double cella)
{
    return {indiceCella(p[0], cella), indiceCella(p[1], cella), indiceCella(p[2], cella)};
}

// Bits that hold every value from 0 to n.
int bitPer(quint64 n)
{
    int bit = 0;
    while (bit < 64 && (n >> bit) != 0)
        ++bit;
    return bit;
}

// The key with `valore` appended in `bit` bits; a key of no bits before it is 0.
quint64 accoda(quint64 chiave, quint64 valore, int bit)
{
    if (bit == 0)
        return chiave;
    return bit >= 64 ? valore : (chiave << bit) | valore;
}

// Walks the sorted points cell by cell: the first point of a cell is its representative;
// a later one farther than the cell from it takes its place, the replaced one keeping
// its flag. `daCella` gives each cell's representative in cell order.
template <class Voce, class StessaCella, class DaCella>
void scegliRappresentanti(const std::vector<Voce>& voci, const float* punti, double cella, BitArray& flags,
                          StessaCella stessaCella, DaCella daCella)
{
    for (size_t inizio = 0; inizio < voci.size();) {
        quint64 rappresentante = voci[inizio].indice;
        flags.set(qint32(rappresentante));
        size_t k = inizio + 1;
        for (; k < voci.size() && stessaCella(voci[k], voci[inizio]); ++k) {
            const float* p = &punti[voci[k].indice * 3];
            const float* r = &punti[rappresentante * 3];
            const double dx = double(p[0]) - r[0], dy = double(p[1]) - r[1], dz = double(p[2]) - r[2];
            if (std::sqrt(dx * dx + dy * dy + dz * dz) > cella) {
                rappresentante = voci[k].indice;
                flags.set(qint32(rappresentante));
            }
        }
        daCella(rappresentante);
        inizio = k;
    }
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

quint64 OViSEPointcloud::filtraPunti(const QVector<poly3D>& regions, bool outside)
{
    // Without a mesh (a window without the 3D view) the flags and the count are still
    // what the plan and the compaction go by; only the upload is skipped.
    const bool mostrare = m_mesh && m_mesh->sharedVertexData;
    const double base = quotaBaseOwner();
    quint64 n = 0;
    for (quint64 i = 0; i < m_pointCount; ++i) {
        if (dentroRegioni(regions, i, base) == outside) {
            m_flags.clear(qint32(i));
            continue;
        }
        m_flags.set(qint32(i));
        ++n;
    }
    if (mostrare)
        mostraScelti(m_flags, n);
    return n;
}

quint64 OViSEPointcloud::riduciPunti(double cell, const QVector<poly3D>& regions, bool outside)
{
    // Without a positive cell there is no grid: every point stays.
    const bool senzaGriglia = !(cell > 0);
    const double base = quotaBaseOwner();
    // Without a mesh nothing is shown: only the flags and the count are wanted.
    const bool mostrare = m_mesh && m_mesh->sharedVertexData;
    // The points shown afterwards: those kept as they are and each cell's last
    // representative. They are gathered in their own order at the end, in one pass over
    // the points rather than one jump a cell.
    BitArray mostrati{qint32(m_pointCount)};
    quint64 n = 0;
    // The cells of all points lie between those of the smallest and largest coordinates
    // (truncation keeps the order): when they fit in one word each point to thin gets
    // its key at once.
    float minimo[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    float massimo[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (quint64 i = 0; i < m_pointCount && !senzaGriglia; ++i) {
        for (int k = 0; k < 3; ++k) {
            minimo[k] = std::min(minimo[k], m_points[i * 3 + k]);
            massimo[k] = std::max(massimo[k], m_points[i * 3 + k]);
        }
    }
    const Cella minima = m_pointCount && !senzaGriglia ? cellaDi(minimo, cell) : Cella{0, 0, 0};
    const Cella massima = m_pointCount && !senzaGriglia ? cellaDi(massimo, cell) : Cella{0, 0, 0};
    const int bitX = bitPer(quint64(massima.x) - quint64(minima.x));
    const int bitY = bitPer(quint64(massima.y) - quint64(minima.y));
    const int bitZ = bitPer(quint64(massima.z) - quint64(minima.z));
    const bool chiavi = bitX + bitY + bitZ <= 64;
    std::vector<VoceChiave> vociChiave;
    std::vector<VoceCella> vociCella;
    for (quint64 c = 0; c < m_pointCount; ++c) {
        if (c % kPassoEventi == 0)
            QCoreApplication::processEvents();
        const bool dentro = regions.isEmpty() ? false : dentroRegioni(regions, c, base);
        if (senzaGriglia || dentro != outside) {
            m_flags.set(qint32(c));
            ++n;
            continue;
        }
        m_flags.clear(qint32(c));
        mostrati.clear(qint32(c));
        const Cella q = cellaDi(&m_points[c * 3], cell);
        if (chiavi) {
            if (vociChiave.empty())
                vociChiave.reserve(size_t(m_pointCount - c));
            quint64 chiave = quint64(q.x) - quint64(minima.x);
            chiave = accoda(chiave, quint64(q.y) - quint64(minima.y), bitY);
            chiave = accoda(chiave, quint64(q.z) - quint64(minima.z), bitZ);
            vociChiave.push_back({chiave, c});
        } else {
            // Cells too far apart for one word.
            vociCella.push_back({q, c});
        }
    }
    // The cells sorted once (x, then y, then z) and within a cell by the points' order:
    // each cell is then walked as its points come.
    const auto rappresentante = [&](quint64 i) {
        ++n;
        mostrati.set(qint32(i));
    };
    std::sort(vociChiave.begin(), vociChiave.end());
    scegliRappresentanti(vociChiave, m_points, cell, m_flags,
                         [](const VoceChiave& a, const VoceChiave& b) { return a.chiave == b.chiave; },
                         rappresentante);
    std::sort(vociCella.begin(), vociCella.end());
    scegliRappresentanti(vociCella, m_points, cell, m_flags,
                         [](const VoceCella& a, const VoceCella& b) { return a.cella == b.cella; }, rappresentante);
    qCDebug(logNuvole) << "riduzione:" << n << m_pointCount;
    if (mostrare)
        mostraScelti(mostrati, n);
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
