/*
 * Turns the live per-material tables into one self-contained value, in which each material pointer
 * has become an index into a list of copied material records. The three tables are copied one
 * after another through a shared pointer-to-index map, so a material found in several of them gets
 * one record and the same index in each. Geometry lists and images are implicitly shared Qt
 * values, so copying them stays cheap until one side changes.
 */
#include "render/istantaneaospray.h"

#include "core/cmatglasslosp.h"
#include "core/cmatliminousosp.h"
#include "core/cmatmetalosp.h"
#include "core/cmatthinglasslosp.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"

namespace {

std::array<float, 3> ternaDaVettore(const QVector3D& v)
{
    return {v.x(), v.y(), v.z()};
}

// The kind's parameters, taken only from an object of the class that kind stores: a
// parameter object of another class is treated like a missing one.
bool copiaParametriTipo(const CTipoMateriale& materiale, MaterialeRender& copia)
{
    // matOsp names the kind and matOSP is its parameter object, and the two have to agree. On
    // false the kind's fields in the copy keep their defaults.
    switch (materiale.matOsp) {
    case METAL:
        if (const auto* metallo = qobject_cast<const CMatMetalOsp*>(materiale.matOSP)) {
            copia.eta = ternaDaVettore(metallo->eta);
            copia.k = ternaDaVettore(metallo->k);
            copia.roughness = metallo->roughness;
            return true;
        }
        return false;
    case GLASS:
        if (const auto* vetro = qobject_cast<const CMatGlasslOsp*>(materiale.matOSP)) {
            copia.attenuationColor = ternaDaVettore(vetro->attenuationColor);
            copia.attenuationDistance = vetro->attenuationDistance;
            copia.etaVetro = vetro->eta;
            return true;
        }
        return false;
    case LUMINOUS:
        if (const auto* luce = qobject_cast<const CMatLiminousOsp*>(materiale.matOSP)) {
            copia.intensity = luce->intensity;
            copia.transparency = luce->transparency;
            copia.coloreLuminoso = ternaDaVettore(luce->color);
            return true;
        }
        return false;
    case THINGLASS:
        if (const auto* lastra = qobject_cast<const CMatThinGlasslOsp*>(materiale.matOSP)) {
            copia.attenuationColor = ternaDaVettore(lastra->attenuationColor);
            copia.attenuationDistance = lastra->attenuationDistance;
            copia.etaVetro = lastra->eta;
            copia.thickness = lastra->thickness;
            return true;
        }
        return false;
    default:
        // The other kinds have no fields to copy here, so the answer only tells whether a
        // parameter object exists.
        return materiale.matOSP != nullptr;
    }
}

// Copies one table, replacing each material pointer by its index in `materiali`.
template <typename Voce>
QHash<int, QList<Voce>> copiaTabella(const QHash<CTipoMateriale*, QList<Voce>>& tabella,
                                     QHash<const CTipoMateriale*, int>& indici,
                                     QVector<MaterialeRender>& materiali)
{
    QHash<int, QList<Voce>> copia;
    copia.reserve(tabella.size());
    for (auto it = tabella.cbegin(); it != tabella.cend(); ++it) {
        // The null material never enters the map or the record list; it keeps this key.
        int chiave = GeometriaRender::kChiaveNeutra;
        if (const CTipoMateriale* materiale = it.key()) {
            auto trovato = indici.constFind(materiale);
            // First sight of this material: its index is the list's size before the append, so the
            // insert must come first. With two records already stored, the new one gets index 2.
            if (trovato == indici.cend()) {
                trovato = indici.insert(materiale, int(materiali.size()));
                materiali.append(MaterialeRender::da(*materiale));
            }
            chiave = trovato.value();
        }
        copia.insert(chiave, it.value());
    }
    return copia;
}

}

MaterialeRender MaterialeRender::da(const CTipoMateriale& materiale)
{
    MaterialeRender copia;
    copia.nome = materiale.nomeMateriale;
    copia.tipo = materiale.matOsp;
    copia.colore = materiale.coloreMatRGB;
    copia.speculare = materiale.coloreSpeculareRGB;
    copia.trasparenza = materiale.coloreTrasparenzaRGB;
    copia.controlloSpeculare = materiale.controlloSpeculare;
    copia.haTextureDiffusa = materiale.textureDiffuse != nullptr;
    copia.texturizzato = materiale.isValid();
    // The texture and its image can each be absent. The copied image then stays null, even where
    // haTextureDiffusa is true.
    if (materiale.textureDiffuse && materiale.textureDiffuse->hBitDiffuse)
        copia.immagineDiffusa = *materiale.textureDiffuse->hBitDiffuse;
    copia.haParametriTipo = copiaParametriTipo(materiale, copia);
    return copia;
}

const MaterialeRender* GeometriaRender::materiale(int chiave) const
{
    // Covers kChiaveNeutra (-1) as well as an index past the end. The returned pointer aims into
    // the list, so it holds only while the list is unchanged.
    if (chiave < 0 || chiave >= materiali.size())
        return nullptr;
    return &materiali.at(chiave);
}

GeometriaRender istantaneaGeometriaRender()
{
    GeometriaRender geometria;
    QHash<const CTipoMateriale*, int> indici;
    geometria.soup = copiaTabella(ospGeometrySoupByMaterial, indici, geometria.materiali);
    geometria.indexed = copiaTabella(ospGeometryIndexedByMaterial, indici, geometria.materiali);
    geometria.normals = copiaTabella(ospGeometryNormalsByMaterial, indici, geometria.materiali);
    return geometria;
}
