// USB displays through the library's C interface: emulated chips plugged into the emulated
// bus, found by the device manager, run by their device threads, and driven by a host that
// only calls the exported functions; here their announcement, their frames, the memory
// exports and an idle chip's cost. Their failures: UsbDisplayFailureTest.cpp.
#include "UsbDisplayRig.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace vexa {
namespace {

using namespace std::chrono_literals;

// The list the library makes of the rig's 1080p monitor on a chip with full frame memory:
// every size the chip has a timing for (1600x900 and 720x480 have none), largest first, at
// 60 Hz.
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
