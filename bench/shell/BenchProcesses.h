#pragma once
// The processes bench_shell runs beside itself (the program, an emulated panel, busy
// processes) and what it reads of them in /proc.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QTemporaryDir;

namespace bench {

constexpr int kWaitMs = 60000;

// Polls condition while the event loop runs; false when timeoutMs passed first.
bool waitFor(const std::function<bool()>& condition, int timeoutMs);
void pause(int ms);

// The emulated panel, in a process of its own (this binary with --emulate).
class Emulator
{
public:
    Emulator(const QString& name, const QString& portsDir, int product, int width, int height);
    ~Emulator();

    bool waitReady();
    // Frames decoded so far; -1 when the emulator does not answer.
    int decodedFrames();
    // The recent frames as raw BGRA files in dir; their number, -1 on failure.
    int saveFrames(const QString& dir);

private:
    int ask(const QByteArray& question);
    QByteArray waitForLine();

    QProcess m_process;
};

// trevka_v1 offscreen in a home, settings and program folder of its own.
class Program
{
public:
    // hidden: the window is put away at start as when closed to the tray.
    Program(const QTemporaryDir& root, const QString& portsDir, bool hidden);
    ~Program();

    bool started();
    qint64 pid() const;
    bool running() const;
    bool waitForOutput(const QByteArray& fragment);
    const QByteArray& output();
    // Ends the program the way the tray's "Exit" does; true when it left with code 0.
    bool exitCleanly();

private:
    QProcess m_process;
    QByteArray m_output;
};

// As many processes as asked, each spinning on a core until this object goes (or this
// binary ends): a machine busy with other work.
class BusyProcesses
{
public:
    explicit BusyProcesses(int count);
    ~BusyProcesses();

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
};
// The body of one busy process (this binary with --spin); never returns.
[[noreturn]] void spin();

// A process that only wakes as often as the idle program must (this binary with
// --wake-only): one thread every 500 ms (the port poll), two every second (the sensor pass
// and the GUI thread that hears of it), one every 400 ms (the display library's rescan),
// doing nothing else. What it costs is the least those periods cost on this machine.
class WakeOnlyProcess
{
public:
    WakeOnlyProcess();
    ~WakeOnlyProcess();
    qint64 pid() const;

private:
    QProcess m_process;
};
// Its body; never returns.
[[noreturn]] void wakeOnly();

// CPU seconds of a process, its threads summed (the scheduler's exact run times).
double cpuSeconds(qint64 pid);
// Seconds the process's main (GUI) thread was ready to run but waited for a CPU; -1 when
// the scheduler does not say.
double guiWaitSeconds(qint64 pid);
// Times the main (GUI) thread went to sleep and was woken again; -1 when unknown.
long long guiWakeUps(qint64 pid);
// CPU seconds of a process's threads, summed by thread name; the main thread is "GUI".
std::map<QString, double> threadCpuSeconds(qint64 pid);
// The calling thread's own CPU seconds.
double ownThreadCpuSeconds();
// The resident memory of a process in MB; -1 when it cannot be read.
double residentMb(qint64 pid);
// The machine's load average over the last minute.
double loadAverage();

} // namespace bench
