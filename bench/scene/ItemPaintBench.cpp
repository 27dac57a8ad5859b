// What the frame tick spends on its two commonest kinds of item, each drawn into a frame
// the way the tick draws the canvas, beside the least that drawing can cost.
// - A picture item the canvas's size showing a new frame at every tick, as a video
//   background does; the same picture in a plain proxied label (how the item drew it
//   before it copied its picture itself); the baseline copies the picture into the frame.
// - Twenty sensor labels over a colour, drawn from the pictures they keep in the frame's
//   pixels (as the items do), from pictures kept at whole item pixels, and anew at every
//   tick; the baseline draws twenty pictures of the labels' size.
#include "../BenchApplication.h"
#include "DispImageWidget.h"
#include "DispLabelWidget.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kLabels = 20;

void ensureApplication()
{
    ensureBenchApplication("bench_scene_item_paint");
}

// Two frames of a moving picture, shown in turn.
struct MovingPicture
{
    explicit MovingPicture(QSize size)
    {
        for (int i = 0; i < 2; ++i) {
            QImage frame(size, QImage::Format_RGB32);
            for (int y = 0; y < size.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
                for (int x = 0; x < size.width(); ++x)
                    line[x] = qRgb((x + i * 40) & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
            }
            frames.append(frame);
        }
    }
    QPixmap next() { return QPixmap::fromImage(frames[int(++shown % 2)]); }

    QVector<QImage> frames;
    qint64 shown = 0;
};

void renderInto(QGraphicsScene& scene, QImage& frame)
{
    QPainter painter(&frame);
    scene.render(&painter, QRectF(frame.rect()), scene.sceneRect(), Qt::KeepAspectRatio);
}

// range(0), range(1): the size.
void BM_PictureItem(benchmark::State& state)
{
    ensureApplication();
    const QSize size(int(state.range(0)), int(state.range(1)));
    QGraphicsScene scene(0, 0, size.width(), size.height());
    auto* item = new DispImageWidget(nullptr, QStringLiteral("_background"));
    scene.addItem(item);
    item->setGeometryRect(QRectF(QPointF(0, 0), size));
    item->stopDecoder();
    auto* label = qobject_cast<QLabel*>(item->proxy()->widget());
    MovingPicture picture(size);
    QImage frame(size, QImage::Format_RGB32);
    for (auto _ : state) {
        label->setPixmap(picture.next());
        renderInto(scene, frame);
    }
}

void BM_PictureThroughLabel(benchmark::State& state)
{
    ensureApplication();
    const QSize size(int(state.range(0)), int(state.range(1)));
    QGraphicsScene scene(0, 0, size.width(), size.height());
    auto* holder = new QGraphicsWidget();
    scene.addItem(holder);
    auto* proxy = new QGraphicsProxyWidget(holder);
    auto* label = new QLabel();
    label->setScaledContents(true);
    label->setMargin(0);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setFixedSize(size);
    proxy->setWidget(label);
    MovingPicture picture(size);
    QImage frame(size, QImage::Format_RGB32);
    for (auto _ : state) {
        label->setPixmap(picture.next());
        renderInto(scene, frame);
    }
}

void BM_PictureCopyBaseline(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    MovingPicture picture(size);
    QImage frame(size, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&frame);
        painter.drawPixmap(0, 0, picture.next());
    }
}

enum class LabelCache { FramePixels = 0, ItemPixels = 1, None = 2 };

// range(0): the LabelCache.
void BM_SensorLabels(benchmark::State& state)
{
    ensureApplication();
    const auto cache = LabelCache(state.range(0));
    QGraphicsScene scene(0, 0, 480, 480);
    scene.addRect(scene.sceneRect(), Qt::NoPen, QColor(24, 40, 72))->setZValue(-1);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(18);
    for (int i = 0; i < kLabels; ++i) {
        auto* label = new DispLabelWidget();
        scene.addItem(label);
        label->setFont(font);
        label->setColor(QColor(240, 240, 240));
        label->setText(QStringLiteral("%1.5 °C").arg(40 + i));
        label->setPos((i % 4) * 120 + 5, (i / 4) * 90 + 5);
        if (cache == LabelCache::ItemPixels)
            label->proxy()->setCacheMode(QGraphicsItem::ItemCoordinateCache);
        else if (cache == LabelCache::None)
            label->proxy()->setCacheMode(QGraphicsItem::NoCache);
    }
    QImage frame(480, 480, QImage::Format_RGB32);
    for (auto _ : state)
        renderInto(scene, frame);
    const char* labels[] = {"kept in frame pixels", "kept in item pixels", "drawn every tick"};
    state.SetLabel(labels[state.range(0)]);
}

void BM_SensorLabelsBaseline(benchmark::State& state)
{
    DispLabelWidget sample;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(18);
    sample.setFont(font);
    sample.setText(QStringLiteral("40.5 °C"));
    QImage picture(sample.labelSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(240, 240, 240, 128));
    QImage frame(480, 480, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&frame);
        painter.fillRect(frame.rect(), QColor(24, 40, 72));
        for (int i = 0; i < kLabels; ++i)
            painter.drawImage(QPoint((i % 4) * 120 + 5, (i / 4) * 90 + 5), picture);
    }
}

} // namespace

BENCHMARK(BM_PictureItem)->Args({480, 480})->Args({1920, 480})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PictureThroughLabel)->Args({480, 480})->Args({1920, 480})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PictureCopyBaseline)->Args({480, 480})->Args({1920, 480})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SensorLabels)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SensorLabelsBaseline)->Unit(benchmark::kMicrosecond);
