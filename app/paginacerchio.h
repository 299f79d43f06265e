// The circle page of the properties panel: each field acts on the selected circles, or on
// the default circle that new circles copy when none is selected.
#ifndef PAGINACERCHIO_H
#define PAGINACERCHIO_H

#include "app/gestoreform.h"

class PaginaCerchio : public GestoreForm
{
    Q_OBJECT
public:
    explicit PaginaCerchio(MainWindow& finestra);

public Q_SLOTS:
    // Each field acts when its text was changed: on the selected circles, or on the
    // default circle with none selected; a radius of 0 or less is refused.
    void on_lineEditRaggioX_editingFinished();
    void on_lineEditRaggioY_editingFinished();
    void on_lineEditQuotaC_editingFinished();
    void on_lineEditAltezzaC_editingFinished();
    void on_checkBoxCollegati_clicked(bool collegati);
    // Circle, cylinder, cone.
    void on_comboBox_currentIndexChanged(int indice);
    void on_comboBoxMaterialeC_currentIndexChanged(int indice);
    void on_checkBox_sfondoopacocerchio_clicked(bool opaco);
    void on_checkBox_bordovisibileCerchio_clicked(bool visibile);
    void on_checkBox_smussa_cilindro_stateChanged(int stato);
};

#endif // PAGINACERCHIO_H
