// The control program end to end, as a child process under a real X server: it starts
// with a temporary program folder, lists an emulated serial panel as "DISPLAY_<port>" and
// streams decodable frames to it, and leaves through the way out of the tray's "Exit"
// with code 0, every thread stopped and nothing reported by the sanitizers. A second
// start while the first runs says "app is already running." and returns -1; a start
// after the first was killed with SIGKILL succeeds.
//
// The program takes SIGTERM through the same path as the tray's "Exit" (DispMainWindow::
// onExit); that is how these tests press "Exit", since a virtual X server has no tray.
#include "PanelEmulator.h"
#include "PanelProducts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/types.h>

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

private:
    QTemporaryDir mPortsDir;
};

QTEST_GUILESS_MAIN(ShellEndToEndTest)
#include "ShellEndToEndTest.moc"
