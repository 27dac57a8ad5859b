#pragma once

#include <QString>

// Starts the external updater, `updater/updater` beside the program, as a detached
// process without arguments; the program neither waits for it nor talks to it. The path
// is passed as the program itself, never split at spaces. Writes "Updater started
// successfully." or "Failed to start updater!" to the debug log.
//
// Threads: GUI thread (the home page calls it once while it is built).
class UpdaterLauncher
{
public:
    static QString updaterPath(const QString& programFolder);

    // programFolder empty: the folder of the running program (AppPaths::binaryDir).
    // True when the updater was started.
    static bool launch(const QString& programFolder = QString());
};
