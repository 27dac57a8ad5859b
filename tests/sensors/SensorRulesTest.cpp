// The rules behind the device facts and the bindings, the disk totals, and the platform
// layers for the adapter name, the memory module names and the volume.
#include "AlsaMasterVolume.h"
#include "DebugLog.h"
#include "DiskTotals.h"
#include "DrmGraphicsAdapterInfo.h"
#include "FakeMasterVolume.h"
#include "HardwareIdentifier.h"
#include "SensorClassifier.h"
#include "SensorItemKind.h"
#include "SystemVolume.h"
#include "UdevMemoryModuleInfo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

SensorReading reading(int type, int sensorKind, int readingKind, const QString& sensorName,
                      const QString& readingLabel, const QString& sensorLabel = QString(), double value = 1.0)
{
    SensorReading r;
    r.readingType = type;
    r.sensorKind = sensorKind;
    r.readingKind = readingKind;
    r.sensorName = sensorName;
    r.readingLabel = readingLabel;
    r.sensorLabel = sensorLabel;
    r.value = value;
    return r;
}

// Classifies the whole list anew on each call, so a test may change the facts between calls.
// at(kind) finds the right binding because each one stands at the position of its item kind. The
// result is a position in the list or a marker such as BindingNotFound.
int bound(const QVector<SensorReading>& list, const HardwareFacts& facts, int kind)
{
    return SensorClassifier::classify(list, facts).at(kind).readingIndex;
}

