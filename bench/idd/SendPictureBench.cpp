// A 1920x1080 picture to a display of the indirect-display driver through the exported
// picture function, with the in-process driver keeping only each request's header; the
// baseline copies the same bytes with memcpy, which is the copy the picture path must make.
#include "CallbackRecorder.h"
#include "FakeIddDriver.h"
#include "SdkRuntime.h"
#include "VexaDisplaySdk.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// 1920 x 1080 x 4 gives 8,294,400 bytes per picture, the size both benchmarks copy and count.
constexpr size_t kPixelBytes = static_cast<size_t>(kWidth) * kHeight * 4;

std::vector<uint8_t> picturePixels()
{
    std::vector<uint8_t> pixels(kPixelBytes);
    // The cast keeps the low eight bits, so index 20 gives 260 and stores 4; as 13 is odd, all 256
    // byte values occur before the pattern repeats.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(i * 13);
    return pixels;
}

void BM_SendPicture1080p(benchmark::State& state)
{
    auto driver = vexa::test::FakeIddDriver::create();
    driver->setPictureRecording(vexa::test::FakeIddDriver::PictureRecording::HeaderOnly);
    vexa::test::FakeIddDriver::Display display;
    display.statusWord = 6;
    display.modes = { { kWidth, kHeight, 60 } };
    driver->setDisplay(0, display);
    driver->setTopology(1);
    // The lambda captures driver by value, so the factory holds no reference to this function's
    // local variable.
    vexa::SdkRuntime::instance().setIddPortFactory([driver] { return driver->makePort(); });
    vexa::test::CallbackRecorder::instance().install();
    StartConfig config;
    std::memset(&config, 0, sizeof config);
    Wrraper_VexaDisplayStart(0, &config);
    Wrraper_VexaDisplayEnableSDKScreenProcessor(1);
    // Sending starts only once the display has been announced, which keeps the start-up out of the
    // timed loop.
    if (!vexa::test::CallbackRecorder::instance().waitForAdded(VEXA_VIRTUAL_DISPLAY_ID_BASE, 1)) {
        state.SkipWithError("the virtual display was not announced");
        Wrraper_VexaDisplayStop();
        return;
    }
    const std::vector<uint8_t> pixels = picturePixels();
    // The description only points at the pixels, so the vector must outlive the loop.
    const PictureDesc picture { kWidth, kHeight, pixels.data() };
    for (auto _ : state) {
        const int result = Wrraper_VexaDisplaySendPicture(VEXA_VIRTUAL_DISPLAY_ID_BASE, &picture, 0);
        benchmark::DoNotOptimize(result);
    }
    // Only pixel bytes count, as in the baseline, so the two rates compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPixelBytes));
    state.counters["pictures"] = driver->pictureCount();
    Wrraper_VexaDisplayStop();
}
// Wall-clock time also covers any waiting or work on other threads during a send.
BENCHMARK(BM_SendPicture1080p)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BaselineMemcpy1080p(benchmark::State& state)
{
    const std::vector<uint8_t> pixels = picturePixels();
    // The copy begins 12 bytes in, so the buffer needs 12 extra bytes, 8,294,412 in all, to hold
    // its end.
    std::vector<uint8_t> target(kPixelBytes + 12);
    for (auto _ : state) {
        std::memcpy(target.data() + 12, pixels.data(), kPixelBytes);
        benchmark::DoNotOptimize(target.data());
        // Makes the compiler treat the copied bytes as read, so it cannot drop the memcpy.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPixelBytes));
}
BENCHMARK(BM_BaselineMemcpy1080p)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
