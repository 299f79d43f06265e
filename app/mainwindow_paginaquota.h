// The dimension page of the properties panel.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Dimension page (mainwindow_paginaquota.cpp) -------------------------------------
    // With dimensions selected each edit is one undo entry; with nothing selected the
    // default dimension takes the value directly. A cancelled font chooser changes nothing.
    void on_fontquote_clicked();
    void on_radioButtonNessuno_clicked();
    void on_radioButton5_clicked();
    void on_radioButton10_clicked();
    // A marker size of 0 or less is refused.
    void on_lineEditDimensioneMarket_editingFinished();
    void on_lineEditDistanzaTesto_editingFinished();
    void on_markercomboBox_currentIndexChanged(int indice);
    void on_checkBoxFondo_clicked(bool opaco);

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaPaginaQuota(); // mainwindow_paginaquota.cpp
