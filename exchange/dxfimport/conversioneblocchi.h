// Block references: each becomes a container named after its block, holding the
// converted copies of the block's entities as the reference places them. What the
// block's BYBLOCK entities and attribute definitions take from the reference goes into
// the import context first. After the walk each container becomes an object group.
#ifndef CONVERSIONEBLOCCHI_H
#define CONVERSIONEBLOCCHI_H

#include "exchange/dxfimport/oddbentity_dumper.h"
#include "platform/drawingdb/oddbobjectid.h"

#include <vector>

class OdDbBlockReference;

class OdDbBlockReference_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;

private:
    void impostaEreditati(const OdDbBlockReference* riferimento);
    void convertiCopie(const OdDbBlockReference* riferimento, int indent, CTipiElementi* contenitore);
    // A block met again inside itself would be exploded without end: the repeat is
    // left out, and the user told once in the import.
    void segnalaRipetizione(const QString& nomeBlocco);

    // The blocks being converted, outermost first.
    std::vector<OdDbObjectId> m_blocchiAperti;
    bool m_ripetizioneSegnalata = false;
};

#endif // CONVERSIONEBLOCCHI_H
