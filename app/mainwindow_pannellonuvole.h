// The point-cloud page of the properties panel and its groups page.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- The point-cloud page (mainwindow_pannellonuvole.cpp) ----------------------------
    // Section height and thickness: a drag is one undo entry, pushed at the release;
    // a typed value is one entry.
    void on_horizontalSlider_quotasezione_sliderPressed();
    void on_horizontalSlider_quotasezione_valueChanged(int value);
    void on_horizontalSlider_quotasezione_sliderReleased();
    void on_lineEdit_quotasezione_editingFinished();
    void on_horizontalSlider_spessoresezione_sliderPressed();
    void on_horizontalSlider_spessoresezione_valueChanged(int value);
    void on_horizontalSlider_spessoresezione_sliderReleased();
    void on_lineEdit_spessoresezione_editingFinished();
    void on_lineEdit_quotariferimento_editingFinished();
    void on_checkBox_abilitasezione_clicked(bool checked);
    void on_checkBox_abilitasezione3D_clicked(bool checked);
    void on_checkBox_3dView_clicked(bool checked);
    void on_checkBox_3dView_sotto_clicked(bool checked);
    void on_pushButton_coloresezione_clicked();
    void on_pushButton_coloresezione_pianta_clicked();
    void on_checkBox_coloreinpianta_clicked(bool checked);
    // The dials show the angle while turned; the clouds turn at the release.
    void on_dial_cloud_rotX_valueChanged(int value);
    void on_dial_cloud_rotY_valueChanged(int value);
    void on_dial_cloud_rotZ_valueChanged(int value);
    void on_dial_cloud_rotX_sliderReleased();
    void on_dial_cloud_rotY_sliderReleased();
    void on_dial_cloud_rotZ_sliderReleased();
    void on_lineEdit_cloud_rotX_editingFinished();
    void on_lineEdit_cloud_rotY_editingFinished();
    void on_lineEdit_cloud_rotZ_editingFinished();
    void on_doubleSpinBox_dimensionepunti_valueChanged(double value);
    void on_toolButton_altrosegmento_2_clicked();
    void on_toolButton_puntioggetto_clicked();
    void on_toolButton_poligonicloud_clicked();
    void on_toolButton_immaginecloud_clicked();
    // ---- The point-cloud groups page (mainwindow_pannellonuvole_gruppi.cpp) -------------
    // Not undoable; each change marks the document modified.
    void on_toolButton_indietro_2_clicked();
    void on_tableWidget_cloud_itemSelectionChanged();
    void on_pushButton_tuttivisibili_cloud_clicked();
    void on_pushButton_tuttiinvisibili_cloud_clicked();
    void on_pushButton_aggiornalayers_cloud_clicked();
    void on_pushButton_unisci_clicked();
    void on_pushButton_nuovanuvola_clicked();
    void on_pushButton_cancellagruppi_clicked();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaPannelloNuvole(); // mainwindow_pannellonuvole.cpp
    void collegaPannelloNuvoleGruppi(); // mainwindow_pannellonuvole_gruppi.cpp
