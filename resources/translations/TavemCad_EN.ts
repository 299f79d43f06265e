<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it_IT">
<context>
    <name>CSerialize</name>
    <message>
        <source>una camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un disegno importato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una nuvola di punti</source>
        <translation type="unfinished"></translation>
    </message>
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
    <name>CTipoStratigrafia</name>
    <message>
        <source>Nome</source>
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
    <name>GraphicsView</name>
    <message>
        <source>Scala 1:%1</source>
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
    <name>MyServices</name>
    <message>
        <source>Dxf-dwg: %1</source>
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
</context>
</TS>
