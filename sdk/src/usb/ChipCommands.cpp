/*
 * Turns each chip operation into a small report, sends it as a USB control transfer under one
 * lock, and returns 0 or an offset error code. Writes go through send and reads through exchange,
 * which pairs a command with its answer; both hand every transfer result to checked, which keeps
 * the shared error count and may declare the device failed. Most video commands then pause and
 * poll a completion register. read_chip_id belongs before the rest, because the report size and
 * the model-dependent addresses follow from what it stores.
 */
#include "ChipCommands.h"

#include "UsbLog.h"
#include "platform/UsbFailure.h"

#include <algorithm>
#include <cstring>

namespace vexa {

namespace {

// With 1 ms of waiting after each read, this allows about 100 ms plus the time of the reads
// themselves.
constexpr int kCompletionReads = 100;

using UsbChipIds::CHIP_MODEL_A;
using UsbChipIds::CHIP_MODEL_B;

} // namespace

// The pipe is held by reference and must outlive this object.
ChipCommands::ChipCommands(UsbPipe& pipe, WaitFn wait, DeviceErrorFn onDeviceError)
    : m_pipe(pipe)
    , m_wait(std::move(wait))
    , m_onDeviceError(std::move(onDeviceError))
{
}

int ChipCommands::checked(int result)
{
    if (result >= 0) {
        // A success takes one off the count instead of clearing it, so failures must outnumber
        // successes to reach the limit: nine failures and one success leave 8, and two more
        // failures make 10. The compare-and-swap loop retries when another thread moved the count
        // and stops at zero, so it never goes negative.
        int errors = m_usbErrors.load();
        while (errors > 0 && !m_usbErrors.compare_exchange_weak(errors, errors - 1)) {
        }
        return result;
    }
    UsbLog::write(1, "usb error %d", result);
    const int errors = ++m_usbErrors;
    // A device that is gone fails at once; anything else only when it keeps happening.
    if (platform::usbFailureOf(result) == platform::UsbFailure::DeviceGone || errors >= kMaxConsecutiveErrors) {
        UsbLog::write(1, "usb error DEVICE_STATE_ERROR");
        // Called again at each further failure while the condition holds, so the handler must
        // accept repeats. From exchange it runs with the USB lock held, so it must not wait for
        // another thread that needs that lock.
        if (m_onDeviceError)
            m_onDeviceError();
    }
    // A libusb result of -19 becomes -1019, which keeps transfer errors apart from the plain -1
    // that some methods return for their own failures.
    return result + kUsbErrorBase;
}

int ChipCommands::send(const ChipReport::Command& command, ReportSizeRule rule)
{
    const ReportSize size = reportSize();
    ChipReport::Report report = ChipReport::encode(command, size);
    // The first eight bytes of the report as laid out for the chip, under report id 0: on a
    // 9-byte chip they begin with the report id byte and end before c7.
    const bool firstEight = rule == ReportSizeRule::FirstEightBytes;
    const int value = ChipReport::reportValue(firstEight ? ReportSize::Eight : size);
    const int length = firstEight ? ChipReport::kCommandBytes : ChipReport::reportLength(size);
    int result = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(m_usbLock);
        result = m_pipe.controlMsg(ChipReport::kRequestTypeSet, ChipReport::kRequestSetReport, value, 0,
                                   report.data(), length, ChipReport::kTimeoutMs);
    }
    // The number of bytes transferred is dropped, so callers see just 0 or a negative code.
    const int code = checked(result);
    return code < 0 ? code : 0;
}

