/*
 * Turns key=value text into serial port entries and back. Both list() overloads go through an
 * EmulatedPortFolder, which calls parse() on the text it read: the environment variable's folder
 * uses one long-lived instance that remembers earlier reads, a folder given by the caller a
 * temporary one. A file yields a complete entry or none.
 */
#include "EmulatedPorts.h"

#include "EmulatedPortFolder.h"

#include <QFile>
#include <QStringList>

#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <cstring>
#include <limits>
#include <mutex>

namespace {

bool processAlive(qint64 pid)
{
    // kill() takes zero and negative numbers as process groups, and a number beyond pid_t would be
    // changed by the cast, so neither counts as alive.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // Signal 0 only tests for existence; EPERM means the process exists but may not be signalled.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::optional<quint16> parseId(const QByteArray& value)
{
    bool ok = false;
    // Base 0 goes by the prefix: 0x1a is 26, plain 26 is 26, and 010 is octal 8.
    const uint id = value.trimmed().toUInt(&ok, 0);
    if (!ok || id > 0xFFFF)
        return std::nullopt;
    return static_cast<quint16>(id);
}

} // namespace

QString EmulatedPorts::folder()
{
    return qEnvironmentVariable("TREVKA_EMULATED_PORTS");
}

QList<SerialPortEntry> EmulatedPorts::list()
{
    // Asked twice a second: without emulated ports (a real desktop) it costs nothing more,
    // and with them only what changed in their folder is read again.
    const QByteArray folder = qgetenv("TREVKA_EMULATED_PORTS");
    if (folder.isEmpty())
        return QList<SerialPortEntry>();
    static std::mutex mutex;
    static EmulatedPortFolder watched;
    std::lock_guard<std::mutex> lock(mutex);
    return watched.ports(folder);
}

QList<SerialPortEntry> EmulatedPorts::list(const QString& folder)
{
    return EmulatedPortFolder().ports(QFile::encodeName(folder));
}

std::optional<SerialPortEntry> EmulatedPorts::parse(const QString& name, const QByteArray& text)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return std::nullopt;
    SerialPortEntry entry;
    entry.name = name;
    std::optional<quint16> vid;
    std::optional<quint16> pid;
    for (const QByteArray& rawLine : text.split('\n')) {
        const int eq = rawLine.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArray key = rawLine.left(eq).trimmed();
        const QByteArray value = rawLine.mid(eq + 1).trimmed();
        if (key == "path") {
            entry.systemLocation = QString::fromUtf8(value);
        } else if (key == "vid") {
            vid = parseId(value);
        } else if (key == "pid") {
            pid = parseId(value);
        } else if (key == "owner") {
            bool ok = false;
            const qint64 owner = value.toLongLong(&ok);
            // An owner that is unreadable or gone drops the port; a file without an owner line is
            // kept.
            if (!ok || !processAlive(owner))
                return std::nullopt;
        }
    }
    // A malformed id empties its optional even after an earlier good line, so the file is refused.
    if (!entry.systemLocation.startsWith(QLatin1Char('/')) || !vid || !pid)
        return std::nullopt;
    entry.hasIds = true;
    entry.vendorId = *vid;
    entry.productId = *pid;
    return entry;
}

QByteArray EmulatedPorts::format(const SerialPortEntry& entry, qint64 ownerPid)
{
    QByteArray text;
    text += "path=" + entry.systemLocation.toUtf8() + '\n';
    // The 0x prefix makes parseId() read the digits as hexadecimal; 26 is written as 0x001a.
    text += "vid=0x" + QByteArray::number(entry.vendorId, 16).rightJustified(4, '0') + '\n';
    text += "pid=0x" + QByteArray::number(entry.productId, 16).rightJustified(4, '0') + '\n';
    if (ownerPid > 0)
        text += "owner=" + QByteArray::number(ownerPid) + '\n';
    return text;
}
