#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// What a file's or folder's entry tells without reading it: which file it is, its size and
// its times. Adding or removing a name in a folder moves the folder's modification and
// change times, and rewriting a file moves its own; a change within the same tick of the
// file system's clock may leave them where they were, so a stamp whose times lie within
// the last two seconds (or ahead of the clock) is recent: it cannot tell yet whether a
// second change came after the one it shows. Any thread.
class FileStamp
{
public:
    // The stamp of what path names now, symbolic links followed; a missing path has one too.
    static FileStamp of(const QByteArray& path);

    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
    bool isRecent() const;

private:
    bool m_exists = false;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_size = 0;
    timespec m_modified{};
    timespec m_changed{};
};
