#include "SysfsSerialPorts.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <optional>
#include <string_view>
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

SysfsSerialPorts::SysfsSerialPorts(const QString& sysRoot, const QString& devRoot)
    : mSysRoot(sysRoot)
    , mDevRoot(devRoot)
    , mTtysPath(sysRoot + QStringLiteral("/class/tty"))
    , mTtysPathBytes(QFile::encodeName(mTtysPath))
    , mDevRootBytes(QFile::encodeName(devRoot))
{
}

QList<SerialPortEntry> SysfsSerialPorts::list(const QString& sysRoot, const QString& devRoot)
{
    return SysfsSerialPorts(sysRoot, devRoot).ports();
}

QList<SerialPortEntry> SysfsSerialPorts::ports()
{
    // Stamped before the look: a change while it runs shows at the next call.
    const FileStamp ttysStamp = FileStamp::of(mTtysPathBytes);
    const FileStamp devStamp = FileStamp::of(mDevRootBytes);
    if (mLooked && !mUnsettled && ttysStamp == mTtysStamp && devStamp == mDevStamp)
        return mLastPorts;
    mTtysStamp = ttysStamp;
    mDevStamp = devStamp;
    mUnsettled = ttysStamp.isRecent() || devStamp.isRecent();
    mLastPorts = look();
    mLooked = true;
    return mLastPorts;
}

QList<SerialPortEntry> SysfsSerialPorts::look()
{
    QList<SerialPortEntry> ports;
    if (mDevicesRoot.isEmpty())
        mDevicesRoot = QFileInfo(mSysRoot + QStringLiteral("/devices")).canonicalFilePath();
    DirHandle ttys(::opendir(mTtysPathBytes.constData()));
    if (mDevicesRoot.isEmpty() || !ttys) {
        mOtherTtys.clear();
        return ports;
    }
    const auto byName = [](const OtherTty& tty, std::string_view name) { return tty.name < name; };
    std::vector<std::string> candidates;
    while (const dirent* entry = ::readdir(ttys.get())) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string_view name(entry->d_name);
        const auto known = std::lower_bound(mOtherTtys.begin(), mOtherTtys.end(), name, byName);
        if (known != mOtherTtys.end() && known->name == name)
            known->listed = true;
        else
            candidates.emplace_back(name);
    }
    // Ttys gone from the listing are forgotten; the rest wait for the next look.
    mOtherTtys.erase(std::remove_if(mOtherTtys.begin(), mOtherTtys.end(),
                                    [](const OtherTty& tty) { return !tty.listed; }),
                     mOtherTtys.end());
    for (OtherTty& tty : mOtherTtys)
        tty.listed = false;
    if (candidates.empty())
        return ports;

    std::sort(candidates.begin(), candidates.end());
    const size_t remembered = mOtherTtys.size();
    for (const std::string& raw : candidates) {
        if (isVirtual(ttys.get(), raw.c_str())) {
            mOtherTtys.push_back(OtherTty{raw, false});
            continue;
        }
        const QString name = QFile::decodeName(raw.c_str());
        // Ttys without a device link have no hardware behind them (or are going away):
        // looked at again next time.
        const QString deviceDir =
            QFileInfo(mTtysPath + QLatin1Char('/') + name + QStringLiteral("/device")).canonicalFilePath();
        if (deviceDir.isEmpty()) {
            mUnsettled = true;
            continue;
        }
        SerialPortEntry entry;
        if (!findUsbIds(deviceDir, mDevicesRoot, &entry)) {
            // Every USB device lies below a host's root hub (usbN). A tty below one whose ids
            // could not be read may be half plugged in or out: only the others are remembered.
            if (!deviceDir.contains(QLatin1String("usb")))
                mOtherTtys.push_back(OtherTty{raw, false});
            else
                mUnsettled = true;
            continue;
        }
        entry.name = name;
        entry.systemLocation = mDevRoot + QLatin1Char('/') + name;
        ports.append(entry);
    }
    std::inplace_merge(mOtherTtys.begin(), mOtherTtys.begin() + std::ptrdiff_t(remembered), mOtherTtys.end(),
                       [](const OtherTty& a, const OtherTty& b) { return a.name < b.name; });
    return ports;
}
