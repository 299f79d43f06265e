// The conversions of the simple curves and of points: lines into segments, arcs into
// arcs, circles into circles, ellipses into polygon solids along their outline, points
// into point markers.
#ifndef CONVERSIONECURVE_H
#define CONVERSIONECURVE_H

#include "exchange/dxfimport/oddbentity_dumper.h"

class OdDbLine;

class OdDbLine_Dumper : public OdDbEntity_Dumper
{
public:
    // The points are multiplied by the conversion's transform.
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

class OdDbArc_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

class OdDbCircle_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

class OdDbEllipse_Dumper : public OdDbEntity_Dumper
{
public:
    // An invisible ellipse makes nothing.
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

class OdDbPoint_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

// A line piece of an exploded proxy, drawn with the proxy's own pen; a piece with a
// thickness (a wall of the proxy's extrusion) makes nothing.
void convertProxyLine(OdDbLine* line, OdDbEntity* proxy, CTipiElementi* target);

#endif // CONVERSIONECURVE_H
