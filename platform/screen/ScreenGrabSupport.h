#pragma once

#include <QByteArray>
#include <QString>

// Whether this desktop lets the program read its screen. Qt's grab reads the X11 root
// window: offscreen and minimal platforms have no desktop, a Wayland client may not read
// the compositor's screen, and under XWayland (where the program runs as an X11 client on
// a Wayland desktop) the root window holds only the X11 clients, not the desktop the
// user sees, so its pictures would be wrong rather than null.
// Pure; any thread.
class ScreenGrabSupport
{
public:
    enum class Verdict { Available, NoScreen, NoDesktop, XWayland, NullGrab };

    // From the Qt platform plugin's name, whether there is a primary screen, and the
    // values of WAYLAND_DISPLAY and XDG_SESSION_TYPE. NullGrab is the caller's own
    // finding, after a trial grab.
    static Verdict judge(const QString& platformName, bool hasScreen, const QByteArray& waylandDisplay,
                         const QByteArray& sessionType);

    // The reason for the debug log.
    static QString describe(Verdict verdict);
};
