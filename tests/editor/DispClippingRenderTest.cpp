// The clipping dialog's renders: real ffmpeg on generated media (size, padding, turns,
// trimming, streams without a length), and stand-in converters that fail in every way,
// after which the dialog stays usable, says so, announces nothing and keeps the old file.
#include "DispClippingWidget.h"

#include "FileBytes.h"
#include "MediaFixtures.h"
#include "RangeSlider.h"
#include "ScaleLabel.h"
#include "StandInProgram.h"
#include "VideoThumbnail.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// An upper limit rather than a delay: the waits that use it end as soon as the process or the
// dialog is done, so five minutes are spent only when something hangs.
constexpr int kRenderWaitMs = 300000;

// Any two of these differ by at least 190 in some channel, far beyond the tolerance of near(), so
// a seen pixel can match one quadrant at most.
const QColor kTopLeft(220, 30, 30);
const QColor kTopRight(30, 200, 30);
const QColor kBottomLeft(30, 30, 220);
const QColor kBottomRight(230, 230, 30);

// Each channel may be off by up to 39, which leaves room for scaling and colour conversion. An
// invalid QColor reads as (0, 0, 0) and therefore matches none of the four quadrant colours.
bool near(const QColor& seen, const QColor& expected)
{
    return std::abs(seen.red() - expected.red()) < 40 && std::abs(seen.green() - expected.green()) < 40
           && std::abs(seen.blue() - expected.blue()) < 40;
}

QString describe(const QColor& colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// A real converter, found before any stand-in goes on PATH.
class Ffmpeg
{
public:
    // Searches PATH as it stands at the moment of the call and gives an empty string when nothing
    // is found.
    static QString program() { return QStandardPaths::findExecutable(QStringLiteral("ffmpeg")); }
    static QString probe() { return QStandardPaths::findExecutable(QStringLiteral("ffprobe")); }

    static bool make(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        // -nostdin and -y keep ffmpeg from waiting for a key or asking before it overwrites; a
        // prompt would hold the test until the timeout.
        process.start(program, QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                                           QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-y")}
                                   + arguments);
        // The wait comes first because exit status and code mean something only once the process
        // has ended. A crash is told apart from a normal exit before the code is looked at.
        const bool done = process.waitForFinished(kRenderWaitMs) && process.exitStatus() == QProcess::NormalExit
                          && process.exitCode() == 0;
        if (!done)
            qWarning() << process.readAll();
        return done;
    }

    // Frames the file really holds, counted by decoding it.
    static int frameCount(const QString& path)
    {
        QProcess process;
        // The csv=p=0 form prints the bare number without a section name, so the output can be
        // parsed directly. Counting by decoding also works for streams that declare no frame
        // count.
        process.start(probe(), QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                                           QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                                           QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_frames"),
                                           QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
        // A timeout or a probe that cannot start gives -1, the same as unreadable output below.
        // The callers ask for at least 1 or at least 19 frames, so -1 fails them.
        if (!process.waitForFinished(kRenderWaitMs))
            return -1;
        bool ok = false;
        const int frames = QString::fromLatin1(process.readAllStandardOutput()).trimmed().toInt(&ok);
        return ok ? frames : -1;
    }
};

// Paints one colour per quadrant, so that a pixel tells which corner of the source it came from.
// With an odd side the right or bottom half takes the extra pixel. The result is an empty path
// when the picture cannot be saved.
QString fourColourPicture(const QString& path, const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    painter.fillRect(0, 0, halfWidth, halfHeight, kTopLeft);
    painter.fillRect(halfWidth, 0, size.width() - halfWidth, halfHeight, kTopRight);
    painter.fillRect(0, halfHeight, halfWidth, size.height() - halfHeight, kBottomLeft);
    painter.fillRect(halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight, kBottomRight);
    // Painting has to be finished before the image is read for saving.
    painter.end();
    return picture.save(path) ? path : QString();
}

// Hidden files are listed too, so a leftover temporary file with a leading dot would show up. QDir
// sorts by name by default, which lets callers compare two lists directly.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The spy watches the dialog and is declared after it, so it is destroyed first. Both live on the
// heap, so returning a Render by value does not move the object the spy is connected to.
struct Render
{
    std::unique_ptr<DispClippingWidget> dialog;
    std::unique_ptr<QSignalSpy> answers;
};

// The spy is attached before setSource(), so an answer given too early, while the source is being
// prepared, is counted as well. The image type is the number the dialog has to give back as the
// first argument of its signal.
Render prepared(const QString& source, const QString& output, const QSize& panel, int imageType = 0)
{
    Render render;
    render.dialog = std::make_unique<DispClippingWidget>(nullptr, QString(), 480, 480);
    render.answers = std::make_unique<QSignalSpy>(render.dialog.get(), &DispClippingWidget::updateBackgroundPath);
    render.dialog->setSource(imageType, nullptr, source, output, panel.width(), panel.height());
    render.dialog->show();
    return render;
}

// Both conditions are needed: after a render the tests go on to click the dialog, and a disabled
// dialog takes no clicks.
bool finished(const DispClippingWidget& dialog)
{
    return !dialog.isRendering() && dialog.isEnabled();
}

} // namespace

// The test functions share the media folder and the converter's path; each run makes its own
// dialog and its own output folder, so no run sees the output of another. A function with a _data
// partner runs once for each row.
class DispClippingRenderTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so a generated video is there for later tests.
    QTemporaryDir m_media;
    // Kept as a full path from initTestCase() on, so making media does not depend on what PATH
    // holds later.
    QString m_ffmpeg;

    // The real converter, or a skip that says why.
    bool haveFfmpeg()
    {
        // ffprobe is required along with ffmpeg because frameCount() reads the results with it.
        return !m_ffmpeg.isEmpty() && !Ffmpeg::probe().isEmpty();
    }

    // Makes the video once per name and hands out the same file afterwards. The name is the whole
    // key, so a different source or different options need a different name. A failed conversion
    // gives an empty path, which callers must check.
    QString video(const QString& name, const QString& lavfi, const QStringList& extra = QStringList())
    {
        const QString path = m_media.filePath(name);
        if (QFileInfo::exists(path))
            return path;
        // ffmpeg applies options to the next file on its command line, so the extra ones, placed
        // after the input, shape the output.
        return Ffmpeg::make(m_ffmpeg, QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), lavfi}
                                          + extra + QStringList{path})
                   ? path
                   : QString();
    }

    // Renders and waits; the answer is the announced output (empty when none was).
    static QString renderAndWait(Render& render)
    {
        // render() can return while the converter is still running; qWaitFor() keeps the event
        // loop going so that the dialog hears of its end.
        render.dialog->render();
        // The marker is neither empty nor a path, so a timeout fails the tests that expect an
        // output as well as those that expect no answer.
        if (!QTest::qWaitFor([&] { return finished(*render.dialog); }, kRenderWaitMs))
            return QStringLiteral("<still rendering>");
        return render.answers->isEmpty() ? QString() : render.answers->last().at(1).toString();
    }

