#include "Dialog/cellarifiutata.h"

#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTableWidget>

namespace cellaRifiutata {

void torna(QTableWidget* tabella, int riga, int colonna)
{
    QTableWidgetItem* item = tabella ? tabella->item(riga, colonna) : nullptr;
    if (!item)
        return;
    // Going back must not check the cell being left as if the user had moved.
    const QSignalBlocker blocco(tabella);
    tabella->setCurrentCell(riga, colonna, QItemSelectionModel::Select | QItemSelectionModel::Current);
    tabella->editItem(item);
}

}
