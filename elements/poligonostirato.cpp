#include "elements/poligonostirato.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

#include <QAbstractGraphicsShapeItem>
#include <QUndoStack>

namespace poligonoStirato {

void sostituisci(QAbstractGraphicsShapeItem* curva, MainWindow* win, const QPolygonF& contorno, const Stile& stile,
                 QLineF taglio, qreal a, qreal b)
{
    auto* poligono = new CTipoSolSpezRec(contorno, curva->parentItem());
    poligono->setMyDocument(win);
    poligono->setColoreArea(stile.coloreArea);
    poligono->setIndexFill(stile.indexFill, stile.tipoFill);
    poligono->setChiuso(false);
    poligono->createSelectionPolygon();
    // Its outline is in the curve's coordinates: it takes the curve's placement whole.
    poligono->setPosNoSignal(curva->pos());
    poligono->setTransform(curva->transform());
    poligono->setPen(curva->pen());
    poligono->stretch(taglio, a, b);
    poligono->aggiornaPos();
    poligono->addHandles();
    poligono->setSelectableMovable();
    if (QUndoStack* pila = win && !win->m_SospendiUndoRedo ? win->undoStack : nullptr) {
        pila->push(new AddCommand(poligono, win->getScene(), curva->parentItem(), false));
        pila->push(new DeleteCommand(curva));
        return;
    }
    // Nothing is recorded: the curve is deleted as the command would, and the command
    // going out of scope hands it to the window's items to dispose of.
    DeleteCommand cancellazione(curva);
    cancellazione.redo();
}

}
