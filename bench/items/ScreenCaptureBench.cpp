// One tick of the screen capture item (grab, scale, show) on a virtual X screen of
// 1920 x 1080: a 480 x 480 region into a 480 x 480 label, and the whole screen into the
// same label; baseline: the bare grab of the same rectangle. The tick runs on the GUI
// thread every 33 ms, so it has to stay a small part of that.
//
// scripts/bench runs without a display: the program then starts itself again under
// xvfb-run, or, without it, reports every case as skipped and says why.
#include "DispScreenCaptureWidget.h"
#include "ScreenGrabber.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <vector>

namespace {

const char* const kRestartedMark = "TREVKA_BENCH_UNDER_XVFB";

// Without a display, runs this program again under a virtual X screen; returns only when
// that cannot be done.
void restartUnderXvfb(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty(kRestartedMark))
        return;
    qputenv(kRestartedMark, "1");
    std::vector<char*> args;
    static char xvfbRun[] = "xvfb-run";
    static char autoServer[] = "-a";
    static char serverArgsFlag[] = "-s";
    static char serverArgs[] = "-screen 0 1920x1080x24";
    args.push_back(xvfbRun);
    args.push_back(autoServer);
    args.push_back(serverArgsFlag);
    args.push_back(serverArgs);
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp(xvfbRun, args.data());
}

QApplication* g_app = nullptr;

bool grabsWork(benchmark::State& state)
{
    if (!ScreenGrabber::current().available()) {
        state.SkipWithError("no X screen to grab: install xvfb (xvfb-run) or run under an X11 desktop");
        return false;
    }
    return true;
}

void BM_CaptureTick(benchmark::State& state, QRectF region)
{
    if (!grabsWork(state))
        return;
    DispScreenCaptureWidget item(nullptr, QStringLiteral("_bench"));
    item.setGeometryRect(QRectF(0, 0, 480, 480));
    item.setCaptureRect(region);
    for (auto _ : state) {
        item.updateCapture();
        benchmark::ClobberMemory();
    }
}

void BM_BareGrab(benchmark::State& state, QRect region)
{
    if (!grabsWork(state))
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    for (auto _ : state) {
        QPixmap picture = screen->grabWindow(0, region.x(), region.y(), region.width(), region.height());
        benchmark::DoNotOptimize(picture);
    }
}

BENCHMARK_CAPTURE(BM_CaptureTick, region_480, QRectF(0, 0, 480, 480))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareGrab, region_480_baseline, QRect(0, 0, 480, 480))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CaptureTick, whole_screen, QRectF(0, 0, -1, -1))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareGrab, whole_screen_baseline, QRect(0, 0, -1, -1))->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    restartUnderXvfb(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int appArgc = 1;
    static char name[] = "bench_items_screen_capture";
    static char* appArgv[] = {name, nullptr};
    g_app = new QApplication(appArgc, appArgv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
