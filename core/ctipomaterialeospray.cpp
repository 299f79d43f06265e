/*
 * Maps each rendering kind to its parameter class, for building an object, recognising one and
 * telling whether the kind has a record. The base class itself holds just the kind.
 * NewMaterialeOSP, haParametri and classePerTipo must cover the same kinds, because
 * CTipoMateriale::serialize goes from one to the next without checking for null.
 */
#include "core/ctipomaterialeospray.h"

#include "core/cmatglasslosp.h"
#include "core/cmatliminousosp.h"
#include "core/cmatmetalosp.h"
#include "core/cmatthinglasslosp.h"

CTipoMaterialeOspRay::CTipoMaterialeOspRay(TipoMatOsp tipo)
    : QObject(nullptr)
    , mtipoMateriale(tipo)
{
}

void CTipoMaterialeOspRay::serialize(QDataStream&)
{
}

void CTipoMaterialeOspRay::deserialize(QDataStream&)
{
}

CTipoMaterialeOspRay& CTipoMaterialeOspRay::operator=(const CTipoMaterialeOspRay& source)
{
    mtipoMateriale = source.mtipoMateriale;
    return *this;
}

CTipoMaterialeOspRay* CTipoMaterialeOspRay::NewMaterialeOSP(TipoMatOsp kind)
{
    switch (kind) {
    case METAL:
        return new CMatMetalOsp(METAL);
    case GLASS:
        return new CMatGlasslOsp(GLASS);
    case LUMINOUS:
        return new CMatLiminousOsp(LUMINOUS);
    case THINGLASS:
        return new CMatThinGlasslOsp(THINGLASS);
    default:
        return nullptr;
    }
}

bool CTipoMaterialeOspRay::tipoValido(qint32 kind)
{
    // Tested on the raw number, before CTipoMateriale::deserialize casts it to TipoMatOsp.
    return kind >= OBJ && kind <= PRINCIPLED;
}

bool CTipoMaterialeOspRay::haParametri(TipoMatOsp kind)
{
    // A range test, so the kinds with parameters must stay adjacent in TipoMatOsp.
    return kind >= METAL && kind <= THINGLASS;
}

const QMetaObject* CTipoMaterialeOspRay::classePerTipo(TipoMatOsp kind)
{
    switch (kind) {
    case METAL:
        return &CMatMetalOsp::staticMetaObject;
    case GLASS:
        return &CMatGlasslOsp::staticMetaObject;
    case LUMINOUS:
        return &CMatLiminousOsp::staticMetaObject;
    case THINGLASS:
        return &CMatThinGlasslOsp::staticMetaObject;
    default:
        return nullptr;
    }
}
