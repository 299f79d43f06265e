// The 3D-model export's scene: the floors walked, each exportable element's face parts
// gathered into mesh buffers by material, the buffers turned into the scene's meshes.
#include "exchange/modelli3d/cexportassimp3d.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "view3d/cspliface.h"

#include <assimp/scene.h>

#include <QScopedValueRollback>

#include <optional>

namespace {
// The cast also turns away null pointers and child items that are not document elements.
bool elementoVivo(QGraphicsItem* item)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    return elemento && !elemento->deleted();
}

// Named meshes are kept as separate groups by formats (such as OBJ) that would
// otherwise fold the unnamed meshes of one material into one.
aiString nomeMesh(int indice)
{
    return aiString(QStringLiteral("mesh_%1").arg(indice).toStdString());
}
} // namespace

// Deleting the old scene frees the materials it was handed, while clearBuffers frees those still
// waiting, so no material is freed twice.
void CExportAssimp3D::newScene()
{
    clearBuffers();
    delete m_scene;
    m_scene = new aiScene;
    m_scene->mRootNode = new aiNode;
}

void CExportAssimp3D::clearBuffers()
{
    // The texture names are forgotten along with the materials, so a rebuilt scene numbers them
    // from the start again.
    qDeleteAll(m_buffers);
    m_buffers.clear();
    // Materials not yet handed to the scene are still ours.
    qDeleteAll(m_materials);
    m_materials.clear();
    m_materialIndex.clear();
    m_textureNames.clear();
    m_usedTextureNames.clear();
}

// The export path must be set before this runs: materials are created during the walk, and their
// textures are written at that moment.
void CExportAssimp3D::buildScene()
{
    newScene();
    if (m_owner) {
        for (CTipoLucRec* floor : std::as_const(m_owner->mainHdl)) {
            // A deleted floor stays in the list until the document is closed: not part of the model.
            if (!floor || floor->deleted() || floor->deletedLuc() || !floor->pianoVisibile3D())
                continue;
            qCDebug(logScambio) << "Piano esporto:" << floor->getNomeLuc();
            const QList<QGraphicsItem*> figli = floor->childItems();
            for (QGraphicsItem* figlio : figli) {
                if (elementoVivo(figlio))
                    exportItem(figlio, floor);
            }
        }
    }
    // Runs even when no floor gave anything; the scene then has a root node but no mesh, which
    // saveScene refuses with a message.
    finalizeScene();
    qCDebug(logScambio) << "Mesh totali:" << m_scene->mNumMeshes << "Materiali totali:" << m_scene->mNumMaterials;
}

// Calls itself for the children of groups, which arrive unfiltered; hence the check for deleted
// items here as well as in buildScene. Types not listed below add nothing to the model.
void CExportAssimp3D::exportItem(QGraphicsItem* item, CTipoLucRec* floor)
{
    if (!elementoVivo(item))
        return;
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    const int tipo = item->type();
    // A group has no faces of its own to export, and a hidden one leaves out everything inside it,
    // nested groups included.
    if (tipo == tipoItem(TYPE_OGGETTI)) {
        auto* gruppo = dynamic_cast<CTipoObjRec*>(item);
        if (gruppo && gruppo->visible3D()) {
            const QList<QGraphicsItem*> figli = item->childItems();
            for (QGraphicsItem* figlio : figli)
                exportItem(figlio, floor);
        }
    } else if (tipo == tipoItem(TYPE_POLYGON)) {
        if (elemento->tipo3D() != dueDim)
            exportParts(elemento, floor);
    } else if (tipo == tipoItem(TYPE_WALL)) {
        if (auto* muro = dynamic_cast<CTipoMurRec*>(item))
            exportWall(muro, floor);
    } else if (tipo == tipoItem(TYPE_STAIRS) || tipo == tipoItem(TYPE_MESH)) {
        exportParts(elemento, floor);
    } else if (tipo == tipoItem(TYPE_RECT)) {
        // Rectangles and circles count only in their solid forms; as plain plan figures they are
        // skipped.
        if (elemento->tipo3D() == prisma || elemento->tipo3D() == piramide)
            exportParts(elemento, floor);
    } else if (tipo == tipoItem(TYPE_CIRCLE)) {
        if (elemento->tipo3D() == cilindro || elemento->tipo3D() == cono)
            exportParts(elemento, floor);
    }
}

