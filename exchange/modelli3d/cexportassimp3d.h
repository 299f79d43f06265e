// The 3D-model export: the face parts of every element of the floors shown in 3D,
// gathered into meshes by material, written in any format the model-exchange library
// (assimp) can write, with the diffuse textures as PNG files in a folder beside the
// file. One exporter serves one export: the command creates it, runs `exportModel` and
// destroys it.
#ifndef CEXPORTASSIMP3D_H
#define CEXPORTASSIMP3D_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector3D>

class CTipiElementi;
class CTipoLucRec;
class CTipoMateriale;
class CTipoMurRec;
class MainWindow;
class QGraphicsItem;
struct aiMaterial;
struct aiScene;
struct tipoParteSpli;

// The collected data of one future mesh.
struct tipoBufferMesh {
    QList<QVector3D> positions;
    QList<QVector3D> textureCoords; // (u, v, 0); empty when no part of the mesh has any
    QList<int> indices;             // three per triangle
    CTipoMateriale* material = nullptr;
    int materialIndex = 0;
};

class CExportAssimp3D : public QObject
{
    Q_OBJECT

public:
    // `owner` gives the floors and the length unit and is the parent of the dialogs.
    explicit CExportAssimp3D(MainWindow* owner, QObject* parent = nullptr);
    ~CExportAssimp3D() override;

    // The whole command: the formats offered in the save chooser, the scene built from
    // the floors, the file written; failures are told to the user.
    void exportModel();

    // Where the model goes: the texture folder is named after it. Set by the save
    // chooser; callers without one set it before `buildScene`.
    void setExportPath(const QString& path) { m_exportPath = path; }
    QString exportPath() const { return m_exportPath; }

    // A fresh scene of every floor shown in 3D.
    void buildScene();
    void exportItem(QGraphicsItem* item, CTipoLucRec* floor);
    void exportWall(CTipoMurRec* wall, CTipoLucRec* floor);
    void exportParts(CTipiElementi* item, CTipoLucRec* floor);
    // One part of consecutive triangles into a mesh buffer: a new one when `first`,
    // else the latest buffer of the part's material.
    void addPart(const tipoParteSpli& part, MainWindow* win, double floorZ, bool first);
    // New materials, owned by the caller until they go into the scene.
    aiMaterial* createMaterial(CTipoMateriale* material);
    static aiMaterial* defaultMaterial();
    // The buffers and materials handed to the scene as meshes and materials.
    void finalizeScene();
    // Checks the scene and writes it at the export path in the format of `formatId`
    // (an id of the library's export formats, as "obj"); every failure is told to the
    // user and leaves no file of the model. True when written.
    bool saveScene(const QByteArray& formatId);

    const aiScene* scene() const { return m_scene; }
    const QList<tipoBufferMesh*>& buffers() const { return m_buffers; }

    // The file name of a material's diffuse texture: the material's name with every
    // character other than a letter, a digit, "-" and "_" turned into "_", then
    // "_diffuse.png"; a number keeps apart the names of materials that end up alike.
    QString textureFileName(const CTipoMateriale* material);
    // The folder of the textures: "textures_" and the export file's base name, beside it.
    QString textureFolder() const;

private:
    void newScene();
    void clearBuffers();

    MainWindow* m_owner = nullptr;
    aiScene* m_scene = nullptr;
    QHash<CTipoMateriale*, int> m_materialIndex;
    QList<aiMaterial*> m_materials;
    QList<tipoBufferMesh*> m_buffers;
    double m_scale = 1.0;
    QString m_exportPath;
    // Texture file names given so far, by material and lower-cased (case-insensitive
    // disks would take two names differing only in case for one file).
    QHash<const CTipoMateriale*, QString> m_textureNames;
    QSet<QString> m_usedTextureNames;
};

#endif // CEXPORTASSIMP3D_H
