/*
 * Turns a list of scene lines into segment items under one parent, each raised a step in z, given
 * the pen and the caller's touches, and then, depending on the undo state, labels, grips and an
 * undo entry.
 */
#include "elements/segmentiesplosi.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "elements/ctiposegrec.h"
#include "scene/qlinefex.h"
#include "scene/scene.h"

#include <QUndoStack>

namespace segmentiEsplosi {

namespace {
// Each new segment is stacked this much above the previous one.
constexpr qreal kPassoZSegmenti = 0.01;
} // namespace

void crea(const Esplosione& e, const QList<QLineF>& linee)
{
    for (const QLineF& linea : linee) {
        auto* segmento =
            new CTipoSegRec(QLineF(e.padre->mapFromScene(linea.p1()), e.padre->mapFromScene(linea.p2())), e.padre, e.win);
        // The scene's maximum rises with each segment: from 5, the first three get 5.01, 5.02 and
        // 5.03.
        e.scena->setzValueMassimo(e.scena->zValueMassimo() + kPassoZSegmenti);
        segmento->setZValue(e.scena->zValueMassimo());
        segmento->setPen(e.penna);
        if (e.prepara)
            e.prepara(*segmento);
        const bool registra = !e.win->sospendiUndoRedo();
        // With undo suspended and etichetteSempre false, the segment stays under its parent, but
        // without labels or grips.
        if (!registra && !e.etichetteSempre)
            continue;
        if (registra && e.primaDiRegistrare)
            e.primaDiRegistrare(*segmento);
        segmento->addLabels();
        segmento->addHandles();
        if (registra && e.win->undoStack)
            e.win->undoStack->push(new AddCommand(segmento, e.scena, e.padre, true));
    }
}

QList<QLineF> senzaNulle(const QList<QLineFEx>& linee)
{
    QList<QLineF> piene;
    for (const QLineFEx& linea : linee)
        if (!linea.isNull())
            piene.append(linea);
    return piene;
}

} // namespace segmentiEsplosi
