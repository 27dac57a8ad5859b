<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>DispSettingWidget</name>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Einstellung:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Autostart:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Minimieren:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Einheit:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Sprache:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Helligkeit:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Geräteversion</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Firmware aktualisieren</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Logo aktualisieren</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>Info:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Erweiterter Bildschirmmodus:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Englisch</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Vereinfachtes Chinesisch</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Traditionelles Chinesisch</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Arabisch</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Spanisch</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Deutsch</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Französisch</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italienisch</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portugiesisch</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polnisch</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Türkisch</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japanisch</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Koreanisch</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Russisch</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>update</source>
            <translation>Aktualisieren</translation>
        </message>
    </context>
    <context>
        <name>dispsettingwidget</name>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Einstellung:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Autostart:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Minimieren:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Einheit:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Sprache:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Helligkeit:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Geräteversion</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Firmware aktualisieren</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Logo aktualisieren</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>Info:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Erweiterter Bildschirmmodus:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Englisch</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Vereinfachtes Chinesisch</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Traditionelles Chinesisch</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Arabisch</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Spanisch</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Deutsch</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Französisch</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italienisch</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portugiesisch</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polnisch</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Türkisch</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japanisch</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Koreanisch</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Russisch</translation>
        </message>
    </context>
    <context>
        <name>DispSettingPage</name>
        <message>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>old version not support</source>
            <translation>Alte Version wird nicht unterstützt</translation>
        </message>
        <message>
            <source>size not right.</source>
            <translation>Größe stimmt nicht.</translation>
        </message>
        <message>
            <source>device not support.</source>
            <translation>Gerät wird nicht unterstützt.</translation>
        </message>
        <message>
            <source>Upgrade success.</source>
            <translation>Aktualisierung erfolgreich.</translation>
        </message>
        <message>
            <source>Upgrade fail.</source>
            <translation>Aktualisierung fehlgeschlagen.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>app is already running.</source>
            <translation>Das Programm läuft bereits.</translation>
        </message>
        <message>
            <source>Theme Name Is Empty</source>
            <translation>Der Themenname ist leer</translation>
        </message>
        <message>
            <source>Theme Name Is Invalid</source>
            <translation>Der Themenname ist ungültig</translation>
        </message>
        <message>
            <source>Save Failed</source>
            <translation>Speichern fehlgeschlagen</translation>
        </message>
        <message>
            <source>Save Finish</source>
            <translation>Speichern abgeschlossen</translation>
        </message>
        <message>
            <source>theme name is exist</source>
            <translation>Der Themenname ist bereits vorhanden</translation>
        </message>
        <message>
            <source>Import Theme is exist</source>
            <translation>Das importierte Thema ist bereits vorhanden</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>Import fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>AutoStartManager</name>
        <message>
            <source>Failed to enable auto-start: both methods failed</source>
            <translation>Autostart konnte nicht aktiviert werden: beide Verfahren sind fehlgeschlagen</translation>
        </message>
        <message>
            <source>Failed to create scheduled task</source>
            <translation>Geplante Aufgabe konnte nicht erstellt werden</translation>
        </message>
        <message>
            <source>Failed to get startup folder path</source>
            <translation>Pfad des Autostart-Ordners nicht gefunden</translation>
        </message>
        <message>
            <source>Failed to create startup folder: </source>
            <translation>Autostart-Ordner konnte nicht erstellt werden: </translation>
        </message>
        <message>
            <source>Failed to create shortcut in startup folder</source>
            <translation>Verknüpfung im Autostart-Ordner konnte nicht erstellt werden</translation>
        </message>
        <message>
            <source>Shortcut deletion failed; </source>
            <translation>Verknüpfung konnte nicht gelöscht werden; </translation>
        </message>
        <message>
            <source>Cannot find startup folder; </source>
            <translation>Autostart-Ordner nicht gefunden; </translation>
        </message>
        <message>
            <source>Scheduled task deletion failed</source>
            <translation>Geplante Aufgabe konnte nicht gelöscht werden</translation>
        </message>
        <message>
            <source>Failed to fully disable auto-start: </source>
            <translation>Autostart konnte nicht vollständig deaktiviert werden: </translation>
        </message>
    </context>
    <context>
        <name>DispMainWindow</name>
        <message>
            <source>Setting</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
    </context>
    <context>
        <name>DispMainWIndow</name>
        <message>
            <source>Setting</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
    </context>
    <context>
        <name>DispHomePage</name>
        <message>
            <source>Angle:</source>
            <translation>Winkel:</translation>
        </message>
        <message>
            <source>Topic Name:</source>
            <translation>Themenname:</translation>
        </message>
        <message>
            <source>Save As:</source>
            <translation>Speichern unter:</translation>
        </message>
        <message>
            <source>Landscape Theme</source>
            <translation>Querformat-Thema</translation>
        </message>
        <message>
            <source>Portrait Theme</source>
            <translation>Hochformat-Thema</translation>
        </message>
        <message>
            <source>Import:</source>
            <translation>Importieren:</translation>
        </message>
        <message>
            <source>Export:</source>
            <translation>Exportieren:</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>file %1 not found</source>
            <translation>Datei %1 nicht gefunden</translation>
        </message>
        <message>
            <source>file %1 cannot be read</source>
            <translation>Datei %1 kann nicht gelesen werden</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>Theme Name Is Exist, Overlay?</source>
            <translation>Der Themenname ist bereits vorhanden. Überschreiben?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>theme folder(*)</source>
            <translation>Themenordner(*)</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
    </context>
    <context>
        <name>DispThemeList</name>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
    </context>
    <context>
        <name>DispSceneView</name>
        <message>
            <source>Raise</source>
            <translation>Nach vorne</translation>
        </message>
        <message>
            <source>Lower</source>
            <translation>Nach hinten</translation>
        </message>
    </context>
    <context>
        <name>DispWidget</name>
        <message>
            <source>name:</source>
            <translation>Name:</translation>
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
            <translation>B:</translation>
        </message>
        <message>
            <source>h:</source>
            <translation>H:</translation>
        </message>
    </context>
    <context>
        <name>DispColorSelectButton</name>
        <message>
            <source>color</source>
            <translation>Farbe</translation>
        </message>
    </context>
    <context>
        <name>DispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>Videobearbeitung</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>Wird gerendert...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>Rendern fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>dispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>Videobearbeitung</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>Wird gerendert...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>Rendern fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>DispSensorManager</name>
        <message>
            <source>CPU Freq</source>
            <translation>CPU-Takt</translation>
        </message>
        <message>
            <source>CPU Temp</source>
            <translation>CPU-Temp.</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU-Last</translation>
        </message>
        <message>
            <source>GPU Freq</source>
            <translation>GPU-Takt</translation>
        </message>
        <message>
            <source>GPU Temp</source>
            <translation>GPU-Temp.</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU-Last</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>info(*.txt)</source>
            <translation>Info(*.txt)</translation>
        </message>
    </context>
    <context>
        <name>DispArcBox</name>
        <message>
            <source>Arc Display</source>
            <translation>Bogenanzeige</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Element:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Größe:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>Linienbreite:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Hintergrund­farbe:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Vordergrund­farbe:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Verlaufsfarbe:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Höchstwert:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Transparent</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>Abgerundet</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Deckkraft:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU-Temperatur</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU-Frequenz</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU-Auslastung</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU-Leistung</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU-Lüfter</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU-Spannung</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU-Name</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU-Temperatur</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU-Frequenz</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU-Auslastung</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>GPU-Speicher belegt</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>GPU-Speicher verfügbar</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU-Speichertakt</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU-Speicherauslastung</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU-Leistung</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU-Lüfter</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU-Spannung</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU-Name</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Speicherauslastung</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Belegter Speicher</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Freier Speicher</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Gesamtspeicher</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Speichername</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Gehäuselüfter</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pumpe</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Systemlüfter</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Download-Geschwindigkeit</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Upload-Geschwindigkeit</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Lautstärke</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Datenträger gesamt</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Datenträger belegt</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Datenträger frei</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Datenträgerlast</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Datenträgertemperatur</translation>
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
            <translation>Bogenanzeige</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Element:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Größe:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>Linienbreite:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Hintergrund­farbe:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Vordergrund­farbe:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Verlaufsfarbe:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Höchstwert:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Transparent</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>Abgerundet</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Deckkraft:</translation>
        </message>
    </context>
    <context>
        <name>dispsysteminfobox</name>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU-Temperatur</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU-Frequenz</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU-Auslastung</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU-Leistung</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU-Lüfter</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU-Spannung</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU-Name</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU-Temperatur</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU-Frequenz</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU-Auslastung</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>GPU-Speicher belegt</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>GPU-Speicher verfügbar</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU-Speichertakt</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU-Speicherauslastung</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU-Leistung</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU-Lüfter</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU-Spannung</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU-Name</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Speicherauslastung</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Belegter Speicher</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Freier Speicher</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Gesamtspeicher</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Speichername</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Gehäuselüfter</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pumpe</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Systemlüfter</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Download-Geschwindigkeit</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Upload-Geschwindigkeit</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Lautstärke</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Datenträger gesamt</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Datenträger belegt</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Datenträger frei</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Datenträgerlast</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Datenträgertemperatur</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>System Info</source>
            <translation>Systeminfo</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Eigener Name:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Namen eingeben</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Namen zeigen:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Deckkraft:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Element:</translation>
        </message>
    </context>
    <context>
        <name>ColorAdjustWidget</name>
        <message>
            <source>Color Setting</source>
            <translation>Farbeinstellung</translation>
        </message>
        <message>
            <source>Color Adiust</source>
            <translation>Farbanpassung</translation>
        </message>
        <message>
            <source>Breath Mode</source>
            <translation>Atmungsmodus</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Farbverlauf</translation>
        </message>
        <message>
            <source>Rainbow Mode</source>
            <translation>Regenbogenmodus</translation>
        </message>
        <message>
            <source>Temp Linkage</source>
            <translation>Temperaturkopplung</translation>
        </message>
        <message>
            <source>Load Linkage</source>
            <translation>Lastkopplung</translation>
        </message>
        <message>
            <source>Monitor CPU</source>
            <translation>CPU überwachen</translation>
        </message>
        <message>
            <source>Monitor GPU</source>
            <translation>GPU überwachen</translation>
        </message>
        <message>
            <source>Function Select</source>
            <translation>Funktionsauswahl</translation>
        </message>
    </context>
    <context>
        <name>Disp3DWidget</name>
        <message>
            <source>xAngle:</source>
            <translation>X-Winkel:</translation>
        </message>
        <message>
            <source>yAngle:</source>
            <translation>Y-Winkel:</translation>
        </message>
        <message>
            <source>zAngle:</source>
            <translation>Z-Winkel:</translation>
        </message>
        <message>
            <source>Src:</source>
            <translation>Quelle:</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Farbe:</translation>
        </message>
    </context>
    <context>
        <name>DispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>Parametereinstellung</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>Elementname</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Wert</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>Anmerkungen</translation>
        </message>
    </context>
    <context>
        <name>dispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>Parametereinstellung</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>DispCaptureBox</name>
        <message>
            <source>Capture Display</source>
            <translation>Bildschirmaufnahme</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>Rahmen zeigen</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>Die Bildschirmaufnahme ist auf diesem Desktop nicht verfügbar.</translation>
        </message>
    </context>
    <context>
        <name>dispcapturebox</name>
        <message>
            <source>Capture Display</source>
            <translation>Bildschirmaufnahme</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>Rahmen zeigen</translation>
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
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>DispBackgroundBox</name>
        <message>
            <source>Background Display</source>
            <translation>Hintergrundanzeige</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Hintergrund bearbeiten</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Typ:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Bild</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Bildschirmaufnahme</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Farbe:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Pfad:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Wählen</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Bildschirmfoto erstellt. Möchten Sie es speichern?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Bild öffnen</translation>
        </message>
        <message>
            <source>Picture Files (*.png *.jpg *.bmp)</source>
            <translation>Bilddateien (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Video Files (*.gif *webp *.mp4 *.mkv)</source>
            <translation>Videodateien (*.gif *webp *.mp4 *.mkv)</translation>
        </message>
        <message>
            <source>warnning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>Screen size not support</source>
            <translation>Bildschirmgröße nicht unterstützt</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>Die Bildschirmaufnahme ist auf diesem Desktop nicht verfügbar.</translation>
        </message>
        <message>
            <source>The screenshot could not be saved.</source>
            <translation>Das Bildschirmfoto konnte nicht gespeichert werden.</translation>
        </message>
    </context>
    <context>
        <name>dispbackgroundbox</name>
        <message>
            <source>Background Display</source>
            <translation>Hintergrundanzeige</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Hintergrund bearbeiten</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Typ:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Bild</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Bildschirmaufnahme</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Farbe:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Pfad:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Wählen</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Bildschirmfoto erstellt. Möchten Sie es speichern?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
    </context>
    <context>
        <name>DispIconBox</name>
        <message>
            <source>ICO Display</source>
            <translation>Symbolanzeige</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Pfad:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Deckkraft:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Bild öffnen</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif)</source>
            <translation>Bild-/Videodateien (*.png *.jpg *.bmp *.gif)</translation>
        </message>
    </context>
    <context>
        <name>dispiconbox</name>
        <message>
            <source>ICO Display</source>
            <translation>Symbolanzeige</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Pfad:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Deckkraft:</translation>
        </message>
    </context>
    <context>
        <name>DispBarBox</name>
        <message>
            <source>Bar Display</source>
            <translation>Balkenanzeige</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Element:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Länge:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Höhe:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Hintergrund­farbe:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Vordergrund­farbe:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Verlaufsfarbe:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>Rahmenfarbe:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Höchstwert:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Richtung:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Transparent</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Füllen</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Deckkraft:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU-Temperatur</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU-Frequenz</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU-Auslastung</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU-Leistung</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU-Lüfter</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU-Spannung</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU-Name</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU-Temperatur</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU-Frequenz</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU-Auslastung</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>GPU-Speicher belegt</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>GPU-Speicher verfügbar</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU-Speichertakt</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU-Speicherauslastung</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU-Leistung</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU-Lüfter</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU-Spannung</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU-Name</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Speicherauslastung</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Belegter Speicher</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Freier Speicher</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Gesamtspeicher</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Speichername</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Gehäuselüfter</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pumpe</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Systemlüfter</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Download-Geschwindigkeit</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Upload-Geschwindigkeit</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Lautstärke</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Datenträger gesamt</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Datenträger belegt</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Datenträger frei</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Datenträgerlast</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Datenträgertemperatur</translation>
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
            <translation>Balkenanzeige</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Element:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Länge:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Höhe:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Hintergrund­farbe:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Vordergrund­farbe:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Verlaufsfarbe:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>Rahmenfarbe:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Höchstwert:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Richtung:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Transparent</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Füllen</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Deckkraft:</translation>
        </message>
    </context>
    <context>
        <name>DispTimeBox</name>
        <message>
            <source>Date Display</source>
            <translation>Datumsanzeige</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>Datumsformat:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Deckkraft:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
    </context>
    <context>
        <name>disptimebox</name>
        <message>
            <source>Date Display</source>
            <translation>Datumsanzeige</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>Datumsformat:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Deckkraft:</translation>
        </message>
    </context>
    <context>
        <name>DispCustomTextBox</name>
        <message>
            <source>Custom Text</source>
            <translation>Eigener Text</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>Text bearbeiten</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>Inhalt:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>Inhalt eingeben</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Deckkraft:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Effekt:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Hoch</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Runter</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Blinken</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
    </context>
    <context>
        <name>dispcustomtextbox</name>
        <message>
            <source>Custom Text</source>
            <translation>Eigener Text</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>Text bearbeiten</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>Inhalt:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>Inhalt eingeben</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Deckkraft:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Effekt:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Hoch</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Runter</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Blinken</translation>
        </message>
    </context>
    <context>
        <name>DispSystemInfoBox</name>
        <message>
            <source>System Info</source>
            <translation>Systeminfo</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Eigener Name:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Namen eingeben</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Namen zeigen:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Deckkraft:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Element:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU-Temperatur</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU-Frequenz</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU-Auslastung</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU-Leistung</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU-Lüfter</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU-Spannung</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU-Name</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU-Temperatur</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU-Frequenz</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU-Auslastung</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>GPU-Speicher belegt</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>GPU-Speicher verfügbar</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU-Speichertakt</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU-Speicherauslastung</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU-Leistung</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU-Lüfter</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU-Spannung</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU-Name</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Speicherauslastung</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Belegter Speicher</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Freier Speicher</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Gesamtspeicher</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Speichername</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Gehäuselüfter</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pumpe</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Systemlüfter</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Download-Geschwindigkeit</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Upload-Geschwindigkeit</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Lautstärke</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Datenträger gesamt</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Datenträger belegt</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Datenträger frei</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Datenträgerlast</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Datenträgertemperatur</translation>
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
            <translation>Hintergrund:</translation>
        </message>
        <message>
            <source>Background Image</source>
            <translation>Hintergrundbild</translation>
        </message>
        <message>
            <source>Image (*.png *.jpg *.bmp)</source>
            <translation>Bild (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Hour Handle</source>
            <translation>Stundenzeiger</translation>
        </message>
        <message>
            <source>Hour Hanlde Image</source>
            <translation>Bild des Stundenzeigers</translation>
        </message>
        <message>
            <source>Minute Handle</source>
            <translation>Minutenzeiger</translation>
        </message>
        <message>
            <source>Minute Hanlde Image</source>
            <translation>Bild des Minutenzeigers</translation>
        </message>
        <message>
            <source>Second Handle</source>
            <translation>Sekundenzeiger</translation>
        </message>
        <message>
            <source>Second Hanlde Image</source>
            <translation>Bild des Sekundenzeigers</translation>
        </message>
        <message>
            <source>Image (*.png)</source>
            <translation>Bild (*.png)</translation>
        </message>
        <message>
            <source>pivot:</source>
            <translation>Drehpunkt:</translation>
        </message>
    </context>
    <context>
        <name>DispImageWidget</name>
        <message>
            <source>Open Image</source>
            <translation>Bild öffnen</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</source>
            <translation>Bild-/Videodateien (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</translation>
        </message>
        <message>
            <source>path:</source>
            <translation>Pfad:</translation>
        </message>
        <message>
            <source>open...</source>
            <translation>Öffnen...</translation>
        </message>
        <message>
            <source>speed(fps):</source>
            <translation>Geschwindigkeit (fps):</translation>
        </message>
    </context>
</TS>
