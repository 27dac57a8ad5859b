#pragma once

#include <QString>
#include <QStringList>

// What starts the program when the user logs in: the per-user entry in a startup folder,
// a scheduled task started at log-on, and an older entry that earlier versions left.
// AutoStartManager decides when to make and remove them; a platform says where they live
// and writes them. XdgAutoStart is the Linux one.
//
// GUI thread.
class AutoStartPlatform
{
public:
    // One log-in entry.
    struct Entry
    {
        QString name;             // shown by the desktop
        QString description;
        QString program;          // absolute path of the program
        QStringList arguments;
        QString workingDirectory;
        bool minimized = false;   // where the platform can ask for a minimised start
    };

    virtual ~AutoStartPlatform() = default;

    // The user's folder of log-in entries; empty when none can be named.
    virtual QString startupFolder() const = 0;
    // File name of an application's entry in that folder.
    virtual QString entryFileName(const QString& applicationName) const = 0;
    // Writes the entry at path. An entry already there is replaced only once the new one
    // is complete: a failed write keeps it. False with error set on failure.
    virtual bool writeEntry(const QString& path, const Entry& entry, QString* error) = 0;

    // Scheduled tasks. Where there are none, nothing is present and creating and deleting
    // fail at once without starting anything.
    virtual bool scheduledTaskPresent(const QString& taskName) = 0;
    virtual bool createScheduledTask(const QString& taskName, const QString& program, const QStringList& arguments,
                                     QString* errorOutput) = 0;
    virtual bool deleteScheduledTask(const QString& taskName) = 0;

    // Removes the older start-with-the-system entry of that name; true when one was there.
    virtual bool removeLegacyEntry(const QString& name) = 0;
};
