#pragma once
// Byte-level helpers for one 128-byte EDID block: the fixed header, the checksum and the
// 18-byte detailed timing descriptor. Pure functions, callable from any thread.
#include "TimingRow.h"

#include <array>
#include <cstdint>

namespace vexa {

namespace EdidBlock {

constexpr int kBlockBytes = 128;
constexpr int kDescriptorBytes = 18;
constexpr int kFirstDescriptor = 54;
constexpr int kExtensionCount = 126;
constexpr int kChecksum = 127;

using Descriptor = std::array<uint8_t, kDescriptorBytes>;

struct ImageSizeMm {
    int width;
    int height;
};
constexpr ImageSizeMm kLargeImage{708, 398};
constexpr ImageSizeMm kTinyImage{5, 5};

bool hasHeader(const uint8_t* block);
bool checksumValid(const uint8_t* block);
// Sets byte 127 so that the block adds up to 0 modulo 256.
void writeChecksum(uint8_t* block);

// The EDID detailed timing layout of a timing row, digital separate sync.
Descriptor timingToDescriptor(const TimingRow& timing, ImageSizeMm imageSize);

// Active width and height of a detailed timing descriptor.
int descriptorWidth(const uint8_t* descriptor);
int descriptorHeight(const uint8_t* descriptor);
bool isDetailedTiming(const uint8_t* descriptor);

// The 128 bytes as eight log lines "%04x " + 16 bytes, '-' after the eighth.
std::array<std::array<char, 64>, 8> dumpLines(const uint8_t* block);

} // namespace EdidBlock

} // namespace vexa
