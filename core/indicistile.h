// Style indexes inside element records. Documents store plain indexes into the main
// window's tables; floor files, library objects and the clipboard (salvaApriOggetto set)
// store positions in the file's own index lists instead, -1 when a style is not listed,
// so that a record read into another document picks the same style. Every record field
// that names a style goes through these, whatever its kind.
#ifndef INDICISTILE_H
#define INDICISTILE_H

#include <QVector>

#include "core/globaliunit.h"

class MainWindow;
class CTipoMateriale;

namespace indicistile {

// The file's lists are members of the main window (indiceMateriali, indiceTipiLinea, ...).
using ListaFile = QVector<int> MainWindow::*;

// Writing: the position of table index `indice` in the file's list, -1 when absent.
int perScrittura(const QVector<int>& listaFile, int indice);
// Reading: the table index at `posizione` of the file's list, -1 when out of the list.
int perLettura(const QVector<int>& listaFile, int posizione);

// The value a record stores for table index `indice`: the index itself in documents,
// its position in the file's list while the window writes a floor, object or clipboard.
int daScrivere(const MainWindow* win, ListaFile lista, int indice);
// The table index a stored value stands for (the inverse of daScrivere).
int daLeggere(const MainWindow* win, ListaFile lista, int valore);

// The file's list of the fills of kind `tipo` (a typefill value); null for a kind that
// has none, whose index is stored as it is.
ListaFile listaRiempimenti(int tipo);
// The value a record stores for fill `indice` of kind `tipo` (daScrivere through the
// kind's list).
int fillDaScrivere(const MainWindow* win, int tipo, int indice);
// The fill kind a record names, `undefined` for a value that is no kind.
typefill tipoFillDaValore(int valore);

// The index of `materiale` in the window's material table, searched from 1 (entry 0 is
// the base material); 0 when the material is null or not in the table.
int indiceMateriale(const MainWindow* win, const CTipoMateriale* materiale);
// The material at table index `indice`, null for 0 and for any index outside the table.
CTipoMateriale* materialeDaIndice(const MainWindow* win, int indice);

}

#endif // INDICISTILE_H
