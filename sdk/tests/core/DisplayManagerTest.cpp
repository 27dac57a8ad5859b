// The device manager's USB side on the emulated bus: scan, add, remove, recovery, the
// sixteen-slot table, pause and resume, and Stop with devices present.
#include "CallbackRecorder.h"
#include "EmulatedUsbDevice.h"
#include "FakeUsbBus.h"
#include "LogFileReader.h"
#include "SdkRuntime.h"
#include "UsbIdTable.h"
#include "VexaDisplaySdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace vexa::test;

namespace {

std::shared_ptr<EmulatedUsbDevice> chip(int row = 0, uint16_t bcdUsb = 0x0200)
{
    const vexa::UsbIdPair ids = vexa::kAcceptedUsbIds[row];
    return std::make_shared<EmulatedUsbDevice>(ids.vendorId, ids.productId, bcdUsb);
}

std::string hex(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", value);
    return text;
}

uint32_t idOf(struct usb_device* record)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(record));
}

std::vector<DeviceListEntry> deviceList()
{
    DeviceListEntry entries[32];
    int count = 0;
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceList(entries, 32, &count), 0);
    return std::vector<DeviceListEntry>(entries, entries + std::min(count, 32));
}

class DisplayManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CallbackRecorder::instance().install();
        StartConfig config;
        std::memset(&config, 0, sizeof config);
        ASSERT_EQ(Wrraper_VexaDisplayStart(7, &config), 0);
    }

    void TearDown() override
    {
        Wrraper_VexaDisplayStop();
        bus().unplugAll();
        bus().waitForScans(0);
    }

    static FakeUsbBus& bus() { return FakeUsbBus::instance(); }

    // Two scans: the one that was perhaps running when the bus changed, and a full one.
    void waitForRounds(int rounds = 2) { ASSERT_TRUE(bus().waitForScans(rounds)); }

    std::vector<std::string> messages() { return allMessages(libraryLogFolder()); }

    // The lines written since this test's Start.
    std::vector<std::string> messagesSinceStart()
    {
        std::vector<std::string> lines = messages();
        const auto start = std::find(lines.rbegin(), lines.rend(), "DisplayManager mode = 0, append_count = 0");
        if (start == lines.rend())
            return lines;
        return std::vector<std::string>(start.base(), lines.end());
    }
};

} // namespace

// With no device and the screen processor off, a round logs nothing.
TEST_F(DisplayManagerTest, IdleRoundsLogNothing)
{
    waitForRounds(4);
    const auto lines = messagesSinceStart();
    const auto init = std::find(lines.begin(), lines.end(), "LIBUSB_INITed!");
    ASSERT_NE(init, lines.end());
    for (auto it = init + 1; it != lines.end(); ++it)
        EXPECT_EQ(*it, "VexaDisplayStart OK!") << "unexpected line after the start";
    EXPECT_TRUE(deviceList().empty());
}

// A round whose buses are as they were has libusb refresh nothing (its refresh reads the
// file of every device); a device that comes is found at the next round all the same.
TEST_F(DisplayManagerTest, UnchangedBusesAreNotReadAgain)
{
    const auto refreshedDuringRounds = [this](int rounds) {
        const int before = bus().refreshes();
        waitForRounds(rounds);
        return bus().refreshes() != before;
    };
    // The bus folder's times are old enough to show a later change after two seconds.
    bool refreshed = true;
    for (int attempt = 0; attempt < 100 && refreshed; ++attempt)
        refreshed = refreshedDuringRounds(3);
    ASSERT_FALSE(refreshed);
    EXPECT_TRUE(deviceList().empty());

    const int plugId = bus().plug(chip(0));
    waitForRounds();
    const auto list = deviceList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, idOf(bus().recordOf(plugId)));
}

