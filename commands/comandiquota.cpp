/*
 * Connects the dimension properties to the undo commands that edit them. A traits struct narrows a
 * graphics item to its element type with accetta, reads the present value with leggi and writes
 * one with applica, which goes through a Scene function for the properties other than rounding.
 * Where applicaPredefinito exists, it writes the default dimension with the element's own setter
 * instead. The command constructors only pass their arguments to the CambioProprieta base and set
 * the undo text.
 */
#include "commands/comandiquota.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "elements/ctipoquoterec.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QObject>

// A null item stops at the first test, before type() is called. The result is also null when the
// type number matches but the cast fails, so null is the one sign that the item does not belong to
// the command.
CTipoQuoteRec* TrattiQuotaBase::accetta(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_DIMENSION) ? dynamic_cast<CTipoQuoteRec*>(item) : nullptr;
}

// Hands out the window's own pointer, not a copy: what is written through it changes the template
// in place. A null window gives null.
CTipoQuoteRec* TrattiQuotaBase::predefinito(MainWindow* win)
{
    return win ? win->m_defaultDimension : nullptr;
}

QFont TrattiFontQuota::leggi(const CTipoQuoteRec& q)
{
    return q.font();
}

void TrattiFontQuota::applica(Scene& s, CTipoQuoteRec* q, const QFont& v)
{
    s.changeFontQuoteItem(q, v);
}

// Dereferences q without a test, so the null that predefinito can return must be caught before
// this call.
void TrattiFontQuota::applicaPredefinito(MainWindow&, CTipoQuoteRec* q, const QFont& v)
{
    q->setFont(v);
}

int TrattiArrotondamento::leggi(const CTipoQuoteRec& q)
{
    return q.arrotondamento();
}

// The scene argument is unused, since the element's setter does the whole write.
void TrattiArrotondamento::applica(Scene&, CTipoQuoteRec* q, int v)
{
    q->setArrotondamento(v);
}

qreal TrattiDistanzaTesto::leggi(const CTipoQuoteRec& q)
{
    return q.distanzaTesto();
}

void TrattiDistanzaTesto::applica(Scene& s, CTipoQuoteRec* q, qreal v)
{
    s.changeDistanzaTestoQuoteItem(q, v);
}

void TrattiDistanzaTesto::applicaPredefinito(MainWindow&, CTipoQuoteRec* q, qreal v)
{
    q->setDistanzaTesto(v);
}

qreal TrattiDimensioneMarker::leggi(const CTipoQuoteRec& q)
{
    return q.trattini();
}

void TrattiDimensioneMarker::applica(Scene& s, CTipoQuoteRec* q, qreal v)
{
    s.changeSizeMarkerQuoteItem(q, v);
}

void TrattiDimensioneMarker::applicaPredefinito(MainWindow&, CTipoQuoteRec* q, qreal v)
{
    q->setTrattini(v);
}

MarkerType TrattiTipoMarker::leggi(const CTipoQuoteRec& q)
{
    return q.getMarker();
}

void TrattiTipoMarker::applica(Scene& s, CTipoQuoteRec* q, MarkerType v)
{
    s.changeTipoMarkerQuoteItem(q, v);
}

void TrattiTipoMarker::applicaPredefinito(MainWindow&, CTipoQuoteRec* q, MarkerType v)
{
    q->setMarker(v);
}

// Null is tested before type() is read. The cast leads from the graphics item to CTipiElementi,
// the type through which both kinds offer sfondoOpaco.
CTipiElementi* TrattiFondoTesto::accetta(QGraphicsItem* item)
{
    if (!item || (item->type() != tipoItem(TYPE_DIMENSION) && item->type() != tipoItem(TYPE_OPENING)))
        return nullptr;
    return dynamic_cast<CTipiElementi*>(item);
}

// The default is the dimension's even though openings are accepted too.
CTipiElementi* TrattiFondoTesto::predefinito(MainWindow* win)
{
    return win ? win->m_defaultDimension : nullptr;
}

bool TrattiFondoTesto::leggi(const CTipiElementi& e)
{
    return e.sfondoOpaco();
}

// The Scene function takes a graphics item, so the element is turned back into one here.
void TrattiFondoTesto::applica(Scene& s, CTipiElementi* e, bool v)
{
    s.changeFondoTestoQuoteItem(e->graphicsItem(), v);
}

void TrattiFondoTesto::applicaPredefinito(MainWindow&, CTipiElementi* e, bool v)
{
    e->setSfondoOpaco(v);
}

// ---- the six commands --------------------------------------------------------------------------

ChangeFontQuoteCommand::ChangeFontQuoteCommand(QList<QGraphicsItem*> list, QFont value, MainWindow* win,
                                               QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    // QUndoCommand is not a QObject, so the text is translated through QObject::tr, under the
    // QObject context.
    setText(QObject::tr("Carattere quote"));
}

ChangeArrotondamentoCommand::ChangeArrotondamentoCommand(QList<QGraphicsItem*> list, int value, MainWindow* win,
                                                         QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Arrotondamento"));
}

ChangeDistanzaTestoCommand::ChangeDistanzaTestoCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                       QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Distanza testo"));
}

ChangeFondoTestoCommand::ChangeFondoTestoCommand(QList<QGraphicsItem*> list, bool value, MainWindow* win,
                                                 QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Fondo testo quote"));
}

ChangeMarkerSizeCommand::ChangeMarkerSizeCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                 QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Dimensioni marker"));
}

ChangeMarkerTypeCommand::ChangeMarkerTypeCommand(QList<QGraphicsItem*> list, MarkerType value, MainWindow* win,
                                                 QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Tipo marker"));
}
