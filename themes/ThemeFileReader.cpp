#include "ThemeFileReader.h"

#include "DebugLog.h"
#include "ThemeSectionTag.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace {

int tagOf(const QByteArray& payload)
{
    if (payload.size() < 4)
        return ThemeSectionTag::kNone;
    return qFromBigEndian<qint32>(payload.constData());
}

ThemeFileContent unreadable(const QString& path, const QString& error)
{
    DebugLog::write(QStringLiteral("ThemeFileReader::readFile: cannot open ") + path + QStringLiteral(": ") + error);
    ThemeFileContent content;
    content.outcome = ThemeFileContent::Outcome::Unreadable;
    content.error = error;
    return content;
}

// The loop's place in the device. The size is asked once: for a file each size() is a
// system call, and the loop may take a thousand steps.
class SectionCursor
{
public:
    explicit SectionCursor(QIODevice& device)
        : m_device(device)
        , m_size(device.size())
        , m_pos(device.pos())
    {
    }

    qint64 left() const { return m_size - m_pos; }

    bool readLength(quint32* length)
    {
        char bytes[4];
        if (left() < 4 || m_device.read(bytes, 4) != 4)
            return false;
        m_pos += 4;
        *length = qFromLittleEndian<quint32>(bytes);
        return true;
    }

    // False when fewer bytes arrive than asked for.
    bool read(qint64 bytes, QByteArray* into)
    {
        const QByteArray got = m_device.read(bytes);
        m_pos += got.size();
        into->append(got);
        return got.size() == bytes;
    }

    bool skip(qint64 bytes)
    {
        if (!m_device.seek(m_pos + bytes))
            return false;
        m_pos += bytes;
        return true;
    }

private:
    QIODevice& m_device;
    const qint64 m_size;
    qint64 m_pos;
};

void markDamaged(ThemeFileContent& content)
{
    DebugLog::write(QStringLiteral("data corrupted"));
    content.outcome = ThemeFileContent::Outcome::Truncated;
}

enum class Taken { Kept, Skipped, Damaged };

// One payload of payloadBytes (within the file and kMaxSectionBytes): appended to content
// when its tag is wanted and the bytes kept so far leave room for it, else stepped over.
Taken takePayload(SectionCursor& cursor, qint64 payloadBytes, int onlyTag, qint64* keptBytes,
                  ThemeFileContent& content)
{
    ThemeSectionBlock block;
    if (onlyTag != ThemeFileReader::kEveryTag) {
        // A payload too short to hold a tag belongs to no section.
        const qint64 tagBytes = std::min<qint64>(4, payloadBytes);
        if (!cursor.read(tagBytes, &block.payload))
            return Taken::Damaged;
        if (tagOf(block.payload) != onlyTag)
            return cursor.skip(payloadBytes - tagBytes) ? Taken::Skipped : Taken::Damaged;
    }
    if (*keptBytes + payloadBytes > ThemeFileReader::kMaxKeptBytes)
        return Taken::Damaged;
    if (!cursor.read(payloadBytes - block.payload.size(), &block.payload))
        return Taken::Damaged;
    *keptBytes += payloadBytes;
    block.tag = tagOf(block.payload);
    content.sections.append(block);
    return Taken::Kept;
}

} // namespace

ThemeFileContent ThemeFileReader::readFile(const QString& path, int onlyTag)
{
    // QFileInfo follows links and calls only S_ISREG files "files": a FIFO's open() would
    // wait for a writer for good, so it is never opened.
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile())
        return unreadable(path, QStringLiteral("not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(path, file.errorString());
    return read(file, onlyTag);
}

ThemeFileContent ThemeFileReader::parse(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer);
}

ThemeFileContent ThemeFileReader::read(QIODevice& device, int onlyTag)
{
    ThemeFileContent content;
    SectionCursor cursor(device);
    qint64 keptBytes = 0;
    for (int steps = 0; cursor.left() > 0; ++steps) {
        if (steps == kMaxSections) {
            markDamaged(content);
            break;
        }
        quint32 length = 0;
        if (!cursor.readLength(&length)) {
            content.outcome = ThemeFileContent::Outcome::StrayBytes;
            break;
        }
        if (length < 4)
            continue;
        const qint64 payloadBytes = qint64(length) - 4;
        const bool fits = payloadBytes <= cursor.left() && payloadBytes <= kMaxSectionBytes;
        if (!fits || takePayload(cursor, payloadBytes, onlyTag, &keptBytes, content) == Taken::Damaged) {
            markDamaged(content);
            break;
        }
    }
    return content;
}
