#pragma once

#include "ScreenGrabber.h"

#include <optional>

// Grabs the desktop (window 0) of the primary screen through QScreen::grabWindow, which
// reads the X11 root window. Availability is judged once, with a one-pixel trial grab,
// and logged once.
// GUI thread only.
class X11ScreenGrabber : public ScreenGrabber
{
public:
    bool available() override;
    QPixmap grab(const QRect& region) override;
    QRect screenGeometry() const override;
    QRect availableGeometry() const override;

private:
    std::optional<bool> m_available;
};
