#include "ExtDisplayDevice.h"

#include "HostNotify.h"

#include <algorithm>
#include <cstring>

namespace vexa {

namespace {

uint32_t readU32(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8)
           | (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

int readInt(const uint8_t* bytes)
{
    return static_cast<int>(readU32(bytes));
}

} // namespace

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
        return 4;
    default:
        return currentState;
    }
}

int ExtDisplayDevice::update_base_info(IddPort& port)
{
    IddBaseInfo info;
    int result = port.baseInfo(m_index, info);
    if (result != 0)
        return result;
    m_productId = info.productId;
    m_usbGeneration = info.usbGeneration;
    m_flag = info.flag;
    std::memcpy(m_serial, info.serial, sizeof m_serial);
    m_serialLength = info.serialLength;
    return 0;
}

int ExtDisplayDevice::update_state(IddPort& port)
{
    uint16_t statusWord = 0;
    const int statusResult = port.status(m_index, statusWord);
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
    const int blockResult = port.displayBlock(m_index, block);
    if (blockResult != 0)
        return blockResult;
    m_block = block;
    DisplayMode modes[VEXA_MAX_DISPLAY_MODES];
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

int ExtDisplayDevice::modeCount() const
{
    const int count = m_block.bytes[2] | (m_block.bytes[3] << 8);
    return std::min(count, static_cast<int>(VEXA_MAX_DISPLAY_MODES));
}

DisplayMode ExtDisplayDevice::mode(int i) const
{
    const uint8_t* row = m_block.bytes + 4 + 12 * i;
    return DisplayMode { readInt(row), readInt(row + 4), readInt(row + 8) };
}

int ExtDisplayDevice::currentWidth() const
{
    return readInt(m_block.bytes + 244);
}

int ExtDisplayDevice::currentHeight() const
{
    return readInt(m_block.bytes + 248);
}

int ExtDisplayDevice::currentRefreshHz() const
{
    return readInt(m_block.bytes + 252);
}

} // namespace vexa
