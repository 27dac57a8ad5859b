// The whole program streaming a real theme: trevka_v1 runs offscreen with one emulated
// panel at a time (the emulator in a process of its own), showing the theme a user would
// make (a looping video behind ten sensor pairs and a scrolling text, see BenchTheme; with
// --no-video the background stays plain), on an H.264 480x480 panel, a JPEG 480x480 panel,
// an H.264 1920x480 panel and a JPEG 1920x480 panel. Each panel runs three ways: with the
// window shown; with it hidden, as it is when closed to the tray; and with the window shown
// beside as many busy processes as the machine has cores.
//
// For each it reports the frames per second the panel decoded, the program's CPU time as a
// share of one core, and the floor it is set against: the theme's video through a bare
// decoder (libavcodec and libswscale alone, one thread) at the file's own rate, plus the
// panel's frames through a bare encoder (libopenh264 or TurboJPEG alone, one thread) paced
// at the rate the program sent them, both measured in the same run right after the
// program. Beside it, the GUI thread's own CPU, how often it was woken per frame, and how
// much of the time it waited for a CPU (when that is large the machine is overloaded: the
// tick and the frames then suffer from it, not from the program). With no panel and the
// window hidden it reports the program's idle CPU once start-up has settled, beside a
// process that only wakes as often as the program must (every 500 ms, twice every second,
// every 400 ms), measured over the same seconds: on a machine whose every wake-up is dear
// (a busy virtual machine) that alone can take a good part of the target.
//
// Every case runs five times (--runs), the cases of a round in a random order so that a
// change in the machine's load falls on all of them alike; the summary gives each case's
// medians and the machine's load average beside them. Targets: window shown at most 1.3x
// the floor, window hidden at most 1.15x; at least 29 frames per second in every case,
// busy machine included; at most 0.3 % of a core idle.
//
// The plug-cycle case (run once) plugs the H.264 480x480 panel in and out 100 times under
// one port name (a fresh emulator process each time, as a panel that drops off the bus and
// comes back) and reports the program's resident memory before the first cycle (the
// baseline), after 10 and after 100 cycles, and how long each return took until the panel
// decoded a frame again. Targets: less than 10 MB between 10 and 100 cycles; every return
// streaming within 2 s.
//
//   bench_shell [--seconds N] [--idle-seconds N] [--runs N] [--cycles N] [--no-video]
//               [--cases idle,idle-shown,h264-480,h264-480-hidden,h264-480-busy,...,plug-cycles]
//
// The same binary is the emulator (`--emulate NAME PORTS_DIR PRODUCT WIDTH HEIGHT`: prints
// "ready", answers "?" with the frames decoded so far and "save DIR" with the number of
// recent frames written there, and unplugs at the end of its input), a busy process
// (`--spin`), a process that only wakes at the idle program's periods (`--wake-only`) and
// the theme maker (`--make-theme PROGRAM_DIR WIDTH HEIGHT [none]`).
// Kept in one file: the cases, their runs and the summary share the options and the
// per-run results; the emulator, the busy processes, the theme and the bare codecs live
// in files of their own.
#include "../BareVideoDecoder.h"
#include "BareCodecCost.h"
#include "BenchProcesses.h"
#include "BenchTheme.h"
#include "PanelEmulator.h"
#include "ProductPanels.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace bench;

namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kSettleMs = 3000;
constexpr int kKeptFrames = 50;
constexpr int kRuns = 5;
constexpr double kTargetFps = 29.0;
constexpr double kTargetShownRatio = 1.3;
constexpr double kTargetHiddenRatio = 1.15;
constexpr double kTargetIdlePercent = 0.3;
// Start-up has settled once a two-second window costs less than this share of a core.
constexpr double kSettledPercent = 2.0;
constexpr int kSettleWindowMs = 2000;
constexpr int kMaxSettleMs = 30000;
constexpr int kPlugCycles = 100;
constexpr int kEarlyPlugCycles = 10;
constexpr double kTargetGrowthMb = 10.0;
constexpr double kTargetReattachSeconds = 2.0;

struct Panel
{
    const char* key;
    const char* label;
    int product; // 1-based, as PanelProducts numbers them
    QSize size;
};