// The first part opens a new mesh, so an element does not continue the previous one's; the parts
// after it are matched by material.
void CExportAssimp3D::exportParts(CTipiElementi* item, CTipoLucRec* floor)
{
    if (!item || !floor)
        return;
    // The split must be into triangles, because addPart reads each three consecutive points as
    // one.
    CSpliFace costruttore(kSpliTriangoli, true);
    const QList<tipoParteSpli> parti = costruttore.splitItem(item, true);
    bool primo = true;
    for (const tipoParteSpli& parte : parti) {
        addPart(parte, m_owner, floor->getQuotaLuc(), primo);
        primo = false;
    }
}

void CExportAssimp3D::exportWall(CTipoMurRec* wall, CTipoLucRec* floor)
{
    if (!wall || !floor)
        return;
    // The builder makes the wall's top and bottom faces only when the option asks it.
    std::optional<QScopedValueRollback<bool>> facceInfSup;
    // The option belongs to the whole program window, so it is put back on every way out of this
    // method. It must be set before the wall is split. Without an owner there is no option to
    // change.
    if (m_owner)
        facceInfSup.emplace(m_owner->gPOX.SFancheInfSupMuri, true);
    exportParts(wall, floor);
    // Declared outside both loops: the first frame part of the wall opens a mesh separate from the
    // wall's, and the frames of its other openings go on from there by material.
    bool primo = true;
    const QVector<CTipoAperturaRec*> aperture = wall->getListOpening();
    for (CTipoAperturaRec* apertura : aperture) {
        if (!apertura || apertura->deleted())
            continue;
        const QList<QGraphicsItem*> figli = apertura->childItems();
        for (QGraphicsItem* figlio : figli) {
            // The opening itself is not split; only its live frames are.
            if (figlio->type() != tipoItem(TYPE_INFISSO) || !elementoVivo(figlio))
                continue;
            CSpliFace costruttore(kSpliTriangoli, true);
            const QList<tipoParteSpli> parti = costruttore.splitItem(dynamic_cast<CTipiElementi*>(figlio), true);
            for (const tipoParteSpli& parte : parti) {
                addPart(parte, m_owner, floor->getQuotaLuc(), primo);
                primo = false;
            }
        }
    }
}

// Appends one part in three steps: find or create its material, choose the buffer, then copy
// points, texture coordinates and indices. The buffers stay plain lists until finalizeScene.
void CExportAssimp3D::addPart(const tipoParteSpli& part, MainWindow* win, double floorZ, bool first)
{
    CTipoMateriale* materiale = part.materiale;
    m_scale = win ? win->FormatLunghezza().fattoreConversione() : 1.0;

    // A null material is a valid key, so the parts without one share a single neutral material.
    int indiceMateriale = m_materialIndex.value(materiale, -1);
    if (indiceMateriale < 0) {
        // The index is the position in m_materials; finalizeScene copies that list in the same
        // order, which keeps the indices in the buffers true.
        indiceMateriale = int(m_materials.size());
        m_materials.append(materiale ? createMaterial(materiale) : defaultMaterial());
        m_materialIndex.insert(materiale, indiceMateriale);
    }

    tipoBufferMesh* buffer = nullptr;
    if (!first) {
        // Searched from the newest back, so a part joins the nearest mesh of its material, which
        // may have been begun by an earlier element.
        for (auto it = m_buffers.crbegin(); it != m_buffers.crend(); ++it) {
            if ((*it)->materialIndex == indiceMateriale) {
                buffer = *it;
                break;
            }
        }
    }
    if (!buffer) {
        buffer = new tipoBufferMesh;
        buffer->material = materiale;
        buffer->materialIndex = indiceMateriale;
        m_buffers.append(buffer);
    }

    // Points already in the buffer shift the new indices: with 6 present, the part's first
    // triangle is 6, 7, 8.
    const int base = int(buffer->positions.size());
    const int n = int(part.punti.size());
    const double quotaBase = part.quota + floorZ;
    for (int i = 0; i < n; ++i) {
        const QPointF& p = part.punti.at(i);
        // Height goes to Y and the plan's y to Z. With a scale of 10, part.quota 0 and floorZ 300,
        // the point (100, 50) at height 270 becomes (1000, 5700, 500). A point without an entry in
        // quote counts as height 0.
        buffer->positions.append(QVector3D(float(p.x() * m_scale), float((part.quote.value(i) + quotaBase) * m_scale),
                                           float(p.y() * m_scale)));
    }
    // Coordinates are taken only when there is exactly one for each point; otherwise the part is
    // added without them.
    if (materiale && materiale->textureDiffuse && n > 0 && part.coordTexture.size() == n) {
        // An earlier part of this mesh without coordinates leaves its points at (0, 0),
        // so that every coordinate stays with its own point.
        while (buffer->textureCoords.size() < base)
            buffer->textureCoords.append(QVector3D());
        for (const QVector2D& uv : part.coordTexture)
            buffer->textureCoords.append(QVector3D(uv.x(), uv.y(), 0));
    }
    // No vertex is shared between triangles here; joining equal ones is left to the steps run at
    // export.
    for (int k = 0; k < n / 3; ++k)
        buffer->indices << base + 3 * k << base + 3 * k + 1 << base + 3 * k + 2;
}

