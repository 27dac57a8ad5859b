#include "UpdaterLauncher.h"

#include "DebugLog.h"

#include <QFileInfo>
#include <QProcess>

QString UpdaterLauncher::updaterPath(const QString& programDir)
{
    return programDir + QStringLiteral("/updater/updater");
}

bool UpdaterLauncher::launch(const QString& programDir)
{
    const QString path = updaterPath(programDir);
    const QFileInfo info(path);
    const bool started = info.isFile() && info.isExecutable()
                         && QProcess::startDetached(path, QStringList(), info.absolutePath());
    DebugLog::write(started ? QStringLiteral("Updater started successfully.")
                            : QStringLiteral("Failed to start updater!"));
    return started;
}
