// Virtual displays through the C interface with the in-process driver: a failed topology
// request leaves the table alone, a missing driver is reported once, pictures reach the
// driver byte for byte from several threads while the manager polls, and the bounds on
// the driver's counts and lengths hold up to the host.
#include "CallbackRecorder.h"
#include "FakeIddDriver.h"
#include "FakeUsbBus.h"
#include "LogFileReader.h"
#include "SdkRuntime.h"
#include "VexaDisplaySdk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace vexa;
using namespace vexa::test;

namespace {

constexpr uint32_t kBase = VEXA_VIRTUAL_DISPLAY_ID_BASE;

FakeIddDriver::Display display(uint16_t statusWord)
{
    FakeIddDriver::Display d;
    d.statusWord = statusWord;
    d.info.productId = 0x0101;
    d.info.usbGeneration = 3;
    const char serial[] = "IDD-7";
    std::memcpy(d.info.serial, serial, sizeof serial - 1);
    d.info.serialLength = 5;
    d.modes = { { 1920, 1080, 60 }, { 1280, 720, 60 } };
    d.currentWidth = 1920;
    d.currentHeight = 1080;
    d.currentRefreshHz = 60;
    return d;
}

std::vector<uint8_t> gradient(int width, int height, int seed)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(i * 31 + i / 4099 + seed);
    return pixels;
}

class IddManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        driver = FakeIddDriver::create();
        driver->setVersion(0x0001000000000007ULL);
        auto shared = driver;
        SdkRuntime::instance().setIddPortFactory([shared] { return shared->makePort(); });
        CallbackRecorder::instance().install();
    }

    void TearDown() override
    {
        Wrraper_VexaDisplayStop();
        EXPECT_TRUE(driver->violations().empty()) << driver->violations().front();
        EXPECT_FALSE(driver->isOpen());
    }

    void start()
    {
        StartConfig config;
        std::memset(&config, 0, sizeof config);
        ASSERT_EQ(Wrraper_VexaDisplayStart(7, &config), 0);
        ASSERT_EQ(Wrraper_VexaDisplayEnableSDKScreenProcessor(1), 0);
    }

    // Rounds are counted by the manager's USB scans; two make sure one ran whole.
    void waitForRounds(int rounds = 2) { ASSERT_TRUE(FakeUsbBus::instance().waitForScans(rounds)); }

    std::vector<std::string> messagesSinceStart()
    {
        std::vector<std::string> lines = allMessages(libraryLogFolder());
        const auto start = std::find(lines.rbegin(), lines.rend(), "DisplayManager mode = 0, append_count = 0");
        if (start == lines.rend())
            return lines;
        return std::vector<std::string>(start.base(), lines.end());
    }

    CallbackRecorder& recorder() { return CallbackRecorder::instance(); }

    std::shared_ptr<FakeIddDriver> driver;
};

} // namespace

// Without a topology no mask is defined: the round neither adds nor removes displays, and
// still refreshes the states of those it has.
TEST_F(IddManagerTest, FailedTopologySkipsAddingAndRemoving)
{
    driver->setDisplay(1, display(5));
    driver->setDisplay(3, display(5));
    driver->setTopology(1u << 1);
    start();
    ASSERT_TRUE(recorder().waitForAdded(kBase + 1, 1));

    struct Failure
    {
        const char* what;
        std::function<void(bool)> set;
        std::string line;
    };
    const Failure failures[] = {
        { "call fails", [&](bool on) { driver->failRequest(IddRequest::Topology, on ? 21 : 0); },
          "IddGetTopology DeviceIoControl Error[21]" },
        { "wrong type", [&](bool on) { driver->answerWithType(IddRequest::Topology, on ? 0x1004 : 0x1002); },
          "IddGetTopology ioctltlvout.type Error 4100" },
    };
    for (const Failure& f : failures) {
        f.set(true);
        driver->setTopology(1u << 3); // index 1 gone, index 3 new: neither may happen yet
        driver->setStatus(1, 6);
        waitForRounds();
        DeviceInfo info {};
        ASSERT_EQ(Wrraper_VexaDisplayGetDeviceInfo(kBase + 1, &info), 0) << f.what;
        EXPECT_EQ(info.state, 3) << f.what << ": states are still refreshed";
        EXPECT_EQ(recorder().removedCount(kBase + 1), 0) << f.what;
        EXPECT_EQ(Wrraper_VexaDisplayGetDeviceInfo(kBase + 3, &info), -6) << f.what;
        EXPECT_EQ(driver->requests(IddRequest::DeviceInfo), 1) << f.what << ": no base information for index 3";
        EXPECT_TRUE(containsMessage(messagesSinceStart(), f.line)) << f.what;
        driver->setTopology(1u << 1);
        f.set(false);
        driver->setStatus(1, 5);
        waitForRounds();
    }

    driver->setTopology(1u << 3);
    ASSERT_TRUE(recorder().waitForRemoved(kBase + 1, 1));
    ASSERT_TRUE(recorder().waitForAdded(kBase + 3, 1));
}

