/*
 * Turns a zip archive into files below a target folder in two passes. The first checks the
 * directory's entries without writing anything and collects their relative paths; the second walks
 * the same entries by index, making folders and streaming file data through one shared pair of
 * buffers. For a file, the local header tells where its data begins, then stored or inflated bytes
 * are written, counted and added to a checksum, and both results are compared with the directory's
 * values. Errors travel up as an optional text, empty on success, and the first one ends the
 * unpacking.
 */
#include "ArchiveUnpacker.h"

#include "ZipDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSet>
#include <QStringList>

#include <zlib.h>

#include <memory>

namespace {

// The fixed part of a local header; the entry's name and extra field follow it with lengths of
// their own.
constexpr int kLocalHeaderBytes = 30;
constexpr quint32 kLocalSignature = 0x04034b50;
constexpr qint64 kBufferBytes = 256 * 1024;
constexpr quint32 kRegularFile = 0100000;
constexpr quint32 kDirectory = 0040000;

ArchiveUnpacker::Result refused(const QString& error)
{
    return ArchiveUnpacker::Result{false, error};
}

// Owns zlib's inflate state for one entry. Copying is deleted because two destructors would
// otherwise free the same state.
struct InflateStream
{
    z_stream stream{};
    bool ready = false;

    // Negative window bits select raw deflate data, as zip entries hold it, without zlib's own
    // header and trailer.
    InflateStream() { ready = inflateInit2(&stream, -MAX_WBITS) == Z_OK; }
    ~InflateStream()
    {
        if (ready)
            inflateEnd(&stream);
    }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
};

// Checks every entry before anything is written.
std::optional<QString> checkDirectory(const ZipDirectory::Result& directory, const QString& topFolder,
                                      const ArchiveLimits& limits, QStringList* paths)
{
    qint64 totalBytes = 0;
    QSet<QString> seen;
    for (const ZipDirectory::Entry& entry : directory.entries) {
        const std::optional<QString> path = ArchiveUnpacker::pathBelowTop(entry.name, topFolder);
        if (!path)
            return QStringLiteral("entry outside the theme folder: ") + entry.name;
        // Type 0 passes as well as the two known types; a link or device has another value and
        // refuses the archive.
        const quint32 type = entry.unixFileType();
        if (type != 0 && type != kRegularFile && type != kDirectory)
            return QStringLiteral("symlink or special file: ") + entry.name;
        if (entry.isEncrypted())
            return QStringLiteral("encrypted entry: ") + entry.name;
        if (entry.method != ZipDirectory::kStored && entry.method != ZipDirectory::kDeflated)
            return QStringLiteral("unsupported compression method %1: %2").arg(entry.method).arg(entry.name);
        if (entry.isDirectory() && entry.uncompressedBytes != 0)
            return QStringLiteral("folder entry with data: ") + entry.name;
        if (entry.uncompressedBytes > limits.maxEntryBytes)
            return QStringLiteral("entry too large: %1 (%2 bytes)").arg(entry.name).arg(entry.uncompressedBytes);
        // Added after the entry's own limit was checked and compared at once, so the sum stays far
        // below what 64 bits hold.
        totalBytes += entry.uncompressedBytes;
        if (totalBytes > limits.maxTotalBytes)
            return QStringLiteral("archive too large: more than %1 bytes").arg(limits.maxTotalBytes);
        // The least room an entry needs: at offset 100 with 50 compressed bytes it ends at 180 or
        // later, which must not pass the directory's start. The local name and extra lengths are
        // not known yet, so EntryWriter::run checks again with them.
        if (entry.localHeaderOffset + kLocalHeaderBytes + entry.compressedBytes > directory.directoryOffset)
            return QStringLiteral("entry data out of bounds: ") + entry.name;
        // Without its slash, a folder "a/b/" has the same key as a file "a/b", so the pair counts
        // as a duplicate. The empty key is the top folder itself, which may be listed more than
        // once.
        const QString key = path->endsWith(QLatin1Char('/')) ? path->chopped(1) : *path;
        if (!key.isEmpty() && seen.contains(key))
            return QStringLiteral("duplicate entry: ") + entry.name;
        seen.insert(key);
        // Appended once for each accepted entry, in the same order: unpack pairs paths and entries
        // by index.
        paths->append(*path);
    }
    return std::nullopt;
}

// Where the entry's data begins, after its local header; -1 when the header is damaged.
qint64 dataOffset(QIODevice& archive, const ZipDirectory::Entry& entry)
{
    if (!archive.seek(entry.localHeaderOffset))
        return -1;
    const QByteArray header = archive.read(kLocalHeaderBytes);
    if (header.size() != kLocalHeaderBytes || ZipDirectory::read32(header, 0) != kLocalSignature)
        return -1;
    // The 16-bit values at 26 and 28 are the lengths of the name and the extra field. They are
    // read here because the local extra field may differ from the directory's. A header at 1000
    // with a name of 20 and an extra field of 28 bytes puts the data at 1078.
    return entry.localHeaderOffset + kLocalHeaderBytes + ZipDirectory::read16(header, 26)
        + ZipDirectory::read16(header, 28);
}

// The two pieces every entry streams through, made once per archive: fresh buffers per
// entry would cost their page faults again for each one.
struct StreamBuffers
{
    QByteArray input{int(kBufferBytes), Qt::Uninitialized};
    QByteArray output{int(kBufferBytes), Qt::Uninitialized};
};

// Streams one entry into an open file. It keeps references, so archive, file, entry and buffers
// must outlive it, and its counters start at zero, so each entry needs a new writer.
class EntryWriter
{
public:
    EntryWriter(QIODevice& archive, QFile& out, const ZipDirectory::Entry& entry, StreamBuffers& buffers)
        : m_archive(archive)
        , m_out(out)
        , m_entry(entry)
        , m_input(buffers.input)
        , m_output(buffers.output)
    {
    }

