/*
 * Picks the thumbnail source out of a theme's background sections. The overload taking a path
 * reads the file and passes its sections, with the file's folder, to the overload that does the
 * search.
 */
#include "ThemeThumbnailReader.h"

#include "BackgroundSection.h"
#include "ThemeFileReader.h"
#include "ThemeNames.h"
#include "ThemeSectionTag.h"

#include <QFileInfo>

QString ThemeThumbnailReader::readBackground(const QString& themeFile, QColor& colour)
{
    // The list draws every theme on the GUI thread: only background sections are read.
    const ThemeFileContent content = ThemeFileReader::readFile(themeFile, ThemeSectionTag::kBackground);
    return readBackground(content, QFileInfo(themeFile).absolutePath(), colour);
}

QString ThemeThumbnailReader::readBackground(const ThemeFileContent& content, const QString& themeFolder,
                                             QColor& colour)
{
    for (const ThemeSectionBlock& block : content.sections) {
        if (block.tag != ThemeSectionTag::kBackground)
            continue;
        const BackgroundSection background = BackgroundSection::fromPayload(block.payload);
        // The search goes on after a colour, so a later media background still wins. Two colours
        // followed by a media file give the second colour and the media path.
        if (background.type == BackgroundSection::Colour) {
            colour = background.colour;
            continue;
        }
        return ThemeNames::mediaPath(themeFolder, background.fileName);
    }
    // Also reached when only colours were found, so the caller has to look at colour as well as
    // the empty path.
    return QString();
}
