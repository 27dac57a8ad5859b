/*
 * Converts a timing row to and from its 22-byte form by fixed offsets, one byte at a time, so
 * neither the host's byte order nor struct padding matters. fromBytes and toBytes must keep the
 * same offsets, or a row would not survive a round trip.
 */
#include "TimingRow.h"

namespace vexa {

namespace {

uint16_t readU16(const uint8_t* bytes, std::size_t offset)
{
    // Low byte first: 0x80 then 0x07 gives 0x0780, which is 1920.
    return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

void writeU16(std::array<uint8_t, TimingRow::kBytes>& bytes, std::size_t offset, uint16_t value)
{
    bytes[offset] = static_cast<uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

} // namespace

TimingRow TimingRow::fromBytes(const uint8_t* bytes)
{
    TimingRow t;
    // Two single bytes and ten 16-bit fields fill the 22 bytes, with the last field at offsets 20
    // and 21.
    t.code = bytes[0];
    t.flags = bytes[1];
    t.htotal = readU16(bytes, 2);
    t.vtotal = readU16(bytes, 4);
    t.width = readU16(bytes, 6);
    t.height = readU16(bytes, 8);
    t.clock10kHz = readU16(bytes, 10);
    t.refreshCentiHz = readU16(bytes, 12);
    t.hStart = readU16(bytes, 14);
    t.vStart = readU16(bytes, 16);
    t.hSync = readU16(bytes, 18);
    t.vSync = readU16(bytes, 20);
    return t;
}

std::array<uint8_t, TimingRow::kBytes> TimingRow::toBytes() const
{
    std::array<uint8_t, kBytes> bytes{};
    bytes[0] = code;
    bytes[1] = flags;
    writeU16(bytes, 2, htotal);
    writeU16(bytes, 4, vtotal);
    writeU16(bytes, 6, width);
    writeU16(bytes, 8, height);
    writeU16(bytes, 10, clock10kHz);
    writeU16(bytes, 12, refreshCentiHz);
    writeU16(bytes, 14, hStart);
    writeU16(bytes, 16, vStart);
    writeU16(bytes, 18, hSync);
    writeU16(bytes, 20, vSync);
    return bytes;
}

} // namespace vexa
