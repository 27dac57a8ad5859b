/*
 * Carries the sections this program does not write from a loaded theme file into the next save.
 * collect notes which written tag each one followed, fitting cuts the set to a limit, and join
 * weaves it back between the newly written sections.
 */
#include "ThemeKeptSections.h"

#include "ThemeSectionTag.h"

#include <QtEndian>

namespace {

// The section as it stood in the file: the length that counts itself, then the payload.
QByteArray wholeSection(const QByteArray& payload)
{
    QByteArray bytes(4, '\0');
    // The length counts its own 4 bytes: a 10-byte payload is stored with length 14.
    qToLittleEndian<quint32>(quint32(payload.size() + 4), bytes.data());
    return bytes + payload;
}

} // namespace

ThemeKeptSections ThemeKeptSections::collect(const ThemeFileContent& content, const QList<int>& writtenTags)
{
    ThemeKeptSections kept;
    int after = ThemeSectionTag::kNone;
    // With written tags 1 and 2, the file 1, 9, 2, 8 keeps 9 after 1 and 8 after 2. Neighbouring
    // kept sections share one anchor and stay in file order.
    for (const ThemeSectionBlock& block : content.sections) {
        if (block.tag != ThemeSectionTag::kNone && writtenTags.contains(block.tag))
            after = block.tag;
        else
            kept.m_kept.append({after, wholeSection(block.payload)});
    }
    return kept;
}

QByteArray ThemeKeptSections::join(const QList<Written>& written) const
{
    QList<bool> placed;
    for (int i = 0; i < m_kept.size(); ++i)
        placed.append(false);
    QByteArray file;
    const auto placeAfter = [&](int tag) {
        for (int i = 0; i < m_kept.size(); ++i) {
            if (!placed[i] && m_kept[i].after == tag) {
                file += m_kept[i].bytes;
                placed[i] = true;
            }
        }
    };
    placeAfter(ThemeSectionTag::kNone);
    for (const Written& section : written) {
        file += section.bytes;
        // If a tag is written twice, its kept sections go after the first one, since placed lets
        // each out once.
        placeAfter(section.tag);
    }
    for (int i = 0; i < m_kept.size(); ++i) {
        if (!placed[i])
            file += m_kept[i].bytes;
    }
    return file;
}

ThemeKeptSections ThemeKeptSections::fitting(int sections, qint64 payloadBytes) const
{
    ThemeKeptSections fit;
    qint64 bytes = 0;
    for (const Kept& kept : m_kept) {
        const qint64 payload = kept.bytes.size() - 4;
        // Stops at the first misfit instead of trying smaller ones: payloads 60, 50, 10 with room
        // for 100 give only 60.
        if (fit.m_kept.size() >= sections || bytes + payload > payloadBytes)
            break;
        bytes += payload;
        fit.m_kept.append(kept);
    }
    return fit;
}

bool ThemeKeptSections::isEmpty() const
{
    return m_kept.isEmpty();
}

int ThemeKeptSections::size() const
{
    return m_kept.size();
}
