// The main window's form: every action, menu, bar, dock and container of the window,
// each reachable by the member named after its object name. The form owns nothing: Qt's
// parent links keep every object alive as long as the window.
#ifndef FORMMAINWINDOW_H
#define FORMMAINWINDOW_H

#include "core/globaliunit.h"

// The class below holds plain pointers to these types, so naming them is enough here, and sources
// that include this header don't pull in the widget headers with it. A source that calls a method
// on a member, or passes it where a base class pointer is expected, must include that type's own
// header. The declarations stand outside namespace Ui on purpose: inside it, they would name new,
// unrelated types such as Ui::QAction.
class DockWidget3DWin;
class GraphicsView;
class QAction;
class QDockWidget;
class QGroupBox;
class QHBoxLayout;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;
// The inspector's style tabs' own classes.
class ColorComboBox;
class FillButton;
// Declared again below among the inspector strip's classes. C++ allows a class to be declared more
// than once and takes both lines as the same type, so each group can list what its region uses.
class QTabWidget;
class TextureButton;
class TipoLineaCombo;
// The wall page's own classes.
class MaterialiComboBox;
// These general Qt controls serve other pages too, as does MaterialiComboBox: the inspector's
// material tab and the circle, rectangle and mesh pages each have a member of that type.
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolBox;
// Used in two places: spessori on the inspector's lines tab and comboBox_spessoreMuro on the wall
// page. A change to this class therefore shows up in both.
class SpessoreLineaCombo;
// The segment page's terminator pickers.
class Terminatore1ComboBox;
// A type of its own, not a second instance of Terminatore1ComboBox, so the compiler rejects a
// mix-up between the pickers of the two ends.
class Terminatore2ComboBox;
// The text page's font family and the dimension page's marker picker.
class MarkerComboBox;
class QFontComboBox;
// The inspector strip's own classes.
class myLineEdit;
class PushTecnigrafo;
class QTabWidget;
// The camera page's, the light page's and the 3D dock's own classes.
class ColorButton;
// Not a Qt class in spite of its prefix. Just one member uses it, horizontalSlider_angolocampo in
// the 3D dock; the other sliders are plain QSlider.
class QClickSlider;
class QDial;
class QRadioButton;
class QListWidget;
class QSlider;
class QTextEdit;

namespace Ui {

// A plain holder of pointers, with no base class and no destructor. The members are null until
// setupUi fills them and dangle once the window is destroyed, so neither state may be
// dereferenced. Copying the object would copy the addresses, not the widgets. A second setupUi on
// the same window would overwrite the pointers while the first set of widgets still lived on as
// the window's children.
class MainWindow
{
public:
    // Builds the whole form into `finestra` and binds its on_<object>_<signal> slots.
    // Called once, before anything else touches the window's interface.
    void setupUi(QMainWindow* finestra);
    // Sets every user-visible text; setupUi calls it once the entries exist.
    void retranslateUi(QMainWindow* finestra);

