#include "SysfsSerialPorts.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <dirent.h>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

// A USB device's own folder sits at most this many levels above the tty's device link
// (interface folder, then the device; usb-serial adds its own port folder in between).
constexpr int kMaxLevelsUp = 4;

std::optional<quint16> readHexId(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const uint value = file.read(16).trimmed().toUInt(&ok, 16);
    if (!ok || value > 0xFFFF)
        return std::nullopt;
    return quint16(value);
}

// Walks up from the tty's device folder to the first folder with USB ids.
bool findUsbIds(const QString& deviceDir, const QString& devicesRoot, SerialPortEntry* entry)
{
    QString dir = deviceDir;
    for (int level = 0; level <= kMaxLevelsUp; ++level) {
        if (!dir.startsWith(devicesRoot + QLatin1Char('/')))
            return false;
        const std::optional<quint16> vendor = readHexId(dir + QStringLiteral("/idVendor"));
        if (vendor) {
            const std::optional<quint16> product = readHexId(dir + QStringLiteral("/idProduct"));
            if (!product)
                return false;
            entry->hasIds = true;
            entry->vendorId = *vendor;
            entry->productId = *product;
            return true;
        }
        dir = dir.left(dir.lastIndexOf(QLatin1Char('/')));
    }
    return false;
}

struct DirCloser
{
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// Virtual consoles and pseudo terminals: their class entry links into devices/virtual.
// One readlink, no path resolution, for the many ttys that are never panels.
bool isVirtual(DIR* ttys, const char* name)
{
    char target[512];
    const ssize_t length = ::readlinkat(::dirfd(ttys), name, target, sizeof(target) - 1);
    if (length <= 0)
        return false; // not a link (as in test trees): the device link decides
    target[length] = '\0';
    return std::strstr(target, "/devices/virtual/") != nullptr;
}

} // namespace

QList<SerialPortEntry> SysfsSerialPorts::list(const QString& sysRoot, const QString& devRoot)
{
    QList<SerialPortEntry> ports;
    const QString ttysPath = sysRoot + QStringLiteral("/class/tty");
    const QString devicesRoot = QFileInfo(sysRoot + QStringLiteral("/devices")).canonicalFilePath();
    DirHandle ttys(::opendir(QFile::encodeName(ttysPath).constData()));
    if (devicesRoot.isEmpty() || !ttys)
        return ports;
    QStringList names;
    while (const dirent* entry = ::readdir(ttys.get())) {
        if (entry->d_name[0] == '.' || isVirtual(ttys.get(), entry->d_name))
            continue;
        names << QFile::decodeName(entry->d_name);
    }
    names.sort();
    for (const QString& name : names) {
        // Ttys without a device link have no hardware behind them.
        const QString deviceDir =
            QFileInfo(ttysPath + QLatin1Char('/') + name + QStringLiteral("/device")).canonicalFilePath();
        if (deviceDir.isEmpty())
            continue;
        SerialPortEntry entry;
        if (!findUsbIds(deviceDir, devicesRoot, &entry))
            continue;
        entry.name = name;
        entry.systemLocation = devRoot + QLatin1Char('/') + name;
        ports.append(entry);
    }
    return ports;
}
