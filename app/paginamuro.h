// The wall page of the properties panel: each field acts on the selected walls or, with
// nothing selected, on the default wall that new walls copy (paginamuro.cpp); the length
// and angle fields give each selected wall an edited copy (paginamuro_asse.cpp).
#ifndef PAGINAMURO_H
#define PAGINAMURO_H

#include "app/gestoreform.h"

class CTipoMurRec;
class QLineEdit;

class PaginaMuro : public GestoreForm
{
    Q_OBJECT
public:
    explicit PaginaMuro(MainWindow& finestra);
    // The page shows the selected walls, or the default wall.
    void aggiornaPaginaMuro();

public Q_SLOTS:
    // Numeric fields act on editingFinished, only when modified and valid; with nothing
    // selected they change the default wall.
    void on_lineEdit_altezzaMuro_1_editingFinished();
    void on_lineEdit_altezzaMuro_2_editingFinished();
    void on_lineEdit_quotaMuro_1_editingFinished();
    void on_lineEdit_quotaMuro_2_editingFinished();
    void on_lineEdit_distMaxIntersezione_1_editingFinished();
    void on_lineEdit_distMaxIntersezione_2_editingFinished();
    void on_lineEdit_distMaxAggancio_1_editingFinished();
    void on_lineEdit_distMaxAggancio_2_editingFinished();
    void on_pushButton_Forza_Fusione_1_clicked();
    void on_pushButton_Forza_Fusione_2_clicked();
    void on_lineEdit_spessoreMuro_editingFinished();
    void on_checkBox_muro_alto_clicked(bool alto);
    void on_comboBox_spessoreMuro_currentIndexChanged(int indice);
    void on_comboBox_materialeMuroEsterno_currentIndexChanged(int indice);
    void on_comboBox_materialeMuroSopra_currentIndexChanged(int indice);
    void on_comboBox_materialeMuroInterno_currentIndexChanged(int indice);
    void on_comboBox_materialeMuroSotto_currentIndexChanged(int indice);
    void on_comboBox_materialeMuroEstremi_currentIndexChanged(int indice);
    // Face visibility is set directly, without an undo entry.
    void on_checkBox_vis_esterno_clicked(bool visibile);
    void on_checkBox_vis_sopra_clicked(bool visibile);
    void on_checkBox_vis_interno_clicked(bool visibile);
    void on_checkBox_vis_sotto_clicked(bool visibile);
    void on_checkBox_vis_ext1_clicked(bool visibile);
    void on_checkBox_vis_ext2_clicked(bool visibile);
    void on_comboBox_stratigrafiamuro_activated(int indice);
    void on_comboBox_internostratigrafia_activated(int indice);
    void on_pushButton_invertimuro_clicked();
    void on_comboBox_estremodamodificare_activated(int indice);
    void on_lineEdit_lunghezzamuro_editingFinished();
    void on_lineEdit_angolomuro_editingFinished();

private:
    // The field's length in centimetres, when it is filled, modified and within
    // [minimo, 1e99]; the formatter tells the user what is wrong otherwise.
    bool leggiCampoMuro(QLineEdit* campo, qreal minimo, qreal& valore);
    // True while anything is selected, or walls are selected in the scene.
    bool selezioneMuriAttiva();
    // The snap distance of end `estremo` of the selected walls, which are replaced and
    // joined again in one undo step.
    void cambiaAggancioMuri(short estremo, qreal distanza);
    // Material `indice` of the table to face slot `slot` of the selected walls (the
    // default wall with none selected), undoably.
    void cambiaMaterialeMuro(int slot, int indice);
    // One face's visibility of the selected walls (the default wall with none selected).
    void cambiaVisibilitaMuro(void (*imposta)(CTipoMurRec&, bool), bool visibile);
};

#endif // PAGINAMURO_H
