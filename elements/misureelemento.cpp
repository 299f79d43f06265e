/*
 * Picks by type() the class that recomputes its own measures, and for a polygon does the same for
 * its direct polygon children.
 */
#include "elements/misureelemento.h"

#include "core/globaliunit.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"

void ricalcolaMisure(QGraphicsItem* elemento)
{
    if (!elemento)
        return;
    const int tipo = elemento->type();
    if (tipo == tipoItem(TYPE_POLYGON)) {
        // The static_cast is unchecked: an item reporting this type must really be a
        // CTipoSolSpezRec.
        static_cast<CTipoSolSpezRec*>(elemento)->areaPerimetro();
        // A slab's holes are polygons among its children, measured the same way.
        const auto figli = elemento->childItems();
        // Goes one level down only; polygons nested inside a hole are not reached.
        for (QGraphicsItem* figlio : figli)
            if (figlio->type() == tipoItem(TYPE_POLYGON))
                static_cast<CTipoSolSpezRec*>(figlio)->areaPerimetro();
    } else if (tipo == tipoItem(TYPE_RECT)) {
        static_cast<CTipoRetRec*>(elemento)->areaPerimetro();
    } else if (tipo == tipoItem(TYPE_CIRCLE)) {
        static_cast<CTipoEllisseRec*>(elemento)->calcolaAreaPerimetro();
    }
}
