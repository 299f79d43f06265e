// Submeshes of the element meshes, the marker's sphere, textures and the materials
// every scene needs: "neutral", "SectionColor" and one twin per document material.
#include "view3d/ogre3dwin.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "core/utilitytavem.h"
#include "elements/ctipomeshrec.h"
#include "elements/tipotrymesh.h"

#include <OgreException.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

#include <QColor>
#include <QDebug>
#include <QImage>
#include <QVector3D>

#include <cmath>
#include <memory>
#include <vector>

namespace {

const char* const kMaterialeSezione = "SectionColor";
// Ogre needs a name: a document material without one is known by this.
const char* const kNomeMaterialeVuoto = "xxxx";
const QString kNomeTexture = QStringLiteral("tex_%1");

// Vertex layout of every submesh: position, normal (3 floats each), texture pair.
constexpr int kFloatPosizione = 3;
constexpr int kFloatNormale = 3;
constexpr int kFloatTexture = 2;
// Eight floats, 32 bytes a vertex. The order and the count must match dichiaraVertice, since the
// buffers are filled straight from a flat array of floats.
constexpr int kFloatVertice = kFloatPosizione + kFloatNormale + kFloatTexture;

// Normals this close to unit length are kept as they are; shorter than this, zero.
constexpr float kTolleranzaNormale = 1e-5f;

// "neutral": a light grey, half ambient.
constexpr Ogre::Real kAmbienteNeutro = 0.5f;
constexpr Ogre::Real kLucentezzaSezione = 1.0f;

// Opaque from this opacity up; a colour keeps its alpha in 16-bit steps, so an
// opacity entered as the threshold itself must count as equal to it.
constexpr double kSogliaOpacita = 0.98;
constexpr double kToleranzaOpacita = kZeroExt4;

// Planar projections of computed texture coordinates; any other value maps (x, y).
constexpr int kMappaturaXZ = 1;
constexpr int kMappaturaYZ = 2;

// The texture frame of a face without texture: the coordinates are plain centimetres.
constexpr double kLatoTextureNeutro = 1.0;

// Sphere angles as the marker has always used them (single precision).
constexpr float kPiSfera = 3.1415927f;
constexpr float kDuePiSfera = 6.2831855f;
// The sphere's index buffer is 16-bit, so its vertex count is held to this limit; the element
// submeshes use 32-bit indices and need no such check.
constexpr int kMassimoIndice16 = 65535;

const std::string& gruppoDefault()
{
    return Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
}

std::string nomeOgre(const QString& nome)
{
    return nome.toUtf8().toStdString();
}

// The Ogre name of a document material's twin; submeshes and addMaterial3D agree on it.
std::string nomeMaterialeOgre(const CTipoMateriale* materiale)
{
    // A face without material falls back to the "neutral" material. Names are the only link
    // between a submesh and its twin, so materials with equal names share one twin, the one built
    // last.
    if (!materiale)
        return Ogre3DWin::kMaterialeNeutro;
    if (materiale->nomeMateriale.isEmpty())
        return kNomeMaterialeVuoto;
    return nomeOgre(materiale->nomeMateriale);
}

// Ogre refuses to create a resource under a name already taken, so an older material goes first.
// Removal drops the manager's reference; whatever still holds a pointer to the old material keeps
// that one.
Ogre::MaterialPtr nuovoMateriale(const std::string& nome)
{
    Ogre::MaterialManager& gestore = Ogre::MaterialManager::getSingleton();
    if (gestore.resourceExists(nome, gruppoDefault()))
        gestore.remove(nome, gruppoDefault());
    return gestore.create(nome, gruppoDefault());
}

// With shadows on, back faces are dropped, so each side of a face needs its own submesh (see the
// front flag of createSubMesh). With shadows off, both sides of a triangle are drawn. The manual
// and the hardware mode are kept in agreement.
void impostaCulling(Ogre::Pass* pass, bool ombre)
{
    pass->setManualCullingMode(ombre ? Ogre::MANUAL_CULL_BACK : Ogre::MANUAL_CULL_NONE);
    pass->setCullingMode(ombre ? Ogre::CULL_CLOCKWISE : Ogre::CULL_NONE);
}

// The alpha of the colour itself is ignored: the caller passes the one to use, which lets
// addMaterial3D join a texture's colour to the material's opacity.
Ogre::ColourValue colore(const QColor& c, double alfa)
{
    return Ogre::ColourValue(float(c.redF()), float(c.greenF()), float(c.blueF()), float(alfa));
}

// Each element starts where the last one ended: position at byte 0, normal at 12, texture pair at
// 24. The declaration is returned so that callers can ask it for the vertex size.
Ogre::VertexDeclaration* dichiaraVertice(Ogre::VertexDeclaration* dichiarazione)
{
    size_t offset = 0;
    offset += dichiarazione->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
    offset += dichiarazione->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL).getSize();
    dichiarazione->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
    return dichiarazione;
}

