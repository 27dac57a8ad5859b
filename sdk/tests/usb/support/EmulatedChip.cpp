/*
 * Emulates the chip's USB side in memory. controlMsg() checks the framing of a report and passes
 * its command to handleSet(), which logs it and applies it to the register, EEPROM or flash
 * arrays; a read command leaves its answer pending for the next get-report. Bulk writes go to the
 * frame checker. Tests inject screens and failures from another thread, so one mutex guards the
 * chip state, and the private helpers expect their caller to hold it.
 */
#include "EmulatedChip.h"

#include "ChipCommands.h"

#include <cstring>

namespace vexa {
namespace test {

namespace {

constexpr int kPipeError = -32; // a stalled control pipe (EPIPE)

int kindIndex(VideoCommandKind kind)
{
    return static_cast<int>(kind);
}

} // namespace

// The register and EEPROM arrays span the full 16-bit address range, so no two-byte address can
// fall outside them. EEPROM and flash start as 0xFF, the erased state.
EmulatedChip::EmulatedChip(const EmulatedChipConfig& config)
    : m_config(config)
    , m_xdata(0x10000, 0)
    , m_eeprom(0x10000, 0xFF)
    , m_flash(kFlashBytes, 0xFF)
{
    uint8_t signature[3];
    UsbChipIds::signatureOf(config.model, config.jpegVariant, signature);
    std::memcpy(&m_xdata[static_cast<std::size_t>(config.signatureAddress)], signature, 3);
    m_xdata[ChipCommands::kSdramTypeAddress] = config.sdramType;
    m_xdata[ChipCommands::kVideoPortAddress] = config.videoPort;
    m_xdata[ChipCommands::kHotPlugAddress] = 0x08; // flags valid, no screen
    // The checker's format is derived from the same signature bytes that are placed in the
    // registers, so the frames it accepts match the chip the host will identify.
    m_frames.setJpegChip(UsbChipIds::identify(signature).jpegCapable);
}

// The register to poll depends on the model, except for power-on, which is the same everywhere.
// StartTrans has no completion register and gives -1, which startCompletion() takes as nothing to
// do.
int EmulatedChip::completionRegister(VideoCommandKind kind) const
{
    const bool a = m_config.model == UsbChipIds::CHIP_MODEL_A;
    const bool b = m_config.model == UsbChipIds::CHIP_MODEL_B;
    switch (kind) {
    case VideoCommandKind::VideoIn:
        return a ? 0x1123 : b ? 0xC516 : 0xC556;
    case VideoCommandKind::VideoOut:
        return a ? 0x1125 : b ? 0xC517 : 0xC557;
    case VideoCommandKind::TransferMode:
        return a ? 0x1026 : b ? 0xC518 : 0xC558;
    case VideoCommandKind::VideoOn:
        return a ? 0x118D : b ? 0xC515 : 0xC555;
    case VideoCommandKind::PowerOn:
        return ChipCommands::kPowerOnDoneAddress;
    case VideoCommandKind::StartTrans:
        break;
    }
    return -1;
}

void EmulatedChip::startCompletion(VideoCommandKind kind)
{
    const int reg = completionRegister(kind);
    if (reg < 0)
        return;
    // Nonzero means busy. With zero reads configured the command counts as finished at once.
    m_xdata[static_cast<std::size_t>(reg)] = m_config.completionReads == 0 ? 0 : 1;
    m_completionLeft[static_cast<std::size_t>(kindIndex(kind))] = m_config.completionReads;
}

// Reading has a side effect: each read of a busy completion register uses up one of its busy
// answers. With four configured, the host reads 1 four times and 0 from the fifth read on.
uint8_t EmulatedChip::readXdataLocked(int address)
{
    address &= 0xFFFF;
    for (int k = 0; k < 6; ++k) {
        const VideoCommandKind kind = static_cast<VideoCommandKind>(k);
        if (completionRegister(kind) == address && m_xdata[static_cast<std::size_t>(address)] != 0) {
            int& left = m_completionLeft[static_cast<std::size_t>(k)];
            const uint8_t value = m_xdata[static_cast<std::size_t>(address)];
            // A register set nonzero without a pending count, for example through setXdata(),
            // keeps its value.
            if (left > 0 && --left == 0)
                m_xdata[static_cast<std::size_t>(address)] = 0;
            return value;
        }
    }
    return m_xdata[static_cast<std::size_t>(address)];
}

// Prepares the answer for the next get-report. Most answers repeat the first three command bytes
// and put the data after them.
void EmulatedChip::answerRead(const uint8_t* c)
{
    m_pending.fill(0);
    std::memcpy(m_pending.data(), c, 3);
    switch (c[0]) {
    case 0xB5: {
        const int address = c[1] << 8 | c[2];
        // Four registers are read at a time, so a poll of 0xC555 also counts as a read of 0xC556
        // to 0xC558 if those are busy.
        for (int i = 0; i < 4; ++i)
            m_pending[static_cast<std::size_t>(3 + i)] = readXdataLocked(address + i);
        break;
    }
    case 0xC5:
        m_pending[2] = m_sfr[c[1]];
        break;
    case 0xE5: {
        const int address = c[1] << 8 | c[2];
        for (int i = 0; i < 5; ++i)
            m_pending[static_cast<std::size_t>(3 + i)] = m_eeprom[static_cast<std::size_t>((address + i) & 0xFFFF)];
        break;
    }
    case 0xF5: {
        const int address = c[1] << 16 | c[2] << 8 | c[3];
        // Flash data fills all eight bytes, so this answer carries no echo of the command.
        for (int i = 0; i < 8; ++i)
            m_pending[static_cast<std::size_t>(i)] = m_flash[static_cast<std::size_t>((address + i) % kFlashBytes)];
        break;
    }
    default:
        break;
    }
    m_hasPending = true;
}

int EmulatedChip::handleSet(const uint8_t* c)
{
    ChipReport::Command command;
    std::memcpy(command.data(), c, command.size());
    // Logged before the command is examined, so rejected ones appear too. The two lists grow
    // together, which keeps entry i of one matched to entry i of the other.
    m_received.push_back(command);
    m_receivedAt.push_back(std::chrono::steady_clock::now());
    switch (c[0]) {
    case 0xB5:
    case 0xC5:
    case 0xE5:
    case 0xF5:
        answerRead(c);
        return 0;
    case 0xB6:
        m_xdata[static_cast<std::size_t>(c[1] << 8 | c[2])] = c[3];
        return 0;
    case 0xC6:
        m_sfr[c[1]] = c[2];
        return 0;
    case 0xE6:
        m_eeprom[static_cast<std::size_t>(c[1] << 8 | c[2])] = c[3];
        return 0;
    case 0x34: {
        // NOR flash: programming only clears bits.
        const int address = c[1] << 16 | c[2] << 8 | c[3];
        // Programming 0xF0 over 0x3C leaves 0x30; only the sector erase below brings bits back to
        // 1. Addresses past the end wrap around.
        for (int i = 0; i < 4; ++i)
            m_flash[static_cast<std::size_t>((address + i) % kFlashBytes)] &= c[4 + i];
        return 0;
    }
    case 0xF6: {
        const int address = c[1] << 16 | c[2] << 8 | c[3];
        m_flash[static_cast<std::size_t>(address % kFlashBytes)] &= c[4];
        return 0;
    }
    case 0xFB: {
        const int sector = c[1] << 8 | c[2];
        const std::size_t start = static_cast<std::size_t>(sector) * kSectorBytes;
        // Unlike programming, an erase beyond the end is refused rather than wrapped.
        if (start + kSectorBytes > m_flash.size())
            return kPipeError;
        std::memset(&m_flash[start], 0xFF, kSectorBytes);
        return 0;
    }
    case 0xA6:
        break;
    default:
        return kPipeError;
    }
    // The initial kind is only a starting value: each known subcommand replaces it, and an unknown
    // one returns before anything reaches the video log.
    VideoCommand v{VideoCommandKind::PowerOn};
    switch (c[1]) {
    case 0x01:
        v = {VideoCommandKind::VideoIn, c[2] << 8 | c[3], c[4] << 8 | c[5], c[6]};
        break;
    case 0x02:
        v = {VideoCommandKind::VideoOut, c[2], c[4] << 8 | c[5], c[6] << 8 | c[7]};
        break;
    case 0x03:
        v = {VideoCommandKind::TransferMode, c[2]};
        break;
    case 0x04:
        v = {VideoCommandKind::StartTrans, c[2]};
        m_transferOn = c[2] != 0;
        break;
    case 0x05:
        v = {VideoCommandKind::VideoOn, c[2]};
        m_videoOn = c[2] != 0;
        break;
    case 0x07:
        v = {VideoCommandKind::PowerOn, c[2], c[3]};
        break;
    default:
        return kPipeError;
    }
    // The log entry, the flags set above and the completion count all change under one lock, so a
    // test that sees a flag also finds its command in the log.
    m_videoCommands.push_back(v);
    startCompletion(v.kind);
    return 0;
}

// Every call is counted, failed ones included. A missing device is reported first, then injected
// failures, and only then is the report itself checked.
int EmulatedChip::controlMsg(int requestType, int request, int value, int index, uint8_t* bytes, int size, int)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_controlTransfers;
    if (m_gone)
        return kErrorNoDevice;
    // A count of 2 fails the next two calls, and the third goes through again.
    if (m_failControl > 0) {
        --m_failControl;
        return m_failControlCode;
    }
    if (index != 0 || !bytes)
        return kPipeError;
    const bool nine = m_config.reportSize == ReportSize::Nine;
    const bool setReport = requestType == ChipReport::kRequestTypeSet && request == ChipReport::kRequestSetReport;
    const bool getReport = requestType == ChipReport::kRequestTypeGet && request == ChipReport::kRequestGetReport;
    // Power-on comes as an 8-byte report with report id 0 on every chip: the first eight
    // bytes of the chip's own report, so a 9-byte chip finds its report id byte first.
    const int offset = nine ? 1 : 0;
    const bool powerOn = setReport && value == 0x0300 && size == 8 && (!nine || bytes[0] == 0x01)
                         && bytes[offset] == 0xA6 && bytes[offset + 1] == 0x07;
    if (powerOn) {
        // On a 9-byte chip only seven command bytes remain after the report id, so the zeroed
        // buffer supplies the eighth.
        uint8_t command[ChipReport::kCommandBytes] = {};
        std::memcpy(command, bytes + offset, static_cast<std::size_t>(size - offset));
        return handleSet(command) < 0 ? kPipeError : size;
    }
    const int expectedValue = nine ? 0x0301 : 0x0300;
    const int expectedSize = nine ? 9 : 8;
    // Apart from power-on, the value and length must match the chip's report size exactly, so a
    // host that picked the wrong size gets a stalled pipe.
    if (value != expectedValue || size != expectedSize || (nine && setReport && bytes[0] != 0x01))
        return kPipeError;
    if (setReport)
        return handleSet(bytes + offset) < 0 ? kPipeError : size;
    if (getReport) {
        if (nine)
            bytes[0] = 0x01;
        // The answer is copied without being erased, so a second get-report with no new command in
        // between returns the same bytes.
        std::memcpy(bytes + offset, m_pending.data(), m_pending.size());
        m_hasPending = false;
        return size;
    }
    return kPipeError;
}

int EmulatedChip::bulkWrite(int endpoint, const uint8_t* bytes, int size, int)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_gone)
            return kErrorNoDevice;
        if (m_failBulk > 0) {
            --m_failBulk;
            return m_failBulkCode;
        }
        if (endpoint != ChipCommands::kBulkEndpoint || size < 0)
            return kPipeError;
    }
    // Called after the lock is released, so control transfers and the accessors are not held up by
    // frame checking. A size of zero is passed on too, since the checker counts zero-length
    // writes.
    return m_frames.accept(bytes, size);
}

