// Rendering parameters of a metal: complex refractive index and roughness.
#ifndef CMATMETALOSP_H
#define CMATMETALOSP_H

#include <QVector3D>
#include <QVector>

#include "core/ctipomaterialeospray.h"

class CMatMetalOsp : public CTipoMaterialeOspRay
{
    Q_OBJECT

public:
    explicit CMatMetalOsp(TipoMatOsp tipo = METAL);

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream) override;
    CTipoMaterialeOspRay& operator=(const CTipoMaterialeOspRay& source) override;

    TipoMetalOsp tipoMetal = ALLUMINIO;
    // Spectral samples (wavelength in nm, eta, k) in wavelength order; not stored.
    QVector<QVector3D> ior;
    QVector3D eta = QVector3D(1.5f, 0.98f, 0.6f);   // real part of the refractive index
    QVector3D k = QVector3D(7.6f, 6.6f, 5.4f);      // imaginary part
    float roughness = 0.1f;                          // 0 is a perfect mirror
};

#endif // CMATMETALOSP_H
