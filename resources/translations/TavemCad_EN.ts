<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it_IT">
<context>
    <name>ApplicaOggetto</name>
    <message>
        <source>Apri oggetto</source>
        <translation>Open object</translation>
    </message>
    <message>
        <source>Oggetto di libreria (*.tvmo)</source>
        <translation>Library object (*.tvmo)</translation>
    </message>
    <message>
        <source>Oggetto errato</source>
        <translation>Invalid object</translation>
    </message>
    <message>
        <source>Non ci sono elementi selezonati validi</source>
        <translation>There are no valid selected elements</translation>
    </message>
    <message>
        <source>Applica Oggetto</source>
        <translation>Apply object</translation>
    </message>
    <message>
        <source>Non ci sono aperture selezionate</source>
        <translation>There are no selected openings</translation>
    </message>
    <message>
        <source>Applica Infisso</source>
        <translation>Apply fixture</translation>
    </message>
</context>
<context>
    <name>BinaryInterpretsFile</name>
    <message>
        <source>Il documento non può essere letto.</source>
        <translation>The document cannot be read.</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Impostazioni</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Impaginazione</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Intestazione</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Piano:%1</source>
        <translation>Floor:%1</translation>
    </message>
    <message>
        <source>Piani</source>
        <translation>Floors</translation>
    </message>
    <message>
        <source>Fine lettura lucidi</source>
        <translation>Finished reading layers</translation>
    </message>
    <message>
        <source>Piano %1</source>
        <translation>Floor %1</translation>
    </message>
    <message>
        <source>Lucidi:%1 di %2</source>
        <translation>Layers:%1 of %2</translation>
    </message>
    <message>
        <source>Segmenti di %1</source>
        <translation>Segments of %1</translation>
    </message>
    <message>
        <source>Lettura segmenti:%1 di %2: %3</source>
        <translation>Reading segments:%1 of %2: %3</translation>
    </message>
    <message>
        <source>Muri di %1</source>
        <translation>Walls of %1</translation>
    </message>
    <message>
        <source>Aperture di %1</source>
        <translation>Openings of %1</translation>
    </message>
    <message>
        <source>Testi di %1</source>
        <translation>Texts of %1</translation>
    </message>
    <message>
        <source>Solai di %1</source>
        <translation>Slabs of %1</translation>
    </message>
    <message>
        <source>Solai:%1 di %2: %3</source>
        <translation>Slabs:%1 of %2: %3</translation>
    </message>
    <message>
        <source>Scale di %1</source>
        <translation>Stairs of %1</translation>
    </message>
    <message>
        <source>Forme di %1</source>
        <translation>Shapes of %1</translation>
    </message>
    <message>
        <source>Record scartati di %1</source>
        <translation>Discarded records of %1</translation>
    </message>
    <message>
        <source>Riempimenti</source>
        <translation>Fills</translation>
    </message>
    <message>
        <source>Lettura Riempimenti</source>
        <translation>Reading fills</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Lettura Texture</source>
        <translation>Reading textures</translation>
    </message>
    <message>
        <source>Materiali</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Lettura Materiali</source>
        <translation>Reading materials</translation>
    </message>
    <message>
        <source>Record finali</source>
        <translation>Final records</translation>
    </message>
    <message>
        <source>Crea Impaginazione</source>
        <translation>Create layout</translation>
    </message>
    <message>
        <source>Viste</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>Aggiorna viste</source>
        <translation>Update views</translation>
    </message>
    <message>
        <source>Aggiorna piani</source>
        <translation>Update floors</translation>
    </message>
    <message>
        <source>Luci</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Aggiorna Luci</source>
        <translation>Update lights</translation>
    </message>
    <message>
        <source>Senza Titolo</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Risolvi materiali</source>
        <translation>Resolve materials</translation>
    </message>
    <message>
        <source>Elemento %1 di %2</source>
        <translation>Element %1 of %2</translation>
    </message>
    <message>
        <source>Lettura Muri %1 di %2: %3</source>
        <translation>Reading walls %1 of %2: %3</translation>
    </message>
    <message>
        <source>Lettura Aperture %1 di %2: %3</source>
        <translation>Reading openings %1 of %2: %3</translation>
    </message>
    <message>
        <source>Continua</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Tipo:%1</source>
        <translation>Type:%1</translation>
    </message>
    <message>
        <source>Il file è danneggiato o incompleto: la sezione &quot;%1&quot; si interrompe al byte %2 (servono %3 byte, ne restano %4).</source>
        <translation>The file is damaged or incomplete: section &quot;%1&quot; ends at byte %2 (%3 bytes needed, %4 left).</translation>
    </message>
    <message>
        <source>Il file è danneggiato: la sezione &quot;%1&quot; annuncia %2 voci al byte %3, più di quante ne possano stare nei %4 byte che restano.</source>
        <translation>The file is damaged: section &quot;%1&quot; declares %2 entries at byte %3, more than can fit in the remaining %4 bytes.</translation>
    </message>
</context>
<context>
    <name>CExportAssimp3D</name>
    <message>
        <source>Esporta Modello</source>
        <translation>Export model</translation>
    </message>
    <message>
        <source>Errore: nodo radice nullo</source>
        <translation>Error: null root node</translation>
    </message>
    <message>
        <source>Errore: nessuna mesh nella scena</source>
        <translation>Error: no mesh in the scene</translation>
    </message>
    <message>
        <source>Errore: nessuna mesh collegata al nodo radice</source>
        <translation>Error: no mesh attached to the root node</translation>
    </message>
    <message>
        <source>Errore durante l&apos;esportazione:
%1</source>
        <translation>Error during export:
%1</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella textures:</source>
        <translation>Unable to create the textures folder:</translation>
    </message>
</context>
<context>
    <name>CSerialize</name>
    <message>
        <source>Leggo materiali</source>
        <translation>Reading materials</translation>
    </message>
    <message>
        <source>Leggo gli spessori</source>
        <translation>Reading thicknesses</translation>
    </message>
    <message>
        <source>Leggo Default</source>
        <translation>Reading defaults</translation>
    </message>
    <message>
        <source>Leggo Riempimenti</source>
        <translation>Reading fills</translation>
    </message>
    <message>
        <source>Leggo Piano:%1 di %2</source>
        <translation>Reading floor:%1 of %2</translation>
    </message>
    <message>
        <source>Leggo Impaginazione</source>
        <translation>Reading layout</translation>
    </message>
    <message>
        <source>Leggo parametri stampa</source>
        <translation>Reading print parameters</translation>
    </message>
    <message>
        <source>Aggiorno menu</source>
        <translation>Updating menus</translation>
    </message>
    <message>
        <source>Leggo Stratigrafia</source>
        <translation>Reading layer build-up</translation>
    </message>
    <message>
        <source>Aggiorno i piani</source>
        <translation>Updating floors</translation>
    </message>
    <message>
        <source>Lettura terminata</source>
        <translation>Reading finished</translation>
    </message>
    <message>
        <source>il disegno contiene elementi che questa versione non sa salvare</source>
        <translation>the drawing contains elements that this version cannot save</translation>
    </message>
    <message>
        <source>contiene elementi che questa versione non sa salvare</source>
        <translation>contains elements that this version cannot save</translation>
    </message>
    <message>
        <source>Impossibile salvare il file %1: %2</source>
        <translation>Unable to save file %1: %2</translation>
    </message>
    <message>
        <source>Non è un file di Tavem.Cad!</source>
        <translation>Not a Tavem.Cad file!</translation>
    </message>
    <message>
        <source>Il file è stato salvato da una versione successiva di Tavem.Cad, è impossibile caricarlo.</source>
        <translation>The file was saved by a later version of Tavem.Cad and cannot be loaded.</translation>
    </message>
    <message>
        <source>Il file %1 contiene %2, che questa versione di Tavem.Cad non sa ancora leggere: non è stato aperto.</source>
        <translation>File %1 contains %2, which this version of Tavem.Cad cannot read yet: it has not been opened.</translation>
    </message>
    <message>
        <source>Il file %1 è danneggiato o incompleto: non è stato possibile leggerlo.</source>
        <translation>File %1 is damaged or incomplete: it could not be read.</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>i fogli di stampa</source>
        <translation>the print sheets</translation>
    </message>
    <message>
        <source>le viste a linee nascoste</source>
        <translation>the hidden-line views</translation>
    </message>
    <message>
        <source>la vista della pianta e il piano attivo</source>
        <translation>the plan view and the active floor</translation>
    </message>
    <message>
        <source>le impostazioni di stampa</source>
        <translation>the print settings</translation>
    </message>
    <message>
        <source>Il file %1 è danneggiato dopo i piani: non è stato possibile leggere %2. I piani sono aperti in un documento senza nome; salvalo con un nome nuovo, il file resta com&apos;è.</source>
        <translation>File %1 is damaged after the floors: %2 could not be read. The floors are open in an untitled document; save it under a new name, the file stays as it is.</translation>
    </message>
    <message>
        <source>Il file %1 non è stato aperto: è in corso il calcolo della vista vettoriale. Riprova quando è finito.</source>
        <translation>File %1 has not been opened: the vector view is being computed. Try again when it has finished.</translation>
    </message>
    <message>
        <source>Impossibile salvare il documento %1: %2.
Nessun file è stato cambiato: il disegno resta aperto con le sue modifiche.</source>
        <translation>Unable to save document %1: %2.
No file has been changed: the drawing stays open with its changes.</translation>
    </message>
</context>
<context>
    <name>CTipoArcoRec</name>
    <message>
        <source>Contenuto</source>
        <translation>Contents</translation>
    </message>
</context>
<context>
    <name>CTipoCloudRec</name>
    <message>
        <source>L&apos;immagine della nuvola non avrebbe pixel a questa risoluzione</source>
        <translation>The point cloud image would have no pixels at this resolution</translation>
    </message>
    <message>
        <source>la nuvola di punti non ha una cartella in cui scrivere i suoi file</source>
        <translation>the point cloud has no folder to write its files to</translation>
    </message>
    <message>
        <source>il file di punti %1 non è stato scritto: %2</source>
        <translation>the point file %1 was not written: %2</translation>
    </message>
    <message>
        <source>Il file </source>
        <translation>The file </translation>
    </message>
    <message>
        <source> non è stata trovato</source>
        <translation> was not found</translation>
    </message>
    <message>
        <source>Procedo con la ricerca altrove?</source>
        <translation>Search for it elsewhere?</translation>
    </message>
    <message>
        <source>Cloud points</source>
        <translation>Cloud points</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
</context>
<context>
    <name>CTipoEllisseRec</name>
    <message>
        <source>Perimetro: </source>
        <translation>Perimeter: </translation>
    </message>
    <message>
        <source>Area     : </source>
        <translation>Area     : </translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation>Contents</translation>
    </message>
</context>
<context>
    <name>CTipoMeshRec</name>
    <message>
        <source>Errore: mesh irregolare</source>
        <translation>Error: irregular mesh</translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Non è possibilie Tagliare la Trimesh perchè il segmento di taglio non l&apos;attraversa completamente!</source>
        <translation>Unable to cut the trimesh because the cutting segment does not cross it completely!</translation>
    </message>
</context>
<context>
    <name>CTipoPixmapRec</name>
    <message>
        <source>Dim : </source>
        <translation>Size: </translation>
    </message>
    <message>
        <source>Prof: </source>
        <translation>Depth: </translation>
    </message>
    <message>
        <source>Perimetro: </source>
        <translation>Perimeter: </translation>
    </message>
    <message>
        <source>Area     : </source>
        <translation>Area     : </translation>
    </message>
</context>
<context>
    <name>CTipoQuoteRec</name>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
</context>
<context>
    <name>CTipoRetRec</name>
    <message>
        <source>Perimetro: </source>
        <translation>Perimeter: </translation>
    </message>
    <message>
        <source>Area     : </source>
        <translation>Area     : </translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation>Contents</translation>
    </message>
</context>
<context>
    <name>CTipoScalaRec</name>
    <message>
        <source>Contenuto</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Perimetro: </source>
        <translation>Perimeter: </translation>
    </message>
    <message>
        <source>Quota     : </source>
        <translation>Elevation: </translation>
    </message>
    <message>
        <source>Dislivello: </source>
        <translation>Rise     : </translation>
    </message>
</context>
<context>
    <name>CTipoSolSpezRec</name>
    <message>
        <source>Lunghezza: </source>
        <translation>Length   : </translation>
    </message>
    <message>
        <source>Perimetro: </source>
        <translation>Perimeter: </translation>
    </message>
    <message>
        <source>Area     : </source>
        <translation>Area     : </translation>
    </message>
    <message>
        <source>Stratigrafia</source>
        <translation>Layer build-up</translation>
    </message>
</context>
<context>
    <name>CTipoStratigrafia</name>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>ChangeCameraCommand</name>
    <message>
        <source>Modifica Camera</source>
        <translation>Edit camera</translation>
    </message>
</context>
<context>
    <name>ChangeColorAreaCommand</name>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>ChangeColorCommand</name>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>ChangeColorePianta</name>
    <message>
        <source>Colore sezione</source>
        <translation>Section colour</translation>
    </message>
</context>
<context>
    <name>ChangeColoreSezioneCloud</name>
    <message>
        <source>Colore sezione</source>
        <translation>Section colour</translation>
    </message>
</context>
<context>
    <name>ChangeFillAreaCommand</name>
    <message>
        <source>Riempimento</source>
        <translation>Fill</translation>
    </message>
</context>
<context>
    <name>ChangeOpacityCommand</name>
    <message>
        <source>Trasparenza</source>
        <translation>Transparency</translation>
    </message>
</context>
<context>
    <name>ChangeStyleCommand</name>
    <message>
        <source>Stile linea</source>
        <translation>Line style</translation>
    </message>
</context>
<context>
    <name>ChangeWidthCommand</name>
    <message>
        <source>Spessore linea</source>
        <translation>Line width</translation>
    </message>
</context>
<context>
    <name>ControlloAggiornamenti</name>
    <message>
        <source>Impossibile aprire il browser</source>
        <translation>Unable to open the browser</translation>
    </message>
</context>
<context>
    <name>DXFGraphicsItem</name>
    <message>
        <source>multipla</source>
        <translation>multiple</translation>
    </message>
</context>
<context>
    <name>DbDumper</name>
    <message>
        <source>Layout importato privo di elementi</source>
        <translation>Imported layout contains no elements</translation>
    </message>
    <message>
        <source>Calcoli finali</source>
        <translation>Final calculations</translation>
    </message>
    <message>
        <source>Aggiustamenti finali:%1/%2</source>
        <translation>Final adjustments:%1/%2</translation>
    </message>
    <message>
        <source>Calcolo la posizione</source>
        <translation>Calculating position</translation>
    </message>
    <message>
        <source>Importazione terminata</source>
        <translation>Import finished</translation>
    </message>
    <message>
        <source>Ricostruisco elementi: %1 di %2</source>
        <translation>Rebuilding elements: %1 of %2</translation>
    </message>
    <message>
        <source>Layer:%1 di %2</source>
        <translation>Layer:%1 of %2</translation>
    </message>
    <message>
        <source>Crea Oggetto:%1</source>
        <translation>Create object:%1</translation>
    </message>
</context>
<context>
    <name>Dialog3DParam</name>
    <message>
        <source>Parametri 3D</source>
        <translation>3D parameters</translation>
    </message>
    <message>
        <source>Aggiornamento interattivo</source>
        <translation>Interactive update</translation>
    </message>
    <message>
        <source>Visibile solo piano attivo</source>
        <translation>Only active floor visible</translation>
    </message>
    <message>
        <source>Ombre proiettate</source>
        <translation>Cast shadows</translation>
    </message>
</context>
<context>
    <name>DialogAIApiKey</name>
    <message>
        <source>Attivazione chiave AI</source>
        <translation>AI key activation</translation>
    </message>
    <message>
        <source>Introduci la chiave per attivare le funzioni di Intelligenza Artificiale</source>
        <translation>Enter the key to enable the Artificial Intelligence features</translation>
    </message>
    <message>
        <source>cartella non creata</source>
        <translation>folder not created</translation>
    </message>
    <message>
        <source>Impossibile salvare la chiave in %1: %2</source>
        <translation>Unable to save the key in %1: %2</translation>
    </message>
</context>
<context>
    <name>DialogAggiungiPianoImpaginazione</name>
    <message>
        <source>Aggiungi Piano </source>
        <translation>Add floor </translation>
    </message>
    <message>
        <source>Aggiungi un piano:</source>
        <translation>Add a floor:</translation>
    </message>
</context>
<context>
    <name>DialogAperturaDocumento</name>
    <message>
        <source>Sto aprendo un progetto .....</source>
        <translation>Opening a project .....</translation>
    </message>
</context>
<context>
    <name>DialogCambiaMateriale</name>
    <message>
        <source>Cambia materiale</source>
        <translation>Change material</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Cambia un materialem utilizzato nel progetto con uno diverso</source>
        <translation>Replace a material used in the project with another one</translation>
    </message>
    <message>
        <source>Lista dei materiali utilizzati nel progetto. CLicca per cambiare un materiale</source>
        <translation>List of the materials used in the project. Click to change a material</translation>
    </message>
    <message>
        <source>OK per confermare la modifica dei materiali. Annulla per uscire senza modifiche</source>
        <translation>OK to confirm the material changes. Cancel to leave without changes</translation>
    </message>
</context>
<context>
    <name>DialogCambiaPiano</name>
    <message>
        <source>Cambia piano</source>
        <translation>Change floor</translation>
    </message>
    <message>
        <source>Piano selezionato</source>
        <translation>Selected floor</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Scegli nuovo piano</source>
        <translation>Choose new floor</translation>
    </message>
</context>
<context>
    <name>DialogCaratPiani</name>
    <message>
        <source>Piani</source>
        <translation>Floors</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nome del piano</source>
        <translation>Floor name</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Quota di riferimento del piano</source>
        <translation>Reference elevation of the floor</translation>
    </message>
    <message>
        <source>Visibile 2D</source>
        <translation>Visible 2D</translation>
    </message>
    <message>
        <source>Visibilità in pianta</source>
        <translation>Visibility in plan</translation>
    </message>
    <message>
        <source>Visibile 3D</source>
        <translation>Visible 3D</translation>
    </message>
    <message>
        <source>Visibiltà nella vista 3D</source>
        <translation>Visibility in the 3D view</translation>
    </message>
    <message>
        <source>Piano di sfondo</source>
        <translation>Background floor</translation>
    </message>
    <message>
        <source>Piano di sfondo visibile sullo sfondo</source>
        <translation>Background floor visible in the background</translation>
    </message>
    <message>
        <source>Sfondo visibile</source>
        <translation>Background visible</translation>
    </message>
    <message>
        <source>Visibilità del piano di sfondo</source>
        <translation>Visibility of the background floor</translation>
    </message>
    <message>
        <source>Il piano è impaginato</source>
        <translation>The floor is placed in a layout</translation>
    </message>
    <message>
        <source>Il piano contiene elementi</source>
        <translation>The floor contains elements</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Operazioni sulla selezione</source>
        <translation>Operations on the selection</translation>
    </message>
    <message>
        <source>Invisibile 2D</source>
        <translation>Invisible 2D</translation>
    </message>
    <message>
        <source>Invisibile 3D</source>
        <translation>Invisible 3D</translation>
    </message>
    <message>
        <source>Sfondo invisibile</source>
        <translation>Background invisible</translation>
    </message>
    <message>
        <source>Visibile solo piano attivo o &quot;sfondo&quot;</source>
        <translation>Only active or &quot;background&quot; floor visible</translation>
    </message>
    <message>
        <source>Piano attivo sempre visibile</source>
        <translation>Active floor always visible</translation>
    </message>
    <message>
        <source>Piani non attivi  o &quot;sfondo&quot; attenuati</source>
        <translation>Inactive or &quot;background&quot; floors dimmed</translation>
    </message>
    <message>
        <source>Aggancio:</source>
        <translation>Snap:</translation>
    </message>
    <message>
        <source>- Solo su piano attivo</source>
        <translation>- Only on active floor</translation>
    </message>
    <message>
        <source>- tutti piani e oggetti</source>
        <translation>- all floors and objects</translation>
    </message>
    <message>
        <source>Selezione su tutti i piani</source>
        <translation>Selection on all floors</translation>
    </message>
    <message>
        <source>Nome piano: </source>
        <translation>Floor name: </translation>
    </message>
    <message>
        <source>Il piano è impaginato, vuoi cancellarlo?</source>
        <translation>The floor is placed in a layout, do you want to delete it?</translation>
    </message>
    <message>
        <source>Il disegno deve avere almeno un piano</source>
        <translation>The drawing must have at least one floor</translation>
    </message>
    <message>
        <source>Nessuna selezione</source>
        <translation>No selection</translation>
    </message>
    <message>
        <source>Seleziona una riga per procedere.</source>
        <translation>Select a row to continue.</translation>
    </message>
    <message>
        <source>Operazione non valida</source>
        <translation>Invalid operation</translation>
    </message>
    <message>
        <source>Non puoi spostare la prima riga verso l&apos;alto.</source>
        <translation>You cannot move the first row up.</translation>
    </message>
    <message>
        <source>Non puoi spostare l&apos;ultima riga verso il basso.</source>
        <translation>You cannot move the last row down.</translation>
    </message>
</context>
<context>
    <name>DialogCategorie</name>
    <message>
        <source>Categorie</source>
        <translation>Categories</translation>
    </message>
</context>
<context>
    <name>DialogCloudPoligoni</name>
    <message>
        <source>Estrai poligonii</source>
        <translation>Extract polygons</translation>
    </message>
    <message>
        <source>Estrai poligoni dalla sezione della nuvola di punti</source>
        <translation>Extract polygons from the point cloud section</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Distanza minima tra i punti</source>
        <translation>Minimum distance between points</translation>
    </message>
    <message>
        <source>Distanza massima tra i punti</source>
        <translation>Maximum distance between points</translation>
    </message>
    <message>
        <source>Seleziona una nuvola di punti</source>
        <translation>Select a point cloud</translation>
    </message>
    <message>
        <source>errore in introduzione dati</source>
        <translation>data entry error</translation>
    </message>
    <message>
        <source>Poligoni da cloud</source>
        <translation>Polygons from cloud</translation>
    </message>
</context>
<context>
    <name>DialogContrasto</name>
    <message>
        <source>Modifica contrasto</source>
        <translation>Edit contrast</translation>
    </message>
    <message>
        <source>Originale</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Modificato</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Luminosità</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Contrasto</source>
        <translation>Contrast</translation>
    </message>
</context>
<context>
    <name>DialogDeforma</name>
    <message>
        <source>Parametri Deformazione</source>
        <translation>Deformation parameters</translation>
    </message>
    <message>
        <source>Coefficienti:</source>
        <translation>Coefficients:</translation>
    </message>
    <message>
        <source>Asse X:</source>
        <translation>X axis:</translation>
    </message>
    <message>
        <source>Asse Y:</source>
        <translation>Y axis:</translation>
    </message>
    <message>
        <source>Asse Z:</source>
        <translation>Z axis:</translation>
    </message>
    <message>
        <source>Deformazione:</source>
        <translation>Deformation:</translation>
    </message>
    <message>
        <source>- su Origine</source>
        <translation>- about origin</translation>
    </message>
    <message>
        <source>- su Click del Mouse</source>
        <translation>- about mouse click</translation>
    </message>
    <message>
        <source>- su Baricentro</source>
        <translation>- about centroid</translation>
    </message>
    <message>
        <source>Deforma</source>
        <translation>Deform</translation>
    </message>
    <message>
        <source>Nessuna Deformazione scelta!</source>
        <translation>No deformation chosen!</translation>
    </message>
    <message>
        <source>Un coefficiente nullo non è ammesso: la deformazione non si potrebbe annullare.</source>
        <translation>A zero coefficient is not allowed: the deformation could not be undone.</translation>
    </message>
</context>
<context>
    <name>DialogDeletePointsCloud</name>
    <message>
        <source>Gestione punti Cloud</source>
        <translation>Point cloud point management</translation>
    </message>
    <message>
        <source>Cancella, rende invisibili o semplifica i punti</source>
        <translation>Deletes, hides or simplifies the points</translation>
    </message>
    <message>
        <source>Riduci                            </source>
        <translation>Reduce                            </translation>
    </message>
    <message>
        <source>Punti attuali: Punti rimanenti Perc.</source>
        <translation>Current points: Remaining points Perc.</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Semplifica</source>
        <translation>Simplify</translation>
    </message>
    <message>
        <source>Distanza minima fra i punti</source>
        <translation>Minimum distance between points</translation>
    </message>
    <message>
        <source>Applica a punti:</source>
        <translation>Apply to points:</translation>
    </message>
    <message>
        <source>- Interni</source>
        <translation>- Inside</translation>
    </message>
    <message>
        <source>- Esterni</source>
        <translation>- Outside</translation>
    </message>
    <message>
        <source>Altezza:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Ingombro</source>
        <translation>Bounding box</translation>
    </message>
    <message>
        <source>Spessore  sezione</source>
        <translation>Section  thickness</translation>
    </message>
    <message>
        <source>Z Min:</source>
        <translation>Z Min:</translation>
    </message>
    <message>
        <source>Z Max:</source>
        <translation>Z Max:</translation>
    </message>
    <message>
        <source>Crea gruppo</source>
        <translation>Create group</translation>
    </message>
    <message>
        <source>Punti totali: %1  Punti rimanenti: %2  % %3</source>
        <translation>Total points: %1  Remaining points: %2  % %3</translation>
    </message>
    <message>
        <source>I gruppi della nuvola sono cambiati: i gruppi creati sono stati annullati</source>
        <translation>The point cloud groups have changed: the groups created have been discarded</translation>
    </message>
    <message>
        <source>Creazione gruppi</source>
        <translation>Creating groups</translation>
    </message>
    <message>
        <source>Cancellazione / Semplificazione</source>
        <translation>Deletion / Simplification</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operazione:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Operation:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Se prosegui le modifiche effettuate saranno definitive e l&apos;operazione non è modificabile.
Vuoi continuare?</source>
        <translation>If you continue, the changes made will be permanent and the operation cannot be modified.
Do you want to continue?</translation>
    </message>
    <message>
        <source>Per poter creare gruppi è necessario che sia seleionata una sola nuvola di punti</source>
        <translation>To create groups, exactly one point cloud must be selected</translation>
    </message>
    <message>
        <source>Una nuvola di punti non può avere più di %1 gruppi</source>
        <translation>A point cloud cannot have more than %1 groups</translation>
    </message>
    <message>
        <source>Uno o più gruppi sono privi di punti</source>
        <translation>One or more groups have no points</translation>
    </message>
</context>
<context>
    <name>DialogDimensioniDisegno</name>
    <message>
        <source>Dimensioni Disegno</source>
        <translation>Drawing size</translation>
    </message>
    <message>
        <source>Stampante:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Formato di stampa</source>
        <translation>Paper size</translation>
    </message>
    <message>
        <source>Orientamento:</source>
        <translation>Orientation:</translation>
    </message>
    <message>
        <source>Orizzontale</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Larghezza</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Numero di pagine:</source>
        <translation>Number of pages:</translation>
    </message>
    <message>
        <source>Stampa diretta</source>
        <translation>Direct print</translation>
    </message>
    <message>
        <source>Al momento della stampa non apre la finestra delle opzioni e utilizza direttamente i valori impostati in questa finestra</source>
        <translation>When printing, does not open the options window and uses the values set in this window directly</translation>
    </message>
    <message>
        <source>Stampa vettoriale</source>
        <translation>Vector print</translation>
    </message>
</context>
<context>
    <name>DialogDocfa</name>
    <message>
        <source>DOCFA</source>
        <translation>DOCFA</translation>
    </message>
    <message>
        <source>Scala 1/</source>
        <translation>Scale 1/</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>200</source>
        <translation>200</translation>
    </message>
    <message>
        <source>500</source>
        <translation>500</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>5000</source>
        <translation>5000</translation>
    </message>
    <message>
        <source>Foglio:</source>
        <translation>Sheet:</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>La scala deve essere un numero positivo</source>
        <translation>The scale must be a positive number</translation>
    </message>
</context>
<context>
    <name>DialogDuplicaElementi</name>
    <message>
        <source>Piano di Destinazione</source>
        <translation>Destination floor</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>da Piano:</source>
        <translation>from floor:</translation>
    </message>
    <message>
        <source>a Piano:</source>
        <translation>to floor:</translation>
    </message>
</context>
<context>
    <name>DialogDuplicaTavola</name>
    <message>
        <source>Duplica tavola</source>
        <translation>Duplicate sheet</translation>
    </message>
    <message>
        <source>Nome della nuova tavola</source>
        <translation>Name of the new sheet</translation>
    </message>
</context>
<context>
    <name>DialogDxfDwgOptions</name>
    <message>
        <source>DXF-DWG</source>
        <translation>DXF-DWG</translation>
    </message>
    <message>
        <source>Nome file:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>tipo</source>
        <translation>type</translation>
    </message>
    <message>
        <source>Versione:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Layer:xx</source>
        <translation>Layer:xx</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>Unità di misura:</source>
        <translation>Units:</translation>
    </message>
    <message>
        <source>Millimetri (mm)</source>
        <translation>Millimetres (mm)</translation>
    </message>
    <message>
        <source>Centimetri (cm)</source>
        <translation>Centimetres (cm)</translation>
    </message>
    <message>
        <source>Metri (m)</source>
        <translation>Metres (m)</translation>
    </message>
    <message>
        <source>Pollici (&quot;)</source>
        <translation>Inches (&quot;)</translation>
    </message>
    <message>
        <source>Piedi (&apos;)</source>
        <translation>Feet (&apos;)</translation>
    </message>
    <message>
        <source>Utente</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Riempimenti</source>
        <translation>Fills</translation>
    </message>
    <message>
        <source>immagini</source>
        <translation>images</translation>
    </message>
    <message>
        <source>Porta dentro il foglio</source>
        <translation>Bring inside the sheet</translation>
    </message>
    <message>
        <source>Miglia</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>Chilometri (km)</source>
        <translation>Kilometres (km)</translation>
    </message>
    <message>
        <source>Micropollici</source>
        <translation>Microinches</translation>
    </message>
    <message>
        <source>Millesimi di pollice</source>
        <translation>Mils</translation>
    </message>
    <message>
        <source>Iarde</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>Angstroms</translation>
    </message>
    <message>
        <source>Nanometri</source>
        <translation>Nanometres</translation>
    </message>
    <message>
        <source>Micron</source>
        <translation>Microns</translation>
    </message>
    <message>
        <source>Decimetri (dm)</source>
        <translation>Decimetres (dm)</translation>
    </message>
    <message>
        <source>Decametri</source>
        <translation>Decametres</translation>
    </message>
    <message>
        <source>Ettometri</source>
        <translation>Hectometres</translation>
    </message>
    <message>
        <source>Gigametri</source>
        <translation>Gigametres</translation>
    </message>
    <message>
        <source>Unità astronomiche</source>
        <translation>Astronomical units</translation>
    </message>
    <message>
        <source>Anni luce</source>
        <translation>Light years</translation>
    </message>
    <message>
        <source>Parsec</source>
        <translation>Parsecs</translation>
    </message>
    <message>
        <source>nel file: %1</source>
        <translation>in the file: %1</translation>
    </message>
    <message>
        <source>Layer totali:%1</source>
        <translation>Total layers:%1</translation>
    </message>
</context>
<context>
    <name>DialogEspandiRiduci</name>
    <message>
        <source>Parametri Espansione/Riduzione</source>
        <translation>Expand/Reduce parameters</translation>
    </message>
    <message>
        <source>Valore di espansione o riduzione:</source>
        <translation>Expansion or reduction value:</translation>
    </message>
    <message>
        <source>su asse X:</source>
        <translation>on X axis:</translation>
    </message>
    <message>
        <source>su asse Y:</source>
        <translation>on Y axis:</translation>
    </message>
    <message>
        <source>N.B. un valore POSITIVO  espande l&apos;elemento, un valore NEGATIVO lo riduce. </source>
        <translation>Note: a POSITIVE value expands the element, a NEGATIVE value reduces it. </translation>
    </message>
</context>
<context>
    <name>DialogEstrusione</name>
    <message>
        <source>Estrusione</source>
        <translation>Extrusion</translation>
    </message>
    <message>
        <source>Profondità</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Lunghezza dell&apos;estrusione</source>
        <translation>Length of the extrusion</translation>
    </message>
    <message>
        <source>Profondità &quot;0&quot; genera una faccia verticale</source>
        <translation>Depth &quot;0&quot; generates a vertical face</translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Pendenza dell&apos;estrusione</source>
        <translation>Slope of the extrusion</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Quota sul piano dell&apos;estrusione</source>
        <translation>Elevation of the extrusion plane</translation>
    </message>
    <message>
        <source>Seleziona se la profondità va consoderata ruotata</source>
        <translation>Select if the depth is to be considered rotated</translation>
    </message>
    <message>
        <source>Ruota estrusione</source>
        <translation>Rotate extrusion</translation>
    </message>
    <message>
        <source>Genra le chiusure alle estremità</source>
        <translation>Generates the end caps</translation>
    </message>
    <message>
        <source>Chiusura estremità</source>
        <translation>End caps</translation>
    </message>
    <message>
        <source>Raggruppa in un oggetto gli elementi estrusi</source>
        <translation>Group the extruded elements into an object</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into object</translation>
    </message>
    <message>
        <source>Smussa gli angoli nel 3D</source>
        <translation>Smooth the corners in 3D</translation>
    </message>
    <message>
        <source>Smussa</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Errore:estrusione non generata</source>
        <translation>Error: extrusion not generated</translation>
    </message>
    <message>
        <source>Elementi selezionati non validi.
</source>
        <translation>Invalid selected elements.
</translation>
    </message>
</context>
<context>
    <name>DialogExportDxfDwg</name>
    <message>
        <source>Esporta DWG/DXF/DWF</source>
        <translation>Export DWG/DXF/DWF</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Dwg</source>
        <translation>Dwg</translation>
    </message>
    <message>
        <source>Dxf</source>
        <translation>Dxf</translation>
    </message>
    <message>
        <source>Dxb</source>
        <translation>Dxb</translation>
    </message>
    <message>
        <source>Dwf</source>
        <translation>Dwf</translation>
    </message>
    <message>
        <source>Versione:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>ACAD12</source>
        <translation>ACAD12</translation>
    </message>
    <message>
        <source>ACAD13</source>
        <translation>ACAD13</translation>
    </message>
    <message>
        <source>ACAD14</source>
        <translation>ACAD14</translation>
    </message>
    <message>
        <source>ACAD2000</source>
        <translation>ACAD2000</translation>
    </message>
    <message>
        <source>ACAD2004</source>
        <translation>ACAD2004</translation>
    </message>
    <message>
        <source>ACAD2007</source>
        <translation>ACAD2007</translation>
    </message>
    <message>
        <source>ACAD2010</source>
        <translation>ACAD2010</translation>
    </message>
    <message>
        <source>ACAD2014</source>
        <translation>ACAD2014</translation>
    </message>
    <message>
        <source>ACAD2018</source>
        <translation>ACAD2018</translation>
    </message>
    <message>
        <source>Formato immagini:</source>
        <translation>Image format:</translation>
    </message>
    <message>
        <source>png</source>
        <translation>png</translation>
    </message>
    <message>
        <source>jpg</source>
        <translation>jpg</translation>
    </message>
    <message>
        <source>Converti:</source>
        <translation>Convert:</translation>
    </message>
    <message>
        <source>Facce</source>
        <translation>Faces</translation>
    </message>
    <message>
        <source>Poligoni 3D</source>
        <translation>3D polygons</translation>
    </message>
    <message>
        <source>v6.0</source>
        <translation>v6.0</translation>
    </message>
    <message>
        <source>Xps</source>
        <translation>Xps</translation>
    </message>