// Linux, or any machine without the driver: said once, however many rounds try.
TEST_F(IddManagerTest, MissingDriverIsReportedOnce)
{
    driver->setPresent(false);
    start();
    waitForRounds(5);
    EXPECT_EQ(countMessages(messagesSinceStart(), "IddIoctlInit error -1"), 1);
    uint32_t version[4];
    EXPECT_EQ(Wrraper_VexaDisplayGetDriverVersion(version), -7);

    driver->setPresent(true);
    driver->setDisplay(0, display(6));
    driver->setTopology(1);
    ASSERT_TRUE(recorder().waitForAdded(kBase, 1));
    EXPECT_EQ(Wrraper_VexaDisplayGetDriverVersion(version), 0);
    EXPECT_EQ(version[0], 7u);
    EXPECT_EQ(version[3], 1u);
    EXPECT_TRUE(containsMessage(messagesSinceStart(), "vxVelquinDriver version : 7.0.0.1"));
}

// Pictures for two displays from two host threads while the manager polls: each arrives
// whole, with its size, format and pixels.
TEST_F(IddManagerTest, PicturesReachTheDriverWhole)
{
    driver->setDisplay(0, display(5));
    driver->setDisplay(4, display(6));
    driver->setTopology((1u << 0) | (1u << 4));
    start();
    ASSERT_TRUE(recorder().waitForAdded(kBase, 1));
    ASSERT_TRUE(recorder().waitForAdded(kBase + 4, 1));

    const std::vector<uint8_t> large = gradient(1920, 1080, 1);
    const std::vector<uint8_t> small = gradient(320, 240, 2);
    constexpr int kEach = 12;
    std::atomic<int> failures { 0 };
    auto send = [&](uint32_t id, const std::vector<uint8_t>& pixels, int width, int height, uint8_t flag) {
        const PictureDesc picture { width, height, pixels.data() };
        for (int i = 0; i < kEach; ++i) {
            if (Wrraper_VexaDisplaySendPicture(id, &picture, flag) != 0)
                ++failures;
        }
    };
    std::thread first(send, kBase, std::cref(large), 1920, 1080, 0);
    std::thread second(send, kBase + 4, std::cref(small), 320, 240, 3);
    first.join();
    second.join();
    EXPECT_EQ(failures.load(), 0);

    const uint64_t largeHash = FakeIddDriver::pixelHash(large.data(), large.size());
    const uint64_t smallHash = FakeIddDriver::pixelHash(small.data(), small.size());
    int largeSeen = 0;
    int smallSeen = 0;
    for (const FakeIddDriver::Picture& p : driver->pictures()) {
        if (p.index == 0) {
            ++largeSeen;
            EXPECT_EQ(p.width, 1920);
            EXPECT_EQ(p.height, 1080);
            EXPECT_EQ(p.format, 0);
            EXPECT_EQ(p.requestBytes, 1920u * 1080u * 4u + 12u);
            EXPECT_EQ(p.pixelHash, largeHash);
        } else {
            ++smallSeen;
            EXPECT_EQ(p.index, 4);
            EXPECT_EQ(p.height, 240);
            EXPECT_EQ(p.format, 3);
            EXPECT_EQ(p.pixelHash, smallHash);
        }
    }
    EXPECT_EQ(largeSeen, kEach);
    EXPECT_EQ(smallSeen, kEach);
}

