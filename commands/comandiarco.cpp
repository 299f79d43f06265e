/*
 * Supplies what the arc undo commands need: which items count as arcs, how a property is read and
 * how a value is written. An arc of the plan is changed through the scene's appliers, while the
 * default arc is set directly by its own setters, without the scene. The command constructors hand
 * list, value and window to CambioProprieta and set the text of the undo step.
 */
#include "commands/comandiarco.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "elements/ctipoarcorec.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QObject>

// The type number is tested before the cast; a null item or one of another type gives null, so a
// mixed selection can be filtered with it.
CTipoArcoRec* TrattiArcoBase::accetta(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_ARC) ? dynamic_cast<CTipoArcoRec*>(item) : nullptr;
}

// Null without a window, so callers have to check the result.
CTipoArcoRec* TrattiArcoBase::predefinito(MainWindow* win)
{
    return win ? win->m_defaultArcPat : nullptr;
}

// A kind other than settore reads as arco, so the recorded value is one of two.
int TrattiTipoArco::leggi(const CTipoArcoRec& a)
{
    return a.TipoArco() == settore ? settore : arco;
}

// The same folding on the way in: a value that is not settore is applied as arco.
void TrattiTipoArco::applica(Scene& s, CTipoArcoRec* a, int v)
{
    s.changeTipoArco(a, v == settore ? settore : arco);
}

void TrattiTipoArco::applicaPredefinito(MainWindow&, CTipoArcoRec* a, int v)
{
    a->setTipoArco(v == settore ? settore : arco);
}

qreal TrattiRaggioArco::leggi(const CTipoArcoRec& a)
{
    return a.radius();
}

void TrattiRaggioArco::applica(Scene& s, CTipoArcoRec* a, qreal v)
{
    s.changeRadiusArcItem(a, v);
}

void TrattiRaggioArco::applicaPredefinito(MainWindow&, CTipoArcoRec* a, qreal v)
{
    a->setRadius(v);
}

qreal TrattiAngoloIniziale::leggi(const CTipoArcoRec& a)
{
    return a.angoloIniziale();
}

void TrattiAngoloIniziale::applica(Scene& s, CTipoArcoRec* a, qreal v)
{
    s.changeAngoloInizialeItem(a, v);
}

void TrattiAngoloIniziale::applicaPredefinito(MainWindow&, CTipoArcoRec* a, qreal v)
{
    a->setAngoloIniziale(v);
}

qreal TrattiAngoloFinale::leggi(const CTipoArcoRec& a)
{
    return a.angoloFinale();
}

void TrattiAngoloFinale::applica(Scene& s, CTipoArcoRec* a, qreal v)
{
    s.changeAngoloFinaleItem(a, v);
}

void TrattiAngoloFinale::applicaPredefinito(MainWindow&, CTipoArcoRec* a, qreal v)
{
    a->setAngoloFinale(v);
}

// ---- the four commands -------------------------------------------------------------------------

ChangeArcTypeCommand::ChangeArcTypeCommand(QList<QGraphicsItem*> list, ArcType value, MainWindow* win,
                                           QUndoCommand* parent)
    : CambioProprieta(list, int(value), win, parent)
{
    setText(QObject::tr("Tipo arco"));
}

ChangeRadiusArcCommand::ChangeRadiusArcCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                               QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Raggio"));
}

ChangeAngoloInizialeCommand::ChangeAngoloInizialeCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                         QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Angolo iniziale"));
}

ChangeAngoloFinaleCommand::ChangeAngoloFinaleCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                     QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Angolo finale"));
}
