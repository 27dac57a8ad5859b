// The serial port writer on a pty in raw mode, the way a panel's port is one: every byte
// in order past a full line, waits that end on request, a hung-up device.
#include "SerialPortWriter.h"

#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace {

// Both ends of a pty: the host's end (the port, non-blocking as the port object opens it)
// and the device's end.
struct Line
{
    int device = -1;
    int port = -1;

    Line()
    {
        device = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (device < 0 || ::grantpt(device) != 0 || ::unlockpt(device) != 0)
            return;
        port = ::open(::ptsname(device), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios raw{};
        if (port >= 0 && ::tcgetattr(port, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(port, TCSANOW, &raw);
        }
    }
    ~Line()
    {
        closeDevice();
        closePort();
    }
    bool isOpen() const { return device >= 0 && port >= 0; }
    void closeDevice()
    {
        if (device >= 0)
            ::close(device);
        device = -1;
    }
    void closePort()
    {
        if (port >= 0)
            ::close(port);
        port = -1;
    }
    // Everything the device end receives until count bytes came (or the line went).
    QByteArray read(qint64 count)
    {
        QByteArray received;
        char chunk[4096];
        while (received.size() < count) {
            pollfd readable{device, POLLIN, 0};
            if (::poll(&readable, 1, 60000) <= 0)
                break;
            const ssize_t got = ::read(device, chunk, sizeof(chunk));
            if (got <= 0)
                break;
            received.append(chunk, int(got));
        }
        return received;
    }
};

QByteArray pattern(int bytes)
{
    QByteArray data(bytes, Qt::Uninitialized);
    for (int i = 0; i < bytes; ++i)
        data[i] = char((i * 131 + i / 251) & 0xff);
    return data;
}

} // namespace

class SerialPortWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void writesEveryByteInOrderPastAFullLine();
    void waitOnAFullLineEnds_data();
    void waitOnAFullLineEnds();
    void hungUpDeviceEndsTheWrite();
    void noPortNoWriter();
};

// Far more than a pty holds at once; the port's own descriptor is closed as soon as the
// writer is made, as its owner may close it at any time.
void SerialPortWriterTest::writesEveryByteInOrderPastAFullLine()
{
    Line line;
    QVERIFY(line.isOpen());
    SerialPortWriter writer(line.port);
    QVERIFY(writer.isValid());
    line.closePort();

    const QByteArray block = pattern(1 << 20);
    QByteArray received;
    std::thread reader([&] { received = line.read(block.size()); });
    const qint64 written = writer.write(block.constData(), block.size(), [] { return true; });
    reader.join();
    QCOMPARE(written, qint64(block.size()));
    QCOMPARE(received.size(), block.size());
    QVERIFY(received == block);
}

void SerialPortWriterTest::waitOnAFullLineEnds_data()
{
    QTest::addColumn<bool>("cancel"); // else keepGoing says no
    QTest::newRow("cancelled from another thread") << true;
    QTest::newRow("keepGoing says no") << false;
}

// Nobody reads the device end: the write waits until it is told to end, then reports what
// went out; a cancelled writer writes nothing more.
void SerialPortWriterTest::waitOnAFullLineEnds()
{
    QFETCH(bool, cancel);
    Line line;
    QVERIFY(line.isOpen());
    SerialPortWriter writer(line.port);
    const QByteArray block = pattern(1 << 20);
    std::atomic<int> waits{0};
    std::atomic<bool> go{true};
    qint64 written = -1;
    std::thread sender([&] {
        written = writer.write(block.constData(), block.size(), [&] {
            ++waits;
            return go.load();
        });
    });
    QTRY_VERIFY_WITH_TIMEOUT(waits.load() > 0, 60000);
    if (cancel)
        writer.cancel();
    else
        go.store(false);
    sender.join();
    QVERIFY(written > 0);
    QVERIFY(written < block.size());
    QCOMPARE(writer.isCancelled(), cancel);
    if (cancel)
        QCOMPARE(writer.write("x", 1, [] { return true; }), qint64(0));
}

void SerialPortWriterTest::hungUpDeviceEndsTheWrite()
{
    Line line;
    QVERIFY(line.isOpen());
    SerialPortWriter writer(line.port);
    line.closeDevice();
    const QByteArray block = pattern(1 << 16);
    QCOMPARE(writer.write(block.constData(), block.size(), [] { return true; }), qint64(0));
    // Failed for good: nothing is tried again.
    QCOMPARE(writer.write(block.constData(), block.size(), [] { return true; }), qint64(0));
}

void SerialPortWriterTest::noPortNoWriter()
{
    SerialPortWriter writer(-1);
    QVERIFY(!writer.isValid());
    QCOMPARE(writer.write("x", 1, [] { return true; }), qint64(0));
}

QTEST_GUILESS_MAIN(SerialPortWriterTest)
#include "SerialPortWriterTest.moc"
