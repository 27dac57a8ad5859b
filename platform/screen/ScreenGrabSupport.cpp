/*
 * Turns the Qt platform name and two session variables into a verdict on screen grabs, and a
 * verdict into a log text. The first obstacle that fits decides, so a missing screen is reported
 * ahead of an unsuitable platform. Nothing here touches the screen: Available means no known
 * obstacle, and the caller's trial grab can still turn it into NullGrab.
 */
#include "ScreenGrabSupport.h"

ScreenGrabSupport::Verdict ScreenGrabSupport::judge(const QString& platformName, bool hasScreen,
                                                    const QByteArray& waylandDisplay,
                                                    const QByteArray& sessionType)
{
    if (!hasScreen)
        return Verdict::NoScreen;
    if (platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal")
        || platformName.startsWith(QLatin1String("wayland")))
        return Verdict::NoDesktop;
    // Either sign of Wayland is enough. The session type is trimmed and lowercased first, so
    // "Wayland\n" counts as well.
    if (platformName == QLatin1String("xcb")
        && (!waylandDisplay.isEmpty() || sessionType.trimmed().toLower() == "wayland"))
        return Verdict::XWayland;
    return Verdict::Available;
}

QString ScreenGrabSupport::describe(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Available:
        return QStringLiteral("screen grabs work");
    case Verdict::NoScreen:
        return QStringLiteral("screen grabs not available: no screen");
    case Verdict::NoDesktop:
        return QStringLiteral("screen grabs not available: the window system shows no desktop to read");
    case Verdict::XWayland:
        return QStringLiteral("screen grabs not available: an X11 client on a Wayland desktop sees only "
                              "its root window");
    case Verdict::NullGrab:
        return QStringLiteral("screen grabs not available: a trial grab came back empty");
    }
    return QString();
}
