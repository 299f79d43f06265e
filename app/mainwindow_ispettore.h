// The inspector strip under the plan: coordinate fields and their preview, rotation,
// transparency, snap and lock buttons.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Coordinate preview (mainwindow_anteprimacoordinate.cpp) -------------------------
    // While a point field is typed in, the end marker shows the point the tab's fields
    // describe; nothing of the drawing changes.
    void on_xassolute_textEdited(const QString& testo);
    void on_yassolute_textEdited(const QString& testo);
    void on_dx_textEdited(const QString& testo);
    void on_dy_textEdited(const QString& testo);
    void on_angolo_textEdited(const QString& testo);
    void on_lunghezza_textEdited(const QString& testo);

    // ---- Inspector strip under the plan (mainwindow_ispettore.cpp) ----------------------
    // The confirm buttons of the numeric point entry: each gives the tool in use the point
    // typed in its row (mainwindow_puntodigitato.cpp).
    void on_pushButtonAssolute_clicked();
    void on_pushButtonRelative_clicked();
    void on_pushButtonPolari_clicked();
    // The turn of the selection: the field in one undo entry, the dial live.
    void on_lineEditAngoloRotazione_editingFinished();
    void on_dial_Rotazione_valueChanged(int valore);
    // Transparency of the selection: a press opens one undo entry ("Trasparenza"), the
    // drag shows the value live and the release records it. A step of the keyboard or the
    // wheel applies at once without an entry. With nothing selected the value goes to the
    // default element of the drawing tool.
    void on_horizontalSliderTrasparenza_sliderPressed();
    void on_horizontalSliderTrasparenza_valueChanged(int valore);
    void on_horizontalSliderTrasparenza_sliderReleased();
    // Snap and tracking switches (mainwindow_palettesnap.cpp): each stores its state in the
    // global parameters and hands the keyboard back to the plan.
    void on_toolButton_Agg_Vertici_clicked(bool checked);
    void on_toolButton_Agg_Asse_clicked(bool checked);
    void on_toolButton_Agg_centro_clicked(bool checked);
    void on_toolButton_Agg_Intersezioni_clicked(bool checked);
    void on_toolButton_Agg_griglia_clicked(bool checked);
    void on_toolButton_Agg_Tangente_clicked(bool checked);
    void on_toolButton_Agg_Ortogonale_clicked(bool checked);
    void on_toolButton_ortogonale_trac_clicked();
    void on_toolButton_parallelo_trac_clicked();
    // The quick buttons: turn the selection by 90 degrees, or mirror it, about the centre
    // of its box (mainwindow_trasforma.cpp).
    void on_toolButton_orario_clicked();
    void on_toolButton_antiorario_clicked();
    void on_toolButton_specchioverticale_clicked();
    void on_toolButton_specchioorizzontale_clicked();
    // Lock (unlock) every selected element, openings included, and show that button
    // pressed and the other released; no undo entry (mainwindow_selezione.cpp). The scene
    // calls them to show the state of a single selected element.
    void on_toolButton_lock_clicked(bool checked);
    void on_toolButton_unlock_clicked(bool checked);

private:
    // The inspector's fields and buttons that the scene writes, and the Tab rings of the
    // coordinate fields; once, after the handlers are bound (mainwindow_ispettore.cpp).
    void collegaInspector();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaAnteprimaCoordinate(); // mainwindow_anteprimacoordinate.cpp
    void collegaIspettore(); // mainwindow_ispettore.cpp
    void collegaPaletteSnap(); // mainwindow_palettesnap.cpp
    void collegaPuntoDigitato(); // mainwindow_puntodigitato.cpp
