// The control program end to end, as a child process under a real X server: it starts
// with a temporary program folder, lists an emulated serial panel as "DISPLAY_<port>" and
// streams decodable frames to it, and leaves through the way out of the tray's "Exit"
// with code 0, every thread stopped and nothing reported by the sanitizers. A second
// start while the first runs says "app is already running." and returns -1; a start
// after the first was killed with SIGKILL succeeds, and panels left plugged in across a
// restart are found again and stream.
//
// The program takes SIGTERM through the same path as the tray's "Exit" (DispMainWindow::
// onExit); that is how these tests press "Exit", since a virtual X server has no tray.
#include "BaseInfoConfig.h"
#include "DispBackgroundBox.h"
#include "DispScene.h"
#include "FakeThemeDialogs.h"
#include "PanelEmulator.h"
#include "PanelProducts.h"
#include "ProductPanels.h"
#include "ThemeFolders.h"
#include "TestVideo.h"
#include "ThemeLibrary.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/types.h>
#include <vector>

namespace {

// A sanitizer build of the whole program on a loaded machine can take minutes to start.
constexpr int kWaitMs = 300000;
// ThreadSanitizer runs a background thread of its own, named like the main thread.
#if defined(__SANITIZE_THREAD__)
constexpr int kThreadsNamedLikeTheProgram = 2;
#else
constexpr int kThreadsNamedLikeTheProgram = 1;
#endif
const char* const kStarted = "DispMainWindow: start-up";
const char* const kExiting = "DispMainWindow::onExit";

// The three kinds of panel a restart is tried with.
struct PanelKind
{
    const char* port;
    int product;
    QSize size;
};
const PanelKind kPanelKinds[] = {
    {"ttyRH264", 1, QSize(480, 480)},  // H.264
    {"ttyRJPEG", 5, QSize(480, 480)},  // JPEG
    {"ttyRWIDE", 7, QSize(1920, 480)}, // JPEG, product 7
};

// A theme whose background is a moving, grainy picture, in the official folder of its
// size, which a panel of that size shows when it first arrives: every frame it is sent
// then is many kilobytes, in any encoding, and a full line ends in the middle of one.
QString officialFolder(const QString& programDir, QSize size)
{
    return QStringLiteral("%1/themes/%2/official").arg(programDir, ThemeFolders::resolutionKey(size.width(), size.height()));
}

QString movingThemeFile(const QString& programDir, QSize size)
{
    return officialFolder(programDir, size) + QStringLiteral("/theme_moving/moving.theme");
}

bool writeMovingTheme(const QString& programDir, QSize size)
{
    const QString video = QDir(programDir).filePath(QStringLiteral("moving.mp4"));
    if (!makeTestVideo(video,
                       QStringLiteral("testsrc2=size=%1x%2:rate=30:duration=4,noise=alls=40:allf=t")
                           .arg(size.width())
                           .arg(size.height()),
                       {QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")}, kWaitMs))
        return false;

    DispScene canvas(nullptr, false);
    canvas.setSceneRect(0, 0, size.width(), size.height());
    DispBackgroundBox background(&canvas, nullptr);
    FakeThemeDialogs dialogs;
    dialogs.openAnswer = video;
    background.setDialogs(&dialogs);
    background.setPanelSize(size.width(), size.height());
    const std::unique_ptr<QWidget> page(background.createEditWidget());
    background.ensureBackgroundItem();
    background.typeList()->setCurrentIndex(DispBackgroundBox::Video);
    background.selectFile();
    background.onBackgroundPathUpdated(0, video);

    BaseInfoConfig settings;
    ThemeLibrary library(&settings, &dialogs);
    library.setProviders({&background});
    library.setScene(&canvas);
    const QString official = officialFolder(programDir, size);
    const bool saved = QDir().mkpath(official) && library.saveTheme(official + QStringLiteral("/moving"));
    background.clearThread();
    canvas.clearThread();
    return saved && QFileInfo(movingThemeFile(programDir, size)).isFile();
}

// A panel's complaints other than those about the half packet a killed program left it
// with: completed by the next program's zeros, it is a broken frame, and the zeros after
// it lie outside any packet.
QStringList notLeftByTheKill(const QStringList& violations)
{
    static const QRegularExpression leftByTheKill(QStringLiteral("did not decode|stray bytes outside a packet"));
    QStringList others;
    for (const QString& violation : violations) {
        if (!leftByTheKill.match(violation).hasMatch())
            others << violation;
    }
    return others;
}

// The device list's log line names every row.
QString listedRow(const PanelEmulator& panel)
{
    return QStringLiteral("DISPLAY_") + panel.portName();
}
const char* const kAlreadyRunning = "app is already running.";

// One run of the program, its standard output and error merged and kept.
class ProgramRun
{
public:
    explicit ProgramRun(const QString& portsDir)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TREVKA_EMULATED_PORTS"), portsDir);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setWorkingDirectory(qEnvironmentVariable("TREVKA_PROGRAM_DIR"));
    }

    ~ProgramRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kWaitMs);
        }
    }

