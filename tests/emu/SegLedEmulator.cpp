#include "SegLedEmulator.h"

#include "EmulatedPorts.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kHeader[] = "\x5A\xA5";

int colourByte(const QByteArray& bytes, int index)
{
    return int(quint8(bytes[index]));
}

} // namespace

SegLedEmulator::SegLedEmulator() : SegLedEmulator(Options()) {}

SegLedEmulator::SegLedEmulator(Options options) : mOptions(std::move(options))
{
    if (mOptions.portsDir.isEmpty())
        mOptions.portsDir = EmulatedPorts::folder();
}

SegLedEmulator::~SegLedEmulator()
{
    unplug();
    if (mSlaveFd >= 0)
        ::close(mSlaveFd);
    for (int fd : mWakeFds) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool SegLedEmulator::start()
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
    mDevicePath = QString::fromLocal8Bit(name);
    mSlaveFd = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (mSlaveFd < 0) {
        mError = QStringLiteral("cannot open %1").arg(mDevicePath);
        return false;
    }
    termios raw{};
    ::tcgetattr(mSlaveFd, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(mSlaveFd, TCSANOW, &raw);
    if (::pipe2(mWakeFds, O_CLOEXEC) != 0) {
        mError = QStringLiteral("cannot make a wake-up pipe");
        return false;
    }
    if (!writePortFile())
        return false;
    mThread = std::thread([this] { run(); });
    return true;
}

void SegLedEmulator::unplug()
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

bool SegLedEmulator::writePortFile()
{
    if (mOptions.portsDir.isEmpty())
        return true; // not listed: tests that open the pty path directly
    QDir().mkpath(mOptions.portsDir);
    SerialPortEntry entry;
    entry.name = mOptions.name;
    entry.systemLocation = mDevicePath;
    entry.vendorId = mOptions.vendorId;
    entry.productId = mOptions.productId;
    mPortFile = mOptions.portsDir + QLatin1Char('/') + mOptions.name + QStringLiteral(".port");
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

void SegLedEmulator::removePortFile()
{
    if (!mPortFile.isEmpty()) {
        QFile::remove(mPortFile);
        mPortFile.clear();
    }
}

void SegLedEmulator::run()
{
    QByteArray chunk(4096, Qt::Uninitialized);
    for (;;) {
        pollfd fds[2] = {{mMasterFd, POLLIN, 0}, {mWakeFds[0], POLLIN, 0}};
        const int ready = ::poll(fds, 2, -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0 || (fds[1].revents & POLLIN))
            return;
        if (fds[0].revents & POLLIN) {
            const ssize_t got = ::read(mMasterFd, chunk.data(), size_t(chunk.size()));
            if (got > 0)
                consume(QByteArray(chunk.constData(), int(got)));
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            // Our own slave descriptor keeps the line up; this only happens on teardown.
            return;
        }
    }
}

void SegLedEmulator::consume(const QByteArray& bytes)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mBuffer.append(bytes);
        frame();
    }
    mChanged.notify_all();
}

// Cuts complete packets off the front of the buffer. Called with the mutex held.
void SegLedEmulator::frame()
{
    for (;;) {
        if (mBuffer.isEmpty())
            return;
        if (!mBuffer.startsWith(kHeader)) {
            if (mBuffer.size() == 1 && mBuffer[0] == kHeader[0])
                return; // the header may go on in the next read
            int next = mBuffer.indexOf(kHeader, 1);
            if (next < 0)
                next = mBuffer.endsWith(kHeader[0]) ? mBuffer.size() - 1 : mBuffer.size();
            mViolations << QStringLiteral("%1 stray byte(s) before a packet header").arg(next);
            mBuffer.remove(0, next);
            continue;
        }
        if (mBuffer.size() < 3)
            return;
        const int mode = int(quint8(mBuffer[2]));
        if (mode > kHighestMode) {
            mViolations << QStringLiteral("packet of unknown mode %1").arg(mode);
            mBuffer.remove(0, 2); // its length is unknown: look for the next header
            continue;
        }
        const int length = mode == kRainbowMode ? kRainbowPacketBytes : kColourPacketBytes;
        if (mBuffer.size() < length)
            return;
        decode(mBuffer.left(length));
        mBuffer.remove(0, length);
    }
}

void SegLedEmulator::decode(const QByteArray& bytes)
{
    Packet packet;
    packet.bytes = bytes;
    packet.mode = int(quint8(bytes[2]));
    packet.colourCount = bytes.size() == kRainbowPacketBytes ? 4 : 1;
    for (int i = 0; i < packet.colourCount; ++i) {
        const int at = 3 + 3 * i;
        packet.colours[size_t(i)] = Colour{colourByte(bytes, at), colourByte(bytes, at + 1),
                                          colourByte(bytes, at + 2)};
    }
    packet.temperature = colourByte(bytes, bytes.size() - 2) ^ 2;
    packet.usage = colourByte(bytes, bytes.size() - 1) ^ 2;
    packet.receivedAt = std::chrono::steady_clock::now();
    mPackets.push_back(std::move(packet));
}

int SegLedEmulator::pendingBytes() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mBuffer.size();
}

std::vector<SegLedEmulator::Packet> SegLedEmulator::packets() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mPackets;
}

int SegLedEmulator::packetCount() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return int(mPackets.size());
}

QStringList SegLedEmulator::violations() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mViolations;
}

void SegLedEmulator::clearPackets()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mPackets.clear();
}

bool SegLedEmulator::waitForPackets(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mMutex);
    return mChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return int(mPackets.size()) >= count; });
}

bool SegLedEmulator::waitForPacket(const std::function<bool(const Packet&)>& test, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mMutex);
    size_t checked = 0;
    return mChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (; checked < mPackets.size(); ++checked) {
            if (test(mPackets[checked]))
                return true;
        }
        return false;
    });
}
