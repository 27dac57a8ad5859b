#pragma once

#include <QPixmap>
#include <QRect>

// Pictures of the primary screen. The capture item grabs a region of it 30 times a
// second, the screenshot window the whole of it once, and the capture frame sizes itself
// by it. Grabs work only where the desktop can be read: a desktop that does not show
// itself to the program (offscreen, Wayland, an X11 client under XWayland) says so once
// and hands out null pictures.
//
// X11ScreenGrabber is the Linux one; tests put a double in its place with setCurrent.
// GUI thread only, like the widgets that use it.
class ScreenGrabber
{
public:
    virtual ~ScreenGrabber() = default;

    // Whether grabs show the desktop; decided on the first call and kept.
    virtual bool available() = 0;
    // The part of region that lies on the screen (onScreen). region is in the primary
    // screen's pixels, its top-left at (0, 0) wherever the screen sits on the desktop; a
    // width or height below 0 reaches the screen's right or bottom edge. Null when grabs
    // are not available or nothing of the region is on the screen.
    virtual QPixmap grab(const QRect& region) = 0;
    // The primary screen's geometry in desktop coordinates (with several monitors its
    // top-left need not be 0, 0), and the part of it without panels and task bars; empty
    // without a screen.
    virtual QRect screenGeometry() const = 0;
    virtual QRect availableGeometry() const = 0;

    // The grabber in use: the X11 one unless a test set its own.
    static ScreenGrabber& current();
    // Null brings the X11 one back. The caller keeps its grabber alive while it is set.
    static void setCurrent(ScreenGrabber* grabber);

    // region with a negative width or height made to reach the edge of a screen of size.
    static QRect reachEdges(const QRect& region, const QSize& screen);
    // What a grab of region takes: its edges reached, then cut to a screen of size. Empty
    // when the region lies wholly off the screen; the window system refuses such a grab
    // (and one partly off it) with an error on every try.
    static QRect onScreen(const QRect& region, const QSize& screen);
};
