/*
 * Settles the program's folders and keeps the result in one record guarded by a mutex. init()
 * replaces that record; the getters work on a copy taken by current(), which makes the default
 * decision itself if none was made yet. Whether the program folder is writable steers the rest:
 * where settings and data go, and whether assets are looked for elsewhere.
 */
#include "AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QStringList>

namespace {

struct Folders
{
    bool ready = false;
    QString binary;
    QString program;
    bool writable = false;
    QString config;
    QString data;
    // Where read-only files are looked for after the program's folder, in order.
    QStringList shared;
};

QMutex& foldersMutex()
{
    static QMutex mutex;
    return mutex;
}

Folders& folders()
{
    static Folders state;
    return state;
}

QString executableDir()
{
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return QFileInfo(exe.symLinkTarget()).absolutePath();
}

// A relative value counts as unset, so the result does not depend on the working directory; the
// home folder plus the fallback is used instead, such as /home/u/.config.
QString xdgFolder(const char* variable, const QString& fallbackUnderHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::homePath() + QLatin1Char('/') + fallbackUnderHome;
}

Folders decide(const QString& requested)
{
    Folders f;
    f.binary = executableDir();
    QString program = requested;
    if (program.isEmpty())
        program = qEnvironmentVariable("TREVKA_PROGRAM_DIR");
    if (program.isEmpty())
        program = f.binary;
    f.program = QDir(program).absolutePath();
    f.writable = QFileInfo(f.program).isWritable();
    const QString app = QString::fromLatin1(AppPaths::kAppName);
    // An installed program lies in P/lib/<app>; its read-only files in P/share/<app>.
    f.shared = QStringList{QDir::cleanPath(f.program + QStringLiteral("/../../share/") + app),
                           QStringLiteral("/usr/share/") + app};
    // For a program in /usr/lib/trevka_v1 the first entry cleans to /usr/share/trevka_v1, equal to
    // the second, so one of them is dropped.
    f.shared.removeDuplicates();
    if (f.writable) {
        f.config = f.program;
        f.data = f.program;
    } else {
        f.config = xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) + QLatin1Char('/') + app;
        f.data = xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) + QLatin1Char('/') + app;
    }
    f.ready = true;
    return f;
}

// Returns a copy, so callers read it without the lock while init() may replace the record.
Folders current()
{
    QMutexLocker lock(&foldersMutex());
    if (!folders().ready)
        folders() = decide(QString());
    return folders();
}

} // namespace

void AppPaths::init(const QString& programDir)
{
    Folders f = decide(programDir);
    QMutexLocker lock(&foldersMutex());
    folders() = f;
}

QString AppPaths::binaryDir() { return current().binary; }
QString AppPaths::programDir() { return current().program; }
bool AppPaths::programDirWritable() { return current().writable; }
QString AppPaths::configDir() { return current().config; }
QString AppPaths::dataDir() { return current().data; }

QString AppPaths::assetPath(const QString& name)
{
    const Folders f = current();
    const QString local = f.program + QLatin1Char('/') + name;
    // With a writable program folder the local path is returned even when no such file exists; the
    // shared folders are tried only for a read-only one.
    if (f.writable || QFileInfo::exists(local))
        return local;
    for (const QString& folder : f.shared) {
        const QString shared = folder + QLatin1Char('/') + name;
        if (QFileInfo::exists(shared))
            return shared;
    }
    return local;
}

QString AppPaths::configPath(const QString& name)
{
    return current().config + QLatin1Char('/') + name;
}

QString AppPaths::dataPath(const QString& name)
{
    return current().data + QLatin1Char('/') + name;
}
