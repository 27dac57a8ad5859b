// A display chip driven end to end through its passes, on a thread of its own as the device
// runs it, against the emulated chip: initialisation, announcement with the resolution list,
// reprogramming for a picture size, frames that decode back, screen loss and failed
// transfers.
#include "EdidBuilder.h"
#include "EmulatedChip.h"
#include "PixelRows.h"
#include "UsbLog.h"
#include "VelquinChip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using test::EmulatedChip;
using test::EmulatedChipConfig;
using test::VideoCommandKind;

// The cast keeps the low 32 bits of the steady clock in milliseconds, so the value wraps to zero
// about every 49.7 days. Only unsigned differences between two readings mean anything.
uint32_t nowMs()
{
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

// Collects what the chip's two callbacks report. The mutex covers both added and removed, and each
// change is followed by a notification, so a test thread can sleep in waitFor instead of polling.
struct Host {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::vector<ModeEntry>> added;
    int removed = 0;

    // The predicate runs with the mutex held, so it may read added and removed but must not lock
    // the mutex itself. On timeout the result is the predicate's last value, which makes a late
    // success still count.
    template <typename Pred>
    bool waitFor(Pred pred, std::chrono::milliseconds timeout = 20s)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, timeout, pred);
    }
};

// Runs the chip's passes on a thread, as the device's loop does.
class Runner {
public:
    // Connects the chip to the host's record and starts the loop thread last. The chip is declared
    // before the flag and the thread, so it is built before them and destroyed after them.
    Runner(EmulatedChip& emulated, const ChipSettings& settings, Host& host)
        : chip(emulated, settings,
               [&host](const ModeList& modes) {
                   // The entries are copied into a vector of their own, so the test can still read
                   // them after the callback has returned. Copying before the lock is taken keeps
                   // the locked section short.
                   std::vector<ModeEntry> list(modes.data(), modes.data() + modes.count());
                   {
                       std::lock_guard<std::mutex> lock(host.mutex);
                       host.added.push_back(list);
                   }
                   // Notifying after the lock is gone lets the woken waiter take the mutex at
                   // once.
                   host.changed.notify_all();
               },
               [&host] {
                   {
                       std::lock_guard<std::mutex> lock(host.mutex);
                       ++host.removed;
                   }
                   host.changed.notify_all();
               },
               nowMs)
    {
        // The state and the pool are set up before the thread exists, so the first pass already
        // finds both and no locking is needed here.
        chip.change_state(VelquinChip::kInitialising);
        chip.pool_init();
        m_thread = std::thread([this] {
            while (!m_stop.load())
                chip.runPass();
        });
    }
    ~Runner()
    {
        // The order matters: the flag is raised before stop(), so once the current pass returns
        // the loop ends instead of starting another. release() comes after the join, when no pass
        // can still be using the chip.
        m_stop = true;
        chip.stop();
        m_thread.join();
        chip.release();
    }
    VelquinChip chip;

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Polls every 5 ms for conditions that raise no notification, such as the emulated chip's
// registers. The predicate runs without any lock, so it must read through accessors that do their
// own locking.
template <typename Pred>
bool eventually(Pred pred, std::chrono::milliseconds timeout = 120s)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (pred())
            return true;
        std::this_thread::sleep_for(5ms);
    }
    // One more look after the deadline catches a condition that became true during the last sleep.
    return pred();
}

// Builds a four-byte-per-pixel picture with a horizontal ramp, a vertical ramp and a checkerboard
// of 32-pixel squares. The seed reaches only the fourth byte, so two pictures of one size with
// different seeds agree in their first three bytes.
std::vector<uint8_t> picture(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> p(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* px = &p[(static_cast<std::size_t>(y) * width + x) * 4];
            // The ramp stays below 255: at width 1280 the last column gives 1279 * 255 / 1280 =
            // 254.
            px[0] = static_cast<uint8_t>(x * 255 / width);
            px[1] = static_cast<uint8_t>(y * 255 / height);
            px[2] = static_cast<uint8_t>((x / 32 + y / 32) % 2 ? 200 : 40);
            px[3] = static_cast<uint8_t>(random());
        }
    }
    return p;
}

