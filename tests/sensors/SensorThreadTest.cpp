// Readers copy readings on the GUI thread and on a thread of their own while the sensor
// thread and acquire() refresh them: every copy is a value with its own unit.
#include "DispSensorManager.h"
#include "FakeSensorSetup.h"
#include "HardwareFacts.h"
#include "SensorBindingList.h"
#include "SensorReadingList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Counts updateDisplayData emissions from whichever thread emits them.
class PassCounter
{
public:
    // The direct connection runs the lambda on the emitting thread, hence the lock around the
    // count. The lambda holds a pointer to this object, so the counter must live as long as the
    // manager can emit.
    explicit PassCounter(DispSensorManager* manager)
    {
        QObject::connect(manager, &DispSensorManager::updateDisplayData, manager, [this]() {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_passes;
            m_changed.notify_all();
        }, Qt::DirectConnection);
    }
    // The count is never reset: passes counts from construction, and a number already reached
    // returns true at once. The result is false if the timeout runs out first.
    bool waitFor(int passes, std::chrono::seconds timeout)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&]() { return m_passes >= passes; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_passes = 0;
};

// A torn copy shows as a mixed pair such as 1.0 with "BB". Exact comparison works because 1.0 and
// 2.0 have exact double forms. Readings of other kinds pass unchecked.
bool consistent(const SensorReading& r)
{
    if (r.sensorKind != 16)
        return true;
    return (r.value == 1.0 && r.unit == QLatin1String("A")) || (r.value == 2.0 && r.unit == QLatin1String("BB"));
}

} // namespace

TEST(SensorThreads, ReadersAlwaysSeeAValueWithItsUnit)
{
    // Declared before the manager, which works through a pointer to it, so it is destroyed after
    // the manager.
    FakeSensorLibrary fake;
    FakeSensorLibrary::Sensor sensor;
    sensor.name = "Network: eth0";
    // All 40 rows start as 1.0 with "A", one of the two pairs consistent() accepts, so copies
    // taken before the first write pass too.
    for (int i = 0; i < 40; ++i)
        sensor.readings.append(fakeReading(8, i, 16, "eth0", 0, QByteArray("Rate ") + QByteArray::number(i), "A", 1.0));
    fake.addSensor(sensor);
    DispSensorManager manager(fakePlatform(&fake));
    PassCounter passes(&manager);
    // Baseline taken before any thread starts; passes must refresh rows without adding or dropping
    // any.
    const int size = sensorReadingList.size();

    std::atomic<bool> done{false};
    std::atomic<int> mismatches{0};
    std::atomic<int> copies{0};
    // The library side changes value and unit together, as fast as it can.
    std::thread writer([&]() {
        int round = 0;
        while (!done.load()) {
            // Round 1 is odd and writes 2.0 with "BB", so the first write already changes every
            // row; round 2 goes back to 1.0 with "A".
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
            // The second way to read, one row at a time. Rows may come from different passes here,
            // so only the pair within each row is checked.
            for (int i = 0; i < size; ++i) {
                if (!consistent(sensorReadingList.at(i)))
                    ++mismatches;
            }
            ++copies;
        }
    });

    manager.start();
    // EXPECT lets the test go on to the joins below. An early return would destroy running
    // std::thread objects, which ends the process.
    EXPECT_TRUE(passes.waitFor(2, std::chrono::seconds(20)));
    // Passes on this thread beside the sensor thread's own.
    for (int i = 0; i < 50; ++i) {
        manager.acquire(3);
        // Walks rows 2 to 41: i = 0 and i = 40 both read row 2, i = 39 reads row 41.
        EXPECT_TRUE(consistent(sensorReadingList.at(2 + i % 40)));
        EXPECT_EQ(sensorBindingList.size(), 35);
    }
    // Two awaited passes and the fifty above make 52, so 53 needs at least one more from the
    // sensor thread.
    EXPECT_TRUE(passes.waitFor(53, std::chrono::seconds(20)));
    // Both loops end only on this flag, so it must be set before the joins.
    done.store(true);
    writer.join();
    reader.join();
    manager.stop();
    // Without one full round of copies, zero mismatches would prove nothing.
    EXPECT_GT(copies.load(), 0);
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_EQ(sensorReadingList.size(), size);
    EXPECT_GE(fake.refreshCalls(), 52);
}

