// The light effects as packet bytes: the device object is driven tick by tick without a
// port, and every packet it emits is compared with the bytes the device expects.
#include "LedEffectMode.h"
#include "SegEffectEngine.h"
#include "SegParamInfo.h"
#include "SegProtocol.h"

#include <QSignalSpy>
#include <QtTest>

#include <climits>

namespace {

// The field order is part of the contract: the tests fill this aggregate by position and leave the
// tail at its defaults. Setting{1} is breath in full red, switched on, with temperature 45 and
// usage 12, so moving or inserting a field changes the meaning of the rows below.
struct Setting
{
    int type = 0;
    int onoff = 1;
    int color = 0xFF0000;
    int light = 100;
    int temperature = 45;
    int usage = 12;
};

// The packets each of `ticks` steps emits, in order, one list per tick.
QList<QList<QByteArray>> run(SegParamInfo& device, int ticks)
{
    // The spy records synchronously during the call to the device, so a tick's packets are
    // complete as soon as that call returns. No event loop runs here, which keeps the timer from
    // adding ticks of its own.
    QSignalSpy spy(&device, &SegParamInfo::emitSendData);
    QList<QList<QByteArray>> perTick;
    for (int tick = 0; tick < ticks; ++tick) {
        // The count taken before the step separates this tick's packets from earlier ones. A tick
        // that emits nothing still adds an empty list, so the index into the result stays the tick
        // number minus one.
        const int before = spy.count();
        device.runDititalEffect();
        QList<QByteArray> packets;
        for (int i = before; i < spy.count(); ++i)
            packets << spy.at(i).at(0).toByteArray();
        perTick << packets;
    }
    return perTick;
}

// Sets the effect first and the monitor values second, with function and angle at zero. No step
// runs in between, so the next tick sees both. Tests call it again on a live device to switch
// effects.
void apply(SegParamInfo& device, const Setting& s)
{
    device.setEffectParam(s.type, s.onoff, s.color, s.light, 0, 0.0);
    device.setMonitorData(s.temperature, s.usage);
}

// Builds the expected bytes independently of SegProtocol, so that a mistake there does not cancel
// itself out. The last two bytes are the values with bit 1 flipped: 45 becomes 0x2F and 12 becomes
// 0x0E.
QByteArray colourPacket(int type, int r, int g, int b, int temperature = 45, int usage = 12)
{
    QByteArray bytes = QByteArray::fromHex("5AA5");
    // The flip comes before the cut to a byte. 300 is 0x12C, flipped 0x12E, sent as 0x2E; -1 flips
    // to a number ending in 0xFD.
    for (int value : {type, r, g, b, temperature ^ 2, usage ^ 2})
        bytes.append(char(quint8(value & 0xFF)));
    return bytes;
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The breath levels of one swing at brightness 100, as the device shows them.
QList<int> breathLevels100()
{
    // 17 levels down (100 to 4), 16 up (6 to 96) and the final 100 make 34. Below 4 the next step
    // would be -2, so the swing turns and 6 comes next; above 96 it would be 102, so the level is
    // held at 100.
    QList<int> levels;
    for (int level = 100; level >= 4; level -= 6)
        levels << level;
    for (int level = 6; level <= 96; level += 6)
        levels << level;
    levels << 100;
    return levels;
}

} // namespace

// Lets QtTest store a Setting in a data table and fetch it back. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Setting)

class SegEffectEngineTest : public QObject
{
    Q_OBJECT

private slots:
    // Golden packets: effect x tick -> the packets of that tick.
    void goldenPackets_data()
    {
        QTest::addColumn<Setting>("setting");
        QTest::addColumn<int>("tick");      // 1-based
        QTest::addColumn<QList<QByteArray>>("packets");

        Setting red;
        QTest::newRow("static red") << red << 1 << QList<QByteArray>{hex("5AA500FF00002F0E")};
        QTest::newRow("static red, later tick") << red << 5 << QList<QByteArray>{hex("5AA500FF00002F0E")};
        // Channels are scaled by brightness with integer division: 0x12 is 18 and gives 9, 0x34 is
        // 52 and gives 26, 0x56 is 86 and gives 43.
        Setting mixed{0, 1, 0x123456, 50};
        QTest::newRow("static at half light") << mixed << 1 << QList<QByteArray>{colourPacket(0, 9, 26, 43)};
        // The cast is needed because the literal does not fit an int, and brace initialisation
        // refuses the narrowing.
        Setting topByte{0, 1, int(0xAB123456u), 50};
        QTest::newRow("top byte ignored") << topByte << 1 << QList<QByteArray>{colourPacket(0, 9, 26, 43)};
        Setting off{0, 0, 0xFFFFFF, 100};
        QTest::newRow("static off") << off << 1 << QList<QByteArray>{colourPacket(0, 0, 0, 0)};
        Setting values{0, 1, 0xFF0000, 100, 300, -1};
        QTest::newRow("values outside a byte") << values << 1 << QList<QByteArray>{hex("5AA500FF00002EFD")};

        // Level at tick n of the downward leg is 100 - 6 x (n - 1): tick 17 gives 4, and 255 x 4 /
        // 100 is 10. Tick 34 ends the swing at 100 and tick 35 starts the next one at 100, so 94
        // comes back at tick 36.
        Setting breath{1};
        QTest::newRow("breath start") << breath << 1 << QList<QByteArray>{colourPacket(1, 255, 0, 0)};
        QTest::newRow("breath 94") << breath << 2 << QList<QByteArray>{colourPacket(1, 239, 0, 0)};
        QTest::newRow("breath 4") << breath << 17 << QList<QByteArray>{colourPacket(1, 10, 0, 0)};
        QTest::newRow("breath turns at 6") << breath << 18 << QList<QByteArray>{colourPacket(1, 15, 0, 0)};
        QTest::newRow("breath top") << breath << 34 << QList<QByteArray>{colourPacket(1, 255, 0, 0)};
        QTest::newRow("breath restarts") << breath << 36 << QList<QByteArray>{colourPacket(1, 239, 0, 0)};
        Setting breathDark{1, 1, 0xFF0000, 0};
        QTest::newRow("breath at light 0") << breathDark << 3 << QList<QByteArray>{colourPacket(1, 0, 0, 0)};
        // Switched off, an effect still sends its packet each tick, with the colour bytes at zero;
        // the mode and the monitor bytes stay.
        Setting breathOff{1, 0, 0xFFFFFF, 100};
        QTest::newRow("breath off") << breathOff << 4 << QList<QByteArray>{colourPacket(1, 0, 0, 0)};

        // Green rises by 8 a tick from red. After 32 steps it would be 256 and is held at 255,
        // hence yellow at tick 33. Six such legs take 192 steps, so red returns at tick 193 and is
        // sent once more at 194 as the new cycle starts.
        Setting gradient{2};
        QTest::newRow("gradient start") << gradient << 1 << QList<QByteArray>{colourPacket(2, 255, 0, 0)};
        QTest::newRow("gradient step") << gradient << 2 << QList<QByteArray>{colourPacket(2, 255, 8, 0)};
        QTest::newRow("gradient yellow") << gradient << 33 << QList<QByteArray>{colourPacket(2, 255, 255, 0)};
        QTest::newRow("gradient phase 1") << gradient << 34 << QList<QByteArray>{colourPacket(2, 247, 255, 0)};
        QTest::newRow("gradient green") << gradient << 65 << QList<QByteArray>{colourPacket(2, 0, 255, 0)};
        QTest::newRow("gradient back at red") << gradient << 193 << QList<QByteArray>{colourPacket(2, 255, 0, 0)};
        QTest::newRow("gradient restarts") << gradient << 194 << QList<QByteArray>{colourPacket(2, 255, 0, 0)};
        QTest::newRow("gradient again") << gradient << 195 << QList<QByteArray>{colourPacket(2, 255, 8, 0)};
        // The colour is 0 here and the wheel still shows, so the gradient takes its colours from
        // its own position. Scaling truncates: 255 gives 127 and 8 gives 4.
        Setting gradientHalf{2, 1, 0, 50};
        QTest::newRow("gradient scaled") << gradientHalf << 2 << QList<QByteArray>{colourPacket(2, 127, 4, 0)};

        Setting rainbow{3};
        // The first tick sends the starting colours and then one step. In that step slots 2 to 4
        // gain 12 in green (64 to 76, 32 to 44, 0 to 12) while slot 1 stays at 96; from the second
        // tick on slot 1 moves too.
        QTest::newRow("rainbow first tick")
            << rainbow << 1
            << QList<QByteArray>{hex("5AA503FF6000FF4000FF2000FF00002F0E"), hex("5AA503FF6000FF4C00FF2C00FF0C002F0E")};
        QTest::newRow("rainbow second tick")
            << rainbow << 2 << QList<QByteArray>{hex("5AA503FF6C00FF5800FF3800FF18002F0E")};
        Setting rainbowOff{3, 0};
        QTest::newRow("rainbow off")
            << rainbowOff << 2 << QList<QByteArray>{hex("5AA503" "000000000000000000000000" "2F0E")};

        // Pairs of neighbours pin the limits: a new colour begins exactly at 30, 50, 70 and 90.
        // The values -5 and 300 check that the outer bands are open-ended, and that the
        // temperature byte wraps without affecting the chosen colour.
        const struct { int temperature; int r, g, b; } temperatures[] = {
            {-5, 0, 255, 255}, {29, 0, 255, 255}, {30, 0, 255, 0}, {49, 0, 255, 0}, {50, 255, 255, 0},
            {69, 255, 255, 0}, {70, 255, 127, 0}, {89, 255, 127, 0}, {90, 255, 0, 0}, {300, 255, 0, 0}};
        for (const auto& t : temperatures) {
            // The setting's colour is blue, which no band uses, so a row fails if the chosen
            // colour leaks into the packet.
            Setting linkage{4, 1, 0x0000FF, 100, t.temperature, 12};
            QTest::addRow("temperature %d", t.temperature)
                << linkage << 1 << QList<QByteArray>{colourPacket(4, t.r, t.g, t.b, t.temperature)};
        }
        Setting linkageHalf{4, 1, 0, 50, 20, 12};
        QTest::newRow("temperature scaled") << linkageHalf << 1 << QList<QByteArray>{colourPacket(4, 0, 127, 127, 20)};

        // An empty list means the tick ran and sent nothing. Modes 6 and -1 below expect the same
        // silence, so a mode outside the known range must not fall back to another effect.
        Setting load{5};
        QTest::newRow("load linkage") << load << 1 << QList<QByteArray>{};
        QTest::newRow("load linkage later") << load << 40 << QList<QByteArray>{};
        Setting unknown{6};
        QTest::newRow("unknown mode") << unknown << 3 << QList<QByteArray>{};
        Setting negative{-1};
        QTest::newRow("negative mode") << negative << 3 << QList<QByteArray>{};
    }

