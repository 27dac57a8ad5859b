// The frame hand-off between the frame tick and a transport thread: what it drops when
// full, and how many spent frames it keeps for the tick to paint into again.
#include "FrameQueue.h"

#include <QtTest>

namespace {

QImage frameOf(const QSize& size, int number)
{
    QImage frame(size, QImage::Format_ARGB32);
    frame.fill(QColor::fromRgb(QRgb(0xff000000u | unsigned(number))));
    return frame;
}

int numberOf(const QImage& frame)
{
    return int(frame.pixel(0, 0) & 0xffffffu);
}

} // namespace

class FrameQueueTest : public QObject
{
    Q_OBJECT
private slots:
    void fullQueueDropsTheOldestFrame();
    void spentFramesAreBoundedAndOfTheAskedSize();
};

void FrameQueueTest::fullQueueDropsTheOldestFrame()
{
    FrameQueue queue(3);
    const QSize size(8, 8);
    int dropped = 0;
    for (int i = 1; i <= 10; ++i)
        dropped += queue.push(frameOf(size, i));
    QCOMPARE(dropped, 7);
    QCOMPARE(queue.droppedCount(), qint64(7));
    QCOMPARE(queue.size(), 3);
    QCOMPARE(queue.highWaterMark(), 3);
    QList<int> left;
    QImage frame;
    while (queue.waitPop(frame, QDeadlineTimer(0)))
        left << numberOf(frame);
    QCOMPARE(left, (QList<int>{8, 9, 10}));
}

void FrameQueueTest::spentFramesAreBoundedAndOfTheAskedSize()
{
    FrameQueue queue(3);
    const QSize size(8, 8);
    // Frames dropped to make room and frames the transport is done with both come back,
    // but never more than the queue holds plus the one being encoded.
    for (int i = 1; i <= 10; ++i)
        queue.push(frameOf(size, i));
    for (int i = 11; i <= 20; ++i)
        queue.recycle(frameOf(size, i));
    int spent = 0;
    for (QImage frame = queue.takeRecycled(size); !frame.isNull(); frame = queue.takeRecycled(size)) {
        QVERIFY(frame.isDetached());
        ++spent;
    }
    QCOMPARE(spent, queue.capacity() + 1);

    // A frame from before a resize is let go on the way to one of the size asked for.
    queue.recycle(frameOf(QSize(4, 4), 1));
    queue.recycle(frameOf(size, 2));
    const QImage taken = queue.takeRecycled(size);
    QCOMPARE(taken.size(), size);
    QCOMPARE(numberOf(taken), 2);
    QVERIFY(queue.takeRecycled(size).isNull());
}

QTEST_GUILESS_MAIN(FrameQueueTest)
#include "FrameQueueTest.moc"
