/*
 * Keeps a group of points in two places: plain arrays, which are its real content, and Ogre vertex
 * buffers, which hold what the 3D view draws. mostraScelti and deleteSupInfPoints rewrite the
 * buffers alone, so restore can show all the points again from the arrays, while compatta removes
 * inactive points from the arrays for good. copiaPunti, allocaPunti and unisci change only the
 * arrays and flags; aggiornaBuffer or ricreaMesh must follow for the view to show it. A null
 * m_colours means a group without colours, and the mesh's vertex declaration has to agree with it.
 */
#include "pointcloud/ovisepointcloud.h"

#include "core/globaliunit.h"
#include "pointcloud/lasciatialprocesso.h"
#include "pointcloud/lognuvole.h"
#include "view3d/entita3d.h"

#include <OgreAxisAlignedBox.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSubMesh.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <vector>

// The constructor copies pcloud records into the float array with one memcpy; padding or another
// member type would scramble the coordinates.
static_assert(sizeof(pcloud) == 3 * sizeof(float), "a point is three packed floats");

namespace {

constexpr size_t kFloatPerPunto = 3;
constexpr size_t kBytePosizione = kFloatPerPunto * sizeof(float);
constexpr size_t kByteColore = sizeof(quint32);
// Positions and colours have a buffer each, so a group can gain or lose its colours without a
// change to the layout of its positions.
constexpr unsigned short kSorgentePosizioni = 0;
constexpr unsigned short kSorgenteColori = 1;
const char* const kGruppoMesh = "General";
// A compaction that keeps fewer than all but a quarter of the points moves them into
// arrays of their size.
constexpr quint64 kQuotaRestituzione = 4;

// The engine's managers are still there: a mesh or buffer may be released.
bool motoreVivo()
{
    // getSingletonPtr gives null once a manager is gone, where getSingleton needs one to exist.
    return Ogre::MeshManager::getSingletonPtr() && Ogre::HardwareBufferManager::getSingletonPtr();
}

// Whether point i is active, for loops that may run past a flag array left shorter.
inline bool attivo(const BitArray& flags, quint64 i)
{
    // A point past the end of the flags counts as inactive: compatta drops it and boundingBox
    // passes over it.
    return i < quint64(flags.size()) && flags.testUnchecked(qint32(i));
}

} // namespace

// Makes no mesh: aggiornaBuffer and mostraScelti return at once until ricreaMesh has built one.
OViSEPointcloud::OViSEPointcloud(MainWindow* win)
    : m_window(win)
{
}

OViSEPointcloud::OViSEPointcloud(MainWindow* win, const std::string& meshName, const std::string& resourceGroup,
                                 quint64 count, const pcloud* points, const quint32* colours)
    : m_window(win)
{
    // The points beyond the limit are dropped from the end. The cap comes before the count is cast
    // to qint32 for the flags.
    if (count > kMassimoPunti) {
        qCWarning(logNuvole) << "gruppo di" << count << "punti ridotto a" << kMassimoPunti;
        count = kMassimoPunti;
    }
    if (count > 0) {
        // The group works on its own copies, and the caller keeps its arrays. Without points the
        // positions start at zero; without colours none are allocated.
        m_points = new float[count * kFloatPerPunto];
        if (points)
            std::memcpy(m_points, points, count * kBytePosizione);
        else
            std::fill(m_points, m_points + count * kFloatPerPunto, 0.0f);
        if (colours) {
            m_colours = new quint32[count];
            std::memcpy(m_colours, colours, count * kByteColore);
        }
    }
    m_pointCount = m_displayCount = count;
    m_flags = BitArray(qint32(count));
    // Last, because it fills the buffers from the arrays set above.
    creaMesh(meshName, resourceGroup, count);
}

OViSEPointcloud::~OViSEPointcloud()
{
    // The arrays are ordinary memory and go in either case; only the mesh and its buffers depend
    // on the engine.
    liberaArray();
    if (motoreVivo()) {
        rilasciaMesh();
    } else if (m_mesh || m_bufferPosizioni || m_bufferColori) {
        // Without the engine a mesh cannot be freed safely: it is left to the process.
        qCWarning(logNuvole) << "gruppo" << m_name << "distrutto dopo il motore 3D";
        // Moved out, so that the members' own destructors, which run after this body, find nothing
        // left to release.
        lasciatiAlProcesso::tieni(std::move(m_mesh));
        lasciatiAlProcesso::tieni(std::move(m_bufferPosizioni));
        lasciatiAlProcesso::tieni(std::move(m_bufferColori));
    }
}

