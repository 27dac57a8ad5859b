#pragma once

#include <QByteArray>
#include <QDataStream>

// Reads one section's payload (the section without its length field, tag first) through
// a pinned data stream. The tag is read at construction. Section bytes come from theme
// files of unknown origin: a reader takes the fields in order, stops at the first bad
// stream status (ok() false) and bounds every count it reads with boundedCount().
//
// GUI thread (any thread works; the object is not shared).
class ThemeSectionReader
{
public:
    explicit ThemeSectionReader(const QByteArray& payload);

    // ThemeSectionTag::kNone when the payload is too short to hold one.
    int tag() const;

    QDataStream& stream();
    bool ok() const;
    qint64 bytesLeft() const;

    // A stored item count made safe to loop over: negative counts give 0, and the result
    // never exceeds the panel's limit nor the number of groups of at least minGroupBytes
    // that the bytes left could hold.
    int boundedCount(qint32 stored, int minGroupBytes, int limit) const;

private:
    QByteArray m_payload;
    QDataStream m_stream;
    int m_tag;
};
