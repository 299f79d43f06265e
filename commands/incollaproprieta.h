// The undo entry of "Incolla proprietà". The window pushes it before it pastes: the
// command records each element's properties as they are, in a stand-in default element
// filled by the element's own copy, so that undo and redo can paste them back through
// the element's own paste. Whatever the paste changes therefore comes back. Every undo
// and every redo exchanges what the element shows with what the record holds; the
// first redo, at the push, meets unchanged elements and does nothing.
#ifndef INCOLLAPROPRIETA_H
#define INCOLLAPROPRIETA_H

#include <QList>
#include <QPointer>
#include <QString>
#include <QUndoCommand>

#include <memory>

class CTipiElementi;
class MainWindow;

class IncollaProprieta : public QUndoCommand
{
public:
    IncollaProprieta(QList<CTipiElementi*> itemList, MainWindow* mwin);
    ~IncollaProprieta() override;

    void undo() override;
    void redo() override;

private:
    struct Record {
        QPointer<CTipiElementi> elemento;
        int tipo = 0;
        // The properties the paste does not carry in the default element: the opacity
        // (not every kind copies it), a text's turn (its copy resets it) and its rich
        // formatting (the paste turns it into plain text).
        std::unique_ptr<CTipiElementi> modello;
        qreal opacita = 1;
        qreal rotazioneTesto = 0;
        QString htmlTesto;
    };

    // The element's present properties, as a stand-in default.
    std::unique_ptr<CTipiElementi> registra(Record& record);
    void scambia(Record& record);

    QList<Record*> copydList;
    QPointer<MainWindow> win;
    bool m_primoRedo = true;
};

#endif // INCOLLAPROPRIETA_H
