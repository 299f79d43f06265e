// What the two wall-elevation commands share: one end of the wall (0 or 1) gets an
// absolute elevation. Redo gives every recorded wall the new value, undo gives each its
// own old value back; with no wall recorded the default wall (the template of new
// walls) is changed instead, so that editing the panel with nothing selected can be
// undone like any other edit.
#ifndef CAMBIOQUOTAMURO_H
#define CAMBIOQUOTAMURO_H

#include <QList>
#include <QUndoCommand>

#include "core/globaliunit.h"

class QGraphicsItem;
class MainWindow;
class ElaboratedItems;

class CambioQuotaMuro : public QUndoCommand
{
public:
    ~CambioQuotaMuro() override;

    void undo() override;
    void redo() override;

    const QList<ElaboratedItems*>& records() const { return changedList; }

protected:
    CambioQuotaMuro(int estremo, const QList<QGraphicsItem*>& list, qreal value, MainWindow* win,
                    QUndoCommand* parent);

private:
    // Sets the elevation of the wall's end; any other kind is left alone.
    void applica(QGraphicsItem* item, qreal quota) const;
    void chiudi() const;

    MainWindow* win = nullptr;
    QList<ElaboratedItems*> changedList;
    int m_estremo = 0;
    qreal myValue = 0;
    qreal defaultValue = 0;
};

#endif // CAMBIOQUOTAMURO_H
