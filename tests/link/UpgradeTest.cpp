// Firmware and logo upgrades through a transport to an emulated panel on a pty: the
// packets of both procedures, the outcome of every run, time-outs, interruption, a port
// that closes on the way, and which files an upgrade may remove.
#include "AppPaths.h"
#include "DebugLog.h"
#include "PackUpgradeProcedure.h"
#include "PanelEmulator.h"
#include "PanelProducts.h"
#include "ScrambledUpgradeProcedure.h"
#include "SerialProtocol.h"
#include "TestPattern.h"
#include "Transport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace {

constexpr int kWaitMs = 60000;
constexpr int kPackProduct = 2;      // pack procedure
constexpr int kScrambledProduct = 1; // scrambled procedure

// The scrambled firmware format, written out here on its own so the test notices when
// the procedure's keys drift from the documented ones.
constexpr int kHeaderBytes = 36;
constexpr quint8 kKeys = 0xA7 ^ 0x3C;

struct ExpectedPacket
{
    int command;
    int lengthField;
    int payloadBytes;
};
using ExpectedPackets = QVector<ExpectedPacket>;

const PanelProduct& product(int number)
{
    return PanelProducts::all()[size_t(number - 1)];
}

QByteArray fileBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

QByteArray unscramble(QByteArray bytes)
{
    for (int i = kHeaderBytes; i < bytes.size(); ++i)
        bytes[i] = char(quint8(bytes[i]) ^ kKeys);
    return bytes;
}

bool isUpgradePacket(const HostPacket& packet)
{
    switch (packet.command) {
    case 0x82: case 0x83: case 0x84: case 0x87: case 0x88: case 0x89:
        return true;
    case 0x81: case 0x86:
        return packet.lengthField > 1;
    default:
        return false;
    }
}

} // namespace

Q_DECLARE_METATYPE(ExpectedPackets)

class UpgradeTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void packetsOfBothProcedures_data();
    void packetsOfBothProcedures();
    void scrambledFirmwareRoundTrips();
    void framesResumeAfterAOnePackUpgrade();
    void slowPanelTakesAnUpgradeWhileStreaming();
    void filesThatEndInFailureSendNothing_data();
    void filesThatEndInFailureSendNothing();
    void panelThatNeverAcknowledgesTimesOut_data();
    void panelThatNeverAcknowledgesTimesOut();
    void stoppingTheTransportInterruptsTheUpgrade();
    void portClosedBeforeTheLastPacketIsAFailure();
    void usersFileStaysTurnedLogoGoesAfterTheEnd();

private:
    // onFrame, when given, runs on the emulator's reader thread for each decoded frame.
    bool connectPanel(PanelEmulator::Options options, int productNumber,
                      std::function<void(const DecodedFrame&)> onFrame = {});
    QString writeFile(const QString& name, const QByteArray& bytes);
    std::vector<HostPacket> upgradePackets() const;
    bool waitForOutcomes(int count);
    // Polls, so the GUI thread keeps writing the packets the transport hands it.
    bool waitForUpgradePackets(int count);
    // Asks the panel for its version and waits until the request arrived.
    bool waitForInfoRequest();

    QTemporaryDir mPortsDir;
    QTemporaryDir mFilesDir;
    std::unique_ptr<PanelEmulator> mEmulator;
    std::unique_ptr<Transport> mTransport;
    QVector<bool> mOutcomes; // GUI thread, queued from the transport thread
};

void UpgradeTest::initTestCase()
{
    QVERIFY(mPortsDir.isValid());
    QVERIFY(mFilesDir.isValid());
    qputenv("TREVKA_EMULATED_PORTS", mPortsDir.path().toUtf8());
    AppPaths::init();
    QDir().mkpath(AppPaths::dataDir());
}

void UpgradeTest::init()
{
    DebugLog::startCapture();
    mOutcomes.clear();
}

void UpgradeTest::cleanup()
{
    if (mTransport)
        QVERIFY(mTransport->stop());
    mTransport.reset();
    if (mEmulator)
        QCOMPARE(mEmulator->violations(), QStringList());
    mEmulator.reset();
    DebugLog::stopCapture();
}

