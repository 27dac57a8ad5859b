// The C interface over its whole life: the state table of all 22 exports, display id
// routing to the virtual displays of an in-process driver, argument checks, and Stop racing
// with pictures.
#include "CallbackRecorder.h"
#include "EmulatedUsbDevice.h"
#include "FakeIddDriver.h"
#include "FakeUsbBus.h"
#include "LogFileReader.h"
#include "SdkRuntime.h"
#include "UsbIdTable.h"
#include "VexaDisplaySdk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace vexa::test;

namespace {

// Virtual display ids are this base plus the display's index, so index 2 is addressed as kBase +
// 2. An index with no display behind it still counts as virtual and yields -6.
constexpr uint32_t kBase = VEXA_VIRTUAL_DISPLAY_ID_BASE;
// An id outside the virtual range that matches no display, so calls that look up a USB display end
// in -6 once the library is running.
constexpr uint32_t kUnknownUsbId = 0x12345678u;

// Clears the whole struct byte by byte, so Start is handed zeros in each field even if the struct
// later gains members that no test sets.
StartConfig plainConfig()
{
    StartConfig config;
    std::memset(&config, 0, sizeof config);
    return config;
}

// One row of the state table: a ready-made call with its arguments bound, and the result it must
// give while the library runs. The result before Start and after Stop needs no column because it
// is -2 throughout.
struct ExportCall
{
    const char* name;
    std::function<int()> call;
    int whileRunning; // result for an unknown USB id with the screen processor off
};

// Builds 19 rows; with Start, RegisterCallback and GetSDKVersion, which are checked apart, that
// makes the 22 exports. The buffers are static because the lambdas run after this function has
// returned and name them without capturing. The last row switches the screen processor off, which
// keeps the -7 expectations valid for a later pass.
std::vector<ExportCall> everyExport()
{
    static uint8_t buffer[64];
    static char serial[32];
    static DeviceInfo info;
    static DeviceListEntry entries[4];
    static int count;
    static uint8_t capable;
    static uint32_t driverVersion[4];
    static const int size[2] = { 800, 600 };
    static std::vector<uint8_t> pixels(16 * 16 * 4);
    // Holds a raw pointer into the static vector above, so the vector must be declared first and
    // never resized. 16 x 16 pixels at 4 bytes each need 1024 bytes.
    static PictureDesc picture { 16, 16, pixels.data() };
    return {
        { "Stop", [] { return -100; }, 0 }, // handled by the test itself
        { "GetDeviceList", [] { return Wrraper_VexaDisplayGetDeviceList(entries, 4, &count); }, 0 },
        { "GetDeviceInfo", [] { return Wrraper_VexaDisplayGetDeviceInfo(kUnknownUsbId, &info); }, -6 },
        { "SetVideoParam", [] { return Wrraper_VexaDisplaySetVideoParam(kUnknownUsbId, size); }, -6 },
        { "SendPicture", [] { return Wrraper_VexaDisplaySendPicture(kUnknownUsbId, &picture, 0); }, -6 },
        { "ReadXdata", [] { return Wrraper_VexaDisplayReadXdata(kUnknownUsbId, 0, 4, buffer); }, -6 },
        { "ReadFlash", [] { return Wrraper_VexaDisplayReadFlash(kUnknownUsbId, 0, 8, buffer); }, -6 },
        { "ReadEEPROM", [] { return Wrraper_VexaDisplayReadEEPROM(kUnknownUsbId, 0, 5, buffer); }, -6 },
        { "WriteXdata", [] { return Wrraper_VexaDisplayWriteXdata(kUnknownUsbId, 0, 4, buffer); }, -6 },
        { "WriteFlash", [] { return Wrraper_VexaDisplayWriteFlash(kUnknownUsbId, 0, 8, buffer); }, -6 },
        { "WriteEEPROM", [] { return Wrraper_VexaDisplayWriteEEPROM(kUnknownUsbId, 0, 5, buffer); }, -6 },
        { "FlashErase", [] { return Wrraper_VexaDisplayFlashErase(kUnknownUsbId, 3); }, -6 },
        { "InitFlashGpio", [] { return Wrraper_VexaDisplayInitFlashGpio(kUnknownUsbId); }, -6 },
        { "ReadSN", [] { return Wrraper_VexaDisplayReadSN(kUnknownUsbId, serial); }, -6 },
        { "Pause", [] { return Wrraper_VexaDisplayPause(); }, 0 },
        { "Resume", [] { return Wrraper_VexaDisplayResume(); }, 0 },
        { "CheckDeviceScreenCapability",
          [] { return Wrraper_VexaDisplayCheckDeviceScreenCapability(kUnknownUsbId, &capable); }, -7 },
        { "GetDriverVersion", [] { return Wrraper_VexaDisplayGetDriverVersion(driverVersion); }, -7 },
        { "EnableSDKScreenProcessor", [] { return Wrraper_VexaDisplayEnableSDKScreenProcessor(0); }, 0 },
    };
}

// Runs every export but Start, Stop, RegisterCallback and GetSDKVersion (checked apart) and
// compares each result with the expected one.
void expectTable(bool running)
{
    for (const ExportCall& e : everyExport()) {
        // The Stop row only returns the placeholder -100, and a real Stop here would end the
        // running state in the middle of the table.
        if (std::string(e.name) == "Stop")
            continue;
        // While the library is not running, -2 wins over every other answer: the unknown id, which
        // gives -6 while running, must not be looked at first.
        EXPECT_EQ(e.call(), running ? e.whileRunning : -2) << e.name << (running ? " while running" : " not running");
    }
}

// Called in each phase of the state table, since the version export has to answer whether or not
// the library runs.
void expectVersionWorks()
{
    int version[4] = { 0, 0, 0, 0 };
    Wrraper_VexaDisplayGetSDKVersion(version);
    EXPECT_EQ(version[0], 3);
    EXPECT_EQ(version[1], 2);
    EXPECT_EQ(version[2], 7);
    EXPECT_EQ(version[3], 36);
    // These two calls have no result to compare; the check is that they return when given null.
    // SetUp installs the recorder again before the next test.
    Wrraper_VexaDisplayGetSDKVersion(nullptr);
    Wrraper_VexaDisplayRegisterCallback(nullptr, nullptr);
}

// Describes a healthy display with three modes; the caller picks the status word, which decides
// the state the host sees. In the tests below 4 leads to state 1, 5 to state 2 (announced) and 6
// to state 3 (current size also reported).
FakeIddDriver::Display virtualDisplay(uint16_t statusWord)
{
    FakeIddDriver::Display display;
    display.statusWord = statusWord;
    display.info.productId = 0x5A01;
    display.info.usbGeneration = 4;
    display.info.flag = true;
    const char text[] = "VD-0042";
    // Copies the seven characters without their terminating zero, so the length set on the next
    // line is what marks the end of the serial.
    std::memcpy(display.info.serial, text, sizeof text - 1);
    display.info.serialLength = 7;
    display.modes = { { 1920, 1080, 60 }, { 1280, 720, 60 }, { 800, 600, 75 } };
    display.currentWidth = 1920;
    display.currentHeight = 1080;
    display.currentRefreshHz = 60;
    return display;
}

// Gives each test its own fake driver, while SdkRuntime, the USB bus and the recorder are
// process-wide instances. Tests therefore have to hand those back stopped and unplugged, which
// TearDown does even after a failed assertion.
class ExportsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        driver = FakeIddDriver::create();
        // Four 16-bit parts, lowest first: GetDriverVersion must return 1 in element 0 and 4 in
        // element 3.
        driver->setVersion(0x0004000300020001ULL);
        // The lambda captures a copy of the shared pointer and not the fixture, because the
        // runtime instance keeps the factory beyond the life of this test object.
        auto shared = driver;
        vexa::SdkRuntime::instance().setIddPortFactory([shared] { return shared->makePort(); });
        CallbackRecorder::instance().install();
    }

    void TearDown() override
    {
        // The result is ignored on purpose: tests that already stopped the library get -2 here.
        // Stopping comes before unplugging, so the library is no longer running when the bus is
        // emptied.
        Wrraper_VexaDisplayStop();
        FakeUsbBus::instance().unplugAll();
    }

    void start()
    {
        const StartConfig config = plainConfig();
        // A fatal assertion in a helper returns from the helper only, so the calling test carries
        // on after a failure here.
        ASSERT_EQ(Wrraper_VexaDisplayStart(7, &config), 0);
    }

    // Waits for two device-manager rounds, so one has run entirely since the call.
    void waitForRounds(int rounds = 2)
    {
        ASSERT_TRUE(FakeUsbBus::instance().waitForScans(rounds));
    }

    // Sets up the display and its topology bit before switching the screen processor on, so the
    // first look at the driver already finds both. Index 2 gives the mask 1 << 2 = 4; the mask
    // holds this display alone. Needs a running library, and expects the first announcement of
    // that id.
    void announceVirtualDisplay(uint16_t index)
    {
        driver->setDisplay(index, virtualDisplay(5));
        driver->setTopology(static_cast<uint16_t>(1u << index));
        ASSERT_EQ(Wrraper_VexaDisplayEnableSDKScreenProcessor(1), 0);
        ASSERT_TRUE(CallbackRecorder::instance().waitForAdded(kBase + index, 1));
    }

    // Shared with the port factory, so a test can change the driver's behaviour while the library
    // is using it.
    std::shared_ptr<FakeIddDriver> driver;
};

} // namespace

