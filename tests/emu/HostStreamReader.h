#pragma once

#include "HostPacket.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The panel's side of the serial stream: collects the bytes of any number of reads and
// cuts them into packets. Bytes that cannot start a packet are a protocol violation.
// Not thread-safe; the emulator's reader thread owns it.
class HostStreamReader
{
public:
    // Payloads larger than this are refused as a violation (a frame of 1920x1920 raw
    // pixels is far below it).
    static constexpr uint32_t kMaxPayloadBytes = 32u * 1024u * 1024u;

    void feed(const QByteArray& bytes);
    // Packets complete so far, in order; taking them empties the list.
    std::vector<HostPacket> takePackets();
    // A first upgrade packet may announce a whole pack and carry less (a file shorter than
    // one pack). When the line has gone quiet, accept what is there as that packet.
    void flushShortUpgradePacket();
    bool hasPartialPacket() const { return !mBuffer.isEmpty(); }
    // Forgets the bytes of a packet not yet complete.
    void dropPartialPacket() { mBuffer.clear(); }
    QStringList takeViolations();

private:
    void parse();

    QByteArray mBuffer;
    std::vector<HostPacket> mPackets;
    QStringList mViolations;
};
