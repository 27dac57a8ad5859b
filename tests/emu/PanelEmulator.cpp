#include "PanelEmulator.h"

#include "EmulatedPorts.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace {

constexpr int kIdleFlushMs = 100;

// Order of the commands inside one pass of the host; the frame packet ends a pass.
int passRank(quint8 command)
{
    switch (command) {
    case 0x80: return 0;
    case 0x81: return 1;
    case 0x86: return 2;
    case 0x91: return 3;
    default: return -1;
    }
}

bool isUpgradeCommand(const HostPacket& packet)
{
    switch (packet.command) {
    case 0x82: case 0x83: case 0x84: case 0x87: case 0x88: case 0x89:
        return true;
    case 0x81: case 0x86:
        return packet.lengthField > 1;
    default:
        return false;
    }
}

QString hex(quint8 value)
{
    return QStringLiteral("0x%1").arg(value, 2, 16, QLatin1Char('0'));
}

} // namespace

PanelEmulator::PanelEmulator(Options options) : mOptions(std::move(options))
{
    if (mOptions.portsDir.isEmpty())
        mOptions.portsDir = EmulatedPorts::folder();
}

PanelEmulator::~PanelEmulator()
{
    unplug();
    if (mSlaveFd >= 0)
        ::close(mSlaveFd);
    for (int fd : mWakeFds) {
        if (fd >= 0)
            ::close(fd);
    }
}

void PanelEmulator::setFrameCallback(std::function<void(const DecodedFrame&)> callback)
{
    mFrameCallback = std::move(callback);
}

bool PanelEmulator::start()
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

void PanelEmulator::unplug()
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

bool PanelEmulator::writePortFile()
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

void PanelEmulator::removePortFile()
{
    if (!mPortFile.isEmpty()) {
        QFile::remove(mPortFile);
        mPortFile.clear();
    }
}

void PanelEmulator::run()
{
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (;;) {
        pollfd fds[2] = {{mMasterFd, POLLIN, 0}, {mWakeFds[0], POLLIN, 0}};
        const int ready = ::poll(fds, 2, kIdleFlushMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0 || (fds[1].revents & POLLIN))
            return;
        if (ready == 0) {
            // The line is quiet: a short first upgrade pack is complete.
            mReader.flushShortUpgradePacket();
        } else if (fds[0].revents & POLLIN) {
            const ssize_t got = ::read(mMasterFd, chunk.data(), size_t(chunk.size()));
            if (got > 0)
                mReader.feed(QByteArray(chunk.constData(), int(got)));
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            // Our own slave descriptor keeps the line up; this only happens on teardown.
            return;
        }
        for (const QString& violation : mReader.takeViolations())
            addViolation(violation);
        for (const HostPacket& packet : mReader.takePackets())
            handle(packet);
    }
}

void PanelEmulator::handle(const HostPacket& packet)
{
    if (packet.reserved != 0)
        addViolation(QStringLiteral("command %1 has byte 3 = %2").arg(hex(packet.command)).arg(packet.reserved));
    {
        std::lock_guard<std::mutex> lock(mMutex);
        HostPacket stored = packet;
        if (packet.command == 0x85 && !mOptions.keepFramePayloads)
            stored.payload.clear();
        mPackets.push_back(std::move(stored));
    }
    if (isUpgradeCommand(packet)) {
        handleUpgrade(packet);
    } else if (packet.command == 0x85) {
        handleFrame(packet);
    } else if (passRank(packet.command) >= 0 || packet.command == 0x90) {
        if (packet.lengthField != 1 || packet.payload.size() != 1) {
            addViolation(QStringLiteral("command %1 with length %2").arg(hex(packet.command)).arg(packet.lengthField));
        } else {
            const quint8 value = quint8(packet.payload[0]);
            checkPassOrder(packet.command);
            std::lock_guard<std::mutex> lock(mMutex);
            switch (packet.command) {
            case 0x80: mStats.brightness = value; break;
            case 0x81: ++mStats.infoRequests; break;
            case 0x91: mStats.expansionMode = value; break;
            case 0x90: ++mStats.searches; break;
            default: break;
            }
        }
        if (packet.command == 0x90) {
            if (packet.payload != QByteArray(1, '\x01'))
                addViolation(QStringLiteral("search packet payload is not 01"));
            QByteArray answer("\x5A\xA5\x00\x90\x00\x00\x00\x00", 8);
            uchar size[4];
            qToBigEndian<quint16>(quint16(mOptions.size.width()), size);
            qToBigEndian<quint16>(quint16(mOptions.size.height()), size + 2);
            answer.append(reinterpret_cast<const char*>(size), 4);
            if (mOptions.expansionByte)
                answer.append(char(*mOptions.expansionByte));
            mSearchAnswered = true;
            reply(answer);
        } else if (packet.command == 0x81) {
            reply(QByteArray("\x5A\xA5\x00\x81\x00", 5) + mOptions.versionText);
        }
    } else {
        addViolation(QStringLiteral("unknown command %1").arg(hex(packet.command)));
    }
    mChanged.notify_all();
}