// The sizes come from three different parts of the EDID: 1920x1080 from the detailed timing, the
// two 1280-wide ones from standard timings, and the three smallest from the established bits.
// Changing any of them changes the list the first test expects.
std::array<uint8_t, 256> fullHdMonitor()
{
    return test::EdidBuilder()
        .established(test::EdidBuilder::k640x480at60 | test::EdidBuilder::k800x600at60 | test::EdidBuilder::k1024x768at60)
        .standard(1280, "5:4")
        .standard(1280, "16:9")
        .detailed(test::timing1920x1080p60())
        .monitorName("FHD")
        .build();
}

class VelquinChipTest : public ::testing::Test {
protected:
    void SetUp() override { settings.usbSpeed = 4; }
    ChipSettings settings;
    Host host;
};

// Treats -5 as "try again" and any other result, failures included, as final. The result starts at
// -5, so running out of time also returns -5 and the caller's comparison with 0 fails.
int sendUntilAccepted(VelquinChip& chip, const std::vector<uint8_t>& p, int width, int height, uint8_t flag)
{
    int result = -5;
    eventually([&] { return (result = chip.send_picture(p.data(), width, height, flag)) != -5; });
    return result;
}

TEST_F(VelquinChipTest, AnnouncesReprogramsAndStreamsRgbFrames)
{
    EmulatedChip emulated;
    emulated.attachScreen(fullHdMonitor());
    const uint8_t serial[] = {0x5A, 0xA5, 14, 'V', 'X', '-', '0', '0', '4', '2'};
    emulated.setFlash(0x1FE0, serial, sizeof serial);
    Runner runner(emulated, settings, host);
    VelquinChip& chip = runner.chip;

    // The announcement is the point of synchronisation: the state, the serial number and the
    // claimed interface are checked only after it has arrived.
    ASSERT_TRUE(host.waitFor([&] { return !host.added.empty(); }));
    EXPECT_EQ(chip.state(), VelquinChip::kAnnounced);
    const std::vector<ModeEntry>& modes = host.added.front();
    std::vector<std::pair<int, int>> sizes;
    for (const ModeEntry& m : modes)
        sizes.emplace_back(m.width, m.height);
    // The expected order is widest first, and of the two 1280-wide sizes the taller one first.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1920, 1080}, {1280, 1024}, {1280, 720}, {1024, 768}, {800, 600}, {640, 480}}));
    EXPECT_EQ(chip.serialLength(), 7);
    EXPECT_EQ(std::string(chip.serial().data(), 7), "VX-0042");
    EXPECT_TRUE(emulated.interfaceClaimed());
    EXPECT_FALSE(emulated.screenEnabled());
    EXPECT_EQ(chip.send_picture(nullptr, 1, 1, 0), -4); // not streaming yet

    // Commands sent during initialisation are dropped from the log here, so the indices 0 to 3
    // below count from the reprogramming.
    emulated.clearVideoCommands();
    ASSERT_EQ(chip.set_video_param(1280, 720), 0);
    EXPECT_EQ(chip.state(), VelquinChip::kStreaming);
    // The state already reads streaming when set_video_param returns, but the commands may still
    // be on their way. The start command is the last of the four and is logged under the same lock
    // as its flag, so seeing the flag means the log is complete.
    ASSERT_TRUE(eventually([&] { return emulated.transferStarted(); }));
    const auto commands = emulated.videoCommands();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, VideoCommandKind::TransferMode);
    EXPECT_EQ(commands[1].kind, VideoCommandKind::VideoIn);
    // The emulated chip joins these from byte pairs, high byte first: 1280 arrives as 0x05 0x00
    // and 720 as 0x02 0xD0.
    EXPECT_EQ(commands[1].a, 1280);
    EXPECT_EQ(commands[1].b, 720);
    EXPECT_EQ(commands[1].c, 0x11);
    EXPECT_EQ(commands[2].kind, VideoCommandKind::VideoOut);
    EXPECT_EQ(commands[2].a, 79);
    EXPECT_EQ(commands[3].kind, VideoCommandKind::StartTrans);
    EXPECT_EQ(commands[3].a, 1);

    const auto first = picture(1280, 720, 1);
    const auto second = picture(1280, 720, 2);
    EXPECT_EQ(sendUntilAccepted(chip, first, 1280, 720, 0), 0);
    // An accepted picture has not necessarily been transferred yet, so the test waits until the
    // frame has been received and decoded before it looks at the screen.
    ASSERT_TRUE(emulated.frames().waitForGoodFrames(1, 20s));
    EXPECT_FALSE(emulated.screenEnabled()); // the first frame leaves the screen off
    EXPECT_EQ(sendUntilAccepted(chip, second, 1280, 720, 0), 0);
    ASSERT_TRUE(emulated.frames().waitForGoodFrames(2, 20s));
    // Switching on may follow the second frame with some delay, so both conditions are polled
    // rather than checked once.
    ASSERT_TRUE(eventually([&] { return emulated.screenEnabled() && emulated.videoOn(); }));
    EXPECT_EQ(emulated.frames().badFrames(), 0) << emulated.frames().lastError();
    EXPECT_GE(emulated.frames().zeroLengthWrites(), 2);
    const test::CheckedFrame frame = emulated.frames().lastFrame();
    ASSERT_EQ(frame.kind, test::FrameKind::Rgb);
    // Source pixels take four bytes and decoded ones three, hence the different strides. Expected
    // bytes are capped at 0xFE, and the fourth source byte is not compared.
    int mismatches = 0;
    for (int i = 0; i < 1280 * 720; ++i)
        for (int c = 0; c < 3; ++c)
            mismatches += frame.pixels[static_cast<std::size_t>(i) * 3 + c] != std::min<uint8_t>(second[static_cast<std::size_t>(i) * 4 + c], 0xFE);
    EXPECT_EQ(mismatches, 0);

    // A 1080p picture to the 720p output is scaled first.
    EXPECT_EQ(sendUntilAccepted(chip, picture(1920, 1080, 3), 1920, 1080, 0), 0);
    ASSERT_TRUE(emulated.frames().waitForGoodFrames(3, 20s));
    EXPECT_EQ(emulated.frames().lastFrame().width, 1280);

    // Unplugging the screen while streaming withdraws the display exactly once.
    emulated.detachScreen();
    ASSERT_TRUE(host.waitFor([&] { return host.removed == 1; }));
    // The removal callback can run before the state has settled, so the state is polled as well.
    ASSERT_TRUE(eventually([&] { return chip.state() == VelquinChip::kWaitingForScreen; }));
    EXPECT_TRUE(eventually([&] { return !emulated.transferStarted() && !emulated.screenEnabled(); }));
    EXPECT_FALSE(chip.isAdded());
    // Plugging it back announces it again.
    emulated.attachScreen(fullHdMonitor());
    ASSERT_TRUE(host.waitFor([&] { return host.added.size() == 2; }));
    // Checked again after the second announcement, so a repeated withdrawal on the way back would
    // show up here.
    EXPECT_EQ(host.removed, 1);
}

