// A canvas streaming to an emulated H.264 panel with the custom text, date and system
// information panels full: five scrolling texts, five dates (one in each format) and
// twenty sensor pairs, made through the panels as a user makes them.
// - One frame tick (every text scrolls a step, the frame is rendered and handed to the
//   transport, the encoded block delivered) against filling and copying a frame of the
//   same size, the least any tick must do. The time is the GUI thread's own.
// - One tick with the editor's preview painted after it, the canvas under an opaque
//   background picture (the preview shows the tick's frame, scaled) against the same
//   canvas under a picture one pixel short of its right edge (white shows there: the
//   preview draws every item, the picture included); also the preview's repaint alone,
//   the tick untimed. At 1920x480 the preview shows the canvas below half size: the frame
//   is shrunk with every pixel counted.
// - One sensor pass over the twenty pairs, with readings that change every pass and with
//   readings that stay, against twenty bare lookups of the same kinds.
#include "../BenchApplication.h"
#include "DispCustomTextBox.h"
#include "DispNumberWidget.h"
#include "DispImageWidget.h"
#include "DispScene.h"
#include "DispSceneView.h"
#include "DispSensorManager.h"
#include "DispSystemInfoBox.h"
#include "DispTextWidget.h"
#include "DispTimeBox.h"
#include "EmulatedPanelCanvas.h"
#include "FillAndCopyBaseline.h"
#include "SensorBindingList.h"
#include "SensorPlatform.h"
#include "SensorReadingList.h"
#include "SensorValueLookup.h"

#include <QComboBox>
#include <QGraphicsRectItem>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kTexts = 5;
constexpr int kDates = 5;
constexpr int kPairs = 20;

void ensureApplication()
{
    ensureBenchApplication("bench_scene_full_panels");
}

// One reading per kind the pairs show, bound in kind order; the values differ by pass.
QVector<SensorReading> readingsOfPass(int pass)
{
    QVector<SensorReading> readings;
    for (int kind = 0; kind < kPairs; ++kind) {
        SensorReading reading;
        reading.value = 30.5 + kind + (pass % 2);
        reading.unit = QStringLiteral("°C");
        readings.append(reading);
    }
    return readings;
}

void publishSensorLists()
{
    QVector<SensorBinding> bindings;
    for (int kind = 0; kind < kPairs; ++kind) {
        SensorBinding binding;
        binding.itemKind = kind;
        binding.readingIndex = kind;
        bindings.append(binding);
    }
    sensorBindingList.assign(bindings);
    sensorReadingList.reset(readingsOfPass(0));
}

// Made before the canvas, which its items are connected to, and gone after it.
struct SensorManagerHolder
{
    // A manager whose library never loads: the benchmark emits its pass itself.
    DispSensorManager sensors{SensorPlatform{}};
};

enum class Backdrop { Rectangle, Picture, PictureShort };

struct FullCanvas : SensorManagerHolder, EmulatedPanelCanvas
{
    FullCanvas(int width, int height, Backdrop backdrop = Backdrop::Rectangle)
        : EmulatedPanelCanvas(width, height, &sensors)
    {
        if (!connected)
            return;
        const QColor backdropColour(24, 40, 72);
        if (backdrop != Backdrop::Rectangle) {
            DispImageWidget* picture = canvas.addImageWidget(QStringLiteral("_background"), QPointF(0, 0));
            picture->setGeometryRect(QRectF(0, 0, width - (backdrop == Backdrop::PictureShort ? 1 : 0), height));
            picture->fillColor(backdropColour);
            picture->setZValue(-1);
        } else {
            canvas.addRect(QRectF(0, 0, width, height), Qt::NoPen, backdropColour)->setZValue(-1);
        }
        publishSensorLists();
        texts.reset(new DispCustomTextBox(&canvas));
        dates.reset(new DispTimeBox(&canvas));
        pairs.reset(new DispSystemInfoBox(&canvas));
        pages = {texts->createEditWidget(), dates->createEditWidget(), pairs->createEditWidget()};
        for (int i = 0; i < kTexts; ++i) {
            texts->createNewItemBox();
            auto* text = qobject_cast<DispTextWidget*>(texts->entryAt(i).item.data());
            text->setPlainText(QStringLiteral("line %1 of text scrolling through its box").arg(i));
            text->setEffect(DispTextWidget::EffectScrollLeft);
            text->setPos(10, 10 + i * (height / 12));
            scrollers.append(text);
        }
        for (int i = 0; i < kDates; ++i) {
            dates->createNewItemBox();
            dates->typeList()->setCurrentIndex(i);
            dates->entryAt(i).item->setPos(width / 2, 10 + i * (height / 12));
        }
        for (int i = 0; i < kPairs; ++i) {
            pairs->createNewItemBox();
            pairs->kindList()->setCurrentIndex(i);
            const PanelEntry& pair = pairs->entryAt(i);
            const QPointF at((i % 4) * (width / 4), height / 2 + (i / 4) * (height / 12));
            pair.partner->setPos(at);
            pair.item->setPos(at + QPointF(qobject_cast<DispNumberWidget*>(pair.partner.data())->labelSize().width(), 0));
        }
        emit sensors.updateDisplayData();
        canvas.clearSelection();
    }
    ~FullCanvas()
    {
        qDeleteAll(pages);
        sensorBindingList.clear();
        sensorReadingList.clear();
    }

