#pragma once

#include <QString>

// What a section writer is told when a theme is written.
struct ThemeSaveContext
{
    // The theme's "res" folder (it exists): panels that show media copy their files here
    // (ThemeMediaCopy) and store only the file names.
    QString resFolder;
};
