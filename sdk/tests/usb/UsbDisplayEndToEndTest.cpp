// USB displays through the library's C interface: emulated chips plugged into the emulated
// bus, found by the device manager, run by their device threads, and driven by a host that
// only calls the exported functions.
#include "CallbackRecorder.h"
#include "EdidBuilder.h"
#include "FakeUsbBus.h"
#include "LogFileReader.h"
#include "PluggedChip.h"
#include "UsbIdTable.h"
#include "VexaDisplaySdk.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using test::CallbackRecorder;
using test::EdidBuilder;
using test::EmulatedChip;
using test::EmulatedChipConfig;
using test::FakeUsbBus;
using test::PluggedChip;

constexpr auto kTimeout = 120s;

FakeUsbBus& bus()
{
    return FakeUsbBus::instance();
}

uint32_t idOf(const struct usb_device* record)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(record));
}

template <typename Pred>
bool eventually(Pred pred, std::chrono::milliseconds timeout = kTimeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (pred())
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return pred();
}

// A 1080p monitor as such monitors describe themselves: established and standard timings,
// its native detailed timing, a name, range limits and a CEA block with a few video codes.
std::array<uint8_t, 256> fullHdMonitor()
{
    return EdidBuilder()
        .manufacturer("GSM")
        .established(EdidBuilder::k720x400at70 | EdidBuilder::k640x480at60 | EdidBuilder::k800x600at60
                     | EdidBuilder::k1024x768at60)
        .standard(1280, "5:4")
        .standard(1680, "16:10")
        .standard(1440, "16:10")
        .standard(1280, "16:9")
        .standard(1152, "4:3")
        .standard(1600, "16:9")
        .detailed(test::timing1920x1080p60())
        .monitorName("FHD 24")
        .rangeLimits(56, 75, 30, 83, 170)
        .ceaVideoCodes({16, 4, 3, 31, 17})
        .build();
}

// The list the library makes of that monitor on a chip with full frame memory: every size
// the chip has a timing for (1600x900 and 720x480 have none), largest first, at 60 Hz.
const std::vector<DisplayMode> kFullHdModes = {
    {1920, 1080, 60}, {1680, 1050, 60}, {1440, 900, 60}, {1280, 1024, 60}, {1280, 720, 60},
    {1152, 864, 60},  {1024, 768, 60},  {800, 600, 60},  {720, 576, 60},   {640, 480, 60},
};

bool sameModes(const std::vector<DisplayMode>& a, const std::vector<DisplayMode>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DisplayMode& x, const DisplayMode& y) {
        return x.width == y.width && x.height == y.height && x.refreshHz == y.refreshHz;
    });
}

std::vector<uint8_t> noisyPicture(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> p(static_cast<std::size_t>(width) * height * 4);
    for (uint8_t& byte : p)
        byte = static_cast<uint8_t>(random());
    // Some whole rows of white, which RGB frames must not send as 0xFF.
    std::fill(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(width) * 4 * 2, 0xFF);
    return p;
}

std::vector<uint8_t> smoothPicture(int width, int height)
{
    std::vector<uint8_t> p(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* px = &p[(static_cast<std::size_t>(y) * width + x) * 4];
            px[0] = static_cast<uint8_t>(x / 4);
            px[1] = static_cast<uint8_t>(y / 3);
            px[2] = static_cast<uint8_t>(128 + 100 * std::sin((x + 2 * y) / 50.0));
            px[3] = 0xFF;
        }
    }
    return p;
}

// The frame formulas, written out here so the test does not lean on the library's own.
std::vector<uint8_t> expectedRgb(const std::vector<uint8_t>& bgra)
{
    std::vector<uint8_t> out;
    out.reserve(bgra.size() / 4 * 3);
    for (std::size_t i = 0; i < bgra.size(); i += 4) {
        for (int c = 0; c < 3; ++c)
            out.push_back(bgra[i + c] == 0xFF ? 0xFE : bgra[i + c]);
    }
    return out;
}

