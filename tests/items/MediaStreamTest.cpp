// The decoding rules without the thread: frame rates, loops, limits, seeks and sizes.
#include "MediaFixtures.h"

#include "DebugLog.h"
#include "MediaFile.h"
#include "MediaRate.h"
#include "MediaStream.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <mutex>

extern "C" {
#include <libavutil/log.h>
}

Q_DECLARE_METATYPE(AVRational)

inline uint qHash(const QSize& size, uint seed = 0)
{
    // Lets sizeChangeInStream keep sizes in a QSet. Equal sizes make equal pairs and therefore
    // equal hashes.
    return qHash(qMakePair(size.width(), size.height()), seed);
}

namespace {

// How a fixture's frames tell their index.
enum class Indexer { Colour, Luma };

// A colour picture that is none of the three yields -1, which matches no expected index.
int frameIndex(Indexer indexer, const QImage& picture)
{
    return indexer == Indexer::Colour ? colourFrameIndex(picture) : lumaFrameIndex(picture);
}

// Stops at the first step that brings no new frame, so the list can be shorter than count. Callers
// compare its length or its whole content, and an early stop fails there.
QList<int> playIndices(MediaStream& stream, int count, Indexer index)
{
    QList<int> seen;
    QImage picture;
    for (int i = 0; i < count; ++i) {
        if (stream.next(picture, 0) != MediaStream::Step::Frame)
            break;
        seen.append(frameIndex(index, picture));
    }
    return seen;
}

// The lines FFmpeg logs while it lives; one at a time, as FFmpeg's log callback is global.
class FfmpegLogLines
{
public:
    // The callback is a plain C function without an object, so the lines live in static storage
    // and outlast an instance. They are cleared before the callback is installed, so no line of
    // the new capture is lost.
    FfmpegLogLines()
    {
        sLines().clear();
        av_log_set_callback(&FfmpegLogLines::keep);
    }
    ~FfmpegLogLines() { av_log_set_callback(av_log_default_callback); }

    // av_dump_format's first line names the file: "Input #0, <formats>, from '<path>':".
    int descriptionsOf(const QString& path) const
    {
        std::lock_guard<std::mutex> lock(sMutex());
        // The quotes are part of the search text, so a path does not match a longer one that
        // merely begins or ends with it.
        const QString named = QStringLiteral("from '%1'").arg(path);
        return int(std::count_if(sLines().begin(), sLines().end(),
                                 [&](const QString& line) { return line.contains(named); }));
    }

private:
    // FFmpeg may log from its own worker threads, hence the lock around the shared list. The line
    // is formatted before the lock is taken, which keeps the locked part short.
    static void keep(void*, int level, const char* format, va_list args)
    {
        // FFmpeg hands a custom callback messages of all levels; filtering by the set level is
        // left to the callback.
        if (level > av_log_get_level())
            return;
        char line[4096];
        // vsnprintf cuts a line longer than the buffer and still ends it with a null, so an
        // overlong message is shortened, not overrun.
        std::vsnprintf(line, sizeof line, format, args);
        std::lock_guard<std::mutex> lock(sMutex());
        sLines() << QString::fromUtf8(line);
    }
    static std::mutex& sMutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static QStringList& sLines()
    {
        static QStringList lines;
        return lines;
    }
};

} // namespace

Q_DECLARE_METATYPE(Indexer)

class MediaStreamTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each row of a data-driven test, so a row's log
    // checks work on a capture started for that row.
    void init() { DebugLog::startCapture(); }
    void cleanup() { DebugLog::stopCapture(); }

    // The interval is 1000 / fps. File rates are capped at 40, so 60 fps gives 1000 / 40 = 25 ms.
    // An unusable real rate falls back to the average, as 17/4 gives 4000 / 17 ms, about 235, and
    // with neither usable 25 fps is taken, which is 40 ms.
    void fileIntervals_data()
    {
        QTest::addColumn<AVRational>("real");
        QTest::addColumn<AVRational>("average");
        QTest::addColumn<double>("intervalMs");
        QTest::newRow("10 fps") << AVRational{10, 1} << AVRational{10, 1} << 100.0;
        QTest::newRow("30 fps") << AVRational{30, 1} << AVRational{30, 1} << 1000.0 / 30.0;
        QTest::newRow("25 fps") << AVRational{25, 1} << AVRational{0, 0} << 40.0;
        QTest::newRow("60 fps held at 40") << AVRational{60, 1} << AVRational{60, 1} << 25.0;
        QTest::newRow("real 0/0 takes the average") << AVRational{0, 0} << AVRational{30, 1} << 1000.0 / 30.0;
        QTest::newRow("real 1/0 takes the average") << AVRational{1, 0} << AVRational{17, 4} << 4000.0 / 17.0;
        QTest::newRow("neither rate") << AVRational{0, 1} << AVRational{0, 0} << 40.0;
        QTest::newRow("negative rate") << AVRational{-5, 1} << AVRational{0, 0} << 40.0;
    }
    void fileIntervals()
    {
        QFETCH(AVRational, real);
        QFETCH(AVRational, average);
        QFETCH(double, intervalMs);
        QCOMPARE(MediaRate::fileIntervalMs(MediaRate::baseFps(real, average)), intervalMs);
    }

    // A chosen rate is capped at 60, not at the 40 used for file rates. A result of 0 marks a rate
    // that is ignored. The expected values are divided as float and then widened: a division in
    // double differs by more than QCOMPARE's tolerance.
    void chosenIntervals_data()
    {
        QTest::addColumn<float>("fps");
        QTest::addColumn<double>("intervalMs");
        QTest::newRow("30") << 30.0f << double(1000.0f / 30.0f);
        QTest::newRow("100 held at 60") << 100.0f << double(1000.0f / 60.0f);
        QTest::newRow("0.1") << 0.1f << double(1000.0f / 0.1f);
        QTest::newRow("0 ignored") << 0.0f << 0.0;
        QTest::newRow("NaN ignored") << std::numeric_limits<float>::quiet_NaN() << 0.0;
        QTest::newRow("negative ignored") << -3.0f << 0.0;
    }
    void chosenIntervals()
    {
        QFETCH(float, fps);
        QFETCH(double, intervalMs);
        QCOMPARE(MediaRate::chosenIntervalMs(fps), intervalMs);
    }

    // The limit is the window's length times the rate: (5 - 2) * 25 = 75. It is never below 1,
    // even for an empty or reversed window, and fractions are dropped, so 29.97 gives 29. The huge
    // window would overflow an integer product and must end at INT_MAX.
    void frameLimits_data()
    {
        QTest::addColumn<double>("fps");
        QTest::addColumn<qint64>("startSec");
        QTest::addColumn<qint64>("endSec");
        QTest::addColumn<int>("limit");
        QTest::newRow("(2, 5) at 25") << 25.0 << qint64(2) << qint64(5) << 75;
        QTest::newRow("(3, 3) at 25") << 25.0 << qint64(3) << qint64(3) << 1;
        QTest::newRow("end before start") << 25.0 << qint64(9) << qint64(3) << 1;
        QTest::newRow("no rate counts 25") << 0.0 << qint64(0) << qint64(2) << 50;
        QTest::newRow("NaN rate counts 25") << std::nan("") << qint64(0) << qint64(2) << 50;
        QTest::newRow("huge window") << 25.0 << qint64(0) << std::numeric_limits<qint64>::max() << INT_MAX;
        QTest::newRow("fractional") << 29.97 << qint64(0) << qint64(1) << 29;
    }
    void frameLimits()
    {
        QFETCH(double, fps);
        QFETCH(qint64, startSec);
        QFETCH(qint64, endSec);
        QFETCH(int, limit);
        QCOMPARE(MediaRate::frameLimit(fps, startSec, endSec), limit);
    }

    void intervalsOfFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("intervalMs");
        QTest::newRow("10 fps") << "rate-10fps.mp4" << 100.0;
        QTest::newRow("30 fps") << "rate-30fps.mp4" << 1000.0 / 30.0;
        QTest::newRow("60 fps") << "rate-60fps.mp4" << 25.0;
        QTest::newRow("rate 1/0") << "zero-rate.mp4" << 4000.0 / 17.0;
    }
    // The same interval rules, applied to rates that FFmpeg reads from real files: rate-60fps.mp4
    // comes out at the capped 25 ms.
    void intervalsOfFiles()
    {
        QFETCH(QString, file);
        QFETCH(double, intervalMs);
        MediaStream stream;
        QVERIFY(stream.open(mediaFixture(file)));
        QCOMPARE(stream.fileIntervalMs(), intervalMs);
    }

    // Every frame once, in order, then the first again: none lost at the end (the codec
    // holds B-frames), none repeated.
    void loops_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("frames");
        QTest::addColumn<Indexer>("index");
        QTest::newRow("GIF") << "three-frames.gif" << 3 << Indexer::Colour;
        QTest::newRow("MP4 with B-frames") << "indexed-25fps.mp4" << 100 << Indexer::Luma;
        QTest::newRow("MKV") << "indexed-25fps.mkv" << 100 << Indexer::Luma;
        QTest::newRow("raw H.264") << "indexed-25fps.h264" << 100 << Indexer::Luma;
    }
    void loops()
    {
        QFETCH(QString, file);
        QFETCH(int, frames);
        QFETCH(Indexer, index);
        MediaStream stream;
        QVERIFY(stream.open(mediaFixture(file)));
        QList<int> expected;
        // Two full passes and one more frame: the GIF has to give 0 1 2 0 1 2 0, and the 100-frame
        // files 201 indices.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < frames; ++i)
                expected.append(i);
        }
        expected.append(0);
        QCOMPARE(playIndices(stream, expected.size(), index), expected);
        // A drained codec refuses packets until it is flushed. This log line would show that the
        // loop went on feeding it without a flush.
        QVERIFY(!DebugLog::capturedContains(QStringLiteral("failed to send packet")));
    }

    void stillPictureOnce()
    {
        MediaStream stream;
        QVERIFY(stream.open(mediaFixture(QStringLiteral("picture-100x60.png"))));
        QImage picture;
        QCOMPARE(stream.next(picture, 0), MediaStream::Step::Frame);
        QCOMPARE(picture.size(), QSize(100, 60));
        // Qt's own reading of the PNG is the reference for the decoded colour.
        QCOMPARE(picture.pixelColor(50, 30), QImage(mediaFixture(QStringLiteral("picture-100x60.png"))).pixelColor(50, 30));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(stream.next(picture, 0), MediaStream::Step::Nothing);
    }

    // Once a frame limit was set, a still picture repeats its frame.
    void repeatAfterLimit()
    {
        MediaStream stream;
        QVERIFY(stream.open(mediaFixture(QStringLiteral("picture-100x60.png"))));
        // The limit follows from the window at 25 fps, (5 - 2) * 25 = 75, although the file holds
        // a single picture. Having set it changes the later steps from Nothing to Repeat.
        QCOMPARE(stream.setFrameLimit(2, 5), 75);
        QImage picture;
        QCOMPARE(stream.next(picture, 0), MediaStream::Step::Frame);
        const QImage first = picture;
        for (int i = 0; i < 3; ++i)
            QCOMPARE(stream.next(picture, 0), MediaStream::Step::Repeat);
        // A Repeat step leaves the caller's picture as it was.
        QCOMPARE(picture, first);
        QVERIFY(stream.isStill());
    }

    // Containers that declare no frame count (Matroska, raw streams) play on under a frame
    // limit: every frame of the window, then the start again.
    void undeclaredCountPlaysUnderALimit_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("MKV") << "indexed-25fps.mkv";
        QTest::newRow("raw H.264") << "indexed-25fps.h264";
    }
    void undeclaredCountPlaysUnderALimit()
    {
        QFETCH(QString, file);
        MediaStream stream;
        QVERIFY(stream.open(mediaFixture(file)));
        // Zero means that the container declares no count. It must not be mistaken for a stream
        // without frames or for a still picture.
        QCOMPARE(stream.streamFrames(), 0);
        QCOMPARE(stream.setFrameLimit(0, 2), 50);
        QList<int> expected;
        // The loop includes 50: a limit of 50 lets frames 0 to 50 through, 51 in all, before the
        // stream starts again with 0 and 1.
        for (int i = 0; i <= 50; ++i)
            expected.append(i);
        expected << 0 << 1;
        QCOMPARE(playIndices(stream, expected.size(), Indexer::Luma), expected);
        QVERIFY(!stream.isStill());
    }

    void frameLimitRestarts()
    {
        MediaStream stream;
        QVERIFY(stream.open(mediaFixture(QStringLiteral("indexed-25fps.mp4"))));
        // The window only sets how many frames play; it does not move the start. Playback begins
        // at frame 0, and the restart comes after frame 75, so the 77th picture is frame 0 again.
        QCOMPARE(stream.setFrameLimit(2, 5), 75);
        const QList<int> seen = playIndices(stream, 78, Indexer::Luma);
        QCOMPARE(seen.size(), 78);
        for (int i = 0; i < 76; ++i)
            QCOMPARE(seen.at(i), i);
        QCOMPARE(seen.at(76), 0);
        QCOMPARE(seen.at(77), 1);
        // Exactly one line: 78 frames pass the limit once.
        QCOMPARE(DebugLog::captured().filter(QStringLiteral("restart the stream")).size(), 1);
    }

    // After the codec was drained at the end of the file a seek still plays, in a container
    // that declares its frame count and in one that does not.
    void seekAfterDrain_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("MP4") << "indexed-25fps.mp4";
        QTest::newRow("MKV") << "indexed-25fps.mkv";
    }
    void seekAfterDrain()
    {
        QFETCH(QString, file);
        MediaStream stream;
        QVERIFY(stream.open(mediaFixture(file)));
        // Reads up to the last of the 100 frames, which makes the codec hand over the frames it
        // held back and leaves it drained.
        QCOMPARE(playIndices(stream, 100, Indexer::Luma).size(), 100);
        // One second at 25 fps is frame 25. Decoding can only begin at a key frame, and the
        // nearest one before it is 2 * 12 = 24.
        stream.seekTo(1);
        QImage picture;
        QCOMPARE(stream.next(picture, 0), MediaStream::Step::Frame);
        // The key frame at or before 1 s (every 12th frame is one).
        QCOMPARE(lumaFrameIndex(picture), 24);
        QVERIFY(!DebugLog::capturedContains(QStringLiteral("failed to send packet")));
    }

    // A loop that starts later goes back through seekTo: to the key frame before it.
    void loopFromLaterStart()
    {
        MediaStream stream;
        QVERIFY(stream.open(mediaFixture(QStringLiteral("indexed-25fps.mp4"))));
        QImage picture;
        // The start of 2 s takes effect when the stream loops, not on the first pass: 100 frames
        // play from the top. The next one asks for frame 2 * 25 = 50 and lands on the key frame 4
        // * 12 = 48.
        for (int i = 0; i < 100; ++i)
            QCOMPARE(stream.next(picture, 2), MediaStream::Step::Frame);
        QCOMPARE(stream.next(picture, 2), MediaStream::Step::Frame);
        QCOMPARE(lumaFrameIndex(picture), 48);
    }

    // Widths a few columns past a multiple of 16 lose them; narrow ones keep everything.
    void croppedWidths_data()
    {
        // 1366 is 85 * 16 + 6 and loses its last 6 columns, where the fixture is blue. 1370 is 85
        // * 16 + 10, too far past the multiple, and keeps them.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("blueEdge");
        QTest::newRow("1366 drops 6") << "width-1366.png" << 1366 << false;
        QTest::newRow("1370 keeps all") << "width-1370.png" << 1370 << true;
    }
    void croppedWidths()
    {
        QFETCH(QString, file);
        QFETCH(int, width);
        QFETCH(bool, blueEdge);
        MediaStream stream;
        QVERIFY(stream.open(mediaFixture(file)));
        QImage picture;
        QCOMPARE(stream.next(picture, 0), MediaStream::Step::Frame);
        // The cropped picture still has the file's full width; only the content of its right edge
        // differs.
        QCOMPARE(picture.width(), width);
        const QColor edge = picture.pixelColor(width - 1, 1);
        QCOMPARE(edge.blue() > 200, blueEdge);
        QVERIFY(picture.pixelColor(0, 1).red() > 200);
    }

    // All 5 columns are past a multiple of 16, namely 0, so dropping them would leave no picture.
    // The yellow corner pixel shows that the last column survived.
    void narrowGifUncropped()
    {
        MediaStream stream;
        QVERIFY(stream.open(mediaFixture(QStringLiteral("five-wide.gif"))));
        QImage picture;
        QCOMPARE(stream.next(picture, 0), MediaStream::Step::Frame);
        QCOMPARE(picture.size(), QSize(5, 5));
        QVERIFY(picture.pixelColor(4, 4).red() > 200 && picture.pixelColor(4, 4).green() > 200);
    }

    // Frames change size in mid-stream: each is converted at its own size.
    void sizeChangeInStream()
    {
        MediaStream stream;
        QVERIFY(stream.open(mediaFixture(QStringLiteral("size-change.h264"))));
        QSet<QSize> sizes;
        QImage picture;
        // Ten steps are an upper bound, and the loop ends early if the stream stops giving frames.
        // The set ignores how many frames had each size but fails on any third size.
        for (int i = 0; i < 10; ++i) {
            if (stream.next(picture, 0) != MediaStream::Step::Frame)
                break;
            sizes.insert(picture.size());
        }
        QCOMPARE(sizes, (QSet<QSize>{QSize(32, 16), QSize(48, 24)}));
    }

    // Pixel formats the scaler can't take are refused with the format named: one it does
    // not convert, and the unknown one of a file cut before its first frame (the scaler
    // aborted the process on that).
    void unconvertibleFormats_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("line");
        QTest::newRow("4-bit BGR") << "bgr4-16x8.nut" << "pixel format bgr4 can't be converted";
        QTest::newRow("unknown") << "cut-before-first-frame.mkv" << "pixel format unknown can't be converted";
    }
    void unconvertibleFormats()
    {
        QFETCH(QString, file);
        QFETCH(QString, line);
        MediaStream stream;
        // After a refused open the stream must count as closed, and next() must answer Nothing
        // instead of touching a half-built decoder.
        QVERIFY(!stream.open(mediaFixture(file)));
        QVERIFY(!stream.isOpen());
        QVERIFY2(DebugLog::capturedContains(line), qPrintable(DebugLog::captured().join('\n')));
        QImage picture;
        QCOMPARE(stream.next(picture, 0), MediaStream::Step::Nothing);
    }

    // Only regular files are opened: a FIFO would hold open() until some writer came.
    void onlyRegularFilesOpen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("opens");
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("link to a FIFO") << "link to fifo" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("link to a picture") << "link to picture" << true;
    }
    void onlyRegularFilesOpen()
    {
        QFETCH(QString, kind);
        QFETCH(bool, opens);
        QTemporaryDir folder;
        // The FIFO carries a picture's name, so a check of the file name would not find it out.
        const QString fifo = folder.filePath(QStringLiteral("icon.png"));
        QVERIFY(makeFifo(fifo));
        QVERIFY(QFile::link(fifo, folder.filePath(QStringLiteral("link to fifo"))));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        QVERIFY(QFile::link(mediaFixture(QStringLiteral("picture-100x60.png")), folder.filePath(QStringLiteral("link to picture"))));
        // All entries are created for each row and the row picks one. Only the FIFO itself needs
        // translating, as the other kinds are also the entries' names.
        const QString path = kind == QLatin1String("fifo") ? fifo : folder.filePath(kind);

        QCOMPARE(MediaFile::isRegularFile(path), opens);
        MediaStream stream;
        bool opened = false;
        // Fails if open() had to be released by the helper thread, so a stream that waits on the
        // FIFO and then reports failure does not pass.
        QVERIFY(returnsWithoutAWriter({fifo}, [&] { opened = stream.open(path); }));
        QCOMPARE(opened, opens);
        QCOMPARE(DebugLog::capturedContains(QStringLiteral("Can't open file: ") + path), !opens);
    }

    // A file the demuxer would take whole as one picture is refused past its size bound
    // before it is read: a real picture followed by a 1 GiB hole.
    void hugePictureFileIsNotRead()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("icon.png"));
        QVERIFY(QImage(mediaFixture(QStringLiteral("picture-100x60.png"))).save(path));
        QFile file(path);
        // Growing the file writes no data, so the test stays quick. The picture at the front
        // remains valid, which leaves the size of 1 << 30 bytes as the reason to refuse it.
        QVERIFY(file.resize(qint64(1) << 30));
        MediaStream stream;
        QVERIFY(!stream.open(path));
        QVERIFY2(DebugLog::capturedContains(QStringLiteral("picture file too large: ") + path),
                 qPrintable(DebugLog::captured().join('\n')));
    }

    // Pictures past a side of 8192 or past the pixel budget are scaled down to fit the
    // budget as they are decoded, not refused; a header that declares more than is ever
    // decoded is refused before anything is allocated for it.
    void largePicturesFitTheBudget_data()
    {
        // 200 x 100 is 20000 pixels, 4 times the budget of 5000, so each side is halved: 100 x 50
        // = 5000. In the same way 16 x 4000 becomes 8 x 2000 = 16000. 9000 x 8 is only 72000
        // pixels and keeps its size despite the long side.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<QSize>("converted");
        QTest::newRow("9000 wide, within the budget") << QSize(9000, 8) << MediaFile::kPicturePixelBudget << QSize(9000, 8);
        QTest::newRow("4 times the budget") << QSize(200, 100) << qint64(5000) << QSize(100, 50);
        QTest::newRow("tall, past the budget") << QSize(16, 4000) << qint64(16000) << QSize(8, 2000);
    }
    void largePicturesFitTheBudget()
    {
        QFETCH(QSize, size);
        QFETCH(qint64, budget);
        QFETCH(QSize, converted);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("large.png"));
        QImage source(size, QImage::Format_RGB32);
        source.fill(QColor(200, 50, 40));
        QVERIFY(source.save(path));
        MediaStream stream(budget);
        QVERIFY(stream.open(path));
        // codedSize() goes on reporting the file's own size; the reduction shows only in the
        // converted picture.
        QCOMPARE(stream.codedSize(), size);
        QImage picture;
        QCOMPARE(stream.next(picture, 0), MediaStream::Step::Frame);
        QCOMPARE(picture.size(), converted);
        QVERIFY(qint64(picture.width()) * picture.height() <= budget);
        const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        // The colour may shift a little in conversion and scaling, so it is compared within 8
        // steps and not exactly.
        QVERIFY2(std::abs(centre.red() - 200) < 8 && std::abs(centre.green() - 50) < 8, qPrintable(centre.name()));
    }

    void lyingHeadersAreRefused_data()
    {
        // 16384 x 16384 is 4 times the area of 8192 x 8192. Unlike the previous test's picture of
        // 4 times its budget, it is refused and not scaled down: what may be decoded has a bound
        // of its own.
        QTest::addColumn<QSize>("declared");
        QTest::newRow("65535 x 65535") << QSize(65535, 65535);
        QTest::newRow("100 x 7565165") << QSize(100, 7565165);
        QTest::newRow("past the decode budget") << QSize(16384, 16384);
    }
    void lyingHeadersAreRefused()
    {
        QFETCH(QSize, declared);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("lying.png"));
        // The helper also renews the header's checksum, so the file can't be refused merely for a
        // damaged header.
        QVERIFY(writeLyingPng(path, declared));
        MediaStream stream;
        QVERIFY(!stream.open(path));
        QImage picture;
        QCOMPARE(stream.next(picture, 0), MediaStream::Step::Nothing);
    }

    void budgetKeepsTheAspect_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<QSize>("fitted");
        // 8192 x 8192 just fits. At twice the area each side is divided by the square root of 2
        // and rounded down: 16384 gives 11585 and 8192 gives 5792.
        QTest::newRow("fits") << QSize(8192, 8192) << MediaFile::kPicturePixelBudget << QSize(8192, 8192);
        QTest::newRow("twice the area") << QSize(16384, 8192) << MediaFile::kPicturePixelBudget << QSize(11585, 5792);
        // Scaling by the square root of 10 / 100 would take the width of 1 below one pixel. It is
        // held at 1, and the height then has to shrink to 10 to meet the budget.
        QTest::newRow("a line longer than the budget") << QSize(1, 100) << qint64(10) << QSize(1, 10);
        // An empty size comes back unchanged, which also covers a division by an area of 0.
        QTest::newRow("empty") << QSize(0, 10) << qint64(10) << QSize(0, 10);
    }
    void budgetKeepsTheAspect()
    {
        QFETCH(QSize, size);
        QFETCH(qint64, budget);
        QFETCH(QSize, fitted);
        QCOMPARE(MediaFile::withinBudget(size, budget), fitted);
    }

    // FFmpeg describes a file once, however often it is opened (a theme's video at every
    // theme switch and re-plug), and again once a file of another size or time replaced it.
    void describedOncePerFile_data()
    {
        // Steps named "a" and "b" open and close that file; "replace a" puts another video under
        // the same path. In the last row the first opening and the one after the replacement are
        // described, and the third is not, which makes 2.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("descriptionsOfA");
        QTest::addColumn<int>("descriptionsOfB");
        QTest::newRow("one file opened three times") << QStringList{"a", "a", "a"} << 1 << 0;
        QTest::newRow("two files in turns") << QStringList{"a", "b", "a", "b"} << 1 << 1;
        QTest::newRow("a file replaced under its name") << QStringList{"a", "replace a", "a", "a"} << 2 << 0;
    }

    void describedOncePerFile()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, descriptionsOfA);
        QFETCH(int, descriptionsOfB);
        // The folder is new for each row, so the paths differ from those of earlier rows and a
        // description remembered from them does not count here.
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.mp4"));
        const QString b = dir.filePath(QStringLiteral("b.mp4"));
        QVERIFY(QFile::copy(mediaFixture(QStringLiteral("indexed-25fps.mp4")), a));
        QVERIFY(QFile::copy(mediaFixture(QStringLiteral("rate-10fps.mp4")), b));
        // Declared before the stream, the log is destroyed after it and catches what FFmpeg writes
        // up to the stream's end.
        FfmpegLogLines log;
        MediaStream stream;
        for (const QString& step : steps) {
            if (step == QLatin1String("replace a")) {
                QVERIFY(QFile::remove(a));
                QVERIFY(QFile::copy(mediaFixture(QStringLiteral("rate-30fps.mp4")), a));
                // Guards the test itself: the two fixtures must differ in size, so the replacement
                // can be noticed even if the file times happen to agree.
                QVERIFY(QFileInfo(a).size() != QFileInfo(mediaFixture(QStringLiteral("indexed-25fps.mp4"))).size());
                continue;
            }
            QVERIFY(stream.open(step == QLatin1String("a") ? a : b));
            stream.close();
        }
        QCOMPARE(log.descriptionsOf(a), descriptionsOfA);
        QCOMPARE(log.descriptionsOf(b), descriptionsOfB);
    }

    void missingFile()
    {
        MediaStream stream;
        const QString path = mediaFixture(QStringLiteral("no-such-file.mp4"));
        // A path that does not exist gives the same log line as one that is not a regular file,
        // and leaves the stream closed.
        QVERIFY(!stream.open(path));
        QVERIFY(!stream.isOpen());
        QVERIFY(DebugLog::capturedContains(QStringLiteral("Can't open file: ") + path));
        QImage picture;
        QCOMPARE(stream.next(picture, 0), MediaStream::Step::Nothing);
    }
};

// Runs with a QCoreApplication only: QImage needs no display, and no widgets are used here.
QTEST_GUILESS_MAIN(MediaStreamTest)
#include "MediaStreamTest.moc"
