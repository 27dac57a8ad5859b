#pragma once

#include <QString>

// Copies one media file into a theme's "res" folder, under its own file name or one the
// caller chose (ThemeMediaNames), the way the icon and background writers need it. The
// old copy at the target stays until the new one is wholly written (QSaveFile: a
// temporary file renamed over it), and a file is never copied onto itself (canonical
// paths compared), so a failed copy leaves the theme's media as they were. Only regular
// files are copied (ThemeMediaFile::isCopyable): never a folder, nor what a link in a
// theme's "res" names; a file chosen through a link elsewhere is copied by its target's
// bytes under the link's name.
// GUI thread.
class ThemeMediaCopy
{
public:
    enum class Status {
        Copied,
        AlreadyThere, // source and target are the same file: nothing copied
        Missing,      // the source is gone: nothing copied, the theme keeps the name
        Refused,      // the file name is not safe, or the source is not a copyable file
        Unreadable,   // the source could not be read: nothing copied
        Failed,       // writing the copy failed; the target is unchanged
    };

    struct Result
    {
        Status status = Status::Failed;
        QString target; // resFolder + "/" + the file name (empty when refused)
        QString error;  // Unreadable, Failed: the system's reason ("No space left on device")

        // The save goes on: also for a source that is gone, whose name the section keeps
        // (a copy may still lie in "res"; the item then shows no picture on load).
        bool ok() const { return status != Status::Refused && status != Status::Unreadable && status != Status::Failed; }
        // Nothing copied, and the save goes on without this file (logged): a source that
        // is no regular file or cannot be read must not keep the rest of the theme from
        // being saved. Only a failed write fails the save.
        bool leftOut() const { return status == Status::Refused || status == Status::Unreadable; }
    };

    static Result copyInto(const QString& source, const QString& resFolder);
    // The same, to resFolder + "/" + targetName.
    static Result copyInto(const QString& source, const QString& resFolder, const QString& targetName);

    // True when both paths name the same existing file (also through a hard link: a
    // save builds the new theme from the old one's files under second names).
    static bool sameFile(const QString& a, const QString& b);
};
