// The menu bar with its ten menus and their submenus, the main toolbar and the status
// bar. Every entry is one of the form's actions, so a command shown in several places
// keeps one check mark and one enabled state.
#include "app/formmainwindow.h"

#include "core/globaliunit.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRect>
#include <QStatusBar>
#include <QToolBar>

#include <initializer_list>

namespace {

// The bar spans the window's designed width until the layout takes over.
constexpr int kLarghezzaBarraMenu = 3042;
constexpr int kAltezzaBarraMenu = 24;

// One row per menu, read twice: creaMenu uses the member, the name and the parent, and traduciMenu
// uses the member and the title. A new menu needs a row here and also an entry in
// riempiMenuEBarra, since the table alone does not make it appear.
struct VoceMenu {
    // A pointer to member, not to a menu, so the table stays constant and is applied to a
    // particular form through this->*.
    QMenu* Ui::MainWindow::*membro;
    const char* nome;
    // Decides the Qt parent, and with it who deletes the menu. Where the menu is shown depends on
    // the list that names it in riempiMenuEBarra; keep the two in agreement.
    QMenu* Ui::MainWindow::*genitore;   // null: a menu of the menu bar
    // The untranslated source text, marked for the translation tools and looked up later in
    // traduciMenu.
    const char* titolo;
};

// Expands to the first two fields of a row, so the object name cannot drift from the member name:
// MENU(menuFile) becomes &Ui::MainWindow::menuFile, "menuFile".
#define MENU(membro) &Ui::MainWindow::membro, #membro

// Parents before their submenus.
const VoceMenu kMenu[] = {
    {MENU(menuFile), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Archivio")},
    {MENU(menuApri_recenti), &Ui::MainWindow::menuFile, QT_TRANSLATE_NOOP("MainWindow", "Apri recenti")},
    {MENU(menuEsporta), &Ui::MainWindow::menuFile, QT_TRANSLATE_NOOP("MainWindow", "Esporta")},
    {MENU(menuModifica), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Modifica")},
    {MENU(menuSposta), &Ui::MainWindow::menuModifica, QT_TRANSLATE_NOOP("MainWindow", "Sposta")},
    {MENU(menuElabora_con_offset), &Ui::MainWindow::menuModifica, QT_TRANSLATE_NOOP("MainWindow", "Elabora con offset")},
    {MENU(menuOpzioni), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Opzioni")},
    {MENU(menuTracciamento_curve), &Ui::MainWindow::menuOpzioni, QT_TRANSLATE_NOOP("MainWindow", "Tracciamento curve")},
    {MENU(menuTracciamento), &Ui::MainWindow::menuOpzioni, QT_TRANSLATE_NOOP("MainWindow", "Tracciamento")},
    {MENU(menuTipo_di_arco), &Ui::MainWindow::menuOpzioni, QT_TRANSLATE_NOOP("MainWindow", "Tipo di arco")},
    {MENU(menuTipo_di_computazione), &Ui::MainWindow::menuOpzioni, QT_TRANSLATE_NOOP("MainWindow", "Tipo di computazione")},
    {MENU(menuRettangolo_di_selezione), &Ui::MainWindow::menuOpzioni, QT_TRANSLATE_NOOP("MainWindow", "Rettangolo di selezione")},
    {MENU(menuTipo_selezione_estesa), &Ui::MainWindow::menuOpzioni, QT_TRANSLATE_NOOP("MainWindow", "Tipo selezione estesa")},
    {MENU(menuElabora), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Elabora")},
    {MENU(menuFissa_Origine), &Ui::MainWindow::menuElabora, QT_TRANSLATE_NOOP("MainWindow", "Fissa Origine")},
    {MENU(menuTrasla_Origine), &Ui::MainWindow::menuElabora, QT_TRANSLATE_NOOP("MainWindow", "Trasla Origine")},
    {MENU(menuAllinea), &Ui::MainWindow::menuElabora, QT_TRANSLATE_NOOP("MainWindow", "Allinea")},
    {MENU(menuIntero_Disegno), &Ui::MainWindow::menuElabora, QT_TRANSLATE_NOOP("MainWindow", "Intero Disegno")},
    {MENU(menuGenerazioni_automatiche), &Ui::MainWindow::menuElabora, QT_TRANSLATE_NOOP("MainWindow", "Generazioni automatiche")},
    {MENU(menuRitaglia), &Ui::MainWindow::menuGenerazioni_automatiche, QT_TRANSLATE_NOOP("MainWindow", "Ritaglia")},
    {MENU(menuCompatta_Congiungi), &Ui::MainWindow::menuElabora, QT_TRANSLATE_NOOP("MainWindow", "Compatta-Congiungi")},
    {MENU(menuVista), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Vista")},
    {MENU(menuPiani), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Piani")},
    {MENU(menuEsporta_piano_attivo), &Ui::MainWindow::menuPiani, QT_TRANSLATE_NOOP("MainWindow", "Esporta piano attivo")},
    {MENU(menuImporta), &Ui::MainWindow::menuPiani, QT_TRANSLATE_NOOP("MainWindow", "Importa")},
    {MENU(menuParametri), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Parametri")},
    {MENU(menuModelli), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Modella")},
    {MENU(menuAiuto), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Aiuto")},
    {MENU(menuTest), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Test")},
};

#undef MENU

// Null is the mark for a separator in the lists below. An action or menu pointer that is still
// null would therefore turn into a separator without any error, which is why the actions must
// exist before the lists are built.
QObject* const kSeparatore = nullptr;

// Appends the entries in order: an action, a submenu (its menu action) or a separator.
template <typename Contenitore>
void riempi(Contenitore* contenitore, std::initializer_list<QObject*> voci)
{
    // This is a template because QMenuBar, QMenu and QToolBar share addAction through QWidget,
    // while addSeparator is declared separately in each class.
    for (QObject* voce : voci) {
        // The null test has to come first, because qobject_cast returns null for a null pointer
        // and the entry would end up in addAction. Menus are tried next; whatever remains is taken
        // as an action, so a list may hold actions, menus and kSeparatore, nothing else.
        if (!voce)
            contenitore->addSeparator();
        else if (auto* menu = qobject_cast<QMenu*>(voce))
            contenitore->addAction(menu->menuAction());
        else
            contenitore->addAction(qobject_cast<QAction*>(voce));
    }
}

} // namespace

namespace Ui {

// Creates the menu bar and the menu objects, still without titles or entries. riempiMenuEBarra and
// traduciMenu both follow the pointers stored here, so they have to run later.
void MainWindow::creaMenu(QMainWindow* finestra)
{
    menuBar = new QMenuBar(finestra);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(QRect(0, 0, kLarghezzaBarraMenu, kAltezzaBarraMenu));
    // Goes through the table in order, since a submenu reads its parent from a member that an
    // earlier turn has set. menuRitaglia needs menuGenerazioni_automatiche, which in turn needs
    // menuElabora.
    for (const VoceMenu& v : kMenu) {
        // The cast gives the conditional a common type: QMenu and QMenuBar pointers do not convert
        // to each other, but both convert to QWidget.
        QWidget* genitore = v.genitore ? static_cast<QWidget*>(this->*v.genitore) : menuBar;
        // The parent given here settles ownership and does not insert the menu into it; riempi
        // does that through menuAction.
        auto* menu = new QMenu(genitore);
        // The name is a pointer read from the table at run time, so QStringLiteral, which wants a
        // literal, cannot be used. It comes from a C++ identifier in plain ASCII, so Latin-1
        // converts it exactly.
        menu->setObjectName(QString::fromLatin1(v.nome));
        this->*v.membro = menu;
    }
    // The main window takes ownership of the bar and from then on its layout sets the geometry.
    finestra->setMenuBar(menuBar);
}

void MainWindow::creaBarraStrumenti(QMainWindow* finestra)
{
    mainToolBar = new QToolBar(finestra);
    // QMainWindow saveState and restoreState recognise a toolbar by its object name, so a changed
    // name would no longer match a layout saved earlier.
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    // Child widgets inherit the cursor, so the buttons that riempi adds later get the pointing
    // hand as well.
    mainToolBar->setCursor(QCursor(Qt::PointingHandCursor));
    // Icons only, whatever the window's own text-only style.
    mainToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    finestra->addToolBar(Qt::TopToolBarArea, mainToolBar);
}

void MainWindow::creaBarraStato(QMainWindow* finestra)
{
    statusBar = new QStatusBar(finestra);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    finestra->setStatusBar(statusBar);
}

// Fills the bar, the menus and the toolbar. It needs the form's actions and the results of
// creaMenu and creaBarraStrumenti. It appends without clearing first, so running it twice would
// double the separators. Since a submenu is inserted through its menu action, it may be filled
// before or after its parent.
void MainWindow::riempiMenuEBarra()
{
    // The order here is the order on the bar, left to right. These are the menus with a null
    // parent in kMenu; a new top-level menu has to be added in both places.
    riempi(menuBar, {menuFile, menuModifica, menuOpzioni, menuElabora, menuVista, menuPiani,
                     menuParametri, menuModelli, menuAiuto, menuTest});
    // By default QMenu hides separators at the end of its list and merges neighbouring ones, so
    // the closing separator shows up when something is appended after it.
    riempi(menuFile, {actionNuovo_Disegno, actionApri, menuApri_recenti, actionSalva_Disegno,
        actionSalva_col_nome, actionSalva_versione_25, actionImporta_vecchia_versione, kSeparatore,
        menuEsporta, kSeparatore, actionInformazioni, kSeparatore, actionStampa, kSeparatore});
    riempi(menuApri_recenti, {action1});
    riempi(menuEsporta, {actionModello_3D, actionMOdello_3D_in_Formato_obj_artlantis,
        actionDisegno_in_formato_IFC});
    riempi(menuModifica, {actionAnnulla, actionRipristina, kSeparatore, actionTaglia, actionCopia,
        actionCopia_disegno, actionIncolla, actionCancella, menuSposta, actionSblocca_tutto,
        kSeparatore, actionSelezione_parametrica, actionSeleziona_piano_attivo, kSeparatore,
        actionRaggruppa_in_oggetto, actionSepara_oggetto, actionSalva_oggetto, kSeparatore,
        actionImmagine_da_selezione, actionImmagine_da_Cloud, actionImmagine_selezionata,
        kSeparatore, actionIntersezione_diagonali, kSeparatore, actionImpostazioni_Offset,
        actionOffset_Coordinate, actionOffset_Parallelo, menuElabora_con_offset, kSeparatore,
        actionCopia_propriet, actionIncolla_propriet, actionAcquisisci_angolo});
    riempi(menuSposta, {actionIn_cima, actionSopra, actionSotto, actionIn_fondo});
    riempi(menuElabora_con_offset, {actionDuplica, actionElabora, actionDuplica_su_altro_piano,
        actionElabora_su_altro_piano});
    riempi(menuOpzioni, {actionScelta_Colori, actionMateriali, action_cambiamateriale,
        actionSpessori, actionTipi_di_linea, actionRiempimenti, actionUnit_di_misura, actionStrati,
        actionStratigrafie, menuTracciamento_curve, menuTracciamento, menuTipo_di_arco,
        menuTipo_di_computazione, kSeparatore, menuRettangolo_di_selezione,
        menuTipo_selezione_estesa, actionlasso, kSeparatore, actionGenera_luce_solare,
        actionAnimazione_sole, kSeparatore, actionPreferenze, actionSalva_ambiente_operativo,
        kSeparatore, actionDeformazione_assiale});
    riempi(menuTracciamento_curve, {actionCentro_e_raggio, actionTre_punti});
    riempi(menuTracciamento, {});
    riempi(menuTipo_di_arco, {actionAperto, actionSettore});
    // actionsuperficie_superiore and actionSuperficie_superiore are two distinct members that
    // differ in the case of one letter; take care when editing or searching for either.
    riempi(menuTipo_di_computazione, {actionIngora, actionNumero, actionLughezza, actionPerimetro,
        actionUna_superficie, actionSuperficie_impronta, actionsuperficie_superiore,
        actionSuperficie_inferiore, actionSuperficie_superiore, actionSuperficie_fianchi,
        actionSuperficie_totale, actionVolume, actionContenuto});
    riempi(menuRettangolo_di_selezione, {actionElementi_intersecati, actionSenza_maniglie});
    riempi(menuTipo_selezione_estesa, {actionInclusi, actionIntersecati});
    riempi(menuElabora, {menuFissa_Origine, menuTrasla_Origine, kSeparatore, actionTrasla,
        actionRuota, actionInverti, actionDeforma, actionRototrasla, actionEsapndi_Riduci,
        menuAllinea, actionStira_Piano_Attivo, menuIntero_Disegno, kSeparatore,
        menuGenerazioni_automatiche, kSeparatore, menuCompatta_Congiungi,
        actionGenera_Stato_Sovrapposto, actionGenera_computoi, actionVerifica_RAI,
        actionTrasforma_in_poligono, actionConverti_mesh_in_trymesh, actionSepara_in_segmenti,
        actionSepara_in_facce, actionConverti_geometria_in_testo, actionAggiungi_vertice,
        kSeparatore, actionFori, actionRitaglia_immagine, actionRicampiona_immagine,
        actionLuminosit_Contrasto, kSeparatore});
    riempi(menuFissa_Origine, {actionSetOrigineGlobale, actionSetOrigineLocale});
    riempi(menuTrasla_Origine, {actionTranslaOrigGlobale, actionTranslaOrigLocale});
    // actionSopra_2 and actionSotto_2 belong to alignment and are not the actionSopra and
    // actionSotto of the Sposta menu and the toolbar.
    riempi(menuAllinea, {actionSinistra, actionCentra_Oriz, actionDestra, actionSopra_2,
        actionCentra_Vert, actionSotto_2});
    riempi(menuIntero_Disegno, {actionTrasla_disegno, actionRuota_disegno, actionInverti_disegno,
        actionDeforma_disegno, actionRototrasla_disegno, actionStira});
    // menuRitaglia sits at the third level, under Elabora and Generazioni automatiche, and its own
    // entries follow in the next call.
    riempi(menuGenerazioni_automatiche, {menuRitaglia, kSeparatore, actionGenera_muri_su_selezione,
        actionAdegua_muri_sopra_falda, actionAdegua_muri_sotto_falda, kSeparatore,
        actionCongiungi_e_taglia, actionCongiungi_e_elimina, actionRaccorda_con_arco_automatico,
        actionRaccorda_con_arco_e_raggio, actionRaccorda_con_parabola, actionRaccordo_segmento_arco,
        actionAdegua_segmenti_su_allineamento, kSeparatore,
        actionGenera_punto_aggancio_su_baricentro, kSeparatore,
        actionConverti_Attributi_aperture_in_testi, actionConverti_quote_in_testo, kSeparatore,
        actionApplica_Oggetto, actionIsoipse});
    riempi(menuRitaglia, {actionTaglia_tutto, actionElementi_attivi});
    riempi(menuCompatta_Congiungi, {actionCompattai_coassiali_segment, kSeparatore,
        actionCongiungi_segmenti_contigui, actionCongiungi_spezzate_contigue,
        actionCongiungi_segmenti_e_spezzate});
    riempi(menuVista, {actionVista_tridimensionale, actionRendring_avanzato, actionParametri_3D,
        actionSegui_percorso, kSeparatore, actionParametri_Piante, kSeparatore,
        actionCentra_vista_3D_su_elemento, kSeparatore, actionImposta_Scala, actionScala_Auromatica,
        actionScala_Naturale, actionZoom_su_selezione, actionZoom_area_disegno,
        actionTraslazione_Disegno, kSeparatore, actionSolo_piano_attivo, actionMouse_con_assi,
        actionAsse_muri, kSeparatore, actionMinimizza, actionPiccola, actionPosizione_standard,
        kSeparatore, actionArea_disegno});
    // actionSolo_piano_attivo is also in the Vista menu and on the toolbar. The same object is
    // inserted three times, so disabling or checking it once shows in all three.
    riempi(menuPiani, {actionPiani, actionPiano_successivo, actionPiano_precedente, kSeparatore,
        menuEsporta_piano_attivo, menuImporta, kSeparatore, actionSalva_piano_attivo,
        actionApri_piano, actionSolo_piano_attivo});
    riempi(menuEsporta_piano_attivo, {actionPianoEsportaImmagine, actionDxf_Dwg, actionDOCFA});
    riempi(menuImporta, {actionImmagine, actionPDF, actionConverti_PDF, actionDxf_Dwg_Import,
        actionIFC, actionModell_3D, actionXYZ, actionNuvola_di_Punti});
    riempi(menuParametri, {actionCategoria, actioninsieme, kSeparatore, actionArchi, actionCerrchi,
        actionCilindro, actionCono, actionFinestre, actionImmagini, actionMarker,
        actionMesh_e_TriMesh, actionMuri, actionParallelepipedo, actionPiramide, actionPorte,
        actionQuote_automatiche, actionRettangoli, actionScale, actionSegmenti, actionSolai,
        actionSpezzate, actionTesti, actionTetti, actionNuvole_di_punti, actionDWG_DXF_PDF,
        kSeparatore, actionStrumento_misura, kSeparatore, actionEsegui_Secchiello,
        actionPreferenze_secchiello, actionOggetti, actionApri_oggetto});
    riempi(menuModelli, {actionSuperRot, actionSuperPipe, actionSuper2Dto3D, actionFloorAndRoof,
        actionSpiralStair, actionRoofTiles, actionEstrusione, actionGeolento, actionNubilodir,
        actionSuperRailing, actionObjRot, actionCloud_isoispe, actionSuperficie_da_Cloud});
    riempi(menuAiuto, {actionGuida_Tavem_Cad, actionTavem_Cad, actionAggiornamento_veloce,
        actionEsempi, actionQt});
    riempi(menuTest, {actionTest_1, actionTest_picture, actionTest_Anteprima_Stampa,
        actionTest_Speed, actionProva_action, actionMostra_pos, actionOgre3D,
        actionShow_Pgre3D_boxes, actionAbilita_tutti_gli_elementi, actionSetMinimumRendedSize_1,
        actionInfissi_finestre, actionApplica_infisso_oggetto, actionMassimizza, actionNormale,
        kSeparatore, actionAction_provvisoria, actionMovie, actionRaster_vettoriale,
        actionTrasforma_immagine_prospettica, actionSuperficie_da_Cloud, action_cambiamateriale,
        actionProva_AI, actionTest_AI_Image, actionChiave_AI, actionElabora_Immagine_AI});
    // The toolbar repeats actions from the menus and adds some that no menu lists, such as
    // actionZoomPiu, actionFitAll and actionmostraAssi. Removing one of those from this list takes
    // away its place in the interface built here.
    riempi(mainToolBar, {actionNuovo_Disegno, actionApri, actionSalva_Disegno, actionStampa,
        kSeparatore, actionTaglia, actionCopia, actionIncolla, actionCancella, kSeparatore,
        actionIn_cima, actionSopra, actionSotto, actionIn_fondo, kSeparatore, actionScala_Naturale,
        actionZoom_su_selezione, actionSeleziona, actionFitAll, actionZoomPiu, actionZoomMeno,
        actionTraslazione_Disegno, actionlasso, kSeparatore, actionDeformazione_assiale,
        actionmostraAssi, actionSetOrigineGlobale, actionSetOrigineLocale, actionSolo_piano_attivo,
        actionMouse_con_assi, actionAsse_muri, kSeparatore, actionOffset_Coordinate,
        actionOffset_Parallelo, actionStrumento_misura, actionFori, actionEstrusione,
        actionSuperRot, actionSuperPipe, actionSpiralStair, actionSuper2Dto3D, actionFloorAndRoof,
        actionRoofTiles, actionGenera_computoi, kSeparatore});
}

// Sets the titles of the menus and submenus; the texts of the actions are not touched here. The
// members are used without a null test, so creaMenu must have run. It starts from the source text
// in kMenu on each call, so the language can change repeatedly.
void MainWindow::traduciMenu()
{
    // setTitle also updates the menu's own action, so the caption changes in the bar or parent
    // menu without inserting the menu again.
    for (const VoceMenu& v : kMenu)
        (this->*v.membro)->setTitle(QCoreApplication::translate("MainWindow", v.titolo));
}

} // namespace Ui
