// The decoder thread: the request handshake, pacing, the pending flag, stopping, and the
// public operations called while frames play.
#include "MediaFixtures.h"

#include "DebugLog.h"
#include "DispVideoDecoder.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace {

constexpr int kWaitMs = 60000;

// Takes each frame on this (the GUI) thread, as an image item does, and, while chaining,
// asks for the next one.
class FrameConsumer : public QObject
{
public:
    FrameConsumer(DispVideoDecoder* decoder, bool chain)
        : m_decoder(decoder)
        , chain(chain)
    {
        connect(decoder, &DispVideoDecoder::frameUpdated, this, &FrameConsumer::onFrame);
        clock.start();
    }

    void onFrame()
    {
        frames.append(m_decoder->currentFrame().toImage());
        arrivalsMs.append(clock.elapsed());
        if (chain)
            m_decoder->requestFrame();
    }

    QList<int> indices(const std::function<int(const QImage&)>& index) const
    {
        QList<int> seen;
        for (const QImage& frame : frames)
            seen.append(index(frame));
        return seen;
    }

    QList<QImage> frames;
    QList<qint64> arrivalsMs;
    QElapsedTimer clock;

private:
    DispVideoDecoder* m_decoder;

public:
    bool chain;
};

std::unique_ptr<DispVideoDecoder> startedDecoder()
{
    auto decoder = std::make_unique<DispVideoDecoder>();
    decoder->start();
    return decoder;
}

} // namespace

class DispVideoDecoderTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { DebugLog::startCapture(); }
    void cleanup() { DebugLog::stopCapture(); }

    void stillPictureOnceAndPendingClears()
    {
        auto decoder = startedDecoder();
        // Seen on the decoder thread as the frame is handed over: it is still pending then,
        // so a flag seen clear means the frame's hand-over is already queued. Connected
        // before the consumer, so it has run by the time the consumer's queued call can.
        std::atomic<int> pendingAtHandOver{-1};
        connect(decoder.get(), &DispVideoDecoder::frameUpdated, decoder.get(),
                [&] { pendingAtHandOver = decoder->isFramePending() ? 1 : 0; }, Qt::DirectConnection);
        FrameConsumer consumer(decoder.get(), false);
        decoder->setPath(mediaFixture(QStringLiteral("picture-100x60.png")), false);
        decoder->requestFrame();
        QVERIFY(decoder->isFramePending());
        QTRY_COMPARE_WITH_TIMEOUT(consumer.frames.size(), 1, kWaitMs);
        QCOMPARE(pendingAtHandOver.load(), 1);
        QCOMPARE(consumer.frames.first().size(), QSize(100, 60));
        // Nobody seeks here: the flag still clears once the request is answered.
        QTRY_VERIFY_WITH_TIMEOUT(!decoder->isFramePending(), kWaitMs);
        // A second request is answered with nothing.
        decoder->requestFrame();
        QTRY_VERIFY_WITH_TIMEOUT(!decoder->isFramePending(), kWaitMs);
        QCoreApplication::processEvents();
        QCOMPARE(consumer.frames.size(), 1);
    }

    void animationLoopsThroughTheThread()
    {
        auto decoder = startedDecoder();
        FrameConsumer consumer(decoder.get(), true);
        decoder->setPath(mediaFixture(QStringLiteral("three-frames.gif")), false);
        decoder->requestFrame();
        QTRY_VERIFY_WITH_TIMEOUT(consumer.frames.size() >= 7, kWaitMs);
        QCOMPARE(consumer.indices(colourFrameIndex).mid(0, 7), (QList<int>{0, 1, 2, 0, 1, 2, 0}));
    }

    // N frames take at least N - 1 intervals from the first request (each pause is cut to
    // whole milliseconds).
    void framesArePaced()
    {
        auto decoder = startedDecoder();
        FrameConsumer consumer(decoder.get(), true);
        decoder->setPath(mediaFixture(QStringLiteral("rate-30fps.mp4")), false);
        QCOMPARE(decoder->frameIntervalMs(), 1000.0 / 30.0);
        const qint64 firstRequestMs = consumer.clock.elapsed();
        decoder->requestFrame();
        QTRY_VERIFY_WITH_TIMEOUT(consumer.frames.size() >= 6, kWaitMs);
        consumer.chain = false;
        const qint64 spanMs = consumer.arrivalsMs.at(5) - firstRequestMs;
        QVERIFY2(spanMs >= 5 * 32, qPrintable(QString::number(spanMs)));
    }

    void chosenRateUntilTheNextOpen()
    {
        auto decoder = startedDecoder();
        const QString path = mediaFixture(QStringLiteral("rate-10fps.mp4"));
        decoder->setPath(path, false);
        QCOMPARE(decoder->frameIntervalMs(), 100.0);
        decoder->setFps(30);
        QCOMPARE(decoder->frameIntervalMs(), double(1000.0f / 30.0f));
        decoder->setFps(100);
        QCOMPARE(decoder->frameIntervalMs(), double(1000.0f / 60.0f));
        decoder->setFps(0);
        QCOMPARE(decoder->frameIntervalMs(), double(1000.0f / 60.0f));
        decoder->setPath(path, true);
        QCOMPARE(decoder->frameIntervalMs(), 100.0);
    }

    void samePathUnlessForced()
    {
        auto decoder = startedDecoder();
        FrameConsumer consumer(decoder.get(), false);
        const QString path = mediaFixture(QStringLiteral("indexed-25fps.mp4"));
        decoder->setPath(path, false);
        decoder->setFps(60);
        for (int i = 1; i <= 3; ++i) {
            decoder->requestFrame();
            QTRY_COMPARE_WITH_TIMEOUT(consumer.frames.size(), i, kWaitMs);
        }
        decoder->setPath(path, false);
        decoder->requestFrame();
        QTRY_COMPARE_WITH_TIMEOUT(consumer.frames.size(), 4, kWaitMs);
        decoder->setPath(path, true);
        decoder->requestFrame();
        QTRY_COMPARE_WITH_TIMEOUT(consumer.frames.size(), 5, kWaitMs);
        QCOMPARE(consumer.indices(lumaFrameIndex), (QList<int>{0, 1, 2, 3, 0}));
    }

    void frameInfoWhileOpenOnly()
    {
        DispVideoDecoder decoder;
        int width = -1;
        int height = -1;
        qint64 duration = -1;
        qint64 frames = -1;
        const QString missing = mediaFixture(QStringLiteral("missing.gif"));
        decoder.setPath(missing, false);
        QVERIFY(DebugLog::capturedContains(QStringLiteral("Can't open file: ") + missing));
        decoder.frameInfo(&width, &height, &duration, &frames);
        QCOMPARE(width, -1);
        QCOMPARE(height, -1);
        QCOMPARE(duration, qint64(-1));
        QCOMPARE(frames, qint64(-1));
        QCOMPARE(decoder.getFrameCount(2, 5), DispVideoDecoder::kNoFrameLimit);

        decoder.setPath(mediaFixture(QStringLiteral("indexed-25fps.mp4")), false);
        decoder.frameInfo(&width, &height, &duration, &frames);
        QCOMPARE(QSize(width, height), QSize(32, 32));
        QCOMPARE(frames, qint64(100));
        QCOMPARE(duration, qint64(4));
        QCOMPARE(decoder.getFrameCount(2, 5), 75);
        QCOMPARE(decoder.getFrameCount(3, 3), 1);
    }

    // With a pause of over a quarter of an hour between frames, a stop does not wait for
    // the pause to end: it ends within the tests' usual wait, however busy the machine.
    void stopCutsThePauseShort()
    {
        auto decoder = startedDecoder();
        FrameConsumer consumer(decoder.get(), false);
        decoder->setPath(mediaFixture(QStringLiteral("three-frames.gif")), false);
        decoder->setFps(0.001f);
        decoder->requestFrame();
        QTRY_COMPARE_WITH_TIMEOUT(consumer.frames.size(), 1, kWaitMs);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(decoder->shutDown());
        QVERIFY2(clock.elapsed() < kWaitMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(decoder->isFinished());
        QVERIFY(DebugLog::capturedContains(QStringLiteral("close thread, DispVideoDecoder::run")));
        QVERIFY(decoder->shutDown());
    }

    // The owner forgets to stop it: destroying the decoder stops and joins the thread.
    void destroyedWhilePlaying()
    {
        auto decoder = startedDecoder();
        FrameConsumer consumer(decoder.get(), true);
        decoder->setPath(mediaFixture(QStringLiteral("indexed-25fps.mp4")), false);
        decoder->setFps(60);
        decoder->requestFrame();
        QTRY_VERIFY_WITH_TIMEOUT(consumer.frames.size() >= 2, kWaitMs);
        decoder.reset();
        QVERIFY(DebugLog::capturedContains(QStringLiteral("DispVideoDecoder::~DispVideoDecoder")));
    }

    // The public operations while frames play; run under ThreadSanitizer too.
    void operationsWhilePlaying()
    {
        auto decoder = startedDecoder();
        FrameConsumer consumer(decoder.get(), true);
        const QString path = mediaFixture(QStringLiteral("indexed-25fps.mp4"));
        decoder->setPath(path, false);
        decoder->setFps(60);
        decoder->requestFrame();
        for (int round = 0; round < 40; ++round) {
            const int before = consumer.frames.size();
            QTRY_VERIFY_WITH_TIMEOUT(consumer.frames.size() > before, kWaitMs);
            switch (round % 6) {
            case 0:
                decoder->setFps(round % 12 ? 60.0f : 50.0f);
                break;
            case 1:
                decoder->seekTo(round % 3);
                break;
            case 2:
                QVERIFY(decoder->getFrameCount(0, 3) == 75);
                break;
            case 3: {
                int width = 0;
                int height = 0;
                decoder->frameInfo(&width, &height, nullptr, nullptr);
                QCOMPARE(width, 32);
                break;
            }
            case 4:
                decoder->close();
                decoder->reSetPath(path);
                break;
            case 5:
                decoder->stop();
                decoder->reSetPath(path);
                break;
            }
            decoder->setFps(60);
        }
        QVERIFY(decoder->shutDown());
        QVERIFY(!DebugLog::capturedContains(QStringLiteral("failed to send packet")));
    }
};

QTEST_MAIN(DispVideoDecoderTest)
#include "DispVideoDecoderTest.moc"