std::vector<uint8_t> expectedUyvy(const std::vector<uint8_t>& bgra)
{
    std::vector<uint8_t> out;
    out.reserve(bgra.size() / 2);
    for (std::size_t i = 0; i < bgra.size(); i += 8) {
        const int b0 = bgra[i], g0 = bgra[i + 1], r0 = bgra[i + 2];
        const int b1 = bgra[i + 4], g1 = bgra[i + 5], r1 = bgra[i + 6];
        const int b = (b0 + b1) / 2, g = (g0 + g1) / 2, r = (r0 + r1) / 2;
        out.push_back(static_cast<uint8_t>((506 * b - 335 * g - 171 * r + 0x20200) >> 10));
        out.push_back(static_cast<uint8_t>((76 * r0 + 150 * g0 + 29 * b0 + 128) >> 8));
        out.push_back(static_cast<uint8_t>((506 * r - 424 * g - 82 * b + 0x20200) >> 10));
        out.push_back(static_cast<uint8_t>((76 * r1 + 150 * g1 + 29 * b1 + 128) >> 8));
    }
    return out;
}

long mismatches(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want)
{
    if (got.size() != want.size())
        return -1;
    long count = 0;
    for (std::size_t i = 0; i < got.size(); ++i)
        count += got[i] != want[i];
    return count;
}

// What the chip was told, in order: the video commands and the screen switch (the
// output-enable register of a CHIP_MODEL_D chip on video port 6 is xdata 0xF005, bit 4).
std::vector<std::string> chipTimeline(const EmulatedChip& chip, std::size_t from)
{
    std::vector<std::string> lines;
    const auto commands = chip.commandsReceived();
    for (std::size_t i = from; i < commands.size(); ++i) {
        const auto& c = commands[i];
        char text[64] = {};
        if (c[0] == 0xB6 && (c[1] << 8 | c[2]) == 0xF005) {
            std::snprintf(text, sizeof text, "screen %s", c[3] & 0x10 ? "on" : "off");
        } else if (c[0] == 0xA6) {
            switch (c[1]) {
            case 0x01:
                std::snprintf(text, sizeof text, "video_in %dx%d 0x%x", c[2] << 8 | c[3], c[4] << 8 | c[5], c[6]);
                break;
            case 0x02:
                std::snprintf(text, sizeof text, "video_out %d %dx%d", c[2], c[4] << 8 | c[5], c[6] << 8 | c[7]);
                break;
            case 0x03:
                std::snprintf(text, sizeof text, "transfer_mode %d", c[2]);
                break;
            case 0x04:
                std::snprintf(text, sizeof text, "start_trans %d", c[2]);
                break;
            case 0x05:
                std::snprintf(text, sizeof text, "video_on %d", c[2]);
                break;
            default:
                std::snprintf(text, sizeof text, "video command 0x%x", c[1]);
                break;
            }
        } else {
            continue;
        }
        lines.emplace_back(text);
    }
    return lines;
}

class UsbDisplayEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        CallbackRecorder::instance().install();
        StartConfig config;
        std::memset(&config, 0, sizeof config);
        ASSERT_EQ(Wrraper_VexaDisplayStart(1, &config), 0);
    }

    void TearDown() override
    {
        Wrraper_VexaDisplayStop();
        bus().unplugAll();
    }

    // Plugs a chip and waits for the scan that gives it its display id.
    uint32_t plug(const std::shared_ptr<PluggedChip>& device)
    {
        const int plugId = bus().plug(device);
        m_plugIds.push_back(plugId);
        EXPECT_TRUE(eventually([&] { return bus().recordOf(plugId) != nullptr; }));
        return idOf(bus().recordOf(plugId));
    }

    static std::shared_ptr<PluggedChip> makeChip(const EmulatedChipConfig& config = EmulatedChipConfig())
    {
        return std::make_shared<PluggedChip>(kAcceptedUsbIds[0].vendorId, kAcceptedUsbIds[0].productId, 0x0200,
                                             config);
    }

    // Plugs a chip with a 1080p screen and brings its display to streaming at width x
    // height; the display id goes to *id.
    std::shared_ptr<PluggedChip> plugStreamingChip(int width, int height, uint32_t* id)
    {
        auto device = makeChip();
        device->chip().attachScreen(fullHdMonitor());
        *id = plug(device);
        EXPECT_TRUE(host().waitForAdded(*id, 1, kTimeout));
        EXPECT_EQ(setVideoParam(*id, width, height), 0);
        EXPECT_TRUE(eventually([&] { return device->chip().transferStarted(); }));
        return device;
    }

    static DeviceInfo info(uint32_t id)
    {
        DeviceInfo result;
        std::memset(&result, 0, sizeof result);
        EXPECT_EQ(Wrraper_VexaDisplayGetDeviceInfo(id, &result), 0);
        return result;
    }

    static bool reachesState(uint32_t id, int state)
    {
        return eventually([&] {
            DeviceInfo i;
            std::memset(&i, 0, sizeof i);
            return Wrraper_VexaDisplayGetDeviceInfo(id, &i) == 0 && i.state == state;
        });
    }

    static int setVideoParam(uint32_t id, int width, int height)
    {
        const int size[2] = {width, height};
        return Wrraper_VexaDisplaySetVideoParam(id, size);
    }

    // Hands the picture in until a frame slot takes it (a full pool answers -5).
    static int sendPicture(uint32_t id, const std::vector<uint8_t>& pixels, int width, int height, uint8_t flag)
    {
        const PictureDesc picture{width, height, pixels.data()};
        int result = VEXA_ERROR_BUSY;
        eventually([&] { return (result = Wrraper_VexaDisplaySendPicture(id, &picture, flag)) != VEXA_ERROR_BUSY; });
        return result;
    }

    static std::vector<std::string> messagesSinceStart()
    {
        std::vector<std::string> lines = test::allMessages(test::libraryLogFolder());
        const auto start = std::find(lines.rbegin(), lines.rend(), "DisplayManager mode = 0, append_count = 0");
        if (start == lines.rend())
            return lines;
        return std::vector<std::string>(start.base(), lines.end());
    }

    static CallbackRecorder& host() { return CallbackRecorder::instance(); }

    std::vector<int> m_plugIds;
};

