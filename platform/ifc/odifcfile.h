// An IFC file: its header and its model, written to and read from ISO 10303-21
// (STEP) text. OdStepFile holds what every STEP file has; OdIfcFile is what the host
// services create.
#ifndef ODIFCFILE_H
#define ODIFCFILE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odrxobject.h"
#include "platform/drawingdb/odsmartptr.h"
#include "platform/drawingdb/odstring.h"
#include "platform/ifc/ifcschema.h"
#include "platform/ifc/oddaimodel.h"
#include "platform/ifc/odstepheader.h"

#include <QString>

class QIODevice;

class OdStepFile : public OdRxObject
{
public:
    explicit OdStepFile(const OdIfc::IfcSchemaDef* schema);
    ~OdStepFile() override;

    void addRef() override { ++m_refs; }
    void release() override;
    long numRefs() const override { return m_refs; }

    OdDAI::HeaderSection* getHeaderSection() { return &m_header; }
    // The file's model; null while a file created for reading has read nothing.
    OdDAI::ModelPtr getModel(OdDAI::SdaiAccessMode mode = OdDAI::kReadOnly) const;
    const OdIfc::IfcSchemaDef* schema() const { return m_schema; }

    // Reads a STEP file into this file's header and model, replacing what they held.
    // Gives eOk; a file that cannot be opened, is not STEP, names a schema without a
    // table here, or is damaged or truncated raises OdError whose description says
    // why (and where); this file then keeps what it held before.
    OdResult readFile(const OdString& path);
    // The same from text in memory; `source` names it in error descriptions.
    OdResult readData(const char* data, std::size_t size, const QString& source = QString());

    // Writes the file through a save file, so a failed write leaves any old file whole.
    // Gives eOk, or eCantOpenFile / eInvalidInput with lastError() saying why.
    OdResult writeFile(const OdString& path, bool unused = false);
    OdResult writeFile(const QString& path);
    // Writes to an open device.
    OdResult write(QIODevice& device);
    // Why the last write failed; empty after a success.
    QString lastError() const { return m_lastError; }

protected:
    long m_refs = 0;
    const OdIfc::IfcSchemaDef* m_schema;
    OdDAI::ModelPtr m_model;
    OdDAI::HeaderSection m_header;
    QString m_lastError;
};

class OdIfcFile : public OdStepFile
{
public:
    using OdStepFile::OdStepFile;
};

using OdStepFilePtr = OdSmartPtr<OdStepFile>;
using OdIfcFilePtr = OdSmartPtr<OdIfcFile>;

#endif // ODIFCFILE_H
