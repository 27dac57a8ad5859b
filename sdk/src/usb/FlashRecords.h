#pragma once
// Records a chip keeps in its flash and the library reads at initialisation: the serial
// block and the custom timing marker with its rows. Pure parsers over the bytes read.
#include "TimingRow.h"

#include <array>
#include <cstdint>

namespace vexa {
namespace FlashRecords {

constexpr int kSerialBlockBytes = 32;
constexpr int kMaxSerialChars = 29;   // bytes 3..31
constexpr int kMarkerBytes = 7;

// Address of the custom timing marker and its two rows on a chip model.
int markerAddress(int chipModel);
int rowAddress(int chipModel, int row);

struct Serial {
    int length = 0;
    std::array<char, 32> text{};
};

// 0x5A, 0xA5, a length byte of 12 to 30, then printable characters: the run of printable
// characters from byte 3 on (at most 29) is the serial; anything else gives length 0.
Serial parseSerialBlock(const uint8_t block[kSerialBlockBytes]);

// "modify" and a row count digit '1' or '2': the count, else 0.
int parseCustomTimingMarker(const uint8_t marker[kMarkerBytes]);

} // namespace FlashRecords
} // namespace vexa