void PanelEmulator::checkPassOrder(quint8 command)
{
    const int rank = passRank(command);
    if (rank < 0)
        return;
    if (rank <= mLastPassRank)
        addViolation(QStringLiteral("command %1 out of order or repeated within one pass").arg(hex(command)));
    mLastPassRank = rank;
}

void PanelEmulator::handleUpgrade(const HostPacket& packet)
{
    const quint8 step = packet.command >= 0x86 ? quint8(packet.command - 5) : packet.command;
    if (step == 0x81 || step == 0x82) {
        mUpgrading = true;
    } else if (!mUpgrading) {
        addViolation(QStringLiteral("upgrade packet %1 without a first packet").arg(hex(packet.command)));
    }
    if (step != 0x84 && step != 0x81 && step != 0x82 && packet.payload.size() != int(packet.lengthField))
        addViolation(QStringLiteral("middle upgrade packet shorter than its length field"));
    if (step == 0x84)
        mUpgrading = false;
    if (mOptions.answerUpgrades)
        reply(QByteArray("\x5A\xA5\x00\x8F", 4) + char(mOptions.ackByte));
}

void PanelEmulator::handleFrame(const HostPacket& packet)
{
    mLastPassRank = -1;
    if (!mSearchAnswered)
        addViolation(QStringLiteral("frame packet before the search was answered"));
    if (mOptions.expansionByte.value_or(0) != 0)
        addViolation(QStringLiteral("frame packet while the panel reports expansion mode"));
    if (mUpgrading)
        addViolation(QStringLiteral("frame packet during an upgrade"));
    int index = 0;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        ++mStats.framePackets;
        if (packet.payload.isEmpty()) {
            ++mStats.emptyFrames;
            return;
        }
        index = mStats.framePackets - mStats.emptyFrames - 1;
    }
    if (mOptions.codec == FrameCodec::Opaque)
        return;

    std::optional<DecodedFrame> decoded;
    if (mOptions.codec == FrameCodec::H264) {
        decoded = mH264.decode(packet.payload);
        if (!decoded)
            addViolation(QStringLiteral("H.264 frame %1 did not decode: %2").arg(index).arg(mH264.error()));
    } else {
        QImage image = mJpeg.decode(packet.payload);
        if (image.isNull())
            addViolation(QStringLiteral("JPEG frame %1 did not decode: %2").arg(index).arg(mJpeg.error()));
        else
            decoded = DecodedFrame{index, std::move(image), false, false, false};
    }
    if (!decoded)
        return;
    decoded->index = index;
    if (decoded->image.size() != expectedFrameSize()) {
        addViolation(QStringLiteral("frame %1 is %2x%3, expected %4x%5")
                         .arg(index).arg(decoded->image.width()).arg(decoded->image.height())
                         .arg(expectedFrameSize().width()).arg(expectedFrameSize().height()));
    }
    if (mFrameCallback)
        mFrameCallback(*decoded);
    std::lock_guard<std::mutex> lock(mMutex);
    ++mStats.decodedFrames;
    if (decoded->idr) {
        ++mStats.idrFrames;
        mStats.idrIndexes.push_back(index);
    }
    if (decoded->hasSps)
        ++mStats.framesWithParameterSets;
    if (decoded->bSlice)
        ++mStats.bPictures;
    mRecent.push_back(std::move(*decoded));
    while (int(mRecent.size()) > mOptions.keptImages)
        mRecent.pop_front();
}

QSize PanelEmulator::expectedFrameSize() const
{
    return mOptions.transferSize.isValid() ? mOptions.transferSize : mOptions.size;
}

void PanelEmulator::reply(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(mMasterFd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            addViolation(QStringLiteral("cannot write a reply"));
            return;
        }
        data += written;
        left -= written;
    }
}

void PanelEmulator::addViolation(const QString& text)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mViolations << text;
}

std::vector<HostPacket> PanelEmulator::packets() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mPackets;
}

std::vector<quint8> PanelEmulator::commands() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    std::vector<quint8> commands;
    commands.reserve(mPackets.size());
    for (const HostPacket& packet : mPackets)
        commands.push_back(packet.command);
    return commands;
}

PanelEmulator::Stats PanelEmulator::stats() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mStats;
}

std::deque<DecodedFrame> PanelEmulator::recentFrames() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mRecent;
}

QStringList PanelEmulator::violations() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mViolations;
}

bool PanelEmulator::waitForFrames(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mMutex);
    return mChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        const int got = mOptions.codec == FrameCodec::Opaque ? mStats.framePackets : mStats.decodedFrames;
        return got >= count;
    });
}

bool PanelEmulator::waitForPackets(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mMutex);
    return mChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return int(mPackets.size()) >= count; });
}

bool PanelEmulator::waitForCommand(quint8 command, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mMutex);
    return mChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (const HostPacket& packet : mPackets) {
            if (packet.command == command)
                return true;
        }
        return false;
    });
}
