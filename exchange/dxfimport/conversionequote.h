// Linear dimensions of a drawing become plan dimensions: aligned ones measure along
// their two points, rotated ones along their angle. They take the look of the window's
// default dimension, not the drawing's dimension style.
#ifndef CONVERSIONEQUOTE_H
#define CONVERSIONEQUOTE_H

#include "exchange/dxfimport/oddbentity_dumper.h"

class OdDbAlignedDimension_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

class OdDbRotatedDimension_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

// At most one dimension for an aligned or rotated dimension entity; nothing for any
// other kind.
void quoteFromDimension(OdDbEntity* entity, CTipiElementi* target);

// Whether a rotated dimension of rotation `theta` (radians, counter-clockwise) measures
// horizontally in the plan; the diagonals count as vertical.
bool quotaRuotataOrizzontale(double theta);

#endif // CONVERSIONEQUOTE_H
