// What the 3D side reads of a stair beyond its fields.
#include "elements/ctiposcalarec.h"

#include "core/globaliunit.h"
#include "elements/ctipoobjrec.h"

qreal CTipoScalaRec::getAbsoluteQuota()
{
    QGraphicsItem* padre = parentItem();
    if (!padre || padre->type() == tipoItem(TYPE_PIANI))
        return scalaQuota;
    return CTipoObjRec::calcolaQuotaGruppo(padre) + scalaQuota;
}
