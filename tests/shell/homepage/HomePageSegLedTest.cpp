// The segment-LED device on the home page, end to end: an emulated device on a pty, a
// fake sensor library reading 45 degrees and 12 %, the preview and the colour editor.
// What the editor changes reaches the device's packets and the preview; with two
// devices, each keeps its own values.
#include "HomePageRig.h"

#include "AcceptedDeviceTable.h"
#include "ColorAdjustWidget.h"
#include "ColorSelection.h"
#include "DispLabelWidget.h"
#include "DispSceneView.h"
#include "FakeSensorLibrary.h"
#include "SegLedEmulator.h"
#include "SegNumber.h"
#include "SegParamInfo.h"
#include "SegScene.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Upper limit for each wait on a device or the preview. The waits end as soon as their condition
// holds, so the long limit costs time only when a test fails.
constexpr int kWaitMs = 60000;
using Colour = SegLedEmulator::Colour;
using Packet = SegLedEmulator::Packet;

// The sensor kind and sensor label are the same for each reading made here, so the readings differ
// only in what the caller passes.
FakeSensorLibrary::Reading fakeReading(int type, int index, int readingKind, const char* label, const char* unit,
                                       double value)
{
    FakeSensorLibrary::Reading r;
    r.readingType = type;
    r.readingIndex = index;
    r.sensorKind = 11;
    r.sensorLabel = "AMD Ryzen 7 5800X";
    r.readingKind = readingKind;
    r.readingLabel = label;
    r.unit = unit;
    r.value = value;
    return r;
}

// An AMD processor at 45 degrees and 12 % load.
SensorPlatform amdMachine()
{
    SensorPlatform platform = fakeSensorPlatform();
    auto library = std::make_unique<FakeSensorLibrary>();
    FakeSensorLibrary::Sensor cpu;
    cpu.name = "CPU [#0]: AMD Ryzen 7 5800X";
    // The fractions matter: the tests expect 45 and 12, so 45.6 must be cut off, not rounded up to
    // 46.
    cpu.readings = {fakeReading(1, 0, 10, "CPU (Tctl/Tdie)", "C", 45.6),
                    fakeReading(7, 1, 10, "Total CPU Usage", "%", 12.4)};
    library->addSensor(cpu);
    platform.library = std::move(library);
    return platform;
}

// Text for a failure message. It names the first colour only, the one the tests compare.
QString describe(const Packet& p)
{
    return QStringLiteral("mode %1 (%2,%3,%4) t %5 u %6")
        .arg(p.mode)
        .arg(p.colours[0].red)
        .arg(p.colours[0].green)
        .arg(p.colours[0].blue)
        .arg(p.temperature)
        .arg(p.usage);
}

} // namespace

// Qt Test runs the slots in the order they are declared, and the three tests build on each other
// through one rig and one device list. The first plugs in ttyLEDA, the second edits it and leaves
// it at half brightness, and the third expects exactly that state before it adds ttyLEDB.
// Reordering them or running a later one alone breaks them.
class HomePageSegLedTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void valuesReachDeviceAndPreview();
    void everyEditorChangeReachesDeviceAndPreview();
    void twoDevicesKeepTheirOwnValues();
    void cleanupTestCase();

private:
    SegLedEmulator* plug(const QString& name);
    // Forgets the device's packets so far and waits for a later one that passes.
    static bool laterPacket(SegLedEmulator* device, const std::function<bool(const Packet&)>& test);
    static bool staticColour(SegLedEmulator* device, Colour colour);
    bool previewShows(const QColor& colour) const;

    // Declared before the rig and the devices, so the directory is removed only after both are
    // destroyed.
    QTemporaryDir mPorts;
    std::unique_ptr<HomePageRig> mRig;
    // In plug order, so the front one is ttyLEDA. Holding them by unique_ptr keeps the raw
    // pointers that plug() returns valid while the vector grows.
    std::vector<std::unique_ptr<SegLedEmulator>> mDevices;
};

void HomePageSegLedTest::initTestCase()
{
    QVERIFY(mPorts.isValid());
    // The same directory that plug() gives the emulators. It is set before the rig is built, so
    // the main window starts with it in place.
    qputenv("TREVKA_EMULATED_PORTS", mPorts.path().toUtf8());
    mRig = std::make_unique<HomePageRig>(amdMachine());
}

void HomePageSegLedTest::cleanupTestCase()
{
    // The window goes first, so the page is gone before the emulators it talks to are destroyed.
    mRig.reset();
    mDevices.clear();
}

// Starts an emulator that carries the segment-LED ids. The list owns it until cleanupTestCase();
// the result is null when it can't start, and callers check that before use.
SegLedEmulator* HomePageSegLedTest::plug(const QString& name)
{
    SegLedEmulator::Options options;
    options.name = name;
    options.portsDir = mPorts.path();
    options.vendorId = AcceptedDeviceTable::kSegmentLedVendorId;
    options.productId = AcceptedDeviceTable::kSegmentLedProductId;
    auto device = std::make_unique<SegLedEmulator>(options);
    if (!device->start()) {
        qWarning("%s", qPrintable(device->error()));
        return nullptr;
    }
    mDevices.push_back(std::move(device));
    return mDevices.back().get();
}

