// The elements of one floor by their scene bounds (Boost.Geometry rtree).
//
// Qt's own scene index stops at the floor items for painting and walks every child of a
// floor shown; this index answers "which elements of this floor lie here" in time that
// grows with the answer, not with the floor. The bounds an element is filed under are its
// scene bounding rectangle united with those of the children drawn with it (labels shown
// count, grips are drawn live and do not).
//
// The index also keeps the order the elements were added to the floor, so that what it
// finds can be painted in the scene's stacking order (by z, then by that order).
//
// A floor's index is reached from the floor item: CTipoLucRec::indiceElementi() hands it
// back brought up to date with every change the scene has seen so far (elements added,
// removed, moved, reshaped). Code that only holds a QGraphicsItem of the floor uses
// indiceDelPiano(item), null when the item is not a floor.
#ifndef INDICEELEMENTIPIANO_H
#define INDICEELEMENTIPIANO_H

#include <QRectF>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class QGraphicsItem;

class IndiceElementiPiano
{
public:
    IndiceElementiPiano();
    ~IndiceElementiPiano();
    IndiceElementiPiano(const IndiceElementiPiano&) = delete;
    IndiceElementiPiano& operator=(const IndiceElementiPiano&) = delete;

    // Files the element under those bounds; an element already filed is moved and keeps
    // its place in the stacking order.
    void inserisci(QGraphicsItem* elemento, const QRectF& limitiScena);
    // The element's bounds changed; an element not filed is filed.
    void aggiorna(QGraphicsItem* elemento, const QRectF& limitiScena);
    // The element was just added to the floor: it stacks above every element added
    // before it, whenever it is filed.
    void segnaArrivo(const QGraphicsItem* elemento);
    // Many elements' bounds changed at once (some may not be filed yet): the tree is packed
    // again in one pass, cheaper than moving each.
    void aggiornaTutti(const std::vector<std::pair<QGraphicsItem*, QRectF>>& elementi);
    void rimuovi(QGraphicsItem* elemento);
    void svuota();
    // Fills an empty index with many elements at once (a floor read from a file): packing
    // them in one pass gives a better tree in a fraction of the time of one by one. The
    // elements not filed yet come in the floor's stacking order (its childItems()).
    void riempi(const std::vector<std::pair<QGraphicsItem*, QRectF>>& elementi);

    // The elements whose bounds meet the rectangle (edges included).
    std::vector<QGraphicsItem*> elementiIn(const QRectF& rettangoloScena) const;
    // The same, each with the bounds it is filed under (null for bounds that are not
    // numbers), added to `trovati`.
    void elementiConLimitiIn(const QRectF& rettangoloScena, std::vector<std::pair<QGraphicsItem*, QRectF>>& trovati) const;
    // Whether bounds as `limiti` hands them back are the same as `limitiScena`, as the index
    // compares bounds when an element is filed again.
    static bool stessiLimiti(const QRectF& filati, const QRectF& limitiScena);
    // The same, in the order the scene paints them: stacked behind the floor first, then
    // by z, then in the order they were added.
    std::vector<QGraphicsItem*> elementiInOrdine(const QRectF& rettangoloScena) const;
    // The elements whose bounds lie wholly inside the rectangle (edges included).
    std::vector<QGraphicsItem*> elementiContenutiIn(const QRectF& rettangoloScena) const;
    std::size_t quanti() const;
    // The elements filed that keep one size on screen whatever the zoom.
    std::vector<QGraphicsItem*> fissiSulloSchermo() const;
    // The elements filed in which bounds that follow the zoom may be (their own or their
    // children's): all but the segments and texts without children, the bulk of a drawing,
    // whose bounds never follow the zoom but when Scene::preparaCambioZoom says so. In no order.
    std::vector<QGraphicsItem*> conLimitiDalloZoom() const;

    // The bounds the element is filed under; a null rectangle when it is not filed.
    QRectF limiti(const QGraphicsItem* elemento) const;
    bool contiene(const QGraphicsItem* elemento) const;
    // Whether the element is filed under these bounds and keeps one size on screen as it
    // did when filed: filing it again would change nothing.
    bool filatoCon(const QGraphicsItem* elemento, const QRectF& limitiScena) const;
    // Whether it was filed as one kept at one size on screen; whether any was.
    bool filatoFisso(const QGraphicsItem* elemento) const;
    bool conFissi() const;
    // Every element filed, in no order.
    std::vector<QGraphicsItem*> tutti() const;
    // The same, each with the bounds it is filed under (null for bounds that are not numbers).
    std::vector<std::pair<QGraphicsItem*, QRectF>> tuttiConLimiti() const;

private:
    struct Dati;
    std::unique_ptr<Dati> d;
};

// The index of the floor `piano` (a CTipoLucRec), up to date; null for any other item.
IndiceElementiPiano* indiceDelPiano(QGraphicsItem* piano);

// The bounds an element is filed under: its scene bounding rectangle with those of the
// children drawn with it (labels shown included, grips excluded: they are drawn live).
QRectF limitiIndicizzati(const QGraphicsItem* elemento);

#endif // INDICEELEMENTIPIANO_H
