#pragma once

#include "ThemeFileContent.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// The section loop over a theme file. Sections follow one another to the end of the file,
// each a 4-byte little-endian length that counts itself, then the payload. The file comes
// from anywhere (a download, an import), so:
//   - a length below 4 consumes only its 4 bytes;
//   - a length is unsigned and compared with the bytes left before anything is read or
//     allocated; one that reaches past the end (or past kMaxSectionBytes) logs
//     "data corrupted", keeps nothing of that section and ends the loop;
//   - 1 to 3 stray bytes at the end end the loop.
// Nothing is applied here: the caller hands the blocks to the panels afterwards.
// GUI thread (no shared state).
class ThemeFileReader
{
public:
    // No section the panels write comes near this; a longer one is taken as damage.
    static constexpr qint64 kMaxSectionBytes = 16 * 1024 * 1024;
    // The panels write eight sections; a file that goes on far beyond is not a theme and
    // is read no further (what was found before is kept).
    static constexpr int kMaxSections = 1024;

    static ThemeFileContent readFile(const QString& path);
    // The device must be open and random-access (a file or a buffer).
    static ThemeFileContent read(QIODevice& device);
    static ThemeFileContent parse(const QByteArray& bytes);
};
