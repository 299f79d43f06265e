<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it_IT">
<context>
    <name>ApplicaOggetto</name>
    <message>
        <source>Apri oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oggetto di libreria (*.tvmo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oggetto errato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non ci sono elementi selezonati validi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applica Oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non ci sono aperture selezionate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applica Infisso</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BinaryInterpretsFile</name>
    <message>
        <source>Il documento non può essere letto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impostazioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impaginazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intestazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine lettura lucidi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucidi:%1 di %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segmenti di %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettura segmenti:%1 di %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muri di %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperture di %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testi di %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solai di %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solai:%1 di %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale di %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forme di %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record scartati di %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riempimenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettura Riempimenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettura Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettura Materiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record finali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crea Impaginazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiorna viste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiorna piani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiorna Luci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senza Titolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risolvi materiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elemento %1 di %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettura Muri %1 di %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettura Aperture %1 di %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file è danneggiato o incompleto: la sezione &quot;%1&quot; si interrompe al byte %2 (servono %3 byte, ne restano %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file è danneggiato: la sezione &quot;%1&quot; annuncia %2 voci al byte %3, più di quante ne possano stare nei %4 byte che restano.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CExportAssimp3D</name>
    <message>
        <source>Esporta Modello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: nodo radice nullo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: nessuna mesh nella scena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: nessuna mesh collegata al nodo radice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore durante l&apos;esportazione:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile creare la cartella textures:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSerialize</name>
    <message>
        <source>Leggo materiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leggo gli spessori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leggo Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leggo Riempimenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leggo Piano:%1 di %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leggo Impaginazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leggo parametri stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiorno menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leggo Stratigrafia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiorno i piani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettura terminata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile salvare il documento %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il disegno contiene elementi che questa versione non sa salvare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contiene elementi che questa versione non sa salvare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile salvare il file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è un file di Tavem.Cad!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file è stato salvato da una versione successiva di Tavem.Cad, è impossibile caricarlo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 contiene %2, che questa versione di Tavem.Cad non sa ancora leggere: non è stato aperto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 è danneggiato o incompleto: non è stato possibile leggerlo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i fogli di stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le viste a linee nascoste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la vista della pianta e il piano attivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le impostazioni di stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 è danneggiato dopo i piani: non è stato possibile leggere %2. I piani sono aperti in un documento senza nome; salvalo con un nome nuovo, il file resta com&apos;è.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 non è stato aperto: è in corso il calcolo della vista vettoriale. Riprova quando è finito.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTipoArcoRec</name>
    <message>
        <source>Contenuto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTipoCloudRec</name>
    <message>
        <source>L&apos;immagine della nuvola non avrebbe pixel a questa risoluzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la nuvola di punti non ha una cartella in cui scrivere i suoi file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file di punti %1 non è stato scritto: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> non è stata trovato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procedo con la ricerca altrove?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTipoEllisseRec</name>
    <message>
        <source>Perimetro: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area     : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTipoMeshRec</name>
    <message>
        <source>Errore: mesh irregolare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è possibilie Tagliare la Trimesh perchè il segmento di taglio non l&apos;attraversa completamente!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTipoPixmapRec</name>
    <message>
        <source>Dim : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prof: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimetro: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area     : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTipoQuoteRec</name>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTipoRetRec</name>
    <message>
        <source>Perimetro: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area     : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTipoScalaRec</name>
    <message>
        <source>Contenuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimetro: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota     : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dislivello: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTipoSolSpezRec</name>
    <message>
        <source>Lunghezza: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimetro: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area     : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stratigrafia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTipoStratigrafia</name>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeCameraCommand</name>
    <message>
        <source>Modifica Camera</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeColorAreaCommand</name>
    <message>
        <source>Colore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeColorCommand</name>
    <message>
        <source>Colore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeColorePianta</name>
    <message>
        <source>Colore sezione</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeColoreSezioneCloud</name>
    <message>
        <source>Colore sezione</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeFillAreaCommand</name>
    <message>
        <source>Riempimento</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeOpacityCommand</name>
    <message>
        <source>Trasparenza</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeStyleCommand</name>
    <message>
        <source>Stile linea</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeWidthCommand</name>
    <message>
        <source>Spessore linea</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlloAggiornamenti</name>
    <message>
        <source>Impossibile aprire il browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DXFGraphicsItem</name>
    <message>
        <source>multipla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbDumper</name>
    <message>
        <source>Layout importato privo di elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcoli finali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiustamenti finali:%1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcolo la posizione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importazione terminata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricostruisco elementi: %1 di %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer:%1 di %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crea Oggetto:%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog3DParam</name>
    <message>
        <source>Parametri 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiornamento interattivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibile solo piano attivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ombre proiettate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAIApiKey</name>
    <message>
        <source>Attivazione chiave AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduci la chiave per attivare le funzioni di Intelligenza Artificiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cartella non creata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile salvare la chiave in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAggiungiPianoImpaginazione</name>
    <message>
        <source>Aggiungi Piano </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiungi un piano:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAperturaDocumento</name>
    <message>
        <source>Sto aprendo un progetto .....</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCambiaMateriale</name>
    <message>
        <source>Cambia materiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista dei materiali utilizzati nel progetto. Clicca per cambiare un materiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCambiaPiano</name>
    <message>
        <source>Cambia piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano selezionato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scegli nuovo piano</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCaratPiani</name>
    <message>
        <source>Piani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome del piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota di riferimento del piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibile 2D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibilità in pianta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibile 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibiltà nella vista 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano di sfondo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano di sfondo visibile sullo sfondo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sfondo visibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibilità del piano di sfondo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il piano è impaginato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il piano contiene elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operazioni sulla selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invisibile 2D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invisibile 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sfondo invisibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibile solo piano attivo o &quot;sfondo&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano attivo sempre visibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piani non attivi  o &quot;sfondo&quot; attenuati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggancio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Solo su piano attivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- tutti piani e oggetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione su tutti i piani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome piano: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il piano è impaginato, vuoi cancellarlo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il disegno deve avere almeno un piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona una riga per procedere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operazione non valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non puoi spostare la prima riga verso l&apos;alto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non puoi spostare l&apos;ultima riga verso il basso.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCategorie</name>
    <message>
        <source>Categorie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCloudPoligoni</name>
    <message>
        <source>Estrai poligonii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estrai poligoni dalla sezione della nuvola di punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza minima tra i punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza massima tra i punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona una nuvola di punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>errore in introduzione dati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poligoni da cloud</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogContrasto</name>
    <message>
        <source>Modifica contrasto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminosità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrasto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogDeforma</name>
    <message>
        <source>Parametri Deformazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficienti:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asse X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asse Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asse Z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deformazione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- su Origine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- su Click del Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- su Baricentro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deforma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna Deformazione scelta!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un coefficiente nullo non è ammesso: la deformazione non si potrebbe annullare.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogDeletePointsCloud</name>
    <message>
        <source>Gestione punti Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella, rende invisibili o semplifica i punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riduci                            </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punti attuali: Punti rimanenti Perc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semplifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza minima fra i punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applica a punti:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Interni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Esterni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingombro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore  sezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Min:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Max:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crea gruppo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punti totali: %1  Punti rimanenti: %2  % %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I gruppi della nuvola sono cambiati: i gruppi creati sono stati annullati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creazione gruppi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancellazione / Semplificazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Operazione:&lt;/b&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se prosegui le modifiche effettuate saranno definitive e l&apos;operazione non è modificabile.
Vuoi continuare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per poter creare gruppi è necessario che sia seleionata una sola nuvola di punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Una nuvola di punti non può avere più di %1 gruppi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uno o più gruppi sono privi di punti</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogDimensioniDisegno</name>
    <message>
        <source>Dimensioni Disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampante:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formato di stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientamento:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orizzontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero di pagine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa diretta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al momento della stampa non apre la finestra delle opzioni e utilizza direttamente i valori impostati in questa finestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa vettoriale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogDocfa</name>
    <message>
        <source>DOCFA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala 1/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foglio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La scala deve essere un numero positivo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogDuplicaElementi</name>
    <message>
        <source>Piano di Destinazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>da Piano:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Piano:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogDuplicaTavola</name>
    <message>
        <source>Duplica tavola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome della nuova tavola</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogDxfDwgOptions</name>
    <message>
        <source>DXF-DWG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer:xx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unità di misura:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimetri (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimetri (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metri (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pollici (&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piedi (&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riempimenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>immagini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta dentro il foglio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chilometri (km)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micropollici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millesimi di pollice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iarde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nanometri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimetri (dm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decametri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ettometri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gigametri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unità astronomiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anni luce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nel file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer totali:%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogEspandiRiduci</name>
    <message>
        <source>Parametri Espansione/Riduzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valore di espansione o riduzione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>su asse X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>su asse Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N.B. un valore POSITIVO  espande l&apos;elemento, un valore NEGATIVO lo riduce. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogEstrusione</name>
    <message>
        <source>Estrusione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profondità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunghezza dell&apos;estrusione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profondità &quot;0&quot; genera una faccia verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendenza dell&apos;estrusione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota sul piano dell&apos;estrusione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona se la profondità va consoderata ruotata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota estrusione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genra le chiusure alle estremità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiusura estremità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggruppa in un oggetto gli elementi estrusi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smussa gli angoli nel 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smussa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore:estrusione non generata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementi selezionati non validi.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogExportDxfDwg</name>
    <message>
        <source>Esporta DWG/DXF/DWF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dwg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dxf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dxb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dwf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACAD12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACAD13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACAD14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACAD2000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACAD2004</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACAD2007</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACAD2010</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACAD2014</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACAD2018</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formato immagini:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converti:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poligoni 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v6.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogExportIFC</name>
    <message>
        <source>Esporta IFC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ifc2x3 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ifc4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ifc4x3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ifc4x4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFastPrint</name>
    <message>
        <source>Stampa diretta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampante:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foglio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientamento:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFloorAndRoof</name>
    <message>
        <source>Floor and Roof</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creazione di una struttura di tetto o solaio in base a dimensioni e inclinazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caratteristiche geometriche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A - Larghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B - Lunghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo pendenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota di 90 gradi l&apos;inclinazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo struttura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travi pncipali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smussa spigoli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D - Interasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travicelli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementi superiori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogGeneratore</name>
    <message>
        <source>La generazione creerebbe %1 elementi, più del massimo di %2. Operazione non eseguita</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogGeolento</name>
    <message>
        <source>Geolentos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geolento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile aprire il browser Internet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogImageOptOspary</name>
    <message>
        <source>Preferenze immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esposizione :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantità di luce per unità di area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrasto :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrasto (punta della curva); tipicamente è in [1-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressione toni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evidenziare la compressione (spalla della curva); in genere è in [0,9-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livello medio in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livello medio di ingresso di ancoraggio; default è 18% grigio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livello intermedio out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output di livello intermedio; default è 18% grigio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max ingresso HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massimo ingresso HDR che non è tagliato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applica le trasformazioni di colore ACES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Trasformazioni Aces Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogImport3DModel</name>
    <message>
        <source>Importa Modello 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unità di misura:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimetri (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimetri (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metri (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chilometri (km)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pollici (&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piedi (&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piedi Frazionari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asse verticale :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smussa bordi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatta mesh per materiale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogImportImage</name>
    <message>
        <source>Importa immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risoluzione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala riferimento:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni in pixel :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 (%3 MB)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogImportPdf</name>
    <message>
        <source>Importa Pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala riferimento:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risoluzione trasformazione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagina:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sfondo Opaco</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogImportPdfOptions</name>
    <message>
        <source>Parametri PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotazione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>270</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dati Pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometria vettoriale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riempimenti Solido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testi True Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagini Raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oggetti ombreggianti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opzioni importazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unisci segmenti di linea e di arco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converti riempimenti in hatches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usa proprietà degli spessori delle linee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ottimizzazione 2D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usa RGB color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bordo pagina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogImportazioneCloud</name>
    <message>
        <source>Importazione Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza minima punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unità di misura punti importati:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimetri (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimetri (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metri (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pollici (&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piedi (&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Centra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Colori 8-Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore nrl dato</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogImportazioneXYZ</name>
    <message>
        <source>Formato Importazione XYZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separatore </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spazio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimetri (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimetri (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metri (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piedi (&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pollici (&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogImpostazioneOffset</name>
    <message>
        <source>Impostazione offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traslazione X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traslazione Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traslazione Z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo Rotazione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traslaz. Parallela:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripetizioni:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogInformazioni</name>
    <message>
        <source>Informazioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segmenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerchi e ellissi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rettangoli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ploligoni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finestre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallelepipedi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piramidi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cilindri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oggetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DWG-DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuvole Punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disegno</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogInputValue</name>
    <message>
        <source>Input Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogInsParamCompattazione</name>
    <message>
        <source>Compattazione segmenti coassiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza max. Estremi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo max. tolleranza:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solo se &quot;omogenei&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solo sullo stesso piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elimina porzioni coincidenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elimina Segmenti molto brevi e Punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogInsieme</name>
    <message>
        <source>Insieme</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogInterpretaDWG</name>
    <message>
        <source>Importazione DWG-DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sto importando il file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogIntersezioneDiagonali</name>
    <message>
        <source>Intersezione Diagonali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza da estremo 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza da estremo 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella segmento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore in introduzione dati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valori delle diagonali incongruenti</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogInverti</name>
    <message>
        <source>Parametri Inversione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverti:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>su asse &quot;X&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>su asse &quot;Y&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riferimento:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- su Origine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- su Click del Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- su Baricentro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna inversione scelta!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogIsoipse</name>
    <message>
        <source>Parametri Isoipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isoipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervallo fra le isoipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differenza di altezza fra le isoipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero isoipse fra le principali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sezioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore dei punti considerati per la sezione della nuvola di punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza minima vertici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza massima  vertici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore nei dati. Operazione non eseguita</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogListaCodici</name>
    <message>
        <source>Nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: il nome è vuoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> esiste già. Operazione annullata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il primo elemento non puo&apos; essere modificato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elemento non cancellabile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogLuceAnno</name>
    <message>
        <source>Animazione sole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giorno dell&apos;anno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIlmato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame al secondo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>480p (954 x 480)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720p (1280 x 720)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1060p (1920 x 1080)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2K (2560 x 1440)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4K (3840 x 2160)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8k (7680 x 4320)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La vista 3D non e&apos; disponibile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile scrivere il fotogramma %1: il filmato non è stato creato</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogNomeGruppoCLoud</name>
    <message>
        <source>Nome del gruppo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogNubilo</name>
    <message>
        <source>Nubilodir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile aprire il Nubilodir</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogNumeroVertici</name>
    <message>
        <source>Numero vertici poligoni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero dei vertici per trasformare cerchi, ellissi, archi, settori:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero dei vertici:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogOSPRayLights</name>
    <message>
        <source>Luci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directional </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun-Sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogObjPreview</name>
    <message>
        <source>Scelta Anteprima oggetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scegli l&apos;aneprima per l&apos;oggetto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pianta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista Vettoriale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sfondo Trasparente</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogObjRot</name>
    <message>
        <source>ObjRot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota oggetti contenenti mesh e superfici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo di rotazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota attorno alla&apos;asse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore in introduzione dati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotazione Oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sono presenti elementi che non possono essere ruotati correttamente!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;oggetto non contiene superfici o mesh da ruotare</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogOptionHiddenRemove</name>
    <message>
        <source>Opzioni vista vettoriale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superfici complanari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area minima:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolleranza planarità:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametri unione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unione reale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolleranze:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametri finestra vettoriale archiviati!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è stato possibile archiviare i parametri della vista vettoriale!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogParamPiante</name>
    <message>
        <source>Parametri piante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza media max. Muri Bassi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(discrimine tra muri in &quot;Proiezione&quot; o in &quot;Sezione&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra linee di definizione delle porte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra linee di definizione delle finestre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra larghezzza e altezza porte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra larghezza e altezza finestre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra davanzale/soglia e area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stratigrafie e tasselli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibile se </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scala &gt; di</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibili in stampa</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogParametriInfissi</name>
    <message>
        <source>Parametri infisso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DImensioni sezione esterna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DImensioni sezione elementi verticali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero ante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DImensioni sezione elementi orizzontali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero parti verticali</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogParametriMateriali</name>
    <message>
        <source>Materiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speculare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coeff. Ambiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coeff. Speculare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo OSPRay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metallo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo di metallo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scegli il tipo di metallo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alluminio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cromo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruvidità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruvidità della superficie del metallo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indice di rifrazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indice di rifrazione del vetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore attenuazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colore risultante dovuto all&apos;attenuazionen (linear RGB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza attenuazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distanza che influenza l&apos;attenuazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lminous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasparenza del materiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intensità della luce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore emesso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vetro sottile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore virtuale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametri texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nime della texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza reale della texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larghezza reale della texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo della texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset inizio texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mantieni </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proporzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripeti X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripeti Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Più</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni originali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim. Orig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiungi materiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella materiali selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta materiali selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa materiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva materiali di default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva materiali default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla cambiamenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legge materiali default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambia nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il nome del materiale esiste già! Cambialo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiali default archiviati con successo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore archiviazione materiali!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non ci sono materiali selezionati!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta formato materiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa materiali (*.mats)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 non è un file di materiali valido: nessun materiale importato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavem.Cad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogParametriSecchiello</name>
    <message>
        <source>Preferenze Secchiello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operatività</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singolo click con raggio d&apos;inclusione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rettangolo d&apos;inclusione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrambi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genera poligono su muri alti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genera solaio su muri alti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore nel raggio. I dati non sono stati modificati</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPosizioneSole</name>
    <message>
        <source>Posizione Sole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitudine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gennaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Febbraio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marzo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aprile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giugno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luglio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agosto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settembre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ottobre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novembre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dicembre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giorno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direzione nord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ora alba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ora tramonto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durata insolazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spengi le altre luci direzionali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: La latitudine non deve essere 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore nei dati. La luce non è stata generata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non posso scrivere il file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore nei dati. Non sono stati salvati</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPrefOspray</name>
    <message>
        <source>Preferenze rendering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo di rendering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PathTracer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SciVis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opzioni Immagini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni immagine  (pixel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Livello minimo di luce considerato nel rendering&quot; – un valore più alto scarta contributi di luce molto deboli, velocizzando il rendering ma potenzialmente perdendo dettagli nelle ombre e nelle aree scure. Un valore più basso permette di catturare anche i contributi di luce più deboli, ma aumenta il tempo di calcolo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero massimo iterazioni:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Numero di campioni per pixel&quot; – un valore più alto riduce il rumore e produce un&apos;immagine più pulita e dettagliata, ma aumenta il tempo di rendering. Un valore più basso accelera il rendering, ma può introdurre più rumore e meno dettagli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riduzione rumore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dettaglio dell&apos;immagine (pixelSamples):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1-64)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soglia di qualità dell&apos;immagine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Sensibilità alla riduzione del rumore&quot; – un valore più basso significa che il rendering continuerà più a lungo per ottenere un&apos;immagine più pulita, mentre un valore più alto accetta più rumore e velocizza il rendering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0.0-10.0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illuminazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero massimo di riflessioni della luce:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Numero massimo di riflessi e rifrazioni della luce&quot; – un valore più alto permette una resa più realistica con più rimbalzi della luce su superfici riflettenti e traslucide, ma aumenta il tempo di rendering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero massimo  di riflessioni non speculari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero massimo di rimbalzi non speculari (cioè diffusi e lucidi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1-32)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ottimizzazione dei rimbalzi della luce:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1-10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualità dell&apos;illuminazione (lightSamples)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-1-32)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soglia di contributo della luce </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0.000 - 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering SciVis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ombre portate </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precisione delle ombre morbide:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &quot;Numero di raggi usati per calcolare le ombre morbide&quot; – più alto è il valore, più fluide e dettagliate saranno le ombre nelle zone poco illuminate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0-64)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualità dei dettagli volumetrici :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0.001 - 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni immagine (pixel) x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni immagine (pixel) y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soglia di qualità dell&apos;immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soglia di contributo della luce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualità dei dettagli volumetrici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile salvare il render personalizzato: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPreference</name>
    <message>
        <source>Preferenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore sfondo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvataggio automatico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attivato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero operazioni:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuti:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla-Ripeti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero livelli:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illimitato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Griglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passo X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passo Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area lavoro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larghezza:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Altezza:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centro disegno X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centro disegno Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcola automaticamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasti freccia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passo traslazione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pannello elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinistra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona elemento inserito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vedi posizone corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informazioni contestuali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apertura file di sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserimento con 2 click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Preferenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambiare il numero dei livelli Annulla-Ripeti cancella tutte le operazioni attualmente annullabili. Vuoi continuare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scegli Cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuoi annullare tutti i livelli di Annulla-Ripeti?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore nei dati</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogProgressBar</name>
    <message>
        <source>Importa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparazione ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0/0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punti: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inseriti: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparazione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importazione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impostazioni finali...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPrompt</name>
    <message>
        <source>   Click per interrompere</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPromtAI</name>
    <message>
        <source>Prompt AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduci un testo per indicare all&apos;intelligenza artificiale come modificare l&apos;immagine selezionata</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogReadWriteDxfDwg</name>
    <message>
        <source>Lettura/scrittura DXF/DWG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importazione </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogResetPreferences</name>
    <message>
        <source>Reset Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambiente Operativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riempimenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferenze Moduli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Annulla-Ripeti</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogRicampionaImmagine</name>
    <message>
        <source>Ricampiona immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attuale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimenioni reali X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimenioni Pixel X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N. Pixel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risuluzione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit colore:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MByte:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bianco e nero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livelli di grigio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colori non modificati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore nei dati. L&apos;operazione è annullata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica immagine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogRiempimenti</name>
    <message>
        <source>Riempimenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BitMap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tratteggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#xa0;-&#xa0;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scalabile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo in gradi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punto origine x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punto origine y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero totale linee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala:1/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieno 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuoto 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieno 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuoto 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieno 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuoto 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri .pat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tassello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa Selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa Piano attivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta su Piano attivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leggi tassello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva tassello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset iniziale X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset iniziale Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset tassello X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset tassello Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coeff. deformazione X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coeff. deformazione Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coeff. scala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xxx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  y :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniziale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posizione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lineare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Una cella della tabella del tratteggio contiene un valore non valido: correggila prima di salvare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non posso scrivere il file dei riempimenti di default %1: il file precedente resta com&apos;era.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file dei riempimenti di default %1 è danneggiato o non è un file di riempimenti: i riempimenti restano quelli di prima.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa riempimenti (*.fills)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non posso aprire il file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 è danneggiato o non è un file di riempimenti: nessun riempimento è stato importato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri File .pat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pat (*.pat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nel file %1 non c&apos;è nessun pattern di tratteggio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa tassello (*.tile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 è danneggiato o non è un file di tassello: nessun tassello è stato aggiunto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa tassello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*.tile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non posso scrivere il tassello nel file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il tassello non si può disegnare con questi valori (immagine vuota o troppo grande): resta quello di prima.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogRiferimento</name>
    <message>
        <source>- Origine Locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Origine Globale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogRoofTiles</name>
    <message>
        <source>RoofTiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generazione di copertura in tegole e coppi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A - Lunghezza gronda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B - Lunghezza falda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C - Angolo del tetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D - Interasse coppi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E - Interasse tegole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tegole e coppi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F - Spessore delle tegole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G - Raggio del coppo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coppi superiori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genera tegole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coppi inferiori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrotonda coppi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore in inserimento dati. Operazione non eseguita</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogRototrasla</name>
    <message>
        <source>Rototraslazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centro di rotazione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traslazione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo rotazione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scalatura:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su click del mouse (occorrono 4 Click)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rototrasla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un fattore di scala nullo non è ammesso: la trasformazione non si potrebbe annullare.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogRuota</name>
    <message>
        <source>Parametri Rotazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo di Rotazione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positivo = Rotazione antioraria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- su Origine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- su Click del Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Origine Locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Origine Globale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna rotazione scelta!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSUperficieCloud</name>
    <message>
        <source>Calcolo superficie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza minima punti vicini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero righe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero colonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo rimanente </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcola superficie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogScalaDisegno</name>
    <message>
        <source>Scala Disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala vis. attuale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:1/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala visualizzazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:2000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:5000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:10000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&quot;=1&apos; - 1:12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/2&quot;=1&apos; - 1:24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/4&quot;=1&apos; - 1:48</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3/16&quot;=1&apos; - 1:64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/8&quot;=1&apos; - 1:96</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3/32&quot;=1&apos; - 1:128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/16&quot;=1&apos; - 1:192</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&quot;=10&apos; - 1:120</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&quot;=20&apos; - 1:240</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&quot;=30&apos; - 1:360</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&quot;=40&apos; - 1:480</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&quot;=50&apos; - 1:600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&quot;=100&apos; - 1:1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&quot;=200&apos; - 1:2400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&quot;=400&apos; - 1:4800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&quot;=800&apos; - 1:9600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&quot;=1/2 mi  - 1:31680</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&quot;=1mi - 1:63360</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala &quot;Naturale&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricalcolo le dimensioni dei testi in funzione della nuova scala naturale?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogScegliSeparaDWG</name>
    <message>
        <source>Separa DWG-DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Come separare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sul piano attuale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separa in piani diversi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSceltaAngolo</name>
    <message>
        <source>Angolo Tecnigrafo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferiti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non Posso archiviare la lista degli angoli di tracciamento</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSceltaColori</name>
    <message>
        <source>Scelta colori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferiti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasparente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opaco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giallo scuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arancione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grigio chiaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grigio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grigio Scuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile salvare i colori in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta formato colori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile esportare i colori in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non posso aprire il file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 non è una tabella colori valida: i colori non sono cambiati</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSceltaRisoluzione</name>
    <message>
        <source>Scegli risoluzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risoluzione DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>254</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>900</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore in intoduzione dati. Operazione annullata</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSceltaRitaglio</name>
    <message>
        <source>Ritaglio immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crea trasparenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aree interne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aree esterne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conserva originale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSeguiPercorso</name>
    <message>
        <source>Segui persorso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segui poligono selezionato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocità al secondo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza punto di vista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gira attorno al punto osservato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIlmato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame al secondo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>480p (954 x 480)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720p (1280 x 720)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1060p (1920 x 1080)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2K (2560 x 1440)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4K (3840 x 2160)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8k (7680 x 4320)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSelezioneParametrica</name>
    <message>
        <source>Cerca linee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerca poligoni, solai e tetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerca cerchi e ellissi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerca archi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerca rettangoli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerca marker e punti di attacco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerca muri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerca scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerca porte e finestre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerca mesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerca oggetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerca immagini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione parametrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione in base ai parametri impostati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricerca elemento -  codice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricerca testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerca testi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricerca geometria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tipo di linea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riempimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scegli riempimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scegli il colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolleranza sulla ricerca del colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insieme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementi bloccati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom su elementi sezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuova selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esegui una nuova selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiungi alla selezione corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Togli</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSeparaFacce</name>
    <message>
        <source>Separa facce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elabora anche:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facce e fianchi dei solai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facce delle spezzate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bordi spezzate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facce superiori e inferiori Muri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segmenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oggetti</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSetImage</name>
    <message>
        <source>Dimensioni immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni reali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala naturale attuale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni in stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collegati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risoluzione dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scegli:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>72</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mpx: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24,12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sfondo trasparente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> X: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Y: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore i valori rimangono invariati</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSovrapposto</name>
    <message>
        <source>Genera sovrapposto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano originale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano modificato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano sovrapposto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demolizioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricostruzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precisione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precisione non valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I piani non sono diversi. Imposta piani diversi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il piano sovrapposto contiene elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Li vuoi cancellare?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSpessori</name>
    <message>
        <source>Spessori linee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reale mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#xa0;-&#xa0;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricalcola indici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La tabella degli spessori deve avere almeno uno spessore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile salvare gli spessori in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricalcolo indici tabella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procedo al ricalcolo degli indici degli spessori in base alla tabella? Operazione non è annullabile.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSpiralStair</name>
    <message>
        <source>Spiral Stair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creazione di una scala a elica o a chiocciola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caratteristiche planimetriche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A - Raggio interno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B - Raggio esterno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angoli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C - Angolo iniziale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D - Angolo finale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struttura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E - Dislivello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F - Altezza palo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G - Spessore soletta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scalini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bordi arrotondati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero pedate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H - RIvestimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I - Aggetto rivestimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ringhiera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L - Altezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M - Diam. Corrimano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N - Diam. Elem. verticali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientamento:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antiorario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore in inserimento dati. Operazione non eseguita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiungi Spiral Stair</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogStiramentoParametrico</name>
    <message>
        <source>Parametri Stiramento piano attivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinistra:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destra:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simmetrico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muri, Porte e Finestre solo se
Verticale o Orizzontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oggetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punti Aggancio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametri Stiramento Oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametri Stiramento Piano</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogStoStampando</name>
    <message>
        <source>Preparazione tavola ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogStrati</name>
    <message>
        <source>Strati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiungi materiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella materiali selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta materiali selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa materiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insieme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strutturale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessuno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superficie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file è danneggiato o non è un file di strati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non ci sono materiali selezionati!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta formato strati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa strati (*.stra)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile importare %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strati default non trovati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strati default archiviati con successo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore archiviazione strati!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogStratigrafie</name>
    <message>
        <source>Stratigrafie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestione stratigrafie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stratigrafia: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafico stratigrafia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiungi strato: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserisci il nome della stratigrafia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> esiste già. Operazione annullata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non ci sono strati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ci sono elementi che usano questa stratigrafia. Questa operazione toglie la stratigrafia da tutti gli elementi che la contengono. Vuoi continuare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stratigrafie default non trovate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stratigrafie default archiviate con successo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore archiviazione stratigrafie!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSuper2Dto3D</name>
    <message>
        <source>Super2Dto3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converte linee, curve e poligoni in un modello 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore convenzionale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orizzontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rettangolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore in inserimento dati. Operazione non eseguita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementi selezionati non validi.
Seleziona almeno una linea, una curva o un poligono</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSuperPipe</name>
    <message>
        <source>SuperPipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estrusione di curve, poligoni e linee lungo i bordi di un soaio o di un tetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sezione generante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sempre verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sempre perpendicolare al persorso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiusure terminali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smussa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSuperRailing</name>
    <message>
        <source>SuperRailing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creazione di una ringhiera in base alla lunghezza e all&apos;inclinazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ringhiera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-Altezza ringhiera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-Corrente superiore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-Corrente inferiore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D-Lunghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Angolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F-Interasse verticali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-Dimensione verticali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H-Interasse inclinati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I-Dimensione inclinati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrimano e correnti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J-Larghezza corrimano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K-Altezza Corrimano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-Larghezza corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M-Altezza corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montanti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N-Dimensione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrimano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore in inserimento dati. Operazione non eseguita</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSuperRot</name>
    <message>
        <source>SuperRot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Questa funzione genera un solido di rotazione partendo da una selezione di elementi grafici composti da curve, poligoni e linee. E&apos; necessario che ci sia almeno un elemento selezionato&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tornitura di curve, poligoni e segmenti selezionati attorno all&apos;origine globale o locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero parti circonferenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo iniziale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo finale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo inclinazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dislivello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asse di rotazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smussa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTabellaRIempimenti</name>
    <message>
        <source>Esporta selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIempimenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monocolore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tratteggi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scalabili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasselli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradienti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scrittura non riuscita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta formato fills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTavemCadAbout2</name>
    <message>
        <source>Tavem.Cad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavem.Cad 26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIM progettazione architettonica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vers: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codice:%1 Versione:%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTavole</name>
    <message>
        <source>Gestione tavole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuova tavola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplica tavola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è stato inserito il nome della nuova tavola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La tavola scelta non esiste ancora: conferma con OK prima di duplicarla.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTestPicture</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTexture</name>
    <message>
        <source>Catalogo texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non posso scrivere immagini nel formato di %1: la texture non è stata aggiunta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non posso salvare la texture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri immaginee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sei sicuto di voler eliminare la texture: %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non posso cancellare la texture: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTipiLinea</name>
    <message>
        <source>Tipi di linea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferiti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composizione linea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#xa0;-&#xa0;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La linea continua non è modificabile!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per la modifica è necessario aver definito almeno un tratteggio!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un nuovo tipo di linea deve contenere almeno un tratteggio!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTrasla</name>
    <message>
        <source>Valori Traslazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traslaz. lungo x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traslaz. lungo y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traslaz. lungo z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica Vertici</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogUnitaMisura</name>
    <message>
        <source>Unità di misura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unità di misura standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(U.M. Utente)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimetri (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimetri (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metri (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chilometri (Km)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pollici decimali (in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piedi decimali (ft)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piedi/pollici frazionari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xxx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xxx.X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xxx.XX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xxx.XXX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xxx.XXXX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superficie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimetri quadrati (mmq)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimetri quadrati (cmq)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metri quadrati (mq)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chilometri quadrati (Kmq)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pollici quadrati decim. (sqin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piedi quadrati decim. (sqft)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piedi/pollici quadrati frazionari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unità di misura utente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunghezza U.M. in cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome U.M. lineare utente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome U.M. superficie utente</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogUpdateOptions</name>
    <message>
        <source>Aggiornamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esiste una versione più aggiornata del programma </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versione attuale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versione disponibile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiorna subito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non aggiornare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visita il sito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novità</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogUsaAsseSez</name>
    <message>
        <source>Direzione sezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verso il basso o sinistra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verso l&apos;alto o destra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog_generofilmato</name>
    <message>
        <source>Genera filmato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendi, sto creando il filmato ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EsportaDxfDwg</name>
    <message>
        <source>Il file è stato scritto nella versione %1: la versione %2 non è disponibile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La versione %1 non contiene riempimenti e immagini: omessi %2 riempimenti e %3 immagini.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entità non contenute nella versione %1 e omesse: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formato %1 non supportato: si possono scrivere solo file Dxf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva documento DWG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva documento DXF (*.dxf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non posso scrivere il file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dxf/Dwg Error:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeminiImageGenerator</name>
    <message>
        <source>l&apos;immagine ricevuta non è leggibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;indirizzo del servizio di immagini deve usare https: la chiave non è stata inviata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Una richiesta al servizio di immagini è già in corso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il servizio di immagini ha risposto con un errore (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il servizio di immagini non ha risposto entro il tempo massimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La risposta del servizio di immagini è troppo grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La risposta del servizio di immagini non contiene un&apos;immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La risposta del servizio di immagini non contiene un&apos;immagine: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile scrivere l&apos;immagine ricevuta in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsView</name>
    <message>
        <source>Scala 1:%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsViewVR</name>
    <message>
        <source>Dist.: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dist.: 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IfcExporter</name>
    <message>
        <source>Esporta IFC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFC Error:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non posso scrivere il file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportaDxfDwg</name>
    <message>
        <source>Entità non importate (solidi 3D, regioni, proxy): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entità di tipo sconosciuto non importate: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri documento DXF-DWG-DWF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File CAD (*.dxf *.dwg *.dwf);;Tutti i file (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dxf/Dwg Error:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>assente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuovo Disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri Disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva Disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva col nome...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva versione 25...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to previosus version 25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa vecchia versione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modello 3D in Formato Dwg/Dxf ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modello 3D Formati vari (Artlantis) ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta il modello 3d in formato .obj compatibile con Artlantis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disegno in formato IFC...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripristina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia negli appunti e cancella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia la selezione anche per incolla su altri programmi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia gli elementi selezionati per uso interno a Tavem.Cad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sblocca tutto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione parametrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona piano attivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggruppa in oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separa oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva oggetto...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagine da selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagine da una selezione di elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagine da Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagine da nuvola di punti selezionata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva immagine selezionata ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intersezione diagonali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impostazioni Offset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Parallelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia proprietà</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia tutte le proprietà di un elemento selezionato e le pone come default per i nuovi elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incolla proprietà</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incolla alcune proprietà negli elementi selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisisci angolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In cima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sopra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sotto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In fondo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elabora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplica su altro piano...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elabora su altro piano...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scelta Colori ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiali ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambia materiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambia nel progetto un materiale con un altro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessori ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipi di linea ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riempimenti ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unità di misura ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strati ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stratigrafie ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione estesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione di elementi inclusi o intersecati in un elemento selezionato o con una curva tracciata con il mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genera luce solare...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animazione sole...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animazione sole annuale e oraria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferenze Tavem.Cad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva ambiente operativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deformazione assiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centro e raggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tre punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lughezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Una superficie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superficie impronta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superficie superiore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superficie inferiore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due superfici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superficie fianchi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superficie totale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementi intersecati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gli elementi intersecati sono aggiunti alla selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senza maniglie isolate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le maniglie isolate sono escluse dalla selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclusi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo selezione avanzata degli elementi inclusi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intersecati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modi avanzato selezione elementi intersecati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deforma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rototrasla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espandi/Riduci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stira Piano Attivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genera Stato Sovrapposto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genera computo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifica RAI ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasforma in poligono </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converti mesh in trymesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converti in segmenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separa in facce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converti geometria in testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiungi vertice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ritaglia immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ritaglia un&apos;immagine selezionata al cui interno siano stati disegnati dei poligoni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricampiona immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminosità - Contrasto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Globale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posiziona origine globale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attiva  origine locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasla origine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasla origine locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinistra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centra Oriz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centra Vert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genera muri su selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adegua muri sopra falda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adegua muri sotto falda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congiungi e taglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+\</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congiungi e elimina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+\</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raccorda con arco automatico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raccorda con arco e raggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raccorda con parabola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raccordo segmento-arco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adegua segmenti su allineamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genera punto aggancio su baricentro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converti Attributi aperture in testi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scomponi le quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scompone le quote in testi e segmenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applica Oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacca infisso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taglia tutto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementi attivi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compattai segmenti coassiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congiungi segmenti contigui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congiungi spezzate contigue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congiungi segmenti e spezzate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista tridimensionale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering avanzato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametri 3D ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animazione ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animazione e filmati lungo un percorso o attorno ad un punto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametri Piante ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centra  3D su elemento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centra vista 3D su elemento selezionato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposta Scala ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala Automatica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala Naturale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom su selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom area disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traslazione Disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traslazione Disegno con il mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solo piano attivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibile solo il piano attivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse con assi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra mouse con assi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asse muri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimizza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piccola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posizione standard iniziale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posizione standard di base iniziale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traccia l&apos;area del disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piani ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano successivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano precedente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva piano attivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri piano...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagine ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta il piano attivo come immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dxf/Dwg/Dwf ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per DOCFA ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa PDF come immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converti PDF ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converti file PDF in elementi di Tavem.Cad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFC ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modello 3D ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XYZ ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File ASCII di coordinate X, Y, Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuvola di Punti ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insieme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerchi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cilindro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finestre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker e punti di attacco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesh e TriMesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallelepipedo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piramide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quote automatiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rettangoli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segmenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spezzate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuvole di punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DWG-DXF-PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strumento misura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esegui Secchiello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riempie un&apos;area on un retino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferenze secchiello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oggetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SuperRot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SuperPipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super2Dto3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FloorAndRoof</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpiralStair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoofTiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estrusione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geolento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mappe da satellite in scala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nubilodir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SuperRailing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ObjRot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud-isoispe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genera isoipse da una nuvola di punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superficie da Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crea una superficie partendo da una nuvola di punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guida Tavem.Cad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavem.Cad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiornamento veloce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esempi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricarica preferenze da Disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informazioni disegno 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test ingombro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prova action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Pgre3D boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abilita tutti gli elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetMinimumRendedSize_1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista processi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estrai poligoni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massimizza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty GC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster+vettoriale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasforma immagine prospettica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prova AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test AI Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiave AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elabora Immagine AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Finestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FitAll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala automatica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZoomPiu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZoomMeno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mostraAssi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra Assi cartesiani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggancio alla griglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggancia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intersezione coppia di elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatta segmenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centra qui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centra il disegno nel click del mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona inclusi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona intersecati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione avanzata elementi intersecati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congiungi e taglia elimina spezzoni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raccordo circolare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raccordo circolare con raggio dato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stiramento parametrico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adegua i segmenti su allineamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suddivisione con punti aggancio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suddividi in porzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riempie con poligoni o solai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congiungi linee e spezzate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unisci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taglia elementi sottostanti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ritaglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muri sotto falda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muri sopra falda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestione nuvola di punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crea immagine da cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggruppa selezione in oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separa oggetti selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri recenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sposta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elabora con offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracciamento curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracciamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo di arco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo di computazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rettangolo di selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo selezione estesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fissa Origine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasla Origine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allinea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intero Disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generazioni automatiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatta-Congiungi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta piano attivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aiuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Selezione)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altri parametri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracc.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centrato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore bordi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sottile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunghezza e angolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estremo 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estremo 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrambi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stratigrafia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interno a destra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interno a sinistra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota sul piano:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dist . Max aggancio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dist. Max intersezione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forza Fusione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se selezionato copia sull&apos;estremo 2 i valori modificati neòl&apos;estremo 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia su estr. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo Selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modo Disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poligoni, curve, solai e tetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerchi, ellissi, cilindri, e coni </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archi o Settori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rettangoli,  parallelepipedi e piramidi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzione marker e punti di attacco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>porte e finestre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestione importazioni DWG, DXF e PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DWG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuvola di punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano inferiore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano superiore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzione in linea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduzione in un rettangolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracciamento orizzontale o verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracciamento libero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracciamento come tecnigrafo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerchio con raggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerchio per tre punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellisse con raggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellisse incluso in rettangolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rettangolo dal centro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rettangolo per diagonale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arco per tre punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arco con raggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quote automatiche orizzontali o verticali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quote orizzontali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quote verticali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quote in base al tecnigrafo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quote parallele punti estremi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poligono per punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mano libera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tetto a padiglione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disegna diagonale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larghezza variabile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larghezza fissa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trimesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserimento manuale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserimento distanza fissa dal primo estremo del muro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserimento larghezza fissa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserimento distanza estremo muro e larghezza fissa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserimento centrato sul muro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserimento centrato sul muro e larghezza fissa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>singolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>singola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>italian/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ciano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giallo scuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arancione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grigio chiaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grigio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grigio Scuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasparente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buenos Aires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Città del Capo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Londra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinshasa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Madrid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New York</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parigi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pechino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sydney</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokyo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Washington</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>absent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: Nessuna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/Esempi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/Librerie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senza Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il documento %1 e&apos; stato modificato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuoi salvarlo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile avviare una nuova sessione di Tavem.Cad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile avviare una nuova sessione di Tavem.Cad per %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Tavem.Cad tvmc (*.tvmc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva il documento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File TavemCad (*.tvmc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il documento %1 non esiste più</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripeti </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Piano Tavem.Cad tvml (*.tvml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva il piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File piano TavemCad (*.tvml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oggetto di libreria (*.tvmo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non ci sono elementi selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore nel salvare l&apos;oggetto di libreria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File oggetto libreria(*.tvmo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile salvare l&apos;ambiente operativo in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna stratigrafia caricata!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tratteggio 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tratteggio 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tratteggio 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tratteggio 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tratteggio 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tratto punto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tratto due punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stira piano Attivo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stira Rettangolo Selezionato...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segmento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stira Oggetto...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poligono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ovale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cilindro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stira Testo Selezionata...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasla testo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espandi/Riduci testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stira Scala Selezionata...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rettangolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parallelepipedo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>piramide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stira Mesh Selezionata...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>punto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stira punto Selezionata...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>luce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stira luce Selezionata...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DWGDXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stira DWGDXF Selezionata...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>piano Attivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasla %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverti %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deforma %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rototrasla %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elabora %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplica %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espandi/Riduci %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: linea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: Linea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: poligono/solaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: arco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: ovale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: quota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: rettangolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: scala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: mesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: muro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: apertura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: luce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DWG-DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: punto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: nessuna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: multipla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: arco/linea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: due linee. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selezione: due muri. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona un&apos;immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è stato inserito il testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile leggere l&apos;immagine ricevuta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona una luce direzionale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La luce non è direzionale. Seleziona una luce direzionale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superfiie fianchi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muro Standard/ IfcWallStandardCasel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solaio/ IfcSlab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tetto/IfcRoof</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala/IfcStair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta/IfcDoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finestra/ IfcWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colonna/ IfcColumn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trave/IfcBeam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rivestimento/ IfcCovering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pavimento / IfcFooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palo/ IfcPile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rampa / IfcRamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lampada / IfcLightFixture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vetrata/ IfcCurtainWall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Componente Intermedio Edificio / IfcBuildingElementProxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminale-flusso/ IfcFlowTerminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile-arredo/ IfcFurnishingElement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Griglia / IfcGrid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Membro/ IfcMember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ringhiera/ IfcRailing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sanitario/ IfcSanitaryTerminalType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lotto/ IfcSite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vano/ IfcSpace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stufa/ IfcSpaceHeaterType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muro/ IfcWall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classe IFC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invisibile in stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza Fissa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza e larghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centrato + larghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centrato + distanza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senza mazzette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mazzette rette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mazzette Oblique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicchia retta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicchia obliqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invisibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rettangolare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arco semicircolare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centro ribassato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arco Ribassato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circolare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ovale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soglia-davanzale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo(in pianta):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semplificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mazzette:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverti est/int</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverte l&apos;esterno e l&apos;interno delle aperture selezionate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometria (modello 3D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freccia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametrico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduce un infisso in modo parametrico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applica infisso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applica infissi. Adatta un oggetto all&apos;apertura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibilità del vetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibile  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiale del vetro o di un pannello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infisso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Materiale del telaio dell&apos;infisso&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arco aperto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settore di cerchio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo iniziale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo finale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bordo visibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sfondo opaco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visione in pianta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vedi la camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vedi punto di vista e punto osservato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punto di vista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punto osservato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lunghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>altezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza di taglio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza minima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza massima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prospettiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assonometria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo di campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ampiezza di campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore di sfondo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vettoriale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestione viste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome vista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luce Ambiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerchio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collegati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smussa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero di punti: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero di punti:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibile in 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vedi sopra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra i punti sopra il piano di sezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vedi sotto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra i punti sotto il piano di sezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotazioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota attorno all&apos;asse X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota attorno all&apos;asse Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota attorno all&apos;asse Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota della nuvola di punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota sezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota di sezionamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sul piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assoluta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore sezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore dei punti per la sezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vedi sezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore in 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore del piano di sezionamento in 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore in pianta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore della sezione in pianta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensione punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibilità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano attuale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crea un oggetto con i punti della sezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genera poligoni dalla nuvola selezionata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genera un&apos;immagine dalla nuvola selezionata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppi  Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestione gruppi  nuvole di punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutti visibili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutti invisibili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unisci gruppi selezionai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unisce i gruppi selezionati in un nuovo gruppo. L&apos;operazione non è annullabile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuova nuvola di punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella gruppi selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella definitivamente i gruppi selezionati. L&apos;operazione non è annullabile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abilita la visualizzazione nella vista 3d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestione layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piani diversi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributi elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore delle linee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colori preferiti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo di linea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore delle linee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore delle aree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scelta del riempimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riempimenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menù dei materiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabella dei materiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risoluzione dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasparenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COlore della trasparenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolleranza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolleranza del colore rispetto a quello scelto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crea trasparenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ricampiona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica luminosità e contrasto dell&apos;immagine selezionata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abilita modifica X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abilita modifica Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abilita modifica Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinata X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinata Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinata Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conferma modifica coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica differenza X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica differenza Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica differenza Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differenza X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differenza Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differenza Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conferema misure inserite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lungh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ang.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conferma lunghezza e angolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assolute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinate assolute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinate relative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza e angolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggancio sui vertici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggancio su assi e bordi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggancio su centro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggancio su intersezioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggancio su griglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggancio tangente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trova ortigonalità su partenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trova parallelismo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggancio ortogonale a linee e bordi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota 90 antiorario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota 90 orario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;|&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverti orizzontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverti verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sblocca gli elementi selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocca gli elementi selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserimento e modifiche misure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasparenza degli elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo di tracciamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotazione elementi selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puntiforme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direzionale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posizione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direzione della luce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orizzontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo della luce spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angoli spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esterno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenuazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lineare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luce solare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crea luce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bordi visibili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reticolo visibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smussa bordi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo di mappatura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lungo Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lungo X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lungo Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero colonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero righe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proporzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica materiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiuso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poligono chiuso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poligono aperto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrotondamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrotonda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOCFA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizza poligoni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipologia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1-Vani principali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2-Vani accessori diretti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B -Vani acessori Indiretti comunicanti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-Vani Acessori Indiretti NON comunicanti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D-Balconi, terrazzi o simili comunicanti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Balconi, terrazzi o simili NON comunicanti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F-Aree scoperte o assimilabili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-Superfici non rilevanti ai fini catastali </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scorri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fianchi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sratigrafia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complanarità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero vertici:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rigenera misure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asterisco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Croce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attacco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota solaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simbolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra altezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carattere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nomecarattere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensione marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fondo opaco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1-Vani principali </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-Vani accessori indiretti comunicanti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-Vani accessori indiretti NON comunicanti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D-Balconi, terrazzi e simili comunicanti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Balconi, terrazzi e simili NON comunicanti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-Superfici non rilevanti ai fini catastali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiali non ancora disponibili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota iniziale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero pedate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedate visibili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dislivello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alzata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore soletta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pianerottolo iniz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pianerottolo fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senza ventaglio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ventaglio a sinistra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ventaglio a destra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra freccia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore pedate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggetto pedate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra struttura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alzate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faccia inferiore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viste 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminatore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grassetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sottolineato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barrato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sfondo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allineamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obliquo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi-grassetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grassetto-extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra condensato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra condensato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condensato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi condensato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi espanso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espanso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra espanso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra espanso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica dimensioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facce nascoste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facce unificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sez/Prosp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solo Sez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ibrida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIste predefinite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo di rendering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo o ampiezza di campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano di sezionamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota camera attorno a punto osservato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia immagine sul piano corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva l&apos;immagne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambia un materiale con un altro in tutto il progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rigenera il modello 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apre la finestra del rendering avanzato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona elementi 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbitale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo di navigazione orbitale attorno al modello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soggettiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo di navigazione soggettiva all&apos;interno del progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo di rendering vettoriale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genera rendering vettoriale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sezione con linea selezionata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scelta tra sezione e sezione e prospetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia sul piano attuale il disegno vettoriale o ibrido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opzioni </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piani nel modello 3d verranno disabilitati!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri vecchio documento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutti i file (*);;Tavem.Cad (*.mtvm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il documento </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> e&apos; stato modificato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creazione tabella colori preferiti in base ai materiali?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile aprire %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile avviare l&apos;aggiornamento: %1 non trovato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile avviare l&apos;aggiornamento: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è stato possibile copiare la selezione negli appunti.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gli appunti contengono elementi danneggiati o che questa versione non sa incollare: non è stato incollato nulla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona una nuvola di punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;unità di misura delle lunghezze è cambiato. Vuoi aggiornare le quote?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il disegno deve avere almeno un piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferenze Default Ricaricate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file delle preferenze %1 è danneggiato: le preferenze non sono cambiate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry recalculated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il piano attivo non contiene elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatta segmenti coassiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N° Segmenti iniziali:%1

N° Segmenti finali:%2

Compressione:%3 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non vi sono elementi selezionati per la foratura. Seleziona almeno un solaio, un tetto, un poligono, un cerchio o un rettangolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicca su immagine o bordo poligono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione! Non ci sono elementi selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione! devi selezionare un solo elemento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione! L&apos;elemento selezionato non è una mesh!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non ci sono aperture selezionate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun elemento selezionato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non ci sono quote selezionate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona una nuvola di punti o un oggetto di punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona una nuvola di punti oggetto di punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia non è stata fatta: è in corso il calcolo della vista vettoriale. Riprova quando è finito.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia non è stata fatta: non c&apos;è un piano attivo su cui copiare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia vista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memoria insufficiente: la copia della vista vettoriale non è stata fatta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copia ibrida ha bisogno della vista 3D, che non è aperta: non è stato copiato nulla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;immagine della vista 3D non è stata copiata: la copia ibrida non è stata fatta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona un&apos;immagine e un poligono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il poligono deve avere almeno 4 vertici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione! Non ci sono elementi selezionati!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elaborazione elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicazione elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fusione Muri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punti su baricentro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile aprire il file di configurazione %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore nel parsing JSON: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il campo &apos;link_help&apos; non è presente o è vuoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile aprire il browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File vuoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagine non salvata: impossibile scrivere %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devi selezionare un&apos;immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devi selezionare una sola immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;elemento selezionato non è un&apos;immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagine non esportata: il piano attivo non ha elementi da disegnare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagine non esportata!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non posso scrivere l&apos;immagine nel file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri XYZ File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa XYZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non c&apos;è un elemento valido selezionato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deve esserci un solo elemento selezionato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non ci sono elementi selezionati validi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non ci sono aperture selezionate. Seleziona almeno una finestra o una porta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non c&apos;è un infisso da staccare. Seleziona una porta o una finestra con il suo infisso, o l&apos;oggetto dell&apos;infisso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun materiale selezionato. Seleziona un materiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non ci sono solai o tetti selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ci deve essere un solo tetto o solaio selezionato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non ci sono muri selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiale infisso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica larghezza apertura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverti apertura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separa DWG-DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opzioni font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica lunghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica angolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica materiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserimento dati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero porzioni:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genera punti aggancio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suddivisione in porzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unisci gruppi selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devono esserci almeno due gruppi da unire
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devono esserci almeno due gruppi selezionati da unire
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troppi punti per un solo gruppo: restano separati i gruppi %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non puoi creare una nuova nuvola con l&apos;ultimo gruppo 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devi selezionare almeno un gruppo 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non puoi cancellare l&apos;ultimo gruppo 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se prosegui le modifiche effettuate saranno definitive e l&apos;operazione non è modificabile.
Vuoi continuare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devi selezionare 2 muri o due segmenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggio Raccordo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ritaglia selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è possibilie Tagliare la Trimesh perchè il segmento di taglio non l&apos;attraversa completamente!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>devi selezionare un solo oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;elemento selezionato non è un oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvataggio automatico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuoi salvare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La vista 3D non e&apos; disponibile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devi selezionare un solo elemento grafico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La sezione non è stata fatta: è in corso il calcolo della vista vettoriale. Riprova quando è finito.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deve essere selezionato un segmento per poterlo utilizzare come asse sezione!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione! devi selezionare un solo segmento oppure niente e tracciare il segmento di taglio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenzione! L&apos;elemento selezionato non è un segmento!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traccia la linea di taglio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non ci sono elementi selezionati. Disegna direttamente la linea di base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devi selezionare un solo elemento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;elemento selezionato non è un segmento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scegli...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasla disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roto-trasla disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deforma disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverti disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traccia linea orizzontale o verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La vista 3D non e&apos; disponibile: il programma continua in 2D.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La vista vettoriale è già in calcolo: attendi che finisca.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La vista vettoriale non è stata generata: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manca il nome della vista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun punto nella sezione della nuvola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fronte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autocentra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;intersezione tra i due segmenti è indeterminata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import process failed with the unknown result code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PdfImportResult: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dxf/Dwg Error:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala non valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La scala è troppo grande per il foglio scelto!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raccordo impossibile: il &apos;cerchio&apos; dell&apos;Arco NON interseca la &apos;retta&apos; del Segmento</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyApplication</name>
    <message>
        <source>/tavemcadita.qhc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non posso creare il file di preferenze</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyPuntoGraphicItem</name>
    <message>
        <source>Contenuto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyServices</name>
    <message>
        <source>Dxf-dwg: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OSPRayViewerMain</name>
    <message>
        <source>Non è presente un render personalizzato. Verranno utilizzati i parametri del render di default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sto generando il rendering...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop rendering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sto terminando...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start rendering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavem.Cad Render</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render Terminato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il render è stato copiato sulla pianta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il render è stato salvato sul disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagine non esportata!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferenze ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materali ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambia materiali ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start - Stop Rendering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COpia il renderig sul piano corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva il rendering in un file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num. riflessioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero di riflessioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num. iterazioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero di iterazioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alta qualità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personalizzato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valori correnti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualità del rendering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apre i parametri delle preferenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apre la tabella dei materiali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambia Mat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambia i materiali nel progetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OSPRayWorker</name>
    <message>
        <source>Sto generando il rendering..... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering non eseguito: l&apos;immagine di %1 x %2 pixel è vuota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering non eseguito: il motore di rendering non si è avviato</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OViSEPointcloud</name>
    <message>
        <source>Error to read file:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file di punti %1 è incompleto o danneggiato.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OdDbBlockReference_Dumper</name>
    <message>
        <source>Il blocco %1 inserisce se stesso: la ripetizione non è importata</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OdDbRasterImage_Dumper</name>
    <message>
        <source>L&apos;immagine %1 è di %2 × %3 pixel: è troppo grande e non è importata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;immagine %1 non può essere letta (%2) e non è importata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;immagine </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> non è stata trovata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procedo con la ricerca altrove?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OdPdf2ImageConverter</name>
    <message>
        <source>il file non è un PDF leggibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il PDF è protetto da una password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il PDF non ha la pagina %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il PDF non ha pagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nessuna pagina da convertire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la risoluzione deve essere maggiore di 0 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1 dpi la pagina darebbe un&apos;immagine di %2 × %3 punti, troppo grande: scegliere una risoluzione più bassa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la memoria non basta per un&apos;immagine di %1 × %2 punti</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ogre3DWin</name>
    <message>
        <source>Errore nell&apos;aprire il file LAS:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manca il file plugins.cfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore lettura FrameBuffer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memoria insufficiente per creare l&apos;immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore sconosciuto durante la cattura dell&apos;immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La nuvola di punti non può essere mostrata nella vista 3D.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile aprire il file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memoria insufficiente per i punti del file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 non contiene punti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troppi punti nel file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*.txt *.pts *.cldc *.las *.laz);;Tutti i file (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaginaMuro</name>
    <message>
        <source>Altezza Muro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota Muro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dist Max Intersezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza Aggancio Muro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica spessore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto/Basso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica lunghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica angolo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaginaPdfImmagine</name>
    <message>
        <source>Non posso importare la pagina %1 del PDF %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la scala di riferimento deve essere maggiore di 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewFileDialog</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apertura file di sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview assente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Pixmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintLayoutWindow</name>
    <message>
        <source>Senza titolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seleziona un piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è statp inserito il nome della tavola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non posso scrivere il file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Generator Example Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An SVG drawing created by QSvgGenerator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta come</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File non aperto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File vuoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il formato dell&apos;immagine %1 non si può scrivere: scegli un nome con l&apos;estensione di un formato (per esempio .png o .jpg).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;immagine della tavola è troppo grande: non posso crearla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un piano impaginato non è più nel disegno: aggiorna la tavola.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ci sono piani impaginati con lo stesso nome.
L&apos;esportazione non è possibile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orizzontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa in modo vettoriale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampo......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è possibile avviare la stampa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La stampa si è interrotta: una pagina non è stata avviata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La stampa non è stata completata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memoria insufficiente per la stampa raster della pagina.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout di stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formato di stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DWG-DXF ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DWG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta in DWG-DXF-DWF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta tavola in DWG, DXF, DWF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagine ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta tavola come Immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#xa0;PDF ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta sopra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta sotto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensione disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta in formato SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiorna la tavola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensione reale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom selezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riporta dentro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riporta il piano selezionato all&apos;interno del foglio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambia piano selezionato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplica tavola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scala:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra pagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambia piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambia il piano selezionato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>unità di misura utente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>piedi fraz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: doppio carattere (&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: doppio carattere (&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: doppio carattere FRAZIONE (/)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: simbolo apice (&apos;) cioé piedi DOPO il carattere frazione (/)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: manca simbolo dei Pollici (&quot;) nella parte frazionaria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: il simbolo dei Pollici (&quot;) é PRIMA della parte frazionaria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: il denominatore é = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore di interpretazione piedi e pollici frazionari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemi sulla Data del computer! Non è possibile cancellare i vecchi backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile eliminare il file di backUp:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non posso creare la cartella di Back-Up in:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non posso creare la cartella di Back-Up:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile copiare il file:%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alcuni vertici consecutivi sono coincidenti. Impossibile eseguire l&apos;operazione.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alcuni dei bordi sono paralleli!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muri fusione invertiti!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimetro: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area     : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ang.Iniz.: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ang.Fin. : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suddivisione eccessivamente distante da estremo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intersezione non valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&apos; stato raggiunto il numero max di muri coincidenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiungi %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elemento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiungi punto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota Muro Estremo 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota Muro Estremo 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica linea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muovi elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sblocca tutto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non ci sono elementi bloccati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiorna 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella piani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metallo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vetro sotttile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vetro sottile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri tabella colori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: i dati non sono stati modificati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: i dati non sono stati salvati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: le unità di misura non sono state salvate (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posizione Aperture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasla elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza apertura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Davanzale/Soglia apertura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore davanzale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freccia arco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo Apertura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometria Apertura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta/Finestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperture Semplificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apertura Visibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni mazzette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiale Aperture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo arco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo iniziale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo finale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggio X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggio Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raggi collegati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni collegate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crea trasparenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotazione immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo di luce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luce accesa/spenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colore luce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensità luce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo luce spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo esterno luce spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenuazione luce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direzione luce orizzontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direzione luce verticale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sposta X luci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sposta Y luci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sposta Z luci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza Muro Estremo 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza Muro Estremo 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dist. Max intersezione 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dist. Max intersezione 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiale muro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota riferimento cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota cloud X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota cloud Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota cloud Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota sezione Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore sezione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo di poligono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spessore solaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota solaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angolo tetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo di pendenza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scorrimento vertici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smussa Cilindro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smussa Solaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complanareità solaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibilità parte solaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiale Solaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tipo marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra altezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carattere quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrotondamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distanza testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fondo testo quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collegamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo terminatore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioni terminatore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carattere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sottolineato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non sottolineato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bordi visibili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compattazione segmenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deforma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espandi-Riduci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incolla proprietà</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverti muri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota vertice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica riquadro testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roto-trasla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congiungi segmenti e spezzate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congiungi segmenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congiungi spezzate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non ci sono sufficienti elementi selezionati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trasforma in poligono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: La latitudine non deve essere 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;immagine deformata sarebbe di %1 × %2 pixel: è troppo grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>II punti di attacco non sono corretti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memoria insufficiente per l&apos;immagine deformata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stratigrafia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore in inserimento dati. Operazione non eseguita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor and Roof</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementi selezionati non validi.
Seleziona un solo solaio o tetto e almento un elemento curva, poligono o linea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun elemento generatore selezionato.
Seleziona linee, curve o poligoni prima di eseguire SuperRot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il nome di %1 non inizia con la larghezza dell&apos;immagine in metri seguita da &quot;%2&quot;: l&apos;immagine non è stata posata</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RectHandle</name>
    <message>
        <source>Apertura non ammissibile!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverti apertura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica larghezza apertura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica Vertice Muro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>Inserimento Muro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apertura non ammissibile!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserimento Apertura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occorre prima rendere visibile il piano attivo per poter disegnare!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muovi elementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggiungi vertici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poligono assente, L&apos;immagine non ha un poligono associato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ritaglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dist.=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dist.=%1
ΔX   =%2
ΔY   =%3
Ang.=%4°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cilindro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellisse-cerchio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poligono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallelepipedo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piramide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retangolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;oggetto di libreria %1 non è stato caricato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 non è un&apos;immagine leggibile: i file rilasciati dopo di esso non sono stati aperti.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separa in segmenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è selezionato un singolo oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è selezionato un oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stira disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asse stiramento troppo breve!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I due punti di ciascun allineamento devono essere distinti: rototraslazione annullata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devi cliccare sull&apos;elemento che vuoi forare!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non può essere un foro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non può essere se stesso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non è possibile forare un foro!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I tre punti sono allineati: non definiscono un cerchio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I tre punti sono allineati: non definiscono un arco.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Secchiello</name>
    <message>
        <source>Secchiello</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGeneraPadiglione</name>
    <message>
        <source>Tetto a padiglione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alcuni vertici consecutivi sono coincidenti. Impossibile eseguire l&apos;operazione.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alcuni dei bordi sono paralleli!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowComputo</name>
    <message>
        <source>Ignora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunghezza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Una Sup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sup. impronta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sup. inferiore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sup. supeiore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due superf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sup. fianchi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sup.totale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contenuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifica R.A.I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifica RAI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Considera elementi di:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intero disegno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solo piani visibili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solo piano attivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatta contenuto oggetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solo sub-totali per categoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anche sub totali per tipo di computazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limite vuoto per pieno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genera computo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archivio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta ODF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formato di stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taglia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia TAB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta formato CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta formato testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta OpenDocument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>formato non scrivibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessuna stampante disponibile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segmento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poligono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rettangolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piramide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallellepipedo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cilindro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apertura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strato apertura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAGGRUPPAMENTO E CALCOLO R.A.I. (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sup. Calp.(mq)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sup. Illu.(mq)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R.A.I.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sup. Calp. 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contenuto oggetto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insieme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computazione.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantità</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U.M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo             Codice        Categ.        Insieme       Materiale     Computazione       Quantità U.M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUB-TOTALI (per Categoria)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUB-TOTALI (per Tipo di Computazione)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>anteprimaOggetto</name>
    <message>
        <source>La vista vettoriale è vuota: come anteprima si usa la pianta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>attesaRisposta</name>
    <message>
        <source>nessuna risposta entro il tempo massimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>risposta troppo grande</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>campiNumericiOspray</name>
    <message>
        <source>%1: &quot;%2&quot; non è un numero (il separatore decimale è il punto)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>creaInfisso</name>
    <message>
        <source>La freccia dell&apos;arco deve essere maggiore di zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;apertura è troppo piccola per le sezioni dell&apos;infisso.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>import3DModel</name>
    <message>
        <source>La texture </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> non è stata trovato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procedo con la ricerca altrove?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No, mai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importa modello 3D</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>import3dmodel</name>
    <message>
        <source>Il modello è danneggiato: una sua faccia non ha vertici.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memoria insufficiente per leggere il modello %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file OFF è danneggiato: dichiara più vertici o facce di quanti il file ne contenga.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 non contiene un modello nel formato che la sua estensione indica.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file %1 non ha l&apos;estensione di un formato di modelli 3D che il programma sappia leggere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file PLY è danneggiato: contiene meno dati di quanti la sua intestazione e i suoi elenchi ne dichiarino.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file PLY è danneggiato: la riga %1 del file non è valida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file PLY è danneggiato: la sua intestazione non finisce con la riga &quot;end_header&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file PLY è danneggiato: la riga %1 della sua intestazione non è valida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il file PLY è danneggiato: la sua intestazione dichiara più dati di quanti il file ne contenga.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>importIFC</name>
    <message>
        <source>Importa IFC</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n solidi booleani importati senza i tagli</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n B-rep avanzati non importati</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n geometrie di tipo non letto (%1)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Apri IFC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>nonDisponibile</name>
    <message>
        <source>Funzione non ancora disponibile: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sub1_unit</name>
    <message>
        <source>Vuoi interrompere il processo di compattazione?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Premuto esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riposizionamento origine &quot;Globale&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Di solito è sufficiente riposizionare l&apos;origine &quot;locale&quot;.
Operazione non è annullabile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicazione parallelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stira oggetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adeguamento segmenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traslazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasla cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficiente di deformazione non valido: deve essere diverso da 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fattore di scala non valido: deve essere diverso da 0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>utility</name>
    <message>
        <source>Materiale base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;operazione non è annullabile. Proseguo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore: L&apos;immagine supererebbe il limite di %1 GB (ne servirebbero %2 GB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>II punti di attacco non sono corretti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trasforma immagine prospettica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devi selezionare un poligono oppure niente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creazioni immagini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creo Immagini:%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creo Immagini:%1/60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile scrivere il fotogramma %1: il filmato non è stato creato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva il video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File video (*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il percorso deve avere almeno 2 vertici.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il profilo deve avere da 1 a %1 punti.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
