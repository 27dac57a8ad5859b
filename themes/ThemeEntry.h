#pragma once

#include <QColor>
#include <QString>

// A theme list's record of one theme found in its folder.
struct ThemeEntry
{
    QString name;      // the theme folder's name after "theme_"
    QString mediaPath; // theme folder + "/res/" + background file; empty for a colour background
    QString themeFile; // full path of the theme file
    QColor colour = Qt::black; // the background colour, for a colour background
};
