// The segment page of the properties panel.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Segment page (mainwindow_paginasegmento.cpp) --------------------------------
    // A new length or angle replaces each selected segment by an edited copy, all in one
    // undo step; the end chooser says which end moves. A length of 0 or less is refused.
    void on_lineEdit_lunghezzasegmento_editingFinished();
    void on_lineEdit_angolosegmento_editingFinished();
    void on_comboBox_modificaestremo_activated(int indice);
    // Only a user's choice acts: the page's filling sets the rows without an edit.
    void on_comboBox_terminatore1_activated(int indice);
    void on_comboBox_terminatore2_activated(int indice);
    void on_lineEditDimensioneTerminatore_editingFinished();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaPaginaSegmento(); // mainwindow_paginasegmento.cpp
