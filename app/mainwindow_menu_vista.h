// The Vista menu and the view, display and tool-shortcut commands.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Zoom commands (mainwindow_zoom.cpp) -----------------------------------------------
    // Natural scale: one drawing centimetre at the natural-scale denominator.
    void on_actionScala_Naturale_triggered();
    // The plan shows the whole working area.
    void on_actionZoom_area_disegno_triggered();

    // The view fits the selected items' united bounds (mainwindow_zoom.cpp).
    void on_actionZoom_su_selezione_triggered();

    // ---- Tool and view commands (mainwindow_comandistrumenti.cpp, mainwindow_vistavettoriale.cpp)
    // The selected segment's or wall's angle becomes the drafting machine's user angle.
    void on_actionAcquisisci_angolo_triggered();
    // The Parametri menu's solids: the kind's tool, then the solid on the kind's page.
    void on_actionCilindro_triggered();
    void on_actionCono_triggered();
    void on_actionParallelepipedo_triggered();
    void on_actionPiramide_triggered();
    // The standard layout on the primary screen: see posizioneStandard.
    void on_actionPosizione_standard_triggered();
    // The hidden-line view's strip: refresh, section from a segment, copy onto the plan
    // (also as the 3D view's raster followed by the vector lines), options.
    void on_toolButton_RefreshVR_clicked();
    void on_toolButton_Section_clicked();
    void on_comboBox_copyVrToPlane_activated(int indice);
    void on_actionRaster_vettoriale_triggered();
    void on_toolButton_opzioni_clicked();
    // Docks and the main tool bar back in the window, which goes to the top left corner
    // as wide as `disponibile` and as high as it less the room the system keeps off the
    // full `schermo` once more.
    void posizioneStandard(const QRect& schermo, const QRect& disponibile);
    // ---- View, display and tool-shortcut commands (mainwindow_zoom.cpp, mainwindow_finestra3d.cpp,
    // mainwindow_visualizzazione.cpp, mainwindow_comandimenu.cpp) -----------------------------
    // Zoom by 2 and by 0.5, so that one undoes the other exactly.
    void on_actionZoomPiu_triggered();
    void on_actionZoomMeno_triggered();
    // The view shows every visible element of the visible floors (the working area when
    // there is none) and scrolls over the working area and the drawing, 10 % beyond.
    void on_actionFitAll_triggered();
    void on_actionScala_Auromatica_triggered();
    void on_actionCentra_qui_triggered();
    // (The 3D dock's action on_actionVista_tridimensionale_triggered is a slot: see mainwindow.h.)
    void on_actionShow_Pgre3D_boxes_triggered();
    void on_actionmostraAssi_triggered(bool checked);
    void on_actionSetMinimumRendedSize_1_triggered();
    void on_actionPiccola_triggered();
    // "Clean": the terminators that no segment owns are deleted.
    void on_actionOgre3D_triggered();
    // The Parametri entries that click a palette kind and then choose its variant.
    void on_actionSolai_triggered();
    void on_actionTetti_triggered();
    void on_actionPorte_triggered();
    void on_actionFinestre_triggered();
    // The bucket tool by the preference, with nothing selected.
    void on_actionEsegui_Secchiello_triggered();
    // "Vista tridimensionale" checked exactly when the 3D dock is shown, or will be when
    // the window shows.
    void allineaComandoVista3D();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaComandiStrumenti(); // mainwindow_comandistrumenti.cpp
    void collegaCopiaVr(); // mainwindow_copiavr.cpp
    void collegaFinestra3d(); // mainwindow_finestra3d.cpp
    void collegaSezioneVr(); // mainwindow_sezionevr.cpp
    void collegaVistaVettoriale(); // mainwindow_vistavettoriale.cpp
    void collegaVisualizzazione(); // mainwindow_visualizzazione.cpp
    void collegaZoom(); // mainwindow_zoom.cpp
