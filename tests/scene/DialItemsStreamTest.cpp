// The dropped dial items on a canvas that streams to an emulated serial panel: what the
// panel decodes is what the canvas drew with the items, and the clock's second hand moves
// from one second to the next on the panel.
#include "CanvasDrop.h"
#include "ClockOverride.h"
#include "DispScene.h"
#include "PanelStreamRig.h"
#include "TestPattern.h"

#include <QGraphicsRectItem>
#include <QtTest>

#include <algorithm>
#include <deque>

namespace {

constexpr quint16 kProduct1Vendor = 0x7a11;
constexpr quint16 kProduct1Id = 0x0001;
constexpr int kWaitMs = 60000;
const QColor kGround(40, 44, 52);

// Pixels of the region that changed clearly between two pictures (coding noise aside).
int changedPixels(const QImage& a, const QImage& b, const QRect& region)
{
    int changed = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 90)
                ++changed;
        }
    }
    return changed;
}

} // namespace

class DialItemsStreamTest : public QObject
{
    Q_OBJECT

private slots:
    void droppedItemsReachThePanelAndTheClockRuns()
    {
        ClockOverride clock(QDateTime(QDate(2024, 3, 4), QTime(10, 0, 2, 500)), ClockOverride::Running);
        PanelStreamRig rig(kProduct1Vendor, kProduct1Id, QSize(480, 480));
        DispScene& canvas = *rig.canvas;
        QVERIFY2(rig.connect(), qPrintable(rig.emulator->error()));
        QTRY_VERIFY_WITH_TIMEOUT(canvas.isFrameTickRunning(), kWaitMs);
        canvas.addRect(QRectF(0, 0, 480, 480), Qt::NoPen, kGround)->setZValue(-1);
        dropEntry(canvas, QStringLiteral("Clock"), QPointF(4, 4));
        dropEntry(canvas, QStringLiteral("Gauge"), QPointF(10, 10));
        dropEntry(canvas, QStringLiteral("Chart"), QPointF(260, 360));
        canvas.clearSelection();

        QTRY_VERIFY_WITH_TIMEOUT(rig.decoded() >= 5, kWaitMs);
        const int startCount = rig.decoded();
        QTRY_VERIFY_WITH_TIMEOUT(rig.decoded() >= startCount + 20, kWaitMs);

        // Each decoded frame is one the canvas drew with its items, not the bare canvas.
        QImage bare(480, 480, QImage::Format_RGB32);
        bare.fill(kGround);
        const std::deque<DecodedFrame> shown = rig.emulator->recentFrames();
        QVERIFY(shown.size() >= 3);
        for (const DecodedFrame& frame : shown) {
            double best = 0.0;
            for (const QImage& drawn : rig.sent)
                best = std::max(best, TestPattern::psnr(frame.image, drawn));
            const double toBare = TestPattern::psnr(frame.image, bare);
            QVERIFY2(best > toBare + 10.0,
                     qPrintable(QStringLiteral("frame %1: %2 dB sent, %3 dB bare").arg(frame.index).arg(best).arg(toBare)));
        }

        // A second later the second hand stands elsewhere: the upper right of the dial,
        // clear of the gauge, the chart and the other hands.
        const QRect upperRight(270, 30, 190, 200);
        // On a busy machine the port's buffers may hold frames drawn seconds ago, so no
        // count of frames tells when a later one arrives: wait for the hand to show.
        const QImage before = rig.latest();
        const QTime then = ItemClock::now().time();
        QTRY_VERIFY_WITH_TIMEOUT(ItemClock::now().time() >= then.addMSecs(1200), kWaitMs);
        QTRY_VERIFY2_WITH_TIMEOUT(changedPixels(before, rig.latest(), upperRight) > 20,
                                  qPrintable(QString::number(changedPixels(before, rig.latest(), upperRight))),
                                  kWaitMs);
        QVERIFY2(rig.emulator->violations().isEmpty(), qPrintable(rig.emulator->violations().join('\n')));
    }
};

QTEST_MAIN(DialItemsStreamTest)
#include "DialItemsStreamTest.moc"
