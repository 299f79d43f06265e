// 3D solids, regions and proxies hold their shape as data this toolkit cannot take
// apart (modeller data, or the graphics of an application that is not here): they make
// no element. Each is counted in the import context, so that the end of the import can
// tell the user how many were left out.
#ifndef CONVERSIONESOLIDIPROXY_H
#define CONVERSIONESOLIDIPROXY_H

#include "exchange/dxfimport/oddbentity_dumper.h"

class OdDb3dSolid_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

class OdDbRegion_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

class OdDbProxyEntity_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

#endif // CONVERSIONESOLIDIPROXY_H