double psnr(const std::vector<uint8_t>& bgra, const std::vector<uint8_t>& rgb, int pixels)
{
    double squared = 0;
    for (int i = 0; i < pixels; ++i) {
        for (int c = 0; c < 3; ++c) {
            const double d = double(bgra[static_cast<std::size_t>(i) * 4 + 2 - c]) - rgb[static_cast<std::size_t>(i) * 3 + c];
            squared += d * d;
        }
    }
    return 10 * std::log10(255.0 * 255.0 / (squared / (pixels * 3.0)));
}

} // namespace

// A chip with a 1080p screen: announced with its resolution list, reprogrammed for each
// picture size in order, its frames decoding back exactly, and the screen's loss while
// frames flow withdrawing the display exactly once.
TEST_F(UsbDisplayEndToEnd, AnnouncesStreamsAndWithdrawsWhenTheScreenGoes)
{
    auto device = makeChip();
    EmulatedChip& chip = device->chip();
    chip.attachScreen(fullHdMonitor());
    const uint8_t serial[] = {0x5A, 0xA5, 14, 'V', 'X', '-', '0', '0', '4', '2'};
    chip.setFlash(0x1FE0, serial, sizeof serial);
    const uint32_t id = plug(device);

    ASSERT_TRUE(host().waitForAdded(id, 1, kTimeout));
    const auto events = host().events();
    const auto added = std::find_if(events.begin(), events.end(), [&](const auto& e) { return e.added && e.id == id; });
    ASSERT_NE(added, events.end());
    EXPECT_TRUE(sameModes(added->modes, kFullHdModes));
    EXPECT_NE(added->thread, std::this_thread::get_id());

    const DeviceInfo announced = info(id);
    EXPECT_EQ(announced.state, 2);
    EXPECT_EQ(announced.productId, UsbChipIds::CHIP_MODEL_D);
    EXPECT_EQ(announced.usbGeneration, 3);
    EXPECT_STREQ(announced.serial, "VX-0042");
    EXPECT_EQ(announced.flags, 0);
    EXPECT_TRUE(sameModes(std::vector<DisplayMode>(announced.modes, announced.modes + announced.modeCount), kFullHdModes));

    // Not streaming yet; sizes of no pixels fit no timing and change nothing.
    const auto first = noisyPicture(1280, 720, 1);
    const PictureDesc early{1280, 720, first.data()};
    EXPECT_EQ(Wrraper_VexaDisplaySendPicture(id, &early, 0), VEXA_ERROR_STATE);
    EXPECT_EQ(setVideoParam(id, 0, 720), VEXA_ERROR_NO_FIT);
    EXPECT_EQ(setVideoParam(id, 1280, -720), VEXA_ERROR_NO_FIT);
    EXPECT_EQ(info(id).state, 2);

    // 1280x720: the chip is reprogrammed, and the screen comes on with the second frame.
    std::size_t mark = chip.commandsReceived().size();
    ASSERT_EQ(setVideoParam(id, 1280, 720), 0);
    EXPECT_EQ(info(id).state, 3);
    ASSERT_TRUE(eventually([&] { return chip.transferStarted(); }));
    EXPECT_EQ(chipTimeline(chip, mark),
              (std::vector<std::string>{"transfer_mode 3", "video_in 1280x720 0x11", "video_out 79 1280x720",
                                        "start_trans 1"}));
    const auto second = noisyPicture(1280, 720, 2);
    ASSERT_EQ(sendPicture(id, first, 1280, 720, 0), 0);
    ASSERT_TRUE(chip.frames().waitForGoodFrames(1, kTimeout));
    EXPECT_FALSE(chip.screenEnabled());
    ASSERT_EQ(sendPicture(id, second, 1280, 720, 0), 0);
    ASSERT_TRUE(chip.frames().waitForGoodFrames(2, kTimeout));
    ASSERT_TRUE(eventually([&] { return chip.screenEnabled() && chip.videoOn(); }));
    EXPECT_EQ(chip.frames().badFrames(), 0) << chip.frames().lastError();
    test::CheckedFrame frame = chip.frames().lastFrame();
    ASSERT_EQ(frame.kind, test::FrameKind::Rgb);
    EXPECT_EQ(mismatches(frame.pixels, expectedRgb(second)), 0);
    const DeviceInfo streaming = info(id);
    EXPECT_EQ(streaming.width, 1280);
    EXPECT_EQ(streaming.height, 720);

    // 1920x1080 while the screen is on: off, stop, reprogram, start; then UYVY frames.
    mark = chip.commandsReceived().size();
    ASSERT_EQ(setVideoParam(id, 1920, 1080), 0);
    ASSERT_TRUE(eventually([&] { return chip.transferStarted() && !chipTimeline(chip, mark).empty(); }));
    ASSERT_TRUE(eventually([&] { return chipTimeline(chip, mark).size() >= 7; }));
    EXPECT_EQ(chipTimeline(chip, mark),
              (std::vector<std::string>{"video_on 0", "screen off", "start_trans 0", "transfer_mode 3",
                                        "video_in 1920x1080 0x22", "video_out 129 1920x1080", "start_trans 1"}));
    const auto big = noisyPicture(1920, 1080, 3);
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(sendPicture(id, big, 1920, 1080, 0), 0);
    ASSERT_TRUE(chip.frames().waitForGoodFrames(4, kTimeout));
    frame = chip.frames().lastFrame();
    ASSERT_EQ(frame.kind, test::FrameKind::Uyvy);
    EXPECT_EQ(frame.width, 1920);
    EXPECT_EQ(mismatches(frame.pixels, expectedUyvy(big)), 0);
    ASSERT_TRUE(eventually([&] { return chip.screenEnabled(); }));
    EXPECT_EQ(chip.frames().badFrames(), 0) << chip.frames().lastError();

    // The screen goes while a host thread keeps sending: one removal, pictures refused.
    std::atomic<bool> sending{true};
    std::atomic<int> unexpected{0};
    std::thread sender([&] {
        const PictureDesc picture{1920, 1080, big.data()};
        while (sending) {
            const int result = Wrraper_VexaDisplaySendPicture(id, &picture, 0);
            if (result != 0 && result != VEXA_ERROR_BUSY && result != VEXA_ERROR_STATE)
                ++unexpected;
            std::this_thread::sleep_for(5ms);
        }
    });
    chip.detachScreen();
    EXPECT_TRUE(host().waitForRemoved(id, 1, kTimeout));
    EXPECT_TRUE(reachesState(id, 1));
    sending = false;
    sender.join();
    EXPECT_EQ(unexpected.load(), 0);
    ASSERT_TRUE(bus().waitForScans(3));
    EXPECT_EQ(host().removedCount(id), 1);
    EXPECT_TRUE(eventually([&] { return !chip.transferStarted() && !chip.screenEnabled() && !chip.videoOn(); }));
    const PictureDesc late{1920, 1080, big.data()};
    EXPECT_EQ(Wrraper_VexaDisplaySendPicture(id, &late, 0), VEXA_ERROR_STATE);

    // The screen's return announces the display again; Stop withdraws it once more.
    chip.attachScreen(fullHdMonitor());
    ASSERT_TRUE(host().waitForAdded(id, 2, kTimeout));
    ASSERT_EQ(Wrraper_VexaDisplayStop(), 0);
    EXPECT_EQ(host().removedCount(id), 2);
    EXPECT_EQ(host().addedCount(id), 2);
    EXPECT_EQ(bus().openHandles(), 0);
    const auto lines = messagesSinceStart();
    EXPECT_TRUE(test::containsMessage(lines, "device 0 change from 3 to 1 state "));
    EXPECT_TRUE(test::containsMessage(lines, "HPD lost, remove the display"));
    EXPECT_TRUE(test::containsMessage(lines, "start screen for data size 2764816"));
}

