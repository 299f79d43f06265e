// The 3D-model import: every mesh of a file the model-exchange library reads becomes a
// triangle mesh on the current floor, with its colour, a document material (textured
// when the texture is found) and its texture coordinates.
#ifndef IMPORT3DMODEL_H
#define IMPORT3DMODEL_H

#include <QString>

#include <assimp/matrix4x4.h>

class MainWindow;
struct aiNode;
struct aiScene;

// The extensions the library reads, in its own form: "*.obj;*.dae;...".
QString GetExtensionList();

// What the options dialog asks before a model is read.
struct OpzioniImportModello3D
{
    qreal scala = 1;       // centimetres per model unit
    int asseVerticale = 1; // DialogImport3DModel::AsseVerticale
    bool ottimizza = false;
    bool smussa = false;
};

// Asks for the file and its options and imports it. False when the user cancelled or
// the file could not be read (the reason is shown, nothing is added).
bool import3DModel(MainWindow* win);

// Reads `file` with `opzioni` into the current floor. False when it could not be read
// (the reason is shown, nothing is added).
bool importaModello3D(MainWindow* win, const QString& file, const OpzioniImportModello3D& opzioni);

// Turns the meshes of `nd` and of its descendants into elements of the current floor.
// `m` is the transform accumulated down to the parent; `scala` centimetres per model
// unit; `axeVet` the model's vertical axis (DialogImport3DModel::AsseVerticale);
// `strpath` the model file, beside which textures are looked for; `smussa` smooth
// shading for the meshes without textures.
void recursive_render(const aiScene* sc, const aiNode* nd, const aiMatrix4x4& m, MainWindow* win, qreal scala,
                      int axeVet, QString strpath, bool smussa);

#endif // IMPORT3DMODEL_H
