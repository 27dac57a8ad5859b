/*
 * Wraps Linux calls on paths, turning QString names into the file system's bytes and errno into
 * words. The calls that take a reason share failed, which reads errno and returns false, so
 * nothing that may change errno can come between the failing call and it. sameFile and fileId give
 * no reason and follow links through stat.
 */
#include "FileSystemCalls.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

bool failed(QString* reason)
{
    if (reason)
        *reason = FileSystemCalls::reasonOf(errno);
    return false;
}

bool pathTaken(const QByteArray& path)
{
    // With lstat a dangling link counts as taken; stat would report it as missing, and the rename
    // would then replace it.
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0;
}

} // namespace

bool FileSystemCalls::makeFolder(const QString& path, QString* reason)
{
    return ::mkdir(native(path).constData(), 0777) == 0 || failed(reason);
}

bool FileSystemCalls::hardLink(const QString& existing, const QString& newName, QString* reason)
{
    // linkat without AT_SYMLINK_FOLLOW links a link itself, never what it names.
    return ::linkat(AT_FDCWD, native(existing).constData(), AT_FDCWD, native(newName).constData(), 0) == 0
        || failed(reason);
}

bool FileSystemCalls::renameNoReplace(const QString& from, const QString& to, QString* reason)
{
    const QByteArray source = native(from);
    const QByteArray target = native(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return failed(reason);
    // A file system without the flag: checked, then renamed (the folders are ours alone).
    if (pathTaken(target)) {
        // lstat succeeded and so set no error; EEXIST is put in by hand for failed to turn into
        // words.
        errno = EEXIST;
        return failed(reason);
    }
    return ::rename(source.constData(), target.constData()) == 0 || failed(reason);
}

FileSystemCalls::Swap FileSystemCalls::exchange(const QString& first, const QString& second, QString* reason)
{
    if (::renameat2(AT_FDCWD, native(first).constData(), AT_FDCWD, native(second).constData(), RENAME_EXCHANGE) == 0)
        return Swap::Done;
    // Read before failed runs, since the calls in it may change errno. The reason is filled for
    // Unsupported as well as for Failed.
    const bool unsupported = errno == EINVAL || errno == ENOSYS;
    failed(reason);
    return unsupported ? Swap::Unsupported : Swap::Failed;
}

bool FileSystemCalls::sameFile(const QString& first, const QString& second)
{
    // An inode number is unique only within its device, so both are compared; two missing paths
    // give false, not a match.
    struct stat a {};
    struct stat b {};
    return ::stat(native(first).constData(), &a) == 0 && ::stat(native(second).constData(), &b) == 0
        && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString FileSystemCalls::fileId(const QString& path)
{
    struct stat info {};
    if (::stat(native(path).constData(), &info) != 0)
        return QString();
    // Device 2049 and inode 131 give "2049:131". An inode number can be used again once its file
    // is deleted, so an id holds only while the file exists.
    return QStringLiteral("%1:%2").arg(quint64(info.st_dev)).arg(quint64(info.st_ino));
}

// Making an entry needs write permission to change the folder and search permission to reach into
// it, hence both bits.
bool FileSystemCalls::mayWriteInto(const QString& folder, QString* reason)
{
    // AT_EACCESS: the rights in force now (effective ids and capabilities), not those
    // the process started with.
    return ::faccessat(AT_FDCWD, native(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0 || failed(reason);
}

QString FileSystemCalls::reasonOf(int errorNumber)
{
    char buffer[256] = {};
    // The GNU strerror_r may return a static text instead of filling the buffer.
    const char* text = ::strerror_r(errorNumber, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text ? text : buffer);
}
