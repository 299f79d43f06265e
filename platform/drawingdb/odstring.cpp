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