</context>
<context>
    <name>DialogExportIFC</name>
    <message>
        <source>Esporta IFC</source>
        <translation>Export IFC</translation>
    </message>
    <message>
        <source>Versione</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Ifc2x3 </source>
        <translation>Ifc2x3 </translation>
    </message>
    <message>
        <source>Ifc4</source>
        <translation>Ifc4</translation>
    </message>
    <message>
        <source>Ifc4x3</source>
        <translation>Ifc4x3</translation>
    </message>
    <message>
        <source>Ifc4x4</source>
        <translation>Ifc4x4</translation>
    </message>
</context>
<context>
    <name>DialogFastPrint</name>
    <message>
        <source>Stampa diretta</source>
        <translation>Direct print</translation>
    </message>
    <message>
        <source>Stampante:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Foglio:</source>
        <translation>Sheet:</translation>
    </message>
    <message>
        <source>Orientamento:</source>
        <translation>Orientation:</translation>
    </message>
</context>
<context>
    <name>DialogFloorAndRoof</name>
    <message>
        <source>Floor and Roof</source>
        <translation>Floor and Roof</translation>
    </message>
    <message>
        <source>Creazione di una struttura di tetto o solaio in base a dimensioni e inclinazione</source>
        <translation>Creation of a roof or floor structure from dimensions and pitch</translation>
    </message>
    <message>
        <source>Caratteristiche geometriche</source>
        <translation>Geometric properties</translation>
    </message>
    <message>
        <source>A - Larghezza</source>
        <translation>A - Width</translation>
    </message>
    <message>
        <source>B - Lunghezza</source>
        <translation>B - Length</translation>
    </message>
    <message>
        <source>Angolo pendenza</source>
        <translation>Pitch angle</translation>
    </message>
    <message>
        <source>Ruota di 90 gradi l&apos;inclinazione</source>
        <translation>Rotate the pitch by 90 degrees</translation>
    </message>
    <message>
        <source>Angolo struttura</source>
        <translation>Structure angle</translation>
    </message>
    <message>
        <source>Travi pncipali</source>
        <translation>Main beams</translation>
    </message>
    <message>
        <source>Smussa spigoli</source>
        <translation>Chamfer edges</translation>
    </message>
    <message>
        <source>D - Interasse</source>
        <translation>D - Spacing</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Materiale:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Travicelli</source>
        <translation>Rafters</translation>
    </message>
    <message>
        <source>Elementi superiori</source>
        <translation>Upper elements</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into object</translation>
    </message>
</context>
<context>
    <name>DialogGeneratore</name>
    <message>
        <source>La generazione creerebbe %1 elementi, più del massimo di %2. Operazione non eseguita</source>
        <translation>The generation would create %1 elements, more than the maximum of %2. Operation not performed</translation>
    </message>
</context>
<context>
    <name>DialogGeolento</name>
    <message>
        <source>Geolentos</source>
        <translation>Geolentos</translation>
    </message>
    <message>
        <source>Nessuna selezione</source>
        <translation>No selection</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Geolento</source>
        <translation>Geolento</translation>
    </message>
    <message>
        <source>Impossibile aprire il browser Internet</source>
        <translation>Unable to open the Internet browser</translation>
    </message>
</context>
<context>
    <name>DialogImageOptOspary</name>
    <message>
        <source>Preferenze immagine</source>
        <translation>Image preferences</translation>
    </message>
    <message>
        <source>Esposizione :</source>
        <translation>Exposure :</translation>
    </message>
    <message>
        <source>Quantità di luce per unità di area</source>
        <translation>Amount of light per unit area</translation>
    </message>
    <message>
        <source>Contrasto :</source>
        <translation>Contrast :</translation>
    </message>
    <message>
        <source>Contrasto (punta della curva); tipicamente è in [1-2]</source>
        <translation>Contrast (toe of the curve); typically in [1-2]</translation>
    </message>
    <message>
        <source>Compressione toni</source>
        <translation>Tone compression</translation>
    </message>
    <message>
        <source>Evidenziare la compressione (spalla della curva); in genere è in [0,9-1]</source>
        <translation>Highlight compression (shoulder of the curve); typically in [0.9-1]</translation>
    </message>
    <message>
        <source>Livello medio in</source>
        <translation>Mid level in</translation>
    </message>
    <message>
        <source>Livello medio di ingresso di ancoraggio; default è 18% grigio</source>
        <translation>Mid-level anchor input; default is 18% grey</translation>
    </message>
    <message>
        <source>Livello intermedio out</source>
        <translation>Mid level out</translation>
    </message>
    <message>
        <source>Output di livello intermedio; default è 18% grigio</source>
        <translation>Mid-level output; default is 18% grey</translation>
    </message>
    <message>
        <source>Max ingresso HDR</source>
        <translation>Max HDR input</translation>
    </message>
    <message>
        <source>Massimo ingresso HDR che non è tagliato</source>
        <translation>Maximum HDR input that is not clipped</translation>
    </message>
    <message>
        <source>Applica le trasformazioni di colore ACES</source>
        <translation>Apply the ACES colour transforms</translation>
    </message>
    <message>
        <source> Trasformazioni Aces Color</source>
        <translation> ACES colour transforms</translation>
    </message>
</context>
<context>
    <name>DialogImport3DModel</name>
    <message>
        <source>Importa Modello 3D</source>
        <translation>Import 3D model</translation>
    </message>
    <message>
        <source>Unità di misura:</source>
        <translation>Units:</translation>
    </message>
    <message>
        <source>Millimetri (mm)</source>
        <translation>Millimetres (mm)</translation>
    </message>
    <message>
        <source>Centimetri (cm)</source>
        <translation>Centimetres (cm)</translation>
    </message>
    <message>
        <source>Metri (m)</source>
        <translation>Metres (m)</translation>
    </message>
    <message>
        <source>Chilometri (km)</source>
        <translation>Kilometres (km)</translation>
    </message>
    <message>
        <source>Pollici (&quot;)</source>
        <translation>Inches (&quot;)</translation>
    </message>
    <message>
        <source>Piedi (&apos;)</source>
        <translation>Feet (&apos;)</translation>
    </message>
    <message>
        <source>Piedi Frazionari</source>
        <translation>Fractional feet</translation>
    </message>
    <message>
        <source>Asse verticale :</source>
        <translation>Vertical axis :</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Smussa bordi</source>
        <translation>Smooth edges</translation>
    </message>
    <message>
        <source>Compatta mesh per materiale</source>
        <translation>Merge meshes by material</translation>
    </message>
</context>
<context>
    <name>DialogImportImage</name>
    <message>
        <source>Importa immagine</source>
        <translation>Import image</translation>
    </message>
    <message>
        <source>Risoluzione:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>72</source>
        <translation>72</translation>
    </message>
    <message>
        <source>150</source>
        <translation>150</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>600</source>
        <translation>600</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Scala riferimento:</source>
        <translation>Reference scale:</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>200</source>
        <translation>200</translation>
    </message>
    <message>
        <source>500</source>
        <translation>500</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>5000</source>
        <translation>5000</translation>
    </message>
    <message>
        <source>10000</source>
        <translation>10000</translation>
    </message>
    <message>
        <source>Dimensioni in pixel :</source>
        <translation>Size in pixels :</translation>
    </message>
    <message>
        <source>larghezza</source>
        <translation>width</translation>
    </message>
    <message>
        <source>%1 x %2 (%3 MB)</source>
        <translation>%1 x %2 (%3 MB)</translation>
    </message>
</context>
<context>
    <name>DialogImportPdf</name>
    <message>
        <source>Importa Pdf</source>
        <translation>Import PDF</translation>
    </message>
    <message>
        <source>Scala riferimento:</source>
        <translation>Reference scale:</translation>
    </message>
    <message>
        <source>1/</source>
        <translation>1/</translation>
    </message>
    <message>
        <source>Risoluzione trasformazione:</source>
        <translation>Conversion resolution:</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Pagina:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Sfondo Opaco</source>
        <translation>Opaque background</translation>
    </message>
</context>
<context>
    <name>DialogImportPdfOptions</name>
    <message>
        <source>Parametri PDF</source>
        <translation>PDF parameters</translation>
    </message>
    <message>
        <source>Pagina</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Scala:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Rotazione:</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>270</source>
        <translation>270</translation>
    </message>
    <message>
        <source>Dati Pdf</source>
        <translation>PDF data</translation>
    </message>
    <message>
        <source>Geometria vettoriale</source>
        <translation>Vector geometry</translation>
    </message>
    <message>
        <source>Riempimenti Solido</source>
        <translation>Solid fills</translation>
    </message>
    <message>
        <source>Testi True Type</source>
        <translation>TrueType texts</translation>
    </message>
    <message>
        <source>Immagini Raster</source>
        <translation>Raster images</translation>
    </message>
    <message>
        <source>Oggetti ombreggianti</source>
        <translation>Shading objects</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Opzioni importazione</source>
        <translation>Import options</translation>
    </message>
    <message>
        <source>Unisci segmenti di linea e di arco</source>
        <translation>Join line and arc segments</translation>
    </message>
    <message>
        <source>Converti riempimenti in hatches</source>
        <translation>Convert fills to hatches</translation>
    </message>
    <message>
        <source>Usa proprietà degli spessori delle linee</source>
        <translation>Use line width properties</translation>
    </message>
    <message>
        <source>Ottimizzazione 2D</source>
        <translation>2D optimisation</translation>
    </message>
    <message>
        <source>Usa RGB color</source>
        <translation>Use RGB colour</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Clipping</translation>
    </message>
    <message>
        <source>Bordo pagina</source>
        <translation>Page border</translation>
    </message>
    <message>
        <source>Immagine</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>La scala deve essere un numero positivo</source>
        <translation>The scale must be a positive number</translation>
    </message>
</context>
<context>
    <name>DialogImportazioneCloud</name>
    <message>
        <source>Importazione Cloud</source>
        <translation>Point cloud import</translation>
    </message>
    <message>
        <source>Distanza minima punti</source>
        <translation>Minimum point distance</translation>
    </message>
    <message>
        <source>UM</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Unità di misura punti importati:</source>
        <translation>Units of the imported points:</translation>
    </message>
    <message>
        <source>Millimetri (mm)</source>
        <translation>Millimetres (mm)</translation>
    </message>
    <message>
        <source>Centimetri (cm)</source>
        <translation>Centimetres (cm)</translation>
    </message>
    <message>
        <source>Metri (m)</source>
        <translation>Metres (m)</translation>
    </message>
    <message>
        <source>Pollici (&quot;)</source>
        <translation>Inches (&quot;)</translation>
    </message>
    <message>
        <source>Piedi (&apos;)</source>
        <translation>Feet (&apos;)</translation>
    </message>
    <message>
        <source>Utente</source>
        <translation>User</translation>
    </message>
    <message>
        <source> - Centra</source>
        <translation> - Centre</translation>
    </message>
    <message>
        <source>- Colori 8-Bit</source>
        <translation>- 8-bit colours</translation>
    </message>
    <message>
        <source>Errore nrl dato</source>
        <translation>Data error</translation>
    </message>
</context>
<context>
    <name>DialogImportazioneXYZ</name>
    <message>
        <source>Formato Importazione XYZ</source>
        <translation>XYZ import format</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Ignora</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Separatore </source>
        <translation>Separator </translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Spazio</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Millimetri (mm)</source>
        <translation>Millimetres (mm)</translation>
    </message>
    <message>
        <source>Centimetri (cm)</source>
        <translation>Centimetres (cm)</translation>
    </message>
    <message>
        <source>Metri (m)</source>
        <translation>Metres (m)</translation>
    </message>
    <message>
        <source>Piedi (&apos;)</source>
        <translation>Feet (&apos;)</translation>
    </message>
    <message>
        <source>Pollici (&quot;)</source>
        <translation>Inches (&quot;)</translation>
    </message>
</context>
<context>
    <name>DialogImpostazioneOffset</name>
    <message>
        <source>Impostazione offset</source>
        <translation>Offset settings</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Traslazione X:</source>
        <translation>X translation:</translation>
    </message>
    <message>
        <source>Traslazione Y:</source>
        <translation>Y translation:</translation>
    </message>
    <message>
        <source>Traslazione Z:</source>
        <translation>Z translation:</translation>
    </message>
    <message>
        <source>Angolo Rotazione:</source>
        <translation>Rotation angle:</translation>
    </message>
    <message>
        <source>Parallelo</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>Traslaz. Parallela:</source>
        <translation>Parallel offset:</translation>
    </message>
    <message>
        <source>Ripetizioni:</source>
        <translation>Repetitions:</translation>
    </message>
</context>
<context>
    <name>DialogInformazioni</name>
    <message>
        <source>Informazioni</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Segmenti</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Cerchi e ellissi</source>
        <translation>Circles and ellipses</translation>
    </message>
    <message>
        <source>Archi</source>
        <translation>Arcs</translation>
    </message>
    <message>
        <source>Rettangoli</source>
        <translation>Rectangles</translation>
    </message>
    <message>
        <source>Ploligoni</source>
        <translation>Polygons</translation>
    </message>
    <message>
        <source>Testi</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Punti</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Immagini</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Muri</source>
        <translation>Walls</translation>
    </message>
    <message>
        <source>Porte</source>
        <translation>Doors</translation>
    </message>
    <message>
        <source>Finestre</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Solai</source>
        <translation>Slabs</translation>
    </message>
    <message>
        <source>Tetti</source>
        <translation>Roofs</translation>
    </message>
    <message>
        <source>Parallelepipedi</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Piramidi</source>
        <translation>Pyramids</translation>
    </message>
    <message>
        <source>Cilindri</source>
        <translation>Cylinders</translation>
    </message>
    <message>
        <source>Coni</source>
        <translation>Cones</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Meshes</translation>
    </message>
    <message>
        <source>Oggetti</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>DWG-DXF</source>
        <translation>DWG-DXF</translation>
    </message>
    <message>
        <source>Luci</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Nuvole Punti</source>
        <translation>Point clouds</translation>
    </message>
    <message>
        <source>Disegno</source>
        <translation>Drawing</translation>
    </message>
</context>
<context>
    <name>DialogInputValue</name>
    <message>
        <source>Input Value</source>
        <translation>Input Value</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>DialogInsParamCompattazione</name>
    <message>
        <source>Compattazione segmenti coassiali</source>
        <translation>Merge collinear segments</translation>
    </message>
    <message>
        <source>Distanza max. Estremi:</source>
        <translation>Max. endpoint distance:</translation>
    </message>
    <message>
        <source>Angolo max. tolleranza:</source>
        <translation>Max. angle tolerance:</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Solo se &quot;omogenei&quot;</source>
        <translation>Only if &quot;homogeneous&quot;</translation>
    </message>
    <message>
        <source>Solo sullo stesso piano</source>
        <translation>Only on the same floor</translation>
    </message>
    <message>
        <source>Elimina porzioni coincidenti</source>
        <translation>Delete overlapping portions</translation>
    </message>
    <message>
        <source>Elimina Segmenti molto brevi e Punti</source>
        <translation>Delete very short segments and points</translation>
    </message>
    <message>
        <source>Compatta</source>
        <translation>Merge</translation>
    </message>
</context>
<context>
    <name>DialogInsieme</name>
    <message>
        <source>Insieme</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>DialogInterpretaDWG</name>
    <message>
        <source>Importazione DWG-DXF</source>
        <translation>DWG-DXF import</translation>
    </message>
    <message>
        <source>Sto importando il file</source>
        <translation>Importing the file</translation>
    </message>
</context>
<context>
    <name>DialogIntersezioneDiagonali</name>
    <message>
        <source>Intersezione Diagonali</source>
        <translation>Diagonal intersection</translation>
    </message>
    <message>
        <source>Distanza da estremo 1:</source>
        <translation>Distance from endpoint 1:</translation>
    </message>
    <message>
        <source>Distanza da estremo 2:</source>
        <translation>Distance from endpoint 2:</translation>
    </message>
    <message>
        <source>Cancella segmento</source>
        <translation>Delete segment</translation>
    </message>
    <message>
        <source>Errore in introduzione dati</source>
        <translation>Data entry error</translation>
    </message>
    <message>
        <source>Valori delle diagonali incongruenti</source>
        <translation>Inconsistent diagonal values</translation>
    </message>
</context>
<context>
    <name>DialogInverti</name>
    <message>
        <source>Parametri Inversione</source>
        <translation>Flip parameters</translation>
    </message>
    <message>
        <source>Inverti:</source>
        <translation>Flip:</translation>
    </message>
    <message>
        <source>su asse &quot;X&quot;</source>
        <translation>on &quot;X&quot; axis</translation>
    </message>
    <message>
        <source>su asse &quot;Y&quot;</source>
        <translation>on &quot;Y&quot; axis</translation>
    </message>
    <message>
        <source>Riferimento:</source>
        <translation>Reference:</translation>
    </message>
    <message>
        <source>- su Origine</source>
        <translation>- about origin</translation>
    </message>
    <message>
        <source>- su Click del Mouse</source>
        <translation>- about mouse click</translation>
    </message>
    <message>
        <source>- su Baricentro</source>
        <translation>- about centroid</translation>
    </message>
    <message>
        <source>Inverti</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Nessuna inversione scelta!</source>
        <translation>No flip chosen!</translation>
    </message>
</context>
<context>
    <name>DialogIsoipse</name>
    <message>
        <source>Parametri Isoipse</source>
        <translation>Contour line parameters</translation>
    </message>
    <message>
        <source>Isoipse</source>
        <translation>Contour lines</translation>
    </message>
    <message>
        <source>Intervallo fra le isoipse</source>
        <translation>Contour interval</translation>
    </message>
    <message>
        <source>Differenza di altezza fra le isoipse</source>
        <translation>Height difference between contour lines</translation>
    </message>
    <message>
        <source>Numero isoipse fra le principali</source>
        <translation>Number of contour lines between index contours</translation>
    </message>
    <message>
        <source>Sezioni</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Spessore punti</source>
        <translation>Point thickness</translation>
    </message>
    <message>
        <source>Spessore dei punti considerati per la sezione della nuvola di punti</source>
        <translation>Thickness of the points considered for the point cloud section</translation>
    </message>
    <message>
        <source>Distanza minima vertici</source>
        <translation>Minimum vertex distance</translation>
    </message>
    <message>
        <source>Distanza massima  vertici</source>
        <translation>Maximum vertex  distance</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into object</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Errore nei dati. Operazione non eseguita</source>
        <translation>Data error. Operation not performed</translation>
    </message>
</context>
<context>
    <name>DialogListaCodici</name>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Errore: il nome è vuoto</source>
        <translation>Error: the name is empty</translation>
    </message>
    <message>
        <source> esiste già. Operazione annullata.</source>
        <translation> already exists. Operation cancelled.</translation>
    </message>
    <message>
        <source>Il primo elemento non puo&apos; essere modificato</source>
        <translation>The first element cannot be modified</translation>
    </message>
    <message>
        <source>Elemento non cancellabile</source>
        <translation>Element cannot be deleted</translation>
    </message>
</context>
<context>
    <name>DialogLuceAnno</name>
    <message>
        <source>Animazione sole</source>
        <translation>Sun animation</translation>
    </message>
    <message>
        <source>Giorno dell&apos;anno</source>
        <translation>Day of the year</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>FIlmato</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Frame al secondo</source>
        <translation>Frames per second</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>480p (954 x 480)</source>
        <translation>480p (954 x 480)</translation>
    </message>
    <message>
        <source>720p (1280 x 720)</source>
        <translation>720p (1280 x 720)</translation>
    </message>
    <message>
        <source>1060p (1920 x 1080)</source>
        <translation>1080p (1920 x 1080)</translation>
    </message>
    <message>
        <source>2K (2560 x 1440)</source>
        <translation>2K (2560 x 1440)</translation>
    </message>
    <message>
        <source>4K (3840 x 2160)</source>
        <translation>4K (3840 x 2160)</translation>
    </message>
    <message>
        <source>8k (7680 x 4320)</source>
        <translation>8k (7680 x 4320)</translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>La vista 3D non e&apos; disponibile.</source>
        <translation>The 3D view is not available.</translation>
    </message>
    <message>
        <source>Impossibile scrivere il fotogramma %1: il filmato non è stato creato</source>
        <translation>Unable to write frame %1: the video was not created</translation>
    </message>
</context>
<context>
    <name>DialogNomeGruppoCLoud</name>
    <message>
        <source>Nome del gruppo</source>
        <translation>Group name</translation>
    </message>
</context>
<context>
    <name>DialogNubilo</name>
    <message>
        <source>Nubilodir</source>
        <translation>Nubilodir</translation>
    </message>
    <message>
        <source>Nessuna selezione</source>
        <translation>No selection</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Clouds</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Impossibile aprire il Nubilodir</source>
        <translation>Unable to open Nubilodir</translation>
    </message>
</context>
<context>
    <name>DialogNumeroVertici</name>
    <message>
        <source>Numero vertici poligoni</source>
        <translation>Number of polygon vertices</translation>
    </message>
    <message>
        <source>Numero dei vertici per trasformare cerchi, ellissi, archi, settori:</source>
        <translation>Number of vertices for converting circles, ellipses, arcs, sectors:</translation>
    </message>
    <message>
        <source>Numero dei vertici:</source>
        <translation>Number of vertices:</translation>
    </message>
</context>
<context>
    <name>DialogOSPRayLights</name>
    <message>
        <source>Luci</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>Ambient</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Directional </source>
        <translation>Directional </translation>
    </message>
    <message>
        <source>HDRI</source>
        <translation>HDRI</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Sun-Sky</source>
        <translation>Sun-Sky</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Quad</translation>
    </message>
    <message>
        <source>Accesa</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Visibile</source>
        <translation>Visible</translation>
    </message>
</context>
<context>
    <name>DialogObjPreview</name>
    <message>
        <source>Scelta Anteprima oggetti</source>
        <translation>Object preview choice</translation>
    </message>
    <message>
        <source>Scegli l&apos;aneprima per l&apos;oggetto:</source>
        <translation>Choose the preview for the object:</translation>
    </message>
    <message>
        <source>Pianta</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Vista 3D</source>
        <translation>3D view</translation>
    </message>
    <message>
        <source>Vista Vettoriale</source>
        <translation>Vector view</translation>
    </message>
    <message>
        <source>Sfondo Trasparente</source>
        <translation>Transparent background</translation>
    </message>
</context>
<context>
    <name>DialogObjRot</name>
    <message>
        <source>ObjRot</source>
        <translation>ObjRot</translation>
    </message>
    <message>
        <source>Ruota oggetti contenenti mesh e superfici</source>
        <translation>Rotate objects containing meshes and surfaces</translation>
    </message>
    <message>
        <source>Angolo di rotazione</source>
        <translation>Rotation angle</translation>
    </message>
    <message>
        <source>Ruota attorno alla&apos;asse:</source>
        <translation>Rotate about the axis:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Errore in introduzione dati</source>
        <translation>Data entry error</translation>
    </message>
    <message>
        <source>Rotazione Oggetto</source>
        <translation>Object rotation</translation>
    </message>
    <message>
        <source>Sono presenti elementi che non possono essere ruotati correttamente!</source>
        <translation>There are elements that cannot be rotated correctly!</translation>
    </message>
    <message>
        <source>L&apos;oggetto non contiene superfici o mesh da ruotare</source>
        <translation>The object contains no surfaces or meshes to rotate</translation>
    </message>
</context>
<context>
    <name>DialogOptionHiddenRemove</name>
    <message>
        <source>Opzioni vista vettoriale</source>
        <translation>Vector view options</translation>
    </message>
    <message>
        <source>Superfici complanari</source>
        <translation>Coplanar surfaces</translation>
    </message>
    <message>
        <source>Area minima:</source>
        <translation>Minimum area:</translation>
    </message>
    <message>
        <source>Tolleranza planarità:</source>
        <translation>Planarity tolerance:</translation>
    </message>
    <message>
        <source>Parametri unione:</source>
        <translation>Union parameters:</translation>
    </message>
    <message>
        <source>Unione reale</source>
        <translation>Real union</translation>
    </message>
    <message>
        <source>Angolo:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>Tolleranze:</source>
        <translation>Tolerances:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>Parametri finestra vettoriale archiviati!</source>
        <translation>Vector window parameters stored!</translation>
    </message>
    <message>
        <source>Non è stato possibile archiviare i parametri della vista vettoriale!</source>
        <translation>The vector view parameters could not be stored!</translation>
    </message>
</context>
<context>
    <name>DialogParamPiante</name>
    <message>
        <source>Parametri piante</source>
        <translation>Plan parameters</translation>
    </message>
    <message>
        <source>Altezza media max. Muri Bassi:</source>
        <translation>Max. average height of low walls:</translation>
    </message>
    <message>
        <source>(discrimine tra muri in &quot;Proiezione&quot; o in &quot;Sezione&quot;)</source>
        <translation>(threshold between walls in &quot;Projection&quot; or in &quot;Section&quot;)</translation>
    </message>
    <message>
        <source>Mostra linee di definizione delle porte</source>
        <translation>Show door outline lines</translation>
    </message>
    <message>
        <source>Mostra linee di definizione delle finestre</source>
        <translation>Show window outline lines</translation>
    </message>
    <message>
        <source>Mostra larghezzza e altezza porte</source>
        <translation>Show door width and height</translation>
    </message>
    <message>
        <source>Mostra larghezza e altezza finestre</source>
        <translation>Show window width and height</translation>
    </message>
    <message>
        <source>Mostra davanzale/soglia e area</source>
        <translation>Show sill/threshold and area</translation>
    </message>
    <message>
        <source>Stratigrafie e tasselli</source>
        <translation>Layer build-ups and tiles</translation>
    </message>
    <message>
        <source>Visibile se </source>
        <translation>Visible if </translation>
    </message>
    <message>
        <source>scala &gt; di</source>
        <translation>scale &gt; than</translation>
    </message>
    <message>
        <source>Visibili in stampa</source>
        <translation>Visible in print</translation>
    </message>
</context>
<context>
    <name>DialogParametriInfissi</name>
    <message>
        <source>Parametri infisso</source>
        <translation>Frame parameters</translation>
    </message>
    <message>
        <source>DImensioni sezione esterna</source>
        <translation>Outer frame section dimensions</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>DImensioni sezione elementi verticali</source>
        <translation>Vertical member section dimensions</translation>
    </message>
    <message>
        <source>Numero ante</source>
        <translation>Number of sashes</translation>
    </message>
    <message>
        <source>DImensioni sezione elementi orizzontali</source>
        <translation>Horizontal member section dimensions</translation>
    </message>
    <message>
        <source>Numero parti verticali</source>
        <translation>Number of vertical parts</translation>
    </message>
</context>
<context>
    <name>DialogParametriMateriali</name>
    <message>
        <source>Materiali</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Speculare</source>
        <translation>Specular</translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Attiva</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Coeff. Ambiente</source>
        <translation>Ambient coeff.</translation>
    </message>
    <message>
        <source>Coeff. Speculare</source>
        <translation>Specular coeff.</translation>
    </message>
    <message>
        <source>Tipo OSPRay</source>
        <translation>OSPRay type</translation>
    </message>
    <message>
        <source>Metallo</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Tipo di metallo</source>
        <translation>Metal type</translation>
    </message>
    <message>
        <source>Scegli il tipo di metallo</source>
        <translation>Choose the metal type</translation>
    </message>
    <message>
        <source>Argento</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Alluminio</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Oro</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Cromo</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Rame</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>Ruvidità</source>
        <translation>Roughness</translation>
    </message>
    <message>
        <source>Ruvidità della superficie del metallo</source>
        <translation>Roughness of the metal surface</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Vetro</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Indice di rifrazione</source>
        <translation>Refractive index</translation>
    </message>
    <message>
        <source>Indice di rifrazione del vetro</source>
        <translation>Refractive index of the glass</translation>
    </message>
    <message>
        <source>Colore attenuazione</source>
        <translation>Attenuation colour</translation>
    </message>
    <message>
        <source>colore risultante dovuto all&apos;attenuazionen (linear RGB)</source>
        <translation>resulting colour due to attenuation (linear RGB)</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Distanza attenuazione</source>
        <translation>Attenuation distance</translation>
    </message>
    <message>
        <source>distanza che influenza l&apos;attenuazione</source>
        <translation>distance affecting the attenuation</translation>
    </message>
    <message>
        <source>Lminous</source>
        <translation>Luminous</translation>
    </message>
    <message>
        <source>Trasparenza del materiale</source>
        <translation>Transparency of the material</translation>
    </message>
    <message>
        <source>Intensità</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>intensità della luce</source>
        <translation>light intensity</translation>
    </message>
    <message>
        <source>Colore emesso</source>
        <translation>Emitted colour</translation>
    </message>
    <message>
        <source>Vetro sottile</source>
        <translation>Thin glass</translation>
    </message>
    <message>
        <source>Spessore virtuale</source>
        <translation>Virtual thickness</translation>
    </message>
    <message>
        <source>Parametri texture</source>
        <translation>Texture parameters</translation>
    </message>
    <message>
        <source>Nime della texture</source>
        <translation>Texture name</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Altezza reale della texture</source>
        <translation>Real height of the texture</translation>
    </message>
    <message>
        <source>Larghezza</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Larghezza reale della texture</source>
        <translation>Real width of the texture</translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Angolo della texture</source>
        <translation>Angle of the texture</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Offset X</translation>
    </message>
    <message>
        <source>Offset inizio texture</source>
        <translation>Texture start offset</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Offset Y</translation>
    </message>
    <message>
        <source>Mantieni </source>
        <translation>Keep </translation>
    </message>
    <message>
        <source>proporzioni</source>
        <translation>proportions</translation>
    </message>
    <message>
        <source>Ripeti X</source>
        <translation>Repeat X</translation>
    </message>
    <message>
        <source>Ripeti Y</source>
        <translation>Repeat Y</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Zoom Più</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom Meno</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Dimensioni originali</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Dim. Orig</source>
        <translation>Orig. size</translation>
    </message>
    <message>
        <source>Aggiungi materiale</source>
        <translation>Add material</translation>
    </message>
    <message>
        <source>Cancella materiali selezionati</source>
        <translation>Delete selected materials</translation>
    </message>
    <message>
        <source>Esporta materiali selezionati</source>
        <translation>Export selected materials</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Importa materiali</source>
        <translation>Import materials</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Salva materiali di default</source>
        <translation>Save default materials</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Salva materiali default</source>
        <translation>Save default materials</translation>
    </message>
    <message>
        <source>Annulla cambiamenti</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Legge materiali default</source>
        <translation>Load default materials</translation>
    </message>
    <message>
        <source>Cambia nome</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Il nome del materiale esiste già! Cambialo</source>
        <translation>The material name already exists! Change it</translation>
    </message>
    <message>
        <source>Materiali default archiviati con successo!</source>
        <translation>Default materials stored successfully!</translation>
    </message>
    <message>
        <source>Errore archiviazione materiali!</source>
        <translation>Error storing materials!</translation>
    </message>
    <message>
        <source>Non ci sono materiali selezionati!</source>
        <translation>No materials selected!</translation>
    </message>
    <message>
        <source>Esporta formato materiali</source>
        <translation>Export materials format</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1</source>
        <translation>Unable to write file %1</translation>
    </message>
    <message>
        <source>Apri File</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Importa materiali (*.mats)</source>
        <translation>Import materials (*.mats)</translation>
    </message>
    <message>
        <source>Il file %1 non è un file di materiali valido: nessun materiale importato</source>
        <translation>File %1 is not a valid materials file: no materials imported</translation>
    </message>
    <message>
        <source>Tavem.Cad</source>
        <translation>Tavem.Cad</translation>
    </message>
    <message>
        <source>Cannot load %1.</source>
        <translation>Cannot load %1.</translation>
    </message>
</context>
<context>
    <name>DialogParametriSecchiello</name>
    <message>
        <source>Preferenze Secchiello</source>
        <translation>Bucket preferences</translation>
    </message>
    <message>
        <source>Operatività</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Singolo click con raggio d&apos;inclusione</source>
        <translation>Single click with inclusion radius</translation>
    </message>
    <message>
        <source>Raggio</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Rettangolo d&apos;inclusione</source>
        <translation>Inclusion rectangle</translation>
    </message>
    <message>
        <source>Entrambi</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Genera poligono su muri alti</source>
        <translation>Generate polygon on tall walls</translation>
    </message>
    <message>
        <source>Genera solaio su muri alti</source>
        <translation>Generate slab on tall walls</translation>
    </message>
    <message>
        <source>Errore nel raggio. I dati non sono stati modificati</source>
        <translation>Error in the radius. The data have not been changed</translation>
    </message>
</context>
<context>
    <name>DialogPosizioneSole</name>
    <message>
        <source>Posizione Sole</source>
        <translation>Sun position</translation>
    </message>
    <message>
        <source>Luogo</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Latitudine</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Mese</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Gennaio</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Febbraio</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Marzo</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Aprile</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Maggio</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Giugno</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Luglio</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Agosto</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Settembre</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Ottobre</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Novembre</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Dicembre</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Giorno</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minuto</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Direzione nord</source>
        <translation>North direction</translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Ora alba</source>
        <translation>Sunrise time</translation>
    </message>
    <message>
        <source>Ora tramonto</source>
        <translation>Sunset time</translation>
    </message>
    <message>
        <source>Durata insolazione</source>
        <translation>Sunshine duration</translation>
    </message>
    <message>
        <source>Spengi le altre luci direzionali</source>
        <translation>Turn off the other directional lights</translation>
    </message>
    <message>
        <source>: La latitudine non deve essere 0</source>
        <translation>: Latitude must not be 0</translation>
    </message>
    <message>
        <source>Errore nei dati. La luce non è stata generata</source>
        <translation>Data error. The light was not generated</translation>
    </message>
    <message>
        <source>Non posso scrivere il file</source>
        <translation>Cannot write the file</translation>
    </message>
    <message>
        <source>Errore nei dati. Non sono stati salvati</source>
        <translation>Data error. They were not saved</translation>
    </message>
