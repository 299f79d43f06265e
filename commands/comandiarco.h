// The undo commands of the arc page: kind (sector or open arc), radius, start and end
// angle. With no arc in the selection they change the default arc, the template of new
// ones. Values go through the scene's arc appliers.
#ifndef COMANDIARCO_H
#define COMANDIARCO_H

#include "commands/cambioproprieta.h"
#include "core/globaliunit.h"

class CTipoArcoRec;

// Shared by the four arc properties: which items are taken and which arc is the default. The
// closing step is inherited from ChiusuraSoloModifica, so the properties below all close in the
// same way.
struct TrattiArcoBase : ChiusuraSoloModifica {
    using Elemento = CTipoArcoRec;
    static CTipoArcoRec* accetta(QGraphicsItem* item);
    // The window's own default arc, not a copy: what is written to it shows up in the window at
    // once.
    static CTipoArcoRec* predefinito(MainWindow* win);
};

// Recorded as 0 for a sector and 1 for any other kind.
struct TrattiTipoArco : TrattiArcoBase {
    using Valore = int;
    // The record field that holds the kind; Valore is int to match it.
    static constexpr int ElaboratedItems::*kCampo = &ElaboratedItems::intValue;
    static int leggi(const CTipoArcoRec& a);
    static void applica(Scene& scena, CTipoArcoRec* a, int valore);
    static void applicaPredefinito(MainWindow& win, CTipoArcoRec* a, int valore);
};

// Radius, start angle and end angle all use realValue. They do not collide, since a command is
// built on one of these types and so records one property.
struct TrattiRaggioArco : TrattiArcoBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoArcoRec& a);
    static void applica(Scene& scena, CTipoArcoRec* a, qreal valore);
    // Needs no scene, unlike applica.
    static void applicaPredefinito(MainWindow& win, CTipoArcoRec* a, qreal valore);
};

struct TrattiAngoloIniziale : TrattiArcoBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoArcoRec& a);
    static void applica(Scene& scena, CTipoArcoRec* a, qreal valore);
    static void applicaPredefinito(MainWindow& win, CTipoArcoRec* a, qreal valore);
};

struct TrattiAngoloFinale : TrattiArcoBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoArcoRec& a);
    static void applica(Scene& scena, CTipoArcoRec* a, qreal valore);
    static void applicaPredefinito(MainWindow& win, CTipoArcoRec* a, qreal valore);
};

// The property is chosen by the template argument; the class itself adds just a constructor that
// takes the enum.
class ChangeArcTypeCommand : public CambioProprieta<TrattiTipoArco>
{
public:
    ChangeArcTypeCommand(QList<QGraphicsItem*> list, ArcType value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeRadiusArcCommand : public CambioProprieta<TrattiRaggioArco>
{
public:
    ChangeRadiusArcCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeAngoloInizialeCommand : public CambioProprieta<TrattiAngoloIniziale>
{
public:
    ChangeAngoloInizialeCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                QUndoCommand* parent = nullptr);
};

// Start and end angle are separate commands, so changing both takes two undo steps unless they are
// given a common parent.
class ChangeAngoloFinaleCommand : public CambioProprieta<TrattiAngoloFinale>
{
public:
    ChangeAngoloFinaleCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win, QUndoCommand* parent = nullptr);
};

#endif // COMANDIARCO_H
