// The texture check box of a row of the materials editor: turning it shows or hides the
// editor's texture panel for its row.
#ifndef TABELLACHECKBOX_H
#define TABELLACHECKBOX_H

#include <QCheckBox>

class QTableWidget;
class MainWindow;
class DialogParametriMateriali;

class TabellaCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    TabellaCheckBox(QTableWidget* table, int row, MainWindow* win, DialogParametriMateriali* dialog);

    // The row the check box now stands in: rows deleted above it move it up.
    int row() const;

public Q_SLOTS:
    void mystateChangedChanged(int state);

private:
    QTableWidget* m_table = nullptr;
    MainWindow* m_win = nullptr;
    int m_row = 0;
    DialogParametriMateriali* m_dialog = nullptr;
};

#endif // TABELLACHECKBOX_H