bool UpgradeTest::connectPanel(PanelEmulator::Options options, int productNumber,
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
    // Emitted on the transport thread; this receiver lives on the GUI thread.
    connect(transport, &Transport::updateFirmwareState, this,
            [this](bool state) { mOutcomes.append(state); });
    mTransport->start();
    if (!mTransport->openPort(options.name, options.vendorId, options.productId))
        return false;
    return QTest::qWaitFor([&] { return mTransport->isEncoderReady(); }, kWaitMs);
}

QString UpgradeTest::writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = mFilesDir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(bytes);
    return path;
}

std::vector<HostPacket> UpgradeTest::upgradePackets() const
{
    std::vector<HostPacket> upgrade;
    for (const HostPacket& packet : mEmulator->packets()) {
        if (isUpgradePacket(packet))
            upgrade.push_back(packet);
    }
    return upgrade;
}

bool UpgradeTest::waitForOutcomes(int count)
{
    return QTest::qWaitFor([&] { return mOutcomes.size() >= count; }, kWaitMs);
}

bool UpgradeTest::waitForUpgradePackets(int count)
{
    return QTest::qWaitFor([&] { return int(upgradePackets().size()) >= count; }, kWaitMs);
}

bool UpgradeTest::waitForInfoRequest()
{
    // Written straight to the port, behind whatever the upgrade wrote.
    QByteArray request;
    SerialProtocol::appendOneByteCommand(request, SerialProtocol::DeviceInfoRequest, 1);
    emit mTransport->emitSendData(request);
    return QTest::qWaitFor([&] {
        for (const HostPacket& packet : mEmulator->packets()) {
            if (packet.command == 0x81 && packet.lengthField == 1)
                return true;
        }
        return false;
    }, kWaitMs);
}

void UpgradeTest::packetsOfBothProcedures_data()
{
    QTest::addColumn<int>("productNumber");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("fileBytes");
    QTest::addColumn<ExpectedPackets>("expected");

    const int firmware = int(UpgradeMode::Firmware);
    const int logo = int(UpgradeMode::Logo);
    QTest::newRow("pack, 2500-byte firmware")
        << kPackProduct << firmware << "fw.bin" << 2500
        << ExpectedPackets{{0x82, 1024, 1024}, {0x83, 1024, 1024}, {0x84, 452, 452}};
    QTest::newRow("pack, firmware of exactly two packs")
        << kPackProduct << firmware << "fw.bin" << 2048
        << ExpectedPackets{{0x82, 1024, 1024}, {0x84, 1024, 1024}};
    // A file of one pack is its first packet alone; the panel's acknowledgement of it is
    // the success.
    QTest::newRow("pack, 500-byte firmware")
        << kPackProduct << firmware << "fw.bin" << 500
        << ExpectedPackets{{0x82, 1024, 500}};
    QTest::newRow("pack, firmware of exactly one pack")
        << kPackProduct << firmware << "fw.bin" << 1024
        << ExpectedPackets{{0x82, 1024, 1024}};
    QTest::newRow("pack, 10000-byte jpg logo")
        << kPackProduct << logo << "logo.jpg" << 10000
        << ExpectedPackets{{0x86, 4096, 4096}, {0x88, 4096, 4096}, {0x89, 1808, 1808}};
    QTest::newRow("pack, mp4 logo")
        << kPackProduct << logo << "logo.mp4" << 5000
        << ExpectedPackets{{0x87, 4096, 4096}, {0x89, 904, 904}};
    QTest::newRow("scrambled, 2500-byte firmware")
        << kScrambledProduct << firmware << "fw.bin" << 2500
        << ExpectedPackets{{0x82, 4088, 2500}};
    QTest::newRow("scrambled, 10000-byte jpg logo")
        << kScrambledProduct << logo << "logo.jpg" << 10000
        << ExpectedPackets{{0x86, 4088, 4088}, {0x88, 4088, 4088}, {0x89, 1824, 1824}};
}

