/*
 * Places and writes a desktop entry that starts a program at login, following the XDG autostart
 * layout. The folder comes from the environment at each call, and the entry's text is built whole
 * before the file is opened for writing. Scheduled tasks and legacy entries have no counterpart
 * here, so those methods change nothing and return false.
 */
#include "XdgAutoStart.h"

#include "DesktopEntryText.h"

#include <QDir>
#include <QSaveFile>

QString XdgAutoStart::startupFolder() const
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is ignored like an unset one, and HOME is tried next. With "/home/u/cfg/"
    // the result is "/home/u/cfg/autostart", cleanPath having removed the doubled slash.
    if (!config.isEmpty() && QDir::isAbsolutePath(config))
        return QDir::cleanPath(config + QStringLiteral("/autostart"));
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty() && QDir::isAbsolutePath(home))
        return QDir::cleanPath(home + QStringLiteral("/.config/autostart"));
    // An empty string means that neither variable gave an absolute path, so a caller has to check
    // for it before adding a file name.
    return QString();
}

QString XdgAutoStart::entryFileName(const QString& applicationName) const
{
    return applicationName + QStringLiteral(".desktop");
}

QByteArray XdgAutoStart::entryText(const Entry& entry)
{
    // The program goes first and its arguments follow in order, so execValue() receives the
    // command as separate words.
    QStringList commandLine{entry.program};
    commandLine << entry.arguments;
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
    text += QStringLiteral("Name=") + DesktopEntryText::escapeString(entry.name) + QLatin1Char('\n');
    text += QStringLiteral("Comment=") + DesktopEntryText::escapeString(entry.description) + QLatin1Char('\n');
    text += QStringLiteral("Path=") + DesktopEntryText::escapeString(entry.workingDirectory) + QLatin1Char('\n');
    text += QStringLiteral("Exec=") + DesktopEntryText::execValue(commandLine) + QLatin1Char('\n');
    return text.toUtf8();
}

bool XdgAutoStart::writeEntry(const QString& path, const Entry& entry, QString* error)
{
    // Written beside the old entry and renamed over it: a failure leaves the old one.
    QSaveFile file(path);
    const QByteArray text = entryText(entry);
    // The order matters: commit() is reached only after every byte was accepted, and without it
    // QSaveFile discards the new text. The folder must already exist, as QSaveFile does not create
    // it.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool XdgAutoStart::scheduledTaskPresent(const QString& taskName)
{
    Q_UNUSED(taskName);
    return false;
}

bool XdgAutoStart::createScheduledTask(const QString& taskName, const QString& program,
                                       const QStringList& arguments, QString* errorOutput)
{
    Q_UNUSED(taskName);
    Q_UNUSED(program);
    Q_UNUSED(arguments);
    if (errorOutput)
        *errorOutput = QStringLiteral("scheduled tasks are not available on this system");
    return false;
}

bool XdgAutoStart::deleteScheduledTask(const QString& taskName)
{
    Q_UNUSED(taskName);
    return false;
}

bool XdgAutoStart::removeLegacyEntry(const QString& name)
{
    Q_UNUSED(name);
    return false;
}
