// The control program: the main window with its home page, which finds the panels and
// the segment-LED devices and streams each panel's canvas to it.
//
// Ways out: the tray's "Exit"; SIGTERM, SIGINT or SIGHUP, which take the same path as
// "Exit" (scripts and tests end the program this way); closing the window when the
// desktop has no tray. Each leaves the event loop with code 0 and every thread stopped.
// A second copy for the same user says "app is already running." and returns -1 (an
// ending signal while it says so closes the message the same way Ok does).
//
// TREVKA_FRAME_STATS_MS=<interval> makes the program log each panel's frame counts and
// frame-queue depth at that interval (FrameStatsProbe), for the benchmarks.
// TREVKA_NO_PICTURES=1 starts without the compiled-in pictures, so a benchmark can tell
// what they add to the start-up. TREVKA_START_HIDDEN=1 starts with the window put away as
// closing it to the tray does, so a benchmark can measure the program streaming unseen on a
// desktop that has no tray.
#include "AppPaths.h"
#include "DebugLog.h"
#include "DispMainWindow.h"
#include "DispSensorManager.h"
#include "DispVideoDecoder.h"
#include "ExitSignalWatch.h"
#include "FrameStatsProbe.h"
#include "ShellPictures.h"
#include "SingleInstanceLock.h"
#include "ThreadCensus.h"
#include "Transport.h"
#include "WindowSystemChoice.h"
#include "VexaSdkBinding.h"

#include <QApplication>
#include <QMessageBox>

#include <memory>

namespace {

constexpr const char* kInstanceKey = "ZudoZudaZedozarodOro";
constexpr int kAlreadyRunningExitCode = -1;

int reportAlreadyRunning(ExitSignalWatch& exitSignals)
{
    DebugLog::write(QStringLiteral("app is already running."));
    QMessageBox box(QMessageBox::Warning, QObject::tr("Warning"),
                    QObject::tr("app is already running."), QMessageBox::Ok);
    QObject::connect(&exitSignals, &ExitSignalWatch::exitRequested, &box, &QMessageBox::reject);
    box.exec();
    QApplication::quit();
    return kAlreadyRunningExitCode;
}

// Stopped threads leave within moments; only a thread that was never stopped makes the
// census wait this long (the window and the tray are gone by then).
constexpr int kThreadSettleMs = 10000;

void logThreadsLeft()
{
    const QStringList ours = {QLatin1String(Transport::staticMetaObject.className()),
                              QLatin1String(DispSensorManager::staticMetaObject.className()),
                              QLatin1String(DispVideoDecoder::staticMetaObject.className())};
    DebugLog::write(QStringLiteral("threads at exit: ")
                    + ThreadCensus::threadNamesSettled(ours, kThreadSettleMs)
                          .join(QStringLiteral(", ")));
}

} // namespace

int main(int argc, char** argv)
{
    // The frameless window places itself: on a Wayland desktop it runs through XWayland.
    WindowSystemChoice::apply();
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    qputenv("QT_SCALE_FACTOR", "1");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    AppPaths::init();
    // The window decides when the program ends: a hidden window and a closed message box
    // must not end it behind the tray's back.
    QApplication::setQuitOnLastWindowClosed(false);
    ExitSignalWatch exitSignals;

    SingleInstanceLock instanceLock{QLatin1String(kInstanceKey)};
    switch (instanceLock.acquire()) {
    case SingleInstanceLock::Outcome::HeldElsewhere:
        return reportAlreadyRunning(exitSignals);
    case SingleInstanceLock::Outcome::Unavailable:
        // Refusing to start because no lock file can be made would lock the user out.
        DebugLog::write(QStringLiteral("single-instance guard not available: ")
                        + instanceLock.error());
        break;
    case SingleInstanceLock::Outcome::Acquired:
        break;
    }

    ShellPictures::load();
    if (qEnvironmentVariableIntValue("TREVKA_NO_PICTURES") == 1)
        ShellPictures::unload();

    int exitCode = 0;
    {
        HomePageServices services;
        services.sdk = std::make_unique<VexaSdkBinding>();
        DispMainWindow window(std::move(services));
        if (qEnvironmentVariableIntValue("TREVKA_START_HIDDEN") == 1)
            window.hide();
        QObject::connect(&exitSignals, &ExitSignalWatch::exitRequested, &window,
                         [&window](int signalNumber) {
                             DebugLog::write(QStringLiteral("exit requested by signal %1")
                                                 .arg(signalNumber));
                             window.onExit();
                         });
        std::unique_ptr<FrameStatsProbe> frameStats;
        if (const int intervalMs = FrameStatsProbe::intervalFromEnvironment())
            frameStats = std::make_unique<FrameStatsProbe>(window.homePage(), intervalMs);
        exitCode = app.exec();
        DebugLog::write(QStringLiteral("event loop ended with code %1").arg(exitCode));
    }
    logThreadsLeft();
    return exitCode;
}