</context>
<context>
    <name>DialogPrefOspray</name>
    <message>
        <source>Preferenze rendering</source>
        <translation>Rendering preferences</translation>
    </message>
    <message>
        <source>Render:</source>
        <translation>Render:</translation>
    </message>
    <message>
        <source>Tipo di rendering</source>
        <translation>Rendering type</translation>
    </message>
    <message>
        <source>PathTracer</source>
        <translation>PathTracer</translation>
    </message>
    <message>
        <source>SciVis</source>
        <translation>SciVis</translation>
    </message>
    <message>
        <source>Opzioni Immagini</source>
        <translation>Image options</translation>
    </message>
    <message>
        <source>Rendering</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Dimensioni immagine  (pixel)</source>
        <translation>Image size  (pixels)</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>&quot;Livello minimo di luce considerato nel rendering&quot; – un valore più alto scarta contributi di luce molto deboli, velocizzando il rendering ma potenzialmente perdendo dettagli nelle ombre e nelle aree scure. Un valore più basso permette di catturare anche i contributi di luce più deboli, ma aumenta il tempo di calcolo.</source>
        <translation>&quot;Minimum light level considered in the rendering&quot; – a higher value discards very weak light contributions, speeding up rendering but possibly losing detail in shadows and dark areas. A lower value also captures the weakest light contributions, but increases computation time.</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Numero massimo iterazioni:</source>
        <translation>Maximum number of iterations:</translation>
    </message>
    <message>
        <source>&quot;Numero di campioni per pixel&quot; – un valore più alto riduce il rumore e produce un&apos;immagine più pulita e dettagliata, ma aumenta il tempo di rendering. Un valore più basso accelera il rendering, ma può introdurre più rumore e meno dettagli.</source>
        <translation>&quot;Number of samples per pixel&quot; – a higher value reduces noise and produces a cleaner, more detailed image, but increases rendering time. A lower value speeds up rendering, but may introduce more noise and less detail.</translation>
    </message>
    <message>
        <source>Riduzione rumore</source>
        <translation>Denoising</translation>
    </message>
    <message>
        <source>Dettaglio dell&apos;immagine (pixelSamples):</source>
        <translation>Image detail (pixelSamples):</translation>
    </message>
    <message>
        <source>(1-64)</source>
        <translation>(1-64)</translation>
    </message>
    <message>
        <source>Soglia di qualità dell&apos;immagine:</source>
        <translation>Image quality threshold:</translation>
    </message>
    <message>
        <source>&quot;Sensibilità alla riduzione del rumore&quot; – un valore più basso significa che il rendering continuerà più a lungo per ottenere un&apos;immagine più pulita, mentre un valore più alto accetta più rumore e velocizza il rendering.</source>
        <translation>&quot;Noise reduction sensitivity&quot; – a lower value means rendering will continue longer to obtain a cleaner image, while a higher value accepts more noise and speeds up rendering.</translation>
    </message>
    <message>
        <source>(0.0-10.0)</source>
        <translation>(0.0-10.0)</translation>
    </message>
    <message>
        <source>Illuminazione</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Numero massimo di riflessioni della luce:</source>
        <translation>Maximum number of light bounces:</translation>
    </message>
    <message>
        <source>&quot;Numero massimo di riflessi e rifrazioni della luce&quot; – un valore più alto permette una resa più realistica con più rimbalzi della luce su superfici riflettenti e traslucide, ma aumenta il tempo di rendering.</source>
        <translation>&quot;Maximum number of light reflections and refractions&quot; – a higher value allows a more realistic result with more light bounces on reflective and translucent surfaces, but increases rendering time.</translation>
    </message>
    <message>
        <source>Numero massimo  di riflessioni non speculari</source>
        <translation>Maximum number  of non-specular bounces</translation>
    </message>
    <message>
        <source>Numero massimo di rimbalzi non speculari (cioè diffusi e lucidi)</source>
        <translation>Maximum number of non-specular (i.e. diffuse and glossy) bounces</translation>
    </message>
    <message>
        <source>(1-32)</source>
        <translation>(1-32)</translation>
    </message>
    <message>
        <source>Ottimizzazione dei rimbalzi della luce:</source>
        <translation>Light bounce optimisation:</translation>
    </message>
    <message>
        <source>(1-10)</source>
        <translation>(1-10)</translation>
    </message>
    <message>
        <source>Qualità dell&apos;illuminazione (lightSamples)</source>
        <translation>Lighting quality (lightSamples)</translation>
    </message>
    <message>
        <source>(-1-32)</source>
        <translation>(-1-32)</translation>
    </message>
    <message>
        <source>Soglia di contributo della luce </source>
        <translation>Light contribution threshold </translation>
    </message>
    <message>
        <source>(0.000 - 1)</source>
        <translation>(0.000 - 1)</translation>
    </message>
    <message>
        <source>Rendering SciVis</source>
        <translation>SciVis rendering</translation>
    </message>
    <message>
        <source>Ombre portate </source>
        <translation>Cast shadows </translation>
    </message>
    <message>
        <source>Precisione delle ombre morbide:</source>
        <translation>Soft shadow precision:</translation>
    </message>
    <message>
        <source> &quot;Numero di raggi usati per calcolare le ombre morbide&quot; – più alto è il valore, più fluide e dettagliate saranno le ombre nelle zone poco illuminate.</source>
        <translation> &quot;Number of rays used to compute soft shadows&quot; – the higher the value, the smoother and more detailed the shadows in poorly lit areas.</translation>
    </message>
    <message>
        <source>(0-64)</source>
        <translation>(0-64)</translation>
    </message>
    <message>
        <source>Qualità dei dettagli volumetrici :</source>
        <translation>Volumetric detail quality :</translation>
    </message>
    <message>
        <source>(0.001 - 2)</source>
        <translation>(0.001 - 2)</translation>
    </message>
    <message>
        <source>Dimensioni immagine (pixel) x</source>
        <translation>Image size (pixels) x</translation>
    </message>
    <message>
        <source>Dimensioni immagine (pixel) y</source>
        <translation>Image size (pixels) y</translation>
    </message>
    <message>
        <source>Soglia di qualità dell&apos;immagine</source>
        <translation>Image quality threshold</translation>
    </message>
    <message>
        <source>Soglia di contributo della luce</source>
        <translation>Light contribution threshold</translation>
    </message>
    <message>
        <source>Qualità dei dettagli volumetrici</source>
        <translation>Volumetric detail quality</translation>
    </message>
    <message>
        <source>Impossibile salvare il render personalizzato: %1</source>
        <translation>Unable to save the custom render: %1</translation>
    </message>
</context>
<context>
    <name>DialogPreference</name>
    <message>
        <source>Preferenze</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Colore sfondo:</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Salvataggio automatico</source>
        <translation>Autosave</translation>
    </message>
    <message>
        <source>Attivato</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Numero operazioni:</source>
        <translation>Number of operations:</translation>
    </message>
    <message>
        <source>Minuti:</source>
        <translation>Minutes:</translation>
    </message>
    <message>
        <source>Annulla-Ripeti</source>
        <translation>Undo-Redo</translation>
    </message>
    <message>
        <source>Numero livelli:</source>
        <translation>Number of levels:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Illimitato</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>Backup:</source>
        <translation>Backup:</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Griglia</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Passo X</source>
        <translation>X step</translation>
    </message>
    <message>
        <source>Passo Y</source>
        <translation>Y step</translation>
    </message>
    <message>
        <source>Visibile</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Area lavoro:</source>
        <translation>Work area:</translation>
    </message>
    <message>
        <source>Larghezza:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>     Altezza:</source>
        <translation>     Height:</translation>
    </message>
    <message>
        <source>Centro disegno X</source>
        <translation>Drawing centre X</translation>
    </message>
    <message>
        <source>Centro disegno Y</source>
        <translation>Drawing centre Y</translation>
    </message>
    <message>
        <source>Calcola automaticamente</source>
        <translation>Calculate automatically</translation>
    </message>
    <message>
        <source>Tasti freccia:</source>
        <translation>Arrow keys:</translation>
    </message>
    <message>
        <source>Passo traslazione:</source>
        <translation>Move step:</translation>
    </message>
    <message>
        <source>Pannello elementi</source>
        <translation>Elements panel</translation>
    </message>
    <message>
        <source>Sinistra</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Destra</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Antialiasing</translation>
    </message>
    <message>
        <source>Seleziona elemento inserito</source>
        <translation>Select inserted element</translation>
    </message>
    <message>
        <source>Vedi posizone corrente</source>
        <translation>Show current position</translation>
    </message>
    <message>
        <source>Informazioni contestuali</source>
        <translation>Contextual information</translation>
    </message>
    <message>
        <source>Apertura file di sistema</source>
        <translation>System file dialog</translation>
    </message>
    <message>
        <source>Inserimento con 2 click</source>
        <translation>Insertion with 2 clicks</translation>
    </message>
    <message>
        <source>Reset Preferenze</source>
        <translation>Reset preferences</translation>
    </message>
    <message>
        <source>Cambiare il numero dei livelli Annulla-Ripeti cancella tutte le operazioni attualmente annullabili. Vuoi continuare?</source>
        <translation>Changing the number of Undo-Redo levels deletes all operations that can currently be undone. Do you want to continue?</translation>
    </message>
    <message>
        <source>Scegli Cartella</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Vuoi annullare tutti i livelli di Annulla-Ripeti?</source>
        <translation>Do you want to clear all Undo-Redo levels?</translation>
    </message>
    <message>
        <source>Errore nei dati</source>
        <translation>Data error</translation>
    </message>
</context>
<context>
    <name>DialogProgressBar</name>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Preparazione ...</source>
        <translation>Preparing ...</translation>
    </message>
    <message>
        <source>0/0</source>
        <translation>0/0</translation>
    </message>
    <message>
        <source>Punti: </source>
        <translation>Points: </translation>
    </message>
    <message>
        <source>Inseriti: </source>
        <translation>Inserted: </translation>
    </message>
    <message>
        <source>0000</source>
        <translation>0000</translation>
    </message>
    <message>
        <source>Tempo: </source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>00.00</source>
        <translation>00.00</translation>
    </message>
    <message>
        <source>Preparazione...</source>
        <translation>Preparing...</translation>
    </message>
    <message>
        <source>Importazione...</source>
        <translation>Importing...</translation>
    </message>
    <message>
        <source>Impostazioni finali...</source>
        <translation>Final settings...</translation>
    </message>
</context>
<context>
    <name>DialogPrompt</name>
    <message>
        <source>   Click per interrompere</source>
        <translation>   Click to stop</translation>
    </message>
</context>
<context>
    <name>DialogPromtAI</name>
    <message>
        <source>Prompt AI</source>
        <translation>AI prompt</translation>
    </message>
    <message>
        <source>Introduci un testo per indicare all&apos;intelligenza artificiale come modificare l&apos;immagine selezionata</source>
        <translation>Enter a text telling the artificial intelligence how to modify the selected image</translation>
    </message>
</context>
<context>
    <name>DialogReadWriteDxfDwg</name>
    <message>
        <source>Lettura/scrittura DXF/DWG</source>
        <translation>DXF/DWG read/write</translation>
    </message>
    <message>
        <source>Importazione </source>
        <translation>Import </translation>
    </message>
    <message>
        <source>name file</source>
        <translation>name file</translation>
    </message>
</context>
<context>
    <name>DialogResetPreferences</name>
    <message>
        <source>Reset Preferences</source>
        <translation>Reset Preferences</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Reset:</translation>
    </message>
    <message>
        <source>Ambiente Operativo</source>
        <translation>Working environment</translation>
    </message>
    <message>
        <source>Materiali</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Riempimenti</source>
        <translation>Fills</translation>
    </message>
    <message>
        <source>Preferenze Moduli</source>
        <translation>Module preferences</translation>
    </message>
    <message>
        <source>Reset Annulla-Ripeti</source>
        <translation>Reset Undo-Redo</translation>
    </message>
</context>
<context>
    <name>DialogRicampionaImmagine</name>
    <message>
        <source>Ricampiona immagine</source>
        <translation>Resample image</translation>
    </message>
    <message>
        <source>Attuale</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Dimenioni reali X:</source>
        <translation>Real size X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source> Y:</source>
        <translation> Y:</translation>
    </message>
    <message>
        <source>Dimenioni Pixel X:</source>
        <translation>Pixel size X:</translation>
    </message>
    <message>
        <source>N. Pixel:</source>
        <translation>No. of pixels:</translation>
    </message>
    <message>
        <source>Risuluzione:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Bit colore:</source>
        <translation>Colour bits:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>MByte:</source>
        <translation>MByte:</translation>
    </message>
    <message>
        <source>Modificata</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>72</source>
        <translation>72</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>150</source>
        <translation>150</translation>
    </message>
    <message>
        <source>200</source>
        <translation>200</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>400</source>
        <translation>400</translation>
    </message>
    <message>
        <source>600</source>
        <translation>600</translation>
    </message>
    <message>
        <source>Bianco e nero</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>Livelli di grigio</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>Colori non modificati</source>
        <translation>Colours unchanged</translation>
    </message>
    <message>
        <source>Errore nei dati. L&apos;operazione è annullata</source>
        <translation>Data error. The operation has been cancelled</translation>
    </message>
    <message>
        <source>Modifica immagine</source>
        <translation>Edit image</translation>
    </message>
</context>
<context>
    <name>DialogRiempimenti</name>
    <message>
        <source>Riempimenti</source>
        <translation>Fills</translation>
    </message>
    <message>
        <source>BitMap</source>
        <translation>BitMap</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Immagini</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Larghezza</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Tratteggio</source>
        <translation>Hatch</translation>
    </message>
    <message>
        <source>Passo</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Linea</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>&#xa0;-&#xa0;</source>
        <translation>&#xa0;-&#xa0;</translation>
    </message>
    <message>
        <source>Scalabile</source>
        <translation>Scalable</translation>
    </message>
    <message>
        <source>Angolo in gradi:</source>
        <translation>Angle in degrees:</translation>
    </message>
    <message>
        <source>Scala:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Punto origine x:</source>
        <translation>Origin point x:</translation>
    </message>
    <message>
        <source>Punto origine y:</source>
        <translation>Origin point y:</translation>
    </message>
    <message>
        <source>Numero totale linee:</source>
        <translation>Total number of lines:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Scala:1/</source>
        <translation>Scale:1/</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Base X</source>
        <translation>Base X</translation>
    </message>
    <message>
        <source>Base Y</source>
        <translation>Base Y</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Offset X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Offset Y</translation>
    </message>
    <message>
        <source>Pieno 1</source>
        <translation>Dash 1</translation>
    </message>
    <message>
        <source>Vuoto 1</source>
        <translation>Gap 1</translation>
    </message>
    <message>
        <source>Pieno 2</source>
        <translation>Dash 2</translation>
    </message>
    <message>
        <source>Vuoto 2</source>
        <translation>Gap 2</translation>
    </message>
    <message>
        <source>Pieno 3</source>
        <translation>Dash 3</translation>
    </message>
    <message>
        <source>Vuoto 3</source>
        <translation>Gap 3</translation>
    </message>
    <message>
        <source>Apri .pat</source>
        <translation>Open .pat</translation>
    </message>
    <message>
        <source>Tassello</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>Importa Selezione</source>
        <translation>Import selection</translation>
    </message>
    <message>
        <source>Importa Piano attivo</source>
        <translation>Import active floor</translation>
    </message>
    <message>
        <source>Esporta su Piano attivo</source>
        <translation>Export to active floor</translation>
    </message>
    <message>
        <source>Leggi tassello</source>
        <translation>Load tile</translation>
    </message>
    <message>
        <source>Salva tassello</source>
        <translation>Save tile</translation>
    </message>
    <message>
        <source>Offset iniziale X</source>
        <translation>Initial offset X</translation>
    </message>
    <message>
        <source>Offset iniziale Y</source>
        <translation>Initial offset Y</translation>
    </message>
    <message>
        <source>Offset tassello X</source>
        <translation>Tile offset X</translation>
    </message>
    <message>
        <source>Offset tassello Y</source>
        <translation>Tile offset Y</translation>
    </message>
    <message>
        <source>Coeff. deformazione X</source>
        <translation>Deformation coeff. X</translation>
    </message>
    <message>
        <source>Coeff. deformazione Y</source>
        <translation>Deformation coeff. Y</translation>
    </message>
    <message>
        <source>Coeff. scala</source>
        <translation>Scale coeff.</translation>
    </message>
    <message>
        <source>Dimensioni:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source> x:</source>
        <translation> x:</translation>
    </message>
    <message>
        <source>xxx</source>
        <translation>xxx</translation>
    </message>
    <message>
        <source>  y :</source>
        <translation>  y :</translation>
    </message>
    <message>
        <source>yyy</source>
        <translation>yyy</translation>
    </message>
    <message>
        <source>Gradiente</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Colori</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Iniziale</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Posizione</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Finale</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Lineare</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Radiale</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Una cella della tabella del tratteggio contiene un valore non valido: correggila prima di salvare.</source>
        <translation>A cell of the hatch table contains an invalid value: correct it before saving.</translation>
    </message>
    <message>
        <source>Non posso scrivere il file dei riempimenti di default %1: il file precedente resta com&apos;era.</source>
        <translation>Cannot write the default fills file %1: the previous file stays as it was.</translation>
    </message>
    <message>
        <source>Il file dei riempimenti di default %1 è danneggiato o non è un file di riempimenti: i riempimenti restano quelli di prima.</source>
        <translation>The default fills file %1 is damaged or is not a fills file: the fills remain as before.</translation>
    </message>
    <message>
        <source>Apri File</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Importa riempimenti (*.fills)</source>
        <translation>Import fills (*.fills)</translation>
    </message>
    <message>
        <source>Non posso aprire il file %1.</source>
        <translation>Cannot open file %1.</translation>
    </message>
    <message>
        <source>Il file %1 è danneggiato o non è un file di riempimenti: nessun riempimento è stato importato.</source>
        <translation>File %1 is damaged or is not a fills file: no fill has been imported.</translation>
    </message>
    <message>
        <source>Apri immagine</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>Image Viewer</translation>
    </message>
    <message>
        <source>Cannot load %1.</source>
        <translation>Cannot load %1.</translation>
    </message>
    <message>
        <source>Apri File .pat</source>
        <translation>Open .pat file</translation>
    </message>
    <message>
        <source>Pat (*.pat)</source>
        <translation>Pat (*.pat)</translation>
    </message>
    <message>
        <source>Nel file %1 non c&apos;è nessun pattern di tratteggio.</source>
        <translation>File %1 contains no hatch pattern.</translation>
    </message>
    <message>
        <source>Importa tassello (*.tile)</source>
        <translation>Import tile (*.tile)</translation>
    </message>
    <message>
        <source>Il file %1 è danneggiato o non è un file di tassello: nessun tassello è stato aggiunto.</source>
        <translation>File %1 is damaged or is not a tile file: no tile has been added.</translation>
    </message>
    <message>
        <source>Importa tassello</source>
        <translation>Import tile</translation>
    </message>
    <message>
        <source>(*.tile)</source>
        <translation>(*.tile)</translation>
    </message>
    <message>
        <source>Non posso scrivere il tassello nel file %1.</source>
        <translation>Cannot write the tile to file %1.</translation>
    </message>
    <message>
        <source>Il tassello non si può disegnare con questi valori (immagine vuota o troppo grande): resta quello di prima.</source>
        <translation>The tile cannot be drawn with these values (empty or too large image): the previous one is kept.</translation>
    </message>
</context>
<context>
    <name>DialogRiferimento</name>
    <message>
        <source>- Origine Locale</source>
        <translation>- Local origin</translation>
    </message>
    <message>
        <source>- Origine Globale</source>
        <translation>- Global origin</translation>
    </message>
</context>
<context>
    <name>DialogRoofTiles</name>
    <message>
        <source>RoofTiles</source>
        <translation>RoofTiles</translation>
    </message>
    <message>
        <source>Generazione di copertura in tegole e coppi</source>
        <translation>Generation of a pan and barrel tile roof covering</translation>
    </message>
    <message>
        <source>Geometria</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>A - Lunghezza gronda</source>
        <translation>A - Eaves length</translation>
    </message>
    <message>
        <source>B - Lunghezza falda</source>
        <translation>B - Roof pitch length</translation>
    </message>
    <message>
        <source>C - Angolo del tetto</source>
        <translation>C - Roof angle</translation>
    </message>
    <message>
        <source>D - Interasse coppi</source>
        <translation>D - Barrel tile spacing</translation>
    </message>
    <message>
        <source>E - Interasse tegole</source>
        <translation>E - Pan tile spacing</translation>
    </message>
    <message>
        <source>Tegole e coppi</source>
        <translation>Pan and barrel tiles</translation>
    </message>
    <message>
        <source>F - Spessore delle tegole</source>
        <translation>F - Pan tile thickness</translation>
    </message>
    <message>
        <source>G - Raggio del coppo</source>
        <translation>G - Barrel tile radius</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Coppi superiori</source>
        <translation>Upper barrel tiles</translation>
    </message>
    <message>
        <source>Genera tegole</source>
        <translation>Generate pan tiles</translation>
    </message>
    <message>
        <source>Coppi inferiori</source>
        <translation>Lower barrel tiles</translation>
    </message>
    <message>
        <source>Arrotonda coppi</source>
        <translation>Round barrel tiles</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into object</translation>
    </message>
    <message>
        <source>Errore in inserimento dati. Operazione non eseguita</source>
        <translation>Data entry error. Operation not performed</translation>
    </message>
</context>
<context>
    <name>DialogRototrasla</name>
    <message>
        <source>Rototraslazione</source>
        <translation>Roto-translation</translation>
    </message>
    <message>
        <source>Centro di rotazione:</source>
        <translation>Centre of rotation:</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Traslazione:</source>
        <translation>Translation:</translation>
    </message>
    <message>
        <source>Angolo rotazione:</source>
        <translation>Rotation angle:</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Scalatura:</source>
        <translation>Scaling:</translation>
    </message>
    <message>
        <source>Su click del mouse (occorrono 4 Click)</source>
        <translation>On mouse click (4 clicks needed)</translation>
    </message>
    <message>
        <source>Rototrasla</source>
        <translation>Rotate and move</translation>
    </message>
    <message>
        <source>Un fattore di scala nullo non è ammesso: la trasformazione non si potrebbe annullare.</source>
        <translation>A zero scale factor is not allowed: the transformation could not be undone.</translation>
    </message>
</context>
<context>
    <name>DialogRuota</name>
    <message>
        <source>Parametri Rotazione</source>
        <translation>Rotation parameters</translation>
    </message>
    <message>
        <source>Angolo di Rotazione:</source>
        <translation>Rotation angle:</translation>
    </message>
    <message>
        <source>Positivo = Rotazione antioraria</source>
        <translation>Positive = counterclockwise rotation</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Ruota:</source>
        <translation>Rotate:</translation>
    </message>
    <message>
        <source>- su Origine</source>
        <translation>- about origin</translation>
    </message>
    <message>
        <source>- su Click del Mouse</source>
        <translation>- about mouse click</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>- Origine Locale</source>
        <translation>- Local origin</translation>
    </message>
    <message>
        <source>- Origine Globale</source>
        <translation>- Global origin</translation>
    </message>
    <message>
        <source>Nessuna rotazione scelta!</source>
        <translation>No rotation chosen!</translation>
    </message>
</context>
<context>
    <name>DialogSUperficieCloud</name>
    <message>
        <source>Calcolo superficie</source>
        <translation>Surface calculation</translation>
    </message>
    <message>
        <source>Distanza minima punti vicini</source>
        <translation>Minimum distance between nearby points</translation>
    </message>
    <message>
        <source>Numero righe</source>
        <translation>Number of rows</translation>
    </message>
    <message>
        <source>Numero colonne</source>
        <translation>Number of columns</translation>
    </message>
    <message>
        <source>Tempo rimanente </source>
        <translation>Time remaining </translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Calcola superficie</source>
        <translation>Compute surface</translation>
    </message>
</context>
<context>
    <name>DialogScalaDisegno</name>
    <message>
        <source>Scala Disegno</source>
        <translation>Drawing scale</translation>
    </message>
    <message>
        <source>Scala vis. attuale</source>
        <translation>Current display scale</translation>
    </message>
    <message>
        <source>:1/</source>
        <translation>:1/</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Scala visualizzazione</source>
        <translation>Display scale</translation>
    </message>
    <message>
        <source>1:10</source>
        <translation>1:10</translation>
    </message>
    <message>
        <source>1:20</source>
        <translation>1:20</translation>
    </message>
    <message>
        <source>1:25</source>
        <translation>1:25</translation>
    </message>
    <message>
        <source>1:50</source>
        <translation>1:50</translation>
    </message>
    <message>
        <source>1:100</source>
        <translation>1:100</translation>
    </message>
    <message>
        <source>1:200</source>
        <translation>1:200</translation>
    </message>
    <message>
        <source>1:500</source>
        <translation>1:500</translation>
    </message>
    <message>
        <source>1:1000</source>
        <translation>1:1000</translation>
    </message>
    <message>
        <source>1:2000</source>
        <translation>1:2000</translation>
    </message>
    <message>
        <source>1:5000</source>
        <translation>1:5000</translation>
    </message>
    <message>
        <source>1:10000</source>
        <translation>1:10000</translation>
    </message>
    <message>
        <source>1&quot;=1&apos; - 1:12</source>
        <translation>1&quot;=1&apos; - 1:12</translation>
    </message>
    <message>
        <source>1/2&quot;=1&apos; - 1:24</source>
        <translation>1/2&quot;=1&apos; - 1:24</translation>
    </message>
    <message>
        <source>1/4&quot;=1&apos; - 1:48</source>
        <translation>1/4&quot;=1&apos; - 1:48</translation>
    </message>
    <message>
        <source>3/16&quot;=1&apos; - 1:64</source>
        <translation>3/16&quot;=1&apos; - 1:64</translation>
    </message>
    <message>
        <source>1/8&quot;=1&apos; - 1:96</source>
        <translation>1/8&quot;=1&apos; - 1:96</translation>
    </message>
    <message>
        <source>3/32&quot;=1&apos; - 1:128</source>
        <translation>3/32&quot;=1&apos; - 1:128</translation>
    </message>
    <message>
        <source>1/16&quot;=1&apos; - 1:192</source>
        <translation>1/16&quot;=1&apos; - 1:192</translation>
    </message>
    <message>
        <source>1&quot;=10&apos; - 1:120</source>
        <translation>1&quot;=10&apos; - 1:120</translation>
    </message>
    <message>
        <source>1&quot;=20&apos; - 1:240</source>
        <translation>1&quot;=20&apos; - 1:240</translation>
    </message>
    <message>
        <source>1&quot;=30&apos; - 1:360</source>
        <translation>1&quot;=30&apos; - 1:360</translation>
    </message>
    <message>
        <source>1&quot;=40&apos; - 1:480</source>
        <translation>1&quot;=40&apos; - 1:480</translation>
    </message>
    <message>
        <source>1&quot;=50&apos; - 1:600</source>
        <translation>1&quot;=50&apos; - 1:600</translation>
    </message>
    <message>
        <source>1&quot;=100&apos; - 1:1200</source>
        <translation>1&quot;=100&apos; - 1:1200</translation>
    </message>
    <message>
        <source>1&quot;=200&apos; - 1:2400</source>
        <translation>1&quot;=200&apos; - 1:2400</translation>
    </message>
    <message>
        <source>1&quot;=400&apos; - 1:4800</source>
        <translation>1&quot;=400&apos; - 1:4800</translation>
    </message>
    <message>
        <source>1&quot;=800&apos; - 1:9600</source>
        <translation>1&quot;=800&apos; - 1:9600</translation>
    </message>
    <message>
        <source>1&quot;=1/2 mi  - 1:31680</source>
        <translation>1&quot;=1/2 mi  - 1:31680</translation>
    </message>
    <message>
        <source>1&quot;=1mi - 1:63360</source>
        <translation>1&quot;=1mi - 1:63360</translation>
    </message>
    <message>
        <source>Scala &quot;Naturale&quot;</source>
        <translation>&quot;Natural&quot; scale</translation>
    </message>
    <message>
        <source>Ricalcolo le dimensioni dei testi in funzione della nuova scala naturale?</source>
        <translation>Recalculate the text sizes according to the new natural scale?</translation>
    </message>
</context>
<context>
    <name>DialogScegliSeparaDWG</name>
    <message>
        <source>Separa DWG-DXF</source>
        <translation>Separate DWG-DXF</translation>
    </message>
    <message>
        <source>Come separare</source>
        <translation>How to separate</translation>
    </message>
    <message>
        <source>Sul piano attuale</source>
        <translation>On the current floor</translation>
    </message>
    <message>
        <source>Separa in piani diversi</source>
        <translation>Separate into different floors</translation>
    </message>
</context>
<context>
    <name>DialogSceltaAngolo</name>
    <message>
        <source>Angolo Tecnigrafo</source>
        <translation>Drafting machine angle</translation>
    </message>
    <message>
        <source>Preferiti</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Non Posso archiviare la lista degli angoli di tracciamento</source>
        <translation>Cannot store the list of drawing angles</translation>
    </message>
</context>
<context>
    <name>DialogSceltaColori</name>
    <message>
        <source>Scelta colori</source>
        <translation>Colour selection</translation>
    </message>
    <message>
        <source>Preferiti</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Trasparente</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Opaco</source>
        <translation>Opaque</translation>
    </message>
    <message>
        <source>Nero</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blu</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Ciano</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Giallo scuro</source>
        <translation>Dark yellow</translation>
    </message>
    <message>
        <source>Arancione</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Grigio chiaro</source>
        <translation>Light grey</translation>
    </message>
    <message>
        <source>Grigio</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Grigio Scuro</source>
        <translation>Dark grey</translation>
    </message>
    <message>
        <source>Impossibile salvare i colori in %1</source>
        <translation>Unable to save the colours to %1</translation>
    </message>
    <message>
        <source>Esporta formato colori</source>
        <translation>Export colour format</translation>
    </message>
    <message>
        <source>Impossibile esportare i colori in %1</source>
        <translation>Unable to export the colours to %1</translation>
    </message>
    <message>
        <source>Non posso aprire il file %1</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>Il file %1 non è una tabella colori valida: i colori non sono cambiati</source>
        <translation>The file %1 is not a valid colour table: the colours have not been changed</translation>
    </message>
</context>
<context>
    <name>DialogSceltaRisoluzione</name>
    <message>
        <source>Scegli risoluzione</source>
        <translation>Choose resolution</translation>
    </message>
    <message>
        <source>Risoluzione DPI</source>
        <translation>DPI resolution</translation>
    </message>
    <message>
        <source>72</source>
        <translation>72</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>150</source>
        <translation>150</translation>
    </message>
    <message>
        <source>200</source>
        <translation>200</translation>
    </message>
    <message>
        <source>254</source>
        <translation>254</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>400</source>
        <translation>400</translation>
    </message>
    <message>
        <source>500</source>
        <translation>500</translation>
    </message>
    <message>
        <source>600</source>
        <translation>600</translation>
    </message>
    <message>
        <source>900</source>
        <translation>900</translation>
    </message>
    <message>
        <source>1200</source>
        <translation>1200</translation>
    </message>
    <message>
        <source>1600</source>
        <translation>1600</translation>
    </message>
    <message>
        <source>2400</source>
        <translation>2400</translation>
    </message>
    <message>
        <source>Errore in intoduzione dati. Operazione annullata</source>
        <translation>Data entry error. Operation cancelled</translation>
    </message>
</context>
<context>
    <name>DialogSceltaRitaglio</name>
    <message>
        <source>Ritaglio immagine</source>
        <translation>Image crop</translation>
    </message>
    <message>
        <source>Crea trasparenza</source>
        <translation>Create transparency</translation>
    </message>
    <message>
        <source>Aree interne</source>
        <translation>Inner areas</translation>
    </message>
    <message>
        <source>Aree esterne</source>
        <translation>Outer areas</translation>
    </message>
    <message>
        <source>Conserva originale</source>
        <translation>Keep original</translation>
    </message>
</context>
<context>
    <name>DialogSeguiPercorso</name>
    <message>
        <source>Segui persorso</source>
        <translation>Follow path</translation>
    </message>
    <message>
        <source>Segui poligono selezionato</source>
        <translation>Follow selected polygon</translation>
    </message>
    <message>
        <source>Velocità al secondo</source>
        <translation>Speed per second</translation>
    </message>
    <message>
        <source>Altezza punto di vista</source>
        <translation>Viewpoint height</translation>
    </message>
    <message>
        <source>Gira attorno al punto osservato</source>
        <translation>Orbit around the target point</translation>
    </message>
    <message>
        <source>FIlmato</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Frame al secondo</source>
        <translation>Frames per second</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>480p (954 x 480)</source>
        <translation>480p (954 x 480)</translation>
    </message>
    <message>
        <source>720p (1280 x 720)</source>
        <translation>720p (1280 x 720)</translation>
    </message>
    <message>
        <source>1060p (1920 x 1080)</source>
        <translation>1060p (1920 x 1080)</translation>
    </message>
    <message>
        <source>2K (2560 x 1440)</source>
        <translation>2K (2560 x 1440)</translation>
    </message>
    <message>
        <source>4K (3840 x 2160)</source>
        <translation>4K (3840 x 2160)</translation>
    </message>
    <message>
        <source>8k (7680 x 4320)</source>
        <translation>8k (7680 x 4320)</translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation>Vertical</translation>
    </message>
</context>
<context>
    <name>DialogSelezioneParametrica</name>
    <message>
        <source>Cerca linee</source>
        <translation>Find lines</translation>
    </message>
    <message>
        <source>Cerca poligoni, solai e tetti</source>
        <translation>Find polygons, slabs and roofs</translation>
    </message>
    <message>
        <source>Cerca cerchi e ellissi</source>
        <translation>Find circles and ellipses</translation>
    </message>
    <message>
        <source>Cerca archi</source>
        <translation>Find arcs</translation>
    </message>
    <message>
        <source>Cerca rettangoli</source>
        <translation>Find rectangles</translation>
    </message>
    <message>
        <source>Cerca marker e punti di attacco</source>
        <translation>Find markers and attachment points</translation>
    </message>
    <message>
        <source>Cerca muri</source>
        <translation>Find walls</translation>
    </message>
    <message>
        <source>Cerca scale</source>
        <translation>Find stairs</translation>
    </message>
    <message>
        <source>Cerca porte e finestre</source>
        <translation>Find doors and windows</translation>
    </message>
    <message>
        <source>Cerca mesh</source>
        <translation>Find meshes</translation>
    </message>
    <message>
        <source>Cerca oggetti</source>
        <translation>Find objects</translation>
    </message>
    <message>
        <source>Cerca immagini</source>
        <translation>Find images</translation>
    </message>
    <message>
        <source>Selezione parametrica</source>
        <translation>Parametric selection</translation>
    </message>
    <message>
        <source>Selezione in base ai parametri impostati</source>
        <translation>Selection based on the set parameters</translation>
    </message>
    <message>
        <source>Ricerca elemento -  codice</source>
        <translation>Element search -  code</translation>
    </message>
    <message>
        <source>Tutti</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Ricerca testo</source>
        <translation>Text search</translation>
    </message>
    <message>
        <source>Cerca testi</source>
        <translation>Find texts</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Ricerca geometria</source>
        <translation>Geometry search</translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation>Line weight</translation>
    </message>
    <message>
        <source>tipo di linea</source>
        <translation>line type</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Riempimento</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Scegli riempimento</source>
        <translation>Choose fill</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Scegli il colore</source>
        <translation>Choose the colour</translation>
    </message>
    <message>
        <source>Altro</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Insieme</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Elementi bloccati</source>
        <translation>Locked elements</translation>
    </message>
    <message>
        <source>Zoom su elementi sezionati</source>
        <translation>Zoom to selected elements</translation>
    </message>
    <message>
        <source>Nuova selezione</source>
        <translation>New selection</translation>
    </message>
    <message>
        <source>Esegui una nuova selezione</source>
        <translation>Make a new selection</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Aggiungi alla selezione corrente</source>
        <translation>Add to current selection</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Togli</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Tolleranza sulla rucerca del colore</source>
        <translation>Colour search tolerance</translation>
    </message>
</context>
<context>
    <name>DialogSeparaFacce</name>
    <message>
        <source>Separa facce</source>
        <translation>Separate faces</translation>
    </message>
    <message>
        <source>Elabora anche:</source>
        <translation>Also process:</translation>
    </message>
    <message>
        <source>Facce e fianchi dei solai</source>
        <translation>Slab faces and sides</translation>
    </message>
    <message>
        <source>Facce delle spezzate</source>
        <translation>Polyline faces</translation>
    </message>
    <message>
        <source>Bordi spezzate</source>
        <translation>Polyline edges</translation>
    </message>
    <message>
        <source>Facce superiori e inferiori Muri</source>
        <translation>Top and bottom faces of walls</translation>
    </message>
    <message>
        <source>Segmenti</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Oggetti</source>
        <translation>Objects</translation>
    </message>
