/*
 * Reads and writes single EDID blocks in place through raw pointers, so the caller must supply all
 * the bytes a function covers. The header and checksum functions work on a whole block, while the
 * descriptor functions expect a pointer to the first byte of a descriptor. timingToDescriptor
 * packs a timing row into the layout that descriptorWidth and descriptorHeight read back.
 */
#include "EdidBlock.h"

#include <cstdio>

namespace vexa {

namespace EdidBlock {

bool hasHeader(const uint8_t* block)
{
    static const uint8_t header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    for (int i = 0; i < 8; ++i) {
        if (block[i] != header[i])
            return false;
    }
    return true;
}

bool checksumValid(const uint8_t* block)
{
    unsigned sum = 0;
    for (int i = 0; i < kBlockBytes; ++i)
        sum += block[i];
    return (sum & 0xFF) == 0;
}

// Run this after the last change to bytes 0 to 126. A sum ending in 0x34 stores 0xCC; the outer
// mask turns 256 into 0 when the sum is already a multiple of 256.
void writeChecksum(uint8_t* block)
{
    unsigned sum = 0;
    for (int i = 0; i < kChecksum; ++i)
        sum += block[i];
    block[kChecksum] = static_cast<uint8_t>((256 - (sum & 0xFF)) & 0xFF);
}

Descriptor timingToDescriptor(const TimingRow& t, ImageSizeMm imageSize)
{
    const int hBlank = t.htotal - t.width;
    const int vBlank = t.vtotal - t.height;
    // The start value is counted from the beginning of sync to the active area, so the rest of the
    // blanking is the front porch: total 2200, width 1920 and start 192 give blanking 280 and
    // porch 88.
    const int hFront = hBlank - t.hStart;
    const int vFront = vBlank - t.vStart;
    Descriptor d{};
    d[0] = static_cast<uint8_t>(t.clock10kHz & 0xFF);
    d[1] = static_cast<uint8_t>(t.clock10kHz >> 8);
    d[2] = static_cast<uint8_t>(t.width & 0xFF);
    d[3] = static_cast<uint8_t>(hBlank & 0xFF);
    // High nibbles share a byte: width 1920 (0x780) and blanking 280 (0x118) give 0x80, 0x18 and
    // 0x71.
    d[4] = static_cast<uint8_t>(((t.width >> 8) & 0x0F) << 4 | ((hBlank >> 8) & 0x0F));
    d[5] = static_cast<uint8_t>(t.height & 0xFF);
    d[6] = static_cast<uint8_t>(vBlank & 0xFF);
    d[7] = static_cast<uint8_t>(((t.height >> 8) & 0x0F) << 4 | ((vBlank >> 8) & 0x0F));
    d[8] = static_cast<uint8_t>(hFront & 0xFF);
    d[9] = static_cast<uint8_t>(t.hSync & 0xFF);
    d[10] = static_cast<uint8_t>((vFront & 0x0F) << 4 | (t.vSync & 0x0F));
    d[11] = static_cast<uint8_t>(((hFront >> 8) & 0x03) << 6 | ((t.hSync >> 8) & 0x03) << 4
                                 | ((vFront >> 4) & 0x03) << 2 | ((t.vSync >> 4) & 0x03));
    d[12] = static_cast<uint8_t>(imageSize.width & 0xFF);
    d[13] = static_cast<uint8_t>(imageSize.height & 0xFF);
    d[14] = static_cast<uint8_t>(((imageSize.width >> 8) & 0x0F) << 4 | ((imageSize.height >> 8) & 0x0F));
    d[15] = 0;
    d[16] = 0;
    // The polarity flags are merged unshifted, so their values must match the bit positions of the
    // descriptor's sync byte.
    uint8_t syncs = 0x18 | (t.flags & (TimingRow::kHSyncPositive | TimingRow::kVSyncPositive));
    if (!(t.flags & TimingRow::kProgressive))
        syncs |= 0x80;
    d[17] = syncs;
    return d;
}

int descriptorWidth(const uint8_t* d)
{
    return d[2] + (d[4] >> 4) * 256;
}

int descriptorHeight(const uint8_t* d)
{
    return d[5] + (d[7] >> 4) * 256;
}

bool isDetailedTiming(const uint8_t* d)
{
    // A zero pixel clock marks a descriptor that holds something other than a timing, such as a
    // name.
    return d[0] != 0 || d[1] != 0;
}

std::array<std::array<char, 64>, 8> dumpLines(const uint8_t* block)
{
    std::array<std::array<char, 64>, 8> lines{};
    for (int line = 0; line < 8; ++line) {
        char* out = lines[static_cast<std::size_t>(line)].data();
        // A line takes 5 + 16 * 3 = 53 characters, which leaves room for the terminator in 64.
        int pos = std::snprintf(out, 64, "%04x ", line * 16);
        for (int i = 0; i < 16; ++i) {
            const char separator = i == 7 ? '-' : ' ';
            pos += std::snprintf(out + pos, static_cast<std::size_t>(64 - pos), "%02x%c",
                                 block[line * 16 + i], separator);
        }
    }
    return lines;
}

} // namespace EdidBlock

} // namespace vexa
