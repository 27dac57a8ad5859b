#include "EmulatedPorts.h"

#include <QFile>
#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <cstring>
#include <limits>

namespace {

constexpr qint64 kMaxPortFileBytes = 4096;

bool processAlive(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::optional<quint16> parseId(const QByteArray& value)
{
    bool ok = false;
    const uint id = value.trimmed().toUInt(&ok, 0);
    if (!ok || id > 0xFFFF)
        return std::nullopt;
    return static_cast<quint16>(id);
}

// The whole file, or nothing when it is not a regular file or is larger than a port file
// can be. Opened without blocking and checked on the open descriptor, so a name that is (or
// just became) a FIFO, a device or a link to one never stalls the listing.
std::optional<QByteArray> readPortFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt; // unplugged between listing and reading
    std::optional<QByteArray> text;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kMaxPortFileBytes) {
        QByteArray bytes(int(kMaxPortFileBytes) + 1, Qt::Uninitialized);
        qint64 filled = 0;
        while (filled < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            filled += got;
        }
        if (filled <= kMaxPortFileBytes) // a file that grew past the bound since fstat is ignored too
            text = bytes.left(int(filled));
    }
    ::close(fd);
    return text;
}

} // namespace

QString EmulatedPorts::folder()
{
    return qEnvironmentVariable("TREVKA_EMULATED_PORTS");
}

QList<SerialPortEntry> EmulatedPorts::list()
{
    // Asked twice a second: without emulated ports (a real desktop) it costs nothing more.
    if (qEnvironmentVariableIsEmpty("TREVKA_EMULATED_PORTS"))
        return QList<SerialPortEntry>();
    return list(folder());
}

QList<SerialPortEntry> EmulatedPorts::list(const QString& folder)
{
    QList<SerialPortEntry> ports;
    // The folder read as it is, without a file-information object per entry: the port
    // files themselves are checked on their open descriptors.
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return ports;
    static constexpr char kSuffix[] = ".port";
    const size_t suffixLength = std::strlen(kSuffix);
    QStringList names;
    while (const dirent* entry = ::readdir(dir)) {
        const size_t length = std::strlen(entry->d_name);
        if (entry->d_name[0] != '.' && length > suffixLength
            && ::strcasecmp(entry->d_name + length - suffixLength, kSuffix) == 0)
            names << QFile::decodeName(entry->d_name);
    }
    ::closedir(dir);
    names.sort();
    for (const QString& name : names) {
        const std::optional<QByteArray> text = readPortFile(folder + QLatin1Char('/') + name);
        if (!text)
            continue;
        if (auto entry = parse(name.left(name.size() - int(suffixLength)), *text))
            ports.append(*entry);
    }
    return ports;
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
            if (!ok || !processAlive(owner))
                return std::nullopt;
        }
    }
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
    text += "vid=0x" + QByteArray::number(entry.vendorId, 16).rightJustified(4, '0') + '\n';
    text += "pid=0x" + QByteArray::number(entry.productId, 16).rightJustified(4, '0') + '\n';
    if (ownerPid > 0)
        text += "owner=" + QByteArray::number(ownerPid) + '\n';
    return text;
}
