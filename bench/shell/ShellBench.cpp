// Kept in one file: one binary is the bench, the emulator and the theme maker, sharing the helpers below.
// The whole program streaming a real theme: trevka_v1 runs offscreen with one emulated
// panel at a time (the emulator in a process of its own), showing the theme a user would
// make (a looping video behind ten sensor pairs and a scrolling text, see BenchTheme; with
// --no-video the background stays plain), on an H.264 480x480 panel, a JPEG 480x480 panel
// and an H.264 1920x480 panel. For each it reports the frames per second the panel
// decoded, the program's CPU time as a share of one core, and beside it the bare encoder's
// CPU for the same frames (the frames the panel decoded, encoded again by libopenh264 or
// TurboJPEG alone on one thread, at the rate the program sent them), as a ratio, and how
// much of the time the program's GUI thread waited for a CPU (when that is large the
// machine is overloaded: the tick, the frames and the ratio then suffer from it, not from
// the program). With a video background it also reports that video decoded by a bare
// decoder (libavcodec and libswscale alone, one thread, at the file's rate) and the program
// against decoder and encoder together: the share the theme itself forces. It also splits
// the program's CPU by thread, and times the bare encoder paced at the panel's rate as well
// as back to back: paced is how the program's transport meets its frames. With no panel it
// reports the program's idle CPU over 30 s once start-up has settled. Targets: >= 29 frames per second; at most 1.3x the bare encoder per panel; at
// most 0.3 % of a core idle.
//
// The plug-cycle case plugs the H.264 480x480 panel in and out 100 times under one port
// name (a fresh emulator process each time, as a panel that drops off the bus and comes
// back) and reports the program's resident memory before the first cycle (the baseline),
// after 10 and after 100 cycles, and how long each return took until the panel decoded a
// frame again. Targets: less than 10 MB between 10 and 100 cycles; every return streaming
// within 2 s.
//
//   bench_shell [--seconds N] [--idle-seconds N] [--cycles N] [--no-video]
//               [--cases idle,h264-480,jpeg-480,h264-1920,plug-cycles]
//
// The same binary is the emulator (`--emulate NAME PORTS_DIR PRODUCT WIDTH HEIGHT`: prints
// "ready", answers "?" with the frames decoded so far and "save DIR" with the number of
// recent frames written there, and unplugs at the end of its input) and the theme maker
// (`--make-theme PROGRAM_DIR WIDTH HEIGHT [none]`).
#include "../BareH264Encoder.h"
#include "../BareJpegEncoder.h"
#include "../BareVideoDecoder.h"
#include "BenchTheme.h"
#include "JpegEncoder.h"
#include "PanelEmulator.h"
#include "PanelProducts.h"
#include "ProductPanels.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWaitMs = 60000;
constexpr int kWarmUpFrames = 30;
constexpr int kSettleMs = 3000;
constexpr int kKeptFrames = 50;
constexpr double kTargetFps = 29.0;
constexpr double kTargetRatio = 1.3;
constexpr double kTargetIdlePercent = 0.3;
// Start-up has settled once a two-second window costs less than this share of a core.
constexpr double kSettledPercent = 2.0;
constexpr int kSettleWindowMs = 2000;
constexpr int kMaxSettleMs = 30000;
// The bare encoder runs over the frames until it has spent this much CPU time.
constexpr double kEncoderSampleSeconds = 2.0;
// Passes over the kept frames for the paced encoder: about five seconds at 30 frames a second.
constexpr int kPacedPasses = 3;
constexpr int kPlugCycles = 100;
constexpr int kEarlyPlugCycles = 10;
constexpr double kTargetGrowthMb = 10.0;
constexpr double kTargetReattachSeconds = 2.0;

struct PanelCase
{
    const char* key;
    const char* label;
    int product; // 1-based, as PanelProducts numbers them
    QSize size;
};

const PanelCase kPanelCases[] = {
    {"h264-480", "H.264 480x480 (product 1)", 1, QSize(480, 480)},
    {"jpeg-480", "JPEG 480x480 (product 5)", 5, QSize(480, 480)},
    {"h264-1920", "H.264 1920x480 (product 1)", 1, QSize(1920, 480)},
};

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

void pause(int ms)
{
    waitFor([] { return false; }, ms);
}