    void goldenPackets()
    {
        QFETCH(Setting, setting);
        QFETCH(int, tick);
        QFETCH(QList<QByteArray>, packets);
        // A new device for each row keeps effect progress from leaking between rows. The earlier
        // ticks only bring the effect to the wanted position; just the last one is compared.
        SegParamInfo device(nullptr);
        apply(device, setting);
        const auto perTick = run(device, tick);
        QCOMPARE(perTick.last(), packets);
    }

    void breathSwingsDownAndUp()
    {
        SegParamInfo device(nullptr);
        apply(device, Setting{1});
        const QList<int> levels = breathLevels100();
        QCOMPARE(levels.size(), 34);
        // Two full swings, so that a wrong restart shows up as a shift through the whole second
        // half.
        const auto perTick = run(device, 2 * levels.size());
        for (int tick = 0; tick < perTick.size(); ++tick) {
            const int level = levels[tick % levels.size()];
            QCOMPARE(perTick[tick], QList<QByteArray>{colourPacket(1, 255 * level / 100, 0, 0)});
        }
    }

    // Brightness 14 gives a step of 1: 14 down to 0, 1 up to 14, held at 14 as the swing
    // ends, then again from 14.
    void breathAtLowLightStepsByOne()
    {
        // A step of 1 lands exactly on 0, so unlike the swing from 100 this one goes fully dark.
        // The list has 15 levels down, 14 up and the held 14, 30 in all.
        SegParamInfo device(nullptr);
        apply(device, Setting{1, 1, 0x0000FF, 14});
        QList<int> levels;
        for (int level = 14; level >= 0; --level)
            levels << level;
        for (int level = 1; level <= 14; ++level)
            levels << level;
        levels << 14;
        const auto perTick = run(device, 2 * levels.size());
        for (int tick = 0; tick < perTick.size(); ++tick) {
            const int level = levels[tick % levels.size()];
            QCOMPARE(perTick[tick], QList<QByteArray>{colourPacket(1, 0, 0, 255 * level / 100)});
        }
    }

