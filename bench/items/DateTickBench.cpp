// One tick of a date item in each of its formats, on the system clock, with a settings
// file beside the program that names the interface language ("week" depends on it). Within
// a run the text stays the same (the seconds' format changes once a second), so the tick
// is the one users run nearly always: read the clock, make the text, find it unchanged.
// Baseline: the bare Qt call that makes the same text, QDateTime::currentDateTime()
// .toString(format) ("dddd" standing for "week").
#include "../BenchApplication.h"
#include "AppPaths.h"
#include "BaseInfoConfig.h"
#include "DispDateWidget.h"
#include "ItemLanguage.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const char* const kFormats[] = {"yyyy/MM/dd", "hh:mm:ss", "week", "MM/dd", "hh:mm"};

// The program's folder, with baseInfo.cfg naming the language, for the whole run.
void ensureProgramFolder(int language)
{
    ensureBenchApplication("bench_items_date_tick");
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        AppPaths::init(folder->path());
    }
    BaseInfoConfig().setLanguage(language);
    // A language change makes the items read the file again, once.
    ItemLanguage::invalidate();
}

QString formatOf(const benchmark::State& state)
{
    return QString::fromLatin1(kFormats[state.range(0)]);
}

void label(benchmark::State& state)
{
    std::string text = kFormats[state.range(0)];
    if (state.range(0) == 2)
        text += ", language " + std::to_string(state.range(1));
    state.SetLabel(text);
}

void BM_DateTick(benchmark::State& state)
{
    ensureProgramFolder(int(state.range(1)));
    DispDateWidget item(nullptr, QString());
    item.setFormat(formatOf(state));
    for (auto _ : state) {
        item.updateDate();
        benchmark::DoNotOptimize(item.text().constData());
    }
    label(state);
}

void BM_ToStringBaseline(benchmark::State& state)
{
    ensureProgramFolder(int(state.range(1)));
    const QString format = state.range(0) == 2 ? QStringLiteral("dddd") : formatOf(state);
    for (auto _ : state) {
        const QString text = QDateTime::currentDateTime().toString(format);
        benchmark::DoNotOptimize(text.constData());
    }
    label(state);
}

void formatsAndLanguages(benchmark::internal::Benchmark* b)
{
    for (int format = 0; format < 5; ++format)
        b->Args({format, 0});
    // "week" in Chinese and in a language that shows the English name.
    b->Args({2, 1})->Args({2, 13});
}

} // namespace

BENCHMARK(BM_DateTick)->Apply(formatsAndLanguages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ToStringBaseline)->Apply(formatsAndLanguages)->Unit(benchmark::kMicrosecond);
