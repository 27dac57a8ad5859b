// A few lines over 600: every pass here works on the one chip's state (its command channel,
// video port, EDID, modes and frame pool) from the device thread; what stands apart from
// that state (the EDID choice and filter, the timing tables, the frame format, the chip
// commands) already lives in classes of its own.
#include "VelquinChip.h"

#include "BuiltinEdids.h"
#include "EdidBlock.h"
#include "EdidChoice.h"
#include "FlashRecords.h"
#include "FrameFormat.h"
#include "ResolutionChooser.h"
#include "TimingTables.h"
#include "UsbLog.h"
#include "platform/UsbFailure.h"

#include <chrono>
#include <cstring>

namespace vexa {

namespace {

constexpr int kInitRetryMs = 100;
constexpr int kScreenPollMs = 100;
constexpr int kStreamPollMs = 500;
constexpr int kIdleMs = 100;
constexpr int kFrameWaitMs = 50;
constexpr int kOsdHoldMs = 100;
constexpr uint32_t kFreezeCheckMs = 2500;
constexpr int kBulkTimeoutMs = 3000;
constexpr int kAppendMode = 2;

} // namespace

// The command channel gets two callbacks: one sleeps in a way that stop() can cut short, the other
// moves the chip to kError, where runPass does no more than idle.
VelquinChip::VelquinChip(UsbPipe& pipe, const ChipSettings& settings, AddedFn added, RemovedFn removed,
                         ClockFn clock)
    : m_pipe(pipe)
    , m_settings(settings)
    , m_added_fn(std::move(added))
    , m_removed_fn(std::move(removed))
    , m_clock(std::move(clock))
    , m_commands(
          pipe, [this](int ms) { pause(ms); },
          [this] {
              if (state() != kError)
                  change_state(kError);
          })
{
    m_settings.startConfig.appendCount = customRowCount();
}

VelquinChip::~VelquinChip() = default;

int VelquinChip::customRowCount() const
{
    const int count = m_settings.startConfig.appendCount;
    return count < 0 ? 0 : count > TimingFinder::kMaxCustomRows ? TimingFinder::kMaxCustomRows : count;
}

void VelquinChip::pool_init()
{
    UsbLog::write(1, "pool_init");
    m_pool.init(m_settings.maxWidth, m_settings.maxHeight);
}

void VelquinChip::release()
{
    if (m_interfaceClaimed) {
        UsbLog::write(1, "Releasing interface 3");
        m_pipe.releaseInterface(kDisplayInterface);
        m_interfaceClaimed = false;
    }
    UsbLog::write(1, "pool_uninit");
    m_pool.uninit();
}

void VelquinChip::change_state(int newState)
{
    // Host and device threads both set the state; exchanging it in one step makes the logged old
    // value the one really replaced.
    const int old = m_state.exchange(newState);
    if (old != newState)
        UsbLog::write(1, "device %d change from %d to %d state ", m_settings.sequence, old, newState);
}

void VelquinChip::stop()
{
    {
        // The flag changes under the mutex so that a thread between testing its condition and
        // falling asleep cannot miss the notification.
        std::lock_guard<std::mutex> lock(m_waitMutex);
        m_stopping = true;
    }
    m_wake.notify_all();
}

bool VelquinChip::wait(int ms)
{
    std::unique_lock<std::mutex> lock(m_waitMutex);
    // The count is compared with its value at entry, so a picture queued before this point does
    // not end the wait early. The result is false when stopping, whatever else woke the thread.
    const unsigned seen = m_wakeCount;
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_stopping || m_wakeCount != seen; });
    return !m_stopping;
}

bool VelquinChip::pause(int ms)
{
    // Unlike wait, a new picture does not shorten this delay; stop() does.
    std::unique_lock<std::mutex> lock(m_waitMutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_stopping; });
    return !m_stopping;
}

