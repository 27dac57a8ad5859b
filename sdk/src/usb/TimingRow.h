#pragma once
// One output timing row with named fields. Its 22-byte little-endian form is the
// PackedTiming row of the packed start configuration and of the chip's flash.
#include <array>
#include <cstddef>
#include <cstdint>

namespace vexa {

struct TimingRow {
    static constexpr std::size_t kBytes = 22;

    enum Flag : uint8_t {
        kProgressive = 0x01,
        kHSyncPositive = 0x02,
        kVSyncPositive = 0x04,
    };

    uint8_t code = 0;
    uint8_t flags = 0;
    uint16_t htotal = 0;
    uint16_t vtotal = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t clock10kHz = 0;
    uint16_t refreshCentiHz = 0;
    uint16_t hStart = 0; // horizontal sync width plus back porch
    uint16_t vStart = 0; // vertical sync width plus back porch
    uint16_t hSync = 0;
    uint16_t vSync = 0;

    // bytes must hold kBytes bytes.
    static TimingRow fromBytes(const uint8_t* bytes);
    std::array<uint8_t, kBytes> toBytes() const;

    // The refresh rate in whole hertz, rounded to the nearest.
    int refreshHz() const { return (refreshCentiHz + 50) / 100; }
};

} // namespace vexa
