// Registration of the database's run-time classes, each under its parent, so that a
// protocol extension attached to a class serves every class derived from it.
#ifndef ODDBCLASSES_H
#define ODDBCLASSES_H

#include "core/globaliunit.h"

// Called by odInitialize and odUninitialize only.
void odDbRegisterClasses();
void odDbUnregisterClasses();

#endif // ODDBCLASSES_H
