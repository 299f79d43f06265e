// What the host gives the toolkit's run time when it initialises it: the system
// services. The toolkit keeps the pointer until it is uninitialised and never
// deletes the object.
#ifndef ODRXSYSTEMSERVICES_H
#define ODRXSYSTEMSERVICES_H

#include "core/globaliunit.h"

class OdRxSystemServices
{
public:
    virtual ~OdRxSystemServices() = default;
};

#endif // ODRXSYSTEMSERVICES_H
