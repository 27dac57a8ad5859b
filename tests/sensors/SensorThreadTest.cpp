// Readers copy readings on the GUI thread and on a thread of their own while the sensor
// thread and acquire() refresh them: every copy is a value with its own unit.
#include "DispSensorManager.h"
#include "FakeSensorSetup.h"
#include "SensorBindingList.h"
#include "SensorReadingList.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <thread>

class SensorThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void readersAlwaysSeeAValueWithItsUnit()
    {
        FakeSensorLibrary fake;
        FakeSensorLibrary::Sensor sensor;
        sensor.name = "Network: eth0";
        for (int i = 0; i < 40; ++i)
            sensor.readings.append(fakeReading(8, i, 16, "eth0", 0, QByteArray("Rate ") + QByteArray::number(i), "A", 1.0));
        fake.addSensor(sensor);
        DispSensorManager manager(fakePlatform(&fake));
        const int size = sensorReadingList.size();

        std::atomic<bool> done{false};
        std::atomic<int> mismatches{0};
        std::atomic<int> copies{0};
        auto consistent = [](const SensorReading& r) {
            if (r.sensorKind != 16)
                return true;
            return (r.value == 1.0 && r.unit == QLatin1String("A")) || (r.value == 2.0 && r.unit == QLatin1String("BB"));
        };
        // The library side changes value and unit together, as fast as it can.
        std::thread writer([&]() {
            int round = 0;
            while (!done.load()) {
                const bool odd = (++round & 1) != 0;
                for (int i = 0; i < 40; ++i)
                    fake.setValueAndUnit(0, i, odd ? 2.0 : 1.0, odd ? "BB" : "A");
            }
        });
        std::thread reader([&]() {
            while (!done.load()) {
                const QVector<SensorReading> all = sensorReadingList.snapshot();
                if (all.size() != size)
                    ++mismatches;
                for (const SensorReading& r : all) {
                    if (!consistent(r))
                        ++mismatches;
                }
                for (int i = 0; i < size; ++i) {
                    if (!consistent(sensorReadingList.at(i)))
                        ++mismatches;
                }
                ++copies;
            }
        });

        QSignalSpy spy(&manager, &DispSensorManager::updateDisplayData);
        manager.start();
        // Passes on the GUI thread beside the sensor thread's own.
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 2, 20000);
        for (int i = 0; i < 50; ++i) {
            manager.acquire(3);
            const SensorReading copy = sensorReadingList.at(2 + i % 40);
            QVERIFY(consistent(copy));
            QCOMPARE(sensorBindingList.size(), 35);
        }
        QTRY_VERIFY_WITH_TIMEOUT(copies.load() >= 20, 20000);
        done.store(true);
        writer.join();
        reader.join();
        manager.stop();
        QCOMPARE(mismatches.load(), 0);
        QCOMPARE(sensorReadingList.size(), size);
        QVERIFY(fake.refreshCalls() >= 52);
    }

    void stopCutsTheWaitShortAndIsRepeatable()
    {
        FakeSensorLibrary fake;
        DispSensorManager manager(fakePlatform(&fake));
        QSignalSpy spy(&manager, &DispSensorManager::updateDisplayData);
        manager.start();
        QVERIFY(spy.wait(10000));
        manager.stop();
        QVERIFY(manager.isFinished());
        manager.stop(); // a second stop, and the destructor's, are harmless
    }
};

QTEST_MAIN(SensorThreadTest)
#include "SensorThreadTest.moc"
