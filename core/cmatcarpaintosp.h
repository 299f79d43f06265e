// Rendering parameters of a car paint: base, flakes, clear coat and flip-flop; no
// material takes this kind yet, so it has no record.
#ifndef CMATCARPAINTOSP_H
#define CMATCARPAINTOSP_H

#include <QVector3D>

#include "core/ctipomaterialeospray.h"

class CMatCarPaintOsp : public CTipoMaterialeOspRay
{
    Q_OBJECT

public:
    CMatCarPaintOsp();

    QVector3D baseColor = QVector3D(0.8f, 0.8f, 0.8f);
    float roughness = 0.0f;
    float normal = 1.0f;
    QVector3D flakeColor;
    float flakeDensity = 0.0f;   // 0 disables the flakes
    float flakeScale = 100.0f;
    float flakeSpread = 0.3f;
    float flakeJitter = 0.75f;
    float flakeRoughness = 0.3f;
    float coat = 1.0f;
    float coatIor = 1.5f;
    QVector3D coatColor = QVector3D(1.0f, 1.0f, 1.0f);
    float coatThickness = 1.0f;
    float coatRoughness = 0.0f;
    float coatNormal = 1.0f;
    QVector3D flipflopColor = QVector3D(1.0f, 1.0f, 1.0f);
    float flipflopFalloff = 1.0f;   // 1 disables the effect
};

#endif // CMATCARPAINTOSP_H