// Creates the missing folders and replaces any earlier contents. The file is closed when the
// function returns, which a script needs before it can be run. A failed QVERIFY leaves only this
// helper; the calling test goes on, already marked as failed.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Tests the rules on hand-made readings, volumes and mount tables, with no manager and no worker
// thread. The platform layers get a fake, a directory tree, a script put first on PATH or a
// configuration file; the one check of the machine's own mixer asks only for the range 0 to 100.
class SensorRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void vendorIsDecidedByTheFirstProcessorName()
    {
        int vendor = -1;
        const QStringList names = {"Memory", "CPU [#0]: AMD Ryzen", "CPU [#1]: Intel Core"};
        bool decided = false;
        // Memory decides nothing, the first CPU name sets 1 for AMD and ends the search, and the
        // Intel processor behind it no longer counts. The guard is the caller's part: decideVendor
        // only says whether the name settled the matter.
        for (const QString& name : names) {
            if (!decided)
                decided = HardwareIdentifier::decideVendor(name, &vendor);
        }
        QCOMPARE(vendor, 1);
        vendor = 7;
        QVERIFY(HardwareIdentifier::decideVendor(QStringLiteral("CPU [#0]: VIA Nano"), &vendor));
        QCOMPARE(vendor, 7); // the search ends without setting the vendor
    }

    void intelWithoutDtsKeepsEveryLaterKindInPlace()
    {
        HardwareFacts intel;
        intel.cpuVendor = HardwareFacts::VendorIntel;
        const QVector<SensorReading> list = {
            reading(1, 11, 10, "CPU [#0]: Intel: Enhanced", "CPU Package"),
            reading(8, 10, 32, "System: Memory", "Physical Memory Used"),
            reading(8, 10, 32, "System: Memory", "Physical Memory Available"),
        };
        const QVector<SensorBinding> b = SensorClassifier::classify(list, intel);
        QCOMPARE(b.size(), 35);
        // For Intel the processor temperature needs a sensor with DTS in its name; this one is
        // Enhanced. The kind then keeps its entry, marked as not found, instead of being dropped,
        // which would shift every later kind by one.
        QCOMPARE(b[CpuTemperature].readingIndex, SensorBinding::BindingNotFound);
        QCOMPARE(b[UsedMemory].readingIndex, 1);
        QCOMPARE(b[UnusedMemory].readingIndex, 2);
        QCOMPARE(b[TotalMemory].readingIndex, SensorBinding::BindingSumOfPrevious);
        for (int kind = 0; kind < b.size(); ++kind)
            QCOMPARE(b[kind].itemKind, kind);

        HardwareFacts amd;
        amd.cpuVendor = HardwareFacts::VendorAmd;
        QCOMPARE(bound(list, amd, CpuTemperature), 0); // any name will do on AMD
    }

    void textTestsAreExactAboutPlacement()
    {
        HardwareFacts facts;
        facts.gpuSensorName = QStringLiteral("GPU [#0]: AMD");
        const QVector<SensorReading> list = {
            reading(7, 11, 10, "CPU [#0]: Intel", "Core Total CPU Usage"),
            reading(7, 11, 10, "CPU [#0]: Intel", "Total CPU Usage (avg)"),
            reading(7, 13, 101, "GPU [#0]: AMD", "GPU D3D Usage"),
            reading(7, 13, 101, "GPU [#0]: AMD", "GPU Core Load"),
            reading(7, 13, 101, "GPU [#1]: AMD", "GPU Core Load"),
        };
        QCOMPARE(bound(list, facts, CpuUsage), 1);  // begins with, not contains
        QCOMPARE(bound(list, facts, GpuUsage), 3);  // Core Load anywhere beats an earlier D3D Usage
        QCOMPARE(bound(list, facts, GpuFrequency), SensorBinding::BindingNotFound);
        facts.gpuSensorName = QStringLiteral("Radeon [#0]");
        QCOMPARE(bound(list, facts, GpuFrequency), SensorBinding::BindingNotFound); // the name lacks "GPU"
    }

    void noGraphicsSensorFindsNoGraphicsKind()
    {
        HardwareFacts facts;
        // The label says GPU Clock, but the sensor is a processor's (kind 11, where the graphics
        // sensors in these tests have 13), so it counts as no device.
        const QVector<SensorReading> list = {reading(6, 11, 101, "CPU [#0]: Intel: Enhanced", "GPU Clock")};
        HardwareIdentifier::detectDevices(list, QString(), &facts);
        QCOMPARE(facts.gpuCount, 0);
        QVERIFY(facts.gpuSensorName.isEmpty());
        // The empty sensor name must not work as a wildcard: every text contains the empty string,
        // so a plain contains test would bind this reading. The loop relies on the graphics kinds
        // being consecutive, from GpuFrequency to GpuVoltage.
        const QVector<SensorBinding> b = SensorClassifier::classify(list, facts);
        for (int kind = GpuFrequency; kind <= GpuVoltage; ++kind)
            QCOMPARE(b[kind].readingIndex, SensorBinding::BindingNotFound);
        QVERIFY(HardwareIdentifier::integratedGpu(HardwareFacts::VendorIntel, list));
        QVERIFY(!HardwareIdentifier::integratedGpu(HardwareFacts::VendorAmd, list));
    }

    void gpuTemperatureFollowsVendorAndCount()
    {
        const QVector<SensorReading> list = {
            reading(1, 11, 10, "CPU [#0]: Intel: DTS", "Core 0"),
            reading(1, 11, 10, "CPU [#0]: Intel: Enhanced", "CPU Package"),
            reading(1, 13, 10, "GPU [#0]: Intel Graphics", "GPU Temperature", "Intel Graphics"),
            reading(1, 13, 101, "GPU [#1]: AMD Graphics", "GPU Temperature", "AMD Graphics"),
            reading(1, 13, 10, "GPU [#2]: NVIDIA Graphics", "GPU Temperature", "NVIDIA Graphics"),
        };
        HardwareFacts facts;
        facts.cpuVendor = HardwareFacts::VendorIntel;
        // The vendor word of the adapter name picks among the three graphics sensors, so NVIDIA
        // leads to GPU [#2] although two others come first; its temperature is reading 4.
        HardwareIdentifier::detectDevices(list, QStringLiteral("NVIDIA Graphics [10de:1c82]"), &facts);
        QCOMPARE(facts.gpuCount, 3);
        QCOMPARE(facts.gpuSensorName, QStringLiteral("GPU [#2]: NVIDIA Graphics"));
        QCOMPARE(bound(list, facts, GpuTemperature), 4);
        // Only the count changes, and the result moves from the graphics sensor to the
        // processor's: reading 1, as reading 0 belongs to the DTS sensor and is labelled Core 0.
        facts.gpuCount = 1;
        QCOMPARE(bound(list, facts, GpuTemperature), 1); // Intel, one GPU: the non-DTS package
        facts.cpuVendor = HardwareFacts::VendorAmd;
        facts.gpuSensorName = QStringLiteral("GPU [#1]: AMD Graphics");
        QCOMPARE(bound(list, facts, GpuTemperature), 3);
        facts.cpuVendor = 5;
        QCOMPARE(bound(list, facts, GpuTemperature), SensorBinding::BindingNotFound);

        // A basic adapter gives no vendor word: the first graphics sensor is taken.
        HardwareIdentifier::detectDevices(list, QString(), &facts);
        QCOMPARE(facts.gpuSensorName, QStringLiteral("GPU [#0]: Intel Graphics"));
        QCOMPARE(facts.gpuName, QStringLiteral("Intel Graphics"));
    }

    void networkAndDriveFacts()
    {
        const QVector<SensorReading> list = {
            reading(8, 16, 0, "Network: eth0", "Total DL", "eth0", 0.0),
            reading(8, 16, 0, "Network: wlan0", "Total DL", "wlan0", 12.0),
            reading(8, 16, 0, "Network: wlan0", "Current DL rate", "wlan0", 3.0),
            reading(1, 15, 0, "Drive: A", "Drive Temperature"),
            reading(1, 15, 0, "Drive: A", "Drive Temperature 2"),
            reading(1, 15, 0, "Drive: B", "Drive Temperature"),
        };
        HardwareFacts facts;
        // eth0 comes first but has downloaded 0.0, so the adapter chosen is wlan0 with its 12. The
        // speed is then bound to that adapter's current rate, reading 2, not to its total, reading
        // 1.
        facts.networkAdapter = HardwareIdentifier::networkAdapterName(list);
        QCOMPARE(facts.networkAdapter, QStringLiteral("Network: wlan0"));
        QCOMPARE(bound(list, facts, DownloadSpeed), 2);
        // One name for each drive temperature reading, so drive A with two of them appears twice.
        // The disk temperature goes to the first reading of the first name; with only Drive B
        // given it moves from 3 to 5.
        facts.driveSensorNames = HardwareIdentifier::driveSensorNames(list);
        QCOMPARE(facts.driveSensorNames, (QStringList{"Drive: A", "Drive: A", "Drive: B"}));
        QCOMPARE(bound(list, facts, DiskTemperature), 3);
        facts.driveSensorNames = QStringList{QStringLiteral("Drive: B")};
        QCOMPARE(bound(list, facts, DiskTemperature), 5);
    }

    void diskTotals()
    {
        // An ext4 volume that counts towards the totals. The exclusions below each depart from it
        // in one respect, so the amount by which a total is off points at the rule that failed.
        auto volume = [](const char* device, qint64 total, qint64 free) {
            DiskTotals::Volume v;
            v.device = device;
            v.fileSystemType = "ext4";
            v.valid = v.ready = true;
            v.bytesTotal = total;
            v.bytesAvailable = free;
            return v;
        };
        const qint64 gib = qint64(1) << 30;
        DiskTotals::Totals t = DiskTotals::compute({volume("/dev/sda1", 500 * gib, 100 * gib), volume("/dev/sdb1", 250 * gib, 50 * gib)});
        QCOMPARE(t.totalGb, 750u);
        QCOMPARE(t.usedGb, 600u);
        QCOMPARE(t.availableGb, 150u);
        QCOMPARE(t.loadPercent, 80u);

        // The shift applies to the sums.
        t = DiskTotals::compute({volume("/dev/sda1", gib - 1, 0)});
        QCOMPARE(t.totalGb, 0u);
        QCOMPARE(t.loadPercent, 0u); // and no division by zero
        // Each volume is one byte short of 1 GiB and would be cut to 0 by itself; together they
        // have 2^31 - 2 bytes, which the shift turns into 1.
        t = DiskTotals::compute({volume("/dev/sda1", gib - 1, 0), volume("/dev/sdb1", gib - 1, 0)});
        QCOMPARE(t.totalGb, 1u);

        DiskTotals::Volume readOnly = volume("/dev/sdc1", 100 * gib, 0);
        readOnly.readOnly = true;
        DiskTotals::Volume notReady = volume("/dev/sdd1", 100 * gib, 0);
        notReady.ready = false;
        DiskTotals::Volume network = volume("/dev/sde1", 100 * gib, 0);
        network.fileSystemType = "nfs4";
        DiskTotals::Volume pseudo = volume("tmpfs", 100 * gib, 0);
        DiskTotals::Volume bindMount = volume("/dev/sda1", 500 * gib, 100 * gib);
        t = DiskTotals::compute({volume("/dev/sda1", 500 * gib, 100 * gib), readOnly, notReady, network, pseudo, bindMount});
        // Only the first volume counts. The others are out as read-only, not ready, a network file
        // system, a source that is no device path, and a second mount of /dev/sda1, which would
        // otherwise add its 500 again.
        QCOMPARE(t.totalGb, 500u);

        // Very large arrays do not wrap at 65536 GB.
        t = DiskTotals::compute({volume("/dev/md0", 70000 * gib, 0)});
        QCOMPARE(t.totalGb, 70000u);
        QCOMPARE(t.loadPercent, 100u);
    }

    // The machine's mount table, as the kernel writes it, with sizes by mount point (GiB
    // total and free). Only local disks may be asked for sizes: a network share that does
    // not answer would hold the sensor thread.
    void diskTotalsOfMountTables_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("asked");
        // Percentages are cut, not rounded: 600 / 751 is 79.9 and gives 79. In the ZFS row the
        // first pool's datasets use 20 and 30, /boot 1 and the second pool 400, 451 in all; free
        // is 100 + 1 + 600 = 701, and the total is the sum of both, 1152. Adding up the plain
        // sizes would give 1252.
        QTest::addColumn<QVector<quint64>>("expected"); // total, used, available, load

        // The EFI partition and a second disk count; the bind mount of the root and the
        // read-only snap do not.
        QTest::newRow("ext4 on /dev") << "ext4-desktop.mountinfo"
                                      << QStringList{"/", "/boot/efi", "/media/data disk"}
                                      << QVector<quint64>{751, 600, 151, 79};
        // Two datasets of one pool share its 100 GiB free; a second pool and an ext4 /boot
        // add theirs; a snapshot is read-only.
        QTest::newRow("ZFS root") << "zfs-root.mountinfo" << QStringList{"/", "/boot", "/home", "/tank/media"}
                                  << QVector<quint64>{1152, 451, 701, 39};
        // The container's root is an overlay; the host disk shows through its bind mounts.
        QTest::newRow("overlay") << "overlay-container.mountinfo" << QStringList{"/etc/resolv.conf"}
                                 << QVector<quint64>{200, 120, 80, 60};
        QTest::newRow("NFS and other shares") << "network-shares.mountinfo" << QStringList{"/"}
                                              << QVector<quint64>{100, 60, 40, 60};
    }

    void diskTotalsOfMountTables()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, asked);
        QFETCH(QVector<quint64>, expected);

        // Also holds sizes for mounts that must be left out, the bind mount and the read-only
        // snap, so that a wrong choice shows up in the totals as well as in the list of asked
        // mount points.
        const QHash<QString, QPair<qint64, qint64>> gibByMountPoint = {
            {"/", {500, 100}}, {"/boot/efi", {1, 1}}, {"/media/data disk", {250, 50}}, {"/srv/shared", {500, 100}},
            {"/snap/core22/1033", {1, 0}},
        };
        const QHash<QString, QPair<qint64, qint64>> zfsGib = {
            {"/", {120, 100}}, {"/home", {130, 100}}, {"/boot", {2, 1}}, {"/tank/media", {1000, 600}},
            {"/home/.zfs/snapshot/daily", {130, 100}},
        };
        const QHash<QString, QPair<qint64, qint64>> containerGib = {{"/etc/resolv.conf", {200, 80}},
                                                                   {"/etc/hostname", {200, 80}},
                                                                   {"/etc/hosts", {200, 80}}};
        const QHash<QString, QPair<qint64, qint64>> sharesGib = {{"/", {100, 40}}};
        const QHash<QString, QPair<qint64, qint64>>& sizes = table.startsWith("zfs") ? zfsGib
                                                             : table.startsWith("overlay") ? containerGib
                                                             : table.startsWith("network") ? sharesGib
                                                                                           : gibByMountPoint;

        QFile file(qEnvironmentVariable("TREVKA_SOURCE_DIR") + QStringLiteral("/tests/data/mounts/") + table);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList readFrom;
        // The path under test: parse the table, keep the local disks, read sizes for those, add
        // them up. The callback supplies the sizes the system would give and notes each mount
        // point it is asked about, which is how the test sees that a network share was not
        // touched.
        const QVector<DiskTotals::Volume> volumes = DiskTotals::localVolumes(
            DiskTotals::parseMountTable(file.readAll()), [&](const DiskTotals::Mount& mount) {
                const QString point = QString::fromUtf8(mount.mountPoint);
                readFrom << point;
                DiskTotals::Volume volume;
                volume.valid = volume.ready = sizes.contains(point);
                volume.bytesTotal = sizes.value(point).first << 30;
                volume.bytesAvailable = sizes.value(point).second << 30;
                return volume;
            });
        readFrom.sort();
        asked.sort();
        QCOMPARE(readFrom, asked);
        const DiskTotals::Totals t = DiskTotals::compute(volumes);
        QCOMPARE((QVector<quint64>{t.totalGb, t.usedGb, t.availableGb, t.loadPercent}), expected);
    }

    void mountTableLines()
    {
        // Mount tables write a space as 040 and a tab as 011, in octal behind a backslash. The
        // number of optional fields before the lone dash varies, two in the first line and none in
        // the second, so the file system type has to be found from the dash. Line three is no
        // mount line and line four ends at the dash; both are skipped.
        const QVector<DiskTotals::Mount> mounts = DiskTotals::parseMountTable(
            "41 22 8:17 / /media/data\\040disk\\011x rw,nosuid shared:31 master:2 - ext4 /dev/sdb1 rw\n"
            "43 22 7:0 / /snap/a rw,relatime - squashfs /dev/loop0 ro\n"
            "not a mount line\n"
            "44 22 7:1 / /short rw -\n");
        QCOMPARE(mounts.size(), 2);
        QCOMPARE(mounts[0].deviceNumber, QByteArray("8:17"));
        QCOMPARE(mounts[0].mountPoint, QByteArray("/media/data disk\tx"));
        QCOMPARE(mounts[0].source, QByteArray("/dev/sdb1"));
        QCOMPARE(mounts[0].fileSystemType, QByteArray("ext4"));
        QVERIFY(!mounts[0].readOnly);
        QVERIFY(mounts[1].readOnly); // read-only by its file system's options
    }

    void memoryModuleNamesFromUdev()
    {
        // Module 0 loses the blanks behind its part number, module 1 has no names to give, and
        // module 10 shows that the number is read whole. Equal modules 0 and 2 are both named. The
        // last number does not fit into 32 bits and its entry is left out.
        QCOMPARE(UdevMemoryModuleInfo::namesFromProperties(
                     "DEVPATH=/devices/virtual/dmi/id\nMEMORY_DEVICE_0_PRESENT=1\nMEMORY_DEVICE_0_MANUFACTURER=Kingston\n"
                     "MEMORY_DEVICE_0_PART_NUMBER=KHX3200C16D4/8GX  \nMEMORY_DEVICE_1_PRESENT=0\n"
                     "MEMORY_DEVICE_2_MANUFACTURER=Kingston\nMEMORY_DEVICE_2_PART_NUMBER=KHX3200C16D4/8GX\n"
                     "MEMORY_DEVICE_10_MANUFACTURER=Samsung\nMEMORY_DEVICE_99999999999_MANUFACTURER=x\n"),
                 QStringLiteral("Kingston KHX3200C16D4/8GX Kingston KHX3200C16D4/8GX Samsung"));
        QCOMPARE(UdevMemoryModuleInfo::namesFromProperties("garbage\n=\nMEMORY_DEVICE_=x\n"), QString());
    }

    void memoryQueryRunsUdevadmFromPathWithinItsBound()
    {
        QTemporaryDir bin;
        const QString script = bin.filePath(QStringLiteral("udevadm"));
        writeFile(script, "#!/bin/sh\n[ \"$1 $2 $3\" = \"info --query=property --path=/sys/class/dmi/id\" ] || exit 1\n"
                          "echo MEMORY_DEVICE_0_MANUFACTURER=Crucial\necho MEMORY_DEVICE_0_PART_NUMBER=BL8G32C16U4B.M8FE1\n");
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
        const QByteArray oldPath = qgetenv("PATH");
        // Put in front of the old PATH rather than in its place, since the second script still has
        // to find sleep.
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + oldPath);
        QCOMPARE(UdevMemoryModuleInfo().moduleNames(), QStringLiteral("Crucial BL8G32C16U4B.M8FE1"));

        // A query that hangs is cut off at its bound, with what it printed so far. The
        // bound leaves a busy machine time to start the script and let it print.
        writeFile(script, "#!/bin/sh\necho MEMORY_DEVICE_0_MANUFACTURER=Slow\nexec sleep 300\n");
        DebugLog::startCapture();
        QElapsedTimer timer;
        timer.start();
        // exec replaces the shell by sleep, so ending the one process also closes the output pipe;
        // a child sleep could hold it open for the full 300 seconds. The limit of 150 seconds lies
        // far above the 5 second bound and well below that sleep, so it tells a query that was cut
        // off from one that was waited for.
        const QString names = UdevMemoryModuleInfo(5000).moduleNames();
        QVERIFY(timer.elapsed() < 150000);
        QCOMPARE(names, QStringLiteral("Slow"));
        QVERIFY(DebugLog::capturedContains(QStringLiteral("gave no answer within 5000 ms")));
        DebugLog::stopCapture();

        // With only a folder that does not exist on PATH, no udevadm is found and the result is
        // empty. The old PATH is restored afterwards for the tests that follow.
        qputenv("PATH", QFile::encodeName(bin.path() + QStringLiteral("/nowhere")));
        QCOMPARE(UdevMemoryModuleInfo().moduleNames(), QString());
        qputenv("PATH", oldPath);
    }

    void firstGraphicsAdapter()
    {
        const QString source = QString::fromLocal8Bit(qgetenv("TREVKA_SOURCE_DIR")) + QStringLiteral("/tests/data/sysroot/");
        QCOMPARE(DrmGraphicsAdapterInfo(source + QStringLiteral("intel-igpu")).firstAdapterName(),
                 QStringLiteral("Intel Graphics [8086:3e92] (i915)"));
        QCOMPARE(DrmGraphicsAdapterInfo(source + QStringLiteral("bare-vm")).firstAdapterName(), QString());
        QCOMPARE(DrmGraphicsAdapterInfo(QStringLiteral("/nonexistent")).firstAdapterName(), QString());
        // Without a boot card, a card whose temperature reads beats one reading "N/A".
        QCOMPARE(DrmGraphicsAdapterInfo(source + QStringLiteral("two-gpus-no-boot-vga")).firstAdapterName(),
                 QStringLiteral("NVIDIA Graphics [10de:1e04] (nouveau)"));

        // The card that booted the display wins over a lower card number.
        QTemporaryDir root;
        writeFile(root.filePath("sys/class/drm/card0/device/vendor"), "0x10de\n");
        writeFile(root.filePath("sys/class/drm/card0/device/boot_vga"), "0\n");
        writeFile(root.filePath("sys/class/drm/card1/device/vendor"), "0x1002\n");
        writeFile(root.filePath("sys/class/drm/card1/device/boot_vga"), "1\n");
        writeFile(root.filePath("sys/class/drm/card1/device/uevent"), "DRIVER=amdgpu\n");
        QVERIFY(DrmGraphicsAdapterInfo(root.path()).firstAdapterName().startsWith(QLatin1String("AMD Graphics [1002:")));
        writeFile(root.filePath("sys/class/drm/card1/device/uevent"), "DRIVER=simpledrm\n");
        // A boot card on simpledrm gives an empty name, and card0 does not step in for it. With an
        // empty name detectDevices takes the first graphics sensor.
        QCOMPARE(DrmGraphicsAdapterInfo(root.path()).firstAdapterName(), QString());
    }

    void systemVolumeRoundsAndDefaultsToZero()
    {
        SystemVolume volume(std::make_unique<FakeMasterVolume>(true, 0.756));
        QCOMPARE(volume.volume(), 0); // not opened yet
        volume.initEndpoint();
        QCOMPARE(volume.volume(), 76);
        // 0.125 is exact in binary, so this is a true 12.5; rounding halves to even would give 12.
        SystemVolume half(std::make_unique<FakeMasterVolume>(true, 0.125));
        half.initEndpoint();
        QCOMPARE(half.volume(), 13); // halves away from zero
        SystemVolume none(std::make_unique<FakeMasterVolume>(false, 0.9));
        none.initEndpoint();
        QCOMPARE(none.volume(), 0);
        // The machine's own mixer: 0 without a sound device, else a percentage.
        SystemVolume alsa(std::make_unique<AlsaMasterVolume>());
        alsa.initEndpoint();
        QVERIFY(alsa.volume() >= 0 && alsa.volume() <= 100);
        // Converting NaN to an integer is undefined in C++, so it has to be caught before the
        // conversion.
        SystemVolume broken(std::make_unique<FakeMasterVolume>(true, std::numeric_limits<double>::quiet_NaN()));
        broken.initEndpoint();
        QCOMPARE(broken.volume(), 0);
    }

    void volumeWithoutItsSoundCardSaysNothingOnTheTerminal()
    {
        // A configuration whose default device names a card that is not there: ALSA's
        // own error printing would put "Cannot get card index" lines on stderr.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString config = dir.filePath(QStringLiteral("asound.conf"));
        // Includes the system's configuration first, then replaces the default control and PCM;
        // the exclamation mark makes ALSA override an entry instead of merging into it.
        writeFile(config, "</usr/share/alsa/alsa.conf>\n"
                          "ctl.!default { type hw card trevkaNoSuchCard }\n"
                          "pcm.!default { type hw card trevkaNoSuchCard }\n");
        const QByteArray previous = qgetenv("ALSA_CONFIG_PATH");
        qputenv("ALSA_CONFIG_PATH", QFile::encodeName(config));
        const QString stderrFile = dir.filePath(QStringLiteral("stderr"));
        int volumeRead = -1;
        {
            // ALSA writes to the C library's stderr, past Qt's message handling, so the descriptor
            // itself is redirected. Flushing before each switch keeps buffered text on the side
            // where it was printed.
            std::fflush(stderr);
            const int savedStderr = ::dup(STDERR_FILENO);
            const int captured = ::open(QFile::encodeName(stderrFile).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            QVERIFY(savedStderr >= 0 && captured >= 0);
            ::dup2(captured, STDERR_FILENO);
            ::close(captured);
            SystemVolume alsa(std::make_unique<AlsaMasterVolume>());
            alsa.initEndpoint();
            volumeRead = alsa.volume();
            std::fflush(stderr);
            ::dup2(savedStderr, STDERR_FILENO);
            ::close(savedStderr);
        }
        // A null value means the variable was not set, which is not the same as set to nothing;
        // the two are restored differently.
        if (previous.isNull())
            qunsetenv("ALSA_CONFIG_PATH");
        else
            qputenv("ALSA_CONFIG_PATH", previous);
        QCOMPARE(volumeRead, 0);
        QFile printed(stderrFile);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(printed.readAll()), QString());
    }
};

QTEST_MAIN(SensorRulesTest)
#include "SensorRulesTest.moc"
