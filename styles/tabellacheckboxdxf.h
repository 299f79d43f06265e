// The visibility check box of one row of an imported drawing's layer table: it shows or
// hides the layer whose pointer the row's name cell carries.
#ifndef TABELLACHECKBOXDXF_H
#define TABELLACHECKBOXDXF_H

#include <QCheckBox>

class QTableWidget;
class MainWindow;

class TabellaCheckBoxDXF : public QCheckBox
{
    Q_OBJECT
public:
    // Column of the check box and column of the layer's name (and pointer).
    static constexpr int kColonnaVisibile = 0;
    static constexpr int kColonnaLayer = 1;

    TabellaCheckBoxDXF(QTableWidget* table, int row, MainWindow* win, QWidget* parent);

    int row() const { return m_row; }

public Q_SLOTS:
    void mystateChangedChanged(int state);

private:
    QTableWidget* m_table = nullptr;
    MainWindow* m_win = nullptr;
    int m_row = 0;
};

#endif // TABELLACHECKBOXDXF_H
