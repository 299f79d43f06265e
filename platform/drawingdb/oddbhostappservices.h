// The host application's services to the drawing database: what the toolkit asks
// of the program while it reads and writes drawings, among them the progress meter.
#ifndef ODDBHOSTAPPSERVICES_H
#define ODDBHOSTAPPSERVICES_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odrxobject.h"

class OdDbHostAppProgressMeter;

class OdDbHostAppServices : public OdRxObject
{
public:
    // The meter the toolkit reports progress to; null for none.
    virtual OdDbHostAppProgressMeter* newProgressMeter() { return nullptr; }
    // Gives back a meter obtained from newProgressMeter.
    virtual void releaseProgressMeter(OdDbHostAppProgressMeter* meter) { Q_UNUSED(meter) }
};

#endif // ODDBHOSTAPPSERVICES_H
