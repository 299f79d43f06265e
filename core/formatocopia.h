// A copy made through a memory buffer stays inside one window: it is written and read in
// that window's own current format, that is the current series (not the series of a
// document being read meanwhile) and plain table indexes (not the positions a floor
// file, library object or clipboard being written or read meanwhile uses). Hold one of
// these around both the write and the read of such a copy.
#ifndef FORMATOCOPIA_H
#define FORMATOCOPIA_H

#include <functional>

#include "core/globaliunit.h"

class CTipiElementi;
class MainWindow;

class FormatoCopia
{
public:
    explicit FormatoCopia(MainWindow* win);
    ~FormatoCopia();
    FormatoCopia(const FormatoCopia&) = delete;
    FormatoCopia& operator=(const FormatoCopia&) = delete;

private:
    MainWindow* m_win;
    int m_serie = serieDocumento;
    bool m_salvaApriOggetto = false;
};

// Copies `sorgente` into `destinazione` (an element of its kind) through a memory buffer,
// under a FormatoCopia on each one's window. `primaDellaLettura` runs between the write
// and the read: an element whose record brings its own children drops the old ones
// there. False, with a warning naming `chi`, when the buffer cannot open or the copy
// cannot be written or read back.
bool copiaInMemoria(CTipiElementi* sorgente, CTipiElementi* destinazione, const char* chi,
                    const std::function<void()>& primaDellaLettura = {});

#endif // FORMATOCOPIA_H
