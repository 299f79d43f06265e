// The undo commands of the rectangle page: 3D height, elevation, base and height in
// plan, linked sides, material and solid kind. With no rectangle in the selection they
// change the default rectangle, the template of new ones. Values go through the scene's
// rectangle appliers.
#ifndef COMANDIRETTANGOLO_H
#define COMANDIRETTANGOLO_H

#include "commands/cambioproprieta.h"
#include "core/globaliunit.h"

class CTipoMateriale;
class CTipoRetRec;

struct TrattiRettangoloBase {
    using Elemento = CTipoRetRec;
    static CTipoRetRec* accetta(QGraphicsItem* item);
    static CTipoRetRec* predefinito(MainWindow* win);
    // 3D request, the rectangle page refilled (unless switched off), the mark.
    static void chiudi(MainWindow* win, bool riempiPannello);
};

struct TrattiAltezzaRet3D : TrattiRettangoloBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoRetRec& r);
    static void applica(Scene& scena, CTipoRetRec* r, qreal valore);
    static void applicaPredefinito(MainWindow& win, CTipoRetRec* r, qreal valore);
};

struct TrattiQuotaRet3D : TrattiRettangoloBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoRetRec& r);
    static void applica(Scene& scena, CTipoRetRec* r, qreal valore);
    static void applicaPredefinito(MainWindow& win, CTipoRetRec* r, qreal valore);
};

// The sides are read as the plan shows them (the rectangle under its transform), the
// measure the appliers work with. The default rectangle takes the side on its own
// rectangle, its left and top edges kept.
struct TrattiBaseRet : TrattiRettangoloBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoRetRec& r);
    static void applica(Scene& scena, CTipoRetRec* r, qreal valore);
    static void applicaPredefinito(MainWindow& win, CTipoRetRec* r, qreal valore);
};

struct TrattiAltezzaRet : TrattiRettangoloBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoRetRec& r);
    static void applica(Scene& scena, CTipoRetRec* r, qreal valore);
    static void applicaPredefinito(MainWindow& win, CTipoRetRec* r, qreal valore);
};

struct TrattiLatiCollegati : TrattiRettangoloBase, ChiusuraSoloModifica {
    using ChiusuraSoloModifica::chiudi;
    using Valore = bool;
    static constexpr bool ElaboratedItems::*kCampo = &ElaboratedItems::boolValue;
    static bool leggi(const CTipoRetRec& r);
    static void applica(Scene& scena, CTipoRetRec* r, bool valore);
};

struct TrattiMaterialeRet : TrattiRettangoloBase {
    using Valore = CTipoMateriale*;
    static constexpr CTipoMateriale* ElaboratedItems::*kCampo = &ElaboratedItems::mat;
    static CTipoMateriale* leggi(const CTipoRetRec& r);
    static void applica(Scene& scena, CTipoRetRec* r, CTipoMateriale* valore);
    static void applicaPredefinito(MainWindow& win, CTipoRetRec* r, CTipoMateriale* valore);
};

struct TrattiSolidoRet : TrattiRettangoloBase {
    using Valore = int;
    static constexpr int ElaboratedItems::*kCampo = &ElaboratedItems::intValue;
    static int leggi(const CTipoRetRec& r);
    static void applica(Scene& scena, CTipoRetRec* r, int valore);
    static void applicaPredefinito(MainWindow& win, CTipoRetRec* r, int valore);
};

class ChangeAltezzaRec3DCommand : public CambioProprieta<TrattiAltezzaRet3D>
{
public:
    ChangeAltezzaRec3DCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeQuotaaRec3DCommand : public CambioProprieta<TrattiQuotaRet3D>
{
public:
    ChangeQuotaaRec3DCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeBaseRecCommand : public CambioProprieta<TrattiBaseRet>
{
public:
    ChangeBaseRecCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeAltezzaRecCommand : public CambioProprieta<TrattiAltezzaRet>
{
public:
    ChangeAltezzaRecCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeCollegamentoRecCommand : public CambioProprieta<TrattiLatiCollegati>
{
public:
    ChangeCollegamentoRecCommand(QList<QGraphicsItem*> list, bool value, MainWindow* win,
                                 QUndoCommand* parent = nullptr);
};

class ChangeMaterialRectCommand : public CambioProprieta<TrattiMaterialeRet>
{
public:
    ChangeMaterialRectCommand(QList<QGraphicsItem*> list, CTipoMateriale* value, MainWindow* win,
                              QUndoCommand* parent = nullptr);
};

class ChangeTipoSolidoRettangoloCommand : public CambioProprieta<TrattiSolidoRet>
{
public:
    ChangeTipoSolidoRettangoloCommand(QList<QGraphicsItem*> list, tipoSolido value, MainWindow* win,
                                      QUndoCommand* parent = nullptr);
};

#endif // COMANDIRETTANGOLO_H
