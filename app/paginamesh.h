// The mesh page of the properties panel: height, slope, edges, lattice, bevel, mapping
// and material of the selected meshes, or of the default mesh when none is selected.
#ifndef PAGINAMESH_H
#define PAGINAMESH_H

#include "app/gestoreform.h"

class PaginaMesh : public GestoreForm
{
    Q_OBJECT
public:
    explicit PaginaMesh(MainWindow& finestra);

public Q_SLOTS:
    // Height, slope, edges, lattice, bevel, mapping and material act on the selected
    // meshes in one undo entry each, or on the default mesh with none selected. The slope
    // is typed in degrees (-89 .. 89) or, while the percent unit is on, in percent
    // (-99 .. 99); like the height it acts only on a changed text. The slope units, the columns and the rows (1 .. 3000) set the default
    // mesh only, with no undo entry: they mark the document modified. The ">" button
    // shows the further parameters (mainwindow_verificaselezione.cpp).
    void on_lineEdit_quotamesh_editingFinished();
    void on_lineEdit_meshpendenza_editingFinished();
    void on_radioButtongradimesh_clicked();
    void on_radioButton_percentualemesh_clicked();
    void on_lineEdit_numerocolonnemesh_editingFinished();
    void on_lineEdit_numerorighemesh_editingFinished();
    void on_checkBox_meshbordivisibili_clicked(bool visibili);
    void on_checkBox_reticolovisibile_clicked(bool visibile);
    void on_checkBox_meshsmussa_clicked(bool smussa);
    void on_comboBox_mappaturamesh_currentIndexChanged(int indice);
    void on_comboBox_materialemesh_currentIndexChanged(int indice);
};

#endif // PAGINAMESH_H
