// The real configure.dat through the sensor manager: every fixture machine gets all 35
// bindings checked, and on the build machine itself the readings are plausible.
#include "DebugLog.h"
#include "DispSensorManager.h"
#include "FakeGraphicsAdapterInfo.h"
#include "FakeMasterVolume.h"
#include "FakeMemoryModuleInfo.h"
#include "SensorBindingList.h"
#include "SensorItemKind.h"
#include "SensorReadingList.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

namespace {

// An unset variable reads as an empty byte array, so the path would then begin at
// /tests/data/sysroot/. Unlike fixture() in the library tests, there is no fallback to the current
// folder.
QString sysroot(const QString& name)
{
    return QString::fromLocal8Bit(qgetenv("TREVKA_SOURCE_DIR")) + QStringLiteral("/tests/data/sysroot/") + name;
}

// The real library and adapter reader on the tree; doubles for the memory query, the
// volume and the disks, which the fixtures do not describe.
SensorPlatform fixturePlatform()
{
    // The Linux defaults come first and three members are then replaced; whatever is not assigned
    // below stays as it is on a real machine.
    SensorPlatform platform = SensorPlatform::linuxDefaults();
    // The expected lists repeat this text behind "=" as the memory name, so the two have to change
    // together.
    platform.memory = std::make_unique<FakeMemoryModuleInfo>(QStringLiteral("Kingston KHX3200C16D4/8GX"));
    // The level 0.4 comes back as a SoundVolume reading of 40.0 in
    // fixtureValuesAndUnitsAfterARefresh().
    platform.volume = std::make_unique<FakeMasterVolume>(true, 0.4);
    // With no volumes the disk readings are still listed and bound; the expected lists name "|Disk
    // Total" and its neighbours for these machines.
    platform.volumes = []() { return QVector<DiskTotals::Volume>(); };
    return platform;
}

// "-" not found; "=text" a text binding; "sum" the sum code; else "sensor name start|reading label".
QString describe(const SensorBinding& binding, const QVector<SensorReading>& list)
{
    // The special codes are answered before the range check, so that a code lying outside the list
    // is not taken for a bad index.
    if (binding.readingIndex == SensorBinding::BindingNotFound)
        return QStringLiteral("-");
    if (binding.readingIndex == SensorBinding::BindingTextOnly)
        return QStringLiteral("=") + binding.text;
    if (binding.readingIndex == SensorBinding::BindingSumOfPrevious)
        return QStringLiteral("sum");
    // QVector::at() asserts on a bad index. Returning a text instead lets the comparison fail with
    // the kind and the expected binding in its message.
    if (binding.readingIndex < 0 || binding.readingIndex >= list.size())
        return QStringLiteral("out of range");
    // The program's own readings have an empty sensor name, so they come out with a leading bar,
    // as in "|Core Average Clock".
    const SensorReading& r = list.at(binding.readingIndex);
    return r.sensorName + QLatin1Char('|') + r.readingLabel;
}

// The bindings of a machine with neither graphics, board chip, drive nor network: the
// program's own readings, memory and the processor's usage; the rest as given.
QStringList plainMachine(const QString& cpuSensor, const QString& cpuName, const QMap<int, QString>& others)
{
    const QString memory = QStringLiteral("System: Memory");
    QStringList expected;
    // One "-" per kind makes the list full length at once; the assignments below index it by kind
    // and would assert on a shorter one.
    for (int kind = 0; kind < SensorItemKindCount; ++kind)
        expected << QStringLiteral("-");
    expected[CpuFrequency] = QStringLiteral("|Core Average Clock");
    expected[CpuUsage] = cpuSensor + QStringLiteral("|Total CPU Usage");
    expected[CpuVoltage] = QStringLiteral("|CPU Average Volt");
    expected[CpuName] = QStringLiteral("=") + cpuName;
    // A bare "=" is a text binding whose text is empty, which is not the same result as "-".
    expected[GpuName] = QStringLiteral("=");
    expected[MemoryUsage] = memory + QStringLiteral("|Physical Memory Load");
    expected[UsedMemory] = memory + QStringLiteral("|Physical Memory Used");
    expected[UnusedMemory] = memory + QStringLiteral("|Physical Memory Available");
    // The total is bound by a code and not by a list index, so describe() prints "sum" for it.
    expected[TotalMemory] = QStringLiteral("sum");
    expected[MemoryName] = QStringLiteral("=Kingston KHX3200C16D4/8GX");
    // The labels of these readings are the names of their kinds, so the expected text is built
    // from the same table.
    for (int kind : {int(SoundVolume), int(DiskTotal), int(DiskUsed), int(DiskAvailable), int(DiskLoad)})
        expected[kind] = QStringLiteral("|") + SensorItemKinds::names().at(kind);
    // Applied last, so an entry given by the caller replaces the default: {CpuTemperature, ...}
    // overwrites the "-" set above.
    for (auto it = others.begin(); it != others.end(); ++it)
        expected[it.key()] = it.value();
    return expected;
}

// A writable copy of a fixture; its links stay links.
QString copyOfFixture(const QTemporaryDir& into, const QString& name)
{
    const std::filesystem::path target = std::filesystem::path(into.path().toStdString()) / name.toStdString();
    // Without copy_symlinks the copy would follow the links and duplicate what they point to. No
    // overwrite option is given, so the target must not hold these files yet; a fresh temporary
    // folder sees to that. A failure throws.
    std::filesystem::copy(sysroot(name).toStdString(), target,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
    return QString::fromStdString(target.string());
}

} // namespace

// The slots share process state: the SENSORLIB_SYSROOT variable and the global reading and binding
// lists that a manager fills. Each slot therefore settles the variable first, builds its own
// manager, and only then takes snapshots. Qt Test runs a slot once per row of the slot with the
// same name plus "_data", or once if there is none.
class SensorFixtureTest : public QObject
{
    Q_OBJECT

private slots:
    // A row holds the fixture folder, the vendor code (0 in the Intel rows, 1 in the AMD and Hygon
    // rows), the number of graphics cards, the integrated flag and the expected bindings. The
    // bindings are in the notation of describe(), and their position in the list is the item kind.
    void allBindingsOfEachMachine_data()
    {
        // The values streamed into a row must follow the order and types of these columns, and
        // QFETCH looks them up by these names.
        QTest::addColumn<QString>("machine");
        QTest::addColumn<int>("cpuVendor");
        QTest::addColumn<int>("gpuCount");
        QTest::addColumn<bool>("integratedGpu");
        QTest::addColumn<QStringList>("expected");

        const QString cpu = QStringLiteral("CPU [#0]: Intel Core i7-8700K");
        const QString igpu = QStringLiteral("GPU [#0]: Intel Graphics [8086:3e92] (i915)");
        const QString memory = QStringLiteral("System: Memory");
        // Position decides the meaning: the eighth text is the GPU temperature. This graphics chip
        // has none of its own, so the processor's "Enhanced" package temperature is expected
        // there. The seven "-" after the GPU usage are the memory, power, fan and voltage kinds it
        // does not supply.
        QTest::newRow("intel-igpu") << "intel-igpu" << 0 << 1 << true << QStringList{
            cpu + ": DTS|CPU Package", "|Core Average Clock", cpu + "|Total CPU Usage", cpu + ": Enhanced|CPU Package Power",
            "nct6798|CPU Fan", "|CPU Average Volt", "=Intel Core i7-8700K", cpu + ": Enhanced|CPU Package",
            igpu + "|GPU Clock", igpu + "|GPU D3D Usage", "-", "-", "-", "-", "-", "-", "-", "=Intel Graphics [8086:3e92] (i915)",
            memory + "|Physical Memory Load", memory + "|Physical Memory Used", memory + "|Physical Memory Available", "sum",
            "=Kingston KHX3200C16D4/8GX", "nct6798|Chassis Fan 1", "nct6798|AIO Pump", "nct6798|System Fan",
            "Network: enp3s0|Current DL rate", "Network: enp3s0|Current UP rate", "|Sound Volume", "|Disk Total", "|Disk Used",
            "|Disk Available", "|Disk Load", "Drive: Samsung SSD 970 EVO Plus 1TB|Drive Temperature", "-"};

        const QString amd = QStringLiteral("CPU [#0]: AMD Ryzen 7 5800X 8-Core Processor");
        const QString radeon = QStringLiteral("GPU [#0]: AMD Graphics [1002:73bf] (amdgpu)");
        // The board labels its fans "CPU_Opt", "CHA_FAN1" and "W_PUMP+", and they must still land
        // on the CPU fan, chassis fan and pump kinds. It has no system fan, hence the "-" after
        // the pump. Here the GPU temperature comes from the card itself.
        QTest::newRow("amd-amdgpu") << "amd-amdgpu" << 1 << 1 << false << QStringList{
            amd + "|CPU (Tctl/Tdie)", "|Core Average Clock", amd + "|Total CPU Usage", amd + "|CPU Package Power",
            "asus_ec_sensors|CPU_Opt", "|CPU Average Volt", "=AMD Ryzen 7 5800X 8-Core Processor", radeon + "|GPU Temperature",
            radeon + "|GPU Clock", radeon + "|GPU Core Load", radeon + "|GPU Memory Allocated", radeon + "|GPU Memory Available",
            radeon + "|GPU Memory Clock", radeon + "|GPU Memory Usage", radeon + "|GPU Power", radeon + "|GPU Fan",
            radeon + "|GPU Core Voltage", "=AMD Graphics [1002:73bf] (amdgpu)",
            memory + "|Physical Memory Load", memory + "|Physical Memory Used", memory + "|Physical Memory Available", "sum",
            "=Kingston KHX3200C16D4/8GX", "asus_ec_sensors|CHA_FAN1", "asus_ec_sensors|W_PUMP+", "-",
            "Network: eno1|Current DL rate", "Network: eno1|Current UP rate", "|Sound Volume", "|Disk Total", "|Disk Used",
            "|Disk Available", "|Disk Load", "Drive: WDC WD40EFRX-68N|Drive Temperature", "-"};

        const QString i5 = QStringLiteral("CPU [#0]: Intel 12th Gen Intel Core i5-12400F");
        const QString nv = QStringLiteral("GPU [#0]: NVIDIA Graphics [10de:1c82] (nouveau)");
        // This card gives power, fan and voltage but no temperature, so the processor's "Enhanced"
        // package stands in again, although the card is not integrated.
        QTest::newRow("intel-nouveau") << "intel-nouveau" << 0 << 1 << false << QStringList{
            i5 + ": DTS|CPU Package", "|Core Average Clock", i5 + "|Total CPU Usage", i5 + ": Enhanced|CPU Package Power",
            "-", "|CPU Average Volt", "=Intel 12th Gen Intel Core i5-12400F", i5 + ": Enhanced|CPU Package",
            "-", "-", "-", "-", "-", "-", nv + "|GPU Power", nv + "|GPU Fan", nv + "|GPU Core Voltage",
            "=NVIDIA Graphics [10de:1c82] (nouveau)",
            memory + "|Physical Memory Load", memory + "|Physical Memory Used", memory + "|Physical Memory Available", "sum",
            "=Kingston KHX3200C16D4/8GX", "-", "-", "-",
            "Network: wlp2s0|Current DL rate", "Network: wlp2s0|Current UP rate", "|Sound Volume", "|Disk Total", "|Disk Used",
            "|Disk Available", "|Disk Load", "-", "-"};

        // With no chips to read, temperature, power and fans stay unbound, while usage, memory,
        // network and the program's own readings are still expected. The GPU name is an empty text
        // binding.
        QTest::newRow("bare-vm") << "bare-vm" << 0 << 0 << false << QStringList{
            "-", "|Core Average Clock", "CPU [#0]: Intel Xeon Processor (Cascadelake)|Total CPU Usage", "-",
            "-", "|CPU Average Volt", "=Intel Xeon Processor (Cascadelake)", "-",
            "-", "-", "-", "-", "-", "-", "-", "-", "-", "=",
            memory + "|Physical Memory Load", memory + "|Physical Memory Used", memory + "|Physical Memory Available", "sum",
            "=Kingston KHX3200C16D4/8GX", "-", "-", "-",
            "Network: eth0|Current DL rate", "Network: eth0|Current UP rate", "|Sound Volume", "|Disk Total", "|Disk Used",
            "|Disk Available", "|Disk Load", "-", "-"};

        // Every socket's readings apart; the CPU kinds follow the first socket.
        const QString opteron = QStringLiteral("CPU [#0]: AMD Opteron Processor 6380");
        // With several sockets the label carries the socket number, "CPU #0 (Tctl/Tdie)"; the
        // single-socket rows below expect "CPU (Tctl/Tdie)".
        QTest::newRow("amd-opteron-4socket") << "amd-opteron-4socket" << 1 << 0 << false
            << plainMachine(opteron, "AMD Opteron Processor 6380", {{CpuTemperature, opteron + "|CPU #0 (Tctl/Tdie)"}});
        const QString xeon = QStringLiteral("CPU [#0]: Intel Xeon Gold 6230");
        // The GPU temperature is bound to the processor's "Enhanced" package even though the
        // expected card count is 0.
        QTest::newRow("intel-xeon-2socket") << "intel-xeon-2socket" << 0 << 0 << false
            << plainMachine(xeon, "Intel Xeon Gold 6230",
                            {{CpuTemperature, xeon + ": DTS|CPU Package"}, {GpuTemperature, xeon + ": Enhanced|CPU Package"}});
        // The family comes from the chip when cpuinfo names another vendor or is missing.
        const QString hygon = QStringLiteral("CPU [#0]: Hygon C86 3185 8-core Processor (AMD family)");
        // The "(AMD family)" suffix belongs to the sensor name alone; the processor name shown as
        // text goes without it.
        QTest::newRow("hygon-k10temp") << "hygon-k10temp" << 1 << 0 << false
            << plainMachine(hygon, "Hygon C86 3185 8-core Processor", {{CpuTemperature, hygon + "|CPU (Tctl/Tdie)"}});
        const QString unnamed = QStringLiteral("CPU [#0]: AMD Processor");
        // With no model name to use, both the sensor and the name text fall back to "AMD
        // Processor", and the vendor code is still 1.
        QTest::newRow("k10temp-no-cpuinfo") << "k10temp-no-cpuinfo" << 1 << 0 << false
            << plainMachine(unnamed, "AMD Processor", {{CpuTemperature, unnamed + "|CPU (Tctl/Tdie)"}});
        // A graphics chip without a DRM card is a graphics sensor all the same.
        const QString ryzen = QStringLiteral("CPU [#0]: AMD Ryzen 5 5600X 6-Core Processor");
        const QString orphan = QStringLiteral("GPU [#0]: AMD Graphics [1002:73bf] (amdgpu)");
        // The chip counts as one card and gets its name, but clock, memory and voltage stay at the
        // "-" that plainMachine() sets.
        QTest::newRow("amdgpu-no-drm") << "amdgpu-no-drm" << 1 << 1 << false
            << plainMachine(ryzen, "AMD Ryzen 5 5600X 6-Core Processor",
                            {{CpuTemperature, ryzen + "|CPU (Tctl/Tdie)"}, {GpuTemperature, orphan + "|GPU Temperature"},
                             {GpuUsage, orphan + "|GPU Core Load"}, {GpuPower, orphan + "|GPU Power"},
                             {GpuFan, orphan + "|GPU Fan"}, {GpuName, "=AMD Graphics [1002:73bf] (amdgpu)"}});
        // Without a boot card, the card whose temperature reads is the one in use.
        const QString epyc = QStringLiteral("CPU [#0]: AMD EPYC 7302 16-Core Processor");
        const QString readable = QStringLiteral("GPU [#0]: NVIDIA Graphics [10de:1e04] (nouveau)");
        // Both cards are counted, yet temperature, fan and name must all come from the readable
        // one, so that the display does not mix two cards.
        QTest::newRow("two-gpus-no-boot-vga") << "two-gpus-no-boot-vga" << 1 << 2 << false
            << plainMachine(epyc, "AMD EPYC 7302 16-Core Processor",
                            {{GpuTemperature, readable + "|GPU Temperature"}, {GpuFan, readable + "|GPU Fan"},
                             {GpuName, "=NVIDIA Graphics [10de:1e04] (nouveau)"}});
    }

