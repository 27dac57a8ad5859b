#pragma once

#include <QPixmap>
#include <QSize>

#include <functional>
#include <memory>

class QWidget;

// Makes the full-screen window in which the user moves a selection of a fixed size over a
// picture of the whole screen, for the background panel's screen capture. The window's
// two outcomes reach the handlers given to makeWindow: a selection confirmed (the picture
// of the selected area) or cancelled; either way the window then closes itself.
//
// makeDefault() is what the program uses; tests hand a panel their own factory.
// GUI thread.
class ScreenshotWindowFactory
{
public:
    using AreaSelected = std::function<void(const QPixmap& picture)>;
    using Cancelled = std::function<void()>;

    virtual ~ScreenshotWindowFactory() = default;

    // Whether screen grabs work on this desktop (not on Wayland without XWayland, nor
    // offscreen).
    virtual bool grabsWork() const = 0;

    // A new top-level window without parent whose selection is area large; null when
    // grabs do not work. The caller sets Qt::WA_DeleteOnClose and shows it full screen.
    virtual QWidget* makeWindow(const QSize& area, AreaSelected areaSelected, Cancelled cancelled) = 0;

    // The program's factory: the screenshot window (ScreenshotArea), or none where this
    // desktop gives no pictures of itself.
    static std::unique_ptr<ScreenshotWindowFactory> makeDefault();
};
