// The converter run that does not block: the event loop goes on while it works, its
// failures are reported (never from inside start), a run still going when its owner goes
// is killed, and its output is drained down to the last lines.
#include "FfmpegConversion.h"

#include "FileBytes.h"
#include "StandInProgram.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

// Lets an Outcome travel inside a QVariant, which is how QSignalSpy stores the arguments of
// finished.
Q_DECLARE_METATYPE(MediaConverter::Outcome)

namespace {

// An upper limit for the polling waits, which end as soon as their condition holds.
constexpr int kWaitMs = 120000;

MediaConverter::Job jobFor(const QString& output)
{
    MediaConverter::Job job;
    job.arguments = QStringList{QStringLiteral("-i"), QStringLiteral("in.png")};
    job.outputPath = output;
    job.placement = MediaConverter::Placement::BesideThenRename;
    return job;
}

// Takes the argument of the first signal recorded. The spy must hold at least one, so callers wait
// for finished first.
MediaConverter::Outcome outcomeOf(const QSignalSpy& spy)
{
    return spy.first().first().value<MediaConverter::Outcome>();
}

// Hidden files are included so that a leftover temporary file shows up even under a dot name.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Runs FfmpegConversion against shell scripts standing in for ffmpeg, so each slot decides when
// the converter writes, fails, hangs or talks. A slot spies on finished, calls start, lets the
// event loop turn until the one signal arrives, then checks the outcome and what is left in the
// output folder.
class FfmpegConversionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<MediaConverter::Outcome>(); }

    // The event loop runs while the converter works, and the output replaces the old
    // one only at the end.
    void runsBesideTheEventLoop()
    {
        QTemporaryDir folder;
        const QString go = folder.filePath(QStringLiteral("go"));
        // The script records its arguments one per line, then holds until the "go" file appears,
        // and only then writes its output. That lets the test look at the running state for as
        // long as it needs.
        StandInProgram standIn("printf '%s\\n' \"$@\" > \"$STANDIN_ARGS\"; while [ ! -e '" + go.toUtf8()
                               + "' ]; do sleep 0.05; done; echo new > \"$last\"");
        QVERIFY(standIn.isReady());
        const QString output = folder.filePath(QStringLiteral("bg.png"));
        QVERIFY(writeFileBytes(output, "old"));
        FfmpegConversion conversion;
        QSignalSpy done(&conversion, &FfmpegConversion::finished);
        QVERIFY(conversion.start(jobFor(output)));
        QVERIFY(conversion.isRunning());
        // A second start is refused while a run is going, and the first run carries on
        // undisturbed.
        QVERIFY(!conversion.start(jobFor(output)));
        // Timers fire while the converter waits; the old output is still there.
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(1);
        // The arguments file proves that the script itself has begun; the three ticks prove that
        // the event loop kept turning meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3 && QFileInfo::exists(standIn.argumentsFile()), kWaitMs);
        QVERIFY(done.isEmpty());
        QCOMPARE(readFileBytes(output), QByteArray("old"));
        QVERIFY(writeFileBytes(go, "go"));
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, kWaitMs);
        QVERIFY2(outcomeOf(done).success, qPrintable(outcomeOf(done).failure));
        QVERIFY(!conversion.isRunning());
        QCOMPARE(readFileBytes(output), QByteArray("new\n"));
        // Nothing but the output and the "go" file remains, so the temporary file was renamed over
        // the old output and not copied.
        QCOMPARE(filesIn(folder.path()), (QStringList{QStringLiteral("bg.png"), QStringLiteral("go")}));
        // "-nostdin" comes first, the output last (a fresh name beside the output).
        const QStringList arguments = standIn.recordedArguments();
        QCOMPARE(arguments.first(), QStringLiteral("-nostdin"));
        // The list ends with "-i", "in.png" and the output name, so the two entries from size - 3
        // on are the job's own arguments.
        QCOMPARE(arguments.mid(arguments.size() - 3, 2), jobFor(output).arguments);
        QCOMPARE(QFileInfo(arguments.last()).absolutePath(), folder.path());
        // ffmpeg picks the output format from the file extension, so the temporary name has to
        // keep it.
        QVERIFY(arguments.last().endsWith(QStringLiteral(".png")));
        QVERIFY(arguments.last() != output);
    }

    void failuresAreReported_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        // This row and the next write an output before failing, to show that a finished file is
        // discarded when the process did not end well.
        QTest::newRow("exit 1") << QByteArray("echo new > \"$last\"; exit 1") << QStringLiteral("exit code 1");
        QTest::newRow("crash") << QByteArray("echo new > \"$last\"; kill -SEGV $$") << QStringLiteral("crashed");
        QTest::newRow("no output") << QByteArray("exit 0") << QStringLiteral("no output");
        // The redirection creates a file of zero bytes, which must count as no output.
        QTest::newRow("empty output") << QByteArray(": > \"$last\"") << QStringLiteral("no output");
        QTest::newRow("refused by the job's check") << QByteArray("echo bad > \"$last\"") << QStringLiteral("check");
        // read fails at once if standard input is at its end, giving exit code 3. With an input
        // left open the script would hang instead.
        QTest::newRow("waits on its input") << QByteArray("read -r answer || exit 3; echo new > \"$last\"")
                                            << QStringLiteral("exit code 3");
        QTest::newRow("none on PATH") << QByteArray() << QStringLiteral("not on PATH");
        // The file is found and marked executable, but its interpreter does not exist, so the
        // failure comes from launching it and not from the search.
        QTest::newRow("cannot start") << QByteArray("#!/nonexistent/interpreter") << QStringLiteral("did not start");
    }
    void failuresAreReported()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        QTemporaryDir folder;
        QTemporaryDir pathFolder;
        const QByteArray oldPath = qgetenv("PATH");
        std::unique_ptr<StandInProgram> standIn;
        if (body.isEmpty()) {
            // PATH holds just an empty folder, so an ffmpeg installed on the machine cannot be
            // found either.
            qputenv("PATH", QFile::encodeName(pathFolder.path()));
        } else if (body.startsWith("#!")) {
            const QString script = pathFolder.filePath(QStringLiteral("ffmpeg"));
            QVERIFY(writeFileBytes(script, body + "\nexit 0\n"));
            QVERIFY(QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            // Put in front of the old PATH, so this script is found before a real ffmpeg.
            qputenv("PATH", QFile::encodeName(pathFolder.path()) + ':' + oldPath);
        } else {
            standIn = std::make_unique<StandInProgram>(body);
            QVERIFY(standIn->isReady());
        }
        const QString output = folder.filePath(QStringLiteral("bg.png"));
        QVERIFY(writeFileBytes(output, "old"));
        MediaConverter::Job job = jobFor(output);
        // echo adds a newline, so the "bad" row's output is "bad\n" and is refused here; the other
        // rows fail for their own reasons.
        job.acceptOutput = [](const QString& written) { return readFileBytes(written) != "bad\n"; };

        FfmpegConversion conversion;
        QSignalSpy done(&conversion, &FfmpegConversion::finished);
        QVERIFY(conversion.start(job));
        // Never from inside start: the caller has set itself up before the answer comes.
        QVERIFY(done.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, kWaitMs);
        // PATH is put back before the checks on the outcome, so one of them failing does not leave
        // it changed for the next row.
        qputenv("PATH", oldPath);
        const MediaConverter::Outcome outcome = outcomeOf(done);
        QVERIFY(!outcome.success);
        QVERIFY2(outcome.failure.contains(failure), qPrintable(outcome.failure));
        QVERIFY(!conversion.isRunning());
        QCOMPARE(readFileBytes(output), QByteArray("old"));
        QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("bg.png")});
    }

    void timeBoundStopsAHangingConverter()
    {
        // exec replaces the shell with sleep, so stopping the started process stops the sleeper
        // itself and leaves no orphan.
        StandInProgram standIn("exec sleep 600");
        QVERIFY(standIn.isReady());
        QTemporaryDir folder;
        FfmpegConversion conversion(300);
        QSignalSpy done(&conversion, &FfmpegConversion::finished);
        QVERIFY(conversion.start(jobFor(folder.filePath(QStringLiteral("bg.png")))));
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, kWaitMs);
        QVERIFY(outcomeOf(done).failure.contains(QStringLiteral("stopped")));
        QVERIFY(filesIn(folder.path()).isEmpty());
    }

    // An owner that goes while the converter runs leaves no process behind.
    void destroyedWhileRunningKillsTheConverter()
    {
        QTemporaryDir folder;
        const QString pidFile = folder.filePath(QStringLiteral("pid"));
        // The pid survives exec, so the number written by the shell is also that of the sleep that
        // follows.
        StandInProgram standIn("echo $$ > '" + pidFile.toUtf8() + "'; exec sleep 600");
        QVERIFY(standIn.isReady());
        auto conversion = std::make_unique<FfmpegConversion>();
        QVERIFY(conversion->start(jobFor(folder.filePath(QStringLiteral("bg.png")))));
        // The shell creates the file before echo fills it, so the wait is for content and not for
        // existence.
        QTRY_VERIFY_WITH_TIMEOUT(!readFileBytes(pidFile).trimmed().isEmpty(), kWaitMs);
        const QString pid = QString::fromLatin1(readFileBytes(pidFile).trimmed());
        QVERIFY(QFileInfo::exists(QStringLiteral("/proc/") + pid));
        // No event loop runs between this and the next check, so the destructor itself must kill
        // the process and wait for its end.
        conversion.reset();
        // Killed and reaped: no process, not even a zombie, is left.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/") + pid));
        QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("pid")});
    }

    // A chatty converter is drained as it goes; its last lines are kept.
    void lastLinesAreKept()
    {
        // Standard error gets 68,890 bytes, more than the 65,536 a Linux pipe holds by default, so
        // the script would block partway if nobody read it. The progress pieces end in a carriage
        // return instead of a newline, as ffmpeg's do.
        StandInProgram standIn("i=0; while [ $i -lt 5000 ]; do echo \"line $i\"; printf 'progress %s\\r' $i >&2; "
                               "i=$((i+1)); done; echo last; exit 1");
        QVERIFY(standIn.isReady());
        QTemporaryDir folder;
        FfmpegConversion conversion;
        QSignalSpy done(&conversion, &FfmpegConversion::finished);
        QVERIFY(conversion.start(jobFor(folder.filePath(QStringLiteral("bg.png")))));
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, kWaitMs);
        const QStringList lines = outcomeOf(done).lastOutputLines;
        // Of the 5001 lines on standard output, besides the progress text, the outcome keeps
        // twelve, the newest at the end.
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines.last(), QStringLiteral("last"));
        QVERIFY(lines.contains(QStringLiteral("line 4999")));
    }
};

QTEST_MAIN(FfmpegConversionTest)
#include "FfmpegConversionTest.moc"
