#pragma once

#include <QString>

// What a section reader is told when a theme is loaded.
struct ThemeLoadContext
{
    // The folder that holds the theme file; media lie in its "res" folder
    // (ThemeNames::mediaPath joins a stored file name safely).
    QString themeFolder;
    // The rotation index 0..3 in force (the "Angle:" control), not the stored one.
    int rotation = 0;
};
