// The ready-made host-application services: they serve as their own progress meter,
// which a host overrides to show the progress.
#ifndef EXHOSTAPPSERVICES_H
#define EXHOSTAPPSERVICES_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbhostappprogressmeter.h"
#include "platform/drawingdb/oddbhostappservices.h"

class ExHostAppServices : public OdDbHostAppServices, public OdDbHostAppProgressMeter
{
public:
    OdDbHostAppProgressMeter* newProgressMeter() override { return this; }
    void releaseProgressMeter(OdDbHostAppProgressMeter* meter) override { Q_UNUSED(meter) }
};

#endif // EXHOSTAPPSERVICES_H
