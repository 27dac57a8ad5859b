#pragma once

#include <cstddef>
#include <cstdint>

namespace vexa {

// The USB vendor and product ids of the display chips the library drives: two products of
// one vendor and one of another. The README lists them.
struct UsbIdPair
{
    uint16_t vendorId;
    uint16_t productId;
};

inline constexpr UsbIdPair kAcceptedUsbIds[] = {
    { 0x35CA, 0x1001 },
    { 0x35CA, 0x1002 },
    { 0x3602, 0x0A01 },
};

inline constexpr bool isAcceptedUsbId(uint16_t vendorId, uint16_t productId)
{
    for (const UsbIdPair& pair : kAcceptedUsbIds) {
        if (pair.vendorId == vendorId && pair.productId == productId)
            return true;
    }
    return false;
}

} // namespace vexa
