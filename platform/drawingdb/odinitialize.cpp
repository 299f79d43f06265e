/*
 * Starts and stops the toolkit through one nesting counter shared by both pairs of functions. The
 * first start stores the services and creates the class registry; the stop that brings the counter
 * back to 0 destroys the registry and forgets the services.
 */
#include "platform/drawingdb/odinitialize.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "platform/drawingdb/oddbclasses.h"
#include "platform/drawingdb/oddbobject.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odrxclass.h"

#include <QtGlobal>

namespace {

struct ToolkitState
{
    OdRxSystemServices* services = nullptr;
    int depth = 0;
};

ToolkitState& state()
{
    static ToolkitState toolkit;
    return toolkit;
}

} // namespace

void odrxInitialize(OdRxSystemServices* services)
{
    // Checked before the counter changes, so a refused call needs no matching stop.
    if (!services)
        throw OdError(eInvalidInput, OdString(L"No system services given to the toolkit"));
    ToolkitState& toolkit = state();
    // Nested calls only raise the depth; the services they pass are ignored.
    if (toolkit.depth == 0) {
        toolkit.services = services;
        odrxCreateClassRegistry();
    }
    ++toolkit.depth;
}

void odrxUninitialize()
{
    ToolkitState& toolkit = state();
    if (toolkit.depth == 0) {
        qCWarning(logPiattaforma, "odrxUninitialize: the toolkit is not initialised");
        return;
    }
    if (--toolkit.depth > 0)
        return;
    odrxDestroyClassRegistry();
    toolkit.services = nullptr;
}

// The drawing layer registers the database's classes once, at the outermost start.
void odInitialize(OdRxSystemServices* services)
{
    odrxInitialize(services);
    if (!OdDbObject::desc()) {
        try {
            odDbRegisterClasses();
        } catch (...) {
            // The caller sees an exception and won't call odUninitialize, so partial registration
            // and the depth are undone here.
            odDbUnregisterClasses();
            odrxUninitialize();
            throw;
        }
    }
}

void odUninitialize()
{
    // At depth 1 the call below destroys the registry, so the classes must leave it first.
    if (state().depth == 1)
        odDbUnregisterClasses();
    odrxUninitialize();
}

OdRxSystemServices* odrxSystemServices()
{
    return state().services;
}

int odrxInitializeDepth()
{
    return state().depth;
}
