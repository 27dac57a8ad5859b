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
    { 0x2F1A, 0x0101 },
    { 0x2F1A, 0x0102 },
    { 0x35C7, 0x0201 },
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
