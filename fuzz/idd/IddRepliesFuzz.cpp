// What the indirect-display driver answers: every reply type, of any content, through the
// opening of the connection, a new display's base information and its status polls. Nothing
// may crash or read past a buffer, at most 20 modes reach the host, the serial length stays
// inside its field, and a display is announced only while it is usable.
//
// Input: a display index byte, then per device I/O control call one control byte (0xFF: the
// call fails) followed by the 260 reply bytes. The calls end with the input.
#include "ExtDisplayDevice.h"
#include "HostNotify.h"
#include "IddPort.h"
#include "idd/IddConnection.h"
#include "idd/IddFrame.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace vexa;

namespace {

class ScriptedPort : public IddPort
{
public:
    ScriptedPort(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    IddPathLookup findDevicePath() override
    {
        IddPathLookup lookup;
        lookup.outcome = IddPathLookup::Outcome::Found;
        lookup.path = u"\\\\?\\fuzz";
        return lookup;
    }
    bool openDevice(const char16_t*, uint32_t&) override { return true; }
    void closeDevice() override {}

    bool deviceIoControl(uint32_t, const uint8_t*, size_t, uint8_t* output, size_t outputBytes,
                         uint32_t& systemError) override
    {
        if (m_pos >= m_size) {
            systemError = 31;
            return false;
        }
        if (m_data[m_pos++] == 0xFF) {
            systemError = 31;
            return false;
        }
        std::memset(output, 0, outputBytes);
        const size_t take = std::min(outputBytes, m_size - m_pos);
        std::memcpy(output, m_data + m_pos, take);
        m_pos += take;
        return true;
    }

    bool exhausted() const { return m_pos >= m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void onAdded(uint32_t id, const DisplayMode* modes, int count)
{
    check((id & 0xFFFFFF00u) == VEXA_VIRTUAL_DISPLAY_ID_BASE && (id & 0xFFu) < 6);
    check(count >= 0 && count <= VEXA_MAX_DISPLAY_MODES);
    // Reads every mode the host is given, so a count past the rows is seen.
    volatile uint32_t sum = 0;
    for (int i = 0; i < count; ++i)
        sum = sum + static_cast<uint32_t>(modes[i].width) + static_cast<uint32_t>(modes[i].height)
              + static_cast<uint32_t>(modes[i].refreshHz);
}

void onRemoved(uint32_t id)
{
    check((id & 0xFFFFFF00u) == VEXA_VIRTUAL_DISPLAY_ID_BASE);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    storeCallbacks(onAdded, onRemoved);
    const auto index = static_cast<uint16_t>(data[0] % IddFrame::kDisplays);
    auto owned = std::make_unique<ScriptedPort>(data + 1, size - 1);
    ScriptedPort* port = owned.get();
    IddConnection connection(std::move(owned));
    uint64_t version = 0;
    if (connection.IddIoctlInit(version) != 0)
        return 0;

    ExtDisplayDevice display(index, 0);
    if (display.update_base_info(connection) != 0)
        return 0;
    check(display.serialLength() >= 0 && display.serialLength() <= 32);
    for (int poll = 0; poll < 64 && !port->exhausted(); ++poll) {
        const int result = display.update_state(connection);
        check(result == 0 || result == -1 || result == -2);
        check(display.state() >= 0 && display.state() <= 4);
        check(display.modeCount() >= 0 && display.modeCount() <= VEXA_MAX_DISPLAY_MODES);
        if (display.announced())
            check(display.state() == 2 || display.state() == 3);
    }
    display.withdraw();
    return 0;
}
