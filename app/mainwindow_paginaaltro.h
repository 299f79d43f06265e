// The further-parameters page of the properties panel: element code, IFC class and take-
// off fields.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Building data of the elements (mainwindow_paginaaltro.cpp, mainwindow_tipocomputazione.cpp)
    // The IFC class `st` to the elements the further-parameters page serves: the selected
    // ones of the kind of currentPanel, or that kind's default element.
    void updateClasseIFC(QString st);
    // The category and set combos refilled from listaCategorie and listaInsieme, so that
    // a row is a code; without running their handlers.
    void aggiornaMenuCategoria();
    void aggiornaMenuInsieme();
    // Every selected element, openings included, takes the take-off kind `tipo`.
    void modificaTipoComputazione(TipoComputazione tipo);

    // ---- Further-parameters page (mainwindow_paginaaltro.cpp) --------------------------
    // Each acts on the selected elements of the kind whose page the user came from
    // (currentPanel), or on that kind's default element with nothing selected; a field
    // acts only when its text was changed. No undo entry: a change marks the document.
    // The back button shows the page of that kind again.
    void on_toolButton_indietro_clicked();
    void on_lineEdit_codice_editingFinished();
    void on_lineEdit_classeifc_editingFinished();
    // The entry's IFC class goes into the class field and to the elements.
    void on_comboBox_3_currentIndexChanged(int index);
    void on_comboBox_computazione_currentIndexChanged(int index);
    void on_comboBox_categoria_currentIndexChanged(int index);
    void on_comboBox_insieme_currentIndexChanged(int index);
    void on_checkBox_obj_invisibile_stampa_clicked(bool checked);

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaPaginaAltro(); // mainwindow_paginaaltro.cpp
