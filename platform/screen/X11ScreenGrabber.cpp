/*
 * Grabs the primary screen once a cached verdict allows it. The first call of available() combines
 * the environment's verdict with a trial grab; grab() goes through it each time, then cuts the
 * region to the screen before asking Qt for the pixels.
 */
#include "X11ScreenGrabber.h"

#include "DebugLog.h"
#include "ScreenGrabSupport.h"

#include <QGuiApplication>
#include <QScreen>

bool X11ScreenGrabber::available()
{
    if (m_available)
        return *m_available;
    QScreen* screen = QGuiApplication::primaryScreen();
    ScreenGrabSupport::Verdict verdict =
        ScreenGrabSupport::judge(QGuiApplication::platformName(), screen != nullptr, qgetenv("WAYLAND_DISPLAY"),
                                 qgetenv("XDG_SESSION_TYPE"));
    // An Available verdict implies a screen, so the pointer is tested before this use.
    if (verdict == ScreenGrabSupport::Verdict::Available && screen->grabWindow(0, 0, 0, 1, 1).isNull())
        verdict = ScreenGrabSupport::Verdict::NullGrab;
    // A refusal is kept too: a screen that turns up later does not bring grabs back.
    m_available = verdict == ScreenGrabSupport::Verdict::Available;
    DebugLog::write(ScreenGrabSupport::describe(verdict));
    return *m_available;
}

QPixmap X11ScreenGrabber::grab(const QRect& region)
{
    if (!available())
        return QPixmap();
    // Looked up again because the cached verdict may outlive the screen it was made for.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QPixmap();
    // Relative to the screen's top-left: Qt adds the screen's place on the desktop.
    const QRect visible = onScreen(region, screen->geometry().size());
    if (visible.isEmpty())
        return QPixmap();
    return screen->grabWindow(0, visible.x(), visible.y(), visible.width(), visible.height());
}

QRect X11ScreenGrabber::screenGeometry() const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QRect X11ScreenGrabber::availableGeometry() const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
