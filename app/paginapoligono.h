// The polygon, slab and roof page of the properties panel: the fields and most switches
// act on the selected polygons, or on the default polygon with none selected.
#ifndef PAGINAPOLIGONO_H
#define PAGINAPOLIGONO_H

#include "app/gestoreform.h"

#include <QList>
#include <QPointer>

class PaginaPoligono : public GestoreForm
{
    Q_OBJECT
public:
    explicit PaginaPoligono(MainWindow& finestra);

public Q_SLOTS:
    // The fields act on the selected polygons, or on the default polygon with none
    // selected, through one undoable command each; a thickness below 0 is refused.
    void on_lineEdit_spessoresolaio_editingFinished();
    // The elevation and the slope act on every confirmation, changed or not.
    void on_lineEdit_quotasolaio_editingFinished();
    // In degrees (-89 .. 89) with the degrees unit chosen, otherwise a percentage
    // (-1000 .. 1000); always handed on in degrees.
    void on_lineEdit_solaiopendenza_editingFinished();
    void on_radioButtongradi_clicked(bool scelto);
    void on_radioButton_percentuale_clicked(bool scelto);
    // Polygon, slab, roof: the user's choice changes the polygons; any change of the
    // entry, by code too, shows the page's controls of that kind.
    void on_comboBox_Poligono_activated(int indice);
    void on_comboBox_Poligono_currentIndexChanged(int indice);
    // Closed and open outlines, corner rounding, opaque background and the cadastral
    // category are set directly, without an undo entry.
    void on_toolButtonPoligonoChiuso_clicked();
    void on_toolButtonPoligonoAperto_clicked();
    void on_arrotondaCheckBox_clicked(bool arrotonda);
    // 0 .. 100 for a rounding coefficient of 0.5 .. 1.
    void on_arrotondaSlider_valueChanged(int valore);
    void on_checkBoxbordivisibili_clicked(bool visibili);
    void on_checkBox_sfondoopacopol_clicked(bool opaco);
    void on_checkBox_visualizzapoligoni_clicked(bool visibili);
    void on_comboBox_tipologia_currentIndexChanged(int indice);
    // The vertex order shifted by one place, one way or the other.
    void on_toolButtonscorrimeno_clicked();
    void on_toolButtonscorripiu_clicked();
    // A click on a slab part's box is one undo entry; its state change, which comes
    // first, shows the part at once (updateSlabUp/Mesh/Down, bound by the constructor).
    void on_checkBox_solaiosopra_clicked(bool visibile);
    void on_checkBox_solaiofianchi_clicked(bool visibile);
    void on_checkBox_solaiosotto_clicked(bool visibile);
    void updateSlabUp(int stato);
    void updateSlabMesh(int stato);
    void updateSlabDown(int stato);
    void on_comboBox_materialesolaiosopra_currentIndexChanged(int indice);
    void on_comboBox_materialesolaiofianchi_currentIndexChanged(int indice);
    void on_comboBox_solaiosotto_currentIndexChanged(int indice);
    void on_checkBox_solaiosmussa_clicked(bool smussa);
    void on_checkBox_complaneritavertici_clicked(bool complanare);
    // "Nessuna" or a build-up of the table; not undoable, but a build-up's thickness
    // becomes the slabs' thickness through the thickness field.
    void on_comboBox_stratigrafiasolai_activated(int indice);
    void on_pushButton_rigeneraMisure_clicked();

private:
    // Qt tells a slab part's box's state change before its click. The state change shows
    // the part at once and notes what it changed, with the state before; the click puts
    // that back first, so that its undo entry records the slabs as they were.
    struct ParteSolaioCambiata {
        QPointer<QObject> poligono;
        bool prima = false;
    };
    void mostraParteSolaio(int parte, int stato);
    void cliccaParteSolaio(int parte, bool visibile);
    void cambiaMaterialeSolaio(int parte, int indice);
    // Closed or open outlines for the selected polygons, or the default polygon.
    void chiudiPoligoni(bool chiuso);
    int m_parteSolaioCambiata = -1;
    QList<ParteSolaioCambiata> m_partiSolaioCambiate;
};

#endif // PAGINAPOLIGONO_H