void UpgradeTest::packetsOfBothProcedures()
{
    QFETCH(int, productNumber);
    QFETCH(int, mode);
    QFETCH(QString, fileName);
    QFETCH(int, fileBytes);
    QFETCH(ExpectedPackets, expected);

    QVERIFY(connectPanel(PanelEmulator::Options(), productNumber));
    const QByteArray bytes = ::fileBytes(fileBytes);
    const QString path = writeFile(fileName, bytes);
    QVERIFY(!path.isEmpty());

    mTransport->startUpgrade(UpgradeMode(mode), path);
    QVERIFY(waitForOutcomes(1));
    QCOMPARE(mOutcomes, QVector<bool>{true});
    QVERIFY(waitForUpgradePackets(int(expected.size())));
    // Nothing more follows: a command sent after the upgrade reaches the panel behind
    // every byte of it.
    QVERIFY(waitForInfoRequest());

    const std::vector<HostPacket> packets = upgradePackets();
    QCOMPARE(int(packets.size()), expected.size());
    QByteArray carried;
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(int(packets[size_t(i)].command), expected[i].command);
        QCOMPARE(int(packets[size_t(i)].lengthField), expected[i].lengthField);
        QCOMPARE(int(packets[size_t(i)].payload.size()), expected[i].payloadBytes);
        carried += packets[size_t(i)].payload;
    }
    const bool scrambled = productNumber == kScrambledProduct && mode == int(UpgradeMode::Firmware);
    QCOMPARE(scrambled ? unscramble(carried) : carried, bytes);
    if (scrambled)
        QVERIFY(carried != bytes);
    QVERIFY(DebugLog::capturedContains(QStringLiteral("totalPack: ")));
    // The user's file is still there.
    QVERIFY(QFile::exists(path));
}

void UpgradeTest::scrambledFirmwareRoundTrips()
{
    QVERIFY(connectPanel(PanelEmulator::Options(), kScrambledProduct));
    const QByteArray bytes = fileBytes(10000);
    const QString path = writeFile(QStringLiteral("scrambled.bin"), bytes);
    mTransport->startUpgrade(UpgradeMode::Firmware, path);
    QVERIFY(waitForOutcomes(1));
    QCOMPARE(mOutcomes, QVector<bool>{true});
    QVERIFY(DebugLog::capturedContains(QStringLiteral("update app")));
    QVERIFY(waitForUpgradePackets(3));

    const std::vector<HostPacket> packets = upgradePackets();
    QCOMPARE(int(packets.size()), 3);
    QCOMPARE(int(packets[0].command), 0x82);
    QCOMPARE(int(packets[1].command), 0x83);
    QCOMPARE(int(packets[2].command), 0x84);
    QCOMPARE(int(packets[2].lengthField), 10000 - 2 * 4088);
    const QByteArray carried = packets[0].payload + packets[1].payload + packets[2].payload;
    // The header goes as it is, the rest carries both keys.
    QCOMPARE(carried.left(kHeaderBytes), bytes.left(kHeaderBytes));
    QCOMPARE(quint8(carried[kHeaderBytes]), quint8(quint8(bytes[kHeaderBytes]) ^ kKeys));
    QCOMPARE(unscramble(carried), bytes);

    // The transform is its own inverse.
    QByteArray twice = bytes;
    ScrambledUpgradeProcedure::scramble(twice);
    ScrambledUpgradeProcedure::scramble(twice);
    QCOMPARE(twice, bytes);
}

void UpgradeTest::framesResumeAfterAOnePackUpgrade()
{
    // Frames resume only after the panel acknowledged the short first packet, so they are
    // not taken as part of the upgrade (the emulator lists any frame during an upgrade as
    // a violation).
    QVERIFY(connectPanel(PanelEmulator::Options(), kPackProduct));
    const QString path = writeFile(QStringLiteral("small.bin"), fileBytes(300));
    mTransport->startUpgrade(UpgradeMode::Firmware, path);
    QVERIFY(waitForOutcomes(1));
    QCOMPARE(mOutcomes, QVector<bool>{true});

    int frameNumber = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&] {
        mTransport->send(TestPattern::make(mTransport->transferSize(), frameNumber++));
    });
    tick.start(33);
    // The GUI thread must keep running for the tick: wait by polling the emulator.
    QVERIFY(QTest::qWaitFor([&] { return mEmulator->stats().decodedFrames >= 3; }, kWaitMs));
}

