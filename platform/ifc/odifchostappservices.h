// The host application's services to the IFC toolkit: they create IFC files.
#ifndef ODIFCHOSTAPPSERVICES_H
#define ODIFCHOSTAPPSERVICES_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odrxobject.h"
#include "platform/ifc/ifcschema.h"
#include "platform/ifc/odifcfile.h"

class OdIfcHostAppServices : public OdRxObject
{
public:
    // An empty IFC file of the schema: identifiers 1 (IFC2X3), 2 (IFC4) and 3
    // (IFC4X3) have tables here; 0 gives a file that takes its schema from the file it
    // reads. Any other identifier raises OdError (eNotApplicable) with a description
    // the command can show: no published schema has another number.
    virtual OdIfcFilePtr createDatabase(int schema = OdIfc::kScmUndefined) const;
};

// The ready-made services a host derives its own from.
class OdExIfcHostAppServices : public OdIfcHostAppServices
{
};

#endif // ODIFCHOSTAPPSERVICES_H
