// Shrinking a 1920x480 frame to the preview's 516x129 (the main window's view) with every
// source pixel counted: FrameShrinker (exact 2x2 halvings, then a bilinear pass) against
// Qt's smooth scaling (an area average, spread over Qt's thread pool: the time is the
// whole process's CPU). Baseline: copying the frame once, the least any pass over every
// source pixel costs. The items' own drawing of the same preview is in
// bench_scene_full_panels (BM_TickAndPreview, the frame shown or the items drawn).
#include "FrameShrinker.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

QImage sourceFrame(int width, int height)
{
    QImage frame(width, height, QImage::Format_RGB32);
    QPainter painter(&frame);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(20, 90, 160));
    gradient.setColorAt(1, QColor(240, 200, 40));
    painter.fillRect(frame.rect(), gradient);
    painter.setPen(Qt::white);
    for (int x = 0; x < width; x += 7)
        painter.drawLine(x, 0, x + height, height);
    return frame;
}

void BM_CopyFrameBaseline(benchmark::State& state)
{
    const QImage frame = sourceFrame(int(state.range(0)), int(state.range(1)));
    QImage copy(frame.size(), frame.format());
    for (auto _ : state) {
        std::memcpy(copy.bits(), frame.constBits(), size_t(frame.sizeInBytes()));
        benchmark::DoNotOptimize(copy.constBits());
    }
}

void BM_ShrinkQtSmooth(benchmark::State& state)
{
    const QImage frame = sourceFrame(int(state.range(0)), int(state.range(1)));
    const QSize target(int(state.range(2)), int(state.range(3)));
    for (auto _ : state) {
        const QImage shrunk = frame.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(shrunk.constBits());
    }
}

void BM_FrameShrinker(benchmark::State& state)
{
    const QImage frame = sourceFrame(int(state.range(0)), int(state.range(1)));
    const QSize target(int(state.range(2)), int(state.range(3)));
    FrameShrinker shrinker;
    for (auto _ : state) {
        const QImage& shrunk = shrinker.shrink(frame, target);
        benchmark::DoNotOptimize(shrunk.constBits());
    }
}

} // namespace

BENCHMARK(BM_CopyFrameBaseline)->Args({1920, 480})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShrinkQtSmooth)->Args({1920, 480, 516, 129})->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameShrinker)->Args({1920, 480, 516, 129})->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