    bool start()
    {
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/trevka_v1"),
                        QStringList());
        return m_process.waitForStarted(kWaitMs);
    }

    bool waitForOutput(const QString& fragment)
    {
        const bool seen = QTest::qWaitFor(
                              [&] {
                                  m_output += m_process.readAll();
                                  return m_output.contains(fragment.toUtf8())
                                      || m_process.state() == QProcess::NotRunning;
                              },
                              kWaitMs)
            && output().contains(fragment);
        if (!seen)
            printOutput(QStringLiteral("no \"%1\" (%2)").arg(fragment, stateText()));
        return seen;
    }

    void signal(int number) { ::kill(pid_t(m_process.processId()), number); }

    // The exit code once the program has ended normally; -1000 otherwise.
    int waitForExit()
    {
        if (!m_process.waitForFinished(kWaitMs)) {
            printOutput(QStringLiteral("still running"));
            return -1000;
        }
        m_output += m_process.readAll();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1000;
    }

    // The whole output: a failed check's own message keeps only its first kilobyte.
    void printOutput(const QString& why) const
    {
        qWarning().noquote() << "--- program output," << why << ":\n" << output();
    }

    QString stateText() const
    {
        if (m_process.state() != QProcess::NotRunning)
            return QStringLiteral("running");
        return QStringLiteral("ended, status %1, code %2")
            .arg(int(m_process.exitStatus()))
            .arg(m_process.exitCode());
    }

    bool running() const { return m_process.state() == QProcess::Running; }
    QString output() const { return QString::fromUtf8(m_output); }

    // Sanitizer reports, Qt's complaint about a running thread destroyed, and threads of
    // ours the census still saw once the window had gone.
    QStringList problems() const
    {
        QStringList found;
        const QString text = output();
        for (const char* marker : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                                   "WARNING: ThreadSanitizer", "Destroyed while thread is still running"}) {
            if (text.contains(QLatin1String(marker)))
                found << QLatin1String(marker);
        }
        const int census = text.indexOf(QStringLiteral("threads at exit: "));
        if (census < 0) {
            found << QStringLiteral("no thread census");
            return found;
        }
        const QString line = text.mid(census + 17).section(QLatin1Char('\n'), 0, 0);
        const QStringList threads = line.split(QStringLiteral(", "));
        // The main thread; threads started by plain C++ code would carry its name too.
        if (threads.count(QStringLiteral("trevka_v1")) != kThreadsNamedLikeTheProgram)
            found << QStringLiteral("threads left: ") + line;
        for (const QString& name : threads) {
            // Kernel thread names keep 15 characters.
            for (const char* ours : {"Transport", "DispSensorManag", "DispVideoDecode"}) {
                if (name.startsWith(QLatin1String(ours)))
                    found << QStringLiteral("thread left: ") + name;
            }
        }
        return found;
    }

    // What a failed check prints: the problems found, then everything the program wrote.
    QString failureText() const
    {
        return problems().join(QLatin1Char('\n')) + QStringLiteral("\n--- program output:\n") + output();
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace

class ShellEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(mPortsDir.isValid());
        QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/trevka_v1")));
        QVERIFY(!qEnvironmentVariable("TREVKA_PROGRAM_DIR").isEmpty());
    }

    void panelIsListedAndStreamedAndExitLeavesNothingRunning()
    {
        const PanelProduct& product = PanelProducts::all()[0];
        QCOMPARE(product.traits.encoding, FrameEncoding::H264);
        PanelEmulator::Options options;
        options.name = QStringLiteral("ttyE2E0");
        options.portsDir = mPortsDir.path();
        options.vendorId = product.vendorId;
        options.productId = product.productId;
        options.size = QSize(480, 480);
        options.keepFramePayloads = false;
        PanelEmulator panel(options);
        QVERIFY2(panel.start(), qPrintable(panel.error()));

        ProgramRun program(mPortsDir.path());
        QVERIFY(program.start());
        QVERIFY2(program.waitForOutput(QStringLiteral("device list: DISPLAY_ttyE2E0")),
                 qPrintable(program.output()));
        QVERIFY2(panel.waitForFrames(10, kWaitMs), qPrintable(program.output()));
        const std::deque<DecodedFrame> frames = panel.recentFrames();
        QVERIFY(!frames.empty());
        QCOMPARE(frames.back().image.size(), QSize(480, 480));

        program.signal(SIGTERM);
        QVERIFY2(program.waitForExit() == 0, qPrintable(program.output()));
        QVERIFY(program.output().contains(QStringLiteral("DispMainWindow::onExit")));
        QVERIFY2(program.problems().isEmpty(), qPrintable(program.failureText()));
        QCOMPARE(panel.violations(), QStringList());
        panel.unplug();
    }

    void secondStartSaysAlreadyRunningAndReturnsMinusOne()
    {
        ProgramRun first(mPortsDir.path());
        QVERIFY(first.start());
        QVERIFY2(first.waitForOutput(QLatin1String(kStarted)), qPrintable(first.output()));

        ProgramRun second(mPortsDir.path());
        QVERIFY(second.start());
        QVERIFY2(second.waitForOutput(QLatin1String(kAlreadyRunning)), qPrintable(second.output()));
        // The message box is up; an ending signal closes it as Ok would.
        second.signal(SIGTERM);
        QVERIFY2(second.waitForExit() == 255, qPrintable(second.output())); // -1 as the exit status
        QVERIFY(!second.output().contains(QLatin1String(kStarted)));

        // The first is untouched.
        QVERIFY(first.running());
        QVERIFY(!first.output().contains(QLatin1String(kAlreadyRunning)));
        first.signal(SIGTERM);
        QVERIFY2(first.waitForExit() == 0, qPrintable(first.output()));
        QVERIFY2(first.problems().isEmpty(), qPrintable(first.failureText()));
    }

    void startAfterTheFirstWasKilledSucceeds()
    {
        {
            ProgramRun first(mPortsDir.path());
            QVERIFY(first.start());
            QVERIFY2(first.waitForOutput(QLatin1String(kStarted)), qPrintable(first.output()));
            first.signal(SIGKILL);
            QCOMPARE(first.waitForExit(), -1000); // killed, no normal exit
        }
        ProgramRun next(mPortsDir.path());
        QVERIFY(next.start());
        QVERIFY2(next.waitForOutput(QLatin1String(kStarted)), qPrintable(next.output()));
        QVERIFY(!next.output().contains(QLatin1String(kAlreadyRunning)));
        next.signal(SIGTERM);
        QVERIFY2(next.waitForExit() == 0, qPrintable(next.output()));
        QVERIFY2(next.problems().isEmpty(), qPrintable(next.failureText()));
    }

    // Panels left plugged in while the program restarts are found again and stream, however
    // the program ended. Before the end every panel stops reading until the program has
    // more to write than the line takes, so the end comes in the middle of a packet. An
    // orderly end (the tray's "Exit" and the ending signals take one path) finishes the
    // packet in flight: even panels that would hold a half packet are left between two.
    // A killed program leaves every panel inside a packet, which it forgets as the line
    // drops, like a USB serial device; a panel that holds it takes the next start's search
    // for the rest of it, and the search goes again behind zero bytes that complete it.
    void panelsLeftPluggedInComeBackAfterARestart_data()
    {
        QTest::addColumn<int>("endSignal");
        QTest::addColumn<bool>("holdPartPackets");
        QTest::newRow("orderly end") << int(SIGTERM) << true;
        QTest::newRow("killed mid-frame") << int(SIGKILL) << false;
        QTest::newRow("killed mid-frame, panels holding the half packet") << int(SIGKILL) << true;
    }

    void panelsLeftPluggedInComeBackAfterARestart()
    {
        QFETCH(int, endSignal);
        QFETCH(bool, holdPartPackets);
        const bool killed = endSignal == SIGKILL;
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            QSKIP("ffmpeg is not installed (scripts/setup-deps installs it)");
        // The 1920x480 panel's frames are large enough on a plain canvas.
        const QString programDir = qEnvironmentVariable("TREVKA_PROGRAM_DIR");
        if (!QFile::exists(movingThemeFile(programDir, QSize(480, 480))))
            QVERIFY(writeMovingTheme(programDir, QSize(480, 480)));
        std::vector<std::unique_ptr<PanelEmulator>> panels;
        for (const PanelKind& kind : kPanelKinds) {
            PanelEmulator::Options options =
                productPanelOptions(kind.product, kind.size, QLatin1String(kind.port), mPortsDir.path());
            options.transferSize = PanelProducts::transferSize(kind.size, options.vendorId, options.productId);
            options.keepFramePayloads = false;
            options.keptImages = 1;
            options.holdPartPacketOverLineDrop = holdPartPackets;
            panels.push_back(startPanelEmulator(options));
            QVERIFY(panels.back());
        }

        {
            ProgramRun first(mPortsDir.path());
            QVERIFY(first.start());
            for (const auto& panel : panels) {
                QVERIFY2(first.waitForOutput(listedRow(*panel)), qPrintable(panel->portName()));
                QVERIFY2(panel->waitForFrames(3, kWaitMs), qPrintable(first.output()));
                panel->setReadingHeld(true);
            }
            for (const auto& panel : panels)
                QVERIFY2(QTest::qWaitFor([&] { return panel->lineFull(); }, kWaitMs), qPrintable(panel->portName()));

            first.signal(endSignal);
            if (killed) {
                QCOMPARE(first.waitForExit(), -1000);
            } else {
                // Slowly at first, so the program finds its ports still writing when it
                // ends; at full speed once it has begun to end.
                for (const auto& panel : panels) {
                    panel->setReadPace(1024, 20);
                    panel->setReadingHeld(false);
                }
                QVERIFY(first.waitForOutput(QLatin1String(kExiting)));
                for (const auto& panel : panels)
                    panel->setReadPace(0, 0);
                QVERIFY2(first.waitForExit() == 0, qPrintable(first.output()));
                QVERIFY2(first.problems().isEmpty(), qPrintable(first.failureText()));
            }
            int leftInsideAPacket = 0;
            for (const auto& panel : panels) {
                panel->setReadingHeld(false);
                QVERIFY2(panel->waitUntil([](const PanelEmulator::Stats& stats) { return stats.lineDrops == 1; },
                                          kWaitMs),
                         qPrintable(panel->portName()));
                leftInsideAPacket += panel->stats().lineDropsInsidePacket;
            }
            // What the end left the panels with: the test ended the program where it meant to.
            // A full line may end between two small H.264 packets; the panels of large JPEG
            // frames are as good as sure to be left inside one.
            if (killed)
                QVERIFY(leftInsideAPacket >= 1);
            else
                QCOMPARE(leftInsideAPacket, 0);
        }

        std::vector<int> framesBefore;
        for (const auto& panel : panels)
            framesBefore.push_back(panel->stats().decodedFrames);
        ProgramRun next(mPortsDir.path());
        QVERIFY(next.start());
        for (size_t i = 0; i < panels.size(); ++i) {
            PanelEmulator& panel = *panels[i];
            QVERIFY2(next.waitForOutput(listedRow(panel)), qPrintable(panel.portName()));
            QVERIFY2(panel.waitForFrames(framesBefore[i] + 10, kWaitMs), qPrintable(panel.portName()));
            const std::deque<DecodedFrame> frames = panel.recentFrames();
            QVERIFY(!frames.empty());
            QCOMPARE(frames.back().image.size(), kPanelKinds[i].size);
        }
        next.signal(SIGTERM);
        QVERIFY2(next.waitForExit() == 0, qPrintable(next.output()));
        QVERIFY2(next.problems().isEmpty(), qPrintable(next.failureText()));
        for (const auto& panel : panels) {
            QStringList violations = panel->violations();
            if (killed && holdPartPackets)
                violations = notLeftByTheKill(violations);
            QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
        }
    }

private:
    QTemporaryDir mPortsDir;
};

QTEST_MAIN(ShellEndToEndTest)
#include "ShellEndToEndTest.moc"