    // Slot 4 needs 132 steps to come round; the step after it has, the rainbow starts over.
    void rainbowRestartsWhenTheLastSlotComesRound()
    {
        SegParamInfo device(nullptr);
        apply(device, Setting{3});
        // The first tick already moves slot 4 once, so after tick n it has made n steps. A leg of
        // the wheel takes 22 steps of 12, and six legs make the 132; index 131 is the last tick
        // before the restart.
        const auto perTick = run(device, 134);
        QCOMPARE(perTick[0].size(), 2);
        for (int tick = 1; tick < 132; ++tick) {
            QCOMPARE(perTick[tick].size(), 1);
            QCOMPARE(perTick[tick][0].size(), 17);
        }
        QCOMPARE(perTick[131][0].mid(12, 3), hex("FF0000")); // slot 4 back at red
        QCOMPARE(perTick[132], perTick[0]);
        QCOMPARE(perTick[133], perTick[1]);
    }

    // The preview mirrors the device and skips a stopped slot: the engine says which run.
    void rainbowReportsRunningSlots()
    {
        SegEffectEngine engine;
        const SegEffectParams params{3, 1, 0, 100};
        auto outputs = engine.step(params, 0);
        QCOMPARE(int(outputs.size()), 2);
        for (const auto& output : outputs)
            QVERIFY((output.slotRunning == std::array<bool, 4>{true, true, true, true}));
        // Runs ticks 2 to 131, leaving the output of tick 131. The step after the loop is tick
        // 132, where slots 1 and 4 have stopped, and the one after that starts over with two
        // outputs.
        for (int tick = 2; tick < 132; ++tick)
            outputs = engine.step(params, 0);
        QVERIFY((outputs[0].slotRunning == std::array<bool, 4>{true, true, true, true}));
        outputs = engine.step(params, 0);
        QVERIFY((outputs[0].slotRunning == std::array<bool, 4>{false, true, true, false}));
        QCOMPARE(int(engine.step(params, 0).size()), 2);
    }

