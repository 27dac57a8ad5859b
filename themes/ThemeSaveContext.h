#pragma once

#include "ThemeMediaNames.h"

#include <QString>

#include <memory>

// What a section writer is told when a theme is written.
struct ThemeSaveContext
{
    // The theme's "res" folder (it exists): panels that show media copy their files here
    // (ThemeMediaCopy) and store only the file names.
    QString resFolder;
    // The names this save gives out in resFolder, one set for every panel of the save:
    // an icon's and the background's files of one name get a copy each.
    std::shared_ptr<ThemeMediaNames> mediaNames = std::make_shared<ThemeMediaNames>();
};
