// Kept in one file: every case drives the one transport thread against the same emulated
// panel fixture, and the cases follow the thread's life from handshake to stop.
// The transport thread against an emulated serial panel on a pty: handshake, pass
// order, device commands, streaming with decoding, the bounded queue, unplugging and
// stopping.
#include "DebugLog.h"
#include "PanelEmulator.h"
#include "PanelProducts.h"
#include "SerialProtocol.h"
#include "TestPattern.h"
#include "Transport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

namespace {

constexpr int kWaitMs = 60000;
// Six key-frame intervals of H.264; JPEG frames are independent of each other and each is
// many times larger, which a pty on a busy machine carries at a frame a second or less.
constexpr int kStreamFrames = 60;
constexpr int kJpegStreamFrames = 20;
constexpr double kMinPsnrDb = 35.0;
constexpr int kFrameTickMs = 33;
// Frames a panel that stopped reading can be sent: the few a pty holds, the two the
// port may hold.
constexpr int kMaxStalledFrames = 12;

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

const PanelProduct& product(int number)
{
    return PanelProducts::all()[size_t(number - 1)];
}

// The kernel's record of one thread of this process, found by the name the kernel keeps.
QString taskNamed(const QByteArray& name)
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            return tasks.filePath(tid);
    }
    return QString();
}

// How often the thread went to sleep of its own accord: each wake-up adds one.
qint64 voluntarySwitches(const QString& task)
{
    QFile status(task + QStringLiteral("/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return -1;
}

// The lowest PSNR of every decoded frame against the pattern frame it shows.
class PsnrWatch : public std::enable_shared_from_this<PsnrWatch>
{
public:
    // The callback keeps the watch alive as long as the emulator may call it.
    void attach(PanelEmulator& emulator)
    {
        emulator.setFrameCallback([self = shared_from_this()](const DecodedFrame& frame) {
            self->take(frame);
        });
    }
    void take(const DecodedFrame& frame)
    {
        const int index = TestPattern::readIndex(frame.image);
        const double psnr =
            TestPattern::psnr(frame.image, TestPattern::make(frame.image.size(), index));
        std::lock_guard<std::mutex> lock(mMutex);
        mLowest = std::min(mLowest, psnr);
    }
    double lowest() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mLowest;
    }

private:
    mutable std::mutex mMutex;
    double mLowest = 1000.0;
};

} // namespace

class TransportTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void streamsToEmulatedPanels_data();
    void streamsToEmulatedPanels();
    void passOrderAndCommandBytes();
    void deviceInfoRequestsAreNeverLost();
    void expansionModePanelGetsCommandsButNoFrames();
    void framesResumeWithAKeyFrameAfterExpansionMode();
    void separateExpansionModeKeepsFramesFlowing();
    void tallPanelTransferSizes_data();
    void tallPanelTransferSizes();
    void boundedQueueDropsOldestBeforeEncoding();
    void stalledPanelHoldsFramesBackUnencoded();
    void spentFramesComeBackWhenDone();
    void notConnectedEncodesNothing();
    void sendChecksTheTransferSize();
    void searchRepliesAcrossReadsAndOutOfRange();
    void upgradeWithoutProcedureOrInExpansionModeFails();
    void unplugEndsInErrorPathAndThreadStops();
    void blocksForAGonePortNeverReachTheNextOne();
    void destructorStopsTheThread();
    void sdkKindHandsRawFramesToTheLibrary();
    void idleThreadSleepsUntilWoken();

private:
    // An emulated panel of one product and a started transport whose port is open and
    // whose panel size is set, as the device registry would do it.
    // onFrame, when given, runs on the emulator's reader thread for each decoded frame.
    bool connectPanel(PanelEmulator::Options options, int productNumber,
                      std::function<void(const DecodedFrame&)> onFrame = {});
    // Plays the frame tick until the emulator decoded (or received) count frames.
    bool streamFrames(int count);

    QTemporaryDir mPortsDir;
    std::unique_ptr<PanelEmulator> mEmulator;
    std::unique_ptr<Transport> mTransport;
    int mFrameNumber = 0;
};

void TransportTest::initTestCase()
{
    QVERIFY(mPortsDir.isValid());
    qputenv("TREVKA_EMULATED_PORTS", mPortsDir.path().toUtf8());
}