// Fills answer only when both transfers succeed; after a failure it holds what the caller put
// there. If the command report fails, no answer is asked for.
int ChipCommands::exchange(const ChipReport::Command& command, uint8_t answer[ChipReport::kCommandBytes])
{
    const ReportSize size = reportSize();
    ChipReport::Report report = ChipReport::encode(command, size);
    // Both halves under one hold of the lock: the chip keeps a single pending answer, so a
    // transfer of another thread between them would take or replace it.
    std::lock_guard<std::recursive_mutex> lock(m_usbLock);
    int code = checked(m_pipe.controlMsg(ChipReport::kRequestTypeSet, ChipReport::kRequestSetReport,
                                         ChipReport::reportValue(size), 0, report.data(),
                                         ChipReport::reportLength(size), ChipReport::kTimeoutMs));
    if (code < 0)
        return code;
    ChipReport::Report reply{};
    code = checked(m_pipe.controlMsg(ChipReport::kRequestTypeGet, ChipReport::kRequestGetReport,
                                     ChipReport::reportValue(size), 0, reply.data(), ChipReport::reportLength(size),
                                     ChipReport::kTimeoutMs));
    if (code < 0)
        return code;
    // answerByte allows for the report size, so callers find a value at the same index on 8-byte
    // and 9-byte chips.
    for (int i = 0; i < ChipReport::kCommandBytes; ++i)
        answer[i] = ChipReport::answerByte(reply, size, i);
    return 0;
}

// Each answer carries four data bytes, starting at byte 3. A length of 6 takes two exchanges, at
// offsets 0 and 4, and the second copies only 2 bytes, so the buffer is never overrun. After a
// failure the pieces already read stay in the buffer. A length of zero does nothing and returns 0.
int ChipCommands::xdata_read(int address, int length, uint8_t* buffer)
{
    for (int offset = 0; offset < length; offset += 4) {
        uint8_t answer[ChipReport::kCommandBytes] = {};
        const int code = exchange(ChipReport::xdataRead(address + offset), answer);
        if (code < 0)
            return code;
        std::memcpy(buffer + offset, answer + 3, static_cast<std::size_t>(std::min(4, length - offset)));
    }
    return 0;
}

// On failure value is left untouched, so callers give it a start value or check the code first.
int ChipCommands::xdata_read_byte(int address, uint8_t* value)
{
    uint8_t answer[ChipReport::kCommandBytes] = {};
    const int code = exchange(ChipReport::xdataRead(address), answer);
    if (code == 0)
        *value = answer[3];
    return code;
}

int ChipCommands::xdata_write_byte(int address, uint8_t value)
{
    return send(ChipReport::xdataWrite(address, value));
}

// Sends one report per byte and stops at the first failure, leaving the earlier bytes written.
int ChipCommands::xdata_write(int address, int length, const uint8_t* data)
{
    for (int i = 0; i < length; ++i) {
        const int code = send(ChipReport::xdataWrite(address + i, data[i]));
        if (code < 0)
            return code;
    }
    // The check keeps data[length - 1] within the array when the length is zero. The log line
    // pairs the start address with the last byte written.
    if (length > 0)
        UsbLog::write(9, "[usb] xdata_write: 0x%x = 0x%x ", address, data[length - 1]);
    return 0;
}

int ChipCommands::sfr_read(uint8_t reg, uint8_t* value)
{
    uint8_t answer[ChipReport::kCommandBytes] = {};
    const int code = exchange(ChipReport::sfrRead(reg), answer);
    // The value sits at byte 2 here, one place earlier than in an xdata answer.
    if (code == 0)
        *value = answer[2];
    return code;
}

int ChipCommands::sfr_write(uint8_t reg, uint8_t value)
{
    return send(ChipReport::sfrWrite(reg, value));
}

// Works like xdata_read but with five data bytes per answer, filling bytes 3 to 7: a length of 7
// is read as 5 and then 2.
int ChipCommands::eeprom_read(int address, int length, uint8_t* buffer)
{
    for (int offset = 0; offset < length; offset += 5) {
        uint8_t answer[ChipReport::kCommandBytes] = {};
        const int code = exchange(ChipReport::eepromRead(address + offset), answer);
        if (code < 0)
            return code;
        std::memcpy(buffer + offset, answer + 3, static_cast<std::size_t>(std::min(5, length - offset)));
    }
    return 0;
}

