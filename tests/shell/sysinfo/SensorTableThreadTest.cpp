// The sensor thread refreshes once a second while the table window and the tiles show
// what it publishes: the GUI thread reads every pass from a snapshot, each value with its
// own unit, while the library's values and units keep changing.
#include "FakeSensorSetup.h"

#include "AppPaths.h"
#include "DispAllSensorInfo.h"
#include "DispSensorManager.h"
#include "DispSystemInfoView.h"
#include "SensorReadingList.h"

#include <QLabel>
#include <QTableWidget>
#include <QtTest>

#include <atomic>
#include <thread>

class SensorTableThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppPaths::init(); }

    void tilesAndTableFollowTheSensorThread()
    {
        FakeSensorLibrary fake;
        FakeSensorLibrary::Sensor cpu;
        cpu.name = "CPU [#0]: Intel Core i7-8700K";
        cpu.readings.append(fakeReading(7, 0, 11, "Intel Core i7-8700K", 10, "Total CPU Usage", "A", 1.0));
        for (int i = 1; i < 40; ++i)
            cpu.readings.append(fakeReading(8, i, 11, "Intel Core i7-8700K", 0, QByteArray("Rate ") + QByteArray::number(i), "A", 1.0));
        fake.addSensor(cpu);
        DispSensorManager manager(fakePlatform(&fake));
        QVERIFY(manager.isInitialised());

        DispSystemInfoView view(&manager);
        view.show();
        DispAllSensorInfo* table = view.sensorTable();
        table->show();
        std::atomic<int> passes{0};
        // Counted on the GUI thread, after the view and the table took the pass.
        connect(&manager, &DispSensorManager::updateDisplayData, &view, [&passes]() { ++passes; });

        std::atomic<bool> done{false};
        std::thread writer([&]() {
            int round = 0;
            while (!done.load()) {
                const bool odd = (++round & 1) != 0;
                for (int i = 0; i < 40; ++i)
                    fake.setValueAndUnit(0, i, odd ? 2.0 : 1.0, odd ? "BB" : "A");
                std::this_thread::yield();
            }
        });
        manager.start();
        QTRY_VERIFY_WITH_TIMEOUT(passes.load() >= 3, 30000);
        done = true;
        writer.join();
        manager.stop();

        const int first = 2; // after the program's two averages
        QCOMPARE(view.tilePosition(3), first);
        const QString tile = view.tileValue(3)->text();
        QVERIFY2(tile == QLatin1String("1") || tile == QLatin1String("2"), qPrintable(tile));
        for (int row = first; row < table->table()->rowCount() - 5; ++row) {
            const QString cell = table->table()->item(row, 1)->text();
            QVERIFY2(cell == QLatin1String("1A") || cell == QLatin1String("2BB"), qPrintable(cell));
        }
    }
};

QTEST_MAIN(SensorTableThreadTest)
#include "SensorTableThreadTest.moc"
