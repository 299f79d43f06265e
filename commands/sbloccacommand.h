// The undo entry of "unlock everything": it records the elements that were locked, so
// that undo locks exactly those again.
#ifndef SBLOCCACOMMAND_H
#define SBLOCCACOMMAND_H

#include <QList>
#include <QUndoCommand>
#include <QVector>

#include "commands/itemguardato.h"
#include "core/globaliunit.h"

class QGraphicsScene;
class CTipiElementi;

class SbloccaCommand : public QUndoCommand
{
public:
    // Always a command of its own: `parent` is not used.
    explicit SbloccaCommand(QGraphicsScene* scene, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

    const QList<CTipiElementi*>& elementi() const { return listItems; }

private:
    void blocca(bool bloccato);

    QList<CTipiElementi*> listItems;
    // At the same index, the guard of each element.
    QVector<ItemGuardato> m_guardie;
};

#endif // SBLOCCACOMMAND_H
