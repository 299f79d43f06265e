#include "document/filelettura.h"

bool FileLettura::open(OpenMode modo)
{
    // Writing would change the size kept.
    if (modo & QIODevice::WriteOnly)
        return false;
    if (!QFile::open(modo))
        return false;
    m_dimensione = QFile::size();
    return true;
}