TEST_F(ExportsTest, StateTableBeforeWhileAndAfter)
{
    // This is the first test of the executable: the library has never been started.
    ASSERT_EQ(vexa::SdkRuntime::instance().state(), 0);
    // Must run before the first Start in the process; the assertion above fails if another test
    // has left the runtime in a different state.
    expectTable(false);
    expectVersionWorks();
    EXPECT_EQ(Wrraper_VexaDisplayStop(), -2);

    start();
    const StartConfig config = plainConfig();
    // A refused second Start must leave the first run intact, which the full table that follows
    // confirms.
    EXPECT_EQ(Wrraper_VexaDisplayStart(7, &config), -2) << "second Start while running";
    expectTable(true);
    expectVersionWorks();
    int count = -1;
    // A null list is accepted when the capacity is 0, which lets a host ask for the count alone.
    // Starting from -1 shows that the 0 was really written.
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceList(nullptr, 0, &count), 0);
    EXPECT_EQ(count, 0);

    EXPECT_EQ(Wrraper_VexaDisplayStop(), 0);
    expectTable(false);
    expectVersionWorks();
    // Only the first Stop of a run returns 0; repeating it gives the ordinary not-running code.
    EXPECT_EQ(Wrraper_VexaDisplayStop(), -2);
}

TEST_F(ExportsTest, VirtualDisplayIsRoutedByItsIndex)
{
    start();
    announceVirtualDisplay(2);
    const uint32_t id = kBase + 2;

    const auto events = CallbackRecorder::instance().events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].count, 3);
    ASSERT_EQ(events[0].modes.size(), 3u);
    EXPECT_EQ(events[0].modes[2].width, 800);
    EXPECT_EQ(events[0].modes[2].refreshHz, 75);
    // Announcements arrive from a thread of the library, not from the one that enabled the screen
    // processor, so a host callback has to be ready for that.
    EXPECT_NE(events[0].thread, std::this_thread::get_id());

    DeviceListEntry entries[4] = {};
    int count = 0;
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceList(entries, 4, &count), 0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(entries[0].id, id);
    EXPECT_EQ(entries[0].state, 2);

    DeviceInfo info;
    // The fill pattern exposes fields the call leaves alone: four bytes of 0x55 read back as
    // 0x55555555 in the width checked below.
    std::memset(&info, 0x55, sizeof info);
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceInfo(id, &info), 0);
    EXPECT_EQ(info.state, 2);
    EXPECT_EQ(info.productId, 0x5A01);
    EXPECT_EQ(info.usbGeneration, 4);
    EXPECT_STREQ(info.serial, "VD-0042");
    EXPECT_EQ(info.flags, 1);
    EXPECT_EQ(info.modeCount, 3);
    EXPECT_EQ(info.modes[1].height, 720);
    EXPECT_EQ(info.width, 0x55555555) << "current size is written only from state 3 on";

    char serial[32];
    std::memset(serial, 'z', sizeof serial);
    EXPECT_EQ(Wrraper_VexaDisplayReadSN(id, serial), 7);
    // Compares exactly the seven characters reported, without relying on a terminating zero behind
    // them.
    EXPECT_EQ(std::string(serial, 7), "VD-0042");

    uint8_t capable = 9;
    EXPECT_EQ(Wrraper_VexaDisplayCheckDeviceScreenCapability(id, &capable), 0);
    EXPECT_EQ(capable, 1);
    // With the screen processor on, an unknown USB id is answered with "not capable" and result 0.
    // The same call gives -7 while the processor is off, as the state table expects.
    EXPECT_EQ(Wrraper_VexaDisplayCheckDeviceScreenCapability(kUnknownUsbId, &capable), 0);
    EXPECT_EQ(capable, 0);

    uint32_t version[4] = {};
    EXPECT_EQ(Wrraper_VexaDisplayGetDriverVersion(version), 0);
    EXPECT_EQ(version[0], 1u);
    EXPECT_EQ(version[3], 4u);

    const int size[2] = { 1920, 1080 };
    EXPECT_EQ(Wrraper_VexaDisplaySetVideoParam(id, size), 0);
    // The neighbouring index has no display, so a lookup that merely tested for the virtual range
    // would wrongly pass here.
    EXPECT_EQ(Wrraper_VexaDisplaySetVideoParam(kBase + 3, size), -6);

    // 4 x 3 pixels at 4 bytes make 48 bytes, numbered 0 to 47, so a lost, shifted or swapped byte
    // shows up in the comparison with what the driver received.
    std::vector<uint8_t> pixels(4 * 3 * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(i);
    const PictureDesc picture { 4, 3, pixels.data() };
    EXPECT_EQ(Wrraper_VexaDisplaySendPicture(id, &picture, 7), 0);
    EXPECT_EQ(driver->lastPicture(), pixels);
    EXPECT_EQ(driver->lastPictureWidth(), 4);
    EXPECT_EQ(driver->lastPictureFormat(), 7);
    driver->failPictures(true);
    // A failure inside the driver is reported as -9, distinct from the -6 of an id that names no
    // display.
    EXPECT_EQ(Wrraper_VexaDisplaySendPicture(id, &picture, 0), -9);
    driver->failPictures(false);

    // Index 6 is in the virtual family but names no display.
    const uint32_t six = kBase + 6;
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceInfo(six, &info), -6);
    EXPECT_EQ(Wrraper_VexaDisplaySendPicture(six, &picture, 0), -6);
    EXPECT_EQ(Wrraper_VexaDisplayReadSN(six, serial), -6);
    EXPECT_EQ(Wrraper_VexaDisplayCheckDeviceScreenCapability(six, &capable), -6);
    // Memory operations reach USB displays only.
    uint8_t buffer[4];
    // The display exists and has just accepted a picture, yet memory calls answer -6 as if the id
    // were unknown.
    EXPECT_EQ(Wrraper_VexaDisplayReadXdata(id, 0, 4, buffer), -6);
    EXPECT_EQ(Wrraper_VexaDisplayWriteFlash(id, 0, 4, buffer), -6);
}

