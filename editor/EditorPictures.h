#pragma once

// The editor's pictures (panel headers and item buttons, switches, check boxes, list
// arrows, the clipping dialog's buttons and the title bar's minimise button it shares),
// compiled into this library from resources/editor.qrc, together with the items' pictures
// the panels show. Any class that shows them calls load(), which also keeps the static
// linker from dropping them.
// GUI thread.
class EditorPictures
{
public:
    static void load();
    // Takes these and the items' pictures out of the resource tree again (a measuring
    // seam: start-up without pictures).
    static void unload();
};
