// The material combo boxes of the generators: the main window's material table as rows,
// so a row index is a table index, each with its swatch brush; one delegate shared by
// the combos of a dialog.
#ifndef COMBOMATERIALIGENERATORE_H
#define COMBOMATERIALIGENERATORE_H

#include <QList>
#include <QSize>

class CTipoMateriale;
class MainWindow;
class QComboBox;

namespace comboMaterialiGeneratore {

// Row 0 "Nessuno" without a brush; row i the name the main window's material combo shows
// for entry i and, as decoration, the material's diffuse texture (when in use) scaled
// to `lato` keeping its proportions, else its colour. The combos share one delegate.
void riempi(MainWindow* win, const QList<QComboBox*>& combi, QSize lato);
// The table's material at the combo's current row; null for row 0 or outside the table.
CTipoMateriale* materialeScelto(MainWindow* win, const QComboBox* combo);

}

#endif // COMBOMATERIALIGENERATORE_H