private slots:
    void initTestCase()
    {
        m_ffmpeg = Ffmpeg::program();
    }

    // A scaled panel gets a file of exactly its size, with the picture over it.
    void renderedToThePanelSize()
    {
        // QSKIP returns from the function it stands in, so it has to be in the test itself and
        // cannot move into haveFfmpeg().
        if (!haveFfmpeg())
            QSKIP("ffmpeg is not installed (scripts/setup-deps installs it)");
        const QString source =
            video(QStringLiteral("wide.mp4"), QStringLiteral("testsrc2=size=1920x1080:rate=10:duration=2"),
                  QStringList{QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")});
        QVERIFY(!source.isEmpty());
        QTemporaryDir out;
        // The subfolder does not exist yet and is not made here, so the output can appear only if
        // rendering creates it.
        const QString output = out.filePath(QStringLiteral("480800/bg_wide.mp4"));
        Render render = prepared(source, output, QSize(800, 480), 0);
        QCOMPARE(renderAndWait(render), output);
        QCOMPARE(render.answers->size(), 1);
        QCOMPARE(render.answers->at(0).at(0).toInt(), 0);
        QVERIFY(!render.dialog->isVisible());
        QVERIFY(render.dialog->statusLabel()->text().isEmpty());
        const QImage first = VideoThumbnail::firstFrame(output);
        QCOMPARE(first.size(), QSize(800, 480));
        // Nothing but the output is left in its folder.
        QCOMPARE(filesIn(QFileInfo(output).absolutePath()), QStringList{QStringLiteral("bg_wide.mp4")});
    }

    // Where the picture does not reach, the panel is black.
    void blackWhereThePictureDoesNotReach()
    {
        if (!haveFfmpeg())
            QSKIP("ffmpeg is not installed (scripts/setup-deps installs it)");
        QTemporaryDir out;
        const QString source = fourColourPicture(m_media.filePath(QStringLiteral("small.png")), QSize(200, 100));
        const QString output = out.filePath(QStringLiteral("bg_small.png"));
        Render render = prepared(source, output, QSize(480, 320));
        // The 200 x 100 picture now covers x 100 to 299 and y 50 to 149 of the panel, and the rest
        // is padding.
        render.dialog->pictureLabel()->move(100, 50);
        QCOMPARE(renderAndWait(render), output);
        const QImage result(output);
        QCOMPARE(result.size(), QSize(480, 320));
        // Panel point (110, 60) is (10, 10) in the picture, and (290, 140) below is (190, 90):
        // close to two opposite corners, so a wrong offset or size shows.
        QVERIFY2(near(result.pixelColor(110, 60), kTopLeft), qPrintable(describe(result.pixelColor(110, 60))));
        QVERIFY2(near(result.pixelColor(290, 140), kBottomRight), qPrintable(describe(result.pixelColor(290, 140))));
        // Two points lie beyond the picture's top-left and bottom-right corners, and two lie
        // beside it on rows it covers. Padding is compared exactly, without the tolerance for
        // picture colours.
        for (const QPoint& outside : {QPoint(5, 5), QPoint(400, 300), QPoint(50, 100), QPoint(350, 60)})
            QCOMPARE(result.pixelColor(outside), QColor(Qt::black));
    }

    // One quarter turn puts the top-left colour top right; three put it bottom left.
    void quarterTurns_data()
    {
        // A clockwise quarter turn of a 480 x 480 picture takes (x, y) to (479 - y, x). Starting
        // at (40, 40) that gives about (440, 40), then (440, 440), then (40, 440), each well
        // inside its quadrant.
        QTest::addColumn<int>("turns");
        QTest::addColumn<QPoint>("topLeftGoesTo");
        QTest::newRow("one") << 1 << QPoint(440, 40);
        QTest::newRow("two") << 2 << QPoint(440, 440);
        QTest::newRow("three") << 3 << QPoint(40, 440);
    }
    void quarterTurns()
    {
        QFETCH(int, turns);
        QFETCH(QPoint, topLeftGoesTo);
        if (!haveFfmpeg())
            QSKIP("ffmpeg is not installed (scripts/setup-deps installs it)");
        QTemporaryDir out;
        const QString source = fourColourPicture(m_media.filePath(QStringLiteral("square.png")), QSize(480, 480));
        const QString output = out.filePath(QStringLiteral("bg_square.png"));
        Render render = prepared(source, output, QSize(480, 480));
        for (int turn = 0; turn < turns; ++turn)
            QTest::mouseClick(render.dialog->rotateButton(), Qt::LeftButton);
        // The preview (unscaled on this panel) shows the turn the converter is asked for.
        const auto previewAt = [&](const QPoint& at) {
            // The label may have no picture yet, or one that does not reach the point; the invalid
            // colour returned then matches no quadrant, and the polling goes on.
            const QImage shown = render.dialog->pictureLabel()->pixmap(Qt::ReturnByValue).toImage();
            return shown.rect().contains(at) ? shown.pixelColor(at) : QColor();
        };
        // The preview arrives asynchronously, so it is polled. An unturned picture cannot pass by
        // chance, since each of the three points lies in a quadrant of another colour before the
        // turn.
        QTRY_VERIFY_WITH_TIMEOUT(near(previewAt(topLeftGoesTo), kTopLeft), 30000);
        QCOMPARE(renderAndWait(render), output);
        const QImage result(output);
        QCOMPARE(result.size(), QSize(480, 480));
        QVERIFY2(near(result.pixelColor(topLeftGoesTo), kTopLeft), qPrintable(describe(result.pixelColor(topLeftGoesTo))));
    }

    // Seconds 1 to 3 of a 10 fps video hold 20 frames.
    void trimmedClipHoldsItsFrames()
    {
        if (!haveFfmpeg())
            QSKIP("ffmpeg is not installed (scripts/setup-deps installs it)");
        // 10 frames a second for 5 seconds make 50 frames, so a trim that was ignored would be far
        // outside the range checked below.
        const QString source = video(QStringLiteral("ten.mp4"), QStringLiteral("testsrc2=size=320x240:rate=10:duration=5"),
                                     QStringList{QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")});
        QVERIFY(!source.isEmpty());
        QTemporaryDir out;
        const QString output = out.filePath(QStringLiteral("bg_ten.mp4"));
        Render render = prepared(source, output, QSize(320, 240));
        QCOMPARE(render.dialog->totalSeconds(), qint64(5));
        // With the handles at 1 and 3 the clip starts at second 1 and lasts 3 - 1 = 2 seconds,
        // which is 20 frames at 10 fps.
        render.dialog->rangeSlider()->setLowerValue(1);
        render.dialog->rangeSlider()->setUpperValue(3);
        QCOMPARE(renderAndWait(render), output);
        const int frames = Ffmpeg::frameCount(output);
        // One frame either way is allowed for how the cut falls on frame boundaries.
        QVERIFY2(frames >= 19 && frames <= 21, qPrintable(QString::number(frames)));
    }

    // Streams whose length is unknown or under a second still give frames.
    void rawStreamAndShortClipGiveFrames_data()
    {
        QTest::addColumn<QString>("fixture");
        // The raw stream has a length of 0 seconds in the dialog and is rendered without a trim;
        // half a second is rounded up to 1.
        QTest::newRow("raw h264") << "indexed-25fps.h264";
        QTest::newRow("half a second") << "rate-10fps.mp4";
        QTest::newRow("gif") << "three-frames-64.gif";
    }
    void rawStreamAndShortClipGiveFrames()
    {
        QFETCH(QString, fixture);
        if (!haveFfmpeg())
            QSKIP("ffmpeg is not installed (scripts/setup-deps installs it)");
        QTemporaryDir out;
        const QString output = out.filePath(QStringLiteral("bg_") + fixture);
        Render render = prepared(mediaFixture(fixture), output, QSize(320, 240));
        QCOMPARE(renderAndWait(render), output);
        // Also fails when the frames cannot be counted, because frameCount() then gives -1.
        QVERIFY(Ffmpeg::frameCount(output) >= 1);
        QCOMPARE(VideoThumbnail::firstFrame(output).size(), QSize(320, 240));
    }

    // Kinds the converter is not asked to handle are handed back as they are, as close does.
    void otherKindsAreHandedBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("mkv") << "clip.mkv";
        QTest::newRow("bmp") << "picture.bmp";
        QTest::newRow("webp") << "picture.webp";
    }
    void otherKindsAreHandedBack()
    {
        QFETCH(QString, name);
        // Writes its arguments to a file if it is ever run, so an empty record at the end shows
        // that no converter was started.
        StandInProgram standIn("printf '%s\\n' \"$@\" > \"$STANDIN_ARGS\"; exit 1");
        QVERIFY(standIn.isReady());
        QTemporaryDir folder;
        const QString source = folder.filePath(name);
        QVERIFY(writeFileBytes(source, "media"));
        // Type 2 differs from the default 0, so the check on the answer shows that the dialog
        // passes on the number it was given.
        Render render = prepared(source, folder.filePath(QStringLiteral("bg_") + name), QSize(480, 480), 2);
        // There is no wait here: the answer has to be there when render() returns.
        render.dialog->render();
        QCOMPARE(render.answers->size(), 1);
        QCOMPARE(render.answers->at(0).at(0).toInt(), 2);
        QCOMPARE(render.answers->at(0).at(1).toString(), source);
        QVERIFY(!render.dialog->isVisible());
        QVERIFY(render.dialog->isEnabled());
        QVERIFY(!render.dialog->isRendering());
        QVERIFY(render.dialog->statusLabel()->text().isEmpty());
        QVERIFY(standIn.recordedArguments().isEmpty());
    }

    // Whatever way the converter fails, the dialog stays open and usable, says so, hands
    // nothing on, and the old output is intact with nothing left beside it.
    void failedRendersKeepTheOldOutput_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("exit 1") << QByteArray("echo broken; echo new > \"$last\"; exit 1");
        // The shell kills itself with the signal, so the process ends by a crash and not with an
        // exit code of its own choosing.
        QTest::newRow("SIGSEGV") << QByteArray("echo new > \"$last\"; kill -SEGV $$");
        QTest::newRow("exit 0, no output") << QByteArray("exit 0");
        QTest::newRow("exit 0, empty output") << QByteArray(": > \"$last\"; exit 0");
        // Exit code and file size both look right here; only reading the output as a picture tells
        // that the render failed.
        QTest::newRow("exit 0, output that is no picture") << QByteArray("echo new > \"$last\"; exit 0");
        QTest::newRow("none on PATH") << QByteArray();
        QTest::newRow("cannot start") << QByteArray("#!/nonexistent/interpreter");
    }
    void failedRendersKeepTheOldOutput()
    {
        QFETCH(QByteArray, body);
        QTemporaryDir folder;
        const QString source = fourColourPicture(folder.filePath(QStringLiteral("square.png")), QSize(64, 64));
        const QString output = folder.filePath(QStringLiteral("bg_square.png"));
        // Plain text serves as the old background, because it is compared byte for byte and never
        // has to be shown.
        QVERIFY(writeFileBytes(output, "old background"));
        const QStringList before = filesIn(folder.path());

        QTemporaryDir emptyPath;
        const QByteArray oldPath = qgetenv("PATH");
        std::unique_ptr<StandInProgram> standIn;
        if (body.isEmpty()) {
            // PATH is replaced, not extended, so an ffmpeg installed on the machine cannot be
            // found.
            qputenv("PATH", QFile::encodeName(emptyPath.path()));
        } else if (body.startsWith("#!")) {
            const QString script = emptyPath.filePath(QStringLiteral("ffmpeg"));
            QVERIFY(writeFileBytes(script, body + "\nexit 0\n"));
            // Without the execute permission a search of PATH would pass over the script and could
            // reach a real converter further along.
            QVERIFY(QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            // The script's folder goes in front, so its ffmpeg is found before an installed one,
            // while other programs stay reachable.
            qputenv("PATH", QFile::encodeName(emptyPath.path()) + ':' + oldPath);
        } else {
            standIn = std::make_unique<StandInProgram>(body);
            QVERIFY(standIn->isReady());
        }

        Render render = prepared(source, output, QSize(480, 480));
        const QString answer = renderAndWait(render);
        // Restored before the first check on the result: a failed check returns from the function
        // at once and would leave the changed PATH to the tests that follow.
        qputenv("PATH", oldPath);
        QCOMPARE(answer, QString());
        QVERIFY(render.answers->isEmpty());
        QVERIFY(render.dialog->isVisible());
        QVERIFY(render.dialog->isEnabled());
        QCOMPARE(render.dialog->statusLabel()->text(), QStringLiteral("Rendering failed"));
        QCOMPARE(readFileBytes(output), QByteArray("old background"));
        QCOMPARE(filesIn(folder.path()), before);

        // The dialog is still usable: closing hands back the source.
        QTest::mouseClick(render.dialog->closeButton(), Qt::LeftButton);
        // No answer had been given up to the click, so this one comes from closing; it carries the
        // source because nothing was rendered.
        QCOMPARE(render.answers->size(), 1);
        QCOMPARE(render.answers->at(0).at(1).toString(), source);
    }

    // The dialog is disabled before anything else: a second click starts no second
    // converter on the same output.
    void secondClickStartsNoSecondConverter()
    {
        QTemporaryDir folder;
        const QString runs = folder.filePath(QStringLiteral("runs"));
        const QString go = folder.filePath(QStringLiteral("go"));
        // Each run waits for the test's word, so the clicks surely come while it runs.
        StandInProgram standIn("echo run >> '" + runs.toUtf8() + "'; while [ ! -e '" + go.toUtf8()
                               + "' ]; do sleep 0.05; done; exit 1");
        QVERIFY(standIn.isReady());
        const QString source = fourColourPicture(folder.filePath(QStringLiteral("square.png")), QSize(64, 64));
        Render render = prepared(source, folder.filePath(QStringLiteral("bg_square.png")), QSize(480, 480));
        render.dialog->render();
        QVERIFY(!render.dialog->isEnabled());
        QCOMPARE(render.dialog->statusLabel()->text(), QStringLiteral("Rendering..."));
        QTest::mouseClick(render.dialog->saveButton(), Qt::LeftButton);
        // The click above meets a disabled button; this direct call gets past that, so render()
        // itself has to refuse while a render is running.
        render.dialog->render();
        // Written only after both attempts, so neither can come after the first run has ended.
        QVERIFY(writeFileBytes(go, "go"));
        QVERIFY(QTest::qWaitFor([&] { return finished(*render.dialog); }, kRenderWaitMs));
        QCOMPARE(readFileBytes(runs), QByteArray("run\n"));
    }
};

// Supplies main() with the QApplication that the widgets need before they can be created.
QTEST_MAIN(DispClippingRenderTest)
#include "DispClippingRenderTest.moc"