</context>
<context>
    <name>DialogSetImage</name>
    <message>
        <source>Dimensioni immagine</source>
        <translation>Image size</translation>
    </message>
    <message>
        <source>Dimensioni reali</source>
        <translation>Real size</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Scala naturale attuale:</source>
        <translation>Current natural scale:</translation>
    </message>
    <message>
        <source>Dimensioni in stampa</source>
        <translation>Print size</translation>
    </message>
    <message>
        <source>Collegati</source>
        <translation>Linked</translation>
    </message>
    <message>
        <source>Scala 1:</source>
        <translation>Scale 1:</translation>
    </message>
    <message>
        <source>Risoluzione dpi</source>
        <translation>Resolution dpi</translation>
    </message>
    <message>
        <source>Scegli:</source>
        <translation>Choose:</translation>
    </message>
    <message>
        <source>72</source>
        <translation>72</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>150</source>
        <translation>150</translation>
    </message>
    <message>
        <source>200</source>
        <translation>200</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>400</source>
        <translation>400</translation>
    </message>
    <message>
        <source>500</source>
        <translation>500</translation>
    </message>
    <message>
        <source>600</source>
        <translation>600</translation>
    </message>
    <message>
        <source>Dimensioni pixel</source>
        <translation>Pixel size</translation>
    </message>
    <message>
        <source> Mpx: </source>
        <translation> Mpx: </translation>
    </message>
    <message>
        <source>24,12</source>
        <translation>24,12</translation>
    </message>
    <message>
        <source>Sfondo trasparente</source>
        <translation>Transparent background</translation>
    </message>
    <message>
        <source> X: </source>
        <translation> X: </translation>
    </message>
    <message>
        <source>  Y: </source>
        <translation>  Y: </translation>
    </message>
    <message>
        <source>Errore i valori rimangono invariati</source>
        <translation>Error: the values remain unchanged</translation>
    </message>
</context>
<context>
    <name>DialogSovrapposto</name>
    <message>
        <source>Genera sovrapposto</source>
        <translation>Generate overlay</translation>
    </message>
    <message>
        <source>Piano originale</source>
        <translation>Original floor</translation>
    </message>
    <message>
        <source>Piano modificato</source>
        <translation>Modified floor</translation>
    </message>
    <message>
        <source>Piano sovrapposto</source>
        <translation>Overlay floor</translation>
    </message>
    <message>
        <source>Demolizioni</source>
        <translation>Demolitions</translation>
    </message>
    <message>
        <source>Ricostruzioni</source>
        <translation>New construction</translation>
    </message>
    <message>
        <source>Precisione</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Precisione non valida</source>
        <translation>Invalid precision</translation>
    </message>
    <message>
        <source>I piani non sono diversi. Imposta piani diversi</source>
        <translation>The floors are not different. Set different floors</translation>
    </message>
    <message>
        <source>Il piano sovrapposto contiene elementi</source>
        <translation>The overlay floor contains elements</translation>
    </message>
    <message>
        <source>Li vuoi cancellare?</source>
        <translation>Do you want to delete them?</translation>
    </message>
</context>
<context>
    <name>DialogSpessori</name>
    <message>
        <source>Spessori linee</source>
        <translation>Line weights</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Reale mm</source>
        <translation>Actual mm</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>&#xa0;-&#xa0;</source>
        <translation>&#xa0;-&#xa0;</translation>
    </message>
    <message>
        <source>Ricalcola indici</source>
        <translation>Recalculate indices</translation>
    </message>
    <message>
        <source>La tabella degli spessori deve avere almeno uno spessore.</source>
        <translation>The line weight table must contain at least one line weight.</translation>
    </message>
    <message>
        <source>Impossibile salvare gli spessori in %1</source>
        <translation>Unable to save the line weights to %1</translation>
    </message>
    <message>
        <source>Ricalcolo indici tabella</source>
        <translation>Recalculate table indices</translation>
    </message>
    <message>
        <source>Procedo al ricalcolo degli indici degli spessori in base alla tabella? Operazione non è annullabile.</source>
        <translation>Recalculate the line weight indices based on the table? This operation cannot be undone.</translation>
    </message>
</context>
<context>
    <name>DialogSpiralStair</name>
    <message>
        <source>Spiral Stair</source>
        <translation>Spiral Stair</translation>
    </message>
    <message>
        <source>Creazione di una scala a elica o a chiocciola</source>
        <translation>Create a helical or spiral stair</translation>
    </message>
    <message>
        <source>Caratteristiche planimetriche</source>
        <translation>Plan characteristics</translation>
    </message>
    <message>
        <source>A - Raggio interno</source>
        <translation>A - Inner radius</translation>
    </message>
    <message>
        <source>B - Raggio esterno</source>
        <translation>B - Outer radius</translation>
    </message>
    <message>
        <source>Angoli</source>
        <translation>Angles</translation>
    </message>
    <message>
        <source>C - Angolo iniziale</source>
        <translation>C - Start angle</translation>
    </message>
    <message>
        <source>D - Angolo finale</source>
        <translation>D - End angle</translation>
    </message>
    <message>
        <source>Struttura</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>E - Dislivello</source>
        <translation>E - Rise</translation>
    </message>
    <message>
        <source>F - Altezza palo</source>
        <translation>F - Post height</translation>
    </message>
    <message>
        <source>G - Spessore soletta</source>
        <translation>G - Slab thickness</translation>
    </message>
    <message>
        <source>Materiale:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Scalini</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Bordi arrotondati</source>
        <translation>Rounded edges</translation>
    </message>
    <message>
        <source>Numero pedate</source>
        <translation>Number of treads</translation>
    </message>
    <message>
        <source>H - RIvestimento</source>
        <translation>H - Covering</translation>
    </message>
    <message>
        <source>I - Aggetto rivestimento</source>
        <translation>I - Covering overhang</translation>
    </message>
    <message>
        <source>Ringhiera</source>
        <translation>Railing</translation>
    </message>
    <message>
        <source>L - Altezza</source>
        <translation>L - Height</translation>
    </message>
    <message>
        <source>M - Diam. Corrimano</source>
        <translation>M - Handrail diam.</translation>
    </message>
    <message>
        <source>N - Diam. Elem. verticali</source>
        <translation>N - Baluster diam.</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Orientamento:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>Orario</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>Antiorario</source>
        <translation>Counterclockwise</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into object</translation>
    </message>
    <message>
        <source>Errore in inserimento dati. Operazione non eseguita</source>
        <translation>Data entry error. Operation not performed</translation>
    </message>
    <message>
        <source>Aggiungi Spiral Stair</source>
        <translation>Add Spiral Stair</translation>
    </message>
</context>
<context>
    <name>DialogStiramentoParametrico</name>
    <message>
        <source>Parametri Stiramento piano attivo</source>
        <translation>Stretch parameters for the active floor</translation>
    </message>
    <message>
        <source>Sinistra:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>Destra:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Alto:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>Basso</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Simmetrico</source>
        <translation>Symmetric</translation>
    </message>
    <message>
        <source>Muri, Porte e Finestre solo se
Verticale o Orizzontale</source>
        <translation>Walls, doors and windows only if
vertical or horizontal</translation>
    </message>
    <message>
        <source>Oggetti</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Punti Aggancio</source>
        <translation>Snap points</translation>
    </message>
    <message>
        <source>Luci</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Parametri Stiramento Oggetto</source>
        <translation>Object stretch parameters</translation>
    </message>
    <message>
        <source>Parametri Stiramento Piano</source>
        <translation>Floor stretch parameters</translation>
    </message>
</context>
<context>
    <name>DialogStoStampando</name>
    <message>
        <source>Preparazione tavola ...</source>
        <translation>Preparing sheet ...</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
</context>
<context>
    <name>DialogStrati</name>
    <message>
        <source>Strati</source>
        <translation>Material layers</translation>
    </message>
    <message>
        <source>Aggiungi materiale</source>
        <translation>Add material</translation>
    </message>
    <message>
        <source>Cancella materiali selezionati</source>
        <translation>Delete selected materials</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Esporta materiali selezionati</source>
        <translation>Export selected materials</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Importa materiali</source>
        <translation>Import materials</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Retino</source>
        <translation>Hatch</translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Computazione</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Insieme</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Strutturale</source>
        <translation>Structural</translation>
    </message>
    <message>
        <source>Testo</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>nessuno</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Superficie</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>il file è danneggiato o non è un file di strati</source>
        <translation>the file is damaged or is not a layers file</translation>
    </message>
    <message>
        <source>Non ci sono materiali selezionati!</source>
        <translation>No materials selected!</translation>
    </message>
    <message>
        <source>Esporta formato strati</source>
        <translation>Export layers format</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>Unable to write the file %1: %2</translation>
    </message>
    <message>
        <source>Apri File</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Importa strati (*.stra)</source>
        <translation>Import layers (*.stra)</translation>
    </message>
    <message>
        <source>Impossibile importare %1: %2</source>
        <translation>Unable to import %1: %2</translation>
    </message>
    <message>
        <source>Strati default non trovati</source>
        <translation>Default layers not found</translation>
    </message>
    <message>
        <source>Strati default archiviati con successo!</source>
        <translation>Default layers stored successfully!</translation>
    </message>
    <message>
        <source>Errore archiviazione strati!</source>
        <translation>Error storing layers!</translation>
    </message>
</context>
<context>
    <name>DialogStratigrafie</name>
    <message>
        <source>Stratigrafie</source>
        <translation>Layer build-ups</translation>
    </message>
    <message>
        <source>Gestione stratigrafie</source>
        <translation>Layer build-up management</translation>
    </message>
    <message>
        <source>Stratigrafia: </source>
        <translation>Layer build-up: </translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Grafico stratigrafia</source>
        <translation>Build-up diagram</translation>
    </message>
    <message>
        <source>Aggiungi strato: </source>
        <translation>Add layer: </translation>
    </message>
    <message>
        <source>Inserisci il nome della stratigrafia</source>
        <translation>Enter the name of the layer build-up</translation>
    </message>
    <message>
        <source> esiste già. Operazione annullata.</source>
        <translation> already exists. Operation cancelled.</translation>
    </message>
    <message>
        <source>Non ci sono strati</source>
        <translation>There are no layers</translation>
    </message>
    <message>
        <source>Ci sono elementi che usano questa stratigrafia. Questa operazione toglie la stratigrafia da tutti gli elementi che la contengono. Vuoi continuare?</source>
        <translation>Some elements use this layer build-up. This operation removes the build-up from all the elements that contain it. Do you want to continue?</translation>
    </message>
    <message>
        <source>Stratigrafie default non trovate</source>
        <translation>Default layer build-ups not found</translation>
    </message>
    <message>
        <source>Stratigrafie default archiviate con successo!</source>
        <translation>Default layer build-ups stored successfully!</translation>
    </message>
    <message>
        <source>Errore archiviazione stratigrafie!</source>
        <translation>Error storing layer build-ups!</translation>
    </message>
</context>
<context>
    <name>DialogSuper2Dto3D</name>
    <message>
        <source>Super2Dto3D</source>
        <translation>Super2Dto3D</translation>
    </message>
    <message>
        <source>Converte linee, curve e poligoni in un modello 3D</source>
        <translation>Converts lines, curves and polygons into a 3D model</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Spessore convenzionale</source>
        <translation>Nominal thickness</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Sezione</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Orientamento</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Orizzontale</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>verticale</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into object</translation>
    </message>
    <message>
        <source>Rettangolo</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellisse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Errore in inserimento dati. Operazione non eseguita</source>
        <translation>Data entry error. Operation not performed</translation>
    </message>
    <message>
        <source>Elementi selezionati non validi.
Seleziona almeno una linea, una curva o un poligono</source>
        <translation>Invalid selected elements.
Select at least one line, curve or polygon</translation>
    </message>
</context>
<context>
    <name>DialogSuperPipe</name>
    <message>
        <source>SuperPipe</source>
        <translation>SuperPipe</translation>
    </message>
    <message>
        <source>Estrusione di curve, poligoni e linee lungo i bordi di un soaio o di un tetto</source>
        <translation>Extrusion of curves, polygons and lines along the edges of a slab or roof</translation>
    </message>
    <message>
        <source>Sezione generante</source>
        <translation>Profile section</translation>
    </message>
    <message>
        <source>Sempre verticale</source>
        <translation>Always vertical</translation>
    </message>
    <message>
        <source>Sempre perpendicolare al persorso</source>
        <translation>Always perpendicular to the path</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Chiusure terminali</source>
        <translation>End caps</translation>
    </message>
    <message>
        <source>Smussa</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into object</translation>
    </message>
</context>
<context>
    <name>DialogSuperRailing</name>
    <message>
        <source>SuperRailing</source>
        <translation>SuperRailing</translation>
    </message>
    <message>
        <source>Creazione di una ringhiera in base alla lunghezza e all&apos;inclinazione</source>
        <translation>Create a railing based on length and slope</translation>
    </message>
    <message>
        <source>Ringhiera</source>
        <translation>Railing</translation>
    </message>
    <message>
        <source>A-Altezza ringhiera</source>
        <translation>A-Railing height</translation>
    </message>
    <message>
        <source>B-Corrente superiore</source>
        <translation>B-Top rail</translation>
    </message>
    <message>
        <source>C-Corrente inferiore</source>
        <translation>C-Bottom rail</translation>
    </message>
    <message>
        <source>D-Lunghezza</source>
        <translation>D-Length</translation>
    </message>
    <message>
        <source>E-Angolo</source>
        <translation>E-Angle</translation>
    </message>
    <message>
        <source>Elementi</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>F-Interasse verticali</source>
        <translation>F-Vertical element spacing</translation>
    </message>
    <message>
        <source>G-Dimensione verticali</source>
        <translation>G-Vertical element size</translation>
    </message>
    <message>
        <source>H-Interasse inclinati</source>
        <translation>H-Inclined element spacing</translation>
    </message>
    <message>
        <source>I-Dimensione inclinati</source>
        <translation>I-Inclined element size</translation>
    </message>
    <message>
        <source>Corrimano e correnti</source>
        <translation>Handrail and rails</translation>
    </message>
    <message>
        <source>J-Larghezza corrimano</source>
        <translation>J-Handrail width</translation>
    </message>
    <message>
        <source>K-Altezza Corrimano</source>
        <translation>K-Handrail height</translation>
    </message>
    <message>
        <source>L-Larghezza corrente</source>
        <translation>L-Rail width</translation>
    </message>
    <message>
        <source>M-Altezza corrente</source>
        <translation>M-Rail height</translation>
    </message>
    <message>
        <source>Montanti</source>
        <translation>Posts</translation>
    </message>
    <message>
        <source>N-Dimensione</source>
        <translation>N-Size</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Materiali</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Corrimano</source>
        <translation>Handrail</translation>
    </message>
    <message>
        <source>Errore in inserimento dati. Operazione non eseguita</source>
        <translation>Data entry error. Operation not performed</translation>
    </message>
</context>
<context>
    <name>DialogSuperRot</name>
    <message>
        <source>SuperRot</source>
        <translation>SuperRot</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Questa funzione genera un solido di rotazione partendo da una selezione di elementi grafici composti da curve, poligoni e linee. E&apos; necessario che ci sia almeno un elemento selezionato&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This function generates a solid of revolution from a selection of graphic elements made of curves, polygons and lines. At least one element must be selected&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tornitura di curve, poligoni e segmenti selezionati attorno all&apos;origine globale o locale</source>
        <translation>Revolve selected curves, polygons and segments around the global or local origin</translation>
    </message>
    <message>
        <source>Numero parti circonferenza</source>
        <translation>Number of circumference segments</translation>
    </message>
    <message>
        <source>Angolo iniziale</source>
        <translation>Start angle</translation>
    </message>
    <message>
        <source>Angolo finale</source>
        <translation>End angle</translation>
    </message>
    <message>
        <source>Angolo inclinazione</source>
        <translation>Inclination angle</translation>
    </message>
    <message>
        <source>Dislivello</source>
        <translation>Rise</translation>
    </message>
    <message>
        <source>Asse di rotazione</source>
        <translation>Rotation axis</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Smussa</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into object</translation>
    </message>
</context>
<context>
    <name>DialogTabellaRIempimenti</name>
    <message>
        <source>Esporta selezione</source>
        <translation>Export selection</translation>
    </message>
    <message>
        <source>RIempimenti</source>
        <translation>Fills</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Monocolore</source>
        <translation>Solid colour</translation>
    </message>
    <message>
        <source>Immagini</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Tratteggi</source>
        <translation>Hatches</translation>
    </message>
    <message>
        <source>Scalabili</source>
        <translation>Scalable</translation>
    </message>
    <message>
        <source>Tasselli</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>Gradienti</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>scrittura non riuscita</source>
        <translation>write failed</translation>
    </message>
    <message>
        <source>Esporta formato fills</source>
        <translation>Export fills format</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>Unable to write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>DialogTavemCadAbout2</name>
    <message>
        <source>Tavem.Cad</source>
        <translation>Tavem.Cad</translation>
    </message>
    <message>
        <source>Tavem.Cad 26</source>
        <translation>Tavem.Cad 26</translation>
    </message>
    <message>
        <source>BIM progettazione architettonica</source>
        <translation>BIM architectural design</translation>
    </message>
    <message>
        <source>Vers: </source>
        <translation>Ver: </translation>
    </message>
    <message>
        <source>Codice:%1 Versione:%2</source>
        <translation>Code:%1 Version:%2</translation>
    </message>
</context>
<context>
    <name>DialogTavole</name>
    <message>
        <source>Gestione tavole</source>
        <translation>Sheet management</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Nuova tavola</source>
        <translation>New sheet</translation>
    </message>
    <message>
        <source>Duplica tavola</source>
        <translation>Duplicate sheet</translation>
    </message>
    <message>
        <source>Non è stato inserito il nome della nuova tavola</source>
        <translation>No name was entered for the new sheet</translation>
    </message>
    <message>
        <source>La tavola scelta non esiste ancora: conferma con OK prima di duplicarla.</source>
        <translation>The selected sheet does not exist yet: confirm with OK before duplicating it.</translation>
    </message>
</context>
<context>
    <name>DialogTestPicture</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>DialogTexture</name>
    <message>
        <source>Catalogo texture</source>
        <translation>Texture catalog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nessuna Texture</source>
        <translation>No texture</translation>
    </message>
    <message>
        <source>Attenzione!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Cannot load %1.</source>
        <translation>Cannot load %1.</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>Image Viewer</translation>
    </message>
    <message>
        <source>Non posso scrivere immagini nel formato di %1: la texture non è stata aggiunta.</source>
        <translation>Cannot write images in the %1 format: the texture has not been added.</translation>
    </message>
    <message>
        <source>Non posso salvare la texture: %1</source>
        <translation>Cannot save the texture: %1</translation>
    </message>
    <message>
        <source>/Texture</source>
        <translation>/Texture</translation>
    </message>
    <message>
        <source>Apri immaginee</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>Sei sicuto di voler eliminare la texture: %1?</source>
        <translation>Are you sure you want to delete the texture: %1?</translation>
    </message>
    <message>
        <source>Non posso cancellare la texture: %1</source>
        <translation>Cannot delete the texture: %1</translation>
    </message>
</context>
<context>
    <name>DialogTipiLinea</name>
    <message>
        <source>Tipi di linea</source>
        <translation>Line types</translation>
    </message>
    <message>
        <source>Preferiti</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Composizione linea</source>
        <translation>Line pattern</translation>
    </message>
    <message>
        <source>Pieno</source>
        <translation>Dash</translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>&#xa0;-&#xa0;</source>
        <translation>&#xa0;-&#xa0;</translation>
    </message>
    <message>
        <source>La linea continua non è modificabile!</source>
        <translation>The continuous line cannot be modified!</translation>
    </message>
    <message>
        <source>Per la modifica è necessario aver definito almeno un tratteggio!</source>
        <translation>To edit, at least one dash must be defined!</translation>
    </message>
    <message>
        <source>Un nuovo tipo di linea deve contenere almeno un tratteggio!</source>
        <translation>A new line type must contain at least one dash!</translation>
    </message>
</context>
<context>
    <name>DialogTrasla</name>
    <message>
        <source>Valori Traslazione</source>
        <translation>Move values</translation>
    </message>
    <message>
        <source>Traslaz. lungo x:</source>
        <translation>Move along x:</translation>
    </message>
    <message>
        <source>Traslaz. lungo y:</source>
        <translation>Move along y:</translation>
    </message>
    <message>
        <source>Traslaz. lungo z:</source>
        <translation>Move along z:</translation>
    </message>
    <message>
        <source>Modifica Vertici</source>
        <translation>Edit vertices</translation>
    </message>
</context>
<context>
    <name>DialogUnitaMisura</name>
    <message>
        <source>Unità di misura</source>
        <translation>Units of measurement</translation>
    </message>
    <message>
        <source>Unità di misura standard</source>
        <translation>Standard units</translation>
    </message>
    <message>
        <source>Decimali</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>Lunghezza</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>(U.M. Utente)</source>
        <translation>(User unit)</translation>
    </message>
    <message>
        <source>Millimetri (mm)</source>
        <translation>Millimetres (mm)</translation>
    </message>
    <message>
        <source>Centimetri (cm)</source>
        <translation>Centimetres (cm)</translation>
    </message>
    <message>
        <source>Metri (m)</source>
        <translation>Metres (m)</translation>
    </message>
    <message>
        <source>Chilometri (Km)</source>
        <translation>Kilometres (Km)</translation>
    </message>
    <message>
        <source>Pollici decimali (in)</source>
        <translation>Decimal inches (in)</translation>
    </message>
    <message>
        <source>Piedi decimali (ft)</source>
        <translation>Decimal feet (ft)</translation>
    </message>
    <message>
        <source>Piedi/pollici frazionari</source>
        <translation>Fractional feet/inches</translation>
    </message>
    <message>
        <source>xxx</source>
        <translation>xxx</translation>
    </message>
    <message>
        <source>xxx.X</source>
        <translation>xxx.X</translation>
    </message>
    <message>
        <source>xxx.XX</source>
        <translation>xxx.XX</translation>
    </message>
    <message>
        <source>xxx.XXX</source>
        <translation>xxx.XXX</translation>
    </message>
    <message>
        <source>xxx.XXXX</source>
        <translation>xxx.XXXX</translation>
    </message>
    <message>
        <source>Superficie</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Millimetri quadrati (mmq)</source>
        <translation>Square millimetres (mm²)</translation>
    </message>
    <message>
        <source>Centimetri quadrati (cmq)</source>
        <translation>Square centimetres (cm²)</translation>
    </message>
    <message>
        <source>Metri quadrati (mq)</source>
        <translation>Square metres (m²)</translation>
    </message>
    <message>
        <source>Chilometri quadrati (Kmq)</source>
        <translation>Square kilometres (Km²)</translation>
    </message>
    <message>
        <source>Pollici quadrati decim. (sqin)</source>
        <translation>Decimal square inches (sqin)</translation>
    </message>
    <message>
        <source>Piedi quadrati decim. (sqft)</source>
        <translation>Decimal square feet (sqft)</translation>
    </message>
    <message>
        <source>Piedi/pollici quadrati frazionari</source>
        <translation>Fractional square feet/inches</translation>
    </message>
    <message>
        <source>Unità di misura utente</source>
        <translation>User units</translation>
    </message>
    <message>
        <source>Lunghezza U.M. in cm</source>
        <translation>User unit length in cm</translation>
    </message>
    <message>
        <source>Nome U.M. lineare utente</source>
        <translation>User linear unit name</translation>
    </message>
    <message>
        <source>Nome U.M. superficie utente</source>
        <translation>User area unit name</translation>
    </message>
</context>
<context>
    <name>DialogUpdateOptions</name>
    <message>
        <source>Aggiornamento</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Esiste una versione più aggiornata del programma </source>
        <translation>A newer version of the program is available </translation>
    </message>
    <message>
        <source>Versione attuale:</source>
        <translation>Current version:</translation>
    </message>
    <message>
        <source>Versione disponibile:</source>
        <translation>Available version:</translation>
    </message>
    <message>
        <source>Aggiorna subito</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>Non aggiornare</source>
        <translation>Don&apos;t update</translation>
    </message>
    <message>
        <source>Visita il sito</source>
        <translation>Visit the website</translation>
    </message>
    <message>
        <source>Novità</source>
        <translation>What&apos;s new</translation>
    </message>
</context>
<context>
    <name>DialogUsaAsseSez</name>
    <message>
        <source>Direzione sezione</source>
        <translation>Section direction</translation>
    </message>
    <message>
        <source>Sezione</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Verso il basso o sinistra</source>
        <translation>Downward or left</translation>
    </message>
    <message>
        <source>Verso l&apos;alto o destra</source>
        <translation>Upward or right</translation>
    </message>
</context>
<context>
    <name>Dialog_generofilmato</name>
    <message>
        <source>Genera filmato</source>
        <translation>Generate video</translation>
    </message>
    <message>
        <source>Attendi, sto creando il filmato ...</source>
        <translation>Please wait, creating the video ...</translation>
    </message>
</context>
<context>
    <name>EsportaDxfDwg</name>
    <message>
        <source>Il file è stato scritto nella versione %1: la versione %2 non è disponibile.</source>
        <translation>The file was written in version %1: version %2 is not available.</translation>
    </message>
    <message>
        <source>La versione %1 non contiene riempimenti e immagini: omessi %2 riempimenti e %3 immagini.</source>
        <translation>Version %1 does not support hatches and images: %2 hatches and %3 images omitted.</translation>
    </message>
    <message>
        <source>Entità non contenute nella versione %1 e omesse: %2</source>
        <translation>Entities not supported in version %1 and omitted: %2</translation>
    </message>
    <message>
        <source>Formato %1 non supportato: si possono scrivere solo file Dxf.</source>
        <translation>Format %1 not supported: only DXF files can be written.</translation>
    </message>
    <message>
        <source>Salva documento DWG</source>
        <translation>Save DWG document</translation>
    </message>
    <message>
        <source>Salva documento DXF (*.dxf)</source>
        <translation>Save DXF document (*.dxf)</translation>
    </message>
    <message>
        <source>Non posso scrivere il file</source>
        <translation>Cannot write the file</translation>
    </message>
    <message>
        <source>Dxf/Dwg Error:%1</source>
        <translation>Dxf/Dwg Error:%1</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unknown Error</translation>
    </message>
</context>
<context>
    <name>GeminiImageGenerator</name>
    <message>
        <source>l&apos;immagine ricevuta non è leggibile</source>
        <translation>the received image cannot be read</translation>
    </message>
    <message>
        <source>L&apos;indirizzo del servizio di immagini deve usare https: la chiave non è stata inviata</source>
        <translation>The image service address must use https: the key was not sent</translation>
    </message>
    <message>
        <source>Una richiesta al servizio di immagini è già in corso</source>
        <translation>A request to the image service is already in progress</translation>
    </message>
    <message>
        <source>Il servizio di immagini ha risposto con un errore (%1)</source>
        <translation>The image service responded with an error (%1)</translation>
    </message>
    <message>
        <source>Il servizio di immagini non ha risposto entro il tempo massimo</source>
        <translation>The image service did not respond within the time limit</translation>
    </message>
    <message>
        <source>La risposta del servizio di immagini è troppo grande</source>
        <translation>The image service response is too large</translation>
    </message>
    <message>
        <source>La risposta del servizio di immagini non contiene un&apos;immagine</source>
        <translation>The image service response does not contain an image</translation>
    </message>
    <message>
        <source>La risposta del servizio di immagini non contiene un&apos;immagine: %1</source>
        <translation>The image service response does not contain an image: %1</translation>
    </message>
    <message>
        <source>Impossibile scrivere l&apos;immagine ricevuta in %1</source>
        <translation>Unable to write the received image to %1</translation>
    </message>
</context>
<context>
    <name>GraphicsView</name>
    <message>
        <source>Scala 1:%1</source>
        <translation>Scale 1:%1</translation>
    </message>
</context>
<context>
    <name>GraphicsViewVR</name>
    <message>
        <source>Dist.: %1</source>
        <translation>Dist.: %1</translation>
    </message>
    <message>
        <source>Dist.: 0</source>
        <translation>Dist.: 0</translation>
    </message>
</context>
<context>
    <name>IfcExporter</name>
    <message>
        <source>Esporta IFC</source>
        <translation>Export IFC</translation>
    </message>
    <message>
        <source>IFC Error:%1</source>
        <translation>IFC Error:%1</translation>
    </message>
    <message>
        <source>Non posso scrivere il file %1: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>ImportaDxfDwg</name>
    <message>
        <source>Entità non importate (solidi 3D, regioni, proxy): %1</source>
        <translation>Entities not imported (3D solids, regions, proxies): %1</translation>
    </message>
    <message>
        <source>Entità di tipo sconosciuto non importate: %1 (%2)</source>
        <translation>Entities of unknown type not imported: %1 (%2)</translation>
    </message>
    <message>
        <source>Apri documento DXF-DWG-DWF</source>
        <translation>Open DXF-DWG-DWF document</translation>
    </message>
    <message>
        <source>File CAD (*.dxf *.dwg *.dwf);;Tutti i file (*)</source>
        <translation>CAD files (*.dxf *.dwg *.dwf);;All files (*)</translation>
    </message>
    <message>
        <source>Dxf/Dwg Error:%1</source>
        <translation>Dxf/Dwg Error:%1</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unknown Error</translation>
    </message>