// Runs one step for the current state and returns, so the device thread has to call it again and
// again. When device_init returns early without changing the state, the next pass waits
// kInitRetryMs and tries again.
void VelquinChip::runPass()
{
    const uint32_t now = m_clock();
    switch (state()) {
    case kInitialising:
        if (wait(kInitRetryMs))
            device_init();
        return;
    case kWaitingForScreen:
        runWaitingForScreen(now);
        return;
    case kStreaming:
        runStreaming(now);
        return;
    case kError:
        m_screenOn = false;
        wait(kIdleMs);
        return;
    default:
        // Announced: nothing to do until the host names a picture size.
        wait(kIdleMs);
        return;
    }
}

void VelquinChip::runWaitingForScreen(uint32_t now)
{
    // A last poll at 1000 and a clock of 1030 give a 70 ms wait, and the poll itself happens on a
    // later pass. A clock below the last poll, as after a wrap, polls at once.
    if (now >= m_lastPoll && now - m_lastPoll < kScreenPollMs) {
        wait(static_cast<int>(kScreenPollMs - (now - m_lastPoll)));
        return;
    }
    if (hpd_detect()) {
        m_hpdMisses = 0;
        if (wait(kScreenPollMs))
            load_edid();
    }
    m_lastPoll = now;
}

void VelquinChip::runStreaming(uint32_t now)
{
    if (now < m_lastPoll || now - m_lastPoll >= kStreamPollMs) {
        m_lastPoll = now;
        // One missed poll is tolerated and frames go on; the second in a row removes the display.
        // A failed register read counts as a miss too, because hpd_detect then returns false.
        if (hpd_detect()) {
            m_hpdMisses = 0;
        } else if (++m_hpdMisses > 1) {
            UsbLog::write(1, "HPD lost, remove the display");
            withdraw();
            // The removal callback may have run by now, and a state set in the meantime, such as
            // kError, must not be overwritten.
            if (state() == kStreaming) {
                change_state(kWaitingForScreen);
                stopOutput();
            }
            return;
        }
        // Every second poll writes half the count, cut to a byte: a count of 6 writes 3, and 512
        // writes 0.
        if (jpegCapable() && ++m_keepAlive % 2 == 0)
            m_commands.xdata_write_byte(ChipCommands::kKeepAliveAddress, static_cast<uint8_t>(m_keepAlive / 2));
    }
    // Handled before sending, so that the chip is set up for the new size first. If the change has
    // to be put off, the flag stays set and the next pass tries again.
    if (m_rectChanged.load())
        apply_input_rect_change(0);
    send_frame();
}

void VelquinChip::stopOutput()
{
    // The command results are not checked, so the two flags record what was asked for. A false
    // m_transferOn also makes send_frame hold back frames until apply_input_rect_change has run.
    m_commands.set_video_on(false);
    m_commands.set_screen_on(false, m_videoPort);
    m_screenOn = false;
    m_commands.set_start_trans(false);
    m_transferOn = false;
}

bool VelquinChip::readOsdFlushing()
{
    uint8_t status = 0;
    if (m_commands.xdata_read_byte(m_commands.osdStatusAddress(), &status) < 0)
        status = 0;
    return (status & 0x01) != 0;
}

