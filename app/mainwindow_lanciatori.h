// Command launchers: dialogs and tool windows, picture placement, online help and the Test
// menu's entries.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Command launchers, picture placement, online help and Test-menu entries ----------
    // Asks for a picture (a PDF page with `openpdf`, or whenever the file is a PDF) and
    // places it on the active floor at its real size for the chosen reference scale, as
    // one undo entry (mainwindow_apriimmagine.cpp).
    void apriImmaginePDF(bool openpdf);
    // The picture at `puntiPerCm` dots per centimetre (the import dialog's fallback when it
    // states none) drawn at 1:`scala`: a new image element on the active floor, its
    // top-left corner on the origin marker, selected, in one undo entry. Null, with
    // nothing added, without a floor, a picture or a positive scale.
    CTipoPixmapRec* posaImmagine(const QImage& immagine, qreal puntiPerCm, qreal scala);
    // Opens the online guide whose address the link file keeps under "link_help"; only
    // web addresses are opened, and every failure goes to the log (mainwindow_guidaonline.cpp).
    void apriHelpOnline();
    // "Immagine ..." and "PDF ...": apriImmaginePDF for a picture, for a PDF page.
    void on_actionImmagine_triggered();
    void on_actionPDF_triggered();
    // "Guida Tavem.Cad": apriHelpOnline.
    void on_actionGuida_Tavem_Cad_triggered();
    // "Ricampiona immagine": the resampling dialog for the one selected image
    // (mainwindow_lanciatori.cpp).
    void on_actionRicampiona_immagine_triggered();
    // Test menu (mainwindow_comanditest.cpp): "Empty GC" closes an open undo macro and
    // disposes of the deleted elements; "Ricarica preferenze da Disco" reads the user's
    // defaults file again through the guarded reader and says how it went.
    void on_actionAction_provvisoria_triggered();
    void on_actionTest_1_triggered();
    // "Restore geometry" folds every transform of the active floor's elements into their
    // geometry and resets the default elements; "Test ingombro" frames the active floor's
    // contents with a rectangle; "Prova action" writes the memory figures to the log.
    void on_actionTest_picture_triggered();
    void on_actionTest_Speed_triggered();
    void on_actionProva_action_triggered();

    // "Tavem.Cad" of the Aiuto menu: the About box, modal over the window
    // (mainwindow_informazioni.cpp).
    void on_actionTavem_Cad_triggered();
    // "Parametri Piante ..." and "Preferenze secchiello": their dialogs, modal over the
    // window, which apply what the user confirms (mainwindow_parametripiantesecchiello.cpp).
    void on_actionParametri_Piante_triggered();
    void on_actionPreferenze_secchiello_triggered();
    // "Scelta Colori ..." and "Tipi di linea ..." of the Opzioni menu: the colour table and
    // the line-type editor, modal over the window (mainwindow_sceltacolori.cpp,
    // mainwindow_tipilinea.cpp).
    void on_actionScelta_Colori_triggered();
    void on_actionTipi_di_linea_triggered();
    // "Riempimenti ...": the fill editor, modal over the window (mainwindow_riempimenti.cpp).
    void on_actionRiempimenti_triggered();
    // "Materiali ...": the materials editor, modal over the window (mainwindow_materiali.cpp).
    void on_actionMateriali_triggered();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaApriImmagine(); // mainwindow_apriimmagine.cpp
    void collegaComandiTest(); // mainwindow_comanditest.cpp
    void collegaEditorRiempimenti(); // mainwindow_editorriempimenti.cpp
    void collegaGuidaOnline(); // mainwindow_guidaonline.cpp
    void collegaInformazioni(); // mainwindow_informazioni.cpp
    void collegaLanciatori(); // mainwindow_lanciatori.cpp
    void collegaParametriPianteSecchiello(); // mainwindow_parametripiantesecchiello.cpp
    void collegaSceltaColori(); // mainwindow_sceltacolori.cpp
    void collegaTipiLinea(); // mainwindow_tipilinea.cpp