// A JPEG-capable chip with 9-byte reports: frames with the flag set go out as JPEG that
// decodes back close to the picture.
TEST_F(UsbDisplayEndToEnd, JpegChipFramesDecodeBack)
{
    EmulatedChipConfig config;
    config.model = UsbChipIds::CHIP_MODEL_B;
    config.reportSize = ReportSize::Nine;
    auto device = std::make_shared<PluggedChip>(kAcceptedUsbIds[2].vendorId, kAcceptedUsbIds[2].productId, 0x0300,
                                                config);
    EmulatedChip& chip = device->chip();
    chip.attachScreen(fullHdMonitor());
    const uint32_t id = plug(device);
    ASSERT_TRUE(host().waitForAdded(id, 1, kTimeout));
    const DeviceInfo announced = info(id);
    EXPECT_EQ(announced.productId, UsbChipIds::CHIP_MODEL_B);
    EXPECT_EQ(announced.usbGeneration, 4);
    EXPECT_EQ(announced.flags, 1);

    ASSERT_EQ(setVideoParam(id, 1024, 768), 0);
    ASSERT_TRUE(eventually([&] { return chip.transferStarted(); }));
    const auto picture = smoothPicture(1024, 768);
    for (int i = 1; i <= 2; ++i) {
        ASSERT_EQ(sendPicture(id, picture, 1024, 768, 1), 0);
        ASSERT_TRUE(chip.frames().waitForGoodFrames(i, kTimeout)) << chip.frames().lastError();
    }
    const test::CheckedFrame frame = chip.frames().lastFrame();
    ASSERT_EQ(frame.kind, test::FrameKind::Jpeg);
    ASSERT_EQ(frame.width, 1024);
    ASSERT_GE(frame.jpegHeight, 768);
    EXPECT_GE(psnr(picture, frame.pixels, 1024 * 768), 35.0);
    EXPECT_EQ(chip.frames().badFrames(), 0) << chip.frames().lastError();
}

