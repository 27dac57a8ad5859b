#include "SerialPortList.h"

#include "EmulatedPorts.h"
#include "SysfsSerialPorts.h"

#include <mutex>
#include <optional>

namespace {

std::optional<QList<SerialPortEntry>>& injected()
{
    static std::optional<QList<SerialPortEntry>> ports;
    return ports;
}

} // namespace

QList<SerialPortEntry> SerialPortList::available()
{
    if (injected())
        return *injected();
    // The USB ports from sysfs: QSerialPortInfo's udev enumeration of every tty, twice a
    // second, kept an idle program at a few per cent of a core. One listing for the
    // process, so the ttys that are no USB port are not looked at again at every poll.
    static std::mutex mutex;
    static SysfsSerialPorts sysfs;
    QList<SerialPortEntry> ports;
    {
        std::lock_guard<std::mutex> lock(mutex);
        ports = sysfs.ports();
    }
    ports.append(EmulatedPorts::list());
    return ports;
}

QString SerialPortList::locationOf(const QString& name)
{
    const QList<SerialPortEntry> ports = available();
    for (const SerialPortEntry& port : ports) {
        if (port.name == name)
            return port.systemLocation;
    }
    return name;
}

void SerialPortList::injectForTesting(const QList<SerialPortEntry>& ports)
{
    injected() = ports;
}

void SerialPortList::clearInjected()
{
    injected().reset();
}
