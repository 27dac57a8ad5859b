#pragma once

#include "usb/UsbChipIds.h"

#include <cstdint>

namespace vexa {

// The bus scan's view of the one identity table (usb/UsbChipIds.h): the USB vendor and
// product ids that make the device manager create a VelquinDevice. The README lists them.
using UsbIdPair = UsbChipIds::UsbIdPair;

inline constexpr const UsbIdPair (&kAcceptedUsbIds)[UsbChipIds::kAcceptedCount] = UsbChipIds::kAccepted;

inline bool isAcceptedUsbId(uint16_t vendorId, uint16_t productId)
{
    return UsbChipIds::isAccepted(vendorId, productId);
}

} // namespace vexa
