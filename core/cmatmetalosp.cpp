/*
 * Writes, reads and copies the metal parameters; the record holds eta, roughness, the metal type
 * as a 32-bit integer and then k, and is accepted whole or not at all.
 */
#include "core/cmatmetalosp.h"

#include <QDataStream>

#include "core/letturaflusso.h"

CMatMetalOsp::CMatMetalOsp(TipoMatOsp tipo)
    : CTipoMaterialeOspRay(tipo)
{
}

void CMatMetalOsp::serialize(QDataStream& stream)
{
    stream << eta.x() << eta.y() << eta.z() << roughness << qint32(tipoMetal)
           << k.x() << k.y() << k.z();
}

void CMatMetalOsp::deserialize(QDataStream& stream)
{
    float etaX = 0, etaY = 0, etaZ = 0, nuovaRoughness = 0;
    float kX = 0, kY = 0, kZ = 0;
    qint32 nuovoTipoMetal = 0;
    stream >> etaX >> etaY >> etaZ >> nuovaRoughness >> nuovoTipoMetal >> kX >> kY >> kZ;
    if (stream.status() != QDataStream::Ok) {
        letturaFlusso::segnalaDanno(stream, QStringLiteral("Materiale metallo: record troncato"));
        return;
    }
    // The number is checked before it becomes an enum value: one outside ARGENTO to RAME refuses
    // the whole record, even though its other values were read.
    if (nuovoTipoMetal < ARGENTO || nuovoTipoMetal > RAME) {
        letturaFlusso::segnalaDanno(stream, QStringLiteral("Materiale metallo: tipo di metallo %1 sconosciuto")
                                                    .arg(nuovoTipoMetal));
        return;
    }
    eta = QVector3D(etaX, etaY, etaZ);
    roughness = nuovaRoughness;
    tipoMetal = TipoMetalOsp(nuovoTipoMetal);
    k = QVector3D(kX, kY, kZ);
}

CTipoMaterialeOspRay& CMatMetalOsp::operator=(const CTipoMaterialeOspRay& source)
{
    CTipoMaterialeOspRay::operator=(source);
    if (const auto* metallo = qobject_cast<const CMatMetalOsp*>(&source)) {
        tipoMetal = metallo->tipoMetal;
        // The spectral samples pass from metal to metal here but are absent from the record, so
        // deserialize() leaves whatever ior the object already had.
        ior = metallo->ior;
        eta = metallo->eta;
        k = metallo->k;
        roughness = metallo->roughness;
    }
    return *this;
}
