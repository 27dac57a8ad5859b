// The device manager with no device, on the real libusb: one round's work, the bare libusb
// scan it is built on, and the CPU an idle started library uses.
#include "DisplayManager.h"
#include "VexaDisplaySdk.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <sys/resource.h>
#include <thread>
#include <usb.h>

namespace {

double processCpuSeconds()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_ManagerIdleRound(benchmark::State& state)
{
    usb_init();
    vexa::DisplayManager manager(vexa::DisplayManager::Settings(), nullptr);
    for (auto _ : state)
        manager.round();
}
BENCHMARK(BM_ManagerIdleRound);

void BM_BaselineBareUsbScan(benchmark::State& state)
{
    usb_init();
    for (auto _ : state) {
        usb_find_busses();
        usb_find_devices();
        int devices = 0;
        for (struct usb_bus* bus = usb_get_busses(); bus; bus = bus->next) {
            for (struct usb_device* device = bus->devices; device; device = device->next)
                ++devices;
        }
        benchmark::DoNotOptimize(devices);
    }
}
BENCHMARK(BM_BaselineBareUsbScan);

// The whole library started with no device: CPU seconds used per wall second.
void BM_IdleLibraryCpuShare(benchmark::State& state)
{
    StartConfig config;
    std::memset(&config, 0, sizeof config);
    for (auto _ : state) {
        Wrraper_VexaDisplayStart(1, &config);
        const double before = processCpuSeconds();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const double used = processCpuSeconds() - before;
        Wrraper_VexaDisplayStop();
        state.counters["cpu_share_percent"] = used / 3.0 * 100.0;
    }
}
BENCHMARK(BM_IdleLibraryCpuShare)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
