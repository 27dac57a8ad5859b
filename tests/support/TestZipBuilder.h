/*
 * Collects entries, then writes them in one pass: local headers and data go to one buffer while
 * the matching directory records grow in a second, which is appended before the closing record.
 * Building leaves the entries as they are, so more can be added and the archive built again. The
 * checksum comes from the real data even where the declared sizes do not.
 */
#pragma once

// Builds zip archives byte by byte for the unpacking tests, fuzz seeds and benchmark,
// with every field under the caller's control: names no zip tool would write, sizes that
// lie, symlink entries, truncation. Header-only; needs zlib.
#include <QByteArray>
#include <QList>
#include <QString>

#include <zlib.h>

class TestZipBuilder
{
public:
    struct Entry
    {
        QByteArray name;
        QByteArray data;               // the uncompressed bytes
        bool deflate = true;
        // Both overrides change only the numbers in the headers. With 10 here and 500 bytes of
        // data, the headers say 10 but unpacking the stored bytes yields 500.
        qint64 declaredBytes = -1;     // -1: the real size
        quint32 unixMode = 0100644;    // 0120777 makes a symlink (data: its target)
        qint64 compressedOverride = -1; // -1: the real compressed size
    };

    void add(const Entry& entry) { m_entries.append(entry); }
    void addFile(const QByteArray& name, const QByteArray& data)
    {
        Entry entry;
        entry.name = name;
        entry.data = data;
        add(entry);
    }
    void addFolder(const QByteArray& name)
    {
        // The name is written as given, so the trailing slash that marks a folder in a zip must
        // come from the caller.
        Entry entry;
        entry.name = name;
        entry.deflate = false;
        entry.unixMode = 040755;
        add(entry);
    }

    // Raw deflate as zip entries hold it; windowBits 15 + 16 gives gzip instead.
    static QByteArray rawDeflate(const QByteArray& data, int windowBits = -MAX_WBITS)
    {
        z_stream stream{};
        deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
        // Sized for the worst case, so that one deflate call with Z_FINISH can complete the
        // stream.
        QByteArray out(int(deflateBound(&stream, uLong(data.size()))) + 16, Qt::Uninitialized);
        // zlib only reads through this pointer, but its type is not const.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
        stream.avail_in = uInt(data.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        deflate(&stream, Z_FINISH);
        out.resize(int(stream.total_out));
        deflateEnd(&stream);
        return out;
    }

    QByteArray build() const
    {
        QByteArray out;
        QByteArray directory;
        for (const Entry& entry : m_entries) {
            const QByteArray stored = entry.deflate ? rawDeflate(entry.data) : entry.data;
            const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(entry.data.constData()),
                                              uInt(entry.data.size())));
            const quint32 declared = quint32(entry.declaredBytes >= 0 ? entry.declaredBytes : entry.data.size());
            const quint32 compressed = quint32(entry.compressedOverride >= 0 ? entry.compressedOverride : stored.size());
            const quint16 method = entry.deflate ? 8 : 0;
            // Taken before the header is appended, as the directory record must point at the
            // header's first byte. A first entry with a one-letter name and 5 stored bytes takes
            // 30 + 1 + 5 bytes, so the second starts at 36.
            const quint32 offset = quint32(out.size());

            put32(out, 0x04034b50);
            put16(out, 20);
            put16(out, 0x0800);
            put16(out, method);
            put16(out, 0);
            put16(out, 0x21);
            put32(out, crc);
            put32(out, compressed);
            put32(out, declared);
            put16(out, quint16(entry.name.size()));
            put16(out, 0);
            out += entry.name;
            out += stored;

            put32(directory, 0x02014b50);
            put16(directory, (3 << 8) | 20);
            put16(directory, 20);
            put16(directory, 0x0800);
            put16(directory, method);
            put16(directory, 0);
            put16(directory, 0x21);
            put32(directory, crc);
            put32(directory, compressed);
            put32(directory, declared);
            put16(directory, quint16(entry.name.size()));
            put16(directory, 0);
            put16(directory, 0);
            put16(directory, 0);
            put16(directory, 0);
            // The mode fills the upper 16 bits: 0100644 is 0x81A4 and becomes 0x81A40000. Only the
            // directory record carries it.
            put32(directory, entry.unixMode << 16);
            put32(directory, offset);
            directory += entry.name;
        }
        // Measured before the directory is appended, because the closing record has to say where
        // it starts.
        const quint32 directoryOffset = quint32(out.size());
        out += directory;
        put32(out, 0x06054b50);
        put16(out, 0);
        put16(out, 0);
        // The count for this volume and for the whole archive, equal because there is only one
        // volume.
        put16(out, quint16(m_entries.size()));
        put16(out, quint16(m_entries.size()));
        put32(out, quint32(directory.size()));
        put32(out, directoryOffset);
        put16(out, 0);
        return out;
    }

private:
    // Low byte first, as zip requires, whatever the machine's own order.
    static void put16(QByteArray& out, quint16 value)
    {
        out += char(value & 0xFF);
        out += char(value >> 8);
    }
    // The low half goes first, so 0x12345678 is written as 78 56 34 12.
    static void put32(QByteArray& out, quint32 value)
    {
        put16(out, quint16(value & 0xFFFF));
        put16(out, quint16(value >> 16));
    }

    QList<Entry> m_entries;
};
