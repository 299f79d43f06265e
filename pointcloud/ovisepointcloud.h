// One point group of a point cloud: the raw points of one imported file or of one group
// the user made, with a colour word and a flag bit per point, a name and a visible
// switch. The group owns the manual mesh and the two vertex buffers (positions, and
// colours when it has them) through which the 3D view shows it as a point list, and it
// is kept in its own ".cldc" file beside the document.
//
// Points are in the 3D scene's axes: x and z are the plan's x and y in centimetres, y
// the height above the floor of the owning cloud.
#ifndef OVISEPOINTCLOUD_H
#define OVISEPOINTCLOUD_H

#include "pointcloud/bitarray.h"

#include <OgrePrerequisites.h>
#include <OgreSharedPtr.h>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <string>
#include <vector>

class CTipoCloudRec;
class MainWindow;
struct pcloud;
struct poly3D;

class OViSEPointcloud
{
public:
    // A group holds at most this many points: indices are signed 32-bit.
    static constexpr quint64 kMassimoPunti = 2147483647u;
    // The colour word given to the points of a group without colours wherever a colour
    // must be written or merged (file, merge): light grey, opaque, bytes red, green,
    // blue, alpha. A file whose every word is this one reads back as a group without
    // colours, so that it stays drawn as before.
    static constexpr quint32 kColoreNeutro = 0xFFC0C0C0u;
    // The group's magic number and the version its files are written in.
    static constexpr quint32 kMagicCldc = 0x32648575u;
    static constexpr qint16 kVersioneCldc = 2;
    static constexpr int kMassimoNome = 32767;

    explicit OViSEPointcloud(MainWindow* win = nullptr);
    // Copies `count` points and, when `colours` is not null, `count` colour words, and
    // builds the mesh with both buffers.
    OViSEPointcloud(MainWindow* win, const std::string& meshName, const std::string& resourceGroup,
                    quint64 count, const pcloud* points, const quint32* colours);
    virtual ~OViSEPointcloud();
    OViSEPointcloud(const OViSEPointcloud&) = delete;
    OViSEPointcloud& operator=(const OViSEPointcloud&) = delete;

    float* getPoints() const { return m_points; }
    // Null when the group has no colours.
    quint32* getColours() const { return m_colours; }
    BitArray& pointFlags() { return m_flags; }
    const BitArray& pointFlags() const { return m_flags; }
    const Ogre::MeshPtr& mesh() const { return m_mesh; }
    Ogre::Entity* entity() const { return m_entity; }
    void setEntity(Ogre::Entity* entity) { m_entity = entity; }
    MainWindow* window() const { return m_window; }
    // The cloud element that owns the group: transforms keep its centre in step and
    // region tests add its reference height and its floor's elevation.
    CTipoCloudRec* layerCloud() const { return m_itemCloud; }
    void setItemCloud(CTipoCloudRec* cloud) { m_itemCloud = cloud; }
    quint64 pointCount() const { return m_pointCount; }
    quint64 displayCount() const { return m_displayCount; }
    void setNumPoints(quint64 n);
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    bool visibile() const { return m_visibile; }
    void setVisibile(bool visibile) { m_visibile = visibile; }

    // The group's file; `saveCloudFile` writes through a temporary file, so a failed
    // write leaves the file that was there and says why in `errore` when given.
    bool loadCloudFile(const QString& fileName, MainWindow* win);
    bool saveCloudFile(const QString& fileName, QString* errore = nullptr) const;

    // Display: a new manual mesh of that name (group "General") showing displayCount
    // points; the buffers refilled with the first displayCount points; every point shown
    // again; no point shown (the points stay).
    void ricreaMesh(const std::string& meshName);
    void aggiornaBuffer();
    void restore();
    void clear3d();
    // Drops the mesh and its buffers, for when the engine is about to go.
    void rilasciaMesh();

    // Shows only the points at the height or below it (above it when `below` is false);
    // the number shown.
    quint64 deleteSupInfPoints(double height, bool below);
    // Removes the inactive points; the display shows the kept ones.
    void compatta();
    // Every point active again.
    void ripristinaFlag();
    // Keeps the points inside the regions (outside the regions when `outside`): their
    // flags set, the others cleared, only the kept ones shown. The stored points stay
    // until `compatta`. Without a mesh only the flags and the count change.
    quint64 filtraPunti(const QVector<poly3D>& regions, bool outside);
    // Grid thinning of the points on the other side of the regions: one representative
    // per cube of side `cell`, a point farther than `cell` from its cell's representative
    // replacing it. Returns the number shown. A cell of 0 or less thins nothing.
    quint64 riduciPunti(double cell, const QVector<poly3D>& regions, bool outside);
    // Transforms of the active points; the owner's centre follows.
    void trasla(float dx, float dy, float dz, bool update3D);
    void ruota(const Ogre::Vector3& centre, float degX, float degY, float degZ);
    // A turn about the vertical; an absolute angle is taken from the cloud's rotation.
    void ruotaVerticale(const Ogre::Vector3& centre, double deg, CTipoCloudRec* cloud, bool relative);
    void scala(const Ogre::Vector3& centre, float sx, float sy, float sz);
    // The extent of the active points; with none, the inverted extreme box.
    Ogre::AxisAlignedBox boundingBox() const;
    // Moves every point of this group, then of `target`, into `target`; this group is
    // left empty. False (nothing done) when the sum would exceed kMassimoPunti.
    bool unisci(OViSEPointcloud* target);
    // New arrays for n points and n colour words and n set flags; the counts and the
    // buffers stay as they are (the caller fills the arrays, then `setNumPoints`).
    void allocaPunti(quint64 n);
    // The import's points: new arrays holding copies of n points and, when `colours` is
    // not null, n colour words; every flag set; no mesh (the 3D view makes it when it
    // shows the group). False, the group unchanged, above kMassimoPunti.
    bool copiaPunti(quint64 n, const float* points, const quint32* colours);

private:
    void creaMesh(const std::string& meshName, const std::string& resourceGroup, quint64 vertici);
    // Fills new buffers from `n` points and colour words and binds them; the mesh's
    // vertex count becomes `vertici`.
    void caricaBuffer(const float* points, const quint32* colours, quint64 n, quint64 vertici);
    void liberaArray();
    // Shows the first `n` points whose bit is set in `scelti`, and their colours, in
    // order, on the mesh when there is one.
    void mostraScelti(const BitArray& scelti, quint64 n);
    // Buffers for at least n vertices bound to the mesh; the declaration and the colour
    // buffer follow `conColori`.
    void preparaBuffer(bool conColori, quint64 n);
    void dichiaraColori(bool conColori);
    // Whether point i counts as kept for a region filter; its absolute height adds the
    // owner's reference height and floor elevation.
    bool dentroRegioni(const QVector<poly3D>& regions, quint64 i, double quotaBase) const;
    double quotaBaseOwner() const;

    Ogre::MeshPtr m_mesh;
    MainWindow* m_window = nullptr;
    CTipoCloudRec* m_itemCloud = nullptr;
    quint64 m_pointCount = 0;
    quint64 m_displayCount = 0;
    Ogre::HardwareVertexBufferSharedPtr m_bufferPosizioni;
    Ogre::HardwareVertexBufferSharedPtr m_bufferColori;
    float* m_points = nullptr;
    quint32* m_colours = nullptr;
    BitArray m_flags;
    Ogre::Entity* m_entity = nullptr;
    QString m_name = QStringLiteral("untitled");
    bool m_visibile = true;
};

#endif // OVISEPOINTCLOUD_H
