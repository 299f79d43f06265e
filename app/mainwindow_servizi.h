// Window services: the autosave reminder, the tracing menu, the window layout.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
private:
    // ---- Autosave reminder, tracing menu and window services ---------------------------
    // (mainwindow_salvataggioautomatico.cpp, mainwindow_tecnigrafo.cpp, mainwindow_servizi.cpp)
public:
    // The autosave interval in minutes; a running timer keeps its interval until re-armed.
    int minuteSave() const { return m_minuteSave; }
    void setMinuteSave(int minuti) { m_minuteSave = minuti; }
    // A non-zero `minute` runs the reminder every minuteSave() minutes while autosave is
    // on and the interval is above 0; otherwise the reminder stops.
    void setTimerSave(int minute);
    // The tracing menu from angoliPreferiti: "Libero", one entry per angle, "Scegli...".
    void aggiornaMenuAngoliTecnigrafo();
    // The view actions of the top bar ticked from the parameter records.
    void initTopBar();
    // Repaints the whole plan, every layer.
    void invalidateScene();
    // The keyboard goes back to the plan view.
    void setFocusKeyboard();
    // Every reference to `mat` in the scene's elements (deleted ones too: undo brings them
    // back) and in the templates becomes "no material"; nothing is freed.
    void testMaterialAllEntities(CTipoMateriale* mat);
    // Elevation and rotation of the point clouds chosen; false when there is none to change.
    bool updateQuotaCloud(qreal quota);
    bool updateRotazioneCloud(qreal angolo, int tipoRotazione);

    // A choice of the tracing menu: the free angle, a favourite angle or another one.
    void actionReaction(QAction* action);
    // The panels and the dock and window layout of statoFinestre and statoGeometria;
    // the first call from a document load is the last one that acts.
    void setupWindows(bool daLoad = false);
    // "Immagine da selezione": the selection as a new image element (mainwindow_immaginedaselezione.cpp).
    void on_actionImmagine_da_selezione_triggered();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaImmagineDaSelezione(); // mainwindow_immaginedaselezione.cpp
