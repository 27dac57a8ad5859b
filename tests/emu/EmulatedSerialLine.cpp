#include "EmulatedSerialLine.h"

#include "EmulatedPorts.h"

#include <QDir>
#include <QFile>

#include <atomic>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

EmulatedSerialLine::EmulatedSerialLine(Port port) : mPort(std::move(port))
{
    if (mPort.portsDir.isEmpty())
        mPort.portsDir = EmulatedPorts::folder();
}

EmulatedSerialLine::~EmulatedSerialLine()
{
    unplug();
    if (mSlaveFd >= 0)
        ::close(mSlaveFd);
    removeDeviceLink();
    for (int fd : mWakeFds) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool EmulatedSerialLine::start(ReadHandler onRead, IdleHandler onIdle, int idleMs)
{
    if (!openPty())
        return false;
    if (::pipe2(mWakeFds, O_CLOEXEC) != 0) {
        mError = QStringLiteral("cannot make a wake-up pipe");
        return false;
    }
    if (!writePortFile())
        return false;
    mThread = std::thread([this, onRead = std::move(onRead), onIdle = std::move(onIdle), idleMs] {
        run(onRead, onIdle, idleMs);
    });
    return true;
}

bool EmulatedSerialLine::openPty()
{
    mMasterFd = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (mMasterFd < 0 || ::grantpt(mMasterFd) != 0 || ::unlockpt(mMasterFd) != 0) {
        mError = QStringLiteral("cannot make a pty: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    char name[128] = {};
    if (::ptsname_r(mMasterFd, name, sizeof name) != 0) {
        mError = QStringLiteral("no pty slave name");
        return false;
    }
    const QString ptyPath = QString::fromLocal8Bit(name);
    mSlaveFd = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (mSlaveFd < 0) {
        mError = QStringLiteral("cannot open %1").arg(ptyPath);
        return false;
    }
    if (!makeDeviceLink(ptyPath))
        return false;
    termios raw{};
    ::tcgetattr(mSlaveFd, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(mSlaveFd, TCSANOW, &raw);
    return true;
}

bool EmulatedSerialLine::makeDeviceLink(const QString& ptyPath)
{
    static std::atomic<int> lineNumber{0};
    const QString folder = mPort.portsDir.isEmpty() ? QDir::tempPath() : mPort.portsDir;
    QDir().mkpath(folder);
    const QString name = QStringLiteral("%1-%2-%3.tty")
                             .arg(mPort.name.isEmpty() ? QStringLiteral("line") : mPort.name)
                             .arg(::getpid())
                             .arg(lineNumber++);
    const QString link = QDir(folder).filePath(name);
    QFile::remove(link);
    if (!QFile::link(ptyPath, link)) {
        mError = QStringLiteral("cannot link %1 to %2").arg(link, ptyPath);
        return false;
    }
    mDevicePath = link;
    return true;
}

void EmulatedSerialLine::removeDeviceLink()
{
    if (!mDevicePath.isEmpty())
        QFile::remove(mDevicePath);
}

void EmulatedSerialLine::unplug()
{
    removePortFile();
    if (mThread.joinable()) {
        const char stop = 's';
        [[maybe_unused]] const auto written = ::write(mWakeFds[1], &stop, 1);
        mThread.join();
    }
    if (mMasterFd >= 0) {
        ::close(mMasterFd);
        mMasterFd = -1;
    }
}

bool EmulatedSerialLine::write(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(mMasterFd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

void EmulatedSerialLine::withdrawPort()
{
    removePortFile();
}

bool EmulatedSerialLine::restorePort()
{
    return writePortFile();
}

QString EmulatedSerialLine::portFile() const
{
    if (mPort.portsDir.isEmpty())
        return QString();
    return mPort.portsDir + QLatin1Char('/') + mPort.name + QStringLiteral(".port");
}

bool EmulatedSerialLine::writePortFile()
{
    if (mPort.portsDir.isEmpty())
        return true; // not listed: tests that open the pty path directly
    QDir().mkpath(mPort.portsDir);
    SerialPortEntry entry;
    entry.name = mPort.name;
    entry.systemLocation = mDevicePath;
    entry.vendorId = mPort.vendorId;
    entry.productId = mPort.productId;
    mPortFile = portFile();
    // Written aside and renamed, so the program never lists a half-written port.
    const QString temporary = mPortFile + QStringLiteral(".tmp");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        mError = QStringLiteral("cannot write %1").arg(temporary);
        return false;
    }
    file.write(EmulatedPorts::format(entry, ::getpid()));
    file.close();
    QFile::remove(mPortFile);
    if (!QFile::rename(temporary, mPortFile)) {
        mError = QStringLiteral("cannot register %1").arg(mPortFile);
        return false;
    }
    return true;
}

void EmulatedSerialLine::removePortFile()
{
    if (!mPortFile.isEmpty()) {
        QFile::remove(mPortFile);
        mPortFile.clear();
    }
}

void EmulatedSerialLine::run(const ReadHandler& onRead, const IdleHandler& onIdle, int idleMs)
{
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (;;) {
        pollfd fds[2] = {{mMasterFd, POLLIN, 0}, {mWakeFds[0], POLLIN, 0}};
        const int ready = ::poll(fds, 2, onIdle ? idleMs : -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0 || (fds[1].revents & POLLIN))
            return;
        if (ready == 0) {
            onIdle();
        } else if (fds[0].revents & POLLIN) {
            const ssize_t got = ::read(mMasterFd, chunk.data(), size_t(chunk.size()));
            if (got > 0)
                onRead(QByteArray(chunk.constData(), int(got)));
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            // Our own slave descriptor keeps the line up; this only happens on teardown.
            return;
        }
    }
}
