#pragma once

#include <QSet>
#include <QString>

// Folder work for themes: copying an imported theme folder, dropping loose working files
// and deleting a theme folder. None of it follows a symbolic link into another folder.
// GUI thread.
class ThemeDirectory
{
public:
    // Copies the non-hidden entries of source into target (made with its parents when
    // missing); an existing file at a target is not overwritten and ends the copy with
    // false ("Cannot copy file to "). A target that equals source or lies inside it is
    // refused at once (it would copy the folder into itself until the path limit).
    // Only folders and regular files are copied: symbolic links, FIFOs, sockets and
    // devices are passed over.
    static bool copyDir(const QString& source, const QString& target);

    // Removes the plain, non-hidden files directly inside folder, except those whose
    // canonical path is in keep. Sub-folders stay; a file that cannot go stays.
    static void removeFilesInDir(const QString& folder, const QSet<QString>& keep = {});

    // Deletes a theme folder: its non-hidden entries in order (a sub-folder whole, a link
    // as the link itself), then the folder and every parent this leaves empty, but never
    // themesRoot itself nor anything above or outside it. False (and the rest left as it
    // is) at the first entry that cannot be removed ("Failed to delete").
    static bool removeThemeFolder(const QString& themeFolder, const QString& themesRoot);

    // The absolute, cleaned path with every existing leading part resolved to its
    // canonical form, for paths that may not exist yet.
    static QString resolvedPath(const QString& path);
    // True when path equals folder or lies inside it (after resolvedPath on both).
    static bool isSameOrInside(const QString& path, const QString& folder);
};
