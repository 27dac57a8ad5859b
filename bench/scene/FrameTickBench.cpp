// One frame tick of a typical canvas (background colour, ten labels, one scrolling text):
// fill, render, convert, rotate, pad, hand-off. The baseline fills and copies a frame of
// the same size, the least any tick must do.
#include "../BenchApplication.h"
#include "DispLabelWidget.h"
#include "DispScene.h"
#include "DispTextWidget.h"
#include "FillAndCopyBaseline.h"

#include <QGraphicsRectItem>
#include <QImage>

#include <benchmark/benchmark.h>


namespace {

void ensureApplication()
{
    ensureBenchApplication("bench_scene_tick");
}

struct TypicalCanvas
{
    // A turned panel's canvas stands on its side, so the turned frame has the panel's
    // size again (the background panel does this).
    TypicalCanvas(int panelWidth, int panelHeight, int rotation)
        : canvas(nullptr, false)
    {
        canvas.initScene(panelWidth, panelHeight);
        const bool sideways = rotation == 1 || rotation == 3;
        const int width = sideways ? panelHeight : panelWidth;
        const int height = sideways ? panelWidth : panelHeight;
        canvas.resizeScene(width, height);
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
        // The transport's queue keeps the last frame, as it would while encoding it.
        QObject::connect(&canvas, &DispScene::frameHandedOver, &canvas,
                         [this](const QImage& frame) { held = frame; });
    }

    DispScene canvas;
    DispTextWidget* scroller = nullptr;
    QImage held;
};

void BM_Tick(benchmark::State& state)
{
    ensureApplication();
    TypicalCanvas typical(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    for (auto _ : state) {
        typical.scroller->onEffectTimer();
        typical.canvas.renderFrame();
        benchmark::DoNotOptimize(typical.held.constBits());
    }
    state.SetLabel(state.range(2) ? "rotated" : "upright");
}

} // namespace

BENCHMARK(BM_Tick)->Args({480, 480, 0})->Args({480, 480, 1})->Args({1920, 480, 0})->Args({1920, 480, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillAndCopyBaseline)->Args({480, 480})->Args({1920, 480})->Unit(benchmark::kMillisecond);