// Each step relies on the ones before it: the claimed interface, the chip id, then the video port
// and memory type. Where a failed command returns early, a later attempt skips the claim and the
// id if they succeeded, but repeats the rest.
void VelquinChip::device_init()
{
    const unsigned seq = m_settings.sequence;
    UsbLog::write(1, "device %d init", seq);
    if (!m_interfaceClaimed) {
        const int claimed = m_pipe.claimInterface(kDisplayInterface);
        if (claimed < 0) {
            UsbLog::write(1, " libusb_claim_interface3  Failed %d.", claimed);
            change_state(kError);
            return;
        }
        m_interfaceClaimed = true;
    }
    if (m_commands.chipId() == UsbChipIds::kChipUnknown) {
        const int code = m_commands.read_chip_id();
        if (code < 0) {
            UsbLog::write(1, "read chip id failed %d", code);
            wait(kInitRetryMs);
            return;
        }
        UsbLog::write(1, "chip_id %04x, hid9 %d, jpeg %d", m_commands.chipId(), m_commands.hid9() ? 1 : 0,
                      jpegCapable() ? 1 : 0);
        // The encoder is made here because it depends on JPEG support, known once the id has been
        // read; until then send_picture refuses pictures.
        m_encoder = std::make_unique<FrameEncoder>(jpegCapable() ? ChipJpeg::Capable : ChipJpeg::NotCapable,
                                                   m_settings.forceYuv ? YuvRule::Always : YuvRule::BySize);
    }
    uint8_t byte = 0;
    int code = m_commands.xdata_read_byte(ChipCommands::kVideoPortAddress, &byte);
    if (code < 0) {
        UsbLog::write(1, "read video port failed %d", code);
        return;
    }
    m_videoPort = byte;
    UsbLog::write(1, "Video Port = %d", m_videoPort);
    code = m_commands.xdata_read_byte(ChipCommands::kSdramTypeAddress, &byte);
    if (code < 0) {
        UsbLog::write(1, "read SDRAM type failed %d %d", code, byte);
        return;
    }
    m_sdramType = byte;
    UsbLog::write(1, "SDRAM type = %d", m_sdramType);
    if (!jpegCapable() && readOsdFlushing()) {
        UsbLog::write(1, "is_osd_flushing at init state");
        wait(kInitRetryMs);
        return;
    }
    uint8_t block[FlashRecords::kSerialBlockBytes] = {};
    if (m_commands.flash_read(ChipCommands::kSerialFlashAddress, sizeof block, block) == 0) {
        const FlashRecords::Serial serial = FlashRecords::parseSerialBlock(block);
        m_serial = serial.text;
        m_serialLength = serial.length;
    }
    if ((code = m_commands.set_power_on()) < 0) {
        UsbLog::write(1, "set_power_on failed %d at %d ", code, seq);
        return;
    }
    m_commands.xdata_write_byte(ChipCommands::kKeepAliveAddress, 0);
    if ((code = m_commands.set_video_on(false)) < 0) {
        UsbLog::write(1, "set_video_on(0) failed %d", code);
        return;
    }
    if ((code = m_commands.set_screen_on(false, m_videoPort)) < 0) {
        UsbLog::write(1, "set_screen_on(0) failed %d", code);
        return;
    }
    m_screenOn = false;
    if ((code = m_commands.set_start_trans(false)) < 0) {
        UsbLog::write(1, "set_start_trans(0) failed %d", code);
        return;
    }
    m_transferOn = false;
    if (m_videoPort == 4) {
        uint8_t value = 0;
        // Clears bit 5 and keeps the others, so 0xFF becomes 0xDF. Without a good read there is
        // nothing to base the write on, and it is skipped.
        if (m_commands.xdata_read_byte(0xF160, &value) == 0)
            m_commands.xdata_write_byte(0xF160, static_cast<uint8_t>(value & ~0x20));
        m_commands.xdata_write_byte(0xF031, 0x34);
    }
    if ((code = m_commands.init_flash_gpio()) < 0) {
        UsbLog::write(1, "init_flash_gpio failed %d", code);
        return;
    }
    // Flash rows are looked for only while the mode is 0. Finding some sets the mode to 2, so a
    // repeated init does not read them again.
    if (m_settings.startConfig.mode == 0)
        read_custom_timing();
    if (m_commands.chipId() == UsbChipIds::CHIP_MODEL_A) {
        uint8_t value = 0;
        // 0x6F clears bits 7 and 4, and 0x3C below sets bits 2 to 5; the other bits keep the
        // values just read.
        if (m_commands.xdata_read_byte(0xF01F, &value) == 0)
            m_commands.xdata_write_byte(0xF01F, static_cast<uint8_t>(value & 0x6F));
        for (uint8_t reg : {uint8_t(0xB0), uint8_t(0xB1)}) {
            if (m_commands.sfr_read(reg, &value) == 0)
                m_commands.sfr_write(reg, static_cast<uint8_t>(value | 0x3C));
        }
    }
    // Set before the first probe, since load_edid moves on to kAnnounced and a later assignment
    // here would undo that. With no screen yet, runWaitingForScreen takes over.
    change_state(kWaitingForScreen);
    m_lastPoll = m_clock();
    if (hpd_detect()) {
        m_hpdMisses = 0;
        if (wait(kScreenPollMs))
            load_edid();
    }
}

