#include "SingleInstanceLock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString errnoText(const QString& what, int error)
{
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString& key)
    : m_path(lockFilePath(key))
{
}

SingleInstanceLock::~SingleInstanceLock()
{
    closeFile();
}

QString SingleInstanceLock::lockFilePath(const QString& key)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(QString::fromLocal8Bit(runtime)).exists())
        return QString::fromLocal8Bit(runtime) + QLatin1Char('/') + key + QStringLiteral(".lock");
    return QDir::tempPath() + QLatin1Char('/') + key + QLatin1Char('-')
           + QString::number(::getuid()) + QStringLiteral(".lock");
}

SingleInstanceLock::Outcome SingleInstanceLock::acquire()
{
    if (m_held)
        return Outcome::Acquired;
    closeFile();
    m_error.clear();

    const QByteArray path = QFile::encodeName(m_path);
    // No symlink is followed: in a shared temporary folder another user could plant one.
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0) {
        m_error = errnoText(QStringLiteral("cannot open ") + m_path, errno);
        return Outcome::Unavailable;
    }
    struct stat info = {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()) {
        m_error = m_path + QStringLiteral(" is not a plain file of this user");
        closeFile();
        return Outcome::Unavailable;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        closeFile();
        if (error == EWOULDBLOCK)
            return Outcome::HeldElsewhere;
        m_error = errnoText(QStringLiteral("cannot lock ") + m_path, error);
        return Outcome::Unavailable;
    }
    m_held = true;
    // The holder's process id, for a person looking at the file; the lock is the flock.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(m_fd, 0) == 0)
        (void)!::pwrite(m_fd, pid.constData(), size_t(pid.size()), 0);
    return Outcome::Acquired;
}

bool SingleInstanceLock::isHeld() const
{
    return m_held;
}

QString SingleInstanceLock::filePath() const
{
    return m_path;
}

QString SingleInstanceLock::error() const
{
    return m_error;
}

void SingleInstanceLock::closeFile()
{
    // The file stays: removing it while another process waits to open it could let two
    // processes lock two different files of the same name.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_held = false;
}
