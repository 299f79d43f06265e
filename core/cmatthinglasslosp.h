// Rendering parameters of a thin glass pane, whose thickness is only simulated.
#ifndef CMATTHINGLASSLOSP_H
#define CMATTHINGLASSLOSP_H

#include <QVector3D>

#include "core/ctipomaterialeospray.h"

class CMatThinGlasslOsp : public CTipoMaterialeOspRay
{
    Q_OBJECT

public:
    explicit CMatThinGlasslOsp(TipoMatOsp tipo = THINGLASS);

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream) override;
    CTipoMaterialeOspRay& operator=(const CTipoMaterialeOspRay& source) override;

    float eta = 1.5f;
    QVector3D attenuationColor = QVector3D(1.0f, 1.0f, 1.0f);
    float attenuationDistance = 1.0f;
    float thickness = 1.0f;   // virtual thickness
};

#endif // CMATTHINGLASSLOSP_H
