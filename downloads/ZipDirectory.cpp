/*
 * Finds a zip archive's end record by searching its last bytes backwards, then loads the central
 * directory that record points to and walks its headers one after another. Each length and offset
 * is checked against the bytes at hand before it is used, because the field readers check nothing
 * themselves. The first problem ends the whole read with an error text. The device must be open
 * for reading and able to seek, and its position is moved.
 */
#include "ZipDirectory.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

namespace {

constexpr int kEndRecordBytes = 22;
constexpr int kMaxCommentBytes = 0xFFFF;
constexpr int kCentralHeaderBytes = 46;
constexpr quint32 kEndSignature = 0x06054b50;
constexpr quint32 kCentralSignature = 0x02014b50;
constexpr quint16 kEncryptedFlag = 1;
constexpr int kUnixHost = 3;
constexpr qint64 kMaxDirectoryBytes = qint64(16) * 1024 * 1024;

// Starts from a fresh Result, so entries gathered before a failure are not handed out with the
// error.
ZipDirectory::Result failed(const QString& error)
{
    ZipDirectory::Result result;
    result.error = error;
    return result;
}

// The last end record whose comment fits in what follows it; -1 when there is none.
int findEndRecord(const QByteArray& tail)
{
    // Starting 22 bytes before the end keeps the fixed fields in range, and a shorter tail skips
    // the loop. In a tail of 30 bytes, a record at 3 with a comment of 5 is taken (3 + 22 + 5 =
    // 30); with a comment of 6 it is passed over.
    for (int at = tail.size() - kEndRecordBytes; at >= 0; --at) {
        if (ZipDirectory::read32(tail, at) == kEndSignature
            && at + kEndRecordBytes + ZipDirectory::read16(tail, at + 20) <= tail.size())
            return at;
    }
    return -1;
}

bool readExactly(QIODevice& device, qint64 offset, qint64 size, QByteArray& out)
{
    if (!device.seek(offset))
        return false;
    out = device.read(size);
    return out.size() == size;
}

} // namespace

quint16 ZipDirectory::read16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 ZipDirectory::read32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

bool ZipDirectory::Entry::isDirectory() const
{
    return name.endsWith(QLatin1Char('/'));
}

bool ZipDirectory::Entry::isEncrypted() const
{
    return (flags & kEncryptedFlag) != 0;
}

quint32 ZipDirectory::Entry::unixFileType() const
{
    // The high byte of madeBy names the system whose attributes these are. With 0x031E it is 3, so
    // attributes of 0x81A40000 give the mode 0100644 and the type bits 0100000, a regular file.
    if ((madeBy >> 8) != kUnixHost)
        return 0;
    return (externalAttributes >> 16) & 0170000;
}

ZipDirectory::Result ZipDirectory::read(QIODevice& archive, const ArchiveLimits& limits)
{
    const qint64 size = archive.size();
    if (size < kEndRecordBytes)
        return failed(QStringLiteral("not a zip archive"));
    // The comment's length is a 16-bit field, so the end record starts within the last 22 + 65535
    // = 65557 bytes. For an archive of 1000000 bytes the tail starts at 934443, and a record at
    // 65535 in it lies at 999978 in the file.
    const qint64 tailBytes = qMin<qint64>(size, kEndRecordBytes + kMaxCommentBytes);
    QByteArray tail;
    if (!readExactly(archive, size - tailBytes, tailBytes, tail))
        return failed(QStringLiteral("cannot read the archive"));
    const int end = findEndRecord(tail);
    if (end < 0)
        return failed(QStringLiteral("not a zip archive"));
    const qint64 endOffset = size - tailBytes + end;

    const quint16 disk = read16(tail, end + 4);
    const quint16 directoryDisk = read16(tail, end + 6);
    const quint16 entriesOnDisk = read16(tail, end + 8);
    const quint16 entryCount = read16(tail, end + 10);
    const quint32 directoryBytes = read32(tail, end + 12);
    const quint32 directoryOffset = read32(tail, end + 16);
    // A field with all bits set means that the real value stands in a zip64 record.
    if (entryCount == 0xFFFF || directoryBytes == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF)
        return failed(QStringLiteral("zip64 archives are not supported"));
    if (disk != 0 || directoryDisk != 0 || entriesOnDisk != entryCount)
        return failed(QStringLiteral("split archives are not supported"));
    if (entryCount > limits.maxEntries)
        return failed(QStringLiteral("too many entries: %1").arg(entryCount));
    // The sum is made in 64 bits because two 32-bit values could wrap: 0xFFFFFFF0 + 0x20 would
    // become 0x10 and pass. The size cap bounds the memory the next read takes.
    if (qint64(directoryOffset) + directoryBytes > endOffset || directoryBytes > kMaxDirectoryBytes)
        return failed(QStringLiteral("central directory out of bounds"));

    QByteArray directory;
    if (!readExactly(archive, directoryOffset, directoryBytes, directory))
        return failed(QStringLiteral("cannot read the central directory"));

    Result result;
    result.directoryOffset = directoryOffset;
    int at = 0;
    for (int i = 0; i < entryCount; ++i) {
        // The length test must come first, since read32 would otherwise run past the buffer.
        if (at + kCentralHeaderBytes > directory.size() || read32(directory, at) != kCentralSignature)
            return failed(QStringLiteral("damaged central directory"));
        const int nameBytes = read16(directory, at + 28);
        const int extraBytes = read16(directory, at + 30);
        const int commentBytes = read16(directory, at + 32);
        // The three lengths add at most 3 * 65535 bytes and the directory is capped at 16 MiB, so
        // this int cannot overflow.
        const int next = at + kCentralHeaderBytes + nameBytes + extraBytes + commentBytes;
        if (next > directory.size())
            return failed(QStringLiteral("damaged central directory"));
        Entry entry;
        entry.madeBy = read16(directory, at + 4);
        entry.flags = read16(directory, at + 8);
        entry.method = read16(directory, at + 10);
        entry.crc32 = read32(directory, at + 16);
        entry.compressedBytes = read32(directory, at + 20);
        entry.uncompressedBytes = read32(directory, at + 24);
        entry.externalAttributes = read32(directory, at + 38);
        entry.localHeaderOffset = read32(directory, at + 42);
        if (entry.compressedBytes == 0xFFFFFFFF || entry.uncompressedBytes == 0xFFFFFFFF
            || entry.localHeaderOffset == 0xFFFFFFFF)
            return failed(QStringLiteral("zip64 archives are not supported"));
        const QByteArray rawName = directory.mid(at + kCentralHeaderBytes, nameBytes);
        // Names without the UTF-8 flag are taken as UTF-8 too: what current tools write.
        entry.name = QString::fromUtf8(rawName);
        // QString keeps what follows a NUL while C string functions stop there, so the two would
        // see different names.
        if (rawName.contains('\0'))
            return failed(QStringLiteral("entry name holds a NUL"));
        result.entries.append(entry);
        at = next;
    }
    result.ok = true;
    return result;
}