    void allBindingsOfEachMachine()
    {
        QFETCH(QString, machine);
        QFETCH(int, cpuVendor);
        QFETCH(int, gpuCount);
        QFETCH(bool, integratedGpu);
        QFETCH(QStringList, expected);
        // The root has to be set before the manager is built. It is not needed afterwards: the
        // later slots call acquire() with the variable already unset and still read the fixture.
        qputenv("SENSORLIB_SYSROOT", QFile::encodeName(sysroot(machine)));
        // Capture has to run before the constructor does, or messages logged during construction
        // would be missed.
        DebugLog::startCapture();
        DispSensorManager manager(fixturePlatform());
        // The result is kept and checked further down, because a failing QVERIFY returns from the
        // slot at once and would leave the capture running and the variable set for the next row.
        const bool sharedKeyLogged = DebugLog::capturedContains(QStringLiteral("share their sensor and labels"));
        DebugLog::stopCapture();
        qunsetenv("SENSORLIB_SYSROOT");
        QVERIFY(manager.isInitialised());
        QVERIFY(!sharedKeyLogged);
        QCOMPARE(manager.cpuVendor(), cpuVendor);
        QCOMPARE(manager.gpuCount(), gpuCount);
        QCOMPARE(manager.hasIntegratedGpu(), integratedGpu);

        // One snapshot serves both the key check and describe(), so the binding indices are
        // resolved against a list that does not change meanwhile.
        const QVector<SensorReading> list = sensorReadingList.snapshot();
        // A refresh finds each reading by these four: no two may share them.
        QSet<QString> keys;
        for (const SensorReading& r : list) {
            // Both labels go into a single arg() call, which replaces its markers in one pass; a
            // "%" and digit inside a label is therefore not taken for a marker.
            const QString key = QStringLiteral("%1|%2|%3|%4").arg(r.sensorIndex).arg(r.readingType).arg(r.sensorLabel, r.readingLabel);
            QVERIFY2(!keys.contains(key), qPrintable(key));
            keys.insert(key);
        }

        const QVector<SensorBinding> bindings = sensorBindingList.snapshot();
        // The sizes are checked before the loop indexes both lists. This also catches a row
        // written with a text too many or too few, which would shift the kinds after it.
        QCOMPARE(bindings.size(), int(SensorItemKindCount));
        QCOMPARE(expected.size(), int(SensorItemKindCount));
        const QStringList kindNames = SensorItemKinds::names();
        for (int kind = 0; kind < SensorItemKindCount; ++kind) {
            // The binding list is indexed by kind throughout these tests, so an entry's position
            // and its itemKind must agree.
            QCOMPARE(bindings[kind].itemKind, kind);
            const QString actual = describe(bindings[kind], list);
            // QVERIFY2 is used so that the message names the kind: a lost fan would read "4
            // (name): -, expected nct6798|CPU Fan".
            QVERIFY2(actual == expected[kind],
                     qPrintable(QStringLiteral("%1 (%2): %3, expected %4").arg(kind).arg(kindNames[kind], actual, expected[kind])));
        }
    }

