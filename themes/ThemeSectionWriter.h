#pragma once

#include <QByteArray>
#include <QDataStream>

// Builds one whole theme section: the 4-byte little-endian length that counts itself,
// then a pinned data stream (ThemeStream) that begins with the int32 tag. The writer
// puts the fields into stream() and takes the section with finish().
//
// Usage:
//   ThemeSectionWriter section(ThemeSectionTag::kCapture);
//   section.stream() << showFrame << x << y << width << height << visible;
//   const QByteArray bytes = section.finish();
//
// GUI thread (any thread works; the object is not shared).
class ThemeSectionWriter
{
public:
    explicit ThemeSectionWriter(int tag);

    QDataStream& stream();

    // The section with its length patched in; empty when the stream failed to write.
    QByteArray finish();

    // Writes size into bytes 0..3, least significant byte first.
    static void patchLength(QByteArray& section);

private:
    QByteArray m_bytes;
    QDataStream m_stream;
};
