// The feature-report command protocol against an emulated chip: golden report bytes,
// chunking, the error rule, identification, the video commands' completion wait, and the
// USB lock across a read's two transfers.
#include "ChipCommands.h"
#include "EmulatedChip.h"
#include "UsbLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vexa {
namespace {

using test::EmulatedChip;
using test::EmulatedChipConfig;
using test::VideoCommandKind;

// Guards g_log, since a log line can arrive from whichever thread is running a command, as in the
// concurrent test below.
std::mutex g_logMutex;
std::vector<std::string> g_log;

// Log tap installed by SetUp. It ignores the first argument and copies the text, so the pointer
// need not outlive the call.
void captureLine(int, const char* text)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_log.emplace_back(text);
}

// Compares whole lines, so a trailing space in an expected text counts. The search covers
// everything logged since SetUp, including lines from chips that a later make() has replaced.
bool logged(const std::string& line)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    for (const std::string& l : g_log) {
        if (l == line)
            return true;
    }
    return false;
}

// Records every transfer before handing it to the chip.
class RecordingPipe : public UsbPipe {
public:
    explicit RecordingPipe(EmulatedChip& chip)
        : m_chip(chip)
    {
    }
    struct Transfer {
        int requestType, request, value, size;
        std::vector<uint8_t> bytes;
    };
    int controlMsg(int requestType, int request, int value, int index, uint8_t* bytes, int size,
                   int timeoutMs) override
    {
        // The chip runs first and the buffer is copied afterwards. For a read's GET the record
        // therefore shows the buffer as the chip left it, and a failed transfer is recorded too.
        const int result = m_chip.controlMsg(requestType, request, value, index, bytes, size, timeoutMs);
        transfers.push_back({requestType, request, value, size, std::vector<uint8_t>(bytes, bytes + size)});
        return result;
    }
    int bulkWrite(int endpoint, const uint8_t* bytes, int size, int timeoutMs) override
    {
        return m_chip.bulkWrite(endpoint, bytes, size, timeoutMs);
    }
    int claimInterface(int n) override { return m_chip.claimInterface(n); }
    int releaseInterface(int n) override { return m_chip.releaseInterface(n); }
    std::vector<Transfer> transfers;

private:
    // Held by reference: the chip must outlive the pipe.
    EmulatedChip& m_chip;
};

class ChipCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UsbLog::setTap(captureLine);
        // The log is global, so lines of an earlier test would otherwise satisfy logged() in this
        // one.
        std::lock_guard<std::mutex> lock(g_logMutex);
        g_log.clear();
    }
    void TearDown() override { UsbLog::setTap(nullptr); }

    // Builds a fresh chip, pipe and command object, and may be called repeatedly within one test.
    // It resets deviceErrors but not the log.
    void make(const EmulatedChipConfig& config = EmulatedChipConfig())
    {
        deviceErrors = 0;
        // The old command object goes first because it works on the old pipe, which in turn refers
        // to the old chip.
        commands.reset();
        chip = std::make_unique<EmulatedChip>(config);
        pipe = std::make_unique<RecordingPipe>(*chip);
        // The first callback does nothing; the second counts how often the command object reports
        // the device as failed.
        commands = std::make_unique<ChipCommands>(*pipe, [](int) {}, [this] { ++deviceErrors; });
    }

    // Members are destroyed in reverse order, so commands goes before the pipe and the pipe before
    // the chip it refers to.
    std::unique_ptr<EmulatedChip> chip;
    std::unique_ptr<RecordingPipe> pipe;
    std::unique_ptr<ChipCommands> commands;
    std::atomic<int> deviceErrors{0};
};

