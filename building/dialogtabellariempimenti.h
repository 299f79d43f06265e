// The fills table: every fill of the drawing's six fill tables as a grid of swatches,
// one heading per table. OK makes the current cell's fill the window's current fill;
// "Esporta selezione" writes the selected fills to a ".fills" exchange file.
#ifndef DIALOGTABELLARIEMPIMENTI_H
#define DIALOGTABELLARIEMPIMENTI_H

#include <QDialog>

class CTipiElementi;
class CTipoFill;
class MainWindow;
class QDialogButtonBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class DialogTabellaRIempimenti : public QDialog
{
    Q_OBJECT

public:
    // Fills per child row of a heading.
    static constexpr int kColonneFill = 5;
    // Format number at the head of a ".fills" file.
    static constexpr qint32 kFormatoFills = 123;

    // `elemento`, when given, has its fill's cell made current.
    DialogTabellaRIempimenti(MainWindow* parent, CTipiElementi* elemento);

    QTreeWidget* albero() const { return treeWidget; }
    // The fill at `indice` of the table of group `gruppo` (TreeWidgetDelegate codes);
    // null outside the table.
    static CTipoFill* fillDelGruppo(MainWindow* win, int gruppo, int indice);
    // Writes the fills of `celle` (group, index; group 0 for a cell without a fill) as a
    // ".fills" file, groups in the file's order, nothing at all for no cell; false with `errore` set when it could not be written (the older file stays).
    static bool scriviFills(const QString& file, MainWindow* win, const QList<QPair<int, int>>& celle,
                            QString& errore);

private slots:
    void on_buttonBox_accepted();
    void on_pushButton_clicked();

private:
    void aggiungiGruppo(const QString& nome, int gruppo, CTipoFill* daMostrare);

    MainWindow* mainWin;
    QTreeWidget* treeWidget;
    QPushButton* pushButton;
    QDialogButtonBox* buttonBox;
};

#endif // DIALOGTABELLARIEMPIMENTI_H
