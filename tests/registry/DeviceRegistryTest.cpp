// Kept in one file: every case shares the emulated-port folder set up once and the RegistryRig.
// The device registry end to end: emulated serial panels and segment-LED devices on ptys,
// registered as emulated ports, are found by the home page's 500 ms poll, get a record, a
// canvas and a transport, are sized by their size reply, stream frames that the emulator
// decodes, get their stored brightness, and go again when unplugged.
#include "RegistryRig.h"

#include "AppPaths.h"
#include "BaseInfoConfig.h"
#include "DebugLog.h"
#include "DispScene.h"
#include "DispSceneView.h"
#include "DispThemeList.h"
#include "EmulatedPorts.h"
#include "PanelEmulator.h"
#include "PanelProducts.h"
#include "SegLedEmulator.h"
#include "SegParamInfo.h"
#include "ThemeFolders.h"
#include "Transport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>

namespace {

constexpr int kWaitMs = 60000;
constexpr int kFlowingFrames = 5;

const PanelProduct& product(int number)
{
    return PanelProducts::all()[size_t(number - 1)];
}

QByteArray searchReply(int width, int height)
{
    QByteArray reply("\x5A\xA5\x00\x90\x00\x00\x00\x00", 8);
    reply.append(char(width >> 8)).append(char(width & 0xff));
    reply.append(char(height >> 8)).append(char(height & 0xff));
    return reply;
}

bool hasPacket(const PanelEmulator& emulator, const QByteArray& bytes)
{
    for (const HostPacket& packet : emulator.packets()) {
        QByteArray whole("\x5A\xA5", 2);
        whole.append(char(packet.command)).append(char(packet.reserved));
        const quint32 length = packet.lengthField;
        for (int i = 0; i < 4; ++i)
            whole.append(char((length >> (8 * i)) & 0xff));
        whole.append(packet.payload);
        if (whole == bytes)
            return true;
    }
    return false;
}

QStringList rowTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

int canvasCount(const DispHomePage* home)
{
    return home->findChildren<DispScene*>(QString(), Qt::FindDirectChildrenOnly).size();
}

// This process's descriptors open on the device node: the emulator's own slave side
// counts too, so callers compare with the count before the program opened the port.
int descriptorsOn(const QString& devicePath)
{
    const QString target = QFileInfo(devicePath).canonicalFilePath();
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(fds.filePath(fd)) == target)
            ++count;
    }
    return count;
}

// The serial port's lock file, where one was made while the port was open: named after
// the device path, with or without its "/dev/" and with its slashes made underscores.
QString lockFileOf(const QString& devicePath)
{
    QString full = devicePath;
    QString relative = devicePath.startsWith(QLatin1String("/dev/")) ? devicePath.mid(5) : devicePath;
    for (const QString& name : {full.replace(QLatin1Char('/'), QLatin1Char('_')),
                                relative.replace(QLatin1Char('/'), QLatin1Char('_'))}) {
        for (const char* dir : {"/var/lock", "/run/lock", "/tmp", "/var/tmp"}) {
            const QString path = QDir(QLatin1String(dir)).filePath(QStringLiteral("LCK..") + name);
            if (QFile::exists(path))
                return path;
        }
    }
    return QString();
}

} // namespace

class DeviceRegistryTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void panelIsFoundSizedStreamedAndGetsItsBrightness();
    void brightnessFromTheSettingsStore_data();
    void brightnessFromTheSettingsStore();
    void unpluggedPanelGoesAndItsTransportStops();
    void portLeavingTheListRemovesThePanel();
    void twoPanelsAtOnceAndReselection_data();
    void twoPanelsAtOnceAndReselection();
    void segmentLedDeviceIsFoundAndDriven();
    void releaseAllDevicesStopsEveryDisplay();
    void portThatFailsToOpenIsTriedAgain();
    void repeatedSizeReplyOnlyLogs();
    void panelBackUnderTheSameNameStreamsAgain();
    void sizeTheEncoderRefusesIsToldOnce();
    void panelBackBeforeAPollSawItGoStreamsAgain();
    void blocksQueuedForAGonePanelReachNoOtherPanel();
    void unplugShowsOnePanelEverywhere();

private:
    // Starts an emulated panel of one product on a registered port.
    PanelEmulator* plugPanel(const QString& name, int productNumber, QSize size,
                             PanelEmulator::FrameCodec codec = PanelEmulator::FrameCodec::H264,
                             std::function<void()> beforeSearchReply = {});
    // Waits until the registry has set the named panel up.
    const DeviceRecord* waitForSetUp(const QString& name);
    bool waitForDecodedFrames(const PanelEmulator* emulator, int count);
    // Stops the home page's poll timer: the test polls itself.
    void pollOnlyWhenAsked();

    QTemporaryDir mPortsDir;
    std::unique_ptr<RegistryRig> mRig;
    std::vector<std::unique_ptr<PanelEmulator>> mPanels;
    std::unique_ptr<SegLedEmulator> mSegLed;
};