// Walks one display through status words 5, 6, 12, 4, 5 and 8. Changes that cause a callback are
// awaited through the recorder, the others through full rounds. The recorder's counts are
// cumulative, so the second announcement is awaited as 2.
TEST_F(ExportsTest, VirtualDisplayFollowsItsStatus)
{
    start();
    announceVirtualDisplay(0);
    const uint32_t id = kBase;
    auto& recorder = CallbackRecorder::instance();

    driver->setStatus(0, 6);
    waitForRounds();
    DeviceInfo info {};
    ASSERT_EQ(Wrraper_VexaDisplayGetDeviceInfo(id, &info), 0);
    EXPECT_EQ(info.state, 3);
    EXPECT_EQ(info.width, 1920);
    EXPECT_EQ(info.refreshHz, 60);
    EXPECT_EQ(recorder.addedCount(id), 1) << "state 2 to 3 announces nothing new";

    driver->setStatus(0, 12);
    waitForRounds();
    ASSERT_EQ(Wrraper_VexaDisplayGetDeviceInfo(id, &info), 0);
    EXPECT_EQ(info.state, 3) << "an unknown status word keeps the state";

    driver->setStatus(0, 4);
    ASSERT_TRUE(recorder.waitForRemoved(id, 1));
    ASSERT_EQ(Wrraper_VexaDisplayGetDeviceInfo(id, &info), 0);
    // Status 4 withdraws the display but keeps its record: the query still succeeds and reports
    // state 1. That record lets the display be announced again below.
    EXPECT_EQ(info.state, 1);

    driver->setStatus(0, 5);
    ASSERT_TRUE(recorder.waitForAdded(id, 2));

    // The error state withdraws the display, and the next round deletes its record.
    driver->setStatus(0, 8);
    ASSERT_TRUE(recorder.waitForRemoved(id, 2));
    // Clearing the topology bit keeps the display from being found again, so the -6 below is a
    // lasting result and not a moment between two rounds.
    driver->setTopology(0);
    waitForRounds();
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceInfo(id, &info), -6);
    const auto messages = allMessages(libraryLogFolder());
    EXPECT_TRUE(containsMessage(messages, "ext device 0 error, recovery!!!!!!!!!!"));
    EXPECT_EQ(recorder.removedCount(id), 2) << "withdrawn once, not again on deletion";
}