void OViSEPointcloud::liberaArray()
{
    // The pointers are set to null so that a second call does no harm and a group refilled with
    // zero points has none. The counts are not touched: each caller must set them to match.
    delete[] m_points;
    m_points = nullptr;
    delete[] m_colours;
    m_colours = nullptr;
}

void OViSEPointcloud::setNumPoints(quint64 n)
{
    // Changes the counts alone. After allocaPunti, n must not exceed the room it made, since the
    // loops over the arrays run up to m_pointCount.
    m_pointCount = m_displayCount = n;
}

void OViSEPointcloud::creaMesh(const std::string& meshName, const std::string& resourceGroup, quint64 vertici)
{
    m_mesh = Ogre::MeshManager::getSingleton().createManual(meshName, resourceGroup);
    Ogre::SubMesh* sub = m_mesh->createSubMesh();
    sub->useSharedVertices = true;
    sub->operationType = Ogre::RenderOperation::OT_POINT_LIST;
    // The mesh owns this data and deletes it with itself.
    m_mesh->sharedVertexData = new Ogre::VertexData();
    // Only positions are declared here; caricaBuffer adds the colours when the group has them.
    m_mesh->sharedVertexData->vertexDeclaration->addElement(kSorgentePosizioni, 0, Ogre::VET_FLOAT3,
                                                            Ogre::VES_POSITION);
    caricaBuffer(m_points, m_colours, vertici, vertici);
    m_mesh->load();
}

void OViSEPointcloud::dichiaraColori(bool conColori)
{
    // A group that gained or lost its colours (merge, new arrays) gets the declaration
    // to match.
    Ogre::VertexDeclaration* dichiarazione = m_mesh->sharedVertexData->vertexDeclaration;
    // Looked up first, so that repeated calls neither add a second colour element nor remove a
    // missing one.
    const bool dichiarati = dichiarazione->findElementBySemantic(Ogre::VES_DIFFUSE) != nullptr;
    if (conColori && !dichiarati)
        dichiarazione->addElement(kSorgenteColori, 0, Ogre::VET_UBYTE4_NORM, Ogre::VES_DIFFUSE);
    else if (!conColori && dichiarati)
        dichiarazione->removeElement(Ogre::VES_DIFFUSE);
}

// Buffers that already hold enough vertices are written again rather than made anew: a
// display change of millions of points then reuses the memory the 3D view holds instead
// of touching as much fresh memory again.
void OViSEPointcloud::preparaBuffer(bool conColori, quint64 n)
{
    dichiaraColori(conColori);
    Ogre::VertexBufferBinding* legami = m_mesh->sharedVertexData->vertexBufferBinding;
    auto prepara = [&](Ogre::HardwareVertexBufferSharedPtr& b, unsigned short sorgente, size_t byte) {
        // A buffer made for 1000 vertices serves a display of 200 and then one of 1000 again;
        // vertexCount, not the buffer's size, says how many are drawn.
        if (!b || b->getNumVertices() < n) {
            // The binding holds a reference too. Both must go before the new buffer is made, or
            // the old and the new memory would be held together.
            if (legami->isBufferBound(sorgente))
                legami->unsetBinding(sorgente);
            b.reset();
            b = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
                byte, size_t(n), Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY, false);
        }
        legami->setBinding(sorgente, b);
    };
    prepara(m_bufferPosizioni, kSorgentePosizioni, kBytePosizione);
    if (conColori) {
        prepara(m_bufferColori, kSorgenteColori, kByteColore);
    } else {
        // Colours left bound from before would no longer match the declaration or the new
        // positions.
        if (legami->isBufferBound(kSorgenteColori))
            legami->unsetBinding(kSorgenteColori);
        m_bufferColori.reset();
    }
}

// Writes n points and draws the first `vertici` of them, which must not be more than n. The arrays
// may be the group's own or temporary ones, as their content is copied.
void OViSEPointcloud::caricaBuffer(const float* points, const quint32* colours, quint64 n, quint64 vertici)
{
    Ogre::VertexData* dati = m_mesh->sharedVertexData;
    // Ogre does not make buffers of zero vertices, so an empty group has its sources unbound and
    // its buffers dropped instead.
    if (n == 0) {
        dichiaraColori(colours != nullptr);
        for (unsigned short sorgente : {kSorgentePosizioni, kSorgenteColori}) {
            if (dati->vertexBufferBinding->isBufferBound(sorgente))
                dati->vertexBufferBinding->unsetBinding(sorgente);
        }
        m_bufferPosizioni.reset();
        m_bufferColori.reset();
        dati->vertexCount = 0;
        return;
    }
    preparaBuffer(colours != nullptr, n);
    dati->vertexCount = size_t(vertici);
    // The last argument lets the old content be thrown away, which suits a full rewrite.
    m_bufferPosizioni->writeData(0, size_t(n) * kBytePosizione, points, true);
    if (colours)
        m_bufferColori->writeData(0, size_t(n) * kByteColore, colours, true);
}

