// The frame stream's hot paths, each beside a baseline on the same input: RGB 800x600 and
// UYVY 1920x1080 (with the processor's best rows, and with the plain rows) against a cold
// copy of the same bytes, JPEG 1024x768 against bare libjpeg with the same settings, and
// nearest-pixel scaling 1920x1080 -> 1280x720 against a cold copy of its bytes.
//
// Conversions and copies run out of cache, as a stream of new pictures does: each pass
// takes the next frame of a pool larger than the last-level cache and writes the next
// output of another. A copy baseline copies the input frame and then the output frame.
// Goals, as a ratio of the conversion to its copy baseline: best rows (AVX2) RGB <= 2x and
// UYVY <= 4x; plain rows RGB <= 3x and UYVY <= 6x.
#include "FrameEncoder.h"
#include "FramePool.h"
#include "PixelRows.h"

#include <benchmark/benchmark.h>
#include <libyuv/scale_argb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <unistd.h>
#include <vector>

using namespace vexa;

namespace {

std::vector<uint8_t> picture(int width, int height)
{
    std::vector<uint8_t> p(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* px = &p[(static_cast<std::size_t>(y) * width + x) * 4];
            px[0] = static_cast<uint8_t>(x * 255 / width);
            px[1] = static_cast<uint8_t>(y * 255 / height);
            px[2] = static_cast<uint8_t>(128 + 100 * std::sin((x + y) / 40.0));
            px[3] = 0xFF;
        }
    }
    return p;
}

std::size_t lastLevelCacheBytes()
{
    long largest = 0;
    for (int level : {_SC_LEVEL2_CACHE_SIZE, _SC_LEVEL3_CACHE_SIZE, _SC_LEVEL4_CACHE_SIZE})
        largest = std::max(largest, ::sysconf(level));
    constexpr long kUnknown = 64L << 20;
    return static_cast<std::size_t>(largest > 0 ? largest : kUnknown);
}

// Frames of one size laid end to end in an area half again as large as the last-level
// cache, so that by the time a frame comes round again it has left the cache. The areas
// are made once and shared by every case (they are large).
class ColdFrames
{
public:
    // Inputs: every frame a copy of the picture.
    static ColdFrames inputs(const std::vector<uint8_t>& picture)
    {
        ColdFrames frames(inputArea(), picture.size());
        for (std::size_t i = 0; i < frames.m_count; ++i)
            std::memcpy(frames.at(i), picture.data(), picture.size());
        return frames;
    }
    static ColdFrames outputs(std::size_t frameBytes) { return ColdFrames(outputArea(), frameBytes); }

    uint8_t* next()
    {
        m_position = (m_position + 1) % m_count;
        return at(m_position);
    }

private:
    ColdFrames(std::vector<uint8_t>& area, std::size_t frameBytes)
        : m_area(area.data()), m_frameBytes(frameBytes), m_count(std::max<std::size_t>(2, area.size() / frameBytes))
    {
        if (area.size() < m_count * frameBytes)
            area.resize(m_count * frameBytes);
        m_area = area.data();
    }
    static std::vector<uint8_t>& inputArea()
    {
        static std::vector<uint8_t> area(lastLevelCacheBytes() * 3 / 2, 1);
        return area;
    }
    static std::vector<uint8_t>& outputArea()
    {
        static std::vector<uint8_t> area(lastLevelCacheBytes() * 3 / 2, 1);
        return area;
    }
    uint8_t* at(std::size_t i) const { return m_area + i * m_frameBytes; }

    uint8_t* m_area;
    std::size_t m_frameBytes;
    std::size_t m_count;
    std::size_t m_position = 0;
};

void encodeFrame(benchmark::State& state, int width, int height, ChipJpeg chip, uint8_t flag)
{
    ColdFrames sources = ColdFrames::inputs(picture(width, height));
    const int capacity = static_cast<int>(FramePool::capacityFor(1920, 1080));
    ColdFrames slots = ColdFrames::outputs(static_cast<std::size_t>(capacity));
    FrameEncoder encoder(chip, YuvRule::BySize);
    int length = 0;
    for (auto _ : state) {
        uint8_t* slot = slots.next();
        length = encoder.encode(sources.next(), width, height, width, height, slot, capacity, flag);
        benchmark::DoNotOptimize(slot);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * length);
    state.counters["frame_bytes"] = length;
}

// An input frame copied, then as many bytes as the output has from another: all out of cache.
void coldCopy(benchmark::State& state, int width, int height, std::size_t outputBytes)
{
    const std::size_t inputBytes = static_cast<std::size_t>(width) * height * 4;
    ColdFrames sources = ColdFrames::inputs(picture(width, height));
    ColdFrames copies = ColdFrames::outputs(inputBytes + outputBytes);
    for (auto _ : state) {
        uint8_t* copy = copies.next();
        std::memcpy(copy, sources.next(), inputBytes);
        std::memcpy(copy + inputBytes, sources.next(), outputBytes);
        benchmark::DoNotOptimize(copy);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (inputBytes + outputBytes)));
}

void BM_Rgb800x600(benchmark::State& state)
{
    encodeFrame(state, 800, 600, ChipJpeg::NotCapable, 0);
}
BENCHMARK(BM_Rgb800x600)->Unit(benchmark::kMicrosecond);

void BM_Baseline_ColdCopy_Rgb800x600(benchmark::State& state)
{
    coldCopy(state, 800, 600, 800 * 600 * 3 + 16);
}
BENCHMARK(BM_Baseline_ColdCopy_Rgb800x600)->Unit(benchmark::kMicrosecond);

