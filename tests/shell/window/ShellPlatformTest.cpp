// The shell's platform layers: the single-instance lock (held by another process, freed
// when that process is killed, never inherited by a program it starts, no symlink
// followed), the ending signals turned into a queued request, the thread census, and the
// USB serial port listing from sysfs.
//
// The binary doubles as the lock holder: `--hold-lock KEY [--start-child]` takes the lock,
// optionally starts a detached `sleep` (to show the lock is not inherited), prints
// "held <child pid>" and waits to be killed.
#include "ExitSignalWatch.h"
#include "FolderReads.h"
#include "SingleInstanceLock.h"
#include "SysfsSerialPorts.h"
#include "ThreadCensus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSerialPortInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <memory>
#include <cstdio>
#include <cstring>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr int kWaitMs = 60000;

int holdLock(const QString& key, bool startChild)
{
    SingleInstanceLock lock(key);
    if (lock.acquire() != SingleInstanceLock::Outcome::Acquired) {
        std::printf("not held: %s\n", qPrintable(lock.error()));
        return 1;
    }
    qint64 childPid = 0;
    if (startChild && !QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("600")},
                                               QString(), &childPid)) {
        std::printf("no child\n");
        return 1;
    }
    std::printf("held %lld\n", static_cast<long long>(childPid));
    std::fflush(stdout);
    for (;;)
        ::pause();
}

// Starts this binary as a lock holder and waits for its "held" line.
struct Holder
{
    QProcess process;
    qint64 childPid = 0;

    bool start(const QString& key, bool startChild)
    {
        QStringList args = {QStringLiteral("--hold-lock"), key};
        if (startChild)
            args << QStringLiteral("--start-child");
        process.start(QCoreApplication::applicationFilePath(), args);
        if (!process.waitForStarted(kWaitMs))
            return false;
        if (!QTest::qWaitFor([&] { return process.canReadLine() || process.state() != QProcess::Running; },
                             kWaitMs))
            return false;
        const QByteArray line = process.readLine().trimmed();
        if (!line.startsWith("held "))
            return false;
        childPid = line.mid(5).toLongLong();
        return true;
    }

    void kill()
    {
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished(kWaitMs);
    }

    ~Holder()
    {
        if (process.state() != QProcess::NotRunning)
            kill();
        if (childPid > 0)
            ::kill(pid_t(childPid), SIGKILL);
    }
};


// A sysfs tree as the kernel lays it out for ttys: class/tty/<name> with a device link
// into devices/, and the USB device's ids a few levels above the tty's device.
struct SysfsFixture
{
    QTemporaryDir root;

    QString sys() const { return root.filePath(QStringLiteral("sys")); }

    void makeDir(const QString& relative) { QDir().mkpath(sys() + QLatin1Char('/') + relative); }
    void write(const QString& relative, const QByteArray& bytes)
    {
        QFile file(sys() + QLatin1Char('/') + relative);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void tty(const QString& name, const QString& deviceRelative)
    {
        makeDir(QStringLiteral("class/tty/") + name);
        if (deviceRelative.isEmpty())
            return;
        makeDir(deviceRelative);
        QVERIFY(QFile::link(sys() + QLatin1Char('/') + deviceRelative,
                            sys() + QStringLiteral("/class/tty/") + name + QStringLiteral("/device")));
    }
};

} // namespace

class ShellPlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void lockFileLiesInTheRuntimeFolder()
    {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        QVERIFY(!runtime.isEmpty());
        QCOMPARE(SingleInstanceLock::lockFilePath(QStringLiteral("k")), runtime + QStringLiteral("/k.lock"));

        // Without a runtime folder: the temporary folder, with the user id in the name.
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        const QString fallback = SingleInstanceLock::lockFilePath(QStringLiteral("k"));
        qputenv("XDG_RUNTIME_DIR", saved);
        QCOMPARE(fallback, QDir::tempPath() + QStringLiteral("/k-%1.lock").arg(::getuid()));
    }

    void secondHolderInThisProcessIsRefused()
    {
        auto first = std::make_unique<SingleInstanceLock>(QStringLiteral("in-process"));
        QCOMPARE(first->acquire(), SingleInstanceLock::Outcome::Acquired);
        QVERIFY(first->isHeld());
        QCOMPARE(first->acquire(), SingleInstanceLock::Outcome::Acquired);
        {
            SingleInstanceLock second(QStringLiteral("in-process"));
            QCOMPARE(second.acquire(), SingleInstanceLock::Outcome::HeldElsewhere);
            QVERIFY(!second.isHeld());
        }
        // The refused one did not disturb the holder; once the holder goes, it is free.
        SingleInstanceLock third(QStringLiteral("in-process"));
        QCOMPARE(third.acquire(), SingleInstanceLock::Outcome::HeldElsewhere);
        first.reset();
        QCOMPARE(third.acquire(), SingleInstanceLock::Outcome::Acquired);
    }

    void lockHeldByAnotherProcessIsFreedWhenItIsKilled()
    {
        Holder holder;
        QVERIFY(holder.start(QStringLiteral("killed"), false));
        SingleInstanceLock lock(QStringLiteral("killed"));
        QCOMPARE(lock.acquire(), SingleInstanceLock::Outcome::HeldElsewhere);
        // The lock file stays behind after SIGKILL; it must not refuse the next start.
        holder.kill();
        QVERIFY(QFile::exists(lock.filePath()));
        QCOMPARE(lock.acquire(), SingleInstanceLock::Outcome::Acquired);
    }

    void programStartedByTheHolderDoesNotKeepTheLock()
    {
        Holder holder;
        QVERIFY(holder.start(QStringLiteral("inherited"), true));
        QVERIFY(holder.childPid > 0);
        holder.kill();
        // The holder's child (like the updater) still runs, without the lock.
        QCOMPARE(::kill(pid_t(holder.childPid), 0), 0);
        SingleInstanceLock lock(QStringLiteral("inherited"));
        QCOMPARE(lock.acquire(), SingleInstanceLock::Outcome::Acquired);
    }

    void symlinkAtTheLockPathIsNotFollowed()
    {
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString target = elsewhere.filePath(QStringLiteral("victim"));
        const QString path = SingleInstanceLock::lockFilePath(QStringLiteral("planted"));
        QVERIFY(QFile::link(target, path));
        SingleInstanceLock lock(QStringLiteral("planted"));
        QCOMPARE(lock.acquire(), SingleInstanceLock::Outcome::Unavailable);
        QVERIFY(!lock.error().isEmpty());
        QVERIFY(!QFile::exists(target));
        QFile::remove(path);
    }

    void endingSignalsBecomeQueuedRequests()
    {
        ExitSignalWatch watch;
        QVERIFY(watch.isActive());
        // One watch at a time.
        ExitSignalWatch second;
        QVERIFY(!second.isActive());

        QSignalSpy requests(&watch, &ExitSignalWatch::exitRequested);
        ::raise(SIGTERM);
        ::raise(SIGINT);
        ::raise(SIGHUP);
        // Nothing runs inside the handler: the requests arrive through the event loop.
        QCOMPARE(requests.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(requests.count(), 3, kWaitMs);
        QCOMPARE(requests.at(0).at(0).toInt(), int(SIGTERM));
        QCOMPARE(requests.at(1).at(0).toInt(), int(SIGINT));
        QCOMPARE(requests.at(2).at(0).toInt(), int(SIGHUP));
    }

    void usbSerialPortsFromSysfs()
    {
        SysfsFixture fixture;
        QVERIFY(fixture.root.isValid());
        // A CDC-ACM panel: the ids on the USB device, one above the interface.
        fixture.tty(QStringLiteral("ttyACM0"), QStringLiteral("devices/pci0/usb1/1-1/1-1:1.0"));
        fixture.write(QStringLiteral("devices/pci0/usb1/1-1/idVendor"), "7a11\n");
        fixture.write(QStringLiteral("devices/pci0/usb1/1-1/idProduct"), "0001\n");
        // A USB-serial bridge: its port folder sits below the interface.
        fixture.tty(QStringLiteral("ttyUSB0"), QStringLiteral("devices/pci0/usb1/1-2/1-2:1.0/ttyUSB0"));
        fixture.write(QStringLiteral("devices/pci0/usb1/1-2/idVendor"), "1a86\n");
        fixture.write(QStringLiteral("devices/pci0/usb1/1-2/idProduct"), "7523\n");
        // An on-board UART, a virtual console, and a USB device with a damaged id.
        fixture.tty(QStringLiteral("ttyS0"), QStringLiteral("devices/pnp0/00:04"));
        fixture.tty(QStringLiteral("tty1"), QString());
        fixture.tty(QStringLiteral("ttyACM9"), QStringLiteral("devices/pci0/usb2/2-1/2-1:1.0"));
        fixture.write(QStringLiteral("devices/pci0/usb2/2-1/idVendor"), "zz\n");
        fixture.write(QStringLiteral("devices/pci0/usb2/2-1/idProduct"), "0001\n");
        // A class entry linking into devices/virtual is skipped without looking further,
        // even with ids nearby.
        fixture.makeDir(QStringLiteral("devices/virtual/tty/ttyV0"));
        fixture.write(QStringLiteral("devices/virtual/tty/idVendor"), "7a11\n");
        fixture.write(QStringLiteral("devices/virtual/tty/idProduct"), "0001\n");
        QVERIFY(QFile::link(QStringLiteral("../../devices/virtual/tty/ttyV0"),
                            fixture.sys() + QStringLiteral("/class/tty/ttyV0")));
        QVERIFY(QFile::link(fixture.sys() + QStringLiteral("/devices/virtual/tty/ttyV0"),
                            fixture.sys() + QStringLiteral("/devices/virtual/tty/ttyV0/device")));

        const QList<SerialPortEntry> ports = SysfsSerialPorts::list(fixture.sys(), QStringLiteral("/dev"));
        QCOMPARE(ports.size(), 2);
        QCOMPARE(ports[0].name, QStringLiteral("ttyACM0"));
        QCOMPARE(ports[0].systemLocation, QStringLiteral("/dev/ttyACM0"));
        QVERIFY(ports[0].hasIds);
        QCOMPARE(ports[0].vendorId, quint16(0x7a11));
        QCOMPARE(ports[0].productId, quint16(0x0001));
        QCOMPARE(ports[1].name, QStringLiteral("ttyUSB0"));
        QCOMPARE(ports[1].vendorId, quint16(0x1a86));
        QCOMPARE(ports[1].productId, quint16(0x7523));

        // No sysfs at all: nothing, no crash.
        QVERIFY(SysfsSerialPorts::list(fixture.root.filePath(QStringLiteral("none"))).isEmpty());
    }

    // One listing object looks again at every call: ports come and go, a USB port whose
    // ids could not be read yet is listed once they can, and a name that left the listing
    // is looked at afresh when it comes back.
    void sysfsListingFollowsChanges()
    {
        SysfsFixture fixture;
        QVERIFY(fixture.root.isValid());
        fixture.tty(QStringLiteral("ttyS0"), QStringLiteral("devices/pnp0/00:04"));
        fixture.tty(QStringLiteral("ttyACM0"), QStringLiteral("devices/pci0/usb1/1-1/1-1:1.0"));
        SysfsSerialPorts listing(fixture.sys(), QStringLiteral("/dev"));
        const auto names = [&listing] {
            QStringList listed;
            for (const SerialPortEntry& port : listing.ports())
                listed << port.name + QLatin1Char('=') + QString::number(port.vendorId, 16);
            return listed;
        };
        QCOMPARE(names(), QStringList());

        fixture.write(QStringLiteral("devices/pci0/usb1/1-1/idVendor"), "7a11\n");
        fixture.write(QStringLiteral("devices/pci0/usb1/1-1/idProduct"), "0001\n");
        QCOMPARE(names(), QStringList({"ttyACM0=7a11"}));

        fixture.tty(QStringLiteral("ttyUSB0"), QStringLiteral("devices/pci0/usb1/1-2/1-2:1.0/ttyUSB0"));
        fixture.write(QStringLiteral("devices/pci0/usb1/1-2/idVendor"), "1a86\n");
        fixture.write(QStringLiteral("devices/pci0/usb1/1-2/idProduct"), "7523\n");
        QCOMPARE(names(), QStringList({"ttyACM0=7a11", "ttyUSB0=1a86"}));

        QVERIFY(QDir(fixture.sys() + QStringLiteral("/class/tty/ttyACM0")).removeRecursively());
        QCOMPARE(names(), QStringList({"ttyUSB0=1a86"}));

        QVERIFY(QDir(fixture.sys() + QStringLiteral("/class/tty/ttyS0")).removeRecursively());
        QCOMPARE(names(), QStringList({"ttyUSB0=1a86"}));
        fixture.tty(QStringLiteral("ttyS0"), QStringLiteral("devices/pci0/usb1/1-1/1-1:1.0"));
        QCOMPARE(names(), QStringList({"ttyS0=7a11", "ttyUSB0=1a86"}));
    }

    // A machine that is not changing is not looked at again: once the folders' times are
    // old enough to show any later change, the class folder is no longer listed, until a
    // tty comes.
    void sysfsListingLooksAgainOnlyAfterAChange()
    {
        SysfsFixture fixture;
        QVERIFY(fixture.root.isValid());
        fixture.tty(QStringLiteral("ttyACM0"), QStringLiteral("devices/pci0/usb1/1-1/1-1:1.0"));
        fixture.write(QStringLiteral("devices/pci0/usb1/1-1/idVendor"), "7a11\n");
        fixture.write(QStringLiteral("devices/pci0/usb1/1-1/idProduct"), "0001\n");
        SysfsSerialPorts listing(fixture.sys(), QStringLiteral("/dev"));
        FolderReads reads(fixture.sys() + QStringLiteral("/class/tty"));
        QVERIFY(reads.isValid());
        const auto names = [&listing] {
            QStringList listed;
            for (const SerialPortEntry& port : listing.ports())
                listed << port.name;
            return listed;
        };
        QCOMPARE(names(), QStringList({"ttyACM0"}));
        QVERIFY(reads.take().contains(QString()));
        QTRY_VERIFY_WITH_TIMEOUT(names() == QStringList({"ttyACM0"}) && reads.take().isEmpty(), kWaitMs);
        QCOMPARE(names(), QStringList({"ttyACM0"}));
        QVERIFY(reads.take().isEmpty());

        fixture.tty(QStringLiteral("ttyUSB0"), QStringLiteral("devices/pci0/usb1/1-2/1-2:1.0/ttyUSB0"));
        fixture.write(QStringLiteral("devices/pci0/usb1/1-2/idVendor"), "1a86\n");
        fixture.write(QStringLiteral("devices/pci0/usb1/1-2/idProduct"), "7523\n");
        QCOMPARE(names(), QStringList({"ttyACM0", "ttyUSB0"}));
        QVERIFY(reads.take().contains(QString()));
    }

    void sysfsListingAgreesWithQtOnThisMachine()
    {
        // Every port Qt lists with USB ids is listed the same way (none on most machines).
        const QList<SerialPortEntry> ours = SysfsSerialPorts::list();
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
            if (!info.hasVendorIdentifier() || !info.hasProductIdentifier())
                continue;
            const auto same = std::find_if(ours.cbegin(), ours.cend(), [&](const SerialPortEntry& entry) {
                return entry.name == info.portName() && entry.vendorId == info.vendorIdentifier()
                       && entry.productId == info.productIdentifier();
            });
            QVERIFY2(same != ours.cend(), qPrintable(info.portName()));
        }
    }

    void threadCensusNamesRunningThreads()
    {
        // Longer than the 15 characters the kernel keeps.
        const QString name = QStringLiteral("censusProbeThread");
        const QString listed = QStringLiteral("censusProbeThre");
        QThread thread;
        thread.setObjectName(name);
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(ThreadCensus::threadNames().contains(listed), kWaitMs);
        QVERIFY(ThreadCensus::isNamed(listed, name));
        // A thread that keeps running is still listed once the settling time is up.
        QVERIFY(ThreadCensus::threadNamesSettled({name}, 50).contains(listed));
        thread.quit();
        QVERIFY(thread.wait(kWaitMs));
        // One that was stopped is waited for until it has left the list.
        QVERIFY(!ThreadCensus::threadNamesSettled({name}, kWaitMs).contains(listed));
        QVERIFY(!ThreadCensus::threadNames().isEmpty());
    }
};

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--hold-lock") == 0) {
        QCoreApplication app(argc, argv);
        const bool startChild = argc >= 4 && std::strcmp(argv[3], "--start-child") == 0;
        return holdLock(QString::fromLocal8Bit(argv[2]), startChild);
    }
    QCoreApplication app(argc, argv);
    ShellPlatformTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ShellPlatformTest.moc"
