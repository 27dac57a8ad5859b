// One frame tick of a 480x480 canvas holding the dropped dial items, streaming to an
// emulated H.264 panel: a 240x240 gauge, a 200x100 chart with its full history of 21
// samples and an analogue clock (its 471x471 dial). The baseline is the same canvas with
// only its background colour. The gauge's paint alone into a 480x480 picture, its needle
// moving at every paint, is measured beside the fill of that picture (the least such a
// paint must do) and beside every layer drawn afresh (the paint without the picture of the
// static layers that the gauge keeps).
// Target: the tick under 3.3 ms (10 % of the 33 ms budget), the gauge's paint under 1 ms.
#include "../BenchApplication.h"
#include "DispAnalogClockWidget.h"
#include "DispChart.h"
#include "DispChartWidget.h"
#include "DispGaugeWidget.h"
#include "DispScene.h"
#include "EmulatedPanelCanvas.h"
#include "QcGaugeWidget.h"
#include "QcItem.h"
#include "QcNeedleItem.h"

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSide = 480;
constexpr int kHistory = 21;

struct DialCanvas : EmulatedPanelCanvas
{
    explicit DialCanvas(bool withItems)
        : EmulatedPanelCanvas(kSide, kSide)
    {
        if (!connected)
            return;
        canvas.addRect(QRectF(0, 0, kSide, kSide), Qt::NoPen, QColor(24, 40, 72))->setZValue(-1);
        if (withItems) {
            auto* clock = new DispAnalogClockWidget();
            canvas.addDroppedItem(clock, QPointF(4, 4));
            auto* gauge = new DispGaugeWidget(nullptr, nullptr);
            gauge->resizeContent(240, 240);
            canvas.addDroppedItem(gauge, QPointF(10, 10));
            auto* chart = new DispChartWidget(nullptr, nullptr);
            canvas.addDroppedItem(chart, QPointF(260, 360));
            chart->chart()->setRange(0, 100);
            for (int i = 0; i < kHistory; ++i) {
                chart->chart()->setCurrentValue(float(i * 37 % 100));
                chart->chart()->onTimer();
            }
            // The items' own timers (clock repaint, chart sampling) would run only between
            // ticks; the benchmark drives the ticks.
            canvas.clearSelection();
        }
        ready = true;
    }
    bool ready = false;
};

void tickLoop(benchmark::State& state, bool withItems)
{
    ensureBenchApplication("bench_scene_dial_items");
    DialCanvas dial(withItems);
    if (!dial.ready) {
        state.SkipWithError("the emulated panel did not connect");
        return;
    }
    for (auto _ : state) {
        dial.canvas.renderFrame();
        QCoreApplication::processEvents();
    }
}

void BM_TickWithDialItems(benchmark::State& state)
{
    tickLoop(state, true);
}

void BM_TickBackgroundOnly(benchmark::State& state)
{
    tickLoop(state, false);
}

// A reading per paint, as a sensor moves the needle between ticks.
float nextReading(int& tick)
{
    tick = (tick + 7) % 100;
    return float(tick);
}

void BM_GaugePaint(benchmark::State& state)
{
    ensureBenchApplication("bench_scene_dial_items");
    DispGaugeWidget item(nullptr, nullptr);
    item.resizeContent(kSide, kSide);
    QImage picture(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    int tick = 0;
    for (auto _ : state) {
        item.needle()->setCurrentValue(nextReading(tick));
        picture.fill(Qt::transparent);
        item.gauge()->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void BM_GaugePaintEveryLayerBaseline(benchmark::State& state)
{
    ensureBenchApplication("bench_scene_dial_items");
    DispGaugeWidget item(nullptr, nullptr);
    item.resizeContent(kSide, kSide);
    QImage picture(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    int tick = 0;
    for (auto _ : state) {
        item.needle()->setCurrentValue(nextReading(tick));
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        for (QcItem* layer : item.gauge()->items())
            layer->draw(&painter);
        painter.end();
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void BM_PictureFillBaseline(benchmark::State& state)
{
    QImage picture(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        picture.fill(Qt::transparent);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

} // namespace

BENCHMARK(BM_TickWithDialItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickBackgroundOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GaugePaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GaugePaintEveryLayerBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureFillBaseline)->Unit(benchmark::kMillisecond);
