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
    eNotImplementedYet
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

#endif // ODERROR_H
