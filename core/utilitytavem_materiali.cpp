// The toolbox's lookup-or-create of document materials, used by the importers.
#include "core/utilitytavem.h"

#include "app/mainwindow.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"

#include <QFileInfo>
#include <QImage>
#include <QWindow>
#include <QtDebug>

#include <memory>

namespace {
// Entry 0 of the material table is the base material: never matched.
constexpr int kPrimoMaterialeCercato = 1;
// Where an importer leaves the file name of a texture image.
const QString kChiaveNomeTexture = QStringLiteral("nametex");
// Joins a base name and the size of the material table: with 5 entries already there, opaque red
// becomes "#ffff0000_5".
const QString kFormatoNome = QStringLiteral("%1_%2");
constexpr double kControlloSpeculareNeutro = 0.2;
constexpr double kCoefficienteAmbientaleNeutro = 1.0;

// The pointer is borrowed from the material. Null covers both a material with no diffuse texture
// and a texture that holds no image.
const QImage* immagineTexture(const CTipoMateriale* materiale)
{
    return materiale->textureDiffuse ? materiale->textureDiffuse->hBitDiffuse : nullptr;
}

// Colours are compared with their alpha, so the same red at another opacity is a different
// material. The cheap colour test comes first, sparing most candidates the image comparison.
bool corrisponde(const CTipoMateriale* materiale, const QColor& colore, const QImage* immagine)
{
    if (!materiale || materiale->coloreMatRGB.rgba() != colore.rgba())
        return false;
    const QImage* sua = immagineTexture(materiale);
    // With an image missing on either side, the two match only if both lack one; past this point
    // both pointers can be dereferenced.
    if (!sua || !immagine)
        return !sua && !immagine;
    return areImagesEqual(*sua, *immagine);
}
}

// Takes ownership of img, which may be null for a plain colour: the caller must not use or delete
// it afterwards, whichever way the call ends.
CTipoMateriale* utility::addMaterialIfNotExist(MainWindow* win, const QColor color, QImage* img)
{
    std::unique_ptr<QImage> immagine(img);
    if (!win) {
        qCWarning(logCore) << "addMaterialIfNotExist: nessun documento";
        return nullptr;
    }

    // The first match wins; null entries in the table are passed over by corrisponde.
    for (int i = kPrimoMaterialeCercato; i < win->materiale.size(); ++i) {
        CTipoMateriale* esistente = win->materiale.at(i);
        if (corrisponde(esistente, color, immagine.get()))
            return esistente;
    }

    auto* nuovo = new CTipoMateriale(win);
    // Read before the append, so the number in the name is also the index the new material gets.
    const int conteggio = int(win->materiale.size());
    nuovo->nomeMateriale = kFormatoNome.arg(color.name(QColor::HexArgb), QString::number(conteggio));
    nuovo->coloreMatRGB = color;
    nuovo->coloreSpeculareRGB = color;
    nuovo->coloreTrasparenzaRGB = QColor(Qt::white);

    if (immagine) {
        // The text must be read while the image is still held here. Backslashes are turned because
        // QFileInfo splits on them only on Windows; baseName then stops at the first dot, so
        // "C:\maps\oak.v2.png" gives "oak".
        QString percorso = immagine->text(kChiaveNomeTexture);
        percorso.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString nomeBase = QFileInfo(percorso).baseName();
        auto* texture = new CtipoTexture(nuovo->m_serieDocMat);
        // Released, not copied: the image has to outlive this function inside the texture.
        texture->hBitDiffuse = immagine.release();
        texture->nomeTexture = nomeBase;
        delete nuovo->textureDiffuse;
        nuovo->textureDiffuse = texture;
        nuovo->textureAttiva = true;
        // A textured material gives up the requested colour, and its colour-based name, set above.
        nuovo->coloreMatRGB = QColor(Qt::white);
        nuovo->coloreSpeculareRGB = QColor(Qt::black);
        nuovo->nomeMateriale = kFormatoNome.arg(nomeBase, QString::number(conteggio));
    }

    win->materiale.append(nuovo);
    // Kept equal to the table's size, so it has to follow the append.
    win->numMateriali = int(win->materiale.size());
    // The 3D view builds its own material from this one; until the 3D window service
    // exists here, a running 3D view cannot be told about it.
    if (win->mainOgre3D())
        AVVISO_UNA_VOLTA(logCore, 0).noquote()
            << QStringLiteral("Materiale 3D non creato (vista 3D non disponibile): %1").arg(nuovo->nomeMateriale);
    return nuovo;
}

// Builds a new material on each call and leaves the document's table untouched; adding it there is
// up to the caller.
CTipoMateriale* utility::materialeNeutro(MainWindow* win)
{
    auto* neutro = new CTipoMateriale(win);
    neutro->nomeMateriale = tr("Materiale base");
    neutro->coloreMatRGB = COLOR_NEUTRAL_3D;
    neutro->coloreSpeculareRGB = COLOR_NEUTRAL_3D;
    neutro->coloreTrasparenzaRGB = QColor(Qt::white);
    neutro->coefficienteAmbientale = kCoefficienteAmbientaleNeutro;
    neutro->controlloSpeculare = kControlloSpeculareNeutro;
    neutro->textureDiffuse = nullptr;
    neutro->textureSpecular = nullptr;
    neutro->textureAttiva = false;
    return neutro;
}
