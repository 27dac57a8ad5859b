// The external updater: started detached from `updater/updater` beside the program, with
// no arguments, also from a folder whose path has a space; a missing or non-executable
// file is logged as a failure and changes nothing else.
#include "DebugLog.h"
#include "UpdaterLauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An upper limit, not a delay: the wait ends as soon as its condition holds.
constexpr int kWaitMs = 60000;

// A stand-in updater that records its arguments and its working folder beside itself.
void writeUpdater(const QString& programFolder, QFileDevice::Permissions permissions)
{
    QDir().mkpath(programFolder + QStringLiteral("/updater"));
    QFile script(UpdaterLauncher::updaterPath(programFolder));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The record is written as ran.tmp and renamed to ran only when complete, so a test that sees
    // ran can't read half of it. Line one holds the argument count, line two the working folder.
    script.write("#!/bin/sh\n"
                 "here=$(dirname \"$0\")\n"
                 "echo \"args:$#\" > \"$here/ran.tmp\"\n"
                 "pwd >> \"$here/ran.tmp\"\n"
                 "mv \"$here/ran.tmp\" \"$here/ran\"\n");
    // Closing flushes the buffered text, and the system can refuse to execute a file still open
    // for writing.
    script.close();
    QVERIFY(script.setPermissions(permissions));
}

} // namespace

class UpdaterLauncherTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { DebugLog::startCapture(); }
    void cleanup() { DebugLog::stopCapture(); }

    void startedDetachedWithoutArguments_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("plain folder") << QStringLiteral("program");
        // A command line split at spaces would look for a program ending in "/my".
        QTest::newRow("folder with a space") << QStringLiteral("my program");
    }
    void startedDetachedWithoutArguments()
    {
        QFETCH(QString, folderName);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString program = root.filePath(folderName);
        // The shell has to read the script, so execute permission alone would not do.
        writeUpdater(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QVERIFY(UpdaterLauncher::launch(program));
        QVERIFY(DebugLog::capturedContains(QStringLiteral("Updater started successfully.")));
        const QString ran = program + QStringLiteral("/updater/ran");
        // The updater runs detached, so launch can return before the script has written anything.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ran), kWaitMs);
        QFile record(ran);
        QVERIFY(record.open(QIODevice::ReadOnly));
        // Trimming drops the last newline, which would otherwise add an empty third entry.
        const QList<QByteArray> lines = record.readAll().trimmed().split('\n');
        QCOMPARE(lines.value(0), QByteArray("args:0"));
        // Both sides are made canonical because pwd may spell a path through a symlink
        // differently.
        QCOMPARE(QDir(QString::fromLocal8Bit(lines.value(1))).canonicalPath(),
                 QDir(program + QStringLiteral("/updater")).canonicalPath());
    }

    void missingOrNotExecutableIsLogged_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << false;
        QTest::newRow("not executable") << true;
    }
    void missingOrNotExecutableIsLogged()
    {
        QFETCH(bool, present);
        QTemporaryDir program;
        QVERIFY(program.isValid());
        // The missing row leaves the folder empty; the other writes the same script without the
        // execute bit, so only the permission can make its launch fail.
        if (present)
            writeUpdater(program.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(!UpdaterLauncher::launch(program.path()));
        QVERIFY(DebugLog::capturedContains(QStringLiteral("Failed to start updater!")));
        QVERIFY(!DebugLog::capturedContains(QStringLiteral("Updater started successfully.")));
    }

    void defaultFolderIsTheProgramsOwn()
    {
        // The test binary's folder has no updater: the failure line, nothing else.
        QVERIFY(!QFile::exists(UpdaterLauncher::updaterPath(QCoreApplication::applicationDirPath())));
        // The check above has to come first: an updater beside the test binary would really be
        // started here.
        QVERIFY(!UpdaterLauncher::launch());
        QVERIFY(DebugLog::capturedContains(QStringLiteral("Failed to start updater!")));
    }
};

// Provides a QCoreApplication without needing a display; applicationDirPath and the timed wait
// rely on it.
QTEST_GUILESS_MAIN(UpdaterLauncherTest)
#include "UpdaterLauncherTest.moc"
