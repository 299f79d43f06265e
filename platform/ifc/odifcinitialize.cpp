/*
 * Keeps one nesting depth for each of three modules: a start adds one, an end takes one off.
 * Starting the IFC module also needs a started run time and asks for the three schema tables
 * before it counts itself.
 */
#include "platform/ifc/odifcinitialize.h"

#include "core/categorielog.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odinitialize.h"
#include "platform/ifc/ifcschema.h"

namespace {

struct ModuliIfc
{
    int dbRoot = 0;
    int gs = 0;
    int ifc = 0;
};

ModuliIfc& moduliIfc()
{
    static ModuliIfc moduli;
    return moduli;
}

void chiudiModulo(int& depth, const char* name)
{
    // An end without a start only logs, so the depth stays at zero and a later start still counts
    // from one.
    if (depth == 0) {
        qCWarning(logPiattaforma, "%s: the module is not initialised", name);
        return;
    }
    --depth;
}

} // namespace

void odDbRootInitialize()
{
    ++moduliIfc().dbRoot;
}

void odDbRootUninitialize()
{
    chiudiModulo(moduliIfc().dbRoot, "odDbRootUninitialize");
}

void odgsInitialize()
{
    ++moduliIfc().gs;
}

void odgsUninitialize()
{
    chiudiModulo(moduliIfc().gs, "odgsUninitialize");
}

void odIfcInitialize(bool initCDA, bool initGeomResource, int modelerType)
{
    Q_UNUSED(initCDA)
    Q_UNUSED(initGeomResource)
    Q_UNUSED(modelerType)
    if (odrxInitializeDepth() == 0)
        throw OdError(eNotInitializedYet, OdString(L"The IFC toolkit needs the run time: odrxInitialize first"));
    // The schema tables are built here, so that a fault in them shows at start-up.
    OdIfc::IfcSchemaDef::forId(OdIfc::kScmIfc2x3);
    OdIfc::IfcSchemaDef::forId(OdIfc::kScmIfc4);
    OdIfc::IfcSchemaDef::forId(OdIfc::kScmIfc4x3);
    // Counted last: a start that throws leaves the depth as it was and needs no matching end.
    ++moduliIfc().ifc;
}

void odIfcUninitialize()
{
    chiudiModulo(moduliIfc().ifc, "odIfcUninitialize");
}

bool odIfcIsInitialized()
{
    return moduliIfc().ifc > 0;
}

void odCleanUpStaticData()
{
    // Nothing is cached between commands: the schema tables live for the run.
}
