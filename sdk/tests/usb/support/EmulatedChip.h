#pragma once
// An emulated USB display chip, the device side of the feature-report commands and the
// bulk frame pipe: xdata, SFR, EEPROM and a 16 MiB flash with 4 KiB sector erase; one
// pending-answer register (a read command's answer waits there for the GET_REPORT, and a
// second read command replaces it); completion registers that clear after K reads or never;
// the video command log; a screen that can be attached with an EDID, detached, or limited to
// 1080 lines; fault injection; and a FrameChecker on the bulk endpoint.
// Threads: every call is serialised by the chip's own mutex; tests inspect it from their
// thread while device and host threads drive it.
#include "ChipReport.h"
#include "FrameChecker.h"
#include "UsbChipIds.h"
#include "UsbPipe.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace vexa {
namespace test {

struct EmulatedChipConfig {
    int model = UsbChipIds::CHIP_MODEL_D;
    bool jpegVariant = false;                 // CHIP_MODEL_A only
    ReportSize reportSize = ReportSize::Eight;
    int signatureAddress = 0xFF00;            // or 0xF000
    uint8_t videoPort = 6;
    uint8_t sdramType = 2;
    int completionReads = 2;                  // reads before a completion register clears; -1 never
};

enum class VideoCommandKind { VideoIn, VideoOut, TransferMode, StartTrans, VideoOn, PowerOn };

struct VideoCommand {
    VideoCommandKind kind;
    int a = 0;   // VideoIn: width; VideoOut: code; StartTrans/VideoOn: on
    int b = 0;   // VideoIn: height; VideoOut: width
    int c = 0;   // VideoIn: colour; VideoOut: height
};

enum class Hpd1080 { NotAllowed, Allowed };

class EmulatedChip : public UsbPipe {
public:
    static constexpr int kFlashBytes = 16 * 1024 * 1024;
    static constexpr int kSectorBytes = 4096;
    // Results as libusb 0.1 gives them on Linux (negative errno values).
    static constexpr int kErrorNoDevice = -19; // ENODEV: unplugged
    static constexpr int kErrorTimedOut = -110; // ETIMEDOUT

    explicit EmulatedChip(const EmulatedChipConfig& config = EmulatedChipConfig());

    int controlMsg(int requestType, int request, int value, int index, uint8_t* bytes, int size,
                   int timeoutMs) override;
    int bulkWrite(int endpoint, const uint8_t* bytes, int size, int timeoutMs) override;
    int claimInterface(int interfaceNumber) override;
    int releaseInterface(int interfaceNumber) override;
    bool interfaceClaimed() const;
    // Claiming interface 3 fails with code (0: it succeeds).
    void failClaim(int code);

    // Screen on the chip's video output.
    void attachScreen(const std::array<uint8_t, 256>& edid, Hpd1080 hpd1080 = Hpd1080::Allowed);
    void detachScreen();

    // The next `count` control transfers (or bulk writes) fail with `code`.
    void failControlTransfers(int count, int code);
    void failBulkWrites(int count, int code);
    // Every transfer fails with kErrorNoDevice, as after an unplug.
    void setGone(bool gone);

    uint8_t xdata(int address) const;
    void setXdata(int address, uint8_t value);
    uint8_t sfr(int reg) const;
    void setSfr(int reg, uint8_t value);
    uint8_t eeprom(int address) const;
    void setEeprom(int address, uint8_t value);
    uint8_t flash(int address) const;
    void setFlash(int address, const uint8_t* bytes, int length);

    // The completion register of each video command for this model.
    int completionRegister(VideoCommandKind kind) const;
    void setCompletionReads(int reads);

    // Whether the output-enable bit says the screen is on (model and video port table).
    bool screenEnabled() const;
    bool transferStarted() const;
    bool videoOn() const;

    std::vector<VideoCommand> videoCommands() const;
    void clearVideoCommands();
    // Control transfers seen (SET and GET), for counting exchanges.
    int controlTransfers() const;
    std::vector<ChipReport::Command> commandsReceived() const;
    // When each of commandsReceived() arrived.
    std::vector<std::chrono::steady_clock::time_point> commandTimes() const;

    FrameChecker& frames() { return m_frames; }

private:
    int handleSet(const uint8_t* command);
    void answerRead(const uint8_t* command);
    void startCompletion(VideoCommandKind kind);
    uint8_t readXdataLocked(int address);
    struct OutputSwitch {
        int reg;
        uint8_t mask;
        bool onWhenSet;
    };
    OutputSwitch outputSwitch() const;

    EmulatedChipConfig m_config;
    mutable std::mutex m_mutex;
    std::vector<uint8_t> m_xdata;
    std::array<uint8_t, 256> m_sfr{};
    std::vector<uint8_t> m_eeprom;
    std::vector<uint8_t> m_flash;
    std::array<uint8_t, ChipReport::kCommandBytes> m_pending{};
    bool m_hasPending = false;
    std::array<int, 6> m_completionLeft{};
    std::vector<VideoCommand> m_videoCommands;
    std::vector<ChipReport::Command> m_received;
    std::vector<std::chrono::steady_clock::time_point> m_receivedAt;
    bool m_transferOn = false;
    bool m_videoOn = false;
    int m_controlTransfers = 0;
    int m_failControl = 0;
    int m_failControlCode = 0;
    int m_failBulk = 0;
    int m_failBulkCode = 0;
    bool m_gone = false;
    bool m_claimed = false;
    int m_claimFailure = 0;
    FrameChecker m_frames;
};

} // namespace test
} // namespace vexa
