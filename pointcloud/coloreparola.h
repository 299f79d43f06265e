// A point's colour word (bytes red, green, blue, alpha, from the lowest) as a colour.
#ifndef COLOREPAROLA_H
#define COLOREPAROLA_H

#include <QColor>

inline QColor coloreDaParola(quint32 parola)
{
    return QColor(int(parola & 0xFFu), int((parola >> 8) & 0xFFu), int((parola >> 16) & 0xFFu),
                  int((parola >> 24) & 0xFFu));
}

#endif // COLOREPAROLA_H
