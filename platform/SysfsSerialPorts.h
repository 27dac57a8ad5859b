#pragma once

#include "SerialPortEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <string>
#include <vector>

// The USB serial ports the kernel lists under /sys/class/tty: every tty whose device lies
// below a USB device (CDC-ACM panels as ttyACM*, USB-serial bridges as ttyUSB*), with that
// device's vendor and product id. Ports without a USB device (virtual consoles, on-board
// UARTs) are left out: no accepted panel is one of them.
//
// It reads a few sysfs entries per tty and nothing else, so the registry's twice-a-second
// poll stays cheap; the udev enumeration behind QSerialPortInfo costs a few per cent of a
// core at that rate on an idle program. An object also remembers the ttys it found to be
// no USB port (virtual ones, and those whose device lies outside every USB tree) for as
// long as they stay listed: a tty's name comes from its driver, so a name that leaves and
// comes back between two looks is still no USB port. A later look then costs one read of
// the folder (a machine has dozens of virtual consoles); every other tty is looked at
// afresh each time.
//
// Threads: list() any (no state); an object on one thread at a time.
class SysfsSerialPorts
{
public:
    // sysRoot and devRoot name other roots for tests.
    explicit SysfsSerialPorts(const QString& sysRoot = QStringLiteral("/sys"),
                              const QString& devRoot = QStringLiteral("/dev"));

    QList<SerialPortEntry> ports();

    static QList<SerialPortEntry> list(const QString& sysRoot = QStringLiteral("/sys"),
                                       const QString& devRoot = QStringLiteral("/dev"));

private:
    struct OtherTty
    {
        std::string name;
        bool listed = false; // seen by the look in progress
    };

    const QString mSysRoot;
    const QString mDevRoot;
    const QString mTtysPath;
    const QByteArray mTtysPathBytes;
    QString mDevicesRoot;
    std::vector<OtherTty> mOtherTtys; // sorted by name
};
