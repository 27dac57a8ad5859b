// One virtual display's record over the fake driver: its identity, the status map, when it
// is announced and withdrawn, what reaches the host, and refused replies.
#include "CallbackRecorder.h"
#include "ExtDisplayDevice.h"
#include "FakeIddDriver.h"
#include "IddTestLog.h"
#include "idd/IddConnection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

using namespace vexa;
using namespace vexa::test;

namespace {

constexpr uint32_t kBase = VEXA_VIRTUAL_DISPLAY_ID_BASE;

// Gives a display with two modes that is currently on the second one; the tests vary the status
// word, which decides whether it is announced.
FakeIddDriver::Display display(uint16_t statusWord)
{
    FakeIddDriver::Display d;
    d.statusWord = statusWord;
    d.info.productId = 0x5A01;
    d.info.usbGeneration = 4;
    const char serial[] = "VD-0042";
    // Copies the 7 characters without the terminating zero, so a reader has to rely on
    // serialLength to find the end.
    std::memcpy(d.info.serial, serial, sizeof serial - 1);
    d.info.serialLength = 7;
    d.modes = { { 1920, 1080, 60 }, { 1280, 720, 60 } };
    d.currentWidth = 1280;
    d.currentHeight = 720;
    d.currentRefreshHz = 60;
    return d;
}

// Every test here starts with an open connection, so the request counts it checks come from the
// device calls and not from opening. The recorder takes the place of the host and collects what is
// added and removed.
class ExtDisplayDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        IddTestLog::instance();
        CallbackRecorder::instance().install();
        driver = FakeIddDriver::create();
        connection = std::make_unique<IddConnection>(driver->makePort());
        uint64_t version = 0;
        ASSERT_EQ(connection->IddIoctlInit(version), 0);
    }

    void TearDown() override { EXPECT_TRUE(driver->violations().empty()); }

    CallbackRecorder& recorder() { return CallbackRecorder::instance(); }

    std::shared_ptr<FakeIddDriver> driver;
    std::unique_ptr<IddConnection> connection;
};

} // namespace

TEST(ExtDisplayStateMap, EveryStatusWord)
{
    // Indexed by the status word: 0 to 2 give state 0, 3 and 4 give 1, 5 gives 2, 6 and 7 give 3,
    // 8 gives 4, and 9 goes back to 0. The current state has no influence on these ten words.
    const int expected[] = { 0, 0, 0, 1, 1, 2, 3, 3, 4, 0 };
    for (int current = 0; current <= 4; ++current) {
        for (uint16_t word = 0; word <= 9; ++word)
            EXPECT_EQ(ExtDisplayDevice::stateForStatus(word, current), expected[word]) << word;
        for (uint16_t word : { 10, 12, 0x100, 0xFFFF })
            EXPECT_EQ(ExtDisplayDevice::stateForStatus(word, current), current) << word << " keeps the state";
    }
}

TEST_F(ExtDisplayDeviceTest, BaseInformation)
{
    FakeIddDriver::Display d = display(0);
    // Only the high byte is set, so a flag cut down to its low byte would read as false.
    d.flagWord = 0x0100;
    driver->setDisplay(3, d);
    ExtDisplayDevice device(3, 9);
    EXPECT_EQ(device.state(), 0);
    EXPECT_EQ(device.serialLength(), 0);
    EXPECT_FALSE(device.announced());
    // The id follows from the first constructor argument alone, so it is known before the driver
    // has been asked anything.
    EXPECT_EQ(device.id(), kBase + 3);

    ASSERT_EQ(device.update_base_info(*connection), 0);
    EXPECT_EQ(device.productId(), 0x5A01u);
    EXPECT_EQ(device.usbGeneration(), 4u);
    EXPECT_TRUE(device.flag()) << "any nonzero flag word counts";
    EXPECT_EQ(device.serialLength(), 7);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(device.serial()), 7), "VD-0042");
    EXPECT_EQ(driver->requests(IddRequest::DeviceInfo), 1);
    EXPECT_EQ(driver->requests(IddRequest::Identity), 1);

    // The driver answers, but with another reply type, so the call gives -2; a request that fails
    // outright gives -1 further down.
    driver->answerWithType(IddRequest::Identity, 0x1003);
    ExtDisplayDevice refused(3, 10);
    EXPECT_EQ(refused.update_base_info(*connection), -2);
    driver->answerWithType(IddRequest::Identity, 0x1006);
    driver->failRequest(IddRequest::DeviceInfo, 31);
    EXPECT_EQ(refused.update_base_info(*connection), -1);
    // One identity request came from the first device and one from the refused reply. The last
    // update stopped at the device information and never got to a third.
    EXPECT_EQ(driver->requests(IddRequest::Identity), 2) << "no identity request after a failed first one";
}

