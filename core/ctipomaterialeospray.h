// The physically based parameters of a material for the photorealistic renderer: the
// base of one class per rendering kind.
#ifndef CTIPOMATERIALEOSPRAY_H
#define CTIPOMATERIALEOSPRAY_H

#include <QObject>

#include "core/globaliunit.h"

class QDataStream;

class CTipoMaterialeOspRay : public QObject
{
    Q_OBJECT

public:
    explicit CTipoMaterialeOspRay(TipoMatOsp tipo);

    TipoMatOsp tipo() const { return mtipoMateriale; }
    void setTipo(TipoMatOsp tipo) { mtipoMateriale = tipo; }

    // The parameter record of the kind; kinds without a record write and read nothing.
    virtual void serialize(QDataStream& stream);
    virtual void deserialize(QDataStream& stream);

    // Takes the source's kind and, when both are of the same class, its parameters.
    virtual CTipoMaterialeOspRay& operator=(const CTipoMaterialeOspRay& source);

    // A new parameter object with its defaults for the kinds that have one (metal,
    // glass, luminous, thin glass); null for every other kind.
    static CTipoMaterialeOspRay* NewMaterialeOSP(TipoMatOsp kind);

    // Whether `kind` is a stored rendering kind number.
    static bool tipoValido(qint32 kind);
    // Whether `kind` has a parameter object and record.
    static bool haParametri(TipoMatOsp kind);
    // The class of the parameter object of `kind`, null for kinds without one.
    static const QMetaObject* classePerTipo(TipoMatOsp kind);

protected:
    TipoMatOsp mtipoMateriale;
};

#endif // CTIPOMATERIALEOSPRAY_H
