#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One section as the section loop found it: its tag and its payload (the section without
// its length field, tag first).
struct ThemeSectionBlock
{
    int tag = -1; // ThemeSectionTag::kNone for a payload too short to hold a tag
    QByteArray payload;
};

// Everything the section loop took from one theme file, before anything is applied.
struct ThemeFileContent
{
    enum class Outcome {
        Whole,        // every byte belonged to a section
        Truncated,    // a section reached past the end of the file, or past a limit ("data corrupted")
        StrayBytes,   // 1 to 3 bytes too few for a length were left at the end
        Unreadable,   // the file is no regular file or could not be opened: nothing was read
    };

    QList<ThemeSectionBlock> sections;
    Outcome outcome = Outcome::Whole;
    // For Unreadable: why, in the system's words ("Permission denied"), or "not a regular file".
    QString error;
};
