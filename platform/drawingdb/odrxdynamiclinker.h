// Modules of the toolkit loaded by name. This build has the PDF import ("TD_PdfImport")
// only: field evaluation, solid history, dynamic blocks and the DWF importer and
// exporter are not part of it, so those answer null and their callers take the path for
// a missing module.
#ifndef ODRXDYNAMICLINKER_H
#define ODRXDYNAMICLINKER_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbclass.h"
#include "platform/drawingdb/odsmartptr.h"
#include "platform/drawingdb/odstring.h"

class OdRxModule : public OdRxObject
{
    ODDB_RX_CLASS(OdRxModule)
public:
    virtual OdString moduleName() const = 0;
};
using OdRxModulePtr = OdSmartPtr<OdRxModule>;

class OdRxDynamicLinker
{
public:
    // The module of that name, a new object at every load; null when this build has no
    // such module.
    // A loud load writes the failure to the log.
    OdRxModulePtr loadModule(const OdString& moduleName, bool silent = true);
};

OdRxDynamicLinker* odrxDynamicLinker();

// The table of code pages that converts texts of old drawings. The reader converts
// the texts itself (Windows-1252 before version 2007, UTF-8 after), so the table is
// only checked: eOk when it can be read, eFileNotFound otherwise.
class OdCharMapper
{
public:
    static OdResult initialize(const OdString& mapFile);
};

#endif // ODRXDYNAMICLINKER_H
