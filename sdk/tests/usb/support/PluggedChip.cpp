/*
 * Forwards each bus call to the owned chip and returns its result unchanged, so injected failures
 * reach the caller as the chip gave them. Only the buffer type differs: the bus passes char and
 * the chip takes uint8_t, so the same memory is cast, not copied.
 */
#include "PluggedChip.h"

namespace vexa {
namespace test {

PluggedChip::PluggedChip(uint16_t vendorId, uint16_t productId, uint16_t bcdUsb, const EmulatedChipConfig& config)
    : EmulatedUsbDevice(vendorId, productId, bcdUsb)
    , m_chip(config)
{
}

int PluggedChip::controlTransfer(int requestType, int request, int value, int index, char* bytes, int size,
                                 int timeoutMs)
{
    return m_chip.controlMsg(requestType, request, value, index, reinterpret_cast<uint8_t*>(bytes), size, timeoutMs);
}

int PluggedChip::bulkWrite(int endpoint, const char* bytes, int size, int timeoutMs)
{
    return m_chip.bulkWrite(endpoint, reinterpret_cast<const uint8_t*>(bytes), size, timeoutMs);
}

int PluggedChip::claimInterface(int interfaceNumber)
{
    return m_chip.claimInterface(interfaceNumber);
}

int PluggedChip::releaseInterface(int interfaceNumber)
{
    return m_chip.releaseInterface(interfaceNumber);
}

} // namespace test
} // namespace vexa
