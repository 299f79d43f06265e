#include "elements/etichettefiglie.h"

#include "core/globaliunit.h"
#include "scene/labelgraphics.h"

#include <QGraphicsItem>

bool impostaEtichetteFiglie(const QGraphicsItem* item, const std::function<void(LabelGraphics*)>& imposta)
{
    bool trovata = false;
    const auto figli = item->childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* etichetta = figlio->type() == tipoItem(TYPE_LABEL) ? dynamic_cast<LabelGraphics*>(figlio) : nullptr;
        if (!etichetta)
            continue;
        trovata = true;
        imposta(etichetta);
    }
    return trovata;
}
