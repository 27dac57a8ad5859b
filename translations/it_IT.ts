<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>DispSettingWidget</name>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Impostazione:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Avvio automatico:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Riduci a icona:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Unità:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Lingua:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Luminosità:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Versione del dispositivo</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Aggiorna firmware</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Aggiorna logo</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>Informazioni:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Modalità schermo esteso:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Inglese</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Cinese semplificato</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Cinese tradizionale</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Arabo</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Spagnolo</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Tedesco</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Francese</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italiano</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portoghese</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polacco</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Turco</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Giapponese</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Coreano</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Russo</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <source>update</source>
            <translation>Aggiorna</translation>
        </message>
    </context>
    <context>
        <name>dispsettingwidget</name>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Impostazione:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Avvio automatico:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Riduci a icona:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Unità:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Lingua:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Luminosità:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Versione del dispositivo</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Aggiorna firmware</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Aggiorna logo</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>Informazioni:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Modalità schermo esteso:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Inglese</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Cinese semplificato</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Cinese tradizionale</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Arabo</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Spagnolo</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Tedesco</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Francese</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italiano</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portoghese</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polacco</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Turco</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Giapponese</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Coreano</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Russo</translation>
        </message>
    </context>
    <context>
        <name>DispSettingPage</name>
        <message>
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Information</source>
            <translation>Informazioni</translation>
        </message>
        <message>
            <source>old version not support</source>
            <translation>Versione precedente non supportata</translation>
        </message>
        <message>
            <source>size not right.</source>
            <translation>Dimensione non corretta.</translation>
        </message>
        <message>
            <source>device not support.</source>
            <translation>Dispositivo non supportato.</translation>
        </message>
        <message>
            <source>Upgrade success.</source>
            <translation>Aggiornamento riuscito.</translation>
        </message>
        <message>
            <source>Upgrade fail.</source>
            <translation>Aggiornamento non riuscito.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>app is already running.</source>
            <translation>L'applicazione è già in esecuzione.</translation>
        </message>
        <message>
            <source>Theme Name Is Empty</source>
            <translation>Il nome del tema è vuoto</translation>
        </message>
        <message>
            <source>Theme Name Is Invalid</source>
            <translation>Il nome del tema non è valido</translation>
        </message>
        <message>
            <source>Save Failed</source>
            <translation>Salvataggio non riuscito</translation>
        </message>
        <message>
            <source>Save Finish</source>
            <translation>Salvataggio completato</translation>
        </message>
        <message>
            <source>theme name is exist</source>
            <translation>Il nome del tema esiste già</translation>
        </message>
        <message>
            <source>Import Theme is exist</source>
            <translation>Il tema importato esiste già</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>Importazione non riuscita</translation>
        </message>
    </context>
    <context>
        <name>AutoStartManager</name>
        <message>
            <source>Failed to enable auto-start: both methods failed</source>
            <translation>Impossibile attivare l'avvio automatico: entrambi i metodi non sono riusciti</translation>
        </message>
        <message>
            <source>Failed to create scheduled task</source>
            <translation>Impossibile creare l'attività pianificata</translation>
        </message>
        <message>
            <source>Failed to get startup folder path</source>
            <translation>Impossibile ottenere il percorso della cartella di avvio</translation>
        </message>
        <message>
            <source>Failed to create startup folder: </source>
            <translation>Impossibile creare la cartella di avvio: </translation>
        </message>
        <message>
            <source>Failed to create shortcut in startup folder</source>
            <translation>Impossibile creare il collegamento nella cartella di avvio</translation>
        </message>
        <message>
            <source>Shortcut deletion failed; </source>
            <translation>Eliminazione del collegamento non riuscita; </translation>
        </message>
        <message>
            <source>Cannot find startup folder; </source>
            <translation>Cartella di avvio non trovata; </translation>
        </message>
        <message>
            <source>Scheduled task deletion failed</source>
            <translation>Eliminazione dell'attività pianificata non riuscita</translation>
        </message>
        <message>
            <source>Failed to fully disable auto-start: </source>
            <translation>Impossibile disattivare completamente l'avvio automatico: </translation>
        </message>
    </context>
    <context>
        <name>DispMainWindow</name>
        <message>
            <source>Setting</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Esci</translation>
        </message>
    </context>
    <context>
        <name>DispMainWIndow</name>
        <message>
            <source>Setting</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Esci</translation>
        </message>
    </context>
    <context>
        <name>DispHomePage</name>
        <message>
            <source>Angle:</source>
            <translation>Angolo:</translation>
        </message>
        <message>
            <source>Topic Name:</source>
            <translation>Nome del tema:</translation>
        </message>
        <message>
            <source>Save As:</source>
            <translation>Salva con nome:</translation>
        </message>
        <message>
            <source>Landscape Theme</source>
            <translation>Tema orizzontale</translation>
        </message>
        <message>
            <source>Portrait Theme</source>
            <translation>Tema verticale</translation>
        </message>
        <message>
            <source>Import:</source>
            <translation>Importa:</translation>
        </message>
        <message>
            <source>Export:</source>
            <translation>Esporta:</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Errore</translation>
        </message>
        <message>
            <source>file %1 not found</source>
            <translation>File %1 non trovato</translation>
        </message>
        <message>
            <source>file %1 cannot be read</source>
            <translation>Impossibile leggere il file %1</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Theme Name Is Exist, Overlay?</source>
            <translation>Il nome del tema esiste già. Sovrascrivere?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <source>theme folder(*)</source>
            <translation>Cartella del tema(*)</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importa</translation>
        </message>
    </context>
    <context>
        <name>DispThemeList</name>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
    </context>
    <context>
        <name>DispSceneView</name>
        <message>
            <source>Raise</source>
            <translation>Porta avanti</translation>
        </message>
        <message>
            <source>Lower</source>
            <translation>Porta indietro</translation>
        </message>
    </context>
    <context>
        <name>DispWidget</name>
        <message>
            <source>name:</source>
            <translation>nome:</translation>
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
            <source>w:</source>
            <translation>l:</translation>
        </message>
        <message>
            <source>h:</source>
            <translation>a:</translation>
        </message>
    </context>
    <context>
        <name>DispColorSelectButton</name>
        <message>
            <source>color</source>
            <translation>colore</translation>
        </message>
    </context>
    <context>
        <name>DispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>Modifica video</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>Rendering in corso...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>Rendering non riuscito</translation>
        </message>
    </context>
    <context>
        <name>dispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>Modifica video</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>Rendering in corso...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>Rendering non riuscito</translation>
        </message>
    </context>
    <context>
        <name>DispSensorManager</name>
        <message>
            <source>CPU Freq</source>
            <translation>Freq. CPU</translation>
        </message>
        <message>
            <source>CPU Temp</source>
            <translation>Temp. CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Uso CPU</translation>
        </message>
        <message>
            <source>GPU Freq</source>
            <translation>Freq. GPU</translation>
        </message>
        <message>
            <source>GPU Temp</source>
            <translation>Temp. GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Uso GPU</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>info(*.txt)</source>
            <translation>Informazioni(*.txt)</translation>
        </message>
    </context>
    <context>
        <name>DispArcBox</name>
        <message>
            <source>Arc Display</source>
            <translation>Arco</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Elemento:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Dimensione:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>Spessore:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Colore di sfondo:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Colore principale:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Colore sfumatura:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Valore massimo:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Trasparente</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>Arrotondato</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacità:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Aggiungi</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Temperatura CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Frequenza CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Utilizzo CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Potenza CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Ventola CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Tensione CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nome CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Temperatura GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Frequenza GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Utilizzo GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Memoria GPU allocata</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Memoria GPU disponibile</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Clock memoria GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Utilizzo memoria GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Potenza GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Ventola GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Tensione GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nome GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Utilizzo memoria</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Memoria usata</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Memoria libera</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Memoria totale</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nome memoria</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Ventola case</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pompa</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Ventola di sistema</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Velocità di download</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Velocità di upload</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Disco totale</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Disco usato</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Disco disponibile</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Carico disco</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Temperatura disco</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
    </context>
    <context>
        <name>disparcbox</name>
        <message>
            <source>Arc Display</source>
            <translation>Arco</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Elemento:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Dimensione:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>Spessore:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Colore di sfondo:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Colore principale:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Colore sfumatura:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Valore massimo:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Trasparente</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>Arrotondato</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacità:</translation>
        </message>
    </context>
    <context>
        <name>dispsysteminfobox</name>
        <message>
            <source>CPU Temperature</source>
            <translation>Temperatura CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Frequenza CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Utilizzo CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Potenza CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Ventola CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Tensione CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nome CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Temperatura GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Frequenza GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Utilizzo GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Memoria GPU allocata</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Memoria GPU disponibile</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Clock memoria GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Utilizzo memoria GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Potenza GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Ventola GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Tensione GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nome GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Utilizzo memoria</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Memoria usata</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Memoria libera</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Memoria totale</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nome memoria</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Ventola case</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pompa</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Ventola di sistema</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Velocità di download</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Velocità di upload</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Disco totale</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Disco usato</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Disco disponibile</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Carico disco</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Temperatura disco</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>System Info</source>
            <translation>Info di sistema</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Nome personalizzato:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Inserisci il nome</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Mostra nome:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacità:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Elemento:</translation>
        </message>
    </context>
    <context>
        <name>ColorAdjustWidget</name>
        <message>
            <source>Color Setting</source>
            <translation>Impostazione colore</translation>
        </message>
        <message>
            <source>Color Adiust</source>
            <translation>Regola colore</translation>
        </message>
        <message>
            <source>Breath Mode</source>
            <translation>Modalità respiro</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Sfumatura</translation>
        </message>
        <message>
            <source>Rainbow Mode</source>
            <translation>Modalità arcobaleno</translation>
        </message>
        <message>
            <source>Temp Linkage</source>
            <translation>Legato alla temperatura</translation>
        </message>
        <message>
            <source>Load Linkage</source>
            <translation>Legato al carico</translation>
        </message>
        <message>
            <source>Monitor CPU</source>
            <translation>Monitora CPU</translation>
        </message>
        <message>
            <source>Monitor GPU</source>
            <translation>Monitora GPU</translation>
        </message>
        <message>
            <source>Function Select</source>
            <translation>Selezione funzione</translation>
        </message>
    </context>
    <context>
        <name>Disp3DWidget</name>
        <message>
            <source>xAngle:</source>
            <translation>Angolo X:</translation>
        </message>
        <message>
            <source>yAngle:</source>
            <translation>Angolo Y:</translation>
        </message>
        <message>
            <source>zAngle:</source>
            <translation>Angolo Z:</translation>
        </message>
        <message>
            <source>Src:</source>
            <translation>Origine:</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Colore:</translation>
        </message>
    </context>
    <context>
        <name>DispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>Impostazione parametri</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>Nome elemento</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valore</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>Note</translation>
        </message>
    </context>
    <context>
        <name>dispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>Impostazione parametri</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
    </context>
    <context>
        <name>DispCaptureBox</name>
        <message>
            <source>Capture Display</source>
            <translation>Cattura schermo</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>mostra cornice</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>La cattura dello schermo non è disponibile su questo desktop.</translation>
        </message>
    </context>
    <context>
        <name>dispcapturebox</name>
        <message>
            <source>Capture Display</source>
            <translation>Cattura schermo</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>mostra cornice</translation>
        </message>
    </context>
    <context>
        <name>ScreenshotArea</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>DispBackgroundBox</name>
        <message>
            <source>Background Display</source>
            <translation>Visualizzazione sfondo</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Modifica sfondo</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Colore</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Immagine</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Cattura schermo</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Colore:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Percorso:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Scegli</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Screenshot completato. Vuoi salvarlo?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sì</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Apri immagine</translation>
        </message>
        <message>
            <source>Picture Files (*.png *.jpg *.bmp)</source>
            <translation>File immagine (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Video Files (*.gif *webp *.mp4 *.mkv)</source>
            <translation>File video (*.gif *webp *.mp4 *.mkv)</translation>
        </message>
        <message>
            <source>warnning</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>Screen size not support</source>
            <translation>Dimensione dello schermo non supportata</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>La cattura dello schermo non è disponibile su questo desktop.</translation>
        </message>
        <message>
            <source>The screenshot could not be saved.</source>
            <translation>Impossibile salvare lo screenshot.</translation>
        </message>
    </context>
    <context>
        <name>dispbackgroundbox</name>
        <message>
            <source>Background Display</source>
            <translation>Visualizzazione sfondo</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Modifica sfondo</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Colore</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Immagine</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Cattura schermo</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Colore:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Percorso:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Scegli</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Screenshot completato. Vuoi salvarlo?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sì</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>DispIconBox</name>
        <message>
            <source>ICO Display</source>
            <translation>Visualizzazione icone</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Percorso:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacità:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Aggiungi</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Apri immagine</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif)</source>
            <translation>File immagine/video (*.png *.jpg *.bmp *.gif)</translation>
        </message>
    </context>
    <context>
        <name>dispiconbox</name>
        <message>
            <source>ICO Display</source>
            <translation>Visualizzazione icone</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Percorso:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacità:</translation>
        </message>
    </context>
    <context>
        <name>DispBarBox</name>
        <message>
            <source>Bar Display</source>
            <translation>Barra</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Elemento:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Lunghezza:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Altezza:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Colore di sfondo:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Colore principale:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Colore sfumatura:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>Colore bordo:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Valore massimo:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Direzione:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Trasparente</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Pieno</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacità:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Aggiungi</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Temperatura CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Frequenza CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Utilizzo CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Potenza CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Ventola CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Tensione CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nome CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Temperatura GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Frequenza GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Utilizzo GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Memoria GPU allocata</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Memoria GPU disponibile</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Clock memoria GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Utilizzo memoria GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Potenza GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Ventola GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Tensione GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nome GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Utilizzo memoria</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Memoria usata</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Memoria libera</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Memoria totale</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nome memoria</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Ventola case</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pompa</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Ventola di sistema</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Velocità di download</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Velocità di upload</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Disco totale</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Disco usato</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Disco disponibile</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Carico disco</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Temperatura disco</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
    </context>
    <context>
        <name>dispbarbox</name>
        <message>
            <source>Bar Display</source>
            <translation>Barra</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Elemento:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Lunghezza:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Altezza:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Colore di sfondo:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Colore principale:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Colore sfumatura:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>Colore bordo:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Valore massimo:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Direzione:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Trasparente</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Pieno</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacità:</translation>
        </message>
    </context>
    <context>
        <name>DispTimeBox</name>
        <message>
            <source>Date Display</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>Tipo di data:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacità:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Aggiungi</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
    </context>
    <context>
        <name>disptimebox</name>
        <message>
            <source>Date Display</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>Tipo di data:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacità:</translation>
        </message>
    </context>
    <context>
        <name>DispCustomTextBox</name>
        <message>
            <source>Custom Text</source>
            <translation>Testo personalizzato</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>Modifica testo</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>Contenuto:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>Inserisci il contenuto</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacità:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Effetto:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Predefinito</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Sinistra</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Destra</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Su</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Giù</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Lampeggio</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Aggiungi</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
    </context>
    <context>
        <name>dispcustomtextbox</name>
        <message>
            <source>Custom Text</source>
            <translation>Testo personalizzato</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>Modifica testo</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>Contenuto:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>Inserisci il contenuto</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacità:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Effetto:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Predefinito</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Sinistra</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Destra</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Su</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Giù</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Lampeggio</translation>
        </message>
    </context>
    <context>
        <name>DispSystemInfoBox</name>
        <message>
            <source>System Info</source>
            <translation>Info di sistema</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Nome personalizzato:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Inserisci il nome</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Mostra nome:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacità:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Elemento:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Aggiungi</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Temperatura CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Frequenza CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Utilizzo CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Potenza CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Ventola CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Tensione CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nome CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Temperatura GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Frequenza GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Utilizzo GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Memoria GPU allocata</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Memoria GPU disponibile</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Clock memoria GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Utilizzo memoria GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Potenza GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Ventola GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Tensione GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nome GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Utilizzo memoria</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Memoria usata</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Memoria libera</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Memoria totale</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nome memoria</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Ventola case</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pompa</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Ventola di sistema</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Velocità di download</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Velocità di upload</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Disco totale</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Disco usato</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Disco disponibile</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Carico disco</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Temperatura disco</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
    </context>
    <context>
        <name>DispAnalogClockWidget</name>
        <message>
            <source>Background:</source>
            <translation>Sfondo:</translation>
        </message>
        <message>
            <source>Background Image</source>
            <translation>Immagine di sfondo</translation>
        </message>
        <message>
            <source>Image (*.png *.jpg *.bmp)</source>
            <translation>Immagine (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Hour Handle</source>
            <translation>Lancetta delle ore</translation>
        </message>
        <message>
            <source>Hour Hanlde Image</source>
            <translation>Immagine della lancetta delle ore</translation>
        </message>
        <message>
            <source>Minute Handle</source>
            <translation>Lancetta dei minuti</translation>
        </message>
        <message>
            <source>Minute Hanlde Image</source>
            <translation>Immagine della lancetta dei minuti</translation>
        </message>
        <message>
            <source>Second Handle</source>
            <translation>Lancetta dei secondi</translation>
        </message>
        <message>
            <source>Second Hanlde Image</source>
            <translation>Immagine della lancetta dei secondi</translation>
        </message>
        <message>
            <source>Image (*.png)</source>
            <translation>Immagine (*.png)</translation>
        </message>
        <message>
            <source>pivot:</source>
            <translation>Perno:</translation>
        </message>
    </context>
    <context>
        <name>DispImageWidget</name>
        <message>
            <source>Open Image</source>
            <translation>Apri immagine</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</source>
            <translation>File immagine/video (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</translation>
        </message>
        <message>
            <source>path:</source>
            <translation>Percorso:</translation>
        </message>
        <message>
            <source>open...</source>
            <translation>Apri...</translation>
        </message>
        <message>
            <source>speed(fps):</source>
            <translation>Velocità (fps):</translation>
        </message>
    </context>
</TS>
