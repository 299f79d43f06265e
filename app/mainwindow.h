// The program's one document window and the owner of all document state: the floors,
// the style tables, the default element of each kind, the global parameter records,
// the undo stack, the print layouts and the flags that readers, writers and painters
// consult. The state is public because every subsystem reads it through the window; the
// document's tables, the drawing options, the default elements, the output options, the
// unit formatters, the operating parameters, the painting state, the selection state and
// the session state are structs of their own that the window inherits. The properties
// panel's pages with many fields have handler objects of their own (app/pagina*.h).
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QMainWindow>
#include <QHash>
#include <QPageLayout>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QTransform>
#include <QUrl>
#include <QVector>

#include <memory>

#include "app/elementidefault.h"
#include "app/formatoxyz.h"
#include "app/formattatoriunita.h"
#include "app/opzionidisegno.h"
#include "app/opzioniuscita.h"
#include "app/parametrioperativi.h"
#include "app/statofinestra.h"
#include "app/statopittura.h"
#include "app/statoselezione.h"
#include "app/tabelledocumento.h"
#include "commands/itemguardato.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/tipiogre.h"
#include "platform/drawingdb/odsmartptr.h"

class OdDbDatabase;
class QDockWidget;
class QGraphicsView;
class QImage;
class QProgressBar;
class QTableWidgetItem;
class QGraphicsItem;
class QLabel;
class QGroupBox;
class QLineEdit;
class QToolButton;
class QMenu;
class QAction;
class QActionGroup;
class QContextMenuEvent;
class QCloseEvent;
class QEvent;
class QKeyEvent;
class QShowEvent;
class QNetworkAccessManager;
class QPageSetupDialog;
class QPrinter;
class QUndoCommand;
class QUndoStack;
class QWindow;
class QTimer;
class Scene;
class GraphicsView;
class VectorScene;
class CTipoLucRec;
class CTipiElementi;
class CTipoObjRec;
class CSpessoreLinee;
class CTipoLinea;
class CTipoMateriale;
class CtipoStrato;
class CTipoStratigrafia;
class CTipoFill;
class CTipoFillBitmap;
class CTipoFillImage;
class CTipoDiagonaleFill;
class CTipoTasselloFill;
class CTipoGradienteFill;
class CTipoHatchRecFill;
class CTipoSolSpezRec;
class CTipoTxtRec;
class CTipoQuoteRec;
class CTipoSegRec;
class CTipoMurRec;
class CTipoAperturaRec;
class CTipoInfissoRec;
class CTipoEllisseRec;
class MyArcGraphicItem;
class CTipoArcoRec;
class CTipoRetRec;
class CTipoScalaRec;
class CTipoMeshRec;
class CTipoLuceRec;
class MyPuntoGraphicItem;
class MyMarkerGraphicItem;
class CTipoPixmapRec;
class cameraItem;
class TipooLocalita;
class TipoLayout;
class OSPRayViewerMain;
class PrintLayoutWindow;
class WindowComputo;
class GeminiImageGenerator;
class PaginaLuce;
class PaginaMuro;
class PaginaPoligono;
class ImageProcessor;
namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow,
                   public TabelleDocumento,
                   public OpzioniDisegno,
                   public ElementiDefault,
                   public OpzioniUscita,
                   public FormattatoriUnita,
                   public ParametriOperativi,
                   public StatoPittura,
                   public StatoSelezione,
                   public StatoFinestra
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    // How much of the start-up every new window runs. The program reads the settings
    // files and makes its first floors; checking single elements needs an empty
    // document with nothing read, which is what `SoloDocumentoVuoto` gives.
    enum class Avvio { Completo, SoloDocumentoVuoto };
    static void setAvvioFinestre(Avvio avvio);
    static Avvio avvioFinestre();
    ~MainWindow() override;

    // ---- Form (app/formmainwindow.h) ---------------------------------------------------
    // Every action, menu, dock and widget of the window, under its object name; null
    // until costruisciForm() has run.
    Ui::MainWindow* ui = nullptr;
    // Builds the form into the window, binds the window's slots to it and makes the
    // handler objects of its pages; once.
    void costruisciForm();
    // Pages whose handlers live in objects of their own; null until the form is built.
    PaginaLuce* paginaLuce() const { return m_paginaLuce; }
    PaginaMuro* paginaMuro() const { return m_paginaMuro; }
    PaginaPoligono* paginaPoligono() const { return m_paginaPoligono; }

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

    // ---- Floors, scene and 3D ---------------------------------------------------------
    // The drawing scene; null until the window has built it.
    Scene* getScene() const { return m_scene; }

    // The active floor (mainHdl[pnAtt]), null when the index is out of range.
    CTipoLucRec* currentLayer() const;

    // Refreshes what depends on the floors: the current-floor texts and each floor's
    // visibility and dimming.
    void aggiornaPiani(bool ricalcola = true);
    // The scene rectangle the visible floors' elements cover; null when none is drawn.
    QRectF estensioneDisegno() const;

    // The window that hosts the 3D view, null when there is none.
    QWindow* mainOgre3D() const { return m_mainOgre3D; }
    void setMainOgre3D(QWindow* host) { m_mainOgre3D = host; }

    // Asks the 3D view to render one frame when interactive 3D is on; answers false.
    bool usaRenderOneFrame();
    // True when the item may still be used: live and of a known kind (mainwindow_vista3d_validita.cpp).
    bool myGraphicsItemValid(QGraphicsItem* item) const;
    // Counts one user operation; on a modified document past the operation limit (or
    // `fromTime`, the timer's call) asks whether to save, and answers whether it asked
    // (mainwindow_salvataggioautomatico.cpp).
    bool incrementaOperazioni(bool fromTime = false);

    // The plan's camera item: the live one, which the camera command swaps.
    cameraItem* camera() const { return mycamera; }
    void setMycamera(cameraItem* cam) { mycamera = cam; }
    // The live camera of a new drawing, under the overlay floor (mainwindow_pianiiniziali.cpp).
    void createCamera();
    // The camera kept with the working environment, read into the live camera; false,
    // with the camera unchanged, when the file is missing or damaged.
    bool leggiParametriCameraDefault();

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

    // ---- Default elements -------------------------------------------------------------
    // The template every new polygon, slab and roof is copied from; in no scene.
    CTipoSolSpezRec* defaultPolygon() const { return m_defaultPolygon; }
    // The template of new walls; the wall commands change it when nothing is selected.
    CTipoMurRec* defaultWall() const { return m_defaultWall; }
    // The template of new points; in no scene.
    MyPuntoGraphicItem* defaultPunto() const { return m_defaultPunto; }

    // ---- Undo and disposal (mainwindow_garbage.cpp) ------------------------------------
    // Takes an element that a dropped delete command leaves deleted into the garbage set.
    void aggiungiAlGarbage(QGraphicsItem* item);
    // After each save: takes the garbage set's items out of the scene and schedules them
    // for deletion. An item that a command on the stack still keeps stays in the set.
    void emptyGarbage();
    // Clears the undo stack, then empties the garbage set. The document code calls it
    // when the document is replaced, before it frees the old floors, so that no undo
    // can reach into the old document.
    void azzeraAnnulla();
    // Keeps the modified mark in step with the undo stack (mainwindow_segnomodifica.cpp):
    // leaving the saved index marks the window; once, after the stack exists.
    void collegaSegnoModificato();
    // A save: the stack's present index becomes the saved one and the mark goes.
    void segnaSalvato();
    // Before the material or fill tables are replaced: records pointing into them go.
    void azzeraAnnullaPerTabelle();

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

    // ---- Objects built from elements (mainwindow_costruzioneoggetti.cpp) ----------------
    // Moves the listed elements into a new object under `pn`, at unchanged scene
    // positions, with the object at the centre of their box; `clean` takes the grouped
    // elements' grips and labels away. Null, with nothing left behind, when nothing in the
    // list can be grouped. Pushes nothing on the undo stack and leaves the selection alone.
    CTipoObjRec* createObjFromList(QList<QGraphicsItem*> itemsList, QGraphicsItem* pn, const bool clean);
    // A new object under `pn` holding copies of the listed elements; the elements
    // themselves are left as they are.
    CTipoObjRec* createNewObjFromList(QList<QGraphicsItem*> itemsList, QGraphicsItem* pn, const bool clean);
    // The elements with a 3D form among `listchild`, depth first through objects and
    // floors; a wall brings its frames, not its openings.
    QList<CTipiElementi*> get3DElementFromList(QList<QGraphicsItem*> listchild);

    // ---- Duplicate and process (mainwindow_duplica.cpp) ---------------------------------
    // Adds copies of the selection on `lucDest`, moved by the offsets, nRipetiOffset
    // times over (each pass copies the last one's copies) in one undo macro "Duplica";
    // the last pass stays selected. False, with nothing recorded, when nothing was copied.
    bool duplicaSelToLuc(CTipoLucRec* lucDest);
    // Moves the selection onto `lucDest` by nRipetiOffset times the offsets, as deletion of
    // the sources and moved copies in one undo macro "Elabora"; false with the offsets off
    // or nothing to move.
    bool elaboraSelToLuc(CTipoLucRec* lucDest);
    // What a duplicate starts from: the selected main elements, else the selected openings.
    QList<CTipiElementi*> selezioneDaDuplicare() const;
    // Whether a duplicate copies `elemento`: it has a parent, is no point cloud and no
    // polygon of a wall (the wall's copy carries it).
    static bool duplicabile(CTipiElementi* elemento);
    // The index in mainHdl of the floor chosen for `comando`, -1 when none was.
    int pianoDiDestinazione(QAction* comando);
    // Runs `opera` (duplicate or process) onto the floor chosen for `comando`, which
    // becomes the active floor; the floors are refreshed when something was done.
    void suAltroPiano(QAction* comando, bool (MainWindow::*opera)(CTipoLucRec*));
    // ---- Objects taken apart (mainwindow_raggruppa.cpp) ---------------------------------
    // Gives the elements of `oggetto` to its parent at unchanged scene positions, each
    // added and selected; `oggetto` keeps copies of them and is deleted, so undo shows it
    // whole again. Inside the caller's undo macro.
    void separaOggetto(CTipoObjRec* oggetto);
    // Every polygon of `oggetto` has its position on its reference point again.
    void aggiornaPosOggetto(CTipoObjRec* oggetto);
    // Cuts the children of `origine` along `seg` in one undo step "Ritaglia selezione":
    // crossed elements of the active kind (every kind with `tagliaTutto`) are cut by their
    // own class into pieces under `parent1` (right of the line) and `parent2`; when both
    // are groups, what is not cut goes to one of them by its side (mainwindow_ritaglia.cpp).
    void ritaglia(QGraphicsItem* origine, QGraphicsItem* parent1, QGraphicsItem* parent2, CTipoSegRec* seg,
                  bool tagliaTutto = false);
    // The element kind whose palette tool is checked, 0 with none.
    int tipoAttivoPalette() const;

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

    // ---- Building data of the elements (mainwindow_paginaaltro.cpp, mainwindow_tipocomputazione.cpp)
    // The IFC class `st` to the elements the further-parameters page serves: the selected
    // ones of the kind of currentPanel, or that kind's default element.
    void updateClasseIFC(QString st);
    // The category and set combos refilled from listaCategorie and listaInsieme, so that
    // a row is a code; without running their handlers.
    void aggiornaMenuCategoria();
    void aggiornaMenuInsieme();
    // Every selected element, openings included, takes the take-off kind `tipo`.
    void modificaTipoComputazione(TipoComputazione tipo);

    // ---- Defaults block and settings records (mainwindow_default.cpp, mainwindow_impostazioni.cpp)
    // The defaults block: the template elements and the working environment, stored in
    // documents and in the defaults settings file. A damaged block marks the stream and
    // leaves everything as it was.
    void serializeDefault(QDataStream& s);
    void deserializeDefault(QDataStream& s);
    // Reads the defaults settings file: the user's, else the program's; none is no error.
    void leggiDefault();
    // Makes every template element the window lacks.
    void creaElementiDefault();
    // The unit and sun records.
    void saveParametriUnitaMisura(QDataStream& s);
    void openParametriUnitaMisura(QDataStream& s);
    void saveParametriSole(QDataStream& s);
    void leggiParametriSole(QDataStream& s);

    // ---- Fill tables stream (mainwindow_riempimenti.cpp) -------------------------------
    // The six tables, whole or (with salvaApriOggetto set) only the fills of the index
    // lists; a damaged stream is marked and leaves the tables as they were.
    void fillsSerialize(QDataStream& s);
    void fillsDeserialize(QDataStream& s);
    // Appends the built-in pattern fills to the bitmap table.
    void creamenuRiempimenti();

    // ---- Selection classification, kind filter and Edit-menu texts ----------------------
    // (mainwindow_verificaselezione.cpp, mainwindow_filtroselezione.cpp,
    // mainwindow_testimodifica.cpp)
    // Classifies the scene's selected main elements, shows the result in the status bar,
    // keeps it in m_statoSelezione and fits the Edit menu to it. A click (isSingleClick)
    // with one element selected also moves the scene's current point onto it. Grips are
    // never among the classified items, so consideraHandles changes nothing.
    TipoSelezioneMultipla verificaSelezione(bool isSingleClick, bool consideraHandles = false);
    // The classification of `lista` (main elements in their order) and its status text;
    // changes nothing.
    TipoSelezioneMultipla classificaSelezione(const QList<QGraphicsItem*>& lista, bool isSingleClick,
                                              QString& testo);
    // Names the selection's kind in the transform entries of the Edit menu and enables
    // the entries that make sense for it.
    void aggiustaMenu(TipoSelezioneMultipla stato);
    // Whether `item` may be selected now: never a frame or the position marker; anything
    // with Ctrl held or selezionaTutto on; nothing else while drawing; otherwise the kinds
    // of the first checked kind button of the palette.
    bool currentStateId(QGraphicsItem* item) const;
    // Widens the properties panel again when the splitter has squeezed it.
    void controlloLarghezzaPannello();
    // Fills the properties page of the element kind whose tool button is active again:
    // after an undo or redo changed what the page shows, or back in drawing mode.
    void refreshPanel();

    // ---- Wall pieces (mainwindow_spezzoni.cpp) ----------------------------------------------
    // One wall copied from the default wall from `pDaCm` to `pACm` (scene cm) on the active
    // floor, placed by the wall tracing side, with base elevations `quota1` and `quota2`,
    // recorded (unless undo is suspended), joined to the floor's walls and kept as
    // muroPrecedente. `asseCm` is the edge followed by the previous piece (null at the start
    // of a chain); `aggiusta` is accepted and has no effect.
    void NuovoSpezzone(QPointF pDaCm, QPointF pACm, QLineF& asseCm, bool aggiusta, qreal quota1, qreal quota2,
                       bool primpSpezzzone, bool ultimoSpezzone);

    // ---- Wall fusion (mainwindow_fusionemuri.cpp) --------------------------------------------
    // Replaces every selected wall by a copy joined again with the walls of its floor at end
    // `ext` (0 end 1, 1 end 2, -1 both), in one undo macro "Fusione Muri"; with
    // `changeEpsilon` the copy first takes the snap distance `valEpsilon` at that end (at
    // both for -1). Nothing happens, and nothing is recorded, with no wall selected.
    void forzaFusioneUNDO(short ext, bool changeEpsilon = false, qreal valEpsilon = 0);

    // ---- Construction and shutdown, events, keys and undo menu ----------------------------
    // (mainwindow_costruzione.cpp, mainwindow_eventi.cpp)
    // Sets DARK_MODE_ENABLED from the desktop's palette (app/temascuro.h).
    void isDarkTheme();
    // The last-used folders file: read at start, written at quit.
    static QString percorsoCartelleUsate();
    CTipoAperturaRec* defaultOpening() const { return m_defaultOpening; }
    // The template of new stairs.
    CTipoScalaRec* defaultStairs() const { return m_defaultStair; }
    void setDefaultWall(CTipoMurRec* muro) { m_defaultWall = muro; }
    MyMarkerGraphicItem* puntoEnd() const { return m_puntoEnd; }
    bool view3dSopra() const { return m_view3dSopra; }
    void setView3dSopra(bool sopra) { m_view3dSopra = sopra; }
    bool view3dSotto() const { return m_view3dSotto; }
    void setView3dSotto(bool sotto) { m_view3dSotto = sotto; }
    // Shows page `index` of the properties panel.
    void setStackedWidget(int index);
    // Releases the selection and global-origin actions once the scene has done with them.
    void resetToolBar();
    // Drawing mode, with an empty selection; selection mode through the arrow button.
    void setDisegna();
    // Back to the tool in use before a temporary one, with the arrow's or the pen's cursor.
    void resetSceneMode();
    // Every element of every floor roto-translated, one "Roto-trasla disegno" entry.
    void rototraslaDisegno(QPointF centro, QPointF spostamento, qreal angolo, qreal scala);
    void setSeleziona();
    // Chooses line thickness `index` as if the user had picked it in the panel.
    void setSpessore(int index);
    // The modifiers held, as the key events that reached the window left them.
    bool controlPremuto() const { return m_ControlPremuto; }
    bool commandPremuto() const { return m_CommandPremuto; }
    bool optionPremuto() const { return m_OptionPremuto; }
    bool shiftPremuto() const { return m_ShiftPremuto; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A grip or an element starts or stops being dragged: arcs and ellipses widen their
    // bounds meanwhile, so the scene learns of it first.
    void setMovingHandle(bool inMoto);

public Q_SLOTS:
    // ---- Quitting, undo menu and window size (mainwindow_costruzione.cpp, mainwindow_eventi.cpp)
    // The "Exit" action: closes the window, as its close button does.
    void quit();
    // On the application's aboutToQuit: stops the toolkits, writes the last-used folders.
    void quitMyApp();
    // The Undo and Redo entries follow the undo stack's texts.
    void updateUndoMenu(const QString& text);
    void updateRedoMenu(const QString& text);
    void on_actionAnnulla_triggered();
    void on_actionRipristina_triggered();
    // Covers the primary screen's available area, less the task bar's allowance.
    void on_actionMassimizza_triggered();
    void on_actionMinimizza_triggered();
    void on_actionNormale_triggered();

    // ---- Library objects fitted onto elements (mainwindow_applicaoggetto.cpp) -----------
    void on_actionApplica_Oggetto_triggered();
    // The command of the opening page's "Applica Infisso" button, which comes with it.
    void applicaInfisso();

    // ---- Floors (mainwindow_pianiiniziali.cpp) ------------------------------------------
    // Makes floor `index` the active one, from the floors menu.
    void chooseLayer(int index);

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

    // ---- Clipboard (mainwindow_appunti.cpp) ---------------------------------------------------
    // The record of the selected elements under "Tavem.Cad" and, with ancheImmagine, an
    // image of the selection beside it; nothing with nothing selected.
    void copia(bool ancheImmagine);
    void on_actionCopia_triggered();
    // The record alone, for pasting inside the program.
    void on_actionCopia_disegno_triggered();
    // Copy, then delete the selection: one undo entry "Taglia".
    void on_actionTaglia_triggered();
    // The record's elements where they were copied, on the active floor, in one undo entry
    // "Incolla"; a foreign image as an image element at the origin marker.
    void on_actionIncolla_triggered();

private:
    void incollaRecord(const QByteArray& dati);
    void incollaImmagine(const QImage& immagine);

public Q_SLOTS:
    // ---- Commands on the selection (mainwindow_selezione.cpp) -------------------------------
    // Delete: the scene deletes the selection as one undo entry.
    void on_actionCancella_triggered();
    // Stacking of the selected elements; the keyboard goes back to the plan.
    void on_actionIn_cima_triggered();
    void on_actionIn_fondo_triggered();
    void on_actionSopra_triggered();
    void on_actionSotto_triggered();
    // The zoom window and the work-area tool: the scene gives the present tool back when
    // the rectangle is drawn.
    void on_actionSeleziona_triggered();
    void on_actionArea_disegno_triggered();
    // Selects every visible element of the active floor; what was selected stays so.
    void on_actionSeleziona_piano_attivo_triggered();

    // ---- Zoom commands (mainwindow_zoom.cpp) -----------------------------------------------
    // Natural scale: one drawing centimetre at the natural-scale denominator.
    void on_actionScala_Naturale_triggered();
    // The plan shows the whole working area.
    void on_actionZoom_area_disegno_triggered();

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

    // ---- Duplicate and process the selection (mainwindow_duplica.cpp) -------------------
    // Each one undo macro with the offsets of the operating parameters; on another floor
    // the chosen floor becomes the active one.
    void on_actionDuplica_triggered();
    void on_actionElabora_triggered();
    void on_actionDuplica_su_altro_piano_triggered();
    void on_actionElabora_su_altro_piano_triggered();
    // ---- Group into object and separate (mainwindow_raggruppa.cpp) ----------------------
    // One undo macro each: "Raggruppa in oggetto" puts copies of the selection into a new
    // object in place of the sources, "Separa oggetto" gives the selected objects'
    // elements back to their floor.
    void on_actionRaggruppa_in_oggetto_triggered();
    void on_actionSepara_oggetto_triggered();

    // ---- Properties-panel frame (mainwindow_verificaselezione.cpp) ----------------------
    // Each shows the further-parameters page; currentPanel keeps the kind it serves.
    void on_toolButton_altromuro_clicked();
    void on_toolButton_altrosegmento_clicked();
    void on_toolButton_altrocerchio_clicked();
    void on_toolButton_altroarco_clicked();
    void on_toolButton_altrorettangolo_clicked();
    void on_toolButton_altropunti_clicked();
    void on_toolButton_altroimmagini_clicked();
    void on_toolButton_altroscala_clicked();
    // Moving a splitter redraws the 3D view once.
    void on_splitter_2_splitterMoved(int pos, int index);
    // Return in a coordinate field applies it, as its button would.
    void on_lunghezza_returnPressed();
    void on_angolo_returnPressed();
    void on_dx_returnPressed();
    void on_dy_returnPressed();
    void on_dz_returnPressed();
    void on_xassolute_returnPressed();
    void on_yassolute_returnPressed();
    void on_zassolute_returnPressed();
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
    // The confirm buttons of the numeric point entry: the entry itself is not available
    // yet, which they say.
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
    void on_horizontalSlider_angolocampo_sliderReleased();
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

    // ---- Arc page (mainwindow_paginaarco.cpp) -----------------------------------------
    void on_toolButton_arcoaperto_clicked();
    void on_toolButton_arcoconsettore_clicked();
    // A radius of 0 or less is refused; angles within -400 .. 400 degrees.
    void on_raggioArco_editingFinished();
    void on_angoloIniziale_editingFinished();
    void on_angoloFinale_editingFinished();
    void on_checkBox_bordovisibileArco_clicked(bool visibile);
    void on_checkBox_sfondoopacoarco_clicked(bool opaco);

    // ---- Segment page (mainwindow_paginasegmento.cpp) --------------------------------
    // A new length or angle replaces each selected segment by an edited copy, all in one
    // undo step; the end chooser says which end moves. A length of 0 or less is refused.
    void on_lineEdit_lunghezzasegmento_editingFinished();
    void on_lineEdit_angolosegmento_editingFinished();
    void on_comboBox_modificaestremo_activated(int indice);
    // Only a user's choice acts: the page's filling sets the rows without an edit.
    void on_comboBox_terminatore1_activated(int indice);
    void on_comboBox_terminatore2_activated(int indice);
    void on_lineEditDimensioneTerminatore_editingFinished();

    // ---- Rectangle page (mainwindow_paginarettangolo.cpp) -----------------------------
    // Each field acts when its text was changed: on the selected rectangles, or on the
    // default rectangle with none selected; a side of 0 or less is refused.
    void on_lineEditBase_editingFinished();
    void on_lineEditAltezza_editingFinished();
    void on_lineEditQuotaR_editingFinished();
    void on_lineEditAltezzaR_editingFinished();
    void on_checkBoxCollegati_2_clicked(bool collegati);
    // Rectangle, box, pyramid.
    void on_comboBoxRettangolo_currentIndexChanged(int indice);
    void on_comboBoxMaterialeR_currentIndexChanged(int indice);
    void on_checkBox_bordovisibileRettangolo_clicked(bool visibile);
    void on_checkBox_sfondoopacorett_clicked(bool opaco);
    void on_checkBox_visualizzapoligoni_2_clicked(bool visibili);
    void on_comboBox_tipologia_rettangoli_currentIndexChanged(int indice);

    // The polygon page's further-parameters button (mainwindow_verificaselezione.cpp).
    void on_toolButton_altrospoligono_clicked();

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
    // ---- The inspector's style tabs (mainwindow_paginastile.cpp) ------------------------
    // A favourite colour or a colour from the chooser becomes the current line (area)
    // colour and is applied; a row past the table does nothing.
    void on_colori_activated(int index);
    void on_coloriAree_activated(int index);
    void on_sceltaColore_clicked();
    void on_sceltaColoreAree_clicked();
    // A thickness or line type: on the selection in one undo entry, else on the default
    // element of the tool in use.
    void on_spessori_activated(int index);
    void on_spessori_currentIndexChanged(int index);
    void on_tipilinea_activated(int index);
    void on_tipilinea_currentIndexChanged(int index);
    // The general material: the preview, then the selection's 3D elements in one undo
    // step, or with nothing selected the default element of the tool in use.
    void on_materiali_activated(int index);
    void on_materiali_currentIndexChanged(int index);
    void on_fillAree_clicked();
    void on_mostraMateriale_clicked();
    // ---- Further-parameters page (mainwindow_paginaaltro.cpp) --------------------------
    // Each acts on the selected elements of the kind whose page the user came from
    // (currentPanel), or on that kind's default element with nothing selected; a field
    // acts only when its text was changed. No undo entry: a change marks the document.
    // The back button shows the page of that kind again.
    void on_toolButton_indietro_clicked();
    void on_lineEdit_codice_editingFinished();
    void on_lineEdit_classeifc_editingFinished();
    // The entry's IFC class goes into the class field and to the elements.
    void on_comboBox_3_currentIndexChanged(int index);
    void on_comboBox_computazione_currentIndexChanged(int index);
    void on_comboBox_categoria_currentIndexChanged(int index);
    void on_comboBox_insieme_currentIndexChanged(int index);
    void on_checkBox_obj_invisibile_stampa_clicked(bool checked);
    // ---- Take-off menu (mainwindow_tipocomputazione.cpp) --------------------------------
    void on_actionIngora_triggered();
    void on_actionNumero_triggered();
    void on_actionLughezza_triggered();
    void on_actionPerimetro_triggered();
    void on_actionUna_superficie_triggered();
    void on_actionSuperficie_impronta_triggered();
    void on_actionSuperficie_inferiore_triggered();
    void on_actionsuperficie_superiore_triggered();
    void on_actionSuperficie_superiore_triggered();
    void on_actionSuperficie_fianchi_triggered();
    void on_actionSuperficie_totale_triggered();
    void on_actionVolume_triggered();
    void on_actionContenuto_triggered();

    // ---- Point page (mainwindow_paginapunto.cpp) --------------------------------------
    void on_comboBox_tipodipunto_currentIndexChanged(int indice);
    // Only the release of a drag acts: a value set from code or the keyboard does not.
    void on_horizontalSliderScala_sliderReleased();
    void on_checkBoxMostraALtezza_clicked(bool mostra);

    // ---- Dimension page (mainwindow_paginaquota.cpp) -------------------------------------
    // With dimensions selected each edit is one undo entry; with nothing selected the
    // default dimension takes the value directly. A cancelled font chooser changes nothing.
    void on_fontquote_clicked();
    void on_radioButtonNessuno_clicked();
    void on_radioButton5_clicked();
    void on_radioButton10_clicked();
    // A marker size of 0 or less is refused.
    void on_lineEditDimensioneMarket_editingFinished();
    void on_lineEditDistanzaTesto_editingFinished();
    void on_markercomboBox_currentIndexChanged(int indice);
    void on_checkBoxFondo_clicked(bool opaco);

    // ---- Menu commands whose work this version has (mainwindow_comandimenu.cpp) -------
    // The commands it does not have say so: see collegaComandiNonDisponibili.
    void on_actionSpessori_triggered();
    void on_actionQt_triggered();
    void on_actionSblocca_tutto_triggered();
    // Display and selection switches: each takes the action's check state.
    void on_actionMouse_con_assi_triggered(bool checked);
    void on_actionAsse_muri_triggered(bool checked);
    void on_actionMostra_pos_toggled(bool checked);
    void on_actionDeformazione_assiale_triggered(bool checked);
    void on_actionElementi_intersecati_triggered(bool checked);
    void on_actionSenza_maniglie_triggered(bool checked);
    // The Parametri menu chooses a kind of the palette, as its button does.
    void on_actionSegmenti_triggered();
    void on_actionArchi_triggered();
    void on_actionCerrchi_triggered();
    void on_actionRettangoli_triggered();
    void on_actionSpezzate_triggered();
    void on_actionTesti_triggered();
    void on_actionImmagini_triggered();
    void on_actionOggetti_triggered();
    void on_actionMesh_e_TriMesh_triggered();
    void on_actionNuvole_di_punti_triggered();
    void on_actionDWG_DXF_PDF_triggered();
    void on_actionQuote_automatiche_triggered();
    void on_actionMuri_triggered();
    void on_actionScale_triggered();
    void on_actionMarker_triggered();

    // ---- Transforms of the selection, the active floor and the drawing --------------------
    // (mainwindow_trasforma.cpp): each asks its values in its dialog; nothing selected
    // means the active floor; the drawing forms make one macro over every floor.
    void on_actionTrasla_triggered();
    void on_actionRuota_triggered();
    void on_actionInverti_triggered();
    void on_actionDeforma_triggered();
    void on_actionRototrasla_triggered();
    void on_actionStira_Piano_Attivo_triggered();
    void on_actionTrasla_disegno_triggered();
    void on_actionRuota_disegno_triggered();
    void on_actionInverti_disegno_triggered();
    void on_actionDeforma_disegno_triggered();
    void on_actionRototrasla_disegno_triggered();
    // ---- Origins and duplication offsets (mainwindow_origini.cpp) -------------------------
    void on_actionSetOrigineGlobale_triggered();
    void on_actionSetOrigineLocale_triggered();
    void on_actionTranslaOrigGlobale_triggered();
    void on_actionTranslaOrigLocale_triggered();
    void on_actionOffset_Coordinate_triggered(bool checked);
    void on_actionOffset_Parallelo_triggered(bool checked);
    // ---- Copy and paste of properties (mainwindow_incollaproprieta.cpp) --------------------
    void on_actionCopia_propriet_triggered();
    void on_actionIncolla_propriet_triggered();
    // ---- Fillets and joins (mainwindow_raccordi.cpp) ---------------------------------------
    // Join-and-cut and the circular fillets need two segments or two walls, the parabolic
    // fillet two segments, the segment-arc fillet a segment and an arc.
    void on_toolButton_CongiungiTaglia_clicked();
    void on_toolButton_CongiunziTagliaElimina_clicked();
    void on_toolButton_raccorda_clicked();
    void on_toolButton_raccordaRaggio_clicked();
    void on_actionRaccorda_con_arco_automatico_triggered();
    void on_actionRaccorda_con_arco_e_raggio_triggered();
    void on_actionCongiungi_e_taglia_triggered();
    void on_actionCongiungi_e_elimina_triggered();
    void on_actionRaccorda_con_parabola_triggered();
    void on_actionRaccordo_segmento_arco_triggered();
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
    // ---- Conversions (mainwindow_conversioni.cpp) --------------------------------------------
    // Every selected element lines can trace becomes segments, in one undo entry.
    void on_actionSepara_in_segmenti_triggered();
    // A vertex after each selected grip of a polygon or a dimension, in one undo entry.
    void on_actionAggiungi_vertice_triggered();
    // Arms the hole tool with the selected polygons, circles and rectangles.
    void on_actionFori_triggered();

    // ---- The opening page (mainwindow_paginaapertura.cpp) ----------------------------------
    // Each field acts on the selected openings, or on the default opening with none
    // selected; the placement combo sets how new doors and windows are placed.
    void on_toolButton_altroaperture_clicked();
    void on_comboBox_porta_fin_currentIndexChanged(int index);
    void on_lineEdit_altezza_apertura_editingFinished();
    void on_lineEdit_soglia_apertura_editingFinished();
    void on_comboBox_2_activated(int index);
    void on_lineEdit_larghezza_apertura_editingFinished();
    void on_lineEdit_distanza_estremo_1_editingFinished();
    void on_comboBox_tipo_aperture_currentIndexChanged(int index);
    void on_checkBox_Mazzette_semplificate_clicked(bool checked);
    void on_lineEdit_spessDav_editingFinished();
    void on_lineEdit_dimMazL_editingFinished();
    void on_lineEdit_dimMazR_editingFinished();
    void on_lineEdit_ampMazL_editingFinished();
    void on_lineEdit_ampMazR_editingFinished();
    void on_pushButton_invertiEsternoInterno_clicked();
    void on_comboBox_geometria_aperture_currentIndexChanged(int index);
    void on_lineEdit_Apertura_Freccia_editingFinished();
    void on_toolButton_parametrico_clicked();
    void on_toolButton_applicaInfisso_clicked();
    void on_checkBox_Apertura_visibile_clicked(bool checked);
    void on_comboBox_Apertura_mat_esterno_currentIndexChanged(int index);
    void on_comboBox_Apertura_mat_interno_currentIndexChanged(int index);
    void on_pushButton_staccainfisso_clicked();

public:
    // Rebuilds every selected opening through its wall at `value` cm wide (delete and add
    // on the undo stack, frame carried over); an opening that would not fit is left as it
    // is. Below 0.01 each keeps its width and has its inside and outside swapped.
    void updateOpeningLarg(qreal value);
    // Every selected opening to the middle of its wall, when it fits there, in one undo
    // entry "Posizione Aperture".
    void centraApertura();

public Q_SLOTS:
    // File -> "Importa vecchia versione...": an old-format document read in place of the
    // open one (importavecchiaversione.cpp).
    void importaVecchiaVersione();

public Q_SLOTS:
    // The floor-and-roof generator and the 2D-to-3D converter (mainwindow_strutture2d3d.cpp).
    void on_actionFloorAndRoof_triggered();
    void on_actionSuper2Dto3D_triggered();

public Q_SLOTS:
    // The mesh page's ">" button shows the further parameters (mainwindow_verificaselezione.cpp).
    void on_toolButton_altromesh_clicked();

    // ---- 3D object page (mainwindow_paginaoggetto.cpp) ---------------------------------
    // Base, length and height (0.01 and up) and the proportion lock act on the selected
    // objects in one undo entry each. The elevation, the 3D visibility and the material
    // swap act on the selected objects directly and mark the document modified. The ">"
    // button shows the further parameters (mainwindow_verificaselezione.cpp).
    void on_toolButton_altrooggetto_clicked();
    void on_lineEditbase_editingFinished();
    void on_lineEditalunghezza_editingFinished();
    void on_lineEditaltezza_editingFinished();
    void on_CheckBoxCollegatiOggetto_clicked(bool collegati);
    void on_lineEditquota_editingFinished();
    void on_checkBox_visible_3D_clicked(bool visibile);
    void on_pushButton_modificamateriale_clicked();

public:
    // ---- Escape flag (mainwindow_escape.cpp) ----------------------------------------------
    // Set by Escape on the plan; long operations poll it between their steps.
    bool isEscapePressed() const { return m_isEscapePressed; }
    // Stores the flag, hides the measure label and puts the plan back in the drawing or
    // selection mode it is in.
    void setIsEscapePressed(bool premuto);
    // The compaction of the current floor's visible segments (mainwindow_compattazione.cpp):
    // the parameters dialog, then one "Compatta segmenti coassiali" entry and the counts.
    // No button carries it: a plain member, so that binding by name finds no slot
    // without its signal.
    void on_toolButton_compatta_segmenti_clicked();

public Q_SLOTS:
    // ---- Compaction, stretch, offsets, expand/shrink ---------------------------------------
    void on_actionCompattai_coassiali_segment_triggered();
    // The joins of the selected segments and polylines (mainwindow_compattazione.cpp).
    void on_actionCongiungi_segmenti_contigui_triggered();
    void on_actionCongiungi_spezzate_contigue_triggered();
    void on_actionCompatta_segmenti_triggered();
    void on_actionCongiungi_segmenti_e_spezzate_triggered();
    // "Intero Disegno" > "Stira": the stretch tool over every floor
    // (mainwindow_trasforma.cpp).
    void on_actionStira_triggered();
    // The offset settings and the expand/shrink of the selection (mainwindow_offset.cpp).
    void on_actionImpostazioni_Offset_triggered();
    void on_actionEsapndi_Riduci_triggered();

public:
    // ---- Moving a multiple selection together (mainwindow_muoviassieme.cpp) ------------
    // The dragged item alone stays movable: the others follow it step by step through
    // muoviAssieme, so that locked elements, parts of openings and items carried by a
    // selected parent stay where they belong and selected grips reshape their element.
    // A press: takes the selection as the items moving with `itemBase`; a restore still
    // pending from the last release runs first.
    void posizioniIniziali(QGraphicsItem* itemBase);
    // One step of `itemBase` by `trasl` (scene): the others follow by the same step.
    void muoviAssieme(QGraphicsItem* itemBase, QPointF trasl);
    // A release: when several items moved together, restoreMove runs after 20 times the
    // last step's duration.
    void programmaRestoreMove();
    bool restoreMoveInSospeso() const;
    static constexpr int kFattoreAttesaRestoreMove = 20;
public Q_SLOTS:
    // Ends the move: the listed items are movable again (locked elements excepted).
    void restoreMove();
    // The 3D display of the selected imported drawings (mainwindow_visibilita3d.cpp).
    void on_checkBox_DXF_3D_Visibility_stateChanged(int stato);

public:
    // ---- Handlers of controls the form does not place yet --------------------------------
    // The further-parameters buttons of element pages not built yet and the image page's
    // rotation dial and field. Plain members until their controls exist, so that binding
    // by name meets no slot without its signal; each joins the slots with its control.

    // ---- The 3D view: start, model rebuild, shutdown (mainwindow_vista3d.cpp) ----------
    // Starts the 3D view in the 3D dock; when it cannot start the window goes on in 2D.
    void startOgre3D();
    // Rebuilds the whole 3D model of this window's document; nothing without a 3D view.
    void aggiornaModello3D();
    // Asks a running 3D render loop to end (the close handler).
    void terminaRendering3D();
    // Deletes this window's 3D view (the destructor, after the scene).
    void chiudiVista3D();
public Q_SLOTS:
    void createModelOgre3D();
    void hidePointViewOgre();

public:
    // ---- Elements generated from the selection (mainwindow_generasuselezione.cpp) --------
    // The current line-thickness index: the style inspector's thickness combo.
    int spessoreCorrente() const;
    // ---- Walls fitted to a roof or slab (mainwindow_murifalda.cpp) ----------------------
    // Replaces every selected wall by a copy fitted above (`sopraFalda`) or below the one
    // selected roof or slab, as a delete and an add each; a wrong selection is told and
    // changes nothing.
    void muriSopraSottoFalda(bool sopraFalda);
public Q_SLOTS:
    // Walls along the selected segments and outlines, traced centred on them (closed
    // outlines first offset by the default wall's thickness when the tracing side asks),
    // in one undo entry; snap points on the overlay floor at the centres of the selected
    // elements, in one undo entry.
    void on_actionGenera_muri_su_selezione_triggered();
    void on_actionGenera_punto_aggancio_su_baricentro_triggered();
    // Each in one undo entry, "Muri sopra falda" or "Muri sotto falda".
    void on_actionAdegua_muri_sopra_falda_triggered();
    void on_actionAdegua_muri_sotto_falda_triggered();
    // ---- Object rotation, perspective image warp ---------------------------------------
    // (mainwindow_rotazioneoggetto.cpp, mainwindow_deformaimmagine.cpp)
    // One selected object turned about an axis through DialogObjRot.
    void on_actionObjRot_triggered();
    // An image warped onto the first four vertices of a polygon, as a new image.
    void on_actionTrasforma_immagine_prospettica_triggered();

public:
    // ---- Alignment of the selection (mainwindow_allineamento.cpp) ----------------------
    // The rules of allineaSelezione: edges and centres of the common box of the selection.
    enum TipoAllineamento {
        kAllineaSinistra = 0,
        kAllineaCentroOrizzontale = 1,
        kAllineaDestra = 2,
        kAllineaSopra = 3,
        kAllineaCentroVerticale = 4,
        kAllineaSotto = 5,
    };
    // Moves every main selected element so that its box lines up with the common box of
    // the selection by the rule `tipoAllineamento`, as one undo entry (none when nothing
    // moves); another value moves nothing.
    void allineaSelezione(int tipoAllineamento);

    // ---- Fixtures of doors and windows (mainwindow_infissi.cpp) ------------------------
    // The opening's fixture replaced by a parametric copy of `model`, its frame object
    // built anew. `model` may be the opening's own fixture: it is read before it goes.
    void creaNuovoInfisso(CTipoAperturaRec* opening, CTipoInfissoRec* model);
    // The parametric fixture of `opening` rebuilt after the opening changed: leaves,
    // sill overhang and central and lateral sections from `old`, the frame object at its
    // former place across the wall and at the wall's lower base elevation plus the
    // threshold (doors) or sill (windows). `old` leaves the scene and is freed.
    void aggiornaInfisso(CTipoAperturaRec* opening, CTipoInfissoRec* old);
    // Each selected opening's frame object (or a frame object selected itself) becomes
    // a free object of the active floor where it is seen; the opening is left without
    // fixture. One undo entry gives the fixtures back; with nothing to detach the user is
    // told.
    void staccaOggettiInfissi();

    // ---- Floor-wide commands (mainwindow_comandipiani.cpp) -----------------------------
    // Floor `numPiano` deleted as one undo entry "Cancella piano"; the active floor stays
    // the same floor, or the nearest one when it is the floor deleted. An index outside
    // the list, or the document's only floor, deletes nothing.
    void cancellaPiano(int numPiano);
    // ---- Extended selection (mainwindow_selezioneestesa.cpp) ---------------------------
    // True when exactly one item is selected, to select by. Several: the message, false.
    // None: the freehand outline starts (inside or crossing by `inclusi`), false.
    bool avviaSelezioneEstesa(bool inclusi);

public Q_SLOTS:
    // ---- Alignment actions of the Edit menu (mainwindow_allineamento.cpp) --------------
    void on_actionSinistra_triggered();
    void on_actionCentra_Oriz_triggered();
    void on_actionDestra_triggered();
    void on_actionSopra_2_triggered();
    void on_actionCentra_Vert_triggered();
    void on_actionSotto_2_triggered();
    // ---- Fixtures (mainwindow_infissi.cpp) ---------------------------------------------
    // Parametric fixtures for the selected openings, their parameters asked first.
    void on_actionInfissi_finestre_triggered();
    // ---- Floor-wide commands (mainwindow_comandipiani.cpp) -----------------------------
    // Only the active floor shown while checked; unchecking only clears the switch.
    void on_actionSolo_piano_attivo_triggered(bool checked);
    // ---- Conversions of the selection (mainwindow_trasformazioni.cpp) ------------------
    // Each selected polygon, segment, arc, circle, ellipse and rectangle becomes a
    // polygon on the active floor, each its own undo entry.
    void on_actionTrasforma_in_poligono_triggered();
    // The one selected grid mesh becomes a triangle mesh.
    void on_actionConverti_mesh_in_trymesh_triggered();
    // The attribute labels of the selected openings, the measures of the selected
    // elements, the labels and lines of the selected dimensions become texts (and
    // segments) on the current floor.
    void on_actionConverti_Attributi_aperture_in_testi_triggered();
    void on_actionConverti_geometria_in_testo_triggered();
    void on_actionConverti_quote_in_testo_triggered();
    // Polylines from the one selected point cloud or object of points.
    void on_actionApplica_infisso_oggetto_triggered();
    // The selected solids become one flat slab polygon per face; one undo entry takes the
    // faces away and brings the solids back (mainwindow_separafacce.cpp).
    void on_actionSepara_in_facce_triggered();
    // Every grip of the scene keeps its screen size at any zoom.
    void ingoreTransormationHdl();
    // ---- Extended selection (mainwindow_selezioneestesa.cpp) ---------------------------
    // The lasso's mode: what lies inside, or what is crossed.
    void on_actionInclusi_triggered();
    void on_actionIntersecati_triggered();
    void on_actionlasso_triggered();
    // With one element selected, what lies inside it (crosses it) is selected instead;
    // with none, a freehand outline is drawn and the scene selects by it.
    void on_actionSeleziona_inclusi_triggered();
    void on_actionSeleziona_intersecati_triggered();
    // Every item of the scene selectable, movable and open to every mouse button.
    void on_actionAbilita_tutti_gli_elementi_triggered();
    // ---- Imported drawings taken apart (mainwindow_paginadwgdxf.cpp) -------------------
    // After the not-undoable warning, the selected drawings onto the active floor.
    void on_pushButton_pianoattuale_clicked();
    // The selected drawings, each visible layer a new floor.
    void on_pushButton_pianidiversi_clicked();
    // The layer table: every check box on or off (applied by "Aggiorna"), and applied.
    void on_pushButton_tuttivisibili_clicked();
    void on_pushButton_tuttiinvisibili_clicked();
    void on_pushButton_aggiornalayers_clicked();
    // A press on a row's check box cell applies that box to its layer.
    void myItemPressed(QTableWidgetItem* item);

public:
    // Takes each drawing of `blocchi` apart: the elements of its visible layers go onto
    // the active floor, or with `createLayer` each visible layer becomes a new floor.
    // Not undoable (mainwindow_separadwg.cpp).
    void separaDWGDXF(QList<QGraphicsItem*> blocchi, bool createLayer);
    // The visible selected imported drawings.
    QList<QGraphicsItem*> disegniImportatiSelezionati() const;

public Q_SLOTS:
    // ---- Drawing import (mainwindow_importadisegno.cpp) --------------------------------
    // "Dxf/Dwg/Dwf ...": asks for a drawing and imports it under the current floor.
    void on_actionDxf_Dwg_Import_triggered();
    // The view fits the selected items' united bounds (mainwindow_zoom.cpp).
    void on_actionZoom_su_selezione_triggered();
    // ---- IFC export (mainwindow_esportaifc.cpp) -----------------------------------------
    // "Disegno in formato IFC...": asks for a schema and a file and writes the building.
    void on_actionDisegno_in_formato_IFC_triggered();
    // "IFC ...": reads an IFC file's bodies as meshes on the current floor.
    void on_actionIFC_triggered();

public Q_SLOTS:
    // ---- Extrusion and spiral stair generators (mainwindow_generatoriscala.cpp) --------
    void on_actionEstrusione_triggered();
    void on_actionSpiralStair_triggered();
    // ---- Railing and solid-of-revolution generators (mainwindow_generatorimodella.cpp) -
    void on_actionSuperRailing_triggered();
    void on_actionSuperRot_triggered();

public Q_SLOTS:
    // ---- PDF conversion (mainwindow_convertipdf.cpp) -----------------------------------
    // "Converti PDF ...": one page's vectors, fills, texts and pictures as an imported
    // drawing on the current floor.
    void on_actionConverti_PDF_triggered();

public Q_SLOTS:
    // ---- Drawing export (mainwindow_esportadisegno.cpp) --------------------------------
    // "Dxf/Dwg/Dwf ...": the active floor as a 2D drawing.
    void on_actionDxf_Dwg_triggered();
    // "Modello 3D in Formato Dwg/Dxf ...": the floors shown in 3D as a 3D model.
    void on_actionModello_3D_triggered();
    // "Per DOCFA ...": a framed copy of the active floor as a cadastral DOCFA drawing.
    void on_actionDOCFA_triggered();

public Q_SLOTS:
    // ---- 3D models (mainwindow_modelli3d.cpp) ------------------------------------------
    // "Modello 3D Formati vari ...": the floors shown in 3D written as a model
    // in a format of the model-exchange library.
    void on_actionMOdello_3D_in_Formato_obj_artlantis_triggered();
    // "Modello 3D ...": reads a 3D model's meshes onto the current floor.
    void on_actionModell_3D_triggered();
    // "XYZ ...": the survey points of a text file of coordinates, on the current floor in
    // one undo step (mainwindow_importaxyz.cpp).
    void on_actionXYZ_triggered();

    // ---- Tool and view commands (mainwindow_comandistrumenti.cpp, mainwindow_vistavettoriale.cpp)
    // The selected segment's or wall's angle becomes the drafting machine's user angle.
    void on_actionAcquisisci_angolo_triggered();
    // The Parametri menu's solids: the kind's tool, then the solid on the kind's page.
    void on_actionCilindro_triggered();
    void on_actionCono_triggered();
    void on_actionParallelepipedo_triggered();
    void on_actionPiramide_triggered();
    // The standard layout on the primary screen: see posizioneStandard.
    void on_actionPosizione_standard_triggered();
    // The hidden-line view's strip: refresh, section from a segment, copy onto the plan
    // (also as the 3D view's raster followed by the vector lines), options.
    void on_toolButton_RefreshVR_clicked();
    void on_toolButton_Section_clicked();
    void on_comboBox_copyVrToPlane_activated(int indice);
    void on_actionRaster_vettoriale_triggered();
    void on_toolButton_opzioni_clicked();
public:
    // Docks and the main tool bar back in the window, which goes to the top left corner
    // as wide as `disponibile` and as high as it less the room the system keeps off the
    // full `schermo` once more.
    void posizioneStandard(const QRect& schermo, const QRect& disponibile);
public Q_SLOTS:
    // ---- View, display and tool-shortcut commands (mainwindow_zoom.cpp, mainwindow_finestra3d.cpp,
    // mainwindow_visualizzazione.cpp, mainwindow_comandimenu.cpp) -----------------------------
    // Zoom by 2 and by 0.5, so that one undoes the other exactly.
    void on_actionZoomPiu_triggered();
    void on_actionZoomMeno_triggered();
    // The view shows every visible element of the visible floors (the working area when
    // there is none) and scrolls over the working area and the drawing, 10 % beyond.
    void on_actionFitAll_triggered();
    void on_actionScala_Auromatica_triggered();
    void on_actionCentra_qui_triggered();
    // The 3D dock shown (with the camera page) or hidden; the action follows the dock.
    void on_actionVista_tridimensionale_triggered(bool checked);
    void on_actionShow_Pgre3D_boxes_triggered();
    void on_actionmostraAssi_triggered(bool checked);
    void on_actionSetMinimumRendedSize_1_triggered();
    void on_actionPiccola_triggered();
    // "Clean": the terminators that no segment owns are deleted.
    void on_actionOgre3D_triggered();
    // The Parametri entries that click a palette kind and then choose its variant.
    void on_actionSolai_triggered();
    void on_actionTetti_triggered();
    void on_actionPorte_triggered();
    void on_actionFinestre_triggered();
    // The bucket tool by the preference, with nothing selected.
    void on_actionEsegui_Secchiello_triggered();
public:
    // "Vista tridimensionale" checked exactly when the 3D dock is shown, or will be when
    // the window shows.
    void allineaComandoVista3D();

public:
    // The database of the last drawing export, kept until the next export replaces it.
    // The window's construction and destruction see the whole class (mainwindow_costruzione.cpp).
    OdSmartPtr<OdDbDatabase> m_pDb;

public:
    // ---- Remembered folders (mainwindow_cartellericordate.cpp) -------------------------
    // The folder remembered under `index`; empty when none is.
    QString listdefaultPath(int index) const;
    // Stores `folder` under `index`; an index outside the list stores nothing.
    void setListdefaultPath(int index, const QString& folder);

    // ---- Preferences (mainwindow_preferenze.cpp) -------------------------------------------
    // The properties panel and the drawing view in the central splitter, the panel on the
    // side posizionePannelloElementi names (0: left).
    void disponiPannelloElementi();
public Q_SLOTS:
    // "Preferenze Tavem.Cad...": the preferences dialog; accepted, the panel takes its side.
    void on_actionPreferenze_triggered();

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
public Q_SLOTS:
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

public Q_SLOTS:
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

protected:
    // A right click on the frame, tool bars or docks opens no menu.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Window events (mainwindow_eventi.cpp) and the close prompt (mainwindow_costruzione.cpp).
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    Scene* m_scene = nullptr;
    QWindow* m_mainOgre3D = nullptr;
    int m_currentVersion = 0;
    QString m_currentStringVersion;

private:
    static Avvio s_avvioFinestre;
    PaginaLuce* m_paginaLuce = nullptr;
    PaginaMuro* m_paginaMuro = nullptr;
    PaginaPoligono* m_paginaPoligono = nullptr;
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
    // Backup copy of `path`, then the document written there; the window takes the
    // path, loses its modified mark and records the path among the recent documents
    // only when the document was written. False when it was not.
    bool salvaDocumentoIn(const QString& path);
    // Frees what the garbage set may free: scheduled, or at once while the window closes.
    void svuotaGarbage(bool subito);
    // While the window closes: every command hands its elements over, all is freed.
    void chiudiAnnulla();
    // Empties the selection unless selection works on every floor.
    void pulisciSelezionePiani();
    // Every command of the form whose work this version does not have tells the user so
    // when chosen (mainwindow_nondisponibili.cpp); once, after the slots are bound.
    void collegaComandiNonDisponibili();
    // The inspector's fields and buttons that the scene writes, and the Tab rings of the
    // coordinate fields; once, after the slots are bound (mainwindow_ispettore.cpp).
    void collegaInspector();
    // ---- Transform helpers (mainwindow_trasforma.cpp) -------------------------------------
    // The origin the transforms work about: the local one when `locale`, else (0, 0);
    // `centroCloud` gets the same point as point clouds take it (x, height, y).
    QPointF centroOrigine(bool locale, Ogre::Vector3& centroCloud) const;
    // The union of the selected scene items' boxes (grips included), in the scene.
    QRectF riquadroSelezione() const;
    // Hands over to a click tool of the scene, which gives the previous tool back.
    void entraModoClick(Mode modo, void (Scene::*cursore)());
    void ruotaSelezione90(qreal angolo);
    // `scambiaX`: left and right swap; otherwise top and bottom.
    void invertiSelezioneRiquadro(bool scambiaX);
    static constexpr int kDurataSuggerimentoStira = 3000;
    // The selection is two segments or two walls; otherwise the user is told.
    bool dueSegmentiODueMuri();
    // ---- Fillet and join helpers (mainwindow_raccordi.cpp) --------------------------------
    void congiungiTagliaSelezione(bool cancellaSpezzoni);
    // The fillet radius asked with the value dialog and remembered; false when cancelled.
    bool chiediRaggioRaccordo();
    // The first two selected walls (segments), in the scene's order; false without two.
    bool coppiaDiMuriSelezionati(CTipoMurRec* coppia[2]);
    bool coppiaDiSegmentiSelezionati(CTipoSegRec* coppia[2]);
    // Runs the wall fillet (with the remembered radius, or the automatic one) with the
    // interactive 3D off, then rebuilds the active floor's walls in this window's 3D view.
    void raccordaMuri(bool conRaggio);
    // Each selected element cut into the number of portions the user gives, or marked
    // with snap points where the portions meet (`puntiAggancio`), as one undo step.
    void suddividiSelezione(bool puntiAggancio);
    // ---- Floor switcher helpers (mainwindow_palettepiani.cpp) ----------------------------
    // With Ctrl held, the selected texts grow by `passo` points; false when no text
    // changed, so that the floor button steps the floor instead.
    bool cambiaDimensioneTestiSelezionati(qreal passo);
    // The active floor moves by `passo`, around at both ends.
    void passaAlPiano(int passo);
    // One checkable entry a floor, the active one checked; its owner is the floor button.
    QMenu* menuPiani();
    int m_serieDocumentoLetto = 0;
    // Tells, for each item of m_garbageCollector, whether it is still alive.
    QHash<QGraphicsItem*, QPointer<QObject>> m_guardieGarbage;

    // ---- Autosave reminder, tracing menu and window services ---------------------------
    // (mainwindow_salvataggioautomatico.cpp, mainwindow_tecnigrafo.cpp, mainwindow_servizi.cpp)
public:
    // The autosave interval in minutes; a running timer keeps its interval until re-armed.
    int minuteSave() const { return m_minuteSave; }
    void setMinuteSave(int minuti) { m_minuteSave = minuti; }
    // A non-zero `minute` runs the reminder every minuteSave() minutes while autosave is
    // on and the interval is above 0; otherwise the reminder stops.
    void setTimerSave(int minute);
    // The tracing menu from angoliPreferiti: "Libero", one entry per angle, "Scegli...".
    void aggiornaMenuAngoliTecnigrafo();
    // The view actions of the top bar ticked from the parameter records.
    void initTopBar();
    // Repaints the whole plan, every layer.
    void invalidateScene();
    // The keyboard goes back to the plan view.
    void setFocusKeyboard();
    // Every reference to `mat` in the scene's elements (deleted ones too: undo brings them
    // back) and in the templates becomes "no material"; nothing is freed.
    void testMaterialAllEntities(CTipoMateriale* mat);
    // Elevation and rotation of the point clouds chosen; false when there is none to change.
    bool updateQuotaCloud(qreal quota);
    bool updateRotazioneCloud(qreal angolo, int tipoRotazione);
public Q_SLOTS:
    // ---- The point-cloud page (mainwindow_pannellonuvole.cpp) ----------------------------
    // Section height and thickness: a drag is one undo entry, pushed at the release;
    // a typed value is one entry.
    void on_horizontalSlider_quotasezione_sliderPressed();
    void on_horizontalSlider_quotasezione_valueChanged(int value);
    void on_horizontalSlider_quotasezione_sliderReleased();
    void on_lineEdit_quotasezione_editingFinished();
    void on_horizontalSlider_spessoresezione_sliderPressed();
    void on_horizontalSlider_spessoresezione_valueChanged(int value);
    void on_horizontalSlider_spessoresezione_sliderReleased();
    void on_lineEdit_spessoresezione_editingFinished();
    void on_lineEdit_quotariferimento_editingFinished();
    void on_checkBox_abilitasezione_clicked(bool checked);
    void on_checkBox_abilitasezione3D_clicked(bool checked);
    void on_checkBox_3dView_clicked(bool checked);
    void on_checkBox_3dView_sotto_clicked(bool checked);
    void on_pushButton_coloresezione_clicked();
    void on_pushButton_coloresezione_pianta_clicked();
    void on_checkBox_coloreinpianta_clicked(bool checked);
    // The dials show the angle while turned; the clouds turn at the release.
    void on_dial_cloud_rotX_valueChanged(int value);
    void on_dial_cloud_rotY_valueChanged(int value);
    void on_dial_cloud_rotZ_valueChanged(int value);
    void on_dial_cloud_rotX_sliderReleased();
    void on_dial_cloud_rotY_sliderReleased();
    void on_dial_cloud_rotZ_sliderReleased();
    void on_lineEdit_cloud_rotX_editingFinished();
    void on_lineEdit_cloud_rotY_editingFinished();
    void on_lineEdit_cloud_rotZ_editingFinished();
    void on_doubleSpinBox_dimensionepunti_valueChanged(double value);
    void on_toolButton_altrosegmento_2_clicked();
    void on_toolButton_puntioggetto_clicked();
    void on_toolButton_poligonicloud_clicked();
    void on_toolButton_immaginecloud_clicked();
    // ---- The point-cloud groups page (mainwindow_pannellonuvole_gruppi.cpp) -------------
    // Not undoable; each change marks the document modified.
    void on_toolButton_indietro_2_clicked();
    void on_tableWidget_cloud_itemSelectionChanged();
    void on_pushButton_tuttivisibili_cloud_clicked();
    void on_pushButton_tuttiinvisibili_cloud_clicked();
    void on_pushButton_aggiornalayers_cloud_clicked();
    void on_pushButton_unisci_clicked();
    void on_pushButton_nuovanuvola_clicked();
    void on_pushButton_cancellagruppi_clicked();
public:
public Q_SLOTS:
    // A choice of the tracing menu: the free angle, a favourite angle or another one.
    void actionReaction(QAction* action);
    // The panels and the dock and window layout of statoFinestre and statoGeometria;
    // the first call from a document load is the last one that acts.
    void setupWindows(bool daLoad = false);
    // "Immagine da selezione": the selection as a new image element (mainwindow_immaginedaselezione.cpp).
    void on_actionImmagine_da_selezione_triggered();
    // ---- Commands of the later subsystems. Until each one is built its slot tells the
    // user it is not available yet; each file below holds one group.
    // Quantity take-off, R.A.I., categories, sets, layers, stratigraphies, information,
    // parametric selection, material replacement (mainwindow_comandicomputo.cpp).
    void on_actionGenera_computoi_triggered();
    void on_actionVerifica_RAI_triggered();
    void on_actionCategoria_triggered();
    void on_actioninsieme_triggered();
    void on_actionStrati_triggered();
    void on_actionStratigrafie_triggered();
    void on_actionInformazioni_triggered();
    void on_actionSelezione_parametrica_triggered();
    void on_action_cambiamateriale_triggered();
    // Print layouts (mainwindow_stampa.cpp).
    void on_actionStampa_triggered();
    // Floors table, units, scale, overlay floor (mainwindow_comandipiani.cpp).
    void on_actionPiani_triggered();
    void on_actionUnit_di_misura_triggered();
    void on_actionImposta_Scala_triggered();
    void on_actionGenera_Stato_Sovrapposto_triggered();
    // Point clouds and their tools (mainwindow_comandinuvole.cpp).
    void on_actionNuvola_di_Punti_triggered();
    void on_actionImmagine_da_Cloud_triggered();
    // "Stacca infisso" (named after the form's action): the frame objects of the selected
    // fixtures detached, as the opening page's button does (mainwindow_infissi.cpp).
    void on_actionIsoipse_triggered();
    void on_actionCloud_isoispe_triggered();
    void on_actionSuperficie_da_Cloud_triggered();
    void on_actionGeolento_triggered();
    void on_actionNubilodir_triggered();
    // Updating the program (mainwindow_aggiornamento.cpp).
    void on_actionAggiornamento_veloce_triggered();
public:
    // Starts Updater from the program folder; false, after telling the user, when it
    // cannot be started (mainwindow_aggiornamento.cpp).
    bool launchUpdater();
protected:
    void timerEvent(QTimerEvent* event) override;
private:
    // Stops the reminder, asks, saves on Save; either way the count starts again and the
    // reminder is re-armed.
    void chiediSalvataggioAutomatico();
    // Starts the reminder anew while autosave is on and the interval is above 0 (a zero
    // interval would fire without pause); stops it otherwise.
    void riarmaTimerSalvataggio();
    // The tracing menu's entries belong to it; each refill frees the previous one.
    QActionGroup* m_gruppoTracciamento = nullptr;
};

// The printer's settings as a document record (mainwindow_stampante.cpp). A damaged
// record marks the stream and leaves the printer as it was.
QDataStream& operator<<(QDataStream& s, const QPrinter& printer);
QDataStream& operator>>(QDataStream& s, QPrinter& printer);

#endif // MAINWINDOW_H
