// Smooth scale and quarter turn in one pass: the same pixels as QImage::scaled followed by
// Qt's own turn, for the sizes and formats scaled here and for those left to Qt; a picture
// written over only while nothing else shares it; many at once from the pool's threads.
#include "TurnedScale.h"

#include <QRandomGenerator>
#include <QThreadPool>
#include <QTransform>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <vector>

namespace {

// Random bytes, alpha included: an RGB32 picture may carry anything in its top byte.
QImage noise(const QSize& size, QImage::Format format, quint32 seed)
{
    QImage picture(size, format == QImage::Format_RGB32 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = random.generate();
    }
    return picture.format() == format ? picture : picture.convertToFormat(format);
}

QImage expected(const QImage& frame, const QSize& scaledSize, int quarterTurns)
{
    const QImage scaled = frame.scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled.transformed(QTransform().rotate(90.0 * (((quarterTurns % 4) + 4) % 4)), Qt::FastTransformation);
}

// Byte for byte: QImage's own comparison skips the top byte of RGB32 pixels, which Qt's
// scale sets to 0xff.
bool sameBytes(const QImage& got, const QImage& want)
{
    if (got.format() != want.format() || got.size() != want.size())
        return false;
    const size_t lineBytes = size_t(want.width()) * size_t(want.depth() / 8);
    for (int y = 0; y < want.height(); ++y)
        if (memcmp(got.constScanLine(y), want.constScanLine(y), lineBytes) != 0)
            return false;
    return true;
}

std::vector<TurnedScale::Kernel> kernels()
{
    std::vector<TurnedScale::Kernel> available;
    for (auto kernel : {TurnedScale::Kernel::Portable, TurnedScale::Kernel::Sse41, TurnedScale::Kernel::Avx2})
        if (TurnedScale::kernelAvailable(kernel))
            available.push_back(kernel);
    return available;
}

} // namespace

class TurnedScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void samePixelsAsQt_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("scaled");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("full HD frame to the preview") << QSize(1920, 1080) << QSize(1536, 864) << QImage::Format_RGB32;
        QTest::newRow("odd sizes, premultiplied") << QSize(641, 357) << QSize(333, 201)
                                                  << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("many source pixels a scaled pixel") << QSize(1000, 700) << QSize(37, 23) << QImage::Format_RGB32;
        QTest::newRow("shrinks by one pixel") << QSize(65, 33) << QSize(64, 32) << QImage::Format_RGB32;
        QTest::newRow("strips and blocks cut at the edges") << QSize(203, 77) << QSize(101, 19)
                                                            << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("one column") << QSize(300, 200) << QSize(1, 150) << QImage::Format_RGB32;
        QTest::newRow("one row") << QSize(300, 200) << QSize(150, 1) << QImage::Format_RGB32;
        QTest::newRow("one pixel") << QSize(3, 2) << QSize(1, 1) << QImage::Format_ARGB32_Premultiplied;
        // Left to Qt: a shrink too steep to keep the row sums, a side that keeps or grows its
        // size, formats Qt converts first.
        QTest::newRow("steep shrink of a tall frame") << QSize(1200, 2400) << QSize(1100, 8) << QImage::Format_RGB32;
        QTest::newRow("same width") << QSize(300, 200) << QSize(300, 100) << QImage::Format_RGB32;
        QTest::newRow("grows") << QSize(100, 50) << QSize(180, 90) << QImage::Format_RGB32;
        QTest::newRow("no width (Qt makes it one)") << QSize(20, 10) << QSize(0, 5) << QImage::Format_RGB32;
        QTest::newRow("same size") << QSize(64, 48) << QSize(64, 48) << QImage::Format_RGB32;
        QTest::newRow("straight alpha") << QSize(320, 240) << QSize(200, 150) << QImage::Format_ARGB32;
        QTest::newRow("24-bit") << QSize(320, 240) << QSize(200, 150) << QImage::Format_RGB888;
    }
    void samePixelsAsQt()
    {
        QFETCH(QSize, frame);
        QFETCH(QSize, scaled);
        QFETCH(QImage::Format, format);
        const QImage picture = noise(frame, format, quint32(frame.width() * 7919 + scaled.width()));
        for (int turns = -1; turns <= 5; ++turns) {
            const QImage want = expected(picture, scaled, turns);
            for (TurnedScale::Kernel kernel : kernels()) {
                const QImage got = TurnedScale::picture(picture, scaled, turns, kernel);
                QCOMPARE(got.format(), want.format());
                QCOMPARE(got.size(), want.size());
                QVERIFY2(sameBytes(got, want),
                         qPrintable(QStringLiteral("%1 quarter turns, kernel %2").arg(turns).arg(int(kernel))));
            }
        }
    }

    // A frame that is a view of a larger picture (bytes per line past its width) scales
    // as a copy of it does.
    void viewsIntoLargerPictures()
    {
        const QImage whole = noise(QSize(500, 300), QImage::Format_RGB32, 5);
        const QImage view(whole.constBits() + 4 * 37, 400, 300, whole.bytesPerLine(), QImage::Format_RGB32);
        for (int turns = 0; turns < 4; ++turns)
            QVERIFY(TurnedScale::picture(view, QSize(250, 170), turns) == expected(view.copy(), QSize(250, 170), turns));
    }

    // The playing preview hands the same picture in again: its memory is reused while
    // nothing else holds it, and a picture something still shares (a pixmap on screen)
    // keeps its pixels.
    void writesOverOnlyWhatNothingShares()
    {
        const QSize scaled(300, 170);
        const QImage first = noise(QSize(640, 360), QImage::Format_RGB32, 1);
        const QImage second = noise(QSize(640, 360), QImage::Format_RGB32, 2);
        const QImage third = noise(QSize(640, 360), QImage::Format_RGB32, 3);
        for (int turns = 0; turns < 4; ++turns) {
            QImage into;
            TurnedScale::pictureInto(first, scaled, turns, into);
            const uchar* memory = into.constBits();
            TurnedScale::pictureInto(second, scaled, turns, into);
            QCOMPARE(into.constBits(), memory);
            QVERIFY(into == expected(second, scaled, turns));

            const QImage shown = into;
            TurnedScale::pictureInto(third, scaled, turns, into);
            QVERIFY(into == expected(third, scaled, turns));
            QVERIFY(shown == expected(second, scaled, turns));

            // A picture of another size or format is replaced, not written into.
            QImage other(7, 5, QImage::Format_ARGB32);
            TurnedScale::pictureInto(third, scaled, turns, other);
            QVERIFY(other == expected(third, scaled, turns));
        }
    }

    // More pictures at once than the pool has threads, each from one of its threads: every
    // caller does its own rows when no helper comes, and none sees another's working memory.
    void manyAtOnceFromThePool()
    {
        const int previousMax = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->setMaxThreadCount(2);
        const QSize scaled(417, 233);
        // Qt's own scale is left out of the pool's threads: it waits for helpers there.
        QVector<QImage> frames;
        QVector<QImage> wanted;
        for (int task = 0; task < 6; ++task) {
            frames.append(noise(QSize(800, 450), QImage::Format_RGB32, quint32(100 + task)));
            wanted.append(expected(frames.last(), scaled, task));
        }
        std::atomic<int> wrong{0};
        for (int task = 0; task < 6; ++task) {
            QThreadPool::globalInstance()->start([&, task]() {
                if (!(TurnedScale::picture(frames[task], scaled, task) == wanted[task]))
                    ++wrong;
            });
        }
        const bool done = QThreadPool::globalInstance()->waitForDone(120000);
        QThreadPool::globalInstance()->setMaxThreadCount(previousMax);
        QVERIFY(done);
        QCOMPARE(wrong.load(), 0);
    }

    void nothingToScale()
    {
        QVERIFY(TurnedScale::picture(QImage(), QSize(10, 10), 1).isNull());
    }
};

QTEST_GUILESS_MAIN(TurnedScaleTest)
#include "TurnedScaleTest.moc"
