/*
 * Supplies the text side of the undoable font changes: which items qualify, what is recorded, and
 * how a value is applied or put back. Values reach scene items through a scene call that differs
 * for font, family and underline, while the default text is set directly. What registra stores is
 * exactly what ripristina expects, so the two have to change together.
 */
#include "commands/comanditesto.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"

#include <QGraphicsTextItem>
#include <QObject>

QGraphicsTextItem* TrattiTestoBase::accetta(QGraphicsItem* item)
{
    if (!item)
        return nullptr;
    // An exact match on Qt's own type number makes the static cast enough; the program's text
    // elements have another number and are checked below.
    if (item->type() == QGraphicsTextItem::Type)
        return static_cast<QGraphicsTextItem*>(item);
    return item->type() == tipoItem(TYPE_TEXT) ? dynamic_cast<CTipoTxtRec*>(item) : nullptr;
}

QGraphicsTextItem* TrattiTestoBase::predefinito(MainWindow* win)
{
    return win ? win->m_defaultText : nullptr;
}

void TrattiTestoBase::registra(ElaboratedItems& record, const QGraphicsTextItem& testo)
{
    record.m_font = testo.font();
    // Only text elements drop their formatting; plain text items keep theirs.
    record.boolValue2 = testo.type() == tipoItem(TYPE_TEXT);
    if (record.boolValue2)
        record.testo = testo.toHtml();
}

void TrattiTestoBase::ripristina(Scene&, QGraphicsTextItem* testo, const ElaboratedItems& record)
{
    // The font goes first and the HTML over it, since the HTML carries the formatting of single
    // stretches of text.
    testo->setFont(record.m_font);
    // Skipped when registra stored no HTML, because setHtml replaces the whole content.
    if (record.boolValue2)
        testo->setHtml(record.testo);
}

QFont TrattiFontTesto::leggi(const QGraphicsTextItem& t)
{
    return t.font();
}

void TrattiFontTesto::applica(Scene& s, QGraphicsTextItem* t, const QFont& v)
{
    s.changeFontItem(t, v);
}

void TrattiFontTesto::applicaPredefinito(MainWindow&, QGraphicsTextItem* t, const QFont& v)
{
    t->setFont(v);
}

void TrattiFamigliaTesto::applica(Scene& s, QGraphicsTextItem* t, const QFont& v)
{
    s.changeFontFamilyItem(t, v);
}

bool TrattiSottolineato::leggi(const QGraphicsTextItem& t)
{
    return t.font().underline();
}

void TrattiSottolineato::applica(Scene& s, QGraphicsTextItem* t, bool v)
{
    s.changeFontUnderlineItem(t, v);
}

void TrattiSottolineato::applicaPredefinito(MainWindow&, QGraphicsTextItem* t, bool v)
{
    // font() returns a copy, so the change counts only after setFont; family, size and the rest
    // stay as they were.
    QFont f = t->font();
    f.setUnderline(v);
    t->setFont(f);
}

ChangeFontCommand::ChangeFontCommand(QList<QGraphicsItem*> list, QFont value, MainWindow* win, QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Carattere"));
}

ChangeFontFamilyCommand::ChangeFontFamilyCommand(QList<QGraphicsItem*> list, QFont value, MainWindow* win,
                                                 QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Carattere"));
}

ChangeUnderlineCommand::ChangeUnderlineCommand(QList<QGraphicsItem*> list, bool value, MainWindow* win,
                                               QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    // The undo text follows the new value: true reads as underlining, false as removing it.
    setText(value ? QObject::tr("Sottolineato") : QObject::tr("Non sottolineato"));
}
