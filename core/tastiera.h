// The program's one reading of the keyboard modifiers held down, so that what
// depends on them (orthogonal drawing, snapping, grip drags) can be driven by a
// test without a real keyboard.
#ifndef TASTIERA_H
#define TASTIERA_H

#include "core/globaliunit.h"

#include <Qt>

#include <functional>

namespace tastiera {

// The modifiers held now, from the installed source or the application.
Qt::KeyboardModifiers modificatori();

// Makes `sorgente` answer modificatori() from now on; an empty function
// restores the application's own reading.
void imposta(std::function<Qt::KeyboardModifiers()> sorgente);

// Back to the application's own reading.
void ripristina();

}

#endif // TASTIERA_H
