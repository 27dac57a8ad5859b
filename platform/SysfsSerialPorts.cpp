#include "SysfsSerialPorts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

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

} // namespace

QList<SerialPortEntry> SysfsSerialPorts::list(const QString& sysRoot, const QString& devRoot)
{
    QList<SerialPortEntry> ports;
    const QDir ttys(sysRoot + QStringLiteral("/class/tty"));
    const QString devicesRoot = QFileInfo(sysRoot + QStringLiteral("/devices")).canonicalFilePath();
    if (devicesRoot.isEmpty())
        return ports;
    const QStringList names = ttys.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        // Virtual terminals and pseudo terminals have no device link.
        const QString deviceDir =
            QFileInfo(ttys.filePath(name + QStringLiteral("/device"))).canonicalFilePath();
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
