// Construction and shutdown, window events, keys, the undo menu and the Escape flag.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Construction and shutdown, events, keys and undo menu ----------------------------
    // (mainwindow_costruzione.cpp, mainwindow_eventi.cpp)
    // Sets DARK_MODE_ENABLED from the desktop's palette (app/temascuro.h).
    void isDarkTheme();
    // The last-used folders file: read at start, written at quit.
    static QString percorsoCartelleUsate();
    CTipoAperturaRec* defaultOpening() const { return m_defaultOpening; }
    // The template of new stairs.
    CTipoScalaRec* defaultStairs() const { return m_defaultStair; }
    void setDefaultWall(CTipoMurRec* muro) { m_defaultWall = muro; }
    MyMarkerGraphicItem* puntoEnd() const { return m_puntoEnd; }
    bool view3dSopra() const { return m_view3dSopra; }
    void setView3dSopra(bool sopra) { m_view3dSopra = sopra; }
    bool view3dSotto() const { return m_view3dSotto; }
    void setView3dSotto(bool sotto) { m_view3dSotto = sotto; }
    // Shows page `index` of the properties panel.
    void setStackedWidget(int index);
    // Releases the selection and global-origin actions once the scene has done with them.
    void resetToolBar();
    // Drawing mode, with an empty selection; selection mode through the arrow button.
    void setDisegna();
    // Back to the tool in use before a temporary one, with the arrow's or the pen's cursor.
    void resetSceneMode();
    // Every element of every floor roto-translated, one "Roto-trasla disegno" entry.
    void rototraslaDisegno(QPointF centro, QPointF spostamento, qreal angolo, qreal scala);
    void setSeleziona();
    // Chooses line thickness `index` as if the user had picked it in the panel.
    void setSpessore(int index);
    // The modifiers held, as the key events that reached the window left them.
    bool controlPremuto() const { return m_ControlPremuto; }
    bool commandPremuto() const { return m_CommandPremuto; }
    bool optionPremuto() const { return m_OptionPremuto; }
    bool shiftPremuto() const { return m_ShiftPremuto; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A grip or an element is pressed, or let go: arcs and ellipses widen their bounds
    // while it is dragged, so the scene learns of it first. A press only arms the drag,
    // which starts at the press's first move (avviaTrascinamento): a click drags nothing,
    // and telling every curve of the drawing at its press and release cost more than the
    // click itself.
    void setMovingHandle(bool inMoto);
    void avviaTrascinamento();
    bool trascinamentoArmato() const { return m_trascinamentoArmato; }

    // ---- Quitting, undo menu and window size (mainwindow_costruzione.cpp, mainwindow_eventi.cpp)
    // The "Exit" action: closes the window, as its close button does.
    void quit();
    // On the application's aboutToQuit: stops the toolkits, writes the last-used folders.
    void quitMyApp();
    // The Undo and Redo entries follow the undo stack's texts.
    void updateUndoMenu(const QString& text);
    void updateRedoMenu(const QString& text);
    void on_actionAnnulla_triggered();
    void on_actionRipristina_triggered();
    // Covers the primary screen's available area, less the task bar's allowance.
    void on_actionMassimizza_triggered();
    void on_actionMinimizza_triggered();
    void on_actionNormale_triggered();

    // ---- Escape flag (mainwindow_escape.cpp) ----------------------------------------------
    // Set by Escape on the plan; long operations poll it between their steps.
    bool isEscapePressed() const { return m_isEscapePressed; }
    // Stores the flag, hides the measure label and puts the plan back in the drawing or
    // selection mode it is in.
    void setIsEscapePressed(bool premuto);

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaEventi(); // mainwindow_eventi.cpp
    // After an undo or a redo: the selection's status, menus and page as the step left them.
    void dopoAnnullaORipeti();
