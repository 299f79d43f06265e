// After a change of the length unit, the measure labels of the dimensions and openings
// are written again in the new unit. Nothing is recorded for undo.
#ifndef AGGIORNAQUOTE_H
#define AGGIORNAQUOTE_H

class MainWindow;
class QGraphicsItem;

// Every floor of the window's list that is not deleted, in list order.
void aggiornaQuote(MainWindow* win);
// A dimension or an opening gets its labels rewritten; a floor, an object group, a wall
// or an imported drawing passes the refresh on to its children; anything else is left.
void aggiornaQuoteItem(QGraphicsItem* item);

#endif // AGGIORNAQUOTE_H
