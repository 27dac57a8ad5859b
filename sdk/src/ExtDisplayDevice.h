#pragma once

#include "VexaDisplaySdk.h"
#include "idd/IddConnection.h"
#include "idd/IddDisplayBlock.h"

#include <cstdint>

namespace vexa {

// The library's record of one display of the indirect-display driver. Owned by its
// virtual slot in the device manager; every method runs under the virtual-display lock.
class ExtDisplayDevice
{
public:
    static constexpr int kStateError = 4;

    ExtDisplayDevice(uint16_t index, int sequence);

    // The two identity requests of a new record (0x1003, then 0x1006); 0, or the failing
    // request's result.
    int update_base_info(IddConnection& driver);
    // Reads the status, maps it to the state, announces the display when it reaches state
    // 2 or 3 (reading its modes then) and withdraws it when it leaves them. 0, -1 or -2.
    int update_state(IddConnection& driver);
    // Withdraws the display from the host if it was announced.
    void withdraw();

    // 0, 1, 2 and 9 give 0; 3 and 4 give 1; 5 gives 2; 6 and 7 give 3; 8 gives 4 (error);
    // above 9 keeps the current state.
    static int stateForStatus(uint16_t statusWord, int currentState);

    uint32_t id() const { return VEXA_VIRTUAL_DISPLAY_ID_BASE + m_index; }
    uint16_t index() const { return m_index; }
    int state() const { return m_state; }
    int sequence() const { return m_sequence; }
    void setSequence(int sequence) { m_sequence = sequence; }
    bool announced() const { return m_announced; }
    uint32_t productId() const { return m_productId; }
    uint32_t usbGeneration() const { return m_usbGeneration; }
    bool flag() const { return m_flag; }
    // 0..32.
    int serialLength() const { return m_serialLength; }
    const uint8_t* serial() const { return m_serial; }

    // From the last display block; the mode count is bounded to 20.
    int modeCount() const { return m_block.modeCount(); }
    DisplayMode mode(int i) const { return m_block.mode(i); }
    int currentWidth() const { return m_block.currentWidth(); }
    int currentHeight() const { return m_block.currentHeight(); }
    int currentRefreshHz() const { return m_block.currentRefreshHz(); }
    const IddDisplayBlock& block() const { return m_block; }

private:
    int m_state = 0;
    uint32_t m_usbGeneration = 0;
    uint32_t m_productId = 0;
    int m_serialLength = 0;
    uint8_t m_serial[32] = {};
    int m_sequence = 0;
    bool m_announced = false;
    bool m_flag = false;
    IddDisplayBlock m_block;
    uint16_t m_index = 0;
};

} // namespace vexa
