// The kind combo of a row of the materials editor: picking an entry (even the same one)
// selects its row and has the editor give that row the kind.
#ifndef TABELLA_COMBOBOX_H
#define TABELLA_COMBOBOX_H

#include <QComboBox>

class QTableWidget;
class MainWindow;
class DialogParametriMateriali;

class Tabella_combobox : public QComboBox
{
    Q_OBJECT
public:
    Tabella_combobox(QTableWidget* table, int row, MainWindow* win, DialogParametriMateriali* dialog);

    // The row the combo now stands in: rows deleted above it move it up.
    int row() const;

public Q_SLOTS:
    void myCurrentIndexActivated(int index);

private:
    QTableWidget* m_table = nullptr;
    MainWindow* m_win = nullptr;
    int m_row = 0;
    DialogParametriMateriali* m_dialog = nullptr;
};

#endif // TABELLA_COMBOBOX_H