// Only interface 3 exists. An injected failure takes precedence over the number check, and
// claiming twice succeeds.
int EmulatedChip::claimInterface(int interfaceNumber)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_gone)
        return kErrorNoDevice;
    if (m_claimFailure)
        return m_claimFailure;
    if (interfaceNumber != 3)
        return -22;
    m_claimed = true;
    return 0;
}

// Works on a device that is gone as well, so cleanup still clears the claim. A second release
// fails with -22.
int EmulatedChip::releaseInterface(int interfaceNumber)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (interfaceNumber != 3 || !m_claimed)
        return -22;
    m_claimed = false;
    return 0;
}

bool EmulatedChip::interfaceClaimed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_claimed;
}

void EmulatedChip::failClaim(int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_claimFailure = code;
}

// The EDID and the hot-plug flag change under one lock, so the host cannot see the flag without
// the data behind it. The base value 0x09 is the valid bit 0x08 plus the screen bit 0x01; allowing
// 1080 makes it 0x49.
void EmulatedChip::attachScreen(const std::array<uint8_t, 256>& edid, Hpd1080 hpd1080)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::memcpy(&m_xdata[ChipCommands::kEdidBlock0Address], edid.data(), edid.size());
    m_xdata[ChipCommands::kHotPlugAddress] = static_cast<uint8_t>(0x09 | (hpd1080 == Hpd1080::Allowed ? 0x40 : 0));
}

