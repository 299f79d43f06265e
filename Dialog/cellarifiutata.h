// The editable tables of the style dialogs keep the user on a cell whose value they
// refused: the cell is made current again and opened for editing.
#ifndef CELLARIFIUTATA_H
#define CELLARIFIUTATA_H

class QTableWidget;

namespace cellaRifiutata {

// Back to the cell at (riga, colonna); nothing when there is no item there.
void torna(QTableWidget* tabella, int riga, int colonna);

}

#endif // CELLARIFIUTATA_H