void DeviceRegistryTest::initTestCase()
{
    QVERIFY(mPortsDir.isValid());
    qputenv("TREVKA_EMULATED_PORTS", mPortsDir.path().toUtf8());
    AppPaths::init();
}

void DeviceRegistryTest::init()
{
    DebugLog::startCapture();
    QFile::remove(BaseInfoConfig().filePath());
}

void DeviceRegistryTest::cleanup()
{
    // The window goes first: every transport thread stops before the ports vanish.
    mRig.reset();
    for (const auto& panel : mPanels)
        QCOMPARE(panel->violations(), QStringList());
    mPanels.clear();
    if (mSegLed)
        QCOMPARE(mSegLed->violations(), QStringList());
    mSegLed.reset();
    DebugLog::stopCapture();
}

PanelEmulator* DeviceRegistryTest::plugPanel(const QString& name, int productNumber, QSize size,
                                             PanelEmulator::FrameCodec codec,
                                             std::function<void()> beforeSearchReply)
{
    PanelEmulator::Options options;
    options.name = name;
    options.portsDir = mPortsDir.path();
    options.vendorId = product(productNumber).vendorId;
    options.productId = product(productNumber).productId;
    options.size = size;
    options.codec = codec;
    options.beforeSearchReply = std::move(beforeSearchReply);
    auto panel = std::make_unique<PanelEmulator>(options);
    if (!panel->start()) {
        qWarning() << panel->error();
        return nullptr;
    }
    mPanels.push_back(std::move(panel));
    return mPanels.back().get();
}

const DeviceRecord* DeviceRegistryTest::waitForSetUp(const QString& name)
{
    const bool ready = QTest::qWaitFor(
        [&] {
            const DeviceRecord* record = mRig->home->findDevice(name);
            return record && record->setUp;
        },
        kWaitMs);
    return ready ? mRig->home->findDevice(name) : nullptr;
}

bool DeviceRegistryTest::waitForDecodedFrames(const PanelEmulator* emulator, int count)
{
    // Polls, so the GUI thread keeps rendering and writing frames meanwhile.
    return QTest::qWaitFor([&] { return emulator->stats().decodedFrames >= count; }, kWaitMs);
}

void DeviceRegistryTest::pollOnlyWhenAsked()
{
    for (QTimer* timer : mRig->home->findChildren<QTimer*>()) {
        if (timer->interval() == DispHomePage::kPollIntervalMs)
            timer->stop();
    }
}

void DeviceRegistryTest::panelIsFoundSizedStreamedAndGetsItsBrightness()
{
    {
        QFile settings(BaseInfoConfig().filePath());
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[480320]\nbrightness=150\n");
    }
    PanelEmulator* panel = plugPanel(QStringLiteral("ttyEMU7"), 1, QSize(480, 320));
    QVERIFY(panel);
    mRig = std::make_unique<RegistryRig>();
    QSignalSpy listed(mRig->home, &DispHomePage::updateDeviceList);

    const DeviceRecord* record = waitForSetUp(QStringLiteral("ttyEMU7"));
    QVERIFY(record);
    QCOMPARE(record->width, 480);
    QCOMPARE(record->height, 320);
    QVERIFY(record->landscape);
    QCOMPARE(record->vid, int(product(1).vendorId));
    QCOMPARE(record->pid, int(product(1).productId));
    QCOMPARE(record->resolutionGroup(), QStringLiteral("480320"));
    QCOMPARE(record->deviceGroup(), QStringLiteral("480320ttyEMU7"));
    const QString resolutionDir = mRig->themesRoot() + QStringLiteral("/480320");
    QCOMPARE(record->officialDir, resolutionDir + QStringLiteral("/official"));
    QCOMPARE(record->personalDir, resolutionDir + QStringLiteral("/personal"));

    // The canvas is the panel's size, shown and edited; the panel is listed.
    QCOMPARE(record->scene->sceneRect(), QRectF(0, 0, 480, 320));
    QVERIFY(record->scene->isFrameTickRunning());
    QCOMPARE(mRig->home->currentDevice(), record);
    QCOMPARE(mRig->home->currentScene(), record->scene);
    QCOMPARE(listed.count(), 1);
    QCOMPARE(listed.at(0), (QVariantList{true, QStringLiteral("ttyEMU7"), 480, 320}));
    QCOMPARE(rowTexts(mRig->window->deviceList()), QStringList{QStringLiteral("DISPLAY_ttyEMU7")});
    QVERIFY(mRig->window->pageStackShown());
    QCOMPARE(mRig->home->editorTabIndex(), 1);
    QVERIFY(mRig->home->displayToolStripShown());
    // No theme anywhere: a landscape panel shows the landscape tab at angle 0.
    QCOMPARE(mRig->home->angleIndex(), 0);
    QCOMPARE(mRig->home->themeTabIndex(), 0);
    QVERIFY(mRig->home->landscapeButtonChecked());
    QVERIFY(!mRig->home->portraitButtonChecked());

    // The theme library edits the panel: both lists over its folders, no theme (an empty
    // official list), a theme download for its size.
    QCOMPARE(mRig->library->currentDevice()->name, QStringLiteral("ttyEMU7"));
    QCOMPARE(mRig->library->scene(), record->scene);
    QCOMPARE(mRig->home->widgets().landscapeList->folder(), resolutionDir + QStringLiteral("/official"));
    QCOMPARE(mRig->home->widgets().portraitList->folder(), resolutionDir + QStringLiteral("/personal"));
    QVERIFY(mRig->library->lastTheme().isEmpty());
    QCOMPARE(mRig->downloads, QStringList{QStringLiteral("480x320")});

    // Frames flow and decode at the panel's size; the stored 150 is 50 %, sent as 127.
    QVERIFY(waitForDecodedFrames(panel, kFlowingFrames));
    QCOMPARE(panel->recentFrames().back().image.size(), QSize(480, 320));
    QVERIFY(hasPacket(*panel, QByteArray::fromHex("5AA5800001000000" "7F")));
    QCOMPARE(panel->stats().brightness, 0x7F);
}

