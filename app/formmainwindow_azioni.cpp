// The window's commands: one row per action with its object name, text, shortcut, tooltip,
// icon and check state. Texts, shortcuts and tooltips are set by the retranslation so that
// the chosen language applies to all of them.
#include "app/formmainwindow.h"

#include "core/globaliunit.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QSize>
#include <QString>

namespace {

// Holds the window's commands as a table and turns it into QAction objects in two passes.
// creaAzioni walks kAzioni to make the actions with their names, icons and flags, and stores each
// in the window member its row points to. traduciAzioni walks the same table and sets texts,
// tooltips and shortcuts through those members, so it must come second and may run again for a new
// language. Images reach the actions through a cache shared by the windows, after the compiled-in
// resources have been registered. The flags below are bits that a row combines in its last field.
enum ProprietaAzione {
    // Makes the action a toggle. The flag values are powers of two, so a row can join them with |
    // and creaAzioni can test each with &: kSelezionabile | kSelezionata is 1 + 2 = 3, and both
    // tests succeed on it. A further flag would take 32, the next free bit.
    kSelezionabile = 1,
    // The check state an action starts with. In the table it stands only beside kSelezionabile and
    // should stay so, because a check mark means nothing on an action that cannot be checked.
    // actionCentro_e_raggio carries it and actionTre_punti does not, and the same holds for
    // actionAperto and actionSettore; no action group is made here, so the flags alone do not make
    // such a pair exclusive.
    kSelezionata = 2,
    // Five rows use it: actionCancella, actionIn_cima, actionSopra, actionSotto and
    // actionIn_fondo, none of them checkable. Such an action stays in the unchecked state and its
    // image still appears, because QIcon falls back on the other state when it has no image for
    // the one asked for.
    kIconaStatoOn = 4,   // the image is given for the checked state; Qt shows it for both
    // Menus and toolbars leave an invisible action out, though the object exists and its member is
    // set like the others. action0 is the row that uses it, and code that wants it shown has to
    // call setVisible itself.
    kInvisibile = 8,
    // By default Qt guesses a role from the text of a menu action, and on macOS it may move the
    // action into the application menu, for instance when the text looks like a preferences entry.
    // NoRole keeps the action where it was put. actionlasso is the row that asks for it; the
    // others keep the default.
    kNessunRuolo = 16,   // no platform menu may move it
};

// One command as plain data; its strings are literals, so there is nothing to free. Rows are
// filled by position, which makes the order of the fields part of the table: a new field in the
// middle would shift the later values, while one at the end would be zero in the rows that omit
// it. A null in testo, scorciatoia, suggerimento or icona means the command has none; membro and
// nome are present in every row, since AZIONE writes them together.
struct VoceAzione {
    // Points to a member of the class and not of one window, so the same table serves every
    // window; the object comes in only with this->*v.membro. Two rows with the same member would
    // make two actions, and the second would replace the first in the member. The members have to
    // be accessible from outside the class, as the table is not part of it.
    QAction* Ui::MainWindow::*membro;
    // Becomes the object name, which Qt uses when it binds slots by name: a slot for actionApri
    // would be called on_actionApri_triggered. It is not translated, and it follows the member's
    // spelling even where the visible text differs, as in actionIsoipse, whose text is "Stacca
    // infisso".
    const char* nome;
    // The source text is also the key to its translations, so changing a letter here detaches
    // those made for the old wording. Some literals hold accented letters, as in "Unità di misura
    // ...", and Qt's translation functions read source text as UTF-8, so the file has to keep that
    // encoding.
    const char* testo;         // null: the action shows only its icon
    // Key sequence in Qt's notation, such as "Ctrl+Shift+Z", marked for translation like the
    // texts, so a language may use other keys. On macOS Qt takes Ctrl for the Command key. K, L,
    // +, - and Backspace stand without a modifier, and a text field with the focus takes such keys
    // as input first. Keep the sequences distinct: when two active actions share one, Qt treats it
    // as ambiguous and triggers neither.
    const char* scorciatoia;
    // With null, Qt derives the tooltip from the text, so "Stampa" is also the hint of
    // actionStampa. For actionSeleziona, which has no text, the tooltip "Zoom Finestra" holds the
    // only words the user can read.
    const char* suggerimento;
    // Resource path: the leading ":/" points into the resources compiled into the program, so no
    // separate image file is needed on disk. Several rows may name the same image:
    // ":/icone/ForaturaSolai.png" serves actionFori, actionParallelepipedo, actionPiramide and
    // actionRettangoli, and the cache holds it once for the four.
    const char* icona;
    // Bits of ProprietaAzione. It is an int because | on two values of a plain enum gives an int,
    // which would not convert back to the enum without a cast. Zero gives an ordinary action:
    // visible, not checkable, with the default menu role.
    int proprieta;
};

// Writes the first two fields of a row from one word: AZIONE(actionApri) becomes
// &Ui::MainWindow::actionApri, "actionApri". The comma in the result separates two fields, so the
// macro belongs at the start of a row. As both come from the same token, the object name cannot
// drift from the member, and a member that does not exist stops the build. The #undef after the
// table keeps the short name out of the rest of the code.
#define AZIONE(membro) &Ui::MainWindow::membro, #membro

// Congiungi e taglia keeps Alt+\ and Congiungi e elimina takes Ctrl+\: Ctrl+Tab moves the
// focus and Alt+Tab switches windows, so neither can reach an action.
const VoceAzione kAzioni[] = {
    {AZIONE(actionNuovo_Disegno), QT_TRANSLATE_NOOP("MainWindow", "Nuovo Disegno"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+N"), nullptr, ":/icone/nuovo.png", 0},
    {AZIONE(actionApri), QT_TRANSLATE_NOOP("MainWindow", "Apri Disegno"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+O"), nullptr, ":/icone/open.png", 0},
    {AZIONE(actionSalva_Disegno), QT_TRANSLATE_NOOP("MainWindow", "Salva Disegno"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+S"), nullptr, ":/icone/save.png", 0},
    {AZIONE(actionSalva_col_nome), QT_TRANSLATE_NOOP("MainWindow", "Salva col nome..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSalva_versione_25), QT_TRANSLATE_NOOP("MainWindow", "Salva versione 25..."),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Save to previosus version 25"), nullptr, 0},
    {AZIONE(actionImporta_vecchia_versione), QT_TRANSLATE_NOOP("MainWindow", "Importa vecchia versione..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionInformazioni), QT_TRANSLATE_NOOP("MainWindow", "Info"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+I"), nullptr, nullptr, 0},
    {AZIONE(actionStampa), QT_TRANSLATE_NOOP("MainWindow", "Stampa"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+P"), nullptr, ":/icone/stampa.png", 0},
    {AZIONE(action1), QT_TRANSLATE_NOOP("MainWindow", "1"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionModello_3D), QT_TRANSLATE_NOOP("MainWindow", "Modello 3D in Formato Dwg/Dxf ..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionMOdello_3D_in_Formato_obj_artlantis), QT_TRANSLATE_NOOP("MainWindow", "Modello 3D Formati vari (Artlantis) ..."),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Esporta il modello 3d in formato .obj compatibile con Artlantis"),
     nullptr, 0},
    {AZIONE(actionDisegno_in_formato_IFC), QT_TRANSLATE_NOOP("MainWindow", "Disegno in formato IFC..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionAnnulla), QT_TRANSLATE_NOOP("MainWindow", "Annulla"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+Z"), nullptr, nullptr, 0},
    {AZIONE(actionRipristina), QT_TRANSLATE_NOOP("MainWindow", "Ripristina"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+Shift+Z"), nullptr, nullptr, 0},
    {AZIONE(actionTaglia), QT_TRANSLATE_NOOP("MainWindow", "Taglia"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+X"), QT_TRANSLATE_NOOP("MainWindow", "Copia negli appunti e cancella"),
     ":/icone/taglia.png", 0},
    {AZIONE(actionCopia), QT_TRANSLATE_NOOP("MainWindow", "Copia"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+C"), QT_TRANSLATE_NOOP("MainWindow", "Copia la selezione anche per incolla su altri programmi"),
     ":/icone/copia.png", 0},
    {AZIONE(actionCopia_disegno), QT_TRANSLATE_NOOP("MainWindow", "Copia disegno"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+Alt+C"), QT_TRANSLATE_NOOP("MainWindow", "Copia gli elementi selezionati per uso interno a Tavem.Cad"),
     nullptr, 0},
    {AZIONE(actionIncolla), QT_TRANSLATE_NOOP("MainWindow", "Incolla"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+V"), nullptr, ":/icone/paste.png", 0},
    {AZIONE(actionCancella), QT_TRANSLATE_NOOP("MainWindow", "Cancella"),
     QT_TRANSLATE_NOOP("MainWindow", "Backspace"), nullptr, ":/icone/delete.png", kIconaStatoOn},
    {AZIONE(actionSblocca_tutto), QT_TRANSLATE_NOOP("MainWindow", "Sblocca tutto"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSelezione_parametrica), QT_TRANSLATE_NOOP("MainWindow", "Selezione parametrica"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+U"), nullptr, nullptr, 0},
    {AZIONE(actionSeleziona_piano_attivo), QT_TRANSLATE_NOOP("MainWindow", "Seleziona piano attivo"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+A"), nullptr, nullptr, 0},
    {AZIONE(actionRaggruppa_in_oggetto), QT_TRANSLATE_NOOP("MainWindow", "Raggruppa in oggetto"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+8"), nullptr, nullptr, 0},
    {AZIONE(actionSepara_oggetto), QT_TRANSLATE_NOOP("MainWindow", "Separa oggetto"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+9"), nullptr, nullptr, 0},
    {AZIONE(actionSalva_oggetto), QT_TRANSLATE_NOOP("MainWindow", "Salva oggetto..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionImmagine_da_selezione), QT_TRANSLATE_NOOP("MainWindow", "Immagine da selezione"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Immagine da una selezione di elementi"), nullptr, 0},
    {AZIONE(actionImmagine_da_Cloud), QT_TRANSLATE_NOOP("MainWindow", "Immagine da Cloud"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Immagine da nuvola di punti selezionata"), nullptr, 0},
    {AZIONE(actionImmagine_selezionata), QT_TRANSLATE_NOOP("MainWindow", "Salva immagine selezionata ..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionIntersezione_diagonali), QT_TRANSLATE_NOOP("MainWindow", "Intersezione diagonali"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+3"), nullptr, nullptr, 0},
    {AZIONE(actionImpostazioni_Offset), QT_TRANSLATE_NOOP("MainWindow", "Impostazioni Offset..."),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+4"), nullptr, nullptr, 0},
    {AZIONE(actionOffset_Coordinate), QT_TRANSLATE_NOOP("MainWindow", "Offset Coordinate"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+F"), nullptr, ":/icone/elaboffset.png", kSelezionabile},
    {AZIONE(actionOffset_Parallelo), QT_TRANSLATE_NOOP("MainWindow", "Offset Parallelo"),
     nullptr, nullptr, ":/icone/elabparallele.png", kSelezionabile},
    {AZIONE(actionCopia_propriet), QT_TRANSLATE_NOOP("MainWindow", "Copia proprietà"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Copia tutte le proprietà di un elemento selezionato e le pone come default per i nuovi elementi"),
     nullptr, 0},
    {AZIONE(actionIncolla_propriet), QT_TRANSLATE_NOOP("MainWindow", "Incolla proprietà"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Incolla alcune proprietà negli elementi selezionati"),
     nullptr, 0},
    {AZIONE(actionAcquisisci_angolo), QT_TRANSLATE_NOOP("MainWindow", "Acquisisci angolo"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionIn_cima), QT_TRANSLATE_NOOP("MainWindow", "In cima"),
     nullptr, nullptr, ":/icone/SpostaInAlto.png", kIconaStatoOn},
    {AZIONE(actionSopra), QT_TRANSLATE_NOOP("MainWindow", "Sopra"),
     nullptr, nullptr, ":/icone/SpostaInAvanti.png", kIconaStatoOn},
    {AZIONE(actionSotto), QT_TRANSLATE_NOOP("MainWindow", "Sotto"),
     nullptr, nullptr, ":/icone/SpostaIndietro.png", kIconaStatoOn},
    {AZIONE(actionIn_fondo), QT_TRANSLATE_NOOP("MainWindow", "In fondo"),
     nullptr, nullptr, ":/icone/SpostaInFondo.png", kIconaStatoOn},
    {AZIONE(actionDuplica), QT_TRANSLATE_NOOP("MainWindow", "Duplica"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+D"), nullptr, nullptr, 0},
    {AZIONE(actionElabora), QT_TRANSLATE_NOOP("MainWindow", "Elabora"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+Y"), nullptr, nullptr, 0},
    {AZIONE(actionDuplica_su_altro_piano), QT_TRANSLATE_NOOP("MainWindow", "Duplica su altro piano..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionElabora_su_altro_piano), QT_TRANSLATE_NOOP("MainWindow", "Elabora su altro piano..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionScelta_Colori), QT_TRANSLATE_NOOP("MainWindow", "Scelta Colori ..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionMateriali), QT_TRANSLATE_NOOP("MainWindow", "Materiali ..."), nullptr, nullptr, nullptr, 0},
    {AZIONE(action_cambiamateriale), QT_TRANSLATE_NOOP("MainWindow", "Cambia materiale"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Cambia nel progetto un materiale con un altro"), nullptr, 0},
    {AZIONE(actionSpessori), QT_TRANSLATE_NOOP("MainWindow", "Spessori ..."), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionTipi_di_linea), QT_TRANSLATE_NOOP("MainWindow", "Tipi di linea ..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionRiempimenti), QT_TRANSLATE_NOOP("MainWindow", "Riempimenti ..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionUnit_di_misura), QT_TRANSLATE_NOOP("MainWindow", "Unità di misura ..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionStrati), QT_TRANSLATE_NOOP("MainWindow", "Strati ..."), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionStratigrafie), QT_TRANSLATE_NOOP("MainWindow", "Stratigrafie ..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionlasso), QT_TRANSLATE_NOOP("MainWindow", "Selezione estesa"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Selezione di elementi inclusi o intersecati in un elemento selezionato o con una curva tracciata con il mouse"),
     ":/icone/lasso.png", kNessunRuolo},
    {AZIONE(actionGenera_luce_solare), QT_TRANSLATE_NOOP("MainWindow", "Genera luce solare..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionAnimazione_sole), QT_TRANSLATE_NOOP("MainWindow", "Animazione sole..."),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Animazione sole annuale e oraria"), nullptr, 0},
    {AZIONE(actionPreferenze), QT_TRANSLATE_NOOP("MainWindow", "Preferenze Tavem.Cad..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSalva_ambiente_operativo), QT_TRANSLATE_NOOP("MainWindow", "Salva ambiente operativo"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionDeformazione_assiale), QT_TRANSLATE_NOOP("MainWindow", "Deformazione assiale"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+J"), nullptr, ":/icone/defassiale.png", kSelezionabile},
    {AZIONE(actionCentro_e_raggio), QT_TRANSLATE_NOOP("MainWindow", "Centro e raggio"),
     nullptr, nullptr, nullptr, kSelezionabile | kSelezionata},
    {AZIONE(actionTre_punti), QT_TRANSLATE_NOOP("MainWindow", "Tre punti"),
     nullptr, nullptr, nullptr, kSelezionabile},
    {AZIONE(actionAperto), QT_TRANSLATE_NOOP("MainWindow", "Aperto"),
     nullptr, nullptr, nullptr, kSelezionabile | kSelezionata},
    {AZIONE(actionSettore), QT_TRANSLATE_NOOP("MainWindow", "Settore"),
     nullptr, nullptr, nullptr, kSelezionabile},
    {AZIONE(actionIngora), QT_TRANSLATE_NOOP("MainWindow", "Ignora"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionNumero), QT_TRANSLATE_NOOP("MainWindow", "Numero"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionLughezza), QT_TRANSLATE_NOOP("MainWindow", "Lughezza"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionPerimetro), QT_TRANSLATE_NOOP("MainWindow", "Perimetro"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionUna_superficie), QT_TRANSLATE_NOOP("MainWindow", "Una superficie"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSuperficie_impronta), QT_TRANSLATE_NOOP("MainWindow", "Superficie impronta"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionsuperficie_superiore), QT_TRANSLATE_NOOP("MainWindow", "Superficie superiore"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSuperficie_inferiore), QT_TRANSLATE_NOOP("MainWindow", "Superficie inferiore"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSuperficie_superiore), QT_TRANSLATE_NOOP("MainWindow", "Due superfici"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSuperficie_fianchi), QT_TRANSLATE_NOOP("MainWindow", "Superficie fianchi"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSuperficie_totale), QT_TRANSLATE_NOOP("MainWindow", "Superficie totale"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionVolume), QT_TRANSLATE_NOOP("MainWindow", "Volume"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionContenuto), QT_TRANSLATE_NOOP("MainWindow", "Contenuto"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionElementi_intersecati), QT_TRANSLATE_NOOP("MainWindow", "Elementi intersecati"),
     QT_TRANSLATE_NOOP("MainWindow", "Alt+I"), QT_TRANSLATE_NOOP("MainWindow", "Gli elementi intersecati sono aggiunti alla selezione"),
     nullptr, kSelezionabile},
    {AZIONE(actionSenza_maniglie), QT_TRANSLATE_NOOP("MainWindow", "Senza maniglie isolate"),
     QT_TRANSLATE_NOOP("MainWindow", "Alt+H"), QT_TRANSLATE_NOOP("MainWindow", "Le maniglie isolate sono escluse dalla selezione"),
     nullptr, kSelezionabile},
    {AZIONE(actionInclusi), QT_TRANSLATE_NOOP("MainWindow", "Inclusi"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Modo selezione avanzata degli elementi inclusi"),
     ":/icone/lassoincluso.png", kSelezionabile},
    {AZIONE(actionIntersecati), QT_TRANSLATE_NOOP("MainWindow", "Intersecati"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Modi avanzato selezione elementi intersecati"),
     ":/icone/lassointersecato.png", 0},
    {AZIONE(actionTrasla), QT_TRANSLATE_NOOP("MainWindow", "Trasla"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionRuota), QT_TRANSLATE_NOOP("MainWindow", "Ruota"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionInverti), QT_TRANSLATE_NOOP("MainWindow", "Inverti"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionDeforma), QT_TRANSLATE_NOOP("MainWindow", "Deforma"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionRototrasla), QT_TRANSLATE_NOOP("MainWindow", "Rototrasla"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionEsapndi_Riduci), QT_TRANSLATE_NOOP("MainWindow", "Espandi/Riduci"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionStira_Piano_Attivo), QT_TRANSLATE_NOOP("MainWindow", "Stira Piano Attivo"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionGenera_Stato_Sovrapposto), QT_TRANSLATE_NOOP("MainWindow", "Genera Stato Sovrapposto"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionGenera_computoi), QT_TRANSLATE_NOOP("MainWindow", "Genera computo"),
     nullptr, nullptr, ":/icone/gencomputo.png", 0},
    {AZIONE(actionVerifica_RAI), QT_TRANSLATE_NOOP("MainWindow", "Verifica RAI ..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionTrasforma_in_poligono), QT_TRANSLATE_NOOP("MainWindow", "Trasforma in poligono "),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionConverti_mesh_in_trymesh), QT_TRANSLATE_NOOP("MainWindow", "Converti mesh in trymesh"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSepara_in_segmenti), QT_TRANSLATE_NOOP("MainWindow", "Converti in segmenti"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSepara_in_facce), QT_TRANSLATE_NOOP("MainWindow", "Separa in facce"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionConverti_geometria_in_testo), QT_TRANSLATE_NOOP("MainWindow", "Converti geometria in testo"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+7"), nullptr, nullptr, 0},
    {AZIONE(actionAggiungi_vertice), QT_TRANSLATE_NOOP("MainWindow", "Aggiungi vertice"),
     QT_TRANSLATE_NOOP("MainWindow", "Alt+V"), nullptr, nullptr, 0},
    {AZIONE(actionFori), QT_TRANSLATE_NOOP("MainWindow", "Fori"),
     nullptr, nullptr, ":/icone/ForaturaSolai.png", 0},
    {AZIONE(actionRitaglia_immagine), QT_TRANSLATE_NOOP("MainWindow", "Ritaglia immagine"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Ritaglia un'immagine selezionata al cui interno siano stati disegnati dei poligoni"),
     nullptr, 0},
    {AZIONE(actionRicampiona_immagine), QT_TRANSLATE_NOOP("MainWindow", "Ricampiona immagine"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionLuminosit_Contrasto), QT_TRANSLATE_NOOP("MainWindow", "Luminosità - Contrasto"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSetOrigineGlobale), QT_TRANSLATE_NOOP("MainWindow", "Globale"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Posiziona origine globale"),
     ":/icone/origine.png", kSelezionabile},
    {AZIONE(actionSetOrigineLocale), QT_TRANSLATE_NOOP("MainWindow", "Locale"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Attiva  origine locale"),
     ":/icone/originelocale.png", kSelezionabile},
    {AZIONE(actionTranslaOrigGlobale), QT_TRANSLATE_NOOP("MainWindow", "Globale"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Trasla origine"), nullptr, 0},
    {AZIONE(actionTranslaOrigLocale), QT_TRANSLATE_NOOP("MainWindow", "Locale"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Trasla origine locale"), nullptr, 0},
    {AZIONE(actionSinistra), QT_TRANSLATE_NOOP("MainWindow", "Sinistra"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionCentra_Oriz), QT_TRANSLATE_NOOP("MainWindow", "Centra Oriz."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionDestra), QT_TRANSLATE_NOOP("MainWindow", "Destra"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSopra_2), QT_TRANSLATE_NOOP("MainWindow", "Sopra"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionCentra_Vert), QT_TRANSLATE_NOOP("MainWindow", "Centra Vert."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSotto_2), QT_TRANSLATE_NOOP("MainWindow", "Sotto"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionTrasla_disegno), QT_TRANSLATE_NOOP("MainWindow", "Trasla"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionRuota_disegno), QT_TRANSLATE_NOOP("MainWindow", "Ruota"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionInverti_disegno), QT_TRANSLATE_NOOP("MainWindow", "Inverti"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionDeforma_disegno), QT_TRANSLATE_NOOP("MainWindow", "Deforma"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionRototrasla_disegno), QT_TRANSLATE_NOOP("MainWindow", "Rototrasla"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionStira), QT_TRANSLATE_NOOP("MainWindow", "Stira"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionGenera_muri_su_selezione), QT_TRANSLATE_NOOP("MainWindow", "Genera muri su selezione"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionAdegua_muri_sopra_falda), QT_TRANSLATE_NOOP("MainWindow", "Adegua muri sopra falda"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionAdegua_muri_sotto_falda), QT_TRANSLATE_NOOP("MainWindow", "Adegua muri sotto falda"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionCongiungi_e_taglia), QT_TRANSLATE_NOOP("MainWindow", "Congiungi e taglia"),
     QT_TRANSLATE_NOOP("MainWindow", "Alt+\\"), nullptr, ":/icone/CongiunzioneTaglio.png", 0},
    {AZIONE(actionCongiungi_e_elimina), QT_TRANSLATE_NOOP("MainWindow", "Congiungi e elimina"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+\\"), nullptr, ":/icone/CongiunzioneTaglioElimSpezzoni.png", 0},
    {AZIONE(actionRaccorda_con_arco_automatico), QT_TRANSLATE_NOOP("MainWindow", "Raccorda con arco automatico"),
     nullptr, nullptr, ":/icone/RaccordoCircolare.png", 0},
    {AZIONE(actionRaccorda_con_arco_e_raggio), QT_TRANSLATE_NOOP("MainWindow", "Raccorda con arco e raggio"),
     nullptr, nullptr, ":/icone/RaccordoCircolareRaggioDato.png", 0},
    {AZIONE(actionRaccorda_con_parabola), QT_TRANSLATE_NOOP("MainWindow", "Raccorda con parabola"),
     nullptr, nullptr, ":/icone/RaccordoParabolico.png", 0},
    {AZIONE(actionRaccordo_segmento_arco), QT_TRANSLATE_NOOP("MainWindow", "Raccordo segmento-arco"),
     nullptr, nullptr, ":/icone/RaccordoSegmentoArcoRaggioDato.png", 0},
    {AZIONE(actionAdegua_segmenti_su_allineamento), QT_TRANSLATE_NOOP("MainWindow", "Adegua segmenti su allineamento"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionGenera_punto_aggancio_su_baricentro), QT_TRANSLATE_NOOP("MainWindow", "Genera punto aggancio su baricentro"),
     nullptr, nullptr, ":/icone/centropagg.png", 0},
    {AZIONE(actionConverti_Attributi_aperture_in_testi), QT_TRANSLATE_NOOP("MainWindow", "Converti Attributi aperture in testi"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionConverti_quote_in_testo), QT_TRANSLATE_NOOP("MainWindow", "Scomponi le quote"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Scompone le quote in testi e segmenti"), nullptr, 0},
    {AZIONE(actionApplica_Oggetto), QT_TRANSLATE_NOOP("MainWindow", "Applica Oggetto"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionIsoipse), QT_TRANSLATE_NOOP("MainWindow", "Stacca infisso"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionTaglia_tutto), QT_TRANSLATE_NOOP("MainWindow", "Taglia tutto"),
     nullptr, nullptr, ":/icone/tagliaelementi.png", 0},
    {AZIONE(actionElementi_attivi), QT_TRANSLATE_NOOP("MainWindow", "Elementi attivi"),
     nullptr, nullptr, ":/icone/tagliaelementi.png", 0},
    {AZIONE(actionCompattai_coassiali_segment), QT_TRANSLATE_NOOP("MainWindow", "Compattai segmenti coassiali"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionCongiungi_segmenti_contigui), QT_TRANSLATE_NOOP("MainWindow", "Congiungi segmenti contigui"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionCongiungi_spezzate_contigue), QT_TRANSLATE_NOOP("MainWindow", "Congiungi spezzate contigue"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionCongiungi_segmenti_e_spezzate), QT_TRANSLATE_NOOP("MainWindow", "Congiungi segmenti e spezzate"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionVista_tridimensionale), QT_TRANSLATE_NOOP("MainWindow", "Vista tridimensionale"),
     nullptr, nullptr, nullptr, kSelezionabile | kSelezionata},
    {AZIONE(actionRendring_avanzato), QT_TRANSLATE_NOOP("MainWindow", "Rendering avanzato"),
     nullptr, nullptr, ":/icone/renderingOSPRay.png", 0},
    {AZIONE(actionParametri_3D), QT_TRANSLATE_NOOP("MainWindow", "Parametri 3D ..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSegui_percorso), QT_TRANSLATE_NOOP("MainWindow", "Animazione ..."),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Animazione e filmati lungo un percorso o attorno ad un punto"),
     nullptr, 0},
    {AZIONE(actionParametri_Piante), QT_TRANSLATE_NOOP("MainWindow", "Parametri Piante ..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionCentra_vista_3D_su_elemento), QT_TRANSLATE_NOOP("MainWindow", "Centra  3D su elemento"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Centra vista 3D su elemento selezionato"), nullptr, 0},
    {AZIONE(actionImposta_Scala), QT_TRANSLATE_NOOP("MainWindow", "Imposta Scala ..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionScala_Auromatica), QT_TRANSLATE_NOOP("MainWindow", "Scala Automatica"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+B"), nullptr, ":/icone/fittoall.png", 0},
    {AZIONE(actionScala_Naturale), QT_TRANSLATE_NOOP("MainWindow", "Scala Naturale"),
     QT_TRANSLATE_NOOP("MainWindow", "Alt+N"), nullptr, ":/icone/scalanaturale.png", 0},
    {AZIONE(actionZoom_su_selezione), QT_TRANSLATE_NOOP("MainWindow", "Zoom su selezione"),
     QT_TRANSLATE_NOOP("MainWindow", "Alt+S"), nullptr, ":/icone/zoomselezione.png", 0},
    {AZIONE(actionZoom_area_disegno), QT_TRANSLATE_NOOP("MainWindow", "Zoom area disegno"),
     QT_TRANSLATE_NOOP("MainWindow", "Alt+D"), nullptr, nullptr, 0},
    {AZIONE(actionTraslazione_Disegno), QT_TRANSLATE_NOOP("MainWindow", "Traslazione Disegno"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Traslazione Disegno con il mouse"),
     ":/icone/trasladisegno.png", kSelezionabile},
    {AZIONE(actionSolo_piano_attivo), QT_TRANSLATE_NOOP("MainWindow", "Solo piano attivo"),
     QT_TRANSLATE_NOOP("MainWindow", "K"), QT_TRANSLATE_NOOP("MainWindow", "Visibile solo il piano attivo"),
     ":/icone/vispianoattivo.png", kSelezionabile},
    {AZIONE(actionMouse_con_assi), QT_TRANSLATE_NOOP("MainWindow", "Mouse con assi"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Mostra mouse con assi"),
     ":/icone/mouseconassi.png", kSelezionabile},
    {AZIONE(actionAsse_muri), QT_TRANSLATE_NOOP("MainWindow", "Asse muri"),
     nullptr, nullptr, ":/icone/assemuri.png", kSelezionabile},
    {AZIONE(actionMinimizza), QT_TRANSLATE_NOOP("MainWindow", "Minimizza"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionPiccola), QT_TRANSLATE_NOOP("MainWindow", "Piccola"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionPosizione_standard), QT_TRANSLATE_NOOP("MainWindow", "Posizione standard iniziale"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Posizione standard di base iniziale"), nullptr, 0},
    {AZIONE(actionArea_disegno), QT_TRANSLATE_NOOP("MainWindow", "Area disegno"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Traccia l'area del disegno"), nullptr, 0},
    {AZIONE(actionPiani), QT_TRANSLATE_NOOP("MainWindow", "Piani ..."),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+L"), nullptr, nullptr, 0},
    {AZIONE(actionPiano_successivo), QT_TRANSLATE_NOOP("MainWindow", "Piano successivo"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl++"), nullptr, nullptr, 0},
    {AZIONE(actionPiano_precedente), QT_TRANSLATE_NOOP("MainWindow", "Piano precedente"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+-"), nullptr, nullptr, 0},
    {AZIONE(actionSalva_piano_attivo), QT_TRANSLATE_NOOP("MainWindow", "Salva piano attivo"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionApri_piano), QT_TRANSLATE_NOOP("MainWindow", "Apri piano..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionPianoEsportaImmagine), QT_TRANSLATE_NOOP("MainWindow", "Immagine ..."),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Esporta il piano attivo come immagine"), nullptr, 0},
    {AZIONE(actionDxf_Dwg), QT_TRANSLATE_NOOP("MainWindow", "Dxf/Dwg/Dwf ..."), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionDOCFA), QT_TRANSLATE_NOOP("MainWindow", "Per DOCFA ..."), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionImmagine), QT_TRANSLATE_NOOP("MainWindow", "Immagine ..."), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionPDF), QT_TRANSLATE_NOOP("MainWindow", "PDF ..."),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Importa PDF come immagine"), nullptr, 0},
    {AZIONE(actionConverti_PDF), QT_TRANSLATE_NOOP("MainWindow", "Converti PDF ..."),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Converti file PDF in elementi di Tavem.Cad"), nullptr, 0},
    {AZIONE(actionDxf_Dwg_Import), QT_TRANSLATE_NOOP("MainWindow", "Dxf/Dwg/Dwf ..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionIFC), QT_TRANSLATE_NOOP("MainWindow", "IFC ..."), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionModell_3D), QT_TRANSLATE_NOOP("MainWindow", "Modello 3D ..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionXYZ), QT_TRANSLATE_NOOP("MainWindow", "XYZ ..."),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "File ASCII di coordinate X, Y, Z"), nullptr, 0},
    {AZIONE(actionNuvola_di_Punti), QT_TRANSLATE_NOOP("MainWindow", "Nuvola di Punti ..."),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionCategoria), QT_TRANSLATE_NOOP("MainWindow", "Categoria"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actioninsieme), QT_TRANSLATE_NOOP("MainWindow", "Insieme"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionArchi), QT_TRANSLATE_NOOP("MainWindow", "Archi"), nullptr, nullptr, ":/icone/arc.png", 0},
    {AZIONE(actionCerrchi), QT_TRANSLATE_NOOP("MainWindow", "Cerchi"),
     nullptr, nullptr, ":/icone/cerchio.png", 0},
    {AZIONE(actionCilindro), QT_TRANSLATE_NOOP("MainWindow", "Cilindro"),
     nullptr, nullptr, ":/icone/cerchio.png", 0},
    {AZIONE(actionCono), QT_TRANSLATE_NOOP("MainWindow", "Cono"), nullptr, nullptr, ":/icone/cerchio.png", 0},
    {AZIONE(actionFinestre), QT_TRANSLATE_NOOP("MainWindow", "Finestre"),
     nullptr, nullptr, ":/icone/FinestreProspetto.png", 0},
    {AZIONE(actionImmagini), QT_TRANSLATE_NOOP("MainWindow", "Immagini"),
     nullptr, nullptr, ":/icone/Immagine.png", 0},
    {AZIONE(actionMarker), QT_TRANSLATE_NOOP("MainWindow", "Marker"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Marker e punti di attacco"), ":/icone/asterisk.png", 0},
    {AZIONE(actionMesh_e_TriMesh), QT_TRANSLATE_NOOP("MainWindow", "Mesh e TriMesh"),
     nullptr, nullptr, ":/icone/MeshN.png", 0},
    {AZIONE(actionMuri), QT_TRANSLATE_NOOP("MainWindow", "Muri"), nullptr, nullptr, ":/icone/Muro3D.png", 0},
    {AZIONE(actionParallelepipedo), QT_TRANSLATE_NOOP("MainWindow", "Parallelepipedo"),
     nullptr, nullptr, ":/icone/ForaturaSolai.png", 0},
    {AZIONE(actionPiramide), QT_TRANSLATE_NOOP("MainWindow", "Piramide"),
     nullptr, nullptr, ":/icone/ForaturaSolai.png", 0},
    {AZIONE(actionPorte), QT_TRANSLATE_NOOP("MainWindow", "Porte"), nullptr, nullptr, ":/icone/Porte.png", 0},
    {AZIONE(actionQuote_automatiche), QT_TRANSLATE_NOOP("MainWindow", "Quote automatiche"),
     nullptr, nullptr, ":/icone/dimension.png", 0},
    {AZIONE(actionRettangoli), QT_TRANSLATE_NOOP("MainWindow", "Rettangoli"),
     nullptr, nullptr, ":/icone/ForaturaSolai.png", 0},
    {AZIONE(actionScale), QT_TRANSLATE_NOOP("MainWindow", "Scale"), nullptr, nullptr, ":/icone/Scala.png", 0},
    {AZIONE(actionSegmenti), QT_TRANSLATE_NOOP("MainWindow", "Segmenti"),
     nullptr, nullptr, ":/icone/line.png", 0},
    {AZIONE(actionSolai), QT_TRANSLATE_NOOP("MainWindow", "Solai"), nullptr, nullptr, ":/icone/slab.png", 0},
    {AZIONE(actionSpezzate), QT_TRANSLATE_NOOP("MainWindow", "Spezzate"),
     nullptr, nullptr, ":/icone/polygon.png", 0},
    {AZIONE(actionTesti), QT_TRANSLATE_NOOP("MainWindow", "Testi"),
     nullptr, nullptr, ":/icone/textpointer.png", 0},
    {AZIONE(actionTetti), QT_TRANSLATE_NOOP("MainWindow", "Tetti"), nullptr, nullptr, ":/icone/Falda.png", 0},
    {AZIONE(actionNuvole_di_punti), QT_TRANSLATE_NOOP("MainWindow", "Nuvole di punti"),
     nullptr, nullptr, ":/icone/cloud.png", 0},
    {AZIONE(actionDWG_DXF_PDF), QT_TRANSLATE_NOOP("MainWindow", "DWG-DXF-PDF"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionStrumento_misura), QT_TRANSLATE_NOOP("MainWindow", "Strumento misura"),
     QT_TRANSLATE_NOOP("MainWindow", "L"), nullptr, ":/icone/righello.png", kSelezionabile},
    {AZIONE(actionEsegui_Secchiello), QT_TRANSLATE_NOOP("MainWindow", "Esegui Secchiello"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Riempie un'area on un retino"), ":/icone/Secchiello.png", 0},
    {AZIONE(actionPreferenze_secchiello), QT_TRANSLATE_NOOP("MainWindow", "Preferenze secchiello"),
     nullptr, nullptr, ":/icone/Secchiello.png", 0},
    {AZIONE(actionOggetti), QT_TRANSLATE_NOOP("MainWindow", "Oggetti"),
     nullptr, nullptr, ":/icone/Oggetto.png", 0},
    {AZIONE(actionApri_oggetto), QT_TRANSLATE_NOOP("MainWindow", "Apri oggetto"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSuperRot), QT_TRANSLATE_NOOP("MainWindow", "SuperRot"),
     nullptr, nullptr, ":/icone/PartiCirconferenza.png", 0},
    {AZIONE(actionSuperPipe), QT_TRANSLATE_NOOP("MainWindow", "SuperPipe"),
     nullptr, nullptr, ":/icone/Genera.png", 0},
    {AZIONE(actionSuper2Dto3D), QT_TRANSLATE_NOOP("MainWindow", "Super2Dto3D"),
     nullptr, nullptr, ":/icone/super2d3dbarra.png", 0},
    {AZIONE(actionFloorAndRoof), QT_TRANSLATE_NOOP("MainWindow", "FloorAndRoof"),
     nullptr, nullptr, ":/icone/RoofElementiSuperiori.png", 0},
    {AZIONE(actionSpiralStair), QT_TRANSLATE_NOOP("MainWindow", "SpiralStair"),
     nullptr, nullptr, ":/icone/SpiralStair.png", 0},
    {AZIONE(actionRoofTiles), QT_TRANSLATE_NOOP("MainWindow", "RoofTiles"),
     nullptr, nullptr, ":/icone/RoofTilesCoppiS.png", 0},
    {AZIONE(actionEstrusione), QT_TRANSLATE_NOOP("MainWindow", "Estrusione"),
     nullptr, nullptr, ":/icone/Estrusione.png", 0},
    {AZIONE(actionGeolento), QT_TRANSLATE_NOOP("MainWindow", "Geolento"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Mappe da satellite in scala"), nullptr, 0},
    {AZIONE(actionNubilodir), QT_TRANSLATE_NOOP("MainWindow", "Nubilodir"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSuperRailing), QT_TRANSLATE_NOOP("MainWindow", "SuperRailing"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionObjRot), QT_TRANSLATE_NOOP("MainWindow", "ObjRot"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionCloud_isoispe), QT_TRANSLATE_NOOP("MainWindow", "Cloud-isoispe"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Genera isoipse da una nuvola di punti"), nullptr, 0},
    {AZIONE(actionSuperficie_da_Cloud), QT_TRANSLATE_NOOP("MainWindow", "Superficie da Cloud"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Crea una superficie partendo da una nuvola di punti"),
     nullptr, 0},
    {AZIONE(actionGuida_Tavem_Cad), QT_TRANSLATE_NOOP("MainWindow", "Guida Tavem.Cad"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionTavem_Cad), QT_TRANSLATE_NOOP("MainWindow", "Tavem.Cad"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionAggiornamento_veloce), QT_TRANSLATE_NOOP("MainWindow", "Aggiornamento veloce"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionEsempi), QT_TRANSLATE_NOOP("MainWindow", "Esempi"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionQt), QT_TRANSLATE_NOOP("MainWindow", "Qt..."), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionTest_1), QT_TRANSLATE_NOOP("MainWindow", "Ricarica preferenze da Disco"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionTest_picture), QT_TRANSLATE_NOOP("MainWindow", "Restore geometry"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionTest_Anteprima_Stampa), QT_TRANSLATE_NOOP("MainWindow", "Informazioni disegno 2"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionTest_Speed), QT_TRANSLATE_NOOP("MainWindow", "Test ingombro"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionProva_action), QT_TRANSLATE_NOOP("MainWindow", "Prova action"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionMostra_pos), QT_TRANSLATE_NOOP("MainWindow", "Mostra pos"),
     nullptr, nullptr, nullptr, kSelezionabile},
    {AZIONE(actionOgre3D), QT_TRANSLATE_NOOP("MainWindow", "Clean"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionShow_Pgre3D_boxes), QT_TRANSLATE_NOOP("MainWindow", "Show Pgre3D boxes"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionAbilita_tutti_gli_elementi), QT_TRANSLATE_NOOP("MainWindow", "Abilita tutti gli elementi"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSetMinimumRendedSize_1), QT_TRANSLATE_NOOP("MainWindow", "SetMinimumRendedSize_1"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionInfissi_finestre), QT_TRANSLATE_NOOP("MainWindow", "Lista processi"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionApplica_infisso_oggetto), QT_TRANSLATE_NOOP("MainWindow", "Estrai poligoni"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionMassimizza), QT_TRANSLATE_NOOP("MainWindow", "Massimizza"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionNormale), QT_TRANSLATE_NOOP("MainWindow", "Normale"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionAction_provvisoria), QT_TRANSLATE_NOOP("MainWindow", "Empty GC"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionMovie), QT_TRANSLATE_NOOP("MainWindow", "Test Server"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionRaster_vettoriale), QT_TRANSLATE_NOOP("MainWindow", "Raster+vettoriale"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionTrasforma_immagine_prospettica), QT_TRANSLATE_NOOP("MainWindow", "Trasforma immagine prospettica"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionProva_AI), QT_TRANSLATE_NOOP("MainWindow", "Prova AI"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionTest_AI_Image), QT_TRANSLATE_NOOP("MainWindow", "Test AI Image"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionChiave_AI), QT_TRANSLATE_NOOP("MainWindow", "Chiave AI"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionElabora_Immagine_AI), QT_TRANSLATE_NOOP("MainWindow", "Elabora Immagine AI"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSeleziona), nullptr,
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Zoom Finestra"), ":/icone/zoomwindow.png", kSelezionabile},
    {AZIONE(actionFitAll), QT_TRANSLATE_NOOP("MainWindow", "FitAll"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Scala automatica"), ":/icone/fittoall.png", 0},
    {AZIONE(actionZoomPiu), QT_TRANSLATE_NOOP("MainWindow", "ZoomPiu"),
     QT_TRANSLATE_NOOP("MainWindow", "+"), nullptr, ":/icone/piu.png", 0},
    {AZIONE(actionZoomMeno), QT_TRANSLATE_NOOP("MainWindow", "ZoomMeno"),
     QT_TRANSLATE_NOOP("MainWindow", "-"), nullptr, ":/icone/meno.png", 0},
    {AZIONE(actionmostraAssi), QT_TRANSLATE_NOOP("MainWindow", "mostraAssi"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Mostra Assi cartesiani"),
     ":/icone/visualassi.png", kSelezionabile | kSelezionata},
    {AZIONE(actionOpen), QT_TRANSLATE_NOOP("MainWindow", "Open"), nullptr, nullptr, ":/icone/open.png", 0},
    {AZIONE(actionAggancio_alla_griglia), QT_TRANSLATE_NOOP("MainWindow", "Aggancio alla griglia"),
     nullptr, nullptr, ":/icone/grid.png", kSelezionabile | kSelezionata},
    {AZIONE(actionAggancia), QT_TRANSLATE_NOOP("MainWindow", "Aggancia"),
     nullptr, nullptr, ":/icone/xysnap.png", kSelezionabile | kSelezionata},
    {AZIONE(actionIntersezione_coppia_di_elementi), QT_TRANSLATE_NOOP("MainWindow", "Intersezione coppia di elementi"),
     nullptr, nullptr, ":/icone/interpagg.png", 0},
    {AZIONE(actionCompatta_segmenti), QT_TRANSLATE_NOOP("MainWindow", "Compatta segmenti"),
     nullptr, nullptr, ":/icone/compatta.png", 0},
    {AZIONE(action0), QT_TRANSLATE_NOOP("MainWindow", "0"), nullptr, nullptr, nullptr, kInvisibile},
    {AZIONE(actionEsci), QT_TRANSLATE_NOOP("MainWindow", "Esci"),
     QT_TRANSLATE_NOOP("MainWindow", "Ctrl+Q"), nullptr, nullptr, 0},
    {AZIONE(actionA), QT_TRANSLATE_NOOP("MainWindow", "A"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionB), QT_TRANSLATE_NOOP("MainWindow", "B"), nullptr, nullptr, nullptr, 0},
    {AZIONE(actionCentra_qui), QT_TRANSLATE_NOOP("MainWindow", "Centra qui"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Centra il disegno nel click del mouse"), nullptr, 0},
    {AZIONE(actionSeleziona_inclusi), QT_TRANSLATE_NOOP("MainWindow", "Seleziona inclusi"),
     nullptr, nullptr, nullptr, 0},
    {AZIONE(actionSeleziona_intersecati), QT_TRANSLATE_NOOP("MainWindow", "Seleziona intersecati"),
     nullptr, QT_TRANSLATE_NOOP("MainWindow", "Selezione avanzata elementi intersecati"),
     ":/icone/lassointersecato.png", 0},
};

#undef AZIONE

// Reading an image costs more than building the rest of an action, so each image is read
// once and shared by every window; the cache empties with the application, while Qt can
// still free the images.
QHash<QString, QIcon>& iconeLette()
{
    // A local static is built at the first call and not at program start. It lives until the
    // static objects are destroyed, after main has returned, which is normally later than the end
    // of the application object; that is why svuotaIconeLette has to empty it sooner. There is no
    // lock: like other pixmap work, calls belong to the GUI thread.
    static QHash<QString, QIcon> icone;
    return icone;
}

// Has the plain signature that qAddPostRoutine takes, with no arguments and no result. Qt calls it
// while the application object is being destroyed.
void svuotaIconeLette()
{
    // Drops the cache's hold on the images. Actions that still exist keep their own QIcon copies,
    // which share the data, so an image is freed when its last holder goes. The emptied hash stays
    // usable, and its emptiness makes iconaAzione register the routine again if another
    // application object is created in the same process.
    iconeLette().clear();
}

// Looks the image up by path and state, adds it on a miss and returns it. When a second window is
// built the lookups are hits, since its rows ask for the same paths with the same states.
// creaAzioni calls this just for rows that have an image, so no entry is made for an empty path.
// Returning the QIcon by value costs little, because copies share their data.
QIcon iconaAzione(const char* percorso, QIcon::State stato)
{
    QHash<QString, QIcon>& icone = iconeLette();
    // An empty table means this is the first image of the current application, so the cleanup is
    // registered now. The insertion below always follows in that case, because an empty hash
    // cannot give a hit, and from then on the test fails: the routine is registered once, however
    // many images are loaded. Placed after the insertion, the test would not hold and the images
    // would outlive the application.
    if (icone.isEmpty())
        qAddPostRoutine(svuotaIconeLette);
    // fromLatin1 is enough because the paths in the table are plain ASCII; one with accented
    // letters, in this UTF-8 source, would need fromUtf8.
    const QString file = QString::fromLatin1(percorso);
    // The state is part of the key because the same file set for another state makes a different
    // QIcon. QIcon::On is 0 and QIcon::Off is 1, so ":/icone/delete.png" with On gives
    // ":/icone/delete.png0", and ":/icone/nuovo.png" with Off gives ":/icone/nuovo.png1". Without
    // the digit, the first caller would decide the state for all later ones.
    const QString chiave = file + QString::number(int(stato));
    // constFind leaves the hash unchanged on a miss, unlike operator[], which would put an empty
    // icon under the key.
    auto trovata = icone.constFind(chiave);
    // A path and state miss once in the life of the application: ":/icone/fittoall.png" is loaded
    // for actionScala_Auromatica and found again for actionFitAll.
    if (trovata == icone.constEnd()) {
        QIcon icona;
        // The empty QSize gives no size hint, so the image's own size counts. The file is set for
        // the Normal mode alone; Qt derives the greyed look of a disabled action from it.
        icona.addFile(file, QSize(), QIcon::Normal, stato);
        // insert returns the position of the new entry, which replaces the end iterator held so
        // far; an insertion may rearrange the hash, so the old iterator must not be used after it.
        // The entry is stored without testing whether the file could be read, so a wrong path
        // shows as an action without its image and not as an error here.
        trovata = icone.insert(chiave, icona);
    }
    // Valid on both paths: trovata points to the entry found or to the one just added, not to the
    // end, and nothing changes the hash in between.
    return *trovata;
}

} // namespace

// The icons are compiled into the static library, where nothing else would pull them in.
static void caricaIcone()
{
    // Shared by all windows, so the second call of creaAzioni and later ones skip the
    // registration. Like the icon cache, it counts on calls from one thread.
    static bool caricate = false;
    if (!caricate) {
        // The argument is the name of the resource collection, that is the base name of its .qrc
        // file, and not a variable or the folder seen in the paths. The macro declares an external
        // function that has to belong to the global namespace, which is why caricaIcone stands
        // outside both the unnamed namespace and Ui. Inside either of them the declaration would
        // name a different function, one that nobody defines, and the build would fail.
        Q_INIT_RESOURCE(icone);
        caricate = true;
    }
}

namespace Ui {

// Called once per window object, before traduciAzioni and before menus or toolbars use the
// members. A second call would make another full set and leave the first as children of the window
// that no member points to. finestra must not be null, since it is also used after the loop. Apart
// from actionEsci, no action is added to a widget here, and an action's shortcut works only
// through a widget that has it, so the others depend on being placed in a menu, toolbar or window.
void MainWindow::creaAzioni(QMainWindow* finestra)
{
    // Has to come before the loop: until the resources are registered the ":/icone/" paths lead
    // nowhere, and the icons made from them would be kept in the cache without an image.
    caricaIcone();
    for (const VoceAzione& v : kAzioni) {
        // The window is the parent and deletes the action with itself, so the members are plain
        // pointers that must not be used once the window is gone.
        auto* azione = new QAction(finestra);
        // Slots bound by name and searches with findChild depend on this, so a binding by name has
        // to come after this method.
        azione->setObjectName(QString::fromLatin1(v.nome));
        // Rows without an image keep the null icon of a new action. The state chosen here decides
        // both how the image is set and its cache key: actionCancella has 4, and 4 & 4 is not
        // zero, so it asks for On; actionCopia has 0 and asks for Off.
        if (v.icona)
            azione->setIcon(iconaAzione(v.icona, (v.proprieta & kIconaStatoOn) ? QIcon::On : QIcon::Off));
        // Comes before the check state, since that has a meaning only on a checkable action. For
        // actionAggancia proprieta is 3: 3 & 1 is 1, so it becomes a toggle, and 3 & 2 is 2, so it
        // starts checked. actionAsse_muri has 1, and 1 & 2 is 0: a toggle that starts unchecked.
        if (v.proprieta & kSelezionabile)
            azione->setCheckable(true);
        // Nothing can be connected to the new action yet, so the toggled signal sent by this
        // change goes unheard; code that mirrors a check state has to read the starting one from
        // the action.
        if (v.proprieta & kSelezionata)
            azione->setChecked(true);
        // The action is hidden and not left out, so traduciAzioni can go through its member like
        // the rest without a null check.
        if (v.proprieta & kInvisibile)
            azione->setVisible(false);
        // The role has to be set before the action enters the menu bar; on macOS Qt does not take
        // up a later change.
        if (v.proprieta & kNessunRuolo)
            azione->setMenuRole(QAction::NoRole);
        // Stores the action in the member of this window that the row names; for the first row it
        // amounts to actionNuovo_Disegno = azione. The addAction call after the loop reads
        // actionEsci, so that command's row has to stay in the table.
        this->*v.membro = azione;
    }

    // The quit command stands in no menu: added to the window its shortcut works anywhere
    // in it.
    finestra->addAction(actionEsci);
}

// Sets what depends on the language and leaves names, icons, check states and visibility alone, so
// a change of language does not undo what the user has switched on. The members must have been
// filled by creaAzioni, as each pointer is followed without a check. Repeated calls do not build
// on one another, because every pass starts from the source literals in the table and not from the
// text an action shows at that moment.
void MainWindow::traduciAzioni()
{
    for (const VoceAzione& v : kAzioni) {
        QAction* azione = this->*v.membro;
        // Set in every pass, even for a row without text: the test keeps null away from traduci,
        // and actionSeleziona gets an empty string. Where no tooltip of its own was given, the one
        // Qt derives follows the new text by itself, so the next step can skip those rows.
        azione->setText(v.testo ? traduci(v.testo) : QString());
        // A tooltip that other code puts on a row without suggerimento is left alone, while one on
        // a row that has it is overwritten in each pass.
        if (v.suggerimento)
            azione->setToolTip(traduci(v.suggerimento));
        // The translated string is parsed as a key sequence: "Ctrl++" reads as Ctrl with the plus
        // key, and "Alt+\\" in the source is Alt with one backslash. A translation must keep to
        // key names Qt knows, or the action is left without a usable key. Rows with null are not
        // touched, so a shortcut given to such an action by other code survives, whereas one given
        // to a row with its own sequence lasts until the next retranslation.
        if (v.scorciatoia)
            azione->setShortcut(QKeySequence(traduci(v.scorciatoia)));
    }
}

} // namespace Ui
