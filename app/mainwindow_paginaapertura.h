// The opening page of the properties panel.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- The opening page (mainwindow_paginaapertura.cpp) ----------------------------------
    // Each field acts on the selected openings, or on the default opening with none
    // selected; the placement combo sets how new doors and windows are placed.
    void on_toolButton_altroaperture_clicked();
    void on_comboBox_porta_fin_currentIndexChanged(int index);
    void on_lineEdit_altezza_apertura_editingFinished();
    void on_lineEdit_soglia_apertura_editingFinished();
    void on_comboBox_2_activated(int index);
    void on_lineEdit_larghezza_apertura_editingFinished();
    void on_lineEdit_distanza_estremo_1_editingFinished();
    void on_comboBox_tipo_aperture_currentIndexChanged(int index);
    void on_checkBox_Mazzette_semplificate_clicked(bool checked);
    void on_lineEdit_spessDav_editingFinished();
    void on_lineEdit_dimMazL_editingFinished();
    void on_lineEdit_dimMazR_editingFinished();
    void on_lineEdit_ampMazL_editingFinished();
    void on_lineEdit_ampMazR_editingFinished();
    void on_pushButton_invertiEsternoInterno_clicked();
    void on_comboBox_geometria_aperture_currentIndexChanged(int index);
    void on_lineEdit_Apertura_Freccia_editingFinished();
    void on_toolButton_parametrico_clicked();
    void on_toolButton_applicaInfisso_clicked();
    void on_checkBox_Apertura_visibile_clicked(bool checked);
    void on_comboBox_Apertura_mat_esterno_currentIndexChanged(int index);
    void on_comboBox_Apertura_mat_interno_currentIndexChanged(int index);
    void on_pushButton_staccainfisso_clicked();

    // Rebuilds every selected opening through its wall at `value` cm wide (delete and add
    // on the undo stack, frame carried over); an opening that would not fit is left as it
    // is. Below 0.01 each keeps its width and has its inside and outside swapped.
    void updateOpeningLarg(qreal value);
    // Every selected opening to the middle of its wall, when it fits there, in one undo
    // entry "Posizione Aperture".
    void centraApertura();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaPaginaApertura(); // mainwindow_paginaapertura.cpp
