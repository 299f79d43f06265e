#include "exchange/modelli3d/import3dmodel.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "elements/ctipomeshrec.h"
#include "elements/tipotrymesh.h"
#include "exchange/modelli3d/controllomodello3d.h"
#include "exchange/modelli3d/lettoredelformato.h"
#include "exchange/dialogs/dialogimport3dmodel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QtDebug>

#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <climits>
#include <exception>
#include <memory>
#include <new>

namespace {

// The splitting step must never split: one model mesh makes one element.
constexpr int kLimiteSplitMesh = INT_MAX - 1;
// The library checks what a reader built before any other step works on it: a damaged
// file can leave a scene with dangling indices that those steps would follow.
constexpr unsigned kPassiLettura = aiProcess_ValidateDataStructure | aiProcess_RemoveComponent
    | aiProcess_Triangulate | aiProcess_JoinIdenticalVertices | aiProcess_FindDegenerates
    | aiProcess_FindInvalidData | aiProcess_OptimizeGraph | aiProcess_SplitLargeMeshes;
// Where addMaterialIfNotExist reads the texture's file name from.
const QString kChiaveNomeTextureModello = QStringLiteral("nametex");
constexpr double kMassimoComponente = 255.0;

// Sets the kinds of faces each mesh holds as its faces say (none for a mesh without
// faces). False for a face without a single index, which no step can make anything of.
bool correggiTipiPrimitive(aiScene* scena)
{
    for (unsigned m = 0; m < scena->mNumMeshes; ++m) {
        aiMesh* mesh = scena->mMeshes[m];
        if (!mesh)
            continue;
        unsigned tipi = 0;
        for (unsigned f = 0; mesh->mFaces && f < mesh->mNumFaces; ++f) {
            switch (mesh->mFaces[f].mNumIndices) {
            case 0:
                return false;
            case 1:
                tipi |= aiPrimitiveType_POINT;
                break;
            case 2:
                tipi |= aiPrimitiveType_LINE;
                break;
            case 3:
                tipi |= aiPrimitiveType_TRIANGLE;
                break;
            default:
                tipi |= aiPrimitiveType_POLYGON;
                break;
            }
        }
        mesh->mPrimitiveTypes = tipi;
    }
    return true;
}

struct TestiModello3D {
    Q_DECLARE_TR_FUNCTIONS(import3DModel)
};

QString cartellaModelli(const MainWindow* win)
{
    const QString cartella = win->listdefaultPath(path3dModelOpen);
    return cartella.isEmpty() ? utility::cartellaDocumenti() : cartella;
}

// A point of the model, transformed, into the plan and its height. Every choice is a
// rotation, never a mirror, so faces keep looking outward: the plan's y points south,
// and the 3D view shows a plan point (x, y) at height h as (x, h, y).
void inPianta(const aiVector3D& p, qreal s, int asse, QPointF& pianta, qreal& altezza)
{
    switch (asse) {
    case DialogImport3DModel::kAsseX:
        pianta = QPointF(s * p.z, s * p.y);
        altezza = s * p.x;
        break;
    case DialogImport3DModel::kAsseZ:
        pianta = QPointF(s * p.x, -s * p.y);
        altezza = s * p.z;
        break;
    default:
        pianta = QPointF(s * p.x, s * p.z);
        altezza = s * p.y;
        break;
    }
}

// The texture's file name as the model stores it. A reference without a name (an X3D
// ImageTexture without a url) is no texture at all.
QString nomeTexture(const aiMaterial* materiale, aiTextureType tipo, unsigned indice)
{
    aiString percorso;
    if (materiale->GetTexture(tipo, indice, &percorso) != AI_SUCCESS)
        return QString();
    return QString::fromUtf8(percorso.C_Str());
}

bool conTextureDi(const aiMaterial* materiale, aiTextureType tipo)
{
    for (unsigned i = 0; i < materiale->GetTextureCount(tipo); ++i)
        if (!nomeTexture(materiale, tipo, i).trimmed().isEmpty())
            return true;
    return false;
}

bool meshHasTexture(const aiMaterial* materiale)
{
    return conTextureDi(materiale, aiTextureType_DIFFUSE) || conTextureDi(materiale, aiTextureType_NORMALS)
        || conTextureDi(materiale, aiTextureType_SPECULAR);
}

// Colour components and opacity of the material, 0 to 255 each (a fully transparent
// material would vanish: it comes out opaque).
QColor coloreMateriale(const aiMaterial* materiale)
{
    aiColor4D diffuso(0.f, 0.f, 0.f, 1.f);
    ai_real opacita = 1;
    if (materiale) {
        aiColor3D rgb(0.f, 0.f, 0.f);
        if (materiale->Get(AI_MATKEY_COLOR_DIFFUSE, rgb) == AI_SUCCESS)
            diffuso = aiColor4D(rgb.r, rgb.g, rgb.b, 1.f);
        if (materiale->Get(AI_MATKEY_OPACITY, opacita) != AI_SUCCESS)
            opacita = 1;
        ai_real trasparenza = 0;
        if (materiale->Get(AI_MATKEY_TRANSPARENCYFACTOR, trasparenza) == AI_SUCCESS && opacita == 1)
            opacita = 1 - trasparenza;
        const aiMaterialProperty* proprieta = nullptr;
        if (aiGetMaterialProperty(materiale, AI_MATKEY_COLOR_DIFFUSE, &proprieta) == AI_SUCCESS
            && proprieta->mDataLength >= sizeof(aiColor4D)
            && materiale->Get(AI_MATKEY_COLOR_DIFFUSE, diffuso) == AI_SUCCESS) {
            qCDebug(logScambio) << "Diffuse Color RGBA:" << diffuso.r << diffuso.g << diffuso.b << diffuso.a;
            if (opacita == 1 && diffuso.a < 1)
                opacita = diffuso.a;
        }
    }
    // Files hold values outside 0..1 as well: each is kept within the colour's range.
    auto componente = [](double v) { return std::clamp(int(v * kMassimoComponente), 0, 255); };
    int alfa = componente(opacita);
    if (alfa == 0)
        alfa = 255;
    return QColor(componente(diffuso.r), componente(diffuso.g), componente(diffuso.b), alfa);
}

// The texture files of one node: found beside the model, or where the user points,
// unless the user said not to ask again during this node.
class RicercaTexture
{
public:
    RicercaTexture(MainWindow* win, const QString& percorsoModello) : m_win(win), m_modello(percorsoModello) {}

