#include "render/materialeospray.h"

#include "core/categorielog.h"
#include "render/arrayospray.h"

#include <QtDebug>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using RgbOspray = std::array<float, 3>;

// The neutral material of geometry without a usable material record.
constexpr float kNsNeutro = 32.0f;
constexpr float kGrigioNeutro = 0.6f;
// The obj material's shininess is the specular control on a 0..128 scale.
constexpr double kScalaNs = 128.0;

// The sRGB transfer function, inverted.
float daSrgbALineare(float c)
{
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

RgbOspray daSrgbALineare(const QColor& colore)
{
    return {daSrgbALineare(float(colore.redF())), daSrgbALineare(float(colore.greenF())), daSrgbALineare(float(colore.blueF()))};
}

RgbOspray rgbDiretto(const QColor& colore)
{
    return {float(colore.redF()), float(colore.greenF()), float(colore.blueF())};
}

// The obj material's colours go in as arrays of one item.
void impostaArrayUnico(OSPMaterial materiale, const char* nome, OSPDataType tipo, const void* valore)
{
    arrayOspray::imposta(materiale, nome, valore, tipo, 1);
}

void impostaValoreMateriale(OSPObject oggetto, const char* nome, float valore)
{
    ospSetParam(oggetto, nome, OSP_FLOAT, &valore);
}

void impostaValoreMateriale(OSPObject oggetto, const char* nome, const RgbOspray& valore)
{
    ospSetParam(oggetto, nome, OSP_VEC3F, valore.data());
}

OSPMaterial creaMaterialeNeutro()
{
    OSPMaterial materiale = ospNewMaterial("obj");
    const float ns = kNsNeutro;
    const float grigio = daSrgbALineare(kGrigioNeutro);
    const RgbOspray kd{grigio, grigio, grigio};
    impostaArrayUnico(materiale, "ns", OSP_FLOAT, &ns);
    impostaArrayUnico(materiale, "kd", OSP_VEC3F, kd.data());
    impostaArrayUnico(materiale, "ks", OSP_VEC3F, kd.data());
    return materiale;
}

OSPMaterial creaMaterialeObj(const MaterialeRender& record)
{
    OSPMaterial materiale = ospNewMaterial("obj");
    const float ns = float(record.controlloSpeculare * kScalaNs);
    const RgbOspray kd = daSrgbALineare(record.colore);
    const RgbOspray ks = daSrgbALineare(record.speculare);
    const RgbOspray tf = rgbDiretto(record.trasparenza);
    impostaArrayUnico(materiale, "ns", OSP_FLOAT, &ns);
    impostaArrayUnico(materiale, "kd", OSP_VEC3F, kd.data());
    impostaArrayUnico(materiale, "ks", OSP_VEC3F, ks.data());
    impostaArrayUnico(materiale, "tf", OSP_VEC3F, tf.data());
    return materiale;
}

// Sets a texture of the record's diffuse image as `nome`; nothing when it has no
// usable image.
bool impostaTextureMateriale(OSPMaterial materiale, const char* nome, const MaterialeRender& record)
{
    OSPTexture texture = creaTexturaOspray(record.immagineDiffusa);
    if (!texture) {
        qCDebug(logRender).noquote() << "No image for the texture of" << record.nome << "- no" << nome;
        return false;
    }
    ospSetParam(materiale, nome, OSP_TEXTURE, &texture);
    ospRelease(texture);
    return true;
}

// Kinds with parameters of their own; null for the others. `parametroTexture` gets the
// parameter the kind's texture goes into.
OSPMaterial creaMaterialeDelTipo(const MaterialeRender& record, const char** parametroTexture)
{
    OSPMaterial materiale = nullptr;
    switch (record.tipo) {
    case METAL:
        materiale = ospNewMaterial("metal");
        impostaValoreMateriale(materiale, "eta", record.eta);
        impostaValoreMateriale(materiale, "k", record.k);
        impostaValoreMateriale(materiale, "roughness", record.roughness);
        *parametroTexture = "map_roughness";
        break;
    case GLASS:
        materiale = ospNewMaterial("glass");
        impostaValoreMateriale(materiale, "attenuationColor", record.attenuationColor);
        impostaValoreMateriale(materiale, "attenuationDistance", record.attenuationDistance);
        impostaValoreMateriale(materiale, "eta", record.etaVetro);
        *parametroTexture = "map_kd";
        break;
    case LUMINOUS:
        materiale = ospNewMaterial("luminous");
        impostaValoreMateriale(materiale, "intensity", record.intensity);
        impostaValoreMateriale(materiale, "transparency", record.transparency);
        impostaValoreMateriale(materiale, "color", record.coloreLuminoso);
        *parametroTexture = "map_emissive";
        break;
    case THINGLASS:
        materiale = ospNewMaterial("thinGlass");
        impostaValoreMateriale(materiale, "attenuationColor", record.attenuationColor);
        impostaValoreMateriale(materiale, "attenuationDistance", record.attenuationDistance);
        impostaValoreMateriale(materiale, "thickness", record.thickness);
        impostaValoreMateriale(materiale, "eta", record.etaVetro);
        *parametroTexture = "map_attenuationColor";
        break;
    default:
        break;
    }
    return materiale;
}

OSPMaterial creaMaterialeDaRecord(const MaterialeRender& record)
{
    switch (record.tipo) {
    case METAL:
    case GLASS:
    case LUMINOUS:
    case THINGLASS:
    case ALLOY: {
        const char* parametroTexture = nullptr;
        OSPMaterial materiale = record.haParametriTipo ? creaMaterialeDelTipo(record, &parametroTexture) : nullptr;
        // An alloy, or a kind whose parameters are missing, still needs a material.
        if (!materiale) {
            qCDebug(logRender).noquote() << "No parameters for the kind of" << record.nome << "- neutral material";
            materiale = creaMaterialeNeutro();
        }
        // The kind's texture follows the texture alone, used or not.
        if (parametroTexture && record.haTextureDiffusa)
            impostaTextureMateriale(materiale, parametroTexture, record);
        if (record.texturizzato && !(parametroTexture && qstrcmp(parametroTexture, "map_kd") == 0))
            impostaTextureMateriale(materiale, "map_kd", record);
        return materiale;
    }
    default: {
        // The paints and the principled kind render as obj, and so does any unknown kind.
        OSPMaterial materiale = creaMaterialeObj(record);
        if (record.texturizzato)
            impostaTextureMateriale(materiale, "map_kd", record);
        return materiale;
    }
    }
}

}

