#pragma once

#include "ThemeFileContent.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// The section loop over a theme file. Sections follow one another to the end of the file,
// each a 4-byte little-endian length that counts itself, then the payload. The file comes
// from anywhere (a download, an import), so:
//   - only a regular file is opened: a FIFO or a device would wait in open() for good;
//   - a length below 4 consumes only its 4 bytes, but counts as a step like a section
//     does: a file of zeros is nothing but such steps, and a 1 GiB sparse one would
//     otherwise be walked 4 bytes at a time for minutes;
//   - a length is unsigned and compared with the bytes left before anything is read or
//     allocated; one that reaches past the end (or past kMaxSectionBytes, or takes the
//     bytes kept past kMaxKeptBytes) logs "data corrupted", keeps nothing of that section
//     and ends the loop;
//   - 1 to 3 stray bytes at the end end the loop.
// The file's size is asked once, before the loop. Nothing is applied here: the caller
// hands the blocks to the panels afterwards.
// GUI thread (no shared state).
class ThemeFileReader
{
public:
    // No section the panels write comes near this; a longer one is taken as damage.
    static constexpr qint64 kMaxSectionBytes = 16 * 1024 * 1024;
    // The panels write eight sections; a file that goes on far beyond is not a theme and
    // is read no further (what was found before is kept). Every length read counts, also
    // one below 4 that stands for no section.
    static constexpr int kMaxSections = 1024;
    // What one file may hand over in all: a theme takes some kilobytes, and 1024 sections
    // of the largest size would be 16 GiB in memory.
    static constexpr qint64 kMaxKeptBytes = 64 * 1024 * 1024;
    // Keep the payloads of every tag.
    static constexpr int kEveryTag = 0;

    // With onlyTag, only sections of that tag are kept; the others are stepped over
    // without reading their payloads (a thumbnail needs the background alone).
    static ThemeFileContent readFile(const QString& path, int onlyTag = kEveryTag);
    // The device must be open and random-access (a file or a buffer).
    static ThemeFileContent read(QIODevice& device, int onlyTag = kEveryTag);
    static ThemeFileContent parse(const QByteArray& bytes);
};
