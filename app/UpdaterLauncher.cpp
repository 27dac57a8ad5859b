/*
 * Builds the updater's path, checks the file, starts it detached and logs the outcome it returns.
 */
#include "UpdaterLauncher.h"

#include "AppPaths.h"
#include "DebugLog.h"

#include <QFileInfo>
#include <QProcess>

QString UpdaterLauncher::updaterPath(const QString& programFolder)
{
    return programFolder + QStringLiteral("/updater/updater");
}

bool UpdaterLauncher::launch(const QString& programFolder)
{
    const QString path =
        updaterPath(programFolder.isEmpty() ? AppPaths::binaryDir() : programFolder);
    const QFileInfo info(path);
    // The checks come first, so a missing or non-executable file fails without a start attempt.
    // The updater runs with its own folder as working directory.
    const bool started = info.isFile() && info.isExecutable()
                         && QProcess::startDetached(path, QStringList(), info.absolutePath());
    DebugLog::write(started ? QStringLiteral("Updater started successfully.")
                            : QStringLiteral("Failed to start updater!"));
    return started;
}