</context>
<context>
    <name>LettoreLas</name>
    <message>
        <source>firma &quot;LASF&quot; mancante: non è un file LAS</source>
        <translation>&quot;LASF&quot; signature missing: not a LAS file</translation>
    </message>
    <message>
        <source>intestazione incompleta</source>
        <translation>incomplete header</translation>
    </message>
    <message>
        <source>versione %1.%2 non supportata</source>
        <translation>version %1.%2 not supported</translation>
    </message>
    <message>
        <source>file LAZ compresso, non supportato</source>
        <translation>compressed LAZ file, not supported</translation>
    </message>
    <message>
        <source>formato dei punti %1 sconosciuto</source>
        <translation>unknown point format %1</translation>
    </message>
    <message>
        <source>record di %1 byte, troppo corto per il formato %2</source>
        <translation>%1-byte record, too short for format %2</translation>
    </message>
    <message>
        <source>%L1 punti: troppi (al massimo %L2)</source>
        <translation>%L1 points: too many (at most %L2)</translation>
    </message>
    <message>
        <source>il file annuncia %L1 punti ma ne contiene %L2</source>
        <translation>the file announces %L1 points but holds %L2</translation>
    </message>
    <message>
        <source>il file finisce prima dei suoi punti</source>
        <translation>the file ends before its points</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>assente</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Nuovo Disegno</source>
        <translation>New drawing</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Apri Disegno</source>
        <translation>Open drawing</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Salva Disegno</source>
        <translation>Save drawing</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Salva col nome...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Salva versione 25...</source>
        <translation>Save as version 25...</translation>
    </message>
    <message>
        <source>Save to previosus version 25</source>
        <translation>Save to previous version 25</translation>
    </message>
    <message>
        <source>Importa vecchia versione...</source>
        <translation>Import old version...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Modello 3D in Formato Dwg/Dxf ...</source>
        <translation>3D model in DWG/DXF format ...</translation>
    </message>
    <message>
        <source>Modello 3D Formati vari (Artlantis) ...</source>
        <translation>3D model, various formats (Artlantis) ...</translation>
    </message>
    <message>
        <source>Esporta il modello 3d in formato .obj compatibile con Artlantis</source>
        <translation>Export the 3D model in .obj format compatible with Artlantis</translation>
    </message>
    <message>
        <source>Disegno in formato IFC...</source>
        <translation>Drawing in IFC format...</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Ripristina</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Taglia</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copia negli appunti e cancella</source>
        <translation>Copy to clipboard and delete</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copia la selezione anche per incolla su altri programmi</source>
        <translation>Copy the selection, also for pasting into other programs</translation>
    </message>
    <message>
        <source>Copia disegno</source>
        <translation>Copy drawing</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>Copia gli elementi selezionati per uso interno a Tavem.Cad</source>
        <translation>Copy the selected elements for use within Tavem.Cad</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Sblocca tutto</source>
        <translation>Unlock all</translation>
    </message>
    <message>
        <source>Selezione parametrica</source>
        <translation>Parametric selection</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Seleziona piano attivo</source>
        <translation>Select active floor</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation>Group into object</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>Separa oggetto</source>
        <translation>Ungroup object</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>Salva oggetto...</source>
        <translation>Save object...</translation>
    </message>
    <message>
        <source>Immagine da selezione</source>
        <translation>Image from selection</translation>
    </message>
    <message>
        <source>Immagine da una selezione di elementi</source>
        <translation>Image from a selection of elements</translation>
    </message>
    <message>
        <source>Immagine da Cloud</source>
        <translation>Image from cloud</translation>
    </message>
    <message>
        <source>Immagine da nuvola di punti selezionata</source>
        <translation>Image from selected point cloud</translation>
    </message>
    <message>
        <source>Salva immagine selezionata ...</source>
        <translation>Save selected image ...</translation>
    </message>
    <message>
        <source>Intersezione diagonali</source>
        <translation>Diagonal intersection</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Impostazioni Offset...</source>
        <translation>Offset settings...</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Offset Coordinate</source>
        <translation>Coordinate offset</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Offset Parallelo</source>
        <translation>Parallel offset</translation>
    </message>
    <message>
        <source>Copia proprietà</source>
        <translation>Copy properties</translation>
    </message>
    <message>
        <source>Copia tutte le proprietà di un elemento selezionato e le pone come default per i nuovi elementi</source>
        <translation>Copy all the properties of a selected element and set them as defaults for new elements</translation>
    </message>
    <message>
        <source>Incolla proprietà</source>
        <translation>Paste properties</translation>
    </message>
    <message>
        <source>Incolla alcune proprietà negli elementi selezionati</source>
        <translation>Paste some properties into the selected elements</translation>
    </message>
    <message>
        <source>Acquisisci angolo</source>
        <translation>Pick angle</translation>
    </message>
    <message>
        <source>In cima</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>Sopra</source>
        <translation>Bring forward</translation>
    </message>
    <message>
        <source>Sotto</source>
        <translation>Send backward</translation>
    </message>
    <message>
        <source>In fondo</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>Duplica</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Elabora</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Duplica su altro piano...</source>
        <translation>Duplicate to another floor...</translation>
    </message>
    <message>
        <source>Elabora su altro piano...</source>
        <translation>Transform on another floor...</translation>
    </message>
    <message>
        <source>Scelta Colori ...</source>
        <translation>Colour selection ...</translation>
    </message>
    <message>
        <source>Materiali ...</source>
        <translation>Materials ...</translation>
    </message>
    <message>
        <source>Cambia materiale</source>
        <translation>Replace material</translation>
    </message>
    <message>
        <source>Cambia nel progetto un materiale con un altro</source>
        <translation>Replace one material with another throughout the project</translation>
    </message>
    <message>
        <source>Spessori ...</source>
        <translation>Line weights ...</translation>
    </message>
    <message>
        <source>Tipi di linea ...</source>
        <translation>Line types ...</translation>
    </message>
    <message>
        <source>Riempimenti ...</source>
        <translation>Fills ...</translation>
    </message>
    <message>
        <source>Unità di misura ...</source>
        <translation>Units of measurement ...</translation>
    </message>
    <message>
        <source>Strati ...</source>
        <translation>Material layers ...</translation>
    </message>
    <message>
        <source>Stratigrafie ...</source>
        <translation>Layer build-ups ...</translation>
    </message>
    <message>
        <source>Selezione estesa</source>
        <translation>Extended selection</translation>
    </message>
    <message>
        <source>Selezione di elementi inclusi o intersecati in un elemento selezionato o con una curva tracciata con il mouse</source>
        <translation>Select elements contained in or intersected by a selected element or by a curve drawn with the mouse</translation>
    </message>
    <message>
        <source>Genera luce solare...</source>
        <translation>Generate sunlight...</translation>
    </message>
    <message>
        <source>Animazione sole...</source>
        <translation>Sun animation...</translation>
    </message>
    <message>
        <source>Animazione sole annuale e oraria</source>
        <translation>Yearly and hourly sun animation</translation>
    </message>
    <message>
        <source>Preferenze Tavem.Cad...</source>
        <translation>Tavem.Cad preferences...</translation>
    </message>
    <message>
        <source>Salva ambiente operativo</source>
        <translation>Save workspace</translation>
    </message>
    <message>
        <source>Deformazione assiale</source>
        <translation>Axial deformation</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Centro e raggio</source>
        <translation>Centre and radius</translation>
    </message>
    <message>
        <source>Tre punti</source>
        <translation>Three points</translation>
    </message>
    <message>
        <source>Aperto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Settore</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Ignora</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Lughezza</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Perimetro</source>
        <translation>Perimeter</translation>
    </message>
    <message>
        <source>Una superficie</source>
        <translation>One area</translation>
    </message>
    <message>
        <source>Superficie impronta</source>
        <translation>Footprint area</translation>
    </message>
    <message>
        <source>Superficie superiore</source>
        <translation>Top area</translation>
    </message>
    <message>
        <source>Superficie inferiore</source>
        <translation>Bottom area</translation>
    </message>
    <message>
        <source>Due superfici</source>
        <translation>Two areas</translation>
    </message>
    <message>
        <source>Superficie fianchi</source>
        <translation>Side area</translation>
    </message>
    <message>
        <source>Superficie totale</source>
        <translation>Total area</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Elementi intersecati</source>
        <translation>Intersected elements</translation>
    </message>
    <message>
        <source>Alt+I</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Gli elementi intersecati sono aggiunti alla selezione</source>
        <translation>Intersected elements are added to the selection</translation>
    </message>
    <message>
        <source>Senza maniglie isolate</source>
        <translation>Without isolated grips</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Le maniglie isolate sono escluse dalla selezione</source>
        <translation>Isolated grips are excluded from the selection</translation>
    </message>
    <message>
        <source>Inclusi</source>
        <translation>Included</translation>
    </message>
    <message>
        <source>Modo selezione avanzata degli elementi inclusi</source>
        <translation>Advanced selection mode for included elements</translation>
    </message>
    <message>
        <source>Intersecati</source>
        <translation>Intersected</translation>
    </message>
    <message>
        <source>Modi avanzato selezione elementi intersecati</source>
        <translation>Advanced selection mode for intersected elements</translation>
    </message>
    <message>
        <source>Trasla</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Inverti</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Deforma</source>
        <translation>Deform</translation>
    </message>
    <message>
        <source>Rototrasla</source>
        <translation>Rotate and move</translation>
    </message>
    <message>
        <source>Espandi/Riduci</source>
        <translation>Enlarge/Reduce</translation>
    </message>
    <message>
        <source>Stira Piano Attivo</source>
        <translation>Stretch active floor</translation>
    </message>
    <message>
        <source>Genera Stato Sovrapposto</source>
        <translation>Generate overlay state</translation>
    </message>
    <message>
        <source>Genera computo</source>
        <translation>Generate take-off</translation>
    </message>
    <message>
        <source>Verifica RAI ...</source>
        <translation>RAI check ...</translation>
    </message>
    <message>
        <source>Trasforma in poligono </source>
        <translation>Convert to polygon </translation>
    </message>
    <message>
        <source>Converti mesh in trymesh</source>
        <translation>Convert mesh to trimesh</translation>
    </message>
    <message>
        <source>Converti in segmenti</source>
        <translation>Convert to segments</translation>
    </message>
    <message>
        <source>Separa in facce</source>
        <translation>Separate into faces</translation>
    </message>
    <message>
        <source>Converti geometria in testo</source>
        <translation>Convert geometry to text</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>Aggiungi vertice</source>
        <translation>Add vertex</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Fori</source>
        <translation>Holes</translation>
    </message>
    <message>
        <source>Ritaglia immagine</source>
        <translation>Crop image</translation>
    </message>
    <message>
        <source>Ritaglia un&apos;immagine selezionata al cui interno siano stati disegnati dei poligoni</source>
        <translation>Crop a selected image inside which polygons have been drawn</translation>
    </message>
    <message>
        <source>Ricampiona immagine</source>
        <translation>Resample image</translation>
    </message>
    <message>
        <source>Luminosità - Contrasto</source>
        <translation>Brightness - Contrast</translation>
    </message>
    <message>
        <source>Globale</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Posiziona origine globale</source>
        <translation>Place global origin</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Attiva  origine locale</source>
        <translation>Activate  local origin</translation>
    </message>
    <message>
        <source>Trasla origine</source>
        <translation>Move origin</translation>
    </message>
    <message>
        <source>Trasla origine locale</source>
        <translation>Move local origin</translation>
    </message>
    <message>
        <source>Sinistra</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Centra Oriz.</source>
        <translation>Centre horiz.</translation>
    </message>
    <message>
        <source>Destra</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Centra Vert.</source>
        <translation>Centre vert.</translation>
    </message>
    <message>
        <source>Stira</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Genera muri su selezione</source>
        <translation>Generate walls on selection</translation>
    </message>
    <message>
        <source>Adegua muri sopra falda</source>
        <translation>Fit walls above roof pitch</translation>
    </message>
    <message>
        <source>Adegua muri sotto falda</source>
        <translation>Fit walls below roof pitch</translation>
    </message>
    <message>
        <source>Congiungi e taglia</source>
        <translation>Join and trim</translation>
    </message>
    <message>
        <source>Alt+\</source>
        <translation>Alt+\</translation>
    </message>
    <message>
        <source>Congiungi e elimina</source>
        <translation>Join and delete</translation>
    </message>
    <message>
        <source>Ctrl+\</source>
        <translation>Ctrl+\</translation>
    </message>
    <message>
        <source>Raccorda con arco automatico</source>
        <translation>Fillet with automatic arc</translation>
    </message>
    <message>
        <source>Raccorda con arco e raggio</source>
        <translation>Fillet with arc and radius</translation>
    </message>
    <message>
        <source>Raccorda con parabola</source>
        <translation>Fillet with parabola</translation>
    </message>
    <message>
        <source>Raccordo segmento-arco</source>
        <translation>Segment-arc fillet</translation>
    </message>
    <message>
        <source>Adegua segmenti su allineamento</source>
        <translation>Fit segments to alignment</translation>
    </message>
    <message>
        <source>Genera punto aggancio su baricentro</source>
        <translation>Create snap point at centroid</translation>
    </message>
    <message>
        <source>Converti Attributi aperture in testi</source>
        <translation>Convert opening attributes to texts</translation>
    </message>
    <message>
        <source>Scomponi le quote</source>
        <translation>Explode dimensions</translation>
    </message>
    <message>
        <source>Scompone le quote in testi e segmenti</source>
        <translation>Explodes dimensions into texts and segments</translation>
    </message>
    <message>
        <source>Applica Oggetto</source>
        <translation>Apply object</translation>
    </message>
    <message>
        <source>Stacca infisso</source>
        <translation>Detach fixture</translation>
    </message>
    <message>
        <source>Taglia tutto</source>
        <translation>Trim all</translation>
    </message>
    <message>
        <source>Elementi attivi</source>
        <translation>Active elements</translation>
    </message>
    <message>
        <source>Compattai segmenti coassiali</source>
        <translation>Merge collinear segments</translation>
    </message>
    <message>
        <source>Congiungi segmenti contigui</source>
        <translation>Join adjacent segments</translation>
    </message>
    <message>
        <source>Congiungi spezzate contigue</source>
        <translation>Join adjacent polylines</translation>
    </message>
    <message>
        <source>Congiungi segmenti e spezzate</source>
        <translation>Join segments and polylines</translation>
    </message>
    <message>
        <source>Vista tridimensionale</source>
        <translation>3D view</translation>
    </message>
    <message>
        <source>Rendering avanzato</source>
        <translation>Advanced rendering</translation>
    </message>
    <message>
        <source>Parametri 3D ...</source>
        <translation>3D parameters ...</translation>
    </message>
    <message>
        <source>Animazione ...</source>
        <translation>Animation ...</translation>
    </message>
    <message>
        <source>Animazione e filmati lungo un percorso o attorno ad un punto</source>
        <translation>Animations and videos along a path or around a point</translation>
    </message>
    <message>
        <source>Parametri Piante ...</source>
        <translation>Plan parameters ...</translation>
    </message>
    <message>
        <source>Centra  3D su elemento</source>
        <translation>Centre  3D on element</translation>
    </message>
    <message>
        <source>Centra vista 3D su elemento selezionato</source>
        <translation>Centre 3D view on selected element</translation>
    </message>
    <message>
        <source>Imposta Scala ...</source>
        <translation>Set scale ...</translation>
    </message>
    <message>
        <source>Scala Automatica</source>
        <translation>Automatic scale</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Scala Naturale</source>
        <translation>Natural scale</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Zoom su selezione</source>
        <translation>Zoom to selection</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Zoom area disegno</source>
        <translation>Zoom drawing area</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>Traslazione Disegno</source>
        <translation>Pan drawing</translation>
    </message>
    <message>
        <source>Traslazione Disegno con il mouse</source>
        <translation>Pan the drawing with the mouse</translation>
    </message>
    <message>
        <source>Solo piano attivo</source>
        <translation>Active floor only</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Visibile solo il piano attivo</source>
        <translation>Only the active floor is visible</translation>
    </message>
    <message>
        <source>Mouse con assi</source>
        <translation>Cursor with axes</translation>
    </message>
    <message>
        <source>Mostra mouse con assi</source>
        <translation>Show cursor with axes</translation>
    </message>
    <message>
        <source>Asse muri</source>
        <translation>Wall axis</translation>
    </message>
    <message>
        <source>Minimizza</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Piccola</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Posizione standard iniziale</source>
        <translation>Initial standard position</translation>
    </message>
    <message>
        <source>Posizione standard di base iniziale</source>
        <translation>Initial standard base position</translation>
    </message>
    <message>
        <source>Area disegno</source>
        <translation>Drawing area</translation>
    </message>
    <message>
        <source>Traccia l&apos;area del disegno</source>
        <translation>Trace the drawing area</translation>
    </message>
    <message>
        <source>Piani ...</source>
        <translation>Floors ...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Piano successivo</source>
        <translation>Next floor</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Piano precedente</source>
        <translation>Previous floor</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Salva piano attivo</source>
        <translation>Save active floor</translation>
    </message>
    <message>
        <source>Apri piano...</source>
        <translation>Open floor...</translation>
    </message>
    <message>
        <source>Immagine ...</source>
        <translation>Image ...</translation>
    </message>
    <message>
        <source>Esporta il piano attivo come immagine</source>
        <translation>Export the active floor as an image</translation>
    </message>
    <message>
        <source>Dxf/Dwg/Dwf ...</source>
        <translation>Dxf/Dwg/Dwf ...</translation>
    </message>
    <message>
        <source>Per DOCFA ...</source>
        <translation>For DOCFA ...</translation>
    </message>
    <message>
        <source>PDF ...</source>
        <translation>PDF ...</translation>
    </message>
    <message>
        <source>Importa PDF come immagine</source>
        <translation>Import PDF as image</translation>
    </message>
    <message>
        <source>Converti PDF ...</source>
        <translation>Convert PDF ...</translation>
    </message>
    <message>
        <source>Converti file PDF in elementi di Tavem.Cad</source>
        <translation>Convert PDF files into Tavem.Cad elements</translation>
    </message>
    <message>
        <source>IFC ...</source>
        <translation>IFC ...</translation>
    </message>
    <message>
        <source>Modello 3D ...</source>
        <translation>3D model ...</translation>
    </message>
    <message>
        <source>XYZ ...</source>
        <translation>XYZ ...</translation>
    </message>
    <message>
        <source>File ASCII di coordinate X, Y, Z</source>
        <translation>ASCII file of X, Y, Z coordinates</translation>
    </message>
    <message>
        <source>Nuvola di Punti ...</source>
        <translation>Point cloud ...</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Insieme</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Archi</source>
        <translation>Arcs</translation>
    </message>
    <message>
        <source>Cerchi</source>
        <translation>Circles</translation>
    </message>
    <message>
        <source>Cilindro</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Cono</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Finestre</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Immagini</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Markers</translation>
    </message>
    <message>
        <source>Marker e punti di attacco</source>
        <translation>Markers and attachment points</translation>
    </message>
    <message>
        <source>Mesh e TriMesh</source>
        <translation>Meshes and TriMeshes</translation>
    </message>
    <message>
        <source>Muri</source>
        <translation>Walls</translation>
    </message>
    <message>
        <source>Parallelepipedo</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Piramide</source>
        <translation>Pyramid</translation>
    </message>
    <message>
        <source>Porte</source>
        <translation>Doors</translation>
    </message>
    <message>
        <source>Quote automatiche</source>
        <translation>Automatic dimensions</translation>
    </message>
    <message>
        <source>Rettangoli</source>
        <translation>Rectangles</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Stairs</translation>
    </message>
    <message>
        <source>Segmenti</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Solai</source>
        <translation>Slabs</translation>
    </message>
    <message>
        <source>Spezzate</source>
        <translation>Polylines</translation>
    </message>
    <message>
        <source>Testi</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Tetti</source>
        <translation>Roofs</translation>
    </message>
    <message>
        <source>Nuvole di punti</source>
        <translation>Point clouds</translation>
    </message>
    <message>
        <source>DWG-DXF-PDF</source>
        <translation>DWG-DXF-PDF</translation>
    </message>
    <message>
        <source>Strumento misura</source>
        <translation>Measuring tool</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Esegui Secchiello</source>
        <translation>Bucket fill</translation>
    </message>
    <message>
        <source>Riempie un&apos;area on un retino</source>
        <translation>Fills an area with a hatch</translation>
    </message>
    <message>
        <source>Preferenze secchiello</source>
        <translation>Bucket fill preferences</translation>
    </message>
    <message>
        <source>Oggetti</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Apri oggetto</source>
        <translation>Open object</translation>
    </message>
    <message>
        <source>SuperRot</source>
        <translation>SuperRot</translation>
    </message>
    <message>
        <source>SuperPipe</source>
        <translation>SuperPipe</translation>
    </message>
    <message>
        <source>Super2Dto3D</source>
        <translation>Super2Dto3D</translation>
    </message>
    <message>
        <source>FloorAndRoof</source>
        <translation>FloorAndRoof</translation>
    </message>
    <message>
        <source>SpiralStair</source>
        <translation>SpiralStair</translation>
    </message>
    <message>
        <source>RoofTiles</source>
        <translation>RoofTiles</translation>
    </message>
    <message>
        <source>Estrusione</source>
        <translation>Extrusion</translation>
    </message>
    <message>
        <source>Geolento</source>
        <translation>Geolento</translation>
    </message>
    <message>
        <source>Mappe da satellite in scala</source>
        <translation>Scaled satellite maps</translation>
    </message>
    <message>
        <source>Nubilodir</source>
        <translation>Nubilodir</translation>
    </message>
    <message>
        <source>SuperRailing</source>
        <translation>SuperRailing</translation>
    </message>
    <message>
        <source>ObjRot</source>
        <translation>ObjRot</translation>
    </message>
    <message>
        <source>Cloud-isoispe</source>
        <translation>Cloud-isoispe</translation>
    </message>
    <message>
        <source>Genera isoipse da una nuvola di punti</source>
        <translation>Generate contour lines from a point cloud</translation>
    </message>
    <message>
        <source>Superficie da Cloud</source>
        <translation>Surface from cloud</translation>
    </message>
    <message>
        <source>Crea una superficie partendo da una nuvola di punti</source>
        <translation>Create a surface from a point cloud</translation>
    </message>
    <message>
        <source>Guida Tavem.Cad</source>
        <translation>Tavem.Cad help</translation>
    </message>
    <message>
        <source>Tavem.Cad</source>
        <translation>Tavem.Cad</translation>
    </message>
    <message>
        <source>Aggiornamento veloce</source>
        <translation>Quick update</translation>
    </message>
    <message>
        <source>Esempi</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Qt...</source>
        <translation>Qt...</translation>
    </message>
    <message>
        <source>Ricarica preferenze da Disco</source>
        <translation>Reload preferences from disk</translation>
    </message>
    <message>
        <source>Restore geometry</source>
        <translation>Restore geometry</translation>
    </message>
    <message>
        <source>Informazioni disegno 2</source>
        <translation>Drawing information 2</translation>
    </message>
    <message>
        <source>Test ingombro</source>
        <translation>Bounding box test</translation>
    </message>
    <message>
        <source>Prova action</source>
        <translation>Test action</translation>
    </message>
    <message>
        <source>Mostra pos</source>
        <translation>Show pos</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Show Pgre3D boxes</source>
        <translation>Show Pgre3D boxes</translation>
    </message>
    <message>
        <source>Abilita tutti gli elementi</source>
        <translation>Enable all elements</translation>
    </message>
    <message>
        <source>SetMinimumRendedSize_1</source>
        <translation>SetMinimumRendedSize_1</translation>
    </message>
    <message>
        <source>Lista processi</source>
        <translation>Process list</translation>
    </message>
    <message>
        <source>Estrai poligoni</source>
        <translation>Extract polygons</translation>
    </message>
    <message>
        <source>Massimizza</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Empty GC</source>
        <translation>Empty GC</translation>
    </message>
    <message>
        <source>Test Server</source>
        <translation>Test Server</translation>
    </message>
    <message>
        <source>Raster+vettoriale</source>
        <translation>Raster+vector</translation>
    </message>
    <message>
        <source>Trasforma immagine prospettica</source>
        <translation>Transform perspective image</translation>
    </message>
    <message>
        <source>Prova AI</source>
        <translation>Test AI</translation>
    </message>
    <message>
        <source>Test AI Image</source>
        <translation>Test AI Image</translation>
    </message>
    <message>
        <source>Chiave AI</source>
        <translation>AI key</translation>
    </message>
    <message>
        <source>Elabora Immagine AI</source>
        <translation>Process AI image</translation>
    </message>
    <message>
        <source>Zoom Finestra</source>
        <translation>Zoom window</translation>
    </message>
    <message>
        <source>FitAll</source>
        <translation>FitAll</translation>
    </message>
    <message>
        <source>Scala automatica</source>
        <translation>Automatic scale</translation>
    </message>
    <message>
        <source>ZoomPiu</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>ZoomMeno</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>mostraAssi</source>
        <translation>Show axes</translation>
    </message>
    <message>
        <source>Mostra Assi cartesiani</source>
        <translation>Show Cartesian axes</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Aggancio alla griglia</source>
        <translation>Snap to grid</translation>
    </message>
    <message>
        <source>Aggancia</source>
        <translation>Snap</translation>
    </message>
    <message>
        <source>Intersezione coppia di elementi</source>
        <translation>Intersection of a pair of elements</translation>
    </message>
    <message>
        <source>Compatta segmenti</source>
        <translation>Merge segments</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Centra qui</source>
        <translation>Centre here</translation>
    </message>
    <message>
        <source>Centra il disegno nel click del mouse</source>
        <translation>Centre the drawing at the mouse click</translation>
    </message>
    <message>
        <source>Seleziona inclusi</source>
        <translation>Select included</translation>
    </message>
    <message>
        <source>Seleziona intersecati</source>
        <translation>Select intersected</translation>
    </message>
    <message>
        <source>Selezione avanzata elementi intersecati</source>
        <translation>Advanced selection of intersected elements</translation>
    </message>
    <message>
        <source>Congiungi e taglia elimina spezzoni</source>
        <translation>Join and trim, delete leftover pieces</translation>
    </message>
    <message>
        <source>Raccordo circolare</source>
        <translation>Circular fillet</translation>
    </message>
    <message>
        <source>Raccordo circolare con raggio dato</source>
        <translation>Circular fillet with given radius</translation>
    </message>
    <message>
        <source>Stiramento parametrico</source>
        <translation>Parametric stretch</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Adegua i segmenti su allineamento</source>
        <translation>Fit the segments to alignment</translation>
    </message>
    <message>
        <source>Suddivisione con punti aggancio</source>
        <translation>Divide with snap points</translation>
    </message>
    <message>
        <source>Suddividi in porzioni</source>
        <translation>Divide into parts</translation>
    </message>
    <message>
        <source>Riempie con poligoni o solai</source>
        <translation>Fills with polygons or slabs</translation>
    </message>
    <message>
        <source>Congiungi linee e spezzate</source>
        <translation>Join lines and polylines</translation>
    </message>
    <message>
        <source>unisci</source>
        <translation>join</translation>
    </message>
    <message>
        <source>Taglia elementi sottostanti</source>
        <translation>Trim underlying elements</translation>
    </message>
    <message>
        <source>Ritaglia</source>
        <translation>Clip</translation>
    </message>
    <message>
        <source>Muri sotto falda</source>
        <translation>Walls below roof pitch</translation>
    </message>
    <message>
        <source>Muri sopra falda</source>
        <translation>Walls above roof pitch</translation>
    </message>
    <message>
        <source>Gestione nuvola di punti</source>
        <translation>Point cloud management</translation>
    </message>
    <message>
        <source>Crea immagine da cloud</source>
        <translation>Create image from cloud</translation>
    </message>
    <message>
        <source>Raggruppa selezione in oggetto</source>
        <translation>Group selection into object</translation>
    </message>
    <message>
        <source>Separa oggetti selezionati</source>
        <translation>Ungroup selected objects</translation>
    </message>
    <message>
        <source>Archivio</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Apri recenti</source>
        <translation>Open recent</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Sposta</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Elabora con offset</source>
        <translation>Transform with offset</translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Tracciamento curve</source>
        <translation>Curve drawing</translation>
    </message>
    <message>
        <source>Tracciamento</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Tipo di arco</source>
        <translation>Arc type</translation>
    </message>
    <message>
        <source>Tipo di computazione</source>
        <translation>Take-off type</translation>
    </message>
    <message>
        <source>Rettangolo di selezione</source>
        <translation>Selection rectangle</translation>
    </message>
    <message>
        <source>Tipo selezione estesa</source>
        <translation>Extended selection type</translation>
    </message>
    <message>
        <source>Fissa Origine</source>
        <translation>Set origin</translation>
    </message>
    <message>
        <source>Trasla Origine</source>
        <translation>Move origin</translation>
    </message>
    <message>
        <source>Allinea</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>Intero Disegno</source>
        <translation>Entire drawing</translation>
    </message>
    <message>
        <source>Generazioni automatiche</source>
        <translation>Automatic generation</translation>
    </message>
    <message>
        <source>Compatta-Congiungi</source>
        <translation>Merge-Join</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Piani</source>
        <translation>Floors</translation>
    </message>
    <message>
        <source>Esporta piano attivo</source>
        <translation>Export active floor</translation>
    </message>
    <message>
        <source>Importa</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Modella</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Aiuto</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>(Selezione)</source>
        <translation>(Selection)</translation>
    </message>
    <message>
        <source>Altri parametri</source>
        <translation>Other parameters</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Tracc.:</source>
        <translation>Draw:</translation>
    </message>
    <message>
        <source>Centrato</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Spessore bordi:</source>
        <translation>Edge weight:</translation>
    </message>
    <message>
        <source>Sottile</source>
        <translation>Thin</translation>
    </message>
    <message>
        <source>Spessore:</source>
        <translation>Thickness:</translation>
    </message>
    <message>
        <source>Lunghezza e angolo</source>
        <translation>Length and angle</translation>
    </message>
    <message>
        <source>Estremo 1</source>
        <translation>End 1</translation>
    </message>
    <message>
        <source>Estremo 2</source>
        <translation>End 2</translation>
    </message>
    <message>
        <source>Entrambi</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Stratigrafia</source>
        <translation>Layer build-up</translation>
    </message>
    <message>
        <source>Interno a destra</source>
        <translation>Inside on right</translation>
    </message>
    <message>
        <source>Interno a sinistra</source>
        <translation>Inside on left</translation>
    </message>
    <message>
        <source>Altezza:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Quota sul piano:</source>
        <translation>Elevation above floor:</translation>
    </message>
    <message>
        <source>Dist . Max aggancio:</source>
        <translation>Max snap dist.:</translation>
    </message>
    <message>
        <source>Dist. Max intersezione:</source>
        <translation>Max intersection dist.:</translation>
    </message>
    <message>
        <source>Forza Fusione</source>
        <translation>Force merge</translation>
    </message>
    <message>
        <source>Visibile</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Se selezionato copia sull&apos;estremo 2 i valori modificati neòl&apos;estremo 1</source>
        <translation>If checked, copies the values changed at end 1 to end 2</translation>
    </message>
    <message>
        <source>Copia su estr. 2</source>
        <translation>Copy to end 2</translation>
    </message>
    <message>
        <source>Materiali</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Modo Selezione</source>
        <translation>Selection mode</translation>
    </message>
    <message>
        <source>Modo Disegno</source>
        <translation>Drawing mode</translation>
    </message>
    <message>
        <source>Poligoni, curve, solai e tetti</source>
        <translation>Polygons, curves, slabs and roofs</translation>
    </message>
    <message>
        <source>Cerchi, ellissi, cilindri, e coni </source>
        <translation>Circles, ellipses, cylinders and cones </translation>
    </message>
    <message>
        <source>Archi o Settori</source>
        <translation>Arcs or sectors</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Rettangoli,  parallelepipedi e piramidi</source>
        <translation>Rectangles, boxes and pyramids</translation>
    </message>
    <message>
        <source>Introduzione marker e punti di attacco</source>
        <translation>Insert markers and attachment points</translation>
    </message>
    <message>
        <source>porte e finestre</source>
        <translation>doors and windows</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Mesh</translation>
    </message>
    <message>
        <source>Camera 3D</source>
        <translation>3D camera</translation>
    </message>
    <message>
        <source>Luci</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Gestione importazioni DWG, DXF e PDF</source>
        <translation>DWG, DXF and PDF import management</translation>
    </message>
    <message>
        <source>DWG</source>
        <translation>DWG</translation>
    </message>
    <message>
        <source>Nuvola di punti</source>
        <translation>Point cloud</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Piano inferiore</source>
        <translation>Floor below</translation>
    </message>
    <message>
        <source>Piano corrente</source>
        <translation>Current floor</translation>
    </message>
    <message>
        <source>Piano superiore</source>
        <translation>Floor above</translation>
    </message>
    <message>
        <source>Piano 1</source>
        <translation>Floor 1</translation>
    </message>
    <message>
        <source>Introduzione in linea</source>
        <translation>Insert in line</translation>
    </message>
    <message>
        <source>Introduzione in un rettangolo</source>
        <translation>Insert in a rectangle</translation>
    </message>
    <message>
        <source>Tracciamento orizzontale o verticale</source>
        <translation>Horizontal or vertical drawing</translation>
    </message>
    <message>
        <source>Tracciamento libero</source>
        <translation>Free drawing</translation>
    </message>
    <message>
        <source>Tracciamento come tecnigrafo</source>
        <translation>Drafting machine drawing</translation>
    </message>
    <message>
        <source>Cerchio con raggio</source>
        <translation>Circle with radius</translation>
    </message>
    <message>
        <source>Cerchio per tre punti</source>
        <translation>Circle through three points</translation>
    </message>
    <message>
        <source>Ellisse con raggio</source>
        <translation>Ellipse with radius</translation>
    </message>
    <message>
        <source>Ellisse incluso in rettangolo</source>
        <translation>Ellipse inscribed in rectangle</translation>
    </message>
    <message>
        <source>Rettangolo dal centro</source>
        <translation>Rectangle from centre</translation>
    </message>
    <message>
        <source>Rettangolo per diagonale</source>
        <translation>Rectangle by diagonal</translation>
    </message>
    <message>
        <source>Arco per tre punti</source>
        <translation>Arc through three points</translation>
    </message>
    <message>
        <source>Arco con raggio</source>
        <translation>Arc with radius</translation>
    </message>
    <message>
        <source>Quote automatiche orizzontali o verticali</source>
        <translation>Automatic horizontal or vertical dimensions</translation>
    </message>
    <message>
        <source>Quote orizzontali</source>
        <translation>Horizontal dimensions</translation>
    </message>
    <message>
        <source>Quote verticali</source>
        <translation>Vertical dimensions</translation>
    </message>
    <message>
        <source>Quote in base al tecnigrafo</source>
        <translation>Dimensions along the drafting machine angle</translation>
    </message>
    <message>
        <source>Quote parallele punti estremi</source>
        <translation>Aligned dimensions between end points</translation>
    </message>
    <message>
        <source>Poligono per punti</source>
        <translation>Polygon by points</translation>
    </message>
    <message>
        <source>Mano libera</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>Tetto a padiglione</source>
        <translation>Hip roof</translation>
    </message>
    <message>
        <source>Disegna diagonale</source>
        <translation>Draw diagonal</translation>
    </message>
    <message>
        <source>Larghezza variabile</source>
        <translation>Variable width</translation>
    </message>
    <message>
        <source>Larghezza fissa</source>
        <translation>Fixed width</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Trimesh</source>
        <translation>Trimesh</translation>
    </message>
    <message>
        <source>Inserimento manuale</source>
        <translation>Manual insertion</translation>
    </message>
    <message>
        <source>Inserimento distanza fissa dal primo estremo del muro</source>
        <translation>Insert at a fixed distance from the first end of the wall</translation>
    </message>
    <message>
        <source>Inserimento larghezza fissa</source>
        <translation>Insert with fixed width</translation>
    </message>
    <message>
        <source>Inserimento distanza estremo muro e larghezza fissa</source>
        <translation>Insert at a distance from the wall end with fixed width</translation>
    </message>
    <message>
        <source>Inserimento centrato sul muro</source>
        <translation>Insert centred on the wall</translation>
    </message>
    <message>
        <source>Inserimento centrato sul muro e larghezza fissa</source>
        <translation>Insert centred on the wall with fixed width</translation>
    </message>
    <message>
        <source>singolo</source>
        <translation>single</translation>
    </message>
    <message>
        <source>singola</source>
        <translation>single</translation>
    </message>
    <message>
        <source>selezione</source>
        <translation>selection</translation>
    </message>
    <message>
        <source>italian/</source>
        <translation>italian/</translation>
    </message>
    <message>
        <source>Nero</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blu</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Ciano</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Giallo scuro</source>
        <translation>Dark yellow</translation>
    </message>
    <message>
        <source>Arancione</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Grigio chiaro</source>
        <translation>Light grey</translation>
    </message>
    <message>
        <source>Grigio</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Grigio Scuro</source>
        <translation>Dark grey</translation>
    </message>
    <message>
        <source>Trasparente</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Buenos Aires</source>
        <translation>Buenos Aires</translation>
    </message>
    <message>
        <source>Città del Capo</source>
        <translation>Città del Capo</translation>
    </message>
    <message>
        <source>Firenze</source>
        <translation>Firenze</translation>
    </message>
    <message>
        <source>Londra</source>
        <translation>Londra</translation>
    </message>
    <message>
        <source>Kinshasa</source>
        <translation>Kinshasa</translation>
    </message>
    <message>
        <source>Madrid</source>
        <translation>Madrid</translation>
    </message>
    <message>
        <source>Milano</source>
        <translation>Milano</translation>
    </message>
    <message>
        <source>New York</source>
        <translation>New York</translation>
    </message>
    <message>
        <source>Parigi</source>
        <translation>Parigi</translation>
    </message>
    <message>
        <source>Pechino</source>
        <translation>Pechino</translation>
    </message>
    <message>
        <source>Roma</source>
        <translation>Roma</translation>
    </message>
    <message>
        <source>Sydney</source>
        <translation>Sydney</translation>
    </message>
    <message>
        <source>Tokyo</source>
        <translation>Tokyo</translation>
    </message>
    <message>
        <source>Washington</source>
        <translation>Washington</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>Quota </source>
        <translation>Elevation </translation>
    </message>
    <message>
        <source>Selezione: Nessuna</source>
        <translation>Selection: none</translation>
    </message>
    <message>
        <source>/Esempi</source>
        <translation>/Esempi</translation>
    </message>
    <message>
        <source>/Texture</source>
        <translation>/Texture</translation>
    </message>
    <message>
        <source>/Librerie</source>
        <translation>/Librerie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Senza Nome</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Il documento %1 e&apos; stato modificato.</source>
        <translation>The document %1 has been modified.</translation>
    </message>
    <message>
        <source>Vuoi salvarlo?</source>
        <translation>Do you want to save it?</translation>
    </message>
    <message>
        <source>Impossibile avviare una nuova sessione di Tavem.Cad.</source>
        <translation>Unable to start a new Tavem.Cad session.</translation>
    </message>
    <message>
        <source>Impossibile avviare una nuova sessione di Tavem.Cad per %1.</source>
        <translation>Unable to start a new Tavem.Cad session for %1.</translation>
    </message>
    <message>
        <source>Apri File</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>File Tavem.Cad tvmc (*.tvmc)</source>
        <translation>Tavem.Cad tvmc file (*.tvmc)</translation>
    </message>
    <message>
        <source>Salva il documento</source>
        <translation>Save the document</translation>
    </message>
    <message>
        <source>File TavemCad (*.tvmc)</source>
        <translation>TavemCad file (*.tvmc)</translation>
    </message>
    <message>
        <source>Il documento %1 non esiste più</source>
        <translation>The document %1 no longer exists</translation>
    </message>
    <message>
        <source>Annulla </source>
        <translation>Undo </translation>
    </message>
    <message>
        <source>Ripeti </source>
        <translation>Redo </translation>
    </message>
    <message>
        <source>Overlay Layer</source>
        <translation>Overlay Layer</translation>
    </message>
    <message>
        <source>Piano %1</source>
        <translation>Floor %1</translation>
    </message>
    <message>
        <source>File Piano Tavem.Cad tvml (*.tvml)</source>
        <translation>Tavem.Cad tvml floor file (*.tvml)</translation>
    </message>
    <message>
        <source>Salva il piano</source>
        <translation>Save the floor</translation>
    </message>
    <message>
        <source>File piano TavemCad (*.tvml)</source>
        <translation>TavemCad floor file (*.tvml)</translation>
    </message>
    <message>
        <source>Oggetto di libreria (*.tvmo)</source>
        <translation>Library object (*.tvmo)</translation>
    </message>
    <message>
        <source>Non ci sono elementi selezionati</source>
        <translation>No elements selected</translation>
    </message>
    <message>
        <source>Errore nel salvare l&apos;oggetto di libreria</source>
        <translation>Error saving the library object</translation>
    </message>
    <message>
        <source>Salva oggetto</source>
        <translation>Save object</translation>
    </message>
    <message>
        <source>File oggetto libreria(*.tvmo)</source>
        <translation>Library object file(*.tvmo)</translation>
    </message>
    <message>
        <source>Impossibile salvare l&apos;ambiente operativo in %1</source>
        <translation>Unable to save the workspace to %1</translation>
    </message>
    <message>
        <source>Nessuna stratigrafia caricata!</source>
        <translation>No layer build-up loaded!</translation>
    </message>
    <message>
        <source>Continua</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Punti</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>tratteggio 1</source>
        <translation>hatch 1</translation>
    </message>
    <message>
        <source>tratteggio 2</source>
        <translation>hatch 2</translation>
    </message>
    <message>
        <source>tratteggio 3</source>
        <translation>hatch 3</translation>
    </message>
    <message>
        <source>tratteggio 4</source>
        <translation>hatch 4</translation>
    </message>
    <message>
        <source>tratteggio 5</source>
        <translation>hatch 5</translation>
    </message>
    <message>
        <source>tratto punto</source>
        <translation>dash dot</translation>
    </message>
    <message>
        <source>tratto due punti</source>
        <translation>dash dot dot</translation>
    </message>
    <message>
        <source>Selezione</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Stira piano Attivo...</source>
        <translation>Stretch active floor...</translation>
    </message>
    <message>
        <source>Stira Rettangolo Selezionato...</source>
        <translation>Stretch selected rectangle...</translation>
    </message>
    <message>
        <source>Segmento</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Oggetto</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Stira Oggetto...</source>
        <translation>Stretch object...</translation>
    </message>
    <message>
        <source>Poligono</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Solaio</source>
        <translation>Slab</translation>
    </message>
    <message>
        <source>Tetto</source>
        <translation>Roof</translation>
    </message>
    <message>
        <source>ovale</source>
        <translation>oval</translation>
    </message>
    <message>
        <source>cilindro</source>
        <translation>cylinder</translation>
    </message>
    <message>
        <source>cono</source>
        <translation>cone</translation>
    </message>
    <message>
        <source>arco</source>
        <translation>arc</translation>
    </message>
    <message>
        <source>settore</source>
        <translation>sector</translation>
    </message>
    <message>
        <source>immagine</source>
        <translation>image</translation>
    </message>
    <message>
        <source>quota</source>
        <translation>dimension</translation>
    </message>
    <message>
        <source>Testo</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Stira Testo Selezionata...</source>
        <translation>Stretch selected text...</translation>
    </message>
    <message>
        <source>Trasla testo...</source>
        <translation>Move text...</translation>
    </message>
    <message>
        <source>Espandi/Riduci testo</source>
        <translation>Expand/shrink text</translation>
    </message>
    <message>
        <source>Scala</source>
        <translation>Stair</translation>
    </message>
    <message>
        <source>Stira Scala Selezionata...</source>
        <translation>Stretch selected stair...</translation>
    </message>
    <message>
        <source>Rettangolo</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>parallelepipedo</source>
        <translation>box</translation>
    </message>
    <message>
        <source>piramide</source>
        <translation>pyramid</translation>
    </message>
    <message>
        <source>Stira Mesh Selezionata...</source>
        <translation>Stretch selected mesh...</translation>
    </message>
    <message>
        <source>muro</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>punto</source>
        <translation>point</translation>
    </message>
    <message>
        <source>Stira punto Selezionata...</source>
        <translation>Stretch selected point...</translation>
    </message>
    <message>
        <source>luce</source>
        <translation>light</translation>
    </message>
    <message>
        <source>Stira luce Selezionata...</source>
        <translation>Stretch selected light...</translation>
    </message>
    <message>
        <source>DWGDXF</source>
        <translation>DWGDXF</translation>
    </message>
    <message>
        <source>Stira DWGDXF Selezionata...</source>
        <translation>Stretch selected DWGDXF...</translation>
    </message>
    <message>
        <source>piano Attivo</source>
        <translation>active floor</translation>
    </message>
    <message>
        <source>Trasla %1...</source>
        <translation>Move %1...</translation>
    </message>
    <message>
        <source>Ruota %1...</source>
        <translation>Rotate %1...</translation>
    </message>
    <message>
        <source>Inverti %1...</source>
        <translation>Flip %1...</translation>
    </message>
    <message>
        <source>Deforma %1...</source>
        <translation>Deform %1...</translation>
    </message>
    <message>
        <source>Rototrasla %1...</source>
        <translation>Rotate and move %1...</translation>
    </message>
    <message>
        <source>Elabora %1</source>
        <translation>Process %1</translation>
    </message>
    <message>
        <source>Duplica %1</source>
        <translation>Duplicate %1</translation>
    </message>
    <message>
        <source>Espandi/Riduci %1</source>
        <translation>Expand/shrink %1</translation>
    </message>
    <message>
        <source>Selezione: oggetto</source>
        <translation>Selection: object</translation>
    </message>
    <message>
        <source>Selezione: linea</source>
        <translation>Selection: line</translation>
    </message>
    <message>
        <source>Selezione: Linea</source>
        <translation>Selection: Line</translation>
    </message>
    <message>
        <source>Selezione: poligono/solaio</source>
        <translation>Selection: polygon/slab</translation>
    </message>
    <message>
        <source>Selezione: arco</source>
        <translation>Selection: arc</translation>
    </message>
    <message>
        <source>Selezione: ovale</source>
        <translation>Selection: oval</translation>
    </message>
    <message>
        <source>Selezione: immagine</source>
        <translation>Selection: image</translation>
    </message>
    <message>
        <source>Selezione: testo</source>
        <translation>Selection: text</translation>
    </message>
    <message>
        <source>Selezione: quota</source>
        <translation>Selection: dimension</translation>
    </message>
    <message>
        <source>Selezione: rettangolo</source>
        <translation>Selection: rectangle</translation>
    </message>
    <message>
        <source>Selezione: scala</source>
        <translation>Selection: stair</translation>
    </message>
    <message>
        <source>Selezione: mesh</source>
        <translation>Selection: mesh</translation>
    </message>
    <message>
        <source>Selezione: muro</source>
        <translation>Selection: wall</translation>
    </message>
    <message>
        <source>Selezione: apertura</source>
        <translation>Selection: opening</translation>
    </message>
    <message>
        <source>Selezione: luce</source>
        <translation>Selection: light</translation>
    </message>
    <message>
        <source>DWG-DXF</source>
        <translation>DWG-DXF</translation>
    </message>
    <message>
        <source>Selezione: punto</source>
        <translation>Selection: point</translation>
    </message>
    <message>
        <source>Selezione: Cloud</source>
        <translation>Selection: Cloud</translation>
    </message>
    <message>
        <source>Selezione: nessuna</source>
        <translation>Selection: none</translation>
    </message>
    <message>
        <source>Selezione: multipla</source>
        <translation>Selection: multiple</translation>
    </message>
    <message>
        <source>Selezione: arco/linea</source>
        <translation>Selection: arc/line</translation>
    </message>
    <message>
        <source>Selezione: due linee. </source>
        <translation>Selection: two lines. </translation>
    </message>
    <message>
        <source>Selezione: due muri. </source>
        <translation>Selection: two walls. </translation>
    </message>
    <message>
        <source>Seleziona un&apos;immagine</source>
        <translation>Select an image</translation>
    </message>
    <message>
        <source>Non è stato inserito il testo</source>
        <translation>No text was entered</translation>
    </message>
    <message>
        <source>Impossibile leggere l&apos;immagine ricevuta</source>
        <translation>Unable to read the received image</translation>
    </message>
    <message>
        <source>Seleziona una luce direzionale</source>
        <translation>Select a directional light</translation>
    </message>
    <message>
        <source>La luce non è direzionale. Seleziona una luce direzionale</source>
        <translation>The light is not directional. Select a directional light</translation>
    </message>
    <message>
        <source>Lunghezza</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Superfiie fianchi</source>
        <translation>Side surface</translation>
    </message>
    <message>
        <source>Muro Standard/ IfcWallStandardCasel</source>
        <translation>Standard wall/ IfcWallStandardCase</translation>
    </message>
    <message>
        <source>Solaio/ IfcSlab</source>
        <translation>Slab/ IfcSlab</translation>
    </message>
    <message>
        <source>Tetto/IfcRoof</source>
        <translation>Roof/IfcRoof</translation>
    </message>
    <message>
        <source>Scala/IfcStair</source>
        <translation>Stair/IfcStair</translation>
    </message>
    <message>
        <source>Porta/IfcDoor</source>
        <translation>Door/IfcDoor</translation>
    </message>
    <message>
        <source>Finestra/ IfcWindow</source>
        <translation>Window/ IfcWindow</translation>
    </message>
    <message>
        <source>Colonna/ IfcColumn</source>
        <translation>Column/ IfcColumn</translation>
    </message>
    <message>
        <source>Trave/IfcBeam</source>
        <translation>Beam/IfcBeam</translation>
    </message>
    <message>
        <source>Rivestimento/ IfcCovering</source>
        <translation>Covering/ IfcCovering</translation>
    </message>
    <message>
        <source>Pavimento / IfcFooting</source>
        <translation>Floor / IfcFooting</translation>
    </message>
    <message>
        <source>Palo/ IfcPile</source>
        <translation>Pile/ IfcPile</translation>
    </message>
    <message>
        <source>Rampa / IfcRamp</source>
        <translation>Ramp / IfcRamp</translation>
    </message>
    <message>
        <source>Lampada / IfcLightFixture</source>
        <translation>Lamp / IfcLightFixture</translation>
    </message>
    <message>
        <source>Vetrata/ IfcCurtainWall</source>
        <translation>Curtain wall/ IfcCurtainWall</translation>
    </message>
    <message>
        <source>Componente Intermedio Edificio / IfcBuildingElementProxy</source>
        <translation>Building element proxy / IfcBuildingElementProxy</translation>
    </message>
    <message>
        <source>Terminale-flusso/ IfcFlowTerminal</source>
        <translation>Flow terminal/ IfcFlowTerminal</translation>
    </message>
    <message>
        <source>Mobile-arredo/ IfcFurnishingElement</source>
        <translation>Furniture/ IfcFurnishingElement</translation>
    </message>
    <message>
        <source>Griglia / IfcGrid</source>
        <translation>Grid / IfcGrid</translation>
    </message>
    <message>
        <source>Membro/ IfcMember</source>
        <translation>Member/ IfcMember</translation>
    </message>
    <message>
        <source>Ringhiera/ IfcRailing</source>
        <translation>Railing/ IfcRailing</translation>
    </message>
    <message>
        <source>Sanitario/ IfcSanitaryTerminalType</source>
        <translation>Sanitary fixture/ IfcSanitaryTerminalType</translation>
    </message>
    <message>
        <source>Lotto/ IfcSite</source>
        <translation>Site/ IfcSite</translation>
    </message>
    <message>
        <source>Vano/ IfcSpace</source>
        <translation>Space/ IfcSpace</translation>
    </message>
    <message>
        <source>Stufa/ IfcSpaceHeaterType</source>
        <translation>Space heater/ IfcSpaceHeaterType</translation>
    </message>
    <message>
        <source>Muro/ IfcWall</source>
        <translation>Wall/ IfcWall</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Altro</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Classe IFC</source>
        <translation>IFC class</translation>
    </message>
    <message>
        <source>Invisibile in stampa</source>
        <translation>Invisible in print</translation>
    </message>
    <message>
        <source>Manuale</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Distanza Fissa</source>
        <translation>Fixed distance</translation>
    </message>
    <message>
        <source>Distanza e larghezza</source>
        <translation>Distance and width</translation>
    </message>
    <message>
        <source>Larghezza</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Centrato + larghezza</source>
        <translation>Centred + width</translation>
    </message>
    <message>
        <source>Centrato + distanza</source>
        <translation>Centred + distance</translation>
    </message>
    <message>
        <source>Senza mazzette</source>
        <translation>No reveals</translation>
    </message>
    <message>
        <source>Mazzette rette</source>
        <translation>Straight reveals</translation>
    </message>
    <message>
        <source>Mazzette Oblique</source>
        <translation>Splayed reveals</translation>
    </message>
    <message>
        <source>Nicchia retta</source>
        <translation>Straight recess</translation>
    </message>
    <message>
        <source>Nicchia obliqua</source>
        <translation>Splayed recess</translation>
    </message>
    <message>
        <source>Invisibile</source>
        <translation>Invisible</translation>
    </message>
    <message>
        <source>Rettangolare</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Arco semicircolare</source>
        <translation>Semicircular arch</translation>
    </message>
    <message>
        <source>Centro ribassato</source>
        <translation>Depressed centre</translation>
    </message>
    <message>
        <source>Arco Ribassato</source>
        <translation>Segmental arch</translation>
    </message>
    <message>
        <source>Circolare</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Ovale</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>Openings:</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>Finestra</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Soglia-davanzale:</source>
        <translation>Threshold/sill:</translation>
    </message>
    <message>
        <source>Inserimento</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <source>Distanza</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Tipo(in pianta):</source>
        <translation>Type (in plan):</translation>
    </message>
    <message>
        <source>Semplificate</source>
        <translation>Simplified</translation>
    </message>
    <message>
        <source>Mazzette:</source>
        <translation>Reveals:</translation>
    </message>
    <message>
        <source>Inverti est/int</source>
        <translation>Flip ext/int</translation>
    </message>
    <message>
        <source>Inverte l&apos;esterno e l&apos;interno delle aperture selezionate</source>
        <translation>Swaps the exterior and interior of the selected openings</translation>
    </message>
    <message>
        <source>Geometria (modello 3D)</source>
        <translation>Geometry (3D model)</translation>
    </message>
    <message>
        <source>Freccia:</source>
        <translation>Arrow:</translation>
    </message>
    <message>
        <source>Parametrico</source>
        <translation>Parametric</translation>
    </message>
    <message>
        <source>Introduce un infisso in modo parametrico</source>
        <translation>Inserts a fixture parametrically</translation>
    </message>
    <message>
        <source>Applica infisso</source>
        <translation>Apply fixture</translation>
    </message>
    <message>
        <source>Applica infissi. Adatta un oggetto all&apos;apertura</source>
        <translation>Apply fixtures. Fits an object to the opening</translation>
    </message>
    <message>
        <source>Vetro</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Visibilità del vetro</source>
        <translation>Glass visibility</translation>
    </message>
    <message>
        <source>Visibile  </source>
        <translation>Visible  </translation>
    </message>
    <message>
        <source>Materiale del vetro o di un pannello</source>
        <translation>Material of the glass or of a panel</translation>
    </message>
    <message>
        <source>Infisso</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Materiale del telaio dell&apos;infisso&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Material of the fixture frame&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Arco aperto</source>
        <translation>Open arc</translation>
    </message>
    <message>
        <source>Settore di cerchio</source>
        <translation>Circle sector</translation>
    </message>
    <message>
        <source>Dati</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Raggio</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Angolo iniziale</source>
        <translation>Start angle</translation>
    </message>
    <message>
        <source>Angolo finale</source>
        <translation>End angle</translation>
    </message>
    <message>
        <source>Bordo visibile</source>
        <translation>Visible border</translation>
    </message>
    <message>
        <source>Sfondo opaco</source>
        <translation>Opaque background</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Visione in pianta</source>
        <translation>Plan view</translation>
    </message>
    <message>
        <source>Vedi la camera</source>
        <translation>Show the camera</translation>
    </message>
    <message>
        <source>Vedi punto di vista e punto osservato</source>
        <translation>Show viewpoint and target point</translation>
    </message>
    <message>
        <source>Punto di vista</source>
        <translation>Viewpoint</translation>
    </message>
    <message>
        <source>Punto osservato</source>
        <translation>Target point</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>base</source>
        <translation>base</translation>
    </message>
    <message>
        <source>lunghezza</source>
        <translation>length</translation>
    </message>
    <message>
        <source>altezza</source>
        <translation>height</translation>
    </message>
    <message>
        <source>Distanza di taglio</source>
        <translation>Clipping distance</translation>
    </message>
    <message>
        <source>Distanza minima</source>
        <translation>Minimum distance</translation>
    </message>
    <message>
        <source>Distanza massima</source>
        <translation>Maximum distance</translation>
    </message>
    <message>
        <source>Geometria</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Prospettiva</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Assonometria</source>
        <translation>Axonometric</translation>
    </message>
    <message>
        <source>Angolo di campo</source>
        <translation>Field of view angle</translation>
    </message>
    <message>
        <source>Ampiezza di campo</source>
        <translation>Field of view width</translation>
    </message>
    <message>
        <source>Colore di sfondo</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Vettoriale</source>
        <translation>Vector</translation>
    </message>
    <message>
        <source>Gestione viste</source>
        <translation>View manager</translation>
    </message>
    <message>
        <source>Nome vista</source>
        <translation>View name</translation>
    </message>
    <message>
        <source>Luce Ambiente</source>
        <translation>Ambient light</translation>
    </message>
    <message>
        <source>Cerchio</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Raggi</source>
        <translation>Radii</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Collegati</source>
        <translation>Linked</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Smussa</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Numero di punti: </source>
        <translation>Number of points: </translation>
    </message>
    <message>
        <source>Numero di punti:</source>
        <translation>Number of points:</translation>
    </message>
    <message>
        <source>Visibile in 3D</source>
        <translation>Visible in 3D</translation>
    </message>
    <message>
        <source>Vedi sopra</source>
        <translation>Show above</translation>
    </message>
    <message>
        <source>Mostra i punti sopra il piano di sezione</source>
        <translation>Shows the points above the section plane</translation>
    </message>
    <message>
        <source>Vedi sotto</source>
        <translation>Show below</translation>
    </message>
    <message>
        <source>Mostra i punti sotto il piano di sezione</source>
        <translation>Shows the points below the section plane</translation>
    </message>
    <message>
        <source>Rotazioni</source>
        <translation>Rotations</translation>
    </message>
    <message>
        <source>Ruota attorno all&apos;asse X</source>
        <translation>Rotate about the X axis</translation>
    </message>
    <message>
        <source>Ruota attorno all&apos;asse Y</source>
        <translation>Rotate about the Y axis</translation>
    </message>
    <message>
        <source>Ruota attorno all&apos;asse Z</source>
        <translation>Rotate about the Z axis</translation>
    </message>
    <message>
        <source>Quota della nuvola di punti</source>
        <translation>Point cloud elevation</translation>
    </message>
    <message>
        <source>Quota sezione</source>
        <translation>Section elevation</translation>
    </message>
    <message>
        <source>Quota di sezionamento</source>
        <translation>Section cut elevation</translation>
    </message>
    <message>
        <source>Sul piano</source>
        <translation>On the floor</translation>
    </message>
    <message>
        <source>Assoluta</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>Spessore sezione</source>
        <translation>Section thickness</translation>
    </message>
    <message>
        <source>Spessore dei punti per la sezione</source>
        <translation>Thickness of the points for the section</translation>
    </message>
    <message>
        <source>Vedi sezione</source>
        <translation>Show section</translation>
    </message>
    <message>
        <source>Colore in 3D</source>
        <translation>Colour in 3D</translation>
    </message>
    <message>
        <source>Colore del piano di sezionamento in 3D</source>
        <translation>Colour of the section plane in 3D</translation>
    </message>
    <message>
        <source>Colore in pianta</source>
        <translation>Colour in plan</translation>
    </message>
    <message>
        <source>Colore della sezione in pianta</source>
        <translation>Colour of the section in plan</translation>
    </message>
    <message>
        <source>Dimensione punti</source>
        <translation>Point size</translation>
    </message>
    <message>
        <source>Visibilità</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>Piano attuale</source>
        <translation>Current floor</translation>
    </message>
    <message>
        <source>Genera</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Crea un oggetto con i punti della sezione</source>
        <translation>Creates an object from the section points</translation>
    </message>
    <message>
        <source>Genera poligoni dalla nuvola selezionata</source>
        <translation>Generate polygons from the selected cloud</translation>
    </message>
    <message>
        <source>Genera un&apos;immagine dalla nuvola selezionata</source>
        <translation>Generate an image from the selected cloud</translation>
    </message>
    <message>
        <source>\</source>
        <translation>\</translation>
    </message>
    <message>
        <source>Gruppi  Cloud</source>
        <translation>Cloud groups</translation>
    </message>
    <message>
        <source>Gestione gruppi  nuvole di punti</source>
        <translation>Point cloud group manager</translation>
    </message>
    <message>
        <source>Vis</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Gruppo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Tutti visibili</source>
        <translation>All visible</translation>
    </message>
    <message>
        <source>Tutti invisibili</source>
        <translation>All invisible</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Unisci gruppi selezionai</source>
        <translation>Merge selected groups</translation>
    </message>
    <message>
        <source>Unisce i gruppi selezionati in un nuovo gruppo. L&apos;operazione non è annullabile</source>
        <translation>Merges the selected groups into a new group. The operation cannot be undone</translation>
    </message>
    <message>
        <source>Nuova nuvola di punti</source>
        <translation>New point cloud</translation>
    </message>
    <message>
        <source>Cancella gruppi selezionati</source>
        <translation>Delete selected groups</translation>
    </message>
    <message>
        <source>Cancella definitivamente i gruppi selezionati. L&apos;operazione non è annullabile</source>
        <translation>Permanently deletes the selected groups. The operation cannot be undone</translation>
    </message>
    <message>
        <source>Abilita la visualizzazione nella vista 3d</source>
        <translation>Enable display in the 3D view</translation>
    </message>
    <message>
        <source>Gestione layer</source>
        <translation>Layer manager</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Separa</source>
        <translation>Separate</translation>
    </message>
    <message>
        <source>Piani diversi</source>
        <translation>Different floors</translation>
    </message>
    <message>
        <source>Attributi elementi</source>
        <translation>Element attributes</translation>
    </message>
    <message>
        <source>Colore delle linee</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Colori preferiti</source>
        <translation>Favourite colours</translation>
    </message>
    <message>
        <source>Tipo di linea</source>
        <translation>Line type</translation>
    </message>
    <message>
        <source>Spessore delle linee</source>
        <translation>Line weight</translation>
    </message>
    <message>
        <source>Linee</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Colore delle aree</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>Scelta del riempimento</source>
        <translation>Fill selection</translation>
    </message>
    <message>
        <source>Riempimenti</source>
        <translation>Fills</translation>
    </message>
    <message>
        <source>Aree</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>Menù dei materiali</source>
        <translation>Materials menu</translation>
    </message>
    <message>
        <source>Tabella dei materiali</source>
        <translation>Materials table</translation>
    </message>
    <message>
        <source>Nessuna texture</source>
        <translation>No texture</translation>
    </message>
    <message>
        <source>Dimensioni</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Risoluzione dpi</source>
        <translation>Resolution dpi</translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>COlore della trasparenza</source>
        <translation>Transparency colour</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Tolleranza</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Tolleranza del colore rispetto a quello scelto</source>
        <translation>Colour tolerance relative to the chosen colour</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>Crea trasparenza</source>
        <translation>Create transparency</translation>
    </message>
    <message>
        <source>Ricampiona</source>
        <translation>Resample</translation>
    </message>
    <message>
        <source>Modifica luminosità e contrasto dell&apos;immagine selezionata</source>
        <translation>Edit brightness and contrast of the selected image</translation>
    </message>
    <message>
        <source>Abilita modifica X</source>
        <translation>Enable X editing</translation>
    </message>
    <message>
        <source>Abilita modifica Y</source>
        <translation>Enable Y editing</translation>
    </message>
    <message>
        <source>Abilita modifica Z</source>
        <translation>Enable Z editing</translation>
    </message>
    <message>
        <source>Coordinata X</source>
        <translation>X coordinate</translation>
    </message>
    <message>
        <source>Coordinata Y</source>
        <translation>Y coordinate</translation>
    </message>
    <message>
        <source>Coordinata Z</source>
        <translation>Z coordinate</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Conferma modifica coordinate</source>
        <translation>Confirm coordinate changes</translation>
    </message>
    <message>
        <source>dX</source>
        <translation>dX</translation>
    </message>
    <message>
        <source>Modifica differenza X</source>
        <translation>Edit X difference</translation>
    </message>
    <message>
        <source>dY</source>
        <translation>dY</translation>
    </message>
    <message>
        <source>Modifica differenza Y</source>
        <translation>Edit Y difference</translation>
    </message>
    <message>
        <source>dZ</source>
        <translation>dZ</translation>
    </message>
    <message>
        <source>Modifica differenza Z</source>
        <translation>Edit Z difference</translation>
    </message>
    <message>
        <source>Differenza X</source>
        <translation>X difference</translation>
    </message>
    <message>
        <source>Differenza Y</source>
        <translation>Y difference</translation>
    </message>
    <message>
        <source>Differenza Z</source>
        <translation>Z difference</translation>
    </message>
    <message>
        <source>Conferema misure inserite</source>
        <translation>Confirm entered measurements</translation>
    </message>
    <message>
        <source>Lungh.</source>
        <translation>Len.</translation>
    </message>
    <message>
        <source>Ang.</source>
        <translation>Ang.</translation>
    </message>
    <message>
        <source>Conferma lunghezza e angolo</source>
        <translation>Confirm length and angle</translation>
    </message>
    <message>
        <source>Assolute</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>Coordinate assolute</source>
        <translation>Absolute coordinates</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>Coordinate relative</source>
        <translation>Relative coordinates</translation>
    </message>
    <message>
        <source>Polari</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>Distanza e angolo</source>
        <translation>Distance and angle</translation>
    </message>
    <message>
        <source>Aggancio sui vertici</source>
        <translation>Snap to vertices</translation>
    </message>
    <message>
        <source>Aggancio su assi e bordi</source>
        <translation>Snap to axes and edges</translation>
    </message>
    <message>
        <source>Aggancio su centro</source>
        <translation>Snap to centre</translation>
    </message>
    <message>
        <source>Aggancio su intersezioni</source>
        <translation>Snap to intersections</translation>
    </message>
    <message>
        <source>Aggancio su griglia</source>
        <translation>Snap to grid</translation>
    </message>
    <message>
        <source>Aggancio tangente</source>
        <translation>Tangent snap</translation>
    </message>
    <message>
        <source>Orto</source>
        <translation>Ortho</translation>
    </message>
    <message>
        <source>Trova ortigonalità su partenza</source>
        <translation>Find perpendicular from start</translation>
    </message>
    <message>
        <source>Paral</source>
        <translation>Paral</translation>
    </message>
    <message>
        <source>Trova parallelismo</source>
        <translation>Find parallel</translation>
    </message>
    <message>
        <source>Aggancio ortogonale a linee e bordi</source>
        <translation>Perpendicular snap to lines and edges</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Ruota 90 antiorario</source>
        <translation>Rotate 90 counterclockwise</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Ruota 90 orario</source>
        <translation>Rotate 90 clockwise</translation>
    </message>
    <message>
        <source>&lt;|&gt;</source>
        <translation>&lt;|&gt;</translation>
    </message>
    <message>
        <source>Inverti orizzontale</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Inverti verticale</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>Sblocca gli elementi selezionati</source>
        <translation>Unlock the selected elements</translation>
    </message>
    <message>
        <source>Blocca gli elementi selezionati</source>
        <translation>Lock the selected elements</translation>
    </message>
    <message>
        <source>Inserimento e modifiche misure</source>
        <translation>Measurement input and editing</translation>
    </message>
    <message>
        <source>Trasparenza degli elementi</source>
        <translation>Element transparency</translation>
    </message>
    <message>
        <source>Angolo di tracciamento</source>
        <translation>Tracking angle</translation>
    </message>
    <message>
        <source>Rotazione elementi selezionati</source>
        <translation>Rotation of selected elements</translation>
    </message>
    <message>
        <source>Puntiforme</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Direzionale</source>
        <translation>Directional</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Accesa</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Intensità</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Posizione</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>Direzione della luce</source>
        <translation>Light direction</translation>
    </message>
    <message>
        <source>Direzione</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Orizzontale</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Angolo della luce spot</source>
        <translation>Spotlight angle</translation>
    </message>
    <message>
        <source>Angoli spot</source>
        <translation>Spot angles</translation>
    </message>
    <message>
        <source>Interno</source>
        <translation>Inner</translation>
    </message>
    <message>
        <source>Esterno</source>
        <translation>Outer</translation>
    </message>
    <message>
        <source>Attenuazione</source>
        <translation>Attenuation</translation>
    </message>
    <message>
        <source>Costante</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Lineare</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Quadratica</source>
        <translation>Quadratic</translation>
    </message>
    <message>
        <source>Luce solare</source>
        <translation>Sunlight</translation>
    </message>
    <message>
        <source>Crea luce</source>
        <translation>Create light</translation>
    </message>
    <message>
        <source>Animazione</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Bordi visibili</source>
        <translation>Visible edges</translation>
    </message>
    <message>
        <source>Reticolo visibile</source>
        <translation>Visible wireframe</translation>
    </message>
    <message>
        <source>Smussa bordi</source>
        <translation>Smooth edges</translation>
    </message>
    <message>
        <source>Tipo di mappatura</source>
        <translation>Mapping type</translation>
    </message>
    <message>
        <source>Lungo Z</source>
        <translation>Along Z</translation>
    </message>
    <message>
        <source>Lungo X</source>
        <translation>Along X</translation>
    </message>
    <message>
        <source>Lungo Y</source>
        <translation>Along Y</translation>
    </message>
    <message>
        <source>Numero colonne</source>
        <translation>Number of columns</translation>
    </message>
    <message>
        <source>Numero righe</source>
        <translation>Number of rows</translation>
    </message>
    <message>
        <source>Pendenza</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Proporzione</source>
        <translation>Proportion</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>New Item</translation>
    </message>
    <message>
        <source>Modifica materiale</source>
        <translation>Edit material</translation>
    </message>
    <message>
        <source>Chiuso</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Poligono chiuso</source>
        <translation>Closed polygon</translation>
    </message>
    <message>
        <source>Poligono aperto</source>
        <translation>Open polygon</translation>
    </message>
    <message>
        <source>Arrotondamento</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>Arrotonda</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>DOCFA</source>
        <translation>DOCFA</translation>
    </message>
    <message>
        <source>Visualizza poligoni</source>
        <translation>Show polygons</translation>
    </message>
    <message>
        <source>Tipologia</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Assente</source>
        <translation>None</translation>
    </message>
    <message>
        <source>A1-Vani principali</source>
        <translation>A1-Main rooms</translation>
    </message>
    <message>
        <source>A2-Vani accessori diretti</source>
        <translation>A2-Direct ancillary rooms</translation>
    </message>
    <message>
        <source>B -Vani acessori Indiretti comunicanti</source>
        <translation>B-Indirect ancillary rooms, connected</translation>
    </message>
    <message>
        <source>C-Vani Acessori Indiretti NON comunicanti</source>
        <translation>C-Indirect ancillary rooms, NOT connected</translation>
    </message>
    <message>
        <source>D-Balconi, terrazzi o simili comunicanti</source>
        <translation>D-Balconies, terraces or similar, connected</translation>
    </message>
    <message>
        <source>E-Balconi, terrazzi o simili NON comunicanti</source>
        <translation>E-Balconies, terraces or similar, NOT connected</translation>
    </message>
    <message>
        <source>F-Aree scoperte o assimilabili</source>
        <translation>F-Open areas or similar</translation>
    </message>
    <message>
        <source>G-Superfici non rilevanti ai fini catastali </source>
        <translation>G-Areas not relevant for cadastral purposes </translation>
    </message>
    <message>
        <source>Scorri</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Fianchi</source>
        <translation>Sides</translation>
    </message>
    <message>
        <source>Sratigrafia</source>
        <translation>Layer build-up</translation>
    </message>
    <message>
        <source>Complanarità</source>
        <translation>Coplanarity</translation>
    </message>
    <message>
        <source>Numero vertici:</source>
        <translation>Number of vertices:</translation>
    </message>
    <message>
        <source>Rigenera misure</source>
        <translation>Regenerate measurements</translation>
    </message>
    <message>
        <source>Asterisco</source>
        <translation>Asterisk</translation>
    </message>
    <message>
        <source>Triangolo</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Quadrato</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Croce</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Attacco</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Quota solaio</source>
        <translation>Slab elevation</translation>
    </message>
    <message>
        <source>Simbolo</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Mostra altezza</source>
        <translation>Show height</translation>
    </message>
    <message>
        <source>Carattere</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>nomecarattere</source>
        <translation>nomecarattere</translation>
    </message>
    <message>
        <source>size</source>
        <translation>size</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Dimensione marker</source>
        <translation>Marker size</translation>
    </message>
    <message>
        <source>Distanza testo</source>
        <translation>Text distance</translation>
    </message>
    <message>
        <source>Fondo opaco</source>
        <translation>Opaque background</translation>
    </message>
    <message>
        <source>A1-Vani principali </source>
        <translation>A1-Main rooms </translation>
    </message>
    <message>
        <source>B-Vani accessori indiretti comunicanti</source>
        <translation>B-Indirect ancillary rooms, connected</translation>
    </message>
    <message>
        <source>C-Vani accessori indiretti NON comunicanti</source>
        <translation>C-Indirect ancillary rooms, NOT connected</translation>
    </message>
    <message>
        <source>D-Balconi, terrazzi e simili comunicanti</source>
        <translation>D-Balconies, terraces and similar, connected</translation>
    </message>
    <message>
        <source>E-Balconi, terrazzi e simili NON comunicanti</source>
        <translation>E-Balconies, terraces and similar, NOT connected</translation>
    </message>
    <message>
        <source>G-Superfici non rilevanti ai fini catastali</source>
        <translation>G-Areas not relevant for cadastral purposes</translation>
    </message>
    <message>
        <source>Materiali non ancora disponibili</source>
        <translation>Materials not yet available</translation>
    </message>
    <message>
        <source>Quota iniziale</source>
        <translation>Starting elevation</translation>
    </message>
    <message>
        <source>Pedata</source>
        <translation>Tread</translation>
    </message>
    <message>
        <source>Numero pedate</source>
        <translation>Number of treads</translation>
    </message>
    <message>
        <source>Pedate visibili</source>
        <translation>Visible treads</translation>
    </message>
    <message>
        <source>Dislivello</source>
        <translation>Height difference</translation>
    </message>
    <message>
        <source>Alzata</source>
        <translation>Riser</translation>
    </message>
    <message>
        <source>Spessore soletta</source>
        <translation>Waist thickness</translation>
    </message>
    <message>
        <source>Pianerottolo iniz.</source>
        <translation>Start landing</translation>
    </message>
    <message>
        <source>Pianerottolo fine</source>
        <translation>End landing</translation>
    </message>
    <message>
        <source>Senza ventaglio</source>
        <translation>No winders</translation>
    </message>
    <message>
        <source>Ventaglio a sinistra</source>
        <translation>Winders on the left</translation>
    </message>
    <message>
        <source>Ventaglio a destra</source>
        <translation>Winders on the right</translation>
    </message>
    <message>
        <source>Mostra freccia</source>
        <translation>Show arrow</translation>
    </message>
    <message>
        <source>Spessore pedate</source>
        <translation>Tread thickness</translation>
    </message>
    <message>
        <source>Aggetto pedate</source>
        <translation>Tread nosing</translation>
    </message>
    <message>
        <source>Mostra struttura</source>
        <translation>Show structure</translation>
    </message>
    <message>
        <source>Pedate</source>
        <translation>Treads</translation>
    </message>
    <message>
        <source>Alzate</source>
        <translation>Risers</translation>
    </message>
    <message>
        <source>Faccia inferiore</source>
        <translation>Bottom face</translation>
    </message>
    <message>
        <source>Viste 3D</source>
        <translation>3D views</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Terminatore</source>
        <translation>Terminator</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Stili</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>Grassetto</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italico</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Sottolineato</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Barrato</source>
        <translation>Strikethrough</translation>
    </message>
    <message>
        <source>Sfondo</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Allineamento</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Obliquo</source>
        <translation>Oblique</translation>
    </message>
    <message>
        <source>Extra Light</source>
        <translation>Extra Light</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Medio</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Semi-grassetto</source>
        <translation>Semi-bold</translation>
    </message>
    <message>
        <source>Grassetto-extra</source>
        <translation>Extra-bold</translation>
    </message>
    <message>
        <source>Ultra condensato</source>
        <translation>Ultra condensed</translation>
    </message>
    <message>
        <source>Extra condensato</source>
        <translation>Extra condensed</translation>
    </message>
    <message>
        <source>Condensato</source>
        <translation>Condensed</translation>
    </message>
    <message>
        <source>Semi condensato</source>
        <translation>Semi condensed</translation>
    </message>
    <message>
        <source>Semi espanso</source>
        <translation>Semi expanded</translation>
    </message>
    <message>
        <source>Espanso</source>
        <translation>Expanded</translation>
    </message>
    <message>
        <source>Extra espanso</source>
        <translation>Extra expanded</translation>
    </message>
    <message>
        <source>Ultra espanso</source>
        <translation>Ultra expanded</translation>
    </message>
    <message>
        <source>Modifica dimensioni</source>
        <translation>Edit dimensions</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Wireframe</translation>
    </message>
    <message>
        <source>Facce nascoste</source>
        <translation>Hidden faces</translation>
    </message>
    <message>
        <source>Facce unificate</source>
        <translation>Merged faces</translation>
    </message>
    <message>
        <source>Sez/Prosp.</source>
        <translation>Sect./Elev.</translation>
    </message>
    <message>
        <source>Solo Sez.</source>
        <translation>Sect. only</translation>
    </message>
    <message>
        <source>Ibrida</source>
        <translation>Hybrid</translation>
    </message>
    <message>
        <source>VIste predefinite</source>
        <translation>Predefined views</translation>
    </message>
    <message>
        <source>Tipo di rendering</source>
        <translation>Rendering type</translation>
    </message>
    <message>
        <source>Angolo o ampiezza di campo</source>
        <translation>Field of view angle or width</translation>
    </message>
    <message>
        <source>Piano di sezionamento</source>
        <translation>Section plane</translation>
    </message>
    <message>
        <source>Ruota camera attorno a punto osservato</source>
        <translation>Orbit camera around target point</translation>
    </message>
    <message>
        <source>Copia immagine sul piano corrente</source>
        <translation>Copy image to the current floor</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salva l&apos;immagne</source>
        <translation>Save the image</translation>
    </message>
    <message>
        <source>CM</source>
        <translation>CM</translation>
    </message>
    <message>
        <source>Cambia un materiale con un altro in tutto il progetto</source>
        <translation>Replace one material with another throughout the project</translation>
    </message>
    <message>
        <source>Rigenera il modello 3D</source>
        <translation>Regenerate the 3D model</translation>
    </message>
    <message>
        <source>Apre la finestra del rendering avanzato</source>
        <translation>Opens the advanced rendering window</translation>
    </message>
    <message>
        <source>Seleziona elementi 3D</source>
        <translation>Select 3D elements</translation>
    </message>
    <message>
        <source>Orbitale</source>
        <translation>Orbit</translation>
    </message>
    <message>
        <source>Tipo di navigazione orbitale attorno al modello</source>
        <translation>Orbit navigation around the model</translation>
    </message>
    <message>
        <source>Soggettiva</source>
        <translation>First person</translation>
    </message>
    <message>
        <source>Tipo di navigazione soggettiva all&apos;interno del progetto</source>
        <translation>First-person navigation inside the project</translation>
    </message>
    <message>
        <source>Tipo di rendering vettoriale</source>
        <translation>Vector rendering type</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Genera rendering vettoriale</source>
        <translation>Generate vector rendering</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Sezione con linea selezionata</source>
        <translation>Section with the selected line</translation>
    </message>
    <message>
        <source>Scelta tra sezione e sezione e prospetto</source>
        <translation>Choose between section and section with elevation</translation>
    </message>
    <message>
        <source>Copia sul piano attuale il disegno vettoriale o ibrido</source>
        <translation>Copy the vector or hybrid drawing to the current floor</translation>
    </message>
    <message>
        <source>Opzioni </source>
        <translation>Options </translation>
    </message>
    <message>
        <source>Esporta immagine</source>
        <translation>Export image</translation>
    </message>
    <message>
        <source>Piani nel modello 3d verranno disabilitati!</source>
        <translation>Floors in the 3D model will be disabled!</translation>
    </message>
    <message>
        <source>Apri vecchio documento</source>
        <translation>Open old document</translation>
    </message>
    <message>
        <source>Tutti i file (*);;Tavem.Cad (*.mtvm)</source>
        <translation>All files (*);;Tavem.Cad (*.mtvm)</translation>
    </message>
    <message>
        <source>Il documento </source>
        <translation>The document </translation>
    </message>
    <message>
        <source> e&apos; stato modificato.</source>
        <translation> has been modified.</translation>
    </message>
    <message>
        <source>Creazione tabella colori preferiti in base ai materiali?</source>
        <translation>Create the favourite colours table from the materials?</translation>
    </message>
    <message>
        <source>Impossibile aprire %1: %2</source>
        <translation>Unable to open %1: %2</translation>
    </message>
    <message>
        <source>Impossibile avviare l&apos;aggiornamento: %1 non trovato</source>
        <translation>Unable to start the update: %1 not found</translation>
    </message>
    <message>
        <source>Impossibile avviare l&apos;aggiornamento: %1</source>
        <translation>Unable to start the update: %1</translation>
    </message>
    <message>
        <source>Non è stato possibile copiare la selezione negli appunti.</source>
        <translation>The selection could not be copied to the clipboard.</translation>
    </message>
    <message>
        <source>Gli appunti contengono elementi danneggiati o che questa versione non sa incollare: non è stato incollato nulla.</source>
        <translation>The clipboard contains elements that are damaged or that this version cannot paste: nothing was pasted.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Apri immagine</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>Image Viewer</translation>
    </message>
    <message>
        <source>Cannot load %1.</source>
        <translation>Cannot load %1.</translation>
    </message>
    <message>
        <source>Seleziona una nuvola di punti</source>
        <translation>Select a point cloud</translation>
    </message>
    <message>
        <source>L&apos;unità di misura delle lunghezze è cambiato. Vuoi aggiornare le quote?</source>
        <translation>The length unit has changed. Do you want to update the dimensions?</translation>
    </message>
    <message>
        <source>Il disegno deve avere almeno un piano</source>
        <translation>The drawing must have at least one floor</translation>
    </message>
    <message>
        <source>Preferenze Default Ricaricate</source>
        <translation>Default preferences reloaded</translation>
    </message>
    <message>
        <source>Il file delle preferenze %1 è danneggiato: le preferenze non sono cambiate.</source>
        <translation>The preferences file %1 is damaged: the preferences have not changed.</translation>
    </message>
    <message>
        <source>Geometry recalculated!</source>
        <translation>Geometry recalculated!</translation>
    </message>
    <message>
        <source>Il piano attivo non contiene elementi</source>
        <translation>The active floor contains no elements</translation>
    </message>
    <message>
        <source>Compatta segmenti coassiali</source>
        <translation>Merge collinear segments</translation>
    </message>
    <message>
        <source>N° Segmenti iniziali:%1

