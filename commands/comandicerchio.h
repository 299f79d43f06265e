// The undo commands of the circle page: 3D height, elevation, the two radii, linked
// radii, material and solid kind of circles and ellipses. With no circle in the selection
// they change the default circle, the template of new ones. Values go through the
// scene's circle appliers.
#ifndef COMANDICERCHIO_H
#define COMANDICERCHIO_H

#include "commands/cambioproprieta.h"
#include "core/globaliunit.h"

class CTipoEllisseRec;
class CTipoMateriale;

struct TrattiCerchioBase {
    using Elemento = CTipoEllisseRec;
    static CTipoEllisseRec* accetta(QGraphicsItem* item);
    static CTipoEllisseRec* predefinito(MainWindow* win);
};

// Sizes and flags need no 3D request or page refill of their own.
struct TrattiCerchioSoloModifica : TrattiCerchioBase, ChiusuraSoloModifica {
};

struct TrattiCerchioCompleta : TrattiCerchioBase {
    static void chiudi(MainWindow* win, bool riempiPannello);
};

struct TrattiAltezzaEllisse : TrattiCerchioSoloModifica {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoEllisseRec& e);
    static void applica(Scene& scena, CTipoEllisseRec* e, qreal valore);
    static void applicaPredefinito(MainWindow& win, CTipoEllisseRec* e, qreal valore);
};

struct TrattiQuotaEllisse : TrattiCerchioSoloModifica {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoEllisseRec& e);
    static void applica(Scene& scena, CTipoEllisseRec* e, qreal valore);
    static void applicaPredefinito(MainWindow& win, CTipoEllisseRec* e, qreal valore);
};

// The radii are read as the plan shows them (the ellipse's rectangle under its
// transform), the measure the appliers work with, so that undo gives back exactly the
// size that was there. The default circle has no transform: its stored radii.
struct TrattiRaggioX : TrattiCerchioSoloModifica {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoEllisseRec& e);
    static void applica(Scene& scena, CTipoEllisseRec* e, qreal valore);
    // The default circle takes the value as both radii.
    static void applicaPredefinito(MainWindow& win, CTipoEllisseRec* e, qreal valore);
};

struct TrattiRaggioY : TrattiCerchioSoloModifica {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoEllisseRec& e);
    static void applica(Scene& scena, CTipoEllisseRec* e, qreal valore);
    static void applicaPredefinito(MainWindow& win, CTipoEllisseRec* e, qreal valore);
};

struct TrattiRaggiCollegati : TrattiCerchioSoloModifica {
    using Valore = bool;
    static constexpr bool ElaboratedItems::*kCampo = &ElaboratedItems::boolValue;
    static bool leggi(const CTipoEllisseRec& e);
    static void applica(Scene& scena, CTipoEllisseRec* e, bool valore);
};

struct TrattiMaterialeCerchio : TrattiCerchioCompleta {
    using Valore = CTipoMateriale*;
    static constexpr CTipoMateriale* ElaboratedItems::*kCampo = &ElaboratedItems::mat;
    static CTipoMateriale* leggi(const CTipoEllisseRec& e);
    static void applica(Scene& scena, CTipoEllisseRec* e, CTipoMateriale* valore);
};

struct TrattiSolidoCerchio : TrattiCerchioCompleta {
    using Valore = int;
    static constexpr int ElaboratedItems::*kCampo = &ElaboratedItems::intValue;
    static int leggi(const CTipoEllisseRec& e);
    static void applica(Scene& scena, CTipoEllisseRec* e, int valore);
    static void applicaPredefinito(MainWindow& win, CTipoEllisseRec* e, int valore);
};

class ChangeAltezzaEllisseCommand : public CambioProprieta<TrattiAltezzaEllisse>
{
public:
    ChangeAltezzaEllisseCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                QUndoCommand* parent = nullptr);
};

class ChangeQuotaEllisseCommand : public CambioProprieta<TrattiQuotaEllisse>
{
public:
    ChangeQuotaEllisseCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeRadiusXCommand : public CambioProprieta<TrattiRaggioX>
{
public:
    ChangeRadiusXCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeRadiusYCommand : public CambioProprieta<TrattiRaggioY>
{
public:
    ChangeRadiusYCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeCollegamentoCommand : public CambioProprieta<TrattiRaggiCollegati>
{
public:
    ChangeCollegamentoCommand(QList<QGraphicsItem*> list, bool value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeMaterialCircleCommand : public CambioProprieta<TrattiMaterialeCerchio>
{
public:
    ChangeMaterialCircleCommand(QList<QGraphicsItem*> list, CTipoMateriale* value, MainWindow* win,
                                QUndoCommand* parent = nullptr);
};

class ChangeTipoSolidoCerchioCommand : public CambioProprieta<TrattiSolidoCerchio>
{
public:
    ChangeTipoSolidoCerchioCommand(QList<QGraphicsItem*> list, tipoSolido value, MainWindow* win,
                                   QUndoCommand* parent = nullptr);
};

#endif // COMANDICERCHIO_H
