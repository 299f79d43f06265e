#include "exchange/dxfimport/conversionesolidiproxy.h"

#include "core/categorielog.h"
#include "exchange/dxfimport/contestoimportazione.h"
#include "exchange/dxfimport/toqstring.h"
#include "platform/drawingdb/oddbbody.h"

namespace {

void contaNonScomposta(const char* tipo, const OdDbEntity* entita)
{
    ++g_entitaNonScomposte;
    qCDebug(logScambio) << tipo << toQString(entita->handle().ascii()) << "left out: its shape cannot be taken apart";
}

} // namespace

void OdDb3dSolid_Dumper::dump(OdDbEntity* entity, int, CTipiElementi*)
{
    const OdDb3dSolidPtr solido(entity);
    contaNonScomposta("3D solid", solido.get());
}

void OdDbRegion_Dumper::dump(OdDbEntity* entity, int, CTipiElementi*)
{
    const OdDbRegionPtr regione(entity);
    contaNonScomposta("Region", regione.get());
}

void OdDbProxyEntity_Dumper::dump(OdDbEntity* entity, int, CTipiElementi*)
{
    const OdDbProxyEntityPtr proxy(entity);
    contaNonScomposta("Proxy entity", proxy.get());
}
