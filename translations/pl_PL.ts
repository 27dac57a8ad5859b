<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>DispSettingWidget</name>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Ustawienie:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Autostart:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Minimalizuj:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Jednostka:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Język:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Jasność:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Wersja urządzenia</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Aktualizuj oprogramowanie</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Aktualizuj logo</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>Informacje:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Tryb ekranu rozszerzonego:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Angielski</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Chiński uproszczony</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Chiński tradycyjny</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Arabski</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Hiszpański</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Niemiecki</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Francuski</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Włoski</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portugalski</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polski</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Turecki</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japoński</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Koreański</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Rosyjski</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Eksportuj</translation>
        </message>
        <message>
            <source>update</source>
            <translation>Aktualizuj</translation>
        </message>
    </context>
    <context>
        <name>dispsettingwidget</name>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Ustawienie:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Autostart:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Minimalizuj:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Jednostka:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Język:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Jasność:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Wersja urządzenia</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Aktualizuj oprogramowanie</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Aktualizuj logo</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>Informacje:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Tryb ekranu rozszerzonego:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Angielski</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Chiński uproszczony</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Chiński tradycyjny</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Arabski</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Hiszpański</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Niemiecki</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Francuski</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Włoski</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portugalski</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polski</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Turecki</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japoński</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Koreański</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Rosyjski</translation>
        </message>
    </context>
    <context>
        <name>DispSettingPage</name>
        <message>
            <source>Export</source>
            <translation>Eksportuj</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Information</source>
            <translation>Informacja</translation>
        </message>
        <message>
            <source>old version not support</source>
            <translation>Stara wersja nie jest obsługiwana</translation>
        </message>
        <message>
            <source>size not right.</source>
            <translation>Nieprawidłowy rozmiar.</translation>
        </message>
        <message>
            <source>device not support.</source>
            <translation>Urządzenie nie jest obsługiwane.</translation>
        </message>
        <message>
            <source>Upgrade success.</source>
            <translation>Aktualizacja zakończona powodzeniem.</translation>
        </message>
        <message>
            <source>Upgrade fail.</source>
            <translation>Aktualizacja nie powiodła się.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Ostrzeżenie</translation>
        </message>
        <message>
            <source>app is already running.</source>
            <translation>Aplikacja jest już uruchomiona.</translation>
        </message>
        <message>
            <source>Theme Name Is Empty</source>
            <translation>Nazwa motywu jest pusta</translation>
        </message>
        <message>
            <source>Theme Name Is Invalid</source>
            <translation>Nazwa motywu jest nieprawidłowa</translation>
        </message>
        <message>
            <source>Save Failed</source>
            <translation>Zapisywanie nie powiodło się</translation>
        </message>
        <message>
            <source>Save Finish</source>
            <translation>Zapisano</translation>
        </message>
        <message>
            <source>theme name is exist</source>
            <translation>Motyw o tej nazwie już istnieje</translation>
        </message>
        <message>
            <source>Import Theme is exist</source>
            <translation>Importowany motyw już istnieje</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>Importowanie nie powiodło się</translation>
        </message>
    </context>
    <context>
        <name>AutoStartManager</name>
        <message>
            <source>Failed to enable auto-start: both methods failed</source>
            <translation>Nie można włączyć autostartu: obie metody zawiodły</translation>
        </message>
        <message>
            <source>Failed to create scheduled task</source>
            <translation>Nie można utworzyć zaplanowanego zadania</translation>
        </message>
        <message>
            <source>Failed to get startup folder path</source>
            <translation>Nie można ustalić ścieżki folderu autostartu</translation>
        </message>
        <message>
            <source>Failed to create startup folder: </source>
            <translation>Nie można utworzyć folderu autostartu: </translation>
        </message>
        <message>
            <source>Failed to create shortcut in startup folder</source>
            <translation>Nie można utworzyć skrótu w folderze autostartu</translation>
        </message>
        <message>
            <source>Shortcut deletion failed; </source>
            <translation>Nie można usunąć skrótu; </translation>
        </message>
        <message>
            <source>Cannot find startup folder; </source>
            <translation>Nie znaleziono folderu autostartu; </translation>
        </message>
        <message>
            <source>Scheduled task deletion failed</source>
            <translation>Nie można usunąć zaplanowanego zadania</translation>
        </message>
        <message>
            <source>Failed to fully disable auto-start: </source>
            <translation>Nie można całkowicie wyłączyć autostartu: </translation>
        </message>
    </context>
    <context>
        <name>DispMainWindow</name>
        <message>
            <source>Setting</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Zakończ</translation>
        </message>
    </context>
    <context>
        <name>DispMainWIndow</name>
        <message>
            <source>Setting</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Zakończ</translation>
        </message>
    </context>
    <context>
        <name>DispHomePage</name>
        <message>
            <source>Angle:</source>
            <translation>Kąt:</translation>
        </message>
        <message>
            <source>Topic Name:</source>
            <translation>Nazwa motywu:</translation>
        </message>
        <message>
            <source>Save As:</source>
            <translation>Zapisz jako:</translation>
        </message>
        <message>
            <source>Landscape Theme</source>
            <translation>Motyw poziomy</translation>
        </message>
        <message>
            <source>Portrait Theme</source>
            <translation>Motyw pionowy</translation>
        </message>
        <message>
            <source>Import:</source>
            <translation>Importuj:</translation>
        </message>
        <message>
            <source>Export:</source>
            <translation>Eksportuj:</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Błąd</translation>
        </message>
        <message>
            <source>file %1 not found</source>
            <translation>Nie znaleziono pliku %1</translation>
        </message>
        <message>
            <source>file %1 cannot be read</source>
            <translation>Nie można odczytać pliku %1</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Informacja</translation>
        </message>
        <message>
            <source>Theme Name Is Exist, Overlay?</source>
            <translation>Motyw o tej nazwie już istnieje. Zastąpić?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Eksportuj</translation>
        </message>
        <message>
            <source>theme folder(*)</source>
            <translation>Folder motywu(*)</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importuj</translation>
        </message>
    </context>
    <context>
        <name>DispThemeList</name>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
    </context>
    <context>
        <name>DispSceneView</name>
        <message>
            <source>Raise</source>
            <translation>Przesuń do przodu</translation>
        </message>
        <message>
            <source>Lower</source>
            <translation>Przesuń do tyłu</translation>
        </message>
    </context>
    <context>
        <name>DispWidget</name>
        <message>
            <source>name:</source>
            <translation>nazwa:</translation>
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
            <translation>szer.:</translation>
        </message>
        <message>
            <source>h:</source>
            <translation>wys.:</translation>
        </message>
    </context>
    <context>
        <name>DispColorSelectButton</name>
        <message>
            <source>color</source>
            <translation>kolor</translation>
        </message>
    </context>
    <context>
        <name>DispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>Edycja wideo</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>Renderowanie...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>Błąd renderowania</translation>
        </message>
    </context>
    <context>
        <name>dispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>Edycja wideo</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>Renderowanie...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>Błąd renderowania</translation>
        </message>
    </context>
    <context>
        <name>DispSensorManager</name>
        <message>
            <source>CPU Freq</source>
            <translation>Częst. CPU</translation>
        </message>
        <message>
            <source>CPU Temp</source>
            <translation>Temp. CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Użycie CPU</translation>
        </message>
        <message>
            <source>GPU Freq</source>
            <translation>Częst. GPU</translation>
        </message>
        <message>
            <source>GPU Temp</source>
            <translation>Temp. GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Użycie GPU</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
        <message>
            <source>info(*.txt)</source>
            <translation>Informacje(*.txt)</translation>
        </message>
    </context>
    <context>
        <name>DispArcBox</name>
        <message>
            <source>Arc Display</source>
            <translation>Łuk</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Element:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Rozmiar:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>Grubość:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Kolor tła:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Kolor pierwszoplanowy:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Kolor gradientu:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Wartość maks.:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Bez tła</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>Zaokrąglone</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Krycie:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Dodaj</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Temperatura CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Częstotliwość CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Użycie CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Moc CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Wentylator CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Napięcie CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nazwa CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Temperatura GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Częstotliwość GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Użycie GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Przydzielona pamięć GPU</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Dostępna pamięć GPU</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Taktowanie pamięci GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Użycie pamięci GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Moc GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Wentylator GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Napięcie GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nazwa GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Użycie pamięci</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Używana pamięć</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Wolna pamięć</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Pamięć całkowita</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nazwa pamięci</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Wentylator obudowy</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pompa</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Wentylator systemowy</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Prędkość pobierania</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Prędkość wysyłania</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Głośność</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Dysk łącznie</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Dysk zajęty</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Dysk wolny</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Obciążenie dysku</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Temperatura dysku</translation>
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
            <translation>Łuk</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Element:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Rozmiar:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>Grubość:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Kolor tła:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Kolor pierwszoplanowy:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Kolor gradientu:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Wartość maks.:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Bez tła</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>Zaokrąglone</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Krycie:</translation>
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
            <translation>Częstotliwość CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Użycie CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Moc CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Wentylator CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Napięcie CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nazwa CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Temperatura GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Częstotliwość GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Użycie GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Przydzielona pamięć GPU</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Dostępna pamięć GPU</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Taktowanie pamięci GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Użycie pamięci GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Moc GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Wentylator GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Napięcie GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nazwa GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Użycie pamięci</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Używana pamięć</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Wolna pamięć</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Pamięć całkowita</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nazwa pamięci</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Wentylator obudowy</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pompa</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Wentylator systemowy</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Prędkość pobierania</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Prędkość wysyłania</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Głośność</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Dysk łącznie</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Dysk zajęty</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Dysk wolny</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Obciążenie dysku</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Temperatura dysku</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>System Info</source>
            <translation>Informacje o systemie</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Własna nazwa:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Wpisz nazwę</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Pokaż nazwę:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Krycie:</translation>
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
            <translation>Ustawienia koloru</translation>
        </message>
        <message>
            <source>Color Adiust</source>
            <translation>Regulacja koloru</translation>
        </message>
        <message>
            <source>Breath Mode</source>
            <translation>Tryb oddechu</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Gradient</translation>
        </message>
        <message>
            <source>Rainbow Mode</source>
            <translation>Tryb tęczy</translation>
        </message>
        <message>
            <source>Temp Linkage</source>
            <translation>Według temperatury</translation>
        </message>
        <message>
            <source>Load Linkage</source>
            <translation>Według obciążenia</translation>
        </message>
        <message>
            <source>Monitor CPU</source>
            <translation>Monitoruj CPU</translation>
        </message>
        <message>
            <source>Monitor GPU</source>
            <translation>Monitoruj GPU</translation>
        </message>
        <message>
            <source>Function Select</source>
            <translation>Wybór funkcji</translation>
        </message>
    </context>
    <context>
        <name>Disp3DWidget</name>
        <message>
            <source>xAngle:</source>
            <translation>Kąt X:</translation>
        </message>
        <message>
            <source>yAngle:</source>
            <translation>Kąt Y:</translation>
        </message>
        <message>
            <source>zAngle:</source>
            <translation>Kąt Z:</translation>
        </message>
        <message>
            <source>Src:</source>
            <translation>Źródło:</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Kolor:</translation>
        </message>
    </context>
    <context>
        <name>DispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>Ustawienia parametrów</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>Nazwa elementu</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Wartość</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>Uwagi</translation>
        </message>
    </context>
    <context>
        <name>dispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>Ustawienia parametrów</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
    </context>
    <context>
        <name>DispCaptureBox</name>
        <message>
            <source>Capture Display</source>
            <translation>Przechwytywanie ekranu</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>pokaż ramkę</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>Przechwytywanie ekranu nie jest dostępne na tym pulpicie.</translation>
        </message>
    </context>
    <context>
        <name>dispcapturebox</name>
        <message>
            <source>Capture Display</source>
            <translation>Przechwytywanie ekranu</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>pokaż ramkę</translation>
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
            <translation>Anuluj</translation>
        </message>
    </context>
    <context>
        <name>DispBackgroundBox</name>
        <message>
            <source>Background Display</source>
            <translation>Wyświetlanie tła</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Edycja tła</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Typ:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Kolor</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Obraz</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Wideo</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Przechwytywanie ekranu</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Kolor:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Ścieżka:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Wybierz</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Zrzut ekranu gotowy. Czy chcesz go zapisać?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Tak</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nie</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Otwórz obraz</translation>
        </message>
        <message>
            <source>Picture Files (*.png *.jpg *.bmp)</source>
            <translation>Pliki obrazów (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Video Files (*.gif *webp *.mp4 *.mkv)</source>
            <translation>Pliki wideo (*.gif *webp *.mp4 *.mkv)</translation>
        </message>
        <message>
            <source>warnning</source>
            <translation>Ostrzeżenie</translation>
        </message>
        <message>
            <source>Screen size not support</source>
            <translation>Nieobsługiwany rozmiar ekranu</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>Przechwytywanie ekranu nie jest dostępne na tym pulpicie.</translation>
        </message>
        <message>
            <source>The screenshot could not be saved.</source>
            <translation>Nie można zapisać zrzutu ekranu.</translation>
        </message>
    </context>
    <context>
        <name>dispbackgroundbox</name>
        <message>
            <source>Background Display</source>
            <translation>Wyświetlanie tła</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Edycja tła</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Typ:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Kolor</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Obraz</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Wideo</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Przechwytywanie ekranu</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Kolor:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Ścieżka:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Wybierz</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Zrzut ekranu gotowy. Czy chcesz go zapisać?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Tak</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nie</translation>
        </message>
    </context>
    <context>
        <name>DispIconBox</name>
        <message>
            <source>ICO Display</source>
            <translation>Wyświetlanie ikon</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Ścieżka:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Krycie:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Dodaj</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Otwórz obraz</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif)</source>
            <translation>Pliki obrazów/wideo (*.png *.jpg *.bmp *.gif)</translation>
        </message>
    </context>
    <context>
        <name>dispiconbox</name>
        <message>
            <source>ICO Display</source>
            <translation>Wyświetlanie ikon</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Ścieżka:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Krycie:</translation>
        </message>
    </context>
    <context>
        <name>DispBarBox</name>
        <message>
            <source>Bar Display</source>
            <translation>Pasek</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Element:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Długość:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Wysokość:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Kolor tła:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Kolor pierwszoplanowy:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Kolor gradientu:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>Kolor obramowania:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Wartość maks.:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Kierunek:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Bez tła</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Wypełnienie</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Krycie:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Dodaj</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Temperatura CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Częstotliwość CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Użycie CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Moc CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Wentylator CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Napięcie CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nazwa CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Temperatura GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Częstotliwość GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Użycie GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Przydzielona pamięć GPU</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Dostępna pamięć GPU</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Taktowanie pamięci GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Użycie pamięci GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Moc GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Wentylator GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Napięcie GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nazwa GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Użycie pamięci</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Używana pamięć</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Wolna pamięć</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Pamięć całkowita</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nazwa pamięci</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Wentylator obudowy</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pompa</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Wentylator systemowy</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Prędkość pobierania</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Prędkość wysyłania</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Głośność</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Dysk łącznie</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Dysk zajęty</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Dysk wolny</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Obciążenie dysku</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Temperatura dysku</translation>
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
            <translation>Pasek</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Element:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Długość:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Wysokość:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Kolor tła:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Kolor pierwszoplanowy:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Kolor gradientu:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>Kolor obramowania:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Wartość maks.:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Kierunek:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Bez tła</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Wypełnienie</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Krycie:</translation>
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
            <translation>Typ daty:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Krycie:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Dodaj</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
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
            <translation>Typ daty:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Krycie:</translation>
        </message>
    </context>
    <context>
        <name>DispCustomTextBox</name>
        <message>
            <source>Custom Text</source>
            <translation>Własny tekst</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>Edycja tekstu</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>Treść:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>Wpisz treść</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Krycie:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Efekt:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Domyślny</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>W lewo</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>W prawo</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>W górę</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>W dół</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Miganie</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Dodaj</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
    </context>
    <context>
        <name>dispcustomtextbox</name>
        <message>
            <source>Custom Text</source>
            <translation>Własny tekst</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>Edycja tekstu</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>Treść:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>Wpisz treść</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Krycie:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Efekt:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Domyślny</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>W lewo</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>W prawo</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>W górę</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>W dół</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Miganie</translation>
        </message>
    </context>
    <context>
        <name>DispSystemInfoBox</name>
        <message>
            <source>System Info</source>
            <translation>Informacje o systemie</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Własna nazwa:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Wpisz nazwę</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Pokaż nazwę:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Krycie:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Element:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Dodaj</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Temperatura CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Częstotliwość CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Użycie CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Moc CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Wentylator CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Napięcie CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nazwa CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Temperatura GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Częstotliwość GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Użycie GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Przydzielona pamięć GPU</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Dostępna pamięć GPU</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Taktowanie pamięci GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Użycie pamięci GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Moc GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Wentylator GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Napięcie GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nazwa GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Użycie pamięci</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Używana pamięć</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Wolna pamięć</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Pamięć całkowita</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nazwa pamięci</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Wentylator obudowy</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pompa</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Wentylator systemowy</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Prędkość pobierania</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Prędkość wysyłania</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Głośność</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Dysk łącznie</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Dysk zajęty</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Dysk wolny</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Obciążenie dysku</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Temperatura dysku</translation>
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
            <translation>Tło:</translation>
        </message>
        <message>
            <source>Background Image</source>
            <translation>Obraz tła</translation>
        </message>
        <message>
            <source>Image (*.png *.jpg *.bmp)</source>
            <translation>Obraz (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Hour Handle</source>
            <translation>Wskazówka godzinowa</translation>
        </message>
        <message>
            <source>Hour Hanlde Image</source>
            <translation>Obraz wskazówki godzinowej</translation>
        </message>
        <message>
            <source>Minute Handle</source>
            <translation>Wskazówka minutowa</translation>
        </message>
        <message>
            <source>Minute Hanlde Image</source>
            <translation>Obraz wskazówki minutowej</translation>
        </message>
        <message>
            <source>Second Handle</source>
            <translation>Wskazówka sekundowa</translation>
        </message>
        <message>
            <source>Second Hanlde Image</source>
            <translation>Obraz wskazówki sekundowej</translation>
        </message>
        <message>
            <source>Image (*.png)</source>
            <translation>Obraz (*.png)</translation>
        </message>
        <message>
            <source>pivot:</source>
            <translation>Oś obrotu:</translation>
        </message>
    </context>
    <context>
        <name>DispImageWidget</name>
        <message>
            <source>Open Image</source>
            <translation>Otwórz obraz</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</source>
            <translation>Pliki obrazów/wideo (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</translation>
        </message>
        <message>
            <source>path:</source>
            <translation>Ścieżka:</translation>
        </message>
        <message>
            <source>open...</source>
            <translation>Otwórz...</translation>
        </message>
        <message>
            <source>speed(fps):</source>
            <translation>Szybkość (fps):</translation>
        </message>
    </context>
</TS>
