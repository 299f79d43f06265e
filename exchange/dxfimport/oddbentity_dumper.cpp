#include "exchange/dxfimport/oddbentity_dumper.h"

void OdDbEntity_Dumper::dump(OdDbEntity*, int, CTipiElementi*)
{
    // Dimensions of the kinds the program has no element for, leaders, tables, rays,
    // frames and every unknown entity leave nothing behind.
}

void OdDbObject_Dumper::dump(OdDbObject*, int, CTipiElementi*) {}
