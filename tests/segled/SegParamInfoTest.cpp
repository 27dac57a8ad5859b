// The segment-LED device object against an emulated device on a pty: packets flow every
// tick, carry the scene's values, and follow the chosen effect over time.
#include "SegParamInfo.h"
#include "SegLedEmulator.h"

#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <functional>
#include <memory>

namespace {

// An upper limit, not a delay: the waits return as soon as their condition holds, so a large value
// costs time only when a test fails.
constexpr int kWaitMs = 60000;

// Stands in for the preview scene: only its signal matters to the device.
class FakeScene : public QObject
{
    Q_OBJECT
signals:
    // The device does not know this class, so it can find the signal only by its name and
    // parameter types. Renaming it or changing a type would cut the link.
    void updateMonitorData(int temp, int usage);
};

using Colour = SegLedEmulator::Colour;

// The levels of one breath swing at brightness 100: down by 6, up by 6, held at the top.
QList<int> breathCycle100()
{
    // The cycle both begins and ends with 100, so repeating it gives two packets at the top in a
    // row, as the device sends them.
    QList<int> levels;
    for (int level = 100; level >= 4; level -= 6)
        levels << level;
    for (int level = 6; level <= 96; level += 6)
        levels << level;
    levels << 100;
    return levels;
}

// One gradient cycle at full brightness: red, then 192 steps of 8 round the wheel
// (red, yellow, green, cyan, blue, magenta, red).
QList<Colour> gradientCycle()
{
    QList<Colour> cycle{{255, 0, 0}};
    int rgb[3] = {255, 0, 0};
    // One channel moves per leg: green up, red down, blue up, green down, red up, blue down. Each
    // leg starts where the one before ended, so the order matters.
    const struct { int channel; int direction; } legs[] = {{1, 1}, {0, -1}, {2, 1}, {1, -1}, {0, 1}, {2, -1}};
    for (const auto& leg : legs) {
        for (;;) {
            int& value = rgb[leg.channel];
            value += 8 * leg.direction;
            // Tested before the value is limited; afterwards it would lie within 0 to 255 and the
            // loop would not end. Going up, 248 + 8 is 256 and becomes 255; going down, 7 - 8 is
            // -1 and becomes 0, so both directions take 32 steps.
            const bool ended = value > 255 || value < 0;
            value = qBound(0, value, 255);
            // Added before the loop is left, so the corner colour itself belongs to the cycle.
            cycle << Colour{rgb[0], rgb[1], rgb[2]};
            if (ended)
                break;
        }
    }
    return cycle;
}

// True when the colours are a contiguous run of the repeating cycle.
bool followsCycle(const QList<Colour>& seen, const QList<Colour>& cycle)
{
    // Tries each starting point, since the first packet received need not be the start of the
    // effect. The modulo lets the sequence be longer than the cycle, as 80 packets against 34
    // levels. An empty sequence matches, so callers wait for packets first.
    for (int offset = 0; offset < cycle.size(); ++offset) {
        bool all = true;
        for (int i = 0; i < seen.size() && all; ++i)
            all = seen[i] == cycle[(offset + i) % cycle.size()];
        if (all)
            return true;
    }
    return false;
}

// Keeps the order of arrival and drops packets of other modes without a word. Callers compare the
// size with the full packet count to prove that nothing was dropped.
QList<Colour> firstColours(const std::vector<SegLedEmulator::Packet>& packets, int mode)
{
    QList<Colour> colours;
    for (const auto& packet : packets) {
        if (packet.mode == mode)
            colours << packet.colours[0];
    }
    return colours;
}

QString describe(const QList<Colour>& colours)
{
    QStringList parts;
    for (const Colour& c : colours)
        parts << QStringLiteral("(%1,%2,%3)").arg(c.red).arg(c.green).arg(c.blue);
    return parts.join(QLatin1Char(' '));
}

} // namespace

class SegParamInfoTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests and destroyed with the test object, so the folder outlives the emulators
    // that register in it.
    QTemporaryDir mPorts;
    int mNextPort = 0;

    // A failed start is only logged and the emulator is returned anyway; the caller's check on
    // opening the port is what fails the test. The counter gives each emulator its own name, from
    // segled-1 on.
    std::unique_ptr<SegLedEmulator> startEmulator()
    {
        SegLedEmulator::Options options;
        options.name = QStringLiteral("segled-%1").arg(++mNextPort);
        options.portsDir = mPorts.path();
        auto emulator = std::make_unique<SegLedEmulator>(options);
        if (!emulator->start())
            qWarning("%s", qPrintable(emulator->error()));
        return emulator;
    }

    // Waiting this way keeps the event loop running. The device ticks from a timer on this same
    // thread, so a blocking wait would stop the packets it waits for. More than the requested
    // number may have arrived on return.
    static bool waitForCount(const SegLedEmulator& emulator, int count)
    {
        return QTest::qWaitFor([&] { return emulator.packetCount() >= count; }, kWaitMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mPorts.isValid());
        // Names the folder the emulators register in, and is set before any test opens a port by
        // name.
        qputenv("TREVKA_EMULATED_PORTS", mPorts.path().toLocal8Bit());
    }

    void packetsFlowWithTheScenesValues()
    {
        auto emulator = startEmulator();
        FakeScene scene;
        SegParamInfo device(&scene);
        // Sent before the port opens, so that the first packet already carries these values;
        // otherwise the byte comparison below would meet packets with zeros. No effect is set, so
        // the test also pins the default: static red at full brightness.
        emit scene.updateMonitorData(45, 12);
        QVERIFY(device.openPort(emulator->portName()));
        QCOMPARE(device.com, emulator->portName());
        QVERIFY(device.isPortOpen());

        QVERIFY(waitForCount(*emulator, 21));
        const auto packets = emulator->packets();
        for (const auto& packet : packets)
            QCOMPARE(packet.bytes, QByteArray::fromHex("5AA500FF00002F0E"));
        // One packet a tick, not a burst: twenty ticks of 50 ms take well over half a second.
        const auto span = packets[20].receivedAt - packets[0].receivedAt;
        // The twenty intervals nominally last a second. Half of that leaves room for late packets
        // followed by quicker ones, and still rules out a burst.
        QVERIFY2(span >= std::chrono::milliseconds(500),
                 qPrintable(QString::number(std::chrono::duration_cast<std::chrono::milliseconds>(span).count())));

        // New values from the scene reach every later packet.
        emit scene.updateMonitorData(80, 99);
        // Packets with the old values may still be on the way, so this waits for the newest one.
        // Both values are read from one snapshot and thus from the same packet.
        QVERIFY(QTest::qWaitFor([&] {
            const auto all = emulator->packets();
            return all.back().temperature == 80 && all.back().usage == 99;
        }, kWaitMs));
        QCOMPARE(device.temperature(), 80);
        QCOMPARE(device.usage(), 99);
        QVERIFY2(emulator->violations().isEmpty(), qPrintable(emulator->violations().join('\n')));
    }

    void breathOverTime()
    {
        auto emulator = startEmulator();
        SegParamInfo device(nullptr);
        // Set before the port opens, so no static packet reaches the line; the size comparison
        // below depends on that.
        device.setEffectParam(1, 2, 0xFF0000, 100, 0, 0.0);
        QVERIFY(device.openPort(emulator->portName()));
        QVERIFY(waitForCount(*emulator, 80)); // over two swings
        QList<Colour> cycle;
        for (int level : breathCycle100())
            cycle << Colour{255 * level / 100, 0, 0};
        const auto packets = emulator->packets();
        const QList<Colour> seen = firstColours(packets, 1);
        QCOMPARE(seen.size(), int(packets.size()));
        QVERIFY2(followsCycle(seen, cycle), qPrintable(describe(seen)));
        QVERIFY(emulator->violations().isEmpty());
    }

    void gradientOverTime()
    {
        auto emulator = startEmulator();
        SegParamInfo device(nullptr);
        device.setEffectParam(2, 1, 0, 100, 0, 0.0);
        QVERIFY(device.openPort(emulator->portName()));
        QVERIFY(waitForCount(*emulator, 60));
        const QList<Colour> cycle = gradientCycle();
        // Checks the helper itself: the starting red plus six legs of 32 steps. The 60 packets
        // awaited above are enough to pass the first corner.
        QCOMPARE(cycle.size(), 193);
        const auto packets = emulator->packets();
        const QList<Colour> seen = firstColours(packets, 2);
        QCOMPARE(seen.size(), int(packets.size()));
        QVERIFY2(followsCycle(seen, cycle), qPrintable(describe(seen)));
        QVERIFY(emulator->violations().isEmpty());
    }

    void switchingToRainbowStartsWithTwoPackets()
    {
        auto emulator = startEmulator();
        SegParamInfo device(nullptr);
        QVERIFY(device.openPort(emulator->portName()));
        QVERIFY(waitForCount(*emulator, 3));
        device.setEffectParam(3, 1, 0xFF0000, 100, 0, 0.0);
        // Counts by mode because static packets come first. Filtering them out afterwards puts the
        // first rainbow packet at index 0, whatever number preceded it.
        QVERIFY(QTest::qWaitFor([&] {
            const auto all = emulator->packets();
            return std::count_if(all.begin(), all.end(), [](const auto& p) { return p.mode == 3; }) >= 4;
        }, kWaitMs));
        std::vector<SegLedEmulator::Packet> rainbow;
        for (const auto& packet : emulator->packets()) {
            if (packet.mode == 3)
                rainbow.push_back(packet);
        }
        // The trailing 02 02 are temperature and usage of 0 with bit 1 flipped, as no scene has
        // sent values.
        QCOMPARE(rainbow[0].bytes, QByteArray::fromHex("5AA503FF6000FF4000FF2000FF0000" "0202"));
        QCOMPARE(rainbow[1].bytes, QByteArray::fromHex("5AA503FF6000FF4C00FF2C00FF0C00" "0202"));
        QCOMPARE(rainbow[2].bytes, QByteArray::fromHex("5AA503FF6C00FF5800FF3800FF1800" "0202"));
        for (const auto& packet : rainbow)
            QCOMPARE(packet.bytes.size(), 17);
        QVERIFY(emulator->violations().isEmpty());
    }

    // Load linkage sends nothing: the device keeps what the last packet said.
    void loadLinkageStopsTheFlow()
    {
        auto emulator = startEmulator();
        SegParamInfo device(nullptr);
        // Created before the port opens, so its count and the emulator's start from the same
        // packet and can be compared for equality later.
        QSignalSpy sent(&device, &SegParamInfo::emitSendData);
        QVERIFY(device.openPort(emulator->portName()));
        QVERIFY(waitForCount(*emulator, 3));
        device.setEffectParam(5, 1, 0xFF0000, 100, 0, 0.0);
        // No event loop runs between the mode change and this count, so no tick can slip in
        // between.
        const int atSwitch = sent.count();
        QTest::qWait(600); // a dozen ticks
        QCOMPARE(sent.count(), atSwitch);
        // Everything written before the switch arrives, and nothing after it.
        QVERIFY(QTest::qWaitFor([&] { return emulator->packetCount() >= atSwitch; }, kWaitMs));
        // Equality works both ways: a smaller number would mean a lost packet, a larger one a
        // packet sent after the switch.
        QCOMPARE(emulator->packetCount(), atSwitch);
        for (const auto& packet : emulator->packets())
            QCOMPARE(packet.mode, 0);
        // Back to a sending mode, the flow resumes.
        device.setEffectParam(4, 1, 0, 100, 0, 0.0);
        QVERIFY(waitForCount(*emulator, atSwitch + 3));
        QVERIFY(emulator->violations().isEmpty());
    }

    void twoDevicesKeepTheirOwnEffectAndShareTheValues()
    {
        auto first = startEmulator();
        auto second = startEmulator();
        FakeScene scene;
        SegParamInfo breathing(&scene);
        SegParamInfo walking(&scene);
        breathing.setEffectParam(1, 1, 0x00FF00, 100, 0, 0.0);
        walking.setEffectParam(2, 1, 0, 100, 1, 0.0);
        // A single signal has to reach both devices, while the effects set above stay apart.
        emit scene.updateMonitorData(61, 7);
        QVERIFY(breathing.openPort(first->portName()));
        QVERIFY(walking.openPort(second->portName()));
        QVERIFY(waitForCount(*first, 20));
        QVERIFY(waitForCount(*second, 20));
        for (const auto& packet : first->packets()) {
            QCOMPARE(packet.mode, 1);
            QCOMPARE(packet.temperature, 61);
            QCOMPARE(packet.usage, 7);
        }
        for (const auto& packet : second->packets()) {
            QCOMPARE(packet.mode, 2);
            QCOMPARE(packet.temperature, 61);
            QCOMPARE(packet.usage, 7);
        }
        QVERIFY(followsCycle(firstColours(second->packets(), 2), gradientCycle()));
        QVERIFY(first->violations().isEmpty());
        QVERIFY(second->violations().isEmpty());
    }

    void aPortThatDoesNotOpenChangesNothing()
    {
        SegParamInfo device(nullptr);
        QVERIFY(!device.openPort(QString()));
        QVERIFY(!device.openPort(QStringLiteral("no-such-segled-port")));
        // The name is taken over only when opening succeeds, so after two failures it is still
        // empty.
        QVERIFY(device.com.isEmpty());
        QVERIFY(!device.isPortOpen());
        // Its timer goes on ticking; the packets are dropped.
        QSignalSpy spy(&device, &SegParamInfo::emitSendData);
        QVERIFY(spy.wait(kWaitMs));
    }

    void reopeningTheSamePortKeepsSending()
    {
        auto emulator = startEmulator();
        SegParamInfo device(nullptr);
        QVERIFY(device.openPort(emulator->portName()));
        QVERIFY(waitForCount(*emulator, 2));
        QVERIFY(device.openPort(emulator->portName()));
        // Counted after the second opening, so the three further packets show that the flow goes
        // on. The check for violations would reveal a packet cut in two by the reopening.
        const int before = emulator->packetCount();
        QVERIFY(waitForCount(*emulator, before + 3));
        QVERIFY(emulator->violations().isEmpty());
    }

    void unpluggingWhileSendingIsHarmless()
    {
        auto emulator = startEmulator();
        auto device = std::make_unique<SegParamInfo>(nullptr);
        QVERIFY(device->openPort(emulator->portName()));
        QVERIFY(waitForCount(*emulator, 2));
        // Destroys the emulated device while the port is still open on this side. The spy is
        // created afterwards, so its three signals come from ticks that ran with the other end
        // gone.
        emulator.reset();
        QSignalSpy spy(device.get(), &SegParamInfo::emitSendData);
        QVERIFY(QTest::qWaitFor([&] { return spy.count() >= 3; }, kWaitMs));
        device.reset(); // closes what is left of the port
    }
};

QTEST_GUILESS_MAIN(SegParamInfoTest)
#include "SegParamInfoTest.moc"
