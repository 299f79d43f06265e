// Menu commands whose work this version has, most of them in the Parametri menu: display
// switches and the kinds the selection takes.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Menu commands whose work this version has (mainwindow_comandimenu.cpp) -------
    // The commands it does not have say so: see collegaComandiNonDisponibili.
    void on_actionSpessori_triggered();
    void on_actionQt_triggered();
    void on_actionSblocca_tutto_triggered();
    // Display and selection switches: each takes the action's check state.
    void on_actionMouse_con_assi_triggered(bool checked);
    void on_actionAsse_muri_triggered(bool checked);
    void on_actionMostra_pos_toggled(bool checked);
    void on_actionDeformazione_assiale_triggered(bool checked);
    void on_actionElementi_intersecati_triggered(bool checked);
    void on_actionSenza_maniglie_triggered(bool checked);
    // The Parametri menu chooses a kind of the palette, as its button does.
    void on_actionSegmenti_triggered();
    void on_actionArchi_triggered();
    void on_actionCerrchi_triggered();
    void on_actionRettangoli_triggered();
    void on_actionSpezzate_triggered();
    void on_actionTesti_triggered();
    void on_actionImmagini_triggered();
    void on_actionOggetti_triggered();
    void on_actionMesh_e_TriMesh_triggered();
    void on_actionNuvole_di_punti_triggered();
    void on_actionDWG_DXF_PDF_triggered();
    void on_actionQuote_automatiche_triggered();
    void on_actionMuri_triggered();
    void on_actionScale_triggered();
    void on_actionMarker_triggered();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaComandiMenu(); // mainwindow_comandimenu.cpp
