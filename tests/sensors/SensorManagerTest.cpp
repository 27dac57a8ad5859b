// The sensor manager with a fake library: life cycle, the reading list, the refresh pass,
// watched types and the export.
#include "DebugLog.h"
#include "DispSensorManager.h"
#include "DlSensorLibraryLoader.h"
#include "FakeSensorSetup.h"
#include "SensorBindingList.h"
#include "SensorItemKind.h"
#include "SensorReadingList.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Generous: on a busy machine the event loop and other threads get little time.
constexpr int kWaitMs = 60000;

const QString kCelsius = QStringLiteral("\u00B0C");
const QString kFahrenheit = QStringLiteral("\u00B0F");

// The processor of an AMD machine: a temperature and a clock at reading 0, two more clocks.
FakeSensorLibrary::Sensor amdProcessor()
{
    FakeSensorLibrary::Sensor cpu;
    cpu.name = "CPU [#0]: AMD Ryzen 7 5800X";
    // The clock stands before the temperature although both have reading index 0, so a list that
    // merely kept insertion order would fail listOrderAndTemperatureUnits. The first argument is
    // the reading type, the second the reading index, the last the value.
    cpu.readings = {
        fakeReading(6, 0, 11, "AMD Ryzen 7 5800X", 11, "Core 0 Clock", "MHz", 4000),
        fakeReading(1, 0, 11, "AMD Ryzen 7 5800X", 10, "CPU (Tctl/Tdie)", "C", 25),
        fakeReading(6, 1, 11, "AMD Ryzen 7 5800X", 11, "Core 1 Clock", "MHz", 4200),
        fakeReading(6, 2, 11, "AMD Ryzen 7 5800X", 11, "Core 0 Effective Clock", "MHz", 9999),
        fakeReading(7, 3, 11, "AMD Ryzen 7 5800X", 10, "Total CPU Usage", "%", 12.5),
    };
    return cpu;
}

int positionOf(const QString& readingLabel)
{
    const QVector<SensorReading> list = sensorReadingList.snapshot();
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].readingLabel == readingLabel)
            return i;
    }
    return -1;
}

// The label has to be in the list: for an absent one the -1 of positionOf goes into at() as it is.
// Tests that expect absence call positionOf themselves.
SensorReading readingLabelled(const QString& readingLabel)
{
    return sensorReadingList.at(positionOf(readingLabel));
}

} // namespace