TEST_F(ExportsTest, TopologyAndScreenProcessorSwitch)
{
    start();
    announceVirtualDisplay(1);
    const uint32_t id = kBase + 1;
    auto& recorder = CallbackRecorder::instance();

    // Off: the driver closes at the next round, the display stays announced but unlisted.
    ASSERT_EQ(Wrraper_VexaDisplayEnableSDKScreenProcessor(0), 0);
    // Switching off causes no callback to wait for, so whole rounds have to pass before the closed
    // driver can be expected.
    waitForRounds();
    EXPECT_FALSE(driver->isOpen());
    EXPECT_EQ(recorder.removedCount(id), 0);
    int count = -1;
    DeviceListEntry entries[4];
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceList(entries, 4, &count), 0);
    EXPECT_EQ(count, 0);
    uint8_t capable = 9;
    // The output is still written on this failure: 9 becomes 0, so a host that ignores the result
    // does not read the display as capable.
    EXPECT_EQ(Wrraper_VexaDisplayCheckDeviceScreenCapability(id, &capable), -7);
    EXPECT_EQ(capable, 0);
    uint32_t version[4];
    EXPECT_EQ(Wrraper_VexaDisplayGetDriverVersion(version), -7);
    std::vector<uint8_t> pixels(4 * 4);
    const PictureDesc picture { 2, 2, pixels.data() };
    // The result is -9 and not -6 because the display's record outlives the closed driver; only
    // the delivery fails.
    EXPECT_EQ(Wrraper_VexaDisplaySendPicture(id, &picture, 0), -9);

    // On again: re-opened, listed again, no second announcement while still usable.
    ASSERT_EQ(Wrraper_VexaDisplayEnableSDKScreenProcessor(1), 0);
    waitForRounds();
    // Counts both openings, the one from the first announcement and this one, which proves the
    // driver was truly closed in between.
    EXPECT_EQ(driver->opens(), 2);
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceList(entries, 4, &count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(recorder.addedCount(id), 1);

    // A topology without the display withdraws it.
    driver->setTopology(0);
    ASSERT_TRUE(recorder.waitForRemoved(id, 1));
    DeviceInfo info;
    // Leaving the topology removes the record as well, unlike status 4, after which the display
    // can still be queried.
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceInfo(id, &info), -6);
}

