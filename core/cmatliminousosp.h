// Rendering parameters of a light-emitting surface.
#ifndef CMATLIMINOUSOSP_H
#define CMATLIMINOUSOSP_H

#include <QVector3D>

#include "core/ctipomaterialeospray.h"

class CMatLiminousOsp : public CTipoMaterialeOspRay
{
    Q_OBJECT

public:
    explicit CMatLiminousOsp(TipoMatOsp tipo = LUMINOUS);

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream) override;
    CTipoMaterialeOspRay& operator=(const CTipoMaterialeOspRay& source) override;

    QVector3D color = QVector3D(1.0f, 1.0f, 1.0f);   // colour of the emitted light
    float intensity = 1.0f;
    float transparency = 0.0f;
};

#endif // CMATLIMINOUSOSP_H
