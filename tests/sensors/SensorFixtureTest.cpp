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
#include <QtTest>

namespace {

QString sysroot(const QString& name)
{
    return QString::fromLocal8Bit(qgetenv("TREVKA_SOURCE_DIR")) + QStringLiteral("/tests/data/sysroot/") + name;
}

// The real library and adapter reader on the tree; doubles for the memory query, the
// volume and the disks, which the fixtures do not describe.
SensorPlatform fixturePlatform()
{
    SensorPlatform platform = SensorPlatform::linuxDefaults();
    platform.memory = std::make_unique<FakeMemoryModuleInfo>(QStringLiteral("Kingston KHX3200C16D4/8GX"));
    platform.volume = std::make_unique<FakeMasterVolume>(true, 0.4);
    platform.volumes = []() { return QVector<DiskTotals::Volume>(); };
    return platform;
}

// "-" not found; "=text" a text binding; "sum" the sum code; else "sensor name start|reading label".
QString describe(const SensorBinding& binding, const QVector<SensorReading>& list)
{
    if (binding.readingIndex == SensorBinding::BindingNotFound)
        return QStringLiteral("-");
    if (binding.readingIndex == SensorBinding::BindingTextOnly)
        return QStringLiteral("=") + binding.text;
    if (binding.readingIndex == SensorBinding::BindingSumOfPrevious)
        return QStringLiteral("sum");
    if (binding.readingIndex < 0 || binding.readingIndex >= list.size())
        return QStringLiteral("out of range");
    const SensorReading& r = list.at(binding.readingIndex);
    return r.sensorName + QLatin1Char('|') + r.readingLabel;
}

} // namespace

class SensorFixtureTest : public QObject
{
    Q_OBJECT

private slots:
    void allBindingsOfEachMachine_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<int>("cpuVendor");
        QTest::addColumn<int>("gpuCount");
        QTest::addColumn<bool>("integratedGpu");
        QTest::addColumn<QStringList>("expected");

        const QString cpu = QStringLiteral("CPU [#0]: Intel Core i7-8700K");
        const QString igpu = QStringLiteral("GPU [#0]: Intel Graphics [8086:3e92] (i915)");
        const QString memory = QStringLiteral("System: Memory");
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
        QTest::newRow("intel-nouveau") << "intel-nouveau" << 0 << 1 << false << QStringList{
            i5 + ": DTS|CPU Package", "|Core Average Clock", i5 + "|Total CPU Usage", i5 + ": Enhanced|CPU Package Power",
            "-", "|CPU Average Volt", "=Intel 12th Gen Intel Core i5-12400F", i5 + ": Enhanced|CPU Package",
            "-", "-", "-", "-", "-", "-", nv + "|GPU Power", nv + "|GPU Fan", nv + "|GPU Core Voltage",
            "=NVIDIA Graphics [10de:1c82] (nouveau)",
            memory + "|Physical Memory Load", memory + "|Physical Memory Used", memory + "|Physical Memory Available", "sum",
            "=Kingston KHX3200C16D4/8GX", "-", "-", "-",
            "Network: wlp2s0|Current DL rate", "Network: wlp2s0|Current UP rate", "|Sound Volume", "|Disk Total", "|Disk Used",
            "|Disk Available", "|Disk Load", "-", "-"};

        QTest::newRow("bare-vm") << "bare-vm" << 0 << 0 << false << QStringList{
            "-", "|Core Average Clock", "CPU [#0]: Intel Xeon Processor (Cascadelake)|Total CPU Usage", "-",
            "-", "|CPU Average Volt", "=Intel Xeon Processor (Cascadelake)", "-",
            "-", "-", "-", "-", "-", "-", "-", "-", "-", "=",
            memory + "|Physical Memory Load", memory + "|Physical Memory Used", memory + "|Physical Memory Available", "sum",
            "=Kingston KHX3200C16D4/8GX", "-", "-", "-",
            "Network: eth0|Current DL rate", "Network: eth0|Current UP rate", "|Sound Volume", "|Disk Total", "|Disk Used",
            "|Disk Available", "|Disk Load", "-", "-"};
    }

    void allBindingsOfEachMachine()
    {
        QFETCH(QString, machine);
        QFETCH(int, cpuVendor);
        QFETCH(int, gpuCount);
        QFETCH(bool, integratedGpu);
        QFETCH(QStringList, expected);
        qputenv("SENSORLIB_SYSROOT", QFile::encodeName(sysroot(machine)));
        DispSensorManager manager(fixturePlatform());
        qunsetenv("SENSORLIB_SYSROOT");
        QVERIFY(manager.isInitialised());
        QCOMPARE(manager.cpuVendor(), cpuVendor);
        QCOMPARE(manager.gpuCount(), gpuCount);
        QCOMPARE(manager.hasIntegratedGpu(), integratedGpu);

        const QVector<SensorReading> list = sensorReadingList.snapshot();
        const QVector<SensorBinding> bindings = sensorBindingList.snapshot();
        QCOMPARE(bindings.size(), int(SensorItemKindCount));
        QCOMPARE(expected.size(), int(SensorItemKindCount));
        const QStringList kindNames = SensorItemKinds::names();
        for (int kind = 0; kind < SensorItemKindCount; ++kind) {
            QCOMPARE(bindings[kind].itemKind, kind);
            const QString actual = describe(bindings[kind], list);
            QVERIFY2(actual == expected[kind],
                     qPrintable(QStringLiteral("%1 (%2): %3, expected %4").arg(kind).arg(kindNames[kind], actual, expected[kind])));
        }
    }

    void fixtureValuesAndUnitsAfterARefresh()
    {
        qputenv("SENSORLIB_SYSROOT", QFile::encodeName(sysroot(QStringLiteral("amd-amdgpu"))));
        DispSensorManager manager(fixturePlatform());
        qunsetenv("SENSORLIB_SYSROOT");
        manager.acquire(5);
        const QVector<SensorBinding> b = sensorBindingList.snapshot();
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
        QCOMPARE(reading(DownloadSpeed).unit, QStringLiteral("KB/s"));
        QCOMPARE(reading(SoundVolume).value, 40.0);
        QCOMPARE(reading(DiskTemperature).value, 35.0);
    }

    void buildMachineReadingsArePlausible()
    {
        qunsetenv("SENSORLIB_SYSROOT");
        SensorPlatform platform = SensorPlatform::linuxDefaults();
        platform.memory = std::make_unique<FakeMemoryModuleInfo>();
        platform.volume = std::make_unique<FakeMasterVolume>(false);
        DispSensorManager manager(std::move(platform));
        QVERIFY(manager.isInitialised());
        QSignalSpy spy(&manager, &DispSensorManager::updateDisplayData);
        manager.start();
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
        QVERIFY(used.value > 0.0);
        QVERIFY(available.value >= 0.0);
        QVERIFY(load.value > 0.0 && load.value <= 100.0);

        // Every network interface the library lists has sane totals and rates.
        const QVector<SensorReading> list = sensorReadingList.snapshot();
        for (const SensorReading& r : list) {
            if (r.sensorKind != 16)
                continue;
            QVERIFY2(r.value >= 0.0, qPrintable(r.sensorName + QLatin1Char(' ') + r.readingLabel));
            QVERIFY(r.unit == QLatin1String("MB") || r.unit == QLatin1String("KB/s"));
        }
        manager.stop();
    }
};

QTEST_MAIN(SensorFixtureTest)
#include "SensorFixtureTest.moc"
