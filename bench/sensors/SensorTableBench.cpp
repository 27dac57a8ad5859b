// The sensor table window and the system information tiles over 500 readings, offscreen.
// refreshValues a pass with the window shown, against formatting the 500 value texts from
// a snapshot; updateTiles against reading six values from a snapshot; building the window
// without "sensorName.cfg" and with it, against a plain table with the same cell widgets,
// and against writing the default remarks one settings session each.
#include "../BenchApplication.h"
#include "AppPaths.h"
#include "DispAllSensorInfo.h"
#include "DispSensorManager.h"
#include "DispSystemInfoView.h"
#include "SensorNameConfig.h"
#include "SensorPlatform.h"
#include "SensorReadingList.h"
#include "ShellPictures.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kReadings = 500;

// The set-up is done by the first benchmark that needs it and kept for the rest of the process.
// The temporary folder is static because AppPaths is pointed at it: as a plain local it would be
// deleted on return.
void ensureApplication()
{
    static bool ready = false;
    if (ready)
        return;
    ensureBenchApplication("bench_sensor_table");
    static QTemporaryDir folder;
    AppPaths::init(folder.path());
    ShellPictures::load();
    ready = true;
}

// 500 readings of 20 sensors; odd passes move every value.
QVector<SensorReading> readings(int pass)
{
    QVector<SensorReading> list;
    for (int i = 0; i < kReadings; ++i) {
        SensorReading r;
        r.sensorIndex = i / 25;
        r.sensorName = QStringLiteral("Sensor [#%1]: bench").arg(i / 25);
        r.sensorLabel = QStringLiteral("Bench sensor %1").arg(i / 25);
        r.sensorKind = 11;
        r.readingLabel = QStringLiteral("Reading %1").arg(i);
        r.readingType = 1 + i % 8;
        // Only the parity of pass counts: reading 0 is 1000.25 in even passes and 1007.25 in odd
        // ones.
        r.value = 1000.25 + i + (pass & 1) * 7;
        r.unit = i % 2 ? QStringLiteral("MHz") : QStringLiteral("\u00B0C");
        list.append(r);
    }
    return list;
}

// The readings do not come from the manager, whose platform is left at its defaults, but are put
// into the global sensorReadingList. That happens before the view is built, so its table starts
// with the 500 rows. On the way out the view goes first, while the list is still filled and the
// manager it was given a pointer to still exists.
struct Shown
{
    std::unique_ptr<DispSensorManager> sensors = std::make_unique<DispSensorManager>(SensorPlatform{});
    std::unique_ptr<DispSystemInfoView> view;
    QVector<SensorReading> passes[2] = {readings(0), readings(1)};

    Shown()
    {
        ensureApplication();
        sensorReadingList.reset(passes[0]);
        view = std::make_unique<DispSystemInfoView>(sensors.get());
        view->show();
        view->sensorTable()->show();
        // Handles the events that showing the windows has queued, so that they do not fall into
        // the timed loop.
        QCoreApplication::processEvents();
    }
    ~Shown()
    {
        view.reset();
        sensorReadingList.clear();
    }
};

void BM_TableRefreshValues(benchmark::State& state)
{
    Shown shown;
    DispAllSensorInfo* table = shown.view->sensorTable();
    int pass = 0;
    for (auto _ : state) {
        // pass is raised before it is masked, so the first iteration publishes passes[1] over the
        // passes[0] the window was built from, and every iteration after it changes all 500 values
        // again. The publish is timed here and in the baseline alike, so it cancels out when the
        // two are compared.
        sensorReadingList.publish(shown.passes[++pass & 1]);
        table->refreshValues();
    }
    state.SetItemsProcessed(state.iterations() * kReadings);
}
BENCHMARK(BM_TableRefreshValues)->Unit(benchmark::kMicrosecond);

void BM_Baseline_FormatValuesFromSnapshot(benchmark::State& state)
{
    Shown shown;
    int pass = 0;
    for (auto _ : state) {
        sensorReadingList.publish(shown.passes[++pass & 1]);
        const QVector<SensorReading> snapshot = sensorReadingList.snapshot();
        // Makes the same texts as the table would need but touches no widget.
        for (const SensorReading& r : snapshot)
            benchmark::DoNotOptimize(DispAllSensorInfo::valueText(r.value, r.unit));
    }
    state.SetItemsProcessed(state.iterations() * kReadings);
}
BENCHMARK(BM_Baseline_FormatValuesFromSnapshot)->Unit(benchmark::kMicrosecond);

