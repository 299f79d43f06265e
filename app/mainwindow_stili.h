// Styles: the style of the selection and the style tables and their menus (colours, line
// types, thicknesses, fills, materials).
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Style of the selection (mainwindow_stileelementi.cpp) --------------------------
    // One item's pen colour, line type (index into m_listTipoLinea), pen thickness (index
    // into the thickness table), area colour and fill; kinds without that style are left
    // alone. The style commands' redo goes through these.
    void changeColorItem(QGraphicsItem* item, QColor color);
    void changeStyleItem(QGraphicsItem* item, int index);
    void changeWidthItem(QGraphicsItem* item, int index);
    void changeColorAreaItem(QGraphicsItem* item, QColor color);
    void changeFillAreaItem(QGraphicsItem* item, int index, typefill kind);
    // Push the matching style command for the selected items; false (and nothing
    // pushed) with nothing selected, or for the line colour while undo recording is
    // suspended. While it is suspended an area colour is not recorded, and a fill still
    // reaches every selected element with no entry. The defaults of an empty selection
    // are their callers' business.
    bool changeColorSelection(QColor color);
    bool changeColorAreaSelection(QColor color);
    bool changeFillAreaSelection(int index, typefill kind);
    bool changeWidthSelection(int index);
    // The fill the fills table leaves current (null for none) and its index in its table.
    void setFillAttuale(CTipoFill* fill, int indice);
    // The current fill to the selection in one undo entry or, with nothing selected, to
    // the default element of the tool in use (mainwindow_paginastile.cpp).
    void applicaFillAttuale();

    // ---- Style tables -----------------------------------------------------------------
    // The style combos filled from the tables (mainwindow_menustile.cpp). Each refill keeps
    // its combo's signals quiet and lists the table in order, so that a row is a table
    // index; the material and build-up lists put "no material" ("Nessuno", "Nessuna") in
    // row 0. menuColori also makes the first favourite colour the current line and area
    // colour; menuSpessoriLinee names the form's thickness rows and gives the thickness
    // and material combos their delegates.
    void menuColori();
    void menuSpessoriLinee();
    // Fills both terminator pickers (mainwindow_paginasegmento.cpp): "Nessuno", then the
    // six terminator kinds, each kind kept as the user-role value of the row before the
    // one that shows it, and gives each picker its row delegate.
    void menuTerminatori();
    // Fills the dimension page's marker picker (mainwindow_paginaquota.cpp) with the six
    // marker kinds, each kept as its row's user-role value, and gives it its row delegate.
    void menuMarker();
    void aggiornaMenuColori();
    void aggiornaMenuColoriAree();
    void aggiornaMenuSpessori();
    void aggiornaMenuTipiLinea();
    // The line type the style inspector's combo shows; 0 without one (mainwindow_tipilinea.cpp).
    int tratteggioCorrente() const;
    void aggiornaMenuMateriali();
    void aggiornaMenuStratigrafie();
    // After a document, floor or object was read: colours, line types, thicknesses and
    // materials from the tables it brought.
    void aggiornaMenuStili();
    // Shows `col` in the line-colour (area-colour) combo when the favourite colours hold
    // it; otherwise the combo stays where it was.
    void checkFavoriteColor(QColor col);
    void checkFavoriteAreaColor(QColor color);
    // Apply the current line (area) colour to the selection or the default element.
    void colori_currentChanged(QColor colore);
    void coloriAree_currentChanged(QColor colore);
    // The fill of table `kind` (typefill 1..6) at `index`, or null when there is none.
    CTipoFill* fillDaTabella(int kind, int index) const;
    // Rebuilds m_listSpessorePenne from the thickness settings file (the user's folder,
    // else the program's), or from the built-in table when no file can be read.
    void initSpessoriLinee();

    // ---- Fill tables stream (mainwindow_riempimenti.cpp) -------------------------------
    // The six tables, whole or (with salvaApriOggetto set) only the fills of the index
    // lists; a damaged stream is marked and leaves the tables as they were.
    void fillsSerialize(QDataStream& s);
    void fillsDeserialize(QDataStream& s);
    // Appends the built-in pattern fills to the bitmap table.
    void creamenuRiempimenti();
