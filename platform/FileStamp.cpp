/*
 * Takes a stat snapshot of a path, compares two snapshots field by field, and tells whether one is
 * too fresh to rely on. isRecent reads the clock, so its answer for the same stamp changes as time
 * passes.
 */
#include "FileStamp.h"

#include <sys/stat.h>

#include <algorithm>

namespace {

constexpr time_t kSettledSeconds = 2;

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

FileStamp FileStamp::of(const QByteArray& path)
{
    FileStamp stamp;
    struct stat status {};
    // Any failure of stat, not just a missing path, gives the default stamp, so two such stamps
    // are equal.
    if (::stat(path.constData(), &status) != 0)
        return stamp;
    stamp.m_exists = true;
    stamp.m_device = quint64(status.st_dev);
    stamp.m_inode = quint64(status.st_ino);
    stamp.m_size = qint64(status.st_size);
    stamp.m_modified = status.st_mtim;
    stamp.m_changed = status.st_ctim;
    return stamp;
}

bool FileStamp::operator==(const FileStamp& other) const
{
    return m_exists == other.m_exists && m_device == other.m_device && m_inode == other.m_inode
           && m_size == other.m_size && sameTime(m_modified, other.m_modified)
           && sameTime(m_changed, other.m_changed);
}

bool FileStamp::isRecent() const
{
    if (!m_exists)
        return false;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The change time cannot be set by hand; the modification time can, also ahead.
    const time_t latest = std::max(m_modified.tv_sec, m_changed.tv_sec);
    // In whole seconds: with latest at 100 the stamp is recent while now is at most 102, and no
    // longer from 103.
    return latest + kSettledSeconds >= now.tv_sec;
}
