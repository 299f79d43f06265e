// Start and end of the drawing toolkit. The run time (odrxInitialize) keeps the
// system services and the registry of run-time classes; the drawing layer
// (odInitialize) starts the run time and registers its own classes on top.
// Initialisations nest: only the last matching uninitialisation shuts down.
#ifndef ODINITIALIZE_H
#define ODINITIALIZE_H

#include "core/globaliunit.h"

class OdRxSystemServices;

// Throws OdError eInvalidInput when `services` is null; nothing is started then.
void odrxInitialize(OdRxSystemServices* services);
void odrxUninitialize();

void odInitialize(OdRxSystemServices* services);
void odUninitialize();

// The services given to the outermost initialisation; null while not initialised.
OdRxSystemServices* odrxSystemServices();
// How deep the initialisations are nested; 0 while the toolkit is down.
int odrxInitializeDepth();

#endif // ODINITIALIZE_H
