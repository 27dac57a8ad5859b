#include "VelquinDevice.h"

#include "AutoLock.h"
#include "HostNotify.h"
#include "SdkLog.h"
#include "platform/SdkPlatform.h"

#include <cerrno>
#include <cstdint>

namespace vexa {

namespace {

constexpr int kInitRetryMs = 100;
constexpr int kIdleWaitMs = 1000;
constexpr int kScreenPollMs = 100;
constexpr int kStreamPollMs = 500;

// The result of a chip command that this build cannot carry out yet.
constexpr int kCommandUnavailable = VEXA_USB_ERROR_BASE - ENOSYS;

} // namespace

VelquinDevice::VelquinDevice(unsigned sequence, struct usb_device* usbDevice,
                             const PackedStartConfig* startConfig, int manufacturerId, int maxWidth,
                             int maxHeight, bool forceYuv)
    : m_sequence(sequence)
    , m_usbDevice(usbDevice)
    , m_manufacturerId(manufacturerId)
    , m_maxWidth(maxWidth)
    , m_maxHeight(maxHeight)
    , m_forceYuv(forceYuv)
{
    change_state(kStateInitialising);
    m_usbSpeed = usbDevice && usbDevice->descriptor.bcdUSB > 0x0200 ? 4 : 3;
    log2("usb plug-in %d speed %d", m_sequence, m_usbSpeed);
    for (int attempt = 0; attempt < kOpenAttempts && usbDevice; ++attempt) {
        if (attempt > 0)
            waitMs(kOpenRetryDelayMs);
        m_handle.reset(usb_open(usbDevice));
        if (m_handle)
            break;
        log1("Error opening device");
    }
    if (!m_handle) {
        change_state(kStateError);
        return;
    }
    if (startConfig)
        m_startConfig = *startConfig;
    m_outWidth = 0;
    m_outHeight = 0;
    log1("pool_init");
}

VelquinDevice::~VelquinDevice()
{
    stopAndJoin();
    if (m_added.exchange(false))
        remove_display(displayId());
    if (m_handle) {
        log1("Releasing interface 3");
        if (m_interfaceClaimed)
            usb_release_interface(m_handle.get(), kDisplayInterface);
        log1("Closing device...");
        m_handle.reset();
        log1("pool_uninit");
    }
    log1("display device terminated");
}

uint32_t VelquinDevice::displayId() const
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_usbDevice));
}

void VelquinDevice::change_state(int newState)
{
    const int oldState = m_state.load();
    if (newState == oldState)
        return;
    log1("device %d change from %d to %d state ", m_sequence, oldState, newState);
    m_state = newState;
}

void VelquinDevice::execute()
{
    while (!stopRequested()) {
        const uint32_t now = platform::tickCountMs();
        // Pause and resume act here, at the top of the loop, never inside a transfer.
        if (!isRunning()) {
            waitMs(kIdleWaitMs);
            continue;
        }
        switch (state()) {
        case kStateInitialising:
            runInitialising();
            break;
        case kStateWaitingForScreen:
            runWaitingForScreen(now);
            break;
        case kStateStreaming:
            runStreaming(now);
            break;
        case kStateError:
        case kStateAnnounced:
        default:
            // Nothing to do until the host or the manager acts; the manager deletes a
            // device in the error state within one round.
            waitMs(kScreenPollMs);
            break;
        }
    }
}

void VelquinDevice::runInitialising()
{
    if (!waitMs(kInitRetryMs))
        return;
    device_init();
}

void VelquinDevice::runWaitingForScreen(uint32_t now)
{
    if (now >= m_lastPoll && now < m_lastPoll + kScreenPollMs) {
        waitMs(static_cast<int>(m_lastPoll + kScreenPollMs - now));
        return;
    }
    if (hpd_detect()) {
        m_hpdMisses = 0;
        if (waitMs(kScreenPollMs))
            load_edid();
    }
    m_lastPoll = now;
}