void creaMaterialeOspray(OSPGeometricModel& modello, const MaterialeRender* materiale)
{
    // The handle the device is asked for carries a reference of its own.
    OSPDevice dispositivo = ospGetCurrentDevice();
    if (!dispositivo) {
        qCWarning(logRender) << "No OSPRay device!";
        return;
    }
    ospDeviceRelease(dispositivo);
    qCDebug(logRender).noquote() << "Materiale" << (materiale ? materiale->nome : QStringLiteral("grey"));
    OSPMaterial fatto = materiale ? creaMaterialeDaRecord(*materiale) : creaMaterialeNeutro();
    ospCommit(fatto);
    arrayOspray::imposta(modello, "material", &fatto, OSP_MATERIAL, 1);
    ospCommit(modello);
    ospRelease(fatto); // the model keeps it
}

OSPTexture creaTexturaOspray(QImage immagine)
{
    if (immagine.isNull() || immagine.width() <= 0 || immagine.height() <= 0)
        return nullptr;
    if (immagine.format() != QImage::Format_ARGB32)
        immagine = immagine.convertToFormat(QImage::Format_ARGB32);
    const uint32_t larghezza = uint32_t(immagine.width());
    const uint32_t altezza = uint32_t(immagine.height());
    std::vector<uint8_t> texel;
    texel.reserve(size_t(larghezza) * altezza * 4);
    // Row 0 is the image's top row, as the texture coordinates expect.
    for (uint32_t y = 0; y < altezza; ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(immagine.constScanLine(int(y)));
        for (uint32_t x = 0; x < larghezza; ++x) {
            const QRgb pixel = riga[x];
            texel.insert(texel.end(), {uint8_t(qRed(pixel)), uint8_t(qGreen(pixel)), uint8_t(qBlue(pixel)),
                                       uint8_t(qAlpha(pixel))});
        }
    }
    OSPData dati = arrayOspray::copia(texel.data(), OSP_VEC4UC, larghezza, altezza);
    OSPTexture texture = ospNewTexture("texture2d");
    ospSetParam(texture, "data", OSP_DATA, &dati);
    ospSetParam(texture, "width", OSP_UINT, &larghezza);
    ospSetParam(texture, "height", OSP_UINT, &altezza);
    // The texels are sRGB-encoded like the material colours, so a texture renders in the
    // colour the picture shows.
    const uint32_t formato = OSP_TEXTURE_SRGBA;
    const uint32_t filtro = OSP_TEXTURE_FILTER_NEAREST;
    ospSetParam(texture, "format", OSP_UINT, &formato);
    ospSetParam(texture, "filter", OSP_UINT, &filtro);
    ospCommit(texture);
    ospRelease(dati);
    return texture;
}
