// The plan: floors, the scene and its 3D view, the default elements, undo and disposal,
// items moved together.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Floors, scene and 3D ---------------------------------------------------------
    // The drawing scene; null until the window has built it.
    Scene* getScene() const { return m_scene; }

    // The active floor (mainHdl[pnAtt]), null when the index is out of range.
    CTipoLucRec* currentLayer() const;

    // Refreshes what depends on the floors: the current-floor texts and each floor's
    // visibility and dimming.
    void aggiornaPiani(bool ricalcola = true);
    // The scene rectangle the visible floors' elements cover; null when none is drawn.
    QRectF estensioneDisegno() const;

    // The window that hosts the 3D view, null when there is none.
    QWindow* mainOgre3D() const { return m_mainOgre3D; }
    void setMainOgre3D(QWindow* host) { m_mainOgre3D = host; }

    // Asks the 3D view to render one frame when interactive 3D is on; answers false.
    bool usaRenderOneFrame();
    // The 3D view's next frame, at the view's own pace: at most one a refresh of the screen,
    // drawing every change asked for until then (mainwindow_vista3d.cpp).
    void chiediFotogramma3D();
    // True when the item may still be used: live and of a known kind (mainwindow_vista3d_validita.cpp).
    bool myGraphicsItemValid(QGraphicsItem* item) const;
    // Counts one user operation; on a modified document past the operation limit (or
    // `fromTime`, the timer's call) asks whether to save, and answers whether it asked
    // (mainwindow_salvataggioautomatico.cpp).
    bool incrementaOperazioni(bool fromTime = false);

    // The plan's camera item: the live one, which the camera command swaps.
    cameraItem* camera() const { return mycamera; }
    void setMycamera(cameraItem* cam) { mycamera = cam; }
    // The live camera of a new drawing, under the overlay floor (mainwindow_pianiiniziali.cpp).
    void createCamera();
    // The camera kept with the working environment, read into the live camera; false,
    // with the camera unchanged, when the file is missing or damaged.
    bool leggiParametriCameraDefault();

    // ---- Default elements -------------------------------------------------------------
    // The template every new polygon, slab and roof is copied from; in no scene.
    CTipoSolSpezRec* defaultPolygon() const { return m_defaultPolygon; }
    // The template of new walls; the wall commands change it when nothing is selected.
    CTipoMurRec* defaultWall() const { return m_defaultWall; }
    // The template of new points; in no scene.
    MyPuntoGraphicItem* defaultPunto() const { return m_defaultPunto; }

    // ---- Undo and disposal (mainwindow_garbage.cpp) ------------------------------------
    // Takes an element that a dropped delete command leaves deleted into the garbage set.
    void aggiungiAlGarbage(QGraphicsItem* item);
    // After each save: takes the garbage set's items out of the scene and schedules them
    // for deletion. An item that a command on the stack still keeps stays in the set.
    void emptyGarbage();
    // Clears the undo stack, then empties the garbage set. The document code calls it
    // when the document is replaced, before it frees the old floors, so that no undo
    // can reach into the old document.
    void azzeraAnnulla();
    // Keeps the modified mark in step with the undo stack (mainwindow_segnomodifica.cpp):
    // leaving the saved index marks the window; once, after the stack exists.
    void collegaSegnoModificato();
    // A save: the stack's present index becomes the saved one and the mark goes.
    void segnaSalvato();
    // Before the material or fill tables are replaced: records pointing into them go.
    void azzeraAnnullaPerTabelle();

    // ---- Moving a multiple selection together (mainwindow_muoviassieme.cpp) ------------
    // The dragged item alone stays movable: the others follow it step by step through
    // muoviAssieme, so that locked elements, parts of openings and items carried by a
    // selected parent stay where they belong and selected grips reshape their element.
    // A press: takes the selection as the items moving with `itemBase`; a restore still
    // pending from the last release runs first.
    void posizioniIniziali(QGraphicsItem* itemBase);
    // One step of `itemBase` by `trasl` (scene): the others follow by the same step.
    void muoviAssieme(QGraphicsItem* itemBase, QPointF trasl);
    // A release: when several items moved together, restoreMove runs after 20 times the
    // last step's duration.
    void programmaRestoreMove();
    bool restoreMoveInSospeso() const;
    static constexpr int kFattoreAttesaRestoreMove = 20;
    // Ends the move: the listed items are movable again (locked elements excepted).
    void restoreMove();

private:
    // Frees what the garbage set may free: scheduled, or at once while the window closes.
    void svuotaGarbage(bool subito);
    // While the window closes: every command hands its elements over, all is freed.
    void chiudiAnnulla();
    // Empties the selection unless selection works on every floor.
    void pulisciSelezionePiani();