    // The last diffuse texture of the material that is found, read; null when none.
    std::unique_ptr<QImage> immagine(const aiMaterial* materiale)
    {
        std::unique_ptr<QImage> trovata;
        const unsigned quante = materiale ? materiale->GetTextureCount(aiTextureType_DIFFUSE) : 0;
        for (unsigned i = 0; i < quante; ++i) {
            const QString memorizzato = nomeTexture(materiale, aiTextureType_DIFFUSE, i);
            if (memorizzato.trimmed().isEmpty())
                continue;
            const QString file = cerca(memorizzato);
            if (file.isEmpty())
                continue;
            auto immagine = std::make_unique<QImage>(file);
            // A file that is not an image textures nothing: the colour alone stays.
            if (immagine->isNull()) {
                qCWarning(logScambio).noquote() << "Texture non leggibile:" << file;
                continue;
            }
            immagine->setText(kChiaveNomeTextureModello, memorizzato);
            trovata = std::move(immagine);
        }
        return trovata;
    }

private:
    QString cerca(const QString& memorizzato)
    {
        QString nome = memorizzato;
        nome.remove(QStringLiteral(".\\"));
        nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // "No, mai" spares the questions, not the textures that lie beside the model.
        const QString accanto = utility::createNewFilePath(m_modello, nome);
        if (utility::fileExists(accanto))
            return accanto;
        if (m_maiPiu)
            return QString();
        switch (Prompter::current()->askSearchElsewhere(TestiModello3D::tr("La texture ") + nome
                                                            + TestiModello3D::tr(" non è stata trovato"),
                                                        TestiModello3D::tr("Procedo con la ricerca altrove?"),
                                                        TestiModello3D::tr("No, mai"))) {
        case Prompter::SearchChoice::Never:
            m_maiPiu = true;
            return QString();
        case Prompter::SearchChoice::No:
            return QString();
        case Prompter::SearchChoice::Yes:
            break;
        }
        return Prompter::current()->openFileName(QStringLiteral("Texture"), cartellaModelli(m_win),
                                                 QStringLiteral("All files (*.*)"));
    }