    // ---- Actions (formmainwindow_azioni.cpp) ----------------------------------------
    QAction* actionNuovo_Disegno = nullptr;
    // One QAction can sit in a menu, on a toolbar and behind a shortcut at once, so enabling,
    // checking or renaming it here changes each place that shows it. The member name, the object
    // name and the slot name form one contract: a slot for this entry has to be called
    // on_actionApri_triggered. Renaming one of the three without the others still compiles, but
    // the slot is no longer called.
    QAction* actionApri = nullptr;
    QAction* actionSalva_Disegno = nullptr;
    QAction* actionSalva_col_nome = nullptr;
    QAction* actionSalva_versione_25 = nullptr;
    QAction* actionImporta_vecchia_versione = nullptr;
    QAction* actionInformazioni = nullptr;
    QAction* actionStampa = nullptr;
    // The object name is just action1, giving on_action1_triggered. Qt wants an underscore right
    // after the object name when it matches a slot, so longer names that begin with the same
    // letters are not mistaken for this one. Its neighbour in naming, action0, is declared near
    // the end of the block.
    QAction* action1 = nullptr;
    QAction* actionModello_3D = nullptr;
    QAction* actionMOdello_3D_in_Formato_obj_artlantis = nullptr;
    QAction* actionDisegno_in_formato_IFC = nullptr;
    QAction* actionAnnulla = nullptr;
    QAction* actionRipristina = nullptr;
    QAction* actionTaglia = nullptr;
    QAction* actionCopia = nullptr;
    QAction* actionCopia_disegno = nullptr;
    QAction* actionIncolla = nullptr;
    QAction* actionCancella = nullptr;
    QAction* actionSblocca_tutto = nullptr;
    QAction* actionSelezione_parametrica = nullptr;
    QAction* actionSeleziona_piano_attivo = nullptr;
    QAction* actionRaggruppa_in_oggetto = nullptr;
    QAction* actionSepara_oggetto = nullptr;
    QAction* actionSalva_oggetto = nullptr;
    QAction* actionImmagine_da_selezione = nullptr;
    QAction* actionImmagine_da_Cloud = nullptr;
    QAction* actionImmagine_selezionata = nullptr;
    QAction* actionIntersezione_diagonali = nullptr;
    QAction* actionImpostazioni_Offset = nullptr;
    QAction* actionOffset_Coordinate = nullptr;
    QAction* actionOffset_Parallelo = nullptr;
    // The name ends at "propriet", and the object name and slot have to end there too. A slot
    // spelled with a longer ending finds no object: Qt prints a warning at run time and leaves it
    // unconnected. The same holds for actionIncolla_propriet, actionUnit_di_misura and
    // actionLuminosit_Contrasto.
    QAction* actionCopia_propriet = nullptr;
    QAction* actionIncolla_propriet = nullptr;
    QAction* actionAcquisisci_angolo = nullptr;
    QAction* actionIn_cima = nullptr;
    // This action and actionSotto stand between actionIn_cima and actionIn_fondo, whereas
    // actionSopra_2 and actionSotto_2 stand further down beside actionSinistra and actionDestra.
    // The four share one type, so using the wrong pair compiles and drives the wrong entry.
    QAction* actionSopra = nullptr;
    QAction* actionSotto = nullptr;
    QAction* actionIn_fondo = nullptr;
    QAction* actionDuplica = nullptr;
    QAction* actionElabora = nullptr;
    QAction* actionDuplica_su_altro_piano = nullptr;
    QAction* actionElabora_su_altro_piano = nullptr;
    QAction* actionScelta_Colori = nullptr;
    QAction* actionMateriali = nullptr;
    QAction* action_cambiamateriale = nullptr;
    QAction* actionSpessori = nullptr;
    QAction* actionTipi_di_linea = nullptr;
    QAction* actionRiempimenti = nullptr;
    QAction* actionUnit_di_misura = nullptr;
    QAction* actionStrati = nullptr;
    QAction* actionStratigrafie = nullptr;
    QAction* actionlasso = nullptr;
    QAction* actionGenera_luce_solare = nullptr;
    QAction* actionAnimazione_sole = nullptr;
    QAction* actionPreferenze = nullptr;
    QAction* actionSalva_ambiente_operativo = nullptr;
    QAction* actionDeformazione_assiale = nullptr;
    QAction* actionCentro_e_raggio = nullptr;
    QAction* actionTre_punti = nullptr;
    QAction* actionAperto = nullptr;
    QAction* actionSettore = nullptr;
    QAction* actionIngora = nullptr;
    QAction* actionNumero = nullptr;
    QAction* actionLughezza = nullptr;
    QAction* actionPerimetro = nullptr;
    QAction* actionUna_superficie = nullptr;
    QAction* actionSuperficie_impronta = nullptr;
    // Differs from actionSuperficie_superiore, two lines below, just by the case of one letter.
    // C++ names and Qt object names are both case-sensitive, so these are two separate actions
    // with two separate slots; check the letter when searching or completing the name.
    QAction* actionsuperficie_superiore = nullptr;
    QAction* actionSuperficie_inferiore = nullptr;
    QAction* actionSuperficie_superiore = nullptr;
    QAction* actionSuperficie_fianchi = nullptr;
    QAction* actionSuperficie_totale = nullptr;
    QAction* actionVolume = nullptr;
    QAction* actionContenuto = nullptr;
    QAction* actionElementi_intersecati = nullptr;
    QAction* actionSenza_maniglie = nullptr;
    QAction* actionInclusi = nullptr;
    QAction* actionIntersecati = nullptr;
    // Five actions here come back below with the suffix _disegno: actionTrasla, actionRuota,
    // actionInverti, actionDeforma and actionRototrasla. They are distinct objects, so disabling
    // or checking one does nothing to its counterpart.
    QAction* actionTrasla = nullptr;
    QAction* actionRuota = nullptr;
    QAction* actionInverti = nullptr;
    QAction* actionDeforma = nullptr;
    QAction* actionRototrasla = nullptr;
    QAction* actionEsapndi_Riduci = nullptr;
    QAction* actionStira_Piano_Attivo = nullptr;
    QAction* actionGenera_Stato_Sovrapposto = nullptr;
    QAction* actionGenera_computoi = nullptr;
    QAction* actionVerifica_RAI = nullptr;
    QAction* actionTrasforma_in_poligono = nullptr;
    QAction* actionConverti_mesh_in_trymesh = nullptr;
    QAction* actionSepara_in_segmenti = nullptr;
    QAction* actionSepara_in_facce = nullptr;
    QAction* actionConverti_geometria_in_testo = nullptr;
    QAction* actionAggiungi_vertice = nullptr;
    QAction* actionFori = nullptr;
    QAction* actionRitaglia_immagine = nullptr;
    QAction* actionRicampiona_immagine = nullptr;
    QAction* actionLuminosit_Contrasto = nullptr;
    // Four actions cover two choices, set or translate and global or local. They share a type, so
    // a slot or menu wired to the wrong one of the four is not caught by the compiler.
    QAction* actionSetOrigineGlobale = nullptr;
    QAction* actionSetOrigineLocale = nullptr;
    QAction* actionTranslaOrigGlobale = nullptr;
    QAction* actionTranslaOrigLocale = nullptr;
    QAction* actionSinistra = nullptr;
    QAction* actionCentra_Oriz = nullptr;
    QAction* actionDestra = nullptr;
    QAction* actionSopra_2 = nullptr;
    QAction* actionCentra_Vert = nullptr;
    QAction* actionSotto_2 = nullptr;
    // The counterpart of actionTrasla. The suffix is the sole difference in the name, so code that
    // addresses a whole group has to list these five separately from the five without it.
    QAction* actionTrasla_disegno = nullptr;
    QAction* actionRuota_disegno = nullptr;
    QAction* actionInverti_disegno = nullptr;
    QAction* actionDeforma_disegno = nullptr;
    QAction* actionRototrasla_disegno = nullptr;
    QAction* actionStira = nullptr;
    QAction* actionGenera_muri_su_selezione = nullptr;
    QAction* actionAdegua_muri_sopra_falda = nullptr;
    QAction* actionAdegua_muri_sotto_falda = nullptr;
    QAction* actionCongiungi_e_taglia = nullptr;
    QAction* actionCongiungi_e_elimina = nullptr;
    QAction* actionRaccorda_con_arco_automatico = nullptr;
    QAction* actionRaccorda_con_arco_e_raggio = nullptr;
    QAction* actionRaccorda_con_parabola = nullptr;
    QAction* actionRaccordo_segmento_arco = nullptr;
    QAction* actionAdegua_segmenti_su_allineamento = nullptr;
    QAction* actionGenera_punto_aggancio_su_baricentro = nullptr;
    QAction* actionConverti_Attributi_aperture_in_testi = nullptr;
    QAction* actionConverti_quote_in_testo = nullptr;
    QAction* actionApplica_Oggetto = nullptr;
    QAction* actionIsoipse = nullptr;
    QAction* actionTaglia_tutto = nullptr;
    QAction* actionElementi_attivi = nullptr;
    QAction* actionCompattai_coassiali_segment = nullptr;
    QAction* actionCongiungi_segmenti_contigui = nullptr;
    QAction* actionCongiungi_spezzate_contigue = nullptr;
    QAction* actionCongiungi_segmenti_e_spezzate = nullptr;
    QAction* actionVista_tridimensionale = nullptr;
    QAction* actionRendring_avanzato = nullptr;
    QAction* actionParametri_3D = nullptr;
    QAction* actionSegui_percorso = nullptr;
    QAction* actionParametri_Piante = nullptr;
    QAction* actionCentra_vista_3D_su_elemento = nullptr;
    QAction* actionImposta_Scala = nullptr;
    QAction* actionScala_Auromatica = nullptr;
    QAction* actionScala_Naturale = nullptr;
    QAction* actionZoom_su_selezione = nullptr;
    QAction* actionZoom_area_disegno = nullptr;
    QAction* actionTraslazione_Disegno = nullptr;
    QAction* actionSolo_piano_attivo = nullptr;
    QAction* actionMouse_con_assi = nullptr;
    QAction* actionAsse_muri = nullptr;
    QAction* actionMinimizza = nullptr;
    QAction* actionPiccola = nullptr;
    QAction* actionPosizione_standard = nullptr;
    QAction* actionArea_disegno = nullptr;
    QAction* actionPiani = nullptr;
    QAction* actionPiano_successivo = nullptr;
    QAction* actionPiano_precedente = nullptr;
    QAction* actionSalva_piano_attivo = nullptr;
    QAction* actionApri_piano = nullptr;
    QAction* actionPianoEsportaImmagine = nullptr;
    QAction* actionDxf_Dwg = nullptr;
    QAction* actionDOCFA = nullptr;
    QAction* actionImmagine = nullptr;
    QAction* actionPDF = nullptr;
    QAction* actionConverti_PDF = nullptr;
    // Separate from actionDxf_Dwg. Its object name begins with that shorter name, but a slot
    // called on_actionDxf_Dwg_Import_triggered doesn't bind to actionDxf_Dwg: what would be left
    // after that name, Import_triggered, is no signal of QAction, so Qt goes on to the next
    // object.
    QAction* actionDxf_Dwg_Import = nullptr;
    QAction* actionIFC = nullptr;
    // One letter shorter than actionModello_3D near the top of the block, and a different action.
    // A slip between the two names compiles cleanly, because both are QAction pointers.
    QAction* actionModell_3D = nullptr;
    QAction* actionXYZ = nullptr;
    QAction* actionNuvola_di_Punti = nullptr;
    QAction* actionCategoria = nullptr;
    QAction* actioninsieme = nullptr;
    QAction* actionArchi = nullptr;
    QAction* actionCerrchi = nullptr;
    QAction* actionCilindro = nullptr;
    QAction* actionCono = nullptr;
    QAction* actionFinestre = nullptr;
    QAction* actionImmagini = nullptr;
    QAction* actionMarker = nullptr;
    QAction* actionMesh_e_TriMesh = nullptr;
    QAction* actionMuri = nullptr;
    QAction* actionParallelepipedo = nullptr;
    QAction* actionPiramide = nullptr;
    QAction* actionPorte = nullptr;
    QAction* actionQuote_automatiche = nullptr;
    QAction* actionRettangoli = nullptr;
    QAction* actionScale = nullptr;
    QAction* actionSegmenti = nullptr;
    QAction* actionSolai = nullptr;
    QAction* actionSpezzate = nullptr;
    QAction* actionTesti = nullptr;
    QAction* actionTetti = nullptr;
    QAction* actionNuvole_di_punti = nullptr;
    QAction* actionDWG_DXF_PDF = nullptr;
    QAction* actionStrumento_misura = nullptr;
    QAction* actionEsegui_Secchiello = nullptr;
    QAction* actionPreferenze_secchiello = nullptr;
    QAction* actionOggetti = nullptr;
    QAction* actionApri_oggetto = nullptr;
    QAction* actionSuperRot = nullptr;
    QAction* actionSuperPipe = nullptr;
    QAction* actionSuper2Dto3D = nullptr;
    QAction* actionFloorAndRoof = nullptr;
    QAction* actionSpiralStair = nullptr;
    QAction* actionRoofTiles = nullptr;
    QAction* actionEstrusione = nullptr;
    QAction* actionGeolento = nullptr;
    QAction* actionNubilodir = nullptr;
    QAction* actionSuperRailing = nullptr;
    QAction* actionObjRot = nullptr;
    QAction* actionCloud_isoispe = nullptr;
    QAction* actionSuperficie_da_Cloud = nullptr;
    QAction* actionGuida_Tavem_Cad = nullptr;
    QAction* actionTavem_Cad = nullptr;
    QAction* actionAggiornamento_veloce = nullptr;
    QAction* actionEsempi = nullptr;
    QAction* actionQt = nullptr;
    QAction* actionTest_1 = nullptr;
    QAction* actionTest_picture = nullptr;
    QAction* actionTest_Anteprima_Stampa = nullptr;
    QAction* actionTest_Speed = nullptr;
    QAction* actionProva_action = nullptr;
    QAction* actionMostra_pos = nullptr;
    QAction* actionOgre3D = nullptr;
    QAction* actionShow_Pgre3D_boxes = nullptr;
    QAction* actionAbilita_tutti_gli_elementi = nullptr;
    QAction* actionSetMinimumRendedSize_1 = nullptr;
    QAction* actionInfissi_finestre = nullptr;
    QAction* actionApplica_infisso_oggetto = nullptr;
    QAction* actionMassimizza = nullptr;
    QAction* actionNormale = nullptr;
    QAction* actionAction_provvisoria = nullptr;
    QAction* actionMovie = nullptr;
    QAction* actionRaster_vettoriale = nullptr;
    QAction* actionTrasforma_immagine_prospettica = nullptr;
    QAction* actionProva_AI = nullptr;
    QAction* actionTest_AI_Image = nullptr;
    QAction* actionChiave_AI = nullptr;
    QAction* actionElabora_Immagine_AI = nullptr;
    QAction* actionSeleziona = nullptr;
    QAction* actionFitAll = nullptr;
    QAction* actionZoomPiu = nullptr;
    QAction* actionZoomMeno = nullptr;
    QAction* actionmostraAssi = nullptr;
    QAction* actionOpen = nullptr;
    QAction* actionAggancio_alla_griglia = nullptr;
    QAction* actionAggancia = nullptr;
    QAction* actionIntersezione_coppia_di_elementi = nullptr;
    QAction* actionCompatta_segmenti = nullptr;
    QAction* action0 = nullptr;
    QAction* actionEsci = nullptr;
    QAction* actionA = nullptr;
    QAction* actionB = nullptr;
    QAction* actionCentra_qui = nullptr;
    // Not the same object as actionInclusi above, just as actionSeleziona_intersecati is not
    // actionIntersecati. State kept in one of them, such as a check mark, is not carried over to
    // the other.
    QAction* actionSeleziona_inclusi = nullptr;
    QAction* actionSeleziona_intersecati = nullptr;