TEST_F(ExportsTest, DriverFailuresAreRetried)
{
    start();
    driver->setPresent(false);
    driver->setDisplay(3, virtualDisplay(5));
    driver->setTopology(1u << 3);
    ASSERT_EQ(Wrraper_VexaDisplayEnableSDKScreenProcessor(1), 0);
    waitForRounds(3);
    EXPECT_EQ(driver->opens(), 0);
    // Set before the driver appears, so the first round that manages to open it runs straight into
    // the failing query. The other order could let a round announce the display first.
    driver->failBaseInfo(-1);
    driver->setPresent(true);
    waitForRounds();
    EXPECT_EQ(CallbackRecorder::instance().addedCount(kBase + 3), 0);
    const auto messages = allMessages(libraryLogFolder());
    EXPECT_TRUE(containsMessage(messages, "update_base_info failed, index 3"));
    driver->failBaseInfo(0);
    // Nothing is re-enabled here: clearing the fault is enough, because later rounds try the query
    // again.
    EXPECT_TRUE(CallbackRecorder::instance().waitForAdded(kBase + 3, 1));
}

// Counts and lengths from the driver are bounded: at most 20 modes reach the host, and a
// serial length outside the field never moves the terminating zero outside it.
TEST_F(ExportsTest, DriverCountsAreBounded)
{
    // Status 6 takes the display straight to state 3, which must still announce it once. The
    // driver then claims 999 modes while supplying 20, and a serial of 200 characters.
    FakeIddDriver::Display display = virtualDisplay(6);
    display.modes.assign(20, DisplayMode { 640, 480, 60 });
    display.rawModeCount = 999;
    display.info.serialLength = 200;
    std::memset(display.info.serial, 'S', sizeof display.info.serial);
    driver->setDisplay(4, display);
    driver->setTopology(1u << 4);
    start();
    ASSERT_EQ(Wrraper_VexaDisplayEnableSDKScreenProcessor(1), 0);
    ASSERT_TRUE(CallbackRecorder::instance().waitForAdded(kBase + 4, 1));
    EXPECT_EQ(CallbackRecorder::instance().events()[0].count, 20);

    DeviceInfo info;
    std::memset(&info, 0, sizeof info);
    ASSERT_EQ(Wrraper_VexaDisplayGetDeviceInfo(kBase + 4, &info), 0);
    EXPECT_EQ(info.modeCount, 20);
    // The serial field is filled with 'S' to the end, so the cut falls at its limit: 31
    // characters, then the zero at index 31.
    EXPECT_EQ(info.serial[31], '\0');
    EXPECT_EQ(info.serial[30], 'S');
    char serial[32] = {};
    // The two calls treat the bad length differently: GetDeviceInfo cuts the serial short, while
    // ReadSN returns 0 and copies nothing.
    EXPECT_EQ(Wrraper_VexaDisplayReadSN(kBase + 4, serial), 0);
    EXPECT_EQ(serial[0], '\0') << "no serial copied for a length outside 1..30";
}

