// The theme archive unpacker on arbitrary bytes: the central directory, the entry checks
// and streaming inflation into a temporary folder, under small caps so that every input
// is quick.
#include "ArchiveUnpacker.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir root;
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer archive(&bytes);
    archive.open(QIODevice::ReadOnly);
    ArchiveLimits limits;
    limits.maxEntries = 64;
    limits.maxEntryBytes = 1024 * 1024;
    limits.maxTotalBytes = 4 * 1024 * 1024;
    const QString target = root.filePath(QStringLiteral("unpacked"));
    (void)ArchiveUnpacker::unpack(archive, target, QStringLiteral("theme_x"), limits);
    QDir(target).removeRecursively();
    return 0;
}
