// The point page of the properties panel.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Point page (mainwindow_paginapunto.cpp) --------------------------------------
    void on_comboBox_tipodipunto_currentIndexChanged(int indice);
    // Only the release of a drag acts: a value set from code or the keyboard does not.
    void on_horizontalSliderScala_sliderReleased();
    void on_checkBoxMostraALtezza_clicked(bool mostra);

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaPaginaPunto(); // mainwindow_paginapunto.cpp
