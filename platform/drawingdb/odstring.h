// The drawing toolkit's text type: wide characters, as the toolkit's callers format
// and compare them. Converting to and from QString goes through std::wstring.
#ifndef ODSTRING_H
#define ODSTRING_H

#include "core/globaliunit.h"

#include <string>

class OdString
{
public:
    OdString() = default;
    OdString(const wchar_t* text);
    OdString(const char* text);
    explicit OdString(std::wstring text);

    const wchar_t* c_str() const { return m_text.c_str(); }
    int getLength() const { return int(m_text.size()); }
    bool isEmpty() const { return m_text.empty(); }

    bool operator==(const OdString& other) const { return m_text == other.m_text; }
    bool operator!=(const OdString& other) const { return m_text != other.m_text; }
    bool operator<(const OdString& other) const { return m_text < other.m_text; }
    OdString operator+(const OdString& other) const { return OdString(m_text + other.m_text); }

    // Upper-cased in place; gives back this string.
    OdString& makeUpper();
    // Compares without regard to case: negative, 0 or positive.
    int iCompare(const OdString& other) const;
    const std::wstring& str() const { return m_text; }

    static const OdString kEmpty;

private:
    std::wstring m_text;
};

#endif // ODSTRING_H
