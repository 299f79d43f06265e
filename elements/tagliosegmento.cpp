/*
 * Cuts a segment item where a line crosses it. The crossing is computed in the segment's own
 * coordinates and tested against its ends; only then are the two pieces built, shaped, recorded
 * and selected. Each refusal comes before anything is created, so a false return leaves no
 * half-made piece behind.
 */
#include "elements/tagliosegmento.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"

#include <QScopedValueRollback>
#include <QUndoStack>

namespace taglioSegmento {

namespace {
// A crossing closer than this to an end (as a share of the length) would leave a piece
// of no length.
constexpr qreal kQuotaMinimaPezzo = 1e-9;
}

bool taglia(CTipoSegRec* segmento, QGraphicsItem* primo, QGraphicsItem* secondo, const QLineF& taglio)
{
    if (!segmento || !primo || !secondo)
        return false;
    const QLineF linea = segmento->line();
    QPointF a = segmento->mapFromScene(taglio.p1());
    QPointF b = segmento->mapFromScene(taglio.p2());
    OrdinaEstremiCm(a, b);
    QPointF x;
    if (linea.length() <= 0 || !IntersezioneRettaDbl(QLineF(a, b), linea, x))
        return false;
    // The crossing of the two lines must lie between the segment's ends: elsewhere the
    // pieces would run beyond the segment.
    const QPointF d = linea.p2() - linea.p1();
    // Position of the crossing as a share of the segment: with ends (0,0) and (10,0) and a
    // crossing at (4,0), t is 40 / 100 = 0.4. The length test above keeps the divisor from being
    // zero.
    const qreal t = QPointF::dotProduct(x - linea.p1(), d) / QPointF::dotProduct(d, d);
    if (t <= kQuotaMinimaPezzo || t >= 1 - kQuotaMinimaPezzo)
        return false;

    // One side test settles both parents: the crossing falls strictly between the ends, so the
    // second end lies on the other side.
    const bool primoADestra = DestraLineaDbl(segmento->mapToScene(linea.p1()), taglio);
    auto* pezzo1 = new CTipoSegRec(segmento, primoADestra ? primo : secondo);
    auto* pezzo2 = new CTipoSegRec(segmento, primoADestra ? secondo : primo);
    auto* scena = dynamic_cast<Scene*>(segmento->scene());
    MainWindow* win = segmento->myDocument();
    for (CTipoSegRec* pezzo : {pezzo1, pezzo2}) {
        if (scena)
            pezzo->setZValue(scena->zValueMassimo());
    }
    pezzo1->setLine(QLineF(linea.p1(), x));
    pezzo2->setLine(QLineF(x, linea.p2()));
    pezzo2->aggiornaPos();
    const bool inGruppo = eDiTipo(segmento->parentItem(), TYPE_OGGETTI);
    for (CTipoSegRec* pezzo : {pezzo1, pezzo2}) {
        if (!inGruppo) {
            pezzo->addHandles();
            pezzo->addLabels();
        }
        pezzo->setSelectableMovable();
    }
    if (win && win->undoStack && !win->sospendiUndoRedo()) {
        win->undoStack->push(new DeleteCommand(segmento));
        for (CTipoSegRec* pezzo : {pezzo1, pezzo2})
            win->undoStack->push(new AddCommand(pezzo, segmento->scene(), pezzo->parentItem(), false));
    }
    if (win) {
        // The flag is true just for this selection; its earlier value comes back when the block
        // ends.
        QScopedValueRollback<bool> tutto(win->selezionaTutto, true);
        for (CTipoSegRec* pezzo : {pezzo1, pezzo2}) {
            pezzo->setSelectableMovable();
            pezzo->setSelected(true);
        }
    }
    return true;
}

} // namespace taglioSegmento
