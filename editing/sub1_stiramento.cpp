// The parametric stretch of a floor or of one object across an axis: each element is
// replaced by a stretched copy, in one undo entry.
#include "editing/sub1_unit.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/scene.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QUndoStack>

namespace {

QString testoStira()
{
    return QCoreApplication::translate("sub1_unit", "Stira oggetto");
}

// The stretched copy of `elemento` takes its place on the stack; null when it has no copy.
CTipiElementi* sostituisciStirato(MainWindow* win, CTipiElementi* elemento, const QLineF& asse, qreal val1,
                                  qreal val2)
{
    CTipiElementi* copia = elemento->newclone();
    QGraphicsItem* itemCopia = copia ? copia->graphicsItem() : nullptr;
    QGraphicsItem* item = elemento->graphicsItem();
    if (!itemCopia || !item)
        return nullptr;
    win->undoStack->push(new DeleteCommand(item));
    // Added before it stretches: a curve crossed by the axis swaps itself for its outline,
    // and the swap must come after the copy's addition to stay undone.
    win->undoStack->push(new AddCommand(itemCopia, win->getScene(), itemCopia->parentItem(), false));
    copia->stretch(asse, val1, val2);
    return copia;
}

} // namespace

void eseguistretch(const QLineF line, CTipoLucRec* pLuc, const qreal valStretchsxup, const qreal valStretchdxdown,
                   const bool stretchMurPorFin, const bool stretchOggetti, const bool stretchPuntiAggancio,
                   const bool stretchLuci)
{
    Q_UNUSED(stretchPuntiAggancio);
    Q_UNUSED(stretchLuci);
    stretchLucido(pLuc, line, valStretchsxup, valStretchdxdown, stretchMurPorFin, stretchOggetti);
}

void stretchLucido(CTipoLucRec* pLuc, const QLineF line, const double val1, const double val2,
                   const bool stretchMurPorFin, const bool stretchOggetti)
{
    Q_UNUSED(stretchMurPorFin);
    MainWindow* win = pLuc ? pLuc->myDocument() : nullptr;
    if (!win || !win->undoStack)
        return;
    const QList<CTipiElementi*> elementi = pLuc->listItem();
    if (elementi.isEmpty())
        return;
    const MacroAnnullabile macro(win->undoStack, testoStira());
    QList<CTipoMurRec*> muri;
    for (CTipiElementi* elemento : elementi) {
        if (!elemento || elemento->deleted())
            continue;
        if (!stretchOggetti && elemento->type() == tipoItem(TYPE_OGGETTI))
            continue;
        CTipiElementi* copia = sostituisciStirato(win, elemento, line, val1, val2);
        if (copia && copia->type() == tipoItem(TYPE_WALL)) {
            if (auto* muro = dynamic_cast<CTipoMurRec*>(copia))
                muri.append(muro);
        }
    }
    if (CTipoLucRec* corrente = win->currentLayer()) {
        for (CTipoMurRec* muro : std::as_const(muri))
            CTipoMurRec::fondiMuro(muro, corrente->childItems());
    }
}

void stretchOggetto(CTipoLucRec* pLuc, CTipoObjRec* itemobj, const QLineF line, const double val1, const double val2)
{
    MainWindow* win = pLuc ? pLuc->myDocument() : nullptr;
    if (!win || !win->undoStack || !itemobj)
        return;
    const MacroAnnullabile macro(win->undoStack, testoStira());
    sostituisciStirato(win, itemobj, line, val1, val2);
}
