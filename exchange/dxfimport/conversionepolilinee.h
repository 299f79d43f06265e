// The conversions of polylines and splines into polygon solids: polylines keep their
// vertices (an arc segment becomes its chord), splines are sampled at equal steps.
#ifndef CONVERSIONEPOLILINEE_H
#define CONVERSIONEPOLILINEE_H

#include "exchange/dxfimport/oddbentity_dumper.h"

class OdDb2dPolyline;
class OdDb3dPolyline;

class OdDbPolyline_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

class OdDb2dPolyline_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

class OdDb3dPolyline_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

class OdDbSpline_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

// One flat polygon solid along the polyline, drawn with the pen of `penEntity` (the
// polyline itself, or the proxy it came from).
void convert2dPolyline(OdDb2dPolyline* polyline, OdDbEntity* penEntity, CTipiElementi* target);
// One 3D polygon solid through the polyline's vertices (its fit vertices when it is a
// B-spline), shown in 3D by its top face; nothing for fewer than three vertices.
void convert3dPolyline(OdDb3dPolyline* polyline, CTipiElementi* target);

#endif // CONVERSIONEPOLILINEE_H
