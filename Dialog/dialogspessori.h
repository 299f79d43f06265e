// The line-thickness editor: a grid of the main window's thickness table (name, pixel
// width, width in millimetres) that the user edits, applies to the main window, saves
// as the settings file or restores from it. It also re-derives the thickness index of
// every element from the width of its pen.
#ifndef DIALOGSPESSORI_H
#define DIALOGSPESSORI_H

#include <QDialog>
#include <QVector>

#include "core/globaliunit.h"

class QAbstractButton;
class QTableWidgetItem;
class CSpessoreLinee;
class MainWindow;

namespace Ui {
class DialogSpessori;
}

class DialogSpessori : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window, whose table the dialog edits.
    explicit DialogSpessori(QWidget* parent);
    ~DialogSpessori() override;

    // Fills the grid from the main window's table, one row per thickness.
    void initTable();

    // Re-derives every element's thickness index from the width of its pen against the
    // main window's current table. Not undoable.
    static void recalculateIndex(MainWindow* win);

    // Writes the last accepted grid to the thickness settings file in the user's folder;
    // false (with a message) when the file could not be written.
    bool salvaParametriDefault();

public Q_SLOTS:
    void on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow,
                                           int previousColumn);
    void on_tableWidget_itemPressed(QTableWidgetItem* item);
    void on_buttonBox_accepted();
    void on_aggiungi_clicked();
    void on_cancella_clicked();
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_pushButton_recalulate_index_clicked();

private:
    // Reads the grid into spessorePenneLocale and, when every cell is valid, makes it
    // the main window's table; false when nothing was applied.
    bool accetta();
    // Checks one cell by its column; the name column is not checked.
    bool validaCella(QTableWidgetItem* item, int column);
    // Makes the cell that failed current and opens it for editing.
    void tornaACellaErrata();

    Ui::DialogSpessori* ui;
    MainWindow* win;
    bool minputOK = false;
    int merrorRow = -1;
    int merrorColumn = -1;
    QVector<CSpessoreLinee*> spessorePenneLocale;
};

#endif // DIALOGSPESSORI_H
