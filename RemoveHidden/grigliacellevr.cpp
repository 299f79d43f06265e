/*
 * Sorts faces into the cells of a square grid by the x and y extent of their boxes. A grid is
 * created zeroed, then filled, then freed. Filling relies on the zeroes: it only increments the
 * counters, and it takes a capacity of zero to mean a list not yet allocated. Cells hold face
 * indices, not pointers, so an entry means something only together with the array that was passed
 * for filling.
 */
#include "RemoveHidden/grigliacellevr.h"

#include "RemoveHidden/memoriavr.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int32_t kCapienzaIniziale = 10;

// A box that holds at least one vertex: computeBox leaves min above max on a face
// without vertices.
bool boxConVertici(double minimo, double massimo)
{
    return std::isfinite(minimo) && std::isfinite(massimo) && minimo <= massimo;
}

// The cell of coordinate v, held to 0 … lato − 1. Worked out in doubles: the origin and
// the cell size are whole numbers, so this is the integer arithmetic without its overflow.
int32_t cellaDi(double v, double origine, double passo, int32_t lato)
{
    const double c = std::floor((v - origine) / passo);
    // Clamping comes before the conversion because casting a double outside the range of int32_t
    // is undefined. It needs lato to be at least 1.
    return int32_t(std::clamp(c, 0.0, double(lato - 1)));
}

// Appends a face to a cell. The list grows geometrically: a coarse cell can collect most
// of the faces.
bool aggiungiElemento(CellaVR& cella, int32_t elemento)
{
    if (cella.numero == cella.capienza) {
        const int32_t capienza = cella.capienza == 0 ? kCapienzaIniziale : cella.capienza * 2;
        // The result goes into its own pointer: when realloc fails the old block is still
        // allocated, and the cell must keep it so that it can be freed. On the first append the
        // null list makes realloc act as malloc.
        auto* elementi =
            static_cast<int32_t*>(std::realloc(cella.elementi, std::size_t(capienza) * sizeof(int32_t)));
        if (!elementi) {
            std::printf("addElem no memory!\n");
            return false;
        }
        cella.elementi = elementi;
        cella.capienza = capienza;
    }
    cella.elementi[cella.numero++] = elemento;
    return true;
}
}

bool creaGrigliaVR(GrigliaVR& griglia, int32_t lato, int32_t numFacce)
{
    griglia = {lato, nullptr, nullptr};
    griglia.celle = allocaVR<CellaVR>(std::size_t(lato) * std::size_t(lato), "cell grid creation");
    griglia.info = allocaVR<InfoCellaVR>(std::size_t(numFacce), "cell grid creation");
    if ((lato > 0 && !griglia.celle) || (numFacce > 0 && !griglia.info)) {
        liberaGrigliaVR(griglia);
        return false;
    }
    if (griglia.celle)
        std::memset(static_cast<void*>(griglia.celle), 0, std::size_t(lato) * std::size_t(lato) * sizeof(CellaVR));
    if (griglia.info)
        std::memset(static_cast<void*>(griglia.info), 0, std::size_t(numFacce) * sizeof(InfoCellaVR));
    return true;
}

void liberaGrigliaVR(GrigliaVR& griglia)
{
    // The lists go first, since their pointers are stored in the cell array. Empty cells hold
    // null, which free ignores.
    if (griglia.celle) {
        for (int32_t c = 0; c < griglia.lato * griglia.lato; ++c)
            std::free(griglia.celle[c].elementi);
    }
    std::free(griglia.celle);
    std::free(griglia.info);
    griglia = {0, nullptr, nullptr};
}

bool fillCellGrid(int32_t n, CellaVR* griglia, int32_t lato, double minX, double maxX, double minY,
                  double maxY, PoligonoVR* facce, InfoCellaVR* infoCelle)
{
    // Nothing to enter is a success, not a failure. The test also keeps a zero lato out of the
    // divisions below.
    if (lato <= 0 || !boxConVertici(minX, maxX) || !boxConVertici(minY, maxY))
        return true;
    const double x0 = std::floor(minX), y0 = std::floor(minY);
    // The last + 1 makes the cells wide enough for the far edge to fall inside the grid. With minX
    // 0.5, maxX 104.7 and lato 10, the width is floor(105 / 10) + 1 = 11 and 104.7 lands in column
    // 9; a width of 10 would give column 10, outside the grid.
    const double larghezza = std::floor((std::floor(maxX) - x0 + 1) / lato) + 1;
    const double altezza = std::floor((std::floor(maxY) - y0 + 1) / lato) + 1;
    for (int32_t i = 0; i < n; ++i) {
        PoligonoVR& f = facce[i];
        if (!boxConVertici(f.minX, f.maxX) || !boxConVertici(f.minY, f.maxY))
            continue;
        const int32_t primaColonna = cellaDi(f.minX, x0, larghezza, lato);
        const int32_t ultimaColonna = cellaDi(f.maxX, x0, larghezza, lato);
        const int32_t primaRiga = cellaDi(f.minY, y0, altezza, lato);
        const int32_t ultimaRiga = cellaDi(f.maxY, y0, altezza, lato);
        for (int32_t colonna = primaColonna; colonna <= ultimaColonna; ++colonna) {
            for (int32_t riga = primaRiga; riga <= ultimaRiga; ++riga) {
                const int32_t indice = colonna + lato * riga;
                // Only incremented here, so it adds up over all the grids the face is entered
                // into, while the infoCelle record counts for this grid alone.
                ++f.numCelle;
                // The loops start at the lowest column and row, so this is the cell holding the
                // minimum corner of the box.
                if (infoCelle[i].numero++ == 0)
                    infoCelle[i].prima = indice;
                if (!aggiungiElemento(griglia[indice], i))
                    return false;
            }
        }
    }
    return true;
}