// Draws only the points whose bit is set in `scelti`; `n` is their number, counted beforehand by
// the caller, and sizes the buffers. The arrays stay as they are.
void OViSEPointcloud::mostraScelti(const BitArray& scelti, quint64 n)
{
    if (!m_mesh || !m_mesh->sharedVertexData)
        return;
    if (n == 0) {
        // The group's colours are still passed, so that the declaration keeps matching them while
        // nothing is shown.
        caricaBuffer(nullptr, m_colours, 0, 0);
        return;
    }
    preparaBuffer(m_colours != nullptr, n);
    // Written straight into the buffers, in the points' order: no copy on the way.
    auto* posizioni = static_cast<float*>(
        m_bufferPosizioni->lock(0, size_t(n) * kBytePosizione, Ogre::HardwareBuffer::HBL_DISCARD));
    auto* colori = m_colours ? static_cast<quint32*>(m_bufferColori->lock(0, size_t(n) * kByteColore,
                                                                          Ogre::HardwareBuffer::HBL_DISCARD))
                             : nullptr;
    // Stops at the shorter of the points and the bits, so neither is read past its end.
    const quint64 fine = std::min<quint64>(m_pointCount, quint64(std::max(scelti.size(), 0)));
    quint64 k = 0;
    // The test on k keeps the writing inside the locked range. With n = 3 and bits 1, 4, 6 and 9
    // set, points 1, 4 and 6 go to places 0, 1 and 2, and 9 is left out.
    for (quint64 i = 0; i < fine && k < n; ++i) {
        if (!scelti.testUnchecked(qint32(i)))
            continue;
        std::memcpy(posizioni + k * kFloatPerPunto, &m_points[i * kFloatPerPunto], kBytePosizione);
        if (colori)
            colori[k] = m_colours[i];
        ++k;
    }
    m_bufferPosizioni->unlock();
    if (colori)
        m_bufferColori->unlock();
    // k and not n: with fewer bits set than announced, the tail of the buffer was never written
    // and must not be drawn.
    m_mesh->sharedVertexData->vertexCount = size_t(k);
}

void OViSEPointcloud::ricreaMesh(const std::string& meshName)
{
    rilasciaMesh();
    // createManual throws on a name already taken. The group then keeps its points but has no
    // mesh, and its display methods do nothing.
    if (Ogre::MeshManager::getSingleton().getByName(meshName, kGruppoMesh)) {
        qCWarning(logNuvole) << "mesh" << QString::fromStdString(meshName) << "già presente: gruppo" << m_name
                             << "senza mesh";
        return;
    }
    m_displayCount = std::min(m_displayCount, m_pointCount);
    creaMesh(meshName, kGruppoMesh, m_displayCount);
}

void OViSEPointcloud::aggiornaBuffer()
{
    if (!m_mesh || !m_mesh->sharedVertexData)
        return;
    // Brings the shown count back within the points after they have become fewer, as for a group
    // emptied by unisci. The first m_displayCount points of the arrays are shown.
    m_displayCount = std::min(m_displayCount, m_pointCount);
    caricaBuffer(m_points, m_colours, m_displayCount, m_displayCount);
}

void OViSEPointcloud::restore()
{
    // Undoes any filter on the display; points removed by compatta do not come back.
    m_displayCount = m_pointCount;
    aggiornaBuffer();
}

void OViSEPointcloud::clear3d()
{
    if (!m_mesh || !m_mesh->sharedVertexData)
        return;
    // Empties the drawing but keeps the mesh and the arrays, so aggiornaBuffer can fill it again.
    // Bindings and members both refer to the buffers, and both must let go for the memory to be
    // freed.
    m_mesh->sharedVertexData->vertexCount = 0;
    m_mesh->sharedVertexData->vertexBufferBinding->unsetAllBindings();
    m_bufferPosizioni.reset();
    m_bufferColori.reset();
}

