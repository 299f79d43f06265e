// The closing step of an edit made of other commands (a wall replaced by its edited copy
// is a delete and an add). One is pushed first into the edit's macro for the undo side,
// holding the elements the edit replaces, and one last for the redo side, holding what
// stands for them afterwards: when its side runs, those elements are selected again and
// the kind's page of the properties panel is filled from them, so the page shows what the
// drawing holds once the whole edit has been taken back or given again.
#ifndef RIEMPIPAGINA_H
#define RIEMPIPAGINA_H

#include <QList>
#include <QUndoCommand>

#include "commands/itemguardato.h"

class MainWindow;
class QGraphicsItem;

class RiempiPaginaCommand : public QUndoCommand
{
public:
    using Riempi = void (*)(MainWindow*);
    enum Lato { kDopoAnnulla, kDopoRipeti };

    RiempiPaginaCommand(MainWindow* win, Riempi riempi, Lato lato, const QList<QGraphicsItem*>& elementi,
                        QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void chiudi();

    MainWindow* m_win;
    Riempi m_riempi;
    Lato m_lato;
    QList<ItemGuardato> m_elementi;
};

#endif // RIEMPIPAGINA_H