// A panel that shows five frames a second while the program renders thirty: the
// frames it cannot take must not queue at the port ahead of the upgrade's packets, or
// the first packet's acknowledgement comes after the procedure gave up waiting.
void UpgradeTest::slowPanelTakesAnUpgradeWhileStreaming()
{
    // The emulator reads and decodes on one thread: a pause per frame slows its reading.
    PanelEmulator::Options options;
    options.keepFramePayloads = false;
    QVERIFY(connectPanel(options, kPackProduct, [](const DecodedFrame&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }));

    // Four seconds of frames: unbounded, they would keep the panel busy for twenty.
    constexpr int kFrames = 120;
    int frameNumber = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&] {
        if (frameNumber < kFrames)
            mTransport->send(TestPattern::make(mTransport->transferSize(), frameNumber++));
    });
    tick.start(33);
    QVERIFY(QTest::qWaitFor([&] { return frameNumber == kFrames; }, kWaitMs));

    const QByteArray logo = fileBytes(10000);
    mTransport->startUpgrade(UpgradeMode::Logo, writeFile(QStringLiteral("logo.jpg"), logo));
    QVERIFY(waitForOutcomes(1));
    QCOMPARE(mOutcomes, QVector<bool>{true});
    QVERIFY(!DebugLog::capturedContains(QStringLiteral("time out")));
    QVERIFY(waitForUpgradePackets(3));
    QByteArray received;
    for (const HostPacket& packet : upgradePackets())
        received += packet.payload;
    QCOMPARE(received, logo);
}

void UpgradeTest::filesThatEndInFailureSendNothing_data()
{
    QTest::addColumn<int>("productNumber");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("fileBytes"); // -1: no file
    QTest::addColumn<QString>("logLine");
    QTest::newRow("pack, empty file") << kPackProduct << "empty.bin" << 0 << "upgrade file is empty";
    QTest::newRow("scrambled, empty file") << kScrambledProduct << "empty.bin" << 0
                                           << "upgrade file is empty";
    QTest::newRow("missing file") << kPackProduct << "missing.bin" << -1 << "open update file fail.";
    QTest::newRow("name without a dot") << kPackProduct << "firmware" << 2500
                                        << "upgrade file has no extension";
}

void UpgradeTest::filesThatEndInFailureSendNothing()
{
    QFETCH(int, productNumber);
    QFETCH(QString, fileName);
    QFETCH(int, fileBytes);
    QFETCH(QString, logLine);

    QVERIFY(connectPanel(PanelEmulator::Options(), productNumber));
    const QString path = fileBytes < 0 ? mFilesDir.filePath(fileName)
                                       : writeFile(fileName, ::fileBytes(fileBytes));
    mTransport->startUpgrade(UpgradeMode::Firmware, path);
    QVERIFY(waitForOutcomes(1));
    QCOMPARE(mOutcomes, QVector<bool>{false});
    QVERIFY(DebugLog::capturedContains(logLine));
    QVERIFY(upgradePackets().empty());
    if (fileBytes >= 0)
        QVERIFY(QFile::exists(path));
}

void UpgradeTest::panelThatNeverAcknowledgesTimesOut_data()
{
    QTest::addColumn<int>("productNumber");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<int>("ackByte");
    QTest::addColumn<int>("fileBytes");
    QTest::newRow("scrambled, silent panel") << kScrambledProduct << false << 1 << 10000;
    QTest::newRow("scrambled, panel answering 0") << kScrambledProduct << true << 0 << 10000;
    QTest::newRow("pack, silent panel") << kPackProduct << false << 1 << 10000;
    // A file of one pack: the first packet is also the only one, and its missing
    // acknowledgement is the failure.
    QTest::newRow("pack, silent panel, one pack") << kPackProduct << false << 1 << 500;
    QTest::newRow("scrambled, panel answering 0, one pack") << kScrambledProduct << true << 0 << 500;
}