    void changingTheModeRestartsTheNewEffect()
    {
        SegParamInfo device(nullptr);
        apply(device, Setting{1});
        // Five ticks bring the breath down to level 76, so an effect that merely carried on would
        // show a darker red than the one expected below.
        run(device, 5);
        // Static in between, then breath again: the swing starts from the top.
        apply(device, Setting{0});
        run(device, 1);
        apply(device, Setting{1});
        QCOMPARE(run(device, 1).last(), QList<QByteArray>{colourPacket(1, 255, 0, 0)});

        // Gradient straight after breath starts at red.
        apply(device, Setting{2});
        run(device, 3);
        // No tick runs between these two settings. The mode change itself must reset the gradient;
        // if only stepping noticed it, the next packet would carry green 24.
        apply(device, Setting{1});
        apply(device, Setting{2});
        QCOMPARE(run(device, 1).last(), QList<QByteArray>{colourPacket(2, 255, 0, 0)});
    }

    void sameModeAgainDoesNotRestart()
    {
        SegParamInfo device(nullptr);
        apply(device, Setting{3});
        const auto first = run(device, 3);
        apply(device, Setting{3});
        const auto next = run(device, 1);
        QCOMPARE(next.last().size(), 1); // no second start with two packets
        QCOMPARE(next.last()[0].mid(3, 3), hex("FF8400")); // slot 1: 96 + 3 x 12

        // Colour, brightness and on/off take effect at once, without a restart.
        apply(device, Setting{3, 1, 0, 50});
        // The fifth tick puts slot 1 at green 144; at half brightness 255 gives 0x7F and 144 gives
        // 72, or 0x48. The position goes on while the scale changes.
        QCOMPARE(run(device, 1).last()[0].mid(3, 3), hex("7F4800"));
        Q_UNUSED(first);
    }

