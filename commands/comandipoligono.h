// The undo commands of the polygon page: kind (polygon, slab or roof), slab thickness,
// elevation, slope and its unit, the parts shown, coplanarity, the three materials, the
// bevel (shared with cylinders) and the shift of the vertex order. Each records the
// polygons of its list (other items are passed over) and the default polygon; values go
// through the scene's polygon appliers and every redo and undo refills the polygon page
// (the material command only while its panel refresh is on).
#ifndef COMANDIPOLIGONO_H
#define COMANDIPOLIGONO_H

#include <QList>

#include "commands/cambioproprieta.h"
#include "core/globaliunit.h"

class CTipiElementi;
class CTipoMateriale;
class CTipoSolSpezRec;
class MainWindow;
class QGraphicsItem;
class Scene;

struct TrattiPoligonoBase {
    using Elemento = CTipoSolSpezRec;
    static CTipoSolSpezRec* accetta(QGraphicsItem* item);
    static CTipoSolSpezRec* predefinito(MainWindow* win);
    static void chiudi(MainWindow* win, bool riempiPannello);
};

// One property of a polygon of type `V`. `parte` is the slab part or material slot (0 top,
// 1 sides, 2 bottom) where the property has one.
template <typename V>
using TrattiPoligono = TrattiPerFunzioni<TrattiPoligonoBase, V>;

using TrattiPoligonoReale = TrattiPoligono<qreal>;
using TrattiPoligonoIntero = TrattiPoligono<int>;
using TrattiPoligonoFlag = TrattiPoligono<bool>;
using TrattiPoligonoMateriale = TrattiPoligono<CTipoMateriale*>;

// The part shown: the record keeps the part beside the flag.
struct TrattiParteSolaio : TrattiPoligonoFlag {
    void registra(ElaboratedItems& record, const CTipoSolSpezRec&) const { record.intValue = parte; }
    void ripristina(Scene& scena, CTipoSolSpezRec* poligono, const ElaboratedItems& record) const;
};

// The shift of the vertex order keeps nothing of the polygon: undo shifts the other way.
// There is no default polygon to shift.
struct TrattiScorrimento : TrattiPoligonoBase {
    using Valore = int;
    static constexpr int ElaboratedItems::*kCampo = &ElaboratedItems::intValue;
    int verso = 0;
    int leggi(const CTipoSolSpezRec&) const { return verso; }
    static CTipoSolSpezRec* predefinito(MainWindow*) { return nullptr; }
    void applica(Scene& scena, CTipoSolSpezRec* poligono, int valore) const;
    void ripristina(Scene& scena, CTipoSolSpezRec* poligono, const ElaboratedItems& record) const;
};

// The bevel of slabs and cylinders: polygons and circles are recorded alike; the page
// shown when the command is made says which default element and which page it serves.
struct TrattiSmussa {
    using Elemento = CTipiElementi;
    using Valore = bool;
    static constexpr bool ElaboratedItems::*kCampo = &ElaboratedItems::boolValue;
    bool solaio = true;
    static CTipiElementi* accetta(QGraphicsItem* item);
    static bool leggi(const CTipiElementi& elemento);
    CTipiElementi* predefinito(MainWindow* win) const;
    static void applica(Scene& scena, CTipiElementi* elemento, bool valore);
    void chiudi(MainWindow* win, bool riempiPannello) const;
};

// `value` is the page's entry: 0 polygon, 1 slab, 2 roof; undo gives each polygon the
// entry of its own recorded kind.
TAVEM_COMANDO_PROPRIETA(Change2D3DPoligono, TrattiPoligonoIntero, int)
TAVEM_COMANDO_PROPRIETA(ChangeSpessoreSolaioCommand, TrattiPoligonoReale, qreal)
TAVEM_COMANDO_PROPRIETA(ChangeQuotaSolaioCommand, TrattiPoligonoReale, qreal)
TAVEM_COMANDO_PROPRIETA(ChangePendenzaSolaioCommand, TrattiPoligonoReale, qreal)
TAVEM_COMANDO_PROPRIETA(ChangeTipoPendenzaCommand, TrattiPoligonoIntero, tipoPendenza)
// +1 brings the last vertex first, -1 the second.
TAVEM_COMANDO_PROPRIETA(ChangeScorriSolaioCommand, TrattiScorrimento, int)
TAVEM_COMANDO_PROPRIETA(ChangeSmussaCommand, TrattiSmussa, bool)

// Its redo refills the circle page as well, its undo the polygon page only.
class ChangeComplanareitaCommand : public CambioProprieta<TrattiPoligonoFlag>
{
public:
    ChangeComplanareitaCommand(QList<QGraphicsItem*> list, bool value, MainWindow* mwin,
                               QUndoCommand* parent = nullptr);
    void redo() override;
};

// Part `index`: 0 top, 1 sides, 2 bottom.
class ChangeVediParteSolaioCommand : public CambioProprieta<TrattiParteSolaio>
{
public:
    ChangeVediParteSolaioCommand(QList<QGraphicsItem*> list, int index, bool value, MainWindow* mwin,
                                 QUndoCommand* parent = nullptr);
};

// Slot `index`: 0 top, 1 sides, 2 bottom.
class ChangeMaterialSolaioCommand : public CambioProprieta<TrattiPoligonoMateriale>
{
public:
    ChangeMaterialSolaioCommand(QList<QGraphicsItem*> list, int index, CTipoMateriale* value, MainWindow* mwin,
                                QUndoCommand* parent = nullptr);
};

#endif // COMANDIPOLIGONO_H
