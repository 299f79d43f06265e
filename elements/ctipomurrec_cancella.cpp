// Deleting a wall: the wall itself only gets the deleted mark (undo brings it back), and
// the walls that were joined to its ends are replaced by copies joined anew, so that
// their ends no longer bend towards a wall that is gone.
#include "elements/ctipomurrec.h"
#include "elements/vicinatomuri.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "scene/scene.h"

#include <QDebug>
#include <QUndoStack>


namespace {
const QString kNomeCancellato = QStringLiteral("DeleteCommandCancella");

// Q lies within r of P, in the square and in the circle.
bool nelCerchio(QPointF p, QPointF q, qreal r)
{
    return q.x() > p.x() - r && q.x() < p.x() + r && q.y() > p.y() - r && q.y() < p.y() + r
        && QLineF(p, q).length() < r;
}
}

void CTipoMurRec::CancellaMuro(short estremo)
{
    const QPointF estremi[2] = {getP1Scene(), getP2Scene()};
    setDeleted(true);
    setVisible(false);
    removeFrom3D();

    MainWindow* win = myDocument();
    CTipoLucRec* piano = win ? win->currentLayer() : nullptr;
    if (!piano)
        return;
    QUndoStack* pila = win->sospendiUndoRedo() ? nullptr : win->undoStack;
    // The floor's items as they are now, then the copies made here: listed, or, during a
    // deletion of many walls, told by its index of walls, which finds the walls near each end
    // without walking the whole floor.
    ElencoVicinato elementiPiano;
    elementiPiano.vicinato = VicinatoMuri::attivo(piano);
    if (elementiPiano.vicinato)
        elementiPiano.limite = elementiPiano.vicinato->segno();
    else
        elementiPiano.elementi = piano->childItems();
    const QList<QGraphicsItem*> tuttiICandidati = elementiPiano.elementi;

    for (int fine = 0; fine < 2; ++fine) {
        if (estremo != -1 && estremo != fine)
            continue;
        const QPointF p = estremi[fine];
        const qreal r = distMaxAggancio[fine];
        QList<QGraphicsItem*> candidati = tuttiICandidati;
        if (elementiPiano.vicinato) {
            const QList<CTipoMurRec*> vicini = elementiPiano.vicinato->vicini(p, r, elementiPiano.limite);
            candidati = QList<QGraphicsItem*>(vicini.cbegin(), vicini.cend());
        }
        bool rifatto = false;
        for (QGraphicsItem* item : std::as_const(candidati)) {
            auto* altro = item->type() == tipoItem(TYPE_WALL) ? dynamic_cast<CTipoMurRec*>(item) : nullptr;
            if (!altro || altro == this || altro->deleted() || altro->isSelected())
                continue;
            for (short j = 0; j < 2 && !rifatto; ++j) {
                if (!nelCerchio(p, altro->getSceneExt(j), r))
                    continue;
                auto* nuovo = new CTipoMurRec(altro, altro->parentItem());
                altro->setItemChangeSelection(false);
                if (pila) {
                    qCDebug(logElementi) << "cancella remove" << altro->objectName();
                    pila->push(new DeleteCommand(altro));
                    altro->setObjectName(kNomeCancellato);
                }
                altro->setDeleted(true);
                altro->setVisible(false);
                altro->setItemChangeSelection(true);

                nuovo->setItemChangeSelection(false);
                nuovo->addLabels();
                nuovo->addHandles();
                nuovo->setSelectableMovable();
                nuovo->setSelected(altro->isSelected());
                nuovo->setItemChangeSelection(true);
                if (elementiPiano.vicinato)
                    elementiPiano.aggiunti.append(nuovo);
                else
                    elementiPiano.elementi.append(nuovo);
                if (pila && win->getScene())
                    pila->push(new AddCommand(nuovo, win->getScene(), altro->parentItem()));

                nuovo->setItemChangeSelection(false);
                fondiMuro(nuovo, elementiPiano, true, j);
                nuovo->setItemChangeSelection(true);
                rifatto = true;
            }
            // Only the first wall met at each end is fitted again.
            if (rifatto)
                break;
        }
    }
}
