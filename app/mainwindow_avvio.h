// Start-up: the version, the global parameter records, the first floors and the default
// settings files.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Version and document series -----------------------------------------------
    int getCurrentVersion() const { return m_currentVersion; }
    QString getCurrentStringVersion() const { return m_currentStringVersion; }
    // Series number of the document being read; element and record readers compare
    // their optional fields against it.
    int fileVersion() const { return m_serieDocumentoLetto; }
    void setFileVersion(int serie) { m_serieDocumentoLetto = serie; }

    // ---- Global operating parameters -----------------------------------------------
    // Each sets its record's start-up defaults; the constructor calls them in this
    // order, before any settings file is read.
    void initPOG();
    void initPOF();
    void initPOX();
    void initPOE();

    // ---- Start-up (mainwindow_avvio.cpp) ------------------------------------------------
    // Brings the empty window to a drawable state: floors, tables, defaults, settings
    // files. The constructor calls it once, after the scene exists, then initInspector().
    void initGlobal();
    // Puts the side panel's snap buttons and coordinate fields in step with gPOG.
    void initInspector();
    // The colour table from its settings file, else the built-in colours.
    void creaColoriPreferiti();
    // The overlay layer with its two markers, then the ten floors of a new drawing
    // (mainwindow_pianiiniziali.cpp).
    void createOverlayLayer();
    void createLayer();
    // Index of `piano` in mainHdl, -1 when it is not a floor of the list.
    int indexLayer(CTipoLucRec* piano) const;
    // The 3D material of section faces (a shared reference).
    Ogre::MaterialPtr colorSection() const;
    // The 3D view hands over its section material each time it makes it anew.
    void setColorSection(const Ogre::MaterialPtr& materiale);
    // The hidden-line view's progress bar and view; null until the form has them.
    QProgressBar* getProgressBarVR() const;
    QGraphicsView* getVRGraphicsView() const;
    VectorScene* getVectorScene() const { return m_vectorScene; }
    // A picture of the vector view's drawing, its shorter side 1000 pixels, on
    // `sfondo`; null when the view holds nothing to draw. The scene keeps its items.
    static QImage getImageVR(MainWindow* win, const QColor& sfondo);
    // Adds the held sections and open section lines to the vector scene.
    void disegnaSezioniVR();
    // The held hidden-line result onto the current floor as plan elements, one undo
    // step "Copia vista"; `conAree` copies the faces as polygons, else lines only.
    void copiaVistaVR(bool conAree);
    // Settings files read at start and written by the preference dialogs
    // (mainwindow_fileimpostazioni.cpp). Readers answer false, changing nothing, when
    // the file is missing or damaged; a damaged file is set aside.
    bool leggiParametriUnitaMisuraDefault();
    bool leggiParametriSoleDefault();
    bool salvaParametriSoleDefault();
    bool leggiParametriDefaultVR();
    bool salvaParametriDefaultVR();
    bool salvaStratiDefault();
    bool salvaStratigrafieDefault();
    // The fill tables from their settings file, else the built-in fills.
    void leggiRiempimentiDefault();
    // Built-in style tables and the material table (mainwindow_tabellestile.cpp).
    void lineeDefault();
    void materialiDefault();
    void riempimentiDiagonali();
    void riempimentiHatch();
    void resetParametriVR();
