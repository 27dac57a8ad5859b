/*
 * Copies, empties and deletes theme folders without descending into the symbolic links found
 * inside them. Two locations are compared through resolvedPath, so a folder reached by a link and
 * its real path count as the same place. copyDir relies on this to refuse a copy into itself, and
 * removeThemeFolder to stop climbing at the themes root. Both stop at the first entry that fails,
 * and nothing already copied or deleted is put back.
 */
#include "ThemeDirectory.h"

#include "DebugLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// System adds dangling links and, on Unix, FIFOs, sockets and devices to the listing. Hidden is
// not set, so dot files are neither copied nor deleted one by one.
const QDir::Filters kVisibleEntries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System;

bool removeEntry(const QFileInfo& entry)
{
    // isDir() follows links: without the isSymLink() test, a link to a folder would have the
    // contents of the linked folder deleted.
    if (entry.isDir() && !entry.isSymLink())
        return QDir(entry.filePath()).removeRecursively();
    return QFile::remove(entry.filePath());
}

} // namespace

bool ThemeDirectory::copyDir(const QString& source, const QString& target)
{
    // Must come before mkpath, which would already create the target inside the source. With
    // source /a/t, the target /a/t/copy is refused and /a/t2 passes.
    if (isSameOrInside(target, source)) {
        DebugLog::write(QStringLiteral("Cannot copy a folder into itself: ") + target);
        return false;
    }
    QDir targetDir(target);
    if (!targetDir.exists() && !QDir().mkpath(target)) {
        DebugLog::write(QStringLiteral("Cannot create directory:") + target);
        return false;
    }
    const QFileInfoList entries = QDir(source).entryInfoList(kVisibleEntries, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const QString entryTarget = target + QLatin1Char('/') + entry.fileName();
        // Tested before isDir(), which is also true for a link to a folder and would lead the copy
        // out of the source.
        if (entry.isSymLink()) {
            DebugLog::write(QStringLiteral("ThemeDirectory::copyDir: link passed over: ") + entry.filePath());
            continue;
        }
        if (entry.isDir()) {
            if (!copyDir(entry.filePath(), entryTarget))
                return false;
        } else if (!entry.isFile()) {
            // A FIFO, socket or device: opening a FIFO to copy it waits for a writer for good.
            DebugLog::write(QStringLiteral("ThemeDirectory::copyDir: not a regular file, passed over: ")
                            + entry.filePath());
        } else if (!QFile::copy(entry.filePath(), entryTarget)) {
            DebugLog::write(QStringLiteral("Cannot copy file to ") + entryTarget);
            return false;
        }
    }
    return true;
}

void ThemeDirectory::removeFilesInDir(const QString& folder, const QSet<QString>& keep)
{
    const QDir dir(folder);
    if (!dir.exists())
        return;
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& file : files) {
        // Empty for a dangling link, which is therefore removed. A link to a file in keep resolves
        // to that file's path and stays.
        const QString canonical = file.canonicalFilePath();
        if (!canonical.isEmpty() && keep.contains(canonical))
            continue;
        QFile::remove(file.filePath());
    }
}

bool ThemeDirectory::removeThemeFolder(const QString& themeFolder, const QString& themesRoot)
{
    const QFileInfo folderInfo(themeFolder);
    // exists() is false for a dangling link, so isSymLink() is asked too; such a theme entry can
    // still be deleted.
    if (!folderInfo.exists() && !folderInfo.isSymLink()) {
        DebugLog::write(QStringLiteral("Directory does not exist:") + themeFolder);
        return false;
    }
    if (folderInfo.isSymLink()) {
        // The link is the theme's entry in its list; what it points at is not ours.
        if (!QFile::remove(themeFolder)) {
            DebugLog::write(QStringLiteral("Failed to delete") + themeFolder);
            return false;
        }
    } else {
        const QFileInfoList entries = QDir(themeFolder).entryInfoList(kVisibleEntries, QDir::NoSort);
        for (const QFileInfo& entry : entries) {
            if (!removeEntry(entry)) {
                DebugLog::write(QStringLiteral("Failed to delete") + entry.filePath());
                return false;
            }
        }
        // rmdir only removes an empty folder, so a hidden file passed over above makes it fail.
        // The result is still true, but the parents are left alone.
        if (!QDir().rmdir(themeFolder)) {
            DebugLog::write(QStringLiteral("Failed to delete directory") + themeFolder);
            return true;
        }
    }

    // Parents left empty go too, up to but not including the themes root.
    const QString root = resolvedPath(themesRoot);
    QString parent = resolvedPath(QFileInfo(themeFolder).absolutePath());
    // With root /themes and the theme /themes/a/theme_x, an emptied /themes/a is removed and the
    // loop ends at /themes. A parent outside the root never enters the loop.
    while (parent != root && isSameOrInside(parent, root)) {
        QDir dir(parent);
        if (!dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            break;
        if (!QDir().rmdir(parent)) {
            DebugLog::write(QStringLiteral("Failed to delete directory") + parent);
            break;
        }
        parent = QFileInfo(parent).absolutePath();
    }
    return true;
}

QString ThemeDirectory::resolvedPath(const QString& path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList rest;
    // Moves missing trailing names into rest until an existing folder is found. If /link points to
    // /data, /link/new/x gives rest = new, x and the result /data/new/x.
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        rest.prepend(info.fileName());
        const QString parent = info.absolutePath();
        if (parent == existing)
            break;
        existing = parent;
    }
    QString resolved = QFileInfo(existing).canonicalFilePath();
    if (resolved.isEmpty())
        resolved = existing;
    for (const QString& part : rest)
        resolved = QDir::cleanPath(resolved + QLatin1Char('/') + part);
    return resolved;
}

bool ThemeDirectory::isSameOrInside(const QString& path, const QString& folder)
{
    const QString resolvedPathText = resolvedPath(path);
    QString resolvedFolder = resolvedPath(folder);
    if (resolvedPathText == resolvedFolder)
        return true;
    // Without the closing slash, /themes/ab would count as lying inside /themes/a.
    if (!resolvedFolder.endsWith(QLatin1Char('/')))
        resolvedFolder += QLatin1Char('/');
    return resolvedPathText.startsWith(resolvedFolder);
}
