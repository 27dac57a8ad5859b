/*
 * Plays a serial panel for a host program under test: bytes from the line are cut into packets,
 * recorded, checked against the protocol and answered. consume() passes them through the stream
 * reader to handle(), which sorts packets into upgrades, frames and one-byte commands; idle time
 * and line drops come in by callbacks of their own. The pass and upgrade state belongs to the
 * reader thread, while packets, statistics, recent frames and violations are shared under mMutex.
 * Waiting accessors sleep on mChanged and test their condition again when it is notified.
 */
#include "PanelEmulator.h"

#include <QtEndian>

#include <chrono>

namespace {

// Passed to the line along with onIdle(), so a short first upgrade pack is accepted after about
// this many milliseconds of silence.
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

// 0x81 and 0x86 have two meanings: with a length of 1 they are one-byte commands of a pass, with a
// greater one they open an upgrade. handle() asks here first, so a long 0x81 gets an
// acknowledgement and not the version text.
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

// mOptions is declared before mLine, so the moved-in options are in place when the line's settings
// are taken from them.
PanelEmulator::PanelEmulator(Options options)
    : mOptions(std::move(options))
    , mLine({mOptions.name, mOptions.portsDir, mOptions.vendorId, mOptions.productId})
{
}

PanelEmulator::~PanelEmulator()
{
    // The reader state, the mutex and the records are declared after mLine and so are destroyed
    // before it. Unplugging here happens while everything the line's callbacks use still exists.
    unplug();
}

void PanelEmulator::setFrameCallback(std::function<void(const DecodedFrame&)> callback)
{
    mFrameCallback = std::move(callback);
}

bool PanelEmulator::start()
{
    mLine.setLineDropHandler([this] { onLineDrop(); });
    return mLine.start([this](const QByteArray& bytes) { consume(bytes); }, [this] { onIdle(); }, kIdleFlushMs);
}

void PanelEmulator::unplug()
{
    mLine.unplug();
}

void PanelEmulator::consume(const QByteArray& bytes)
{
    mReader.feed(bytes);
    for (const QString& violation : mReader.takeViolations())
        addViolation(violation);
    for (const HostPacket& packet : mReader.takePackets())
        handle(packet);
    {
        // Counted once the bytes are handled: a wait for them sees what they did.
        std::lock_guard<std::mutex> lock(mMutex);
        mStats.bytesRead += bytes.size();
    }
    mChanged.notify_all();
}

void PanelEmulator::onIdle()
{
    // The line is quiet: a short first upgrade pack is complete.
    mReader.flushShortUpgradePacket();
    // No new bytes: this only sends the packet just accepted, if there is one, down the usual
    // path.
    consume(QByteArray());
}

void PanelEmulator::onLineDrop()
{
    // Asked before the drop below, which would empty the buffer and hide that the program left
    // inside a packet.
    const bool insidePacket = mReader.hasPartialPacket();
    if (!mOptions.holdPartPacketOverLineDrop)
        mReader.dropPartialPacket();
    // The next program begins a pass of its own.
    mLastPassRank = -1;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        ++mStats.lineDrops;
        if (insidePacket)
            ++mStats.lineDropsInsidePacket;
    }
    mChanged.notify_all();
}

