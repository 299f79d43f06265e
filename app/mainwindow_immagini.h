// Image commands of the menus.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Images (mainwindow_immagini.cpp) ----------------------------------------------------
    // The one selected image element written to a file in the format of its suffix.
    void on_actionImmagine_selezionata_triggered();
    // The one selected image element, adjusted in the brightness and contrast dialog.
    void on_actionLuminosit_Contrasto_triggered();
    // The selected image cut by the shapes drawn on it, as the user chooses.
    void on_actionRitaglia_immagine_triggered();
    // The active floor drawn into an image file at the resolution and scale the user
    // chooses.
    void on_actionPianoEsportaImmagine_triggered();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaImmagini(); // mainwindow_immagini.cpp
