/*
 * Wraps a POSIX file descriptor for reading, writing, sizing and emptying a file, and closes it on
 * destruction. Reads and writes share the descriptor's one file offset, which seekToEnd and
 * truncate also move, so the order of calls decides where bytes land. Failed transfers are
 * reported by exception, the other calls report failure by their return value.
 */
#include "WinFile.h"

#include "EOFException.h"
#include "IOException.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa {

namespace {

// The largest transfer that one system call is asked for, as a 32-bit count.
constexpr size_t kMaxTransfer = 0xFFFFFFFFu;

} // namespace

WinFile::WinFile(int fd, const std::string& path)
    : m_fd(fd)
{
    m_path.setUtf8(path);
}

WinFile::~WinFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

WinFile* WinFile::openForReading(const std::string& path)
{
    // O_CLOEXEC keeps the descriptor from passing into programs that the process starts with exec.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    return new WinFile(fd, path);
}

size_t WinFile::read(void* buffer, size_t size)
{
    if (size > kMaxTransfer)
        throw IOException(u"Requested size to read is too big");
    ssize_t got;
    do {
        got = ::read(m_fd, buffer, size);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        throw IOException::fromErrorCode(errno);
    if (got == 0)
        throw EOFException();
    return static_cast<size_t>(got);
}

size_t WinFile::write(const void* buffer, size_t size)
{
    if (size > kMaxTransfer)
        throw IOException(u"Requested size to write is too big");
    const auto* bytes = static_cast<const char*>(buffer);
    size_t done = 0;
    // One call may take fewer bytes than asked: if 4096 of 10000 go first, the next call starts at
    // offset 4096 with 5904 left.
    while (done < size) {
        const ssize_t put = ::write(m_fd, bytes + done, size - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            throw IOException::fromErrorCode(errno);
        }
        done += static_cast<size_t>(put);
    }
    return done;
}

int64_t WinFile::size() const
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        return -1;
    return static_cast<int64_t>(info.st_size);
}

bool WinFile::seekToEnd()
{
    return ::lseek(m_fd, 0, SEEK_END) >= 0;
}

bool WinFile::truncate()
{
    // ftruncate leaves the file offset alone; without the seek the next write would land at the
    // old offset, behind a gap of zeros.
    return ::ftruncate(m_fd, 0) == 0 && ::lseek(m_fd, 0, SEEK_SET) == 0;
}

} // namespace vexa
