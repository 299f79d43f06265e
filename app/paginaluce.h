// The light page of the properties panel. Sliders and dials: the press makes the edit's
// command, each value shows on the selected lights at once, the release records it: one
// drag is one undo entry. Keys and the wheel change the lights without one. The ambient
// light slider of the camera page is served here too.
#ifndef PAGINALUCE_H
#define PAGINALUCE_H

#include "app/gestoreform.h"

class PaginaLuce : public GestoreForm
{
    Q_OBJECT
public:
    explicit PaginaLuce(MainWindow& finestra);

public Q_SLOTS:
    void on_dial_direzioneLuceorizzontale_3_sliderPressed();
    void on_dial_direzioneLuceorizzontale_3_valueChanged(int valore);
    void on_dial_direzioneLuceorizzontale_3_sliderReleased();
    void on_dial_direzioneLuceVerticale_3_sliderPressed();
    void on_dial_direzioneLuceVerticale_3_valueChanged(int valore);
    void on_dial_direzioneLuceVerticale_3_sliderReleased();
    void on_horizontalSlider_angoloSpot_3_sliderPressed();
    void on_horizontalSlider_angoloSpot_3_valueChanged(int valore);
    void on_horizontalSlider_angoloSpot_3_sliderReleased();
    void on_horizontalSlider_angoloSpot_Esterno_sliderPressed();
    void on_horizontalSlider_angoloSpot_Esterno_valueChanged(int valore);
    void on_horizontalSlider_angoloSpot_Esterno_sliderReleased();
    void on_horizontalSliderLuce_4_sliderPressed();
    void on_horizontalSliderLuce_4_valueChanged(int valore);
    void on_horizontalSliderLuce_4_sliderReleased();
    void on_horizontalSlider_attCostante_sliderPressed();
    void on_horizontalSlider_attCostante_valueChanged(int valore);
    void on_horizontalSlider_attCostante_sliderReleased();
    void on_horizontalSlider_AttLineare_sliderPressed();
    void on_horizontalSlider_AttLineare_valueChanged(int valore);
    void on_horizontalSlider_AttLineare_sliderReleased();
    void on_horizontalSlider_AttQuadratica_sliderPressed();
    void on_horizontalSlider_AttQuadratica_valueChanged(int valore);
    void on_horizontalSlider_AttQuadratica_sliderReleased();
    // Angle fields: an empty field changes nothing; a valid angle is one undo entry and
    // moves its dial or slider.
    void on_lineEdit_direzioneLuceOrizzontale_3_editingFinished();
    void on_lineEdit_direzioneLuceVerticale_3_editingFinished();
    void on_lineEdit_angoloSpot_3_editingFinished();
    void on_lineEdit_angoloSpot_Esterno_editingFinished();
    // Position: scene x, the plan's y upwards, the light's height.
    void on_lineEdit_x_editingFinished();
    void on_lineEdit_y_editingFinished();
    void on_lineEdit_z_editingFinished();
    void on_pushButton_Coloreluce_4_clicked();
    // The groups of the chosen kind are shown, then the kind is changed.
    void on_comboBox_tipodiluce_currentIndexChanged(int indice);
    void on_checkBox_luceaccesa_clicked(bool accesa);
    // The sun dialogs, not available yet.
    void on_pushButton_crealuce_clicked();
    void on_pushButton_animazioneluce_clicked();
    // The ambient light's intensity (slider / 100) in the 3D scene; no undo entry.
    void on_horizontalSlider_IntensitaLuceAmbiene_valueChanged(int valore);

private:
    // The sliders and dials of the page, in the order the helpers number them.
    enum CursoreLuce : int {
        kCursoreOrizzontale, kCursoreVerticale, kCursoreAngoloSpot, kCursoreAngoloSpotEsterno,
        kCursoreIntensita, kCursoreAttCostante, kCursoreAttLineare, kCursoreAttQuadratica,
    };
    // A press is seen before the dial applies the value under the pointer, so that the
    // command records the lights as they were.
    void osservaPressioni();
    void premiCursoreLuce(CursoreLuce cursore);
    void muoviCursoreLuce(CursoreLuce cursore, int valore);
    void rilasciaCursoreLuce(CursoreLuce cursore);
    // Drops the pending command of a press that started no drag.
    void scartaComandoCursoreLuce();
    // The cursor whose command is pending in the window's changeUndoAction, or -1.
    int m_cursoreLuceInCorso = -1;
};

#endif // PAGINALUCE_H
