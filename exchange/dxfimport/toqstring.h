// Text of the drawing toolkit to and from Qt's: both are wide characters, so the
// conversion goes through the standard wide string.
#ifndef TOQSTRING_H
#define TOQSTRING_H

#include "platform/drawingdb/odstring.h"

#include <QString>

inline QString toQString(const OdString& text)
{
    return QString::fromWCharArray(text.c_str(), text.getLength());
}

inline OdString toOdString(const QString& text)
{
    return OdString(text.toStdWString());
}

#endif // TOQSTRING_H
