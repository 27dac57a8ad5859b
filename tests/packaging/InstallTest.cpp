// `cmake --install` of this build tree into a temporary prefix (through DESTDIR): the tree
// it makes, the display library built into another program through pkg-config, and the
// installed program started from a read-only prefix with an emulated panel: it streams,
// keeps its settings in the XDG folders and writes nothing under the prefix.
#include "ProductPanels.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

// This limit applies to each single wait, so a test with several waits can take longer than two
// minutes in all.
constexpr int kWaitMs = 120000;
// The leading slash matters: the prefix is appended straight to the stage path, so a stage of
// /tmp/x gives /tmp/x/opt/trevka.
const QString kPrefix = QStringLiteral("/opt/trevka");
const QString kApp = QStringLiteral("trevka_v1");

// A program run to its end: exit code, or -1000 when it did not end normally.
struct Finished
{
    // A normal exit code on Unix lies between 0 and 255, so this start value cannot be mistaken
    // for one and every check for 0 fails on it.
    int code = -1000;
    QByteArray output;
};

// Blocks until the program ends or the wait runs out. Both output channels are merged, so the
// output can serve directly as the failure message of a check.
Finished run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
             const QString& workingDir = QString())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(program, arguments);
    Finished result;
    // waitForFinished is also false when the program could not be started, so a missing tool, a
    // time-out and a crash all leave the code at -1000.
    if (process.waitForFinished(kWaitMs) && process.exitStatus() == QProcess::NormalExit)
        result.code = process.exitCode();
    result.output = process.readAll();
    return result;
}

// Every file and link under a folder with its size and time, to tell whether anything
// was added, changed or removed.
QStringList treeState(const QString& root)
{
    QStringList state;
    // Hidden brings in dot files and System brings in dangling links. Links to folders are listed
    // but not followed.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        state << QStringLiteral("%1 %2 %3").arg(info.filePath()).arg(info.size()).arg(
            info.lastModified().toMSecsSinceEpoch());
    }
    // Directory order is not guaranteed, and two states are compared as lists, so both need the
    // same order.
    state.sort();
    return state;
}

// What a symbolic link says, unresolved.
QString linkText(const QString& path)
{
    char target[4096];
    // readlink writes no terminating zero and returns -1 on failure, so the text is built from the
    // returned length and a failure becomes an empty string.
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
    return length > 0 ? QFile::decodeName(QByteArray(target, int(length))) : QString();
}

} // namespace

