// The floors table: names, levels, plan and 3D visibility and background floor of each
// floor, rows added, deleted and reordered, and the floor display, snap and selection
// switches. Every edit stays in the table until OK, which applies them all at once;
// only the deletions go on the undo stack, as one step.
#ifndef DIALOGCARATPIANI_H
#define DIALOGCARATPIANI_H

#include <QDialog>
#include <QList>

class CTipoLucRec;
class MainWindow;
class QCheckBox;
class QComboBox;
class QTableWidgetItem;

namespace Ui {
class DialogCaratPiani;
}

class DialogCaratPiani : public QDialog
{
    Q_OBJECT

public:
    enum Colonna {
        kNome = 0,
        kQuota,
        kVisibile2D,
        kVisibile3D,
        kSfondo,
        kSfondoVisibile,
        kImpaginato,
        kConElementi,
        kColonne
    };

    // `parent` is the main window.
    explicit DialogCaratPiani(QWidget* parent);
    ~DialogCaratPiani() override;

    // Fills the table and the switches from the main window.
    void initTable();

    // The table's rows in the order shown (drags of the row header included).
    QList<int> righeInOrdine() const;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_pushButton_add_clicked();
    void on_pushButton_delete_clicked();
    void on_pushButton_move_up_clicked();
    void on_pushButton_move_down_clicked();
    void on_comboBox_operazioniselezione_activated(int index);
    void on_tableWidget_piani_currentCellChanged(int currentRow, int currentColumn, int previousRow,
                                                 int previousColumn);

private:
    // 0 up, 1 down.
    void moveRow(int direction);
    // Every row's background list again: the rows' names in the order shown.
    void aggiornaMenuPianiSfondo();
    // A row at the end for `piano` (null: a floor made on OK).
    void aggiungiRiga(CTipoLucRec* piano, const QString& nome, const QString& quota, bool vis2D, bool vis3D,
                      bool sfondoVisibile);
    void numeraRighe();
    QCheckBox* casella(int riga, int colonna) const;
    QComboBox* listaSfondo(int riga) const;
    CTipoLucRec* pianoDellaRiga(int riga) const;
    int posizione(int riga) const;
    QList<int> righeSelezionate() const;

    Ui::DialogCaratPiani* ui;
    MainWindow* m_win = nullptr;
    // Each row's identity, so that background choices follow their floor.
    int m_prossimoId = 0;

public:
    QList<CTipoLucRec*> lucidiLocal;
    QList<CTipoLucRec*> lucidiCacellati;
};

#endif // DIALOGCARATPIANI_H