void BM_Uyvy1920x1080(benchmark::State& state)
{
    encodeFrame(state, 1920, 1080, ChipJpeg::NotCapable, 0);
}
BENCHMARK(BM_Uyvy1920x1080)->Unit(benchmark::kMicrosecond);

void BM_Baseline_ColdCopy_Uyvy1920x1080(benchmark::State& state)
{
    coldCopy(state, 1920, 1080, 1920 * 1080 * 2 + 16);
}
BENCHMARK(BM_Baseline_ColdCopy_Uyvy1920x1080)->Unit(benchmark::kMicrosecond);

// The plain rows that processors without AVX2 use, on the same pictures.
void convertRows(benchmark::State& state, int width, int height, PixelFormat format)
{
    ColdFrames sources = ColdFrames::inputs(picture(width, height));
    const std::size_t bytes = static_cast<std::size_t>(width) * height * (format == PixelFormat::Rgb ? 3 : 2);
    ColdFrames outputs = ColdFrames::outputs(bytes);
    for (auto _ : state) {
        uint8_t* out = outputs.next();
        if (format == PixelFormat::Rgb)
            PixelRows::bgraToRgbRow(PixelRows::Kernel::Portable, sources.next(), out, width * height);
        else
            PixelRows::bgraToUyvyRow(PixelRows::Kernel::Portable, sources.next(), out, width * height);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_PortableRows_Rgb800x600(benchmark::State& state)
{
    convertRows(state, 800, 600, PixelFormat::Rgb);
}
BENCHMARK(BM_PortableRows_Rgb800x600)->Unit(benchmark::kMicrosecond);

void BM_PortableRows_Uyvy1920x1080(benchmark::State& state)
{
    convertRows(state, 1920, 1080, PixelFormat::Uyvy);
}
BENCHMARK(BM_PortableRows_Uyvy1920x1080)->Unit(benchmark::kMicrosecond);

void BM_Jpeg1024x768(benchmark::State& state)
{
    encodeFrame(state, 1024, 768, ChipJpeg::Capable, 1);
}
BENCHMARK(BM_Jpeg1024x768)->Unit(benchmark::kMicrosecond);

// Bare libjpeg: one compressor reused, the same settings, output into a large memory buffer.
void BM_Baseline_Libjpeg1024x768(benchmark::State& state)
{
    const int width = 1024, height = 768;
    const std::vector<uint8_t> source = picture(width, height);
    std::vector<JSAMPROW> rows(height);
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] = const_cast<JSAMPROW>(&source[static_cast<std::size_t>(y) * width * 4]);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    std::vector<unsigned char> out(4 << 20);
    unsigned long size = 0;
    for (auto _ : state) {
        unsigned char* buffer = out.data();
        size = out.size();
        jpeg_mem_dest(&cinfo, &buffer, &size);
        cinfo.image_width = width;
        cinfo.image_height = height;
        cinfo.input_components = 4;
        cinfo.in_color_space = JCS_EXT_BGRA;
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, 80, TRUE);
        cinfo.dct_method = JDCT_ISLOW;
        cinfo.comp_info[0].h_samp_factor = 2;
        cinfo.comp_info[0].v_samp_factor = 1;
        cinfo.comp_info[1].h_samp_factor = 1;
        cinfo.comp_info[1].v_samp_factor = 1;
        cinfo.comp_info[2].h_samp_factor = 1;
        cinfo.comp_info[2].v_samp_factor = 1;
        cinfo.restart_interval = 1;
        jpeg_start_compress(&cinfo, TRUE);
        jpeg_write_scanlines(&cinfo, rows.data(), height);
        jpeg_finish_compress(&cinfo);
        benchmark::DoNotOptimize(buffer);
    }
    jpeg_destroy_compress(&cinfo);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    state.counters["frame_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_Baseline_Libjpeg1024x768)->Unit(benchmark::kMicrosecond);

void BM_Scale1920x1080To1280x720(benchmark::State& state)
{
    ColdFrames sources = ColdFrames::inputs(picture(1920, 1080));
    ColdFrames outputs = ColdFrames::outputs(1280 * 720 * 4);
    for (auto _ : state) {
        uint8_t* scaled = outputs.next();
        libyuv::ARGBScale(sources.next(), 1920 * 4, 1920, 1080, scaled, 1280 * 4, 1280, 720, libyuv::kFilterNone);
        benchmark::DoNotOptimize(scaled);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1280 * 720 * 4);
}
BENCHMARK(BM_Scale1920x1080To1280x720)->Unit(benchmark::kMicrosecond);

void BM_Baseline_ColdCopy_Scaled1280x720(benchmark::State& state)
{
    coldCopy(state, 1920, 1080, 1280 * 720 * 4);
}
BENCHMARK(BM_Baseline_ColdCopy_Scaled1280x720)->Unit(benchmark::kMicrosecond);

// The whole SendPicture encode of a 1080p picture for a 720p output: scale, then RGB.
void BM_ScaleAndRgb1920x1080To1280x720(benchmark::State& state)
{
    const std::vector<uint8_t> source = picture(1920, 1080);
    std::vector<uint8_t> slot(static_cast<std::size_t>(FramePool::capacityFor(1920, 1080)));
    FrameEncoder encoder(ChipJpeg::NotCapable, YuvRule::BySize);
    for (auto _ : state) {
        const int length = encoder.encode(source.data(), 1920, 1080, 1280, 720, slot.data(), static_cast<int>(slot.size()), 0);
        benchmark::DoNotOptimize(length);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (1280 * 720 * 3 + 16));
}
BENCHMARK(BM_ScaleAndRgb1920x1080To1280x720)->Unit(benchmark::kMicrosecond);

} // namespace