TEST_F(ExportsTest, NullPointersAndBadSizesAreRefused)
{
    start();
    announceVirtualDisplay(0);
    const uint32_t id = kBase;
    EXPECT_EQ(Wrraper_VexaDisplayStart(7, nullptr), -2) << "running comes first";
    int count = 77;
    DeviceListEntry entries[2];
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceList(entries, 2, nullptr), -8);
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceList(nullptr, 2, &count), -8);
    // A refused call leaves the count untouched at 77.
    EXPECT_EQ(count, 77);
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceList(entries, -5, &count), 0) << "negative capacity counts as 0";
    EXPECT_EQ(count, 1);
    // A negative capacity leaves nothing to copy, so the null list is accepted just as with
    // capacity 0.
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceList(nullptr, -5, &count), 0);
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceInfo(id, nullptr), -8);
    EXPECT_EQ(Wrraper_VexaDisplaySetVideoParam(id, nullptr), -8);
    EXPECT_EQ(Wrraper_VexaDisplaySendPicture(id, nullptr, 0), -8);
    EXPECT_EQ(Wrraper_VexaDisplayReadXdata(kUnknownUsbId, 0, 4, nullptr), -8);
    // The buffer matters only when the length is above 0. With length 0 the null pointer passes,
    // and the call goes on to the id lookup, which fails with -6.
    EXPECT_EQ(Wrraper_VexaDisplayReadXdata(kUnknownUsbId, 0, 0, nullptr), -6) << "nothing to read into";
    EXPECT_EQ(Wrraper_VexaDisplayWriteEEPROM(kUnknownUsbId, 0, 1, nullptr), -8);
    EXPECT_EQ(Wrraper_VexaDisplayReadSN(id, nullptr), -8);
    EXPECT_EQ(Wrraper_VexaDisplayCheckDeviceScreenCapability(id, nullptr), -8);
    EXPECT_EQ(Wrraper_VexaDisplayGetDriverVersion(nullptr), -8);

    // Large enough for both accepted extremes, 65535 x 1 and 1 x 65535, at 4 bytes a pixel.
    std::vector<uint8_t> pixels(static_cast<size_t>(65535) * 4);
    struct SizeCase
    {
        int width;
        int height;
        const uint8_t* pixels;
        int expected;
    };
    // Each side must lie in 1..65535. The cases sit on both edges, with 65535 accepted and 65536
    // refused for width and height separately.
    const SizeCase cases[] = {
        { 0, 10, pixels.data(), -8 },      { 10, 0, pixels.data(), -8 },
        { -4, 10, pixels.data(), -8 },     { 65536, 1, pixels.data(), -8 },
        { 1, 65536, pixels.data(), -8 },   { 2, 2, nullptr, -8 },
        { 65535, 1, pixels.data(), 0 },    { 1, 65535, pixels.data(), 0 },
    };
    for (const SizeCase& c : cases) {
        const PictureDesc picture { c.width, c.height, c.pixels };
        EXPECT_EQ(Wrraper_VexaDisplaySendPicture(id, &picture, 0), c.expected) << c.width << " x " << c.height;
    }
}

