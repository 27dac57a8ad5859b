#pragma once

#include "VexaDisplaySdk.h"

#include <cstdint>

namespace vexa {

// The 256-byte display block of the driver's mode reply (0x1007), kept whole: a 16-bit mode
// count at 2, up to 20 modes (width, height, refresh; 32-bit each) from 4, the current
// width, height and refresh rate at 244, 248 and 252. Plain data; any thread.
class IddDisplayBlock
{
public:
    static constexpr int kBytes = 256;
    static constexpr int kMaxModes = VEXA_MAX_DISPLAY_MODES;

    // The count the driver wrote, whatever it is.
    uint16_t rawModeCount() const;
    // The count bounded to the 20 rows the block holds: this is what reaches the host.
    int modeCount() const;
    // Row i (0..19).
    DisplayMode mode(int i) const;
    int currentWidth() const;
    int currentHeight() const;
    int currentRefreshHz() const;

    uint8_t bytes[kBytes] = {};
};

} // namespace vexa