// Unplugging a streaming chip: the manager deletes its device, which withdraws the display
// once, stops its thread and closes its handle (the sanitizers watch the rest).
TEST_F(UsbDisplayEndToEnd, UnpluggedChipIsFreed)
{
    uint32_t id = 0;
    auto device = plugStreamingChip(800, 600, &id);
    ASSERT_FALSE(HasFailure());
    const auto picture = noisyPicture(800, 600, 4);
    ASSERT_EQ(sendPicture(id, picture, 800, 600, 0), 0);
    ASSERT_TRUE(device->chip().frames().waitForGoodFrames(1, kTimeout));

    bus().unplug(m_plugIds.back());
    ASSERT_TRUE(host().waitForRemoved(id, 1, kTimeout));
    ASSERT_TRUE(eventually([] {
        int count = -1;
        return Wrraper_VexaDisplayGetDeviceList(nullptr, 0, &count) == 0 && count == 0;
    }));
    EXPECT_EQ(bus().openHandles(), 0);
    EXPECT_EQ(device->closes(), 1);
    DeviceInfo gone;
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceInfo(id, &gone), VEXA_ERROR_NO_DISPLAY);
    const PictureDesc desc{800, 600, picture.data()};
    EXPECT_EQ(Wrraper_VexaDisplaySendPicture(id, &desc, 0), VEXA_ERROR_NO_DISPLAY);
    ASSERT_EQ(Wrraper_VexaDisplayStop(), 0);
    EXPECT_EQ(host().removedCount(id), 1);
    EXPECT_EQ(test::countMessages(messagesSinceStart(), "display device terminated"), 1);
}

