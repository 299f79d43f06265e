// The ready-made system services a host derives its own services from.
#ifndef EXSYSTEMSERVICES_H
#define EXSYSTEMSERVICES_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odrxsystemservices.h"

class ExSystemServices : public OdRxSystemServices
{
public:
    ExSystemServices() = default;
};

#endif // EXSYSTEMSERVICES_H