// Announced once on entering state 2 or 3, with the modes read then; withdrawn once on
// leaving them.
TEST_F(ExtDisplayDeviceTest, AnnouncedAndWithdrawnByStatus)
{
    driver->setDisplay(0, display(3));
    ExtDisplayDevice device(0, 0);
    ASSERT_EQ(device.update_base_info(*connection), 0);

    ASSERT_EQ(device.update_state(*connection), 0);
    EXPECT_EQ(device.state(), 1);
    EXPECT_FALSE(device.announced());
    EXPECT_EQ(driver->requests(IddRequest::Modes), 0) << "modes are read only to announce";

    // Word 5 leads to state 2, the first one that is announced. The modes are requested in this
    // same call, so the host gets them together with the id.
    driver->setStatus(0, 5);
    ASSERT_EQ(device.update_state(*connection), 0);
    EXPECT_EQ(device.state(), 2);
    EXPECT_TRUE(device.announced());
    auto events = recorder().events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].added);
    EXPECT_EQ(events[0].id, kBase);
    ASSERT_EQ(events[0].count, 2);
    EXPECT_EQ(events[0].modes[0].width, 1920);
    EXPECT_EQ(events[0].modes[1].height, 720);
    EXPECT_EQ(device.currentWidth(), 1280);

    driver->setStatus(0, 6);
    ASSERT_EQ(device.update_state(*connection), 0);
    EXPECT_EQ(device.state(), 3);
    // 12 is outside the known words, so the display stays in state 3 and stays announced.
    driver->setStatus(0, 12);
    ASSERT_EQ(device.update_state(*connection), 0);
    EXPECT_EQ(device.state(), 3) << "an unknown word keeps the state";
    EXPECT_EQ(recorder().events().size(), 1u) << "2 to 3 announces nothing new";
    EXPECT_EQ(driver->requests(IddRequest::Modes), 1);

    // Word 4 leads back to state 1, which withdraws the display. Word 7 then goes straight to
    // state 3 and announces it afresh, and word 8 leads to state 4 and withdraws it again.
    driver->setStatus(0, 4);
    ASSERT_EQ(device.update_state(*connection), 0);
    EXPECT_EQ(device.state(), 1);
    EXPECT_FALSE(device.announced());
    driver->setStatus(0, 7);
    ASSERT_EQ(device.update_state(*connection), 0);
    driver->setStatus(0, 8);
    ASSERT_EQ(device.update_state(*connection), 0);
    EXPECT_EQ(device.state(), 4);
    // The display is already withdrawn, so this call must add no event: the list stays at added,
    // removed, added, removed.
    device.withdraw();
    events = recorder().events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_FALSE(events[1].added);
    EXPECT_TRUE(events[2].added);
    EXPECT_FALSE(events[3].added);
    EXPECT_EQ(recorder().removedCount(kBase), 2) << "withdrawn once each time";
}

// A refused status or mode reply changes nothing: no announcement until a good one.
TEST_F(ExtDisplayDeviceTest, RefusedRepliesAnnounceNothing)
{
    driver->setDisplay(1, display(5));
    ExtDisplayDevice device(1, 0);
    ASSERT_EQ(device.update_base_info(*connection), 0);

    driver->answerWithType(IddRequest::DeviceStatus, 0x1007);
    EXPECT_EQ(device.update_state(*connection), -2);
    EXPECT_EQ(device.state(), 0);
    // 0x1004 is the right type for a status reply and the wrong one for a mode reply. The status
    // now gets through, and the -2 comes from the modes.
    driver->answerWithType(IddRequest::DeviceStatus, 0x1004);
    driver->answerWithType(IddRequest::Modes, 0x1004);
    EXPECT_EQ(device.update_state(*connection), -2);
    EXPECT_FALSE(device.announced());
    driver->answerWithType(IddRequest::Modes, 0x1007);
    driver->failRequest(IddRequest::Modes, 21);
    EXPECT_EQ(device.update_state(*connection), -1);
    EXPECT_FALSE(device.announced());
    EXPECT_TRUE(recorder().events().empty());
    driver->failRequest(IddRequest::Modes, 0);
    // The status word has been 5 all along. The announcement therefore depends on announced()
    // still being false and not on a change of status, or a failed mode request would leave the
    // display unannounced for good.
    EXPECT_EQ(device.update_state(*connection), 0);
    EXPECT_TRUE(device.announced());
}

// Whatever count and length the driver claims, the host sees at most 20 modes, and the
// serial length stays inside the 32-byte field.
TEST_F(ExtDisplayDeviceTest, DriverCountsAreBounded)
{
    FakeIddDriver::Display d = display(5);
    d.modes.assign(20, DisplayMode { 640, 480, 60 });
    // The reply holds 20 modes but claims 65535; trusting the claim would read far past the block.
    d.rawModeCount = 0xFFFF;
    // A negative length becomes 0 and, further down, 1000 becomes 32, so serial() together with
    // serialLength() can be read without leaving the field.
    d.info.serialLength = -1;
    driver->setDisplay(2, d);
    ExtDisplayDevice device(2, 0);
    ASSERT_EQ(device.update_base_info(*connection), 0);
    EXPECT_EQ(device.serialLength(), 0);
    ASSERT_EQ(device.update_state(*connection), 0);
    EXPECT_EQ(device.modeCount(), 20);
    ASSERT_EQ(recorder().events().size(), 1u);
    EXPECT_EQ(recorder().events()[0].count, 20);

    d.info.serialLength = 1000;
    driver->setDisplay(4, d);
    ExtDisplayDevice other(4, 1);
    ASSERT_EQ(other.update_base_info(*connection), 0);
    EXPECT_EQ(other.serialLength(), 32);
}
