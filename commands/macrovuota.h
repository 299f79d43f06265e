// A macro that ended without a command in it leaves the undo stack: an entry that
// undoes nothing would only confuse the user.
#ifndef MACROVUOTA_H
#define MACROVUOTA_H

class QUndoStack;

// Call right after endMacro; a macro with commands stays (empty macros inside it are
// none), and so does one still inside another macro.
void scartaMacroVuota(QUndoStack* pila);

#endif // MACROVUOTA_H
