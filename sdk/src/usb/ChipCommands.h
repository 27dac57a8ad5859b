#pragma once
// The command channel to one USB display chip: reads and writes of its data memory (xdata),
// special function registers, EEPROM and flash, the video commands with their completion
// wait, identification of the chip model, the GPIO set-up and the screen switch, all with
// the error rule that moves a device into its error state.
//
// Threads: the device thread (initialisation, hot-plug poll, streaming) and host threads
// inside the memory exports, the latter under the device manager's USB-display lock. Every
// transfer, and both halves of a read (the command report and its answer), run under the
// device's USB lock, so two threads never read each other's answer. The error counter and
// the identity are atomics.
#include "ChipReport.h"
#include "UsbChipIds.h"
#include "UsbPipe.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

namespace vexa {

class ChipCommands {
public:
    // Waits the given milliseconds (a command's fixed pause, a completion poll), or less
    // only when the device is being stopped.
    using WaitFn = std::function<void(int ms)>;
    // The error rule decided that the device has failed (state 4).
    using DeviceErrorFn = std::function<void()>;

    static constexpr int kUsbErrorBase = -1000;
    static constexpr int kMaxConsecutiveErrors = 10;
    static constexpr int kBulkEndpoint = 4;

    // Chip memory used by the library.
    static constexpr int kSdramTypeAddress = 0x30;
    static constexpr int kVideoPortAddress = 0x31;
    static constexpr int kHotPlugAddress = 0x32;
    static constexpr int kKeepAliveAddress = 0xC80C;
    static constexpr int kEdidBlock0Address = 0xC000;
    static constexpr int kEdidBlock1Address = 0xC080;
    static constexpr int kPowerOnDoneAddress = 0xC454;
    static constexpr int kSerialFlashAddress = 0x1FE0;

    ChipCommands(UsbPipe& pipe, WaitFn wait, DeviceErrorFn onDeviceError);

    // Memory commands: 0, or the libusb code minus 1000.
    int xdata_read(int address, int length, uint8_t* buffer);
    int xdata_read_byte(int address, uint8_t* value);
    int xdata_write_byte(int address, uint8_t value);
    int xdata_write(int address, int length, const uint8_t* data);
    int sfr_read(uint8_t reg, uint8_t* value);
    int sfr_write(uint8_t reg, uint8_t value);
    int eeprom_read(int address, int length, uint8_t* buffer);
    int eeprom_write(int address, int length, const uint8_t* data);
    int flash_read(int address, int length, uint8_t* buffer);
    // Stops at the first failed piece and returns its code; -1 for a negative length.
    int flash_write(int address, int length, const uint8_t* data);
    int flash_write_word(int address, const uint8_t data[4]);
    int flash_erase(int sector);

    // Video commands: each pauses after its report and (but set_start_trans) waits up to
    // about 100 ms for the chip's completion register.
    int set_video_in(int width, int height, uint8_t colour);
    int set_video_out(uint8_t code, int width, int height);
    int set_transfer_mode();
    int set_start_trans(bool on);
    int set_video_on(bool on);
    int set_power_on();
    void wait_command_done(int reg);

    // Probes the signature with 8-byte and then 9-byte reports: 0 when a model was found.
    int read_chip_id();
    int init_flash_gpio();
    int set_screen_on(bool on, int videoPort);

    // One frame on the bulk pipe, under the USB lock; libusb's result, not counted by the
    // error rule.
    int bulk_write(const uint8_t* bytes, int length, int timeoutMs);

    int chipId() const { return m_chipId.load(); }
    bool jpegCapable() const { return m_jpegCapable.load(); }
    bool hid9() const { return m_hid9.load(); }
    int usbErrors() const { return m_usbErrors.load(); }
    int osdStatusAddress() const;
    int memStatusAddress() const;

private:
    // Device: the chip's own report. FirstEightBytes: only the first eight bytes of it, sent
    // as an 8-byte report with report id 0.
    enum class ReportSizeRule { Device, FirstEightBytes };

    int send(const ChipReport::Command& command, ReportSizeRule rule = ReportSizeRule::Device);
    int exchange(const ChipReport::Command& command, uint8_t answer[ChipReport::kCommandBytes]);
    // Applies the error rule to one transfer's result; returns it, or the code minus 1000.
    int checked(int result);
    int completionRegister(int modelA, int modelB, int others) const;
    int updateSfr(uint8_t reg, uint8_t andMask, uint8_t orMask);
    int updateXdata(int address, uint8_t andMask, uint8_t orMask);
    bool probe(int address, ReportSize size);
    ReportSize reportSize() const { return m_hid9.load() ? ReportSize::Nine : ReportSize::Eight; }

    UsbPipe& m_pipe;
    WaitFn m_wait;
    DeviceErrorFn m_onDeviceError;
    std::recursive_mutex m_usbLock;
    std::atomic<int> m_usbErrors{0};
    std::atomic<bool> m_hid9{false};
    std::atomic<int> m_chipId{UsbChipIds::kChipUnknown};
    std::atomic<bool> m_jpegCapable{false};
};

} // namespace vexa
