// The stairs page of the properties panel: each field acts on the selected stairs, or on
// the default stair that new stairs copy when none is selected.
#ifndef PAGINASCALA_H
#define PAGINASCALA_H

#include "app/gestoreform.h"

class PaginaScala : public GestoreForm
{
    Q_OBJECT
public:
    explicit PaginaScala(MainWindow& finestra);

public Q_SLOTS:
    // Each field acts when its text was changed: on the selected stairs, or on the
    // default stair with none selected, in one undo entry; the counts take whole numbers.
    void on_lineEdit_quotainiziale_editingFinished();
    void on_lineEdit_pedata_editingFinished();
    void on_lineEdit_numeropedate_editingFinished();
    void on_lineEdit_pedatevisibili_editingFinished();
    void on_lineEdit_dislivello_editingFinished();
    void on_lineEdit_alzata_editingFinished();
    void on_lineEdit_spessoresoletta_editingFinished();
    void on_lineEdit_largezza_editingFinished();
    void on_lineEdit_pianerottoloiniziale_editingFinished();
    void on_lineEdit_pianerottolofine_editingFinished();
    void on_lineEdit_spessorepedata_editingFinished();
    void on_lineEdit_aggettopedata_editingFinished();
    // No winder, winder on the left, on the right.
    void on_comboBox_ventaglioiniziale_currentIndexChanged(int indice);
    void on_comboBox_ventagliofinale_currentIndexChanged(int indice);
    void on_checkBox_mostrafreccia_clicked(bool mostra);
    void on_checkBox_mostrastruttura_clicked(bool mostra);
    // Treads, risers, sides, underside: the row is the material table's index.
    void on_comboBox_materialepedate_currentIndexChanged(int indice);
    void on_comboBox_materialealzate_currentIndexChanged(int indice);
    void on_comboBox_materialefianchi_currentIndexChanged(int indice);
    void on_comboBox_materialeinferiore_currentIndexChanged(int indice);
};

#endif // PAGINASCALA_H
