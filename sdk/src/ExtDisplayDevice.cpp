/*
 * Follows one indirect display through its driver. Two identity requests fill in the record, and
 * each status read is reduced to a small state number. States 2 and 3 count as usable: entering
 * them reads the display block and announces the display to the host, and leaving them withdraws
 * it. The m_announced flag carries this from call to call, so a display that stays usable is
 * announced only once.
 */
#include "ExtDisplayDevice.h"

#include "HostNotify.h"

#include <cstring>

namespace vexa {

ExtDisplayDevice::ExtDisplayDevice(uint16_t index, int sequence)
    : m_sequence(sequence)
    , m_index(index)
{
}

int ExtDisplayDevice::stateForStatus(uint16_t statusWord, int currentState)
{
    switch (statusWord) {
    case 0:
    case 1:
    case 2:
    case 9:
        return 0;
    case 3:
    case 4:
        return 1;
    case 5:
        return 2;
    case 6:
    case 7:
        return 3;
    case 8:
        return kStateError;
    default:
        return currentState;
    }
}

int ExtDisplayDevice::update_base_info(IddConnection& driver)
{
    IddBaseInfo info;
    const int deviceInfo = driver.getDeviceInfo(m_index, info);
    if (deviceInfo != 0)
        return deviceInfo;
    m_productId = info.productId;
    m_usbGeneration = info.usbGeneration;
    // By now the product id and USB generation are stored, and they stay so if this second request
    // fails.
    const int identity = driver.getIdentity(m_index, info);
    if (identity != 0)
        return identity;
    m_flag = info.flag;
    std::memcpy(m_serial, info.serial, sizeof m_serial);
    m_serialLength = info.serialLength;
    return 0;
}

int ExtDisplayDevice::update_state(IddConnection& driver)
{
    uint16_t statusWord = 0;
    const int statusResult = driver.getStatus(m_index, statusWord);
    if (statusResult != 0)
        return statusResult;
    m_state = stateForStatus(statusWord, m_state);
    const bool usable = m_state == 2 || m_state == 3;
    if (m_announced) {
        if (usable)
            return 0;
        withdraw();
    }
    if (!usable)
        return 0;
    IddDisplayBlock block;
    const int blockResult = driver.getDisplayBlock(m_index, block);
    // Returning before m_announced is set means the next call that finds a usable state reads the
    // block again.
    if (blockResult != 0)
        return blockResult;
    // Must come before the loop, because modeCount() and mode() read m_block.
    m_block = block;
    DisplayMode modes[IddDisplayBlock::kMaxModes];
    const int count = modeCount();
    for (int i = 0; i < count; ++i)
        modes[i] = mode(i);
    add_display(id(), modes, count);
    m_announced = true;
    return 0;
}

void ExtDisplayDevice::withdraw()
{
    if (!m_announced)
        return;
    remove_display(id());
    m_announced = false;
}

} // namespace vexa