    // ---- Central area ----------------------------------------------------------------
    QWidget* centralWidget = nullptr;
    // Layout members are named after the widget or row they arrange. A layout is not a widget: it
    // draws nothing and has no show or hide of its own, so hiding a row means hiding the widgets
    // in it. Widgets put into a layout become children of the widget the layout is installed on,
    // which is what ties their life to the window.
    QVBoxLayout* verticalLayout_centralWidget = nullptr;
    // QSplitter keeps its sizes by child position, not by name. Adding a pane or changing the
    // order of the panes shifts what a list of sizes, or a stored splitter state, refers to.
    QSplitter* splitter_2 = nullptr;
    QSplitter* splitter = nullptr;
    GraphicsView* graphicsViewPrincipale = nullptr;
    QWidget* parametri = nullptr;
    QHBoxLayout* horizontalLayout_parametri = nullptr;
    // The properties stack, which shows one of the pages listed below at a time. The hidden pages
    // stay alive and keep their values, so what is read from a page that is not current may belong
    // to an earlier selection. An index with no page behind it leaves the current page as it is.
    QStackedWidget* stackedWidget = nullptr;
    QWidget* inspector = nullptr;

    // ---- The inspector's style tabs: lines, areas, material --------------------------
    QTabWidget* tabWidgetGeometria = nullptr;
    // The lines tab and the areas tab both hold a ColorButton and a ColorComboBox, told apart just
    // by the Aree ending of the second pair. As the types match, the compiler does not notice if
    // code for one tab reads or sets the control of the other.
    QWidget* linee = nullptr;
    ColorButton* sceltaColore = nullptr;
    ColorComboBox* colori = nullptr;
    TipoLineaCombo* tipilinea = nullptr;
    SpessoreLineaCombo* spessori = nullptr;
    QWidget* aree = nullptr;
    ColorButton* sceltaColoreAree = nullptr;
    ColorComboBox* coloriAree = nullptr;
    FillButton* fillAree = nullptr;
    QWidget* Materiale = nullptr;
    MaterialiComboBox* materiali = nullptr;
    TextureButton* mostraMateriale = nullptr;

    // ---- Pages of the properties stack, in index order (kTestoPanel .. kDWGDXFPanel) ---
    QWidget* page_testo = nullptr;
    // QStackedWidget counts from zero, so in this order page_testo is 0, page_Cloud 1, page_muro
    // 13 and page_DWGDXF 19. The real index comes from the order in which pages are put into the
    // stack, not from these declarations. A page inserted in the middle moves the later ones up by
    // one, so the stack, the panel constants and this list have to change together.
    QWidget* page_Cloud = nullptr;
    QWidget* page_segmenti = nullptr;
    QWidget* page_quote = nullptr;
    QWidget* page_poligono = nullptr;
    QWidget* page_mesh = nullptr;
    QWidget* page_cerchi = nullptr;
    QWidget* page_archi = nullptr;
    QWidget* page_rettangolo = nullptr;
    QWidget* page_scale = nullptr;
    QWidget* page_Immagini = nullptr;
    QWidget* page_oggetto = nullptr;
    QWidget* page_Camera = nullptr;
    QWidget* page_muro = nullptr;
    QWidget* page_aperture = nullptr;
    QWidget* page_luce = nullptr;
    // This is the point page of the sections below: creaPaginaMarker builds it and
    // traduciPaginaMarker sets its texts. Code that looks for it by the word "punto" will not find
    // the page member.
    QWidget* page_marker = nullptr;
    QWidget* page_Altro = nullptr;
    QWidget* page_altroCLoud = nullptr;
    QWidget* page_DWGDXF = nullptr;

    // ---- Wall page (formmainwindow_muro.cpp) ------------------------------------------
    QVBoxLayout* verticalLayout_page_muro = nullptr;
    // Numbers in names such as groupBox_31 or label_spessoresolaio_9 just keep the names distinct
    // within the window; they give neither position nor order. The labels of this page, for
    // instance, are numbered 9, 8 and 3 from top to bottom of the declarations. Use the section a
    // member stands in to tell which page it belongs to.
    QGroupBox* groupBox_31 = nullptr;
    QVBoxLayout* verticalLayout_groupBox_31 = nullptr;
    QHBoxLayout* horizontalLayout_muro_titolo = nullptr;
    QLabel* label_Muri = nullptr;
    QLabel* tiposelezione_muri = nullptr;
    QToolButton* toolButton_altromuro = nullptr;
    QHBoxLayout* horizontalLayout_muro_tracciamento = nullptr;
    QLabel* label_spessoresolaio_9 = nullptr;
    QComboBox* comboBox_tipoTracciamentoMuro = nullptr;
    QHBoxLayout* horizontalLayout_muro_bordi = nullptr;
    QLabel* label_spessoresolaio_8 = nullptr;
    // Easily confused with lineEdit_spessoreMuro three lines below. This one is a line-thickness
    // picker of the same type as spessori in the inspector and goes with the bordi row; the other
    // is a free text field and goes with the spessore row.
    SpessoreLineaCombo* comboBox_spessoreMuro = nullptr;
    QHBoxLayout* horizontalLayout_muro_spessore = nullptr;
    QLabel* label_spessoresolaio_3 = nullptr;
    QLineEdit* lineEdit_spessoreMuro = nullptr;
    QGroupBox* groupBox_37 = nullptr;
    QVBoxLayout* verticalLayout_groupBox_37 = nullptr;
    QHBoxLayout* horizontalLayout_muro_lunghezza = nullptr;
    QComboBox* comboBox_estremodamodificare = nullptr;
    QVBoxLayout* verticalLayout_muro_lunghezza = nullptr;
    QLineEdit* lineEdit_lunghezzamuro = nullptr;
    QLineEdit* lineEdit_angolomuro = nullptr;
    QHBoxLayout* horizontalLayout_muro_vuoto = nullptr;
    QHBoxLayout* horizontalLayout_muro_alto = nullptr;
    QCheckBox* checkBox_muro_alto = nullptr;
    QGroupBox* groupBox_stratigrafiamuro = nullptr;
    QVBoxLayout* verticalLayout_groupBox_stratigrafiamuro = nullptr;
    QComboBox* comboBox_stratigrafiamuro = nullptr;
    QComboBox* comboBox_internostratigrafia = nullptr;
    // Holds three pages, built by creaEstremoMuro1, creaEstremoMuro2 and creaMaterialiMuro. Those
    // methods take no parent argument, so this member has to be set before they run. A QToolBox
    // opens one page at a time, and the fields on the closed pages keep their contents.
    QToolBox* toolBox_estremi_muro = nullptr;
    QWidget* page_estremo_1 = nullptr;
    QVBoxLayout* verticalLayout_page_estremo_1 = nullptr;
    QLabel* label_altezza_1 = nullptr;
    // The fields of the two wall ends run in parallel and differ by the suffix _1 or _2: height,
    // elevation, the two maximum distances, the Forza_Fusione button and the visibility box. A
    // field added for one end usually needs its twin, along with a text in traduciPaginaMuro.
    QLineEdit* lineEdit_altezzaMuro_1 = nullptr;
    QLabel* label_quota_1 = nullptr;
    QLineEdit* lineEdit_quotaMuro_1 = nullptr;
    QLabel* label_dist_agg_1 = nullptr;
    QLineEdit* lineEdit_distMaxAggancio_1 = nullptr;
    QLabel* label_dist_max_int_1 = nullptr;
    QLineEdit* lineEdit_distMaxIntersezione_1 = nullptr;
    QPushButton* pushButton_Forza_Fusione_1 = nullptr;
    QHBoxLayout* horizontalLayout_estremo_1_visibile = nullptr;
    QCheckBox* checkBox_vis_ext1 = nullptr;
    // Exists for end 1 alone, with no twin among the _2 members. Code that treats both ends alike
    // has to handle this box separately.
    QCheckBox* checkBox_copiasu2 = nullptr;
    QWidget* page_estremo_2 = nullptr;
    QVBoxLayout* verticalLayout_page_estremo_2 = nullptr;
    QLabel* label_altezza_2 = nullptr;
    QLineEdit* lineEdit_altezzaMuro_2 = nullptr;
    QLabel* label_quota_2 = nullptr;
    QLineEdit* lineEdit_quotaMuro_2 = nullptr;
    QLabel* label_dist_agg_2 = nullptr;
    QLineEdit* lineEdit_distMaxAggancio_2 = nullptr;
    QLabel* label_dist_max_int_2 = nullptr;
    QLineEdit* lineEdit_distMaxIntersezione_2 = nullptr;
    QPushButton* pushButton_Forza_Fusione_2 = nullptr;
    QCheckBox* checkBox_vis_ext2 = nullptr;
    QWidget* page_materiali = nullptr;
    QVBoxLayout* verticalLayout_page_materiali = nullptr;
    QPushButton* pushButton_invertimuro = nullptr;
    QHBoxLayout* horizontalLayout_faccia_esterna = nullptr;
    QLabel* label_spessoresolaio_13 = nullptr;
    QCheckBox* checkBox_vis_esterno = nullptr;
    // The outer, upper, inner and lower faces each pair a visibility box with a material picker.
    MaterialiComboBox* comboBox_materialeMuroEsterno = nullptr;
    QHBoxLayout* horizontalLayout_faccia_sopra = nullptr;
    QLabel* label_spessoresolaio_12 = nullptr;
    QCheckBox* checkBox_vis_sopra = nullptr;
    MaterialiComboBox* comboBox_materialeMuroSopra = nullptr;
    QHBoxLayout* horizontalLayout_faccia_interna = nullptr;
    QLabel* label_spessoresolaio_11 = nullptr;
    QCheckBox* checkBox_vis_interno = nullptr;
    MaterialiComboBox* comboBox_materialeMuroInterno = nullptr;
    QHBoxLayout* horizontalLayout_faccia_sotto = nullptr;
    QLabel* label_spessoresolaio_14 = nullptr;
    QCheckBox* checkBox_vis_sotto = nullptr;
    MaterialiComboBox* comboBox_materialeMuroSotto = nullptr;
    QHBoxLayout* horizontalLayout_faccia_estremi = nullptr;
    QLabel* label_spessoresolaio_15 = nullptr;
    // One material picker serves both ends of the wall, and it has no visibility box beside it.
    // The boxes for the ends are checkBox_vis_ext1 and checkBox_vis_ext2, which stand on the pages
    // of the two ends instead.
    MaterialiComboBox* comboBox_materialeMuroEstremi = nullptr;
    QFrame* frame_10 = nullptr;

