#pragma once

#include "AutoStartPlatform.h"

// Start at log-in on a freedesktop.org desktop: a desktop entry "<name>.desktop" in
// $XDG_CONFIG_HOME/autostart (when that variable holds an absolute path), else in
// $HOME/.config/autostart. The entry names the program and its arguments in its Exec key,
// its folder in Path; nothing in it asks for a minimised window (the program's own
// "minimize" setting decides that). Scheduled tasks and the older registry entry do not
// exist here: no task is ever present, creating or deleting one fails at once, and the
// older entry is never found.
//
// GUI thread.
class XdgAutoStart : public AutoStartPlatform
{
public:
    QString startupFolder() const override;
    QString entryFileName(const QString& applicationName) const override;
    bool writeEntry(const QString& path, const Entry& entry, QString* error) override;
    bool scheduledTaskPresent(const QString& taskName) override;
    bool createScheduledTask(const QString& taskName, const QString& program, const QStringList& arguments,
                                     QString* errorOutput) override;
    bool deleteScheduledTask(const QString& taskName) override;
    bool removeLegacyEntry(const QString& name) override;

    // The file's text for an entry.
    static QByteArray entryText(const Entry& entry);
};
