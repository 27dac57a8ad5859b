/*
 * Checks names before they enter a path and converts between a theme's name, its folder and its
 * file. Only mediaPath() applies isSafeName() itself; the other functions use the name as given.
 */
#include "ThemeNames.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kFolderPrefix = QStringLiteral("theme_");
const QString kExtension = QStringLiteral(".theme");

} // namespace

bool ThemeNames::isSafeName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return false;
    // A name the file system cannot hold as it is (a lone UTF-16 surrogate) would be
    // written with a "?" in its place and so name another file.
    return QFile::decodeName(QFile::encodeName(name)) == name;
}

QString ThemeNames::themeNameOf(const QString& themeFile)
{
    const QString fileName = QFileInfo(themeFile).fileName();
    if (fileName.endsWith(kExtension))
        return fileName.left(fileName.size() - kExtension.size());
    // Reached when the name does not end in exactly ".theme": "a.b.txt" gives "a.b".
    return QFileInfo(themeFile).completeBaseName();
}

QString ThemeNames::folderNameOf(const QString& themeName)
{
    return kFolderPrefix + themeName;
}

QString ThemeNames::themeNameOfFolder(const QString& folderName)
{
    if (!folderName.startsWith(kFolderPrefix))
        return QString();
    // The bare folder name "theme_" gives an empty name too, the same answer as a missing prefix.
    return folderName.mid(kFolderPrefix.size());
}

QString ThemeNames::mediaPath(const QString& themeFolder, const QString& fileName)
{
    if (!isSafeName(fileName))
        return QString();
    return themeFolder + QStringLiteral("/res/") + fileName;
}

QString ThemeNames::themeFolderFor(const QString& base)
{
    const QFileInfo info(base);
    // The base is split at its last slash: "/t/a" gives the folder "/t/theme_a" and the file
    // "/t/theme_a/a.theme".
    return info.path() + QLatin1Char('/') + folderNameOf(info.fileName());
}

QString ThemeNames::themeFileFor(const QString& base)
{
    const QFileInfo info(base);
    return themeFolderFor(base) + QLatin1Char('/') + info.fileName() + kExtension;
}