TEST(ChipReport, GoldenCommandBytes)
{
    const uint8_t word[4] = {0x11, 0x22, 0x33, 0x44};
    struct Case {
        ChipReport::Command command;
        ChipReport::Command expected;
    };
    // The opcode comes first, then addresses and sizes with the high byte first: 0x1234 becomes 12
    // 34, 1280 becomes 05 00 and 720 becomes 02 D0. Unused bytes must be zero.
    const Case cases[] = {
        {ChipReport::xdataRead(0x1234), {0xB5, 0x12, 0x34, 0, 0, 0, 0, 0}},
        {ChipReport::xdataWrite(0xC80C, 0x05), {0xB6, 0xC8, 0x0C, 0x05, 0, 0, 0, 0}},
        {ChipReport::sfrRead(0xB0), {0xC5, 0xB0, 0, 0, 0, 0, 0, 0}},
        {ChipReport::sfrWrite(0xC7, 0xD1), {0xC6, 0xC7, 0xD1, 0, 0, 0, 0, 0}},
        {ChipReport::eepromRead(0x0102), {0xE5, 0x01, 0x02, 0, 0, 0, 0, 0}},
        {ChipReport::eepromWrite(0x0102, 0x7F), {0xE6, 0x01, 0x02, 0x7F, 0, 0, 0, 0}},
        {ChipReport::flashRead(0x123456), {0xF5, 0x12, 0x34, 0x56, 0, 0, 0, 0}},
        {ChipReport::flashWriteWord(0x0A0B0C, word), {0x34, 0x0A, 0x0B, 0x0C, 0x11, 0x22, 0x33, 0x44}},
        {ChipReport::flashWriteByte(0x0A0B0C, 0x99), {0xF6, 0x0A, 0x0B, 0x0C, 0x99, 0, 0, 0}},
        {ChipReport::flashErase(0x0102), {0xFB, 0x01, 0x02, 0, 0, 0, 0, 0}},
        {ChipReport::setVideoIn(1280, 720, 0x11), {0xA6, 0x01, 0x05, 0x00, 0x02, 0xD0, 0x11, 0x00}},
        {ChipReport::setVideoOut(79, 1280, 720), {0xA6, 0x02, 79, 0x00, 0x05, 0x00, 0x02, 0xD0}},
        {ChipReport::setTransferMode(), {0xA6, 0x03, 0x03, 0, 0, 0, 0, 0}},
        {ChipReport::setStartTrans(true), {0xA6, 0x04, 0x01, 0, 0, 0, 0, 0}},
        {ChipReport::setVideoOn(false), {0xA6, 0x05, 0x00, 0, 0, 0, 0, 0}},
        {ChipReport::setPowerOn(), {0xA6, 0x07, 0x01, 0x02, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.command, c.expected);

    const auto eight = ChipReport::encode(ChipReport::xdataRead(0xFF00), ReportSize::Eight);
    EXPECT_EQ(ChipReport::reportLength(ReportSize::Eight), 8);
    EXPECT_EQ(ChipReport::reportValue(ReportSize::Eight), 0x0300);
    EXPECT_EQ(eight[0], 0xB5);
    // The nine-byte form puts report id 0x01 in front, which moves the opcode to index 1 and makes
    // the low byte of the report value 1. answerByte hides that shift: its index 0 is nine[1]
    // here, and nine[0] in the eight-byte form would be the opcode itself.
    const auto nine = ChipReport::encode(ChipReport::xdataRead(0xFF00), ReportSize::Nine);
    EXPECT_EQ(ChipReport::reportLength(ReportSize::Nine), 9);
    EXPECT_EQ(ChipReport::reportValue(ReportSize::Nine), 0x0301);
    EXPECT_EQ(nine[0], 0x01);
    EXPECT_EQ(nine[1], 0xB5);
    EXPECT_EQ(ChipReport::answerByte(nine, ReportSize::Nine, 0), 0xB5);
}

TEST_F(ChipCommandsTest, ReadsChunkAndCopyOnlyWhatWasAsked)
{
    make();
    // Rising values let a wrong offset or a repeated chunk show up as a wrong byte, not just a
    // wrong count.
    for (int i = 0; i < 16; ++i) {
        chip->setXdata(0x1000 + i, static_cast<uint8_t>(0x10 + i));
        chip->setEeprom(0x200 + i, static_cast<uint8_t>(0x40 + i));
    }
    std::vector<uint8_t> flash(40);
    for (int i = 0; i < 40; ++i)
        flash[static_cast<std::size_t>(i)] = static_cast<uint8_t>(0x80 + i);
    chip->setFlash(0x1FE0, flash.data(), 40);

    uint8_t buffer[40];
    // 0xEE occurs in none of the patterns read into the checked positions, so it marks bytes that
    // the read did not touch.
    std::fill(std::begin(buffer), std::end(buffer), 0xEE);
    // An xdata exchange yields four bytes: 6 bytes need two, at 0x1000 and 0x1004. Transfers 0 and
    // 2 are the SETs that carry the addresses, 1 and 3 the GETs.
    ASSERT_EQ(commands->xdata_read(0x1000, 6, buffer), 0);
    EXPECT_EQ(pipe->transfers.size(), 4u); // two exchanges: SET + GET each
    EXPECT_EQ(pipe->transfers[0].bytes[1], 0x10);
    EXPECT_EQ(pipe->transfers[0].bytes[2], 0x00);
    EXPECT_EQ(pipe->transfers[2].bytes[2], 0x04);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(buffer[i], 0x10 + i);
    EXPECT_EQ(buffer[6], 0xEE);

    pipe->transfers.clear();
    std::fill(std::begin(buffer), std::end(buffer), 0xEE);
    // An eeprom exchange yields five bytes, so the second SET for these 7 bytes asks for 0x205.
    ASSERT_EQ(commands->eeprom_read(0x200, 7, buffer), 0);
    EXPECT_EQ(pipe->transfers.size(), 4u);
    EXPECT_EQ(pipe->transfers[2].bytes[2], 0x05);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(buffer[i], 0x40 + i);
    EXPECT_EQ(buffer[7], 0xEE);

    pipe->transfers.clear();
    std::fill(std::begin(buffer), std::end(buffer), 0xEE);
    // A flash exchange yields eight bytes: 32 bytes take four exchanges, and the last SET,
    // transfer 6, asks for 0x1FE0 + 24 = 0x1FF8.
    ASSERT_EQ(commands->flash_read(0x1FE0, 32, buffer), 0);
    EXPECT_EQ(pipe->transfers.size(), 8u);
    EXPECT_EQ(pipe->transfers[6].bytes[3], 0xF8);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(buffer[i], 0x80 + i);
    // A read that ends inside an exchange leaves the caller's bytes after it alone.
    std::fill(std::begin(buffer), std::end(buffer), 0xEE);
    ASSERT_EQ(commands->flash_read(0x1FE0, 5, buffer), 0);
    EXPECT_EQ(buffer[4], 0x84);
    EXPECT_EQ(buffer[5], 0xEE);
    std::fill(std::begin(buffer), std::end(buffer), 0xEE);
    ASSERT_EQ(commands->eeprom_read(0x200, 3, buffer), 0);
    EXPECT_EQ(buffer[3], 0xEE);
    // A length of zero counts as success.
    EXPECT_EQ(commands->xdata_read(0x1000, 0, buffer), 0);
}

TEST_F(ChipCommandsTest, FlashWriteSplitsIntoWordsAndBytesAndStopsAtAFailure)
{
    make();
    const uint8_t data[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        int length;
        std::vector<uint8_t> opcodes;
    };
    // A four-byte word (0x34) is sent while more than four bytes remain; the rest goes as single
    // bytes (0xF6). So 9 becomes 4 + 4 + 1, while 8 becomes 4 and then four singles, and 4 is sent
    // without a word at all.
    const Case cases[] = {
        {5, {0x34, 0xF6}},
        {4, {0xF6, 0xF6, 0xF6, 0xF6}},
        {8, {0x34, 0xF6, 0xF6, 0xF6, 0xF6}},
        {9, {0x34, 0x34, 0xF6}},
        {0, {}},
    };
    for (const Case& c : cases) {
        pipe->transfers.clear();
        EXPECT_EQ(commands->flash_write(0x2000, c.length, data), 0);
        std::vector<uint8_t> opcodes;
        // The default config uses the eight-byte report here, so byte 0 of a transfer is the
        // opcode.
        for (const auto& t : pipe->transfers)
            opcodes.push_back(t.bytes[0]);
        EXPECT_EQ(opcodes, c.opcodes) << c.length;
    }
    // The 9-byte case wrote last but one and the zero case wrote nothing, so the first and ninth
    // data bytes must be in place.
    EXPECT_EQ(chip->flash(0x2000), 1);
    EXPECT_EQ(chip->flash(0x2008), 9);

    // A negative length is refused with a plain -1, unlike a transfer error, which comes back
    // lowered by 1000.
    EXPECT_EQ(commands->flash_write(0x2000, -1, data), -1);
    EXPECT_TRUE(logged("[usb] flash_write_length len error "));

    // The second piece fails: the write stops there and reports that failure.
    pipe->transfers.clear();
    chip->failControlTransfers(0, 0);
    int sent = 0;
    chip->failControlTransfers(0, 0);
    // With a failure count of 0 nothing fails, so all three pieces of 4 + 4 + 1 bytes go out. The
    // failing pipe below must stop after two.
    EXPECT_EQ(commands->flash_write(0x3000, 9, data), 0);
    sent = static_cast<int>(pipe->transfers.size());
    EXPECT_EQ(sent, 3);
    pipe->transfers.clear();
    // Let the first word through, then fail.
    struct FailSecond : UsbPipe {
        EmulatedChip& chip;
        int count = 0;
        explicit FailSecond(EmulatedChip& c)
            : chip(c)
        {
        }
        int controlMsg(int rt, int r, int v, int i, uint8_t* b, int s, int t) override
        {
            // The second call returns the error without reaching the chip; the others pass
            // through.
            return ++count == 2 ? -110 : chip.controlMsg(rt, r, v, i, b, s, t);
        }
        int bulkWrite(int, const uint8_t*, int, int) override { return -1; }
        int claimInterface(int) override { return 0; }
        int releaseInterface(int) override { return 0; }
    } failing(*chip);
    ChipCommands failingCommands(failing, [](int) {}, [] {});
    // A transfer error is reported as the code minus 1000, which keeps it apart from results such
    // as -1: -110 becomes -1110.
    EXPECT_EQ(failingCommands.flash_write(0x4000, 9, data), -110 - 1000);
    // Two calls, not three: the last byte is not attempted after the failed word.
    EXPECT_EQ(failing.count, 2);
    // The success before the failure does not take the count below zero, or it would now stand at
    // 0.
    EXPECT_EQ(failingCommands.usbErrors(), 1);
}

// Follows the error count through failures and successes. A success lowers the count by one
// instead of clearing it, and the device error is raised when the count reaches 10.
TEST_F(ChipCommandsTest, ErrorRuleCountsConsecutiveFailures)
{
    make();
    uint8_t value = 0;
    const int timedOut = EmulatedChip::kErrorTimedOut;
    chip->failControlTransfers(9, timedOut);
    // Nine failures stop one short of the limit, so no device error may be reported yet.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(commands->xdata_write_byte(0x100, 1), timedOut - 1000);
    EXPECT_EQ(commands->usbErrors(), 9);
    EXPECT_EQ(deviceErrors, 0);
    EXPECT_EQ(commands->xdata_read_byte(0x100, &value), 0);
    EXPECT_EQ(commands->usbErrors(), 7); // SET and GET each lower it by one
    // 7 + 3 = 10 reaches the limit even though a successful read lay between the two runs of
    // failures.
    chip->failControlTransfers(3, timedOut);
    for (int i = 0; i < 3; ++i)
        commands->xdata_write_byte(0x100, 1);
    EXPECT_EQ(commands->usbErrors(), 10);
    EXPECT_EQ(deviceErrors, 1);
    EXPECT_TRUE(logged("usb error -110"));
    EXPECT_TRUE(logged("usb error DEVICE_STATE_ERROR"));

    // The codes Linux's libusb gives for a device that went take it out of service at
    // once; other single failures do not.
    struct Case {
        int code;
        bool fatalAtOnce;
    };
    const Case cases[] = {
        {EmulatedChip::kErrorNoDevice, true}, // unplugged
        {-5, true},                           // EIO
        {-32, true},                          // EPIPE
        {-108, true},                         // ESHUTDOWN
        {timedOut, false},
        {-6, false},                          // ENXIO
        {-116, false},                        // ESTALE: no libusb result on Linux
    };
    for (const Case& c : cases) {
        // A fresh command object starts with no errors counted, so a device error in this loop
        // comes from the one code under test and not from the limit.
        make();
        chip->failControlTransfers(1, c.code);
        EXPECT_EQ(commands->sfr_write(0xB0, 1), c.code - 1000);
        EXPECT_EQ(deviceErrors, c.fatalAtOnce ? 1 : 0) << c.code;
    }
    // A failed SET of a read ends the read before its GET.
    make();
    chip->failControlTransfers(1, timedOut);
    // value holds one byte although 8 are asked for, so the read has to end before it copies
    // anything.
    EXPECT_EQ(commands->xdata_read(0x0, 8, &value), -1110);
    // One transfer means that the GET was not tried.
    EXPECT_EQ(chip->controlTransfers(), 1);
}

TEST_F(ChipCommandsTest, IdentifiesEachModelWithEitherReportSize)
{
    struct Case {
        int model;
        bool jpegVariant;
        ReportSize size;
        int address;
        bool jpeg;
    };
    // Each row describes a chip, where it shows its signature and what must be found. CHIP_MODEL_A
    // appears twice because its JPEG ability depends on the variant, while the other rows leave
    // the variant flag off.
    const Case cases[] = {
        {UsbChipIds::CHIP_MODEL_A, false, ReportSize::Eight, 0xFF00, false},
        {UsbChipIds::CHIP_MODEL_A, true, ReportSize::Eight, 0xF000, true},
        {UsbChipIds::CHIP_MODEL_B, false, ReportSize::Nine, 0xFF00, true},
        {UsbChipIds::CHIP_MODEL_C, false, ReportSize::Nine, 0xF000, true},
        {UsbChipIds::CHIP_MODEL_D, false, ReportSize::Eight, 0xFF00, false},
        {UsbChipIds::CHIP_MODEL_E, false, ReportSize::Eight, 0xF000, false},
        {UsbChipIds::CHIP_MODEL_F, false, ReportSize::Nine, 0xFF00, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        EmulatedChipConfig config;
        config.model = c.model;
        config.jpegVariant = c.jpegVariant;
        config.reportSize = c.size;
        config.signatureAddress = c.address;
        make(config);
        ASSERT_EQ(commands->read_chip_id(), 0);
        EXPECT_EQ(commands->chipId(), c.model);
        EXPECT_EQ(commands->jpegCapable(), c.jpeg);
        // The report size is not passed to the command object; it has to come out of the
        // identification.
        EXPECT_EQ(commands->hid9(), c.size == ReportSize::Nine);
        // Every later report uses the size found.
        pipe->transfers.clear();
        commands->xdata_write_byte(0x100, 1);
        ASSERT_EQ(pipe->transfers.size(), 1u);
        EXPECT_EQ(pipe->transfers[0].size, c.size == ReportSize::Nine ? 9 : 8);
        EXPECT_EQ(pipe->transfers[0].value, c.size == ReportSize::Nine ? 0x0301 : 0x0300);
        // Power-on goes as an 8-byte transfer with report id 0 on both: the first eight
        // bytes of the chip's own report.
        pipe->transfers.clear();
        EXPECT_EQ(commands->set_power_on(), 0);
        ASSERT_FALSE(pipe->transfers.empty());
        EXPECT_EQ(pipe->transfers[0].size, 8);
        EXPECT_EQ(pipe->transfers[0].value, 0x0300);
        const std::vector<uint8_t> powerOn = c.size == ReportSize::Nine
                                                 ? std::vector<uint8_t>{0x01, 0xA6, 0x07, 0x01, 0x02, 0, 0, 0}
                                                 : std::vector<uint8_t>{0xA6, 0x07, 0x01, 0x02, 0, 0, 0, 0};
        EXPECT_EQ(pipe->transfers[0].bytes, powerOn);
        // The emulated chip must still understand the shortened nine-byte report, and must see
        // exactly one command.
        const auto video = chip->videoCommands();
        ASSERT_EQ(video.size(), 1u);
        EXPECT_EQ(video[0].kind, VideoCommandKind::PowerOn);
    }
    // Logged during one of the rounds above; the log survives make(), so it can be checked after
    // the loop.
    EXPECT_TRUE(logged("chip_id at 0xff00 105631 @ 8 bytes"));

    EmulatedChipConfig unknown;
    unknown.signatureAddress = 0x2000; // nothing at the probed addresses
    make(unknown);
    // When nothing is identified the result is -1, chipId stays 0 and the report size is left at
    // nine bytes.
    EXPECT_EQ(commands->read_chip_id(), -1);
    EXPECT_EQ(commands->chipId(), 0);
    EXPECT_TRUE(commands->hid9());
}

TEST_F(ChipCommandsTest, VideoCommandsWaitForCompletionButNeverFailOnIt)
{
    EmulatedChipConfig config;
    // A small positive count lets the completion arrive while the command is still polling.
    config.completionReads = 3;
    make(config);
    ASSERT_EQ(commands->read_chip_id(), 0);
    EXPECT_EQ(commands->set_video_in(1280, 720, 0x11), 0);
    EXPECT_EQ(chip->xdata(0xC556), 0);
    EXPECT_TRUE(logged("[usb] set_video_in: 1280x720, color=0x11, colSel=0x0 "));

    // With -1 the completion does not come, so the next command has to run into its polling limit.
    chip->setCompletionReads(-1);
    const int before = chip->controlTransfers();
    EXPECT_EQ(commands->set_video_out(79, 1280, 720), 0);
    // One SET sends the command, then 100 polls of SET and GET follow: 1 + 200 = 201 transfers.
    // The result is still 0; the timeout shows in the log alone.
    EXPECT_EQ(chip->controlTransfers() - before, 1 + 2 * 100);
    EXPECT_TRUE(logged("wait for command done timeout 0xc557"));
    EXPECT_TRUE(logged("[usb] set_video_out: vic=79, color=0x0, 1280x720 "));

    // The chip still withholds completion here, yet the command succeeds and the chip acts on it.
    EXPECT_EQ(commands->set_start_trans(true), 0);
    EXPECT_TRUE(chip->transferStarted());
    EXPECT_TRUE(logged("[usb] start_trans "));
    const auto video = chip->videoCommands();
    // The three commands are kept in sending order, so index 1 is the video output.
    ASSERT_EQ(video.size(), 3u);
    EXPECT_EQ(video[1].kind, VideoCommandKind::VideoOut);
    EXPECT_EQ(video[1].a, 79);
}

TEST_F(ChipCommandsTest, ScreenSwitchAndGpioSetUp)
{
    EmulatedChipConfig config;
    config.videoPort = 5;
    make(config);
    ASSERT_EQ(commands->read_chip_id(), 0);
    // Starting from all ones shows that just bit 1 changes: 0xFF to 0xFD turns the screen on, and
    // setting the bit again turns it off.
    chip->setXdata(0xF507, 0xFF);
    EXPECT_EQ(commands->set_screen_on(true, 5), 0);
    EXPECT_EQ(chip->xdata(0xF507), 0xFD);
    EXPECT_TRUE(chip->screenEnabled());
    EXPECT_EQ(commands->set_screen_on(false, 5), 0);
    EXPECT_EQ(chip->xdata(0xF507), 0xFF);
    EXPECT_FALSE(chip->screenEnabled());
    EXPECT_TRUE(logged("addr 0xf507, value 0xff"));

    // The start values reveal which bits the set-up changes: 0xA0 goes from 0xFF to 0xE3, so bits
    // 2 to 4 are cleared and the others kept, and 0xF016 loses bit 2.
    chip->setSfr(0xB0, 0x01);
    chip->setSfr(0xA0, 0xFF);
    chip->setXdata(0xF016, 0xFF);
    EXPECT_EQ(commands->init_flash_gpio(), 0);
    EXPECT_EQ(chip->sfr(0xB0), 0xDD);
    EXPECT_EQ(chip->sfr(0xA0), 0xE3);
    EXPECT_EQ(chip->xdata(0xF016), 0xFB);

    // CHIP_MODEL_A takes other steps: it clears bit 2 of 0xB0, sets bit 2 of 0xA0 and clears bit 7
    // of 0xF01F, where the chip above used 0xF016.
    EmulatedChipConfig a;
    a.model = UsbChipIds::CHIP_MODEL_A;
    make(a);
    ASSERT_EQ(commands->read_chip_id(), 0);
    chip->setSfr(0xB0, 0xFF);
    chip->setSfr(0xA0, 0x00);
    chip->setXdata(0xF01F, 0xFF);
    EXPECT_EQ(commands->init_flash_gpio(), 0);
    EXPECT_EQ(chip->sfr(0xB0), 0xFB);
    EXPECT_EQ(chip->sfr(0xA0), 0x04);
    EXPECT_EQ(chip->sfr(0xC7), 0xD1);
    EXPECT_EQ(chip->sfr(0xC8), 0xC0);
    EXPECT_EQ(chip->xdata(0xF01F), 0x7F);
    EXPECT_EQ(commands->osdStatusAddress(), 0xF7E9);
    EXPECT_EQ(commands->memStatusAddress(), 0xD042);

    // A screen register that cannot be read is left as it is.
    chip->setXdata(0xF037, 0x00);
    // The single failure hits the first transfer of the read. Going on would write back a value
    // made from a byte that was never received.
    chip->failControlTransfers(1, -110);
    EXPECT_LT(commands->set_screen_on(true, 1), -1000);
    EXPECT_EQ(chip->xdata(0xF037), 0x00);
}

TEST_F(ChipCommandsTest, FlashEraseAndEepromWrite)
{
    make();
    const uint8_t data[3] = {0x12, 0x34, 0x56};
    EXPECT_EQ(commands->flash_write(0x1000, 3, data), 0);
    EXPECT_EQ(chip->flash(0x1001), 0x34);
    // The erase command carries a two-byte number, not the three-byte address of flash reads and
    // writes. Number 1 covers 0x1001, and an erased byte reads 0xFF.
    EXPECT_EQ(commands->flash_erase(1), 0);
    EXPECT_EQ(chip->flash(0x1001), 0xFF);
    EXPECT_EQ(commands->eeprom_write(0x10, 3, data), 0);
    EXPECT_EQ(chip->eeprom(0x12), 0x56);
    // The log pairs the start address 0x10 with the last byte written, 0x56, although that byte
    // lies at 0x12.
    EXPECT_TRUE(logged("[usb] eeprom_write: 0x10 = 0x56 "));
    EXPECT_EQ(commands->xdata_write(0x20, 3, data), 0);
    EXPECT_EQ(chip->xdata(0x22), 0x56);
}

// Two threads reading different addresses at once: each read's answer must be its own,
// although the chip keeps one pending answer only.
TEST_F(ChipCommandsTest, ConcurrentReadsNeverTakeEachOthersAnswer)
{
    make();
    // The two values differ in every bit, so an answer given to the wrong thread cannot pass as
    // the right one.
    chip->setXdata(0x100, 0xAA);
    chip->setXdata(0x200, 0x55);
    // Used in place of RecordingPipe, whose transfers vector has no lock and could not be filled
    // from two threads.
    struct Plain : UsbPipe {
        EmulatedChip& chip;
        explicit Plain(EmulatedChip& c)
            : chip(c)
        {
        }
        int controlMsg(int rt, int r, int v, int i, uint8_t* b, int s, int t) override
        {
            // Yielding before each transfer invites the other thread in between a read's SET and
            // its GET, where its own SET would replace the pending answer.
            std::this_thread::yield();
            return chip.controlMsg(rt, r, v, i, b, s, t);
        }
        int bulkWrite(int, const uint8_t*, int, int) override { return -1; }
        int claimInterface(int) override { return 0; }
        int releaseInterface(int) override { return 0; }
    } plain(*chip);
    ChipCommands shared(plain, [](int) {}, [] {});
    // The threads count mistakes here, and the one check follows after both have been joined.
    std::atomic<int> wrong{0};
    auto reader = [&](int address, uint8_t expected) {
        for (int i = 0; i < 2000; ++i) {
            uint8_t value = 0;
            // A failed transfer counts as wrong too, so the test also demands that all 4000 reads
            // succeed.
            if (shared.xdata_read_byte(address, &value) != 0 || value != expected)
                ++wrong;
        }
    };
    std::thread a(reader, 0x100, 0xAA);
    std::thread b(reader, 0x200, 0x55);
    a.join();
    b.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace vexa
