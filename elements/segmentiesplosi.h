// The segments an element exploded into lines leaves on the plan: each stacked above all
// that was drawn before it, with the element's pen, and recorded for undo. The shapes
// differ only in the touches they give each segment and in when those run.
#ifndef SEGMENTIESPLOSI_H
#define SEGMENTIESPLOSI_H

#include <QLineF>
#include <QList>
#include <QPen>

#include <functional>

class CTipoSegRec;
class MainWindow;
class QGraphicsItem;
class QLineFEx;
class Scene;

namespace segmentiEsplosi {

struct Esplosione {
    Esplosione(MainWindow* finestra, Scene* scenaSegmenti, QGraphicsItem* padreSegmenti, const QPen& pennaSegmenti)
        : win(finestra)
        , scena(scenaSegmenti)
        , padre(padreSegmenti)
        , penna(pennaSegmenti)
    {
    }

    MainWindow* win;
    Scene* scena;
    // Takes the segments; their undo entries name it.
    QGraphicsItem* padre;
    QPen penna;
    // The element's own touches to each new segment, whatever the undo state.
    std::function<void(CTipoSegRec&)> prepara;
    // Those made only while undo records, before the segment's labels, grips and entry.
    std::function<void(CTipoSegRec&)> primaDiRegistrare;
    // Labels and grips also while undo is suspended: only the entry is left out then.
    bool etichetteSempre = false;
};

// One segment for each of `linee`, given in scene coordinates, in their order.
void crea(const Esplosione& esplosione, const QList<QLineF>& linee);

// The lines but the null ones: a flattened closed outline ends with one, and it is no
// segment.
QList<QLineF> senzaNulle(const QList<QLineFEx>& linee);

} // namespace segmentiEsplosi

#endif // SEGMENTIESPLOSI_H
