// The undo entry of growing (positive) or shrinking (negative) a list of elements by an
// offset along x and y. Undo applies the opposite offset and then gives each element the
// exact shape and place it had before the first growth: a group grows by a ratio of its
// starting size, which the opposite offset does not undo.
#ifndef ESPANDIRIDUCI_H
#define ESPANDIRIDUCI_H

#include <QList>
#include <QPointF>
#include <QUndoCommand>

#include "commands/elencoelementi.h"
#include "commands/posaesatta.h"

#include <unordered_map>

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
    // Each element as it stood before the first growth.
    std::unordered_map<const CTipiElementi*, PosaEsatta> m_prima;
    bool m_primaRegistrata = false;
};

#endif // ESPANDIRIDUCI_H
