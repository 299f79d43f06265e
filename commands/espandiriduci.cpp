/*
 * Applies an offset to the guarded elements and undoes it with the negated offset plus the pose
 * recorded beforehand.
 */
#include "commands/espandiriduci.h"

#include "core/ctipielementi.h"

#include <QObject>

#include <utility>

EspandiRiduci::EspandiRiduci(QList<CTipiElementi*> itemList, QPointF vslesprid, QUndoCommand* parent)
    : QUndoCommand(parent)
    , listItems(itemList)
    , vslesprid(vslesprid)
{
    setText(QObject::tr("Espandi-Riduci"));
}

void EspandiRiduci::redo()
{
    // The exchange yields the old flag, so poses are recorded only on the first redo, before the
    // offset is applied.
    if (!std::exchange(m_primaRegistrata, true))
        listItems.perOgni([this](CTipiElementi* elemento) { m_prima.emplace(elemento, PosaEsatta(elemento)); });
    listItems.perOgni([&](CTipiElementi* elemento) { elemento->espandiRiduci(vslesprid); });
}

void EspandiRiduci::undo()
{
    listItems.perOgni([&](CTipiElementi* elemento) {
        // The recorded pose goes last, so the offset cannot alter it.
        elemento->espandiRiduci(-vslesprid);
        if (const auto prima = m_prima.find(elemento); prima != m_prima.end())
            prima->second.ripristina(elemento);
    });
}
