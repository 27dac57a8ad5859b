#pragma once

#include <QByteArray>
#include <QList>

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
        Truncated,    // a section reached past the end of the file ("data corrupted")
        StrayBytes,   // 1 to 3 bytes too few for a length were left at the end
        Unreadable,   // the file could not be opened
    };

    QList<ThemeSectionBlock> sections;
    Outcome outcome = Outcome::Whole;
};