    MainWindow* m_win;
    QString m_modello;
    bool m_maiPiu = false;
};

void aggiungiMesh(const aiScene* sc, const aiMesh* sorgente, const aiMatrix4x4& t, MainWindow* win,
                  CTipoLucRec* piano, qreal scala, int asse, RicercaTexture& ricerca, bool smussa)
{
    auto* mesh = new CTipoMeshRec(piano, win, CTipoMeshRec::kTriMesh);
    const aiVector3D* uv = sorgente->HasTextureCoords(0) ? sorgente->mTextureCoords[0] : nullptr;
    for (unsigned i = 0; i < sorgente->mNumVertices; ++i) {
        QPointF pianta;
        qreal altezza = 0;
        inPianta(t * sorgente->mVertices[i], scala, asse, pianta, altezza);
        mesh->vertici.append(pianta);
        mesh->ztry.append(altezza);
        if (uv)
            mesh->uv.append(QPointF(uv[i].x, uv[i].y));
    }
    for (unsigned f = 0; f < sorgente->mNumFaces; ++f) {
        const aiFace& faccia = sorgente->mFaces[f];
        // Points and lines repeat their first corner; a face without corners, or one
        // naming a vertex the mesh lacks, has nothing to draw.
        if (faccia.mNumIndices == 0
            || std::any_of(faccia.mIndices, faccia.mIndices + faccia.mNumIndices,
                           [&](unsigned k) { return k >= sorgente->mNumVertices; }))
            continue;
        auto* triangolo = new TipoTryMesh(nullptr);
        triangolo->pointIndices[0] = int(faccia.mIndices[0]);
        triangolo->pointIndices[1] = int(faccia.mIndices[faccia.mNumIndices > 1 ? 1 : 0]);
        triangolo->pointIndices[2] = int(faccia.mIndices[faccia.mNumIndices > 2 ? 2 : 0]);
        mesh->triMesh.append(triangolo);
    }

    const aiMaterial* materiale =
        sorgente->mMaterialIndex < sc->mNumMaterials ? sc->mMaterials[sorgente->mMaterialIndex] : nullptr;
    std::unique_ptr<QImage> texture = ricerca.immagine(materiale);
    const QColor colore = coloreMateriale(materiale);
    mesh->setColorItem(QColor(colore.red(), colore.green(), colore.blue()));
    CTipoMateriale* documento = utility::addMaterialIfNotExist(win, colore, texture.release());

    mesh->aggiornaPos();
    mesh->createClipRegion();
    mesh->setMateriale(documento);
    mesh->smussaSuperficie = (materiale && meshHasTexture(materiale)) || smussa;
    mesh->setSelectableMovable();
    mesh->add3D();
    win->setWindowModified(true);
}

} // namespace

QString GetExtensionList()
{
    Assimp::Importer importer;
    aiString estensioni;
    importer.GetExtensionList(estensioni);
    return QString::fromUtf8(estensioni.C_Str());
}

void recursive_render(const aiScene* sc, const aiNode* nd, const aiMatrix4x4& m, MainWindow* win, qreal scala,
                      int axeVet, QString strpath, bool smussa)
{
    CTipoLucRec* piano = win ? win->currentLayer() : nullptr;
    if (!sc || !nd || !piano)
        return;
    const aiMatrix4x4 t = m * nd->mTransformation;
    RicercaTexture ricerca(win, strpath);
    for (unsigned n = 0; n < nd->mNumMeshes; ++n) {
        if (nd->mMeshes[n] >= sc->mNumMeshes)
            continue;
        const aiMesh* sorgente = sc->mMeshes[nd->mMeshes[n]];
        if (sorgente->mNumVertices > 0)
            aggiungiMesh(sc, sorgente, t, win, piano, scala, axeVet, ricerca, smussa);
    }
    for (unsigned c = 0; c < nd->mNumChildren; ++c)
        recursive_render(sc, nd->mChildren[c], t, win, scala, axeVet, strpath, smussa);
}

