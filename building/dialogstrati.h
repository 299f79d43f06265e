// The layer table: the program's catalogue of material layers edited in a ten-column table
// (the working copy), applied to the main window's list at OK or Save, exchanged with
// ".stra" files and kept as the user's default layer file.
#ifndef DIALOGSTRATI_H
#define DIALOGSTRATI_H

#include <QDialog>

class CtipoStrato;
class MainWindow;
class QAbstractButton;
class QTableWidget;
class QTableWidgetItem;

class DialogStrati : public QDialog
{
    Q_OBJECT

public:
    enum Colonna { kColNome, kColMateriale, kColColore, kColRetino, kColSpessore, kColCodice, kColComputazione,
                   kColCategoria, kColInsieme, kColStrutturale, kNumColonne };

    explicit DialogStrati(MainWindow* parent);

    void initTable();
    // Rebuilds the window's layer list from the table; false, with nothing changed, while a
    // thickness does not parse.
    bool accettaTabella();
    QTableWidget* tabella() const { return tableWidgetStrati; }

    // ---- the layer row, shared with the stratigraphy editor --------------------------
    // Thicknesses accepted by the table's check.
    static constexpr qreal kLimiteSpessore = 1e99;
    // Headers and column widths of a layer table.
    static void preparaTabella(QTableWidget* tabella);
    // Appends a row filled from `strato` (none: the new-row defaults); the name cell keeps
    // `strato` as the layer it edits when `collega` is set.
    static void aggiungiRiga(QTableWidget* tabella, MainWindow* win, CtipoStrato* strato, bool collega);
    // Writes row `riga` into `strato`, the structural flag when `strutturale` is set;
    // false when its thickness does not parse (nothing written then).
    static bool leggiRiga(QTableWidget* tabella, MainWindow* win, int riga, CtipoStrato* strato, bool strutturale);
    static CtipoStrato* stratoDellaRiga(QTableWidget* tabella, int riga);
    // The records of `strati`, in order, as a layer exchange file; false when it could not
    // be written (the file that was there stays).
    static bool scriviFileStrati(const QString& file, MainWindow* win, const QList<CtipoStrato*>& strati,
                                 QString& errore);
    // The layers of a layer exchange file, new objects owned by the caller; on a damaged
    // file nothing is returned and the window's tables are as they were.
    static QList<CtipoStrato*> leggiFileStrati(const QString& file, MainWindow* win, QString& errore);

private slots:
    void on_pushButtonAggiungi_clicked();
    void on_pushButtonCancella_clicked();
    void on_pushButton_esporta_clicked();
    void on_pushButton_importa_clicked();
    void on_buttonBox_clicked(QAbstractButton* button);
    void myCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void myItemPressed(QTableWidgetItem* item);

private:
    QList<int> righeSelezionate() const;
    void tornaAllErrore();

    MainWindow* win = nullptr;
    QTableWidget* tableWidgetStrati = nullptr;
    bool minputOK = true;
    int merrorRow = -1;
    int merrorColumn = -1;
};

#endif // DIALOGSTRATI_H