// A transfer failing with a code that means the device is unusable puts it into the error
// state; the manager deletes it and makes it anew, and the display is announced again.
TEST_F(UsbDisplayEndToEnd, FailedTransferLeadsToRecovery)
{
    uint32_t id = 0;
    auto device = plugStreamingChip(1280, 720, &id);
    ASSERT_FALSE(HasFailure());

    // The next control transfer (the streaming thread's hot-plug poll) fails with -5.
    device->failControlTransfers(1, -5);
    ASSERT_TRUE(host().waitForRemoved(id, 1, kTimeout));
    ASSERT_TRUE(host().waitForAdded(id, 2, kTimeout));
    EXPECT_TRUE(reachesState(id, 2));
    const auto lines = messagesSinceStart();
    EXPECT_TRUE(test::containsMessage(lines, "usb error -5"));
    EXPECT_TRUE(test::containsMessage(lines, "usb error DEVICE_STATE_ERROR"));
    EXPECT_TRUE(test::containsMessage(lines, "device 0 change from 3 to 4 state "));
    EXPECT_TRUE(test::containsMessage(lines, "device 0 error, recovery!!!!!!!!!!"));
    EXPECT_TRUE(test::containsMessage(lines, "device 1 change from 1 to 2 state "));
    EXPECT_EQ(device->opens(), 2);
    EXPECT_EQ(device->closes(), 1);
    EXPECT_EQ(host().removedCount(id), 1);
}

// A chip that stops answering as an unplugged one does (its libusb calls give -19 while
// the bus still lists it) leaves service on the first failure, and its display is
// withdrawn once.
TEST_F(UsbDisplayEndToEnd, UnpluggedChipFailsOnTheFirstError)
{
    uint32_t id = 0;
    auto device = plugStreamingChip(800, 600, &id);
    ASSERT_FALSE(HasFailure());

    device->chip().setGone(true);
    ASSERT_TRUE(host().waitForRemoved(id, 1, kTimeout));
    const std::string failed = "device 0 change from 3 to 4 state ";
    std::vector<std::string> lines;
    ASSERT_TRUE(eventually([&] {
        lines = messagesSinceStart();
        return test::containsMessage(lines, failed);
    }));
    const auto stateChange = std::find(lines.begin(), lines.end(), failed);
    const std::vector<std::string> before(lines.begin(), stateChange);
    EXPECT_EQ(test::countMessages(before, "usb error -19"), 1);
    EXPECT_TRUE(test::containsMessage(before, "usb error DEVICE_STATE_ERROR"));
    // The manager deletes the device and tries anew each scan; nothing is announced again.
    ASSERT_TRUE(bus().waitForScans(3));
    EXPECT_EQ(host().removedCount(id), 1);
    EXPECT_EQ(host().addedCount(id), 1);
}

// A frame whose bulk write times out (-110) is logged as a time-out and lost; the stream
// goes on with the next frame.
TEST_F(UsbDisplayEndToEnd, BulkTimeOutIsLoggedAndTheStreamGoesOn)
{
    uint32_t id = 0;
    auto device = plugStreamingChip(800, 600, &id);
    ASSERT_FALSE(HasFailure());
    EmulatedChip& chip = device->chip();

    device->failBulkWrites(1, EmulatedChip::kErrorTimedOut);
    const auto picture = noisyPicture(800, 600, 5);
    ASSERT_EQ(sendPicture(id, picture, 800, 600, 0), 0);
    ASSERT_EQ(sendPicture(id, picture, 800, 600, 0), 0);
    ASSERT_TRUE(chip.frames().waitForGoodFrames(1, kTimeout));
    EXPECT_TRUE(eventually([] {
        const auto lines = messagesSinceStart();
        return test::containsMessage(lines, "libusb_bulk_transfer: ret = -110, len = 1440016, size = 0")
               && test::containsMessage(lines, "vexadisplay_bulk_transfer timeout happen");
    }));
    EXPECT_EQ(info(id).state, 3);
    EXPECT_EQ(chip.frames().badFrames(), 0) << chip.frames().lastError();
}

