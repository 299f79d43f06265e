#include "exchange/dxfimport/conversionesolidiproxy.h"

#include "core/categorielog.h"
#include "exchange/dxfimport/contestoimportazione.h"
#include "exchange/dxfimport/toqstring.h"
#include "platform/drawingdb/oddbbody.h"

namespace {

// The kind under which a file keeps another program's entity.
const char* const kTipoProxy = "ACAD_PROXY_ENTITY";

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
    // The reader keeps a kind it does not know as a proxy named after it: that is no
    // proxy of another program, and the user is told the kind.
    const QString tipo = toQString(proxy->originalDxfName());
    if (!tipo.isEmpty() && tipo != QLatin1String(kTipoProxy)) {
        ++g_entitaTipoSconosciuto[tipo];
        qCDebug(logScambio) << "Entity of unknown kind" << tipo << toQString(proxy->handle().ascii()) << "left out";
        return;
    }
    contaNonScomposta("Proxy entity", proxy.get());
}
