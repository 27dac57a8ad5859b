#pragma once

#include "ThemeFileContent.h"

#include <QColor>
#include <QString>

// Finds what a theme list draws for a theme: the media file of its background, or the
// colour of a colour background. Runs the section loop and reads only background
// sections (144): the first one whose type is not colour gives the media path
// (theme folder + "/res/" + its file name) and ends the search; each colour background met
// before leaves its colour. A stored file name that is not a plain name gives no path.
// GUI thread.
class ThemeThumbnailReader
{
public:
    // colour is left unchanged when no colour background was met.
    static QString readBackground(const QString& themeFile, QColor& colour);
    static QString readBackground(const ThemeFileContent& content, const QString& themeFolder, QColor& colour);
};