// Unit length, with the tolerance rules the faces have always been lit with.
QVector3D normalizza(const QVector3D& n)
{
    const float lunghezza = n.length();
    if (std::fabs(lunghezza - 1.0f) <= kTolleranzaNormale)
        return n;
    // Triangles without area, or faces that cancel out, leave almost no normal; a zero vector is
    // returned instead of dividing by a length near zero.
    if (lunghezza <= kTolleranzaNormale)
        return QVector3D();
    return n / lunghezza;
}

// Refuses what would make the GPU read outside the buffers.
bool meshCoerente(const CTipoMeshRec* mesh)
{
    // Heights must match the vertices one to one, since positions are built from both lists by the
    // same index. Texture pairs may be missing altogether, in which case createSubMesh computes
    // them, but a partial list is refused.
    const int numVertici = int(mesh->vertici.size());
    if (mesh->ztry.size() != mesh->vertici.size()) {
        qCWarning(logVista3d, "3D view: a face group has %d vertices but %d heights; it is left out", numVertici,
                  int(mesh->ztry.size()));
        return false;
    }
    if (!mesh->uv.isEmpty() && mesh->uv.size() != mesh->vertici.size()) {
        qCWarning(logVista3d, "3D view: a face group has %d vertices but %d texture coordinates; it is left out",
                  numVertici, int(mesh->uv.size()));
        return false;
    }
    for (const TipoTryMesh* triangolo : mesh->triMesh) {
        for (int indice : triangolo->pointIndices) {
            if (indice < 0 || indice >= numVertici) {
                qCWarning(logVista3d, "3D view: a face group names vertex %d of %d; it is left out", indice,
                          numVertici);
                return false;
            }
        }
    }
    return true;
}

}

