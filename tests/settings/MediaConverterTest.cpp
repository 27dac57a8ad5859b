// The media converter: real ffmpeg turning a picture over a stale output, and stand-ins
// that fail in every way a converter can, for both ways of placing the output.
#include "FfmpegMediaConverter.h"
#include "FileBytes.h"
#include "StandInProgram.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs FfmpegMediaConverter::convert() once with the real ffmpeg and otherwise with small shell
// scripts in its place, then looks at the outcome and at what is left on disk. In a script,
// "$last" is the output path and "$STANDIN_ARGS" the file from which recordedArguments() reads the
// arguments back. Placing the output directly must leave nothing behind on failure, while
// rendering beside it must keep the old file. Each test works in its own temporary folder, so
// leftovers cannot pass from one to the next.
constexpr int kHangBoundMs = 1500;

// Hidden files are listed too, so a temporary file with a leading dot would not go unnoticed.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

const QStringList kTurn{QStringLiteral("-i"), QStringLiteral("in.jpg"), QStringLiteral("-vf"),
                        QStringLiteral("transpose=1")};

} // namespace

class MediaConverterTest : public QObject
{
    Q_OBJECT
private slots:
    void ffmpegTurnsAPictureOverAStaleOutput()
    {
        // A machine without ffmpeg fails this test instead of skipping it.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(),
                 "ffmpeg is not installed (scripts/setup-deps)");
        QTemporaryDir folder;
        const QString input = folder.filePath(QStringLiteral("wide.jpg"));
        QImage picture(1920, 480, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(input, "JPG"));
        const QString output = folder.filePath(QStringLiteral("logo.jpg"));
        // An older output makes a converter that is asked to overwrite wait on its input.
        QVERIFY(writeFileBytes(output, "stale logo"));

