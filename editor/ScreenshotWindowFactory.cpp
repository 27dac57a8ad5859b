#include "ScreenshotWindowFactory.h"

namespace {

// No selection window: every capture is "not available".
class NoScreenshotWindow : public ScreenshotWindowFactory
{
public:
    bool grabsWork() const override { return false; }
    QWidget* makeWindow(const QSize&, AreaSelected, Cancelled) override { return nullptr; }
};

} // namespace

std::unique_ptr<ScreenshotWindowFactory> ScreenshotWindowFactory::makeDefault()
{
    return std::make_unique<NoScreenshotWindow>();
}
