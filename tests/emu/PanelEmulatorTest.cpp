// The emulated panel itself: what it answers, what it records and which host mistakes it
// reports. Talks to it through the pty as a host would, with plain descriptors.
#include "EmulatedPorts.h"
#include "PanelEmulator.h"
#include "TestPattern.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <turbojpeg.h>
#include <unistd.h>

namespace {

// Generous: on a busy machine the event loop and other threads get little time.
constexpr int kWaitMs = 60000;

// The host's end of the pty, driven with plain system calls. Its destructor closes the descriptor,
// which the panel sees as a line drop if no other one is open.
class HostSide
{
public:
    explicit HostSide(const QString& path)
    {
        mFd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        // Raw mode keeps the terminal layer from echoing, translating or line-buffering the binary
        // packets.
        termios raw{};
        ::tcgetattr(mFd, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(mFd, TCSANOW, &raw);
    }
    ~HostSide() { if (mFd >= 0) ::close(mFd); }
    bool ok() const { return mFd >= 0; }
    int fd() const { return mFd; }

    void write(const QByteArray& bytes)
    {
        qsizetype done = 0;
        // A write may take only part of the bytes, so the rest is offered again until all are
        // gone.
        while (done < bytes.size()) {
            const ssize_t n = ::write(mFd, bytes.constData() + done, size_t(bytes.size() - done));
            QVERIFY(n > 0);
            done += n;
        }
    }

    // Gathers bytes until enough have come or the time is up. The result can be shorter after a
    // timeout, or longer than asked because one read takes up to 256 bytes, so callers compare the
    // content or the size.
    QByteArray read(int expectedBytes, int timeoutMs = 5000)
    {
        QByteArray got;
        QElapsedTimer timer;
        timer.start();
        while (got.size() < expectedBytes && timer.elapsed() < timeoutMs) {
            pollfd fd{mFd, POLLIN, 0};
            // Short waits of 100 ms let the loop look at the overall timeout while the line is
            // silent.
            if (::poll(&fd, 1, 100) > 0) {
                char buffer[256];
                const ssize_t n = ::read(mFd, buffer, sizeof buffer);
                if (n > 0)
                    got.append(buffer, int(n));
            }
        }
        return got;
    }

private:
    int mFd = -1;
};

// Builds a well-formed host packet: 5A A5, the command, a zero byte, the payload length in four
// bytes, then the payload. The shortest packet with a one-byte payload thus has 9 bytes.
QByteArray packet(quint8 command, const QByteArray& payload)
{
    QByteArray bytes("\x5A\xA5", 2);
    bytes += char(command);
    bytes += '\0';
    const quint32 length = quint32(payload.size());
    // Lowest byte first: a length of 4088 (0x0FF8) goes out as F8 0F 00 00.
    for (int i = 0; i < 4; ++i)
        bytes += char((length >> (8 * i)) & 0xFF);
    return bytes + payload;
}

QByteArray jpegOf(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    tjhandle handle = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Quality 100 without chroma subsampling keeps the loss small, so the picture can be compared
    // with its source after decoding. With out null, TurboJPEG allocates the buffer itself, which
    // is why tjFree() releases it.
    tjCompress2(handle, rgb.constBits(), rgb.width(), int(rgb.bytesPerLine()), rgb.height(), TJPF_RGB, &out,
                &size, TJSAMP_444, 100, TJFLAG_ACCURATEDCT);
    QByteArray bytes(reinterpret_cast<const char*>(out), int(size));
    tjFree(out);
    tjDestroy(handle);
    return bytes;
}

} // namespace

class PanelEmulatorTest : public QObject
{
    Q_OBJECT

private slots:
    void answersSearchAndInformation_data()
    {
        QTest::addColumn<int>("expansion");
        QTest::addColumn<QByteArray>("searchReply");
        // 01E0 is 480 and 0140 is 320, the size set in the test; -1 in the first column means that
        // no expansion byte is configured.
        QTest::newRow("no expansion byte") << -1 << QByteArray::fromHex("5AA5009000000000 01E00140");
        QTest::newRow("expansion byte") << 1 << QByteArray::fromHex("5AA5009000000000 01E00140 01");
    }

