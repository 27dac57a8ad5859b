#pragma once

// The canvas items' pictures (the analogue clock's dial and hands, the text pointer of
// colour buttons, the screenshot window's buttons), compiled into this library from
// resources/items.qrc. Any class that shows them calls load(), which also keeps the
// static linker from dropping them.
// GUI thread.
class ItemPictures
{
public:
    static void load();
    // Takes the pictures out of the resource tree again (a measuring seam: start-up
    // without pictures).
    static void unload();
};
