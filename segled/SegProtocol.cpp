/*
 * Builds the byte packets for the segment LEDs. packetFor picks the form by the number of colours,
 * and both builders append the same parts in wire order: header, colour or colours, then the two
 * masked values.
 */
#include "SegProtocol.h"

namespace {

char lowByte(int value)
{
    // Masking as unsigned keeps the low eight bits of a value of either sign: 300 goes out as 44
    // and -1 as 255.
    return char(quint8(unsigned(value) & 0xFFu));
}

} // namespace

QByteArray SegProtocol::colourPacket(int type, const SegRgb& colour, int temperature, int usage)
{
    QByteArray packet;
    packet.reserve(kColourPacketBytes);
    appendHeader(packet, type);
    appendColour(packet, colour);
    appendValues(packet, temperature, usage);
    return packet;
}

QByteArray SegProtocol::rainbowPacket(int type, const std::array<SegRgb, 4>& slots, int temperature,
                                      int usage)
{
    QByteArray packet;
    packet.reserve(kRainbowPacketBytes);
    appendHeader(packet, type);
    for (const SegRgb& colour : slots)
        appendColour(packet, colour);
    appendValues(packet, temperature, usage);
    return packet;
}

QByteArray SegProtocol::packetFor(const SegEffectOutput& output, int temperature, int usage)
{
    if (output.colourCount == 4)
        return rainbowPacket(output.type, output.colours, temperature, usage);
    // A count other than 4 ends here, and just the first colour is sent.
    return colourPacket(output.type, output.colours[0], temperature, usage);
}

void SegProtocol::appendHeader(QByteArray& packet, int type)
{
    packet.append(char(0x5A));
    packet.append(char(0xA5));
    packet.append(lowByte(type));
}

void SegProtocol::appendColour(QByteArray& packet, const SegRgb& colour)
{
    packet.append(lowByte(colour.red));
    packet.append(lowByte(colour.green));
    packet.append(lowByte(colour.blue));
}

void SegProtocol::appendValues(QByteArray& packet, int temperature, int usage)
{
    // The mask flips bit 1: 45 goes out as 47, and the same XOR turns 47 back into 45.
    packet.append(lowByte(temperature ^ kValueMask));
    packet.append(lowByte(usage ^ kValueMask));
}
