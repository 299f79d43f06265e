// One attribute value of an IFC instance, as it is set, read back and written:
// unset ($), derived (*), text, integer, real, boolean, logical, enumeration literal,
// instance id, list (of any of these, nested lists too) or a typed value such as
// IFCLABEL('x') inside a select. Values are immutable and cheap to copy: texts and
// lists are shared between copies.
#ifndef ODRXVALUE_H
#define ODRXVALUE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odarray.h"
#include "platform/ifc/oddaiguid.h"
#include "platform/ifc/oddaiobjectid.h"

#include <cstdint>
#include <string>

class QByteArray;

namespace OdDAI {
// A LOGICAL: true, false or unknown (.U.).
enum class Logical : std::uint8_t { False = 0, True = 1, Unknown = 2 };
}

class OdRxValue
{
public:
    enum Kind : std::uint8_t {
        kUnset,     // $ : no value
        kDerived,   // * : a value the schema derives
        kText,      // UTF-8
        kInteger,
        kReal,
        kBoolean,
        kLogical,
        kEnum,      // an enumeration literal, upper case, without dots
        kId,
        kList,
        kTyped      // a defined type's name (upper case) around a value
    };

    OdRxValue() = default;
    OdRxValue(const char* utf8);
    OdRxValue(const std::string& utf8);
    OdRxValue(const QByteArray& utf8);
    OdRxValue(int value);
    OdRxValue(unsigned int value);
    OdRxValue(long value);
    OdRxValue(long long value);
    OdRxValue(double value);
    OdRxValue(bool value);
    OdRxValue(OdDAI::Logical value);
    OdRxValue(const OdDAIObjectId& id);
    OdRxValue(const OdDAI::CompressedGUID& guid);
    OdRxValue(const OdArray<double>& reals);
    OdRxValue(const OdArray<int>& integers);
    OdRxValue(const OdDAIObjectIds& ids);
    OdRxValue(const OdArray<OdRxValue>& items);

    static OdRxValue derived();
    static OdRxValue enumeration(const char* literal);
    static OdRxValue typed(const char* typeName, const OdRxValue& value);

    OdRxValue(const OdRxValue& other);
    OdRxValue(OdRxValue&& other) noexcept;
    OdRxValue& operator=(const OdRxValue& other);
    OdRxValue& operator=(OdRxValue&& other) noexcept;
    ~OdRxValue();

    Kind kind() const { return m_kind; }
    bool isUnset() const { return m_kind == kUnset; }

    // Readers by kind; each gives a neutral value for another kind (empty text, 0,
    // null id, empty list). real() also reads an integer.
    std::string text() const;      // text, enumeration literal or a typed value's text
    const char* textData() const;  // the same without a copy; "" for other kinds
    std::size_t textSize() const;
    long long integer() const;
    double real() const;
    bool boolean() const;
    OdDAI::Logical logical() const;
    OdDAIObjectId id() const;
    int listSize() const;
    const OdRxValue& at(int index) const;  // OdError_InvalidIndex outside the list
    const char* typeName() const;          // of a typed value; "" otherwise
    const OdRxValue& typedValue() const;   // of a typed value; an unset value otherwise

    // Extraction in the toolkit's manner: true when the value is of a fitting kind.
    bool operator>>(std::string& out) const;
    bool operator>>(int& out) const;
    bool operator>>(long long& out) const;
    bool operator>>(double& out) const;
    bool operator>>(bool& out) const;
    bool operator>>(OdDAIObjectId& out) const;
    bool operator>>(OdArray<double>& out) const;
    bool operator>>(OdArray<int>& out) const;
    bool operator>>(OdDAIObjectIds& out) const;

    bool operator==(const OdRxValue& other) const;
    bool operator!=(const OdRxValue& other) const { return !(*this == other); }

    // For the reader: a reference by number, turned into an id once every instance
    // is known (resolveReference).
    static OdRxValue reference(std::uint64_t handle);
    bool isUnresolvedReference() const { return m_kind == kId && m_unresolved; }
    std::uint64_t referenceHandle() const { return m_unresolved ? m_handle : 0; }
    void resolveReference(OdDAI::ApplicationInstance* instance);
    // The list's items for the reader's in-place resolution; null for other kinds.
    OdRxValue* mutableItems();
    static OdRxValue listOf(OdRxValue* items, int count);  // moves the items in

    // The block that shared texts and lists live in (for this file's helpers).
    struct Shared;

private:
    void setText(Kind kind, const char* data, std::size_t size);
    void dispose();

    Kind m_kind = kUnset;
    bool m_unresolved = false;
    union {
        long long m_integer = 0;
        double m_real;
        bool m_boolean;
        OdDAI::Logical m_logical;
        OdDAI::ApplicationInstance* m_instance;
        std::uint64_t m_handle;
        Shared* m_shared;
    };
};

#endif // ODRXVALUE_H
