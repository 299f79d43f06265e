// Hatches of a drawing become filled polygons: one polygon a loop, islands included,
// with the first bitmap fill for a solid hatch and a hatch-pattern fill of the window's
// table for a pattern (added to the table the first time the pattern is met).
#ifndef CONVERSIONERIEMPIMENTI_H
#define CONVERSIONERIEMPIMENTI_H

#include "exchange/dxfimport/oddbentity_dumper.h"

class CTipoHatchRecFill;
class MainWindow;
class OdDbHatch;

class OdDbHatch_Dumper : public OdDbEntity_Dumper
{
public:
    // Nothing while the import's fill option is off.
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

// The fill of `window`'s hatch table equal to the hatch's pattern, or a new one named
// after the pattern and appended to the table.
CTipoHatchRecFill* findOrAddHatchFill(const OdDbHatch* hatch, MainWindow* window);
// The hatch's pattern (angle, scale, origin and pattern lines) into `fill`, lengths in
// program centimetres.
void hatchPatternToFill(CTipoHatchRecFill* fill, const OdDbHatch* hatch);

#endif // CONVERSIONERIEMPIMENTI_H
