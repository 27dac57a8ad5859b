#pragma once

// The window's pictures (program and tray icon, title bar, device list icons, settings
// window, home page buttons, the segment-LED page), compiled into this library from
// resources/app.qrc and resources/segled.qrc, together with the editor's and the items'
// pictures. The main window, the home page and the settings window call load(), which
// also keeps the static linker from dropping them.
// GUI thread.
class ShellPictures
{
public:
    static void load();
    // Takes every picture out of the resource tree again, so a start-up can be measured
    // without them (TREVKA_NO_PICTURES).
    static void unload();
};
