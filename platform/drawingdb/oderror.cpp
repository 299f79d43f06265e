/*
 * Turns result codes into readable errors. A throw site supplies a code, with or without its own
 * text, and the constructors settle the description at once, so a handler can read it later
 * without a further lookup. The two derived errors fix their code and pass through the same base
 * constructors.
 */
#include "platform/drawingdb/oderror.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/odrxclass.h"

#include <QString>

OdError::OdError(OdResult code)
    : m_code(code)
    , m_description(codeDescription(code))
{
}

// An empty description falls back to the fixed text of the code, so a caller with nothing to add
// still gets a message.
OdError::OdError(OdResult code, const OdString& description)
    : m_code(code)
    , m_description(description.isEmpty() ? codeDescription(code) : description)
{
}

OdString OdError::codeDescription(OdResult code)
{
    // There is no default case, so compilers that check enum switches can warn when a new code
    // lacks a text.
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
    case eNullObjectId: return OdString(L"Null object Id");
    case eWasErased: return OdString(L"Object was erased");
    case eCantOpenFile: return OdString(L"Can't open file");
    case eUnsupportedFileFormat: return OdString(L"Unsupported file format");
    case eBadDxfFile: return OdString(L"Damaged DXF file");
    case eInvalidExtents: return OdString(L"Invalid extents");
    }
    // Reached only by a value outside the enumerators, such as an integer cast to OdResult.
    return OdString(L"Unknown error");
}

namespace {

QString nomeClasseErrore(const OdRxClass* cls)
{
    // A null class gives "?", so building the message can't fail on an object whose class is
    // unknown.
    return cls ? QString::fromStdWString(cls->name().c_str()) : QStringLiteral("?");
}

} // namespace

// Both names go into one arg() call, which fills the placeholders in a single pass; a class name
// containing "%2" would be left as it is.
OdError_NotThatKindOfClass::OdError_NotThatKindOfClass(const OdRxClass* objectClass, const OdRxClass* wantedClass)
    : OdError(eNotThatKindOfClass,
              OdString(QStringLiteral("Object of class %1 can't be cast to %2.")
                           .arg(nomeClasseErrore(objectClass), nomeClasseErrore(wantedClass))
                           .toStdWString()))
{
}

OdError_InvalidIndex::OdError_InvalidIndex()
    : OdError(eInvalidIndex)
{
}
