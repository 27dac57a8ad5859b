// Start-up of the whole program: from starting trevka_v1 (offscreen) to the main window's
// first paint, with the compiled-in pictures and without them (TREVKA_NO_PICTURES=1, which
// takes them out of the resource tree before the window is built), so the difference is
// what decoding and showing the pictures adds. Target: under 50 ms.
//
//   bench_shell_startup [--runs N]
//
// Each run has its own temporary home, settings and program folder; the runs alternate
// between the two kinds so that a machine's drift hits both alike. The median is reported.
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

// Milliseconds from start to the first paint; negative when the program did not get there.
double startUpMs(bool withPictures)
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
    double elapsedMs = -1;
    // Blocking reads: the line is seen as soon as the program writes it.
    while (program.waitForReadyRead(kWaitMs)) {
        output += program.readAll();
        if (output.contains(kFirstPaint)) {
            elapsedMs = clock.nsecsElapsed() / 1e6;
            break;
        }
    }
    ::kill(pid_t(program.processId()), SIGTERM);
    if (!program.waitForFinished(kWaitMs))
        program.kill();
    return elapsedMs;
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
    std::vector<double> with;
    std::vector<double> without;
    startUpMs(true); // warms the file cache for both kinds
    for (int run = 0; run < runs; ++run) {
        const double a = startUpMs(false);
        const double b = startUpMs(true);
        if (a < 0 || b < 0) {
            std::printf("start-up: the program did not reach its first paint\n");
            return 1;
        }
        without.push_back(a);
        with.push_back(b);
    }
    const double added = median(with) - median(without);
    std::printf("start-up to first paint, offscreen, median of %d: without pictures %.1f ms, with "
                "pictures %.1f ms; the pictures add %.1f ms (target < %.0f ms: %s)\n",
                runs, median(without), median(with), added, kTargetAddedMs,
                added < kTargetAddedMs ? "met" : "MISSED");
    return 0;
}
