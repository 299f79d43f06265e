/*
 * Looks the schema table up before building the file, so a number without a table ends in an
 * exception and not in a file; the undefined schema skips the lookup.
 */
#include "platform/ifc/odifchostappservices.h"

#include <QString>

OdIfcFilePtr OdIfcHostAppServices::createDatabase(int schema) const
{
    if (schema == OdIfc::kScmUndefined)
        return OdIfcFilePtr(new OdIfcFile(nullptr));
    if (const OdIfc::IfcSchemaDef* def = OdIfc::IfcSchemaDef::forId(OdIfc::IfcSchema(schema)))
        return OdIfcFilePtr(new OdIfcFile(def));
    const QString motivo =
        QStringLiteral("There is no IFC schema number %1: files can be written as IFC2X3, IFC4 or IFC4X3").arg(schema);
    throw OdError(eNotApplicable, OdString(motivo.toStdWString()));
}
