// The segment-LED preview's two hot paths, each beside the bare work it wraps:
// - one 50 ms effect step of the preview (not in a view) against the effect engine's own
//   step on the same parameters, in static, breath and rainbow;
// - one sensor pass's value pick over 400 readings against taking the list's snapshot.
#include "../BenchApplication.h"
#include "SegEffectEngine.h"
#include "SegScene.h"
#include "SensorReadingList.h"

#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int kReadingCount = 400;

SegEffectParams paramsFor(int type)
{
    return SegEffectParams{type, 1, 0x3366CC, 80};
}

// A machine's worth of readings with the ones the preview wants at the end.
void fillReadings()
{
    QVector<SensorReading> readings;
    for (int i = 0; i < kReadingCount - 2; ++i) {
        SensorReading r;
        r.sensorKind = 11 + i % 6;
        r.readingType = 1 + i % 8;
        r.readingKind = 10;
        r.sensorName = QStringLiteral("Intel CPU Package %1").arg(i);
        r.readingLabel = QStringLiteral("Core %1 Clock").arg(i);
        r.value = i;
        readings << r;
    }
    SensorReading temperature;
    temperature.sensorKind = 11;
    temperature.readingType = 1;
    temperature.readingKind = 10;
    temperature.sensorName = QStringLiteral("Intel CPU DTS");
    temperature.value = 45;
    SensorReading usage = temperature;
    usage.readingType = 7;
    usage.readingLabel = QStringLiteral("Total CPU Usage");
    usage.value = 12;
    readings << temperature << usage;
    sensorReadingList.reset(readings);
}

void BM_PreviewStep(benchmark::State& state)
{
    ensureBenchApplication("bench_segled_preview");
    const int type = int(state.range(0));
    SegScene scene(nullptr);
    scene.effectTimer()->stop();
    const SegEffectParams p = paramsFor(type);
    scene.updateEffectParam(p.type, p.onoff, p.color, p.light, 0, 0.0);
    for (auto _ : state)
        scene.animateEffect();
}
BENCHMARK(BM_PreviewStep)->Arg(0)->Arg(1)->Arg(3)->ArgNames({"mode"});

void BM_EngineStepBaseline(benchmark::State& state)
{
    SegEffectEngine engine;
    const SegEffectParams p = paramsFor(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.step(p, 45));
}
BENCHMARK(BM_EngineStepBaseline)->Arg(0)->Arg(1)->Arg(3)->ArgNames({"mode"});

void BM_ValuePick(benchmark::State& state)
{
    ensureBenchApplication("bench_segled_preview");
    fillReadings();
    SegScene scene(nullptr);
    scene.effectTimer()->stop();
    for (auto _ : state)
        scene.updateData();
    sensorReadingList.clear();
}
BENCHMARK(BM_ValuePick);

void BM_SnapshotBaseline(benchmark::State& state)
{
    fillReadings();
    for (auto _ : state)
        benchmark::DoNotOptimize(sensorReadingList.snapshot());
    sensorReadingList.clear();
}
BENCHMARK(BM_SnapshotBaseline);

} // namespace
