#pragma once

// The segment-LED colour editor's pictures (the link mark, the on/off switch, the
// brightness mark), compiled into this library from resources/segled.qrc. Any class that
// shows them calls load(), which also keeps the static linker from dropping them.
// GUI thread.
class SegLedPictures
{
public:
    static void load();
    static void unload();
};
