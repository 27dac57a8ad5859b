#pragma once

#include "PackedStartConfig.h"
#include "Thread.h"
#include "UsbHandle.h"
#include "VexaDisplaySdk.h"
#include "usb/LibusbPipe.h"
#include "usb/VelquinChip.h"

#include <cstdint>
#include <usb.h>

namespace vexa {

// One USB display chip on the bus, with a thread of its own. The device manager makes one
// per matching device (on its thread, under its USB-display lock), resumes its thread, and
// deletes it when the device goes or reaches the error state. The device owns the USB
// handle and the thread; everything it does with the chip (initialisation, hot-plug, EDID,
// announcement, reprogramming, frames, memory commands) is VelquinChip's.
//
// States: -1 being made, 0 initialising, 1 waiting for a screen, 2 display announced,
// 3 streaming, 4 error.
//
// Threads:
// - constructor and destructor: the device-manager thread (or the thread calling Stop),
//   under the manager's USB-display lock; the destructor ends the device thread first.
// - execute(): the device's own thread, one chip pass at a time; it never takes a lock of
//   the device manager.
// - the getters and the operations behind the exports (set_video_param, send_picture and
//   the memory commands): host threads, always under the manager's USB-display lock.
// The chip's USB lock serialises transfers between the device thread and host threads.
class VelquinDevice : public Thread
{
public:
    static constexpr int kStateBeingMade = VelquinChip::kBeingMade;
    static constexpr int kStateInitialising = VelquinChip::kInitialising;
    static constexpr int kStateWaitingForScreen = VelquinChip::kWaitingForScreen;
    static constexpr int kStateAnnounced = VelquinChip::kAnnounced;
    static constexpr int kStateStreaming = VelquinChip::kStreaming;
    static constexpr int kStateError = VelquinChip::kError;

    static constexpr int kOpenAttempts = 3;
    static constexpr int kOpenRetryDelayMs = 500;

    // Opens the device (up to three tries, 500 ms apart); state 4 when it cannot, and then
    // no frame pool is made.
    VelquinDevice(unsigned sequence, struct usb_device* usbDevice, const PackedStartConfig* startConfig,
                  int manufacturerId, int maxWidth, int maxHeight, bool forceYuv);
    ~VelquinDevice() override;

    int state() const { return m_chip.state(); }
    // The low 32 bits of the address of the USB library's record of the device.
    uint32_t displayId() const;
    int chipId() const { return m_chip.chipId(); }
    int usbSpeed() const { return m_chip.usbSpeed(); }
    int serialLength() const { return m_chip.serialLength(); }
    const uint8_t* serial() const { return reinterpret_cast<const uint8_t*>(m_chip.serial().data()); }
    bool jpegCapable() const { return m_chip.jpegCapable(); }
    // Copies the resolution list into modes (room for VEXA_MAX_DISPLAY_MODES); the count.
    int copyModes(DisplayMode* modes) const;
    int outWidth() const { return m_chip.outWidth(); }
    int outHeight() const { return m_chip.outHeight(); }

    // SetVideoParam for this device: needs state 2 or 3 (else -4); a size of 0 or below,
    // or none that an output timing fits, gives -1; otherwise the output is stored, marked
    // to be applied and the device enters state 3.
    int set_video_param(int width, int height);
    // SendPicture for this device: needs state 3 (else -4); -5 when the slot due is busy.
    int send_picture(const uint8_t* pixels, int width, int height, uint8_t flag);

    // Chip commands; 0, or the libusb code minus 1000 (flash_write: -1 for a negative length).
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
    // Cuts the chip's waits short, so the thread ends within one transfer.
    void onTerminate() override;

private:
    static ChipSettings chipSettings(unsigned sequence, const struct usb_device* usbDevice,
                                     const PackedStartConfig* startConfig, int manufacturerId, int maxWidth,
                                     int maxHeight, bool forceYuv);
    void announce(const ModeList& modes);
    void withdraw();

    const unsigned m_sequence;
    struct usb_device* const m_usbDevice;
    UsbHandle m_handle;
    LibusbPipe m_pipe;
    VelquinChip m_chip;
};

} // namespace vexa