TEST_F(DisplayManagerTest, PlugAndUnplug)
{
    auto device = chip(0, 0x0200);
    auto other = chip(2, 0x0300);
    auto stranger = std::make_shared<EmulatedUsbDevice>(0x1234, 0x5678);
    const int plugId = bus().plug(device);
    const int otherId = bus().plug(other);
    bus().plug(stranger);
    waitForRounds();
    const uint32_t id = idOf(bus().recordOf(plugId));
    const uint32_t otherDisplayId = idOf(bus().recordOf(otherId));

    auto list = deviceList();
    ASSERT_EQ(list.size(), 2u) << "only accepted ids are made";
    EXPECT_EQ(list[0].id, id);
    EXPECT_EQ(list[1].id, otherDisplayId);
    EXPECT_EQ(device->opens(), 1);
    EXPECT_EQ(stranger->opens(), 0);
    DeviceInfo info {};
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceInfo(id, &info), 0);
    EXPECT_EQ(info.state, list[0].state);

    auto lines = messages();
    EXPECT_TRUE(containsMessage(lines, "add usb device id 0, dev " + hex(id)));
    EXPECT_TRUE(containsMessage(lines, "add usb device id 1, dev " + hex(otherDisplayId)));
    EXPECT_TRUE(containsMessage(lines, "usb plug-in 0 speed 3"));
    EXPECT_TRUE(containsMessage(lines, "usb plug-in 1 speed 4"));
    EXPECT_TRUE(containsMessage(lines, "device 0 change from -1 to 0 state "));

    // Reads need a device past initialisation; writes go to the device in any state.
    uint8_t buffer[4] = {};
    EXPECT_EQ(Wrraper_VexaDisplayReadXdata(id, 0x30, 4, buffer), -4);
    EXPECT_NE(Wrraper_VexaDisplayWriteXdata(id, 0xC80C, 1, buffer), -4);

    bus().unplug(plugId);
    waitForRounds();
    list = deviceList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, otherDisplayId);
    EXPECT_EQ(device->closes(), 1);
    // Either the scan that no longer lists it drops the device, or its first failing
    // transfer (-19, as on an unplug) has taken it out of service before.
    lines = messages();
    EXPECT_TRUE(containsMessage(lines, "remove usb device id 0, dev " + hex(id))
                || containsMessage(lines, "device 0 error, recovery!!!!!!!!!!"));
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceInfo(id, &info), -6);

    // Plugged in again: a new device object with the next sequence number.
    const int again = bus().plug(device);
    waitForRounds();
    EXPECT_EQ(deviceList().size(), 2u);
    EXPECT_TRUE(containsMessage(messages(), "add usb device id 2, dev " + hex(idOf(bus().recordOf(again)))));
    EXPECT_EQ(device->opens(), 2);
}

// A device that cannot be opened is in the error state once made; the next round deletes
// it and the scan makes it anew, with a new sequence number.
TEST_F(DisplayManagerTest, UnopenableDeviceIsRecovered)
{
    auto device = chip(1);
    device->failOpens(3);
    bus().plug(device);
    waitForRounds(3);
    const auto lines = messagesSinceStart();
    EXPECT_EQ(countMessages(lines, "Error opening device"), 3);
    EXPECT_TRUE(containsMessage(lines, "device 0 change from 0 to 4 state "));
    EXPECT_TRUE(containsMessage(lines, "device 0 error, recovery!!!!!!!!!!"));
    EXPECT_TRUE(containsMessage(lines, "add usb device id 1, dev " + hex(deviceList().at(0).id)));
    EXPECT_EQ(device->opens(), 4);
    EXPECT_EQ(bus().openHandles(), 1);
}

TEST_F(DisplayManagerTest, FailedClaimIsRecovered)
{
    auto device = chip(0);
    device->failClaims(1, -5);
    bus().plug(device);
    ASSERT_TRUE(bus().waitForScans(2));
    // The device thread claims 100 ms after it starts; wait for the recovery it leads to.
    for (int round = 0; round < 50 && !containsMessage(messages(), "device 0 error, recovery!!!!!!!!!!"); ++round)
        ASSERT_TRUE(bus().waitForScans(1));
    const auto lines = messages();
    EXPECT_TRUE(containsMessage(lines, " libusb_claim_interface3  Failed -5."));
    EXPECT_TRUE(containsMessage(lines, "device 0 change from 0 to 4 state "));
    waitForRounds();
    EXPECT_EQ(deviceList().size(), 1u);
    EXPECT_EQ(device->opens(), 2);
}

