// The drawing toolkit's error: a result code and its description. Every toolkit call
// that fails throws one; the exchange commands catch it and show the description.
#ifndef ODERROR_H
#define ODERROR_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odstring.h"

// Result codes of the toolkit's calls.
enum OdResult {
    eOk = 0,
    eNotInitializedYet,
    eInvalidInput,
    eDuplicateKey,
    eKeyNotFound,
    eNotApplicable,
    eNotThatKindOfClass,
    eInvalidIndex,
    eFileNotFound,
    eNotImplementedYet,
    eNullObjectId,
    eWasErased,
    eCantOpenFile,
    eUnsupportedFileFormat,
    eBadDxfFile,
    eInvalidExtents
};

class OdError
{
public:
    explicit OdError(OdResult code);
    OdError(OdResult code, const OdString& description);
    virtual ~OdError() = default;

    OdResult code() const { return m_code; }
    OdString description() const { return m_description; }

    // The fixed text of a code, for errors thrown without a description of their own.
    static OdString codeDescription(OdResult code);

private:
    OdResult m_code;
    OdString m_description;
};

class OdRxClass;

// An object opened or cast as a class it does not belong to; the description names both.
class OdError_NotThatKindOfClass : public OdError
{
public:
    OdError_NotThatKindOfClass(const OdRxClass* objectClass, const OdRxClass* wantedClass);
};

// An index outside an array or a list of the toolkit.
class OdError_InvalidIndex : public OdError
{
public:
    OdError_InvalidIndex();
};

#endif // ODERROR_H
