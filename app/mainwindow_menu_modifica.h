// The Modifica menu: clipboard, selection commands, duplicate and process, group and
// separate, copied properties, extended selection.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Duplicate and process (mainwindow_duplica.cpp) ---------------------------------
    // Adds copies of the selection on `lucDest`, moved by the offsets, nRipetiOffset
    // times over (each pass copies the last one's copies) in one undo macro "Duplica";
    // the last pass stays selected. False, with nothing recorded, when nothing was copied.
    bool duplicaSelToLuc(CTipoLucRec* lucDest);
    // Moves the selection onto `lucDest` by nRipetiOffset times the offsets, as deletion of
    // the sources and moved copies in one undo macro "Elabora"; false with the offsets off
    // or nothing to move.
    bool elaboraSelToLuc(CTipoLucRec* lucDest);
    // What a duplicate starts from: the selected main elements, else the selected openings.
    QList<CTipiElementi*> selezioneDaDuplicare() const;
    // Whether a duplicate copies `elemento`: it has a parent, is no point cloud and no
    // polygon of a wall (the wall's copy carries it).
    static bool duplicabile(CTipiElementi* elemento);
    // The index in mainHdl of the floor chosen for `comando`, -1 when none was.
    int pianoDiDestinazione(QAction* comando);
    // Runs `opera` (duplicate or process) onto the floor chosen for `comando`, which
    // becomes the active floor; the floors are refreshed when something was done.
    void suAltroPiano(QAction* comando, bool (MainWindow::*opera)(CTipoLucRec*));
    // ---- Objects taken apart (mainwindow_raggruppa.cpp) ---------------------------------
    // Gives the elements of `oggetto` to its parent at unchanged scene positions, each
    // added and selected; `oggetto` keeps copies of them and is deleted, so undo shows it
    // whole again. Inside the caller's undo macro.
    void separaOggetto(CTipoObjRec* oggetto);
    // Every polygon of `oggetto` has its position on its reference point again.
    void aggiornaPosOggetto(CTipoObjRec* oggetto);
    // Cuts the children of `origine` along `seg` in one undo step "Ritaglia selezione":
    // crossed elements of the active kind (every kind with `tagliaTutto`) are cut by their
    // own class into pieces under `parent1` (right of the line) and `parent2`; when both
    // are groups, what is not cut goes to one of them by its side (mainwindow_ritaglia.cpp).
    void ritaglia(QGraphicsItem* origine, QGraphicsItem* parent1, QGraphicsItem* parent2, CTipoSegRec* seg,
                  bool tagliaTutto = false);
    // The element kind whose palette tool is checked, 0 with none.
    int tipoAttivoPalette() const;

    // ---- Clipboard (mainwindow_appunti.cpp) ---------------------------------------------------
    // The record of the selected elements under "Tavem.Cad" and, with ancheImmagine, an
    // image of the selection beside it; nothing with nothing selected.
    void copia(bool ancheImmagine);
    void on_actionCopia_triggered();
    // The record alone, for pasting inside the program.
    void on_actionCopia_disegno_triggered();
    // Copy, then delete the selection: one undo entry "Taglia".
    void on_actionTaglia_triggered();
    // The record's elements where they were copied, on the active floor, in one undo entry
    // "Incolla"; a foreign image as an image element at the origin marker.
    void on_actionIncolla_triggered();

private:
    void incollaRecord(const QByteArray& dati);
    void incollaImmagine(const QImage& immagine);

public:
    // ---- Commands on the selection (mainwindow_selezione.cpp) -------------------------------
    // Delete: the scene deletes the selection as one undo entry.
    void on_actionCancella_triggered();
    // Stacking of the selected elements; the keyboard goes back to the plan.
    void on_actionIn_cima_triggered();
    void on_actionIn_fondo_triggered();
    void on_actionSopra_triggered();
    void on_actionSotto_triggered();
    // The zoom window and the work-area tool: the scene gives the present tool back when
    // the rectangle is drawn.
    void on_actionSeleziona_triggered();
    void on_actionArea_disegno_triggered();
    // Selects every visible element of the active floor; what was selected stays so.
    void on_actionSeleziona_piano_attivo_triggered();

    // ---- Duplicate and process the selection (mainwindow_duplica.cpp) -------------------
    // Each one undo macro with the offsets of the operating parameters; on another floor
    // the chosen floor becomes the active one.
    void on_actionDuplica_triggered();
    void on_actionElabora_triggered();
    void on_actionDuplica_su_altro_piano_triggered();
    void on_actionElabora_su_altro_piano_triggered();
    // ---- Group into object and separate (mainwindow_raggruppa.cpp) ----------------------
    // One undo macro each: "Raggruppa in oggetto" puts copies of the selection into a new
    // object in place of the sources, "Separa oggetto" gives the selected objects'
    // elements back to their floor.
    void on_actionRaggruppa_in_oggetto_triggered();
    void on_actionSepara_oggetto_triggered();

    // ---- Copy and paste of properties (mainwindow_incollaproprieta.cpp) --------------------
    void on_actionCopia_propriet_triggered();
    void on_actionIncolla_propriet_triggered();

    // ---- Extended selection (mainwindow_selezioneestesa.cpp) ---------------------------
    // True when exactly one item is selected, to select by. Several: the message, false.
    // None: the freehand outline starts (inside or crossing by `inclusi`), false.
    bool avviaSelezioneEstesa(bool inclusi);

    // ---- Extended selection (mainwindow_selezioneestesa.cpp) ---------------------------
    // The lasso's mode: what lies inside, or what is crossed.
    void on_actionInclusi_triggered();
    void on_actionIntersecati_triggered();
    void on_actionlasso_triggered();
    // With one element selected, what lies inside it (crosses it) is selected instead;
    // with none, a freehand outline is drawn and the scene selects by it.
    void on_actionSeleziona_inclusi_triggered();
    void on_actionSeleziona_intersecati_triggered();
    // Every item of the scene selectable, movable and open to every mouse button.
    void on_actionAbilita_tutti_gli_elementi_triggered();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaAppunti(); // mainwindow_appunti.cpp
    void collegaDuplica(); // mainwindow_duplica.cpp
    void collegaIncollaProprieta(); // mainwindow_incollaproprieta.cpp
    void collegaOrdine(); // mainwindow_ordine.cpp
    void collegaRaggruppa(); // mainwindow_raggruppa.cpp
    void collegaSelezione(); // mainwindow_selezione.cpp
    void collegaSelezioneEstesa(); // mainwindow_selezioneestesa.cpp
