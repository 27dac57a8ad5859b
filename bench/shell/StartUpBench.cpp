// Start-up of the whole program: from starting trevka_v1 (offscreen) to the main window's
// first paint, with the compiled-in pictures and without them (TREVKA_NO_PICTURES=1, which
// takes them out of the resource tree before the window is built), so the difference is
// what decoding and showing the pictures adds. Target: under 50 ms.
//
//   bench_shell_startup [--runs N]
//
// Each run has its own temporary home, settings and program folder; the runs alternate
// between the two kinds so that a machine's drift hits both alike. The medians of the
// wall time and of the CPU time the program's threads used until then are reported: on
// a loaded machine the wall time wanders, the CPU time much less.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWaitMs = 60000;
constexpr double kTargetAddedMs = 50.0;
const QByteArray kFirstPaint = "DispMainWindow: first paint";

struct StartUp
{
    double wallMs = -1; // negative when the program did not get to its first paint
    double cpuMs = -1;
};

// CPU time of a process's threads so far, from the scheduler's exact run times.
double cpuMs(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    double total = 0;
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            total += schedstat.readAll().split(' ').value(0).toDouble() / 1e6;
    }
    return total;
}

StartUp startUp(bool withPictures)
{
    QTemporaryDir root;
    for (const char* folder : {"config", "data", "runtime", "program"})
        QDir(root.path()).mkpath(QLatin1String(folder));
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), root.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("TREVKA_PROGRAM_DIR"), root.filePath(QStringLiteral("program")));
    environment.insert(QStringLiteral("TREVKA_EMULATED_PORTS"), root.filePath(QStringLiteral("ports")));
    if (!withPictures)
        environment.insert(QStringLiteral("TREVKA_NO_PICTURES"), QStringLiteral("1"));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/trevka_v1"), QStringList());
    QByteArray output;
    StartUp result;
    // Blocking reads: the line is seen as soon as the program writes it.
    while (program.waitForReadyRead(kWaitMs)) {
        output += program.readAll();
        if (output.contains(kFirstPaint)) {
            result.wallMs = clock.nsecsElapsed() / 1e6;
            result.cpuMs = cpuMs(program.processId());
            break;
        }
    }
    // Not once it is gone: its process id is 0 then and kill(0) would end this process group.
    if (program.state() == QProcess::Running)
        ::kill(pid_t(program.processId()), SIGTERM);
    if (!program.waitForFinished(kWaitMs))
        program.kill();
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int runs = 7;
    const QStringList args = app.arguments();
    // Other arguments (scripts/bench passes Google Benchmark flags) are ignored.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
    }
    if (!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/trevka_v1"))) {
        std::fprintf(stderr, "trevka_v1 not found beside this program\n");
        return 1;
    }
    std::vector<double> wallWith, wallWithout, cpuWith, cpuWithout;
    startUp(true); // warms the file cache for both kinds
    for (int run = 0; run < runs; ++run) {
        const StartUp without = startUp(false);
        const StartUp with = startUp(true);
        if (without.wallMs < 0 || with.wallMs < 0) {
            std::printf("start-up: the program did not reach its first paint\n");
            return 1;
        }
        wallWithout.push_back(without.wallMs);
        wallWith.push_back(with.wallMs);
        cpuWithout.push_back(without.cpuMs);
        cpuWith.push_back(with.cpuMs);
    }
    const double addedWall = median(wallWith) - median(wallWithout);
    const double addedCpu = median(cpuWith) - median(cpuWithout);
    std::printf("start-up to first paint, offscreen, median of %d runs:\n"
                "  wall time: without pictures %.1f ms, with pictures %.1f ms, added %.1f ms\n"
                "  CPU time:  without pictures %.1f ms, with pictures %.1f ms, added %.1f ms\n"
                "  the pictures add %.1f ms of CPU time (target < %.0f ms: %s)\n",
                runs, median(wallWithout), median(wallWith), addedWall, median(cpuWithout), median(cpuWith),
                addedCpu, addedCpu, kTargetAddedMs, addedCpu < kTargetAddedMs ? "met" : "MISSED");
    return 0;
}
