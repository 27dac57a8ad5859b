#pragma once

#include <QString>

class DispScene;

// One attached display (a serial panel or a display of the display SDK library), made by
// the device registry and owned by the home page's device list. GUI thread.
struct DeviceRecord
{
    QString name;        // the port name; "VXD_<display id>" for an SDK display
    DispScene* scene = nullptr; // the device's canvas, a child of the home page
    QString lastTheme;   // theme file last shown on the device; empty when none
    QString officialDir; // <themes>/<width><height>/official
    QString personalDir; // <themes>/<width><height>/personal
    int width = 0;       // panel size; 0 until the device is set up
    int height = 0;
    int vid = 0;         // USB ids; 0 for an SDK display
    int pid = 0;
    bool landscape = false; // width >= height; false until set up
    uint handle = 0;        // SDK display id; 0 for a serial panel
    bool setUp = false;     // the size reply (or the SDK announcement) has been acted on
    // Settings group of the panel resolution ("480320"), and of the device ("480320COM7").
    QString resolutionGroup() const { return QString::number(width) + QString::number(height); }
    QString deviceGroup() const { return resolutionGroup() + name; }
};
