#pragma once
// Everything a USB display device does with its chip, apart from its thread and its USB
// handle: the initialisation pass, the hot-plug poll, the EDID handling and announcement,
// the output choice and reprogramming for a new picture size, the frame stream with its
// on-screen-display checks, and the device state with its log line. The device thread
// (VelquinDevice) runs the passes; host threads call set_video_param, send_picture and the
// memory commands under the device manager's USB-display lock.
//
// Two kinds of wait, both cut short by stop(). The idle waits of the state loop (wait()) also
// end when a frame arrives, so the thread never spins: a streaming pass without a frame
// waits for one, and the passes of states 1, 2 and 4 wait for their next poll. The fixed
// pauses (pause()) after a command, between completion polls and in the OSD hold last
// their full time whatever arrives: the chip may need them.
#include "ChipCommands.h"
#include "EdidFilter.h"
#include "FrameEncoder.h"
#include "FramePool.h"
#include "ModeList.h"
#include "TimingRow.h"
#include "UsbPipe.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace vexa {

// The device's own copy of the host's start configuration, rows decoded.
struct ChipStartConfig {
    int mode = 0;
    std::array<uint8_t, 128> edid{};
    int appendCount = 0;
    std::array<TimingRow, TimingFinder::kMaxCustomRows> rows{};
};

struct ChipSettings {
    unsigned sequence = 0;
    int usbSpeed = 3;
    ChipStartConfig startConfig;
    int manufacturerId = 0;
    int maxWidth = 1920;
    int maxHeight = 1080;
    bool forceYuv = false;
};

class VelquinChip {
public:
    enum State : int {
        kBeingMade = -1,
        kInitialising = 0,
        kWaitingForScreen = 1,
        kAnnounced = 2,
        kStreaming = 3,
        kError = 4,
    };
    static constexpr int kDisplayInterface = 3;

    // Announce and withdraw the display (host callbacks; called with no lock of the chip).
    using AddedFn = std::function<void(const ModeList& modes)>;
    using RemovedFn = std::function<void()>;
    // Milliseconds since an arbitrary start; wraps like the platform tick count.
    using ClockFn = std::function<uint32_t()>;

    VelquinChip(UsbPipe& pipe, const ChipSettings& settings, AddedFn added, RemovedFn removed, ClockFn clock);
    ~VelquinChip();
    VelquinChip(const VelquinChip&) = delete;
    VelquinChip& operator=(const VelquinChip&) = delete;

    // Constructor of the device: makes the frame pool once the device is open.
    void pool_init();
    // Destructor of the device, after its thread has ended.
    void release();

    int state() const { return m_state.load(); }
    void change_state(int newState);

    // Any thread: cut every wait short from now on (the device is being stopped).
    void stop();
    // Device thread: an idle wait of up to ms, ended early by a new frame; false when stopping.
    bool wait(int ms);
    // Device thread: a pause of ms, ended early only by stop(); false when stopping.
    bool pause(int ms);

    // One pass of the device thread in the current state.
    void runPass();

    // Steps of the passes (device thread).
    void device_init();
    bool hpd_detect();
    void load_edid();
    int read_edid(uint8_t* edid);
    int send_frame();
    void apply_input_rect_change(int reason);
    void read_custom_timing();

    // Host threads.
    int set_video_param(int width, int height);
    int send_picture(const uint8_t* pixels, int width, int height, uint8_t flag);
    int decide_input_resolution(int width, int height, int* outWidth, int* outHeight, int* outCode) const;

    ChipCommands& commands() { return m_commands; }
    // A copy of the resolution list (the device thread rewrites it when a screen returns).
    ModeList modes() const;
    int chipId() const { return m_commands.chipId(); }
    bool jpegCapable() const { return m_commands.jpegCapable(); }
    int usbSpeed() const { return m_settings.usbSpeed; }
    int serialLength() const { return m_serialLength; }
    const std::array<char, 32>& serial() const { return m_serial; }
    int outWidth() const { return m_outWidth.load(); }
    int outHeight() const { return m_outHeight.load(); }
    bool isAdded() const { return m_added.load(); }
    // Clears the announcement; true when the display was announced.
    bool takeAdded() { return m_added.exchange(false); }
    bool screenOn() const { return m_screenOn.load(); }
    bool transferOn() const { return m_transferOn.load(); }
    bool inOsdState() const { return m_inOsdState; }
    const uint8_t* edid() const { return m_edid.data(); }
    const ChipStartConfig& startConfig() const { return m_settings.startConfig; }

private:
    void runWaitingForScreen(uint32_t now);
    void runStreaming(uint32_t now);
    void stopOutput();
    void announce(const ModeList& modes);
    void withdraw();
    bool readOsdFlushing();
    void dump(const char* title, const uint8_t* block);
    int customRowCount() const;

    UsbPipe& m_pipe;
    ChipSettings m_settings;
    AddedFn m_added_fn;
    RemovedFn m_removed_fn;
    ClockFn m_clock;
    ChipCommands m_commands;

    std::atomic<int> m_state{kBeingMade};
    std::mutex m_waitMutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    unsigned m_wakeCount = 0;

    bool m_interfaceClaimed = false;
    int m_videoPort = 0;
    int m_sdramType = 0;
    int m_serialLength = 0;
    std::array<char, 32> m_serial{};
    std::array<uint8_t, 256> m_edid{};
    bool m_edidReady = false;
    // The list and the first usable table row: written by the device thread when it handles
    // an EDID, read by host threads choosing an output.
    mutable std::mutex m_listLock;
    int m_nativeIndex = 0;
    ModeList m_modes;
    bool m_hpd1080 = false;
    int m_hpdMisses = 0;
    uint32_t m_lastPoll = 0;
    int m_keepAlive = 0;

    std::atomic<int> m_outWidth{0};
    std::atomic<int> m_outHeight{0};
    std::atomic<int> m_outCode{0};
    std::atomic<bool> m_rectChanged{false};
    std::atomic<uint32_t> m_lastFrameTick{0};
    std::atomic<bool> m_screenOn{false};
    std::atomic<bool> m_transferOn{false};
    int m_framesSent = 0;
    bool m_inOsdState = false;
    std::atomic<bool> m_added{false};

    FramePool m_pool;
    std::unique_ptr<FrameEncoder> m_encoder;
};

} // namespace vexa
