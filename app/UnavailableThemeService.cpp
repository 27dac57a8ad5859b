/*
 * Answers the theme interface without doing its work: requests that would load, reset, delete or
 * download end as a log line through logNotDone. The two methods that concern only the lists'
 * contents stay silent.
 */
#include "UnavailableThemeService.h"

#include "DebugLog.h"

namespace {

void logNotDone(const QString& what)
{
    DebugLog::write(QStringLiteral("theme library not available, not done: ") + what);
}

} // namespace

void UnavailableThemeService::loadOfficialList(const QString& dir, int width, int height)
{
    Q_UNUSED(width);
    Q_UNUSED(height);
    logNotDone(QStringLiteral("theme list of ") + dir);
}

void UnavailableThemeService::loadPersonalList(const QString& dir, int width, int height)
{
    Q_UNUSED(width);
    Q_UNUSED(height);
    logNotDone(QStringLiteral("theme list of ") + dir);
}

QString UnavailableThemeService::firstOfficialThemePath() const
{
    // An empty path is the interface's answer for an empty list, and no list is filled here.
    return QString();
}

void UnavailableThemeService::clearThemeLists() {}

void UnavailableThemeService::loadTheme(DispScene* scene, const QString& themeFile)
{
    Q_UNUSED(scene);
    logNotDone(QStringLiteral("loadTheme ") + themeFile);
}

void UnavailableThemeService::resetTheme(DispScene* scene)
{
    Q_UNUSED(scene);
    logNotDone(QStringLiteral("resetTheme"));
}

void UnavailableThemeService::removeLooseFiles(const QString& resolutionDir)
{
    logNotDone(QStringLiteral("removeFilesInDir ") + resolutionDir);
}

void UnavailableThemeService::requestThemeInfo(int width, int height)
{
    // Only logs: downloadsFinished is not emitted, so code that waits for it after this request
    // gets no signal.
    logNotDone(QStringLiteral("theme download for %1x%2").arg(width).arg(height));
}
