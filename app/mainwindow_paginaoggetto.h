// The 3D object page of the properties panel.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // The mesh page's ">" button shows the further parameters (mainwindow_verificaselezione.cpp).
    void on_toolButton_altromesh_clicked();

    // ---- 3D object page (mainwindow_paginaoggetto.cpp) ---------------------------------
    // Base, length and height (0.01 and up) and the proportion lock act on the selected
    // objects in one undo entry each. The elevation, the 3D visibility and the material
    // swap act on the selected objects directly and mark the document modified. The ">"
    // button shows the further parameters (mainwindow_verificaselezione.cpp).
    void on_toolButton_altrooggetto_clicked();
    void on_lineEditbase_editingFinished();
    void on_lineEditalunghezza_editingFinished();
    void on_lineEditaltezza_editingFinished();
    void on_CheckBoxCollegatiOggetto_clicked(bool collegati);
    void on_lineEditquota_editingFinished();
    void on_checkBox_visible_3D_clicked(bool visibile);
    void on_pushButton_modificamateriale_clicked();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaPaginaOggetto(); // mainwindow_paginaoggetto.cpp
