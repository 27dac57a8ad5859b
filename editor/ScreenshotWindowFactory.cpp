/*
 * Hands out a selection window wired to the caller's two handlers, or null where the screen cannot
 * be grabbed.
 */
#include "ScreenshotWindowFactory.h"

#include "ScreenGrabber.h"
#include "ScreenshotArea.h"

namespace {

// The screenshot window over the primary screen, where this desktop lets the program
// read it.
class ScreenshotAreaFactory : public ScreenshotWindowFactory
{
public:
    bool grabsWork() const override { return ScreenGrabber::current().available(); }

    QWidget* makeWindow(const QSize& area, AreaSelected areaSelected, Cancelled cancelled) override
    {
        if (!grabsWork())
            return nullptr;
        auto* window = new ScreenshotArea(area.width(), area.height(), nullptr);
        // The window is sender and context of both connections, so the handlers are kept until it
        // is destroyed; whatever they capture must stay valid that long.
        QObject::connect(window, &ScreenshotArea::areaSelected, window, std::move(areaSelected));
        QObject::connect(window, &ScreenshotArea::cancelled, window, std::move(cancelled));
        return window;
    }
};

} // namespace

std::unique_ptr<ScreenshotWindowFactory> ScreenshotWindowFactory::makeDefault()
{
    return std::make_unique<ScreenshotAreaFactory>();
}
