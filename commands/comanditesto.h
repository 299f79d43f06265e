// The undo commands of the text page: font, font family and underline of text elements
// and plain text items. With no text in the selection they change the default text, the
// template of new ones. A text element loses its rich formatting when its font changes:
// each record keeps the text's whole font and formatting, and undo gives both back.
#ifndef COMANDITESTO_H
#define COMANDITESTO_H

#include <QFont>

#include "commands/cambioproprieta.h"

class QGraphicsTextItem;

struct TrattiTestoBase : ChiusuraSoloModifica {
    using Elemento = QGraphicsTextItem;
    static QGraphicsTextItem* accetta(QGraphicsItem* item);
    static QGraphicsTextItem* predefinito(MainWindow* win);
    static void registra(ElaboratedItems& record, const QGraphicsTextItem& testo);
    static void ripristina(Scene& scena, QGraphicsTextItem* testo, const ElaboratedItems& record);
};

struct TrattiFontTesto : TrattiTestoBase {
    using Valore = QFont;
    static constexpr QFont ElaboratedItems::*kCampo = &ElaboratedItems::m_font;
    static QFont leggi(const QGraphicsTextItem& t);
    static void applica(Scene& scena, QGraphicsTextItem* t, const QFont& valore);
    static void applicaPredefinito(MainWindow& win, QGraphicsTextItem* t, const QFont& valore);
};

struct TrattiFamigliaTesto : TrattiFontTesto {
    static void applica(Scene& scena, QGraphicsTextItem* t, const QFont& valore);
};

struct TrattiSottolineato : TrattiTestoBase {
    using Valore = bool;
    static constexpr bool ElaboratedItems::*kCampo = &ElaboratedItems::boolValue;
    static bool leggi(const QGraphicsTextItem& t);
    static void applica(Scene& scena, QGraphicsTextItem* t, bool valore);
    static void applicaPredefinito(MainWindow& win, QGraphicsTextItem* t, bool valore);
};

class ChangeFontCommand : public CambioProprieta<TrattiFontTesto>
{
public:
    ChangeFontCommand(QList<QGraphicsItem*> list, QFont value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeFontFamilyCommand : public CambioProprieta<TrattiFamigliaTesto>
{
public:
    ChangeFontFamilyCommand(QList<QGraphicsItem*> list, QFont value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeUnderlineCommand : public CambioProprieta<TrattiSottolineato>
{
public:
    ChangeUnderlineCommand(QList<QGraphicsItem*> list, bool value, MainWindow* win, QUndoCommand* parent = nullptr);
};

#endif // COMANDITESTO_H