const Panel kPanels[] = {
    {"h264-480", "H.264 480x480 (product 1)", 1, QSize(480, 480)},
    {"jpeg-480", "JPEG 480x480 (product 5)", 5, QSize(480, 480)},
    {"h264-1920", "H.264 1920x480 (product 1)", 1, QSize(1920, 480)},
    {"jpeg-1920", "JPEG 1920x480 (product 7)", 7, QSize(1920, 480)},
};

enum class Mode { Shown, Hidden, Busy };

struct Case
{
    QString key;
    const Panel* panel = nullptr; // none: the idle program
    Mode mode = Mode::Shown;

    QString label() const
    {
        const QString what = panel ? QString::fromLatin1(panel->label) : QStringLiteral("no panel");
        switch (mode) {
        case Mode::Shown:
            return what + QStringLiteral(", window shown");
        case Mode::Hidden:
            return what + QStringLiteral(", window hidden");
        case Mode::Busy:
            return what + QStringLiteral(", window shown, %1 busy processes").arg(QThread::idealThreadCount());
        }
        return what;
    }
};

std::vector<Case> allCases()
{
    std::vector<Case> cases = {{QStringLiteral("idle"), nullptr, Mode::Hidden},
                               {QStringLiteral("idle-shown"), nullptr, Mode::Shown}};
    for (const Panel& panel : kPanels) {
        const QString key = QString::fromLatin1(panel.key);
        cases.push_back({key, &panel, Mode::Shown});
        cases.push_back({key + QStringLiteral("-hidden"), &panel, Mode::Hidden});
        cases.push_back({key + QStringLiteral("-busy"), &panel, Mode::Busy});
    }
    return cases;
}

// ---------------------------------------------------------------- emulator process

bool saveFrames(const PanelEmulator& panel, const QString& dir, int* written)
{
    *written = 0;
    for (const DecodedFrame& frame : panel.recentFrames()) {
        const QImage image = frame.image.convertToFormat(QImage::Format_ARGB32);
        QFile file(QStringLiteral("%1/frame_%2.bgra").arg(dir).arg(*written, 3, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) != image.sizeInBytes())
            return false;
        ++*written;
    }
    return true;
}

int runEmulator(const QStringList& args)
{
    PanelEmulator::Options options =
        productPanelOptions(args[4].toInt(), QSize(args[5].toInt(), args[6].toInt()), args[2], args[3]);
    options.keepFramePayloads = false;
    options.keptImages = kKeptFrames;
    PanelEmulator panel(options);
    if (!panel.start()) {
        std::printf("error %s\n", qPrintable(panel.error()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.rfind("save ", 0) == 0) {
            int written = 0;
            const bool ok = saveFrames(panel, QString::fromStdString(line.substr(5)), &written);
            std::printf("%d\n", ok ? written : -1);
        } else {
            std::printf("%d\n", panel.stats().decodedFrames);
        }
        std::fflush(stdout);
    }
    panel.unplug();
    const QStringList violations = panel.violations();
    for (const QString& violation : violations)
        std::fprintf(stderr, "%s: protocol violation: %s\n", qPrintable(args[2]), qPrintable(violation));
    return violations.isEmpty() ? 0 : 3;
}

// ---------------------------------------------------------------- themes

// The theme, made by this binary in a widget application of its own.
bool makeTheme(const QString& programDir, QSize size, BenchTheme::Background background)
{
    QTemporaryDir home;
    QProcess maker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("TREVKA_PROGRAM_DIR"), programDir);
    maker.setProcessEnvironment(environment);
    maker.setProcessChannelMode(QProcess::ForwardedChannels);
    maker.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--make-theme"), programDir, QString::number(size.width()),
                 QString::number(size.height()),
                 background == BenchTheme::Background::None ? QStringLiteral("none") : QStringLiteral("video")});
    return maker.waitForFinished(kWaitMs) && maker.exitStatus() == QProcess::NormalExit && maker.exitCode() == 0;
}

