/*
 * Walks the item trees of the floors that are not deleted and has the dimensions and openings
 * found there rebuild their labels, descending only through the container kinds tested below.
 */
#include "editing/aggiornaquote.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"

#include <QGraphicsItem>
#include <QRectF>

void aggiornaQuote(MainWindow* win)
{
    if (!win)
        return;
    for (CTipoLucRec* piano : std::as_const(win->mainHdl)) {
        if (piano && !piano->deleted() && !piano->deletedLuc())
            aggiornaQuoteItem(piano);
    }
}

void aggiornaQuoteItem(QGraphicsItem* item)
{
    if (!item)
        return;
    const int tipo = item->type();
    if (tipo == tipoItem(TYPE_DIMENSION) || tipo == tipoItem(TYPE_OPENING)) {
        if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
            elemento->updateLabels();
        // A null rectangle asks Qt to repaint the whole item.
        item->update(QRectF());
        return;
    }
    if (tipo == tipoItem(TYPE_PIANI) || tipo == tipoItem(TYPE_OGGETTI) || tipo == tipoItem(TYPE_WALL)
        || tipo == tipoItem(TYPE_DXFGRAPHICITEM)) {
        // childItems returns a list by value, so the loop does not depend on the item's own child
        // list staying unchanged.
        const QList<QGraphicsItem*> figli = item->childItems();
        for (QGraphicsItem* figlio : figli)
            aggiornaQuoteItem(figlio);
    }
}
