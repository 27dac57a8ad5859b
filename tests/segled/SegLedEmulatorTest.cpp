// The segment-LED emulator: how it cuts the host's stream into packets, what it counts as
// a violation, and its port registration, driven through the pty as a host would.
#include "SegLedEmulator.h"

#include "CdcTransport.h"
#include "EmulatedPorts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

const QByteArray kStaticRed = QByteArray::fromHex("5AA500FF00002F0E");
const QByteArray kRainbowStart = QByteArray::fromHex("5AA503FF6000FF4000FF2000FF00002F0E");
const QByteArray kBreathDim = QByteArray::fromHex("5AA501F000000203");

class HostSide
{
public:
    explicit HostSide(const QString& path)
    {
        mFd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios raw{};
        ::tcgetattr(mFd, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(mFd, TCSANOW, &raw);
    }
    ~HostSide()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    bool ok() const { return mFd >= 0; }
    bool write(const QByteArray& bytes)
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(mFd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }

private:
    int mFd = -1;
};

// The lock file the serial port takes for a device path: "LCK.." and the path below /dev
// with every slash made an underscore, in the first lock folder it can read and write.
QString serialPortLockFile(const QString& devicePath)
{
    QString name = devicePath.startsWith(QLatin1String("/dev/")) ? devicePath.mid(5) : devicePath;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const char* folder : {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", "/tmp",
                               "/var/tmp", "/var/lock/lockdev", "/run/lock"}) {
        const QFileInfo info(QString::fromLatin1(folder));
        const QString path = info.filePath() + QStringLiteral("/LCK..") + name;
        if (info.isReadable() && (QFileInfo::exists(path) || info.isWritable()))
            return path;
    }
    return QString();
}

} // namespace

class SegLedEmulatorTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesBothPacketForms()
    {
        SegLedEmulator emulator;
        emulator.consume(kStaticRed + kRainbowStart);
        const auto packets = emulator.packets();
        QCOMPARE(int(packets.size()), 2);
        QCOMPARE(packets[0].bytes, kStaticRed);
        QCOMPARE(packets[0].mode, 0);
        QCOMPARE(packets[0].colourCount, 1);
        QVERIFY(packets[0].colours[0] == (SegLedEmulator::Colour{255, 0, 0}));
        QCOMPARE(packets[0].temperature, 45);
        QCOMPARE(packets[0].usage, 12);
        QCOMPARE(packets[1].mode, 3);
        QCOMPARE(packets[1].colourCount, 4);
        QVERIFY(packets[1].colours[0] == (SegLedEmulator::Colour{255, 96, 0}));
        QVERIFY(packets[1].colours[3] == (SegLedEmulator::Colour{255, 0, 0}));
        QVERIFY(emulator.violations().isEmpty());
    }

    // The line may split packets anywhere; every split of the same stream gives the same
    // packets.
    void framesAcrossEverySplit()
    {
        const QByteArray stream = kStaticRed + kRainbowStart + kBreathDim + kRainbowStart;
        for (int first = 1; first < stream.size(); ++first) {
            for (int second = first; second <= stream.size(); ++second) {
                SegLedEmulator emulator;
                emulator.consume(stream.left(first));
                emulator.consume(stream.mid(first, second - first));
                emulator.consume(stream.mid(second));
                const auto packets = emulator.packets();
                QCOMPARE(int(packets.size()), 4);
                QCOMPARE(packets[0].bytes, kStaticRed);
                QCOMPARE(packets[1].bytes, kRainbowStart);
                QCOMPARE(packets[2].bytes, kBreathDim);
                QCOMPARE(packets[3].bytes, kRainbowStart);
                QCOMPARE(emulator.pendingBytes(), 0);
                QVERIFY(emulator.violations().isEmpty());
            }
        }
    }

    void partialPacketWaits()
    {
        SegLedEmulator emulator;
        emulator.consume(kRainbowStart.left(9));
        QCOMPARE(emulator.packetCount(), 0);
        QCOMPARE(emulator.pendingBytes(), 9);
        QVERIFY(emulator.violations().isEmpty());
    }

    void violations_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QString>("violation");
        QTest::addColumn<int>("packetsAfter");
        QTest::newRow("stray bytes") << QByteArray::fromHex("0102") + kStaticRed
                                     << QStringLiteral("2 stray byte(s)") << 1;
        QTest::newRow("header broken") << QByteArray::fromHex("5A00") + kStaticRed
                                       << QStringLiteral("2 stray byte(s)") << 1;
        QTest::newRow("load linkage sends a packet") << QByteArray::fromHex("5AA505FF00002F0E") + kStaticRed
                                                     << QStringLiteral("unknown mode 5") << 1;
        QTest::newRow("unknown mode") << QByteArray::fromHex("5AA5FF") + kStaticRed
                                      << QStringLiteral("unknown mode 255") << 1;
    }

    void violations()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QString, violation);
        QFETCH(int, packetsAfter);
        SegLedEmulator emulator;
        emulator.consume(stream);
        QVERIFY2(emulator.violations().join(QLatin1Char('\n')).contains(violation),
                 qPrintable(emulator.violations().join(QLatin1Char('\n'))));
        // It finds its feet again at the next header.
        QCOMPARE(emulator.packetCount(), packetsAfter);
        QCOMPARE(emulator.packets().back().bytes, kStaticRed);
    }

    void readsThePtyAndRegistersItsPort()
    {
        QTemporaryDir ports;
        SegLedEmulator::Options options;
        options.name = QStringLiteral("segled-a");
        options.portsDir = ports.path();
        options.vendorId = 0x1a86;
        options.productId = 0x7523;
        SegLedEmulator emulator(options);
        QVERIFY2(emulator.start(), qPrintable(emulator.error()));

        const auto listed = EmulatedPorts::list(ports.path());
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed[0].name, QStringLiteral("segled-a"));
        QCOMPARE(listed[0].systemLocation, emulator.devicePath());
        QCOMPARE(listed[0].vendorId, quint16(0x1a86));
        QCOMPARE(listed[0].productId, quint16(0x7523));

        HostSide host(emulator.devicePath());
        QVERIFY(host.ok());
        // Byte by byte, as a slow line would bring them.
        const QByteArray stream = kStaticRed + kRainbowStart;
        for (char byte : stream)
            QVERIFY(host.write(QByteArray(1, byte)));
        QVERIFY(emulator.waitForPackets(2, 10000));
        QVERIFY(emulator.waitForPacket([](const SegLedEmulator::Packet& p) { return p.mode == 3; }, 1000));
        QCOMPARE(emulator.packets()[1].bytes, kRainbowStart);

        emulator.clearPackets();
        QVERIFY(host.write(kBreathDim));
        QVERIFY(emulator.waitForPackets(1, 10000));
        QCOMPARE(emulator.packets()[0].bytes, kBreathDim);
        QVERIFY(emulator.violations().isEmpty());

        emulator.unplug();
        QVERIFY(EmulatedPorts::list(ports.path()).isEmpty());
    }

    // Any process on the machine gets a freed pty number again at once. A program that
    // still tries a gone line's path, and the port lock it takes there, must reach no later
    // line: each line is opened through a path no other line ever had.
    void eachLineIsAPortOfItsOwn()
    {
        QTemporaryDir ports;
        SegLedEmulator::Options options;
        options.name = QStringLiteral("segled-own");
        options.portsDir = ports.path();
        QString gonePath;
        {
            SegLedEmulator gone(options);
            QVERIFY2(gone.start(), qPrintable(gone.error()));
            gonePath = gone.devicePath();
        }
        SegLedEmulator emulator(options);
        QVERIFY2(emulator.start(), qPrintable(emulator.error()));

        // Another program holds the port lock named after the pty this line runs on, as one
        // that reached it through the number of a line gone before would.
        const QString pty = QFileInfo(emulator.devicePath()).canonicalFilePath();
        QVERIFY2(pty.startsWith(QLatin1String("/dev/pts/")), qPrintable(pty));
        const QString lockFile = serialPortLockFile(pty);
        if (lockFile.isEmpty())
            QSKIP("no lock folder the serial port can use");
        QLockFile otherProgram(lockFile);
        QVERIFY2(otherProgram.tryLock(), qPrintable(lockFile));
        CdcTransport transport;
        QVERIFY2(transport.openPort(emulator.devicePath()), qPrintable(transport.openError()));
        transport.slotSendData(kStaticRed); // what the line has no room for goes from the event loop
        QVERIFY(QTest::qWaitFor([&] { return emulator.packetCount() >= 1; }, 60000));
        QCOMPARE(emulator.packets()[0].bytes, kStaticRed);

        // The gone line's path names nothing now, not even the pty that took its number.
        QVERIFY(emulator.devicePath() != gonePath);
        QVERIFY2(!QFileInfo::exists(gonePath) && !QFileInfo(gonePath).isSymLink(), qPrintable(gonePath));
    }
};

QTEST_GUILESS_MAIN(SegLedEmulatorTest)
#include "SegLedEmulatorTest.moc"
