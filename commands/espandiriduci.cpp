#include "commands/espandiriduci.h"

#include "core/ctipielementi.h"

#include <QObject>

EspandiRiduci::EspandiRiduci(QList<CTipiElementi*> itemList, QPointF vslesprid, QUndoCommand* parent)
    : QUndoCommand(parent)
    , listItems(itemList)
    , vslesprid(vslesprid)
{
    setText(QObject::tr("Espandi-Riduci"));
}

void EspandiRiduci::redo()
{
    listItems.perOgni([&](CTipiElementi* elemento) { elemento->espandiRiduci(vslesprid); });
}

void EspandiRiduci::undo()
{
    listItems.perOgni([&](CTipiElementi* elemento) { elemento->espandiRiduci(-vslesprid); });
}
