// The cell grids of the first visibility phase: a square grid laid over the projected
// drawing, each cell listing the faces whose box reaches it, so that a small face finds
// its possible occluders among the faces of its own cell.
#ifndef GRIGLIACELLEVR_H
#define GRIGLIACELLEVR_H

#include "RemoveHidden/poligonovr.h"

#include <cstdint>

// The faces entered into one cell, in the order they were entered.
struct CellaVR {
    int32_t numero;
    int32_t capienza;
    int32_t* elementi; // null while the cell is empty
};

// Where one face went in one grid: how many cells, and the index of the first.
struct InfoCellaVR {
    int32_t numero;
    int32_t prima;
};

// lato × lato cells, cell (colonna, riga) at colonna + lato × riga, and one InfoCellaVR
// per face.
struct GrigliaVR {
    int32_t lato;
    CellaVR* celle;
    InfoCellaVR* info;
};

// Every cell empty, every face in no cell. False, reported as memoriavr.h says and the
// grid left empty, when memory runs out.
bool creaGrigliaVR(GrigliaVR& griglia, int32_t lato, int32_t numFacce);

// Frees every cell list, the cells and the per-face records; the grid becomes empty.
void liberaGrigliaVR(GrigliaVR& griglia);

// Enters faces 0 … n−1, in that order, into every cell of the grid of size `lato` that
// their box reaches, over the rectangle minX … maxX, minY … maxY of all the faces; each
// counts its cells in `numCelle` and in its `infoCelle` record. A face without vertices
// (or with a box that is not finite) enters no cell, and a box reaching beyond the
// rectangle is held to the grid's border cells. False, after "addElem no memory!" on the
// standard output, when a cell list could not grow.
bool fillCellGrid(int32_t n, CellaVR* griglia, int32_t lato, double minX, double maxX, double minY,
                  double maxY, PoligonoVR* facce, InfoCellaVR* infoCelle);

#endif // GRIGLIACELLEVR_H
