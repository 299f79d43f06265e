// The visibility check box of one row of the cloud-groups table: it stands for the
// visible flag of the point group whose pointer the row's name cell carries. The flag
// changes with the box; the 3D view follows when the table is applied.
#ifndef TABELLACHECKBOXCLOUD_H
#define TABELLACHECKBOXCLOUD_H

#include <QCheckBox>

class MainWindow;
class OViSEPointcloud;
class QTableWidget;

class TabellaCheckBoxCLOUD : public QCheckBox
{
    Q_OBJECT
public:
    // Column of the check box, of the group's name (and pointer) and of its point count.
    static constexpr int kColonnaVisibile = 0;
    static constexpr int kColonnaNome = 1;
    static constexpr int kColonnaPunti = 2;

    // Without a parent: the table takes it when it is set as a cell widget.
    TabellaCheckBoxCLOUD(QTableWidget* table, int row, MainWindow* win);

    int row() const { return m_row; }

    // The group row `riga` stands for (null when its name cell carries none), and the
    // check box of that row (null when it has none).
    static OViSEPointcloud* gruppoDellaRiga(const QTableWidget* tabella, int riga);
    static QCheckBox* casellaDellaRiga(const QTableWidget* tabella, int riga);

public Q_SLOTS:
    void mystateChangedChanged(int state);

private:
    QTableWidget* m_table = nullptr;
    MainWindow* m_win = nullptr;
    int m_row = 0;
};

#endif // TABELLACHECKBOXCLOUD_H
