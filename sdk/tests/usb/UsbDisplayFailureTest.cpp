// USB displays through the library's C interface when the chip or its cable fails them:
// unplugged while it streams, a failed transfer, a bulk time-out; each is logged, and the
// display recovers or is freed.
#include "UsbDisplayRig.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vexa {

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

} // namespace vexa
