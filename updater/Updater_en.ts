<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it_IT">
<context>
    <name>FinestraUpdater</name>
    <message>
        <source>Updater</source>
        <translation>Updater</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>updater</name>
    <message>
        <source>voce senza nome</source>
        <translation>unnamed entry</translation>
    </message>
    <message>
        <source>barra rovesciata nel nome</source>
        <translation>backslash in the name</translation>
    </message>
    <message>
        <source>percorso assoluto</source>
        <translation>absolute path</translation>
    </message>
    <message>
        <source>nome di unità o due punti nel nome</source>
        <translation>drive name or colon in the name</translation>
    </message>
    <message>
        <source>carattere di controllo nel nome</source>
        <translation>control character in the name</translation>
    </message>
    <message>
        <source>parte vuota nel nome</source>
        <translation>empty part in the name</translation>
    </message>
    <message>
        <source>&quot;.&quot; o &quot;..&quot; nel nome</source>
        <translation>&quot;.&quot; or &quot;..&quot; in the name</translation>
    </message>
    <message>
        <source>archivio troppo grande</source>
        <translation>archive too large</translation>
    </message>
    <message>
        <source>archivio zip incompleto o danneggiato</source>
        <translation>zip archive incomplete or damaged</translation>
    </message>
    <message>
        <source>archivio zip64 non supportato</source>
        <translation>zip64 archive not supported</translation>
    </message>
    <message>
        <source>voce cifrata: %1</source>
        <translation>encrypted entry: %1</translation>
    </message>
    <message>
        <source>voce non ammessa &quot;%1&quot;: %2</source>
        <translation>entry not allowed &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>voce non ammessa &quot;%1&quot;: collegamento simbolico</source>
        <translation>entry not allowed &quot;%1&quot;: symbolic link</translation>
    </message>
    <message>
        <source>voce non ammessa &quot;%1&quot;: fuori dalla cartella del programma</source>
        <translation>entry not allowed &quot;%1&quot;: outside the program folder</translation>
    </message>
    <message>
        <source>voce ripetuta &quot;%1&quot;</source>
        <translation>repeated entry &quot;%1&quot;</translation>
    </message>
    <message>
        <source>la voce &quot;%1&quot; sostituirebbe il file esistente %2</source>
        <translation>the entry &quot;%1&quot; would replace the existing file %2</translation>
    </message>
    <message>
        <source>l&apos;archivio scompattato supera %1 MB</source>
        <translation>the unpacked archive exceeds %1 MB</translation>
    </message>
    <message>
        <source>chiave pubblica non leggibile: %1 (%2)</source>
        <translation>public key not readable: %1 (%2)</translation>
    </message>
    <message>
        <source>firma vuota</source>
        <translation>empty signature</translation>
    </message>
    <message>
        <source>la firma non corrisponde all&apos;archivio</source>
        <translation>the signature does not match the archive</translation>
    </message>
    <message>
        <source>la voce &quot;%1&quot; del programma è una cartella</source>
        <translation>the program entry &quot;%1&quot; is a folder</translation>
    </message>
    <message>
        <source>la voce &quot;%1&quot; del programma non è eseguibile</source>
        <translation>the program entry &quot;%1&quot; is not executable</translation>
    </message>
    <message>
        <source>manca il programma &quot;%1&quot;</source>
        <translation>the program &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>il nuovo programma %1 non è un file eseguibile</source>
        <translation>the new program %1 is not an executable file</translation>
    </message>
</context>
<context>
    <name>updater::FileDownloader</name>
    <message>
        <source>Download Fail:%1</source>
        <translation>Download Fail:%1</translation>
    </message>
    <message>
        <source>indirizzo non ammesso &quot;%1&quot; (solo http e https)</source>
        <translation>address not allowed &quot;%1&quot; (only http and https)</translation>
    </message>
    <message>
        <source>Downloading......%1/%2 MB</source>
        <translation>Downloading......%1/%2 MB</translation>
    </message>
    <message>
        <source>il server manda più di %1 byte</source>
        <translation>the server is sending more than %1 bytes</translation>
    </message>
    <message>
        <source>il server non ha risposto entro %1 secondi</source>
        <translation>the server did not respond within %1 seconds</translation>
    </message>
    <message>
        <source>L&apos;aggiornamento non ha una firma valida (%1): non viene installato.</source>
        <translation>The update does not have a valid signature (%1): it will not be installed.</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Download finished</translation>
    </message>
    <message>
        <source>Archivio non valido: %1</source>
        <translation>Invalid archive: %1</translation>
    </message>
    <message>
        <source>Spazio su disco insufficiente: servono %1 MB</source>
        <translation>Not enough disk space: %1 MB needed</translation>
    </message>
    <message>
        <source>nessun archivio pronto</source>
        <translation>no archive ready</translation>
    </message>
</context>
<context>
    <name>updater::MainWindow</name>
    <message>
        <source>JSon error:%1</source>
        <translation>JSon error:%1</translation>
    </message>
    <message>
        <source>Write permissions attempt:%1</source>
        <translation>Write permissions attempt:%1</translation>
    </message>
    <message>
        <source>Write permissions OK</source>
        <translation>Write permissions OK</translation>
    </message>
    <message>
        <source>I don&apos;t have permission to edit the root folder</source>
        <translation>I don&apos;t have permission to edit the root folder</translation>
    </message>
    <message>
        <source>Non è possibile creare il file di backup</source>
        <translation>Cannot create the backup file</translation>
    </message>
    <message>
        <source>Per aggiornare, chiudi tutte le finestre del programma</source>
        <translation>To update, close all the program&apos;s windows</translation>
    </message>
    <message>
        <source>Upgrade terminato con sucesso.</source>
        <translation>Upgrade completed successfully.</translation>
    </message>
    <message>
        <source>Il programma precedente è stato ripristinato.</source>
        <translation>The previous program has been restored.</translation>
    </message>
</context>
</TS>
