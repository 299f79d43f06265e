// A combo box of the material table, painted as one swatch of the current material with
// its name on a contrasting box. The main window writes its rows: row 0 "Nessuno" without
// decoration, row i the material at index i of its table, with a QBrush (texture or
// colour) as decoration.
#ifndef MATERIALICOMBOBOX_H
#define MATERIALICOMBOBOX_H

#include <QBrush>
#include <QComboBox>
#include <QSize>

#include "core/globaliunit.h"

class CTipoMateriale;
class MainWindow;

class MaterialiComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit MaterialiComboBox(QWidget* parent = nullptr);

    // The index of `mat` in the window's material table by identity; 0 (no material)
    // for null, for entry 0 itself and for a record the table does not hold.
    static int materialeIndex(CTipoMateriale* mat, MainWindow* win);
    // The swatch of a material as its rows show it: its texture scaled once to `lato`
    // when the texture is in use, its colour otherwise.
    static QBrush campione(const CTipoMateriale& materiale, const QSize& lato);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

#endif // MATERIALICOMBOBOX_H
