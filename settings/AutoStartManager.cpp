/*
 * Turns auto-start on and off through two mechanisms, a scheduled task and an entry in the startup
 * folder. Enabling tries the task first, falls back to the entry, and then removes the other one;
 * disabling removes both. The platform object does the system work, while this class forms names
 * and paths, logs each step and emits the signals. Whether auto-start is on is not remembered here
 * but looked up when needed. Task and entry are found again by the application name, so that name
 * must be the same when enabling and disabling.
 */
#include "AutoStartManager.h"

#include "AutoStartPlatform.h"
#include "DebugLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// A debug line made of a text and a string value: the value in double quotes.
QString line(const char* text, const QString& value)
{
    // Backslashes are doubled before quotes are escaped; in the other order the backslash added
    // for a quote would be doubled too. The value a"b is logged as "a\"b".
    QString quoted = value;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QString::fromLatin1(text) + QStringLiteral(" \"") + quoted + QLatin1Char('"');
}

// A bare string literal as the value would choose this overload, because a pointer converts to
// bool before it converts to QString. Callers therefore wrap texts in QStringLiteral.
QString line(const char* text, bool value)
{
    return QString::fromLatin1(text) + (value ? QStringLiteral(" true") : QStringLiteral(" false"));
}

void log(const QString& text)
{
    DebugLog::write(text);
}

void log(const char* text)
{
    DebugLog::write(QString::fromLatin1(text));
}

} // namespace

// The platform is used without a null check and is not deleted here, so it must outlive the
// manager.
AutoStartManager::AutoStartManager(AutoStartPlatform* platform, QObject* parent)
    : QObject(parent)
    , m_platform(platform)
{
}

QString AutoStartManager::applicationName() const
{
    return QCoreApplication::applicationName();
}

// An application named Demo gets the task Demo_AutoStart. After a change of name, a task made
// under the old name is no longer found.
QString AutoStartManager::taskName() const
{
    const QString name = applicationName();
    return (name.isEmpty() ? QString::fromLatin1(kFallbackTaskApplication) : name) + QStringLiteral("_AutoStart");
}