// The driver's claims reach the host bounded: 20 modes at most, and a serial length that
// cannot move the terminating zero or make ReadSN copy anything.
TEST_F(IddManagerTest, DriverClaimsAreBoundedForTheHost)
{
    FakeIddDriver::Display d = display(6);
    d.modes.assign(20, DisplayMode { 800, 600, 60 });
    d.rawModeCount = 0xFFFF;
    d.info.serialLength = -1;
    std::memset(d.info.serial, 'S', sizeof d.info.serial);
    driver->setDisplay(2, d);
    driver->setTopology(1u << 2);
    start();
    ASSERT_TRUE(recorder().waitForAdded(kBase + 2, 1));
    EXPECT_EQ(recorder().events().back().count, 20);

    DeviceInfo info;
    std::memset(&info, 0x7F, sizeof info);
    ASSERT_EQ(Wrraper_VexaDisplayGetDeviceInfo(kBase + 2, &info), 0);
    EXPECT_EQ(info.modeCount, 20);
    EXPECT_EQ(info.serial[0], '\0') << "a negative length is no serial";
    char serial[32];
    std::memset(serial, 'z', sizeof serial);
    EXPECT_EQ(Wrraper_VexaDisplayReadSN(kBase + 2, serial), 0);
    EXPECT_EQ(serial[0], 'z');
}

// The screen processor off closes the driver at the next round: the displays stay
// announced but are no longer listed, and their pictures fail until it is on again.
TEST_F(IddManagerTest, ScreenProcessorOffClosesTheDriver)
{
    driver->setDisplay(0, display(5));
    driver->setTopology(1);
    start();
    ASSERT_TRUE(recorder().waitForAdded(kBase, 1));
    std::vector<uint8_t> pixels(8 * 8 * 4, 0x40);
    const PictureDesc picture { 8, 8, pixels.data() };
    ASSERT_EQ(Wrraper_VexaDisplaySendPicture(kBase, &picture, 0), 0);

    ASSERT_EQ(Wrraper_VexaDisplayEnableSDKScreenProcessor(0), 0);
    waitForRounds();
    EXPECT_FALSE(driver->isOpen());
    EXPECT_EQ(recorder().removedCount(kBase), 0) << "still announced";
    int count = -1;
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceList(nullptr, 0, &count), 0);
    EXPECT_EQ(count, 0) << "no longer listed";
    EXPECT_EQ(Wrraper_VexaDisplaySendPicture(kBase, &picture, 0), -9);
    const int statusRequests = driver->requests(IddRequest::DeviceStatus);
    waitForRounds();
    EXPECT_EQ(driver->requests(IddRequest::DeviceStatus), statusRequests) << "no requests while closed";

    ASSERT_EQ(Wrraper_VexaDisplayEnableSDKScreenProcessor(1), 0);
    waitForRounds();
    EXPECT_TRUE(driver->isOpen());
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceList(nullptr, 0, &count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Wrraper_VexaDisplaySendPicture(kBase, &picture, 0), 0);
    EXPECT_EQ(driver->pictureCount(), 2);
}

// A status that flips every poll announces and withdraws the display in turn, once each.
TEST_F(IddManagerTest, FlippingStatusAnnouncesAndWithdrawsInTurn)
{
    driver->setDisplay(5, display(5));
    driver->setStatusCycle(5, { 5, 4 });
    driver->setTopology(1u << 5);
    start();
    ASSERT_TRUE(recorder().waitForAdded(kBase + 5, 3));
    ASSERT_EQ(Wrraper_VexaDisplayStop(), 0);
    int balance = 0;
    for (const CallbackRecorder::Event& event : recorder().events()) {
        ASSERT_EQ(event.id, kBase + 5);
        balance += event.added ? 1 : -1;
        ASSERT_TRUE(balance == 0 || balance == 1) << "added and removed alternate";
    }
    EXPECT_EQ(balance, 0) << "Stop withdraws what is announced";
}
