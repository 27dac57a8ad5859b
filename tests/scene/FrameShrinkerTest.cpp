#include "FrameShrinker.h"

#include <QPainter>
#include <QtTest>

#include <algorithm>

namespace {

const QColor kCover(20, 90, 160);
// How much brighter than the cover a one-pixel white line leaves at least one pixel of each
// column (or row) it crosses. A bilinear pass alone leaves whole stretches at 0.
constexpr int kLeastLineContrast = 8;

// The cover with a one-pixel white line from one side to the other, aliased as the tick
// draws: shallow (crossing every column) or steep (crossing every row).
QImage lineFrame(const QSize& size, QImage::Format format, bool steep)
{
    QImage frame(size, format);
    frame.fill(kCover);
    QPainter painter(&frame);
    painter.setPen(QPen(Qt::white, 1));
    if (steep)
        painter.drawLine(QPointF(size.width() * 0.3, 0), QPointF(size.width() * 0.6, size.height() - 1));
    else
        painter.drawLine(QPointF(0, size.height() * 0.3), QPointF(size.width() - 1, size.height() * 0.6));
    return frame;
}

// The least, over every column (or row), of the brightest pixel's excess over the cover.
int weakestLine(const QImage& shown, bool steep)
{
    const int lines = steep ? shown.height() : shown.width();
    const int across = steep ? shown.width() : shown.height();
    const int cover = qGray(kCover.rgb());
    int weakest = 255;
    for (int line = 1; line < lines - 1; ++line) {
        int brightest = 0;
        for (int i = 0; i < across; ++i)
            brightest = std::max(brightest, qGray(steep ? shown.pixel(i, line) : shown.pixel(line, i)) - cover);
        weakest = std::min(weakest, brightest);
    }
    return weakest;
}

// Pixels that differ from their neighbours at random, the same at every run: any pixel a
// shrink leaves out, or any block it averages off the grid, shows in the result.
QImage noiseFrame(const QSize& size)
{
    QImage frame(size, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            line[x] = 0xff000000u | (state >> 8);
        }
    }
    return frame;
}

// Exact 2x2 averages, halving after halving while a bilinear pass would skip pixels, then
// Qt's bilinear pass to the target.
QImage averagedByHand(QImage frame, const QSize& target)
{
    while (target.width() * 3 < frame.width() * 2 || target.height() * 3 < frame.height() * 2) {
        QImage half(frame.size() / 2, frame.format());
        for (int y = 0; y < half.height(); ++y) {
            for (int x = 0; x < half.width(); ++x) {
                const QRgb quad[4] = {frame.pixel(2 * x, 2 * y), frame.pixel(2 * x + 1, 2 * y),
                                      frame.pixel(2 * x, 2 * y + 1), frame.pixel(2 * x + 1, 2 * y + 1)};
                int sum[3] = {2, 2, 2};
                for (const QRgb pixel : quad) {
                    sum[0] += qRed(pixel);
                    sum[1] += qGreen(pixel);
                    sum[2] += qBlue(pixel);
                }
                half.setPixel(x, y, qRgb(sum[0] / 4, sum[1] / 4, sum[2] / 4));
            }
        }
        frame = half;
    }
    QImage shown(target, frame.format());
    QPainter painter(&shown);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(shown.rect()), frame);
    return shown;
}

} // namespace

class FrameShrinkerTest : public QObject
{
    Q_OBJECT

private slots:
    // A one-pixel line stays whole at any shrink, and colours away from it stay as they
    // were, whichever way the frame is shrunk.
    void keepsThinLinesWhole_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("wide panel in the main window") << QSize(1920, 480) << QSize(516, 129) << QImage::Format_RGB32;
        QTest::newRow("just below half") << QSize(400, 400) << QSize(196, 196) << QImage::Format_RGB32;
        QTest::newRow("an eighth") << QSize(1920, 480) << QSize(240, 60) << QImage::Format_RGB32;
        QTest::newRow("wider than tall at different scales") << QSize(800, 400) << QSize(150, 190) << QImage::Format_RGB32;
        QTest::newRow("odd size after a halving") << QSize(462, 1920) << QSize(100, 416) << QImage::Format_RGB32;
        QTest::newRow("premultiplied") << QSize(1920, 480) << QSize(516, 129)
                                       << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("three bytes a pixel") << QSize(600, 300) << QSize(200, 100) << QImage::Format_RGB888;
    }

    void keepsThinLinesWhole()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, target);
        QFETCH(QImage::Format, format);
        // One shrinker for both frames: the second reuses what the first left.
        FrameShrinker shrinker;
        for (const bool steep : {false, true}) {
            const QImage shown = shrinker.shrink(lineFrame(source, format, steep), target);
            QCOMPARE(shown.size(), target);
            const int weakest = weakestLine(shown, steep);
            QVERIFY2(weakest >= kLeastLineContrast,
                     qPrintable(QStringLiteral("line faded to %1 (%2)").arg(weakest).arg(steep ? "steep" : "shallow")));
            const QColor corner = shown.pixelColor(0, steep ? 0 : target.height() - 1);
            QVERIFY2(std::abs(corner.red() - kCover.red()) <= 1 && std::abs(corner.green() - kCover.green()) <= 1
                         && std::abs(corner.blue() - kCover.blue()) <= 1,
                     qPrintable(corner.name()));
        }
    }

    // Every pixel weighs alike: the shrunk frame is the exact 2x2 averages of the frame,
    // of those averages in turn, and so on, up to the rounding of each average.
    void averagesEveryPixelAlike_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("target");
        QTest::newRow("a half, then bilinear") << QSize(400, 400) << QSize(196, 196);
        QTest::newRow("a quarter, then bilinear") << QSize(1920, 480) << QSize(516, 129);
        QTest::newRow("an eighth") << QSize(1920, 480) << QSize(240, 60);
        QTest::newRow("a quarter, then a half at an odd size") << QSize(1928, 488) << QSize(200, 50);
    }

    void averagesEveryPixelAlike()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, target);
        const QImage frame = noiseFrame(source);
        const QImage expected = averagedByHand(frame, target);
        FrameShrinker shrinker;
        const QImage shown = shrinker.shrink(frame, target);
        QCOMPARE(shown.size(), target);
        int worst = 0;
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        }
        // Each average may round a unit the other way; a pixel left out or a block off the
        // grid moves noise by far more.
        QVERIFY2(worst <= 3, qPrintable(QStringLiteral("off by %1").arg(worst)));
    }

    void emptyInputsGiveNothing()
    {
        FrameShrinker shrinker;
        QVERIFY(shrinker.shrink(QImage(), QSize(10, 10)).isNull());
        QVERIFY(shrinker.shrink(lineFrame(QSize(40, 40), QImage::Format_RGB32, false), QSize(0, 10)).isNull());
    }
};

QTEST_MAIN(FrameShrinkerTest)
#include "FrameShrinkerTest.moc"