bool copyTree(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + file.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// Each panel size's theme (and its video) is made once; every run starts from a copy in a
// program folder of its own.
class ThemeStore
{
public:
    explicit ThemeStore(BenchTheme::Background background) : m_background(background) {}

    bool placeIn(const QString& programDir, QSize size)
    {
        const QString key = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        const QString made = m_root.filePath(key);
        if (!m_made.contains(key)) {
            if (!makeTheme(made, size, m_background))
                return false;
            m_made.insert(key);
        }
        return copyTree(made, programDir);
    }
    BenchTheme::Background background() const { return m_background; }

private:
    BenchTheme::Background m_background;
    QTemporaryDir m_root;
    QSet<QString> m_made;
};

// ---------------------------------------------------------------- one run of a case

struct RunResult
{
    bool ok = true;
    QString note;
    double fps = 0;
    double cpuPercent = 0;
    double guiPercent = 0;
    double guiWaitPercent = -1;
    double wakeUps = 0; // per frame at the panel; per second for the idle program
    double pacedEncoderPercent = 0;
    double encoderPercent = 0; // back to back, for the same frames
    double pacedDecoderPercent = 0;
    double decoderPercent = 0;
    double load = 0;
    double wakeOnlyPercent = 0; // the idle case: a process that only wakes at the program's periods
    std::map<QString, double> threadPercent; // the program's threads by name, the GUI thread as "GUI"
    int keptFrames = 0;
    int distinctFrames = 0;

    double floorPercent() const { return pacedEncoderPercent + pacedDecoderPercent; }
    double ratio() const { return floorPercent() > 0 ? cpuPercent / floorPercent() : 0; }
};

RunResult failed(const QString& note)
{
    RunResult result;
    result.ok = false;
    result.note = note;
    return result;
}

QVector<QImage> loadFrames(const QString& dir, QSize size)
{
    QVector<QImage> frames;
    const QStringList files = QDir(dir).entryList({QStringLiteral("frame_*.bgra")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile file(QDir(dir).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QImage image(size, QImage::Format_ARGB32);
        if (file.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) == image.sizeInBytes())
            frames.append(image);
    }
    return frames;
}

int distinctCount(const QVector<QImage>& frames)
{
    QSet<QByteArray> sums;
    for (const QImage& frame : frames) {
        sums.insert(QCryptographicHash::hash(
            QByteArray::fromRawData(reinterpret_cast<const char*>(frame.constBits()), int(frame.sizeInBytes())),
            QCryptographicHash::Sha1));
    }
    return sums.size();
}

// What the program uses over a measuring window.
struct Window
{
    explicit Window(qint64 pid)
        : m_pid(pid), m_cpu(cpuSeconds(pid)), m_wait(guiWaitSeconds(pid)), m_wakeUps(guiWakeUps(pid)),
          m_threads(threadCpuSeconds(pid))
    {
        m_clock.start();
    }

    // Fills the program's figures; the wake-ups per second.
    double close(RunResult* result)
    {
        const double cpu = cpuSeconds(m_pid);
        const double wait = guiWaitSeconds(m_pid);
        const long long wakeUps = guiWakeUps(m_pid);
        const std::map<QString, double> threads = threadCpuSeconds(m_pid);
        m_elapsed = double(m_clock.nsecsElapsed()) / 1e9;
        result->cpuPercent = (cpu - m_cpu) / m_elapsed * 100.0;
        if (m_wait >= 0 && wait >= 0)
            result->guiWaitPercent = (wait - m_wait) / m_elapsed * 100.0;
        for (const auto& [name, after] : threads) {
            const auto before = m_threads.find(name);
            result->threadPercent[name] =
                (after - (before == m_threads.end() ? 0 : before->second)) / m_elapsed * 100.0;
        }
        result->guiPercent = result->threadPercent[QStringLiteral("GUI")];
        result->load = loadAverage();
        return m_wakeUps >= 0 && wakeUps >= 0 ? double(wakeUps - m_wakeUps) / m_elapsed : -1;
    }
    double elapsed() const { return m_elapsed; }

private:
    qint64 m_pid;
    double m_cpu;
    double m_wait;
    long long m_wakeUps;
    std::map<QString, double> m_threads;
    QElapsedTimer m_clock;
    double m_elapsed = 0;
};

RunResult runPanel(const Case& c, int seconds, ThemeStore& themes)
{
    const Panel& panel = *c.panel;
    QTemporaryDir root;
    const QString portsDir = root.filePath(QStringLiteral("ports"));
    const QString framesDir = root.filePath(QStringLiteral("frames"));
    const QString programDir = root.filePath(QStringLiteral("program"));
    QDir().mkpath(portsDir);
    QDir().mkpath(framesDir);
    if (!themes.placeIn(programDir, panel.size))
        return failed(QStringLiteral("the theme could not be made"));

    std::unique_ptr<BusyProcesses> busy;
    if (c.mode == Mode::Busy)
        busy = std::make_unique<BusyProcesses>(QThread::idealThreadCount());
    Emulator emulator(QStringLiteral("benchPanel"), portsDir, panel.product, panel.size.width(), panel.size.height());
    if (!emulator.waitReady())
        return failed(QStringLiteral("the emulator did not start"));
    Program program(root, portsDir, c.mode == Mode::Hidden);
    if (!program.started() || !program.waitForOutput("DispMainWindow: start-up"))
        return failed(QStringLiteral("the program did not start"));
    if (!waitFor([&] { return emulator.decodedFrames() >= kWarmUpFrames; }, kWaitMs))
        return failed(QStringLiteral("the panel received no frames"));
    pause(kSettleMs);

    RunResult result;
    const int framesBefore = emulator.decodedFrames();
    Window window(program.pid());
    pause(seconds * 1000);
    const double wakeUpsPerSecond = window.close(&result);
    const int framesAfter = emulator.decodedFrames();
    result.fps = (framesAfter - framesBefore) / window.elapsed();
    result.wakeUps = result.fps > 0 && wakeUpsPerSecond >= 0 ? wakeUpsPerSecond / result.fps : -1;

    result.keptFrames = emulator.saveFrames(framesDir);
    if (!program.exitCleanly())
        return failed(QStringLiteral("the program did not exit with code 0"));
    const QVector<QImage> frames = loadFrames(framesDir, panel.size);
    if (frames.isEmpty())
        return failed(QStringLiteral("no frames were kept"));
    result.distinctFrames = distinctCount(frames);
    const CodecCost encoder = bareEncoderCost(panel.product, panel.size, frames, result.fps);
    result.encoderPercent = encoder.backToBack * result.fps * 100.0;
    result.pacedEncoderPercent = encoder.paced * result.fps * 100.0;
    if (themes.background() == BenchTheme::Background::Video) {
        BareVideoDecoder decoder(BenchTheme::videoFile(programDir));
        const CodecCost cost = bareDecoderCost(decoder, kKeptFrames);
        result.decoderPercent = cost.backToBack * decoder.framesPerSecond() * 100.0;
        result.pacedDecoderPercent = cost.paced * decoder.framesPerSecond() * 100.0;
    }
    return result;
}

RunResult runIdle(const Case& c, int seconds)
{
    // Started first: its own start-up is long over when it is measured.
    WakeOnlyProcess wakeOnly;
    QTemporaryDir root;
    const QString portsDir = root.filePath(QStringLiteral("ports"));
    QDir().mkpath(portsDir);
    Program program(root, portsDir, c.mode == Mode::Hidden);
    if (!program.started() || !program.waitForOutput("DispMainWindow: start-up"))
        return failed(QStringLiteral("the program did not start"));
    QElapsedTimer settle;
    settle.start();
    for (;;) {
        const double before = cpuSeconds(program.pid());
        pause(kSettleWindowMs);
        const double percent = (cpuSeconds(program.pid()) - before) / (kSettleWindowMs / 1000.0) * 100.0;
        if (percent < kSettledPercent || settle.elapsed() > kMaxSettleMs)
            break;
    }
    RunResult result;
    const double wakeOnlyBefore = cpuSeconds(wakeOnly.pid());
    Window window(program.pid());
    pause(seconds * 1000);
    result.wakeUps = window.close(&result);
    result.wakeOnlyPercent = (cpuSeconds(wakeOnly.pid()) - wakeOnlyBefore) / window.elapsed() * 100.0;
    if (!program.exitCleanly())
        return failed(QStringLiteral("the program did not exit with code 0"));
    return result;
}

// ---------------------------------------------------------------- reports

const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
}

QString threadSplit(const RunResult& r)
{
    QStringList threads;
    for (const auto& [name, percent] : r.threadPercent) {
        if (percent >= 0.05)
            threads << QStringLiteral("%1 %2").arg(name).arg(percent, 0, 'f', 1);
    }
    return threads.join(QStringLiteral(", "));
}

void reportRun(const Case& c, int run, int runs, const RunResult& r)
{
    if (!r.ok) {
        std::printf("[%d/%d] %s: failed: %s\n", run, runs, qPrintable(c.label()), qPrintable(r.note));
    } else if (!c.panel) {
        std::printf("[%d/%d] %s: %.2f %% of a core (waking alone at its periods %.2f %%); GUI thread %.2f %%, %.1f "
                    "wake-ups a second; by thread: %s; load %.1f\n",
                    run, runs, qPrintable(c.label()), r.cpuPercent, r.wakeOnlyPercent, r.guiPercent, r.wakeUps,
                    qPrintable(threadSplit(r)), r.load);
    } else {
        std::printf("[%d/%d] %s: %.1f fps; program %.1f %%, floor %.1f %% (bare encoder paced %.1f, back to back %.1f; "
                    "bare decoder paced %.1f, back to back %.1f): %.2fx; GUI thread %.1f %%, %.1f wake-ups a frame, "
                    "waited for a CPU %.0f %%; %d of the last %d frames differ; by thread: %s; load %.1f\n",
                    run, runs, qPrintable(c.label()), r.fps, r.cpuPercent, r.floorPercent(), r.pacedEncoderPercent,
                    r.encoderPercent, r.pacedDecoderPercent, r.decoderPercent, r.ratio(), r.guiPercent, r.wakeUps,
                    r.guiWaitPercent, r.distinctFrames, r.keptFrames, qPrintable(threadSplit(r)), r.load);
    }
    std::fflush(stdout);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <class Field>
double medianOf(const std::vector<RunResult>& runs, Field field)
{
    std::vector<double> values;
    for (const RunResult& r : runs) {
        if (r.ok)
            values.push_back(field(r));
    }
    return median(values);
}

void reportCase(const Case& c, const std::vector<RunResult>& runs)
{
    const size_t ok = size_t(std::count_if(runs.begin(), runs.end(), [](const RunResult& r) { return r.ok; }));
    if (ok == 0) {
        std::printf("%s: every run failed\n", qPrintable(c.label()));
        return;
    }
    const double cpu = medianOf(runs, [](const RunResult& r) { return r.cpuPercent; });
    const double gui = medianOf(runs, [](const RunResult& r) { return r.guiPercent; });
    const double wakeUps = medianOf(runs, [](const RunResult& r) { return r.wakeUps; });
    const double load = medianOf(runs, [](const RunResult& r) { return r.load; });
    if (!c.panel) {
        const double wakeOnly = medianOf(runs, [](const RunResult& r) { return r.wakeOnlyPercent; });
        std::printf("%s: %.2f %% of a core, waking alone at its periods %.2f %%", qPrintable(c.label()), cpu, wakeOnly);
        if (c.mode == Mode::Hidden)
            std::printf(" (target <= %.1f %%: %s)", kTargetIdlePercent, verdict(cpu <= kTargetIdlePercent));
        std::printf("; GUI thread %.2f %%, %.1f wake-ups a second; median of %zu runs, load %.1f\n", gui, wakeUps, ok,
                    load);
        return;
    }
    const double fps = medianOf(runs, [](const RunResult& r) { return r.fps; });
    const double floor = medianOf(runs, [](const RunResult& r) { return r.floorPercent(); });
    const double ratio = medianOf(runs, [](const RunResult& r) { return r.ratio(); });
    std::printf("%s: %.1f fps (target >= %.0f: %s); program %.1f %% of a core, bare decoder + encoder paced %.1f %%: "
                "%.2fx",
                qPrintable(c.label()), fps, kTargetFps, verdict(fps >= kTargetFps), cpu, floor, ratio);
    if (c.mode != Mode::Busy) {
        const double target = c.mode == Mode::Hidden ? kTargetHiddenRatio : kTargetShownRatio;
        std::printf(" (target <= %.2fx: %s)", target, verdict(ratio <= target));
    }
    std::printf("; GUI thread %.1f %%, %.1f wake-ups a frame; median of %zu runs, load %.1f\n", gui, wakeUps, ok, load);
}

// ---------------------------------------------------------------- plug cycles

struct PlugCycleResult
{
    int cycles = 0;
    double baselineMb = 0;
    double earlyMb = 0; // after kEarlyPlugCycles
    double finalMb = 0; // after every cycle
    double medianReattachSeconds = 0;
    double slowestReattachSeconds = 0;
    int slowReattaches = 0; // over the target
    bool ok = true;
    QString note;
};

PlugCycleResult measurePlugCycles(int cycles, ThemeStore& themes)
{
    PlugCycleResult result;
    auto fail = [&result](const QString& note) {
        result.ok = false;
        result.note = note;
        return result;
    };
    const Panel& panel = kPanels[0];
    const QString name = QStringLiteral("benchPanel");
    const QByteArray removed = "remove com: " + name.toUtf8();
    QTemporaryDir root;
    const QString portsDir = root.filePath(QStringLiteral("ports"));
    QDir().mkpath(portsDir);
    if (!themes.placeIn(root.filePath(QStringLiteral("program")), panel.size))
        return fail(QStringLiteral("the theme could not be made"));
    Program program(root, portsDir, false);
    if (!program.started() || !program.waitForOutput("DispMainWindow: start-up"))
        return fail(QStringLiteral("the program did not start"));
    pause(kSettleMs);
    result.baselineMb = residentMb(program.pid());

    std::vector<double> reattach;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        {
            Emulator emulator(name, portsDir, panel.product, panel.size.width(), panel.size.height());
            if (!emulator.waitReady())
                return fail(QStringLiteral("the emulator did not start in cycle %1").arg(cycle));
            QElapsedTimer clock;
            clock.start();
            if (!waitFor([&] { return emulator.decodedFrames() >= 1; }, kWaitMs)) {
                const QList<QByteArray> lines = program.output().split('\n');
                for (int i = std::max(0, int(lines.size()) - 40); i < lines.size(); ++i)
                    std::fprintf(stderr, "program: %s\n", lines[i].constData());
                return fail(QStringLiteral("the panel got no frame in cycle %1").arg(cycle));
            }
            reattach.push_back(double(clock.nsecsElapsed()) / 1e9);
        } // the emulator unplugs and ends
        if (!waitFor([&] { return program.output().count(removed) >= cycle || !program.running(); }, kWaitMs)
            || !program.running())
            return fail(QStringLiteral("the program did not let the panel go in cycle %1").arg(cycle));
        if (cycle == kEarlyPlugCycles)
            result.earlyMb = residentMb(program.pid());
        result.cycles = cycle;
    }
    pause(kSettleMs);
    result.finalMb = residentMb(program.pid());
    if (!program.exitCleanly())
        return fail(QStringLiteral("the program did not exit with code 0"));
    std::vector<double> sorted = reattach;
    std::sort(sorted.begin(), sorted.end());
    result.medianReattachSeconds = sorted[sorted.size() / 2];
    result.slowestReattachSeconds = sorted.back();
    result.slowReattaches =
        int(std::count_if(reattach.begin(), reattach.end(), [](double s) { return s > kTargetReattachSeconds; }));
    return result;
}

void report(const PlugCycleResult& r)
{
    if (!r.ok) {
        std::printf("plug cycles: failed after %d cycles: %s\n", r.cycles, qPrintable(r.note));
        return;
    }
    const double growth = r.finalMb - r.earlyMb;
    std::printf("plug cycles (H.264 480x480, one port name): resident memory %.1f MB before the first cycle "
                "(baseline), %.1f MB after %d, %.1f MB after %d: %+.1f MB between them (target < %.0f MB: %s)\n",
                r.baselineMb, r.earlyMb, kEarlyPlugCycles, r.finalMb, r.cycles, growth, kTargetGrowthMb,
                verdict(growth < kTargetGrowthMb));
    std::printf("plug cycles: streaming again %.2f s after a return (median), %.2f s at the slowest; %d of %d "
                "over %.0f s (target 0: %s)\n",
                r.medianReattachSeconds, r.slowestReattachSeconds, r.slowReattaches, r.cycles,
                kTargetReattachSeconds, verdict(r.slowReattaches == 0));
}

int makeThemeMain(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QSize size(args.value(3).toInt(), args.value(4).toInt());
    const BenchTheme::Background background =
        args.value(5) == QLatin1String("none") ? BenchTheme::Background::None : BenchTheme::Background::Video;
    if (!BenchTheme::write(args.value(2), size, background)) {
        std::fprintf(stderr, "the theme could not be written\n");
        return 1;
    }
    return 0;
}

struct Options
{
    int seconds = 20;
    int idleSeconds = 30;
    int runs = kRuns;
    int cycles = kPlugCycles;
    BenchTheme::Background background = BenchTheme::Background::Video;
    QStringList cases;
};

Options parse(const QStringList& args)
{
    Options options;
    for (const Case& c : allCases()) {
        if (c.key != QLatin1String("idle-shown"))
            options.cases << c.key;
    }
    options.cases << QStringLiteral("plug-cycles");
    if (args.contains(QStringLiteral("--no-video")))
        options.background = BenchTheme::Background::None;
    // Other arguments (scripts/bench passes Google Benchmark flags) are ignored, but for
    // the repetitions, which are the runs here.
    const QString repetitions = QStringLiteral("--benchmark_repetitions=");
    for (int i = 1; i < args.size(); ++i) {
        if (args[i].startsWith(repetitions))
            options.runs = std::max(1, args[i].mid(repetitions.size()).toInt());
        if (i + 1 >= args.size())
            continue;
        if (args[i] == QLatin1String("--seconds"))
            options.seconds = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--idle-seconds"))
            options.idleSeconds = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--runs"))
            options.runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--cycles"))
            options.cycles = std::max(kEarlyPlugCycles, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--cases"))
            options.cases = args[i + 1].split(QLatin1Char(','));
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 5 && std::strcmp(argv[1], "--make-theme") == 0)
        return makeThemeMain(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--spin") == 0)
        spin();
    if (argc >= 2 && std::strcmp(argv[1], "--wake-only") == 0)
        wakeOnly();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 7 && args[1] == QLatin1String("--emulate"))
        return runEmulator(args);

    const Options options = parse(args);
    if (!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/trevka_v1"))) {
        std::fprintf(stderr, "trevka_v1 not found beside this program\n");
        return 1;
    }
    std::vector<Case> cases;
    for (const Case& c : allCases()) {
        if (options.cases.contains(c.key))
            cases.push_back(c);
    }
    std::printf("trevka_v1 offscreen streaming a theme of %s, %d sensor pairs and a scrolling text, %d s per panel, "
                "%d runs of each case in random order, %d cores; load %.1f at the start\n",
                options.background == BenchTheme::Background::Video ? "a video background" : "a plain background",
                BenchTheme::kSensorPairs, options.seconds, options.runs, QThread::idealThreadCount(), loadAverage());
    std::fflush(stdout);

    ThemeStore themes(options.background);
    std::map<QString, std::vector<RunResult>> results;
    std::mt19937 shuffler{std::random_device{}()};
    bool allOk = true;
    for (int run = 1; run <= options.runs; ++run) {
        std::vector<Case> order = cases;
        std::shuffle(order.begin(), order.end(), shuffler);
        for (const Case& c : order) {
            const RunResult r = c.panel ? runPanel(c, options.seconds, themes) : runIdle(c, options.idleSeconds);
            reportRun(c, run, options.runs, r);
            results[c.key].push_back(r);
            allOk = allOk && r.ok;
        }
    }
    if (!cases.empty())
        std::printf("== medians\n");
    for (const Case& c : cases)
        reportCase(c, results[c.key]);
    std::fflush(stdout);
    if (options.cases.contains(QStringLiteral("plug-cycles"))) {
        const PlugCycleResult result = measurePlugCycles(options.cycles, themes);
        report(result);
        allOk = allOk && result.ok;
    }
    return allOk ? 0 : 1;
}