void EmulatedChip::detachScreen()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::memset(&m_xdata[ChipCommands::kEdidBlock0Address], 0, 256);
    // The valid bit stays set and the screen bit is cleared, which the host can tell apart from a
    // register that reads zero.
    m_xdata[ChipCommands::kHotPlugAddress] = 0x08;
}

// A new call replaces what was left of the previous count, and a count of 0 ends the failures.
void EmulatedChip::failControlTransfers(int count, int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failControl = count;
    m_failControlCode = code;
}

void EmulatedChip::failBulkWrites(int count, int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failBulk = count;
    m_failBulkCode = code;
}

void EmulatedChip::setGone(bool gone)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Registers, flash and logs are kept, so clearing the flag brings the device back as it was.
    m_gone = gone;
}

// Reads the array directly, so looking at a completion register from a test uses up none of its
// busy answers.
uint8_t EmulatedChip::xdata(int address) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_xdata[static_cast<std::size_t>(address & 0xFFFF)];
}

void EmulatedChip::setXdata(int address, uint8_t value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_xdata[static_cast<std::size_t>(address & 0xFFFF)] = value;
}

uint8_t EmulatedChip::sfr(int reg) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sfr[static_cast<std::size_t>(reg & 0xFF)];
}

void EmulatedChip::setSfr(int reg, uint8_t value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sfr[static_cast<std::size_t>(reg & 0xFF)] = value;
}