void VelquinDevice::runStreaming(uint32_t now)
{
    if (now < m_lastPoll || now >= m_lastPoll + kStreamPollMs) {
        m_lastPoll = now;
        if (hpd_detect()) {
            m_hpdMisses = 0;
        } else if (++m_hpdMisses > 1) {
            log1("HPD lost, remove the display");
            if (m_added.exchange(false))
                remove_display(displayId());
            if (state() == kStateStreaming)
                change_state(kStateWaitingForScreen);
            return;
        }
    }
    if (m_rectChanged.exchange(false))
        apply_input_rect_change(0);
    send_frame();
}

int VelquinDevice::set_video_param(int width, int height)
{
    const int current = state();
    if (current != kStateAnnounced && current != kStateStreaming)
        return VEXA_ERROR_STATE;
    int outWidth = 0;
    int outHeight = 0;
    uint8_t outCode = 0;
    const int decided = decide_input_resolution(width, height, outWidth, outHeight, outCode);
    if (decided < 0)
        return decided;
    m_outWidth = outWidth;
    m_outHeight = outHeight;
    m_outCode = outCode;
    m_rectChanged = true;
    m_lastFrameTick = platform::tickCountMs();
    change_state(kStateStreaming);
    return VEXA_OK;
}

int VelquinDevice::send_picture(const uint8_t* /*pixels*/, int /*width*/, int /*height*/, uint8_t /*flag*/)
{
    if (state() != kStateStreaming)
        return VEXA_ERROR_STATE;
    // The frame pool belongs to the frame stream, which this build does not carry yet.
    return VEXA_ERROR_STATE;
}

// ---------------------------------------------------------------------------------------
// Chip protocol. This build brings a device as far as claiming its display interface; the
// command channel, hot-plug poll, EDID handling, frame stream and output timing choice are
// filled in with the chip support.

void VelquinDevice::device_init()
{
    if (m_interfaceClaimed)
        return;
    log1("device %d init", m_sequence);
    const int claimed = usb_claim_interface(m_handle.get(), kDisplayInterface);
    if (claimed < 0) {
        log1(" libusb_claim_interface3  Failed %d.", claimed);
        change_state(kStateError);
        return;
    }
    m_interfaceClaimed = true;
}

bool VelquinDevice::hpd_detect()
{
    return false;
}

void VelquinDevice::load_edid()
{
}

void VelquinDevice::send_frame()
{
    waitMs(kScreenPollMs);
}

void VelquinDevice::apply_input_rect_change(int /*reason*/)
{
}

int VelquinDevice::decide_input_resolution(int /*width*/, int /*height*/, int& /*outWidth*/,
                                           int& /*outHeight*/, uint8_t& /*outCode*/)
{
    return VEXA_ERROR_NO_FIT;
}

int VelquinDevice::xdata_read(int /*address*/, int length, uint8_t* /*buffer*/)
{
    return length <= 0 ? VEXA_OK : kCommandUnavailable;
}

int VelquinDevice::flash_read(int /*address*/, int length, uint8_t* /*buffer*/)
{
    return length <= 0 ? VEXA_OK : kCommandUnavailable;
}

int VelquinDevice::eeprom_read(int /*address*/, int length, uint8_t* /*buffer*/)
{
    return length <= 0 ? VEXA_OK : kCommandUnavailable;
}

int VelquinDevice::xdata_write(int /*address*/, int length, const uint8_t* /*data*/)
{
    return length <= 0 ? VEXA_OK : kCommandUnavailable;
}

int VelquinDevice::flash_write(int /*address*/, int length, const uint8_t* /*data*/)
{
    if (length < 0) {
        log1("[usb] flash_write_length len error ");
        return VEXA_ERROR_NO_FIT;
    }
    return length == 0 ? VEXA_OK : kCommandUnavailable;
}

int VelquinDevice::eeprom_write(int /*address*/, int length, const uint8_t* /*data*/)
{
    return length <= 0 ? VEXA_OK : kCommandUnavailable;
}

int VelquinDevice::flash_erase(int /*sector*/)
{
    return kCommandUnavailable;
}

int VelquinDevice::init_flash_gpio()
{
    return kCommandUnavailable;
}

} // namespace vexa