void VelquinChip::read_custom_timing()
{
    const int model = m_commands.chipId();
    uint8_t marker[FlashRecords::kMarkerBytes] = {};
    m_commands.flash_read(FlashRecords::markerAddress(model), sizeof marker, marker);
    const int rows = FlashRecords::parseCustomTimingMarker(marker);
    if (rows == 0)
        return;
    for (int row = 0; row < rows; ++row) {
        uint8_t bytes[TimingRow::kBytes] = {};
        m_commands.flash_read(FlashRecords::rowAddress(model, row), sizeof bytes, bytes);
        m_settings.startConfig.rows[static_cast<std::size_t>(row)] = TimingRow::fromBytes(bytes);
    }
    m_settings.startConfig.appendCount = rows;
    m_settings.startConfig.mode = kAppendMode;
    UsbLog::write(2, "Customize timing defined by firmware, move to APPEND mode");
}

bool VelquinChip::hpd_detect()
{
    uint8_t hotPlug = 1;
    const int code = m_commands.xdata_read_byte(ChipCommands::kHotPlugAddress, &hotPlug);
    if (code < 0) {
        UsbLog::write(1, "hpd detect failed %d", code);
        return false;
    }
    // Bit 3 says whether bit 6 counts: 0x49 sets m_hpd1080, 0x09 clears it, and 0x01 leaves it as
    // it was. Bit 0 alone decides the result.
    if (hotPlug & 0x08)
        m_hpd1080 = (hotPlug & 0x40) != 0;
    return (hotPlug & 0x01) != 0;
}

// edid must have room for 256 bytes. The 8 header bytes are read and tested first, so a missing or
// garbled EDID fails before the longer transfer. Any negative result makes load_edid use a
// built-in block instead.
int VelquinChip::read_edid(uint8_t* edid)
{
    if (m_commands.xdata_read(ChipCommands::kEdidBlock0Address, 8, edid) < 0) {
        UsbLog::write(1, "EDID header failed.");
        return -1;
    }
    if (!EdidBlock::hasHeader(edid)) {
        UsbLog::write(1, "EDID header failed.");
        return -2;
    }
    if (m_commands.xdata_read(ChipCommands::kEdidBlock0Address + 8, 120, edid + 8) < 0) {
        UsbLog::write(1, "EDID body failed.");
        return -3;
    }
    if (!EdidBlock::checksumValid(edid)) {
        UsbLog::write(1, "EDID checksum failed.");
        return -4;
    }
    // The low two bits of the extension count decide: 1 reads a second block, 0 or 4 does not.
    if ((edid[EdidBlock::kExtensionCount] & 3) == 0)
        return 0;
    if (m_commands.xdata_read(ChipCommands::kEdidBlock1Address, 128, edid + 128) < 0)
        return -5;
    if (!EdidBlock::checksumValid(edid + 128)) {
        UsbLog::write(1, "EDID block1 checksum failed %d.", edid[EdidBlock::kExtensionCount]);
        // A damaged extension is dropped, not treated as an error, so load_edid goes on with the
        // screen's own block 0.
        edid[EdidBlock::kExtensionCount] = 0;
    }
    return 0;
}