TEST_F(VelquinChipTest, JpegChipSendsJpegFramesThatDecodeBack)
{
    EmulatedChipConfig config;
    config.model = UsbChipIds::CHIP_MODEL_B;
    config.reportSize = ReportSize::Nine;
    EmulatedChip emulated(config);
    emulated.attachScreen(fullHdMonitor());
    Runner runner(emulated, settings, host);
    ASSERT_TRUE(host.waitFor([&] { return !host.added.empty(); }));
    ASSERT_EQ(runner.chip.set_video_param(1024, 768), 0);
    // Pictures handed in before the chip is reprogrammed are cleared with the pool.
    ASSERT_TRUE(eventually([&] { return emulated.transferStarted(); }));
    // JPEG is lossy, so this picture is smooth, without the hard edges and random bytes of
    // picture(), and the comparison below uses an error measure instead of equality.
    std::vector<uint8_t> p(1024 * 768 * 4);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            uint8_t* px = &p[(static_cast<std::size_t>(y) * 1024 + x) * 4];
            // The divisors fit the size: 1023 / 4 and 767 / 3 both give 255, so neither ramp wraps
            // inside the picture. The sine stays between 28 and 228.
            px[0] = static_cast<uint8_t>(x / 4);
            px[1] = static_cast<uint8_t>(y / 3);
            px[2] = static_cast<uint8_t>(128 + 100 * std::sin((x + 2 * y) / 50.0));
            px[3] = 0xFF;
        }
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(sendUntilAccepted(runner.chip, p, 1024, 768, 1), 0);
        ASSERT_TRUE(emulated.frames().waitForGoodFrames(i, 20s))
            << emulated.frames().lastError() << " bad " << emulated.frames().badFrames();
    }
    const test::CheckedFrame frame = emulated.frames().lastFrame();
    ASSERT_EQ(frame.kind, test::FrameKind::Jpeg);
    ASSERT_EQ(frame.width, 1024);
    double squared = 0;
    for (int i = 0; i < 1024 * 768; ++i)
        for (int c = 0; c < 3; ++c) {
            // The index 2 - c reverses the channel order: decoded byte 0 is compared with source
            // byte 2. These pictures are sent with flag 1, whereas the RGB test sends flag 0 and
            // compares in the same order.
            const double d = double(p[static_cast<std::size_t>(i) * 4 + 2 - c]) - frame.pixels[static_cast<std::size_t>(i) * 3 + c];
            squared += d * d;
        }
    // Peak signal-to-noise ratio over all channels. The limit of 35 dB allows a mean squared error
    // of about 20.6, or roughly 4.5 levels per byte, and an exact match gives infinity, which
    // passes too.
    const double psnr = 10 * std::log10(255.0 * 255.0 / (squared / (1024.0 * 768 * 3)));
    EXPECT_GE(psnr, 35.0);
    // The keep-alive counter rises while streaming.
    EXPECT_TRUE(eventually([&] { return emulated.xdata(0xC80C) >= 1; }));
}