    // ---- Camera page (formmainwindow_camera.cpp) -----------------------------------------
    QVBoxLayout* verticalLayout_page_Camera = nullptr;
    // Heading labels of several pages share one stem: labeloggetto is on the 3D object page, this
    // one on the camera page, labeloggetto_7 on the light page and labeloggetto_8 on the point
    // page. Setting the wrong one changes the heading of a page that may not even be showing.
    QLabel* labeloggetto_2 = nullptr;
    QFrame* line_6 = nullptr;
    QGroupBox* groupBox_49 = nullptr;
    QCheckBox* checkBox_camera_visibile = nullptr;
    QCheckBox* checkBox_lineeCamera = nullptr;
    QToolBox* toolBox_Tipoproiezione = nullptr;
    QWidget* page_14 = nullptr;
    QGroupBox* groupBox_26 = nullptr;
    QLabel* label_57 = nullptr;
    QLineEdit* lineEdit_XCamera = nullptr;
    QLabel* label_58 = nullptr;
    QLineEdit* lineEdit_YCamera = nullptr;
    QLabel* label_56 = nullptr;
    QLineEdit* lineEdit_ZCamera = nullptr;
    QGroupBox* groupBox_27 = nullptr;
    QLabel* label_60 = nullptr;
    QLineEdit* lineEdit_XOsservato = nullptr;
    QLabel* label_61 = nullptr;
    QLineEdit* lineEdit_YOsservato = nullptr;
    QLabel* label_59 = nullptr;
    QLineEdit* lineEdit_ZOsservato = nullptr;
    QGroupBox* groupBox_28 = nullptr;
    QLabel* label_66 = nullptr;
    // The minimum and maximum distances are two independent fields. A QLineEdit knows nothing of
    // its neighbour, so keeping the minimum below the maximum is up to the code that reads them.
    QLineEdit* lineEdit_DistanzaMinima = nullptr;
    QLabel* label_67 = nullptr;
    QLineEdit* lineEdit_DistanzaMassima = nullptr;
    QWidget* pageProspettiva = nullptr;
    QLabel* label_70 = nullptr;
    // The perspective page takes an angle here, while the axonometric page takes a width in
    // lineEdit_AmpiezzaCampo. The two numbers measure different things, so one can't simply be
    // copied into the other when the projection changes.
    QLineEdit* lineEdit_AngoloCampo = nullptr;
    QWidget* pageAssonometria = nullptr;
    QLabel* label_71 = nullptr;
    QLineEdit* lineEdit_AmpiezzaCampo = nullptr;
    QGroupBox* groupBox_29 = nullptr;
    QLabel* label_73 = nullptr;
    ColorButton* pushButton_ColoreSfondo = nullptr;
    QLabel* label_74 = nullptr;
    ColorButton* pushButton_ColoreSfondo_2 = nullptr;
    QGroupBox* groupBox_30 = nullptr;
    QComboBox* comboBox_gestioneviste = nullptr;
    QLabel* label_nomeVista = nullptr;
    QLineEdit* lineEdit_NomeVista = nullptr;
    // The object name is spelled AggiungiVitsa, so the slot has to be
    // on_toolButton_AggiungiVitsa_clicked. Its neighbours are spelled CancellaVista and
    // ModificaVista.
    QToolButton* toolButton_AggiungiVitsa = nullptr;
    QToolButton* toolButton_CancellaVista = nullptr;
    QToolButton* toolButton_ModificaVista = nullptr;
    QGroupBox* groupLuceAmbiente = nullptr;
    ColorButton* pushButton_ColoreLuceAmbiente = nullptr;
    QSlider* horizontalSlider_IntensitaLuceAmbiene = nullptr;

    // ---- 3D dock: camera strip, 3D view and its tool bar (formmainwindow_vista3d.cpp) ---
    QVBoxLayout* verticalLayout_dockWidgetVector3d = nullptr;
    QFrame* frame = nullptr;
    QComboBox* comboBox_vista = nullptr;
    QComboBox* comboBox_tipoproiezione = nullptr;
    // Bare names don't tell where a control sits. pushButton and pushButton_2 are in the 3D dock,
    // comboBox is on the circle page, label on the dimension page, dial on the image page and
    // groupBox in the kind palette. A slot such as on_pushButton_clicked therefore answers a 3D
    // dock button, whatever class section it is written in.
    QPushButton* pushButton = nullptr;
    QClickSlider* horizontalSlider_angolocampo = nullptr;
    QPushButton* pushButton_2 = nullptr;
    QSlider* horizontalSlider_sezione = nullptr;
    QDial* dial_angolocamera = nullptr;
    QSplitter* splitter_3D = nullptr;
    QWidget* widget3DContainer = nullptr;
    // Held as a plain QWidget, so just the general widget interface can be reached through this
    // member. Code that needs more from the 3D view has to cast the pointer or get the view from
    // somewhere else.
    QWidget* widget3D = nullptr;
    QFrame* toolbar3D = nullptr;
    QFrame* line_3 = nullptr;
    QToolButton* toolButton_copia = nullptr;
    QToolButton* toolButton_save = nullptr;
    QToolButton* toolButton_cambimateriali = nullptr;
    QToolButton* toolButton = nullptr;
    QToolButton* toolButton_renderingAvanzato = nullptr;
    QToolButton* toolButton_seleziona3D = nullptr;
    // Qt makes radio buttons exclude each other when they share a parent widget or a button group.
    // Moving just one of this pair into another container would let both be on at the same time.
    QRadioButton* radioButton_Orbital = nullptr;
    QRadioButton* radioButton_Personal = nullptr;

    // ---- Circle page (formmainwindow_cerchio.cpp) -------------------------------------
    QComboBox* comboBox = nullptr;
    // The selection label of the circle page. The arc page has tiposelezione_poligoni_3 and the
    // rectangle page tiposelezione_poligoni_5, so the word "poligoni" in these names does not
    // point to the polygon page.
    QLabel* tiposelezione_poligoni_2 = nullptr;
    QToolButton* toolButton_altrocerchio = nullptr;
    QGroupBox* groupBox_7 = nullptr;
    QLabel* label_10 = nullptr;
    QLineEdit* lineEditRaggioX = nullptr;
    QLabel* label_11 = nullptr;
    QLineEdit* lineEditRaggioY = nullptr;
    // Four pages have such a link box: this one, checkBoxCollegati_2 for rectangles,
    // checkBoxCollegatiDimensioni for images and CheckBoxCollegatiOggetto, with a capital C, for
    // 3D objects. When one linked field writes the other, QLineEdit::setText emits textChanged but
    // not textEdited. Slots on textChanged can therefore call each other in a loop, while slots on
    // textEdited answer just the user's typing.
    QCheckBox* checkBoxCollegati = nullptr;
    QCheckBox* checkBox_sfondoopacocerchio = nullptr;
    QCheckBox* checkBox_bordovisibileCerchio = nullptr;
    QStackedWidget* stackedWidgetCerchio = nullptr;
    QGroupBox* groupBox_16 = nullptr;
    QLabel* label_23 = nullptr;
    QLineEdit* lineEditQuotaC = nullptr;
    QLabel* label_24 = nullptr;
    QLineEdit* lineEditAltezzaC = nullptr;
    QLabel* label_25 = nullptr;
    MaterialiComboBox* comboBoxMaterialeC = nullptr;
    QCheckBox* checkBox_smussa_cilindro = nullptr;

    // ---- Arc page (formmainwindow_arco.cpp) -------------------------------------------
    QLabel* titoloarchi = nullptr;
    QLabel* tiposelezione_poligoni_3 = nullptr;
    QToolButton* toolButton_altroarco = nullptr;
    QGroupBox* groupBox_8 = nullptr;
    QToolButton* toolButton_arcoaperto = nullptr;
    QToolButton* toolButton_arcoconsettore = nullptr;
    QGroupBox* groupBox_9 = nullptr;
    QLabel* label_12 = nullptr;
    // The three value fields of this page carry no widget prefix, and their object names are just
    // as short. Their slots begin with on_raggioArco_, on_angoloIniziale_ and on_angoloFinale_.
    QLineEdit* raggioArco = nullptr;
    QLabel* label_13 = nullptr;
    QLineEdit* angoloIniziale = nullptr;
    QLabel* label_14 = nullptr;
    QLineEdit* angoloFinale = nullptr;
    QCheckBox* checkBox_bordovisibileArco = nullptr;
    QCheckBox* checkBox_sfondoopacoarco = nullptr;

    // ---- Segment page (formmainwindow_segmento.cpp) ---------------------------------
    QLabel* titolosegmenti = nullptr;
    QLabel* tiposelezione_seg = nullptr;
    QToolButton* toolButton_altrosegmento = nullptr;
    QComboBox* comboBox_5 = nullptr;
    QGroupBox* groupBox_36 = nullptr;
    QComboBox* comboBox_modificaestremo = nullptr;
    QLineEdit* lineEdit_lunghezzasegmento = nullptr;
    QLineEdit* lineEdit_angolosegmento = nullptr;
    QGroupBox* groupBox_25 = nullptr;
    QLabel* label_5 = nullptr;
    Terminatore1ComboBox* comboBox_terminatore1 = nullptr;
    QLabel* label_6 = nullptr;
    Terminatore2ComboBox* comboBox_terminatore2 = nullptr;
    QLabel* label_4 = nullptr;
    // A single size field stands beside the two terminator pickers, so there is no separate size
    // for each end on this page.
    QLineEdit* lineEditDimensioneTerminatore = nullptr;