void VelquinChip::dump(const char* title, const uint8_t* block)
{
    UsbLog::write(4, "%s", title);
    for (const auto& line : EdidBlock::dumpLines(block))
        UsbLog::write(4, "%s", line.data());
}

void VelquinChip::load_edid()
{
    m_edidReady = false;
    // Clearing matters because the host's and the built-in EDIDs fill just the first 128 bytes;
    // the rest would otherwise hold an earlier screen's extension.
    m_edid.fill(0);
    const EdidChoice choice =
        EdidChoice::choose(m_settings.startConfig.mode, m_videoPort, m_sdramType, m_settings.usbSpeed);
    UsbLog::write(1, "%s", choice.logLine);
    if (choice.source == EdidChoice::Source::HostEdid) {
        std::memcpy(m_edid.data(), m_settings.startConfig.edid.data(), 128);
    } else if (choice.source == EdidChoice::Source::Builtin) {
        std::memcpy(m_edid.data(), BuiltinEdids::block(choice.builtin).data(), 128);
    } else if (read_edid(m_edid.data()) < 0) {
        const EdidChoice fallback = EdidChoice::screenUnreadable(m_settings.usbSpeed);
        UsbLog::write(1, "%s", fallback.logLine);
        m_edid.fill(0);
        std::memcpy(m_edid.data(), BuiltinEdids::block(fallback.builtin).data(), 128);
    }
    m_edidReady = true;
    const int nativeIndex = TimingTables::nativeIndexForSdram(m_sdramType);

    dump("EDID block0 before filter", m_edid.data());
    if (m_edid[EdidBlock::kExtensionCount] & 3)
        dump("EDID block1 before filter", m_edid.data() + 128);
    TimingFinder finder(m_settings.startConfig.rows.data(), customRowCount(), nativeIndex);
    EdidFilterSettings settings;
    settings.usbSpeed = m_settings.usbSpeed;
    settings.hpd1080 = m_hpd1080;
    settings.mode = m_settings.startConfig.mode;
    settings.manufacturerId = m_settings.manufacturerId;
    EdidFilter filter(finder, settings);
    const EdidFilter::Outcome outcome = filter.filter(m_edid.data());
    if (outcome.fallback) {
        m_edidReady = false;
        UsbLog::write(1, "%s", outcome.fallbackChoice.logLine);
    }
    const ModeList modes = filter.modes();
    {
        // Modes and native index change together under the lock, because decide_input_resolution
        // on a host thread needs a matching pair.
        std::lock_guard<std::mutex> lock(m_listLock);
        m_modes = modes;
        m_nativeIndex = nativeIndex;
    }
    dump("EDID block 0 after filtered", m_edid.data());

    // Must come before the callback: a host that names a picture size from inside it would be
    // refused by set_video_param while the state is still kWaitingForScreen.
    change_state(kAnnounced);
    announce(modes);
}

ModeList VelquinChip::modes() const
{
    std::lock_guard<std::mutex> lock(m_listLock);
    return m_modes;
}

void VelquinChip::announce(const ModeList& modes)
{
    if (m_added_fn)
        m_added_fn(modes);
    m_added = true;
}

void VelquinChip::withdraw()
{
    // The exchange lets one caller through per announcement, so the removal callback is not
    // repeated.
    if (m_added.exchange(false) && m_removed_fn)
        m_removed_fn();
}

int VelquinChip::decide_input_resolution(int width, int height, int* outWidth, int* outHeight, int* outCode) const
{
    UsbLog::write(1, "decide_input_resolution, img_w %d img_h %d", width, height);
    ModeList modes;
    int nativeIndex = 0;
    {
        // The list is copied so that the search runs without the lock. The finder and chooser
        // refer to local objects and must not leave this function. On failure the caller's outputs
        // stay untouched.
        std::lock_guard<std::mutex> lock(m_listLock);
        modes = m_modes;
        nativeIndex = m_nativeIndex;
    }
    TimingFinder finder(m_settings.startConfig.rows.data(), customRowCount(), nativeIndex);
    ResolutionChooser chooser(finder, modes, m_videoPort, m_settings.startConfig.mode);
    OutputChoice choice;
    const int result = chooser.decide(width, height, &choice);
    if (result < 0)
        return result;
    *outWidth = choice.width;
    *outHeight = choice.height;
    *outCode = choice.code;
    return 0;
}

