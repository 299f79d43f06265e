// The arc page of the properties panel.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Arc page (mainwindow_paginaarco.cpp) -----------------------------------------
    void on_toolButton_arcoaperto_clicked();
    void on_toolButton_arcoconsettore_clicked();
    // A radius of 0 or less is refused; angles within -400 .. 400 degrees.
    void on_raggioArco_editingFinished();
    void on_angoloIniziale_editingFinished();
    void on_angoloFinale_editingFinished();
    void on_checkBox_bordovisibileArco_clicked(bool visibile);
    void on_checkBox_sfondoopacoarco_clicked(bool opaco);

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaPaginaArco(); // mainwindow_paginaarco.cpp
