// Commands of the later subsystems: take-off, print layouts, floors table, point clouds,
// updating.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Commands of the later subsystems; each file below holds one group.
    // Quantity take-off, R.A.I., categories, sets, layers, stratigraphies, information,
    // parametric selection, material replacement (mainwindow_comandicomputo.cpp).
    void on_actionGenera_computoi_triggered();
    void on_actionVerifica_RAI_triggered();
    void on_actionCategoria_triggered();
    void on_actioninsieme_triggered();
    void on_actionStrati_triggered();
    void on_actionStratigrafie_triggered();
    void on_actionInformazioni_triggered();
    void on_actionSelezione_parametrica_triggered();
    void on_action_cambiamateriale_triggered();
    // Print layouts (mainwindow_stampa.cpp).
    void on_actionStampa_triggered();
    // Floors table, units, scale, overlay floor (mainwindow_comandipiani.cpp).
    void on_actionPiani_triggered();
    void on_actionUnit_di_misura_triggered();
    void on_actionImposta_Scala_triggered();
    void on_actionGenera_Stato_Sovrapposto_triggered();
    // Point clouds and their tools (mainwindow_comandinuvole.cpp).
    void on_actionNuvola_di_Punti_triggered();
    void on_actionImmagine_da_Cloud_triggered();
    // "Stacca infisso" (named after the form's action): the frame objects of the selected
    // fixtures detached, as the opening page's button does (mainwindow_infissi.cpp).
    void on_actionIsoipse_triggered();
    void on_actionCloud_isoispe_triggered();
    void on_actionSuperficie_da_Cloud_triggered();
    void on_actionGeolento_triggered();
    void on_actionNubilodir_triggered();
    // Updating the program (mainwindow_aggiornamento.cpp).
    void on_actionAggiornamento_veloce_triggered();

    // Starts Updater from the program folder; false, after telling the user, when it
    // cannot be started (mainwindow_aggiornamento.cpp).
    bool launchUpdater();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaAggiornamento(); // mainwindow_aggiornamento.cpp
    void collegaComandiComputo(); // mainwindow_comandicomputo.cpp
    void collegaComandiNuvole(); // mainwindow_comandinuvole.cpp
    void collegaComandiPiani(); // mainwindow_comandipiani.cpp
    void collegaStampa(); // mainwindow_stampa.cpp
