// Start and end of the IFC toolkit's modules, on top of the drawing toolkit's run time.
// Each start nests; only the last matching end shuts a module down.
#ifndef ODIFCINITIALIZE_H
#define ODIFCINITIALIZE_H

#include "core/globaliunit.h"

void odDbRootInitialize();
void odDbRootUninitialize();
void odgsInitialize();
void odgsUninitialize();
// Throws OdError eNotInitializedYet when the run time (odrxInitialize) is not started.
void odIfcInitialize(bool initCDA = false, bool initGeomResource = true, int modelerType = 0);
void odIfcUninitialize();
bool odIfcIsInitialized();
// Frees what the toolkit caches between commands.
void odCleanUpStaticData();

#endif // ODIFCINITIALIZE_H
