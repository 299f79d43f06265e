#include "elements/etichettefiglie.h"

#include "core/globaliunit.h"
#include "scene/labelgraphics.h"

#include <QGraphicsItem>

QList<LabelGraphics*> etichetteFiglie(const QGraphicsItem* item)
{
    QList<LabelGraphics*> etichette;
    if (!item)
        return etichette;
    const auto figli = item->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (auto* etichetta = figlio->type() == tipoItem(TYPE_LABEL) ? dynamic_cast<LabelGraphics*>(figlio) : nullptr)
            etichette.append(etichetta);
    }
    return etichette;
}

bool impostaEtichetteFiglie(const QGraphicsItem* item, const std::function<void(LabelGraphics*)>& imposta)
{
    const QList<LabelGraphics*> etichette = etichetteFiglie(item);
    for (LabelGraphics* etichetta : etichette)
        imposta(etichetta);
    return !etichette.isEmpty();
}
