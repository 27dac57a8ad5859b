#pragma once

#include <QObject>
#include <QString>

class AutoStartPlatform;

// Makes the program start when the user logs in, and undoes it. It prefers a scheduled
// task started at log-on and falls back to an entry in the user's startup folder; the
// platform (AutoStartPlatform) says where these live and writes them. Every step writes
// a debug line ("ERROR:", "WARNING:", "INFO:", "SUCCESS:", "OK:"); outcomes are also
// reported through the two signals.
//
// Enabling never removes a working entry before its replacement is in place: the new
// task or startup entry is made first (an entry is replaced in one step), and only then
// is the other kind removed. A failed enable leaves what was there.
//
// The manager keeps no state: names and folders are worked out on every call.
// GUI thread.
class AutoStartManager : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kFallbackTaskApplication = "trevka_v1";
    static constexpr const char* kFallbackEntryName = "MyApplication";

    // platform: not owned, outlives the manager.
    AutoStartManager(AutoStartPlatform* platform, QObject* parent = nullptr);

    // True when either method is in place afterwards. arguments: the program's command
    // line arguments, split as a shell would.
    bool enableAllAutoStart(bool minimized, const QString& arguments);
    // True when neither method is left in place.
    bool disableAllAutoStart();
    // Removes the older start-with-the-system entry that earlier versions wrote; true
    // when there was one.
    bool removeLegacyEntry();

    QString applicationName() const;
    QString taskName() const;
    QString applicationPath() const;
    QString startupFolderPath() const;
    // Empty without a startup folder.
    QString shortcutPath() const;

signals:
    void autoStartChanged(bool enabled);
    void errorOccurred(QString errorMessage);

private:
    bool setTaskSchedulerAutoStart(bool enable, const QString& arguments);
    bool isScheduledTaskPresent();
    bool setStartupShortcut(bool minimized, const QString& arguments);
    bool createShortcut(const QString& target, const QString& path, bool minimized, const QString& arguments);
    // A working task makes the startup entry redundant, and the reverse.
    void removeShortcutAfterTask();
    void removeTaskAfterShortcut();
    void fail(const QString& logLine, const QString& message);

    AutoStartPlatform* m_platform;
};
