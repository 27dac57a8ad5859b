#pragma once

#include <QByteArray>

// Which Qt platform plugin the program asks for. The frameless window moves and resizes
// itself, which a Wayland compositor does not let a client do; on a Wayland desktop that
// also offers X11 (XWayland) the program therefore runs as an X11 client. A choice the
// user made through QT_QPA_PLATFORM always stands.
//
// Threads: main, before the application object exists.
class WindowSystemChoice
{
public:
    // The plugin to set, or empty to leave Qt's own choice; from the values of
    // QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY.
    static QByteArray platformPlugin(const QByteArray& qpaPlatform, const QByteArray& waylandDisplay,
                                     const QByteArray& x11Display);

    // Reads the environment and sets QT_QPA_PLATFORM when a choice is made.
    static void apply();
};