class Emulator
{
public:
    Emulator(const QString& name, const QString& portsDir, const PanelCase& panel)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--emulate"), name, portsDir, QString::number(panel.product),
                         QString::number(panel.size.width()), QString::number(panel.size.height())});
    }
    ~Emulator()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(kWaitMs))
            m_process.kill();
    }

    bool waitReady() { return m_process.waitForStarted(kWaitMs) && waitForLine() == QByteArray("ready"); }

    // Frames decoded so far; -1 when the emulator does not answer.
    int decodedFrames() { return ask("?\n"); }
    // The recent frames as raw BGRA files in dir; their number, -1 on failure.
    int saveFrames(const QString& dir) { return ask("save " + dir.toUtf8() + "\n"); }

private:
    int ask(const QByteArray& question)
    {
        m_process.write(question);
        bool ok = false;
        const int count = waitForLine().toInt(&ok);
        return ok ? count : -1;
    }
    QByteArray waitForLine()
    {
        if (!waitFor([&] { return m_process.canReadLine() || m_process.state() != QProcess::Running; }, kWaitMs))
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

// Seconds the process's main (GUI) thread spent ready to run but waiting for a CPU: on an
// overloaded machine the canvas's 33 ms tick slows with it, and so do the frames a panel
// gets; -1 when the scheduler does not say.
double guiWaitSeconds(qint64 pid)
{
    QFile schedstat(QStringLiteral("/proc/%1/task/%1/schedstat").arg(pid));
    if (!schedstat.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = schedstat.readAll().split(' ');
    return fields.size() < 2 ? -1 : fields[1].toDouble() / 1e9;
}

// The CPU seconds of a process's threads, summed by thread name; the main thread is "GUI".
std::map<QString, double> threadCpuSeconds(qint64 pid)
{
    std::map<QString, double> seconds;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!schedstat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
            continue;
        const QString name =
            tid == QString::number(pid) ? QStringLiteral("GUI") : QString::fromUtf8(comm.readAll().trimmed());
        seconds[name] += schedstat.readAll().split(' ').value(0).toDouble() / 1e9;
    }
    return seconds;
}

// A thread's own CPU time in seconds.
double threadCpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

QString programDir(const QTemporaryDir& root)
{
    return root.filePath(QStringLiteral("program"));
}

// The theme, made by this binary in a widget application of its own.
bool makeTheme(const QTemporaryDir& root, QSize size, BenchTheme::Background background)
{
    QProcess maker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), root.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("TREVKA_PROGRAM_DIR"), programDir(root));
    maker.setProcessEnvironment(environment);
    maker.setProcessChannelMode(QProcess::ForwardedChannels);
    maker.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--make-theme"), programDir(root), QString::number(size.width()),
                 QString::number(size.height()),
                 background == BenchTheme::Background::None ? QStringLiteral("none") : QStringLiteral("video")});
    return maker.waitForFinished(kWaitMs) && maker.exitStatus() == QProcess::NormalExit && maker.exitCode() == 0;
}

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
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/trevka_v1"),
                        QStringList());
    }
    ~Program()
    {
        if (m_process.state() != QProcess::Running)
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

    // Ends the program the way the tray's "Exit" does; true when it left with code 0.
    bool exitCleanly()
    {
        // A program gone already has no process id: kill(0) would end this bench's whole
        // process group.
        if (m_process.state() != QProcess::Running)
            return false;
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


// ---------------------------------------------------------------- measurements

struct PanelResult
{
    double fps = 0;
    double cpuPercent = 0;
    double guiWaitPercent = -1;
    double encoderPercent = 0;
    double pacedEncoderPercent = 0;
    std::map<QString, double> threadPercent; // the program's threads by name, the GUI thread as "GUI"
    double decoderPercent = 0; // the theme's video through a bare decoder; 0 without one
    double pacedDecoderPercent = 0;
    int keptFrames = 0;
    int distinctFrames = 0;
    bool ok = true;
    QString note;
};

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

// Sleeps until the next of a rate's ticks, for a bare codec paced as the program meets its
// frames.
class Pacer
{
public:
    explicit Pacer(double perSecond)
        : m_interval(qint64(1e9 / std::max(perSecond, 1.0))), m_next(std::chrono::steady_clock::now())
    {
    }

    void wait()
    {
        m_next += m_interval;
        std::this_thread::sleep_until(m_next);
    }

private:
    std::chrono::nanoseconds m_interval;
    std::chrono::steady_clock::time_point m_next;
};

// The bare encoder the panel's frames need: libopenh264 or TurboJPEG, as its product encodes.
class BareEncoder
{
public:
    explicit BareEncoder(const PanelCase& panel)
    {
        if (PanelProducts::all()[size_t(panel.product - 1)].traits.encoding == FrameEncoding::Jpeg)
            m_jpeg = std::make_unique<BareJpegEncoder>(panel.size, JpegEncoder::qualityForPanel(panel.size));
        else
            m_h264 = std::make_unique<BareH264Encoder>(panel.size);
    }

    void encode(const QImage& frame) { m_jpeg ? m_jpeg->encode(frame) : m_h264->encode(frame); }

private:
    std::unique_ptr<BareH264Encoder> m_h264;
    std::unique_ptr<BareJpegEncoder> m_jpeg;
};

struct EncoderCost
{
    double backToBack = 0; // CPU seconds per frame, frames one after another
    double paced = 0;      // CPU seconds per frame, one frame per tick of the panel's rate
};

// The bare encoder's CPU per frame over the frames in their order, on this thread: back to
// back, and paced at the rate the program sent them. Paced, each frame meets caches the
// other threads and the pause have cooled, as the program's transport meets every frame.
EncoderCost bareEncoderCost(const PanelCase& panel, const QVector<QImage>& frames, double fps)
{
    BareEncoder encoder(panel);
    auto encodeAll = [&] {
        for (const QImage& frame : frames)
            encoder.encode(frame);
    };
    encodeAll(); // warm-up: buffers at their size
    EncoderCost cost;
    double start = threadCpuSeconds();
    long long encoded = 0;
    do {
        encodeAll();
        encoded += frames.size();
    } while (threadCpuSeconds() - start < kEncoderSampleSeconds);
    cost.backToBack = (threadCpuSeconds() - start) / double(encoded);

    Pacer pacer(fps);
    start = threadCpuSeconds();
    for (int pass = 0; pass < kPacedPasses; ++pass) {
        for (const QImage& frame : frames) {
            encoder.encode(frame);
            pacer.wait();
        }
    }
    cost.paced = (threadCpuSeconds() - start) / double(kPacedPasses * frames.size());
    return cost;
}

struct DecoderCost
{
    double backToBack = 0; // CPU seconds per frame; 0 when the video cannot be read
    double paced = 0;      // at the file's own rate
};

// The bare decoder's CPU per frame of the video, on this thread, back to back and paced at
// the file's rate (for about as many frames as the paced encoder).
DecoderCost bareDecoderCost(BareVideoDecoder& decoder)
{
    DecoderCost cost;
    if (decoder.decodeAll() <= 0) // warm-up, and a check that the file decodes at all
        return cost;
    double start = threadCpuSeconds();
    long long decoded = 0;
    do
        decoded += decoder.decodeAll();
    while (threadCpuSeconds() - start < kEncoderSampleSeconds);
    cost.backToBack = (threadCpuSeconds() - start) / double(decoded);

    Pacer pacer(decoder.framesPerSecond());
    int left = kPacedPasses * kKeptFrames;
    start = threadCpuSeconds();
    const int paced = decoder.decodeAll([&] {
        pacer.wait();
        return --left > 0;
    });
    cost.paced = (threadCpuSeconds() - start) / double(std::max(paced, 1));
    return cost;
}

PanelResult measurePanel(const PanelCase& panel, int seconds, BenchTheme::Background background)
{
    PanelResult result;
    auto fail = [&result](const QString& note) {
        result.ok = false;
        result.note = note;
        return result;
    };
    QTemporaryDir root;
    const QString portsDir = root.filePath(QStringLiteral("ports"));
    const QString framesDir = root.filePath(QStringLiteral("frames"));
    QDir().mkpath(portsDir);
    QDir().mkpath(framesDir);
    if (!makeTheme(root, panel.size, background))
        return fail(QStringLiteral("the theme could not be made"));

    Emulator emulator(QStringLiteral("benchPanel"), portsDir, panel);
    if (!emulator.waitReady())
        return fail(QStringLiteral("the emulator did not start"));
    Program program(root, portsDir);
    if (!program.started() || !program.waitForOutput("DispMainWindow: start-up"))
        return fail(QStringLiteral("the program did not start"));
    if (!waitFor([&] { return emulator.decodedFrames() >= kWarmUpFrames; }, kWaitMs))
        return fail(QStringLiteral("the panel received no frames"));
    pause(kSettleMs);

    const int framesBefore = emulator.decodedFrames();
    const double cpuBefore = cpuSeconds(program.pid());
    const double waitBefore = guiWaitSeconds(program.pid());
    const std::map<QString, double> threadsBefore = threadCpuSeconds(program.pid());
    QElapsedTimer clock;
    clock.start();
    pause(seconds * 1000);
    const double cpuAfter = cpuSeconds(program.pid());
    const double waitAfter = guiWaitSeconds(program.pid());
    const std::map<QString, double> threadsAfter = threadCpuSeconds(program.pid());
    const int framesAfter = emulator.decodedFrames();
    const double elapsed = double(clock.nsecsElapsed()) / 1e9;
    result.fps = (framesAfter - framesBefore) / elapsed;
    result.cpuPercent = (cpuAfter - cpuBefore) / elapsed * 100.0;
    if (waitBefore >= 0 && waitAfter >= 0)
        result.guiWaitPercent = (waitAfter - waitBefore) / elapsed * 100.0;
    for (const auto& [name, after] : threadsAfter) {
        const auto before = threadsBefore.find(name);
        result.threadPercent[name] = (after - (before == threadsBefore.end() ? 0 : before->second)) / elapsed * 100.0;
    }

    result.keptFrames = emulator.saveFrames(framesDir);
    if (!program.exitCleanly())
        return fail(QStringLiteral("the program did not exit with code 0"));
    const QVector<QImage> frames = loadFrames(framesDir, panel.size);
    if (frames.isEmpty())
        return fail(QStringLiteral("no frames were kept"));
    result.distinctFrames = distinctCount(frames);
    const EncoderCost encoder = bareEncoderCost(panel, frames, result.fps);
    result.encoderPercent = encoder.backToBack * result.fps * 100.0;
    result.pacedEncoderPercent = encoder.paced * result.fps * 100.0;
    if (background == BenchTheme::Background::Video) {
        BareVideoDecoder decoder(BenchTheme::videoFile(programDir(root)));
        const DecoderCost cost = bareDecoderCost(decoder);
        result.decoderPercent = cost.backToBack * decoder.framesPerSecond() * 100.0;
        result.pacedDecoderPercent = cost.paced * decoder.framesPerSecond() * 100.0;
    }
    return result;
}

struct IdleResult
{
    double cpuPercent = 0;
    double settleSeconds = 0;
    bool ok = true;
    QString note;
};

IdleResult measureIdle(int seconds)
{
    IdleResult result;
    QTemporaryDir root;
    const QString portsDir = root.filePath(QStringLiteral("ports"));
    QDir().mkpath(portsDir);
    Program program(root, portsDir);
    if (!program.started() || !program.waitForOutput("DispMainWindow: start-up")) {
        result.ok = false;
        result.note = QStringLiteral("the program did not start");
        return result;
    }
    QElapsedTimer settle;
    settle.start();
    for (;;) {
        const double before = cpuSeconds(program.pid());
        pause(kSettleWindowMs);
        const double percent = (cpuSeconds(program.pid()) - before) / (kSettleWindowMs / 1000.0) * 100.0;
        if (percent < kSettledPercent || settle.elapsed() > kMaxSettleMs)
            break;
    }
    result.settleSeconds = settle.elapsed() / 1000.0;
    const double cpuBefore = cpuSeconds(program.pid());
    QElapsedTimer clock;
    clock.start();
    pause(seconds * 1000);
    result.cpuPercent = (cpuSeconds(program.pid()) - cpuBefore) / (double(clock.nsecsElapsed()) / 1e9) * 100.0;
    if (!program.exitCleanly()) {
        result.ok = false;
        result.note = QStringLiteral("the program did not exit with code 0");
    }
    return result;
}

// The resident memory of a process in MB; -1 when it cannot be read.
double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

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

PlugCycleResult measurePlugCycles(int cycles)
{
    PlugCycleResult result;
    auto fail = [&result](const QString& note) {
        result.ok = false;
        result.note = note;
        return result;
    };
    const PanelCase& panel = kPanelCases[0];
    const QString name = QStringLiteral("benchPanel");
    const QByteArray removed = "remove com: " + name.toUtf8();
    QTemporaryDir root;
    const QString portsDir = root.filePath(QStringLiteral("ports"));
    QDir().mkpath(portsDir);
    if (!makeTheme(root, panel.size, BenchTheme::Background::None))
        return fail(QStringLiteral("the theme could not be made"));
    Program program(root, portsDir);
    if (!program.started() || !program.waitForOutput("DispMainWindow: start-up"))
        return fail(QStringLiteral("the program did not start"));
    pause(kSettleMs);
    result.baselineMb = residentMb(program.pid());

    std::vector<double> reattach;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        {
            Emulator emulator(name, portsDir, panel);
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

const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
}

void report(const PanelCase& panel, const PanelResult& r)
{
    if (!r.ok) {
        std::printf("%s: failed: %s\n", panel.label, qPrintable(r.note));
        return;
    }
    const double ratio = r.encoderPercent > 0 ? r.cpuPercent / r.encoderPercent : 0;
    std::printf("%s: %.1f fps at the panel (target >= %.0f: %s); program %.1f %% of one core, bare encoder "
                "%.1f %% for the same frames: %.2fx (target <= %.1fx: %s); %d of the last %d frames differ; the GUI "
                "thread waited for a CPU %.0f %% of the time\n",
                panel.label, r.fps, kTargetFps, verdict(r.fps >= kTargetFps), r.cpuPercent, r.encoderPercent, ratio,
                kTargetRatio, verdict(ratio <= kTargetRatio), r.distinctFrames, r.keptFrames, r.guiWaitPercent);
    if (r.decoderPercent > 0) {
        const double floor = r.encoderPercent + r.decoderPercent;
        std::printf("%s: the theme's video through a bare decoder at its own rate %.1f %%; program against the bare "
                    "decoder and encoder together (%.1f %%): %.2fx\n",
                    panel.label, r.decoderPercent, floor, r.cpuPercent / floor);
    }
    QStringList threads;
    for (const auto& [name, percent] : r.threadPercent) {
        if (percent >= 0.05)
            threads << QStringLiteral("%1 %2 %").arg(name).arg(percent, 0, 'f', 1);
    }
    std::printf("%s: the program by thread: %s\n", panel.label, qPrintable(threads.join(QStringLiteral(", "))));
    const double pacedFloor = r.pacedEncoderPercent + r.pacedDecoderPercent;
    std::printf("%s: paced at the panel's rate, as the program meets its frames: bare encoder %.1f %% (%.2fx back to "
                "back)",
                panel.label, r.pacedEncoderPercent, r.encoderPercent > 0 ? r.pacedEncoderPercent / r.encoderPercent : 0);
    if (r.pacedDecoderPercent > 0)
        std::printf(", bare decoder %.1f %%; program against both (%.1f %%): %.2fx", r.pacedDecoderPercent, pacedFloor,
                    r.cpuPercent / pacedFloor);
    std::printf("\n");
}

void report(const IdleResult& r, int seconds)
{
    if (!r.ok) {
        std::printf("no panel: failed: %s\n", qPrintable(r.note));
        return;
    }
    std::printf("no panel: %.2f %% of one core over %d s, settled %.0f s after start-up (target <= %.1f %%: %s)\n",
                r.cpuPercent, seconds, r.settleSeconds, kTargetIdlePercent, verdict(r.cpuPercent <= kTargetIdlePercent));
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

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 5 && std::strcmp(argv[1], "--make-theme") == 0)
        return makeThemeMain(argc, argv);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 7 && args[1] == QLatin1String("--emulate"))
        return runEmulator(args);

    int seconds = 20;
    int idleSeconds = 30;
    int cycles = kPlugCycles;
    BenchTheme::Background background = BenchTheme::Background::Video;
    QStringList cases = {QStringLiteral("idle")};
    for (const PanelCase& panel : kPanelCases)
        cases << QString::fromLatin1(panel.key);
    cases << QStringLiteral("plug-cycles");
    // Other arguments (scripts/bench passes Google Benchmark flags) are ignored.
    if (args.contains(QStringLiteral("--no-video")))
        background = BenchTheme::Background::None;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds"))
            seconds = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--idle-seconds"))
            idleSeconds = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--cycles"))
            cycles = std::max(kEarlyPlugCycles, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--cases"))
            cases = args[i + 1].split(QLatin1Char(','));
    }
    if (!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/trevka_v1"))) {
        std::fprintf(stderr, "trevka_v1 not found beside this program\n");
        return 1;
    }
    std::printf("trevka_v1 offscreen streaming a theme of %s, %d sensor pairs and a scrolling text, %d s per panel\n",
                background == BenchTheme::Background::Video ? "a video background" : "a plain background",
                BenchTheme::kSensorPairs, seconds);
    std::fflush(stdout);
    bool allOk = true;
    if (cases.contains(QStringLiteral("idle"))) {
        const IdleResult idle = measureIdle(idleSeconds);
        report(idle, idleSeconds);
        allOk = allOk && idle.ok;
    }
    for (const PanelCase& panel : kPanelCases) {
        if (!cases.contains(QString::fromLatin1(panel.key)))
            continue;
        const PanelResult result = measurePanel(panel, seconds, background);
        report(panel, result);
        std::fflush(stdout);
        allOk = allOk && result.ok;
    }
    if (cases.contains(QStringLiteral("plug-cycles"))) {
        const PlugCycleResult result = measurePlugCycles(cycles);
        report(result);
        allOk = allOk && result.ok;
    }
    return allOk ? 0 : 1;
}
