// The handle of a database object: a 64-bit number, written in DXF files and in the
// layer lookup of the import as upper-case hexadecimal.
#ifndef ODDBHANDLE_H
#define ODDBHANDLE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odstring.h"

#include <cstdint>

class OdDbHandle
{
public:
    OdDbHandle() = default;
    OdDbHandle(uint64_t value) : m_value(value) {}
    // Hexadecimal text as a DXF file writes it; text that is not hexadecimal gives 0.
    explicit OdDbHandle(const OdString& hex);

    bool isNull() const { return m_value == 0; }
    OdString ascii() const;
    operator uint64_t() const { return m_value; }

    bool operator==(const OdDbHandle& other) const { return m_value == other.m_value; }
    bool operator!=(const OdDbHandle& other) const { return m_value != other.m_value; }
    bool operator<(const OdDbHandle& other) const { return m_value < other.m_value; }

    // The value of hexadecimal text, false when it is empty, too long or not hexadecimal.
    static bool fromHex(const char* text, size_t length, uint64_t& value);

private:
    uint64_t m_value = 0;
};

#endif // ODDBHANDLE_H
