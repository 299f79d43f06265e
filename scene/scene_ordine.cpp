// Stacking order of the selected elements: to the top, to the bottom, or one step past
// the next overlapping element of the same floor. No undo entry: only the painting order
// changes.
#include "scene/scene.h"

#include "core/ctipielementi.h"
#include "core/globaliunit.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsView>

namespace {

// A step past the neighbour: small against the counter's step, so the new value never
// reaches an element stacked later.
constexpr qreal kPassoSopraSotto = 0.01;

// Decides whether the stacking commands may touch an item. The kinds listed here and plain Qt
// pixmap items qualify; a selected item of another kind keeps its z value.
bool partecipaAllOrdine(const QGraphicsItem* item)
{
    static const int kTipi[] = {TYPE_SEGMENTI, TYPE_MARKER, TYPE_CIRCLE,    TYPE_ARC,  TYPE_SECTOR, TYPE_POLYGON,
                                TYPE_IMMAGINI, TYPE_DIMENSION, TYPE_STAIRS, TYPE_WALL, TYPE_TEXT,   TYPE_MESH,
                                TYPE_OGGETTI,  TYPE_PUNTO,  TYPE_RECT,      TYPE_DXFGRAPHICITEM};
    if (item->type() == QGraphicsPixmapItem::Type)
        return true;
    for (int tipo : kTipi) {
        // The table holds element kinds, while type() gives Qt item types, so each kind passes
        // through tipoItem before the comparison.
        if (item->type() == tipoItem(tipo))
            return true;
    }
    return false;
}

} // namespace

void Scene::PortaAvanti()
{
    const QList<QGraphicsItem*> selezionati = selectedItems();
    if (selezionati.isEmpty())
        return;
    // Raised once per call, not per item: the elements moved together share one z value, and Qt
    // falls back on its own sibling order among them.
    mzValueMassimo += kPassoZValue;
    for (QGraphicsItem* item : selezionati) {
        if (partecipaAllOrdine(item))
            item->setZValue(mzValueMassimo);
    }
}

void Scene::PortaIndietro()
{
    const QList<QGraphicsItem*> selezionati = selectedItems();
    if (selezionati.isEmpty())
        return;
    mzValueMinimo -= kPassoZValue;
    for (QGraphicsItem* item : selezionati) {
        if (partecipaAllOrdine(item))
            item->setZValue(mzValueMinimo);
    }
}

// Moves each selected element just past the nearest overlapping sibling, above it when sopra is
// true, below it otherwise. Without such a sibling no step is made.
void Scene::spostaOltreVicino(bool sopra)
{
    const QTransform trasformaVista = views().isEmpty() ? QTransform() : views().constFirst()->transform();
    const QList<QGraphicsItem*> selezionati = selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (!partecipaAllOrdine(item))
            continue;
        // This must come before z is read, since the neighbours are compared with the value left
        // here.
        if (item->zValue() > kZValueInAltoCfr)
            item->setZValue(CTipiElementi::zSenzaRialzo(item));
        const qreal z = item->zValue();
        // The sort runs away from the element in the chosen direction, so the first neighbour that
        // passes the test below is the nearest one.
        const QList<QGraphicsItem*> vicini = items(item->sceneBoundingRect(), Qt::IntersectsItemShape,
                                                   sopra ? Qt::AscendingOrder : Qt::DescendingOrder, trasformaVista);
        for (QGraphicsItem* vicino : vicini) {
            // Qt compares z values only between siblings, so an item with another parent is no
            // useful reference.
            if (vicino == item || vicino->parentItem() != item->parentItem())
                continue;
            // Equality counts: with both at 3.00 the element goes to 3.01 and ends above.
            if (sopra && vicino->zValue() >= z) {
                item->setZValue(vicino->zValue() + kPassoSopraSotto);
                // Keeps the counter at or above the values in use, so a later PortaAvanti still
                // lands on top.
                mzValueMassimo = std::max(mzValueMassimo, item->zValue());
                break;
            }
            if (!sopra && vicino->zValue() <= z) {
                item->setZValue(vicino->zValue() - kPassoSopraSotto);
                mzValueMinimo = std::min(mzValueMinimo, item->zValue());
                break;
            }
        }
    }
}

void Scene::PortaSopra()
{
    spostaOltreVicino(true);
}

void Scene::PortaSotto()
{
    spostaOltreVicino(false);
}
