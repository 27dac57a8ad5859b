#pragma once

#include "BackgroundSection.h"
#include "ThemeFileContent.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

// What the theme file tests build and read back alike: a whole background section (shown)
// from its values, and the tags of the sections a reader kept, in file order.
namespace ThemeFileSections {

inline QByteArray backgroundSection(int type, const QColor& colour, const QString& fileName, int rotation = 0)
{
    BackgroundSection values;
    values.type = type;
    values.colour = colour;
    values.rotation = rotation;
    values.visible = true;
    values.fileName = fileName;
    return values.toSection();
}

inline QList<int> tagsOf(const ThemeFileContent& content)
{
    QList<int> tags;
    for (const ThemeSectionBlock& block : content.sections)
        tags << block.tag;
    return tags;
}

} // namespace ThemeFileSections