int ChipCommands::eeprom_write(int address, int length, const uint8_t* data)
{
    for (int i = 0; i < length; ++i) {
        const int code = send(ChipReport::eepromWrite(address + i, data[i]));
        if (code < 0)
            return code;
    }
    if (length > 0)
        UsbLog::write(9, "[usb] eeprom_write: 0x%x = 0x%x ", address, data[length - 1]);
    return 0;
}

// A flash answer is data in all eight bytes, with nothing in front, so the copy starts at byte 0.
int ChipCommands::flash_read(int address, int length, uint8_t* buffer)
{
    for (int offset = 0; offset < length; offset += 8) {
        uint8_t answer[ChipReport::kCommandBytes] = {};
        const int code = exchange(ChipReport::flashRead(address + offset), answer);
        if (code < 0)
            return code;
        std::memcpy(buffer + offset, answer, static_cast<std::size_t>(std::min(8, length - offset)));
    }
    return 0;
}

int ChipCommands::flash_write(int address, int length, const uint8_t* data)
{
    if (length < 0) {
        UsbLog::write(1, "[usb] flash_write_length len error ");
        return -1;
    }
    int offset = 0;
    // The comparison is strict, so the last one to four bytes always go out singly. A length of 8
    // is one word and four single bytes; a length of 9 is two words and one byte; a length of 4
    // uses no word at all.
    while (offset + 4 < length) {
        const int code = flash_write_word(address + offset, data + offset);
        if (code < 0)
            return code;
        offset += 4;
    }
    while (offset < length) {
        const int code = send(ChipReport::flashWriteByte(address + offset, data[offset]));
        if (code < 0)
            return code;
        UsbLog::write(9, "[usb] flash_write: 0x%x = 0x%x ", address + offset, data[offset]);
        ++offset;
    }
    return 0;
}

int ChipCommands::flash_write_word(int address, const uint8_t data[4])
{
    const int code = send(ChipReport::flashWriteWord(address, data));
    if (code == 0)
        UsbLog::write(9, "[usb] flash_write: 0x%x = 0x%x ", address, data[0]);
    return code;
}

int ChipCommands::flash_erase(int sector)
{
    // The argument goes to the report as a sector, not as a byte address like those of flash_read
    // and flash_write.
    return send(ChipReport::flashErase(sector));
}

// Chooses among a command's three completion addresses. The last one also serves a chip that has
// not been identified yet.
int ChipCommands::completionRegister(int modelA, int modelB, int others) const
{
    const int model = m_chipId.load();
    if (model == CHIP_MODEL_A)
        return modelA;
    if (model == CHIP_MODEL_B)
        return modelB;
    return others;
}

// The chip is done when the register reads 0. A failed read or a timeout is only logged, so the
// video commands return 0 even when completion was never seen; their result tells only whether the
// report was sent.
void ChipCommands::wait_command_done(int reg)
{
    for (int read = 0; read < kCompletionReads; ++read) {
        uint8_t value = 0;
        const int code = xdata_read_byte(reg, &value);
        if (code < 0) {
            UsbLog::write(1, "wait for command done failed %d", code);
            return;
        }
        if (value == 0)
            return;
        m_wait(1);
    }
    UsbLog::write(1, "wait for command done timeout 0x%x", reg);
}

int ChipCommands::set_video_in(int width, int height, uint8_t colour)
{
    const int code = send(ChipReport::setVideoIn(width, height, colour));
    if (code < 0)
        return code;
    UsbLog::write(1, "[usb] set_video_in: %dx%d, color=0x%x, colSel=0x%x ", width, height, colour, 0);
    // The pause comes before the first poll because the poll takes 0 for done: a register read
    // before the chip has marked itself busy would end the wait at once.
    m_wait(10);
    wait_command_done(completionRegister(0x1123, 0xC516, 0xC556));
    return 0;
}

int ChipCommands::set_video_out(uint8_t code, int width, int height)
{
    const int result = send(ChipReport::setVideoOut(code, width, height));
    if (result < 0)
        return result;
    UsbLog::write(1, "[usb] set_video_out: vic=%d, color=0x%x, %dx%d ", code, 0, width, height);
    m_wait(20);
    wait_command_done(completionRegister(0x1125, 0xC517, 0xC557));
    return 0;
}

