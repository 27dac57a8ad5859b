/*
 * Starts, questions and ends the child processes of a measurement and reads from /proc what a
 * process costs. Each child belongs to an object whose constructor starts it and whose destructor
 * ends it; all but Program run this same binary again with a switch that selects the role. Waiting
 * for a child's output goes through waitFor(), which keeps the event loop turning so that QProcess
 * can take in data and notice an exit. The /proc functions need only a process id, keep no state
 * between calls and give running totals, so a cost over a period is the difference of two calls.
 */
#include "BenchProcesses.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <ctime>
#include <sys/prctl.h>
#include <unistd.h>

namespace bench {

// The condition is tested before the clock, so it runs at least once, and one that comes true
// during the last round still counts. It is called again about every 20 ms and may have side
// effects, as output() has in waitForOutput(). Event handlers run inside this call.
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
    // A condition that is never true uses up the whole time. Unlike a plain sleep, this keeps the
    // children's output and state changes coming in.
    waitFor([] { return false; }, ms);
}

// ---------------------------------------------------------------- emulator

Emulator::Emulator(const QString& name, const QString& portsDir, int product, int width, int height)
{
    // Only the error channel is passed through; standard output stays with this object, because
    // the answers are read from it.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--emulate"), name, portsDir, QString::number(product), QString::number(width),
                     QString::number(height)});
}

Emulator::~Emulator()
{
    // The child sees the end of its input and has kWaitMs to finish before it is killed.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(kWaitMs))
        m_process.kill();
}

// Call this before the first question. Otherwise the "ready" line would be taken for that
// question's answer, and each later answer would be read one question late.
bool Emulator::waitReady()
{
    return m_process.waitForStarted(kWaitMs) && waitForLine() == QByteArray("ready");
}

int Emulator::decodedFrames()
{
    return ask("?\n");
}

int Emulator::saveFrames(const QString& dir)
{
    return ask("save " + dir.toUtf8() + "\n");
}

// One line goes out and one comes back, matched by order alone. A timeout or a dead child yields
// an empty line, which is no number and so becomes -1, distinct from a true count of 0.
int Emulator::ask(const QByteArray& question)
{
    m_process.write(question);
    bool ok = false;
    const int count = waitForLine().toInt(&ok);
    return ok ? count : -1;
}

QByteArray Emulator::waitForLine()
{
    // A child that has ended also stops the wait, so a crash does not cost the full minute.
    if (!waitFor([&] { return m_process.canReadLine() || m_process.state() != QProcess::Running; }, kWaitMs))
        return QByteArray();
    return m_process.readLine().trimmed();
}

// ---------------------------------------------------------------- program

Program::Program(const QTemporaryDir& root, const QString& portsDir, bool hidden)
{
    QDir(root.path()).mkpath(QStringLiteral("program"));
    QDir(root.path()).mkpath(QStringLiteral("runtime"));
    // The XDG rules want the runtime directory open to its owner only.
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
    if (hidden)
        environment.insert(QStringLiteral("TREVKA_START_HIDDEN"), QStringLiteral("1"));
    else
        environment.remove(QStringLiteral("TREVKA_START_HIDDEN"));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/trevka_v1"), QStringList());
}

Program::~Program()
{
    // Also the way out after exitCleanly() has ended the program: a finished process has id 0,
    // which must not reach kill().
    if (m_process.state() != QProcess::Running)
        return;
    ::kill(pid_t(m_process.processId()), SIGTERM);
    if (!m_process.waitForFinished(kWaitMs))
        m_process.kill();
}

bool Program::started()
{
    return m_process.waitForStarted(kWaitMs);
}

qint64 Program::pid() const
{
    return m_process.processId();
}

bool Program::running() const
{
    return m_process.state() == QProcess::Running;
}

bool Program::waitForOutput(const QByteArray& fragment)
{
    // The wait also ends when the program does, so its result alone does not prove a match; the
    // second test does. The search covers all output since the start, so a fragment printed
    // earlier, or split over two reads, is found.
    return waitFor([&] { return output().contains(fragment) || !running(); }, kWaitMs) && m_output.contains(fragment);
}

const QByteArray& Program::output()
{
    m_output += m_process.readAll();
    return m_output;
}

