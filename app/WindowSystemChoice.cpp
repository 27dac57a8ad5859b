/*
 * Steers Qt towards X11 through the environment: apply hands three variables to platformPlugin and
 * writes back only a non-empty answer.
 */
#include "WindowSystemChoice.h"

#include <QtGlobal>

QByteArray WindowSystemChoice::platformPlugin(const QByteArray& qpaPlatform,
                                              const QByteArray& waylandDisplay,
                                              const QByteArray& x11Display)
{
    // With just one of the two displays on offer there is nothing to choose.
    if (!qpaPlatform.isEmpty() || waylandDisplay.isEmpty() || x11Display.isEmpty())
        return QByteArray();
    return QByteArrayLiteral("xcb");
}

void WindowSystemChoice::apply()
{
    const QByteArray plugin = platformPlugin(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"),
                                             qgetenv("DISPLAY"));
    if (!plugin.isEmpty())
        qputenv("QT_QPA_PLATFORM", plugin);
}