int ChipCommands::set_transfer_mode()
{
    UsbLog::write(1, "[usb] set_transfer_mode %d", 3);
    const int code = send(ChipReport::setTransferMode());
    if (code < 0)
        return code;
    m_wait(10);
    wait_command_done(completionRegister(0x1026, 0xC518, 0xC558));
    return 0;
}

int ChipCommands::set_start_trans(bool on)
{
    const int code = send(ChipReport::setStartTrans(on));
    if (code < 0)
        return code;
    UsbLog::write(1, on ? "[usb] start_trans " : "[usb] stop_trans ");
    m_wait(10);
    return 0;
}

int ChipCommands::set_video_on(bool on)
{
    const int code = send(ChipReport::setVideoOn(on));
    if (code < 0)
        return code;
    UsbLog::write(1, on ? "[usb] set_video_on" : "[usb] set_video_off");
    m_wait(10);
    wait_command_done(completionRegister(0x118D, 0xC515, 0xC555));
    return 0;
}

int ChipCommands::set_power_on()
{
    // Always an 8-byte transfer with report id 0, whatever the chip's report size.
    const int code = send(ChipReport::setPowerOn(), ReportSizeRule::FirstEightBytes);
    if (code < 0)
        return code;
    UsbLog::write(1, "[usb] set_power_on");
    m_wait(100);
    // This address is the same for all models, so no chip identity is needed to choose it.
    wait_command_done(kPowerOnDoneAddress);
    return 0;
}

// The size argument serves only the log line; the transfers take their size from m_hid9, which the
// caller must set first. The identity is stored only when the signature is recognised.
bool ChipCommands::probe(int address, ReportSize size)
{
    uint8_t signature[3] = {};
    const int code = xdata_read(address, 3, signature);
    UsbLog::write(2, "chip_id at 0x%x %02x%02x%02x @ %d bytes", address, signature[0], signature[1], signature[2],
                  size == ReportSize::Nine ? 9 : 8);
    if (code < 0)
        return false;
    const UsbChipIds::ChipIdentity identity = UsbChipIds::identify(signature);
    if (identity.model == UsbChipIds::kChipUnknown)
        return false;
    // Stored before the model, so a thread that sees the new model also sees the matching JPEG
    // flag.
    m_jpegCapable = identity.jpegCapable;
    m_chipId = identity.model;
    return true;
}

// Tries both signature addresses with 8-byte reports, then both with 9-byte ones. The report size
// in force at the first match stays set for all later commands. If nothing matches, the size is
// left at nine and the model keeps its earlier value. Failed probe transfers count under the error
// rule like any others.
int ChipCommands::read_chip_id()
{
    m_hid9 = false;
    m_jpegCapable = false;
    if (probe(0xFF00, ReportSize::Eight) || probe(0xF000, ReportSize::Eight))
        return 0;
    m_hid9 = true;
    if (probe(0xFF00, ReportSize::Nine) || probe(0xF000, ReportSize::Nine))
        return 0;
    return -1;
}

// Bits that are 0 in andMask are cleared, then those in orMask are set; the others keep the value
// read. A failed read writes nothing, since the bits to keep are unknown.
int ChipCommands::updateSfr(uint8_t reg, uint8_t andMask, uint8_t orMask)
{
    uint8_t value = 0;
    int code = sfr_read(reg, &value);
    if (code < 0)
        return code;
    return sfr_write(reg, static_cast<uint8_t>((value & andMask) | orMask));
}

int ChipCommands::updateXdata(int address, uint8_t andMask, uint8_t orMask)
{
    uint8_t value = 0;
    int code = xdata_read_byte(address, &value);
    if (code < 0)
        return code;
    return xdata_write_byte(address, static_cast<uint8_t>((value & andMask) | orMask));
}

