/*
 * Writes, reads and copies the parameters of a light-emitting material; its record is the three
 * colour components, then intensity and transparency, in an order that reader and writer share.
 */
#include "core/cmatliminousosp.h"

#include <QDataStream>

#include "core/letturaflusso.h"

CMatLiminousOsp::CMatLiminousOsp(TipoMatOsp tipo)
    : CTipoMaterialeOspRay(tipo)
{
}

void CMatLiminousOsp::serialize(QDataStream& stream)
{
    stream << color.x() << color.y() << color.z() << intensity << transparency;
}

void CMatLiminousOsp::deserialize(QDataStream& stream)
{
    // The members change only after the stream status is checked, so a short record never leaves a
    // half-read colour.
    float colX = 0, colY = 0, colZ = 0, nuovaIntensita = 0, nuovaTrasparenza = 0;
    stream >> colX >> colY >> colZ >> nuovaIntensita >> nuovaTrasparenza;
    if (stream.status() != QDataStream::Ok) {
        letturaFlusso::segnalaDanno(stream, QStringLiteral("Materiale luminoso: record troncato"));
        return;
    }
    color = QVector3D(colX, colY, colZ);
    intensity = nuovaIntensita;
    transparency = nuovaTrasparenza;
}

CTipoMaterialeOspRay& CMatLiminousOsp::operator=(const CTipoMaterialeOspRay& source)
{
    CTipoMaterialeOspRay::operator=(source);
    // From a material of another class only the base part is assigned; colour, intensity and
    // transparency keep their values.
    if (const auto* luminoso = qobject_cast<const CMatLiminousOsp*>(&source)) {
        color = luminoso->color;
        intensity = luminoso->intensity;
        transparency = luminoso->transparency;
    }
    return *this;
}
