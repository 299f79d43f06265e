// The 3D dock: its tool bar, its images and camera walk, the start and shutdown of the 3D
// view.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- The 3D dock's tool bar (mainwindow_vista3d.cpp) ------------------------------------
    // The model-refresh button rebuilds the whole 3D model.
    void on_toolButton_clicked();
    void on_toolButton_seleziona3D_clicked(bool checked);
    void on_splitter_3D_splitterMoved(int pos, int index);
    // The view's image copied onto the plan, saved to a file; the material change: not
    // available yet. The advanced rendering opens the one render viewer (also from the
    // menu).
    void on_toolButton_copia_clicked();
    void on_toolButton_save_clicked();
    void on_toolButton_cambimateriali_clicked();
    void on_toolButton_renderingAvanzato_clicked();
    void on_actionRendring_avanzato_triggered();
    // The light page's further-parameters button (mainwindow_verificaselezione.cpp).
    void on_toolButton_altroluce_clicked();
    // ---- Images of the 3D view and the camera walk (mainwindow_immagini3d.cpp, mainwindow_seguipercorso.cpp)
    // "Esporta immagine": the view at the image dialog's size into a picture file.
    void save3dView();
    // The view at the image dialog's size laid on the current floor as a picture
    // element, the real size it frames, under one undo entry.
    void copy3dView();
    // The camera walk along the selected polygon, or around the looked-at point.
    void on_actionSegui_percorso_triggered();

    // ---- The 3D view: start, model rebuild, shutdown (mainwindow_vista3d.cpp) ----------
    // Starts the 3D view in the 3D dock; when it cannot start the window goes on in 2D.
    void startOgre3D();
    // Rebuilds the whole 3D model of this window's document; nothing without a 3D view.
    void aggiornaModello3D();
    // Asks a running 3D render loop to end (the close handler).
    void terminaRendering3D();
    // Deletes this window's 3D view (the destructor, after the scene).
    void chiudiVista3D();
    void createModelOgre3D();
    void hidePointViewOgre();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaSeguiPercorso(); // mainwindow_seguipercorso.cpp
    void collegaVista3d(); // mainwindow_vista3d.cpp
