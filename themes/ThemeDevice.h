#pragma once

#include <QString>

// The theme library's view of one attached display panel (the registry's DeviceRecord
// carries the same values).
struct ThemeDevice
{
    QString name;      // serial port name, or the SDK display name "VXD_%1"
    int width = 0;     // the panel's own size, as it reported it
    int height = 0;
    QString lastTheme; // full path of the theme file loaded on it; empty when none

    bool isLandscape() const { return width >= height; }
};
