/*
 * Joins one USB device to its chip object: opens the handle, gives it to the pipe the chip uses,
 * and runs the chip's passes on the device's own thread. Through callbacks the chip has its
 * display added to or removed from the host, both under the same id. Host requests go on to the
 * chip, with little checked on the way.
 */
#include "VelquinDevice.h"

#include "HostNotify.h"
#include "SdkLog.h"
#include "platform/SdkPlatform.h"

#include <algorithm>
#include <cstdint>

namespace vexa {

namespace {

// Longest sleep of a paused device before it checks its flags again; a resume or a stop ends the
// wait early.
constexpr int kIdleWaitMs = 1000;

} // namespace

// m_pipe must stay declared before m_chip, whose constructor receives it. The callbacks capture
// this, so the object has to stay at its address.
VelquinDevice::VelquinDevice(unsigned sequence, struct usb_device* usbDevice,
                             const PackedStartConfig* startConfig, int manufacturerId, int maxWidth,
                             int maxHeight, bool forceYuv)
    : m_sequence(sequence)
    , m_usbDevice(usbDevice)
    , m_chip(m_pipe,
             chipSettings(sequence, usbDevice, startConfig, manufacturerId, maxWidth, maxHeight, forceYuv),
             [this](const ModeList& modes) { announce(modes); }, [this] { withdraw(); },
             [] { return platform::tickCountMs(); })
{
    m_chip.change_state(kStateInitialising);
    log2("usb plug-in %d speed %d", m_sequence, m_chip.usbSpeed());
    // A null usbDevice skips the loop and ends in the error state. Waiting comes only before the
    // second and third tries, so three failures spend about 1000 ms waiting.
    for (int attempt = 0; attempt < kOpenAttempts && usbDevice; ++attempt) {
        if (attempt > 0)
            waitMs(kOpenRetryDelayMs);
        m_handle.reset(usb_open(usbDevice));
        if (m_handle)
            break;
        log1("Error opening device");
    }
    if (!m_handle) {
        m_chip.change_state(kStateError);
        return;
    }
    m_pipe.setHandle(m_handle.get());
    m_chip.pool_init();
}

VelquinDevice::~VelquinDevice()
{
    // Always join, whatever the running flag says: a paused thread is still alive.
    stopAndJoin();
    // Decided after the join, so the device thread can no longer announce or withdraw the display
    // at the same time.
    if (m_chip.takeAdded())
        remove_display(displayId());
    if (m_handle) {
        // The chip is released while the handle is still open, and the pipe lets go of the handle
        // before it is closed. A device that never opened skips all of this.
        m_chip.release();
        log1("Closing device...");
        m_pipe.setHandle(nullptr);
        m_handle.reset();
    }
    log1("display device terminated");
}

ChipSettings VelquinDevice::chipSettings(unsigned sequence, const struct usb_device* usbDevice,
                                         const PackedStartConfig* startConfig, int manufacturerId, int maxWidth,
                                         int maxHeight, bool forceYuv)
{
    ChipSettings settings;
    settings.sequence = sequence;
    // bcdUSB is binary-coded decimal: 0x0200 (USB 2.0) gives 3 and 0x0300 gives 4. A null device
    // gives 3.
    settings.usbSpeed = usbDevice && usbDevice->descriptor.bcdUSB > 0x0200 ? 4 : 3;
    settings.manufacturerId = manufacturerId;
    settings.maxWidth = maxWidth;
    settings.maxHeight = maxHeight;
    settings.forceYuv = forceYuv;
    if (startConfig) {
        ChipStartConfig& config = settings.startConfig;
        config.mode = startConfig->mode;
        std::copy(std::begin(startConfig->edid), std::end(startConfig->edid), config.edid.begin());
        config.appendCount = std::clamp(startConfig->appendCount, 0, static_cast<int>(VEXA_MAX_TIMING_ENTRIES));
        static_assert(sizeof(PackedTiming) == TimingRow::kBytes, "a packed row is one timing row");
        // Every row is converted, not just the first appendCount; those past the count are zero
        // when packStartConfig() made the configuration.
        for (std::size_t row = 0; row < config.rows.size(); ++row)
            config.rows[row] = TimingRow::fromBytes(reinterpret_cast<const uint8_t*>(&startConfig->rows[row]));
    }
    return settings;
}

uint32_t VelquinDevice::displayId() const
{
    // A 64-bit address 0x7F1234567890 gives 0x34567890. The pointer is const, so adding and
    // removing use the same id.
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_usbDevice));
}

