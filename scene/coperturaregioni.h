// A report of many changed areas as a few rectangles that cover them all: thousands of
// small areas (a selection of thousands of elements) cost one question each, where the
// strips that hold them cost one question per strip and find little more.
#ifndef COPERTURAREGIONI_H
#define COPERTURAREGIONI_H

#include <QList>
#include <QRect>
#include <QRectF>

#include <functional>
#include <vector>

namespace coperturaRegioni {

// Past this many areas, they are gathered on a grid.
constexpr int kRegioniUnaAUna = 64;
// Cells a side of the grid laid over the areas' bounds.
constexpr int kCelleLato = 64;

// Rectangles (edges included) whose union holds every area of `regioni` (edges included):
// the areas themselves when they are few, else the runs of grid cells they meet. An area
// that is not a number everywhere is handed back as it is.
std::vector<QRectF> copri(const QList<QRectF>& regioni);

// The marked cells of a square grid of `lato` cells a side as rectangles of cells (column
// and row, edges included): runs along a row, joined with the same run of the rows below.
std::vector<QRect> rettangoliDiCelle(int lato, const std::function<bool(int riga, int colonna)>& segnata);

// Every coordinate a number (a report of the whole plane is not).
bool finito(const QRectF& r);

} // namespace coperturaRegioni

#endif // COPERTURAREGIONI_H