// Drives a whole manager and looks at the results through the global reading and binding lists.
// Building the manager loads and initialises the library and fills the lists; acquire() then runs
// a refresh pass on the calling thread, so only three tests start the worker thread. A fake
// library is declared before its manager, because the manager still closes the library while it is
// being destroyed.
class SensorManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { DebugLog::startCapture(); }
    void cleanup() { DebugLog::stopCapture(); }

    void missingLibraryLeavesManagerUninitialised()
    {
        // The platform is moved into the manager, so the real loader and the bad path have to be
        // put in first. No fake library is needed, as the fake loader is replaced before anything
        // is loaded.
        SensorPlatform platform = fakePlatform(nullptr);
        platform.library = std::make_unique<DlSensorLibraryLoader>();
        platform.libraryPath = QStringLiteral("/nonexistent/configure.dat");
        DispSensorManager manager(std::move(platform));
        QVERIFY(DebugLog::capturedContains(QStringLiteral("load failed")));
        QVERIFY(DebugLog::capturedContains(QStringLiteral("Can't init the sensor manager")));
        QVERIFY(!manager.isInitialised());
        QCOMPARE(sensorReadingList.size(), 0);
        QCOMPARE(sensorBindingList.size(), 0);
        QCOMPARE(manager.displayNames(), (QStringList{QString(), QString(), QString(), QString(), QString(), QString()}));

        QSignalSpy spy(&manager, &DispSensorManager::updateDisplayData);
        manager.start();
        // First wait until the thread has really entered run(): otherwise the silence checked next
        // could just mean that it had not been scheduled yet. The 1500 ms of silence outlast the
        // one-second interval between passes.
        QTRY_VERIFY_WITH_TIMEOUT(DebugLog::capturedContains(QStringLiteral("enter: DispSensorManager::run")), kWaitMs);
        QVERIFY(!spy.wait(1500));
    }

    // Two stages of failure: a missing export stops the manager before the init call, so that
    // count stays 0; a failing init is called once but leaves nothing to close. The counts are
    // read after each block, once the destructor has run.
    void missingOrdinalAndFailedInitNeverClose()
    {
        FakeSensorLibrary fake;
        fake.dropOrdinal(726);
        {
            DispSensorManager manager(fakePlatform(&fake));
            QVERIFY(!manager.isInitialised());
            QVERIFY(DebugLog::capturedContains(QStringLiteral("load failed")));
        }
        QCOMPARE(fake.initCalls(), 0);

        FakeSensorLibrary failing;
        failing.setInitResult(5);
        {
            DispSensorManager manager(fakePlatform(&failing));
            QVERIFY(!manager.isInitialised());
            QVERIFY(DebugLog::captured().contains(QStringLiteral("init failed: 5")));
            QCOMPARE(failing.loadedPath(), QStringLiteral("/fake/configure.dat"));
        }
        QCOMPARE(failing.initCalls(), 1);
        QCOMPARE(failing.closeCalls(), 0);
    }

    // With no sensors the list holds only the program's own entries: two averages in front, then
    // four disk readings and the volume, 2 + 5 = 7. In other tests the library's readings stand
    // between these two groups.
    void libraryWithoutSensorsStillListsTheProgramsReadings()
    {
        FakeSensorLibrary fake;
        DispSensorManager manager(fakePlatform(&fake, 0.5));
        QVERIFY(manager.isInitialised());
        const QVector<SensorReading> list = sensorReadingList.snapshot();
        QStringList labels;
        for (const SensorReading& r : list)
            labels << r.readingLabel;
        QCOMPARE(labels, (QStringList{"Core Average Clock", "CPU Average Volt", "Disk Total", "Disk Used",
                                      "Disk Available", "Disk Load", "Sound Volume"}));
        // The volume is a fraction in the platform and a percentage in the list: 0.5 becomes 50.
        QCOMPARE(list[6].value, 50.0);
        QCOMPARE(list[6].sensorLabel, QStringLiteral("System"));
        QCOMPARE(sensorBindingList.size(), 35);

        QSignalSpy spy(&manager, &DispSensorManager::updateDisplayData);
        manager.start();
        QVERIFY(spy.wait(kWaitMs));
    }

    void listOrderAndTemperatureUnits()
    {
        FakeSensorLibrary fake;
        fake.addSensor(amdProcessor());
        DispSensorManager manager(fakePlatform(&fake));
        const QVector<SensorReading> list = sensorReadingList.snapshot();
        // Two averages, five library readings, five disk and volume entries. The library's block
        // thus begins at position 2.
        QCOMPARE(list.size(), 2 + 5 + 5);
        // Within one reading index the types come in order: the temperature before the clock.
        QCOMPARE(list[2].readingLabel, QStringLiteral("CPU (Tctl/Tdie)"));
        QCOMPARE(list[3].readingLabel, QStringLiteral("Core 0 Clock"));
        QCOMPARE(list[2].sensorName, QStringLiteral("CPU [#0]: AMD Ryzen 7 5800X"));
        QCOMPARE(list[2].sensorIndex, 0);
        // Until the first pass the library's own unit stands.
        QCOMPARE(list[2].unit, QStringLiteral("C"));
        QCOMPARE(manager.cpuVendor(), 1);

        manager.acquire(1); // runs one pass on this thread
        QCOMPARE(readingLabelled("CPU (Tctl/Tdie)").value, 25.0);
        QCOMPARE(readingLabelled("CPU (Tctl/Tdie)").unit, kCelsius);
        manager.setFahrenheit(true);
        manager.acquire(1);
        // 25 * 9 / 5 + 32 = 77. Each pass starts from the library's Celsius value; converting the
        // stored 77 again would give 170.6.
        QCOMPARE(readingLabelled("CPU (Tctl/Tdie)").value, 77.0);
        QCOMPARE(readingLabelled("CPU (Tctl/Tdie)").unit, kFahrenheit);
        manager.acquire(1); // never converted twice
        QCOMPARE(readingLabelled("CPU (Tctl/Tdie)").value, 77.0);
        manager.setFahrenheit(false);
        manager.acquire(1);
        QCOMPARE(readingLabelled("CPU (Tctl/Tdie)").value, 25.0);
        QCOMPARE(readingLabelled("CPU (Tctl/Tdie)").unit, kCelsius);
    }

    void averagesAndTheirEmptyCase()
    {
        FakeSensorLibrary fake;
        fake.addSensor(amdProcessor());
        DispSensorManager manager(fakePlatform(&fake));
        // Until the first pass the average is 0, though the clocks are already listed. QCOMPARE
        // allows doubles a relative tolerance, so against 0.0 only zero passes.
        QCOMPARE(sensorReadingList.at(0).value, 0.0);
        manager.acquire(3);
        // (4000 + 4200) / 2 = 4100. With the effective clock counted it would be 18199 / 3, about
        // 6066. The unit is taken from the clock readings.
        QCOMPARE(sensorReadingList.at(0).value, 4100.0); // the "Effective" clock does not count
        QCOMPARE(sensorReadingList.at(0).unit, QStringLiteral("MHz"));
        // No VID reading: the average is 0, never 0/0, and has no unit to take.
        QCOMPARE(sensorReadingList.at(1).value, 0.0);
        QVERIFY(std::isfinite(sensorReadingList.at(1).value));
        QCOMPARE(sensorReadingList.at(1).unit, QString());
    }

    // Bindings hold positions in the reading list, so a pass may only rewrite entries in place:
    // one added or removed would shift what the bindings point at. A sensor that turns up after
    // construction is therefore left out.
    void refreshMatchesByKeyAndNeverChangesShape()
    {
        FakeSensorLibrary fake;
        fake.addSensor(amdProcessor());
        DispSensorManager manager(fakePlatform(&fake));
        const int size = sensorReadingList.size();
        fake.setValue(0, 3, 55.0);
        FakeSensorLibrary::Sensor late;
        late.name = "GPU [#0]: plugged in later";
        late.readings = {fakeReading(1, 0, 13, "late", 10, "GPU Temperature", "C", 40)};
        fake.addSensor(late);
        manager.acquire(3);
        QCOMPARE(sensorReadingList.size(), size);
        QCOMPARE(readingLabelled("Total CPU Usage").value, 55.0);
        QCOMPARE(positionOf("GPU Temperature"), -1);
    }

    // A pass goes by the labels the library gives now, not by where a reading stood at the
    // last pass: a slot that names another reading updates that one, and a new unit shows.
    void eachPassTakesTheLabelsAndUnitsAsTheyAre()
    {
        FakeSensorLibrary fake;
        FakeSensorLibrary::Sensor cpu;
        cpu.name = "CPU [#0]: two loads";
        cpu.readings = {fakeReading(7, 0, 11, "Cores", 10, "Load A", "%", 10),
                        fakeReading(7, 1, 11, "Cores", 10, "Load B", "%", 20)};
        fake.addSensor(cpu);
        DispSensorManager manager(fakePlatform(&fake));
        manager.acquire(1);
        QCOMPARE(readingLabelled("Load A").value, 10.0);
        QCOMPARE(readingLabelled("Load B").value, 20.0);

        // First of two writes to Load A in this pass: index 0 says 11 pct, then index 1, renamed
        // below, says 99 %. The unit is overwritten together with the value.
        fake.setValueAndUnit(0, 0, 11.0, "pct");
        SensorReadingRecord renamed;
        std::memset(&renamed, 0, sizeof renamed);
        renamed.valid = 1;
        renamed.value = 99.0;
        renamed.sensorKind = 11;
        renamed.readingKind = 10;
        renamed.readingType = 7;
        std::strcpy(renamed.sensorLabel, "Cores");
        std::strcpy(renamed.readingLabel, "Load A");
        std::strcpy(renamed.unit, "%");
        fake.setRawRecord(0, 1, renamed);
        manager.acquire(1);
        // Reading index 1 now names Load A, after index 0 did: its value is the last one.
        QCOMPARE(readingLabelled("Load A").value, 99.0);
        QCOMPARE(readingLabelled("Load A").unit, QStringLiteral("%"));
        // No record names Load B in this pass, so it keeps the 20 of the pass before.
        QCOMPARE(readingLabelled("Load B").value, 20.0);

        // Index 1 goes back to Load B, so index 0 is again the only source of Load A and its unit
        // pct shows; nothing of the last pass's 99 % may linger.
        fake.setValueAndUnit(0, 0, 12.0, "pct");
        std::strcpy(renamed.readingLabel, "Load B");
        renamed.value = 42.0;
        fake.setRawRecord(0, 1, renamed);
        manager.acquire(1);
        QCOMPARE(readingLabelled("Load A").value, 12.0);
        QCOMPARE(readingLabelled("Load A").unit, QStringLiteral("pct"));
        QCOMPARE(readingLabelled("Load B").value, 42.0);
    }

    void readingsSharingAKeyAreLoggedOnceAtStart()
    {
        FakeSensorLibrary fake;
        FakeSensorLibrary::Sensor cpu;
        cpu.name = "CPU [#0]: four sockets";
        // Same sensor and labels, differing only in reading index and value (40 to 43). The first
        // has the key for itself, so the log counts the other 3.
        for (int socket = 0; socket < 4; ++socket)
            cpu.readings.append(fakeReading(1, socket, 11, "Opteron", 10, "CPU (Tctl/Tdie)", "C", 40 + socket));
        fake.addSensor(cpu);
        DispSensorManager manager(fakePlatform(&fake));
        manager.acquire(2);
        manager.acquire(2);
        const QStringList lines = DebugLog::captured().filter(QStringLiteral("share their sensor and labels"));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(QStringLiteral("3 readings")) && lines[0].contains(QStringLiteral("CPU (Tctl/Tdie)")),
                 qPrintable(lines[0]));
    }

    void processorWithoutVendorWordIsNeitherVendor()
    {
        FakeSensorLibrary fake;
        FakeSensorLibrary::Sensor cpu;
        cpu.name = "CPU [#0]: VIA Nano";
        cpu.readings = {fakeReading(1, 0, 11, "VIA Nano", 10, "CPU", "C", 40)};
        fake.addSensor(cpu);
        DispSensorManager manager(fakePlatform(&fake));
        QCOMPARE(manager.cpuVendor(), int(HardwareFacts::VendorUnknown));
        const QVector<SensorBinding> b = sensorBindingList.snapshot();
        QCOMPARE(b[CpuTemperature].readingIndex, positionOf(QStringLiteral("CPU")));   // no "DTS" needed
        QCOMPARE(b[GpuTemperature].readingIndex, int(SensorBinding::BindingNotFound)); // never the processor's
    }

    void nonFiniteValuesReadZero()
    {
        FakeSensorLibrary fake;
        FakeSensorLibrary::Sensor cpu = amdProcessor();
        // Position 4 in the vector is Total CPU Usage, whose reading index is 3. This value is met
        // while the list is built; the infinity below is met by a pass.
        cpu.readings[4].value = std::numeric_limits<double>::quiet_NaN();
        fake.addSensor(cpu);
        DispSensorManager manager(fakePlatform(&fake));
        QCOMPARE(readingLabelled("Total CPU Usage").value, 0.0);
        fake.setValue(0, 0, std::numeric_limits<double>::infinity()); // core 0 clock and the temperature
        manager.acquire(1);
        QCOMPARE(readingLabelled("CPU (Tctl/Tdie)").value, 0.0);
        QCOMPARE(sensorReadingList.at(0).value, 2100.0); // inf clock stored as 0: (0 + 4200) / 2
    }

    void libraryTextsAreBoundedByTheirFields()
    {
        FakeSensorLibrary fake;
        fake.addSensor(amdProcessor());
        fake.setRawName(0, QByteArray(300, 'N'));
        SensorReadingRecord raw;
        // With x in every byte no text field has a terminating zero, so a reader that ran on to
        // the next zero would leave its field. The numeric members are then set again to values
        // that make the record a usable reading.
        std::memset(&raw, 'x', sizeof raw);
        raw.valid = 1;
        raw.value = 1.0;
        raw.sensorKind = 11;
        raw.readingKind = 0;
        raw.readingType = 8;
        fake.setRawRecord(0, 9, raw);
        DispSensorManager manager(fakePlatform(&fake));
        // The record has index 9, so it sorts behind indexes 0 to 3 and ends the library's block.
        // Five entries follow it: of 13 entries it has position 13 - 6 = 7.
        const SensorReading r = sensorReadingList.at(sensorReadingList.size() - 6);
        QCOMPARE(r.readingType, 8);
        QCOMPARE(r.sensorName, QString(256, QLatin1Char('N')));
        QCOMPARE(r.sensorLabel, QString(256, QLatin1Char('x')));
        QCOMPARE(r.readingLabel, QString(128, QLatin1Char('x')));
        QCOMPARE(r.unit, QString(32, QLatin1Char('x')));
        manager.acquire(3); // the same bounded texts find the entry again
        QCOMPARE(sensorReadingList.size(), 2 + 6 + 5);
    }

    void destructionStopsTheThreadPromptlyAndClosesOnce()
    {
        FakeSensorLibrary fake;
        fake.addSensor(amdProcessor());
        // On the heap, so that the destructor can be called and timed by itself. Waiting for a
        // first signal makes sure the thread has got as far as a pass when the delete comes.
        auto* manager = new DispSensorManager(fakePlatform(&fake));
        QSignalSpy spy(manager, &DispSensorManager::updateDisplayData);
        manager->start();
        QVERIFY(spy.wait(kWaitMs));
        QVERIFY(manager->isRunning());
        QElapsedTimer timer;
        timer.start();
        delete manager;
        // The one-second wait is cut short: well under a full interval.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        // The destructor closes the library exactly once and empties the global list, so the next
        // manager does not meet old entries.
        QCOMPARE(fake.closeCalls(), 1);
        QCOMPARE(sensorReadingList.size(), 0);
    }

    void watchedTypes()
    {
        FakeSensorLibrary fake;
        DispSensorManager manager(fakePlatform(&fake));
        QSignalSpy spy(&manager, &DispSensorManager::updateDisplayData);
        // Watched types run from 1 to 6; 0 and 7 are the nearest values outside. Both are refused
        // with a log entry and without a pass, hence no signal.
        manager.acquire(0);
        manager.acquire(7);
        QCOMPARE(DebugLog::captured().count(QStringLiteral("DispSensorManager::acquire: type not exist")), 2);
        QCOMPARE(spy.count(), 0);
        manager.acquire(6);
        QCOMPARE(manager.refCount(6), 1);
        QCOMPARE(spy.count(), 1);
        manager.release(2);
        QVERIFY(DebugLog::captured().contains(QStringLiteral("DispSensorManager::release: something wrong int refCount")));
        QCOMPARE(manager.refCount(2), 0);
        manager.release(6);
        QCOMPARE(manager.refCount(6), 0);

        // Starting at -1 shows that both values are really written, as no range expects -1. Type 9
        // is not a watched type and still gets a range, 0 to 100.
        double min = -1, max = -1;
        const QList<QPair<int, double>> ranges = {{1, 10000}, {4, 10000}, {2, 120}, {5, 120}, {3, 100}, {9, 100}};
        for (const auto& range : ranges) {
            DispSensorManager::defaultRange(range.first, &min, &max);
            QCOMPARE(min, 0.0);
            QCOMPARE(max, range.second);
        }
        QCOMPARE(manager.displayNames(),
                 (QStringList{"CPU Freq", "CPU Temp", "CPU Usage", "GPU Freq", "GPU Temp", "GPU Usage"}));
    }

    void diskTotalsAndVolume()
    {
        {
            // The inner block ends this manager before the second one is built, since both fill
            // the same global lists.
            FakeSensorLibrary fake;
            DispSensorManager manager(fakePlatform(&fake, 0.756, {diskVolume("/dev/sda1", 500, 100), diskVolume("/dev/sdb1", 250, 50)}));
            // 500 + 250 = 750 in all and 100 + 50 = 150 free, which leaves 600 used; 600 / 750 is
            // 80 percent.
            QCOMPARE(readingLabelled("Disk Total").value, 750.0);
            QCOMPARE(readingLabelled("Disk Used").value, 600.0);
            QCOMPARE(readingLabelled("Disk Available").value, 150.0);
            QCOMPARE(readingLabelled("Disk Load").value, 80.0);
            QCOMPARE(readingLabelled("Sound Volume").value, 76.0); // rounded, not truncated
        }
        FakeSensorLibrary none;
        DispSensorManager empty(fakePlatform(&none));
        QCOMPARE(readingLabelled("Disk Total").value, 0.0);
        QCOMPARE(readingLabelled("Disk Load").value, 0.0); // no disk: 0, not a division by zero
    }

    void exportWritesTheTextFormat()
    {
        FakeSensorLibrary fake;
        FakeSensorLibrary::Sensor cpu;
        cpu.name = "CPU [#0]: Intel Core i7-8700K: DTS";
        // The literal is split after the second escape because a hex escape takes in every hex
        // digit that follows, and C is one.
        cpu.readings = {fakeReading(1, 0, 11, "Intel Core i7-8700K", 10, "CPU Package", "\xC2\xB0" "C", 45.5),
                        fakeReading(8, 1, 16, "eth0", 0, "Total DL", "MB", 1234567)};
        fake.addSensor(cpu);
        DispSensorManager manager(fakePlatform(&fake, 0.3, {diskVolume("/dev/nvme0n1p2", 931, 400)}));
        manager.acquire(2);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("info.txt"));
        QVERIFY(manager.exportSensorInfoTo(path));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // TREVKA_SOURCE_DIR has to name the source tree; when it is unset the path starts at
        // /tests and the open fails. Neither file is opened in text mode, so line ends count in
        // the comparison.
        QFile golden(QString::fromLocal8Bit(qgetenv("TREVKA_SOURCE_DIR")) + QStringLiteral("/tests/sensors/golden/export.txt"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), golden.readAll());
    }

    void exportAsksForAFileAndReportsFailure()
    {
        FakeSensorLibrary fake;
        DispSensorManager manager(fakePlatform(&fake));
        QVERIFY(!manager.exportSensorInfo()); // no dialog handed in
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        QStringList asked;
        manager.setSaveFileChooser([&](const QString& caption, const QString& proposed, const QString& filter) {
            asked << caption << proposed << filter;
            return QString();
        });
        QVERIFY(!manager.exportSensorInfo()); // cancelled
        QVERIFY(!QFile::exists(path));
        QCOMPARE(asked.value(0), QStringLiteral("Save"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\./SensorInfo_\\d{12}$")).match(asked.value(1)).hasMatch());
        QCOMPARE(asked.value(2), QStringLiteral("info(*.txt)"));

        // An existing file has to be replaced: with appending, the contents would still start with
        // the old text.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
        old.close();
        manager.setSaveFileChooser([&](const QString&, const QString&, const QString&) { return path; });
        QVERIFY(manager.exportSensorInfo());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QVERIFY(old.readAll().startsWith("name:    \ntype:    128\n"));
        old.close();

        const QString missing = dir.filePath(QStringLiteral("no/such/folder/out.txt"));
        QVERIFY(!manager.exportSensorInfoTo(missing));
        QVERIFY(DebugLog::capturedContains(QStringLiteral("DispSensorManager::exportSensorInfo: cannot write")));
    }

    void uninitialisedManagerExportsAnEmptyFile()
    {
        FakeSensorLibrary fake;
        fake.setInitResult(1);
        DispSensorManager manager(fakePlatform(&fake));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty.txt"));
        // The reading list is empty after a failed init, so the export succeeds with nothing to
        // write, without even the disk and volume entries.
        QVERIFY(manager.exportSensorInfoTo(path));
        QCOMPARE(QFileInfo(path).size(), 0);
    }
};

// Makes the main function, with an application object for the event loop that the waits need.
QTEST_MAIN(SensorManagerTest)
#include "SensorManagerTest.moc"