    void onOffIsOneOrZero()
    {
        SegParamInfo device(nullptr);
        // No monitor data has been set, so both values are 0 and go out as 2 after the bit flip. 2
        // counts as on and -3 as off.
        device.setEffectParam(0, 2, 0x00FF00, 100, 1, 42.5);
        QCOMPARE(device.onoff, 1);
        QCOMPARE(device.function, 1);
        QCOMPARE(device.angle, 42.5);
        QCOMPARE(run(device, 1).last(), QList<QByteArray>{colourPacket(0, 0, 255, 0, 0, 0)});
        device.setEffectParam(0, -3, 0x00FF00, 100, 0, 0.0);
        QCOMPARE(device.onoff, 0);
    }

    // A brightness outside 0..100 (a damaged store, a caller's slip) must neither wrap a
    // channel nor overflow the arithmetic.
    void brightnessOutOfRangeIsHeld_data()
    {
        // Brightness above 100 must act as 100 and below 0 as 0. Multiplying 255 by INT_MAX would
        // overflow an int, so the limit has to be applied before the scaling.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("light");
        QTest::addColumn<QByteArray>("packet");
        QTest::newRow("static 250") << 0 << 250 << colourPacket(0, 255, 0, 0);
        QTest::newRow("static huge") << 0 << INT_MAX << colourPacket(0, 255, 0, 0);
        QTest::newRow("static negative") << 0 << -20 << colourPacket(0, 0, 0, 0);
        QTest::newRow("breath huge") << 1 << INT_MAX << colourPacket(1, 255, 0, 0);
        QTest::newRow("breath negative") << 1 << INT_MIN << colourPacket(1, 0, 0, 0);
        QTest::newRow("gradient huge") << 2 << INT_MAX << colourPacket(2, 255, 0, 0);
        QTest::newRow("temperature huge") << 4 << INT_MAX << colourPacket(4, 0, 255, 0);
    }

    void brightnessOutOfRangeIsHeld()
    {
        QFETCH(int, type);
        QFETCH(int, light);
        QFETCH(QByteArray, packet);
        SegParamInfo device(nullptr);
        apply(device, Setting{type, 1, 0xFF0000, light});
        // 40 ticks cover a whole breath swing of 34 and the first gradient corner at tick 33.
        // Colours are compared for the first tick; the later ones are checked for packet length.
        const auto perTick = run(device, 40);
        QCOMPARE(perTick.first(), QList<QByteArray>{packet});
        for (const auto& tick : perTick) {
            for (const QByteArray& bytes : tick)
                QCOMPARE(bytes.size(), 8);
        }
    }

    void packetsOfTheProtocol()
    {
        QCOMPARE(SegProtocol::colourPacket(0, SegRgb{255, 0, 0}, 45, 12), hex("5AA500FF00002F0E"));
        QCOMPARE(SegProtocol::rainbowPacket(3, {SegRgb{1, 2, 3}, SegRgb{4, 5, 6}, SegRgb{7, 8, 9}, SegRgb{10, 11, 12}},
                                            0, 255),
                 hex("5AA503010203040506070809" "0A0B0C02FD"));
        // The packet builder cuts channels to their low byte instead of limiting them: 256 becomes
        // 00 and -1 becomes FF. Keeping channels in range is therefore up to its callers.
        QCOMPARE(SegProtocol::colourPacket(4, SegRgb{256, -1, 0}, -1, 300), hex("5AA50400FF00FD2E"));
    }
};

QTEST_GUILESS_MAIN(SegEffectEngineTest)
#include "SegEffectEngineTest.moc"