// Stop withdraws every announced display on the stopping thread, before its last line.
TEST_F(ExportsTest, StopRemovesDisplaysOnCallingThread)
{
    start();
    announceVirtualDisplay(5);
    ASSERT_EQ(Wrraper_VexaDisplayStop(), 0);
    const auto events = CallbackRecorder::instance().events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FALSE(events[1].added);
    EXPECT_EQ(events[1].id, kBase + 5);
    // Once Stop has returned 0, the removal has already been delivered, so it can be checked
    // without waiting.
    EXPECT_EQ(events[1].thread, std::this_thread::get_id());
    EXPECT_EQ(driver->closes(), 1);

    const auto messages = allMessages(libraryLogFolder());
    // Searches from the end to find the newest match, so lines from earlier runs cannot be
    // mistaken for this one. The number is the id of display 5 and has to change if the base does.
    const auto removed = std::find(messages.rbegin(), messages.rend(), "remove_display 76785505");
    const auto bye = std::find(messages.rbegin(), messages.rend(), "Bye Display Manager!");
    ASSERT_NE(removed, messages.rend());
    ASSERT_NE(bye, messages.rend());
    // Both distances are measured from the end of the log, so the smaller one belongs to the later
    // line.
    EXPECT_LT(bye - messages.rbegin(), removed - messages.rbegin()) << "Bye comes after the removal";
}