    std::optional<QString> run(qint64 dataStart, qint64 directoryOffset)
    {
        // A negative start is dataOffset's report of a damaged header. The seek is needed because
        // reading that header moved the archive's position.
        if (dataStart < 0 || dataStart + m_entry.compressedBytes > directoryOffset || !m_archive.seek(dataStart))
            return QStringLiteral("damaged entry header: ") + m_entry.name;
        const std::optional<QString> error = m_entry.method == ZipDirectory::kStored ? copyStored() : inflateAll();
        if (error)
            return error;
        // emitBytes already stops an entry that grows too long, so what is caught here is one that
        // ended short.
        if (m_written != m_entry.uncompressedBytes)
            return QStringLiteral("entry size differs from the declared one: ") + m_entry.name;
        if (m_crc != m_entry.crc32)
            return QStringLiteral("checksum mismatch: ") + m_entry.name;
        return std::nullopt;
    }

private:
    // Reads the next piece of compressed input; 0 at its end, -1 on a read error.
    qint64 readInput()
    {
        // The last piece is cut to what remains: 600 KB of compressed data are read as 256, 256
        // and 88 KB. A shorter read than asked for is an error, since the bounds were checked
        // before.
        const qint64 wanted = qMin(kBufferBytes, m_entry.compressedBytes - m_consumed);
        if (wanted <= 0)
            return 0;
        const qint64 got = m_archive.read(m_input.data(), wanted);
        if (got != wanted)
            return -1;
        m_consumed += got;
        return got;
    }

    std::optional<QString> emitBytes(const char* data, qint64 size)
    {
        // Tested before the write, so the file never grows past the declared size, however much
        // the data inflates to.
        if (m_written + size > m_entry.uncompressedBytes)
            return QStringLiteral("entry larger than declared: ") + m_entry.name;
        if (m_out.write(data, size) != size)
            return QStringLiteral("cannot write ") + m_out.fileName();
        m_crc = quint32(crc32(m_crc, reinterpret_cast<const Bytef*>(data), uInt(size)));
        m_written += size;
        return std::nullopt;
    }

    std::optional<QString> copyStored()
    {
        // Stored data is copied as it is, so its two sizes must agree.
        if (m_entry.compressedBytes != m_entry.uncompressedBytes)
            return QStringLiteral("stored entry with two sizes: ") + m_entry.name;
        for (;;) {
            const qint64 got = readInput();
            if (got < 0)
                return QStringLiteral("truncated entry: ") + m_entry.name;
            if (got == 0)
                return std::nullopt;
            if (std::optional<QString> error = emitBytes(m_input.constData(), got))
                return error;
        }
    }

