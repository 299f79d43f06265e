/*
 * Writes, reads and copies the thin glass parameters; the record has six values, with the
 * thickness last, and both directions must list them in the same order.
 */
#include "core/cmatthinglasslosp.h"

#include <QDataStream>

#include "core/letturaflusso.h"

CMatThinGlasslOsp::CMatThinGlasslOsp(TipoMatOsp tipo)
    : CTipoMaterialeOspRay(tipo)
{
}

void CMatThinGlasslOsp::serialize(QDataStream& stream)
{
    stream << eta << attenuationColor.x() << attenuationColor.y() << attenuationColor.z()
           << attenuationDistance << thickness;
}

void CMatThinGlasslOsp::deserialize(QDataStream& stream)
{
    // All six values wait in locals until the stream proves good, so a failed read changes none of
    // the members.
    float nuovoEta = 0, colX = 0, colY = 0, colZ = 0, distanza = 0, spessore = 0;
    stream >> nuovoEta >> colX >> colY >> colZ >> distanza >> spessore;
    if (stream.status() != QDataStream::Ok) {
        letturaFlusso::segnalaDanno(stream, QStringLiteral("Materiale vetro sottile: record troncato"));
        return;
    }
    eta = nuovoEta;
    attenuationColor = QVector3D(colX, colY, colZ);
    attenuationDistance = distanza;
    thickness = spessore;
}

CTipoMaterialeOspRay& CMatThinGlasslOsp::operator=(const CTipoMaterialeOspRay& source)
{
    CTipoMaterialeOspRay::operator=(source);
    // The cast accepts only a thin glass: from any other kind, the refraction, attenuation and
    // thickness values here are kept.
    if (const auto* vetro = qobject_cast<const CMatThinGlasslOsp*>(&source)) {
        eta = vetro->eta;
        attenuationColor = vetro->attenuationColor;
        attenuationDistance = vetro->attenuationDistance;
        thickness = vetro->thickness;
    }
    return *this;
}
