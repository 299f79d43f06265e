// The 3D-model export's materials: one library material per document material, its
// diffuse texture written as a PNG file into the folder beside the model.
#include "exchange/modelli3d/cexportassimp3d.h"

#include "core/categorielog.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "editing/utilitaediting.h"

#include <assimp/material.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

namespace {
// The library keeps a name in a fixed buffer that ends with a zero byte.
constexpr int kByteNomeMateriale = 1023;
// Shininess given to a controlloSpeculare of 1; a value of 0.5 comes out as 64.
constexpr float kLucentezzaMassima = 128.0f;

// The parts without a material.
const char* const kNomeNeutro = "Neutral";
constexpr float kGrigioNeutro = 0.3f;
constexpr float kLucentezzaNeutro = 32.0f;

// Used both for the folder on disk and for the path stored in the material: the two must agree, or
// readers look for the images in the wrong place.
const QString kPrefissoCartellaTexture = QStringLiteral("textures_");
const QString kSuffissoTexture = QStringLiteral("_diffuse.png");
// A material whose name keeps no usable character.
const QString kNomeTextureVuoto = QStringLiteral("materiale");

// Components run from 0 to 1, so 255 becomes 1.0. Alpha is dropped here, since createMaterial
// writes it separately as opacity.
aiColor3D coloreFrazioni(const QColor& colore)
{
    return aiColor3D(float(colore.redF()), float(colore.greenF()), float(colore.blueF()));
}

// UTF-8, cut on a character boundary so that the name stays valid text.
aiString nomeLibreria(QString nome)
{
    QByteArray utf8 = nome.toUtf8();
    // The length is checked in bytes, not characters: 600 letters of two bytes each take 1200
    // bytes, and are cut to 511 letters (1022 bytes).
    while (utf8.size() > kByteNomeMateriale) {
        nome.chop(1);
        utf8 = nome.toUtf8();
    }
    return aiString(utf8.toStdString());
}

bool salvaPng(const QImage& immagine, const QString& percorso)
{
    // The data go to a temporary file that takes the final name only at the commit, so a failed
    // encoding leaves an earlier image of that name as it was.
    QSaveFile file(percorso);
    return file.open(QIODevice::WriteOnly) && immagine.save(&file, "PNG") && file.commit();
}
} // namespace

// Needs a material that is not null (addPart sends the others to defaultMaterial) and the export
// path already set, because the texture is written here, while the scene is still being gathered.
aiMaterial* CExportAssimp3D::createMaterial(CTipoMateriale* material)
{
    auto* risultato = new aiMaterial;
    const aiColor3D diffuso = coloreFrazioni(material->coloreMatRGB);
    // The ambient colour is the diffuse one scaled: a red of 0.8 with a coefficient of 0.5 gives
    // 0.4.
    const float ambiente = float(material->coefficienteAmbientale);
    const aiColor3D ambientale(diffuso.r * ambiente, diffuso.g * ambiente, diffuso.b * ambiente);
    const aiColor3D speculare = coloreFrazioni(material->coloreSpeculareRGB);
    const float lucentezza = float(material->controlloSpeculare) * kLucentezzaMassima;
    const float opacita = float(material->coloreMatRGB.alphaF());
    // Opacity and its complement are both written: an alpha of 0.25 gives opacity 0.25 and
    // transparency 0.75.
    const float trasparenza = 1.0f - opacita;
    risultato->AddProperty(&diffuso, 1, AI_MATKEY_COLOR_DIFFUSE);
    risultato->AddProperty(&ambientale, 1, AI_MATKEY_COLOR_AMBIENT);
    risultato->AddProperty(&speculare, 1, AI_MATKEY_COLOR_SPECULAR);
    risultato->AddProperty(&lucentezza, 1, AI_MATKEY_SHININESS);
    risultato->AddProperty(&opacita, 1, AI_MATKEY_OPACITY);
    risultato->AddProperty(&trasparenza, 1, AI_MATKEY_TRANSPARENCYFACTOR);
    const aiString nome = nomeLibreria(QString(material->nomeMateriale).replace(QLatin1Char(' '), QLatin1Char('_')));
    risultato->AddProperty(&nome, AI_MATKEY_NAME);

    if (!material->textureDiffuse)
        return risultato;
    const QString cartella = textureFolder();
    if (!QDir().mkpath(cartella))
        qCCritical(logScambio).noquote() << tr("Impossibile creare la cartella textures:") << cartella;
    const QString nomeFile = textureFileName(material);
    if (const QImage* immagine = material->textureDiffuse->hBitDiffuse) {
        const QString percorso = cartella + QLatin1Char('/') + nomeFile;
        if (salvaPng(*immagine, percorso))
            qCDebug(logScambio) << "Texture salvata:" << percorso;
        else
            qCCritical(logScambio) << "Errore salvataggio texture:" << percorso;
    }
    // Relative to the model, so that file and folder can be moved together. Only the last suffix
    // is dropped: "casa.v2.obj" gives "textures_casa.v2/" before the image name.
    const aiString relativo(
        (kPrefissoCartellaTexture + QFileInfo(m_exportPath).completeBaseName() + QLatin1Char('/') + nomeFile)
            .toUtf8()
            .toStdString());
    risultato->AddProperty(&relativo, AI_MATKEY_TEXTURE_DIFFUSE(0));
    return risultato;
}