int VelquinChip::set_video_param(int width, int height)
{
    const int current = state();
    if (current != kAnnounced && current != kStreaming)
        return -4;
    int w = 0, h = 0, code = 0;
    const int decided = decide_input_resolution(width, height, &w, &h, &code);
    if (decided < 0)
        return decided;
    // Size and code are stored before the flag is raised, and the device thread reads them after
    // clearing it, so a change that arrives midway is picked up on a later pass. No command goes
    // to the chip from here.
    m_outWidth = w;
    m_outHeight = h;
    m_outCode = code;
    m_rectChanged = true;
    // Restarts the freeze timer, or time spent before streaming would count towards it.
    m_lastFrameTick = m_clock();
    change_state(kStreaming);
    return 0;
}

int VelquinChip::send_picture(const uint8_t* pixels, int width, int height, uint8_t flag)
{
    if (state() != kStreaming || !m_encoder)
        return -4;
    // Read once so that the encoder and the slot agree on the size. If the size changes meanwhile,
    // send_frame sees the mismatch and drops the frame.
    const int outW = m_outWidth.load();
    const int outH = m_outHeight.load();
    const FramePool::FillResult result = m_pool.fill(
        outW, outH, [this] { return state() == kStreaming; },
        [&](uint8_t* buffer, int capacity) {
            const int length = m_encoder->encode(pixels, width, height, outW, outH, buffer, capacity, flag);
            if (length == 0)
                UsbLog::write(1, "%s", m_encoder->lastError());
            return length;
        });
    switch (result) {
    case FramePool::FillResult::Busy:
        return -5;
    case FramePool::FillResult::Refused:
        return -4;
    case FramePool::FillResult::Filled: {
        // The raised count is what ends the device thread's wait early. NoFrame skips it and also
        // returns 0, so 0 does not promise that a frame was queued.
        std::lock_guard<std::mutex> lock(m_waitMutex);
        ++m_wakeCount;
        break;
    }
    case FramePool::FillResult::NoFrame:
        return 0;
    }
    m_wake.notify_all();
    return 0;
}

// The order matters: outputs off, ready frames of the old size discarded, input and output formats
// set, and the transfer started last. reason is just logged: 0 for a new size, 1 for a recovery
// from send_frame.
void VelquinChip::apply_input_rect_change(int reason)
{
    UsbLog::write(2, "apply_input_rect_change %d", reason);
    if (!jpegCapable() && readOsdFlushing()) {
        UsbLog::write(2, "is_osd_flushing when apply input_rect_change");
        return;
    }
    m_rectChanged = false;
    if (m_screenOn) {
        m_commands.set_video_on(false);
        m_commands.set_screen_on(false, m_videoPort);
        m_screenOn = false;
        // With the count back at 0, the screen stays off until two new frames have gone out.
        m_framesSent = 0;
    }
    if (m_transferOn) {
        m_commands.set_start_trans(false);
        m_transferOn = false;
    }
    if (state() != kStreaming)
        return;
    UsbLog::write(1, "pool_clear");
    m_pool.clear();
    const int w = m_outWidth.load();
    const int h = m_outHeight.load();
    m_commands.set_transfer_mode();
    m_commands.set_video_in(w, h,
                            FrameFormat::colourCode(w, h, jpegCapable() ? ChipJpeg::Capable : ChipJpeg::NotCapable,
                                                    m_settings.forceYuv ? YuvRule::Always : YuvRule::BySize));
    m_commands.set_video_out(static_cast<uint8_t>(m_outCode.load()), w, h);
    m_commands.set_start_trans(true);
    m_transferOn = true;
}

