/*
 * Records what a host sends to an emulated LED display, without answering it. The line hands each
 * read to consume(), which appends it to mBuffer; frame() then cuts off complete packets and
 * decode() turns them into Packet records. Buffer, packets and violations share mMutex, and
 * mChanged wakes the waiting methods after each read.
 */
#include "SegLedEmulator.h"

#include <cstring>

namespace {

constexpr char kHeader[] = "\x5A\xA5";

int colourByte(const QByteArray& bytes, int index)
{
    return int(quint8(bytes[index]));
}

} // namespace

SegLedEmulator::SegLedEmulator() : SegLedEmulator(Options()) {}

SegLedEmulator::SegLedEmulator(Options options)
    : mOptions(std::move(options))
    , mLine({mOptions.name, mOptions.portsDir, mOptions.vendorId, mOptions.productId})
{
}

SegLedEmulator::~SegLedEmulator()
{
    unplug();
}

bool SegLedEmulator::start()
{
    return mLine.start([this](const QByteArray& bytes) { consume(bytes); });
}

void SegLedEmulator::unplug()
{
    mLine.unplug();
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
            // A lone 5A may be the first half of a header, so it is not yet called stray.
            if (mBuffer.size() == 1 && mBuffer[0] == kHeader[0])
                return; // the header may go on in the next read
            int next = mBuffer.indexOf(kHeader, 1);
            // Without a further header all bytes are stray, except a final 5A that may begin one:
            // of 11 22 5A two bytes go and the 5A stays.
            if (next < 0)
                next = mBuffer.endsWith(kHeader[0]) ? mBuffer.size() - 1 : mBuffer.size();
            mViolations << QStringLiteral("%1 stray byte(s) before a packet header").arg(next);
            mBuffer.remove(0, next);
            continue;
        }
        if (mBuffer.size() < 3)
            return;
        const int mode = int(quint8(mBuffer[2]));
        // Has to be checked before the length is chosen, since any mode but the rainbow one would
        // get the colour packet's length.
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
        // Colours follow the two header bytes and the mode, three bytes each: the second one (i =
        // 1) starts at byte 6.
        const int at = 3 + 3 * i;
        packet.colours[size_t(i)] = Colour{colourByte(bytes, at), colourByte(bytes, at + 1),
                                          colourByte(bytes, at + 2)};
    }
    // The last two bytes arrive XORed with 2, and the same XOR undoes it: a byte of 48 means 50.
    packet.temperature = colourByte(bytes, bytes.size() - 2) ^ 2;
    packet.usage = colourByte(bytes, bytes.size() - 1) ^ 2;
    packet.receivedAt = std::chrono::steady_clock::now();
    mPackets.push_back(std::move(packet));
}

// Bytes of a packet that is not complete yet.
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

// Packets recorded before the call are tested as well. The test runs with mMutex held, so it must
// not call the emulator's accessors.
bool SegLedEmulator::waitForPacket(const std::function<bool(const Packet&)>& test, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mMutex);
    // Lives outside the predicate, so each wake-up goes on after the packets that have already
    // failed the test.
    size_t checked = 0;
    return mChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (; checked < mPackets.size(); ++checked) {
            if (test(mPackets[checked]))
                return true;
        }
        return false;
    });
}