aiMaterial* CExportAssimp3D::defaultMaterial()
{
    auto* risultato = new aiMaterial;
    const aiColor3D grigio(kGrigioNeutro, kGrigioNeutro, kGrigioNeutro);
    const aiColor3D bianco(1.0f, 1.0f, 1.0f);
    const float lucentezza = kLucentezzaNeutro;
    const float opacita = 1.0f;
    const aiString nome(kNomeNeutro);
    risultato->AddProperty(&grigio, 1, AI_MATKEY_COLOR_DIFFUSE);
    risultato->AddProperty(&grigio, 1, AI_MATKEY_COLOR_AMBIENT);
    risultato->AddProperty(&bianco, 1, AI_MATKEY_COLOR_SPECULAR);
    risultato->AddProperty(&lucentezza, 1, AI_MATKEY_SHININESS);
    risultato->AddProperty(&opacita, 1, AI_MATKEY_OPACITY);
    risultato->AddProperty(&nome, AI_MATKEY_NAME);
    return risultato;
}

QString CExportAssimp3D::textureFolder() const
{
    return getDirectoryFromFilePath(m_exportPath) + QLatin1Char('/') + kPrefissoCartellaTexture
           + QFileInfo(m_exportPath).completeBaseName();
}

// The first request fixes the name and later ones return it unchanged, so the file written and the
// path in the material match.
QString CExportAssimp3D::textureFileName(const CTipoMateriale* material)
{
    const auto dato = m_textureNames.constFind(material);
    if (dato != m_textureNames.constEnd())
        return dato.value();
    // Only characters that name a file in that folder and nowhere else: a "/" or ".."
    // in a material's name must not lead the texture out of it.
    QString base = material ? material->nomeMateriale : QString();
    // Letters of any alphabet stay, accented ones included: "Legno/Rovere 2" becomes
    // "Legno_Rovere_2".
    for (QChar& c : base) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    }
    if (base.isEmpty())
        base = kNomeTextureVuoto;
    QString nome = base + kSuffissoTexture;
    // After "Legno_chiaro_diffuse.png", a second material reduced to the same base gets
    // "Legno_chiaro_2_diffuse.png". The loop goes on until a name is free, since another material
    // may really be called "Legno_chiaro_2".
    for (int n = 2; m_usedTextureNames.contains(nome.toLower()); ++n)
        nome = QStringLiteral("%1_%2").arg(base).arg(n) + kSuffissoTexture;
    m_usedTextureNames.insert(nome.toLower());
    m_textureNames.insert(material, nome);
    return nome;
}
