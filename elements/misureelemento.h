// The measures an element keeps for its labels, worked out from its geometry on demand.
#ifndef MISUREELEMENTO_H
#define MISUREELEMENTO_H

class QGraphicsItem;

// Refreshes the area, perimeter and length that polygons (with their holes), rectangles
// and ellipses keep for their measure labels. Those fields are filled when the labels are
// made, and labels are made only when an element is first picked: a reader of the fields
// (the take-off, the room check) calls this first, or an element of an opened drawing
// reads as measuring nothing. Other kinds are left alone.
void ricalcolaMisure(QGraphicsItem* elemento);

#endif // MISUREELEMENTO_H
