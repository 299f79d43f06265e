// The Opzioni menu: the take-off type and the preferences.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Take-off menu (mainwindow_tipocomputazione.cpp) --------------------------------
    void on_actionIngora_triggered();
    void on_actionNumero_triggered();
    void on_actionLughezza_triggered();
    void on_actionPerimetro_triggered();
    void on_actionUna_superficie_triggered();
    void on_actionSuperficie_impronta_triggered();
    void on_actionSuperficie_inferiore_triggered();
    void on_actionsuperficie_superiore_triggered();
    void on_actionSuperficie_superiore_triggered();
    void on_actionSuperficie_fianchi_triggered();
    void on_actionSuperficie_totale_triggered();
    void on_actionVolume_triggered();
    void on_actionContenuto_triggered();

    // ---- Preferences (mainwindow_preferenze.cpp) -------------------------------------------
    // The properties panel and the drawing view in the central splitter, the panel on the
    // side posizionePannelloElementi names (0: left).
    void disponiPannelloElementi();
    // "Preferenze Tavem.Cad...": the preferences dialog; accepted, the panel takes its side.
    void on_actionPreferenze_triggered();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaPreferenze(); // mainwindow_preferenze.cpp
    void collegaTipoComputazione(); // mainwindow_tipocomputazione.cpp
