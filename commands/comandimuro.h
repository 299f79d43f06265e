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

// A property kept for each end of the wall: `estremo` 0 is the first end, 1 the second.
struct TrattiAltezzaMuro : TrattiMuroBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    short estremo = 0;
    qreal leggi(const CTipoMurRec& muro) const;
    void applica(Scene& scena, CTipoMurRec* muro, qreal valore) const;
};

struct TrattiQuotaMuro : TrattiMuroBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    short estremo = 0;
    qreal leggi(const CTipoMurRec& muro) const;
    void applica(Scene& scena, CTipoMurRec* muro, qreal valore) const;
};

struct TrattiDistMaxInters : TrattiMuroBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    short estremo = 0;
    qreal leggi(const CTipoMurRec& muro) const;
    void applica(Scene& scena, CTipoMurRec* muro, qreal valore) const;
};

// One material slot: 0 outside face, 1 top, 2 inside face, 3 bottom, 4 the ends.
struct TrattiMaterialeMuro : TrattiMuroBase {
    using Valore = CTipoMateriale*;
    static constexpr CTipoMateriale* ElaboratedItems::*kCampo = &ElaboratedItems::mat;
    int slot = 0;
    CTipoMateriale* leggi(const CTipoMurRec& muro) const;
    void applica(Scene& scena, CTipoMurRec* muro, CTipoMateriale* valore) const;
};

class ChangeQuotaMuroCommand_1 : public CambioProprieta<TrattiQuotaMuro>
{
public:
    ChangeQuotaMuroCommand_1(QList<QGraphicsItem*> list, qreal value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeQuotaMuroCommand_2 : public CambioProprieta<TrattiQuotaMuro>
{
public:
    ChangeQuotaMuroCommand_2(QList<QGraphicsItem*> list, qreal value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeAltezzaMuroCommand_1 : public CambioProprieta<TrattiAltezzaMuro>
{
public:
    ChangeAltezzaMuroCommand_1(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                               QUndoCommand* parent = nullptr);
};

class ChangeAltezzaMuroCommand_2 : public CambioProprieta<TrattiAltezzaMuro>
{
public:
    ChangeAltezzaMuroCommand_2(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                               QUndoCommand* parent = nullptr);
};

class ChangeDistMaxIntersCommand_1 : public CambioProprieta<TrattiDistMaxInters>
{
public:
    ChangeDistMaxIntersCommand_1(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                 QUndoCommand* parent = nullptr);
};

class ChangeDistMaxIntersCommand_2 : public CambioProprieta<TrattiDistMaxInters>
{
public:
    ChangeDistMaxIntersCommand_2(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                 QUndoCommand* parent = nullptr);
};

class ChangeMaterialMuroCommand : public CambioProprieta<TrattiMaterialeMuro>
{
public:
    ChangeMaterialMuroCommand(QList<QGraphicsItem*> list, int index, CTipoMateriale* value, MainWindow* win,
                              QUndoCommand* parent = nullptr);
};

#endif // COMANDIMURO_H