QString AutoStartManager::applicationPath() const
{
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

QString AutoStartManager::startupFolderPath() const
{
    return QDir::toNativeSeparators(m_platform->startupFolder());
}

// Empty when there is no startup folder; callers must test for that before touching a file.
QString AutoStartManager::shortcutPath() const
{
    const QString folder = startupFolderPath();
    if (folder.isEmpty())
        return QString();
    const QString name = applicationName();
    return folder + QDir::separator()
           + m_platform->entryFileName(name.isEmpty() ? QString::fromLatin1(kFallbackEntryName) : name);
}

void AutoStartManager::fail(const QString& logLine, const QString& message)
{
    log(logLine);
    emit errorOccurred(message);
}

// minimized reaches only the startup entry; the task gets the arguments alone. The steps emit
// signals of their own, so a listener may hear several for one call.
bool AutoStartManager::enableAllAutoStart(bool minimized, const QString& arguments)
{
    log("=== enableAllAutoStart: unified auto-start enable ===");
    if (setTaskSchedulerAutoStart(true, arguments)) {
        log("SUCCESS: Auto-start enabled via TaskScheduler (admin-safe, no UAC)");
        // Comes after the task is in place, so a failed attempt does not cost the user a working
        // shortcut. With both left, the program would be started twice.
        removeShortcutAfterTask();
        emit autoStartChanged(true);
        return true;
    }
    log("WARNING: TaskScheduler method failed, falling back to startup shortcut...");
    if (setStartupShortcut(minimized, arguments)) {
        log("SUCCESS: Auto-start enabled via startup folder shortcut (fallback)");
        removeTaskAfterShortcut();
        // Sent after the task's removal, which emits autoStartChanged(false) itself, so the last
        // signal a listener gets is true.
        emit autoStartChanged(true);
        return true;
    }
    fail(QStringLiteral("ERROR: Both shortcut and TaskScheduler methods failed"),
         tr("Failed to enable auto-start: both methods failed"));
    return false;
}

void AutoStartManager::removeShortcutAfterTask()
{
    const QString path = shortcutPath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    if (QFile::remove(path))
        log(line("OK: Shortcut removed:", path));
    else
        log(line("WARNING: Failed to delete shortcut:", path));
}

void AutoStartManager::removeTaskAfterShortcut()
{
    // Asking first avoids a deletion attempt, and its warning, when there is no task.
    if (isScheduledTaskPresent() && !setTaskSchedulerAutoStart(false, QString()))
        log("WARNING: Failed to delete scheduled task");
}

bool AutoStartManager::setTaskSchedulerAutoStart(bool enable, const QString& arguments)
{
    log("=== TaskScheduler AutoStart ===");
    log(line("Task name:", taskName()));
    log(line("App path:", applicationPath()));
    log(line("Action:", enable ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE")));
    // The arguments play no part in disabling. A failed deletion returns without a signal and
    // leaves the report to the caller.
    if (!enable) {
        if (!m_platform->deleteScheduledTask(taskName()))
            return false;
        log("SUCCESS: TaskScheduler auto-start disabled");
        emit autoStartChanged(false);
        return true;
    }
    QString errorOutput;
    // splitCommand splits at spaces but keeps quoted parts together: --profile "my set" becomes
    // the two arguments --profile and my set.
    const bool created = m_platform->createScheduledTask(taskName(), applicationPath(),
                                                         QProcess::splitCommand(arguments), &errorOutput);
    // Logged whatever the result, since the platform may leave a message even when the task was
    // created.
    if (!errorOutput.isEmpty())
        log(line("scheduled task error:", errorOutput));
    if (!created) {
        fail(QStringLiteral("ERROR: Failed to enable TaskScheduler auto-start"), tr("Failed to create scheduled task"));
        return false;
    }
    log("SUCCESS: TaskScheduler auto-start enabled");
    emit autoStartChanged(true);
    return true;
}

bool AutoStartManager::isScheduledTaskPresent()
{
    return m_platform->scheduledTaskPresent(taskName());
}

bool AutoStartManager::setStartupShortcut(bool minimized, const QString& arguments)
{
    const QString folder = startupFolderPath();
    if (folder.isEmpty()) {
        emit errorOccurred(tr("Failed to get startup folder path"));
        log("ERROR: Failed to get startup folder path");
        return false;
    }
    // mkpath also creates missing parent folders.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        emit errorOccurred(tr("Failed to create startup folder: ") + folder);
        log(line("ERROR: Failed to create startup folder:", folder));
        return false;
    }
    const QString path = shortcutPath();
    log("=== AutoStart Configuration ===");
    log(line("Application name:", applicationName()));
    log(line("Application path:", applicationPath()));
    log(line("Startup folder:", folder));
    log(line("Shortcut path:", path));
    log(line("Start minimized:", minimized));
    log(line("Arguments:", arguments));
    log(line("Action:", QStringLiteral("ENABLE")));
    if (!createShortcut(applicationPath(), path, minimized, arguments)) {
        fail(QStringLiteral("ERROR: Failed to enable auto-start"), tr("Failed to create shortcut in startup folder"));
        return false;
    }
    log("SUCCESS: Auto-start enabled");
    emit autoStartChanged(true);
    return true;
}

// Failures are only logged here; setStartupShortcut turns the false result into the error signal.
bool AutoStartManager::createShortcut(const QString& target, const QString& path, bool minimized,
                                      const QString& arguments)
{
    // Checked first, so no entry is written that points to a program that is not there.
    if (!QFileInfo::exists(target)) {
        log(line("ERROR: Target file does not exist:", target));
        return false;
    }
    const QString name = applicationName().isEmpty() ? QString::fromLatin1(kFallbackEntryName) : applicationName();
    AutoStartPlatform::Entry entry;
    entry.name = name;
    entry.description = name + QStringLiteral(" - Auto Start");
    entry.program = target;
    entry.arguments = QProcess::splitCommand(arguments);
    // The program's own folder, so relative paths do not depend on where the login session starts
    // it.
    entry.workingDirectory = QDir::toNativeSeparators(QFileInfo(target).absolutePath());
    entry.minimized = minimized;
    QString error;
    if (!m_platform->writeEntry(path, entry, &error)) {
        log(line("ERROR: Failed to save shortcut:", error));
        return false;
    }
    log(line("SUCCESS: Shortcut created successfully:", path));
    return true;
}

// Both mechanisms are tried even if the first fails, and the messages are collected in errors. A
// mechanism that is not found counts as gone, so a second call in a row also succeeds.
bool AutoStartManager::disableAllAutoStart()
{
    log("=== disableAllAutoStart: cleaning up ALL auto-start mechanisms ===");
    QString errors;
    bool shortcutGone = true;
    const QString path = shortcutPath();
    if (path.isEmpty()) {
        errors += tr("Cannot find startup folder; ");
        // Without the folder nobody can tell whether an entry remains, so this counts as a
        // failure.
        shortcutGone = false;
    } else if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        // exists() follows links and reports a dangling one as missing; the extra isSymLink() test
        // lets such a link be removed too.
        if (QFile::remove(path)) {
            log(line("OK: Shortcut removed:", path));
        } else {
            log(line("ERROR: Failed to delete shortcut:", path));
            errors += tr("Shortcut deletion failed; ");
            shortcutGone = false;
        }
    } else {
        log(line("INFO: No shortcut found at", path));
    }

    bool taskGone = true;
    if (isScheduledTaskPresent()) {
        if (!setTaskSchedulerAutoStart(false, QString())) {
            log("ERROR: Failed to delete scheduled task");
            errors += tr("Scheduled task deletion failed");
            taskGone = false;
        }
    } else {
        log("INFO: No scheduled task found");
    }

    if (shortcutGone && taskGone) {
        log("SUCCESS: All auto-start mechanisms disabled");
        emit autoStartChanged(false);
        return true;
    }
    log(line("WARNING: Partial failure -", errors));
    emit errorOccurred(tr("Failed to fully disable auto-start: ") + errors);
    return false;
}

bool AutoStartManager::removeLegacyEntry()
{
    // Uses the executable's file name rather than the application name, as the two may differ.
    // Tool.EXE becomes Tool: the ending is matched in any case and its four characters are cut.
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    if (!m_platform->removeLegacyEntry(name))
        return false;
    log(QStringLiteral("Migrated: removed old registry Run entry ") + name);
    return true;
}