void TransportTest::cleanup()
{
    if (mTransport)
        QVERIFY(mTransport->stop(kWaitMs));
    mTransport.reset();
    if (mEmulator)
        QCOMPARE(mEmulator->violations().join(QLatin1Char('\n')), QString());
    mEmulator.reset();
    mFrameNumber = 0;
    DebugLog::stopCapture();
}

bool TransportTest::connectPanel(PanelEmulator::Options options, int productNumber,
                                 std::function<void(const DecodedFrame&)> onFrame)
{
    options.portsDir = mPortsDir.path();
    options.vendorId = product(productNumber).vendorId;
    options.productId = product(productNumber).productId;
    mEmulator = std::make_unique<PanelEmulator>(options);
    if (onFrame)
        mEmulator->setFrameCallback(std::move(onFrame));
    if (!mEmulator->start()) {
        qWarning() << mEmulator->error();
        return false;
    }
    mTransport = std::make_unique<Transport>(nullptr, TransportKind::Serial);
    Transport* transport = mTransport.get();
    connect(transport, &Transport::searchDeviceFinish, transport, [transport] {
        transport->setPanelSize(transport->panelWidth(), transport->panelHeight());
    });
    mTransport->start();
    if (!mTransport->openPort(options.name, options.vendorId, options.productId))
        return false;
    return QTest::qWaitFor([&] { return mTransport->isEncoderReady(); }, kWaitMs);
}

bool TransportTest::streamFrames(int count)
{
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [this] {
        mTransport->send(TestPattern::make(mTransport->transferSize(), mFrameNumber++));
    });
    tick.start(kFrameTickMs);
    return QTest::qWaitFor(
        [&] {
            const PanelEmulator::Stats stats = mEmulator->stats();
            return stats.decodedFrames >= count
                || (stats.framePackets >= count && stats.framePackets == stats.emptyFrames);
        },
        kWaitMs * 10); // a sanitizer build on a busy machine may carry a frame every few seconds
}

void TransportTest::streamsToEmulatedPanels_data()
{
    QTest::addColumn<int>("productNumber");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("h264");
    QTest::newRow("H.264 480x480") << 1 << QSize(480, 480) << true;
    QTest::newRow("H.264 1920x480") << 3 << QSize(1920, 480) << true;
    QTest::newRow("JPEG 480x480") << 5 << QSize(480, 480) << false;
}

void TransportTest::streamsToEmulatedPanels()
{
    QFETCH(int, productNumber);
    QFETCH(QSize, size);
    QFETCH(bool, h264);
    PanelEmulator::Options options;
    options.size = size;
    options.codec = h264 ? PanelEmulator::FrameCodec::H264 : PanelEmulator::FrameCodec::Jpeg;
    options.keepFramePayloads = false;
    auto watch = std::make_shared<PsnrWatch>();
    options.portsDir = mPortsDir.path();
    options.vendorId = product(productNumber).vendorId;
    options.productId = product(productNumber).productId;
    mEmulator = std::make_unique<PanelEmulator>(options);
    watch->attach(*mEmulator);
    QVERIFY(mEmulator->start());
    mTransport = std::make_unique<Transport>(nullptr, TransportKind::Serial);
    QSignalSpy found(mTransport.get(), &Transport::searchDeviceFinish);
    mTransport->start();
    QVERIFY(mTransport->openPort(options.name, options.vendorId, options.productId));
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, kWaitMs);
    QCOMPARE(found.at(0).at(0).toString(), options.name);
    QCOMPARE(QSize(mTransport->panelWidth(), mTransport->panelHeight()), size);
    QCOMPARE(mTransport->setPanelSize(size.width(), size.height()), 0);
    QVERIFY(mTransport->isEncoderReady());

    const int frames = h264 ? kStreamFrames : kJpegStreamFrames;
    QVERIFY(streamFrames(frames));
    const PanelEmulator::Stats stats = mEmulator->stats();
    QVERIFY(stats.decodedFrames >= frames);
    QCOMPARE(stats.emptyFrames, 0);
    QVERIFY2(watch->lowest() >= kMinPsnrDb, qPrintable(QString::number(watch->lowest())));
    if (h264) {
        QCOMPARE(stats.bPictures, 0);
        QVERIFY(!stats.idrIndexes.empty());
        for (size_t i = 0; i < stats.idrIndexes.size(); ++i)
            QCOMPARE(stats.idrIndexes[i], int(i) * 10);
        QCOMPARE(stats.idrFrames, (stats.decodedFrames + 9) / 10);
        QCOMPARE(stats.framesWithParameterSets, stats.idrFrames);
    }
}

