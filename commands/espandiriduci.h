// The undo entry of growing (positive) or shrinking (negative) a list of elements by an
// offset along x and y; undo applies the opposite offset.
#ifndef ESPANDIRIDUCI_H
#define ESPANDIRIDUCI_H

#include <QList>
#include <QPointF>
#include <QUndoCommand>

#include "commands/elencoelementi.h"

class CTipiElementi;

class EspandiRiduci : public QUndoCommand
{
public:
    EspandiRiduci(QList<CTipiElementi*> itemList, QPointF vslesprid, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    ElencoElementi listItems;
    QPointF vslesprid;
};

#endif // ESPANDIRIDUCI_H