void OViSEPointcloud::rilasciaMesh()
{
    clear3d();
    entita3d::scartaMesh(m_mesh);
    m_mesh.reset();
    // Repeated because clear3d returns early when there is no mesh, leaving the members as they
    // were.
    m_bufferPosizioni.reset();
    m_bufferColori.reset();
}

// Hides points rather than deleting them: the arrays keep them all and restore shows them again.
// Gives the number of points shown.
quint64 OViSEPointcloud::deleteSupInfPoints(double height, bool below)
{
    if (!m_mesh || !m_mesh->sharedVertexData)
        return 0;
    auto mostrato = [&](quint64 i) {
        const double y = m_points[i * kFloatPerPunto + 1];
        // Points exactly at the height always stay. With height 250 and `below` true, 249 and 250
        // are shown and 251 is hidden.
        return y == height || (below ? y < height : y > height);
    };
    // A first pass counts, so that the temporary arrays are made once at their exact size.
    quint64 n = 0;
    for (quint64 i = 0; i < m_pointCount; ++i)
        n += mostrato(i) ? 1 : 0;
    if (n == 0) {
        // The buffers are kept, ready for the next display; only the drawn count goes to zero.
        m_mesh->sharedVertexData->vertexCount = 0;
        return 0;
    }
    std::vector<float> posizioni(n * kFloatPerPunto);
    std::vector<quint32> colori(m_colours ? n : 0);
    quint64 k = 0;
    for (quint64 i = 0; i < m_pointCount; ++i) {
        if (!mostrato(i))
            continue;
        std::memcpy(&posizioni[k * kFloatPerPunto], &m_points[i * kFloatPerPunto], kBytePosizione);
        if (m_colours)
            colori[k] = m_colours[i];
        ++k;
    }
    caricaBuffer(posizioni.data(), m_colours ? colori.data() : nullptr, n, n);
    return n;
}

// Removes the inactive points from the arrays for good, keeping the order of the others, then
// brings flags, buffers and counts into line.
void OViSEPointcloud::compatta()
{
    if (m_pointCount == 0)
        return;
    // The active points move down in place (a point only ever moves to a lower index),
    // so that the usual compaction, which keeps most points, touches no fresh memory.
    quint64 tenuti = 0;
    // Since `tenuti` never passes i, a point is overwritten only after it has been looked at.
    // Flags 1, 0, 1, 1 send points 0, 2 and 3 to places 0, 1 and 2.
    for (quint64 i = 0; i < m_pointCount; ++i) {
        if (!attivo(m_flags, i))
            continue;
        if (tenuti != i) {
            std::memcpy(&m_points[tenuti * kFloatPerPunto], &m_points[i * kFloatPerPunto], kBytePosizione);
            if (m_colours)
                m_colours[tenuti] = m_colours[i];
        }
        ++tenuti;
    }
    // Far fewer points left: arrays of their size give the memory back.
    if (tenuti < m_pointCount - m_pointCount / kQuotaRestituzione) {
        // Of 1000 points the limit is 1000 - 250 = 750: 749 kept points get new arrays, 750 stay
        // in the old ones. With none left both pointers become null.
        float* punti = tenuti ? new float[tenuti * kFloatPerPunto] : nullptr;
        quint32* colori = tenuti && m_colours ? new quint32[tenuti] : nullptr;
        if (punti)
            std::memcpy(punti, m_points, tenuti * kBytePosizione);
        if (colori)
            std::memcpy(colori, m_colours, tenuti * kByteColore);
        liberaArray();
        m_points = punti;
        m_colours = colori;
    }
    // The bits still describe the old places: after 1, 0, 1, 1 place 1 holds an active point under
    // a cleared bit. Bits from `tenuti` on keep their old values, out of reach of the loops that
    // end at m_pointCount.
    for (quint64 i = 0; i < tenuti; ++i)
        m_flags.set(qint32(i));
    if (m_mesh && m_mesh->sharedVertexData) {
        // The shown count stays (filtering or thinning set it), within the kept points.
        const quint64 vertici = std::min<quint64>(m_mesh->sharedVertexData->vertexCount, tenuti);
        // All kept points are written, even those not drawn.
        caricaBuffer(m_points, m_colours, tenuti, vertici);
    } else {
        qCDebug(logNuvole) << "Puntatore nullo!!";
    }
    // Set at the end, because the steps above still need the old count.
    m_pointCount = m_displayCount = tenuti;
}

