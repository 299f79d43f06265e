// GlobalIds: the 22-character compressed form of a 128-bit identifier, six bits a
// character from the IFC alphabet 0-9 A-Z a-z _ $, the first character carrying the
// top two bits only (so it is 0 to 3).
#ifndef ODDAIGUID_H
#define ODDAIGUID_H

#include "core/globaliunit.h"

#include <array>
#include <cstdint>
#include <string>

namespace OdDAI {

class CompressedGUID
{
public:
    static constexpr int kLength = 22;

    // An empty GUID (isValid false).
    CompressedGUID() = default;
    // Takes the text as it is; isValid tells whether it has the compressed form.
    explicit CompressedGUID(const char* text);

    // A new GUID from a random (version 4) UUID; two calls never give the same one.
    static CompressedGUID generate();
    // The compressed form of 16 bytes, most significant first.
    static CompressedGUID fromBytes(const std::array<std::uint8_t, 16>& bytes);
    // True for 22 characters of the alphabet with a first character 0 to 3.
    static bool isValidText(const char* text, std::size_t length);

    bool isValid() const { return isValidText(m_text.c_str(), m_text.size()); }
    const char* c_str() const { return m_text.c_str(); }
    const std::string& text() const { return m_text; }

    bool operator==(const CompressedGUID& other) const { return m_text == other.m_text; }
    bool operator!=(const CompressedGUID& other) const { return m_text != other.m_text; }

private:
    std::string m_text;
};

} // namespace OdDAI

#endif // ODDAIGUID_H
