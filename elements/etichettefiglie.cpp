/*
 * Collects the labels directly under an element and passes them to a callback, or creates new ones
 * and passes those to the same kind of callback. The last two functions each set up one label and
 * can serve inside such a callback.
 */
#include "elements/etichettefiglie.h"

#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/elementocurvo.h"
#include "scene/labelgraphics.h"

#include <QGraphicsItem>
#include <QTransform>

QList<LabelGraphics*> etichetteFiglie(const QGraphicsItem* item)
{
    QList<LabelGraphics*> etichette;
    if (!item)
        return etichette;
    const auto figli = item->childItems();
    for (QGraphicsItem* figlio : figli) {
        // The cast is tried only on children reporting the label type, and a failed cast drops the
        // child.
        if (auto* etichetta = figlio->type() == tipoItem(TYPE_LABEL) ? dynamic_cast<LabelGraphics*>(figlio) : nullptr)
            etichette.append(etichetta);
    }
    return etichette;
}

bool impostaEtichetteFiglie(const QGraphicsItem* item, const std::function<void(LabelGraphics*)>& imposta)
{
    // The loop runs over its own list of pointers, so `imposta` may add children to the item, but
    // must not delete a label still to come.
    const QList<LabelGraphics*> etichette = etichetteFiglie(item);
    for (LabelGraphics* etichetta : etichette)
        imposta(etichetta);
    return !etichette.isEmpty();
}

void aggiungiEtichette(QGraphicsItem* item, MainWindow* win, std::initializer_list<int> indici,
                       const std::function<void(LabelGraphics*)>& imposta)
{
    for (int indice : indici) {
        auto* etichetta = new LabelGraphics(item);
        etichetta->setMyDocument(win);
        etichetta->setFlag(QGraphicsItem::ItemIsSelectable, false);
        // Set before `imposta` runs, which thus receives a label that already has its index.
        etichetta->setIndex(indice);
        imposta(etichetta);
    }
}

void etichettaInPosizione(LabelGraphics* etichetta, qreal ix, qreal iy, QPointF posizione)
{
    // Qt gives an item room for a transform at its first setTransform, even an unchanged
    // one: a label that keeps the identity (most do) is spared it.
    const QTransform scala = QTransform::fromScale(ix, iy);
    if (etichetta->transform() != scala)
        etichetta->setTransform(scala);
    etichetta->setPos(posizione);
}

void etichettaLunghezza(LabelGraphics* etichetta, const QGraphicsItem* item, const MyFormatter& lunghezze,
                        const QLineF& linea, qreal ix, qreal iy)
{
    // Measured after mapping to the scene, so the item's scale counts: a line of 10 in an item
    // scaled by 2 reads 20.
    etichetta->setPlainText(lunghezze.formatReal(utility::mapToSceneLine(linea, item).length()));
    // Must follow setPlainText, since the bounding rectangle depends on the new text.
    etichetta->setTransform(elementoCurvo::sopraLinea(linea, ix, iy, etichetta->boundingRect()));
}
