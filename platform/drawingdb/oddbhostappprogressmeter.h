// The progress meter the toolkit drives during long reads and writes: a phase starts,
// the number of steps is announced, each step is reported, the phase stops.
#ifndef ODDBHOSTAPPPROGRESSMETER_H
#define ODDBHOSTAPPPROGRESSMETER_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odstring.h"

class OdDbHostAppProgressMeter
{
public:
    virtual ~OdDbHostAppProgressMeter() = default;

    virtual void start(const OdString& displayString = OdString::kEmpty) { Q_UNUSED(displayString) }
    virtual void stop() {}
    virtual void meterProgress() {}
    virtual void setLimit(int max) { Q_UNUSED(max) }
};

#endif // ODDBHOSTAPPPROGRESSMETER_H
