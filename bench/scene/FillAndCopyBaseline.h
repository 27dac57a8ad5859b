#pragma once

// The baseline of every frame tick: fill a frame of the tick's size and copy it, the least
// any tick must do. range(0) and range(1) are the width and height.
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstring>

inline void BM_FillAndCopyBaseline(benchmark::State& state)
{
    QImage frame(int(state.range(0)), int(state.range(1)), QImage::Format_RGB32);
    QImage copy(frame.size(), frame.format());
    for (auto _ : state) {
        frame.fill(Qt::white);
        std::memcpy(copy.bits(), frame.constBits(), size_t(frame.sizeInBytes()));
        benchmark::DoNotOptimize(copy.constBits());
    }
}
