/*
 * Chooses the grabber in use and does the region arithmetic that goes before a grab.
 */
#include "ScreenGrabber.h"

#include "X11ScreenGrabber.h"

namespace {

ScreenGrabber* g_override = nullptr;

} // namespace

ScreenGrabber& ScreenGrabber::current()
{
    if (g_override)
        return *g_override;
    // Made on first use, once the application object exists.
    static X11ScreenGrabber desktop;
    return desktop;
}

void ScreenGrabber::setCurrent(ScreenGrabber* grabber)
{
    g_override = grabber;
}

QRect ScreenGrabber::reachEdges(const QRect& region, const QSize& screen)
{
    QRect resolved = region;
    // The left edge stays put: x 100 with width -1 on a 1920 wide screen becomes 1820 wide.
    if (region.width() < 0)
        resolved.setWidth(screen.width() - region.x());
    if (region.height() < 0)
        resolved.setHeight(screen.height() - region.y());
    return resolved;
}

QRect ScreenGrabber::onScreen(const QRect& region, const QSize& screen)
{
    const QRect resolved = reachEdges(region, screen);
    // x 2000 with width -1 on 1920 gives -80. It has to stop here, since QRect::intersected takes
    // a negative size as swapped edges and could return a strip.
    if (resolved.width() <= 0 || resolved.height() <= 0)
        return QRect();
    return resolved.intersected(QRect(QPoint(0, 0), screen));
}
