// The whole program under load: trevka_v1 runs offscreen with 0, 1, 2 and 4 emulated
// 480 x 480 H.264 panels, each emulator in a process of its own, and for a fixed window
// (10 s unless --seconds says otherwise) this reports the frames per second each
// emulator decoded, the largest frame-queue depth the program logged (its frame
// statistics seam, TREVKA_FRAME_STATS_MS), and the program's CPU time as a share of one
// core, in all and per panel. Targets: >= 29 frames per second per panel, < 10 % of a
// core per panel, < 1 % with no panel.
//
//   bench_shell [--seconds N] [--panels 0,1,2,4]
//
// The same binary is the emulator: `bench_shell --emulate NAME PORTS_DIR` registers one
// panel, prints "ready", answers each line on its standard input with the number of
// frames decoded so far, and unplugs at the end of its input.
#include "PanelEmulator.h"
#include "PanelProducts.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWaitMs = 60000;
constexpr int kWarmUpFrames = 30;
constexpr int kSettleMs = 2000;
constexpr double kTargetFps = 29.0;
constexpr double kTargetCpuPerPanel = 10.0;
constexpr double kTargetCpuIdle = 1.0;

// ---------------------------------------------------------------- emulator process

int runEmulator(const QString& name, const QString& portsDir)
{
    const PanelProduct& product = PanelProducts::all()[0];
    PanelEmulator::Options options;
    options.name = name;
    options.portsDir = portsDir;
    options.vendorId = product.vendorId;
    options.productId = product.productId;
    options.size = QSize(480, 480);
    options.codec = PanelEmulator::FrameCodec::H264;
    options.keepFramePayloads = false;
    options.keptImages = 1;
    PanelEmulator panel(options);
    if (!panel.start()) {
        std::printf("error %s\n", qPrintable(panel.error()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::printf("%d\n", panel.stats().decodedFrames);
        std::fflush(stdout);
    }
    panel.unplug();
    const QStringList violations = panel.violations();
    for (const QString& violation : violations)
        std::fprintf(stderr, "%s: protocol violation: %s\n", qPrintable(name), qPrintable(violation));
    return violations.isEmpty() ? 0 : 3;
}

// ---------------------------------------------------------------- controller

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20); // a measuring tool polling other processes, not product code
    }
    return true;
}

class Emulator
{
public:
    Emulator(const QString& name, const QString& portsDir)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--emulate"), name, portsDir});
    }
    ~Emulator()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(kWaitMs))
            m_process.kill();
    }

    bool waitReady()
    {
        return m_process.waitForStarted(kWaitMs) && waitForLine() == QByteArray("ready");
    }

    // Frames decoded so far; -1 when the emulator does not answer.
    int decodedFrames()
    {
        m_process.write("?\n");
        bool ok = false;
        const int count = waitForLine().toInt(&ok);
        return ok ? count : -1;
    }

private:
    QByteArray waitForLine()
    {
        if (!waitFor([&] { return m_process.canReadLine() || m_process.state() != QProcess::Running; },
                     kWaitMs))
            return QByteArray();
        return m_process.readLine().trimmed();
    }

    QProcess m_process;
};

// CPU time of a process in seconds: the scheduler's exact run time of each of its threads
// (/proc/<pid>/task/*/schedstat, nanoseconds). utime and stime in /proc/<pid>/stat are
// sampled at the clock tick, and a program woken by a timer every 33 ms tends to be
// running just when the tick samples, so they read high; they are the fallback.
double cpuSeconds(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    double total = 0;
    bool any = false;
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (!schedstat.open(QIODevice::ReadOnly))
            continue;
        total += schedstat.readAll().split(' ').value(0).toDouble() / 1e9;
        any = true;
    }
    if (any)
        return total;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The command name may hold spaces: the fields start after its closing parenthesis.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    // Fields 14 and 15 of the file: the 12th and 13th after the name.
    const double ticks = fields[11].toDouble() + fields[12].toDouble();
    return ticks / double(::sysconf(_SC_CLK_TCK));
}

struct Result
{
    int panels = 0;
    std::vector<double> fps;
    int maxQueueDepth = -1;
    double cpuPercent = 0;
    bool ok = true;
    QString note;
};

