// The preview against the device: a SegScene and a SegParamInfo on an emulated device,
// stepped together from the same editor changes and the same temperature, must show the
// colours the device is sent, tick by tick, in every mode.
#include "DispLabelWidget.h"
#include "SegLedEmulator.h"
#include "SegNumber.h"
#include "SegParamInfo.h"
#include "SegReadingRows.h"
#include "SegScene.h"
#include "SensorReadingList.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr int kWaitMs = 60000;
constexpr int kSteps = 200;
constexpr int kShownParts = 9; // six digits, the source label, the two unit labels

using Colour = SegLedEmulator::Colour;
using Shown = std::array<QColor, kShownParts>;

Shown shownColours(const SegScene& scene)
{
    Shown shown;
    for (int i = 0; i < SegScene::kDigitCount; ++i)
        shown[size_t(i)] = scene.digit(i)->onColour();
    shown[6] = scene.sourceLabel()->color();
    shown[7] = scene.degreeLabel()->color();
    shown[8] = scene.percentLabel()->color();
    return shown;
}

QColor colourOf(const Colour& c)
{
    return QColor(c.red, c.green, c.blue);
}

// What the preview must show after a tick whose last packet is `packet`, given what it
// showed before. On the tick where the rainbow's last slot comes round, slots 1 and 4
// stop: their parts keep their colours and the unit labels keep slot 3's.
Shown expectedAfter(const SegLedEmulator::Packet& packet, const Shown& before, bool rainbowEnds)
{
    Shown shown = before;
    if (packet.colourCount == 1) {
        shown.fill(colourOf(packet.colours[0]));
        return shown;
    }
    const auto column = [&](int slot, std::initializer_list<int> parts) {
        for (int part : parts)
            shown[size_t(part)] = colourOf(packet.colours[size_t(slot)]);
    };
    if (!rainbowEnds)
        column(0, {0, 3, 6});
    column(1, {1, 4});
    column(2, {2, 5, 7, 8});
    if (!rainbowEnds)
        column(3, {7, 8});
    return shown;
}

struct Change
{
    int atStep = 0;
    std::function<void(SegScene&, SegParamInfo&)> apply;
};

} // namespace

class SegScenePacketsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { sensorReadingList.clear(); }
    void previewFollowsTheDevice_data();
    void previewFollowsTheDevice();

private:
    QTemporaryDir mPorts;
    int mNextPort = 0;
};

void SegScenePacketsTest::initTestCase()
{
    QVERIFY(mPorts.isValid());
    qputenv("TREVKA_EMULATED_PORTS", mPorts.path().toLocal8Bit());
}

void SegScenePacketsTest::previewFollowsTheDevice_data()
{
    QTest::addColumn<int>("mode");
    for (int mode = 0; mode <= 5; ++mode)
        QTest::addRow("mode %d", mode) << mode;
}

void SegScenePacketsTest::previewFollowsTheDevice()
{
    QFETCH(int, mode);
    SegLedEmulator::Options options;
    options.name = QStringLiteral("segled-preview-%1").arg(++mNextPort);
    options.portsDir = mPorts.path();
    SegLedEmulator emulator(options);
    QVERIFY2(emulator.start(), qPrintable(emulator.error()));

    // Both are stepped by hand below; the event loop does not run until every step is
    // made, so neither timer steps in between.
    SegScene scene(nullptr);
    scene.effectTimer()->stop();
    SegParamInfo device(&scene);
    QVERIFY(device.openPort(emulator.portName()));
    QSignalSpy sent(&device, &SegParamInfo::emitSendData);

    const auto setTemperature = [&](double celsius) {
        sensorReadingList.reset({segTemperature(11, 10, QStringLiteral("AMD CPU"), celsius),
                                 segUsage(11, 10, QStringLiteral("Total CPU Usage"), 12)});
        scene.updateData();
    };
    const auto choose = [](int type, int onoff, int color, int light) {
        return [=](SegScene& s, SegParamInfo& d) {
            s.updateEffectParam(type, onoff, color, light, 0, 0.0);
            d.setEffectParam(type, onoff, color, light, 0, 0.0);
        };
    };
    const QList<Change> changes = {
        {0, choose(mode, 2, 0x3366CC, 100)},
        {0, [&](SegScene&, SegParamInfo&) { setTemperature(45); }},
        // The same mode chosen again runs on (the rainbow is not restarted).
        {50, choose(mode, 2, 0x3366CC, 100)},
        {60, choose(mode, 2, 0xFF7D00, 60)},
        {90, [&](SegScene&, SegParamInfo&) { setTemperature(75); }},
        {120, choose(mode, 0, 0xFF7D00, 60)},
        {130, choose(mode, 2, 0xFF7D00, 14)},
        {160, [&](SegScene&, SegParamInfo&) { setTemperature(29); }},
    };

    // Load linkage leaves the preview as it started (red labels, red digits that show
    // nothing yet).
    const Shown atStart = shownColours(scene);
    QList<int> packetsPerTick;
    QList<Shown> shownPerTick;
    for (int step = 0; step < kSteps; ++step) {
        for (const Change& change : changes) {
            if (change.atStep == step)
                change.apply(scene, device);
        }
        const int before = sent.count();
        device.runDititalEffect();
        scene.animateEffect();
        packetsPerTick << sent.count() - before;
        shownPerTick << shownColours(scene);
    }

    QVERIFY(QTest::qWaitFor([&] { return emulator.packetCount() >= sent.count(); }, kWaitMs));
    QVERIFY2(emulator.violations().isEmpty(), qPrintable(emulator.violations().join(QLatin1Char('\n'))));
    const std::vector<SegLedEmulator::Packet> packets = emulator.packets();

    Shown shown = atStart;
    size_t next = 0;
    for (int step = 0; step < kSteps - 1; ++step) {
        const int count = packetsPerTick[step];
        const QString where = QStringLiteral("mode %1 step %2").arg(mode).arg(step);
        if (mode == 5) {
            QCOMPARE(count, 0);
            QVERIFY2(shownPerTick[step] == shown, qPrintable(where));
            continue;
        }
        const bool rainbowStarts = mode == 3 && (step == 0 || packetsPerTick[step - 1] == 0 || count == 2);
        QVERIFY2(count == (rainbowStarts ? 2 : 1), qPrintable(where));
        for (int i = 0; i < count; ++i) {
            const SegLedEmulator::Packet& packet = packets[next++];
            QCOMPARE(packet.bytes, sent.at(int(next - 1)).at(0).toByteArray());
            QCOMPARE(packet.mode, mode);
            QCOMPARE(packet.usage, 12);
            QCOMPARE(packet.temperature, step < 90 ? 45 : step < 160 ? 75 : 29);
        }
        const bool rainbowEnds = mode == 3 && packetsPerTick[step + 1] == 2;
        shown = expectedAfter(packets[next - 1], shown, rainbowEnds);
        QVERIFY2(shownPerTick[step] == shown, qPrintable(where));
    }
    if (mode == 3) {
        // One start at the first tick and one after the last slot came round; the second
        // choice of the rainbow at step 50 started nothing.
        QCOMPARE(packetsPerTick.count(2), 2);
        QCOMPARE(packetsPerTick[50], 1);
    }
}

QTEST_MAIN(SegScenePacketsTest)
#include "SegScenePacketsTest.moc"
