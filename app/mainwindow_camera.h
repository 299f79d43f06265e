// The camera page of the properties panel, the 3D dock's camera strip and the saved views.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Camera services (mainwindow_camera.cpp, mainwindow_viste.cpp) ------------------
    // The projection of "myCam" (0 perspective, 1 orthographic), kept in the camera.
    void setTipoProiezione(int index);
    // The strip's sliders set without their handlers.
    void setSliderFieldAngle(int value);
    void setSliderDistanzaSezione(int value);
    // Whether the projection combo shows the perspective.
    bool isPerspective() const;
    // Places the camera for a built-in view (0-7) framing the model, or on a saved view
    // (8 on); nothing without a 3D view or a finite model box.
    void cambiaVista3D(int index);
    // The camera's projection given to "myCam"; nothing without a 3D view.
    void aggiornaAmpiezzaCampo();
    // Both view combos: the built-in entries, then one per saved view.
    void aggiornaComboViste();

    // ---- Camera page and the 3D dock's camera strip (mainwindow_camera.cpp) ------------
    // Each field edit is one "Modifica Camera" undo entry, only when the field was
    // changed and its value is valid.
    void on_lineEdit_XCamera_editingFinished();
    void on_lineEdit_YCamera_editingFinished();
    void on_lineEdit_ZCamera_editingFinished();
    void on_lineEdit_XOsservato_editingFinished();
    void on_lineEdit_YOsservato_editingFinished();
    void on_lineEdit_ZOsservato_editingFinished();
    void on_lineEdit_DistanzaMinima_editingFinished();
    void on_lineEdit_DistanzaMassima_editingFinished();
    void on_lineEdit_AngoloCampo_editingFinished();
    void on_lineEdit_AmpiezzaCampo_editingFinished();
    // The field slider previews the angle (perspective) or the width (orthographic); a
    // release keeps the width. No undo entry.
    void on_horizontalSlider_angolocampo_sliderPressed();
    void on_horizontalSlider_angolocampo_valueChanged(int value);
    // (The release's handler is a slot: see mainwindow.h.)
    // Turns the eye about the observed point, without undo.
    void on_dial_angolocamera_valueChanged(int value);
    // The near clip as a share of the sight line: one undo entry per drag.
    void on_horizontalSlider_sezione_sliderPressed();
    void on_horizontalSlider_sezione_valueChanged(int value);
    void on_horizontalSlider_sezione_sliderReleased();
    void on_comboBox_tipoproiezione_currentIndexChanged(int index);
    void on_toolBox_Tipoproiezione_currentChanged(int index);
    void on_radioButton_Orbital_clicked();
    void on_radioButton_Personal_clicked();
    void on_checkBox_camera_visibile_clicked(bool checked);
    void on_checkBox_lineeCamera_clicked(bool checked);
    void on_pushButton_ColoreSfondo_clicked();
    void on_pushButton_ColoreSfondo_2_clicked();
    void on_pushButton_ColoreLuceAmbiente_clicked();
    // ---- Standard and saved views (mainwindow_viste.cpp) ----------------------------------
    void on_comboBox_vista_activated(int index);
    void on_comboBox_gestioneviste_activated(int index);
    void on_toolButton_AggiungiVitsa_clicked();
    void on_toolButton_ModificaVista_clicked();
    void on_toolButton_CancellaVista_clicked();
    // Aims the camera at the vertex centroid of the first selected element with a 3D form.
    void on_actionCentra_vista_3D_su_elemento_triggered();

private:
    // ---- Camera page helpers (mainwindow_camera.cpp, mainwindow_viste.cpp) --------------
    // One field edit: the value parsed within [minimo, massimo] by `formato`, then a
    // camera command around `applica` on the edited copy; nothing when the field was not
    // changed or is refused (the formatter has said why).
    void modificaCampoCamera(QLineEdit* campo, const MyFormatter& formato, qreal minimo, qreal massimo,
                             void (*applica)(cameraItem*, qreal));
    // Whether "myCam" (without a 3D view, the plan camera) is orthographic.
    bool proiezioneOrtogonale() const;
    // The field slider's value shown on "myCam": the angle, or the width it scales.
    void anteprimaAngoloCampo(int value, bool ancheA50);
    // A camera command made at a slider press and never pushed goes, the camera of
    // before coming back; any other pending command is dropped.
    void scartaComandoInSospeso();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaCamera(); // mainwindow_camera.cpp
    void collegaViste(); // mainwindow_viste.cpp