void CExportAssimp3D::finalizeScene()
{
    // Parts added without `buildScene` (a caller of `addPart`) still find a scene.
    if (!m_scene) {
        m_scene = new aiScene;
        m_scene->mRootNode = new aiNode;
    }
    // A second call finds the materials already in the scene: nothing to add.
    if (m_scene->mNumMaterials > 0 || m_scene->mNumMeshes > 0)
        return;
    const int numeroMesh = int(m_buffers.size());
    // The materials, if any, stay in m_materials and are freed by clearBuffers.
    if (numeroMesh == 0)
        return;
    m_scene->mNumMaterials = unsigned(m_materials.size());
    // This array and those below come from new[] because the scene's destructor releases them with
    // delete[].
    m_scene->mMaterials = new aiMaterial*[m_materials.size()];
    for (int i = 0; i < m_materials.size(); ++i)
        m_scene->mMaterials[i] = m_materials.at(i);
    // The scene owns them now.
    m_materials.clear();

    m_scene->mNumMeshes = unsigned(numeroMesh);
    m_scene->mMeshes = new aiMesh*[numeroMesh];
    for (int i = 0; i < numeroMesh; ++i) {
        const tipoBufferMesh* buffer = m_buffers.at(i);
        auto* mesh = new aiMesh;
        mesh->mName = nomeMesh(i);
        mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
        mesh->mMaterialIndex = unsigned(buffer->materialIndex);
        const int numeroVertici = int(buffer->positions.size());
        mesh->mNumVertices = unsigned(numeroVertici);
        mesh->mVertices = new aiVector3D[numeroVertici];
        for (int v = 0; v < numeroVertici; ++v) {
            const QVector3D& p = buffer->positions.at(v);
            mesh->mVertices[v] = aiVector3D(p.x(), p.y(), p.z());
        }
        if (!buffer->textureCoords.isEmpty()) {
            mesh->mNumUVComponents[0] = 2;
            // As long as the vertex array, as the library expects. Vertices past the last stored
            // coordinate keep the (0, 0) they are constructed with.
            mesh->mTextureCoords[0] = new aiVector3D[numeroVertici];
            const int numeroUv = qMin(numeroVertici, int(buffer->textureCoords.size()));
            for (int v = 0; v < numeroUv; ++v) {
                const QVector3D& uv = buffer->textureCoords.at(v);
                mesh->mTextureCoords[0][v] = aiVector3D(uv.x(), uv.y(), 0);
            }
        }
        const int numeroFacce = int(buffer->indices.size() / 3);
        mesh->mNumFaces = unsigned(numeroFacce);
        mesh->mFaces = new aiFace[numeroFacce];
        for (int f = 0; f < numeroFacce; ++f) {
            aiFace& faccia = mesh->mFaces[f];
            faccia.mNumIndices = 3;
            // Each face owns its index array and frees it when the mesh goes.
            faccia.mIndices = new unsigned int[3];
            for (int k = 0; k < 3; ++k)
                faccia.mIndices[k] = unsigned(buffer->indices.at(3 * f + k));
        }
        m_scene->mMeshes[i] = mesh;
    }

    m_scene->mRootNode->mNumMeshes = unsigned(numeroMesh);
    // The node holds positions in the scene's mesh array, not pointers. A mesh that no node names
    // is not placed in the model, so the root lists them all.
    m_scene->mRootNode->mMeshes = new unsigned int[numeroMesh];
    for (int i = 0; i < numeroMesh; ++i)
        m_scene->mRootNode->mMeshes[i] = unsigned(i);
}
