/*
 * Converts handles between 64-bit numbers and hexadecimal text. The constructor trims the text and
 * leaves the parsing to fromHex(); when that refuses, the member keeps its initial 0, the value
 * isNull() tests for. ascii() writes no leading zeros, so "001f" comes back as "1F".
 */
#include "platform/drawingdb/oddbhandle.h"

#include "core/globaliunit.h"

#include <QString>

OdDbHandle::OdDbHandle(const OdString& hex)
{
    const QByteArray text = QString::fromStdWString(hex.c_str()).trimmed().toLatin1();
    uint64_t value = 0;
    if (fromHex(text.constData(), size_t(text.size()), value))
        m_value = value;
}

OdString OdDbHandle::ascii() const
{
    return OdString(QString::number(qulonglong(m_value), 16).toUpper().toStdWString());
}

bool OdDbHandle::fromHex(const char* text, size_t length, uint64_t& value)
{
    // 16 digits hold 64 bits: a longer handle cannot be one.
    if (length == 0 || length > 16)
        return false;
    uint64_t result = 0;
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        // Four bits per digit: "2A" gives 2, then 2 * 16 + 10 = 42.
        result = result << 4 | uint64_t(digit);
    }
    // Written last, so a refused text leaves the caller's value as it was.
    value = result;
    return true;
}
