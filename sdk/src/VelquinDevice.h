#pragma once

#include "LocalMutex.h"
#include "PackedStartConfig.h"
#include "Thread.h"
#include "UsbHandle.h"
#include "VexaDisplaySdk.h"

#include <atomic>
#include <cstdint>
#include <usb.h>

namespace vexa {

// One USB display chip on the bus, with a thread of its own. The device manager makes one
// per matching device (on its thread, under its USB-display lock), resumes its thread, and
// deletes it when the device goes or reaches the error state.
//
// States: -1 being made, 0 initialising, 1 waiting for a screen, 2 display announced,
// 3 streaming, 4 error.
//
// Threads:
// - constructor and destructor: the device-manager thread (or the thread calling Stop),
//   under the manager's USB-display lock; the destructor ends the device thread first.
// - execute() and everything it calls: the device's own thread; it never takes a lock of
//   the device manager.
// - the getters and the operations behind the exports (set_video_param, send_picture and
//   the memory commands): host threads, always under the manager's USB-display lock.
// usbLock serialises single USB transfers between the device thread and host threads.
class VelquinDevice : public Thread
{
public:
    static constexpr int kStateBeingMade = -1;
    static constexpr int kStateInitialising = 0;
    static constexpr int kStateWaitingForScreen = 1;
    static constexpr int kStateAnnounced = 2;
    static constexpr int kStateStreaming = 3;
    static constexpr int kStateError = 4;

    static constexpr int kOpenAttempts = 3;
    static constexpr int kOpenRetryDelayMs = 500;
    static constexpr int kDisplayInterface = 3;

    // Opens the device (up to three tries, 500 ms apart); state 4 when it cannot.
    VelquinDevice(unsigned sequence, struct usb_device* usbDevice, const PackedStartConfig* startConfig,
                  int manufacturerId, int maxWidth, int maxHeight, bool forceYuv);
    ~VelquinDevice() override;

    // Logs "device %d change from %d to %d state " when the state changes.
    void change_state(int newState);

    int state() const { return m_state.load(); }
    unsigned sequence() const { return m_sequence; }
    // The low 32 bits of the address of the USB library's record of the device.
    uint32_t displayId() const;
    int chipId() const { return m_chipId; }
    int usbSpeed() const { return m_usbSpeed; }
    int serialLength() const { return m_serialLength; }
    const uint8_t* serial() const { return m_serial; }
    bool jpegCapable() const { return m_jpegCapable; }
    int modeCount() const { return m_modeCount; }
    const DisplayMode* modes() const { return m_modes; }
    int outWidth() const { return m_outWidth; }
    int outHeight() const { return m_outHeight; }
    bool isAdded() const { return m_added.load(); }
    bool isOpen() const { return m_handle != nullptr; }
    const PackedStartConfig& startConfig() const { return m_startConfig; }
    int maxWidth() const { return m_maxWidth; }
    int maxHeight() const { return m_maxHeight; }
    int manufacturerId() const { return m_manufacturerId; }

    // SetVideoParam for this device: needs state 2 or 3 (else -4); chooses the output for
    // the size (-1 when none fits), stores it, marks it to be applied and enters state 3.
    int set_video_param(int width, int height);
    // SendPicture for this device: needs state 3 (else -4); -5 when the slot due is busy.
    int send_picture(const uint8_t* pixels, int width, int height, uint8_t flag);

    // Chip commands; 0, or the libusb code minus 1000.
    int xdata_read(int address, int length, uint8_t* buffer);
    int flash_read(int address, int length, uint8_t* buffer);
    int eeprom_read(int address, int length, uint8_t* buffer);
    int xdata_write(int address, int length, const uint8_t* data);
    int flash_write(int address, int length, const uint8_t* data);
    int eeprom_write(int address, int length, const uint8_t* data);
    int flash_erase(int sector);
    int init_flash_gpio();

protected:
    void execute() override;

private:
    // One pass of each state of the loop.
    void runInitialising();
    void runWaitingForScreen(uint32_t now);
    void runStreaming(uint32_t now);

    // Chip protocol (command channel, hot-plug, EDID, frame stream, output timing).
    void device_init();
    bool hpd_detect();
    void load_edid();
    void send_frame();
    void apply_input_rect_change(int reason);
    int decide_input_resolution(int width, int height, int& outWidth, int& outHeight, uint8_t& outCode);

    std::atomic<int> m_state { kStateBeingMade };
    int m_usbSpeed = 0;
    int m_chipId = 0;
    int m_serialLength = 0;
    uint8_t m_serial[32] = {};
    LocalMutex m_usbLock;
    unsigned m_sequence = 0;
    UsbHandle m_handle;
    struct usb_device* m_usbDevice = nullptr;
    int m_outWidth = 0;
    int m_outHeight = 0;
    uint8_t m_outCode = 0;
    std::atomic<bool> m_rectChanged { false };
    int m_modeCount = 0;
    DisplayMode m_modes[VEXA_MAX_DISPLAY_MODES] = {};
    PackedStartConfig m_startConfig {};
    int m_manufacturerId = 0;
    int m_maxWidth = 0;
    int m_maxHeight = 0;
    uint32_t m_lastPoll = 0;
    int m_hpdMisses = 0;
    bool m_forceYuv = false;
    bool m_interfaceClaimed = false;
    std::atomic<uint32_t> m_lastFrameTick { 0 };
    bool m_jpegCapable = false;
    std::atomic<bool> m_added { false };
};

} // namespace vexa
