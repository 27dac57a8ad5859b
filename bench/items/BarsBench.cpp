// Twenty bar items on a 480 x 480 canvas: one frame tick with them (turned 0, 90, 180 and
// 270 degrees, two-colour gradients, half full) beside the same tick of the bare canvas,
// and beside a bare QPainter drawing the same twenty frames and gradient lines into an
// image of that size. What the bars add is the first minus the second.
#include "../BenchApplication.h"
#include "DispProgressBar.h"
#include "DispProgressBarWidget.h"
#include "DispScene.h"

#include <QGraphicsRectItem>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSide = 480;
constexpr int kBars = 20;
constexpr int kLength = 100;
constexpr int kThickness = 30;

void ensureApplication()
{
    ensureBenchApplication("bench_items_bars");
}

int angleOf(int i)
{
    return (i % 4) * 90;
}

QPointF placeOf(int i)
{
    return QPointF((i % 4) * 115 + 10, (i / 4) * 92 + 5);
}

struct Canvas
{
    explicit Canvas(bool withBars)
        : canvas(nullptr, false)
    {
        canvas.initScene(kSide, kSide);
        canvas.addRect(QRectF(0, 0, kSide, kSide), Qt::NoPen, QColor(24, 40, 72))->setZValue(-1);
        for (int i = 0; withBars && i < kBars; ++i) {
            DispProgressBarWidget* item = canvas.addProgressBarWidget(placeOf(i));
            DispProgressBar* bar = item->progressBar();
            bar->setAngle(angleOf(i));
            bar->setGradientColors({QColor(0, 200, 80), QColor(230, 60, 20)});
            bar->setValue(50);
        }
        canvas.clearSelection();
        // The transport's queue keeps the last frame, as it would while encoding it.
        QObject::connect(&canvas, &DispScene::frameHandedOver, &canvas,
                         [this](const QImage& frame) { held = frame; });
    }

    DispScene canvas;
    QImage held;
};

void tick(benchmark::State& state, bool withBars)
{
    ensureApplication();
    Canvas rig(withBars);
    for (auto _ : state) {
        rig.canvas.renderFrame();
        benchmark::DoNotOptimize(rig.held.constBits());
    }
}

void BM_TickTwentyBars(benchmark::State& state)
{
    tick(state, true);
}

void BM_TickBareCanvas(benchmark::State& state)
{
    tick(state, false);
}

// The least the bars' own drawing can cost: each frame and gradient line straight onto
// one image, turned as the bars are.
void BM_BarePainterBaseline(benchmark::State& state)
{
    ensureApplication();
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(QColor(24, 40, 72));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < kBars; ++i) {
            painter.save();
            const QPointF at = placeOf(i);
            painter.translate(at.x() + kLength / 2.0, at.y() + kLength / 2.0);
            painter.rotate(-angleOf(i));
            const QRectF frame(-kLength / 2.0 + 1, -kThickness / 2.0 + 1, kLength - 2, kThickness - 2);
            painter.setPen(QPen(QBrush(Qt::red), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(QBrush(Qt::gray));
            painter.drawRoundedRect(frame, 1, 1, Qt::AbsoluteSize);
            QLinearGradient gradient(QPointF(-kLength / 2, 0), QPointF(kLength / 2, 0));
            gradient.setStops({{0.0, QColor(0, 200, 80)}, {1.0, QColor(230, 60, 20)}});
            painter.setPen(QPen(QBrush(gradient), kThickness - 4, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
            painter.drawLine(QPointF(frame.left() + 1, 0), QPointF(frame.left() + 1 + (frame.width() - 2) / 2, 0));
            painter.restore();
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_TickTwentyBars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickBareCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePainterBaseline)->Unit(benchmark::kMillisecond);