N° Segmenti finali:%2

Compressione:%3 %</source>
        <translation>No. of initial segments:%1

No. of final segments:%2

Compression:%3 %</translation>
    </message>
    <message>
        <source>Non vi sono elementi selezionati per la foratura. Seleziona almeno un solaio, un tetto, un poligono, un cerchio o un rettangolo</source>
        <translation>No elements are selected for the hole. Select at least one slab, roof, polygon, circle or rectangle</translation>
    </message>
    <message>
        <source>Clicca su immagine o bordo poligono</source>
        <translation>Click on an image or a polygon edge</translation>
    </message>
    <message>
        <source>Attenzione! Non ci sono elementi selezionati</source>
        <translation>Warning! No elements are selected</translation>
    </message>
    <message>
        <source>Attenzione! devi selezionare un solo elemento</source>
        <translation>Warning! You must select only one element</translation>
    </message>
    <message>
        <source>Attenzione! L&apos;elemento selezionato non è una mesh!</source>
        <translation>Warning! The selected element is not a mesh!</translation>
    </message>
    <message>
        <source>Non ci sono aperture selezionate</source>
        <translation>No openings are selected</translation>
    </message>
    <message>
        <source>Nessun elemento selezionato</source>
        <translation>No element selected</translation>
    </message>
    <message>
        <source>Non ci sono quote selezionate</source>
        <translation>No dimensions are selected</translation>
    </message>
    <message>
        <source>Seleziona una nuvola di punti o un oggetto di punti</source>
        <translation>Select a point cloud or a point object</translation>
    </message>
    <message>
        <source>Seleziona una nuvola di punti oggetto di punti</source>
        <translation>Select a point cloud or a point object</translation>
    </message>
    <message>
        <source>La copia non è stata fatta: è in corso il calcolo della vista vettoriale. Riprova quando è finito.</source>
        <translation>The copy was not made: the vector view is being computed. Try again when it has finished.</translation>
    </message>
    <message>
        <source>La copia non è stata fatta: non c&apos;è un piano attivo su cui copiare.</source>
        <translation>The copy was not made: there is no active floor to copy to.</translation>
    </message>
    <message>
        <source>Copia vista</source>
        <translation>Copy view</translation>
    </message>
    <message>
        <source>Memoria insufficiente: la copia della vista vettoriale non è stata fatta.</source>
        <translation>Not enough memory: the vector view was not copied.</translation>
    </message>
    <message>
        <source>La copia ibrida ha bisogno della vista 3D, che non è aperta: non è stato copiato nulla.</source>
        <translation>The hybrid copy needs the 3D view, which is not open: nothing was copied.</translation>
    </message>
    <message>
        <source>L&apos;immagine della vista 3D non è stata copiata: la copia ibrida non è stata fatta.</source>
        <translation>The 3D view image was not copied: the hybrid copy was not made.</translation>
    </message>
    <message>
        <source>Seleziona un&apos;immagine e un poligono</source>
        <translation>Select an image and a polygon</translation>
    </message>
    <message>
        <source>Il poligono deve avere almeno 4 vertici</source>
        <translation>The polygon must have at least 4 vertices</translation>
    </message>
    <message>
        <source>Attenzione! Non ci sono elementi selezionati!</source>
        <translation>Warning! No elements are selected!</translation>
    </message>
    <message>
        <source>Elaborazione elementi</source>
        <translation>Processing elements</translation>
    </message>
    <message>
        <source>Duplicazione elementi</source>
        <translation>Duplicating elements</translation>
    </message>
    <message>
        <source>Fusione Muri</source>
        <translation>Merge walls</translation>
    </message>
    <message>
        <source>Punti su baricentro</source>
        <translation>Points on centroid</translation>
    </message>
    <message>
        <source>Impossibile aprire il file di configurazione %1</source>
        <translation>Unable to open the configuration file %1</translation>
    </message>
    <message>
        <source>Errore nel parsing JSON: </source>
        <translation>JSON parsing error: </translation>
    </message>
    <message>
        <source>Il campo &apos;link_help&apos; non è presente o è vuoto</source>
        <translation>The &apos;link_help&apos; field is missing or empty</translation>
    </message>
    <message>
        <source>Impossibile aprire il browser</source>
        <translation>Unable to open the browser</translation>
    </message>
    <message>
        <source>All files (*.*);</source>
        <translation>All files (*.*);</translation>
    </message>
    <message>
        <source>File vuoto</source>
        <translation>Empty file</translation>
    </message>
    <message>
        <source>Immagine non salvata: impossibile scrivere %1</source>
        <translation>Image not saved: unable to write %1</translation>
    </message>
    <message>
        <source>Devi selezionare un&apos;immagine</source>
        <translation>You must select an image</translation>
    </message>
    <message>
        <source>Devi selezionare una sola immagine</source>
        <translation>You must select only one image</translation>
    </message>
    <message>
        <source>L&apos;elemento selezionato non è un&apos;immagine</source>
        <translation>The selected element is not an image</translation>
    </message>
    <message>
        <source>Immagine non esportata: il piano attivo non ha elementi da disegnare.</source>
        <translation>Image not exported: the active floor has no elements to draw.</translation>
    </message>
    <message>
        <source>Immagine non esportata!</source>
        <translation>Image not exported!</translation>
    </message>
    <message>
        <source>Non posso scrivere l&apos;immagine nel file %1.</source>
        <translation>Cannot write the image to the file %1.</translation>
    </message>
    <message>
        <source>Apri XYZ File</source>
        <translation>Open XYZ file</translation>
    </message>
    <message>
        <source>Importa XYZ</source>
        <translation>Import XYZ</translation>
    </message>
    <message>
        <source>Non c&apos;è un elemento valido selezionato</source>
        <translation>No valid element is selected</translation>
    </message>
    <message>
        <source>Deve esserci un solo elemento selezionato</source>
        <translation>Only one element must be selected</translation>
    </message>
    <message>
        <source>Non ci sono elementi selezionati validi</source>
        <translation>No valid elements are selected</translation>
    </message>
    <message>
        <source>Non ci sono aperture selezionate. Seleziona almeno una finestra o una porta</source>
        <translation>No openings are selected. Select at least one window or door</translation>
    </message>
    <message>
        <source>Non c&apos;è un infisso da staccare. Seleziona una porta o una finestra con il suo infisso, o l&apos;oggetto dell&apos;infisso</source>
        <translation>There is no fixture to detach. Select a door or window with its fixture, or the fixture object</translation>
    </message>
    <message>
        <source>Nessun materiale selezionato. Seleziona un materiale</source>
        <translation>No material selected. Select a material</translation>
    </message>
    <message>
        <source>Nessuna</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Non ci sono solai o tetti selezionati</source>
        <translation>No slabs or roofs are selected</translation>
    </message>
    <message>
        <source>Ci deve essere un solo tetto o solaio selezionato</source>
        <translation>Only one roof or slab must be selected</translation>
    </message>
    <message>
        <source>Non ci sono muri selezionati</source>
        <translation>No walls are selected</translation>
    </message>
    <message>
        <source>Materiale infisso</source>
        <translation>Fixture material</translation>
    </message>
    <message>
        <source>Modifica larghezza apertura</source>
        <translation>Edit opening width</translation>
    </message>
    <message>
        <source>Inverti apertura</source>
        <translation>Flip opening</translation>
    </message>
    <message>
        <source>Separa DWG-DXF</source>
        <translation>Separate DWG-DXF</translation>
    </message>
    <message>
        <source>Opzioni font</source>
        <translation>Font options</translation>
    </message>
    <message>
        <source>Modifica lunghezza</source>
        <translation>Edit length</translation>
    </message>
    <message>
        <source>Modifica angolo</source>
        <translation>Edit angle</translation>
    </message>
    <message>
        <source>Modifica materiali</source>
        <translation>Edit materials</translation>
    </message>
    <message>
        <source>Inserimento dati</source>
        <translation>Data entry</translation>
    </message>
    <message>
        <source>Numero porzioni:</source>
        <translation>Number of portions:</translation>
    </message>
    <message>
        <source>Genera punti aggancio</source>
        <translation>Generate snap points</translation>
    </message>
    <message>
        <source>Suddivisione in porzioni</source>
        <translation>Division into portions</translation>
    </message>
    <message>
        <source>Unisci gruppi selezionati</source>
        <translation>Merge selected groups</translation>
    </message>
    <message>
        <source>Devono esserci almeno due gruppi da unire
