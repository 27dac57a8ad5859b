#include "SerialPortList.h"

#include "EmulatedPorts.h"

#include <QSerialPortInfo>
#include <optional>

namespace {

std::optional<QList<SerialPortEntry>>& injected()
{
    static std::optional<QList<SerialPortEntry>> ports;
    return ports;
}

SerialPortEntry fromSystem(const QSerialPortInfo& info)
{
    SerialPortEntry entry;
    entry.name = info.portName();
    entry.systemLocation = info.systemLocation();
    entry.hasIds = info.hasVendorIdentifier() && info.hasProductIdentifier();
    entry.vendorId = info.vendorIdentifier();
    entry.productId = info.productIdentifier();
    return entry;
}

} // namespace

QList<SerialPortEntry> SerialPortList::available()
{
    if (injected())
        return *injected();
    QList<SerialPortEntry> ports;
    const auto system = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : system)
        ports.append(fromSystem(info));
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
