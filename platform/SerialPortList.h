#pragma once

#include "SerialPortEntry.h"

#include <QList>
#include <QString>

// The serial ports present now: the USB serial ports (SysfsSerialPorts) plus the emulated ones.
// Tests may inject a fixed list instead. GUI thread.
class SerialPortList
{
public:
    static QList<SerialPortEntry> available();

    // What to open for a port name: its device path. Names that are not listed are
    // returned unchanged (QSerialPort resolves plain names under /dev).
    static QString locationOf(const QString& name);

    static void injectForTesting(const QList<SerialPortEntry>& ports);
    static void clearInjected();
};
