/*
 * Plugs the end markers of segments into the property-change command template: these functions
 * pick the eligible items, read the old value and write the new one, through the scene or straight
 * on the default segment. The marker kind acts on one end, so its traits object carries an index;
 * the size is one value for the whole segment and needs no state.
 */
#include "commands/comandisegmento.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QObject>

CTipoSegRec* TrattiSegmentoBase::accetta(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_SEGMENTI) ? dynamic_cast<CTipoSegRec*>(item) : nullptr;
}

CTipoSegRec* TrattiSegmentoBase::predefinito(MainWindow* win)
{
    return win ? win->m_defaultSegment : nullptr;
}

MarkerType TrattiTerminatore::leggi(const CTipoSegRec& s) const
{
    // Index 0 reads the first marker and any other value the second, so 1 and 2 both mean
    // terminatore2; applicaPredefinito splits the ends the same way.
    return MarkerType(indice == 0 ? s.getTerminatore1() : s.getTerminatore2());
}

void TrattiTerminatore::registra(ElaboratedItems& record, const CTipoSegRec&) const
{
    record.intValue = indice;
}

void TrattiTerminatore::applica(Scene& scena, CTipoSegRec* s, MarkerType valore) const
{
    scena.changeTerminatoreItem(s, valore, indice);
}

void TrattiTerminatore::applicaPredefinito(MainWindow&, CTipoSegRec* s, MarkerType valore) const
{
    if (indice == 0)
        s->setTerminatore1(valore);
    else
        s->setTerminatore2(valore);
}

qreal TrattiDimensioneTerminatore::leggi(const CTipoSegRec& s)
{
    return s.terminatoreSize();
}

void TrattiDimensioneTerminatore::applica(Scene& scena, CTipoSegRec* s, qreal valore)
{
    scena.changeSizeTerminatoreItem(s, valore);
}

void TrattiDimensioneTerminatore::applicaPredefinito(MainWindow&, CTipoSegRec* s, qreal valore)
{
    s->setTerminatoreSize(valore);
}

namespace {

// Fills the index before the traits reach the base constructor, which runs ahead of the command's
// own body.
TrattiTerminatore trattiPerEstremo(int indice)
{
    TrattiTerminatore t;
    t.indice = indice;
    return t;
}

} // namespace

ChangeTerminatoreCommand::ChangeTerminatoreCommand(QList<QGraphicsItem*> list, MarkerType marker, int index,
                                                   MainWindow* win, QUndoCommand* parent)
    : CambioProprieta(list, marker, win, parent, trattiPerEstremo(index))
{
    setText(QObject::tr("Tipo terminatore"));
}

ChangeTerminatoreSizeCommand::ChangeTerminatoreSizeCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                           QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Dimensioni terminatore"));
}
