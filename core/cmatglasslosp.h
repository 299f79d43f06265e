// Rendering parameters of a solid glass.
#ifndef CMATGLASSLOSP_H
#define CMATGLASSLOSP_H

#include <QVector3D>

#include "core/ctipomaterialeospray.h"

class CMatGlasslOsp : public CTipoMaterialeOspRay
{
    Q_OBJECT

public:
    explicit CMatGlasslOsp(TipoMatOsp tipo = GLASS);

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream) override;
    // Overrides the base's assignment, so a copy made through base references still carries the
    // glass values, provided that both sides are of this class; it returns the object as its base
    // type.
    CTipoMaterialeOspRay& operator=(const CTipoMaterialeOspRay& source) override;

    float eta = 1.0f;   // index of refraction
    QVector3D attenuationColor = QVector3D(1.0f, 1.0f, 1.0f);
    float attenuationDistance = 1.0f;
};

#endif // CMATGLASSLOSP_H
