// The swatch that the style buttons and pickers (colour, fill, material, texture) draw
// of their value stands this far inside the widget's edge.
#ifndef CAMPIONESTILE_H
#define CAMPIONESTILE_H

constexpr int kMargineCampione = 2;

#endif // CAMPIONESTILE_H
