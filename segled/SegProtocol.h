#pragma once

#include "SegEffectTypes.h"

#include <QByteArray>

// The bytes of the segment-LED packets. No length field, no checksum; every byte is the
// low byte of its value.
//   8 bytes:  5A A5, mode, red, green, blue, temperature XOR 2, usage XOR 2
//   17 bytes: 5A A5, mode, four times red, green, blue, temperature XOR 2, usage XOR 2
// The 17-byte form carries the four rainbow slots; every other mode uses the 8-byte form.
// Pure functions, callable from any thread.
class SegProtocol
{
public:
    static constexpr int kColourPacketBytes = 8;
    static constexpr int kRainbowPacketBytes = 17;
    static constexpr int kValueMask = 2; // XORed into temperature and usage

    static QByteArray colourPacket(int type, const SegRgb& colour, int temperature, int usage);
    static QByteArray rainbowPacket(int type, const std::array<SegRgb, 4>& slots, int temperature,
                                    int usage);
    // The packet for one effect output: the 17-byte form for four colours.
    static QByteArray packetFor(const SegEffectOutput& output, int temperature, int usage);

private:
    static void appendHeader(QByteArray& packet, int type);
    static void appendColour(QByteArray& packet, const SegRgb& colour);
    static void appendValues(QByteArray& packet, int temperature, int usage);
};