bool HomePageSegLedTest::laterPacket(SegLedEmulator* device, const std::function<bool(const Packet&)>& test)
{
    // Clearing first keeps packets already received from passing the test. The list isn't cleared
    // afterwards, so on return the caller can still read what arrived since this point. A device
    // that receives nothing runs into the time limit.
    device->clearPackets();
    return QTest::qWaitFor(
        [&] {
            for (const Packet& p : device->packets()) {
                if (test(p))
                    return true;
            }
            return false;
        },
        kWaitMs);
}

bool HomePageSegLedTest::staticColour(SegLedEmulator* device, Colour colour)
{
    return laterPacket(device, [&](const Packet& p) { return p.mode == 0 && p.colours[0] == colour; });
}

bool HomePageSegLedTest::previewShows(const QColor& colour) const
{
    SegScene* preview = mRig->home->segmentLedScene();
    return QTest::qWaitFor(
        [&] {
            // The colour has to be on all the digits and the source label at the same time; one
            // that lags behind means another try.
            for (int i = 0; i < SegScene::kDigitCount; ++i) {
                if (preview->digit(i)->onColour() != colour)
                    return false;
            }
            return preview->sourceLabel()->color() == colour;
        },
        kWaitMs);
}

void HomePageSegLedTest::valuesReachDeviceAndPreview()
{
    DispHomePage* home = mRig->home;
    // Nothing shows the preview yet: its effect does not animate.
    QVERIFY(!home->segmentLedScene()->effectTimer()->isActive());
    SegLedEmulator* device = plug(QStringLiteral("ttyLEDA"));
    QVERIFY(device);
    QTRY_VERIFY_WITH_TIMEOUT(home->currentSegmentDevice(), kWaitMs);
    QCOMPARE(home->sceneView()->scene(), home->segmentLedScene());
    QVERIFY(home->segmentLedScene()->effectTimer()->isActive());
    QCOMPARE(home->widgets().rightTabs->currentWidget(), home->colorAdjustWidget());
    QVERIFY(!home->displayToolStripShown());

    // Static red at full brightness, 45 degrees and 12 %.
    QVERIFY(laterPacket(device, [](const Packet& p) {
        return p.bytes == QByteArray::fromHex("5AA500FF00002F0E");
    }));
    SegScene* preview = home->segmentLedScene();
    QTRY_COMPARE_WITH_TIMEOUT(preview->values().temperature, 45, kWaitMs);
    QCOMPARE(preview->values().usage, 12);
    // One entry per digit, as the loop indexes it up to kDigitCount: three places for the
    // temperature, then three for the usage. 45 fills two places and leaves the leading one blank,
    // and so does 12.
    const int shown[] = {SegNumber::kBlank, 4, 5, SegNumber::kBlank, 1, 2};
    for (int i = 0; i < SegScene::kDigitCount; ++i)
        QCOMPARE(preview->digit(i)->number(), shown[i]);
    QVERIFY(previewShows(Qt::red));

    // The editor shows the device's values.
    ColorAdjustWidget* editor = home->colorAdjustWidget();
    QVERIFY(editor->modeButton(0)->isChecked());
    QCOMPARE(editor->channelSlider(0)->value(), 255);
    QCOMPARE(editor->brightnessSlider()->value(), 100);
    QVERIFY(editor->onOffSwitch()->isChecked());
}