void PanelEmulator::handle(const HostPacket& packet)
{
    if (packet.reserved != 0)
        addViolation(QStringLiteral("command %1 has byte 3 = %2").arg(hex(packet.command)).arg(packet.reserved));
    {
        std::lock_guard<std::mutex> lock(mMutex);
        HostPacket stored = packet;
        // Only the recorded copy loses its payload; handleFrame() still decodes the full packet.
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
            // Has to come before the lock: a violation found there takes mMutex, which is not
            // recursive. It also means that a 0x91 is judged by the expansion mode in force before
            // it.
            checkPassOrder(packet.command);
            std::lock_guard<std::mutex> lock(mMutex);
            switch (packet.command) {
            case 0x80: mStats.brightness = value; break;
            case 0x81: ++mStats.infoRequests; break;
            case 0x91:
                mStats.expansionMode = value;
                mExpansionSet = value != 0;
                break;
            case 0x90: ++mStats.searches; break;
            default: break;
            }
        }
        if (packet.command == 0x90) {
            if (packet.payload != QByteArray(1, '\x01'))
                addViolation(QStringLiteral("search packet payload is not 01"));
            // The length is given because the text holds zero bytes. Width and height follow as
            // big-endian 16-bit numbers, so 480x320 adds 01 E0 01 40 and the reply has 12 bytes,
            // or 13 with the expansion byte.
            QByteArray answer("\x5A\xA5\x00\x90\x00\x00\x00\x00", 8);
            uchar size[4];
            qToBigEndian<quint16>(quint16(mOptions.size.width()), size);
            qToBigEndian<quint16>(quint16(mOptions.size.height()), size + 2);
            answer.append(reinterpret_cast<const char*>(size), 4);
            if (mOptions.expansionByte)
                answer.append(char(*mOptions.expansionByte));
            // Runs without mMutex, so other threads can use the accessors while this callback
            // holds the reply back.
            if (mOptions.beforeSearchReply)
                mOptions.beforeSearchReply();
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

// Within a pass ranks must rise. After 0x91 (rank 3) a 0x80 (rank 0) is a violation, and the last
// rank becomes 0, so a following 0x81 is in order again.
void PanelEmulator::checkPassOrder(quint8 command)
{
    const int rank = passRank(command);
    if (rank < 0)
        return;
    // In expansion-screen mode a pass carries commands only, so a new pass can begin
    // without a frame packet ending the last one.
    const bool framelessPasses = mOptions.expansionByte.value_or(0) != 0 || mExpansionSet;
    // A rank that does not rise is taken as the start of a new pass, so this mode reports no order
    // violations.
    if (framelessPasses && rank <= mLastPassRank)
        mLastPassRank = -1;
    if (rank <= mLastPassRank)
        addViolation(QStringLiteral("command %1 out of order or repeated within one pass").arg(hex(command)));
    mLastPassRank = rank;
}

void PanelEmulator::handleUpgrade(const HostPacket& packet)
{
    // Folds the second command family onto the first: 0x86 to 0x89 become 0x81 to 0x84, so 0x88 is
    // a middle packet just like 0x83.
    const quint8 step = packet.command >= 0x86 ? quint8(packet.command - 5) : packet.command;
    if (step == 0x81 || step == 0x82) {
        mUpgrading = true;
    } else if (!mUpgrading) {
        addViolation(QStringLiteral("upgrade packet %1 without a first packet").arg(hex(packet.command)));
    }
    if (step != 0x84 && step != 0x81 && step != 0x82 && packet.payload.size() != int(packet.lengthField))
        addViolation(QStringLiteral("middle upgrade packet shorter than its length field"));
    // The last packet ends a file; so does a first packet that carries less than a pack,
    // which is all a file of one pack gets.
    const bool shortFirst = (step == 0x81 || step == 0x82) && packet.payload.size() < int(packet.lengthField);
    // A first pack of 100 bytes that announces 4088 ends the upgrade at once. One that carries all
    // it announces leaves it open until a last packet comes.
    if (step == 0x84 || shortFirst)
        mUpgrading = false;
    if (mOptions.answerUpgrades)
        reply(QByteArray("\x5A\xA5\x00\x8F", 4) + char(mOptions.ackByte));
}

void PanelEmulator::handleFrame(const HostPacket& packet)
{
    // An empty frame packet ends the pass too, since this precedes the payload check.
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
        // Zero-based number among the frames with a payload: with three packets counted, one of
        // them empty, this is 3 - 1 - 1 = 1. A frame that fails to decode keeps its number, so
        // later indexes do not shift.
        index = mStats.framePackets - mStats.emptyFrames - 1;
    }
    if (mOptions.codec == FrameCodec::Opaque)
        return;

    // Decoding runs without mMutex, so the accessors need not wait for it.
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
    // A wrong size is reported, but the picture is still delivered, counted and kept.
    if (decoded->image.size() != expectedFrameSize()) {
        addViolation(QStringLiteral("frame %1 is %2x%3, expected %4x%5")
                         .arg(index).arg(decoded->image.width()).arg(decoded->image.height())
                         .arg(expectedFrameSize().width()).arg(expectedFrameSize().height()));
    }
    // Called without the lock, so the callback may use the accessors. It runs before the frame is
    // counted, so when waitForFrames() sees the frame the callback has returned.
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
    // Drops the oldest pictures first: with four kept, the fifth pushes out the first.
    while (int(mRecent.size()) > mOptions.keptImages)
        mRecent.pop_front();
}

QSize PanelEmulator::expectedFrameSize() const
{
    // A default QSize is -1x-1 and not valid, so an unset transfer size falls back to the reported
    // one.
    return mOptions.transferSize.isValid() ? mOptions.transferSize : mOptions.size;
}

void PanelEmulator::reply(const QByteArray& bytes)
{
    if (!mLine.write(bytes))
        addViolation(QStringLiteral("cannot write a reply"));
}

// Takes mMutex itself, so callers must not hold it.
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

// Returns at once if the count is already reached, and false if it is still short at the timeout.
// For Opaque the count includes empty frame packets.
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

// Searches the whole record, so a packet that came before the call also satisfies it.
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

bool PanelEmulator::waitUntil(const std::function<bool(const Stats&)>& condition, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mMutex);
    // The condition must use only the statistics it is given: calling an accessor from it would
    // lock mMutex a second time.
    return mChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return condition(mStats); });
}
