<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it_IT">
<context>
    <name>CloudData</name>
    <message>
        <source>il file non si apre</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>l&apos;intestazione PCD non ha %1</source>
        <translation>the PCD header has no %1</translation>
    </message>
    <message>
        <source>l&apos;intestazione PCD ha campi di numero diverso</source>
        <translation>the PCD header fields have mismatched counts</translation>
    </message>
    <message>
        <source>l&apos;intestazione PCD ha una dimensione non valida</source>
        <translation>the PCD header has an invalid size</translation>
    </message>
    <message>
        <source>l&apos;intestazione PCD ha un numero di punti non valido</source>
        <translation>the PCD header has an invalid number of points</translation>
    </message>
    <message>
        <source>il file PCD è più corto dei punti che dichiara</source>
        <translation>the PCD file is shorter than the number of points it declares</translation>
    </message>
    <message>
        <source>il formato dei dati PCD non è riconosciuto</source>
        <translation>the PCD data format is not recognised</translation>
    </message>
    <message>
        <source>il file non si legge come PCD</source>
        <translation>the file cannot be read as PCD</translation>
    </message>
    <message>
        <source>il file non ha i campi x, y, z</source>
        <translation>the file has no x, y, z fields</translation>
    </message>
</context>
<context>
    <name>DialogCameraSettings</name>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Punto di vista</source>
        <translation>Viewpoint</translation>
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
        <source>Punto osservato</source>
        <translation>Target point</translation>
    </message>
    <message>
        <source>Piani di taglio</source>
        <translation>Clipping planes</translation>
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
        <source>Angolo di campo</source>
        <translation>Field of view angle</translation>
    </message>
    <message>
        <source>Prospettiva</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Ampiezza di campo</source>
        <translation>Field width</translation>
    </message>
    <message>
        <source>Assonometria</source>
        <translation>Axonometric</translation>
    </message>
    <message>
        <source>Colore di fondo</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Scegli colore</source>
        <translation>Choose colour</translation>
    </message>
</context>
<context>
    <name>DialogInfoModel</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Numero Punti:</source>
        <translation>Number of points:</translation>
    </message>
    <message>
        <source>BoundingBox:</source>
        <translation>BoundingBox:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
</context>
<context>
    <name>DialogParamMesh</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>k nearest neighbors: </source>
        <translation>k nearest neighbors: </translation>
    </message>
    <message>
        <source>Maximum edge length:</source>
        <translation>Maximum edge length:</translation>
    </message>
    <message>
        <source>Multiplier of the nearest neighbor distance:</source>
        <translation>Multiplier of the nearest neighbor distance:</translation>
    </message>
    <message>
        <source>Maximum nearest neighbors:</source>
        <translation>Maximum nearest neighbors:</translation>
    </message>
    <message>
        <source>Maximum surface angle</source>
        <translation>Maximum surface angle</translation>
    </message>
    <message>
        <source>Minimum Angle</source>
        <translation>Minimum Angle</translation>
    </message>
    <message>
        <source>Maximum Angle</source>
        <translation>Maximum Angle</translation>
    </message>
    <message>
        <source>- input normals are oriented consistently</source>
        <translation>- input normals are oriented consistently</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Punto Osservato:</source>
        <translation>Target point:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Points Clouds Viewer</source>
        <translation>Points Clouds Viewer</translation>
    </message>
    <message>
        <source>About QT</source>
        <translation>About QT</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Ingombro</source>
        <translation>Bounding box</translation>
    </message>
    <message>
        <source>Assi</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>Sezione</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Solo sezione</source>
        <translation>Section only</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Fronte</source>
        <translation>Front</translation>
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
        <source>Dietro</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Obliqua</source>
        <translation>Oblique</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Immagine</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Mesh</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open Points Clouds</source>
        <translation>Open Points Clouds</translation>
    </message>
    <message>
        <source>PCD (*.pcd);;All Files (*)</source>
        <translation>PCD (*.pcd);;All Files (*)</translation>
    </message>
    <message>
        <source>File non letti: %1</source>
        <translation>Files not read: %1</translation>
    </message>
    <message>
        <source>L&apos;immagine è stata salvata correttamente</source>
        <translation>The image was saved successfully</translation>
    </message>
    <message>
        <source>Impossibile salvare l&apos;immagine %1</source>
        <translation>Unable to save the image %1</translation>
    </message>
    <message>
        <source>Nessun triangolo con questi parametri: non c&apos;è niente da salvare.</source>
        <translation>No triangles with these parameters: there is nothing to save.</translation>
    </message>
    <message>
        <source>obj files (*.obj)</source>
        <translation>obj files (*.obj)</translation>
    </message>
    <message>
        <source>Superficie non salvata</source>
        <translation>Surface not saved</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1</source>
        <translation>Unable to write the file %1</translation>
    </message>
    <message>
        <source>Superficie salvata in %1 (%2 triangoli)</source>
        <translation>Surface saved to %1 (%2 triangles)</translation>
    </message>
    <message>
        <source>Il numero di vicini deve essere almeno 1.</source>
        <translation>The number of neighbours must be at least 1.</translation>
    </message>
    <message>
        <source>La lunghezza massima dei lati deve essere maggiore di zero.</source>
        <translation>The maximum edge length must be greater than zero.</translation>
    </message>
    <message>
        <source>Il moltiplicatore della distanza deve essere maggiore di zero.</source>
        <translation>The distance multiplier must be greater than zero.</translation>
    </message>
    <message>
        <source>Il numero massimo di vicini deve essere almeno 1.</source>
        <translation>The maximum number of neighbours must be at least 1.</translation>
    </message>
    <message>
        <source>Gli angoli devono essere compresi tra 0 e 180 gradi.</source>
        <translation>The angles must be between 0 and 180 degrees.</translation>
    </message>
    <message>
        <source>L&apos;angolo minimo deve essere minore dell&apos;angolo massimo.</source>
        <translation>The minimum angle must be smaller than the maximum angle.</translation>
    </message>
</context>
</TS>
