/*
 * Answers auto-start calls from public fields a test sets beforehand, and records what was asked
 * so it can be checked afterwards. Entry files really land on disk, while scheduled tasks live in
 * a string list that creation, lookup and deletion share. The failure switches are read at the
 * time of a call, so a test can flip them between two steps.
 */
#pragma once

#include "AutoStartPlatform.h"

#include <QFile>
#include <QStringList>

#include <vector>

// A startup folder the test names, entries written as plain files (so the manager's
// removals are real), scheduled tasks kept in memory, and failures on demand.
class FakeAutoStartPlatform : public AutoStartPlatform
{
public:
    QString startupFolder() const override { return folder; }
    QString entryFileName(const QString& applicationName) const override
    {
        return applicationName + QStringLiteral(".entry");
    }
    bool writeEntry(const QString& path, const Entry& entry, QString* error) override
    {
        // A refused write touches neither the disk nor written, which therefore lists only entries
        // whose file could be opened.
        if (failWrites) {
            *error = QStringLiteral("refused by the test");
            return false;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            *error = file.errorString();
            return false;
        }
        // The program comes first, then one argument per line: /a with -x and -y gives three
        // lines.
        file.write(entry.program.toUtf8() + '\n' + entry.arguments.join(QLatin1Char('\n')).toUtf8());
        written.push_back(entry);
        return true;
    }
    bool scheduledTaskPresent(const QString& taskName) override
    {
        ++taskQueries;
        return tasks.contains(taskName);
    }
    bool createScheduledTask(const QString& taskName, const QString& program, const QStringList& arguments,
                             QString* errorOutput) override
    {
        if (!tasksAvailable) {
            *errorOutput = QStringLiteral("no scheduled tasks here");
            return false;
        }
        // A second creation under one name keeps a single task but still adds its command below,
        // so taskCommands counts creations, not tasks.
        if (!tasks.contains(taskName))
            tasks << taskName;
        taskCommands << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        return true;
    }
    bool deleteScheduledTask(const QString& taskName) override
    {
        if (!tasksAvailable || failTaskDeletion)
            return false;
        // Deleting a name that was never created reports false, just as a refused deletion does.
        return tasks.removeAll(taskName) > 0;
    }
    bool removeLegacyEntry(const QString& name) override
    {
        legacyQueries << name;
        return legacyPresent;
    }

    QString folder;
    bool failWrites = false;
    bool tasksAvailable = false;
    bool failTaskDeletion = false;
    bool legacyPresent = false;
    QStringList tasks;
    QStringList taskCommands;
    QStringList legacyQueries;
    int taskQueries = 0;
    std::vector<Entry> written;
};