    void eachChipInputChangesExactlyItsOwnReadings_data()
    {
        // The inputs are paths below /sys/class/hwmon, and readers[i] belongs to inputs[i], so
        // both lists need the same length.
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QList<int>>("readers"); // how many readings each input feeds
        QTest::newRow("amd-opteron-4socket") << "amd-opteron-4socket"
            << QStringList{"hwmon0/temp1_input", "hwmon1/temp1_input", "hwmon2/temp1_input", "hwmon3/temp1_input"}
            << QList<int>{1, 1, 1, 1};
        // The first package also feeds the "Enhanced" package temperature, as the rules want.
        QTest::newRow("intel-xeon-2socket") << "intel-xeon-2socket"
            << QStringList{"hwmon1/temp1_input", "hwmon1/temp2_input", "hwmon1/temp3_input",
                           "hwmon2/temp1_input", "hwmon2/temp2_input", "hwmon2/temp3_input"}
            << QList<int>{2, 1, 1, 1, 1, 1};
    }

    // One chip file is rewritten at a time with a pass in between, so the differences between two
    // snapshots show which readings that file feeds. A reading attached to the wrong socket shows
    // up as a wrong count.
    void eachChipInputChangesExactlyItsOwnReadings()
    {
        QFETCH(QString, machine);
        QFETCH(QStringList, inputs);
        QFETCH(QList<int>, readers);
        // Declared before the manager and so destroyed after it; the folder is also removed when a
        // check returns early.
        QTemporaryDir dir;
        const QString root = copyOfFixture(dir, machine);
        qputenv("SENSORLIB_SYSROOT", QFile::encodeName(root));
        DispSensorManager manager(fixturePlatform());
        qunsetenv("SENSORLIB_SYSROOT");
        // This pass gives the first "before" snapshot the fixture's own values, so that the first
        // comparison shows just the rewritten file.
        manager.acquire(2);
        for (int i = 0; i < inputs.size(); ++i) {
            const QVector<SensorReading> before = sensorReadingList.snapshot();
            QFile input(root + QStringLiteral("/sys/class/hwmon/") + inputs[i]);
            QVERIFY(input.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The file holds thousandths of a degree, and each input gets its own value: for i = 2
            // it writes 92000 and expects 90.0 + 2 = 92.0 below. A number equal to the old one
            // would not count as a change.
            input.write(QByteArray::number(90000 + i * 1000) + '\n');
            // Closing flushes the buffered text; without it the pass could read the file while it
            // is still empty.
            input.close();
            manager.acquire(2);
            const QVector<SensorReading> after = sensorReadingList.snapshot();
            QStringList changed;
            // Readings are compared by position, which relies on a pass updating values without
            // reordering or resizing the list.
            for (int p = 0; p < after.size(); ++p) {
                if (after[p].value != before[p].value) {
                    QCOMPARE(after[p].value, 90.0 + i);
                    changed << after[p].sensorName + QLatin1Char('|') + after[p].readingLabel;
                }
            }
            // For the first Xeon input, the "DTS" and the "Enhanced" package temperature both
            // change, which matches the 2 in its row. On a mismatch the message lists what did
            // change.
            QVERIFY2(changed.size() == readers[i], qPrintable(inputs[i] + QStringLiteral(": ") + changed.join(QStringLiteral(", "))));
        }
    }

    void fixtureValuesAndUnitsAfterARefresh()
    {
        qputenv("SENSORLIB_SYSROOT", QFile::encodeName(sysroot(QStringLiteral("amd-amdgpu"))));
        DispSensorManager manager(fixturePlatform());
        qunsetenv("SENSORLIB_SYSROOT");
        manager.acquire(5);
        const QVector<SensorBinding> b = sensorBindingList.snapshot();
        // This works for kinds bound to a real reading. CpuName or TotalMemory hold a special code
        // in readingIndex and cannot be looked up this way.
        auto reading = [&b](int kind) { return sensorReadingList.at(b[kind].readingIndex); };
        QCOMPARE(reading(CpuTemperature).value, 61.25);
        QCOMPARE(reading(CpuTemperature).unit, QStringLiteral("\u00B0C"));
        QCOMPARE(reading(CpuFrequency).value, 3750.0); // (3600 + 3700 + 3800 + 3900) / 4 from cpufreq
        QCOMPARE(reading(CpuFrequency).unit, QStringLiteral("MHz"));
        QCOMPARE(reading(GpuFrequency).value, 2100.0);
        QCOMPARE(reading(GpuMemoryAllocated).value, 1536.0);
        QCOMPARE(reading(GpuMemoryAllocated).unit, QStringLiteral("MB"));
        QCOMPARE(reading(GpuPower).value, 38.0);
        QCOMPARE(reading(GpuVoltage).value, 0.856);
        QCOMPARE(reading(GpuVoltage).unit, QStringLiteral("V"));
        // The unit alone is checked: a rate comes from the difference between passes, and the
        // counters in a fixture stand still.
        QCOMPARE(reading(DownloadSpeed).unit, QStringLiteral("KB/s"));
        QCOMPARE(reading(SoundVolume).value, 40.0);
        QCOMPARE(reading(DiskTemperature).value, 35.0);
    }

    // The values of a real machine are not known beforehand, so this slot checks ranges and units
    // instead of exact numbers.
    void buildMachineReadingsArePlausible()
    {
        // A value inherited from the environment would send the library to a fixture tree instead
        // of the running system.
        qunsetenv("SENSORLIB_SYSROOT");
        SensorPlatform platform = SensorPlatform::linuxDefaults();
        // Memory query and volume are doubles here too, but the disk volumes keep their default,
        // unlike in fixturePlatform().
        platform.memory = std::make_unique<FakeMemoryModuleInfo>();
        platform.volume = std::make_unique<FakeMasterVolume>(false);
        DispSensorManager manager(std::move(platform));
        QVERIFY(manager.isInitialised());
        // The spy must be connected before start(), or an early signal would go uncounted.
        QSignalSpy spy(&manager, &DispSensorManager::updateDisplayData);
        manager.start();
        // wait() runs the event loop and returns false after ten seconds without a signal, so a
        // manager that sends none fails here instead of hanging.
        QVERIFY(spy.wait(10000));
        QVERIFY(spy.count() >= 1 || spy.wait(10000));

        const QVector<SensorBinding> b = sensorBindingList.snapshot();
        QCOMPARE(b.size(), int(SensorItemKindCount));
        QVERIFY(b[CpuUsage].readingIndex < sensorReadingList.size());
        const SensorReading usage = sensorReadingList.at(b[CpuUsage].readingIndex);
        QCOMPARE(usage.unit, QStringLiteral("%"));
        QVERIFY(usage.value >= 0.0 && usage.value <= 100.0);
        QVERIFY(!manager.facts().cpuName.isEmpty());

        const SensorReading used = sensorReadingList.at(b[UsedMemory].readingIndex);
        const SensorReading available = sensorReadingList.at(b[UnusedMemory].readingIndex);
        const SensorReading load = sensorReadingList.at(b[MemoryUsage].readingIndex);
        QCOMPARE(used.unit, QStringLiteral("MB"));
        // Memory in use cannot be zero while this test is running, whereas the available amount
        // may be, so the next check admits 0.
        QVERIFY(used.value > 0.0);
        QVERIFY(available.value >= 0.0);
        QVERIFY(load.value > 0.0 && load.value <= 100.0);

        // Every network interface the library lists has sane totals and rates.
        const QVector<SensorReading> list = sensorReadingList.snapshot();
        for (const SensorReading& r : list) {
            // Other sensors are passed over, and a machine without network interfaces goes through
            // the loop with nothing to check.
            if (r.sensorKind != 16)
                continue;
            QVERIFY2(r.value >= 0.0, qPrintable(r.sensorName + QLatin1Char(' ') + r.readingLabel));
            // Totals come in MB and rates in KB/s; either unit is accepted for a network reading.
            QVERIFY(r.unit == QLatin1String("MB") || r.unit == QLatin1String("KB/s"));
        }
        manager.stop();
    }
};

// The generated main() creates the application object that the event loop in spy.wait() needs. The
// class is declared in a source file, so its moc output has to be included below.
QTEST_MAIN(SensorFixtureTest)
#include "SensorFixtureTest.moc"
