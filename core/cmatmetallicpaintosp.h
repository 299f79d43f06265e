// Rendering parameters of a metallic paint; no material takes this kind yet, so it has
// no record.
#ifndef CMATMETALLICPAINTOSP_H
#define CMATMETALLICPAINTOSP_H

#include <QVector3D>

#include "core/ctipomaterialeospray.h"

class CMatMetallicPaintOsp : public CTipoMaterialeOspRay
{
    Q_OBJECT

public:
    CMatMetallicPaintOsp();

    QVector3D baseColor = QVector3D(1.0f, 1.0f, 1.0f);
    QVector3D edgeColor = QVector3D(1.0f, 1.0f, 1.0f);
    float roughness = 0.1f;
};

#endif // CMATMETALLICPAINTOSP_H
