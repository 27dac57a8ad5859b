#pragma once

#include "ThemeMediaNames.h"

#include <QString>

#include <memory>

// What a section writer is told when a theme is written.
struct ThemeSaveContext
{
    // The theme's "res" folder (it exists): panels that show media copy their files here
    // (ThemeMediaCopy) and store only the file names. The theme is built in a folder of
    // its own that takes the theme's place once it is whole (ThemeSaveFolder), so this is
    // not yet the folder the theme ends up in: see ThemeSectionProvider::themeMoved.
    QString resFolder;
    // The names this save gives out in resFolder, one set for every panel of the save:
    // an icon's and the background's files of one name get a copy each.
    std::shared_ptr<ThemeMediaNames> mediaNames = std::make_shared<ThemeMediaNames>();
    // Where a writer that cannot make its section puts why, in the system's words (a
    // failed copy's ThemeMediaCopy::Result::error), for the message the user sees. May be
    // null.
    QString* failureReason = nullptr;
};
