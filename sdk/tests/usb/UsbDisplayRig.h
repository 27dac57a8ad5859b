#pragma once
// The rig of the USB display tests through the library's C interface: the library started
// with the host's callbacks recorded, emulated chips plugged into the emulated bus, and the
// calls a host makes, each waiting as long as a loaded machine needs.
#include "CallbackRecorder.h"
#include "EdidBuilder.h"
#include "FakeUsbBus.h"
#include "LogFileReader.h"
#include "PluggedChip.h"
#include "UsbIdTable.h"
#include "VexaDisplaySdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace vexa {

using test::CallbackRecorder;
using test::EdidBuilder;
using test::EmulatedChip;
using test::EmulatedChipConfig;
using test::FakeUsbBus;
using test::PluggedChip;

inline constexpr std::chrono::seconds kTimeout{120};

inline FakeUsbBus& bus()
{
    return FakeUsbBus::instance();
}

inline uint32_t idOf(const struct usb_device* record)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(record));
}

template <typename Pred>
inline bool eventually(Pred pred, std::chrono::milliseconds timeout = kTimeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (pred())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return pred();
}

// A 1080p monitor as such monitors describe themselves: established and standard timings,
// its native detailed timing, a name, range limits and a CEA block with a few video codes.
inline std::array<uint8_t, 256> fullHdMonitor()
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

inline std::vector<uint8_t> noisyPicture(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> p(static_cast<std::size_t>(width) * height * 4);
    for (uint8_t& byte : p)
        byte = static_cast<uint8_t>(random());
    // Some whole rows of white, which RGB frames must not send as 0xFF.
    std::fill(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(width) * 4 * 2, 0xFF);
    return p;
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

} // namespace vexa
