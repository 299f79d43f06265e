// The measure labels an element carries as child items, found and refreshed in one pass.
#ifndef ETICHETTEFIGLIE_H
#define ETICHETTEFIGLIE_H

#include <QList>
#include <QLineF>
#include <QPointF>

#include <functional>
#include <initializer_list>

class LabelGraphics;
class MainWindow;
class MyFormatter;
class QGraphicsItem;

// The labels among `item`'s children, in child order; none are made here (an element's
// own CTipiElementi::etichette() makes them when it has none yet).
QList<LabelGraphics*> etichetteFiglie(const QGraphicsItem* item);

// Hands each label among `item`'s children to `imposta`; false when it has none, so that
// the caller builds them.
bool impostaEtichetteFiglie(const QGraphicsItem* item, const std::function<void(LabelGraphics*)>& imposta);

// New labels of `item` in the window `win`, one for each of `indici`, none selectable,
// each set by `imposta`.
void aggiungiEtichette(QGraphicsItem* item, MainWindow* win, std::initializer_list<int> indici,
                       const std::function<void(LabelGraphics*)>& imposta);

// A label scaled by (ix, iy), placed at `posizione`.
void etichettaInPosizione(LabelGraphics* etichetta, qreal ix, qreal iy, QPointF posizione);

// A label showing the scene length of `linea` (item coordinates of `item`) in `lunghezze`,
// scaled by (ix, iy) and centred above the line along its direction.
void etichettaLunghezza(LabelGraphics* etichetta, const QGraphicsItem* item, const MyFormatter& lunghezze,
                        const QLineF& linea, qreal ix, qreal iy);

#endif // ETICHETTEFIGLIE_H