// Adds one side of a face group to the target: the front, or the back with normals and winding
// reversed. A null argument, a hidden floor, an empty group or an incoherent one adds nothing, so
// the target may end up without submeshes. The target's bounds are not set here, and whoever
// builds the mesh has to do it.
void Ogre3DWin::createSubMesh(CTipoMeshRec* mesh, Ogre::MeshPtr& target, bool fronte)
{
    if (!mesh || !target)
        return;
    CTipoLucRec* piano = mesh->getLayer();
    if (!piano || !piano->getLcVis3D())
        return;
    // An empty group would give the entity a submesh without triangles.
    if (mesh->triMesh.isEmpty() || !meshCoerente(mesh))
        return;

    double larghezza = kLatoTextureNeutro;
    double altezza = kLatoTextureNeutro;
    double offsetX = 0;
    double offsetY = 0;
    // The frame is taken from the texture even while textureAttiva is off, as that flag is not
    // looked at here. The offsets apply also when the size is refused and the neutral one stays.
    if (mesh->materiale() && mesh->materiale()->textureDiffuse) {
        const CtipoTexture* texture = mesh->materiale()->textureDiffuse;
        // A texture of no size would put infinities into the coordinates.
        if (std::fabs(texture->larghezza) > kZeroExt6 && std::fabs(texture->altezza) > kZeroExt6) {
            larghezza = texture->larghezza;
            altezza = texture->altezza;
        }
        offsetX = texture->offsetX;
        offsetY = texture->offsetY;
    }

    try {
        const int numVertici = int(mesh->vertici.size());
        const int numTriangoli = int(mesh->triMesh.size());

        // Positions stay in plan axes, with the height as third coordinate, through the normals
        // and the texture mapping; they change to the view's axes when the vertex data is written.
        std::vector<QVector3D> posizioni;
        posizioni.reserve(size_t(numVertici));
        for (int i = 0; i < numVertici; ++i)
            posizioni.emplace_back(float(mesh->vertici.at(i).x()), float(mesh->vertici.at(i).y()),
                                   float(mesh->ztry.at(i)));

        // The vectors start at zero and collect one contribution from each triangle that uses the
        // vertex, so a shared vertex gets a blended normal and shades smoothly.
        std::vector<QVector3D> normali(static_cast<size_t>(numVertici));
        for (const TipoTryMesh* triangolo : mesh->triMesh) {
            const int* v = triangolo->pointIndices;
            // The second and third corners are swapped because going from plan to view axes
            // exchanges y and z, which mirrors the triangle: the order 0, 2, 1 in the plan
            // corresponds to 0, 1, 2 in the view.
            const QVector3D faccia =
                utility::Q3Point3D_CrossProductTri(posizioni[size_t(v[0])], posizioni[size_t(v[2])], posizioni[size_t(v[1])]);
            for (int k = 0; k < TipoTryMesh::kVertici; ++k)
                normali[size_t(v[k])] += faccia;
        }
        // The sign is applied after normalising, so front and back normals are exact opposites; a
        // zero normal stays zero.
        const float verso = fronte ? 1.0f : -1.0f;
        for (QVector3D& n : normali)
            n = verso * normalizza(n);

        const bool calcolaTexture = mesh->uv.isEmpty();
        QList<QPointF> texture;
        if (calcolaTexture)
            texture.reserve(numVertici);
        std::vector<float> dati;
        dati.reserve(size_t(numVertici) * kFloatVertice);
        for (int i = 0; i < numVertici; ++i) {
            const QVector3D& p = posizioni[size_t(i)];
            const QVector3D& n = normali[size_t(i)];
            // Here y and z change places, for the position and the normal alike. Swapping just one
            // of them would light the faces from the wrong side.
            dati.insert(dati.end(), {p.x(), p.z(), p.y(), n.x(), n.z(), n.y()});
            float u = 0;
            float v = 0;
            if (calcolaTexture) {
                double a = p.x();
                double b = p.y();
                if (mesh->tipoMappatura == kMappaturaXZ) {
                    b = p.z();
                } else if (mesh->tipoMappatura == kMappaturaYZ) {
                    a = p.y();
                    b = p.z();
                }
                // With a = 150, offsetX = 50 and a width of 200, u is 0.5; with b = 5, offsetY =
                // 20 and a height of 100, v is 0.25. Note the opposite signs of the two offsets.
                // The pair is stored as (0.5, 0.75), and a later call reads v back as 1 - 0.75 =
                // 0.25.
                u = float((a - offsetX) / larghezza);
                v = float((b + offsetY) / altezza);
                // Kept as stored pairs are read (v flipped), so that the back side,
                // which reads them, lays the texture as the front does.
                texture.append(QPointF(u, 1.0 - double(v)));
            } else {
                u = float(mesh->uv.at(i).x());
                v = float(1.0 - mesh->uv.at(i).y());
            }
            dati.push_back(u);
            dati.push_back(v);
        }
        // The computed pairs become part of the element's mesh, and later calls read them. A
        // changed mapping, texture size or offset therefore shows only after uv has been emptied.
        if (calcolaTexture)
            mesh->uv = texture;

        std::vector<Ogre::uint32> indici;
        indici.reserve(size_t(numTriangoli) * TipoTryMesh::kVertici);
        for (const TipoTryMesh* triangolo : mesh->triMesh) {
            const int* v = triangolo->pointIndices;
            indici.push_back(Ogre::uint32(v[0]));
            // The back side walks each triangle the other way round, to agree with its reversed
            // normals; with culling on, each submesh is then visible from its own side only.
            indici.push_back(Ogre::uint32(fronte ? v[1] : v[2]));
            indici.push_back(Ogre::uint32(fronte ? v[2] : v[1]));
        }

        // Everything is made before the submesh: a failure leaves no half-built part.
        Ogre::HardwareBufferManager& buffer = Ogre::HardwareBufferManager::getSingleton();
        // Held by the smart pointer until the submesh takes it over, so an exception from the
        // buffer calls below does not leak it.
        std::unique_ptr<Ogre::VertexData> vertici(new Ogre::VertexData());
        vertici->vertexStart = 0;
        vertici->vertexCount = size_t(numVertici);
        const size_t dimensione = dichiaraVertice(vertici->vertexDeclaration)->getVertexSize(0);
        Ogre::HardwareVertexBufferSharedPtr bufferVertici =
            buffer.createVertexBuffer(dimensione, size_t(numVertici), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
        // As many bytes are read from the array as the buffer holds, so the array must have
        // exactly 8 floats for each vertex.
        bufferVertici->writeData(0, bufferVertici->getSizeInBytes(), dati.data(), true);
        vertici->vertexBufferBinding->setBinding(0, bufferVertici);

        Ogre::HardwareIndexBufferSharedPtr bufferIndici = buffer.createIndexBuffer(
            Ogre::HardwareIndexBuffer::IT_32BIT, indici.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
        bufferIndici->writeData(0, bufferIndici->getSizeInBytes(), indici.data(), true);

        Ogre::SubMesh* sub = target->createSubMesh();
        sub->useSharedVertices = false;
        // Ownership passes to the submesh, which deletes its own vertex data. From here on the
        // smart pointer is empty.
        sub->vertexData = vertici.release();
        sub->indexData->indexBuffer = bufferIndici;
        sub->indexData->indexStart = 0;
        sub->indexData->indexCount = indici.size();
        sub->setMaterialName(nomeMaterialeOgre(mesh->materiale()),
                             Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    } catch (const Ogre::Exception& e) {
        qCWarning(logVista3d) << "error" << e.getFullDescription().c_str();
    }
}

// Builds a sphere around the origin as a manual mesh under the given name. The name must be free:
// Ogre throws on a duplicate, which is caught and logged here.
void Ogre3DWin::createSphere(const QString& name, float radius, int anelli, int segmenti)
{
    // One extra ring closes the lower pole and one extra column closes the seam. 16 rings of 16
    // segments give 17 * 17 = 289 vertices; 255 by 255 would give 65536 and is refused.
    const int numVertici = (anelli + 1) * (segmenti + 1);
    if (anelli < 1 || segmenti < 1 || numVertici > kMassimoIndice16) {
        qCWarning(logVista3d, "3D view: no sphere of %d rings and %d segments", anelli, segmenti);
        return;
    }
    try {
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(nomeOgre(name), gruppoDefault());
        Ogre::SubMesh* sub = mesh->createSubMesh();
        mesh->sharedVertexData = new Ogre::VertexData();
        Ogre::VertexData* vertici = mesh->sharedVertexData;
        vertici->vertexCount = size_t(numVertici);
        const size_t dimensione = dichiaraVertice(vertici->vertexDeclaration)->getVertexSize(0);

        Ogre::HardwareBufferManager& buffer = Ogre::HardwareBufferManager::getSingleton();
        Ogre::HardwareVertexBufferSharedPtr bufferVertici =
            buffer.createVertexBuffer(dimensione, size_t(numVertici), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
        vertici->vertexBufferBinding->setBinding(0, bufferVertici);
        // Six indices for each column, the seam's included, on all rings but the last: 16 rings of
        // 16 segments give 16 * 17 * 6 = 1632. The loop below must add exactly this many, because
        // the copy reads the full buffer size.
        const size_t numIndici = size_t(anelli) * size_t(segmenti + 1) * 6;
        Ogre::HardwareIndexBufferSharedPtr bufferIndici = buffer.createIndexBuffer(
            Ogre::HardwareIndexBuffer::IT_16BIT, numIndici, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);

        std::vector<float> dati;
        dati.reserve(size_t(numVertici) * kFloatVertice);
        std::vector<Ogre::uint16> indici;
        indici.reserve(numIndici);
        const float passoAnello = kPiSfera / float(anelli);
        const float passoSegmento = kDuePiSfera / float(segmenti);
        int k = 0;
        // Rings run from the top pole (y = radius) to the bottom one (y = -radius). The last
        // column repeats the place of the first with u = 1 instead of 0, so that a texture closes
        // around the sphere.
        for (int i = 0; i <= anelli; ++i) {
            const float r0 = radius * std::sin(float(i) * passoAnello);
            const float y0 = radius * std::cos(float(i) * passoAnello);
            for (int j = 0; j <= segmenti; ++j, ++k) {
                const Ogre::Vector3 p(r0 * std::sin(float(j) * passoSegmento), y0, r0 * std::cos(float(j) * passoSegmento));
                Ogre::Vector3 n = p;
                // A radius of zero gives points without direction, whose normals stay zero.
                if (n.length() > 0)
                    n.normalise();
                dati.insert(dati.end(), {p.x, p.y, p.z, n.x, n.y, n.z, float(j) / float(segmenti),
                                         float(i) / float(anelli)});
                // The last ring has none below it to join to. For the others, k + segmenti + 1 is
                // the vertex right below k: with 4 segments, vertex 6 gives the triangles (11, 6,
                // 10) and (11, 7, 6). At the two ends of a ring one of the triangles falls on the
                // seam and has no area.
                if (i != anelli) {
                    indici.insert(indici.end(), {Ogre::uint16(k + segmenti + 1), Ogre::uint16(k), Ogre::uint16(k + segmenti),
                                                 Ogre::uint16(k + segmenti + 1), Ogre::uint16(k + 1), Ogre::uint16(k)});
                }
            }
        }
        bufferVertici->writeData(0, bufferVertici->getSizeInBytes(), dati.data(), true);
        bufferIndici->writeData(0, bufferIndici->getSizeInBytes(), indici.data(), true);

        sub->useSharedVertices = true;
        sub->indexData->indexBuffer = bufferIndici;
        sub->indexData->indexCount = numIndici;
        sub->indexData->indexStart = 0;
        // Ogre does not work out the bounds of a mesh filled by hand, and without them the entity
        // could be culled while in view. The false leaves the box without padding.
        mesh->_setBounds(Ogre::AxisAlignedBox(-radius, -radius, -radius, radius, radius, radius), false);
        mesh->_setBoundingSphereRadius(radius);
        mesh->load();
    } catch (const Ogre::Exception& e) {
        qCWarning(logVista3d) << "error" << e.getFullDescription().c_str();
    }
}

// Gives a null pointer, with a warning logged, when there is no texture manager, the image is
// empty or the engine fails. The name must be free in the default group; addMaterial3D removes the
// old texture first.
Ogre::TexturePtr Ogre3DWin::textureFromImage(const QImage& image, const QString& name)
{
    Ogre::TextureManager* gestore = Ogre::TextureManager::getSingletonPtr();
    if (!gestore) {
        qCWarning(logVista3d, "3D view: no texture \"%s\": the engine runs without a render system", qPrintable(name));
        return {};
    }
    if (image.isNull()) {
        qCWarning(logVista3d, "3D view: no texture \"%s\": the image is empty", qPrintable(name));
        return {};
    }
    // Its 32-bit words are laid out as the engine's A8R8G8B8; the engine copies them
    // while this image still lives.
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    try {
        // The stream only borrows the pixels: the first flag after the size is false, so closing
        // it does not free memory that belongs to the image. Rows of 32-bit pixels have no
        // padding, so 100 by 50 pixels are exactly 20000 bytes.
        Ogre::DataStreamPtr flusso(new Ogre::MemoryDataStream(argb.bits(), size_t(argb.sizeInBytes()), false, true));
        return gestore->loadRawData(nomeOgre(name), gruppoDefault(), flusso, Ogre::ushort(argb.width()),
                                    Ogre::ushort(argb.height()), Ogre::PF_A8R8G8B8, Ogre::TEX_TYPE_2D, 0, 1.0f, false);
    } catch (const Ogre::Exception& e) {
        qCWarning(logVista3d, "3D view: no texture \"%s\": %s", qPrintable(name), e.getFullDescription().c_str());
        return {};
    }
}

void Ogre3DWin::createDefaultMaterials()
{
    const bool ombre = m_mainWindow->gPOG.proiettaOmbre3D;
    Ogre::MaterialPtr neutro = nuovoMateriale(kMaterialeNeutro);
    // A newly created material already has one technique with one pass, so both can be taken by
    // index 0 without a test.
    Ogre::Pass* pass = neutro->getTechnique(0)->getPass(0);
    impostaCulling(pass, ombre);
    pass->setSceneBlending(Ogre::SBT_REPLACE);
    const Ogre::ColourValue grigio = colore(COLOR_NEUTRAL_3D, 1.0);
    pass->setSpecular(grigio);
    pass->setDiffuse(grigio);
    pass->setAmbient(kAmbienteNeutro, kAmbienteNeutro, kAmbienteNeutro);
    pass->setShadingMode(Ogre::SO_PHONG);

    createMaterialSection(QString::fromLatin1(kMaterialeSezione));

    // Entry 0 is the base material: it never reaches a face.
    for (int i = 1; i < m_mainWindow->materiale.size(); ++i) {
        if (CTipoMateriale* materiale = m_mainWindow->materiale.at(i))
            addMaterial3D(materiale);
    }
}

// The section plane is seen from both sides whatever the shadow setting, hence no culling. Its
// opacity is the alpha of the chosen colour.
void Ogre3DWin::createMaterialSection(const QString& name)
{
    Ogre::MaterialPtr sezione = nuovoMateriale(nomeOgre(name));
    Ogre::Pass* pass = sezione->getTechnique(0)->getPass(0);
    pass->setDepthWriteEnabled(true);
    pass->setManualCullingMode(Ogre::MANUAL_CULL_NONE);
    pass->setCullingMode(Ogre::CULL_NONE);
    // Ogre normally sorts transparent passes by distance when they do not write depth. This one
    // does write it, so the sorting has to be asked for.
    pass->setTransparentSortingForced(true);
    pass->setShininess(kLucentezzaSezione);
    pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    pass->setShadingMode(Ogre::SO_PHONG);
    const QColor& c = m_mainWindow->gPOE.colorePianoSezione;
    pass->setSpecular(colore(c, c.alphaF()));
    pass->setDiffuse(colore(c, c.alphaF()));
    pass->setAmbient(float(c.redF()), float(c.greenF()), float(c.blueF()));
    // The window is handed the new material each time, because the earlier one of this name has
    // just been removed.
    m_mainWindow->setColorSection(sezione);
}

void Ogre3DWin::addMaterial3D(CTipoMateriale* materiale)
{
    if (!materiale)
        return;
    const bool ombre = m_mainWindow->gPOG.proiettaOmbre3D;
    Ogre::MaterialPtr gemello = nuovoMateriale(nomeMaterialeOgre(materiale));
    Ogre::Pass* pass = gemello->getTechnique(0)->getPass(0);
    impostaCulling(pass, ombre);

    // The opacity comes from the material's colour even when a texture is active; the texture's
    // colour replaces just the red, green and blue.
    const double opacita = materiale->coloreMatRGB.alphaF();
    const bool conTexture = materiale->textureDiffuse && materiale->textureAttiva;
    const QColor base = conTexture ? materiale->textureDiffuse->coloreTexture : materiale->coloreMatRGB;
    pass->setSceneBlending(Ogre::SBT_REPLACE);
    // The ambient part is the base colour times the coefficient: a red of 0.8 with 0.5 gives 0.4.
    pass->setAmbient(float(base.redF() * materiale->coefficienteAmbientale),
                     float(base.greenF() * materiale->coefficienteAmbientale),
                     float(base.blueF() * materiale->coefficienteAmbientale));
    pass->setSpecular(colore(materiale->coloreSpeculareRGB, opacita));
    pass->setDiffuse(colore(base, opacita));
    pass->setShininess(Ogre::Real(materiale->controlloSpeculare));
    pass->setShadingMode(Ogre::SO_PHONG);

    // A material of opacity 0.5, for example, writes no depth, so that what stands behind it can
    // still be drawn, and it neither receives nor casts shadows.
    if (opacita < kSogliaOpacita - kToleranzaOpacita) {
        gemello->setReceiveShadows(false);
        gemello->setTransparencyCastsShadows(false);
        pass->setDepthWriteEnabled(false);
    }

    if (!conTexture) {
        const bool opaco = opacita > kSogliaOpacita + kToleranzaOpacita;
        pass->setSceneBlending(opaco ? Ogre::SBT_REPLACE : Ogre::SBT_TRANSPARENT_ALPHA);
        return;
    }

    const QImage* immagine = materiale->textureDiffuse->hBitDiffuse;
    // The pointer is tested before the image is looked into. Transparent pixels need blending, and
    // no depth writing, or they would hide what lies behind them.
    if (immagine && utility::hasTransparency(*immagine)) {
        pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
        pass->setDepthWriteEnabled(false);
        pass->setTransparentSortingForced(true);
    } else {
        pass->setSceneBlending(Ogre::SBT_REPLACE);
    }
    if (!immagine || immagine->isNull()) {
        qCWarning(logVista3d, "3D view: material \"%s\" uses a texture without image; it is shown without it",
                  qPrintable(materiale->nomeMateriale));
        return;
    }

    const QString nomeTexture = kNomeTexture.arg(materiale->nomeMateriale);
    // The texture's name follows the material's, so rebuilding a material meets its earlier
    // texture; loading under a name still in use would fail.
    if (Ogre::TextureManager* texture = Ogre::TextureManager::getSingletonPtr()) {
        if (texture->resourceExists(nomeOgre(nomeTexture), gruppoDefault()))
            texture->remove(nomeOgre(nomeTexture), gruppoDefault());
    }
    Ogre::TexturePtr nuova = textureFromImage(*immagine, nomeTexture);
    if (!nuova)
        return;   // textureFromImage said why
    // The unit is added once the texture exists, so a failed load leaves a plain coloured
    // material. Set 0 is the one texture pair that dichiaraVertice declares.
    Ogre::TextureUnitState* unita = pass->createTextureUnitState();
    unita->setTexture(nuova);
    unita->setTextureCoordSet(0);
}