    // ---- Text page (formmainwindow_testo.cpp) ------------------------------------------
    QLabel* titolotesti = nullptr;
    QLabel* tiposelezione = nullptr;
    QGroupBox* groupBox_5 = nullptr;
    QFrame* line = nullptr;
    // A button, not a QFont. The dimension page has its own counterpart, fontquote, so a change in
    // how fonts are chosen concerns both members.
    QPushButton* font = nullptr;
    QLineEdit* lineEdit_textsize = nullptr;
    QFontComboBox* fontComboBox = nullptr;
    QFrame* line_5 = nullptr;
    QGroupBox* groupBox_6 = nullptr;
    QLineEdit* angoloTesto = nullptr;
    QGroupBox* groupBox_4 = nullptr;
    QCheckBox* checkBoxgrassetto = nullptr;
    QCheckBox* checkBoxitalico = nullptr;
    QCheckBox* checkBoxsottolineato = nullptr;
    QCheckBox* checkBoxbarrato = nullptr;
    QCheckBox* checkBoxsfondo = nullptr;
    QGroupBox* Allineamento = nullptr;
    QRadioButton* radioButtonSinistra = nullptr;
    QRadioButton* radioButtonCentrato = nullptr;
    QRadioButton* radioButtonDestra = nullptr;
    // Filling such a combo box from code matters: setCurrentIndex emits currentIndexChanged just
    // as a user's choice does, while activated is emitted for the user's choice alone. If a slot
    // is bound to the former, showing the values of a newly selected text runs that slot too,
    // unless the signals are blocked meanwhile.
    QComboBox* inclinazionecomboBox = nullptr;
    QComboBox* comboBoxWeight = nullptr;
    QComboBox* stretchcomboBox = nullptr;
    QGroupBox* groupBox_45 = nullptr;
    QPushButton* pushButton_aumentatesto = nullptr;
    QPushButton* pushButton_diminuiscitesto = nullptr;

    // ---- Dimension page (formmainwindow_quota.cpp) -----------------------------------
    QLabel* label = nullptr;
    QLabel* tiposelezionequote = nullptr;
    QGroupBox* carattere = nullptr;
    QFrame* line_2 = nullptr;
    QPushButton* fontquote = nullptr;
    QLabel* nomecarattere_quote = nullptr;
    QLabel* sizecarattere_2 = nullptr;
    QGroupBox* arrotondamento = nullptr;
    // These three choices exclude one another through their common parent. Turning one on turns
    // the previous one off, so toggled fires twice for one click: once with false for the old
    // button and once with true for the new one.
    QRadioButton* radioButtonNessuno = nullptr;
    QRadioButton* radioButton5 = nullptr;
    QRadioButton* radioButton10 = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* lineEditDimensioneMarket = nullptr;
    QLabel* label_distanzatesto = nullptr;
    QLineEdit* lineEditDistanzaTesto = nullptr;
    MarkerComboBox* markercomboBox = nullptr;
    QCheckBox* checkBoxFondo = nullptr;

    // ---- Rectangle page (formmainwindow_rettangolo.cpp) -------------------------------
    QComboBox* comboBoxRettangolo = nullptr;
    QLabel* tiposelezione_poligoni_5 = nullptr;
    QToolButton* toolButton_altrorettangolo = nullptr;
    QGroupBox* groupBox_13 = nullptr;
    QLabel* label_18 = nullptr;
    QLineEdit* lineEditBase = nullptr;
    QLabel* label_19 = nullptr;
    QLineEdit* lineEditAltezza = nullptr;
    QCheckBox* checkBoxCollegati_2 = nullptr;
    QCheckBox* checkBox_bordovisibileRettangolo = nullptr;
    QCheckBox* checkBox_sfondoopacorett = nullptr;
    QStackedWidget* stackedWidget_Rettangolo = nullptr;
    // One of the two member pages of stackedWidget_Rettangolo, with page_docfa as the other. They
    // are not pages of the main properties stack, so they have no place in its index order.
    QWidget* prismapiramide = nullptr;
    QGroupBox* groupBox_17 = nullptr;
    QLabel* label_26 = nullptr;
    QLineEdit* lineEditQuotaR = nullptr;
    QLabel* label_27 = nullptr;
    // The rectangle page has two heights. lineEditAltezza goes with lineEditBase and gives the
    // second side of the figure; this one goes with lineEditQuotaR and comboBoxMaterialeR. The
    // circle page repeats the trio with the ending C.
    QLineEdit* lineEditAltezzaR = nullptr;
    QLabel* label_28 = nullptr;
    MaterialiComboBox* comboBoxMaterialeR = nullptr;
    QWidget* page_docfa = nullptr;
    QGroupBox* groupBox_docfa_rettangoli_2 = nullptr;
    QCheckBox* checkBox_visualizzapoligoni_2 = nullptr;
    QLabel* label_80 = nullptr;
    QComboBox* comboBox_tipologia_rettangoli = nullptr;

    // ---- Inspector strip under the plan (formmainwindow_ispettore.cpp) -----------------
    // Numeric point entry, three tabs.
    QTabWidget* tabWidgetCoordinate = nullptr;
    // Each of the three tabs has its own fields and its own button: pushButtonAssolute,
    // pushButtonRelative and pushButtonPolari. Switching tabs doesn't clear what was typed in the
    // others, so a reader should take values from the tab whose button was pressed.
    QWidget* assolute = nullptr;
    QCheckBox* checkBox_modificaX = nullptr;
    // The three absolute coordinates use the program's own field class, whereas the relative and
    // polar tabs use a plain QLineEdit. Behaviour added to myLineEdit therefore reaches just this
    // tab.
    myLineEdit* xassolute = nullptr;
    QCheckBox* checkBox_modificaY = nullptr;
    myLineEdit* yassolute = nullptr;
    QCheckBox* checkBox_modificaZ = nullptr;
    myLineEdit* zassolute = nullptr;
    QPushButton* pushButtonAssolute = nullptr;
    QWidget* relative = nullptr;
    QCheckBox* checkBox_modificadX = nullptr;
    QLineEdit* dx = nullptr;
    QCheckBox* checkBox_modificadY = nullptr;
    QLineEdit* dy = nullptr;
    QCheckBox* checkBox_modificadZ = nullptr;
    QLineEdit* dz = nullptr;
    QPushButton* pushButtonRelative = nullptr;
    QWidget* polari = nullptr;
    QLabel* label_8 = nullptr;
    QLineEdit* lunghezza = nullptr;
    QLabel* label_7 = nullptr;
    QLineEdit* angolo = nullptr;
    QPushButton* pushButtonPolari = nullptr;
    // Transparency of the selection or of the tool's default element.
    QLabel* label_3 = nullptr;
    QSlider* horizontalSliderTrasparenza = nullptr;
    // Drafting angle and snap switches.
    QGroupBox* groupBox_15 = nullptr;
    // A PushTecnigrafo in spite of the toolButton prefix. It can't be put in a list of QToolButton
    // pointers with the snap switches below unless that class derives from QToolButton.
    PushTecnigrafo* toolButton_Tecnigrafo = nullptr;
    QToolButton* toolButton_Agg_Vertici = nullptr;
    QToolButton* toolButton_Agg_Asse = nullptr;
    QToolButton* toolButton_Agg_centro = nullptr;
    QToolButton* toolButton_Agg_Intersezioni = nullptr;
    // A separate object from actionAggancio_alla_griglia. Checking one does not check the other by
    // itself, so a change of the grid snap has to be written to both if they are to agree.
    QToolButton* toolButton_Agg_griglia = nullptr;
    QToolButton* toolButton_Agg_Tangente = nullptr;
    QToolButton* toolButton_ortogonale_trac = nullptr;
    QToolButton* toolButton_parallelo_trac = nullptr;
    // Snapping to a perpendicular, while toolButton_ortogonale_trac two lines above belongs with
    // the tracing switches. The two share a word but are separate switches.
    QToolButton* toolButton_Agg_Ortogonale = nullptr;
    // Rotation of the selection.
    QGroupBox* groupBox_23 = nullptr;
    // A QDial holds whole numbers, while lineEditAngoloRotazione can hold text with decimals.
    // Passing 22.5 to the dial stores 22, and writing the dial's value back to the field would
    // then lose the half degree.
    QDial* dial_Rotazione = nullptr;
    QLineEdit* lineEditAngoloRotazione = nullptr;
    // Quarter turns and mirroring.
    QGroupBox* groupBox_40 = nullptr;
    QToolButton* toolButton_antiorario = nullptr;
    QToolButton* toolButton_orario = nullptr;
    QToolButton* toolButton_specchioverticale = nullptr;
    QToolButton* toolButton_specchioorizzontale = nullptr;
    // Locking.
    QGroupBox* groupBox_lockUnlock = nullptr;
    QToolButton* toolButton_unlock = nullptr;
    QToolButton* toolButton_lock = nullptr;

    // ---- Point page (formmainwindow_punto.cpp) ----------------------------------------
    QLabel* labeloggetto_8 = nullptr;
    QLabel* tiposelezione_Punti = nullptr;
    QToolButton* toolButton_altropunti = nullptr;
    QGroupBox* groupBox_47 = nullptr;
    QComboBox* comboBox_tipodipunto = nullptr;
    QGroupBox* groupBox_48 = nullptr;
    QSlider* horizontalSliderScala = nullptr;
    QCheckBox* checkBoxMostraALtezza = nullptr;

