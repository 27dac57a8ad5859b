// The transport's encode passes beside the bare libraries on the same frames:
// H.264 (colour conversion + libopenh264 + packet), JPEG (TurboJPEG at quality 100 and 80,
// + packet) and raw rows (+ memcpy). Counters: bytes per frame, and heap allocations per
// frame of each pass.
#include "../BareH264Encoder.h"
#include "../BareJpegEncoder.h"
#include "H264Encoder.h"
#include "JpegEncoder.h"
#include "RawEncoder.h"
#include "SerialProtocol.h"
#include "TestPattern.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
#include <vector>

// Every heap allocation of the process goes through malloc; counted while a pass runs.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* pointer, size_t size);

namespace {
// Gates the three hooks below, so allocations made outside a measured pass are forwarded but not
// counted. The flag is process-wide: while it is set, allocations from any thread count, including
// threads a library starts.
std::atomic<bool> gCounting{false};
std::atomic<long long> gAllocations{0};
} // namespace

// Defined with C linkage in the program, this takes the place of the C library's malloc and
// forwards to glibc's own entry point. Blocks still come from glibc's heap, so free needs no
// counterpart here. Nothing in the hook may allocate, or it would call itself.
extern "C" void* malloc(size_t size)
{
    // Relaxed order is enough, since the counter is a plain tally and no other data is published
    // through it.
    if (gCounting.load(std::memory_order_relaxed))
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size)
{
    if (gCounting.load(std::memory_order_relaxed))
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

// A call counts as one allocation even when the block grows in place.
extern "C" void* realloc(void* pointer, size_t size)
{
    if (gCounting.load(std::memory_order_relaxed))
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}

namespace {

constexpr int kFrameCount = 30;

// Builds the pictures for a size on first use and keeps them for the whole process, so a pass and
// its baseline read the same images. Map nodes don't move, so a returned reference stays valid
// when other sizes are added.
const std::vector<QImage>& frames(QSize size)
{
    static std::map<std::pair<int, int>, std::vector<QImage>> cache;
    std::vector<QImage>& list = cache[{size.width(), size.height()}];
    if (list.empty()) {
        for (int i = 0; i < kFrameCount; ++i)
            list.push_back(TestPattern::make(size, i));
    }
    return list;
}

QSize sizeOf(const benchmark::State& state)
{
    return QSize(int(state.range(0)), int(state.range(1)));
}

// Counts for as long as it lives. The tally is global, so two must not overlap: the second would
// zero the first one's count.
class AllocationCount
{
public:
    AllocationCount() { gAllocations.store(0); gCounting.store(true); }
    ~AllocationCount() { gCounting.store(false); }
    long long count() const { return gAllocations.load(); }
};

void report(benchmark::State& state, long long bytes, long long allocations)
{
    // At least 1, so a run without iterations doesn't divide by zero. 60 allocations over 30
    // iterations give 2 per frame.
    const double frameCount = double(std::max<int64_t>(1, state.iterations()));
    state.counters["bytes/frame"] = double(bytes) / frameCount;
    state.counters["allocs/frame"] = double(allocations) / frameCount;
}

// Runs one pass kind over the frames after a warm-up that lets buffers reach their size.
template <typename Pass>
void runPasses(benchmark::State& state, Pass pass)
{
    // Fetched before counting starts, so making the pictures is not charged to the pass.
    const std::vector<QImage>& list = frames(sizeOf(state));
    for (int i = 0; i < kFrameCount; ++i)
        pass(list[size_t(i)]);
    long long bytes = 0;
    int index = 0;
    AllocationCount allocations;
    for (auto _ : state) {
        bytes += pass(list[size_t(index)]);
        // Wraps from 29 to 0, so any number of iterations stays inside the list.
        index = (index + 1) % kFrameCount;
    }
    // Taken before report(), whose counter entries may allocate while counting is still on.
    const long long allocationCount = allocations.count();
    report(state, bytes, allocationCount);
}

void BM_H264Pass(benchmark::State& state)
{
    std::unique_ptr<H264Encoder> encoder = H264Encoder::create(sizeOf(state));
    QByteArray encoded;
    QByteArray block;
    block.reserve(1 << 20);
    runPasses(state, [&](const QImage& frame) {
        encoder->encode(frame, encoded);
        // Empties the block but keeps the reserved buffer, so appending a packet that fits needs
        // no new allocation.
        block.resize(0);
        SerialProtocol::appendFramePacket(block, encoded);
        benchmark::DoNotOptimize(block.constData());
        return block.size();
    });
}

void BM_H264Baseline(benchmark::State& state)
{
    BareH264Encoder encoder(sizeOf(state));
    runPasses(state, [&](const QImage& frame) { return encoder.encode(frame); });
}

void BM_JpegPass(benchmark::State& state)
{
    // range(2) exists only for benchmarks registered with panelSizesAndQualities.
    JpegEncoder encoder(sizeOf(state), int(state.range(2)));
    QByteArray encoded;
    QByteArray block;
    block.reserve(1 << 23);
    runPasses(state, [&](const QImage& frame) {
        encoder.encode(frame, encoded);
        block.resize(0);
        SerialProtocol::appendFramePacket(block, encoded);
        benchmark::DoNotOptimize(block.constData());
        return block.size();
    });
}

void BM_JpegBaseline(benchmark::State& state)
{
    BareJpegEncoder encoder(sizeOf(state), int(state.range(2)));
    runPasses(state, [&](const QImage& frame) { return encoder.encode(frame); });
}

void BM_RawPass(benchmark::State& state)
{
    RawEncoder encoder(sizeOf(state));
    QByteArray encoded;
    runPasses(state, [&](const QImage& frame) {
        encoder.encode(frame, encoded);
        benchmark::DoNotOptimize(encoded.constData());
        return encoded.size();
    });
}

void BM_RawBaseline(benchmark::State& state)
{
    const QSize size = sizeOf(state);
    // Four bytes per pixel, 921600 for 480 x 480. The memcpy reads this many bytes from the frame,
    // so frames must be 32-bit with unpadded rows.
    std::vector<char> out(size_t(size.width() * size.height() * 4));
    runPasses(state, [&](const QImage& frame) {
        std::memcpy(out.data(), frame.constBits(), out.size());
        benchmark::DoNotOptimize(out.data());
        return int(out.size());
    });
}

void panelSizes(benchmark::internal::Benchmark* bench)
{
    for (const QSize size : {QSize(480, 480), QSize(1920, 480), QSize(480, 1920), QSize(420, 960)})
        bench->Args({size.width(), size.height()});
    bench->Unit(benchmark::kMillisecond);
}

// The argument order is what sizeOf() and range(2) rely on. Two qualities by four sizes make eight
// runs per benchmark.
void panelSizesAndQualities(benchmark::internal::Benchmark* bench)
{
    for (const int quality : {100, 80}) {
        for (const QSize size :
             {QSize(480, 480), QSize(1920, 480), QSize(480, 1920), QSize(420, 960)})
            bench->Args({size.width(), size.height(), quality});
    }
    bench->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_H264Pass)->Apply(panelSizes);
BENCHMARK(BM_H264Baseline)->Apply(panelSizes);
BENCHMARK(BM_JpegPass)->Apply(panelSizesAndQualities);
BENCHMARK(BM_JpegBaseline)->Apply(panelSizesAndQualities);
BENCHMARK(BM_RawPass)->Apply(panelSizes);
BENCHMARK(BM_RawBaseline)->Apply(panelSizes);