bool import3DModel(MainWindow* win)
{
    if (!win)
        return false;
    // The chooser separates patterns by blanks, the library by semicolons.
    const QString filtro = QStringLiteral("3D files (") + GetExtensionList().replace(QLatin1Char(';'), QLatin1Char(' '))
        + QStringLiteral(");;All files (*.*)");
    qCDebug(logScambio).noquote() << filtro;
    const QString file =
        Prompter::current()->openFileName(TestiModello3D::tr("Importa modello 3D"), cartellaModelli(win), filtro);
    if (file.isEmpty())
        return false;
    win->setListdefaultPath(path3dModelOpen, QFileInfo(file).absolutePath());

    DialogImport3DModel dialogo;
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    OpzioniImportModello3D opzioni;
    opzioni.scala = dialogo.getFatConv();
    opzioni.asseVerticale = dialogo.getAsseVerticale();
    opzioni.ottimizza = dialogo.getOttimizza();
    opzioni.smussa = dialogo.getSmussaBordi();
    return importaModello3D(win, file, opzioni);
}

bool importaModello3D(MainWindow* win, const QString& file, const OpzioniImportModello3D& opzioni)
{
    if (!win)
        return false;
    const QString difetto = difettoModello3D(file);
    if (!difetto.isEmpty()) {
        utility::alertMessage(difetto);
        return false;
    }
    Assimp::Importer importer;
    const QString formato = difettoFormato(importer, file);
    if (!formato.isEmpty()) {
        utility::alertMessage(formato);
        return false;
    }
    importer.SetPropertyInteger(AI_CONFIG_PP_SLM_VERTEX_LIMIT, kLimiteSplitMesh);
    importer.SetPropertyInteger(AI_CONFIG_PP_SLM_TRIANGLE_LIMIT, kLimiteSplitMesh);
    const unsigned passi = kPassiLettura | (opzioni.ottimizza ? aiProcess_OptimizeMeshes : 0u);
    const aiScene* scena = nullptr;
    try {
        // Read and checked first, then post-processed: a damaged file can leave a mesh
        // whose kinds of faces contradict its faces, and the triangulation aborts the whole
        // program on that instead of refusing the file.
        scena = importer.ReadFile(file.toUtf8().constData(), aiProcess_ValidateDataStructure);
        if (scena && !correggiTipiPrimitive(const_cast<aiScene*>(scena))) {
            utility::alertMessage(QCoreApplication::translate("import3dmodel",
                                                              "Il modello è danneggiato: una sua faccia non ha vertici."));
            return false;
        }
        if (scena)
            scena = importer.ApplyPostProcessing(passi & ~unsigned(aiProcess_ValidateDataStructure));
    } catch (const std::bad_alloc&) {
        // A model larger than the memory, or damage no check here foresaw: the library's
        // own text for it ("std::bad_alloc") tells a user nothing.
        utility::alertMessage(
            QCoreApplication::translate("import3dmodel", "Memoria insufficiente per leggere il modello %1").arg(file));
        return false;
    } catch (const std::exception& errore) {
        utility::alertMessage(QString::fromUtf8(errore.what()));
        return false;
    }
    if (!scena || !scena->mRootNode) {
        utility::alertMessage(QString::fromUtf8(importer.GetErrorString()));
        return false;
    }
    recursive_render(scena, scena->mRootNode, aiMatrix4x4(), win, opzioni.scala, opzioni.asseVerticale, file,
                     opzioni.smussa);
    win->aggiornaMenuMateriali();
    return true;
}