void TransportTest::passOrderAndCommandBytes()
{
    QVERIFY(connectPanel(PanelEmulator::Options(), 1));
    QSignalSpy info(mTransport.get(), &Transport::deviceInfo);
    mTransport->setBrightness(0); // equal to what was last sent: never sent
    mTransport->setBrightness(100);
    mTransport->setExpansionMode(0);
    mTransport->requestDeviceInfo();
    mTransport->send(TestPattern::make(QSize(480, 480), 0));
    QTRY_VERIFY_WITH_TIMEOUT(mEmulator->stats().framePackets >= 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(info.count(), 1, kWaitMs);
    QCOMPARE(info.at(0).at(0).toString(), QStringLiteral("EMU-PANEL 1.0"));

    // Three brightness changes between two frames: only the last is sent.
    mTransport->setBrightness(10);
    mTransport->setBrightness(20);
    mTransport->setBrightness(50);
    mTransport->send(TestPattern::make(QSize(480, 480), 1));
    QTRY_VERIFY_WITH_TIMEOUT(mEmulator->stats().framePackets >= 2, kWaitMs);
    mTransport->send(TestPattern::make(QSize(480, 480), 2));
    QTRY_VERIFY_WITH_TIMEOUT(mEmulator->stats().framePackets >= 3, kWaitMs);

    const std::vector<HostPacket> packets = mEmulator->packets();
    QList<int> commands;
    for (const HostPacket& packet : packets)
        commands << packet.command;
    QCOMPARE(commands, (QList<int>{0x90, 0x80, 0x81, 0x91, 0x85, 0x80, 0x85, 0x85}));
    QCOMPARE(packets[1].payload, hex("FF"));
    QCOMPARE(packets[2].payload, hex("01"));
    QCOMPARE(packets[3].payload, hex("00"));
    QCOMPARE(packets[5].payload, hex("7F")); // 50 % is 127
    QCOMPARE(mTransport->brightness(), 127);
}

void TransportTest::deviceInfoRequestsAreNeverLost()
{
    QVERIFY(connectPanel(PanelEmulator::Options(), 1));
    QSignalSpy info(mTransport.get(), &Transport::deviceInfo);
    QTimer tick;
    connect(&tick, &QTimer::timeout, this,
            [this] { mTransport->send(TestPattern::make(QSize(480, 480), mFrameNumber++)); });
    tick.start(5);
    constexpr int kRequests = 15;
    for (int i = 1; i <= kRequests; ++i) {
        mTransport->requestDeviceInfo();
        QTRY_COMPARE_WITH_TIMEOUT(info.count(), i, kWaitMs);
    }
}

void TransportTest::expansionModePanelGetsCommandsButNoFrames()
{
    PanelEmulator::Options options;
    options.size = QSize(480, 320);
    options.expansionByte = 1;
    QVERIFY(connectPanel(options, 2));
    QCOMPARE(mTransport->expansionMode(), 1);
    QCOMPARE(mTransport->transferSize(), QSize(480, 320));
    mTransport->setBrightness(100);
    for (int i = 0; i < 5; ++i)
        mTransport->send(TestPattern::make(QSize(480, 320), i));
    QTRY_VERIFY_WITH_TIMEOUT(mEmulator->packets().size() >= 2, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(mTransport->withheldFrameCount() >= 5, kWaitMs);
    QCoreApplication::processEvents();
    QCOMPARE(mTransport->encodedFrameCount(), 0);
    const std::vector<HostPacket> packets = mEmulator->packets();
    QCOMPARE(packets.size(), size_t(2));
    QCOMPARE(packets[1].command, quint8(0x80));
    QCOMPARE(mEmulator->stats().framePackets, 0);
}

void TransportTest::framesResumeWithAKeyFrameAfterExpansionMode()
{
    PanelEmulator::Options options;
    QVERIFY(connectPanel(options, 1));
    QVERIFY(streamFrames(3));
    mTransport->setExpansionMode(1);
    mTransport->send(TestPattern::make(mTransport->transferSize(), mFrameNumber++));
    QTRY_VERIFY_WITH_TIMEOUT(mEmulator->stats().expansionMode == 1, kWaitMs);
    for (int i = 0; i < 4; ++i)
        mTransport->send(TestPattern::make(mTransport->transferSize(), mFrameNumber++));
    QTRY_VERIFY_WITH_TIMEOUT(mTransport->withheldFrameCount() >= 4, kWaitMs);

    mTransport->setExpansionMode(0);
    QVERIFY(streamFrames(mEmulator->stats().decodedFrames + 1));
    // The first frame after the mode ends is a key frame: without one the panel would
    // decode against pictures it never got. A frame encoded just before the mode began
    // may still have been on its way, so the panel's own packet order tells which frame
    // that is.
    int firstAfter = -1;
    int frames = 0;
    for (const HostPacket& packet : mEmulator->packets()) {
        if (packet.command == 0x91 && packet.payload == hex("00"))
            firstAfter = frames;
        else if (packet.command == 0x85 && !packet.payload.isEmpty())
            ++frames;
    }
    QVERIFY(firstAfter >= 3 && firstAfter < frames);
    const std::vector<int> idrs = mEmulator->stats().idrIndexes;
    QVERIFY(std::find(idrs.begin(), idrs.end(), firstAfter) != idrs.end());
}

void TransportTest::separateExpansionModeKeepsFramesFlowing()
{
    PanelEmulator::Options options;
    options.codec = PanelEmulator::FrameCodec::Jpeg;
    QVERIFY(connectPanel(options, 7));
    mTransport->setExpansionMode(1);
    QCOMPARE(mTransport->expansionMode(), 1);
    QVERIFY(streamFrames(3));
    QCOMPARE(mEmulator->stats().expansionMode, 1);
    QVERIFY(mEmulator->stats().framePackets >= 3);
}

void TransportTest::tallPanelTransferSizes_data()
{
    QTest::addColumn<int>("productNumber");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QSize>("transfer");
    QTest::newRow("462x1920 product 1") << 1 << QSize(462, 1920) << QSize(480, 1920);
    QTest::newRow("462x1920 product 2") << 2 << QSize(462, 1920) << QSize(462, 1920);
    QTest::newRow("360x960 product 4") << 4 << QSize(360, 960) << QSize(420, 960);
}

void TransportTest::tallPanelTransferSizes()
{
    QFETCH(int, productNumber);
    QFETCH(QSize, panel);
    QFETCH(QSize, transfer);
    PanelEmulator::Options options;
    options.size = panel;
    options.transferSize = transfer;
    options.codec = product(productNumber).traits.encoding == FrameEncoding::Jpeg
        ? PanelEmulator::FrameCodec::Jpeg
        : PanelEmulator::FrameCodec::H264;
    QVERIFY(connectPanel(options, productNumber));
    QCOMPARE(QSize(mTransport->panelWidth(), mTransport->panelHeight()), panel);
    QCOMPARE(mTransport->transferSize(), transfer);
    QVERIFY(streamFrames(2));
}

void TransportTest::boundedQueueDropsOldestBeforeEncoding()
{
    PanelEmulator::Options options;
    options.size = QSize(1920, 480);
    options.keepFramePayloads = false;
    QVERIFY(connectPanel(options, 1));
    // A burst far faster than the encoder: the queue keeps at most three frames.
    constexpr int kBurst = 120;
    const QImage frame = TestPattern::make(QSize(1920, 480), 0);
    for (int i = 0; i < kBurst; ++i)
        mTransport->send(frame);
    QVERIFY(mTransport->droppedFrameCount() > 0);
    QCOMPARE(mTransport->queueHighWaterMark(), Transport::kFrameQueueCapacity);
    QTRY_COMPARE_WITH_TIMEOUT(mTransport->encodedFrameCount() + mTransport->droppedFrameCount(),
                              qint64(kBurst), kWaitMs);
    // Every frame that was encoded reaches the panel and decodes: nothing was dropped
    // after encoding.
    const int encoded = int(mTransport->encodedFrameCount());
    QTRY_COMPARE_WITH_TIMEOUT(mEmulator->stats().decodedFrames, encoded, kWaitMs);
}

// A panel that stops reading: the frames that follow wait unencoded in the bounded queue
// (and are pushed out of it) rather than pile up at the port; once the panel reads again
// it gets every frame that was encoded, and the stream goes on.
void TransportTest::stalledPanelHoldsFramesBackUnencoded()
{
    // The emulator reads and decodes on one thread: holding its first frame stalls the line.
    auto stalled = std::make_shared<std::atomic<bool>>(true);
    struct Release
    {
        std::shared_ptr<std::atomic<bool>> flag;
        ~Release() { flag->store(false); }
    } release{stalled};
    PanelEmulator::Options options;
    options.keepFramePayloads = false;
    QVERIFY(connectPanel(options, 1, [stalled](const DecodedFrame&) {
        while (stalled->load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }));

    constexpr int kFrames = 90;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [this, &tick] {
        mTransport->send(TestPattern::make(QSize(480, 480), mFrameNumber++));
        if (mFrameNumber == kFrames)
            tick.stop();
    });
    tick.start(kFrameTickMs);
    QTRY_VERIFY_WITH_TIMEOUT(!tick.isActive(), kWaitMs);
    // Every frame is accounted for: encoded, pushed out of the queue, or still in it.
    QTRY_COMPARE_WITH_TIMEOUT(mTransport->encodedFrameCount() + mTransport->droppedFrameCount()
                                  + mTransport->queuedFrameCount(),
                              qint64(kFrames), kWaitMs);
    // The line holds what the pty takes, the port two frames more; the rest never reached
    // the encoder.
    const qint64 encoded = mTransport->encodedFrameCount();
    QVERIFY2(encoded <= kMaxStalledFrames, qPrintable(QString::number(encoded)));
    QCOMPARE(mTransport->queuedFrameCount(), Transport::kFrameQueueCapacity);

    stalled->store(false);
    QTRY_COMPARE_WITH_TIMEOUT(qint64(mEmulator->stats().decodedFrames),
                              encoded + Transport::kFrameQueueCapacity, kWaitMs);
    QVERIFY(streamFrames(int(encoded) + Transport::kFrameQueueCapacity + 10));
}

void TransportTest::spentFramesComeBackWhenDone()
{
    PanelEmulator::Options options;
    options.keepFramePayloads = false;
    QVERIFY(connectPanel(options, 1));
    // The canvas keeps no copy of a frame it hands over.
    for (int i = 0; i < 20; ++i)
        mTransport->send(TestPattern::make(QSize(480, 480), i));
    QTRY_VERIFY_WITH_TIMEOUT(mTransport->encodedFrameCount() + mTransport->droppedFrameCount() == 20, kWaitMs);
    // Frames come back released by the transport thread, of the size asked for. How many
    // are kept is the queue's own bound: counted here it would race the transport thread,
    // which gives a frame back just after counting it as encoded.
    int spent = 0;
    for (QImage frame = mTransport->takeSpentFrame(QSize(480, 480)); !frame.isNull();
         frame = mTransport->takeSpentFrame(QSize(480, 480))) {
        QVERIFY(frame.isDetached());
        QCOMPARE(frame.size(), QSize(480, 480));
        ++spent;
    }
    QVERIFY(spent >= 1);
}

void TransportTest::notConnectedEncodesNothing()
{
    Transport transport(nullptr, TransportKind::Serial);
    transport.start();
    QCOMPARE(transport.setPanelSize(480, 480), 0);
    QVERIFY(transport.isEncoderReady());
    QVERIFY(!transport.isConnected());
    for (int i = 0; i < 10; ++i)
        transport.send(TestPattern::make(QSize(480, 480), i));
    QVERIFY(transport.stop(kWaitMs));
    QCOMPARE(transport.encodedFrameCount(), qint64(0));
    // The thread released the encoder when it ended.
    QCOMPARE(transport.panelWidth(), 0);
    QVERIFY(!transport.isEncoderReady());
}

void TransportTest::sendChecksTheTransferSize()
{
    DebugLog::startCapture();
    Transport transport(nullptr, TransportKind::Serial);
    transport.send(TestPattern::make(QSize(480, 480), 0)); // no panel size yet: 0 x 0
    QVERIFY(DebugLog::capturedContains(QStringLiteral("Transport::send: size is wrong")));
    QVERIFY(DebugLog::capturedContains(QStringLiteral(",mWidth=0,mHeight=0")));
    transport.setPanelSize(360, 960);
    QCOMPARE(transport.transferSize(), QSize(420, 960));
    QCOMPARE(transport.panelWidth(), 360);
    QVERIFY(DebugLog::capturedContains(QStringLiteral("Transport::initEncoder: done, w=420,h=960")));
}

void TransportTest::searchRepliesAcrossReadsAndOutOfRange()
{
    DebugLog::startCapture();
    Transport transport(nullptr, TransportKind::Serial);
    QSignalSpy found(&transport, &Transport::searchDeviceFinish);
    transport.parseReply(hex("5A A5 00 90 00 00 00 00 00 00 01 40"));
    transport.parseReply(hex("5A A5 00 90 00 00 00 00 10 01 01 40"));
    QCOMPARE(found.count(), 0);
    QCOMPARE(transport.panelWidth(), 0);
    QVERIFY(DebugLog::capturedContains(QStringLiteral("panel size out of range")));

    transport.parseReply(hex("5A A5 00 90 00 00 00"));
    QCOMPARE(found.count(), 0);
    transport.parseReply(hex("00 01 E0 01 40 01"));
    QCOMPARE(found.count(), 1);
    QCOMPARE(transport.panelWidth(), 480);
    QCOMPARE(transport.panelHeight(), 320);
    QCOMPARE(transport.expansionMode(), 1);
    QVERIFY(DebugLog::capturedContains(QStringLiteral("panel width: 480, height: 320")));
}

void TransportTest::upgradeWithoutProcedureOrInExpansionModeFails()
{
    PanelEmulator::Options options;
    QVERIFY(connectPanel(options, 1));
    QSignalSpy outcome(mTransport.get(), &Transport::updateFirmwareState);
    mTransport->startUpgrade(UpgradeMode::Firmware, QStringLiteral("/nonexistent/fw.bin"));
    QTRY_COMPARE_WITH_TIMEOUT(outcome.count(), 1, kWaitMs);
    QCOMPARE(outcome.at(0).at(0).toBool(), false);
    // Frames are taken again once the upgrade has ended.
    QVERIFY(streamFrames(2));

    mTransport->parseReply(hex("5A A5 00 90 00 00 00 00 01 E0 01 E0 01"));
    QCOMPARE(mTransport->expansionMode(), 1);
    mTransport->startUpgrade(UpgradeMode::Logo, QStringLiteral("/nonexistent/logo.jpg"));
    QTRY_COMPARE_WITH_TIMEOUT(outcome.count(), 2, kWaitMs);
    QCOMPARE(outcome.at(1).at(0).toBool(), false);
}

void TransportTest::unplugEndsInErrorPathAndThreadStops()
{
    DebugLog::startCapture();
    PanelEmulator::Options options;
    options.keepFramePayloads = false;
    QVERIFY(connectPanel(options, 1));
    QSignalSpy error(mTransport.get(), &Transport::cdcErrorSignal);
    QTimer tick;
    connect(&tick, &QTimer::timeout, this,
            [this] { mTransport->send(TestPattern::make(QSize(480, 480), mFrameNumber++)); });
    tick.start(kFrameTickMs);
    QTRY_VERIFY_WITH_TIMEOUT(mEmulator->stats().decodedFrames >= 10, kWaitMs);

    mEmulator->unplug();
    QTRY_COMPARE_WITH_TIMEOUT(error.count(), 1, kWaitMs);
    QCOMPARE(error.at(0).at(0).toString(), options.name);
    QCOMPARE(error.at(0).at(1).toInt(), int(product(1).vendorId));
    QCOMPARE(error.at(0).at(2).toInt(), int(product(1).productId));
    QVERIFY(!mTransport->isConnected());
    QVERIFY(!mTransport->isPortOpen());
    QVERIFY(DebugLog::capturedContains(QStringLiteral("reconnect")));
    QVERIFY(DebugLog::capturedContains(QStringLiteral("emit usbConnectState")));

    // The canvas stops its tick, then the thread: it must end, not hang on the lost port.
    tick.stop();
    QVERIFY(mTransport->stop(kWaitMs));
    QVERIFY(mTransport->isFinished());
    QVERIFY(DebugLog::capturedContains(QStringLiteral("close thread, Transport::run")));
}

// A block the thread handed over just before the port failed may still wait in the event
// queue when the owner opens the port again for the panel that came back: it must not
// reach that panel, ahead of its search and its first key frame.
void TransportTest::blocksForAGonePortNeverReachTheNextOne()
{
    PanelEmulator::Options options;
    options.portsDir = mPortsDir.path();
    options.vendorId = product(1).vendorId;
    options.productId = product(1).productId;
    QVERIFY(connectPanel(options, 1));
    QVERIFY(streamFrames(2));
    QSignalSpy error(mTransport.get(), &Transport::cdcErrorSignal);
    mEmulator->unplug();
    QTRY_COMPARE_WITH_TIMEOUT(error.count(), 1, kWaitMs);
    QVERIFY(mTransport->stop(kWaitMs));

    // Handed over from another thread, as the transport thread does: queued, not yet
    // delivered when the port opens again.
    QByteArray stale;
    SerialProtocol::appendFramePacket(stale, QByteArray(16, '\x11'));
    std::thread([&] { emit mTransport->emitSendData(stale); }).join();

    mEmulator = std::make_unique<PanelEmulator>(options);
    QVERIFY(mEmulator->start());
    mTransport->start();
    QVERIFY(mTransport->openPort(options.name, options.vendorId, options.productId));
    QVERIFY(streamFrames(2));
    QCOMPARE(mEmulator->commands().front(), quint8(0x90));
    // The panel's first frame is the new stream's key frame (cleanup also finds no
    // frame it could not decode).
    QCOMPARE(mEmulator->stats().idrIndexes.front(), 0);
}

void TransportTest::destructorStopsTheThread()
{
    auto ended = std::make_shared<std::atomic<bool>>(false);
    {
        QVERIFY(connectPanel(PanelEmulator::Options(), 1));
        connect(mTransport.get(), &QThread::finished, [ended] { ended->store(true); });
        mTransport->send(TestPattern::make(QSize(480, 480), 0));
        mTransport.reset(); // streaming or not, the destructor stops and joins
    }
    QVERIFY(ended->load());
}

void TransportTest::sdkKindHandsRawFramesToTheLibrary()
{
    Transport transport(nullptr, TransportKind::Sdk);
    QSignalSpy info(&transport, &Transport::deviceInfo);
    std::mutex mutex;
    QList<QByteArray> pictures;
    QSize pictureSize;
    uint pictureDisplay = 0;
    transport.setSdkPictureSink([&](uint id, int width, int height, const QByteArray& pixels) {
        std::lock_guard<std::mutex> lock(mutex);
        pictureDisplay = id;
        pictureSize = QSize(width, height);
        pictures << pixels;
    });
    transport.attachSdkDisplay(0x76785500u, 440, 1920);
    transport.start();
    QCOMPARE(transport.setPanelSize(440, 1920), 0);
    QCOMPARE(transport.transferSize(), QSize(480, 1920));
    QVERIFY(!transport.isPortOpen());
    transport.requestDeviceInfo();
    QCOMPARE(info.count(), 1);
    QCOMPARE(info.at(0).at(0).toString(), QStringLiteral("Ruvir Arirada VX v1.0.0"));

    const QImage frame = TestPattern::make(QSize(480, 1920), 4);
    transport.send(frame);
    QVERIFY(QTest::qWaitFor([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return !pictures.isEmpty();
    }, kWaitMs));
    QVERIFY(transport.stop(kWaitMs));
    QCOMPARE(pictureDisplay, 0x76785500u);
    QCOMPARE(pictureSize, QSize(480, 1920));
    QCOMPARE(pictures.at(0),
             QByteArray(reinterpret_cast<const char*>(frame.constBits()), int(frame.sizeInBytes())));
}

// A transport without frames (the default canvas's) sleeps until a frame, an upgrade or
// stop() wakes it: idle, it costs no wake-ups.
void TransportTest::idleThreadSleepsUntilWoken()
{
    Transport transport(nullptr, TransportKind::Serial);
    transport.setObjectName(QStringLiteral("idleTransport"));
    DebugLog::startCapture();
    transport.start();
    QTRY_VERIFY_WITH_TIMEOUT(DebugLog::capturedContains(QStringLiteral("enter: Transport::run")), kWaitMs);
    DebugLog::stopCapture();
    QString task;
    QTRY_VERIFY_WITH_TIMEOUT(!(task = taskNamed("idleTransport")).isEmpty(), kWaitMs);
    const qint64 before = voluntarySwitches(task);
    QVERIFY(before >= 0);
    // A thread that woke on a time-out would have woken a few times by now.
    QTest::qWait(3500);
    const qint64 wakeUps = voluntarySwitches(task) - before;
    QVERIFY2(wakeUps <= 1, qPrintable(QStringLiteral("%1 wake-ups").arg(wakeUps)));
    QVERIFY(transport.stop());
}

QTEST_GUILESS_MAIN(TransportTest)
#include "TransportTest.moc"
