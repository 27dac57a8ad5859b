#pragma once

#include "ThemeFileContent.h"

#include <QByteArray>
#include <QList>

// The sections of a loaded theme that no panel of this program reads (tags of a newer
// release, or of a panel this build lacks), kept as the bytes they were, each with its
// place: the tag of the last section before it that a panel writes. Writing the theme
// again puts each one back after that section, so a theme loaded and saved over keeps
// what this program does not understand, in its place.
// GUI thread (a plain value).
class ThemeKeptSections
{
public:
    // One section as written on save: its tag and its whole bytes, length included.
    struct Written
    {
        int tag;
        QByteArray bytes;
    };

    // Keeps every section of content whose tag is not in writtenTags.
    static ThemeKeptSections collect(const ThemeFileContent& content, const QList<int>& writtenTags);

    // The theme file: the written sections in their order, each kept section after the
    // one it followed when loaded (those that followed none first; those whose section is
    // not written any more at the end).
    QByteArray join(const QList<Written>& written) const;

    // The first kept sections, in file order, that fit into at most sections sections
    // and payloadBytes bytes of payload (the length fields not counted): what a save can
    // write back beside its own sections without making a file its reader refuses.
    ThemeKeptSections fitting(int sections, qint64 payloadBytes) const;

    bool isEmpty() const;
    int size() const;

private:
    struct Kept
    {
        int after; // ThemeSectionTag::kNone: the file's start
        QByteArray bytes;
    };

    QList<Kept> m_kept;
};
