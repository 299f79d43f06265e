// The hidden-line view block of documents: the result the hidden-line engine held when
// the document was saved. This version has no hidden-line engine, so the block a
// document brings is checked record by record and kept as it was read (the engine's
// state is one for the whole program), and every later save writes it back unchanged;
// a program that never read one writes the block of an engine holding no result.
#ifndef BLOCCOVISTAVETTORIALE_H
#define BLOCCOVISTAVETTORIALE_H

#include <QByteArray>

#include "core/globaliunit.h"

class QDataStream;
class MainWindow;

namespace bloccoVistaVettoriale {

// Reads one block, every count bounded by the bytes the stream still holds; `blocco`
// receives its bytes. False, with the stream marked, when the block is damaged.
bool leggi(QDataStream& in, QByteArray& blocco);
// Makes `blocco` the held result, written by every later save; an empty one means none.
void adotta(const QByteArray& blocco);
// The held result's block (the empty engine's when none was read).
QByteArray bloccoAttuale();

}

void saveVR(MainWindow* win, QDataStream& out);
void LoadVR(QDataStream& in, MainWindow* win);

#endif // BLOCCOVISTAVETTORIALE_H