TEST(SensorThreads, StopCutsTheWaitShortAndIsRepeatable)
{
    FakeSensorLibrary fake;
    DispSensorManager manager(fakePlatform(&fake));
    PassCounter passes(&manager);
    manager.start();
    ASSERT_TRUE(passes.waitFor(1, std::chrono::seconds(10)));
    manager.stop();
    // Checked straight after stop(), which therefore may return only once the thread has ended.
    EXPECT_TRUE(manager.isFinished());
    manager.stop(); // a second stop, and the destructor's, are harmless
}

// The real configure.dat on the four-socket tree: the sensor thread and passes on this
// thread read the chips while another thread rewrites their files; in the end every
// socket's reading holds its own file's last value.
TEST(SensorThreads, RealLibraryFollowsEverySocketWhileFilesChange)
{
    namespace fs = std::filesystem;
    const char* source = std::getenv("TREVKA_SOURCE_DIR");
    const char* tmp = std::getenv("TMPDIR");
    // The process id keeps test processes running side by side apart. The tree is copied because
    // the test rewrites its files.
    const fs::path root = fs::path(tmp ? tmp : "/tmp") / ("four-sockets-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::copy(fs::path(source ? source : ".") / "tests/data/sysroot/amd-opteron-4socket", root,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    // Truncation empties the file before the number goes in, so a pass can meet an empty file. No
    // value is checked while the writer runs.
    auto writeSocket = [&root](int socket, int milliDegrees) {
        std::ofstream(root / ("sys/class/hwmon/hwmon" + std::to_string(socket) + "/temp1_input"), std::ios::trunc)
            << milliDegrees << '\n';
    };

    // Set before the platform is built and removed once the manager stands, so later tests in this
    // process do not see the copied tree.
    qputenv("SENSORLIB_SYSROOT", QByteArray::fromStdString(root.string()));
    SensorPlatform platform = SensorPlatform::linuxDefaults();
    platform.memory = std::make_unique<FakeMemoryModuleInfo>();
    platform.volume = std::make_unique<FakeMasterVolume>(false);
    platform.volumes = []() { return QVector<DiskTotals::Volume>(); };
    DispSensorManager manager(std::move(platform));
    qunsetenv("SENSORLIB_SYSROOT");
    ASSERT_TRUE(manager.isInitialised());
    ASSERT_EQ(manager.cpuVendor(), HardwareFacts::VendorAmd);
    PassCounter passes(&manager);

    std::atomic<bool> done{false};
    std::thread writer([&]() {
        for (int round = 0; !done.load(); ++round) {
            for (int socket = 0; socket < 4; ++socket)
                writeSocket(socket, 30000 + (round % 50) * 1000 + socket);
        }
    });
    manager.start();
    EXPECT_TRUE(passes.waitFor(2, std::chrono::seconds(20)));
    for (int i = 0; i < 20; ++i)
        manager.acquire(2);
    done.store(true);
    writer.join();
    manager.stop();

    // The writer is joined and the sensor thread stopped, so the single pass below reads settled
    // files. Socket 3 gets 73000, which must read as 73.0.
    for (int socket = 0; socket < 4; ++socket)
        writeSocket(socket, 70000 + socket * 1000);
    manager.acquire(2);
    for (int socket = 0; socket < 4; ++socket) {
        const QString label = QStringLiteral("CPU #%1 (Tctl/Tdie)").arg(socket);
        // Counting the matches catches a missing or doubled label, which the value check alone
        // would let through.
        int found = 0;
        for (const SensorReading& r : sensorReadingList.snapshot()) {
            if (r.readingLabel == label) {
                EXPECT_EQ(r.value, 70.0 + socket) << label.toStdString();
                ++found;
            }
        }
        EXPECT_EQ(found, 1) << label.toStdString();
    }
    fs::remove_all(root);
}