void VelquinDevice::announce(const ModeList& modes)
{
    DisplayMode list[VEXA_MAX_DISPLAY_MODES] = {};
    // Modes beyond the array's room are dropped, and entries past count stay zero.
    const int count = std::min(modes.count(), static_cast<int>(VEXA_MAX_DISPLAY_MODES));
    for (int i = 0; i < count; ++i)
        list[i] = DisplayMode { modes.at(i).width, modes.at(i).height, modes.at(i).refreshHz };
    add_display(displayId(), list, count);
}

void VelquinDevice::withdraw()
{
    remove_display(displayId());
}

int VelquinDevice::copyModes(DisplayMode* modes) const
{
    // The local list supplies both the count and the entries, so the loop stays within the list it
    // copies from.
    const ModeList list = m_chip.modes();
    const int count = std::clamp(list.count(), 0, static_cast<int>(VEXA_MAX_DISPLAY_MODES));
    for (int i = 0; i < count; ++i)
        modes[i] = DisplayMode { list.at(i).width, list.at(i).height, list.at(i).refreshHz };
    return count;
}

void VelquinDevice::execute()
{
    while (!stopRequested()) {
        // Pause and resume act here, at the top of the loop, never inside a transfer.
        if (!isRunning()) {
            // The result can be ignored because the loop condition tests the same stop flag.
            waitMs(kIdleWaitMs);
            continue;
        }
        m_chip.runPass();
    }
}

void VelquinDevice::onTerminate()
{
    // terminate() sets the stop flag before calling this, so execute() finds it once the current
    // pass returns. Destruction gets here because ~VelquinDevice() calls stopAndJoin() while this
    // override is still in place.
    m_chip.stop();
}

int VelquinDevice::set_video_param(int width, int height)
{
    // Read once, so both comparisons see the same value even if the device thread changes the
    // state meanwhile.
    const int current = state();
    if (current != kStateAnnounced && current != kStateStreaming)
        return VEXA_ERROR_STATE;
    // A picture of no pixels fits no timing; left through, it would become a 0 x 0 output.
    if (width <= 0 || height <= 0) {
        log1("device %d refuses picture size %d x %d", m_sequence, width, height);
        return VEXA_ERROR_NO_FIT;
    }
    return m_chip.set_video_param(width, height);
}

int VelquinDevice::send_picture(const uint8_t* pixels, int width, int height, uint8_t flag)
{
    // Unlike set_video_param(), nothing is tested here; the chip's result is returned as it is.
    return m_chip.send_picture(pixels, width, height, flag);
}

int VelquinDevice::xdata_read(int address, int length, uint8_t* buffer)
{
    // This and the commands below run on the caller's thread and return the chip's result
    // unchanged; addresses, lengths and buffers are passed on unchecked.
    return m_chip.commands().xdata_read(address, length, buffer);
}

int VelquinDevice::flash_read(int address, int length, uint8_t* buffer)
{
    return m_chip.commands().flash_read(address, length, buffer);
}

int VelquinDevice::eeprom_read(int address, int length, uint8_t* buffer)
{
    return m_chip.commands().eeprom_read(address, length, buffer);
}

int VelquinDevice::xdata_write(int address, int length, const uint8_t* data)
{
    return m_chip.commands().xdata_write(address, length, data);
}

int VelquinDevice::flash_write(int address, int length, const uint8_t* data)
{
    return m_chip.commands().flash_write(address, length, data);
}

int VelquinDevice::eeprom_write(int address, int length, const uint8_t* data)
{
    return m_chip.commands().eeprom_write(address, length, data);
}

int VelquinDevice::flash_erase(int sector)
{
    return m_chip.commands().flash_erase(sector);
}

int VelquinDevice::init_flash_gpio()
{
    return m_chip.commands().init_flash_gpio();
}

} // namespace vexa
