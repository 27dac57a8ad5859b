// Start at log-in: the desktop entry the Linux layer writes (its Exec line read back by
// the rules, and run by gio), where the entry goes, and the auto-start manager's order
// of steps over a platform double.
#include "AutoStartManager.h"
#include "DebugLog.h"
#include "ExecLine.h"
#include "FakeAutoStartPlatform.h"
#include "FileBytes.h"
#include "XdgAutoStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// Applies separately to gio's exit and to the stub's record, so the launch test can wait up to
// twice this long.
constexpr int kLaunchWaitMs = 30000;

// Sets an environment variable for the scope of a test and puts the old value back.
class ScopedVariable
{
public:
    // The initialisers save the old state before the body changes it. qgetenv() returns an empty
    // array for an unset variable as well as for an empty one, so m_wasSet keeps the two apart.
    // With set false the variable is removed for the scope and value is ignored. Only the pointer
    // to the name is kept, so the name must outlive the object, as a literal does.
    ScopedVariable(const char* name, const QByteArray& value, bool set = true)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        if (set)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable()
    {
        // A variable that did not exist before is removed again rather than left behind empty.
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_old;
};

} // namespace

class AutoStartTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init() and cleanup() around every test function and data row, and cleanup()
    // runs after a failed check too, so capture does not stay on.
    void init() { DebugLog::startCapture(); }
    void cleanup() { DebugLog::stopCapture(); }

    void execLineReadsBackForAwkwardFolders_data()
    {
        // Each folder name ends up in both Exec and Path. Exec needs quoting for its arguments and
        // then the general string escaping of desktop files; Path needs the string escaping only.
        QTest::addColumn<QString>("folder");
        QTest::newRow("space") << QStringLiteral("my programs");
        QTest::newRow("double quote") << QStringLiteral("say \"hi\"");
        QTest::newRow("single quote") << QStringLiteral("it's");
        QTest::newRow("dollar") << QStringLiteral("$HOME");
        QTest::newRow("backtick") << QStringLiteral("`id`");
        QTest::newRow("backslash") << QStringLiteral("back\\slash");
        // In Exec a percent sign starts a field code such as %f, so a literal one has to be
        // doubled. Two signs in the name must also come back as two, not one.
        QTest::newRow("percent") << QStringLiteral("100% %f %%");
        QTest::newRow("non-ASCII") << QStringLiteral("Programme ünïcødé 程序");
        // A desktop file is read line by line, so a raw newline would cut the value off and turn
        // the rest into a line of its own.
        QTest::newRow("newline") << QStringLiteral("two\nlines");
        QTest::newRow("everything") << QStringLiteral(" a\"b'c$d`e\\f%g ü ");
    }
    void execLineReadsBackForAwkwardFolders()
    {
        QFETCH(QString, folder);
        AutoStartPlatform::Entry entry;
        entry.name = QStringLiteral("trevka_v1");
        entry.description = QStringLiteral("trevka_v1 - Auto Start");
        entry.workingDirectory = QStringLiteral("/opt/") + folder;
        entry.program = entry.workingDirectory + QStringLiteral("/trevka_v1");
        entry.arguments = QStringList{QStringLiteral("--minimized")};
        const QByteArray text = XdgAutoStart::entryText(entry);

        // The line is judged by what a parser gets back from it, not by its exact text, so the
        // writer may quote in different ways. The optional must be checked before it is
        // dereferenced; on failure the whole entry is printed.
        const std::optional<QStringList> command = parseExecValue(desktopKey(text, QStringLiteral("Exec")));
        QVERIFY2(command, text.constData());
        QCOMPARE(*command, (QStringList{entry.program, QStringLiteral("--minimized")}));
        // Path names one folder, so it is unescaped but not split into arguments. A value that
        // cannot be unescaped becomes an empty string and fails the comparison.
        QCOMPARE(unescapeDesktopString(desktopKey(text, QStringLiteral("Path"))).value_or(QString()),
                 entry.workingDirectory);
        QCOMPARE(desktopKey(text, QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(desktopKey(text, QStringLiteral("Comment")), QStringLiteral("trevka_v1 - Auto Start"));
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        // One backslash in the folder becomes two by the quoting of the argument, and string
        // escaping doubles each of those, which makes four in the file. The literal below is four
        // backslashes once C++ has read it. This concerns the rows "backslash" and "everything".
        if (folder.contains(QLatin1Char('\\')))
            QVERIFY(desktopKey(text, QStringLiteral("Exec")).contains(QStringLiteral("\\\\\\\\")));
    }

    void gioLaunchesTheProgramWithItsArguments()
    {
        // Without gio there is nothing to launch with, so the test is skipped rather than failed.
        const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
        if (gio.isEmpty())
            QSKIP("gio (libglib2.0-bin) is not installed");
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = root.filePath(QStringLiteral("my \"odd\" it's $x `y` back\\slash ü 程序"));
        QVERIFY(QDir().mkpath(folder));
        const QString stub = folder + QStringLiteral("/stub");
        // The stub records its own path and each argument, ending each with a NUL, the one byte an
        // argument cannot hold. It writes to a .part file and renames it at the end, so once the
        // record exists under its final name it is complete.
        QVERIFY(writeFileBytes(stub, "#!/bin/sh\nfor a in \"$0\" \"$@\"; do printf '%s\\0' \"$a\"; done > \"$TREVKA_ARGV_RECORD.part\"\n"
                                "mv \"$TREVKA_ARGV_RECORD.part\" \"$TREVKA_ARGV_RECORD\"\n"));
        // The stub has to be executable by its owner, or the launch could not start it.
        QVERIFY(QFile::setPermissions(stub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        AutoStartPlatform::Entry entry;
        entry.name = QStringLiteral("stub");
        entry.description = QStringLiteral("stub - Auto Start");
        entry.program = stub;
        entry.arguments = QStringList{QStringLiteral("--minimized")};
        entry.workingDirectory = folder;
        const QString desktopFile = root.filePath(QStringLiteral("stub.desktop"));
        XdgAutoStart platform;
        QString error;
        QVERIFY2(platform.writeEntry(desktopFile, entry, &error), qPrintable(error));

        const QString record = root.filePath(QStringLiteral("argv"));
        QProcess launch;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TREVKA_ARGV_RECORD"), record);
        launch.setProcessEnvironment(environment);
        // Sends gio's own messages to the test's output, where they help to explain a failed
        // launch.
        launch.setProcessChannelMode(QProcess::ForwardedChannels);
        launch.start(gio, {QStringLiteral("launch"), desktopFile});
        QVERIFY(launch.waitForFinished(kLaunchWaitMs));
        QCOMPARE(launch.exitCode(), 0);
        // gio can exit before the program it launched has finished, so an exit code of 0 does not
        // mean the record is there yet. The test polls until the file appears.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), kLaunchWaitMs);
        // Two recorded strings give three fields, because the split also yields the empty piece
        // behind the second NUL.
        QList<QByteArray> fields = readFileBytes(record).split('\0');
        fields.removeLast(); // after the last terminator
        QStringList argv;
        for (const QByteArray& field : fields)
            argv << QString::fromUtf8(field);
        // The first field is the stub's $0, so this proves that the odd folder name reached the
        // system unchanged, along with exactly one argument.
        QCOMPARE(argv, (QStringList{stub, QStringLiteral("--minimized")}));
    }

    void startupFolderFollowsTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("expected");
        QTest::newRow("config folder") << QByteArray("/cfg") << QByteArray("/home/u") << QStringLiteral("/cfg/autostart");
        // A relative XDG_CONFIG_HOME counts as not set, so the folder under HOME is used instead.
        QTest::newRow("relative config folder") << QByteArray("cfg") << QByteArray("/home/u")
                                                << QStringLiteral("/home/u/.config/autostart");
        QTest::newRow("no config folder") << QByteArray() << QByteArray("/home/u")
                                          << QStringLiteral("/home/u/.config/autostart");
        // With neither variable there is no place for the entry, and the answer is an empty string
        // rather than a path built on nothing.
        QTest::newRow("neither") << QByteArray() << QByteArray() << QString();
    }
    void startupFolderFollowsTheEnvironment()
    {
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, home);
        QFETCH(QString, expected);
        // An empty cell in the table means that the variable is unset, not that it is set to an
        // empty value. Both objects have names so that they last to the end of the function;
        // unnamed temporaries would undo the change at once.
        const ScopedVariable configVariable("XDG_CONFIG_HOME", config, !config.isEmpty());
        const ScopedVariable homeVariable("HOME", home, !home.isEmpty());
        QCOMPARE(XdgAutoStart().startupFolder(), expected);
    }

    void enablingFallsBackToTheStartupEntry()
    {
        QTemporaryDir folder;
        FakeAutoStartPlatform platform;
        // None of these nested folders exist yet, so the check on shortcutPath() below also proves
        // that enabling creates them.
        platform.folder = folder.filePath(QStringLiteral("not/yet/made"));
        AutoStartManager manager(&platform);
        QSignalSpy changed(&manager, &AutoStartManager::autoStartChanged);

        QVERIFY(manager.enableAllAutoStart(true, QStringLiteral("--minimized")));
        // Must hold before front() is called, which is undefined on an empty container; a failed
        // QCOMPARE leaves the function.
        QCOMPARE(platform.written.size(), size_t(1));
        const AutoStartPlatform::Entry& entry = platform.written.front();
        QCOMPARE(entry.program, QCoreApplication::applicationFilePath());
        QCOMPARE(entry.arguments, QStringList{QStringLiteral("--minimized")});
        QCOMPARE(entry.workingDirectory, QCoreApplication::applicationDirPath());
        QCOMPARE(entry.description, QCoreApplication::applicationName() + QStringLiteral(" - Auto Start"));
        QVERIFY(entry.minimized);
        QVERIFY(QFileInfo::exists(manager.shortcutPath()));
        // The two messages show that the scheduled task was tried first and that the entry in the
        // startup folder came from the fallback.
        QVERIFY(DebugLog::captured().contains(
            QStringLiteral("WARNING: TaskScheduler method failed, falling back to startup shortcut...")));
        QVERIFY(DebugLog::captured().contains(
            QStringLiteral("SUCCESS: Auto-start enabled via startup folder shortcut (fallback)")));
        // The emptiness check guards last(). Only the final signal counts here, whatever was
        // emitted before it.
        QVERIFY(!changed.isEmpty() && changed.last().at(0).toBool());
    }

    void aFailedEnableKeepsTheWorkingEntry()
    {
        QTemporaryDir folder;
        FakeAutoStartPlatform platform;
        platform.folder = folder.path();
        AutoStartManager manager(&platform);
        // Stands for an entry from an earlier, successful enable. With tasks not switched on and
        // writes failing, both routes fail, and these bytes must still be there afterwards. An
        // enable that removed the old entry first would lose them.
        QVERIFY(writeFileBytes(manager.shortcutPath(), "the entry that works"));
        platform.failWrites = true;
        QSignalSpy errors(&manager, &AutoStartManager::errorOccurred);

        QVERIFY(!manager.enableAllAutoStart(true, QStringLiteral("--minimized")));
        QCOMPARE(readFileBytes(manager.shortcutPath()), QByteArray("the entry that works"));
        // The last error is the summary of both attempts; more specific ones may come before it.
        QCOMPARE(errors.last().at(0).toString(), QStringLiteral("Failed to enable auto-start: both methods failed"));
    }

    void aTaskReplacesTheStartupEntry()
    {
        QTemporaryDir folder;
        FakeAutoStartPlatform platform;
        platform.folder = folder.path();
        platform.tasksAvailable = true;
        AutoStartManager manager(&platform);
        // An entry left from an earlier fallback. Once the task exists it has to go, or the
        // program would be started twice at log-in.
        QVERIFY(writeFileBytes(manager.shortcutPath(), "older entry"));

        QVERIFY(manager.enableAllAutoStart(true, QStringLiteral("--minimized")));
        QCOMPARE(platform.tasks, QStringList{manager.taskName()});
        // The argument must follow the program as a word of its own, hence the space in the
        // expected ending.
        QVERIFY(platform.taskCommands.first().endsWith(QStringLiteral(" --minimized")));
        QVERIFY(!QFileInfo::exists(manager.shortcutPath()));
    }

    void disabling_data()
    {
        QTest::addColumn<bool>("withFolder");
        QTest::addColumn<bool>("taskPresent");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("error");
        // Having nothing to remove counts as success, though the log still names both places that
        // were looked at.
        QTest::newRow("nothing installed")
            << true << false << true
            << QStringList{QStringLiteral("INFO: No shortcut found at"), QStringLiteral("INFO: No scheduled task found"),
                           QStringLiteral("SUCCESS: All auto-start mechanisms disabled")}
            << QString();
        // Here the missing folder is itself the failure. Its part of the message ends in a
        // separator, which stays at the end because the absent task adds no text after it.
        QTest::newRow("no startup folder")
            << false << false << false << QStringList{QStringLiteral("INFO: No scheduled task found")}
            << QStringLiteral("Failed to fully disable auto-start: Cannot find startup folder; ");
        QTest::newRow("task that stays")
            << true << true << false << QStringList{QStringLiteral("ERROR: Failed to delete scheduled task")}
            << QStringLiteral("Failed to fully disable auto-start: Scheduled task deletion failed");
    }
    void disabling()
    {
        QFETCH(bool, withFolder);
        QFETCH(bool, taskPresent);
        QFETCH(bool, expected);
        QFETCH(QStringList, lines);
        QFETCH(QString, error);
        QTemporaryDir folder;
        FakeAutoStartPlatform platform;
        platform.folder = withFolder ? folder.path() : QString();
        platform.tasksAvailable = true;
        // Set for every row but felt only in "task that stays", the one row with a task. "nothing
        // installed" succeeds all the same, so an absent task must not be reported as a failed
        // deletion.
        platform.failTaskDeletion = true;
        // The name comes from a short-lived manager, so the planted task has exactly the name that
        // the manager under test looks for.
        if (taskPresent)
            platform.tasks << AutoStartManager(&platform).taskName();
        AutoStartManager manager(&platform);
        QSignalSpy changed(&manager, &AutoStartManager::autoStartChanged);
        QSignalSpy errors(&manager, &AutoStartManager::errorOccurred);

        QCOMPARE(manager.disableAllAutoStart(), expected);
        for (const QString& line : lines) {
            const QStringList captured = DebugLog::captured();
            // Lines are compared by their beginning, since a message such as "No shortcut found
            // at" goes on with a path that differs from run to run.
            QVERIFY2(std::any_of(captured.begin(), captured.end(),
                                 [&](const QString& each) { return each.startsWith(line); }),
                     qPrintable(line));
        }
        if (expected) {
            // Success is announced exactly once, with false as the new state, and without any
            // error; a failed disable is judged by its last error instead.
            QCOMPARE(changed.size(), 1);
            QCOMPARE(changed.first().at(0).toBool(), false);
            QVERIFY(errors.isEmpty());
        } else {
            QCOMPARE(errors.last().at(0).toString(), error);
        }
    }

    void noStartupFolderFailsEnabling()
    {
        // Neither a folder nor tasks are set up on this platform, so both routes are closed.
        FakeAutoStartPlatform platform;
        AutoStartManager manager(&platform);
        QSignalSpy errors(&manager, &AutoStartManager::errorOccurred);
        QVERIFY(!manager.enableAllAutoStart(true, QStringLiteral("--minimized")));
        // At least the specific error and one more are expected. The search below does not depend
        // on their order.
        QVERIFY(errors.size() >= 2);
        QVERIFY(std::any_of(errors.begin(), errors.end(), [](const QList<QVariant>& each) {
            return each.at(0).toString() == QStringLiteral("Failed to get startup folder path");
        }));
        // Without a folder no write may even be tried.
        QVERIFY(platform.written.empty());
    }
};

// Supplies a QCoreApplication, which applicationFilePath() needs, without asking for a display.
// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(AutoStartTest)
#include "AutoStartTest.moc"