void UpgradeTest::panelThatNeverAcknowledgesTimesOut()
{
    QFETCH(int, productNumber);
    QFETCH(bool, answers);
    QFETCH(int, ackByte);
    QFETCH(int, fileBytes);

    PanelEmulator::Options options;
    options.answerUpgrades = answers;
    options.ackByte = quint8(ackByte);
    QVERIFY(connectPanel(options, productNumber));
    const QString path = writeFile(QStringLiteral("fw.bin"), ::fileBytes(fileBytes));
    mTransport->startUpgrade(UpgradeMode::Firmware, path);
    QVERIFY(waitForOutcomes(1));
    QCOMPARE(mOutcomes, QVector<bool>{false});
    QVERIFY(DebugLog::capturedContains(QStringLiteral("time out......................")));
    QVERIFY(waitForUpgradePackets(1));
    // Only the first packet went out.
    const std::vector<HostPacket> packets = upgradePackets();
    QCOMPARE(int(packets.size()), 1);
    QCOMPARE(int(packets[0].command), 0x82);
    // The emulator still thinks an upgrade is under way: end the test without frames.
}

void UpgradeTest::stoppingTheTransportInterruptsTheUpgrade()
{
    PanelEmulator::Options options;
    options.answerUpgrades = false;
    QVERIFY(connectPanel(options, kPackProduct));
    const QString path = writeFile(QStringLiteral("big.bin"), fileBytes(100000));
    mTransport->startUpgrade(UpgradeMode::Firmware, path);
    QVERIFY(waitForUpgradePackets(1));

    QVERIFY(mTransport->stop());
    QVERIFY(waitForOutcomes(1));
    QCOMPARE(mOutcomes, QVector<bool>{false});
    QVERIFY(DebugLog::capturedContains(QStringLiteral("upgrade interrupted")));
    QVERIFY(QFile::exists(path));
}

void UpgradeTest::portClosedBeforeTheLastPacketIsAFailure()
{
    // The panel's acknowledgements are played by the test, so the port can be gone when
    // the last packet is due.
    PanelEmulator::Options options;
    options.answerUpgrades = false;
    QVERIFY(connectPanel(options, kPackProduct));
    QSignalSpy portError(mTransport.get(), &Transport::cdcErrorSignal);
    const QString path = writeFile(QStringLiteral("two.bin"), fileBytes(2048));
    mTransport->startUpgrade(UpgradeMode::Firmware, path);
    QVERIFY(waitForUpgradePackets(1));

    mEmulator->unplug();
    QVERIFY(portError.wait(kWaitMs) || portError.count() == 1);
    QVERIFY(!mTransport->isConnected());
    mTransport->parseReply(QByteArray("\x5A\xA5\x00\x8F\x01", 5));
    QVERIFY(waitForOutcomes(1));
    QCOMPARE(mOutcomes, QVector<bool>{false});
    QVERIFY(DebugLog::capturedContains(QStringLiteral("port closed, packet 1 not sent")));
    mEmulator.reset();
}

void UpgradeTest::usersFileStaysTurnedLogoGoesAfterTheEnd()
{
    PanelEmulator::Options options;
    options.answerUpgrades = false;
    QVERIFY(connectPanel(options, kPackProduct));

    // A user's firmware file inside the program's own folders is the user's: it stays.
    const QString usersFile = AppPaths::dataPath(QStringLiteral("users-firmware.bin"));
    {
        QFile file(usersFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileBytes(3000));
    }
    mTransport->startUpgrade(UpgradeMode::Firmware, usersFile);
    QVERIFY(waitForUpgradePackets(1));
    QVERIFY(QFile::exists(usersFile));
    // Acknowledge until the upgrade ends.
    QVERIFY(QTest::qWaitFor([&] {
        mTransport->parseReply(QByteArray("\x5A\xA5\x00\x8F\x01", 5));
        return !mOutcomes.isEmpty();
    }, kWaitMs));
    QCOMPARE(mOutcomes, QVector<bool>{true});
    QVERIFY(QFile::exists(usersFile));

    // A logo the program turned is removed, but only once the upgrade has ended.
    const QString turned = PackUpgradeProcedure::turnedLogoFiles().first();
    {
        QFile file(turned);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileBytes(9000));
    }
    mTransport->startUpgrade(UpgradeMode::Logo, turned);
    QVERIFY(waitForUpgradePackets(4));
    QVERIFY(QFile::exists(turned));
    QVERIFY(mTransport->stop());
    QVERIFY(waitForOutcomes(2));
    QCOMPARE(mOutcomes, (QVector<bool>{true, false}));
    QVERIFY(!QFile::exists(turned));
}

QTEST_GUILESS_MAIN(UpgradeTest)
#include "UpgradeTest.moc"
