// The style tabs of the properties panel: colour, line type, thickness, fill and material.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- The inspector's style tabs (mainwindow_paginastile.cpp) ------------------------
    // A favourite colour or a colour from the chooser becomes the current line (area)
    // colour and is applied; a row past the table does nothing.
    void on_colori_activated(int index);
    void on_coloriAree_activated(int index);
    void on_sceltaColore_clicked();
    void on_sceltaColoreAree_clicked();
    // A thickness or line type: on the selection in one undo entry, else on the default
    // element of the tool in use.
    void on_spessori_activated(int index);
    void on_spessori_currentIndexChanged(int index);
    void on_tipilinea_activated(int index);
    void on_tipilinea_currentIndexChanged(int index);
    // The general material: the preview, then the selection's 3D elements in one undo
    // step, or with nothing selected the default element of the tool in use.
    void on_materiali_activated(int index);
    void on_materiali_currentIndexChanged(int index);
    void on_fillAree_clicked();
    void on_mostraMateriale_clicked();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaMateriali(); // mainwindow_materiali.cpp
    void collegaPaginaStile(); // mainwindow_paginastile.cpp