bool Program::exitCleanly()
{
    // A program gone already has no process id: kill(0) would end this bench's whole
    // process group.
    if (m_process.state() != QProcess::Running)
        return false;
    ::kill(pid_t(m_process.processId()), SIGTERM);
    if (!m_process.waitForFinished(kWaitMs))
        return false;
    // Takes in what the program printed on its way out. The exit status then tells a normal return
    // from death by the signal: a program that does not handle SIGTERM counts as not clean.
    output();
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

// ---------------------------------------------------------------- busy processes

BusyProcesses::BusyProcesses(int count)
{
    for (int i = 0; i < count; ++i) {
        // QProcess can be neither copied nor moved, so the vector holds pointers.
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--spin")});
        process->waitForStarted(kWaitMs);
        m_processes.push_back(std::move(process));
    }
}

BusyProcesses::~BusyProcesses()
{
    for (auto& process : m_processes) {
        process->kill();
        process->waitForFinished(kWaitMs);
    }
}

void spin()
{
    // Gone with this bench, however it ends.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // volatile makes each step a real memory access, so the compiler cannot drop the endless loop.
    volatile unsigned long long counter = 0;
    for (;;)
        counter = counter + 1;
}

WakeOnlyProcess::WakeOnlyProcess()
{
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--wake-only")});
    m_process.waitForStarted(kWaitMs);
}

WakeOnlyProcess::~WakeOnlyProcess()
{
    m_process.kill();
    m_process.waitForFinished(kWaitMs);
}

qint64 WakeOnlyProcess::pid() const
{
    return m_process.processId();
}

void wakeOnly()
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto every = [](int ms) {
        // ms is captured by value because the thread outlives the call to every().
        return std::thread([ms] {
            for (;;)
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        });
    };
    // Together 2 + 1 + 1 + 2.5 = 6.5 wake-ups a second. The main thread only blocks in join() and
    // adds none.
    std::thread threads[] = {every(500), every(1000), every(1000), every(400)};
    for (std::thread& thread : threads)
        thread.join();
    std::_Exit(0);
}

// ---------------------------------------------------------------- /proc

namespace {

QByteArray readProcFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

long long statusField(const QByteArray& status, const QByteArray& key)
{
    // The key has to start the line, so "voluntary_ctxt_switches:" does not match the
    // "nonvoluntary" line. For "VmRSS:   204800 kB" the rest is simplified to "204800 kB" and
    // gives 204800.
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).simplified().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

double cpuSeconds(qint64 pid)
{
    // The scheduler's exact run time of each thread (/proc/<pid>/task/*/schedstat, in
    // nanoseconds): utime and stime are sampled at the clock tick, and a program woken by a
    // timer every 33 ms tends to be running just when the tick samples, so they read high.
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    double total = 0;
    bool any = false;
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray schedstat = readProcFile(tasks.filePath(tid + QStringLiteral("/schedstat")));
        // A thread can end between the listing and the read. Only threads alive at the call are
        // counted.
        if (schedstat.isEmpty())
            continue;
        total += schedstat.split(' ').value(0).toDouble() / 1e9;
        any = true;
    }
    // Without the flag, a process that is gone would look like one that used no time.
    return any ? total : -1;
}

double guiWaitSeconds(qint64 pid)
{
    // The main thread's id equals the process id. The second field is the time spent waiting on a
    // run queue, in nanoseconds; an unreadable file splits into one empty field and gives -1.
    const QList<QByteArray> fields = readProcFile(QStringLiteral("/proc/%1/task/%1/schedstat").arg(pid)).split(' ');
    return fields.size() < 2 ? -1 : fields[1].toDouble() / 1e9;
}

long long guiWakeUps(qint64 pid)
{
    // A voluntary switch is the thread going to sleep (a poll, a wait); each ends in a
    // wake-up.
    return statusField(readProcFile(QStringLiteral("/proc/%1/task/%1/status").arg(pid)), "voluntary_ctxt_switches:");
}

std::map<QString, double> threadCpuSeconds(qint64 pid)
{
    std::map<QString, double> seconds;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray schedstat = readProcFile(tasks.filePath(tid + QStringLiteral("/schedstat")));
        const QByteArray comm = readProcFile(tasks.filePath(tid + QStringLiteral("/comm")));
        if (schedstat.isEmpty() || comm.isEmpty())
            continue;
        const QString name = tid == QString::number(pid) ? QStringLiteral("GUI") : QString::fromUtf8(comm.trimmed());
        // Threads of the same name add up under one key.
        seconds[name] += schedstat.split(' ').value(0).toDouble() / 1e9;
    }
    return seconds;
}

double ownThreadCpuSeconds()
{
    // This clock belongs to the calling thread, so both ends of a measurement must be taken on the
    // same thread.
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double residentMb(qint64 pid)
{
    const long long kb = statusField(readProcFile(QStringLiteral("/proc/%1/status").arg(pid)), "VmRSS:");
    return kb < 0 ? -1 : double(kb) / 1024.0;
}

double loadAverage()
{
    return readProcFile(QStringLiteral("/proc/loadavg")).split(' ').value(0).toDouble();
}

} // namespace bench
