#pragma once

#include <QString>

// The names that become paths: theme names (from the "Topic Name:" field, a dialog or a
// folder) and media file names (from theme sections). A name is safe when it is not
// empty, holds no path separator ("/" or "\") and no NUL, does not begin with a dot (so
// neither "." nor ".." nor a hidden entry), and converts to the file system's encoding
// and back unchanged.
// Any thread (pure functions).
class ThemeNames
{
public:
    static bool isSafeName(const QString& name);

    // The theme name of a theme file: its file name without the final ".theme"
    // ("a.b.theme" gives "a.b").
    static QString themeNameOf(const QString& themeFile);
    // "theme_" + name.
    static QString folderNameOf(const QString& themeName);
    // The theme name of a theme folder name ("theme_a.b" gives "a.b"), empty when the
    // name does not begin with "theme_".
    static QString themeNameOfFolder(const QString& folderName);

    // themeFolder + "/res/" + fileName, or empty when fileName is not safe.
    static QString mediaPath(const QString& themeFolder, const QString& fileName);

    // The theme folder and theme file for a save base (folder + "/" + name).
    static QString themeFolderFor(const QString& base);
    static QString themeFileFor(const QString& base);
};
