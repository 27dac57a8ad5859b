#pragma once

#include <QString>

// Decides once where the program's files live. When the program's folder is writable
// (a build tree or a portable copy) everything stays beside the program. Otherwise
// read-only assets come from the program's folder, then the installed share folder
// (<program folder>/../../share/<app>: an installed program lies in P/lib/<app>), then
// /usr/share/<app>; settings go to $XDG_CONFIG_HOME/<app>; themes, media and logos to
// $XDG_DATA_HOME/<app>.
// TREVKA_PROGRAM_DIR names another program folder (tests point it at a temporary folder).
// Set up on the GUI thread before other threads start; read from any thread afterwards.
class AppPaths
{
public:
    static constexpr const char* kAppName = "trevka_v1";

    // Re-decides every folder; an empty programDir means TREVKA_PROGRAM_DIR, else the
    // folder of the running executable.
    static void init(const QString& programDir = QString());

    // Folder of the running executable: where configure.dat and the SDK library lie.
    static QString binaryDir();
    static QString programDir();
    static bool programDirWritable();
    static QString configDir();
    static QString dataDir();

    // The first existing file of that name among the asset folders; else the path it
    // would have in the program's folder.
    static QString assetPath(const QString& name);
    static QString configPath(const QString& name);
    static QString dataPath(const QString& name);
};
