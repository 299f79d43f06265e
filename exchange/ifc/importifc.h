// The IFC import: an IFC file's bodies become triangle meshes on the current floor,
// one per shell, coloured like the entity they come from.
#ifndef IMPORTIFC_H
#define IMPORTIFC_H

#include "core/globaliunit.h"

class MainWindow;

// Asks for the file and imports it. Errors are shown as "IFC Error:" with the reason;
// what the import cannot read is counted in one message at the end.
void importIFC(MainWindow* window);
// Shuts the IFC toolkit down; the quit handler calls it when an import started it.
void deinitializeIFC();

#endif // IMPORTIFC_H