// The memory exports reach the chip's xdata, EEPROM and flash; reads need a device past
// initialisation.
TEST_F(UsbDisplayEndToEnd, MemoryExportsReachTheChip)
{
    auto device = makeChip();
    EmulatedChip& chip = device->chip();
    chip.attachScreen(fullHdMonitor());
    const uint8_t serial[] = {0x5A, 0xA5, 12, 'A', 'B', 0};
    chip.setFlash(0x1FE0, serial, sizeof serial);
    const uint32_t id = plug(device);
    ASSERT_TRUE(host().waitForAdded(id, 1, kTimeout));

    uint8_t bytes[16] = {};
    ASSERT_EQ(Wrraper_VexaDisplayReadXdata(id, 0x30, 2, bytes), 0);
    EXPECT_EQ(bytes[0], 2) << "SDRAM type";
    EXPECT_EQ(bytes[1], 6) << "video port";
    const uint8_t data[] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77};
    ASSERT_EQ(Wrraper_VexaDisplayWriteXdata(id, 0x4000, 7, data), 0);
    std::memset(bytes, 0xEE, sizeof bytes);
    ASSERT_EQ(Wrraper_VexaDisplayReadXdata(id, 0x4000, 7, bytes), 0);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 7), std::vector<uint8_t>(data, data + 7));
    EXPECT_EQ(bytes[7], 0xEE) << "only the requested bytes are copied";

    ASSERT_EQ(Wrraper_VexaDisplayWriteEEPROM(id, 0x20, 7, data), 0);
    std::memset(bytes, 0xEE, sizeof bytes);
    ASSERT_EQ(Wrraper_VexaDisplayReadEEPROM(id, 0x20, 7, bytes), 0);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 7), std::vector<uint8_t>(data, data + 7));
    EXPECT_EQ(bytes[7], 0xEE);

    ASSERT_EQ(Wrraper_VexaDisplayFlashErase(id, 0x100), 0);
    EXPECT_EQ(chip.flash(0x100000), 0xFF);
    ASSERT_EQ(Wrraper_VexaDisplayWriteFlash(id, 0x100000, 7, data), 0);
    std::memset(bytes, 0xEE, sizeof bytes);
    ASSERT_EQ(Wrraper_VexaDisplayReadFlash(id, 0x100000, 7, bytes), 0);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 7), std::vector<uint8_t>(data, data + 7));
    EXPECT_EQ(bytes[7], 0xEE);
    EXPECT_EQ(Wrraper_VexaDisplayWriteFlash(id, 0x100000, -1, data), VEXA_ERROR_NO_FIT);

    ASSERT_EQ(Wrraper_VexaDisplayInitFlashGpio(id), 0);
    EXPECT_EQ(chip.sfr(0xB0) & 0xDC, 0xDC);

    char text[32] = {};
    EXPECT_EQ(Wrraper_VexaDisplayReadSN(id, text), 2);
    EXPECT_STREQ(text, "AB");

    // A transfer failure comes back as the libusb code minus 1000.
    device->failControlTransfers(1, EmulatedChip::kErrorTimedOut);
    EXPECT_EQ(Wrraper_VexaDisplayReadXdata(id, 0x30, 1, bytes), -1110);
    EXPECT_EQ(info(id).state, 2) << "one time-out is not fatal";
}

// A chip with nothing on its video output polls for a screen; neither that nor an announced
// display that streams nothing may keep a core busy. A busy loop would use about a second
// of CPU time per second; the bound leaves room for slow, instrumented builds.
TEST_F(UsbDisplayEndToEnd, IdleChipCostsNoMeasurableCpu)
{
    auto device = makeChip();
    const uint32_t id = plug(device);
    ASSERT_TRUE(reachesState(id, 1));

    auto cpuSecondsOverOneSecond = [] {
        auto cpu = [] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
                + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        };
        const double before = cpu();
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(1s);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return (cpu() - before) / wall;
    };
    EXPECT_LT(cpuSecondsOverOneSecond(), 0.25) << "waiting for a screen";
    EXPECT_TRUE(host().events().empty());

    device->chip().attachScreen(fullHdMonitor());
    ASSERT_TRUE(host().waitForAdded(id, 1, kTimeout));
    EXPECT_LT(cpuSecondsOverOneSecond(), 0.25) << "announced, no pictures";
    ASSERT_EQ(setVideoParam(id, 640, 480), 0);
    ASSERT_TRUE(eventually([&] { return device->chip().transferStarted(); }));
    EXPECT_LT(cpuSecondsOverOneSecond(), 0.25) << "streaming, no pictures";
}

} // namespace vexa
