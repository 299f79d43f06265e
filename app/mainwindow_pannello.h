// The properties panel's frame: selection classification, page switching and the ">"
// buttons of the pages.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Selection classification, kind filter and Edit-menu texts ----------------------
    // (mainwindow_verificaselezione.cpp, mainwindow_filtroselezione.cpp,
    // mainwindow_testimodifica.cpp)
    // Classifies the scene's selected main elements, shows the result in the status bar,
    // keeps it in m_statoSelezione and fits the Edit menu to it. A click (isSingleClick)
    // with one element selected also moves the scene's current point onto it. Grips are
    // never among the classified items, so consideraHandles changes nothing.
    TipoSelezioneMultipla verificaSelezione(bool isSingleClick, bool consideraHandles = false);
    // The classification of `lista` (main elements in their order) and its status text;
    // changes nothing.
    TipoSelezioneMultipla classificaSelezione(const QList<QGraphicsItem*>& lista, bool isSingleClick,
                                              QString& testo);
    // Names the selection's kind in the transform entries of the Edit menu and enables
    // the entries that make sense for it.
    void aggiustaMenu(TipoSelezioneMultipla stato);
    // Whether `item` may be selected now: never a frame or the position marker; anything
    // with Ctrl held or selezionaTutto on; nothing else while drawing; otherwise the kinds
    // of the first checked kind button of the palette.
    bool currentStateId(QGraphicsItem* item) const;
    // Widens the properties panel again when the splitter has squeezed it.
    void controlloLarghezzaPannello();
    // Fills the properties page of the element kind whose tool button is active again:
    // after an undo or redo changed what the page shows, or back in drawing mode.
    void refreshPanel();

    // ---- Properties-panel frame (mainwindow_verificaselezione.cpp) ----------------------
    // Each shows the further-parameters page; currentPanel keeps the kind it serves.
    void on_toolButton_altromuro_clicked();
    void on_toolButton_altrosegmento_clicked();
    void on_toolButton_altrocerchio_clicked();
    void on_toolButton_altroarco_clicked();
    void on_toolButton_altrorettangolo_clicked();
    void on_toolButton_altropunti_clicked();
    void on_toolButton_altroimmagini_clicked();
    void on_toolButton_altroscala_clicked();
    // Moving a splitter redraws the 3D view once.
    void on_splitter_2_splitterMoved(int pos, int index);
    // Return in a coordinate field applies it, as its button would.
    void on_lunghezza_returnPressed();
    void on_angolo_returnPressed();
    void on_dx_returnPressed();
    void on_dy_returnPressed();
    void on_dz_returnPressed();
    void on_xassolute_returnPressed();
    void on_yassolute_returnPressed();
    void on_zassolute_returnPressed();

    // The polygon page's further-parameters button (mainwindow_verificaselezione.cpp).
    void on_toolButton_altrospoligono_clicked();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaVerificaSelezione(); // mainwindow_verificaselezione.cpp