        FfmpegMediaConverter converter;
        MediaConverter::Job job;
        job.arguments = QStringList{QStringLiteral("-i"), input, QStringLiteral("-vf"), QStringLiteral("transpose=1")};
        job.outputPath = output;
        const MediaConverter::Outcome outcome = converter.convert(job);
        QVERIFY2(outcome.success, qPrintable(outcome.failure + outcome.lastOutputLines.join(QLatin1Char('\n'))));
        // A quarter turn swaps 1920 x 480 into 480 x 1920. The stale text is no picture and would
        // give an invalid size.
        QCOMPARE(QImageReader(output).size(), QSize(480, 1920));
    }

    void failingConvertersLeaveNoOutput_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        QTest::newRow("exit 1") << QByteArray("echo broken; exit 1") << QStringLiteral("exit code 1");
        QTest::newRow("output and exit 1") << QByteArray("echo half > \"$last\"; exit 1") << QStringLiteral("exit code 1");
        // Exit code 0 alone is no success: the output must exist and hold bytes. The stale file
        // written beforehand must not be counted as this run's output.
        QTest::newRow("writes nothing") << QByteArray("exit 0") << QStringLiteral("no output");
        QTest::newRow("empty output") << QByteArray(": > \"$last\"; exit 0") << QStringLiteral("no output");
        // With exec the sleep replaces the shell, so stopping the process ends the sleep itself
        // and leaves no child running.
        QTest::newRow("hangs") << QByteArray("exec sleep 600") << QStringLiteral("stopped");
        // The shell kills itself by signal, which has to be reported as a crash and not as an exit
        // code.
        QTest::newRow("killed") << QByteArray("kill -9 $$") << QStringLiteral("crashed");
    }
    void failingConvertersLeaveNoOutput()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        StandInProgram standIn(body);
        QVERIFY(standIn.isReady());
        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("logo.jpg"));
        QVERIFY(writeFileBytes(output, "stale logo"));

        // The bound of 1.5 seconds is what ends the "hangs" row, whose sleep would last ten
        // minutes.
        FfmpegMediaConverter converter(kHangBoundMs);
        MediaConverter::Job job;
        job.arguments = kTurn;
        job.outputPath = output;
        const MediaConverter::Outcome outcome = converter.convert(job);
        QVERIFY(!outcome.success);
        QVERIFY2(outcome.failure.contains(failure), qPrintable(outcome.failure));
        // Neither the stale file nor a half-written one is left to be taken for the result.
        QVERIFY(!QFileInfo::exists(output));
    }

    void argumentsAndClosedInput()
    {
        // The stand-in reads its input first: an open input would keep it waiting until the
        // time bound.
        StandInProgram standIn("read -r answer; printf '%s\\n' \"$@\" > \"$STANDIN_ARGS\"; echo new > \"$last\"");
        QVERIFY(standIn.isReady());
        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("logo.jpg"));
        FfmpegMediaConverter converter(10000);
        MediaConverter::Job job;
        job.arguments = kTurn;
        job.outputPath = output;
        QVERIFY(converter.convert(job).success);
        // The caller gives neither the overwrite flag nor the output path: the converter puts its
        // two flags in front and the output last.
        const QStringList expected = QStringList{QStringLiteral("-nostdin"), QStringLiteral("-y")} + kTurn + QStringList{output};
        QCOMPARE(standIn.recordedArguments(), expected);
        QCOMPARE(readFileBytes(output), QByteArray("new\n"));
    }

    // The columns separate the two ways to fail: "exit 1" would pass the caller's check, and the
    // refused row exits with 0.
    void renderedBesideAndRenamedOnlyOnSuccess_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("success");
        QTest::newRow("success") << QByteArray("printf '%s\\n' \"$@\" > \"$STANDIN_ARGS\"; echo new > \"$last\"") << true << true;
        QTest::newRow("exit 1") << QByteArray("echo new > \"$last\"; exit 1") << true << false;
        QTest::newRow("refused by the caller's check") << QByteArray("echo new > \"$last\"") << false << false;
    }
    void renderedBesideAndRenamedOnlyOnSuccess()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        QFETCH(bool, success);
        StandInProgram standIn(body);
        QVERIFY(standIn.isReady());
        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("bg_clip.mp4"));
        QVERIFY(writeFileBytes(output, "old\n"));

        FfmpegMediaConverter converter(10000);
        MediaConverter::Job job;
        job.arguments = kTurn;
        job.outputPath = output;
        job.placement = MediaConverter::Placement::BesideThenRename;
        QString checked;
        // Stores the path it was given and answers as the row says. It captures locals by
        // reference, which holds because convert() finishes within this function.
        job.acceptOutput = [&](const QString& written) {
            checked = written;
            return accepted;
        };
        QCOMPARE(converter.convert(job).success, success);
        QCOMPARE(readFileBytes(output), success ? QByteArray("new\n") : QByteArray("old\n"));
        // The rendered file must be gone in every row, renamed on success and removed on failure.
        QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("bg_clip.mp4")});
        // Only the success script records its arguments, so there is nothing to read back in the
        // other rows.
        if (success) {
            // The converter wrote a fresh file of the same kind beside the output.
            const QString written = standIn.recordedArguments().last();
            QCOMPARE(QFileInfo(written).absolutePath(), folder.path());
            QCOMPARE(QFileInfo(written).suffix(), QStringLiteral("mp4"));
            // The caller's check saw the file beside the output, so it can refuse before the old
            // output is replaced.
            QCOMPARE(checked, written);
        }
    }

    void noConverterOnPath()
    {
        const QByteArray oldPath = qgetenv("PATH");
        QTemporaryDir empty;
        // PATH now names one empty folder, so no ffmpeg can be found even where it is installed.
        qputenv("PATH", QFile::encodeName(empty.path()));
        FfmpegMediaConverter converter;
        MediaConverter::Job job;
        job.arguments = kTurn;
        job.outputPath = empty.filePath(QStringLiteral("logo.jpg"));
        const MediaConverter::Outcome outcome = converter.convert(job);
        // Restored before the checks, because a failing QVERIFY returns at once and later tests
        // would run with the empty PATH.
        qputenv("PATH", oldPath);
        QVERIFY(!outcome.success);
        QVERIFY(outcome.failure.contains(QStringLiteral("not on PATH")));
    }
};

// QImage and QImageReader work without a GUI application, so none is created.
QTEST_GUILESS_MAIN(MediaConverterTest)
#include "MediaConverterTest.moc"