    // ---- Image page (formmainwindow_immagine.cpp) -------------------------------------
    QLabel* labelImmagini = nullptr;
    QLabel* tiposelezione_immagine = nullptr;
    QToolButton* toolButton_altroimmagini = nullptr;
    QGroupBox* groupBox_21 = nullptr;
    QLabel* label_30 = nullptr;
    QLineEdit* lineEditBaseImmagine = nullptr;
    QLabel* label_31 = nullptr;
    QLineEdit* lineEditAltezzaImmagine = nullptr;
    QGroupBox* groupBox_Risolutione = nullptr;
    QLabel* label_33 = nullptr;
    // For a fixed number of pixels, size and resolution move in opposite directions: 600 pixels at
    // 300 DPI make 2 inches, and at 150 DPI they make 4. The two size fields and the two DPI
    // fields therefore describe the same thing twice, and a change in one pair makes the other out
    // of date until it is rewritten.
    QLineEdit* lineEditDPIXImmagine = nullptr;
    QLabel* label_35 = nullptr;
    QLineEdit* lineEditDPIYImmagine = nullptr;
    QCheckBox* checkBoxCollegatiDimensioni = nullptr;
    QGroupBox* groupBox_22 = nullptr;
    QLineEdit* lineEdit_rotazione = nullptr;
    // The image page's own dial, paired with lineEdit_rotazione. It is not dial_Rotazione, which
    // belongs to the inspector strip and turns the selection from there.
    QDial* dial = nullptr;
    QGroupBox* groupBox_trasparenza = nullptr;
    ColorButton* pushButton_coloretrasparenza = nullptr;
    QSlider* horizontalSlider_tolleranza = nullptr;
    QLabel* label_79 = nullptr;
    QLabel* label_82 = nullptr;
    QLabel* label_81 = nullptr;
    QPushButton* pushButton_creatrasparenza = nullptr;
    QPushButton* pushButton_ricampiona = nullptr;
    QPushButton* pushButton_luminositacontrasto = nullptr;
    QFrame* line_9 = nullptr;
    QTextEdit* textEditInfo = nullptr;

    // ---- Light page (formmainwindow_luce.cpp) -----------------------------------------
    QVBoxLayout* verticalLayout_page_luce = nullptr;
    QHBoxLayout* horizontalLayout_luce_titolo = nullptr;
    QLabel* labeloggetto_7 = nullptr;
    QLabel* tiposelezione_luci = nullptr;
    QToolButton* toolButton_altroluce = nullptr;
    QHBoxLayout* horizontalLayout_luce_tipo = nullptr;
    QComboBox* comboBox_tipodiluce = nullptr;
    QCheckBox* checkBox_luceaccesa = nullptr;
    QGroupBox* groupBox_60 = nullptr;
    QVBoxLayout* verticalLayout_groupBox_60 = nullptr;
    ColorButton* pushButton_Coloreluce_4 = nullptr;
    QGroupBox* groupBox_intensita_luce = nullptr;
    QHBoxLayout* horizontalLayout_groupBox_intensita_luce = nullptr;
    // The name does not mention it, but this is the intensity slider: it goes with
    // groupBox_intensita_luce and its layout. The colour button above ends in _4 as well, while
    // other light controls end in _3, so the endings do not mark separate lights.
    QSlider* horizontalSliderLuce_4 = nullptr;
    QGroupBox* groupBox_12 = nullptr;
    QVBoxLayout* verticalLayout_groupBox_12 = nullptr;
    QHBoxLayout* horizontalLayout_luce_x = nullptr;
    QLabel* label_20 = nullptr;
    QLineEdit* lineEdit_x = nullptr;
    QHBoxLayout* horizontalLayout_luce_y = nullptr;
    QLabel* label_21 = nullptr;
    QLineEdit* lineEdit_y = nullptr;
    QHBoxLayout* horizontalLayout_luce_z = nullptr;
    QLabel* label_22 = nullptr;
    QLineEdit* lineEdit_z = nullptr;
    QGroupBox* groupBox_Direzione = nullptr;
    QVBoxLayout* verticalLayout_groupBox_Direzione = nullptr;
    QHBoxLayout* horizontalLayout_luce_orizzontale = nullptr;
    QDial* dial_direzioneLuceorizzontale_3 = nullptr;
    QVBoxLayout* verticalLayout_luce_orizzontale = nullptr;
    QLabel* label_148 = nullptr;
    // Mind the case when pairing the controls: the field has "Orizzontale" with a capital O, while
    // its dial is dial_direzioneLuceorizzontale_3. The vertical pair is capitalised alike in both
    // names.
    QLineEdit* lineEdit_direzioneLuceOrizzontale_3 = nullptr;
    QHBoxLayout* horizontalLayout_luce_verticale = nullptr;
    QDial* dial_direzioneLuceVerticale_3 = nullptr;
    QVBoxLayout* verticalLayout_luce_verticale = nullptr;
    QLabel* label_149 = nullptr;
    QLineEdit* lineEdit_direzioneLuceVerticale_3 = nullptr;
    QGroupBox* groupBox_angolospot = nullptr;
    QHBoxLayout* horizontalLayout_groupBox_angolospot = nullptr;
    QGroupBox* groupBox_38 = nullptr;
    QVBoxLayout* verticalLayout_groupBox_38 = nullptr;
    // The spot has two angles, each with a slider and a field; the outer pair ends in Esterno and
    // this pair in _3. The sliders know nothing of each other, so keeping this angle within the
    // outer one is up to the code that applies them.
    QSlider* horizontalSlider_angoloSpot_3 = nullptr;
    QLineEdit* lineEdit_angoloSpot_3 = nullptr;
    QGroupBox* groupBox_39 = nullptr;
    QVBoxLayout* verticalLayout_groupBox_39 = nullptr;
    QSlider* horizontalSlider_angoloSpot_Esterno = nullptr;
    QLineEdit* lineEdit_angoloSpot_Esterno = nullptr;
    QGroupBox* groupBox_attenuazione = nullptr;
    QVBoxLayout* verticalLayout_groupBox_attenuazione = nullptr;
    QLabel* label_150 = nullptr;
    // Constant, linear and quadratic are the three terms of the usual attenuation formula, 1 / (c
    // + l*d + q*d*d). With c = 1, l = 0 and q = 1, a point at distance 2 gets 1/5 of the light;
    // with all three at 0 the divisor is 0. A QSlider stores whole numbers, so fractional terms
    // need a scale, and reading and writing must use the same one.
    QSlider* horizontalSlider_attCostante = nullptr;
    QLabel* label_151 = nullptr;
    QSlider* horizontalSlider_AttLineare = nullptr;
    QLabel* label_152 = nullptr;
    QSlider* horizontalSlider_AttQuadratica = nullptr;
    QGroupBox* groupBox_lucesolare = nullptr;
    QHBoxLayout* horizontalLayout_groupBox_lucesolare = nullptr;
    QPushButton* pushButton_crealuce = nullptr;
    QPushButton* pushButton_animazioneluce = nullptr;

    // ---- Further-parameters page (formmainwindow_altro.cpp) ----------------------------
    QToolButton* toolButton_indietro = nullptr;
    // A label of this page, not of the text page, whose heading is titolotesti.
    QLabel* titolotesti_2 = nullptr;
    QLabel* label_63 = nullptr;
    QLineEdit* lineEdit_codice = nullptr;
    QGroupBox* groupBox_14 = nullptr;
    QComboBox* comboBox_3 = nullptr;
    QLineEdit* lineEdit_classeifc = nullptr;
    QGroupBox* groupBox_33 = nullptr;
    QComboBox* comboBox_computazione = nullptr;
    QGroupBox* groupBox_34 = nullptr;
    QComboBox* comboBox_categoria = nullptr;
    QGroupBox* groupBox_35 = nullptr;
    QComboBox* comboBox_insieme = nullptr;
    QCheckBox* checkBox_obj_invisibile_stampa = nullptr;

    // ---- Menu bar, menus, main toolbar and status bar (formmainwindow_menu.cpp) -------
    QMenuBar* menuBar = nullptr;
    // A submenu appears in its parent menu through its menuAction(). To hide or disable that
    // entry, act on the action: calling setVisible(true) on the QMenu itself would pop the menu
    // up.
    QMenu* menuFile = nullptr;
    QMenu* menuApri_recenti = nullptr;
    QMenu* menuEsporta = nullptr;
    QMenu* menuModifica = nullptr;
    QMenu* menuSposta = nullptr;
    QMenu* menuElabora_con_offset = nullptr;
    QMenu* menuOpzioni = nullptr;
    QMenu* menuTracciamento_curve = nullptr;
    QMenu* menuTracciamento = nullptr;
    QMenu* menuTipo_di_arco = nullptr;
    QMenu* menuTipo_di_computazione = nullptr;
    QMenu* menuRettangolo_di_selezione = nullptr;
    QMenu* menuTipo_selezione_estesa = nullptr;
    QMenu* menuElabora = nullptr;
    QMenu* menuFissa_Origine = nullptr;
    QMenu* menuTrasla_Origine = nullptr;
    QMenu* menuAllinea = nullptr;
    QMenu* menuIntero_Disegno = nullptr;
    QMenu* menuGenerazioni_automatiche = nullptr;
    QMenu* menuRitaglia = nullptr;
    QMenu* menuCompatta_Congiungi = nullptr;
    QMenu* menuVista = nullptr;
    QMenu* menuPiani = nullptr;
    QMenu* menuEsporta_piano_attivo = nullptr;
    QMenu* menuImporta = nullptr;
    QMenu* menuParametri = nullptr;
    QMenu* menuModelli = nullptr;
    QMenu* menuAiuto = nullptr;
    QMenu* menuTest = nullptr;
    // QMainWindow::saveState and restoreState recognise toolbars and docks by object name.
    // Renaming this bar or one of the docks makes a stored window layout no longer match it, so
    // its saved position is ignored.
    QToolBar* mainToolBar = nullptr;
    QStatusBar* statusBar = nullptr;