    void answersSearchAndInformation()
    {
        QFETCH(int, expansion);
        QFETCH(QByteArray, searchReply);
        PanelEmulator::Options options;
        options.size = QSize(480, 320);
        if (expansion >= 0)
            options.expansionByte = quint8(expansion);
        PanelEmulator panel(options);
        QVERIFY2(panel.start(), qPrintable(panel.error()));
        HostSide host(panel.devicePath());
        QVERIFY(host.ok());

        host.write(QByteArray::fromHex("5AA5900001000000 01"));
        QCOMPARE(host.read(searchReply.size()), searchReply);
        host.write(packet(0x81, QByteArray(1, '\x01')));
        // Five header bytes and the 13 characters of the default version text.
        QCOMPARE(host.read(5 + 13), QByteArray("\x5A\xA5\x00\x81\x00", 5) + "EMU-PANEL 1.0");
        QVERIFY2(panel.violations().isEmpty(), qPrintable(panel.violations().join('\n')));
    }

    void readsPacketsSplitAcrossWritesAndDecodesJpeg()
    {
        PanelEmulator::Options options;
        options.codec = PanelEmulator::FrameCodec::Jpeg;
        options.size = QSize(400, 240);
        PanelEmulator panel(options);
        QVERIFY(panel.start());
        HostSide host(panel.devicePath());
        // The search must come first, because a frame before it would be listed as a violation and
        // fail the last check.
        host.write(packet(0x90, QByteArray(1, '\x01')));
        host.read(12);

        const QImage sent = TestPattern::make(QSize(400, 240), 77);
        const QByteArray stream = packet(0x80, QByteArray(1, '\x7F')) + packet(0x85, jpegOf(sent));
        // The first piece holds the 9-byte brightness packet, the 8-byte frame header and the
        // start of the JPEG, so the frame has to be joined from several writes.
        for (int offset = 0; offset < stream.size(); offset += 1000)
            host.write(stream.mid(offset, 1000));
        QVERIFY(panel.waitForFrames(1, 10000));

        const auto frames = panel.recentFrames();
        QCOMPARE(TestPattern::readIndex(frames.back().image), 77);
        // JPEG is lossy, so the picture is compared by its signal-to-noise ratio and not pixel by
        // pixel.
        QVERIFY(TestPattern::psnr(frames.back().image, sent) > 35.0);
        QCOMPARE(panel.stats().brightness, 0x7F);
        QVERIFY2(panel.violations().isEmpty(), qPrintable(panel.violations().join('\n')));
    }

    void reportsHostMistakes_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QString>("violation");
        const QByteArray search = packet(0x90, QByteArray(1, '\x01'));
        QTest::newRow("stray bytes") << search + QByteArray("xyz") << "stray bytes";
        QTest::newRow("frame before search") << packet(0x85, QByteArray()) << "before the search";
        // The 0x91 value is 0 on purpose: any other would switch expansion mode on, and the 0x80
        // after it would then pass as the start of a new pass.
        QTest::newRow("order in a pass") << search + packet(0x91, QByteArray(1, 0)) + packet(0x80, QByteArray(1, 1))
                                         << "out of order";
        // Equal ranks count as out of order too, so the second 0x80 is reported although nothing
        // came between them.
        QTest::newRow("repeated in a pass") << search + packet(0x80, QByteArray(1, 1)) + packet(0x80, QByteArray(1, 2))
                                            << "out of order";
        QTest::newRow("two-byte brightness") << search + packet(0x80, QByteArray(2, 1)) << "with length 2";
        QTest::newRow("unknown command") << search + packet(0x42, QByteArray()) << "unknown command";
        // The payload matches its length field, so the missing first packet is the only mistake
        // here.
        QTest::newRow("middle pack alone") << search + packet(0x83, QByteArray(16, 0)) << "without a first packet";
    }

