#pragma once

#include <QString>

// Where themes live (below AppPaths::dataDir()):
//   themes/<WH>/official/theme_<name>/<name>.theme   the "Landscape Theme" list
//   themes/<WH>/personal/theme_<name>/<name>.theme   the "Portrait Theme" list
// with <WH> the panel's own width and height digits run together, whatever the rotation,
// and each theme's media in its "res" folder. The settings groups use the same key.
// Any thread after AppPaths is set up.
class ThemeFolders
{
public:
    static QString themesRoot();
    // "480320" for 480 by 320.
    static QString resolutionKey(int width, int height);
    static QString resolutionFolder(int width, int height);
    static QString officialFolder(int width, int height);
    static QString personalFolder(int width, int height);
    // Settings groups: the key alone, or followed directly by the device name.
    static QString resolutionGroup(int width, int height);
    static QString deviceGroup(int width, int height, const QString& deviceName);
};
