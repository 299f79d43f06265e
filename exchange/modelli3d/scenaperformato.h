// What a format needs of the scene beyond what the library's writer does for it, for the
// time of one write. The model is built with y up, in the document's length unit, as most
// formats keep it; 3DS and 3MF keep z up (a reader there shows a y-up building lying on
// its back), 3MF states millimetres, and its writer only writes the meshes of the root's
// child nodes and ignores node transforms, so the change goes into the vertices.
#ifndef SCENAPERFORMATO_H
#define SCENAPERFORMATO_H

#include <QByteArray>

#include <assimp/vector3.h>

#include <vector>

struct aiNode;
struct aiScene;

class ScenaPerFormato
{
public:
    // Adapts `scene` to the format of the library's export id `formatId`;
    // `millimetriPerUnita` is how many millimetres one unit of the scene's coordinates
    // is. The scene is given back as it was when the guard goes.
    ScenaPerFormato(aiScene* scene, const QByteArray& formatId, double millimetriPerUnita);
    ~ScenaPerFormato();
    ScenaPerFormato(const ScenaPerFormato&) = delete;
    ScenaPerFormato& operator=(const ScenaPerFormato&) = delete;

private:
    void trasformaVertici();
    void ripristinaVertici();

    aiScene* m_scene;
    // The node that holds the meshes while the root lends them (3MF), else null.
    aiNode* m_figlio = nullptr;
    bool m_zInAlto = false;
    float m_scala = 1;
    // Each mesh's vertices and normals as they were, one after the other, for an exact
    // way back.
    std::vector<aiVector3D> m_originali;
};

#endif // SCENAPERFORMATO_H
