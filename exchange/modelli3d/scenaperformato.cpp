/*
 * Edits the scene in place for one export and undoes the edit on destruction. The constructor
 * first moves the root's meshes to a temporary child where 3MF needs one, then turns and scales
 * the vertices; the destructor puts back the vertices, then the nodes. Both vertex passes walk
 * meshes in the same order, so no mesh may be added, removed or resized in between.
 */
#include "exchange/modelli3d/scenaperformato.h"

#include <assimp/scene.h>

ScenaPerFormato::ScenaPerFormato(aiScene* scene, const QByteArray& formatId, double millimetriPerUnita)
    : m_scene(scene)
{
    aiNode* radice = m_scene ? m_scene->mRootNode : nullptr;
    if (!radice)
        return;
    m_zInAlto = formatId == "3ds" || formatId == "3mf";
    if (formatId == "3mf") {
        m_scala = float(millimetriPerUnita);
        if (radice->mNumChildren == 0 && radice->mNumMeshes > 0) {
            m_figlio = new aiNode("Modello");
            m_figlio->mParent = radice;
            m_figlio->mNumMeshes = radice->mNumMeshes;
            // The index array changes owner without being copied, so the root's pointer must be
            // cleared below.
            m_figlio->mMeshes = radice->mMeshes;
            radice->mNumMeshes = 0;
            radice->mMeshes = nullptr;
            radice->mNumChildren = 1;
            radice->mChildren = new aiNode*[1]{m_figlio};
        }
    }
    trasformaVertici();
}

ScenaPerFormato::~ScenaPerFormato()
{
    ripristinaVertici();
    if (!m_figlio)
        return;
    aiNode* radice = m_scene->mRootNode;
    radice->mNumMeshes = m_figlio->mNumMeshes;
    radice->mMeshes = m_figlio->mMeshes;
    // An aiNode frees its mesh array when deleted; cleared here, the array survives with the root.
    m_figlio->mNumMeshes = 0;
    m_figlio->mMeshes = nullptr;
    delete[] radice->mChildren;
    radice->mChildren = nullptr;
    radice->mNumChildren = 0;
    delete m_figlio;
}

// y up to z up, both right-handed, is (x, y, z) to (x, -z, y): a quarter turn about x.
void ScenaPerFormato::trasformaVertici()
{
    if ((!m_zInAlto && m_scala == 1) || !m_scene)
        return;
    // With z up, (1, 2, 3) is saved, then becomes (1, -3, 2) before scaling. Normals pass 1 to
    // keep their length.
    const auto cambia = [&](aiVector3D& v, float scala) {
        m_originali.push_back(v);
        if (m_zInAlto)
            v = aiVector3D(v.x, -v.z, v.y);
        v *= scala;
    };
    for (unsigned int i = 0; i < m_scene->mNumMeshes; ++i) {
        aiMesh* mesh = m_scene->mMeshes[i];
        for (unsigned int j = 0; j < mesh->mNumVertices; ++j) {
            cambia(mesh->mVertices[j], m_scala);
            if (mesh->mNormals)
                cambia(mesh->mNormals[j], 1);
        }
    }
}

void ScenaPerFormato::ripristinaVertici()
{
    if (m_originali.empty())
        return;
    size_t k = 0;
    for (unsigned int i = 0; i < m_scene->mNumMeshes; ++i) {
        aiMesh* mesh = m_scene->mMeshes[i];
        for (unsigned int j = 0; j < mesh->mNumVertices; ++j) {
            mesh->mVertices[j] = m_originali[k++];
            if (mesh->mNormals)
                mesh->mNormals[j] = m_originali[k++];
        }
    }
}
