#pragma once

#include <QString>

// Starts the external updater, "updater/updater" in the program's folder, as a detached
// process without arguments. The program never waits for it or talks to it. The path is
// handed over as the program itself, not as a command line, so a folder with a space in
// its name still works. Logs "Updater started successfully." or "Failed to start
// updater!". GUI thread.
class UpdaterLauncher
{
public:
    static QString updaterPath(const QString& programDir);
    // True when the updater was started.
    static bool launch(const QString& programDir);
};
