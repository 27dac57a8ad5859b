#pragma once
// An emulated display chip as a device on the emulated USB bus: the fake libusb calls of
// the library reach the chip's feature reports, bulk endpoint and interfaces through it.
// Vendor and product id and the USB release number are the bus's; the rest is the chip's.
// Threads: as EmulatedChip (every call serialised by the chip's own mutex).
#include "EmulatedChip.h"
#include "EmulatedUsbDevice.h"

#include <cstdint>

namespace vexa {
namespace test {

class PluggedChip : public EmulatedUsbDevice {
public:
    PluggedChip(uint16_t vendorId, uint16_t productId, uint16_t bcdUsb,
                const EmulatedChipConfig& config = EmulatedChipConfig());

    EmulatedChip& chip() { return m_chip; }

    int controlTransfer(int requestType, int request, int value, int index, char* bytes, int size,
                        int timeoutMs) override;
    int bulkWrite(int endpoint, const char* bytes, int size, int timeoutMs) override;
    int claimInterface(int interfaceNumber) override;
    int releaseInterface(int interfaceNumber) override;

private:
    EmulatedChip m_chip;
};

} // namespace test
} // namespace vexa
