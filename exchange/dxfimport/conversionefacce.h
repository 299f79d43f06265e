// The conversions of 3D faces and 2D solids: each becomes one 3D polygon solid of four
// corners with a height at each, shown in 3D by its top face in the material of its
// colour.
#ifndef CONVERSIONEFACCE_H
#define CONVERSIONEFACCE_H

#include "exchange/dxfimport/oddbentity_dumper.h"

class OdDbFace;
class OdDbSolid;

class OdDbFace_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

class OdDbSolid_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

void convertFace(OdDbFace* face, CTipiElementi* target);
// `owner` is the solid itself or the proxy it came from; the pen is always the solid's.
void convertSolid(OdDbSolid* solid, OdDbEntity* owner, CTipiElementi* target);

#endif // CONVERSIONEFACCE_H