// Sixteen slots: a seventeenth device waits, without a log line, until a slot frees up.
TEST_F(DisplayManagerTest, SeventeenthDeviceWaitsForASlot)
{
    std::vector<int> plugIds;
    std::vector<std::shared_ptr<EmulatedUsbDevice>> devices;
    for (int i = 0; i < 17; ++i) {
        devices.push_back(chip(i % 3));
        plugIds.push_back(bus().plug(devices.back()));
    }
    waitForRounds();
    EXPECT_EQ(deviceList().size(), 16u);
    EXPECT_EQ(devices[16]->opens(), 0);
    EXPECT_FALSE(containsMessage(messages(), "add usb device id 16, dev " + hex(idOf(bus().recordOf(plugIds[16])))));

    bus().unplug(plugIds[3]);
    waitForRounds();
    EXPECT_EQ(deviceList().size(), 16u);
    EXPECT_EQ(devices[16]->opens(), 1);
    EXPECT_TRUE(containsMessage(messages(), "add usb device id 16, dev " + hex(idOf(bus().recordOf(plugIds[16])))));
}

TEST_F(DisplayManagerTest, PauseAndResumeEveryDevice)
{
    bus().plug(chip(0));
    bus().plug(chip(1));
    waitForRounds();
    ASSERT_EQ(Wrraper_VexaDisplayPause(), 0);
    auto lines = messages();
    EXPECT_TRUE(containsMessage(lines, "pause device 0!"));
    EXPECT_TRUE(containsMessage(lines, "pause device 1!"));
    // The manager goes on scanning while the devices are paused.
    waitForRounds();
    EXPECT_EQ(deviceList().size(), 2u);
    ASSERT_EQ(Wrraper_VexaDisplayResume(), 0);
    lines = messages();
    EXPECT_TRUE(containsMessage(lines, "resume device 0!"));
    EXPECT_TRUE(containsMessage(lines, "resume device 1!"));
    // Stop while paused joins the paused threads.
    ASSERT_EQ(Wrraper_VexaDisplayPause(), 0);
    EXPECT_EQ(Wrraper_VexaDisplayStop(), 0);
    EXPECT_EQ(bus().openHandles(), 0);
}

TEST_F(DisplayManagerTest, StopReleasesEveryDevice)
{
    auto first = chip(0);
    auto second = chip(2);
    bus().plug(first);
    bus().plug(second);
    waitForRounds();
    ASSERT_EQ(deviceList().size(), 2u);
    EXPECT_EQ(Wrraper_VexaDisplayStop(), 0);
    EXPECT_EQ(bus().openHandles(), 0);
    EXPECT_EQ(first->closes(), 1);
    EXPECT_EQ(second->closes(), 1);
    const auto lines = messagesSinceStart();
    EXPECT_EQ(countMessages(lines, "display device terminated"), 2);
    EXPECT_EQ(lines.back(), "VexaDisplayStop OK!");
    // No device had announced a display, so the host hears of no removal.
    EXPECT_TRUE(CallbackRecorder::instance().events().empty());
}

// Linux has no indirect-display driver: with the screen processor on, the failed open is
// logged once, not every round, and no virtual display appears.
TEST_F(DisplayManagerTest, MissingDriverIsLoggedOnce)
{
    ASSERT_EQ(Wrraper_VexaDisplayEnableSDKScreenProcessor(1), 0);
    waitForRounds(4);
    EXPECT_EQ(countMessages(messagesSinceStart(), "IddIoctlInit error -1"), 1);
    uint32_t version[4];
    EXPECT_EQ(Wrraper_VexaDisplayGetDriverVersion(version), -7);
    uint8_t capable = 5;
    EXPECT_EQ(Wrraper_VexaDisplayCheckDeviceScreenCapability(VEXA_VIRTUAL_DISPLAY_ID_BASE, &capable), -6);
    EXPECT_EQ(capable, 0);
}
