// The drawing-tool palette: kind buttons, tracing options, snap switches, floor switcher
// and function pages.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Drawing-tool palette: kinds and mode pair (mainwindow_palette.cpp) ---------------
    // Each kind sets the scene's tool and shows its sub-tool, function and properties pages.
    void on_toolButton_Testo_clicked();
    void on_toolButton_Testo_toggled(bool checked);
    void on_toolButton_Linea_clicked();
    void on_toolButton_Poligoni_clicked();
    void on_toolButton_Cerchi_clicked();
    void on_toolButton_Archi_clicked();
    void on_toolButton_Dimension_clicked();
    void on_toolButton_Rettangolo_clicked();
    void on_toolButton_Marker_clicked();
    void on_toolButton_Muri_clicked();
    void on_toolButton_Scale_clicked();
    void on_toolButton_Aperture_clicked();
    void on_toolButton_Mesh_clicked();
    void on_toolButton_Oggetti_clicked();
    void on_toolButton_3D_clicked();
    void on_toolButton_Immagini_clicked();
    void on_toolButton_Luci_clicked();
    void on_toolButton_dxf_clicked();
    void on_toolButton_cloud_clicked();
    void on_toolButton_Disegna_clicked();
    void on_toolButton_Freccia_clicked();

    // ---- Drawing-tool palette: tracing options (mainwindow_paletteopzioni.cpp) ----------
    void on_toolButton_Segmento_libero_clicked();
    void on_toolButton_segmento_0_90_clicked();
    void on_toolButton_segmento_angolo_fisso_clicked();
    void on_toolButton_poligono_clicked();
    void on_toolButton_poligono_2_clicked();
    void on_toolButton_manolibera_clicked();
    void on_toolButton_quoteorizvert_clicked();
    void on_toolButton_quoteorizz_clicked();
    void on_toolButton_quotevert_clicked();
    void on_toolButton_quoteangolo_clicked();
    void on_toolButton_quoteestremi_clicked();
    void on_toolButton_testo_clicked();
    void on_toolButton_testoinrettangolo_clicked();
    void on_toolButton_rettangolocentro_clicked();
    void on_toolButton_rettangolodiagonale_2_clicked();
    void on_toolButtonScaleRettangolo_clicked();
    void on_toolButton_ScaleVariabile_clicked();
    void on_toolButtonScaleFissa_clicked();
    void on_toolButton_GridMesh_clicked();
    void on_toolButton_Trimesh_clicked();
    void on_toolButton_archiraggio_clicked();
    void on_toolButton_archi3punti_clicked();
    void on_toolButton_cerchiraggio_clicked();
    void on_toolButton_cerchi3punti_clicked();
    void on_toolButton_ellisseraggio_clicked();
    void on_toolButton_ellisserettangolo_clicked();
    void on_actionCentro_e_raggio_triggered();
    void on_actionTre_punti_triggered();
    void on_actionAperto_triggered();
    void on_actionSettore_triggered();
    void on_toolButton_secchiello_triggered(QAction* azione);

    // ---- Drawing-tool palette: snap and tracking switches (mainwindow_palettesnap.cpp) --
    void on_actionAggancia_triggered(bool checked);
    void on_actionAggancio_alla_griglia_triggered(bool checked);

    // ---- Drawing-tool palette: floor switcher (mainwindow_palettepiani.cpp) -------------
    void on_toolButton_piano_up_clicked();
    void on_toolButton_piano_down_clicked();
    void on_actionPiano_successivo_triggered();
    void on_actionPiano_precedente_triggered();
    void on_toolButton_pnAtt_clicked();
    void on_toolButton_piani_clicked();

    // ---- Drawing-tool palette: function pages (mainwindow_palettecomandi.cpp) -----------
    // Most buttons run a menu's command: the join, the group and separate buttons.
    void on_toolButton_stiramento_clicked();
    void on_toolButton_allinea_su_segmento_clicked();
    void on_actionAdegua_segmenti_su_allineamento_triggered();
    void on_toolButton_spezzoni_ptAgg_clicked();
    void on_toolButton_suddividi_porzioni_clicked();
    void on_toolButton_secchiello_clicked();
    void on_toolButton_unisciinpoligono_clicked();
    void on_toolButton_muri_su_selezione_clicked();
    void on_toolButton_muri_sotttofalda_clicked();
    void on_toolButton_muri_soprafalda_clicked();
    void on_toolButton_deletecloudpoints_clicked();
    void on_toolButton_deletecloudpoints_2_clicked();
    void on_pushButton_raggruppa_oggetto_clicked();
    void on_pushButton_separa_oggetto_clicked();
    void on_toolButton_ritaglia_clicked();
    // The cutting lines, the diagonal, the measure and the drag of the whole drawing
    // (mainwindow_strumentimodifica.cpp): each arms its scene tool, or works at once on
    // the one segment selected.
    void on_actionTaglia_tutto_triggered();
    void on_actionElementi_attivi_triggered();
    void on_actionIntersezione_diagonali_triggered();
    void on_actionStrumento_misura_triggered();
    void on_actionTraslazione_Disegno_triggered();
    void on_toolButton_stiramento_2_clicked();

private:
    // ---- Floor switcher helpers (mainwindow_palettepiani.cpp) ----------------------------
    // With Ctrl held, the selected texts grow by `passo` points; false when no text
    // changed, so that the floor button steps the floor instead.
    bool cambiaDimensioneTestiSelezionati(qreal passo);
    // The active floor moves by `passo`, around at both ends.
    void passaAlPiano(int passo);
    // One checkable entry a floor, the active one checked; its owner is the floor button.
    QMenu* menuPiani();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaMuriFalda(); // mainwindow_murifalda.cpp
    void collegaPalette(); // mainwindow_palette.cpp
    void collegaPaletteComandi(); // mainwindow_palettecomandi.cpp
    void collegaPaletteOpzioni(); // mainwindow_paletteopzioni.cpp
    void collegaPalettePiani(); // mainwindow_palettepiani.cpp
    void collegaStrumentiModifica(); // mainwindow_strumentimodifica.cpp