</source>
        <translation>There must be at least two groups to merge
</translation>
    </message>
    <message>
        <source>Devono esserci almeno due gruppi selezionati da unire
</source>
        <translation>There must be at least two selected groups to merge
</translation>
    </message>
    <message>
        <source>Troppi punti per un solo gruppo: restano separati i gruppi %1</source>
        <translation>Too many points for a single group: groups %1 remain separate</translation>
    </message>
    <message>
        <source>Non puoi creare una nuova nuvola con l&apos;ultimo gruppo 
</source>
        <translation>You cannot create a new cloud with the last group 
</translation>
    </message>
    <message>
        <source>Devi selezionare almeno un gruppo 
</source>
        <translation>You must select at least one group 
</translation>
    </message>
    <message>
        <source>Non puoi cancellare l&apos;ultimo gruppo 
</source>
        <translation>You cannot delete the last group 
</translation>
    </message>
    <message>
        <source>Se prosegui le modifiche effettuate saranno definitive e l&apos;operazione non è modificabile.
Vuoi continuare?</source>
        <translation>If you proceed, the changes made will be permanent and the operation cannot be reversed.
Do you want to continue?</translation>
    </message>
    <message>
        <source>Devi selezionare 2 muri o due segmenti</source>
        <translation>You must select 2 walls or two segments</translation>
    </message>
    <message>
        <source>Raggio Raccordo</source>
        <translation>Fillet radius</translation>
    </message>
    <message>
        <source>Ritaglia selezione</source>
        <translation>Crop selection</translation>
    </message>
    <message>
        <source>Non è possibilie Tagliare la Trimesh perchè il segmento di taglio non l&apos;attraversa completamente!</source>
        <translation>The trimesh cannot be cut because the cutting segment does not cross it completely!</translation>
    </message>
    <message>
        <source>devi selezionare un solo oggetto</source>
        <translation>you must select only one object</translation>
    </message>
    <message>
        <source>L&apos;elemento selezionato non è un oggetto</source>
        <translation>The selected element is not an object</translation>
    </message>
    <message>
        <source>Salvataggio automatico</source>
        <translation>Autosave</translation>
    </message>
    <message>
        <source>Vuoi salvare?</source>
        <translation>Do you want to save?</translation>
    </message>
    <message>
        <source>La vista 3D non e&apos; disponibile.</source>
        <translation>The 3D view is not available.</translation>
    </message>
    <message>
        <source>Devi selezionare un solo elemento grafico</source>
        <translation>You must select only one graphic element</translation>
    </message>
    <message>
        <source>La sezione non è stata fatta: è in corso il calcolo della vista vettoriale. Riprova quando è finito.</source>
        <translation>The section was not made: the vector view is being computed. Try again when it has finished.</translation>
    </message>
    <message>
        <source>Deve essere selezionato un segmento per poterlo utilizzare come asse sezione!</source>
        <translation>A segment must be selected to use it as the section axis!</translation>
    </message>
    <message>
        <source>Attenzione! devi selezionare un solo segmento oppure niente e tracciare il segmento di taglio</source>
        <translation>Warning! You must select only one segment, or nothing and draw the cutting segment</translation>
    </message>
    <message>
        <source>Attenzione! L&apos;elemento selezionato non è un segmento!</source>
        <translation>Warning! The selected element is not a segment!</translation>
    </message>
    <message>
        <source>Traccia la linea di taglio</source>
        <translation>Draw the cutting line</translation>
    </message>
    <message>
        <source>Non ci sono elementi selezionati. Disegna direttamente la linea di base</source>
        <translation>No elements are selected. Draw the base line directly</translation>
    </message>
    <message>
        <source>Devi selezionare un solo elemento</source>
        <translation>You must select only one element</translation>
    </message>
    <message>
        <source>L&apos;elemento selezionato non è un segmento</source>
        <translation>The selected element is not a segment</translation>
    </message>
    <message>
        <source>Libero</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>Scegli...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Trasla disegno</source>
        <translation>Move drawing</translation>
    </message>
    <message>
        <source>Ruota disegno</source>
        <translation>Rotate drawing</translation>
    </message>
    <message>
        <source>Roto-trasla disegno</source>
        <translation>Rotate and move drawing</translation>
    </message>
    <message>
        <source>Deforma disegno</source>
        <translation>Deform drawing</translation>
    </message>
    <message>
        <source>Inverti disegno</source>
        <translation>Flip drawing</translation>
    </message>
    <message>
        <source>Traccia linea orizzontale o verticale</source>
        <translation>Draw a horizontal or vertical line</translation>
    </message>
    <message>
        <source>La vista 3D non e&apos; disponibile: il programma continua in 2D.</source>
        <translation>The 3D view is not available: the program continues in 2D.</translation>
    </message>
    <message>
        <source>La vista vettoriale è già in calcolo: attendi che finisca.</source>
        <translation>The vector view is already being computed: wait for it to finish.</translation>
    </message>
    <message>
        <source>La vista vettoriale non è stata generata: %1</source>
        <translation>The vector view was not generated: %1</translation>
    </message>
    <message>
        <source>Manca il nome della vista</source>
        <translation>The view name is missing</translation>
    </message>
    <message>
        <source>Nessun punto nella sezione della nuvola</source>
        <translation>No points in the cloud section</translation>
    </message>
    <message>
        <source>Fronte</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Retro</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Autocentra</source>
        <translation>Auto-centre</translation>
    </message>
    <message>
        <source>L&apos;intersezione tra i due segmenti è indeterminata</source>
        <translation>The intersection of the two segments is undetermined</translation>
    </message>
    <message>
        <source>The import process failed with the unknown result code %1.</source>
        <translation>The import process failed with the unknown result code %1.</translation>
    </message>
    <message>
        <source>PdfImportResult: %1</source>
        <translation>PdfImportResult: %1</translation>
    </message>
    <message>
        <source>Dxf/Dwg Error:%1</source>
        <translation>Dxf/Dwg Error:%1</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unknown Error</translation>
    </message>
    <message>
        <source>Scala non valida</source>
        <translation>Invalid scale</translation>
    </message>
    <message>
        <source>La scala è troppo grande per il foglio scelto!</source>
        <translation>The scale is too large for the selected sheet!</translation>
    </message>
    <message>
        <source>Raccordo impossibile: il &apos;cerchio&apos; dell&apos;Arco NON interseca la &apos;retta&apos; del Segmento</source>
        <translation>Fillet not possible: the &apos;circle&apos; of the arc does NOT intersect the &apos;line&apos; of the segment</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Il file %1 sul disco non è un documento integro: non ne faccio la copia di backup, le copie precedenti restano.</source>
        <translation>The file %1 on disk is not a whole document: no backup copy is made of it, and the earlier copies stay.</translation>
    </message>
</context>
<context>
    <name>MyApplication</name>
    <message>
        <source>/tavemcadita.qhc</source>
        <translation>/tavemcadita.qhc</translation>
    </message>
    <message>
        <source>Non posso creare il file di preferenze</source>
        <translation>Cannot create the preferences file</translation>
    </message>
</context>
<context>
    <name>MyPuntoGraphicItem</name>
    <message>
        <source>Contenuto</source>
        <translation>Content</translation>
    </message>
</context>
<context>
    <name>MyServices</name>
    <message>
        <source>Dxf-dwg: %1</source>
        <translation>Dxf-dwg: %1</translation>
    </message>
</context>
<context>
    <name>OSPRayViewerMain</name>
    <message>
        <source>Non è presente un render personalizzato. Verranno utilizzati i parametri del render di default</source>
        <translation>There is no custom render. The default render parameters will be used</translation>
    </message>
    <message>
        <source>Sto generando il rendering...</source>
        <translation>Generating the rendering...</translation>
    </message>
    <message>
        <source>Stop rendering</source>
        <translation>Stop rendering</translation>
    </message>
    <message>
        <source>Sto terminando...</source>
        <translation>Stopping...</translation>
    </message>
    <message>
        <source>Start rendering</source>
        <translation>Start rendering</translation>
    </message>
    <message>
        <source>Tavem.Cad Render</source>
        <translation>Tavem.Cad Render</translation>
    </message>
    <message>
        <source>Render Terminato</source>
        <translation>Render finished</translation>
    </message>
    <message>
        <source>Il render è stato copiato sulla pianta</source>
        <translation>The render has been copied to the plan</translation>
    </message>
    <message>
        <source>Il render è stato salvato sul disco</source>
        <translation>The render has been saved to disk</translation>
    </message>
    <message>
        <source>Immagine non esportata!</source>
        <translation>Image not exported!</translation>
    </message>
    <message>
        <source>Rendering</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Centra</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Copia ...</source>
        <translation>Copy ...</translation>
    </message>
    <message>
        <source>Preferenze ...</source>
        <translation>Preferences ...</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Luci</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Materali ...</source>
        <translation>Materials ...</translation>
    </message>
    <message>
        <source>Cambia materiali ...</source>
        <translation>Change materials ...</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Start - Stop Rendering</source>
        <translation>Start - Stop Rendering</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>COpia il renderig sul piano corrente</source>
        <translation>Copy the render to the current floor</translation>
    </message>
    <message>
        <source>Salva il rendering in un file</source>
        <translation>Save the render to a file</translation>
    </message>
    <message>
        <source>Num. riflessioni</source>
        <translation>No. of bounces</translation>
    </message>
    <message>
        <source>Numero di riflessioni</source>
        <translation>Number of bounces</translation>
    </message>
    <message>
        <source>Num. iterazioni</source>
        <translation>No. of iterations</translation>
    </message>
    <message>
        <source>Numero di iterazioni</source>
        <translation>Number of iterations</translation>
    </message>
    <message>
        <source>Rapido</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Alta qualità</source>
        <translation>High quality</translation>
    </message>
    <message>
        <source>Personalizzato</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Valori correnti</source>
        <translation>Current values</translation>
    </message>
    <message>
        <source>Qualità del rendering</source>
        <translation>Render quality</translation>
    </message>
    <message>
        <source>Preferenze</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Apre i parametri delle preferenze</source>
        <translation>Opens the preference settings</translation>
    </message>
    <message>
        <source>Mat</source>
        <translation>Mat</translation>
    </message>
    <message>
        <source>Apre la tabella dei materiali</source>
        <translation>Opens the materials table</translation>
    </message>
    <message>
        <source>Cambia Mat</source>
        <translation>Change Mat</translation>
    </message>
    <message>
        <source>Cambia i materiali nel progetto</source>
        <translation>Changes the materials in the project</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>OSPRayWorker</name>
    <message>
        <source>Sto generando il rendering..... </source>
        <translation>Rendering in progress..... </translation>
    </message>
    <message>
        <source>Rendering non eseguito: l&apos;immagine di %1 x %2 pixel è vuota</source>
        <translation>Render not done: the %1 x %2 pixel image is empty</translation>
    </message>
    <message>
        <source>Rendering non eseguito: il motore di rendering non si è avviato</source>
        <translation>Render not done: the rendering engine did not start</translation>
    </message>
</context>
<context>
    <name>OViSEPointcloud</name>
    <message>
        <source>Error to read file:%1</source>
        <translation>Error to read file:%1</translation>
    </message>
    <message>
        <source>Il file di punti %1 è incompleto o danneggiato.</source>
        <translation>The point file %1 is incomplete or damaged.</translation>
    </message>
</context>
<context>
    <name>OdDbBlockReference_Dumper</name>
    <message>
        <source>Il blocco %1 inserisce se stesso: la ripetizione non è importata</source>
        <translation>Block %1 inserts itself: the repetition is not imported</translation>
    </message>
</context>
<context>
    <name>OdDbRasterImage_Dumper</name>
    <message>
        <source>L&apos;immagine %1 è di %2 × %3 pixel: è troppo grande e non è importata</source>
        <translation>Image %1 is %2 × %3 pixels: it is too large and is not imported</translation>
    </message>
    <message>
        <source>L&apos;immagine %1 non può essere letta (%2) e non è importata</source>
        <translation>Image %1 cannot be read (%2) and is not imported</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>L&apos;immagine </source>
        <translation>The image </translation>
    </message>
    <message>
        <source> non è stata trovata</source>
        <translation> was not found</translation>
    </message>
    <message>
        <source>Procedo con la ricerca altrove?</source>
        <translation>Search for it elsewhere?</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Open Image</translation>
    </message>
</context>
<context>
    <name>OdPdf2ImageConverter</name>
    <message>
        <source>il file non è un PDF leggibile</source>
        <translation>the file is not a readable PDF</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>il PDF è protetto da una password</source>
        <translation>the PDF is password-protected</translation>
    </message>
    <message>
        <source>il PDF non ha la pagina %1</source>
        <translation>the PDF has no page %1</translation>
    </message>
    <message>
        <source>il PDF non ha pagine</source>
        <translation>the PDF has no pages</translation>
    </message>
    <message>
        <source>nessuna pagina da convertire</source>
        <translation>no pages to convert</translation>
    </message>
    <message>
        <source>la risoluzione deve essere maggiore di 0 dpi</source>
        <translation>the resolution must be greater than 0 dpi</translation>
    </message>
    <message>
        <source>a %1 dpi la pagina darebbe un&apos;immagine di %2 × %3 punti, troppo grande: scegliere una risoluzione più bassa</source>
        <translation>at %1 dpi the page would give an image of %2 × %3 pixels, too large: choose a lower resolution</translation>
    </message>
    <message>
        <source>la memoria non basta per un&apos;immagine di %1 × %2 punti</source>
        <translation>not enough memory for an image of %1 × %2 pixels</translation>
    </message>
</context>
<context>
    <name>Ogre3DWin</name>
    <message>
        <source>Errore nell&apos;aprire il file LAS:%1</source>
        <translation>Error opening the LAS file:%1</translation>
    </message>
    <message>
        <source>Manca il file plugins.cfg</source>
        <translation>The plugins.cfg file is missing</translation>
    </message>
    <message>
        <source>Errore lettura FrameBuffer: %1</source>
        <translation>FrameBuffer read error: %1</translation>
    </message>
    <message>
        <source>Memoria insufficiente per creare l&apos;immagine</source>
        <translation>Not enough memory to create the image</translation>
    </message>
    <message>
        <source>Errore: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Errore sconosciuto durante la cattura dell&apos;immagine</source>
        <translation>Unknown error while capturing the image</translation>
    </message>
    <message>
        <source>La nuvola di punti non può essere mostrata nella vista 3D.</source>
        <translation>The point cloud cannot be shown in the 3D view.</translation>
    </message>
    <message>
        <source>Impossibile aprire il file %1</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>Memoria insufficiente per i punti del file %1</source>
        <translation>Not enough memory for the points of the file %1</translation>
    </message>
    <message>
        <source>Il file %1 non contiene punti</source>
        <translation>The file %1 contains no points</translation>
    </message>
    <message>
        <source>Troppi punti nel file %1</source>
        <translation>Too many points in the file %1</translation>
    </message>
    <message>
        <source>Apri cloud</source>
        <translation>Open cloud</translation>
    </message>
    <message>
        <source>(*.txt *.pts *.cldc *.las *.laz);;Tutti i file (*)</source>
        <translation>(*.txt *.pts *.cldc *.las *.laz);;All files (*)</translation>
    </message>
</context>
<context>
    <name>PaginaMuro</name>
    <message>
        <source>Altezza Muro</source>
        <translation>Wall height</translation>
    </message>
    <message>
        <source>Quota Muro</source>
        <translation>Wall elevation</translation>
    </message>
    <message>
        <source>Dist Max Intersezione</source>
        <translation>Max intersection dist.</translation>
    </message>
    <message>
        <source>Distanza Aggancio Muro</source>
        <translation>Wall snap distance</translation>
    </message>
    <message>
        <source>Modifica spessore</source>
        <translation>Edit thickness</translation>
    </message>
    <message>
        <source>Alto/Basso</source>
        <translation>Top/Bottom</translation>
    </message>
    <message>
        <source>Modifica lunghezza</source>
        <translation>Edit length</translation>
    </message>
    <message>
        <source>Modifica angolo</source>
        <translation>Edit angle</translation>
    </message>
</context>
<context>
    <name>PaginaPdfImmagine</name>
    <message>
        <source>Non posso importare la pagina %1 del PDF %2: %3.</source>
        <translation>Cannot import page %1 of the PDF %2: %3.</translation>
    </message>
    <message>
        <source>la scala di riferimento deve essere maggiore di 0</source>
        <translation>the reference scale must be greater than 0</translation>
    </message>
</context>
<context>
    <name>PreviewFileDialog</name>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Apertura file di sistema</source>
        <translation>Open system file</translation>
    </message>
    <message>
        <source>Preview assente</source>
        <translation>Preview absent</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>Invalid Image</translation>
    </message>
    <message>
        <source>Invalid Pixmap</source>
        <translation>Invalid Pixmap</translation>
    </message>
    <message>
        <source>Apri File</source>
        <translation>Open file</translation>
    </message>
</context>
<context>
    <name>PrintLayoutWindow</name>
    <message>
        <source>Senza titolo</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Seleziona un piano</source>
        <translation>Select a floor</translation>
    </message>
    <message>
        <source>Non è statp inserito il nome della tavola</source>
        <translation>The sheet name was not entered</translation>
    </message>
    <message>
        <source>Esporta PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Non posso scrivere il file %1</source>
        <translation>Cannot write the file %1</translation>
    </message>
    <message>
        <source>Esporta SVG</source>
        <translation>Export SVG</translation>
    </message>
    <message>
        <source>SVG Generator Example Drawing</source>
        <translation>SVG Generator Example Drawing</translation>
    </message>
    <message>
        <source>An SVG drawing created by QSvgGenerator.</source>
        <translation>An SVG drawing created by QSvgGenerator.</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Esporta come</source>
        <translation>Export as</translation>
    </message>
    <message>
        <source>File non aperto</source>
        <translation>File not opened</translation>
    </message>
    <message>
        <source>File vuoto</source>
        <translation>Empty file</translation>
    </message>
    <message>
        <source>Il formato dell&apos;immagine %1 non si può scrivere: scegli un nome con l&apos;estensione di un formato (per esempio .png o .jpg).</source>
        <translation>The image format of %1 cannot be written: choose a name with the extension of a format (for example .png or .jpg).</translation>
    </message>
    <message>
        <source>L&apos;immagine della tavola è troppo grande: non posso crearla.</source>
        <translation>The sheet image is too large: cannot create it.</translation>
    </message>
    <message>
        <source>Un piano impaginato non è più nel disegno: aggiorna la tavola.</source>
        <translation>A floor placed on the sheet is no longer in the drawing: update the sheet.</translation>
    </message>
    <message>
        <source>Ci sono piani impaginati con lo stesso nome.
L&apos;esportazione non è possibile.</source>
        <translation>There are floors placed on the sheet with the same name.