uint8_t EmulatedChip::eeprom(int address) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_eeprom[static_cast<std::size_t>(address & 0xFFFF)];
}

void EmulatedChip::setEeprom(int address, uint8_t value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_eeprom[static_cast<std::size_t>(address & 0xFFFF)] = value;
}

uint8_t EmulatedChip::flash(int address) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_flash[static_cast<std::size_t>(address % kFlashBytes)];
}

void EmulatedChip::setFlash(int address, const uint8_t* bytes, int length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Overwrites bytes outright, so a test can place data without erasing first.
    for (int i = 0; i < length; ++i)
        m_flash[static_cast<std::size_t>((address + i) % kFlashBytes)] = bytes[i];
}

void EmulatedChip::setCompletionReads(int reads)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Applies to commands started from now on; counts already running are not changed.
    m_config.completionReads = reads;
}

// Picks the register bit that switches the output for the model and video port. For port 5 the
// meaning is inverted: the screen is on while the bit is clear.
EmulatedChip::OutputSwitch EmulatedChip::outputSwitch() const
{
    const int port = m_config.videoPort;
    if (m_config.model == UsbChipIds::CHIP_MODEL_A)
        return port == 5 ? OutputSwitch{0xFB07, 0x02, false} : OutputSwitch{0xF037, 0x01, true};
    if (port == 5)
        return {0xF507, 0x02, false};
    if (port == 2)
        return {0xF004, 0x80, true};
    if (port == 3)
        return {0xF030, 0x01, true};
    if (port == 6)
        return {0xF005, 0x10, true};
    return {0xF004, 0x02, true};
}

bool EmulatedChip::screenEnabled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const OutputSwitch sw = outputSwitch();
    const bool set = (m_xdata[static_cast<std::size_t>(sw.reg)] & sw.mask) != 0;
    // With port 5 the zero-filled registers already mean "on", so the screen counts as enabled
    // until the host sets the bit.
    return set == sw.onWhenSet;
}

bool EmulatedChip::transferStarted() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_transferOn;
}

bool EmulatedChip::videoOn() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_videoOn;
}

std::vector<VideoCommand> EmulatedChip::videoCommands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returned as a copy, so the caller can walk the list while the chip thread keeps adding to
    // it.
    return m_videoCommands;
}

void EmulatedChip::clearVideoCommands()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Empties only the decoded video commands. The raw command log and its arrival times keep
    // growing from construction on.
    m_videoCommands.clear();
}

int EmulatedChip::controlTransfers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_controlTransfers;
}

std::vector<ChipReport::Command> EmulatedChip::commandsReceived() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

std::vector<std::chrono::steady_clock::time_point> EmulatedChip::commandTimes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_receivedAt;
}

} // namespace test
} // namespace vexa
