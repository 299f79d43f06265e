/*
 * Swaps a segment between two recorded lines, with undo and redo sharing one routine that also
 * refreshes grips and labels.
 */
#include "commands/modificalinea.h"

#include "elements/ctiposegrec.h"

#include <QObject>

ModificaLinea::ModificaLinea(CTipoSegRec* lineaItem, const QLineF newLine, QUndoCommand* parent)
    : QUndoCommand(parent)
    , nuovaLinea(newLine)
    , item(lineaItem)
    , m_guardia(lineaItem)
{
    // The old line is read here, so the command must be built before the segment changes; redo
    // then applies the new one.
    if (item) {
        nuovoPos = item->pos();
        vecchioPos = nuovoPos;
        vecchiaLinea = item->line();
    }
    setText(QObject::tr("Modifica linea"));
}

void ModificaLinea::applica(QPointF pos, const QLineF& linea)
{
    // A segment freed by other means is never touched.
    if (!item || !m_guardia.get())
        return;
    item->setPos(pos);
    item->setLine(linea);
    item->updateHandles();
    item->updateLabels();
}

void ModificaLinea::redo()
{
    applica(nuovoPos, nuovaLinea);
}

void ModificaLinea::undo()
{
    applica(vecchioPos, vecchiaLinea);
}
