#pragma once

#include <QString>

// File and folder calls that Qt does not offer, or offers without the system's reason for
// a failure: what a save needs to build a folder beside the one it replaces and to swap
// the two in one step. Every call that fails puts the system's words for why into
// *reason ("No space left on device"), for the message the user sees.
// Any thread (system calls only).
class FileSystemCalls
{
public:
    enum class Swap {
        Done,
        Unsupported, // the file system cannot exchange two names in one step
        Failed,
    };

    // Makes one folder (mode 0777 less the umask); fails when anything, a link included,
    // already has that name.
    static bool makeFolder(const QString& path, QString* reason);
    // Gives the file at existing a second name; existing is taken as it is, never a link
    // followed.
    static bool hardLink(const QString& existing, const QString& newName, QString* reason);
    // Renames from to to, failing when to exists (also as a dangling link).
    static bool renameNoReplace(const QString& from, const QString& to, QString* reason);
    // Exchanges the two names in one step: each then names what the other did.
    static Swap exchange(const QString& first, const QString& second, QString* reason);
    // True when both paths (links followed) name one file: the same path, a link to it or
    // a hard link.
    static bool sameFile(const QString& first, const QString& second);
    // What tells one file from every other (links followed), the same for each of its
    // names; empty when path names nothing.
    static QString fileId(const QString& path);
    // True when this process, with the rights it has now, may make entries in folder.
    static bool mayWriteInto(const QString& folder, QString* reason);
    // The system's words for an errno value.
    static QString reasonOf(int errorNumber);
};
