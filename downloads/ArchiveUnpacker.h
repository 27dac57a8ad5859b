#pragma once

#include "ArchiveLimits.h"

#include <QString>

#include <optional>

class QIODevice;

// Unpacks a theme archive whose entries all lie in one top folder ("theme_x/...") into a
// target folder, which receives what is below that top folder. Every entry is checked
// before a byte is written: a name that is absolute, holds "..", "." or an empty step or
// a backslash, lies outside the top folder, a symlink or other special file, an encrypted
// entry, a method other than stored or deflate, a duplicate, or sizes over the limits
// refuse the whole archive. Entries are then inflated with zlib's streaming interface
// straight into their files, so memory stays small whatever an entry holds, and inflating
// stops as soon as an entry passes the size it declared; a size or checksum that differs
// from the declared one refuses the archive too.
//
// On refusal the target folder may hold part of the archive: the caller unpacks into a
// folder of its own and drops it.
// Any thread (no shared state).
class ArchiveUnpacker
{
public:
    struct Result
    {
        bool ok = false;
        QString error;
    };

    static Result unpack(QIODevice& archive, const QString& targetFolder, const QString& topFolder,
                         const ArchiveLimits& limits = ArchiveLimits());

    // The entry's path below topFolder ("" for the top folder itself), or nothing when the
    // name may not be unpacked.
    static std::optional<QString> pathBelowTop(const QString& entryName, const QString& topFolder);
};
