// The page of imported drawings (DWG, DXF) in the properties panel.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // The 3D display of the selected imported drawings (mainwindow_visibilita3d.cpp).
    void on_checkBox_DXF_3D_Visibility_stateChanged(int stato);

    // ---- Imported drawings taken apart (mainwindow_paginadwgdxf.cpp) -------------------
    // After the not-undoable warning, the selected drawings onto the active floor.
    void on_pushButton_pianoattuale_clicked();
    // The selected drawings, each visible layer a new floor.
    void on_pushButton_pianidiversi_clicked();
    // The layer table: every check box on or off (applied by "Aggiorna"), and applied.
    void on_pushButton_tuttivisibili_clicked();
    void on_pushButton_tuttiinvisibili_clicked();
    void on_pushButton_aggiornalayers_clicked();
    // A press on a row's check box cell applies that box to its layer.
    void myItemPressed(QTableWidgetItem* item);

    // Takes each drawing of `blocchi` apart: the elements of its visible layers go onto
    // the active floor, or with `createLayer` each visible layer becomes a new floor.
    // Not undoable (mainwindow_separadwg.cpp).
    void separaDWGDXF(QList<QGraphicsItem*> blocchi, bool createLayer);
    // The visible selected imported drawings.
    QList<QGraphicsItem*> disegniImportatiSelezionati() const;

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaPaginaDwgDxf(); // mainwindow_paginadwgdxf.cpp
    void collegaVisibilita3d(); // mainwindow_visibilita3d.cpp
