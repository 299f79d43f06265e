#include "platform/drawingdb/oderror.h"

#include "core/globaliunit.h"

OdError::OdError(OdResult code)
    : m_code(code)
    , m_description(codeDescription(code))
{
}

OdError::OdError(OdResult code, const OdString& description)
    : m_code(code)
    , m_description(description.isEmpty() ? codeDescription(code) : description)
{
}

OdString OdError::codeDescription(OdResult code)
{
    switch (code) {
    case eOk: return OdString(L"No error");
    case eNotInitializedYet: return OdString(L"Not initialized yet");
    case eInvalidInput: return OdString(L"Invalid input");
    case eDuplicateKey: return OdString(L"Duplicate key");
    case eKeyNotFound: return OdString(L"Key not found");
    case eNotApplicable: return OdString(L"Not applicable");
    case eNotThatKindOfClass: return OdString(L"Not that kind of class");
    case eInvalidIndex: return OdString(L"Invalid index");
    case eFileNotFound: return OdString(L"File not found");
    case eNotImplementedYet: return OdString(L"Not implemented yet");
    }
    return OdString(L"Unknown error");
}