    // ---- Docks -------------------------------------------------------------------------
    QDockWidget* dockWidget = nullptr;
    QWidget* dockWidgetContents = nullptr;
    DockWidget3DWin* dockWidget_Window3D = nullptr;
    // The content widget of the 3D dock, not a dock, although its name begins with dockWidget. The
    // dock is dockWidget_Window3D above, with its own class. Moving, floating or closing the view
    // goes through the dock; adding controls goes through this widget and its layout,
    // verticalLayout_dockWidgetVector3d.
    QWidget* dockWidgetVector3d = nullptr;

    // ---- Kind palette dock (formmainwindow_palette.cpp) -------------------------------
    QGroupBox* groupBox = nullptr;
    QToolButton* toolButton_Freccia = nullptr;
    QToolButton* toolButton_Disegna = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    // The order of the kind buttons is not the page order of the properties stack.
    // toolButton_Linea is second here, at position 1 counting from zero, while page_segmenti has
    // index 2; there are also 18 kind buttons but 20 pages. A kind therefore needs an explicit
    // mapping to its page, not arithmetic on positions.
    QToolButton* toolButton_Testo = nullptr;
    QToolButton* toolButton_Linea = nullptr;
    QToolButton* toolButton_Poligoni = nullptr;
    QToolButton* toolButton_Cerchi = nullptr;
    QToolButton* toolButton_Archi = nullptr;
    QToolButton* toolButton_Dimension = nullptr;
    QToolButton* toolButton_Rettangolo = nullptr;
    QToolButton* toolButton_Marker = nullptr;
    QToolButton* toolButton_Muri = nullptr;
    QToolButton* toolButton_Scale = nullptr;
    QToolButton* toolButton_Aperture = nullptr;
    QToolButton* toolButton_Mesh = nullptr;
    QToolButton* toolButton_Oggetti = nullptr;
    QToolButton* toolButton_3D = nullptr;
    QToolButton* toolButton_Immagini = nullptr;
    QToolButton* toolButton_Luci = nullptr;
    QToolButton* toolButton_dxf = nullptr;
    QToolButton* toolButton_cloud = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QToolButton* toolButton_piano_down = nullptr;
    QToolButton* toolButton_pnAtt = nullptr;
    QToolButton* toolButton_piano_up = nullptr;
    QToolButton* toolButton_piani = nullptr;

    // ---- Sub-tool pages (formmainwindow_sottostrumenti.cpp) ---------------------------
    QStackedWidget* stackedWidget_Palette_1 = nullptr;
    // The numbers in the page names are not stack indexes. Eleven pages are declared, so their
    // indexes would run from 0 to 10, yet the names go up to 13 and follow the order 1, 3, 2, 4,
    // 9, 5, 7, 6, 11, 12, 13. Select a page by its pointer with setCurrentWidget, or take its
    // index from indexOf.
    QWidget* page_1 = nullptr;
    QGroupBox* groupBox_Testi = nullptr;
    // Not toolButton_Testo: that one, with a capital T, picks the text kind in the palette, and
    // this one belongs to the text kind's sub-tools. Just the case of a letter separates their
    // slots, on_toolButton_Testo_clicked and on_toolButton_testo_clicked.
    QToolButton* toolButton_testo = nullptr;
    QToolButton* toolButton_testoinrettangolo = nullptr;
    QWidget* page_3 = nullptr;
    QGroupBox* groupBox_segmenti_5 = nullptr;
    QWidget* page_2 = nullptr;
    QGroupBox* groupBox_segmenti = nullptr;
    QToolButton* toolButton_segmento_0_90 = nullptr;
    QToolButton* toolButton_Segmento_libero = nullptr;
    QToolButton* toolButton_segmento_angolo_fisso = nullptr;
    QWidget* page_4 = nullptr;
    QGroupBox* groupBox_cerchi = nullptr;
    QToolButton* toolButton_cerchiraggio = nullptr;
    QToolButton* toolButton_cerchi3punti = nullptr;
    QToolButton* toolButton_ellisseraggio = nullptr;
    QToolButton* toolButton_ellisserettangolo = nullptr;
    QWidget* page_9 = nullptr;
    QGroupBox* groupBox_rettangoli = nullptr;
    QToolButton* toolButton_rettangolocentro = nullptr;
    QToolButton* toolButton_rettangolodiagonale_2 = nullptr;
    QWidget* page_5 = nullptr;
    QGroupBox* groupBox_archi = nullptr;
    QGroupBox* groupBox_tracciamentoarchi = nullptr;
    QGroupBox* groupBox_tipoarco = nullptr;
    QToolButton* toolButton_archi3punti = nullptr;
    QToolButton* toolButton_archiraggio = nullptr;
    QWidget* page_7 = nullptr;
    QGroupBox* groupBoxquote = nullptr;
    QToolButton* toolButton_quoteorizvert = nullptr;
    QToolButton* toolButton_quoteorizz = nullptr;
    QToolButton* toolButton_quotevert = nullptr;
    QToolButton* toolButton_quoteangolo = nullptr;
    QToolButton* toolButton_quoteestremi = nullptr;
    QWidget* page_6 = nullptr;
    QGroupBox* groupBox_poligoni = nullptr;
    QToolButton* toolButton_poligono = nullptr;
    QToolButton* toolButton_manolibera = nullptr;
    QToolButton* toolButton_poligono_2 = nullptr;
    QWidget* page_11 = nullptr;
    QGroupBox* groupBox_scale = nullptr;
    QToolButton* toolButtonScaleRettangolo = nullptr;
    QToolButton* toolButton_ScaleVariabile = nullptr;
    QToolButton* toolButtonScaleFissa = nullptr;
    QWidget* page_12_mesh = nullptr;
    QGroupBox* groupBox_19 = nullptr;
    QToolButton* toolButton_GridMesh = nullptr;
    QToolButton* toolButton_Trimesh = nullptr;
    QWidget* page_13 = nullptr;
    QGroupBox* groupBox_32 = nullptr;
    QToolButton* toolButton_Apertura_Manuale = nullptr;
    // This object name is the beginning of toolButton_Apertura_Dist_Fissa_Larg_Fissa, yet the
    // slots stay apart. For on_toolButton_Apertura_Dist_Fissa_Larg_Fissa_clicked, Qt may first
    // match this button; the rest, Larg_Fissa_clicked, is no signal of a QToolButton, so Qt moves
    // on until it reaches the button with the full name.
    QToolButton* toolButton_Apertura_Dist_Fissa = nullptr;
    QToolButton* toolButton_Apertura_Larg_Fissa = nullptr;
    QToolButton* toolButton_Apertura_Dist_Fissa_Larg_Fissa = nullptr;
    // Spelled Aperrtura, unlike the five other buttons of this group. The slot has to repeat the
    // spelling, and a search for "Apertura" passes over this member.
    QToolButton* toolButton_Aperrtura_Centrata_Muro = nullptr;
    QToolButton* toolButton_Apertura_Centrata_Larg_Fissa = nullptr;

    // ---- Function pages (formmainwindow_funzioni.cpp) ---------------------------------
    QStackedWidget* stackedWidget_Funzioni = nullptr;
    // The two function pages are declared as page_func_2 first and page_func_1 last, so here too
    // the number in a name is no guide to a page's index.
    QWidget* page_func_2 = nullptr;
    QGroupBox* groupBox_segmenti_3 = nullptr;
    // A button of its own, not a view of actionCongiungi_e_taglia. Qt keeps a tool button and an
    // action in step when the button is given that action with setDefaultAction; otherwise
    // enabling or checking has to be done on both.
    QToolButton* toolButton_CongiungiTaglia = nullptr;
    QToolButton* toolButton_CongiunziTagliaElimina = nullptr;
    QToolButton* toolButton_raccorda = nullptr;
    QToolButton* toolButton_raccordaRaggio = nullptr;
    QToolButton* toolButton_stiramento = nullptr;
    QToolButton* toolButton_allinea_su_segmento = nullptr;
    QToolButton* toolButton_spezzoni_ptAgg = nullptr;
    QToolButton* toolButton_suddividi_porzioni = nullptr;
    QToolButton* toolButton_secchiello = nullptr;
    QToolButton* toolButton_unisciinpoligono = nullptr;
    QToolButton* toolButton_suddividi_porzioni_2 = nullptr;
    QToolButton* toolButton_muri_su_selezione = nullptr;
    QToolButton* toolButton_muri_sotttofalda = nullptr;
    QToolButton* toolButton_muri_soprafalda = nullptr;
    QWidget* page_Clouds = nullptr;
    QToolButton* toolButton_deletecloudpoints = nullptr;
    QToolButton* toolButton_deletecloudpoints_2 = nullptr;
    // A QStackedWidget that holds pages has one of them current, so it can't be told to show none.
    // A blank page is the way to leave this area empty while the stack stays in place.
    QWidget* page_empty = nullptr;
    QWidget* page_func_1 = nullptr;
    QGroupBox* groupBox_segmenti_4 = nullptr;
    QPushButton* pushButton_raggruppa_oggetto = nullptr;
    QPushButton* pushButton_separa_oggetto = nullptr;
    QToolButton* toolButton_ritaglia = nullptr;
    // The second stretch button: toolButton_stiramento stands on page_func_2 and this one on
    // page_func_1. They are two objects with two slots, so a change of state or behaviour has to
    // be made for both.
    QToolButton* toolButton_stiramento_2 = nullptr;

