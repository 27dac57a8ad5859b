#pragma once

#include <cstdint>

namespace vexa {

// What the two identity replies of the indirect-display driver tell about one display:
// productId and usbGeneration from the device-information reply (0x1003), flag, serial and
// serialLength from the identity reply (0x1006). Plain data; any thread.
struct IddBaseInfo
{
    uint32_t productId = 0;
    uint32_t usbGeneration = 0;
    bool flag = false;
    // Bounded to 0..32 when read from a reply: it is used as an offset into serial.
    int serialLength = 0;
    uint8_t serial[32] = {};
};

} // namespace vexa
