/*
 * Joins the paths of the theme folders and the names of the settings groups from one shared key. A
 * change to resolutionKey() therefore moves both: saved themes and stored settings of a panel
 * would no longer be found under the new key.
 */
#include "ThemeFolders.h"

#include "AppPaths.h"

QString ThemeFolders::themesRoot()
{
    return AppPaths::dataDir() + QStringLiteral("/themes");
}

QString ThemeFolders::resolutionKey(int width, int height)
{
    return QString::number(width) + QString::number(height);
}

QString ThemeFolders::resolutionFolder(int width, int height)
{
    return themesRoot() + QLatin1Char('/') + resolutionKey(width, height);
}

QString ThemeFolders::officialFolder(int width, int height)
{
    return resolutionFolder(width, height) + QStringLiteral("/official");
}

QString ThemeFolders::personalFolder(int width, int height)
{
    return resolutionFolder(width, height) + QStringLiteral("/personal");
}

QString ThemeFolders::resolutionGroup(int width, int height)
{
    return resolutionKey(width, height);
}

QString ThemeFolders::deviceGroup(int width, int height, const QString& deviceName)
{
    return resolutionKey(width, height) + deviceName;
}
