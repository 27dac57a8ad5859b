/*
 * Takes the tag off the front of a payload and leaves the stream at the first field after it. The
 * callers' checks rest on the tag and the stream status together.
 */
#include "ThemeSectionReader.h"

#include "ThemeSectionTag.h"
#include "ThemeStream.h"

#include <QIODevice>

#include <algorithm>

// The stream reads the member copy, so m_payload has to stay declared before m_stream.
ThemeSectionReader::ThemeSectionReader(const QByteArray& payload)
    : m_payload(payload)
    , m_stream(m_payload)
    , m_tag(ThemeSectionTag::kNone)
{
    ThemeStream::pin(m_stream);
    // With fewer than 4 bytes the tag stays kNone, which makes ok() false and boundedCount() 0.
    if (m_payload.size() >= 4) {
        qint32 tag = 0;
        m_stream >> tag;
        m_tag = tag;
    }
}

int ThemeSectionReader::tag() const
{
    return m_tag;
}

QDataStream& ThemeSectionReader::stream()
{
    return m_stream;
}

bool ThemeSectionReader::ok() const
{
    return m_tag != ThemeSectionTag::kNone && m_stream.status() == QDataStream::Ok;
}

qint64 ThemeSectionReader::bytesLeft() const
{
    const QIODevice* device = m_stream.device();
    return device ? std::max<qint64>(0, device->size() - device->pos()) : 0;
}

int ThemeSectionReader::boundedCount(qint32 stored, int minGroupBytes, int limit) const
{
    if (stored <= 0 || limit <= 0 || !ok())
        return 0;
    // Raised to at least 1 so the division below cannot be by zero.
    const qint64 groupBytes = std::max(1, minGroupBytes);
    const qint64 fitting = bytesLeft() / groupBytes;
    // With 500 stored, a limit of 100, 80 bytes left and groups of 12 bytes, the result is 6.
    return int(std::min<qint64>({qint64(stored), qint64(limit), fitting}));
}