// Pictures sent from other threads while Stop runs never reach a deleted manager.
TEST_F(ExportsTest, StopWhilePicturesAreSent)
{
    start();
    announceVirtualDisplay(0);
    std::atomic<bool> go { true };
    std::atomic<int> sentOk { 0 };
    std::atomic<int> unexpected { 0 };
    std::vector<std::thread> senders;
    for (int t = 0; t < 4; ++t) {
        senders.emplace_back([&] {
            std::vector<uint8_t> pixels(64 * 64 * 4, 0x80);
            const PictureDesc picture { 64, 64, pixels.data() };
            while (go) {
                const int result = Wrraper_VexaDisplaySendPicture(kBase, &picture, 0);
                // Only two results are legitimate during the race: 0 before Stop takes effect and
                // -2 afterwards. Anything else, such as -6 or -9, would show a half-dismantled
                // manager.
                if (result == 0)
                    ++sentOk;
                else if (result != -2)
                    ++unexpected;
                DeviceInfo info;
                Wrraper_VexaDisplayGetDeviceInfo(kBase, &info);
            }
        });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // Makes sure pictures are really flowing before Stop is called; the deadline turns a stalled
    // sender into a failure instead of an endless loop.
    while (sentOk.load() < 20 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    // Not a fatal assertion, because leaving early would destroy joinable threads, which ends the
    // process.
    EXPECT_GE(sentOk.load(), 20);
    EXPECT_EQ(Wrraper_VexaDisplayStop(), 0);
    // Cleared only after Stop has returned, so the senders keep calling throughout the shutdown
    // and beyond it.
    go = false;
    for (std::thread& sender : senders)
        sender.join();
    EXPECT_EQ(unexpected.load(), 0);
    std::vector<uint8_t> pixels(16);
    const PictureDesc picture { 2, 2, pixels.data() };
    EXPECT_EQ(Wrraper_VexaDisplaySendPicture(kBase, &picture, 0), -2);
}

// USB displays are listed first, in slot order, then the virtual ones.
TEST_F(ExportsTest, DeviceListPutsUsbDisplaysFirst)
{
    const vexa::UsbIdPair ids = vexa::kAcceptedUsbIds[0];
    // Plugged in before Start; the rounds awaited below give the manager time to list the device
    // as well as the virtual display.
    const int plugId = FakeUsbBus::instance().plug(std::make_shared<EmulatedUsbDevice>(ids.vendorId, ids.productId));
    start();
    announceVirtualDisplay(3);
    waitForRounds();
    DeviceListEntry entries[4] = {};
    int count = 0;
    ASSERT_EQ(Wrraper_VexaDisplayGetDeviceList(entries, 4, &count), 0);
    ASSERT_EQ(count, 2);
    // A USB display's id is the low 32 bits of the address of its bus record, so it can only be
    // computed at run time.
    EXPECT_EQ(entries[0].id, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(FakeUsbBus::instance().recordOf(plugId))));
    EXPECT_EQ(entries[1].id, kBase + 3);
    DeviceListEntry one[1] = {};
    ASSERT_EQ(Wrraper_VexaDisplayGetDeviceList(one, 1, &count), 0);
    EXPECT_EQ(count, 2) << "the full count, with only the first entry copied";
    EXPECT_EQ(one[0].id, entries[0].id);
}

// Start, Stop, Start: the displays are announced again by the new manager.
TEST_F(ExportsTest, RestartAnnouncesDisplaysAgain)
{
    start();
    announceVirtualDisplay(1);
    ASSERT_EQ(Wrraper_VexaDisplayStop(), 0);
    EXPECT_EQ(CallbackRecorder::instance().removedCount(kBase + 1), 1);
    start();
    // The fake driver still holds display 1 and its topology bit from the first run, so nothing is
    // set up again. The recorder counts across both runs, hence the wait for 2.
    ASSERT_EQ(Wrraper_VexaDisplayEnableSDKScreenProcessor(1), 0);
    EXPECT_TRUE(CallbackRecorder::instance().waitForAdded(kBase + 1, 2));
}