// The fixed pause after each video command, and the 1 ms steps between completion polls,
// last their full time while the host keeps handing in pictures.
TEST_F(VelquinChipTest, CommandPausesLastWhilePicturesArrive)
{
    EmulatedChipConfig config;
    // With four busy answers per command, the chip has to repeat its completion read, which gives
    // the test consecutive polls to time.
    config.completionReads = 4;
    EmulatedChip emulated(config);
    emulated.attachScreen(fullHdMonitor());
    Runner runner(emulated, settings, host);
    VelquinChip& chip = runner.chip;
    ASSERT_TRUE(host.waitFor([&] { return !host.added.empty(); }));
    // Everything received before this index belongs to initialisation and is left out of the
    // timing check.
    const std::size_t mark = emulated.commandsReceived().size();

    std::atomic<bool> sending{true};
    // Results are ignored on purpose: pictures may be refused while the chip is being
    // reprogrammed, and what counts is that calls keep arriving about every millisecond during the
    // pauses.
    std::thread sender([&] {
        const auto small = picture(64, 48, 9);
        while (sending) {
            chip.send_picture(small.data(), 64, 48, 0);
            std::this_thread::sleep_for(1ms);
        }
    });
    // Each size reprograms the chip: transfer mode, input, output, start.
    auto outputsSet = [&] {
        // The log is never cleared in this test, so the count runs over all sizes so far and
        // callers compare it with an earlier value.
        int count = 0;
        for (const test::VideoCommand& v : emulated.videoCommands())
            count += v.kind == VideoCommandKind::VideoOut;
        return count;
    };
    for (const auto& size : {std::make_pair(640, 480), std::make_pair(800, 600), std::make_pair(640, 480)}) {
        // Taken before the size is set. Taken afterwards, it could already include the new output
        // command, and the wait below would never see the count rise.
        const int outputs = outputsSet();
        ASSERT_EQ(chip.set_video_param(size.first, size.second), 0);
        // The started flag alone could still be left over from the previous size, so a new output
        // command is required as well.
        ASSERT_TRUE(eventually([&] { return outputsSet() > outputs && emulated.transferStarted(); }));
        const int frames = emulated.frames().goodFrames();
        ASSERT_TRUE(eventually([&] { return emulated.frames().goodFrames() > frames; }));
    }
    sending = false;
    sender.join();

    const auto commands = emulated.commandsReceived();
    const auto times = emulated.commandTimes();
    ASSERT_EQ(commands.size(), times.size());
    // Gives the least pause expected after a command: 20 ms after an output command, 100 ms after
    // power-on, 10 ms after other video commands, and 0 for everything else, which the loop reads
    // as "not a video command".
    auto pauseMsOf = [](const ChipReport::Command& c) {
        if (c[0] != 0xA6)
            return 0;
        return c[1] == 0x02 ? 20 : c[1] == 0x07 ? 100 : 10;
    };
    int videoCommands = 0;
    int polls = 0;
    // Each gap runs from one command's arrival to the next one's, so the last command, having no
    // successor, is skipped.
    for (std::size_t i = mark; i + 1 < commands.size(); ++i) {
        const auto gap = std::chrono::duration_cast<std::chrono::microseconds>(times[i + 1] - times[i]);
        const ChipReport::Command& c = commands[i];
        if (const int pauseMs = pauseMsOf(c)) {
            ++videoCommands;
            EXPECT_GE(gap.count(), pauseMs * 1000) << "after video command 0x" << std::hex << int(c[1]);
        } else if (c[0] == 0xB5 && commands[i + 1] == c && (c[1] << 8 | c[2]) >= 0xC555
                   && (c[1] << 8 | c[2]) <= 0xC558) {
            // The range 0xC555 to 0xC558 holds the four completion registers of chips other than
            // models A and B. Requiring the same read twice in a row leaves out the final poll,
            // which is followed by a different command.
            ++polls; // a completion poll followed by the next one
            EXPECT_GE(gap.count(), 1000);
        }
    }
    // Three sizes with four commands each give at least 12. Both counts keep the test from passing
    // when the loop found nothing to measure.
    EXPECT_GE(videoCommands, 12);
    EXPECT_GT(polls, 0);
}