void HomePageSegLedTest::everyEditorChangeReachesDeviceAndPreview()
{
    // Still plugged in from the previous test.
    SegLedEmulator* device = mDevices.front().get();
    ColorAdjustWidget* editor = mRig->home->colorAdjustWidget();
    SegScene* preview = mRig->home->segmentLedScene();

    // Starts at 1 because the device is already in mode 0; that button is clicked further down,
    // once the mode has really changed.
    for (int mode = 1; mode <= 4; ++mode) {
        editor->modeButton(mode)->click();
        QVERIFY2(laterPacket(device, [&](const Packet& p) { return p.mode == mode; }), qPrintable(QString::number(mode)));
        QCOMPARE(preview->effectParams().type, mode);
    }
    // Load linkage sends nothing: the device keeps the last packet.
    editor->modeButton(5)->click();
    QCOMPARE(mRig->home->currentSegmentDevice()->type, 5);
    QCOMPARE(preview->effectParams().type, 5);
    // Packets written before the switch may still be on the line: wait until it is quiet.
    bool quiet = false;
    // Each round drops what has arrived and listens for 300 ms. A leftover packet costs one more
    // round, and after 20 rounds, about 6 seconds, the test gives up.
    for (int attempt = 0; attempt < 20 && !quiet; ++attempt) {
        device->clearPackets();
        QTest::qWait(300);
        quiet = device->packetCount() == 0;
    }
    QVERIFY(quiet);

    editor->modeButton(0)->click();
    QVERIFY(staticColour(device, {255, 0, 0}));
    editor->presetButton(4)->click(); // blue
    QVERIFY(staticColour(device, {0, 0, 255}));
    QVERIFY(previewShows(QColor(0, 0, 255)));
    // Only the red channel moves; blue stays at 255 from the preset.
    editor->channelSlider(0)->setValue(128);
    QVERIFY(staticColour(device, {128, 0, 255}));
    QVERIFY(previewShows(QColor(128, 0, 255)));
    // Brightness scales the colour that is sent: 128 at 50 % gives 64, and 255 gives 127.5, cut to
    // 127.
    editor->brightnessSlider()->setValue(50);
    QVERIFY(staticColour(device, {64, 0, 127}));
    QVERIFY(previewShows(QColor(64, 0, 127)));
    // Off is sent as black, not as silence, and switching on again brings back both colour and
    // brightness.
    editor->onOffSwitch()->setChecked(false);
    QVERIFY(staticColour(device, {0, 0, 0}));
    QVERIFY(previewShows(Qt::black));
    editor->onOffSwitch()->setChecked(true);
    QVERIFY(staticColour(device, {64, 0, 127}));
    QVERIFY(previewShows(QColor(64, 0, 127)));

    // The source: the preview picks GPU values (none here: the old ones stay) and the
    // label follows.
    editor->sourceButton(1)->click();
    QCOMPARE(preview->sourceLabel()->text(), QStringLiteral("GPU"));
    QCOMPARE(mRig->home->currentSegmentDevice()->function, 1);
    QVERIFY(laterPacket(device, [](const Packet& p) { return p.temperature == 45 && p.usage == 12; }));
    editor->sourceButton(0)->click();
    QCOMPARE(preview->sourceLabel()->text(), QStringLiteral("CPU"));
}

void HomePageSegLedTest::twoDevicesKeepTheirOwnValues()
{
    SegLedEmulator* first = mDevices.front().get();
    DispHomePage* home = mRig->home;
    // Taken before the second device is plugged in, because a newly found device becomes the
    // current one.
    SegParamInfo* deviceA = home->currentSegmentDevice();
    ColorAdjustWidget* editor = home->colorAdjustWidget();

    SegLedEmulator* second = plug(QStringLiteral("ttyLEDB"));
    QVERIFY(second);
    QTRY_VERIFY_WITH_TIMEOUT(home->segmentDevices().size() == 2, kWaitMs);
    SegParamInfo* deviceB = home->currentSegmentDevice();
    QVERIFY(deviceB != deviceA);
    // B starts with its own values: static red, full brightness.
    QCOMPARE(editor->brightnessSlider()->value(), 100);
    QCOMPARE(editor->channelSlider(0)->value(), 255);
    QCOMPARE(editor->channelSlider(2)->value(), 0);
    QVERIFY(previewShows(Qt::red));
    QVERIFY(staticColour(second, {255, 0, 0}));

    editor->presetButton(3)->click(); // green, to B only
    QVERIFY(staticColour(second, {0, 255, 0}));
    QVERIFY(staticColour(first, {64, 0, 127}));
    // The stored colour is the unscaled one, 128, 0, 255, although the packets carry 64, 0, 127.
    // The mask leaves out the bits above the three channels.
    QCOMPARE(deviceA->color & 0xFFFFFF, 0x8000FF);

    // Selecting A shows A's values and changes nothing on either device.
    home->updateSelectDevice(first->portName(), false);
    QCOMPARE(home->currentSegmentDevice(), deviceA);
    QCOMPARE(editor->channelSlider(0)->value(), 128);
    QCOMPARE(editor->channelSlider(2)->value(), 255);
    QCOMPARE(editor->brightnessSlider()->value(), 50);
    QVERIFY(previewShows(QColor(64, 0, 127)));
    QVERIFY(staticColour(first, {64, 0, 127}));
    QVERIFY(staticColour(second, {0, 255, 0}));

    // And back to B: B's values, A's packets as they were.
    home->updateSelectDevice(second->portName(), false);
    QCOMPARE(home->currentSegmentDevice(), deviceB);
    QCOMPARE(editor->channelSlider(1)->value(), 255);
    QCOMPARE(editor->brightnessSlider()->value(), 100);
    QVERIFY(previewShows(QColor(0, 255, 0)));
    // Accepts the first packet that comes, so that the loop below has at least one to check.
    QVERIFY(laterPacket(first, [](const Packet& p) { return true; }));
    for (const Packet& p : first->packets())
        QVERIFY2(p.colours[0] == (Colour{64, 0, 127}), qPrintable(describe(p)));

    // Both unplugged: the page shows the default canvas and the preview stops animating.
    first->unplug();
    second->unplug();
    QTRY_VERIFY_WITH_TIMEOUT(home->segmentDevices().isEmpty(), kWaitMs);
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(home->sceneView()->scene(), static_cast<QGraphicsScene*>(home->defaultScene()));
    QVERIFY(!home->segmentLedScene()->effectTimer()->isActive());
}

QTEST_MAIN(HomePageSegLedTest)
#include "HomePageSegLedTest.moc"
