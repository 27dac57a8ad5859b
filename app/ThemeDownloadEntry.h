#pragma once

#include <QString>

// A panel size waiting for (or being served by) a theme download.
struct ThemeDownloadEntry
{
    int width = 0;
    int height = 0;
    QString name; // the device that asked for it
};
