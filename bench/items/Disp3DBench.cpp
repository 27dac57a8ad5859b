// The 3D text item: one frame tick of a 480 x 480 canvas holding a 300 x 300 item that
// shows "3600.25 MHz" (baseline: the same canvas with a plain 300 x 300 widget in an
// item), and the mesh build of that text (baseline: its outline as polygons, the least a
// build must do). The tick needs OpenGL: run under xvfb-run -a, or it skips saying so.
#include "Disp3D.h"
#include "Disp3DWidget.h"
#include "DispScene.h"
#include "DispWidget.h"
#include "TextMeshBuilder.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QOpenGLContext>
#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString kValueText = QStringLiteral("3600.25 MHz");

// The application lives until the process ends: benchmark_main owns main(), and Qt's
// own statics must not outlive it. Without a display it runs offscreen (no OpenGL).
void ensureApplication()
{
    static QApplication* app = nullptr;
    if (app)
        return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_items_3d";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
}

bool openGlAvailable()
{
    static const bool available = [] {
        QOpenGLContext probe;
        return probe.create();
    }();
    return available;
}

struct CanvasWithBox
{
    explicit CanvasWithBox(DispWidget* item)
        : canvas(nullptr, false)
    {
        canvas.initScene(480, 480);
        canvas.addRect(QRectF(0, 0, 480, 480), Qt::NoPen, QColor(24, 40, 72))->setZValue(-1);
        canvas.addDroppedItem(item, QPointF(90, 90));
        canvas.clearSelection();
        // The transport's queue keeps the last frame, as it would while encoding it.
        QObject::connect(&canvas, &DispScene::frameHandedOver, &canvas,
                         [this](const QImage& frame) { held = frame; });
    }

    void tick(benchmark::State& state)
    {
        for (auto _ : state) {
            canvas.renderFrame();
            benchmark::DoNotOptimize(held.constBits());
        }
    }

    DispScene canvas;
    QImage held;
};

void BM_Tick3DText(benchmark::State& state)
{
    ensureApplication();
    if (!openGlAvailable()) {
        state.SkipWithError("no OpenGL context: run this benchmark under xvfb-run -a");
        return;
    }
    auto* item = new Disp3DWidget(nullptr, nullptr);
    item->updateData(1, 3600.25, QStringLiteral("MHz"));
    CanvasWithBox rig(item);
    rig.canvas.renderFrame();
    rig.tick(state);
}

void BM_TickPlainWidgetBaseline(benchmark::State& state)
{
    ensureApplication();
    auto* item = new DispWidget();
    item->proxy()->widget()->resize(300, 300);
    CanvasWithBox rig(item);
    rig.tick(state);
}

void BM_MeshBuild(benchmark::State& state)
{
    ensureApplication();
    TextMeshBuilder builder;
    for (auto _ : state) {
        builder.build(kValueText);
        benchmark::DoNotOptimize(builder.vertexData().constData());
    }
}

void BM_OutlinePolygonsBaseline(benchmark::State& state)
{
    ensureApplication();
    const QFont font = TextMeshBuilder().font();
    for (auto _ : state) {
        QPainterPath path;
        path.addText(QPointF(0, 0), font, kValueText);
        const QList<QPolygonF> polygons = path.toSubpathPolygons();
        benchmark::DoNotOptimize(polygons.size());
    }
}

} // namespace

BENCHMARK(BM_Tick3DText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickPlainWidgetBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutlinePolygonsBaseline)->Unit(benchmark::kMicrosecond);
