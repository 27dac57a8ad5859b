// A port file of any bytes, parsed directly and read back through the folder listing: an
// entry always has an absolute device path and ids, and the listing returns exactly what
// the parser makes of the file while it is small enough to be a port file, else nothing.
#include "EmulatedPorts.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

constexpr qint64 kMaxPortFileBytes = 4096;

bool sameEntry(const SerialPortEntry& a, const SerialPortEntry& b)
{
    return a.name == b.name && a.systemLocation == b.systemLocation && a.vendorId == b.vendorId
           && a.productId == b.productId && a.hasIds == b.hasIds;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir* folder = new QTemporaryDir;
    const QByteArray text(reinterpret_cast<const char*>(data), int(size));
    const QString name = QStringLiteral("fuzz-panel");

    const std::optional<SerialPortEntry> parsed = EmulatedPorts::parse(name, text);
    if (parsed && (!parsed->systemLocation.startsWith(QLatin1Char('/')) || !parsed->hasIds || parsed->name != name))
        __builtin_trap();

    const QString path = folder->filePath(name + QStringLiteral(".port"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(text);
    }
    const QList<SerialPortEntry> listed = EmulatedPorts::list(folder->path());
    QFile::remove(path);
    const bool expectListed = parsed.has_value() && qint64(size) <= kMaxPortFileBytes;
    if (listed.size() != (expectListed ? 1 : 0))
        __builtin_trap();
    if (expectListed && !sameEntry(listed.first(), *parsed))
        __builtin_trap();
    return 0;
}
