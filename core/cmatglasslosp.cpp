/*
 * Writes, reads and copies the glass parameters; the record is five bare values with no tags, so
 * serialize() and deserialize() must keep the same order.
 */
#include "core/cmatglasslosp.h"

#include <QDataStream>

#include "core/letturaflusso.h"

CMatGlasslOsp::CMatGlasslOsp(TipoMatOsp tipo)
    : CTipoMaterialeOspRay(tipo)
{
}

void CMatGlasslOsp::serialize(QDataStream& stream)
{
    stream << eta << attenuationColor.x() << attenuationColor.y() << attenuationColor.z()
           << attenuationDistance;
}

void CMatGlasslOsp::deserialize(QDataStream& stream)
{
    // Read into locals first, so that a truncated record leaves the current parameters as they
    // were.
    float nuovoEta = 0, colX = 0, colY = 0, colZ = 0, distanza = 0;
    stream >> nuovoEta >> colX >> colY >> colZ >> distanza;
    if (stream.status() != QDataStream::Ok) {
        letturaFlusso::segnalaDanno(stream, QStringLiteral("Materiale vetro: record troncato"));
        return;
    }
    eta = nuovoEta;
    attenuationColor = QVector3D(colX, colY, colZ);
    attenuationDistance = distanza;
}

CTipoMaterialeOspRay& CMatGlasslOsp::operator=(const CTipoMaterialeOspRay& source)
{
    CTipoMaterialeOspRay::operator=(source);
    // A source of another kind fails the cast: only the base's assignment takes effect and the
    // glass values stay.
    if (const auto* vetro = qobject_cast<const CMatGlasslOsp*>(&source)) {
        eta = vetro->eta;
        attenuationColor = vetro->attenuationColor;
        attenuationDistance = vetro->attenuationDistance;
    }
    return *this;
}
