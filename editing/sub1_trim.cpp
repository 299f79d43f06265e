// Fitting segments to a reference line, and swapping the sides of walls.
#include "editing/sub1_unit.h"

#include "app/mainwindow.h"
#include "commands/invertimuri.h"
#include "commands/macroannullabile.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QUndoStack>

// Moves segment ends onto a reference line and exchanges the sides of selected walls. The trim
// edits each segment in place, whereas the wall swap first collects its walls and leaves the
// change to one command, pushed or run directly.
void subTrimSegmenti(QLineF lineRif, QList<CTipiElementi*> listItem, MainWindow* win)
{
    if (listItem.isEmpty() || !win || !win->undoStack)
        return;
    const MacroAnnullabile macro(win->undoStack, QCoreApplication::translate("sub1_unit", "Adeguamento segmenti"));
    for (CTipiElementi* elemento : std::as_const(listItem)) {
        if (!elemento || elemento->type() != tipoItem(TYPE_SEGMENTI))
            continue;
        auto* segmento = dynamic_cast<CTipoSegRec*>(elemento);
        if (!segmento)
            continue;
        QPointF x;
        // Both lines count as unbounded, so a crossing beyond the segment's ends is accepted and
        // lengthens it; parallel ones are skipped.
        if (segmento->getLineaScene().intersects(lineRif, &x) == QLineF::NoIntersection)
            continue;
        const QPointF p1 = segmento->getP1Scene();
        const QPointF p2 = segmento->getP2Scene();
        // With ends p1 (0,0) and p2 (10,0) and a crossing at (8,0), the distances are 8 and 2, so
        // p2 moves; a tie also moves p2. The other end is written back from its earlier reading,
        // to hold it in place.
        if (QLineF(p2, x).length() > QLineF(p1, x).length()) {
            segmento->setP1Scene(x);
            segmento->setP2Scene(p2);
        } else {
            segmento->setP2Scene(x);
            segmento->setP1Scene(p1);
        }
        segmento->aggiornaPos();
        segmento->updateHandles();
    }
}

void switchWalls(MainWindow* win)
{
    Scene* scena = win ? win->getScene() : nullptr;
    if (!scena)
        return;
    QList<CTipiElementi*> muri;
    const QList<QGraphicsItem*> selezionati = scena->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (item->type() != tipoItem(TYPE_WALL))
            continue;
        if (auto* muro = dynamic_cast<CTipiElementi*>(item))
            muri.append(muro);
    }
    // Leaving here keeps an empty entry off the undo stack.
    if (muri.isEmpty()) {
        win->usaRenderOneFrame();
        return;
    }
    auto* comando = new InvertiMuri(muri);
    if (win->undoStack && !win->sospendiUndoRedo()) {
        win->undoStack->push(comando);
        return;
    }
    comando->redo();
    delete comando;
    // Nothing was pushed on this path, so the window is marked as modified by hand.
    win->setWindowModified(true);
}
