// The clipping dialog's preview of one decoded frame: a 1920 x 1080 frame for an 800 x 480
// panel (previewed at 1536 x 864), turned by 0 and by a quarter turn, smoothly scaled and
// shown in the picture label, beside the bare QImage::scaled of the same frame to the same
// size. The preview must keep well inside the 33 ms of a frame while a video plays.
#include "../BenchApplication.h"
#include "DispClippingWidget.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QSize kFrame(1920, 1080);
const QSize kPanel(800, 480);
const QSize kPreview(1536, 864);

QImage frame()
{
    QImage picture(kFrame, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, kFrame.width(), kFrame.height());
    gradient.setColorAt(0, QColor(200, 30, 40));
    gradient.setColorAt(1, QColor(20, 60, 220));
    painter.fillRect(picture.rect(), gradient);
    for (int x = 0; x < kFrame.width(); x += 40)
        painter.fillRect(x, 0, 8, kFrame.height(), QColor(240, 240, 240, 120));
    return picture;
}

void BM_ClippingPreviewFrame(benchmark::State& state)
{
    ensureBenchApplication("bench_editor_clipping_preview");
    const int rotation = int(state.range(0));
    const QImage picture = frame();
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("frame.png"));
    picture.save(source);
    DispClippingWidget dialog(nullptr, QString(), kPanel.width(), kPanel.height());
    dialog.setSource(0, nullptr, source, folder.filePath(QStringLiteral("bg_frame.png")), kPanel.width(),
                     kPanel.height());
    if (dialog.previewSize() != kPreview) {
        state.SkipWithError("unexpected preview size");
        return;
    }
    for (int turn = 0; turn < rotation; ++turn)
        dialog.rotatePreview();
    for (auto _ : state)
        dialog.showFrame(picture);
}
BENCHMARK(BM_ClippingPreviewFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareQImageScaled(benchmark::State& state)
{
    ensureBenchApplication("bench_editor_clipping_preview");
    const QImage picture = frame();
    for (auto _ : state) {
        QImage scaled = picture.scaled(kPreview, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(scaled.constBits());
    }
}
BENCHMARK(BM_BareQImageScaled)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
