#pragma once

#include "FileStamp.h"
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
// core at that rate on an idle program. An object looks again only when something may have
// changed: a tty that comes or goes adds or removes its device file in the devices folder
// (/dev, whose times then move) and its entry in the class folder (whose times the kernel
// may leave alone, but a copy of the tree moves them); while both folders' stamps stay as
// they were, the last answer stands, and a machine that is not changing costs two stat
// calls. A look also remembers the ttys it found to be no USB port (virtual ones, and those
// whose device lies outside every USB tree) for as long as they stay listed: a tty's name
// comes from its driver, so a name that leaves and comes back between two looks is still
// no USB port. A look then costs one read of the folder (a machine has dozens of virtual
// consoles); every other tty is looked at afresh each time, and one that could not be told
// yet (no device link, unreadable ids) makes the next call look again.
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
    QList<SerialPortEntry> look();

    struct OtherTty
    {
        std::string name;
        bool listed = false; // seen by the look in progress
    };

    const QString mSysRoot;
    const QString mDevRoot;
    const QString mTtysPath;
    const QByteArray mTtysPathBytes;
    const QByteArray mDevRootBytes;
    QString mDevicesRoot;
    FileStamp mTtysStamp;
    FileStamp mDevStamp;
    bool mLooked = false;
    bool mUnsettled = false; // the stamps are recent, or a tty could not be told yet
    QList<SerialPortEntry> mLastPorts;
    std::vector<OtherTty> mOtherTtys; // sorted by name
};
