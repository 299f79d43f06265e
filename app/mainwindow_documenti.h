// Documents: open, save, recent files, the File menu's import and export commands and the
// remembered folders.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Documents (mainwindow_documenti.cpp) ------------------------------------------
    // Opens the document at `path` in this window; true when it replaced the open one.
    // When the file cannot be read the reader has said why, and the open document and
    // its name stay as they were. A document read only up to its floors opens untitled
    // and modified, so that saving it asks for a name and never overwrites the file.
    bool loadFile(const QString& path);
    // The scene takes the work area gPOG.areaLavoro, and the plan view that area with a
    // tenth of its size around it, on which the scroll values a document stores are
    // measured.
    void impostaAreaLavoro();
    // The window's file path while the document is untitled: "Senza Nome" in the folder
    // where the file choosers start, so that the title names it as the close question does.
    static QString percorsoSenzaNome();
    // The document as the save questions name it: its path, or "Senza Nome" in quotes.
    QString nomeDocumentoPerDomanda() const;
    // Puts `path` at the head of the recent documents (at most kMaxFileRecenti) and
    // writes the list back to its settings file.
    void aggiungiFileRecente(const QString& path);
    bool leggiFileRecenti();
    bool salvaFileRecenti();
    static constexpr int kMaxFileRecenti = 6;
    // Keeps the sheets in step with the floor list: a placement whose floor is no longer
    // there is dropped, the others take their floor's present index.
    void aggiornaMenuPiani();
    // The stratigraphy table in a document: a count, then the records. The reader
    // replaces the table only when all of it was read.
    void saveStratigrafie(QDataStream& out);
    void loadStratigrafie(QDataStream& in);
    // The material layers and the stratigraphies from their settings files; false, with
    // the tables unchanged, when the file is missing or damaged.
    bool leggiStratiDefault();
    bool leggiStratigrafieDefault();
    // The printer's settings in a document (mainwindow_stampante.cpp).
    void printerSerialize(QDataStream& out, QPrinter* stampante);
    void printerDeserialize(QDataStream& in, QPrinter* stampante);

    // ---- Document commands (mainwindow_documenti.cpp, mainwindow_pianioggetti.cpp) ------
    // Asks to save a modified document, then loads `path` here; true when it loaded.
    bool openDocument(const QString path);
    // A live floor holds an element, or the window is marked modified: another document
    // then opens in another instance of the program.
    bool documentoInUso() const;
    // Starts another instance of the program on `path` (empty: a new drawing); false,
    // with a message, when it could not be started.
    bool startNewSession(const QString& path);
    // Rebuilds the recent-documents sub-menu from listaFileRecenti.
    void updateMenuRecenti();
    // Opens the document of a recent-documents entry.
    void menuRecentiSlot(QAction* action);

    // ---- Saving (mainwindow_documenti.cpp) ------------------------------------------------
    // Save: the backup copy, then the document; an untitled document is saved as.
    void on_actionSalva_Disegno_triggered();
    void on_actionSalva_col_nome_triggered();
    // Saves as, in the format of the previous major version.
    void on_actionSalva_versione_25_triggered();
    // ---- Document commands (mainwindow_documenti.cpp, mainwindow_pianioggetti.cpp) --------
    void on_actionNuovo_Disegno_triggered();
    void on_actionApri_triggered();
    void on_actionEsempi_triggered();
    void on_actionApri_piano_triggered();
    void on_actionSalva_piano_attivo_triggered();
    void on_actionApri_oggetto_triggered();
    void on_actionSalva_oggetto_triggered();
    void on_actionSalva_ambiente_operativo_triggered();

    // File -> "Importa vecchia versione...": an old-format document read in place of the
    // open one (importavecchiaversione.cpp).
    void importaVecchiaVersione();

    // ---- Drawing import (mainwindow_importadisegno.cpp) --------------------------------
    // "Dxf/Dwg/Dwf ...": asks for a drawing and imports it under the current floor.
    void on_actionDxf_Dwg_Import_triggered();

    // ---- IFC export (mainwindow_esportaifc.cpp) -----------------------------------------
    // "Disegno in formato IFC...": asks for a schema and a file and writes the building.
    void on_actionDisegno_in_formato_IFC_triggered();
    // "IFC ...": reads an IFC file's bodies as meshes on the current floor.
    void on_actionIFC_triggered();

    // ---- PDF conversion (mainwindow_convertipdf.cpp) -----------------------------------
    // "Converti PDF ...": one page's vectors, fills, texts and pictures as an imported
    // drawing on the current floor.
    void on_actionConverti_PDF_triggered();

    // ---- Drawing export (mainwindow_esportadisegno.cpp) --------------------------------
    // "Dxf/Dwg/Dwf ...": the active floor as a 2D drawing.
    void on_actionDxf_Dwg_triggered();
    // "Modello 3D in Formato Dwg/Dxf ...": the floors shown in 3D as a 3D model.
    void on_actionModello_3D_triggered();
    // "Per DOCFA ...": a framed copy of the active floor as a cadastral DOCFA drawing.
    void on_actionDOCFA_triggered();

    // ---- 3D models (mainwindow_modelli3d.cpp) ------------------------------------------
    // "Modello 3D Formati vari ...": the floors shown in 3D written as a model
    // in a format of the model-exchange library.
    void on_actionMOdello_3D_in_Formato_obj_artlantis_triggered();
    // "Modello 3D ...": reads a 3D model's meshes onto the current floor.
    void on_actionModell_3D_triggered();
    // "XYZ ...": the survey points of a text file of coordinates, on the current floor in
    // one undo step (mainwindow_importaxyz.cpp).
    void on_actionXYZ_triggered();

    // ---- Remembered folders (mainwindow_cartellericordate.cpp) -------------------------
    // The folder remembered under `index`; empty when none is.
    QString listdefaultPath(int index) const;
    // Stores `folder` under `index`; an index outside the list stores nothing.
    void setListdefaultPath(int index, const QString& folder);

private:
    // Backup copy of `path`, then the document written there; the window takes the
    // path, loses its modified mark and records the path among the recent documents
    // only when the document was written. False when it was not.
    bool salvaDocumentoIn(const QString& path);

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaConvertiPdf(); // mainwindow_convertipdf.cpp
    void collegaDocumenti(); // mainwindow_documenti.cpp
    void collegaEsportaDisegno(); // mainwindow_esportadisegno.cpp
    void collegaEsportaIfc(); // mainwindow_esportaifc.cpp
    void collegaImportaDisegno(); // mainwindow_importadisegno.cpp
    void collegaImportaXyz(); // mainwindow_importaxyz.cpp
    void collegaModelli3d(); // mainwindow_modelli3d.cpp
    void collegaPianiOggetti(); // mainwindow_pianioggetti.cpp