    void reportsHostMistakes()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QString, violation);
        PanelEmulator panel(PanelEmulator::Options{});
        QVERIFY(panel.start());
        HostSide host(panel.devicePath());
        host.write(stream);
        // The panel works on its own thread, so the list is polled until the expected text
        // appears.
        QTRY_VERIFY_WITH_TIMEOUT(panel.violations().join('\n').contains(violation), kWaitMs);
    }

    void acknowledgesUpgradePacksIncludingAShortFirstPack()
    {
        PanelEmulator panel(PanelEmulator::Options{});
        QVERIFY(panel.start());
        HostSide host(panel.devicePath());
        // A first pack that announces 4088 bytes and carries 100: the file was shorter.
        QByteArray first = packet(0x82, QByteArray(100, 'f'));
        // Overwrites the low two length bytes, 64 00 for the 100 bytes carried, with F8 0F, which
        // announces 4088.
        first[4] = char(0xF8);
        first[5] = char(0x0F);
        host.write(first);
        // The panel still expects 3988 bytes, so this answer comes only once the line has been
        // quiet long enough for the idle flush.
        QCOMPARE(host.read(5), QByteArray::fromHex("5AA5008F01"));
        QVERIFY(panel.violations().isEmpty());
    }

    // A program that ends inside a packet (closed in the middle of a write, or killed): a
    // USB serial device sees its line state drop and forgets the part it has, so the next
    // program's search is answered; a panel that ignores its line state takes that search
    // for the rest of the packet. Either way the port's exclusive mode ends with the
    // program, as a real port's does at its last close.
    void programEndingInsideAPacket_data()
    {
        QTest::addColumn<bool>("holdPartPacket");
        QTest::addColumn<int>("searchesAnswered");
        // The numbers are the searches the panel counts out of the two sent. Holding the part
        // packet swallows the second one as payload.
        QTest::newRow("forgets the part packet") << false << 2;
        QTest::newRow("holds the part packet") << true << 1;
    }

    void programEndingInsideAPacket()
    {
        QFETCH(bool, holdPartPacket);
        QFETCH(int, searchesAnswered);
        PanelEmulator::Options options;
        options.holdPartPacketOverLineDrop = holdPartPacket;
        PanelEmulator panel(options);
        QVERIFY2(panel.start(), qPrintable(panel.error()));
        const QByteArray search = packet(0x90, QByteArray(1, '\x01'));
        // The whole packet would have 4008 bytes, so 3008 are missing. The next program's 9-byte
        // search fits into that gap and cannot complete the frame.
        const QByteArray partFrame = packet(0x85, QByteArray(4000, 'f')).left(1000);
        {
            HostSide first(panel.devicePath());
            QVERIFY(first.ok());
            QCOMPARE(::ioctl(first.fd(), TIOCEXCL), 0);
            first.write(search);
            QCOMPARE(first.read(12).size(), 12);
            first.write(partFrame);
        } // closed without leaving exclusive mode, as the kernel closes a killed program's port
        // Waits until the panel has handled the close before the port is opened again, so the two
        // programs cannot overlap.
        QVERIFY(panel.waitUntil([](const PanelEmulator::Stats& stats) { return stats.lineDrops == 1; }, kWaitMs));
        QCOMPARE(panel.stats().lineDropsInsidePacket, 1);

        HostSide next(panel.devicePath());
        QVERIFY(next.ok());
        // Starts at -1 so that the 0 checked below must have come from the ioctl.
        int exclusive = -1;
        QCOMPARE(::ioctl(next.fd(), TIOCGEXCL, &exclusive), 0);
        QCOMPARE(exclusive, 0);
        next.write(search);
        const qint64 sent = search.size() + partFrame.size() + search.size();
        // Both searches and the part frame make 9 + 1000 + 9 = 1018 bytes. They are counted after
        // handling, so the number of searches is final here, even when the second one was
        // swallowed.
        QVERIFY(panel.waitUntil([&](const PanelEmulator::Stats& stats) { return stats.bytesRead == sent; }, kWaitMs));
        QCOMPARE(panel.stats().searches, searchesAnswered);
        QVERIFY2(panel.violations().isEmpty(), qPrintable(panel.violations().join('\n')));
    }

    void registersAndUnregistersItsPort()
    {
        // A directory of its own keeps other emulated ports out of the listing, so exactly one
        // entry can be expected.
        QTemporaryDir ports;
        PanelEmulator::Options options;
        options.name = "panel-a";
        options.portsDir = ports.path();
        options.vendorId = 0x1234;
        options.productId = 0x5678;
        PanelEmulator panel(options);
        QVERIFY(panel.start());
        const auto listed = EmulatedPorts::list(ports.path());
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.front().systemLocation, panel.devicePath());
        QCOMPARE(listed.front().vendorId, quint16(0x1234));
        panel.unplug();
        QVERIFY(EmulatedPorts::list(ports.path()).isEmpty());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed; QImage works without one.
QTEST_GUILESS_MAIN(PanelEmulatorTest)
#include "PanelEmulatorTest.moc"
