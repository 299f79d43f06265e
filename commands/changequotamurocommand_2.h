// The base elevation of the walls' end 2: see CambioQuotaMuro.
#ifndef CHANGEQUOTAMUROCOMMAND_2_H
#define CHANGEQUOTAMUROCOMMAND_2_H

#include "commands/cambioquotamuro.h"
#include "core/globaliunit.h"

class ChangeQuotaMuroCommand_2 : public CambioQuotaMuro
{
public:
    ChangeQuotaMuroCommand_2(QList<QGraphicsItem*> list, qreal value, MainWindow* win, QUndoCommand* parent = nullptr);
};

#endif // CHANGEQUOTAMUROCOMMAND_2_H