    std::unique_ptr<DispCustomTextBox> texts;
    std::unique_ptr<DispTimeBox> dates;
    std::unique_ptr<DispSystemInfoBox> pairs;
    QList<QWidget*> pages;
    QList<DispTextWidget*> scrollers;
};

void BM_TickFullPanels(benchmark::State& state)
{
    ensureApplication();
    FullCanvas full(int(state.range(0)), int(state.range(1)));
    if (!full.connected) {
        state.SkipWithError("the emulated panel did not connect");
        return;
    }
    for (auto _ : state) {
        for (DispTextWidget* text : full.scrollers)
            text->onEffectTimer();
        full.canvas.renderFrame();
        // The encoded blocks reach the serial port through the GUI thread's queue.
        QCoreApplication::processEvents();
    }
}

// range(2): 1 for the whole picture (the preview shows the frame), 0 for the short one.
// range(3): 1 to time the preview's repaint alone, the tick before it untimed.
void BM_TickAndPreview(benchmark::State& state)
{
    const bool repaintOnly = state.range(3) != 0;
    ensureApplication();
    const bool picture = state.range(2) != 0;
    FullCanvas full(int(state.range(0)), int(state.range(1)), picture ? Backdrop::Picture : Backdrop::PictureShort);
    if (!full.connected) {
        state.SkipWithError("the emulated panel did not connect");
        return;
    }
    // The size the main window gives the preview's viewport.
    DispSceneView view(&full.canvas);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(520, 548);
    view.setSceneAndFit(&full.canvas);
    view.show();
    full.canvas.renderFrame();
    QCoreApplication::processEvents();
    if (view.isShowingFrames() != picture) {
        state.SkipWithError("the preview did not take the expected path");
        return;
    }
    QImage shown(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (repaintOnly)
            state.PauseTiming();
        for (DispTextWidget* text : full.scrollers)
            text->onEffectTimer();
        full.canvas.renderFrame();
        if (repaintOnly)
            state.ResumeTiming();
        // Rendered rather than repainted: the view holds the window's repaint requests to
        // one per frame interval, and this loop runs far faster.
        view.viewport()->render(&shown);
        if (repaintOnly)
            state.PauseTiming();
        QCoreApplication::processEvents();
        if (repaintOnly)
            state.ResumeTiming();
    }
    state.SetLabel(QStringLiteral("%1%2")
                       .arg(view.isShowingFrames() ? "preview shows the frame" : "preview draws the items")
                       .arg(repaintOnly ? ", repaint alone" : "")
                       .toStdString());
}

// range(0): 1 when the readings change every pass (every value text is set again).
void BM_SensorPass(benchmark::State& state)
{
    ensureApplication();
    FullCanvas full(480, 480);
    if (!full.connected) {
        state.SkipWithError("the emulated panel did not connect");
        return;
    }
    const bool changing = state.range(0) != 0;
    int pass = 0;
    for (auto _ : state) {
        if (changing) {
            state.PauseTiming();
            sensorReadingList.publish(readingsOfPass(++pass));
            state.ResumeTiming();
        }
        emit full.sensors.updateDisplayData();
    }
    state.SetLabel(changing ? "readings change" : "readings stay");
}

void BM_BareLookupsBaseline(benchmark::State& state)
{
    ensureApplication();
    publishSensorLists();
    for (auto _ : state) {
        for (int kind = 0; kind < kPairs; ++kind) {
            const SensorValueLookup::Result result = SensorValueLookup::lookup(kind);
            benchmark::DoNotOptimize(result.value);
        }
    }
    sensorBindingList.clear();
    sensorReadingList.clear();
}

} // namespace

BENCHMARK(BM_TickFullPanels)->Args({480, 480})->Args({1920, 480})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickAndPreview)
    ->Args({480, 480, 0, 0})
    ->Args({480, 480, 1, 0})
    ->Args({480, 480, 0, 1})
    ->Args({480, 480, 1, 1})
    ->Args({1920, 480, 0, 0})
    ->Args({1920, 480, 1, 0})
    ->Args({1920, 480, 0, 1})
    ->Args({1920, 480, 1, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillAndCopyBaseline)->Args({480, 480})->Args({1920, 480})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SensorPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLookupsBaseline)->Unit(benchmark::kMicrosecond);
