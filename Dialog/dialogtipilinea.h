// The line-type editor: the user picks a type of the main window's table, sees its dash
// pattern as rows of drawn/gap lengths and as a drawn sample, edits the rows, renames,
// adds and deletes types. It works on a private copy of the table, which replaces the
// main window's only when the dialog is accepted.
#ifndef DIALOGTIPILINEA_H
#define DIALOGTIPILINEA_H

#include <QDialog>
#include <QVector>

#include "core/globaliunit.h"

class QTableWidgetItem;
class CTipoLinea;
class MainWindow;

namespace Ui {
class DialogTipiLinea;
}

class DialogTipiLinea : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window, whose table the dialog edits.
    explicit DialogTipiLinea(QWidget* parent);
    ~DialogTipiLinea() override;

    // Empties `copia` (its records are not freed: others may hold them) and fills it with
    // one new record, child of `padre`, per record of `originale`, name and pattern copied.
    static void copiaTipoLinea(const QVector<CTipoLinea*>& originale, QVector<CTipoLinea*>& copia, QObject* padre);

    // The private copy of the table, in the order the dialog shows it.
    const QVector<CTipoLinea*>& tipiLocali() const { return tipoLineaLocale; }
    // The pattern being edited, as the preview draws it.
    CTipoLinea* tipoInModifica() const { return tipoLineaCorrente; }

public Q_SLOTS:
    void on_comboTipoLinea_currentIndexChanged(int index);
    void on_aggiungiriga_clicked();
    void on_cancellariga_clicked();
    void on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_tableWidget_itemPressed(QTableWidgetItem* item);
    void on_modifica_clicked();
    void on_aggiungi_clicked();
    void on_cancella_clicked();
    void on_buttonBox_accepted();

private:
    // Shows type `indice` of the private list: name, rows, and a copy in the working type.
    void mostraTipo(int indice);
    // The grid's rows as a pattern, every cell read in the length unit shown; false (the
    // failing cell made current) when one does not read.
    bool leggiGriglia(QVector<qreal>& valori);
    // Makes the cell that failed current and opens it for editing.
    void tornaACellaErrata();
    void aggiornaAnteprima();
    QTableWidgetItem* cella(qreal valoreCm) const;

    Ui::DialogTipiLinea* ui;
    MainWindow* win;
    int mcurrentTipoLinea = 0;
    bool minputOK = true;
    int merrorRow = -1;
    int merrorColumn = -1;
    QVector<CTipoLinea*> tipoLineaLocale;
    CTipoLinea* tipoLineaCorrente = nullptr;
};

#endif // DIALOGTIPILINEA_H
