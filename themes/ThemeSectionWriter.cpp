/*
 * Collects a section's fields in memory behind a placeholder length, which finish() replaces once
 * the total size is known.
 */
#include "ThemeSectionWriter.h"

#include "ThemeStream.h"

ThemeSectionWriter::ThemeSectionWriter(int tag)
    : m_stream(&m_bytes, QIODevice::WriteOnly)
{
    ThemeStream::pin(m_stream);
    // The zero reserves bytes 0..3 for the length.
    m_stream << qint32(0) << qint32(tag);
}

QDataStream& ThemeSectionWriter::stream()
{
    return m_stream;
}

QByteArray ThemeSectionWriter::finish()
{
    if (m_stream.status() != QDataStream::Ok)
        return QByteArray();
    // The length goes into a copy; m_bytes keeps its placeholder.
    QByteArray section = m_bytes;
    patchLength(section);
    return section;
}

void ThemeSectionWriter::patchLength(QByteArray& section)
{
    if (section.size() < 4)
        return;
    const quint32 size = quint32(section.size());
    // Done by hand, so the order does not depend on the stream's setting: 300 (0x12C) becomes 2C
    // 01 00 00.
    for (int i = 0; i < 4; ++i)
        section[i] = char((size >> (8 * i)) & 0xFF);
}
