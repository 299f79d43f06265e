// The undo commands of the wall page: base elevation, height and maximum intersection
// distance at each end, and the material of one face slot. Each records the walls of its list (other
// items are passed over) and the default wall; values go through the scene's wall
// appliers and every redo and undo refills the wall page (the material command only
// while its panel refresh is on).
#ifndef COMANDIMURO_H
#define COMANDIMURO_H

#include <QList>

#include "commands/cambioproprieta.h"
#include "core/globaliunit.h"

class CTipoMateriale;
class CTipoMurRec;
class MainWindow;
class QGraphicsItem;
class Scene;

struct TrattiMuroBase {
    using Elemento = CTipoMurRec;
    static CTipoMurRec* accetta(QGraphicsItem* item);
    static CTipoMurRec* predefinito(MainWindow* win);
    static void chiudi(MainWindow* win, bool riempiPannello);
};

// One property of the walls, of type `V`: `parte` is the end (0 the first, 1 the second)
// for the properties kept at each end, the slot for the material (0 outside face, 1 top,
// 2 inside face, 3 bottom, 4 the ends).
template <typename V>
using TrattiMuro = TrattiPerFunzioni<TrattiMuroBase, V>;

TAVEM_COMANDO_PROPRIETA(ChangeQuotaMuroCommand_1, TrattiMuro<qreal>, qreal)
TAVEM_COMANDO_PROPRIETA(ChangeQuotaMuroCommand_2, TrattiMuro<qreal>, qreal)
TAVEM_COMANDO_PROPRIETA(ChangeAltezzaMuroCommand_1, TrattiMuro<qreal>, qreal)
TAVEM_COMANDO_PROPRIETA(ChangeAltezzaMuroCommand_2, TrattiMuro<qreal>, qreal)
TAVEM_COMANDO_PROPRIETA(ChangeDistMaxIntersCommand_1, TrattiMuro<qreal>, qreal)
TAVEM_COMANDO_PROPRIETA(ChangeDistMaxIntersCommand_2, TrattiMuro<qreal>, qreal)

class ChangeMaterialMuroCommand : public CambioProprieta<TrattiMuro<CTipoMateriale*>>
{
public:
    ChangeMaterialMuroCommand(QList<QGraphicsItem*> list, int index, CTipoMateriale* value, MainWindow* win,
                              QUndoCommand* parent = nullptr);
};

#endif // COMANDIMURO_H