void BM_UpdateTiles(benchmark::State& state)
{
    Shown shown;
    int pass = 0;
    for (auto _ : state) {
        sensorReadingList.publish(shown.passes[++pass & 1]);
        shown.view->updateTiles();
    }
}
BENCHMARK(BM_UpdateTiles)->Unit(benchmark::kMicrosecond);

void BM_Baseline_SixValuesFromSnapshot(benchmark::State& state)
{
    Shown shown;
    int pass = 0;
    for (auto _ : state) {
        sensorReadingList.publish(shown.passes[++pass & 1]);
        const QVector<SensorReading> snapshot = sensorReadingList.snapshot();
        double sum = 0;
        // Tiles are numbered from 1, and tilePosition turns a tile's number into an index into the
        // list. The sum gives the six reads a result that the compiler has to keep.
        for (int tile = 1; tile <= 6; ++tile)
            sum += snapshot.at(shown.view->tilePosition(tile)).value;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Baseline_SixValuesFromSnapshot)->Unit(benchmark::kMicrosecond);

// Building the window on the GUI thread at start-up, with or without the names file.
void buildTable(benchmark::State& state, bool fileThere)
{
    ensureApplication();
    DispSensorManager sensors{SensorPlatform{}};
    sensorReadingList.reset(readings(0));
    // The temporary object serves only to ask for the path.
    const QString path = SensorNameConfig().filePath();
    for (auto _ : state) {
        state.PauseTiming();
        // Removed in both cases, so each iteration starts from the same state whatever the one
        // before it wrote.
        QFile::remove(path);
        // Building a window without the file writes it, so this one exists only for that effect.
        // Its scope ends with the if statement, so it is gone before the clock runs again.
        if (fileThere)
            DispAllSensorInfo written(&sensors);
        state.ResumeTiming();
        auto table = std::make_unique<DispAllSensorInfo>(&sensors);
        // Destroying 500 rows of widgets is left out of the time. The clock must be running again
        // when the iteration ends, hence the resume after it.
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    sensorReadingList.clear();
}

void BM_BuildTableWithoutNamesFile(benchmark::State& state)
{
    buildTable(state, false);
}
// A fixed count matters because the library otherwise adds iterations until the timed part is long
// enough, and each would repeat the untimed set-up as well.
BENCHMARK(BM_BuildTableWithoutNamesFile)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_BuildTableWithNamesFile(benchmark::State& state)
{
    buildTable(state, true);
}
BENCHMARK(BM_BuildTableWithNamesFile)->Unit(benchmark::kMillisecond)->Iterations(8);

// The same 500 rows of cell widgets in a bare table, without file or style.
void BM_Baseline_PlainTableWithCellWidgets(benchmark::State& state)
{
    ensureApplication();
    const QVector<SensorReading> list = readings(0);
    for (auto _ : state) {
        // The table takes ownership of the cell widgets and items put into it, so the raw news
        // below are all freed by table.reset().
        auto table = std::make_unique<QTableWidget>(kReadings, 3);
        for (int row = 0; row < kReadings; ++row) {
            table->setCellWidget(row, 0, new QCheckBox(list.at(row).readingLabel));
            table->setItem(row, 1, new QTableWidgetItem(DispAllSensorInfo::valueText(list.at(row).value, list.at(row).unit)));
            auto* field = new QLineEdit(list.at(row).sensorLabel);
            field->addAction(QIcon(), QLineEdit::TrailingPosition);
            table->setCellWidget(row, 2, field);
        }
        // Pauses for the destruction as buildTable does, so both times cover construction alone.
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Baseline_PlainTableWithCellWidgets)->Unit(benchmark::kMillisecond)->Iterations(8);

// What the defaults would cost written one settings session per row: each write
// rewrites the whole file.
void BM_Baseline_DefaultRemarksOneSessionEach(benchmark::State& state)
{
    ensureApplication();
    const QVector<SensorReading> list = readings(0);
    SensorNameConfig names;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(names.filePath());
        state.ResumeTiming();
        for (int row = 0; row < list.size(); ++row) {
            // The test is isNull, not isEmpty, so a remark that is empty but not null would be
            // kept. As the file has just been removed, rows are looked up first and then written,
            // one setRemark at a time.
            if (names.remark(SensorNameConfig::rowGroup(row)).isNull())
                names.setRemark(SensorNameConfig::rowGroup(row), list.at(row).sensorLabel);
        }
    }
}
// One iteration already covers 500 separate writes.
BENCHMARK(BM_Baseline_DefaultRemarksOneSessionEach)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
