// Drawing texts become plan texts: single-line texts (attributes and attribute
// definitions of blocks among them) one each, multi-line texts one per run of one
// format. Each is sized so that it shows at the drawing's height at the natural scale.
#ifndef CONVERSIONETESTI_H
#define CONVERSIONETESTI_H

#include "exchange/dxfimport/oddbentity_dumper.h"

#include <QString>

class OdDbText_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

class OdDbMText_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

// The drawing's codes for diameter, degree and plus-minus as the characters; every
// other code stays as written.
QString testoConSimboli(QString testo);
// The point size that shows a capital height of `altezza` drawing units at the natural
// scale `scalaNaturale` (100 for 1:100), with the import's unit factor.
double puntiCarattereImportato(double altezza, double scalaNaturale);

#endif // CONVERSIONETESTI_H
