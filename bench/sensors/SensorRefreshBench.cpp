// One full refresh pass over about 15 sensors and 400 readings, and how long a reader
// holds the reading list's lock. Baselines: the bare library calls of a pass, and a copy
// of the same data without any lock.
#include "DispSensorManager.h"
#include "FakeGraphicsAdapterInfo.h"
#include "FakeMasterVolume.h"
#include "FakeMemoryModuleInfo.h"
#include "FakeSensorLibrary.h"
#include "RealLibraryManager.h"
#include "SensorReadingList.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <cstring>
#include <memory>

namespace {

// 15 sensors of 26 readings give 390 entries, a product the reader benchmarks repeat as a literal,
// so a change to either constant must be carried there.
constexpr int kSensors = 15;
constexpr int kReadingsPerSensor = 26;

// The platform owns its loader through a unique_ptr, while the fake belongs to the benchmark. This
// adapter is the object the platform may delete; it only borrows the fake, which has to outlive
// it.
class Loader : public SensorLibraryLoader
{
public:
    explicit Loader(FakeSensorLibrary* fake) : m_fake(fake) {}
    SensorLibFunctions load(const QString& path) override { return m_fake->load(path); }

private:
    FakeSensorLibrary* m_fake;
};

// readingIndex counts through the whole sensor and does not restart for each type: reading 9 has
// type 2 (1 + 9 % 8) and index 9.
void fill(FakeSensorLibrary* fake)
{
    for (int s = 0; s < kSensors; ++s) {
        FakeSensorLibrary::Sensor sensor;
        sensor.name = "Sensor [#" + QByteArray::number(s) + "]: bench";
        for (int i = 0; i < kReadingsPerSensor; ++i) {
            FakeSensorLibrary::Reading r;
            r.readingType = 1 + i % 8;
            r.readingIndex = i;
            r.sensorKind = 11;
            r.sensorLabel = "Bench sensor " + QByteArray::number(s);
            r.readingKind = 11;
            r.readingLabel = "Reading " + QByteArray::number(i);
            r.unit = "MHz";
            r.value = 1000 + i;
            sensor.readings.append(r);
        }
        fake->addSensor(sensor);
    }
}

// fake is declared before manager so that it is destroyed after it, since the Loader handed to the
// manager keeps a raw pointer to it. The reader benchmarks use the global sensorReadingList right
// after construction with no acquire of their own, so the fake has to be filled before the manager
// is built.
struct Fixture
{
    FakeSensorLibrary fake;
    std::unique_ptr<DispSensorManager> manager;

    Fixture()
    {
        fill(&fake);
        SensorPlatform platform;
        platform.library = std::make_unique<Loader>(&fake);
        platform.graphics = std::make_unique<FakeGraphicsAdapterInfo>();
        platform.memory = std::make_unique<FakeMemoryModuleInfo>();
        platform.volume = std::make_unique<FakeMasterVolume>(true, 0.5);
        platform.volumes = []() { return QVector<DiskTotals::Volume>(); };
        platform.libraryPath = QStringLiteral("/bench/configure.dat");
        manager = std::make_unique<DispSensorManager>(std::move(platform));
    }
};

void BM_RefreshPass(benchmark::State& state)
{
    Fixture f;
    state.counters["readings"] = sensorReadingList.size();
    for (auto _ : state)
        f.manager->acquire(3); // one full pass on this thread
}
BENCHMARK(BM_RefreshPass)->Unit(benchmark::kMicrosecond);

void BM_RefreshPassBaselineLibraryCalls(benchmark::State& state)
{
    FakeSensorLibrary fake;
    fill(&fake);
    const SensorLibFunctions lib = fake.load(QString());
    SensorReadingRecord record;
    char name[kSensorNameBytes];
    for (auto _ : state) {
        const int n = lib.sensorCount();
        lib.refresh();
        for (int i = 0; i < n; ++i) {
            lib.selectSensor(i);
            lib.sensorName(i, name, sizeof name);
            // Each sensor is probed at 512 indices with 8 types each, so a pass makes 15 * 512 * 8
            // = 61440 reading calls for 390 readings. The record is zeroed once per index, not per
            // type.
            for (int j = 0; j < 512; ++j) {
                std::memset(&record, 0, sizeof record);
                for (int t = 1; t <= 8; ++t)
                    benchmark::DoNotOptimize(lib.reading(t, i, j, &record));
            }
        }
    }
}
BENCHMARK(BM_RefreshPassBaselineLibraryCalls)->Unit(benchmark::kMicrosecond);

void BM_ReaderCopiesOneEntry(benchmark::State& state)
{
    Fixture f;
    int position = 0;
    for (auto _ : state) {
        SensorReading r = sensorReadingList.at(position);
        benchmark::DoNotOptimize(r);
        // Runs from 0 to 389 and back to 0, which needs a list of at least 390 entries.
        position = (position + 1) % 390;
    }
}
BENCHMARK(BM_ReaderCopiesOneEntry)->Unit(benchmark::kNanosecond);

void BM_ReaderSnapshot(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        QVector<SensorReading> all = sensorReadingList.snapshot();
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(BM_ReaderSnapshot)->Unit(benchmark::kNanosecond);

void BM_ReaderBaselineUnlockedCopy(benchmark::State& state)
{
    Fixture f;
    // Taken once before the loop, so an iteration pays only for copying one SensorReading; the
    // position moves as in BM_ReaderCopiesOneEntry to keep the two comparable.
    const QVector<SensorReading> all = sensorReadingList.snapshot();
    int position = 0;
    for (auto _ : state) {
        SensorReading r = all.at(position);
        benchmark::DoNotOptimize(r);
        position = (position + 1) % 390;
    }
}
BENCHMARK(BM_ReaderBaselineUnlockedCopy)->Unit(benchmark::kNanosecond);

// The real configure.dat on the Intel fixture machine: the library reads its files.
void BM_RefreshPassRealLibraryOnFixture(benchmark::State& state)
{
    // The macro has to be a string literal, as the rest of the path is joined to it at compile
    // time.
    const auto manager = realLibraryManager(TREVKA_SOURCE_DIR "/tests/data/sysroot/intel-igpu");
    state.counters["readings"] = sensorReadingList.size();
    for (auto _ : state)
        manager->acquire(3);
}
BENCHMARK(BM_RefreshPassRealLibraryOnFixture)->Unit(benchmark::kMicrosecond);

} // namespace
