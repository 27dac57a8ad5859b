// One frame block written to a serial panel's port, CPU time of the writing thread, on a
// pty in raw mode whose device end a reader thread drains as the panel emulator does:
// - the transport thread's writer (SerialPortWriter: non-blocking writes, a poll while the
//   line is full);
// - the port object on an event loop (QSerialPort, as a GUI-thread writer would: a wake-up,
//   a dispatch and the port's bookkeeping for every piece the line takes);
// - baseline: one blocking write() of the whole block, the kernel waiting in between.
// Sizes: an H.264 frame (20 KB) and a quality-100 4:4:4 JPEG frame of 480 x 480 (100 KB).
#include "SerialPortWriter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSerialPort>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

void ensureCoreApplication()
{
    static QCoreApplication* app = nullptr;
    if (app)
        return;
    static int argc = 1;
    static char name[] = "bench_link_serial_write";
    static char* argv[] = {name, nullptr};
    app = new QCoreApplication(argc, argv);
}

// A pty whose device end is read and thrown away by a thread of its own.
class DrainedLine
{
public:
    DrainedLine()
    {
        mDevice = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (mDevice < 0 || ::grantpt(mDevice) != 0 || ::unlockpt(mDevice) != 0)
            return;
        mPortPath = QString::fromLocal8Bit(::ptsname(mDevice));
        ::pipe(mStop);
        mReader = std::thread([this] { drain(); });
    }
    ~DrainedLine()
    {
        if (mReader.joinable()) {
            ::write(mStop[1], "x", 1);
            mReader.join();
        }
        for (int fd : {mDevice, mStop[0], mStop[1]})
            if (fd >= 0)
                ::close(fd);
    }
    QString portPath() const { return mPortPath; }

    // The port's end, raw, blocking or not.
    int openPort(bool blocking) const
    {
        const int fd = ::open(mPortPath.toLocal8Bit().constData(),
                              O_RDWR | O_NOCTTY | (blocking ? 0 : O_NONBLOCK));
        termios raw{};
        if (fd >= 0 && ::tcgetattr(fd, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(fd, TCSANOW, &raw);
        }
        return fd;
    }

private:
    void drain()
    {
        char chunk[64 * 1024];
        for (;;) {
            pollfd fds[2] = {{mDevice, POLLIN, 0}, {mStop[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN))
                return;
            if ((fds[0].revents & POLLIN) && ::read(mDevice, chunk, sizeof(chunk)) <= 0)
                return;
        }
    }

    int mDevice = -1;
    int mStop[2] = {-1, -1};
    QString mPortPath;
    std::thread mReader;
};

QByteArray block(const benchmark::State& state)
{
    QByteArray bytes(int(state.range(0)), Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 131) & 0xff);
    return bytes;
}

void BM_TransportWriter(benchmark::State& state)
{
    DrainedLine line;
    const int port = line.openPort(false);
    SerialPortWriter writer(port);
    const QByteArray bytes = block(state);
    for (auto _ : state) {
        if (writer.write(bytes.constData(), bytes.size(), [] { return true; }) != bytes.size())
            state.SkipWithError("the block did not go out whole");
    }
    ::close(port);
}

void BM_PortOnEventLoop(benchmark::State& state)
{
    ensureCoreApplication();
    DrainedLine line;
    QSerialPort port(line.portPath());
    if (!port.open(QIODevice::ReadWrite)) {
        state.SkipWithError("the port did not open");
        return;
    }
    const QByteArray bytes = block(state);
    qint64 pending = 0;
    QEventLoop loop;
    QObject::connect(&port, &QSerialPort::bytesWritten, &loop, [&](qint64 written) {
        pending -= written;
        if (pending <= 0)
            loop.quit();
    });
    for (auto _ : state) {
        pending = bytes.size();
        port.write(bytes);
        loop.exec();
    }
}

void BM_BlockingWriteBaseline(benchmark::State& state)
{
    DrainedLine line;
    const int port = line.openPort(true);
    const QByteArray bytes = block(state);
    for (auto _ : state) {
        if (::write(port, bytes.constData(), size_t(bytes.size())) != bytes.size())
            state.SkipWithError("the block did not go out whole");
    }
    ::close(port);
}

void frameSizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(20 * 1024)->Arg(100 * 1024)->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(BM_BlockingWriteBaseline)->Apply(frameSizes);
BENCHMARK(BM_TransportWriter)->Apply(frameSizes);
BENCHMARK(BM_PortOnEventLoop)->Apply(frameSizes);
