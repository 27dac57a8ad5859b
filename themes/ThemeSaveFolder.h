#pragma once

#include <QString>

// The folder a theme is written into before it takes its place. A save builds the whole
// theme, media and theme file, in a hidden folder beside the theme folder; only once all
// of it is written does the built folder take the theme folder's name, in one rename. A
// save killed half-way so leaves no half-made folder under the theme's name (which the
// lists would skip, but which Save As would then ask to overwrite), and an overwrite keeps
// the old theme whole until the new one is.
//
// Overwriting starts from the old theme's files, given a second name in the built folder
// (hard links: nothing is copied; copies where the file system has no links), so what a
// save does not replace stays; the two folders are then exchanged in one step and the old
// one removed. Where the file system cannot exchange, the old folder is renamed aside
// first and renamed back if the built one cannot take its place.
//
// A theme folder or "res" that is a symbolic link is never written through: nothing is
// taken from a linked folder, and the built folder, a real one, takes the link's place
// (the link alone is removed, never what it names).
//
// A save killed on the way leaves hidden folders that cleanLeftovers removes (a built
// folder) or renames back (an old theme set aside whose place is empty).
// GUI thread.
class ThemeSaveFolder
{
public:
    explicit ThemeSaveFolder(const QString& themeFolder);
    // A built folder that did not take its place is removed.
    ~ThemeSaveFolder();
    ThemeSaveFolder(const ThemeSaveFolder&) = delete;
    ThemeSaveFolder& operator=(const ThemeSaveFolder&) = delete;

    // Makes the built folder with its "res", holding the old theme's files when there is
    // one. False, with the system's reason, when that cannot be done (the theme folder is
    // then untouched).
    bool begin(QString* reason);
    QString builtFolder() const;
    QString resFolder() const;

    // The built folder takes the theme folder's name and the old theme goes. False, with
    // the system's reason, when it could not: the old theme is then still in place.
    bool putInPlace(QString* reason);

    // In listFolder: removes the built folders and puts back the set-aside themes that a
    // killed save left behind. Other hidden entries (a download being unpacked) are not
    // touched.
    static void cleanLeftovers(const QString& listFolder);

private:
    bool takeOldFiles(const QString& from, const QString& to, QString* reason) const;
    bool putAsideAndRename(QString* reason);

    QString m_themeFolder;
    QString m_builtFolder;
    bool m_inPlace = false;
};
