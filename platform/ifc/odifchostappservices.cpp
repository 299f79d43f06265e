#include "platform/ifc/odifchostappservices.h"

#include <QString>

OdIfcFilePtr OdIfcHostAppServices::createDatabase(int schema) const
{
    if (schema == OdIfc::kScmUndefined)
        return OdIfcFilePtr(new OdIfcFile(nullptr));
    if (const OdIfc::IfcSchemaDef* def = OdIfc::IfcSchemaDef::forId(OdIfc::IfcSchema(schema)))
        return OdIfcFilePtr(new OdIfcFile(def));
    const QString motivo = schema == OdIfc::kScmIfc4x3
        ? QStringLiteral("The IFC4X3 schema is not available: files can be written as IFC2X3 or IFC4")
        : QStringLiteral("There is no IFC schema number %1: files can be written as IFC2X3 or IFC4").arg(schema);
    throw OdError(eNotApplicable, OdString(motivo.toStdWString()));
}
