// The undo commands of the point page: marker kind, scale and shown height of points.
// With no point in the selection they change the default point, the template of new
// ones. The marker kind may move a point to or from the overlay floor: undo puts each
// point back on the floor it was on.
#ifndef COMANDIPUNTO_H
#define COMANDIPUNTO_H

#include "commands/cambioproprieta.h"

class MyPuntoGraphicItem;

struct TrattiPuntoBase {
    using Elemento = MyPuntoGraphicItem;
    static MyPuntoGraphicItem* accetta(QGraphicsItem* item);
    static MyPuntoGraphicItem* predefinito(MainWindow* win);
    static void chiudi(MainWindow* win, bool riempiPannello);
};

struct TrattiMarkerPunto : TrattiPuntoBase {
    using Valore = int;
    static constexpr int ElaboratedItems::*kCampo = &ElaboratedItems::intValue;
    static int leggi(const MyPuntoGraphicItem& p);
    static void applica(Scene& scena, MyPuntoGraphicItem* p, int valore);
    // The floor the point is on: its index among the floors, or -1 for the overlay.
    static void registra(ElaboratedItems& record, const MyPuntoGraphicItem& p);
    static void ripristina(Scene& scena, MyPuntoGraphicItem* p, const ElaboratedItems& record);
};

struct TrattiScalaPunto : TrattiPuntoBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const MyPuntoGraphicItem& p);
    static void applica(Scene& scena, MyPuntoGraphicItem* p, qreal valore);
};

// The point's label follows, on redo and undo alike.
struct TrattiMostraAltezza : TrattiPuntoBase {
    using Valore = bool;
    static constexpr bool ElaboratedItems::*kCampo = &ElaboratedItems::boolValue;
    static bool leggi(const MyPuntoGraphicItem& p);
    static void applica(Scene& scena, MyPuntoGraphicItem* p, bool valore);
};

class ChangeMarkerPuntoCommand : public CambioProprieta<TrattiMarkerPunto>
{
public:
    ChangeMarkerPuntoCommand(QList<QGraphicsItem*> list, int value, MainWindow* win, QUndoCommand* parent = nullptr);
};

// The two below act on the scene's current selection.
class ChangeScalaPuntoCommand : public CambioProprieta<TrattiScalaPunto>
{
public:
    ChangeScalaPuntoCommand(qreal newScala, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangemMstraAltezzaCommand : public CambioProprieta<TrattiMostraAltezza>
{
public:
    ChangemMstraAltezzaCommand(bool mostra, MainWindow* win, QUndoCommand* parent = nullptr);
};

#endif // COMANDIPUNTO_H