TEST_F(VelquinChipTest, FailingTransfersPutTheDeviceIntoItsErrorState)
{
    EmulatedChip emulated;
    emulated.attachScreen(fullHdMonitor());
    Runner runner(emulated, settings, host);
    ASSERT_TRUE(host.waitFor([&] { return !host.added.empty(); }));
    ASSERT_EQ(runner.chip.set_video_param(800, 600), 0);
    // From here every control and bulk transfer reports a missing device. No picture is handed in,
    // so the chip has to notice this through its own traffic.
    emulated.setGone(true);
    EXPECT_TRUE(eventually([&] { return runner.chip.state() == VelquinChip::kError; }));
}

TEST_F(VelquinChipTest, UnclaimableInterfaceAndScreenlessChip)
{
    EmulatedChip broken;
    broken.failClaim(-16);
    {
        // The inner scope stops and releases the first runner before the second starts, since both
        // report to the same host. The last check on host.added therefore covers both chips.
        Runner runner(broken, settings, host);
        EXPECT_TRUE(eventually([&] { return runner.chip.state() == VelquinChip::kError; }));
    }
    // No screen: the chip waits in state 1, polling, and announces nothing.
    EmulatedChip idle;
    Runner runner(idle, settings, host);
    ASSERT_TRUE(eventually([&] { return runner.chip.state() == VelquinChip::kWaitingForScreen; }));
    const int before = idle.controlTransfers();
    std::this_thread::sleep_for(300ms);
    const int polls = idle.controlTransfers() - before;
    // Three reads in 300 ms make about 6 transfers, so the limit of 40 leaves room for scheduling
    // but still catches a loop that polls without waiting.
    EXPECT_LE(polls, 2 * 2 * 10); // about one hot-plug read (SET + GET) every 100 ms
    EXPECT_TRUE(host.added.empty());
}

} // namespace
} // namespace vexa