void OViSEPointcloud::ripristinaFlag()
{
    // Works on the points still in the arrays; it cannot bring back those compatta has removed.
    m_flags.setAll();
}

Ogre::AxisAlignedBox OViSEPointcloud::boundingBox() const
{
    // Starts inverted, so that the first active point sets both corners. A NaN coordinate loses
    // both comparisons and leaves the corners alone.
    float minimo[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    float massimo[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (quint64 i = 0; i < m_pointCount; ++i) {
        if (!attivo(m_flags, i))
            continue;
        const float* p = &m_points[i * kFloatPerPunto];
        for (int c = 0; c < 3; ++c) {
            minimo[c] = std::min(minimo[c], p[c]);
            massimo[c] = std::max(massimo[c], p[c]);
        }
    }
    // Set corner by corner: an empty group's inverted box is still a finite one.
    Ogre::AxisAlignedBox box;
    box.setMinimum(minimo[0], minimo[1], minimo[2]);
    box.setMaximum(massimo[0], massimo[1], massimo[2]);
    return box;
}

// Moves all of this group's points in front of the target's and leaves this group empty. A null
// target, the group itself or too large a total gives false with both groups unchanged.
bool OViSEPointcloud::unisci(OViSEPointcloud* target)
{
    if (!target || target == this)
        return false;
    const quint64 totale = m_pointCount + target->m_pointCount;
    if (totale > kMassimoPunti) {
        qCWarning(logNuvole) << "unione di" << totale << "punti rifiutata";
        return false;
    }
    float* punti = totale ? new float[totale * kFloatPerPunto] : nullptr;
    if (m_pointCount)
        std::memcpy(punti, m_points, m_pointCount * kBytePosizione);
    if (target->m_pointCount)
        std::memcpy(punti + m_pointCount * kFloatPerPunto, target->m_points, target->m_pointCount * kBytePosizione);
    // A group without colours takes the neutral word beside one with colours; two
    // without stay without.
    quint32* colori = nullptr;
    if (totale && (m_colours || target->m_colours)) {
        // One coloured group is enough for the union to need a word for each point; otherwise the
        // colours would no longer line up with the positions.
        colori = new quint32[totale];
        auto copia = [](quint32* destinazione, const quint32* sorgente, quint64 n) {
            if (sorgente)
                std::memcpy(destinazione, sorgente, n * kByteColore);
            else
                std::fill(destinazione, destinazione + n, kColoreNeutro);
        };
        copia(colori, m_colours, m_pointCount);
        copia(colori + m_pointCount, target->m_colours, target->m_pointCount);
    }
    // Only now, with both groups copied, may the old arrays go; until then the memory holds the
    // two groups and their union.
    liberaArray();
    target->liberaArray();
    target->m_points = punti;
    target->m_colours = colori;
    // Sized for the union; the two groups' earlier flags are not carried over.
    target->m_flags = BitArray(qint32(totale));
    target->m_pointCount = target->m_displayCount = totale;
    m_pointCount = 0;
    return true;
}

// Makes room for n points with colours but writes nothing in it and leaves the counts alone: the
// caller fills the arrays and calls setNumPoints before anything reads them. A refused n changes
// nothing.
void OViSEPointcloud::allocaPunti(quint64 n)
{
    if (n > kMassimoPunti) {
        qCWarning(logNuvole) << "spazio per" << n << "punti rifiutato";
        return;
    }
    liberaArray();
    if (n > 0) {
        m_points = new float[n * kFloatPerPunto];
        m_colours = new quint32[n];
    }
    m_flags = BitArray(qint32(n));
}

bool OViSEPointcloud::copiaPunti(quint64 n, const float* points, const quint32* colours)
{
    if (n > kMassimoPunti) {
        qCWarning(logNuvole) << "gruppo di" << n << "punti rifiutato";
        return false;
    }
    // The old arrays go before the copy, so `points` and `colours` must not point into this
    // group's own. The size check comes earlier, so a refusal leaves the group as it was.
    liberaArray();
    if (n > 0) {
        m_points = new float[n * kFloatPerPunto];
        std::memcpy(m_points, points, n * kBytePosizione);
        if (colours) {
            m_colours = new quint32[n];
            std::memcpy(m_colours, colours, n * kByteColore);
        }
    }
    m_flags = BitArray(qint32(n));
    // The buffers still hold the former points until aggiornaBuffer or ricreaMesh runs.
    m_pointCount = m_displayCount = n;
    return true;
}