// Sends at most one frame. The negative results tell the cases apart, but runStreaming ignores
// them; the short waits keep the device thread from spinning while there is nothing to send.
int VelquinChip::send_frame()
{
    if (state() != kStreaming) {
        wait(1);
        return -1;
    }
    if (!m_transferOn) {
        wait(1);
        return -2;
    }
    FramePool::Slot* slot = m_pool.nextReady();
    if (!slot) {
        // Nothing to send: wait for the host's next picture (or the next poll) rather
        // than spin.
        wait(kFrameWaitMs);
        return -3;
    }
    const unsigned seq = m_settings.sequence;
    if (!jpegCapable()) {
        if (m_inOsdState) {
            if (!readOsdFlushing()) {
                UsbLog::write(1, "Device %d NOT is_osd_flushing, exit osd state", seq);
                // Flushing has ended, so the output is stopped and set up anew before frames flow
                // again.
                stopOutput();
                apply_input_rect_change(1);
                m_inOsdState = false;
                return -4;
            }
        } else if (m_clock() - m_lastFrameTick.load() > kFreezeCheckMs) {
            // Reached when the last sent frame or size change is more than 2500 ms old: a
            // difference of 2501 gets here, 2500 does not. Bit 3 signals a freeze; with flushing
            // the chip enters the OSD state, without it the output is restarted.
            uint8_t memStatus = 0;
            if (m_commands.xdata_read_byte(m_commands.memStatusAddress(), &memStatus) == 0 && (memStatus & 0x08)) {
                if (readOsdFlushing()) {
                    UsbLog::write(1, "Device %d is_mem_freezing and flushing, go into osd state", seq);
                    m_inOsdState = true;
                    UsbLog::write(1, "pool_clear");
                    m_pool.clear();
                    slot = nullptr;
                } else {
                    UsbLog::write(1, "Device %d is_mem_freezing but NOT is_osd_flushing, do not go into osd state", seq);
                    stopOutput();
                    apply_input_rect_change(1);
                    return -4;
                }
            }
        }
    }
    int result = 0;
    bool bulkTimedOut = false;
    if (m_inOsdState) {
        UsbLog::write(1, "Device %d m_in_osd_state...", seq);
        pause(kOsdHoldMs);
        result = -99;
        if (!slot)
            return result; // the pool was just cleared: nothing left to release
    } else if (slot->width == m_outWidth.load() && slot->height == m_outHeight.load()) {
        result = m_commands.bulk_write(slot->buffer.data(), slot->length, kBulkTimeoutMs);
        if (result < 0)
            UsbLog::write(1, "libusb_bulk_transfer: ret = %d, len = %d, size = %d", result, slot->length, 0);
        else
            m_commands.bulk_write(nullptr, 0, kBulkTimeoutMs);
        bulkTimedOut = platform::usbFailureOf(result) == platform::UsbFailure::TimedOut;
    } else {
        UsbLog::write(1, "worker's resolution is inconsistant");
        result = -1000;
    }
    // Copied because the slot goes back to the pool before the log line below needs the length.
    const int length = slot->length;
    m_pool.release(slot);
    if (result < 0) {
        if (bulkTimedOut)
            UsbLog::write(1, "vexadisplay_bulk_transfer timeout happen");
        return result;
    }
    m_lastFrameTick = m_clock();
    ++m_framesSent;
    // After one frame the screen stays off; the second switches it on, screen first and then
    // video, the reverse of stopOutput.
    if (!m_screenOn && m_framesSent >= 2) {
        UsbLog::write(1, "start screen for data size %d", length);
        m_commands.set_screen_on(true, m_videoPort);
        m_commands.set_video_on(true);
        m_screenOn = true;
    }
    return 0;
}

} // namespace vexa
