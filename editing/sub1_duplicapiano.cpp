// The copy of a floor's elements into another floor, element by element.
#include "editing/sub1_unit.h"

#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/mypuntographicitem.h"

#include <QGraphicsItem>

namespace {

// A new empty element of the kind of `tipo` under `piano`, or null for a kind that is
// not copied.
CTipiElementi* nuovoDelTipo(int tipo, CTipoLucRec* piano, MainWindow* win)
{
    // Stays null for a kind without a branch, and the caller then skips the element silently: a
    // new element type is left out of floor copies until it gets its branch here.
    CTipiElementi* nuovo = nullptr;
    if (tipo == tipoItem(TYPE_SEGMENTI))
        nuovo = new CTipoSegRec(piano, win);
    else if (tipo == tipoItem(TYPE_POLYGON))
        nuovo = new CTipoSolSpezRec(piano, win);
    else if (tipo == tipoItem(TYPE_WALL))
        nuovo = new CTipoMurRec(piano, win);
    else if (tipo == tipoItem(TYPE_ARC))
        nuovo = new CTipoArcoRec(piano, win);
    else if (tipo == tipoItem(TYPE_CIRCLE))
        nuovo = new CTipoEllisseRec(piano, win);
    else if (tipo == tipoItem(TYPE_MESH))
        nuovo = new CTipoMeshRec(piano, win, 0);
    else if (tipo == tipoItem(TYPE_DIMENSION))
        nuovo = new CTipoQuoteRec(piano);
    else if (tipo == tipoItem(TYPE_RECT))
        nuovo = new CTipoRetRec(piano, win);
    else if (tipo == tipoItem(TYPE_STAIRS))
        nuovo = new CTipoScalaRec(piano, win);
    else if (tipo == tipoItem(TYPE_TEXT))
        nuovo = new CTipoTxtRec(piano, win);
    else if (tipo == tipoItem(TYPE_MARKER))
        nuovo = new MyMarkerGraphicItem(piano);
    else if (tipo == tipoItem(TYPE_PUNTO))
        nuovo = new MyPuntoGraphicItem(piano);
    else if (tipo == tipoItem(TYPE_OGGETTI))
        nuovo = new CTipoObjRec(piano, win);
    // Needed for all kinds alike, since dimensions, markers and points are built from the floor
    // alone. It also comes before the caller's clone, which therefore works on an element that
    // already has its document.
    if (nuovo)
        nuovo->setMyDocument(win);
    return nuovo;
}

} // namespace

// childItems returns its own list, so elements added to the destination during the copy do not
// lengthen the loop, even when both floors are the same.
void duplicateLayer(CTipoLucRec* pnStart, CTipoLucRec* pnEnd)
{
    if (pnStart && pnEnd)
        duplicateListLayer(pnStart->childItems(), pnEnd, pnEnd->myDocument());
}

void duplicateListLayer(QList<QGraphicsItem*> listItems, CTipoLucRec* pnEnd, MainWindow* win)
{
    // Checked again because this function can also be called directly with a list.
    if (!pnEnd)
        return;
    for (QGraphicsItem* item : std::as_const(listItems)) {
        // Children that are not plan elements give null here and are passed over, as are elements
        // flagged deleted that are still in the list.
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        if (!elemento || elemento->deleted())
            continue;
        // The source is only read from to fill the new element, and nothing is pushed on the undo
        // stack here.
        if (CTipiElementi* nuovo = nuovoDelTipo(item->type(), pnEnd, win))
            nuovo->clone(elemento);
    }
}
