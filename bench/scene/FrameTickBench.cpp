// One frame tick of a typical canvas (background colour, ten labels, one scrolling text)
// streaming to an emulated H.264 panel (product 1) on a pty: fill, render, rotate, pad,
// hand-off to the connected transport, and the GUI thread's delivery of the encoded block
// to the serial port. The time is the GUI thread's own; the transport thread encodes
// beside it. Sizes: 480x480 and 1920x480, upright and turned, and 360x960, which is
// padded to 420x960 on the way. The baseline fills and copies a frame of the same size
// (the padded size for 360x960), the least any tick must do.
#include "../BenchApplication.h"
#include "DispLabelWidget.h"
#include "DispScene.h"
#include "DispTextWidget.h"
#include "EmulatedPanelCanvas.h"
#include "FillAndCopyBaseline.h"
#include "Transport.h"

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

void ensureApplication()
{
    ensureBenchApplication("bench_scene_tick");
}

struct TypicalCanvas : EmulatedPanelCanvas
{
    TypicalCanvas(int panelWidth, int panelHeight, int rotation)
        : EmulatedPanelCanvas(panelWidth, panelHeight)
    {
        if (!connected)
            return;
        // A turned panel's canvas stands on its side, so the turned frame has the panel's
        // size again (the background panel does this).
        const bool sideways = rotation == 1 || rotation == 3;
        const int width = sideways ? panelHeight : panelWidth;
        const int height = sideways ? panelWidth : panelHeight;
        canvas.resizeScene(width, height);
        stopCanvasTimers();
        canvas.setRotation(rotation);
        canvas.addRect(QRectF(0, 0, width, height), Qt::NoPen, QColor(24, 40, 72))->setZValue(-1);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(18);
        for (int i = 0; i < 10; ++i) {
            auto* label = new DispLabelWidget();
            canvas.addItem(label);
            label->setFont(font);
            label->setColor(QColor(240, 240, 240));
            label->setText(QStringLiteral("Sensor %1: %2 °C").arg(i).arg(40 + i));
            label->setPos((i % 2) * (width / 2) + 10, (i / 2) * (height / 5) + 5);
        }
        scroller = canvas.addTextWidget(QString(), QPointF(20, height - 60));
        scroller->setPlainText(QStringLiteral("a line of text scrolling through its box"));
        scroller->setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
        scroller->setEffect(DispTextWidget::EffectScrollLeft);
        canvas.clearSelection();
        ready = true;
    }
    DispTextWidget* scroller = nullptr;
    bool ready = false;
};

void BM_TickToPanel(benchmark::State& state)
{
    ensureApplication();
    TypicalCanvas typical(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    if (!typical.ready) {
        state.SkipWithError("the emulated panel did not connect");
        return;
    }
    const int packetsBefore = typical.panel.stats().framePackets;
    for (auto _ : state) {
        typical.scroller->onEffectTimer();
        typical.canvas.renderFrame();
        // The encoded blocks reach the serial port through the GUI thread's queue.
        QCoreApplication::processEvents();
    }
    const QSize sent = typical.canvas.transport()->transferSize();
    state.counters["panel_frames_per_tick"] =
        double(typical.panel.stats().framePackets - packetsBefore) / double(std::max<int64_t>(1, state.iterations()));
    state.SetLabel(QStringLiteral("%1 %2x%3").arg(state.range(2) ? "turned" : "upright").arg(sent.width())
                       .arg(sent.height()).toStdString());
}

} // namespace

BENCHMARK(BM_TickToPanel)
    ->Args({480, 480, 0})
    ->Args({480, 480, 1})
    ->Args({1920, 480, 0})
    ->Args({1920, 480, 1})
    ->Args({360, 960, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillAndCopyBaseline)->Args({480, 480})->Args({1920, 480})->Args({420, 960})->Unit(benchmark::kMillisecond);
