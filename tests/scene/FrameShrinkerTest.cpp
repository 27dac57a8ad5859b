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

    void emptyInputsGiveNothing()
    {
        FrameShrinker shrinker;
        QVERIFY(shrinker.shrink(QImage(), QSize(10, 10)).isNull());
        QVERIFY(shrinker.shrink(lineFrame(QSize(40, 40), QImage::Format_RGB32, false), QSize(0, 10)).isNull());
    }
};

QTEST_MAIN(FrameShrinkerTest)
#include "FrameShrinkerTest.moc"
