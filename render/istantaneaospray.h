// What a photorealistic render reads of the model, copied on the GUI thread before the
// render thread starts: the three per-material geometry tables and every material they
// name, as plain values. The render thread then never touches a live document object.
#ifndef ISTANTANEAOSPRAY_H
#define ISTANTANEAOSPRAY_H

#include "core/globaliunit.h"
#include "render/geometriaospray.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QVector>

#include <array>

class CTipoMateriale;

// A material record as the renderer needs it.
struct MaterialeRender {
    QString nome;
    TipoMatOsp tipo = OBJ;
    bool haParametriTipo = false; // the record carried its kind's parameter object
    QColor colore, speculare, trasparenza;
    double controlloSpeculare = 1.0;
    bool haTextureDiffusa = false; // a diffuse texture exists, used or not
    bool texturizzato = false;     // the diffuse texture is in use (CTipoMateriale::isValid)
    QImage immagineDiffusa;        // the texture's image; null when it has none

    // Kind parameters, read only for the kind they belong to.
    std::array<float, 3> eta{};              // metal
    std::array<float, 3> k{};                // metal
    float roughness = 0.0f;                  // metal
    std::array<float, 3> attenuationColor{}; // glass, thin glass
    float attenuationDistance = 0.0f;        // glass, thin glass
    float etaVetro = 0.0f;                   // glass, thin glass
    float thickness = 0.0f;                  // thin glass
    float intensity = 0.0f;                  // luminous
    float transparency = 0.0f;               // luminous
    std::array<float, 3> coloreLuminoso{};   // luminous

    static MaterialeRender da(const CTipoMateriale& materiale);
};

// The tables keyed by an index into `materiali`; kChiaveNeutra is the null material.
struct GeometriaRender {
    static constexpr int kChiaveNeutra = -1;

    QVector<MaterialeRender> materiali;
    QHash<int, QList<TriangoloOspray>> soup;
    QHash<int, QList<SuperficieOspray>> indexed;
    QHash<int, QList<SuperficieOspray>> normals;

    // Null for kChiaveNeutra.
    const MaterialeRender* materiale(int chiave) const;
};

// GUI thread only: copies ospGeometrySoupByMaterial, ospGeometryIndexedByMaterial and
// ospGeometryNormalsByMaterial and their materials.
GeometriaRender istantaneaGeometriaRender();

#endif // ISTANTANEAOSPRAY_H
