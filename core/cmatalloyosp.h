// Rendering parameters of an alloy; no material takes this kind yet, so it has no
// record.
#ifndef CMATALLOYOSP_H
#define CMATALLOYOSP_H

#include <QVector3D>

#include "core/ctipomaterialeospray.h"

class CMatAlloyOsp : public CTipoMaterialeOspRay
{
    Q_OBJECT

public:
    CMatAlloyOsp();

    QVector3D baseColor = QVector3D(1.0f, 1.0f, 1.0f);
    QVector3D edgeColor = QVector3D(1.0f, 1.0f, 1.0f);   // reflectivity at grazing angle
    float roughness = 0.1f;
};

#endif // CMATALLOYOSP_H
