/*
 * Plays the device end of a serial cable over a pty. start() opens both sides, makes the link the
 * program opens, watches the slave side for opens and closes, writes the port file and then runs
 * one reader thread. That thread polls a wake pipe, the master and an inotify descriptor, and
 * calls the read, idle and line-drop handlers itself. Other threads steer it through atomics plus
 * a one-byte reason in the pipe, 'p' to look at the settings again and 's' to stop. unplug() joins
 * the reader before it closes the master.
 */
#include "EmulatedSerialLine.h"

#include "EmulatedPorts.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <atomic>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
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
    // The reader polls the wake pipe and the inotify descriptor and uses the slave in dropLine(),
    // so it must have ended before these are closed.
    unplug();
    if (mSlaveFd >= 0)
        ::close(mSlaveFd);
    removeDeviceLink();
    for (int fd : {mWakeFds[0], mWakeFds[1], mNotifyFd}) {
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
    // The handlers move into the thread's own lambda, so the references run() takes stay valid for
    // as long as the thread lives.
    mThread = std::thread([this, onRead = std::move(onRead), onIdle = std::move(onIdle), idleMs] {
        run(onRead, onIdle, idleMs);
    });
    return true;
}

bool EmulatedSerialLine::openPty()
{
    // O_NOCTTY keeps the pty from becoming this process's controlling terminal.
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
    // Opened before watchLineState(): if our own open were counted, the count would stay at 1
    // after the program's last close and the drop would never be told.
    mSlaveFd = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (mSlaveFd < 0) {
        mError = QStringLiteral("cannot open %1").arg(ptyPath);
        return false;
    }
    if (!makeDeviceLink(ptyPath) || !watchLineState(ptyPath))
        return false;
    // Raw mode turns off echo, line editing and newline translation. With echo on, what write()
    // sends would come back to the reader as if the program had written it.
    termios raw{};
    ::tcgetattr(mSlaveFd, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(mSlaveFd, TCSANOW, &raw);
    return true;
}

bool EmulatedSerialLine::watchLineState(const QString& ptyPath)
{
    // Non-blocking, so that takeLineEvents() can read until nothing is left and return instead of
    // hanging the reader.
    mNotifyFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (mNotifyFd < 0
        || ::inotify_add_watch(mNotifyFd, ptyPath.toLocal8Bit().constData(), IN_OPEN | IN_CLOSE) < 0) {
        mError = QStringLiteral("cannot watch %1: %2").arg(ptyPath, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    return true;
}

void EmulatedSerialLine::setReadPace(int chunkBytes, int pauseMs)
{
    mPaceChunkBytes.store(std::max(chunkBytes, 0));
    mPacePauseMs.store(std::max(pauseMs, 0));
    // Cuts short a pause already under way, so a new pace does not wait for an old, long one to
    // run out.
    wakeReader(kPaceReason);
}

void EmulatedSerialLine::setReadingHeld(bool held)
{
    mReadingHeld.store(held);
    // While held, the reader polls the pipe alone and without a timeout; without this byte it
    // would not notice the release.
    wakeReader(kPaceReason);
}

bool EmulatedSerialLine::makeDeviceLink(const QString& ptyPath)
{
    static std::atomic<int> lineNumber{0};
    const QString folder = mPort.portsDir.isEmpty() ? QDir::tempPath() : mPort.portsDir;
    QDir().mkpath(folder);
    // A port named "panel" in process 4242 gets "panel-4242-0.tty", and the next line made in that
    // process ends in "-1.tty", whatever its port is called.
    const QString name = QStringLiteral("%1-%2-%3.tty")
                             .arg(mPort.name.isEmpty() ? QStringLiteral("line") : mPort.name)
                             .arg(::getpid())
                             .arg(lineNumber++);
    const QString link = QDir(folder).filePath(name);
    // Process ids come round again, so a killed run may have left this name behind, and
    // QFile::link fails on a name that exists.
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

// Not to be called from the handlers: they run on the reader thread, which cannot join itself. A
// second call finds the path cleared, the thread joined and the master at -1, and so does nothing.
void EmulatedSerialLine::unplug()
{
    removePortFile();
    if (mThread.joinable()) {
        wakeReader(kStopReason);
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
        // One call may take only part of the bytes, hence the loop. The master is a blocking
        // descriptor, so this waits while the program's side has no room.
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
    // QFile::rename does not replace an existing file, so the old entry has to go first.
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
        // An empty path means there is no entry to remove, so unplug() after withdrawPort() has
        // nothing left to delete.
        mPortFile.clear();
    }
}

void EmulatedSerialLine::run(const ReadHandler& onRead, const IdleHandler& onIdle, int idleMs)
{
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (;;) {
        // A held line reads nothing, and its line events wait too: a drop is told after
        // every byte that came before it.
        const bool held = mReadingHeld.load();
        // poll() skips an entry whose descriptor is negative and reports no events for it, so a
        // held line waits on the wake pipe alone.
        pollfd fds[3] = {{mWakeFds[0], POLLIN, 0}, {held ? -1 : mMasterFd, POLLIN, 0}, {held ? -1 : mNotifyFd, POLLIN, 0}};
        const int ready = ::poll(fds, 3, onIdle && !held ? idleMs : -1);
        if (ready < 0 && errno == EINTR)
            continue;
        // The wake pipe is looked at before the data, so a stop wins over bytes still waiting, and
        // those are not read.
        if (ready < 0 || ((fds[0].revents & POLLIN) && !takeWakeUp()))
            return;
        if (ready == 0) {
            onIdle();
            continue;
        }
        // One read for each turn of the loop, then the pause. A stop that arrives during the pause
        // ends the reader here.
        if ((fds[1].revents & POLLIN) && (!readOnce(chunk, onRead) || !pause()))
            return;
        if (fds[2].revents & POLLIN)
            takeLineEvents(chunk, onRead);
        // Our own slave descriptor keeps the line up; this only happens on teardown.
        if (!(fds[1].revents & POLLIN) && (fds[1].revents & (POLLHUP | POLLERR)))
            return;
    }
}

// Takes one byte a call, so several wake-ups are worked off one by one. A pace reason needs no
// action of its own, as the loop loads the atomics again; a failed read counts as a stop.
bool EmulatedSerialLine::takeWakeUp()
{
    char reason = 0;
    return ::read(mWakeFds[0], &reason, 1) == 1 && reason != kStopReason;
}

void EmulatedSerialLine::wakeReader(char reason)
{
    // Before start() there is no pipe and nothing to wake; the reader loads the stored settings
    // when it begins.
    if (mWakeFds[1] >= 0)
        [[maybe_unused]] const auto written = ::write(mWakeFds[1], &reason, 1);
}

bool EmulatedSerialLine::readOnce(QByteArray& chunk, const ReadHandler& onRead)
{
    const int paceBytes = mPaceChunkBytes.load();
    // With a pace of 100 bytes a read takes at most 100; with 0, or more than the buffer holds, it
    // takes up to 65536.
    const int most = paceBytes > 0 ? std::min(paceBytes, int(chunk.size())) : int(chunk.size());
    const ssize_t got = ::read(mMasterFd, chunk.data(), size_t(most));
    if (got < 0)
        return errno == EINTR || errno == EAGAIN;
    if (got > 0)
        onRead(QByteArray(chunk.constData(), int(got)));
    return true;
}

bool EmulatedSerialLine::pause()
{
    const int pauseMs = mPacePauseMs.load();
    if (pauseMs <= 0)
        return true;
    pollfd wake{mWakeFds[0], POLLIN, 0};
    // Waiting on the wake pipe instead of sleeping lets unplug() interrupt a long pause. A timeout
    // gives 0 and the reader goes on; otherwise the reason decides.
    return ::poll(&wake, 1, pauseMs) <= 0 || takeWakeUp();
}

bool EmulatedSerialLine::lineFull() const
{
    if (mSlaveFd < 0)
        return false;
    pollfd slave{mSlaveFd, POLLOUT, 0};
    // With a zero timeout, 0 means the slave side cannot take a write right now.
    return ::poll(&slave, 1, 0) == 0;
}

void EmulatedSerialLine::readAll(QByteArray& chunk, const ReadHandler& onRead)
{
    for (;;) {
        pollfd master{mMasterFd, POLLIN, 0};
        // The master blocks, so each read is made only after poll() has seen bytes; otherwise the
        // last one would hang the reader.
        if (::poll(&master, 1, 0) <= 0 || !(master.revents & POLLIN))
            return;
        const ssize_t got = ::read(mMasterFd, chunk.data(), size_t(chunk.size()));
        if (got <= 0)
            return;
        onRead(QByteArray(chunk.constData(), int(got)));
    }
}

void EmulatedSerialLine::takeLineEvents(QByteArray& chunk, const ReadHandler& onRead)
{
    alignas(inotify_event) char events[4096];
    for (;;) {
        const ssize_t got = ::read(mNotifyFd, events, sizeof events);
        if (got <= 0)
            return;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            // Records vary in size: the name's length, len, comes on top of the fixed part.
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (event->mask & IN_OPEN) {
                // If the program opens the port twice, the count goes to 2; the first close brings
                // it to 1 and only the second, reaching 0, drops the line.
                ++mProgramDescriptors;
            } else if ((event->mask & IN_CLOSE) && mProgramDescriptors > 0 && --mProgramDescriptors == 0) {
                // Events of one batch cannot be told apart from the bytes: a program that
                // opened the port again before this one was read would have its first
                // bytes taken before the drop. Restarts take far longer than this read.
                dropLine(chunk, onRead);
            }
        }
    }
}

void EmulatedSerialLine::dropLine(QByteArray& chunk, const ReadHandler& onRead)
{
    // run() may have read just one paced chunk before it came to the events, so the rest is taken
    // here, ahead of the drop.
    readAll(chunk, onRead);
    if (mSlaveFd >= 0)
        ::ioctl(mSlaveFd, TIOCNXCL);
    if (mOnLineDrop)
        mOnLineDrop();
}
