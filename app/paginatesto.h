// The text page of the properties panel: font, size, style, alignment and angle of the
// selected texts, or of the default text that new texts copy when none is selected.
#ifndef PAGINATESTO_H
#define PAGINATESTO_H

#include "app/gestoreform.h"

class QFont;

class PaginaTesto : public GestoreForm
{
    Q_OBJECT
public:
    explicit PaginaTesto(MainWindow& finestra);

public Q_SLOTS:
    // The font, its family and its size are undoable; the style switches, the alignment,
    // the angle and the size buttons act at once and mark the document modified. With no
    // text selected they change the default text, the size buttons excepted.
    void on_font_clicked();
    void on_fontComboBox_currentFontChanged(const QFont& famiglia);
    // A size of 0 or less is refused.
    void on_lineEdit_textsize_editingFinished();
    void on_angoloTesto_editingFinished();
    void on_checkBoxgrassetto_clicked(bool grassetto);
    void on_checkBoxitalico_clicked(bool italico);
    void on_checkBoxsottolineato_clicked(bool sottolineato);
    void on_checkBoxbarrato_clicked(bool barrato);
    void on_checkBoxsfondo_clicked(bool sfondo);
    void on_radioButtonSinistra_clicked();
    void on_radioButtonCentrato_clicked();
    void on_radioButtonDestra_clicked();
    void on_inclinazionecomboBox_currentIndexChanged(int indice);
    void on_comboBoxWeight_currentIndexChanged(int indice);
    void on_stretchcomboBox_currentIndexChanged(int indice);
    // One point more or less for every selected text; nothing without a selection.
    void on_pushButton_aumentatesto_clicked();
    void on_pushButton_diminuiscitesto_clicked();
};

#endif // PAGINATESTO_H
