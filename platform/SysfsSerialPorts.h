#pragma once

#include "SerialPortEntry.h"

#include <QList>
#include <QString>

// The USB serial ports the kernel lists under /sys/class/tty: every tty whose device lies
// below a USB device (CDC-ACM panels as ttyACM*, USB-serial bridges as ttyUSB*), with that
// device's vendor and product id. Ports without a USB device (virtual consoles, on-board
// UARTs) are left out: no accepted panel is one of them.
//
// It reads a few sysfs entries per tty and nothing else, so the registry's twice-a-second
// poll stays cheap; the udev enumeration behind QSerialPortInfo costs a few per cent of a
// core at that rate on an idle program.
//
// Threads: any (no state).
class SysfsSerialPorts
{
public:
    // sysRoot and devRoot name other roots for tests.
    static QList<SerialPortEntry> list(const QString& sysRoot = QStringLiteral("/sys"),
                                       const QString& devRoot = QStringLiteral("/dev"));
};