Export is not possible.</translation>
    </message>
    <message>
        <source>Orizzontale</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Stampa in modo vettoriale</source>
        <translation>Print as vector</translation>
    </message>
    <message>
        <source>Stampo......</source>
        <translation>Printing......</translation>
    </message>
    <message>
        <source>Non è possibile avviare la stampa.</source>
        <translation>Unable to start printing.</translation>
    </message>
    <message>
        <source>La stampa si è interrotta: una pagina non è stata avviata.</source>
        <translation>Printing stopped: a page was not started.</translation>
    </message>
    <message>
        <source>La stampa non è stata completata.</source>
        <translation>Printing was not completed.</translation>
    </message>
    <message>
        <source>Memoria insufficiente per la stampa raster della pagina.</source>
        <translation>Not enough memory for raster printing of the page.</translation>
    </message>
    <message>
        <source>Layout di stampa</source>
        <translation>Print layout</translation>
    </message>
    <message>
        <source>Formato di stampa</source>
        <translation>Print format</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>DWG-DXF ...</source>
        <translation>DWG-DXF ...</translation>
    </message>
    <message>
        <source>DWG</source>
        <translation>DWG</translation>
    </message>
    <message>
        <source>Esporta in DWG-DXF-DWF</source>
        <translation>Export to DWG-DXF-DWF</translation>
    </message>
    <message>
        <source>Esporta tavola in DWG, DXF, DWF</source>
        <translation>Export sheet to DWG, DXF, DWF</translation>
    </message>
    <message>
        <source>Immagine ...</source>
        <translation>Image ...</translation>
    </message>
    <message>
        <source>Esporta tavola come Immagine</source>
        <translation>Export sheet as image</translation>
    </message>
    <message>
        <source>&#xa0;PDF ...</source>
        <translation>&#xa0;PDF ...</translation>
    </message>
    <message>
        <source>Porta sopra</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>Porta sotto</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Dimensione disegno</source>
        <translation>Drawing size</translation>
    </message>
    <message>
        <source>SVG ...</source>
        <translation>SVG ...</translation>
    </message>
    <message>
        <source>Esporta in formato SVG</source>
        <translation>Export to SVG format</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Aggiorna la tavola</source>
        <translation>Update the sheet</translation>
    </message>
    <message>
        <source>Tavola</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Dimensione reale</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Zoom selezione</source>
        <translation>Zoom selection</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Riporta dentro</source>
        <translation>Bring back inside</translation>
    </message>
    <message>
        <source>Riporta il piano selezionato all&apos;interno del foglio</source>
        <translation>Bring the selected floor back inside the sheet</translation>
    </message>
    <message>
        <source>Cambia piano selezionato</source>
        <translation>Change selected floor</translation>
    </message>
    <message>
        <source>Duplica tavola</source>
        <translation>Duplicate sheet</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>scala:</source>
        <translation>scale:</translation>
    </message>
    <message>
        <source>Mostra pagine</source>
        <translation>Show pages</translation>
    </message>
    <message>
        <source>Cambia piano</source>
        <translation>Change floor</translation>
    </message>
    <message>
        <source>Cambia il piano selezionato</source>
        <translation>Change the selected floor</translation>
    </message>
    <message>
        <source>+ Piano</source>
        <translation>+ Floor</translation>
    </message>
    <message>
        <source>Tavole</source>
        <translation>Sheets</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>unità di misura utente</source>
        <translation>user unit of measure</translation>
    </message>
    <message>
        <source>piedi fraz</source>
        <translation>fractional feet</translation>
    </message>
    <message>
        <source>Errore: doppio carattere (&apos;)</source>
        <translation>Error: double character (&apos;)</translation>
    </message>
    <message>
        <source>Errore: doppio carattere (&quot;)</source>
        <translation>Error: double character (&quot;)</translation>
    </message>
    <message>
        <source>Errore: doppio carattere FRAZIONE (/)</source>
        <translation>Error: double FRACTION character (/)</translation>
    </message>
    <message>
        <source>Errore: simbolo apice (&apos;) cioé piedi DOPO il carattere frazione (/)</source>
        <translation>Error: apostrophe (&apos;) i.e. feet AFTER the fraction character (/)</translation>
    </message>
    <message>
        <source>Errore: manca simbolo dei Pollici (&quot;) nella parte frazionaria</source>
        <translation>Error: inch symbol (&quot;) missing in the fractional part</translation>
    </message>
    <message>
        <source>Errore: il simbolo dei Pollici (&quot;) é PRIMA della parte frazionaria</source>
        <translation>Error: the inch symbol (&quot;) is BEFORE the fractional part</translation>
    </message>
    <message>
        <source>Errore: il denominatore é = 0</source>
        <translation>Error: the denominator is = 0</translation>
    </message>
    <message>
        <source>Errore di interpretazione piedi e pollici frazionari</source>
        <translation>Error interpreting fractional feet and inches</translation>
    </message>
    <message>
        <source>Problemi sulla Data del computer! Non è possibile cancellare i vecchi backup</source>
        <translation>Problems with the computer date! Old backups cannot be deleted</translation>
    </message>
    <message>
        <source>Impossibile eliminare il file di backUp:%1</source>
        <translation>Unable to delete the backup file:%1</translation>
    </message>
    <message>
        <source>Non posso creare la cartella di Back-Up in:%1</source>
        <translation>Cannot create the backup folder in:%1</translation>
    </message>
    <message>
        <source>Non posso creare la cartella di Back-Up:%1</source>
        <translation>Cannot create the backup folder:%1</translation>
    </message>
    <message>
        <source>Impossibile copiare il file:%1 in %2</source>
        <translation>Unable to copy the file:%1 to %2</translation>
    </message>
    <message>
        <source>Alcuni vertici consecutivi sono coincidenti. Impossibile eseguire l&apos;operazione.</source>
        <translation>Some consecutive vertices coincide. Unable to perform the operation.</translation>
    </message>
    <message>
        <source>Alcuni dei bordi sono paralleli!</source>
        <translation>Some of the edges are parallel!</translation>
    </message>
    <message>
        <source>Muri fusione invertiti!</source>
        <translation>Merged walls reversed!</translation>
    </message>
    <message>
        <source>Perimetro: </source>
        <translation>Perimeter: </translation>
    </message>
    <message>
        <source>Area     : </source>
        <translation>Area     : </translation>
    </message>
    <message>
        <source>Ang.Iniz.: </source>
        <translation>Start ang.: </translation>
    </message>
    <message>
        <source>Ang.Fin. : </source>
        <translation>End ang.  : </translation>
    </message>
    <message>
        <source>Suddivisione eccessivamente distante da estremo!</source>
        <translation>Division too far from the end point!</translation>
    </message>
    <message>
        <source>Intersezione non valida</source>
        <translation>Invalid intersection</translation>
    </message>
    <message>
        <source>E&apos; stato raggiunto il numero max di muri coincidenti</source>
        <translation>The maximum number of coincident walls has been reached</translation>
    </message>
    <message>
        <source>Aggiungi %1</source>
        <translation>Add %1</translation>
    </message>
    <message>
        <source>linea</source>
        <translation>line</translation>
    </message>
    <message>
        <source>elemento</source>
        <translation>element</translation>
    </message>
    <message>
        <source>Aggiungi punto</source>
        <translation>Add point</translation>
    </message>
    <message>
        <source>Quota Muro Estremo 1</source>
        <translation>Wall elevation end 1</translation>
    </message>
    <message>
        <source>Quota Muro Estremo 2</source>
        <translation>Wall elevation end 2</translation>
    </message>
    <message>
        <source>Cancella elementi</source>
        <translation>Delete elements</translation>
    </message>
    <message>
        <source>Cancella piano</source>
        <translation>Delete floor</translation>
    </message>
    <message>
        <source>Modifica linea</source>
        <translation>Edit line</translation>
    </message>
    <message>
        <source>Muovi elementi</source>
        <translation>Move elements</translation>
    </message>
    <message>
        <source>Sblocca tutto</source>
        <translation>Unlock all</translation>
    </message>
    <message>
        <source>Non ci sono elementi bloccati</source>
        <translation>There are no locked elements</translation>
    </message>
    <message>
        <source>Aggiorna 3D</source>
        <translation>Update 3D</translation>
    </message>
    <message>
        <source>-------</source>
        <translation>-------</translation>
    </message>
    <message>
        <source>Piano %1</source>
        <translation>Floor %1</translation>
    </message>
    <message>
        <source>Cancella piani</source>
        <translation>Delete floors</translation>
    </message>
    <message>
        <source>BASE</source>
        <translation>BASE</translation>
    </message>
    <message>
        <source>Metallo</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Vetro</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Luminous</source>
        <translation>Luminous</translation>
    </message>
    <message>
        <source>Vetro sotttile</source>
        <translation>Thin glass</translation>
    </message>
    <message>
        <source>Vetro sottile</source>
        <translation>Thin glass</translation>
    </message>
    <message>
        <source>Apri tabella colori</source>
        <translation>Open colour table</translation>
    </message>
    <message>
        <source>Errore: i dati non sono stati modificati</source>
        <translation>Error: the data have not been changed</translation>
    </message>
    <message>
        <source>Errore: i dati non sono stati salvati</source>
        <translation>Error: the data have not been saved</translation>
    </message>
    <message>
        <source>Errore: le unità di misura non sono state salvate (%1)</source>
        <translation>Error: the units of measure have not been saved (%1)</translation>
    </message>
    <message>
        <source>Posizione Aperture</source>
        <translation>Opening position</translation>
    </message>
    <message>
        <source>Trasla elementi</source>
        <translation>Move elements</translation>
    </message>
    <message>
        <source>Fori</source>
        <translation>Holes</translation>
    </message>
    <message>
        <source>Altezza apertura</source>
        <translation>Opening height</translation>
    </message>
    <message>
        <source>Davanzale/Soglia apertura</source>
        <translation>Opening sill/threshold</translation>
    </message>
    <message>
        <source>Spessore davanzale</source>
        <translation>Sill thickness</translation>
    </message>
    <message>
        <source>Freccia arco</source>
        <translation>Arch rise</translation>
    </message>
    <message>
        <source>Tipo Apertura</source>
        <translation>Opening type</translation>
    </message>
    <message>
        <source>Geometria Apertura</source>
        <translation>Opening geometry</translation>
    </message>
    <message>
        <source>Porta/Finestra</source>
        <translation>Door/Window</translation>
    </message>
    <message>
        <source>Aperture Semplificate</source>
        <translation>Simplified openings</translation>
    </message>
    <message>
        <source>Apertura Visibile</source>
        <translation>Opening visible</translation>
    </message>
    <message>
        <source>Dimensioni mazzette</source>
        <translation>Reveal dimensions</translation>
    </message>
    <message>
        <source>Materiale Aperture</source>
        <translation>Opening material</translation>
    </message>
    <message>
        <source>Tipo arco</source>
        <translation>Arch type</translation>
    </message>
    <message>
        <source>Raggio</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Angolo iniziale</source>
        <translation>Start angle</translation>
    </message>
    <message>
        <source>Angolo finale</source>
        <translation>End angle</translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Raggio X</source>
        <translation>Radius X</translation>
    </message>
    <message>
        <source>Raggio Y</source>
        <translation>Radius Y</translation>
    </message>
    <message>
        <source>Raggi collegati</source>
        <translation>Linked radii</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Dimensioni collegate</source>
        <translation>Linked dimensions</translation>
    </message>
    <message>
        <source>Crea trasparenza</source>
        <translation>Create transparency</translation>
    </message>
    <message>
        <source>Rotazione</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Rotazione immagine</source>
        <translation>Image rotation</translation>
    </message>
    <message>
        <source>Tipo di luce</source>
        <translation>Light type</translation>
    </message>
    <message>
        <source>Luce accesa/spenta</source>
        <translation>Light on/off</translation>
    </message>
    <message>
        <source>Colore luce</source>
        <translation>Light colour</translation>
    </message>
    <message>
        <source>Intensità luce</source>
        <translation>Light intensity</translation>
    </message>
    <message>
        <source>Angolo luce spot</source>
        <translation>Spotlight angle</translation>
    </message>
    <message>
        <source>Angolo esterno luce spot</source>
        <translation>Spotlight outer angle</translation>
    </message>
    <message>
        <source>Attenuazione luce</source>
        <translation>Light attenuation</translation>
    </message>
    <message>
        <source>Direzione luce orizzontale</source>
        <translation>Horizontal light direction</translation>
    </message>
    <message>
        <source>Direzione luce verticale</source>
        <translation>Vertical light direction</translation>
    </message>
    <message>
        <source>Sposta X luci</source>
        <translation>Move lights X</translation>
    </message>
    <message>
        <source>Sposta Y luci</source>
        <translation>Move lights Y</translation>
    </message>
    <message>
        <source>Sposta Z luci</source>
        <translation>Move lights Z</translation>
    </message>
    <message>
        <source>Altezza Muro Estremo 1</source>
        <translation>Wall height end 1</translation>
    </message>
    <message>
        <source>Altezza Muro Estremo 2</source>
        <translation>Wall height end 2</translation>
    </message>
    <message>
        <source>Dist. Max intersezione 1</source>
        <translation>Max intersection dist. 1</translation>
    </message>
    <message>
        <source>Dist. Max intersezione 2</source>
        <translation>Max intersection dist. 2</translation>
    </message>
    <message>
        <source>Materiale muro</source>
        <translation>Wall material</translation>
    </message>
    <message>
        <source>Quota riferimento cloud</source>
        <translation>Cloud reference elevation</translation>
    </message>
    <message>
        <source>Ruota cloud X</source>
        <translation>Rotate cloud X</translation>
    </message>
    <message>
        <source>Ruota cloud Y</source>
        <translation>Rotate cloud Y</translation>
    </message>
    <message>
        <source>Ruota cloud Z</source>
        <translation>Rotate cloud Z</translation>
    </message>
    <message>
        <source>Quota sezione Cloud</source>
        <translation>Cloud section elevation</translation>
    </message>
    <message>
        <source>Spessore sezione</source>
        <translation>Section thickness</translation>
    </message>
    <message>
        <source>Tipo di poligono</source>
        <translation>Polygon type</translation>
    </message>
    <message>
        <source>Spessore solaio</source>
        <translation>Slab thickness</translation>
    </message>
    <message>
        <source>Quota solaio</source>
        <translation>Slab elevation</translation>
    </message>
    <message>
        <source>Angolo tetto</source>
        <translation>Roof angle</translation>
    </message>
    <message>
        <source>Tipo di pendenza</source>
        <translation>Slope type</translation>
    </message>
    <message>
        <source>Scorrimento vertici</source>
        <translation>Vertex shift</translation>
    </message>
    <message>
        <source>Smussa Cilindro</source>
        <translation>Smooth cylinder</translation>
    </message>
    <message>
        <source>Smussa Solaio</source>
        <translation>Smooth slab</translation>
    </message>
    <message>
        <source>Complanareità solaio</source>
        <translation>Slab coplanarity</translation>
    </message>
    <message>
        <source>Visibilità parte solaio</source>
        <translation>Slab part visibility</translation>
    </message>
    <message>
        <source>Materiale Solaio</source>
        <translation>Slab material</translation>
    </message>
    <message>
        <source>tipo marker</source>
        <translation>marker type</translation>
    </message>
    <message>
        <source>Scala marker</source>
        <translation>Marker scale</translation>
    </message>
    <message>
        <source>Mostra altezza</source>
        <translation>Show height</translation>
    </message>
    <message>
        <source>Carattere quote</source>
        <translation>Dimension font</translation>
    </message>
    <message>
        <source>Arrotondamento</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>Distanza testo</source>
        <translation>Text distance</translation>
    </message>
    <message>
        <source>Fondo testo quote</source>
        <translation>Dimension text background</translation>
    </message>
    <message>
        <source>Dimensioni marker</source>
        <translation>Marker size</translation>
    </message>
    <message>
        <source>Tipo marker</source>
        <translation>Marker type</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Collegamento</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Tipo terminatore</source>
        <translation>Terminator type</translation>
    </message>
    <message>
        <source>Dimensioni terminatore</source>
        <translation>Terminator size</translation>
    </message>
    <message>
        <source>Carattere</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Sottolineato</source>
        <translation>Underlined</translation>
    </message>
    <message>
        <source>Non sottolineato</source>
        <translation>Not underlined</translation>
    </message>
    <message>
        <source>Bordi visibili</source>
        <translation>Visible edges</translation>
    </message>
    <message>
        <source>Compattazione segmenti</source>
        <translation>Segment merging</translation>
    </message>
    <message>
        <source>Deforma</source>
        <translation>Deform</translation>
    </message>
    <message>
        <source>Espandi-Riduci</source>
        <translation>Expand-Shrink</translation>
    </message>
    <message>
        <source>Incolla proprietà</source>
        <translation>Paste properties</translation>
    </message>
    <message>
        <source>Inverti muri</source>
        <translation>Flip walls</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Restore geometry</source>
        <translation>Restore geometry</translation>
    </message>
    <message>
        <source>Quota vertice</source>
        <translation>Vertex elevation</translation>
    </message>
    <message>
        <source>Modifica riquadro testo</source>
        <translation>Edit text box</translation>
    </message>
    <message>
        <source>Roto-trasla</source>
        <translation>Rotate-move</translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Congiungi segmenti e spezzate</source>
        <translation>Join segments and polylines</translation>
    </message>
    <message>
        <source>Congiungi segmenti</source>
        <translation>Join segments</translation>
    </message>
    <message>
        <source>Congiungi spezzate</source>
        <translation>Join polylines</translation>
    </message>
    <message>
        <source>Non ci sono sufficienti elementi selezionati</source>
        <translation>Not enough elements are selected</translation>
    </message>
    <message>
        <source>trasforma in poligono</source>
        <translation>convert to polygon</translation>
    </message>
    <message>
        <source>: La latitudine non deve essere 0</source>
        <translation>: The latitude must not be 0</translation>
    </message>
    <message>
        <source>L&apos;immagine deformata sarebbe di %1 × %2 pixel: è troppo grande</source>
        <translation>The deformed image would be %1 × %2 pixels: it is too large</translation>
    </message>
    <message>
        <source>II punti di attacco non sono corretti</source>
        <translation>The anchor points are not correct</translation>
    </message>
    <message>
        <source>Memoria insufficiente per l&apos;immagine deformata</source>
        <translation>Not enough memory for the deformed image</translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Stratigrafia</source>
        <translation>Layer build-up</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Errore in inserimento dati. Operazione non eseguita</source>
        <translation>Data entry error. Operation not performed</translation>
    </message>
    <message>
        <source>Floor and Roof</source>
        <translation>Floor and Roof</translation>
    </message>
    <message>
        <source>Elementi selezionati non validi.
Seleziona un solo solaio o tetto e almento un elemento curva, poligono o linea</source>
        <translation>Invalid selected elements.
Select a single slab or roof and at least one curve, polygon or line element</translation>
    </message>
    <message>
        <source>Nessun elemento generatore selezionato.
Seleziona linee, curve o poligoni prima di eseguire SuperRot</source>
        <translation>No generating element selected.
Select lines, curves or polygons before running SuperRot</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>Image Viewer</translation>
    </message>
    <message>
        <source>Cannot load %1.</source>
        <translation>Cannot load %1.</translation>
    </message>
    <message>
        <source>Il nome di %1 non inizia con la larghezza dell&apos;immagine in metri seguita da &quot;%2&quot;: l&apos;immagine non è stata posata</source>
        <translation>The name of %1 does not start with the image width in metres followed by &quot;%2&quot;: the image was not placed</translation>
    </message>
</context>
<context>
    <name>RectHandle</name>
    <message>
        <source>Apertura non ammissibile!</source>
        <translation>Opening not allowed!</translation>
    </message>
    <message>
        <source>Inverti apertura</source>
        <translation>Flip opening</translation>
    </message>
    <message>
        <source>Modifica larghezza apertura</source>
        <translation>Edit opening width</translation>
    </message>
    <message>
        <source>Modifica Vertice Muro</source>
        <translation>Edit wall vertex</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>Inserimento Muro</source>
        <translation>Wall insertion</translation>
    </message>
    <message>
        <source>Apertura non ammissibile!!</source>
        <translation>Opening not allowed!!</translation>
    </message>
    <message>
        <source>Inserimento Apertura</source>
        <translation>Opening insertion</translation>
    </message>
    <message>
        <source>Occorre prima rendere visibile il piano attivo per poter disegnare!</source>
        <translation>The active floor must be made visible before you can draw!</translation>
    </message>
    <message>
        <source>Muovi elementi</source>
        <translation>Move elements</translation>
    </message>
    <message>
        <source>Aggiungi vertici</source>
        <translation>Add vertices</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Testo</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Poligono assente, L&apos;immagine non ha un poligono associato</source>
        <translation>Polygon missing: the image has no associated polygon</translation>
    </message>
    <message>
        <source>Ritaglia</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Dist.=%1</source>
        <translation>Dist.=%1</translation>
    </message>
    <message>
        <source>Dist.=%1
ΔX   =%2
ΔY   =%3
Ang.=%4°</source>
        <translation>Dist.=%1
ΔX   =%2
ΔY   =%3
Ang.=%4°</translation>
    </message>
    <message>
        <source>Cilindro</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Cono</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Ellisse-cerchio</source>
        <translation>Ellipse-circle</translation>
    </message>
    <message>
        <source>Solaio</source>
        <translation>Slab</translation>
    </message>
    <message>
        <source>Tetto</source>
        <translation>Roof</translation>
    </message>
    <message>
        <source>Poligono</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Parallelepipedo</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Piramide</source>
        <translation>Pyramid</translation>
    </message>
    <message>
        <source>Retangolo</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>L&apos;oggetto di libreria %1 non è stato caricato.</source>
        <translation>The library object %1 was not loaded.</translation>
    </message>
    <message>
        <source>Il file %1 non è un&apos;immagine leggibile: i file rilasciati dopo di esso non sono stati aperti.</source>
        <translation>The file %1 is not a readable image: the files dropped after it were not opened.</translation>
    </message>
    <message>
        <source>Separa in segmenti</source>
        <translation>Split into segments</translation>
    </message>
    <message>
        <source>Non è selezionato un singolo oggetto</source>
        <translation>A single object is not selected</translation>
    </message>
    <message>
        <source>Non è selezionato un oggetto</source>
        <translation>No object is selected</translation>
    </message>
    <message>
        <source>Stira disegno</source>
        <translation>Stretch drawing</translation>
    </message>
    <message>
        <source>Asse stiramento troppo breve!</source>
        <translation>Stretch axis too short!</translation>
    </message>
    <message>
        <source>I due punti di ciascun allineamento devono essere distinti: rototraslazione annullata</source>
        <translation>The two points of each alignment must be distinct: rotate-move cancelled</translation>
    </message>
    <message>
        <source>Devi cliccare sull&apos;elemento che vuoi forare!</source>
        <translation>You must click on the element you want to make a hole in!</translation>
    </message>
    <message>
        <source>Non può essere un foro</source>
        <translation>It cannot be a hole</translation>
    </message>
    <message>
        <source>Non può essere se stesso</source>
        <translation>It cannot be itself</translation>
    </message>
    <message>
        <source>Non è possibile forare un foro!)</source>
        <translation>A hole cannot be made in a hole!)</translation>
    </message>
    <message>
        <source>Fori</source>
        <translation>Holes</translation>
    </message>
    <message>
        <source>I tre punti sono allineati: non definiscono un cerchio.</source>
        <translation>The three points are aligned: they do not define a circle.</translation>
    </message>
    <message>
        <source>I tre punti sono allineati: non definiscono un arco.</source>
        <translation>The three points are aligned: they do not define an arc.</translation>
    </message>
</context>
<context>
    <name>Secchiello</name>
    <message>
        <source>Secchiello</source>
        <translation>Paint bucket</translation>
    </message>
</context>
<context>
    <name>TGeneraPadiglione</name>
    <message>
        <source>Tetto a padiglione</source>
        <translation>Hip roof</translation>
    </message>
    <message>
        <source>Alcuni vertici consecutivi sono coincidenti. Impossibile eseguire l&apos;operazione.</source>
        <translation>Some consecutive vertices coincide. Unable to perform the operation.</translation>
    </message>
    <message>
        <source>Alcuni dei bordi sono paralleli!</source>
        <translation>Some of the edges are parallel!</translation>
    </message>
</context>
<context>
    <name>WindowComputo</name>
    <message>
        <source>Ignora</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Lunghezza</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Perimetro</source>
        <translation>Perimeter</translation>
    </message>
    <message>
        <source>Una Sup.</source>
        <translation>One surf.</translation>
    </message>
    <message>
        <source>Sup. impronta</source>
        <translation>Footprint surf.</translation>
    </message>
    <message>
        <source>Sup. inferiore</source>
        <translation>Bottom surf.</translation>
    </message>
    <message>
        <source>Sup. supeiore</source>
        <translation>Top surf.</translation>
    </message>
    <message>
        <source>Due superf.</source>
        <translation>Two surf.</translation>
    </message>
    <message>
        <source>Sup. fianchi</source>
        <translation>Side surf.</translation>
    </message>
    <message>
        <source>Sup.totale</source>
        <translation>Total surf.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Verifica R.A.I</source>
        <translation>R.A.I check</translation>
    </message>
    <message>
        <source>Verifica RAI</source>
        <translation>RAI check</translation>
    </message>
    <message>
        <source>Computo</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>Considera elementi di:</source>
        <translation>Include elements of:</translation>
    </message>
    <message>
        <source>intero disegno</source>
        <translation>whole drawing</translation>
    </message>
    <message>
        <source>solo piani visibili</source>
        <translation>visible floors only</translation>
    </message>
    <message>
        <source>solo piano attivo</source>
        <translation>active floor only</translation>
    </message>
    <message>
        <source>Compatta contenuto oggetti</source>
        <translation>Compact object contents</translation>
    </message>
    <message>
        <source>Solo sub-totali per categoria</source>
        <translation>Sub-totals by category only</translation>
    </message>
    <message>
        <source>Anche sub totali per tipo di computazione</source>
        <translation>Also sub-totals by take-off type</translation>
    </message>
    <message>
        <source>Limite vuoto per pieno</source>
        <translation>Opening deduction threshold</translation>
    </message>
    <message>
        <source>Genera computo</source>
        <translation>Run take-off</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Archivio</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Esporta TXT</source>
        <translation>Export TXT</translation>
    </message>
    <message>
        <source>Esporta PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Esporta ODF</source>
        <translation>Export ODF</translation>
    </message>
    <message>
        <source>Esporta CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Formato di stampa</source>
        <translation>Print format</translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Taglia</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Copia TAB</source>
        <translation>Copy TAB</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>Unable to write the file %1: %2</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Esporta formato CSV</source>
        <translation>Export CSV format</translation>
    </message>
    <message>
        <source>Esporta formato testo</source>
        <translation>Export text format</translation>
    </message>
    <message>
        <source>formato non scrivibile</source>
        <translation>format not writable</translation>
    </message>
    <message>
        <source>Nessuna stampante disponibile.</source>
        <translation>No printer available.</translation>
    </message>
    <message>
        <source>Segmento</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Immagine</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Poligono</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Solaio</source>
        <translation>Slab</translation>
    </message>
    <message>
        <source>Tetto</source>
        <translation>Roof</translation>
    </message>
    <message>
        <source>Strato</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Rettangolo</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Piramide</source>
        <translation>Pyramid</translation>
    </message>
    <message>
        <source>Parallellepipedo</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Oggetto</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Ellisse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Cono</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Cilindro</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Apertura</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Scala</source>
        <translation>Stair</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Mesh</translation>
    </message>
    <message>
        <source>Muro</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Strato apertura</source>
        <translation>Opening layer</translation>
    </message>
    <message>
        <source>RAGGRUPPAMENTO E CALCOLO R.A.I. (%1)</source>
        <translation>R.A.I. GROUPING AND CALCULATION (%1)</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Sup. Calp.(mq)</source>
        <translation>Net area (m²)</translation>
    </message>
    <message>
        <source>Sup. Illu.(mq)</source>
        <translation>Glazed area(m²)</translation>
    </message>
    <message>
        <source>R.A.I.</source>
        <translation>R.A.I.</translation>
    </message>
    <message>
        <source>Stato</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sup. Calp. 0</source>
        <translation>Net area 0</translation>
    </message>
    <message>
        <source>Piano:</source>
        <translation>Floor:</translation>
    </message>
    <message>
        <source>Contenuto oggetto:</source>
        <translation>Object content:</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Categ.</source>
        <translation>Categ.</translation>
    </message>
    <message>
        <source>Insieme</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Computazione.</source>
        <translation>Take-off.</translation>
    </message>
    <message>
        <source>Quantità</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>U.M.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Tipo             Codice        Categ.        Insieme       Materiale     Computazione       Quantità U.M.</source>
        <translation>Type             Code          Categ.        Set           Material      Take-off           Quantity Unit</translation>
    </message>
    <message>
        <source>SUB-TOTALI (per Categoria)</source>
        <translation>SUB-TOTALS (by Category)</translation>
    </message>
    <message>
        <source>SUB-TOTALI (per Tipo di Computazione)</source>
        <translation>SUB-TOTALS (by Take-off Type)</translation>
    </message>
    <message>
        <source>Esporta Open Office</source>
        <translation>Export OpenDocument</translation>
    </message>
</context>
<context>
    <name>anteprimaOggetto</name>
    <message>
        <source>La vista vettoriale è vuota: come anteprima si usa la pianta</source>
        <translation>The vector view is empty: the plan is used as the preview</translation>
    </message>
</context>
<context>
    <name>attesaRisposta</name>
    <message>
        <source>nessuna risposta entro il tempo massimo</source>
        <translation>no response within the maximum time</translation>
    </message>
    <message>
        <source>risposta troppo grande</source>
        <translation>response too large</translation>
    </message>
</context>
<context>
    <name>campiNumericiOspray</name>
    <message>
        <source>%1: &quot;%2&quot; non è un numero (il separatore decimale è il punto)</source>
        <translation>%1: &quot;%2&quot; is not a number (the decimal separator is the point)</translation>
    </message>
</context>
<context>
    <name>creaInfisso</name>
    <message>
        <source>La freccia dell&apos;arco deve essere maggiore di zero.</source>
        <translation>The arch rise must be greater than zero.</translation>
    </message>
    <message>
        <source>L&apos;apertura è troppo piccola per le sezioni dell&apos;infisso.</source>
        <translation>The opening is too small for the frame sections.</translation>
    </message>
</context>
<context>
    <name>import3DModel</name>
    <message>
        <source>La texture </source>
        <translation>The texture </translation>
    </message>
    <message>
        <source> non è stata trovato</source>
        <translation> was not found</translation>
    </message>
    <message>
        <source>Procedo con la ricerca altrove?</source>
        <translation>Search for it elsewhere?</translation>
    </message>
    <message>
        <source>No, mai</source>
        <translation>No, never</translation>
    </message>
    <message>
        <source>Importa modello 3D</source>
        <translation>Import 3D model</translation>
    </message>
</context>
<context>
    <name>import3dmodel</name>
    <message>
        <source>Il modello è danneggiato: una sua faccia non ha vertici.</source>
        <translation>The model is damaged: one of its faces has no vertices.</translation>
    </message>
    <message>
        <source>Memoria insufficiente per leggere il modello %1</source>
        <translation>Not enough memory to read the model %1</translation>
    </message>
    <message>
        <source>Il file OFF è danneggiato: dichiara più vertici o facce di quanti il file ne contenga.</source>
        <translation>The OFF file is damaged: it declares more vertices or faces than the file contains.</translation>
    </message>
    <message>
        <source>Il file %1 non contiene un modello nel formato che la sua estensione indica.</source>
        <translation>The file %1 does not contain a model in the format its extension indicates.</translation>
    </message>
    <message>
        <source>Il file %1 non ha l&apos;estensione di un formato di modelli 3D che il programma sappia leggere.</source>
        <translation>The file %1 does not have the extension of a 3D model format the program can read.</translation>
    </message>
    <message>
        <source>Il file PLY è danneggiato: contiene meno dati di quanti la sua intestazione e i suoi elenchi ne dichiarino.</source>
        <translation>The PLY file is damaged: it contains less data than its header and lists declare.</translation>
    </message>
    <message>
        <source>Il file PLY è danneggiato: la riga %1 del file non è valida.</source>
        <translation>The PLY file is damaged: line %1 of the file is not valid.</translation>
    </message>
    <message>
        <source>Il file PLY è danneggiato: la sua intestazione non finisce con la riga &quot;end_header&quot;.</source>
        <translation>The PLY file is damaged: its header does not end with the line &quot;end_header&quot;.</translation>
    </message>
    <message>
        <source>Il file PLY è danneggiato: la riga %1 della sua intestazione non è valida.</source>
        <translation>The PLY file is damaged: line %1 of its header is not valid.</translation>
    </message>
    <message>
        <source>Il file PLY è danneggiato: la sua intestazione dichiara più dati di quanti il file ne contenga.</source>
        <translation>The PLY file is damaged: its header declares more data than the file contains.</translation>
    </message>
</context>
<context>
    <name>importIFC</name>
    <message>
        <source>Importa IFC</source>
        <translation>Import IFC</translation>
    </message>
    <message numerus="yes">
        <source>%n solidi booleani importati senza i tagli</source>
        <translation>
            <numerusform>%n boolean solid imported without the cuts</numerusform>
            <numerusform>%n boolean solids imported without the cuts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n B-rep avanzati non importati</source>
        <translation>
            <numerusform>%n advanced B-rep not imported</numerusform>
            <numerusform>%n advanced B-reps not imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n geometrie di tipo non letto (%1)</source>
        <translation>
            <numerusform>%n geometry of an unread type (%1)</numerusform>
            <numerusform>%n geometries of an unread type (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Apri IFC</source>
        <translation>Open IFC</translation>
    </message>
</context>
<context>
    <name>nonDisponibile</name>
    <message>
        <source>Funzione non ancora disponibile: %1</source>
        <translation>Function not yet available: %1</translation>
    </message>
</context>
<context>
    <name>scritturaSicura</name>
    <message>
        <source>il disco è pieno, libera spazio o salva su un altro disco</source>
        <translation>the disk is full, free some space or save to another disk</translation>
    </message>
    <message>
        <source>il file supera la dimensione che questo disco consente</source>
        <translation>the file is larger than this disk allows</translation>
    </message>
    <message>
        <source>il disco della cartella %1 è di sola lettura</source>
        <translation>the disk of folder %1 is read-only</translation>
    </message>
    <message>
        <source>il file è protetto dalla scrittura</source>
        <translation>the file is write-protected</translation>
    </message>
    <message>
        <source>non hai il permesso di scrivere nella cartella %1</source>
        <translation>you do not have permission to write in folder %1</translation>
    </message>
    <message>
        <source>la cartella %1 non esiste</source>
        <translation>folder %1 does not exist</translation>
    </message>
    <message>
        <source>il sistema non ha accettato la scrittura sul disco</source>
        <translation>the system did not accept the write to the disk</translation>
    </message>
</context>
<context>
    <name>sub1_unit</name>
    <message>
        <source>Vuoi interrompere il processo di compattazione?</source>
        <translation>Do you want to stop the compacting process?</translation>
    </message>
    <message>
        <source>Premuto esc</source>
        <translation>Esc pressed</translation>
    </message>
    <message>
        <source>Riposizionamento origine &quot;Globale&quot;?</source>
        <translation>Reposition the &quot;Global&quot; origin?</translation>
    </message>
    <message>
        <source>Di solito è sufficiente riposizionare l&apos;origine &quot;locale&quot;.
Operazione non è annullabile.</source>
        <translation>Repositioning the &quot;local&quot; origin is usually enough.
The operation cannot be undone.</translation>
    </message>
    <message>
        <source>Duplicazione parallelo</source>
        <translation>Parallel duplication</translation>
    </message>
    <message>
        <source>Stira oggetto</source>
        <translation>Stretch object</translation>
    </message>
    <message>
        <source>Adeguamento segmenti</source>
        <translation>Segment adjustment</translation>
    </message>
    <message>
        <source>Traslazione</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Trasla cloud</source>
        <translation>Move cloud</translation>
    </message>
    <message>
        <source>Coefficiente di deformazione non valido: deve essere diverso da 0.</source>
        <translation>Invalid deformation coefficient: it must be other than 0.</translation>
    </message>
    <message>
        <source>Fattore di scala non valido: deve essere diverso da 0.</source>
        <translation>Invalid scale factor: it must be other than 0.</translation>
    </message>
</context>
<context>
    <name>utility</name>
    <message>
        <source>Materiale base</source>
        <translation>Base material</translation>
    </message>
    <message>
        <source>L&apos;operazione non è annullabile. Proseguo?</source>
        <translation>The operation cannot be undone. Continue?</translation>
    </message>
    <message>
        <source>Errore: L&apos;immagine supererebbe il limite di %1 GB (ne servirebbero %2 GB).</source>
        <translation>Error: the image would exceed the limit of %1 GB (%2 GB would be needed).</translation>
    </message>
    <message>
        <source>II punti di attacco non sono corretti</source>
        <translation>The anchor points are not correct</translation>
    </message>
    <message>
        <source>Trasforma immagine prospettica</source>
        <translation>Transform perspective image</translation>
    </message>
    <message>
        <source>Devi selezionare un poligono oppure niente</source>
        <translation>You must select a polygon or nothing</translation>
    </message>
    <message>
        <source>Creazioni immagini</source>
        <translation>Creating images</translation>
    </message>
    <message>
        <source>Creo Immagini:%1 %</source>
        <translation>Creating images:%1 %</translation>
    </message>
    <message>
        <source>Creo Immagini:%1/60</source>
        <translation>Creating images:%1/60</translation>
    </message>
    <message>
        <source>Impossibile scrivere il fotogramma %1: il filmato non è stato creato</source>
        <translation>Unable to write frame %1: the video was not created</translation>
    </message>
    <message>
        <source>Salva il video</source>
        <translation>Save the video</translation>
    </message>
    <message>
        <source>File video (*.mp4)</source>
        <translation>Video file (*.mp4)</translation>
    </message>
    <message>
        <source>Il percorso deve avere almeno 2 vertici.</source>
        <translation>The path must have at least 2 vertices.</translation>
    </message>
    <message>
        <source>Il profilo deve avere da 1 a %1 punti.</source>
        <translation>The profile must have from 1 to %1 points.</translation>
    </message>
</context>
</TS>