// Installs the build tree once into a temporary stage, then checks that one tree from three sides:
// its contents, its use by a C program, and a run of the installed program. Qt Test calls
// initTestCase first, and if it fails no test runs, so the tests can rely on the root path it
// sets. They share the stage and must leave it unchanged.
class InstallTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_stage.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DESTDIR"), m_stage.path());
        const Finished install =
            run(QStringLiteral(TREVKA_CMAKE_COMMAND),
                {QStringLiteral("--install"), QStringLiteral(TREVKA_BUILD_DIR), QStringLiteral("--prefix"), kPrefix},
                environment);
        QVERIFY2(install.code == 0, install.output.constData());
        // DESTDIR is put in front of the prefix in the same way, so this is where the files really
        // are; the prefix itself is not touched.
        m_root = m_stage.path() + kPrefix;
    }

    void theTreeHoldsProgramLibraryTranslationsRulesAndDesktopFiles()
    {
        const QString programDir = m_root + QStringLiteral("/lib/") + kApp;
        for (const QString& file :
             {programDir + QStringLiteral("/trevka_v1"), programDir + QStringLiteral("/configure.dat"),
              programDir + QStringLiteral("/libVEXADISPLAYSDKWRRAPER.so"),
              m_root + QStringLiteral("/include/VexaDisplaySdk.h"),
              m_root + QStringLiteral("/" TREVKA_INSTALL_LIBDIR "/libVEXADISPLAYSDKWRRAPER.so"),
              m_root + QStringLiteral("/" TREVKA_INSTALL_LIBDIR "/pkgconfig/vexadisplaysdk.pc"),
              m_root + QStringLiteral("/lib/udev/rules.d/60-trevka_v1.rules"),
              m_root + QStringLiteral("/share/applications/trevka_v1.desktop"),
              m_root + QStringLiteral("/share/icons/hicolor/scalable/apps/trevka_v1.svg")})
            QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
        QVERIFY(QFileInfo(programDir + QStringLiteral("/trevka_v1")).isExecutable());

        // The command is a relative link to the program, so the tree can move.
        const QString command = m_root + QStringLiteral("/bin/trevka_v1");
        QVERIFY(QFileInfo(command).isSymLink());
        // An empty link text would also count as not absolute, so the check above, that the
        // command is a link at all, has to come first.
        QVERIFY(!QDir::isAbsolutePath(linkText(command)));
        QCOMPARE(QFileInfo(command).canonicalFilePath(),
                 QFileInfo(programDir + QStringLiteral("/trevka_v1")).canonicalFilePath());

        const QStringList translations =
            QDir(m_root + QStringLiteral("/share/") + kApp).entryList({QStringLiteral("*.qm")}, QDir::Files);
        // The count is exact: adding or dropping a translation means changing it here.
        QCOMPARE(translations.size(), 14);

        // The manifest names the link too, so uninstalling by it leaves nothing.
        QFile manifest(QStringLiteral(TREVKA_BUILD_DIR "/install_manifest.txt"));
        QVERIFY(manifest.open(QIODevice::ReadOnly));
        QVERIFY(manifest.readAll().contains((m_root + QStringLiteral("/bin/trevka_v1")).toUtf8()));
    }

    void anotherProgramBuildsAgainstTheLibraryThroughPkgConfig()
    {
        QTemporaryDir work;
        const QString source = work.filePath(QStringLiteral("version.c"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#include <VexaDisplaySdk.h>\n"
                   "#include <stdio.h>\n"
                   "\n"
                   "int main(void)\n"
                   "{\n"
                   "    int version[4] = {-1, -1, -1, -1};\n"
                   "    Wrraper_VexaDisplayGetSDKVersion(version);\n"
                   "    printf(\"%d.%d.%d.%d\\n\", version[0], version[1], version[2], version[3]);\n"
                   "    return version[0] < 0;\n"
                   "}\n");
        // Closing flushes the buffered source to disk before the compiler reads it.
        file.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString libDir = m_root + QStringLiteral("/" TREVKA_INSTALL_LIBDIR);
        environment.insert(QStringLiteral("PKG_CONFIG_PATH"), libDir + QStringLiteral("/pkgconfig"));
        const Finished flags = run(QStringLiteral("pkg-config"),
                                   {QStringLiteral("--cflags"), QStringLiteral("--libs"), QStringLiteral("vexadisplaysdk")},
                                   environment);
        QVERIFY2(flags.code == 0, flags.output.constData());

        // Built the way this tree is built, so a sanitizer's runtime is linked as the library expects.
        QStringList arguments = QProcess::splitCommand(QString::fromUtf8(flags.output).trimmed());
        arguments = QProcess::splitCommand(QStringLiteral(TREVKA_SANITIZER_FLAGS)) + arguments;
        const QString binary = work.filePath(QStringLiteral("version"));
        // The source goes before the libraries because a linker may resolve symbols from left to
        // right and drop a library nothing has asked for yet.
        arguments = QStringList{source, QStringLiteral("-o"), binary} + arguments;
        const Finished build = run(QStringLiteral("cc"), arguments, environment);
        QVERIFY2(build.code == 0, build.output.constData());

        // The stage is not on the loader's search path, so without this the binary would link but
        // not start.
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), libDir);
        const Finished version = run(binary, {}, environment);
        QVERIFY2(version.code == 0, version.output.constData());
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+\\n"))
                     .match(QString::fromUtf8(version.output)).hasMatch(),
                 version.output.constData());
    }

    void theInstalledProgramStreamsFromAReadOnlyPrefix()
    {
        QTemporaryDir ports;
        PanelEmulator::Options options =
            productPanelOptions(1, QSize(480, 480), QStringLiteral("ttyInstalled0"), ports.path());
        options.keepFramePayloads = false;
        PanelEmulator panel(options);
        QVERIFY2(panel.start(), qPrintable(panel.error()));

        // The program's own folder, not the test's stand-in.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("TREVKA_PROGRAM_DIR"));
        environment.insert(QStringLiteral("TREVKA_EMULATED_PORTS"), ports.path());
        // Taken before the program starts and compared after it has ended, so any difference falls
        // within its run.
        const QStringList before = treeState(m_stage.path());

        // The prefix is mounted read-only in a mount namespace of the program's own: even
        // root cannot write there, as a user cannot under /usr.
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setWorkingDirectory(QDir::tempPath());
        // The -r option maps the user to root inside the namespace, which permits the mounts
        // without real privileges. Bash takes readonly-prefix as $0 and the stage as $1; shift
        // drops the stage, leaving the program for exec. The folder is first bound onto itself
        // because only a mount can be remounted read-only. As unshare and bash both replace
        // themselves, the process id stays that of the program, and the later SIGTERM reaches it.
        program.start(QStringLiteral("unshare"),
                      {QStringLiteral("-rm"), QStringLiteral("bash"), QStringLiteral("-c"),
                       QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" \"$1\" && shift "
                                      "&& exec \"$@\""),
                       QStringLiteral("readonly-prefix"), m_stage.path(), m_root + QStringLiteral("/bin/trevka_v1")});
        QVERIFY(program.waitForStarted(kWaitMs));
        QByteArray output;
        // Also true once the process has ended, so an early exit fails at once instead of using up
        // the whole wait. Output is accumulated because readAll hands over each byte only once.
        auto listed = [&] {
            output += program.readAll();
            return output.contains("device list: DISPLAY_ttyInstalled0") || program.state() == QProcess::NotRunning;
        };
        QVERIFY2(QTest::qWaitFor(listed, kWaitMs) && program.state() == QProcess::Running, output.constData());
        QVERIFY2(panel.waitForFrames(10, kWaitMs), output.constData());

        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(kWaitMs));
        output += program.readAll();
        // An unhandled SIGTERM would count as a crash exit, so this also requires the program to
        // catch the signal and shut down in order.
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, output.constData());
        for (const char* problem : {"ERROR: AddressSanitizer", "runtime error:", "Read-only file system",
                                    "no translation for language"})
            QVERIFY2(!output.contains(problem), output.constData());

        QCOMPARE(treeState(m_stage.path()), before);
        // The settings went where a user's settings go.
        QVERIFY2(QFileInfo::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/trevka_v1/baseInfo.cfg")),
                 output.constData());
        QCOMPARE(panel.violations(), QStringList());
        panel.unplug();
    }

private:
    QTemporaryDir m_stage;
    QString m_root;
};

QTEST_GUILESS_MAIN(InstallTest)
#include "InstallTest.moc"
