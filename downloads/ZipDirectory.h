#pragma once

#include "ArchiveLimits.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// The central directory of a zip archive, read as plain values: what each entry declares
// about itself, nothing inflated. Refuses what the theme unpacker does not take: archives
// split over disks, zip64 archives (no theme comes near 4 GB) and directories over the
// limits' entry count.
// Any thread (pure function over the device it is given).
class ZipDirectory
{
public:
    struct Entry
    {
        QString name;
        quint16 madeBy = 0;
        quint16 flags = 0;
        quint16 method = 0;
        quint32 crc32 = 0;
        qint64 compressedBytes = 0;
        qint64 uncompressedBytes = 0;
        qint64 localHeaderOffset = 0;
        quint32 externalAttributes = 0;

        bool isDirectory() const;
        bool isEncrypted() const;
        // Unix file type bits, when the entry was made on a Unix system; 0 otherwise.
        quint32 unixFileType() const;
    };

    struct Result
    {
        bool ok = false;
        QString error;
        QList<Entry> entries;
        qint64 directoryOffset = 0; // where the entries' data ends
    };

    static constexpr quint16 kStored = 0;
    static constexpr quint16 kDeflated = 8;

    static Result read(QIODevice& archive, const ArchiveLimits& limits);

    // Zip's little-endian fields; the caller checks that at + 2 (or 4) bytes exist.
    static quint16 read16(const QByteArray& bytes, int at);
    static quint32 read32(const QByteArray& bytes, int at);
};
