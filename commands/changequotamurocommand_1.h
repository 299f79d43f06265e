// The base elevation of the walls' end 1: see CambioQuotaMuro.
#ifndef CHANGEQUOTAMUROCOMMAND_1_H
#define CHANGEQUOTAMUROCOMMAND_1_H

#include "commands/cambioquotamuro.h"
#include "core/globaliunit.h"

class ChangeQuotaMuroCommand_1 : public CambioQuotaMuro
{
public:
    ChangeQuotaMuroCommand_1(QList<QGraphicsItem*> list, qreal value, MainWindow* win, QUndoCommand* parent = nullptr);
};

#endif // CHANGEQUOTAMUROCOMMAND_1_H