    // ---- Mesh page (formmainwindow_mesh.cpp) --------------------------------------------
    QVBoxLayout* verticalLayout_page_mesh = nullptr;
    QLabel* label_Mesh = nullptr;
    QLabel* tiposelezionemesh = nullptr;
    QToolButton* toolButton_altromesh = nullptr;
    QToolBox* toolBox_dati = nullptr;
    QWidget* page_datimesh = nullptr;
    QLabel* label_quotamesh = nullptr;
    QLineEdit* lineEdit_quotamesh = nullptr;
    QCheckBox* checkBox_meshbordivisibili = nullptr;
    QCheckBox* checkBox_reticolovisibile = nullptr;
    QGroupBox* groupBox_20 = nullptr;
    MaterialiComboBox* comboBox_materialemesh = nullptr;
    QCheckBox* checkBox_meshsmussa = nullptr;
    QLabel* label_34 = nullptr;
    QComboBox* comboBox_mappaturamesh = nullptr;
    QFrame* frame_2 = nullptr;
    QWidget* page_tracciamentomesh = nullptr;
    QLabel* label_spessoresolaio_2 = nullptr;
    QLineEdit* lineEdit_numerocolonnemesh = nullptr;
    QLabel* label_quotasolaio_3 = nullptr;
    QLineEdit* lineEdit_numerorighemesh = nullptr;
    QLabel* label_pendenza = nullptr;
    // The same number means different slopes depending on the two radio buttons below: 100 as a
    // percentage is 45 degrees, and 10 percent is about 5.7 degrees. Switching the unit without
    // converting the text changes the slope it stands for.
    QLineEdit* lineEdit_meshpendenza = nullptr;
    QRadioButton* radioButtongradimesh = nullptr;
    QRadioButton* radioButton_percentualemesh = nullptr;
    QFrame* frame_3 = nullptr;

    // ---- 3D object page (formmainwindow_oggetto.cpp) ------------------------------------
    QVBoxLayout* verticalLayout_page_oggetto = nullptr;
    QLabel* labeloggetto = nullptr;
    QLabel* tiposelezione_oggetto = nullptr;
    QToolButton* toolButton_altrooggetto = nullptr;
    QGroupBox* groupBox_24 = nullptr;
    QLabel* label_36 = nullptr;
    // Differs from lineEditBase of the rectangle page by case alone, as lineEditaltezza below does
    // from lineEditAltezza. Completion offers both, and both are QLineEdit pointers, so the wrong
    // page's field is easy to pick and compiles.
    QLineEdit* lineEditbase = nullptr;
    QLabel* label_37 = nullptr;
    QLineEdit* lineEditalunghezza = nullptr;
    QLabel* label_38 = nullptr;
    QLineEdit* lineEditaltezza = nullptr;
    QCheckBox* CheckBoxCollegatiOggetto = nullptr;
    QLabel* label_45 = nullptr;
    QLineEdit* lineEditquota = nullptr;
    QCheckBox* checkBox_visible_3D = nullptr;
    QGroupBox* groupBox_materiali = nullptr;
    // The list owns its items, and clear() deletes them. A QListWidgetItem pointer kept from
    // before the list was refilled must not be used afterwards; keep a row or the item's data
    // instead.
    QListWidget* listWidget_materialioggetto = nullptr;
    QPushButton* pushButton_modificamateriale = nullptr;

private:
    // The build is split into private steps so that setupUi alone fixes their order. Each step
    // sets some members and may use just those that an earlier step has set, as the rest are still
    // null. When adding a step, place it after the ones whose members it reads.
    void impostaFinestra(QMainWindow* finestra);
    // The action members have to be set before a step can put them into a menu or on a toolbar,
    // since adding a null action gives no entry.
    void creaAzioni(QMainWindow* finestra);
    void creaAreaCentrale(QMainWindow* finestra);
    void creaMenu(QMainWindow* finestra);
    void creaBarraStrumenti(QMainWindow* finestra);
    void creaBarraStato(QMainWindow* finestra);
    void creaDockPalette(QMainWindow* finestra);
    void creaDock3D(QMainWindow* finestra);
    // Takes no window: it works from the members, so the actions, the menus and the toolbar must
    // have been made before it is called. Entries appear in the order they are added, which makes
    // this the place to look for an entry's position.
    void riempiMenuEBarra();
    // A text of the form in the current language: the form's texts share the
    // "MainWindow" context.
    static QString traduci(const char* testo);
    // Texts are set apart from creation, so a change of language can run them again on the
    // existing objects without building anything twice. A new action therefore needs two edits:
    // its creation in creaAzioni and its text here.
    void traduciAzioni();
    void traduciMenu();

    // The contents of each region, built by its own source: the pages of the properties
    // stack, the inspector strip, the kind palette with its sub-tool and function pages,
    // and the 3D and hidden-line views.
    void creaPannelloProprieta(QMainWindow* finestra);
    // The crea methods further down that take a pagina build into a page that must already exist,
    // so the pages of the properties stack come before their controls.
    void creaInspector(QMainWindow* finestra);
    // The inspector's style tabs, placed in the strip; and their texts (nothing while
    // they are not built).
    void creaGeometria(QWidget* striscia);
    // Whether a region is built shows in its member pointers, which start out null. That is why
    // the nullptr initialisers of the members matter: without them, a region that was not built
    // would hold garbage addresses and the test could not work.
    void traduciGeometria();
    void creaPaletteTipi(QMainWindow* finestra);
    void creaVista3D(QMainWindow* finestra);
    // The camera page's controls, and their texts (nothing while the page is not built).
    void creaPaginaCamera(QWidget* pagina);
    // Kept apart from traduciVista3D: this one serves the camera page in the properties stack, the
    // other the dock with its camera strip. The two regions have similar controls for projection
    // and field of view but share no members.
    void traduciPaginaCamera();
    // The 3D dock's texts.
    void traduciVista3D();
    // The wall page's controls, built into the page the properties stack gives it.
    void creaPaginaMuro(QWidget* pagina);
    // Its texts, set by retranslateUi; nothing while the page is not built.
    void traduciPaginaMuro();
    // Its tool box pages: end 1, end 2, the face materials.
    void creaEstremoMuro1();
    // Works from toolBox_estremi_muro and not from an argument, so creaPaginaMuro has to create
    // the tool box before calling it. Pages enter a QToolBox in the order they are added; swapping
    // these calls would swap the pages on screen.
    void creaEstremoMuro2();
    void creaMaterialiMuro();
    // The light page's controls, and their texts (nothing while the page is not built).
    void creaPaginaLuce(QWidget* pagina);
    // Each crea and traduci pair covers the same set of controls. A control added to the first
    // without a text in the second shows up blank, or keeps whatever text it was created with when
    // the language changes.
    void traduciPaginaLuce();
    // The circle page's controls, and their texts (nothing while the page is not built).
    void creaPaginaCerchi(QWidget* pagina);
    void traduciPaginaCerchi();
    // The arc page's controls, and their texts (nothing while the page is not built).
    void creaPaginaArchi(QWidget* pagina);
    void traduciPaginaArchi();
    // The segment page's controls, and their texts (nothing while the page is not built).
    void creaPaginaSegmenti(QWidget* pagina);
    void traduciPaginaSegmenti();
    // The text page's controls, and their texts (nothing while the page is not built).
    void creaPaginaTesto(QWidget* pagina);
    void traduciPaginaTesto();
    // The dimension page's controls, and their texts (nothing while the page is not built).
    void creaPaginaQuote(QWidget* pagina);
    void traduciPaginaQuote();
    // The rectangle page's controls, and their texts (nothing while the page is not built).
    void creaPaginaRettangolo(QWidget* pagina);
    void traduciPaginaRettangolo();
    // The inspector strip but its style tabs: its frame and its parts, and their texts.
    void creaComandiInspector();
    // This method and the three after it take no parent, so the inspector widget, or a container
    // inside it, has to be in a member before they run.
    void creaCoordinateInspector();
    void creaAgganciInspector();
    void creaRotazioneInspector();
    void creaBloccoInspector();
    void traduciInspector();
    // The point page's controls, and their texts (nothing while the page is not built).
    void creaPaginaMarker(QWidget* pagina);
    void traduciPaginaMarker();
    // The image page's controls, and their texts (nothing while the page is not built).
    void creaPaginaImmagini(QWidget* pagina);
    void traduciPaginaImmagini();
    // The further-parameters page's controls, and their texts (nothing while the page is
    // not built).
    void creaPaginaAltro(QWidget* pagina);
    void traduciPaginaAltro();
    // The mesh page's controls, and their texts (nothing while the page is not built).
    void creaPaginaMesh(QWidget* pagina);
    void traduciPaginaMesh();
    // The 3D object page's controls, and their texts (nothing while the page is not built).
    void creaPaginaOggetto(QWidget* pagina);
    void traduciPaginaOggetto();
    // The two stacks under the kind palette, and the texts of the whole dock.
    void creaPagineSottostrumenti();
    // Fills stackedWidget_Funzioni, while creaPagineSottostrumenti fills stackedWidget_Palette_1.
    // The stacks are separate, each with its own current page, so switching the kind of element
    // means choosing a page in both.
    void creaPagineFunzioni();
    void traduciPalette();
    void traduciSottostrumenti();
    // The dock's texts are divided like its sources: the palette, the sub-tool pages and the
    // function pages. A text added for a function button belongs here and not in traduciPalette.
    void traduciFunzioni();
};

} // namespace Ui

#endif // FORMMAINWINDOW_H
