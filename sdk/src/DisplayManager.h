#pragma once

#include "ExtDisplayDevice.h"
#include "IddPort.h"
#include "idd/IddConnection.h"
#include "LocalMutex.h"
#include "PackedStartConfig.h"
#include "Thread.h"
#include "VelquinDevice.h"
#include "VexaDisplaySdk.h"
#include "platform/UsbBusWatch.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <usb.h>

namespace vexa {

// The library's background thread and the owner of every display. Each 400 ms round it
// deletes failed displays, scans the USB buses for display chips (one VelquinDevice each;
// libusb's lists are refreshed only when the buses' folders changed, see UsbBusWatch)
// and, while the host has the screen processor on, keeps one ExtDisplayDevice per display
// of the indirect-display driver. Its two tables are how every export reaches a display.
//
// Threads: execute() and round() run on the manager's thread; the export operations run on
// host threads, each under the lock of the table it uses (usbLock or virtualLock, both
// recursive); the destructor runs on the thread calling Stop.
class DisplayManager : public Thread
{
public:
    static constexpr int kUsbSlots = 16;
    static constexpr int kVirtualSlots = 6;
    static constexpr int kRoundSleepMs = 400;
    static constexpr int kIdleSleepMs = 1000;

    struct Settings
    {
        int maxWidth = 1920;
        int maxHeight = 1080;
        int manufacturerId = 0;
        bool forceYuv = false;
        PackedStartConfig startConfig {};
    };

    DisplayManager(const Settings& settings, std::unique_ptr<IddPort> iddPort);
    ~DisplayManager() override;

    // One round's work: recovery, USB scan, driver poll. Manager thread.
    void round();
    void scan_usb_devices();
    void update_ext_devices();

    // Operations behind the exports (host threads).
    int get_device_list(DeviceListEntry* entries, int capacity, int& count);
    int get_device_info(uint32_t id, DeviceInfo& info);
    int set_video_param(uint32_t id, int width, int height);
    int display_send_picture(uint32_t id, const uint8_t* pixels, int width, int height, uint8_t flag);
    // Runs operation on the USB display with this id under usbLock; -6 when there is none.
    int with_usb_device(uint32_t id, const std::function<int(VelquinDevice&)>& operation);
    int read_sn(uint32_t id, char* serial);
    int flash_erase(uint32_t id, int sector);
    int pause_devices();
    int resume_devices();
    void set_screen_processor(bool on) { m_screenProcessor = on; }
    bool screen_processor() const { return m_screenProcessor.load(); }
    int check_screen_capability(uint32_t id, uint8_t& capable);
    int get_driver_version(uint32_t version[4]);

    static bool isVirtualId(uint32_t id) { return (id & 0xFFFFFF00u) == VEXA_VIRTUAL_DISPLAY_ID_BASE; }

protected:
    void execute() override;

private:
    struct UsbSlot
    {
        bool used = false;
        int sequence = 0;
        std::unique_ptr<VelquinDevice> device;
        struct usb_device* usbDevice = nullptr;
    };
    struct VirtualSlot
    {
        bool used = false;
        int sequence = 0;
        std::unique_ptr<ExtDisplayDevice> display;
    };

    void recover_failed_displays();
    void poll_driver();
    void close_driver();
    UsbSlot* find_usb_slot(uint32_t id);
    VirtualSlot* find_virtual_slot(uint32_t id);
    static uint32_t idOf(const struct usb_device* usbDevice);

    const int m_maxWidth;
    const int m_maxHeight;
    const bool m_forceYuv;
    const PackedStartConfig m_startConfig;
    const int m_manufacturerId;
    LocalMutex m_usbLock;
    LocalMutex m_virtualLock;
    std::atomic<int> m_nextSequence { 0 };
    UsbSlot m_usbSlots[kUsbSlots];
    std::atomic<bool> m_screenProcessor { false };
    std::atomic<bool> m_driverOpen { false };
    VirtualSlot m_virtualSlots[kVirtualSlots];
    std::atomic<uint64_t> m_driverVersion { 0 };
    IddConnection m_idd;
    platform::UsbBusWatch m_busWatch; // manager thread only
};

} // namespace vexa