class Program
{
public:
    Program(const QTemporaryDir& root, const QString& portsDir)
    {
        QDir(root.path()).mkpath(QStringLiteral("program"));
        QDir(root.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), root.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("TREVKA_PROGRAM_DIR"), root.filePath(QStringLiteral("program")));
        environment.insert(QStringLiteral("TREVKA_EMULATED_PORTS"), portsDir);
        environment.insert(QStringLiteral("TREVKA_FRAME_STATS_MS"), QStringLiteral("500"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/trevka_v1"),
                        QStringList());
    }
    ~Program()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(m_process.processId()), SIGTERM);
        if (!m_process.waitForFinished(kWaitMs))
            m_process.kill();
    }

    bool started() { return m_process.waitForStarted(kWaitMs); }
    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }

    bool waitForOutput(const QByteArray& fragment)
    {
        return waitFor([&] { return output().contains(fragment) || !running(); }, kWaitMs)
               && m_output.contains(fragment);
    }

    const QByteArray& output()
    {
        m_output += m_process.readAll();
        return m_output;
    }

    int maxQueueDepth()
    {
        static const QRegularExpression stats(QStringLiteral("frame stats: \\S+ .*maxDepth=(\\d+)"));
        int depth = -1;
        auto it = stats.globalMatch(QString::fromUtf8(output()));
        while (it.hasNext())
            depth = std::max(depth, it.next().captured(1).toInt());
        return depth;
    }

    // Ends the program the way the tray's "Exit" does; true when it left with code 0.
    bool exitCleanly()
    {
        ::kill(pid_t(m_process.processId()), SIGTERM);
        if (!m_process.waitForFinished(kWaitMs))
            return false;
        output();
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

Result measure(int panels, int seconds)
{
    Result result;
    result.panels = panels;
    QTemporaryDir root;
    const QString portsDir = root.filePath(QStringLiteral("ports"));
    QDir().mkpath(portsDir);

    std::vector<std::unique_ptr<Emulator>> emulators;
    for (int i = 0; i < panels; ++i) {
        emulators.push_back(std::make_unique<Emulator>(QStringLiteral("benchPanel%1").arg(i), portsDir));
        if (!emulators.back()->waitReady()) {
            result.ok = false;
            result.note = QStringLiteral("emulator %1 did not start").arg(i);
            return result;
        }
    }

    Program program(root, portsDir);
    if (!program.started() || !program.waitForOutput("DispMainWindow: start-up")) {
        result.ok = false;
        result.note = QStringLiteral("program did not start");
        return result;
    }
    for (auto& emulator : emulators) {
        if (!waitFor([&] { return emulator->decodedFrames() >= kWarmUpFrames; }, kWaitMs)) {
            result.ok = false;
            result.note = QStringLiteral("a panel received no frames");
            return result;
        }
    }
    waitFor([] { return false; }, kSettleMs);

    std::vector<int> before;
    for (auto& emulator : emulators)
        before.push_back(emulator->decodedFrames());
    const double cpuBefore = cpuSeconds(program.pid());
    QElapsedTimer clock;
    clock.start();
    waitFor([] { return false; }, seconds * 1000);
    const double cpuAfter = cpuSeconds(program.pid());
    std::vector<int> after;
    for (auto& emulator : emulators)
        after.push_back(emulator->decodedFrames());
    const double elapsed = clock.nsecsElapsed() / 1e9;

    for (size_t i = 0; i < emulators.size(); ++i)
        result.fps.push_back((after[i] - before[i]) / elapsed);
    result.cpuPercent = (cpuAfter - cpuBefore) / elapsed * 100.0;
    result.maxQueueDepth = program.maxQueueDepth();
    if (!program.exitCleanly()) {
        result.ok = false;
        result.note = QStringLiteral("program did not exit with code 0");
    }
    return result;
}

QString verdict(bool met)
{
    return met ? QStringLiteral("met") : QStringLiteral("MISSED");
}

void report(const Result& r)
{
    if (!r.ok) {
        std::printf("%d panel(s): failed: %s\n", r.panels, qPrintable(r.note));
        return;
    }
    if (r.panels == 0) {
        std::printf("0 panels: CPU %.2f %% of one core (target < %.0f %%: %s)\n", r.cpuPercent,
                    kTargetCpuIdle, qPrintable(verdict(r.cpuPercent < kTargetCpuIdle)));
        return;
    }
    QStringList rates;
    double slowest = 1e9;
    for (double fps : r.fps) {
        rates << QString::number(fps, 'f', 1);
        slowest = std::min(slowest, fps);
    }
    const double perPanel = r.cpuPercent / r.panels;
    std::printf("%d panel(s): fps at each emulator [%s] (target >= %.0f: %s); largest frame-queue "
                "depth %d; CPU %.1f %% of one core, %.1f %% per panel (target < %.0f %%: %s)\n",
                r.panels, qPrintable(rates.join(QStringLiteral(", "))), kTargetFps,
                qPrintable(verdict(slowest >= kTargetFps)), r.maxQueueDepth, r.cpuPercent, perPanel,
                kTargetCpuPerPanel, qPrintable(verdict(perPanel < kTargetCpuPerPanel)));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("--emulate"))
        return runEmulator(args[2], args[3]);

    int seconds = 10;
    QList<int> counts = {0, 1, 2, 4};
    // Other arguments (scripts/bench passes Google Benchmark flags) are ignored.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds")) {
            seconds = std::max(1, args[i + 1].toInt());
        } else if (args[i] == QLatin1String("--panels")) {
            counts.clear();
            for (const QString& count : args[i + 1].split(QLatin1Char(',')))
                counts << std::max(0, count.toInt());
        }
    }
    if (!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/trevka_v1"))) {
        std::fprintf(stderr, "trevka_v1 not found beside this program\n");
        return 1;
    }
    std::printf("trevka_v1 offscreen, 480x480 H.264 panels, %d s per run, default scene\n", seconds);
    bool allOk = true;
    for (int panels : counts) {
        const Result result = measure(panels, seconds);
        report(result);
        allOk = allOk && result.ok;
    }
    return allOk ? 0 : 1;
}
