/*
 * Wraps a wide string and borrows QString for UTF-8 decoding and for case handling.
 */
#include "platform/drawingdb/odstring.h"

#include "core/globaliunit.h"

#include <QString>

const OdString OdString::kEmpty;

OdString::OdString(const wchar_t* text)
    : m_text(text ? text : L"")
{
}

// Narrow texts are taken as UTF-8, as the program's sources write them.
OdString::OdString(const char* text)
    : m_text(QString::fromUtf8(text ? text : "").toStdWString())
{
}

OdString::OdString(std::wstring text)
    : m_text(std::move(text))
{
}

OdString& OdString::makeUpper()
{
    m_text = QString::fromStdWString(m_text).toUpper().toStdWString();
    return *this;
}

int OdString::iCompare(const OdString& other) const
{
    // The equality and ordering operators stay case-sensitive, so two texts that compare as 0 here
    // can still be different map keys.
    return QString::fromStdWString(m_text).compare(QString::fromStdWString(other.m_text), Qt::CaseInsensitive);
}