void DeviceRegistryTest::brightnessFromTheSettingsStore_data()
{
    QTest::addColumn<int>("stored"); // -1: no key
    QTest::addColumn<int>("sent");
    QTest::newRow("absent key: full") << -1 << 0xFF;
    QTest::newRow("stored 140: 40 %") << 140 << 102;
    QTest::newRow("stored 99: full") << 99 << 0xFF;
}

void DeviceRegistryTest::brightnessFromTheSettingsStore()
{
    QFETCH(int, stored);
    QFETCH(int, sent);
    if (stored >= 0)
        BaseInfoConfig().setBrightness(QStringLiteral("320240"), stored);
    PanelEmulator* panel = plugPanel(QStringLiteral("ttyEMUB"), 5, QSize(320, 240),
                                     PanelEmulator::FrameCodec::Jpeg);
    QVERIFY(panel);
    mRig = std::make_unique<RegistryRig>();
    QVERIFY(waitForSetUp(QStringLiteral("ttyEMUB")));
    QVERIFY(waitForDecodedFrames(panel, kFlowingFrames));
    QCOMPARE(panel->stats().brightness, sent);
}

void DeviceRegistryTest::unpluggedPanelGoesAndItsTransportStops()
{
    PanelEmulator* panel = plugPanel(QStringLiteral("ttyEMU1"), 1, QSize(480, 480));
    QVERIFY(panel);
    mRig = std::make_unique<RegistryRig>();
    const DeviceRecord* record = waitForSetUp(QStringLiteral("ttyEMU1"));
    QVERIFY(record);
    QPointer<DispScene> canvas = record->scene;
    Transport* transport = canvas->transport();
    QVERIFY(transport->isRunning());
    QVERIFY(waitForDecodedFrames(panel, 2));
    QSignalSpy listed(mRig->home, &DispHomePage::updateDeviceList);

    panel->unplug();
    QVERIFY(QTest::qWaitFor([&] { return !mRig->home->findDevice(QStringLiteral("ttyEMU1")); },
                            kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!transport->isRunning(), kWaitMs); // the removal waits a bounded time
    QVERIFY(!canvas->isFrameTickRunning());
    QVERIFY(DebugLog::capturedContains(QStringLiteral("remove com: ttyEMU1")));
    QCOMPARE(listed.count(), 1);
    QCOMPARE(listed.at(0), (QVariantList{false, QStringLiteral("ttyEMU1"), 480, 480}));
    QVERIFY(mRig->window->deviceList()->count() == 0);
    QVERIFY(!mRig->window->pageStackShown());
    // Nothing left to edit: back to the default canvas.
    QVERIFY(!mRig->home->currentDevice());
    QCOMPARE(mRig->home->currentScene(), mRig->home->defaultScene());
    // The canvas stays until the page goes.
    QVERIFY(canvas);

    // The next poll no longer lists the port; removing it again finds nothing.
    QVERIFY(QTest::qWaitFor([&] {
        return DebugLog::captured().filter(QStringLiteral("clearDeviceInfo: ttyEMU1")).size() >= 2;
    }, kWaitMs));
    QCOMPARE(listed.count(), 1);
}

void DeviceRegistryTest::portLeavingTheListRemovesThePanel()
{
    PanelEmulator* panel = plugPanel(QStringLiteral("ttyEMU2"), 2, QSize(480, 480));
    QVERIFY(panel);
    mRig = std::make_unique<RegistryRig>();
    const DeviceRecord* record = waitForSetUp(QStringLiteral("ttyEMU2"));
    QVERIFY(record);
    Transport* transport = record->scene->transport();
    QVERIFY(waitForDecodedFrames(panel, 2));

    // The port leaves the list while its line stays up: only the poll can tell.
    QVERIFY(QFile::remove(mPortsDir.filePath(QStringLiteral("ttyEMU2.port"))));
    QVERIFY(QTest::qWaitFor([&] { return !mRig->home->findDevice(QStringLiteral("ttyEMU2")); },
                            kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!transport->isRunning(), kWaitMs); // the removal waits a bounded time
    QVERIFY(mRig->window->deviceList()->count() == 0);
}

void DeviceRegistryTest::twoPanelsAtOnceAndReselection_data()
{
    QTest::addColumn<bool>("portraitAnswersFirst");
    QTest::newRow("landscape answers first") << false;
    QTest::newRow("portrait answers first") << true;
}

// Both ports are found in one look at the listing; which panel answers the search first
// is up to the panels, so each order has a row: one panel holds its answer back until the
// other streams. The portrait panel has no theme and is set up on its side; reselected
// when the other goes, it stays so, whichever angle the "Angle:" list showed before.
void DeviceRegistryTest::twoPanelsAtOnceAndReselection()
{
    QFETCH(bool, portraitAnswersFirst);
    auto firstToAnswer = std::make_shared<std::atomic<PanelEmulator*>>(nullptr);
    const auto answerOnceTheOtherStreams = [firstToAnswer] {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kWaitMs
               && !(firstToAnswer->load() && firstToAnswer->load()->stats().framePackets > 0))
            QThread::msleep(10);
    };
    const std::function<void()> answerAtOnce;
    PanelEmulator* first = plugPanel(QStringLiteral("ttyEMUA"), 1, QSize(480, 320), PanelEmulator::FrameCodec::H264,
                                     portraitAnswersFirst ? answerOnceTheOtherStreams : answerAtOnce);
    PanelEmulator* second = plugPanel(QStringLiteral("ttyEMUB"), 5, QSize(320, 480), PanelEmulator::FrameCodec::Jpeg,
                                      portraitAnswersFirst ? answerAtOnce : answerOnceTheOtherStreams);
    QVERIFY(first && second);
    firstToAnswer->store(portraitAnswersFirst ? second : first);
    mRig = std::make_unique<RegistryRig>();
    const DeviceRecord* a = waitForSetUp(QStringLiteral("ttyEMUA"));
    const DeviceRecord* b = waitForSetUp(QStringLiteral("ttyEMUB"));
    QVERIFY(a && b);
    QVERIFY(a->scene != b->scene);
    QVERIFY(a->scene->transport() != b->scene->transport());
    // The portrait panel without a theme is shown turned: its canvas lies on its side.
    QVERIFY(!b->landscape);
    QCOMPARE(b->scene->rotation(), 1);
    QCOMPARE(b->scene->sceneRect(), QRectF(0, 0, 480, 320));
    QVERIFY(waitForDecodedFrames(first, kFlowingFrames));
    QVERIFY(waitForDecodedFrames(second, kFlowingFrames));
    QCOMPARE(first->recentFrames().back().image.size(), QSize(480, 320));
    QCOMPARE(second->recentFrames().back().image.size(), QSize(320, 480));
    QCOMPARE(mRig->home->devices().size(), size_t(2));
    QCOMPARE(mRig->window->deviceNames().size(), 2);
    QCOMPARE(mRig->home->currentDevice(), portraitAnswersFirst ? a : b);
    QCOMPARE(mRig->home->angleIndex(), portraitAnswersFirst ? 0 : 1);

    // The user picks the first; removing it selects the last one left.
    QListWidget* list = mRig->window->deviceList();
    const QList<QListWidgetItem*> rows = list->findItems(QStringLiteral("DISPLAY_ttyEMUA"), Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    mRig->window->ClickUsbDevice(rows.first());
    QCOMPARE(mRig->home->currentDevice(), a);
    QCOMPARE(mRig->home->currentScene(), a->scene);

    Transport* aTransport = a->scene->transport();
    Transport* bTransport = b->scene->transport();
    first->unplug();
    QVERIFY(QTest::qWaitFor([&] { return mRig->home->devices().size() == 1; }, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!aTransport->isRunning(), kWaitMs); // the removal waits a bounded time
    QVERIFY(bTransport->isRunning());
    QCOMPARE(mRig->home->currentDevice(), b);
    QCOMPARE(mRig->home->currentScene(), b->scene);
    // The portrait panel comes back at the angle it streams at, its canvas still on its
    // side, so its frames still have the panel's size.
    QCOMPARE(mRig->home->angleIndex(), 1);
    QCOMPARE(b->scene->rotation(), 1);
    QCOMPARE(b->scene->sceneRect(), QRectF(0, 0, 480, 320));
    const int decoded = second->stats().decodedFrames;
    QVERIFY(waitForDecodedFrames(second, decoded + kFlowingFrames));
    QCOMPARE(second->recentFrames().back().image.size(), QSize(320, 480));
}

void DeviceRegistryTest::segmentLedDeviceIsFoundAndDriven()
{
    SegLedEmulator::Options options;
    options.name = QStringLiteral("ttySEG0");
    options.portsDir = mPortsDir.path();
    options.vendorId = 0x7a10;
    options.productId = 0x0010;
    mSegLed = std::make_unique<SegLedEmulator>(options);
    QVERIFY2(mSegLed->start(), qPrintable(mSegLed->error()));
    mRig = std::make_unique<RegistryRig>();

    QVERIFY(QTest::qWaitFor([&] { return mRig->home->segmentDevices().size() == 1; }, kWaitMs));
    SegParamInfo* device = mRig->home->segmentDevices().first();
    QCOMPARE(device->com, QStringLiteral("ttySEG0"));
    QCOMPARE(mRig->home->currentSegmentDevice(), device);
    QCOMPARE(mRig->home->editorTabIndex(), 0);
    QVERIFY(!mRig->home->displayToolStripShown());
    QCOMPARE(rowTexts(mRig->window->deviceList()), QStringList{QStringLiteral("DIGITAL_ttySEG0")});
    QVERIFY(mRig->home->devices().empty());

    QVERIFY(QTest::qWaitFor([&] { return mSegLed->packetCount() >= 3; }, kWaitMs));
    // The colour editor's choice reaches the device: static green.
    mRig->home->updateCurrentSegParamInfo(0, 1, 0x00FF00, 100, 0, 0.0);
    mSegLed->clearPackets();
    QVERIFY(QTest::qWaitFor([&] {
        for (const SegLedEmulator::Packet& packet : mSegLed->packets()) {
            if (packet.mode == 0 && packet.colours[0] == SegLedEmulator::Colour{0, 255, 0})
                return true;
        }
        return false;
    }, kWaitMs));

    // Unplugged: removed from the list, nothing current, back to the display editor.
    mSegLed->unplug();
    QVERIFY(QTest::qWaitFor([&] { return mRig->home->segmentDevices().isEmpty(); }, kWaitMs));
    QVERIFY(!mRig->home->currentSegmentDevice());
    QCOMPARE(mRig->window->deviceList()->count(), 0);
    QCOMPARE(mRig->home->editorTabIndex(), 1);
}

void DeviceRegistryTest::releaseAllDevicesStopsEveryDisplay()
{
    PanelEmulator* first = plugPanel(QStringLiteral("ttyEMUA"), 1, QSize(480, 480));
    PanelEmulator* second = plugPanel(QStringLiteral("ttyEMUB"), 3, QSize(480, 480));
    QVERIFY(first && second);
    SegLedEmulator::Options options;
    options.name = QStringLiteral("ttySEG1");
    options.portsDir = mPortsDir.path();
    options.vendorId = 0x7a10;
    options.productId = 0x0010;
    mSegLed = std::make_unique<SegLedEmulator>(options);
    QVERIFY(mSegLed->start());
    mRig = std::make_unique<RegistryRig>();
    QVERIFY(waitForSetUp(QStringLiteral("ttyEMUA")));
    QVERIFY(waitForSetUp(QStringLiteral("ttyEMUB")));
    QVERIFY(QTest::qWaitFor([&] { return mRig->home->segmentDevices().size() == 1; }, kWaitMs));
    QList<Transport*> transports;
    for (const auto& record : mRig->home->devices())
        transports << record->scene->transport();

    QSignalSpy listed(mRig->home, &DispHomePage::updateDeviceList);
    mRig->home->releaseAllDevices();
    QVERIFY(mRig->home->devices().empty());
    QVERIFY(!mRig->home->currentDevice());
    for (Transport* transport : transports)
        QTRY_VERIFY_WITH_TIMEOUT(!transport->isRunning(), kWaitMs); // the removal waits a bounded time
    // No signal, and the segment-LED device keeps running.
    QCOMPARE(listed.count(), 0);
    QCOMPARE(mRig->home->segmentDevices().size(), 1);
    mSegLed->clearPackets();
    QVERIFY(QTest::qWaitFor([&] { return mSegLed->packetCount() >= 2; }, kWaitMs));
}

void DeviceRegistryTest::portThatFailsToOpenIsTriedAgain()
{
    // A listed port whose device cannot be opened yet: its path names nothing.
    QTemporaryDir unlisted;
    PanelEmulator::Options options;
    options.name = QStringLiteral("ttyLATE");
    options.portsDir = unlisted.path();
    options.vendorId = product(2).vendorId;
    options.productId = product(2).productId;
    PanelEmulator panel(options);
    QVERIFY2(panel.start(), qPrintable(panel.error()));
    const QString late = mPortsDir.filePath(QStringLiteral("late-device"));
    SerialPortEntry entry;
    entry.name = QStringLiteral("ttyLATE");
    entry.systemLocation = late;
    entry.vendorId = options.vendorId;
    entry.productId = options.productId;
    {
        QFile file(mPortsDir.filePath(QStringLiteral("ttyLATE.port")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(EmulatedPorts::format(entry, ::getpid()));
    }
    mRig = std::make_unique<RegistryRig>();
    QVERIFY(QTest::qWaitFor(
        [&] { return DebugLog::capturedContains(QStringLiteral("cannot open ttyLATE")); }, kWaitMs));
    QVERIFY(!mRig->home->findDevice(QStringLiteral("ttyLATE")));
    QVERIFY(DebugLog::capturedContains(QStringLiteral("clearDeviceInfo: ttyLATE")));
    QCOMPARE(mRig->window->deviceList()->count(), 0);
    QCOMPARE(mRig->home->currentScene(), mRig->home->defaultScene());
    // The canvas made for it waits for the next try with its transport thread stopped.
    QCOMPARE(canvasCount(mRig->home), 1);
    DispScene* canvas = mRig->home->findChildren<DispScene*>(QString(), Qt::FindDirectChildrenOnly).first();
    QTRY_VERIFY_WITH_TIMEOUT(!canvas->transport()->isRunning(), kWaitMs);

    // Several polls go by while it still fails; then its device appears.
    QTest::qWait(4 * DispHomePage::kPollIntervalMs);
    QVERIFY(QFile::link(panel.devicePath(), late));
    const DeviceRecord* record = waitForSetUp(QStringLiteral("ttyLATE"));
    QVERIFY(record);
    QCOMPARE(record->scene, canvas);
    QVERIFY(waitForDecodedFrames(&panel, 2));
    QCOMPARE(mRig->window->deviceList()->count(), 1);

    // One line for the one way it failed, not one for every try; the other panels were
    // not reselected at every try either.
    const QStringList lines = DebugLog::captured();
    QCOMPARE(lines.filter(QStringLiteral("cannot open ttyLATE")).size(), 1);
    QCOMPARE(lines.filter(QStringLiteral("open error")).size(), 1);
    QCOMPARE(lines.filter(QStringLiteral("clearDeviceInfo: ttyLATE")).size(), 1);
    mRig.reset();
    QCOMPARE(panel.violations(), QStringList());
    QFile::remove(mPortsDir.filePath(QStringLiteral("ttyLATE.port")));
}

void DeviceRegistryTest::repeatedSizeReplyOnlyLogs()
{
    PanelEmulator* panel = plugPanel(QStringLiteral("ttyEMU9"), 1, QSize(480, 320));
    QVERIFY(panel);
    mRig = std::make_unique<RegistryRig>();
    const DeviceRecord* record = waitForSetUp(QStringLiteral("ttyEMU9"));
    QVERIFY(record);
    QVERIFY(waitForDecodedFrames(panel, 2));
    QSignalSpy listed(mRig->home, &DispHomePage::updateDeviceList);
    const QStringList downloadsBefore = mRig->downloads;

    // The panel answers the search again, twice, with the same size.
    Transport* transport = record->scene->transport();
    transport->parseReply(searchReply(480, 320));
    transport->parseReply(searchReply(480, 320));
    QVERIFY(DebugLog::capturedContains(
        QStringLiteral("ttyEMU9 is set up already at 480x320, repeated reply ignored")));
    QCOMPARE(listed.count(), 0);
    QCOMPARE(mRig->downloads, downloadsBefore);
    QCOMPARE(mRig->window->deviceList()->count(), 1);
    QCOMPARE(transport->transferSize(), QSize(480, 320));

    // Frames keep flowing at the one size (the emulator lists any other as a violation).
    const int decoded = panel->stats().decodedFrames;
    QVERIFY(waitForDecodedFrames(panel, decoded + kFlowingFrames));
}

void DeviceRegistryTest::panelBackUnderTheSameNameStreamsAgain()
{
    const QString name = QStringLiteral("ttyEMU3");
    PanelEmulator* panel = plugPanel(name, 1, QSize(480, 480));
    QVERIFY(panel);
    const QString device = panel->devicePath();
    const int emulatorOwn = descriptorsOn(device);
    mRig = std::make_unique<RegistryRig>();
    const DeviceRecord* record = waitForSetUp(name);
    QVERIFY(record);
    DispScene* canvas = record->scene;
    Transport* transport = canvas->transport();
    QVERIFY(waitForDecodedFrames(panel, 2));
    QCOMPARE(descriptorsOn(device), emulatorOwn + 1);
    const QString lock = lockFileOf(device);
    if (QFileInfo(QStringLiteral("/var/lock")).isWritable())
        QVERIFY(!lock.isEmpty()); // an open port holds its lock file there

    for (int cycle = 0; cycle < 3; ++cycle) {
        // The port leaves the listing while its line stays up: no error ever shows on it.
        panel->withdrawPort();
        QVERIFY(QTest::qWaitFor([&] { return !mRig->home->findDevice(name); }, kWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(!transport->isRunning(), kWaitMs);
        // Released whole: descriptor and lock gone, and what only a stream needs.
        QCOMPARE(descriptorsOn(device), emulatorOwn);
        QVERIFY(lock.isEmpty() || !QFile::exists(lock));
        QVERIFY(!transport->isPortOpen());
        QVERIFY(!transport->isConnected());
        QVERIFY(!transport->isEncoderReady());
        QVERIFY(!canvas->isFrameTickRunning());
        QCOMPARE(mRig->window->deviceList()->count(), 0);

        // Back under the same name: the kept canvas streams again.
        const int decoded = panel->stats().decodedFrames;
        QVERIFY(panel->restorePort());
        record = waitForSetUp(name);
        QVERIFY(record);
        QCOMPARE(record->scene, canvas);
        QVERIFY(waitForDecodedFrames(panel, decoded + kFlowingFrames));
        QCOMPARE(descriptorsOn(device), emulatorOwn + 1);
        QCOMPARE(canvasCount(mRig->home), 1);
        QCOMPARE(mRig->window->deviceList()->count(), 1);
    }
    QVERIFY(!DebugLog::capturedContains(QStringLiteral("cannot open ") + name));
}

void DeviceRegistryTest::sizeTheEncoderRefusesIsToldOnce()
{
    PanelEmulator* good = plugPanel(QStringLiteral("ttyEMU5"), 1, QSize(480, 480));
    PanelEmulator* odd = plugPanel(QStringLiteral("ttyEMU6"), 1, QSize(481, 481));
    PanelEmulator* tiny = plugPanel(QStringLiteral("ttyEMU7"), 1, QSize(1, 1));
    QVERIFY(good && odd && tiny);
    mRig = std::make_unique<RegistryRig>();
    for (const char* name : {"ttyEMU5", "ttyEMU6", "ttyEMU7"})
        QVERIFY2(waitForSetUp(QLatin1String(name)), name);
    QVERIFY(waitForDecodedFrames(good, 2));
    // Many ticks of all three canvases go by while the good panel streams on.
    QVERIFY(waitForDecodedFrames(good, good->stats().decodedFrames + 2 * kFlowingFrames));

    const QStringList lines = DebugLog::captured();
    QCOMPARE(lines.filter(QStringLiteral("size is wrong")).size(), 0);
    QCOMPARE(lines.filter(QStringLiteral("failed to open codec: 481x481, H.264 takes even widths and "
                                         "heights only; nothing is sent to this panel"))
                 .size(),
             1);
    QCOMPARE(lines.filter(QStringLiteral("failed to open codec: 1x1, ")).size(), 1);
    QCOMPARE(lines.filter(QStringLiteral("failed to open codec")).size(), 2);
    for (const char* name : {"ttyEMU6", "ttyEMU7"})
        QVERIFY(mRig->home->findDevice(QLatin1String(name))->scene->transport()->isEncoderRefused());
    // Listed as connected, sent nothing.
    QCOMPARE(mRig->window->deviceList()->count(), 3);
    QCOMPARE(odd->stats().framePackets, 0);
    QCOMPARE(tiny->stats().framePackets, 0);
}

void DeviceRegistryTest::panelBackBeforeAPollSawItGoStreamsAgain()
{
    const QString name = QStringLiteral("ttyEMU8");
    PanelEmulator* first = plugPanel(name, 2, QSize(480, 480));
    QVERIFY(first);
    mRig = std::make_unique<RegistryRig>();
    // The test polls itself, so that no poll falls between the unplug and the return.
    pollOnlyWhenAsked();
    mRig->home->pollSerialPorts();
    const DeviceRecord* record = waitForSetUp(name);
    QVERIFY(record);
    DispScene* canvas = record->scene;
    QVERIFY(waitForDecodedFrames(first, 2));

    // Unplugged (the port fails), and another panel is there under the same name before
    // the next poll: the listing never showed the name missing.
    first->unplug();
    QVERIFY(QTest::qWaitFor([&] { return !mRig->home->findDevice(name); }, kWaitMs));
    PanelEmulator* second = plugPanel(name, 2, QSize(480, 480));
    QVERIFY(second);
    mRig->home->pollSerialPorts();
    record = waitForSetUp(name);
    QVERIFY(record);
    QCOMPARE(record->scene, canvas);
    QVERIFY(waitForDecodedFrames(second, 2));
}

// The GUI thread busy while a panel goes (a slow machine, a large theme): blocks the
// transport thread sent for that panel wait in the event queue. The panel that comes next
// under the name, on the canvas kept for it, gets its own stream from its first frame on.
void DeviceRegistryTest::blocksQueuedForAGonePanelReachNoOtherPanel()
{
    const QString name = QStringLiteral("ttyEMU9");
    PanelEmulator* first = plugPanel(name, 2, QSize(480, 480));
    QVERIFY(first);
    mRig = std::make_unique<RegistryRig>();
    pollOnlyWhenAsked();
    mRig->home->pollSerialPorts();
    const DeviceRecord* record = waitForSetUp(name);
    QVERIFY(record);
    DispScene* canvas = record->scene;
    Transport* transport = canvas->transport();
    QVERIFY(waitForDecodedFrames(first, 2));

    // From here until the next panel's port is open the GUI thread handles no event.
    std::atomic<int> sent{0};
    QObject counter;
    connect(transport, &Transport::emitSendData, &counter, [&sent] { ++sent; }, Qt::DirectConnection);
    transport->send(QImage(transport->transferSize(), QImage::Format_ARGB32));
    QElapsedTimer clock;
    clock.start();
    qint64 lastTurn = 0;
    while (sent.load() == 0 && clock.elapsed() < kWaitMs) {
        QThread::msleep(5); // the transport thread's work, not the event loop, is awaited
        // The transport holds frames back while the port has older blocks to write, and
        // only the event loop writes them: when it is held back, the loop turns once, and
        // the block it sends next is the one left waiting.
        if (clock.elapsed() - lastTurn >= 500) {
            lastTurn = clock.elapsed();
            QCoreApplication::processEvents();
        }
    }
    QVERIFY(sent.load() > 0);
    first->withdrawPort();
    mRig->home->pollSerialPorts();
    QVERIFY(!mRig->home->findDevice(name));
    // Another size: a frame of the first panel's stream is refused at once by the second.
    PanelEmulator* second = plugPanel(name, 2, QSize(320, 320));
    QVERIFY(second);
    mRig->home->pollSerialPorts();

    record = waitForSetUp(name);
    QVERIFY(record);
    QCOMPARE(record->scene, canvas);
    QVERIFY(waitForDecodedFrames(second, 2));
    QVERIFY2(second->violations().isEmpty(), qPrintable(second->violations().join(QStringLiteral("; "))));
    const std::vector<int> keyFrames = second->stats().idrIndexes;
    QVERIFY(!keyFrames.empty());
    QCOMPARE(keyFrames.front(), 0);
}

// Three panels, each with a theme of its own; the one picked in the list is unplugged.
// The list's highlight, the preview and the topic name then show one and the same panel,
// whichever order the panels were found and set up in: here the first found answers last.
void DeviceRegistryTest::unplugShowsOnePanelEverywhere()
{
    struct Plan
    {
        QString name;
        int product;
        QSize size;
        QString theme;
    };
    const QList<Plan> plans = {
        {QStringLiteral("ttyEMUA"), 1, QSize(480, 480), QStringLiteral("alpha")},
        {QStringLiteral("ttyEMUB"), 5, QSize(480, 480), QStringLiteral("beta")},
        {QStringLiteral("ttyEMUC"), 1, QSize(1920, 480), QStringLiteral("gamma")},
    };
    QStringList themeFolders;
    BaseInfoConfig config;
    for (const Plan& plan : plans) {
        const QString official = ThemeFolders::officialFolder(plan.size.width(), plan.size.height());
        const QString file = makeThemeFile(official, plan.theme);
        themeFolders << QFileInfo(file).absolutePath();
        config.setPath(QStringLiteral("%1%2%3").arg(plan.size.width()).arg(plan.size.height()).arg(plan.name), file);
    }
    auto others = std::make_shared<std::vector<std::atomic<PanelEmulator*>>>(2);
    const auto answerOnceTheOthersStream = [others] {
        QElapsedTimer waited;
        waited.start();
        const auto streams = [](const std::atomic<PanelEmulator*>& panel) {
            return panel.load() && panel.load()->stats().framePackets > 0;
        };
        while (waited.elapsed() < kWaitMs && !(streams((*others)[0]) && streams((*others)[1])))
            QThread::msleep(10);
    };
    PanelEmulator* a = plugPanel(plans[0].name, plans[0].product, plans[0].size, PanelEmulator::FrameCodec::H264,
                                 answerOnceTheOthersStream);
    PanelEmulator* b = plugPanel(plans[1].name, plans[1].product, plans[1].size, PanelEmulator::FrameCodec::Jpeg);
    PanelEmulator* c = plugPanel(plans[2].name, plans[2].product, plans[2].size, PanelEmulator::FrameCodec::H264);
    QVERIFY(a && b && c);
    (*others)[0].store(b);
    (*others)[1].store(c);
    mRig = std::make_unique<RegistryRig>();
    for (const Plan& plan : plans)
        QVERIFY(waitForSetUp(plan.name));

    QListWidget* list = mRig->window->deviceList();
    const auto verifyOnePanelShown = [&](const QString& expectedTheme) {
        const DeviceRecord* current = mRig->home->currentDevice();
        QVERIFY(current);
        QVERIFY(list->currentItem());
        QCOMPARE(list->currentItem()->text(), QStringLiteral("DISPLAY_") + current->name);
        QCOMPARE(mRig->home->currentScene(), current->scene);
        QCOMPARE(mRig->home->sceneView()->scene(), static_cast<QGraphicsScene*>(current->scene));
        QCOMPARE(QFileInfo(current->lastTheme).completeBaseName(), expectedTheme);
        QCOMPARE(mRig->home->themeName(), expectedTheme);
    };
    verifyOnePanelShown(QStringLiteral("alpha")); // set up last

    const QList<QListWidgetItem*> rows = list->findItems(QStringLiteral("DISPLAY_ttyEMUB"), Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    list->setCurrentItem(rows.first()); // as a click does before the list tells of it
    mRig->window->ClickUsbDevice(rows.first());
    verifyOnePanelShown(QStringLiteral("beta"));

    b->unplug();
    QVERIFY(QTest::qWaitFor([&] { return mRig->home->devices().size() == 2; }, kWaitMs));
    const DeviceRecord* shown = mRig->home->currentDevice();
    QVERIFY(shown);
    QVERIFY(shown->name != QStringLiteral("ttyEMUB"));
    verifyOnePanelShown(QFileInfo(shown->lastTheme).completeBaseName());
    QVERIFY(mRig->home->themeName() != QStringLiteral("beta"));

    mRig.reset();
    for (const QString& folder : themeFolders)
        QDir(folder).removeRecursively();
}

QTEST_MAIN(DeviceRegistryTest)
#include "DeviceRegistryTest.moc"
