/*
 * Cuts the host's byte stream into packets, however the bytes were split between reads. feed()
 * appends to a buffer and parses every complete packet out of it, leaving an unfinished one for
 * the next call. Bytes that fit no packet become violation texts instead of stopping the parser,
 * and the take methods hand over what has gathered and leave the lists empty.
 */
#include "HostStreamReader.h"

#include <QtEndian>

namespace {

constexpr int kHeaderBytes = 8;

bool isFirstUpgradeCommand(uint8_t command, uint32_t length)
{
    // 0x81/0x86 are also one-byte commands; a first pack is never one byte long.
    const bool firstPack = command == 0x81 || command == 0x82 || command == 0x86 || command == 0x87;
    return firstPack && length > 1;
}

} // namespace

void HostStreamReader::feed(const QByteArray& bytes)
{
    mBuffer.append(bytes);
    parse();
}

void HostStreamReader::parse()
{
    while (mBuffer.size() >= 2) {
        if (static_cast<uint8_t>(mBuffer[0]) != 0x5A || static_cast<uint8_t>(mBuffer[1]) != 0xA5) {
            // The search starts at 1 because no marker stands at 0. For 00 01 5A A5 it finds 2, so
            // two bytes are skipped and reported.
            const int next = mBuffer.indexOf(QByteArray("\x5A\xA5", 2), 1);
            const int skipped = next < 0 ? mBuffer.size() : next;
            mViolations << QStringLiteral("%1 stray bytes outside a packet").arg(skipped);
            mBuffer.remove(0, skipped);
            continue;
        }
        if (mBuffer.size() < kHeaderBytes)
            return;
        const auto* header = reinterpret_cast<const uchar*>(mBuffer.constData());
        HostPacket packet;
        packet.command = header[2];
        packet.reserved = header[3];
        packet.lengthField = qFromLittleEndian<quint32>(header + 4);
        // Checked before waiting for the payload, or a corrupt length would stall the stream. Only
        // the marker is dropped, so a real packet inside the supposed payload can still be found.
        if (packet.lengthField > kMaxPayloadBytes) {
            mViolations << QStringLiteral("command 0x%1 announces %2 payload bytes")
                               .arg(packet.command, 2, 16, QLatin1Char('0')).arg(packet.lengthField);
            mBuffer.remove(0, 2);
            continue;
        }
        // Summed in 64 bits, so the header size cannot overflow the 32-bit length.
        const qint64 total = kHeaderBytes + qint64(packet.lengthField);
        if (mBuffer.size() < total)
            return;
        packet.payload = mBuffer.mid(kHeaderBytes, int(packet.lengthField));
        mBuffer.remove(0, int(total));
        mPackets.push_back(std::move(packet));
    }
}

// parse() waits for the full announced length, which a short first pack never reaches. With 4096
// announced and 100 bytes there, this makes a packet of 100 bytes whose lengthField still says
// 4096. Call it only once the host has finished the pack, since later bytes are parsed as a new
// packet.
void HostStreamReader::flushShortUpgradePacket()
{
    if (mBuffer.size() < kHeaderBytes)
        return;
    // parse() leaves a buffer this long only with the marker at its front, so the header can be
    // read without checking again.
    const auto* header = reinterpret_cast<const uchar*>(mBuffer.constData());
    const uint32_t length = qFromLittleEndian<quint32>(header + 4);
    if (!isFirstUpgradeCommand(header[2], length))
        return;
    HostPacket packet;
    packet.command = header[2];
    packet.reserved = header[3];
    packet.lengthField = length;
    packet.payload = mBuffer.mid(kHeaderBytes);
    mBuffer.clear();
    mPackets.push_back(std::move(packet));
}

std::vector<HostPacket> HostStreamReader::takePackets()
{
    std::vector<HostPacket> packets;
    packets.swap(mPackets);
    return packets;
}

QStringList HostStreamReader::takeViolations()
{
    QStringList violations;
    violations.swap(mViolations);
    return violations;
}