    std::optional<QString> inflateAll()
    {
        InflateStream z;
        if (!z.ready)
            return QStringLiteral("cannot start inflating");
        for (;;) {
            // Unlike in copyStored, the end of the input is an error here: a complete deflate
            // stream returns at Z_STREAM_END before more input is asked for.
            const qint64 got = readInput();
            if (got <= 0)
                return QStringLiteral("truncated entry: ") + m_entry.name;
            z.stream.next_in = reinterpret_cast<Bytef*>(m_input.data());
            z.stream.avail_in = uInt(got);
            do {
                z.stream.next_out = reinterpret_cast<Bytef*>(m_output.data());
                z.stream.avail_out = uInt(kBufferBytes);
                // Z_BUF_ERROR only means that no progress was possible with the present input and
                // output, so it is not treated as damage.
                const int status = inflate(&z.stream, Z_NO_FLUSH);
                if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
                    return QStringLiteral("damaged entry data: ") + m_entry.name;
                const qint64 produced = kBufferBytes - z.stream.avail_out;
                if (std::optional<QString> error = emitBytes(m_output.constData(), produced))
                    return error;
                if (status == Z_STREAM_END)
                    return std::nullopt;
                // A full output buffer brings another round even without input left, since zlib
                // may still hold output. If it held none, that round produces nothing, and leaving
                // the inner loop fetches the next input.
                if (status == Z_BUF_ERROR && produced == 0)
                    break;
            } while (z.stream.avail_in > 0 || z.stream.avail_out == 0);
        }
    }

    QIODevice& m_archive;
    QFile& m_out;
    const ZipDirectory::Entry& m_entry;
    QByteArray& m_input;
    QByteArray& m_output;
    qint64 m_consumed = 0;
    qint64 m_written = 0;
    quint32 m_crc = quint32(crc32(0, nullptr, 0));
};

std::optional<QString> writeEntry(QIODevice& archive, const ZipDirectory::Entry& entry, const QString& target,
                                  qint64 directoryOffset, StreamBuffers& buffers)
{
    // An archive may list a file before its folder, or not list the folder at all.
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return QStringLiteral("cannot create the folder of ") + target;
    QFile out(target);
    // NewOnly: nothing that already lies there (a folder, an earlier entry) is written through.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QStringLiteral("cannot create ") + target;
    EntryWriter writer(archive, out, entry, buffers);
    const std::optional<QString> error = writer.run(dataOffset(archive, entry), directoryOffset);
    // Closing writes out what QFile still buffers, so a full disk may show only now; the error is
    // therefore read afterwards.
    out.close();
    if (!error && out.error() != QFileDevice::NoError)
        return QStringLiteral("cannot write ") + target;
    return error;
}

} // namespace

// With the top folder "theme_a", "theme_a/img/x.png" gives "img/x.png" and "theme_a/img/" gives
// "img/", while "theme_a/" gives the empty path. A plain file named "theme_a" gives nothing. The
// comparison is case-sensitive.
std::optional<QString> ArchiveUnpacker::pathBelowTop(const QString& entryName, const QString& topFolder)
{
    // A backslash separates folders on Windows, and a null character would end the name early in
    // system calls.
    if (topFolder.isEmpty() || entryName.contains(QLatin1Char('\\')) || entryName.contains(QChar(0)))
        return std::nullopt;
    const bool folder = entryName.endsWith(QLatin1Char('/'));
    // One trailing slash is cut at most, so "a//" still has an empty step and is refused, as is an
    // empty name.
    const QStringList steps = (folder ? entryName.chopped(1) : entryName).split(QLatin1Char('/'));
    // An absolute name begins with an empty step.
    for (const QString& step : steps) {
        if (step.isEmpty() || step == QLatin1String(".") || step == QLatin1String(".."))
            return std::nullopt;
    }
    if (steps.first() != topFolder)
        return std::nullopt;
    if (steps.size() == 1)
        return folder ? std::optional<QString>(QString()) : std::nullopt;
    QString below = steps.mid(1).join(QLatin1Char('/'));
    if (folder)
        below += QLatin1Char('/');
    return below;
}

ArchiveUnpacker::Result ArchiveUnpacker::unpack(QIODevice& archive, const QString& targetFolder,
                                                const QString& topFolder, const ArchiveLimits& limits)
{
    const ZipDirectory::Result directory = ZipDirectory::read(archive, limits);
    if (!directory.ok)
        return refused(directory.error);
    QStringList paths;
    if (const std::optional<QString> error = checkDirectory(directory, topFolder, limits, &paths))
        return refused(*error);
    if (!QDir().mkpath(targetFolder))
        return refused(QStringLiteral("cannot create ") + targetFolder);
    StreamBuffers buffers;
    for (int i = 0; i < directory.entries.size(); ++i) {
        const ZipDirectory::Entry& entry = directory.entries.at(i);
        const QString target = targetFolder + QLatin1Char('/') + paths.at(i);
        if (entry.isDirectory()) {
            // mkpath also succeeds for a folder that exists, so a folder listed after its files
            // does no harm.
            if (!QDir().mkpath(target))
                return refused(QStringLiteral("cannot create ") + target);
            continue;
        }
        if (const std::optional<QString> error = writeEntry(archive, entry, target, directory.directoryOffset, buffers))
            return refused(*error);
    }
    return Result{true, QString()};
}