// The steps run in a fixed order and stop at the first failure, leaving the registers already
// written as they are. Every model other than CHIP_MODEL_A, an unidentified one included, takes
// the second sequence.
int ChipCommands::init_flash_gpio()
{
    int code = 0;
    if (m_chipId.load() == CHIP_MODEL_A) {
        if ((code = updateSfr(0xB0, 0xFB, 0x00)) < 0)
            return code;
        if ((code = updateSfr(0xA0, 0xFF, 0x04)) < 0)
            return code;
        if ((code = sfr_write(0xC7, 0xD1)) < 0)
            return code;
        if ((code = sfr_write(0xC8, 0xC0)) < 0)
            return code;
        if ((code = sfr_write(0xCA, 0x00)) < 0)
            return code;
        // Clears bit 7 and sets bit 4: a register holding 0xFF becomes 0x7F, one holding 0x00
        // becomes 0x10.
        return updateXdata(0xF01F, 0x6F, 0x10);
    }
    if ((code = updateSfr(0xB0, 0xFF, 0xDC)) < 0)
        return code;
    if ((code = updateSfr(0xA0, 0xE7, 0x00)) < 0)
        return code;
    // A second write to the same register, so bit 2 falls after bits 3 and 4; a single mask of
    // 0xE3 would drop all three together.
    if ((code = updateSfr(0xA0, 0xFB, 0x00)) < 0)
        return code;
    return updateXdata(0xF016, 0xFB, 0x00);
}

// Picks one register bit by model and video port, then changes only that bit and writes the
// register back.
int ChipCommands::set_screen_on(bool on, int videoPort)
{
    UsbLog::write(1, on ? "screen on" : "screen off");
    struct Switch {
        int reg;
        uint8_t mask;
        bool onWhenSet;
    };
    // This default stays for a chip other than CHIP_MODEL_A with a port not listed below.
    // CHIP_MODEL_A distinguishes only port 5 from the rest.
    Switch sw{0xF004, 0x02, true};
    if (m_chipId.load() == CHIP_MODEL_A)
        sw = videoPort == 5 ? Switch{0xFB07, 0x02, false} : Switch{0xF037, 0x01, true};
    else if (videoPort == 5)
        sw = Switch{0xF507, 0x02, false};
    else if (videoPort == 2)
        sw = Switch{0xF004, 0x80, true};
    else if (videoPort == 3)
        sw = Switch{0xF030, 0x01, true};
    else if (videoPort == 6)
        sw = Switch{0xF005, 0x10, true};

    uint8_t value = 0;
    const int code = xdata_read_byte(sw.reg, &value);
    if (code < 0)
        return code; // writing back a guess could switch other outputs of the register
    // Where onWhenSet is false the bit works inverted: for port 5 with 0x03 in the register, on
    // writes 0x01 and off writes 0x03.
    const bool setBit = on == sw.onWhenSet;
    value = setBit ? static_cast<uint8_t>(value | sw.mask) : static_cast<uint8_t>(value & ~sw.mask);
    UsbLog::write(1, "addr 0x%x, value 0x%x", sw.reg, value);
    return xdata_write_byte(sw.reg, value);
}

// The lock is held for the whole transfer, so a command from another thread can wait as long as
// timeoutMs. The result is passed on without the offset of 1000.
int ChipCommands::bulk_write(const uint8_t* bytes, int length, int timeoutMs)
{
    std::lock_guard<std::recursive_mutex> lock(m_usbLock);
    return m_pipe.bulkWrite(kBulkEndpoint, bytes, length, timeoutMs);
}

// An unidentified chip gets the second address, as does any model but CHIP_MODEL_A;
// memStatusAddress follows the same rule.
int ChipCommands::osdStatusAddress() const
{
    return m_chipId.load() == CHIP_MODEL_A ? 0xF7E9 : 0xF439;
}

int ChipCommands::memStatusAddress() const
{
    return m_chipId.load() == CHIP_MODEL_A ? 0xD042 : 0xF242;
}

} // namespace vexa
