// The image page of the properties panel, its rotation dial among them.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // The image page's rotation (mainwindow_rotazioneimmagine.cpp): a press of the dial
    // opens one undo entry for the selected images, the drag turns them live, the release
    // records the angle the field shows; the field turns them in one entry and moves the
    // dial to match.
    void on_dial_sliderPressed();
    void on_dial_valueChanged(int valore);
    void on_dial_sliderReleased();
    void on_lineEdit_rotazione_editingFinished();

    // ---- Image page (mainwindow_paginaimmagine.cpp) -----------------------------------
    // Each field acts when its text was changed and an image is selected; a size or a
    // resolution below 0.01 is refused.
    void on_lineEditBaseImmagine_editingFinished();
    void on_lineEditAltezzaImmagine_editingFinished();
    void on_lineEditDPIXImmagine_editingFinished();
    void on_lineEditDPIYImmagine_editingFinished();
    void on_checkBoxCollegatiDimensioni_clicked(bool collegati);
    // The transparent-colour tool: the colour to take out, then the one selected image
    // loses it within the tolerance, in one undo entry.
    void on_pushButton_coloretrasparenza_clicked();
    void on_pushButton_creatrasparenza_clicked();
    void on_pushButton_ricampiona_clicked();
    void on_pushButton_luminositacontrasto_clicked();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaPaginaImmagine(); // mainwindow_paginaimmagine.cpp
    void collegaRotazioneImmagine(); // mainwindow_rotazioneimmagine.cpp
